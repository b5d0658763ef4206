// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the small section-302 dialogs: payment notices of the insurers.
#include "platform/server/demo_302_klein.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_302.h"
#include "platform/server/demo_302_alt.h"
#include "platform/server/demo_302_weitere.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/schema.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Builds the demo messages of the small section-302 dialogs (payments, error records, summary
// statements, short billing messages, dispatch notifications) and links them to one another. The
// builders look up a message type, put segments together as arrays counted from 1 and save them
// through demo302SegmenteSpeichern. Only then is the message number known, so client, bindings and
// pre-check errors follow as separate UPDATEs. demo302KleinFüllen runs the builders in the order
// their bindings need. `seg` takes the highest element index and passes on the element count
// including index 0, so 12 becomes 13.
Variant seg(const char* schlüssel, int höchster, std::initializer_list<std::pair<int, QString>> werte)
{
    return demo302Segment(schlüssel, höchster + 1, werte);
}

// Looks the type number up by its exact name. An unknown name, or a row numbered 0, ends in an
// exception, so a builder that calls this first stops before it has stored anything.
qint32 variante(Datenbank& db, const QString& name)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {name});
    const qint32 typ = q.next() ? q.value(0).toInt() : 0;
    if (typ == 0)
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Die Demodaten nennen die unbekannte Variante ") + name + QLatin1Char('.'));
    return typ;
}

// Error segments share one length, elements up to 13, whichever key they are written under: "6FHL"
// inside a message, "FHL" in the pre-check list and in the dispatch notification. Callers fill
// just the elements they need; the insurer's number goes to 13, the last one.
Variant fehlerSegment(const char* schlüssel, std::initializer_list<std::pair<int, QString>> werte)
{
    return seg(schlüssel, 13, werte);
}

/// Stores the list of message numbers as the message's bindings.
void bindungenSetzen(Datenbank& db, qint32 nummer, const QList<qint32>& bindungen)
{
    // Index 0 holds Null so that the entries count from 1: the numbers 7 and 9 become [Null, 7,
    // 9]. An empty list is stored as [Null], not as an SQL NULL.
    SafeArray a = SafeArray::of({Variant::null()});
    for (const qint32 b : bindungen)
        a.append(Variant(int(b)));
    // Replaces the whole column; bindings the message had before are not merged.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(a), Spaltentyp::Array), qlonglong(nummer)});
}

/// Gives the message to the hospital (client) `mandant` and binds the messages to it; its number.
qint32 mandantUndBindungenSetzen(Datenbank& db, qint32 nummer, qint32 mandant, const QList<qint32>& bindungen)
{
    // The message is saved without naming a client, so the client is set afterwards by its number.
    // The number is handed back so that callers can return the result of this call directly.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = ? WHERE \"Nummer\" = ?"),
        {qlonglong(mandant), qlonglong(nummer)});
    bindungenSetzen(db, nummer, bindungen);
    return nummer;
}

} // namespace

