// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/datenformular.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using M = section302::KALVORITesDialogNachricht302;

// Checks the section-302 helpers for record types, rounding, dates, code tables, binding lists and
// routing codes with literal inputs, without opening a form. The binding test builds its lists
// with `bindung`, whose result holds Null, the object type and the number, and reads them back
// through `bindungen` as short texts, so that content and order are compared at once. The test of
// the deletion check puts its own function in place of the message display and takes it out again
// before it ends.
Variant bindung(qint32 typ, const char* nummer)
{
    return Variant(SafeArray::of({Variant::null(), Variant(typ), Variant(QString::fromUtf8(nummer))}));
}

// Flattens a binding list to "type:number" texts in list order, so type 104 with number "7" reads
// "104:7". Counting starts at 1 because element 0 of the list is the group marker, and a list of
// the marker alone gives no texts.
QStringList bindungen(const Variant& liste)
{
    QStringList l;
    for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i) {
        const SafeArray& b = liste.asArray().at(i).asArray();
        l << platform::automation::toText(b.at(1)) + QLatin1Char(':') + platform::automation::toText(b.at(2));
    }
    return l;
}

// The digits give the version and the letter behind them the record type; a name without a letter
// counts as "GN". The single digit of "SLLA6A" yields version 1, whereas "SLLA06A" yields 6.
// StartSatzart returns an empty text for the letters X and G.
TEST(Modul302, SatzartUndVersionAusDemVariantennamen)
{
    const struct
    {
        const char* name;
        const char* sart;
        int version;
    } fälle[]
        = {{"SLLA07", "GN", 7}, {"SLLA14C", "C", 14}, {"SLLA6A", "A", 1}, {"SLLA06A", "A", 6}, {"SLLA20D", "D", 20}};
    for (const auto& f : fälle) {
        const section302::Satzart s = section302::SatzartErmitteln(QString::fromUtf8(f.name));
        EXPECT_EQ(s.sart, QString::fromUtf8(f.sart)) << f.name;
        EXPECT_EQ(s.version, f.version) << f.name;
    }
    EXPECT_EQ(section302::StartSatzart(QStringLiteral("SLLA07")), QStringLiteral("GN"));
    EXPECT_EQ(section302::StartSatzart(QStringLiteral("SLLA14C")), QStringLiteral("C"));
    EXPECT_EQ(section302::StartSatzart(QStringLiteral("SLLA20S")), QStringLiteral("S"));
    EXPECT_EQ(section302::StartSatzart(QStringLiteral("SLLA06X")), QString());
    EXPECT_EQ(section302::StartSatzart(QStringLiteral("SLLA06G")), QString());
}

// The full variant name "SLLA06A" finds no side, while the bare type "SLLA" does: the look-up
// expects the message type without version and letter.
TEST(Modul302, NachrichtenTypSeite)
{
    M m;
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("SLLA")), QStringLiteral("KH"));
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("SLGA-R")), QStringLiteral("KH"));
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("SLZA")), QStringLiteral("KK"));
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("FEHL302")), QStringLiteral("FEHL"));
    EXPECT_EQ(m.NachrichtenTypSeite(QStringLiteral("SLLA06A")), QString());
}

TEST(Modul302, AufCentRundenRundetDenBetragUndBehältDasVorzeichen)
{
    const std::pair<double, double> fälle[] = {{0.125, 0.13},
        {0.1, 0.1},
        {2, 2},
        {12.3449, 12.34},
        {12.345, 12.35},
        // The magnitude is rounded: cutting toward zero gave -12,33.
        {-12.345, -12.35},
        {-0.005, -0.01},
        {-2.344, -2.34}};
    for (const auto& [wert, erwartet] : fälle)
        EXPECT_DOUBLE_EQ(platform::automation::toDouble(M::AufCentRunden(wert)), erwartet) << wert;
}

