// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QKeySequence>
#include <QList>
#include <QString>

namespace platform::ui
{

/// One keystroke of a SendKeys text.
struct KeyStroke
{
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

/// Reads the platform's SendKeys notation: characters, "~" for Enter, "+" Shift, "^" Ctrl,
/// "%" Alt (for the next key or a group in parentheses), names in braces ("{DOWN}", "{F4}",
/// "{TAB 3}", "{+}"). Error 5 for a malformed text.
TESSARO_UI_EXPORT QList<KeyStroke> parseSendKeys(const QString& keys);

/// The platform's `SendKeys`: types the keys into the program's own focused control (the
/// program sends "{DOWN}" or "%{DOWN}" to open a combo's list). They are queued and arrive
/// when the event loop runs; with `wait` they are delivered before the call returns.
TESSARO_UI_EXPORT void SendKeys(const QString& keys, bool wait = false);

} // namespace platform::ui