// Builds the statement segment by segment, saves it and then binds it to the messages given. Those
// must have been stored before, since their numbers are written as they stand.
qint32 demo302GesamtaufstellungAnlegen(
    Datenbank& db, const QString& name, const QList<qint32>& bindungen, const QString& leIK, const QString& kkIK)
{
    const qint32 typ = variante(db, name);
    // Just the plain name "SLGA" counts as unversioned; "SLGA06" and "SLGA-L03" take the versioned
    // layout. The flag decides the places in the function segment, the place of the invoice number
    // and whether a group segment is written.
    const bool versioniert = name != QLatin1String("SLGA");
    const QString datum = QDate::currentDate().addDays(-12).toString(QStringLiteral("yyyyMMdd"));
    std::vector<Variant> segmente;
    // The unversioned statement names the provider at 6; the versioned one the card IK at 8
    // and the provider at 9.
    if (versioniert)
        segmente.push_back(seg("6FKT5", 12, {{2, QStringLiteral("01")}, {5, leIK}, {7, kkIK}, {8, kkIK}, {9, leIK}}));
    else
        segmente.push_back(seg("6FKT5", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}}));
    // The invoice number stands in element 2 of the versioned statement and in element 3 of the
    // unversioned one; date and element 6 keep their places. Number and date share one value: a
    // date of 20260305 gives the number GA20260305.
    segmente.push_back(
        seg("6REC1", 7, {{versioniert ? 2 : 3, QStringLiteral("GA") + datum}, {4, datum}, {6, QStringLiteral("1")}}));
    // The provider group is a segment of its own in the unversioned statement alone, and it has to
    // stand between invoice and sums.
    if (!versioniert)
        segmente.push_back(seg("6SRD", 3, {{2, QStringLiteral("21")}, {3, QStringLiteral("00000")}}));
    // The three amounts agree with each other: 1610,00 less 86,60 is 1523,40. The second sum below
    // repeats them under another key in element 2, so a changed amount has to be changed in both.
    segmente.push_back(seg("6GES",
        5,
        {{2, QStringLiteral("00")},
            {3, QStringLiteral("1523,40")},
            {4, QStringLiteral("1610,00")},
            {5, QStringLiteral("86,60")}}));
    segmente.push_back(seg("6GES",
        5,
        {{2, QStringLiteral("11")},
            {3, QStringLiteral("1523,40")},
            {4, QStringLiteral("1610,00")},
            {5, QStringLiteral("86,60")}}));
    // The biller was one fixed name without postcode and town, whichever provider the statement
    // is of: it is the provider's record, its street and its postcode with the town.
    QSqlQuery le = db.ausführen(
        QStringLiteral("SELECT \"Name\", \"Straße\", \"PLZ\", \"Ort\" FROM \"Leistungserbringer\" WHERE \"IK\" = ?"),
        {leIK});
    // `next()` moves the query onto the provider's row and must run before the values are read.
    // For an IK without a record, name, street and town stay empty and the statement is still
    // written.
    const bool bekannt = le.next();
    segmente.push_back(seg("6NAM",
        5,
        {{2, bekannt ? le.value(0).toString() : QString()},
            {3, QStringLiteral("Frau Petersen")},
            {4, bekannt ? le.value(1).toString() : QString()},
            {5, bekannt ? le.value(2).toString() + QLatin1Char(' ') + le.value(3).toString() : QString()}}));
    // Ends the SELECT before the message is written, as its values have been copied into the
    // segment by now.
    le.finish();
    segmente.push_back(fehlerSegment("6FHL",
        {{2, QStringLiteral("GES")},
            {3, QStringLiteral("4")},
            {4, QStringLiteral("3")},
            {5, QStringLiteral("Summe weicht ab")},
            {6, QStringLiteral("31400")},
            {13, kkIK}}));
    // The kind saved with the message leaves the version out, while `typ` keeps it: "SLGA06" is
    // stored as "SLGA" and "SLGA-L03" as "SLGA-L".
    const qint32 nummer = demo302SegmenteSpeichern(db,
        typ,
        leIK,
        kkIK,
        demo302Liste(std::move(segmente)),
        name.left(6) == QLatin1String("SLGA-L") ? name.left(6) : QStringLiteral("SLGA"));
    bindungenSetzen(db, nummer, bindungen);
    return nummer;
}

