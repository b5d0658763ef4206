// SPDX-License-Identifier: GPL-3.0-or-later
// REC_KV1 started headless against the stand-in's rehabilitation clinic demo: the invoices
// opened and read back unchanged, the segments by family, version and fields, the fee editor
// with its day counter, history, multiple copy and amount suggestions under German and English
// locales, and a save refused without the right to change messages.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rec_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QSqlQuery>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;
namespace D = framework::dialog::kalVORITesDialog;

class RECKV1 : public rehatest::RehaDialogTest<rec::frmDialog, Ui::frmDialog>
{
protected:
    /// A fee line through the editor: key, amount, period and count.
    void zeile(const char* schlüssel, const char* betrag, const char* von, const char* bis, const char* anzahl)
    {
        ui->txtENT_0->setText(QString::fromUtf8(schlüssel));
        ui->txtENT_1->setText(QString::fromUtf8(betrag));
        ui->txtAnzeigeDatum_3->setText(QString::fromUtf8(von));
        ui->txtAnzeigeDatum_4->setText(QString::fromUtf8(bis));
        ui->txtENT_4->setText(QString::fromUtf8(anzahl));
        ui->cmdENTÜbernehmen->click();
    }
    QStringList spalte(int c) const
    {
        QStringList l;
        for (int r = 1; r < ui->grdENT->Rows(); ++r)
            l << ui->grdENT->TextMatrix(r, c);
        return l;
    }
};

TEST_F(RECKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"REC_KV11", "REC_KV10", "REC_KV4", "REC_RV8"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class RECKV1Runde : public messagetest::GetippteRunde<RECKV1>
{
};

TEST_F(RECKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"REC_KV11", "REC_KV10", "REC_KV4", "REC_RV8"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class RECKV1Kasse : public rehatest::BeiKasse<RECKV1>
{
};

TEST_F(RECKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"REC_KV11", "REC_KV10", "REC_KV4"}, false);
}

TEST_F(RECKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"REC_KV11", "REC_KV10", "REC_KV4", "REC_RV8"});
}

TEST_F(RECKV1, DemoRechnungZeigtIhreFelder)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtREC_0->Text(), QStringLiteral("R-2026-0001"));
    EXPECT_EQ(spalte(1), QStringList({"K1234567", "K1252001"}));
    EXPECT_EQ(ui->txtSAC_0->Text(), QStringLiteral("Frau Abrechnung"));
    EXPECT_EQ(ui->cmbAuswahl_4->currentText().left(3), QStringLiteral("EUR"));
    // 21 x 150,00 - 2 x 25,00 - 140,00 co-payment.
    EXPECT_EQ(ui->txtRechnung_2->Text(), QStringLiteral("2960,00"));
    EXPECT_EQ(ui->txtRechnung_1->Text(), QStringLiteral("140,00"));
    EXPECT_TRUE(ui->frmLBS->isVisibleTo(form));
    reiterBilder(QStringLiteral("rec_kv1"));
}

// The first new message of the run starts with the euro; the next one has no currency chosen.
TEST_F(RECKV1, NurDieErsteNeueNachrichtBeginntMitDemEuro)
{
    öffnen(0);
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->cmbAuswahl_4->currentText().startsWith(QStringLiteral("EUR")))
        << meldungen.join(u'|').toStdString();
    EXPECT_EQ(segment(form->FormfelderAuslesen(), QStringLiteral("REC")).value(10), QStringLiteral("EUR"));
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->cmbAuswahl_4->ListIndex(), 0);
    EXPECT_TRUE(segment(form->FormfelderAuslesen(), QStringLiteral("REC")).value(10).isEmpty());
}

