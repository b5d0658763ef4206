// SPDX-License-Identifier: GPL-3.0-or-later
// "Entlassungsanzeige" headless against the server stand-in in this process, with the demo
// installation's discharge notices and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/anzeige301/tests/anzeige_fixture.h"
#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QDir>
#include <QLabel>

#include <functional>

namespace
{

using namespace anzeigetest;

class Entlassung : public AnzeigeTest<entlassung::frmDialog, Ui::frmDialog>
{
};

/// The texts of segments and segment groups, a group on one line (its members joined by " / "),
/// so that a tag found first on a line names a segment or a group led by it.
std::vector<std::string> gruppeJeZeile(const Variant& segmente)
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
    for (const char* kennung : {"ENTL16", "ENTL02", "ENTL11", "ENTL12", "PENT16"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        öffnen(nummern.last());
        const Variant vorher = gelesen(nummern.last(), "Segmente");
        ändernUndSpeichern();
        EXPECT_EQ(gruppeJeZeile(gelesen(nummern.last(), "Segmente")), gruppeJeZeile(vorher))
            << kennung << " " << meldungen.join('|').toStdString();
        this->schließen();
        meldungen.clear();
    }
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class EntlassungRunde : public messagetest::GetippteRunde<Entlassung>
{
};

TEST_F(EntlassungRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"ENTL16", "ENTL02", "ENTL11", "ENTL12", "PENT16"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        rundeOhneAbweichung(nummern.last(), kennung, 6);
        meldungen.clear();
    }
}

// Each date box of the form, typed key by key: the whole date is stored and shown again; a day
// the calendar does not have is refused before saving.
class EntlassungDatum : public messagetest::GetipptesDatum<Entlassung>
{
protected:
    qint32 datumsNachricht(const char* kennung) override { return demoNachrichten(kennung).value(0); }
    /// A discharge entry left in its boxes is taken into its list when the save asks.
    std::optional<qint32> übernehmenAntwort(const QString& text) const override
    {
        if (text.startsWith(QStringLiteral("Der Entlassungseintrag in den Eingabefeldern ist noch nicht übernommen.")))
            return framework::dialog::Antwort::Ja;
        return std::nullopt;
    }
};

GETIPPTES_DATUM_TESTS(EntlassungDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    EntlassungDatum,
    ::testing::Values(
        messagetest::Datumsbox {"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter", "ENTL16"},
        messagetest::Datumsbox {"txtAufnahmeTagAnzeige", "txtAufnahmeTag", "ENTL16"},
        messagetest::Datumsbox {"txtEntlassungsTagAnzeige", "txtEntlassungsTag", "ENTL16"},
        messagetest::Datumsbox {"txtDatumArbeitsunfähigkeitAnzeige", "txtDatumArbeitsunfähigkeit", "ENTL16"},
        messagetest::Datumsbox {"txtEntbindungstag1Anzeige", "txtEntbindungstag_1", "ENTL16"},
        messagetest::Datumsbox {"txtEntlassungsTagAnzeige", "txtEntlassungsTag", "PENT16"},
        // The dates of a discharge and of a department entry, stored once the entry is taken
        // into its list.
        messagetest::Datumsbox {
            "txtEntlassTagETLAnzeige", "txtEntlassTagETL", "ENTL16", -1, "grdETL", "cmdEntlassungV3Übernehmen"},
        messagetest::Datumsbox {"txtOperationstagAnzeige",
            "txtOperationstag",
            "ENTL16",
            -1,
            "grdFachabteilung",
            "cmdFachabteilungÜbernehmen"}),
    messagetest::datumsboxName);

// A discharge entry added through the entry editor and the ventilation hours typed into their
// box are what the save stores, and the notice opened again shows them.
TEST_F(Entlassung, NeuerEintragUndBeatmungsstundenBleibenBeimSpeichern)
{
    const qint32 nr = demoNachrichten("ENTL16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    const int vorher = form->Entlassungen.size();
    messagetest::tippen(ui->txtBeatmungsstunden, QStringLiteral("0042"));
    form->optDiagnoseTyp_Click(0);
    ui->txtEntlassTagETL->setText(QStringLiteral("20991231"));
    ASSERT_GT(ui->comFachabteilung->count(), 1);
    ui->comFachabteilung->setCurrentIndex(1);
    messagetest::tippen(ui->txtDiagnoseEntlassungVerlegung_0, QStringLiteral("K35.8"));
    ui->cmdEntlassungV3Übernehmen->click();
    ASSERT_EQ(form->Entlassungen.size(), vorher + 1) << meldungen.join('|').toStdString();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();

    const std::vector<std::string> s = gruppeJeZeile(gelesen(nr, "Segmente"));
    auto zeile = [&s](const char* anfang, const char* inhalt) {
        return std::find_if(s.begin(), s.end(), [&](const std::string& z) {
            return z.rfind(anfang, 0) == 0 && z.find(inhalt) != std::string::npos;
        }) != s.end();
    };
    EXPECT_TRUE(zeile("DAU04|DAU|", "|0042")) << "the ventilation hours";
    EXPECT_TRUE(zeile("ETL03|ETL|20991231|", "|K35.8|")) << "the new entry";

    schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->txtBeatmungsstunden->Text(), QStringLiteral("0042"));
    ASSERT_EQ(form->Entlassungen.size(), vorher + 1);
    EXPECT_EQ(form->Entlassungen.last().value(0), QStringLiteral("20991231"));
    EXPECT_EQ(form->Entlassungen.last().value(4), QStringLiteral("K35.8"));
    EXPECT_EQ(ui->grdETL->Rows(), vorher + 2);
}

// The saved notice is dated by its discharge day: with comfort entry the day of the display
// box, without it the day box when it names a real day; a day the calendar lacks gives the time
// of saving.
TEST_F(Entlassung, NachrichtDatumIstDerEntlassungstag)
{
    const qint32 nr = demoNachrichten("ENTL16").value(0);
    ASSERT_GT(nr, 0);
    const bool komfort = N::IstKomforterfassung;
    struct Fall
    {
        bool komfort;
        const char* box;
        const char* text;
        QDate erwartet;
    };
    const QDate heute = QDate::currentDate();
    for (const Fall& f : {Fall {false, "txtEntlassungsTag", "20240229", QDate(2024, 2, 29)},
             Fall {false, "txtEntlassungsTag", "20230230", heute},
             Fall {false, "txtEntlassungsTag", "2024031", heute},
             Fall {true, "txtEntlassungsTagAnzeige", "03.05.2024", QDate(2024, 5, 3)},
             Fall {true, "txtEntlassungsTagAnzeige", "", heute}}) {
        öffnen(nr);
        // The switch as the configuration gives it at start, set after the start has read it.
        N::IstKomforterfassung = f.komfort;
        V::ModusÄndernSetzen();
        form->findChild<platform::ui::TextBox*>(QString::fromUtf8(f.box))->setText(QString::fromUtf8(f.text));
        // No check, the change confirmed, and a day the calendar lacks stored as typed.
        antworten = {A::Nein, A::Ja, A::Ja};
        ui->cmdNeu->click();
        const QDateTime datum
            = platform::automation::fromOADate(platform::automation::toDouble(gelesen(nr, "NachrichtDatum")));
        EXPECT_EQ(datum.date(), f.erwartet) << f.box << " " << f.text << " " << meldungen.join('|').toStdString();
        schließen();
        form = nullptr;
        meldungen.clear();
    }
    N::IstKomforterfassung = komfort;
}

// The site editor: the end day and time typed readable go into the grid as yyyymmdd and hhmm
// (Enter on "n" gives the time now), "&Ändern" shows a row readable again, deleting while a
// field holds text is refused, and the saved notice carries the site in its STA segment.
TEST_F(Entlassung, StandortEditor)
{
    erwartet = {QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!")};
    const qint32 nr = demoNachrichten("ENTL16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    EXPECT_FALSE(ui->txtSTA_3->isHidden() || ui->txtSTA_4->isHidden() || ui->dtpDatumsBox_8->isHidden());
    EXPECT_TRUE(ui->txtSTA_1->isHidden() && ui->txtSTA_2->isHidden());
    EXPECT_EQ(ui->lblSTA_3->Caption(), QStringLiteral("Datum Ende"));
    EXPECT_EQ(ui->lblSTA_4->Caption(), QStringLiteral("Uhrzeit Ende"));
    while (ui->grdSTA->Rows() > 2 || !ui->grdSTA->TextMatrix(1, 1).isEmpty())
        ui->cmdSTA_1->click();

    // No site number: nothing is taken over.
    messagetest::tippen(ui->txtSTA_3, QStringLiteral("10.09.2026"));
    ui->cmdSTA_2->click();
    EXPECT_TRUE(ui->grdSTA->TextMatrix(1, 1).isEmpty());
    messagetest::tippen(ui->txtSTA_0, QStringLiteral("771234000"));
    messagetest::tippen(ui->txtSTA_4, QStringLiteral("n"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(ui->txtSTA_4->editor(), &enter);
    const QString zeit = ui->txtSTA_2->Text();
    EXPECT_TRUE(QTime::fromString(zeit, QStringLiteral("HHmm")).isValid()) << zeit.toStdString();
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->Rows(), 2);
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 1), QStringLiteral("771234000"));
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 2), QStringLiteral("20260910"));
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 3), zeit);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(form->findChild<platform::ui::TextBox*>(platform::ui::arrayElementName(QStringLiteral("txtSTA"), i))
                        ->Text()
                        .isEmpty())
            << i;
    messagetest::tippen(ui->txtSTA_0, QStringLiteral("771234001"));
    messagetest::tippen(ui->txtSTA_4, QStringLiteral("23:15"));
    ui->cmdSTA_2->click();
    ASSERT_EQ(ui->grdSTA->Rows(), 3);
    EXPECT_EQ(ui->grdSTA->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdSTA->TextMatrix(2, 3), QStringLiteral("2315"));
    // A double-click takes a row into the fields as "&Ändern" does; the take-over puts it back.
    ui->grdSTA->setRow(2);
    Q_EMIT ui->grdSTA->DblClick();
    EXPECT_EQ(ui->txtSTA_0->Text(), QStringLiteral("771234001"));
    EXPECT_EQ(ui->txtSTA_4->Text(), QStringLiteral("23:15"));
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->Rows(), 3);
    EXPECT_EQ(ui->grdSTA->TextMatrix(2, 1), QStringLiteral("771234001"));

    ui->grdSTA->setRow(1);
    ui->cmdSTA_0->click();
    EXPECT_EQ(ui->txtSTA_0->Text(), QStringLiteral("771234000"));
    EXPECT_EQ(ui->txtSTA_1->Text(), QStringLiteral("20260910"));
    EXPECT_EQ(ui->txtSTA_3->Text(), D::DatumAnzeigeFormatieren(QStringLiteral("20260910"), QStringLiteral("JJJJMMTT")));
    meldungen.clear();
    titelListe.clear();
    ui->cmdSTA_1->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!")});
    EXPECT_EQ(titelListe, QStringList {QStringLiteral("Tabellenzeile löschen")});
    EXPECT_EQ(ui->grdSTA->Rows(), 3);
    messagetest::tippen(ui->txtSTA_0, QStringLiteral("771234009"));
    ui->cmdSTA_2->click();
    EXPECT_EQ(ui->grdSTA->Rows(), 3) << "the row under edit takes the fields";
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 1), QStringLiteral("771234009"));

    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const std::vector<std::string> s = gruppeJeZeile(gelesen(nr, "Segmente"));
    EXPECT_NE(std::find(s.begin(), s.end(), std::string("STA15|STA|771234009|20260910|") + zeit.toStdString()), s.end())
        << meldungen.join('|').toStdString();
    EXPECT_NE(std::find(s.begin(), s.end(), std::string("STA15|STA|771234001||2315")), s.end());

    // The last row deleted: the grid starts anew with one empty row.
    schließen();
    form = nullptr;
    öffnen(nr);
    V::ModusÄndernSetzen();
    ASSERT_EQ(ui->grdSTA->Rows(), 3);
    ui->grdSTA->setSelStartRow(1);
    ui->cmdSTA_1->click();
    EXPECT_EQ(ui->grdSTA->Rows(), 2);
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 1), QStringLiteral("771234001"));
    EXPECT_EQ(ui->grdSTA->TextMatrix(1, 0), QStringLiteral("1"));
    ui->cmdSTA_1->click();
    EXPECT_EQ(ui->grdSTA->Rows(), 2);
    EXPECT_TRUE(ui->grdSTA->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(ui->grdSTA->TextMatrix(0, 1), QStringLiteral("Standortnr."));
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

// A stored insured status is shown in its three lists as a typed one is, and saved as read.
TEST_F(Entlassung, GelesenerVersichertenstatusStehtInSeinenListen)
{
    const qint32 nr = demoNachrichten("ENTL16").last();
    öffnen(nr);
    const QString status = ui->txtVersichertenstatus->Text();
    ASSERT_EQ(status.size(), 5);
    EXPECT_TRUE(ui->cmbVersichertenStatus12->currentText().startsWith(status.left(2) + QStringLiteral("; ")))
        << ui->cmbVersichertenStatus12->currentText().toStdString();
    EXPECT_TRUE(ui->cmbVersichertenStatus34->currentText().startsWith(status.mid(2, 2) + QStringLiteral("; ")))
        << ui->cmbVersichertenStatus34->currentText().toStdString();
    EXPECT_TRUE(ui->cmbVersichertenStatus5->currentText().startsWith(status.mid(4, 1) + QStringLiteral("; ")))
        << ui->cmbVersichertenStatus5->currentText().toStdString();
    const Variant vorher = gelesen(nr, "Segmente");
    ändernUndSpeichern();
    EXPECT_EQ(gruppeJeZeile(gelesen(nr, "Segmente")), gruppeJeZeile(vorher)) << meldungen.join('|').toStdString();
}

// A new notice typed in the layout of version 01 and raised to 07 before its first save: the
// discharge's time, reason, diagnosis and receiving IK become its entry and its ETL segment; lowered
// again, the entry goes back into the fields and the department, which version 01 has no place
// for, is named.
TEST_F(Entlassung, VersionswechselTrägtDieEntlassungMit)
{
    erwartet = {QStringLiteral("Die gewählte Fortschreibung")};
    öffnen(0);
    V::Bearbeitungsmodus = 3;
    ui->scrVersion->setValue(1);
    ASSERT_TRUE(form->Einzelfelder());
    messagetest::tippen(ui->txtEntlassungsuhrzeitAnzeige, QStringLiteral("14:30"));
    ASSERT_EQ(ui->txtEntlassungsuhrzeit->Text(), QStringLiteral("1430"));
    ASSERT_GT(ui->comEntlassgrund->ListCount(), 1);
    ui->comEntlassgrund->setListIndex(1);
    const QString grund = framework::dialog::kalVORITesDialog::ComboSchlüsselLesen(ui->comEntlassgrund);
    ui->txtEntlassungsgrund->setText(grund);
    messagetest::tippen(ui->txtDiagnoseEntlassungVerlegung_0, QStringLiteral("J189"));
    messagetest::tippen(ui->txtIKAufnehmendeInstitution, QStringLiteral("260100013"));
    meldungen.clear();
    ui->scrVersion->setValue(7);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ASSERT_EQ(form->Entlassungen.size(), 1);
    const QStringList e = form->Entlassungen.at(0);
    EXPECT_EQ(e.value(1), QStringLiteral("1430"));
    EXPECT_EQ(e.value(2), grund);
    EXPECT_EQ(e.value(4), QStringLiteral("J189"));
    EXPECT_EQ(e.value(10), QStringLiteral("260100013"));
    EXPECT_EQ(ui->grdETL->TextMatrix(1, 2), QStringLiteral("1430"));
    std::string etl;
    for (const std::string& z : gruppeJeZeile(form->FormfelderAuslesen()))
        if (z.find("|ETL|") != std::string::npos)
            etl = z;
    EXPECT_NE(etl.find("|ETL||1430|" + grund.toStdString() + "|J189|"), std::string::npos) << etl;

    // Back to 01 with a department chosen in the entry: named, the rest in the fields again.
    form->Entlassungen[0][3] = QStringLiteral("0100");
    meldungen.clear();
    ui->scrVersion->setValue(1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("Die gewählte Fortschreibung (Version 1) kann nicht alles aufnehmen, was eingegeben ist "
                       "(Fachabteilung). Beim Speichern geht dieser Teil verloren."));
    EXPECT_TRUE(form->Entlassungen.isEmpty());
    EXPECT_EQ(ui->txtEntlassungsuhrzeit->Text(), QStringLiteral("1430"));
    EXPECT_EQ(ui->txtEntlassungsgrund->Text(), grund);
    EXPECT_EQ(ui->txtDiagnoseEntlassungVerlegung_0->Text(), QStringLiteral("J189"));
    EXPECT_EQ(ui->txtIKAufnehmendeInstitution->Text(), QStringLiteral("260100013"));
    V::Bearbeitungsmodus = 0;
}

TEST_F(Entlassung, EintragsEditor)
{
    erwartet = {QStringLiteral("Es ist keine Hauptdiagnose vorhanden!")};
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
    // Deleting the latest entry: the discharge day follows the entries left, also once a save
    // has filled the DAU day from it.
    form->FormfelderAuslesen();
    EXPECT_EQ(ui->txtEntlassungsTag->Text(), QStringLiteral("20120310"));
    ui->grdETL->setRow(3);
    ui->cmdETLLöschenV3->click();
    EXPECT_EQ(form->Entlassungen.size(), 2);
    EXPECT_EQ(form->LetzterEntlassungstag(), QStringLiteral("20120305"));
    EXPECT_EQ(ui->txtEntlassungsTag->Text(), QStringLiteral("20120305"));
    const std::vector<std::string> s = gruppeJeZeile(form->FormfelderAuslesen());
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

TEST_F(Entlassung, NebendiagnosenJeEintrag)
{
    öffnen(0);
    V::Bearbeitungsmodus = 3;
    ui->scrVersion->setValue(16);
    ASSERT_GT(ui->comFachabteilung->count(), 1);
    for (const char* diagnose : {"I21.0", "J18.9"}) {
        ui->txtEntlassTagETL->setText(QStringLiteral("20120305"));
        ui->comFachabteilung->setCurrentIndex(1);
        ui->txtDiagnoseEntlassungVerlegung_0->setText(QString::fromUtf8(diagnose));
        ui->cmdEntlassungV3Übernehmen->click();
    }
    ASSERT_EQ(form->Entlassungen.size(), 2);
    platform::ui::Grid* g = ui->grdNebendiagnose;
    auto neben = [this](const char* diagnose, const char* lokalisation = "") {
        ui->txtDiagnoseEntlassungVerlegung_0->setText(QString::fromUtf8(diagnose));
        ui->txtDiagnoseEntlassungVerlegung_1->setText(QString::fromUtf8(lokalisation));
        ui->cmdEntlassungV3Übernehmen->click();
    };
    auto eintragWählen = [this](int zeile) {
        ui->grdETL->setRow(zeile);
        Q_EMIT ui->grdETL->Click();
    };
    // Entry 1 takes two secondary diagnoses; the same one again overwrites its row.
    eintragWählen(1);
    Q_EMIT g->Click();
    ASSERT_TRUE(ui->optDiagnoseTyp_1->Value());
    neben("E11.9");
    neben("I10.0");
    neben("E11.9", "L");
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("L"));
    EXPECT_TRUE(ui->txtDiagnoseEntlassungVerlegung_0->Text().isEmpty());
    // Entry 2 has none; entry 1 shows its rows again.
    eintragWählen(2);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 0).isEmpty());
    eintragWählen(1);
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("I10.0"));
    // "Ändern" on row 2 writes row 2 back ...
    g->setRow(2);
    ui->cmdNebendiagnoseÄndern->click();
    EXPECT_EQ(ui->cmdEntlassungV3Übernehmen->Caption(), QStringLiteral("Übernehmen in NDG Zeile 2"));
    EXPECT_EQ(ui->txtDiagnoseEntlassungVerlegung_0->Text(), QStringLiteral("I10.0"));
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("I10.9"));
    ui->cmdEntlassungV3Übernehmen->click();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("I10.9"));
    EXPECT_EQ(ui->cmdEntlassungV3Übernehmen->Caption(), QStringLiteral("&Übernehmen"));
    // ... but after a click on another row the entry is a new one.
    g->setRow(2);
    ui->cmdNebendiagnoseÄndern->click();
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("N18.3"));
    g->setRow(1);
    Q_EMIT g->Click();
    ui->cmdEntlassungV3Übernehmen->click();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("I10.9")) << "the row taken into the fields stays";
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("N18.3"));
    EXPECT_EQ(g->Row(), 1) << "the selection returns to the row chosen";
    ASSERT_EQ(form->Nebendiagnosen[0].size(), 3);
    // Deleting a row stores the rest for the entry and returns to the discharge entries.
    g->setRow(2);
    ui->cmdNebendiagnoseLöschen->click();
    ASSERT_EQ(form->Nebendiagnosen[0].size(), 2);
    EXPECT_EQ(form->Nebendiagnosen[0].value(1).value(0), QStringLiteral("N18.3"));
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_TRUE(ui->optDiagnoseTyp_0->Value()) << "the area is the discharge entry's again";
    EXPECT_EQ(ui->lblDiagnoseEntlassungVerlegung_0->Caption(), QStringLiteral("Entlassung-Diagn."));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    V::Bearbeitungsmodus = 0;
}

