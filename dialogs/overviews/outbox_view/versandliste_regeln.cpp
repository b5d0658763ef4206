// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/outbox_view/versandliste_regeln.h"

#include "dialogs/shared/list_template/listen_vorlage.h"
#include "framework/base/csv_text.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace versandliste
{

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Turns the state of the search form into the WHERE text for the messages and supplies the related
// tables and texts. The procedures come from a tab-separated resource that is read once and kept
// for the life of the program; the message list uses a sorted selection of it. Bedingung joins its
// clauses in a fixed order, with the procedure deciding which table a chosen client is looked up
// in, and returns no value when the state allows no search. The small helpers above it build
// single clauses that start with " AND", so they can only follow an opened WHERE.
Mandantenfilter filterAus(const QString& t)
{
    static const QHash<QString, Mandantenfilter> arten {{QStringLiteral("Fall"), Mandantenfilter::Fall},
        {QStringLiteral("FallKH"), Mandantenfilter::FallKH},
        {QStringLiteral("302"), Mandantenfilter::Zusatz302},
        {QStringLiteral("105"), Mandantenfilter::Zusatz105},
        {QStringLiteral("300"), Mandantenfilter::Zusatz300}};
    // An empty or unknown entry falls back to the message's own client number, so a blank column
    // still gives a working filter.
    return arten.value(t, Mandantenfilter::Mandant);
}

Anbieterliste anbieterAus(const QString& t)
{
    // The word with the umlaut needs the UTF-16 literal; read as Latin-1, the two UTF-8 bytes of ü
    // would not match. Other texts, including an empty one, mean hidden.
    return t == QStringLiteral("füllen") ? Anbieterliste::Füllen
        : t == QLatin1String("zeigen")   ? Anbieterliste::Zeigen
                                         : Anbieterliste::Verborgen;
}

// Skips empty lines and lines starting with #, takes the first remaining line as the header and
// each later one as a procedure.
std::vector<Verfahren> tabelleLesen()
{
    QFile f(QStringLiteral(":/outbox_view/verfahren.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        throw platform::automation::AutomationError(-90000, QStringLiteral("Die Verfahrenstabelle fehlt."));
    std::vector<Verfahren> v;
    QStringList kopf;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        // Empty fields are kept; dropping them would shift all columns behind them.
        const QStringList z = zeile.split(QLatin1Char('\t'));
        if (kopf.isEmpty()) {
            kopf = z;
            continue;
        }
        // Fields are found by header name, so the column order is free. A missing column or a
        // short row gives an empty string, because value() tolerates an index that is out of
        // range.
        const auto feld = [&](const char* name) { return z.value(kopf.indexOf(QString::fromUtf8(name))); };
        Verfahren e;
        e.Name = feld("Name");
        e.Menü = feld("Menü");
        e.Beschriftung = feld("Beschriftung");
        e.GruppeKK = feld("GruppeKK");
        e.Gruppe = feld("Gruppe");
        e.DavFeld = feld("DAV");
        e.Abgrenzkennung = feld("Abgrenzen");
        e.Filter = filterAus(feld("Filter"));
        e.Anbieter = anbieterAus(feld("Anbieter"));
        e.TypenUnten = feld("Oben") == QLatin1String("1");
        // Blank or non-numeric text gives 0, which keeps the procedure out of the message list.
        e.Listenplatz = feld("Liste").toInt();
        e.ListeAnbieter = anbieterAus(feld("ListeAnbieter"));
        e.ListeFilter = filterAus(feld("ListeFilter"));
        v.push_back(std::move(e));
    }
    return v;
}

// An empty result means the filter has no supplement table; Bedingung relies on that test.
QString zusatzTabelle(Mandantenfilter f)
{
    switch (f) {
    case Mandantenfilter::Zusatz302:
        return QStringLiteral("NachrichtenZusatz302");
    case Mandantenfilter::Zusatz105:
        return QStringLiteral("NachrichtenZusatz105");
    case Mandantenfilter::Zusatz300:
        return QStringLiteral("NachrichtenZusatz300");
    default:
        return {};
    }
}

/// The supplement tables correlate with the counted message by its number.
QString zusatzFilter(Mandantenfilter f, const QString& ik)
{
    // Call it only with one of the three supplement filters, since for others the table name after
    // FROM would be empty.
    return QStringLiteral(" AND EXISTS (SELECT * FROM ") + zusatzTabelle(f)
        + QStringLiteral(" N WHERE N.LeistungsErbringerIK = ") + D::SQLText(ik)
        + QStringLiteral(" AND N.NachrichtNr = Nachricht.Nummer)");
}

QString mandantenFilter(const Suchzustand& z, Mandantenfilter f)
{
    // The client text begins with a nine-character identifier: "260100012; Klinik" gives
    // "260100012".
    const QString ik = z.mandant.left(9);
    switch (f) {
    case Mandantenfilter::Fall:
        // Only the filter Fall looks at kk; FallKH uses the hospital's case table even when kk is
        // set.
        if (z.kk)
            return QStringLiteral(" AND EXISTS (SELECT * FROM FallKK F WHERE F.IKKK = ") + D::SQLText(ik)
                + QStringLiteral(" AND Nachricht.FallNrKK = F.Nummer)");
        [[fallthrough]];
    case Mandantenfilter::FallKH:
        return QStringLiteral(" AND EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = ") + D::SQLText(ik)
            + QStringLiteral(" AND Nachricht.FallNr = F.Nummer)");
    case Mandantenfilter::Zusatz302:
    case Mandantenfilter::Zusatz105:
    case Mandantenfilter::Zusatz300:
        return zusatzFilter(f, ik);
    case Mandantenfilter::Mandant:
        break;
    }
    // A procedure without a case or supplement table narrows by the message's own client, so
    // that a chosen client always restricts.
    return QStringLiteral(" AND Mandant = ") + D::SQLZahl(z.mandantNummer);
}

// {1, 22} gives "(1, 22)". An empty list gives "()", which is not valid after IN, so callers check
// for it first.
QString zahlenListe(const QList<qint32>& zahlen)
{
    QStringList t;
    for (qint32 n : zahlen)
        t << QString::number(n);
    return QStringLiteral("(") + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// The DGUV procedure shares the structure of §301 Abs 1 SGB V and is looked up under that name;
// the others use their own.
QString Verfahren::Strukturname() const
{
    return istDguv() ? QStringLiteral("§301 Abs 1 SGB V") : Name;
}

// References and pointers into this table stay valid while the program runs, which a search state
// relies on when it stores a procedure's address.
const std::vector<Verfahren>& AlleVerfahren()
{
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const std::vector<Verfahren> alle = tabelleLesen();
    return alle;
}

// The message list holds copies of the rows, so the same procedure has a different address in each
// table; compare by name, not by pointer.
const std::vector<Verfahren>& Verfahrenstabelle(Programm programm)
{
    static const std::vector<Verfahren> liste = [] {
        std::vector<Verfahren> v;
        for (const Verfahren& e : AlleVerfahren())
            if (e.Listenplatz > 0)
                v.push_back(e);
        // Stable, so procedures with the same place keep their order from the file.
        std::stable_sort(
            v.begin(), v.end(), [](const Verfahren& a, const Verfahren& b) { return a.Listenplatz < b.Listenplatz; });
        return v;
    }();
    return programm == Programm::Versandliste ? AlleVerfahren() : liste;
}

// Independent of the Abgrenzkennung field: §115f SGB V has a value there but none here, where
// names not in the map give an empty string.
QString ZeilenAbgrenzkennung(const QString& verfahren)
{
    static const QHash<QString, QString> kennung {
        {QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN")},
        {QStringLiteral("§301 Abs 1 SGB V DGUV"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN")},
        {QStringLiteral("PKV 301"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_PKV")},
        {QStringLiteral("§301 Abs 4 SGB V"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014")},
        {QStringLiteral("EDIKUR"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_EDIKUR")},
        {QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_3014XML")}};
    return kennung.value(verfahren);
}

// Blank text and text that is no date give no value silently; only a conversion that fails after
// passing the date check is also reported.
std::optional<QDateTime> DatumAusText(const QString& text)
{
    using platform::automation::Variant;
    const Variant wert(text.trimmed());
    if (text.trimmed().isEmpty() || !framework::base::kalVORITesKonvertierung::IstDatum(wert))
        return std::nullopt;
    try {
        return framework::dialog::DatumLesen(framework::base::kalVORITesKonvertierung::DatumAusWert(wert));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Datum der Suche"));
        return std::nullopt;
    }
}

// No value means that no search is possible, which differs from a condition without matches. The
// subqueries refer to the outer table as Nachricht, so the statement using this text must have it
// under that name.
std::optional<QString> Bedingung(const Suchzustand& z)
{
    if (!z.verfahren)
        return std::nullopt;
    const auto a = DatumAusText(z.von);
    const auto b = DatumAusText(z.bis);
    // Checked ahead of the case number branch, so a message list search by case number also needs
    // two readable dates.
    if (!a || !b)
        return std::nullopt;
    const bool liste = z.programm == Programm::Nachrichtenliste;
    QString c;
    // The case number replaces the period and the name; the client, variant and source system
    // clauses below still apply.
    if (liste && !z.fallNummer.trimmed().isEmpty()) {
        c = QStringLiteral("WHERE EXISTS (SELECT * From FallKH FKH WHERE FKH.FallNrKH = ") + D::SQLText(z.fallNummer)
            + QStringLiteral(" AND FKH.Nummer = Nachricht.FallNr)");
    } else {
        // BETWEEN matches nothing when its lower bound is the larger one, so dates entered in
        // reverse are swapped.
        const QDateTime& früh = *b < *a ? *b : *a;
        const QDateTime& spät = *b < *a ? *a : *b;
        c = QStringLiteral("WHERE Eingelesen BETWEEN ") + D::SQLDatum(früh) + QStringLiteral(" AND ")
            + D::SQLDatum(spät);
        // The typed name parts are quoted and their wildcards made literal.
        if (liste && !z.name.isEmpty() && !z.vorname.isEmpty())
            c += QStringLiteral(" AND EXISTS (SELECT * From FallKH FKH WHERE FKH.Name LIKE ")
                + D::SQLLikeMuster(z.name, QStringLiteral("%"), QStringLiteral("%"))
                + QStringLiteral(" AND FKH.Vorname LIKE ")
                + D::SQLLikeMuster(z.vorname, QStringLiteral("%"), QStringLiteral("%"))
                + QStringLiteral(" AND FKH.Nummer = Nachricht.FallNr)");
    }

    if (!z.mandant.isEmpty()) {
        const Mandantenfilter f = liste ? z.verfahren->ListeFilter : z.verfahren->Filter;
        // The provider clause needs a supplement table. If the current list's filter has none, the
        // procedure's dispatch filter is used: with FallKH for the message list and Zusatz302 for
        // the dispatch list, the result is Zusatz302.
        const Mandantenfilter anbieterTabelle = zusatzTabelle(f).isEmpty()
            ? (z.verfahren->Filter == Mandantenfilter::Mandant ? Mandantenfilter::Mandant : z.verfahren->Filter)
            : f;
        // A provider replaces the client clause instead of adding to it, and it counts only while
        // a client is chosen.
        if (!z.leistungserbringer.isEmpty() && !zusatzTabelle(anbieterTabelle).isEmpty())
            c += zusatzFilter(anbieterTabelle, z.leistungserbringer.left(9));
        else
            c += mandantenFilter(z, f);
    } else if (z.keinMandant) {
        // With no client chosen and this flag off, the search simply runs without a client clause.
        return std::nullopt;
    }

    if (!liste && z.dguv)
        c += QStringLiteral(" AND EXISTS (SELECT * From SegmentFunktion FKT WHERE FKT.Nachricht = Nachricht.Nummer "
                            "AND (FKT.EmpfängerIK LIKE '12%' OR FKT.AbsenderIK LIKE '12%'))");

    // Without a variant nothing can match, and IN () would be invalid SQL.
    if (z.varianten.isEmpty())
        return std::nullopt;
    c += QStringLiteral(" AND NachrichtenTypVariante IN ") + zahlenListe(z.varianten);

    if (!liste) {
        // Equal flags, both on or both off, mean no choice, leaving only 'V' excluded. With one
        // flag on, the result is either exactly 'S' or everything except 'S' and 'V'.
        if (z.abgegrenzt == z.nichtAbgegrenzt)
            c += QStringLiteral(" AND Nachrichtstatus NOT IN ('V')");
        else if (z.abgegrenzt)
            c += QStringLiteral(" AND Nachrichtstatus = 'S'");
        else
            c += QStringLiteral(" AND Nachrichtstatus NOT IN ('S', 'V')");
        // Shows either test messages or real ones, never both together.
        c += z.test ? QStringLiteral(" AND Testnachricht") : QStringLiteral(" AND NOT Testnachricht");
        // Equal flags add no clause, so deleted and undeleted messages appear together.
        if (z.gelöscht != z.nichtGelöscht)
            c += z.gelöscht ? QStringLiteral(" AND Nachrichtstatus = 'L'")
                            : QStringLiteral(" AND Nachrichtstatus <> 'L'");
    } else {
        c += QStringLiteral(" AND Nachrichtstatus <> 'L'");
    }

    // A single chosen system takes precedence over the list; with neither, messages from all
    // systems are found.
    if (z.vorsystem) {
        c += QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(*z.vorsystem);
    } else if (!z.vorsystemListe.isEmpty()) {
        // A message that names no source system counts as system 0, which only a user who may
        // see every system has in his list.
        c += z.vorsystemListe.contains(0) ? QStringLiteral(" AND (Vorsystem IN ") + zahlenListe(z.vorsystemListe)
                + QStringLiteral(" OR Vorsystem IS NULL)")
                                          : QStringLiteral(" AND Vorsystem IN ") + zahlenListe(z.vorsystemListe);
    }
    return c;
}

QString NummernListe(const QList<qint32>& nummern)
{
    return zahlenListe(nummern);
}

// Splits the numbers in their given order, losing none. The length is tested before a number is
// added, so a batch may end above 37: seven-digit numbers count 9 each, four make 36, and a fifth
// still joins to make 45.
QList<QList<qint32>> Abgrenzpakete(const QList<qint32>& nummern)
{
    QList<QList<qint32>> pakete;
    qsizetype i = 0;
    while (i < nummern.size()) {
        // Starting with one number keeps each batch non-empty and guarantees that the outer loop
        // advances.
        QList<qint32> paket {nummern[i]};
        // Digits plus two, the width of the ", " used when the numbers are joined.
        qsizetype länge = QString::number(nummern[i]).size() + 2;
        ++i;
        while (i < nummern.size() && länge < 37) {
            paket << nummern[i];
            länge += QString::number(nummern[i]).size() + 2;
            ++i;
        }
        pakete << paket;
    }
    return pakete;
}

QString ExportZeile(const QStringList& zellen)
{
    return framework::base::CsvText::Zeile(zellen, QLatin1Char(','));
}

QString ExportName(const QDateTime& zeitpunkt)
{
    // MM is the month and mm the minutes; hh counts 24 hours as no AM/PM marker is given. 3 May
    // 2024, 14:05:09 becomes "VL03052024 14.05.09".
    return QStringLiteral("VL") + zeitpunkt.toString(QStringLiteral("ddMMyyyy hh.mm.ss"));
}

// The wording comes from the shared list template, so a change there alters this text too.
QString NeuPrüfenText(qint32 geprüft, qint32 ok, qint32 fehlerhaft, qint32 ausgenommen)
{
    return listenvorlage::PrüfErgebnisText(geprüft, ok, fehlerhaft, ausgenommen);
}

} // namespace versandliste
