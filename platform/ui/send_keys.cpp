// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/send_keys.h"

#include "platform/automation/automation_error.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform::ui
{

namespace
{

// Turns a text in key notation into a list of keystrokes and delivers them as Qt key events to the
// application's own focused widget. SendKeys parses the whole text before the first event goes
// out, so a malformed text raises error 5 with nothing typed. The parser walks the text once,
// collects modifier signs until a key uses them up, and builds its strokes from single characters
// or from the name table.
const QHash<QString, Qt::Key>& namedKeys()
{
    // The names must be upper case and longer than one character: the parser looks them up in
    // upper case and takes a single character in braces as itself.
    static const QHash<QString, Qt::Key> keys = {
        {QStringLiteral("BACKSPACE"), Qt::Key_Backspace},
        {QStringLiteral("BS"), Qt::Key_Backspace},
        {QStringLiteral("BKSP"), Qt::Key_Backspace},
        {QStringLiteral("BREAK"), Qt::Key_Pause},
        {QStringLiteral("CAPSLOCK"), Qt::Key_CapsLock},
        {QStringLiteral("DELETE"), Qt::Key_Delete},
        {QStringLiteral("DEL"), Qt::Key_Delete},
        {QStringLiteral("DOWN"), Qt::Key_Down},
        {QStringLiteral("END"), Qt::Key_End},
        {QStringLiteral("ENTER"), Qt::Key_Return},
        {QStringLiteral("ESC"), Qt::Key_Escape},
        {QStringLiteral("HELP"), Qt::Key_Help},
        {QStringLiteral("HOME"), Qt::Key_Home},
        {QStringLiteral("INSERT"), Qt::Key_Insert},
        {QStringLiteral("INS"), Qt::Key_Insert},
        {QStringLiteral("LEFT"), Qt::Key_Left},
        {QStringLiteral("NUMLOCK"), Qt::Key_NumLock},
        {QStringLiteral("PGDN"), Qt::Key_PageDown},
        {QStringLiteral("PGUP"), Qt::Key_PageUp},
        {QStringLiteral("PRTSC"), Qt::Key_Print},
        {QStringLiteral("RIGHT"), Qt::Key_Right},
        {QStringLiteral("SCROLLLOCK"), Qt::Key_ScrollLock},
        {QStringLiteral("TAB"), Qt::Key_Tab},
        {QStringLiteral("UP"), Qt::Key_Up},
        {QStringLiteral("ADD"), Qt::Key_Plus},
        {QStringLiteral("SUBTRACT"), Qt::Key_Minus},
        {QStringLiteral("MULTIPLY"), Qt::Key_Asterisk},
        {QStringLiteral("DIVIDE"), Qt::Key_Slash},
    };
    return keys;
}

KeyStroke charStroke(QChar c, Qt::KeyboardModifiers modifiers)
{
    KeyStroke s;
    s.modifiers = modifiers;
    // Each line end character is an Enter of its own, so "\r\n" in a text gives two strokes. "~"
    // comes through here as well.
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
        s.key = Qt::Key_Return;
        s.text = QStringLiteral("\r");
        return s;
    }
    // Qt's codes for Latin letters are those of the capitals: "a" and "A" are both Key_A, and only
    // the text tells them apart. No Shift is added for a capital.
    s.key = Qt::Key(c.toUpper().unicode());
    // A key with Ctrl or Alt carries no text, so that it acts as a shortcut and types nothing:
    // "%a" is Key_A with Alt and an empty text.
    s.text = (modifiers & (Qt::ControlModifier | Qt::AltModifier)) ? QString() : QString(c);
    if ((modifiers & Qt::ShiftModifier) && s.text.size() == 1)
        s.text = s.text.toUpper();
    return s;
}

[[noreturn]] void malformed()
{
    throw platform::automation::AutomationError::runtime(5);
}

} // namespace

