// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_instead_inpatient: the rules of a department segment, and the form against the
// stand-in's hospital installation with its discharged cases of 2012 to 2014.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/outpatient_instead_inpatient/frm_dialog.h"
#include "dialogs/outpatient/outpatient_instead_inpatient/regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/ui/grid.h"
#include "platform/ui/uebersetzung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

using namespace ambustatt;

// Pins the order and wording of the refusals and the edges of the age calculation, without a form
// or server.
TEST(AmbulantStattStationaer, DatumUndAlter)
{
    EXPECT_EQ(DatumPrüfen({}, QStringLiteral("02"), QStringLiteral("30")), QStringLiteral("Kein Jahr ausgewählt"));
    EXPECT_EQ(DatumPrüfen(QStringLiteral("2013"), QStringLiteral("02"), {}), QStringLiteral("Kein Tag ausgewählt"));
    EXPECT_EQ(DatumPrüfen(QStringLiteral("2013"), {}, QStringLiteral("30")), QStringLiteral("Kein Monat ausgewählt"));
    EXPECT_EQ(DatumPrüfen(QStringLiteral("2013"), QStringLiteral("02"), QStringLiteral("30")),
        QStringLiteral("30.02.2013 ist kein gültiges Datum"));
    // 2012 is a leap year, so the day that does not exist in 2013 is accepted here.
    EXPECT_TRUE(DatumPrüfen(QStringLiteral("2012"), QStringLiteral("02"), QStringLiteral("29")).isEmpty());

    const QDate tag(2013, 3, 1);
    // The birthday itself completes the year, so 18 is reached on 1 March; born one day later, the
    // person is still 17.
    EXPECT_EQ(AlterBerechnen(QStringLiteral("19950301"), tag), 18);
    EXPECT_EQ(AlterBerechnen(QStringLiteral("19950302"), tag), 17);
    // 2013 has no 29 February, so the birthday moves to 1 March, which is the reference day: 2013
    // - 1996 = 17, with nothing taken off.
    EXPECT_EQ(AlterBerechnen(QStringLiteral("19960229"), tag), 17);
    // Covers blank, seven digits, month 13, 30 February and a letter O in place of a zero; each
    // has to fail the date reading and yield 0.
    for (const char* keins : {"", "1995031", "19951301", "19950230", "1995O301"})
        EXPECT_EQ(AlterBerechnen(QString::fromUtf8(keins), tag), 0) << keins;
    EXPECT_EQ(OperatorUndZahl(QStringLiteral(">=18")), std::pair(QStringLiteral(">="), qint64(18)));
}

TEST(AmbulantStattStationaer, BedingungJeArt)
{
    // With this admission day, someone born 19950801 turns 18 that very day and someone born
    // 19950802 is still 17, so the age rows below test both sides of the limit.
    const QDate tag(2013, 8, 1);
    const struct
    {
        const char* daten1;
        const char* daten2;
        const char* seite;
        const char* geburt;
        int erwartet;
    } fälle[] = {
        {"", "", "", "19500101", 1},
        {"B", "", "B", "19500101", 0}, // bilateral does not count
        {"B", "", "b", "19500101", 0},
        {"B", "", "L", "19500101", 1},
        {"", "", "B", "19500101", 1}, // the side matters only with Daten1
        {"", "A>=18", "", "19950801", 1},
        {"", "A>=18", "", "19950802", 0},
        {"", "A<=17", "", "19950802", 1},
        {"", "A>17", "", "19950801", 1},
        {"", "A<18", "", "19950801", 0},
        {"", "A>=18", "", "", 1}, // without a birth date the age counts as met
        {"", "A=18", "", "19950801", 0},
        {"", "T>20130630", "", "", 1},
        {"", "T<20130630", "", "", 0},
        {"", "T>=20130630", "", "", 0},
        {"", "X>1", "", "", 0},
    };
    // The streamed fields name the failing row, since all rows share this one assertion.
    for (const auto& f : fälle)
        EXPECT_EQ(BedingungPrüfen(Eintrag {QString::fromUtf8(f.daten1), QString::fromUtf8(f.daten2)},
                      QString::fromUtf8(f.seite),
                      tag,
                      QString::fromUtf8(f.geburt)),
            f.erwartet)
            << f.daten1 << " " << f.daten2 << " " << f.seite << " " << f.geburt;
    // A code without a table entry never counts, whatever the other arguments hold.
    EXPECT_EQ(BedingungPrüfen(std::nullopt, {}, tag, {}), 0);
}

