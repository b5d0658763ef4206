// SPDX-License-Identifier: GPL-3.0-or-later
// Messages: NachrichtSchreiben splits the segments into the segment tables, NachrichtLesen puts
// them back together; both limited to the clients the user may see.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/serialization.h"
#include "platform/server/datenbank.h"
#include "platform/server/pseudo_entgelte.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

using Nachrichten = servertest::ServerTest;

using servertest::texte;

// A group has the same shape as the whole message: Null at index 0, members from 1 on. Since a
// member may itself be a group, calls can be nested to any depth, as `aufnahme` does with a TXT
// inside a second level.
Variant gruppe(std::initializer_list<Variant> glieder)
{
    std::vector<Variant> v {Variant::null()};
    v.insert(v.end(), glieder.begin(), glieder.end());
    return SafeArray::of(std::move(v));
}

/// A §301 admission message: header segments, a group, empty values, umlauts and a long text.
Variant aufnahme(const char* absender = "260100013")
{
    // 5000 umlauts, a line break and "Ende" make 5006 characters, or 10006 bytes in UTF-8. A limit
    // counted in bytes, a cut-off text or a changed line end would show up when the message is
    // read back.
    const QString lang = QString(5000, QChar(0x00E4)) + QStringLiteral("\r\nEnde");
    // Mixes what is hard to restore from rows: two segments of one kind apart from each other,
    // nested groups, empty values and a segment that stops early. `absender` stands in the first
    // FKT segment and decides the client of the stored message.
    return SafeArray::of({Variant::null(),
        texte({"UNH", "UNH", "00001", "AUFN:13:000:00", "", "", ""}),
        texte({"FKT", "FKT", "10", "01", absender, "101000015"}),
        gruppe(
            {texte({"INV", "INV", "A123456789", "1000", "", "", "", "", "Fall-Ü1", "", "", "", "", "", "", "", "", ""}),
                texte({"NAD",
                    "NAD",
                    "Müller-Lüdenscheidt",
                    "Jürgen",
                    "M",
                    "19600101",
                    "Straße 1",
                    "",
                    "",
                    "",
                    "",
                    "",
                    "",
                    ""}),
                gruppe({texte({"TXT", "TXT", ""})})}),
        SafeArray::of({Variant("TXT"), Variant("TXT"), Variant(lang)}),
        texte({"FKT", "FKT", "10"}), // ends before the layout's last field
        texte({"UNT", "UNT", "6", "00001"})});
}

// The order of the first three named arguments is relied on elsewhere: `neueNachricht` reads the
// number from index 0, and the counter test replaces variant and identifier at indexes 1 and 2.
// New arguments belong at the end.
Args schreibArgs(const Variant& segmente, qint32 nummer = 0)
{
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(nummer)), true);
    a.name(QStringLiteral("NachrichtenTypVariante"), Variant(1));
    a.name(QStringLiteral("NachrichtenKennung"), Variant("AUFN"));
    a.name(QStringLiteral("Herkunft"), Variant("KH"));
    a.name(QStringLiteral("Empfänger"), Variant("KK"));
    a.name(QStringLiteral("Benutzer"), Variant("ADMIN"));
    a.name(QStringLiteral("Segmente"), segmente);
    return a;
}

qint32 neueNachricht(const ObjectRef& n, const Variant& segmente)
{
    Args a = schreibArgs(segmente);
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    return toLong(a.named[0].value);
}

// Reads one field twice, in process and as a client's request, and checks that both agree before
// it hands back the in-process value. Each test that calls it so covers both ways. If the user may
// not read the message, the first call already throws.
Variant lesen(const ObjectRef& n, qint32 nummer, const char* feld)
{
    const auto rufen = [&] {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nummer)));
        a.name(QString::fromUtf8(feld), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    };
    const Variant imProzess = rufen();
    // As a client's own request, the segments come in the wire form, written straight from the
    // rows: the same bytes as the values read in process.
    Variant fürDenClient;
    {
        // Marks requests as coming from outside for as long as it lives, so the call has to stay
        // inside this block; the comparison after it runs in the ordinary mode again.
        const Datenbank::AnfrageVonAußen anfrage;
        fürDenClient = rufen();
    }
    // Null when the answer is an ordinary value or some other object; only an EncodedValue carries
    // finished bytes.
    const auto* kodiert
        = fürDenClient.isObject() ? dynamic_cast<const EncodedValue*>(fürDenClient.asObject().get()) : nullptr;
    // Requires the encoded form for "Segmente" and for no other field, so the test also notices if
    // the direct way is silently no longer taken.
    EXPECT_EQ(kodiert != nullptr, QByteArrayView(feld) == "Segmente");
    // An encoded answer is compared by its own bytes, an ordinary one after serializing it here,
    // so both cases end in the same byte comparison.
    EXPECT_EQ(kodiert ? kodiert->bytes() : serialize(fürDenClient), serialize(imProzess));
    return imProzess;
}

/// ÜbersichtsListe in process and as a client's own request, whose answer goes out in the wire
/// form already (on SQLite written straight from its rows): both give the same bytes, or the same
/// error.
Variant übersicht(const ObjectRef& n, const Variant& auswahl, const Variant& spalten, Backend backend)
{
    const auto rufen = [&] { return callMethod(n, QStringLiteral("ÜbersichtsListe"), {auswahl, spalten}); };
    Variant imProzess;
    // Holds the error of the first call instead of letting it out, because the second call still
    // has to show the same number and text.
    std::optional<AutomationError> fehler;
    try {
        imProzess = rufen();
    } catch (const AutomationError& e) {
        fehler = e;
    }
    Variant fürDenClient;
    try {
        const Datenbank::AnfrageVonAußen anfrage;
        fürDenClient = rufen();
    } catch (const AutomationError& e) {
        // An error here without one before means that the request from outside failed alone; the
        // details are compared only if there is something to compare with.
        EXPECT_TRUE(fehler) << e.description().toStdString();
        if (fehler) {
            EXPECT_EQ(e.number(), fehler->number());
            EXPECT_EQ(e.description(), fehler->description());
        }
        // Passed on after the comparison, so that callers can still expect the error with
        // EXPECT_THROW.
        throw;
    }
    // The opposite difference: the second call went through although the first one had failed.
    EXPECT_FALSE(fehler) << (fehler ? fehler->description().toStdString() : std::string());
    const auto* kodiert
        = fürDenClient.isObject() ? dynamic_cast<const EncodedValue*>(fürDenClient.asObject().get()) : nullptr;
    if (backend == Backend::PostgreSQL) {
        EXPECT_FALSE(kodiert);
    }
    // The encoded form is demanded only for a list with at least one row; for an empty list either
    // form is accepted. PostgreSQL has to answer with ordinary values in any case.
    if (backend == Backend::SQLite && imProzess.isArray() && imProzess.asArray().upperBound() > 0) {
        EXPECT_TRUE(kodiert);
    }
    EXPECT_EQ(kodiert ? kodiert->bytes() : serialize(fürDenClient), serialize(imProzess));
    return imProzess;
}

