// SPDX-License-Identifier: GPL-3.0-or-later
// SchluesselListe: the key directories of several identifiers in one call, found without regard
// to case, in the order asked, unknown ones left out.
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "server_fixture.h"

#include <vector>

namespace
{

using namespace platform::automation;
using servertest::Backend;

using SchluesselListe = servertest::ServerTest;

/// The identifiers of the answer's rows, from element 1 on.
std::vector<QString> kennungen(const Variant& antwort)
{
    // Keeps the order and the duplicates of the answer, as the test compares both. With an upper
    // bound of 0 the loop does not run and the list stays empty.
    std::vector<QString> k;
    const SafeArray& a = antwort.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        k.push_back(toText(a.at(i).asArray().at(0)));
    return k;
}

TEST_P(SchluesselListe, FindetJedeKennungOhneRücksichtAufSchreibungInDerGefragtenFolge)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    // The identifiers as they are stored. The questions vary the case, but the answers must come
    // back in this spelling.
    const QString inhalt = QStringLiteral("105_Inhaltstyp");
    const QString datei = QStringLiteral("105_Dateityp");
    struct Fall
    {
        const char* name;
        // Either an array, whose element 0 is a filler and not a question, or a single identifier
        // as a plain value.
        Variant frage;
        std::vector<QString> antwort;
    };
    // In the first case the unknown identifier drops out without leaving a gap, and the one asked
    // twice is answered twice: four questions, three rows.
    const Fall fälle[] = {
        {"mehrere, Schreibung, unbekannt, doppelt",
            SafeArray::of({Variant::null(),
                Variant("105_dateityp"),
                Variant("gibt es nicht"),
                Variant("105_INHALTSTYP"),
                Variant(datei)}),
            {datei, inhalt, datei}},
        {"eine als Wert", Variant(inhalt), {inhalt}},
        {"keine", SafeArray::of({Variant::null()}), {}},
        {"nur unbekannte", SafeArray::of({Variant::null(), Variant("x"), Variant("")}), {}},
    };
    for (const Fall& f : fälle) {
        const Variant antwort = callMethod(s, QStringLiteral("SchluesselListe"), {f.frage});
        // Even without a hit the answer must be an array; kennungen relies on it.
        ASSERT_TRUE(antwort.isArray()) << f.name;
        EXPECT_EQ(kennungen(antwort), f.antwort) << f.name;
    }
    // A row as the key-directory objects are initialised from it.
    const Variant antwort = callMethod(s, QStringLiteral("SchluesselListe"), {Variant(datei)});
    const SafeArray& zeile = antwort.asArray().at(1).asArray();
    // In a row, element 0 is the identifier, 1 the array of its entries, 2 and 3 are numbers and 4
    // is the title.
    EXPECT_EQ(toLong(zeile.at(2)), 1);
    EXPECT_EQ(toLong(zeile.at(3)), 2);
    EXPECT_EQ(toText(zeile.at(4)), QStringLiteral("Dateityp des Anhangs"));
    ASSERT_TRUE(zeile.at(1).isArray());
    EXPECT_GE(zeile.at(1).asArray().upperBound(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, SchluesselListe, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
