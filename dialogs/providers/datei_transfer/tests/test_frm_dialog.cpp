// SPDX-License-Identifier: GPL-3.0-or-later
// The form headless: start, the tabs, the procedure switch, the settings, the file list and
// its preview, the activation, the printing options and the end.
#include "dateitransfer_fixture.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/testing/screenshot.h"

#include <QTimer>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace A = framework::dialog::Antwort;

TEST_F(DateiTransfer, StartZeigtDieRegisterkarten)
{
    starten();
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Datei Transfer im Tessaro Server")));
    EXPECT_EQ(form->size(), QSize(956, 472));
    EXPECT_EQ(ui->sstDateitransfer->Tab(), 0);
    EXPECT_EQ(ui->lblGV_0->Caption(), QStringLiteral("§302 SGB V"));
    EXPECT_EQ(ui->lblBenutzerKennung_0->Caption(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(ui->lblLoginZeitpunkt->Caption().startsWith(QStringLiteral("Letztes Login: ")));
    EXPECT_GT(ui->lblLoginZeitpunkt->Caption().size(), 15);
    // ADMIN sees both demo hospitals: a warning, and fetching is refused later.
    // "<alle Mandanten>" heads the sorted list, before the IKs, and is the one chosen at the start.
    EXPECT_EQ(ui->cmbMandant_0->ListCount(), 3);
    EXPECT_EQ(ui->cmbMandant_0->List(0), QStringLiteral("<alle Mandanten>"));
    EXPECT_EQ(ui->cmbMandant_0->ListIndex(), 0);
    EXPECT_EQ(ui->cmbMandant_0->ItemData(1), 1);
    EXPECT_TRUE(form->MehrereMandanten());
    EXPECT_FALSE(ui->cmdImportieren->isHidden());
    EXPECT_TRUE(ui->cmdDrucken->isHidden());
    EXPECT_EQ(ui->txtZeitspanne->Text(), QStringLiteral("14"));
    EXPECT_EQ(
        ui->lblNachrichtenStatus->Caption(), QStringLiteral("Es sind derzeit 0 nicht versendete Meldungen im System"));
    const QDate heute = QDate::currentDate();
    EXPECT_EQ(
        ui->txtVerarbeitungVon_0->Text(), QDate(heute.year(), heute.month(), 1).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const char* namen[]
        = {"dateitransfer_start", "dateitransfer_nachrichten", "dateitransfer_dateien", "dateitransfer_abholen"};
    for (int seite = 0; seite < 4; ++seite) {
        ui->sstDateitransfer->setTab(seite);
        platform::ui::testing::saveScreenshot(form, QString::fromUtf8(namen[seite]));
    }
    ui->sstDateitransfer->setTab(0);
    schreiben(QStringLiteral("a.edi"), nachrichten(2));
    ordnerZeigen();
    platform::ui::testing::saveScreenshot(form, QStringLiteral("dateitransfer_transfer"));
    ui->frmTransferfortschritt->setVisible(true);
    ui->frmTransferfortschritt->raise();
    platform::ui::testing::saveScreenshot(form, QStringLiteral("dateitransfer_fortschritt"));
}

// Importing stores messages: a user who may look at everything but change no message (the demo's
// "Service") is not offered it. (AUSKUNFT may not even open the dialog: it lacks the right to see
// the users.)
TEST_F(DateiTransfer, ImportierenNurMitDemRechtNachrichtenZuAendern)
{
    starten(QStringLiteral("Service"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->lblBenutzerKennung_0->Caption(), QStringLiteral("Service"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ui->cmdImportieren->isHidden());
}

TEST_F(DateiTransfer, VerfahrenWechselnImKreis)
{
    starten();
    QTest::mouseClick(ui->cmdGV_0, Qt::LeftButton);
    EXPECT_EQ(ui->lblGV_0->Caption(), QStringLiteral("§295 SGB V"));
    EXPECT_EQ(ui->lblGV_1->Caption(), QStringLiteral("§295 SGB V"));
    EXPECT_FALSE(ui->cmdVorlage->isHidden());
    EXPECT_EQ(form->BereichsKennung(), QStringLiteral("295"));
    QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
    EXPECT_EQ(ui->lblGV_0->Caption(), QStringLiteral("§302 SGB V"));
    EXPECT_TRUE(ui->cmdVorlage->isHidden());
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
    EXPECT_EQ(ui->lblGV_0->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_FALSE(ui->chkExistenz->isEnabled());
}

TEST_F(DateiTransfer, EinstellungenWerdenWiederhergestellt)
{
    schreiben(QStringLiteral("a.edi"), nachrichten(1));
    starten();
    Variant alt(SafeArray::of({Variant::missing(), Variant(ordner()), Variant(0), Variant(ordner("archiv"))}));
    form->setAppIni(alt);
    EXPECT_EQ(ui->txtPfad->Text(), ordner());
    EXPECT_EQ(ui->fileTransfer->ListCount(), 1);
    // The archive switch comes back as it was stored.
    EXPECT_EQ(ui->chkArchiv->Value(), 0);
    // The field shows the Linux folder; the stored setting keeps the programs' form.
    EXPECT_EQ(ui->txtArchiv->Text(), platform::os::displayPath(ordner("archiv")));
    EXPECT_FALSE(ui->txtArchiv->Text().contains(QLatin1Char('\\')));
    EXPECT_EQ(ui->txtZeitspanne->Text(), QStringLiteral("14"));
    ui->chkFehlerEinlesen_1->setValue(1);
    ui->txtDateiEndungPositiv->setText(QStringLiteral("txt"));
    const Variant neu = form->AppIni();
    ASSERT_EQ(neu.asArray().upperBound(), 11);
    EXPECT_EQ(neu.asArray().at(6).asString(), QStringLiteral("txt"));
    EXPECT_TRUE(neu.asArray().at(10).asBoolean());
    platform::ui::Unload(form);
    const Variant gespeichert
        = dialogtest::LocalSession::zuletzt->benutzerEinstellungen.value(QStringLiteral("DateiTransfer"));
    ASSERT_TRUE(gespeichert.isArray());
    EXPECT_EQ(gespeichert.asArray().at(1).asString(), ordner());
    EXPECT_EQ(gespeichert.asArray().at(3).asString(), ordner("archiv"));
}

TEST_F(DateiTransfer, DateilisteUndVorschau)
{
    for (const char* name : {"b.AUF", "c.pdf", "d.EXE", "e.dll"})
        schreiben(QString::fromUtf8(name), "x");
    starten();
    ordnerZeigen();
    EXPECT_EQ(ui->fileTransfer->ListCount(), 0);
    ui->fileTransfer->Click();
    EXPECT_EQ(ui->lblDateiInfo->Caption(), QStringLiteral("Ausgewählte Dateien: 0  --  0,0 KB"));
    QByteArray zeilen;
    for (int i = 1; i <= 12; ++i)
        zeilen += "Zeile " + QByteArray::number(i) + "\r\n";
    schreiben(QStringLiteral("a.edi"), zeilen);
    schreiben(QStringLiteral("gross.edi"), QByteArray(2000000, 'x'));
    QTest::mouseClick(ui->cmdVerzeichnisAktualisieren, Qt::LeftButton);
    ui->fileTransfer->setListIndex(0);
    Q_EMIT ui->fileTransfer->Click();
    EXPECT_EQ(ui->lstVorschau->ListCount(), 10);
    EXPECT_EQ(ui->lstVorschau->List(9), QStringLiteral("Zeile 10"));
    ui->fileTransfer->setListIndex(1);
    Q_EMIT ui->fileTransfer->Click();
    EXPECT_EQ(liste(ui->lstVorschau), QStringList {QStringLiteral("Vorschau abgebrochen, da Datei zu goß!")});
    // A missing folder turns the box light red.
    ui->txtPfad->setText(ordner() + QStringLiteral("fehlt\\"));
    EXPECT_EQ(ui->txtPfad->BackColor(), 0x00C0C0FFu);
}

TEST_F(DateiTransfer, ZurueckAusEinemAnderenProgrammBehaeltDieErgebnisse)
{
    schreiben(QStringLiteral("a.edi"), nachrichten(1, 1));
    starten();
    ordnerZeigen();
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    const QStringList protokoll = liste(ui->lstFehler);
    ASSERT_FALSE(protokoll.isEmpty());
    // The window loses the focus to another program and gets it back: no new initialisation.
    QEvent weg(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(form, &weg);
    QEvent zurück(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &zurück);
    EXPECT_EQ(liste(ui->lstFehler), protokoll);
    EXPECT_EQ(ui->txtPfad->Text(), ordner());
}

TEST_F(DateiTransfer, DruckenNurMitGewaehltenDateien)
{
    starten();
    ui->chkDruckTyp_1->setValue(0);
    ui->chkDruckTyp_2->setValue(1);
    QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
    // Nothing was chosen: nothing was printed, and no confirmation says otherwise.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(leser->dokumentAusgaben.isEmpty());
    ui->chkDruckTyp_2->setValue(0);
    ui->chkDruckTyp_1->setValue(1);
    ui->chkEineSeiteproSLGA->setValue(0);
    ui->chkDruckTyp_0->setValue(1);
    ui->cmbSeitepro->setListIndex(2);
    QTest::mouseClick(ui->cmdDrucken, Qt::LeftButton);
    ASSERT_EQ(leser->dokumentAusgaben, QStringList {QStringLiteral("BegleitdokumenteDrucken")});
    const SafeArray& p = leser->letzteDokumentParameter.asArray();
    EXPECT_EQ(p.upperBound(), 16);
    EXPECT_EQ(p.at(3).asString(), QStringLiteral("(1)"));
    EXPECT_TRUE(p.at(4).isEmpty());
    EXPECT_EQ(p.at(5).asString(), QStringLiteral("Gesamtaufstellung"));
    EXPECT_EQ(p.at(6).asString(), QStringLiteral("Leistungserbringer"));
    EXPECT_TRUE(p.at(16).asString().startsWith(QStringLiteral("Benutzer:")));
}

TEST_F(DateiTransfer, AnzeigeTypVierBeendetDenArbeitsplatz)
{
    db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"AnzeigeTyp\" = 4 WHERE \"Kennung\" = 'ADMIN'"));
    starten();
    QTest::mouseClick(ui->cmdBeenden, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
    EXPECT_EQ(leser->arbeitsplatzBeendet, 1);
}

TEST_F(DateiTransfer, EndeWaehrendEinesLaufsFragt)
{
    starten();
    form->VerarbeitungAnzeigen(true);
    antworten = {A::Nein};
    form->close();
    ASSERT_TRUE(form);
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("Dialog beenden?\r\n\r\nAktive Dateiprüfung/-übertragung wird abgebrochen!"));
    form->VerarbeitungAnzeigen(false);
}

} // namespace

TEST_F(DateiTransfer, SchliessenWaehrendDesStarthinweisesBeendetDenDialog)
{
    // ADMIN may use both demo hospitals: the start shows its hint for some seconds, and the
    // user closes the window meanwhile; the deleted form is not touched afterwards.
    frmDialog::Wartefaktor = 0.05;
    QTimer::singleShot(100, [this] {
        if (form)
            form->close();
    });
    dateitransfertest::LeserSitzung::registrieren(QStringLiteral("ADMIN"), leser);
    form = new frmDialog();
    platform::ui::Load(form);
    // A form closed while it loaded is not shown again (showing it would load it a second time).
    if (form && !form->isVisible() && form->isLoaded())
        form->show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}
