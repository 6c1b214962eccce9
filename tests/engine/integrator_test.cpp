/*
 * Checks the trajectory integrator against shots with known answers: vacuum paths that must follow
 * the parabola, a one-metre-per-point set-up that lands each stop test on an exact point, and a
 * reference shot with known height and speed at 1000 m. Each test sets the shared engine state
 * through SetUpShot and SetTableRun, runs IntegrateTrajectory with flight settings and optional
 * hooks, and then reads the arrays in Engine().Traj. HookLog stands in for the window by counting
 * and recording each hook call. AbortMessageOf turns an aborted run into its message.
 */
#include "engine/integrator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "flight_setup.h"

namespace {

// Passed as a range, fit distance or height limit that the test does not mean to stop the run.
constexpr double NoLimit = 1000000;
constexpr double DegToRad = 0.0174532925239284;
// Results of the reference shot are known to within half a percent.
constexpr double ReferenceShare = 0.005;

// Vacuum, no gravity, horizontal: 128 m/s with a step of 1/128 s moves the
// bullet exactly 1 m per point, so the stop tests meet exact ranges.
void SetUpMetreSteps() {
    // Departure angle 0 with no gravity keeps the bullet on the bore line, so point k lies at k m.
    ShotInputs shot;
    shot.PressureHPa = 0;
    shot.Gravity = 0;
    shot.VelocityMs = 128;
    shot.DepartureAngleDeg = 0;
    SetUpShot(shot);
    Engine().Input.AirPressure = 0;  // no drag at all
    Engine().Settings.IntegrationStep = 1.0 / 128;
}

// Records what the integrator asks of the window through its hooks, so a test can count the calls
// and compare the values passed.
struct HookLog {
    int shown = 0, hidden = 0, processed = 0;
    std::vector<int> positions;
    std::vector<double> milliseconds;
    std::vector<std::string> lines;

    // The hooks capture this, so the log must outlive every run that uses them. scrollBarClamp
    // plays the scroll bar's maximum: a position past it comes back as the clamp, and the
    // integrator goes on with the position that comes back.
    FlightHooks Hooks(int scrollBarClamp = 300) {
        FlightHooks h;
        h.ShowProcessing = [this] { ++shown; };
        h.HideProcessing = [this] { ++hidden; };
        h.ProcessMessages = [this] { ++processed; };
        h.SetStepPosition = [this, scrollBarClamp](int p) {
            positions.push_back(p);
            return std::min(p, scrollBarClamp);
        };
        h.ShowStepMilliseconds = [this](double ms) { milliseconds.push_back(ms); };
        h.AddLine = [this](const std::string& line) { lines.push_back(line); };
        return h;
    }
};

}  // namespace

// Angles are in degrees. Up to 0.07 gives 8, up to 0.15 gives 15, up to 0.3 gives 20, below 3
// gives 30, and from 3 on gives 40. Each upper bound belongs to the lower band except 3, which
// already gives 40. Negative angles fall in the first band.
TEST(AutoStep, PositionsAtTheAngleBoundaries) {
    struct Row {
        double angle;
        int position;
    };
    for (const Row& r : {Row{-1, 8}, Row{0.07, 8}, Row{0.0701, 15}, Row{0.15, 15}, Row{0.1501, 20},
                         Row{0.3, 20}, Row{0.3001, 30}, Row{2.999, 30}, Row{3, 40}, Row{60, 40}})
        EXPECT_EQ(AutoStepPosition(r.angle), r.position) << r.angle;
}

// At 0.1° the auto step picks position 15, shows 15 × 0.1 = 1.5 ms and sets the integration step
// to 0.0015 s. The processing label is shown once, messages are processed once and the label is
// hidden once per run.
TEST(AutoStep, UsesThePositionTheScrollBarHolds) {
    SetUpMetreSteps();
    SetTableRun(10, NoLimit);
    Engine().Input.DepartureAngle = 0.1;
    FlightSettings settings;
    settings.AutoStep = true;
    HookLog log;
    IntegrateTrajectory(settings, log.Hooks());
    EXPECT_EQ(log.positions, std::vector<int>{15});
    EXPECT_EQ(log.milliseconds, std::vector<double>{15 * 0.1});
    EXPECT_DOUBLE_EQ(Engine().Settings.IntegrationStep, 0.0015);
    EXPECT_EQ(log.shown, 1);
    EXPECT_EQ(log.processed, 1);
    EXPECT_EQ(log.hidden, 1);

    // A scroll bar that holds another position decides the step.
    Engine().Input.DepartureAngle = 5;
    // At 5° the pick would be 40, but the clamp hands back 12, so the step becomes 12 × 0.1 ms =
    // 0.0012 s.
    HookLog clamped;
    IntegrateTrajectory(settings, clamped.Hooks(12));
    EXPECT_DOUBLE_EQ(Engine().Settings.IntegrationStep, 12 * 0.1 * 0.001);
}