TEST_F(RECKV1, SegmenteNachFamilieVersionUndFeldern)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    struct Fall
    {
        bool rv;
        int version;
        const char* betrag;
        bool kontakt;
        QString element9, element11, element13;
        bool sac, lbs;
    } const fälle[] {
        {false, 4, "1500", true, "1500,00", "999999999", "", false, true},
        {false, 3, "1.500,00", true, "1.500,00", "", "", false, true},
        {true, 8, "12,5", true, "12,50", "999999999", "1", true, false},
        {false, 8, "12", false, "12,00", "999999999", "", false, true},
        {false, 5, "", true, "", "999999999", "", true, true},
    };
    for (const Fall& f : fälle) {
        // Only the first emptying of the run presets the euro; later the currency list is back on
        // its first entry.
        form->ObjektInitialisieren();
        EXPECT_EQ(ui->cmbAuswahl_4->ListIndex(), 0);
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("EUR"));
        form->modul.ArtRV = f.rv;
        form->modul.Version = qint16(f.version);
        ui->txtREC_7->setText(QString::fromUtf8(f.betrag));
        ui->txtREC_9->setText(QStringLiteral("999999999"));
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_7, QStringLiteral("1"));
        ui->txtSAC_1->setText(f.kontakt ? QStringLiteral("0971 1") : QString());
        ui->txtLBS_0->setText(QStringLiteral("Spender"));
        const Variant s = form->FormfelderAuslesen();
        const QStringList rec = segment(s, QStringLiteral("REC"));
        ASSERT_EQ(rec.size(), 14) << f.version;
        EXPECT_EQ(rec[9], f.element9) << f.version;
        EXPECT_EQ(rec[11], f.element11) << f.version;
        EXPECT_EQ(rec[12], QString()) << f.version;
        EXPECT_EQ(rec[13], f.element13) << f.version;
        EXPECT_EQ(rec[10], QStringLiteral("EUR"));
        EXPECT_EQ(tags(s).contains(QStringLiteral("SAC")), f.sac) << f.rv << f.version;
        EXPECT_EQ(tags(s).contains(QStringLiteral("LBS")), f.lbs) << f.rv << f.version;
        // An empty fee grid still gives one ENT segment.
        EXPECT_EQ(tags(s).count(QStringLiteral("ENT")), 1);
        EXPECT_EQ(segment(s, QStringLiteral("ENT")).mid(2), QStringList(6, QString()));
        EXPECT_FALSE(tags(s).contains(QStringLiteral("VRS")) && segment(s, QStringLiteral("VRS")).isEmpty());
    }
}

TEST_F(RECKV1, NullZähltAlsLeerNurNichtBeiDenTagenOhneBerechnung)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    form->ObjektInitialisieren();
    ui->grdENT->setRows(4);
    for (int c = 1; c <= 6; ++c)
        ui->grdENT->setTextMatrix(2, c, QStringLiteral("0"));
    const Variant s = form->FormfelderAuslesen();
    ASSERT_EQ(tags(s).count(QStringLiteral("ENT")), 2) << "row 1 always, row 2 for its 0, row 3 empty not";
    EXPECT_EQ(segment(s, QStringLiteral("ENT"), 1).mid(2),
        QStringList({QString(), QString(), QString(), QString(), QString(), QStringLiteral("0")}));
}

