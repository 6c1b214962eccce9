/*
 * Writes the header of a results file in one of three forms: text, ";" and ",". The lines come in
 * a fixed order, one value each. WriteHeaderBlock drives the whole header. It turns the SI records
 * of ResultsHeaderData into the user's units and passes each number to a HeaderPrinter. The
 * printer picks the form's format from a three-entry table and, in the ";" form only, turns the
 * number into locale text rounded to the line's decimals. Which coefficient, click and
 * drag-function lines appear depends on the mode, item and band records in the data, not on the
 * window's controls.
 */
#include "files/ResultsHeader.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/setup.h"
#include "platform/sysutils.h"

namespace {

// A line with one number, in the text, ";" and "," forms, and the decimals
// the ";" form rounds the number to.
struct NumberLine {
    // Indexed by the form's integer value. The ";" entry takes the number as a string (%s), the
    // other two take it as a double.
    const char* formats[3];
    // Only the ";" form rounds to these decimals; the other forms round through their own %f
    // precision.
    int decimals;
};

// Indices into the table below.
enum Line {
    // Number indexes NumberLines with these names, so their order must match the table entry by
    // entry, and a new line needs both at the same place.
    BallisticCoefficientLine,
    FormFactorLine,
    WeightLine,
    DiameterLine,
    MuzzleVelocityLine,
    SightHeightLine,
    DepartureAngleLine,
    ZeroRangeLine,
    TemperatureLine,
    PressureLine,
    HumidityLine,
    DensityLine,
    CrossWindLine,
    LongitudinalWindLine,
    VerticalWindLine,
    GravityLine,
    StepLine,
};

// The blanks differ between the forms; they are part of the file formats.
const NumberLine NumberLines[] = {
    {{"\n BC [lb/in2]:                   %6.4f  ", "\n BC [lb/in2]:                         %s  ",
      "\n BC [lb/in2]:                          %6.4f  "},
     4},
    {{"\n Form Factor [-]:               %6.4f  ", "\n Form Factor [-]:                   %s  ",
      "\n Form Factor [-]:                   %6.4f  "},
     4},
    {{"\n Bullet Weight [g]:             %6.4f  ", "\n Bullet Weight [g]:                %s  ",
      "\n Bullet Weight [g]:                 %6.4f  "},
     4},
    {{"\n Bullet Diameter [mm]:          %6.4f  ", "\n Bullet Diameter [mm]:          %s  ",
      "\n Bullet Diameter [mm]:          %6.4f  "},
     4},
    {{"\n Muzzle Velocity [m/s]:        %6.1f  ", "\n Muzzle Velocity [m/s]:         %s  ",
      "\n Muzzle Velocity [m/s]:        %6.1f  "},
     1},
    {{"\n Sight Height [mm]:           %6.1f  ", "\n Sight Height [mm]:              %s  ",
      "\n Sight Height [mm]:            %6.1f  "},
     1},
    {{"\n Angle of Departure [deg]:      %6.6f  ", "\n Angle of Departure [deg]:      %s  ",
      "\n Angle of Departure [deg]:      %6.6f  "},
     6},
    {{"\n Zero Range [m]:             %6.0f  ", "\n Zero Range [m]:                  %s  ",
      "\n Zero Range [m]:               %6.0f  "},
     0},
    {{"\n Air Temperature [C]:         %6.1f  ", "\n Air Temperature [C]:            %s  ",
      "\n Air Temperature [C]:           %6.1f  "},
     1},
    {{"\n Air Pressure [hPa]:           %6.1f  ", "\n Air Pressure [hPa]:              %s  ",
      "\n Air Pressure [hPa]:              %6.1f  "},
     1},
    {{"\n Air Humidity [%%]:            %6.1f  ", "\n Air Humidity [%%]:                  %s  ",
      "\n Air Humidity [%%]:                %6.1f  "},
     1},
    {{"\n Air Density [kg/m3]:           %6.4f  ", "\n Air Density [kg/m3]:             %s  ",
      "\n Air Density [kg/m3]:             %6.4f  "},
     4},
    {{"\n Cross Wind [m/s]:            %6.1f  ", "\n Cross Wind [m/s]:                %s  ",
      "\n Cross Wind [m/s]:               %6.1f  "},
     1},
    {{"\n Longitudinal Wind [m/s]:     %6.1f  ", "\n Longitudinal Wind [m/s]:       %s  ",
      "\n Longitudinal Wind [m/s]:      %6.1f  "},
     1},
    {{"\n Vertical Wind [m/s]:         %6.1f  ", "\n Vertical Wind [m/s]:             %s  ",
      "\n Vertical Wind [m/s]:            %6.1f  "},
     1},
    {{"\n Gravity Acceleration [m/s2]:  %6.3f  ", "\n Gravity Acceleration [m/s2]:  %s  ",
      "\n Gravity Acceleration [m/s2]:  %6.3f  "},
     3},
    {{"\n Computation Step [ms]:       %6.2f  ", "\n Computation Step [ms]:       %s  ",
      "\n Computation Step [ms]:       %6.2f  "},
     2},
};

// Velocity bands of the variable coefficient: band 1, then bands 2 to 5.
const char* const BandOverLines[] = {
    "\n For Velocity over [m/s]:  %4.1f  BC [lb/in2]: %4.4f  Form Factor [-]: %4.4f",
    "\n For Velocity over [m/s]:    %s  BC [lb/in2]: %s  Form Factor [-]: %s",
    "\n For Velocity over [m/s]:    %4.1f  BC [lb/in2]: %4.4f  Form Factor [-]: %4.4f",
};
// Bands 2 to 5 are written with this line, band 1 with BandOverLines.
const char* const BandBelowLines[] = {
    "\n For Velocity below [m/s]: %4.1f  BC [lb/in2]: %4.4f  Form Factor [-]: %4.4f",
    "\n For Velocity below [m/s]:  %s  BC [lb/in2]: %s  Form Factor [-]: %s",
    "\n For Velocity below [m/s]: %4.1f  BC [lb/in2]: %4.4f  Form Factor [-]: %4.4f",
};

// The fixed click items 0 to 6, then the custom values in mm/100 m and in MOA.
const char* const FixedClickLines[7][3] = {
    {"\n 1 Click:                       1/2 MOA",
     "\n 1 Click:                              1/2 MOA",
     "\n 1 Click:                               1/2 MOA"},
    {"\n 1 Click:                       1/3 MOA",
     "\n 1 Click:                              1/3 MOA",
     "\n 1 Click:                               1/3 MOA"},
    {"\n 1 Click:                       1/4 MOA",
     "\n 1 Click:                              1/4 MOA",
     "\n 1 Click:                               1/4 MOA"},
    {"\n 1 Click:                       1/8 MOA",
     "\n 1 Click:                              1/8 MOA",
     "\n 1 Click:                               1/8 MOA"},
    {"\n 1 Click:                       10 mm/100m",
     "\n 1 Click:                              10 mm/100m",
     "\n 1 Click:                               10 mm/100m"},
    {"\n 1 Click:                       7 mm/100m",
     "\n 1 Click:                              7 mm/100m",
     "\n 1 Click:                               7 mm/100m"},
    {"\n 1 Click:                       5 mm/100m",
     "\n 1 Click:                              5 mm/100m",
     "\n 1 Click:                               5 mm/100m"},
};
// The click converted back to mm per 100 m, written to three decimals.
const char* const MmClickLines[] = {
    "\n 1 Click:                      %6.3f mm/100m",
    "\n 1 Click:                              %s mm/100m",
    "\n 1 Click:                              %6.3f mm/100m",
};
// The click converted back to minutes of angle, written to three decimals.
const char* const MoaClickLines[] = {
    "\n 1 Click:                      %6.3f MOA",
    "\n 1 Click:                              %s MOA",
    "\n 1 Click:                              %6.3f MOA",
};

// Entry k - 1 belongs to drag item k, so item 0 has no entry here and is written as the file name.
const char* const BuiltInDragLines[] = {
    "\n Drag Function: G1 ",  "\n Drag Function: G2 ",   "\n Drag Function: G5 ",
    "\n Drag Function: G6 ",  "\n Drag Function: G7 ",   "\n Drag Function: G8 ",
    "\n Drag Function: GL ",  "\n Drag Function: GS ",   "\n Drag Function: GC ",
    "\n Drag Function: RA4 ", "\n Drag Function: 1943 ",
};

// A value and the decimals the ";" form rounds it to; that form writes the
// shortest notation unless `allDecimals` asks for every decimal.
struct Value {
    double value = 0;
    int decimals = 0;
    // Set only for a custom mm click that would otherwise read like a fixed item.
    bool allDecimals = false;
};

// One form of the header: picks its formats and prints its numbers.
class HeaderPrinter {
  public:
    // The form's integer value serves as the index into every three-entry format table of this
    // file.
    HeaderPrinter(std::ostream& out, HeaderForm form) : out_(out), form_(static_cast<int>(form)) {}

