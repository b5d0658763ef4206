// SPDX-License-Identifier: GPL-3.0-or-later
// The service maintenance through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/service/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/ui/toolbar.h"

namespace V = framework::dialog::kalVORITesVorgabe;

using Service = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

// Both helpers are static, so their limits are tested here without a form or a database.
TEST(ServiceWerte, TimeOutUndParameter)
{
    // 32767 is the largest qint16, so the upper limit itself must still be accepted.
    EXPECT_EQ(frmDialog::TimeOut(QStringLiteral("32767")), 32767);
    // 32768 is the first value above the range and -1 the first below it. Text without a number
    // and empty text must also give an empty optional rather than 0, because 0 is a valid
    // time-out.
    for (const char* falsch : {"32768", "99999", "-1", "abc", ""})
        EXPECT_FALSE(frmDialog::TimeOut(QString::fromUtf8(falsch))) << falsch;
    // The line ends cut the text into "a" and an empty piece, and "b" is the rest. The empty piece
    // counts as an element, so positions after a blank line do not shift.
    EXPECT_EQ(frmDialog::Parameter(QStringLiteral("a\r\n\r\nb")), (QStringList {"a", "", "b"}));
    // Nothing follows the line end, so the empty rest adds no second element.
    EXPECT_EQ(frmDialog::Parameter(QStringLiteral("a\r\n")), QStringList {"a"});
    // A rest made only of blanks is dropped in the same way as an empty one.
    EXPECT_EQ(frmDialog::Parameter(QStringLiteral("a\r\n   ")), QStringList {"a"});
}

// Returns the first entry that begins with the text in any letter case, or -1. Callers end an
// identification with "; " so that a longer one with the same beginning does not match. Where they
// demand a result above 0, they rule out both "not found" and the first entry.
int index(platform::ui::ComboBox* c, const QString& anfang)
{
    for (int i = 0; i < c->ListCount(); ++i)
        if (c->List(i).startsWith(anfang, Qt::CaseInsensitive))
            return i;
    return -1;
}