TEST_F(Entlassung, FünfzigsteNebendiagnoseNurAufNachfrage)
{
    erwartet = {QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten 49 Wiederholungen anlegen")};
    öffnen(0);
    V::Bearbeitungsmodus = 3;
    ui->scrVersion->setValue(16);
    ui->txtEntlassTagETL->setText(QStringLiteral("20120305"));
    ui->comFachabteilung->setCurrentIndex(1);
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("I21.0"));
    ui->cmdEntlassungV3Übernehmen->click();
    ui->grdETL->setRow(1);
    form->optDiagnoseTyp_Click(1);
    for (int i = 1; i <= 49; ++i) {
        ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("Z%1").arg(i, 2, 10, QLatin1Char('0')));
        ui->cmdEntlassungV3Übernehmen->click();
    }
    ASSERT_EQ(ui->grdNebendiagnose->Rows(), 50);
    EXPECT_TRUE(meldungen.isEmpty());
    antworten = {framework::dialog::Antwort::Nein};
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("Z50"));
    ui->cmdEntlassungV3Übernehmen->click();
    EXPECT_EQ(meldungen, QStringList({"Möchten Sie tatsächlich mehr als die erlaubten 49 Wiederholungen anlegen"}));
    EXPECT_EQ(titelListe.value(0), QStringLiteral("Mehr als 49 Wiederholungen"));
    EXPECT_EQ(ui->grdNebendiagnose->Rows(), 50) << "No adds nothing";
    EXPECT_TRUE(ui->txtDiagnoseEntlassungVerlegung_0->Text().isEmpty());
    antworten = {framework::dialog::Antwort::Ja};
    ui->txtDiagnoseEntlassungVerlegung_0->setText(QStringLiteral("Z50"));
    ui->cmdEntlassungV3Übernehmen->click();
    EXPECT_EQ(ui->grdNebendiagnose->Rows(), 51);
    EXPECT_EQ(form->Nebendiagnosen[0].size(), 50);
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

