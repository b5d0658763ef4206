// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01's pages of addresses, companions, children and the XML procedure, the patient's
// further fields and the costs: filled through their editors, written in the message's order,
// read back; the editors' refusals.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/server/demo_reha.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;

// Reads from index 0 up to the segment's upper bound, so the key stays at position 0 and list
// positions equal element numbers in the message. A variant that is no array gives an empty list.
QStringList texte(const Variant& segment)
{
    QStringList t;
    for (qint32 i = 0; segment.isArray() && i <= segment.asArray().upperBound(); ++i)
        t << framework::message::ElementText(segment, i);
    return t;
}

// Turns the nested groups into one list, depth first, so the segments keep the order in which they
// stand in the message. The nesting itself is lost, so a comparison of two flattened messages
// covers order and contents but not grouping.
QList<QStringList> flach(const Variant& segmente)
{
    QList<QStringList> l;
    // Element 0 of a group is its null or empty marker and not a segment, so counting starts at 1.
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        // A null or empty first element marks a further group, which is flattened in place. A
        // segment carries its key there instead.
        if (s.isArray() && (s.asArray().at(0).isNull() || s.asArray().at(0).isEmpty()))
            l << flach(s);
        else
            l << texte(s);
    }
    return l;
}

// The keys keep the positions of their segments, so an index found here can be used in the
// flattened list as well. An empty segment contributes an empty key and doesn't shift the rest.
QStringList schlüssel(const QList<QStringList>& segmente)
{
    QStringList l;
    for (const QStringList& s : segmente)
        l << s.value(0);
    return l;
}

// `vorkommen` counts from 0 among the segments with this key. The decrement runs only after the
// key has matched: with 1, the first match compares 1 with 0 and lowers the counter, the second
// compares 0 with 0 and is returned. Without a match the list is empty and its value() calls give
// empty strings, so a check for an empty element proves nothing unless the segment's presence is
// checked too.
QStringList segmentVon(const QList<QStringList>& segmente, const QString& key, int vorkommen = 0)
{
    for (const QStringList& s : segmente)
        if (s.value(0) == key && vorkommen-- == 0)
            return s;
    return {};
}

// Takes the first entry that starts with `anfang`. Callers include the separator "; ", because a
// bare "1" would also match an entry such as "11; ". Without a match the choice stays as it was
// and the result is false.
bool wählen(platform::ui::ComboBox* c, const QString& anfang)
{
    for (int i = 0; i < c->ListCount(); ++i)
        if (c->List(i).startsWith(anfang)) {
            c->setListIndex(i);
            return true;
        }
    return false;
}

/// Chooses entry `i` of a list whose entries depend on the demo's key directories.
bool nimm(platform::ui::ComboBox* c, int i)
{
    // Index 1 needs at least two entries. With a shorter list the caller's assertion fails instead
    // of the test going on without a choice.
    if (c->ListCount() <= i)
        return false;
    c->setListIndex(i);
    return true;
}

