// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt search: its conditions alone, then its form against the stand-in and the demo.
#include "dialogs/overviews/quittungsanzeige/frm_quittungen.h"
#include "dialogs/overviews/quittungsanzeige/quittung_regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>

namespace
{

using namespace quittung;
namespace Antwort = framework::dialog::Antwort;

// The type condition handed to the rule functions, which put it unchanged at the end of their
// clause.
const QString Typ = QStringLiteral("NachrichtenTypVariante IN (17)");

// Fixes the edges of the list reading: an empty entry between two commas is kept, an empty text
// still yields one ID, and brackets, quotes and inner blanks vanish.
TEST(QuittungRegeln, ListeDerDokumentIDs)
{
    EXPECT_EQ(ListenIDs("(A1, A2)"), (QStringList {"A1", "A2"}));
    EXPECT_EQ(ListenIDs("A1,,A2"), (QStringList {"A1", "", "A2"}));
    EXPECT_EQ(ListenIDs(""), (QStringList {""}));
    EXPECT_EQ(ListenIDs("'A1' ,'B 2'"), (QStringList {"A1", "B2"}));
    EXPECT_EQ(ListenBedingung("A1, A2", Typ),
        "WHERE EXISTS (SELECT * FROM SegmentDokumentID S WHERE S.DokumentID IN ('A1', 'A2') AND S.Nachricht = "
        "Nachricht.Nummer) AND NachrichtenTypVariante IN (17)");
}

// FelderBedingung changes the boxes it is given, so the document-ID cases each start from fresh
// fields and check the boxes as well as the SQL.
TEST(QuittungRegeln, FelderErgebenIhreBedingungen)
{
    Suchfelder leer;
    EXPECT_EQ(FelderBedingung(leer, Typ), "WHERE " + Typ);
    Suchfelder nurBis;
    // The blanks around the ID show the difference between the two results: the SQL gets the
    // trimmed 'D7', while the box takes over the text as typed.
    nurBis.dokumentBis = " D7 ";
    EXPECT_EQ(FelderBedingung(nurBis, Typ),
        "WHERE EXISTS (SELECT * FROM SegmentDokumentID S WHERE S.DokumentID = 'D7' AND S.Nachricht = Nachricht.Nummer) "
        "AND "
            + Typ);
    EXPECT_EQ(nurBis.dokumentVon, " D7 ");
    EXPECT_TRUE(nurBis.dokumentBis.isEmpty());
    Suchfelder getauscht;
    // Chosen because text and number order differ here: as text "10" comes before "9", so the
    // search swaps the two.
    getauscht.dokumentVon = "9";
    getauscht.dokumentBis = "10";
    EXPECT_EQ(FelderBedingung(getauscht, Typ),
        "WHERE EXISTS (SELECT * FROM SegmentDokumentID S WHERE S.DokumentID >= '10' AND S.DokumentID <= '9' AND "
        "S.Nachricht = Nachricht.Nummer) AND "
            + Typ);
    EXPECT_EQ(getauscht.dokumentVon, "10");
    Suchfelder alles;
    alles.von = "01.05.2024";
    // Without a colon this date counts as a whole day, so the expected upper end is 23:59:59.
    alles.bis = "31.05.2024";
    // Covers both kinds of special character. The quote is doubled, and the typed "%" gets a
    // backslash that the ESCAPE clause declares, while the outer "%" signs remain wildcards. The
    // C++ literal doubles each backslash once more.
    alles.aufnahme = "A'1%";
    alles.krankenhaus = "260100013; Klinik";
    EXPECT_EQ(FelderBedingung(alles, Typ),
        "WHERE (EINGELESEN BETWEEN {ts '2024-05-01 00:00:00'} AND {ts '2024-05-31 23:59:59'}) AND EXISTS (SELECT * "
        "FROM "
        "SegmentInfoVersicherter I WHERE I.KHVersichertenKennzeichen LIKE '%A''1\\%%' ESCAPE '\\' AND I.Nachricht = "
        "Nachricht.Nummer) AND EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = '260100013' AND F.Nummer = "
        "Nachricht.FallNr) AND "
            + Typ);
    // With "=" a "%" has no special meaning, so the expected text carries neither backslash nor
    // ESCAPE, only the doubled quote.
    alles.gleich = true;
    // One unreadable date drops the whole BETWEEN condition, although "bis" still holds a valid
    // one.
    alles.von = "kein Datum";
    EXPECT_EQ(FelderBedingung(alles, Typ),
        "WHERE EXISTS (SELECT * FROM SegmentInfoVersicherter I WHERE I.KHVersichertenKennzeichen = 'A''1%' AND "
        "I.Nachricht = Nachricht.Nummer) AND EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = '260100013' AND F.Nummer = "
        "Nachricht.FallNr) AND "
            + Typ);
}

TEST(QuittungRegeln, StartparameterStatusUndZusammenfassung)
{
    EXPECT_EQ(StartParameter("N260100013").ik, "260100013");
    // Only the 12 directly after the "F" is used; the rest of the text must not reach the search
    // condition.
    EXPECT_EQ(StartParameter("F12' OR 1=1").vorgabe, "Nummer = 12");
    EXPECT_EQ(StartParameter("Fx").vorgabe, "Nummer = 0");
    EXPECT_TRUE(StartParameter("").vorgabe.isEmpty());
    EXPECT_EQ(NeuerStatus("E", true, false), "C");
    EXPECT_EQ(NeuerStatus("C", true, true), "E");
    EXPECT_EQ(NeuerStatus("S", true, false), "S");
    EXPECT_EQ(NeuerStatus("E", false, false), "E");
    Zähler z;
    // The blank after the exclamation mark is part of the text and of the comparison.
    EXPECT_EQ(Zusammenfassung(z), "Es wurden 0 Nachrichten geprüft. Davon waren 0 ok und 0 fehlerhaft ! ");
    // The values follow the order of the fields: 5 worked on, of which 2 ok, 1 faulty, 1 ignored
    // and 1 with a structural error.
    z = {5, 2, 1, 1, 1};
    EXPECT_EQ(Zusammenfassung(z),
        "Es wurden 5 Nachrichten geprüft. Davon waren 2 ok und 1 fehlerhaft ! 1 Meldungen wurden ignoriert, da bereits "
        "abgegrenzt. 1 Meldungen wurden wegen interner Strukturfehler nicht geprüft");
    // A single field is enough: the names that are absent must not shorten the list, and element 0
    // stays a missing value rather than an empty one.
    const auto k = Kopfliste({{"Nummer", platform::automation::Variant(7)}});
    EXPECT_EQ(k.asArray().upperBound(), 18);
    EXPECT_TRUE(k.asArray().at(0).isMissing());
}

// Runs the form for a registered user and compares what it shows with the database. The helpers
// read from both sides: nummern() from the receipts the form holds, wert() and quittung() by a
// query of their own. Answers to message boxes are put into `antworten` before the step that
// raises them, and the texts shown are collected in `meldungen`.
class Quittungsanzeige : public programmbasis::test::DialogTest<quittung::frmDialog, quittung::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    // The session is registered before the form is created, so that loading already runs under
    // this user. The function returns void because ASSERT_TRUE can only be used in such functions.
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(benutzer);
        form = new quittung::frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
    }
    QList<qint32> nummern() const
    {
        QList<qint32> n;
        // Element 1 of a receipt is its "Nummer". The order stays that of the search result, so
        // the first number belongs to grid row 1.
        for (const auto& z : form->Quittungen())
            n << platform::automation::toLong(z.asArray().at(1));
        return n;
    }
    static QString wert(const QString& sql, const QVariantList& w = {}) { return abfrage(sql, w).value(0).toString(); }
    static qint32 quittung(const char* dokument)
    {
        return abfrage(
            "SELECT \"Nachricht\" FROM \"SegmentDokumentID\" WHERE \"DokumentID\" = ?", {QString::fromUtf8(dokument)})
            .value(0)
            .toInt();
    }
};