/// The segments of one tag, as texts.
std::vector<std::string> mitTag(const Variant& segmente, const char* tag)
{
    std::vector<std::string> l;
    const std::string kennung = std::string("|") + tag + "|";
    for (const std::string& z : gruppeJeZeile(segmente))
        if (z.find(kennung) != std::string::npos && z.find(kennung) == z.find('|'))
            l.push_back(z);
    return l;
}

QStringList zeile(const platform::ui::Grid* g, int r)
{
    QStringList z;
    for (int c = 0; c < g->Cols(); ++c)
        z << g->TextMatrix(r, c);
    return z;
}

TEST_F(Entlassung, FachabteilungsEditor)
{
    erwartet = {QStringLiteral("Keine Zeile zum Kopieren ausgewählt!"),
        QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")};
    öffnen(0);
    V::Bearbeitungsmodus = 3;
    ui->scrVersion->setValue(16);
    platform::ui::Grid* g = ui->grdFachabteilung;
    ASSERT_EQ(g->Cols(), 21);
    ASSERT_GT(ui->comFachabteilungETL->count(), 2);
    auto abteilung = [this](int eintrag, const char* diagnose, const char* operation, const char* aufnahme) {
        ui->txtVersionOPS->setText(QString());
        ui->txtAufnahmeTag->setText(QString::fromUtf8(aufnahme));
        ui->comFachabteilungETL->setCurrentIndex(eintrag);
        ui->txtDiagnose_0->setText(QString::fromUtf8(diagnose));
        ui->txtOperation->setText(QString::fromUtf8(operation));
        ui->cmdFachabteilungÜbernehmen->click();
    };
    // The placeholder row is filled first; the OPS version follows the admission day.
    abteilung(1, "I21.0", "5-123", "20031231");
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("I21.0"));
    EXPECT_EQ(g->TextMatrix(1, 15), QStringLiteral("5-123"));
    EXPECT_EQ(ui->txtVersionOPS->Text(), QStringLiteral("2.0"));
    EXPECT_TRUE(ui->txtDiagnose_0->Text().isEmpty());
    EXPECT_EQ(ui->comFachabteilungETL->currentIndex(), 0);
    abteilung(2, "J18.9", "5-456", "20120102");
    EXPECT_EQ(ui->txtVersionOPS->Text(), QStringLiteral("2012"));
    abteilung(1, "K35.8", "", "kein Datum");
    EXPECT_TRUE(ui->txtVersionOPS->Text().isEmpty()) << "no operation, no date: no version";
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("3"));
    // No department chosen: nothing is taken over.
    ui->txtDiagnose_0->setText(QStringLiteral("X"));
    ui->cmdFachabteilungÜbernehmen->click();
    EXPECT_EQ(g->Rows(), 4);
    ui->txtDiagnose_0->setText(QString());
    // "&Ändern" on row 3, another row clicked, "&Übernehmen": row 3 is overwritten.
    g->setRow(3);
    ui->cmdFachabteilungÄndern->click();
    EXPECT_EQ(ui->txtDiagnose_0->Text(), QStringLiteral("K35.8"));
    EXPECT_GT(ui->comFachabteilungETL->currentIndex(), 0);
    g->setRow(1);
    ui->txtDiagnose_0->setText(QStringLiteral("K35.9"));
    ui->cmdFachabteilungÜbernehmen->click();
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("K35.9"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("I21.0"));
    // Copy row 1 and insert it after row 1.
    ui->cmdKopie_1->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Keine Zeile zum Kopieren ausgewählt!"));
    g->setRow(1);
    ui->cmdKopie_0->click();
    EXPECT_FALSE(ui->cmdKopie_1->isHidden());
    ui->cmdKopie_1->click();
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(zeile(g, 2).mid(1), zeile(g, 1).mid(1));
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("J18.9"));
    EXPECT_EQ(g->TextMatrix(4, 0), QStringLiteral("4"));
    EXPECT_EQ(g->Row(), 1);
    // Deleting: refused while a field holds text; asked otherwise; numbers are kept.
    meldungen.clear();
    titelListe.clear();
    ui->txtOperation->setText(QStringLiteral("5-1"));
    ui->cmdFachabteilungLöschen->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"));
    EXPECT_EQ(titelListe.value(0), QStringLiteral("Fachabteilung löschen"));
    ui->txtOperation->setText(QString());
    g->setRow(2);
    antworten = {A::Nein};
    ui->cmdFachabteilungLöschen->click();
    EXPECT_EQ(g->Rows(), 5);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Soll der Eintrag Nr 2 gelöscht werden?"));
    antworten = {A::Ja};
    ui->cmdFachabteilungLöschen->click();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("3"));
    // A department still chosen in the edit area is written with the grid's rows.
    ui->comFachabteilungETL->setCurrentIndex(3);
    ui->txtDiagnose_0->setText(QStringLiteral("N39.0"));
    const std::vector<std::string> fab = mitTag(form->FormfelderAuslesen(), "FAB");
    ASSERT_EQ(fab.size(), 4u);
    EXPECT_EQ(fab[3].rfind("FAB02|FAB|", 0), 0u);
    EXPECT_NE(fab[3].find("|N39.0|"), std::string::npos);
    V::Bearbeitungsmodus = 0;
}

