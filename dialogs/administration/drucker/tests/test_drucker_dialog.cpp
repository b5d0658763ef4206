// SPDX-License-Identifier: GPL-3.0-or-later
// The printer maintenance through its own controls, headless, against the server stand-in
// running in this process; and its rules without the form.
#include "ui_frm_dialog.h"

#include "dialogs/administration/drucker/drucker_regeln.h"
#include "dialogs/administration/drucker/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"

#include <QDir>

namespace
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

// Drives the printer form through its own controls and checks the result in three places: the
// message texts, the controls, and the rows of the table "Drucker". Each form test calls starten()
// first and, where a click raises boxes, puts the answers into antworten beforehand; the texts
// shown are then read from meldungen in the order they appeared. ziel() selects an output target
// by its text and emits Click itself, so the form reacts as it would to a user, and it records a
// failure if the target is not in the list. The rules are tested separately as plain functions.
class DruckerForm : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void ziel(const QString& text)
    {
        for (int i = 0; i < ui->lstDeviceNameServer->ListCount(); ++i)
            if (ui->lstDeviceNameServer->List(i) == text) {
                ui->lstDeviceNameServer->setListIndex(i);
                Q_EMIT ui->lstDeviceNameServer->Click();
                return;
            }
        ADD_FAILURE() << text.toStdString();
    }
};

} // namespace

TEST(DruckerRegeln, ZieleMarkenUndHinweis)
{
    // A target can be displayed under another name than the one passed in, so the two texts must
    // not be mixed up when comparing.
    EXPECT_EQ(drucker::ZielAnzeige(QStringLiteral("<Pdf aus open Office ablegen>")),
        QStringLiteral("<Ablage in Verzeichnis>"));
    // The marker goes together with the blanks before it, leaving the bare device name.
    EXPECT_EQ(drucker::OhneMarke(QStringLiteral("LASER7  <Drucker unbekannt>")), QStringLiteral("LASER7"));
    // The arguments are the password in the box, the one read from the server and the
    // confirmation. An unchanged password needs no confirmation; a changed one does, and "neu"
    // against "Neu" shows that case counts.
    EXPECT_TRUE(drucker::PasswortGültig(QStringLiteral("********"), QStringLiteral("********"), QString()));
    EXPECT_FALSE(drucker::PasswortGültig(QStringLiteral("neu"), QStringLiteral("********"), QStringLiteral("Neu")));
    EXPECT_EQ(drucker::HinweisKurz({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a + b"));
    // Twenty lines of 10 characters joined by " + " would give 200 + 19 * 3 = 257 characters. The
    // result is cut to 148 characters plus the three dots, 151 in all.
    const QString lang = drucker::HinweisKurz(QStringList(20, QStringLiteral("0123456789")));
    EXPECT_EQ(lang.size(), 151);
    EXPECT_TRUE(lang.endsWith(QStringLiteral("...")));
}

// Follows one printer from a refused save through creation to a change, to show that the password
// marker in the box never replaces the stored password.
TEST_F(DruckerForm, AnlegenMitPasswortUndÄndernOhneEsZuVerlieren)
{
    starten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->txtKennung->setText(QStringLiteral("mail1"));
    ui->txtBezeichnung->setText(QStringLiteral("Sendeprotokolle per Mail"));
    ziel(QStringLiteral("<Druck als EMail>"));
    // Choosing the mail target has to bring up the additional field and label it for addresses,
    // which is why the target is set before the text.
    EXPECT_FALSE(ui->txtDeviceNameClient->isHidden());
    EXPECT_EQ(ui->lblDeviceNameClient->Caption(), QStringLiteral("Adressen"));
    ui->txtDeviceNameClient->setText(QStringLiteral("a@example.org;b@example.org"));
    ui->txtPasswort->setText(QStringLiteral("pdf-geheim"));
    ui->txtPasswortBestätigung->setText(QStringLiteral("pdf-geheimX"));
    // Two boxes are expected: the question, answered with Ja, and then the refusal, closed with
    // OK. The refusal is therefore message 1, counted from 0; value() yields an empty text instead
    // of failing hard if it never came.
    antworten = {A::Ja, A::OK};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Das Passwort und die Bestätigung sind nicht indentisch!"))
        << meldungen.join('\n').toStdString();
    // The refusal must come before anything is written, so the table is still empty.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Drucker\"")).value(0).toInt(), 0);

    meldungen.clear();
    ui->txtPasswortBestätigung->setText(QStringLiteral("pdf-geheim"));
    // With a matching confirmation only the question remains, so one answer is enough.
    antworten = {A::Ja};
    ui->cmdNeu->click();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Kennung\", \"DeviceNameClient\", \"Passwort\" FROM \"Drucker\""));
    // The query is valid only when it stands on a record, so this also proves that the printer was
    // saved.
    ASSERT_TRUE(q.isValid()) << meldungen.join('\n').toStdString();
    // Typed as "mail1" but stored in upper case; the overview check further down expects the same
    // spelling.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("MAIL1"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("a@example.org;b@example.org"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("pdf-geheim"));

    // Read back: the box holds the server's marker only; a change keeps the stored password.
    ASSERT_GE(ui->comKennung->ListIndex(), 0);
    EXPECT_EQ(ui->txtPasswort->Text(), QStringLiteral("********"));
    knopf(QStringLiteral("Ändern"));
    ui->txtBezeichnung->setText(QStringLiteral("Geändert"));
    antworten = {A::Ja};
    // Neither password box is touched before this save, so the form sends back what it read. The
    // stored value must still be the real password and not the asterisks.
    ui->cmdNeu->click();
    q = abfrage(QStringLiteral("SELECT \"Bezeichnung\", \"Passwort\" FROM \"Drucker\""));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Geändert")) << meldungen.join('\n').toStdString();
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("pdf-geheim"));

    ui->tabDrucker->setTab(1);
    EXPECT_EQ(ui->tabDrucker->TabCaption(1), QStringLiteral("Übersicht  (1)"));
    // Passwort is the fourteenth title and the grid's column 0 is untitled, hence column 14.
    EXPECT_EQ(ui->grdÜbersicht->TextMatrix(1, 14), QStringLiteral("********"));
    // Only the end is compared, because the number before the separator is assigned on saving.
    EXPECT_TRUE(ui->grdÜbersicht->TextMatrix(1, 1).endsWith(QStringLiteral(": MAIL1")));
    form->show();
    // The pictures are for looking at; the result of save() is not checked, so a failed write does
    // not fail the test.
    form->grab().save(QDir::tempPath() + QStringLiteral("/drucker_uebersicht.png"));
    ui->tabDrucker->setTab(0);
    form->grab().save(QDir::tempPath() + QStringLiteral("/drucker_verwaltung.png"));
}