// Follows one message through its life: stored, read back field by field, found by a condition on
// a segment table, then overwritten by a call that passes nothing but new segments.
TEST_P(Nachrichten, SegmenteKommenUnverändertZurück)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint32 nr = neueNachricht(n, aufnahme());
    ASSERT_GT(nr, 0);
    EXPECT_EQ(lesen(n, nr, "Segmente"), aufnahme());
    EXPECT_EQ(lesen(n, nr, "NachrichtenKennung"), Variant(QStringLiteral("AUFN")));
    EXPECT_EQ(lesen(n, nr, "Empfänger"), Variant(QStringLiteral("KK")));
    EXPECT_EQ(lesen(n, nr, "Eingelesen"), Variant::date(0)); // not yet
    EXPECT_EQ(lesen(n, nr, "FallNr"), Variant(0));
    // Without bindings the answer is still an array, an empty one with upper bound -1, so a caller
    // can loop over it without a special case.
    EXPECT_EQ(lesen(n, nr, "GebundenAn").asArray().upperBound(), -1);

    // The rows are where the catalogue puts them, reachable by conditions.
    const Variant gefunden = callMethod(n,
        QStringLiteral("FeldLesen"),
        {Variant("Nummer"),
            Variant("WHERE Nummer IN (SELECT Nachricht FROM SegmentNameAdresse WHERE NameVersicherter = "
                    "'MÜLLER-LÜDENSCHEIDT')")});
    // The condition spells the name in capitals while the message holds "Müller-Lüdenscheidt": the
    // comparison ignores case, including that of the umlauts, on both databases.
    EXPECT_EQ(gefunden, Variant(int(nr)));

    // Fields not passed stay; new segments replace the old ones.
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(nr)));
    a.name(QStringLiteral("Segmente"), SafeArray::of({Variant(), texte({"UNH", "UNH", "00002", "", "", "", ""})}));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    // Proves that a field not passed keeps its value: the second call named neither the identifier
    // nor any other header field.
    EXPECT_EQ(lesen(n, nr, "NachrichtenKennung"), Variant(QStringLiteral("AUFN")));
    EXPECT_EQ(
        lesen(n, nr, "Segmente"), Variant(SafeArray::of({Variant(), texte({"UNH", "UNH", "00002", "", "", "", ""})})));
    // The new message has only a UNH segment, so the name row of the first version must be gone.
    // Leftover rows would make the message findable by data it no longer contains.
    EXPECT_TRUE(callMethod(n,
        QStringLiteral("FeldLesen"),
        {Variant("Nummer"), Variant("WHERE Nummer IN (SELECT Nachricht FROM SegmentNameAdresse)")})
                    .isEmpty());
}

// Reading back must depend on the order of the positions and on the numeric value of the path, not
// on the stored numbers being dense or the path having one particular spelling.
TEST_P(Nachrichten, SegmenteFolgenIhrenPositionenAuchMitLückenUndAnderenPfaden)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint32 nr = neueNachricht(n, aufnahme());
    ASSERT_GT(nr, 0);
    Datenbank& db = Server::instanz().db();
    // `SegmentTabellen` lists, separated by semicolons, the tables in which this message has rows;
    // the updates below follow that list.
    QSqlQuery t = db.ausführen(
        QStringLiteral("SELECT \"SegmentTabellen\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
    ASSERT_TRUE(t.next());
    const QStringList tabellen = t.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Ends the read before the tables are written, so that no open result stands in the way of the
    // updates.
    t.finish();
    // With one table there would be nothing to merge; the order across tables is what this test is
    // about.
    ASSERT_GT(tabellen.size(), 1);
    // Positions far apart, and paths whose indexes have a leading zero: the same message.
    for (const QString& tabelle : tabellen)
        db.ausführen(QStringLiteral("UPDATE \"") + tabelle
                + QStringLiteral("\" SET \"Position\" = \"Position\" * 100000, \"Pfad\" = '0' || \"Pfad\" "
                                 "WHERE \"Nachricht\" = ?"),
            {qlonglong(nr)});
    // Positions 1, 2, 3 have become 100000, 200000, 300000 and the path has a 0 in front, yet the
    // result has to equal the original down to the nested groups.
    EXPECT_EQ(lesen(n, nr, "Segmente"), aufnahme());
}

// Overwrites a stored message with wrong segments, one kind of error at a time, and requires an
// error as well as the untouched old content.
TEST_P(Nachrichten, FalscheSegmenteSpeichernNichts)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint32 nr = neueNachricht(n, aufnahme());
    const struct
    {
        const char* name;
        Variant segmente;
        // A fragment of the expected error text. It tells the kinds of error apart, since all of
        // them carry the same error number.
        const char* meldung;
    } fälle[] = {{"UnbekannteStruktur", SafeArray::of({Variant(), texte({"XYZ99", "XYZ", "1"})}), "nicht bekannt"},
        {"FalscheKennung", SafeArray::of({Variant(), texte({"FKT", "FKX", "10"})}), "Kennung"},
        {"ZuVieleElemente", SafeArray::of({Variant(), texte({"TXT", "TXT", "a", "b"})}), "Elemente"},
        {"KeinArray", SafeArray::of({Variant(), Variant("FKT")}), "weder"},
        {"SpäterFalsch",
            SafeArray::of({Variant(), texte({"TXT", "TXT", "a"}), texte({"TXT", "TXX", "b"})}),
            "Kennung"}};
    // Every round uses the same message. This works because a failed write has to leave it as it
    // was, which the last line of the loop checks before the next round begins.
    for (const auto& f : fälle) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nr)));
        a.name(QStringLiteral("Segmente"), f.segmente);
        try {
            invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
            ADD_FAILURE() << f.name << ": kein Fehler";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), -90000) << f.name;
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(f.meldung)))
                << f.name << ": " << e.description().toStdString();
        }
        // Most telling for "SpäterFalsch": its first segment is correct and could have been
        // written before the second one failed. The old segments must neither be deleted nor mixed
        // with it.
        EXPECT_EQ(lesen(n, nr, "Segmente"), aufnahme()) << f.name;
    }
}