class Quarzel01Seiten : public messagetest::NachrichtenDialogTest<quarzel01::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and the program-wide flag is changed after that.
        messagetest::NachrichtenDialogTest<quarzel01::frmDialog, Ui::frmDialog>::SetUp();
        // The offer of a converted message's XML original comes once per program run, so it
        // would come in whichever test opens such a message first; its own tests are in
        // test_quarzel.
        Quarzel::OriginalGeprüftZurücksetzen(true);
    }
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    // The numbers are looked up in the running server's database, so this can be called only once
    // the fixture has been set up.
    platform::server::RehaDemo rehaDemo() const
    {
        return platform::server::rehaDemoNummern(platform::server::Server::instanz().db());
    }
    // Fills the companion editor and takes the entry over with button 2. An empty `hinweis` leaves
    // the combo box untouched, so such a companion has no note only if the previous take-over has
    // reset the box.
    void begleitperson(const QString& hinweis, const QString& vorname, const QString& nachname, const QString& geburt)
    {
        if (!hinweis.isEmpty()) {
            ASSERT_TRUE(wählen(ui->cmbAuswahl_27, hinweis + QStringLiteral("; ")));
        }
        ui->txtVRSB_1->setText(vorname);
        ui->txtVRSB_2->setText(nachname);
        ui->txtVRSB_5->setText(geburt);
        ui->txtVRSB_7->setText(QStringLiteral("1"));
        form->cmdVRSB_Click(2);
    }
    // Loads row `zeile` into the shared address fields by a double click, overwrites them and
    // takes them over. werte[i] goes into txtAdressInfo_i, and an empty string clears that field,
    // while fields beyond the end of the list keep what the double click loaded. The list must not
    // be longer than the row of fields, since the looked-up pointer is used without a check.
    void adresse(int grid, int zeile, const QStringList& werte)
    {
        platform::ui::Grid* g = grid == 0 ? ui->grdAdressinformationen_0 : ui->grdAdressinformationen_1;
        g->setRow(zeile);
        form->grdAdressinformationen_DblClick(grid);
        for (int i = 0; i < werte.size(); ++i)
            form->template findChild<platform::ui::TextBox*>(QStringLiteral("txtAdressInfo_%1").arg(i))
                ->setText(werte[i]);
        form->cmdAdressinformationen_Click();
    }
    /// A new approval of reason 11 with every page of this file filled through its controls.
    void formularFüllen()
    {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11 IKKH510912345"));
        // A failed ASSERT leaves only this helper and not the test that called it. The caller
        // therefore has to ask for fatal failures itself before it relies on the filled form.
        ASSERT_TRUE(form);
        ui->txtIKAbsender->setText(QStringLiteral("980000004"));
        ui->txtIKEmpfänger->setText(QStringLiteral("510912345"));
        ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
        // The patient's further fields.
        ui->txtNamePatient->setText(QStringLiteral("Brenner"));
        ui->txtVersicherungsnummerAB->setText(QStringLiteral("12120458B999"));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_24, QStringLiteral("1; ")));
        ui->txtStraßePatient->setText(QStringLiteral("Lindenweg 7"));
        ui->txtAdresszusatzPatient->setText(QStringLiteral("Hinterhaus"));
        ui->txtPostfachPatient->setText(QStringLiteral("1234"));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_4, QStringLiteral("D; ")));
        ui->txtFeld_3->setText(QStringLiteral("Schweinfurt"));
        ui->txtTelefonPatient->setText(QStringLiteral("0931 12345"));
        ui->txtEMailPatient->setText(QStringLiteral("h.brenner@example.org"));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_7, QStringLiteral("W; ")));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_6, QStringLiteral("2; ")));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_8, QStringLiteral("D; ")));
        ASSERT_TRUE(nimm(ui->cmbAuswahl_9, 1));
        ASSERT_TRUE(nimm(ui->cmbAuswahl_10, 1));
        // Co-payment and travel costs.
        ui->txtZuzahlungProTag->setText(QStringLiteral("10.00"));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_17, QStringLiteral("EUR; ")));
        ui->txtZuzahlungstage->setText(QStringLiteral("14"));
        ASSERT_TRUE(wählen(ui->cmbAuswahl_18, QStringLiteral("1; ")));
        ui->txtErstattungsbetrag->setText(QStringLiteral("35.5"));
        // The persons and institutions.
        adresse(0,
            4,
            {QStringLiteral("Karl"),
                QStringLiteral("Hausmann"),
                QString(),
                QStringLiteral("Dr."),
                QStringLiteral("Marktplatz 2"),
                QString(),
                QStringLiteral("Würzburg"),
                QStringLiteral("97070"),
                QStringLiteral("D")});
        adresse(1,
            1,
            {QStringLiteral("Druckerei Muster GmbH"),
                QString(),
                QString(),
                QString(),
                QStringLiteral("Gewerbering 5")});
        // The XML procedure's information, treatment period and therapies.
        ASSERT_TRUE(nimm(ui->cmbAuswahl_42, 1));
        ui->txtIAU_8->setText(QStringLiteral("20260501"));
        ui->txtIAU_4->setText(QStringLiteral("21"));
        // The numbers of the fields are not the element numbers of the segment: this 3 is expected
        // in element 9 of 4XML, and the 21 typed just before in element 15.
        ui->txtIAU_2->setText(QStringLiteral("3"));
        ui->txtBZE_0->setText(QStringLiteral("3 Wochen"));
        ASSERT_TRUE(nimm(ui->cmbAuswahl_39, 1));
        ASSERT_TRUE(nimm(ui->cmbAuswahl_41, 1));
        ui->txtTHE_1->setText(QStringLiteral("12"));
        // txtTHE_2 is not typed anywhere in this helper, yet the test expects text in it, so this
        // choice has to stay between the fields of the two therapies.
        ASSERT_TRUE(nimm(ui->cmbAuswahl_36, 2));
        ui->txtTHE_3->setText(QStringLiteral("6"));
        ui->txtFeld_12->setText(QStringLiteral("20260510"));
        // Companions: the second without a note on the cost commitment.
        begleitperson(
            QStringLiteral("4"), QStringLiteral("Paul"), QStringLiteral("Brenner"), QStringLiteral("20150101"));
        begleitperson(QString(), QStringLiteral("Pia"), QStringLiteral("Brenner"), QStringLiteral("20170202"));
        begleitperson(QStringLiteral("0"), QStringLiteral("Udo"), QStringLiteral("Brenner"), QString());
        // Periods.
        ui->txtLZE_0->setText(QStringLiteral("20260501"));
        ui->txtLZE_1->setText(QStringLiteral("20260521"));
        form->cmdLZEÜbernehmen_Click();
        // Only the start is typed for the second period. The test expects its end to be empty,
        // which also proves that the first take-over cleared the end field; otherwise 20260521
        // would be carried along.
        ui->txtLZE_0->setText(QStringLiteral("20260601"));
        form->cmdLZEÜbernehmen_Click();
        // Two children, the first with two diagnoses.
        ui->txtKND_0->setText(QStringLiteral("Brenner"));
        ui->txtKND_1->setText(QStringLiteral("Paul"));
        ui->txtKND_4->setText(QStringLiteral("20150101"));
        ASSERT_TRUE(nimm(ui->cmbAuswahl_35, 1));
        ui->txtKND_6->setText(QStringLiteral("10"));
        form->cmdKNDÜbernehmen_Click();
        // The diagnoses belong to the child whose row is selected, so row 1 has to be chosen
        // before the first one is taken over.
        ui->grdKND->setRow(1);
        ui->txtDIAKND_0->setText(QStringLiteral("J45.0"));
        ASSERT_TRUE(nimm(ui->cmbAuswahl_37, 1));
        form->cmdDIAKNDÜbernehmen_Click();
        ui->txtDIAKND_0->setText(QStringLiteral("L20.8"));
        // The second diagnosis uses a different combo box from the first, so that both elements
        // get covered: the test expects element 8 filled in the first 4CIDI and element 7 in the
        // second.
        ASSERT_TRUE(nimm(ui->cmbAuswahl_38, 2));
        form->cmdDIAKNDÜbernehmen_Click();
        // Row 1 is still selected here, but the editor holds a new child. It has to be added in
        // row 2 and must not replace the first one.
        ui->txtKND_0->setText(QStringLiteral("Brenner"));
        ui->txtKND_1->setText(QStringLiteral("Pia"));
        form->cmdKNDÜbernehmen_Click();
    }
};

