// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation message module against the server stand-in in this process: reasons and
// titles, the error grid and its FHL segments, row editing, mandatory fields, free-text lines
// and case data.
#include "dialogs/rehabilitation/quarzel/quarzel.h"
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "dialogs/rehabilitation/quarzel/tests/reha_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/haupt_form_stummel.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

/// A main form with the controls the module reaches by name.
class Form final : public platform::ui::Form, public dialogtest::HauptFormStummel
{
public:
    // Builds the controls under fixed object names, because a lookup by name is how they are
    // found. Qt's parent relation owns them, so nothing is deleted by hand.
    Form()
    {
        setObjectName(QStringLiteral("frmDialog"));
        auto* mitte = new QWidget(this);
        auto* layout = new QVBoxLayout(mitte);
        // Has to come before the first `box` call, which puts its new field into the central
        // widget and that widget's layout.
        setCentralWidget(mitte);
        grdFehler = new platform::ui::Grid(mitte);
        grdFehler->setObjectName(QStringLiteral("grdFehler"));
        layout->addWidget(grdFehler);
        for (int i = 0; i <= 9; ++i)
            box(QStringLiteral("txtFehler_") + QString::number(i));
        for (const char* name : {"txtNamePatient",
                 "txtVornamePatient",
                 "txtGeburtsdatumPatient",
                 "txtStraßePatient",
                 "txtPostleitzahlPatient",
                 "txtWohnortPatient",
                 "txtTitelPatient",
                 "txtRehaAbteilung",
                 "txtKlinikinternesKZ",
                 "txtVersicherungsnummer",
                 "txtIKKrankenversichertennummerPatient",
                 "txtVersichertenstatusKVKarte",
                 "txtIKEmpfänger",
                 "txtIKAbsender",
                 "txtMaßnahmenummer",
                 "txtBerechtigtennummer",
                 "txtAktenzeichenBearbeiter",
                 "txtIKKlinik",
                 "txtIKKostenträger",
                 "txtZuordnungBearbeiter",
                 "txtAnlassNachricht",
                 "txtAnzeigeDatum_0"})
            box(QString::fromUtf8(name));
        // The numbers have gaps, so code that walks these boxes cannot count on a run of indices.
        // Entry 0 stands for no choice, which puts "1; Herr" at list index 1 and "2; Frau" at list
        // index 2.
        for (int i : {1, 4, 5, 7}) {
            auto* c = new platform::ui::ComboBox(mitte);
            c->setObjectName(QStringLiteral("cmbAuswahl_") + QString::number(i));
            c->addItem(QStringLiteral("<keine Auswahl>"));
            c->addItem(QStringLiteral("1; Herr"));
            c->addItem(QStringLiteral("2; Frau"));
            c->setListIndex(0);
            layout->addWidget(c);
        }
    }
    // Returns the text box of that name and creates an empty one if there is none. The result is
    // therefore never null, but a mistyped name in a test yields a new empty field instead of a
    // failure.
    platform::ui::TextBox* box(const QString& name)
    {
        if (auto* b = findChild<platform::ui::TextBox*>(name))
            return b;
        auto* b = new platform::ui::TextBox(centralWidget());
        b->setObjectName(name);
        centralWidget()->layout()->addWidget(b);
        return b;
    }
    QWidget* fenster() override { return this; }

    platform::ui::Grid* grdFehler;
};

// Ties the form to the server fixture. The form is a member, so it is built before SetUp starts
// the server and is destroyed after TearDown has reset the control state that refers to it.
class QuarzelModul : public rehatest::RehaServerTest
{
protected:
    void SetUp() override
    {
        starten(&form);
        // Whether the original was already offered is remembered outside the form, so it is
        // cleared for each test; otherwise one test's question would suppress the next one's.
        Quarzel::OriginalGeprüftZurücksetzen();
    }

    Form form;
};

