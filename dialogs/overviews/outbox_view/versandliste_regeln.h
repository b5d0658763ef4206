// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// The rules of the dispatch list and the message list that need no form: the procedure table,
/// the search condition of a filter state, the batches of the cut-off orders and the texts of
/// the number lists and the export.
namespace versandliste
{

/// Which of the two programs of the form runs.
enum class Programm { Versandliste, Nachrichtenliste };

/// How a chosen client narrows the messages of a procedure.
enum class Mandantenfilter { Fall, FallKH, Zusatz302, Zusatz105, Zusatz300, Mandant };

/// What the procedure does with the provider list.
enum class Anbieterliste { Verborgen, Zeigen, Füllen };

struct Verfahren
{
    QString Name; ///< key and label text
    QString Menü; ///< object name of the menu entry
    QString Beschriftung; ///< caption of the menu entry
    QString GruppeKK, Gruppe; ///< partner field of the group (insurer installation, others)
    QString DavFeld;
    QString Abgrenzkennung; ///< key of the cut-off service
    Mandantenfilter Filter = Mandantenfilter::Mandant;
    Anbieterliste Anbieter = Anbieterliste::Verborgen;
    bool TypenUnten = false; ///< the message-type list stands below the provider list
    qint32 Listenplatz = 0; ///< place in the message list, 0 when it is not offered there
    Anbieterliste ListeAnbieter = Anbieterliste::Verborgen;
    Mandantenfilter ListeFilter = Mandantenfilter::Mandant;

    /// The key the structure tables know the procedure by (the DGUV entry is §301's).
    QString Strukturname() const;
    bool istDguv() const { return Name == QStringLiteral("§301 Abs 1 SGB V DGUV"); }
};

inline const QString Dguv = QStringLiteral("§301 Abs 1 SGB V DGUV");

/// The procedures the program may offer, in its order (17 for the dispatch list, 14 for the
/// message list).
const std::vector<Verfahren>& Verfahrenstabelle(Programm programm);
/// Every row of the table, in the dispatch list's order.
const std::vector<Verfahren>& AlleVerfahren();

/// The key of the cut-off service a row-menu cut-off of a message of the procedure uses; ""
/// for the procedures whose rows are not cut off from the list.
QString ZeilenAbgrenzkennung(const QString& verfahren);

/// The choices of the form that make up the search condition.
struct Suchzustand
{
    Programm programm = Programm::Versandliste;
    bool kk = false; ///< insurer installation
    QString von, bis; ///< the period boxes
    const Verfahren* verfahren = nullptr;
    /// The chosen client's item ("IK; Name") and number; an empty item for "<alle Mandanten>".
    QString mandant;
    qint32 mandantNummer = 0;
    /// The client list holds neither items nor "<alle Mandanten>".
    bool keinMandant = false;
    /// The chosen provider's item, "" for none or "<alle Leistungserbringer>".
    QString leistungserbringer;
    bool dguv = false;
    QList<qint32> varianten;
    bool abgegrenzt = false, nichtAbgegrenzt = true;
    bool test = false;
    bool gelöscht = false, nichtGelöscht = true;
    std::optional<qint32> vorsystem;
    QList<qint32> vorsystemListe; ///< with the trailing 0 for a user who may see every system
    QString fallNummer, name, vorname; ///< message list only
};

/// The condition of the search; nullopt when the search ends before it reads (a period box
/// without a date, no procedure, no client to see).
std::optional<QString> Bedingung(const Suchzustand& z);

/// A period box's date; nullopt for a text that is no date.
std::optional<QDateTime> DatumAusText(const QString& text);

/// "(" + the numbers joined by ", " + ")".
QString NummernListe(const QList<qint32>& nummern);
/// The numbers in batches for the cut-off orders: each batch holds its first number and as many
/// more as fit into fewer than 37 characters, each further number counted with ", " behind it.
QList<QList<qint32>> Abgrenzpakete(const QList<qint32>& nummern);

/// One line of the export: the cells of a grid row, each written as a CSV cell with ",".
QString ExportZeile(const QStringList& zellen);
/// The export's file name without folder: "VL" + "ddmmyyyy hh.mm.ss".
QString ExportName(const QDateTime& zeitpunkt);

/// The summary of a re-check run.
QString NeuPrüfenText(qint32 geprüft, qint32 ok, qint32 fehlerhaft, qint32 ausgenommen);

} // namespace versandliste
