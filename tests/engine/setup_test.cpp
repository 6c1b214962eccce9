/*
 * Checks PrepareComputation, which reads the calculator's fields, checks them in a fixed order,
 * converts them to SI units in Engine().Input and writes derived values back to the window.
 * FakeFields stands in for the window: it serves the start-up bullet's texts, item choices and
 * tick boxes, records each field read and each value written, and collects added lines. The Setup
 * fixture resets the engine and builds the G1 drag table before each test, and Run turns an abort
 * into its message. The tests pin each limit, the order of reads and checks, which fields stay
 * unread, and the clearing of run arrays that later runs rely on.
 */
#include "engine/setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dragtables.h"
#include "engine/integrator.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "flight_setup.h"
#include "platform/base.h"
#include "platform/sysutils.h"
#include "run_arrays.h"

namespace {

// Unit conversions of typed values are exact to a few ulps.
constexpr double Conversion = 1e-9;
// The chronograph correction treats the drag coefficient as constant over
// the path; flying the path back agrees to within this speed (m/s).
constexpr double ChronographRoundTrip = 0.2;
// No lower height limit for a table run.
constexpr double NoLimitY = 1000000;

// The calculator window's fields as text, with the start-up bullet; records
// every read and every value written back.
class FakeFields final : public SetupFields {
  public:
    // Texts are parsed only when read, so a test can put any text in a field and see whether, and
    // when, it is read.
    FakeFields() {
        using F = SetupField;
        text = {
            {F::BulletWeight, "10.89"}, {F::BulletDiameter, "7.85"}, {F::MuzzleVelocity, "800"},
            {F::SightHeight, "40"},     {F::DepartureAngle, "0.1"},  {F::ZeroRange, "100"},
            {F::AirTemperature, "15"},  {F::AirHumidity, "0"},       {F::AirPressure, "1013.25"},
            {F::Altitude, "300"},       {F::Gravity, "9.81"},        {F::Latitude, "50"},
            {F::WindFirst, "0"},        {F::WindSecond, "0"},        {F::VerticalWind, "0"},
            {F::CustomClick, "10"},     {F::Coefficient, "0.462"},   {F::ChronographDistance, "0"},
            {F::ShotAzimuth, "0"},      {F::BarrelTwist, "30.5"},    {F::BulletLength, "3.98"},
            {F::NoseLength, "1.86"},    {F::BoattailLength, "0.51"}, {F::BaseDiameter, "0.74"},
            {F::MeplatDiameter, "0.25"}};
        // Five variable-wind sites from 0 to 400 m with no wind, and coefficient/velocity pairs
        // for the stepped bands, the fifth all zero.
        const char* positions[] = {"0", "100", "200", "300", "400"};
        const char* bandCoefficients[] = {"0.462", "0.447", "0.424", "0.405", "0"};
        const char* bandVelocities[] = {"800", "700", "640", "488", "0"};
        for (int k = 0; k < 5; ++k) {
            text[Field(F::CrossWindPosition1, k)] = positions[k];
            text[Field(F::CrossWindSpeed1, k)] = "0";
            text[Field(F::BandCoefficient1, k)] = bandCoefficients[k];
            text[Field(F::BandVelocity1, k)] = bandVelocities[k];
        }
        // Choices are read with at(), which throws for a choice not listed here. Computation mode
        // 1 is the table run and coefficient mode 1 the single ballistic coefficient.
        choices = {{SetupChoice::PressureMode, 0},   {SetupChoice::WindMode, 0},
                   {SetupChoice::ClickItem, 0},      {SetupChoice::CrossWindSites, 0},
                   {SetupChoice::CrossWindMode, 0},  {SetupChoice::ComputationMode, 1},
                   {SetupChoice::CoefficientMode, 1}};
    }

    // Gives the (k+1)th field of a group, provided the group's fields follow each other in the
    // enumeration, as CrossWindPosition1 to 5 do.
    static SetupField Field(SetupField first, int k) {
        return static_cast<SetupField>(static_cast<int>(first) + k);
    }

    double Number(SetupField field) override {
        reads.push_back(field);
        // StrToFloat throws EConvertError on text that is no number, which ends the set-up where
        // the field is read.
        return StrToFloat(text.at(field));
    }
    // Boxes a test does not set read as unticked, since operator[] adds them as false.
    bool Checked(SetupCheck check) override { return checks[check]; }
    int ItemIndex(SetupChoice choice) override { return choices.at(choice); }
    // Values written back are kept as the window would show them, through FloatToStr.
    void Write(SetupField field, double value) override { written[field] = FloatToStr(value); }
    void AddLine(const std::string& line) override { lines.push_back(line); }

    bool WasRead(SetupField field) const {
        return std::find(reads.begin(), reads.end(), field) != reads.end();
    }