// Checks the way from a reason to a message type at two levels: the plain table lookup, and the
// call that also reports unknown reasons and records the type found.
TEST_F(QuarzelModul, AnlassTabelle)
{
    struct Fall
    {
        const char* anlass;
        const char* variante;
    };
    for (const Fall& f : {Fall {"11", "MEDR01-11"},
             Fall {"18", "MEDR01-18"},
             Fall {"50", "MEDR01-50"},
             Fall {"01", "MEDR02-01a"},
             Fall {"62", "MEDR02-62a"},
             Fall {"04", "MEDR03-04a"},
             Fall {"59", "MEDR03-59a"},
             Fall {"30", "MEDR04-30a"},
             Fall {"63", "MEDR04-63a"}}) {
        // The lookup returns an optional value, so it is asserted before it is dereferenced; a
        // missing reason ends the test with that reason in the output.
        const auto name = Quarzel::VarianteAusAnlass(QString::fromUtf8(f.anlass));
        ASSERT_TRUE(name) << f.anlass;
        EXPECT_EQ(*name, QString::fromUtf8(f.variante));
    }
    // The match is on the whole text: "1" is not taken for "01", and "11a" does not pass as "11".
    for (const char* falsch : {"1", "00", "", "19", "11a"}) {
        QString typ = QStringLiteral("vorher");
        // A failed lookup returns 0, leaves the caller's text untouched and reports a message. The
        // preset "vorher" is what makes an unwanted overwrite visible.
        EXPECT_EQ(Quarzel::NachrichtenTypAusAnlass(typ, QString::fromUtf8(falsch)), 0) << falsch;
        EXPECT_EQ(typ, QStringLiteral("vorher"));
        EXPECT_EQ(meldungen.last(), QStringLiteral("Nachrichtentyp unbekannt"));
    }
    QString typ;
    EXPECT_EQ(Quarzel::NachrichtenTypAusAnlass(typ, QStringLiteral("11")), 33);
    EXPECT_EQ(typ, QStringLiteral("MEDR01-11"));
    // Success also writes the identifier and number to the shared message state, not just to the
    // caller's variable and the return value.
    EXPECT_EQ(N::TypKennung, QStringLiteral("MEDR01-11"));
    EXPECT_EQ(N::TypNummer, 33);
    // Only the order is checked here, so the number of this type may move as long as it stays
    // above 33.
    EXPECT_GT(Quarzel::NachrichtenTypAusAnlass(typ, QStringLiteral("50")), 33);
    EXPECT_EQ(typ, QStringLiteral("MEDR01-50"));
}

