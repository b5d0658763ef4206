// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// The conditions of the dispatch-log search: the form's choices as one condition over the
/// table Nachricht. Every typed value enters as an SQL literal; number lists only as digits.
namespace versand
{

/// The special search field chosen (its table, field and extra condition; a group of
/// alternatives lists several).
struct BesonderesSuchfeld
{
    struct Ort
    {
        QString tabelle;
        QString feld;
        QString bedingung;
    };
    QList<Ort> orte;
    QString operation; ///< "enthält", "enthält nicht", "ist gleich", "ist nicht leer", "ist leer", "beginnt mit",
                       ///< "zwischen"
    QString wert1;
    QString wert2;
};

/// What the form offers the search.
struct Suchauswahl
{
    // The procedure.
    QString verfahren; ///< procedure key
    bool fallverfahren = true;
    QString fehlerSegmentTabelle = QStringLiteral("SegmentFehlermeldung");
    QString zusatz = QStringLiteral("302"); ///< suffix of NachrichtenZusatz…
    QString kkgSpalte = QStringLiteral("IKKKG");
    QList<qint32> varianten; ///< the variants of the chosen types (empty: "IN (0)")
    QString fehlerVariantenListe = QStringLiteral("(0)"); ///< §301 Abs 4 XML: the variants of its type ".FEH"

    // The menus.
    bool senden = true, empfangen = true;
    bool echtdaten = true, testdaten = true;
    bool fehlerhaft = true, positiv = true;
    bool nichtVersendet = false, versendet = false;
    bool abgegrenzt = false, alle = true;
    bool verdichtungenAusblenden = true;
    bool gelöschte = false, nichtGelöschte = true;

    // The period.
    bool datumDerVerarbeitung = false;
    QDateTime von, bis;

    // Client, provider, insurer group.
    enum class Mandant { Keiner, Einzeln, AlleDesBenutzers, Alle };
    Mandant mandant = Mandant::Alle;
    QString mandantIK;
    QString mandantenIKListe; ///< "IN ('…', …)"; empty: the user may see all clients
    bool leSichtbar = false;
    QString leIK; ///< a chosen provider
    QString leINListe; ///< the providers of the client(s), "(…)"
    bool leNamenVorhanden = false;
    bool mehrereMandanten = false;
    QString kkgIK;
    qint32 kkgNummer = 0;

    // Processing state.
    bool bearbeitet = false, wiedervorlage = false, bearbeiteteAnzeigen = false;

    // Extended search.
    bool erweitert = false;
    bool dguvGewählt = false; ///< the menu entry "§301 Abs.1 SGB V DGUV" is checked
    QString fachabteilung; ///< key; empty for none
    QString benutzer; ///< empty for none
    std::optional<BesonderesSuchfeld> suchfeld;
    QString nachrichtStatus; ///< letter; empty for none
    bool statusNicht = false;

    bool nurLetzte = false;
    QString nummern; ///< "(n, m …)" for the form search; empty for none

    // Common tail.
    std::optional<qint32> vorsystem; ///< chosen source system
    QList<qint32> vorsystemListe;
    bool kassenSicht = false; ///< insurer-side user without "ALL"
    QString kassenINListe; ///< "IN (…)" of the permitted insurers
};

/// The condition built from the choices.
struct Suchbedingung
{
    QString C; ///< "WHERE " + …, without the order
    QString fallTeil; ///< for case procedures: the messages with a case
    QString bindungsTeil; ///< … and those without one
    bool zählen = false; ///< the count pass of processed messages runs first
    /// The reads in order: each a condition with " ORDER BY Nummer DESC".
    QList<QString> lesungen() const;
    /// The count pass's condition.
    QString zählBedingung() const;
};

/// The form search's condition. Raises -90000 with the check's message when a number list is
/// not numeric.
Suchbedingung FormSuche(const Suchauswahl& a);

/// The number search's condition: the procedure, the number list or admission numbers, the
/// source system and the rights; `check` the condition of the other procedures' messages.
struct Nummernsuche
{
    QString C;
    QString prüfung; ///< "WHERE NOT " + T + B, empty for admission numbers
    /// The check for the listed numbers that are not among `gefunden`, the messages C found
    /// (which are the procedure's already); empty for admission numbers or when none is left.
    QString prüfungOhne(const QList<qint32>& gefunden) const;

    QString variantenTeil; ///< T
    QList<QList<qint32>> gruppen; ///< the listed numbers, in groups of at most 1000
};
Nummernsuche NummernSuche(const Suchauswahl& a, const QString& text, bool aufnahmenummern);

/// "(" and ")" removed, ":" and ";" made ",", double blanks single, CR and LF removed, trimmed, a
/// trailing comma dropped and the rest in parentheses; "" stays "".
QString KlammernMe(const QString& text);
/// The client numbers of a rights text (runs of digits, any other character between them) as
/// "(12, 15)"; "()" for none.
QString MandantenNummernListe(const QString& rechte);
/// The first part of a search-history text "(a)(b)…" without its brackets, taken off the text;
/// "" when no ")(" is left, so the last part is never read.
QString HistorieTeilNehmen(QString& text);
/// Whether a number text holds only digits, blanks, "(", ")" and ",".
bool NummernZeichenGültig(const QString& text);
/// The message "Die Suchvorgabe ist nicht Nummerisch." with the text.
QString NichtNummerischMeldung(const QString& text);
/// The numbers of a list text in groups of at most 1000.
QList<QList<qint32>> NummernGruppieren(const QString& text, qsizetype gruppe = 1000);
/// The variant list T of the condition.
QString VariantenTeil(const QList<qint32>& varianten);
/// Merges two lists sorted descending into one descending list.
QList<qint32> AbsteigendMischen(const QList<qint32>& a, const QList<qint32>& b);

} // namespace versand
