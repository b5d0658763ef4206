// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts appended to line by line, bindings between messages and the tables joined to
// messages, each limited to the clients the user may see.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <mutex>
#include <thread>
#include <utility>

namespace
{

using namespace platform::automation;
using namespace platform::server;

using TexteUndBindungen = servertest::ServerTest;

using servertest::texte;

// Writes a message with a single FKT segment and answers its number. Nummer goes in as 0, meaning
// a new message, and is overwritten by reference; it must stay the first named argument because
// the result is read from position 0. The sender decides which client the message belongs to:
// 260100013 is client 1 and 260100024 client 2. Element 0 of Segmente is null, so the segment sits
// at 1.
qint32 neueNachricht(const ObjectRef& n, const char* absender, const char* status = "S")
{
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(0), true)
        .name(QStringLiteral("NachrichtenTypVariante"), Variant(19))
        .name(QStringLiteral("NachrichtenKennung"), Variant("SLLA"))
        .name(QStringLiteral("NachrichtStatus"), Variant(QString::fromUtf8(status)))
        .name(QStringLiteral("Segmente"),
            SafeArray::of({Variant::null(), texte({"FKT", "FKT", "10", "01", absender, "101000015"})}));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
    return toLong(a.named[0].value);
}

TEST_P(TexteUndBindungen, TextAnhängenNimmtZeilenUndHängtNurAn)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef t = objekt(s, QStringLiteral("Texte"));
    // The message framework's system note: an array of lines from element 1, element 0 missing.
    const QString zeile = QStringLiteral("Nachrichtenstatus geändert\r\n-- 01.03.2026 10:00:00 Benutzer ADMIN --\r\n");
    // Number 0 asks for a new text, and the first argument is marked by reference so that the new
    // number comes back in it.
    Args a {Variant(0), Variant(SafeArray::of({Variant::missing(), Variant(zeile)}))};
    a.markByRef(0);
    invoke(t, QStringLiteral("TextAnhängen"), InvokeKind::Method, a);
    const Variant nr = a.positional[0];
    ASSERT_GT(toLong(nr), 0);
    // A second append, a line without its end and one with the Windows-1252 range; and a text.
    Args b {nr, Variant(SafeArray::of({Variant("ohne Ende"), Variant(QStringLiteral("äöüß€\u00FF"))}))};
    // The number exists now, so nothing needs to come back. Here element 0 holds a line and is
    // written too; in the first call it was skipped only because it was missing.
    invoke(t, QStringLiteral("TextAnhängen"), InvokeKind::Method, b);
    Args c {nr, Variant("Rest")};
    invoke(t, QStringLiteral("TextAnhängen"), InvokeKind::Method, c);
    // Lines from an array get a line break if they lack one: "ohne Ende" gains it, while the first
    // note, which ends with one, is not given a second. The plain text "Rest" is appended as it
    // is, with no break after it.
    const QString erwartet = zeile + QStringLiteral("ohne Ende\r\näöüß€\u00FF\r\nRest");
    EXPECT_EQ(callMethod(t, QStringLiteral("TextLesen"), {nr}), Variant(erwartet));

    // A line that is no text is refused and changes nothing; an unknown number starts a new text.
    Args falsch {nr, Variant(SafeArray::of({Variant(SafeArray::of({Variant("x")}))}))};
    EXPECT_THROW(invoke(t, QStringLiteral("TextAnhängen"), InvokeKind::Method, falsch), AutomationError);
    EXPECT_EQ(callMethod(t, QStringLiteral("TextLesen"), {nr}), Variant(erwartet));
    Args neu {Variant(999999), Variant(SafeArray::of({Variant("neu")}))};
    // The number is marked by reference again because the server replaces it: 999999 is not taken
    // over as the number of the new text.
    neu.markByRef(0);
    invoke(t, QStringLiteral("TextAnhängen"), InvokeKind::Method, neu);
    EXPECT_NE(neu.positional[0], Variant(999999));
    EXPECT_EQ(callMethod(t, QStringLiteral("TextLesen"), {neu.positional[0]}), Variant(QStringLiteral("neu\r\n")));
}

