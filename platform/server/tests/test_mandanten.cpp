// SPDX-License-Identifier: GPL-3.0-or-later
// The client list of a restricted user on every path that reaches a message: texts by number,
// routing references, bindings, ÜbersichtsListe and conditions, the client a message is written
// for, and files without a sender. Each case runs as an unrestricted and a restricted user on an
// own, a foreign and an unowned record, and compares the stored data afterwards.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <functional>

namespace
{

using namespace platform::automation;
using namespace platform::server;

using Mandanten = servertest::ServerTest;

using servertest::texte;

/// Segments naming the hospital `ik`, or none for nullptr.
Variant segmente(const char* ik)
{
    // The structure keeps its place either way; without an IK the FKT segment simply ends after
    // its fourth element, so nothing in the message names a hospital. Element 0 is Null in both
    // forms, which makes the segments count from 1.
    if (!ik)
        return SafeArray::of({Variant::null(), texte({"FKT", "FKT", "10", "01"})});
    return SafeArray::of({Variant::null(), texte({"FKT", "FKT", "10", "01", ik, "101000015"})});
}

// Goes to the database directly, past any session, so the cases can prepare and inspect rows that
// the logged-in user could not reach through the objects.
Datenbank& db()
{
    return Server::instanz().db();
}

// Gives the first column of the first row as text. A missing row and a stored Null both answer
// "<NULL>", which differs from "0" and from an empty text, so a comparison of two states also
// notices a row that vanished.
QString einWert(const QString& sql, const QVariantList& werte = {})
{
    QSqlQuery q = db().ausführen(sql, werte);
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QStringLiteral("<NULL>");
}

/// A new message written as `n`'s user; answers its number.
qint32 nachrichtSchreiben(
    const ObjectRef& n, qint32 nummer, std::initializer_list<std::pair<const char*, Variant>> felder)
{
    Args a;
    // The number has to be the first named argument, by reference: 0 asks for a new message, and
    // the number given is read back from `a.named[0]` below. The caller's fields follow from index
    // 1 on.
    a.name(QStringLiteral("Nummer"), Variant(int(nummer)), true);
    for (const auto& [name, wert] : felder)
        a.name(QString::fromUtf8(name), wert);
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    return toLong(a.named[0].value);
}

// Passes no client, so the stored one comes from the segments and the case. In these tests the IK
// 260100013 leads to client 1 and 260100024 to client 2; with nullptr and no case an unrestricted
// user gets client 0.
qint32 neueNachricht(const ObjectRef& n, const char* ik, qint32 fall = 0)
{
    return nachrichtSchreiben(n,
        0,
        {{"NachrichtenTypVariante", Variant(1)},
            {"NachrichtenKennung", Variant("AUFN")},
            {"NachrichtStatus", Variant("S")},
            {"FallNr", Variant(int(fall))},
            {"Segmente", segmente(ik)}});
}

/// A hospital case of the hospital `ik` that names it by IK alone (no hospital number).
qint32 neuerFall(const char* ik)
{
    // The row is inserted by SQL under a number drawn beforehand, so no method of the case object
    // takes part and the hospital stays recorded in `IKKH` alone. Number and name differ per call,
    // so several cases can exist side by side.
    const qint32 nr = db().neueNummer(QStringLiteral("FallKH"));
    db().ausführen(QStringLiteral("INSERT INTO \"FallKH\" (\"Nummer\", \"IKKH\", \"Name\") VALUES (?, ?, ?)"),
        {qlonglong(nr), QString::fromUtf8(ik), QStringLiteral("Patient %1").arg(nr)});
    return nr;
}

qint32 neuerText(const ObjectRef& t, const char* inhalt)
{
    Args a {Variant(0), Variant(QString::fromUtf8(inhalt))};
    // The number 0 asks for a new text; the argument is by reference because the new number is
    // read from it after the call.
    a.markByRef(0);
    invoke(t, QStringLiteral("TextSchreiben"), InvokeKind::Method, a);
    return toLong(a.positional[0]);
}

// Overwrites the clerk's rights in the table as a whole. The cases call it before the clerk logs
// in, so that the session starts with the right to change messages and a refusal comes from the
// client list and not from a missing right.
void klerkDarfÄndern()
{
    db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern;"
                                  "KrankenhausAnzeigen' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
}

/// What the cases may change of a record: its note, status, client, case and bindings.
struct Stand
{
    // Kept as texts, as `einWert` delivers them, so that "<NULL>" for a missing row can stand
    // beside ordinary values.
    QString text, status, mandant, fall, bindungen;
    // Compares member by member, so a field added to the struct joins the comparison by itself.
    // The output operator below has to be extended by hand.
    bool operator==(const Stand&) const = default;
};
// GoogleTest prints both sides of a failed EXPECT_EQ with this operator; it is found because it
// stands in the same namespace as `Stand`.
std::ostream& operator<<(std::ostream& o, const Stand& s)
{
    return o << '[' << s.text.toStdString() << " | " << s.status.toStdString() << " | " << s.mandant.toStdString()
             << " | " << s.fall.toStdString() << " | " << s.bindungen.toStdString() << ']';
}

/// The own, foreign and unowned records of a case table, with their notes.
struct Datensatz
{
    // Serves twice: as the label in failure messages and as the content of the record's note. The
    // reading members compare their answer with it, so it has to differ from record to record.
    const char* art;
    qint32 nachricht = 0;
    qint32 text = 0;
};

// Crosses two users, four records and eleven members, 88 calls per database. Each call is judged
// twice: by whether it reached the record, and by whether the stored state changed exactly as an
// allowed call would change it, or not at all.
TEST_P(Mandanten, LesenUndSchreibenNurInnerhalbDerMandantenliste)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef na = objekt(admin, QStringLiteral("Nachricht"));
    const ObjectRef ta = objekt(admin, QStringLiteral("Texte"));
    const qint32 fremderFall = neuerFall("260100024");
    // The order is fixed: the `erlaubt` lists further down are read by the same index.
    std::vector<Datensatz> sätze {{"eigen"}, {"fremd"}, {"ohne Mandant"}, {"Fall fremd"}};
    sätze[0].nachricht = neueNachricht(na, "260100013");
    sätze[1].nachricht = neueNachricht(na, "260100024");
    sätze[2].nachricht = neueNachricht(na, nullptr);
    // A message whose segments name no hospital, in a case of client 2 (as older data holds it).
    sätze[3].nachricht = neueNachricht(na, nullptr);
    // Set by SQL because a write through the object would derive the client from the case, as the
    // case "neu ohne IK im fremden Fall" of the next test shows with client 2. Here client 0 and a
    // foreign case have to stand together in one row.
    db().ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNr\" = ?, \"Mandant\" = 0 WHERE \"Nummer\" = ?"),
        {qlonglong(fremderFall), qlonglong(sätze[3].nachricht)});
    // Gives each message a note of its own and links it through `HinweisText`. The link is what
    // ties a bare text number to a message, and so to a client.
    for (Datensatz& d : sätze) {
        d.text = neuerText(ta, d.art);
        callMethod(na,
            QStringLiteral("FelderUpdaten"),
            {Variant(int(d.nachricht)),
                Variant(SafeArray::of({Variant::missing(), Variant("HinweisText"), Variant(int(d.text))}))});
    }
    // Stops early if the unowned message was given a client after all; the expectations for index
    // 2 of `sätze` would then describe some other situation.
    ASSERT_EQ(einWert(QStringLiteral("SELECT \"Mandant\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                  {qlonglong(sätze[2].nachricht)}),
        QStringLiteral("0"));

    klerkDarfÄndern();
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));
    // The clerk's own message, into which the bindings go.
    const qint32 sammel = neueNachricht(objekt(klerk, QStringLiteral("Nachricht")), "260100013");

    // Reads the tables by SQL, so the result does not depend on who is logged in. The binding
    // count looks for the record bound to `sammel` and is "0" or "1" here.
    auto stand = [&](const Datensatz& d) {
        const QVariantList nr {qlonglong(d.nachricht)};
        return Stand {
            einWert(QStringLiteral("SELECT \"Text\" FROM \"Texte\" WHERE \"Nummer\" = ?"), {qlonglong(d.text)}),
            einWert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), nr),
            einWert(QStringLiteral("SELECT \"Mandant\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), nr),
            einWert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), nr),
            einWert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenBindung\" WHERE \"Nachricht\" = ? AND "
                                   "\"GebundenAn\" = ?"),
                {qlonglong(d.nachricht), qlonglong(sammel)})};
    };

    /// A member on a record: true when it reached the record (a refusal is an error or an
    /// empty answer); `wirkung` is what an allowed call changes.
    struct Fall
    {
        const char* member;
        // Ends in one of three ways: true, false for an empty answer, or an AutomationError. The
        // loop treats the last two alike as not reached.
        std::function<bool(const ObjectRef& session, const Datensatz&)> aufruf;
        // Applied to a copy of the state taken before the call, and only where the call is
        // allowed; an empty function means that nothing of this record may change.
        std::function<void(Stand&)> wirkung;
    };
    // The order matters for the texts: TextAnhängen leaves "eigen+" behind, and TextSchreiben
    // directly after it restores "eigen". Without that pair in this order, the second user's
    // TextLesen would no longer find the content it compares with.
    const std::vector<Fall> fälle {
        {"TextLesen",
            [](const ObjectRef& s, const Datensatz& d) {
                return callMethod(
                           objekt(s, QStringLiteral("Texte")), QStringLiteral("TextLesen"), {Variant(int(d.text))})
                    == Variant(QString::fromUtf8(d.art));
            },
            [](Stand&) {}},
        {"TexteLesen",
            [](const ObjectRef& s, const Datensatz& d) {
                const Variant t = callMethod(objekt(s, QStringLiteral("Texte")),
                    QStringLiteral("TexteLesen"),
                    {Variant(SafeArray::of({Variant(int(d.text))}, 1))});
                // Checks for an array first, since a refusal may come as an empty value; the
                // request starts at index 1, and the text is looked up at the same index.
                return t.isArray() && t.asArray().at(1) == Variant(QString::fromUtf8(d.art));
            },
            [](Stand&) {}},
        {"TextAnhängen",
            [](const ObjectRef& s, const Datensatz& d) {
                Args a {Variant(int(d.text)), Variant("+")};
                a.markByRef(0);
                invoke(objekt(s, QStringLiteral("Texte")), QStringLiteral("TextAnhängen"), InvokeKind::Method, a);
                // The number has to come back unchanged. Another number would mean that a new text
                // was made instead of the existing one being extended.
                return toLong(a.positional[0]) == d.text;
            },
            [](Stand& s) { s.text += QStringLiteral("+"); }},
        {"TextSchreiben",
            [](const ObjectRef& s, const Datensatz& d) {
                Args a {Variant(int(d.text)), Variant(QString::fromUtf8(d.art))};
                a.markByRef(0);
                invoke(objekt(s, QStringLiteral("Texte")), QStringLiteral("TextSchreiben"), InvokeKind::Method, a);
                // The state before this call still ends in the "+" of the previous case, so the
                // expected text is the old one less its last character.
                return toLong(a.positional[0]) == d.text;
            },
            [](Stand& s) { s.text = s.text.chopped(1); }},
        {"NachrichtLesen",
            [](const ObjectRef& s, const Datensatz& d) {
                Args a;
                // `NachrichtStatus` has to stay the second named argument, as the answer is taken
                // from `named[1]`. The messages used here carry status "S" or "W", so an empty
                // text can only mean that nothing was read.
                a.name(QStringLiteral("Nummer"), Variant(int(d.nachricht)))
                    .name(QStringLiteral("NachrichtStatus"), Variant(), true);
                invoke(objekt(s, QStringLiteral("Nachricht")), QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
                return !a.named[1].value.asString().isEmpty();
            },
            [](Stand&) {}},
        {"NachrichtSchreiben",
            [](const ObjectRef& s, const Datensatz& d) {
                // There is no answer to examine: a refusal shows as an error, so returning at all
                // counts as reached. The comparison of states then proves that the status really
                // became "W".
                nachrichtSchreiben(
                    objekt(s, QStringLiteral("Nachricht")), d.nachricht, {{"NachrichtStatus", Variant("W")}});
                return true;
            },
            [](Stand& s) { s.status = QStringLiteral("W"); }},
        {"Routing mit Bezug",
            [](const ObjectRef& s, const Datensatz& d) {
                // The last argument refers to a message by table, field and number, so the routing
                // has to read that record's status. This is a way to a foreign message that never
                // names it as the message to be read.
                const SafeArray r = callMethod(objekt(s, QStringLiteral("Nachricht")),
                    QStringLiteral("Routing"),
                    {Variant(1),
                        Variant("00"),
                        Variant("260100013"),
                        Variant("103000037"),
                        Variant("08"),
                        Variant::missing(),
                        Variant(SafeArray::of(
                            {Variant("Nachricht"), Variant("NachrichtStatus"), Variant(int(d.nachricht))}))})
                                        .asArray();
                // Counts as reached when element 5 is filled and is not the fixed value compared
                // here, so that an answer made without the referenced status is not mistaken for
                // access.
                return !r.at(5).asString().isEmpty() && r.at(5).asString() != QLatin1String("109000093");
            },
            [](Stand&) {}},
        {"Bindungen",
            [sammel](const ObjectRef& s, const Datensatz& d) {
                // Writes to the collecting message and names the record only inside the list,
                // after the Null at index 0. Write access to `sammel` alone must therefore not be
                // enough; the number in the list has to be checked too.
                nachrichtSchreiben(objekt(s, QStringLiteral("Nachricht")),
                    sammel,
                    {{"Bindungen", Variant(SafeArray::of({Variant::null(), Variant(int(d.nachricht))}))}});
                return true;
            },
            [](Stand& s) { s.bindungen = QStringLiteral("1"); }},
        {"Notiz verknüpfen",
            [sammel](const ObjectRef& s, const Datensatz& d) {
                // The foreign part is the text number, while the changed row is `sammel`. The
                // record itself keeps its state, hence the empty effect. If the link went through,
                // the clerk could read the note through the own message.
                callMethod(objekt(s, QStringLiteral("Nachricht")),
                    QStringLiteral("FelderUpdaten"),
                    {Variant(int(sammel)),
                        Variant(SafeArray::of({Variant::missing(), Variant("HinweisText"), Variant(int(d.text))}))});
                return true;
            },
            [](Stand&) {}},
        {"ÜbersichtsListe",
            [](const ObjectRef& s, const Datensatz& d) {
                // The list answers a record outside the client list with no row, not with an
                // error, so the upper bound is 1 when it was found and 0 otherwise.
                const SafeArray l = callMethod(objekt(s, QStringLiteral("Nachricht")),
                    QStringLiteral("ÜbersichtsListe"),
                    {Variant(SafeArray::of({Variant(int(d.nachricht))}, 1)),
                        Variant(SafeArray::of({texte({"Nachricht", "Nummer"})}, 1))})
                                        .asArray();
                return l.upperBound() == 1;
            },
            [](Stand&) {}},
        {"Bedingung",
            [](const ObjectRef& s, const Datensatz& d) {
                // Reaches the same record through free condition text, which shows that the client
                // filter is applied in addition to the caller's condition.
                return callMethod(objekt(s, QStringLiteral("Nachricht")),
                           QStringLiteral("RecordSetLesen"),
                           {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})),
                               Variant(QStringLiteral("WHERE Nummer = %1").arg(d.nachricht))})
                           .asArray()
                           .upperBound()
                    == 1;
            },
            [](Stand&) {}},
    };

    // Unrestricted: everything; restricted to client 1: the own and the unowned record.
    const struct
    {
        const char* benutzer;
        ObjectRef session;
        // For the clerk the last entry is false although that message stores client 0 just like
        // the third one: its case belongs to client 2, and this decides.
        std::vector<bool> erlaubt; ///< per record
    } benutzer[] = {{"ADMIN", admin, {true, true, true, true}}, {"SACHBEARBEITER", klerk, {true, false, true, false}}};
    for (const auto& b : benutzer)
        for (size_t i = 0; i < sätze.size(); ++i)
            for (const Fall& f : fälle) {
                const std::string name = std::string(b.benutzer) + " / " + sätze[i].art + " / " + f.member;
                // Taken anew before every call, so changes left by earlier members, such as status
                // "W", are part of the starting point and need no undoing.
                const Stand vorher = stand(sätze[i]);
                bool erreicht = false;
                try {
                    // Keeps its initial false when the call throws, so an error and an empty
                    // answer meet the same expectation below.
                    erreicht = f.aufruf(b.session, sätze[i]);
                } catch (const AutomationError& e) {
                    EXPECT_EQ(e.number(), -90000) << name;
                    // Another client's message is refused as if it did not exist.
                    EXPECT_TRUE(e.description().startsWith(QStringLiteral("Keine Berechtigung"))
                        || e.description().endsWith(QStringLiteral(" ist nicht vorhanden.")))
                        << name << ": " << e.description().toStdString();
                }
                EXPECT_EQ(erreicht, b.erlaubt[i]) << name;
                Stand erwartet = vorher;
                if (b.erlaubt[i])
                    f.wirkung(erwartet);
                // Also catches a call that reported a refusal but had already stored something,
                // and one that reported success without storing anything.
                EXPECT_EQ(stand(sätze[i]), erwartet) << name;
                // What the own message was given goes again, so that it opens no way later.
                nachrichtSchreiben(objekt(admin, QStringLiteral("Nachricht")),
                    sammel,
                    {{"Bindungen", Variant(SafeArray::of({Variant::null()}))}, {"HinweisText", Variant(0)}});
            }
}