TEST_F(QuarzelModul, TitelSeitenUndStartschalter)
{
    // The trailing space belongs to the title and is compared with it.
    EXPECT_EQ(Quarzel::DialogTitel(QStringLiteral("MEDR01-11")), QStringLiteral("MEDR Bewilligung im Tessaro Server "));
    // Compares just the ending: " im Tessaro Server " has 19 characters with both outer spaces, so
    // the descriptive part of this title is left open.
    EXPECT_EQ(Quarzel::DialogTitel(QStringLiteral("MEDR01-18")).right(19), QStringLiteral(" im Tessaro Server "));
    // A type without a title comes back as its own name, so the title bar is not left empty.
    EXPECT_EQ(Quarzel::DialogTitel(QStringLiteral("GIBTSNICHT")), QStringLiteral("GIBTSNICHT"));
    // The lower-case code is accepted too, whereas an unknown code gives an empty text and not the
    // code itself.
    EXPECT_EQ(Quarzel::PartnerBezeichnung(QStringLiteral("kk")), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(Quarzel::PartnerBezeichnung(QStringLiteral("XY")), QString());
    // The value after "-A:" is returned without the text behind it: "18", not "18 IKKH260100013".
    // A switch that is absent gives an empty text.
    EXPECT_EQ(Quarzel::AufrufParameterLesen(QStringLiteral("-A"), QStringLiteral("-N4711 -A:18 IKKH260100013"), 2),
        QStringLiteral("18"));
    EXPECT_EQ(Quarzel::AufrufParameterLesen(QStringLiteral("-A"), QStringLiteral("-N4711"), 2), QString());
    EXPECT_EQ(Quarzel::Modul().NachrichtenTypSeite(QStringLiteral("MEDR01-11")), QString());
}

// Takes errors from the grid to segments and back. Grid column c belongs to segment element c + 1,
// because elements 0 and 1 are taken up before the values start; column 7, for example, is element
// 8.
TEST_F(QuarzelModul, FehlerSegmenteHinUndZurück)
{
    Quarzel::Modul modul;
    modul.FehlerGridInitialisieren(form.grdFehler);
    platform::ui::Grid* g = form.grdFehler;
    ASSERT_EQ(g->Cols(), 11);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Nr"));
    EXPECT_EQ(g->TextMatrix(0, 6), QStringLiteral("Dateiname"));
    EXPECT_EQ(g->TextMatrix(0, 10), QStringLiteral("DateiNr"));
    // One title row and rows 1 to 3. Row 2 is left empty on purpose to see what becomes of a gap.
    g->setRows(4);
    for (int c = 1; c <= 10; ++c)
        g->setTextMatrix(1, c, QStringLiteral("w") + QString::number(c));
    g->setTextMatrix(3, 7, QStringLiteral("20260301"));
    const Variant fehler = Quarzel::FehlerSegmenteAusGrid(g);
    // The empty row 2 yields no segment, so row 3 becomes entry 2. Entry 0 of the array is not an
    // error, which makes the upper bound the number of errors.
    ASSERT_EQ(fehler.asArray().upperBound(), 2);
    const SafeArray& erstes = fehler.asArray().at(1).asArray();
    EXPECT_EQ(erstes.upperBound(), 13);
    EXPECT_EQ(erstes.at(0).asString(), QStringLiteral("FHL"));
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(erstes.at(c + 1).asString(), QStringLiteral("w") + QString::number(c)) << c;
    EXPECT_EQ(fehler.asArray().at(2).asArray().at(8).asString(), QStringLiteral("20260301"));
    EXPECT_EQ(fehler.asArray().at(2).asArray().at(2).asString(), QString());

    // Emptied before reading back, so that the texts found later can only come from the segments.
    modul.FehlerGridInitialisieren(g);
    // A message of the earlier layout: "DateiNr" in element 12, element 11 empty.
    Variant alt = fehler;
    // Same size as a present segment, so the layouts cannot be told apart by length but by which
    // element is filled.
    SafeArray altSegment(0, 13);
    for (int i = 0; i <= 13; ++i)
        altSegment(i) = Variant(QString());
    altSegment(0) = Variant("FHL");
    altSegment(1) = Variant("FHL");
    altSegment(2) = Variant("PNA");
    altSegment(12) = Variant("0815");
    alt.array().append(Variant(altSegment));
    Quarzel::FehlerSegmenteInsGrid(g, alt);
    // The title and three segments: the two written above and the one of the earlier layout.
    ASSERT_EQ(g->Rows(), 4);
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(g->TextMatrix(1, c), QStringLiteral("w") + QString::number(c)) << c;
    // The date stood in row 3 before and is now in row 2, since the gap was not stored.
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral("20260301"));
    EXPECT_EQ(g->TextMatrix(3, 1), QStringLiteral("PNA"));
    // Element 12 lands in column 10 here, although the present layout fills that column from
    // element 11.
    EXPECT_EQ(g->TextMatrix(3, 10), QStringLiteral("0815"));
    // Column 0 is not stored in the segment; it is numbered again when the grid is filled.
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("3"));
}

TEST_F(QuarzelModul, FehlerGridInitialisierenLeertDieFelderDesFehlers)
{
    // Each of the error editor's ten fields is emptied with the grid, twice in a row; other
    // fields keep their texts.
    Quarzel::Modul modul;
    for (int runde = 0; runde < 2; ++runde) {
        // The fields are refilled in each round, so the second round shows that setting up an
        // already prepared grid empties them as well.
        for (int i = 0; i <= 9; ++i)
            form.box(QStringLiteral("txtFehler_") + QString::number(i))->setText(QStringLiteral("alt %1").arg(i));
        form.box(QStringLiteral("txtNamePatient"))->setText(QStringLiteral("bleibt"));
        modul.FehlerGridInitialisieren(form.grdFehler);
        for (int i = 0; i <= 9; ++i)
            EXPECT_TRUE(form.box(QStringLiteral("txtFehler_") + QString::number(i))->Text().isEmpty())
                << runde << " " << i;
        EXPECT_EQ(form.box(QStringLiteral("txtNamePatient"))->Text(), QStringLiteral("bleibt"));
    }
}

