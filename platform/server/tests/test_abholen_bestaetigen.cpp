// SPDX-License-Identifier: GPL-3.0-or-later
// Fetching with confirmation: a file handed out to a session that confirms its fetches counts as
// fetched for everyone else, and is ready again when that session ends without confirming it,
// also when the server stopped meanwhile; only that session confirms it.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

class AbholenMitBestätigung : public servertest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped())
            return;
        // Two files ready for the in-house side, processing status "P".
        for (const int nr : {9001, 9002}) {
            db().ausführen(QStringLiteral("INSERT INTO \"DateiInhausPartner\" (\"Nummer\", \"Name\", \"EigentümerIK\", "
                                          "\"Inhalt\") VALUES (?, ?, '260100013', ?)"),
                {qlonglong(nr), QStringLiteral("KH%1.ANT").arg(nr), QByteArray("INHALT ") + QByteArray::number(nr)});
            db().ausführen(
                QStringLiteral("INSERT INTO \"DateiAnInhausPartner\" (\"Nummer\", \"Typ\", \"Objekt\", "
                               "\"NameKHV\", \"StatusVerarbeitung\", \"EigentümerIK\") VALUES (?, 'O', ?, ?, "
                               "'P', '260100013')"),
                {qlonglong(nr), qlonglong(nr), QStringLiteral("KH%1.ANT").arg(nr)});
        }
    }
    static Datenbank& db() { return Server::instanz().db(); }

    /// A session of ADMIN that confirms its fetches (or not).
    ObjectRef sitzung(bool mitBestätigung = true)
    {
        const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
        letProperty(s, QStringLiteral("AbholenMitBestätigung"), Variant(mitBestätigung));
        return s;
    }
    static QString holen(const ObjectRef& s, int nr)
    {
        Args a {Variant(QString::number(nr)), Variant(QString()), Variant(QString())};
        a.markByRef(1);
        a.markByRef(2);
        return toText(invoke(s, QStringLiteral("DateiAbholen"), InvokeKind::Method, a));
    }
    /// The error text of a call, empty when it worked.
    static QString fehler(const std::function<void()>& aufruf)
    {
        try {
            aufruf();
            return {};
        } catch (const AutomationError& e) {
            return e.description();
        }
    }
    static QString bestätigen(const ObjectRef& s, int nr)
    {
        return fehler([&] { callMethod(s, QStringLiteral("DateiAbholenBestätigen"), {Variant(QString::number(nr))}); });
    }
    static QString zurückgeben(const ObjectRef& s, int nr)
    {
        return fehler([&] { callMethod(s, QStringLiteral("DateiZurückgeben"), {Variant(QString::number(nr))}); });
    }
    /// "StatusVerarbeitung" and whether the file is ready, and the marks the server keeps.
    static QString zustand(int nr)
    {
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"StatusVerarbeitung\", \"Abgeholt\" FROM "
                                                    "\"DateiAnInhausPartner\" WHERE \"Nummer\" = ?"),
            {qlonglong(nr)});
        EXPECT_TRUE(q.next());
        QString z
            = q.value(0).toString() + (q.value(1).isNull() ? QStringLiteral(" bereit") : QStringLiteral(" abgeholt"));
        q.finish();
        QSqlQuery m = db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"AbholungOffen\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
        m.next();
        return z + (m.value(0).toInt() > 0 ? QStringLiteral(" offen") : QString());
    }
    static QString nicht(const char* wie, int nr)
    {
        return QStringLiteral("Die Datei ") + QString::number(nr) + QStringLiteral(" wurde in dieser Sitzung nicht ")
            + QString::fromUtf8(wie);
    }
};

