// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// The rules of the cost management that need no form: the procedures it offers, their case
/// categories, the conditions of the category evaluations, the period conditions and the
/// distribution engine that turns fetched cases into the text result.
namespace kosten
{

using platform::automation::Variant;

/// One procedure of the cost management with its form set-up.
struct Verfahren
{
    QString schlüssel; ///< key in the session's procedure table ("§301 Abs 1 SGB V")
    QString menü; ///< object name of its menu entry ("mnu301")
    QString menütext; ///< caption of its menu entry
    QString davSpalte; ///< partner column of the data acceptance office
    QString zählerSpalte; ///< partner counter column
    bool leistungserbringer = false; ///< the provider combo and partner kind are shown
    bool nurCsv = false; ///< "nur als .CSV" is shown
    bool rahmenFlag = true; ///< the partner frames stay as they are
    QString statusspalte; ///< ninth case column; empty: unchanged
    bool fallErgebnis = false; ///< the result rows are insurer cases
    QString ausgeblendet; ///< message type left out of a case's preview
};

/// The eleven procedures in offer order.
const std::vector<Verfahren>& AlleVerfahren();
/// The procedure of the key; nullptr for an unknown key.
const Verfahren* VerfahrenZu(const QString& schlüssel);

/// One case category of a procedure's catalogue.
struct Fallkategorie
{
    QString gruppe;
    QString bezeichnung;
    QString bedingung; ///< only for the XML rehabilitation procedure, with {N}, {N7} and {EBE} open
};

/// The catalogue of a procedure in catalogue order. The three specialist-outpatient labels of
/// the outpatient-surgery group come only with `amboAsv` (the server setting).
QList<Fallkategorie> Katalog(const QString& verfahren, bool amboAsv);

/// The catalogue sorted as the tree shows it: by label (for the XML procedure by group + ":" +
/// label), a later entry of the same key replacing the earlier one, without regard to case.
QList<Fallkategorie> KategorienSortieren(const QList<Fallkategorie>& kategorien, bool nachGruppe);

/// The tree: groups in ascending order, each with its labels in the order of the sorted
/// catalogue; blank labels left out.
struct Kategoriegruppe
{
    QString gruppe;
    QStringList bezeichnungen;
};
QList<Kategoriegruppe> Kategorienbaum(const QList<Fallkategorie>& sortiert);

/// The result columns of a procedure; empty for one that keeps the columns it finds.
QStringList Ergebnisspalten(const QString& verfahren, const QString& statusspalte);
/// The invoice fields of the §300 and §302 supplement tables, in the order of their result grid.
QStringList Rechnungsfelder300302();
/// The 24 case columns the case fetch reads.
QStringList Fallspalten(const QString& statusspalte);

/// The clause that keeps only the newest insurer case of a hospital case.
extern const QString NeuesterFall;
/// The closed-case clause.
extern const QString NichtAbgeschlossen;

/// " AND …" → "WHERE …"; any other text unchanged.
QString WhereStattAnd(const QString& text);

/// The two period fields as the earlier and later date; nullopt unless both are dates.
std::optional<std::pair<double, double>> Zeitraum(const QString& von, const QString& bis);

/// The period conditions of the statistics run ("" without a period).
enum class Zeitraumart { AufnahmeDatum, Hinzugefuegt, AbrechnungsDatum, Eingelesen, ErsterTag, Rechnungsdatum };
QString Zeitraumbedingung(Zeitraumart art, const QString& von, const QString& bis);

/// The caller's part of a category: which period and whether the closed-case clause goes in.
enum class Rezept { A, A0, A06, A04, B, B0, S, E, T, TA, TF, Keins };

/// One distribution entry of an evaluation.
struct Verteilungseintrag
{
    Verteilungseintrag(QString b = {},
        int s = 0,
        QString a = {},
        QString zweiter = {},
        QList<int> sp = {},
        QList<std::pair<QString, QString>> ü = {})
        : beschriftung(std::move(b))
        , spalte(s)
        , art(std::move(a))
        , zweiterTyp(std::move(zweiter))
        , spalten(std::move(sp))
        , übersichtsspalten(std::move(ü))
    { }
    QString beschriftung; ///< first line; for "Zeit zwischen" the first message type
    int spalte = 0; ///< case column
    QString art; ///< "Verteilung", "SummeProSchlüssel", "SummeProSchlüssel/100", "Zeit zwischen", …
    QString zweiterTyp; ///< "Zeit zwischen": the second message type
    QList<int> spalten; ///< "VerteilungProSpalte/100": value, date and kind column
    /// "Summen": the (table, column) pairs of the message overview; values 1 to 5 are invoice
    /// number, invoice date "yyyymmdd", amount, processing code and case key.
    QList<std::pair<QString, QString>> übersichtsspalten;
};

/// What a category evaluation leaves for the engine.
struct Auswertungsdefinition
{
    QString nachrichtenTyp; ///< main message type of the category
    QString beschriftung;
    QList<Verteilungseintrag> einträge;
};

/// The form choices an evaluation reads.
struct Auswertungsumgebung
{
    QString verfahren; ///< current procedure key
    bool fallModus = true; ///< display type selects by case conditions
    bool abgeschlossenAus = false; ///< "Keine als abgeschlossen markierten Fälle" ticked and enabled
    QDate heute = QDate::currentDate();
    QString von, bis; ///< the period fields
    /// The parenthesised, quoted list of the variants of a message type of a procedure.
    std::function<QString(const QString& verfahren, const QString& typ)> typVarianten;
    /// The variant number of a variant key ("MEDR03-21"), as text.
    std::function<QString(const QString& variante)> variantenNummer;
};

/// An evaluated category: the condition the fetch gets and the definition for the engine.
struct Kategorieauswertung
{
    QString bedingung;
    Auswertungsdefinition definition;
    bool mahnen = false; ///< the reminder tab is shown
    bool mitSummen = false; ///< the case grid gets the sum columns
    bool verprobung = false; ///< the check print button "&Verprobung" is shown
    QString fetchTyp; ///< main message type for the message-based selection modes; "" for none
    Rezept rezept = Rezept::Keins;
};

/// Whether the statistics run has an evaluation for the label under the procedure.
bool HatAuswertung(const QString& verfahren, const QString& bezeichnung);
/// The recipe of a label (the caller's part of the condition); Keins for a label without one.
Rezept RezeptZu(const QString& bezeichnung);
/// The caller's part of a recipe: partner condition, period and closed-case text.
QString Laufbedingung(Rezept r, const QString& partner, const QString& von, const QString& bis, bool abgeschlossen);

/// The evaluation of a category label with the run's condition; nullopt for a label without one.
/// For the XML rehabilitation procedure `gruppe` and `katalogBedingung` name the selected node.
std::optional<Kategorieauswertung> KategorieAuswerten(const QString& bezeichnung,
    const QString& laufText,
    const Auswertungsumgebung& u,
    const QString& gruppe = {},
    const QString& katalogBedingung = {});

/// The extra clauses of the case fetch: cost-bearer function, private insurers and source systems.
/// `kostenträger` is "KV" or "RV" under the XML procedure; `pkvListe` the IN list of the private
/// insurers' IKs; `vorsysteme` the IN list of the permitted source systems ("" for all).
QString Fallzusatz(
    const QString& verfahren, const QString& kostenträger, const QString& pkvListe, const QString& vorsysteme);

/// A case row: element n is case column n (element 0 unused).
using Fallzeile = QList<Variant>;

/// The week key "yyyyww" of a date: weeks start on Sunday, week 1 holds 1 January.
QString Wochenschlüssel(const QDate& d);
/// "yyyymmdd" (a text or a number) as a date; nullopt for anything else.
std::optional<QDate> DatumAusJJJJMMTT(const Variant& wert);
/// The elements `start` to `start` + `anzahl` − 1 of a list counted from 1; the count is cut to
/// what the list holds from `start` on.
QList<qint32> ListenAusschnitt(const QList<qint32>& liste, qint32 start, qint32 anzahl);

/// What the engine asks of the server per case.
struct Engine
{
    /// The read-in time (automation date) of the case's latest message of the type; nullopt for none.
    std::function<std::optional<double>(qint32 fallKK, const QString& typ)> eingelesen;
    /// Whether the type has variants in the current procedure.
    std::function<bool(const QString& typ)> hatVarianten;
    std::function<void(qint32 wert, qint32 max)> fortschritt;
    /// The status-bar text of the entry being worked on ("Summe pro Schlüssel", …).
    std::function<void(const QString& text)> status;
    /// "Summen": the message overview rows (each a list from 1 in the order of the columns) of
    /// the messages of the type's variants of these cases, by read-in time.
    std::function<QList<Fallzeile>(
        const QList<qint32>& fälle, const QString& typ, const QList<std::pair<QString, QString>>& spalten)>
        übersicht;
    /// "Summen": the sum cells of a case row (index into the cases): numbers, total, last date.
    std::function<void(qint32 zeile, const QString& nummern, const QString& betrag, const QString& datum)> summenZeile;
};

/// The status-bar text of an entry's kind: "Verteilung", "Verteilung pro Spalte/100", "Summe pro
/// Schlüssel", "Summe pro Schlüssel/100", "Summen" or "Zeit zwischen A und B"; "" for another kind.
QString Statustext(const Verteilungseintrag& eintrag);

/// The text result of the definition over the cases (lines, without line ends). Date texts of
/// "Verteilung" columns are turned into dates in the rows.
QStringList StatistikAufbereiten(QList<Fallzeile>& fälle, const Auswertungsdefinition& def, const Engine& e = {});

/// One message of the outpatient-surgery fee statistics: its invoice number, location text,
/// contract mark and the parallel lists of its fees (team member, fee kind, count, amount and,
/// for the material costs, explanation code), with the single payments (explanation, amount).
struct AmboNachricht
{
    QString rechnungsNr, standort, vertrag;
    QStringList team, entgeltart, anzahl, betrag, erläuterung;
    QStringList einzelErläuterung, einzelBetrag;
};

/// The sum rows of "ASV GOP Statistik" (without `mitErläuterung`: fee kind, count, sum, team
/// member, contract mark, location) or of "ASV Sachkosten Statistik 2b" (fee kind, explanation
/// code, explanation text, count, sum, team member, contract mark, location), in key order
/// without regard to case. Only the first message of an invoice number counts (the newest, the
/// messages come newest first). `erläuterungText` names an explanation code.
QList<QStringList> AmboSummen(const QList<AmboNachricht>& nachrichten,
    bool mitErläuterung,
    const std::function<QString(const QString&)>& erläuterungText = {});

/// The quarter "yyyyq" of a "yyyymmdd" text; "" for another length or month.
QString QuartalAusJJJJMMTT(const QString& tag);

/// The separator line of the text result.
extern const QString Trennlinie;

} // namespace kosten
