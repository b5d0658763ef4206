// SPDX-License-Identifier: GPL-3.0-or-later
// The section-301 module on the test form: sides, error grids and editing, the private
// variant, names, the IK check, the insured-person fields and the case data.
#include "ui_frm_test_301.h"

#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/frm_test_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

namespace test301
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace M = section301::KALVORITesDialogNachricht301;

// Drives the section-301 module through a real test form and its database, reading results from
// boxes, grids, lists and the namespace variables of M and N. The fixture resets the module state
// around a test and supplies two insurers, one private (168141347) and one statutory (109519005),
// which the name and variant tests look up. A test usually opens the form with öffnen, sets the
// user's side with bereich where it matters, then calls a module function or clicks a button.
// Messages collect in meldungen, and a test that expects one queues its answer in antworten before
// the click or call.
class Modul301 : public messagetest::NachrichtenDialogTest<frmTest301, Ui::frmTest301>
{
protected:
    // The base class sets up first, because the two INSERTs already need its database. The third
    // value decides the kind of payer: "PK" makes an IK switch the message to its private variant,
    // "KK" switches it back.
    void SetUp() override
    {
        NachrichtenDialogTest::SetUp();
        M::ZustandZurücksetzen();
        for (const auto& [ik, name, art] :
            {std::tuple {"168141347", "Private Muster", "PK"}, std::tuple {"109519005", "AOK Muster", "KK"}})
            abfrage(
                QStringLiteral("INSERT INTO \"Krankenkasse\" (\"IK\", \"Name\", \"KostenträgerArt\") VALUES (?, ?, ?)"),
                {QString::fromUtf8(ik), QString::fromUtf8(name), QString::fromUtf8(art)});
    }
    // The module keeps its state in namespace variables that outlive the form. Tests leave some of
    // them changed, such as M::IKPrüfungAus or M::PKVNachricht, so the state is reset here as well
    // as in SetUp.
    void TearDown() override
    {
        NachrichtenDialogTest::TearDown();
        M::ZustandZurücksetzen();
    }
    // Puts the user on the hospital side ("KH") or the insurer side ("KK"). The tests call it
    // after öffnen and may change it while the form stays open, so the module has to read the
    // value anew at the next call.
    void bereich(const char* wert) const { D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(wert)); }
    // The order of FehlerFeldNamen is the column order of the error grid: f[0] is the type, f[3]
    // the text, f[4] the error number. findChild gives null for a name the form lacks, and that
    // null keeps its place, so the indexes stay aligned with the columns.
    QList<platform::ui::TextBox*> felder() const
    {
        QList<platform::ui::TextBox*> f;
        for (const QString& n : M::FehlerFeldNamen())
            f << form->findChild<platform::ui::TextBox*>(n);
        return f;
    }
};

// The same identifier is asked from both sides. RECH16 gives KH to a hospital user and KK to an
// insurer user, ZAHL the reverse. An error message gives FEHL on both sides, even in its private
// form with version digits, and a type without a side gives an empty string.
TEST_F(Modul301, SeitenNachTypUndBereich)
{
    öffnen(0);
    struct Fall
    {
        const char* kennung;
        const char* kh;
        const char* kk;
    };
    for (const Fall& f : {Fall {"RECH16", "KH", "KK"},
             Fall {"ZAHL", "KK", "KH"},
             Fall {"PFEH05", "FEHL", "FEHL"},
             Fall {"AMBO16", "KH", "KK"},
             Fall {"MEDR01", "", ""}}) {
        bereich("KH");
        EXPECT_EQ(M::NachrichtenTypSeite(QString::fromUtf8(f.kennung)), QString::fromUtf8(f.kh)) << f.kennung;
        bereich("KK");
        EXPECT_EQ(M::NachrichtenTypSeite(QString::fromUtf8(f.kennung)), QString::fromUtf8(f.kk)) << f.kennung;
    }
}

TEST_F(Modul301, FehlerGridUndReiterDesKassenNutzers)
{
    öffnen(0);
    auto* reiter = ui->sstBenutzer;
    // Tab 1 is brought to the front before the grid is set up. The setup writes the caption of tab
    // 2, and the last check would not notice a changed front tab if tab 2 or an unknown tab had
    // been showing.
    reiter->setTab(1);
    bereich("KK");
    M::FehlerGridInitialisieren(ui->grdFehlerKK);
    // An empty grid has two rows, the header in row 0 and one blank placeholder row. The editing
    // tests count from this: one error still means two rows, two errors mean three.
    EXPECT_EQ(ui->grdFehlerKK->Rows(), 2);
    EXPECT_EQ(ui->grdFehlerKK->Cols(), 10);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(0, 0), QStringLiteral("Typ"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(0, 9), QStringLiteral("DateiNr."));
    EXPECT_EQ(ui->grdFehlerKK->ColWidth(3), 5650);
    EXPECT_EQ(reiter->TabCaption(2), QStringLiteral("Fehle&r KH"));
    EXPECT_EQ(ui->frmFehlerKKGrid->Caption(), QStringLiteral("FehlerKH   FHL"));
    EXPECT_EQ(reiter->Tab(), 1) << "the shown tab stays";
}