// A clerk may enter create mode and fill in the form; the missing right takes effect only on
// saving.
TEST_F(DruckerForm, OhneKatalogRechtKeinSpeichern)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // The clerk may not see the standing orders: their list holds "<keine Auswahl>" only, and
    // the form opens without a box.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->cmbDauerauftrag->ListCount(), 1);
    EXPECT_EQ(ui->cmbDauerauftrag->ListIndex(), 0);
    ui->txtKennung->setText(QStringLiteral("LASER1"));
    ui->txtBezeichnung->setText(QStringLiteral("Laser"));
    antworten = {A::Ja, A::OK};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Sie haben keine Berechtigung, Drucker anzulegen oder zu ändern."))
        << meldungen.join('\n').toStdString();
    // Exactly the question and the refusal: a third box would mean that the save went on after the
    // refusal.
    EXPECT_EQ(meldungen.size(), 2);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Drucker\"")).value(0).toInt(), 0);
}

// Creates an inactive printer for each listed client in one go and checks that the list is empty
// afterwards.
TEST_F(DruckerForm, MandantenOhneDruckerInaktivAnlegen)
{
    starten();
    ui->mnuMandantOhneDrucker->trigger();
    ASSERT_TRUE(ui->fraMandantOhneDrucker->isVisible());
    // Taken before the run, since the list shrinks as clients get their printers; the database
    // count below is compared with it.
    const int anzahl = ui->lstMandantOhneDrucker->ListCount();
    ASSERT_GT(anzahl, 0);
    EXPECT_EQ(
        ui->fraMandantOhneDrucker->Caption(), QStringLiteral("Mandant ohne Drucker (") + QString::number(anzahl) + ")");
    antworten = {A::Ja, A::Ja, A::Ja, A::Ja, A::Ja, A::Ja, A::Ja, A::Ja};
    ui->cmdMandantAlle->click();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Drucker\" WHERE \"DeviceNameServer\" = '<Druck inaktiv>'"))
                  .value(0)
                  .toInt(),
        anzahl)
        << meldungen.join('\n').toStdString();
    ui->mnuMandantOhneDrucker->trigger();
    ui->mnuMandantOhneDrucker->trigger();
    // Each client now has a record carrying its number in IKKH, so none qualifies when the list is
    // built again.
    EXPECT_EQ(ui->lstMandantOhneDrucker->ListCount(), 0);
}