// At one metre per point each mode's stop test shows as an exact last index. Stopping on reaching
// 10 m ends at point 10, while zeroing stops only strictly beyond 10 m and so ends at point 11.
TEST(Integrator, StopTestsOfTheModes) {
    struct Row {
        const char* name;
        int mode;
        double distance;  // zero range, range limit or fit distances
        int lastPoint;
    };
    for (const Row& r : {Row{"table stops at the range limit", 1, 10, 10},
                         Row{"zeroing stops strictly beyond", 2, 10, 11},
                         Row{"velocity stops at the distance", 4, 10, 10},
                         Row{"heights stop at the distance", 5, 10, 10}}) {
        SetUpMetreSteps();
        // Each mode reads its own distance, so all of them get the row's value and only the mode
        // decides which one counts.
        SetTableRun(r.distance, NoLimit);
        Engine().Settings.ComputationMode = r.mode;
        Engine().Input.ZeroRange = r.distance;
        Engine().Fit.FitDistance1 = r.distance;
        Engine().Fit.FitDistance2 = r.distance;
        IntegrateTrajectory({});
        EXPECT_EQ(Engine().Traj.LastPointIndex, r.lastPoint) << r.name;
        // Range at point k is k m, so the last index and its range must agree.
        EXPECT_EQ(Engine().Traj.TrajRange[r.lastPoint], r.lastPoint) << r.name;
    }
}

// Both fit distances fall between points 9 and 10. One step has to fill both, and the run ends at
// point 10.
TEST(Integrator, HeightsAtTwoDistancesInOneStep) {
    SetUpMetreSteps();
    Engine().Input.Gravity = 9.81;
    Engine().Settings.ComputationMode = 5;
    Engine().Fit.FitDistance1 = 9.25;
    Engine().Fit.FitDistance2 = 9.75;
    IntegrateTrajectory({});
    EXPECT_EQ(Engine().Traj.LastPointIndex, 10);
    // A fit distance that has been filled is pushed out to NoLimit.
    EXPECT_EQ(Engine().Fit.FitDistance1, NoLimit);
    // Heights in m on the chord between points 9 and 10 of the parabola.
    auto height = [](double x) {
        // Time to reach x metres at 128 m/s. The curve starts at -0.04 m, the height at point 0.
        const double t = x / 128;
        return -0.04 - 9.81 * t * t / 2;
    };
    const double h9 = height(9), h10 = height(10);
    // Heights are interpolated on the chord: 9.25 m lies a quarter of the way from point 9 to
    // point 10, and 9.75 m three quarters.
    EXPECT_NEAR(Engine().Fit.FitComputedHeight1, h9 + 0.25 * (h10 - h9), 1e-12);
    EXPECT_NEAR(Engine().Fit.FitComputedHeight2, h9 + 0.75 * (h10 - h9), 1e-12);
}