TEST_P(Nachrichten, MandantenUndRechte)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 eigene = neueNachricht(n, aufnahme("260100013")); // client 1
    const qint32 fremde = neueNachricht(n, aufnahme("260100024")); // client 2

    // The clerk sees client 1 only and may not change messages.
    const ObjectRef s = anmelden(QStringLiteral("AUSKUNFT"));
    const ObjectRef m = objekt(s, QStringLiteral("Nachricht"));
    EXPECT_EQ(lesen(m, eigene, "NachrichtenKennung"), Variant(QStringLiteral("AUFN")));
    // The error already comes from the in-process call inside `lesen`, before its comparison of
    // the two forms.
    EXPECT_THROW(lesen(m, fremde, "NachrichtenKennung"), AutomationError);
    // Concerns the clerk's own client on purpose: the message may be seen, so the missing right to
    // change messages is what has to stop the write.
    Args a = schreibArgs(aufnahme(), eigene);
    EXPECT_THROW(invoke(m, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a), AutomationError);
    // The generic members see the same rows.
    const SafeArray alle = callMethod(m,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})), Variant("WHERE Nummer > 0")})
                               .asArray();
    // Two messages exist and the condition fits both, so one row proves that the client filter is
    // added to the caller's condition.
    ASSERT_EQ(alle.upperBound(), 1);
    EXPECT_EQ(alle.at(1).asArray().at(1), Variant(int(eigene)));

    // With the right to change messages, still only those of client 1.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'AUSKUNFT'"));
    // A new login picks up the rights just written to the table; the checks from here on use the
    // new session's object.
    const ObjectRef s2 = anmelden(QStringLiteral("AUSKUNFT"));
    const ObjectRef m2 = objekt(s2, QStringLiteral("Nachricht"));
    Args eigen = schreibArgs(aufnahme(), eigene);
    invoke(m2, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, eigen);
    // The new segments name the clerk's own hospital, but the stored message belongs to client 2.
    // Judging by the new content alone would let the clerk take over a foreign message.
    Args fremd = schreibArgs(aufnahme("260100013"), fremde);
    EXPECT_THROW(invoke(m2, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, fremd), AutomationError);
    // The reverse case: no stored row that could be checked, so the IK in the new segments has to
    // cause the refusal.
    Args neuFremd = schreibArgs(aufnahme("260100024"));
    EXPECT_THROW(invoke(m2, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, neuFremd), AutomationError);
    EXPECT_THROW(
        callMethod(m2,
            QStringLiteral("FelderUpdaten"),
            {Variant(int(fremde)), Variant(SafeArray::of({Variant::missing(), Variant("Herkunft"), Variant("KK")}))}),
        AutomationError);
    EXPECT_THROW(callMethod(m2, QStringLiteral("Delete"), {Variant(int(fremde))}), AutomationError);
    // Read as administrator, since the clerk may not see it: the refused write, field update and
    // deletion left segments and origin as they were.
    EXPECT_EQ(lesen(n, fremde, "Segmente"), aufnahme("260100024"));
    EXPECT_EQ(lesen(n, fremde, "Herkunft"), Variant(QStringLiteral("KH")));
}

// A column is given by table and field. The optional third element is a condition that chooses
// among several rows of the segment table.
Variant spalte(const char* tabelle, const char* feld, const char* qualifikation = nullptr)
{
    if (qualifikation)
        return texte({tabelle, feld, qualifikation});
    return texte({tabelle, feld});
}

