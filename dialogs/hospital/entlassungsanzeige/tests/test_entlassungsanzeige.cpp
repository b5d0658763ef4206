// SPDX-License-Identifier: GPL-3.0-or-later
// "Entlassungsanzeige" headless against the server stand-in in this process, with the demo
// installation's discharge notices and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/anzeige301/tests/anzeige_fixture.h"
#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"

namespace
{

using namespace anzeigetest;

class Entlassung : public AnzeigeTest<entlassung::frmDialog, Ui::frmDialog>
{
};

/// The texts of segments and segment groups (a group's members joined by " / ").
std::vector<std::string> mitGruppen(const Variant& segmente)
{
    std::vector<std::string> l;
    if (!segmente.isArray())
        return l;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        if (s.isArray() && s.asArray().at(0).isNull()) {
            QStringList glieder;
            for (qint32 j = 1; j <= s.asArray().upperBound(); ++j)
                glieder << messagetest::segmentTexte(s.asArray().at(j)).join(QLatin1Char('|'));
            l.push_back(glieder.join(QStringLiteral(" / ")).toStdString());
        } else {
            l.push_back(messagetest::segmentTexte(s).join(QLatin1Char('|')).toStdString());
        }
    }
    return l;
}

TEST_F(Entlassung, DemoNachrichtenBleibenBeimSpeichernGleich)
{
    for (const char* kennung : {"ENTL16", "ENTL02", "ENTL11", "PENT16"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        öffnen(nummern.last());
        const Variant vorher = gelesen(nummern.last(), "Segmente");
        ändernUndSpeichern();
        EXPECT_EQ(mitGruppen(gelesen(nummern.last(), "Segmente")), mitGruppen(vorher))
            << kennung << " " << meldungen.join('|').toStdString();
        platform::ui::Unload(form);
        meldungen.clear();
    }
}

TEST_F(Entlassung, EinträgeUndNebendiagnosenDerDemo)
{
    öffnen(demoNachrichten("ENTL16").last());
    ASSERT_EQ(form->Entlassungen.size(), 3);
    EXPECT_EQ(ui->grdETL->Rows(), 4);
    EXPECT_EQ(ui->grdETL->TextMatrix(3, 3), QStringLiteral("011")) << "the last entry ends the stay";
    EXPECT_EQ(form->Nebendiagnosen[0].size(), 3);
    EXPECT_EQ(ui->grdNebendiagnose->TextMatrix(1, 0), QStringLiteral("I10.0"));
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 3) << "two departments as received";
    EXPECT_EQ(form->LetzterEntlassungstag(), form->Entlassungen[2].value(0));
}

TEST_F(Entlassung, EintragsEditor)
{
    öffnen(0);
    V::Bearbeitungsmodus = 3;
    ui->scrVersion->setValue(16);
    ASSERT_GT(ui->comFachabteilung->count(), 1);
    // A secondary diagnosis needs a discharge entry.
    ui->optDiagnoseTyp_1->setValue(true);
    form->optDiagnoseTyp_Click(1);
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("I10.0"));
    ui->cmdEntlassungV3Übernehmen->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Es ist keine Hauptdiagnose vorhanden!"));
    EXPECT_TRUE(form->Nebendiagnosen.isEmpty());
    form->optDiagnoseTyp_Click(0);
    auto eintrag = [this](const char* tag, const char* diagnose) {
        ui->txtEntlassTagETL->setText(QString::fromUtf8(tag));
        ui->comFachabteilung->setCurrentIndex(1);
        ui->txtDiagnoseEntlassungVerlegung_0->setText(QString::fromUtf8(diagnose));
        ui->cmdEntlassungV3Übernehmen->click();
    };
    eintrag("20120305", "I21.0");
    eintrag("20120301", "J18.9");
    eintrag("20120310", "K35.8");
    ASSERT_EQ(form->Entlassungen.size(), 3);
    EXPECT_EQ(ui->grdETL->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(form->LetzterEntlassungstag(), QStringLiteral("20120310"));
    // Change row 2.
    ui->grdETL->setRow(2);
    ui->cmdENTÄndernV3->click();
    EXPECT_EQ(ui->cmdEntlassungV3Übernehmen->Caption(), QStringLiteral("Übernehmen in ETL Zeile 2"));
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("J18.0"));
    ui->cmdEntlassungV3Übernehmen->click();
    EXPECT_EQ(form->Entlassungen.size(), 3);
    EXPECT_EQ(form->Entlassungen[1].value(4), QStringLiteral("J18.0"));
    EXPECT_EQ(ui->cmdEntlassungV3Übernehmen->Caption(), QStringLiteral("&Übernehmen"));
    // A secondary diagnosis for entry 1, then entry 1 moves down with it.
    ui->grdETL->setRow(1);
    form->optDiagnoseTyp_Click(1);
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("E11.9"));
    ui->cmdEntlassungV3Übernehmen->click();
    ASSERT_EQ(form->Nebendiagnosen[0].size(), 1);
    ui->txtETLVerschieben->setText(QStringLiteral("1"));
    ui->cmdETLVerschieben_1->click();
    EXPECT_EQ(form->Entlassungen[1].value(4), QStringLiteral("I21.0"));
    EXPECT_EQ(form->Nebendiagnosen[1].value(0).value(0), QStringLiteral("E11.9"));
    ui->txtETLVerschieben->setText(QStringLiteral("3"));
    ui->cmdETLVerschieben_1->click();
    EXPECT_EQ(form->Entlassungen[2].value(4), QStringLiteral("K35.8")) << "the last row stays";
    // Deleting the latest entry: the discharge day follows the entries left.
    ui->grdETL->setRow(3);
    ui->cmdETLLöschenV3->click();
    EXPECT_EQ(form->Entlassungen.size(), 2);
    EXPECT_EQ(form->LetzterEntlassungstag(), QStringLiteral("20120305"));
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    EXPECT_NE(
        std::find_if(s.begin(), s.end(), [](const std::string& z) { return z.rfind("DAU04|DAU||20120305|", 0) == 0; }),
        s.end());
    int gruppen = 0;
    for (const std::string& z : s)
        if (z.rfind("ETL03|ETL|", 0) == 0)
            ++gruppen;
    EXPECT_EQ(gruppen, 2);
    V::Bearbeitungsmodus = 0;
}

TEST_F(Entlassung, EinzelfelderDerAltenVersionen)
{
    öffnen(demoNachrichten("ENTL02").last());
    EXPECT_TRUE(form->Einzelfelder());
    EXPECT_TRUE(ui->frmEntlassungV3->isHidden());
    EXPECT_EQ(ui->txtDiagnoseEntlassungVerlegung_0->Text(), QStringLiteral("S72.0"));
    EXPECT_EQ(ui->txtDiagnoseEntlassungVerlegung_1->Text(), QStringLiteral("R"));
    EXPECT_EQ(ui->txtEntlassungsgrund->Text(), QStringLiteral("011"));
}

} // namespace
