// SPDX-License-Identifier: GPL-3.0-or-later
// "Krankenkasse" tried through its own controls against the stand-in in this process: open an
// insurer of the demo, change its address, groups, card IKs and links, save and read it again;
// the checks of the card IKs and of the record; stored values the lists do not know survive a
// save; the search filters; the routing for one and for all insurers and its CSV export; a
// user without the right cannot write. The rules without a form are tested as tables.
#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_logik.h"
#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/krankenkasse/frm_dialog.h"
#include "dialogs/partners/krankenkasse/kk_regeln.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/base/global_objects.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/grid.h"
#include "platform/ui/toolbar.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/export_faelle.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// Texts in test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

class Krankenkasse : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void TearDown() override
    {
        DialogTest::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    void wählen(const QString& ik)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(ik)) {
                ui->comKennung->setListIndex(i);
                form->comKennung_Click();
                return;
            }
        FAIL() << ik.toStdString();
    }
    static void eintragWählen(platform::ui::ComboBox* box, const QString& anfang)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i).startsWith(anfang)) {
                box->setListIndex(i);
                return;
            }
        FAIL() << anfang.toStdString();
    }
    static QStringList spalte(platform::ui::Grid* g, int c, bool sortiert = false)
    {
        QStringList l;
        for (int r = 1; r < g->Rows(); ++r)
            l << g->TextMatrix(r, c);
        if (sortiert)
            l.sort();
        return l;
    }
    static QStringList kartenIKs(const char* ik)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"IKKarte\" FROM \"KartenIKZuordnung\" WHERE \"IKKK\" = ? ORDER BY \"IKKarte\""),
            {QString::fromUtf8(ik)});
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l;
    }
    static QString feld(const char* spalte, const char* ik)
    {
        return abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"Krankenkasse\" WHERE \"IK\" = ?"),
            {QString::fromUtf8(ik)})
            .value(0)
            .toString();
    }
};

} // namespace

TEST(KrankenkasseRegeln, Suchbedingungen)
{
    const QString g = krankenkasse::GruppenBedingung(7);
    EXPECT_TRUE(g.startsWith(QStringLiteral("(Krankenkassengruppe = 7 OR Krankenkassengruppe302 = 7")));
    EXPECT_TRUE(g.endsWith(QStringLiteral("KrankenkassengruppeASV = 7)")));
    EXPECT_EQ(g.count(QStringLiteral(" OR ")), 11);
    for (const char* fehlt : {"Gruppe300", "Gruppe21 ", "GruppeQS"})
        EXPECT_FALSE(g.contains(QString::fromUtf8(fehlt), Qt::CaseInsensitive)) << fehlt;
    EXPECT_EQ(krankenkasse::TypBedingung(QStringLiteral("0'1")), QStringLiteral("KostenträgerTyp = '0''1'"));

    const struct
    {
        const char* parameter;
        const char* bedingung;
    } fälle[] = {{"", ""},
        {"-N1", ""},
        {"-N10", "IK LIKE \"%10%\""},
        {"-N101000015", "IK = \"101000015\""},
        {"  101000015 ", "IK = \"101000015\""},
        {"-N10\" OR 1=1 --", ""},
        {"-NAOK", ""}};
    for (const auto& f : fälle)
        EXPECT_EQ(krankenkasse::StartBedingung(QString::fromUtf8(f.parameter)), QString::fromUtf8(f.bedingung))
            << f.parameter;
}

