// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free rules of the file-transfer program.
#include "dialogs/providers/datei_transfer/dateitransfer_logik.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace L = DateiTransferLogik;

// A value wrapped as a row of its own, at index 1; Werteliste treats it differently from a plain
// element.
Variant zeile(const QString& wert)
{
    return Variant(SafeArray::of({Variant(), Variant(wert)}));
}

// Builds one finding as the reader's answer carries it: tag at index 2, segment at 3, field at 4,
// text at 5 and code at 6.
Variant fehler(const char* tag, int segment, int feld, const char* text, const char* code = "12000")
{
    return Variant(SafeArray::of({Variant::null(),
        Variant::null(),
        Variant(QString::fromUtf8(tag)),
        Variant(segment),
        Variant(feld),
        Variant(QString::fromUtf8(text)),
        Variant(QString::fromUtf8(code))}));
}

TEST(DateiTransferLogik, WertelisteQuotetTexteUndLaesstZahlen)
{
    // Without values the result is an empty text, not "()".
    EXPECT_EQ(L::Werteliste(Variant(SafeArray(0, 0))), QString());
    // Element 0 is no value and is left out. The plain text "34" reads as a number and stays
    // unquoted.
    EXPECT_EQ(L::Werteliste(Variant(SafeArray::of({Variant(), Variant(12), Variant(QStringLiteral("34"))}))),
        QStringLiteral("(12, 34)"));
    // Values from rows are quoted even when numeric, and an apostrophe inside is doubled: a'b
    // becomes 'a''b'.
    EXPECT_EQ(
        L::Werteliste(Variant(SafeArray::of({Variant(), zeile(QStringLiteral("7")), zeile(QStringLiteral("a'b"))}))),
        QStringLiteral("('7', 'a''b')"));
    // With the second argument true, the numeric value of a row loses its quotes.
    EXPECT_EQ(
        L::Werteliste(Variant(SafeArray::of({Variant(), zeile(QStringLiteral("7"))})), true), QStringLiteral("(7)"));
    // A text that is no number cannot end the list.
    EXPECT_EQ(L::Werteliste(Variant(SafeArray::of({Variant(), Variant(QStringLiteral("1) OR (1=1"))}))),
        QStringLiteral("('1) OR (1=1')"));
}

TEST(DateiTransferLogik, MarkeUndAuswahlgroesse)
{
    // The mark goes together with the blank before it, if there is one.
    EXPECT_EQ(L::DateiMarkeEntfernen(QStringLiteral("a.edi **")), QStringLiteral("a.edi"));
    EXPECT_EQ(L::DateiMarkeEntfernen(QStringLiteral("a.edi *")), QStringLiteral("a.edi"));
    EXPECT_EQ(L::DateiMarkeEntfernen(QStringLiteral("a.edi*")), QStringLiteral("a.edi"));
    // A KB is 1000 bytes here, and the decimal place depends on the rounded value: 99940 bytes are
    // 99.94, shown as "99,9", while 99960 round up to "100" without a decimal. The last case adds
    // up to 1234667 bytes, hence "1.235" with a thousands separator.
    const std::pair<std::vector<qint64>, const char*> fälle[] = {{{}, "Ausgewählte Dateien: 0  --  0,0 KB"},
        {{99960}, "Ausgewählte Dateien: 1  --  100 KB"},
        {{99940}, "Ausgewählte Dateien: 1  --  99,9 KB"},
        {{1234567, 100}, "Ausgewählte Dateien: 2  --  1.235 KB"}};
    for (const auto& [längen, text] : fälle)
        EXPECT_EQ(L::AuswahlInfo(längen), QString::fromUtf8(text));
}

TEST(DateiTransferLogik, DateiMengePaartAuftragsdateien)
{
    // The third input is an order file given without its data file. It must yield an entry for
    // x.edi, with itself as the order file.
    const auto menge = L::DateiMenge(
        {QStringLiteral("C:\\t\\B.edi"), QStringLiteral("C:\\t\\a.edi"), QStringLiteral("C:\\t\\x.edi.AUF")},
        [](const QString& datei) {
            // Stands in for the search on disk: only B.edi has an order file, an empty text means
            // none.
            return datei.endsWith(QLatin1String("B.edi")) ? datei + QStringLiteral(".AUF") : QString();
        });
    ASSERT_EQ(menge.size(), 3u);
    // Sorted without regard to case; by character code "B.edi" would come before "a.edi".
    EXPECT_EQ(menge[0].datei, QStringLiteral("C:\\t\\a.edi"));
    EXPECT_EQ(menge[0].auftrag, QString());
    EXPECT_EQ(menge[1].datei, QStringLiteral("C:\\t\\B.edi"));
    EXPECT_EQ(menge[1].auftrag, QStringLiteral("C:\\t\\B.edi.AUF"));
    EXPECT_EQ(menge[2].datei, QStringLiteral("C:\\t\\x.edi"));
    EXPECT_EQ(menge[2].auftrag, QStringLiteral("C:\\t\\x.edi.AUF"));
}