    // Writes the form's fixed text, with no number in it.
    void Choice(const char* const (&formats)[3]) { out_ << formats[form_]; }
    // Takes the line's own decimals, so the ";" form rounds each value as its table entry says.
    void Number(Line line, double value) {
        const NumberLine& l = NumberLines[line];
        Numbers(l.formats, {value, l.decimals});
    }
    // A line with fewer numbers leaves b and c at their zero defaults.
    void Numbers(const char* const (&formats)[3], Value a, Value b = {}, Value c = {}) {
        const char* format = formats[form_];
        // Only the ";" form goes through Locale, which is why its formats use %s; the others pass
        // the raw doubles to %f.
        if (form_ == static_cast<int>(HeaderForm::SemicolonCsv))
            out_ << FormatLine(format, Locale(a).c_str(), Locale(b).c_str(), Locale(c).c_str());
        else
            out_ << FormatLine(format, a.value, b.value, c.value);
    }

  private:
    // The value is rounded first, so both branches write the same rounded number.
    static std::string Locale(Value v) {
        const double rounded = RoundToDecimals(v.value, v.decimals);
        if (!v.allDecimals) return FloatToStr(rounded);
        // The "%.*f" format takes the decimals as its precision; for example, 10 with 3 decimals
        // becomes "10.000".
        std::string number = FormatLine("%.*f", v.decimals, rounded);
        const std::size_t point = number.find('.');
        // Only the first '.' is replaced; "10.000" becomes "10,000" where DecimalSeparator gives a
        // comma.
        if (point != std::string::npos) number[point] = DecimalSeparator();
        return number;
    }

