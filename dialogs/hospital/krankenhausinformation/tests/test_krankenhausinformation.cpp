// SPDX-License-Identifier: GPL-3.0-or-later
// "Krankenhausinformation" and "Krankenkassenantwort" started headless against the server
// stand-in in this process, with the demo installation's messages and every message box
// answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/tests/informations_test.h"
#include "dialogs/hospital/krankenhausinformation/frm_dialog.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/key_codes.h"

#include <QDir>
#include <QKeyEvent>
#include <QSqlQuery>

namespace khintest
{

using informationstest::mitGruppen;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

class Antwort : public khin::frmDialog
{
public:
    Antwort()
        : frmDialog(khin::Art::Krankenkassenantwort())
    { }
};

template <class Form> using Fixture = informationstest::Fixture<Form, Ui::frmDialog>;

using Info = Fixture<khin::frmDialog>;
using Kant = Fixture<Antwort>;

TEST_F(Info, DemoInformationBleibtBeimSpeichernGleich)
{
    rundreise("KHIN16");
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Krankenhausinformation - Fall: ")))
        << form->windowTitle().toStdString();
    EXPECT_EQ(form->windowTitle().count(QStringLiteral("im Tessaro Server")), 1);
    // Two locations and two information rows, the first with its 225 characters in one line.
    EXPECT_EQ(ui->grdSTA->Rows(), 3);
    EXPECT_EQ(ui->grdIFA->Rows(), 3);
    ASSERT_GE(form->mvIFTListen.size(), 3);
    EXPECT_EQ(form->mvIFTListen[1].size(), 2);
    EXPECT_EQ(form->mvIFTListen[1][0].size(), 225);
    EXPECT_EQ(ui->grdIFA->TextMatrix(1, 2), QStringLiteral("10001"));
}

TEST_F(Kant, DemoAntwortBleibtBeimSpeichernGleich)
{
    rundreise("KANT16");
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Krankenkassenantwort - Fall: ")))
        << form->windowTitle().toStdString();
    EXPECT_FALSE(ui->frmSTA->isVisibleTo(form));
    EXPECT_EQ(ui->mnuObjektAnzeigen->text(), QStringLiteral("KANT anzeigen"));
    // The answer never writes a location.
    for (const std::string& s : mitGruppen(form->FormfelderAuslesen()))
        EXPECT_EQ(s.rfind("STA", 0), std::string::npos) << s;
}

TEST_F(Info, IFTZeilenRegeln)
{
    using khin::frmDialog;
    // Only a text of several lines has its long lines cut.
    EXPECT_EQ(frmDialog::TextZeilen(QString(300, QLatin1Char('a'))).size(), 1);
    const QStringList z = frmDialog::TextZeilen(QString(300, QLatin1Char('a')) + QStringLiteral("\r\nzwei"));
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].size(), 256);
    EXPECT_EQ(z[1].size(), 44);
    EXPECT_EQ(z[2], QStringLiteral("zwei"));
    EXPECT_TRUE(frmDialog::TextZeilen(QString()).isEmpty());
    EXPECT_EQ(frmDialog::TextZeilen(QStringLiteral("a\nb\rc")), QStringList({"a", "b", "c"}));
    // Through the form: blank lines give no IFT, leading blanks stay.
    öffnen(0);
    ui->txtIFA_3->setText(QStringLiteral("01.02.2026"));
    EXPECT_EQ(ui->txtIFA_0->Text(), QStringLiteral("20260201"));
    ui->rtfIFT->setText(QStringLiteral("  eingerückt\r\n   \r\nEnde"));
    ui->cmdIFA_2->click();
    EXPECT_EQ(ui->grdIFA->TextMatrix(1, 1), QStringLiteral("20260201"));
    EXPECT_EQ(ui->grdIFA->TextMatrix(1, 4), QStringLiteral("  eingerückt"));
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    const auto anfang = std::find(s.begin(), s.end(), "[");
    ASSERT_NE(anfang, s.end());
    ASSERT_GE(s.end() - anfang, 5);
    EXPECT_EQ(anfang[2], "IFT15|IFT|  eingerückt");
    EXPECT_EQ(anfang[3], "IFT15|IFT|Ende");
    EXPECT_EQ(anfang[4], "]");
}