TEST(KrankenkasseRegeln, CsvZellenUndPriorität)
{
    const std::pair<const char*, const char*> zellen[] = {{"a;b;", "ab"},
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+49 40", "'+49 40"},
        {"-1", "'-1"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"Zeile\r\nzwei\ndrei\r", "Zeile zwei drei "},
        {"Musterkasse Nord", "Musterkasse Nord"},
        {"", ""}};
    for (const auto& [ein, aus] : zellen)
        EXPECT_EQ(krankenkasse::CsvZelle(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
    EXPECT_EQ(krankenkasse::Priorität(QString()), QStringLiteral("51"));
    EXPECT_EQ(krankenkasse::Priorität(QStringLiteral(" 50")), QStringLiteral("51"));
    EXPECT_EQ(krankenkasse::Priorität(QStringLiteral("49")), QStringLiteral("49"));
}

TEST(KrankenkasseRegeln, RoutingArtNachVerfahren)
{
    EXPECT_EQ(krankenkasse::RoutingArt(QStringLiteral("2; §302 SGB V")), QStringLiteral("07"));
    EXPECT_EQ(krankenkasse::RoutingArt(QStringLiteral("7; §105 SGB XI")), QStringLiteral("07"));
    EXPECT_EQ(krankenkasse::RoutingArt(QStringLiteral("1; §301 Abs 1 SGB V")), QStringLiteral("08"));
    EXPECT_EQ(krankenkasse::RoutingArt(QStringLiteral("<alle Gesetzesbereiche>")), QStringLiteral("08"));
}

TEST(KrankenkasseRegeln, Verknüpfungssuche)
{
    const auto zeile = [](const char* art, const char* gv, const char* land, const char* code) {
        QStringList z(21);
        z[1] = QStringLiteral("101000015");
        z[2] = QString::fromUtf8(art);
        z[4] = QString::fromUtf8(gv);
        z[8] = QString::fromUtf8(land);
        z[10] = QString::fromUtf8(code);
        return z;
    };
    using F = krankenkasse::VerknüpfungsFilter;
    const struct
    {
        QStringList zeile;
        F filter;
        bool treffer;
    } fälle[] = {{zeile("01", "2", "05", "21"), F {}, true},
        {zeile("01", "2", "05", "21"), F {"2", "05", "", ""}, true},
        {zeile("01", "2", "99", "21"), F {"", "05", "", ""}, true},
        {zeile("01", "2", "03", "21"), F {"", "05", "", ""}, false},
        {zeile("01", "7", "05", "21"), F {"2", "", "", ""}, false},
        {zeile("01", "2", "05", "21"), F {"", "", "21", ""}, true},
        {zeile("01", "2", "05", "00"), F {"", "", "21", ""}, true},
        {zeile("01", "2", "05", "20"), F {"", "", "21", ""}, true},
        {zeile("01", "2", "05", "12"), F {"", "", "21", ""}, false},
        {zeile("09", "2", "05", "21"), F {"", "", "", "01"}, false},
        {zeile("09", "2", "05", "21"), F {"", "", "", "09"}, true}};
    int i = 0;
    for (const auto& f : fälle)
        EXPECT_EQ(krankenkasse::VerknüpfungTrifft(f.zeile, f.filter), f.treffer) << "Fall " << i++;
}

// The CSV export goes to the user's documents folder unless he chooses another.
TEST_F(Krankenkasse, ExportOrdnerSindDieDokumente)
{
    const QString dokumente = m_ordner.filePath(QStringLiteral("Dokumente"));
    QDir().mkpath(dokumente);
    testsupport::DokumentenOrdner umgeleitet(dokumente);
    ASSERT_TRUE(umgeleitet.bereit());
    starten();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->lblPfad->Caption(), QDir::toNativeSeparators(dokumente) + QDir::separator());
}

TEST_F(Krankenkasse, OeffnenAendernSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Krankenkassenpflege im Tessaro Server"));
    EXPECT_EQ(ui->sstObjekt->count(), 8);
    wählen(QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(ui->txtStraße->Text(), QStringLiteral("Hafenstraße 12"));
    EXPECT_EQ(ui->txtAnsprechpartnerVertreter->Text(), QStringLiteral("Herr Hansen"));
    EXPECT_EQ(ui->txtNAM_0->Text(), QStringLiteral("Die Gesundheitskasse"));
    EXPECT_TRUE(ui->comKrankenkassengruppe302->Text().startsWith(QStringLiteral("109000093; AOK-Verbund Demo")));
    // The AOK's group under every procedure it names one for.
    EXPECT_TRUE(ui->comKrankenkassengruppe300->Text().startsWith(QStringLiteral("109000093; AOK-Verbund Demo")));
    EXPECT_EQ(ui->comKrankenkassengruppeL4L5->ListIndex(), 0);
    EXPECT_EQ(ui->comKostenträgerTyp->Text(), QStringLiteral("01; Kassen-IK"));
    EXPECT_EQ(ui->comBundesland->Text(), QStringLiteral("HH; Hamburg"));
    EXPECT_EQ(spalte(ui->grdKartenIK, 0, true),
        (QStringList {QStringLiteral("101000015"), QStringLiteral("101000993"), QStringLiteral("101000994")}));
    EXPECT_EQ(ui->grdKostenträgerVerknüpfung->Rows(), 5);
    EXPECT_EQ(ui->grdKostenträgerVerknüpfung->Cols(), 21);
    EXPECT_EQ(ui->grdKostenträgerVerknüpfung->TextMatrix(3, 3), QStringLiteral("109910001"));
    EXPECT_EQ(ui->grdKostenträgerVerknüpfung->TextMatrix(1, 12), QStringLiteral("Wahr"));
    EXPECT_EQ(ui->grdKostenträgerVerknüpfung->TextMatrix(1, 11), QStringLiteral("Falsch"));
    EXPECT_EQ(ui->grdAdressen->TextMatrix(1, 3), QStringLiteral("MK Nord"));
    EXPECT_TRUE(ui->grdAdressen->TextMatrix(1, 1).startsWith(QStringLiteral("2; ")));
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("Rückfragen zur Abrechnung an Frau Jensen.\r\n"));
    EXPECT_TRUE(ui->lblNotizVorhanden->isVisibleTo(form));
    EXPECT_EQ(ui->lblTreffer->Caption(), QStringLiteral("4 Treffer"));
    EXPECT_EQ(ui->lstHistorie->ListCount(), 1);
    EXPECT_FALSE(ui->txtName->isEnabled());

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_TRUE(ui->txtName->isEnabled());
    ui->txtOrt->setText(QStringLiteral("Altona"));
    ui->txtNAM_3->setText(QStringLiteral("Vierte Zeile"));
    eintragWählen(ui->comKrankenkassengruppeL4L5, QStringLiteral("109100014"));
    eintragWählen(ui->comKrankenkassengruppe302, QStringLiteral("<keine"));
    // A card IK of its own, then one it already holds.
    ui->txtKartenIK->setText(QStringLiteral("101000995"));
    ui->btnEintragÜbernehmen->click();
    EXPECT_EQ(ui->grdKartenIK->TextMatrix(4, 0), QStringLiteral("101000995"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->btnEintragÜbernehmen->Caption(), QStringLiteral("Hinzuf&ügen"));
    // An older card IK goes.
    ui->grdKartenIK->setRow(int(spalte(ui->grdKartenIK, 0).indexOf(QStringLiteral("101000993"))) + 1);
    ui->btnEintragLöschen->click();
    // A new link: IK Von empty takes the insurer's own IK; priority empty becomes 51.
    ui->txtIKNach->setText(QStringLiteral("109900019"));
    eintragWählen(ui->cmbArtDerVerknüpfung, QStringLiteral("03"));
    eintragWählen(ui->cmbGesetzesVorlage, QStringLiteral("7; "));
    eintragWählen(ui->cmbAbrechnungsCode, QStringLiteral("22"));
    ui->chkVerschlüsselung_5->setValue(1);
    ui->txtIKGültigBis->setText(QStringLiteral("31.12.2030"));
    ui->cmdVerknüpfungÜbernehmen->click();
    auto* g = ui->grdKostenträgerVerknüpfung;
    ASSERT_EQ(g->Rows(), 6);
    EXPECT_EQ(g->TextMatrix(5, 0), QStringLiteral("5"));
    EXPECT_EQ(g->TextMatrix(5, 1), QStringLiteral("101000015"));
    EXPECT_EQ(g->TextMatrix(5, 2), QStringLiteral("03"));
    EXPECT_EQ(g->TextMatrix(5, 4), QStringLiteral("7"));
    EXPECT_EQ(g->TextMatrix(5, 10), QStringLiteral("22"));
    EXPECT_EQ(g->TextMatrix(5, 15), QStringLiteral("Wahr"));
    EXPECT_EQ(g->TextMatrix(5, 14), QStringLiteral("Falsch"));
    EXPECT_EQ(g->TextMatrix(5, 17), QStringLiteral("51"));
    EXPECT_EQ(g->TextMatrix(5, 18), QStringLiteral("31.12.2030"));
    EXPECT_EQ(ui->txtIKVon->Text(), QStringLiteral("101000015"));
    EXPECT_TRUE(ui->txtIKNach->Text().isEmpty());
    EXPECT_EQ(ui->lblTreffer->Caption(), QStringLiteral("5 Treffer"));
    // The first link goes; the others are numbered anew.
    g->setRow(1);
    ui->cmdVerknüpfungLöschen->click();
    EXPECT_EQ(spalte(g, 0), (QStringList {"1", "2", "3", "4"}));
    ui->txtHinweisText->setText(QStringLiteral("Neu\r\n\r\nzwei Zeilen\r\n"));
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();

    EXPECT_EQ(feld("Ort", "101000015"), QStringLiteral("Altona"));
    EXPECT_EQ(feld("NAM4", "101000015"), QStringLiteral("Vierte Zeile"));
    EXPECT_EQ(feld("KrankenkassenGruppe302", "101000015").toInt(), 0);
    EXPECT_EQ(kartenIKs("101000015"),
        (QStringList {QStringLiteral("101000015"), QStringLiteral("101000994"), QStringLiteral("101000995")}));

    // Read again: what was saved comes back.
    wählen(QStringLiteral("102000026"));
    wählen(QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Altona"));
    EXPECT_TRUE(ui->comKrankenkassengruppeL4L5->Text().startsWith(QStringLiteral("109100014")));
    EXPECT_EQ(ui->comKrankenkassengruppe302->ListIndex(), 0);
    EXPECT_EQ(spalte(ui->grdKartenIK, 0, true),
        (QStringList {QStringLiteral("101000015"), QStringLiteral("101000994"), QStringLiteral("101000995")}));
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(4, 2), QStringLiteral("03"));
    EXPECT_EQ(g->TextMatrix(4, 4), QStringLiteral("7"));
    EXPECT_EQ(g->TextMatrix(4, 15), QStringLiteral("Wahr"));
    EXPECT_EQ(g->TextMatrix(4, 18), QStringLiteral("31.12.2030"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("02"));
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("Neu\r\n\r\nzwei Zeilen"));
    EXPECT_EQ(ui->comKostenträgerTyp->Text(), QStringLiteral("01; Kassen-IK"));

    // In the display mode the right button writes nothing.
    ui->chkDirekttÜbernehmen->setValue(1);
    ui->txtDirektÜbernhemen->setText(QStringLiteral("109777770"));
    const QString vorher = g->Text();
    QTest::mouseClick(ui->grdKostenträgerVerknüpfung->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(g->Text(), vorher);
    // A link row clicked comes back into the inputs, and "&Ändern" overwrites it.
    knopf(QStringLiteral("Ändern"));
    g->setRow(4);
    g->setCol(3);
    form->VerknüpfungZeileWählen(4);
    EXPECT_EQ(ui->cmdVerknüpfungÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    EXPECT_EQ(ui->txtIKNach->Text(), QStringLiteral("109900019"));
    EXPECT_TRUE(ui->cmbAbrechnungsCode->Text().startsWith(QStringLiteral("22; ")));
    EXPECT_EQ(ui->chkVerschlüsselung_5->Value(), 1);
    EXPECT_EQ(ui->chkVerschlüsselung_1->Value(), 0);
    // The direct IK by the right button, into the current cell, only while changing.
    ui->chkDirekttÜbernehmen->setValue(1);
    ui->txtDirektÜbernhemen->setText(QStringLiteral("109777770"));
    QTest::mouseClick(ui->grdKostenträgerVerknüpfung->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(g->TextMatrix(4, 3), QStringLiteral("109777770"));
    g->setTextMatrix(4, 3, QStringLiteral("109900019"));
    ui->txtPriorität->setText(QStringLiteral("49"));
    EXPECT_EQ(g->Row(), 4);
    EXPECT_EQ(ui->cmdVerknüpfungÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    ui->cmdVerknüpfungÜbernehmen->click();
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(4, 17), QStringLiteral("49"));
    EXPECT_EQ(ui->cmdVerknüpfungÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
}

TEST_F(Krankenkasse, GespeicherteWerteLängerAlsDieBoxBleibenGanz)
{
    // Names and addresses stored longer than the boxes take (from a partner file, another
    // installation) are shown whole and saved whole after "Ändern", where only another field
    // changed; typed into, such a box takes no further character.
    struct Fall
    {
        const char* spalte;
        platform::ui::TextBox* Ui::frmDialog::*box;
    };
    const Fall fälle[] = {
        {"Name", &Ui::frmDialog::txtName},
        {"NAM2", &Ui::frmDialog::txtNAM_1},
        {"Straße", &Ui::frmDialog::txtStraße},
        {"PLZ", &Ui::frmDialog::txtPLZ},
        {"Ort", &Ui::frmDialog::txtOrt},
        {"Telefon", &Ui::frmDialog::txtTelefon},
        {"Ansprechpartner", &Ui::frmDialog::txtAnsprechpartner},
    };
    starten();
    ASSERT_TRUE(form);
    QHash<QString, QString> lang;
    for (const Fall& f : fälle) {
        const int grenze = (ui->*f.box)->MaxLength();
        ASSERT_GT(grenze, 0) << f.spalte;
        lang.insert(QString::fromUtf8(f.spalte), QStringLiteral("Lang ") + QString(grenze, QLatin1Char('w')));
        abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"") + QString::fromUtf8(f.spalte)
                + QStringLiteral("\" = ? WHERE \"IK\" = '101000015'"),
            {lang.value(QString::fromUtf8(f.spalte))});
    }
    wählen(QStringLiteral("102000026"));
    wählen(QStringLiteral("101000015"));
    for (const Fall& f : fälle)
        EXPECT_EQ((ui->*f.box)->Text(), lang.value(QString::fromUtf8(f.spalte))) << f.spalte;
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    QTest::keyClicks(ui->txtOrt->editor(), QStringLiteral("zu viel"));
    EXPECT_EQ(ui->txtOrt->Text(), lang.value(QStringLiteral("Ort")));
    ui->txtNAM_3->setText(QStringLiteral("Vierte Zeile"));
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    for (const Fall& f : fälle)
        EXPECT_EQ(feld(f.spalte, "101000015"), lang.value(QString::fromUtf8(f.spalte))) << f.spalte;
    EXPECT_EQ(feld("NAM4", "101000015"), QStringLiteral("Vierte Zeile"));
}

TEST_F(Krankenkasse, StartMitVorabGefragtenListenWieOhne)
{
    // The reference lists and the first initialisation's reads asked on the start's thread (here
    // this one, the stand-in serves in this process) fill the form as a start that asks them as
    // it goes, and every one of them is handed to its call.
    const auto listen = [this] {
        QStringList l;
        for (platform::ui::ComboBox* box : {ui->cmbKKGVorgabe,
                 ui->comKrankenkassengruppe,
                 ui->comInternerVerteiler,
                 ui->comBundesland,
                 ui->comKostenträgerArt,
                 ui->comKostenträgerTyp,
                 ui->cmbKostenträgerArtVorgabe,
                 ui->cmbArtDerVerknüpfung,
                 ui->cmbAbrechnungsCode,
                 ui->cmbLeistungserbringer,
                 ui->cmbGesetzesVorlage})
            l << QString::number(box->ListCount()) + QLatin1Char(':') + box->List(box->ListCount() - 1);
        return l << ui->txtName->Text();
    };
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N101000015"));
    const QStringList ohne = listen();
    ASSERT_EQ(ohne.last(), QStringLiteral("Musterkasse Nord"));
    this->schließen();
    form = nullptr;
    dialogtest::LocalSession::abmelden();
    const QString programm = D::ProgrammName;
    D::ZustandZurücksetzen();
    // A start anew keeps this process's program name: with the test program's own it found
    // another test of it running as itself started.
    D::ProgrammName = programm;
    V::SteuerungZurücksetzen();
    // The key directories the first start read as a new process has them: not yet.
    framework::base::kalVoriTesGlobalObjects::GlobaleObjekteLeeren();
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N101000015");
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
    form = new frmDialog();
    platform::ui::Load(form);
    ui = form->ui.get();
    EXPECT_EQ(listen(), ohne);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The installation values and the rights, then the groups shown (2 calls), both selection
    // lists (4 each), the three catalogues (4 each), the key directories and the default
    // procedure (1 each), the data offices and the providers (2 each); the procedures' numbers
    // were read by the first start of the process. Nothing is left after the start.
    EXPECT_EQ(platform::automation::answersahead::answered(), 2 + 2 + 8 + 12 + 2 + 4);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_F(Krankenkasse, KartenIKPruefungen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("101000015"));
    knopf(QStringLiteral("Ändern"));
    const struct
    {
        const char* eingabe;
        const char* meldung; ///< start of the message, "" for a card IK taken over
    } fälle[] = {{"  ", "Die Karten-IK muß gefüllt sein!"},
        {"102000026",
            "Die Karten-IK ist der IK 102000026 der Krankenkasse Betriebskrankenkasse Süd aus 80802 München "
            "zugeordnet!"},
        {"101000993", "Die Karten-IK ist schon eingetragen!"},
        {"101000015", "Die Karten-IK ist schon eingetragen!"},
        {"101777777", ""}};
    for (const auto& f : fälle) {
        meldungen.clear();
        const int zeilen = ui->grdKartenIK->Rows();
        ui->txtKartenIK->setText(QString::fromUtf8(f.eingabe));
        if (*f.meldung)
            antworten = {framework::dialog::Antwort::OK};
        ui->btnEintragÜbernehmen->click();
        if (*f.meldung) {
            ASSERT_EQ(meldungen.size(), 1) << f.eingabe;
            EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(f.meldung))) << meldungen[0].toStdString();
            EXPECT_EQ(ui->grdKartenIK->Rows(), zeilen);
            EXPECT_EQ(ui->txtKartenIK->Text(), QString::fromUtf8(f.eingabe));
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
            EXPECT_EQ(ui->grdKartenIK->Rows(), zeilen + 1);
        }
    }
    // Deleting with the title row current beeps and changes nothing.
    ui->grdKartenIK->setRow(0);
    ui->btnEintragLöschen->click();
    EXPECT_EQ(ui->grdKartenIK->Rows(), 5);
    // The bulk take-over of the search result: every insurer's own IK is its own card IK, so
    // only those no other insurer holds are taken, and the refused ones are named.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdKartenIKenÜbernehmen->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Diese Karten-IKs sind schon anderen Krankenkassen zugeordnet und wurden nicht "
                                    "übernommen:\r\n102000026 (102000026)\r\nDie Karten-IK darf nur einer Krankenkasse "
                                    "zugeordnet sein!")});
    EXPECT_TRUE(ui->comKennung->Text().startsWith(QStringLiteral("101000015")));
    const QStringList karten = spalte(ui->grdKartenIK, 0);
    EXPECT_FALSE(karten.contains(QStringLiteral("102000026")));
    EXPECT_EQ(karten.count(QStringLiteral("101000015")), 1);
    // The server keeps the rule too: a card IK of another insurer is refused on saving.
    ui->grdKartenIK->setTextMatrix(1, 0, QStringLiteral("102000026"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Fehler -90000: Die Karten-IK 102000026 ist der IK 102000026 zugeordnet!"));
    EXPECT_EQ(kartenIKs("102000026"), QStringList {QStringLiteral("102000026")});
}

TEST_F(Krankenkasse, PruefungenUndUnbekannteWerte)
{
    // A catalogue key and a group the lists do not know.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Krankenkasse\" SET \"KostenträgerTyp\" = 'ZZ', \"KrankenkassenGruppeQS\" = 9999 WHERE "
                       "\"IK\" = '102000026'"));
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("102000026"));
    EXPECT_EQ(ui->comKostenträgerTyp->Text(), QStringLiteral("<keine Zuordnung>"));
    EXPECT_EQ(ui->cmbKrankenkassenGruppeQS->Text(), QStringLiteral("<keine Krankenkassengruppe>"));
    knopf(QStringLiteral("Ändern"));
    ui->txtTelefon->setText(QStringLiteral("089 555"));
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(feld("Telefon", "102000026"), QStringLiteral("089 555"));
    EXPECT_EQ(feld("KostenträgerTyp", "102000026"), QStringLiteral("ZZ"));
    EXPECT_EQ(feld("KrankenkassenGruppeQS", "102000026").toInt(), 9999);

    // The checks of the record.
    const struct
    {
        const char* ik;
        const char* name;
        const char* meldung;
    } fälle[] = {{" ", "Neue Kasse", "Die Institutkennung muß gefüllt sein!"},
        {"109777777", "  ", "Der Krankenkassenname muß gefüllt sein!"},
        {"101000015", "Neue Kasse", "Die neu gewählte Kennung ist schon vergeben. "}};
    for (const auto& f : fälle) {
        knopf(QStringLiteral("Anlegen"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
        ui->txtKennung->setText(QString::fromUtf8(f.ik));
        ui->txtName->setText(QString::fromUtf8(f.name));
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        EXPECT_FALSE(form->ObjektPrüfen());
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(f.meldung))) << meldungen[0].toStdString();
        V::ModusAnzeigenSetzen(Variant(true));
    }
    // A new insurer with a card IK.
    knopf(QStringLiteral("Anlegen"));
    EXPECT_EQ(ui->grdKartenIK->Rows(), 2);
    ui->txtKennung->setText(QStringLiteral("109777777"));
    ui->txtName->setText(QStringLiteral("Neue Kasse"));
    ui->txtKartenIK->setText(QStringLiteral("109777778"));
    ui->btnEintragÜbernehmen->click();
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(feld("Name", "109777777"), QStringLiteral("Neue Kasse"));
    EXPECT_EQ(feld("Typ", "109777777"), QStringLiteral("KK"));
    EXPECT_EQ(kartenIKs("109777777"), QStringList {QStringLiteral("109777778")});
}

