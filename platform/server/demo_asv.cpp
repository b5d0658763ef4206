// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's specialist outpatient care: the cost-bearer catalogue and invoices of the three
// format versions with an insurer's error message.
#include "platform/server/demo_asv.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>

#include <map>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// A segment of the structure key with `elemente` elements, the positions given filled.
Variant segment(const char* schlüssel, const char* tag, int elemente, const std::map<int, QString>& werte)
{
    // The bounds run from 0 to `elemente` - 1, with the structure key at 0 and the tag at 1, so a
    // segment's own values begin at 2. `elemente` has to be at least 2, because those two
    // positions are written unconditionally.
    SafeArray s(0, elemente - 1);
    // Positions nobody fills stay empty strings. The document segment of 5 elements with values
    // for 2 and 3, for example, ends with an empty string at 4.
    for (int i = 0; i < elemente; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    // A position beyond the segment's length is dropped silently, so a value missing from a
    // message may mean that `elemente` is too small. Positions 0 or 1 in `werte` would overwrite
    // the key or the tag.
    for (const auto& [p, w] : werte)
        if (p < elemente)
            s(p) = Variant(w);
    return Variant(s);
}

// Declared ahead because the invoice builder calls it before its body appears. The unnamed
// namespace further down is the same one within this translation unit, so both signatures must
// stay identical; a differing parameter type would declare a second overload without a body.
qint32 nachrichtSpeichern(Datenbank& db,
    const QString& kennung,
    const QString& status,
    bool vonKasse,
    qint32 fallKH,
    std::vector<Variant> segmente,
    const char* zusatz,
    const QString& khIK,
    const QString& kkIK,
    const QString& rechnungsNr);

/// The invoice-list fields of a message's supplement row.
void zusatzErgänzen(
    Datenbank& db, const char* tabelle, qint32 nachricht, const std::vector<std::pair<const char*, QVariant>>& werte)
{
    // Column and table names go into the SQL text itself, and just the values are bound, so
    // callers pass fixed identifiers. `werte` must hold at least one pair, or the SET clause would
    // be empty.
    QStringList teile;
    QVariantList v;
    // The placeholders and the bound values grow in the same pass, which keeps their order equal.
    for (const auto& [feld, wert] : werte) {
        teile << QStringLiteral("\"%1\" = ?").arg(QString::fromUtf8(feld));
        v << wert;
    }
    // The message number is bound last because its placeholder stands in the WHERE clause, behind
    // the SET list.
    v << qlonglong(nachricht);
    // This is an UPDATE, so the supplement row must already exist: `nachrichtSpeichern` inserts it
    // and has to run first. Without the row the statement would match nothing and the fields would
    // be lost.
    db.ausführen(QStringLiteral("UPDATE \"%1\" SET ").arg(QString::fromUtf8(tabelle)) + teile.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE \"NachrichtNr\" = ?"),
        v);
}

// The day at midnight, in the form the database layer writes for a date column.
QVariant tagWert(Datenbank& db, const QDate& d)
{
    return db.schreiben(Variant::date(platform::automation::toOADate(QDateTime(d, QTime(0, 0)))), Spaltentyp::Date);
}

// A nested list of segments whose first place is a null, so the real members start at the second
// place. The message's outermost list is built the same way, with a null in front.
Variant gruppe(std::vector<Variant> glieder)
{
    glieder.insert(glieder.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(glieder)));
}

} // namespace

