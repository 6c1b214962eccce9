// The mode and option controls of the calculator window: settings chosen by
// list, the click spinner, the fields each mode shows, enables and converts,
// and that the window's description agrees with its handlers.
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "calculator_fixture.h"
#include "engine/numeric.h"
#include "platform/sysutils.h"

namespace {

// Settings are assigned from exact constants.
constexpr double Exact = 0;
// A value computed once and read back, or a sixtieth computed two ways.
constexpr double SameValue = 1e-15;

// Test fixture for the mode tests. It adds a full snapshot of the window, a filter for enabled
// controls, and a press of the click spinner to the window and engine access the handlers fixture
// gives.
class ModeControls : public CalculatorHandlers {
  protected:
    // Every enabled, visible and text state of the window, by control name.
    std::map<std::string, std::string> States() {
        // Control name to state string. Being a std::map, it keeps names sorted, so two snapshots
        // line up name by name.
        std::map<std::string, std::string> states;
        // Components are looked up by name, each kind followed by a number. Names with any other
        // form never enter the snapshot.
        const char* const kinds[] = {"Edit",     "Label",       "CheckBox", "RadioGroup",
                                     "ComboBox", "Button",      "BitBtn",   "Image",
                                     "GroupBox", "RadioButton", "UpDown",   "ScrollBar"};
        for (const char* kind : kinds) {
            // Numbers 1 to 111 are tried for every kind. A name with no such component is skipped,
            // so gaps in the numbering cost nothing.
            for (int n = 1; n <= 111; ++n) {
                const std::string name = kind + std::to_string(n);
                // The dynamic_cast also skips components with a matching name that are not
                // controls.
                auto* control = dynamic_cast<TControl*>(W().FindComponent(name));
                if (!control) continue;
                // A state packs enabled, visible and text into one string. An enabled, visible
                // field holding 0.1 gives "EV0.1", and a disabled, hidden control with empty text
                // gives "--".
                states[name] = std::string(control->Enabled() ? "E" : "-") +
                               (control->Visible() ? "V" : "-") + control->Text();
            }
        }
        return states;
    }
    // Names of the enabled controls, in the order they were passed. The tests compare the result
    // with an ordered vector, so the list order matters.
    std::vector<std::string> Enabled(std::initializer_list<TControl*> controls) {
        std::vector<std::string> names;
        for (TControl* c : controls)
            if (c->Enabled()) names.push_back(c->Name());
        return names;
    }
    // Presses an arrow of UpDown1 the way a user's click does, so the spinner's own handler runs.
    void Spin(TUDBtnType direction) { W().UpDown1->ArrowPressed(direction); }
};

TEST_F(ModeControls, TableStepFollowsTheStepList) {
    const double steps[] = {1, 5, 10, 25, 50, 100, 200, 1000};
    // Item n of ComboBox1 must give steps[n]; item 7 leaves the step at 1000.
    for (int item = 0; item < 8; ++item) {
        W().ComboBox1->UserPicked(item);
        EXPECT_EQ(Engine().Settings.RangeStep, steps[item]) << item;
    }
    // Typed text selects no item and keeps the step.
    W().ComboBox1->SetText("  7");
    // The last loop pass set 1000, so a step still at 1000 shows the typed "  7" was ignored
    // rather than read as a number.
    W().ComboBox1->UserTyped();
    EXPECT_EQ(Engine().Settings.RangeStep, 1000);
}

TEST_F(ModeControls, FixedClickItemsSetTheClickValue) {
    // Exact is a zero tolerance, so each item must store its constant bit for bit.
    const double clicks[] = {1.0 / 120,   1.0 / 180,   1.0 / 240,  1.0 / 480,
                             0.005729577, 0.004010704, 0.002864788};
    for (int item = 0; item < 7; ++item) {
        W().ComboBox2->UserPicked(item);
        EXPECT_NEAR(Engine().Settings.ClickValue, clicks[item], Exact) << item;
        // Every fixed item keeps the custom-value field Edit24 closed.
        EXPECT_FALSE(W().Edit24->Enabled()) << item;
    }
}

TEST_F(ModeControls, CustomClickItemsOpenTheFieldWithItsUnit) {
    // The two custom items open Edit24, and each shows its own unit label: Label56 for item 7,
    // Label48 for item 8.
    W().ComboBox2->UserPicked(7);  // "Value in mm"
    EXPECT_TRUE(W().Edit24->Enabled());
    EXPECT_TRUE(W().Label56->Visible());
    EXPECT_FALSE(W().Label48->Visible());
    W().ComboBox2->UserPicked(8);  // "Value in MOA"
    EXPECT_TRUE(W().Label48->Visible());
    EXPECT_FALSE(W().Label56->Visible());
    // Going back to a fixed item closes the field again.
    W().ComboBox2->UserPicked(2);
    EXPECT_FALSE(W().Edit24->Enabled());
}

TEST_F(ModeControls, SpinnerStepsTheAngleByOneClick) {
    W().Edit6->SetText("0.1");
    // The start-up click is item 2, which the list above sets to 1/240.
    ASSERT_EQ(W().ComboBox2->ItemIndex(), 2);  // "1/4  MOA"
    Spin(btNext);
    // 0.1 + 1/240 = 0.1041666…, which rounds to six decimals as 0.104167, and the field shows that
    // rounded text.
    EXPECT_EQ(W().Edit6->Text(), "0.104167");
    // The engine receives the rounded angle, not the unrounded sum, so the two compare exactly.
    EXPECT_EQ(Engine().Input.DepartureAngle, RoundToDecimals(0.1 + 1.0 / 240, 6));
    // Label12 counts clicks; one step forward gives 1.
    EXPECT_EQ(W().Label12->Caption(), "1");
    // A click switches the computation mode to item 0, whose angle field is Edit6.
    EXPECT_EQ(W().RadioGroup3->ItemIndex(), 0);  // "Angle of Departure"
    EXPECT_TRUE(W().Edit6->Visible());
    EXPECT_TRUE(W().Edit6->Enabled());

    // A backward step undoes the forward one: the text returns to "0.1" and the count to 0.
    Spin(btPrev);
    EXPECT_EQ(W().Edit6->Text(), "0.1");
    EXPECT_EQ(W().Label12->Caption(), "0");

    // "Zero" resets the counter and leaves the angle.
    Spin(btNext);
    // Button8 clears both the counter and the spinner position but keeps the angle already
    // reached.
    W().Button8->Click();
    EXPECT_EQ(W().Label12->Caption(), "0");
    EXPECT_EQ(W().UpDown1->Position(), 0);
    EXPECT_EQ(W().Edit6->Text(), "0.104167");
}

TEST_F(ModeControls, SpinnerTakesACustomClickFromItsField) {
    W().Edit6->SetText("0.1");
    W().ComboBox2->UserPicked(7);
    W().Edit24->SetText("10");
    Spin(btNext);
    // Not the stored 0.005729577 of the "10mm/100m" item.
    EXPECT_NEAR(Engine().Settings.ClickValue, std::atan(0.0001) * 57.295779, Exact);
    EXPECT_NE(Engine().Settings.ClickValue, 0.005729577);
    EXPECT_EQ(W().Edit6->Text(),
              FloatToStr(RoundToDecimals(0.1 + std::atan(0.0001) * 57.295779, 6)));

    // Item 8 takes its value from the field as well. SameValue allows the one-unit difference
    // between 0.5 / 60 and the window's own arithmetic.
    W().ComboBox2->UserPicked(8);
    W().Edit24->SetText("0.5");
    Spin(btNext);
    EXPECT_NEAR(Engine().Settings.ClickValue, 0.5 / 60, SameValue);
}

TEST_F(ModeControls, SpinnerRefusesACustomClickOfZeroOrLess) {
    W().Edit6->SetText("0.1");
    // The check below proves a refused spin keeps the click value held before it.
    const double before = Engine().Settings.ClickValue;
    // Item 7 with zero and item 8 with a negative value must both be refused with the same
    // message.
    for (const auto& [item, text] : {std::pair{7, "0"}, std::pair{8, "-2"}}) {
        W().ComboBox2->UserPicked(item);
        W().Edit24->SetText(text);
        // Clearing here leaves only this spin's messages in the list.
        services_.messages.clear();
        Spin(btNext);
        EXPECT_EQ(services_.messages, std::vector<std::string>{"Click less than or equal to zero."})
            << text;
        EXPECT_EQ(Engine().Settings.ClickValue, before) << text;
        EXPECT_EQ(W().Edit6->Text(), "0.1") << text;
        EXPECT_EQ(W().Label12->Caption(), "0") << text;
        EXPECT_EQ(W().UpDown1->Position(), 0) << text;
        // A refused spin leaves the mode at item 1, where a successful click would switch it to
        // item 0.
        EXPECT_EQ(W().RadioGroup3->ItemIndex(), 1) << text;
    }
}

TEST_F(ModeControls, StepScrollBarSetsTheIntegrationStep) {
    // Position 25 is 2.5 ms, shown as "2.5", and 0.0025 s in the engine.
    W().ScrollBar1->SetPosition(25);
    EXPECT_NEAR(Engine().Settings.IntegrationStep, 0.0025, SameValue);
    EXPECT_EQ(W().Label50->Caption(), "2.5");
}

// A position set by hand gives the very step the "Auto" step gives it: the
// milliseconds first, then the seconds, two roundings in that order (one
// rounding of 0.1 × 0.001 first is a unit in the last place off on 71 of
// the 300 positions).
TEST_F(ModeControls, EveryBarPositionGivesTheAutoStepsStep) {
    TScrollBar* bar = W().ScrollBar1;
    // Covers every position from the bar's minimum to its maximum, each compared with EXPECT_EQ
    // and no tolerance.
    for (int position = bar->Min(); position <= bar->Max(); ++position) {
        bar->SetPosition(position);
        // Position 25 gives 2.5 here and 0.0025 below: first multiply by 0.1, then by 0.001.
        const double milliseconds = position * 0.1;
        EXPECT_EQ(Engine().Settings.IntegrationStep, milliseconds * 0.001) << position;
        // The caption shows milliseconds, formatted as FloatToStr formats them.
        EXPECT_EQ(W().Label50->Caption(), FloatToStr(milliseconds)) << position;
    }
}

TEST_F(ModeControls, ClearEmptiesTheResultPane) {
    W().Memo1->Lines().Add("  a line");
    // Button2 must remove every line from Memo1, including lines the test added itself.
    W().Button2->Click();
    EXPECT_EQ(W().Memo1->Lines().Count(), 0);
}

TEST_F(ModeControls, ComputationModesShowTheirFields) {
    W().RadioGroup3->SetItemIndex(2);  // "Zero Range X,Y"
    // Edit19 is moved as well as shown: it sits at left 88 in item 2 and at 112 in item 1.
    EXPECT_EQ(W().Edit19->Left(), 88);
    // The casts give the braced list one element type, so the loop can deduce TControl*.
    for (TControl* c : {static_cast<TControl*>(W().Edit19), static_cast<TControl*>(W().Edit63),
                        static_cast<TControl*>(W().Label64), static_cast<TControl*>(W().Label72)})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_TRUE(W().Edit63->Enabled());
    EXPECT_FALSE(W().Label7->Visible());

    // Item 0 hides the X,Y fields and also disables Edit63, not only hides it.
    W().RadioGroup3->SetItemIndex(0);
    EXPECT_TRUE(W().Edit6->Visible());
    EXPECT_TRUE(W().Label6->Visible());
    EXPECT_FALSE(W().Edit19->Visible());
    EXPECT_FALSE(W().Edit63->Visible());
    EXPECT_FALSE(W().Edit63->Enabled());

    // Item 1 hides the angle field Edit6 and disables it too.
    W().RadioGroup3->SetItemIndex(1);
    EXPECT_EQ(W().Edit19->Left(), 112);
    EXPECT_TRUE(W().Edit19->Visible());
    EXPECT_TRUE(W().Label7->Visible());
    EXPECT_FALSE(W().Edit6->Visible());
    EXPECT_FALSE(W().Edit6->Enabled());
}

TEST_F(ModeControls, CoefficientAndFormFactorConvertBothWays) {
    struct Row {
        const char* diameter;
        const char* formFactor;
    };
    // The start-up diameter, then the one of the window description.
    for (const Row& row : {Row{"7.85", "0.5441"}, Row{"7.62", "0.5774"}}) {
        W().Edit3->SetText(row.diameter);
        // Each pass starts with Edit1 holding the coefficient in item 1, so switching to item 0
        // converts it.
        W().Edit1->SetText("0.462");
        W().RadioGroup5->SetItemIndex(0);
        EXPECT_EQ(W().Edit1->Text(), row.formFactor) << row.diameter;
        EXPECT_TRUE(W().Label1->Visible());
        EXPECT_FALSE(W().Label75->Visible());
        EXPECT_FALSE(W().Label51->Visible());
        W().RadioGroup5->SetItemIndex(1);
        // Converting back must restore the very text "0.462".
        EXPECT_EQ(W().Edit1->Text(), "0.462") << row.diameter;
        EXPECT_TRUE(W().Label75->Visible());
        EXPECT_TRUE(W().Label51->Visible());
    }
}

TEST_F(ModeControls, VariableCoefficientKeepsWhatEdit1Meant) {
    W().RadioGroup5->SetItemIndex(2);
    EXPECT_FALSE(W().Edit1->Enabled());
    // Edit35 and Edit40 stay closed until CheckBox9 opens them; the other eight fields open with
    // the mode itself.
    EXPECT_EQ(Enabled({W().Edit30, W().Edit31, W().Edit32, W().Edit34, W().Edit35, W().Edit36,
                       W().Edit37, W().Edit38, W().Edit39, W().Edit40}),
              (std::vector<std::string>{"Edit30", "Edit31", "Edit32", "Edit34", "Edit36", "Edit37",
                                        "Edit38", "Edit39"}));
    W().CheckBox9->SetChecked(true);
    EXPECT_TRUE(W().Edit35->Enabled());
    EXPECT_TRUE(W().Edit40->Enabled());

    // Edit1 still holds a coefficient: "Form Factor " converts it.
    W().RadioGroup5->SetItemIndex(0);
    // Leaving item 2 converts Edit1 as a coefficient: 0.462 at the start-up diameter gives 0.5441.
    EXPECT_EQ(W().Edit1->Text(), "0.5441");
    EXPECT_TRUE(W().Edit1->Enabled());
    EXPECT_FALSE(W().Edit35->Enabled());
    // Outside the variable mode, CheckBox9 is disabled and its fields close again.
    EXPECT_FALSE(W().CheckBox9->Enabled());
}

TEST_F(ModeControls, BandBoxesTickedFromCodeOutsideTheVariableModeOpenNothing) {
    W().CheckBox9->SetChecked(true);
    // Turning CheckBox6 off and then on makes its handler run for a tick, even if the box started
    // ticked.
    W().CheckBox6->SetChecked(false);
    W().CheckBox6->SetChecked(true);
    EXPECT_FALSE(W().Edit35->Enabled());
    EXPECT_FALSE(W().Edit40->Enabled());
    EXPECT_FALSE(W().Edit32->Enabled());
}

TEST_F(ModeControls, ConversionThatCannotGiveANumberWritesNothing) {
    struct Row {
        const char* name;
        int from, to;
        const char* coefficient;
        const char* weight;
        const char* diameter;
        const char* message;
    };
    // from is the mode Edit1's value is entered in, and to is the mode the test switches into.
    const Row rows[] = {
        {"diameter 0", 1, 0, "0.462", "10.89", "0", "Bullet Diameter less than or equal to zero."},
        {"coefficient 0", 1, 0, "0", "10.89", "7.85",
         "Ballistic Coefficient less than or equal to zero."},
        {"form factor 0", 0, 1, "0", "10.89", "7.85", "Form Factor less than or equal to zero."},
        {"diameter squared below the doubles", 1, 0, "0.462", "10.89", "1e-200",
         "Bullet Diameter less than or equal to zero."},
        {"weight beyond the doubles", 0, 1, "1e-5", "1e306", "7.85",
         "Bullet Weight less than or equal to zero."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Edit1 holds a valid 1 while the test switches into from, so that switch converts without
        // error before the row's values are written.
        W().Edit1->SetText("1");
        W().RadioGroup5->SetItemIndex(row.from);
        W().Edit1->SetText(row.coefficient);
        W().Edit2->SetText(row.weight);
        W().Edit3->SetText(row.diameter);
        // Recorded so the test can check the caption returns to the state it had before the failed
        // switch.
        const bool formFactorCaption = W().Label1->Visible();
        // Run returns the message the switch ended with.
        EXPECT_EQ(Run([&] { W().RadioGroup5->SetItemIndex(row.to); }), row.message);
        // A failed conversion leaves Edit1's text exactly as written.
        EXPECT_EQ(W().Edit1->Text(), row.coefficient);
        // The mode goes back to what Edit1 holds.
        EXPECT_EQ(W().RadioGroup5->ItemIndex(), row.from);
        EXPECT_EQ(W().Label1->Visible(), formFactorCaption);
        // Weight and diameter are restored so the next row starts from valid values.
        W().Edit2->SetText("10.89");
        W().Edit3->SetText("7.85");
    }
}

TEST_F(ModeControls, HorizontalAndSlantFormsConvertTheTarget) {
    // The slant form is the start-up choice.
    ASSERT_TRUE(W().RadioButton2->Checked());
    W().RadioButton1->SetChecked(true);
    // The start-up 100 and 45 both become 70.7 in the horizontal form.
    EXPECT_EQ(W().Edit7->Text(), "70.7");
    EXPECT_EQ(W().Edit14->Text(), "70.7");
    EXPECT_FALSE(W().RadioButton2->Checked());
    EXPECT_TRUE(W().Label37->Visible());
    EXPECT_TRUE(W().Label40->Visible());
    EXPECT_FALSE(W().Label106->Visible());

    W().RadioButton2->SetChecked(true);
    // Going back to the slant form recovers 100 and 45 from the two 70.7 values.
    EXPECT_EQ(W().Edit14->Text(), "45");
    EXPECT_EQ(W().Edit7->Text(), "100");
    EXPECT_TRUE(W().Label104->Visible());
    EXPECT_FALSE(W().Label38->Visible());
}

TEST_F(ModeControls, TargetAtTheMuzzleStaysAtZero) {
    W().Edit7->SetText("0");
    W().Edit14->SetText("0");
    W().RadioButton1->SetChecked(true);
    // Both fields at 0 must stay "0" in each direction of conversion.
    EXPECT_EQ(W().Edit7->Text(), "0");
    EXPECT_EQ(W().Edit14->Text(), "0");
    W().RadioButton2->SetChecked(true);
    EXPECT_EQ(W().Edit7->Text(), "0");
    EXPECT_EQ(W().Edit14->Text(), "0");
}

TEST_F(ModeControls, CountOfSitesOpensItsFields) {
    W().RadioGroup4->SetItemIndex(1);  // "Variable"
    EXPECT_TRUE(W().ComboBox3->Enabled());
    EXPECT_FALSE(W().Edit10->Enabled());
    struct Row {
        int item;
        std::vector<std::string> enabled;
    };
    // Item k opens positions Edit45 up to Edit45+k and speeds Edit49 up to Edit50+k. Item 1, for
    // example, opens two positions and three speeds, and Edit44 is never enabled.
    const Row rows[] = {
        {0, {"Edit45", "Edit49", "Edit50"}},
        {1, {"Edit45", "Edit46", "Edit49", "Edit50", "Edit51"}},
        {2, {"Edit45", "Edit46", "Edit47", "Edit49", "Edit50", "Edit51", "Edit52"}},
        {3,
         {"Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52",
          "Edit53"}},
    };
    // Edit44 is in the list, so every row also checks that it stays closed.
    const std::initializer_list<TControl*> sites = {W().Edit44, W().Edit45, W().Edit46, W().Edit47,
                                                    W().Edit48, W().Edit49, W().Edit50, W().Edit51,
                                                    W().Edit52, W().Edit53};
    for (const Row& row : rows) {
        W().ComboBox3->UserPicked(row.item);
        EXPECT_EQ(Enabled(sites), row.enabled) << row.item;
    }
    // Typed-over text selects no item: the two sites the run then flies.
    W().ComboBox3->SetItemIndex(-1);
    // The change handler is called directly while no item is selected, and it must open what item
    // 0 opens.
    W().ComboBox3Change(W().ComboBox3);
    EXPECT_EQ(Enabled(sites), rows[0].enabled);
    // The constant mode closes every site field and the count list, and reopens the single speed
    // Edit10.
    W().RadioGroup4->SetItemIndex(0);
    EXPECT_TRUE(Enabled(sites).empty());
    EXPECT_FALSE(W().ComboBox3->Enabled());
    EXPECT_TRUE(W().Edit10->Enabled());
    // A count chosen from code in the constant mode opens nothing.
    W().ComboBox3Change(W().ComboBox3);
    EXPECT_TRUE(Enabled(sites).empty());
}

TEST_F(ModeControls, SpeedAndAngleIsAConstantWind) {
    W().RadioGroup4->SetItemIndex(1);
    W().Edit10->SetText("3");
    W().RadioGroup7->SetItemIndex(1);  // "Speed and Angle"
    // Speed and angle forces the constant wind mode and locks its choice.
    EXPECT_EQ(W().RadioGroup4->ItemIndex(), 0);
    EXPECT_FALSE(W().RadioGroup4->Enabled());
    EXPECT_FALSE(W().ComboBox3->Enabled());
    EXPECT_FALSE(W().Edit50->Enabled());
    EXPECT_TRUE(W().Edit10->Enabled());
    EXPECT_EQ(W().Label22->Caption(), "Wind Speed:");
    EXPECT_EQ(W().Label24->Caption(), "Wind Angle:");
    EXPECT_EQ(W().Label34->Caption(), "deg");
    // The constant speed keeps its text through the relabelling.
    EXPECT_EQ(W().Edit10->Text(), "3");
    // Relabelled captions still end at their fields.
    EXPECT_EQ(W().Label22->Alignment(), taRightJustify);
    // Right-justified captions share a right edge, so their new texts end at the fields.
    EXPECT_EQ(W().Label22->Left() + W().Label22->Width(),
              W().Label24->Left() + W().Label24->Width());

    W().RadioGroup7->SetItemIndex(0);
    // Returning to item 0 unlocks the wind mode and restores the cross and longitudinal captions
    // and the m/s unit.
    EXPECT_TRUE(W().RadioGroup4->Enabled());
    EXPECT_EQ(W().Label22->Caption(), "Cross Wind:");
    EXPECT_EQ(W().Label24->Caption(), "Longitudinal Wind:");
    EXPECT_EQ(W().Label34->Caption(), "m/s");
}

TEST_F(ModeControls, PressureModeChoosesItsField) {
    W().RadioGroup6->SetItemIndex(0);
    EXPECT_TRUE(W().Edit8->Enabled());
    EXPECT_FALSE(W().Edit29->Enabled());
    W().RadioGroup6->SetItemIndex(1);
    EXPECT_FALSE(W().Edit8->Enabled());
    EXPECT_TRUE(W().Edit29->Enabled());
}

TEST_F(ModeControls, LatitudeServesGravityAndCoriolis) {
    struct Row {
        bool gravityFromLatitude, coriolis;
        bool direction, latitude, gravity;
    };
    // The latitude field is needed by either box. The direction field opens only with Coriolis,
    // and the gravity field is closed when gravity comes from latitude.
    const Row rows[] = {
        {false, false, false, false, true},
        {true, false, false, true, false},
        {false, true, true, true, true},
        {true, true, true, true, false},
    };
    for (const Row& row : rows) {
        // Both orders of ticking must end alike.
        for (bool gravityFirst : {true, false}) {
            // Both boxes are cleared first, so each order starts from the same state.
            W().CheckBox11->SetChecked(false);
            W().CheckBox10->SetChecked(false);
            if (gravityFirst) W().CheckBox11->SetChecked(row.gravityFromLatitude);
            W().CheckBox10->SetChecked(row.coriolis);
            if (!gravityFirst) W().CheckBox11->SetChecked(row.gravityFromLatitude);
            SCOPED_TRACE(std::string("latitude box ") + (row.gravityFromLatitude ? "on" : "off") +
                         ", Coriolis " + (row.coriolis ? "on" : "off") +
                         (gravityFirst ? ", latitude first" : ", Coriolis first"));
            EXPECT_EQ(W().Edit54->Enabled(), row.direction);
            EXPECT_EQ(W().Edit56->Enabled(), row.latitude);
            EXPECT_EQ(W().Edit58->Enabled(), row.gravity);
        }
    }
}

TEST_F(ModeControls, OptionBoxesOpenTheirFields) {
    W().CheckBox3->SetChecked(true);
    const std::initializer_list<TControl*> drift = {
        W().Edit57, W().Edit59, W().Edit60, W().Edit61, W().Edit62, W().Edit12, W().ComboBox5};
    // With CheckBox3 ticked, all seven drift controls must be enabled.
    EXPECT_EQ(Enabled(drift).size(), drift.size());
    W().CheckBox3->SetChecked(false);
    EXPECT_TRUE(Enabled(drift).empty());

    W().CheckBox4->SetChecked(true);
    EXPECT_TRUE(W().Edit15->Enabled());
    // Unticking CheckBox5 must close Edit16.
    W().CheckBox5->SetChecked(false);
    EXPECT_FALSE(W().Edit16->Enabled());
}

TEST_F(ModeControls, NewReticleChoiceDisablesShow) {
    // Button20 is re-enabled before each change, so each change shows on its own that it disables
    // the button.
    W().Button20->SetEnabled(true);
    W().RadioGroup8->SetItemIndex(0);
    EXPECT_FALSE(W().Button20->Enabled());
    W().Button20->SetEnabled(true);
    W().ComboBox7->UserPicked(3);
    EXPECT_FALSE(W().Button20->Enabled());
}

// The description's initial states must be the states its handlers set for
// them, or the first code-side change would show a different window. "Axis
// Y" is left out: it stays disabled until a computation has plotted.
TEST_F(ModeControls, HandlersAgreeWithTheInitialStates) {
    std::vector<TControl*> controls;
    for (const char* name :
         {"RadioGroup2", "RadioGroup3", "RadioGroup4", "RadioGroup5", "RadioGroup6", "RadioGroup7",
          "RadioGroup8", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
          "CheckBox6", "CheckBox7", "CheckBox9", "CheckBox10", "CheckBox11"})
        controls.push_back(W().Find<TControl>(name));
    for (TControl* control : controls) {
        // ASSERT stops the test at the first control without a click handler, since the call below
        // would have nothing to run.
        ASSERT_TRUE(control->OnClick) << control->Name() << " runs no handler";
        // Taken before each handler runs, so each control is judged against the state left by the
        // previous one.
        const std::map<std::string, std::string> before = States();
        // An empty result means the handler ended without a message.
        EXPECT_EQ(Run([&] { control->OnClick(control); }), "") << control->Name();
        const std::map<std::string, std::string> now = States();
        // Only names in the earlier snapshot are checked. If one of those controls is gone, at()
        // throws and the test fails.
        for (const auto& [name, state] : before)
            EXPECT_EQ(now.at(name), state) << control->Name() << " changed " << name;
    }
}

}  // namespace
