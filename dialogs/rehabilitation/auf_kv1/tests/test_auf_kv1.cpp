// SPDX-License-Identifier: GPL-3.0-or-later
// AUF_KV1 started headless against the stand-in's rehabilitation clinic demo: the demo's
// admissions of every family opened and read back unchanged, the children with their
// diagnoses, the layout by family and version and the provisional case-number rule.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/auf_kv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;

class AUFKV1 : public rehatest::RehaDialogTest<auf::frmDialog, Ui::frmDialog>
{
};

TEST_F(AUFKV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"AUF_KV11", "AUF_RV7", "AUF_MV11", "AUF_KV5"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AUFKV1Runde : public messagetest::GetippteRunde<AUFKV1>
{
};

TEST_F(AUFKV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"AUF_KV11", "AUF_RV7", "AUF_MV11", "AUF_KV5"}) {
        QStringList abweichungen;
        const QStringList getippt = getippteFelderBleibenBeimSpeichern(nachricht(variante), abweichungen);
        // The admission's year follows its day when the day is typed: a demo message whose year
        // is another shows the day's year after the round.
        abweichungen.removeIf([](const QString& a) { return a.startsWith(QLatin1String("txtADM_2: ")); });
        EXPECT_FALSE(getippt.isEmpty()) << variante;
        EXPECT_TRUE(abweichungen.isEmpty()) << variante << ": " << abweichungen.join('\n').toStdString() << "\n"
                                            << getippt.join(' ').toStdString();
        schließen();
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class AUFKV1Kasse : public rehatest::BeiKasse<AUFKV1>
{
};

TEST_F(AUFKV1Kasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    alsKasseGespeichert({"AUF_KV11", "AUF_KV5"}, false);
}

TEST_F(AUFKV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"AUF_KV11", "AUF_RV7", "AUF_MV11", "AUF_KV5"});
}

TEST_F(AUFKV1, KinderMitIhrenDiagnosen)
{
    öffnen(nachricht("AUF_KV11"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdKND->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(1, 1), QStringLiteral("J45.0"));
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(2, 1), QStringLiteral("L20.9"));
    // The second child shows its own diagnosis; a new child starts without any.
    form->kinder->grdKND_Click(2);
    EXPECT_EQ(ui->grdKNDDIA->TextMatrix(1, 1), QStringLiteral("J30.1"));
    EXPECT_EQ(ui->grdKNDDIA->Rows(), 2);
    EXPECT_EQ(ui->txtSAC_0->Text(), QStringLiteral("Frau Aufnahme"));
    EXPECT_EQ(ui->txtADM_2->Text(), QStringLiteral("2026"));
    EXPECT_TRUE(ui->sstBenutzer->isTabVisible(2));
    reiterBilder(QStringLiteral("auf_kv1"));
}

// Reading: the ICD version read stays when the admission date of another year follows it, and
// of two contact persons the first is shown.
TEST_F(AUFKV1, GeleseneICDVersionUndErsterSachbearbeiterBleiben)
{
    öffnen(nachricht("AUF_KV11"));
    ASSERT_TRUE(form);
    Variant s = form->FormfelderAuslesen();
    SafeArray& a = s.array();
    qint32 sac = -1;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() < 4 || !a.at(i).asArray().at(1).isString())
            continue;
        const QString tag = a.at(i).asArray().at(1).asString();
        // The segments of a child's group are left as they are.
        if (tag == QLatin1String("ADM"))
            a(i).array().set(4, Variant(QStringLiteral("2023")));
        else if (tag == QLatin1String("AUF"))
            a(i).array().set(4, Variant(QStringLiteral("20240315")));
        else if (tag == QLatin1String("SAC"))
            sac = i;
    }
    ASSERT_GT(sac, 0);
    Variant zweiter = a.at(sac);
    zweiter.array().set(2, Variant(QStringLiteral("Zweiter Kontakt")));
    a.append(zweiter);
    const QString erster = a.at(sac).asArray().at(2).asString();
    ASSERT_FALSE(erster.isEmpty());
    form->ObjektInitialisieren();
    form->FormfelderFüllen(s);
    EXPECT_EQ(ui->txtADM_2->Text(), QStringLiteral("2023"));
    EXPECT_EQ(ui->txtAUF_2->Text(), QStringLiteral("20240315"));
    EXPECT_EQ(ui->txtSAC_0->Text(), erster);
}

TEST_F(AUFKV1, RVVerbirgtDieKVFelder)
{
    öffnen(nachricht("AUF_RV7"));
    EXPECT_TRUE(ui->optNachrichtArt_1->Value());
    EXPECT_FALSE(ui->sstBenutzer->isTabVisible(2));
    EXPECT_TRUE(ui->frmLBS->isHidden());
    EXPECT_TRUE(ui->frmDIA->isHidden());
    EXPECT_TRUE(ui->txtAUF_0->isHidden());
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(tags(s), QStringList({"KOP", "ADM", "VRS", "AUF"}));
    EXPECT_EQ(segment(s, QStringLiteral("AUF")).value(0), QStringLiteral("rxAUF_RV"));
}