TEST_F(Krankenkasse, SucheFilterUndStartParameter)
{
    // Two insurers in the substitute funds' group under one procedure only: the company fund
    // under §302, the AOK under §300.
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe302\" = (SELECT \"Nummer\" FROM "
                           "\"KrankenkassenGruppe\" WHERE \"IK\" = '109100014') WHERE \"IK\" = '102000026'"));
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe300\" = (SELECT \"Nummer\" FROM "
                           "\"KrankenkassenGruppe\" WHERE \"IK\" = '109100014') WHERE \"IK\" = '101000015'"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N101000015"));
    ASSERT_TRUE(form);
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Musterkasse Nord"));
    ui->cmdSelektionLöschen->click();
    const int alle = ui->comKennung->ListCount();
    EXPECT_GE(alle, 3);
    // The group filter: the insurers of the group for any procedure but §300, §21 and QS.
    eintragWählen(ui->cmbKKGVorgabe, QStringLiteral("109100014"));
    ui->cmbKKGVorgabe->Click();
    QStringList treffer;
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        treffer << ui->comKennung->List(i).left(9);
    EXPECT_FALSE(treffer.contains(QStringLiteral("101000015"))) << treffer.join(',').toStdString();
    EXPECT_TRUE(treffer.contains(QStringLiteral("102000026"))) << treffer.join(',').toStdString();
    // The type filter alone.
    eintragWählen(ui->cmbKostenträgerArtVorgabe, QStringLiteral("03"));
    ui->cmbKostenträgerArtVorgabe->Click();
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(QStringLiteral("109910001")));
    ui->cmdSelektionLöschen->click();
    EXPECT_EQ(ui->comKennung->ListCount(), alle);
    EXPECT_EQ(ui->cmbKKGVorgabe->ListIndex(), 0);
    EXPECT_EQ(ui->cmbKostenträgerArtVorgabe->ListIndex(), 0);
    // "&Verweise lesen" reloads the lists without doubling them and searches all insurers again.
    eintragWählen(ui->cmbKKGVorgabe, QStringLiteral("109100014"));
    ui->cmbKKGVorgabe->Click();
    const int gruppen = ui->comKrankenkassengruppe302->ListCount();
    ASSERT_EQ(ui->cmdNeu->Caption(), QStringLiteral("&Verweise lesen"));
    meldungen.clear();
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->comKrankenkassengruppe302->ListCount(), gruppen);
    EXPECT_EQ(ui->comKennung->ListCount(), alle);
    EXPECT_TRUE(ui->txtVorgabe->Text().isEmpty());
    EXPECT_EQ(ui->cmbKKGVorgabe->ListIndex(), 0);
}

