// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's invoices and payments of rehabilitations of "§301 Abs 4 SGB V" (MEDR04): the
// clinic's invoice to the health insurer (reason 30) and to the pension insurance with its
// commissioned office (60), and the payers' payments of them (31, 61) with the invoice record,
// the invoice's and the payment's fee rows and the payment check.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"

#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Builds demo invoices and payments as nested arrays and stores them as messages. A segment is a
// flat array of strings, a group an array whose element 0 is null. kopf starts a message, then
// feeGruppe, zuzahlung and zahlteil append to the same array, so the order of the calls is the
// order of the segments. rehaRechnungenFüllen stores four such messages, and rehaRechnungenNummern
// finds their numbers again by the variant names used there. rehaZahlungVoll only returns a
// message and touches no database.
constexpr const char* Klinik = "510912345";
constexpr const char* Rentenversicherung = "980000004";

// The positions in `werte` are the array's own indices and must lie between 2 and `letztes`: 0 and
// 1 hold the key and the tag, and a value given there would replace them, since `werte` is written
// last. With `letztes` 3 and the values {2, "AGF"} and {3, "01"}, the key 4RFBN and the tag RFF
// give the four elements 4RFBN, RFF, AGF, 01.
Variant seg(const char* schlüssel, const char* tag, int letztes, std::initializer_list<std::pair<int, QString>> werte)
{
    SafeArray s(0, letztes);
    // Fills the whole array first, so that a position left out of `werte` reads as an empty
    // string.
    for (int i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(s);
}

// The null in element 0 stands where a segment has its key, which tells the two apart. The members
// follow from index 1 and may be groups themselves; an empty list leaves just the null.
Variant gruppe(const QList<Variant>& glieder)
{
    Variant g(SafeArray::of({Variant::null()}));
    for (const Variant& s : glieder)
        g.array().append(s);
    return g;
}

/// A fee row of the invoice: kind, days, count, period and amount.
Variant entgelt(
    const QString& art, const QString& anzahl, const QString& von, const QString& bis, const QString& betrag)
{
    QList<Variant> u {seg("4CENT", "CLI", 6, {{2, QStringLiteral("01")}, {4, art}, {6, "ENT"}})};
    // Start and end share one element without a separator: 20260219 and 20260312 become
    // 2026021920260312.
    u << seg("4D263", "DTM", 4, {{2, "263"}, {3, von + bis}, {4, "711"}});
    u << seg("4Q047", "QTY", 4, {{2, "47"}, {3, anzahl}, {4, "ANZ"}});
    u << seg("4M146", "MOA", 4, {{2, "146"}, {3, betrag}, {4, "EUR"}});
    return gruppe(u);
}

// The flat counterpart of entgelt: one segment holds the whole row, with start and end in separate
// elements. The parameters follow the order of the elements, and as all are strings, swapped
// arguments would still compile.
Variant ent(
    const QString& schlüssel, const QString& betrag, const QString& von, const QString& anzahl, const QString& bis)
{
    return seg("4ENT", "ENT", 7, {{2, schlüssel}, {3, betrag}, {4, von}, {5, anzahl}, {6, QString()}, {7, bis}});
}

/// The message from its reason up to the co-payment group; `zahlung` brings the invoice number
/// in RFRK, `beauftragte` the commissioned office.
Variant kopf(const QString& anlass,
    const QString& rechnungsnummer,
    const QString& betrag,
    bool zahlung,
    bool beauftragte,
    const QString& zahlungstext = {})
{
    const QString empfänger = QString::fromUtf8(Rentenversicherung);
    const QString absender = QString::fromUtf8(Klinik);
    Variant s(SafeArray::of({Variant::null()}));
    // A reference into `s`, so each append below changes the message that is returned. `s` must
    // not be assigned anew while `l` is in use.
    SafeArray& l = s.array();
    // An invoice carries its own number in element 3. A payment leaves it empty and names the
    // invoice it pays in 4RFRK.
    l.append(seg("4BGM", "BGM", 4, {{2, anlass}, {3, zahlung ? QString() : rechnungsnummer}, {4, "10"}}));
    l.append(seg("4D137", "DTM", 4, {{2, "137"}, {3, QStringLiteral("20260320")}, {4, "102"}}));
    l.append(seg("4D003", "DTM", 4, {{2, "3"}, {3, QStringLiteral("20260318")}, {4, "102"}}));
    l.append(seg("4RFNG", "RFF", 3, {{2, "ACD"}, {3, zahlung ? QStringLiteral("02") : QStringLiteral("01")}}));
    if (zahlung)
        l.append(seg("4RFRK", "RFF", 3, {{2, "CKN"}, {3, rechnungsnummer}}));
    // The text is optional: with the default empty argument the segment is left out altogether.
    if (!zahlungstext.isEmpty())
        l.append(seg("4FTXT", "FTX", 9, {{2, "RZX"}, {5, "B"}, {7, zahlungstext}}));
    l.append(seg("4M039", "MOA", 4, {{2, "39"}, {3, betrag}, {4, "EUR"}}));
    // Sender (MS) and receiver (MR) change places with the direction: the clinic sends an invoice,
    // the pension insurance a payment. The BY and MT groups below keep their parties in both
    // directions.
    l.append(gruppe({seg("4PNMS", "PNA", 6, {{2, "MS"}, {6, zahlung ? empfänger : absender}})}));
    l.append(gruppe({seg("4PNMR", "PNA", 6, {{2, "MR"}, {6, zahlung ? absender : empfänger}})}));
    l.append(gruppe({seg("4PNBY", "PNA", 6, {{2, "BY"}, {6, empfänger}}),
        seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, "0815"}}),
        seg("4RFFI", "RFF", 3, {{2, "FI"}, {3, QStringLiteral("AZ-2026-4711")}})}));
    l.append(gruppe({seg("4PNMT", "PNA", 6, {{2, "MT"}, {6, absender}}),
        seg("4CTRA", "CTA", 3, {{2, "ABT"}, {3, "ORTH"}}),
        seg("4RFAE", "RFF", 3, {{2, "AES"}, {3, QStringLiteral("R-2026-0815")}}),
        seg("4RFDK", "RFF", 3, {{2, "DAN"}, {3, QStringLiteral("4711-08")}}),
        seg("4FII", "FII", 2, {{2, QStringLiteral("BYLADEM1")}})}));
    if (beauftragte)
        l.append(gruppe({seg("4PNAB", "PNA", 6, {{2, "AB"}, {6, QStringLiteral("980000012")}}),
            seg("4RFAB", "RFF", 3, {{2, "AHN"}, {3, QStringLiteral("BS-17")}})}));
    l.append(seg("4AGR", "AGR", 3, {{2, "BY"}, {3, "01"}}));
    l.append(seg("4FCRD", "FCA", 2, {{2, "RD"}}));
    l.append(seg("4GIRA", "GIS", 4, {{3, "01"}, {4, "RA"}}));
    l.append(seg("4D194", "DTM", 4, {{2, "194"}, {3, QStringLiteral("20260219")}, {4, "102"}}));
    l.append(seg("4PNBM",
        "PNA",
        19,
        {{2, "BM"},
            {4, QStringLiteral("A123456789")},
            {7, QStringLiteral("101000015")},
            {9, "1"},
            {10, "1"},
            {11, QStringLiteral("Brenner")},
            {12, "2"},
            {13, QStringLiteral("Hildegard")}}));
    l.append(seg("4RFVN", "RFF", 3, {{2, "AGU"}, {3, QStringLiteral("12345678B012")}}));
    l.append(seg("4RFBN", "RFF", 3, {{2, "AGF"}, {3, "01"}}));
    l.append(seg("4RFMN", "RFF", 3, {{2, "ADE"}, {3, "0001"}}));
    l.append(seg("4D329", "DTM", 4, {{2, "329"}, {3, QStringLiteral("19580412")}, {4, "102"}}));
    return s;
}