TEST(DateiTransferLogik, FehlerlisteGruppiertNachPosition)
{
    // Element 0 is the head of the answer: its index 1 feeds WeitereNachrichten and its index 2
    // AntwortNummer, both checked below.
    const Variant antwort(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(true), Variant(3)})),
        fehler("FAB", 1, 4, "Fachabteilung fehlt"),
        fehler("", 0, 0, "Schlüssel unbekannt"),
        fehler("", 0, 0, "Max Mustermann", "00000"),
        fehler("ENA", 1, 2, "Entgeltart ungültig"),
        fehler("FAB", 1, 4, "Fachabteilung doppelt")}));
    // The row with code "00000" becomes the patient line at the top. The others are sorted by
    // position, so ENA precedes FAB although it came later. "Schlüssel unbekannt" has no position
    // and stays with the FAB row before it; "Fachabteilung doppelt" repeats that position, so only
    // its text follows, indented by the 12 characters that "FAB-001-04  " takes.
    EXPECT_EQ(L::FehlerlisteAufbereiten(antwort),
        (QStringList {QStringLiteral("Patient :    Max Mustermann"),
            QStringLiteral("ENA-001-02  Entgeltart ungültig"),
            QStringLiteral("FAB-001-04  Fachabteilung fehlt"),
            QStringLiteral("            Schlüssel unbekannt"),
            QStringLiteral("            Fachabteilung doppelt")}));
    // Rows without a position before any other keep the empty position.
    const Variant ohne(SafeArray::of(
        {Variant(SafeArray::of({Variant::null(), Variant(false), Variant(1)})), fehler("", 0, 0, "Datei fehlerhaft")}));
    EXPECT_EQ(L::FehlerlisteAufbereiten(ohne), QStringList {QStringLiteral("            Datei fehlerhaft")});
    EXPECT_TRUE(L::WeitereNachrichten(antwort));
    EXPECT_EQ(L::AntwortNummer(antwort), 3);
}

TEST(DateiTransferLogik, ServerNamenOhneVerzeichnisOderProgramm)
{
    // An empty result means the name is accepted; blanks and numeric endings are allowed.
    for (const char* gut : {"KH260100013.001", "daten.txt", "EXCEL 295.xlsx"})
        EXPECT_EQ(L::ServerNameFehler(QString::fromUtf8(gut)), QString()) << gut;
    // Refused are the empty name, both kinds of slash, "..", a drive prefix and program endings in
    // either case.
    for (const char* böse : {"", "../x", "..", "a/b", "a\\b", "C:x", "\\\\srv\\x", "setup.exe", "lib.DLL", "start.bat"})
        EXPECT_FALSE(L::ServerNameFehler(QString::fromUtf8(böse)).isEmpty()) << böse;
}

TEST(DateiTransferLogik, MandantenrechteUndMonat)
{
    // The doubled separator between two numbers produces no empty entry.
    EXPECT_EQ(
        L::MandantenNummern(QStringLiteral(">12>>34>")), (QStringList {QStringLiteral("12"), QStringLiteral("34")}));
    // ">ALL>" gives no list at all, which callers must tell apart from the empty list that ">"
    // gives.
    EXPECT_FALSE(L::MandantenNummern(QStringLiteral(">ALL>")).has_value());
    EXPECT_EQ(L::MandantenNummern(QStringLiteral(">")), QStringList());
    // A leap year: the period ends on the 29th.
    EXPECT_EQ(L::Monatszeitraum(QDate(2024, 2, 10)), std::make_pair(QDate(2024, 2, 1), QDate(2024, 2, 29)));
    EXPECT_EQ(L::Monatszeitraum(QDate(2026, 12, 31)), std::make_pair(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    // The input is in milliseconds: 3600000 + 120000 + 3000 are one hour, two minutes and three
    // seconds.
    EXPECT_EQ(L::Dauer(3723000), QStringLiteral("01:02:03"));
}

} // namespace
