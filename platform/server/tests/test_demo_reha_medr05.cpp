// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation clinic's confirmations (MEDR05) in the demo and the read-in of the payer's
// received file they came in: only a received file, with the right to change messages, its
// messages from the payer to the clinic.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;

class RehaBestaetigungen : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override
    {
        o.demoUmfang = ServerOptionen::DemoUmfang::Installation;
        o.demoArt = ServerOptionen::DemoArt::Rehaklinik;
    }
    static qint64 zahl(const QString& sql, const QVariantList& werte = {})
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql, werte);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    /// `DateiEinlesen` of the intake bound to the user's session; the error text, "" on success.
    QString einlesen(const QString& benutzer, qint32 datei, qint32& neu, Variant& nachrichten)
    {
        const ObjectRef sitzung = anmelden(benutzer);
        const ObjectRef e = createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
        try {
            callMethod(e, QStringLiteral("OpenObject"), {getProperty(sitzung, QStringLiteral("SessionId"))});
            Args a {Variant(int(datei)), Variant(false), Variant(0), Variant()};
            a.markByRef(2);
            a.markByRef(3);
            invoke(e, QStringLiteral("DateiEinlesen"), InvokeKind::Method, a);
            neu = toLong(a.positional[2]);
            nachrichten = a.positional[3];
        } catch (const AutomationError& f) {
            return f.description();
        }
        return {};
    }
};

TEST_P(RehaBestaetigungen, BeideRichtungenSindAnIhreGemeldeteNachrichtGebunden)
{
    const RehaBestätigungenDemo d = rehaBestätigungenNummern(Server::instanz().db());
    ASSERT_GT(d.vonKasse, 0);
    ASSERT_GT(d.vonKlinik, 0);
    ASSERT_GT(d.datei, 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ? AND \"Herkunft\" = 'KK' "
                                  "AND \"Empfänger\" = 'KH' AND \"FallNr\" > 0"),
                  {qlonglong(d.vonKasse)}),
        1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenBindung\" WHERE \"Nachricht\" IN (?, ?) AND "
                                  "\"ObjektTyp\" = 27"),
                  {qlonglong(d.vonKasse), qlonglong(d.vonKlinik)}),
        2);
    // The file names the confirmation it holds.
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(d.datei)));
    a.name(QStringLiteral("Bindungen"), Variant(), true);
    invoke(objekt(admin, QStringLiteral("DateiKomPartner")),
        QStringLiteral("DateiKommunikationsPartnerLesen"),
        InvokeKind::Method,
        a);
    const SafeArray b = a.named[1].value.asArray();
    ASSERT_EQ(b.upperBound(), 1);
    EXPECT_EQ(toLong(b.at(1)), d.vonKasse);
}

TEST_P(RehaBestaetigungen, DieEmpfangeneDateiWirdVomServerWiederEingelesen)
{
    const RehaBestätigungenDemo d = rehaBestätigungenNummern(Server::instanz().db());
    const QString medr05 = QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MEDR05'");
    const qint64 vorher = zahl(medr05);
    qint32 neu = 0;
    Variant nachrichten;
    EXPECT_EQ(einlesen(QStringLiteral("ADMIN"), d.datei, neu, nachrichten), QString());
    EXPECT_GT(neu, 0);
    ASSERT_TRUE(nachrichten.isArray());
    ASSERT_EQ(nachrichten.asArray().upperBound(), 2);
    EXPECT_EQ(zahl(medr05), vorher + 2);
    for (qint32 i = 1; i <= 2; ++i)
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ? AND \"Herkunft\" = "
                                      "'KK' AND \"Empfänger\" = 'KH'"),
                      {qlonglong(toLong(nachrichten.asArray().at(i)))}),
            1);

    // Without the right to change messages, for a file sent to the partner, for no file.
    Server::instanz().db().ausführen(QStringLiteral(
        "UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    EXPECT_FALSE(einlesen(QStringLiteral("SACHBEARBEITER"), d.datei, neu, nachrichten).isEmpty());
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Richtung\" = 'S' WHERE \"Nummer\" = ?"),
        {qlonglong(d.datei)});
    EXPECT_TRUE(einlesen(QStringLiteral("ADMIN"), d.datei, neu, nachrichten)
                    .endsWith(QStringLiteral("wurde nicht vom Kommunikationspartner empfangen.")));
    EXPECT_TRUE(
        einlesen(QStringLiteral("ADMIN"), 999999, neu, nachrichten).endsWith(QStringLiteral("nicht vorhanden.")));
    EXPECT_EQ(zahl(medr05), vorher + 2);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken,
    RehaBestaetigungen,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