TEST_F(Quittungsanzeige, SuchtNachJedemFeldUndDerListe)
{
    öffnen();
    EXPECT_EQ(form->windowTitle(), "Quittungsanzeige im Tessaro Server");
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const qint32 erste = quittung("MELD-2024-0001");
    // An ID that is not in the database would give 0, and the comparisons with this number below
    // would then mean nothing.
    ASSERT_GT(erste, 0);
    // Without a "von" date the search has no date condition and finds the receipts whatever their
    // read-in date.
    form->txtVon->setText(QString());
    form->cmdSuchen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString() << form->LetzteBedingung().toStdString();
    EXPECT_EQ(form->Quittungen().size(), 6) << form->LetzteBedingung().toStdString();
    // The grid has one row more than there are receipts, 7 for 6, because the data starts in row
    // 1.
    EXPECT_EQ(form->grdNachrichten->Rows(), 7);
    EXPECT_EQ(form->grdNachrichten->TextMatrix(1, 0), "1");
    // A picture of the form is taken only on request through the environment variable; the checks
    // do not depend on it.
    if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
        bild(QStringLiteral("quittungsanzeige_suche"));
    EXPECT_TRUE(form->txtNachrichtenNummern->Text().startsWith('('));

    // Only "bis" is filled, so the search must look for exactly this ID and then show it in the
    // "von" box.
    form->txtSucheDOKIDBis->setText("MELD-2024-0001");
    form->cmdSuchen_Click();
    EXPECT_EQ(nummern(), QList<qint32> {erste})
        << form->LetzteBedingung().toStdString() << " " << meldungen.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(form->txtSucheDOKIDVon->Text(), "MELD-2024-0001");
    EXPECT_TRUE(form->txtSucheDOKIDBis->Text().isEmpty());
    // The range is entered the wrong way round. Both ends belong to it, so after the swap it
    // covers 0002 and 0003.
    form->txtSucheDOKIDVon->setText("MELD-2024-0003");
    form->txtSucheDOKIDBis->setText("MELD-2024-0002");
    form->cmdSuchen_Click();
    EXPECT_EQ(nummern().size(), 2);
    EXPECT_EQ(form->txtSucheDOKIDVon->Text(), "MELD-2024-0002");

    // The list alone decides while its frame is shown.
    form->cmdListe->click();
    // The ID boxes still hold 0002 to 0003, a range with neither of the listed IDs in it. Two hits
    // therefore show that the boxes had no part in this search.
    form->txtListe->setText("(MELD-2024-0001, 'MELD-2024-0005')");
    form->cmdListeSuchen->click();
    EXPECT_EQ(nummern().size(), 2) << form->LetzteBedingung().toStdString();
    EXPECT_TRUE(form->frmListe->isHidden());

    // Hospital and admission number with a quote.
    form->cmdSelektionLöschen_Click(0);
    // Entry 0 selects no hospital, so the loop starts at 1. It requires only that the search runs
    // without a message for each hospital, not that it finds something.
    for (int i = 1; i < form->comKrankenhaus->ListCount(); ++i) {
        form->comKrankenhaus->setListIndex(i);
        form->cmdSuchen_Click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    }
    form->comKrankenhaus->setListIndex(0);
    form->txtVorgabeFallNummer->setText("O'Neil%");
    form->cmdSuchen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(form->Quittungen().isEmpty());
    // An empty result still leaves row 1 below the heading, so the count is 2 and not 1.
    EXPECT_EQ(form->grdNachrichten->Rows(), 2);
    EXPECT_EQ(form->txtNachrichtenNummern->Text(), "()");
}

