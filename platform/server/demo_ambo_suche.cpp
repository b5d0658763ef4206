// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the outpatient search lists: outpatient-surgery invoices over two quarters, and
// hospital cases of 2012 to 2014 whose discharge lists one procedure done outpatient.
#include "platform/server/demo_ambo_suche.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_301.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using W = std::vector<std::pair<const char*, Variant>>;

namespace
{

struct Fall
{
    qint32 kh = 0, kk = 0;
};

Fall fallAnlegen(const DemoZeileEinfügen& einfügen,
    const QString& haus,
    qint32 khNr,
    const QString& kasse,
    const QString& gruppe,
    const QString& kennz,
    const QString& name,
    const QString& vorname,
    const QDate& aufnahme,
    const QString& geburt)
{
    const Variant tag = Variant::date(platform::automation::toOADate(aufnahme));
    Fall f;
    f.kh = einfügen("FallKH",
        W {{"IKKH", haus},
            {"KHNr", int(khNr)},
            {"FallNrKH", kennz},
            {"Name", name},
            {"Vorname", vorname},
            {"Geburtsdatum", geburt},
            {"Aufnahmedatum", tag},
            {"KHVersichertenKennz", kennz},
            {"IKKK", kasse},
            {"Vorsystem", 1},
            {"Erfasst", tag}});
    f.kk = einfügen("FallKK",
        W {{"IKKH", haus},
            {"FallNrKH", kennz},
            {"FallNr", int(f.kh)},
            {"IKKK", kasse},
            {"IKKARTE", kasse},
            {"IKKrankenkassenGruppe", gruppe},
            {"FallNrKK", QStringLiteral("KK-") + kennz},
            {"KrankenversichertenNr", QStringLiteral("X") + kennz.right(9)},
            {"NameVersicherter", name},
            {"VornameVersicherter", vorname},
            {"GeburtsdatumVersicherter", geburt},
            {"AufnahmeDatum", tag},
            {"SperrKennzeichen", false},
            {"FallKKStorniert", false},
            {"IstAbgeschlossen", false},
            {"AnzahlEntlassungen", 1},
            {"AnzahlZahlungenAmbu", 0},
            {"Versichertenstatus", QStringLiteral("10000")}});
    return f;
}

/// The processing and insured-person segments of a message of the first version, or with
/// `inv` of a later one. The discharges and payments of the first version carry the first
/// version's insured-person segment, as their forms save it.
std::vector<Variant> kopf(
    const QString& haus, const QString& kasse, const QString& kennz, bool vonKasse = false, const char* inv = "INV")
{
    return {segmentAn("FKT",
                {{2, QStringLiteral("10")},
                    {3, QStringLiteral("01")},
                    {4, vonKasse ? kasse : haus},
                    {5, vonKasse ? haus : kasse}}),
        segmentAn(inv, {{2, QStringLiteral("X") + kennz.right(9)}, {3, QStringLiteral("10000")}, {8, kennz}})};
}

} // namespace

void amboSucheDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle)
{
    if (!fälle)
        return;
    // The insurer groups reach the demo cases' data-collection office, so that the lists offer them; an
    // installation without cases keeps its offices as they are.
    QSqlQuery dav = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DAV\""));
    const qint32 davNr = dav.next() ? qint32(dav.value(0).toLongLong()) : 0;
    QStringList gruppen;
    for (const DemoKasse& k : DemoKassen)
        if (const QString g = demoKassengruppe(QString::fromUtf8(k.ik)); !g.isEmpty() && !gruppen.contains(g))
            gruppen << g;
    for (const QString& gruppe : gruppen) {
        QSqlQuery da
            = db.ausführen(QStringLiteral("SELECT COUNT(*) FROM \"KommunikationsPartner\" WHERE \"IK\" = ?"), {gruppe});
        if (davNr > 0 && da.next() && da.value(0).toInt() == 0)
            einfügen("KommunikationsPartner", W {{"IK", gruppe}, {"Typ", QStringLiteral("KK")}, {"DAV", int(davNr)}});
    }
    QSqlQuery h = db.ausführen(
        QStringLiteral("SELECT \"IK\", \"Nummer\" FROM \"Krankenhaus\" WHERE \"IK\" LIKE '2601%' ORDER BY \"IK\""));
    QList<std::pair<QString, qint32>> häuser;
    while (h.next() && häuser.size() < 2)
        häuser.append({h.value(0).toString(), h.value(1).toInt()});
    if (häuser.size() < 2)
        return;
    const std::pair<QString, QString> kassen[]
        = {{QStringLiteral("101000015"), demoKassengruppe(QStringLiteral("101000015"))},
            {QStringLiteral("102000026"), demoKassengruppe(QStringLiteral("102000026"))}};

    // Outpatient-surgery invoices of this and the last quarter, paid or not, with errors or
    // without, cut off or not, from two previous systems.
    const QDate heute = QDate::currentDate();
    const QDate quartal(heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1);
    const auto datum = [&](int i) {
        // Even invoices fall in this quarter (not after today), odd ones in the last.
        const QDate d = i % 2 == 0 ? std::min(quartal.addDays(i), heute) : quartal.addMonths(-3).addDays(10 + i);
        return db.schreiben(
            Variant::date(platform::automation::toOADate(QDateTime(d, QTime(15, 30)))), Spaltentyp::Date);
    };
    int i = 0;
    for (const auto& [haus, mandant] : häuser)
        for (const auto& [kasse, gruppe] : kassen)
            for (int n = 0; n < 3; ++n, ++i) {
                const QString kennz = QStringLiteral("AO-%1").arg(7000 + i);
                const Fall f = fallAnlegen(einfügen,
                    haus,
                    mandant,
                    kasse,
                    gruppe,
                    kennz,
                    QStringLiteral("Ambulanz"),
                    QStringLiteral("Olga %1").arg(i),
                    heute.addDays(-40),
                    QStringLiteral("19650412"));
                std::vector<Variant> s = kopf(haus, kasse, kennz, false, "INV12");
                s.push_back(segmentAn("NAD12",
                    {{2, QStringLiteral("Ambulanz")},
                        {3, QStringLiteral("Olga %1").arg(i)},
                        {5, QStringLiteral("19650412")}}));
                // The currency and, behind the surgeon, the diagnosis: the invoice form of
                // version 16 writes both.
                s.push_back(segmentAn("CUX", {{2, QStringLiteral("EUR")}}));
                const QString tag = heute.addDays(-30).toString(QStringLiteral("yyyyMMdd"));
                s.push_back(segmentAn("REC",
                    {{2, QStringLiteral("AO-R-%1").arg(7000 + i)}, {3, tag}, {4, QStringLiteral("02")}, {5, tag}}));
                // The invoice amount (element 6) is set below to the one the invoice form
                // computes from the fees and single payments (a fee without a count adds none).
                const size_t rechnung = s.size() - 1;
                qint64 summe = 16596 + 1250 + (n == 2 ? 0 : 2 * 4578);
                // The operating surgeon of the team and, for the first two of each insurer, the
                // cooperating site; the single payment explains the material costs.
                const QString team = i % 2 == 0 ? QStringLiteral("111111101") : QStringLiteral("222222202");
                s.push_back(segmentAn("RZA12",
                    {{2, QStringLiteral("1500")},
                        {4, QStringLiteral("123456789")},
                        {23, n == 2 ? QString() : QStringLiteral("771234500")}}));
                s.push_back(segmentAn("BDG12", {{2, QStringLiteral("M23.2")}, {3, QStringLiteral("R")}}));
                s.push_back(segmentAn("ENA12",
                    {{2, QStringLiteral("00031102")},
                        {4, tag},
                        {5, QStringLiteral("1479")},
                        {9, QStringLiteral("165,96")},
                        {10, QStringLiteral("1")},
                        {12, team}}));
                s.push_back(segmentAn("ENA12",
                    {{2, QStringLiteral("00031501")},
                        {4, tag},
                        {5, QStringLiteral("408")},
                        {9, QStringLiteral("45,78")},
                        {10, n == 2 ? QString() : QStringLiteral("2")},
                        {12, team}}));
                // The invoices of the last quarter bill material costs under pseudo numbers: one
                // by single payment ("…90020", explained there) and a flat rate without explanation;
                // the first bills a second single payment of the same amount, an implant.
                if (i % 2 == 1) {
                    const auto pseudo = [&](const char* art, const char* betrag, const char* anzahl) {
                        s.push_back(segmentAn("ENA12",
                            {{2, QString::fromLatin1(art)},
                                {4, tag},
                                {9, QString::fromLatin1(betrag)},
                                {10, QString::fromLatin1(anzahl)},
                                {12, team}}));
                    };
                    pseudo("00090020", "12,50", "1");
                    pseudo("00088192", "4,20", "2");
                    summe += 1250 + 2 * 420;
                    if (i == 1)
                        pseudo("00090020", "12,50", "1");
                }
                // The single payments behind the fees, as the invoice form writes them.
                s.push_back(segmentAn("EZV12",
                    {{2, QStringLiteral("12,50")},
                        {3, QStringLiteral("01")},
                        {4, QStringLiteral("Nahtmaterial")},
                        {6, QStringLiteral("1")},
                        {7, tag}}));
                if (i == 1) {
                    summe += 1250 + 1250;
                    s.push_back(segmentAn("EZV12",
                        {{2, QStringLiteral("12,50")},
                            {3, QStringLiteral("03")},
                            {4, QStringLiteral("Schraube")},
                            {6, QStringLiteral("1")},
                            {7, tag}}));
                }
                SafeArray rec = s[rechnung].asArray();
                rec.set(6, Variant(QStringLiteral("%1,%2").arg(summe / 100).arg(summe % 100, 2, 10, QLatin1Char('0'))));
                s[rechnung] = Variant(rec);
                if (n == 1)
                    s.push_back(segmentAn("FHL",
                        {{2, QStringLiteral("REC")},
                            {3, QStringLiteral("6")},
                            {5, QStringLiteral("Rechnungsbetrag stimmt nicht")},
                            {6, QStringLiteral("5001")}}));
                const qint32 nr
                    = demoNachricht301Anlegen(db, einfügen, QStringLiteral("AMBO16"), f.kk, true, std::move(s), 5);
                db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtDatum\" = ?, \"NachrichtStatus\" = ?, "
                                            "\"Mandant\" = ?, \"Vorsystem\" = ? WHERE \"Nummer\" = ?"),
                    {datum(i),
                        n == 0 ? QStringLiteral("M") : QStringLiteral("S"),
                        qlonglong(mandant),
                        i % 4 == 3 ? 2 : 1,
                        qlonglong(nr)});
                if (n == 2)
                    db.ausführen(
                        QStringLiteral("UPDATE \"FallKK\" SET \"AnzahlZahlungenAmbu\" = 1 WHERE \"Nummer\" = ?"),
                        {qlonglong(f.kk)});
            }

    // Hospital cases of 2012 to 2014, each discharged with its department segments.
    struct Entlassung
    {
        const char* kennz;
        int jahr, monat, tag;
        const char* geburt;
        std::vector<std::pair<const char*, const char*>> operationen; ///< code, side
        bool vonKasse = false;
        const char* folge = nullptr; ///< "AMBO" or a payment's check remark
    };
    const Entlassung entlassungen[] = {
        {"AS-2012-1", 2012, 3, 5, "19700101", {{"5-812.5", ""}}}, // one code: questionable
        {"AS-2012-2", 2012, 4, 9, "19700101", {{"5-812.5", ""}, {"5-787.1", ""}}}, // two codes
        {"AS-2013-1", 2013, 2, 11, "19800101", {{"5-787.1", "B"}}}, // bilateral: does not count
        {"AS-2013-2", 2013, 2, 12, "19800101", {{"5-787.1", "L"}}}, // one side: counts
        {"AS-2013-3", 2013, 3, 1, "20000101", {{"5-530.3", ""}}}, // age under 18: not listed
        {"AS-2013-4", 2013, 3, 2, "", {{"5-530.3", ""}}}, // no birth date: counts
        {"AS-2013-5", 2013, 8, 1, "19500101", {{"5-385.7", ""}}}, // admitted after the day: counts
        {"AS-2013-6", 2013, 5, 1, "19500101", {{"5-385.7", ""}}}, // before it: not listed
        {"AS-2013-7", 2013, 4, 1, "19500101", {{"5-812.5", ""}}, true}, // insurer's notice
        {"AS-2013-8", 2013, 4, 2, "19500101", {{"5-812.5", ""}}, false, "AMBO"}, // billed outpatient
        {"AS-2013-9", 2013, 4, 3, "19500101", {{"5-812.5", ""}}, false, "12"}, // payment "12": counts
        {"AS-2013-10", 2013, 4, 4, "19500101", {{"5-812.5", ""}}, false, "05"}, // payment "05": not listed
        {"AS-2014-1", 2014, 6, 30, "19500101", {{"5-812.5", ""}}},
    };
    int k = 0;
    for (const Entlassung& e : entlassungen) {
        const auto& [haus, mandant] = häuser[k % 2];
        const auto& [kasse, gruppe] = kassen[k % 2];
        ++k;
        const QString kennz = QString::fromUtf8(e.kennz);
        const Fall f = fallAnlegen(einfügen,
            haus,
            mandant,
            kasse,
            gruppe,
            kennz,
            QStringLiteral("Stationär"),
            QStringLiteral("Sven %1").arg(k),
            QDate(e.jahr, e.monat, e.tag),
            QString::fromUtf8(e.geburt));
        // The admission at a quarter past four in the afternoon: the last day counts whole.
        db.ausführen(QStringLiteral("UPDATE \"FallKH\" SET \"Aufnahmedatum\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(
                 Variant::date(platform::automation::toOADate(QDateTime(QDate(e.jahr, e.monat, e.tag), QTime(16, 15)))),
                 Spaltentyp::Date),
                qlonglong(f.kh)});
        std::vector<Variant> s = kopf(haus, kasse, kennz, e.vonKasse);
        // The discharge has the insured person's name, which its form requires, and the discharge
        // day and reason, which it always writes.
        const QString entlassen = QDate(e.jahr, e.monat, e.tag).addDays(3).toString(QStringLiteral("yyyyMMdd"));
        s.push_back(segmentAn("NAD",
            {{2, QStringLiteral("Stationär")},
                {3, QStringLiteral("Sven %1").arg(k)},
                {5, QString::fromUtf8(e.geburt)}}));
        s.push_back(segmentAn(
            "DAU", {{2, QDate(e.jahr, e.monat, e.tag).toString(QStringLiteral("yyyyMMdd"))}, {3, entlassen}}));
        s.push_back(segmentAn("ETL", {{3, QStringLiteral("0900")}, {4, QStringLiteral("019")}}));
        for (const auto& [code, seite] : e.operationen)
            s.push_back(segmentAn(
                "FAB02", {{2, QStringLiteral("1500")}, {11, QString::fromUtf8(code)}, {13, QString::fromUtf8(seite)}}));
        demoNachricht301Anlegen(db, einfügen, QStringLiteral("ENTL"), f.kk, !e.vonKasse, std::move(s), 400);
        if (e.folge && QByteArray(e.folge) == "AMBO") {
            // With the patient's name, which the invoice form asks for, the currency and a
            // diagnosis, which it writes.
            std::vector<Variant> a = kopf(haus, kasse, kennz, false, "INV12");
            a.push_back(segmentAn("NAD12",
                {{2, QStringLiteral("Stationär")},
                    {3, QStringLiteral("Sven %1").arg(k)},
                    {5, QString::fromUtf8(e.geburt)}}));
            a.push_back(segmentAn("CUX", {{2, QStringLiteral("EUR")}}));
            a.push_back(segmentAn("BDG12", {{2, QStringLiteral("M23.2")}, {3, QStringLiteral("R")}}));
            demoNachricht301Anlegen(db, einfügen, QStringLiteral("AMBO12"), f.kk, true, std::move(a), 390);
        } else if (e.folge) {
            std::vector<Variant> z = kopf(haus, kasse, kennz, true);
            z.push_back(segmentAn("REC", {{2, QStringLiteral("R-") + kennz}, {4, QStringLiteral("01")}}));
            // The paid amount and the check remark stand in ZPR, not in the co-payment segment ZLG.
            z.push_back(segmentAn("ZPR", {{2, QStringLiteral("800,00")}, {3, QString::fromUtf8(e.folge)}}));
            demoNachricht301Anlegen(db, einfügen, QStringLiteral("ZAHL"), f.kk, false, std::move(z), 380);
        }
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = ? WHERE \"FallNr\" = ?"),
            {qlonglong(mandant), qlonglong(f.kh)});
    }
}

} // namespace platform::server