TEST_P(TexteUndBindungen, TextAusTeilenWirdAlsTeileGelesen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef t = objekt(s, QStringLiteral("Texte"));
    // An import text: its parts are whole text forms with line breaks of their own.
    const QString textform = QStringLiteral("0.TYP.1:Variante=AUFN\r\n\r\n1.FKT.1:=[6FKT5]\r\n.2:=10");
    // Five parts sit at 1 to 5, with element 0 missing. The empty third part and the line breaks
    // inside the last one would both be lost or moved if the parts were joined to lines and split
    // again.
    Args a {Variant(0),
        Variant(SafeArray::of({Variant::missing(),
            Variant("4"),
            Variant("Datei KH.EDI"),
            Variant(""),
            Variant("AUFN"),
            Variant(textform)}))};
    a.markByRef(0);
    invoke(t, QStringLiteral("TextSchreiben"), InvokeKind::Method, a);
    const Variant nr = a.positional[0];
    const Variant gelesen = callMethod(t, QStringLiteral("TextLesen"), {nr});
    // The type is checked before asArray is used, since the same call answers a plain string for a
    // text written as lines.
    ASSERT_TRUE(gelesen.isArray());
    const SafeArray& teile = gelesen.asArray();
    // The array comes back counted from 1, without the missing element 0 that was passed in, so
    // the part numbers stay the same on both sides.
    EXPECT_EQ(teile.lowerBound(), 1);
    ASSERT_EQ(teile.upperBound(), 5);
    EXPECT_EQ(teile.at(1), Variant(QStringLiteral("4")));
    EXPECT_EQ(teile.at(3), Variant(QString()));
    EXPECT_EQ(teile.at(5), Variant(textform));
    // Written again as a text, or appended to, it is a plain text.
    Args b {nr, Variant(SafeArray::of({Variant::missing(), Variant("eins")}))};
    invoke(t, QStringLiteral("TextAnhängen"), InvokeKind::Method, b);
    EXPECT_TRUE(callMethod(t, QStringLiteral("TextLesen"), {nr}).isString());
    // TextSchreiben replaces the whole content, so nothing of the parts or the appended line
    // remains, and a plain text gets no line break added.
    Args c {nr, Variant("neu")};
    invoke(t, QStringLiteral("TextSchreiben"), InvokeKind::Method, c);
    EXPECT_EQ(callMethod(t, QStringLiteral("TextLesen"), {nr}), Variant(QStringLiteral("neu")));
}