TEST_F(Quittungsanzeige, ResetKnoepfeBehaltenAufnahmeUndKrankenhaus)
{
    öffnen();
    form->txtVorgabeFallNummer->setText("4711");
    form->txtSucheDOKIDVon->setText("A");
    // The caption is the state of this toggle; setting it here makes the return to "enthält"
    // visible.
    form->lblAufnahmeNummerEnthält->setCaption("gleich");
    form->cmdSelektionLöschen_Click(0);
    EXPECT_TRUE(form->txtVon->Text().isEmpty());
    EXPECT_TRUE(form->txtSucheDOKIDVon->Text().isEmpty());
    EXPECT_EQ(form->txtVorgabeFallNummer->Text(), "4711");
    EXPECT_EQ(form->lblAufnahmeNummerEnthält->Caption(), "enthält");
    // Button 0 empties the read-in date, button 1 sets it to seven days before today. The expected
    // format has a blank before the year.
    form->cmdSelektionLöschen_Click(1);
    EXPECT_EQ(form->txtVon->Text(), QDate::currentDate().addDays(-7).toString("dd.MM. yyyy"));
    // "Felder löschen" sets the processing-status list of the note frame back to its three entries.
    form->cmbNachrichtBearbeitungsstatus->setListIndex(2);
    form->txtNachrichtBearbeitungsStatus->setText("alt");
    form->ObjektInitialisieren();
    ASSERT_EQ(form->cmbNachrichtBearbeitungsstatus->ListCount(), 3);
    EXPECT_EQ(form->cmbNachrichtBearbeitungsstatus->ListIndex(), 0);
    EXPECT_EQ(form->cmbNachrichtBearbeitungsstatus->List(2), "2; Nachricht bearbeitet");
    EXPECT_TRUE(form->txtNachrichtBearbeitungsStatus->Text().isEmpty());
    EXPECT_TRUE(form->frmBearbeitungsStatus->isHidden());
}

