// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's confirmation and protocol messages of rehabilitations of "§301 Abs 4 SGB V"
// (MEDR05): the payer's confirmation of the clinic's invoice, which came in a received file whose
// text is bound to it, and the clinic's protocol on the payer's payment with ten lines of errors
// and warnings. Both are bound to the message they report on.
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"
#include "platform/server/einlesen.h"

#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Builds the demo's confirmations as nested arrays, stores two of them as messages and ties each
// to the invoice or payment it reports on. bestätigung makes the segments for both directions;
// rehaBestätigungenFüllen stores them, writes the payer's file and its text, and then adds the
// bindings. It takes the numbers of the reported messages from rehaRechnungenNummern, so those
// must be stored first. rehaBestätigungenNummern later finds the messages by kind and origin, and
// the file by the end of its name.
constexpr const char* Klinik = "510912345";
constexpr const char* Rentenversicherung = "980000004";
/// The dispatch type of the partners' rehabilitation files.
constexpr int PartnerDateiTyp = 5;

// Elements 0 and 1 belong to the key and the tag, so the positions in `werte` run from 2 to
// `letztes`. Those not given stay empty strings: {2, "MS"} and {6, absender} with `letztes` 19
// leave 3 to 5 and 7 to 19 empty.
Variant seg(const char* schlüssel, const char* tag, int letztes, std::initializer_list<std::pair<int, QString>> werte)
{
    SafeArray s(0, letztes);
    for (int i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(s);
}

// Starts with null in element 0 and appends the members behind it, so the first member has index
// 1. bestätigung begins the message itself in the same way.
Variant gruppe(const QList<Variant>& glieder)
{
    Variant g(SafeArray::of({Variant::null()}));
    for (const Variant& s : glieder)
        g.array().append(s);
    return g;
}

/// A confirmation on the reported message of `gemeldet`, from `absender` to `empfänger`.
Variant bestätigung(const QString& anlass,
    const QString& gemeldet,
    const QString& absender,
    const QString& empfänger,
    const QStringList& nationalitäten,
    int fehlerZeilen)
{
    Variant s(SafeArray::of({Variant::null()}));
    // Appending through this reference fills `s` itself; the order of the appends is the order of
    // the segments in the message.
    SafeArray& l = s.array();
    l.append(seg("4BGM", "BGM", 5, {{2, anlass}, {4, "10"}, {5, "1"}}));
    l.append(seg("4D137", "DTM", 4, {{2, "137"}, {3, QStringLiteral("20260325")}, {4, "102"}}));
    l.append(seg("4RGAN", "RFF", 3, {{2, "AFC"}, {3, gemeldet}}));
    l.append(seg("4RGVK", "RFF", 3, {{2, "AER"}, {3, "10"}}));
    l.append(seg("4RGPE", "RFF", 3, {{2, "AFD"}, {3, "1"}}));
    l.append(seg("4RGLN", "RFF", 3, {{2, "ACD"}, {3, "01"}}));
    l.append(seg("4RGDU", "RFF", 3, {{2, "GDU"}, {3, QStringLiteral("202603201015")}}));
    l.append(seg("4RGRN", "RFF", 3, {{2, "GRN"}, {3, QStringLiteral("00000000004711")}}));
    l.append(seg("4RGNR", "RFF", 3, {{2, "GNR"}, {3, QStringLiteral("00000000000001")}}));
    // Only the MS and MR groups follow the direction given by the caller. BY stays the pension
    // insurance and MT the clinic, whoever sends.
    l.append(gruppe({seg("4PNMS", "PNA", 19, {{2, "MS"}, {6, absender}})}));
    l.append(gruppe({seg("4PNMR", "PNA", 19, {{2, "MR"}, {6, empfänger}})}));
    l.append(gruppe({seg("4PNBY", "PNA", 19, {{2, "BY"}, {6, QString::fromUtf8(Rentenversicherung)}}),
        seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, "0815"}}),
        seg("4RFFI", "RFF", 3, {{2, "FI"}, {3, QStringLiteral("AZ-2026-4711")}})}));
    l.append(gruppe({seg("4PNMT", "PNA", 19, {{2, "MT"}, {6, QString::fromUtf8(Klinik)}}),
        seg("4CTRA", "CTA", 3, {{2, "ABT"}, {3, "ORTH"}}),
        seg("4RFAE", "RFF", 3, {{2, "AES"}, {3, QStringLiteral("R-2026-0815")}})}));
    l.append(seg("4FCQD", "FCA", 2, {{2, "QD"}}));
    l.append(seg("4PNBM",
        "PNA",
        19,
        {{2, "BM"},
            {4, QStringLiteral("A123456789")},
            {7, QStringLiteral("101000015")},
            {9, "2"},
            {10, "1"},
            {11, QStringLiteral("Brenner")},
            {12, "2"},
            {13, QStringLiteral("Hildegard")}}));
    l.append(seg("4RFVN", "RFF", 3, {{2, "AGU"}, {3, QStringLiteral("12120458B007")}}));
    l.append(seg("4RFBN", "RFF", 3, {{2, "AGF"}, {3, "01"}}));
    l.append(seg("4RFMN", "RFF", 3, {{2, "ADE"}, {3, "0003"}}));
    l.append(seg("4ADR1",
        "ADR",
        10,
        {{3, "1"}, {4, QStringLiteral("Lindenweg 7")}, {8, QStringLiteral("Würzburg")}, {9, "97070"}, {10, "D"}}));
    l.append(seg("4D329", "DTM", 4, {{2, "329"}, {3, QStringLiteral("19580412")}, {4, "102"}}));
    l.append(seg("4PDI", "PDI", 3, {{2, "W"}, {3, "1"}}));
    // One segment per nationality, so {"D", "A"} gives two and an empty list none.
    for (const QString& n : nationalitäten)
        l.append(seg("4NAT", "NAT", 3, {{2, "2"}, {3, n}}));
    // Without error lines the whole group is left out, its PRFE segment too; this is how a plain
    // confirmation differs from a protocol.
    if (fehlerZeilen > 0) {
        QList<Variant> g {seg("4PRFE", "PRC", 3, {{2, "FEHWAR"}})};
        for (int i = 1; i <= fehlerZeilen; ++i)
            g << seg("4FTFE",
                "FTX",
                13,
                {{2, "FTX"},
                    {4, QString::number(i)},
                    {5, i % 2 ? QStringLiteral("F") : QStringLiteral("W")},
                    {7, QStringLiteral("Zeile %1: Entgeltbetrag weicht vom Vertrag ab").arg(i)},
                    {8, i == 1 ? QStringLiteral("Bitte Rechnung prüfen") : QString()},
                    {11, QStringLiteral("ENT")},
                    {12, QString::number(i)},
                    {13, QStringLiteral("R%1").arg(400 + i)}});
        l.append(gruppe(g));
    }
    return s;
}