TEST_P(TexteUndBindungen, BindungenInBeideRichtungenUndNurSichtbare)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 a = neueNachricht(n, "260100013", "V"); // client 1, condensed
    const qint32 b = neueNachricht(n, "260100013", "C"); // client 1, condenses a
    const qint32 fremd = neueNachricht(n, "260100024", "V"); // client 2, condensed into b
    Args binden;
    // Element 0 is null and the messages start at 1. The binding is written on the message that
    // condenses, so b names a and fremd, and neither of those two is written itself.
    binden.name(QStringLiteral("Nummer"), Variant(int(b)))
        .name(QStringLiteral("Bindungen"),
            Variant(SafeArray::of({Variant::null(), Variant(int(a)), Variant(int(fremd))})));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, binden);

    // The question is asked from the bound side: a answers b. b itself is bound into nothing,
    // which reads as 0 and not as an error.
    EXPECT_EQ(callMethod(n, QStringLiteral("NummerGebundeneNachricht"), {Variant(int(a))}), Variant(int(b)));
    EXPECT_EQ(callMethod(n, QStringLiteral("NummerGebundeneNachricht"), {Variant(int(b))}), Variant(0));
    // One call gives two answers: the return value is the status, and the second argument receives
    // the number. The status is that of b, "C", and not the "V" of the message asked about.
    Args status {Variant(int(a)), Variant(0)};
    status.markByRef(1);
    EXPECT_EQ(invoke(n, QStringLiteral("StatusGebundeneNachricht"), InvokeKind::Method, status), Variant("C"));
    EXPECT_EQ(status.positional[1], Variant(int(b)));

    // The list names a and b but leaves out fremd, which is what makes the two directions below
    // give different counts. 999 stands for a number that need not be bound to anything.
    const QString liste = QStringLiteral("IN (%1, %2, 999)").arg(a).arg(b);
    // Here the list picks the bound messages. Of the two bindings a to b and fremd to b, only the
    // first has its bound message in the list, so one row comes back, with a in column 1 and b in
    // column 2.
    const SafeArray von
        = callMethod(n, QStringLiteral("NachrichtenBindungenAnzeigen"), {Variant(true), Variant(liste)}).asArray();
    ASSERT_EQ(von.upperBound(), 1);
    EXPECT_EQ(von.at(1),
        Variant(SafeArray::of({Variant(true), Variant(int(a)), Variant(int(b)), Variant(27), Variant("SLLA")})));
    // Here the list picks the messages that others are bound into. Both bindings lead to b, so
    // there are two rows, and column 1 now holds b.
    const SafeArray an
        = callMethod(n, QStringLiteral("NachrichtenGebundenAnAnzeigen"), {Variant(true), Variant(liste)}).asArray();
    ASSERT_EQ(an.upperBound(), 2);
    EXPECT_EQ(an.at(1).asArray().at(1), Variant(int(b)));

    // The clerk of client 1 does not see the binding of client 2's message; a list text is read
    // for its numbers only.
    const ObjectRef sb = anmelden(QStringLiteral("SACHBEARBEITER"));
    // For the clerk the binding of fremd reads as 0, the same as no binding, and the two rows of
    // the other direction shrink to one.
    const ObjectRef m = objekt(sb, QStringLiteral("Nachricht"));
    EXPECT_EQ(callMethod(m, QStringLiteral("NummerGebundeneNachricht"), {Variant(int(fremd))}), Variant(0));
    EXPECT_EQ(callMethod(m, QStringLiteral("NachrichtenGebundenAnAnzeigen"), {Variant(true), Variant(liste)})
                  .asArray()
                  .upperBound(),
        1);
    // The text holds one number, a, so one row is expected. The words behind the bracket have no
    // effect: the message is written again below.
    EXPECT_EQ(callMethod(m,
                  QStringLiteral("NachrichtenBindungenAnzeigen"),
                  {Variant(true), Variant(QStringLiteral("IN (%1); DROP TABLE \"Nachricht\"").arg(a))})
                  .asArray()
                  .upperBound(),
        1);

    // Writing the bindings anew drops the ones left out.
    Args lösen;
    // A list with nothing but its null element 0 is an empty list, which is different from leaving
    // the argument out: it takes out every binding of b.
    lösen.name(QStringLiteral("Nummer"), Variant(int(b)))
        .name(QStringLiteral("Bindungen"), Variant(SafeArray::of({Variant::null()})));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, lösen);
    EXPECT_EQ(callMethod(n, QStringLiteral("NummerGebundeneNachricht"), {Variant(int(a))}), Variant(0));
}

TEST_P(TexteUndBindungen, PartnerBindungenSindKeineNachrichtenBindungen)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    // All three messages belong to client 1, so an empty answer below cannot be explained by
    // missing visibility.
    const qint32 a = neueNachricht(n, "260100013", "V");
    const qint32 b = neueNachricht(n, "260100013", "C");
    const qint32 c = neueNachricht(n, "260100013", "C");
    // Message c is bound to its hospital and its group of insurers, whose numbers happen to be
    // those of the messages a and b.
    auto& db = Server::instanz().db();
    // The rows are put into the table directly, each with a fresh number. GebundenAn holds the
    // number of a or b, and only ObjektTyp and Art tell that a partner is meant and not a message.
    for (const auto& [partner, typ] : {std::pair {a, 23}, std::pair {b, 26}})
        db.ausführen(QStringLiteral("INSERT INTO \"NachrichtenBindung\" (\"Nummer\", \"Nachricht\", \"GebundenAn\", "
                                    "\"ObjektTyp\", \"Art\") VALUES (?, ?, ?, ?, 'Partner')"),
            {qlonglong(db.neueNummer(QStringLiteral("NachrichtenBindung"))),
                qlonglong(c),
                qlonglong(partner),
                qlonglong(typ)});
    // All three numbers are listed, so a query that matched on the numbers alone would find both
    // partner rows in each direction.
    const QString liste = QStringLiteral("IN (%1, %2, %3)").arg(a).arg(b).arg(c);
    for (const char* member : {"NachrichtenBindungenAnzeigen", "NachrichtenGebundenAnAnzeigen"})
        EXPECT_EQ(callMethod(n, QString::fromUtf8(member), {Variant(true), Variant(liste)}).asArray().upperBound(), 0)
            << member;
    // Looked up by its number only, c would seem to be bound into a or b; the right answer is 0.
    EXPECT_EQ(callMethod(n, QStringLiteral("NummerGebundeneNachricht"), {Variant(int(c))}), Variant(0));

    // Binding a into b and then loosening it again leaves the partner bindings as they are.
    for (const SafeArray& bindungen :
        {SafeArray::of({Variant::null(), Variant(int(a))}), SafeArray::of({Variant::null()})}) {
        // The first pass binds a into b, the second passes the empty list. The two partner rows of
        // c are counted after each pass, because writing a list removes old rows and could take
        // these with it.
        Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), Variant(int(b))).name(QStringLiteral("Bindungen"), Variant(bindungen));
        invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        QSqlQuery q = db.ausführen(
            QStringLiteral(
                "SELECT COUNT(*) FROM \"NachrichtenBindung\" WHERE \"Nachricht\" = ? AND \"Art\" = 'Partner'"),
            {qlonglong(c)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
    }
}

