// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QString>

#include <functional>

namespace platform::ui
{

/// The `Buttons` argument of MsgBox: buttons + icon + default button, added.
namespace MsgBoxStyle
{
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512, DefaultButton4 = 768;
constexpr int ApplicationModal = 0, SystemModal = 4096;
} // namespace MsgBoxStyle

/// The answer codes of MsgBox.
namespace MsgBoxResult
{
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

/// The platform's `MsgBox`: shows the prompt with the buttons, icon and default button that
/// `buttons` names and the title (App::Title() when empty), and answers the code of the button
/// chosen (1 … 7). Escape and the window's close button answer Cancel where the box has one,
/// OK in a box with only OK, and do nothing otherwise. A prompt too long for a box (over 1,024
/// characters or 25 lines) is shown in a scrolling text area of the box, whole.
TESSARO_UI_EXPORT int MsgBox(const QString& prompt, int buttons = MsgBoxStyle::OKOnly, const QString& title = {});

/// The platform's `InputBox`: the text entered, or an empty text when the user cancelled.
TESSARO_UI_EXPORT QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

/// A box about to be shown, as handed to a box handler.
struct BoxRequest
{
    enum Kind { Message, Input };
    Kind kind = Message;
    QString prompt;
    int buttons = 0;
    QString title;
    QString defaultText;
};

struct BoxAnswer
{
    int answer = MsgBoxResult::OK; ///< the answer code of a message box
    QString text; ///< the text of an input box (empty for cancel)
};

/// Replaces the boxes by a handler that answers them (tests script their answers this way);
/// an empty handler shows real boxes again. Returns the previous handler.
using BoxHandler = std::function<BoxAnswer(const BoxRequest&)>;
TESSARO_UI_EXPORT BoxHandler setBoxHandler(BoxHandler handler);

/// The buttons a box of that style shows, as answer codes in their order.
TESSARO_UI_EXPORT QList<int> boxButtons(int buttons);

} // namespace platform::ui
