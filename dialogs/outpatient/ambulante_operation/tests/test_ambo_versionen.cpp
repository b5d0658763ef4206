// SPDX-License-Identifier: GPL-3.0-or-later
#include "ambo_fixture.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "platform/ui/grid.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>

namespace ambotest
{

namespace
{

/// The structure key of each tag by version, as the message format lays it down.
QString erwarteterSchlüssel(const QString& tag, int v)
{
    if (tag == QLatin1String("INV"))
        return v <= 6 ? QStringLiteral("INV")
            : v <= 10 ? QStringLiteral("INV07")
            : v == 11 ? QStringLiteral("INV11")
                      : QStringLiteral("INV12");
    if (tag == QLatin1String("NAD"))
        return v <= 6 ? QStringLiteral("NAD") : v <= 11 ? QStringLiteral("NAD07") : QStringLiteral("NAD12");
    if (tag == QLatin1String("RZA")) {
        const char* k[] = {"",
            "RZA11",
            "RZA11",
            "RZA11",
            "RZA11",
            "RZA03",
            "RZA04",
            "RZA04",
            "RZA08",
            "RZA09",
            "RZA09",
            "RZA11",
            "RZA12",
            "RZA12",
            "RZA12",
            "RZA12",
            "RZA12"};
        return QString::fromLatin1(k[v]);
    }
    if (tag == QLatin1String("BDG"))
        return v <= 8 ? QStringLiteral("BDG06") : v <= 11 ? QStringLiteral("BDG09") : QStringLiteral("BDG12");
    if (tag == QLatin1String("PRZ"))
        return v <= 4 || v >= 11 ? QStringLiteral("PRZ11") : QStringLiteral("PRZ05");
    if (tag == QLatin1String("ENA")) {
        const char* k[] = {"",
            "ENA03",
            "ENA03",
            "ENA03",
            "ENA03",
            "ENA05",
            "ENA06",
            "ENA06",
            "ENA06",
            "ENA06",
            "ENA10",
            "ENA11",
            "ENA12",
            "ENA12",
            "ENA12",
            "ENA12",
            "ENA12"};
        return QString::fromLatin1(k[v]);
    }
    if (tag == QLatin1String("EZV"))
        return v <= 11 ? QStringLiteral("EZV03") : QStringLiteral("EZV12");
    if (tag == QLatin1String("DPV"))
        return QStringLiteral("DPV04");
    if (tag == QLatin1String("IBE"))
        return QStringLiteral("IBE16");
    if (tag == QLatin1String("LEI"))
        return QStringLiteral("LEI11");
    return tag;
}

} // namespace

class AmboVersion : public Ambo, public ::testing::WithParamInterface<int>
{
};

TEST_P(AmboVersion, GelesenGeschriebenUndWiederGelesenGleicheSegmente)
{
    const int v = GetParam();
    const qint32 nr = anlegen(v, QStringLiteral("M"), v == 15);
    öffnen(nr);
    ASSERT_EQ(form->Version(), v) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, ambo::frmDialog::VariantenKennung(v));
    const auto gelesen = alleSegmente(N::Kopf.Segmente);
    ASSERT_FALSE(gelesen.empty());
    const auto geschrieben = alleSegmente(form->FormfelderAuslesen());
    EXPECT_EQ(geschrieben, gelesen);
    for (const std::string& text : geschrieben) {
        const QStringList s = QString::fromStdString(text).split(QLatin1Char('|'));
        EXPECT_EQ(s.value(0), erwarteterSchlüssel(s.value(1), v)) << text;
    }
    EXPECT_EQ(ui->txtKHVersichertenKennzeichen->Text(), QStringLiteral("A2029990"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ambulante Operation - Fall: A2029990 - im Tessaro Server"));

    // Saved through the form and read again: the same segments.
    ändernUndSpeichern();
    öffnen(nr);
    EXPECT_EQ(alleSegmente(N::Kopf.Segmente), gelesen) << meldungen.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Versionen, AmboVersion, ::testing::Values(1, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16));

TEST_F(Ambo, SummenNachDemLesen)
{
    // Version 16: 165,96 + 2 × 45,78 − 2,31 (a deduction), single payment 12,50, flat rate 10,00.
    öffnen(anlegen(16));
    EXPECT_DOUBLE_EQ(form->EntgeltSumme, 255.21);
    EXPECT_DOUBLE_EQ(form->EntgeltSummeOhneFestbetrag, 257.52);
    EXPECT_DOUBLE_EQ(form->EntgeltSummeHonorar, 257.52);
    EXPECT_DOUBLE_EQ(form->ErmittelterRechnungsbetrag, 277.71);
    EXPECT_EQ(ui->lblGesamtENA->Caption(), QStringLiteral("255,21"));
    EXPECT_EQ(ui->lblFeld_5->Caption(), QStringLiteral("277,71"));
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(3, 5), QStringLiteral("(-)2,31"));
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(2, 0), QStringLiteral("2"));
}

