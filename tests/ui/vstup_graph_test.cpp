// The trajectory graph of the calculator window over a hand-made trajectory:
// what each axis choice plots and with which stride, the overlays and where
// they end, the clones, the point read-out, zoom and un-zoom, resizing.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <string>

#include "calculator_fixture.h"
#include "engine/numeric.h"
#include "ui/plot_core.h"

namespace {

// Every accessor below reads the graph state at this slot, so all checks concern the calculator
// window's trajectory graph and no other graph.
constexpr int Slot = 2;
// Curve indices into CurveVisible and GraphPoints: the plotted quantity, the two overlay lines and
// the two clones.
constexpr int Quantity = 0, LineOfSight = 1, LineOfDeparture = 2, CloneI = 3, CloneII = 4;
// HeightItem and VelocityItem are items of RadioGroup1 ("Axis Y"), TimeItem and RangeItem of
// RadioGroup2; HeightItem and TimeItem are both 0, so each name must go to its own group.
constexpr int HeightItem = 0, VelocityItem = 1, TimeItem = 0, RangeItem = 1;
// Points are copied, never recomputed, except the derived series.
constexpr double Copied = 0;
// Tolerance for values computed from several series, such as speed, energy and the overlay lines'
// ends, where the graph's arithmetic may round differently in the last bits.
constexpr double Derived = 1e-9;

// A flat-fire trajectory with every series distinct: range 0.5 m and time
// 1 ms per point, rising then falling height in cm.
void FillTrajectory(int last) {
    // The test writes the engine's arrays directly; no engine run takes place, so the graph plots
    // exactly these numbers.
    TrajectoryArrays& t = Engine().Traj;
    t.LastPointIndex = last;
    for (int k = 0; k <= last; ++k) {
        t.TrajTime[k] = k * 0.001;
        t.TrajRange[k] = k * 0.5;
        // Height in cm: -4 at k=0, a peak of 8.5 at k=250 (-4 + 25 - 12.5), and 4 at k=400 (-4 +
        // 40 - 32).
        t.TrajHeight[k] = -4 + 0.1 * k - 0.0002 * k * k;
        // Each series from here on is offset by its own thousand, so a plotted value tells which
        // series it came from: 5007 at k=7 is the windage, 9007 the drag coefficient.
        t.TrajWindage[k] = 5000 + k;
        t.TrajVelocityX[k] = 800 - 0.01 * k;
        t.TrajVelocityY[k] = 2 - 0.001 * k;
        t.TrajCrossWind[k] = 6000 + k;
        t.TrajInclination[k] = 7000 + k;
        t.TrajSpecificEnergy[k] = 8000 + k;
        t.TrajDragCoefficient[k] = 9000 + k;
    }
    // Mass in kg; the energy item computes 0.5 * mass * speed squared from it.
    Engine().LastRun.BulletMass = 0.01089;
}

const GraphState& G() {
    return MainGraphState;
}
bool Shown(int curve) {
    // A curve counts as shown only when its flag is exactly 1.
    return G().CurveVisible[Slot][curve] == 1;
}
double PointX(int curve, int j) {
    return G().GraphPoints[Slot][curve][0][j];
}
double PointY(int curve, int j) {
    return G().GraphPoints[Slot][curve][1][j];
}

class TrajectoryGraph : public CalculatorHandlers {
  protected:
    // What Compute! leaves: a run in the arrays, the graph replotted and
    // "Axis Y" enabled.
    void Computed(int last = 400) {
        FillTrajectory(last);
        // The handler is called directly to replot; "Axis Y" is enabled afterwards because, while
        // it is disabled, axis changes plot nothing (see AxisXChangesNothingWithoutATableRun).
        W().RadioGroup1Click(W().RadioGroup1);
        W().RadioGroup1->SetEnabled(true);
    }
    void ShowWindow() {
        W().Show();
        // The tests that click into the graph or read its pixels need the window laid out and
        // drawn first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(W().Window()));
    }
};

TEST_F(TrajectoryGraph, StrideKeepsCurvesNearTwoThousandPoints) {
    struct Row {
        int last;
        int stride;
        int points;
    };
    // The stride is the smallest that keeps at most 2000 points: 2000 points take stride 1, 2001
    // take stride 2 giving 1001 points, and 30000 take stride 29 giving 1035, since 29 * 1034 =
    // 29986 is the last index used.
    for (const Row& row : {Row{1999, 1, 2000}, Row{2000, 2, 1001}, Row{29999, 29, 1035}}) {
        FillTrajectory(row.last);
        W().RadioGroup1Click(W().RadioGroup1);
        EXPECT_TRUE(services_.messages.empty()) << row.last;
        EXPECT_EQ(GraphCurveLength(G(), Slot, Quantity), row.points) << row.last;
        const int j = row.points - 1;
        // The last plotted point is range[j * stride]; for 30000 points that is index 29986, not
        // the last point 29999, so the curve is thinned, never averaged, and its end is not forced
        // in.
        EXPECT_EQ(PointX(Quantity, j), Engine().Traj.TrajRange[j * row.stride]) << row.last;
    }
}

TEST_F(TrajectoryGraph, EveryAxisYItemPlotsItsSeries) {
    Computed();
    const TrajectoryArrays& t = Engine().Traj;
    const int k = 7;
    const double vx = t.TrajVelocityX[k], vy = t.TrajVelocityY[k];
    struct Row {
        int item;
        double expected;
        double tolerance;
    };
    // Item 1 is the speed from both components, item 2 the energy from it, items 3 and 4 the
    // components, and items 5 to 9 the offset series, recognised by their k=7 values.
    const Row rows[] = {
        {0, t.TrajHeight[k], Copied},
        {1, std::sqrt(vx * vx + vy * vy), Derived},
        {2, (vx * vx + vy * vy) * (0.01089 * 0.5), Derived},
        {3, vx, Copied},
        {4, vy, Copied},
        {5, 5007, Copied},
        {6, 6007, Copied},
        {7, 7007, Copied},
        {8, 8007, Copied},
        {9, 9007, Copied},
    };
    for (const Row& row : rows) {
        // Setting the item index alone replots; no click handler is called here.
        W().RadioGroup1->SetItemIndex(row.item);
        EXPECT_TRUE(Shown(Quantity)) << row.item;
        EXPECT_NEAR(PointY(Quantity, k), row.expected, row.tolerance) << row.item;
        EXPECT_EQ(PointX(Quantity, k), t.TrajRange[k]) << row.item;
    }
    // Axis X switches only the abscissa to time; the range check above held for every Axis Y item.
    W().RadioGroup2->SetItemIndex(TimeItem);
    EXPECT_EQ(PointX(Quantity, k), t.TrajTime[k]);
}

TEST_F(TrajectoryGraph, ClonesStayOnlyWithHeightAgainstRange) {
    Computed();
    ASSERT_TRUE(W().BitBtn1->Enabled());
    W().BitBtn1->Click();
    W().BitBtn2->Click();
    EXPECT_TRUE(Shown(CloneI));
    EXPECT_TRUE(Shown(CloneII));
    // A clone copies the current height curve point for point.
    EXPECT_EQ(PointY(CloneI, 3), Engine().Traj.TrajHeight[3]);

    // A second run keeps the clones of the first.
    W().RadioGroup1Click(W().RadioGroup1);
    EXPECT_TRUE(Shown(CloneI));

    // Leaving height against range hides both clones and disables both clone buttons and both
    // overlay boxes.
    W().RadioGroup1->SetItemIndex(VelocityItem);
    EXPECT_FALSE(Shown(CloneI));
    EXPECT_FALSE(Shown(CloneII));
    for (TControl* c :
         {static_cast<TControl*>(W().BitBtn1), static_cast<TControl*>(W().BitBtn2),
          static_cast<TControl*>(W().CheckBox1), static_cast<TControl*>(W().CheckBox2)})
        EXPECT_FALSE(c->Enabled()) << c->Name();

    // Back to the height: the clones come back only by cloning again.
    W().RadioGroup1->SetItemIndex(HeightItem);
    // Returning to height enables cloning again but does not bring back the hidden clones.
    EXPECT_FALSE(Shown(CloneI));
    EXPECT_TRUE(W().BitBtn1->Enabled());
    EXPECT_TRUE(W().CheckBox1->Enabled());

    // Height over time is no height over range either.
    W().BitBtn1->Click();
    // A fresh clone is hidden too when the abscissa becomes time.
    W().RadioGroup2->SetItemIndex(TimeItem);
    EXPECT_FALSE(Shown(CloneI));
    EXPECT_FALSE(W().BitBtn1->Enabled());
    EXPECT_FALSE(W().CheckBox2->Enabled());
}

TEST_F(TrajectoryGraph, ClearClonesHidesBoth) {
    Computed();
    W().BitBtn1->Click();
    W().BitBtn2->Click();
    // Button6 clears the clones only; the plotted quantity stays.
    W().Button6->Click();
    EXPECT_FALSE(Shown(CloneI));
    EXPECT_FALSE(Shown(CloneII));
    EXPECT_TRUE(Shown(Quantity));
}

TEST_F(TrajectoryGraph, AxisXChangesNothingWithoutATableRun) {
    FillTrajectory(400);
    // Without Computed, "Axis Y" is still disabled, and an Axis X change draws nothing and enables
    // no cloning.
    ASSERT_FALSE(W().RadioGroup1->Enabled());
    W().RadioGroup2->SetItemIndex(TimeItem);
    EXPECT_FALSE(Shown(Quantity));
    EXPECT_FALSE(W().BitBtn1->Enabled());

    // Enabling "Axis Y" is enough for the next Axis X change to plot.
    W().RadioGroup1->SetEnabled(true);
    W().RadioGroup2->SetItemIndex(RangeItem);
    EXPECT_TRUE(Shown(Quantity));
    EXPECT_TRUE(W().BitBtn1->Enabled());
}

TEST_F(TrajectoryGraph, LineOfSightOfALevelShotIsTheRangeAxis) {
    Computed();
    W().CheckBox1->SetChecked(true);
    ASSERT_TRUE(Shown(LineOfSight));
    EXPECT_TRUE(W().Image1->Visible());
    // A level shot's line of sight has two points, from the origin to the last point's range at
    // height 0.
    EXPECT_EQ(GraphCurveLength(G(), Slot, LineOfSight), 2);
    EXPECT_EQ(PointX(LineOfSight, 0), 0);
    EXPECT_EQ(PointY(LineOfSight, 0), 0);
    EXPECT_EQ(PointX(LineOfSight, 1), 200);  // 400 points of 0.5 m
    EXPECT_EQ(PointY(LineOfSight, 1), 0);

    W().CheckBox1->SetChecked(false);
    EXPECT_FALSE(Shown(LineOfSight));
    EXPECT_FALSE(W().Image1->Visible());
}

TEST_F(TrajectoryGraph, LineOfSightAfterAnUphillTableEndsAtTheTarget) {
    Computed();
    // The uphill target's 150 m and 12.5 m set the line's end at (150, 1250), the height in cm;
    // the zero range of 100 m does not move it.
    Engine().Slope.SlopeTargetDistance = 150;
    Engine().Slope.SlopeTargetHeight = 12.5;
    Engine().LastRun.ZeroRange = 100;
    W().CheckBox1->SetChecked(true);
    EXPECT_EQ(PointX(LineOfSight, 1), 150);
    EXPECT_EQ(PointY(LineOfSight, 1), 1250);
}

TEST_F(TrajectoryGraph, LineOfSightThroughTheZeroPoint) {
    Computed();
    W().RadioGroup3->SetItemIndex(2);  // "Zero Range X,Y"
    // Edit63 holds the zero point's height in metres, 0.1 m being 10 cm.
    W().Edit63->SetText("0.1");
    Engine().LastRun.ZeroRange = 100;
    W().CheckBox1->SetChecked(true);
    ASSERT_TRUE(Shown(LineOfSight));
    // 10 cm at 100 m, so 20 cm at the last point's 200 m.
    EXPECT_EQ(PointX(LineOfSight, 1), 200);
    EXPECT_NEAR(PointY(LineOfSight, 1), 20, Derived);
}

TEST_F(TrajectoryGraph, ZeroPointLineIsLeftOutWhenItHasNoEnd) {
    Computed();
    W().RadioGroup3->SetItemIndex(2);
    struct Row {
        const char* name;
        const char* height;
        double zeroRange;
    };
    // A zero range of 0 or below gives the line no slope; a height of 1e306 m is 1e308 cm, and
    // scaled to 200 m it exceeds the largest double.
    for (const Row& row : {Row{"zero range 0", "0.1", 0}, Row{"negative zero range", "0.1", -50},
                           Row{"height too large for a double", "1e306", 100}}) {
        W().CheckBox1->SetChecked(false);
        W().Edit63->SetText(row.height);
        Engine().LastRun.ZeroRange = row.zeroRange;
        // Run returns the messages shown during the call; an empty result means no message box
        // came up.
        EXPECT_EQ(Run([&] { W().CheckBox1->SetChecked(true); }), "") << row.name;
        EXPECT_FALSE(Shown(LineOfSight)) << row.name;
        EXPECT_FALSE(W().Image1->Visible()) << row.name;
        // A finite YMax shows that the rejected line did not widen the axis.
        EXPECT_TRUE(std::isfinite(G().YMax[Slot])) << row.name;
    }
}

TEST_F(TrajectoryGraph, LineOfDepartureRisesFromBelowTheSight) {
    Computed();
    // Sight height 0.04 m starts the line at -4 cm; 0.1 degree over 200 m rises about 34.9 cm, so
    // the line ends near 30.9 cm.
    Engine().LastRun.SightHeight = 0.04;
    Engine().LastRun.DepartureAngle = 0.1;
    W().CheckBox2->SetChecked(true);
    ASSERT_TRUE(Shown(LineOfDeparture));
    EXPECT_TRUE(W().Image2->Visible());
    EXPECT_NEAR(PointY(LineOfDeparture, 0), -4, Derived);
    EXPECT_EQ(PointX(LineOfDeparture, 1), 200);
    EXPECT_NEAR(PointY(LineOfDeparture, 1), std::tan(0.1 / 57.29577) * 200 * 100 - 4, Derived);
}

TEST_F(TrajectoryGraph, OverlaysAddNothingAwayFromHeightAgainstRange) {
    Computed();
    // With time on the abscissa the overlay boxes are disabled, yet ticking them must still add no
    // curve.
    W().RadioGroup2->SetItemIndex(TimeItem);
    // Code may tick the boxes although the user cannot.
    W().CheckBox1->SetChecked(true);
    W().CheckBox2->SetChecked(true);
    EXPECT_FALSE(Shown(LineOfSight));
    EXPECT_FALSE(Shown(LineOfDeparture));
    EXPECT_FALSE(W().Image1->Visible());
    EXPECT_FALSE(W().Image2->Visible());
}

TEST_F(TrajectoryGraph, ReplotUnticksTheOverlays) {
    Computed();
    W().CheckBox1->SetChecked(true);
    W().CheckBox2->SetChecked(true);
    // A replot unticks both boxes and removes their lines and legend images.
    W().RadioGroup1Click(W().RadioGroup1);
    EXPECT_FALSE(W().CheckBox1->Checked());
    EXPECT_FALSE(W().CheckBox2->Checked());
    EXPECT_FALSE(Shown(LineOfSight));
    EXPECT_FALSE(Shown(LineOfDeparture));
    EXPECT_FALSE(W().Image1->Visible());
}

TEST_F(TrajectoryGraph, ReadOutShowsTwoDecimalsMoreThanTheTicks) {
    ShowWindow();
    // The expected read-out depends on these sizes, so a changed layout fails here rather than in
    // the numbers.
    ASSERT_EQ(W().Graf0->Width(), 337);
    ASSERT_EQ(W().Graf0->Height(), 269);
    MainGraphState.XMin[Slot] = 0;
    MainGraphState.XMax[Slot] = 1000;
    MainGraphState.YMin[Slot] = 0;
    MainGraphState.YMax[Slot] = 10;
    MainGraphState.AxisDecimals[Slot][0] = 0;
    MainGraphState.AxisDecimals[Slot][1] = 1;
    QTest::mousePress(W().Graf0->Widget(), Qt::LeftButton, {}, QPoint(51, 100));
    // 1 px into a 257 px plot area of 1000 m; 119 px up a 189 px area of 10.
    EXPECT_EQ(W().Edit17->Text(), "3.89");
    // With axis decimals 0 and 1, the read-out shows 2 and 3 decimals: 1000/257 = 3.891 and
    // 119/189 * 10 = 6.296.
    EXPECT_EQ(W().Edit18->Text(), "6.296");
    // A press also starts a zoom drag, anchored at the pressed x value.
    EXPECT_EQ(G().Dragging, 1);
    EXPECT_NEAR(G().ZoomStartX, 1000.0 / 257, Derived);
    QTest::mouseRelease(W().Graf0->Widget(), Qt::LeftButton, {}, QPoint(51, 100));
    EXPECT_EQ(G().Dragging, 0);
    W().Hide();
}

TEST_F(TrajectoryGraph, DoubleClickAfterAZoomRestoresTheFullView) {
    ShowWindow();
    Computed();
    // The limits of the full view before the zoom, to compare against after the double click.
    const double full[4] = {G().XMin[Slot], G().XMax[Slot], G().YMin[Slot], G().YMax[Slot]};
    QWidget* graph = W().Graf0->Widget();
    QTest::mousePress(graph, Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseMove(graph, QPoint(250, 200));
    // Dragging from (100, 80) to (250, 200) zooms into that rectangle, narrowing the x range on
    // both sides.
    QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(250, 200));
    ASSERT_LT(G().XMax[Slot], full[1]);
    ASSERT_GT(G().XMin[Slot], full[0]);

    QTest::mouseDClick(graph, Qt::LeftButton, {}, QPoint(150, 150));
    // The release after the double click must not zoom again; the limits must equal the full view
    // exactly.
    QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(G().XMin[Slot], full[0]);
    EXPECT_EQ(G().XMax[Slot], full[1]);
    EXPECT_EQ(G().YMin[Slot], full[2]);
    EXPECT_EQ(G().YMax[Slot], full[3]);
    EXPECT_EQ(G().Dragging, 0);
    W().Hide();
}

TEST_F(TrajectoryGraph, ResizingTheWindowFitsThePicture) {
    ShowWindow();
    QWidget* window = W().Window();
    // The window grows by 120 by 80 px, and the graph is expected to grow by the same width.
    window->resize(window->width() + 120, window->height() + 80);
    QCoreApplication::processEvents();
    // The picture is resized with the widget, so nothing is drawn stretched or cut.
    EXPECT_EQ(W().Graf0->Picture()->Width(), W().Graf0->Width());
    EXPECT_EQ(W().Graf0->Picture()->Height(), W().Graf0->Height());
    EXPECT_EQ(W().Graf0->Width(), 337 + 120);
    W().Hide();
}

// "Graph to .bmp" lies over the graph's top right corner: the title, however
// long, leaves the part of the picture under it blank, and a long one uses
// the room up to it, cut with an ellipsis.
TEST_F(TrajectoryGraph, TitleStaysClearOfTheGraphToBmpButton) {
    // The button's corner in picture coordinates, since the picture's origin is the graph's.
    const int left = W().Button9->Left() - W().Graf0->Left();
    const int top = W().Button9->Top() - W().Graf0->Top();
    const std::pair<const char*, bool> titles[] = {
        {"308 Sierra MatchKing 168gr.", false},
        {"6.5 CM Hornady 140 ELD-M G7 0.326", true},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", true},
    };
    for (const auto& [title, cut] : titles) {
        W().Edit33->SetText(title);
        GraphDraw(MainGraphState, Slot);
        const TPicture& picture = *W().Graf0->Picture();
        // The rightmost column of the title's rows that is not white.
        int titleEnd = -1;
        // Only the rows the button covers are scanned, so the axes and curves below them do not
        // count.
        for (int y = top; y < top + W().Button9->Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.Pixel(x, y) != clWhite) titleEnd = std::max(titleEnd, x);
        // The title must end at least 3 px left of the button; a cut title must also come within
        // 20 px of it, using the room.
        EXPECT_LT(titleEnd, left - 3) << title;
        if (cut) {
            EXPECT_GT(titleEnd, left - 20) << title;
        }
    }
}

// The caption's last letter and the glyph drawn right of it stand apart.
TEST_F(TrajectoryGraph, CloneGlyphsStandClearOfTheirCaptions) {
    // The buttons' frames are left out.
    constexpr int Frame = 4;
    auto coloured = [](const QColor& c) {
        // A pixel counts as coloured when its channels spread by more than 60, so the grey frame
        // and the dark caption do not.
        return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
               60;
    };
    for (TBitBtn* button : {W().BitBtn1, W().BitBtn2}) {
        button->SetEnabled(true);  // a disabled glyph is grey
        const QImage shot = button->Widget()->grab().toImage();
        // Starting past the last column lets the assertion below catch a button with no coloured
        // pixel.
        int glyphStart = shot.width();
        for (int y = Frame; y < shot.height() - Frame; ++y)
            for (int x = Frame; x < shot.width() - Frame; ++x)
                if (coloured(shot.pixelColor(x, y))) glyphStart = std::min(glyphStart, x);
        ASSERT_LT(glyphStart, shot.width()) << button->Text();
        // The caption's dark pixels left of the glyph.
        int captionEnd = -1;
        for (int y = Frame; y < shot.height() - Frame; ++y)
            for (int x = Frame; x < glyphStart; ++x)
                if (shot.pixelColor(x, y).lightness() < 140) captionEnd = std::max(captionEnd, x);
        ASSERT_GE(captionEnd, 0) << button->Text();
        // At least 4 blank columns between the caption's last dark pixel and the glyph's first
        // coloured one.
        EXPECT_GE(glyphStart - captionEnd - 1, 4) << button->Text();
    }
}

}  // namespace
