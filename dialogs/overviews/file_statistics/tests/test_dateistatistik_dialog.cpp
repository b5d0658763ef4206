// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' form against the stand-in with the demo installation.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/verfahrens_tabelle.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/os/shell_open.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace dateistatistik;
namespace Antwort = framework::dialog::Antwort;

// Colours are held as blue, green, red from the highest byte to the lowest, so 0x0000FF is red and
// 0x00FF00 green; the yellow in later tests is 0x00FFFF.
constexpr qint32 Grün = 0x00FF00;
constexpr qint32 Rot = 0x0000FF;

// Opens the form on the demo installation. A test queues its answers to message boxes in
// `antworten` and finds the texts shown in `meldungen`; it then presses the form's controls and
// compares captions, grids and, through `abfrage`, the tables. Both lists belong to the fixture
// and are set or cleared again before a step whose messages are counted.
class Dateistatistik : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen(const QString& parameter = {}, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        // The start text has to be in the command line before the form is loaded, because the form
        // evaluates it while it starts. Behind "-P:" follows the text that `StartSchalterLesen`
        // takes apart.
        if (!parameter.isEmpty())
            framework::dialog::kalVORITesDialog::Befehlszeile += QStringLiteral(" -P:") + parameter;
        // The session belongs to the user passed in, so a test about rights opens the form once
        // for each user.
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog();
        platform::ui::Load(form);
    }
    /// Selects the client entry of the hospital group.
    void gruppeWählen()
    {
        // The entry is found by the IK at its start, since the name behind it belongs to the demo
        // data. The ASSERT below ends this helper alone and not the test that called it; the test
        // goes on with the failure recorded.
        for (int i = 0; i < form->cmbMandanten->ListCount(); ++i)
            if (form->cmbMandanten->List(i).startsWith("260199999"))
                form->cmbMandanten->setListIndex(i);
        ASSERT_TRUE(form->cmbMandanten->Text().startsWith("260199999"));
    }
};

} // namespace

TEST_F(Dateistatistik, StartVerfahrenUndSeiten)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Bereit());
    EXPECT_EQ(form->windowTitle(), "Datei Statistik im Tessaro Server");
    EXPECT_EQ(form->lstGV->ListCount(), 12);
    EXPECT_EQ(form->AktuellesVerfahren(), "§301 Abs 1 SGB V");
    EXPECT_TRUE(form->SSTab1->TabVisible(4));
    EXPECT_GT(form->Verfahrenseintrag().typExtern, 0);
    EXPECT_GT(form->Verfahrenseintrag().typIntern, 0);
    // The label steps through the table; page 4 only for the two §301 case procedures.
    QStringList gesehen;
    // Twelve clicks go once round the twelve procedures. The first leads from the start entry to
    // "PKV 301" and the last returns to the start entry, which shows that the step wraps from the
    // end of the table to its beginning.
    for (int i = 0; i < 12; ++i) {
        QTest::mouseClick(form->lblGestzesVorlage, Qt::LeftButton);
        gesehen << form->AktuellesVerfahren();
        const bool seite4 = form->AktuellesVerfahren() == "§301 Abs 1 SGB V" || form->AktuellesVerfahren() == "PKV 301";
        EXPECT_EQ(form->SSTab1->TabVisible(4), seite4) << form->AktuellesVerfahren().toStdString();
    }
    EXPECT_EQ(gesehen.first(), "PKV 301");
    EXPECT_EQ(gesehen.last(), "§301 Abs 1 SGB V");
    // A menu choice keeps page 4 as it was.
    form->Menüeintrag("mnuDICM")->trigger();
    // The menu takes another way than the label: "DICM" is neither of the two procedures that have
    // page 4, yet the page stays visible because it was visible before.
    EXPECT_EQ(form->AktuellesVerfahren(), "DICM");
    EXPECT_TRUE(form->SSTab1->TabVisible(4));
    // The span moves "von" before "bis"; a decimal span changes nothing.
    form->txtTag[1]->setText("17.12. 2026 23:59");
    // 17 December minus 30 days is 17 November. The new start takes 00:00 as its time and not that
    // of the end, so the first day counts in full.
    form->txtZeitSpanne->setText("30");
    EXPECT_EQ(form->txtTag[0]->Text(), "17.11. 2026 00:00");
    // "3,5" is not a whole number of days; the start stays where the last accepted span put it.
    form->txtZeitSpanne->setText("3,5");
    EXPECT_EQ(form->txtTag[0]->Text(), "17.11. 2026 00:00");
    // The administrator sees the files directory page; the directory is read from the server.
    EXPECT_TRUE(form->SSTab1->TabVisible(5));
    form->VerzeichnisAktualisieren();
    EXPECT_EQ(form->txtVerzeichnis->Text(), "Dateienverzeichnis: /var/lib/tessaro/Dateien");
}

TEST_F(Dateistatistik, VerarbeitungZähltDieDateienDesZeitraums)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdAkutalisieren->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    EXPECT_TRUE(form->SeiteGeladen(0));
    const auto& a = form->LetzteAuswertung();
    // Of the demo's group files, status "L" is not read, received "G" and own-side "P" count as processed.
    bool gefunden = false;
    // Column 2 holds the file name and column 8 the status. The named file proves that the group's
    // files were read at all; without it the loop over the status would also pass on an empty
    // list.
    for (const auto& z : form->Dateien())
        gefunden = gefunden || z.text(2) == "EAUF99999.KP";
    EXPECT_TRUE(gefunden);
    for (const auto& z : form->Dateien())
        EXPECT_NE(z.text(8), "L");
    EXPECT_GT(a.positivPartner, 0);
    EXPECT_GT(a.nichtVerarbeitet, 0);
    EXPECT_GT(a.leerPartner, 0);
    EXPECT_EQ(form->shpStatusVerarbeitung->FillColor(), Rot);
    EXPECT_TRUE(form->frmDateien->Caption().startsWith("Es wurden "));
    EXPECT_EQ(form->grdDateien->Rows(), int(form->Dateien().size()) + 1);
    bild("dateistatistik_verarbeitung");

    // The not processed files; none of today's are offered for hiding (the demo's are older).
    antworten = {Antwort::Nein, Antwort::Nein};
    // Two answers are ready, both No, for the questions about hiding today's files and about
    // deleting unimportant ones. A No leaves the list as it is, so the rows still equal the number
    // of files not processed.
    form->FehlerhafteAnzeigen();
    EXPECT_EQ(form->grdDateien->Rows() - 1, a.nichtVerarbeitet);
}

TEST_F(Dateistatistik, DateinummernMitLückeDoppelUndÜberlauf)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    // The demo must hold the file with the high number. The received sequence then has numbers at
    // both ends of the range, and the small gaps are to be found in spite of it.
    EXPECT_EQ(
        abfrage("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"Name\" = 'EAUF99997.KP'").value(0).toInt(),
        1);
    form->cmdReferenznummern->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    const QString extern_ = form->txtLückenKP->Text();
    EXPECT_TRUE(
        extern_.contains("[1] - 109000093; AOK-Verbund Demo -\r\n- EMPFANGEN: Dateinummernfolge nicht korrekt -"))
        << extern_.toStdString();
    EXPECT_TRUE(extern_.contains("Fehlende Dateinummern: 00003 (zwischen ")) << extern_.toStdString();
    EXPECT_TRUE(extern_.contains("Fehlende Dateinummern: 00012 (zwischen ")) << extern_.toStdString();
    // One client with gaps: no protocol section.
    EXPECT_FALSE(extern_.contains("Auswertung Protokoll")) << extern_.toStdString();
    // Each direction is a sequence of its own: 3 is missing in the received one and 12 in the sent
    // one, so the same partner gives two gap groups.
    ASSERT_EQ(form->LückenExtern().size(), 2);
    EXPECT_EQ(form->LückenExtern()[0].nummern, QStringList {"00003"});
    EXPECT_EQ(form->sstLücken->TabCaption(1), "Extern / 2");
    // In-house: the KIS sequence with its gap and the one to the acceptance office's pseudo IK.
    const QString intern = form->txtLückenIP->Text();
    EXPECT_TRUE(intern.contains("[2] - 260199980; PseudoIK für Annahmestelle -\r\n- Vorsystem: 1; "
                                "Krankenhausinformationssystem -\r\n- SENDEN: Dateinummernfolge nicht korrekt -\r\n"
                                "Fehlende Dateinummern: 00003 (zwischen "))
        << intern.toStdString();
    EXPECT_EQ(form->sstLücken->TabCaption(0), "Intern / 2");
    EXPECT_EQ(form->shpStatusDateinummern->FillColor(), Rot);
    // With all lines the duplicate is reported.
    form->optLücken[1]->setValue(true);
    // The option takes effect at the next refresh, so the button is pressed again.
    form->cmdReferenznummern->click();
    EXPECT_TRUE(form->txtLückenKP->Text().contains("- EMPFANGEN: - Dateinummer 2 doppelt"))
        << form->txtLückenKP->Text().toStdString();
    // The key consists of two lines, the first ending in a hyphen and the second in a colon. For
    // one-line lists they are joined, and the line break, the repeated hyphen and the colon go.
    EXPECT_EQ(
        frmDialog::LückenZeileKürzen(form->LückenExtern()[0].schlüssel), "- 109000093; AOK-Verbund Demo - EMPFANGEN");
    form->SSTab1->setTab(1);
    bild("dateistatistik_dateinummern");
}

TEST_F(Dateistatistik, DateinummernAllerMandantenMitProtokoll)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_GT(form->cmbMandanten->ListCount(), 1);
    // The list is sorted, and "<alle Mandanten>" stands first, selected at the start.
    EXPECT_EQ(form->cmbMandanten->ListIndex(), 0);
    const QString alle = form->cmbMandanten->List(0);
    EXPECT_EQ(alle, QStringLiteral("<alle Mandanten>"));
    // The comparison starts with entries 1 and 2, because entry 0 stands first by its role and not
    // by its name. Each entry has to be smaller than the next without regard to case, so two equal
    // entries would fail too.
    for (int i = 2; i < form->cmbMandanten->ListCount(); ++i)
        EXPECT_LT(form->cmbMandanten->List(i - 1).compare(form->cmbMandanten->List(i), Qt::CaseInsensitive), 0) << i;
    form->cmdReferenznummern->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    // Every entry takes its turn: the first one, no hospital group, only in the protocol; the
    // configured group with its gaps before it; the combo back at the first entry.
    const QString extern_ = form->txtLückenKP->Text();
    // The report has two parts, the gaps by client and behind them the protocol. A position is
    // compared with the start of the protocol to tell in which part a text stands.
    const qsizetype protokoll = extern_.indexOf("============   Auswertung Protokoll   ============");
    ASSERT_GE(protokoll, 0) << extern_.toStdString();
    const qsizetype z = extern_.indexOf("+ + + + +   " + alle
        + "   + + + + +\r\n    Keine Prüfung: Mandanten nicht als Krankenhausgruppe konfiguriert.");
    EXPECT_GT(z, protokoll) << extern_.toStdString();
    // The first occurrence is the heading over the group's gaps and lies before the protocol; a
    // client without gaps would first appear behind it.
    const qsizetype gruppe = extern_.indexOf("+ + + + +   260199999");
    ASSERT_GE(gruppe, 0) << extern_.toStdString();
    EXPECT_LT(gruppe, protokoll);
    EXPECT_TRUE(extern_.contains("[1] ")) << extern_.toStdString();
    // Entry 0 was looked for above together with its reason. The others are expected with their
    // heading somewhere in the text, whether or not they have gaps.
    for (int i = 1; i < form->cmbMandanten->ListCount(); ++i)
        EXPECT_TRUE(extern_.contains("+ + + + +   " + form->cmbMandanten->List(i) + "   + + + + +"))
            << form->cmbMandanten->List(i).toStdString();
    EXPECT_EQ(form->cmbMandanten->ListIndex(), 0);
    // Only beginning and end are compared, as the seconds between them differ from run to run.
    EXPECT_TRUE(form->StatusBar->Panels(1)->Text().startsWith("Prüfzeit für Dateilücken "));
    EXPECT_TRUE(form->StatusBar->Panels(1)->Text().endsWith(" Sekunden"));
}

TEST_F(Dateistatistik, StartAufDerLückenseite)
{
    // The form is opened and refreshed by the switches alone; no button is pressed. The switches
    // are found in the upper-cased text, so "-Tage:" matches "-TAGE:", and it stands last because
    // its value runs to the end of the text. The procedure name can be a value since it holds no
    // hyphen, where a value would end.
    öffnen(QStringLiteral("-LÜCKE:-IP:260199999-KP:109000093-GV:§301 Abs 1 SGB V-Tage:30"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->SSTab1->Tab(), 1);
    EXPECT_TRUE(form->SeiteGeladen(1));
    EXPECT_TRUE(form->cmbMandanten->Text().startsWith("260199999"));
    EXPECT_TRUE(form->cmbKrankenkassengruppe->Text().startsWith("109000093"));
    EXPECT_EQ(form->txtZeitSpanne->Text(), "30");
    EXPECT_FALSE(form->LückenExtern().isEmpty());
}

TEST_F(Dateistatistik, FremdeSuchvorgabeWirdAbgewiesen)
{
    // A start text that is no list of numbers is refused whole: nothing of it is searched.
    antworten = {Antwort::OK};
    // The first ")" stands after the 1, so the search text alone would be cut to "(1) ". The
    // validity is judged on the whole text "(1) OR 1=1 --)", which is no bracketed list of
    // numbers, and the message shows the start parameter in full. The answer is queued before
    // opening because the message comes while the form loads.
    öffnen(QStringLiteral("-F(1) OR 1=1 --)"));
    ASSERT_TRUE(form);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        "Der Startparameter -F(1) OR 1=1 --) enthält keine Liste von Nachrichtennummern. Es wird nicht danach "
        "gesucht.");
    EXPECT_TRUE(form->txtSuchVorgabeFEHL->Text().isEmpty());
    EXPECT_TRUE(form->FehlnachrichtenNummern().isEmpty());
}

TEST_F(Dateistatistik, SuchvorgabeAusNummern)
{
    // The search text is taken up to one character behind the bracket, which is why the field ends
    // with a blank. The form goes to page 4 at once and leaves page 0 unread.
    öffnen(QStringLiteral("-F(4711, 4712) "));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->SSTab1->Tab(), 4);
    EXPECT_EQ(form->txtSuchVorgabeFEHL->Text(), "(4711, 4712) ");
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    EXPECT_FALSE(form->SeiteGeladen(0));
}