TEST_F(Ambo, VersionswechselBehältDieEntgeltzeilenUnterIhrenTiteln)
{
    öffnen(anlegen(11));
    V::ModusÄndernSetzen();
    ASSERT_EQ(ui->grdEntgelt->Rows(), 4);
    EXPECT_EQ(ui->grdEntgelt->Cols(), 11);
    ui->scrVersion->setValue(12);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("AMBO12"));
    EXPECT_EQ(ui->grdEntgelt->Cols(), 15);
    EXPECT_EQ(ui->grdEntgelt->Rows(), 4);
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 1), QStringLiteral("00031102"));
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(0, 14), QStringLiteral("Anzahl Gennummer"));
    EXPECT_FALSE(ui->txtNameVersicherter_7->isHidden());
    // Down to version 4 the lists are laid out afresh.
    ui->scrVersion->setValue(4);
    EXPECT_EQ(ui->grdEntgelt->Rows(), 2);
    EXPECT_TRUE(ui->grdEntgelt->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(ui->txtNameVersicherter_7->isHidden());
    EXPECT_EQ(ui->txtENA_2->MaxLength(), 5);
    EXPECT_EQ(ui->txtKKFallNr->MaxLength(), 12);
}

namespace
{

/// What the form shows of its lists and controls: every grid's cells, every control's hidden
/// state and the control holding the focus; with `gestalt` also each grid's current cell, column
/// widths and alignments, which a rebuild lays out afresh from the titles.
QStringList formZustand(QWidget* form, bool gestalt)
{
    QStringList z;
    for (auto* g : form->findChildren<platform::ui::Grid*>()) {
        z << g->objectName() + QStringLiteral(" %1x%2").arg(g->Rows()).arg(g->Cols());
        if (gestalt) {
            z << QStringLiteral("  @%1/%2").arg(g->Row()).arg(g->Col());
            for (int c = 0; c < g->Cols(); ++c)
                z << QStringLiteral("  Spalte %1: %2 %3").arg(c).arg(g->ColWidth(c)).arg(g->ColAlignment(c));
        }
        z << g->TextBlock(0, 0, g->Rows(), g->Cols());
    }
    for (auto* w : form->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            z << w->objectName() + (w->isHidden() ? QStringLiteral(" verborgen") : QStringLiteral(" gezeigt"));
    QWidget* fokus = QApplication::focusWidget();
    z << QStringLiteral("Fokus: ") + (fokus ? fokus->objectName() : QString());
    return z;
}

/// The lines of the two states that differ, one "vorher | nachher" pair a line: empty when
/// they are the same.
std::string unterschiede(const QStringList& vorher, const QStringList& nachher)
{
    std::string u;
    for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
        const QString a = vorher.value(i), b = nachher.value(i);
        if (a != b)
            u += (a + QStringLiteral(" | ") + b + QLatin1Char('\n')).toStdString();
    }
    return u;
}

} // namespace

TEST_F(Ambo, VersionswechselHinUndZurückLässtListenUndSteuerelementeWieSieWaren)
{
    // Back in the first version every cell and control is as the invoice showed them; each
    // further change there and back leaves the lists laid out as the first one did.
    öffnen(anlegen(11));
    V::ModusÄndernSetzen();
    ASSERT_EQ(ui->grdEntgelt->Rows(), 4);
    const QStringList geöffnet = formZustand(form, false);
    ui->scrVersion->setValue(12);
    ASSERT_EQ(ui->grdEntgelt->Cols(), 15);
    const QStringList inZwölf = formZustand(form, true);
    ui->scrVersion->setValue(11);
    EXPECT_EQ(unterschiede(geöffnet, formZustand(form, false)), std::string());
    const QStringList zurück = formZustand(form, true);
    ui->scrVersion->setValue(12);
    EXPECT_EQ(unterschiede(inZwölf, formZustand(form, true)), std::string());
    ui->scrVersion->setValue(11);
    EXPECT_EQ(unterschiede(zurück, formZustand(form, true)), std::string());
}

