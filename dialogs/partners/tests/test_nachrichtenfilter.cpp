// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/tests/test_host.h"
#include "platform/ui/check_box.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/testing/screenshot.h"

#include <QTest>

#include <gtest/gtest.h>

using dialogs::partners::kalVORINachrichtenFilterDialog;
using dialogs::partners::testing::TestHost;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::CheckBox;
using platform::ui::Label;
using platform::ui::OptionButton;
using platform::ui::ScrollBar;

namespace
{

// One row of a per-message assignment: a message code and whether it is admitted for test and for
// production. Used both to build stored values and to state what must come back.
struct Zuordnung
{
    QString code;
    bool test;
    bool produktion;
};

// Builds a stored filter value: slot 0 holds the header, slot 1 a row of five cells in the order
// number, all, test, production, assignment. The cells are plain Variants so that a case can also
// put Null or a wrong type into one of them.
Variant wert(Variant nummer, Variant alle, Variant test, Variant echt, Variant zuordnung)
{
    SafeArray w(0, 1);
    w.set(0, Variant(kalVORINachrichtenFilterDialog::Kopfzeile()));
    w.set(1, Variant(SafeArray::of({nummer, alle, test, echt, zuordnung})));
    return Variant(w);
}

// Builds the assignment cell. Slot 0 stays empty and the rows start at 1, so two rows give the
// bounds 0 to 2, each row being (0, code, test, production). An empty list still gives an array
// with slot 0 alone, which is different from a Null assignment.
Variant zuordnung(const std::vector<Zuordnung>& zeilen)
{
    SafeArray z(0, qint32(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        z.set(qint32(i) + 1,
            Variant(SafeArray::of({Variant::integer(0),
                Variant(zeilen[i].code),
                Variant(zeilen[i].test),
                Variant(zeilen[i].produktion)})));
    return Variant(z);
}

// The admitted codes of a read-back value: code → (test, production), only rows admitted for one.
std::map<QString, std::pair<bool, bool>> zugelassen(const Variant& w)
{
    std::map<QString, std::pair<bool, bool>> ergebnis;
    // Slot 1 is the value row and its cell 4 the assignment. In the modes without an assignment
    // that cell is Null, which counts here as nothing admitted.
    const Variant z = w.asArray().at(1).asArray().at(4);
    if (!z.isArray())
        return ergebnis;
    // Slot 0 of the assignment is empty and would not convert to a row, so reading starts at 1.
    for (qint32 i = 1; i <= z.asArray().upperBound(); ++i) {
        const SafeArray& r = z.asArray().at(i).asArray();
        if (r.at(2).asBoolean() || r.at(3).asBoolean())
            ergebnis[r.at(1).asString()] = {r.at(2).asBoolean(), r.at(3).asBoolean()};
    }
    return ergebnis;
}

// Drives the filter through a shown host and finds its controls by name and number. From 101 on,
// the number names a line on screen and not a table row: on the scrolling pages ten lines starting
// at 101, 401, 501 and 901 show whichever rows the scroll bar selects, so 101 is row 1 at first
// and row 11 after one page step.
class NachrichtenFilterTest : public ::testing::Test
{
protected:
    void SetUp() override { host.show(); }
    CheckBox* test(int i)
    {
        return host.rahmen->findChild<CheckBox*>(QStringLiteral("chkNachrichtenFilterTest_%1").arg(i));
    }
    CheckBox* prod(int i)
    {
        return host.rahmen->findChild<CheckBox*>(QStringLiteral("chkNachrichtenFilterProduktion_%1").arg(i));
    }
    QString text(int i)
    {
        // Dereferences the result of the lookup at once, so the number must belong to an existing
        // label; the other helpers hand back null for an unknown name.
        return host.rahmen->findChild<Label*>(QStringLiteral("txtNachrichtenFilter_%1").arg(i))->Caption();
    }
    OptionButton* option(const char* name) { return host.rahmen->findChild<OptionButton*>(QLatin1String(name)); }
    ScrollBar* bar(const char* name) { return host.rahmen->findChild<ScrollBar*>(QLatin1String(name)); }
    kalVORINachrichtenFilterDialog& f() { return *host.filter; }
    // A user's click: the filter tab and the control's page are brought to the front first.
    void klick(QWidget* w)
    {
        qobject_cast<QTabWidget*>(host.centralWidget())->setCurrentWidget(host.rahmen);
        auto* seiten = host.rahmen->findChild<QTabWidget*>(QStringLiteral("sstNachrichtenFilter"));
        // The control may lie deep inside its page, so the page is found by ancestry. A control on
        // a hidden page could not be clicked as a user would.
        for (int i = 0; i < seiten->count(); ++i)
            if (seiten->widget(i)->isAncestorOf(w))
                seiten->setCurrentIndex(i);
        // Clicks near the left edge, where the box or option mark sits; the middle of a wide
        // control may lie beyond its text and miss it.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    TestHost host;
};

TEST_F(NachrichtenFilterTest, TablesHoldTheirRowsAndCodes)
{
    struct Fall
    {
        kalVORINachrichtenFilterDialog::Tabelle tabelle;
        std::size_t zeilen;
        QString ersteText, ersteCode, letzteText, letzteCode;
    };
    const Fall fälle[] = {
        {kalVORINachrichtenFilterDialog::Akut,
            227,
            "Aufnahmeanzeige 1. Fortschreibung",
            "AUFN",
            "Krankenkassenantwort 16. Fortschreibung",
            "KANT16"},
        {kalVORINachrichtenFilterDialog::PKV,
            104,
            "Aufnahmeanzeige 1. Fortschreibung",
            "PAUF",
            "Quittierung 16. Fortschreibung",
            "PMEL16"},
        {kalVORINachrichtenFilterDialog::Reha,
            153,
            "Bewilligung",
            "MEDR01-11",
            "Antwort auf Antrag Phasenwechsel",
            "MEDR02-19"},
        {kalVORINachrichtenFilterDialog::RehaXML,
            202,
            "Antwort zum Antrag auf Verlängerung Version 0",
            "AAK_RV0",
            "Zahlsatz (KV) Version 7",
            "ZSZ_KV7"},
    };
    for (const Fall& fall : fälle) {
        const auto& t = f().tabelle(fall.tabelle);
        // Index 0 of a table is not a row, so a table of 227 rows has 228 entries, its first row
        // is at 1 and its last at 227.
        ASSERT_EQ(t.size(), fall.zeilen + 1) << fall.ersteCode.toStdString();
        EXPECT_EQ(t[1].text, fall.ersteText);
        EXPECT_EQ(t[1].code, fall.ersteCode);
        EXPECT_EQ(t.back().text, fall.letzteText);
        EXPECT_EQ(t.back().code, fall.letzteCode);
    }
    const auto& pkv = f().tabelle(kalVORINachrichtenFilterDialog::PKV);
    EXPECT_EQ(pkv[9].text, "Aufnahmeanzeige 5.Fortschreibung");
    const auto& xml = f().tabelle(kalVORINachrichtenFilterDialog::RehaXML);
    // Two neighbouring rows carry the same text and differ only in their code, so a row cannot be
    // identified by its text.
    EXPECT_EQ(xml[119].text, xml[120].text);
    EXPECT_EQ(xml[120].code, "ABE_KV5");
    EXPECT_EQ(f().tabelle(kalVORINachrichtenFilterDialog::Reha)[24].text, "Unterbrechung bei Auftragleistung");
    EXPECT_EQ(text(13), "Verordnungsdaten");
    EXPECT_EQ(text(17), "DRG 21 Kalkulationsdaten");
    EXPECT_EQ(text(101), "Aufnahmeanzeige 1. Fortschreibung");
    // The bar's value is the row shown on the first of ten lines. With 227 rows the last position
    // is 227 - 10 + 1 = 218, showing rows 218 to 227; with 202 rows it is 193.
    EXPECT_EQ(bar("vsAkut")->Max(), 218);
    EXPECT_EQ(bar("vsRehaXML")->Max(), 193);
}

TEST_F(NachrichtenFilterTest, StoredValuesShowAndReadBack)
{
    struct Fall
    {
        const char* name;
        Variant gespeichert;
        const char* modus;
        qint32 nummer;
        std::vector<Zuordnung> erwartet; // admitted codes after the read-back
    };
    // The cases fix how a stored value is read. "All" wins over a test flag set beside it, a Null
    // flag counts as not set, and the number -3 becomes 0. With no flag set the per-message mode
    // applies: codes match regardless of case and come back in the table's spelling, so
    // "MEDR01-11A" returns as "MEDR01-11a", while a code in no table, "XYZ99", is kept as it was.
    const Fall fälle[] = {
        {"Null", Variant::null(), "optNachrichtenAlle", 0, {}},
        {"leer", Variant(), "optNachrichtenAlle", 0, {}},
        {"beide Flags", wert(7, true, true, false, Variant::null()), "optNachrichtenAlle", 7, {}},
        {"Test", wert(8, Variant::null(), true, false, Variant::null()), "optNachrichtenTest", 8, {}},
        {"Echt", wert(-3, false, false, true, Variant::null()), "optNachrichtenEcht", 0, {}},
        {"je Nachricht",
            wert(12,
                false,
                false,
                false,
                zuordnung({{"aufn05", true, false},
                    {"slga-l", false, true},
                    {"MEDR01-11A", true, true},
                    {"zsz_kv7", true, true},
                    {"PMEL16", false, true},
                    {"AUFN01", true, true},
                    {"KANT14", true, true},
                    {"XYZ99", true, false}})),
            "optNachrichtenTyp",
            12,
            {{"AUFN05", true, false},
                {"SLGA-L", false, true},
                {"MEDR01-11a", true, true},
                {"ZSZ_KV7", true, true},
                {"PMEL16", false, true},
                {"AUFN01", true, true},
                {"KANT14", true, true},
                {"XYZ99", true, false}}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        f().FilterFüllen(fall.gespeichert);
        f().FilterSchließen();
        EXPECT_TRUE(option(fall.modus)->Value());
        EXPECT_EQ(host.mnNachrichtenFilter(), fall.nummer);
        // Each fill takes the list back to row 1, so a position scrolled to under an earlier value
        // does not carry over.
        EXPECT_EQ(bar("vsAkut")->Value(), 1);
        EXPECT_EQ(text(101), "Aufnahmeanzeige 1. Fortschreibung");
        EXPECT_FALSE(test(101)->isEnabled());
        const Variant zurück = f().FilterAuslesen(false);
        std::map<QString, std::pair<bool, bool>> soll;
        for (const Zuordnung& z : fall.erwartet)
            soll[z.code] = {z.test, z.produktion};
        EXPECT_EQ(zugelassen(zurück), soll);
        // A second round keeps every value.
        f().FilterFüllen(zurück);
        EXPECT_EQ(zugelassen(f().FilterAuslesen(false)), soll);
    }
    // The lower-case code ticks the fixed row on page "§302".
    f().FilterFüllen(wert(1, false, false, false, zuordnung({{"slga-l", true, false}})));
    EXPECT_EQ(test(301)->Value(), 1);
    EXPECT_EQ(prod(301)->Value(), 0);
}

// Pins the position of the rows in the written array. 16 fixed rows come first, then Akut with
// 227, Reha with 153, PKV with 104 and RehaXML with 202, in all 702. The blocks therefore start at
// 17, 244, 397 and 501, an order that differs from the page numbers, where PKV comes before Reha.
TEST_F(NachrichtenFilterTest, PerMessageValueHasAllRowsInStoredOrder)
{
    f().FilterFüllen(wert(42, false, false, false, zuordnung({})));
    f().FilterÖffnen();
    klick(prod(802));
    const Variant w = f().FilterAuslesen(false);
    const SafeArray& v = w.asArray().at(1).asArray();
    EXPECT_EQ(v.at(0), Variant::fromLong(42));
    const SafeArray& z = v.at(4).asArray();
    ASSERT_EQ(z.upperBound(), 702);
    EXPECT_TRUE(z.at(0).isEmpty());
    auto code = [&](int i) { return z.at(i).asArray().at(1).asString(); };
    EXPECT_EQ(code(17), "AUFN");
    EXPECT_EQ(code(243), "KANT16");
    EXPECT_EQ(code(244), "MEDR01-11");
    EXPECT_EQ(code(397), "PAUF");
    EXPECT_EQ(code(501), "AAK_RV0");
    EXPECT_EQ(
        z.at(16), Variant(SafeArray::of({Variant::integer(0), Variant("DRG21K"), Variant(false), Variant(true)})));
    EXPECT_EQ(w.asArray().at(0), Variant(kalVORINachrichtenFilterDialog::Kopfzeile()));

    // Creating writes number 0 and resets the form's number.
    const Variant neu = f().FilterAuslesen(true);
    EXPECT_EQ(neu.asArray().at(1).asArray().at(0), Variant::fromLong(0));
    // Reading for a new record also changes the host, not just the returned value. The next step
    // therefore fills the filter again to get a number other than 0.
    EXPECT_EQ(host.mnNachrichtenFilter(), 0);

    // The test-only mode writes (number, false, true, false, Null).
    f().FilterFüllen(wert(5, false, false, false, zuordnung({})));
    f().FilterÖffnen();
    klick(option("optNachrichtenTest"));
    EXPECT_EQ(f().FilterAuslesen(false).asArray().at(1),
        Variant(SafeArray::of({Variant::fromLong(5), Variant(false), Variant(true), Variant(false), Variant::null()})));
}

TEST_F(NachrichtenFilterTest, TicksSurviveScrollingAndRowsNotShownAreKept)
{
    // Both admitted codes lie outside the ten rows first shown: "MEDR02-19" is the last of the 153
    // Reha rows. They must survive although no line shows them yet.
    f().FilterFüllen(wert(3, false, false, false, zuordnung({{"MEDR02-19", true, false}, {"PAUF05", false, true}})));
    f().FilterÖffnen();
    ASSERT_TRUE(test(101)->isEnabled());
    klick(test(103)); // MBEG
    bar("vsAkut")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(text(101), "Fehlernachricht 1. Fortschreibung");
    EXPECT_EQ(test(103)->Value(), 0);
    klick(prod(110)); // row 20: ZAHL02
    bar("vsAkut")->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(test(103)->Value(), 1);
    // Ticked on the XML page without scrolling: reaches the value all the same.
    klick(test(902)); // AAV_RV0
    bar("vsReha")->setValue(bar("vsReha")->Max());
    EXPECT_EQ(text(510), "Antwort auf Antrag Phasenwechsel");
    EXPECT_EQ(test(510)->Value(), 1);
    bar("vsPKV")->setValue(bar("vsPKV")->Max());
    EXPECT_EQ(text(410), "Quittierung 16. Fortschreibung");
    bar("vsRehaXML")->setValue(bar("vsRehaXML")->Max());
    EXPECT_EQ(text(910), "Zahlsatz (KV) Version 7");
    bar("vsAkut")->setValue(bar("vsAkut")->Max());
    EXPECT_EQ(text(101), f().tabelle(kalVORINachrichtenFilterDialog::Akut)[218].text);

    const std::map<QString, std::pair<bool, bool>> soll = {{"MBEG", {true, false}},
        {"ZAHL02", {false, true}},
        {"AAV_RV0", {true, false}},
        {"MEDR02-19", {true, false}},
        {"PAUF05", {false, true}}};
    // Comparing the whole map also proves that scrolling has not left a tick on a row that merely
    // shared a line with a ticked one.
    EXPECT_EQ(zugelassen(f().FilterAuslesen(false)), soll);
}

TEST_F(NachrichtenFilterTest, ReadOnlyIgnoresClicksButScrolls)
{
    f().FilterFüllen(wert(9, false, false, false, zuordnung({{"AUFN", true, true}})));
    f().FilterSchließen();
    klick(option("optNachrichtenAlle"));
    EXPECT_TRUE(option("optNachrichtenTyp")->Value());
    // In read-only state the option buttons stay enabled and the click is without effect, whereas
    // the tick boxes are really disabled.
    EXPECT_TRUE(option("optNachrichtenAlle")->isEnabled());
    EXPECT_FALSE(test(101)->isEnabled());
    klick(test(101));
    EXPECT_EQ(test(101)->Value(), 1);
    // The scroll bar keeps working in read-only state. The single step leaves row 1, "AUFN", above
    // the visible lines, so the last check of this test also covers a row out of sight.
    bar("vsAkut")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(text(101), "Verlängerungsanzeige 1. Fortschreibung");
    // Other modes keep the ticks on screen, disabled; back in the per-message mode they count.
    f().FilterÖffnen();
    klick(option("optNachrichtenEcht"));
    EXPECT_FALSE(test(201)->isEnabled());
    klick(option("optNachrichtenTyp"));
    EXPECT_TRUE(test(201)->isEnabled());
    EXPECT_EQ(zugelassen(f().FilterAuslesen(false)).count("AUFN"), 1u);
}

TEST_F(NachrichtenFilterTest, MissingAssignmentAdmitsNothingAndSaysSo)
{
    const QWidget* hinweis = host.rahmen->findChild<QWidget*>(QStringLiteral("lblZuordnungFehlt"));
    // No mode flag is set and the assignment is a text instead of an array. The per-message mode
    // still applies, but nothing is admitted, and a label says that the assignment is missing.
    f().FilterFüllen(wert(4, false, false, Variant::null(), Variant("kaputt")));
    EXPECT_TRUE(option("optNachrichtenTyp")->Value());
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false merely
    // because its page is not in front.
    EXPECT_FALSE(hinweis->isHidden());
    EXPECT_TRUE(zugelassen(f().FilterAuslesen(false)).empty());
    f().FilterFüllen(Variant::null());
    EXPECT_TRUE(hinweis->isHidden());
    // Arrays of another element type fall back to the initial mode.
    SafeArray typisiert(0, 1, platform::automation::VarType::Long);
    f().FilterFüllen(Variant(typisiert));
    EXPECT_TRUE(option("optNachrichtenAlle")->Value());
}

TEST_F(NachrichtenFilterTest, LinesHoldTheLongestTextOfTheirTableOnceShown)
{
    // The lines are measured with the frame's first layout: here when the page comes to the front.
    qobject_cast<QTabWidget*>(host.centralWidget())->setCurrentWidget(host.rahmen);
    // Lets the pending show and layout events run, since the widths are set only then.
    QCoreApplication::processEvents();
    const struct
    {
        kalVORINachrichtenFilterDialog::Tabelle tabelle;
        int ersteZeile;
    } tabellen[] = {{kalVORINachrichtenFilterDialog::Akut, 101},
        {kalVORINachrichtenFilterDialog::PKV, 401},
        {kalVORINachrichtenFilterDialog::Reha, 501},
        {kalVORINachrichtenFilterDialog::RehaXML, 901}};
    for (const auto& t : tabellen) {
        const auto& zeilen = f().tabelle(t.tabelle);
        for (int k = 0; k < 10; ++k) {
            Label* zeile
                = host.rahmen->findChild<Label*>(QStringLiteral("txtNachrichtenFilter_%1").arg(t.ersteZeile + k));
            ASSERT_NE(zeile, nullptr);
            const QFontMetrics metrik(zeile->font());
            int längste = 0;
            // Takes the longest text of the whole table and not just of the rows on screen,
            // because scrolling moves other rows into the same lines. The label's own font is
            // measured, as the width depends on it.
            for (std::size_t r = 1; r < zeilen.size(); ++r)
                längste = std::max(längste, metrik.horizontalAdvance(zeilen[r].text));
            EXPECT_GE(zeile->minimumWidth(), längste) << t.ersteZeile + k;
        }
    }
}

TEST_F(NachrichtenFilterTest, Screenshot)
{
    f().FilterFüllen(wert(4, false, false, false, zuordnung({{"AUFN", true, true}, {"VERL", false, true}})));
    f().FilterÖffnen();
    host.resize(host.sizeHint());
    auto* tabs = qobject_cast<QTabWidget*>(host.centralWidget());
    tabs->setCurrentIndex(1);
    auto* seiten = host.rahmen->findChild<QTabWidget*>(QStringLiteral("sstNachrichtenFilter"));
    for (int i : {0, 4, 8, 6}) {
        seiten->setCurrentIndex(i);
        // Runs the event loop briefly so that the page just selected is laid out and painted
        // before it is captured.
        QTest::qWait(10);
        EXPECT_FALSE(
            platform::ui::testing::saveScreenshot(&host, QStringLiteral("nachrichtenfilter_%1").arg(i)).isEmpty());
    }
}

} // namespace