    std::map<SetupField, std::string> text;
    std::map<SetupCheck, bool> checks;
    std::map<SetupChoice, int> choices;
    std::vector<SetupField> reads;
    std::map<SetupField, std::string> written;
    std::vector<std::string> lines;
};

class Setup : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test, and each table row through a repeated SetUp, starts from the same engine
        // state with the G1 table active.
        ResetEngineState();
        FillDragTables();
        double v[MaxRowPoints], c[MaxRowPoints];
        BuildActiveDragTable(v, c, DragTablePoints(1, v, c));  // G1
    }
    // The message the set-up aborted with, "" when it passed.
    std::string Run() {
        return AbortMessageOf([this] { PrepareComputation(f); });
    }
    FakeFields f;
    // A reference into the engine's input, read after each Run.
    const InputParameters& in = Engine().Input;
};

using Change = std::function<void(FakeFields&)>;
// These builders let a table row state its edit to the fields. Both applies two edits in order.
Change Text(SetupField field, std::string value) {
    return [field, value](FakeFields& f) { f.text[field] = value; };
}
Change Choose(SetupChoice choice, int item) {
    return [choice, item](FakeFields& f) { f.choices[choice] = item; };
}
Change Both(Change a, Change b) {
    return [a, b](FakeFields& f) { a(f), b(f); };
}

// One row of the check table: a named edit of the start-up fields and the message the set-up must
// end with.
struct CheckRow {
    const char* name;
    Change change;
    const char* message;  // "" when the set-up passes
};

}  // namespace

// The start-up fields pass and arrive in SI. 10.89 g is 0.01089 kg, 7.85 mm is 0.00785 m, 40 mm is
// 0.04 m, 15 °C is 288.15 K and 1013.25 hPa is 101325 Pa.
TEST_F(Setup, StartUpInputsPassAndConvertToSi) {
    EXPECT_EQ(Run(), "");
    EXPECT_NEAR(in.BulletMass, 0.01089, Conversion);
    EXPECT_NEAR(in.BulletDiameter, 0.00785, Conversion);
    EXPECT_NEAR(in.SightHeight, 0.04, Conversion);
    EXPECT_NEAR(in.AirTemperature, 288.15, Conversion);
    EXPECT_NEAR(in.AirPressure, 101325, Conversion);
    EXPECT_DOUBLE_EQ(in.MuzzleVelocity, 800);
    EXPECT_NEAR(in.FormFactor, 0.001422341 * 0.01089 / (0.462 * 0.00785 * 0.00785), Conversion);
    // The zero range is written back. Pressure and gravity typed by hand are not.
    EXPECT_EQ(f.written.at(SetupField::ZeroRange), "100");
    EXPECT_EQ(f.written.count(SetupField::AirPressure), 0u);
    EXPECT_EQ(f.written.count(SetupField::Gravity), 0u);
}