// Follows one grid through take-over, change and delete. The steps build on each other: the rows
// left by one step are the starting point of the next, so a changed step shifts the row numbers
// expected further down.
TEST_F(Modul301, FehlerBearbeiten)
{
    öffnen(0);
    M::ObjektÖffnenErgänzen();
    const auto f = felder();
    auto* grid = ui->grdFehler;
    M::FehlerGridInitialisieren(grid);

    f[0]->setText(QStringLiteral("RECH"));
    EXPECT_FALSE(ui->cmdFehlerÜbernehmen->isEnabled()) << "a type alone is no error";
    // A type with an error number is enough to enable the button; further down a type with only a
    // text is taken over as well.
    f[4]->setText(QStringLiteral("123"));
    EXPECT_TRUE(ui->cmdFehlerÜbernehmen->isEnabled());
    ui->cmdFehlerÜbernehmen->click();
    EXPECT_EQ(grid->Rows(), 2) << "the new row replaces the placeholder";
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("RECH"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("123"));
    // The take-over empties the boxes. This matters because filled boxes would otherwise be taken
    // over a second time by the next click.
    EXPECT_TRUE(f[0]->Text().isEmpty());

    // A first record without a type (an error of the whole file) keeps its place when the next
    // one is taken over.
    M::FehlerGridInitialisieren(grid);
    // Both array levels leave element 0 null and count from 1. Elements 2 to 6 of a record go to
    // grid columns 0 to 4, so "ohne Typ" at element 5 lands in column 3 and "9" in column 4, while
    // the type column stays blank.
    M::PrüfFehlerÜbernehmen(Variant(SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant::null(),
            Variant(0),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant("ohne Typ"),
            Variant("9")}))})));
    f[0]->setText(QStringLiteral("ENT"));
    f[3]->setText(QStringLiteral("zweiter"));
    ui->cmdFehlerÜbernehmen->click();
    // Row 1 has a blank type but is not the placeholder. A take-over that judged a row as free by
    // its type column alone would overwrite "ohne Typ" and leave two rows instead of three.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("ohne Typ"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("ENT"));

    // Change with no selection edits row 1, and the take-over writes it back.
    grid->setSelStartRow(0);
    // Selection row 0 is the header, which cannot be edited, so the change falls back to row 1.
    // M::FehlerZeile remembers that row until the take-over, which is how the take-over knows to
    // write back and not to append.
    ui->cmdFehlerÄndern->click();
    EXPECT_EQ(M::FehlerZeile, 1);
    EXPECT_EQ(f[3]->Text(), QStringLiteral("ohne Typ"));
    meldungen.clear();
    // The refused delete shows a message and waits for its answer, so the OK must be queued before
    // the click.
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdFehlerLöschen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!"));
    f[0]->setText(QStringLiteral("FKT"));
    ui->cmdFehlerÜbernehmen->click();
    // The row open for editing is overwritten in place: "ohne Typ" gets the type FKT and the grid
    // keeps its three rows. With the edit finished, the delete below is accepted again.
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("FKT"));
    EXPECT_EQ(grid->Rows(), 3);

    // Delete: with no selection row 1; the only row empties the grid to its placeholder.
    grid->setSelStartRow(0);
    ui->cmdFehlerLöschen->click();
    // Row 1 (FKT) is gone and ENT has moved up from row 2. ENT is now the only error, so the next
    // delete clears its cells but keeps the row as the placeholder.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("ENT"));
    ui->cmdFehlerLöschen->click();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_TRUE(grid->TextMatrix(1, 0).isEmpty());

    M::ObjektSchließenErgänzen();
    // Closing the object disables the entry boxes but leaves the grid enabled, so the errors can
    // still be scrolled and read.
    EXPECT_FALSE(f[0]->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
}

