// SPDX-License-Identifier: GPL-3.0-or-later
// FallNeuAufbauen: a demo case built anew from its messages keeps what only the case records
// hold, and a rebuild that fails on its way changes nothing.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <chrono>
#include <thread>

namespace
{

using namespace platform::automation;
using namespace platform::server;

class FallNeuAufbauen : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
    static QString wert(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        return q.next() ? q.value(0).toString() : QString();
    }
    /// A demo case with two insurer cases and a message that is neither sent nor condensed.
    static qint32 fallMitZweiKassen()
    {
        return wert(QStringLiteral("SELECT k.\"Nummer\" FROM \"FallKH\" k WHERE (SELECT COUNT(*) FROM \"FallKK\" "
                                   "f WHERE f.\"FallNr\" = k.\"Nummer\") = 2 AND EXISTS (SELECT 1 FROM \"Nachricht\" "
                                   "n WHERE n.\"FallNr\" = k.\"Nummer\" AND n.\"NachrichtStatus\" NOT IN ('S', 'V')) "
                                   "ORDER BY k.\"Nummer\""))
            .toInt();
    }
    static Variant segmenteLesen(const ObjectRef& nachricht, qint32 nr)
    {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nr))).name(QStringLiteral("Segmente"), Variant(), true);
        invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    }
    static Variant aufbauen(const ObjectRef& fall, qint32 nr, const Variant& geändert = Variant::missing())
    {
        return callMethod(fall, QStringLiteral("FallNeuAufbauen"), {Variant(int(nr)), geändert});
    }
};

TEST_P(FallNeuAufbauen, BautAusDenNachrichtenNeuUndBehaeltDieFallfelder)
{
    const qint32 fall = fallMitZweiKassen();
    ASSERT_GT(fall, 0);
    const QString f = QString::number(fall);
    Datenbank& db = Server::instanz().db();
    db.ausführen(QStringLiteral("UPDATE \"FallKH\" SET \"PatID\" = 'PX1', \"Vorsystem\" = 1 WHERE \"Nummer\" = ") + f);
    const QString kk = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"FallNr\" = ") + f);
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"SperrKennzeichen\" = ?, \"IKKKanKH\" = '109999997' WHERE "
                                "\"Nummer\" = ")
            + kk,
        {db.schreiben(Variant(true), Spaltentyp::Boolean)});
    const QString ikkk = wert(QStringLiteral("SELECT \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ") + kk);
    const QString nachrichten = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + f);
    const QString stände = wert(QStringLiteral("SELECT SUM(COALESCE(\"Änderungsstand\", 0)) FROM \"Nachricht\" WHERE "
                                               "\"FallNr\" = ")
        + f);

    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const qint32 neu = toLong(aufbauen(objekt(s, QStringLiteral("FallKH")), fall));
    ASSERT_GT(neu, fall);
    const QString n = QString::number(neu);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + f), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + f), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"PatID\" FROM \"FallKH\" WHERE \"Nummer\" = ") + n), QStringLiteral("PX1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + n), nachrichten);
    // Each message moved onto the new case is changed: its stamp has moved on.
    EXPECT_GE(
        wert(QStringLiteral("SELECT SUM(COALESCE(\"Änderungsstand\", 0)) FROM \"Nachricht\" WHERE \"FallNr\" = ") + n)
            .toLongLong(),
        stände.toLongLong() + nachrichten.toLongLong());
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + n), QStringLiteral("2"));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"IKKKanKH\" FROM \"FallKK\" WHERE \"FallNr\" = ") + n
                  + QStringLiteral(" AND \"IKKK\" = '") + ikkk + QLatin1Char('\'')),
        QStringLiteral("109999997"));
    // Every message points at an insurer case of the new case.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n WHERE n.\"FallNr\" = ") + n
                  + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM \"FallKK\" k WHERE CAST(k.\"Nummer\" AS "
                                   "VARCHAR(20)) = n.\"FallNrKK\" AND k.\"FallNr\" = ")
                  + n + QLatin1Char(')')),
        QStringLiteral("0"));
}