TEST_P(Nachrichten, ÜbersichtsListeInAllenFormen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    // `a` and `c` go to case 7 and `b` to case 8 below. `a` and `c` belong to client 1, `b` to
    // client 2, so that filters by case, variant and client can be told apart.
    const qint32 a = neueNachricht(n, aufnahme());
    const qint32 b = neueNachricht(n, aufnahme("260100024"));
    const qint32 c
        = neueNachricht(n, SafeArray::of({Variant(), texte({"FKT", "FKT", "10", "02", "260100013", "101000015"})}));
    const qint32 gelöscht = neueNachricht(n, aufnahme());
    callMethod(n,
        QStringLiteral("FelderUpdaten"),
        {Variant(int(gelöscht)), Variant(SafeArray::of({Variant::missing(), Variant("Gelöscht"), Variant(true)}))});
    // a and c belong to one case; c is of another variant.
    for (const auto& [nr, variante] : {std::pair {a, 1}, std::pair {c, 2}, std::pair {b, 1}})
        callMethod(n,
            QStringLiteral("FelderUpdaten"),
            {Variant(int(nr)),
                Variant(SafeArray::of({Variant::missing(),
                    Variant("FallNr"),
                    Variant(nr == b ? 8 : 7),
                    Variant("NachrichtenTypVariante"),
                    Variant(variante)}))});

    // Covers the forms of a column: a plain field gives one value, a leading "*" the list of all
    // values, a third element narrows the rows, and "[2]" takes the value from the case's message
    // of variant 2. Column k of this list is found at index k of each result row.
    const Variant spalten
        = SafeArray::of({spalte("Nachricht", "Nummer"),
                            spalte("SegmentFunktion", "AbsenderIK"),
                            spalte("SegmentFunktion", "*LaufendeNummer"),
                            spalte("SegmentText", "*Textzeile"),
                            spalte("SegmentFunktion", "VerarbeitungsKennzeichen", "LaufendeNummer = '01'"),
                            spalte("[2]SegmentFunktion", "LaufendeNummer"),
                            spalte("Nachricht", "HnweisText"),
                            spalte("NachrichtenZuordnung", "*DateiNr"),
                            // Header fields of other types: a date, a number, a flag, a text.
                            spalte("Nachricht", "NachrichtDatum"),
                            spalte("Nachricht", "NachrichtenTypVariante"),
                            spalte("Nachricht", "Gelöscht"),
                            spalte("Nachricht", "*Herkunft")},
            1);
    // A number list: selection order, unknown and deleted numbers left out.
    const SafeArray liste = übersicht(n,
        Variant(SafeArray::of({Variant(int(c)), Variant(999), Variant(int(gelöscht)), Variant(int(a))}, 1)),
        spalten,
        GetParam())
                                .asArray();
    ASSERT_EQ(liste.lowerBound(), 1);
    // Four numbers were asked for; 999 does not exist and one message is marked deleted, which
    // leaves `c` and `a` in the order of the request rather than by number.
    ASSERT_EQ(liste.upperBound(), 2);
    const SafeArray zc = liste.at(1).asArray();
    const SafeArray za = liste.at(2).asArray();
    // Element 0 of a row holds no column, which is why the first column is found at index 1.
    EXPECT_EQ(zc.at(0), Variant(true));
    EXPECT_EQ(zc.at(1), Variant(int(c)));
    EXPECT_EQ(za.at(1), Variant(int(a)));
    EXPECT_EQ(za.at(2), Variant(QStringLiteral("260100013")));
    // `a` has two FKT segments. The second one ends after "10", so its missing number appears as
    // an empty text and keeps its place in the list.
    EXPECT_EQ(za.at(3), Variant(SafeArray::of({Variant("01"), Variant("")}, 1)));
    // Two text lines: the empty TXT inside the nested group counts just like the long one at the
    // top level.
    EXPECT_EQ(za.at(4).asArray().upperBound(), 2);
    EXPECT_EQ(za.at(5), Variant(QStringLiteral("10")));
    // A list column without rows is an empty array starting at 1, unlike a plain column, which is
    // Empty.
    EXPECT_EQ(zc.at(4), Variant(SafeArray(1, 0)));
    EXPECT_EQ(za.at(6), Variant(QStringLiteral("02"))); // from c, the case's message of variant 2
    // `c` is itself the message of variant 2 in this case and gets no value from the "[2]" column.
    EXPECT_TRUE(zc.at(6).isEmpty());
    EXPECT_EQ(za.at(8), Variant(SafeArray(1, 0)));
    // Numbers far apart (rows found by a hash instead of a table over their span) give the same rows.
    const SafeArray weit = übersicht(n,
        Variant(SafeArray::of(
            {Variant(int(c)), Variant(999), Variant(50000000), Variant(int(gelöscht)), Variant(int(a))}, 1)),
        spalten,
        GetParam())
                               .asArray();
    // The additional number 50000000 belongs to no message, so both requests have to give the same
    // rows although they may find them in different ways.
    EXPECT_EQ(Variant(weit), Variant(liste));

    // A condition; a clerk of client 1 does not get client 2's rows.
    const Variant eine = SafeArray::of({spalte("Nachricht", "Nummer")}, 1);
    // `a`, `b` and `c` have a case number; the deleted message never received one and does not
    // meet the condition.
    EXPECT_EQ(
        übersicht(n, Variant("WHERE FallNr > 0 ORDER BY Nummer DESC"), eine, GetParam()).asArray().upperBound(), 3);
    const ObjectRef sb = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef m = objekt(sb, QStringLiteral("Nachricht"));
    const SafeArray sicht = übersicht(m, Variant("WHERE FallNr > 0"), eine, GetParam()).asArray();
    ASSERT_EQ(sicht.upperBound(), 2);
    EXPECT_EQ(sicht.at(1).asArray().at(1), Variant(int(a)));
    // Asking directly for a foreign number gives an empty list and no error, so the answer does
    // not tell whether the message exists.
    EXPECT_EQ(übersicht(m, Variant(SafeArray::of({Variant(int(b))}, 1)), eine, GetParam()).asArray().upperBound(), 0);
    // A condition that carries a second statement after a semicolon has to be answered with an
    // error, not executed in part.
    EXPECT_THROW(übersicht(n, Variant("WHERE Nummer = 1; DROP TABLE x"), eine, GetParam()), AutomationError);
    // Columns may come only from tables meant for the list; one from the user table makes the
    // whole call fail.
    EXPECT_THROW(übersicht(n,
                     Variant("WHERE Nummer > 0"),
                     Variant(SafeArray::of({spalte("Benutzer", "KennwortHash")}, 1)),
                     GetParam()),
        AutomationError);
    // An unknown table or field is an error; those the message list reads before the catalogue
    // keeps them answer empty columns.
    for (const Variant& falsch : {spalte("SegmentGibtEsNicht", "Feld"), spalte("SegmentFunktion", "GibtEsNicht")}) {
        try {
            übersicht(n, Variant(SafeArray::of({Variant(int(b))}, 1)), Variant(SafeArray::of({falsch}, 1)), GetParam());
            ADD_FAILURE() << "kein Fehler";
        } catch (const AutomationError& e) {
            // Table and field are reported in different words, so either fragment is accepted for
            // both entries.
            EXPECT_TRUE(e.description().contains(QStringLiteral("nicht bekannt"))
                || e.description().contains(QStringLiteral("nicht vorhanden")))
                << e.description().toStdString();
        }
    }
    const SafeArray leer = übersicht(n,
        Variant(SafeArray::of({Variant(int(b))}, 1)),
        Variant(SafeArray::of(
            {spalte("SegmentADTPatient", "NamePatient"), spalte("SegmentRechnung302", "RechnungsNr")}, 1)),
        GetParam())
                               .asArray();
    // The row itself has to come although none of its columns has data; leaving it out would shift
    // the list against the numbers asked for.
    ASSERT_EQ(leer.upperBound(), 1);
    EXPECT_TRUE(leer.at(1).asArray().at(1).isEmpty());
    EXPECT_TRUE(leer.at(1).asArray().at(2).isEmpty());
}