TEST_F(Dateistatistik, AlleAktualisierenZeigtDieRoteSeite)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    // Another page is chosen first, so that the jump to page 0 can be told from staying where the
    // form was.
    form->SSTab1->setTab(3);
    antworten = {};
    form->cmdAllePrüfen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(form->SeiteGeladen(i));
    // "Verarbeitung" is red: page 0.
    EXPECT_EQ(form->SSTab1->Tab(), 0);
    EXPECT_NE(form->shpNachrichtenquote->FillColor(), 0);
}

TEST_F(Dateistatistik, LückenMitPseudodateienAuffüllen)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    // A counter of the sent sequence below the missing number 12.
    abfrage("INSERT INTO \"DateiReferenzNummer\" (\"IKAbsender\", \"IKEmpfänger\", \"VersandEinheitsTypNr\", \"Test\", "
            "\"DateiReferenzNr\", \"Vorsystem\") VALUES ('260199999', '109000093', 1, 0, 11, 0)");
    // The counter row just written stands at 11 and the missing number is 12, so filling the gap
    // would leave the counter behind; this is what brings up the question below. Its sender and
    // receiver are those of the sent sequence, client to partner.
    form->cmdReferenznummern->click();
    ASSERT_EQ(form->LückenExtern().size(), 2);
    form->cmdLückenAuffüllenAnzeigen->click();
    EXPECT_FALSE(form->frmLückenAuffüllen->isHidden());
    ASSERT_EQ(form->lstLückenAuffüllen->ListCount(), 2);
    // The list counts from 0 and the groups from 1: entry 1 is group [2]. The arrow points from
    // sender to receiver, here from the client to the partner, because the group is a sent one.
    EXPECT_EQ(form->lstLückenAuffüllen->List(1),
        "[2]  260199999; Klinikverbund Musterland  --->  109000093; AOK-Verbund Demo - SENDEN - Anzahl: 1");
    const auto pseudo = [] {
        return abfrage("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"Name\" LIKE 'Dateilückenfüller %'")
            .value(0)
            .toInt();
    };
    // "No" to the counter question writes neither the pseudo file nor the counter.
    meldungen.clear();
    // The question about the counter comes first, then a closing message. A No stops the whole
    // group: the number of files written is 0, and the table and the counter are unchanged.
    antworten = {Antwort::Nein, Antwort::OK};
    EXPECT_EQ(form->LückenGruppeAuffüllen(2), 0);
    EXPECT_TRUE(meldungen.value(0).startsWith("Soll der Externe-DateiReferenz-Zähler in SENDE-Richtung"))
        << meldungen.value(0).toStdString();
    EXPECT_EQ(pseudo(), 0);
    EXPECT_EQ(abfrage("SELECT \"DateiReferenzNr\" FROM \"DateiReferenzNummer\" WHERE \"IKAbsender\" = '260199999'")
                  .value(0)
                  .toInt(),
        11);
    // "Yes" writes it and raises the counter.
    meldungen.clear();
    // With Yes the counter moves from 11 to 12, the number of the file written.
    antworten = {Antwort::Ja, Antwort::OK};
    EXPECT_EQ(form->LückenGruppeAuffüllen(2), 1);
    EXPECT_EQ(meldungen.value(1), "[2] Dateilücken wurden aufgefüllt -- Anzahl: 1");
    EXPECT_EQ(pseudo(), 1);
    EXPECT_EQ(abfrage("SELECT \"DateiReferenzNr\" FROM \"DateiReferenzNummer\" WHERE \"IKAbsender\" = '260199999'")
                  .value(0)
                  .toInt(),
        12);
    // The received gap has no counter: filled without a question, one second after its neighbour.
    meldungen.clear();
    antworten = {Antwort::OK};
    // For the received sequence no counter row was inserted, and just the closing message appears.
    EXPECT_EQ(form->LückenGruppeAuffüllen(1), 1);
    EXPECT_EQ(meldungen.size(), 1);
    // One log entry for each of the two files written; the refused attempt left none.
    EXPECT_EQ(abfrage("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"Meldung\" LIKE 'Dateilücke "
                      "aufgefüllt durch den Benutzer:%'")
                  .value(0)
                  .toInt(),
        2);
    // The next check finds both sequences complete.
    form->cmdReferenznummern->click();
    // The pseudo files are ordinary rows to the check, so both missing numbers are now present.
    EXPECT_TRUE(form->LückenExtern().isEmpty()) << form->txtLückenKP->Text().toStdString();
}

namespace
{

/// A partner file of the hospital group, provided `tageZurück` days ago.
void partnerDatei(const char* name,
    const char* eigentümer,
    const char* empfänger,
    const char* richtung,
    const char* status,
    int nachrichten,
    int tageZurück)
{
    auto& db = platform::server::Server::instanz().db();
    const QDateTime zeit = QDateTime::currentDateTime().addDays(-tageZurück);
    // Sender equals owner and receiver equals physical receiver, so the two sides differ as the
    // selection requires. The file number is fixed at 0: these files stand outside the number
    // sequences, whose check reads numbers above 0, and neither create nor close gaps. Provision
    // and start of transfer get the same time.
    db.ausführen(
        QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Name\", \"EigentümerIK\", \"AbsenderIK\", "
                       "\"EmpfängerIK\", \"PhysikalischerEmpfängerIK\", \"Richtung\", \"StatusVerarbeitung\", "
                       "\"VersandEinheitsTyp\", \"DateiReferenzNr\", \"TestDaten\", \"Bereitstellung\", "
                       "\"ÜbertragungBeginn\", \"AnzahlNachrichten\") VALUES (?, ?, ?, ?, ?, ?, ?, 1, 0, ?, ?, ?, ?)"),
        {QString::fromUtf8(name),
            QString::fromUtf8(eigentümer),
            QString::fromUtf8(eigentümer),
            QString::fromUtf8(empfänger),
            QString::fromUtf8(empfänger),
            QString::fromUtf8(richtung),
            QString::fromUtf8(status),
            db.schreiben(platform::automation::Variant(false), platform::server::Spaltentyp::Boolean),
            db.schreiben(platform::automation::Variant::date(platform::automation::toOADate(zeit)),
                platform::server::Spaltentyp::Date),
            db.schreiben(platform::automation::Variant::date(platform::automation::toOADate(zeit)),
                platform::server::Spaltentyp::Date),
            nachrichten});
}

} // namespace

TEST_F(Dateistatistik, QuoteÜberDreißigTage)
{
    // 10 current against 70 earlier messages is listed (3 × 10 < 35), 12 against 70 is not.
    partnerDatei("Q1", "109999001", "260199999", "E", "O", 70, 60);
    partnerDatei("Q2", "109999001", "260199999", "E", "O", 10, 5);
    partnerDatei("Q3", "109999002", "260199999", "E", "O", 70, 60);
    partnerDatei("Q4", "109999002", "260199999", "E", "O", 12, 5);
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    // With 30 days the scale of `QuoteSkalieren` is g = 3 and a = 1. That is why the line shows 30
    // for 10 current messages and 70 for 70 earlier ones: 3 × 10 and 1 × 70.
    form->txtZeitSpanne->setText("30");
    form->cmdQuoteAktualisieren->click();
    const QString t = form->txtQuote->Text();
    EXPECT_TRUE(t.startsWith("-------------  Nachrichtenquoten die um über 50% abweichen  ")) << t.toStdString();
    EXPECT_TRUE(t.contains(
        "109999001  -->  260199999  Klinikverbund Musterland\t QuoteAktuell: 30 (Anz.10)    QuoteVorher: 70 (Anz.70)"))
        << t.toStdString();
    EXPECT_FALSE(t.contains("109999002")) << t.toStdString();
    // Both partners have current messages, so the text about partners without any stays away.
    EXPECT_FALSE(t.contains("Kein aktueller Rücklauf"));
    EXPECT_EQ(form->shpNachrichtenquote->FillColor(), 0x00FFFF);
    EXPECT_TRUE(form->lblQuote->Caption().startsWith("Zeitraum für \"QuoteVorher\"  von   "));
}

TEST_F(Dateistatistik, UnkritischeDateiWirdGelöscht)
{
    // A received file in "P" replaced by a later delivery of the same name in "G"; a later one
    // ending in "000" does not count.
    partnerDatei("EAUF55555", "109000093", "260199999", "E", "P", 3, 2);
    partnerDatei("EAUF55555", "109000093", "260199999", "E", "G", 3, 1);
    partnerDatei("EAUF66000", "109000093", "260199999", "E", "P", 3, 2);
    partnerDatei("EAUF66000", "109000093", "260199999", "E", "G", 3, 1);
    // The demo's files were provided 10 to 140 hours before it was made, so in the evening one
    // of its faulty files is from today and the form first asks to hide it; this test is about
    // the unimportant files alone, at any time of day.
    {
        auto& db = platform::server::Server::instanz().db();
        const auto datum = [&db](const QDateTime& z) {
            return db.schreiben(platform::automation::Variant::date(platform::automation::toOADate(z)),
                platform::server::Spaltentyp::Date);
        };
        // Midnight of today is the limit. Files from it on are set to 3600 seconds before it,
        // 23:00 of yesterday, and no longer belong to today.
        const QDateTime heute(QDate::currentDate(), QTime(0, 0));
        for (const char* tabelle : {"DateiKommunikationsPartner", "DateiInhausPartner"})
            db.ausführen(QStringLiteral("UPDATE \"%1\" SET \"Bereitstellung\" = ? WHERE \"Bereitstellung\" >= ?")
                             .arg(QString::fromUtf8(tabelle)),
                {datum(heute.addSecs(-3600)), datum(heute)});
    }
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdAkutalisieren->click();
    // The refresh may have left messages; the size below has to count those of this step alone.
    meldungen.clear();
    antworten = {Antwort::Ja};
    form->FehlerhafteAnzeigen();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join("; ").toStdString();
    EXPECT_EQ(meldungen[0], "Sollen 1 unkritische Dateien gelöscht werden?");
    // Of the two rows with this name the later one in G has to remain, which a deletion by name
    // instead of by number would not leave.
    EXPECT_EQ(
        abfrage("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"Name\" = 'EAUF55555'").value(0).toInt(),
        1);
    EXPECT_EQ(
        abfrage("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"Name\" = 'EAUF66000'").value(0).toInt(),
        2);
    for (int z = 1; z < form->grdDateien->Rows(); ++z)
        EXPECT_FALSE(form->grdDateien->TextMatrix(z, 2) == "EAUF55555" && form->grdDateien->TextMatrix(z, 8) == "P");
}

TEST_F(Dateistatistik, AnalyseMitNullsetzenZählerUndÜberlauf)
{
    // The received sequence gets a counter at 2, far below its highest number 99999. The analysis
    // can then show a stored value next to a different proposal, and the buttons have a row to
    // change.
    abfrage("INSERT INTO \"DateiReferenzNummer\" (\"IKAbsender\", \"IKEmpfänger\", \"VersandEinheitsTypNr\", \"Test\", "
            "\"DateiReferenzNr\", \"Vorsystem\") VALUES ('109000093', '260199999', 1, 0, 2, 0)");
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdReferenznummern->click();
    form->LückenAnalyseÖffnen();
    ASSERT_FALSE(form->frmLückenAnalyse->isHidden());
    ASSERT_EQ(form->cmbLückenAnalyse->ListCount(), 2);
    EXPECT_EQ(form->cmbLückenAnalyse->List(0),
        "260199999; Klinikverbund Musterland  <---  109000093; AOK-Verbund Demo - EMPFANGEN");
    QStringList nummern;
    // Row 0 is the heading, so the numbers are collected from row 1 on. Number 2 takes two rows
    // because two files carry it, and "[...]" stands where the numbers jump, from 2 to 4 and from
    // 4 to 99997. The first jump is therefore row 4.
    for (int z = 1; z < form->grdLücken->Rows(); ++z)
        nummern << form->grdLücken->TextMatrix(z, 1);
    EXPECT_EQ(nummern, QStringList({"1", "2", "2", "[...]", "4", "[...]", "99997", "99998", "99999"}));
    // The search stands on the first gap row.
    EXPECT_EQ(form->grdLücken->Row(), 4);
    EXPECT_EQ(form->txtÜberlauf[0]->Text(), "2");
    EXPECT_EQ(form->txtÜberlauf[1]->Text(), "99999");
    EXPECT_EQ(form->txtÜberlauf[4]->Text(), "99999");

    // One of the two files numbered 2 is set to 0.
    form->grdLücken->setRow(3);
    // Row 3 is the second of the two rows. The other keeps the number, so the sequence loses the
    // duplicate without getting a new gap.
    meldungen.clear();
    antworten = {Antwort::Ja};
    form->cmdLückenAnalyse[2]->click();
    EXPECT_TRUE(meldungen.value(0).startsWith("Soll die Dateireferenznummer 2 für die Datei "))
        << meldungen.value(0).toStdString();
    EXPECT_EQ(form->grdLücken->TextMatrix(3, 1), "0");
    EXPECT_EQ(abfrage("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"EigentümerIK\" = '109000093' AND "
                      "\"DateiReferenzNr\" = 2")
                  .value(0)
                  .toInt(),
        1);
    antworten = {Antwort::OK};
    meldungen.clear();
    // Pressed again on the same row, whose number is now 0: a message replaces the question and
    // nothing is written.
    form->cmdLückenAnalyse[2]->click();
    EXPECT_EQ(meldungen, QStringList {"Dateireferenznummer ist bereits Null!"});

    // The counter follows the proposal; the overflow takes the last file.
    antworten = {Antwort::Ja};
    form->cmdLückenAnalyse[3]->click();
    const auto zähler = [] {
        return abfrage("SELECT \"DateiReferenzNr\", \"UeberlaufReferenzNr\" FROM \"DateiReferenzNummer\" WHERE "
                       "\"IKAbsender\" = '109000093'");
    };
    // The table is read back as well as the field, so a change shown but not stored would be
    // noticed.
    EXPECT_EQ(zähler().value(0).toInt(), 99999);
    EXPECT_EQ(form->txtÜberlauf[0]->Text(), "99999");
    antworten = {Antwort::Ja};
    form->cmdLückenAnalyse[4]->click();
    EXPECT_EQ(zähler().value(1).toInt(), 99999);
    // Three entries for three changes: the number set to 0, the counter and the overflow. The
    // second press on the row already at 0 adds none.
    EXPECT_EQ(
        abfrage(
            "SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND (\"Meldung\" LIKE 'Dateireferenznummer%' OR "
            "\"Meldung\" LIKE 'DateiReferenzNr Zähler%')")
            .value(0)
            .toInt(),
        3);
    form->SSTab1->setTab(1);
    bild("dateistatistik_analyse");
}

