// SPDX-License-Identifier: GPL-3.0-or-later
// The case printout against the recording printer.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/toolbar.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace
{

using fallkh::test::FallDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;

class Druck : public FallDialog
{
protected:
    void SetUp() override
    {
        FallDialog::SetUp();
        quelle = std::make_shared<platform::print::RecordingPrinterSource>(QStringList {"Laser"}, "Laser");
        platform::print::setPrinterSource(quelle);
        // The print entries are offered only while a printer is there.
        framework::dialog::kalVORITesVorgabe::DruckerPrüfungSetzen([] { return true; });
        öffnen();
    }
    void TearDown() override
    {
        FallDialog::TearDown();
        platform::print::setPrinterSource(nullptr);
    }
    QStringList gedruckt() const
    {
        auto* s = quelle->surface(QStringLiteral("Laser"));
        return s ? s->texts() : QStringList();
    }
    std::shared_ptr<platform::print::RecordingPrinterSource> quelle;
};

TEST_F(Druck, DruckVonAllenZeilenAusEinerKopieDesZustands)
{
    // Without messages nothing is printed, not even the page head.
    form->FallDrucken();
    EXPECT_TRUE(gedruckt().isEmpty());

    ui->sstObjekt->setTab(2);
    fallÖffnen(fallMitNachrichten("C"));
    fallkh::ÜbersichtsZustand& z = form->Übersicht();
    const int n = z.Zeilen();
    ASSERT_GT(n, 0);
    // A file with a status letter, a single error text and a list of errors in the state.
    z.dateien.array()(1) = Variant(SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant::null(),
            Variant(4711),
            Variant(QStringLiteral("KH260100013.001")),
            Variant(QStringLiteral("Senden")),
            Variant(QStringLiteral("S")),
            Variant(QStringLiteral("01.02.2026")),
            Variant(QStringLiteral("R77")),
            Variant(QStringLiteral("260100013")),
            Variant(QStringLiteral("101000015")),
            Variant(QStringLiteral("DateiKommunikationsPartner"))}))}));
    z.fehler.array()(1) = Variant(QStringLiteral("Einzelner Fehler"));
    if (n >= 2)
        z.fehler.array()(2) = Variant(
            SafeArray::of({Variant::null(), Variant(QStringLiteral("Fehler A")), Variant(QStringLiteral("Fehler B"))}));
    ui->grdNachrichten->setRow(n);
    form->FallDrucken();
    const QStringList t = gedruckt();
    ASSERT_FALSE(t.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Seite 1")));
    // The page head: the case's person and stay, the country with its name.
    EXPECT_TRUE(t.contains(QStringLiteral("Fallinformationen drucken")));
    EXPECT_TRUE(t.contains(QStringLiteral(": ") + ui->txtName->Text()));
    EXPECT_TRUE(t.contains(QStringLiteral("Länderkennzeichen")));
    EXPECT_TRUE(t.contains(QStringLiteral(": D; Deutschland")));
    EXPECT_TRUE(t.contains(QStringLiteral(": ") + ui->comKennung->Text().section(QStringLiteral("; "), 0, 0)));
    EXPECT_EQ(t.count(QStringLiteral("Datum der Nachricht")), n);
    // Narrow cells are cut to their width, as the printer module cuts them.
    EXPECT_EQ(int(std::count_if(t.begin(), t.end(), [](const QString& s) { return s.startsWith("IK Kosten"); })), n);
    // The heading's column: the message date of the grid, and every row's status.
    for (int r = 1; r <= n; ++r) {
        EXPECT_TRUE(t.contains(ui->grdNachrichten->TextMatrix(r, 8))) << r;
        EXPECT_TRUE(t.contains(ui->grdNachrichten->TextMatrix(r, 9))) << r;
        EXPECT_TRUE(t.contains(
            QStringLiteral("Bindung an Dateien der Nachricht ") + QString::number(z.Nummer(r)) + QStringLiteral(":")))
            << r;
    }
    EXPECT_TRUE(t.contains(QStringLiteral("Einzelner Fehler")));
    if (n >= 2) {
        EXPECT_TRUE(t.contains(QStringLiteral("Fehler A")));
        EXPECT_TRUE(t.contains(QStringLiteral("Fehler B")));
    }
    EXPECT_GE(t.count(QStringLiteral("Fehlermeldung(en) :")), n >= 2 ? 2 : 1);
    // The file's status prints as a text; the overview's own state keeps its letter.
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& s) { return s.startsWith("versend"); }));
    EXPECT_EQ(z.DateiElement(1, 1, 4), QStringLiteral("S"));
    // The patient's name is cut off the info texts.
    const QString ende = QStringLiteral("; ") + ui->txtName->Text() + QStringLiteral(", ") + ui->txtVorname->Text();
    for (const QString& zeile : t)
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("Info : ")) && zeile.endsWith(ende)) << zeile.toStdString();
    EXPECT_EQ(ui->grdNachrichten->Row(), n);
    EXPECT_EQ(quelle->surface(QStringLiteral("Laser"))->documents().size(), 1u);
}

