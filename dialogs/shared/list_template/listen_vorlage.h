// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

/// Members every list dialog (dispatch log, workbench, cost management, file maintenance …)
/// carries on its main form: lists for conditions, digit dates, IK texts and paging.
namespace listenvorlage
{

using platform::automation::Variant;

/// How a list begins: "(" (`KlammerListe`, `WerteListe`), "IN (" (`InListe`) or " IN (" (`SQLListe`).
inline const QString Klammer = QStringLiteral("(");
inline const QString In = QStringLiteral("IN (");
inline const QString SQLIn = QStringLiteral(" IN (");

/// The elements 1 … n of a list joined by ", " behind `öffnung` and closed with ")"; an
/// element that is itself a list stands for its element 1. With `alsZahlen` every element must
/// be a whole number and stands as its digits; otherwise each stands as an SQL text literal
/// (quotes doubled), so no element can end the list or the condition. "" for an empty list.
/// Raises -90000 "Die Liste enthält einen Wert, der keine Zahl ist: …" for a non-number
/// element when numbers are asked for.
QString KlammerListe(const Variant& liste, bool alsZahlen = false, const QString& öffnung = Klammer);

/// The text with every character of `zeichen` removed.
QString ZeichenEntfernen(const QString& text, const QString& zeichen);

/// A digit date as a date: 8 digits "yyyymmdd", 14 digits "yyyymmddhhnnss" (date and time), 16
/// digits the text "<date> bis <date>"; Null for anything else, for a digit text that is no
/// valid date or time, and for a date that does not write back to the same digits.
Variant TextAlsDatum(const QString& text);
/// The cell text of a digit date: the date as "dd.mm.yyyy" (with " hh:nn:ss" for 14 digits),
/// the range text for 16 digits; any other text stays as it is.
QString DatumAusZiffern(const QString& text);

/// IK texts "IK; Name" of a form, each IK's name asked once per form.
class IKAnzeige
{
public:
    /// The name look-up; the default asks the session (`IKName`).
    explicit IKAnzeige(std::function<QString(const QString&)> nachschlagen = {});
    /// The IK, "; " and the first 24 characters of its name (in CSV texts the IK, a blank and
    /// the whole name); the IK alone when it has no name; a text holding a blank or empty
    /// stays as it is.
    QString IKAnzeigeText(const QString& ik, bool csv = false);
    void leeren()
    {
        m_cache.clear();
        m_anzeige.clear();
    }
    qsizetype größe() const { return m_cache.size(); }

private:
    std::function<QString(const QString&)> m_nachschlagen;
    QHash<QString, QString> m_cache;
    QHash<QString, QString> m_anzeige; ///< the grid texts ("IK; name") of the IKs with a name
};

/// The IK of the hospital group that sends for the client of a client-list entry ("IK; Name"):
/// the first nine characters of the entry when they are digits, the group through `gruppeVon`
/// (default: the session's sending group of the hospital); "" for anything else.
QString MandantGruppeIK(const QString& mandantEintrag, const std::function<QString(const QString&)>& gruppeVon = {});

/// The message columns of a message list's grid, after its number and partner columns and what
/// a list shows between them: type, sequence number, processing code, status, test, the sides
/// from and to, and the info column.
const QStringList& NachrichtenSpalten();
/// The columns of the grid of a message's files after the number column: file number, name,
/// direction, status, transfer, reference number, sender, receiver and file type.
const QStringList& DateiSpalten();

/// The result of checking messages again: "Es wurden <geprüft> Nachrichten geprüft. Davon waren
/// <ok> ok und <fehlerhaft> fehlerhaft ! ", with the note on the messages exempt from the check
/// after an empty line where there are any.
QString PrüfErgebnisText(qint32 geprüft, qint32 ok, qint32 fehlerhaft, qint32 ausgenommen);

/// The right-press guard of the action labels: a click that follows a press with the right
/// mouse button does nothing.
class RechteTaste
{
public:
    /// MouseDown of a label: remembers whether the right button (2) was pressed.
    void gedrückt(int knopf) { m_rechts = knopf == 2; }
    /// Whether the following click may act.
    bool klickErlaubt() const { return !m_rechts; }
    bool RechteMaustaste() const { return m_rechts; }

private:
    bool m_rechts = false;
};

/// Paging of a list in pages of a fixed size (13 copy candidates in the dispatch log, 9 in the
/// workbench): the first entry (1-based) of the page shown after a step.
struct Blättern
{
    qint32 seitenGröße = 13;
    /// One page forward (`richtung` > 0) or back from `start` within `anzahl` entries; the
    /// result stays within 1 … the first entry of the last page.
    qint32 schritt(qint32 start, qint32 anzahl, int richtung) const;
    /// The last entry shown on the page that begins with `start`.
    qint32 ende(qint32 start, qint32 anzahl) const;
};

} // namespace listenvorlage
