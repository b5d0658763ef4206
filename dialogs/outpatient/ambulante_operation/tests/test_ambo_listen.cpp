// SPDX-License-Identifier: GPL-3.0-or-later
// The mandatory fields before saving, the error segments, and the rules of the smaller lists.
#include "ambo_fixture.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "testsupport/fenster_aktivieren.h"

#include <QApplication>
#include <QTest>

namespace ambotest
{

using platform::ui::Grid;

TEST_F(Ambo, LeerePflichtfelderVerhindernDasSpeichern)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    ui->txtNameVersicherter_0->setText(QStringLiteral("  "));
    ui->txtNameVersicherter_1->setText(QString());
    ui->txtVerarbeitungsKennzeichen->setText(QString());
    meldungen.clear();
    antworten = {A::OK, A::OK, A::OK};
    ui->cmdNeu->click();
    EXPECT_TRUE(antworten.empty());
    const QString text = QStringLiteral("Das Feld '%1' muss gefüllt sein, damit die Nachricht angelegt werden kann!");
    // One message per empty field in the list's order, and no question whether to check first.
    EXPECT_EQ(meldungen,
        QStringList({text.arg(QStringLiteral("Verarbeitungskennzeichen")),
            text.arg(QStringLiteral("Name")),
            text.arg(QStringLiteral("Vorname"))}));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
}

TEST_F(Ambo, FehlersegmentHatDreizehnElemente)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    Grid* g = ui->grdFehler;
    g->setRows(2);
    const QStringList zellen {"FKT", "1", "2", "Text", "12345", "DATEI", "260105", "1200", "4711", "88"};
    for (int c = 0; c < zellen.size(); ++c)
        g->setTextMatrix(1, c, zellen[c]);
    form->FormfelderAuslesen();
    ASSERT_TRUE(N::Kopf.Fehler.isArray());
    ASSERT_EQ(N::Kopf.Fehler.asArray().upperBound(), 1);
    const QStringList segment = segmentTexte(N::Kopf.Fehler.asArray().at(1));
    EXPECT_EQ(segment,
        QStringList({"FHL", "FHL", "FKT", "1", "2", "Text", "12345", "DATEI", "260105", "1200", "4711", "", "88"}));
}

TEST_F(Ambo, StandortnummerBeimVerlassenDerDiagnoseart)
{
    struct Fall
    {
        int version;
        const char* kennzeichen;
        const char* standort;
        const char* erwartet;
    };
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    for (const Fall& f : {Fall {14, "17", "771234500", "771234500"},
             Fall {16, "08", "771234500", "771234500"},
             Fall {16, "", "771234500", ""},
             Fall {16, "10", "771234500", ""},
             Fall {13, "17", "771234500", ""},
             Fall {16, "48", "", ""}}) {
        ui->scrVersion->setValue(f.version);
        ui->txtVerarbeitungsKennzeichen->setText(QString::fromUtf8(f.kennzeichen));
        ui->txtRechnungszusatz_18->setText(QString::fromUtf8(f.standort));
        ui->txtBehandlungsdia_8->setText(QString());
        Q_EMIT ui->cmbDiagnoseArt->LostFocus();
        EXPECT_EQ(ui->txtBehandlungsdia_8->Text(), QString::fromUtf8(f.erwartet)) << f.version << " " << f.kennzeichen;
    }
}

TEST_F(Ambo, ProzedurenNurBeimBearbeitenLöschen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    ui->txtPRZ_0->setText(QStringLiteral("5-812.5"));
    form->PRZÜbernehmen();
    ui->txtPRZ_0->setText(QStringLiteral("5-813.4"));
    form->PRZÜbernehmen();
    const int zeilen = ui->grdPRZ->Rows();
    ASSERT_GE(zeilen, 3);
    const QString zweite = ui->grdPRZ->TextMatrix(2, 1);
    V::Bearbeitungsmodus = V::Anzeigen;
    ui->grdPRZ->setSelStartRow(1);
    form->PRZLöschen();
    EXPECT_EQ(ui->grdPRZ->Rows(), zeilen) << "nothing is deleted while the message is only shown";
    V::Bearbeitungsmodus = V::Ändern;
    form->PRZLöschen();
    EXPECT_EQ(ui->grdPRZ->Rows(), zeilen - 1);
    EXPECT_EQ(ui->grdPRZ->TextMatrix(1, 1), zweite);
}

TEST_F(Ambo, LeistungOhneLeistungsartWirdNichtÜbernommen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    ASSERT_GT(ui->cmbLeistungsArt->ListCount(), 1);
    Grid* g = ui->grdLEI;
    const int zeilen = g->Rows();
    const QString erste = g->TextMatrix(1, 2);
    ui->cmbLeistungsArt->setListIndex(0);
    ui->txtLei_1->setText(QStringLiteral("ABC123"));
    form->LEIÜbernehmen();
    EXPECT_EQ(g->Rows(), zeilen);
    EXPECT_EQ(g->TextMatrix(1, 2), erste);
    EXPECT_EQ(ui->txtLei_1->Text(), QStringLiteral("ABC123")) << "the typed key stays for the type to be chosen";
    ui->cmbLeistungsArt->setListIndex(1);
    form->LEIÜbernehmen();
    EXPECT_TRUE(ui->txtLei_1->Text().isEmpty());
    bool gefunden = false;
    for (int r = 1; r < g->Rows(); ++r)
        gefunden = gefunden || g->TextMatrix(r, 2) == QLatin1String("ABC123");
    EXPECT_TRUE(gefunden);
}

