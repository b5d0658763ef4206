// SPDX-License-Identifier: GPL-3.0-or-later
// review_case_search: the search condition as a table of criteria, the start parameters, and
// the form against the stand-in's hospital installation with the details of a case.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/review_case_search/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/ui/uebersetzung.h"

namespace
{

using falldialogsuche::Kriterien;
using falldialogsuche::Suchbedingung;

struct Fall
{
    const char* name;
    Kriterien k;
    const char* enthält; ///< a part the condition holds ("" for an empty condition)
    const char* nicht; ///< a part it must not hold, or nullptr
};

Kriterien datum(const char* von, const char* bis)
{
    Kriterien k;
    k.von = QString::fromUtf8(von);
    k.bis = QString::fromUtf8(bis);
    return k;
}
Kriterien nummer(const char* n, bool gleich)
{
    Kriterien k;
    k.aufnahmeNummer = QString::fromUtf8(n);
    k.gleich = gleich;
    return k;
}
Kriterien partner(const char* krankenhaus, const char* gruppe, qint32 vorsystem)
{
    Kriterien k;
    k.krankenhausIK = QString::fromUtf8(krankenhaus);
    k.kassengruppeIK = QString::fromUtf8(gruppe);
    k.vorsystem = vorsystem;
    return k;
}
Kriterien zustände(QList<int> boxen)
{
    Kriterien k;
    k.zustände = std::move(boxen);
    return k;
}

const Fall fälle[] = {
    {"EndeOhneZeitZaehltGanz", datum("01.01.2026", "31.01.2026"), "{ts '2026-01-31 23:59:59'}", nullptr},
    {"EndeMitZeit", datum("01.01.2026", "31.01.2026 12:30"), "{ts '2026-01-31 12:30:00'}", nullptr},
    {"KeinEndeKeinDatum", datum("01.01.2026", ""), "", "AnfrageFalldialog"},
    {"EndeKeinDatum", datum("01.01.2026", "morgen"), "", "AnfrageFalldialog"},
    {"GleichGetrimmt", nummer("  A2026 ", true), "FallNrKH = 'A2026'", nullptr},
    {"EnthaeltMitQuote", nummer("O'1%", false), "FallNrKH LIKE '%O''1\\%%' ESCAPE '\\'", nullptr},
    {"Krankenhaus", partner("260100013", "", 0), "IKKH = '260100013'", "IKKrankenkassenGruppe"},
    {"Kassengruppe", partner("", "109000093", 0), "IKKrankenkassenGruppe = '109000093'", "IKKH"},
    {"Vorsystem", partner("", "", 3), "FallKH.Vorsystem = 3", nullptr},
    {"ZustandBoxen", zustände({0, 1}), "IN ('FDI01', 'FDI11', 'FDK01', 'FDK11', 'FDI11', 'FDK11')", nullptr},
    {"LaufenderFalldialog", zustände({2}), "AbgeschlossenFalldialog IS NULL", "SegmentPruefvV"},
    {"NurBox11", zustände({11}), "", "Status"},
};

class Bedingung : public testing::TestWithParam<Fall>
{
};

TEST_P(Bedingung, EnthaeltNurLiterale)
{
    const Fall& f = GetParam();
    const auto b = Suchbedingung(f.k);
    ASSERT_TRUE(b);
    if (*f.enthält) {
        EXPECT_TRUE(b->contains(QString::fromUtf8(f.enthält))) << b->toStdString();
    }
    if (f.nicht) {
        EXPECT_FALSE(b->contains(QString::fromUtf8(f.nicht))) << b->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Falldialog, Bedingung, testing::ValuesIn(fälle), [](const auto& i) { return std::string(i.param.name); });

TEST(FalldialogStart, ParameterNurAlsZahlen)
{
    EXPECT_EQ(
        falldialogsuche::StartParameter(QStringLiteral("-N260100013 ")), std::pair(QStringLiteral("260100013"), 0));
    EXPECT_EQ(falldialogsuche::StartParameter(QStringLiteral("-N260100013-F4711 ")),
        std::pair(QStringLiteral("260100013"), 4711));
    // A quote or a longer number is no IK, and no text enters as the case.
    EXPECT_EQ(falldialogsuche::StartParameter(QStringLiteral("-N26010001' OR 1=1 ")).first, QString());
    EXPECT_EQ(falldialogsuche::StartParameter(QStringLiteral("-N2601000139")).first, QString());
    EXPECT_EQ(falldialogsuche::StartParameter(QStringLiteral("-F\" OR 1=1")).second, 0);
    // A first day that is no date while the last one is: no condition, the form says so.
    EXPECT_FALSE(Suchbedingung(datum("gestern", "31.01.2026")));
}

class Falldialogsuche : public programmbasis::test::DialogTest<falldialogsuche::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    }
    void öffnen(const QString& parameter = {})
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(QStringLiteral("ADMIN"), parameter);
        ASSERT_TRUE(form);
    }
    /// The demo's case in a case dialog.
    static qint32 fallImFalldialog()
    {
        return abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"AnfrageFalldialog\" IS NOT NULL AND "
                                      "\"FallNrKH\" = 'MDK-2026-01'"))
            .value(0)
            .toInt();
    }
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
};