// Two sessions write the first system notes of the same messages side by side: each message
// keeps one note with the lines of both.
TEST_P(TexteUndBindungen, ErsteSystemHinweiseZweierSitzungenBleibenBeide)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    std::vector<qint32> nachrichten;
    // The messages are new and have no system note yet, so for each of them both sessions may find
    // nothing and try to start the text. That is the moment the test is about; thirty messages
    // make a collision more likely.
    for (int i = 0; i < 30; ++i)
        nachrichten.push_back(neueNachricht(n, "260100013", "C"));
    // Both threads append to the error list, so each push needs the lock. The list is read without
    // it only after both threads have been joined.
    std::mutex fehlerSperre;
    std::vector<std::string> fehler;
    // Each thread logs on for itself and works with its own objects, so the two share nothing but
    // the server. The try stands inside the loop: a refused message is noted and the rest are
    // still written. An exception that left the thread function would end the whole program.
    const auto schreiben = [&](const QString& wer) {
        const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
        const ObjectRef nachricht = objekt(sitzung, QStringLiteral("Nachricht"));
        for (qint32 nummer : nachrichten)
            try {
                callMethod(nachricht,
                    QStringLiteral("SystemHinweisAnhängen"),
                    {Variant(int(nummer)),
                        Variant(SafeArray::of({Variant::missing(), Variant(wer + QStringLiteral(" war hier."))})),
                        Variant(wer)});
            } catch (const AutomationError& e) {
                const std::lock_guard l(fehlerSperre);
                fehler.push_back(e.description().toStdString());
            }
    };
    std::thread a([&] { schreiben(QStringLiteral("A")); });
    std::thread b([&] { schreiben(QStringLiteral("B")); });
    a.join();
    b.join();
    // The errors are checked here in the main thread, before the contents, so a refused call is
    // reported with its own text and not as a missing line.
    ASSERT_TRUE(fehler.empty()) << fehler.front();
    const ObjectRef t = objekt(admin, QStringLiteral("Texte"));
    for (qint32 nummer : nachrichten) {
        // The field holds the number of the text and not the text itself, so the content takes a
        // second call.
        const Variant text = callMethod(n,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("SystemHinweis")), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))});
        const QString inhalt = toText(callMethod(t, QStringLiteral("TextLesen"), {text}));
        // Either session may have come first, and the note may hold more than these lines, so only
        // the presence of both is checked. If each session had started its own text, one of the
        // lines would be missing.
        EXPECT_TRUE(
            inhalt.contains(QStringLiteral("A war hier.\r\n")) && inhalt.contains(QStringLiteral("B war hier.\r\n")))
            << nummer << ": " << inhalt.toStdString();
    }
    // The note: started for a message without one, then set off by a line break from a text
    // that does not end with one.
    const qint32 m = nachrichten.front();
    // Appends one line to the note of the first message and answers the number of the text, which
    // lets the checks below see whether the note kept its text or got a new one.
    const auto notiz = [&](const char* zeile) {
        return toLong(callMethod(n,
            QStringLiteral("HinweisTextAnhängen"),
            {Variant(int(m)), Variant(SafeArray::of({Variant::missing(), Variant(QString::fromUtf8(zeile))}))}));
    };
    const qint32 erste = notiz("erste");
    ASSERT_GT(erste, 0);
    // The new text must also be entered in the message; a number that is only returned would leave
    // the text unreachable from it.
    EXPECT_EQ(toLong(callMethod(n,
                  QStringLiteral("FeldLesen"),
                  {Variant(QStringLiteral("HinweisText")), Variant(QStringLiteral("WHERE Nummer = %1").arg(m))})),
        erste);
    // Overwrites the note with a text that lacks a final line break, the case in which the next
    // line would otherwise run on behind "ohne Ende".
    Args ohneEnde {Variant(erste), Variant("ohne Ende")};
    invoke(t, QStringLiteral("TextSchreiben"), InvokeKind::Method, ohneEnde);
    EXPECT_EQ(notiz("zweite"), erste);
    EXPECT_EQ(notiz("dritte"), erste);
    // The break is added once, before "zweite". The text ends with a break from then on, so
    // "dritte" follows without an empty line between them.
    EXPECT_EQ(callMethod(t, QStringLiteral("TextLesen"), {Variant(erste)}),
        Variant(QStringLiteral("ohne Ende\r\nzweite\r\ndritte\r\n")));
    // A message the session may not reach, or none, is refused.
    EXPECT_THROW(callMethod(n,
                     QStringLiteral("SystemHinweisAnhängen"),
                     {Variant(987654), Variant(SafeArray::of({Variant::missing(), Variant("x")})), Variant("ADMIN")}),
        AutomationError);
}