// One entry of a message's GebundenAn array: an empty string, the object type and the object's
// number, in this order.
Variant eintrag(qint32 typ, qint32 nummer)
{
    return Variant(SafeArray::of({Variant(QString()), Variant(typ), Variant(nummer)}));
}

} // namespace

void rehaBestätigungenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, qint32 fallKH, qint32 fallKK)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    // Numbers are 0 where the invoice or payment was not stored; the binding loop below then
    // leaves out that link.
    const RehaRechnungenDemo rechnungen = rehaRechnungenNummern(db);
    const qint32 rechnung = rechnungen.nummer(QStringLiteral("MEDR04-30a"));
    const qint32 zahlung = rechnungen.nummer(QStringLiteral("MEDR04-31a"));
    const QString klinik = QString::fromUtf8(Klinik);
    const QString kasse = QString::fromUtf8(Rentenversicherung);
    // Both messages get the same identification MEDR05, so the origin set here is what
    // rehaBestätigungenNummern tells them apart by.
    const auto ablegen = [&](const char* status, bool vonKasse, const Variant& segmente) {
        const qint32 n
            = rehaNachrichtAnlegen(db, QStringLiteral("MEDR05"), QString::fromUtf8(status), fallKH, fallKK, segmente);
        db.ausführen(
            QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = ?, \"Empfänger\" = ? WHERE \"Nummer\" = ?"),
            {vonKasse ? QStringLiteral("KK") : QStringLiteral("KH"),
                vonKasse ? QStringLiteral("KH") : QStringLiteral("KK"),
                qlonglong(n)});
        return n;
    };
    // The payer's confirmation of the invoice, as it came in the payer's file: the file holds
    // it and the payer's confirmation of the second invoice.
    const Variant bestätigt = bestätigung(QStringLiteral("30"), QStringLiteral("30"), kasse, klinik, {"D"}, 0);
    const qint32 vonKasse = ablegen("C", true, bestätigt);
    // This one is only written into the file's text and never stored as a message. The file's
    // count of 2 includes it.
    const Variant zweite = bestätigung(QStringLiteral("60"), QStringLiteral("60"), kasse, klinik, {}, 0);
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The row is inserted without its content because the text needs the file's number:
    // übertragungSchreiben takes `datei` as an argument. The name becomes RV980000004_MEDR05.EDI,
    // whose ending rehaBestätigungenNummern searches for.
    const qint32 datei = einfügen("DateiKommunikationsPartner",
        W {{"Name", QStringLiteral("RV%1_MEDR05.EDI").arg(kasse)},
            {"EigentümerIK", klinik},
            {"AbsenderIK", kasse},
            {"EmpfängerIK", klinik},
            {"Richtung", QStringLiteral("E")},
            {"Status", QStringLiteral("E")},
            {"Bereich", QStringLiteral("3014")},
            {"VersandEinheitsTyp", PartnerDateiTyp},
            {"AnzahlNachrichten", 2},
            {"Bereitstellung", Variant::date(platform::automation::toOADate(jetzt))}});
    // The order of this list matters: `bestätigt` comes first, which is the position 1 entered in
    // NachrichtenZuordnung below. Sender and receiver are the same as in the file's row.
    const QString text = übertragungSchreiben(
        {{bestätigt, QStringLiteral("MEDR05")}, {zweite, QStringLiteral("MEDR05")}}, kasse, klinik, datei);
    // Adds the content to the row once the text exists, converted for a binary column.
    db.ausführen(QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Inhalt\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(text), Spaltentyp::Binary), qlonglong(datei)});
    einfügen("NachrichtenZuordnung",
        W {{"Nachricht", vonKasse}, {"VersandEinheitsTyp", PartnerDateiTyp}, {"DateiNr", datei}, {"Position", 1}});
    // The same text is also kept as a row of its own, since the confirmation is bound to the text
    // and to the file by separate numbers.
    const qint32 textNr = einfügen("Texte", W {{"Text", Variant(text)}});

    // The clinic's protocol on the payment, with ten lines of errors and warnings.
    const qint32 vonKlinik
        = ablegen("M", false, bestätigung(QStringLiteral("31"), QStringLiteral("31"), klinik, kasse, {"D", "A"}, 10));

    // Each is bound to the message it reports on; the confirmation also to its text and file.
    const std::tuple<qint32, qint32, bool> bindungen[] = {{vonKasse, rechnung, true}, {vonKlinik, zahlung, false}};
    // Each link to a reported message is kept twice, as an entry in the message's own array and as
    // a row in NachrichtenBindung, and both must name the same number. Text and file are entered
    // in the array only.
    for (const auto& [nachricht, gemeldet, mitDatei] : bindungen) {
        SafeArray an = SafeArray::of({Variant::null()});
        if (gemeldet > 0) {
            an.append(eintrag(27, gemeldet));
            einfügen("NachrichtenBindung",
                W {{"Nachricht", nachricht},
                    {"GebundenAn", gemeldet},
                    {"ObjektTyp", 27},
                    {"Art", QStringLiteral("B")}});
        }
        if (mitDatei) {
            an.append(eintrag(85, textNr));
            an.append(eintrag(8, datei));
        }
        // Written even if nothing was bound; the array then holds just its leading null.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
            {db.schreiben(Variant(an), Spaltentyp::Array), qlonglong(nachricht)});
    }
}