TEST_F(Dateistatistik, DateienverzeichnisMitHinweisenUndLöschen)
{
    öffnen();
    ASSERT_TRUE(form);
    form->SSTab1->setTab(5);
    form->cmdDateienVerzeichnis->click();
    QStringList einträge;
    for (int i = 0; i < form->lstDateienverzeichnis->ListCount(); ++i)
        einträge << form->lstDateienverzeichnis->List(i);
    EXPECT_TRUE(einträge.contains("GESAMT.KEY")) << einträge.join(", ").toStdString();
    EXPECT_TRUE(einträge.contains("EAUF00003.LEER < 0KB >")) << einträge.join(", ").toStdString();
    // The defect folder holds received data older than 30 days: red.
    EXPECT_EQ(form->lstDefekteDateien->ListCount(), 1);
    EXPECT_EQ(form->shpVerzeichnisse->FillColor(), Rot);
    // The rating goes by the name, and the letter case does not matter: the list shows GESAMT.KEY
    // and the call passes it in small letters. A name of no known kind gives an empty text.
    EXPECT_TRUE(form->DateiLöschenBewerten("gesamt.key").startsWith("Die Datei 'Gesamt.key' enthält"));
    EXPECT_TRUE(form->DateiLöschenBewerten("260100013.job").startsWith("Bei einer .job Datei"));
    EXPECT_TRUE(form->DateiLöschenBewerten("KALVORI Datei an Krankenkasse Nr 00000012")
                    .startsWith("Zu der ausgewählten Datei"));
    EXPECT_EQ(form->DateiLöschenBewerten("irgendwas.txt"), "");
    bild("dateistatistik_verzeichnisse");
    // "Unkritische Dateien löschen" removes the key job, the keys and the empty file.
    antworten = {Antwort::Ja};
    form->lstDateienverzeichnis->setListIndex(0);
    form->cmdUnkritischeDateienLöschen->click();
    // The list is read anew after the deletion. The folder of defect data must still be there; the
    // button removes files, not this folder.
    einträge.clear();
    for (int i = 0; i < form->lstDateienverzeichnis->ListCount(); ++i)
        einträge << form->lstDateienverzeichnis->List(i);
    EXPECT_FALSE(einträge.contains("GESAMT.KEY"));
    EXPECT_FALSE(einträge.contains("260100013.JOB"));
    EXPECT_FALSE(einträge.contains("EAUF00003.LEER < 0KB >"));
    EXPECT_TRUE(einträge.contains("Defekt-260100013"));
    // The stand-in deletes only entries directly in its folder.
    const auto objekt = framework::dialog::kalVORITesDialog::ServerObjektErzeugen("DateiKomPartner");
    // A path through the parent folder, a path into a subfolder, an absolute path and the name of
    // a folder itself. Each call has to end in an AutomationError rather than return quietly.
    for (const char* fremd : {"../Verzeichnisse", "Defekt-260100013/EAUF00077", "/etc/passwd", "Defekt-260100013"})
        EXPECT_THROW(
            platform::automation::callMethod(
                objekt, "DateienVerzeichnisLöschen", {platform::automation::Variant(QString::fromUtf8(fremd))}),
            platform::automation::AutomationError)
            << fremd;
}

TEST(DateistatistikAnfordern, LäufeDerEmpfangenenLücken)
{
    // The first group holds 3, 4, 5, 9 and once more 4. Neighbouring numbers make one run, 3 to 5;
    // 9 stands alone; the repeated 4 at the end gives no entry of its own. The SENDEN group gives
    // no entry either: what the client sent is not requested from the partner.
    const QString schlüssel = "- 109000093; AOK Demo -\r\n- EMPFANGEN:";
    const QList<BackoFunktionen::LückenGruppe> gruppen {
        {"260199999; Klinik", schlüssel, {"00003", "00004", "00005", "00009", "00004"}},
        {"260199999; Klinik", "- 109000093; AOK Demo -\r\n- SENDEN:", {"00007"}},
        {"260199999; Klinik", "- 108000001; BKK Demo -\r\n- EMPFANGEN:", {"00012"}},
    };
    // The callback tells for an IK whether the way by DTA is closed; for 108000001 the entry gets
    // the note at its end, but stays in the list.
    const QStringList e = frmDialog::AnforderungsEinträge(gruppen, [](const QString& ik) { return ik == "108000001"; });
    EXPECT_EQ(e,
        (QStringList {"- 109000093; AOK Demo - EMPFANGEN - an 260199999; Klinik -> 00003 bis 00005",
            "- 109000093; AOK Demo - EMPFANGEN - an 260199999; Klinik -> 00009",
            "- 108000001; BKK Demo - EMPFANGEN - an 260199999; Klinik -> 00012 - 'via DTA' nicht möglich!"}));
    EXPECT_TRUE(frmDialog::AnforderungsEinträge({gruppen[1]}, [](const QString&) { return false; }).isEmpty());
}

TEST(DateistatistikAnfordern, AbholNummernAusDemLauf)
{
    // The runs have the form in which the request entries end. One number gives itself, "a bis b"
    // each number from a to b, both included. A run that goes backwards, one with equal ends and a
    // text that is no number give nothing. The entries write a single number without "bis", so
    // equal ends are not among them.
    const struct
    {
        const char* lauf;
        QList<qint32> nummern;
    } fälle[] = {{"00012", {12}},
        {"00012 bis 00015", {12, 13, 14, 15}},
        {"00015 bis 00012", {}},
        {"00012 bis 00012", {}},
        {"abc", {}},
        {"00012 bis x", {}}};
    for (const auto& f : fälle) {
        QList<std::pair<QString, qint32>> zeilen;
        frmDialog::AbholNummernSammeln(zeilen, "260199999", f.lauf);
        QList<qint32> n;
        for (const auto& [ik, nr] : zeilen) {
            EXPECT_EQ(ik, "260199999");
            n << nr;
        }
        EXPECT_EQ(n, f.nummern) << f.lauf;
    }
}

TEST(DateistatistikAnfordern, MailLinkIstKodiert)
{
    // The subject is plain text and gets encoded once: ";", "&", "?" and "=" could otherwise be
    // read as parts of the link. The body already carries its line breaks as %0d%0a; they must
    // come out as line breaks and not with the percent sign encoded again as %250D.
    const QUrl url
        = frmDialog::AnforderungsMail("dta@kasse.example", "Für IK 1; A&B?x=1", "Zeile 1%0d%0aZeile 2 #3%0d%0a");
    const QString t = QString::fromLatin1(url.toEncoded());
    EXPECT_TRUE(t.startsWith("mailto:dta@kasse.example?Subject=F%C3%BCr%20IK%201%3B%20A%26B%3Fx%3D1&Body="))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith("&Body=Zeile%201%0D%0AZeile%202%20%233%0D%0A")) << t.toStdString();
    EXPECT_EQ(url.scheme(), "mailto");
}

TEST_F(Dateistatistik, LückenPerDTAUndMailAnfordernUndAbgrenzen)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdReferenznummern->click();
    ASSERT_FALSE(form->LückenExtern().isEmpty());
    // The external side is put in front first, after which the request button is enabled and the
    // list below offers the gaps of the partner files.
    form->sstLücken->setTab(1);
    EXPECT_TRUE(form->cmdLückenAnfordernAnzeigen->isEnabled());
    form->cmdLückenAnfordernAnzeigen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    ASSERT_FALSE(form->frmLückenAnfordern->isHidden());
    // Two gaps were found but one entry is offered, because the missing 12 belongs to a sent
    // sequence.
    ASSERT_EQ(form->lstLückenAnfordern->ListCount(), 1);
    EXPECT_EQ(form->lstLückenAnfordern->List(0),
        "- 109000093; AOK-Verbund Demo - EMPFANGEN - an 260199999; Klinikverbund Musterland -> 00003");
    EXPECT_FALSE(form->cmdLückenAnfordern[2]->isEnabled());
    // Nothing chosen: nothing written.
    antworten = {Antwort::OK};
    form->cmdLückenAnfordern[0]->click();
    EXPECT_EQ(meldungen, QStringList {"Es wurden keine Einträge ausgewählt!"});
    EXPECT_TRUE(form->AngeforderteNachrichten().empty());
    EXPECT_EQ(form->cmdLückenAnfordern[3]->Caption(), "Fehlnachrichten abgrenzen (0)");
    meldungen.clear();
    form->lstLückenAnfordern->setSelected(0, true);
    antworten = {Antwort::OK};
    form->cmdLückenAnfordern[0]->click();
    EXPECT_EQ(meldungen.value(0), "Fehlnachrichten via DTA - Anzahl: 1") << meldungen.join("; ").toStdString();
    // The number of the new message is kept by the form. The later buttons for showing and for
    // cutting off work on this list, and their captions count it.
    ASSERT_EQ(form->AngeforderteNachrichten().size(), 1);
    const qint32 neu = form->AngeforderteNachrichten().front();
    const QSqlQuery n
        = abfrage("SELECT \"NachrichtenKennung\", \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {neu});
    EXPECT_EQ(n.value(0).toString(), "FEHL16");
    EXPECT_EQ(n.value(1).toString(), "R");
    EXPECT_EQ(form->cmdLückenAnfordern[2]->Caption(), "Fehlnachrichten anzeigen (1)");
    EXPECT_TRUE(form->cmdLückenAnfordern[3]->isEnabled());
    // The error text names the missing run; the system note tells why the message exists.
    platform::automation::Args lesen;
    lesen.name(QStringLiteral("Nummer"), platform::automation::Variant(neu));
    // The argument goes in empty and by reference, and the call fills it. It is read back further
    // down as the last named argument, so it has to stay the last one added.
    lesen.name(QStringLiteral("Segmente"), platform::automation::Variant(), true);
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        lesen);
    QStringList werte;
    const auto& seg = lesen.named.back().value;
    ASSERT_TRUE(seg.isArray());
    // The segments come as an array of arrays whose bounds are asked for and not assumed. Elements
    // that are no arrays are passed over, and all field values go into one list, because the test
    // looks for texts and not for positions.
    for (qint32 i = seg.asArray().lowerBound(); i <= seg.asArray().upperBound(); ++i)
        if (seg.asArray().at(i).isArray())
            for (qint32 j = seg.asArray().at(i).asArray().lowerBound(); j <= seg.asArray().at(i).asArray().upperBound();
                 ++j)
                werte << platform::automation::toText(seg.asArray().at(i).asArray().at(j));
    EXPECT_TRUE(werte.contains("Dateinummernfolge nicht korrekt (erwartet 00003)")) << werte.join("|").toStdString();
    EXPECT_TRUE(werte.contains("Für IK 260199999; Klinikverbund Musterland")) << werte.join("|").toStdString();

    // Cut-off: one order for the one pair of partner and client.
    const int vorher = abfrage("SELECT COUNT(*) FROM \"Auftrag\"").value(0).toInt();
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::OK};
    form->cmdLückenAnfordern[3]->click();
    EXPECT_EQ(meldungen.value(1), "Abgrenzaufträge erstellt (Anzahl: 1)") << meldungen.join("; ").toStdString();
    // The demo may hold orders of its own, so the new one is counted against the number from
    // before.
    EXPECT_EQ(abfrage("SELECT COUNT(*) FROM \"Auftrag\"").value(0).toInt(), vorher + 1);

    // By mail: one link to the partner's address, handed to the opener.
    QList<QUrl> geöffnet;
    // The opener holds a reference to the local list. It is taken out again right after the click,
    // before an ASSERT can leave the test and the list is gone.
    framework::dialog::kalVORITesVorgabe::MailÖffnerSetzen([&](const QUrl& u) {
        geöffnet << u;
        return true;
    });
    meldungen.clear();
    form->cmdLückenAnfordern[1]->click();
    framework::dialog::kalVORITesVorgabe::MailÖffnerSetzen({});
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    ASSERT_EQ(geöffnet.size(), 1);
    const QString link = QString::fromLatin1(geöffnet[0].toEncoded());
    // The entry chosen for the request by DTA is still selected, so the mail concerns the same
    // missing number 3.
    EXPECT_TRUE(link.startsWith("mailto:dta-109000093@annahmestelle.example?Subject=Nachversand%20von%20Dateien"))
        << link.toStdString();
    EXPECT_TRUE(link.contains("Es%20fehlt%20die%20Dateinummer%2000003.%0D%0A")) << link.toStdString();
    form->SSTab1->setTab(1);
    bild("dateistatistik_anfordern");
}

