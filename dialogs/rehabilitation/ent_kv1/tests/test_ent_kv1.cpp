// SPDX-License-Identifier: GPL-3.0-or-later
// ENT_KV1 started headless against the stand-in's rehabilitation clinic demo: the demo's
// discharges of every family opened and read back unchanged, the layout by family and version,
// the times, the case data and the mandatory fields.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/ent_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "platform/automation/oa_date.h"

#include <QDate>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::flach;
using rehatest::segment;
using rehatest::tags;

class ENTKV1 : public rehatest::RehaDialogTest<ent::frmDialog, Ui::frmDialog>
{
};

TEST_F(ENTKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"ENT_KV11", "ENT_RV7", "ENT_MV11", "ENT_KV5"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class ENTKV1Runde : public messagetest::GetippteRunde<ENTKV1>
{
};

TEST_F(ENTKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"ENT_KV11", "ENT_RV7", "ENT_MV11", "ENT_KV5"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class ENTKV1Kasse : public rehatest::BeiKasse<ENTKV1>
{
};

TEST_F(ENTKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"ENT_KV11", "ENT_KV5"}, false);
}

TEST_F(ENTKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"ENT_KV11", "ENT_RV7", "ENT_MV11", "ENT_KV5"});
}

TEST_F(ENTKV1, ÖffnetDieEntlassungDerKrankenkasse)
{
    öffnen(nachricht("ENT_KV11"));
    EXPECT_EQ(ui->txtETL_7->Text(), QStringLiteral("10:30"));
    EXPECT_EQ(ui->grdMAS->TextMatrix(2, 1), QStringLiteral("Ergo"));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_EQ(ui->grdKND->TextMatrix(1, 2), QStringLiteral("Klara"));
    EXPECT_TRUE(form->DiagnoseGelesen);
    EXPECT_FALSE(ui->frmMAS->isHidden());
    EXPECT_EQ(ui->lblADM_2->Caption(), QStringLiteral("Version ICD"));
    const char* namen[] {"admin", "entlassung", "begleitung", "fehler", "nachrichten"};
    for (int i = 0; i < 5; ++i) {
        ui->sstBenutzer->setTab(i);
        bild(QStringLiteral("ent_kv1_") + QString::fromLatin1(namen[i]));
    }
}

