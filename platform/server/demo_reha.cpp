// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation messages of "§301 Abs 4 SGB V" in the stand-in: the case columns the MEDR
// dialogs read, their cut-off services, their key directories (katalog/schluessel_3014.tsv) and
// the demo's clinic, pension payer, cases and cost approvals.
#include "platform/server/demo_reha.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3014xml_dialoge.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/struktur_katalog.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using namespace spalten;

// These IKs tie the demo together: the case rows carry them as IKKH, IKKK and IKKARTE, and the
// approvals repeat them in their party segments, so a changed value has to come from here and not
// from a literal in one place. `Klinik` stands in the parties MR and MT, `Rentenversicherung` in
// MS and BY, and `Kasse` in KK and in element 7 of the patient's segment.
constexpr const char* Klinik = "510912345";
constexpr const char* Rentenversicherung = "980000004";
constexpr const char* Kasse = "101000015";

// Adds the columns a class lacks and leaves a column it already has as it was. The class name is
// compared through `Schema::schlüssel` on both sides. The search ends at the first match, and a
// name that matches no class changes nothing.
void ergänzen(std::vector<Klasse>& klassen, const char* name, std::vector<Spalte> neu)
{
    for (Klasse& k : klassen) {
        if (Schema::schlüssel(k.name) != Schema::schlüssel(QString::fromUtf8(name)))
            continue;
        // `neu` came in by value, so moving a column out of it does not touch the caller's list.
        for (Spalte& s : neu)
            if (!k.spalte(s.name))
                k.spalten.push_back(std::move(s));
        return;
    }
}

// Builds a segment from texts alone. The position in the list is the element number, counted from
// 0: the segment key comes first, then the tag. Empty strings in the calls are therefore
// placeholders, and leaving one out would shift the elements behind it.
Variant texte(std::initializer_list<QString> werte)
{
    std::vector<Variant> v;
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

/// The XML cost approval the reason-50 approval was converted from, whole as the clinic's XML demo
/// builds it, with the values of this demo's case: its clerk looks at every value it holds.
Variant xmlBewilligung()
{
    // The case number, insurance number and birth date repeat those of the FallKH and FallKK rows
    // in `rehaDemoFüllen`. The payer of this case is the pension payer, not the health insurer of
    // the patient's card. A value changed there has to be changed here too.
    rehaxml::Kassenfall fall;
    fall.klinik = QString::fromUtf8(Klinik);
    fall.kasse = QString::fromUtf8(Rentenversicherung);
    fall.fallNummer = QStringLiteral("R-2026-0815");
    fall.name = QStringLiteral("Brenner");
    fall.vorname = QStringLiteral("Hildegard");
    fall.kvNummer = QStringLiteral("A123456789");
    fall.geboren = QStringLiteral("19580412");
    return Variant(SafeArray::of(rehaxml::fürKasse(fall, rehaXmlDialogDemoSegmente(QStringLiteral("BEW_KV11")))));
}

/// The key directories of the data file, in the file's order.
std::vector<std::pair<QString, std::vector<QStringList>>> schlüsselVerzeichnisse()
{
    // A vector of pairs, not a map, keeps the order of the file. A row "X, Title, 1, Text"
    // (tab-separated) goes to directory X as {Title, 1, Text}, so in the stored lists index 0 is
    // the directory's title, 1 the key and 2 the key's text.
    std::vector<std::pair<QString, std::vector<QStringList>>> ergebnis;
    for (const KatalogDatei& d : katalogDateien()) {
        if (qstrcmp(d.name, "schluessel_3014.tsv") != 0)
            continue;
        // The first line that is neither empty nor a "#" comment is the heading row and is
        // dropped. Comments may therefore stand before the heading.
        bool kopf = true;
        for (const QString& zeile : QString::fromUtf8(d.text).split(QLatin1Char('\n'))) {
            if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
                continue;
            if (kopf) {
                kopf = false;
                continue;
            }
            const QStringList f = zeile.split(QLatin1Char('\t'));
            if (f.size() < 4)
                continue;
            // Keys appended later to a directory listed before join that directory.
            auto it = std::find_if(ergebnis.begin(), ergebnis.end(), [&f](const auto& v) { return v.first == f[0]; });
            if (it == ergebnis.end())
                it = ergebnis.insert(ergebnis.end(), {f[0], {}});
            // A directory is created just above only when a row follows at once, so no directory
            // in the result has an empty row list. `rehaDemoFüllen` relies on this when it reads
            // the title from `zeilen.front()`.
            it->second.push_back({f[1], f[2], f[3]});
        }
    }
    return ergebnis;
}

// Turns the rows of one directory into its "Werte" array. Item 0 is a missing value, so the keys
// count from 1, and each key is a row of seven elements whose own element 0 is missing too: the
// key stands in element 1, its text in element 6. The title in `z[0]` is not stored here.
Variant schlüsselWerte(const std::vector<QStringList>& zeilen)
{
    std::vector<Variant> werte {Variant::missing()};
    for (const QStringList& z : zeilen)
        werte.emplace_back(SafeArray::of({Variant::missing(),
            Variant(z[1]),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(z[2])}));
    return Variant(SafeArray::of(std::move(werte)));
}

// The current moment shifted by `tage` days, in the form the database stores for a date column.
// Negative values go back, so -3 is three days ago at the present time of day.
QVariant datum(Datenbank& db, int tage)
{
    return db.schreiben(
        Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(tage))), Spaltentyp::Date);
}