// Takes one of three ways by the kind: "SLLA06…" and "SLLA03"/"SLLA05" go to the builders of whole
// messages, everything else gets a short message of one or two segments. All three end in
// mandantUndBindungenSetzen, so client and bindings are set the same way.
qint32 demo302AbrechnungAnlegen(Datenbank& db,
    const QString& kennung,
    qint32 mandant,
    const QList<qint32>& bindungen,
    const QString& leIK,
    const QString& kkIK)
{
    // The messages of formats 3, 5 and 6 whole, with their billing cases, as their billing
    // dialogs write them, under the kind asked for.
    const auto ganz = [&](qint32 nummer) {
        // Writes the kind asked for over whatever the builder stored, so that a search by
        // NachrichtenKennung finds the message under exactly `kennung`.
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenKennung\" = ? WHERE \"Nummer\" = ?"),
            {kennung, qlonglong(nummer)});
        return mandantUndBindungenSetzen(db, nummer, mandant, bindungen);
    };
    if (kennung.startsWith(QLatin1String("SLLA06")))
        return ganz(demo302NachrichtAnlegen(db, kennung, leIK, kkIK));
    if (kennung == QLatin1String("SLLA03") || kennung == QLatin1String("SLLA05"))
        return ganz(demo302AltNachrichtAnlegen(db, kennung, leIK, kkIK));
    // Prefers the variant of exactly this name and falls back to "SLLA". The CASE sorts the exact
    // match to the front, and the first row alone is read. For "SLLA" itself both names mean the
    // same row. Unlike `variante`, this lookup does not throw; without a row the type is 0.
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" IN (?, 'SLLA') ORDER BY "
                       "CASE WHEN \"Name\" = ? THEN 0 ELSE 1 END"),
        {kennung, kennung});
    const qint32 typ = q.next() ? q.value(0).toInt() : 0;
    // The case-entry dialog of the unversioned message writes its function segment under
    // "6FKT2" and no invoice segment; a message without billing cases is that segment alone.
    // A message of another kind names its invoice in "6REC3".
    const Variant segmente = kennung == QLatin1String("SLLA")
        ? demo302Liste({seg("6FKT2", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}})})
        : demo302Liste({seg("6FKT5", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}}),
            seg("6REC3",
                7,
                {{2, QStringLiteral("SR9") + QString::number(mandant)},
                    {4, QDate::currentDate().addDays(-14).toString(QStringLiteral("yyyyMMdd"))}})});
    // The inner call saves the message and yields its number before the outer one uses it for the
    // UPDATEs.
    return mandantUndBindungenSetzen(
        db, demo302SegmenteSpeichern(db, typ, leIK, kkIK, segmente, kennung), mandant, bindungen);
}

