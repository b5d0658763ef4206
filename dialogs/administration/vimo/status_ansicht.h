// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/vimo/status_auswertung.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

/// What a status list shows, as rows and texts, and the number lists the actions work on.
namespace vimo
{

inline const QString NegativEnthalten = QStringLiteral("  Nachrichten in der Negativliste enthalten.");
inline const QString NegativNichtEnthalten
    = QStringLiteral("  Nachrichten --- N I C H T --- in der Negativliste enthalten!!");
inline const QString AlleSenden = QStringLiteral("Alle -- SENDEN -- anzeigen");
inline const QString AlleEmpfangen = QStringLiteral("Alle -- EMPFANGEN -- anzeigen");

/// A data row of the category grid ("Anz.", "Richtung", "Status", "Bearb.") or of the text grid
/// ("VS", "Info", "Bearb."); the running number stands in `nr`.
struct AnsichtZeile
{
    QString nr;
    QString anzahl; ///< the count, or the status-row number in the text grid
    QString richtung;
    QString text;
    QString bearbeitet;
};

/// The category grid of a list with the negative-list lines of its procedure.
std::vector<AnsichtZeile> kategorieZeilen(const StatusListe& liste, const NegativSumme& negativ);
/// The text grid of standing orders and directories: one row per line of an entry's text.
std::vector<AnsichtZeile> textZeilen(const StatusListe& liste);
/// The numbered text of the file-gap lists with the instructions before the received and
/// the sent entries, and of the certificate list.
QString lückenText(const StatusListe& liste, const QString& typ, bool krankenkasse);
QString zertifikatText(const StatusListe& liste);
/// A dashed line as long as the text, the text and the same line.
QString unterstrichen(const QString& text);

/// The key of a grid row: the direction cell turned into its prefix, then the text cell.
QString zeilenSchlüssel(const QString& richtung, const QString& text);
/// Parenthesised lists of numbers, "(0)" when there are none.
QString nummernObjekte(const StatusListe& liste, const QString& schlüssel);
QString nummernVS(const StatusListe& liste, const QString& schlüssel);
QString nummernObjekteAlle(const StatusListe& liste);
QString nummernObjekteRichtung(const StatusListe& liste, bool gesendet);
/// The numbers of an object text (split at commas, blanks removed, empty items dropped) in
/// blocks of at most 1000, so that no in-list of a condition holds more.
std::vector<QStringList> nummernBlöcke(const QString& text);

/// The request texts for missing files, one per address and procedure, in key order.
QStringList emailTexte(const std::map<QString, QString>& lückenEmail);

} // namespace vimo