TEST_F(Entlassung, FachabteilungenAlsGelesen)
{
    öffnen(demoNachrichten("ENTL16").last());
    platform::ui::Grid* g = ui->grdFachabteilung;
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("0100"));
    // A key the table lacks comes back into the combo marked.
    g->setTextMatrix(1, 1, QStringLiteral("9999"));
    g->setRow(1);
    ui->cmdFachabteilungÄndern->click();
    EXPECT_EQ(
        ui->comFachabteilungETL->currentText(), QStringLiteral("9999; <nicht im Schlüsselverzeichnis enthalten>"));
    // A row holding a diagnosis without department is kept, not taken for the empty row.
    form->FachabteilungGridInitialisieren();
    g->setTextMatrix(1, 2, QStringLiteral("I10.0"));
    ui->comFachabteilungETL->setCurrentIndex(1);
    ui->txtDiagnose_0->setText(QStringLiteral("I21.0"));
    form->FachabteilungÄnderungsZeile = 0;
    form->cmdFachabteilungÜbernehmen_Click();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("I10.0"));
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("I21.0"));
}

TEST_F(Entlassung, NummerierteTabellen)
{
    erwartet = {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")};
    // Orpha codes (limit 49) and implant reports (limit 10) follow one pattern.
    struct Fall
    {
        const char* name;
        int grenze;
        std::function<platform::ui::Grid*()> grid;
        std::function<void(const QString&)> eingeben;
        std::function<void()> übernehmen, ändern, löschen;
        QString löschTitel;
    };
    öffnen(0);
    V::Bearbeitungsmodus = 3;
    ui->scrVersion->setValue(16);
    const std::vector<Fall> fälle {
        {"OKN",
            49,
            [this] { return ui->grdOKN; },
            [this](const QString& t) { ui->txtOKN_0->setText(t); },
            [this] { ui->cmdOKN_2->click(); },
            [this] { ui->cmdOKN_0->click(); },
            [this] { ui->cmdOKN_1->click(); },
            QString()},
        {"IBE",
            10,
            [this] { return ui->grdIBE; },
            [this](const QString& t) {
                ui->txtIBE_0->setText(t);
                ui->txtIBE_1->setText(t.isEmpty() ? t : t + QString(500, QLatin1Char('h')));
                ui->txtIBE_3->setText(t.isEmpty() ? t : QStringLiteral("ab"));
            },
            [this] { ui->cmdIBE_2->click(); },
            [this] { ui->cmdIBE_0->click(); },
            [this] { ui->cmdIBE_1->click(); },
            QStringLiteral("implantatbezogene Eingriffe löschen")},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        platform::ui::Grid* g = f.grid();
        ASSERT_EQ(g->Rows(), 2);
        for (int i = 1; i <= f.grenze; ++i) {
            f.eingeben(QString::number(100000 + i));
            f.übernehmen();
        }
        ASSERT_EQ(g->Rows(), f.grenze + 1) << "the first entry filled the empty row";
        EXPECT_EQ(g->TextMatrix(f.grenze, 0), QString::number(f.grenze));
        // One more: asked, No keeps the rows and empties the field.
        meldungen.clear();
        titelListe.clear();
        f.eingeben(QStringLiteral("999999"));
        antworten = {A::Nein};
        f.übernehmen();
        EXPECT_EQ(g->Rows(), f.grenze + 1);
        EXPECT_EQ(meldungen.value(0),
            QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten %1 Wiederholungen anlegen").arg(f.grenze));
        EXPECT_EQ(titelListe.value(0), QStringLiteral("Mehr als %1 Wiederholungen").arg(f.grenze));
        // Changing row 2.
        g->setRow(2);
        f.ändern();
        f.eingeben(QStringLiteral("222222"));
        f.übernehmen();
        EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("222222"));
        EXPECT_EQ(g->Rows(), f.grenze + 1);
        // Deleting: refused while a field holds text, then row 2 of many renumbers.
        meldungen.clear();
        titelListe.clear();
        f.eingeben(QStringLiteral("1"));
        f.löschen();
        EXPECT_EQ(meldungen.value(0), QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"));
        EXPECT_EQ(titelListe.value(0), f.löschTitel);
        f.eingeben(QString());
        if (std::string(f.name) == "IBE")
            ui->txtIBE_2->setText(QString());
        g->setSelStartRow(2);
        f.löschen();
        EXPECT_EQ(g->Rows(), f.grenze);
        EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
        EXPECT_EQ(g->TextMatrix(2, 1), QString::number(100003));
        while (g->Rows() > 2) {
            g->setSelStartRow(1);
            f.löschen();
        }
        f.löschen();
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1")) << "the only row is emptied, its number stays";
        EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
    }
    // The full hash string travels in the segment and comes back through "Ändern".
    const QString hash = QString(512, QLatin1Char('x'));
    ui->txtIBE_0->setText(QStringLiteral("ID1"));
    ui->txtIBE_1->setText(hash);
    ui->cmdIBE_2->click();
    EXPECT_EQ(form->IBEHashStrings.value(0), hash);
    const std::vector<std::string> ibe = mitTag(form->FormfelderAuslesen(), "IBE");
    ASSERT_EQ(ibe.size(), 1u);
    EXPECT_NE(ibe[0].find(hash.toStdString()), std::string::npos);
    ui->grdIBE->setRow(1);
    ui->cmdIBE_0->click();
    EXPECT_EQ(ui->txtIBE_1->Text(), hash);
    V::Bearbeitungsmodus = 0;
}

TEST_F(Entlassung, RehaEditor)
{
    // The creation check of the empty form names its missing mandatory fields.
    erwartet = {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"), QStringLiteral("Das Feld '")};
    öffnen(0);
    V::Bearbeitungsmodus = 2;
    ui->scrVersion->setValue(11);
    platform::ui::Grid* g = ui->grdDurchgeführteReha;
    // Mode Anlegen: the button stays off, the creation check takes the entry over.
    ui->txtDurchgeführteReha->setText(QStringLiteral("1"));
    EXPECT_FALSE(ui->cmdDurchgeführteRehaÜbernehmen->isEnabled());
    form->PflichtfelderPrüfen();
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(ui->txtDurchgeführteReha->Text().isEmpty());
    V::Bearbeitungsmodus = 3;
    ui->txtVorschlagEinrichtung->setText(QStringLiteral("510000000"));
    EXPECT_TRUE(ui->cmdDurchgeführteRehaÜbernehmen->isEnabled());
    ui->cmdDurchgeführteRehaÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 3);
    // Changing row 1: the grid is locked meanwhile.
    g->setRow(1);
    ui->cmdDurchgeführteRehaÄndern->click();
    EXPECT_FALSE(g->isEnabled());
    EXPECT_EQ(form->RehaÄnderungsZeile, 1);
    ui->txtVorschlagBehandlung->setText(QStringLiteral("02"));
    ui->cmdDurchgeführteRehaÜbernehmen->click();
    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(zeile(g, 1), (QStringList {QStringLiteral("1"), QStringLiteral("02"), QString()}));
    ui->txtDurchgeführteReha->setText(QStringLiteral("9"));
    meldungen.clear();
    titelListe.clear();
    ui->cmdDurchgeführteRehaLöschen->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"));
    EXPECT_EQ(titelListe.value(0), QStringLiteral("Reha löschen"));
    ui->txtDurchgeführteReha->setText(QString());
    const std::vector<std::string> rbg = mitTag(form->FormfelderAuslesen(), "RBG");
    ASSERT_EQ(rbg.size(), 2u);
    EXPECT_EQ(rbg[0], "RBG|RBG|1|02|");
    g->setSelStartRow(1);
    ui->cmdDurchgeführteRehaLöschen->click();
    ui->cmdDurchgeführteRehaLöschen->click();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(mitTag(form->FormfelderAuslesen(), "RBG").empty());
    V::Bearbeitungsmodus = 0;
}

TEST_F(Entlassung, SegmenteNachVersion)
{
    // Which of OKN, EBG, IBE and RBG a version writes, all grids holding a row.
    struct Fall
    {
        int version;
        bool privat;
        size_t okn, ebg, ibe, rbg;
    };
    const Fall fälle[]
        = {{16, false, 1, 2, 1, 0}, {15, false, 0, 2, 0, 0}, {14, false, 0, 2, 0, 1}, {11, true, 0, 2, 0, 0}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.version);
        öffnen(0);
        S301::PKVNachricht = f.privat;
        ui->scrVersion->setValue(f.version);
        ui->grdOKN->setTextMatrix(1, 1, QStringLiteral("123456"));
        ui->grdIBE->setTextMatrix(1, 1, QStringLiteral("ID"));
        ui->grdDurchgeführteReha->setTextMatrix(1, 0, QStringLiteral("1"));
        ui->txtEntbindungstag_1->setText(QStringLiteral("20260101"));
        ui->txtEntbindungstag_2->setText(QStringLiteral("20260102"));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(mitTag(s, "OKN").size(), f.okn);
        EXPECT_EQ(mitTag(s, "EBG").size(), f.ebg);
        EXPECT_EQ(mitTag(s, "IBE").size(), f.ibe);
        EXPECT_EQ(mitTag(s, "RBG").size(), f.rbg);
        if (f.ebg) {
            EXPECT_EQ(mitTag(s, "EBG")[0], f.privat ? "9EBG|EBG|20260101" : "EBG|EBG|20260101");
        }
        S301::PKVNachricht = false;
        this->schließen();
    }
}

TEST_F(Entlassung, DritterEntbindungstagWirdGenannt)
{
    const qint32 nummer = demoNachrichten("ENTL16").last();
    öffnen(nummer);
    const SafeArray a = gelesen(nummer, "Segmente").asArray();
    std::vector<Variant> l;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
        l.push_back(a.at(i));
    for (const char* tag : {"20260101", "20260102", "20260103"})
        l.push_back(Variant(SafeArray::of(
            {Variant(QStringLiteral("EBG")), Variant(QStringLiteral("EBG")), Variant(QString::fromUtf8(tag))})));
    form->FormfelderFüllen(Variant(SafeArray::of(std::move(l))));
    EXPECT_EQ(ui->txtEntbindungstag_1->Text(), QStringLiteral("20260101"));
    EXPECT_EQ(ui->txtEntbindungstag_2->Text(), QStringLiteral("20260102"));
    EXPECT_FALSE(ui->txtEntbindungstag2Anzeige->Text().isEmpty());
    EXPECT_EQ(mitTag(form->FormfelderAuslesen(), "EBG").size(), 2u);
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->ObjektPrüfen());
    EXPECT_TRUE(meldungen.value(0).contains(QStringLiteral("dritter Entbindungstag (EBG)")))
        << meldungen.join('|').toStdString();
}