TEST_F(Modul301, PrüffehlerUndPartnerPosition)
{
    öffnen(0);
    // Builds one check error in the layout the module expects: type at element 2, position at 3,
    // field at 4, text at 5, error number at 6. Element 7 is an extra value that must not reach
    // the grid.
    auto fehler = [](const char* tag, int pos, int feld) {
        return Variant(SafeArray::of({Variant::null(),
            Variant(0),
            Variant(tag),
            Variant(pos),
            Variant(feld),
            Variant("Text"),
            Variant("E1"),
            Variant("mehr")}));
    };
    M::FehlerGridInitialisieren(ui->grdFehler);
    M::PrüfFehlerÜbernehmen(
        Variant(SafeArray::of({Variant::null(), fehler("FKT", 1, 2), fehler("ENT", 3, 4), fehler("INV", 1, 5)})));
    // Three errors replace the placeholder, giving the header plus three rows in the order of the
    // array. "E1" moves from element 6 to column 4; "mehr" at element 7 would be column 5, which
    // has to stay empty.
    ASSERT_EQ(ui->grdFehler->Rows(), 4);
    EXPECT_EQ(ui->grdFehler->TextMatrix(2, 0), QStringLiteral("ENT"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(2, 4), QStringLiteral("E1"));
    EXPECT_TRUE(ui->grdFehler->TextMatrix(3, 5).isEmpty());

    M::FehlerGridInitialisieren(ui->grdFehlerKK);
    ui->grdFehlerKK->setTextMatrix(1, 0, QStringLiteral("ent"));
    ui->grdFehlerKK->setTextMatrix(1, 1, QStringLiteral("2"));
    ui->grdFehlerKK->setTextMatrix(1, 2, QStringLiteral("x"));
    // The position is read back in the same layout as a check error: type at element 2, position
    // at 3, field at 4. The type comes out in capitals, so "ent" gives ENT, "2" gives 2 and "x"
    // gives 0.
    const Variant p = M::FehlerPositionKKLesen();
    EXPECT_EQ(p.asArray().at(2).asString(), QStringLiteral("ENT"));
    EXPECT_EQ(platform::automation::toLong(p.asArray().at(3)), 2);
    EXPECT_EQ(platform::automation::toLong(p.asArray().at(4)), 0) << "a non-numeric cell reads 0";
}

TEST_F(Modul301, KleineRegeln)
{
    // One to four digits are filled with zeros to four places and get a leading P. Five digits, a
    // value with a letter and an empty one come back unchanged.
    for (const auto& [ein, aus] : {std::pair {"5", "P0005"},
             std::pair {"1234", "P1234"},
             std::pair {"12345", "12345"},
             std::pair {"12a", "12a"},
             std::pair {"", ""}})
        EXPECT_EQ(M::PKVStatusFormatieren(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
    // The twin is found in both directions between the statutory and the private type, and version
    // digits are dropped on the way: PZAH16 gives ZAHL. A type without a twin gives an empty
    // string, which callers have to tell from a type.
    EXPECT_EQ(M::ZwillingsTyp(QStringLiteral("FEHL")), QStringLiteral("PFEH"));
    EXPECT_EQ(M::ZwillingsTyp(QStringLiteral("PZAH16")), QStringLiteral("ZAHL"));
    EXPECT_TRUE(M::ZwillingsTyp(QStringLiteral("KAIN")).isEmpty());
    // Version 1 is written without digits and other versions with two, so 5 becomes PREC05.
    // Reading back follows the same rule: an identifier without digits means version 1, not 0.
    EXPECT_EQ(M::KennungDerVersion(QStringLiteral("RECH"), 1), QStringLiteral("RECH"));
    EXPECT_EQ(M::KennungDerVersion(QStringLiteral("PREC"), 5), QStringLiteral("PREC05"));
    EXPECT_EQ(M::VersionDerKennung(QStringLiteral("RECH16")), 16);
    EXPECT_EQ(M::VersionDerKennung(QStringLiteral("RECH")), 1);
    // The list starts at element 1. With nothing there the result is IN (0) and not IN (), which
    // would be invalid SQL. Numbers are written bare, an element that is itself an array
    // contributes its first value, and text is quoted with its quote doubled.
    EXPECT_EQ(M::InListe(Variant(SafeArray::of({Variant::null()}))), QStringLiteral("IN (0)"));
    EXPECT_EQ(
        M::InListe(Variant(SafeArray::of({Variant::null(), Variant(3), Variant(17)}))), QStringLiteral("IN (3, 17)"));
    EXPECT_EQ(M::InListe(Variant(SafeArray::of({Variant::null(), Variant(SafeArray::of({Variant("O'Neil")}))}))),
        QStringLiteral("IN ('O''Neil')"));
    // The default version depends on the date: 15 before 1 April 2023, 16 from that day on. The
    // expected value is worked out from the same clock. A version taken from a message of the case
    // is tested separately below.
    const qint16 standard = M::StandardVersion();
    EXPECT_EQ(standard, QDate::currentDate() < QDate(2023, 4, 1) ? 15 : 16);
}

TEST_F(Modul301, PrivaterKostenträgerSchaltetDenTyp)
{
    öffnen(0);
    bereich("KH");
    N::EigeneNachrichtenKennung = QStringLiteral("RECH16");
    // Brings the display in line with RECH16 before the title is noted. The later checks compare
    // against this title, first with "PKV " in front and then without it.
    M::PKVAnzeigeEinstellen();
    const QString titel = form->windowTitle();
    // The call returns the payer's name and, as a side effect for a hospital user, changes the
    // message type. Identifier, header, private flag, window title and private fields have to
    // change together, or the form would show one variant and the message carry another.
    EXPECT_EQ(M::KostenträgerArtAnwenden(QStringLiteral("168141347")), QStringLiteral("Private Muster"));
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PREC16"));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("PREC16"));
    EXPECT_TRUE(M::PKVNachricht);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("PKV ") + titel);
    // isHidden reads the state set on the box itself. isVisible would also be false for a box on a
    // tab page that is not in front, and so could not tell a switched-off field from a covered
    // one.
    EXPECT_FALSE(ui->txtPNV_0->isHidden());
    EXPECT_FALSE(ui->txtPNV_1->isHidden()) << "from version 11";
    EXPECT_EQ(form->varianten, 1);

    // A statutory payer undoes the switch: PREC16 becomes RECH16 with its version kept, and the
    // title loses the prefix, which must not pile up over repeated changes.
    EXPECT_EQ(M::KostenträgerArtAnwenden(QStringLiteral("109519005")), QStringLiteral("AOK Muster"));
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("RECH16"));
    EXPECT_FALSE(M::PKVNachricht);
    EXPECT_EQ(form->windowTitle(), titel);
    EXPECT_TRUE(ui->txtPNV_0->isHidden());

    N::EigeneNachrichtenKennung = QStringLiteral("FEHL");
    M::KostenträgerArtAnwenden(QStringLiteral("168141347"));
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PFEH")) << "no suffix without a version";

    // An insurer user gets the hospital's name and never a switch.
    bereich("KK");
    N::EigeneNachrichtenKennung = QStringLiteral("RECH16");
    M::PKVNachricht = false;
    M::KostenträgerArtAnwenden(QStringLiteral("168141347"));
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("RECH16"));
    EXPECT_EQ(ui->Label2->Caption(), QStringLiteral("Krankenhaus"));

    M::PKVNachricht = false;
    // Unlike KostenträgerArtAnwenden, this function only ever sets the flag. The statutory IK
    // leaves false as false and later leaves true as true, so a caller that needs a fresh answer
    // must clear the flag first, as done here.
    M::PrivatKostenträgerErkennen(QStringLiteral("109519005"));
    EXPECT_FALSE(M::PKVNachricht);
    M::PrivatKostenträgerErkennen(QStringLiteral("168141347"));
    EXPECT_TRUE(M::PKVNachricht);
    M::PrivatKostenträgerErkennen(QStringLiteral("109519005"));
    EXPECT_TRUE(M::PKVNachricht) << "never cleared";
}