TEST(Integrator, StepLimitIn29999Steps) {
    // The 29999th point lies at 29999 m; the limit allows it, not one more.
    for (int mode : {1, 2, 4, 5}) {
        // In every mode, including zeroing's strictly-beyond test, 29998.5 m is met by point 29999
        // = MaxSteps - 1. 29999.5 m would need point 30000, which lies past that limit.
        for (double distance : {29998.5, 29999.5}) {
            SetUpMetreSteps();
            SetTableRun(distance, NoLimit);
            Engine().Settings.ComputationMode = mode;
            Engine().Input.ZeroRange = distance;
            Engine().Fit.FitDistance1 = distance;
            Engine().Fit.FitDistance2 = distance;
            // A marker: an aborted run must leave the last index as it found it.
            Engine().Traj.LastPointIndex = 17;
            HookLog log;
            const FlightHooks hooks = log.Hooks();
            const std::string message =
                AbortMessageOf([&hooks] { IntegrateTrajectory({}, hooks); });
            if (distance < 29999) {
                EXPECT_EQ(message, "") << mode;
                EXPECT_EQ(Engine().Traj.LastPointIndex, MaxSteps - 1) << mode;
            } else {
                EXPECT_EQ(message, "Maximum Number of Steps was reached. Increase the Step.")
                    << mode;
                EXPECT_EQ(Engine().Traj.LastPointIndex, 17) << mode;
            }
            EXPECT_EQ(log.hidden, 1) << "the label is hidden on every exit, mode " << mode;
        }
    }
}

// With a zero ballistic coefficient the state stops being a number. The run aborts with the
// failure message and leaves LastPointIndex at the earlier 5.
TEST(Integrator, StateThatIsNoNumberEndsTheRun) {
    SetUpShot({});
    Engine().Input.BallisticCoefficient = 0;  // infinite drag
    SetTableRun(1000, NoLimit);
    Engine().Traj.LastPointIndex = 5;
    HookLog log;
    const FlightHooks hooks = log.Hooks();
    EXPECT_EQ(AbortMessageOf([&hooks] { IntegrateTrajectory({}, hooks); }),
              "Trajectory computation failed: check the inputs.");
    EXPECT_EQ(Engine().Traj.LastPointIndex, 5);
    EXPECT_EQ(log.hidden, 1);
}

TEST(Integrator, SnapsHeightsNearTheLineOfSight) {
    for (double sight : {-0.00004, -0.00005}) {
        SetUpMetreSteps();
        Engine().Input.SightHeight = sight;  // the bore runs just above the line of sight
        SetTableRun(3, NoLimit);
        IntegrateTrajectory({});
        const double expected = sight == -0.00004 ? 0.0 : 0.005;  // cm
        EXPECT_DOUBLE_EQ(Engine().Traj.TrajHeight[2], expected) << sight;
        // Point 0 converts to cm too.
        EXPECT_DOUBLE_EQ(Engine().Traj.TrajHeight[0], -100 * sight);
    }
}

TEST(Integrator, SnapsWindageNearZero) {
    // At the pole the Coriolis force drifts the bullet right by Ω·vx·t².
    SetUpMetreSteps();
    Engine().Spin.EarthRotationRate = 7.292e-5;
    Engine().Spin.Latitude = 90 * DegToRad;
    SetTableRun(20, NoLimit);
    FlightSettings settings;
    settings.Coriolis = true;
    IntegrateTrajectory(settings);
    const double* w = Engine().Traj.TrajWindage;
    // With vx = 128 m/s and t = p/128 s this is 7.292e-5 × p²/128 m. That gives 9.6e-5 m at point
    // 13, under the 0.0001 m cut, and 1.1e-4 m at point 14, over it.
    auto drift = [](int p) { return 7.292e-5 * 128 * (p / 128.0) * (p / 128.0); };  // m
    ASSERT_LT(drift(13), 0.0001);
    ASSERT_GT(drift(14), 0.0001);
    // Windage under 0.0001 m is stored as exactly 0. Above the cut it is kept in cm.
    EXPECT_EQ(w[13], 0.0);
    EXPECT_NEAR(w[14], 100 * drift(14), 1e-6);
    EXPECT_NEAR(w[20], 100 * drift(20), 1e-6);
}