/// The stored texts of a date column, well formed or not, give the same dates (or the same Null)
/// in the wire form as read in process. Only SQLite keeps such texts in a date column.
TEST_P(Nachrichten, ÜbersichtsListeGibtGespeicherteDatumstexteWieImProzess)
{
    // Returning here counts as passed: PostgreSQL checks dates when they are written, so the
    // malformed texts below could not be stored at all.
    if (GetParam() != Backend::SQLite)
        return;
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    struct Fall
    {
        const char* text;
        std::optional<QDateTime> datum; ///< nothing: Null
    };
    const QDate schalttag(2024, 2, 29);
    // Varies one thing at a time: separators, a leap day that does not exist in 2023, digits
    // without a leading zero, a letter, a two-byte character in place of the blank, a leading
    // blank, an empty text. The two dates of 1899 lie around day 0 of an OLE date, where 29
    // December 06:00 is -1.25 and not -0.75.
    const Fall fälle[] = {
        {"2024-02-29", QDateTime(schalttag, QTime(0, 0), Qt::UTC)},
        {"2024-02-29 13:45:07", QDateTime(schalttag, QTime(13, 45, 7), Qt::UTC)},
        {"2024-02-29T13:45:07", QDateTime(schalttag, QTime(13, 45, 7), Qt::UTC)},
        {"1899-12-29 06:00:00", QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC)},
        {"1899-12-30", QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)},
        {"2023-02-29", std::nullopt},
        {"2024-1-05", std::nullopt},
        {"2024-01-05 1:00:00", std::nullopt},
        {"2024-01-0x", std::nullopt},
        {"2024-01-05\u00e41:00:00", std::nullopt},
        {" 2024-01-05", std::nullopt},
        {"", std::nullopt},
        {"2024-01-05 24:00:00", std::nullopt},
    };
    // This list starts at 0 with an unused first element, unlike the other selections here that
    // start at 1, so message numbers again begin at index 1.
    std::vector<Variant> nummern {Variant()};
    for (const Fall& f : fälle) {
        const qint32 nr = neueNachricht(n, aufnahme());
        // Written by SQL because the text has to reach the column exactly as it stands; a date
        // passed through the object would already be a valid one.
        Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtDatum\" = ? WHERE \"Nummer\" = ?"),
            {QString::fromUtf8(f.text), qlonglong(nr)});
        nummern.push_back(Variant(int(nr)));
    }
    // The essential check happens inside `übersicht`, which compares the bytes of both forms for
    // all rows together; the loop below only confirms the values themselves.
    const SafeArray liste = übersicht(n,
        Variant(SafeArray::of(std::move(nummern), 0)),
        Variant(SafeArray::of({spalte("Nachricht", "NachrichtDatum")}, 1)),
        GetParam())
                                .asArray();
    // No row may be missing: an unreadable date makes its column Null but does not drop the
    // message.
    ASSERT_EQ(liste.upperBound(), qint32(std::size(fälle)));
    for (qint32 i = 0; i < qint32(std::size(fälle)); ++i) {
        const Fall& f = fälle[i];
        // `fälle` counts from 0 and the list from 1, hence the shift by one; the rows come in the
        // order of the request.
        const Variant wert = liste.at(i + 1).asArray().at(1);
        // Midnight written as 24:00 is read as Qt takes that date and time: only the bytes count.
        if (f.datum) {
            EXPECT_EQ(wert, Variant::date(toOADate(*f.datum))) << f.text;
        } else if (!QByteArrayView(f.text).endsWith("24:00:00")) {
            EXPECT_TRUE(wert.isNull()) << f.text;
        }
    }
}

// Prepares one hospital case and one insurer case, links one of two messages to both, and checks
// that the list reads their fields for the linked message while the other one gets empty columns.
TEST_P(Nachrichten, ÜbersichtsListeLiestFallUndFallKK)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const ObjectRef fall = objekt(s, QStringLiteral("FallKH"));
    callMethod(fall, QStringLiteral("AddNew"), {});
    Args a;
    a.name(QStringLiteral("IKKH"), Variant(QStringLiteral("260100013")))
        .name(QStringLiteral("FallNrKH"), Variant(QStringLiteral("A-77")))
        .name(QStringLiteral("Name"), Variant(QStringLiteral("Müller")));
    invoke(fall, QStringLiteral("FallKHSchreiben"), InvokeKind::Method, a);
    callMethod(fall, QStringLiteral("Update"), {});
    // Read after Update and before CloseRecordSet, while the stored record is still the current
    // one.
    const qint32 fallNr = toLong(callMethod(fall, QStringLiteral("Nummer"), {}));
    callMethod(fall, QStringLiteral("CloseRecordSet"), {});
    const ObjectRef kk = objekt(s, QStringLiteral("FallKK"));
    callMethod(kk, QStringLiteral("AddNew"), {});
    // 84 elements, 0 to 83, all marked missing first, so that just the few set afterwards count as
    // passed. An element left out of this loop would be passed as an Empty value instead.
    SafeArray werte(0, 83);
    for (qint32 i = 0; i <= 83; ++i)
        werte(i) = Variant::missing();
    werte(1) = Variant(QStringLiteral("260100013"));
    werte(3) = Variant(int(fallNr));
    Args k {Variant(0), Variant(werte)};
    invoke(kk, QStringLiteral("FallKKSchreiben"), InvokeKind::Method, k);
    callMethod(kk, QStringLiteral("Update"), {});
    const qint32 kkNr = toLong(callMethod(kk, QStringLiteral("Nummer"), {}));
    callMethod(kk, QStringLiteral("CloseRecordSet"), {});
    callMethod(kk,
        QStringLiteral("FelderUpdaten"),
        {Variant(int(kkNr)), Variant(SafeArray::of({Variant::missing(), Variant("FallNrKK"), Variant("KK-5")}))});

    const qint32 mit = neueNachricht(n, aufnahme());
    const qint32 ohne = neueNachricht(n, aufnahme());
    // `FallNrKK` means two things: in the message it holds, as text, the number of the FallKK
    // record, while in FallKK itself it holds the insurer's own case number, here "KK-5". The list
    // has to follow the first to arrive at the second.
    callMethod(n,
        QStringLiteral("FelderUpdaten"),
        {Variant(int(mit)),
            Variant(SafeArray::of({Variant::missing(),
                Variant("FallNr"),
                Variant(int(fallNr)),
                Variant("FallNrKK"),
                Variant(QString::number(kkNr))}))});
    const SafeArray liste = übersicht(n,
        Variant(SafeArray::of({Variant(int(mit)), Variant(int(ohne))}, 1)),
        Variant(SafeArray::of(
            {spalte("Fall", "FallNrKH"), spalte("FallKK", "FallNrKK"), spalte("FallKK", "*FallNrKK")}, 1)),
        GetParam())
                                .asArray();
    ASSERT_EQ(liste.upperBound(), 2);
    // The table name "Fall" leads to the FallKH record whose number stands in the message's
    // `FallNr`.
    EXPECT_EQ(liste.at(1).asArray().at(1), Variant(QStringLiteral("A-77")));
    EXPECT_EQ(liste.at(1).asArray().at(2), Variant(QStringLiteral("KK-5")));
    // The same field asked for with "*" comes as a list, here with one entry, although a message
    // has at most this one insurer case.
    EXPECT_EQ(liste.at(1).asArray().at(3), Variant(SafeArray::of({Variant("KK-5")}, 1)));
    EXPECT_TRUE(liste.at(2).asArray().at(1).isEmpty());
    // The message without a case still has its row; the plain column is Empty and the list column
    // an array of size 0.
    EXPECT_TRUE(liste.at(2).asArray().at(3).asArray().size() == 0);
}