TEST_F(RECKV1, EntgeltEditorUndTageszähler)
{
    for (const char* locale : {"de_DE", "en_US"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        öffnen(nachricht("REC_KV11"));
        ASSERT_TRUE(form);
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
        form->ObjektInitialisieren();
        form->FormularSperren(false);
        // The day counter: 01.04.2024 to 21.04.2024.
        ui->txtAnzeigeDatum_3->setText(QStringLiteral("01.04.2024"));
        ui->txtAnzeigeDatum_4->setText(QStringLiteral("21.04.2024"));
        EXPECT_EQ(ui->txtENT_2->Text(), QStringLiteral("20240401"));
        EXPECT_EQ(ui->txtEntgeltanzahl_0->Text(), QStringLiteral("21"));
        EXPECT_EQ(ui->txtEntgeltanzahl_2->Text(), QStringLiteral("15"));
        EXPECT_EQ(ui->txtEntgeltanzahl_3->Text(), QStringLiteral("6"));
        ui->cmdEntgeltanzahl_2->click();
        EXPECT_EQ(ui->txtENT_4->Text(), QStringLiteral("15"));
        EXPECT_EQ(ui->txtENT_5->Text(), QStringLiteral("6"));
        ui->txtENT_4->setText(QStringLiteral("18"));
        EXPECT_EQ(ui->txtEntgeltanzahl_1->Text(), QStringLiteral("3"));

        // Take-over: row 1, then a new row with key and amount kept.
        boxen.clear();
        ui->txtENT_0->setText(QStringLiteral("K1234567"));
        ui->txtENT_1->setText(QStringLiteral("100"));
        ui->txtENT_4->setText(QString());
        platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, QStringLiteral("Feld unzulässig leer!"));
        ui->cmdENTÜbernehmen->click();
        EXPECT_EQ(boxen, QStringList({"Feld unzulässig leer!"}));
        ui->txtENT_4->setText(QStringLiteral("21"));
        ui->cmdENTÜbernehmen->click();
        EXPECT_EQ(spalte(2), QStringList({"100,00"}));
        EXPECT_EQ(spalte(6), QStringList({"6"}));
        EXPECT_EQ(ui->txtENT_0->Text(), QStringLiteral("K1234567"));
        EXPECT_EQ(ui->txtENT_4->Text(), QString());
        zeile("K1252001", "50,00", "01.04.2024", "02.04.2024", "2");
        EXPECT_EQ(spalte(1), QStringList({"K1234567", "K1252001"}));
        EXPECT_EQ(spalte(6), QStringList({"6", "0"}));
        // 2100 - 100 - 200.
        ui->txtREC_6->setText(QStringLiteral("200,00"));
        EXPECT_EQ(ui->txtRechnung_2->Text(), QStringLiteral("1800,00"));
        EXPECT_EQ(ui->txtREC_7->Text(), QStringLiteral("1800,00"));
        // One rule for the amounts: "1.500,00" is 1500,00.
        ui->txtREC_6->setText(QStringLiteral("1.500,00"));
        EXPECT_EQ(ui->txtRechnung_2->Text(), QStringLiteral("500,00"));
        ui->txtREC_4->setText(QStringLiteral("14"));
        ui->txtREC_5->setText(QStringLiteral("10,00"));
        EXPECT_EQ(ui->txtRechnung_1->Text(), QStringLiteral("140,00"));
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_6, QStringLiteral("1"));
        form->cmbAuswahl_Click(6);
        EXPECT_EQ(ui->txtREC_4->Text(), QStringLiteral("0"));
        EXPECT_EQ(ui->txtREC_5->Text(), QStringLiteral("0,00"));
        EXPECT_EQ(ui->txtREC_6->Text(), QString());
        EXPECT_EQ(ui->txtRechnung_1->Text(), QString());

        // Change loads a row; deleting with text in the editor is refused.
        ui->grdENT->setRow(1);
        ui->cmdENTÄndern->click();
        EXPECT_EQ(ui->txtENT_1->Text(), QStringLiteral("100,00"));
        boxen.clear();
        platform::ui::testing::expectMsgBox(
            platform::ui::MsgBoxResult::OK, QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"));
        ui->cmdENTLöschen->click();
        EXPECT_EQ(boxen, QStringList({"Sie haben noch eine Tabellenzeile im Änderungszugriff!"}));
        ui->txtENT_1->setText(QStringLiteral("110"));
        ui->cmdENTÜbernehmen->click();
        EXPECT_EQ(spalte(2), QStringList({"110,00", "50,00"}));
        EXPECT_EQ(ui->txtENT_0->Text(), QString()) << "a changed row empties the editor";
        ui->grdENT->setRow(2);
        ui->grdENT->setSelStartRow(2);
        ui->cmdENTLöschen->click();
        EXPECT_EQ(spalte(1), QStringList({"K1234567"}));
        this->schließen();
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(RECKV1, HistorieUndMehrfachKopie)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    form->ObjektInitialisieren();
    form->setAppIni(Variant(
        SafeArray::of({Variant::null(), Variant(QStringLiteral("X1234567 -- 110,00")), Variant(QStringLiteral(" "))})));
    EXPECT_EQ(ui->lstENTHistorie->ListCount(), 1);
    for (int i = 0; i < 3; ++i)
        zeile("A", "10,00", "01.04.2024", "07.04.2024", "7");
    zeile("X1234567", "120,00", "01.04.2024", "07.04.2024", "7");
    // The same key with another amount replaced, the same pair once.
    QStringList liste;
    for (int i = 0; i < ui->lstENTHistorie->ListCount(); ++i)
        liste << ui->lstENTHistorie->List(i);
    EXPECT_EQ(liste, QStringList({"A -- 10,00", "X1234567 -- 120,00"}));
    const Variant ini = form->AppIni();
    EXPECT_EQ(rehax::intern::element(ini, 2), QStringLiteral("X1234567 -- 120,00"));
    // The history is kept per user and read on the next start.
    const Variant gespeichert = platform::automation::getProperty(framework::dialog::kalVORITesDialog::Sitzung,
        QStringLiteral("BenutzerEinstellung"),
        {Variant(framework::dialog::kalVORITesDialog::ProgrammName)});
    EXPECT_EQ(rehax::intern::element(gespeichert, 1), QStringLiteral("A -- 10,00"));

    // A click in "Übernehmen" fills the editor and the copy's new key and amount.
    ui->txtENT_0->setText(QString());
    ui->txtENT_1->setText(QString());
    ui->lstENTHistorie->setListIndex(1);
    form->lstENTHistorie_Click();
    EXPECT_EQ(ui->txtENT_0->Text(), QStringLiteral("X1234567"));
    EXPECT_EQ(ui->txtENTKopie_3->Text(), QStringLiteral("120,00"));
    ui->txtENT_0->setText(QString());
    ui->txtENT_1->setText(QString());

    // The copy: its checks, then three rows A / 10,00 copied to B / 12,00.
    boxen.clear();
    ui->txtENTKopie_0->setText(QString());
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Auswahl Entgeltschlüssel unzulässig leer!"));
    ui->cmdENTKopie->click();
    EXPECT_EQ(boxen, QStringList({"Auswahl Entgeltschlüssel unzulässig leer!"}));
    ui->grdENT->setRow(1);
    form->grdENT_Click();
    EXPECT_EQ(ui->txtENTKopie_0->Text(), QStringLiteral("A"));
    ui->txtENTKopie_2->setText(QStringLiteral("B"));
    ui->txtENTKopie_3->setText(QStringLiteral("12,00"));
    boxen.clear();
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, QStringLiteral("Anzahl kopierter Einträge: 3"));
    ui->cmdENTKopie->click();
    EXPECT_EQ(boxen, QStringList({"Anzahl kopierter Einträge: 3"}));
    EXPECT_EQ(spalte(1), QStringList({"A", "A", "A", "X1234567", "B", "B", "B"}));
    EXPECT_EQ(spalte(5).mid(4), QStringList({"7", "7", "7"}));
    boxen.clear();
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Vorgaben für das neue Entgelt bereits vorhanden in Zeile 5!"));
    ui->cmdENTKopie->click();
    EXPECT_EQ(boxen,
        QStringList({"Vorgaben für das neue Entgelt bereits vorhanden in Zeile 5!\r\n\r\nMehrfach kopieren wird "
                     "abgebrochen!"}));
}

