// SPDX-License-Identifier: GPL-3.0-or-later
// One key of a key table stored by the section-302 dialogs' learning: only that key, and only
// with the right to change key tables.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "server_fixture.h"

#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;

namespace
{

// Fixture for learning single keys of the table HILFSMITTEL. The tests write through a session's
// object and compare the whole stored table, so that a lost, moved or additional key shows as
// well.
class Schluessel302 : public servertest::ServerTest
{
protected:
    static void lernen(const ObjectRef& sitzung, const char* schlüssel, const char* betrag, const char* text);
};

// Writes one key with its amount and its text and names no other field. A refusal is not caught
// here but reaches the caller as an AutomationError.
void Schluessel302::lernen(const ObjectRef& sitzung, const char* schlüssel, const char* betrag, const char* text)
{
    Args a;
    a.name(QStringLiteral("sKennung"), Variant(QStringLiteral("HILFSMITTEL")))
        .name(QStringLiteral("sSchlüssel"), Variant(QString::fromUtf8(schlüssel)))
        .name(QStringLiteral("vDaten2"), Variant(QString::fromUtf8(betrag)))
        .name(QStringLiteral("vBezeichnung"), Variant(QString::fromUtf8(text)));
    invoke(objekt(sitzung, QStringLiteral("SchluesselVerzeichnis")),
        QStringLiteral("SchlüsselEintragSchreiben"),
        InvokeKind::Method,
        a);
}

// Reads the table from its database column, past all sessions and their rights, and gives each key
// as key=amount/text, for example 1599000077=15,00/Rampe.
QStringList schlüssel()
{
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Werte\" FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = ?"),
        {QStringLiteral("HILFSMITTEL")});
    QStringList l;
    // A table that does not exist gives an empty list, the same as a table without keys.
    if (!q.next())
        return l;
    const Variant werte = db.lesen(q.value(0), Spaltentyp::Array);
    // Rows start at 1. Within a row, element 1 is the key, 4 the amount written as vDaten2 and 6
    // the text written as vBezeichnung.
    for (qint32 i = 1; i <= werte.asArray().upperBound(); ++i) {
        const SafeArray& z = werte.asArray().at(i).asArray();
        l << toText(z.at(1)) + QLatin1Char('=') + toText(z.at(4)) + QLatin1Char('/') + toText(z.at(6));
    }
    return l;
}

} // namespace

TEST_P(Schluessel302, ZweiBenutzerLernenInEinerTabelle)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    // Both sessions are open before the first write. The second one must add its key to the table
    // as it is by then, or Rampe would be lost.
    const ObjectRef wartung = anmelden(QStringLiteral("WARTUNG"));
    lernen(admin, "1599000077", "15,00", "Rampe");
    lernen(wartung, "1599000088", "8,00", "Griff");
    // A known key keeps its place and takes the new values.
    lernen(admin, "1599000001", "51,00", "Rollator");
    // The order counts too: 1599000001 was changed last but stays first, and the two new keys
    // follow the existing ones in the order they were learned.
    EXPECT_EQ(schlüssel(),
        (QStringList {QStringLiteral("1599000001=51,00/Rollator"),
            QStringLiteral("1599000002=12,50/Gehstock"),
            QStringLiteral("1599000077=15,00/Rampe"),
            QStringLiteral("1599000088=8,00/Griff")}));
}

TEST_P(Schluessel302, OhneRechtWirdNichtsGeschrieben)
{
    // Taken before the attempt and compared as a whole afterwards, so a partial write would be
    // noticed along with the missing error.
    const QStringList vorher = schlüssel();
    const ObjectRef sachbearbeiter = anmelden(QStringLiteral("AUSKUNFT"));
    EXPECT_THROW(lernen(sachbearbeiter, "1599000099", "1,00", "X"), AutomationError);
    EXPECT_EQ(schlüssel(), vorher);
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    // ADMIN may write keys, as the test above shows, so this error can only come from the table or
    // the entry and not from a missing right. An unknown table is refused, not created.
    Args leer;
    leer.name(QStringLiteral("sKennung"), Variant(QStringLiteral("GIBTESNICHT")))
        .name(QStringLiteral("sSchlüssel"), Variant("1"));
    EXPECT_THROW(invoke(objekt(admin, QStringLiteral("SchluesselVerzeichnis")),
                     QStringLiteral("SchlüsselEintragSchreiben"),
                     InvokeKind::Method,
                     leer),
        AutomationError);
}

TEST_P(Schluessel302, LernenMitDemRechtNachrichtenZuÄndern)
{
    // The file-transfer clerk may change messages but not key tables: it learns a position, yet
    // writes neither another field of it nor a key of another table.
    const ObjectRef clerk = anmelden(QStringLiteral("DATEITRANSFER"));
    // Goes through although the right to change key tables is missing: amount and text are the
    // fields that learning may write.
    lernen(clerk, "1599000066", "3,00", "Stütze");
    EXPECT_TRUE(schlüssel().contains(QStringLiteral("1599000066=3,00/Stütze")));
    // The key is the one just learned and the table the permitted one; only the field vDaten3
    // differs, so the refusal must be due to it.
    Args daten3;
    daten3.name(QStringLiteral("sKennung"), Variant(QStringLiteral("HILFSMITTEL")))
        .name(QStringLiteral("sSchlüssel"), Variant(QStringLiteral("1599000066")))
        .name(QStringLiteral("vDaten3"), Variant(QStringLiteral("x")));
    EXPECT_THROW(invoke(objekt(clerk, QStringLiteral("SchluesselVerzeichnis")),
                     QStringLiteral("SchlüsselEintragSchreiben"),
                     InvokeKind::Method,
                     daten3),
        AutomationError);
    // The reverse case: vBezeichnung was accepted above, so here it is the other table that is
    // refused.
    Args andere;
    andere.name(QStringLiteral("sKennung"), Variant(QStringLiteral("302_MWS")))
        .name(QStringLiteral("sSchlüssel"), Variant(QStringLiteral("9")))
        .name(QStringLiteral("vBezeichnung"), Variant(QStringLiteral("x")));
    EXPECT_THROW(invoke(objekt(clerk, QStringLiteral("SchluesselVerzeichnis")),
                     QStringLiteral("SchlüsselEintragSchreiben"),
                     InvokeKind::Method,
                     andere),
        AutomationError);
}

// Three tests on two backends, six runs in all.
INSTANTIATE_TEST_SUITE_P(Backends,
    Schluessel302,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);