/// The argument array of Fachverfahren and Vorprüfung as the message dialogs build it.
SafeArray prüfArgumente(qint32 nummer, const char* variante)
{
    // The positions are the interface: the methods take the values by index. Element 1 carries the
    // message number in and, after a stored call, the new number out; element 3 names the message
    // type.
    SafeArray a(0, 18);
    a(0) = Variant::missing();
    a(1) = Variant(int(nummer));
    a(2) = Variant("KK");
    a(3) = Variant(QString::fromUtf8(variante));
    a(4) = Variant(7);
    a(5) = Variant(0);
    a(6) = Variant("M");
    a(7) = Variant::date(46000);
    a(8) = Variant(false);
    a(9) = Variant("KH");
    a(10) = Variant(0);
    a(11) = Variant("");
    a(12) = Variant("");
    a(13) = Variant::date(0);
    a(14) = Variant("");
    a(15) = Variant("");
    a(16) = Variant(0);
    // Dates are OLE numbers, whole days plus the time as a fraction, so this is noon of the day
    // given in element 7.
    a(17) = Variant::date(46000.5);
    a(18) = Variant(0);
    return a;
}

// One segment per entry, each with a single error, so the expected list has either no row or
// exactly one. The codes starting with S concern the structure, those with F a field, and N001 the
// message type.
TEST_P(Nachrichten, VorprüfungMeldetFehlerZeilen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const struct
    {
        const char* name;
        const char* variante;
        Variant segment;
        const char* tag;
        // Counts the fields after the two leading names, so it is the array index less one: in
        // "PflichtfeldFehlt" the empty value stands at index 4 and is reported as field 3. 0
        // stands for an error of the segment or message as a whole.
        int feld;
        // nullptr marks the entry that has to pass without any error.
        const char* code;
    } fälle[] = {{"Gut", "AUFN", texte({"FKT", "FKT", "10", "01", "260100013", "101000015"}), nullptr, 0, nullptr},
        {"UnbekannteStruktur", "AUFN", texte({"QQQ", "QQQ"}), "QQQ", 0, "S001"},
        {"FalscheKennung", "AUFN", texte({"FKT", "FKX", "10"}), "FKX", 0, "S002"},
        {"ZuVieleElemente", "AUFN", texte({"CUX", "CUX", "EUR", "x"}), "CUX", 0, "S003"},
        {"PflichtfeldFehlt", "AUFN", texte({"FKT", "FKT", "10", "01", "", "101000015"}), "FKT", 3, "F001"},
        {"ZuKurz", "AUFN", texte({"FKT", "FKT", "1", "01", "260100013", "101000015"}), "FKT", 1, "F002"},
        {"ZuLang", "AUFN", texte({"CUX", "CUX", "EURO"}), "CUX", 1, "F003"},
        {"KeineZiffern", "AUFN", texte({"FKT", "FKT", "10", "01", "26010001X", "101000015"}), "FKT", 3, "F004"},
        {"KeinDatum", "AUFN", texte({"REC", "REC", "R1", "2026011", "", "", "", "", "", "", "", ""}), "REC", 2, "F005"},
        {"UnbekannterTyp", "GIBTSNICHT", texte({"CUX", "CUX", "EUR"}), "", 0, "N001"}};
    for (const auto& f : fälle) {
        Args a {Variant(prüfArgumente(0, f.variante)),
            Variant(SafeArray::of({Variant::null(), f.segment})),
            Variant(SafeArray::of({Variant::null()})),
            Variant(true)};
        // All four arguments are passed by reference as in the dialogs; the test needs the third,
        // into which the method writes the error rows.
        for (size_t i = 0; i < 4; ++i)
            a.markByRef(i);
        invoke(n, QStringLiteral("Vorprüfung"), InvokeKind::Method, a);
        const SafeArray liste = a.positional[2].asArray();
        if (!f.code) {
            // The list went in with Null at index 0 and nothing else, so upper bound 0 means that
            // no row was added.
            EXPECT_EQ(liste.upperBound(), 0) << f.name;
            continue;
        }
        ASSERT_EQ(liste.upperBound(), 1) << f.name;
        const SafeArray fehler = liste.at(1).asArray();
        EXPECT_EQ(fehler.at(2), Variant(QString::fromUtf8(f.tag))) << f.name;
        // Number of the segment concerned. Each message has one, so it is 1; an unknown message
        // type concerns no segment and is reported with 0.
        EXPECT_EQ(fehler.at(3), Variant(f.code[0] == 'N' ? 0 : 1)) << f.name;
        EXPECT_EQ(fehler.at(4), Variant(f.feld)) << f.name;
        EXPECT_FALSE(fehler.at(5).asString().isEmpty()) << f.name;
        EXPECT_EQ(fehler.at(6), Variant(QString::fromUtf8(f.code))) << f.name;
    }
    // Nothing was stored.
    EXPECT_TRUE(callMethod(n, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Nummer > 0")}).isEmpty());
}

// Calls the same method in four ways and counts the stored messages in between: dry run, first
// call, identical repeat and faulty message. The count has to go from 0 to 1 and stay there.
TEST_P(Nachrichten, FachverfahrenSpeichertEinmalUndTrockenNie)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const Variant segmente = aufnahme();
    auto zählen = [&] {
        return callMethod(n,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})), Variant("WHERE Nummer > 0")})
            .asArray()
            .upperBound();
    };

    // The maintenance views' dry run: a long 0 as third argument stores nothing.
    Args trocken {Variant(prüfArgumente(0, "AUFN")), segmente, Variant(0)};
    trocken.markByRef(0);
    trocken.markByRef(1);
    invoke(n, QStringLiteral("Fachverfahren"), InvokeKind::Method, trocken);
    EXPECT_EQ(zählen(), 0);
    // The number is still 0, so a caller of the dry run cannot take it for a stored message.
    EXPECT_EQ(trocken.positional[0].asArray().at(1), Variant(0));

    // The dialogs' call stores the message and writes its number back.
    Args erst {Variant(prüfArgumente(0, "AUFN")), segmente, Variant::missing()};
    erst.markByRef(0);
    erst.markByRef(1);
    invoke(n, QStringLiteral("Fachverfahren"), InvokeKind::Method, erst);
    // The new number comes back inside the argument array, which is why the first argument has to
    // be by reference.
    const Variant nr = erst.positional[0].asArray().at(1);
    ASSERT_GT(toLong(nr), 0);
    // The segments are passed by reference too and could be altered by the call; the dialogs get
    // them back as they sent them.
    EXPECT_EQ(erst.positional[1], segmente);
    EXPECT_EQ(erst.positional[0].asArray().at(3), Variant(QStringLiteral("AUFN")));
    // The status stored is the value that `prüfArgumente` puts into element 6.
    EXPECT_EQ(lesen(n, toLong(nr), "NachrichtStatus"), Variant(QStringLiteral("M")));

    // The repeat after a lost answer sends the same call again: the same message, not a second.
    Args wieder {Variant(prüfArgumente(0, "AUFN")), segmente, Variant::missing()};
    wieder.markByRef(0);
    invoke(n, QStringLiteral("Fachverfahren"), InvokeKind::Method, wieder);
    // The repeat was built anew with number 0, so nothing in it refers to the first call. The
    // message must be recognized by its content and answered with the number already given.
    EXPECT_EQ(wieder.positional[0].asArray().at(1), nr);
    EXPECT_EQ(zählen(), 1);

    // A message with structure errors is answered with the rows and not stored.
    Args kaputt {Variant(prüfArgumente(0, "AUFN")),
        Variant(SafeArray::of({Variant::null(), texte({"QQQ", "QQQ"})})),
        Variant::missing()};
    invoke(n, QStringLiteral("Fachverfahren"), InvokeKind::Method, kaputt);
    // The error rows come as the method's result here, whereas Vorprüfung writes them into an
    // argument.
    EXPECT_EQ(kaputt.result.asArray().upperBound(), 1);
    EXPECT_EQ(zählen(), 1);
}

