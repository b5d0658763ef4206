// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokumentation/dokument_archiv.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace A = dokumentarchiv;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Checks the archive's rules with hand-built values, without a form or a server: the search
// condition, the list of key bindings, the invoice lines, the splitting of a document entry and
// the stored target folder. Each test builds its own input, so the tests can run in any order.
TEST(Dokumentarchiv, BedingungMitIKAlsLiteral)
{
    const QDateTime von(QDate(2026, 10, 1), QTime(0, 0));
    const QDateTime bis(QDate(2026, 12, 17), QTime(0, 0));
    const QString b = A::DateienBedingung(von, bis, 7, A::Gesetze()[1], QStringLiteral("12'; DROP"));
    EXPECT_TRUE(b.startsWith(QStringLiteral("WHERE (Bereitstellung BETWEEN ")));
    EXPECT_TRUE(
        b.contains(QStringLiteral(" AND VersandEinheitsTyp = 7 AND EXISTS(SELECT * FROM NachrichtenZusatz300 NZ")));
    // The quote in the IK comes out doubled, so the text after it stays inside the literal.
    EXPECT_TRUE(b.contains(QStringLiteral("NZ.LeistungsErbringerIK = '12''; DROP'")));
    EXPECT_EQ(A::Gesetze()[1].zusatzKlasse, QStringLiteral("Nachrichtenzusatz300"));
}

TEST(Dokumentarchiv, BindungenUndRechnungsnummern)
{
    // Covers three shapes of a binding: a nested array contributes its element 1 (A1), a number
    // stays bare, and a text is quoted as a whole, brackets included.
    const Variant bindungen(SafeArray::of({Variant(SafeArray::of({Variant(), Variant(QStringLiteral("A1"))})),
        Variant(17),
        Variant(QStringLiteral("1) OR (1=1"))}));
    EXPECT_EQ(A::BindungsListe(bindungen), QStringLiteral("('A1', 17, '1) OR (1=1')"));
    // Carries the last internal number from one call to the next: after the first call it is R2,
    // so the second call leaves out its leading R2.
    QString letzte;
    EXPECT_EQ(A::RechnungsnummernZeilen(
                  {{QStringLiteral("R1"), QStringLiteral("E1")}, {QStringLiteral("R2"), QStringLiteral("R2")}}, letzte),
        (QStringList {QStringLiteral("R1 -> E1"), QStringLiteral("R2")}));
    // Two files meeting at the same internal number show it once.
    EXPECT_EQ(A::RechnungsnummernZeilen(
                  {{QStringLiteral("R2"), QStringLiteral("R2")}, {QStringLiteral("R3"), QStringLiteral("E3")}}, letzte),
        QStringList {QStringLiteral("R3 -> E3")});
}

TEST(Dokumentarchiv, ArchivPfade)
{
    QString ordner;
    QString datei;
    ASSERT_TRUE(A::ArchivPfadTeilen(QStringLiteral("17; Ablage\\2026\\Rechnung fuer Datei17.pdf"), ordner, datei));
    EXPECT_EQ(ordner, QStringLiteral("Ablage\\2026"));
    EXPECT_EQ(datei, QStringLiteral("Rechnung fuer Datei17.pdf"));
    // Refused are a line of dashes, a file that is not a PDF, and a path that climbs with "..".
    EXPECT_FALSE(A::ArchivPfadTeilen(QString(222, QLatin1Char('-')), ordner, datei));
    EXPECT_FALSE(A::ArchivPfadTeilen(QStringLiteral("17; Ablage\\liste.txt"), ordner, datei));
    EXPECT_FALSE(A::ArchivPfadTeilen(QStringLiteral("17; Ablage\\../../x.pdf"), ordner, datei));
}

TEST(Dokumentarchiv, ZielordnerKommtAusDemselbenElementZurueck)
{
    const Variant gespeichert = A::AppIniSchreiben(QStringLiteral("/home/meier/Dokumente/"));
    EXPECT_EQ(A::AppIniOrdner(gespeichert), QStringLiteral("/home/meier/Dokumente/"));
    // An array holding just one text and a value that is no array both give an empty folder.
    EXPECT_EQ(A::AppIniOrdner(Variant(SafeArray::of({Variant(QStringLiteral("Dokumentation"))}))), QString());
    EXPECT_EQ(A::AppIniOrdner(Variant(QStringLiteral("x"))), QString());
}

} // namespace
