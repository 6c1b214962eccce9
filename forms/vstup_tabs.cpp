// The five input tabs of the calculator window. Inside a group the rows lie
// 24 px apart; captions end at a common right edge in front of their edits,
// units follow the edits. Decimal defaults are stored with a comma, as the
// window was designed; start-up rewrites them in the user's notation.
#include <vector>

#include "forms/form_rows.h"
#include "forms/vstup_form.h"

using namespace form_rows;

namespace {

// The caption column of the wide groups ends here and their edits start at
// EditColumn, so a field moved to another place keeps the same look.
constexpr int CaptionEdge = 108;
// Edits start 4 px after the caption edge: 108 + 4 = 112.
constexpr int EditColumn = 112;
constexpr int FieldWidth = 52;
// Units start 4 px after a standard field: 112 + 52 + 4 = 168.
constexpr int UnitColumn = EditColumn + FieldWidth + 4;
// The departure angle shows six decimals and its sign ("-44.999999"): its
// field is wider than the others of its column, and its unit moves with it.
constexpr int AngleFieldWidth = 61;

}  // namespace

// Adds the TabSheet1 controls to c. Each group is pushed before the controls that name it as their
// parent. The three columns end at 2 + 222, 228 + 144 and 376 + 86 = 462, the same right edge
// every tab in this file reaches.
void AddParametersTab(std::vector<ControlDescription>& c) {
    const char* const g = "GroupBox2";
    c.push_back(Group(g, "TabSheet1", 2, 0, 222, 194, "Basic Parameters"));
    c.push_back(Caption("Label75", g, CaptionEdge, CaptionTop(0), "Ballistic Coefficient:"));
    // This caption shares row 0 with Label75 and starts hidden. RadioGroup5 on the drag tab starts
    // on index 1, "Ballistic Coefficient", which is the caption shown here.
    c.push_back(Caption("Label1", g, CaptionEdge, CaptionTop(0), "Form Factor:").Hidden());
    // The default 0,462 is the same value as the BC of the "over 793" band, Edit36, on the drag
    // tab.
    c.push_back(Edit("Edit1", g, EditColumn, RowTop(0), FieldWidth, "0,462"));
    c.push_back(Text("Label51", g, UnitColumn, CaptionTop(0), "lb/in2"));
    c.push_back(Caption("Label3", g, CaptionEdge, CaptionTop(1), "Bullet Weight:"));
    c.push_back(Edit("Edit2", g, EditColumn, RowTop(1), FieldWidth, "10,89"));
    c.push_back(Text("Label4", g, UnitColumn, CaptionTop(1), "g"));
    c.push_back(Caption("Label5", g, CaptionEdge, CaptionTop(2), "Bullet Diameter:"));
    c.push_back(Edit("Edit3", g, EditColumn, RowTop(2), FieldWidth, "7,62"));
    c.push_back(Text("Label8", g, UnitColumn, CaptionTop(2), "mm"));
    c.push_back(Caption("Label9", g, CaptionEdge, CaptionTop(3), "Muzzle Velocity:"));
    c.push_back(Edit("Edit4", g, EditColumn, RowTop(3), FieldWidth, "800"));
    c.push_back(Text("Label10", g, UnitColumn, CaptionTop(3), "m/s"));
    c.push_back(Caption("Label11", g, CaptionEdge, CaptionTop(4), "Sight Height:"));
    c.push_back(Edit("Edit5", g, EditColumn, RowTop(4), FieldWidth, "40"));
    c.push_back(Text("Label13", g, UnitColumn, CaptionTop(4), "mm"));
    // Three fields share the zero-range row. "Zero Range X,Y" moves Edit19 to
    // left 88 and shows Edit63 beside it, so that caption ends before 88.
    c.push_back(Caption("Label7", g, CaptionEdge, CaptionTop(5), "Zero Range:"));
    // This caption, Label64 and Label7 all sit on row 5, and only one of them starts visible.
    c.push_back(Caption("Label6", g, CaptionEdge, CaptionTop(5), "Angle of Departure:").Hidden());
    c.push_back(Caption("Label64", g, 85, CaptionTop(5), "Zero Range X,Y:", 83).Hidden());
    // The angle field is 61 px wide against the 52 px of the other fields. It starts hidden and
    // disabled together with its caption Label6 and its unit Label19.
    c.push_back(
        Edit("Edit6", g, EditColumn, RowTop(5), AngleFieldWidth, "0,1").Hidden().Disabled());
    // Edit19 is the only visible field of row 5 at start. It stays at EditColumn until the X,Y
    // mode moves it.
    c.push_back(Edit("Edit19", g, EditColumn, RowTop(5), FieldWidth, "100"));
    c.push_back(
        Edit("Edit63", g, 88 + FieldWidth + 4, RowTop(5), FieldWidth, "0").Hidden().Disabled());
    c.push_back(Text("Label2", g, UnitColumn, CaptionTop(5), "m"));
    // The unit follows the wider angle field: 112 + 61 + 4 = 177, not UnitColumn's 168.
    c.push_back(
        Text("Label19", g, EditColumn + AngleFieldWidth + 4, CaptionTop(5), "deg").Hidden());
    // The X,Y unit sits at 88 + 104 + 12 = 204, which is 8 px after Edit63 ends at 196.
    c.push_back(Text("Label72", g, 88 + 2 * FieldWidth + 12, CaptionTop(5), "m").Hidden());
    c.push_back(Caption("Label14", g, CaptionEdge, CaptionTop(6), "Distance to Chrono.:"));
    c.push_back(Edit("Edit22", g, EditColumn, RowTop(6), FieldWidth, "0"));
    c.push_back(Text("Label15", g, UnitColumn, CaptionTop(6), "m"));

    // The last argument selects index 1, "Zero Range". That matches the row-5 controls that start
    // visible: Label7, Edit19 and Label2.
    c.push_back(Radios("RadioGroup3", "TabSheet1", 228, 0, 144, 72, "Computation Modes",
                       {"Angle of Departure", "Zero Range", "Zero Range X,Y"}, 1)
                    .OnClick("RadioGroup3Click"));

    // The captions of this group end at 42 and its controls start at 46, the same 4 px gap as the
    // wide groups.
    const char* const u = "GroupBox7";
    // The middle column takes 4 px from each neighbour, so the click list
    // shows its widest item, "Value in MOA", whole.
    c.push_back(Group(u, "TabSheet1", 228, 74, 144, 120, "Drop Units"));
    c.push_back(Caption("Label16", u, 42, CaptionTop(0), "Step:", 40));
    c.push_back(Combo("ComboBox1", u, 46, RowTop(0), 60, "  25",
                      {"     1", "     5", "   10  ", "   25", "   50", " 100", " 200", "1000"})
                    .OnChange("ComboBox1Change"));
    c.push_back(Text("Label17", u, 110, CaptionTop(0), "m"));
    c.push_back(Caption("Label18", u, 42, CaptionTop(1), "1 Click:", 40));
    // Index 2 selects "1/4  MOA" at start. Edit24 below starts disabled with "10" in it.
    c.push_back(Combo("ComboBox2", u, 46, RowTop(1), 95, "",
                      {"1/2  MOA", "1/3  MOA", "1/4  MOA", "1/8  MOA", "10mm/100m", "7mm/100m",
                       "5mm/100m", "Value in mm", "Value in MOA"},
                      2)
                    .OnChange("ComboBox2Change"));
    c.push_back(Caption("Label20", u, 42, CaptionTop(2), "1 Click:", 40));
    // Edit24 is followed by two unit labels at the same place; "mm/100m" starts shown and "MOA"
    // starts hidden.
    c.push_back(Edit("Edit24", u, 46, RowTop(2), 32, "10").Disabled());
    c.push_back(Text("Label56", u, 82, CaptionTop(2), "mm/100m"));
    c.push_back(Text("Label48", u, 82, CaptionTop(2), "MOA").Hidden());
    c.push_back(Caption("Label21", u, 42, CaptionTop(3), "Click:", 40));
    // The arrows span 46..62. The count's label is set in the call below, and Range's start value
    // 0 matches the "0" written there.
    c.push_back(Make(Kind::UpDown, "UpDown1", u, 46, RowTop(3), 16, 22)
                    .Range(-500, 500, 0)
                    .OnClick("UpDown1Click"));
    // The count in bold 16 px: "-500" in bold 19 px would be 38 px wide, more
    // than the 32 px between the arrows and "Zero".
    c.push_back(Make(Kind::Label, "Label12", u, 64, RowTop(3), 30, 22, "0")
                    .Align(taCenter)
                    .Font({.height = 16, .bold = true}));
    // Zero starts at 96, 2 px after the count label ends at 64 + 30 = 94.
    c.push_back(Button("Button8", u, 96, RowTop(3), 36, 22, "Zero").OnClick("Button8Click"));

    const char* const b = "GroupBox4";
    c.push_back(Group(b, "TabSheet1", 376, 0, 86, 194, ""));
    // The buttons are 30 px tall and placed 36 px apart: tops at 12, 48, 84, 120 and 156. The last
    // one ends at 186, inside the 194 px group.
    c.push_back(Button("Button1", b, 4, 12, 78, 30, "List of Ammo").OnClick("Button1Click"));
    c.push_back(
        Button("Button7", b, 4, 48, 78, 30, "Add to List").Disabled().OnClick("Button7Click"));
    // Save starts disabled, like Add to List above it.
    c.push_back(Button("Button5", b, 4, 84, 78, 30, "Save").Disabled().OnClick("Button5Click"));
    c.push_back(Button("Button15", b, 4, 120, 78, 30, "Load").OnClick("Button15Click"));
    // The Compute! button is bold and marked Default.
    c.push_back(Button("Button3", b, 4, 156, 78, 30, "Compute!")
                    .Font({.height = 13, .bold = true})
                    .Default()
                    .OnClick("Button3Click"));
}

