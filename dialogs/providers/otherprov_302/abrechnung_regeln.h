// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// The rules of the provider billing workbench that need no form and no server: the six
/// procedures, the start parameters, the client restriction, the search condition, the search
/// history, the type lists, the multi-copy list, the cut-off orders, the delete decision, the
/// batch-check counts and the slip parameters.
namespace otherprov302
{

/// One of the six billing procedures of the workbench.
struct Verfahren
{
    int index = -1; ///< option index 0 … 5
    QString knopf; ///< caption of the option, "§302"
    QString gesetz; ///< law name, "§302 SGB V"
    QString fenster; ///< window caption
    QString startCode; ///< code of the start parameter "-T:"
    QString zusatzTabelle; ///< supplement table of the billing messages
    QString datumSpalte; ///< its invoice-date column
    bool nurRechnungsNR = false; ///< invoice number only in `RechnungsNR` (column set A)
    bool immerOhneEinzel = false; ///< never the single invoice numbers (column set B always)
    // The insured-person table of the name search.
    QString versTabelle, versName, versVorname;
    char nameVergleich = 'C', vornameVergleich = 'C'; ///< 'C' contains, 'S' starts with, 'E' equals
    // The cut-off order.
    QString abgrenzDienst, abgrenzKlasse, gruppenFeld, kassenFeld;
};

const std::vector<Verfahren>& AlleVerfahren();
/// By law name; nullptr for a law outside the six.
const Verfahren* VerfahrenZuGesetz(const QString& gesetz);
/// By start code, letters compared without case; nullptr for another code.
const Verfahren* VerfahrenZuCode(const QString& code);

/// The start text (after "-P:") that other programs pass: "-N" + IK + "-R" + invoice number
/// + " -T:" + procedure code, each part optional.
struct StartParameter
{
    bool mitN = false;
    QString ik; ///< only a nine-digit IK; empty otherwise
    bool ikUngültig = false; ///< an "N" part was given but did not carry nine digits
    bool mitR = false;
    QString rechnungsNummer;
    bool mitT = false;
    QString gesetzCode; ///< trimmed, as given
};
StartParameter StartParameterLesen(const QString& text);

/// The facility restriction from the client right: empty for a right with "ALL", otherwise
/// "Nummer IN (" + the runs of digits + ")", with a closing 0 when the right does not end in a
/// digit.
QString MandantBedingung(const QString& recht);

/// The message types that can be created under a procedure on the given day.
struct TypListe
{
    QStringList einträge;
    int vorgabe = -1; ///< the preselected entry, -1 for none
};
TypListe NachrichtenTypen(const QString& gesetz, const QDate& heute);
/// The message-type code of a list entry (compared exactly); empty for no known entry.
QString TypCode(const QString& eintrag);

/// The parameter text that starts a new message of the type for the provider.
QString NeuParameter(const QString& leistungserbringerText, const QString& typCode);
/// The dialog type and parameter that open a stored message.
QString ÖffnenDialogTyp(const QString& variante);
QString ÖffnenParameter(qint32 nachricht, qint32 leistungserbringer);

// ---------------------------------------------------------------------------------------------
// Search condition

/// The insurer box's entry for every insurer, and the days before today the billing period
/// starts with: what the search's inputs hold after the form's set-up.
inline const QString AlleKostenträger = QString::fromUtf8("<alle Kostenträger>");
constexpr int AbrechnungszeitraumTage = 14;

enum class NummernModus { Teil, Gleich, VonBis };
NummernModus NächsterModus(NummernModus modus);
QString ModusText(NummernModus modus);

struct SuchEingaben
{
    QString rechnungVon, rechnungBis;
    NummernModus modus = NummernModus::Teil;
    bool einzelRechnungsnummer = false;
    QString kostenträgerText; ///< text of the insurer combo
    bool kostenträgerGewählt = false; ///< an entry after "<alle Kostenträger>"
    QString leistungserbringerText; ///< text of the provider combo
    bool alleLeistungserbringer = false; ///< the client right holds "ALL"
    QString leistungserbringerInListe; ///< "IN (…)" of the facility's providers; empty before a facility
    bool gelöschteAnzeigen = false;
    bool nurAbgegrenzte = false;
    bool erweitert = false;
    QString name, vorname, dateiname, referenzNummer, transferNummer;
    int jahr = 2026; ///< current year, for the file reference numbers of §295
    std::vector<QString> vorsysteme; ///< allowed pre-system numbers; "0" last when all are allowed
    bool alleVorsysteme = false;
    QString vorsystemGewählt; ///< number of the chosen pre-system, empty for "<keine Auswahl>"
    std::optional<QDateTime> datumVon, datumBis;
};

struct SuchBedingung
{
    QString basis; ///< "WHERE …" without the date part
    QString bedingung; ///< with the date part
    /// Set when the search must not run; the German text says why.
    QString verweigert;
};

/// Builds the condition over the procedure's supplement table. Every typed value enters as a
/// literal; numbers are converted first (a reference or transfer number that is no number
/// refuses the search).
SuchBedingung SuchbedingungBilden(const Verfahren& v, const SuchEingaben& e);
/// The date condition of a widened window.
QString DatumsTeil(const Verfahren& v, const QDateTime& von, const QDateTime& bis);

// ---------------------------------------------------------------------------------------------
// Search history

class SuchHistorie
{
public:
    /// The entry a search records, empty when nothing is recorded.
    static QString Eintrag(const QString& von, const QString& bis, const QString& leistungserbringerText);
    /// Records a search; true when the set changed.
    bool Ergänzen(const QString& von, const QString& bis, const QString& leistungserbringerText);
    void Laden(const QStringList& einträge);
    void Leeren();
    /// The set in ascending order, compared without case.
    QStringList Einträge() const { return m_menge; }
    const QStringList& Anstehend() const { return m_anstehend; }
    bool Enthält(const QString& eintrag) const;

