// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// The row state of the case dialog's message overview (tab "&Nachrichten"), one per form,
/// reached through `frmDialog::Übersicht()`.
///
/// How the other parts of the tab use it:
/// - Grid row r (1 … Zeilen()) of `grdNachrichten` is row r of the state. `Element(r, e)` reads
///   the row data the message list built (0 row label "Nr: " + r, 1 partner "IK; name", 2 case
///   number, 3 read-in stamp, 4 variant, 5 running number, 6 VKZ, 7 info, 8 date, 9 status
///   text, 10 test flag, 11 `Von`, 12 `Nach`, 14 status letter, 15 arrow text, 16 marker
///   colour, 17 message number, 18 arrow colour); `Verdichtet(r)` / `VerdichtungsNummer(r)`
///   for a condensed row (array from -1). `Nummer(r)` is the message number of the row.
/// - `Dateien(r)` are the transfer files bound to the row (entries 1 …: 1 file number, 2 name,
///   3 direction, 4 status, 5 transfer stamp, 6 reference number, 7 sender, 8 receiver,
///   9 table name or file type text); `Fehler(r)` the row's error entry (an array of texts, a
///   text or Empty); `Notiz(r)` the row's notes (status, note text number, system note number),
///   `NotizSetzen` after a note changed.
/// - `listeBereit` is false while the grid is rebuilt, sorted or filtered: grid handlers do
///   nothing then. `geladen` says the overview of the loaded case is shown. `aktuelleZeile` is
///   the row last selected (0 for none).
/// - `abfrage` is the query list (rows [Null, Nummer, NachrichtenTypVariante,
///   BearbeitungsStatus, HnweisText, SystemHinweis], cut to "von … bis"); filtering and
///   sorting leave it as it is.
/// - A filter (or a sort) replaces `zeilen`, `dateien`, `fehler` and `notizen` and refills the
///   grid itself; `KopieWiederherstellen()` brings back the complete state taken after the
///   last full display (`komplett`).
/// - `Aktualisieren()` queries the overview of the loaded case anew (after an action that
///   changed messages); the form sets the function.
/// - `beiKlick` are called with the row after a click on a row has shown its files, errors and
///   info (the action frame's labels, the new-message type list of the row's procedure).
namespace fallkh
{

using platform::automation::Variant;

/// The notes of one overview row.
struct ZeilenNotiz
{
    qint32 bearbeitungsStatus = 0;
    qint32 hinweisText = 0;
    qint32 systemHinweis = 0;
    /// Whether the row shows the picture of a present note.
    bool vorhanden() const { return bearbeitungsStatus != 0 || hinweisText != 0 || systemHinweis != 0; }
};

/// What the markers beside an overview row show.
struct ZeilenMarkierung
{
    bool sichtbar = false;
    qint32 füllfarbe = -1; ///< -1: the default green
    QString pfeil; ///< direction arrow text
    qint32 pfeilfarbe = -1; ///< -1: the default text colour
    bool rahmen = false; ///< condensed or bound message
    bool notiz = false; ///< picture of a present note (else of no note)
    bool notizText = false; ///< a note text exists (the wider picture)
};

class ÜbersichtsZustand
{
public:
    /// The state's row arrays, as the message list delivers them.
    struct Zeilenstand
    {
        Variant zeilen; ///< array 1 … n of row data
        Variant dateien; ///< array 1 … n of file lists
        Variant fehler; ///< array 1 … n of error entries
        Variant notizen; ///< array 1 … n of [Null, status, note text, system note]
    };

    Variant abfrage;
    Variant zeilen;
    Variant dateien;
    Variant fehler;
    Variant notizen;
    std::vector<qint32> nummern; ///< one per grid row, in list order
    bool listeBereit = false;
    bool geladen = false;
    int aktuelleZeile = 0;
    /// The rows clicked last and before (for comparing two messages).
    int geklickteZeile = 0, vorherigeGeklickteZeile = 0;
    Zeilenstand komplett;
    std::function<void()> aktualisieren;
    std::vector<std::function<void(int zeile)>> beiKlick;

    /// Forgets every row (not the query list).
    void Leeren();
    /// Takes the complete copies of the rows shown.
    void KopieNehmen();
    /// Brings the complete copies back (the filter's "all rows").
    void KopieWiederherstellen();
    void Aktualisieren() const
    {
        if (aktualisieren)
            aktualisieren();
    }

    /// Number of rows with row data.
    int Zeilen() const;
    /// Number of entries of the query list.
    int Abfragen() const;
    /// The message number of query entry i (1 …).
    qint32 AbfrageNummer(int i) const;
    /// Row data of row r; Empty beyond the rows.
    Variant Zeile(int r) const;
    /// Element e of row r as text ("" when missing).
    QString Element(int r, int e) const;
    qint32 Nummer(int r) const;
    bool Verdichtet(int r) const;
    /// The message to open for a condensed row (its element -1); 0 for others.
    qint32 VerdichtungsNummer(int r) const;
    /// The file list of row r (array from 1 of file entries); Empty beyond the rows.
    Variant Dateien(int r) const;
    int DateiAnzahl(int r) const;
    /// Element k of file i of row r as text.
    QString DateiElement(int r, int i, int k) const;
    void DateiElementSetzen(int r, int i, int k, const QString& wert);
    Variant Fehler(int r) const;
    /// The row's error texts when its entry is a list; empty for a single text or none.
    QStringList FehlerListe(int r) const;
    /// The error texts of a row, each followed by CR LF.
    QString FehlerZeileText(int r) const;
    /// Whether the notes state covers every row.
    bool NotizenVollständig() const;
    ZeilenNotiz Notiz(int r) const;
    void NotizSetzen(int r, const ZeilenNotiz& n);
    ZeilenMarkierung Markierung(int r) const;
    /// "(" + the message numbers of the rows joined by ", " + ")".
    QString NummernText() const;
};

/// The range "von … bis" of the hit-limit frame over a list of `anzahl` entries: both taken as
/// absolute values, swapped when "bis" is below "von", "von" clamped to 1 … anzahl and "bis"
/// to von … anzahl. Empty when a text is not numeric.
std::optional<std::pair<int, int>> TrefferBereich(const QString& von, const QString& bis, int anzahl);

/// The display text of a file's table for the user area ("KK", "KH", "KL").
QString DateiTypText(const QString& tabelle, const QString& nutzerBereich);

} // namespace fallkh