TEST_F(Dateistatistik, FehlnachrichtenAlsCsvExportieren)
{
    öffnen();
    ASSERT_TRUE(form);
    form->SSTab1->setTab(4);
    form->cmdFehlnachrichtenSuchen->click();
    meldungen.clear();
    // The grid is filled by hand with a heading and two rows, so the export does not depend on the
    // messages in the demo. The second text holds the field separator, which must not reach the
    // file.
    form->grdNachrichten->setRows(3);
    form->grdNachrichten->setTextMatrix(1, 2, "FEHL16");
    form->grdNachrichten->setTextMatrix(2, 2, "Text; mit Trenner");
    form->cmdFEHLNachrichtenInEXCEL->click();
    ASSERT_FALSE(form->frmFehlInEXCEL->isHidden());
    EXPECT_EQ(form->txtExportCSV->Text(), "Liste FEHL.csv");
    EXPECT_NE(QDir(form->lblPfad->Caption()), QDir(QDir::tempPath()));
    QTemporaryDir ordner;
    // The folder "Export" does not exist yet under the new temporary directory; the successful
    // export further down shows that it gets created.
    form->lblPfad->setCaption(ordner.path() + "/Export");
    // One extension only; "No" writes nothing.
    EXPECT_EQ(form->FehlExportDatei(), ordner.path() + "/Export/Liste FEHL.csv");
    antworten = {Antwort::Nein};
    EXPECT_FALSE(form->FehlnachrichtenExportieren());
    EXPECT_FALSE(QFile::exists(form->FehlExportDatei()));
    antworten = {Antwort::Ja, Antwort::OK};
    EXPECT_TRUE(form->FehlnachrichtenExportieren()) << meldungen.join("; ").toStdString();
    EXPECT_EQ(meldungen.last(), "Export abgeschlossen");
    EXPECT_TRUE(form->frmFehlInEXCEL->isHidden());
    QFile f(form->FehlExportDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Empty parts are skipped because the file may end with a line break; three lines remain, the
    // heading and the two rows.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith("Nr;Kostenträger;Fallnummer;")) << zeilen[0].toStdString();
    // A ";" in a cell is taken out, no cell is quoted: every row has the header's fields.
    EXPECT_TRUE(zeilen[2].contains(";Text mit Trenner;")) << zeilen[2].toStdString();
    for (const QString& z : zeilen)
        EXPECT_EQ(z.count(QLatin1Char(';')), zeilen[0].count(QLatin1Char(';'))) << z.toStdString();
    // A name with a folder of its own is refused.
    meldungen.clear();
    form->txtExportCSV->setText("../Liste");
    antworten = {Antwort::OK};
    EXPECT_FALSE(form->FehlnachrichtenExportieren());
    EXPECT_EQ(meldungen, QStringList {"Bitte geben Sie einen gültigen Dateinamen ein!"});
    // Shared cases for exports: the first function sets folder and name and starts the export, the
    // second names the file that is expected in a folder.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        form->lblPfad->setCaption(ordner);
                                        form->txtExportCSV->setText(name);
                                        form->FehlnachrichtenExportieren();
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
    // The folder chooser: "..." opens it, "&Übernehmen" takes its folder.
    form->cmdFEHLNachrichtenInEXCEL->click();
    form->findChild<platform::ui::CommandButton*>("cmdPfadSuchen")->click();
    EXPECT_FALSE(form->frmExport->isHidden());
    // The chosen folder arrives in the label with a closing "/", while the label was set without
    // one above. `FehlExportDatei` put the separator in for that earlier form.
    form->dirExport->setPath(ordner.path());
    bild("dateistatistik_export");
    form->findChild<platform::ui::CommandButton*>("cmdSucheÜbernehmen")->click();
    EXPECT_EQ(form->lblPfad->Caption(), ordner.path() + "/");
    EXPECT_TRUE(form->frmExport->isHidden());
}

TEST_F(Dateistatistik, FehlnachrichtenBearbeiten)
{
    öffnen();
    ASSERT_TRUE(form);
    form->SSTab1->setTab(4);
    form->optFehl[0]->setValue(true);
    form->cmdFehlnachrichtenSuchen->click();
    meldungen.clear();
    const qint32 n = form->FehlZeilenAnzahl();
    ASSERT_GT(n, 0);
    ASSERT_GT(form->cmbFEHLBearbeitungsstatus->ListCount(), 1);
    EXPECT_EQ(form->cmbFEHLBearbeitungsstatus->List(0), "<kein FEHL Text>");
    // The texts are taken before anything is saved, so the number expected later does not rest on
    // the form's own comparison.
    QStringList texte;
    for (qint32 i = 1; i <= n; ++i)
        texte << form->FehlText(i);
    // The first row's details: its error texts.
    EXPECT_FALSE(form->txtFehlertext->Text().isEmpty());
    // One row: status and note of its message.
    form->grdNachrichten->setRow(1);
    // Choosing row 1 opens the frame for status and note. The stored status equals the index of
    // the combo entry: entry 1 here, entry 2 below.
    form->FehlZeileWählen(1);
    EXPECT_FALSE(form->frmBearbeitungsStatus->isHidden());
    form->cmbBearbeitungsStatus->setListIndex(1);
    form->txtBearbeitungsStatus->setText("zur Prüfung");
    antworten = {Antwort::OK};
    form->cmdBearbeitungsStatus[0]->click();
    EXPECT_EQ(meldungen.value(0), "Der Status für die 1. Nachricht wurde gespeichert.")
        << meldungen.join("; ").toStdString();
    const auto status = [](qint32 nr) {
        return abfrage("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nr}).value(0).toInt();
    };
    EXPECT_EQ(status(form->FehlNummer(1)), 1);
    // With an error text chosen only the rows holding it are saved.
    form->cmbFEHLBearbeitungsstatus->setListIndex(1);
    EXPECT_EQ(form->cmdAlleFehleNachrichtenSpeichern->Caption(), "Falls Text speichern");
    const QString gewählt = form->cmbFEHLBearbeitungsstatus->Text();
    // Counts the rows whose text contains the chosen one, without regard to case. This is the rule
    // that saving has to follow, worked out here independently and compared with the number it
    // returns.
    int passend = 0;
    for (const QString& t : texte)
        passend += t.toUpper().contains(gewählt.toUpper()) ? 1 : 0;
    form->cmbBearbeitungsStatus->setListIndex(2);
    // The note is emptied and the status is another one than before, so that a row saved now can
    // be told from row 1 saved above.
    form->txtBearbeitungsStatus->setText(QString());
    meldungen.clear();
    antworten = {Antwort::OK};
    EXPECT_EQ(form->AlleFehlnachrichtenSpeichern(), passend);
    EXPECT_EQ(meldungen.value(0), "Für alle Nachrichten wurde der Status gespeichert.");
    for (qint32 i = 1; i <= n; ++i) {
        if (form->FehlZeilePasst(i)) {
            EXPECT_EQ(status(form->FehlNummer(i)), 2) << i;
        }
    }
    form->cmbFEHLBearbeitungsstatus->setListIndex(0);
    EXPECT_EQ(form->cmdAlleFehleNachrichtenSpeichern->Caption(), "&Alle speichern");
    // "Nur kritische FEHL": the duplicates are saved and leave the list.
    int unkritisch = 0;
    // Counted before the call, because the call removes these rows and the numbers of the rows
    // behind them change.
    for (qint32 i = 1; i <= n; ++i)
        unkritisch += form->FehlZeileUnkritisch(i) ? 1 : 0;
    EXPECT_EQ(form->NurKritischeFehlnachrichten(), unkritisch);
    EXPECT_EQ(form->FehlZeilenAnzahl(), n - unkritisch);
    EXPECT_EQ(form->grdNachrichten->Rows(), std::max(1, n - unkritisch + 1));
    bild("dateistatistik_fehlbearbeitung");
}

TEST_F(Dateistatistik, GebundeneTexteNurVonEigenenFehlnachrichten)
{
    öffnen();
    ASSERT_TRUE(form);
    form->SSTab1->setTab(4);
    form->optFehl[0]->setValue(true);
    form->cmdFehlnachrichtenSuchen->click();
    ASSERT_GT(form->FehlZeilenAnzahl(), 0);
    QStringList gezeigt;
    // Takes the place of the text window, so that nothing opens and the text can be read. It is
    // taken out right after the call, as it refers to the local list.
    platform::os::setTextViewer([&](const QString&, const QString& t) { gezeigt << t; });
    const QString ergebnis = form->GebundeneTexteEinlesen(true);
    platform::os::setTextViewer({});
    ASSERT_EQ(gezeigt.size(), 1);
    // No text is read in: the count is 0 of all rows found. The result gives this count first and
    // below it the reason by row, here that the origin of row 1 is not the hospital.
    EXPECT_TRUE(ergebnis.startsWith(
        "Eingelesen wurden 0 von " + QString::number(form->FehlZeilenAnzahl()) + " gebundene Texte um "))
        << ergebnis.toStdString();
    // The demo's error message came from the insurer.
    EXPECT_TRUE(ergebnis.contains("Nr.1 - Herkunft nicht 'KH'\r\n")) << ergebnis.toStdString();
}

TEST_F(Dateistatistik, FehlnachrichtenSeitenweiseMitNotizen)
{
    öffnen();
    ASSERT_TRUE(form);
    // The first client after "<alle Mandanten>".
    ASSERT_EQ(form->cmbMandanten->List(0), "<alle Mandanten>");
    form->cmbMandanten->setListIndex(1);
    // Eleven messages through the preset; the first without any note, the second with a note text.
    const QString ik = form->cmbMandanten->Text().section("; ", 0, 0);
    // Newest messages first, taken directly from the table: those where the client is sender or
    // receiver of a segment, without the states V and L. Eleven are needed, three more than a page
    // shows, so that the scroll bar has something to do.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        "SELECT \"Nummer\" FROM \"Nachricht\" N WHERE \"NachrichtStatus\" NOT IN ('V', 'L') AND EXISTS (SELECT 1 "
        "FROM \"SegmentFunktion\" SF WHERE SF.\"Nachricht\" = N.\"Nummer\" AND (SF.\"AbsenderIK\" = ? OR "
        "SF.\"EmpfängerIK\" = ?)) ORDER BY \"Nummer\" DESC",
        {ik, ik});
    QStringList nummern;
    while (q.next() && nummern.size() < 11)
        nummern << q.value(0).toString();
    ASSERT_EQ(nummern.size(), 11);
    // The demo may have notes on these messages. Status, note text and system note are cleared for
    // all eleven, and the second then gets a status, so it is known which row has a mark.
    abfrage("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0, \"HinweisText\" = 0, \"SystemHinweis\" = 0 "
            "WHERE \"Nummer\" IN ("
        + nummern.join(", ") + ")");
    abfrage("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 1 WHERE \"Nummer\" = " + nummern[1]);
    form->SSTab1->setTab(4);
    form->optFehl[0]->setValue(true);
    // The preset lists the numbers in descending order, and the checks below count on that order:
    // index 0 is the row without a note, index 1 the one with it.
    form->txtSuchVorgabeFEHL->setText("(" + nummern.join(", ") + ")");
    form->cmdFehlnachrichtenSuchen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    ASSERT_EQ(form->FehlnachrichtenNummern().size(), 11);
    ASSERT_EQ(form->FehlZeilenAnzahl(), 11);
    ASSERT_EQ(form->FehlSeitenGröße(), 8);
    EXPECT_FALSE(form->scrNachrichten->isHidden());
    EXPECT_EQ(form->scrNachrichten->Min(), 1);
    // Eleven rows, eight to a page: the last page begins at row 11 - 8 + 1 = 4.
    EXPECT_EQ(form->scrNachrichten->Max(), 4);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_FALSE(form->lblNachrichtRichtung[i]->isHidden()) << i;
    EXPECT_FALSE(form->imgNotizNachrichtNichtVorhanden[0]->isHidden());
    // For each row one of two pictures is shown, with or without a note. The eight places are
    // reused for whichever rows are in view.
    EXPECT_TRUE(form->imgNotizNachrichtVorhanden[0]->isHidden());
    EXPECT_FALSE(form->imgNotizNachrichtVorhanden[1]->isHidden());
    // The note frame of the second row, then its text in a window.
    form->FehlNotizZeigen(1);
    EXPECT_FALSE(form->frmNotizNachricht->isHidden());
    EXPECT_EQ(form->frmNotizNachricht->Caption(), "Notiz zu Nachricht 2");
    bild("dateistatistik_fehlseite");
    // The error texts to process with, with their invoice, amount and patient, fit their box.
    form->show();
    const QStringList befund = programmbasis::test::längsteInhalteBefund(form).filter(QStringLiteral("cmbFEHL"));
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
    QStringList gezeigt;
    platform::os::setTextViewer([&](const QString& titel, const QString&) { gezeigt << titel; });
    Q_EMIT form->imgNotizNachrichtVorhanden[1]->DblClick();
    platform::os::setTextViewer({});
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt[0].startsWith("Notiz zu Nachricht 2")) << gezeigt[0].toStdString();
    EXPECT_TRUE(form->frmNotizNachricht->isHidden());
    // The bar moves the page: from row 4 on the last eight rows, each mark beside its row.
    const int oben = form->lblNachrichtRichtung[0]->y();
    form->scrNachrichten->setValue(4);
    // Index 1 now belongs to row 5, which has no note, so its mark disappears. Rows 4 to 11 fill
    // all eight places.
    EXPECT_TRUE(form->imgNotizNachrichtVorhanden[1]->isHidden());
    EXPECT_FALSE(form->lblNachrichtRichtung[7]->isHidden());
    // The grid may not scroll as far as asked. If it shows row 3 on top instead of 4, the marks
    // have to stand one row lower: (4 - 3) times the distance of two marks. If row 4 is on top,
    // they stay where they were.
    const int zeile = form->grdNachrichten->TopRow();
    EXPECT_EQ(form->lblNachrichtRichtung[0]->y() - oben,
        (4 - zeile) * (form->lblNachrichtRichtung[1]->y() - form->lblNachrichtRichtung[0]->y()));
    // A value beyond the bar's end is cut to it.
    form->FehlSeiteAnzeigen(9);
    EXPECT_EQ(form->scrNachrichten->Value(), 4);
}