// The grid takes at most 100 check errors; the rest are counted in a single message. With 150
// errors that makes 101 rows including the title, and 50 errors named as not listed.
TEST_F(QuarzelModul, HundertPrüfFehlerUndDieÜbrigenGenannt)
{
    Quarzel::Modul modul;
    modul.FehlerGridInitialisieren(form.grdFehler);
    // Entry 0 is a Null placeholder, so the errors occupy entries 1 to 150 and error 100 ends up
    // in grid row 100.
    Variant liste(SafeArray::of({Variant::null()}));
    for (int i = 1; i <= 150; ++i)
        liste.array().append(framework::message::PrüfFehler(QStringLiteral("PNA"),
            i,
            2,
            QStringLiteral("Fehler ") + QString::number(i),
            QStringLiteral("E1"),
            {QStringLiteral("datei"), QStringLiteral("20260301"), QStringLiteral("1200"), QStringLiteral("7")}));
    modul.PrüfFehlerÜbernehmen(liste);
    EXPECT_EQ(form.grdFehler->Rows(), 101);
    EXPECT_EQ(form.grdFehler->TextMatrix(100, 4), QStringLiteral("Fehler 100"));
    // The last of the four file values goes to column 9; column 10 has no counterpart in a check
    // error and stays empty.
    EXPECT_EQ(form.grdFehler->TextMatrix(100, 9), QStringLiteral("7"));
    EXPECT_EQ(form.grdFehler->TextMatrix(100, 10), QString());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("50 Fehler sind nicht aufgeführt"))) << meldungen[0].toStdString();
    // Cleared so that the check below shows that the empty list itself reports nothing.
    meldungen.clear();
    modul.PrüfFehlerÜbernehmen(framework::message::PrüfFehlerListeLeer());
    // An empty list also removes the earlier hundred rows. What remains is the title and one blank
    // row.
    EXPECT_EQ(form.grdFehler->Rows(), 2);
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(modul.FehlerPositionKKLesen().asArray().upperBound(), 0);
}

// Follows one small grid through adding rows, refusing when full, loading a row into the controls
// and deleting it. The steps build on each other, so their order matters.
TEST_F(QuarzelModul, ZeilenBearbeiten)
{
    auto* grid = new platform::ui::Grid(&form);
    // Leaves room for two data rows below the title, so the third takeover already meets a full
    // grid.
    D::GridInitialisieren(grid, {QString(), QStringLiteral("A"), QStringLiteral("B")}, 2);
    auto* knopf = new platform::ui::CommandButton(&form);
    knopf->setCaption(QStringLiteral("&übernehmen"));
    auto* a = form.box(QStringLiteral("txtA"));
    auto* b = form.findChild<platform::ui::ComboBox*>(QStringLiteral("cmbAuswahl_1"));
    // The position in this list decides the column: the text box is column 1, the combo box column
    // 2.
    const QList<QWidget*> felder {a, b};

    a->setText(QStringLiteral("eins"));
    b->setListIndex(2);
    Quarzel::ZeileÜbernehmen(grid, knopf, felder);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("eins"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("2; Frau"));
    // A successful takeover empties the controls for the next entry; the combo box goes back to
    // entry 0.
    EXPECT_EQ(a->Text(), QString());
    EXPECT_EQ(b->ListIndex(), 0);
    a->setText(QStringLiteral("zwei"));
    Quarzel::ZeileÜbernehmen(grid, knopf, felder);
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("zwei"));
    // With no choice made the cell stays empty; the text "<keine Auswahl>" is not written into the
    // grid.
    EXPECT_EQ(grid->TextMatrix(2, 2), QString());
    // Full: nothing is written, the title row least of all.
    a->setText(QStringLiteral("drei"));
    Quarzel::ZeileÜbernehmen(grid, knopf, felder);
    EXPECT_EQ(meldungen.last(), QStringLiteral("die maximale Zeilenzahl wurde erreicht."));
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("A"));
    // The refused input stays in the control, so it need not be typed again.
    EXPECT_EQ(a->Text(), QStringLiteral("drei"));
    // 0 means that no row is free. As 0 is also the title row, a caller has to test for it before
    // writing.
    EXPECT_EQ(Quarzel::ZielZeileErmitteln(grid), 0);

    // Row 1 into the controls, emptied and taken back: the row goes, row 2 moves up.
    a->setText(QString());
    // The grid's current row is the one that gets loaded, so it has to be set before the call.
    grid->setRow(1);
    Quarzel::ZeileInSteuerelemente(grid, knopf, felder);
    EXPECT_EQ(knopf->Caption(), QStringLiteral("&ändern"));
    EXPECT_EQ(a->Text(), QStringLiteral("eins"));
    EXPECT_EQ(b->Text(), QStringLiteral("2; Frau"));
    // Taking back empty controls deletes the row being edited instead of storing a blank one,
    // which would leave a gap in the middle.
    Quarzel::SteuerelementeLeeren(felder);
    Quarzel::ZeileÜbernehmen(grid, knopf, felder);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("zwei"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());
    EXPECT_EQ(knopf->Caption(), QStringLiteral("&übernehmen"));
    // Row 2 was freed when its content moved up to row 1, so it is the next target again.
    EXPECT_EQ(Quarzel::ZielZeileErmitteln(grid), 2);
    // A cell without "; " selects by its whole text.
    grid->setTextMatrix(1, 2, QStringLiteral("1"));
    grid->setRow(1);
    Quarzel::ZeileInSteuerelemente(grid, knopf, felder);
    EXPECT_EQ(b->Text(), QStringLiteral("1; Herr"));
}