TEST_F(RECKV1, GesperrtVerschwindenDieEntgeltHilfen)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    form->FormularSperren(false);
    const QPoint offen = ui->grdENT->pos();
    form->FormularSperren(true);
    const QPoint zu = ui->grdENT->pos();
    EXPECT_EQ(offen.x() - zu.x(), ui->frmENTHistorie->width() + 12);
    EXPECT_EQ(ui->frmENTHistorie->x(), 8);
    EXPECT_TRUE(ui->frmENTHistorie->isHidden());
    EXPECT_TRUE(ui->cmdENTÜbernehmen->isHidden());
    form->FormularSperren(true);
    EXPECT_EQ(ui->grdENT->pos(), zu);
    form->FormularSperren(false);
    form->FormularSperren(false);
    EXPECT_EQ(ui->grdENT->pos(), offen);
    EXPECT_FALSE(ui->frmENTHistorie->isHidden());
    using framework::message::SteuerelementAus;
    const Variant rec = form->SteuerElementeSegment(QStringLiteral("REC"));
    EXPECT_EQ(SteuerelementAus(rec.asArray().at(2)), ui->txtAnzeigeDatum_2);
    EXPECT_EQ(SteuerelementAus(rec.asArray().at(11)), ui->txtREC_10);
    EXPECT_EQ(SteuerelementAus(rec.asArray().at(12)), ui->cmbAuswahl_7);
    const Variant ent = form->SteuerElementeSegment(QStringLiteral("ENT"));
    EXPECT_EQ(SteuerelementAus(ent.asArray().at(1)), ui->grdENT);
    EXPECT_EQ(SteuerelementAus(ent.asArray().at(5)), ui->txtAnzeigeDatum_4);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("XYZ")).asArray().upperBound(), 0);
}