TEST_F(AUFKV1, LaufendeNummerZweistelligUndErsteDiagnoseImmer)
{
    öffnen(nachricht("AUF_KV11"));
    ui->txtADM_1->setText(QStringLiteral("7"));
    ui->grdDIA->setTextMatrix(1, 1, QString());
    ui->grdDIA->setTextMatrix(1, 2, QString());
    ui->grdDIA->setTextMatrix(1, 3, QString());
    ui->grdDIA->setTextMatrix(1, 4, QString());
    ui->grdDIA->setTextMatrix(1, 5, QString());
    ui->grdDIA->setTextMatrix(1, 6, QString());
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(segment(s, QStringLiteral("ADM")).value(3), QStringLiteral("07"));
    EXPECT_EQ(ui->txtADM_1->Text(), QStringLiteral("07"));
    // After the three diagnoses of the children, the empty first row of the insured person.
    EXPECT_EQ(segment(s, QStringLiteral("DIA"), 3).value(2), QString());
    // Version 4 carries no contact person.
    form->modul.Version = 4;
    EXPECT_FALSE(tags(form->FormfelderAuslesen()).contains(QStringLiteral("SAC")));
}

TEST_F(AUFKV1, VorläufigeFallnummerWirdAbgewiesen)
{
    struct Fall
    {
        const char* variante;
        QString fallNummer;
        bool zulässig;
    } const fälle[] {{"AUF_KV10", "Fall-RX-4711", false},
        {"AUF_KV10", "fall12", false},
        {"AUF_KV10", "XFALL12", true},
        {"AUF_KV11", "Fall-RX-4711", true}};
    for (const Fall& f : fälle) {
        öffnen(nachricht(f.variante));
        ui->txtKOP_5->setText(f.fallNummer);
        meldungen.clear();
        antworten.clear();
        if (!f.zulässig)
            antworten = {framework::dialog::Antwort::OK};
        EXPECT_EQ(form->RehaPflichtfelderPrüfen(), f.zulässig) << f.fallNummer.toStdString() << " " << f.variante;
        if (!f.zulässig) {
            ASSERT_EQ(meldungen.size(), 1);
            EXPECT_TRUE(meldungen[0].endsWith(
                QStringLiteral("Fallnummer der Klinik '") + f.fallNummer + QStringLiteral("' ist unzulässig!")));
            EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral(
                "Die Verwendung einer vorläufingen Fallnummer aus dem KTS ist nicht zulässig!\r\n\r\n")));
        }
        this->schließen();
    }
    // An empty case number gives the mandatory-field box only.
    öffnen(nachricht("AUF_KV10"));
    ui->txtKOP_5->setText(QString());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->RehaPflichtfelderPrüfen());
    EXPECT_EQ(meldungen,
        QStringList({"Das Feld 'Fallnummer der Klinik' muss gefüllt sein, damit die Nachricht angelegt werden kann!"}));
}

TEST_F(AUFKV1, FehlerAufBPSElement3MarkiertDenHinweis)
{
    öffnen(nachricht("AUF_KV11"));
    const Variant liste = form->SteuerElementeSegment(QStringLiteral("BPS"));
    EXPECT_EQ(framework::message::SteuerelementAus(liste.asArray().at(3)), ui->cmbAuswahl_14);
    EXPECT_EQ(
        framework::message::SteuerelementAus(form->SteuerElementeSegment(QStringLiteral("KND/DIA")).asArray().at(8)),
        ui->cmbAuswahl_12);
}

} // namespace

namespace
{

class AUFKV1Demo : public rehatest::RehaDemoTest<auf::frmDialog, Ui::frmDialog>
{
protected:
    /// The variants the clerk may change, but the admission under the hospital system's
    /// provisional case number, which the form refuses to save by its own rule (tested above).
    static QByteArrayList änderbareVarianten()
    {
        QByteArrayList v = messagetest::änderbareDemoVarianten({"AUF\\_%"});
        v.removeAll(QByteArrayLiteral("AUF\\_KV10"));
        return v;
    }
};

TEST_P(AUFKV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // The admission on a provisional case number is there to show its fault.
    demoNachrichtenBestehenDiePrüfung("AUF_", QStringLiteral("AUF_KV10"));
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(AUFKV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AUF\\_%"}, QStringLiteral("auf_kv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored. The business-case number keeps two digits, padded with
// zeros by the form's own rule.
TEST_P(AUFKV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : änderbareVarianten())
        längsteWerteBleibenBeimSpeichern({variante.constData()}, {QStringLiteral("ADM:3")});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(AUFKV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : änderbareVarianten())
        längsteFreitexteBleibenBeimSpeichern({variante.constData()}, {QStringLiteral("ADM:3")});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AUFKV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : änderbareVarianten())
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AUFKV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : änderbareVarianten())
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AUFKV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : änderbareVarianten())
        formatWerteBleibenBeimSpeichern({variante.constData()}, {QStringLiteral("ADM:3")});
}

INSTANTIATE_TEST_SUITE_P(Arten, AUFKV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