// One record, neu_dienst, is carried through a refused save, a save, a clash of identifications, a
// change and a deletion. Each section needs the state the one before it left, so they cannot be
// reordered or run alone.
TEST_F(Service, AnlegenMitFolgeserviceUndPrüfungen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    knopf(QStringLiteral("Anlegen"));
    // Stops here if the mode did not change, since all later input would otherwise go into the
    // record on display.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // A new service's defaults.
    EXPECT_EQ(ui->txtZeitregel->Text(), QStringLiteral("immer"));
    EXPECT_EQ(ui->txtTimeOut->Text(), QStringLiteral("60"));
    EXPECT_EQ(ui->comServiceOk->Text(), QStringLiteral("<kein Service>"));
    ui->txtKennung->setText(QStringLiteral("neu_dienst"));
    ui->txtBezeichnung->setText(QStringLiteral("Neuer Dienst"));
    // List position 2 is the type that the record keeps as "P", checked after the save below.
    ui->comTyp->setListIndex(2);
    // 40000 is a number but lies above 32767, so the range check has to refuse it, not the number
    // check.
    ui->txtTimeOut->setText(QStringLiteral("40000"));
    // Emptied so that the positions in meldungen count from this save: 0 is the question, 1 the
    // refusal.
    meldungen.clear();
    // A refused save: its question answered Yes, the refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Der Time Out muß eine Zahl zwischen 0 und 32767 sein!"));
    // The message alone does not prove that nothing was written, so the table is asked as well.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Kennung\" = 'neu_dienst'")).value(0).toInt(),
        0);
    // The refusal leaves the form in creation with its other input intact; only the time-out is
    // corrected before the second attempt.
    ui->txtTimeOut->setText(QStringLiteral("120"));
    const int folge = index(ui->comServiceOk, QStringLiteral("VERARBEITUNGSSTATUS; "));
    ASSERT_GT(folge, 0);
    ui->comServiceOk->setListIndex(folge);
    ui->txtParameter->setText(QStringLiteral("a\r\n\r\nb\r\n"));
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    // The helper returns the query already placed on its first row, so the values are read without
    // a call of next().
    QSqlQuery q = abfrage(
        QStringLiteral("SELECT \"Typ\", \"Timeout\", \"ServiceOk\" FROM \"Service\" WHERE \"Kennung\" = 'neu_dienst'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("P"));
    EXPECT_EQ(q.value(1).toInt(), 120);
    // The follow-up service is stored by its number, not by its list position or text.
    EXPECT_EQ(q.value(2).toInt(),
        abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'VERARBEITUNGSSTATUS'"))
            .value(0)
            .toInt());
    // The new service is now offered as a follow-up service, by its number, with the record's
    // own list text; the criteria of the search language are read again.
    const int neu = index(ui->comServiceFehler, QStringLiteral("neu_dienst; Neuer Dienst"));
    ASSERT_GT(neu, 0) << ui->comServiceFehler->List(ui->comServiceFehler->ListCount() - 1).toStdString();
    EXPECT_EQ(ui->comServiceFehler->ItemData(neu),
        abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'neu_dienst'"))
            .value(0)
            .toInt());
    EXPECT_GT(index(ui->comServiceOk, QStringLiteral("neu_dienst; Neuer Dienst")), 0);
    // This list is emptied before the change and the deletion further down, so that finding it
    // filled again proves a new reading.
    EXPECT_FALSE(V::Kriterien.leer());
    bild(QStringLiteral("service"));

    // Back to display mode first, so that the next creation starts from the same state as the
    // first one.
    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("neu_dienst"));
    ui->txtBezeichnung->setText(QStringLiteral("Doppelt"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    // Counted by description, because the identification would also find the first record and give
    // 1.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Service\" WHERE \"Bezeichnung\" = 'Doppelt'")).value(0).toInt(),
        0);
    // A change renames its entry; a deletion removes it and reads the criteria again.
    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    ui->comKennung->setListIndex(index(ui->comKennung, QStringLiteral("NEU_DIENST")) >= 0
            ? index(ui->comKennung, QStringLiteral("NEU_DIENST"))
            : index(ui->comKennung, QStringLiteral("neu_dienst")));
    // Emptied on purpose: without this the check after the save would pass on the criteria left
    // from the creation.
    V::Kriterien = framework::dialog::KriterienListe();
    knopf(QStringLiteral("Ändern"));
    ui->txtBezeichnung->setText(QStringLiteral("Umbenannt"));
    speichern();
    EXPECT_GT(index(ui->comServiceOk, QStringLiteral("neu_dienst; Umbenannt")), 0);
    // The old text must be gone too; otherwise the change would have added a second entry beside
    // the first.
    EXPECT_EQ(index(ui->comServiceOk, QStringLiteral("neu_dienst; Neuer Dienst")), -1);
    EXPECT_FALSE(V::Kriterien.leer());
    V::Kriterien = framework::dialog::KriterienListe();
    knopf(QStringLiteral("Löschen"));
    // Two answers are queued because the deletion asks more than once; both are Yes, so it goes
    // through.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
    ui->cmdNeu->click();
    // The search ends after "; " and therefore finds the entry under whichever description it
    // might still carry.
    EXPECT_EQ(index(ui->comServiceOk, QStringLiteral("neu_dienst; ")), -1) << meldungen.join('|').toStdString();
    EXPECT_FALSE(V::Kriterien.leer());
}

// A user without the right to maintain services keeps the display function, while creating and
// changing are hidden rather than merely disabled.
TEST_F(Service, OhneRechtNurAnzeigen)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->mnuObjektAnlegen->isVisible());
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->Visible());
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Anzeigen"))->Visible());
}

