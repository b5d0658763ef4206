// SPDX-License-Identifier: GPL-3.0-or-later
// The printer records: the 16 fields, the remark as a long text, the PDF password that never
// leaves the server, the unique identification and the right to change catalogues.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/drucker.h"
#include "server_fixture.h"

#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

class DruckerPflege : public servertest::ServerTest
{
protected:
    static std::map<QString, Variant> lesen(const ObjectRef& o)
    {
        Args a;
        for (const QString& f : druckerLeseFelder())
            a.name(f, Variant(), true);
        invoke(o, QStringLiteral("DruckerLesen"), InvokeKind::Method, a);
        std::map<QString, Variant> w;
        for (const NamedArgument& n : a.named)
            w[n.name] = n.value;
        return w;
    }
    static void schreiben(const ObjectRef& o, const std::vector<std::pair<QString, Variant>>& felder)
    {
        Args a;
        for (const auto& [name, wert] : felder)
            a.name(name, wert);
        invoke(o, QStringLiteral("DruckerSchreiben"), InvokeKind::Method, a);
    }
    qint32 anlegen(const ObjectRef& session, const QString& kennung, const QString& passwort)
    {
        const ObjectRef o = objekt(session, QStringLiteral("Drucker"));
        callMethod(o, QStringLiteral("AddNew"));
        schreiben(o,
            {{QStringLiteral("Kennung"), Variant(kennung)},
                {QStringLiteral("Bezeichnung"), Variant(QStringLiteral("Etiketten Station 3"))},
                {QStringLiteral("DeviceNameServer"), Variant(QStringLiteral("<Druck als EMail>"))},
                {QStringLiteral("Hinweis"),
                    Variant(SafeArray::of(
                        {Variant::null(), Variant(QStringLiteral("Zeile 1")), Variant(QStringLiteral("Zeile 2"))}))},
                {QStringLiteral("Passwort"), Variant(passwort)}});
        callMethod(o, QStringLiteral("Update"));
        return getProperty(o, QStringLiteral("Nummer")).asLong();
    }
    static QString gespeichert(qint32 nr)
    {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Passwort\" FROM \"Drucker\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
        return q.next() ? q.value(0).toString() : QStringLiteral("<kein Datensatz>");
    }
    ObjectRef öffnen(const ObjectRef& session, qint32 nr)
    {
        const ObjectRef o = objekt(session, QStringLiteral("Drucker"));
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
        return o;
    }
};

} // namespace

TEST_P(DruckerPflege, PasswortBleibtAufDemServer)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const qint32 nr = anlegen(admin, QStringLiteral(" etikett3 "), QStringLiteral("pdf-geheim"));
    EXPECT_EQ(gespeichert(nr), QStringLiteral("pdf-geheim"));

    ObjectRef o = öffnen(admin, nr);
    auto w = lesen(o);
    EXPECT_EQ(w[QStringLiteral("Kennung")], Variant(QStringLiteral("ETIKETT3")));
    EXPECT_EQ(w[QStringLiteral("Passwort")], Variant(DruckerPasswortGespeichert()));
    ASSERT_TRUE(w[QStringLiteral("Hinweis")].isArray());
    EXPECT_EQ(w[QStringLiteral("Hinweis")].asArray().upperBound(), 2);
    EXPECT_EQ(w[QStringLiteral("Hinweis")].asArray().at(2), Variant(QStringLiteral("Zeile 2")));
    EXPECT_THROW(getProperty(o, QStringLiteral("Passwort")), AutomationError);
    const Variant zeilen = callMethod(o,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of(
             {Variant::missing(), Variant(QStringLiteral("Kennung")), Variant(QStringLiteral("Passwort"))})),
            Variant(QString())});
    ASSERT_EQ(zeilen.asArray().upperBound(), 1);
    EXPECT_EQ(zeilen.asArray().at(1).asArray().at(2), Variant(DruckerPasswortGespeichert()));

    // The marker handed back keeps the password; a new text replaces it; the empty text clears it.
    const struct
    {
        QString gegeben;
        QString danach;
    } fälle[] = {{DruckerPasswortGespeichert(), QStringLiteral("pdf-geheim")},
        {QStringLiteral("neu-geheim"), QStringLiteral("neu-geheim")},
        {QString(), QString()}};
    for (const auto& f : fälle) {
        o = öffnen(admin, nr);
        callMethod(o, QStringLiteral("Edit"));
        schreiben(o, {{QStringLiteral("Passwort"), Variant(f.gegeben)}});
        callMethod(o, QStringLiteral("Update"));
        EXPECT_EQ(gespeichert(nr), f.danach) << f.gegeben.toStdString();
    }
    EXPECT_EQ(lesen(öffnen(admin, nr))[QStringLiteral("Passwort")], Variant(QString()));
}

TEST_P(DruckerPflege, KennungEinmaligUndRechtKatalogÄndern)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    anlegen(admin, QStringLiteral("LASER1"), QString());
    EXPECT_THROW(anlegen(admin, QStringLiteral(" laser1"), QString()), AutomationError);
    QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral("SELECT COUNT(*) FROM \"Drucker\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);

    // Sachbearbeiter may read catalogues but not change them.
    const ObjectRef sb = anmelden(QStringLiteral("SACHBEARBEITER"));
    EXPECT_THROW(anlegen(sb, QStringLiteral("LASER2"), QString()), AutomationError);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, DruckerPflege, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