// A date chosen for "Abrechnung von" moves the picker of "Abrechnung bis" along, and its display
// box only while that box is empty.
TEST_F(RECKV1, AbrechnungVonFülltBisNurWennLeer)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    form->ObjektInitialisieren();
    form->FormularSperren(false);
    const auto tag = [](int y, int m, int d) {
        return Variant::date(platform::automation::toOADate(QDateTime(QDate(y, m, d), QTime(0, 0))));
    };
    ui->txtAnzeigeDatum_3->setText(QString());
    ui->txtAnzeigeDatum_4->setText(QString());
    ui->dtpDatumsBox_3->setValue(tag(2024, 4, 1));
    EXPECT_EQ(ui->txtENT_2->Text(), QStringLiteral("20240401"));
    EXPECT_EQ(ui->txtAnzeigeDatum_4->Text(), ui->txtAnzeigeDatum_3->Text());
    EXPECT_EQ(ui->txtENT_3->Text(), QStringLiteral("20240401"));
    EXPECT_EQ(ui->dtpDatumsBox_4->date(), QDate(2024, 4, 1));

    ui->txtAnzeigeDatum_4->setText(QStringLiteral("21.04.2024"));
    ui->dtpDatumsBox_3->setValue(tag(2024, 4, 3));
    EXPECT_EQ(ui->txtENT_2->Text(), QStringLiteral("20240403"));
    EXPECT_EQ(ui->txtAnzeigeDatum_4->Text(), QStringLiteral("21.04.2024"));
    EXPECT_EQ(ui->txtENT_3->Text(), QStringLiteral("20240421"));
    EXPECT_EQ(ui->dtpDatumsBox_4->date(), QDate(2024, 4, 3));
}