// The text boxes come empty from the form's constructor, so the first calls need no preparation.
// Each pair couples a control with the name the message uses for it.
TEST_F(QuarzelModul, PflichtfelderMelden)
{
    auto* ik = form.box(QStringLiteral("txtIKAbsender"));
    auto* anlass = form.box(QStringLiteral("txtAnlassNachricht"));
    EXPECT_FALSE(Quarzel::LeerePflichtfelderMelden({{ik, QStringLiteral("IK Absender")}}));
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Das Feld : 'IK Absender' muß gefüllt werden bevor die Nachricht geprüft und gespeichert werden "
                       "kann."));
    EXPECT_FALSE(
        Quarzel::LeerePflichtfelderMelden({{ik, QStringLiteral("IK Absender")}, {anlass, QStringLiteral("Anlaß")}}));
    // Several missing fields give one message in the plural, with the names in the order of the
    // list and separated by ", ".
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Die Felder : 'IK Absender, Anlaß' müssen gefüllt werden bevor die Nachricht geprüft und "
                       "gespeichert werden kann."));
    ik->setText(QStringLiteral("260100013"));
    anlass->setText(QStringLiteral("11"));
    const qsizetype vorher = meldungen.size();
    EXPECT_TRUE(
        Quarzel::LeerePflichtfelderMelden({{ik, QStringLiteral("IK Absender")}, {anlass, QStringLiteral("Anlaß")}}));
    // When everything is filled the function returns true silently; an unchanged count proves it,
    // where looking at the last message would not.
    EXPECT_EQ(meldungen.size(), vorher);
}

