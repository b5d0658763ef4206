// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch statistics' rules: procedures, client condition, counters and error rows.
#include "dialogs/overviews/dispatch_statistics/statistik_regeln.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using namespace versandstatistik;
using platform::automation::SafeArray;
using platform::automation::Variant;

// The name lookups use ASSERT because the pointers are dereferenced right after; a null one would
// crash the run instead of failing the test.
TEST(Verfahren, TabelleUndFehlerSpalten)
{
    ASSERT_EQ(VerfahrensTabelle().size(), 17);
    // The DGUV entry stands for the number and types of §301 Abs 1.
    const Verfahren* dguv = VerfahrenNamens(QStringLiteral("§301 Abs 1 SGB V DGUV"));
    ASSERT_TRUE(dguv);
    EXPECT_STREQ(dguv->nummerVon, "§301 Abs 1 SGB V");
    const Verfahren* reha = VerfahrenNamens(QStringLiteral("§301 Abs 4 SGB V"));
    ASSERT_TRUE(reha);
    EXPECT_TRUE(reha->bindung);
    const Variant s = FehlerSpalten(*reha);
    ASSERT_TRUE(s.isArray());
    // Position 0 holds a plain text, while positions 1 and 6 hold nested arrays, which is why
    // those go through element with a second index.
    EXPECT_EQ(listenvorlage::text(s.asArray().at(0)), "MEDR05");
    EXPECT_EQ(listenvorlage::text(listenvorlage::element(s.asArray().at(1), 2)), "KennzeichenFehlerliste = 'FWH'");
    EXPECT_EQ(listenvorlage::text(listenvorlage::element(s.asArray().at(6), 0)), "Nachricht");
    const Verfahren* p302 = VerfahrenNamens(QStringLiteral("§302 SGB V"));
    ASSERT_TRUE(p302);
    EXPECT_FALSE(p302->bindung);
    EXPECT_TRUE(p302->leistungserbringer);
    // With bindung false the array still exists, but its first entry is Null instead of a name, so
    // callers have to test for that before reading it as text.
    EXPECT_TRUE(FehlerSpalten(*p302).asArray().at(0).isNull());
}

TEST(Mandant, BedingungMitGedoppeltemHochkomma)
{
    const Verfahren& v301 = *VerfahrenNamens(QStringLiteral("§301 Abs 1 SGB V"));
    // Only the part before the semicolon enters the condition. The leading " AND " lets the text
    // be appended to an existing WHERE clause, and Nachricht.FallNr refers to the table of that
    // outer query.
    EXPECT_EQ(MandantBedingung(v301, QStringLiteral("260100000; Klinik"), false, false),
        " AND EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = '260100000' AND Nachricht.FallNr = F.Nummer)");
    // The apostrophe is doubled so that it does not end the SQL literal early: 26'100000 becomes
    // '26''100000'.
    EXPECT_TRUE(MandantBedingung(v301, QStringLiteral("26'100000; X"), false, true).contains("'26''100000'"));
    // The last argument negates the condition, here for a client given as a bare number without a
    // semicolon and name.
    EXPECT_TRUE(MandantBedingung(v301, QStringLiteral("260100000"), false, true).contains("NOT EXISTS"));
    // §301, its DGUV entry and PKV on the insurer side go over the insurer case.
    for (const char* name : {"§301 Abs 1 SGB V", "§301 Abs 1 SGB V DGUV", "PKV 301"}) {
        // The names are narrow literals in which § takes two bytes, so they are decoded as UTF-8
        // to match the table.
        const Verfahren& v = *VerfahrenNamens(QString::fromUtf8(name));
        // The third argument picks the case table: true leads to FallKK with IKKK, false to
        // FallKH.
        EXPECT_TRUE(MandantBedingung(v, QStringLiteral("100000001"), true, false).contains("FallKK F WHERE F.IKKK"))
            << name;
        EXPECT_TRUE(MandantBedingung(v, QStringLiteral("100000001"), false, false).contains("FallKH")) << name;
    }
    // Supplement heads are tied to the counted message by its number.
    for (const char* name : {"§295 SGB V", "Statistik BPflV", "§137 SGB V", "§302 SGB V"}) {
        const QString b
            = MandantBedingung(*VerfahrenNamens(QString::fromUtf8(name)), QStringLiteral("123456789"), false, false);
        // This term must close the subquery. Without it EXISTS would hold for every message as
        // soon as a single head of that client existed.
        EXPECT_TRUE(b.endsWith(" AND N.NachrichtNr = Nachricht.Nummer)")) << name;
        EXPECT_TRUE(b.contains("N.LeistungsErbringerIK = '123456789'")) << name;
    }
    // The two procedures keep their heads in different supplement tables, so the table name has to
    // follow the procedure.
    EXPECT_TRUE(MandantBedingung(*VerfahrenNamens(QStringLiteral("§295 SGB V")), "1", false, false)
                    .contains("NachrichtenZusatz295"));
    EXPECT_TRUE(MandantBedingung(*VerfahrenNamens(QStringLiteral("§137 SGB V")), "1", false, false)
                    .contains("NachrichtenZusatzQS"));
}

