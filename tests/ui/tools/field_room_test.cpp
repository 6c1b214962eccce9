// Every field of every window at its defaults shows the widest value it is
// given whole: the widest the program writes into it, and the widest a shooter
// types within the field's range. A field holding more than it can show
// shows its beginning once it is no longer being edited.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <string>

#include "tests/ui/tools/tool_fixture.h"
#include "ui/tools/Energie1.h"
#include "ui/tools/Grafodporu1.h"
#include "ui/tools/Koeficienty1.h"
#include "ui/tools/Mildot1.h"
#include "ui/tools/Nmv1.h"
#include "ui/tools/Prevody1.h"
#include "ui/tools/Tabulka1.h"
#include "ui/tools/Teplotaprachu1.h"

namespace {

// Where the field's text begins, in its own coordinates, as the field last
// drew itself: left of the text room when the field scrolled its text.
int TextStart(QLineEdit& edit) {
    edit.grab();
    const int cursor = edit.cursorPosition();
    edit.setCursorPosition(0);
    const int start = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    edit.setCursorPosition(cursor);
    return start;
}

// Whether the field shows `text` whole: with the cursor at its end, as after
// typing it, the field needs not scroll it. The field's own drawing decides,
// so the frame, the margins and the cursor's room all count.
bool EditShowsWhole(QLineEdit& edit, const QString& text) {
    const QSignalBlocker blocker(edit);
    const QString kept = edit.text();
    edit.setText(QString());
    const int origin = TextStart(edit);
    edit.setText(text);
    edit.setCursorPosition(static_cast<int>(text.size()));
    const bool whole = TextStart(edit) == origin;
    edit.setText(kept);
    return whole;
}

// A drop-down list shows the picked item in its edit field's room.
bool ListShowsWhole(QComboBox& combo, const QString& text) {
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = false;
    opt.frame = true;
    const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                     QStyle::SC_ComboBoxEditField, &combo);
    // The style draws the item one pixel in from each side of that room.
    return combo.fontMetrics().horizontalAdvance(text) <= room.width() - 2;
}

bool ShowsWhole(QWidget& field, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(&field)) return EditShowsWhole(*edit, text);
    auto& combo = dynamic_cast<QComboBox&>(field);
    if (combo.isEditable()) return EditShowsWhole(*combo.lineEdit(), text);
    return ListShowsWhole(combo, text);
}

class FieldRoom : public ToolTest {};