// Nests the fee rows one level deeper than the message: the message gets one group, which opens
// with PREG and holds one entgelt group per row. With `zeilen` 0 only PREG remains in it.
void feeGruppe(Variant& s, int zeilen)
{
    QList<Variant> g {seg("4PREG", "PRC", 2, {{2, "ETG"}})};
    // Keys and amounts rise with the row while the counts run through 7, 8 and 9. Row i = 1 gets
    // the key 53000001, the count 8 and the amount 101,50.
    for (int i = 0; i < zeilen; ++i)
        g << entgelt(QStringLiteral("%1").arg(53000000 + i, 8, 10, QLatin1Char('0')),
            QString::number(7 + i % 3),
            QStringLiteral("20260219"),
            QStringLiteral("20260312"),
            QStringLiteral("%1,50").arg(100 + i));
    s.array().append(gruppe(g));
}

// The figures belong together: 21 days at 10,00 make 210,00. zahlteil repeats all three in the
// invoice record, so a change here needs the same change there.
void zuzahlung(Variant& s)
{
    s.array().append(gruppe({seg("4PRZU", "PRC", 2, {{2, "ZUZ"}}),
        seg("4GIZU", "GIS", 4, {{2, "1"}, {4, "ZU"}}),
        seg("4Q107", "QTY", 4, {{2, "107"}, {3, "21"}, {4, "DAY"}}),
        seg("4MZUT", "MOA", 4, {{2, "ZUT"}, {3, QStringLiteral("10,00")}, {4, "EUR"}}),
        seg("4M204", "MOA", 4, {{2, "204"}, {3, QStringLiteral("210,00")}, {4, "EUR"}})}));
}