// Gives the fields values that differ from the defaults, checks the columns, then loads the record
// again and checks the controls. A field lost in either direction shows up in one of the two
// halves.
TEST_F(Service, JedesFeldGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->txtKennung->setText(QStringLiteral("VOLL_DIENST"));
    ui->comTyp->setListIndex(3);
    ui->txtBezeichnung->setText(QStringLiteral("Alle Felder"));
    ui->sstBenutzer->setTab(1);
    ui->txtVerzeichnis->setText(QStringLiteral("/opt/tessaro/dienste"));
    ui->txtProgramm->setText(QStringLiteral("voll_dienst"));
    ui->sstBenutzer->setTab(2);
    // For the priority, list position, stored number and shown text agree: position 7 is stored as
    // 7 and shown as "7".
    ui->comPriorität->setListIndex(7);
    ui->txtZeitberechnung->setText(QStringLiteral("t+1"));
    ui->txtZeitregel->setText(QStringLiteral("d"));
    // The highest allowed time-out has to survive the whole way through the form and the table,
    // not just the check.
    ui->txtTimeOut->setText(QStringLiteral("32767"));
    ui->txtAuftragRestarten->setText(QStringLiteral("3"));
    ui->chkParallelProcessing->setValue(1);
    ui->chkMultipleProcessing->setValue(1);
    ui->comSystemInfo->setListIndex(2);
    ui->sstBenutzer->setTab(3);
    const int ok = index(ui->comServiceOk, QStringLiteral("VERARBEITUNGSSTATUS; "));
    const int fehler = index(ui->comServiceFehler, QStringLiteral("IP_CRQ_ERZEUGEN; "));
    ASSERT_GT(ok, 0);
    ASSERT_GT(fehler, 0);
    ui->comServiceOk->setListIndex(ok);
    ui->comServiceFehler->setListIndex(fehler);
    ui->sstBenutzer->setTab(4);
    // Gives the elements "-a", "" and "-b x"; the two blanks after the last line end are no
    // element.
    ui->txtParameter->setText(QStringLiteral("-a\r\n\r\n-b x\r\n  "));
    meldungen.clear();
    speichern();
    // The one message is the question; a refusal would add a second, as in the test above.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();

    // Looks the numbers up by identification, so the test does not depend on how the test data are
    // numbered.
    const auto nummer = [](const char* kennung) {
        return abfrage(
            QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(kennung)})
            .value(0)
            .toInt();
    };
    // The two processing check boxes and the parameters are not in this query; they are checked
    // only through the controls after reading back.
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Typ\", \"Bezeichnung\", \"Verzeichnis\", \"Programm\", "
                                         "\"Priorität\", \"Zeitberechnung\", \"Zeitregel\", \"Timeout\", "
                                         "\"ServiceOk\", \"ServiceFehler\", \"AuftragRestarten\", \"SystemInfo\" "
                                         "FROM \"Service\" WHERE \"Kennung\" = 'VOLL_DIENST'"));
    ASSERT_TRUE(q.isValid());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("K"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Alle Felder"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("/opt/tessaro/dienste"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("voll_dienst"));
    EXPECT_EQ(q.value(4).toInt(), 7);
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("t+1"));
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("d"));
    EXPECT_EQ(q.value(7).toInt(), 32767);
    EXPECT_EQ(q.value(8).toInt(), nummer("VERARBEITUNGSSTATUS"));
    EXPECT_EQ(q.value(9).toInt(), nummer("IP_CRQ_ERZEUGEN"));
    EXPECT_EQ(q.value(10).toInt(), 3);
    EXPECT_EQ(q.value(11).toInt(), 2);

    // Read back from the record: another service first, so that every control is filled anew.
    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    ui->comKennung->setListIndex(index(ui->comKennung, QStringLiteral("IP_CRQ_ERZEUGEN")));
    // Confirms that the other record really replaced the values typed above, so the checks that
    // follow cannot pass on leftover input.
    ASSERT_EQ(ui->txtBezeichnung->Text(), QStringLiteral("Zertifikatsanforderung erzeugen"));
    ui->comKennung->setListIndex(index(ui->comKennung, QStringLiteral("VOLL_DIENST")));
    EXPECT_EQ(ui->txtKennung->Text(), QStringLiteral("VOLL_DIENST"));
    EXPECT_EQ(ui->comTyp->Text(), QStringLiteral("Krankenhausanwendung"));
    EXPECT_EQ(ui->txtBezeichnung->Text(), QStringLiteral("Alle Felder"));
    EXPECT_EQ(ui->txtVerzeichnis->Text(), QStringLiteral("/opt/tessaro/dienste"));
    EXPECT_EQ(ui->txtProgramm->Text(), QStringLiteral("voll_dienst"));
    EXPECT_EQ(ui->comPriorität->Text(), QStringLiteral("7"));
    EXPECT_EQ(ui->txtZeitberechnung->Text(), QStringLiteral("t+1"));
    EXPECT_EQ(ui->txtZeitregel->Text(), QStringLiteral("d"));
    EXPECT_EQ(ui->txtTimeOut->Text(), QStringLiteral("32767"));
    EXPECT_EQ(ui->txtAuftragRestarten->Text(), QStringLiteral("3"));
    EXPECT_EQ(ui->chkParallelProcessing->Value(), 1);
    EXPECT_EQ(ui->chkMultipleProcessing->Value(), 1);
    EXPECT_EQ(ui->comSystemInfo->Text(), QStringLiteral("immer informieren"));
    EXPECT_TRUE(ui->comServiceOk->Text().startsWith(QStringLiteral("VERARBEITUNGSSTATUS; ")));
    EXPECT_TRUE(ui->comServiceFehler->Text().startsWith(QStringLiteral("IP_CRQ_ERZEUGEN; ")));
    // Three elements, the middle one empty; the last line of blanks is dropped.
    EXPECT_EQ(ui->txtParameter->Text(), QStringLiteral("-a\r\n\r\n-b x"));
}