// A new message whose save is cancelled at the question whether to check it first: nothing
// is stored, and the last page is filled again from the form as it stands.
TEST_F(RECKV1, AnlegenAbgebrochenSpeichertNichtsUndFülltDieLetzteSeite)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    namespace N = framework::message::KALVORITesDialogNachricht;
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    const auto anzahl = [] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {});
        return q.next() ? q.value(0).toInt() : -1;
    };
    const int vorher = anzahl();
    ui->sstBenutzer->setTab(ui->sstBenutzer->Tabs() - 1);
    V::ModusÄndernSetzen();
    V::Bearbeitungsmodus = V::Anlegen;
    N::ZusatzinformationenGeladen = false;
    boxen.clear();
    boxAntwort = [](const QString& text) -> std::optional<int> {
        if (text.contains(QStringLiteral("prüfen lassen")))
            return platform::ui::MsgBoxResult::Cancel;
        return std::nullopt;
    };
    ui->cmdNeu->click();
    boxAntwort = {};
    V::Bearbeitungsmodus = V::Anzeigen;
    EXPECT_EQ(boxen, QStringList {QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?")});
    EXPECT_TRUE(N::ZusatzinformationenGeladen);
    EXPECT_EQ(ui->sstBenutzer->Tab(), ui->sstBenutzer->Tabs() - 1);
    EXPECT_EQ(anzahl(), vorher);
}

TEST_F(RECKV1, FalldatenSetzenAbrechnungszeitraumUndRechnungsdatum)
{
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    form->ObjektInitialisieren();
    SafeArray werte(0, 35);
    for (int i = 1; i <= 35; ++i)
        werte.set(i, Variant(QString()));
    werte.set(21, Variant::date(platform::automation::toOADate(QDateTime(QDate(2024, 4, 1), QTime(0, 0)))));
    werte.set(22, Variant(QStringLiteral("1")));
    form->FalldatenEintragen(Variant(std::move(werte)));
    EXPECT_EQ(ui->txtENT_2->Text(), QStringLiteral("20240401"));
    EXPECT_EQ(ui->txtENT_3->Text(), QStringLiteral("20240401"));
    EXPECT_EQ(ui->txtREC_2->Text(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_TRUE(ui->cmbAuswahl_7->currentText().startsWith(QStringLiteral("1; ")));
    // An empty admission date leaves the billing dates alone.
    SafeArray ohne(0, 35);
    for (int i = 1; i <= 35; ++i)
        ohne.set(i, Variant(QString()));
    ui->txtAnzeigeDatum_3->setText(QString());
    form->FalldatenEintragen(Variant(std::move(ohne)));
    EXPECT_EQ(ui->txtAnzeigeDatum_3->Text(), QString());
}

/// The demo invoice stored in the status "R" (not checked), as the clerk finds it after a save
/// without the check.
qint32 ungeprüfteRechnung(const std::function<qint32(const char*)>& nachricht)
{
    const qint32 nr = nachricht("REC_KV11");
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'R' WHERE \"Nummer\" = ?"), {qlonglong(nr)});
    return nr;
}

TEST_F(RECKV1, OhneÄnderungsrechtKeineÄnderungUndKeineFrage)
{
    // The information desk may look at the invoice, but not change it: the change actions are
    // disabled from the start; chosen all the same (as the menu's shortcut or a start for a
    // change would), the change is refused with a German text before anything is typed, and
    // closing the unchecked invoice asks nothing, since he could not have changed it.
    const qint32 nr = ungeprüfteRechnung([this](const char* v) { return nachricht(v); });
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    ASSERT_EQ(framework::message::KALVORITesDialogNachricht::Kopf.Nummer, nr) << meldungen.join('|').toStdString();
    ASSERT_EQ(framework::message::KALVORITesDialogNachricht::Kopf.NachrichtStatus, QStringLiteral("R"));
    const QStringList vorher = rehatest::flach(gelesen(nr, "Segmente"));
    for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen"})
        EXPECT_FALSE(ui->ToolObjekt->Buttons(QString::fromUtf8(schlüssel))->Enabled()) << schlüssel;
    for (const char* menü : {"mnuObjektAnlegen", "mnuObjektÄndern", "mnuObjektLöschen"}) {
        if (auto* a = form->findChild<QAction*>(QString::fromUtf8(menü))) {
            EXPECT_FALSE(a->isEnabled()) << menü;
        }
    }
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Anzeigen);
    EXPECT_TRUE(ui->txtREC_0->Locked());
    EXPECT_EQ(rehatest::flach(gelesen(nr, "Segmente")), vorher);
    meldungen.clear();
    schließen();
    form = nullptr;
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(RECKV1, SchließenFragtHöchstensEinmal)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    const QString ungeprüft = QStringLiteral("Achtung: Diese Nachricht wurde nicht geprüft");
    const QString verwerfen = QStringLiteral("Sie haben die Nachricht nicht gespeichert.");
    const qint32 nr = ungeprüfteRechnung([this](const char* v) { return nachricht(v); });
    // Opened for change and left as it was: the unchecked invoice is warned about, once.
    öffnen(nr);
    ASSERT_TRUE(form);
    ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern) << meldungen.join('|').toStdString();
    meldungen.clear();
    schließen();
    form = nullptr;
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(ungeprüft)) << meldungen[0].toStdString();
    // A value typed: only whether to discard it is asked, and No keeps the form with the value.
    meldungen.clear();
    öffnen(nr);
    ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
    messagetest::tippen(ui->txtREC_0, QStringLiteral("R-9999"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    platform::ui::Unload(form);
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(verwerfen)) << meldungen[0].toStdString();
    EXPECT_EQ(ui->txtREC_0->Text(), QStringLiteral("R-9999"));
    meldungen.clear();
    schließen();
    form = nullptr;
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(verwerfen)) << meldungen[0].toStdString();
}

