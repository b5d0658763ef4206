// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/mainform_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace framework::message::hauptform
{

/// What differs between the message dialogs that share the main-form template: one row per
/// program. An empty text means the program sets no value of its own there.
struct ProgrammWerte
{
    /// The program file name ("ambulante Operation", "ELN_ABR" …).
    QString programm;
    /// `msObjekt`: the object kind's display name.
    QString objekt;
    /// `msDialogName`.
    QString dialogName;
    /// The window caption.
    QString fenstertitel;
    /// The message type `NachrichtenTypVorgeben` presets ("AMBO", "ZAAO" …).
    QString nachrichtenTyp;
    /// The type help page's name ("Nachrichtendialoge\NachrichtenTypen\" + name + ".htm").
    QString hilfeTyp;
    /// The dialog's general help page.
    QString hilfeSeite = QStringLiteral("Nachrichtendialoge\\Fallbezogene Nachrichten.htm");
    /// The full text of `KeinObjektMeldung`.
    QString keinObjektText;
    /// The short code the maintenance-entry button hands over.
    QString wartungKürzel;
    /// The sides of a new message's header.
    QString herkunft = QStringLiteral("KH");
    QString empfänger = QStringLiteral("KK");
};

/// Every program's row.
TESSARO_MESSAGE_MAINFORM_EXPORT const QList<ProgrammWerte>& ProgrammWerteTabelle();
/// The row of the program (compared without case); nullptr for a program not listed.
TESSARO_MESSAGE_MAINFORM_EXPORT const ProgrammWerte* ProgrammWerteVon(const QString& programm);

/// One position of the toolbar `ToolObjekt`: the framework's mode switches enable, disable and
/// press the buttons by position, so every message main form keeps these positions. An empty
/// key is a separator.
struct WerkzeugKnopf
{
    int position = 0;
    QString schlüssel;
    /// Tool tip, then an optional longer description.
    QStringList texte;
    /// The image list entry.
    QString bild;
};

/// Positions 1 … 24 in order.
TESSARO_MESSAGE_MAINFORM_EXPORT const QList<WerkzeugKnopf>& WerkzeugKnöpfe();

} // namespace framework::message::hauptform