TEST_F(Info, UnberührteTabellenGebenLeereSegmente)
{
    öffnen(0);
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    EXPECT_NE(std::find(s.begin(), s.end(), "STA15|STA|||"), s.end());
    const auto anfang = std::find(s.begin(), s.end(), "[");
    ASSERT_NE(anfang, s.end());
    EXPECT_EQ(anfang[1], "IFA15|IFA|||");
    EXPECT_EQ(anfang[2], "]");
}

TEST_F(Info, LöschenNimmtZeileUndTextGemeinsam)
{
    öffnen(0);
    for (const char* text : {"eins", "zwei", "drei"}) {
        ui->txtIFA_0->setText(QStringLiteral("20260101"));
        ui->rtfIFT->setText(QString::fromUtf8(text));
        ui->cmdIFA_2->click();
    }
    ASSERT_EQ(ui->grdIFA->Rows(), 4);
    // The current row and the selection start differ: both go by the selected row.
    ui->grdIFA->setRow(1);
    ui->grdIFA->setCol(1);
    ui->grdIFA->setRowSel(2);
    ui->grdIFA->setRow(2);
    ui->cmdIFA_1->click();
    ASSERT_EQ(ui->grdIFA->Rows(), 3);
    EXPECT_EQ(ui->grdIFA->TextMatrix(1, 4), form->mvIFTListen[1].value(0));
    EXPECT_EQ(ui->grdIFA->TextMatrix(2, 4), form->mvIFTListen[2].value(0));
    EXPECT_EQ(ui->grdIFA->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(form->mvIFTListen[2], QStringList({"drei"}));
    // While a row is in edit nothing is deleted.
    ui->cmdIFA_0->click();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdIFA_1->click();
    EXPECT_EQ(meldungen, QStringList({"Sie haben noch eine Tabellenzeile im Änderungszugriff!"}));
    EXPECT_EQ(ui->grdIFA->Rows(), 3);
}

TEST_F(Info, AltTastenBedienenDieTabelleDesGezeigtenReiters)
{
    öffnen(0);
    form->show();
    form->activateWindow();
    auto alt = [this](Qt::Key taste, const char* zeichen) {
        QKeyEvent runter(QEvent::KeyPress, taste, Qt::AltModifier, QString::fromUtf8(zeichen));
        QKeyEvent hoch(QEvent::KeyRelease, taste, Qt::AltModifier, QString::fromUtf8(zeichen));
        QCoreApplication::sendEvent(ui->txtTabStopper0, &runter);
        QCoreApplication::sendEvent(ui->txtTabStopper0, &hoch);
    };
    // On the information tab Alt+Ü takes the entry over, Alt+Ö deletes the selected row.
    ui->sstBenutzer->setTab(2);
    QCoreApplication::processEvents();
    for (const char* tag : {"20260101", "20260202"}) {
        ui->txtIFA_0->setText(QString::fromUtf8(tag));
        ASSERT_TRUE(ui->cmdIFA_2->isEnabled());
        alt(Qt::Key_Udiaeresis, "ü");
    }
    ASSERT_EQ(ui->grdIFA->Rows(), 3);
    EXPECT_EQ(ui->grdIFA->TextMatrix(2, 1), QStringLiteral("20260202"));
    ui->grdIFA->setRow(1);
    alt(Qt::Key_Odiaeresis, "ö");
    ASSERT_EQ(ui->grdIFA->Rows(), 2);
    EXPECT_EQ(ui->grdIFA->TextMatrix(1, 1), QStringLiteral("20260202"));
    // Alt+Ä takes the row into the fields.
    ui->grdIFA->setRow(1);
    alt(Qt::Key_Adiaeresis, "ä");
    EXPECT_EQ(ui->txtIFA_0->Text(), QStringLiteral("20260202"));
    ui->txtIFA_0->setText(QString());
    // On the insured person's tab the keys work the location grid.
    ui->sstBenutzer->setTab(1);
    QCoreApplication::processEvents();
    ui->txtSTA_0->setText(QStringLiteral("771234567"));
    alt(Qt::Key_Udiaeresis, "ü");
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 1), QStringLiteral("771234567"));
    // On the message tab they do nothing.
    ui->sstBenutzer->setTab(5);
    QCoreApplication::processEvents();
    ui->txtIFA_0->setText(QStringLiteral("20260303"));
    alt(Qt::Key_Udiaeresis, "ü");
    EXPECT_EQ(ui->grdIFA->Rows(), 2);
    EXPECT_EQ(ui->txtIFA_0->Text(), QStringLiteral("20260303"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Info, VerarbeitungskennzeichenAusDerAuswahl)
{
    öffnen(0);
    form->show();
    form->activateWindow();
    QCoreApplication::processEvents();
    // Entering the box opens the chooser at the mark it holds, the box out of the Tab order.
    ui->txtVerarbeitungsKennzeichen->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ui->frmVKZ->isHidden());
    EXPECT_TRUE(ui->cmbVKZ->hasFocus());
    EXPECT_TRUE(ui->cmbVKZ->currentText().startsWith(QStringLiteral("10; ")))
        << ui->cmbVKZ->currentText().toStdString();
    EXPECT_FALSE(ui->txtVerarbeitungsKennzeichen->focusPolicy() & Qt::TabFocus);
    // Another mark chosen and the chooser left: the box takes its key and rejoins the Tab order.
    int andere = -1;
    for (int i = 1; i < ui->cmbVKZ->count() && andere < 0; ++i)
        if (!ui->cmbVKZ->itemText(i).startsWith(QStringLiteral("10; ")))
            andere = i;
    ASSERT_GT(andere, 0);
    ui->cmbVKZ->setCurrentIndex(andere);
    const QString schlüssel = ui->cmbVKZ->currentText().section(QStringLiteral("; "), 0, 0);
    ui->txtLaufendeNummer->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), schlüssel);
    EXPECT_TRUE(ui->frmVKZ->isHidden());
    EXPECT_TRUE(ui->txtVerarbeitungsKennzeichen->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Info, BearbeitungsstandEndetMitDerNachricht)
{
    öffnen(0);
    ui->txtIFA_0->setText(QStringLiteral("20260101"));
    ui->cmdIFA_2->click();
    ui->txtIFA_0->setText(QStringLiteral("20260102"));
    ui->cmdIFA_2->click();
    ui->grdIFA->setRow(2);
    ui->cmdIFA_0->click();
    ASSERT_EQ(form->mnIFAZeile, 2);
    form->ObjektInitialisieren();
    // The first take-over of the next message fills its row 1.
    ui->txtIFA_0->setText(QStringLiteral("20260303"));
    ui->cmdIFA_2->click();
    EXPECT_EQ(ui->grdIFA->Rows(), 2);
    EXPECT_EQ(ui->grdIFA->TextMatrix(1, 1), QStringLiteral("20260303"));
}