/// The payment part: invoice record, the invoice's fee rows and the payment check with the
/// payment's fee rows.
void zahlteil(Variant& s, const QString& rechnungsnummer, int rechnungszeilen, int zahlungszeilen)
{
    s.array().append(seg("4REC",
        "REC",
        13,
        {{2, rechnungsnummer},
            {3, QStringLiteral("20260318")},
            {4, "1"},
            {5, "1"},
            {6, "21"},
            {7, QStringLiteral("10,00")},
            {8, QStringLiteral("210,00")},
            {9, QStringLiteral("2940,00")},
            {10, "EUR"},
            {11, QString::fromUtf8(Klinik)},
            {12, QStringLiteral("A123456789")}}));
    // These rows go straight into the message, not into a group, and so stand between the invoice
    // record and the payment check. Row i = 1 reads 53000001, 1001,00, count 8.
    for (int i = 0; i < rechnungszeilen; ++i)
        s.array().append(ent(QStringLiteral("%1").arg(53000000 + i, 8, 10, QLatin1Char('0')),
            QStringLiteral("%1,00").arg(1000 + i),
            QStringLiteral("20260219"),
            QString::number(7 + i % 3),
            QStringLiteral("20260312")));
    // The payment's rows sit inside the group that ZPR opens, which keeps them apart from the
    // invoice's rows above. Keys and counts use the same formulas, so equal i means the same fee;
    // the amount is 20,00 lower, such as 981,00 against 1001,00 for i = 1.
    QList<Variant> prüfung {seg("4ZPR", "ZPR", 3, {{2, QStringLiteral("2900,00")}, {3, "1"}})};
    for (int i = 0; i < zahlungszeilen; ++i)
        prüfung << ent(QStringLiteral("%1").arg(53000000 + i, 8, 10, QLatin1Char('0')),
            QStringLiteral("%1,00").arg(980 + i),
            QStringLiteral("20260219"),
            QString::number(7 + i % 3),
            QStringLiteral("20260312"));
    s.array().append(gruppe(prüfung));
}

} // namespace