TEST_F(Krankenkasse, StartParameterAusSonderzeichenSuchtNichts)
{
    // Only digits are taken as the IK: a parameter with a quote finds every insurer, and nothing
    // of it reaches the condition.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N10\" OR IK LIKE \"%"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ui->txtVorgabe->Text().isEmpty());
    EXPECT_GE(ui->comKennung->ListCount(), 3);
}

TEST_F(Krankenkasse, GruppenDialogMitNummer)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("101000015"));
    auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    gestartet.clear();
    ui->cmdKKGStatistikAnzeigen->click(); // "<keine Krankenkassengruppe>": nothing
    EXPECT_TRUE(gestartet.empty());
    // The AOK's §302 group as the demo names it, and a second group chosen for §300.
    ASSERT_TRUE(ui->comKrankenkassengruppe302->Text().startsWith(QStringLiteral("109000093")));
    eintragWählen(ui->comKrankenkassengruppe300, QStringLiteral("109100014"));
    ui->cmdKKG302Anzeigen->click();
    ui->cmdKKG300Anzeigen->click();
    ASSERT_EQ(gestartet.size(), 2u);
    EXPECT_EQ(gestartet[0].first, 33);
    EXPECT_EQ(gestartet[0].second, QStringLiteral("-P:-N109000093"));
    EXPECT_EQ(gestartet[1].second, QStringLiteral("-P:-N109100014"));
}