TEST_P(FallNeuAufbauen, FehlerUnterwegsLaesstAllesWieEsWar)
{
    const qint32 fall = fallMitZweiKassen();
    const QString f = QString::number(fall);
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    QSqlQuery q
        = Server::instanz().db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"FallNr\" = ")
            + f + QStringLiteral(" AND \"NachrichtStatus\" NOT IN ('S', 'V') ORDER BY \"Nummer\""));
    std::vector<qint32> offen;
    while (q.next())
        offen.push_back(qint32(q.value(0).toLongLong()));
    q.finish();
    ASSERT_FALSE(offen.empty());
    const ObjectRef nachricht = objekt(s, QStringLiteral("Nachricht"));
    const Variant vorher = segmenteLesen(nachricht, offen[0]);
    SafeArray geändert = vorher.asArray();
    SafeArray kopf = geändert.at(1).asArray();
    kopf(4) = Variant(QStringLiteral("260100024"));
    geändert(1) = kopf;
    // The first message is written, the second one's segments are refused: the whole rebuild
    // is taken back.
    SafeArray kaputt = SafeArray::of(
        {Variant::null(), SafeArray::of({Variant(QStringLiteral("GIBTESNICHT")), Variant(QStringLiteral("XYZ"))})});
    const Variant änderungen = SafeArray::of({Variant::null(),
        SafeArray::of({Variant::null(), Variant(int(offen[0])), Variant(geändert), Variant(QStringLiteral("x\r\n"))}),
        SafeArray::of({Variant::null(), Variant(int(offen[0])), Variant(kaputt), Variant(QString())})});
    const QString kkVorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + f);
    EXPECT_THROW(aufbauen(objekt(s, QStringLiteral("FallKH")), fall, änderungen), AutomationError);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + f), QStringLiteral("1"));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + f), kkVorher);
    EXPECT_EQ(segmenteLesen(nachricht, offen[0]), vorher);

    // A sent message is never changed, and a user without the right to change messages is refused.
    const QString gesendet = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" = ") + f
        + QStringLiteral(" AND \"NachrichtStatus\" = 'S'"));
    if (!gesendet.isEmpty()) {
        EXPECT_THROW(aufbauen(objekt(s, QStringLiteral("FallKH")),
                         fall,
                         SafeArray::of({Variant::null(),
                             SafeArray::of({Variant::null(),
                                 Variant(gesendet.toInt()),
                                 segmenteLesen(nachricht, gesendet.toInt()),
                                 Variant(QString())})})),
            AutomationError);
    }
    // The stand-in takes nine digits as a new IK, nothing else.
    EXPECT_THROW(callMethod(objekt(s, QStringLiteral("FallKH")),
                     QStringLiteral("FallNeuAufbauen"),
                     {Variant(int(fall)), Variant::missing(), Variant(QStringLiteral("26010001'")), Variant()}),
        AutomationError);
    const ObjectRef leser = anmelden(QStringLiteral("AUSKUNFT"));
    EXPECT_THROW(aufbauen(objekt(leser, QStringLiteral("FallKH")), fall), AutomationError);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + f), QStringLiteral("1"));
}

// A rebuild notes each changed message in its system note while another session writes that
// message's first system note, not yet committed: the message keeps one note with both.
TEST_P(FallNeuAufbauen, SystemHinweisEinerAnderenSitzungBleibtVerknüpft)
{
    const qint32 fall = fallMitZweiKassen();
    ASSERT_GT(fall, 0);
    const QString nummer = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" = ")
        + QString::number(fall) + QStringLiteral(" AND \"NachrichtStatus\" NOT IN ('S', 'V')"));
    ASSERT_FALSE(nummer.isEmpty());
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"SystemHinweis\" = 0 WHERE \"Nummer\" = ") + nummer);
    const ObjectRef offen = anmelden(QStringLiteral("ADMIN"));
    const Variant segmente = segmenteLesen(objekt(offen, QStringLiteral("Nachricht")), nummer.toInt());
    callMethod(offen, QStringLiteral("BeginTrans"));
    callMethod(objekt(offen, QStringLiteral("Nachricht")),
        QStringLiteral("SystemHinweisAnhängen"),
        {Variant(nummer.toInt()),
            Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("von der anderen Sitzung"))})),
            Variant(QStringLiteral("ADMIN"))});
    QString fehler;
    std::thread aufbau([&] {
        try {
            const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
            aufbauen(objekt(s, QStringLiteral("FallKH")),
                fall,
                SafeArray::of({Variant::null(),
                    SafeArray::of({Variant::null(),
                        Variant(nummer.toInt()),
                        segmente,
                        Variant(QStringLiteral("neu aufgebaut\r\n"))})}));
        } catch (const AutomationError& e) {
            fehler = e.description();
        }
    });
    // The rebuild waits for the open transaction, or is done when it ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    callMethod(offen, QStringLiteral("CommitTrans"));
    aufbau.join();
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const QString text = wert(QStringLiteral("SELECT t.\"Text\" FROM \"Texte\" t JOIN \"Nachricht\" n ON "
                                             "n.\"SystemHinweis\" = t.\"Nummer\" WHERE n.\"Nummer\" = ")
        + nummer);
    EXPECT_TRUE(
        text.contains(QStringLiteral("von der anderen Sitzung")) && text.contains(QStringLiteral("neu aufgebaut")))
        << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends,
    FallNeuAufbauen,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
