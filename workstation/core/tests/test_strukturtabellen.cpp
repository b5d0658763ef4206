// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/strukturtabellen.h"

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Checks which lookups in Strukturtabellen are answered from its cache and which reach the server.
// The fixture passes in two functions: one plays the server, counting aufrufe and returning
// antwort, the other counts the checks made after a failure. A test sets antwort, looks rows up
// and reads the counters. A row is an array with its number in element 0 and its name in element
// 1, and either can serve as the key.
Variant zeile(int nummer, const char* name)
{
    return Variant(SafeArray::of({Variant(nummer), Variant(name)}));
}

struct Tabellen : testing::Test
{
    int aufrufe = 0;
    int pruefungen = 0;
    // How many of the next server calls throw; each failing call lowers it by one.
    int fehlschlaege = 0;
    Variant antwort;
    Strukturtabellen st {[this](const QString&, const Variant&) {
                             ++aufrufe;
                             if (fehlschlaege > 0) {
                                 --fehlschlaege;
                                 throw platform::automation::AutomationError(-1, QStringLiteral("weg"));
                             }
                             return antwort;
                         },
        [this] { ++pruefungen; }};
    // The lookup gives an optional that is dereferenced directly, so the member has to exist. The
    // two names show that it carries a "db" prefix in either case.
    size_t gv = *Strukturtabellen::tabelleZuMember(QStringLiteral("dbGesetzesVorlage"));
    size_t zuordnung = *Strukturtabellen::tabelleZuMember(QStringLiteral("DBSEGMENTFELDTYPZUORDNUNG"));
};

TEST_F(Tabellen, ZeileNachNummerUndNameAusDemCache)
{
    antwort = zeile(3, "§301 Abs 1 SGB V");
    EXPECT_EQ(st.holen(gv, Variant(3)), antwort);
    EXPECT_EQ(st.holen(gv, Variant(3)), antwort);
    // The row was fetched by number, but its name was indexed too, and the comparison ignores
    // case.
    EXPECT_EQ(st.holen(gv, Variant(QStringLiteral("§301 ABS 1 sgb v"))), antwort);
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(Tabellen, NameNichtImIndexFragtDenServerMitDemNamen)
{
    antwort = zeile(7, "PKV 301");
    EXPECT_EQ(st.holen(gv, Variant(QStringLiteral("pkv 301"))), antwort);
    // The answer to a lookup by name is also stored under its number, 7.
    EXPECT_EQ(st.holen(gv, Variant(7)), antwort);
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(Tabellen, AlleZeilenErreichenImmerDenServer)
{
    // Element 0 is empty; the rows begin at element 1.
    antwort = Variant(SafeArray::of({Variant(), zeile(1, "a"), zeile(2, "b")}));
    st.TabelleHolen(QStringLiteral("GesetzesVorlage"));
    st.TabelleHolen(QStringLiteral("GesetzesVorlage"));
    EXPECT_EQ(aufrufe, 2);
    // Fetching the whole table fills the cache row by row, so row 2 needs no further call.
    EXPECT_EQ(st.holen(gv, Variant(2)), zeile(2, "b"));
    EXPECT_EQ(aufrufe, 2);
}

class NieGespeichert : public Tabellen, public testing::WithParamInterface<int>
{
};

TEST_P(NieGespeichert, SchluesselUndAntwortenOhneCache)
{
    // 0: key 0; 1: negative key; 2: "-" text; 3: answer with element 0 of 0; 4: with an Integer
    const int fall = GetParam();
    // Key 5 with a matching row would be cached; each case then changes one thing that prevents
    // it.
    Variant key = Variant(5);
    antwort = zeile(5, "x");
    if (fall == 0)
        key = Variant(0);
    if (fall == 1)
        key = Variant(-2);
    if (fall == 2)
        key = Variant(QStringLiteral("-x"));
    if (fall == 3)
        antwort = zeile(0, "x");
    if (fall == 4)
        antwort = Variant(SafeArray::of({Variant(qint16(5)), Variant("x")}));
    st.holen(gv, key);
    st.holen(gv, key);
    // Two calls for two lookups: nothing was kept from the first.
    EXPECT_EQ(aufrufe, 2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, NieGespeichert, testing::Range(0, 5));

TEST_F(Tabellen, UnbekannteOderBenutzerTabelleGibtArrayMitNull)
{
    // The second name differs from a valid one in case alone: unlike the member lookup above,
    // TabelleHolen is case-sensitive.
    for (const char* name : {"Benutzer", "gesetzesvorlage", ""}) {
        const Variant r = st.TabelleHolen(QString::fromUtf8(name));
        ASSERT_TRUE(r.isArray());
        EXPECT_TRUE(r.asArray().at(0).isNull());
    }
    EXPECT_EQ(aufrufe, 0);
}

TEST_F(Tabellen, FehlerWirdNachPruefungEinmalWiederholt)
{
    antwort = zeile(4, "y");
    // The first call throws, the check runs once and the repeated call succeeds.
    fehlschlaege = 1;
    EXPECT_EQ(st.holen(gv, Variant(4)), antwort);
    EXPECT_EQ(pruefungen, 1);
    // Now the repetition fails as well and the error reaches the caller. The key must be a new
    // one, since row 4 is cached and would not call the server.
    fehlschlaege = 2;
    EXPECT_THROW(st.holen(gv, Variant(9)), platform::automation::AutomationError);
}

TEST_F(Tabellen, TextFuerTabelleOhneNamensIndexIstEinFehler)
{
    EXPECT_THROW(st.holen(zuordnung, Variant(QStringLiteral("abc"))), platform::automation::AutomationError);
    // The error is raised before the server is asked.
    EXPECT_EQ(aufrufe, 0);
}

} // namespace

namespace
{

TEST_F(Tabellen, MehrereZeilenAusDemCacheUndVomServer)
{
    antwort = zeile(3, "§301 Abs 1 SGB V");
    st.holen(gv, Variant(3));
    // The keys start at index 1, and the result takes over that lower bound. A number and a name
    // may stand side by side in one list.
    const Variant zeilen = st.zeilenHolen(QStringLiteral("GesetzesVorlage"),
        Variant(SafeArray::of({Variant(3), Variant(QStringLiteral("§301 abs 1 sgb v"))}, 1)));
    ASSERT_EQ(zeilen.asArray().lowerBound(), 1);
    EXPECT_EQ(zeilen.asArray().at(1), antwort);
    EXPECT_EQ(zeilen.asArray().at(2), antwort);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_THROW(st.zeilenHolen(QStringLiteral("Krankenhaus"), Variant(SafeArray::of({Variant(1)}))),
        platform::automation::AutomationError);
    // A single key that is not wrapped in an array is refused.
    EXPECT_THROW(st.zeilenHolen(QStringLiteral("GesetzesVorlage"), Variant(1)), platform::automation::AutomationError);
}

} // namespace