// Two sessions write the first notes of the same files of both kinds side by side: each file
// keeps one note with the lines of both; a file that is not there is refused.
TEST_P(TexteUndBindungen, ErsteDateiNotizenZweierSitzungenBleibenBeide)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef t = objekt(admin, QStringLiteral("Texte"));
    auto& db = Server::instanz().db();
    // The pairs give the name of the class and the name of its table, which differ for the first
    // kind. The objects are asked for by the class, the direct statements use the table.
    for (const auto& [klasse, tabelle] : {std::pair {"DateiKomPartner", "DateiKommunikationsPartner"},
             std::pair {"DateiInhausPartner", "DateiInhausPartner"}}) {
        SCOPED_TRACE(klasse);
        // Takes the notes off all files first, so that every append below starts from a file
        // without one and the exact comparison at the end holds. The table name is put into the
        // text because a placeholder can stand only for a value.
        db.ausführen(QStringLiteral("UPDATE \"%1\" SET \"Hinweistext\" = 0").arg(QString::fromUtf8(tabelle)));
        std::vector<qint32> dateien;
        QSqlQuery q = db.ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"%1\" ORDER BY \"Nummer\"").arg(QString::fromUtf8(tabelle)));
        // At most twenty files are taken, so the loop may stop with rows still unread.
        while (q.next() && dateien.size() < 20)
            dateien.push_back(q.value(0).toInt());
        // Closes the query before the threads start writing, as a read left open can hold up
        // writers, notably in SQLite.
        q.finish();
        // With no files the loops below would run zero times and the test would pass without
        // having checked anything.
        ASSERT_FALSE(dateien.empty());
        std::mutex fehlerSperre;
        std::vector<std::string> fehler;
        // Works like the writer in the test before: a session of its own per thread, and errors
        // collected under the lock instead of thrown out of the thread.
        const auto schreiben = [&](const QString& wer) {
            const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
            const ObjectRef datei = objekt(sitzung, QString::fromUtf8(klasse));
            for (qint32 nummer : dateien)
                try {
                    callMethod(datei,
                        QStringLiteral("HinweisTextAnhängen"),
                        {Variant(int(nummer)),
                            Variant(SafeArray::of({Variant::missing(), Variant(wer + QStringLiteral(" war hier."))}))});
                } catch (const AutomationError& e) {
                    const std::lock_guard l(fehlerSperre);
                    fehler.push_back(e.description().toStdString());
                }
        };
        std::thread a([&] { schreiben(QStringLiteral("A")); });
        std::thread b([&] { schreiben(QStringLiteral("B")); });
        a.join();
        b.join();
        ASSERT_TRUE(fehler.empty()) << fehler.front();
        const ObjectRef d = objekt(admin, QString::fromUtf8(klasse));
        for (qint32 nummer : dateien) {
            const Variant text = callMethod(d,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("HinweisText")), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))});
            const QString inhalt = toText(callMethod(t, QStringLiteral("TextLesen"), {text}));
            // The whole content is compared here, in either order of the two sessions. This also
            // rules out a line written twice, which a search for the lines would not notice.
            EXPECT_TRUE(inhalt == QStringLiteral("A war hier.\r\nB war hier.\r\n")
                || inhalt == QStringLiteral("B war hier.\r\nA war hier.\r\n"))
                << nummer << ": " << inhalt.toStdString();
        }
        EXPECT_THROW(callMethod(d,
                         QStringLiteral("HinweisTextAnhängen"),
                         {Variant(987654), Variant(SafeArray::of({Variant::missing(), Variant("x")}))}),
            AutomationError);
    }
}

