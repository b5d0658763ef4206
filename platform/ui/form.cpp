// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/form.h"

#include "platform/os/start_heap.h"
#include "platform/ui/beschriftung.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/events.h"
#include "platform/ui/fenster_speicher.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/inhalt_rollen.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/timer.h"
#include "platform/ui/zugaenglichkeit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

namespace platform::ui
{

namespace detail
{
void registerForm(Form* form);
void unregisterForm(Form* form);
} // namespace detail

namespace
{

class HideWatcher final : public QObject
{
public:
    HideWatcher(QEventLoop* loop, QObject* parent)
        : QObject(parent)
        , m_loop(loop)
    { }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

} // namespace

Form::Form(QWidget* parent)
    : ControlBase<QMainWindow>(parent)
{
    ZugänglichkeitNachBedarf();
    // Enter and Escape reach the default and cancel buttons from anywhere in the form.
    m_enter = new QShortcut(QKeySequence(Qt::Key_Return), this, [this] { clickDefaultButton(); });
    m_keypadEnter = new QShortcut(QKeySequence(Qt::Key_Enter), this, [this] { clickDefaultButton(); });
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { clickCancelButton(); });
    for (QShortcut* s : {m_enter, m_keypadEnter, m_escape})
        s->setEnabled(false);
}

namespace
{
/// The form of this program that was activated last (identity only, never dereferenced).
const Form* letzteAktiveForm = nullptr;
} // namespace

Form::~Form()
{
    if (letzteAktiveForm == this)
        letzteAktiveForm = nullptr;
    detail::unregisterForm(this);
    // A hidden window gives its platform window and drawing memory back before its widgets go:
    // Qt would do so after them, and each widget's destructor would first walk its own subtree
    // in the window's list of widgets to repaint. A window deleted while shown keeps Qt's order,
    // whose closing of it comes first.
    if (isWindow() && !isVisible() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

void Form::runLoad()
{
    if (m_loaded)
        return;
    m_loaded = true;
    detail::registerForm(this);
    if (!m_rollen)
        m_rollen = new InhaltRollen(this);
    ComboBox::stileAnwenden(this);
    platform::os::StartHeapAuffüllen();
    FensterBildVormerken(this);
    runEvent([this] { Form_Load(); });
    BildschirmfotoVormerken(this);
}

bool Form::runUnload(int mode)
{
    if (m_unloading)
        return true;
    int cancel = 0;
    runEvent([&] { Form_QueryUnload(cancel, mode); });
    if (cancel != 0)
        return false;
    runEvent([&] { Form_Unload(cancel); });
    if (cancel != 0)
        return false;
    m_unloading = true;
    // The form's timers end with it: a tick before the deferred delete ran the unloaded form's code.
    for (Timer* t : findChildren<Timer*>())
        t->setEnabled(false);
    hide();
    m_loaded = false;
    detail::unregisterForm(this);
    // Unloaded from within one of its own events (a handler that waits and lets events in):
    // deleted once that event has returned, never under the running handler.
    if (m_ereignisTiefe > 0)
        m_löschenNachEreignis = true;
    else
        deleteLater();
    return true;
}

void Form::Show(int modal)
{
    runLoad();
    if (m_unloading)
        return;
    if (modal == 0) {
        show();
        raise();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    QEventLoop loop;
    QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    // The loop ends when the form is hidden, unloaded or deleted.
    auto* hideWatcher = new HideWatcher(&loop, &loop);
    installEventFilter(hideWatcher);
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (self) {
        removeEventFilter(hideWatcher);
        setWindowModality(Qt::NonModal);
    }
}

int Form::TextWidth(const QString& text) const
{
    return pixelsToTwipsX(QFontMetrics(font()).horizontalAdvance(text));
}

int Form::TextHeight(const QString& text) const
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    return pixelsToTwipsY(QFontMetrics(font()).height() * int(std::max<qsizetype>(1, lines.size())));
}

QWidget* Form::ActiveControl() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus) ? focus : nullptr;
}

void Form::previewKeyDown(int& keyCode, int shift)
{
    runEvent([&] { Form_KeyDown(keyCode, shift); });
}

void Form::previewKeyPress(int& keyAscii)
{
    runEvent([&] { Form_KeyPress(keyAscii); });
}

void Form::previewKeyUp(int& keyCode, int shift)
{
    runEvent([&] { Form_KeyUp(keyCode, shift); });
}

void Form::noteKeyFromControl(const QKeyEvent* event)
{
    m_lastControlKey = event;
}

CommandButton* Form::findButton(bool cancel) const
{
    for (CommandButton* b : findChildren<CommandButton*>())
        if ((cancel ? b->Cancel() : b->isDefault()) && b->isEnabled())
            return b;
    return nullptr;
}

void Form::clickDefaultButton()
{
    // The focused command button takes Enter itself, as on the platform.
    if (auto* focused = qobject_cast<CommandButton*>(QApplication::focusWidget()); focused && isAncestorOf(focused)) {
        focused->click();
        return;
    }
    if (CommandButton* b = findButton(false))
        b->click();
}

void Form::clickCancelButton()
{
    if (CommandButton* b = findButton(true))
        b->click();
}

bool Form::event(QEvent* e)
{
    // The deferred delete ends the form inside the call: nothing of it may be touched after.
    if (e->type() == QEvent::DeferredDelete)
        return formEreignis(e);
    const QPointer<Form> bleibt(this);
    ++m_ereignisTiefe;
    const bool ergebnis = formEreignis(e);
    if (!bleibt)
        return ergebnis;
    if (--m_ereignisTiefe == 0 && m_löschenNachEreignis) {
        m_löschenNachEreignis = false;
        deleteLater();
    }
    return ergebnis;
}

bool Form::formEreignis(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        // Activate means the form became the program's active form: its first activation, or
        // coming from another form of the program. Coming back from another program, or from a
        // message box of the form itself, is no activation of the form.
        if (!m_aktiviert || letzteAktiveForm != this) {
            m_aktiviert = true;
            letzteAktiveForm = this;
            runEvent([this] { Form_Activate(); });
        }
        break;
    case QEvent::WindowDeactivate:
        runEvent([this] { Form_Deactivate(); });
        break;
    case QEvent::ChildPolished:
        // A hidden form takes no keys; its Show event walks the buttons once for all the
        // children polished before it, instead of one walk over the whole form per child.
        if (!isVisible())
            break;
        [[fallthrough]];
    case QEvent::Show: {
        // Whether there are a default and a cancel button, in one walk over the form.
        bool standard = false;
        bool abbrechen = false;
        for (CommandButton* b : findChildren<CommandButton*>()) {
            if (!b->isEnabled())
                continue;
            standard = standard || b->isDefault();
            abbrechen = abbrechen || b->Cancel();
            if (standard && abbrechen)
                break;
        }
        m_enter->setEnabled(standard);
        m_keypadEnter->setEnabled(standard);
        m_escape->setEnabled(abbrechen);
        break;
    }
    case QEvent::LayoutRequest: {
        // The window's layout has put the central widget back into the window's area.
        const bool ergebnis = ControlBase<QMainWindow>::event(e);
        if (m_rollen)
            m_rollen->anpassen();
        return ergebnis;
    }
    default:
        break;
    }
    return ControlBase<QMainWindow>::event(e);
}