TEST_F(Druck, LangerFallBeginntNeueSeitenMitKopf)
{
    ui->mnuTrefferGrenze->trigger();
    auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmÜbersicht"));
    rahmen->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"))->setText(QStringLiteral("99"));
    rahmen->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"))->click();
    ui->sstObjekt->setTab(2);
    fallÖffnen(QStringLiteral("A2029990"));
    form->FallDrucken();
    const QStringList t = gedruckt();
    EXPECT_TRUE(t.contains(QStringLiteral("Seite 2")));
    const QString kopf = QStringLiteral("Fallinformationen drucken");
    EXPECT_GE(t.count(kopf), 2);
    EXPECT_EQ(t.count(QStringLiteral("Datum der Nachricht")), form->Übersicht().Zeilen());
    // Every page starts with its frame, page number and head.
    int seiten = 0;
    for (const QString& s : t)
        seiten += s.startsWith(QStringLiteral("Seite ")) ? 1 : 0;
    EXPECT_EQ(t.count(kopf), seiten);
}

TEST_F(Druck, KassennameNurBeiIkMitNamenUndInfoOhneDenNamenDesFalls)
{
    ui->sstObjekt->setTab(2);
    fallÖffnen(fallMitNachrichten("C"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GE(g->Rows(), 2);
    const QString ende = QStringLiteral("; ") + ui->txtName->Text() + QStringLiteral(", ") + ui->txtVorname->Text();
    // Row 1: an IK without a name and an info text ending in the case's name; the last row (when
    // it is another): an IK with its insurer and an info text that only holds the name inside.
    g->setTextMatrix(1, 1, QStringLiteral("987654321"));
    g->setTextMatrix(1, 7, QStringLiteral("Aufnahme") + ende);
    const int letzte = g->Rows() - 1;
    if (letzte > 1) {
        g->setTextMatrix(letzte, 1, QStringLiteral("123456789; AOK Testkasse"));
        g->setTextMatrix(letzte, 7, QStringLiteral("Entlassung") + ende + QStringLiteral(" ok"));
    }
    form->FallDrucken();
    const QStringList t = gedruckt();
    ASSERT_FALSE(t.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("987654321")));
    EXPECT_TRUE(t.contains(QStringLiteral("Info : Aufnahme")));
    int kassenZeilen = 0;
    for (int r = 1; r < g->Rows(); ++r)
        kassenZeilen += g->TextMatrix(r, 1).contains(QStringLiteral("; ")) ? 1 : 0;
    EXPECT_EQ(
        int(std::count_if(
            t.begin(), t.end(), [](const QString& s) { return s.startsWith(QStringLiteral("Krankenkasse : ")); })),
        kassenZeilen);
    if (letzte > 1) {
        EXPECT_TRUE(t.contains(QStringLiteral("Krankenkasse : AOK Testkasse")));
        EXPECT_TRUE(t.contains(QStringLiteral("123456789")));
        EXPECT_TRUE(t.contains(QStringLiteral("Info : Entlassung") + ende + QStringLiteral(" ok")));
    }
}

/// The case dialog with the platform's own printer collection in a home of its own: without
/// any CUPS queue the PDF printer prints into the documents folder.
class DruckOhneWarteschlange : public FallDialog
{
protected:
    void SetUp() override
    {
        altesHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // What an earlier form left to delete goes first: the first paint's watcher of this form
        // is made only while no other is pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FallDialog::SetUp();
        platform::print::setPrinterSource(nullptr);
        // The print entries follow the printer collection, as in the program.
        framework::dialog::kalVORITesVorgabe::DruckerPrüfungSetzen({});
    }
    void TearDown() override
    {
        FallDialog::TearDown();
        platform::print::setPrinterSource(nullptr);
        qputenv("HOME", altesHome);
    }
    /// Shows the form and lets its first paint decide the print entries.
    void zeigen()
    {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QTest::qWait(300);
    }
    platform::ui::ToolbarButton* druckKnopf() { return ui->ToolObjekt->Buttons(QStringLiteral("Drucken")); }
    QTemporaryDir home;
    QByteArray altesHome;
};

TEST_F(DruckOhneWarteschlange, DruckknopfDrucktInDenPdfDrucker)
{
    öffnen();
    zeigen();
    ASSERT_TRUE(druckKnopf()->Enabled());
    EXPECT_TRUE(ui->mnuObjektDrucken->isEnabled());
    platform::print::setCurrentPrinter(platform::print::pdfPrinterName());
    ui->sstObjekt->setTab(2);
    fallÖffnen(fallMitNachrichten("S"));
    ui->ToolObjekt->Buttons(QStringLiteral("Drucken"))->action()->trigger();
    const QStringList dateien = QDir(platform::print::pdfFolder()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(dateien.size(), 1) << meldungen.join('|').toStdString();
}

TEST_F(DruckOhneWarteschlange, OhneJedenDruckerSindDruckknopfUndMenueAus)
{
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    öffnen();
    zeigen();
    EXPECT_FALSE(druckKnopf()->Enabled());
    EXPECT_FALSE(ui->mnuObjektDrucken->isEnabled());
}

} // namespace