TEST_F(FieldRoom, EveryFieldShowsItsWidestValueWhole) {
    Ttabulka list;
    Tprevody units;
    Tnmv atmosphere;
    Tkoeficienty conversion;
    Tgrafodporu dragGraph;
    Tmildot reticle;
    Tteplotaprachu powder;
    Tenergie energy;
    // Per field: the widest value the program writes and the widest value
    // a shooter types within the field's range (one row when they agree).
    const struct {
        TForm* window;
        const char* field;
        const char* value;
    } rows[] = {
        // Calculator, "Parameters": the searches write coefficients with
        // four decimals, up to their limit of 20.
        {&W(), "Edit1", "19.9999"},
        {&W(), "Edit1", "0.4625"},
        {&W(), "Edit2", "123.45"},
        {&W(), "Edit3", "12.954"},
        {&W(), "Edit4", "1234.5"},
        {&W(), "Edit5", "41.2925"},
        // The departure angle: six decimals after zeroing and clicks, with
        // its sign; the zeroing stays below 45 degrees.
        {&W(), "Edit6", "-0.719276"},
        {&W(), "Edit6", "-44.999999"},
        {&W(), "Edit19", "2500"},
        {&W(), "Edit63", "-12.5"},
        {&W(), "Edit22", "12.5"},
        {&W(), "ComboBox1", "1000"},
        {&W(), "ComboBox1", "   10  "},
        {&W(), "ComboBox2", "10mm/100m"},
        {&W(), "ComboBox2", "Value in MOA"},
        // A custom click read back from a results file has three decimals.
        {&W(), "Edit24", "0.125"},
        // "Atmosphere": the pressure from the altitude has one decimal.
        {&W(), "Edit13", "-12.5"},
        {&W(), "Edit8", "1013.25"},
        {&W(), "Edit29", "8848.5"},
        {&W(), "Edit9", "55.5"},
        {&W(), "Edit10", "-12.5"},
        {&W(), "Edit11", "337.5"},
        {&W(), "Edit55", "-12.5"},
        {&W(), "ComboBox3", "5"},
        {&W(), "Edit44", "1234.5"},
        {&W(), "Edit45", "1234.5"},
        {&W(), "Edit46", "1234.5"},
        {&W(), "Edit47", "1234.5"},
        {&W(), "Edit48", "1234.5"},
        {&W(), "Edit49", "-12.5"},
        {&W(), "Edit50", "-12.5"},
        {&W(), "Edit51", "-12.5"},
        {&W(), "Edit52", "-12.5"},
        {&W(), "Edit53", "-12.5"},
        // "Others": the up/downhill conversions write one decimal.
        {&W(), "Edit7", "1234.5"},
        {&W(), "Edit14", "-123.4"},
        {&W(), "Edit41", "12.5"},
        {&W(), "Edit23", "31.75"},
        {&W(), "ComboBox4", "Method Selection"},
        {&W(), "ComboBox4", "A. G. Greenhill"},
        {&W(), "Edit42", "4.5"},
        {&W(), "Edit43", "4.5"},
        {&W(), "Edit64", "1000"},
        {&W(), "ComboBox7", "MilDot (1Mil)"},
        // "Drag".
        {&W(), "ComboBox6", "Function Selection"},
        {&W(), "Edit30", "1234.5"},
        {&W(), "Edit31", "1234.5"},
        {&W(), "Edit32", "1234.5"},
        {&W(), "Edit34", "1234.5"},
        {&W(), "Edit35", "1234.5"},
        {&W(), "Edit36", "0.4625"},
        {&W(), "Edit37", "0.4625"},
        {&W(), "Edit38", "0.4625"},
        {&W(), "Edit39", "0.4625"},
        {&W(), "Edit40", "0.4625"},
        {&W(), "Edit25", "1234.5"},
        {&W(), "Edit26", "-123.4"},
        {&W(), "Edit27", "1234.5"},
        {&W(), "Edit28", "-123.4"},
        {&W(), "Edit20", "1234.5"},
        {&W(), "Edit21", "1234.5"},
        // "Extras": the gravity from the latitude has three decimals.
        {&W(), "Edit54", "359.5"},
        {&W(), "Edit56", "-45.25"},
        {&W(), "Edit58", "9.832"},
        {&W(), "Edit57", "5.25"},
        {&W(), "Edit59", "2.25"},
        {&W(), "Edit60", "0.75"},
        {&W(), "Edit61", "0.75"},
        {&W(), "Edit62", "0.25"},
        {&W(), "Edit12", "20.32"},
        {&W(), "ComboBox5", "Right"},
        // Beside the graph: the limits, the MRD's lower limit in metres with
        // three decimals, and the read-outs two decimals finer than the axes.
        {&W(), "Edit33", "6.5 CM Hornady 140 ELD-M G7 0.326"},
        {&W(), "Edit15", "2500"},
        {&W(), "Edit16", "-0.396"},
        {&W(), "Edit17", "1234.56"},
        {&W(), "Edit18", "-1234.56"},
        // The tool windows.
        {&list, "Edit1", "1234"},
        {&units, "Edit1", "10.9184"},
        {&units, "Edit2", "168.0584"},
        {&units, "Edit5", "1234.5"},
        {&units, "Edit6", "4050.197"},
        {&units, "Edit15", "58015.2"},
        {&atmosphere, "Edit1", "-56.5"},
        {&atmosphere, "Edit2", "1013.25"},
        {&atmosphere, "Edit3", "8848.5"},
        {&atmosphere, "Edit4", "10000"},
        {&conversion, "Edit1", "19.9999"},
        {&conversion, "Edit2", "123.45"},
        {&conversion, "Edit3", "12.954"},
        {&conversion, "Edit4", "1234.5"},
        {&conversion, "ComboBox1", "Loaded Fun."},
        {&dragGraph, "Edit1", "1.2345"},
        {&dragGraph, "Edit2", "-0.12345"},
        {&reticle, "Edit1", "1.75"},
        {&reticle, "Edit2", "12.25"},
        {&powder, "Edit1", "1234.5"},
        {&powder, "Edit2", "-12.5"},
        {&powder, "Edit3", "-12.5"},
        {&powder, "Edit4", "1234.5"},
        {&powder, "Edit5", "66.04"},
        {&powder, "Edit6", "66.04"},
        {&energy, "Edit1", "4050.2"},
        {&energy, "Edit2", "123.45"},
        {&energy, "Edit3", "12.954"},
    };
    for (const auto& row : rows) {
        QWidget* window = row.window->Window();
        auto* field = window->findChild<QWidget*>(row.field);
        ASSERT_TRUE(field) << row.field;
        row.window->Show();
        EXPECT_TRUE(ShowsWhole(*field, row.value))
            << window->objectName().toStdString() << " " << row.field << " cuts " << row.value;
        row.window->Hide();
    }
}