TEST_F(Modul301, NamenNurFürNeunZeichenUndAlsLiteral)
{
    öffnen(0);
    EXPECT_EQ(M::KrankenkassenNameLesen(QStringLiteral("109519005")), QStringLiteral("AOK Muster"));
    // Eight characters are not a complete IK, so no name is returned although the digits are the
    // beginning of a known one.
    EXPECT_TRUE(M::KrankenkassenNameLesen(QStringLiteral("10951900")).isEmpty());
    meldungen.clear();
    // Both inputs are exactly nine characters long, so the length rule lets them through to the
    // lookup. The quotes must arrive there as part of the literal: no insurer matches and no
    // database error shows up as a message.
    EXPECT_TRUE(M::KrankenkassenNameLesen(QStringLiteral("1' OR '1'")).isEmpty());
    EXPECT_TRUE(M::KostenträgerArtAnwenden(QStringLiteral("' OR 1=1-")).isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(Modul301, IKPrüfenMeldetDieErsteLeere)
{
    öffnen(0);
    struct Fall
    {
        const char* absender;
        const char* empfänger;
        const char* meldung;
    };
    // A blank counts as empty, so " " fails like "". A null meldung stands for the valid pair,
    // where the function returns true and shows nothing.
    for (const Fall& f : {Fall {" ", "109519005", "Die Absender-IK muß gefüllt sein!"},
             Fall {"260100023", "", "Die Empfänger-IK muß gefüllt sein!"},
             Fall {"260100023", "109519005", nullptr}}) {
        meldungen.clear();
        ui->txtAbsenderIK->setText(QString::fromUtf8(f.absender));
        ui->txtEmpfängerIK->setText(QString::fromUtf8(f.empfänger));
        if (f.meldung)
            antworten = {framework::dialog::Antwort::OK};
        EXPECT_EQ(M::IKPrüfen(), f.meldung == nullptr);
        EXPECT_EQ(meldungen, f.meldung ? QStringList {QString::fromUtf8(f.meldung)} : QStringList {});
    }
    // With the check switched off even an empty sender passes. The flag stays set at the end of
    // this test and is left to the reset in TearDown.
    M::IKPrüfungAus = true;
    ui->txtAbsenderIK->setText(QString());
    EXPECT_TRUE(M::IKPrüfen());
}

TEST_F(Modul301, VersichertenfelderNachVersion)
{
    öffnen(0);
    auto* dmp = ui->cmbDMPTeilnahme;
    auto* kreis = ui->cmbBesondererPersonenkreis;
    // Both lists are filled from the same key table, so the one-digit and two-digit keys used
    // below can be selected in either of them.
    D::SchlüsselListenFüllen({{QStringLiteral("3011_DMP_TEILNAHME"), {dmp, kreis}}});
    D::ComboSchlüsselAuswählen(dmp, QStringLiteral("9"));
    D::ComboSchlüsselAuswählen(kreis, QStringLiteral("4"));
    // Version 16 uses two-digit keys, so the selection is carried over: 9 becomes 99 and not 09,
    // while 4 becomes 04. Going back to version 13 turns 99 into 9 again, so the user's choice
    // survives a change of version.
    M::VersichertenFelderNachVersion(16);
    EXPECT_EQ(D::ComboSchlüsselLesen(dmp), QStringLiteral("99"));
    EXPECT_EQ(D::ComboSchlüsselLesen(kreis), QStringLiteral("04"));
    EXPECT_FALSE(ui->txtINV_0->isHidden()) << "the contract number from version 16";
    EXPECT_TRUE(ui->txtVersichertenstatus->isHidden());
    M::VersichertenFelderNachVersion(13);
    EXPECT_EQ(D::ComboSchlüsselLesen(dmp), QStringLiteral("9"));
    EXPECT_TRUE(ui->txtINV_0->isHidden());
    // In version 11 the single status box takes the place of the lists, so one of the two is
    // hidden in each version tried here.
    M::VersichertenFelderNachVersion(11);
    EXPECT_FALSE(ui->txtVersichertenstatus->isHidden());
    EXPECT_TRUE(dmp->isHidden());

    M::PKVNachricht = true;
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(16);
    EXPECT_FALSE(ui->txtPNV_3->isHidden());
    EXPECT_EQ(ui->txtPNV_3->pos(), ui->txtINV_0->pos()) << "KVNR where the contract number stands";
}

TEST_F(Modul301, VersichertenstatusAusDenDreiListen)
{
    öffnen(0);
    auto* c12 = ui->cmbVersichertenStatus12;
    auto* c34 = ui->cmbVersichertenStatus34;
    auto* c5 = ui->cmbVersichertenStatus5;
    for (auto* c : {c12, c34, c5})
        c->Clear();
    for (const char* e : {"<keine Auswahl>", "10; Mitglied", "30; Rentner", "99; unbekannt", "100; Sonder"})
        c12->AddItem(QString::fromUtf8(e));
    for (const char* e : {"<keine Auswahl>", "00; x", "45; Jahr"})
        c34->AddItem(QString::fromUtf8(e));
    for (const char* e : {"<keine Auswahl>", "1; West", "9; Ost"})
        c5->AddItem(QString::fromUtf8(e));
    // Handed to the composition as a variable and checked after the first call: the flag must be
    // true again on return, or later events would stay switched off.
    bool ereignisse = true;
    // The composition alone: the form's handlers of the typed status and the lists stay out.
    form->EreignisseAktiv = false;
    ui->txtVersichertenstatus->setText(QStringLiteral("10457"));
    c12->setListIndex(2);
    c34->setListIndex(2);
    // The first two lists give "30" and "45". Nothing is chosen in the third, so the 7 of the old
    // text 10457 is kept and the status becomes 30457. Choosing 9 in the third list then replaces
    // that 7.
    M::VersichertenstatusZusammensetzen(ereignisse);
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("30457")) << "the former fifth character";
    EXPECT_TRUE(ereignisse);
    c5->setListIndex(2);
    M::VersichertenstatusZusammensetzen(ereignisse);
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("30459"));
    // The label of key 00 in the second list depends on the first list: with 30 it is renamed to
    // the birth year, with 100 to the sample text checked at the end. The key itself stays the
    // same.
    EXPECT_EQ(c34->List(1), QStringLiteral("00; Geburts-Jahr"));
    c12->setListIndex(3);
    M::VersichertenstatusZusammensetzen(ereignisse);
    // Key 99 in the first list fills the whole status with nines and sets the second list back to
    // its entry without a choice.
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("99999"));
    EXPECT_EQ(c34->ListIndex(), 0);
    // Key 100 has three characters where the others have two. With no choice in the second list
    // the gap is filled with zero and the last place stays 9, giving 10009.
    c12->setListIndex(4);
    c34->setListIndex(0);
    M::VersichertenstatusZusammensetzen(ereignisse);
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10009"));
    EXPECT_EQ(c34->List(1), QStringLiteral("00; Versicherter nimmt nicht an der Stichprobe teil"));
}