TEST_F(RECKV1, GebundeneTexteNehmenKeineEingabe)
{
    // The bound texts are the server's: in mode Ändern too, what is typed there does not appear
    // (it would be thrown away by the save).
    öffnen(nachricht("REC_KV11"));
    ASSERT_TRUE(form);
    ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
    ASSERT_EQ(framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Ändern);
    const QString vorher = ui->txtGebundeneTexte->Text();
    messagetest::tippen(ui->txtGebundeneTexte, QStringLiteral("getippt"));
    EXPECT_EQ(ui->txtGebundeneTexte->Text(), vorher);
    EXPECT_TRUE(ui->txtGebundeneTexte->Locked());
}

TEST(Rechnungsrechnung, BeträgeTageUndSummen)
{
    const std::pair<const char*, std::optional<qint64>> beträge[] {{"1500", 15000000},
        {"1.500,00", 15000000},
        {"1.500", 15000000},
        {"10.00", 100000},
        {"12,5", 125000},
        {"-3,25", -32500},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1,2,3", std::nullopt}};
    for (const auto& [text, wert] : beträge)
        EXPECT_EQ(rehax::BetragLesen(QString::fromUtf8(text)), wert) << text;
    EXPECT_EQ(rehax::BetragText(18000000), QStringLiteral("1800,00"));
    EXPECT_EQ(rehax::BetragText(-125), QStringLiteral("-0,01"));
    struct Tage
    {
        const char *von, *bis;
        qint64 tage, ohne, wochenende;
    } const tage[] {
        {"20240401", "20240421", 21, 15, 6}, {"20240421", "20240401", -19, -19, 0}, {"20240406", "20240407", 2, 0, 2}};
    for (const Tage& t : tage) {
        const auto z = rehax::TageZählen(QString::fromLatin1(t.von), QString::fromLatin1(t.bis));
        ASSERT_TRUE(z) << t.von;
        EXPECT_EQ(z->tage, t.tage) << t.von;
        EXPECT_EQ(z->ohneWochenende, t.ohne) << t.von;
        EXPECT_EQ(z->wochenende, t.wochenende) << t.von;
    }
    EXPECT_FALSE(rehax::TageZählen(QStringLiteral("20240231"), QStringLiteral("20240301")));
    EXPECT_FALSE(rehax::TageZählen(QStringLiteral("2024041"), QStringLiteral("20240421")));
    EXPECT_EQ(rehax::Rechnungssumme({{"K1234567", "100,00", "21"}, {"K1252001", "50,00", "2"}}, "200,00"),
        std::optional<qint64>(18000000));
    EXPECT_EQ(rehax::Rechnungssumme({{"K1234567", "100,00", ""}}, "200,00"), std::nullopt);
    EXPECT_EQ(rehax::HistorieErgänzen({"K -- 110,00"}, "K", "120,00"), QStringList({"K -- 120,00"}));
    EXPECT_EQ(rehax::HistorieErgänzen({"K -- 120,00"}, "K", "120,00"), QStringList({"K -- 120,00"}));
    EXPECT_EQ(rehax::HistorieErgänzen({"K -- 120,00"}, "", "120,00"), QStringList({"K -- 120,00"}));
}

} // namespace

namespace
{

class RECKV1Demo : public rehatest::RehaDemoTest<rec::frmDialog, Ui::frmDialog>
{
};

TEST_P(RECKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("REC_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(RECKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"REC\\_%"}, QStringLiteral("rec_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(RECKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"REC\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(RECKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"REC\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(RECKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"REC\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(RECKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"REC\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(RECKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"REC\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, RECKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