TEST(Export, Name)
{
    // Day and month are written without leading zeros: 5 July 2024 gives 5, 7 and 2024, hence
    // VS572024.
    EXPECT_EQ(ExportName(QDate(2024, 7, 5)), "VS572024");
    EXPECT_EQ(ExportName(QDate(2024, 12, 31)), "VS31122024");
}

TEST(Zählung, StatusUndSeiten)
{
    struct Fall
    {
        const char* status;
        const char* von;
        const char* nach;
        // The flags are independent of each other, as one message may land in several lists: "M"
        // without a receiver is both faulty and changed.
        bool positiv, fehlerhaft, verändert, verdichtet;
    };
    const Fall fälle[] = {
        {"E", "KH", "KK", false, true, false, false}, // an error status is faulty despite a receiver
        {"V", "KH", "KK", true, false, false, true}, // condensed and positive, counted twice
        {"M", "KH", "", false, true, true, false}, // without receiver
        {"R", "KH", "KH", false, true, true, false}, // receiver equals sender
        {"A", "KH", "KK", true, false, false, false},
        {"EV", "KH", "KK", true, false, false, false}, // a status of two letters is neither E nor V
        {"", "KH", "KK", true, false, false, false}, // no status
        {"m", "KH", "KK", true, false, false, false}, // the letters as written
    };
    for (const Fall& f : fälle) {
        // A fresh counter per row makes a list size of 1 mean that this very message was filed
        // there, and a false flag also proves that it was not.
        Zählung z;
        z.einordnen({7, f.status, f.von, f.nach}, Art::Normal);
        EXPECT_EQ(z.positiv.size() == 1, f.positiv) << f.status;
        EXPECT_EQ(z.fehlerhaft.size() == 1, f.fehlerhaft) << f.status;
        EXPECT_EQ(z.verändert.size() == 1, f.verändert) << f.status;
        EXPECT_EQ(z.verdichtet.size() == 1, f.verdichtet) << f.status;
    }
    Zählung z;
    z.einordnen({1, "V", "KH", "KK"}, Art::Normal);
    // The total counts entries, not distinct messages: the single "V" message stands in positiv
    // and in verdichtet, which makes 2.
    EXPECT_EQ(z.gesamt(), 2);
    Zählung k;
    // Both messages go into the same counter, so comparing whole lists also shows that neither
    // strays into the other's: 1 belongs in fehlerhaft and geprüft, 2 in positiv and abgegrenzt.
    k.einordnen({1, "C", "KK", "KH"}, Art::FehlerDerKasse);
    k.einordnen({2, "S", "KK", "KH"}, Art::AndereDerKasse);
    EXPECT_EQ(k.fehlerhaft, QList<qint32> {1});
    EXPECT_EQ(k.positiv, QList<qint32> {2});
    EXPECT_EQ(k.geprüft, QList<qint32> {1});
    EXPECT_EQ(k.abgegrenzt, QList<qint32> {2});
    // A value equal to the second argument is raised by one, so 5 of 5 gives 6, while the smaller
    // 2 of 5 stays 2.
    EXPECT_EQ(BalkenWert(5, 5), 6);
    EXPECT_EQ(BalkenWert(2, 5), 2);
}

TEST(Fehler, ZeilenDerÜbersicht)
{
    const auto werte = [](std::initializer_list<const char*> w) {
        std::vector<Variant> v;
        for (const char* t : w)
            v.emplace_back(QString::fromUtf8(t));
        // The 1 is the lower bound, so these inner lists count from 1, unlike the row built below,
        // which passes no bound.
        return Variant(SafeArray::of(std::move(v), 1));
    };
    // The inner lists run in parallel: the entries at one position together describe one error, so
    // two entries in each make two errors. The closing 42 is the message number.
    const Variant zeile = Variant(SafeArray::of({Variant(true),
        werte({"A1", "b2"}),
        werte({"FAL", "FAL"}),
        werte({"1", "2"}),
        werte({"Text A", "Text B"}),
        werte({"1", "2"}),
        Variant(42)}));
    const auto zeilen = FehlerZeilen(Variant(SafeArray::of({zeile}, 1)));
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen.at(0).nachricht, 42);
    ASSERT_EQ(zeilen.at(0).fehler.size(), 2);
    // The result counts from 0, so index 1 is the second error. Its code keeps its lower case, and
    // its text must come from the same position.
    EXPECT_EQ(zeilen.at(0).fehler.at(1).code, "b2");
    EXPECT_EQ(zeilen.at(0).fehler.at(1).text, "Text B");
    // A Variant that holds no array yields an empty list.
    EXPECT_TRUE(FehlerZeilen(Variant()).isEmpty());
}

} // namespace
