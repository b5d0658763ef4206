// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/cost_management/kosten_regeln.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <map>
#include <set>

// Supplies the fixed tables, SQL conditions and text evaluations behind the cost overviews. A key
// picks its entry from a static table of procedures, and that entry decides which result columns
// apply; the categories come from a tab-separated resource and are then sorted and grouped. Date
// input becomes either a normalised range for SQL or a fixed-width text key for week, month and
// year. The statistics walk the case rows once per entry of a definition, collect sums in maps
// ordered by such keys and append plain text lines. Database access, progress and status go
// through optional callbacks of the engine passed in.
static void katalogLaden()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this wrapper stands in front
    // of namespace kosten. Katalog calls it before it opens the resource file.
    Q_INIT_RESOURCE(cost_management_daten);
}

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;

const QString Trennlinie(75, QLatin1Char('='));

// The table is built on the first call and never changes afterwards, so the pointers VerfahrenZu
// hands out stay valid for the rest of the run. The entries are filled by position: several
// neighbouring fields share a type, so two swapped values, or two swapped fields in Verfahren,
// would still compile. Ergebnisspalten compares some keys as literals, so a key renamed here has
// to be renamed there too.
const std::vector<Verfahren>& AlleVerfahren()
{
    static const std::vector<Verfahren> v = {
        {QStringLiteral("§301 Abs 1 SGB V"),
            QStringLiteral("mnu301"),
            QStringLiteral("§301 Abs.1 SGB V"),
            QStringLiteral("DAV"),
            QStringLiteral("ZählerDateinamen"),
            false,
            false,
            true,
            QStringLiteral("Versichertenstatus"),
            true,
            QStringLiteral("MELD")},
        {QStringLiteral("PKV 301"),
            QStringLiteral("mnuPKV"),
            QStringLiteral("§301 PKV"),
            QStringLiteral("DAVPKV"),
            QStringLiteral("ZählerDateinamenPKV"),
            false,
            false,
            true,
            QStringLiteral("PersonenNr"),
            true,
            {}},
        {QStringLiteral("§301 Abs 4 SGB V XML"),
            QStringLiteral("mnu3014XML"),
            QStringLiteral("§301 Abs.4 SGB V XML"),
            QStringLiteral("DAV3014XML"),
            QStringLiteral("ZählerDateinamen3014XML"),
            false,
            false,
            true,
            QStringLiteral("Versichertenstatus"),
            true,
            {}},
        {QStringLiteral("§301 Abs 4 SGB V"),
            QStringLiteral("mnu3014"),
            QStringLiteral("§301 Abs.4 SGB V"),
            QStringLiteral("DAV3014"),
            QStringLiteral("ZählerDateinamen3014"),
            false,
            false,
            true,
            QStringLiteral("Versichertenstatus"),
            true,
            QStringLiteral("MEDR05")},
        {QStringLiteral("§302 SGB V"),
            QStringLiteral("mnu302"),
            QStringLiteral("§302 SGB V"),
            QStringLiteral("DAV302"),
            QStringLiteral("ZählerDateinamen302"),
            true,
            false,
            true,
            {},
            false,
            {}},
        {QStringLiteral("§105 SGB XI"),
            QStringLiteral("mnu105"),
            QStringLiteral("§105 SGB"),
            QStringLiteral("DAV105"),
            QStringLiteral("ZählerDateinamen105"),
            true,
            false,
            true,
            {},
            false,
            {}},
        {QStringLiteral("§295 SGB V"),
            QStringLiteral("mnu295"),
            QStringLiteral("§295"),
            QStringLiteral("DAV295"),
            QStringLiteral("ZählerDateinamen295"),
            false,
            false,
            false,
            {},
            false,
            {}},
        {QStringLiteral("§300 SGB V"),
            QStringLiteral("mnu300"),
            QStringLiteral("§300 SGB V"),
            QStringLiteral("DAV300"),
            QStringLiteral("ZählerDateinamen300"),
            true,
            false,
            true,
            {},
            false,
            {}},
        {QStringLiteral("ASV_TA2a"),
            QStringLiteral("mnuASV"),
            QStringLiteral("ASV"),
            QStringLiteral("DAVASV"),
            QStringLiteral("ZählerDateinamenASV"),
            false,
            true,
            false,
            {},
            false,
            {}},
        {QStringLiteral("§115f SGB V"),
            QStringLiteral("mnu115F"),
            QStringLiteral("§115f SGB V"),
            QStringLiteral("DAVASV"),
            QStringLiteral("ZählerDateinamen115F"),
            false,
            true,
            false,
            {},
            false,
            {}},
        {QStringLiteral("Statistik BPflV"),
            QStringLiteral("mnuL4L5"),
            QStringLiteral("Statistiken"),
            QStringLiteral("DAVL4L5"),
            QStringLiteral("ZählerDateinamenL4L5"),
            false,
            false,
            false,
            {},
            false,
            {}},
    };
    return v;
}

