// Forms: the top-level window, its client area and canvas, activation and closing.
#include "platform/forms.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "platform/form_parts.h"
#include "platform/qt_private.h"
#include "platform/services.h"

namespace {

// The first TForm constructed becomes the main form; it is cleared again if that constructor
// throws or the form is destroyed, and closing its window quits the application.
TForm* mainForm = nullptr;
// The form of ours that was active last; activation from another
// application back to it is no new activation.
TForm* lastActiveForm = nullptr;

}  // namespace

// The form's surface over its controls: shows what was drawn on the form's
// canvas and lets the mouse through.
class OverlayWidget : public QWidget {
  public:
    // Mouse events pass through to the controls underneath, and with no system background the
    // controls show wherever nothing has been drawn.
    explicit OverlayWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    QImage image;
    // The same drawing at the screen's pixel ratio, drawn beside the image
    // above on a scaled desktop (null at ratio 1), so what is drawn on the
    // window is as sharp as its controls.
    QImage sharp;
    // Nothing drawn since the surface was made or cleared: it lies over every
    // control, so blending a blank window-sized image at each of their
    // repaints would cost more than the repaints themselves.
    bool blank = true;

  protected:
    // Nothing is painted while blank. The sharp copy is used only when its ratio still matches the
    // widget's; otherwise the logical image is copied rect for rect.
    void paintEvent(QPaintEvent* event) override {
        if (image.isNull() || blank) return;
        QPainter painter(this);
        if (sharp.isNull() || sharp.devicePixelRatio() != devicePixelRatioF()) {
            painter.drawImage(event->rect(), image, event->rect());
            return;
        }
        // The source of a drawn image is counted in its own pixels.
        const qreal ratio = sharp.devicePixelRatio();
        // At ratio 1.5, an update of (10,20) 100x40 reads the sharp source at (15,30) 150x60.
        const QRectF area(event->rect());
        painter.drawImage(area, sharp,
                          QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
};

namespace {

// Keeps the overlay covering the whole client area and reports each resize to its form.
class ClientWidget : public QWidget {
  public:
    ClientWidget(QWidget* parent, TForm* form) : QWidget(parent), form_(form) {}
    OverlayWidget* overlay = nullptr;

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (overlay) overlay->setGeometry(rect());
        // WindowResized runs FormResize only once the form is finished and not being destroyed.
        form_->WindowResized();
    }

  private:
    TForm* form_;
};

}  // namespace

// The window has no parent, so it is a top-level window. With zero margins and spacing, the client
// fills the dialog exactly, and the overlay is a child of the client.
FormWindow::FormWindow(TForm* form) : QDialog(nullptr), form_(form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new ClientWidget(this, form);
    client_ = client;
    layout->addWidget(client_);
    overlay_ = new OverlayWidget(client_);
    client->overlay = overlay_;
}

// Both images are rebuilt, and so cleared, when the client size changes or the sharp copy no
// longer fits the screen's ratio. At ratio 1.5, a 201x100 client gets a 302x150 sharp copy (ceil
// of 301.5).
QImage& FormWindow::overlayImage() {
    QImage& image = overlay_->image;
    QImage& sharp = overlay_->sharp;
    const qreal ratio = overlay_->devicePixelRatioF();
    const QSize sharpSize(static_cast<int>(std::ceil(client_->width() * ratio)),
                          static_cast<int>(std::ceil(client_->height() * ratio)));
    // At ratio 1 the sharp copy must be null; at any other ratio it must have exactly the scaled
    // size and the current ratio.
    const bool sharpFits = ratio == 1 ? sharp.isNull()
                                      : sharp.size() == sharpSize && sharp.devicePixelRatio() == ratio;
    if (image.size() != client_->size() || !sharpFits) {
        image = QImage(client_->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        sharp = QImage();
        if (ratio != 1) {
            sharp = QImage(sharpSize, QImage::Format_ARGB32_Premultiplied);
            sharp.setDevicePixelRatio(ratio);
            sharp.fill(Qt::transparent);
        }
        // The fresh images are fully transparent, so there is nothing to blend.
        overlay_->blank = true;
    }
    // Raised on each call so that the overlay stays above controls created after it.
    overlay_->raise();
    return image;
}

// Null at ratio 1, where there is no sharp copy.
QImage* FormWindow::overlaySharpImage() {
    return overlay_->sharp.isNull() ? nullptr : &overlay_->sharp;
}

// Keeps the image sizes and only wipes the drawing; update schedules a repaint rather than
// painting now.
void FormWindow::clearOverlay() {
    if (!overlay_->image.isNull()) overlay_->image.fill(Qt::transparent);
    if (!overlay_->sharp.isNull()) overlay_->sharp.fill(Qt::transparent);
    overlay_->blank = true;
    overlay_->update();
}

// Reached through the canvas's OnChange, which is set in the TForm constructor; it makes
// paintEvent draw again.
void FormWindow::overlayChanged() {
    overlay_->blank = false;
    overlay_->update();
}

void FormWindow::setVisible(bool visible) {
    // Centring happens only on the first show. Later hides and shows keep wherever the window was
    // moved to. frameGeometry includes the title bar, so the whole frame is centred.
    if (visible && centreOnScreen && !positioned_) {
        positioned_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::setVisible(visible);
}

bool FormWindow::event(QEvent* e) {
    // Forwarded before the base handling; WindowActivated itself filters out repeats.
    if (e->type() == QEvent::WindowActivate) form_->WindowActivated();
    return QDialog::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The close is always accepted; only the main form's window ends the program.
    e->accept();
    // Closing the main window ends the program, whatever else is open.
    if (form_ == mainForm) QCoreApplication::quit();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    // Escape does not close a window here, unlike a Qt dialog.
    if (e->key() == Qt::Key_Escape) return;
    // Enter from a control that leaves it to the window presses the default
    // button once however long it is held: its repeats press nothing.
    if (IsEnterKey(*e) && e->isAutoRepeat()) return;
    QDialog::keyPressEvent(e);
}

TForm* FormOfWidget(QWidget* widget) {
    // Returns null for a null widget or for a top-level window that is not a FormWindow.
    auto* window = widget ? dynamic_cast<FormWindow*>(widget->window()) : nullptr;
    return window ? window->form() : nullptr;
}

TForm* MainForm() {
    return mainForm;
}

TForm::TForm(const FormDescription& description)
    : name_(description.name), description_(description), parts_(std::make_unique<FormParts>()) {
    // The form registers as main before anything is built, so that the catch below can undo the
    // registration if building fails.
    if (!mainForm) mainForm = this;
    try {
        FormWindow* window = new FormWindow(this);
        parts_->window = window;
        window->setObjectName(QStr(name_));
        window->setWindowTitle(QStr(description.caption));
        Qt::WindowFlags flags =
            Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Dialog borders never get a minimise button, and only Sizeable borders get a maximise
        // button.
        if (description.minimizeButton && description.border != BorderStyle::Dialog)
            flags |= Qt::WindowMinimizeButtonHint;
        if (description.border == BorderStyle::Sizeable) flags |= Qt::WindowMaximizeButtonHint;
        window->setWindowFlags(flags);
        QFont font = MergeFont(window->font(), description.font);
        window->setFont(font);
        SetTextColour(window, description.font.color);
        QWidget* client = window->client();
        const QSize size(description.clientWidth, description.clientHeight);
        client->resize(size);
        // A sizeable client keeps its designed size as a minimum. Any other border fixes the
        // client, and SetFixedSize makes the window follow it.
        if (description.border == BorderStyle::Sizeable) {
            client->setMinimumSize(size);
        } else {
            client->setFixedSize(size);
            window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        }
        if (description.position == FormPosition::Designed)
            window->move(description.left, description.top);
        else
            window->centreOnScreen = true;
        for (const ControlDescription& control : description.controls) BuildControl(control);
        // The layout is activated before sizeHint so that the window fits the client at its
        // designed size.
        window->layout()->activate();
        window->resize(window->sizeHint());
        // Called after BuildControl so that the canvas surface ends up above every control.
        window->overlayImage();  // raises the canvas surface over the controls
        parts_->canvas.OnChange = [window] { window->overlayChanged(); };
    } catch (...) {
        // Only the main-form registration is undone before the exception propagates.
        if (mainForm == this) mainForm = nullptr;
        throw;
    }
}

TForm::~TForm() {
    // FormDestroy runs before destroying_ is set, while the form is still intact. Afterwards,
    // activation, resize and menu events are ignored.
    RunDestroy();
    destroying_ = true;
    if (lastActiveForm == this) lastActiveForm = nullptr;
    if (mainForm == this) mainForm = nullptr;
    if (FormWindow* window = parts_->window) {
        // Forms shown modally over this one live on without it.
        for (QObject* child : window->children()) {
            if (auto* other = dynamic_cast<FormWindow*>(child))
                other->setParent(nullptr, other->windowFlags());
        }
    }
    // Deletes the window before the components are cleared.
    parts_.reset();
    components_.clear();
}

QWidget* TForm::Window() const {
    return parts_->window;
}

std::string TForm::Caption() const {
    return StdStr(parts_->window->windowTitle());
}
void TForm::SetCaption(const std::string& caption) {
    parts_->window->setWindowTitle(QStr(caption));
}
int TForm::Left() const {
    return parts_->window->x();
}
int TForm::Top() const {
    return parts_->window->y();
}
int TForm::Width() const {
    return parts_->window->width();
}
int TForm::Height() const {
    return parts_->window->height();
}
int TForm::ClientWidth() const {
    return parts_->window->client()->width();
}
int TForm::ClientHeight() const {
    return parts_->window->client()->height();
}

void TForm::SetClientWidth(int width) {
    FormWindow* window = parts_->window;
    // For a fixed border, the layout's SetFixedSize resizes the window to follow. A sizeable
    // window is grown by the difference: a 420-wide window with a 400 client set to 500 becomes
    // 520.
    if (description_.border != BorderStyle::Sizeable) {
        window->client()->setFixedWidth(width);
        window->client()->resize(width, ClientHeight());
    } else {
        window->resize(window->width() + width - ClientWidth(), window->height());
        window->client()->resize(width, ClientHeight());
    }
}

void TForm::SetClientHeight(int height) {
    FormWindow* window = parts_->window;
    if (description_.border != BorderStyle::Sizeable) {
        window->client()->setFixedHeight(height);
        window->client()->resize(ClientWidth(), height);
    } else {
        window->resize(window->width(), window->height() + height - ClientHeight());
        window->client()->resize(ClientWidth(), height);
    }
}

bool TForm::Visible() const {
    return parts_->window->isVisible();
}
bool TForm::Active() const {
    return parts_->window->isActiveWindow();
}

TFont TForm::Font() const {
    const QFont f = parts_->window->font();
    TFont t;
    t.Name = StdStr(f.family());
    // Gives 0 when the font is sized in points, where pixelSize is -1. Color comes from the
    // description, not from the widget.
    t.Height = f.pixelSize() > 0 ? f.pixelSize() : 0;
    t.Bold = f.bold();
    t.Color = description_.font.color;
    return t;
}

void TForm::Show() {
    FormWindow* window = parts_->window;
    window->show();
    // The headless platform used by the tests cannot raise windows.
    if (QGuiApplication::platformName() != "offscreen") window->raise();
    window->activateWindow();
}

void TForm::Hide() {
    parts_->window->hide();
}
void TForm::Close() {
    parts_->window->close();
}
void TForm::ShowModal() {
    services().ShowModal(*this);
}

void TForm::Repaint() {
    // Wipes what was drawn on the canvas, then repaints at once rather than waiting for the event
    // loop.
    parts_->window->clearOverlay();
    parts_->window->repaint();
}

TCanvas* TForm::Canvas() {
    // The device is set again on each call because overlayImage may have reallocated the images
    // after a resize or a ratio change.
    parts_->canvas.SetDevice(&parts_->window->overlayImage());
    parts_->canvas.SetMirrorDevice(parts_->window->overlaySharpImage());
    return &parts_->canvas;
}

int TForm::ControlCount() const {
    return static_cast<int>(children_.size());
}

TControl* TForm::Controls(int index) const {
    // An out-of-range index gives nullptr.
    return index >= 0 && index < ControlCount() ? children_[index] : nullptr;
}

int TForm::ControlIndex(const TControl* control) const {
    for (int i = 0; i < ControlCount(); ++i)
        if (children_[i] == control) return i;
    return -1;
}

TComponent* TForm::FindComponent(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// Always throws; the message tells a missing name apart from a component of the wrong kind.
void TForm::FindFailed(const std::string& name) const {
    if (!FindComponent(name))
        throw FormDescriptionError("Form '" + name_ + "' has no component '" + name + "'");
    throw FormDescriptionError("Form '" + name_ + "': component '" + name +
                               "' is of another kind than the one looked up");
}

void TForm::RunDestroy() {
    // destroyed_ makes FormDestroy run at most once, whether it is reached from here or from the
    // destructor.
    if (destroyed_) return;
    destroyed_ = true;
    if (FormDestroy) RunEvent(this, [this] { FormDestroy(this); });
}

void TForm::WindowActivated() {
    // The form is recorded as last active even before it is finished, but FormActivate runs only
    // once finished_ is set.
    if (destroying_ || lastActiveForm == this) return;
    lastActiveForm = this;
    if (FormActivate && finished_) RunEvent(this, [this] { FormActivate(this); });
}

void TForm::WindowResized() {
    if (destroying_ || !finished_ || !FormResize) return;
    RunEvent(this, [this] { FormResize(this); });
}

TMenuItem::TMenuItem(TForm* owner, std::string name, QAction* action)
    : TComponent(owner, std::move(name)), action_(action) {
    // The connection's context is the action itself, so the handler goes away with the action.
    // Clicks during the owner's teardown run nothing.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (OnClick && !Owner()->Destroying()) RunEvent(Owner(), [this] { OnClick(this); });
    });
}

std::string TMenuItem::Caption() const {
    return StdStr(action_->text());
}
void TMenuItem::SetCaption(const std::string& text) {
    action_->setText(QStr(text));
}
bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}
void TMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}
bool TMenuItem::Visible() const {
    return action_->isVisible();
}
void TMenuItem::SetVisible(bool visible) {
    action_->setVisible(visible);
}
void TMenuItem::Click() {
    // Calls OnClick directly, without RunEvent and without the destroying check that the triggered
    // signal makes.
    if (OnClick) OnClick(this);
}