TEST_F(Entlassung, VariantenAnzeige)
{
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
        int plz, name, diagnose;
        bool qualifikation, nebenfelder, grid, ibe, sta, reiter5;
        const char* reiterText;
    };
    const Fall fälle[] = {
        {1, false, "ENTL", 5, 47, 4, false, false, false, false, false, true, "Reha"},
        {2, false, "ENTL02", 5, 47, 9, true, true, false, false, false, true, "Reha"},
        {3, false, "ENTL03", 7, 47, 9, true, true, true, false, false, true, "Reha"},
        {1, true, "PENT", 7, 47, 9, false, true, true, false, false, true, "Reha"},
        {11, false, "ENTL11", 7, 47, 9, false, true, true, false, false, true, "Reha"},
        {15, false, "ENTL15", 10, 45, 9, false, true, true, false, true, false, "Reha"},
        {16, true, "PENT16", 10, 45, 9, false, true, true, true, true, true, "Orpha"},
    };
    öffnen(0);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.kennung);
        S301::PKVNachricht = f.privat;
        ui->scrVersion->setValue(f.version == 1 ? 2 : 1);
        ui->scrVersion->setValue(f.version);
        ASSERT_EQ(form->Typ(), QString::fromUtf8(f.kennung));
        EXPECT_EQ(ui->txtPostleitzahl->MaxLength(), f.plz);
        EXPECT_EQ(ui->txtNAD_0->MaxLength(), f.name);
        EXPECT_EQ(ui->txtDiagnoseEntlassungVerlegung_0->MaxLength(), f.diagnose);
        EXPECT_EQ(ui->txtDiagnose_0->MaxLength(), f.diagnose);
        EXPECT_EQ(!ui->txtNachfolgediagnose_2->isHidden(), f.qualifikation);
        EXPECT_EQ(!ui->lblDiagnose_5->isHidden(), f.qualifikation);
        EXPECT_EQ(!ui->txtZusatzschlüsselDiagnose_3->isHidden(), f.nebenfelder);
        EXPECT_EQ(!ui->frmEntlassungV3->isHidden(), f.grid);
        EXPECT_EQ(!ui->frmNebendiagnose->isHidden(), f.grid);
        EXPECT_EQ(!ui->frmIBE->isHidden(), f.ibe);
        EXPECT_EQ(!ui->frmOKN->isHidden(), f.ibe);
        EXPECT_EQ(!ui->fraRBG->isHidden(), !f.ibe);
        EXPECT_EQ(!ui->fraSTA->isHidden(), f.sta);
        EXPECT_EQ(ui->sstBenutzer->TabVisible(5), f.reiter5);
        EXPECT_EQ(ui->sstBenutzer->TabCaption(5), QString::fromUtf8(f.reiterText));
        for (int i : {1, 3, 5, 7})
            EXPECT_EQ(!platform::ui::control<QWidget>(form, QStringLiteral("cmdDialogICDAufrufen"), i)->isHidden(),
                f.nebenfelder)
                << "catalogue button " << i;
        EXPECT_TRUE(ui->cmdDialogICDAufrufen_0->isHidden()) << "the primary's catalogue button never shows";
    }
    S301::PKVNachricht = false;
    ui->scrVersion->setValue(1);
    EXPECT_EQ(ui->lblNachfolgediagnose_0->Caption(), QStringLiteral("Nachfolgediagnose"));
    ui->scrVersion->setValue(2);
    EXPECT_EQ(ui->lblNachfolgediagnose_0->Caption(), QStringLiteral("Diagnose"));
}

