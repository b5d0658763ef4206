// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' frame: the user's settings across a close and a new start, and the
// state that "D" puts back.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace dateistatistik;

class DateistatistikRahmen : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen()
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        form = new frmDialog();
        platform::ui::Load(form);
    }
    /// Closes through the menu item "&Beenden", which stores the settings.
    void beenden()
    {
        QAction* ende = nullptr;
        for (QAction* a : form->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Beenden"))
                ende = a;
        ASSERT_TRUE(ende);
        ende->trigger();
        gespeichert = dialogtest::LocalSession::zuletzt->benutzerEinstellungen.value(
            framework::dialog::kalVORITesDialog::ProgrammName);
        schließen();
    }
    /// A fresh form that gets the settings the last one stored, as its start reads them.
    void neuÖffnen()
    {
        öffnen();
        ASSERT_TRUE(form);
        ASSERT_TRUE(gespeichert.isArray());
        form->setAppIni(gespeichert);
    }
    platform::automation::Variant gespeichert;
    QAction* menü(const char* name) const { return form->findChild<QAction*>(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(DateistatistikRahmen, EinstellungenKommenNachBeendenImNeuenStartWieder)
{
    öffnen();
    ASSERT_TRUE(form);
    // The label steps on to the next procedure and fills the group list for it.
    while (form->AktuellesVerfahren() != QStringLiteral("§302 SGB V"))
        QTest::mouseClick(form->lblGestzesVorlage, Qt::LeftButton);
    ASSERT_GT(form->cmbMandanten->ListCount(), 1);
    ASSERT_GT(form->cmbKrankenkassengruppe->ListCount(), 1);
    const int mandant = form->cmbMandanten->ListCount() - 1;
    const int gruppe = form->cmbKrankenkassengruppe->ListCount() - 1;
    form->cmbMandanten->setListIndex(mandant);
    form->cmbKrankenkassengruppe->setListIndex(gruppe);
    form->chkTestNachrichten->setValue(1);
    form->txtZeitSpanne->setText(QStringLiteral("21"));
    form->chkC->setValue(0);
    form->chkH->setValue(0);
    form->chkR->setValue(1);
    form->chkE->setValue(1);
    form->chkEmpfang->setValue(0);
    beenden();

    neuÖffnen();
    EXPECT_EQ(form->AktuellesVerfahren(), "§302 SGB V");
    EXPECT_EQ(form->cmbMandanten->ListIndex(), mandant);
    EXPECT_EQ(form->cmbKrankenkassengruppe->ListIndex(), gruppe);
    EXPECT_EQ(form->chkTestNachrichten->Value(), 1);
    EXPECT_EQ(form->txtZeitSpanne->Text(), "21");
    EXPECT_EQ(form->chkC->Value(), 0);
    EXPECT_EQ(form->chkH->Value(), 0);
    EXPECT_EQ(form->chkR->Value(), 1);
    EXPECT_EQ(form->chkE->Value(), 1);
    EXPECT_EQ(form->chkEmpfang->Value(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

TEST_F(DateistatistikRahmen, OhneEinstellungSpeichernKommtNurDerHakenWieder)
{
    // Without stored settings the item cannot be changed; after a first close it can.
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_FALSE(menü("mnuEinstellungSpeichern")->isEnabled());
    const QString verfahren = form->AktuellesVerfahren();
    beenden();
    neuÖffnen();
    ASSERT_TRUE(menü("mnuEinstellungSpeichern")->isEnabled());
    form->Menüeintrag("mnuDICM")->trigger();
    form->chkE->setValue(1);
    menü("mnuEinstellungSpeichern")->trigger();
    ASSERT_FALSE(menü("mnuEinstellungSpeichern")->isChecked());
    beenden();

    neuÖffnen();
    EXPECT_FALSE(menü("mnuEinstellungSpeichern")->isChecked());
    EXPECT_EQ(form->AktuellesVerfahren(), verfahren);
    EXPECT_EQ(form->chkE->Value(), 0);
}

TEST_F(DateistatistikRahmen, KurzeOderUnpassendeEinstellungenSetzenNurWasPasst)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    öffnen();
    ASSERT_TRUE(form);
    const int mandant = form->cmbMandanten->ListIndex();
    // Five elements: procedure and lists; a list index beyond the list leaves it unchanged.
    form->setAppIni(Variant(SafeArray::of({Variant(), Variant(true), Variant(false), Variant(QStringLiteral("DICM")),
                                               Variant(form->cmbMandanten->ListCount()), Variant(0)},
        0)));
    EXPECT_EQ(form->AktuellesVerfahren(), "DICM");
    EXPECT_EQ(form->cmbMandanten->ListIndex(), mandant);
    EXPECT_EQ(form->chkE->Value(), 0);
    EXPECT_EQ(form->chkEmpfang->Value(), 1);
}

TEST_F(DateistatistikRahmen, DStelltDenStartzustandDerSeitenWiederHer)
{
    öffnen();
    ASSERT_TRUE(form);
    // The server's files directory is not on this machine: ten days.
    EXPECT_EQ(form->txtZeitSpanne->Text(), "10");
    form->txtFehlertext->setText(QStringLiteral("Fehler 12"));
    form->lstDateiKK->AddItem(QStringLiteral("4711; EDAT0001"));
    form->txtAlleNachrichtenErmitteln->setText(QStringLiteral("(1, 2)"));
    form->txtBearbeitungsStatus->setText(QStringLiteral("Notiz"));
    form->cmbBearbeitungsStatus->setListIndex(2);
    for (platform::ui::TextBox* t : form->txtNummerDateilückeAuffüllen)
        t->setText(QStringLiteral("17"));
    form->chkE->setValue(1);

    // A files directory that this workstation reads: the preset seven days.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("EDAT0001")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    platform::server::Server::instanz().db().ausführen(
        "UPDATE \"Konfiguration\" SET \"DateienVerzeichnis\" = ?", {ordner.path()});
    form->cmdDefault->click();

    EXPECT_EQ(form->txtZeitSpanne->Text(), "7");
    EXPECT_TRUE(form->txtFehlertext->Text().isEmpty());
    EXPECT_EQ(form->lstDateiKK->ListCount(), 0);
    EXPECT_TRUE(form->txtAlleNachrichtenErmitteln->Text().isEmpty());
    EXPECT_TRUE(form->txtBearbeitungsStatus->Text().isEmpty());
    EXPECT_EQ(form->cmbBearbeitungsStatus->ListIndex(), 0);
    for (platform::ui::TextBox* t : form->txtNummerDateilückeAuffüllen)
        EXPECT_TRUE(t->Text().isEmpty());
    EXPECT_EQ(form->chkE->Value(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}
