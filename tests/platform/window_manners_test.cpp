// What a user meets in any window: the message box stands over the window
// whose button raised it, Enter presses the focused button or else only the
// default one, labels and open lists show their whole text.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "forms/form_rows.h"
#include "platform/base.h"
#include "platform/dialogs.h"
#include "platform/qtservices.h"
#include "tests/platform/test_form.h"

namespace {

// An edit, a plain button first and the default button second (in the
// calculator only), a right-aligned 50 px figure and a narrow drop-down list.
FormDescription MannersForm(const std::string& name) {
    using namespace form_rows;
    Row compute = Button("Button2", "", 180, 8, 75, 25, "Compute!").OnClick("Button2Click");
    if (name == "calculator") compute.Default();
    return {.name = name,
            .controls = {
                Edit("Edit1", "", 8, 8, 80, "1"),
                Button("Button1", "", 100, 8, 75, 25, "Convert").OnClick("Button1Click"), compute,
                Make(Kind::Label, "Label1", "", 100, 50, 50, 14, "0").Align(taRightJustify),
                Combo("ComboBox1", "", 8, 80, 60, "", {"MilDot", "Vortex EBR-1 MRAD (1/2Mil)"})}};
}

class WindowManners : public ::testing::Test {
  protected:
    std::unique_ptr<TestForm> Make(const std::string& name) {
        auto form = std::make_unique<TestForm>(MannersForm(name), [this, name](TestForm& f) {
            f.Bind("Button1Click", [this, name](TObject*) {
                pressed.push_back(name + ".Button1");
                if (action) action();
            });
            f.Bind("Button2Click", [this, name](TObject*) {
                pressed.push_back(name + ".Button2");
                if (raise) ShowMessage("Result too large.");
            });
        });
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
        return form;
    }
    QPushButton* Button(TestForm& f, const char* name) {
        return static_cast<QPushButton*>(f.Find<TButton>(name)->Widget());
    }

    std::vector<std::string> pressed;
    bool raise = false;
    std::function<void()> action;  // run by Button1 after it is recorded
};

TEST_F(WindowManners, MessageStandsOverTheWindowWhoseButtonRaisedIt) {
    auto calculator = Make("calculator");
    auto tool = Make("tool");
    // The calculator is the modal window, as it is in the program; the tool
    // window beside it raises the message.
    calculator->Window()->setWindowModality(Qt::ApplicationModal);
    calculator->Window()->hide();
    calculator->Window()->show();
    ASSERT_EQ(QApplication::activeModalWidget(), calculator->Window());
    QtServices qt;
    Services* previous = setServices(&qt);
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            owner = box->parentWidget();
            box->accept();
        }
    });
    raise = true;
    Button(*tool, "Button2")->click();
    setServices(previous);
    EXPECT_EQ(owner, tool->Window());
    calculator->Window()->setWindowModality(Qt::NonModal);
}

TEST_F(WindowManners, EnterPressesTheFocusedButtonElseOnlyTheDefaultOne) {
    auto calculator = Make("calculator");
    auto tool = Make("tool");
    // Where the focus is, and what Enter then presses in each window: the
    // tool window has no default button, so Enter in its edit presses nothing.
    struct Row {
        const char* focus;
        std::vector<std::string> pressed;
    };
    const Row rows[] = {
        {"Edit1", {"calculator.Button2"}},
        {"Button1", {"tool.Button1", "calculator.Button1"}},
        {"Button2", {"tool.Button2", "calculator.Button2"}},
        // Back from a button to the edit.
        {"Edit1", {"calculator.Button2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.focus);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            pressed.clear();
            for (TestForm* form : {tool.get(), calculator.get()}) {
                form->Window()->activateWindow();
                QWidget* focus = static_cast<TControl*>(form->FindComponent(row.focus))->Widget();
                focus->setFocus();
                QTest::keyClick(focus, key);
            }
            EXPECT_EQ(pressed, row.pressed);
        }
    }
    // Tab from the edit to the first button, then Enter.
    pressed.clear();
    QWidget* edit = tool->Find<TEdit>("Edit1")->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(tool->Window()->focusWidget(), Button(*tool, "Button1"));
    QTest::keyClick(tool->Window()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"tool.Button1"});
}

TEST_F(WindowManners, WholeTextShows) {
    auto tool = Make("tool");
    // A figure wider than its label grows to the left, its right edge staying
    // by its unit, and goes back once a short figure fits again.
    TLabel* figure = tool->Find<TLabel>("Label1");
    auto* label = static_cast<QLabel*>(figure->Widget());
    figure->SetText("1591550775.2");
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_EQ(label->x() + label->width(), 150);
    figure->SetText("12");
    EXPECT_EQ(label->geometry(), QRect(100, 50, 50, 14));

    // The open list of a narrow drop-down is as wide as its longest item.
    auto* combo = static_cast<QComboBox*>(tool->Find<TComboBox>("ComboBox1")->Widget());
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    EXPECT_GT(list->width(), list->fontMetrics().horizontalAdvance(combo->itemText(1)));
    combo->hidePopup();
}

// What a window opened by another one's action shows the window manager: the
// window it is transient for and whether it is marked as transient at all
// (X11 sets WM_TRANSIENT_FOR only for a dialog type of window), with its Qt
// parent and whether the owner under it still takes a click.
struct Ownership {
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    Qt::WindowType type = Qt::Widget;
    bool ownerTakesClicks = true;
};