// Compares the key exactly, including case and spaces. An unknown key gives nullptr, which the
// caller has to check before using the result, as Ergebnisspalten does.
const Verfahren* VerfahrenZu(const QString& schlüssel)
{
    for (const Verfahren& v : AlleVerfahren())
        if (v.schlüssel == schlüssel)
            return &v;
    return nullptr;
}

// Reads the category rows of one procedure in file order. Column 0 holds the procedure key,
// columns 1 to 3 fill the Fallkategorie, and column 4 marks rows meant only for amboAsv. If the
// resource cannot be opened the list is empty, which looks the same to the caller as a procedure
// without categories.
QList<Fallkategorie> Katalog(const QString& verfahren, bool amboAsv)
{
    katalogLaden();
    QList<Fallkategorie> k;
    QFile f(QStringLiteral(":/cost_management/kategorien.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return k;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString zeile = in.readLine();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        // The split keeps empty parts, so an empty column does not shift the ones behind it.
        // Missing columns at the end read as empty text through value(), so a row with only four
        // columns counts as unmarked.
        const QStringList t = zeile.split(QLatin1Char('\t'));
        if (t.value(0) != verfahren)
            continue;
        if (!t.value(4).isEmpty() && !amboAsv)
            continue;
        k.append({t.value(1), t.value(2), t.value(3)});
    }
    return k;
}

namespace
{
// Orders texts without regard to case. In a map with this comparison "Abc" and "ABC" are one key,
// and the spelling that was inserted first is the one that remains. The sums further down rely on
// this to merge spellings.
struct OhneGroß
{
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};
} // namespace

// Sorts by passing the categories through a map. With nachGruppe the key is "group:name",
// otherwise the name alone. Categories whose keys differ only in case fall together and the later
// one stays; without nachGruppe that also applies to equal names from different groups.
QList<Fallkategorie> KategorienSortieren(const QList<Fallkategorie>& kategorien, bool nachGruppe)
{
    std::map<QString, Fallkategorie, OhneGroß> m;
    for (const Fallkategorie& k : kategorien)
        m[nachGruppe ? k.gruppe + QLatin1Char(':') + k.bezeichnung : k.bezeichnung] = k;
    QList<Fallkategorie> s;
    for (const auto& [_, k] : m)
        s.append(k);
    return s;
}

// The groups come out sorted without regard to case, but the names inside a group keep the order
// of the input, so the list should already have gone through KategorienSortieren. Blank names are
// skipped before the map is touched, so a group that has nothing else gets no node.
QList<Kategoriegruppe> Kategorienbaum(const QList<Fallkategorie>& sortiert)
{
    std::map<QString, QStringList, OhneGroß> m;
    for (const Fallkategorie& k : sortiert)
        if (!k.bezeichnung.trimmed().isEmpty())
            m[k.gruppe].append(k.bezeichnung);
    QList<Kategoriegruppe> b;
    for (const auto& [g, l] : m)
        b.append({g, l});
    return b;
}

// The status column differs between procedures and is therefore passed in; it takes index 8,
// between AktenzeichenKK and FallNrKH. The other columns are the same for every caller.
QStringList Fallspalten(const QString& statusspalte)
{
    return {QStringLiteral("Nummer"),
        QStringLiteral("IKKH"),
        QStringLiteral("KHVersichertenKennzeichen"),
        QStringLiteral("NameVersicherter"),
        QStringLiteral("VornameVersicherter"),
        QStringLiteral("FallNrKK"),
        QStringLiteral("KrankenversichertenNr"),
        QStringLiteral("AktenzeichenKK"),
        statusspalte,
        QStringLiteral("FallNrKH"),
        QStringLiteral("FallNr"),
        QStringLiteral("IKKK"),
        QStringLiteral("IKKarte"),
        QStringLiteral("IKKrankenkassenGruppe"),
        QStringLiteral("GeburtsdatumVersicherter"),
        QStringLiteral("Strasse"),
        QStringLiteral("Postleitzahl"),
        QStringLiteral("Wohnort"),
        QStringLiteral("Länderkennzeichen"),
        QStringLiteral("AufnahmeDatum"),
        QStringLiteral("EntlaßDatum"),
        QStringLiteral("KostenübernahmeAb"),
        QStringLiteral("KostenübernahmeBis"),
        QStringLiteral("MerkmalKostenübernahme")};
}

// Chooses the columns by elimination, so the order of the tests matters: an unknown key and §295
// give an empty list, then the fallErgebnis flag of the table decides for the case columns, then
// the two ambulatory procedures get their own invoice list. Whatever is left uses the common list
// of Rechnungsfelder300302.
QStringList Ergebnisspalten(const QString& verfahren, const QString& statusspalte)
{
    const Verfahren* v = VerfahrenZu(verfahren);
    if (!v || verfahren == QStringLiteral("§295 SGB V"))
        return {};
    if (v->fallErgebnis)
        return Fallspalten(statusspalte);
    if (verfahren == QStringLiteral("§115f SGB V") || verfahren == QLatin1String("ASV_TA2a")) {
        QStringList s {QStringLiteral("NachrichtNr"),
            QStringLiteral("LeistungsErbringerIK"),
            QStringLiteral("KrankenkassenIK;Name des Kostenträgers"),
            QStringLiteral("KKGIK"),
            QStringLiteral("VKNR"),
            QStringLiteral("KartenIK"),
            QStringLiteral("LANR"),
            QStringLiteral("BSNR"),
            QStringLiteral("RechnungsNR"),
            QStringLiteral("Rechnungsbetrag"),
            QStringLiteral("Rechnungsdatum"),
            QStringLiteral("VersichertenNr"),
            QStringLiteral("Status")};
        if (verfahren == QLatin1String("ASV_TA2a")) {
            // Both inserts aim at index 8, the place of RechnungsNR, and the second pushes the
            // first one back. The result reads BSNR, TeamNR, Quartal, RechnungsNR; exchanging the
            // two lines would exchange the two columns.
            s.insert(8, QStringLiteral("Quartal"));
            s.insert(8, QStringLiteral("TeamNR"));
        }
        return s;
    }
    return Rechnungsfelder300302();
}

QStringList Rechnungsfelder300302()
{
    return {QStringLiteral("NachrichtNr"),
        QStringLiteral("LeistungsErbringerIK"),
        QStringLiteral("KrankenkassenIK"),
        QStringLiteral("KartenIK"),
        QStringLiteral("AbrechnungsCode"),
        QStringLiteral("TarifKennzeichen"),
        QStringLiteral("RechnungsArt"),
        QStringLiteral("RechnungsNrIntern"),
        QStringLiteral("EinzelRechnungsNrIntern"),
        QStringLiteral("BelegNrIntern"),
        QStringLiteral("RechnungsNrExtern"),
        QStringLiteral("EinzelRechnungsNrExtern"),
        QStringLiteral("BelegNrExtern"),
        QStringLiteral("AbrechnungsDatum"),
        QStringLiteral("GesamtbetragBrutto"),
        QStringLiteral("GesamtbetragZuzahlung"),
        QStringLiteral("Verarbeitungskennzeichen")};
}

// Turns a condition meant to be appended into one that starts the clause. Only the four characters
// " AND" at the very beginning are replaced and the blank behind them stays, so " AND (x)" becomes
// "WHERE (x)". Empty text and text that already starts with WHERE pass through unchanged.
QString WhereStattAnd(const QString& text)
{
    if (text.startsWith(QLatin1String(" AND")))
        return QStringLiteral("WHERE") + text.mid(4);
    return text;
}

// Both ends must be readable as dates, otherwise there is no range at all; a single date does not
// make a half-open one.
std::optional<std::pair<double, double>> Zeitraum(const QString& von, const QString& bis)
{
    if (!K::IstDatum(Variant(von)) || !K::IstDatum(Variant(bis)))
        return std::nullopt;
    const double a = K::DatumAusWert(Variant(von)).asDate();
    const double b = K::DatumAusWert(Variant(bis)).asDate();
    // Ends entered in the wrong order are swapped here. BETWEEN matches nothing when its lower
    // bound is the larger one, so the conditions built from this pair depend on the order.
    return std::pair {std::min(a, b), std::max(a, b)};
}

// The texts differ in how they begin, and the caller has to fit them into its statement
// accordingly: AufnahmeDatum, Hinzugefuegt and AbrechnungsDatum start with " AND", ErsterTag and
// Rechnungsdatum with "WHERE", and Eingelesen is a bare condition. An unreadable date gives empty
// text, which means no restriction. Only the parsed date values go into the SQL, not the text that
// was entered.
QString Zeitraumbedingung(Zeitraumart art, const QString& von, const QString& bis)
{
    const auto z = Zeitraum(von, bis);
    if (!z)
        return {};
    const QString a = D::SQLDatum(z->first);
    const QString b = D::SQLDatum(z->second);
    switch (art) {
    case Zeitraumart::AufnahmeDatum:
        return QStringLiteral(" AND (AufnahmeDatum BETWEEN ") + a + QStringLiteral(" AND ") + b + QLatin1Char(')');
    // The subquery refers to FallKK.FallNr of the surrounding statement, so this condition works
    // only where FallKK is part of that statement.
    case Zeitraumart::Hinzugefuegt:
        return QStringLiteral(" AND EXISTS(SELECT * FROM FallKH F WHERE F.ZeitHinzugefügt BETWEEN ") + a
            + QStringLiteral(" AND ") + b + QStringLiteral(" AND F.Nummer = FallKK.FallNr)");
    case Zeitraumart::AbrechnungsDatum:
        return QStringLiteral(" AND (AbrechnungsDatum BETWEEN ") + a + QStringLiteral(" AND ") + b + QLatin1Char(')');
    case Zeitraumart::Eingelesen:
        return QStringLiteral("(Eingelesen BETWEEN ") + a + QStringLiteral(" AND ") + b + QLatin1Char(')');
    case Zeitraumart::ErsterTag:
        return QStringLiteral("WHERE (ErsterTag BETWEEN ") + a + QStringLiteral(" AND ") + b + QLatin1Char(')');
    case Zeitraumart::Rechnungsdatum:
        return QStringLiteral("WHERE (Rechnungsdatum BETWEEN ") + a + QStringLiteral(" AND ") + b + QLatin1Char(')');
    }
    return {};
}

// Weeks begin on Sunday and week 1 begins on January 1, whatever its weekday, so this is not the
// ISO week. January 1, 2024 is a Monday, so versatz is 1: January 6 gives (5 + 1) / 7 + 1 = 1, and
// Sunday January 7 gives (6 + 1) / 7 + 1 = 2, key "202402". A leap year starting on a Saturday
// reaches week 54. The fixed width makes text order equal time order and lets zeitAbschnitte cut
// the key apart.
QString Wochenschlüssel(const QDate& d)
{
    const QDate neujahr(d.year(), 1, 1);
    const int versatz = neujahr.dayOfWeek() % 7; // Sunday 0 … Saturday 6
    const int woche = (d.dayOfYear() - 1 + versatz) / 7 + 1;
    return QString::number(d.year()).rightJustified(4, QLatin1Char('0'))
        + QString::number(woche).rightJustified(2, QLatin1Char('0'));
}

// The start position counts from 1, not from 0. From 450 entries, start 401 and count 200 give
// min(200, 450 - 401 + 1) = 50 entries. A start outside the list or a count of zero or less gives
// an empty list.
QList<qint32> ListenAusschnitt(const QList<qint32>& liste, qint32 start, qint32 anzahl)
{
    if (start < 1 || anzahl <= 0 || start > liste.size())
        return {};
    return liste.mid(start - 1, std::min<qsizetype>(anzahl, liste.size() - start + 1));
}

// Accepts text as well as numbers, since the value is turned into text first. Exactly eight digits
// must remain after trimming, and the calendar has the last word: "20230230" passes the digit test
// but is not a day, so it gives nullopt.
std::optional<QDate> DatumAusJJJJMMTT(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray() || wert.isObject())
        return std::nullopt;
    const QString t = platform::automation::toText(wert).trimmed();
    if (t.size() != 8)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? std::optional(d) : std::nullopt;
}