// `füllung` is the number of filler characters and gives the attachments different sizes. The
// title "Bewilligungsbescheid" with 400 of them gives 11 + 20 + 1 + 400 + 29 = 461 characters.
QString pdf(const QString& titel, int füllung)
{
    // One line: the messages' text form keeps a value to its line.
    return QStringLiteral("%PDF-1.4 % ") + titel + QLatin1Char(' ') + QString(füllung, QLatin1Char('x'))
        + QStringLiteral(" trailer<</Root 1 0 R>> %%EOF");
}

// Element 3 is the length of the content, computed here so that it cannot drift from element 5. It
// counts QString characters, which equals the byte count only for plain ASCII content: the travel
// note of the demo yields "50". The parameters are not in element order: `medizinisch` goes to
// element 4, before the content.
Variant dkx(const QString& typ, const QString& inhalt, const QString& medizinisch, const QString& name)
{
    return texte({QStringLiteral("4DKX"),
        QStringLiteral("DKX"),
        typ,
        QString::number(inhalt.size()),
        medizinisch,
        inhalt,
        name});
}

/// A party segment (21 elements): its qualifier in element 2, the IK in element 6.
Variant pna(const char* schlüssel, const char* qualifier, const char* ik)
{
    // The bounds are inclusive, hence 21 elements. They are first set to empty strings so that the
    // unused ones hold a text and not an empty Variant; callers may fill further elements
    // afterwards, as the health insurer's segment does with 10 and 11.
    SafeArray s(0, 20);
    for (qint32 i = 0; i <= 20; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant("PNA");
    s(2) = Variant(QString::fromUtf8(qualifier));
    s(6) = Variant(QString::fromUtf8(ik));
    return Variant(s);
}

/// The segments of a cost approval of the reason with the given segments appended.
Variant bewilligung(const QString& anlass, const QList<Variant>& weitere)
{
    const QString d = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Item 0 is null and the segments count from 1. The order matters beyond this method:
    // `nachsorgeBewilligung` inserts by position and expects "4AGR" as item 8, "4PNBM" as 11,
    // "4ADR1" as 15 and "4D329" as 16. A segment added or removed here moves those positions. A
    // nested array, such as a party with its references, counts as one item.
    Variant segmente(SafeArray::of({Variant::null(),
        texte({"4BGM", "BGM", anlass, "", "10", ""}),
        texte({"4D137", "DTM", "137", d, "102"}),
        texte({"4RFNG", "RFF", "ACD", "4711" + anlass}),
        Variant(SafeArray::of({Variant::null(), pna("4PNMS", "MS", Rentenversicherung)})),
        Variant(SafeArray::of({Variant::null(), pna("4PNMR", "MR", Klinik)})),
        // The payer, a field the form's check asks for before it saves.
        Variant(SafeArray::of({Variant::null(), pna("4PNBY", "BY", Rentenversicherung)})),
        Variant(SafeArray::of(
            {Variant::null(), pna("4PNMT", "MT", Klinik), texte({"4RFAE", "RFF", "AES", "R-2026-0815"})})),
        // The payer's function, the kind of settlement and the date of the approval, as the form
        // writes them.
        texte({"4AGR", "AGR", "BY", "01", ""}),
        texte({"4FCBD", "FCA", "BD"}),
        texte({"4D182", "DTM", "182", d, "102"}),
        // The patient; the salutation and the further patient data belong to the reasons 11 and 50.
        texte({"4PNBM",
            "PNA",
            "BM",
            "",
            "A123456789",
            "",
            "",
            QString::fromUtf8(Kasse),
            "",
            anlass == QLatin1String("18") ? "" : "2",
            "1",
            "Brenner",
            "2",
            "Hildegard",
            "",
            "",
            "",
            "",
            "",
            "",
            ""})}));
    // These five become items 12 to 16. Reason 18 goes without them, so its list ends at item 11
    // and whatever is in `weitere` starts at 12 instead of 17.
    if (anlass != QLatin1String("18"))
        for (const Variant& s : {texte({"4RFVN", "RFF", "AGU", "12120458B007"}),
                 texte({"4RFBN", "RFF", "AGF", "1"}),
                 texte({"4RFMN", "RFF", "ADE", "3"}),
                 texte({"4ADR1", "ADR", "", "1", "Lindenweg 7", "", "", "", "Würzburg", "97070", "D", ""}),
                 texte({"4D329", "DTM", "329", "19580412", "102"})})
            segmente.array().append(s);
    for (const Variant& s : weitere)
        segmente.array().append(s);
    return segmente;
}

/// The segments with `neue` put in before item `vor`.
Variant davorEinfügen(const Variant& segmente, qint32 vor, const QList<Variant>& neue)
{
    // Builds a new list and leaves `segmente` unchanged. Item 0 is not copied but replaced by a
    // fresh null, and `vor` counts from 1. Inserting x before 2 in a, b, c gives a, x, b, c. The
    // new items are put in only when the loop reaches `vor`, so a position beyond the last item
    // adds nothing.
    SafeArray ergebnis = SafeArray::of({Variant::null()});
    const SafeArray& alt = segmente.asArray();
    for (qint32 i = 1; i <= alt.upperBound(); ++i) {
        if (i == vor)
            for (const Variant& n : neue)
                ergebnis.append(n);
        ergebnis.append(alt.at(i));
    }
    return Variant(std::move(ergebnis));
}

/// The service of a reason-50 approval: kind of care, indication group, two diagnoses, the
/// planned admission and the maximum amount.
Variant leistungsgruppe()
{
    // The group goes into the approval as a single item. Both diagnosis segments have 13 elements;
    // the second leaves 10 to 12 empty where the first names a further diagnosis. The admission
    // date is a fixed day, while the dates set in `bewilligung` follow the current day.
    return Variant(SafeArray::of({Variant::null(),
        texte({"4PRBE", "PRC", "BEW"}),
        texte({"4IM11", "IMD", "", "1", "", "", "", "B11"}),
        texte({"4IM09", "IMD", "", "02", "", "", "", "B09"}),
        texte({"4CIDI", "CIN", "DIA", "", "M54.5", "10K", "", "L", "G", "", "M51.2", "R", "V"}),
        texte({"4CIDI", "CIN", "DIA", "", "M17.1", "10K", "", "B", "G", "", "", "", ""}),
        texte({"4D291", "DTM", "291", "20260415", "102"}),
        texte({"4M179", "MOA", "179", "2500.00", "EUR"})}));
}

/// A segment of elements 0 to `letztes`, "" but for the given ones.
Variant segment(
    const char* schlüssel, const char* tag, qint32 letztes, std::initializer_list<std::pair<qint32, const char*>> werte)
{
    // `letztes` is the last index, not a count, and the positions in `werte` must not exceed it.
    // Key and tag are set before the pairs, so a pair for position 0 or 1 would replace them. With
    // `letztes` 4 and the pairs 3 and 4, as for "4HAN2", five elements result and element 2 stays
    // an empty string.
    SafeArray s(0, letztes);
    for (qint32 i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [i, w] : werte)
        s(i) = Variant(QString::fromUtf8(w));
    return Variant(std::move(s));
}

Variant gruppe(std::initializer_list<Variant> glieder)
{
    // The leading null makes the members count from 1, as in the outer segment list. When a group
    // is appended to that list it takes up one position, however many segments it holds.
    SafeArray g = SafeArray::of({Variant::null()});
    for (const Variant& v : glieder)
        g.append(v);
    return Variant(std::move(g));
}

/// The persons and institutions of a reason-50 approval: the entitled person, the family doctor
/// and the employer, each with an address.
QList<Variant> personengruppen()
{
    // Each group is a party segment followed by its address. The employer has a name in element 13
    // alone and leaves 10 and 11 empty, unlike the two persons, whose surname is in 11 and first
    // name in 13.
    return {gruppe({segment("4PNBR", "PNA", 17, {{2, "BR"}, {10, "1"}, {11, "Brenner"}, {12, "2"}, {13, "Hans"}}),
                segment("4ADR1", "ADR", 10, {{3, "1"}, {4, "Lindenweg 7"}, {8, "Würzburg"}, {9, "97070"}, {10, "D"}})}),
        gruppe({segment("4PNHA",
                    "PNA",
                    17,
                    {{2, "HA"}, {10, "1"}, {11, "Hausmann"}, {12, "2"}, {13, "Karl"}, {16, "B"}, {17, "Dr."}}),
            segment("4ADR1", "ADR", 10, {{3, "1"}, {4, "Marktplatz 2"}, {8, "Würzburg"}, {9, "97070"}, {10, "D"}})}),
        gruppe({segment("4PNAG", "PNA", 17, {{2, "AG"}, {12, "2"}, {13, "Druckerei Muster GmbH"}}),
            segment("4ADR1", "ADR", 10, {{3, "1"}, {4, "Gewerbering 5"}, {8, "Würzburg"}, {9, "97080"}, {10, "D"}})})};
}

/// What a reason-50 approval carries after the patient's address: the further patient data,
/// then after the service the co-payment, travel costs, the XML procedure's information, the
/// living donor, two companions, a child with two diagnoses, the partner, the treatment period,
/// two approval periods and two therapies.
struct Anlass50Teile
{
    // The lists are split by where `nachsorgeBewilligung` places them. The first two are inserted
    // between the patient's segments; the other four are appended behind them, with the service,
    // the living donor and the partner, which are built elsewhere, falling between them.
    QList<Variant> vorAdresse, vorGeburtsdatum, nachAdresse, kosten, nachLebendspender, nachPartner;
};

Anlass50Teile anlass50Teile()
{
    Anlass50Teile t;
    t.vorAdresse = {segment("4RFVA", "RFF", 3, {{2, "AEN"}, {3, "12120458B999"}}),
        segment("4RFOW", "RFF", 3, {{2, "ALX"}, {3, "1"}})};
    t.vorGeburtsdatum = {segment("4ADR2", "ADR", 11, {{2, "1"}, {6, "Schweinfurt"}}),
        segment("4COMT", "COM", 5, {{2, "0931 12345"}, {5, "TE"}}),
        segment("4COME", "COM", 5, {{4, "h.brenner@example.org"}, {5, "EM"}})};
    t.nachAdresse = {segment("4PDI", "PDI", 3, {{2, "W"}, {3, "2"}}),
        segment("4NAT", "NAT", 3, {{2, "2"}, {3, "D"}}),
        segment("4HAN1", "HAN", 4, {{2, "J"}, {4, "D01"}}),
        segment("4HAN2", "HAN", 4, {{3, "J"}, {4, "D02"}})};
    // Three items: the co-payment group (14 days at 10.00 EUR), the travel cost group and a single
    // "4XML" segment that belongs to no group.
    t.kosten = {gruppe({segment("4PRZU", "PRC", 2, {{2, "ZUZ"}}),
                    segment("4Q107", "QTY", 4, {{2, "107"}, {3, "14"}, {4, "DAY"}}),
                    segment("4MZUT", "MOA", 4, {{2, "ZUT"}, {3, "10.00"}, {4, "EUR"}})}),
        gruppe({segment("4PRFR", "PRC", 2, {{2, "FRT"}}),
            segment("4IMH4", "IMD", 7, {{2, "H"}, {3, "1"}, {7, "B04"}}),
            segment("4IMR4", "IMD", 7, {{2, "R"}, {3, "1"}, {7, "B04"}}),
            segment("4M293", "MOA", 4, {{2, "293"}, {3, "35.5"}, {4, "EUR"}})}),
        // The co-payment is collected by the clinic: key "1" of "3014_XML_203_ZUZAHLUNGSEINZUG".
        segment("4XML", "XML", 42, {{2, "1"}, {4, "Haus am See"}, {5, "N"}, {6, "20260501"}, {15, "21"}})};
    // Two items: the first group holds both companions, the second the child followed by its two
    // diagnoses. The diagnoses belong to the child by standing in its group.
    t.nachLebendspender
        = {gruppe({segment("4BPS", "BPS", 30, {{3, "4"}, {5, "Paul"}, {8, "Brenner"}, {10, "20150101"}, {26, "1"}}),
               segment("4BPS", "BPS", 30, {{5, "Pia"}, {8, "Brenner"}, {10, "20170202"}, {26, "1"}})}),
            gruppe({segment("4KND", "KND", 12, {{2, "Brenner"}, {3, "Paul"}, {6, "20150101"}, {7, "J"}, {8, "10"}}),
                segment("4CIDI", "CIN", 12, {{2, "DIA"}, {4, "J45.0"}, {8, "G"}}),
                segment("4CIDI", "CIN", 12, {{2, "DIA"}, {4, "L20.8"}, {7, "B"}, {8, "G"}})})};
    // The first "4LZE" runs from 1 to 21 May, 21 days with both ends counted, which agrees with
    // the "3 Wochen" of "4BZE_BEW". The second adds a separate span in June, so the dialog has
    // more than one row to show.
    t.nachPartner = {segment("4BZE_BEW", "BZE", 10, {{2, "3 Wochen"}, {5, "1"}, {7, "15"}, {8, "30"}}),
        segment("4LZE", "LZE", 3, {{2, "20260501"}, {3, "20260521"}}),
        segment("4LZE", "LZE", 3, {{2, "20260601"}, {3, "20260605"}}),
        segment("4THE", "THE", 3, {{2, "01"}, {3, "12"}}),
        segment("4THE", "THE", 3, {{2, "02"}, {3, "6"}}),
        segment("4DASP", "DTM", 4, {{2, "ASP"}, {3, "20260510"}, {4, "102"}})};
    return t;
}

/// A cost approval of reason 50: a commissioned office, two requirements, the description of
/// the service, and something on every page of the dialog.
Variant nachsorgeBewilligung()
{
    // Both requirements sit in one group, so they are inserted later as a single item.
    const Variant anforderungen(SafeArray::of(
        {Variant::null(), texte({"4RCS", "RCS", "12", "01", "A01"}), texte({"4RCS", "RCS", "12", "2", "B05"})}));
    const Variant beauftragt(SafeArray::of({Variant::null(),
        pna("4PNAB", "AB", "980000011"),
        texte({"4CTBE", "CTA", "BEA", "Frau Beispiel"}),
        texte({"4RFAB", "RFF", "AHN", "AZ-50-1"})}));
    // `pna` leaves elements 10 and 11 as empty strings; they are filled in place through
    // `array()`, which gives access to the array inside the Variant.
    Variant kassenName = pna("4PNKK", "KK", Kasse);
    kassenName.array().set(10, Variant(QStringLiteral("3")));
    kassenName.array().set(11, Variant(QStringLiteral("AOK Demo")));
    const Variant kasse(SafeArray::of({Variant::null(),
        kassenName,
        texte({"4ADR1", "ADR", "", "1", "Kassenweg 1", "", "", "", "Demostadt", "10115", "D"}),
        texte({"4RFFI", "RFF", "FI", "KK-50-7"})}));
    // The segment has elements 0 to 30. As in `segment`, they are set to empty strings first, and
    // the pairs below then overwrite the ones in use.
    Variant lebendspender = Variant(SafeArray(0, 30));
    for (qint32 i = 0; i <= 30; ++i)
        lebendspender.array().set(i, Variant(QString()));
    // Only the first entry spells out `std::pair`: the element type of the braced list is deduced
    // from it, and the plain `{1, "LBS"}` entries are converted to that type. Without it the loop
    // would not compile.
    for (const auto& [i, w] : {std::pair {0, "4LBS"},
             {1, "LBS"},
             {4, "1"},
             {5, "Spender"},
             {8, "Sven"},
             {10, "19700101"},
             {13, "Würzburg"},
             {15, "97070"},
             {16, "M"}})
        lebendspender.array().set(i, Variant(QString::fromUtf8(w)));
    Variant partner = Variant(SafeArray(0, 30));
    for (qint32 i = 0; i <= 30; ++i)
        partner.array().set(i, Variant(QString()));
    for (const auto& [i, w] : {std::pair {0, "4PAR"}, {1, "PAR"}, {5, "Partner"}, {6, "15150362R013"}, {8, "Paula"}})
        partner.array().set(i, Variant(QString::fromUtf8(w)));
    // Every page of the dialog shows something of it.
    const Anlass50Teile teile = anlass50Teile();
    // The order of this chain is the order of the items in the message. They follow the 16 items
    // of `bewilligung` as 17 to 34; for instance the service group becomes 21, the living donor 25
    // and the partner 28, before the insertions below move them back.
    QList<Variant> danach = teile.nachAdresse;
    danach << leistungsgruppe() << teile.kosten << lebendspender << teile.nachLebendspender << partner
           << teile.nachPartner;
    Variant fünfzig = bewilligung(QStringLiteral("50"), danach);
    // The items, in the order the form writes them: the further parties before 8 "4AGR", the
    // requests before the patient's 11 "4PNBM", the patient's 15 "4ADR1" and 16 "4D329".
    fünfzig = davorEinfügen(fünfzig, 16, teile.vorGeburtsdatum);
    // The insertions run from the back to the front, because each one shifts the items behind it.
    // If the five parties went in before item 8 first, the patient's segment would move from 11 to
    // 16 and the later positions would miss their targets.
    fünfzig = davorEinfügen(fünfzig, 15, teile.vorAdresse);
    fünfzig = davorEinfügen(fünfzig, 11, {anforderungen});
    QList<Variant> parteien {beauftragt, kasse};
    parteien << personengruppen();
    // With these five parties the list grows to 45 items. "4AGR" ends up as item 13, the patient's
    // "4PNBM" as 17, "4ADR1" as 23 and "4D329" as 27.
    return davorEinfügen(fünfzig, 8, parteien);
}

// Stores one message and returns its number. The row is inserted first, then the segments are
// written under the same number, and an update finally records where they went. `fallKH` and
// `fallKK` are the numbers of the case rows, not the readable case numbers of the clinic or the
// payer.
qint32 nachricht(Datenbank& db,
    const QString& variante,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const Variant& segmente,
    const Variant& fehler = Variant())
{
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {variante});
    // A variant name that has no row in "NachrichtenTypVariante" gives the type number 0; the
    // message is stored all the same, with the name in "NachrichtenKennung".
    const qlonglong typNummer = q.next() ? q.value(0).toLongLong() : 0;
    // The ten bound values must follow the order of the question marks; origin, receiver, client
    // and user are literals between them. `fallKK` is bound as text, `fallKH` as a number. Without
    // an error array the "Fehler" column receives an array with one empty entry, the same
    // placeholder that stands before the real errors in `rehaDemoFüllen`.
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                       "\"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"FallNr\", \"FallNrKK\", \"Fehler\") "
                       "VALUES (?, ?, ?, ?, 'KK', 'KH', ?, 1, ?, ?, 'ADMIN', ?, ?, ?)"),
        {qlonglong(nummer),
            variante,
            typNummer,
            status,
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            datum(db, -3),
            datum(db, -3),
            qlonglong(fallKH),
            QString::number(fallKK),
            db.schreiben(fehler.isArray() ? fehler : Variant(SafeArray::of({Variant()})), Spaltentyp::Array)});
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    // The table names are known only once `segmente::schreiben` has returned them, which is why
    // they are not part of the insert. They are kept as one text, separated by semicolons.
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