TEST_F(WindowManners, ModalWindowsBoxesAndDialogsStandOverTheWindowWhoseActionOpenedThem) {
    auto calculator = Make("calculator");
    TestForm options({.name = "options", .clientWidth = 200, .clientHeight = 100});
    QtServices qt;
    Services* previous = setServices(&qt);
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"modal window", [&] { options.ShowModal(); }},
        {"modal window again", [&] { options.ShowModal(); }},
        {"message box", [] { ShowMessage("Bad value."); }},
        {"open dialog", [] { TOpenDialog(nullptr, "OpenDialog1").Execute(); }},
        {"save dialog", [] { TSaveDialog(nullptr, "SaveDialog1").Execute(); }},
        {"print dialog",
         [] {
             Printer().BeginDoc();
             Printer().EndDoc();
         }},
    };
    QWindow* owner = calculator->Window()->windowHandle();
    QPushButton* compute = Button(*calculator, "Button2");
    const QPoint onCompute = compute->mapTo(calculator->Window(), compute->rect().center());
    // With nothing over it, the click reaches the button.
    QTest::mouseClick(owner, Qt::LeftButton, Qt::NoModifier, onCompute);
    ASSERT_EQ(pressed, std::vector<std::string>{"calculator.Button2"});
    for (const auto& [what, open] : rows) {
        SCOPED_TRACE(what);
        Ownership seen;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            seen.parent = dialog->parentWidget();
            seen.transientParent = dialog->windowHandle()->transientParent();
            seen.type = dialog->windowHandle()->type();
            pressed.clear();
            QTest::mouseClick(owner, Qt::LeftButton, Qt::NoModifier, onCompute);
            seen.ownerTakesClicks = !pressed.empty();
            dialog->reject();
        });
        action = open;
        Button(*calculator, "Button1")->click();
        action = nullptr;
        ASSERT_TRUE(shown);
        EXPECT_EQ(seen.parent, calculator->Window());
        EXPECT_EQ(seen.transientParent, owner);
        EXPECT_EQ(seen.type, Qt::Dialog);
        EXPECT_FALSE(seen.ownerTakesClicks);
    }
    setServices(previous);
}

// A key press sent as the window system sends it, held keys repeating.
void SendKey(QWidget* target, Qt::Key key, bool autoRepeat,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString text = key == Qt::Key_Return ? "\r" : key == Qt::Key_Tab ? "\t" : "";
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &press);
}

// A held Enter: the first press, then the key's repeats.
void HoldEnter(QWidget* target, int repeats = 3) {
    SendKey(target, Qt::Key_Return, false);
    for (int i = 0; i < repeats; ++i) SendKey(target, Qt::Key_Return, true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(WindowManners, AHeldEnterPressesOnce) {
    auto calculator = Make("calculator");
    // Where the focus is, and the one press a held Enter makes there.
    const std::pair<const char*, const char*> rows[] = {
        {"Button1", "calculator.Button1"},
        {"Button2", "calculator.Button2"},
        {"Edit1", "calculator.Button2"},
        {"ComboBox1", "calculator.Button2"},
    };
    for (const auto& [focus, press] : rows) {
        pressed.clear();
        QWidget* widget = static_cast<TControl*>(calculator->FindComponent(focus))->Widget();
        widget->setFocus();
        HoldEnter(QApplication::focusWidget());
        EXPECT_EQ(pressed, std::vector<std::string>{press}) << focus;
    }

    // Nor does it close the message box its press opened: a box stays until
    // Enter is pressed again.
    QtServices qt;
    Services* previous = setServices(&qt);
    bool openAfterRepeats = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QWidget* ok = box->button(QMessageBox::Ok);
        // The Enter that opened the box is still held.
        for (int i = 0; i < 3; ++i) SendKey(ok, Qt::Key_Return, true);
        openAfterRepeats = box->isVisible();
        SendKey(ok, Qt::Key_Return, false);
        box->accept();  // should Enter have missed the box, so no test waits
    });
    raise = true;
    pressed.clear();
    Button(*calculator, "Button2")->setFocus();
    HoldEnter(Button(*calculator, "Button2"));
    setServices(previous);
    EXPECT_TRUE(openAfterRepeats);
    EXPECT_EQ(pressed, std::vector<std::string>{"calculator.Button2"});
}

// Tab and Shift+Tab leave a multi-line pane, whether it can be typed in or
// not, and put no character into it.
TEST(PaneTab, TabMovesOnAndTypesNothing) {
    using namespace form_rows;
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only pane" : "pane");
        Row pane = Make(Kind::Memo, "Memo1", "", 8, 40, 200, 100).Items({" Computing Result:"});
        pane.readOnly = readOnly;
        TestForm form({.name = "pane",
                       .controls = {Edit("Edit1", "", 8, 8, 80, "1"), pane,
                                    Button("Button1", "", 8, 150, 75, 25, "Clear")}});
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
        form.Window()->activateWindow();
        TMemo* memo = form.Find<TMemo>("Memo1");
        const std::string text = memo->Text();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* next;
        } moves[] = {{Qt::Key_Tab, Qt::NoModifier, "Button1"},
                     {Qt::Key_Backtab, Qt::ShiftModifier, "Edit1"}};
        for (const auto& move : moves) {
            memo->Widget()->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), memo->Widget());
            SendKey(memo->Widget(), move.key, false, move.modifiers);
            EXPECT_EQ(QApplication::focusWidget(),
                      static_cast<TControl*>(form.FindComponent(move.next))->Widget())
                << move.next;
            EXPECT_EQ(memo->Text(), text);
        }
    }
}

}  // namespace