// Saves the notification and completes it in two further steps, both of which need its number: the
// pre-check error with an empty binding list, and the QS record.
qint32 demoVersandmeldungAnlegen(Datenbank& db, const QString& familie, const QString& kkIK)
{
    const qint32 typ = variante(db, familie);
    QSqlQuery h = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
    // The sender is the hospital with the lowest number; without a hospital its IK stays empty and
    // the notification is still created.
    const QString khIK = h.next() ? h.value(0).toString() : QString();
    // The file-content key "pSDI" begins with a letter of its family, not with its tag.
    const auto inhalt = [](const QString& text) {
        SafeArray a = seg("pSDI", 2, {{2, text}}).asArray();
        // Element 1 carries the segment's tag. It is set by hand here because the tag cannot be
        // taken from the key "pSDI".
        a.set(1, Variant(QStringLiteral("SDI")));
        return Variant(a);
    };
    // The file's header line as far as it was received: without its end.
    const auto kopfzeile = [](const QStringList& elemente) {
        QString t;
        // `schreiben` puts the segment's text into `t`, including its end; the next step cuts the
        // last three characters off again. A change in how segments are ended would have to be
        // followed in that count.
        edifact::schreiben(t, {QStringLiteral("UNB"), elemente});
        t.chop(3);
        return t;
    };
    // The first header line stops after the sender, the second also names recipient and family.
    // Their order matters, because the later one is the one that counts, and the pre-check error
    // below points at the first.
    std::vector<Variant> segmente {inhalt(kopfzeile({QStringLiteral("UNOC:3"), khIK})),
        inhalt(kopfzeile({QStringLiteral("UNOC:3"), khIK, kkIK, familie})),
        fehlerSegment("FHL",
            {{2, QStringLiteral("UNB")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("2")},
                {5, QStringLiteral("Empfänger nicht erreichbar")},
                {6, QStringLiteral("4711")},
                {7, QStringLiteral("TSFFX001")},
                {8, QDate::currentDate().addDays(-2).toString(QStringLiteral("yyMMdd"))},
                {9, QStringLiteral("1015")},
                {10, QStringLiteral("00000000000012")},
                {11, QStringLiteral("00000000000003")}})};
    // There is no provider in a dispatch notification, hence the empty IK. The last two arguments
    // run from "KH" to "KK", the reverse of the payment notice and the error record, which come
    // from the insurer.
    const qint32 nummer = demo302SegmenteSpeichern(db,
        typ,
        QString(),
        kkIK,
        demo302Liste(std::move(segmente)),
        familie,
        QStringLiteral("KH"),
        QStringLiteral("KK"));
    // Errors of the pre-check are kept apart from the FHL segments inside the message: they go
    // into the column "Fehler", as a list counted from 1. This one names SDI, 1 and 2, that is
    // element 2 of the first SDI segment, the shortened header line.
    const Variant prüfung(SafeArray::of({Variant::null(),
        fehlerSegment("FHL",
            {{2, QStringLiteral("SDI")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("2")},
                {5, QStringLiteral("Dateiinhalt unvollständig")},
                {6, QStringLiteral("9003")}})}));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ?, \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(prüfung, Spaltentyp::Array),
            db.schreiben(Variant(SafeArray::of({Variant::null()})), Spaltentyp::Array),
            qlonglong(nummer)});
    // The QS record points back at the message through "NachrichtNr" and takes a number of its own
    // from its table. Since the external ID ends in the message number, it differs for each
    // notification: family FFX and number 812 give "FFX-812".
    db.ausführen(QStringLiteral("INSERT INTO \"NachrichtenZusatzQS\" (\"Nummer\", \"NachrichtNr\", \"AbsenderIK\", "
                                "\"EmpfängerIK\", \"ExterneID\") VALUES (?, ?, ?, ?, ?)"),
        {qlonglong(db.neueNummer(QStringLiteral("NachrichtenZusatzQS"))),
            qlonglong(nummer),
            khIK,
            kkIK,
            familie + QStringLiteral("-") + QString::number(nummer)});
    return nummer;
}

// Saves the insurer's notice with its own two errors as segments, then adds the pre-check error in
// the column "Fehler". The two kinds must not be mixed, since the segments are the message as
// received.
qint32 demo302ZahlungAnlegen(Datenbank& db, const QString& leIK, const QString& kkIK)
{
    const qint32 typ = variante(db, QStringLiteral("SLZA"));
    const QString rechnungsDatum = QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyyMMdd"));
    std::vector<Variant> segmente {
        // Biller at 5, provider at 6, insurer at 7 of the structure "6FKT2".
        seg("6FKT2", 12, {{2, QStringLiteral("01")}, {5, leIK}, {6, leIK}, {7, kkIK}}),
        seg("6REC2", 3, {{2, QStringLiteral("SR004711")}, {3, rechnungsDatum}}),
        seg("6ZZO", 3, {{2, QStringLiteral("1234,56")}, {3, QStringLiteral("01")}}),
        fehlerSegment("6FHL",
            {{2, QStringLiteral("ENF")},
                {3, QStringLiteral("2")},
                {4, QStringLiteral("7")},
                {5, QStringLiteral("Betrag gekürzt")},
                {6, QStringLiteral("31005")},
                {13, kkIK}}),
        fehlerSegment("6FHL",
            {{2, QStringLiteral("INV")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("2")},
                {5, QStringLiteral("Versichertennummer fehlt")},
                {6, QStringLiteral("31010")}}),
        // A note of the insurer in a record the dialog does not show: it is written back as read.
        seg("6TXT", 2, {{2, QStringLiteral("Zahlung erfolgt mit Sammelüberweisung")}}),
    };
    // Sender and recipient kinds are "KK" and "KH": the insurer sends, although the provider's IK
    // is still the first of the two IK arguments.
    const qint32 nummer = demo302SegmenteSpeichern(db,
        typ,
        leIK,
        kkIK,
        demo302Liste(std::move(segmente)),
        QStringLiteral("SLZA"),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
    // Points at element 3 of the first ZZO segment, the "01" beside the amount. If that segment
    // changes its layout, this reference has to move with it.
    const Variant fehler(SafeArray::of({Variant::null(),
        fehlerSegment("FHL",
            {{2, QStringLiteral("ZZO")},
                {3, QStringLiteral("1")},
                {4, QStringLiteral("3")},
                {5, QStringLiteral("Prüfvermerk unbekannt")},
                {6, QStringLiteral("9001")}})}));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(fehler, Spaltentyp::Array), qlonglong(nummer)});
    return nummer;
}