TEST_F(Modul301, SperrenDerKopfUndVersichertenfelder)
{
    öffnen(0);
    // Text boxes are locked but stay enabled, so their content can still be selected and copied.
    // The check box has no lock and is disabled instead, and the lists are held by their drag
    // mode. Unlocking must undo all three ways.
    M::SteuerelementeSperren(true);
    EXPECT_TRUE(ui->txtAbsenderIK->Locked());
    EXPECT_TRUE(ui->txtNameKostenträger->Locked());
    EXPECT_TRUE(ui->txtNameKostenträger->isEnabled());
    EXPECT_TRUE(ui->txtPNV_2->Locked());
    EXPECT_FALSE(ui->chkTestnachricht->isEnabled());
    EXPECT_EQ(D::ZiehModus(ui->cmbVersichertenArt), D::ZiehenAutomatisch) << "a locked combo does not open";
    M::SteuerelementeSperren(false);
    EXPECT_FALSE(ui->txtAbsenderIK->Locked());
    EXPECT_TRUE(ui->chkTestnachricht->isEnabled());
    EXPECT_EQ(D::ZiehModus(ui->cmbVersichertenArt), D::ZiehenManuell);
}

TEST_F(Modul301, FalldatenAusKassenUndHausfall)
{
    // The two cases are linked by FallNr and deliberately differ: the street is in both, while
    // birth date, first name, title, sex and department are only in the hospital case. That shows
    // which source wins for a field.
    abfrage(QStringLiteral("INSERT INTO \"FallKH\" (\"IKKH\", \"FallNrKH\", \"Name\", \"Vorname\", \"Geburtsdatum\", "
                           "\"Strasse\", \"Geschlecht\", \"Titel\", \"Fachabteilung\") VALUES "
                           "('260100023', 'F1', 'Muster', 'Max', '19800315', 'Hausweg 1', 'M', 'Dr.', '0100')"));
    // The number is assigned by the database, so it is read back as the highest one. It goes into
    // the insurer case and into the start parameter -FKH.
    const int fallKH = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"FallKH\"")).value(0).toInt();
    abfrage(QStringLiteral("INSERT INTO \"FallKK\" (\"IKKH\", \"FallNrKH\", \"FallNr\", \"IKKK\", \"FallNrKK\", "
                           "\"KrankenversichertenNr\", \"NameVersicherter\", \"Strasse\", \"KHVersichertenKennz\", "
                           "\"NamensZusatz\") VALUES ('260100023', 'F1', ?, '109519005', 'K1', 'A123456789', "
                           "'Muster', 'Kassenweg 2', 'F1', 'von')"),
        {fallKH});
    const int fallKK = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"FallKK\"")).value(0).toInt();
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -FKH") + QString::number(fallKH));
    // Opening with a case number may already have filled fallsatz. It is emptied so that the array
    // checked below can only come from the call to FalldatenEinfügen.
    form->fallsatz = Variant();
    N::StartFallNr = fallKH;
    // Without an insurer case number the insurer case has to be found through the hospital case in
    // StartFallNr.
    N::StartFallNrKK = 0;
    M::FalldatenEinfügen();
    ASSERT_TRUE(form->fallsatz.isArray()) << meldungen.join('\n').toStdString();
    const SafeArray& s = form->fallsatz.asArray();
    // Unlike the error arrays, this one starts at 0 and element 0 carries data, the number of the
    // insurer case. The form reads the fields by position, so a shifted bound would put values
    // into the wrong boxes.
    ASSERT_EQ(s.lowerBound(), 0);
    ASSERT_EQ(s.upperBound(), 52);
    auto text = [&](int p) { return platform::automation::toText(s.at(p)); };
    EXPECT_EQ(platform::automation::toLong(s.at(0)), fallKK);
    EXPECT_EQ(text(1), QStringLiteral("260100023"));
    EXPECT_EQ(text(4), QStringLiteral("Muster"));
    EXPECT_EQ(text(5), QStringLiteral("Max"));
    // The insurer case has no first name, so this one is filled in from the hospital case. Values
    // the insurer case does have are not replaced.
    EXPECT_EQ(text(6), QStringLiteral("109519005"));
    EXPECT_EQ(text(9), QStringLiteral("K1"));
    EXPECT_EQ(text(24), QStringLiteral("A123456789"));
    EXPECT_EQ(text(27), QStringLiteral("F1"));
    EXPECT_EQ(text(31), QStringLiteral("15.03.1980"))
        << "the hospital case's birth date, in a form that reads as a date";
    EXPECT_EQ(text(32), QStringLiteral("Kassenweg 2")) << "the insurer case's street stays";
    EXPECT_EQ(text(35), QStringLiteral("Dr."));
    EXPECT_EQ(text(43), QStringLiteral("M")) << "the sex for an empty salutation";
    EXPECT_EQ(text(44), QStringLiteral("0100"));
    EXPECT_EQ(text(52), QStringLiteral("von"));
    EXPECT_EQ(M::FallIKKK, QStringLiteral("109519005"));

    // No insurer case: nothing is handed over.
    form->fallsatz = Variant();
    // fallKK is the highest number in the table, so a number 100 above it belongs to no case.
    N::StartFallNrKK = fallKK + 100;
    M::FalldatenEinfügen();
    EXPECT_FALSE(form->fallsatz.isArray());
}

} // namespace test301

