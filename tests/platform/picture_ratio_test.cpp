// A picture shown on a screen of a device pixel ratio above 1: the screen's
// copy is drawn at that resolution, the bitmap itself stays as at ratio 1.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>

#include "platform/canvas.h"
#include "platform/controls.h"

namespace {

constexpr int Width = 40, Height = 24;

struct DrawingRow {
    const char* name;
    std::function<void(TCanvas&)> draw;
    bool onlyBlackAndWhite;  // no anti-aliased edges: text has them
};

const DrawingRow Drawings[] = {
    {"line",
     [](TCanvas& c) {
         c.MoveTo(2, 3);
         c.LineTo(30, 3);
     },
     true},
    {"dashed wide line",
     [](TCanvas& c) {
         c.Pen = TPen{clBlack, psDash, 2};
         c.MoveTo(1, 10);
         c.LineTo(39, 20);
     },
     true},
    {"rectangle and fill",
     [](TCanvas& c) {
         c.Rectangle(3, 4, 20, 15);
         c.Brush.Color = clBlack;
         c.FillRect(Rect(25, 5, 30, 9));
     },
     true},
    {"ellipse", [](TCanvas& c) { c.Ellipse(5, 5, 25, 20); }, true},
    {"polyline",
     [](TCanvas& c) {
         const TPoint points[] = {{1, 1}, {10, 20}, {20, 5}, {38, 22}};
         c.Pen.Width = 2;
         c.Polyline(points, 4);
     },
     true},
    {"text", [](TCanvas& c) { c.TextOut(2, 2, "Ww 1.5"); }, false},
    {"a batch of all",
     [](TCanvas& c) {
         TCanvasBatch batch(c);
         c.MoveTo(0, 0);
         c.LineTo(39, 23);
         c.TextOut(4, 8, "cm");
         c.ClipRect = Rect(10, 10, 30, 20);
         c.Ellipse(0, 0, 40, 24);
         c.ClipRect.reset();
     },
     false},
};

bool OnlyBlackAndWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p != 0 && p != 0xFFFFFF) return false;
        }
    return true;
}

int ScreenSize(int logical, double ratio) {
    return static_cast<int>(std::ceil(logical * ratio));
}

TEST(PictureAtADisplayRatio, BitmapAsAtRatioOneAndScreenCopyDrawnAtTheRatio) {
    for (double ratio : {1.5, 2.0})
        for (const DrawingRow& row : Drawings) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(ratio));
            TPicture plain;
            plain.SetSize(Width, Height);
            TPicture scaled;
            scaled.SetDisplayRatio(ratio);
            scaled.SetSize(Width, Height);
            row.draw(*plain.Canvas());
            row.draw(*scaled.Canvas());
            EXPECT_EQ(scaled.Width(), Width);
            EXPECT_EQ(scaled.Image(), plain.Image());
            const QImage& screen = scaled.ScreenImage();
            EXPECT_EQ(screen.width(), ScreenSize(Width, ratio));
            EXPECT_EQ(screen.height(), ScreenSize(Height, ratio));
            EXPECT_EQ(screen.devicePixelRatio(), ratio);
            // An enlarged bitmap would show grey edges, and the same
            // letters as the bitmap's, only bigger.
            if (row.onlyBlackAndWhite) {
                EXPECT_TRUE(OnlyBlackAndWhite(screen));
            }
            const QImage enlarged = plain.Image().scaled(screen.size(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
            EXPECT_NE(screen.convertToFormat(QImage::Format_RGB32),
                      enlarged.convertToFormat(QImage::Format_RGB32));
        }
}

// Level and upright thin lines, outlines and fills cover at ratio 2 exactly
// the screen pixels of the picture pixels they cover on the bitmap: a line is
// not moved by half a picture pixel, nor made longer. (Round caps and joins
// of wider pens are drawn finer, so they differ there.)
TEST(PictureAtADisplayRatio, LinesAndFramesCoverTheScreenPixelsOfTheirPicturePixels) {
    const std::function<void(TCanvas&)> drawings[] = {
        [](TCanvas& c) {
            c.MoveTo(2, 3);
            c.LineTo(30, 3);
            c.LineTo(30, 20);
        },
        [](TCanvas& c) {
            c.Pen = TPen{clBlack, psDot, 1};
            c.MoveTo(5, 22);
            c.LineTo(5, 1);
        },
        [](TCanvas& c) { c.Rectangle(3, 4, 20, 15); },
        [](TCanvas& c) {
            c.Brush.Color = clSilver;
            c.Rectangle(10, 2, 31, 9);
        },
    };
    for (const auto& draw : drawings) {
        TPicture picture;
        picture.SetDisplayRatio(2);
        picture.SetSize(Width, Height);
        draw(*picture.Canvas());
        const QImage bitmapEnlarged =
            picture.Image().scaled(2 * Width, 2 * Height).convertToFormat(QImage::Format_RGB32);
        QImage screen = picture.ScreenImage().convertToFormat(QImage::Format_RGB32);
        screen.setDevicePixelRatio(1);
        EXPECT_EQ(screen, bitmapEnlarged) << &draw - drawings;
    }
}

TEST(PictureAtADisplayRatio, ResizeKeepsTheDrawingAndNewAreaIsWhite) {
    TPicture picture;
    picture.SetDisplayRatio(2);
    picture.SetSize(10, 10);
    picture.Canvas()->Brush.Color = clBlack;
    picture.Canvas()->FillRect(Rect(0, 0, 10, 10));
    picture.SetSize(20, 12);
    const QImage& screen = picture.ScreenImage();
    ASSERT_EQ(screen.size(), QSize(40, 24));
    EXPECT_EQ(screen.pixel(19, 19) & 0xFFFFFF, 0u);
    EXPECT_EQ(screen.pixel(20, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(5, 21) & 0xFFFFFF, 0xFFFFFFu);
    // Drawing after the resize reaches the new copy.
    picture.Canvas()->FillRect(Rect(15, 0, 20, 12));
    EXPECT_EQ(picture.ScreenImage().pixel(35, 22) & 0xFFFFFF, 0u);
    picture.SetSize(0, 0);
    EXPECT_TRUE(picture.ScreenImage().isNull());
}

TEST(PictureAtADisplayRatio, NewRatioStartsFromTheBitmapAndRatioOneShowsIt) {
    TPicture picture;
    picture.SetSize(Width, Height);
    picture.Canvas()->Brush.Color = clBlack;
    picture.Canvas()->FillRect(Rect(0, 0, 10, Height));
    picture.SetDisplayRatio(2);
    ASSERT_EQ(picture.ScreenImage().size(), QSize(2 * Width, 2 * Height));
    EXPECT_EQ(picture.ScreenImage().pixel(5, 40) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture.ScreenImage().pixel(40, 5) & 0xFFFFFF, 0xFFFFFFu);
    picture.SetDisplayRatio(1);
    EXPECT_EQ(&picture.ScreenImage(), &picture.Image());

    // Pixels set from a photo are enlarged for the screen.
    const unsigned char red[3 * 4] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
    picture.SetDisplayRatio(2);
    picture.SetPixels(2, 2, red, 6);
    ASSERT_EQ(picture.ScreenImage().size(), QSize(4, 4));
    EXPECT_EQ(picture.ScreenImage().pixel(3, 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture.Pixel(1, 1), clRed);
}

}  // namespace