// Rows on either side of a limit show where it lies. Rows with two bad fields show which check
// comes first: weight before diameter, humidity before temperature, and gravity before weight.
TEST_F(Setup, ChecksInOrderAtTheirBoundaries) {
    using F = SetupField;
    const CheckRow rows[] = {
        {"weight before diameter", Both(Text(F::BulletWeight, "0"), Text(F::BulletDiameter, "0")),
         "Bullet Weight less than or equal to zero."},
        {"diameter 0", Text(F::BulletDiameter, "0"), "Bullet Diameter less than or equal to zero."},
        {"velocity 0", Text(F::MuzzleVelocity, "0"), "Velocity less than or equal to zero."},
        {"velocity 1700", Text(F::MuzzleVelocity, "1700"), ""},
        {"velocity 1700.01", Text(F::MuzzleVelocity, "1700.01"),
         "Veloctity greater than 1700 m/s."},
        {"angle 90", Text(F::DepartureAngle, "90"), ""},
        {"angle 90.01", Text(F::DepartureAngle, "90.01"),
         "Angle of Departure greater than 90 deg."},
        {"zero range 1.9", Text(F::ZeroRange, "1.9"), "Zero Range less than or equal to 1 m."},
        {"pressure 0 typed", Text(F::AirPressure, "0"), ""},
        {"humidity 100", Text(F::AirHumidity, "100"), ""},
        {"humidity 100.01", Text(F::AirHumidity, "100.01"), "Air Humidity greater than 100%."},
        {"humidity -0.01", Text(F::AirHumidity, "-0.01"), "Air Humidity less than 0%."},
        {"temperature 40", Text(F::AirTemperature, "40"), ""},
        {"temperature 40.01", Text(F::AirTemperature, "40.01"), "Air Temperature too high."},
        {"temperature -20.99", Text(F::AirTemperature, "-20.99"), ""},
        {"temperature -21.01", Text(F::AirTemperature, "-21.01"), "Air Temperature too low."},
        {"humidity before temperature",
         Both(Text(F::AirHumidity, "101"), Text(F::AirTemperature, "99")),
         "Air Humidity greater than 100%."},
        {"cross wind 100", Text(F::WindFirst, "100"), ""},
        {"cross wind -100.5", Text(F::WindFirst, "-100.5"), "Cross Wind too strong."},
        {"longitudinal -100.5", Text(F::WindSecond, "-100.5"), "Longitudinal Wind too strong."},
        {"vertical 100.5", Text(F::VerticalWind, "100.5"), "Vertical Wind too strong."},
        {"gravity 0", Text(F::Gravity, "0"), ""},
        {"gravity -0.01", Text(F::Gravity, "-0.01"), "Acceleration due to Gravity less than zero."},
        {"gravity before weight", Both(Text(F::Gravity, "-1"), Text(F::BulletWeight, "0")),
         "Acceleration due to Gravity less than zero."},
        {"click 0 mm", Both(Choose(SetupChoice::ClickItem, 7), Text(F::CustomClick, "0")),
         "Click less than or equal to zero."},
        {"click -1 MOA", Both(Choose(SetupChoice::ClickItem, 8), Text(F::CustomClick, "-1")),
         "Click less than or equal to zero."},
        {"click 1e-300 MOA",
         Both(Choose(SetupChoice::ClickItem, 8), Text(F::CustomClick, "1e-300")), ""},
        {"click 1e-320 MOA",
         Both(Choose(SetupChoice::ClickItem, 8), Text(F::CustomClick, "1e-320")),
         ComputationFailedMessage},
        {"band coefficient 1e-300",
         Both(Choose(SetupChoice::CoefficientMode, 2), Text(F::BandCoefficient2, "1e-300")), ""},
        {"band coefficient 4.9e-324",
         Both(Choose(SetupChoice::CoefficientMode, 2), Text(F::BandCoefficient2, "4.9e-324")),
         ComputationFailedMessage},
        {"fixed click ignores the field",
         Both(Choose(SetupChoice::ClickItem, 3), Text(F::CustomClick, "-1")), ""},
        {"coefficient 0", Text(F::Coefficient, "0"),
         "Ballistic Coefficient less than or equal to zero."},
        {"form factor 0", Both(Choose(SetupChoice::CoefficientMode, 0), Text(F::Coefficient, "0")),
         "Form Factor less than or equal to zero."},
        {"chronograph 30", Text(F::ChronographDistance, "30"), ""},
        {"chronograph 30.1", Text(F::ChronographDistance, "30.1"),
         "Distance of Chronograph greater than 30 m."},
        {"chronograph -1", Text(F::ChronographDistance, "-1"),
         "Distance of Chronograph less than or equal to zero."},
    };
    // A fresh SetUp and FakeFields for each row keep one row's edits and engine state out of the
    // next. A zero range of 1.9 fails because it is floored to 1 first. A click of 1e-320 MOA and
    // a band coefficient of 4.9e-324 pass their own checks but end in the computation-failed
    // message, while 1e-300 passes.
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        f = FakeFields();
        row.change(f);
        EXPECT_EQ(Run(), row.message);
    }
}

// The typed zero range is floored and written back in each mode: 300.7 shows as 300, and 1.9 shows
// as 1 and fails. In mode 0 a typed 1 or 0 shows as 999 and passes. In mode 1 a typed 0 shows as 0
// and fails.
TEST_F(Setup, ZeroRangeIsFlooredAndShownInEveryMode) {
    struct Row {
        int mode;
        const char* typed;
        const char* shown;
        const char* message;
    };
    for (const Row& r :
         {Row{0, "1.9", "1", "Zero Range less than or equal to 1 m."},
          Row{1, "1.9", "1", "Zero Range less than or equal to 1 m."},
          Row{2, "1.9", "1", "Zero Range less than or equal to 1 m."}, Row{0, "1", "999", ""},
          Row{0, "0", "999", ""}, Row{1, "0", "0", "Zero Range less than or equal to 1 m."},
          Row{1, "300.7", "300", ""}}) {
        SCOPED_TRACE(std::string(r.typed) + " in mode " + std::to_string(r.mode));
        f = FakeFields();
        f.choices[SetupChoice::ComputationMode] = r.mode;
        f.text[SetupField::ZeroRange] = r.typed;
        EXPECT_EQ(Run(), r.message);
        EXPECT_EQ(f.written.at(SetupField::ZeroRange), r.shown);
    }
}