// Each entry writes once, either on a fresh message of client 1 or on a new one, and states the
// client that has to be stored afterwards. Refused writes are checked for leaving message, case
// and number of messages as they were.
TEST_P(Mandanten, EingeschränkteSchreibenNurMandantenIhrerListe)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef na = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 eigenerFall = neuerFall("260100013");
    const qint32 fremderFall = neuerFall("260100024");
    klerkDarfÄndern();
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));
    const ObjectRef nk = objekt(klerk, QStringLiteral("Nachricht"));
    auto mandant = [](qint32 nr) {
        return einWert(QStringLiteral("SELECT \"Mandant\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
    };
    auto zahl = [](const char* sql) { return einWert(QString::fromUtf8(sql)); };

    // A write on the message `nr` (0: a new one): the client stored afterwards, "" when refused.
    struct Fall
    {
        const char* name;
        bool eingeschränkt;
        // Receives the number of a fresh message of client 1 and answers the number whose client
        // is to be checked: that same one for a change, another one for a new message.
        std::function<qint32(const ObjectRef&, qint32 eigene)> schreiben;
        const char* mandant; ///< afterwards; nullptr: refused, nothing stored
    };
    // The same kinds of write are sent through NachrichtSchreiben, FelderUpdaten and AddNew with
    // Update, because the client rule has to hold on each of these ways and not just on the first.
    const std::vector<Fall> fälle {
        {"Mandant 0 gesetzt",
            true,
            [](const ObjectRef& n, qint32 e) {
                return nachrichtSchreiben(n, e, {{"Mandant", Variant(0)}});
            },
            nullptr},
        {"fremder Mandant gesetzt",
            true,
            [](const ObjectRef& n, qint32 e) {
                return nachrichtSchreiben(n, e, {{"Mandant", Variant(2)}});
            },
            nullptr},
        {"Segmente ohne IK",
            true,
            [](const ObjectRef& n, qint32 e) {
                // Replacing the segments by ones without an IK must not release the message from
                // its client: it had 1 and keeps 1.
                return nachrichtSchreiben(n, e, {{"Segmente", segmente(nullptr)}});
            },
            "1"},
        {"neu ohne Segmente",
            true,
            [](const ObjectRef& n, qint32) {
                // Nothing names a client here, neither segments nor case. For an unrestricted user
                // that would give 0; the clerk's message gets client 1, the one on the clerk's
                // list.
                return nachrichtSchreiben(n, 0, {{"NachrichtStatus", Variant("S")}});
            },
            "1"},
        {"neu ohne IK im fremden Fall",
            true,
            [fremderFall](const ObjectRef& n, qint32) { return neueNachricht(n, nullptr, fremderFall); },
            nullptr},
        {"in den fremden Fall verschoben",
            true,
            [fremderFall](const ObjectRef& n, qint32 e) {
                // The client is not mentioned, only the case. The check therefore has to follow
                // the case to its hospital, since the move would put the message in reach of
                // client 2.
                return nachrichtSchreiben(n, e, {{"FallNr", Variant(int(fremderFall))}});
            },
            nullptr},
        {"FelderUpdaten Mandant 0",
            true,
            [](const ObjectRef& n, qint32 e) {
                callMethod(n,
                    QStringLiteral("FelderUpdaten"),
                    {Variant(int(e)), Variant(SafeArray::of({Variant::missing(), Variant("Mandant"), Variant(0)}))});
                return e;
            },
            nullptr},
        {"FelderUpdaten fremder Fall",
            true,
            [fremderFall](const ObjectRef& n, qint32 e) {
                callMethod(n,
                    QStringLiteral("FelderUpdaten"),
                    {Variant(int(e)),
                        Variant(SafeArray::of({Variant::missing(), Variant("FallNr"), Variant(int(fremderFall))}))});
                return e;
            },
            nullptr},
        {"AddNew ohne Mandant",
            true,
            [](const ObjectRef& n, qint32) {
                callMethod(n, QStringLiteral("AddNew"), {});
                // The number is already available between AddNew and Update, and is fetched there
                // because it is needed for the check afterwards.
                const qint32 nr = toLong(callMethod(n, QStringLiteral("Nummer"), {}));
                letProperty(n, QStringLiteral("NachrichtStatus"), Variant("S"));
                callMethod(n, QStringLiteral("Update"), {});
                return nr;
            },
            "1"},
        {"AddNew Mandant 0 im fremden Fall",
            true,
            [fremderFall](const ObjectRef& n, qint32) {
                callMethod(n, QStringLiteral("AddNew"), {});
                letProperty(n, QStringLiteral("FallNr"), Variant(int(fremderFall)));
                try {
                    // The refusal is expected at Update, not when the case number is set. The
                    // pending new record is then dropped, as the object `nk` is shared by the
                    // restricted cases, and the error goes on to the loop that judges it.
                    callMethod(n, QStringLiteral("Update"), {});
                } catch (...) {
                    callMethod(n, QStringLiteral("CancelUpdate"), {});
                    throw;
                }
                // Reached only if Update was accepted; the loop then fails on the nullptr
                // expectation before it uses the number.
                return 0;
            },
            nullptr},
        // Unrestricted: the client 0 may be set; a message without IK takes its case's hospital.
        {"Mandant 0 gesetzt",
            false,
            [](const ObjectRef& n, qint32 e) {
                return nachrichtSchreiben(n, e, {{"Mandant", Variant(0)}});
            },
            "0"},
        {"Mandant 0 mit Segmenten ohne IK",
            false,
            [](const ObjectRef& n, qint32 e) {
                // A client passed explicitly, even 0, has precedence over what the segments or the
                // case would give.
                return nachrichtSchreiben(n, e, {{"Mandant", Variant(0)}, {"Segmente", segmente(nullptr)}});
            },
            "0"},
        {"neu ohne IK im fremden Fall",
            false,
            [fremderFall](const ObjectRef& n, qint32) { return neueNachricht(n, nullptr, fremderFall); },
            "2"},
        {"Segmente ohne IK im eigenen Fall",
            false,
            [eigenerFall](const ObjectRef& n, qint32 e) {
                // The counterpart to the foreign case above: with no IK in the segments the
                // hospital of the case counts, and 260100013 leads to client 1.
                return nachrichtSchreiben(
                    n, e, {{"FallNr", Variant(int(eigenerFall))}, {"Segmente", segmente(nullptr)}});
            },
            "1"},
    };
    for (const Fall& f : fälle) {
        const std::string name = std::string(f.eingeschränkt ? "SACHBEARBEITER / " : "ADMIN / ") + f.name;
        // Made by the administrator anew for every entry, so that no case builds on another. The
        // message count is taken after this line and so already includes it.
        const qint32 eigene = neueNachricht(na, "260100013");
        const QString alle = zahl("SELECT COUNT(*) FROM \"Nachricht\"");
        const QString fall
            = einWert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(eigene)});
        try {
            const qint32 nr = f.schreiben(f.eingeschränkt ? nk : na, eigene);
            // A null expectation means refused, so arriving here with nullptr is the failure.
            // ASSERT leaves the test at once, and the null pointer is not compared as a client
            // below.
            ASSERT_TRUE(f.mandant) << name << ": nicht abgewiesen";
            EXPECT_EQ(mandant(nr), QString::fromUtf8(f.mandant)) << name;
        } catch (const AutomationError& e) {
            EXPECT_FALSE(f.mandant) << name << ": " << e.description().toStdString();
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Keine Berechtigung")))
                << name << ": " << e.description().toStdString();
            // Nothing stored: the message keeps its client and case, no new message.
            EXPECT_EQ(mandant(eigene), QStringLiteral("1")) << name;
            EXPECT_EQ(einWert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                          {qlonglong(eigene)}),
                fall)
                << name;
            // An unchanged count proves that a refused new message left no row behind; the two
            // checks before it cover refused changes.
            EXPECT_EQ(zahl("SELECT COUNT(*) FROM \"Nachricht\""), alle) << name;
        }
    }
}