TEST_F(Dateistatistik, DateienverzeichnisEmpfangeneUndHausdateien)
{
    öffnen();
    ASSERT_TRUE(form);
    auto& db = platform::server::Server::instanz().db();
    // The key of the row inserted last, as the largest number in the table. It has to be asked for
    // before another row goes into the same table.
    const auto letzte = [](const char* tabelle) {
        return abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"%1\"").arg(QString::fromUtf8(tabelle)))
            .value(0)
            .toInt();
    };
    db.ausführen("INSERT INTO \"DateiInhausPartner\" (\"Name\", \"Richtung\", \"StatusVerarbeitung\", "
                 "\"Verzeichnis\") VALUES ('KIS', 'S', 'p', '/kis/ein')");
    const QString haus = QString::number(letzte("DateiInhausPartner"));
    partnerDatei("EDAT0042", "109000001", "260100013", "S", "X", 1, 2);
    const qint32 kk = letzte("DateiKommunikationsPartner");
    // This row links the received file to the partner file through Objekt. The rating of the
    // received file's name reaches the partner file, its name and its owner by way of it.
    db.ausführen("INSERT INTO \"DateiVonKommunikationsPartner\" (\"Name\", \"Objekt\") VALUES ('EDAT0042', ?)", {kk});
    // The number is filled up with zeros to eight digits, so 42 would become "00000042".
    const QString von = QStringLiteral("%1").arg(letzte("DateiVonKommunikationsPartner"), 8, 10, QLatin1Char('0'));
    // Each pair is a file name and the beginning of its rating. The in-house file inserted above
    // serves twice: its direction is S, so a name for a file to the hospital contradicts it, while
    // a name for messages from the hospital fits and is rated as read in.
    const std::pair<QString, QString> fälle[] = {
        {"KALVORI Datei an Krankenhaus Nr 99999", "Zu der Datei existiert kein Eintrag in DateiKrankenhaus."},
        {"KALVORI Datei an Krankenhaus Nr " + haus, "Richtung der Datei passt nicht zum Namen."},
        {"kalVORI Nachrichten vom Krankenhaus Nr " + haus, "Die Datei wurde am "},
        {"kalVORI Datei von Krankenkasse Nr 99999999",
            "Zu der ausgewählten Datei besteht kein aktueller Eintrag in Datei Krankenkasse, das Löschen ist daher "
            "kritisch"},
        {"KALVORI Auftragsdatei 99999999", "Zu der ausgewählten Datei besteht weder ein Sendeauftrag"},
    };
    for (const auto& [name, anfang] : fälle)
        EXPECT_TRUE(form->DateiLöschenBewerten(name).startsWith(anfang))
            << name.toStdString() << ": " << form->DateiLöschenBewerten(name).toStdString();
    EXPECT_TRUE(form->DateiLöschenBewerten("kalVORI Nachrichten vom Krankenhaus Nr " + haus)
                    .endsWith(" erfolgreich eingelesen, das Löschen ist daher unkritisch"));
    // A received file that was not deciphered and came no second time: to be requested again.
    EXPECT_TRUE(form->cmdDateiKKLöschen->isHidden());
    const QString hinweis = form->DateiLöschenBewerten("kalVORI Datei von Krankenkasse Nr " + von);
    EXPECT_TRUE(hinweis.contains("hat nicht stattgefunden. Die Datei EDAT0042, übertragen am "))
        << hinweis.toStdString();
    EXPECT_TRUE(hinweis.endsWith(" muss bei der DAV 109000001 nachgefordert werden.")) << hinweis.toStdString();
    // The rating does more than return a text: it remembers the partner file and brings up the
    // button that deletes it, which was hidden until then.
    EXPECT_EQ(form->AusgewählteDateiNummer(), kk);
    EXPECT_FALSE(form->cmdDateiKKLöschen->isHidden());
    // Pressed twice: first marked deleted, then removed after the second question.
    const auto status = [&] {
        return abfrage("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?", {kk});
    };
    // The first press takes one question and sets the status to L. From then on a second question
    // follows, and a No to it leaves the row; the row goes after Yes to both.
    antworten = {Antwort::Ja};
    form->cmdDateiKKLöschen->click();
    EXPECT_EQ(status().value(0).toString(), "L");
    antworten = {Antwort::Ja, Antwort::Nein};
    form->cmdDateiKKLöschen->click();
    // `abfrage` stands on the first row found; an invalid position means that there is none.
    EXPECT_TRUE(status().isValid());
    antworten = {Antwort::Ja, Antwort::Ja};
    meldungen.clear();
    form->cmdDateiKKLöschen->click();
    EXPECT_EQ(meldungen.value(1), "Wollen Sie die Datei wirklich physikalisch löschen?");
    EXPECT_FALSE(status().isValid());
    // The received data's folder on both buttons, opened by the desktop.
    form->SSTab1->setTab(5);
    form->cmdDateienVerzeichnis->click();
    ASSERT_EQ(form->lstDefekteDateien->ListCount(), 1);
    ASSERT_FALSE(form->cmdDefekteVerzeichnis[0]->isHidden());
    EXPECT_EQ(form->cmdDefekteVerzeichnis[1]->Caption(), form->cmdDefekteVerzeichnis[0]->Caption());
    // A folder longer than the button is shown with its middle left out; the tooltip and the
    // button's action keep the whole path.
    EXPECT_TRUE(form->cmdDefekteVerzeichnis[0]->toolTip().endsWith(QStringLiteral("/")));
    // Measured in the button's own font, so the shortened text has to fit whatever the length of
    // the path.
    EXPECT_LE(QFontMetrics(form->cmdDefekteVerzeichnis[0]->font())
                  .horizontalAdvance(form->cmdDefekteVerzeichnis[0]->Caption()),
        form->cmdDefekteVerzeichnis[0]->width());
    QStringList geöffnet;
    platform::os::setShellOpener([&](const QString& pfad) {
        geöffnet << pfad;
        return 42;
    });
    form->cmdDefekteVerzeichnis[0]->click();
    platform::os::setShellOpener({});
    ASSERT_EQ(geöffnet.size(), 1);
    // The list entry names the defect file with its folder, so the path opened has to be part of
    // it.
    EXPECT_TRUE(form->lstDefekteDateien->List(0).contains(geöffnet[0])) << geöffnet[0].toStdString();
    bild("dateistatistik_verzeichnis_knoepfe");
}

TEST_F(Dateistatistik, LückenIndividuellAuffüllen)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdReferenznummern->click();
    form->cmdLückenAuffüllenAnzeigen->click();
    ASSERT_FALSE(form->frmLückenAuffüllen->isHidden());
    // The button that opens the frame also shows its state: "-" while it is open, "+" after
    // closing at the end of the test.
    form->cmdLückenAuffüllenIndividuel[1]->click();
    ASSERT_FALSE(form->frmLückenAuffüllenIndividuell->isHidden());
    EXPECT_EQ(form->cmdLückenAuffüllenIndividuel[1]->Caption(), "-");
    EXPECT_EQ(form->cmbIKAbsender->List(0), "<keine Auswahl>");
    const auto wählen = [](platform::ui::ComboBox* c, const char* anfang) {
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i).startsWith(QString::fromUtf8(anfang)))
                c->setListIndex(i);
        return c->Text().startsWith(QString::fromUtf8(anfang));
    };
    ASSERT_TRUE(wählen(form->cmbIKAbsender, "260199999"));
    ASSERT_TRUE(wählen(form->cmbIKEmpfänger, "109000093"));
    const auto pseudo = [](int nr) {
        return abfrage("SELECT COUNT(*) FROM \"DateiKommunikationsPartner\" WHERE \"Name\" LIKE 'Dateilückenfüller %' "
                       "AND \"EigentümerIK\" = '260199999' AND \"EmpfängerIK\" = '109000093' AND "
                       "\"DateiReferenzNr\" = ?",
            {nr})
            .value(0)
            .toInt();
    };
    // "von" 17 and "bis" 12: the numbers are swapped and 12 to 17 written.
    form->txtNummerDateilückeAuffüllen[0]->setText("17");
    form->txtNummerDateilückeAuffüllen[1]->setText("12");
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::OK};
    // Both ends are included: 12, 13, 14, 15, 16 and 17 are six files. The first field shows 12
    // afterwards, because the exchange is written back to the form.
    EXPECT_EQ(form->IndividuellAnlegen(), 6);
    EXPECT_TRUE(meldungen.value(0).startsWith("Sollen Externe-Dateillücken in ")) << meldungen.value(0).toStdString();
    EXPECT_TRUE(meldungen.value(0).endsWith("aufgefüllt werden?"));
    EXPECT_EQ(meldungen.value(1), "Die Dateien wurden angelegt. (Anzahl: 6)");
    EXPECT_EQ(form->txtNummerDateilückeAuffüllen[0]->Text(), "12");
    for (int n = 12; n <= 17; ++n)
        EXPECT_EQ(pseudo(n), 1) << n;
    // Only "von": that one number.
    form->txtNummerDateilückeAuffüllen[0]->setText("20");
    form->txtNummerDateilückeAuffüllen[1]->setText(QString());
    antworten = {Antwort::Ja, Antwort::OK};
    EXPECT_EQ(form->IndividuellAnlegen(), 1);
    EXPECT_EQ(pseudo(20), 1);
    // 19 is looked at too: an empty "bis" must not be read as a range from or to another number.
    EXPECT_EQ(pseudo(19), 0);
    // "No" to the question writes nothing; without a receiver nothing is asked.
    form->txtNummerDateilückeAuffüllen[0]->setText("30");
    antworten = {Antwort::Nein};
    EXPECT_EQ(form->IndividuellAnlegen(), 0);
    EXPECT_EQ(pseudo(30), 0);
    // Entry 0 means no choice. The field still holds number 30, yet without a receiver the call
    // ends with 0 before the question.
    form->cmbIKEmpfänger->setListIndex(0);
    meldungen.clear();
    EXPECT_EQ(form->IndividuellAnlegen(), 0);
    EXPECT_TRUE(meldungen.isEmpty());
    // The pseudo IK of the group's file groups, sent to under an acceptance office; the file
    // group without one brings no entry.
    const QString pseudoIK = "260199980; PseudoIK(260199999) für Annahmestelle";
    EXPECT_GE(form->cmbIKAbsender->findText(pseudoIK + " "), 0);
    EXPECT_GE(form->cmbIKEmpfänger->findText(pseudoIK), 0);
    int pseudoEinträge = 0;
    for (int i = 0; i < form->cmbIKEmpfänger->ListCount(); ++i)
        pseudoEinträge += form->cmbIKEmpfänger->List(i).contains("PseudoIK(") ? 1 : 0;
    EXPECT_EQ(pseudoEinträge, 1);
    // In-house files to the pseudo IK: the in-house procedure of the sequence is written.
    form->sstLücken->setTab(0);
    // The inner tab decides the table. With the in-house tab in front the same fields write
    // in-house files, and the question says "Interne" instead of "Externe".
    ASSERT_TRUE(wählen(form->cmbIKAbsender, "260199999"));
    ASSERT_TRUE(wählen(form->cmbIKEmpfänger, "260199980"));
    form->txtNummerDateilückeAuffüllen[0]->setText("1");
    form->txtNummerDateilückeAuffüllen[1]->setText("2");
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::OK};
    EXPECT_EQ(form->IndividuellAnlegen(), 2);
    EXPECT_TRUE(meldungen.value(0).startsWith("Sollen Interne-Dateillücken in SENDEN-Richtung"))
        << meldungen.value(0).toStdString();
    const QSqlQuery haus = abfrage("SELECT COUNT(*), MIN(\"VerfahrenNr\") FROM \"DateiInhausPartner\" WHERE \"Name\" "
                                   "LIKE 'Dateilückenfüller %' AND \"EigentümerIK\" = '260199999' AND "
                                   "\"EmpfängerIK\" = '260199980' AND \"PhysikalischerEmpfängerIK\" = '260199980'");
    EXPECT_EQ(haus.value(0).toInt(), 2);
    EXPECT_EQ(haus.value(1).toInt(),
        abfrage("SELECT MIN(\"VerfahrenNr\") FROM \"DateiGruppe\" WHERE \"DateiKHfürIK\" = '260199980'")
            .value(0)
            .toInt());
    // If the file group were missing, both sides of the comparison above would be 0 and still be
    // equal; this line rules that out.
    EXPECT_GT(haus.value(1).toInt(), 0);
    bild("dateistatistik_individuell");
    form->cmdLückenAuffüllenIndividuel[0]->click();
    EXPECT_TRUE(form->frmLückenAuffüllenIndividuell->isHidden());
    EXPECT_EQ(form->cmdLückenAuffüllenIndividuel[1]->Caption(), "+");
}

TEST_F(Dateistatistik, NachrichtenAusFehlnachrichtenUndNotizfeld)
{
    öffnen();
    ASSERT_TRUE(form);
    form->SSTab1->setTab(4);
    form->optFehl[0]->setValue(true);
    form->cmdFehlnachrichtenSuchen->click();
    ASSERT_GT(form->FehlZeilenAnzahl(), 0);
    // The search has already prepared the field, but it stays hidden until the menu asks for it.
    // The menu then replaces the text.
    EXPECT_TRUE(form->txtAlleNachrichtenErmitteln->Text().startsWith("IN ('"))
        << form->txtAlleNachrichtenErmitteln->Text().toStdString();
    EXPECT_TRUE(form->txtAlleNachrichtenErmitteln->isHidden());
    form->mnuNachrichtenAusFehl->trigger();
    EXPECT_FALSE(form->txtAlleNachrichtenErmitteln->isHidden());
    const QString liste = form->txtAlleNachrichtenErmitteln->Text();
    // The demo's error messages name no file of the stand-in: the list stays open and empty.
    EXPECT_EQ(liste, "(");
    // The note box grows over both combos while it has the focus and goes back under the first.
    const int klein = form->txtBearbeitungsStatus->height();
    // The signals are sent by hand, so the test does not depend on which window has the focus.
    Q_EMIT form->txtBearbeitungsStatus->GotFocus();
    EXPECT_EQ(form->txtBearbeitungsStatus->y(), form->cmbBearbeitungsStatus->y());
    // The enlarged box ends where the lower combo ends; it covers both combos until the focus
    // goes.
    EXPECT_EQ(form->txtBearbeitungsStatus->geometry().bottom(), form->cmbFEHLBearbeitungsstatus->geometry().bottom());
    EXPECT_FALSE(form->cmdBearbeitungsStatus[2]->isHidden());
    Q_EMIT form->txtBearbeitungsStatus->LostFocus();
    EXPECT_EQ(form->txtBearbeitungsStatus->height(), klein);
    EXPECT_GT(form->txtBearbeitungsStatus->y(), form->cmbBearbeitungsStatus->geometry().bottom());
    EXPECT_TRUE(form->cmdBearbeitungsStatus[2]->isHidden());
}

TEST_F(Dateistatistik, BalkenklickUndLückenberichtImTextfenster)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdAkutalisieren->click();
    const auto& a = form->LetzteAuswertung();
    // Taken as a number now, because the list behind `Dateien` changes with a click on a bar.
    const int alle = form->Dateien().size();
    ASSERT_GT(alle, 0);
    // A click on "Dateien positiv" lists the processed files, on "Dateien gesamt" all again.
    QTest::mouseClick(form->prgAuswertung[1], Qt::LeftButton);
    EXPECT_EQ(form->Dateien().size(), a.positiv.size());
    QTest::mouseClick(form->prgAuswertung[0], Qt::LeftButton);
    EXPECT_EQ(form->Dateien().size(), alle);
    EXPECT_TRUE(form->cmdAlleDateien->isHidden());
    // A click into a gap report shows its whole text in the viewer.
    form->cmdReferenznummern->click();
    form->SSTab1->setTab(1);
    form->sstLücken->setTab(1);
    form->show();
    QStringList gezeigt;
    // Title and text are recorded one after the other, so one window makes two entries.
    platform::os::setTextViewer([&](const QString& titel, const QString& t) { gezeigt << titel << t; });
    QTest::mouseClick(form->txtLückenKP->viewport(), Qt::LeftButton);
    platform::os::setTextViewer({});
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(gezeigt[0].startsWith("Dateilücken Extern")) << gezeigt[0].toStdString();
    EXPECT_EQ(gezeigt[1], form->txtLückenKP->Text());
}