TEST_F(Setup, PressureFromAltitude) {
    f.choices[SetupChoice::PressureMode] = 1;
    EXPECT_EQ(Run(), "");
    // 1013.25 × (288.15 / 290.1)^5.258 = 977.947… hPa, shown with one decimal.
    EXPECT_EQ(f.written.at(SetupField::AirPressure), "977.9");
    // The engine takes the rounded 977.9 hPa as shown, that is 97790 Pa.
    EXPECT_NEAR(in.AirPressure, 97790, Conversion);

    f = FakeFields();
    f.choices[SetupChoice::PressureMode] = 1;
    f.text[SetupField::Altitude] = "9000";
    EXPECT_EQ(Run(), "");
    // 288.15 + 58.5 for 9000 m matches 290.1 for 300 m: both add 0.0065 per metre of altitude.
    const double p = 1013.25 * std::pow(288.15 / (288.15 + 58.5), 5.258);
    EXPECT_EQ(f.written.at(SetupField::AirPressure), FloatToStr(std::round(p * 10) / 10));

    // 9000 m itself passes. Just past either end of the range fails with its own message.
    for (const auto& [altitude, message] :
         {std::pair{"-0.1", "Altitude less than 0 m above sea level."},
          std::pair{"9000.1", "Altitude greater than 9000 m above sea level."}}) {
        f = FakeFields();
        f.choices[SetupChoice::PressureMode] = 1;
        f.text[SetupField::Altitude] = altitude;
        EXPECT_EQ(Run(), message) << altitude;
    }
}

TEST_F(Setup, AltitudePressureThatIsNoNumberFailsThePressureCheck) {
    // Below absolute zero the formula's base is negative: its power is no
    // number, and the pressure check comes before the temperature checks.
    f.choices[SetupChoice::PressureMode] = 1;
    f.text[SetupField::AirTemperature] = "-300";
    f.text[SetupField::Altitude] = "9000";
    EXPECT_EQ(Run(), "Air Pressure less than or equal to zero.");
}

// With the box ticked, gravity is worked out from the latitude and shown with three decimals, and
// the engine takes the shown value. Latitudes past ±90° fail, and those rows check only the
// message.
TEST_F(Setup, GravityFromLatitude) {
    struct Row {
        const char* latitude;
        const char* shown;
        const char* message;
    };
    for (const Row& r : {Row{"45", "9.807", ""}, Row{"50", "9.811", ""}, Row{"-90", "9.832", ""},
                         Row{"-90.1", nullptr, "Latitude less than -90 deg."},
                         Row{"90.1", nullptr, "Latitude greater than +90 deg."}}) {
        SCOPED_TRACE(r.latitude);
        f = FakeFields();
        f.checks[SetupCheck::GravityFromLatitude] = true;
        f.text[SetupField::Latitude] = r.latitude;
        EXPECT_EQ(Run(), r.message);
        if (!r.shown) continue;
        EXPECT_EQ(f.written.at(SetupField::Gravity), r.shown);
        EXPECT_DOUBLE_EQ(in.Gravity, StrToFloat(r.shown));
    }
}

// Wind mode 1 takes a speed and an angle. 10 m/s at 90° is all cross wind and no longitudinal
// wind, while the vertical wind passes through as typed.
TEST_F(Setup, WindFromSpeedAndAngle) {
    f.choices[SetupChoice::WindMode] = 1;
    f.text[SetupField::WindFirst] = "10";
    f.text[SetupField::WindSecond] = "90";
    f.text[SetupField::VerticalWind] = "-2";
    EXPECT_EQ(Run(), "");
    EXPECT_NEAR(in.CrossWind, 10, 1e-6);
    EXPECT_NEAR(in.LongitudinalWind, 0, 1e-6);
    EXPECT_DOUBLE_EQ(in.VerticalWind, -2);
}

// The field's value of a custom click comes back from its degrees, as the
// files state it, within a few units in the ninth place.
TEST(CustomClick, ValueComesBackFromItsDegrees) {
    for (int item : {ClickInMm, ClickInMoa})
        for (double value : {0.1, 0.5, 1.0, 2.5, 5.0, 7.0, 10.0, 25.0, 100.0}) {
            const double degrees = CustomClickDegrees(item, value);
            EXPECT_NEAR(CustomClickValue(item, degrees), value, value * 1e-8)
                << item << " " << value;
        }
    // Past the field's unit: no item, as the files take it, means minutes.
    EXPECT_DOUBLE_EQ(CustomClickValue(-1, 0.25), 15);
}

TEST_F(Setup, CustomClickValues) {
    f.choices[SetupChoice::ClickItem] = 7;  // 10 mm per 100 m
    EXPECT_EQ(Run(), "");
    // 10 mm per 100 m is a slope of 1e-4, and its arctangent is turned into degrees.
    EXPECT_NEAR(Engine().Settings.ClickValue, std::atan(1e-4) * 57.295779, Conversion);
    f = FakeFields();
    f.choices[SetupChoice::ClickItem] = 8;  // 10 MOA
    EXPECT_EQ(Run(), "");
    // 10 minutes of angle are 10/60 of a degree.
    EXPECT_NEAR(Engine().Settings.ClickValue, 10.0 / 60, Conversion);
}