TEST_F(Krankenkasse, RoutingUndExport)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_GT(ui->cmbLeistungserbringerRouting->ListCount(), 1);
    EXPECT_EQ(ui->cmbLeistungserbringer->ListCount(), ui->cmbLeistungserbringerRouting->ListCount());
    EXPECT_TRUE(ui->optRoutingFür_0->isChecked());
    eintragWählen(ui->cmbGesetzesbereichRouting, QStringLiteral("2; "));
    eintragWählen(ui->cmbKrankenkasseRouting, QStringLiteral("101000015"));
    ui->cmdRoutingBerechnen->click();
    auto* g = ui->grdKostenträgerRouting;
    ASSERT_EQ(g->Cols(), 22);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("101000015"));
    EXPECT_TRUE(g->TextMatrix(1, 2).startsWith(QStringLiteral("Musterkasse Nord Die Gesundheitskasse")));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("Hafenstraße 12"));
    EXPECT_TRUE(g->TextMatrix(1, 11).startsWith(QStringLiteral("109000093; AOK-Verbund Demo")));
    EXPECT_EQ(g->TextMatrix(1, 13), QStringLiteral("109910001; Papierannahmestelle Nord"));
    EXPECT_EQ(g->TextMatrix(1, 14), QStringLiteral("Postfach 4711"));
    EXPECT_EQ(g->TextMatrix(1, 21), QStringLiteral("101000015"));
    EXPECT_FALSE(g->TextMatrix(1, 3).isEmpty());
    EXPECT_TRUE(ui->txtExportCSV->Text().startsWith(QStringLiteral("Kostenträgerinformationen 2 ")));

    // All insurers.
    meldungen.clear();
    ui->chkKostenträgerroutingAlle->setValue(1);
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdRoutingBerechnen->click();
    const int kassen = ui->cmbKrankenkasseRouting->ListCount() - 1;
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Es wurden ") + QString::number(kassen) + QStringLiteral(" Kostenträger-IKen gefunden"));
    EXPECT_EQ(g->Rows(), kassen + 1);
    EXPECT_EQ(g->TextMatrix(kassen, 0), QString::number(kassen));
    EXPECT_EQ(ui->cmbKrankenkasseRouting->ListIndex(), kassen);
    // Restricted to the insurers whose paper acceptance office is the one chosen.
    ui->optRoutingFür_1->setValue(true);
    eintragWählen(ui->cmbRoutingFür, QStringLiteral("109910001"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdRoutingBerechnen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Es wurden 2 Kostenträger-IKen gefunden")});
    EXPECT_EQ(spalte(g, 1), (QStringList {QStringLiteral("101000015"), QStringLiteral("102000026")}));

    // The export, hostile cells and all, into a folder of the test.
    g->setTextMatrix(1, 2, QStringLiteral("=HYPERLINK(\"x\");\r\nzwei"));
    const QString ordner = m_ordner.filePath(QStringLiteral("export")) + QLatin1Char('/');
    ui->lblPfad->setCaption(ordner);
    ui->txtExportCSV->setText(QStringLiteral("kassen"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_TRUE(form->cmdExportStarten_Click());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen")});
    QFile f(ordner + QStringLiteral("kassen.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    f.close();
    EXPECT_EQ(zeilen.size(), g->Rows());
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Nr;IK;Krankenkasse;Gültig bis;")));
    EXPECT_EQ(zeilen[1].section(QLatin1Char(';'), 2, 2), QStringLiteral("'=HYPERLINK(\"x\") zwei"));
    EXPECT_EQ(zeilen[1].count(QLatin1Char(';')), 21);
    // Overwriting asks; No keeps the file.
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    EXPECT_FALSE(form->cmdExportStarten_Click());
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("überschrieben")));
    // A folder that cannot be made is reported.
    ui->lblPfad->setCaption(m_ordner.filePath(QStringLiteral("fehlt/tiefer/")));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->cmdExportStarten_Click());
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Ordner ") + m_ordner.filePath(QStringLiteral("fehlt/tiefer/"))
            + QStringLiteral(" kann nicht angelegt werden!")});
    // Typed names that are no file names, full and read-only folders.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        ui->lblPfad->setCaption(ordner + QLatin1Char('/'));
                                        ui->txtExportCSV->setText(name);
                                        form->cmdExportStarten_Click();
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
}