namespace test301
{

TEST_F(Modul301, VersionsleisteWähltTypUndVariante)
{
    öffnen(0);
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
    };
    for (const Fall& f :
        {Fall {16, false, "RECH16"}, Fall {1, false, "RECH"}, Fall {2, false, "RECH02"}, Fall {12, true, "PREC12"}}) {
        M::PKVNachricht = f.privat;
        // The bar is first moved to a different value, so the second call is a real change and
        // runs the handler even if the wanted version was already set.
        ui->scrVersion->setValue(f.version == 1 ? 2 : 1);
        ui->scrVersion->setValue(f.version);
        EXPECT_EQ(N::EigeneNachrichtenKennung, QString::fromUtf8(f.kennung));
        EXPECT_EQ(N::EigeneNachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QString::fromUtf8(f.kennung)));
        EXPECT_GT(N::EigeneNachrichtenTypVariante, 0) << f.kennung << " is a variant of the catalogue";
        // The box shows two digits for version 1 as well ("01"), although the identifier RECH
        // carries none.
        EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("%1").arg(f.version, 2, 10, QLatin1Char('0')));
    }
}

TEST_F(Modul301, StatusfeldWähltDieListen)
{
    öffnen(0);
    auto* c12 = ui->cmbVersichertenStatus12;
    D::SchlüsselListenFüllen({{QStringLiteral("3011_VersichertenStatus12"), {c12}},
        {QStringLiteral("3011_VersichertenStatus34"), {ui->cmbVersichertenStatus34}},
        {QStringLiteral("3011_VersichertenStatus5"), {ui->cmbVersichertenStatus5}}});
    // Setting the text runs the form's handler, which splits the status into 30, 80 and 9 and
    // selects those keys in the three lists.
    ui->txtVersichertenstatus->setText(QStringLiteral("30809"));
    EXPECT_EQ(D::ComboSchlüsselLesen(c12), QStringLiteral("30"));
    EXPECT_EQ(D::ComboSchlüsselLesen(ui->cmbVersichertenStatus34), QStringLiteral("80"));
    EXPECT_EQ(D::ComboSchlüsselLesen(ui->cmbVersichertenStatus5), QStringLiteral("9"));
    // A typed status by its length: "99" becomes 99999; a second digit 0 keeps the first list's
    // key and empties the second list, in two digits as in four.
    const std::pair<const char*, const char*> getippt[] = {{"99", "99999"}, {"10", "10"}, {"1045", "1045"}};
    for (const auto& [eingabe, ergebnis] : getippt) {
        // Each entry starts from the full status 30809, so that an emptied second list is a result
        // of the shorter entry and not left over from the previous one.
        ui->txtVersichertenstatus->setText(QStringLiteral("30809"));
        ui->txtVersichertenstatus->setText(QString::fromUtf8(eingabe));
        EXPECT_EQ(ui->txtVersichertenstatus->Text(), QString::fromUtf8(ergebnis)) << eingabe;
        if (ergebnis[1] == '0') {
            EXPECT_EQ(ui->cmbVersichertenStatus34->ListIndex(), 0) << eingabe;
        }
    }

    // The IK boxes: a hospital user sees the recipient's insurer, and a private one switches.
    N::EigeneNachrichtenKennung = QStringLiteral("RECH16");
    ui->txtEmpfängerIK->setText(QStringLiteral("168141347"));
    EXPECT_EQ(ui->txtNameKostenträger->Text(), QStringLiteral("Private Muster"));
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PREC16"));
}