TEST_F(ENTKV1, RVVersion7VerbirgtBegleitungUndMaßnahmen)
{
    öffnen(nachricht("ENT_RV7"));
    EXPECT_TRUE(ui->optNachrichtArt_1->Value());
    EXPECT_FALSE(ui->sstBenutzer->isTabVisible(2));
    EXPECT_TRUE(ui->frmLBS->isHidden());
    EXPECT_TRUE(ui->frmMAS->isHidden());
    EXPECT_TRUE(ui->frmEMP->isHidden());
    EXPECT_EQ(ui->frmANW->x(), ui->frmMAS->x());
    EXPECT_TRUE(ui->txtDIA_3->isHidden());
    EXPECT_EQ(ui->lblADM_2->Caption(), QStringLiteral("Version ICD (MV)"));
    EXPECT_EQ(ui->grdDIA->ColWidth(5), 10);
    // Rows of the KV-only grids and a DIA row with only a secondary diagnosis are not written.
    ui->grdMAS->setTextMatrix(1, 1, QStringLiteral("KG"));
    ui->grdDIA->setRows(3);
    ui->grdDIA->setTextMatrix(2, 4, QStringLiteral("M51.2"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(tags(s), QStringList({"KOP", "ADM", "VRS", "ETL", "DIA", "ANW", "ANW"}));
    EXPECT_EQ(segment(s, QStringLiteral("ETL")).value(0), QStringLiteral("rxETL_RV"));
    bild(QStringLiteral("ent_kv1_rv7"));
}

// The discharge frame by version and family: the version of the treatment information up to
// version 4, the admission time up to 5, the discharge time but in 6, the aftercare advice from 6
// for the pension families, the stationary discharge date from 7 for KV, the transfer IK for KV.
TEST_F(ENTKV1, EntlassungsfelderNachVersionUndFamilie)
{
    öffnen(nachricht("ENT_KV5"));
    ASSERT_TRUE(form);
    struct Fall
    {
        bool rv;
        int version;
        bool behandlungsinfo, aufnahmezeit, entlassungszeit, nachsorge, stationär, verlegung;
    } const fälle[] {{false, 4, true, true, true, false, false, true},
        {false, 5, false, true, true, false, false, true},
        {false, 6, false, false, false, false, false, true},
        {true, 6, false, false, false, true, false, false},
        {false, 7, false, false, true, false, true, true},
        {true, 7, false, false, true, true, false, false}};
    for (const Fall& f : fälle) {
        form->modul.ArtRV = f.rv;
        form->modul.Version = qint16(f.version);
        form->FelderNachVersion();
        const auto sichtbar = [](QWidget* w) { return !w->isHidden(); };
        EXPECT_EQ(sichtbar(ui->txtETL_8), f.behandlungsinfo) << f.rv << f.version;
        EXPECT_EQ(sichtbar(ui->txtETL_5), f.aufnahmezeit) << f.rv << f.version;
        EXPECT_EQ(sichtbar(ui->txtETL_7), f.entlassungszeit) << f.rv << f.version;
        EXPECT_EQ(sichtbar(ui->cmbAuswahl_15), f.nachsorge) << f.rv << f.version;
        EXPECT_EQ(sichtbar(ui->txtAnzeigeDatum_9), f.stationär) << f.rv << f.version;
        EXPECT_EQ(sichtbar(ui->txtETL_3), f.verlegung) << f.rv << f.version;
    }
}

TEST_F(ENTKV1, UhrzeitenNachVersion)
{
    struct Fall
    {
        int version;
        QString aufnahme, entlassung;
    } const fälle[] {{5, "0930", "1200"}, {6, "", ""}, {7, "", "1200"}};
    for (const Fall& f : fälle) {
        öffnen(nachricht("ENT_KV5"));
        EXPECT_EQ(ui->txtETL_5->Text(), QStringLiteral("09:30"));
        form->modul.Version = qint16(f.version);
        const QStringList etl = segment(form->FormfelderAuslesen(), QStringLiteral("ETL"));
        EXPECT_EQ(etl.value(7), f.aufnahme) << f.version;
        EXPECT_EQ(etl.value(9), f.entlassung) << f.version;
        this->schließen();
    }
    const std::pair<QString, QString> zeiten[] {
        {"1230", "12:30"}, {"12:30", "12:30"}, {"123", "123"}, {"12.3", "12.3"}, {"ab12", "ab12"}};
    for (const auto& [ein, aus] : zeiten)
        EXPECT_EQ(ent::frmDialog::UhrzeitFormatieren(ein), aus) << ein.toStdString();
}

TEST_F(ENTKV1, FalldatenSetzenAufnahmeUndHeuteAlsEntlassung)
{
    öffnen(nachricht("ENT_KV11"));
    form->ObjektInitialisieren();
    SafeArray werte(0, 35);
    werte.set(21, Variant::date(platform::automation::toOADate(QDateTime(QDate(2024, 3, 5), QTime()))));
    werte.set(24, Variant::date(0));
    werte.set(22, Variant(QStringLiteral("2")));
    werte.set(27, Variant(QStringLiteral("M54.5")));
    werte.set(18, Variant(QStringLiteral("KV")));
    // The notice takes the case's own data, not the approval's.
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::No,
        QStringLiteral("Sollen folgende Werte aus der Bewilligung übernommen werden?\r\n  --  Diagnosen\r\n"
                       "  --  Lebendspender\r\n  --  Begleitung\r\n  --  Kinder\r\n"));
    form->FalldatenEintragen(Variant(werte));
    EXPECT_EQ(platform::ui::testing::pendingBoxes(), 0);
    EXPECT_EQ(ui->txtADM_2->Text(), QStringLiteral("2024"));
    EXPECT_EQ(ui->txtETL_4->Text(), QStringLiteral("20240305"));
    EXPECT_EQ(ui->txtETL_6->Text(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_TRUE(ui->cmbAuswahl_11->Text().startsWith(QStringLiteral("2; ")));
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 1), QStringLiteral("M54.5"));
}

TEST_F(ENTKV1, VierPflichtfelder)
{
    öffnen(nachricht("ENT_KV11"));
    form->ObjektInitialisieren();
    meldungen.clear();
    antworten.assign(4, framework::dialog::Antwort::OK);
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    ASSERT_EQ(meldungen.size(), 4);
    EXPECT_EQ(meldungen[3],
        QStringLiteral(
            "Das Feld 'Fallnummer der Klinik' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
}

TEST_F(ENTKV1, ÄndernImStatusSÄndertNichts)
{
    öffnen(nachricht("ENT_KV5"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->mitglieder->ToolObjekt_ButtonClick(QStringLiteral("Ändern"));
    EXPECT_EQ(framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Anzeigen);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Eine Nachricht mit Status \"abgegrenzt\" kann/darf nicht verändert werden!")});
}

} // namespace

namespace
{

class ENTKV1Demo : public rehatest::RehaDemoTest<ent::frmDialog, Ui::frmDialog>
{
};

TEST_P(ENTKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ENT_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(ENTKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ENT\\_%"}, QStringLiteral("ent_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ENTKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ENT\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(ENTKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ENT\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ENTKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ENT\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ENTKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ENT\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ENTKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"ENT\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, ENTKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