// The end of a session, each way it comes: logoff, the object released (its connection lost),
// a new login on the same object.
TEST_P(AbholenMitBestätigung, UnbestätigteDateiIstNachDemSitzungsendeWiederBereit)
{
    const struct
    {
        const char* wie;
        std::function<void(ObjectRef&)> beenden;
    } fälle[] = {
        {"abgemeldet", [](ObjectRef& s) { callMethod(s, QStringLiteral("SessionAbmelden")); }},
        {"freigegeben", [](ObjectRef& s) { s.reset(); }},
        {"neu angemeldet",
            [this](ObjectRef& s) {
                callMethod(s,
                    QStringLiteral("SessionAnmelden"),
                    {Variant("ADMIN"), Variant(kennwort(QStringLiteral("ADMIN"))), Variant("Test")});
            }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.wie);
        ObjectRef s = sitzung();
        EXPECT_EQ(toBoolean(getProperty(s, QStringLiteral("AbholenMitBestätigung"))), true);
        EXPECT_EQ(holen(s, 9001), QStringLiteral("INHALT 9001"));
        EXPECT_EQ(zustand(9001), QStringLiteral("A abgeholt offen"));
        // For every other session it counts as fetched.
        const ObjectRef andere = sitzung();
        EXPECT_EQ(
            toLong(callMethod(andere, QStringLiteral("AbholListe"), {Variant(QString())}).asArray().upperBound()), 1);
        EXPECT_EQ(fehler([&] { holen(andere, 9001); }), QStringLiteral("Die Datei 9001 ist nicht zum Abholen bereit."));
        EXPECT_EQ(bestätigen(andere, 9001), nicht("abgeholt und kann nicht bestätigt werden.", 9001));
        EXPECT_EQ(zurückgeben(andere, 9001), nicht("abgeholt und kann nicht zurückgegeben werden.", 9001));
        EXPECT_EQ(zustand(9001), QStringLiteral("A abgeholt offen"));

        f.beenden(s);
        EXPECT_EQ(zustand(9001), QStringLiteral("P bereit"));
    }
}

// Confirmed, a file stays fetched when the session ends; a session that does not confirm its
// fetches fetches as before; what cannot be confirmed is refused.
TEST_P(AbholenMitBestätigung, BestätigteDateiBleibtAbgeholt)
{
    ObjectRef s = sitzung();
    holen(s, 9001);
    EXPECT_EQ(bestätigen(s, 9001), QString());
    EXPECT_EQ(zustand(9001), QStringLiteral("A abgeholt"));
    EXPECT_EQ(bestätigen(s, 9001), QStringLiteral("Die Abholung der Datei 9001 ist bereits bestätigt."));
    // Fetched once more by the same session (a repeat after a lost answer), it stays confirmed.
    EXPECT_EQ(holen(s, 9001), QStringLiteral("INHALT 9001"));
    EXPECT_EQ(zustand(9001), QStringLiteral("A abgeholt"));
    EXPECT_EQ(bestätigen(s, 9001), QStringLiteral("Die Abholung der Datei 9001 ist bereits bestätigt."));
    EXPECT_EQ(bestätigen(s, 9002), nicht("abgeholt und kann nicht bestätigt werden.", 9002));
    EXPECT_EQ(bestätigen(s, 4711), QStringLiteral("Die Datei 4711 ist nicht vorhanden."));
    s.reset();
    EXPECT_EQ(zustand(9001), QStringLiteral("A abgeholt"));

    ObjectRef ohne = sitzung(false);
    holen(ohne, 9002);
    EXPECT_EQ(zustand(9002), QStringLiteral("A abgeholt"));
    EXPECT_EQ(bestätigen(ohne, 9002), QStringLiteral("Die Abholung der Datei 9002 ist bereits bestätigt."));
    ohne.reset();
    EXPECT_EQ(zustand(9002), QStringLiteral("A abgeholt"));
}

// Handed back by the client (its copy could not be written), a file is no longer unconfirmed:
// fetched again by another session it is that one's.
TEST_P(AbholenMitBestätigung, ZurückgegebeneDateiIstNichtMehrOffen)
{
    ObjectRef s = sitzung();
    holen(s, 9001);
    EXPECT_EQ(zurückgeben(s, 9001), QString());
    EXPECT_EQ(zustand(9001), QStringLiteral("P bereit"));
    EXPECT_EQ(bestätigen(s, 9001), nicht("abgeholt und kann nicht bestätigt werden.", 9001));
    ObjectRef andere = sitzung(false);
    holen(andere, 9001);
    s.reset();
    EXPECT_EQ(zustand(9001), QStringLiteral("A abgeholt"));
}

// A server that stops while a file is unconfirmed (it crashed, or was stopped) makes it ready
// again at its next start; a confirmed one stays fetched.
TEST_P(AbholenMitBestätigung, NachNeustartIstUnbestätigteDateiWiederBereit)
{
    const ObjectRef s = sitzung();
    holen(s, 9001);
    holen(s, 9002);
    bestätigen(s, 9002);
    const ServerOptionen optionen = Server::instanz().optionen();
    Server::beenden();
    Server::starten(optionen);
    EXPECT_EQ(zustand(9001), QStringLiteral("P bereit"));
    EXPECT_EQ(zustand(9002), QStringLiteral("A abgeholt"));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, AbholenMitBestätigung, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
