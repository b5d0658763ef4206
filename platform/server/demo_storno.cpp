// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the cancellation and recalculation of outpatient-surgery invoices.
#include "platform/server/demo_storno.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>
#include <QSqlQuery>

#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Fills the database with demo invoices and payment answers by building each message as a list of
// segment arrays and storing it in two steps, first the message row, then its segments. One
// function drives it: it inserts the service and settings, then makes cases through the caller's
// insert callback and hangs messages on them. The closures share the insurer of the latest case
// and two running counters, so a case has to be made before its invoices and payments. Dates are
// counted back from the current day, which puts the messages of a case in order.
Variant seg(const QString& schlüssel, const char* tag, int letzte, const std::map<int, QString>& werte)
{
    // The bounds are inclusive: with `letzte` 5 the array has the six elements 0 to 5.
    SafeArray s(0, letzte);
    // Positions without a value hold an empty string, so a reader finds text at every index.
    for (int i = 0; i <= letzte; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(schlüssel);
    s(1) = Variant(QString::fromUtf8(tag));
    // Given values go in last and may replace the key or tag at 0 and 1; positions beyond `letzte`
    // are dropped silently. "CUX" with `letzte` 2 and {2, "EUR"} gives CUX, CUX, EUR.
    for (const auto& [p, w] : werte)
        if (p <= letzte)
            s(p) = Variant(w);
    return Variant(s);
}

// One fee line of an invoice, held as the text that goes into its ENA segment. The pointers own
// nothing and refer to string literals.
struct Zeile
{
    const char* art;
    const char* punkte;
    const char* punktwert;
    // Price of a single unit with a comma and exactly two decimals, because the total reads the
    // digits after the comma as whole cents.
    const char* betrag;
    // Has to be a whole number, since the invoice total multiplies `betrag` by it.
    const char* anzahl;
};

// Looks the variant up by its name and takes the first row; an unknown name gives 0, which the
// message row then stores as its variant.
qint32 variante(Datenbank& db, const QString& name)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {name});
    return q.next() ? q.value(0).toInt() : 0;
}

// Stores one message and returns its number. `vonKH` sets sender and receiver together, so the two
// sides are always opposite; a positive `tageZurück` dates the message into the past.
qint32 nachrichtAnlegen(Datenbank& db,
    const QString& kennung,
    const QString& status,
    bool vonKH,
    qint32 fallKH,
    qint32 fallKK,
    std::vector<Variant> segmente,
    int tageZurück)
{
    const QDateTime wann = QDateTime::currentDateTime().addDays(-tageZurück);
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                       "\"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"FallNr\", \"FallNrKK\") VALUES (?, "
                       "?, ?, ?, ?, ?, ?, 1, ?, ?, 'ADMIN', ?, ?)"),
        {qlonglong(nummer),
            kennung,
            qlonglong(variante(db, kennung)),
            status,
            vonKH ? QStringLiteral("KH") : QStringLiteral("KK"),
            vonKH ? QStringLiteral("KK") : QStringLiteral("KH"),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(wann)), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(wann)), Spaltentyp::Date),
            QVariant(qlonglong(fallKH)),
            QVariant(QString::number(fallKK))});
    // The parameter of the same name does not hide the namespace here, because a name before `::`
    // is looked up only among namespaces and types. The table names are known only once the
    // segments are written, hence the separate UPDATE of the row inserted above.
    const QStringList tabellen = segmente::schreiben(db, nummer, Variant(SafeArray::of(std::move(segmente))));
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

} // namespace

// The day moves with the clock: a demo filled on the 20th carries the 10th, while a call on the
// 21st returns the 11th.
QDate stornoDemoZugangsTag()
{
    return QDate::currentDate().addDays(-10);
}