TEST_F(Entlassung, KatalogknöpfeÖffnenDenICDKatalogBeimCodeIhresFeldes)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    const std::pair<platform::ui::CommandButton*, platform::ui::TextBox*> knöpfe[]
        = {{ui->cmdDialogICDAufrufen_0, ui->txtDiagnoseEntlassungVerlegung_0},
            {ui->cmdDialogICDAufrufen_1, ui->txtDiagnoseEntlassungVerlegung_3},
            {ui->cmdDialogICDAufrufen_2, ui->txtNachfolgediagnose_0},
            {ui->cmdDialogICDAufrufen_3, ui->txtNachfolgediagnose_3},
            {ui->cmdDialogICDAufrufen_4, ui->txtDiagnose_0},
            {ui->cmdDialogICDAufrufen_5, ui->txtDiagnose_3},
            {ui->cmdDialogICDAufrufen_6, ui->txtZusatzschlüsselDiagnose_0},
            {ui->cmdDialogICDAufrufen_7, ui->txtZusatzschlüsselDiagnose_3}};
    auto& gestartet = messagetest::NachrichtenSitzung::zuletzt->gestartet;
    int n = 0;
    for (const auto& [knopf, feld] : knöpfe) {
        const QString code = QStringLiteral("E1%1.9").arg(n++);
        for (const auto& [k, f] : knöpfe)
            f->setText(f == feld ? code : QStringLiteral("Z99.9"));
        gestartet.clear();
        knopf->click();
        ASSERT_EQ(gestartet.size(), 1u) << knopf->objectName().toStdString();
        EXPECT_EQ(gestartet.back().second, QStringLiteral("-P:-ICD10") + code) << knopf->objectName().toStdString();
    }
    // An empty field opens nothing.
    ui->txtDiagnose_3->setText(QStringLiteral("  "));
    gestartet.clear();
    ui->cmdDialogICDAufrufen_5->click();
    EXPECT_TRUE(gestartet.empty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Entlassung, SteuerelementeNachSegment)
{
    auto name = [](const Variant& v) {
        QWidget* w = framework::message::SteuerelementAus(v);
        return w ? w->objectName() : QString();
    };
    struct Fall
    {
        int version;
        const char* tag;
        int seite;
        const char* erstes;
        int anzahl;
    };
    öffnen(0);
    for (const Fall& f : {Fall {1, "ETL", 2, "txtEntlassungsuhrzeitAnzeige", 4},
             Fall {2, "ETL", 2, "txtEntlassungsuhrzeitAnzeige", 9},
             Fall {5, "ETL", 2, "grdETL", 8},
             Fall {1, "DAU", 3, "txtAufnahmeTagAnzeige", 4},
             Fall {3, "DAU", 3, "txtAufnahmeTagAnzeige", 5},
             Fall {5, "DAU", 3, "txtAufnahmeTagAnzeige", 6},
             Fall {5, "NDG", 2, "grdNebendiagnose", 3},
             Fall {5, "FAB", 4, "grdFachabteilung", 10},
             Fall {5, "EBG", 3, "txtEntbindungstag1Anzeige", 2},
             Fall {5, "RBG", 5, "grdDurchgeführteReha", 4},
             Fall {16, "IBE", 3, "grdIBE", 5},
             Fall {16, "OKN", 5, "grdOKN", 2},
             Fall {16, "FHL", 7, "grdFehlerKK", 1}}) {
        SCOPED_TRACE(std::string(f.tag) + " " + std::to_string(f.version));
        ui->scrVersion->setValue(f.version);
        const Variant m = form->SteuerElementeSegment(QString::fromUtf8(f.tag));
        ASSERT_EQ(m.asArray().upperBound(), f.anzahl);
        EXPECT_EQ(platform::automation::toLong(m.asArray().at(0).asArray().at(1)), f.seite);
        EXPECT_EQ(name(m.asArray().at(1)), QString::fromUtf8(f.erstes));
    }
    ui->scrVersion->setValue(5);
    EXPECT_EQ(name(form->SteuerElementeSegment(QStringLiteral("FAB")).asArray().at(2)),
        QStringLiteral("comFachabteilungETL"));
    ui->scrVersion->setValue(1);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("NDG")).asArray().upperBound(), 0);
}