namespace
{

// Only missing values and text of length zero count as empty. The number 0 is a value, and so is
// text made of blanks.
bool leer(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return true;
    return v.isString() && v.asString().isEmpty();
}

QString text(const Variant& v)
{
    if (v.isString() && !v.asString().isEmpty())
        return v.asString();
    return leer(v) ? QString() : platform::automation::toText(v);
}

/// Value `i` of a case row, Empty past its end (without the copy QList::value makes).
const Variant& wert(const Fallzeile& f, qsizetype i)
{
    // The function returns a reference, so the substitute for a missing cell has to outlive the
    // call; hence the static.
    static const Variant ohne;
    return i >= 0 && i < f.size() ? f.at(i) : ohne;
}

/// The month and year keys of a distribution ("yyyyMM", "yyyy"), digit by digit: the
/// calendar's format routine costs more than the count.
QString jahrText(const QDate& d)
{
    const int j = d.year();
    // The arithmetic below yields exactly four digits, so years outside 1 to 9999 and invalid
    // dates go through the format routine instead.
    if (!d.isValid() || j < 1 || j > 9999)
        return d.toString(QStringLiteral("yyyy"));
    const char t[] = {char('0' + j / 1000), char('0' + j / 100 % 10), char('0' + j / 10 % 10), char('0' + j % 10)};
    // The array has no terminating zero, so its length must be passed along. For 2024 the four
    // divisions give 2, 0, 2 and 4.
    return QString::fromLatin1(t, sizeof t);
}

QString jahrMonatText(const QDate& d)
{
    const int m = d.month();
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return d.toString(QStringLiteral("yyyyMM"));
    const char t[] = {char('0' + m / 10), char('0' + m % 10)};
    return jahrText(d) + QLatin1String(t, sizeof t);
}

QString betrag(double wert)
{
    return K::BetragFormatieren(Variant(wert), QStringLiteral("######00.00"));
}

/// The three time sections of a distribution.
template <class Wert>
void zeitAbschnitte(QStringList& z,
    const std::map<QString, Wert>& woche,
    const std::map<QString, Wert>& monat,
    const std::map<QString, Wert>& jahr,
    const std::function<QString(const Wert&)>& format,
    int schlüsselLänge = 4,
    bool leerZeileVorne = true)
{
    if (leerZeileVorne)
        z << QString();
    z << QStringLiteral("pro Woche") << Trennlinie;
    // A key ends in two digits for the week or month, and the schlüsselLänge characters at its
    // front are printed behind them. With the default of 4, "202407" becomes "07. Woche 2024: ".
    // With 14, " - Berech.202407" keeps its label in front of the year. Year keys have no such
    // ending and are printed whole.
    for (const auto& [k, w] : woche)
        z << k.right(2) + QStringLiteral(". Woche ") + k.left(schlüsselLänge) + QStringLiteral(": ") + format(w);
    z << QString() << QStringLiteral("pro Monat") << Trennlinie;
    for (const auto& [k, w] : monat)
        z << k.right(2) + QLatin1Char(' ') + k.left(schlüsselLänge) + QStringLiteral(": ") + format(w);
    z << QString() << QStringLiteral("pro Jahr") << Trennlinie;
    for (const auto& [k, w] : jahr)
        z << k + QStringLiteral(": ") + format(w);
}

// Changes the cell it reads: text of the form yyyyMMdd is replaced by a real date. A later entry
// of the definition that uses the same column then takes the short branch, but also finds a date
// there and no longer the eight digits. A value that cannot be read stays as it was.
std::optional<QDate> alsDatum(Variant& zelle)
{
    // The day alone: a local date and time would look up the time zone for every case.
    if (zelle.isDate())
        return platform::automation::splitOADate(zelle.asDate()).date;
    const auto d = DatumAusJJJJMMTT(zelle);
    if (d)
        zelle = Variant::date(platform::automation::toOADate(*d));
    return d;
}

/// Invoice and payment sums per case: the messages of the head's type of all cases, a
/// cancellation ("40") taking back the invoice of its number, the totals per week, month and year
/// and the sum cells of each case.
void summenAbschnitt(QStringList& z,
    const QList<Fallzeile>& fälle,
    const Verteilungseintrag& eintrag,
    const QString& typ,
    const Engine& e)
{
    // Maps the case key in column 3 to the row index that summenZeile needs later. Only rows with
    // a message number are entered, and emplace keeps the first row if a key occurs twice.
    std::map<QString, qint32, OhneGroß> fallZeile;
    QList<qint32> nummern;
    for (qint32 i = 0; i < qint32(fälle.size()); ++i) {
        const Fallzeile& f = fälle[i];
        if (eintrag.spalte >= f.size() || leer(f[eintrag.spalte]))
            continue;
        nummern << platform::automation::toLong(f[eintrag.spalte]);
        fallZeile.emplace(text(f.value(3)), i);
    }
    // The overview is fetched in blocks of 200 numbers: 450 numbers give blocks starting at 1, 201
    // and 401, the last with 50 entries. The count starts at 1 because ListenAusschnitt does.
    // Without the callback there are no rows, and the section consists of its headings alone.
    QList<Fallzeile> zeilen;
    if (e.übersicht)
        for (qint32 a = 1; a <= nummern.size(); a += 200)
            zeilen << e.übersicht(ListenAusschnitt(nummern, a, 200), typ, eintrag.übersichtsspalten);
    std::map<QString, std::set<QString, OhneGroß>, OhneGroß> rechnungenJeFall;
    std::map<QString, Fallzeile, OhneGroß> rechnungen;
    // One step more than there are rows, so that the display is full only after the loop, and an
    // empty result still reports 1 of 1.
    const qint32 max = qint32(zeilen.size()) + 1;
    for (qint32 i = 0; i < qint32(zeilen.size()); ++i) {
        if (e.fortschritt)
            e.fortschritt(i + 1, max);
        const Fallzeile& r = zeilen[i];
        const QString nummer = text(r.value(1));
        const QString fall = text(r.value(5));
        // A cancellation removes only what has already been read, so the rows must arrive with an
        // invoice ahead of its cancellation. A case whose invoices are all cancelled keeps its
        // empty set, and its row is later filled with no numbers, a sum of zero and no date.
        if (text(r.value(4)) == QLatin1String("40")) {
            auto it = rechnungenJeFall.find(fall);
            if (it != rechnungenJeFall.end())
                it->second.erase(nummer);
            rechnungen.erase(nummer);
            continue;
        }
        rechnungenJeFall[fall].insert(nummer);
        // A number that arrives again replaces the earlier row, and the set holds it only once per
        // case, so a repeated invoice is not added twice.
        rechnungen[nummer] = r;
    }
    if (e.fortschritt)
        e.fortschritt(max, max);
    // Amounts in ten-thousandths, as the currency values hold them.
    std::map<QString, qint64> woche, monat, jahr;
    qint64 ohneDatum = 0;
    // A flag of its own is needed because undated amounts may add up to zero and the line about
    // them should still appear.
    bool undatiert = false;
    for (const auto& [fall, satz] : rechnungenJeFall) {
        // The set delivers the numbers in text order, so letztes ends up as the date of the last
        // number in that order that has a valid date. Number and date are taken even from an
        // invoice without an amount.
        QStringList nummerText;
        qint64 summe = 0;
        QDate letztes;
        for (const QString& nummer : satz) {
            nummerText << nummer;
            const auto it = rechnungen.find(nummer);
            // A number can be missing here although it is in the set: a cancellation removes it
            // from rechnungen in any case, but from the set only for the case it names itself.
            if (it == rechnungen.end())
                continue;
            const Fallzeile& r = it->second;
            const QString datum = text(r.value(2));
            // An invoice without a date counts as undated, not under the date of the one before.
            QDate d;
            // Parts that are not numbers become 0, which makes the date invalid, so such an
            // invoice is summed as undated. "20240315" gives 2024, 3 and 15.
            if (datum.size() >= 8)
                d = QDate(datum.left(4).toInt(), datum.mid(4, 2).toInt(), datum.right(2).toInt());
            if (d.isValid())
                letztes = d;
            if (leer(r.value(3)))
                continue;
            const Variant w = K::WährungAusWert(r.value(3));
            const qint64 betrag = w.isNumeric() ? w.asCurrencyRaw() : 0;
            summe += betrag;
            if (d.isValid()) {
                woche[Wochenschlüssel(d)] += betrag;
                monat[jahrMonatText(d)] += betrag;
                jahr[jahrText(d)] += betrag;
            } else {
                ohneDatum += betrag;
                undatiert = true;
            }
        }
        const auto zeile = fallZeile.find(fall);
        // The cells are written only for cases found among the rows passed in, while the totals
        // per week, month and year include each invoice summed above.
        if (zeile != fallZeile.end() && e.summenZeile)
            e.summenZeile(zeile->second,
                nummerText.join(QStringLiteral(" - ")),
                K::BetragFormatieren(Variant::currencyRaw(summe), QStringLiteral("0.00")),
                letztes.isValid() ? platform::automation::toText(Variant::date(platform::automation::toOADate(letztes)))
                                  : QString());
    }
    const std::function<QString(const qint64&)> format
        = [](const qint64& w) { return K::BetragFormatieren(Variant::currencyRaw(w), QStringLiteral("#######00.00")); };
    zeitAbschnitte<qint64>(z, woche, monat, jahr, format, 4, false);
    if (undatiert)
        z << QString() << QStringLiteral("ohne Rechnungsdatum: ") + format(ohneDatum);
}

} // namespace