// Positions must increase strictly. The sequence 0, 100, 100 fails only with variable wind (mode
// 1) and a count that takes in the third site. Item k of the count flies k + 2 sites, so item 1
// compares the third site and item 0 does not.
TEST_F(Setup, VariableWindSequenceIsCheckedOnlyInVariable) {
    using F = SetupField;
    struct Row {
        int mode, sites;
        const char* message;
    };
    for (const Row& r : {Row{1, 1, "Wrong Sequence of Positions (for Variable Cross Wind)."},
                         Row{0, 1, ""}, Row{1, 0, ""}}) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + " sites " + std::to_string(r.sites));
        f = FakeFields();
        f.choices[SetupChoice::CrossWindMode] = r.mode;
        f.choices[SetupChoice::CrossWindSites] = r.sites;
        f.text[F::CrossWindPosition3] = "100";  // 0, 100, 100
        EXPECT_EQ(Run(), r.message);
    }
    // Typed-over text in "Count of Sites:" selects no item and means two
    // sites, as the run flies them: their pair is compared, the third site not.
    struct TypedRow {
        F field;
        const char* position;
        const char* message;
    };
    for (const TypedRow& r : {TypedRow{F::CrossWindPosition2, "0",
                                       "Wrong Sequence of Positions (for Variable Cross Wind)."},
                              TypedRow{F::CrossWindPosition3, "0", ""}}) {
        f = FakeFields();
        f.choices[SetupChoice::CrossWindMode] = 1;
        f.choices[SetupChoice::CrossWindSites] = -1;
        // With two sites, a second position of 0 equals the first and fails, while a third
        // position of 0 is never compared.
        f.text[r.field] = r.position;
        EXPECT_EQ(Run(), r.message) << r.position;
    }
    // The last of five sites is compared too.
    f = FakeFields();
    f.choices[SetupChoice::CrossWindMode] = 1;
    f.choices[SetupChoice::CrossWindSites] = 3;
    // The sites become 0, 100, 200, 300, 300, so the fifth equals the fourth.
    f.text[F::CrossWindPosition5] = "300";
    EXPECT_EQ(Run(), "Wrong Sequence of Positions (for Variable Cross Wind).");
}