TEST_F(Quarzel01Seiten, AlleSeitenHinUndZurückInDerReihenfolgeDerNachricht)
{
    formularFüllen();
    ASSERT_TRUE(form);
    // Catches assertions that failed inside formularFüllen or the helpers it calls. Without this
    // the test would go on with a half-filled form and report misleading differences.
    ASSERT_FALSE(HasFatalFailure());
    const QList<QStringList> geschrieben = flach(form->FormfelderAuslesen());
    const QStringList keys = schlüssel(geschrieben);
    // The message's order: persons before the function of the payer, the patient's fields after
    // its name, the costs and the XML procedure after the service.
    const QStringList reihenfolge {QStringLiteral("4PNMT"),
        QStringLiteral("4PNHA"),
        QStringLiteral("4PNAG"),
        QStringLiteral("4AGR"),
        QStringLiteral("4PNBM"),
        QStringLiteral("4RFMN"),
        QStringLiteral("4RFVA"),
        QStringLiteral("4RFOW"),
        QStringLiteral("4ADR2"),
        QStringLiteral("4COMT"),
        QStringLiteral("4COME"),
        QStringLiteral("4D329"),
        QStringLiteral("4PDI"),
        QStringLiteral("4NAT"),
        QStringLiteral("4HAN1"),
        QStringLiteral("4HAN2"),
        QStringLiteral("4PRZU"),
        QStringLiteral("4Q107"),
        QStringLiteral("4MZUT"),
        QStringLiteral("4PRFR"),
        QStringLiteral("4IMH4"),
        QStringLiteral("4M293"),
        QStringLiteral("4XML"),
        QStringLiteral("4BPS"),
        QStringLiteral("4KND"),
        QStringLiteral("4BZE_BEW"),
        QStringLiteral("4LZE"),
        QStringLiteral("4THE"),
        QStringLiteral("4DASP")};
    // Starts at -1 so that a first key at position 0 still counts as greater.
    qsizetype vorher = -1;
    for (const QString& k : reihenfolge) {
        // indexOf gives the first occurrence, or -1 for a missing key. As `vorher` is never below
        // -1, a missing key fails the comparison too, so this checks presence and order at once.
        const qsizetype hier = keys.indexOf(k);
        EXPECT_GT(hier, vorher) << k.toStdString() << ": " << keys.join(QLatin1Char(' ')).toStdString();
        // Keeps the highest position reached. If a key is missing after position 12, for example,
        // `vorher` stays 12; taking over the -1 would let a later key in the wrong place pass.
        vorher = std::max(vorher, hier);
    }
    EXPECT_FALSE(keys.contains(QStringLiteral("4COMF")));
    EXPECT_FALSE(keys.contains(QStringLiteral("4IMR4")));
    EXPECT_FALSE(keys.contains(QStringLiteral("4MZUF")));
    // The order check above looks at first occurrences only, so repeated segments are counted
    // here: three companions, two children, two periods and two therapies.
    EXPECT_EQ(keys.count(QStringLiteral("4BPS")), 3);
    EXPECT_EQ(keys.count(QStringLiteral("4KND")), 2);
    EXPECT_EQ(keys.count(QStringLiteral("4LZE")), 2);
    EXPECT_EQ(keys.count(QStringLiteral("4THE")), 2);
    // The first child's diagnoses follow it; the service has no diagnosis.
    EXPECT_EQ(keys.mid(keys.indexOf(QStringLiteral("4KND")), 4),
        QStringList(
            {QStringLiteral("4KND"), QStringLiteral("4CIDI"), QStringLiteral("4CIDI"), QStringLiteral("4KND")}));

    // mid(10) without a length runs to the end, so the comparison also fixes the segment's size:
    // elements 10 to 17 make 18 in all. The surname is expected in element 11, the first name in
    // 13 and the title in 17.
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4PNHA")).mid(10),
        QStringList({QStringLiteral("1"),
            QStringLiteral("Hausmann"),
            QStringLiteral("2"),
            QStringLiteral("Karl"),
            QString(),
            QString(),
            QStringLiteral("B"),
            QStringLiteral("Dr.")}));
    // 4ADR1 is used for several parties, so the occurrence number depends on who else has an
    // address. Here 0 is the family doctor's and 2 the patient's. Filling another address that is
    // written earlier shifts these numbers.
    const QStringList hausarztAdresse = segmentVon(geschrieben, QStringLiteral("4ADR1"), 0);
    EXPECT_EQ(hausarztAdresse.value(4), QStringLiteral("Marktplatz 2"));
    EXPECT_EQ(hausarztAdresse.value(10), QStringLiteral("D"));
    // An institution's first name line is typed into txtAdressInfo_0, like a person's first name,
    // and is expected in the same element, 13.
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4PNAG")).value(13), QStringLiteral("Druckerei Muster GmbH"));
    const QStringList patient = segmentVon(geschrieben, QStringLiteral("4ADR1"), 2);
    // Covers elements 7 to 11: addition, two empty ones, country and post office box. Element 8
    // stays empty although a town was typed, because the text of txtFeld_3 is expected in 4ADR2
    // and not here.
    EXPECT_EQ(patient.mid(7, 5),
        QStringList({QStringLiteral("Hinterhaus"), QString(), QString(), QStringLiteral("D"), QStringLiteral("1234")}));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4ADR2")).value(6), QStringLiteral("Schweinfurt"));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4PDI")).mid(2),
        QStringList({QStringLiteral("W"), QStringLiteral("2")}));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4COME")).mid(4),
        QStringList({QStringLiteral("h.brenner@example.org"), QStringLiteral("EM")}));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4MZUT")).mid(2, 3),
        QStringList({QStringLiteral("ZUT"), QStringLiteral("10.00"), QStringLiteral("EUR")}));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4IMH4")).value(7), QStringLiteral("B04"));
    const QStringList xml = segmentVon(geschrieben, QStringLiteral("4XML"));
    // value() gives an empty string beyond the end, so a segment that is too short would go
    // unnoticed without a check of its size.
    EXPECT_EQ(xml.size(), 43);
    // This field is not typed in the test. Checking that it has text keeps the next comparison
    // from passing with two empty strings.
    EXPECT_FALSE(ui->txtIAU_5->Text().isEmpty());
    EXPECT_EQ(xml.value(5), ui->txtIAU_5->Text());
    EXPECT_EQ(xml.value(6), QStringLiteral("20260501"));
    EXPECT_EQ(xml.value(9), QStringLiteral("3"));
    EXPECT_EQ(xml.value(15), QStringLiteral("21"));
    const QStringList zweite = segmentVon(geschrieben, QStringLiteral("4BPS"), 1);
    // The size, 31 for elements 0 to 30, shows that the segment was found. Only then does the
    // empty element 3 below mean that the first companion's note was not carried over.
    EXPECT_EQ(zweite.size(), 31);
    EXPECT_EQ(zweite.value(3), QString());
    EXPECT_EQ(zweite.value(5), QStringLiteral("Pia"));
    EXPECT_EQ(zweite.value(10), QStringLiteral("20170202"));
    EXPECT_EQ(zweite.value(26), QStringLiteral("1"));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4BPS")).value(3), QStringLiteral("4"));
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4KND")).mid(2, 7),
        QStringList({QStringLiteral("Brenner"),
            QStringLiteral("Paul"),
            QString(),
            QString(),
            QStringLiteral("20150101"),
            ui->grdKND->TextMatrix(1, 6),
            QStringLiteral("10")}));
    // The comparison above takes its expected value from the grid, so the cell must hold
    // something; otherwise two empty strings would count as agreement.
    EXPECT_FALSE(ui->grdKND->TextMatrix(1, 6).isEmpty());
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4CIDI"), 1).value(4), QStringLiteral("L20.8"));
    EXPECT_FALSE(segmentVon(geschrieben, QStringLiteral("4CIDI"), 1).value(7).isEmpty());
    EXPECT_FALSE(segmentVon(geschrieben, QStringLiteral("4CIDI")).value(8).isEmpty());
    // Elements 2 and 3 are start and end. An open period still writes its empty end element, so
    // the segment keeps its length.
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4LZE"), 1).mid(2),
        QStringList({QStringLiteral("20260601"), QString()}));
    EXPECT_FALSE(ui->txtTHE_2->Text().isEmpty());
    EXPECT_EQ(segmentVon(geschrieben, QStringLiteral("4THE"), 1).mid(2),
        QStringList({ui->txtTHE_2->Text(), QStringLiteral("6")}));

    // Shown again on an emptied form, the same message comes back.
    const Variant segmente = form->FormfelderAuslesen();
    // The form has to be emptied before the message is shown again. The checks that follow make
    // sure of it, because leftovers of the typed data would otherwise make the comparison succeed
    // without anything being read.
    form->ObjektInitialisieren();
    EXPECT_TRUE(ui->grdVRSB->TextMatrix(1, 2).isEmpty());
    // The reset clears the entries but must keep the row titles in column 0.
    EXPECT_EQ(ui->grdAdressinformationen_0->TextMatrix(4, 0), QStringLiteral("Hausarzt"));
    EXPECT_TRUE(ui->grdAdressinformationen_0->TextMatrix(4, 1).isEmpty());
    form->FormfelderFüllen(segmente);
    // Compares the flattened forms, so each segment must return with the same elements in the same
    // order.
    EXPECT_EQ(flach(form->FormfelderAuslesen()), flach(segmente));
    EXPECT_EQ(ui->grdAdressinformationen_0->TextMatrix(4, 2), QStringLiteral("Hausmann"));
    // The street was typed into field 4 but stands in column 3 here, whereas in the first grid
    // field i is found in column i + 1, for example the surname of field 1 in column 2. Rows of
    // institutions have no addition and no title, so the columns after the two name lines move up.
    EXPECT_EQ(ui->grdAdressinformationen_1->TextMatrix(1, 3), QStringLiteral("Gewerbering 5"));
    // The message carries only the code "D". On reading, the grid must show the full list entry
    // again, with the separator and the text after it.
    EXPECT_TRUE(ui->grdAdressinformationen_0->TextMatrix(4, 9).startsWith(QStringLiteral("D; ")));
    EXPECT_EQ(ui->grdVRSB->TextMatrix(3, 3), QStringLiteral("Brenner"));
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 2), QStringLiteral("Pia"));
    // The title row plus two diagnoses.
    EXPECT_EQ(ui->grdDIAKND->Rows(), 3);
    EXPECT_EQ(ui->grdDIAKND->TextMatrix(2, 1), QStringLiteral("L20.8"));
    EXPECT_EQ(ui->txtZuzahlungProTag->Text(), QStringLiteral("10.00"));
    EXPECT_EQ(ui->txtErstattungsbetrag->Text(), QStringLiteral("35.5"));
    EXPECT_EQ(ui->cmbAuswahl_6->Text().left(3), QStringLiteral("2; "));
    EXPECT_EQ(ui->txtAnzeigeDatum_13->Text(), QStringLiteral("01. Mai 2026"));
    EXPECT_EQ(ui->txtTHE_2->Text(), segmentVon(geschrieben, QStringLiteral("4THE"), 1).value(2));
    // The second child has no diagnosis; the first shows its own again.
    ui->grdKND->setRow(2);
    form->KinderDiagnosenAnzeigen(2);
    // Without diagnoses the grid keeps one blank row below its title row, so it has two rows and
    // not one.
    EXPECT_EQ(ui->grdDIAKND->Rows(), 2);
    EXPECT_TRUE(ui->grdDIAKND->TextMatrix(1, 1).isEmpty());
    // The children's grid still stands on row 2, so the argument has to decide whose diagnoses are
    // shown.
    form->KinderDiagnosenAnzeigen(1);
    EXPECT_EQ(ui->grdDIAKND->TextMatrix(1, 1), QStringLiteral("J45.0"));
    // Three companions read: a new one goes into row 4.
    begleitperson(QString(), QStringLiteral("Ida"), QStringLiteral("Brenner"), QString());
    EXPECT_EQ(ui->grdVRSB->TextMatrix(4, 2), QStringLiteral("Ida"));
    for (int seite : {0, 2, 3, 6, 7, 8}) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("quarzel01_seiten_%1").arg(seite));
    }
}