// The catalogue is filled in either case; `nachrichten` decides just about the sample messages.
void ambulanteVersorgungDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    // The number the document segment carries for a cost bearer.
    const qint32 katalog = einfügen("KatalogDefinition",
        {{"Kennung", Variant(QStringLiteral("KVWL_ASV_VKNR"))},
            {"Bezeichnung", Variant(QStringLiteral("VKNR der Kostenträger (ASV)"))},
            {"SperrKennzeichen", Variant(false)},
            {"SchlüsselFormat", Variant(QStringLiteral("N"))},
            {"SchlüsselLänge", Variant(9)},
            {"UmSchlüsselFormat", Variant(QStringLiteral("N"))},
            {"UmSchlüsselLänge", Variant(5)}});
    // The keys have nine digits and the mapped numbers five, as the definition above declares. The
    // message builders don't look the number up but write 38825, the entry of 101000015, as a
    // literal: a change here has to be repeated there.
    for (const auto& [ik, vknr, name] : {std::tuple {"101000015", "38825", "Musterkasse Nord"},
             std::tuple {"107299005", "38801", "Ersatzkassen Nord"},
             std::tuple {"108036123", "38815", "Ersatzkassen Süd"}})
        einfügen("KatalogEintrag",
            {{"KatalogNummer", Variant(int(katalog))},
                {"Schlüssel", Variant(QString::fromUtf8(ik))},
                {"Umschlüssel", Variant(QString::fromUtf8(vknr))},
                {"Bezeichnung", Variant(QString::fromUtf8(name))}});
    // Leaving here keeps the catalogue that was just inserted.
    if (!nachrichten)
        return;
    // The invoices belong to no hospital case: the list of messages shows them.
    const qint32 fallKH = 0;
    // Both numbers are passed to every sample message below; the insurer is the one the catalogue
    // maps to 38825.
    const QString khIK = QStringLiteral("260100013");
    const QString kkIK = QStringLiteral("101000015");
    // Version and status together form the invoice number, so these three become ASV-1-M, ASV-2-E
    // and ASV-3-M.
    for (const auto& [version, status] : {std::pair {1, "M"}, std::pair {2, "E"}, std::pair {3, "M"}})
        ambulanteVersorgungDemoNachrichtAnlegen(db, version, QString::fromUtf8(status), fallKH, khIK, kkIK);
    ambulanteVersorgungDemoNachrichtAnlegen(db, 3, QStringLiteral("E"), fallKH, khIK, kkIK, true);
    hybridDemoNachrichtAnlegen(db, QStringLiteral("M"), fallKH, khIK, kkIK);
    hybridDemoNachrichtAnlegen(db, QStringLiteral("E"), fallKH, khIK, kkIK);
    // The invoice number depends on the status alone, so this error message carries HY-E like the
    // invoice before it.
    hybridDemoNachrichtAnlegen(db, QStringLiteral("E"), fallKH, khIK, kkIK, true);
}