TEST_F(Quittungsanzeige, AnzeigenKnopfNummernUndFelderLoeschenNachDerSuche)
{
    öffnen();
    form->txtVon->setText(QString());
    form->cmdSuchen_Click();
    ASSERT_FALSE(form->Quittungen().isEmpty()) << form->LetzteBedingung().toStdString();
    // Kept for the comparison after "Felder löschen", which must not change the number of
    // receipts.
    const qsizetype gefunden = form->Quittungen().size();
    // The hidden "Anzeigen" below the grid opens the current row in mode Anzeigen.
    ASSERT_TRUE(form->cmdAnzeigen);
    EXPECT_EQ(form->cmdAnzeigen->Caption(), "Anzeigen");
    EXPECT_TRUE(form->cmdAnzeigen->isHidden());
    // The mode is shared state outside the form, so it is checked before the click that depends on
    // it.
    ASSERT_EQ(framework::dialog::kalVORITesVorgabe::Bearbeitungsmodus, framework::dialog::kalVORITesVorgabe::Anzeigen);
    // Row 1 holds the first receipt, which is why its number is expected in the start parameter
    // below.
    form->grdNachrichten->setRow(1);
    form->cmdAnzeigen->click();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    // Has to stop the test on a mismatch, because the next line reads element 0.
    ASSERT_EQ(gestartet.size(), 1U) << meldungen.join('\n').toStdString();
    EXPECT_EQ(gestartet[0].second, "-P:-N" + QString::number(nummern().first()));
    // "Nachrichtennummern" shows and hides the listed numbers.
    EXPECT_TRUE(form->txtNachrichtenNummern->isHidden());
    QAction* liste = nullptr;
    // The menu entry is looked up by its visible text; if that text changes, the assertion after
    // the loop fails before the pointer is used.
    for (QAction* a : form->findChildren<QAction*>())
        if (a->text() == "Nachrichtennummern")
            liste = a;
    ASSERT_TRUE(liste);
    liste->trigger();
    EXPECT_FALSE(form->txtNachrichtenNummern->isHidden());
    // Builds the expected text from the receipts in their order: the numbers 3 and 5 would give
    // "(3, 5)".
    QStringList n;
    for (qint32 k : nummern())
        n << QString::number(k);
    EXPECT_EQ(form->txtNachrichtenNummern->Text(), "(" + n.join(", ") + ")");
    liste->trigger();
    EXPECT_TRUE(form->txtNachrichtenNummern->isHidden());
    // "X" keeps the chosen hospital; "Felder löschen" keeps the last search's receipts.
    form->comKrankenhaus->setListIndex(1);
    const QString krankenhaus = form->comKrankenhaus->Text();
    form->cmdSelektionLöschen[0]->click();
    EXPECT_EQ(form->comKrankenhaus->Text(), krankenhaus);
    form->mnuFelderLöschen->trigger();
    EXPECT_EQ(form->Quittungen().size(), gefunden);
    // Only the "von" box of the document ID is limited to 20 characters.
    EXPECT_EQ(form->txtSucheDOKIDVon->MaxLength(), 20);
    EXPECT_EQ(form->txtSucheDOKIDBis->MaxLength(), 0);
    // "&Anlegen" hides itself after its action.
    form->cmdNeu->show();
    form->cmdNeu->setCaption("&Verweise lesen");
    form->cmdNeu->click();
    EXPECT_TRUE(form->cmdNeu->isHidden());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// Element 0 of the setting is the name and element 1 the limit, accepted as text ("30") as well as
// a number. A limit of 0 leads back to the 15 the form starts with.
TEST_F(Quittungsanzeige, NachrichtengrenzeKommtAusDerEinstellungZurueck)
{
    öffnen();
    EXPECT_EQ(form->Nachrichtengrenze(), 15);
    form->setAppIni(platform::automation::Variant(
        platform::automation::SafeArray::of({platform::automation::Variant(QStringLiteral("Quittungsanzeige")),
            platform::automation::Variant(QStringLiteral("30"))})));
    EXPECT_EQ(form->Nachrichtengrenze(), 30);
    EXPECT_EQ(form->mnuNachrichtengrenze->text(), QStringLiteral("Nachrichtengrenze (30)"));
    // What the program stores is what it takes back.
    const platform::automation::Variant gespeichert = form->AppIni();
    EXPECT_EQ(platform::automation::toText(gespeichert.asArray().at(0)), QStringLiteral("Quittungsanzeige"));
    form->setAppIni(platform::automation::Variant(platform::automation::SafeArray::of(
        {platform::automation::Variant(QStringLiteral("Quittungsanzeige")), platform::automation::Variant(0)})));
    EXPECT_EQ(form->Nachrichtengrenze(), 15);
    form->setAppIni(gespeichert);
    EXPECT_EQ(form->Nachrichtengrenze(), 30);
    // A list without element 1 changes nothing.
    form->setAppIni(platform::automation::Variant(
        platform::automation::SafeArray::of({platform::automation::Variant(QStringLiteral("Quittungsanzeige"))})));
    EXPECT_EQ(form->Nachrichtengrenze(), 30);
}

// Checks the counters of a run and, separately, the status each receipt has in the database
// afterwards.
TEST_F(Quittungsanzeige, PruefenZaehltUndSchreibt)
{
    öffnen();
    // Without a search: nothing worked on. Each check ends with its summary, which the user confirms.
    antworten = {Antwort::OK};
    EXPECT_EQ(form->mnuNeuPrüfen_Click(), "Es wurden 0 Nachrichten geprüft. Davon waren 0 ok und 0 fehlerhaft ! ");
    form->txtVon->setText(QString());
    form->cmdSuchen_Click();
    ASSERT_EQ(form->Quittungen().size(), 6);
    // Removes the summary of the first run, so that the comparison below sees the messages of the
    // second run alone.
    meldungen.clear();
    antworten = {Antwort::OK};
    const QString text = form->mnuNeuPrüfen_Click();
    EXPECT_EQ(meldungen, QStringList {text});
    // The six receipts split into 3 + 2 + 1. The statuses below fit this: 0001, 0003 and 0005 are
    // ok, 0002 and 0010 faulty, and 0004 is ignored.
    EXPECT_EQ(text,
        "Es wurden 6 Nachrichten geprüft. Davon waren 3 ok und 2 fehlerhaft ! 1 Meldungen wurden ignoriert, da bereits "
        "abgegrenzt. ");
    // Reads the status from the table and not from the form, so it shows what the check has
    // written.
    const auto status = [](const char* d) {
        return wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {quittung(d)});
    };
    EXPECT_EQ(status("MELD-2024-0001"), "C");
    EXPECT_EQ(status("MELD-2024-0002"), "E");
    EXPECT_EQ(status("MELD-2024-0003"), "S") << "a sent receipt stays sent";
    EXPECT_EQ(status("MELD-2024-0004"), "C") << "not checked: it goes to the insurer";
    EXPECT_EQ(status("MELD-2024-0005"), "C");
    EXPECT_EQ(status("MELD-2024-0010"), "E");
    // Without "Status zurücksetzen" only the date changes.
    abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'O' WHERE \"Nummer\" = ?", {quittung("MELD-2024-0005")});
    // The entry is checked to begin with, so one trigger switches it off.
    form->mnuZurücksetzen->trigger();
    EXPECT_FALSE(form->mnuZurücksetzen->isChecked());
    form->mnuFelderLöschen->trigger();
    EXPECT_EQ(form->Quittungen().size(), 6) << "clearing the fields keeps the receipts";
    antworten = {Antwort::OK};
    // The same summary is expected, since the counters do not depend on whether the status is
    // reset.
    EXPECT_EQ(form->mnuNeuPrüfen_Click(), text);
    EXPECT_EQ(status("MELD-2024-0005"), "O");
}