TEST_F(Quarzel01Seiten, DieEditorenWeisenUnvollständigesAb)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    // A companion without a first name is not taken over and keeps its fields.
    ui->txtVRSB_2->setText(QStringLiteral("Brenner"));
    // Cleared before each refused action, so that the comparison sees exactly the messages of that
    // action. The answer set next is the one for the message box it brings up.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->cmdVRSB_Click(2);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Bitte mindestens einen Namen angeben")});
    EXPECT_TRUE(ui->grdVRSB->TextMatrix(1, 3).isEmpty());
    EXPECT_EQ(ui->txtVRSB_2->Text(), QStringLiteral("Brenner"));
    // Deleting while a companion is in the editor is refused.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The button index selects the action: 0 loads the selected row into the editor, 1 deletes and
    // 2 takes over. The surname left from the refused take-over is what keeps the editor occupied
    // here.
    form->cmdVRSB_Click(1);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Begleitperson im Änderungszugriff!")});
    // The title row plus 15 rows for companions; a refused deletion must not remove one.
    EXPECT_EQ(ui->grdVRSB->Rows(), 16);
    // A companion changed in row 1 is written back there.
    ui->txtVRSB_1->setText(QStringLiteral("Paul"));
    form->cmdVRSB_Click(2);
    ui->grdVRSB->setRow(1);
    form->cmdVRSB_Click(0);
    ui->txtVRSB_1->setText(QStringLiteral("Paula"));
    form->cmdVRSB_Click(2);
    EXPECT_EQ(ui->grdVRSB->TextMatrix(1, 2), QStringLiteral("Paula"));
    // If the changed entry had been added instead of written back, it would stand in this row.
    EXPECT_TRUE(ui->grdVRSB->TextMatrix(2, 2).isEmpty());

    // An address taken over before a row was chosen writes no title row.
    ui->txtAdressInfo_0->setText(QStringLiteral("Karl"));
    // Typing alone enables the button, even though no row has been loaded. The click therefore has
    // to check for a chosen row itself.
    EXPECT_TRUE(ui->cmdAdressinformationen->isEnabled());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->cmdAdressinformationen_Click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Bitte wählen Sie zuerst die Zeile der Adressinformationen aus, in die die Angaben "
                                    "übernommen werden sollen.")});
    // Row 0 holds the column titles and would be the target if the missing choice were taken as
    // row 0.
    EXPECT_EQ(ui->grdAdressinformationen_0->TextMatrix(0, 1), QStringLiteral("Vorname"));
    EXPECT_EQ(ui->txtAdressInfo_0->Text(), QStringLiteral("Karl"));
    // F3 on the address page takes the row loaded by a double click over.
    ui->grdAdressinformationen_0->setRow(2);
    form->grdAdressinformationen_DblClick(0);
    // While a row of one grid is being edited the other grid is locked, because both share the
    // same fields. Taking the row over must unlock it again.
    EXPECT_FALSE(ui->grdAdressinformationen_1->isEnabled());
    ui->txtAdressInfo_1->setText(QStringLiteral("Müller"));
    // The address page has to be the current one before the key is sent, since F3 is tested here
    // as that page's take-over.
    ui->sstBenutzer->setTab(3);
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &f3);
    QKeyEvent f3los(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &f3los);
    EXPECT_EQ(ui->grdAdressinformationen_0->TextMatrix(2, 2), QStringLiteral("Müller"));
    EXPECT_TRUE(ui->grdAdressinformationen_1->isEnabled());
    // An institution's row shows two name lines without addition and title.
    ui->grdAdressinformationen_1->setRow(2);
    form->grdAdressinformationen_Click(1);
    EXPECT_EQ(ui->lblAdressinfo_0->Caption(), QStringLiteral("Zeile 1"));
    // isHidden() asks whether the field itself was hidden. A check with isVisible() would also be
    // false whenever a parent is not shown, and so would prove less.
    EXPECT_TRUE(ui->txtAdressInfo_2->isHidden());
    EXPECT_EQ(ui->frmAdressinformationen->Caption(), QStringLiteral("Adressinformationen : Arbeitsamt"));
    const Variant arbeitsamt = form->AdressZeileLesen(7);
    // Nothing was typed into this row, and it is still expected to give a segment of full length
    // with 10 elements.
    EXPECT_EQ(texte(arbeitsamt).size(), 10);

    // Diagnoses of a child not yet taken over are kept on the form but not written.
    ui->txtDIAKND_0->setText(QStringLiteral("J45.0"));
    form->cmdDIAKNDÜbernehmen_Click();
    EXPECT_EQ(ui->grdDIAKND->TextMatrix(1, 1), QStringLiteral("J45.0"));
    EXPECT_FALSE(schlüssel(flach(form->FormfelderAuslesen())).contains(QStringLiteral("4CIDI")));
    // Taking the child over afterwards keeps its diagnosis.
    ui->txtKND_0->setText(QStringLiteral("Brenner"));
    form->cmdKNDÜbernehmen_Click();
    const QStringList keys = schlüssel(flach(form->FormfelderAuslesen()));
    // The diagnosis must stand directly behind its child, because that position is what ties the
    // two together. If both keys were missing, -1 would be compared with 0 and the check would
    // fail as well.
    EXPECT_EQ(keys.indexOf(QStringLiteral("4CIDI")), keys.indexOf(QStringLiteral("4KND")) + 1);
}