// Two sessions bind messages into the same messages side by side, each by its change: every
// message keeps the bindings of both.
TEST_P(TexteUndBindungen, BindungsänderungenZweierSitzungenBleibenBeide)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    std::vector<qint32> ziele;
    // Thirty messages to bind into, each of which both threads will change, and below them one
    // message per thread to be bound in.
    for (int i = 0; i < 30; ++i)
        ziele.push_back(neueNachricht(n, "260100013", "C"));
    const qint32 vonA = neueNachricht(n, "260100013", "V");
    const qint32 vonB = neueNachricht(n, "260100013", "V");
    std::mutex fehlerSperre;
    std::vector<std::string> fehler;
    const auto binden = [&](qint32 gebunden) {
        const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
        const ObjectRef nachricht = objekt(sitzung, QStringLiteral("Nachricht"));
        for (qint32 ziel : ziele)
            try {
                Args a;
                // Only the addition is passed, not the whole list. With Bindungen each session
                // would have to send a list it read earlier, and the later write would drop what
                // the other had added.
                a.name(QStringLiteral("Nummer"), Variant(int(ziel)))
                    .name(QStringLiteral("BindungenHinzugefügt"),
                        Variant(SafeArray::of({Variant::null(), Variant(int(gebunden))})));
                invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
            } catch (const AutomationError& e) {
                const std::lock_guard l(fehlerSperre);
                fehler.push_back(e.description().toStdString());
            }
    };
    std::thread a([&] { binden(vonA); });
    std::thread b([&] { binden(vonB); });
    a.join();
    b.join();
    ASSERT_TRUE(fehler.empty()) << fehler.front();
    for (qint32 ziel : ziele) {
        Args l;
        // The list is asked for by reference and read from position 1, behind the number.
        l.name(QStringLiteral("Nummer"), Variant(int(ziel))).name(QStringLiteral("Bindungen"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, l);
        const SafeArray& liste = l.named[1].value.asArray();
        // An upper bound of 2 means two entries behind the null element 0, one from each session.
        // A lost change would show as 1, a doubled one as 3.
        EXPECT_EQ(liste.upperBound(), 2) << ziel;
    }
}