// Runs the form against a demo hospital installation. A test opens the form first, through öffnen
// or öffnenAls, because the other helpers read its controls.
class AmbulantListe : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    }
    // The export path points to the temporary folder, so the files a search writes end up there. A
    // failed ASSERT leaves only this helper, not the calling test.
    void öffnen()
    {
        platform::ui::deutscheOberflaecheLaden();
        starten();
        ASSERT_TRUE(form);
        ui->lblPfad->setCaption(m_ziel.path() + QLatin1Char('/'));
    }
    // The export path is left as the form set it, since the test using this helper runs no search.
    void öffnenAls(const QString& benutzer)
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer);
        ASSERT_TRUE(form);
    }
    // Entries are picked by their visible text, so "02" has to match with its leading zero. A text
    // that is not in the list changes nothing, and the earlier choice stays.
    void wählen(const char* jahr, const char* monat, const char* tag)
    {
        for (const auto& [c, t] :
            {std::pair {ui->cmbJahr, jahr}, std::pair {ui->cmbMonat, monat}, std::pair {ui->cmbTag, tag}})
            for (int i = 0; i < c->ListCount(); ++i)
                if (c->List(i) == QString::fromUtf8(t))
                    c->setListIndex(i);
    }
    /// The hospitals' case numbers of the listed rows.
    QStringList fälle()
    {
        // Row 0 is the header, and the empty row of a grid without results is skipped. Sorting
        // makes the result independent of the grid's own order, which a test checks separately.
        QStringList f;
        for (int r = 1; r < ui->grdFall->Rows(); ++r)
            if (!ui->grdFall->TextMatrix(r, 3).isEmpty())
                f << ui->grdFall->TextMatrix(r, 3);
        f.sort();
        return f;
    }
    // Removed together with its files when the fixture is destroyed, so no export outlives its
    // test.
    QTemporaryDir m_ziel;
};

// Follows one user's path through the form: two refused dates, a full-year search with its export,
// then opening a case by double click and from the selection frame.
TEST_F(AmbulantListe, FindetDieFraglichenEntlassungen)
{
    öffnen();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ambulant statt stationär im Tessaro Server"));
    // No year is chosen at the start, which is why the first click below is refused for the year.
    EXPECT_EQ(ui->cmbJahr->ListIndex(), -1);
    // The reply is set before the click because the message comes up while the click is being
    // handled.
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    // ASSERT rather than EXPECT, as the next line reads element 0.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Kein Jahr ausgewählt"));
    // Messages add up over the clicks, so the list is emptied before the next step counts them
    // again.
    meldungen.clear();
    wählen("2013", "02", "30");
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("30.02.2013 ist kein gültiges Datum"));
    meldungen.clear();

    // Every condition kind of the key table, the follow-ups and the insurer's notice.
    wählen("2013", "12", "31");
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen")});
    // The whole list is compared, so a case listed wrongly fails the test just as a missing one
    // does.
    EXPECT_EQ(fälle(),
        (QStringList {QStringLiteral("AS-2013-2"),
            QStringLiteral("AS-2013-4"),
            QStringLiteral("AS-2013-5"),
            QStringLiteral("AS-2013-9")}));
    // The rows follow the insurer case number compared as text.
    for (int r = 2; r < ui->grdFall->Rows(); ++r)
        EXPECT_LT(ui->grdFall->TextMatrix(r - 1, 8), ui->grdFall->TextMatrix(r, 8));
    EXPECT_EQ(ui->grdFall->TextMatrix(1, 0), QStringLiteral("1"));
    // The export ran at once, with the header row and the row numbers.
    QFile f(form->LetzterExport());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << form->LetzterExport().toStdString();
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header line plus the four cases found above. The file ends its lines with CR LF, hence
    // the split on both characters.
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0],
        QStringLiteral("Nr;Krankenhaus;IKKarte;Fallnummer;Name;Vorname;Krankenkasse;TS FallKHNr;TS FallKKNr"));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("1;")));
    // No hospital was chosen, so the name goes straight from "ENTL" to the period, without the IK
    // part.
    EXPECT_EQ(QFileInfo(form->LetzterExport()).fileName(),
        QStringLiteral("Fragliche_ENTL_Liste_01.01.2013_bis_31.12.2013.csv"));
    bild(QStringLiteral("outpatient_instead_inpatient"));

    // The double click opens the hospital case, the right button offers both cases.
    ui->grdFall->setRow(1);
    Q_EMIT ui->grdFall->DblClick();
    auto& s = *dialogtest::LocalSession::zuletzt;
    // The number of starts must be checked before element 0 is read.
    ASSERT_EQ(s.gestartet.size(), 1u);
    // The hospital case is addressed by columns 1 and 7 of the row, without the "-I" part that the
    // insurer case carries.
    EXPECT_EQ(s.gestartet[0].second,
        QStringLiteral("-P:-N") + ui->grdFall->TextMatrix(1, 1) + QStringLiteral("-F") + ui->grdFall->TextMatrix(1, 7));
    // The frame is opened by a direct call; no right click is simulated here.
    form->AuswahlZeigen();
    EXPECT_TRUE(ui->frmAuswahl->isVisible());
    // Choosing this entry both closes the frame and starts the insurer case, built from columns 6
    // and 8.
    Q_EMIT ui->lblAuswahl_1->Click();
    EXPECT_FALSE(ui->frmAuswahl->isVisible());
    ASSERT_EQ(s.gestartet.size(), 2u);
    EXPECT_EQ(s.gestartet[1].second,
        QStringLiteral("-P:-I") + ui->grdFall->TextMatrix(1, 6) + QStringLiteral("-N") + ui->grdFall->TextMatrix(1, 8));
}