// The grid starts with 15 rows for companions, as the test of the editors shows. A message with 16
// is one more than fits, so reading has to enlarge the grid, and writing has to go beyond the
// original rows.
TEST_F(Quarzel01Seiten, MehrBegleitpersonenAlsZeilenGehenNichtVerloren)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    // The null in element 0 marks the array as a group, the same rule by which flach tells groups
    // from segments.
    SafeArray gruppe = SafeArray::of({Variant::null()});
    for (int i = 1; i <= 16; ++i) {
        // The bounds are inclusive, so 0 to 30 gives the 31 elements of a companion's segment. All
        // are set to empty strings first, and only the key, the qualifier and the first name get
        // values.
        SafeArray bps(0, 30);
        for (qint32 k = 0; k <= 30; ++k)
            bps(k) = Variant(QString());
        bps(0) = Variant(QStringLiteral("4BPS"));
        bps(1) = Variant(QStringLiteral("BPS"));
        bps(5) = Variant(QStringLiteral("Kind%1").arg(i));
        gruppe.append(Variant(std::move(bps)));
    }
    // The outer array needs its own null marker as well; the group of companions is its element 1.
    const Variant segmente(SafeArray::of({Variant::null(), Variant(std::move(gruppe))}));
    form->ObjektInitialisieren();
    form->FormfelderFüllen(segmente);
    // Row 16 exists only if the grid has grown, since its original rows run from 0 to 15.
    EXPECT_EQ(ui->grdVRSB->TextMatrix(16, 2), QStringLiteral("Kind16"));
    EXPECT_EQ(schlüssel(flach(form->FormfelderAuslesen())).count(QStringLiteral("4BPS")), 16);
}

