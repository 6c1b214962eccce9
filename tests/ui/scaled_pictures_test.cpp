// The pictures on a desktop scaled by 2, as one with fractional scaling sets
// it for the program (this test program starts with QT_SCALE_FACTOR=2): the
// graph, the reticle picture and the drag-coefficient graph are drawn at the
// screen's resolution, and their bitmap files are what the picture's own
// pixels give at scale 1.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/safefile.h"
#include "tests/ui/tools/tool_fixture.h"
#include "ui/tools/Grafodporu1.h"
#include "ui/tools/Mildot1.h"

namespace {

class ScaledPictures : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
        ASSERT_TRUE(folder_.isValid());
    }
    std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }
    std::string Bytes(const std::string& path) const {
        std::string bytes;
        EXPECT_EQ(ReadFileBounded(path, bytes), FileReadStatus::Read) << path;
        return bytes;
    }
    // The picture is on the screen at twice its size, with the screen's
    // pixel ratio, and the window shows that copy.
    void ExpectSharpOnScreen(TImage& image) {
        TPicture& picture = *image.Picture();
        EXPECT_EQ(picture.DisplayRatio(), 2.0);
        const QImage& screen = picture.ScreenImage();
        EXPECT_EQ(screen.width(), 2 * image.Width());
        EXPECT_EQ(screen.height(), 2 * image.Height());
        EXPECT_EQ(screen.devicePixelRatio(), 2.0);
        const QImage shown = image.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), screen.size());
        QImage copy = screen.convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == copy);
    }
    // Saves the picture through its window's command, then again after
    // drawing it at ratio 1: the two files are the same, byte for byte.
    void ExpectFileAsAtRatioOne(TPicture& picture, const std::function<void()>& save,
                                const std::function<void()>& redraw) {
        services_.AnswerFileDialog(Path("scaled.bmp"));
        save();
        picture.SetDisplayRatio(1);
        redraw();
        services_.AnswerFileDialog(Path("plain.bmp"));
        save();
        const std::string scaled = Bytes(Path("scaled.bmp"));
        EXPECT_GT(scaled.size(), 0u);
        EXPECT_TRUE(scaled == Bytes(Path("plain.bmp")));
        const QImage written(QString::fromStdString(Path("scaled.bmp")));
        EXPECT_EQ(written.size(), QSize(picture.Width(), picture.Height()));
    }

    QTemporaryDir folder_;
};

TEST_F(ScaledPictures, CalculatorGraphAfterCompute) {
    ASSERT_EQ(Run([this] { W().Button3Click(W().Button3); }), "");
    W().BitBtn1Click(nullptr);
    ExpectSharpOnScreen(*W().Graf0);
    ExpectFileAsAtRatioOne(
        *W().Graf0->Picture(), [this] { W().Button9Click(nullptr); },
        [] { GraphDraw(MainGraphState, 2); });
    // The clone buttons' glyphs too.
    for (TBitBtn* button : {W().BitBtn1, W().BitBtn2})
        EXPECT_EQ(button->Glyph()->ScreenImage().size(), QSize(32, 32));
}

TEST_F(ScaledPictures, ReticlePicture) {
    Tmildot reticle;
    W().ComboBox7->SetItemIndex(0);
    W().CheckBox13->SetChecked(true);
    W().Edit64->SetText("250");
    reticle.DrawPicture();
    ExpectSharpOnScreen(*reticle.Image1);
    ExpectFileAsAtRatioOne(
        *reticle.Image1->Picture(), [&] { reticle.Button2Click(nullptr); },
        [&] { reticle.DrawPicture(); });
}

TEST_F(ScaledPictures, DragCoefficientGraph) {
    std::fill(&DragGraphState.CurveVisible[0][0],
              &DragGraphState.CurveVisible[0][0] + GraphSlotCount * GraphCurveCount, 0);
    Tgrafodporu graph;
    graph.FormActivate(nullptr);
    graph.Button1Click(nullptr);
    ExpectSharpOnScreen(*graph.Graf1);
    ExpectFileAsAtRatioOne(
        *graph.Graf1->Picture(), [&] { graph.Button6Click(nullptr); },
        [] { GraphDraw(DragGraphState, 0); });
}

// What is drawn on the window itself (the graph's zoom box) is drawn at the
// screen's ratio too: on a slanting line, the two screen rows of one window
// row differ somewhere, where an enlargement of a scale-1 drawing repeats
// every row twice.
TEST_F(ScaledPictures, WindowSurfaceDrawnAtTheScreensRatio) {
    W().Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W().Window()));
    const TColor ink = RGB(201, 17, 133);
    TCanvas& c = *W().Canvas();
    c.Pen = TPen{ink, psSolid, 1};
    c.MoveTo(300, 300);
    c.LineTo(400, 350);
    const QImage shown = W().Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    const QRgb inkRgb = qRgb(201, 17, 133);
    int inkRows = 0;
    bool pairsDiffer = false;
    for (int y = 0; y + 1 < shown.height(); y += 2) {
        bool inked = false;
        for (int x = 0; x < shown.width(); ++x) {
            const bool upper = shown.pixel(x, y) == inkRgb;
            inked = inked || upper;
            if (upper != (shown.pixel(x, y + 1) == inkRgb)) pairsDiffer = true;
        }
        inkRows += inked;
    }
    EXPECT_GE(inkRows, 50);
    EXPECT_TRUE(pairsDiffer);
    W().Repaint();
    W().Hide();
}

}  // namespace