// Adds the TabSheet2 controls. Every field of the first group is 48 px wide, so its units start at
// 112 + 48 + 4 = 164.
void AddAtmosphereTab(std::vector<ControlDescription>& c) {
    const char* const g = "GroupBox1";
    c.push_back(Group(g, "TabSheet2", 2, 0, 214, 194, "Parameters"));
    c.push_back(Caption("Label23", g, CaptionEdge, CaptionTop(0), "Air Temperature:"));
    c.push_back(Edit("Edit13", g, EditColumn, RowTop(0), 48, "15"));
    c.push_back(Text("Label25", g, 164, CaptionTop(0), "\u00b0C"));
    c.push_back(Caption("Label26", g, CaptionEdge, CaptionTop(1), "Air Pressure:"));
    // The pressure field starts disabled. RadioGroup6 below starts on index 1, "From Altitude",
    // and the altitude field Edit29 stays enabled.
    c.push_back(Edit("Edit8", g, EditColumn, RowTop(1), 48, "1013,25").Disabled());
    c.push_back(Text("Label27", g, 164, CaptionTop(1), "hPa"));
    c.push_back(Caption("Label28", g, CaptionEdge, CaptionTop(2), "Altitude:"));
    c.push_back(Edit("Edit29", g, EditColumn, RowTop(2), 48, "300"));
    c.push_back(Text("Label29", g, 164, CaptionTop(2), "m a.s.l."));
    c.push_back(Caption("Label30", g, CaptionEdge, CaptionTop(3), "Air Humidity:"));
    c.push_back(Edit("Edit9", g, EditColumn, RowTop(3), 48, "0"));
    c.push_back(Text("Label31", g, 164, CaptionTop(3), "%"));
    // The wind mode relabels these two; right-aligned like the other
    // captions, every text ends at its field.
    c.push_back(Caption("Label22", g, CaptionEdge, CaptionTop(4), "Cross Wind:"));
    c.push_back(Edit("Edit10", g, EditColumn, RowTop(4), 48, "0"));
    c.push_back(Text("Label32", g, 164, CaptionTop(4), "m/s"));
    c.push_back(Caption("Label24", g, CaptionEdge, CaptionTop(5), "Longitudinal Wind:"));
    c.push_back(Edit("Edit11", g, EditColumn, RowTop(5), 48, "0"));
    c.push_back(Text("Label34", g, 164, CaptionTop(5), "m/s"));
    c.push_back(Caption("Label33", g, CaptionEdge, CaptionTop(6), "Vertical Wind:"));
    c.push_back(Edit("Edit55", g, EditColumn, RowTop(6), 48, "0"));
    c.push_back(Text("Label35", g, 164, CaptionTop(6), "m/s"));

    // The three radio groups are 56 px tall with 2 px between them: tops at 0, 58 and 116.
    // CheckBox14 then starts at 176.
    c.push_back(Radios("RadioGroup4", "TabSheet2", 220, 0, 116, 56, "Cross Wind",
                       {"Constant", "Variable"}, 0)
                    .OnClick("RadioGroup4Click"));
    // Index 0, "Cross, Longitud.", matches the captions "Cross Wind" and "Longitudinal Wind" given
    // above.
    c.push_back(Radios("RadioGroup7", "TabSheet2", 220, 58, 116, 56, "Wind Modes",
                       {"Cross, Longitud.", "Speed and Angle"}, 0)
                    .OnClick("RadioGroup7Click"));
    c.push_back(Radios("RadioGroup6", "TabSheet2", 220, 116, 116, 56, "Pressure Modes",
                       {"Direct Value", "From Altitude"}, 1)
                    .OnClick("RadioGroup6Click"));
    c.push_back(Check("CheckBox14", "TabSheet2", 224, 176, 112, "No ICAO Gradient"));

    // The variable wind: every field starts disabled; the cross-wind mode
    // enables the count and the fields of the chosen number of sites.
    const char* const v = "GroupBox18";
    c.push_back(Group(v, "TabSheet2", 340, 0, 122, 194, "Variable Cross Wind"));
    c.push_back(Text("Label36", v, 6, CaptionTop(0), "Count of Sites:"));
    // The four choices give 2 to 5 sites, and index 0 starts the count at 2.
    c.push_back(Combo("ComboBox3", v, 80, RowTop(0), 36, "", {"2", "3", "4", "5"}, 0)
                    .Disabled()
                    .OnChange("ComboBox3Change"));
    c.push_back(Text("Label39", v, 4, CaptionTop(1), "Distance [m]"));
    c.push_back(Text("Label41", v, 70, CaptionTop(1), "v [m/s]"));
    // These two arrays run in parallel, one entry per site. Their five entries match the loop
    // bound and the highest count, "5".
    const char* const distances[] = {"0", "100", "200", "300", "400"};
    const char* const speeds[] = {"4", "-4", "8", "10", "12"};
    // Row 0 holds the count and row 1 the column headers, so the sites take rows 2..6. Site 0 gets
    // Edit44 and Edit49; site 4 gets Edit48 and Edit53.
    for (int site = 0; site < 5; ++site) {
        const int top = RowTop(site + 2);
        c.push_back(
            Edit("Edit" + std::to_string(44 + site), v, 6, top, 48, distances[site]).Disabled());
        c.push_back(
            Edit("Edit" + std::to_string(49 + site), v, 62, top, 48, speeds[site]).Disabled());
    }
}

