// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The state the documentation and the maintenance text views share.
namespace framework::message::DokumentationDialogNachricht
{

struct Zustand
{
    QString typName;
    QString gespeicherterText;
    QString statusBeimLesen;
    QString serverFehlerText;
    QString ausstehenderText;
    QString letzterSchnappschuss;
    QString dokumentation;
};
Zustand& zustand();

/// The maintenance part of reading a message: the import text evaluated once per process, and
/// the items of the menu "Textansicht" set for the message read.
void textansichtAuswerten();
void textansichtZurücksetzen();

} // namespace framework::message::DokumentationDialogNachricht