TEST_P(Nachrichten, ZählerDesKassenfallsFolgenDenGespeichertenNachrichten)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    Datenbank& db = Server::instanz().db();
    // Bare rows with nothing but a number are enough, as the test looks only at the counters that
    // the server keeps in them.
    db.ausführen(QStringLiteral("INSERT INTO \"FallKK\" (\"Nummer\") VALUES (901)"));
    db.ausführen(QStringLiteral("INSERT INTO \"FallKK\" (\"Nummer\") VALUES (902)"));
    auto zähler = [&](qint32 fallKK, const char* spalte) {
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"FallKK\" WHERE \"Nummer\" = ?"),
            {qlonglong(fallKK)});
        // -1 for a missing row, so that it cannot pass for a counter of 0.
        return q.next() ? q.value(0).toInt() : -1;
    };
    auto speichern = [&](qint32 variante, const char* kennung, qint32 fallKK, qint32 nummer = 0) {
        Args a = schreibArgs(aufnahme(), nummer);
        // Replaces the second and third argument of `schreibArgs` by index, variant and identifier
        // in that order. A number other than 0 turns the call into a change of that message.
        a.named[1].value = Variant(int(variante));
        a.named[2].value = Variant(QString::fromUtf8(kennung));
        a.name(QStringLiteral("FallNrKK"), Variant(int(fallKK)));
        invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        return toLong(a.named[0].value);
    };
    // Each variant belongs to one counter: 11 to payments, 7 to invoices, 15 to INKA and 16 to
    // KAIN. The checks that expect 0 make sure that no message counts in a second column or in the
    // other case.
    const qint32 zahlung = speichern(11, "ZAHL", 901);
    speichern(7, "RECH", 901);
    speichern(15, "INKA", 902);
    speichern(16, "KAIN", 902);
    EXPECT_EQ(zähler(901, "AnzahlZahlungen"), 1);
    EXPECT_EQ(zähler(901, "AnzahlRechnungssätze"), 1);
    EXPECT_EQ(zähler(901, "AnzahlKostenübernahmen"), 0);
    EXPECT_EQ(zähler(902, "AnzahlINKA"), 1);
    EXPECT_EQ(zähler(902, "AnzahlKAIN"), 1);
    EXPECT_EQ(zähler(902, "AnzahlZahlungen"), 0);

    // A payment moved to the other insurer case counts there only.
    speichern(11, "ZAHL", 902, zahlung);
    // Moving changes two records: the case left goes from 1 to 0 and the new one from 0 to 1.
    // Updating only the new case would leave a payment counted twice.
    EXPECT_EQ(zähler(901, "AnzahlZahlungen"), 0);
    EXPECT_EQ(zähler(902, "AnzahlZahlungen"), 1);

    // Two sessions move a payment each into the same insurer case, the second while the
    // first's transaction is still open: the counter counts both.
    const qint32 erste = speichern(11, "ZAHL", 902);
    const qint32 zweite = speichern(11, "ZAHL", 902);
    const auto verschieben = [&](const ObjectRef& nachricht, qint32 nummer) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nummer))).name(QStringLiteral("FallNrKK"), Variant(901));
        invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    };
    const ObjectRef offen = anmelden(QStringLiteral("ADMIN"));
    // Keeps the first move open, so another session cannot see it yet. A counter worked out from
    // the visible messages alone would miss it and later overwrite the right value.
    callMethod(offen, QStringLiteral("BeginTrans"));
    verschieben(objekt(offen, QStringLiteral("Nachricht")), erste);
    // Written by the other thread and read only after `join`, so it needs no lock.
    std::string fehler;
    std::thread andere([&] {
        // An exception leaving a thread function ends the whole program, so the error is kept as
        // text and checked in the test's own thread.
        try {
            const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
            verschieben(objekt(sitzung, QStringLiteral("Nachricht")), zweite);
        } catch (const AutomationError& e) {
            fehler = e.description().toStdString();
        }
    });
    // The other session's write waits for the open transaction, or is done when it ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Has to come before `join`: the other thread may be waiting for this transaction, and joining
    // first would make each wait for the other.
    callMethod(offen, QStringLiteral("CommitTrans"));
    andere.join();
    ASSERT_TRUE(fehler.empty()) << fehler;
    // Case 901 has both moved payments, and 902 keeps the one moved there earlier. A lost update
    // would show as 1 here.
    EXPECT_EQ(zähler(901, "AnzahlZahlungen"), 2);
    EXPECT_EQ(zähler(902, "AnzahlZahlungen"), 1);
}

/// A fee line of an outpatient-surgery invoice: kind, explanation, amount, count, team member.
Variant entgelt(const char* art, const char* erläuterung, const char* betrag, const char* anzahl, const char* team)
{
    // In the segment the amount stands before the count, and many empty elements hold places in
    // between. All parameters are plain texts, so a mix-up is not noticed by the compiler, only by
    // the expected rows further down.
    return texte(
        {"ENA12", "ENA", art, erläuterung, "20240105", "", "Begründung", "", "", betrag, anzahl, "", team, "", "", ""});
}