// Integer division puts three months into each quarter: "20240815" gives (8 - 1) / 3 + 1 = 3 and
// so "20243". Only the length and the month are checked, not the day or the year.
QString QuartalAusJJJJMMTT(const QString& tag)
{
    if (tag.size() != 8)
        return {};
    const int monat = tag.mid(4, 2).toInt();
    if (monat < 1 || monat > 12)
        return {};
    return tag.left(4) + QString::number((monat - 1) / 3 + 1);
}

// Adds up the fees of all messages per combination of place, contract, team, fee kind and, if
// wanted, explanation code. The first message met with an invoice number is the one that counts,
// so the list has to be sorted newest first. The lists inside a message run in parallel by index;
// where one is shorter than entgeltart, value() supplies empty text.
QList<QStringList> AmboSummen(const QList<AmboNachricht>& nachrichten,
    bool mitErläuterung,
    const std::function<QString(const QString&)>& erläuterungText)
{
    struct Summe
    {
        QStringList kopf; ///< fee kind and, for the material costs, explanation code and text
        qint32 anzahl = 0;
        qint64 betrag = 0; ///< ten-thousandths
        QString team, vertrag, standort;
    };
    std::map<QString, Summe, OhneGroß> summen;
    QSet<QString> gesehen;
    const auto zahl = [](const QString& t) {
        double d = 0;
        K::DoubleVersuchen(Variant(QString(t).replace(QLatin1Char(','), QLatin1Char('.'))), d);
        return d;
    };
    for (const AmboNachricht& n : nachrichten) {
        // The newest message of an invoice number stands for it.
        if (gesehen.contains(n.rechnungsNr))
            continue;
        gesehen.insert(n.rechnungsNr);
        // Starts anew for each message, because the single payments belong to that message alone.
        qsizetype suche = 0;
        for (qsizetype j = 0; j < n.entgeltart.size(); ++j) {
            const QString art = n.entgeltart[j];
            const QString team = n.team.value(j);
            // Counts are 32-bit: a sum beyond 16 bits keeps counting.
            const qint32 anzahl = qint32(zahl(n.anzahl.value(j)));
            const double preis = zahl(n.betrag.value(j));
            QString code = n.erläuterung.value(j);
            if (mitErläuterung && code.isEmpty()) {
                // Only a missing code is filled in. Kinds ending in 90020 look for a single
                // payment of equal amount, compared in whole cents because doubles rarely match
                // exactly; if none is found the code stays empty. All other kinds get "50".
                if (art.right(5) == QLatin1String("90020")) {
                    // The first single payment of the same amount from the search position on.
                    for (qsizetype e = suche; e < n.einzelBetrag.size(); ++e)
                        if (qRound64(zahl(n.einzelBetrag[e]) * 100) == qRound64(preis * 100)) {
                            code = n.einzelErläuterung.value(e);
                            // Moving past the hit gives two fees of equal amount two different
                            // payments. With single amounts 10, 20, 10 and two fees of 10, the
                            // first takes index 0 and the second index 2.
                            suche = e + 1;
                            break;
                        }
                } else
                    code = QStringLiteral("50");
            }
            // The order of the parts is also the order of the result, since the map sorts by this
            // key. The code takes part only if it is shown, otherwise fees that differ in nothing
            // else would appear as separate lines.
            const QString schlüssel = n.standort + n.vertrag + team + art + (mitErläuterung ? code : QString());
            auto it = summen.find(schlüssel);
            if (it == summen.end()) {
                Summe neu;
                neu.kopf = {art};
                if (mitErläuterung)
                    neu.kopf << code << (erläuterungText ? erläuterungText(code) : QString());
                neu.team = team;
                neu.vertrag = n.vertrag;
                neu.standort = n.standort;
                it = summen.emplace(schlüssel, std::move(neu)).first;
            }
            it->second.anzahl += anzahl;
            // Each product is rounded to ten-thousandths before it is added, so the sum itself is
            // exact: 3 times 12.50 adds 375000.
            it->second.betrag += qRound64(preis * anzahl * 10000.0);
        }
    }
    QList<QStringList> zeilen;
    // Each line has the head, then count, amount, team, contract and place: six columns without
    // explanations, eight with them.
    for (const auto& [k, s] : summen)
        zeilen << (QStringList(s.kopf) << QString::number(
                       s.anzahl) << K::BetragFormatieren(Variant::currencyRaw(s.betrag), QStringLiteral("###0.00"))
                                       << s.team << s.vertrag << s.standort);
    return zeilen;
}

