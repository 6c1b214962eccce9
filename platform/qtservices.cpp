#include "platform/qtservices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt_private.h"

namespace {

// The window a message, dialog or modal window belongs over: the one whose
// action raised it, so that it is that window, not the modal calculator
// window, that comes back to the front when the box is closed. Outside an
// event (or for a window not on screen) the modal or active window.
QWidget* CallerWindow(const QWidget* except) {
    if (const TForm* form = EventForm()) {
        QWidget* window = form->Window();
        if (window && window->isVisible() && window != except) return window;
    }
    QWidget* caller = QApplication::activeModalWidget();
    if (!caller) caller = QApplication::activeWindow();
    if (!caller && MainForm()) caller = MainForm()->Window();
    return caller == except ? nullptr : caller;
}

// A form's window is made as a plain top-level window. Shown modally it
// becomes a dialog owned by `owner`: the Qt parent makes `owner`'s window its
// transient parent, and the dialog type is what makes Qt tell the window
// manager so (WM_TRANSIENT_FOR on X11); a plain window with a transient parent
// is not marked, and the window manager would raise the owner over it.
void PlaceOver(QWidget* window, QWidget* owner) {
    const Qt::WindowFlags flags = (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
    if (window->parentWidget() != owner || window->windowFlags() != flags)
        window->setParent(owner, flags);
}

// Qt's dialogs take Enter as a press of their default or focused button, at
// every key repeat too: a held Enter that pressed a button of ours must not go
// on to press the button of the box it opened.
class EnterRepeatFilter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        return key->isAutoRepeat() && IsEnterKey(*key);
    }
};

}  // namespace

void QtServices::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QStr(text),
                    QMessageBox::Ok, CallerWindow(nullptr));
    // The font every window description starts from, not the desktop's.
    box.setFont(MergeFont(box.font(), FormDescription{}.font));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    EnterRepeatFilter filter;
    box.installEventFilter(&filter);
    for (QAbstractButton* button : box.buttons()) button->installEventFilter(&filter);
    box.exec();
}

void QtServices::ShowModal(TForm& form) {
    auto* window = static_cast<QDialog*>(form.Window());
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    QWidget* caller = CallerWindow(window);
    if (caller) PlaceOver(window, caller);
    window->setWindowModality(caller ? Qt::WindowModal : Qt::ApplicationModal);
    window->exec();
}

bool QtServices::ExecuteFileDialog(const FileDialogRequest& request, std::string& chosen) {
    QFileDialog dialog(CallerWindow(nullptr), QStr(request.title));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& f : QtNameFilters(request.filter)) filters << QStr(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(QStr(request.defaultExt));
    if (!request.initialDir.empty()) dialog.setDirectory(QStr(request.initialDir));
    if (!request.fileName.empty()) dialog.selectFile(QStr(request.fileName));
    QFileDialog::Options options = QFileDialog::Options();
    if (!request.overwritePrompt) options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    chosen = StdStr(dialog.selectedFiles().first());
    return true;
}

void QtServices::PrintImage(const QImage& image) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, CallerWindow(nullptr));
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    painter.drawImage(painter.viewport(), image);
}