// Builds the message as nested lists. The outer list holds the case group, then the invoice,
// insured person, document and service provider segments and, with `fehler`, the error segment.
// The case group holds the case data, the diagnosis and one group per service, and a service group
// holds the service with its materials. A `v` of 1 or less counts as the first version.
qint32 ambulanteVersorgungDemoNachrichtAnlegen(Datenbank& db,
    int v,
    const QString& status,
    qint32 fallKH,
    const QString& khIK,
    const QString& kkIK,
    bool fehler,
    int leistungen,
    int sachkosten)
{
    // The dates count back from today, so the sample data stays recent whenever the demo is
    // filled.
    const QDate heute = QDate::currentDate();
    const QString tag = heute.addDays(-30).toString(QStringLiteral("yyyyMMdd"));
    const QString rechnungsTag = heute.addDays(-5).toString(QStringLiteral("yyyyMMdd"));
    // Year and quarter without a separator: in May 2024, (5 - 1) / 3 + 1 is 2, which gives
    // "20242".
    const QString quartal = QString::number(heute.year()) + QString::number((heute.month() - 1) / 3 + 1);
    const QString rechnungsNr = QStringLiteral("ASV-%1-%2").arg(v).arg(status);

    std::vector<Variant> fall {segment("asvIFA",
        "IFA",
        11,
        {{2, "123456789"}, {3, "771234500"}, {4, "123456601"}, {5, "01"}, {6, "2"}, {7, "771234500"}, {10, tag}})};
    fall.push_back(segment("asvDGN", "DGN", 7, {{2, "C50.9"}, {3, "G"}, {4, "L"}, {6, "1"}}));
    // Services alternate between two codes and prices, the even ones at 24,50 and the odd ones at
    // 112,30. With `leistungen` 0 the case has no service group and the amount becomes "0,00".
    for (int l = 0; l < leistungen; ++l) {
        std::vector<Variant> position {segment("asvLEA",
            "LEA",
            7,
            {{2, l % 2 == 0 ? QStringLiteral("01442") : QStringLiteral("13500")},
                {3, tag},
                {4, "1"},
                {5, l % 2 == 0 ? QStringLiteral("24,50") : QStringLiteral("112,30")},
                {6, QString()}})};
        for (int s = 0; s < sachkosten; ++s) {
            // One material costs 12,50 and is counted twice, hence 25,00 per row in the invoice
            // amount.
            std::map<int, QString> sac {{2, "12,50"}, {3, QStringLiteral("Verbandmaterial %1").arg(s + 1)}, {4, "2"}};
            if (v >= 2)
                sac.insert({{5, "Hartmann"}, {6, QStringLiteral("ART-%1").arg(s + 1)}});
            // From version 2 on the material uses another structure key and fills elements 5 and 6
            // as well; tag and length stay the same.
            position.push_back(segment(v >= 2 ? "asvSAC02" : "asvSAC", "SAC", 7, sac));
        }
        // The first service alone carries these two segments, so a message with several services
        // shows both kinds of group.
        if (l == 0) {
            position.push_back(segment("asvGEN", "GEN", 3, {{2, "GN0001"}}));
            position.push_back(segment("asvOPA", "OPA", 5, {{2, "5-870.a0"}, {3, "L"}, {4, tag}}));
        }
        fall.push_back(gruppe(std::move(position)));
    }
    // Invoice amount: the services and their material costs.
    double betrag = 0;
    // Repeats the prices of the loop above as numbers, so both places must change together. Two
    // services with one material each give 24,50 + 25,00 + 112,30 + 25,00 = "186,80".
    for (int l = 0; l < leistungen; ++l)
        betrag += (l % 2 == 0 ? 24.5 : 112.3) + sachkosten * 25.0;
    std::vector<Variant> s {Variant::null(), gruppe(std::move(fall))};
    // `QString::number` writes a point whatever the locale, so it is replaced by the decimal comma
    // the message uses.
    s.push_back(segment("asvREA",
        "REA",
        11,
        {{2, QString::number(betrag, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))},
            {3, quartal},
            {4, rechnungsNr},
            {5, "2"},
            {6, rechnungsTag},
            {7, khIK},
            {8, khIK},
            {9, kkIK},
            {10, khIK}}));
    // Element 3 has one digit up to version 2 and two digits from version 3 on.
    s.push_back(segment("asvIVA",
        "IVA",
        8,
        {{2, "1"}, {3, v >= 3 ? "00" : "0"}, {4, "A777000111"}, {5, "Langzeit"}, {6, "Käthe"}, {7, "19400315"}}));
    s.push_back(segment("asvDOK", "DOK", 5, {{2, QStringLiteral("DOK-") + quartal}, {3, "38825"}}));
    s.push_back(segment("asvDLE", "DLE", 7, {{2, "01"}, {3, "Dienstleister"}}));
    // The error message repeats the whole invoice and adds this segment, which names REA, the
    // segment with the amount, and quotes the invoice number in element 15.
    if (fehler)
        s.push_back(segment("asvFHL",
            "FHL",
            16,
            {{2, "REA"}, {3, "1"}, {4, "2"}, {5, "Rechnungsbetrag stimmt nicht"}, {6, "5001"}, {15, rechnungsNr}}));

    const QString typ = fehler ? QStringLiteral("ASVFEH") : QStringLiteral("ASVREC");
    // The first version has no suffix, later ones have two digits: ASVREC for 1, ASVREC02 for 2,
    // and ASVFEH03 for an error message of version 3.
    const QString kennung = v <= 1 ? typ : typ + QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    // `fehler` is also passed as `vonKasse`, so error messages run from insurer to hospital and
    // invoices the other way.
    const qint32 nummer = nachrichtSpeichern(
        db, kennung, status, fehler, fallKH, std::move(s), "NachrichtenZusatzASV", khIK, kkIK, rechnungsNr);
    // These values repeat what the segments hold, so the list agrees with the message. First and
    // last day are equal because every service is dated 30 days back.
    zusatzErgänzen(db,
        "NachrichtenZusatzASV",
        nummer,
        {{"VKNR", QStringLiteral("38825")},
            {"KartenIK", kkIK},
            {"LANR", QStringLiteral("123456601")},
            {"TeamNR", QStringLiteral("123456789")},
            {"BSNR", QStringLiteral("771234500")},
            {"Quartal", quartal},
            {"Rechnungsbetrag", QString::number(betrag, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))},
            {"RechnungsDatum", tagWert(db, heute.addDays(-5))},
            {"VersichertenNr", QStringLiteral("A777000111")},
            {"Status", status},
            {"ErsterTag", tagWert(db, heute.addDays(-30))},
            {"LetzterTag", tagWert(db, heute.addDays(-30))}});
    return nummer;
}