TEST_F(Dateistatistik, NachrichtenStatusZaehltJeSeiteUndStatusWieGespeichert)
{
    öffnen();
    ASSERT_TRUE(form);
    // A start in the year 2000 makes the period wide enough for the demo's messages.
    form->txtTag[0]->setText("01.01. 2000 00:00");
    // Turns a list such as "( 12, 15 )" into "12" and "15": the brackets are cut off, the rest is
    // split at the commas, and empty parts are dropped.
    const auto nummernAus = [](const QString& liste) {
        QStringList n;
        for (const QString& t : liste.trimmed().mid(1).chopped(1).split(QLatin1Char(',')))
            if (!t.trimmed().isEmpty())
                n << t.trimmed();
        return n;
    };
    struct Fall
    {
        bool e, empfang;
    };
    // Three combinations: with the received side once without and once with the state E, then with
    // E but without the received side.
    for (const Fall& f : {Fall {false, true}, Fall {true, true}, Fall {true, false}}) {
        form->chkE->setValue(f.e ? 1 : 0);
        form->chkEmpfang->setValue(f.empfang ? 1 : 0);
        form->cmdNachrichtAktualisieren->click();
        const QStringList gesendet = nummernAus(form->txtNegativNachrichtNr->Text());
        const QStringList empfangen = nummernAus(form->txtNegativNachrichtNrEmpfang->Text());
        ASSERT_FALSE(gesendet.isEmpty()) << f.e;
        // The total covers both sides, so it has to equal the lengths of the two lists together.
        EXPECT_EQ(form->txtNachricht->Text().toInt(), gesendet.size() + empfangen.size());
        if (!f.empfang) {
            EXPECT_TRUE(empfangen.isEmpty());
        }
        // Each listed message stands on its side and in a ticked status; the counts are theirs.
        std::array<int, 4> s {}, e {};
        // E is allowed just when its box is ticked; the other three states belong to the count in
        // all three cases.
        const QString buchstaben = f.e ? QStringLiteral("CHRE") : QStringLiteral("CHR");
        for (const auto& [liste, kh] : {std::pair {gesendet, true}, std::pair {empfangen, false}})
            for (const QString& n : liste) {
                // Side and state are read again from the table, message by message, and added up.
                // The captions are then compared with these sums, which makes the check
                // independent of the form's own counting.
                QSqlQuery q
                    = abfrage("SELECT \"Herkunft\", \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = " + n);
                ASSERT_TRUE(q.isValid()) << n.toStdString();
                EXPECT_EQ(q.value(0).toString() == QLatin1String("KH"), kh) << n.toStdString();
                const QString status = q.value(1).toString();
                EXPECT_TRUE(buchstaben.contains(status) && !status.isEmpty()) << n.toStdString();
                const int i = int(QStringLiteral("CHRE").indexOf(status));
                if (i >= 0)
                    ++(kh ? s : e)[size_t(i)];
            }
        for (int i = 0; i < 4; ++i) {
            // The captions mirror each other: "3  C" on the sent side, "C  3" on the received one.
            EXPECT_EQ(form->lblS[size_t(i)]->Caption(),
                QString::number(s[size_t(i)]) + QStringLiteral("  ") + QLatin1Char("CHRE"[i]));
            EXPECT_EQ(form->lblE[size_t(i)]->Caption(),
                QLatin1Char("CHRE"[i]) + QStringLiteral("  ") + QString::number(e[size_t(i)]));
        }
        // Without "E" no faulty message is counted; with it the demo's faulty ones are.
        EXPECT_EQ(s[3] + e[3] > 0, f.e);
    }
}

TEST_F(Dateistatistik, NachrichtenStatusÜbernehmenUndÖffnen)
{
    öffnen();
    ASSERT_TRUE(form);
    form->txtTag[0]->setText("01.01. 2000 00:00");
    form->NachrichtenStatusZählen();
    const QString gesendet = form->NegativListeGesendet();
    ASSERT_TRUE(gesendet.startsWith("( ")) << gesendet.toStdString();
    const int anzahl = int(gesendet.count(',')) + 1;
    // "Übernehmen" lists the sent side's messages in the status grid.
    EXPECT_EQ(form->NegativListeÜbernehmen(false), anzahl);
    // The argument of the call selects the side: false for the sent list, true for the received
    // one. The list is taken from the text field, which can be edited, as the refusals further
    // down show.
    EXPECT_EQ(form->grdNachrichtenStatus->Rows(), anzahl + 1);
    const QString typ = form->grdNachrichtenStatus->TextMatrix(1, 4);
    ASSERT_TRUE(typ.contains("; ")) << typ.toStdString();
    // A double click opens the row's message in the dialog of its type.
    auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    // The session records each program start with its number and parameter; the list is emptied so
    // that the next size counts one action.
    gestartet.clear();
    form->NachrichtenStatusÖffnen(1);
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join("; ").toStdString();
    // The rows come in the order the server reads them, which the list does not fix.
    ASSERT_TRUE(gestartet[0].second.startsWith("-P:-N"));
    const QString geöffnet = gestartet[0].second.mid(5);
    QStringList nummern;
    for (const QString& n : gesendet.mid(1).chopped(1).split(','))
        nummern << n.trimmed();
    EXPECT_TRUE(nummern.contains(geöffnet)) << geöffnet.toStdString() << " " << gesendet.toStdString();
    form->NachrichtenStatusÖffnen(anzahl + 1);
    EXPECT_EQ(gestartet.size(), 1u);
    // "Anzeigen" opens the dispatch log with the side's list and the procedure.
    gestartet.clear();
    form->findChild<platform::ui::CommandButton*>("cmdNachrichtenNegativAnzeigen")->click();
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join("; ").toStdString();
    // The list goes into the parameter as it stands in the field, brackets included, followed by
    // the number of the procedure.
    EXPECT_EQ(gestartet[0].second, " -P:-N" + gesendet + "-GV" + QString::number(form->Verfahrenseintrag().verfahren));
    // The text " )" holds no number and counts as an empty list: showing it gives a message and
    // starts nothing.
    form->txtNegativNachrichtNrEmpfang->setText(" )");
    meldungen.clear();
    antworten = {Antwort::OK};
    form->findChild<platform::ui::CommandButton*>("cmdNachrichtenNegativAnzeigenEmpfang")->click();
    EXPECT_EQ(meldungen, QStringList {"Es wurden keine Nachrichten gefunden!"});
    EXPECT_EQ(gestartet.size(), 1u);
    // Without "Empfangen" the received side's controls are hidden.
    form->show();
    form->SSTab1->setTab(2);
    ASSERT_TRUE(form->txtNegativNachrichtNrEmpfang->isVisible());
    QTest::mouseClick(form->chkEmpfang, Qt::LeftButton);
    ASSERT_EQ(form->chkEmpfang->Value(), 0);
    EXPECT_FALSE(form->txtNegativNachrichtNrEmpfang->isVisible());
    EXPECT_FALSE(form->lblE[0]->isVisible());
    EXPECT_FALSE(form->findChild<platform::ui::CommandButton*>("cmdNachrichtenNegativAnzeigenEmpfang")->isVisible());
    EXPECT_TRUE(form->txtNegativNachrichtNr->isVisible());
    // A list edited into something else than message numbers is refused; an empty side is nothing.
    form->txtNegativNachrichtNr->setText("( 1) OR (1 = 1 )");
    meldungen.clear();
    antworten = {Antwort::OK};
    EXPECT_EQ(form->NegativListeÜbernehmen(false), 0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains("keine Liste von Nachrichtennummern")) << meldungen[0].toStdString();
    // Two rows are the heading and one empty row: the rows of the earlier list are gone although
    // the new one was refused.
    EXPECT_EQ(form->grdNachrichtenStatus->Rows(), 2);
    form->txtNegativNachrichtNrEmpfang->setText(" )");
    meldungen.clear();
    // An empty received list returns 0 without a message, unlike the refused text on the sent
    // side, which brings its message again at the next try.
    EXPECT_EQ(form->NegativListeÜbernehmen(true), 0);
    EXPECT_TRUE(meldungen.isEmpty());
    antworten = {Antwort::OK};
    EXPECT_EQ(form->NegativListeÜbernehmen(false), 0);
    EXPECT_EQ(meldungen.size(), 1);
    form->SSTab1->setTab(2);
    bild("dateistatistik_nachrichtenstatus");
}

namespace
{

// The same tools with the demo of an insurer. There the sides change: the installation's own files
// are "DateiKK" and the hospitals' files are "DateiKH".
class DateistatistikKasse : public Dateistatistik
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base sets the extent of the demo and this class adds the kind; both are needed, so
        // the base is called first.
        Dateistatistik::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

} // namespace

// At an insurer's the first client's files with the hospitals and its data centre are counted.
TEST_F(DateistatistikKasse, VerarbeitungZähltDieDateienDesErstenMandanten)
{
    öffnen();
    ASSERT_TRUE(form);
    // The first client after "<alle Mandanten>".
    ASSERT_EQ(form->cmbMandanten->List(0), "<alle Mandanten>");
    form->cmbMandanten->setListIndex(1);
    ASSERT_TRUE(form->cmbMandanten->Text().startsWith("101000015")) << form->cmbMandanten->Text().toStdString();
    form->cmdAkutalisieren->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    const auto& a = form->LetzteAuswertung();
    QStringList namen;
    for (const auto& z : form->Dateien())
        namen << z.text(2);
    // One file from each table: the first is a hospital's partner file, the second an in-house
    // file. If one table were not read, its name would be missing.
    EXPECT_TRUE(namen.contains("EKH00041.KP")) << namen.join(", ").toStdString();
    EXPECT_TRUE(namen.contains("SKK00001.IP")) << namen.join(", ").toStdString();
    EXPECT_GT(a.positivEigen + a.positivPartner, 0);
    EXPECT_GT(a.leerEigen + a.leerPartner, 0);
    EXPECT_GT(a.nichtVerarbeitet, 0);
    EXPECT_EQ(form->shpStatusVerarbeitung->FillColor(), Rot);
    bild("dateistatistik_kasse");
}

// At an insurer's its in-house files are rows of the in-house table under its own kind "DateiKK",
// the hospitals' files rows of the partner table under "DateiKH"; a double click opens each in
// the file dialog of its table (program 11 holds the in-house files there, 9 the partners').
TEST_F(DateistatistikKasse, DoppelklickÖffnetDieDateiImDialogIhrerTabelle)
{
    öffnen();
    ASSERT_TRUE(form);
    form->cmdAkutalisieren->click();
    // Both tables number their rows separately, so the number has to be looked up in the table the
    // case names; the same number can stand for another file in the other table.
    const auto nummer = [this](const char* tabelle, const char* name) {
        return abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"") + QString::fromUtf8(tabelle)
                + QStringLiteral("\" WHERE \"Name\" = ?"),
            {QString::fromUtf8(name)})
            .value(0)
            .toInt();
    };
    const struct
    {
        const char* name;
        const char* tabelle;
        const char* art;
        qint32 programm;
    } fälle[] = {{"SKK00001.IP", "DateiInhausPartner", "DateiKK", 11},
        {"EKH00041.KP", "DateiKommunikationsPartner", "DateiKH", 9}};
    for (const auto& f : fälle) {
        const qint32 nr = nummer(f.tabelle, f.name);
        ASSERT_GT(nr, 0) << f.name;
        int zeile = 0;
        for (int r = 1; r < form->grdDateien->Rows(); ++r)
            if (form->grdDateien->TextMatrix(r, 2) == QString::fromUtf8(f.name))
                zeile = r;
        ASSERT_GT(zeile, 0) << f.name;
        EXPECT_EQ(form->grdDateien->TextMatrix(zeile, 1), QString::number(nr) + QStringLiteral("; ") + f.art) << f.name;
        auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
        gestartet.clear();
        form->grdDateien->setRow(zeile);
        // The double click acts on the current row, which is why the row is set first.
        form->DateiDoppelklick();
        ASSERT_EQ(gestartet.size(), 1u) << f.name;
        EXPECT_EQ(gestartet[0].first, f.programm) << f.name;
        EXPECT_EQ(gestartet[0].second.trimmed(), QStringLiteral("-P:") + QString::number(nr)) << f.name;
    }
}

