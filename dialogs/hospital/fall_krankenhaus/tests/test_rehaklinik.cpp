// SPDX-License-Identifier: GPL-3.0-or-later
// The case dialog at a rehabilitation clinic's demo installation, as its clerk uses it.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
using fallkh::test::FallDialog;

// Runs the case dialog on a server set up as a rehabilitation clinic's demo and checks its lists,
// search hits and window titles. The override of the server options picks the demo data; each test
// then sets the command line, loads the German interface and calls starten() last. One test signs
// in as a clerk with a single clinic, already selected, the other starts without naming a user and
// has several to choose from.
class FallRehaklinik : public FallDialog
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base settings go in first, so the kind of demo set afterwards is the one that
        // stands.
        FallDialog::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    void alsSachbearbeiterÖffnen()
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        platform::ui::deutscheOberflaecheLaden();
        starten(QStringLiteral("SACHBEARBEITER"));
    }
};

TEST_F(FallRehaklinik, DerSachbearbeiterFindetDieFaelleSeinerKlinik)
{
    alsSachbearbeiterÖffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fall Rehaklinik im Tessaro Server"));
    // The start lists the clinic's cases of the last week.
    ASSERT_EQ(ui->comKrankenhaus->ListCount(), 2);
    // Entry 0 is the "no selection" line, so the clerk's only clinic is entry 1. The first nine
    // characters of its text serve as the "IKKH" value in the query below.
    const QString ik = ui->comKrankenhaus->List(1).left(9);
    EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 1);
    EXPECT_GE(ui->comKennung->ListCount(), 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->fraObjekt->title(),
        QStringLiteral("Auswahl  aus  ") + QString::number(ui->comKennung->ListCount()) + QStringLiteral("  Treffern"));
    bild(QStringLiteral("fall_rehaklinik_start"));

    // By its admission number, as the clinic gives it.
    const QString fallNr = wert(QStringLiteral("SELECT \"FallNrKH\" FROM \"FallKH\" WHERE \"IKKH\" = '") + ik
        + QStringLiteral("' AND (\"Status\" IS NULL OR \"Status\" <> 'L') AND NOT \"VorläufugeID\" ORDER BY "
                         "\"Aufnahmedatum\""));
    // The query tests for a NULL status separately because in SQL NULL <> 'L' is not true, so such
    // cases would otherwise drop out.
    ASSERT_FALSE(fallNr.isEmpty());
    ui->txtVorgabeFallNummer->setText(fallNr);
    ui->cmdSuchen->click();
    ASSERT_EQ(ui->comKennung->ListCount(), 1)
        << ui->txtWHERE->Text().toStdString() << meldungen.join('|').toStdString();
    ui->comKennung->setListIndex(0);
    form->comKennung_Click();
    EXPECT_EQ(ui->txtKHVersichertenKennz->Text(), fallNr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fall Rehaklinik - ") + fallNr))
        << form->windowTitle().toStdString();
    // The emptied form names no case.
    form->ObjektInitialisieren();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fall Rehaklinik im Tessaro Server"));
}

TEST_F(FallRehaklinik, KeineAuswahlDerKlinikIstWiederWaehlbar)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    platform::ui::deutscheOberflaecheLaden();
    starten();
    ASSERT_TRUE(form);
    ASSERT_GT(ui->comKrankenhaus->ListCount(), 2);
    ui->comKrankenhaus->setListIndex(1);
    ASSERT_EQ(ui->comKrankenhaus->ListIndex(), 1);
    // Entry 1 was chosen first, so going back to entry 0 is a real change of selection.
    ui->comKrankenhaus->setListIndex(0);
    EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 0);
    EXPECT_EQ(ui->comKrankenhaus->Text(), QStringLiteral("<keine Auswahl>"));
    // Every clinic's case is found again.
    const QString fallNr = wert(QStringLiteral("SELECT \"FallNrKH\" FROM \"FallKH\" WHERE \"KHNr\" <> 1 AND "
                                               "(\"Status\" IS NULL OR \"Status\" <> 'L') AND NOT \"VorläufugeID\""));
    ui->txtVorgabeFallNummer->setText(fallNr);
    ui->cmdSuchen->click();
    EXPECT_EQ(ui->comKennung->ListCount(), 1) << ui->txtWHERE->Text().toStdString();
}

} // namespace