    std::ostream& out_;
    int form_;
};

void WriteDragLine(std::ostream& out, const ResultsHeaderData& h) {
    // The line is always written: the loader reads the header by position.
    // An item that is no built-in function names the function file.
    if (h.DragItem >= 1 && h.DragItem <= 11)
        out << BuiltInDragLines[h.DragItem - 1];
    else
        out << "\n Drag Function: " << WithoutControlCharacters(h.DragFileName);
}

// Any recorded mode other than the variable one, including -1 when no set-up has run, writes just
// the coefficient and form-factor pair.
void WriteCoefficientLines(HeaderPrinter& p, const ResultsHeaderData& h) {
    const InputParameters& in = h.Input;
    if (h.SteppedBc.CoefficientMode != CoefficientVariable) {
        p.Number(BallisticCoefficientLine, in.BallisticCoefficient);
        p.Number(FormFactorLine, in.FormFactor);
        return;
    }
    for (int k = 0; k < 5; ++k) {
        // Bands 1 and 2 (k 0 and 1) are always written; bands 3 to 5 are written only when the
        // set-up read them, so the line count follows BandInUse.
        if (k >= 2 && !h.SteppedBc.BandInUse[k]) continue;
        const BcBand& band = h.SteppedBc.Bands[k];
        // This inverts the drag-strength relation per band. For example, 0.01 kg, 7.82 mm and a
        // coefficient of 0.4 give 0.001422341 × 0.01 / (6.115e-5 × 0.4) ≈ 0.5815.
        const double formFactor = 1 / band.Coefficient / in.BulletDiameter / in.BulletDiameter *
                                  in.BulletMass * DragStrengthFactor;
        // Each line holds the velocity (1 decimal), the coefficient (4 decimals) and the form
        // factor (4 decimals).
        p.Numbers(k == 0 ? BandOverLines : BandBelowLines, {band.Velocity, 1},
                  {band.Coefficient, 4}, {formFactor, 4});
    }
}

// The data holds the click in degrees; the custom items convert it back to the field's unit with
// CustomClickValue.
void WriteClickLine(HeaderPrinter& p, const ResultsHeaderData& h) {
    if (h.ClickItem >= 0 && h.ClickItem <= 6) {
        p.Choice(FixedClickLines[h.ClickItem]);
    } else if (h.ClickItem == ClickInMm) {
        const double mm = CustomClickValue(ClickInMm, h.ClickValue);
        // In its shortest notation the ";" form would write 10, 7 and 5 just
        // as the fixed items; with their decimals ("10,000 mm/100m") the
        // loader takes them for the custom value.
        const double shown = RoundToDecimals(mm, 3);
        // The test uses the same rounding that Locale applies. For example, 9.9996 rounds to
        // 10.000 and is written with all decimals, while 9.9994 becomes 9.999 and keeps the
        // shortest notation.
        p.Numbers(MmClickLines, {mm, 3, shown == 10 || shown == 7 || shown == 5});
    } else {
        // "Value in MOA", also when no item is selected: a click the loader
        // reads back as the value in use.
        p.Numbers(MoaClickLines, {CustomClickValue(ClickInMoa, h.ClickValue), 3});
    }
}

}  // namespace