TEST_F(Entlassung, Bildschirmfotos)
{
    öffnen(demoNachrichten("ENTL16").last());
    form->resize(1000, 720);
    form->show();
    const QString ordner = QDir::temp().filePath(QStringLiteral("entlassungsanzeige_bilder"));
    QDir().mkpath(ordner);
    // The versions whose change moves the insured person's lists and the site frame.
    for (int version : {16, 15, 12, 11}) {
        ui->scrVersion->setValue(version);
        for (int tab : {1, 2, 3, 4, 5}) {
            ui->sstBenutzer->setTab(tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/v%1_tab%2.png").arg(version).arg(tab)));
            // For scripts/dialog-bilder also on its screen, with what a look at the window finds.
            if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
                bild(QStringLiteral("entlassungsanzeige_v%1_tab%2").arg(version).arg(tab));
        }
    }
}

TEST_F(Entlassung, BeschriftungDerArbeitsunfähigkeitStehtGanzVorIhremFeld)
{
    öffnen(demoNachrichten("ENTL16").value(0));
    EXPECT_EQ(ui->lblDatumArbeitsunfähigkeit->Caption(), QStringLiteral("damit arbeitsunfähig ab"));
    EXPECT_GE(ui->lblDatumArbeitsunfähigkeit->width(),
        ui->lblDatumArbeitsunfähigkeit->fontMetrics().horizontalAdvance(ui->lblDatumArbeitsunfähigkeit->Caption()));
    EXPECT_LE(
        ui->lblDatumArbeitsunfähigkeit->geometry().right(), ui->txtDatumArbeitsunfähigkeitAnzeige->geometry().left());
    form->show();
    ui->sstBenutzer->setTab(ui->sstBenutzer->indexOf(ui->lblDatumArbeitsunfähigkeit->parentWidget()->parentWidget()));
    ui->lblDatumArbeitsunfähigkeit->parentWidget()->grab().save(
        QDir::tempPath() + QStringLiteral("/entlassung_arbeitsunfaehigkeit.png"));
}

// In every version, on every tab: the text of a label shown reaches no other label's text, and
// no field, list or button shown covers the text of a label or lies under a frame it does not
// belong to. Each caption can be read whole and each field reached.
TEST_F(Entlassung, BeschriftungenUndFelderLiegenFrei)
{
    öffnen(0);
    form->show();
    constexpr int spiel = 1;
    const auto textBereich = [](const QLabel* l) {
        QString text = l->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        const int breite = l->fontMetrics().horizontalAdvance(text);
        const QRect innen = l->contentsRect().translated(l->pos());
        const int links = l->alignment() & Qt::AlignRight ? innen.right() + 1 - breite
            : l->alignment() & Qt::AlignHCenter           ? innen.center().x() - breite / 2
                                                          : innen.left();
        return text.trimmed().isEmpty() ? QRect()
                                        : QRect(links + spiel, innen.top(), breite - 2 * spiel, innen.height());
    };
    const auto feld = [](const QWidget* w) {
        return qobject_cast<const platform::ui::TextBox*>(w) || qobject_cast<const platform::ui::ComboBox*>(w)
            || qobject_cast<const platform::ui::Grid*>(w) || qobject_cast<const platform::ui::CommandButton*>(w);
    };
    // The version bar counts up from its bottom: its Min is the highest version.
    const int ersteVersion = std::min(ui->scrVersion->Min(), ui->scrVersion->Max());
    const int letzteVersion = std::max(ui->scrVersion->Min(), ui->scrVersion->Max());
    ASSERT_LT(ersteVersion, letzteVersion);
    for (int version = ersteVersion; version <= letzteVersion; ++version) {
        ui->scrVersion->setValue(version);
        for (int tab = 0; tab < ui->sstBenutzer->count(); ++tab) {
            if (!ui->sstBenutzer->TabVisible(tab))
                continue;
            ui->sstBenutzer->setTab(tab);
            QCoreApplication::processEvents();
            QWidget* seite = ui->sstBenutzer->widget(tab);
            const auto imSeitenRaum = [seite](const QWidget* w, const QRect& r) {
                return QRect(w->parentWidget()->mapTo(seite, r.topLeft()), r.size());
            };
            const QList<QWidget*> alle = seite->findChildren<QWidget*>();
            for (const QWidget* w : alle) {
                if (!w->isVisible())
                    continue;
                if (const auto* l = qobject_cast<const QLabel*>(w)) {
                    const QRect text = textBereich(l);
                    if (text.isEmpty())
                        continue;
                    for (const QObject* o : l->parentWidget()->children())
                        if (const auto* andere = qobject_cast<const QLabel*>(o);
                            andere && andere != l && andere->isVisible() && textBereich(andere).intersects(text))
                            ADD_FAILURE() << "version " << version << ", tab " << tab << ": "
                                          << l->objectName().toStdString() << " \"" << l->text().toStdString()
                                          << "\" reaches " << andere->objectName().toStdString();
                } else if (feld(w)) {
                    const QRect ort = imSeitenRaum(w, w->geometry());
                    // Labels of any frame of the page: a list moved by the version may come to
                    // lie over the caption of another line or frame.
                    for (const QWidget* o : alle) {
                        const auto* l = qobject_cast<const QLabel*>(o);
                        if (!l || !l->isVisible() || w->isAncestorOf(l))
                            continue;
                        if (const QRect text = textBereich(l); !text.isEmpty() && imSeitenRaum(l, text).intersects(ort))
                            ADD_FAILURE() << "version " << version << ", tab " << tab << ": "
                                          << w->objectName().toStdString() << " covers "
                                          << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
                    }
                    for (const QWidget* f : alle) {
                        if (!qobject_cast<const platform::ui::Frame*>(f) || !f->isVisible() || f->isAncestorOf(w)
                            || !imSeitenRaum(f, f->geometry()).adjusted(spiel, spiel, -spiel, -spiel).intersects(ort))
                            continue;
                        ADD_FAILURE() << "version " << version << ", tab " << tab << ": "
                                      << w->objectName().toStdString() << " lies under "
                                      << f->objectName().toStdString();
                    }
                }
            }
        }
    }
}

TEST_F(Entlassung, TabAusDerReiterleisteFührtInDieSeite)
{
    const QStringList einstiege {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("grdETL"),
        QStringLiteral("txtTabStopper3"),
        QStringLiteral("grdFachabteilung"),
        QStringLiteral("grdDurchgeführteReha"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
    reiterEinstiegeNeuUndAngezeigt(einstiege, "ENTL");
}

// On the sites page the Alt keys press their buttons only while "L&öschen" there is enabled.
TEST_F(Entlassung, AltTastenDerStandorteNurMitLöschknopf)
{
    öffnen(0);
    int übernommen = 0;
    QObject::connect(ui->cmdSTA_2, &platform::ui::CommandButton::Click, [&übernommen] { ++übernommen; });
    ui->sstBenutzer->setTab(1);
    ui->cmdSTA_2->setEnabled(true);
    ui->cmdSTA_1->setEnabled(false);
    int ü = platform::ui::KeyCode::UUmlaut;
    form->previewKeyUp(ü, platform::ui::ShiftMask::Alt);
    EXPECT_EQ(übernommen, 0);
    ui->cmdSTA_1->setEnabled(true);
    form->previewKeyUp(ü, platform::ui::ShiftMask::Alt);
    EXPECT_EQ(übernommen, 1);
}

// The discharge notice's DPV: from version 4 always written, also empty; the Alpha-ID-SE version
// only from version 16, emptied on the form below. A department row of blanks only is not sent.
TEST_F(Entlassung, DPVUndLeereAbteilungszeilen)
{
    öffnen(0);
    auto mit = [this](const char* tag) {
        std::vector<QStringList> r;
        for (const std::string& z : messagetest::mitGruppen(form->FormfelderAuslesen())) {
            const QStringList e = QString::fromStdString(z).split(QLatin1Char('|'));
            if (e.value(1) == QLatin1String(tag))
                r.push_back(e);
        }
        return r;
    };
    ui->scrVersion->setValue(4);
    ui->txtVersionICD->setText(QString());
    ui->txtVersionOPS->setText(QString());
    auto dpv = mit("DPV");
    ASSERT_EQ(dpv.size(), 1u);
    EXPECT_EQ(dpv[0], QStringList({QStringLiteral("DPV04"), QStringLiteral("DPV"), {}, {}, {}}));
    ui->scrVersion->setValue(15);
    ui->txtDPV_0->setText(QStringLiteral("2024"));
    EXPECT_EQ(mit("DPV").at(0).value(4), QString());
    EXPECT_EQ(ui->txtDPV_0->Text(), QString());
    ui->scrVersion->setValue(16);
    ui->txtDPV_0->setText(QStringLiteral("2024"));
    EXPECT_EQ(mit("DPV").at(0).value(4), QStringLiteral("2024"));
    ui->grdFachabteilung->setTextMatrix(1, 1, QStringLiteral("  "));
    EXPECT_TRUE(mit("FAB").empty());
}

// The name and address typed through the boxes and lists: stored at their NAD elements and
// shown again when the notice is opened anew.
TEST_F(Entlassung, AdresseBleibtBeimSpeichern)
{
    adresseBleibtBeimSpeichern("ENTL16");
}

TEST_F(Entlassung, AdressRegelnDesAdresssegments)
{
    adressRegelnPrüfen();
}

TEST_F(Entlassung, GelesenesAdresssegmentFülltDasFormular)
{
    gelesenesAdresssegmentPrüfen();
}

TEST_F(Entlassung, KartenknopfNurMitLeserUndZumÄndern)
{
    kartenknopfPrüfen("ENTL16");
}

TEST_F(Entlassung, LänderlisteIstSortiert)
{
    länderSortiertPrüfen();
}

TEST_F(Entlassung, KarteFülltDenVersicherten)
{
    karteLesenPrüfen();
}

// The versions, days, follow-up diagnoses and ventilation hours typed through their boxes:
// stored at their DPV and DAU elements and shown again.
TEST_F(Entlassung, BehandlungBleibtBeimSpeichern)
{
    behandlungBleibtBeimSpeichern("ENTL16");
}

// Each of the 20 department columns goes to its FAB element and comes back into its column
// from a read segment; column 0 numbers the rows and is not sent.
TEST_F(Entlassung, AbteilungsspaltenAnIhrenElementen)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    // FAB element by grid column 1 … 20.
    const int element[21] = {0, 2, 4, 6, 8, 9, 10, 17, 14, 15, 21, 19, 20, 25, 7, 11, 13, 12, 18, 16, 22};
    platform::ui::Grid* g = ui->grdFachabteilung;
    ASSERT_GE(g->Cols(), 21);
    g->setTextMatrix(1, 0, QStringLiteral("7"));
    for (int c = 1; c <= 20; ++c)
        g->setTextMatrix(1, c, QStringLiteral("s%1").arg(c));
    const QStringList fab = segmentMitTag(form->FormfelderAuslesen(), "FAB");
    ASSERT_EQ(fab.size(), 44);
    EXPECT_EQ(fab[0], QStringLiteral("FAB02"));
    QStringList erwartet(44);
    erwartet[0] = QStringLiteral("FAB02");
    erwartet[1] = QStringLiteral("FAB");
    for (int c = 1; c <= 20; ++c)
        erwartet[element[c]] = QStringLiteral("s%1").arg(c);
    EXPECT_EQ(fab, erwartet);

    std::vector<Variant> e;
    for (const QString& t : fab)
        e.push_back(Variant(t));
    N::Kopf.NachrichtenKennung = QStringLiteral("ENTL16");
    form->FormfelderFüllen(segmentListe({Variant(SafeArray::of(e)), Variant(SafeArray::of(e))}));
    ASSERT_EQ(g->Rows(), 3);
    for (int zeile : {1, 2}) {
        EXPECT_EQ(g->TextMatrix(zeile, 0), QString::number(zeile));
        for (int c = 1; c <= 20; ++c)
            EXPECT_EQ(g->TextMatrix(zeile, c), QStringLiteral("s%1").arg(c)) << zeile << " " << c;
    }
    // Identical rows are all sent.
    size_t anzahl = 0;
    for (const std::string& z : messagetest::mitGruppen(form->FormfelderAuslesen()))
        anzahl += z.rfind("FAB02|FAB|", 0) == 0;
    EXPECT_EQ(anzahl, 2u);
}

// A department chosen in the edit area is taken into the grid before the notice is read out,
// and sent.
TEST_F(Entlassung, AbteilungImEingabebereichWirdÜbernommen)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    ASSERT_GT(ui->comFachabteilungETL->count(), 1);
    ui->comFachabteilungETL->setCurrentIndex(1);
    const QString schlüssel = D::ComboSchlüsselLesen(ui->comFachabteilungETL);
    ui->txtDiagnose_0->setText(QStringLiteral("I21.0"));
    const QStringList fab = segmentMitTag(form->FormfelderAuslesen(), "FAB");
    ASSERT_EQ(fab.size(), 44) << meldungen.join('|').toStdString();
    EXPECT_EQ(fab[2], schlüssel);
    EXPECT_EQ(fab[4], QStringLiteral("I21.0"));
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(1, 1), schlüssel);
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(1, 2), QStringLiteral("I21.0"));
}