TEST_P(TexteUndBindungen, BindungsänderungGiltDerGespeichertenListe)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 a = neueNachricht(n, "260100013", "V");
    const qint32 b = neueNachricht(n, "260100013", "V");
    const qint32 c = neueNachricht(n, "260100013", "V");
    const qint32 ziel = neueNachricht(n, "260100013", "C");
    // Builds a list in the form the server takes and answers: null at 0, then the numbers in the
    // given order. Comparing with it therefore checks the order as well, and liste({}) is the
    // empty list.
    const auto liste = [](std::initializer_list<qint32> nummern) {
        SafeArray l = SafeArray::of({Variant::null()});
        for (qint32 nr : nummern)
            l.append(Variant(int(nr)));
        return Variant(l);
    };
    // Passes only the changes that are given, because an argument left out and an empty list are
    // different requests. Nummer goes by reference, so for number 0 the result is the number of
    // the new message; otherwise it is the one passed in.
    const auto schreiben = [&](qint32 nummer, const Variant& hinzu, const Variant& weg) {
        Args s;
        s.name(QStringLiteral("Nummer"), Variant(int(nummer)), true);
        if (!hinzu.isMissing())
            s.name(QStringLiteral("BindungenHinzugefügt"), hinzu);
        if (!weg.isMissing())
            s.name(QStringLiteral("BindungenEntfernt"), weg);
        invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, s);
        return toLong(s.named[0].value);
    };
    // Asks for the stored list of one message with a fresh call, independent of what the write
    // returned.
    const auto gespeichert = [&](qint32 nummer) {
        Args l;
        l.name(QStringLiteral("Nummer"), Variant(int(nummer))).name(QStringLiteral("Bindungen"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, l);
        return l.named[1].value;
    };
    // Looks at the same bindings from the other side: the number of the message that this one is
    // bound into, or 0.
    const auto gebundenAn = [&](qint32 nummer) {
        return toLong(callMethod(n, QStringLiteral("NummerGebundeneNachricht"), {Variant(int(nummer))}));
    };
    Args ganz;
    // Sets the starting point by writing the list whole: a, then b.
    ganz.name(QStringLiteral("Nummer"), Variant(int(ziel))).name(QStringLiteral("Bindungen"), liste({a, b}));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, ganz);

    // Bound in and taken out against the stored list, in its order; taking out one it lacks and
    // binding in one it has change nothing.
    schreiben(ziel, liste({c, b}), liste({a, 999999}));
    // From {a, b}, a is taken out and leaves {b}; c is added behind it. b was to be added too but
    // is already there, so it keeps its place and is not entered twice.
    EXPECT_EQ(gespeichert(ziel), liste({b, c}));
    EXPECT_EQ(gebundenAn(a), 0);
    EXPECT_EQ(gebundenAn(b), ziel);
    EXPECT_EQ(gebundenAn(c), ziel);
    // Taken out alone; one both bound in and taken out is bound in.
    schreiben(ziel, Variant::missing(), liste({c}));
    EXPECT_EQ(gespeichert(ziel), liste({b}));
    // The list is {b} at this point, so a is not in it. Naming it on both sides adds it at the end
    // and gives {b, a}.
    schreiben(ziel, liste({a}), liste({a}));
    EXPECT_EQ(gespeichert(ziel), liste({b, a}));
    EXPECT_EQ(gebundenAn(a), ziel);

    // A new message gets the messages bound in.
    const qint32 neu = schreiben(0, liste({c}), liste({b}));
    ASSERT_GT(neu, 0);
    EXPECT_EQ(gespeichert(neu), liste({c}));
    EXPECT_EQ(gebundenAn(c), neu);
    EXPECT_EQ(gebundenAn(b), ziel);

    // The list whole and a change of it at once are refused, and nothing is written.
    Args beides;
    beides.name(QStringLiteral("Nummer"), Variant(int(ziel)))
        .name(QStringLiteral("Bindungen"), liste({}))
        .name(QStringLiteral("BindungenEntfernt"), liste({b}));
    EXPECT_THROW(invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, beides), AutomationError);
    // Taken as a whole list, the empty one would have cleared everything, and the removal alone
    // would have left {a}. The unchanged {b, a} shows that neither was carried out.
    EXPECT_EQ(gespeichert(ziel), liste({b, a}));
    EXPECT_EQ(gebundenAn(b), ziel);

    // Through the edited record: the record shows the stored list, and its Update keeps it.
    callMethod(n, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(ziel))});
    callMethod(n, QStringLiteral("Edit"));
    schreiben(ziel, liste({c}), liste({a}));
    // The open record must show the result before it is stored: {b, a} without a, with c added, is
    // {b, c}.
    EXPECT_EQ(getProperty(n, QStringLiteral("Bindungen")), liste({b, c}));
    callMethod(n, QStringLiteral("Update"));
    callMethod(n, QStringLiteral("CloseRecordSet"));
    EXPECT_EQ(gespeichert(ziel), liste({b, c}));
    EXPECT_EQ(gebundenAn(a), 0);
}