TEST(PseudoEntgelte, PseudonummerNachDemCode)
{
    // Needs no server or database. The pairs lie on both sides of the limit: the last five digits
    // 80000, 88192 and 90020 count as pseudo numbers, 79999 and 31102 do not, whatever stands
    // before them. Letters, too few digits and an empty text give false; surrounding blanks are
    // ignored.
    const std::pair<const char*, bool> fälle[] = {{"00090020", true},
        {"99090020", true},
        {"00088192", true},
        {"80000", true},
        {"00031102", false},
        {"79999", false},
        {"0009002A", false},
        {"9002", false},
        {"", false},
        {" 00090020 ", true}};
    for (const auto& [art, pseudo] : fälle)
        EXPECT_EQ(pseudo_entgelte::istPseudonummer(QString::fromLatin1(art)), pseudo) << art;
}

// Fee lines with a pseudo number are stored a second time in a table of their own. The test checks
// that these copies stay out of the message read back, can be rebuilt from the stored lines,
// appear in the message list and follow each new write.
TEST_P(Nachrichten, PseudoEntgelteNebenDenEntgelten)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    // The positions count from 1 including the FKT segment, so the two pseudo fees stand at 3 and
    // 5.
    const Variant rechnung = SafeArray::of({Variant::null(),
        texte({"FKT", "FKT", "10", "01", "260100013", "101000015"}),
        entgelt("00031102", "", "165,96", "1", "111111101"),
        entgelt("00090020", "", "12,50", "1", "111111101"),
        entgelt("00031501", "", "45,78", "2", "111111101"),
        entgelt("00088192", "07", "4,20", "2", "222222202")});
    const qint32 nr = neueNachricht(n, rechnung);
    // The message reads back as written: the copies are no segments of it.
    EXPECT_EQ(lesen(n, nr, "Segmente"), rechnung);
    QSqlQuery t = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"SegmentTabellen\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
    ASSERT_TRUE(t.next());
    // The column names the tables from which a message is put together again. If the copies were
    // listed there, the pseudo fees would appear twice on reading.
    EXPECT_FALSE(t.value(0).toString().contains(QStringLiteral("Pseudo"))) << t.value(0).toString().toStdString();
    // Closes the result before the table is dropped further down.
    t.finish();
    // Gives one line per copy, in order of position, with the values joined by "|", so that a
    // whole state can be compared at once. It runs its query anew on every call.
    const auto kopien = [&] {
        QStringList z;
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Position\", \"Teammitgliedsidentifikation\", \"Entgeltart\", \"Entgeltanzahl\", "
                           "\"Entgeltbetrag\", \"ZusatzkennzeichenEBM\", \"Abrechnungsbegründung\" FROM "
                           "\"SegmentPseudoEntgeltAMBO\" WHERE \"Nachricht\" = ? ORDER BY \"Position\""),
            {qlonglong(nr)});
        while (q.next()) {
            QStringList w;
            // Seven is the number of columns in the query above; a column added there has to be
            // counted here as well.
            for (int i = 0; i < 7; ++i)
                w << q.value(i).toString();
            z << w.join(QLatin1Char('|'));
        }
        return z;
    };
    // The first line is the third segment of the invoice: team member, number, count 1 and amount
    // 12,50, an empty explanation between the two bars, then the reason.
    const QStringList erwartet {QStringLiteral("3|111111101|00090020|1|12,50||Begründung"),
        QStringLiteral("5|222222202|00088192|2|4,20|07|Begründung")};
    EXPECT_EQ(kopien(), erwartet);
    // A data file from before the copies gets them from its stored fee lines.
    Server::instanz().db().ausführen(QStringLiteral("DROP TABLE \"SegmentPseudoEntgeltAMBO\""));
    // Creating the schema again brings back the dropped table and fills it from the fee lines, so
    // it must also work on a database that already holds data.
    Server::instanz().db().schemaAnlegen();
    EXPECT_EQ(kopien(), erwartet);
    // The message list reads them as lists, as the fee columns.
    const SafeArray liste = callMethod(n,
        QStringLiteral("ÜbersichtsListe"),
        {Variant(SafeArray::of({Variant(int(nr))}, 1)),
            Variant(SafeArray::of({spalte("SegmentPseudoEntgeltAMBO", "*Entgeltart"),
                                      spalte("SegmentPseudoEntgeltAMBO", "*ZusatzkennzeichenEBM"),
                                      spalte("SegmentEntgeltAmbulanteOP", "*Entgeltart")},
                1))})
                                .asArray();
    ASSERT_EQ(liste.upperBound(), 1);
    EXPECT_EQ(liste.at(1).asArray().at(1), Variant(SafeArray::of({Variant("00090020"), Variant("00088192")}, 1)));
    // The fee without an explanation gives an empty text instead of being left out, so entry i of
    // this list belongs to entry i of the one before.
    EXPECT_EQ(liste.at(1).asArray().at(2), Variant(SafeArray::of({Variant(""), Variant("07")}, 1)));
    // The ordinary fee table still holds all four lines: the pseudo fees are copied, not moved.
    EXPECT_EQ(liste.at(1).asArray().at(3).asArray().upperBound(), 4);

    // New segments replace the copies; without pseudo fees none stay.
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(nr)));
    a.name(QStringLiteral("Segmente"),
        SafeArray::of({Variant::null(), entgelt("00090020", "01", "7,00", "3", "333333303")}));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    // The only segment is now the pseudo fee, so its copy has position 1; nothing remains of the
    // former rows at 3 and 5.
    EXPECT_EQ(kopien(), (QStringList {QStringLiteral("1|333333303|00090020|3|7,00|01|Begründung")}));
    Args b;
    b.name(QStringLiteral("Nummer"), Variant(int(nr)));
    b.name(QStringLiteral("Segmente"), SafeArray::of({Variant::null(), entgelt("00031102", "", "1,00", "1", "")}));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, b);
    // Even a write that produces no copy of its own has to remove the old ones.
    EXPECT_TRUE(kopien().isEmpty());
}

// The tests of this suite can ask for the database with GetParam(), as the message list tests do;
// the plain TEST on pseudo numbers is not part of it and runs once.
INSTANTIATE_TEST_SUITE_P(
    Backends, Nachrichten, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