TEST_F(Info, StandorteBearbeiten)
{
    öffnen(0);
    // Without a location number the take-over does nothing.
    ui->txtSTA_1->setText(QStringLiteral("20260101"));
    ui->cmdSTA_2->click();
    EXPECT_TRUE(ui->grdSTA->TextMatrix(1, 2).isEmpty());
    ui->txtSTA_0->setText(QStringLiteral("771234000"));
    ui->txtSTA_4->setText(QStringLiteral("1230"));
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 1), QStringLiteral("771234000"));
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 3), QStringLiteral("1230"));
    ui->txtSTA_0->setText(QStringLiteral("771234001"));
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->Rows(), 3);
    ui->grdSTA->setRow(1);
    ui->cmdSTA_0->click();
    EXPECT_EQ(ui->txtSTA_0->Text(), QStringLiteral("771234000"));
    EXPECT_EQ(ui->txtSTA_1->Text(), QStringLiteral("20260101"));
    EXPECT_EQ(ui->txtSTA_2->Text(), QStringLiteral("1230"));
    EXPECT_FALSE(ui->txtSTA_3->Text().isEmpty());
    ui->txtSTA_0->setText(QStringLiteral("771234009"));
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 1), QStringLiteral("771234009"));
    EXPECT_EQ(ui->grdSTA->Rows(), 3);
}

TEST_F(Info, RichtungUndVersion)
{
    öffnen(0);
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    ui->scrVersion->setValue(1);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KHIN"));
    ui->scrVersion->setValue(7);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KHIN07"));
}