TEST_F(Modul301, PartnerfehlerUndStandorte)
{
    öffnen(0);
    auto* grid = ui->grdFehlerKK;
    auto kk = [&](int i) {
        return form->findChild<platform::ui::TextBox*>(QStringLiteral("txtFehlerKK_") + QString::number(i));
    };
    kk(0)->setText(QStringLiteral("ENT"));
    ui->cmdFehlerKKÜbernehmen->click();
    EXPECT_TRUE(grid->TextMatrix(1, 0).isEmpty()) << "nothing without an error text";
    kk(3)->setText(QStringLiteral("Betrag falsch"));
    ui->cmdFehlerKKÜbernehmen->click();
    EXPECT_EQ(grid->Rows(), 2) << "into the empty row";
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("Betrag falsch"));
    // The take-over by a hospital user also sets the sides in the message header, with the
    // hospital as origin and the insurer as recipient.
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    kk(0)->setText(QStringLiteral("REC"));
    kk(3)->setText(QStringLiteral("zweiter"));
    ui->cmdFehlerKKÜbernehmen->click();
    ASSERT_EQ(grid->Rows(), 3);
    // The current row chooses the error to change. The take-over writes it back to row 1, and the
    // second error stays in row 2.
    grid->setRow(1);
    ui->cmdFehlerKKÄndern->click();
    EXPECT_EQ(kk(3)->Text(), QStringLiteral("Betrag falsch"));
    kk(3)->setText(QStringLiteral("geändert"));
    ui->cmdFehlerKKÜbernehmen->click();
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("geändert"));
    // Two errors need two deletes. The first removes a row, the second only clears the remaining
    // one, so the grid ends with its header and the placeholder.
    ui->cmdFehlerKKLöschen->click();
    ui->cmdFehlerKKLöschen->click();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_TRUE(grid->TextMatrix(1, 3).isEmpty());
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH")) << "only a take-over sets the sides";

    auto* sta = ui->grdSTA;
    ui->txtSTA_0->setText(QStringLiteral("771234000"));
    ui->txtSTA_1->setText(QStringLiteral("20260301"));
    ui->cmdSTA_2->click();
    ui->txtSTA_0->setText(QStringLiteral("771234001"));
    ui->cmdSTA_2->click();
    ASSERT_EQ(sta->Rows(), 3);
    EXPECT_EQ(sta->TextMatrix(1, 1), QStringLiteral("771234000"));
    EXPECT_EQ(sta->TextMatrix(2, 0), QStringLiteral("2"));
    // Text in an entry box counts as an open edit, so the delete is refused until the box is empty
    // again.
    ui->txtSTA_2->setText(QStringLiteral("1200"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSTA_1->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!")});
    ui->txtSTA_2->setText(QString());
    sta->setRow(1);
    ui->cmdSTA_1->click();
    // Column 0 holds a running number. After row 1 is deleted the second site moves up and is
    // renumbered from 2 to 1.
    ASSERT_EQ(sta->Rows(), 2);
    EXPECT_EQ(sta->TextMatrix(1, 1), QStringLiteral("771234001"));
    EXPECT_EQ(sta->TextMatrix(1, 0), QStringLiteral("1"));
}

TEST_F(Modul301, DiagnosekennzeichenNurMitEinstellung)
{
    öffnen(0);
    auto* p = ui->txtDiagnose_0;
    auto* s = ui->txtDiagnose_1;
    p->setText(QStringLiteral("I10"));
    s->setText(QStringLiteral("E11"));
    M::DiagnoseKennzeichenErgänzen(p, s);
    EXPECT_EQ(p->Text(), QStringLiteral("I10")) << "the demo's setting is off";
    abfrage(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'True' WHERE \"Kennung\" = 'SPEZIAL_ERFASSUNG'"));
    // The setting was changed in the table while the form stayed open, and this call already has
    // to follow it. The first box gets "#" and the second "*".
    M::DiagnoseKennzeichenErgänzen(p, s);
    EXPECT_EQ(p->Text(), QStringLiteral("I10#"));
    EXPECT_EQ(s->Text(), QStringLiteral("E11*"));
    M::DiagnoseKennzeichenErgänzen(p, s);
    EXPECT_EQ(p->Text(), QStringLiteral("I10#")) << "a marked code stays";
}

} // namespace test301