// Builds an error segment of 14 elements: the key and tag "FHL", the given columns in elements 2
// to 11, and two empty ones. Missing columns become empty strings and those after the tenth are
// ignored.
Variant fhl(const QStringList& spalten)
{
    SafeArray s(0, 13);
    s(0) = Variant("FHL");
    s(1) = Variant("FHL");
    // `c` counts the columns from 1, hence `c - 1` in the list and `c + 1` in the segment. For the
    // five columns of the "BGM03" error, "BGM03" lands in element 2 and "R102" in element 6, while
    // 7 to 11 stay empty.
    for (int c = 1; c <= 10; ++c)
        s(c + 1) = Variant(c <= spalten.size() ? spalten[c - 1] : QString());
    s(12) = Variant(QString());
    s(13) = Variant(QString());
    return Variant(s);
}

} // namespace

// `fhl` is local to this translation unit; this gives other code the same segment layout.
Variant rehaFehlerSegment(const QStringList& spalten)
{
    return fhl(spalten);
}

// Stores a message exactly as the demo's own ones are stored. An error value that is not an array
// is replaced by the one-entry placeholder.
qint32 rehaNachrichtAnlegen(Datenbank& db,
    const QString& variante,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const Variant& segmente,
    const Variant& fehler)
{
    return nachricht(db, variante, status, fallKH, fallKK, segmente, fehler);
}