// From version 12 on, an accident insurer (a recipient IK of nine characters beginning with "12",
// the demo's trade association)
// gets no insured number: each read-out empties the box and leaves element 2 of INV empty.
// Earlier versions and other insurers keep it.
template <class Form> void unfallkasseOhneVersichertennummer(Form* form, Ui::frmDialog* ui)
{
    struct Fall
    {
        int version;
        const char* empfänger;
        bool bleibt;
    };
    for (const Fall& f : {Fall {11, "120391239", true},
             Fall {12, "120391239", false},
             Fall {16, "120391239", false},
             Fall {16, "101000015", true},
             Fall {16, "12039123", true}}) {
        ui->scrVersion->setValue(f.version);
        ui->txtEmpfängerIK->setText(QString::fromUtf8(f.empfänger));
        ui->txtKrankenversichertennr->setText(QStringLiteral("A123456789"));
        const QString erwartet = f.bleibt ? QStringLiteral("A123456789") : QString();
        QString element;
        for (const std::string& s : mitGruppen(form->FormfelderAuslesen()))
            if (const QStringList t = QString::fromStdString(s).split(u'|'); t.value(1) == QLatin1String("INV"))
                element = t.value(2);
        EXPECT_EQ(element, erwartet) << f.version << " " << f.empfänger;
        EXPECT_EQ(ui->txtKrankenversichertennr->Text(), erwartet) << f.version << " " << f.empfänger;
    }
}

// A new message before 1 April 2023 gets version 15, from that day 16; clearing the form keeps
// the version the user chose.
TEST_F(Info, StandardversionNachStichtagUndBeimLeeren)
{
    using Heute = QDate (*)();
    const std::pair<Heute, int> fälle[]
        = {{[] { return QDate(2023, 3, 31); }, 15}, {[] { return QDate(2023, 4, 1); }, 16}};
    for (const auto& [heute, version] : fälle) {
        khin::frmDialog::Heute = heute;
        öffnen(0);
        khin::frmDialog::Heute = [] { return QDate::currentDate(); };
        EXPECT_EQ(ui->scrVersion->Value(), version);
        EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KHIN%1").arg(version));
        schließen();
    }
    öffnen(0);
    ui->scrVersion->setValue(14);
    V::AktionNachSchlüssel(QStringLiteral("Radieren"), platform::automation::Variant());
    EXPECT_EQ(ui->scrVersion->Value(), 14);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KHIN14"));
}

TEST_F(Info, UnfallkasseOhneVersichertennummer)
{
    öffnen(0);
    unfallkasseOhneVersichertennummer(form.data(), ui);
}

TEST_F(Kant, UnfallkasseOhneVersichertennummer)
{
    öffnen(0);
    unfallkasseOhneVersichertennummer(form.data(), ui);
}

TEST_F(Info, NeueNachrichtNachFehlernGehtZurück)
{
    öffnen(0);
    // A new message prepared after one that held errors of the partner's check goes back to it;
    // without errors the next one goes out again.
    ui->grdFehler->setTextMatrix(1, 3, QStringLiteral("Fehler"));
    form->ObjektInitialisieren();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    EXPECT_FALSE(framework::messagelist::kalVORITesDialogNachrichten::GridHatEintrag(ui->grdFehler));
    form->ObjektInitialisieren();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
}

TEST_F(Info, UhrzeitDesStandortsAusDerAuswahl)
{
    öffnen(0);
    ui->dtpDatumsBox_4->setTime(QTime(14, 35));
    EXPECT_EQ(ui->txtSTA_4->Text(), QStringLiteral("14:35"));
    EXPECT_EQ(ui->txtSTA_2->Text(), QStringLiteral("1435"));
    ui->txtSTA_0->setText(QStringLiteral("771234000"));
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 3), QStringLiteral("1435"));
}

TEST_F(Kant, RichtungUndVersion)
{
    öffnen(0);
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    ui->scrVersion->setValue(16);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KANT16"));
    ui->scrVersion->setValue(1);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KANT"));
    EXPECT_GT(ui->cmbArtDerInformation->count(), 1);
    EXPECT_TRUE(ui->cmbArtDerInformation->List(1).startsWith(QStringLiteral("20001; ")));
}

TEST_F(Kant, AbsenderIKSuchtDieKasse)
{
    öffnen(0);
    // Enter in an empty sender box does nothing.
    ui->txtAbsenderIK->setText(QString());
    ui->txtNameKostenträger->setText(QStringLiteral("unverändert"));
    int enter = platform::ui::KeyCode::Return;
    Q_EMIT ui->txtAbsenderIK->KeyPress(enter);
    EXPECT_EQ(ui->txtNameKostenträger->Text(), QStringLiteral("unverändert"));
    // An IK typed: the search by that IK fills the sender IK, not the recipient's.
    ui->txtEmpfängerIK->setText(QStringLiteral("260100013"));
    ui->txtAbsenderIK->setText(QStringLiteral("105000059"));
    Q_EMIT ui->txtAbsenderIK->KeyPress(enter);
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("105000059"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("260100013"));
}