// Site speeds in use are held to the same ±100 m/s as the constant cross wind: -100 passes and
// 100.01 fails. A site not in use, or any site in constant-wind mode, is not checked even at
// ±1.7e308.
TEST_F(Setup, VariableWindSpeedsInUseKeepToTheCrossWindLimit) {
    using F = SetupField;
    struct Row {
        const char* name;
        int mode, sites;
        F field;
        const char* speed;
        const char* message;
    };
    const char* const tooStrong = "Cross Wind too strong.";
    const Row rows[] = {
        {"site 3 of 5", 1, 3, F::CrossWindSpeed3, "1.7e308", tooStrong},
        {"site 3 of 5, the other way", 1, 3, F::CrossWindSpeed3, "-1.7e308", tooStrong},
        {"site 1 past the limit", 1, 0, F::CrossWindSpeed1, "100.01", tooStrong},
        {"site 5 of 5 past the limit", 1, 3, F::CrossWindSpeed5, "-100.01", tooStrong},
        {"site 5 at the limit", 1, 3, F::CrossWindSpeed5, "-100", ""},
        {"site 3 of 2 is not in use", 1, 0, F::CrossWindSpeed3, "1.7e308", ""},
        {"typed-over count: site 2 in use", 1, -1, F::CrossWindSpeed2, "1.7e308", tooStrong},
        {"typed-over count: site 3 not in use", 1, -1, F::CrossWindSpeed3, "1.7e308", ""},
        {"constant wind uses no site", 0, 3, F::CrossWindSpeed3, "1.7e308", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        f = FakeFields();
        f.choices[SetupChoice::CrossWindMode] = r.mode;
        f.choices[SetupChoice::CrossWindSites] = r.sites;
        f.text[r.field] = r.speed;
        EXPECT_EQ(Run(), r.message);
    }
    // The sites are checked with the constant winds, after the air.
    f = FakeFields();
    f.choices[SetupChoice::CrossWindMode] = 1;
    f.text[F::CrossWindSpeed1] = "1e300";
    f.text[F::AirHumidity] = "101";
    // Humidity is checked before the site speeds, so its message wins.
    EXPECT_EQ(Run(), "Air Humidity greater than 100%.");
}

TEST_F(Setup, NoNumberEndsTheActionWhereItIsRead) {
    using F = SetupField;
    // A later field without a number ends the action before the first check.
    f.text[F::BulletWeight] = "0";
    // The comma makes the pressure text no number. The pressure is read before the weight is
    // checked, so the throw comes first.
    f.text[F::AirPressure] = "1013,25";
    EXPECT_THROW(PrepareComputation(f), EConvertError);
    // The variable-wind fields are read in every wind mode.
    f = FakeFields();
    // Mode 0 is constant wind, yet the fifth site's speed is still read.
    f.text[F::CrossWindSpeed5] = "x";
    EXPECT_THROW(PrepareComputation(f), EConvertError);
    // A band's velocity is read before its coefficient is checked.
    f = FakeFields();
    f.choices[SetupChoice::CoefficientMode] = 2;
    f.text[F::BandCoefficient1] = "0";
    // The empty velocity text throws before the coefficient of 0 is checked.
    f.text[F::BandVelocity1] = "";
    EXPECT_THROW(PrepareComputation(f), EConvertError);
    // An earlier check wins over a later field.
    f = FakeFields();
    f.text[F::BulletWeight] = "0";
    // The coefficient is read after the weight check, so the failed weight check ends the set-up
    // before the bad text is reached.
    f.text[F::Coefficient] = "abc";
    EXPECT_EQ(Run(), "Bullet Weight less than or equal to zero.");
    // Fields that are not in use are not read at all.
    f = FakeFields();
    // Each of these is read only in a mode, or with a box, that this fake leaves off. The run
    // passes with their texts not being numbers.
    for (F unused : {F::Altitude, F::Latitude, F::CustomClick, F::ShotAzimuth, F::BarrelTwist,
                     F::NoseLength, F::BandCoefficient1, F::BandVelocity1})
        f.text[unused] = "not read";
    EXPECT_EQ(Run(), "");
}

// The first fourteen reads follow the window's order and end with the first site's position.
TEST_F(Setup, FirstFieldsAreReadInOrder) {
    using F = SetupField;
    EXPECT_EQ(Run(), "");
    const std::vector<F> first = {F::BulletWeight,   F::BulletDiameter,    F::MuzzleVelocity,
                                  F::SightHeight,    F::DepartureAngle,    F::ZeroRange,
                                  F::AirTemperature, F::AirHumidity,       F::AirPressure,
                                  F::Gravity,        F::WindFirst,         F::WindSecond,
                                  F::VerticalWind,   F::CrossWindPosition1};
    ASSERT_GE(f.reads.size(), first.size());
    EXPECT_EQ(std::vector<F>(f.reads.begin(), f.reads.begin() + first.size()), first);
}

// In variable mode bands 1 and 2 are read, and bands 3 to 5 are left unread: their "x" texts do
// not throw. Unread bands stay 0, and the form factor is left at 0.
TEST_F(Setup, VariableCoefficientReadsOnlyTheBandsInUse) {
    using F = SetupField;
    f.choices[SetupChoice::CoefficientMode] = 2;
    for (int k = 2; k < 5; ++k) {
        f.text[FakeFields::Field(F::BandCoefficient1, k)] = "x";
        f.text[FakeFields::Field(F::BandVelocity1, k)] = "x";
    }
    EXPECT_EQ(Run(), "");
    const BcBand* b = Engine().SteppedBc.Bands;
    EXPECT_DOUBLE_EQ(b[0].Coefficient, 0.462);
    EXPECT_DOUBLE_EQ(b[1].Velocity, 700);
    for (int k = 2; k < 5; ++k) EXPECT_EQ(b[k].Coefficient + b[k].Velocity, 0) << k;
    EXPECT_EQ(in.FormFactor, 0);

    // Each box acts on its own band: band 5 alone, with a zero coefficient.
    f = FakeFields();
    f.choices[SetupChoice::CoefficientMode] = 2;
    f.checks[SetupCheck::Band5] = true;
    // Ticking band 5 alone reads band 5 without band 3, whose text would throw. Band 5's
    // coefficient of 0 fails.
    f.text[F::BandCoefficient3] = "x";
    EXPECT_EQ(Run(), "One of Ballistic Coefficients less than or equal to zero.");
    f = FakeFields();
    f.choices[SetupChoice::CoefficientMode] = 2;
    f.checks[SetupCheck::Band4] = true;
    // Band 4's coefficient of 0.405 passes, and its velocity of 0 fails.
    f.text[F::BandVelocity4] = "0";
    EXPECT_EQ(Run(), "One of Velocities less than or equal to zero.");
}

// A chronograph distance of 0 keeps the measured velocity as the muzzle velocity.
TEST_F(Setup, ChronographZeroLeavesTheVelocityAndThirtyMetresFlyBack) {
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(in.MuzzleVelocity, 800);

    f = FakeFields();
    f.text[SetupField::MuzzleVelocity] = "790";
    f.text[SetupField::ChronographDistance] = "30";
    EXPECT_EQ(Run(), "");
    // A velocity measured 30 m out is raised to a higher muzzle velocity.
    ASSERT_GT(in.MuzzleVelocity, 790);
    // Flying the corrected velocity to 30 m gives back the measured one.
    Engine().Settings.ComputationMode = 4;
    Engine().Settings.IntegrationStep = 0.0005;
    Engine().Input.ZeroRange = 30;
    IntegrateTrajectory(FlightSettings{});
    EXPECT_NEAR(Engine().CurrentSpeed, 790, ChronographRoundTrip);
}

// The correction for 650 m/s must use band 2's coefficient. A constant coefficient of 0.447 then
// gives exactly the same muzzle velocity.
TEST_F(Setup, ChronographInTheVariableModeUsesTheBandOfTheMeasuredVelocity) {
    f.choices[SetupChoice::CoefficientMode] = 2;
    f.text[SetupField::MuzzleVelocity] = "650";  // below band 2's 700 m/s
    f.text[SetupField::ChronographDistance] = "20";
    EXPECT_EQ(Run(), "");
    const double raised = in.MuzzleVelocity;
    f = FakeFields();
    f.text[SetupField::Coefficient] = "0.447";
    f.text[SetupField::MuzzleVelocity] = "650";
    f.text[SetupField::ChronographDistance] = "20";
    EXPECT_EQ(Run(), "");
    EXPECT_DOUBLE_EQ(in.MuzzleVelocity, raised);
}

TEST_F(Setup, ChronographVelocityThatIsNoFiniteNumberEndsTheAction) {
    // Straight down, the slant path to the chronograph is almost endless and
    // the factor overflows.
    f.text[SetupField::DepartureAngle] = "-90";
    f.text[SetupField::ChronographDistance] = "30";
    // The overflowing velocity is caught by the velocity check, which ends the set-up.
    EXPECT_EQ(Run(), "Velocity less than or equal to zero.");
}

// A set-up that fails a check leaves the last run's points and slope result as they were. One that
// passes clears the run arrays up to WrittenEnd and the slope target height, but keeps the graph's
// derived series.
TEST_F(Setup, ArraysAreClearedOnlyAfterTheChecks) {
    Engine().Traj.WrittenEnd = 6;  // as a run that stored point 5
    Engine().Traj.TrajHeight[5] = 1;
    Engine().Traj.TrajDerivedSeries[5] = 2;
    Engine().Slope.SlopeTargetHeight = 3;
    f.text[SetupField::VerticalWind] = "101";
    EXPECT_NE(Run(), "");
    EXPECT_EQ(Engine().Traj.TrajHeight[5], 1);
    EXPECT_EQ(Engine().Slope.SlopeTargetHeight, 3);

    f = FakeFields();
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(Engine().Traj.TrajHeight[5], 0);
    EXPECT_EQ(Engine().Traj.TrajDerivedSeries[5], 2);
    EXPECT_EQ(Engine().Slope.SlopeTargetHeight, 0);
}

// A clear sets every array a run writes to 0 up to the mark and no further,
// leaves the graph's own series, and marks the arrays unwritten.
TEST(TrajectoryArrays, ClearsWhatRunsWroteAndNoMore) {
    auto t = std::make_unique<TrajectoryArrays>();
    // The arrays start as zeros: a first clear has nothing to do.
    EXPECT_EQ(t->WrittenEnd, 0);
    // RunArraysOf lists the arrays a run writes. TrajDerivedSeries is not among them, as its 7
    // surviving the clear shows.
    const auto runArrays = RunArraysOf(*t);
    // Point 49 lies inside the mark of 50.
    for (double* a : runArrays) a[49] = 7;
    t->TrajDerivedSeries[49] = 7;
    t->TrajHeight[50] = 7;  // past the mark: no run wrote it
    t->WrittenEnd = 50;
    ClearTrajectoryArrays(*t);
    for (int k = 0; k < static_cast<int>(std::size(runArrays)); ++k)
        EXPECT_EQ(runArrays[k][49], 0) << "array " << k;
    EXPECT_EQ(t->TrajDerivedSeries[49], 7);
    EXPECT_EQ(t->TrajHeight[50], 7);
    EXPECT_EQ(t->WrittenEnd, 0);
}

// The clear before a run reaches only as far as earlier runs wrote; whatever
// they left, the arrays past a shorter run's last point must read 0, as the
// table-step test and "Save" read points past the end of a short run.
TEST_F(Setup, RunAfterALongerRunLeavesNoStalePoints) {
    struct Row {
        const char* name;
        int mode;
        double limit;  // m, range limit of a table run or the distance of the other modes
        bool aborts;
        bool shortRunAfter;  // a short run follows without a clear, as zeroing runs do
    };
    // Each earlier run reaches well past the later 100 m run. They are table runs to 1000 m,
    // zeroing and velocity runs to 900 m, a run stopped at the step limit, and a table run
    // followed by a 10 m run with no set-up in between.
    const Row earlier[] = {{"table run", 1, 1000, false, false},
                           {"zeroing run", 2, 900, false, false},
                           {"velocity run", 4, 900, false, false},
                           {"run stopped at the step limit", 1, 100000, true, false},
                           {"table run and a short one", 1, 1000, false, true}};
    for (const Row& r : earlier) {
        SetUp();
        ASSERT_EQ(Run(), "") << r.name;
        EngineState& e = Engine();
        e.Settings.IntegrationStep = 0.0005;
        SetTableRun(r.limit, NoLimitY);
        e.Settings.ComputationMode = r.mode;
        e.Input.ZeroRange = r.limit;
        EXPECT_EQ(AbortMessageOf([] { IntegrateTrajectory({}); }).empty(), !r.aborts) << r.name;
        // An aborted run leaves LastPointIndex as it was, so its reach is taken as MaxSteps - 1.
        const int longLast = r.aborts ? MaxSteps - 1 : e.Traj.LastPointIndex;
        if (r.shortRunAfter) {
            SetTableRun(10, NoLimitY);
            ASSERT_EQ(AbortMessageOf([] { IntegrateTrajectory({}); }), "") << r.name;
        }

        // This set-up's clear reaches only to WrittenEnd. The 100 m run after it must still find
        // zeros past its own last point.
        ASSERT_EQ(Run(), "") << r.name;
        e.Settings.ComputationMode = 1;
        SetTableRun(100, NoLimitY);
        ASSERT_EQ(AbortMessageOf([] { IntegrateTrajectory({}); }), "") << r.name;
        const TrajectoryArrays& t = e.Traj;
        // The later run must end at least ten points short of the earlier one, or there would be
        // no stale points to look for.
        ASSERT_LT(t.LastPointIndex + 10, longLast) << r.name;
        const auto arrays = RunArraysOf(t);
        for (int k = 0; k < static_cast<int>(arrays.size()); ++k)
            EXPECT_EQ(NonZeroPointsFrom(arrays[k], t.LastPointIndex + 1), 0)
                << r.name << ", array " << k;
    }
}

// Without the Coriolis box the rotation rate stays 0. With it the rate is set, the latitude and
// azimuth are read and turned into radians, and the latitude is checked again, though gravity is
// typed.
TEST_F(Setup, CoriolisReadsAndRechecksTheLatitude) {
    SpinAndCoriolisParameters& spin = Engine().Spin;
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(spin.EarthRotationRate, 0);  // untouched without the tick

    f = FakeFields();
    f.checks[SetupCheck::Coriolis] = true;
    f.text[SetupField::ShotAzimuth] = "90";
    EXPECT_EQ(Run(), "");
    EXPECT_DOUBLE_EQ(spin.EarthRotationRate, 7.292e-5);
    EXPECT_DOUBLE_EQ(spin.Latitude, 50 * 0.0174532925239284);
    EXPECT_DOUBLE_EQ(spin.ShotAzimuth, 90 * 0.0174532925239284);

    f = FakeFields();
    f.checks[SetupCheck::Coriolis] = true;
    f.text[SetupField::Latitude] = "-91";
    EXPECT_EQ(Run(), "Latitude less than -90 deg.");
}

// The drift set-up adds ten lines and converts the 30.5 cm twist to 0.305 m.
TEST_F(Setup, DriftBuildsTheModelWithItsLines) {
    f.checks[SetupCheck::Drift] = true;
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(f.lines.size(), 10u);
    EXPECT_NEAR(Engine().Spin.BarrelTwist, 0.305, Conversion);

    // The twist is checked before a proportion field is converted.
    f = FakeFields();
    f.checks[SetupCheck::Drift] = true;
    f.text[SetupField::BarrelTwist] = "0";
    f.text[SetupField::NoseLength] = "x";
    // The zero twist fails before the bad nose length is read.
    EXPECT_EQ(Run(), "Barrel Twist less than or equal to zero.");
    f = FakeFields();
    f.checks[SetupCheck::Drift] = true;
    f.text[SetupField::BulletLength] = "0";
    f.text[SetupField::NoseLength] = "x";
    // Bullet length is also checked before the nose length is read, and a failed drift set-up adds
    // no lines.
    EXPECT_EQ(Run(), "Bullet Length less than or equal to zero.");
    EXPECT_TRUE(f.lines.empty());
}