TEST_F(Quarzel01Seiten, DieAnschriftDesKostenträgersMitZusatzUndLänderkennzeichen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:11"));
    ASSERT_TRUE(form);
    struct Fall
    {
        QString straße, zusatz, ort, lkz;
        bool adresse;
    };
    // The country code alone brings no address; the address addition does.
    const Fall fälle[] {
        {QStringLiteral("Am Anger 3"), QStringLiteral("Haus B"), QStringLiteral("Erfurt"), QStringLiteral("D"), true},
        {QString(), QStringLiteral("Postfach 12"), QString(), QString(), true},
        {QString(), QString(), QString(), QStringLiteral("D"), false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zusatz.toStdString() + "/" + f.lkz.toStdString());
        // Each case starts from an emptied form, so no field is left over from the case before.
        // The payer's number has to be typed again for that reason.
        form->ObjektInitialisieren();
        ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
        ui->txtStraßeKostenträger->setText(f.straße);
        ui->txtAdresszusatzKostenträger->setText(f.zusatz);
        ui->txtWohnortKostenträger->setText(f.ort);
        // Without a country code nothing is chosen, and the box stays on entry 0 from the reset.
        if (!f.lkz.isEmpty()) {
            ASSERT_TRUE(wählen(ui->cmbAuswahl_25, f.lkz + QStringLiteral("; ")));
        }
        // Choosing an entry must put just its code into the field, for example "D" from an entry
        // starting with "D; ".
        EXPECT_EQ(ui->txtFeld_13->Text(), f.lkz);
        const Variant segmente = form->FormfelderAuslesen();
        const QList<QStringList> geschrieben = flach(segmente);
        const QStringList keys = schlüssel(geschrieben);
        const qsizetype by = keys.indexOf(QStringLiteral("4PNBY"));
        // The payer's own segment is expected in each case, even without an address. The check
        // also protects the next one: with -1, by + 1 would point at the message's first segment.
        ASSERT_GE(by, 0);
        // Looks only at the segment directly behind 4PNBY. Other parties use 4ADR1 too, so finding
        // the key somewhere in the message would say nothing about the payer. If 4PNBY is the last
        // one, value() gives an empty key.
        EXPECT_EQ(keys.value(by + 1) == QLatin1String("4ADR1"), f.adresse);
        if (!f.adresse)
            continue;
        const QStringList adr = geschrieben.value(by + 1);
        EXPECT_EQ(adr.value(4), f.straße);
        EXPECT_EQ(adr.value(7), f.zusatz);
        EXPECT_EQ(adr.value(8), f.ort);
        EXPECT_EQ(adr.value(10), f.lkz);
        // Read back on an emptied form, the fields and the country's entry come back.
        form->ObjektInitialisieren();
        EXPECT_TRUE(ui->txtAdresszusatzKostenträger->Text().isEmpty());
        EXPECT_EQ(ui->cmbAuswahl_25->ListIndex(), 0);
        form->FormfelderFüllen(segmente);
        EXPECT_EQ(ui->txtAdresszusatzKostenträger->Text(), f.zusatz);
        EXPECT_EQ(ui->txtFeld_13->Text(), f.lkz);
        // Both sides are truth values: the entry for "D" must be chosen exactly when the case has
        // a country code. This works because "D" is the only code among the cases; another one
        // would need its own comparison.
        EXPECT_EQ(ui->cmbAuswahl_25->Text().startsWith(QStringLiteral("D; ")), !f.lkz.isEmpty());
        EXPECT_EQ(flach(form->FormfelderAuslesen()), geschrieben);
    }
    ui->sstBenutzer->setTab(5);
    bild(QStringLiteral("quarzel01_kostentraeger"));
}

