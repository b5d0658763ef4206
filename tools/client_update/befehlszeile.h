// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The update program's reading of the command line it got from the workstation.
namespace tools::client_update
{

/// The workstation's command line as one text: the arguments joined by one blank.
QString befehlszeileAlsText(const QStringList& argumente);

/// A silent run: " /S " in the upper-cased line framed by one blank on each side (so "/s" as a
/// word of its own, also first or last), or "#S#" anywhere, also inside a word.
bool istStillerLauf(const QStringList& argumente);

/// The second half of a full update: "#ALLEMODULE#" anywhere.
bool enthältAlleModule(const QStringList& argumente);

/// The command line for starting the workstation again: unchanged, unless it holds
/// "#ALLEMODULE#"; then every "#ALLEMODULE#" is removed and every "#S#" becomes " /register",
/// so that the restarted workstation ends at once. Arguments that become empty are dropped.
QStringList neustartArgumente(const QStringList& argumente);

} // namespace tools::client_update
