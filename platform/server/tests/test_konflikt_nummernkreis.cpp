// SPDX-License-Identifier: GPL-3.0-or-later
// Error numbers and number ranges: normalised, then checked for duplicates, then written.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "server_fixture.h"

#include <QSqlQuery>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

namespace
{

using KonfliktNummernkreis = servertest::ServerTest;

// Checks how error numbers and number ranges are normalised and which entries are refused, through
// the automation objects and with row counts taken from the database. anlegen adds one record and
// passes a refusal on to the test, while anzahl counts what was stored, with -1 for a query
// without a row so that a failure can't look like an empty table. The demo data brings rows of its
// own, so the counts use conditions that leave them out.
int anzahl(const char* tabelle, const QString& bedingung = {})
{
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromUtf8(tabelle)) + bedingung);
    return q.next() ? q.value(0).toInt() : -1;
}

/// The errors beside the demo's own ones of the conflict management.
const QString OhneDemoFehler = QStringLiteral(" WHERE \"Kennung\" NOT IN ('100', '200', '300')");

/// The ranges beside the demo's own ones of the two file tables.
const QString OhneDateiKreise = QStringLiteral(" WHERE \"Kennung\" NOT IN ('DIP', 'DKP')");

// AddNew, the write and Update form one unit. If the write is refused, CancelUpdate ends the
// started record before the error goes on, so the tests can use the same object for the next
// attempt.
void anlegen(const ObjectRef& o, const QString& methode, std::vector<Variant> werte)
{
    callMethod(o, QStringLiteral("AddNew"));
    try {
        callMethod(o, methode, std::move(werte));
    } catch (const AutomationError&) {
        callMethod(o, QStringLiteral("CancelUpdate"));
        throw;
    }
    callMethod(o, QStringLiteral("Update"));
}

} // namespace

TEST_P(KonfliktNummernkreis, FehlernummerAlsZahlEinmalig)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(admin, QStringLiteral("Fehler"));
    anlegen(o, QStringLiteral("FehlerSchreiben"), {Variant(" 0042 "), Variant("v"), Variant("Satz fehlt"), Variant(0)});
    // The read has one more position than the write, so written value 0 is found at index 1 and
    // value 1 at index 2. It follows Update directly, as the object still stands on the new
    // record.
    Args a {Variant(), Variant(), Variant(), Variant(), Variant()};
    for (size_t i = 0; i < 5; ++i)
        a.markByRef(i);
    invoke(o, QStringLiteral("FehlerLesen"), InvokeKind::Method, a);
    EXPECT_EQ(a.positional[1], Variant(QStringLiteral("42")));
    EXPECT_EQ(a.positional[2], Variant(QStringLiteral("V")));
    // Both spellings become 42, the number already stored, so the comparison is made after
    // normalising.
    for (const char* doppelt : {"42", "042"})
        EXPECT_THROW(
            anlegen(o, QStringLiteral("FehlerSchreiben"), {Variant(doppelt), Variant(""), Variant("x"), Variant(0)}),
            AutomationError)
            << doppelt;
    EXPECT_THROW(anlegen(o, QStringLiteral("FehlerSchreiben"), {Variant("12a"), Variant(""), Variant("x"), Variant(0)}),
        AutomationError);
    EXPECT_EQ(anzahl("Fehler", OhneDemoFehler), 1);
}

TEST_P(KonfliktNummernkreis, NummernkreisJeTabelleEinmalUndZählerImBereich)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(admin, QStringLiteral("NummernkreisTyp"));
    anlegen(o, QStringLiteral("NummernkreisSchreiben"), {Variant(" nk1 "), Variant("Nachricht"), Variant(2147483647)});
    anlegen(o, QStringLiteral("NummernkreisSchreiben"), {Variant("NK2"), Variant("Fall"), Variant(0)});
    // The first row names the table of the first range in other case and with spaces, the second
    // repeats its identifier. The last two lie just outside the accepted counters 0 to 2147483647;
    // 2147483648 is given as a double because it exceeds a signed 32-bit integer.
    const std::vector<std::vector<Variant>> falsch {{Variant("NK3"), Variant(" nachricht "), Variant(1)},
        {Variant("nk1"), Variant("Datei"), Variant(1)},
        {Variant("NK4"), Variant("Datei"), Variant(-1)},
        {Variant("NK5"), Variant("Datei"), Variant(2147483648.0)}};
    for (const auto& w : falsch)
        EXPECT_THROW(anlegen(o, QStringLiteral("NummernkreisSchreiben"), w), AutomationError)
            << toText(w[0]).toStdString();
    EXPECT_EQ(anzahl("NummernkreisTyp", OhneDateiKreise), 2);
    // Two ranges of this test and the demo's DIP and DKP make 4, so the refused attempts left no
    // row.
    EXPECT_EQ(anzahl("NummernkreisTyp"), 4);

    // Moving an existing range to the table of another one is refused as well.
    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = 'NK2'"))});
    callMethod(o, QStringLiteral("Edit"));
    EXPECT_THROW(
        callMethod(o, QStringLiteral("NummernkreisSchreiben"), {Variant("NK2"), Variant("Nachricht"), Variant(5)}),
        AutomationError);
    callMethod(o, QStringLiteral("CancelUpdate"));

    const ObjectRef sb = anmelden(QStringLiteral("SACHBEARBEITER"));
    // The clerk's whole attempt is one expression, so the step at which it is refused is left
    // open.
    EXPECT_THROW(anlegen(objekt(sb, QStringLiteral("NummernkreisTyp")),
                     QStringLiteral("NummernkreisSchreiben"),
                     {Variant("NK9"), Variant("Datei"), Variant(1)}),
        AutomationError);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, KonfliktNummernkreis, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