// The text for the interval kind is put together from the two message types of the entry. A kind
// that is not in the table gives empty text.
QString Statustext(const Verteilungseintrag& eintrag)
{
    static const QHash<QString, QString> texte {{QStringLiteral("Verteilung"), QStringLiteral("Verteilung")},
        {QStringLiteral("VerteilungProSpalte/100"), QStringLiteral("Verteilung pro Spalte/100")},
        {QStringLiteral("SummeProSchlüssel"), QStringLiteral("Summe pro Schlüssel")},
        {QStringLiteral("SummeProSchlüssel/100"), QStringLiteral("Summe pro Schlüssel/100")},
        {QStringLiteral("Summen"), QStringLiteral("Summen")}};
    if (eintrag.art == QLatin1String("Zeit zwischen"))
        return QStringLiteral("Zeit zwischen ") + eintrag.beschriftung + QStringLiteral(" und ") + eintrag.zweiterTyp;
    return texte.value(eintrag.art);
}

// Each entry yields its title, its section and a blank line; an unknown kind yields only title and
// blank line. The rows are not const because alsDatum converts date cells in place, so the order
// of the entries can affect what a later one reads.
QStringList StatistikAufbereiten(QList<Fallzeile>& fälle, const Auswertungsdefinition& def, const Engine& e)
{
    QStringList z;
    const qint32 n = qint32(fälle.size());
    const auto fortschritt = [&](qint32 w) {
        if (e.fortschritt)
            e.fortschritt(w, n);
    };
    for (const Verteilungseintrag& eintrag : def.einträge) {
        z << eintrag.beschriftung;
        const QString& art = eintrag.art;
        if (e.status)
            e.status(Statustext(eintrag));
        if (art == QLatin1String("Verteilung")) {
            std::map<QString, qint32> woche, monat, jahr;
            qint32 ohneDatum = 0;
            // Counted per day first: the keys of a day are made once, not once per case.
            std::map<qint64, qint32> tage;
            for (qint32 i = 0; i < n; ++i) {
                fortschritt(i + 1);
                Fallzeile& f = fälle[i];
                // An empty cell is left out entirely, whereas a filled one that is no date is
                // counted in ohneDatum.
                if (eintrag.spalte >= f.size() || leer(f[eintrag.spalte]))
                    continue;
                const auto d = alsDatum(f[eintrag.spalte]);
                if (!d) {
                    ++ohneDatum;
                    continue;
                }
                ++tage[d->toJulianDay()];
            }
            for (const auto& [tag, anzahl] : tage) {
                const QDate d = QDate::fromJulianDay(tag);
                woche[Wochenschlüssel(d)] += anzahl;
                monat[jahrMonatText(d)] += anzahl;
                jahr[jahrText(d)] += anzahl;
            }
            // The value type has to be named, because the compiler cannot deduce it from a lambda
            // passed for a std::function parameter.
            zeitAbschnitte<qint32>(z, woche, monat, jahr, [](const qint32& w) { return QString::number(w); });
            // A value that is no date is counted on a line of its own rather than dropped unseen.
            if (ohneDatum > 0)
                z << QStringLiteral("ohne gültiges Datum: ") + QString::number(ohneDatum);
        } else if (art == QLatin1String("VerteilungProSpalte/100")) {
            // The three column indexes are the amount, the date and the code that marks a
            // cancellation. An index missing from the list reads as 0, the first column.
            const int v = eintrag.spalten.value(0), t = eintrag.spalten.value(1), s = eintrag.spalten.value(2);
            std::map<QString, double> woche, monat, jahr;
            qint64 gesamt = 0; // in cents
            for (qint32 i = 0; i < n; ++i) {
                fortschritt(i + 1);
                Fallzeile& f = fälle[i];
                if (t >= f.size() || leer(f[t]))
                    continue;
                const auto d = alsDatum(f[t]);
                if (!d)
                    continue;
                double wert = 0;
                K::DoubleVersuchen(f.value(v), wert);
                // The cells hold whole cents. Charges of 1250 and a cancellation "04" of 500 give
                // 1250 - 500 = 750 in gesamt, printed as 7.50. Keeping that total in integers
                // spares it the rounding errors of adding up fractions.
                wert = std::trunc(wert);
                const bool storno = text(f.value(s)) == QLatin1String("04");
                // Both labels must stay ten characters long: together with the four digits of the
                // year they make up the 14 passed to zeitAbschnitte below. As they lead the key,
                // all charges are listed before the cancellations.
                const QString label = storno ? QStringLiteral(" - Storno ") : QStringLiteral(" - Berech.");
                const double summand = (storno ? -1 : 1) * wert / 100.0;
                gesamt += (storno ? -1 : 1) * qint64(wert);
                woche[label + Wochenschlüssel(*d)] += summand;
                monat[label + jahrMonatText(*d)] += summand;
                jahr[label + jahrText(*d)] += summand;
            }
            zeitAbschnitte<double>(
                z, woche, monat, jahr, [](const double& w) { return betrag(w); }, 14);
            z << QString()
              << QStringLiteral("Zusammen : ")
                    + K::BetragFormatieren(Variant(double(gesamt) / 100.0), QStringLiteral("0.00"));
        } else if (art == QStringLiteral("SummeProSchlüssel")) {
            // Counted per exact text first, then merged without regard to case: the texts of the
            // cases are few, the cases many.
            QHash<QString, qint32> genau;
            // A QHash has no defined order, so the order of first appearance is kept separately.
            // It decides which spelling survives the merge: if "Abc" comes before "ABC", both are
            // counted under "Abc".
            QStringList reihenfolge;
            for (qint32 i = 0; i < n; ++i) {
                fortschritt(i + 1);
                // A row too short for the column gives empty text here and is counted under "->
                // ohne Angabe" like an empty cell.
                const QString k = text(wert(fälle[i], eintrag.spalte));
                auto it = genau.find(k);
                if (it == genau.end()) {
                    it = genau.insert(k, 0);
                    reihenfolge << k;
                }
                ++*it;
            }
            std::map<QString, qint32, OhneGroß> m;
            for (const QString& k : reihenfolge)
                m[k.isEmpty() ? QStringLiteral("-> ohne Angabe") : k] += genau.value(k);
            for (const auto& [k, c] : m)
                z << k + QStringLiteral(": ") + QString::number(c);
            z << QString();
        } else if (art == QStringLiteral("SummeProSchlüssel/100")) {
            qint64 summe = 0;
            qint32 anzahl = 0;
            for (qint32 i = 0; i < n; ++i) {
                fortschritt(i + 1);
                double w = 0;
                const Variant& v = wert(fälle[i], eintrag.spalte);
                // Cells without a readable number do not raise the count either, so they leave the
                // average untouched. A cell holding 0 does count and lowers it.
                if (leer(v) || !K::DoubleVersuchen(v, w))
                    continue;
                summe += qint64(std::trunc(w));
                ++anzahl;
            }
            z << QStringLiteral("Umsatz : ") + betrag(double(summe) / 100.0);
            z << QStringLiteral("Durchschnitt: ")
                    + (anzahl > 0 ? betrag(double(summe) / 100.0 / anzahl) : QStringLiteral("-"));
        } else if (art == QLatin1String("Summen")) {
            summenAbschnitt(z, fälle, eintrag, def.nachrichtenTyp, e);
        } else if (art == QLatin1String("Zeit zwischen")) {
            std::map<QString, qint32> tage;
            // The optional check on the first message type spares two lookups per case when there
            // is nothing to find. The heading below is printed all the same.
            if (e.eingelesen && (!e.hatVarianten || e.hatVarianten(eintrag.beschriftung)))
                for (qint32 i = 0; i < n; ++i) {
                    fortschritt(i + 1);
                    const qint32 fall = platform::automation::toLong(fälle[i].value(1));
                    const auto a = e.eingelesen(fall, eintrag.beschriftung);
                    const auto b = e.eingelesen(fall, eintrag.zweiterTyp);
                    // A case without a message of either type has no time between them.
                    if (!a || !b)
                        continue;
                    // Counts calendar days, not hours: from 23:00 to 01:00 the next day is one
                    // day. Messages of the same day, or with the second type read in before the
                    // first, are left out by the test that follows.
                    const qint64 d = platform::automation::fromOADate(*a).date().daysTo(
                        platform::automation::fromOADate(*b).date());
                    if (d > 0)
                        ++tage[QString::number(d)];
                }
            z << QString() << QString()
              << QStringLiteral("Zeit zwischen ") + eintrag.beschriftung + QStringLiteral(" und ") + eintrag.zweiterTyp;
            for (const auto& [k, c] : tage)
                z << k + (k == QLatin1String("1") ? QStringLiteral(" Tag : ") : QStringLiteral(" Tage : "))
                        + QString::number(c) + (c == 1 ? QStringLiteral(" Fall") : QStringLiteral(" Fälle"));
        }
        z << QString();
    }
    return z;
}

} // namespace kosten