/// One message as a session may see it: the bindings of a written message, a row joined to a
/// message and the QS record ask it by one rule, for the own, a foreign and a missing number,
/// for a user of every client and for one of some. What a missing number counts as is the
/// caller's: the bindings refuse it to a restricted user as they refuse a foreign one, a joined
/// row may name it, the QS record answers it as not there.
TEST_P(Mandanten, EineNachrichtNachDerMandantenlisteSehen)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef na = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 eigene = neueNachricht(na, "260100013");
    const qint32 fremde = neueNachricht(na, "260100024");
    // Far enough above the last number to stay unused: the cases below create just six more
    // messages, one per call of `binden`.
    const qint32 fehlende = fremde + 1000;
    klerkDarfÄndern();
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));

    // The error a call ends with, "" when it goes through.
    auto fehler = [](const std::function<void()>& aufruf) {
        // Turns the outcome into a text so that success and the exact wording of a refusal fit
        // into one table. Other exceptions are not caught and fail the test.
        try {
            aufruf();
            return QString();
        } catch (const AutomationError& e) {
            return e.description();
        }
    };
    auto binden = [](const ObjectRef& s, qint32 nr) {
        const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
        // The new message is written first, as an argument, without bindings; the second write
        // adds them. An error therefore concerns the number to be bound and not the message that
        // receives it.
        nachrichtSchreiben(
            n, neueNachricht(n, "260100013"), {{"Bindungen", Variant(SafeArray::of({Variant(int(nr))}, 1))}});
    };
    // Builds a row that names a message without being one itself. The number is set as a plain
    // property, and the check is expected at the latest when Update stores the row.
    auto anhängen = [](const ObjectRef& s, qint32 nr) {
        const ObjectRef z = objekt(s, QStringLiteral("NachrichtenZuordnung"));
        callMethod(z, QStringLiteral("OpenRecordSet"), {Variant("Nummer = 0")});
        callMethod(z, QStringLiteral("AddNew"));
        letProperty(z, QStringLiteral("Nachricht"), Variant(int(nr)));
        letProperty(z, QStringLiteral("DateiNr"), Variant(7));
        callMethod(z, QStringLiteral("Update"));
        callMethod(z, QStringLiteral("CloseRecordSet"));
    };
    auto qsLesen = [](const ObjectRef& s, qint32 nr) {
        // The answers are dropped: only whether the call ends in an error, and in which one,
        // matters here.
        callMethod(objekt(s, QStringLiteral("NachrichtenZusatzQS")),
            QStringLiteral("NachrichtenZusatzQSLesen"),
            {Variant(int(nr)), Variant(""), Variant(""), Variant("")});
    };
    const QString verweigert = QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten.");
    // Contains the number asked for, so the table can require that a foreign message is reported
    // in exactly the words used for one that does not exist.
    auto fehlt = [](qint32 nr) {
        return QStringLiteral("Die Nachricht ") + QString::number(nr) + QStringLiteral(" ist nicht vorhanden.");
    };
    struct Fall
    {
        const char* name;
        std::function<void(const ObjectRef&, qint32)> aufruf;
        bool eingeschränkt;
        // Expected error per kind of number; an empty text means that the call goes through.
        QString eigen, fremd, fehlend;
    };
    // Shows where the callers differ. For the clerk, a foreign number gives the refusal text with
    // bindings and joined rows, but "nicht vorhanden" with the QS record. A missing number is
    // refused for bindings, accepted for a joined row and reported as missing by the QS record.
    const std::vector<Fall> fälle {
        {"Bindungen", binden, false, {}, {}, {}},
        {"Bindungen", binden, true, {}, verweigert, verweigert},
        {"NachrichtenZuordnung", anhängen, false, {}, {}, {}},
        {"NachrichtenZuordnung", anhängen, true, {}, verweigert, {}},
        {"NachrichtenZusatzQSLesen", qsLesen, false, {}, {}, fehlt(fehlende)},
        {"NachrichtenZusatzQSLesen", qsLesen, true, {}, fehlt(fremde), fehlt(fehlende)},
    };
    for (const Fall& f : fälle) {
        // Adds user and member to each failure below, as the three comparisons do not name them.
        SCOPED_TRACE(std::string(f.eingeschränkt ? "SACHBEARBEITER / " : "ADMIN / ") + f.name);
        const ObjectRef& s = f.eingeschränkt ? klerk : admin;
        EXPECT_EQ(fehler([&] { f.aufruf(s, eigene); }), f.eigen);
        EXPECT_EQ(fehler([&] { f.aufruf(s, fremde); }), f.fremd);
        EXPECT_EQ(fehler([&] { f.aufruf(s, fehlende); }), f.fehlend);
    }
    // A refused row is not stored; an allowed one is.
    EXPECT_EQ(einWert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZuordnung\" WHERE \"Nachricht\" = ?"),
                  {qlonglong(fremde)}),
        QStringLiteral("1"));
    // Two rows for the own message, one from each user. The foreign one has a single row, the
    // administrator's, because the clerk's Update was refused.
    EXPECT_EQ(einWert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZuordnung\" WHERE \"Nachricht\" = ?"),
                  {qlonglong(eigene)}),
        QStringLiteral("2"));
}

// Runs every case of the suite once per database; the fixture receives the backend as its
// parameter.
INSTANTIATE_TEST_SUITE_P(Datenbanken,
    Mandanten,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