// The rejected inputs fail for different reasons: "2026010" and "202601051" by their length,
// "2026-1-5" and "2026 105" by a character that is no digit although they have eight, "20250229"
// and "20261301" by the calendar. "20240229" passes as a leap day.
TEST(Modul302, AnzeigedatumNurFürEinGültigesAchtstelligesDatum)
{
    // A segment date shows as day, month and year; anything else shows as it is.
    const struct
    {
        const char* segment;
        const char* anzeige;
    } fälle[] = {
        {"20260105", "05.01.2026"},
        {"19991231", "31.12.1999"},
        {"20240229", "29.02.2024"},
        {"00010101", "01.01.0001"},
        {"20250229", "20250229"},
        {"20261301", "20261301"},
        {"2026010", "2026010"},
        {"202601051", "202601051"},
        {"2026-1-5", "2026-1-5"},
        {"2026 105", "2026 105"},
        {"", ""},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(section302::Segmente::Anzeigedatum(QString::fromLatin1(f.segment)), QString::fromLatin1(f.anzeige))
            << f.segment;
}

// The code may carry its description, as in "19; Sonstiger". The table is not chosen by whole
// tens: 36 and 39 belong to the same one while 37 between them has none, and 47 has one but 48
// does not.
TEST(Modul302, SchlüsselTabelleZuAbrechnungsCode)
{
    const std::pair<const char*, const char*> fälle[] = {{"10", "HILFSMITTEL"},
        {"18", "HILFSMITTEL"},
        {"19; Sonstiger", "HILFSMITTEL"},
        {"22", "HEILMITTEL"},
        {"36", "HAUSHALTSHILFE"},
        {"39", "HAUSHALTSHILFE"},
        {"37", ""},
        {"47", "KRANKENTRANSPORT"},
        {"48", ""},
        {"50", "HEBAMMEN"},
        {"56", "DIALYSELEISTUNGEN"},
        {"60", "BETRIEBSHILFE"},
        {"68", "SONSTIGE"},
        {"", ""},
        {"x1", ""}};
    for (const auto& [code, tabelle] : fälle)
        EXPECT_EQ(M::SchlüsselTabelleZuAbrechnungsCode(QString::fromUtf8(code)), QString::fromUtf8(tabelle)) << code;
}

// The first entry stays although it does not begin with the group's letter, so the list can always
// show "no selection".
TEST(Modul302, AuswahlEinschränkenBehältDieEinträgeDerGruppe)
{
    platform::ui::ComboBox c;
    for (const char* e : {"<keine Auswahl>", "A1; Kostenvoranschlag", "B1; Heilmittel", "A2; Genehmigung"})
        c.AddItem(QString::fromUtf8(e));
    // Selects "B1; Heilmittel", an entry the restriction removes, to show that the selection then
    // falls back to index 0.
    c.setListIndex(2);
    M::AuswahlEinschränken(QStringLiteral("A"), &c);
    // Asserted rather than expected, since the entries up to index 2 are read next.
    ASSERT_EQ(c.ListCount(), 3);
    EXPECT_EQ(c.List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(c.List(1), QStringLiteral("A1; Kostenvoranschlag"));
    EXPECT_EQ(c.List(2), QStringLiteral("A2; Genehmigung"));
    EXPECT_EQ(c.ListIndex(), 0);
}

// Type 103 stands in the list twice, and the number read is that of the later binding, 5 and not
// 3.
TEST(Modul302, BindungenJeObjekttyp)
{
    Variant liste(SafeArray::of({Variant(SafeArray::of({Variant::null()})),
        bindung(104, "7"),
        bindung(27, "99"),
        bindung(103, "3"),
        bindung(103, "5")}));
    EXPECT_EQ(M::LeistungserbringerNummer(liste), 5);
    // Adding replaces the binding of the same type: "104:7" goes and "104:8" is appended at the
    // end, while the other types keep their order.
    M::BindungHinzufügen(104, QStringLiteral("8"), liste);
    EXPECT_EQ(bindungen(liste), (QStringList {"27:99", "103:3", "103:5", "104:8"}));
    // Removal takes out both bindings of type 103, after which the number reads 0.
    M::BindungenEntfernen(103, liste);
    EXPECT_EQ(bindungen(liste), (QStringList {"27:99", "104:8"}));
    EXPECT_EQ(M::LeistungserbringerNummer(liste), 0);
    // An empty Variant is accepted as a list: reading gives 0, and the first addition turns it
    // into an array with the binding at index 1.
    Variant leer;
    EXPECT_EQ(M::LeistungserbringerNummer(leer), 0);
    M::BindungHinzufügen(103, QStringLiteral("1"), leer);
    EXPECT_EQ(bindungen(leer), (QStringList {"103:1"}));
}

TEST(Modul302, SummenStatusTextUndLöschenZulässig)
{
    EXPECT_EQ(M::SummenStatusText(QStringLiteral("39")), QStringLiteral("Angehörige Ost"));
    EXPECT_EQ(M::SummenStatusText(QStringLiteral("12")), QString());
    QStringList meldungen;
    // The replacement records title and text joined by "|" and answers OK at once, so nothing
    // waits for a click.
    framework::dialog::MeldungsFunktionSetzen([&](const QString& text, qint32, const QString& titel) {
        meldungen << titel + QLatin1Char('|') + text;
        return framework::dialog::Antwort::OK;
    });
    EXPECT_FALSE(M::LöschenZulässig(QStringLiteral("RS")));
    EXPECT_TRUE(M::LöschenZulässig(QStringLiteral("RM")));
    // The function refers to the local `meldungen`, so it must be taken out before the test
    // returns; a later message would otherwise reach a destroyed list.
    framework::dialog::MeldungsFunktionSetzen({});
    // Exactly one message: the refused "RS" reports itself, the permitted "RM" stays silent. The
    // assertion also guards the access to element 0 below.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Nachricht ändern|Eine Nachricht mit Status \"")));
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\" darf nicht gelöscht, kann aber archiviert werden!")));
}

// "A3" and "15" pass through unchanged and an empty code stays empty, whereas "C9" becomes the
// general code "00".
TEST(Modul302, RoutingCodeDesErstenAbrechnungscodes)
{
    namespace F = section302::frmDialog302;
    EXPECT_EQ(F::RoutingCode(QStringLiteral("A3")), QStringLiteral("A3"));
    EXPECT_EQ(F::RoutingCode(QString()), QString());
    EXPECT_EQ(F::RoutingCode(QStringLiteral("15")), QStringLiteral("15"));
    EXPECT_EQ(F::RoutingCode(QStringLiteral("C9")), QStringLiteral("00"));
}

} // namespace