// Adds the TabSheet3 controls in three columns: 2..184, 188..314 and 316..462.
void AddOthersTab(std::vector<ControlDescription>& c) {
    const char* const s = "GroupBox9";
    c.push_back(Group(s, "TabSheet3", 2, 0, 182, 140, "Shooting Up/Downhill"));
    // Each of the first two rows has two captions: a slant one shown and a horizontal one hidden.
    // RadioButton2 starts checked, which matches the slant captions and the "deg" unit being the
    // ones shown.
    c.push_back(Caption("Label104", s, 92, CaptionTop(0), "Slant Distance:", 88));
    c.push_back(Caption("Label37", s, 92, CaptionTop(0), "Horizontal Dist.:", 88).Hidden());
    c.push_back(Edit("Edit7", s, 96, RowTop(0), 44, "100"));
    c.push_back(Text("Label42", s, 144, CaptionTop(0), "m"));
    c.push_back(Caption("Label105", s, 92, CaptionTop(1), "Angle:", 88));
    c.push_back(Caption("Label38", s, 92, CaptionTop(1), "Height:", 88).Hidden());
    c.push_back(Edit("Edit14", s, 96, RowTop(1), 44, "45"));
    c.push_back(Text("Label106", s, 144, CaptionTop(1), "deg"));
    c.push_back(Text("Label40", s, 144, CaptionTop(1), "m").Hidden());
    // The radio buttons sit 2 px below their row tops and are 17 px tall, like the check boxes
    // elsewhere in this file.
    c.push_back(Make(Kind::RadioButton, "RadioButton1", s, 6, RowTop(2) + 2, 172, 17,
                     "Horizontal Distance and Height")
                    .OnClick("RadioButton1Click"));
    c.push_back(Make(Kind::RadioButton, "RadioButton2", s, 6, RowTop(3) + 2, 172, 17,
                     "Slant Distance and Angle")
                    .Checked()
                    .OnClick("RadioButton2Click"));
    // The button shares the edit column at 96 so it lines up under the fields.
    c.push_back(Button("Button11", s, 96, RowTop(4), 74, 22, "Compute").OnClick("Button11Click"));

    const char* const t = "GroupBox12";
    c.push_back(Group(t, "TabSheet3", 2, 142, 182, 52, "Computation Step"));
    c.push_back(Make(Kind::ScrollBar, "ScrollBar1", t, 8, RowTop(0) + 2, 78, 17)
                    .Range(1, 300, 10)
                    .OnChange("ScrollBar1Change"));
    // Label50 sits between the scroll bar, which ends at 86, and the "ms" unit at 114.
    c.push_back(Make(Kind::Label, "Label50", t, 90, CaptionTop(0), 22, 14, "1")
                    .Align(taCenter)
                    .Font({.bold = true}));
    c.push_back(Text("Label43", t, 114, CaptionTop(0), "ms"));
    c.push_back(Check("CheckBox8", t, 132, RowTop(0) + 2, 42, "Auto").Checked());

    const char* const m = "GroupBox8";
    c.push_back(Group(m, "TabSheet3", 188, 0, 126, 68, "MRD, GEE"));
    c.push_back(Text("Label44", m, 6, CaptionTop(0), "Max. Traj. Height:"));
    // The field sits on row 1 under its caption, not beside it. The caption is as wide as most of
    // the 126 px group.
    c.push_back(Edit("Edit41", m, 6, RowTop(1), 30, "4"));
    c.push_back(Text("Label45", m, 40, CaptionTop(1), "cm"));
    c.push_back(Button("Button10", m, 56, RowTop(1), 62, 22, "MRD, GEE").OnClick("Button10Click"));

    const char* const w = "GroupBox13";
    c.push_back(Group(w, "TabSheet3", 188, 70, 126, 94, "Barrel Twist"));
    // The caption and the unit sit closer to the frame than in other groups:
    // the row is only just wide enough for both and a length of "31.75" mm.
    c.push_back(Text("Label46", w, 3, CaptionTop(0), "Bullet Length:"));
    // The field spans 71..103 and its unit starts at 104. The caption starts at 3, so caption,
    // field and unit fit in one row.
    c.push_back(Edit("Edit23", w, 71, RowTop(0), 32, "31,4"));
    c.push_back(Text("Label47", w, 104, CaptionTop(0), "mm"));
    // Unlike the other lists, this one is given no index. Its text, "Method Selection", is not one
    // of its items.
    c.push_back(Combo("ComboBox4", w, 6, RowTop(1), 112, "Method Selection",
                      {"A. G. Greenhill", "Sierra", "Charlie Dell"}));
    c.push_back(Button("Button13", w, 6, RowTop(2), 112, 22, "Maximum Barrel Twist")
                    .OnClick("Button13Click"));

    const char* const r = "GroupBox19";
    c.push_back(Group(r, "TabSheet3", 316, 0, 146, 194, "Reticle Calculation"));
    c.push_back(Text("Label52", r, 6, CaptionTop(0), "Default / Actual:"));
    // The two ratio fields span 86..106 and 113..133. The "/" at 108 and the "X" at 134 sit
    // between and after them.
    c.push_back(Edit("Edit42", r, 86, RowTop(0), 20, "24"));
    c.push_back(Text("Label53", r, 108, CaptionTop(0), "/"));
    c.push_back(Edit("Edit43", r, 113, RowTop(0), 20, "24"));
    c.push_back(Text("Label54", r, 134, CaptionTop(0), "X"));
    c.push_back(Text("Label55", r, 6, CaptionTop(1), "Shooting Distance:"));
    c.push_back(Edit("Edit64", r, 100, RowTop(1), 30, "300"));
    c.push_back(Text("Label57", r, 133, CaptionTop(1), "m"));
    c.push_back(Combo("ComboBox7", r, 6, RowTop(2), 134, "",
                      {"MilDot (1Mil)", "Sightron LRMOA (2MOA)", "Leupold TMR (1/2Mil)",
                       "Vortex EBR-1 MOA (2MOA)", "Vortex EBR-1 MRAD (1/2Mil)",
                       "Nightforce MOAR (1MOA)", "Meopta MilDot 2 (1/2Mil)"},
                      0)
                    .OnChange("ComboBox7Change"));
    // The radio group starts 2 px above row 3 and is 52 px tall, more than two 24 px rows. So the
    // check box moves to RowTop(5) + 6 and the buttons to RowTop(6) + 4. Index 1 selects "Cross
    // Wind".
    c.push_back(Radios("RadioGroup8", r, 6, RowTop(3) - 2, 134, 52, "Horizontal Dots",
                       {"Distance", "Cross Wind"}, 1)
                    .OnClick("RadioGroup8Click"));
    c.push_back(Check("CheckBox13", r, 8, RowTop(5) + 6, 120, "Show Cross").Checked());
    // Show starts disabled at 6..70, and Compute sits at 76..140 inside the 146 px group.
    c.push_back(Button("Button20", r, 6, RowTop(6) + 4, 64, 22, "Show")
                    .Disabled()
                    .OnClick("Button20Click"));
    c.push_back(
        Button("Button19", r, 76, RowTop(6) + 4, 64, 22, "Compute").OnClick("Button19Click"));
}