// The three row counts are independent of each other, and 0 leaves out the rows but not their PREG
// or ZPR segment. Unlike the payments stored below, this message has the fee group as well as the
// payment part.
Variant rehaZahlungVoll(int rechnungszeilen, int zahlungszeilen, int entgeltzeilen)
{
    Variant s = kopf(QStringLiteral("31"), QStringLiteral("RE-2026-0099"), QStringLiteral("2940,00"), true, false);
    feeGruppe(s, entgeltzeilen);
    zuzahlung(s);
    zahlteil(s, QStringLiteral("RE-2026-0099"), rechnungszeilen, zahlungszeilen);
    return s;
}

void rehaRechnungenFüllen(Datenbank& db, qint32 fallKH, qint32 fallKK)
{
    // Creates the message, then sets its origin and receiver by the number it got. `vonKasse`
    // decides both together, so that they are always opposite sides: KK to KH or KH to KK.
    const auto ablegen = [&](const char* variante, const char* status, bool vonKasse, const Variant& segmente) {
        const qint32 n = rehaNachrichtAnlegen(
            db, QString::fromUtf8(variante), QString::fromUtf8(status), fallKH, fallKK, segmente);
        db.ausführen(
            QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = ?, \"Empfänger\" = ? WHERE \"Nummer\" = ?"),
            {vonKasse ? QStringLiteral("KK") : QStringLiteral("KH"),
                vonKasse ? QStringLiteral("KH") : QStringLiteral("KK"),
                qlonglong(n)});
        return n;
    };
    // 30: the invoice to the payer with two fee rows and the co-payment.
    Variant s = kopf(QStringLiteral("30"),
        QStringLiteral("RE-2026-0101"),
        QStringLiteral("2940,00"),
        false,
        false,
        QStringLiteral("Zahlbar innerhalb 30 Tagen"));
    feeGruppe(s, 2);
    zuzahlung(s);
    ablegen("MEDR04-30a", "M", false, s);
    // 60: the invoice with the commissioned office and three fee rows.
    s = kopf(QStringLiteral("60"), QStringLiteral("RE-2026-0102"), QStringLiteral("3120,00"), false, true);
    feeGruppe(s, 3);
    zuzahlung(s);
    ablegen("MEDR04-60a", "S", false, s);
    // 31: the payment of the first invoice, its fee rows in both grids.
    s = kopf(QStringLiteral("31"), QStringLiteral("RE-2026-0101"), QStringLiteral("2940,00"), true, false);
    zuzahlung(s);
    // The counts match the two fee rows of invoice RE-2026-0101, and so do the number and the
    // amount of 2940,00.
    zahlteil(s, QStringLiteral("RE-2026-0101"), 2, 2);
    ablegen("MEDR04-31a", "M", true, s);
    // 61: the payment of the second invoice with the commissioned office.
    s = kopf(QStringLiteral("61"), QStringLiteral("RE-2026-0102"), QStringLiteral("3120,00"), true, true);
    zuzahlung(s);
    // All three rows of the invoice but one row of the payment, so the two lists differ in length.
    zahlteil(s, QStringLiteral("RE-2026-0102"), 3, 1);
    ablegen("MEDR04-61a", "M", true, s);
}

// Gives one entry per variant, in the order of the list below, even when a message does not exist.
RehaRechnungenDemo rehaRechnungenNummern(Datenbank& db)
{
    RehaRechnungenDemo d;
    const QString je = QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?");
    for (const char* v : {"MEDR04-30a", "MEDR04-60a", "MEDR04-31a", "MEDR04-61a"}) {
        QSqlQuery q = db.ausführen(je, {QString::fromUtf8(v)});
        // MIN without GROUP BY yields a row even when nothing matches; its NULL turns into 0. A
        // number of 0 therefore means that the message is missing, and callers must test for it.
        d.nachrichten.push_back({QString::fromUtf8(v), q.next() ? q.value(0).toInt() : 0});
    }
    return d;
}

} // namespace platform::server