TEST_F(Entlassung, DauerNachVariante)
{
    dauerNachVariantePrüfen();
}

TEST_F(Entlassung, NeueAnzeigeTrägtDasLaufendeJahrAlsICDVersion)
{
    icdJahrBeimAnlegenPrüfen();
}

TEST_F(Entlassung, Datumsfelder)
{
    datumsfelderPrüfen();
}

TEST_F(Entlassung, FallwerteInIhremFormat)
{
    // A new notice from the demo case whose birth date the case keeps as the text 19400315:
    // it arrives as that date, shown readably, and the notice's own check finds no date fault.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"FallNrKK\" = ?"), {QStringLiteral("KK799999")});
    ASSERT_TRUE(q.next());
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-FKK") + q.value(0).toString());
    EXPECT_EQ(ui->txtGeburtsdatumVersicherter->Text(), QStringLiteral("19400315"));
    EXPECT_EQ(ui->txtGeburtsdatumVersicherterAnzeige->Text(),
        D::DatumAnzeigeFormatieren(QStringLiteral("19400315"), QStringLiteral("JJJJMMTT")));
    EXPECT_EQ(ui->txtAufnahmeTag->Text().size(), 8);
    EXPECT_TRUE(form->UngültigeDatumsfelder().isEmpty()) << form->UngültigeDatumsfelder().join('|').toStdString();

    // The case record's date elements in every form they come in.
    struct Fall
    {
        Variant wert;
        const char* gespeichert;
    };
    const Fall fälle[]
        = {{Variant::date(platform::automation::toOADate(QDateTime(QDate(1950, 5, 1), QTime()))), "19500501"},
            {Variant(QStringLiteral("15.03.1940")), "19400315"},
            {Variant(QStringLiteral("19400315")), "19400315"},
            {Variant(QStringLiteral("kein Datum")), "kein Datum"},
            {Variant(QString()), ""}};
    for (const Fall& f : fälle) {
        SafeArray satz(0, 52);
        for (int i = 0; i <= 52; ++i)
            satz(i) = Variant(QString());
        satz(31) = f.wert;
        satz(37) = f.wert;
        satz(28) = f.wert;
        form->FalldatenEintragen(Variant(satz));
        for (platform::ui::TextBox* t :
            {ui->txtGeburtsdatumVersicherter, ui->txtAufnahmeTag, ui->txtBeginnVersicherungsschutz})
            EXPECT_EQ(t->Text(), QString::fromUtf8(f.gespeichert))
                << t->objectName().toStdString() << " " << f.gespeichert;
        EXPECT_EQ(form->UngültigeDatumsfelder().size(), qstrcmp(f.gespeichert, "kein Datum") == 0 ? 3 : 0)
            << f.gespeichert;
    }
}

TEST_F(Entlassung, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = demoNachrichten("ENTL16").last();
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ENTL16"));
        EXPECT_GT(ui->comEntlassgrund->count(), 1) << "the key directories are read, asked ahead or not";
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row and its version's, the message, the key directories, the
    // special-entry setting of both set-ups, the insurer's IK, name and kind (with its object)
    // and the hospital's name, the partners the user may see, the previous systems (object and
    // read each), the routing law's row, and the search's opening, list and closing with its one
    // hit's opening.
    EXPECT_EQ(mit.beantwortet, 26);
    EXPECT_EQ(mit.übrig, 0);
}

// Asked ahead for another message of its type, the search (four answers) and the read of that
// message serve nothing here; after a write nothing asked before is handed out: the form shows
// its message as without.
TEST_F(Entlassung, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = demoNachrichten("ENTL16").last();
    fremdVorabWieOhne(nr, 26 - 5, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
    });
}

} // namespace

namespace
{

using namespace anzeigetest;

class EntlassungDemo : public AnzeigeDemoTest<entlassung::frmDialog, Ui::frmDialog>
{
};

// The version bar names the type code of the version: the private discharge notice of versions
// 2 to 5 is "PENT05", the statutory one of version 3 "ENTL03"; the header takes the code and its
// number, the box beside the bar shows the version in two digits.
TEST_F(Entlassung, VersionsleisteGibtDieKennungDerVersion)
{
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
    };
    öffnen(0);
    for (const Fall& f : {Fall {3, true, "PENT05"},
             Fall {2, true, "PENT05"},
             Fall {5, true, "PENT05"},
             Fall {6, true, "PENT06"},
             Fall {1, true, "PENT"},
             Fall {3, false, "ENTL03"},
             Fall {1, false, "ENTL"},
             Fall {16, false, "ENTL16"}}) {
        SCOPED_TRACE(f.kennung);
        S301::PKVNachricht = f.privat;
        ui->scrVersion->setValue(f.version == 1 ? 2 : 1);
        ui->scrVersion->setValue(f.version);
        const QString kennung = QString::fromUtf8(f.kennung);
        EXPECT_EQ(N::AktuelleVariante, kennung);
        EXPECT_EQ(N::Kopf.NachrichtenKennung, kennung);
        EXPECT_EQ(N::Kopf.NachrichtenTypVariante, N::NachrichtenTypVarianteNummer(kennung));
        EXPECT_GT(N::Kopf.NachrichtenTypVariante, 0);
        EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("%1").arg(f.version, 2, 10, QLatin1Char('0')));
    }
    S301::PKVNachricht = false;
    EXPECT_EQ(ui->txtNachrichtenVersion->MaxLength(), 2);
}

// The menu bar with its menus, entries and keys.
TEST_F(Entlassung, MenüsMitIhrenEinträgenUndTasten)
{
    öffnen(0);
    menüsPrüfen(QStringLiteral("Ent&lassungsanzeige"), false);
}

TEST_P(EntlassungDemo, JedePrivateEntlassungsanzeigeDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PENT%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(EntlassungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ENTL%", "PENT%"}, {QStringLiteral("NAD:7")});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(EntlassungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ENTL%", "PENT%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(EntlassungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ENTL%", "PENT%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(EntlassungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ENTL%", "PENT%"}, {QStringLiteral("NAD:7")});
}

// The newest message of each kind and one of the first version as the clerk sees it on every tab,
// with the widest dates and entries.
TEST_P(EntlassungDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ENTL%", "PENT%", "ENTL"}, QStringLiteral("entlassungsanzeige"));
}

// Every statutory notice of the first version, whose address segment has no place for the sex.
TEST_P(EntlassungDemo, JedeEntlassungsanzeigeDerErstenFassungBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ENTL");
}

INSTANTIATE_TEST_SUITE_P(Arten, EntlassungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
