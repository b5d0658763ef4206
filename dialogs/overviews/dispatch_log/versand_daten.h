// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// The data of the dispatch log: the procedures with their profile and the column sets of the
/// message grid, read from the program's data tables.
namespace versand
{

/// One grid column: where its value comes from and its caption.
struct Spalte
{
    QString Tabelle; ///< Nachricht, Fall, FallKK or a segment/supplement table ("[v, w]" prefix allowed)
    QString Feld; ///< "*" in front: every value of the message
    QString Überschrift;
    QString Bedingung; ///< picks the table's row, with a leading blank; may be empty
    bool IK = false; ///< the column holds an institution code
};

/// A column set with its designated columns (positions from 1, 0 for none).
struct Spaltensatz
{
    QString name;
    std::vector<Spalte> spalten; ///< element i-1 is grid column i
    qint32 FehlertextSpalte = 0;
    qint32 BearbeitungsstatusSpalte = 0;
    qint32 FehlSegmentSpalte = 0;
};

/// A sign rule: rows whose kind column holds the value show the amount with a leading "-".
struct Vorzeichenregel
{
    qint32 betragSpalte = 0;
    qint32 artSpalte = 0;
    QString artWert;
};

/// A procedure of the menu "&Gesetzesbereich" with the profile its switch sets.
struct Verfahren
{
    QString Name; ///< procedure key, as in the structure table
    QString Menü; ///< caption of the menu entry
    QString Eintrag; ///< name of the menu entry (mnu301 …)
    QString DAVSpalte;
    QString Satz; ///< column set
    QString FehlerSegmentTabelle;
    bool Fallverfahren = false; ///< client conditions through hospital cases and bindings
    qint32 StandardTage = 7;
    QString Leistungserbringer; ///< verborgen, gefuellt, gezeigt
    QString Richtung; ///< beide, senden, beide_markiert, unveraendert
    QString NachrichtenTypVorwahl;
    bool SuchfelderNeu = true;
    QString FallKHKK; ///< beide, keine, KH, unveraendert
    QList<qint32> Kopierspalten; ///< empty: kept from the previous procedure
    qint32 PartnerSpalte1 = 2, PartnerSpalte2 = 3, StatusSpalte = 4;
    qint32 TextSpalte = 0, FehlerSpalte = 0, FehlerErsatzSpalte = 0;
    qint32 VonSpalte = 0, NachSpalte = 0;
    bool FehlSegmentMöglich = false;
    QList<Vorzeichenregel> VorzeichenRegeln;
    QString Zusatz; ///< suffix of NachrichtenZusatz… for the provider conditions
    QString KKGSpalte; ///< insurer-group column of that table
    bool AnfangsSichtbar = false;
};

/// A label of the row menu (the label array lblAuswahl) or a group caption.
struct Menülabel
{
    int Index = -1; ///< -1 for a group caption
    QString Rahmen; ///< frmAuswahl or frmAuswahl2
    int Zeile = 0, Spalte = 0;
    QString Farbe; ///< grau, gelb or "" (caption)
    QString Text;
};
/// The labels of the row menu in the order of the table.
const std::vector<Menülabel>& Zeilenmenü();

/// The cut-off orders of a procedure: its service keys and where a message's partners are.
struct Abgrenzregel
{
    QString Name;
    QString KP; ///< service key of the external order ("" for none)
    QString IP; ///< service key of the internal order ("" for none)
    QString Familie; ///< fall, zusatz or datei
    QString Tabelle; ///< supplement table
    QString Gruppe, Kasse, Haus, HausEins; ///< its IK fields ("" for none)
};
/// The cut-off rule of the procedure with this key; nullptr for a procedure without one.
const Abgrenzregel* AbgrenzregelNamens(const QString& name);

/// A special search field a procedure offers: its caption and the places its value lives in. Two
/// or more places are alternatives (the value lives in different segment tables depending on the
/// message); the search ORs one subquery per place.
struct Suchfeld
{
    struct Ort
    {
        QString Tabelle; ///< the table whose rows belong to a message through its column Nachricht
        QString Feld; ///< the compared column
        QString Bedingung; ///< appended to the subquery as it stands ("" or " AND SUCH.…")
    };
    QString Überschrift;
    std::vector<Ort> Orte;
};

/// The special search fields of the procedure with this key, in the order of the combo; empty for
/// a procedure that offers none.
const std::vector<Suchfeld>& BesondereSuchfelder(const QString& verfahren);

/// The 21 procedures in the order of the procedure list.
const std::vector<Verfahren>& Verfahrensliste();
/// The procedure with this key; nullptr for none.
const Verfahren* VerfahrenNamens(const QString& name);
/// A column set as stored (prefixes and placeholders unresolved); empty for an unknown name.
const Spaltensatz& SpaltensatzNamens(const QString& name);
/// Every column set's name.
QStringList Spaltensätze();

/// Resolves the placeholders of a stored set: "[=V]" (the variant named V), "[?V]" (the same
/// unless `nachrichtenTyp` begins with V, then no prefix), "[#T]" (the variants of the message
/// type T) and "{VARIANTEN a,b}" in conditions (" SEGMENTTYPVARIANTE IN(…)"). The look-ups
/// answer the numbers of a name; an empty answer leaves the brackets empty.
struct Nachschlagen
{
    std::function<QList<qint32>(const QString&)> variante; ///< message-type variant by name
    std::function<QList<qint32>(const QString&)> typVarianten; ///< variants of a message type
    std::function<QList<qint32>(const QString&)> segmentVariante; ///< segment-type variant by name
};
Spaltensatz SpaltensatzAufbauen(const QString& name, const QString& nachrichtenTyp, const Nachschlagen& n);

/// The statement text of a column set shown in `txtSelect`: "SELECT" + the qualified columns
/// with their captions, " FROM Nachricht" and one join per table in the order of first use.
QString SelectText(const std::vector<Spalte>& spalten);

} // namespace versand