// Reason 50 gets the full approval with parties, costs and therapies. Other reasons get the basic
// form without additions: "18" ends with the patient's segment, while a different text is taken
// over as the reason and yields the 16 items of reason 11.
Variant rehaBewilligungSegmente(const QString& anlass)
{
    return anlass == QLatin1String("50") ? nachsorgeBewilligung() : bewilligung(anlass, {});
}

// Of the columns added to FallKK, `rehaDemoFüllen` fills "Anrede", "Geschlecht" and
// "KHVersichertenKennzeichen"; its insert does not set the others.
void rehaKlassenErgänzen(std::vector<Klasse>& klassen)
{
    ergänzen(klassen,
        "FallKK",
        {S("Anrede"),
            S("GeburtsName"),
            S("GeburtsOrt"),
            S("Geschlecht"),
            S("KHVersichertenKennzeichen"),
            S("TitelVersicherter"),
            S("StatusKostenübernahme"),
            S("StatusZahlung"),
            S("StatusZahlungAmbu"),
            S("StatusMedizinischeBegründung")});
    ergänzen(klassen, "FallKH", {S("Anrede")});
}

// Fills in two stages: services and key directories first, then, if `fälle` is set, the clinic,
// the payer, the case and its messages. The order in the second stage matters, since later rows
// carry the numbers returned for earlier ones.
void rehaDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    for (const auto& [kennung, bezeichnung] :
        {std::pair {"KP_NACHRICHTEN_ABGRENZEN_3014", "Nachrichten abgrenzen §301 Abs 4 (Kostenträger)"},
            std::pair {"IP_NACHRICHTEN_ABGRENZEN_3014", "Nachrichten abgrenzen §301 Abs 4 (Inhauspartner)"}})
        einfügen("Service",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"Bezeichnung", QString::fromUtf8(bezeichnung)},
                {"Priorität", 4},
                {"Zeitregel", QStringLiteral("d")},
                {"Timeout", 600}});
    // A directory the demo already holds (another procedure's of the same name) stays as it is.
    QSet<QString> vorhanden;
    // The names are case-folded here and again at the lookup below, so a directory that differs
    // only in upper and lower case counts as present and is skipped whole, without merging its
    // keys.
    for (QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Kennung\" FROM \"SchluesselVerzeichnis\"")); q.next();)
        vorhanden.insert(q.value(0).toString().toCaseFolded());
    for (const auto& [kennung, zeilen] : schlüsselVerzeichnisse()) {
        if (vorhanden.contains(kennung.toCaseFolded()))
            continue;
        // The length of the longest key, at least 1. Keys "1" and "B07" give 3.
        int länge = 1;
        for (const QStringList& z : zeilen)
            länge = std::max(länge, int(z[1].size()));
        // The title is taken from the first row; a different title in a later row of the same
        // directory has no effect. "SchlüsselPosition" 1 matches the element in which
        // `schlüsselWerte` puts the key.
        einfügen("SchluesselVerzeichnis",
            W {{"Kennung", kennung},
                {"SchlüsselPosition", 1},
                {"SchlüsselLänge", länge},
                {"Bezeichnung", zeilen.front()[0]},
                {"Werte", schlüsselWerte(zeilen)}});
    }
    // With `fälle` false the services and directories above are still in place, but no case data
    // is written.
    if (!fälle)
        return;

    einfügen("Krankenhaus",
        W {{"IK", QString::fromUtf8(Klinik)},
            {"Name", QStringLiteral("Rehaklinik Am Kurpark")},
            {"Straße", QStringLiteral("Kurparkallee 3")},
            {"PLZ", QStringLiteral("97688")},
            {"Ort", QStringLiteral("Bad Kissingen")},
            {"Telefon", QStringLiteral("0971 80010")},
            {"Einrichtungstyp", QStringLiteral("KL")},
            {"Aktiv", true}});
    einfügen("Krankenkasse",
        W {{"IK", QString::fromUtf8(Rentenversicherung)},
            {"Name", QStringLiteral("Deutsche Rentenversicherung Musterland")},
            {"Straße", QStringLiteral("Friedenstraße 12")},
            {"PLZ", QStringLiteral("97072")},
            {"Ort", QStringLiteral("Würzburg")},
            {"Typ", QStringLiteral("KK")},
            {"KostenträgerArt", QStringLiteral("RV")}});

    // "FallNrKH" is the text by which `rehaDemoNummern` finds this case again, and the approvals
    // repeat it in their "4RFAE" segment. Changing it in one place separates the messages from the
    // case.
    const qint32 fallKH = einfügen("FallKH",
        W {{"IKKH", QString::fromUtf8(Klinik)},
            {"FallNrKH", QStringLiteral("R-2026-0815")},
            {"Name", QStringLiteral("Brenner")},
            {"Vorname", QStringLiteral("Hildegard")},
            {"Geburtsdatum", QStringLiteral("19580412")},
            {"Strasse", QStringLiteral("Lindenweg 7")},
            {"Postleitzahl", QStringLiteral("97070")},
            {"Wohnort", QStringLiteral("Würzburg")},
            {"Länderkennzeichen", QStringLiteral("D")},
            {"Aufnahmedatum", Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(7)))},
            {"Fachabteilung", QStringLiteral("2300")},
            {"Anrede", QStringLiteral("2")},
            {"Geschlecht", QStringLiteral("W")}});
    // Needs `fallKH`, so the clinic's case has to be inserted first. Several values have their
    // counterpart in `bewilligung`: the insurance number in "4RFVN", "Berechtigtennummer" 1 in
    // "4RFBN", "Massnahmenummer" 3 in "4RFMN" and "FunktionKostenträger" 01 in "4AGR". "FallNrKK"
    // is the search text for `rehaDemoNummern`.
    const qint32 fallKK = einfügen("FallKK",
        W {{"IKKH", QString::fromUtf8(Klinik)},
            {"FallNrKH", QStringLiteral("R-2026-0815")},
            {"FallNr", fallKH},
            {"IKKK", QString::fromUtf8(Rentenversicherung)},
            {"IKKARTE", QString::fromUtf8(Kasse)},
            {"FallNrKK", QStringLiteral("RV-58041")},
            {"AktenzeichenKK", QStringLiteral("12 120458 B 007")},
            {"KrankenversichertenNr", QStringLiteral("A123456789")},
            {"Versichertenstatus", QStringLiteral("10000")},
            {"KHVersichertenKennzeichen", QStringLiteral("R-2026-0815")},
            {"NameVersicherter", QStringLiteral("Brenner")},
            {"VornameVersicherter", QStringLiteral("Hildegard")},
            {"GeburtsdatumVersicherter", QStringLiteral("19580412")},
            {"Strasse", QStringLiteral("Lindenweg 7")},
            {"Postleitzahl", QStringLiteral("97070")},
            {"Wohnort", QStringLiteral("Würzburg")},
            {"Anrede", QStringLiteral("2")},
            {"Geschlecht", QStringLiteral("W")},
            {"Massnahmenummer", QStringLiteral("3")},
            {"Berechtigtennummer", QStringLiteral("1")},
            {"Versicherungsnummer", QStringLiteral("12120458B007")},
            {"FunktionKostenträger", QStringLiteral("01")},
            {"Fachabteilung", QStringLiteral("2300")}});

    // Reason 11, new: three attachments, the second a text and no PDF.
    nachricht(db,
        QStringLiteral("MEDR01-11"),
        QStringLiteral("M"),
        fallKH,
        fallKK,
        bewilligung(QStringLiteral("11"),
            {dkx(QStringLiteral("pdf"),
                 pdf(QStringLiteral("Bewilligungsbescheid"), 400),
                 QStringLiteral("N"),
                 QStringLiteral("Bewilligungsbescheid.pdf")),
                dkx(QStringLiteral("txt"),
                    QStringLiteral("Hinweise zur Anreise: Anreise am Vortag ab 14 Uhr."),
                    QStringLiteral("N"),
                    QStringLiteral("Anreise.txt")),
                dkx(QStringLiteral("PDF"),
                    pdf(QStringLiteral("Befundbericht"), 900),
                    QStringLiteral("J"),
                    QStringLiteral("Befundbericht.pdf"))}));
    // Reason 18, with errors of the pre-check.
    Variant fehler(SafeArray::of({Variant()}));
    // `fehler` already holds an empty entry 0, so the errors count from 1, like the segments. This
    // first error fills all ten columns.
    fehler.array().append(fhl({QStringLiteral("PNA04(EMPFÄNGER)"),
        QStringLiteral("1"),
        QStringLiteral("1"),
        QStringLiteral("IK Empfänger unbekannt"),
        QStringLiteral("R301"),
        QStringLiteral("MEDR0815.001"),
        QStringLiteral("20260301"),
        QStringLiteral("1015"),
        QStringLiteral("17"),
        QStringLiteral("3")}));
    fehler.array().append(fhl({QStringLiteral("BGM03"),
        QStringLiteral("1"),
        QStringLiteral("1"),
        QStringLiteral("Verarbeitungskennzeichen fehlt"),
        QStringLiteral("R102")}));
    nachricht(db,
        QStringLiteral("MEDR01-18"),
        QStringLiteral("F"),
        fallKH,
        fallKK,
        bewilligung(QStringLiteral("18"), {}),
        fehler);
    // Reason 50, converted from an XML cost approval kept in status "V".
    const qint32 konvertiert
        = nachricht(db, QStringLiteral("MEDR01-50"), QStringLiteral("R"), fallKH, fallKK, nachsorgeBewilligung());
    // Both messages must exist before they can be linked, as each side of the link needs the
    // other's number.
    const qint32 xml = nachricht(db, QStringLiteral("BEW_KV11"), QStringLiteral("V"), fallKH, fallKK, xmlBewilligung());
    // The converted message lists the XML message in its "Bindungen" array, behind the null in
    // item 0. The "NachrichtenBindung" row below records the same link from the XML message's
    // side.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of({Variant::null(), Variant(xml)})), Spaltentyp::Array),
            qlonglong(konvertiert)});
    einfügen("NachrichtenBindung",
        W {{"Nachricht", xml}, {"GebundenAn", konvertiert}, {"ObjektTyp", 27}, {"Art", QStringLiteral("K")}});
    // An approval already sent.
    nachricht(
        db, QStringLiteral("MEDR01-11"), QStringLiteral("S"), fallKH, fallKK, bewilligung(QStringLiteral("11"), {}));
    // The remaining demo messages are filled in after the approvals and attach to the same two
    // case rows.
    rehaMeldungenFüllen(db, einfügen, fallKH, fallKK);
    rehaEntlassberichteFüllen(db, einfügen, fallKH, fallKK);
    rehaRechnungenFüllen(db, fallKH, fallKK);
    rehaBestätigungenFüllen(db, einfügen, fallKH, fallKK);
}