    /// An entry split into provider IK, "von" and "bis" (the smaller by binary comparison first).
    struct Auswahl
    {
        QString ik, von, bis;
    };
    static Auswahl Zerlegen(const QString& eintrag);

private:
    void hinzufügen(const QString& eintrag);
    QStringList m_menge;
    QStringList m_anstehend;
};

/// The hit limit from the stored settings: 50 for a value of 0 or less; otherwise as stored.
qint16 TrefferGrenzeAusEinstellung(const QString& wert);
/// The hit limit typed into the limit panel: 15 for 0.
qint16 TrefferGrenzeAusEingabe(const QString& wert);

// ---------------------------------------------------------------------------------------------
// Message rows, as the message list hands them over (elements 0 … 20)

struct Zeile
{
    QString kasse; ///< element 1, insurer IK
    QString rechnungsNummer; ///< element 2
    QString eingelesen; ///< element 3
    QString variante; ///< element 4
    QString laufendeNummer; ///< element 5
    QString vkz; ///< element 6
    QString kassenName; ///< element 7
    QString rechnungsDatum; ///< element 8
    QString test; ///< element 10
    QString von, nach; ///< elements 11, 12
    qint32 nummer = 0; ///< element 17
};

// ---------------------------------------------------------------------------------------------
// Multi-copy

struct MultikopieZeile
{
    bool ausgewählt = false;
    QString variante, laufendeNummer, vkz;
    QString kasse; ///< IK + " - " + name
    qint32 nummer = 0;
    QString rechnungsNummer;
};

/// One segment replacement of a copy: key, value, field position, and whether the field is only
/// replaced when present.
struct Ersetzung
{
    QString segment;
    QString wert;
    int position = 0;
    bool nurVorhanden = false;
    bool operator==(const Ersetzung&) const = default;
};

class Multikopie
{
public:
    static constexpr int Seite = 9;
    void Aufbauen(const std::vector<Zeile>& zeilen);
    const std::vector<MultikopieZeile>& Zeilen() const { return m_zeilen; }
    std::vector<MultikopieZeile>& Zeilen() { return m_zeilen; }
    int Anfang() const { return m_anfang; }
    bool Blättern() const { return m_zeilen.size() > 8; }
    bool Vorwärts();
    bool Rückwärts();
    /// The list row shown at page row k (0 … 8), nullptr beyond the list.
    MultikopieZeile* AufSeite(int k);
    QString Beschriftung(int k) const;
    /// "alle Zeilen wie Zeile" with the template box's text.
    void WieZeile(const QString& vorlage, bool alleSeiten, bool mitVKZ);

