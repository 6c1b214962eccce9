// The pictures on a desktop scaled by 2, as one with fractional scaling sets
// it for the program (this test program starts with QT_SCALE_FACTOR=2): the
// graph, the reticle picture and the drag-coefficient graph are drawn at the
// screen's resolution, and their bitmap files are what the picture's own
// pixels give at scale 1.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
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

}  // namespace