// At an insurer's an insurer's messages are those of its insurer cases, also where their
// segments name no insurer of the installation.
TEST_F(DateistatistikKasse, NachrichtenStatusZähltDieNachrichtenDerKassenfälle)
{
    öffnen();
    ASSERT_TRUE(form);
    form->txtTag[0]->setText("01.01. 2000 00:00");
    const QString ik = QStringLiteral("102000026");
    for (int i = 0; i < form->cmbMandanten->ListCount(); ++i)
        if (form->cmbMandanten->List(i).startsWith(ik))
            form->cmbMandanten->setListIndex(i);
    ASSERT_GT(form->cmbMandanten->ListIndex(), 0);
    form->NachrichtenStatusZählen();
    const qint32 vorher = form->txtNachricht->Text().toInt();
    // The insurer's name leaves every segment; the messages of its cases still count.
    abfrage(QStringLiteral("UPDATE \"SegmentFunktion\" SET \"AbsenderIK\" = CASE WHEN \"AbsenderIK\" = ? THEN "
                           "'999999999' ELSE \"AbsenderIK\" END, \"EmpfängerIK\" = CASE WHEN \"EmpfängerIK\" = ? "
                           "THEN '999999999' ELSE \"EmpfängerIK\" END"),
        {ik, ik});
    // The update has replaced the IK in all senders and receivers by another number. A count that
    // went by the segments alone would now find nothing; what is still counted comes in through
    // the cases.
    form->NachrichtenStatusZählen();
    const qint32 fälle = form->txtNachricht->Text().toInt();
    EXPECT_GT(fälle, 0);
    // Not more than before, as the update took away one way of finding a message and added none.
    EXPECT_LE(fälle, vorher);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

namespace
{

// Each kind of installation: every page refreshed over a wide period as the clerk sees it,
// nothing of the form cut off.
class DateistatistikJeArt : public Dateistatistik,
                            public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Dateistatistik::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

TEST_P(DateistatistikJeArt, LaengsteInhalteStehenUngeschnitten)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    // The run may ask questions that depend on the data of the installation. Twenty times No are
    // queued, so that the questions that come have an answer and change nothing.
    antworten.assign(20, framework::dialog::Antwort::Nein);
    form->AlleAktualisieren();
    // Pending layout and paint events are worked off first; the contents are measured afterwards
    // on the form as it is then laid out.
    QCoreApplication::processEvents();
    QStringList befund = programmbasis::test::längsteInhalteBefund(form);
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

// Creates the test once for each kind of demo in the list, with the name function giving the test
// its readable ending.
INSTANTIATE_TEST_SUITE_P(
    Arten, DateistatistikJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace

namespace
{

/// Moves the provision of the demo's files of today back to yesterday evening, so that no
/// question about today's files comes up at any time of day.
void nichtsVonHeute()
{
    auto& db = platform::server::Server::instanz().db();
    const auto datum = [&db](const QDateTime& z) {
        return db.schreiben(
            platform::automation::Variant::date(platform::automation::toOADate(z)), platform::server::Spaltentyp::Date);
    };
    // Everything from midnight on goes to 23:00 of the day before. The call has to come before the
    // form reads the files, as the grid keeps what it has read.
    const QDateTime heute(QDate::currentDate(), QTime(0, 0));
    for (const char* tabelle : {"DateiKommunikationsPartner", "DateiInhausPartner"})
        db.ausführen(QStringLiteral("UPDATE \"%1\" SET \"Bereitstellung\" = ? WHERE \"Bereitstellung\" >= ?")
                         .arg(QString::fromUtf8(tabelle)),
            {datum(heute.addSecs(-3600)), datum(heute)});
}

QString tabelleDerArt(const QString& zelle, bool krankenkasse)
{
    // The kind in a cell such as "12; DateiKK" does not fix the table by itself. At an insurer's
    // "DateiKK" is the own side and lies in the in-house table; elsewhere "DateiKH" does, and
    // "DateiKK" belongs to the partner table.
    const bool eigen = zelle.endsWith(krankenkasse ? "DateiKK" : "DateiKH");
    return eigen ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKommunikationsPartner");
}

QString dateiStatus(const QString& tabelle, qint32 nr)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"%1\" WHERE \"Nummer\" = ?").arg(tabelle), {nr});
    // A missing row gives an empty text, which the tests use as the sign of a file deleted
    // physically.
    return q.next() ? q.value(0).toString() : QString();
}

/// Binds `anzahl` messages not bound to any file to the file; their numbers.
QList<qint64> nachrichtenBinden(const QString& tabelle, qint32 datei, int anzahl)
{
    auto& db = platform::server::Server::instanz().db();
    // The link needs the number of the dispatch unit type that belongs to the table. The names are
    // compared in small letters; if there is no such type, nothing is bound and the list stays
    // empty.
    QSqlQuery t = db.ausführen(
        "SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE lower(\"Tabelle\") = lower(?) ORDER BY \"Nummer\"",
        {tabelle});
    if (!t.next())
        return {};
    const qint64 typ = t.value(0).toLongLong();
    QSqlQuery n = db.ausführen("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Nummer\" NOT IN (SELECT "
                               "\"Nachricht\" FROM \"NachrichtenZuordnung\") ORDER BY \"Nummer\" DESC");
    QList<qint64> nummern;
    // Stops at the wanted number or when the unbound messages run out. The list can therefore be
    // shorter than asked for, which the callers check by its size.
    while (nummern.size() < anzahl && n.next())
        nummern << n.value(0).toLongLong();
    for (int i = 0; i < nummern.size(); ++i)
        db.ausführen("INSERT INTO \"NachrichtenZuordnung\" (\"Nachricht\", \"VersandEinheitsTyp\", \"DateiNr\", "
                     "\"Position\") VALUES (?, ?, ?, ?)",
            {nummern[i], typ, datei, i + 1});
    return nummern;
}

QString nachrichtStatus(qint64 n)
{
    QSqlQuery s = platform::server::Server::instanz().db().ausführen(
        "SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {n});
    // Here a missing message gives "-", so that it differs from a message with an empty status.
    return s.next() ? s.value(0).toString() : QStringLiteral("-");
}

} // namespace

// The deleting and the status buttons act on the table of the row's kind: at an insurer's its own
// "DateiKK" files are in-house files, and the partner file of the same number stays as it was.
TEST_F(DateistatistikKasse, DateiLöschenUndBearbeitetInDerTabelleDerZeile)
{
    nichtsVonHeute();
    öffnen();
    ASSERT_TRUE(form);
    form->cmdAkutalisieren->click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    QList<int> eigene;
    for (int r = 1; r < form->grdDateien->Rows(); ++r)
        if (form->grdDateien->TextMatrix(r, 1).endsWith("; DateiKK"))
            eigene << r;
    ASSERT_GE(eigene.size(), 2);
    const int zeile = eigene[0];
    const qint32 nr = form->grdDateien->TextMatrix(zeile, 1).section("; ", 0, 0).toInt();
    const QString zelle = form->grdDateien->TextMatrix(zeile, 1);
    // The partner file with the same number is noted here and compared after the deletion, so that
    // a change in the wrong table is noticed. If there is none, the text is empty both times.
    const QString fremdVorher = dateiStatus("DateiKommunikationsPartner", nr);
    const QList<qint64> gebunden = nachrichtenBinden("DateiInhausPartner", nr, 2);
    ASSERT_EQ(gebunden.size(), 2);

    // Logical deletion: the file and its messages get "L", without a second question.
    const int zeilen = form->grdDateien->Rows();
    form->grdDateien->setRow(zeile);
    antworten = {Antwort::Ja, Antwort::OK};
    // The file is not in L yet, so one question and one closing message are enough; a file already
    // in L asks twice.
    form->cmdDateiLöschen->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join("; ").toStdString();
    EXPECT_EQ(meldungen[0], "Soll die Datei > " + zelle + "< gelöscht werden?");
    EXPECT_EQ(meldungen[1], "Die Datei > " + zelle + "< wurde gelöscht!");
    EXPECT_EQ(dateiStatus("DateiInhausPartner", nr), "L");
    for (const qint64 n : gebunden)
        EXPECT_EQ(nachrichtStatus(n), "L") << n;
    EXPECT_EQ(dateiStatus("DateiKommunikationsPartner", nr), fremdVorher);
    EXPECT_EQ(form->grdDateien->Rows(), zeilen - 1);

    // Marked as processed: status "B" in the in-house table and one log entry of object type 7.
    const int zweite = eigene[1] - 1;
    // The deleted row stood above the second own file, which has therefore moved up by one; hence
    // the row index less 1.
    const qint32 nr2 = form->grdDateien->TextMatrix(zweite, 1).section("; ", 0, 0).toInt();
    // The old status is read before the click because the log entry has to name it.
    const QString alt = form->grdDateien->TextMatrix(zweite, 8);
    const QString fremd2 = dateiStatus("DateiKommunikationsPartner", nr2);
    meldungen.clear();
    form->grdDateien->setRow(zweite);
    antworten = {Antwort::Ja};
    form->cmdDateiSatusAufOK->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        "Soll der Status bei der Datei > " + QString::number(nr2) + "; DateiKK < auf \"bearbeitet\" gesetzt werden?");
    EXPECT_EQ(dateiStatus("DateiInhausPartner", nr2), "B");
    EXPECT_EQ(dateiStatus("DateiKommunikationsPartner", nr2), fremd2);
    // Object type 7 stands here for an in-house file; the filled gaps of the partner table are
    // logged under 8.
    EXPECT_EQ(abfrage("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"ObjektTyp\" = 7 AND "
                      "\"ObjektNr\" = ? AND \"Meldung\" = ?",
                  {nr2, "Status '" + alt + "' auf bearbeitet geändert von Benutzer:ADMIN"})
                  .value(0)
                  .toInt(),
        1);
}

// A file in "L" asks once more: No keeps it and sets its messages to "L" again, Yes deletes it
// with its messages in "L" and sets the others to "L".
TEST_F(Dateistatistik, GelöschteDateiPhysikalischLöschen)
{
    nichtsVonHeute();
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdAkutalisieren->click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    ASSERT_GE(form->grdDateien->Rows(), 3);
    QList<std::pair<int, QString>> mitNachrichten;
    QList<QList<qint64>> gebunden;
    for (int r = 1; r <= 2; ++r) {
        const QString tabelle = tabelleDerArt(form->grdDateien->TextMatrix(r, 1), false);
        const qint32 nr = form->grdDateien->TextMatrix(r, 1).section("; ", 0, 0).toInt();
        mitNachrichten << std::pair {r, tabelle};
        gebunden << nachrichtenBinden(tabelle, nr, 2);
        ASSERT_EQ(gebunden.last().size(), 2);
        // The status L is set in the table while the rows already stand in the grid. After a new
        // refresh they would be missing, since files in L are not read.
        abfrage(
            QStringLiteral("UPDATE \"%1\" SET \"StatusVerarbeitung\" = 'L' WHERE \"Nummer\" = ?").arg(tabelle), {nr});
    }

    const struct
    {
        qint32 zweiteAntwort;
        const char* danach;
    } fälle[] = {{Antwort::Nein, "L"}, {Antwort::Ja, ""}};
    // From the second row to the first: the physical deletion with Yes removes row 2, and row 1
    // keeps its place for the case with No.
    for (int i = 1; i >= 0; --i) {
        const auto& [zeile, tabelle] = mitNachrichten[i];
        const auto& fall = fälle[i];
        const qint32 nr = form->grdDateien->TextMatrix(zeile, 1).section("; ", 0, 0).toInt();
        // The first bound message already in "L", the other not.
        const QList<qint64> nachrichten = gebunden[i];
        // One message in L and one in O make the two outcomes visible. With Yes the one in L is
        // deleted and the other becomes L; with No both are in L afterwards.
        abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'L' WHERE \"Nummer\" = ?", {nachrichten[0]});
        abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'O' WHERE \"Nummer\" = ?", {nachrichten[1]});
        meldungen.clear();
        form->grdDateien->setRow(zeile);
        antworten = {Antwort::Ja, fall.zweiteAntwort, Antwort::OK};
        form->cmdDateiLöschen->click();
        ASSERT_EQ(meldungen.size(), 3) << meldungen.join("; ").toStdString();
        EXPECT_EQ(meldungen[1], "Wollen Sie die Datei wirklich physikalisch löschen?");
        EXPECT_EQ(dateiStatus(tabelle, nr), QString::fromUtf8(fall.danach)) << i;
        EXPECT_EQ(nachrichtStatus(nachrichten[0]), fall.zweiteAntwort == Antwort::Ja ? "-" : "L") << i;
        EXPECT_EQ(nachrichtStatus(nachrichten[1]), "L") << i;
    }
}

// "alle" marks every listed file as processed after one question, with a log entry each, and
// leaves one empty row.
TEST_F(Dateistatistik, AlleDateienAufBearbeitet)
{
    nichtsVonHeute();
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdAkutalisieren->click();
    form->FehlerhafteAnzeigen();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    ASSERT_TRUE(form->chbDateiStatusAlle->isVisible());
    QList<std::pair<QString, qint32>> dateien;
    for (int r = 1; r < form->grdDateien->Rows(); ++r)
        dateien << std::pair {tabelleDerArt(form->grdDateien->TextMatrix(r, 1), false),
            form->grdDateien->TextMatrix(r, 1).section("; ", 0, 0).toInt()};
    ASSERT_GE(dateien.size(), 2);
    // The log may already hold such entries, so the difference is compared with the number of
    // files, one entry for each.
    const int protokollVorher = abfrage(
        "SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Meldung\" LIKE '%auf bearbeitet geändert von Benutzer:ADMIN'")
                                    .value(0)
                                    .toInt();
    form->chbDateiStatusAlle->setValue(1);
    antworten = {Antwort::Ja};
    form->cmdDateiSatusAufOK->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Soll der Status bei allen Dateien auf \"bearbeitet\" gesetzt werden?");
    for (const auto& [tabelle, nr] : dateien)
        EXPECT_EQ(dateiStatus(tabelle, nr), "B") << nr;
    EXPECT_EQ(abfrage("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Meldung\" LIKE '%auf bearbeitet geändert von "
                      "Benutzer:ADMIN'")
                  .value(0)
                  .toInt()
            - protokollVorher,
        int(dateien.size()));
    EXPECT_EQ(form->grdDateien->Rows(), 2);
    EXPECT_EQ(form->grdDateien->TextMatrix(1, 1), "");
}