// Checks how RTF is cut into lines with a bold flag and parts of given widths, first from
// hand-written text and then from a real box.
TEST_F(QuarzelModul, RtfZerlegen)
{
    // Makes a result comparable as text: "F:" for a line whose element 1 is true, otherwise "B:",
    // followed by the parts from element 2 on, joined with "|". Two parts "kurz" and "" become
    // "B:kurz|".
    const auto zeilen = [](const Variant& liste) {
        QStringList out;
        for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i) {
            const SafeArray& z = liste.asArray().at(i).asArray();
            QString t = z.at(1).asBoolean() ? QStringLiteral("F:") : QStringLiteral("B:");
            for (qint32 k = 2; k <= z.upperBound(); ++k)
                t += (k > 2 ? QStringLiteral("|") : QString()) + z.at(k).asString();
            out << t;
        }
        return out;
    };
    // The header holds texts of its own, such as the font name and the title "X". They must not
    // appear among the lines. The outer brace opened here is closed where the cases are run.
    const QString kopf = QStringLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator Test;}"
        "{\\info{\\title X}}\\pard ");
    struct Fall
    {
        QString rumpf;
        QList<int> breiten;
        QStringList erwartet;
    };
    // 150 characters at width 70 without any space to break at: the text is cut hard into lines of
    // 70, 70 and 10.
    const QString lang = QString(150, QLatin1Char('x'));
    // 69 letters and " bcd" make 73 characters. A plain cut at 70 would leave the space at the end
    // of the first part; the expected break lies before it, giving 69 characters and then " bcd".
    const QString dreiundsiebzig = QString(69, QLatin1Char('a')) + QStringLiteral(" bcd");
    // Among the cases: one bold word flags its whole line, an empty line between texts is kept
    // while those at the end are dropped, and escaped braces, backslashes and hex characters are
    // decoded. With two widths a line always shows both parts here, the second one empty if need
    // be.
    const QList<Fall> fälle {
        {QStringLiteral("eine Zeile\\par"), {70}, {QStringLiteral("B:eine Zeile")}},
        {lang + QStringLiteral("\\par"), {70}, {"B:" + lang.left(70), "B:" + lang.left(70), "B:" + lang.left(10)}},
        {QStringLiteral("ein \\b fettes\\b0  Wort\\par danach\\par"),
            {70},
            {QStringLiteral("F:ein fettes Wort"), QStringLiteral("B:danach")}},
        {QStringLiteral("oben\\par\\par unten\\par\\par\\par"),
            {70},
            {QStringLiteral("B:oben"), QStringLiteral("B:"), QStringLiteral("B:unten")}},
        {QStringLiteral("a\\{b\\}c\\\\d \\'e4\\par"), {70}, {QStringLiteral("B:a{b}c\\d \u00e4")}},
        {dreiundsiebzig + QStringLiteral("\\par"),
            {70, 8},
            {QStringLiteral("B:") + QString(69, QLatin1Char('a')) + QStringLiteral("| bcd")}},
        {QStringLiteral("kurz\\par"), {70, 8}, {QStringLiteral("B:kurz|")}},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(zeilen(Quarzel::RtfTextZerlegen(kopf + f.rumpf + QStringLiteral("}"), f.breiten)), f.erwartet)
            << f.rumpf.toStdString();
    // Text made up of empty lines alone yields no line at all, just the entry at index 0.
    EXPECT_EQ(Quarzel::RtfTextZerlegen(QStringLiteral("{\\rtf1 \\pard\\par}"), {70}).asArray().upperBound(), 0);

    // Lines appended to a box come back with their bold flags through the box's own RTF.
    auto* box = new platform::ui::RichTextBox(&form);
    // The flag is accepted in lower case as well: "f" comes back as bold just like "F".
    Quarzel::ProtokollZeileAnhängen(box, QStringLiteral("Befund"), QStringLiteral("f"));
    Quarzel::ProtokollZeileAnhängen(box, QStringLiteral("normal"), QStringLiteral("B"));
    // Backslash and braces are RTF control characters, so this line survives only if they are
    // escaped on the way in and decoded on the way out.
    Quarzel::ProtokollZeileAnhängen(box, QStringLiteral("Ärztin \\ {x}"), QStringLiteral("F"));
    EXPECT_EQ(zeilen(Quarzel::RtfTextZerlegen(box, {70})),
        (QStringList {QStringLiteral("F:Befund"), QStringLiteral("B:normal"), QStringLiteral("F:Ärztin \\ {x}")}));
}