// Values the lists do not know are shown as the "none" entries, and saving then writes them back
// empty.
TEST_F(Service, FremderTypUndGelöschterFolgeserviceWerdenLeerZurückgeschrieben)
{
    // Lies 500 above the highest number in use, so no service can have it: with 40 as the highest,
    // it is 540.
    const int fremd = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Service\"")).value(0).toInt() + 500;
    // The record is altered before the form starts, so that the form reads these values from the
    // beginning.
    abfrage(QStringLiteral("UPDATE \"Service\" SET \"Typ\" = 'X', \"ServiceOk\" = ?, \"ServiceFehler\" = ?, "
                           "\"Zusatz\" = 7 WHERE \"Kennung\" = 'IP_CRQ_ERZEUGEN'"),
        {fremd, fremd});
    starten();
    ASSERT_TRUE(form);
    ui->comKennung->setListIndex(index(ui->comKennung, QStringLiteral("IP_CRQ_ERZEUGEN")));
    EXPECT_EQ(ui->comTyp->Text(), QStringLiteral("<keine Zuordnung>"));
    EXPECT_EQ(ui->comServiceOk->Text(), QStringLiteral("<kein Service>"));
    EXPECT_EQ(ui->comServiceFehler->Text(), QStringLiteral("<kein Service>"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // The own identification in other letter case is no clash.
    ui->txtKennung->setText(QStringLiteral("ip_crq_erzeugen"));
    meldungen.clear();
    speichern();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    QSqlQuery q
        = abfrage(QStringLiteral("SELECT \"Typ\", \"ServiceOk\", \"ServiceFehler\", \"Zusatz\" FROM \"Service\" "
                                 "WHERE \"Kennung\" = 'ip_crq_erzeugen'"));
    ASSERT_TRUE(q.isValid());
    // The unknown type "X" is not kept: the form had no matching entry and wrote an empty type.
    EXPECT_EQ(q.value(0).toString(), QString());
    // 0 is the stored form of "<kein Service>"; the dangling number is gone after the save.
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toInt(), 0);
    // The further number of the record is carried unchanged.
    EXPECT_EQ(q.value(3).toInt(), 7);
}

// The start parameter -N followed by a number is turned into a search condition on that number.
TEST_F(Service, StartparameterNummerWirdSuchbedingung)
{
    const QString nummer
        = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'IP_CRQ_ERZEUGEN'"))
              .value(0)
              .toString();
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + nummer);
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("Nummer = ") + nummer);
    // The condition must be applied as well as shown, so only the one service is left in the list.
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(QStringLiteral("IP_CRQ_ERZEUGEN")));
}

// Goes through the whole toolbar, so a button that becomes visible to this user by mistake is
// noticed.
TEST_F(Service, AuskunftSiehtNurAnzeigenExportUndRückgängig)
{
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    for (QAction* a : {ui->mnuObjektAnlegen, ui->mnuObjektÄndern, ui->mnuObjektLöschen})
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    EXPECT_TRUE(ui->mnuObjektAnzeigen->isVisible());
    for (int nr = 1; nr <= 14; ++nr) {
        // Only buttons 2, 7 and 10 stay; the numbers are toolbar positions and change if a button
        // is inserted before them.
        const bool bleibt = nr == 2 || nr == 7 || nr == 10;
        EXPECT_EQ(ui->ToolObjekt->Buttons(nr)->Visible(), bleibt) << nr;
    }
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false if
    // just its parent were not shown.
    EXPECT_TRUE(ui->cmdNeu->isHidden());
}