TEST_F(Quittungsanzeige, OhneKrankenhausrechtEndet)
{
    // The permission is changed and the answer queued before the form opens, because the message
    // already appears while it loads.
    abfrage("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = '>999' WHERE \"Kennung\" = 'SACHBEARBEITER'");
    antworten = {Antwort::OK};
    öffnen(QStringLiteral("SACHBEARBEITER"));
    EXPECT_EQ(meldungen, QStringList {"Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!"});
}

} // namespace

namespace
{

// With a single permitted hospital the form selects it and searches while loading: the test never
// presses the search button and still expects receipts.
TEST_F(Quittungsanzeige, EinErlaubtesKrankenhausSuchtSofort)
{
    öffnen(QStringLiteral("SACHBEARBEITER"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // Two entries are the one without a hospital at index 0 and the permitted hospital at index 1.
    ASSERT_EQ(form->comKrankenhaus->ListCount(), 2);
    EXPECT_EQ(form->comKrankenhaus->ListIndex(), 1);
    EXPECT_FALSE(form->Quittungen().isEmpty()) << form->LetzteBedingung().toStdString();
    // Compares only the start of the hospital condition, so the test does not depend on which
    // hospital the user may see.
    EXPECT_TRUE(form->LetzteBedingung().contains("F.IKKH = '"));
}

} // namespace