TEST_F(Quarzel01Seiten, DieDemoBewilligungZeigtJedeSeite)
{
    öffnen(rehaDemo().konvertiert);
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->grdAdressinformationen_0->TextMatrix(1, 2).isEmpty());
    EXPECT_FALSE(ui->grdVRSB->TextMatrix(1, 2).isEmpty());
    EXPECT_FALSE(ui->grdLZE->TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(ui->txtBZE_0->Text().isEmpty());
    EXPECT_FALSE(ui->txtTHE_0->Text().isEmpty());
    EXPECT_FALSE(ui->txtIAU_4->Text().isEmpty());
    EXPECT_FALSE(ui->grdKND->TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(ui->grdDIAKND->TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(ui->txtTelefonPatient->Text().isEmpty());
    EXPECT_FALSE(ui->txtZuzahlungProTag->Text().isEmpty());
    EXPECT_FALSE(ui->txtFeld_1->Text().isEmpty());
    // Kopf is shared by the whole message dialog and not owned by this form, so it has to be read
    // after opening, while it still holds the segments of this message.
    const QList<QStringList> gelesen = flach(N::Kopf.Segmente);
    const QList<QStringList> ausgelesen = flach(form->FormfelderAuslesen());
    // Each segment read must appear among those written, with all its elements equal. Order,
    // number of repetitions and additional segments are not checked here, so the comparison is
    // looser than the round trip of the filled form.
    for (const QStringList& s : gelesen)
        EXPECT_TRUE(ausgelesen.contains(s)) << s.join(QLatin1Char('|')).toStdString();
    for (int seite : {3, 6, 8}) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("quarzel01_demo_seite_%1").arg(seite));
    }
}

} // namespace