void Form::closeEvent(QCloseEvent* e)
{
    if (m_unloading) {
        e->accept();
        return;
    }
    if (runUnload(UnloadMode::FormControlMenu))
        e->accept();
    else
        e->ignore();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // A key that a control saw already went through the preview; the form raises its own
    // events only for keys that came to the form itself.
    if (e == m_lastControlKey) {
        m_lastControlKey = nullptr;
        e->ignore();
        return;
    }
    int code = keyCodeOf(e);
    const int shift = shiftOf(e->modifiers());
    if (code != 0)
        previewKeyDown(code, shift);
    int ascii = keyAsciiOf(e);
    if (code != 0 && ascii != 0)
        previewKeyPress(ascii);
    e->ignore();
}

void Form::keyReleaseEvent(QKeyEvent* e)
{
    if (e == m_lastControlKey) {
        m_lastControlKey = nullptr;
        e->ignore();
        return;
    }
    int code = keyCodeOf(e);
    if (code != 0)
        previewKeyUp(code, shiftOf(e->modifiers()));
    e->ignore();
}

void Form::resizeEvent(QResizeEvent* e)
{
    ControlBase<QMainWindow>::resizeEvent(e);
    if (m_loaded)
        runEvent([this] { Form_Resize(); });
    // After the program's own arranging, which sees the central widget as large as the window.
    if (m_rollen)
        m_rollen->fensterGeändert(*e);
}

void Form::setVisible(bool visible)
{
    if (visible && isWindow() && !isVisible() && !testAttribute(Qt::WA_DontShowOnScreen)) {
        // What showing the window does first; then its drawing memory, written in while Qt
        // polishes, lays out and shows the window.
        if (!testAttribute(Qt::WA_WState_Created))
            create();
        // A form shown before it is loaded has made no room for its picture yet: made now, it
        // serves the next window's picture, and this one takes the room written in before.
        if (!m_loaded)
            FensterBildVormerken(this);
        FensterSpeicherVorbereiten(this);
    }
    ControlBase<QMainWindow>::setVisible(visible);
}

void Form::showEvent(QShowEvent* e)
{
    runLoad();
    // A label whose fields the program hides goes with them, on every form.
    BeschriftungenFolgenFeldern(this);
    ControlBase<QMainWindow>::showEvent(e);
    if (m_rollen)
        m_rollen->anpassen();
}

} // namespace platform::ui