// Which buttons the lists show: the bar "Dateien fehlerhaft" and both lists of empty files offer
// deleting, the "->" of the faulty files does not; a user without the rights gets neither.
TEST_F(Dateistatistik, KnöpfeDerListenNachRechten)
{
    // A faulty and an empty received file of the clinic the information desk sees.
    partnerDatei("EAUF77777", "109000093", "260100013", "E", "P", 3, 2);
    // G counts as processed for a received file, so this one without messages is empty but not
    // faulty; the one before it, in P, is faulty.
    partnerDatei("EAUF77778", "109000093", "260100013", "E", "G", 0, 2);
    for (const char* benutzer : {"ADMIN", "AUSKUNFT"}) {
        nichtsVonHeute();
        öffnen({}, QString::fromUtf8(benutzer));
        ASSERT_TRUE(form);
        form->show();
        const bool admin = QByteArray(benutzer) == "ADMIN";
        // The first client of the user with faulty and empty files.
        QStringList gesehen;
        // The clients a user sees can differ. The loop stops at the first one with both faulty and
        // empty files and leaves it selected, because the ways below need both kinds.
        for (int i = 0; i < form->cmbMandanten->ListCount(); ++i) {
            form->cmbMandanten->setListIndex(i);
            form->cmdAkutalisieren->click();
            gesehen << form->cmbMandanten->Text();
            if (!form->LetzteAuswertung().fehlerhaft.isEmpty() && !form->LetzteAuswertung().leer.isEmpty())
                break;
        }
        // Each way is a click that leads to a list, with the mark whether the deletion button may
        // appear there.
        const struct
        {
            std::function<void()> zeigen;
            bool löschen;
        } wege[] = {{[this] { form->cmdFehlerDateienAnzeigen->click(); }, false},
            {[this] { QTest::mouseClick(form->prgAuswertung[2], Qt::LeftButton); }, true},
            {[this] { form->cmdLerreAnzeigen->click(); }, true},
            {[this] { QTest::mouseClick(form->prgAuswertung[3], Qt::LeftButton); }, true}};
        for (const auto& weg : wege) {
            // The refresh puts the full list back and hides the deletion button, so each way
            // starts from the same state.
            form->cmdAkutalisieren->click();
            ASSERT_FALSE(form->cmdDateiLöschen->isVisible());
            ASSERT_FALSE(form->LetzteAuswertung().fehlerhaft.isEmpty()) << benutzer << gesehen.join(", ").toStdString();
            ASSERT_FALSE(form->LetzteAuswertung().leer.isEmpty()) << benutzer;
            weg.zeigen();
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
            EXPECT_FALSE(form->cmdDateienZählen->isVisible()) << benutzer;
            // Deleting depends on the right and on the way, the two status controls below on the
            // right alone.
            EXPECT_EQ(form->cmdDateiLöschen->isVisible(), admin && weg.löschen) << benutzer;
            EXPECT_EQ(form->cmdDateiSatusAufOK->isVisible(), admin) << benutzer;
            EXPECT_EQ(form->chbDateiStatusAlle->isVisible(), admin) << benutzer;
        }
        schließen();
    }
}

// Two faulty files provided today are offered for hiding; after Yes they leave the grid but
// still count as faulty.
TEST_F(Dateistatistik, FehlerhafteDateienVonHeuteAusblenden)
{
    nichtsVonHeute();
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->cmdAkutalisieren->click();
    // A copy, so the comparison further down sets the list from before the click against the one
    // after it.
    const auto fehlerhaft = form->LetzteAuswertung().fehlerhaft;
    ASSERT_GE(fehlerhaft.size(), 3);
    auto& db = platform::server::Server::instanz().db();
    // One second after midnight belongs to today at whatever hour the test runs.
    const QVariant jetzt = db.schreiben(platform::automation::Variant::date(platform::automation::toOADate(
                                            QDateTime(QDate::currentDate(), QTime(0, 0, 1)))),
        platform::server::Spaltentyp::Date);
    for (int i = 0; i < 2; ++i)
        abfrage(QStringLiteral("UPDATE \"%1\" SET \"Bereitstellung\" = ? WHERE \"Nummer\" = ?")
                    .arg(tabelleDerArt(fehlerhaft[i].first, false)),
            {jetzt, fehlerhaft[i].second});
    antworten = {Antwort::Ja};
    form->cmdFehlerDateienAnzeigen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        "Sollen 2 fehlerhafte Dateien von heute ausgeblendet werden?\r\n\r\nFehlerhafte Dateien von heute können "
        "sich noch in der Verarbeitung befinden!\r\nAusblenden wird daher empfohlen!");
    EXPECT_EQ(form->grdDateien->Rows() - 1, fehlerhaft.size() - 2);
    for (int r = 1; r < form->grdDateien->Rows(); ++r)
        for (int i = 0; i < 2; ++i)
            EXPECT_NE(
                form->grdDateien->TextMatrix(r, 1), QString::number(fehlerhaft[i].second) + "; " + fehlerhaft[i].first);
    EXPECT_EQ(form->LetzteAuswertung().fehlerhaft.size(), fehlerhaft.size());
    // A period ending yesterday asks nothing.
    form->txtTag[1]->setText(QDateTime(QDate::currentDate().addDays(-1), QTime(23, 59)).toString("dd.MM. yyyy hh:mm"));
    // The end of the period is now 23:59 of yesterday. The files of today lie outside it, so
    // nothing is left to hide.
    form->cmdAkutalisieren->click();
    meldungen.clear();
    form->cmdFehlerDateienAnzeigen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

// A row click shows the file's processing state in the lights: a received partner file waiting
// in "P" is green, green, yellow, red; the current column stays.
TEST_F(Dateistatistik, ZeilenklickZeigtDieVerarbeitungsampel)
{
    nichtsVonHeute();
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    form->show();
    form->cmdAkutalisieren->click();
    int zeile = 0;
    for (int r = 1; r < form->grdDateien->Rows() && zeile == 0; ++r)
        if (form->grdDateien->TextMatrix(r, 1).endsWith("; DateiKK"))
            zeile = r;
    ASSERT_GT(zeile, 0);
    abfrage("UPDATE \"DateiKommunikationsPartner\" SET \"StatusVerarbeitung\" = 'P' WHERE \"Nummer\" = ?",
        {form->grdDateien->TextMatrix(zeile, 1).section("; ", 0, 0).toInt()});
    // A click needs a visible cell; with the row on top its rectangle lies inside the viewport.
    form->grdDateien->setTopRow(zeile);
    // The grid counts its rows and columns with the fixed ones, the model without them, so both
    // indexes are reduced by the fixed part before the middle of the cell is clicked.
    QTest::mouseClick(form->grdDateien->viewport(),
        Qt::LeftButton,
        {},
        form->grdDateien
            ->visualRect(form->grdDateien->model()->index(
                zeile - form->grdDateien->FixedRows(), 3 - form->grdDateien->FixedCols()))
            .center());
    ASSERT_EQ(form->grdDateien->Row(), zeile);
    EXPECT_EQ(form->grdDateien->Col(), 3);
    constexpr qint32 Gelb = 0x00FFFF;
    const qint32 erwartet[] = {Grün, Grün, Gelb, Rot};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->shpVerarbeitung[size_t(i)]->FillColor(), erwartet[i]) << i;
}

// At an insurer's the labels name the hospitals; a hospital group whose representative field
// holds "+K7M" carries it behind its name.
TEST_F(DateistatistikKasse, BeschriftungenUndGruppenDerKassenseite)
{
    // The smallest number above 0 picks one group whatever the demo holds; it is read back below
    // by the mark just written, together with its IK and name.
    abfrage("UPDATE \"KrankenhausGruppe\" SET \"AnsprechpartnerVertreter\" = 'Frau Kern +K7M' WHERE \"Nummer\" = "
            "(SELECT MIN(\"Nummer\") FROM \"KrankenhausGruppe\" WHERE \"Nummer\" > 0)");
    const QSqlQuery g = abfrage("SELECT \"IK\", \"Name\" FROM \"KrankenhausGruppe\" WHERE \"AnsprechpartnerVertreter\" "
                                "LIKE '%+K7M%'");
    ASSERT_TRUE(g.isValid());
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lblKrankenkassenGruppe->Caption(), "Krankenhausgruppe");
    EXPECT_EQ(form->lblDateiKK->Caption(), "gefundene Dateien Krankenhaus");
    // The flag changes the separator: "; " with it, two blanks without. The mark follows the name
    // in both forms.
    EXPECT_EQ(
        form->IKMitName(g.value(0).toString(), true), g.value(0).toString() + "; " + g.value(1).toString() + " +K7M");
    EXPECT_EQ(form->IKMitName(g.value(0).toString()), g.value(0).toString() + "  " + g.value(1).toString() + " +K7M");
}

// A period field selects its text on focus; Enter on a shorthand puts in the date with the
// field's time, Enter on a valid date leaves it.
TEST_F(Dateistatistik, ZeitraumfelderMitKurzeingabe)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    auto* bis = form->txtTag[1];
    // The text is selected as a reaction to the focus, which arrives with the events processed
    // below.
    bis->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(bis->SelLength(), bis->Text().size());
    const QString morgen = QDate::currentDate().addDays(1).toString("dd. MM. yyyy") + " 23:59";
    const struct
    {
        int feld;
        const char* eingabe;
        QString danach;
    } fälle[] = {{1, "T+1", morgen},
        {0, "T+1", QDate::currentDate().addDays(1).toString("dd. MM. yyyy") + " 00:00"},
        {1, "17.12. 2026 12:00", "17.12. 2026 12:00"}};
    // Both fields get the same "T+1", tomorrow, but the first completes it with 00:00 and the
    // second with 23:59. The typed date keeps its own 12:00 and its own spacing, since it is
    // already valid.
    for (const auto& f : fälle) {
        form->txtTag[size_t(f.feld)]->setText(QString::fromUtf8(f.eingabe));
        form->txtTag[size_t(f.feld)]->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(form->txtTag[size_t(f.feld)]->Text(), f.danach) << f.eingabe;
    }
}

// Both directions exclude the messages in status "V" from a period's search, not from the
// messages a preset names; a search that finds any turns the light red.
TEST_F(Dateistatistik, SuchvorgabeZeigtAuchNachrichtenInV)
{
    öffnen();
    ASSERT_TRUE(form);
    form->txtTag[0]->setText("01.01. 2000 00:00");
    form->optFehl[0]->setValue(true);
    form->cmdFehlnachrichtenSuchen->click();
    ASSERT_FALSE(form->FehlnachrichtenNummern().isEmpty());
    const qint32 n = form->FehlnachrichtenNummern().first();
    // The message was found a moment ago with its old status. After the change the same search
    // over the same period must leave it out.
    abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'V' WHERE \"Nummer\" = ?", {n});
    form->cmdFehlnachrichtenSuchen->click();
    EXPECT_FALSE(form->FehlnachrichtenNummern().contains(n));
    schließen();

    // Opened again with the number as preset. The blank behind the bracket is the one character
    // more that the search text takes, and one number in brackets is a valid list.
    öffnen(QStringLiteral("-F(") + QString::number(n) + QStringLiteral(") "));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FehlnachrichtenNummern(), QList<qint32> {n});
    EXPECT_EQ(form->shpStatusFehlnachrichten->FillColor(), Rot);
}

// A user without the right to change the protocol gets no requests, no filling, no files
// directory page and no deleting there.
TEST_F(Dateistatistik, OhneProtokollrechtKeineAnforderung)
{
    for (const char* benutzer : {"ADMIN", "AUSKUNFT"}) {
        öffnen({}, QString::fromUtf8(benutzer));
        ASSERT_TRUE(form);
        const bool admin = QByteArray(benutzer) == "ADMIN";
        EXPECT_EQ(!form->cmdLückenAnfordernAnzeigen->isHidden(), admin) << benutzer;
        EXPECT_EQ(!form->cmdLückenAuffüllenAnzeigen->isHidden(), admin) << benutzer;
        EXPECT_EQ(form->SSTab1->TabVisible(5), admin) << benutzer;
        EXPECT_EQ(!form->cmdDateienverzeichisLöschen->isHidden(), admin) << benutzer;
        schließen();
    }
}

// The refresh captions the request button for the procedure it ran in: the eXTra pickup in
// the rehabilitation XML procedure, the error messages elsewhere.
TEST_F(Dateistatistik, AktualisierenBeschriftetDieAnforderung)
{
    öffnen();
    ASSERT_TRUE(form);
    gruppeWählen();
    const struct
    {
        const char* menü;
        const char* beschriftung;
    } fälle[] = {{"mnu3014XML", "via eXTra  (DSRV)"}, {"mnu301", "via DTA  (Fehlnachricht erzeugen)"}};
    // The XML procedure comes first and the other after it, which shows that the caption changes
    // back as well.
    for (const auto& f : fälle) {
        form->Menüeintrag(f.menü)->trigger();
        form->cmdReferenznummern->click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
        EXPECT_EQ(form->cmdLückenAnfordern[0]->Caption(), f.beschriftung) << f.menü;
    }
}

// At an insurer's the external pseudo files go into the partner files' table, where the check
// reads the external sequence.
TEST_F(DateistatistikKasse, ExterneLückenfüllerInDerPartnertabelle)
{
    öffnen();
    ASSERT_TRUE(form);
    form->cmbMandanten->setListIndex(1);
    form->cmdReferenznummern->click();
    form->sstLücken->setTab(1);
    form->cmdLückenAuffüllenIndividuel[1]->click();
    ASSERT_FALSE(form->frmLückenAuffüllenIndividuell->isHidden());
    ASSERT_GE(form->cmbIKAbsender->ListCount(), 3);
    // Entry 0 stands for no choice, so index 1 and the last entry are real ones.
    form->cmbIKAbsender->setListIndex(1);
    form->cmbIKEmpfänger->setListIndex(form->cmbIKEmpfänger->ListCount() - 1);
    const QString s = form->cmbIKAbsender->Text().section("; ", 0, 0);
    const QString r = form->cmbIKEmpfänger->Text().section("; ", 0, 0);
    form->txtNummerDateilückeAuffüllen[0]->setText("40");
    form->txtNummerDateilückeAuffüllen[1]->setText("41");
    meldungen.clear();
    // Answers by the text and not by the order: a message beginning with "Soll" gets Yes and
    // anything else OK. This works for however many messages come.
    vorabAntwort
        = [](const QString& t) -> std::optional<qint32> { return t.startsWith("Soll") ? Antwort::Ja : Antwort::OK; };
    EXPECT_EQ(form->IndividuellAnlegen(), 2);
    EXPECT_TRUE(meldungen.value(0).startsWith("Sollen Externe-Dateillücken")) << meldungen.value(0).toStdString();
    const auto pseudo = [&](const char* tabelle) {
        return abfrage(
            QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE \"Name\" LIKE 'Dateilückenfüller %' AND "
                           "\"EigentümerIK\" = ? AND \"EmpfängerIK\" = ? AND \"DateiReferenzNr\" IN (40, 41)")
                .arg(QString::fromUtf8(tabelle)),
            {s, r})
            .value(0)
            .toInt();
    };
    // Both tables are counted, 2 files in the partner table and 0 in the in-house one, so files
    // written to the wrong side would show twice. The log below names object type 8, where an
    // in-house file has 7.
    EXPECT_EQ(pseudo("DateiKommunikationsPartner"), 2);
    EXPECT_EQ(pseudo("DateiInhausPartner"), 0);
    EXPECT_EQ(abfrage("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"Typ\" = 'ND' AND \"ObjektTyp\" = 8 AND \"Meldung\" "
                      "LIKE 'Dateilücke aufgefüllt durch den Benutzer:%'")
                  .value(0)
                  .toInt(),
        2);
}
