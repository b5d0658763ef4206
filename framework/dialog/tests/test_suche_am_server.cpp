// SPDX-License-Identifier: GPL-3.0-or-later
// The search language and the typed-text patterns against the server stand-in, on both
// databases: every criterion the stand-in declares can be searched, and a typed "%", "_" or
// "'" finds itself and nothing else.
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "server_fixture.h"

#include <algorithm>

using namespace platform::automation;
using framework::dialog::KriterienListe;
using framework::dialog::Kriterium;
using servertest::ServerTest;

namespace
{

/// A value the criterion's type takes, in the search language's double quotes.
QString wert(const Kriterium& k)
{
    // A list criterion is asked for the second part of its last list entry, not for its key; a
    // list criterion without entries falls through to the choice by type.
    if (k.istListe() && !k.werteListe.empty())
        return QLatin1Char('"') + k.werteListe.back().second + QLatin1Char('"');
    // "ListeLong" loses its first five letters and counts as Long. The prefix is found in any
    // case, the type names below are compared exactly.
    const QString typ
        = k.typName.startsWith(QLatin1String("Liste"), Qt::CaseInsensitive) ? k.typName.mid(5) : k.typName;
    if (typ == QLatin1String("Long") || typ == QLatin1String("Integer") || typ == QLatin1String("Byte"))
        return QStringLiteral("\"1\"");
    if (typ == QLatin1String("Date") || typ == QLatin1String("DateTime"))
        return QStringLiteral("\"01.02.2026\"");
    if (typ == QLatin1String("Boolean"))
        return QStringLiteral("\"Wahr\"");
    // Text criteria, those with an empty type name and any type not named above end here.
    return QStringLiteral("\"A\"");
}

using SuchTest = ServerTest;

// Each criterion goes the whole way: read from the object's ObjektKriterien, written as a search
// text, translated into a condition and run by the server.
TEST_P(SuchTest, JedesKriteriumJederKlasseLässtSichSuchen)
{
    const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
    int geprüft = 0;
    for (const platform::server::Klasse& klasse : platform::server::Schema::instance().klassen()) {
        if (klasse.intern || klasse.kriterien.empty())
            continue;
        SCOPED_TRACE(klasse.name.toStdString());
        const ObjectRef o = objekt(sitzung, klasse.name);
        const KriterienListe liste
            = KriterienListe::ausObjektKriterien(getProperty(o, QStringLiteral("ObjektKriterien")));
        // A criterion lost or doubled while the list is read stops the test here, before the loop
        // could pass over it.
        ASSERT_EQ(liste.eintraege().size(), klasse.kriterien.size());
        for (const Kriterium& k : liste.eintraege()) {
            SCOPED_TRACE(k.anzeigeName.toStdString());
            // The language splits at blanks and its delimiters: a display name is one word.
            EXPECT_FALSE(k.anzeigeName.contains(QRegularExpression(QStringLiteral("[\\s()\\[\\];/\\\\'\"]"))));
            QStringList texte {k.anzeigeName + QStringLiteral(" = ") + wert(k)};
            // Text criteria get a second search: the name in capitals, a pattern, "Oder" and "<>".
            // It holds only if names are found regardless of case.
            if (!k.istListe() && (k.typName == QLatin1String("String") || k.typName.isEmpty()))
                texte << k.anzeigeName.toUpper() + QStringLiteral(" Wie \"A*\" Oder ") + k.anzeigeName
                        + QStringLiteral(" <> \"B\"");
            for (const QString& text : texte) {
                SCOPED_TRACE(text.toStdString());
                const QString bedingung = framework::dialog::kalVORITesVorgabe::VorgabeÜbersetzen(Variant(text), liste);
                // The condition must open with the field name in place of the display name: a
                // field Ort gives "((Ort)".
                EXPECT_TRUE(bedingung.startsWith(QStringLiteral("((") + k.feldName + QLatin1Char(')')))
                    << bedingung.toStdString();
                // A condition the server refuses counts as a failure of this text alone, and the
                // loop goes on to the next criterion.
                try {
                    callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
                } catch (const AutomationError& e) {
                    ADD_FAILURE() << bedingung.toStdString() << ": " << e.description().toStdString();
                }
                // Search texts are counted, not criteria, so a text criterion adds two.
                ++geprüft;
            }
        }
    }
    // Without a lower bound the test would also pass if the loops found nothing to search.
    EXPECT_GT(geprüft, 40);
}

/// The hospitals whose name holds the typed text, found through the pattern helper.
std::vector<int> gefunden(const ObjectRef& o, const QString& getippt)
{
    // The helper gets a "%" for each side of the typed text and must return the whole quoted
    // pattern, for nothing is added after it here.
    const QString bedingung = QStringLiteral("WHERE Name LIKE ")
        + framework::dialog::kalVORITesDialog::SQLLikeMuster(getippt, QStringLiteral("%"), QStringLiteral("%"));
    // Slot 0 of the field list stays empty, so Nummer is field 1, both in the request and in the
    // rows that come back.
    const SafeArray zeilen = callMethod(o,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant(), Variant("Nummer")})), Variant(bedingung)})
                                 .asArray();
    std::vector<int> nummern;
    for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
        nummern.push_back(toLong(zeilen.at(i).asArray().at(1)));
    // The condition asks for no order and the databases may differ in it, while the comparison
    // with the expected numbers depends on it.
    std::sort(nummern.begin(), nummern.end());
    return nummern;
}

TEST_P(SuchTest, GetippteSonderzeichenFindenSichSelbst)
{
    platform::server::Datenbank& db = platform::server::Server::instanz().db();
    // The names are bound as parameters, so their special characters reach the table unchanged.
    // They come in near pairs: an unescaped "100%" would also find number 12, an unescaped "k_n"
    // also number 14.
    db.ausführen(QStringLiteral("INSERT INTO \"Krankenhaus\" (\"Nummer\", \"IK\", \"Name\") VALUES "
                                "(11, '260100111', ?), (12, '260100122', ?), (13, '260100133', ?), "
                                "(14, '260100144', ?), (15, '260100155', ?), (16, '260100166', ?)"),
        {QStringLiteral("Klinik 100% Gesund"),
            QStringLiteral("Klinik 1000 Gesund"),
            QStringLiteral("Klinik_Nord"),
            QStringLiteral("KlinikXNord"),
            QStringLiteral("Klinik O'Neil"),
            QStringLiteral("Klinik C:\\Daten")});
    const ObjectRef sitzung = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef o = objekt(sitzung, QStringLiteral("Krankenhaus"));
    struct Fall
    {
        const char* getippt;
        std::vector<int> nummern;
    };
    // "k_n" and "klinik 100" are typed in small letters, so the search must ignore case on both
    // databases. The last case has no special character and finds both names holding "Klinik 100".
    const Fall fälle[] = {
        {"%", {11}},
        {"100%", {11}},
        {"_", {13}},
        {"k_n", {13}},
        {"'", {15}},
        {"O'Neil", {15}},
        {"\\", {16}},
        {":\\D", {16}},
        {"klinik 100", {11, 12}},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(gefunden(o, QString::fromUtf8(f.getippt)), f.nummern) << f.getippt;
}

INSTANTIATE_TEST_SUITE_P(Suche,
    SuchTest,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
