// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off note reader and the placeholder trace module.
#include "dialogs/shared/list_template/abgrenz_status.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace A = listenvorlage::AbgrenzStatus;
namespace P = listenvorlage::kalVORITesDebugPlacebo;

// Checks that a cut-off outcome is read from the last entry of a note list alone, that a message
// is cut to its status at a separator, and that the trace helpers map level names and numbers and
// strip characters. The note tests build their input with this helper, which wraps texts into a
// 1-based array value. Notes are joined with the module's own marker instead of a literal one.
Variant einträge(std::initializer_list<QString> texte)
{
    std::vector<Variant> v;
    for (const QString& t : texte)
        v.emplace_back(t);
    return Variant(SafeArray::of(std::move(v), 1));
}

TEST(AbgrenzStatus, NurDerLetzteEintragZaehlt)
{
    const QString notiz
        = QStringLiteral("Abgegrenzt - Auftrag 12 angelegt") + A::Marke + QStringLiteral("01.03.2026 ADMIN");
    EXPECT_EQ(A::NotizAusEinträgen(einträge({QStringLiteral("erste Notiz"), notiz})), notiz);
    // An ordinary note after a cut-off note: no outcome.
    EXPECT_EQ(A::NotizAusEinträgen(einträge({notiz, QStringLiteral("Hinweis ohne Marke")})), "");
    EXPECT_EQ(A::NotizAusEinträgen(einträge({})), "");
    // An Empty value, which is no array at all, reads like a list without entries.
    EXPECT_EQ(A::NotizAusEinträgen(Variant()), "");
    EXPECT_EQ(A::MeldungAusNotiz(notiz), "Abgegrenzt - Auftrag 12 angelegt");
    EXPECT_EQ(A::AbgrenzStatusText(0), "");
}

TEST(AbgrenzStatus, ErgebnisBisZumTrenner)
{
    // The third row fixes the precedence: its colon stands first, yet the cut is at " - ". A colon
    // cuts only where no " - " follows, as in the second row.
    const struct
    {
        const char* meldung;
        const char* status;
    } fälle[] = {
        {"Abgegrenzt - Auftrag 12", "Abgegrenzt"},
        {"Fehler: keine Servicekennung", "Fehler"},
        {"Teilweise: 3 - 4 offen", "Teilweise: 3"},
        {"ohne Trenner", "ohne Trenner"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(A::StatusAusMeldung(QString::fromUtf8(f.meldung)), QString::fromUtf8(f.status)) << f.meldung;
}

TEST(DebugPlacebo, StufenUndDateinamen)
{
    // Level names match in any case, a numeric text stands for itself, and unknown text gives 0.
    EXPECT_EQ(P::DebugStufeNummer(QStringLiteral("warning")), 4);
    EXPECT_EQ(P::DebugStufeNummer(QStringLiteral("SQLSTATEMENTS")), 6);
    EXPECT_EQ(P::DebugStufeNummer(QStringLiteral("12")), 12);
    EXPECT_EQ(P::DebugStufeNummer(QStringLiteral("irgendwas")), 0);
    EXPECT_EQ(P::DebugStufeName(9), "NoDebug");
    EXPECT_EQ(P::DebugStufeName(1), "CriticalError");
    EXPECT_EQ(P::DateiNameOhneSonderzeichen(QStringLiteral("\\/:*?\"<>|")), "");
    EXPECT_EQ(P::DateiNameOhneSonderzeichen(QStringLiteral("VP:2026/03?.kon")), "VP202603.kon");
    EXPECT_EQ(P::ZeichenTilgen(QStringLiteral("a-b-c"), QStringLiteral("-")), "abc");
}

} // namespace