// Without air the path must match the closed-form parabola to within 1e-7 m over more than 7000
// steps.
TEST(Integrator, VacuumParabola) {
    ShotInputs shot;
    shot.PressureHPa = 0;  // the set-up takes it as 1e-11 Pa
    shot.VelocityMs = 300;
    shot.DepartureAngleDeg = 30;
    SetUpShot(shot);
    SetTableRun(NoLimit, -100);
    FlightSettings settings;
    // At 30° the auto step takes position 40, a step of 4 ms, which the time of point 1 checks.
    settings.AutoStep = true;
    IntegrateTrajectory(settings);
    const TrajectoryArrays& t = Engine().Traj;
    ASSERT_GT(t.LastPointIndex, 7000);
    const double a = 30 * DegToRad, v0 = 300, g = 9.81;
    constexpr double Metres = 1e-7;  // what rounding leaves after thousands of steps
    // Every 97th point keeps the loop short yet spreads it over the whole path.
    for (int k = 0; k <= t.LastPointIndex; k += 97) {
        const double time = t.TrajTime[k];
        EXPECT_NEAR(t.TrajRange[k], v0 * std::cos(a) * time, Metres) << k;
        // Heights are stored in cm, hence the division. The -0.04 m is the start height of the
        // set-up.
        EXPECT_NEAR(t.TrajHeight[k] / 100, v0 * std::sin(a) * time - g * time * time / 2 - 0.04,
                    Metres)
            << k;
    }
    // The run ends just below the height limit, descending.
    const int last = t.LastPointIndex;
    // The -100 m height limit is -10000 in cm. The last point is the first one at or below it.
    EXPECT_LE(t.TrajHeight[last], -10000);
    EXPECT_GT(t.TrajHeight[last - 1], -10000);
    EXPECT_DOUBLE_EQ(t.TrajTime[1], 0.004);
}

// At 100 m/s and 45° the apex is v² sin² / 2g ≈ 255 m, below the 1000 m limit. The limit is never
// met, and the run ends at the first point whose vertical velocity is zero or less.
TEST(Integrator, HeightLimitAboveTheApexEndsAtTheApex) {
    ShotInputs shot;
    shot.PressureHPa = 0;
    shot.VelocityMs = 100;
    shot.DepartureAngleDeg = 45;
    SetUpShot(shot);
    SetTableRun(NoLimit, 1000);
    IntegrateTrajectory({});
    const TrajectoryArrays& t = Engine().Traj;
    EXPECT_LE(t.TrajVelocityY[t.LastPointIndex], 0);
    EXPECT_GT(t.TrajVelocityY[t.LastPointIndex - 1], 0);
}

// The run goes on until the 2000 m range is reached, even with the bullet more than 100 m below
// the line of sight by then.
TEST(Integrator, RangeLimitRunsOnFarBelowTheLineOfSight) {
    SetUpShot({});
    SetTableRun(2000, NoLimit);
    IntegrateTrajectory({});
    const TrajectoryArrays& t = Engine().Traj;
    EXPECT_GE(t.TrajRange[t.LastPointIndex], 2000);
    EXPECT_LT(t.TrajRange[t.LastPointIndex - 1], 2000);
    EXPECT_LT(t.TrajHeight[t.LastPointIndex], -10000);
}

// The reference shot flies at 800 m/s with a 0.1° departure and a 40 mm sight height. It must land
// within half a percent of -1368 cm and 328 m/s at 1000 m.
TEST(Integrator, ReferenceShotTo1000Metres) {
    SetUpShot({});
    SetTableRun(1000, NoLimit);
    FlightSettings settings;
    settings.AutoStep = true;
    IntegrateTrajectory(settings);
    const TrajectoryArrays& t = Engine().Traj;
    EXPECT_NEAR(HeightAtRange(1000), -1368, 1368 * ReferenceShare);
    EXPECT_NEAR(SpeedAtRange(1000), 328, 328 * ReferenceShare);
    // Point 0 carries the drag coefficient of point 1.
    EXPECT_EQ(t.TrajDragCoefficient[0], t.TrajDragCoefficient[1]);
    EXPECT_DOUBLE_EQ(t.TrajHeight[0], -4.0);
    // Energy per cross-section and path angle at the muzzle.
    const double d = 0.00785;
    // The energy ½ m v² is divided by the cross-section π d²/4, turned from m² into cm² by the
    // factor 10000.
    EXPECT_DOUBLE_EQ(t.TrajSpecificEnergy[0],
                     0.5 * 0.01089 * 800 * 800 / (3.14159 * d * d * 0.25 * 10000));
    EXPECT_NEAR(t.TrajInclination[0], 0.1, 1e-6);
    EXPECT_LT(t.TrajInclination[t.LastPointIndex], 0);
}

