// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/control_base.h"

#include "platform/ui/events.h"
#include "platform/ui/form.h"
#include "platform/ui/key_codes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace platform::ui
{

namespace
{

// Stores a control's Tag as a dynamic property and lets handlers see a widget's keys before the
// widget does. installKeyBridge attaches a KeyBridge, whose eventFilter turns a press into a key
// code and then a character. It offers each by reference to the form's preview and then to the
// sink, and deliver hands the key to the widget. A value set to 0 ends that path.
constexpr const char* TagProperty = "tessaroTag";

/// Event filter of one focusable widget of a control.
class KeyBridge final : public QObject
{
public:
    KeyBridge(QWidget* watched, QWidget* control, KeySink* sink)
        : QObject(watched)
        , m_control(control)
        , m_sink(sink)
    { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // While deliver runs, key events reaching the widget pass through here, so the handlers
        // are not raised a second time.
        if (m_busy || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        Form* form = qobject_cast<Form*>(m_control->window());
        if (form)
            form->noteKeyFromControl(key);
        const int shift = shiftOf(key->modifiers());
        if (event->type() == QEvent::KeyRelease) {
            int code = keyCodeOf(key);
            if (form && form->KeyPreview())
                form->previewKeyUp(code, shift);
            if (code != 0 && m_sink)
                runEvent([&] { m_sink->raiseKeyUp(code, shift); });
            // Handlers may have changed code, so the key's own code is worked out again: only a
            // key that had one and now reads 0 is swallowed.
            return code == 0 && keyCodeOf(key) != 0 ? true : deliver(widget, key);
        }
        int code = keyCodeOf(key);
        const int originalCode = code;
        if (form && form->KeyPreview())
            form->previewKeyDown(code, shift);
        if (code != 0 && m_sink)
            runEvent([&] { m_sink->raiseKeyDown(code, shift); });
        if (code == 0 && originalCode != 0)
            return true;
        int ascii = keyAsciiOf(key);
        const int originalAscii = ascii;
        if (ascii != 0) {
            if (form && form->KeyPreview())
                form->previewKeyPress(ascii);
            if (ascii != 0 && m_sink)
                runEvent([&] { m_sink->raiseKeyPress(ascii); });
            if (ascii == 0)
                return true;
            // If a handler turns 97 ('a') into 65, the widget gets a new event with the text "A"
            // and key 0. Its accepted state is copied back, so a character the widget ignores
            // still travels on.
            if (ascii != originalAscii) {
                const QChar c = ascii == 13 ? QChar(u'\r') : QChar(ushort(ascii));
                QKeyEvent replaced(key->type(), 0, key->modifiers(), QString(c));
                deliver(widget, &replaced);
                key->setAccepted(replaced.isAccepted());
                return true;
            }
        }
        return deliver(widget, key);
    }

private:
    /// Delivers the event to the widget now (other filters ran before this one), so that an
    /// event the widget ignores is known to travel on to the form.
    bool deliver(QWidget* widget, QKeyEvent* key)
    {
        m_busy = true;
        QPointer<QWidget> guard(widget);
        static_cast<QObject*>(widget)->event(key);
        // Handling the key may delete the widget and, as its child, this bridge; m_busy must not
        // be written then.
        if (guard)
            m_busy = false;
        return true;
    }

    QPointer<QWidget> m_control;
    KeySink* m_sink;
    bool m_busy = false;
};

} // namespace

platform::automation::Variant Tag(const QObject* control)
{
    const QVariant v = control->property(TagProperty);
    if (v.isValid())
        return v.value<platform::automation::Variant>();
    const QVariant typed = control->property("Tag");
    if (typed.isValid())
        return platform::automation::Variant(typed.toString());
    return platform::automation::Variant(QString());
}

void setTag(QObject* control, const platform::automation::Variant& value)
{
    // A written Null is stored as a valid property too, so it still hides a "Tag" from the form
    // file.
    control->setProperty(TagProperty, QVariant::fromValue(value));
}

void installKeyBridge(QWidget* watched, QWidget* control, KeySink* sink)
{
    watched->installEventFilter(new KeyBridge(watched, control, sink));
}

} // namespace platform::ui