TEST_F(Info, FünfstelligerSchlüsselÖffnetDieListe)
{
    öffnen(0);
    ui->cmbArtDerInformation->setCurrentIndex(-1);
    meldungen.clear();
    ui->cmbArtDerInformation->setEditText(QStringLiteral("10001"));
    Q_EMIT ui->cmbArtDerInformation->Change();
    // The key sent reaches the focused list; nothing fails without one.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    form->EreignisseAktiv = false;
    Q_EMIT ui->cmbArtDerInformation->Change();
}

TEST_F(Kant, PflichtfelderDerReiheNach)
{
    öffnen(0);
    for (platform::ui::TextBox* t : {ui->txtLaufendeNummer,
             ui->txtEmpfängerIK,
             ui->txtVerarbeitungsKennzeichen,
             ui->txtKHVersichertenKennzeichen,
             ui->txtNameVersicherter,
             ui->txtVornameVersicherter})
        t->setText(QString());
    meldungen.clear();
    // Each missing field acknowledged in turn.
    antworten.assign(6, framework::dialog::Antwort::OK);
    ui->cmdNeu->click();
    EXPECT_TRUE(antworten.empty());
    QStringList erwartet;
    for (const char* f : {"Laufende Nummer", "Empfänger", "Verarbeitungskennzeichen", "AufnahmeNr.", "Name", "Vorname"})
        erwartet << QStringLiteral("Das Feld '") + QString::fromUtf8(f)
                + QStringLiteral("' muss gefüllt sein, damit die Nachricht angelegt werden kann!");
    EXPECT_EQ(meldungen, erwartet);
}

TEST_F(Info, GehaltenesF3ZähltEinmal)
{
    öffnen(demoNachricht("KHIN16"));
    V::ModusÄndernSetzen();
    // Three server-check errors to step through.
    for (int r = 1; r <= 3; ++r) {
        ui->grdFehler->setRows(r + 1);
        ui->grdFehler->setTextMatrix(r, 0, QStringLiteral("IFA"));
        ui->grdFehler->setTextMatrix(r, 3, QStringLiteral("Fehler %1").arg(r));
    }
    ui->grdFehler->setRow(1);
    // A pending information row of the tab shown is taken over first.
    ui->sstBenutzer->setTab(2);
    ui->txtIFA_0->setText(QStringLiteral("20260505"));
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendEvent(ui->txtTabStopper0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 2);
    EXPECT_EQ(ui->grdIFA->Rows(), 4);
    EXPECT_TRUE(ui->txtIFA_0->Text().isEmpty());
    QCoreApplication::sendEvent(ui->txtTabStopper0, &hoch);
    QCoreApplication::sendEvent(ui->txtTabStopper0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 3);
    QCoreApplication::sendEvent(ui->txtTabStopper0, &hoch);
}

TEST_F(Info, Bildschirmfotos)
{
    bildschirmfotos("KHIN16", QStringLiteral("krankenhausinformation_bilder"));
}

TEST_F(Kant, Bildschirmfotos)
{
    bildschirmfotos("KANT16", QStringLiteral("krankenkassenantwort_bilder"));
}

/// The date pairs of the site and information entries: display box and stored box.
const QList<std::pair<QString, QString>> datumspaareOhneAnzeigeNamen {
    {QStringLiteral("txtSTA_3"), QStringLiteral("txtSTA_1")},
    {QStringLiteral("txtIFA_3"), QStringLiteral("txtIFA_0")},
    {QStringLiteral("txtIFA_4"), QStringLiteral("txtIFA_2")}};

/// The form on each kind of demo installation.
class InfoDemo : public section301test::Demo301Test<khin::frmDialog, Ui::frmDialog>
{
};

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(InfoDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"KHIN%"}, QStringLiteral("krankenhausinformation"), datumspaareOhneAnzeigeNamen);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(InfoDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"KHIN%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(InfoDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"KHIN%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(InfoDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"KHIN%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(InfoDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"KHIN%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, InfoDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

/// The form on each kind of demo installation.
class KantDemo : public section301test::Demo301Test<Antwort, Ui::frmDialog>
{
};

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(KantDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"KANT%"}, QStringLiteral("krankenkassenantwort"), datumspaareOhneAnzeigeNamen);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(KantDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"KANT%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(KantDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"KANT%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(KantDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"KANT%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(KantDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"KANT%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, KantDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

TEST_P(InfoDemo, JedeKrankenhausinformationDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("KHIN%");
}

TEST_P(KantDemo, JedeKrankenkassenantwortDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("KANT%");
}

} // namespace khintest
