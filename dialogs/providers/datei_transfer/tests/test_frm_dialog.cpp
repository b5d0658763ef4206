// SPDX-License-Identifier: GPL-3.0-or-later
// The form headless: start, the tabs, the procedure switch, the settings, the file list and
// its preview, the activation, the printing options and the end.
#include "dateitransfer_fixture.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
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

TEST_F(DateiTransfer, SchalterDatumUndMandantensuche)
{
    starten();
    // The two import options exclude each other; both may be off.
    QTest::mouseClick(ui->chkFehlerEinlesen_0, Qt::LeftButton);
    EXPECT_EQ(ui->chkFehlerEinlesen_0->Value(), 1);
    QTest::mouseClick(ui->chkFehlerEinlesen_1, Qt::LeftButton);
    EXPECT_EQ(ui->chkFehlerEinlesen_1->Value(), 1);
    EXPECT_EQ(ui->chkFehlerEinlesen_0->Value(), 0);
    QTest::mouseClick(ui->chkFehlerEinlesen_1, Qt::LeftButton);
    EXPECT_EQ(ui->chkFehlerEinlesen_0->Value() + ui->chkFehlerEinlesen_1->Value(), 0);
    // Only the erroneous files' list, laid over the full one.
    ui->chkFehlerNur->setValue(1);
    EXPECT_TRUE(ui->lstFehlerNur->isVisibleTo(form) || ui->lstFehlerNur->isVisibleTo(ui->frmTransfer));
    EXPECT_TRUE(ui->lstFehler->isHidden());
    EXPECT_EQ(ui->lstFehlerNur->geometry(), ui->lstFehler->geometry());
    ui->chkFehlerNur->setValue(0);
    EXPECT_FALSE(ui->lstFehler->isHidden());
    EXPECT_TRUE(ui->lstFehlerNur->isHidden());
    // A chosen date goes to the box of its picker.
    ui->dtpDatumsBox_2->setDate(QDate(2026, 5, 17));
    Q_EMIT ui->dtpDatumsBox_2->Change();
    EXPECT_EQ(ui->txtVerarbeitungVon_1->Text(), QStringLiteral("17.05.2026"));
    ui->dtpDatumsBox_1->setDate(QDate(2026, 6, 30));
    Q_EMIT ui->dtpDatumsBox_1->Change();
    EXPECT_EQ(ui->txtVerarbeitungBis_0->Text(), QStringLiteral("30.06.2026"));
    // The client search: Enter searches for the typed text after the current entry, Ctrl+W
    // again, from the first entry after the last one.
    auto* combo = ui->cmbMandant_0;
    ASSERT_EQ(combo->ListCount(), 3);
    const QString erster = combo->List(1).left(9), zweiter = combo->List(2).left(9);
    combo->setListIndex(0);
    combo->setText(zweiter);
    int taste = 13;
    Q_EMIT combo->KeyPress(taste);
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_FALSE(ui->lblMandantWeitersuchen_0->isHidden());
    combo->setText(erster);
    taste = 13;
    Q_EMIT combo->KeyPress(taste);
    EXPECT_EQ(combo->ListIndex(), 1);
    taste = 23;
    Q_EMIT combo->KeyPress(taste);
    EXPECT_EQ(combo->ListIndex(), 1) << "searched again round the list";
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(DateiTransfer, VorlagenFuer295InDenProgrammordner)
{
    QDir().mkpath(pfad("server", QStringLiteral("Verzeichnisse/VORLAGEN")));
    schreiben(QStringLiteral("Abrechnung_295.xlsx"), "XLSX\x01\xFF", "server/Verzeichnisse/VORLAGEN");
    schreiben(QStringLiteral("Abrechnung_300.xlsx"), "X", "server/Verzeichnisse/VORLAGEN");
    schreiben(QStringLiteral("Liste_295.txt"), "X", "server/Verzeichnisse/VORLAGEN");
    starten();
    framework::dialog::kalVORITesDialog::ClntKonfig->setzen(
        QStringLiteral("ProgrammVerzeichnisClient"), Variant(ordner("archiv")));
    QTest::mouseClick(ui->cmdGV_0, Qt::LeftButton);
    ASSERT_EQ(ui->lblGV_0->Caption(), QStringLiteral("§295 SGB V"));
    QTest::mouseClick(ui->cmdVorlage, Qt::LeftButton);
    // Only the spreadsheets of §295, each selected.
    EXPECT_EQ(liste(ui->lstDokumente), QStringList {QStringLiteral("Abrechnung_295.xlsx")});
    EXPECT_TRUE(ui->lstDokumente->Selected(0));
    ui->lstDokumente->setListIndex(0);
    Q_EMIT ui->lstDokumente->DblClick();
    QFile kopie(pfad("archiv", QStringLiteral("Abrechnung_295.xlsx")));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), QByteArray("XLSX\x01\xFF"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(DateiTransfer, TransferrahmenZeigtDieErsteDateiUndF5AktualisiertDieListe)
{
    schreiben(QStringLiteral("a.edi"), "Zeile A1\r\nZeile A2\r\n");
    starten();
    ui->txtPfad->setText(ordner());
    QTest::mouseClick(ui->cmdÜbertragung, Qt::LeftButton);
    EXPECT_FALSE(ui->frmTransfer->isHidden());
    // Enter or F5 in the folder box lists the folder anew.
    schreiben(QStringLiteral("b.edi"), "B");
    int taste = 116;
    Q_EMIT ui->txtPfad->KeyDown(taste, 0);
    EXPECT_EQ(liste(ui->fileTransfer), (QStringList {QStringLiteral("a.edi"), QStringLiteral("b.edi")}));
    schreiben(QStringLiteral("c.edi"), "C");
    taste = 13;
    Q_EMIT ui->txtPfad->KeyDown(taste, 0);
    EXPECT_EQ(ui->fileTransfer->ListCount(), 3);
    ui->fileTransfer->setListIndex(1);
    Q_EMIT ui->fileTransfer->Click();
    EXPECT_EQ(liste(ui->lstVorschau), QStringList {QStringLiteral("B")});
    QTest::mouseClick(ui->cmdÜbertragungSchließen, Qt::LeftButton);
    EXPECT_TRUE(ui->frmTransfer->isHidden());
    // Opening the transfer again previews the folder's first file.
    QTest::mouseClick(ui->cmdÜbertragung, Qt::LeftButton);
    EXPECT_FALSE(ui->frmTransfer->isHidden());
    EXPECT_EQ(liste(ui->lstVorschau), (QStringList {QStringLiteral("Zeile A1"), QStringLiteral("Zeile A2")}));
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

TEST_F(DateiTransfer, DruckerlisteBeimErstenAufklappen)
{
    struct Quelle
    {
        ~Quelle() { platform::print::setPrinterSource(nullptr); }
    } zurück;
    platform::print::setPrinterSource(std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Laser"), QStringLiteral("Etiketten")}, QStringLiteral("Laser")));
    starten();
    Q_EMIT ui->cmbDrucker->DropDown();
    EXPECT_EQ(ui->cmbDrucker->ListCount(), 2);
    EXPECT_EQ(platform::print::currentPrinter().Orientation(), 2) << "landscape";
    // Filled once: a later drop-down keeps the list.
    ui->cmbDrucker->AddItem(QStringLiteral("zusätzlich"));
    Q_EMIT ui->cmbDrucker->DropDown();
    EXPECT_EQ(ui->cmbDrucker->ListCount(), 3);
    // Without a printer the box goes.
    ui->cmbDrucker->Clear();
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    Q_EMIT ui->cmbDrucker->DropDown();
    EXPECT_TRUE(ui->cmbDrucker->isHidden());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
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