// "Kasse &suchen" finds an insurer by a part of its text and unchecks "Alle"; a text no entry
// holds ends on the last entry with "Alle" kept. The export of the untouched grid writes the
// titles and one line of empty fields.
TEST_F(Krankenkasse, KasseSuchenUndLeererExport)
{
    starten();
    ASSERT_TRUE(form);
    auto* box = ui->cmbKrankenkasseRouting;
    ASSERT_GT(box->ListCount(), 2);
    ui->chkKostenträgerroutingAlle->setValue(1);
    ui->txtGeheZu->setText(QStringLiteral(" 02000 "));
    ui->cmdGeheZu->click();
    EXPECT_TRUE(box->Text().startsWith(QStringLiteral("102000026"))) << box->Text().toStdString();
    EXPECT_EQ(ui->chkKostenträgerroutingAlle->Value(), 0);
    ui->chkKostenträgerroutingAlle->setValue(1);
    ui->txtGeheZu->setText(QStringLiteral("gibt es nicht"));
    ui->cmdGeheZu->click();
    EXPECT_EQ(box->ListIndex(), box->ListCount() - 1);
    EXPECT_EQ(ui->chkKostenträgerroutingAlle->Value(), 1);

    auto* g = ui->grdKostenträgerRouting;
    ASSERT_EQ(g->Rows(), 2);
    const QString ordner = m_ordner.filePath(QStringLiteral("leer")) + QLatin1Char('/');
    ui->lblPfad->setCaption(ordner);
    ui->txtExportCSV->setText(QStringLiteral("kassen"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_TRUE(form->cmdExportStarten_Click());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen")});
    QFile f(ordner + QStringLiteral("kassen.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 3) << "two lines, each with its line end";
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Nr;")));
    EXPECT_EQ(zeilen[1], QString(g->Cols() - 1, QLatin1Char(';')));
    EXPECT_TRUE(zeilen[2].isEmpty());
}

TEST_F(Krankenkasse, OhneRechtKeinSchreiben)
{
    starten(QStringLiteral("Service"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->Visible());
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Anzeigen"))->Visible());
    EXPECT_FALSE(ui->mnuObjektÄndern->isVisible());
    wählen(QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Musterkasse Nord"));
    // The stand-in refuses the write whatever the form shows.
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"));
    platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '101000015'"))});
    EXPECT_THROW(
        {
            platform::automation::callMethod(o, QStringLiteral("Edit"));
            platform::automation::Args a;
            a.name(QStringLiteral("Name"), Variant(QStringLiteral("Fremd")));
            platform::automation::invoke(
                o, QStringLiteral("KrankenkasseSchreiben"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(o, QStringLiteral("Update"));
        },
        platform::automation::AutomationError);
    EXPECT_EQ(feld("Name", "101000015"), QStringLiteral("Musterkasse Nord"));
    // So does the notes' own save.
    ui->txtHinweisText->setText(QStringLiteral("fremd"));
    EXPECT_THROW(form->cmdHinweisSpeichern_Click(), platform::automation::AutomationError);
}

// The key buttons of the certificate tab schedule their jobs on the insurer shown, and a key file
// chosen in the file chooser is handed to the server when the form is active again.
TEST_F(Krankenkasse, SchluesselAktionenPlanenAuftraege)
{
    const auto aufträge = [](const char* service) {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" "
                           "WHERE s.\"Kennung\" = ?"),
            {QString::fromUtf8(service)});
        return q.next() ? q.value(0).toInt() : -1;
    };
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("101000015"));
    meldungen.clear();
    ASSERT_TRUE(ui->cmdCoCoNetÜbernehmen->isEnabled());
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdCoCoNetÜbernehmen->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Das Übernehmen eines Zertifikates aus dem KKS-KH der Firma CoCoNet GmbH wurde eingeplant.")});
    EXPECT_EQ(aufträge("COCONET_SCHLUESSEL_UEBERNEHMEN"), 1);
    // Fetching waits for an open request: the button stays off without one.
    EXPECT_FALSE(ui->cmdSchlüsselAbholen->isEnabled());
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("schluessel.p7c"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("-----BEGIN PKCS7-----");
    f.close();
    ui->cmdSchlüsselAusDateiEinlesen->click();
    auto* wahl = kommunikation::frmDateiSuchen::geladen();
    ASSERT_TRUE(wahl);
    EXPECT_TRUE(wahl->isVisible());
    wahl->setSuchergebnis(datei);
    wahl->hide();
    meldungen.clear();
    // The chooser was the active form; the insurer's form becomes it again.
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(wahl, &aktiv);
    antworten = {framework::dialog::Antwort::OK};
    QCoreApplication::sendEvent(form, &aktiv);
    EXPECT_EQ(aufträge("ZERTIFIKAT_DATEI_EINLESEN"), 1) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Das Übernehmen eines Zertifikates aus der Datei ") + datei
            + QStringLiteral(" wurde eingeplant.")});
    platform::ui::Unload(wahl);
}

TEST_F(Krankenkasse, BilderDerReiter)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("101000015"));
    for (int i = 0; i < ui->sstObjekt->count(); ++i) {
        ui->sstObjekt->setCurrentIndex(i);
        bild(QStringLiteral("krankenkasse_") + QString::number(i));
    }
    ui->sstObjekt->setCurrentIndex(6);
    ui->frmInfoLeistungserbringer->setVisible(true);
    bild(QStringLiteral("krankenkasse_suche"));
}

/// The insurer dialog on each kind of demo installation with its cases and all its insurers.
class KrankenkasseJeArt : public Krankenkasse,
                          public testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = GetParam();
    }
};