TEST_F(Ambo, ListenÄndernZeigtDieZeileMitIhremDatumUndGibtDenFokus)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const QString tag = QStringLiteral("20260105");
    const QString angezeigt = D::DatumAnzeigeFormatieren(tag, QStringLiteral("JJJJMMTT"));

    // Procedures: the day shown in its display box; the take-over empties both.
    ui->sstBenutzer->setTab(5);
    ui->txtPRZ_0->setText(QStringLiteral("5-812.5"));
    ui->txtPRZ_1->setText(QStringLiteral("R"));
    ui->txtPRZ_2->setText(tag);
    ui->txtPRZ_3->setText(QStringLiteral("J"));
    ui->grdPRZ->setFocus();
    ui->cmdPRZÜbernehmen->click();
    Grid* prz = ui->grdPRZ;
    const int z = prz->Rows() - 1;
    EXPECT_EQ(prz->TextMatrix(z, 1), QStringLiteral("5-812.5"));
    EXPECT_EQ(prz->TextMatrix(z, 3), tag);
    EXPECT_EQ(prz->TextMatrix(z, 4), QStringLiteral("J"));
    EXPECT_TRUE(ui->txtPRZDatumAnzeigen->Text().isEmpty());
    EXPECT_TRUE(testsupport::hatFokus(ui->txtPRZ_0));
    prz->setRow(z);
    prz->setFocus();
    ui->cmdPRZÄndern->click();
    EXPECT_EQ(ui->cmdPRZÜbernehmen->Caption(), QStringLiteral("ändern"));
    EXPECT_EQ(ui->txtPRZDatumAnzeigen->Text(), angezeigt);
    EXPECT_EQ(ui->txtPRZ_2->Text(), tag);
    EXPECT_TRUE(testsupport::hatFokus(ui->txtPRZ_0));

    // Services: the service type alone is enough; the type list is left without a choice.
    ASSERT_GT(ui->cmbLeistungsArt->ListCount(), 1);
    ui->cmbLeistungsArt->setListIndex(1);
    const QString art = D::ComboSchlüsselLesen(ui->cmbLeistungsArt);
    ui->txtLei_1->setText(QString());
    ui->txtLei_2->setText(tag);
    ui->grdLEI->setFocus();
    form->LEIÜbernehmen();
    Grid* lei = ui->grdLEI;
    const int l = lei->Rows() - 1;
    EXPECT_EQ(lei->TextMatrix(l, 1), art);
    EXPECT_EQ(lei->TextMatrix(l, 3), tag);
    EXPECT_EQ(ui->cmbLeistungsArt->ListIndex(), -1);
    EXPECT_TRUE(testsupport::hatFokus(ui->cmbLeistungsArt));
    lei->setRow(l);
    lei->setFocus();
    form->LEIÄndern();
    EXPECT_EQ(ui->cmdLEI_2->Caption(), QStringLiteral("ändern"));
    EXPECT_EQ(ui->txtLeistungsTagAnzeige->Text(), angezeigt);
    EXPECT_EQ(ui->txtLei_0->Text(), art);
    EXPECT_TRUE(testsupport::hatFokus(ui->cmbLeistungsArt));

    // Diagnoses: the change caption "Ändern", the first day of co-treatment in its display box.
    ui->sstBenutzer->setTab(6);
    ui->txtBehandlungsdia_0->setText(QStringLiteral("K40.9"));
    ui->txtBehandlungsdia_10->setText(tag);
    ui->grdBehandlungsdia->setFocus();
    ui->comBehandlungsdiaÜbernehmen->click();
    Grid* bdg = ui->grdBehandlungsdia;
    const int b = bdg->Rows() - 1;
    EXPECT_EQ(bdg->TextMatrix(b, 11), tag);
    EXPECT_TRUE(ui->txtTagMitbehandlungAnzeige->Text().isEmpty());
    EXPECT_TRUE(testsupport::hatFokus(ui->txtBehandlungsdia_0));
    bdg->setRow(b);
    bdg->setFocus();
    ui->comBehandlungsdiaÄndern->click();
    EXPECT_EQ(ui->comBehandlungsdiaÜbernehmen->Caption(), QStringLiteral("Ändern"));
    EXPECT_EQ(ui->txtTagMitbehandlungAnzeige->Text(), angezeigt);
    EXPECT_TRUE(testsupport::hatFokus(ui->txtBehandlungsdia_0));
    // Taken over again, the same row is rewritten.
    ui->txtBehandlungsdia_0->setText(QStringLiteral("K41.0"));
    ui->comBehandlungsdiaÜbernehmen->click();
    EXPECT_EQ(bdg->Rows() - 1, b);
    EXPECT_EQ(bdg->TextMatrix(b, 1), QStringLiteral("K41.0"));
    EXPECT_EQ(ui->comBehandlungsdiaÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
}

TEST_F(Ambo, FachabteilungSpringtNachVierZiffern)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    platform::ui::ComboBox* c = ui->comFachabteilung;
    ASSERT_GT(c->ListCount(), 2);
    const QString eintrag = c->List(c->ListCount() - 1);
    const QString schlüssel = eintrag.left(eintrag.indexOf(QStringLiteral("; ")));
    ASSERT_EQ(schlüssel.size(), 4) << eintrag.toStdString();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    c->setListIndex(0);
    c->setFocus();
    QTest::keyClicks(c, schlüssel);
    EXPECT_EQ(c->ListIndex(), c->ListCount() - 1) << c->Text().toStdString();
    // The key box chooses its entry as well.
    c->setListIndex(0);
    ui->txtFachabteilung->setText(schlüssel);
    EXPECT_EQ(c->ListIndex(), c->ListCount() - 1);
}

} // namespace ambotest