// Adds the TabSheet4 controls. The drag-function column spans 2..132, the bands 136..286, and the
// two fitting groups 290..462.
void AddDragTab(std::vector<ControlDescription>& c) {
    const char* const f = "GroupBox17";
    c.push_back(Group(f, "TabSheet4", 2, 0, 130, 70, "Drag Function"));
    // No index is passed. The text "G1" is item 1, after the "Function Selection" entry.
    c.push_back(Combo("ComboBox6", f, 8, RowTop(0), 116, "G1",
                      {"Function Selection", "G1", "G2", "G5", "G6", "G7", "G8", "GL", "GS", "GC",
                       "RA4", "1943"})
                    .OnChange("ComboBox6Change"));
    c.push_back(
        Button("Button4", f, 8, RowTop(1), 114, 22, "Load Drag Function").OnClick("Button4Click"));
    // Index 1 selects "Ballistic Coefficient", the same mode as the caption Label75 that starts
    // visible on the first tab.
    c.push_back(Radios("RadioGroup5", "TabSheet4", 2, 72, 130, 72, "Computation Modes",
                       {"Form Factor ", "Ballistic Coefficient", "Variable Ball. Coeff."}, 1)
                    .OnClick("RadioGroup5Click"));
    c.push_back(Button("Button16", "TabSheet4", 2, 150, 130, 24, "Drag Function Graph ")
                    .OnClick("Button16Click"));

    // The velocity bands: every field starts disabled; "Variable Ball. Coeff."
    // enables them.
    const char* const v = "GroupBox16";
    c.push_back(Group(v, "TabSheet4", 136, 0, 150, 166, "Variable Ballistic Coefficient"));
    c.push_back(Text("Label58", v, 24, CaptionTop(0), "Velocity (m/s)"));
    c.push_back(Text("Label59", v, 95, CaptionTop(0), "BC:"));
    struct Band {
        const char* caption;
        const char* velocityEdit;
        const char* velocity;
        const char* bcEdit;
        const char* bc;
        // A null pointer means the band has no check box.
        const char* box;  // the check box that switches the band on, if any
        bool ticked;
        const char* onClick;
    };
    // The bands run from fast to slow: 793, 793, 640, 488, 0 m/s. The first two share 793 as
    // "over" and "below" and have no box. Of the three boxes, CheckBox6 and CheckBox7 start ticked
    // and CheckBox9 does not.
    const Band bands[] = {
        {"over", "Edit30", "793", "Edit36", "0,462", nullptr, false, nullptr},
        {"below", "Edit31", "793", "Edit37", "0,447", nullptr, false, nullptr},
        {"below", "Edit32", "640", "Edit38", "0,424", "CheckBox6", true, "CheckBox6Click"},
        {"below", "Edit34", "488", "Edit39", "0,405", "CheckBox7", true, "CheckBox7Click"},
        {"below", "Edit35", "0", "Edit40", "0", "CheckBox9", false, "CheckBox9Click"},
    };
    // Row 0 holds the column headers, so band k takes row k + 1 and caption Label107 + k: Label107
    // through Label111.
    for (int k = 0; k < 5; ++k) {
        const Band& band = bands[k];
        const int row = k + 1;
        c.push_back(Text("Label" + std::to_string(107 + k), v, 6, CaptionTop(row), band.caption));
        c.push_back(Edit(band.velocityEdit, v, 36, RowTop(row), 42, band.velocity).Disabled());
        c.push_back(Edit(band.bcEdit, v, 82, RowTop(row), 42, band.bc).Disabled());
        if (band.box) {
            // Checked() is given no flag, so the tick is added only for a ticked band. Without
            // that condition every box would start ticked.
            Row box =
                Check(band.box, v, 130, RowTop(row) + 2, 16, "").Disabled().OnClick(band.onClick);
            if (band.ticked) box.Checked();
            c.push_back(box);
        }
    }

    const char* const t = "GroupBox14";
    c.push_back(Group(t, "TabSheet4", 290, 0, 172, 114, "Ball. Coeff. from Trajectory"));
    // Captions end at 66 and fields span 70..110, with their units at 113. The GO! button sits on
    // the last row at 134..166.
    c.push_back(Caption("Label65", t, 66, CaptionTop(0), "Distance X1:", 62));
    c.push_back(Edit("Edit25", t, 70, RowTop(0), 40, "100"));
    c.push_back(Text("Label66", t, 113, CaptionTop(0), "m"));
    c.push_back(Caption("Label67", t, 66, CaptionTop(1), "Height Y1:", 62));
    c.push_back(Edit("Edit26", t, 70, RowTop(1), 40, "39"));
    c.push_back(Text("Label68", t, 113, CaptionTop(1), "cm"));
    c.push_back(Caption("Label69", t, 66, CaptionTop(2), "Distance X2:", 62));
    c.push_back(Edit("Edit27", t, 70, RowTop(2), 40, "300"));
    c.push_back(Text("Label70", t, 113, CaptionTop(2), "m"));
    c.push_back(Caption("Label71", t, 66, CaptionTop(3), "Height Y2:", 62));
    c.push_back(Edit("Edit28", t, 70, RowTop(3), 40, "0"));
    c.push_back(Text("Label73", t, 113, CaptionTop(3), "cm"));
    c.push_back(Button("Button14", t, 134, RowTop(3), 32, 22, "GO!").OnClick("Button14Click"));

    const char* const s = "GroupBox11";
    // This group starts at 116 under the 114 px trajectory group and ends at 184. It keeps the
    // same columns: 66, 70 and 113.
    c.push_back(Group(s, "TabSheet4", 290, 116, 172, 68, "Ball. Coeff. from Velocity "));
    c.push_back(Caption("Label74", s, 66, CaptionTop(0), "Distance:", 62));
    c.push_back(Edit("Edit20", s, 70, RowTop(0), 40, "300"));
    c.push_back(Text("Label76", s, 113, CaptionTop(0), "m"));
    c.push_back(Caption("Label77", s, 66, CaptionTop(1), "Velocity:", 62));
    c.push_back(Edit("Edit21", s, 70, RowTop(1), 40, "415"));
    c.push_back(Text("Label78", s, 113, CaptionTop(1), "m/s"));
    c.push_back(Button("Button12", s, 134, RowTop(1), 32, 22, "GO!").OnClick("Button12Click"));
}