// Saves three errors of the insurer plus two text records, one of them inside a nested list, so
// that both a group and a single segment have to survive being read and written back.
qint32 demo302FehlersatzAnlegen(Datenbank& db, const QString& leIK, const QString& kkIK)
{
    const qint32 typ = variante(db, QStringLiteral("FEHL302"));
    // Fills elements 2 to 13 without a gap; the calls differ just in segment, position, field,
    // text and code. The texts are UTF-8 literals with umlauts, which is why they go through
    // `fromUtf8`.
    auto fehler = [&](const char* segment, const char* position, const char* feld, const char* text, const char* code) {
        return fehlerSegment("6FHL",
            {{2, QString::fromUtf8(segment)},
                {3, QString::fromUtf8(position)},
                {4, QString::fromUtf8(feld)},
                {5, QString::fromUtf8(text)},
                {6, QString::fromUtf8(code)},
                // The file, its date and time in elements 7 to 9, as the check reads them: the
                // file name was missing and the time stood in element 8.
                {7, QStringLiteral("SLGA0012")},
                {8, QDate::currentDate().addDays(-5).toString(QStringLiteral("yyMMdd"))},
                {9, QStringLiteral("1015")},
                {10, QStringLiteral("00012")},
                {11, QStringLiteral("00001")},
                {12, QStringLiteral("00003")},
                {13, kkIK}});
    };
    std::vector<Variant> segmente {fehler("INV", "1", "2", "Versichertennummer ungültig", "31010"),
        fehler("ENF", "3", "5", "Positionsnummer unbekannt", "31205"),
        fehler("BES", "1", "2", "Gesamtbetrag stimmt nicht", "31400"),
        // What the dialog does not show goes back as read.
        demo302Liste({seg("6TXT", 2, {{2, QStringLiteral("Rückfragen an die Abrechnungsstelle")}})}),
        seg("6TXT", 2, {{2, QStringLiteral("Bitte korrigiert erneut einreichen")}})};
    const qint32 nummer = demo302SegmenteSpeichern(db,
        typ,
        leIK,
        kkIK,
        demo302Liste(std::move(segmente)),
        QStringLiteral("FEHL302"),
        QStringLiteral("KK"),
        QStringLiteral("KH"));
    // The reference reads as segment FHL, second occurrence, element 6. In the list above that is
    // the code 31205 of "Positionsnummer unbekannt", so reordering the three errors changes what
    // this entry points at.
    const Variant prüfung(SafeArray::of({Variant::null(),
        fehlerSegment("FHL",
            {{2, QStringLiteral("FHL")},
                {3, QStringLiteral("2")},
                {4, QStringLiteral("6")},
                {5, QStringLiteral("Fehlercode unbekannt")},
                {6, QStringLiteral("9002")}})}));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Fehler\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(prüfung, Spaltentyp::Array), qlonglong(nummer)});
    return nummer;
}