// Works on a copy. The cast to unsigned char keeps bytes from 0x80 upward, such as multi-byte
// UTF-8, unchanged, because as signed chars they would compare below 0x20.
std::string WithoutControlCharacters(std::string text) {
    for (char& c : text)
        if ((static_cast<unsigned char>(c) < 0x20) || c == 0x7f) c = ' ';
    return text;
}

// For example, 288.15 K, 0 % and 101325 Pa give 101325 × 0.0034837 / 288.15 ≈ 1.2250 kg/m³. At 50
// % humidity the first factor is about 0.9974.
double HeaderAirDensity(double temperatureK, double humidityPercent, double pressurePa) {
    // 0.0034837136387388954 is 1/287.05, the gas constant of dry air; the
    // first factor takes off the lighter water vapour.
    return (1 - std::exp(0.06995 * temperatureK) * (humidityPercent * 8.99e-14)) *
           (pressurePa * 0.0034837136387388954 / temperatureK);
}

// Every line is written whatever its value, so the number and order of lines depend only on the
// coefficient mode and the bands in use.
void WriteHeaderBlock(std::ostream& out, const ResultsHeaderData& h, HeaderForm form) {
    const InputParameters& in = h.Input;
    HeaderPrinter p(out, form);
    const char* const dashes = "--------------------------------------------------\n";
    // The banner and dash lines are the same in all three forms and go straight to the stream, not
    // through the printer.
    out << "\n            *** Vantorra *** \n"
        << dashes << "                   Melvask \n"
        << dashes;
    // Control characters are blanked so that a line break inside the name cannot add a header
    // line.
    out << "\n Ammo: " << WithoutControlCharacters(h.AmmoName) << "\n";
    WriteDragLine(out, h);
    WriteCoefficientLines(p, h);
    // The records are SI, so kilograms and metres become grams and millimetres here.
    p.Number(WeightLine, in.BulletMass * 1000);
    p.Number(DiameterLine, in.BulletDiameter * 1000);
    p.Number(MuzzleVelocityLine, in.MuzzleVelocity);
    p.Number(SightHeightLine, in.SightHeight * 1000);
    p.Number(DepartureAngleLine, in.DepartureAngle);
    p.Number(ZeroRangeLine, in.ZeroRange);
    WriteClickLine(p, h);
    // Kelvin becomes °C and pascals become hPa, the units the window uses.
    p.Number(TemperatureLine, in.AirTemperature - 273.15);
    p.Number(PressureLine, in.AirPressure * 0.01);
    p.Number(HumidityLine, in.AirHumidity);
    p.Number(DensityLine, HeaderAirDensity(in.AirTemperature, in.AirHumidity, in.AirPressure));
    p.Number(CrossWindLine, in.CrossWind);
    p.Number(LongitudinalWindLine, in.LongitudinalWind);
    p.Number(VerticalWindLine, in.VerticalWind);
    p.Number(GravityLine, in.Gravity);
    // Seconds become milliseconds; for example, a 0.0005 s step is written as 0.50.
    p.Number(StepLine, h.IntegrationStep * 1000);
}
