// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/// Scripted answers for the message and input boxes of a test. Linking this library installs
/// them for every test: each box takes the next expected answer; a box the test did not expect
/// fails the test with the box's text, and an expected box that was not shown fails it at its
/// end. Texts sent to the text viewer are recorded instead of opening a window.
namespace platform::ui::testing
{

/// The next message box is answered with `answer` (MsgBoxResult); when `containing` is given,
/// the box's prompt must contain it.
void expectMsgBox(int answer, const QString& containing = {});
/// The next input box is answered with `text`.
void expectInputBox(const QString& text, const QString& containing = {});
/// The next input box is cancelled.
void expectInputBoxCancel(const QString& containing = {});
/// Expected boxes not shown yet.
int pendingBoxes();
/// The prompts of the boxes shown in this test, in order.
QStringList shownBoxes();
/// The title and button style of the last box shown.
QString lastBoxTitle();
int lastBoxButtons();
/// The (title, text) pairs sent to the text viewer in this test.
QList<std::pair<QString, QString>> shownTexts();

} // namespace platform::ui::testing