TEST_F(DruckerForm, KrankenhausSuchenUndDaueraufträgeMitDrucker)
{
    starten();
    // Only standing orders whose service offers a printer are listed.
    QStringList aufträge;
    for (int i = 0; i < ui->cmbDauerauftrag->ListCount(); ++i)
        aufträge << ui->cmbDauerauftrag->List(i);
    EXPECT_EQ(aufträge, (QStringList {QStringLiteral("<keine Auswahl>"), QStringLiteral("FORMULARE_DRUCKEN")}));

    // Enter looks the text up, Ctrl+W goes on and wraps round to the first hit.
    const int anzahl = ui->cmbKrankenhaus->ListCount();
    ASSERT_GT(anzahl, 1);
    // The search text comes from entry 1, which makes that entry the expected first hit. It is
    // typed in lower case to show that case does not matter.
    const QString gesucht = ui->cmbKrankenhaus->List(1).left(4);
    // Without clearing the selection, index 1 could be left over from earlier and prove nothing
    // about the search.
    ui->cmbKrankenhaus->setListIndex(-1);
    ui->cmbKrankenhaus->setText(gesucht.toLower());
    int taste = 13;
    Q_EMIT ui->cmbKrankenhaus->KeyPress(taste);
    // The key is passed by reference; 0 means that the form has consumed it.
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(ui->cmbKrankenhaus->ListIndex(), 1);
    // Asks whether the label would be visible if the form were, so the check does not depend on
    // the form being shown.
    EXPECT_TRUE(ui->lblWeitersuchen->isVisibleTo(form));
    int erster = 1;
    // The number of entries limits the rounds: a search that never wraps fails at the check after
    // the loop instead of running forever. With a single hit the first round already returns to
    // it.
    for (int runde = 0; runde < anzahl; ++runde) {
        taste = 23;
        Q_EMIT ui->cmbKrankenhaus->KeyPress(taste);
        if (ui->cmbKrankenhaus->ListIndex() == erster)
            break;
        EXPECT_TRUE(ui->cmbKrankenhaus->List(ui->cmbKrankenhaus->ListIndex()).toUpper().contains(gesucht.toUpper()));
    }
    EXPECT_EQ(ui->cmbKrankenhaus->ListIndex(), erster);
    form->show();
    form->grab().save(QDir::tempPath() + QStringLiteral("/drucker.png"));
}

// Covers the way from filter to record: two printers that differ only in their last digit are
// narrowed down, shown again and opened from the grid.
TEST_F(DruckerForm, ÜbersichtFiltertUndÖffnetDenDruckerPerDoppelklick)
{
    starten();
    for (const char* kennung : {"LASER1", "LASER2"}) {
        knopf(QStringLiteral("Anlegen"));
        ui->txtKennung->setText(QString::fromLatin1(kennung));
        // Index 5 is the digit at the end of the Kennung, so LASER2 becomes "Laser Station 2".
        ui->txtBezeichnung->setText(QStringLiteral("Laser Station ") + QLatin1Char(kennung[5]));
        antworten = {A::Ja};
        ui->cmdNeu->click();
    }
    ASSERT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Drucker\"")).value(0).toInt(), 2)
        << meldungen.join('\n').toStdString();
    const QString vorgabe = ui->txtVorgabe->Text();
    ui->tabDrucker->setTab(1);
    Q_EMIT ui->tabDrucker->Click(1);
    EXPECT_EQ(ui->tabDrucker->TabCaption(1), QStringLiteral("Übersicht  (2)"));

    // A value contained in the column keeps the printer; an empty value keeps only empty columns.
    ui->cmbSpalte_0->setListIndex(1);
    Q_EMIT ui->cmbSpalte_0->Click();
    // The suggestions come from the two rows in the grid, whose Bezeichnung differs.
    EXPECT_EQ(ui->cmbWert_0->ListCount(), 2);
    ui->cmbWert_0->setText(QStringLiteral("station 2"));
    ui->cmdAktualisieren->click();
    EXPECT_EQ(ui->tabDrucker->TabCaption(1), QStringLiteral("Übersicht  (1)"));
    EXPECT_TRUE(ui->grdÜbersicht->TextMatrix(1, 1).endsWith(QStringLiteral(": LASER2")));
    ui->cmbWert_0->setText(QString());
    ui->cmdAktualisieren->click();
    // Both printers have a Bezeichnung, so an empty value matches neither of them.
    EXPECT_EQ(ui->tabDrucker->TabCaption(1), QStringLiteral("Übersicht  (0)"));
    // The title row and one blank line remain even without a match.
    EXPECT_EQ(ui->grdÜbersicht->Rows(), 2);
    ui->cmdFilterLeeren_0->click();
    EXPECT_EQ(ui->cmbSpalte_0->ListIndex(), -1);
    // The button rebuilds the overview itself; no click on cmdAktualisieren is needed.
    EXPECT_EQ(ui->tabDrucker->TabCaption(1), QStringLiteral("Übersicht  (2)"));

    // A double click opens the row's printer for a change, and the search text comes back.
    int zeile = 1;
    // The row is looked up because the order of the printers is not assumed. The assertion ends
    // the test before the search runs past the last row.
    while (!ui->grdÜbersicht->TextMatrix(zeile, 1).endsWith(QStringLiteral(": LASER2")))
        ASSERT_LT(++zeile, ui->grdÜbersicht->Rows());
    ui->grdÜbersicht->setRow(zeile);
    Q_EMIT ui->grdÜbersicht->DblClick();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->tabDrucker->Tab(), 0);
    EXPECT_EQ(ui->txtKennung->Text(), QStringLiteral("LASER2"));
    EXPECT_EQ(ui->txtBezeichnung->Text(), QStringLiteral("Laser Station 2"));
    EXPECT_EQ(ui->txtVorgabe->Text(), vorgabe);
}