// Fills the form from a hospital case and an insurer case. Configuration, editing mode and reason
// are set up first, before any case data is read.
TEST_F(QuarzelModul, FalldatenAusDemFallDerDemo)
{
    const platform::server::RehaDemo demo = platform::server::rehaDemoNummern(platform::server::Server::instanz().db());
    // An insurer case of 0 means none, as the first call below uses it; a demo without one would
    // make the second call just as void.
    ASSERT_GT(demo.fallKK, 0);
    auto konfig = std::make_shared<framework::dialog::SpeicherKonfig>();
    konfig->setzen(QStringLiteral("NutzerBereich"), Variant("KH"));
    konfig->setzen(QStringLiteral("EinrichtungsTyp"), Variant("KL"));
    // Replaces the configuration with one held in memory. It has to be in place before the next
    // check, which expects "Klinik" for the code "KH".
    D::ClntKonfig = konfig;
    EXPECT_EQ(Quarzel::PartnerBezeichnung(QStringLiteral("KH")), QStringLiteral("Klinik"));
    V::Bearbeitungsmodus = V::Anlegen;
    form.box(QStringLiteral("txtAnlassNachricht"))->setText(QStringLiteral("11"));
    form.box(QStringLiteral("txtVornamePatient"))->setText(QStringLiteral("Vorbelegt"));
    // No insurer case: nothing changes.
    Quarzel::FalldatenEinfügen(demo.fallKH, 0);
    // The name is still empty although a valid hospital case was passed, so the insurer case
    // decides whether anything is filled at all.
    EXPECT_EQ(form.box(QStringLiteral("txtNamePatient"))->Text(), QString());
    Quarzel::FalldatenEinfügen(demo.fallKH, demo.fallKK);
    EXPECT_EQ(form.box(QStringLiteral("txtNamePatient"))->Text(), QStringLiteral("Brenner"));
    // The hospital case overwrites; the insurer case fills only what is empty.
    EXPECT_EQ(form.box(QStringLiteral("txtVornamePatient"))->Text(), QStringLiteral("Hildegard"));
    EXPECT_EQ(form.box(QStringLiteral("txtGeburtsdatumPatient"))->Text(), QStringLiteral("19580412"));
    EXPECT_EQ(form.box(QStringLiteral("txtVersicherungsnummer"))->Text(), QStringLiteral("A123456789"));
    EXPECT_EQ(form.box(QStringLiteral("txtMaßnahmenummer"))->Text(), QStringLiteral("3"));
    EXPECT_EQ(form.box(QStringLiteral("txtRehaAbteilung"))->Text(), QStringLiteral("2300"));
    EXPECT_EQ(
        form.findChild<platform::ui::ComboBox*>(QStringLiteral("cmbAuswahl_1"))->Text(), QStringLiteral("2; Frau"));
    // A clinic installation, reason 11: the payer sends, the clinic receives.
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    EXPECT_EQ(form.box(QStringLiteral("txtIKAbsender"))->Text(), QStringLiteral("980000004"));
    EXPECT_EQ(form.box(QStringLiteral("txtIKEmpfänger"))->Text(), QStringLiteral("510912345"));
    // The payer's number, here also the sender's, is kept for later use beyond the form field.
    EXPECT_EQ(Quarzel::LetzteIKKK(), QStringLiteral("980000004"));
    // Case 0 gives the date value 0.0 and no error. The real case is checked against a lower bound
    // only, so the test does not depend on the exact day of admission.
    EXPECT_EQ(Quarzel::AufnahmeDatumLesen(0).asDate(), 0.0);
    EXPECT_GT(Quarzel::AufnahmeDatumLesen(demo.fallKH).asDate(), 40000.0);
}

TEST_F(QuarzelModul, VariantennummerAuchAlsTextWirdZumStrukturschlüssel)
{
    // The number is looked up by key instead of being written into the test, so it follows the
    // structure table. Element 0 of the row is the number, and the resolving code reads the key
    // from element 1.
    const Variant zeile = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant("4BGM"));
    ASSERT_TRUE(zeile.isArray());
    const qint32 nummer = qint32(platform::automation::toLong(zeile.asArray().at(0)));
    ASSERT_GT(nummer, 0);
    const auto segment = [](const Variant& erstes) { return Variant(SafeArray::of({erstes, Variant("BGM")})); };
    // The Null in front makes this a group. Its member carries the number as text with a space on
    // both sides, which is trimmed before the conversion.
    const Variant gruppe(SafeArray::of({Variant::null(), segment(Variant(QStringLiteral(" %1 ").arg(nummer)))}));
    // Resolving starts after the first entry, so a Null stands there. Entries 1 to 4 are a number,
    // the same number as text, the group and a segment that already has its key.
    const Variant liste(SafeArray::of({Variant::null(),
        segment(Variant(nummer)),
        segment(Variant(QString::number(nummer))),
        gruppe,
        segment(Variant("4CIDI"))}));
    const Variant aufgelöst = Quarzel::StrukturSchlüsselAuflösen(liste);
    // Reads the key of entry i, or with k given that of member k in group i.
    const auto schlüssel = [&aufgelöst](int i, int k = -1) {
        const Variant& eintrag = aufgelöst.asArray().at(i);
        return platform::automation::toText((k < 0 ? eintrag : eintrag.asArray().at(k)).asArray().at(0));
    };
    EXPECT_EQ(schlüssel(1), QStringLiteral("4BGM"));
    EXPECT_EQ(schlüssel(2), QStringLiteral("4BGM"));
    EXPECT_EQ(schlüssel(3, 1), QStringLiteral("4BGM"));
    // A structure key stays as it is, though it begins with a digit.
    EXPECT_EQ(schlüssel(4), QStringLiteral("4CIDI"));
}