namespace
{

/// A message row of the demo with its segments and its supplement row; its number.
qint32 nachrichtSpeichern(Datenbank& db,
    const QString& kennung,
    const QString& status,
    bool vonKasse,
    qint32 fallKH,
    std::vector<Variant> segmente,
    const char* zusatz,
    const QString& khIK,
    const QString& kkIK,
    const QString& rechnungsNr)
{
    // Stays 0 if no message type variant bears the name; the message is stored all the same.
    qint32 variante = 0;
    QSqlQuery zeile = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {kennung});
    if (zeile.next())
        variante = zeile.value(0).toInt();
    // Taken once, so that message date and read-in date are the same moment two days ago.
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Drawn before the insert because the segments, the supplement row and the caller all refer to
    // the message by it.
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    // Twelve columns but ten placeholders: `Mandant` and `Benutzer` are literals in the text. The
    // bound values must keep the order of the remaining columns. A `fallKH` of 0 is stored as
    // NULL, meaning no hospital case.
    db.ausführen(
        QStringLiteral(
            "INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
            "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
            "\"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"FallNr\") VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, "
            "'ADMIN', ?)"),
        {qlonglong(nummer),
            kennung,
            qlonglong(variante),
            status,
            vonKasse ? QStringLiteral("KK") : QStringLiteral("KH"),
            vonKasse ? QStringLiteral("KH") : QStringLiteral("KK"),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-2))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-2))), Spaltentyp::Date),
            fallKH > 0 ? QVariant(qlonglong(fallKH)) : QVariant()});
    // The table names are known only once the segments are written, so they reach the message row
    // by a second statement, joined with semicolons.
    const QStringList tabellen = segmente::schreiben(db, nummer, Variant(SafeArray::of(std::move(segmente))));
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    const QString tabelle = QString::fromUtf8(zusatz);
    // The supplement row gets a number of its own and points to the message through `NachrichtNr`.
    // Just the columns common to both supplement tables are set here; the caller adds the others
    // with `zusatzErgänzen`.
    db.ausführen(QStringLiteral("INSERT INTO \"") + tabelle
            + QStringLiteral("\" (\"Nummer\", \"NachrichtNr\", \"LeistungsErbringerIK\", \"KrankenkassenIK\", "
                             "\"KKGIK\", \"RechnungsNr\") VALUES (?, ?, ?, ?, ?, ?)"),
        {qlonglong(db.neueNummer(tabelle)), qlonglong(nummer), khIK, kkIK, demoKassengruppe(kkIK), rechnungsNr});
    return nummer;
}

} // namespace