// Every insurer of a kind shows the group of its kind in the groups tab, a substitute fund the
// substitute funds' group; pictured for the DAK ("krankenkasse_gruppen_<kind>").
TEST_P(KrankenkasseJeArt, JedeKasseZeigtDieGruppeIhrerArt)
{
    const std::pair<const char*, const char*> gruppen[] = {{"AOK", "AOK-"},
        {"EK", "Ersatzkassen"},
        {"BKK", "Betriebskrankenkassen"},
        {"IKK", "IKK-"},
        {"KN", "Knappschaft"},
        {"PKV", "PKV-"}};
    starten();
    ASSERT_TRUE(form);
    int reiter = -1;
    for (int i = 0; i < ui->sstObjekt->count(); ++i)
        if (ui->sstObjekt->tabText(i).remove(QLatin1Char('&')) == QLatin1String("KK-Gruppen"))
            reiter = i;
    ASSERT_GE(reiter, 0);
    int geprüft = 0;
    for (const auto& [art, name] : gruppen) {
        QSqlQuery q
            = abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Kassenart\" = ? ORDER BY \"IK\""),
                {QString::fromUtf8(art)});
        for (bool da = q.isValid(); da; da = q.next()) {
            const QString ik = q.value(0).toString();
            wählen(ik);
            const QString text = ui->comKrankenkassengruppe->Text();
            EXPECT_EQ(text.section(QStringLiteral("; "), 1).left(int(qstrlen(name))), QString::fromUtf8(name))
                << ik.toStdString() << ": " << text.toStdString();
            ++geprüft;
            if (ik == QLatin1String("107000071")) {
                ui->sstObjekt->setCurrentIndex(reiter);
                bild(QStringLiteral("krankenkasse_gruppen_") + platform::server::demoArtText(GetParam()));
            }
            // At the rehabilitation clinic each AOK insurer stands in one of its two AOK groups
            // in the rehabilitation procedures.
            const char* rehaGruppe = GetParam() != platform::server::ServerOptionen::DemoArt::Rehaklinik ? nullptr
                : ik == QLatin1String("101000015") ? "AOK-Gruppe Nord"
                : ik == QLatin1String("103000037") ? "AOK-Gruppe Süd"
                                                   : nullptr;
            if (rehaGruppe) {
                for (const platform::ui::ComboBox* c :
                    {ui->comKrankenkassengruppe301Abs4, ui->cmbKrankenkassenGruppe3014XML})
                    EXPECT_EQ(c->Text().section(QStringLiteral("; "), 1), QString::fromUtf8(rehaGruppe))
                        << ik.toStdString() << " " << c->objectName().toStdString();
                ui->sstObjekt->setCurrentIndex(reiter);
                bild(QStringLiteral("krankenkasse_gruppen_") + platform::server::demoArtText(GetParam())
                    + QLatin1Char('_') + ik);
            }
        }
    }
    EXPECT_EQ(geprüft, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, KrankenkasseJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

// Every address and contact box typed into key by key, saved and the record chosen again: each
// field stored as typed and shown again.
TEST_F(Krankenkasse, JedesAnschriftFeldGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("101000015");
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    partnertest::anschriftRundreise(
        ui,
        QStringLiteral("Krankenkasse"),
        ik,
        11,
        [this] {
            meldungen.clear();
            speichern();
            ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
        },
        [&] { wählen(ik); });
}

// The four name lines typed into key by key and another entry of each catalogue list chosen,
// saved and the insurer chosen again: each field stored as typed or chosen and shown again.
TEST_F(Krankenkasse, NamenszeilenUndKatalogfelderGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("101000015");
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    const std::pair<platform::ui::TextBox*, const char*> zeilen[]
        = {{ui->txtNAM_0, "NAM1"}, {ui->txtNAM_1, "NAM2"}, {ui->txtNAM_2, "NAM3"}, {ui->txtNAM_3, "NAM4"}};
    for (const auto& [box, spalte] : zeilen)
        partnertest::tippen(box, QStringLiteral("Zeile ") + QString::fromUtf8(spalte));
    const std::pair<platform::ui::ComboBox*, const char*> listen[] = {{ui->comBundesland, "Bundesland"},
        {ui->comKostenträgerArt, "KostenträgerArt"},
        {ui->comKostenträgerTyp, "KostenträgerTyp"}};
    QHash<QString, QString> gewählt;
    for (const auto& [box, spalte] : listen) {
        ASSERT_GT(box->ListCount(), 2) << spalte;
        box->setListIndex(box->ListIndex() == box->ListCount() - 1 ? 1 : box->ListCount() - 1);
        gewählt.insert(QString::fromUtf8(spalte), box->Text());
    }
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    for (const auto& [box, spalte] : zeilen)
        EXPECT_EQ(feld(spalte, "101000015"), QStringLiteral("Zeile ") + QString::fromUtf8(spalte)) << spalte;
    for (const auto& [box, spalte] : listen)
        EXPECT_EQ(feld(spalte, "101000015"), gewählt.value(QString::fromUtf8(spalte)).section(QLatin1Char(';'), 0, 0))
            << spalte;
    wählen(QStringLiteral("102000026"));
    wählen(ik);
    for (const auto& [box, spalte] : zeilen)
        EXPECT_EQ(box->Text(), QStringLiteral("Zeile ") + QString::fromUtf8(spalte)) << spalte;
    for (const auto& [box, spalte] : listen)
        EXPECT_EQ(box->Text(), gewählt.value(QString::fromUtf8(spalte))) << spalte;
}

// Each of the fifteen group lists and the internal distributor set to another entry, saved and
// the insurer chosen again: each column holds the chosen entry's number and the form shows it.
TEST_F(Krankenkasse, GruppenUndVerteilerGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("101000015");
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    auto felder = form->Gruppenfelder();
    ASSERT_EQ(felder.size(), 15u);
    felder.emplace_back(ui->comInternerVerteiler, QStringLiteral("InternerVerteiler"));
    QHash<QString, QString> gewählt;
    QHash<QString, qint32> nummer;
    for (const auto& [box, name] : felder) {
        ASSERT_GT(box->ListCount(), 2) << name.toStdString();
        // Another entry than the one shown, different from field to field where the list allows.
        int i = 1 + int(gewählt.size()) % (box->ListCount() - 1);
        if (i == box->ListIndex())
            i = i == 1 ? 2 : 1;
        box->setListIndex(i);
        gewählt.insert(name, box->Text());
        nummer.insert(name, box->ItemData(i));
    }
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    QSqlQuery q = abfrage(QStringLiteral("SELECT * FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {ik});
    ASSERT_TRUE(q.isValid());
    const QSqlRecord satz = q.record();
    for (const auto& [box, name] : felder) {
        int spalte = -1;
        for (int c = 0; c < satz.count(); ++c)
            if (satz.fieldName(c).compare(name, Qt::CaseInsensitive) == 0)
                spalte = c;
        ASSERT_GE(spalte, 0) << name.toStdString();
        EXPECT_EQ(q.value(spalte).toInt(), nummer.value(name)) << name.toStdString();
    }
    wählen(QStringLiteral("102000026"));
    wählen(ik);
    for (const auto& [box, name] : felder)
        EXPECT_EQ(box->Text(), gewählt.value(name)) << name.toStdString();
}

// "&Speichern" of the notes frame writes the notes alone, in the display mode too: the lines
// without an empty last one, and blanks only as no lines.
TEST_F(Krankenkasse, NotizenAlleinGespeichert)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("101000015");
    wählen(ik);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    const QString name = ui->txtName->Text();
    ui->txtHinweisText->setText(QStringLiteral("erste\r\n\r\ndritte\r\n"));
    ui->txtName->setText(QStringLiteral("nicht gespeichert"));
    form->cmdHinweisSpeichern_Click();
    EXPECT_TRUE(ui->lblNotizVorhanden->isVisibleTo(form));
    EXPECT_EQ(feld("Name", "101000015"), name) << "only the notes are written";
    wählen(QStringLiteral("102000026"));
    wählen(ik);
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("erste\r\n\r\ndritte"));
    EXPECT_EQ(ui->txtName->Text(), name);
    ui->txtHinweisText->setText(QStringLiteral("   "));
    form->cmdHinweisSpeichern_Click();
    EXPECT_FALSE(ui->lblNotizVorhanden->isVisibleTo(form));
    wählen(QStringLiteral("102000026"));
    wählen(ik);
    EXPECT_TRUE(ui->txtHinweisText->Text().isEmpty()) << ui->txtHinweisText->Text().toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The link grid down to its last row and up again: deleting the only link empties its cells and
// keeps the row, a take-over without "IK Nach" writes nothing, the first take-over fills row 1,
// the next appends row 2; a priority of 50 is stored as 51. Saved, the links come back.
TEST_F(Krankenkasse, VerknüpfungenLeerenFüllenUndAnhängen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("102000026");
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    auto* g = ui->grdKostenträgerVerknüpfung;
    while (g->Rows() > 2) {
        g->setRow(1);
        ui->cmdVerknüpfungLöschen->click();
    }
    g->setRow(1);
    ui->cmdVerknüpfungLöschen->click();
    ASSERT_EQ(g->Rows(), 2);
    for (int c = 1; c < g->Cols(); ++c)
        EXPECT_TRUE(g->TextMatrix(1, c).isEmpty()) << c;
    ui->txtIKNach->setText(QString());
    ui->cmdVerknüpfungÜbernehmen->click();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
    ui->txtIKNach->setText(QStringLiteral("109900019"));
    ui->txtPriorität->setText(QStringLiteral("50"));
    ui->cmdVerknüpfungÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), ik);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("109900019"));
    EXPECT_EQ(g->TextMatrix(1, 17), QStringLiteral("51"));
    ui->txtIKNach->setText(QStringLiteral("109900027"));
    ui->txtPriorität->setText(QStringLiteral("49"));
    ui->cmdVerknüpfungÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("109900027"));
    EXPECT_EQ(g->TextMatrix(2, 17), QStringLiteral("49"));
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    wählen(QStringLiteral("101000015"));
    wählen(ik);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("109900019"));
    EXPECT_EQ(g->TextMatrix(1, 17), QStringLiteral("51"));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("109900027"));
    EXPECT_EQ(g->TextMatrix(2, 17), QStringLiteral("49"));
}