// The line of a field: an edit, or the text of an editable combo box.
QLineEdit& LineOf(QWidget& field) {
    if (auto* edit = qobject_cast<QLineEdit*>(&field)) return *edit;
    return *dynamic_cast<QComboBox&>(field).lineEdit();
}

// Fields given a text wider than they are, as typed: the field scrolls to
// the cursor while it is edited, and shows the beginning again once the
// focus moves on and after the program sets its text. (The longest reticle
// names are wider than their box; its open list shows them whole.)
TEST_F(FieldRoom, AFieldHoldingMoreThanItShowsShowsItsBeginning) {
    const struct {
        const char* field;
        const char* value;
    } rows[] = {
        {"Edit12", "20.3212345678"},
        {"Edit6", "-0.71927612345678"},
        {"Edit33",
         "6.5 CM Hornady 140 ELD-M G7 0.326, a box of 20 from lot 1234567, zeroed at 100 m "
         "on a cold morning"},
        {"ComboBox2", "Value in MOA 0.25"},
        {"ComboBox7", "Vortex EBR-1 MRAD (1/2Mil)"},
    };
    W().Show();
    QWidget* window = W().Window();
    QApplication::setActiveWindow(window);
    auto* elsewhere = window->findChild<QWidget*>("Edit4");
    for (const auto& row : rows) {
        auto* field = window->findChild<QWidget*>(row.field);
        ASSERT_TRUE(field) << row.field;
        QLineEdit& line = LineOf(*field);
        field->setEnabled(true);
        field->show();
        line.clear();
        const int origin = TextStart(line);
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(line.hasFocus()) << row.field;
        line.insert(row.value);
        EXPECT_LT(TextStart(line), origin) << row.field << " shows its end while it is edited";
        elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(TextStart(line), origin) << row.field << " after the focus moved on";

        field->setFocus(Qt::TabFocusReason);
        line.end(false);
        line.insert("0");
        ASSERT_LT(TextStart(line), origin);
        const std::string set = std::string(row.value) + "1";
        if (auto* edit = dynamic_cast<TEdit*>(W().FindComponent(row.field)))
            edit->SetText(set);
        else
            dynamic_cast<TComboBox&>(*W().FindComponent(row.field)).SetText(set);
        EXPECT_EQ(TextStart(line), origin) << row.field << " after the program set its text";
        elsewhere->setFocus(Qt::TabFocusReason);
    }
    QApplication::setActiveWindow(nullptr);
    W().Hide();
}

}  // namespace