RehaBestätigungenDemo rehaBestätigungenNummern(Datenbank& db)
{
    RehaBestätigungenDemo d;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"Herkunft\" FROM \"Nachricht\" WHERE "
                                              "\"NachrichtenKennung\" = 'MEDR05' ORDER BY \"Nummer\""));
    while (q.next()) {
        // A reference to the field for the row's side, so that the assignment below fills the
        // result directly. An origin other than KK counts as the clinic's.
        qint32& ziel = q.value(1).toString() == QLatin1String("KK") ? d.vonKasse : d.vonKlinik;
        // The rows come in ascending order and a field is set only while it is 0, so each side
        // keeps its lowest number. With the numbers 12 (KK), 13 (KH) and 20 (KK), `vonKasse` stays
        // 12. A side without a message keeps its 0.
        if (ziel == 0)
            ziel = q.value(0).toInt();
    }
    // Releases the first result before the next query runs on the database.
    q.finish();
    QSqlQuery f = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"DateiKommunikationsPartner\" WHERE "
                                              "\"Name\" LIKE '%MEDR05.EDI'"));
    // Without a matching file MIN gives NULL, which is read as 0, so 0 stands for no file here as
    // well.
    d.datei = f.next() ? f.value(0).toInt() : 0;
    return d;
}

} // namespace platform::server