// The question about the original depends on the message's origin and on a mark that outlives the
// call. Each later check changes just one of the two.
TEST_F(QuarzelModul, KonvertierteNachrichtBietetDasOriginalEinmalAn)
{
    const platform::server::RehaDemo demo = platform::server::rehaDemoNummern(platform::server::Server::instanz().db());
    ASSERT_GT(demo.konvertiert, 0);
    ASSERT_GT(demo.xml, 0);
    N::KopfLesen(D::ServerObjektErzeugen(QStringLiteral("Nachricht")), demo.konvertiert);
    ASSERT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    // Answering no makes the function return false, but the question is still recorded and can be
    // counted.
    antwort = framework::dialog::Antwort::Nein;
    EXPECT_FALSE(Quarzel::OriginalNachrichtAnzeigen());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Es liegt eine Konvertierung vor!\r\n\r\nOriginal XML-Nachricht BEW_KV11 anzeigen?"));
    // Once per run only.
    EXPECT_FALSE(Quarzel::OriginalNachrichtAnzeigen());
    EXPECT_EQ(meldungen.size(), 1);
    // A message of the clinic is never checked.
    Quarzel::OriginalGeprüftZurücksetzen();
    N::Kopf.Herkunft = QStringLiteral("KH");
    EXPECT_FALSE(Quarzel::OriginalNachrichtAnzeigen());
    EXPECT_EQ(meldungen.size(), 1);
}

// Reads two demo messages one after the other through the same server object; the second read
// replaces the shared header, so the attachments are counted before it.
TEST_F(QuarzelModul, DemoNachrichtenTragenAnhängeUndFehler)
{
    const platform::server::RehaDemo demo = platform::server::rehaDemoNummern(platform::server::Server::instanz().db());
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    N::KopfLesen(nachricht, demo.mitAnhängen);
    int dkx = 0;
    for (qint32 i = 1; i <= N::Kopf.Segmente.asArray().upperBound(); ++i) {
        const Variant& s = N::Kopf.Segmente.asArray().at(i);
        // Element 1 is the tag, which `AnhangSegmente` sets to "DKX" once per attachment, so three
        // hits mean three attachments.
        if (framework::message::ElementText(s, 1) == QLatin1String("DKX"))
            ++dkx;
    }
    EXPECT_EQ(dkx, 3);
    N::KopfLesen(nachricht, demo.mitFehlern);
    // A temporary module is enough, because the prepared columns belong to the grid passed in and
    // not to the module.
    Quarzel::Modul().FehlerGridInitialisieren(form.grdFehler);
    Quarzel::FehlerSegmenteInsGrid(form.grdFehler, N::Kopf.Fehler);
    // The title row and two errors.
    EXPECT_EQ(form.grdFehler->Rows(), 3);
    EXPECT_EQ(form.grdFehler->TextMatrix(1, 4), QStringLiteral("IK Empfänger unbekannt"));
    EXPECT_EQ(form.grdFehler->TextMatrix(1, 6), QStringLiteral("MEDR0815.001"));
    EXPECT_EQ(form.grdFehler->TextMatrix(1, 10), QStringLiteral("3"));
}

} // namespace