TEST_F(Ambo, SichtbarkeitJeVersion)
{
    öffnen(anlegen(16));
    struct Fall
    {
        int version;
        const char* steuerelement;
        bool sichtbar;
    };
    const Fall fälle[] = {{16, "txtINV_0", true},
        {15, "txtINV_0", false},
        {16, "frmIBE", true},
        {15, "frmIBE", false},
        {14, "comFachabteilungBDG", true},
        {13, "comFachabteilungBDG", false},
        {11, "frmLEI", true},
        {10, "frmLEI", false},
        {10, "lblFeld_36", true},
        {11, "lblFeld_36", false},
        {5, "frmPRZ_0", true},
        {4, "frmPRZ_0", false},
        {12, "cmbVersichertenArt", true},
        {12, "cmbVersichertenStatus12", false},
        {11, "cmbVersichertenStatus12", true},
        {11, "cmbVersichertenArt", false},
        {16, "cmbErmaechtigung", false}};
    V::ModusÄndernSetzen();
    for (const Fall& f : fälle) {
        ui->scrVersion->setValue(f.version);
        auto* w = form->findChild<QWidget*>(QString::fromUtf8(f.steuerelement));
        ASSERT_TRUE(w) << f.steuerelement;
        EXPECT_EQ(!w->isHidden(), f.sichtbar) << f.steuerelement << " in " << f.version;
    }
}

TEST_F(Ambo, SteuerElementeSegment)
{
    öffnen(anlegen(11));
    auto ergebnis = [this](const char* tag) { return form->SteuerElementeSegment(QString::fromUtf8(tag)).asArray(); };
    EXPECT_EQ(ergebnis("DEN").upperBound(), 0);
    EXPECT_EQ(ergebnis("FHL").upperBound(), 1);
    EXPECT_EQ(platform::automation::toLong(ergebnis("FHL").at(0).asArray().at(1)), 8);
    EXPECT_EQ(platform::automation::toLong(ergebnis("FKT").at(0).asArray().at(1)), 7);
    EXPECT_EQ(ergebnis("FKT").upperBound(), 4);
    // Version 11 shows three procedure fields after the grid, version 10 two.
    EXPECT_EQ(ergebnis("PRZ").upperBound(), 4);
    N::Kopf.NachrichtenKennung = QStringLiteral("AMBO10");
    EXPECT_EQ(ergebnis("PRZ").upperBound(), 3);
    // Version 1 counts as 0: the lists below 7 and for 1 to 5.
    N::Kopf.NachrichtenKennung = QStringLiteral("AMBO");
    EXPECT_EQ(ergebnis("INV").upperBound(), 7);
    EXPECT_EQ(ergebnis("RZA").upperBound(), 15);
    N::Kopf.NachrichtenKennung = QStringLiteral("AMBO07");
    EXPECT_EQ(ergebnis("RZA").upperBound(), 7);
    EXPECT_EQ(platform::automation::toLong(ergebnis("RZA").at(0).asArray().at(1)), 3);
}

TEST_F(Ambo, ReiterBilder)
{
    platform::ui::deutscheOberflaecheLaden();
    öffnen(anlegen(16, QStringLiteral("M"), true));
    for (int i = 0; i < ui->sstBenutzer->count(); ++i) {
        ui->sstBenutzer->setCurrentIndex(i);
        bild(QStringLiteral("ambo_reiter_%1").arg(i));
    }
}

/// The form on each kind of demo installation.
class AmboDemo : public quarzeltest::QuarzelDemoTest<ambo::frmDialog, Ui::frmDialog>
{
};

TEST_P(AmboDemo, JedeOperationDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AMBO%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AmboDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"AMBO%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(AmboDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"AMBO%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AmboDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"AMBO%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AmboDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"AMBO%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, AmboDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace ambotest