// Adds the TabSheet5 controls. Two groups share the top, 2..272 and 276..462, and the proportions
// group spans the whole width below them.
void AddExtrasTab(std::vector<ControlDescription>& c) {
    const char* const d = "GroupBox21";
    c.push_back(
        Group(d, "TabSheet5", 2, 0, 270, 86, "Shot Direction and Latitude, Grav. Acceleration"));
    // Captions here end at 188, fields span 192..232 and units start at 236.
    c.push_back(
        Caption("Label79", d, 188, CaptionTop(0), "Direct. (0=N, 90=E, 180=S, 270=W):", 184));
    // The direction and latitude fields start disabled, and the gravity field Edit58 does not.
    c.push_back(Edit("Edit54", d, 192, RowTop(0), 40, "0").Disabled());
    c.push_back(Text("Label80", d, 236, CaptionTop(0), "deg"));
    c.push_back(
        Caption("Label81", d, 188, CaptionTop(1), "Latitude (Southern Hemisph. with - ):", 184));
    c.push_back(Edit("Edit56", d, 192, RowTop(1), 40, "50").Disabled());
    c.push_back(Text("Label82", d, 236, CaptionTop(1), "deg"));
    c.push_back(Caption("Label83", d, 188, CaptionTop(2), "Grav. Acceleration G:", 184));
    c.push_back(Edit("Edit58", d, 192, RowTop(2), 40, "9,81"));
    c.push_back(Text("Label84", d, 236, CaptionTop(2), "m/s2"));

    const char* const e = "GroupBox20";
    c.push_back(Group(e, "TabSheet5", 276, 0, 186, 86, "Extras"));
    // The check boxes sit 2 px below their row tops, like the radio buttons of the others tab.
    c.push_back(Check("CheckBox11", e, 8, RowTop(0) + 2, 170, "G acc. to Latitude")
                    .OnClick("CheckBox11Click"));
    c.push_back(
        Check("CheckBox10", e, 8, RowTop(1) + 2, 170, "Coriolis Force").OnClick("CheckBox10Click"));
    c.push_back(Check("CheckBox3", e, 8, RowTop(2) + 2, 170, "Drift").OnClick("CheckBox3Click"));

    // The bullet model of the spin drift: every field starts disabled;
    // "Drift" enables them. Two columns of rows and the drawing at the
    // right; the rows start higher than in other groups so four fit, yet
    // low enough that the frame's top line passes above the first captions.
    const char* const p = "GroupBox15";
    c.push_back(Group(p, "TabSheet5", 2, 88, 460, 108, "Bullet Proportions"));
    struct Field {
        const char* caption;
        const char* edit;
        const char* text;
        const char* unit;
        // Entries that give four values keep the 27 px width. Only the twist entry sets 32.
        int width = 27;
    };
    // The twist takes two decimals of centimetres ("20.32"), one digit more
    // than the proportions' "3.98".
    const Field columns[2][3] = {{{"Total Length (L0):", "Edit57", "3,98", "cal."},
                                  {"Nose Length (L2):", "Edit59", "1,86", "cal."},
                                  {"Boattail Length (L3):", "Edit60", "0,51", "cal."}},
                                 {{"Base Diameter (D2):", "Edit61", "0,74", "cal."},
                                  {"Meplat Diameter (D3):", "Edit62", "0,25", "cal."},
                                  {"Barrel Twist:", "Edit12", "30,5", "cm", 32}}};
    // Every caption, field and unit of this group, the twist-direction row too, moves up by the
    // same 2 px, so the rows keep their 24 px spacing.
    constexpr int Raise = 2;
    // The first column's captions end at 102 so the longest starts inside
    // the frame.
    const int edges[2] = {102, 262};
    // One counter numbers the captions and units in order. The six fields take Label85..Label96 (a
    // caption then a unit each), and the twist-direction caption takes Label97.
    int label = 85;
    for (int column = 0; column < 2; ++column) {
        const int edge = edges[column];
        for (int row = 0; row < 3; ++row) {
            const Field& f = columns[column][row];
            c.push_back(Caption("Label" + std::to_string(label++), p, edge, CaptionTop(row) - Raise,
                                f.caption, 99 + 9 * column));
            // Fields start 3 px after the caption edge. In the first column a 27 px field spans
            // 105..132 and its unit starts at 102 + 27 + 5 = 134.
            c.push_back(Edit(f.edit, p, edge + 3, RowTop(row) - Raise, f.width, f.text).Disabled());
            // In the second column the twist unit starts at 262 + 32 + 5 = 299, and the other
            // units at 294.
            c.push_back(Text("Label" + std::to_string(label++), p, edge + f.width + 5,
                             CaptionTop(row) - Raise, f.unit));
        }
    }
    // Twist direction takes row 3 of the first column only. Its list starts on index 0, "Right",
    // and is disabled like the fields.
    c.push_back(Caption("Label" + std::to_string(label++), p, edges[0], CaptionTop(3) - Raise,
                        "Twist Direction:", 99));
    c.push_back(
        Combo("ComboBox5", p, edges[0] + 3, RowTop(3) - Raise, 56, "Right", {"Right", "Left"}, 0)
            .Disabled());
    // The bevel spans 314..458 and 12..103. The image sits 2 px inside it on every side: 140 = 144
    // − 4 and 87 = 91 − 4.
    c.push_back(Make(Kind::Bevel, "Bevel3", p, 314, 12, 144, 91));
    c.push_back(Make(Kind::Image, "Image3", p, 316, 14, 140, 87));
}