TEST_F(Falldialogsuche, FindetDenFallUndZeigtSeineDetails)
{
    öffnen();
    const qint32 nr = fallImFalldialog();
    ASSERT_GT(nr, 0);
    EXPECT_EQ(ui->comKrankenhaus->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(ui->cmbKKG->List(0), QStringLiteral("<Alle Krankenkassengruppen>"));
    // The admission number exactly, within the last year's requests.
    ui->txtVorgabeFallNummer->setText(QStringLiteral(" MDK-2026-01 "));
    Q_EMIT ui->lblAufnahmeNummerEnthält->Click();
    EXPECT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QStringLiteral("gleich"));
    ui->cmdSuchen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    const auto& e = form->Ergebnis();
    ASSERT_EQ(e.asArray().upperBound(), 1) << form->LetzteBedingung().toStdString();
    EXPECT_EQ(ui->lblAnzahlFälle->Caption(), QStringLiteral("1 Fälle gefunden"));
    EXPECT_EQ(platform::automation::toLong(e.asArray().at(1).asArray().at(20)), nr);
    EXPECT_TRUE(ui->lblFallAuswahl->Caption().startsWith(QStringLiteral("1. Fall ausgewählt: ")));
    // No state on the case: the insurer information's code.
    EXPECT_TRUE(ui->cmbStatusFalldialog->Text().startsWith(QStringLiteral("FDK01")))
        << ui->cmbStatusFalldialog->Text().toStdString();
    EXPECT_EQ(ui->txtAnzahlKAIN->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->txtAnzahlINKA->Text(), QStringLiteral("1"));
    // The newest admission of the variant; each diagnosis once, the secondary key in brackets.
    EXPECT_EQ(ui->txtAufnahmediagnosen->Text(), QStringLiteral("I21.0\r\nE11.9\r\n"));
    EXPECT_EQ(ui->txtEntlassungHauptdiagnosen->Text(), QStringLiteral("I21.0 (I10.0)\r\n"));
    EXPECT_EQ(ui->txtEntlassungNebendiagnosen->Text(), QStringLiteral("E11.9\r\n"));
    // A repeated operation is written again.
    EXPECT_EQ(ui->txtEntlassungProzeduren->Text(), QStringLiteral("8-837.00\r\n8-83b.0c\r\n8-837.00\r\n"));
    EXPECT_TRUE(ui->txtEntgelte->Text().startsWith(QStringLiteral("Rechnungsnummer: R-1001\r\n")))
        << ui->txtEntgelte->Text().toStdString();
    EXPECT_TRUE(ui->txtEntgelte->Text().contains(QStringLiteral("F60B ("))) << ui->txtEntgelte->Text().toStdString();
    EXPECT_TRUE(ui->txtEntgelte->Text().contains(QStringLiteral("): [2*2450,50] 4901,00\r\n")))
        << ui->txtEntgelte->Text().toStdString();
    // The double click opens the hospital case.
    ui->grdFälle->setRow(1);
    Q_EMIT ui->grdFälle->DblClick();
    ASSERT_EQ(sitzung().gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_TRUE(sitzung().gestartet[0].second.contains(QStringLiteral("-F")))
        << sitzung().gestartet[0].second.toStdString();
    for (int tab = 0; tab < 4; ++tab) {
        ui->sstObjekt->setTab(tab);
        bild(QStringLiteral("review_case_search_") + QString::number(tab));
    }
}

// The request period opens on the last year in the form's date format; Enter expands a short
// date with the time of the day's start or end, and a second Enter searches up to that minute.
TEST_F(Falldialogsuche, DatumsfelderInIhremFormatMitKurzeingabe)
{
    öffnen();
    const QDate heute = QDate::currentDate();
    EXPECT_EQ(ui->txtAufnahmeDatum->Text(), heute.addDays(-365).toString(QStringLiteral("dd.MM. yyyy")));
    EXPECT_EQ(ui->txtBis->Text(), heute.toString(QStringLiteral("dd.MM. yyyy")));
    // Entering the box selects its whole text.
    Q_EMIT ui->txtBis->GotFocus();
    EXPECT_EQ(ui->txtBis->SelStart(), 0);
    EXPECT_EQ(ui->txtBis->SelLength(), ui->txtBis->Text().size());
    const auto enter = [](platform::ui::TextBox* t) {
        int taste = 13;
        Q_EMIT t->KeyPress(taste);
    };
    ui->txtAufnahmeDatum->setText(QStringLiteral("T-400"));
    enter(ui->txtAufnahmeDatum);
    EXPECT_EQ(ui->txtAufnahmeDatum->Text(),
        heute.addDays(-400).toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 00:00"));
    ui->txtBis->setText(QStringLiteral("T-1"));
    enter(ui->txtBis);
    const QDate gestern = heute.addDays(-1);
    EXPECT_EQ(ui->txtBis->Text(), gestern.toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 23:59"));
    ui->txtVorgabeFallNummer->setText(QStringLiteral("MDK-2026-01"));
    enter(ui->txtBis);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(
        form->LetzteBedingung().contains(gestern.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59")))
        << form->LetzteBedingung().toStdString();
    EXPECT_TRUE(form->LetzteBedingung().contains(heute.addDays(-400).toString(QStringLiteral("yyyy-MM-dd"))))
        << form->LetzteBedingung().toStdString();
    EXPECT_TRUE(ui->lblAnzahlFälle->Caption().endsWith(QStringLiteral(" Fälle gefunden")));
}

// A user who may see one hospital only finds its cases listed as soon as the dialog opens.
TEST_F(Falldialogsuche, EinzigesKrankenhausSuchtSofort)
{
    const qint32 haus
        = abfrage(QStringLiteral("SELECT k.\"Nummer\" FROM \"Krankenhaus\" k JOIN \"FallKK\" f ON f.\"IKKH\" = "
                                 "k.\"IK\" WHERE f.\"FallNrKH\" = 'MDK-2026-01'"))
              .value(0)
              .toInt();
    ASSERT_GT(haus, 0);
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'ADMIN'"),
        {QString::number(haus)});
    öffnen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ASSERT_EQ(ui->comKrankenhaus->ListCount(), 2);
    EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 1);
    EXPECT_TRUE(ui->lblAnzahlFälle->Caption().endsWith(QStringLiteral(" Fälle gefunden")));
    EXPECT_TRUE(form->LetzteBedingung().contains(
        QStringLiteral("IKKH = '") + ui->comKrankenhaus->Text().left(9) + QLatin1Char('\'')))
        << form->LetzteBedingung().toStdString();
    EXPECT_FALSE(ui->comKennung->isHidden());
    bool gefunden = false;
    for (int r = 1; r < ui->grdFälle->Rows(); ++r)
        gefunden = gefunden || ui->grdFälle->TextMatrix(r, 2) == QLatin1String("MDK-2026-01");
    EXPECT_TRUE(gefunden);
}

// Each search label shows whole and keeps a gap to the field it names, in the form's own font.
TEST_F(Falldialogsuche, BeschriftungenLassenIhrenFeldernRaum)
{
    öffnen();
    form->show();
    const std::pair<platform::ui::Label*, QWidget*> paare[] = {
        {ui->lblKrankenhaus, ui->comKrankenhaus},
        {ui->lblAufnahmenummer, ui->lblAufnahmeNummerEnthält},
        {ui->lblKKG, ui->cmbKKG},
        {ui->lblMDKDatum, ui->txtAufnahmeDatum},
        {ui->lblVorsystem, ui->cmbVorsystem},
    };
    for (const auto& [label, feld] : paare) {
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(text, label->width()) << label->objectName().toStdString();
        EXPECT_GE(feld->x() - (label->x() + text), 4) << label->objectName().toStdString();
    }
}

TEST_F(Falldialogsuche, ZustaendeUndNummerGrenzenEin)
{
    öffnen();
    // The information code of the insurer's message.
    ui->txtVorgabeFallNummer->setText(QStringLiteral("MDK-2026"));
    ui->chkFallDialog_0->setValue(1);
    ui->cmdSuchen->click();
    EXPECT_EQ(form->Ergebnis().asArray().upperBound(), 1) << form->LetzteBedingung().toStdString();
    ui->chkFallDialog_0->setValue(0);
    ui->chkFallDialog_4->setValue(1);
    ui->cmdSuchen->click();
    EXPECT_EQ(ui->lblAnzahlFälle->Caption(), QStringLiteral("0 Fälle gefunden"));
    EXPECT_EQ(ui->grdFälle->Rows(), 2);
    ui->chkFallDialog_4->setValue(0);
    // A quote in the admission number is a character.
    ui->txtVorgabeFallNummer->setText(QStringLiteral("x' OR '1'='1"));
    ui->cmdSuchen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->lblAnzahlFälle->Caption(), QStringLiteral("0 Fälle gefunden"));
    ui->cmdSelektionLöschen_0->click();
    EXPECT_TRUE(ui->txtVorgabeFallNummer->Text().isEmpty());
}

} // namespace