// A count of sites outside 2 to 5 flies the nearest count: the run never
// reads a site the wind's arrays do not hold.
TEST(Integrator, VariableCrossWindSitesStayWithinTheArrays) {
    // Site k+1 has speed k+1, so the wind left in Input.CrossWind after a 600 m run names the last
    // site flown. A count of 0 flies two sites, and a count of 9 flies five.
    for (const auto& [count, sites] : {std::pair{0, 2}, {2, 2}, {5, 5}, {9, 5}}) {
        SetUpShot(ShotInputs{});
        VariableCrossWind& wind = Engine().Wind;
        for (int k = 0; k < MaxCrossWindSites; ++k) {
            wind.CrossWindPositions[k] = 100.0 * (k + 1);
            wind.CrossWindSpeeds[k] = k + 1;
        }
        SetTableRun(600, NoLimit);
        FlightSettings settings;
        settings.VariableCrossWind = true;
        settings.CrossWindSites = count;
        IntegrateTrajectory(settings);
        EXPECT_EQ(Engine().Input.CrossWind, sites) << count;
    }
}

TEST(Integrator, VariableCrossWindFollowsTheRange) {
    ShotInputs shot;
    shot.CrossWind = 3;  // the constant-wind field acts in the first step
    SetUpShot(shot);
    VariableCrossWind& wind = Engine().Wind;
    // Between sites the wind follows a straight line. At 200 m it is 2 + 100/50 = 4 m/s and at 400
    // m it is 6 - 100/100 = 5 m/s. Past 500 m it stays at 4.
    const double positions[3] = {100, 300, 500}, speeds[3] = {2, 6, 4};
    for (int k = 0; k < 3; ++k) {
        wind.CrossWindPositions[k] = positions[k];
        wind.CrossWindSpeeds[k] = speeds[k];
    }
    SetTableRun(600, NoLimit);
    FlightSettings settings;
    settings.VariableCrossWind = true;
    settings.CrossWindSites = 3;
    IntegrateTrajectory(settings);
    const TrajectoryArrays& t = Engine().Traj;
    // Point 0 records the first site's speed.
    EXPECT_EQ(t.TrajCrossWind[0], 2.0);
    for (int k = 1; k <= t.LastPointIndex; ++k) {
        const double x = t.TrajRange[k];
        // Before the first site the first segment's line goes on.
        const double expected = x >= 500 ? 4 : x >= 300 ? 6 - (x - 300) / 100 : 2 + (x - 100) / 50;
        EXPECT_NEAR(t.TrajCrossWind[k], expected, 1e-9) << x;
    }
    // The run leaves the last wind it flew in Input.CrossWind.
    EXPECT_EQ(Engine().Input.CrossWind, 4.0);
    EXPECT_GT(t.TrajWindage[t.LastPointIndex], 0);

    // Other modes fly with the wind as it stands.
    SetUpShot(shot);
    // In zeroing mode the variable wind is not applied, and Input.CrossWind keeps the typed 3 m/s.
    Engine().Settings.ComputationMode = 2;
    Engine().Input.ZeroRange = 600;
    IntegrateTrajectory(settings);
    EXPECT_EQ(Engine().Input.CrossWind, 3.0);
}

// Drift needs the start-up spin model. The run adds exactly one line, with the final spin, and the
// spin rate ends below its start value.
TEST(Integrator, DriftRunReportsTheFinalRevolutions) {
    SetUpShot({});
    BuildStartUpSpinModel();
    SetTableRun(1000, NoLimit);
    FlightSettings right;
    right.Drift = true;
    right.AutoStep = true;
    HookLog log;
    IntegrateTrajectory(right, log.Hooks());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], FormatLine("  Final Number of Revolutions:                 %9.0f  r/s",
                                       Engine().Spin.SpinRate * 0.5 * 0.31831015504887655));
    const double spin = Engine().Spin.SpinRate;
    EXPECT_LT(spin, Engine().Spin.InitialSpinRate);
    // A right twist drifts right, a left twist about as far left.
    const int last = Engine().Traj.LastPointIndex;
    const double rightWindage = Engine().Traj.TrajWindage[last];
    EXPECT_GT(rightWindage, 0);
    // Only the twist direction changes, so the windage at the same point index must be mirrored to
    // within 0.1 %.
    FlightSettings left = right;
    left.LeftTwist = true;
    IntegrateTrajectory(left);
    EXPECT_NEAR(Engine().Traj.TrajWindage[last], -rightWindage, 1e-3 * rightWindage);
}