    static QString VKZ(const QString& text);
    static QString NurZiffern(const QString& text);
    static std::vector<Ersetzung> Ersetzungen(const QString& gesetz, const MultikopieZeile& z);

private:
    std::vector<MultikopieZeile> m_zeilen;
    int m_anfang = 1;
};

// ---------------------------------------------------------------------------------------------
// Cut-off, delete, batch check, slip

/// One record read for the cut-off of all insurer groups.
struct AbgrenzSatz
{
    QString gruppe;
    QString kasse;
    bool test = false;
    bool operator==(const AbgrenzSatz&) const = default;
};
/// One order per distinct group, insurer and test flag, in the order first met; records without
/// group place none.
std::vector<AbgrenzSatz> AbgrenzAufträge(const std::vector<AbgrenzSatz>& sätze);

enum class LöschSchritt {
    Verweigert, ///< cut off or sent: only archiving
    AlsGelöscht, ///< status becomes "L"
    Physisch ///< already "L": the record goes after a second question
};
LöschSchritt LöschEntscheidung(const QString& status);

struct PrüfZähler
{
    int geprüft = 0, ok = 0, fehlerhaft = 0, ausgenommen = 0, nichtPrüfbar = 0;
    QString fehlerTexte;
    void Zählen(const QString& rückgabe, bool ausgenommenFlag, bool hatFehler);
    QString Ergebnis() const;
    QString Warnung() const;
};

/// The 18 elements of the slip job (element 0 the caption, then the texts of 1 … 17).
struct Begleitzettel
{
    QString fenster;
    QDateTime jetzt;
    QString papierKennung;
    qint32 datei = 0;
    QString benutzer;
};
/// Elements 0 … 17 of the job as texts (dates as "dd.MM.yyyy hh:mm:ss").
QStringList BegleitzettelElemente(const Begleitzettel& b);
QString PapierSchlüssel(const QString& comboText);

/// The label sort key of the option index 0 … 2.
QString EtikettenSortierung(int index);

// ---------------------------------------------------------------------------------------------
// List, hit panel, selections and find-next

/// The caption of the message frame for the shown rows.
QString ListenÜberschrift(int zeilen);
/// "Von bis anzeigen": the hit indices (1-based) from the two fields; "bis" is lowered to the
/// hit count, a "von" below 1 counts as 1; empty when "von" lies beyond "bis".
std::vector<int> TrefferBereich(const QString& von, const QString& bis, int anzahl);
/// The invoice-number mode after a change of the "bis" field.
NummernModus ModusNachBisÄnderung(NummernModus modus, const QString& von, const QString& bis);

/// The four selections over the rows of the last search: insurer, read-in date, invoice date
/// and invoice number, each key in the order first met.
class AuswahlListen
{
public:
    enum Art { Kasse, Eingelesen, Rechnungsdatum, RechnungsNummer };
    void Aufbauen(const std::vector<Zeile>& zeilen);
    QStringList Schlüssel(Art art) const { return m_schlüssel[art]; }
    /// The indices (0-based) of the rows of a key; every row for "<keine Auswahl>", so that
    /// choosing it shows the whole list again instead of an empty one.
    std::vector<int> Zeilen(Art art, const QString& text) const;

private:
    QStringList m_schlüssel[4];
    std::vector<std::vector<int>> m_zeilen[4];
    int m_anzahl = 0;
};

/// Find-next in a combo's entries: the index of the next entry after `gewählt` whose text holds
/// the search text (without case), wrapping once from entry 1; -1 when none does.
int Weitersuchen(const QStringList& einträge, int gewählt, const QString& suchText);

/// Whether a procedure may be chosen: always unless the display type is 5; then only when the
/// law's number is the session's default law.
bool GesetzZugelassen(int anzeigeTyp, int gesetzNummer, int vorgabeGesetz);

/// The kind column of a file row as the file grid shows it.
QString DateiArtText(const QString& art, const QString& nutzerBereich);

/// Whether a file row's kind is an insurer file.
bool IstKassenDatei(const QString& art);
/// The dispatch-unit type names the file search looks in: per law; §295 by number all five
/// of its file types, by name the one named by characters 2 to 4 of the text; empty for none.
QStringList DateiTypen(const QString& gesetz, const QString& suchText);
/// The part of the file condition after the types: the reference numbers of a numeric text
/// (under §295 also the year-coded forms), else the file name, always as a literal.
QString DateiSuchBedingung(bool gesetz295, const QString& suchText, int jahr);

/// The settings record: "otherprov_302", the hit limit and the history in ascending order.
QStringList EinstellungSchreiben(qint16 grenze, const SuchHistorie& historie);

} // namespace otherprov302