namespace test301
{

TEST_F(Modul301, EntgeltCodesLernenNurMitÄnderungsrecht)
{
    // Looks the code up first and adds a record only when Nummer is empty or 0; otherwise the
    // values go into the record found. AddNew has to come before the values are written, and
    // Update stores them.
    auto lernen = [](const char* code, qint32 cent) {
        const auto codes = D::ServerObjektErzeugen(QStringLiteral("EntgeltCodes"));
        platform::automation::callMethod(codes,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(QString::fromUtf8(code))), Variant(), Variant()});
        if (platform::automation::toText(platform::automation::callMethod(codes, QStringLiteral("Nummer"), {}))
                .isEmpty()
            || platform::automation::toLong(platform::automation::callMethod(codes, QStringLiteral("Nummer"), {})) == 0)
            platform::automation::callMethod(codes, QStringLiteral("AddNew"), {});
        platform::automation::callMethod(codes,
            QStringLiteral("EntgeltCodesSchreiben"),
            {Variant(code), Variant(1), Variant(2), Variant("Fallpauschale"), Variant(1), Variant(cent)});
        platform::automation::callMethod(codes, QStringLiteral("Update"), {});
        platform::automation::callMethod(codes, QStringLiteral("CloseRecordSet"), {});
    };
    auto betrag = [] {
        return abfrage(QStringLiteral("SELECT \"Betrag\", COUNT(*) FROM \"EntgeltCodes\" WHERE \"Kennung\" = "
                                      "'70010001' GROUP BY \"Betrag\""));
    };
    öffnen(0);
    lernen("70010001", 12345);
    lernen("70010001", 1250);
    QSqlQuery q = betrag();
    EXPECT_EQ(q.value(0).toInt(), 1250) << "the learnt code is updated, not added twice";
    EXPECT_EQ(q.value(1).toInt(), 1);
    // The user belongs to the session, so the form is closed before it is opened again under
    // AUSKUNFT, a user without the right to change.
    this->schließen();

    öffnen(0, QStringLiteral("AUSKUNFT"));
    EXPECT_THROW(lernen("70010001", 99), platform::automation::AutomationError);
    // The refused write must leave the amount at 1250; the error alone would not prove that
    // nothing was stored.
    EXPECT_EQ(betrag().value(0).toInt(), 1250);
}

} // namespace test301

namespace test301
{

TEST_F(Modul301, VorgabeversionAusDerNachrichtDesKassenfalls)
{
    öffnen(0);
    // The number is looked up in the catalogue, since the message record refers to its variant by
    // number. The assertion stops the test if RECH12 is not there, because the version could then
    // not be found.
    const int variante = N::NachrichtenTypVarianteNummer(QStringLiteral("RECH12"));
    ASSERT_GT(variante, 0);
    abfrage(QStringLiteral("INSERT INTO \"Nachricht\" (\"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                           "\"NachrichtStatus\", \"FallNrKK\") VALUES ('RECH12', ?, 'M', '4711')"),
        {variante});
    N::StartFallNrKK = 4711;
    EXPECT_EQ(M::StandardVersion(), 12);
    // A variant without version digits is the first format: its record names version 01.
    abfrage(QStringLiteral("INSERT INTO \"Nachricht\" (\"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                           "\"NachrichtStatus\", \"FallNrKK\") VALUES ('AUFN', ?, 'M', '4713')"),
        {N::NachrichtenTypVarianteNummer(QStringLiteral("AUFN"))});
    N::StartFallNrKK = 4713;
    EXPECT_EQ(M::StandardVersion(), 1);
    N::StartFallNrKK = 4712;
    EXPECT_EQ(M::StandardVersion(), QDate::currentDate() < QDate(2023, 4, 1) ? 15 : 16) << "no message of the case";
}

} // namespace test301