TEST_P(TexteUndBindungen, ZusätzeNurZuSichtbarenNachrichten)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(admin, QStringLiteral("Nachricht"));
    const qint32 eigene = neueNachricht(n, "260100013");
    const qint32 fremde = neueNachricht(n, "260100024");
    // The supplement has no sender of its own. Who may see it follows from the message it names in
    // NachrichtNr, so one is made for each client.
    const ObjectRef z = objekt(admin, QStringLiteral("NachrichtenZusatz302"));
    for (const auto& [nr, rechnung] : {std::pair {eigene, "R1"}, std::pair {fremde, "R2"}}) {
        // Each supplement is a record of its own: AddNew opens it, the properties fill it, and
        // Update stores it before the next one begins.
        callMethod(z, QStringLiteral("AddNew"), {});
        setProperty(z, QStringLiteral("NachrichtNr"), Variant(int(nr)));
        setProperty(z, QStringLiteral("RechnungsNr"), Variant(rechnung));
        callMethod(z, QStringLiteral("Update"), {});
    }
    // The message list joins the supplement like a segment table.
    const SafeArray liste = callMethod(n,
        QStringLiteral("ÜbersichtsListe"),
        {Variant(SafeArray::of({Variant(int(fremde)), Variant(int(eigene))}, 1)),
            Variant(SafeArray::of(
                {texte({"NachrichtenZusatz302", "RechnungsNr"}), texte({"NachrichtenZuordnung", "*DateiNr"})}, 1))})
                                .asArray();
    ASSERT_EQ(liste.upperBound(), 2);
    EXPECT_EQ(liste.at(1).asArray().at(1), Variant("R2"));
    EXPECT_EQ(liste.at(2).asArray().at(1), Variant("R1"));
    // The messages belong to no file. The column with the star answers an array, and an array from
    // 1 to 0 is an empty one, not an empty value.
    EXPECT_EQ(liste.at(2).asArray().at(2), Variant(SafeArray(1, 0)));

    // The clerk may both see and change messages, so a missing right cannot be the reason for the
    // refusal below; what is left is the client the message belongs to.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef sb = anmelden(QStringLiteral("SACHBEARBEITER"));
    // The class is asked for with a small z here and a capital one above; both spellings lead to
    // it.
    const ObjectRef zs = objekt(sb, QStringLiteral("Nachrichtenzusatz302"));
    // The condition fits both supplements, yet only R1 may come back: the limit to the clerk's
    // client is added to the caller's condition and does not depend on it.
    const SafeArray sicht = callMethod(zs,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("RechnungsNr")})), Variant("WHERE Nummer > 0")})
                                .asArray();
    ASSERT_EQ(sicht.upperBound(), 1);
    EXPECT_EQ(sicht.at(1).asArray().at(1), Variant("R1"));
    callMethod(zs, QStringLiteral("AddNew"), {});
    setProperty(zs, QStringLiteral("NachrichtNr"), Variant(int(fremde)));
    // Naming the other client's message in the property is still accepted; the check comes when
    // the record is stored.
    EXPECT_THROW(callMethod(zs, QStringLiteral("Update"), {}), AutomationError);
}

TEST_P(TexteUndBindungen, TabellenFelderEinerSegmentTabelleFolgenDenElementen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    // Column i names element i - 1 of the table's segments: key, tag, then the fields.
    const SafeArray f = callMethod(s, QStringLiteral("TabellenFelder"), {Variant("SegmentFunktion")}).asArray();
    ASSERT_EQ(f.upperBound(), 6); // FKT has the elements 0 to 5
    EXPECT_EQ(f.at(1), Variant(QStringLiteral("Strukturschlüssel")));
    EXPECT_EQ(f.at(3), Variant(QStringLiteral("VerarbeitungsKennzeichen")));
    EXPECT_EQ(f.at(6), Variant(QStringLiteral("EmpfängerIK")));
    // Other tables keep their columns; unknown ones are refused.
    EXPECT_EQ(callMethod(s, QStringLiteral("TabellenFelder"), {Variant("FallKK")}).asArray().at(1),
        Variant(QStringLiteral("Nummer")));
    // An unknown table throws and does not answer an empty list, so a misspelt name cannot pass
    // for a table without columns.
    EXPECT_THROW(callMethod(s, QStringLiteral("TabellenFelder"), {Variant("GibtEsNicht")}), AutomationError);
}

// Every test runs on both databases. This matters most for the tests with two sessions, since
// SQLite and PostgreSQL lock in different ways.
INSTANTIATE_TEST_SUITE_P(Backends,
    TexteUndBindungen,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