// Unlike the outpatient invoice, this one has no versions and no nested groups: its segments lie
// side by side behind the leading null, and its amount is fixed.
qint32 hybridDemoNachrichtAnlegen(
    Datenbank& db, const QString& status, qint32 fallKH, const QString& khIK, const QString& kkIK, bool fehler)
{
    const QDate heute = QDate::currentDate();
    // The stay runs from twelve to eleven days ago; the supplement row below works out the same
    // two days again.
    const QString beginn = heute.addDays(-12).toString(QStringLiteral("yyyyMMdd"));
    const QString ende = heute.addDays(-11).toString(QStringLiteral("yyyyMMdd"));
    const QString rechnungsNr = QStringLiteral("HY-") + status;
    std::vector<Variant> s {Variant::null()};
    s.push_back(segment("115IFA", "IFA", 10, {{2, "771234500"}, {3, "123456601"}, {6, "13"}, {7, "E"}, {9, "019"}}));
    s.push_back(segment("115DGH", "DGH", 4, {{2, "K40.9"}, {3, "R"}}));
    s.push_back(segment("115DGN", "DGN", 4, {{2, "I10.00"}, {3, ""}}));
    s.push_back(segment("115LEA", "LEA", 8, {{2, "G24A"}, {3, beginn}, {4, ende}, {5, "1"}, {6, "0"}}));
    s.push_back(segment("115OPA", "OPA", 5, {{2, "5-530.31"}, {3, "R"}, {4, beginn}}));
    s.push_back(segment("115REA",
        "REA",
        10,
        {{2, "2841,50"},
            {3, rechnungsNr},
            {4, "1"},
            {5, heute.addDays(-3).toString(QStringLiteral("yyyyMMdd"))},
            {6, khIK},
            {7, khIK},
            {8, kkIK},
            {9, khIK}}));
    s.push_back(segment("115IVA",
        "IVA",
        9,
        {{2, "1"}, {3, "00"}, {4, "A777000111"}, {5, "Langzeit"}, {6, "Käthe"}, {7, "19400315"}, {8, "w"}}));
    s.push_back(segment("115DOK", "DOK", 5, {{2, "DOK-HY-1"}, {3, "38825"}}));
    if (fehler)
        s.push_back(segment("115FHL",
            "FHL",
            16,
            {{2, "REA"}, {3, "1"}, {4, "2"}, {5, "Rechnungsbetrag stimmt nicht"}, {6, "5001"}, {15, rechnungsNr}}));
    // The error message has its own identifier, but shares the supplement table with the invoice.
    const qint32 nummer = nachrichtSpeichern(db,
        fehler ? QStringLiteral("115FEH") : QStringLiteral("115FRE"),
        status,
        fehler,
        fallKH,
        std::move(s),
        "NachrichtenZusatz115f",
        khIK,
        kkIK,
        rechnungsNr);
    // Amount, invoice date and days of stay are written a second time here; they must match the
    // REA and LEA segments above.
    zusatzErgänzen(db,
        "NachrichtenZusatz115f",
        nummer,
        {{"VKNR", QStringLiteral("38825")},
            {"KartenIK", kkIK},
            {"LANR", QStringLiteral("123456601")},
            {"BSNR", QStringLiteral("771234500")},
            {"Rechnungsbetrag", QStringLiteral("2841,50")},
            {"RechnungsDatum", tagWert(db, heute.addDays(-3))},
            {"VersichertenNr", QStringLiteral("A777000111")},
            {"Status", status},
            {"ErsterTag", tagWert(db, heute.addDays(-12))},
            {"LetzterTag", tagWert(db, heute.addDays(-11))}});
    return nummer;
}

} // namespace platform::server