// The service and settings are inserted on every call; without `fälle` it stops there and
// `weitere` has no effect.
void stornoDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, const QString& khIK, int weitere, bool fälle)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    einfügen("Service",
        W {{"Kennung", QStringLiteral("StornoNeuberechnung")},
            {"Bezeichnung", QStringLiteral("Storno und Neuberechnung ambulanter Operationen")},
            {"Priorität", 4},
            {"Zeitregel", QStringLiteral("d")},
            {"Timeout", 9000}});
    // The flag is stored as the text "True" or "False", and `referenz` names whom the setting
    // applies to, a user or a hospital IK.
    const auto einstellung = [&](const char* kennung, const QString& referenz, bool wert) {
        einfügen("Einstellung",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"Referenz1", referenz},
                {"Referenz2", QString()},
                {"Wert", wert ? QStringLiteral("True") : QStringLiteral("False")},
                {"Typ", 11}});
    };
    // The administrator may cancel and recalculate and choose what is written; the first client
    // runs it on the spot.
    einstellung("3011_Neuberechnung", QStringLiteral("ADMIN"), true);
    einstellung("3011_StornoNeuberechnungBenutzerBerechtigung", QStringLiteral("ADMIN"), true);
    einstellung("3011_Neuberechnung_Service", khIK, false);
    if (!fälle)
        return;

    const QString zugang = stornoDemoZugangsTag().toString(QStringLiteral("yyyyMMdd"));
    // The insurer of the case made last, whose invoices and payments follow it.
    QString kasse;
    const std::vector<Zeile> zeilen {{"00031102", "1479", "11,2206", "165,96", "1"},
        {"00031501", "408", "11,2206", "45,78", "2"},
        {"09200000", "", "", "2,31", "1"}};
    // Counts across all invoices, not per case: the eight fixed ones get AO-1 to AO-8, the first
    // further one AO-9.
    int laufend = 0;
    // Builds and stores one invoice from the hospital to the insurer in `kasse`, so `fall` must
    // have run before. `tage` is the age of the message in days, while the dates inside its
    // segments stay at `zugang`.
    const auto rechnung = [&](qint32 fallKH,
                              qint32 fallKK,
                              const QString& nummer,
                              const char* art,
                              const char* status,
                              const std::vector<Zeile>& entgelte,
                              int tage) {
        // Index 0 of the list is a null entry; the real segments begin at 1.
        std::vector<Variant> s {Variant::null()};
        s.push_back(seg(QStringLiteral("FKT"), "FKT", 5, {{2, "10"}, {3, "01"}, {4, khIK}, {5, kasse}}));
        s.push_back(seg(QStringLiteral("INV12"),
            "INV",
            17,
            {{2, "A777000111"},
                {3, "10000"},
                {4, "1"},
                {6, "2812"},
                {7, "0"},
                {8, "AO-" + QString::number(++laufend)},
                {9, "1"}}));
        s.push_back(seg(QStringLiteral("NAD12"), "NAD", 13, {{2, "Langzeit"}, {3, "Käthe"}, {5, "19400315"}}));
        s.push_back(seg(QStringLiteral("CUX"), "CUX", 2, {{2, "EUR"}}));
        // The total is summed before the fee lines are added, because REC carries it and precedes
        // the ENA segments. Whole cents avoid rounding errors.
        qint64 cent = 0;
        for (const Zeile& z : entgelte) {
            const QString b = QString::fromUtf8(z.betrag);
            // For all three lines: 16596 * 1 + 4578 * 2 + 231 * 1 = 25983 cents, written below as
            // "259,83". The remainder is padded to two digits, so 5 cents become "05".
            cent += (b.section(QLatin1Char(','), 0, 0).toLongLong() * 100 + b.section(QLatin1Char(','), 1).toLongLong())
                * QString::fromUtf8(z.anzahl).toLongLong();
        }
        s.push_back(seg(QStringLiteral("REC"),
            "REC",
            11,
            {{2, nummer},
                {3, zugang},
                {4, QString::fromUtf8(art)},
                {5, zugang},
                {6,
                    QString::number(cent / 100) + QLatin1Char(',')
                        + QStringLiteral("%1").arg(cent % 100, 2, 10, QLatin1Char('0'))}}));
        for (const Zeile& z : entgelte)
            s.push_back(seg(QStringLiteral("ENA12"),
                "ENA",
                15,
                {{2, QString::fromUtf8(z.art)},
                    {4, zugang},
                    {5, QString::fromUtf8(z.punkte)},
                    {8, QString::fromUtf8(z.punktwert)},
                    {9, QString::fromUtf8(z.betrag)},
                    {10, QString::fromUtf8(z.anzahl)}}));
        return nachrichtAnlegen(
            db, QStringLiteral("AMBO12"), QString::fromUtf8(status), true, fallKH, fallKK, std::move(s), tage);
    };
    // The answer runs the other way, so the two IKs in FKT swap places compared with the invoice.
    // It is dated one day back, later than every invoice here, the youngest of which is three days
    // old.
    const auto zahlung = [&](qint32 fallKH, qint32 fallKK, const char* vermerk) {
        std::vector<Variant> s {Variant::null()};
        s.push_back(seg(QStringLiteral("FKT"), "FKT", 5, {{2, "10"}, {3, "01"}, {4, kasse}, {5, khIK}}));
        s.push_back(
            seg(QStringLiteral("REC"), "REC", 11, {{2, "ZA"}, {3, zugang}, {4, "02"}, {5, zugang}, {6, "0,00"}}));
        // The check remark stands in ZPR, not in the co-payment segment ZLG.
        s.push_back(seg(QStringLiteral("ZPR"), "ZPR", 5, {{2, "0,00"}, {3, QString::fromUtf8(vermerk)}}));
        return nachrichtAnlegen(
            db, QStringLiteral("ZAAO12"), QStringLiteral("S"), false, fallKH, fallKK, std::move(s), 1);
    };
    int n = 0;
    // Makes the hospital case and the insurer case under one case number and returns both keys for
    // the messages. `gruppe` indexes `StornoDemoKassen` and must be 0 or 1.
    const auto fall = [&](int gruppe) {
        ++n;
        // The cases belong to the insurers in turn, each in the group of its kind.
        kasse = QString::fromUtf8(StornoDemoKassen[gruppe]);
        const QString fallNr = QStringLiteral("AO-STORNO-") + QString::number(n);
        const qint32 kh = einfügen("FallKH",
            W {{"IKKH", khIK},
                {"FallNrKH", fallNr},
                {"Name", QStringLiteral("Storno")},
                {"Vorname", QStringLiteral("Fall ") + QString::number(n)},
                {"Geburtsdatum", QStringLiteral("19600101")},
                {"IKKK", kasse},
                {"Vorsystem", 1}});
        // Comes second because it refers to the hospital case by the number the first insert
        // returned.
        const qint32 kk = einfügen("FallKK",
            W {{"IKKH", khIK},
                {"FallNrKH", fallNr},
                {"FallNr", int(kh)},
                {"IKKK", kasse},
                {"IKKrankenkassenGruppe", demoKassengruppe(kasse)},
                {"FallNrKK", QStringLiteral("KK-AO-") + QString::number(n)}});
        return std::pair {kh, kk};
    };
    // A plain invoice of each group.
    {
        const auto [kh, kk] = fall(0);
        rechnung(kh, kk, QStringLiteral("AO-R-0001"), "02", "S", zeilen, 5);
    }
    {
        const auto [kh, kk] = fall(1);
        rechnung(kh, kk, QStringLiteral("AO-R-0002"), "02", "S", zeilen, 5);
    }
    // A case with two invoices: the newer one counts.
    {
        const auto [kh, kk] = fall(1);
        rechnung(kh, kk, QStringLiteral("AO-R-0003"), "02", "S", {zeilen[0]}, 6);
        // Four days old against six for the invoice before it, so the message date tells which is
        // newer.
        rechnung(kh, kk, QStringLiteral("AO-R-0004"), "02", "S", zeilen, 4);
    }
    // Later payment answers: one refusing ("04") leaves its case out, one paying keeps it.
    {
        const auto [kh, kk] = fall(0);
        rechnung(kh, kk, QStringLiteral("AO-R-0005"), "02", "S", zeilen, 5);
        zahlung(kh, kk, "04");
    }
    {
        const auto [kh, kk] = fall(1);
        rechnung(kh, kk, QStringLiteral("AO-R-0006"), "02", "S", {zeilen[1]}, 5);
        zahlung(kh, kk, "01");
    }
    // An invoice cancelled already: its credit note follows it.
    {
        const auto [kh, kk] = fall(0);
        rechnung(kh, kk, QStringLiteral("AO-R-0007"), "02", "S", zeilen, 5);
        // Repeats the invoice number and the fee lines; the kind "04", the later date and the
        // running INV number set it apart.
        rechnung(kh, kk, QStringLiteral("AO-R-0007"), "04", "S", zeilen, 3);
    }
    // Alternates between the two insurers, beginning with the first. Numbers are padded to four
    // digits (AO-B-0001) and simply grow longer from 10000 on; zero or less adds nothing.
    for (int i = 0; i < weitere; ++i) {
        const auto [kh, kk] = fall(i % 2);
        rechnung(kh, kk, QStringLiteral("AO-B-%1").arg(i + 1, 4, 10, QLatin1Char('0')), "02", "S", zeilen, 5);
    }
}

} // namespace platform::server