TEST_F(AmbulantListe, AndereJahreUndKrankenhaus)
{
    öffnen();
    // Two codes do not qualify, one does.
    wählen("2012", "12", "31");
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    // A single hit is expected for the whole year.
    EXPECT_EQ(fälle(), (QStringList {QStringLiteral("AS-2012-1")}));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen")});
    // Admitted in the afternoon of the last day: the whole day counts.
    meldungen.clear();
    // The last day is also the day of the admission, so a limit taken as midnight would lose this
    // case.
    wählen("2014", "06", "30");
    ui->comKrankenhaus->setListIndex(1);
    const QString haus = ui->comKrankenhaus->Text();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    EXPECT_EQ(fälle(), (QStringList {QStringLiteral("AS-2014-1")})) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen")});
    // The hospital entry in the file name is made a safe name.
    EXPECT_TRUE(QFileInfo(form->LetzterExport()).fileName().startsWith(QStringLiteral("Fragliche_ENTL_IK")))
        << form->LetzterExport().toStdString();
    // Shows that the hospital text in the name adds no folder level: the file lies directly in the
    // chosen folder.
    EXPECT_EQ(QFileInfo(form->LetzterExport()).dir().path(), m_ziel.path());
    // Nothing found: no file and the message.
    meldungen.clear();
    wählen("2014", "01", "31");
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Kein Fall gefunden")}));
    // Two rows are the header and one empty row, so the hits of the search before are gone.
    EXPECT_EQ(ui->grdFall->Rows(), 2);
}

TEST_F(AmbulantListe, EinKrankenhausIstGewähltOhneSuche)
{
    const qint32 haus = abfrage(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenhaus\"")).value(0).toInt();
    // The right has to be narrowed before the form opens, because the hospital list is checked
    // right after the start. The ">" goes in front of the lowest hospital number.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
        {QStringLiteral(">") + QString::number(haus)});
    öffnenAls(QStringLiteral("SACHBEARBEITER"));
    // The list has two entries, and the second, index 1, must already be selected without any user
    // action.
    ASSERT_EQ(ui->comKrankenhaus->ListCount(), 2);
    EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 1);
    // No search ran: the grid keeps its one empty row and nothing was asked.
    EXPECT_EQ(ui->grdFall->Rows(), 2);
    // The row count alone would also fit a single hit, so the cell is checked as well.
    EXPECT_TRUE(ui->grdFall->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

} // namespace