QList<KeyStroke> parseSendKeys(const QString& keys)
{
    QList<KeyStroke> strokes;
    Qt::KeyboardModifiers pending;
    Qt::KeyboardModifiers group;
    bool inGroup = false;
    // A key uses up the pending signs however often it repeats, but not the group's: "+{TAB 3}"
    // gives three Shift+Tab, and the key after them has no Shift.
    auto add = [&](KeyStroke s, int repeat = 1) {
        for (int i = 0; i < repeat; ++i)
            strokes.append(s);
        pending = {};
    };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        // In "^(+ab)c" the "a" gets Ctrl and Shift, "b" only Ctrl from the group, and "c" nothing.
        const Qt::KeyboardModifiers mods = pending | (inGroup ? group : Qt::KeyboardModifiers());
        switch (c.unicode()) {
        case '+':
            pending |= Qt::ShiftModifier;
            continue;
        case '^':
            pending |= Qt::ControlModifier;
            continue;
        case '%':
            pending |= Qt::AltModifier;
            continue;
        case '~':
            add(charStroke(QLatin1Char('\r'), mods));
            continue;
        case '(':
            // Groups do not nest. A literal parenthesis is written in braces, as "{(}".
            if (inGroup)
                malformed();
            inGroup = true;
            group = pending;
            pending = {};
            continue;
        case ')':
            if (!inGroup)
                malformed();
            inGroup = false;
            group = {};
            continue;
        case '{': {
            // "{}}" and "{{}" are the braces themselves.
            qsizetype end = keys.indexOf(QLatin1Char('}'), i + 2);
            if (i + 2 < keys.size() && keys.at(i + 1) == QLatin1Char('}') && keys.at(i + 2) == QLatin1Char('}'))
                end = i + 2;
            // The search began after the first character of the name, so "{}" with no later "}" is
            // malformed, while "{{}" gives the name "{".
            if (end < 0)
                malformed();
            QString name = keys.mid(i + 1, end - i - 1);
            // The loop's own step then moves past the closing brace.
            i = end;
            int repeat = 1;
            const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
            // A space in first place is the key itself, not the separator before a count: "{ }" is
            // one space and "{  3}" three. A count of 0 is accepted and adds no stroke.
            if (space > 0) {
                bool ok = false;
                repeat = name.mid(space + 1).toInt(&ok);
                if (!ok || repeat < 0)
                    malformed();
                name = name.left(space);
            }
            const QString upper = name.toUpper();
            if (name.size() == 1) {
                add(charStroke(name.at(0), mods), repeat);
            } else if (namedKeys().contains(upper)) {
                KeyStroke s;
                s.key = namedKeys().value(upper);
                s.modifiers = mods;
                if (s.key == Qt::Key_Return)
                    s.text = QStringLiteral("\r");
                else if (s.key == Qt::Key_Tab)
                    s.text = QStringLiteral("\t");
                add(s, repeat);
            } else if (upper.startsWith(QLatin1Char('F')) && upper.mid(1).toInt() >= 1 && upper.mid(1).toInt() <= 16) {
                KeyStroke s;
                // Qt numbers the function keys in sequence: "F4" gives Key_F1 + 4 - 1, which is
                // Key_F4.
                s.key = Qt::Key(Qt::Key_F1 + upper.mid(1).toInt() - 1);
                s.modifiers = mods;
                add(s, repeat);
            } else {
                malformed();
            }
            continue;
        }
        default:
            add(charStroke(c, mods));
            continue;
        }
    }
    if (inGroup)
        malformed();
    return strokes;
}

void SendKeys(const QString& keys, bool wait)
{
    const QList<KeyStroke> strokes = parseSendKeys(keys);
    for (const KeyStroke& s : strokes) {
        // Looked up for each stroke, since with `wait` a key already delivered may have moved the
        // focus. Queued strokes are all posted before any of them runs, so they go to the widget
        // focused at the call.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        if (wait) {
            // The press may destroy its target (a key that closes a dialog, say); the release is
            // then dropped and the next stroke looks for a new target.
            QPointer<QWidget> guard(target);
            QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers, s.text);
            QApplication::sendEvent(target, &press);
            if (!guard)
                continue;
            QKeyEvent release(QEvent::KeyRelease, s.key, s.modifiers, s.text);
            QApplication::sendEvent(target, &release);
        } else {
            // The event queue takes ownership of posted events, so these must be on the heap,
            // unlike the ones sent directly.
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, s.key, s.modifiers, s.text));
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, s.key, s.modifiers, s.text));
        }
    }
}

} // namespace platform::ui