// Finds the demo's rows by their known texts instead of remembering numbers from the fill, so it
// also works on a database filled in an earlier run. A number that cannot be found is 0.
RehaDemo rehaDemoNummern(Datenbank& db)
{
    RehaDemo d;
    const auto nummer = [&db](const QString& sql, const QVariantList& werte = {}) {
        QSqlQuery q = db.ausführen(sql, werte);
        return q.next() ? q.value(0).toInt() : 0;
    };
    d.fallKH = nummer(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'R-2026-0815'"));
    d.fallKK = nummer(QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"FallNrKK\" = 'RV-58041'"));
    // Takes the lowest number where a kind occurs several times. When no message matches, MIN
    // still returns one row holding NULL, which `toInt` turns into 0.
    const QString je = QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?");
    // `rehaDemoFüllen` stores two "MEDR01-11" messages, one with attachments and later the sent
    // one without. The lowest number picks the one with attachments as long as it is created first
    // and numbers rise.
    d.mitAnhängen = nummer(je, {QStringLiteral("MEDR01-11")});
    d.mitFehlern = nummer(je, {QStringLiteral("MEDR01-18")});
    d.konvertiert = nummer(je, {QStringLiteral("MEDR01-50")});
    d.xml = nummer(je, {QStringLiteral("BEW_KV11")});
    return d;
}

} // namespace platform::server
