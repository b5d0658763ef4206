// SPDX-License-Identifier: GPL-3.0-or-later
// What a session object answers before its login: the installation's facts that the login
// window reads, constants that tell nothing, and for everything else "nicht angemeldet".
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/object.h"
#include "platform/server/session.h"
#include "server_fixture.h"

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;
using servertest::ServerTest;

namespace
{

using VorDerAnmeldung = ServerTest;

/// The members that answer before the login, with their answer there (Empty: the installation's
/// value, the same as after the login).
const QHash<QString, Variant>& antwortenVorDerAnmeldung()
{
    static const QHash<QString, Variant> antworten {
        // The login window: is the session logged in already, and the installation served.
        {QStringLiteral("BerechtigungPrüfen"), Variant(false)},
        {QStringLiteral("Version"), Variant()},
        {QStringLiteral("VersionDatum"), Variant()},
        {QStringLiteral("EinrichtungsTyp"), Variant()},
        {QStringLiteral("NutzerBereich"), Variant()},
        {QStringLiteral("NutzArt"), Variant()},
        {QStringLiteral("ProduktArt"), Variant()},
        // The connection check and the logout; constants of a session without a user.
        {QStringLiteral("SessionAktuell"), Variant(false)},
        {QStringLiteral("SessionAbmelden"), Variant()},
        {QStringLiteral("SessionId"), Variant(QString())},
        {QStringLiteral("SessionNummer"), Variant(qint16(0))},
        {QStringLiteral("BenutzerKennung"), Variant(QString())},
        {QStringLiteral("BenutzerNummer"), Variant(0)},
        {QStringLiteral("BenutzerName"), Variant(QString())},
        {QStringLiteral("BerechtigungMandant"), Variant(QString())},
        {QStringLiteral("DefaultGesetzesvorlage"), Variant(QString())},
        {QStringLiteral("SperrKennzeichen"), Variant(true)},
        {QStringLiteral("DialogText"), Variant(QStringLiteral("Kein Dialog"))},
    };
    return antworten;
}

Variant rufen(const ObjectRef& s, const QString& name)
{
    const MemberTable::Member* m = Session::memberTable().find(name, InvokeKind::PropertyGet);
    Args args;
    for (const Param& p : m->params)
        if (!p.optional)
            args.positional.emplace_back(QStringLiteral("1"));
    s->invoke(name, m->kind, args);
    return args.result;
}

} // namespace

TEST_P(VorDerAnmeldung, AntwortetNurDemAnmeldefensterUndMitKonstanten)
{
    const ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
    const ObjectRef angemeldet = anmelden(QStringLiteral("ADMIN"));
    QStringList namen = Session::memberTable().names();
    namen.removeDuplicates();
    namen.removeAll(QStringLiteral("SessionAnmelden"));
    ASSERT_GT(namen.size(), 60);
    for (const QString& name : std::as_const(namen)) {
        const auto antwort = antwortenVorDerAnmeldung().constFind(name);
        if (antwort == antwortenVorDerAnmeldung().cend()) {
            try {
                rufen(s, name);
                ADD_FAILURE() << name.toStdString() << " antwortet vor der Anmeldung";
            } catch (const AutomationError& e) {
                EXPECT_EQ(e.number(), -90000) << name.toStdString();
                EXPECT_EQ(e.description(), QStringLiteral("Die Session ist nicht angemeldet.")) << name.toStdString();
            }
            continue;
        }
        const Variant erwartet
            = antwort->isEmpty() && name != QLatin1String("SessionAbmelden") ? callMethod(angemeldet, name) : *antwort;
        EXPECT_FALSE(erwartet.isEmpty() && name != QLatin1String("SessionAbmelden")) << name.toStdString();
        EXPECT_EQ(rufen(s, name), erwartet) << name.toStdString();
    }
    // The rights and the structure tables, which the session answers by name.
    for (const QString& recht : rechteNamen())
        EXPECT_EQ(getProperty(s, recht), Variant(false)) << recht.toStdString();
    EXPECT_THROW(callMethod(s, QStringLiteral("dbGesetzesVorlage"), {Variant(QStringLiteral("1"))}), AutomationError);
}

TEST_P(VorDerAnmeldung, ObjektOhneSessionLiestNichts)
{
    const ObjectRef kh = createObject(QStringLiteral("kalVORITesServer.Krankenhaus"));
    try {
        callMethod(kh, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE Nummer > 0")});
        FAIL() << "gelesen ohne Session";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, VorDerAnmeldung, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