// The order of the calls is part of the result. Billing messages stored earlier are needed to
// answer, and each message must exist before another can be bound to it.
void demo302KleinFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten)
{
    if (!nachrichten)
        return;
    demo302ZahlungAnlegen(db);
    demo302ZahlungAnlegen(db, QStringLiteral("330100023"));
    // The error record answers the first billing message of its provider.
    const qint32 fehlersatz = demo302FehlersatzAnlegen(db);
    // Takes the lowest "SLLA" number below that of the error record, thus a message stored before
    // it. The short "SLLA" message created further down gets stored too late to be picked.
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = "
                                      "'SLLA' AND \"Nummer\" < ?"),
            {qlonglong(fehlersatz)});
    // MIN over no rows still returns one row, holding NULL, which reads as 0. The function then
    // ends here: payments and error record stay, but no bindings, summary statements or dispatch
    // notifications are made.
    const qint32 abrechnung = q.next() ? q.value(0).toInt() : 0;
    if (abrechnung <= 0)
        return;
    einfügen("NachrichtenBindung",
        {{"Nachricht", int(fehlersatz)},
            {"GebundenAn", int(abrechnung)},
            {"ObjektTyp", 27},
            {"Art", QStringLiteral("Fehler")}});
    // The summary statements: the unversioned one bound to that billing message (which has the
    // error record bound to it), to a payment, to a billing message of a hospital the clerk may
    // not see and to a message of no billing kind; the versioned ones to billing messages of
    // their versions.
    {
        // Finds one of the payments created above by its kind, the one with the lowest number if
        // there are several.
        QSqlQuery z = db.ausführen(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'SLZA'"));
        const qint32 zahlung = z.next() ? z.value(0).toInt() : 0;
        const qint32 fremd = demo302AbrechnungAnlegen(db, QStringLiteral("SLLA"), 2);
        const qint32 anderes = demo302AbrechnungAnlegen(db, QStringLiteral("SLLA06A"));
        demo302GesamtaufstellungAnlegen(db, QStringLiteral("SLGA"), {abrechnung, zahlung, fremd, anderes});
        // Both versioned messages are created with bindings of their own, v6 to the billing
        // message and v3 to the payment, before the statements bind them in turn. That gives
        // chains of more than one step, such as SLGA06 to v6 to the billing message.
        const qint32 v6 = demo302AbrechnungAnlegen(db, QStringLiteral("SLLA06A"), 1, {abrechnung});
        const qint32 v3 = demo302AbrechnungAnlegen(db, QStringLiteral("SLLA03"), 1, {zahlung});
        demo302GesamtaufstellungAnlegen(db, QStringLiteral("SLGA06"), {v6, v3, abrechnung});
        demo302GesamtaufstellungAnlegen(db, QStringLiteral("SLGA-L03"), {v3});
    }
    demoVersandmeldungAnlegen(db, QStringLiteral("FFX"));
    demoVersandmeldungAnlegen(db, QStringLiteral("MMR"));
    QSqlQuery g = db.ausführen(
        QStringLiteral("SELECT \"GebundenAn\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(fehlersatz)});
    // Reads the list the error record already has and extends it, so that bindings made when it
    // was saved are kept. If the column holds no array, a new list starts with its Null at index
    // 0.
    Variant gebunden = g.next() ? db.lesen(g.value(0), Spaltentyp::Array) : Variant();
    SafeArray a = gebunden.isArray() ? gebunden.asArray() : SafeArray::of({Variant::null()});
    // An entry is itself an array counted from 1: object type, then number, as in [Null, 27, 5]
    // for message 5. The type has to equal the "ObjektTyp" of the NachrichtenBindung row inserted
    // above.
    a.append(Variant(SafeArray::of({Variant::null(), Variant(27), Variant(int(abrechnung))})));
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(a), Spaltentyp::Array), qlonglong(fehlersatz)});
    // The opposite direction of the same link: the billing message now lists the error record.
    // Here the column is replaced, not extended, so [Null, number of the error record] is all it
    // holds afterwards.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(SafeArray::of({Variant::null(), Variant(int(fehlersatz))})), Spaltentyp::Array),
            qlonglong(abrechnung)});
}

} // namespace platform::server