// Deleting an insurer asks with its name and IK: No keeps the record, Yes removes it.
TEST_F(Krankenkasse, LöschenFragtUndEntferntDieKasse)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("102000026");
    wählen(ik);
    const QString name = ui->txtName->Text().trimmed();
    const QString frage = QStringLiteral("Sie haben die Krankenkasse ") + name
        + QStringLiteral("\r\nmit der Institutkennung ") + ik
        + QStringLiteral(" zum Löschen ausgewählt.\r\n\nWollen Sie diese Krankenkasse wirklich löschen?");
    const auto anzahl = [&] {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Krankenkasse\" WHERE \"IK\" = ?"), {ik}).value(0).toInt();
    };
    ASSERT_EQ(anzahl(), 1);
    for (const qint32 antwort : {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja}) {
        wählen(ik);
        ui->mnuObjektLöschen->trigger();
        meldungen.clear();
        antworten = {antwort};
        ui->cmdNeu->click();
        ASSERT_FALSE(meldungen.isEmpty());
        EXPECT_EQ(meldungen[0], frage);
        EXPECT_EQ(anzahl(), antwort == framework::dialog::Antwort::Ja ? 0 : 1) << meldungen.join('\n').toStdString();
    }
}

// A user who may only look (the demo's AUSKUNFT) is offered no new, change or delete, and the
// server refuses a write with its German text: the insurer stays as it was.
TEST_F(Krankenkasse, AuskunftOhneAenderungsrecht)
{
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    for (int i : {1, 3, 4})
        EXPECT_FALSE(ui->ToolObjekt->Buttons(i)->Visible()) << i;
    ASSERT_GT(ui->comKennung->ListCount(), 0);
    ui->comKennung->setListIndex(0);
    form->comKennung_Click();
    const QString ik = ui->txtKennung->Text();
    const QString name = feld("Name", ik.toUtf8().constData());
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Krankenkasse"));
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '") + ik + QLatin1Char('\''))});
    QString text;
    try {
        platform::automation::callMethod(o, QStringLiteral("Edit"));
        platform::automation::Args a;
        a.name(QStringLiteral("Name"), Variant(QStringLiteral("Fremd")));
        platform::automation::invoke(
            o, QStringLiteral("KrankenkasseSchreiben"), platform::automation::InvokeKind::Method, a);
        platform::automation::callMethod(o, QStringLiteral("Update"));
    } catch (const platform::automation::AutomationError& f) {
        text = f.description();
    }
    EXPECT_EQ(text, QStringLiteral("Keine Berechtigung, Krankenkasse zu ändern.")) << text.toStdString();
    EXPECT_EQ(feld("Name", ik.toUtf8().constData()), name);
}

namespace
{

/// The insurer dialog on an insurer's installation, where the certificate tab can be changed.
class KrankenkasseBeiDerKasse : public Krankenkasse
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

} // namespace

// The certificate tab's contact person and the key's end of validity typed in, saved twice (a new
// part, then the stored part changed) and the insurer chosen again: the boxes show what was typed.
TEST_F(KrankenkasseBeiDerKasse, ZertifikatsteilGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    ASSERT_GE(ui->comKennung->ListCount(), 2);
    const QString ik = ui->comKennung->List(0).left(9);
    const QString anderes = ui->comKennung->List(1).left(9);
    auto* kontakt = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtVerschlüsselungAnsprechpartner"));
    auto* bis = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtSchlüsselGültigBis"));
    ASSERT_TRUE(kontakt && bis);
    int jahre = 2;
    for (const char* name : {"Frau Erstmals", "Herr Zweitmals"}) {
        SCOPED_TRACE(name);
        const QDate datum = QDate::currentDate().addYears(++jahre);
        wählen(ik);
        knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ASSERT_TRUE(kontakt->isEnabled() && bis->isEnabled());
        partnertest::tippen(kontakt, QString::fromUtf8(name));
        partnertest::tippen(bis, datum.toString(QStringLiteral("dd.MM.yyyy")));
        meldungen.clear();
        speichern();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
        kontakt->setText(QString());
        bis->setText(QString());
        wählen(anderes);
        wählen(ik);
        EXPECT_EQ(kontakt->Text(), QString::fromUtf8(name));
        EXPECT_EQ(bis->Text(), zertifikat::DatumFormatiert(datum));
    }
}
