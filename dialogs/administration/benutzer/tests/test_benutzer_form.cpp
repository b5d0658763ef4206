// SPDX-License-Identifier: GPL-3.0-or-later
// The user maintenance through its own controls, headless, against the server stand-in running
// in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/benutzer/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/coerce.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>

#include <utility>
#include <vector>

namespace
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

// Drives the user maintenance dialog through its own controls and checks what arrives in the
// widgets and in the table "Benutzer". A test starts the form, picks a user, presses a toolbar
// button to change the edit mode, alters fields and saves with cmdNeu. The answers to coming
// message boxes must stand in antworten before the click that raises them; the texts shown gather
// in meldungen, which a test clears before it counts them. V::Bearbeitungsmodus tells whether a
// save went through: it returns to Anzeigen on success and keeps its value on refusal.
class BenutzerForm : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // The entries read "Kennung;...", and the semicolon belongs to the comparison so that a
    // Kennung which merely begins like another one does not match. A missing entry is recorded as
    // a failure, but the test runs on with the earlier selection.
    void wählen(const QString& kennung)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(kennung + QStringLiteral(";"))) {
                ui->comKennung->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "kein Eintrag " << kennung.toStdString();
    }
    // Click carries no position, so row and column must be set on the grid before the signal goes
    // out. A click on a marking column toggles: the same call sets a mark and takes it away.
    static void klicken(platform::ui::Grid* g, int zeile, int spalte)
    {
        g->setRow(zeile);
        g->setCol(spalte);
        Q_EMIT g->Click();
    }
    // The pictures go to the temporary directory for looking at; a later run overwrites them, and
    // no expectation depends on them.
    void bild(const char* name)
    {
        form->grab().save(QDir::tempPath() + QStringLiteral("/benutzer_%1.png").arg(QString::fromUtf8(name)));
    }
};

} // namespace

TEST_F(BenutzerForm, StartZeigtDieBenutzerUndLiestEinen)
{
    starten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Benutzerpflege im Tessaro Server"));
    EXPECT_EQ(ui->comKennung->ListCount(), 6);
    EXPECT_EQ(ui->cmbMandant->List(0), QStringLiteral("<alle Mandanten>"));
    EXPECT_EQ(ui->cmbGültigkeit->ListCount(), 2);
    wählen(QStringLiteral("SACHBEARBEITER"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->txtKennung->Text(), QStringLiteral("SACHBEARBEITER"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Sachbearbeiter"));
    // The user may read in area 1 but not change there, and area 0 is closed to him, so a mix-up
    // of the two box rows or of the index shows up here.
    EXPECT_EQ(ui->chkLesen_1->Value(), 1);
    EXPECT_EQ(ui->chkÄndern_1->Value(), 0);
    EXPECT_EQ(ui->chkLesen_0->Value(), 0);
    EXPECT_EQ(ui->cmbGültigkeit->ListIndex(), 0);
    // ">1" marks the client with the record number 1, not the row "<alle Mandanten>".
    EXPECT_EQ(ui->grdMandant->TextMatrix(1, 3), QString());
    // Client rows begin at 2, below the heading and "<alle Mandanten>". Column 3 holds the mark
    // and column 4 the record number, so X may stand only where column 4 is "1".
    for (int r = 2; r < ui->grdMandant->Rows(); ++r)
        EXPECT_EQ(ui->grdMandant->TextMatrix(r, 3), ui->grdMandant->TextMatrix(r, 4) == "1" ? "X" : "");
    // While a record is only displayed its text boxes are locked; "Ändern" or "Anlegen" has to
    // come first.
    EXPECT_TRUE(ui->txtName->Locked());
    form->show();
    bild("verwaltung");
    ui->tabBenutzer->setTab(3);
    bild("berechtigung");
    ui->tabBenutzer->setTab(6);
    bild("steuerung");
    ui->tabBenutzer->setTab(4);
    bild("mandanten");

    // Hovering over the note picture shows the notes, over the label they go; no notes, no label.
    ui->txtNotizen->setText(QStringLiteral("Urlaub bis\r\nMontag"));
    // The signal is emitted directly, as a headless run has no pointer that could hover over the
    // picture.
    Q_EMIT ui->imgHinweis_0->MouseMove(0, 0, 10, 10);
    // isVisibleTo asks whether the label would be seen once the form is, so the answer does not
    // hang on the state of the window itself.
    EXPECT_TRUE(ui->lblHinweisText->isVisibleTo(form));
    // The line break, two characters long, becomes a single blank in the label.
    EXPECT_EQ(ui->lblHinweisText->Caption(), QStringLiteral("Urlaub bis Montag"));
    Q_EMIT ui->lblHinweisText->MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(ui->lblHinweisText->isVisibleTo(form));
    // Notes made of blanks alone count as no notes.
    ui->txtNotizen->setText(QStringLiteral("  "));
    Q_EMIT ui->imgHinweis_0->MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(ui->lblHinweisText->isVisibleTo(form));
}

TEST_F(BenutzerForm, NeuerBenutzerKennwortMandantenUndVorsysteme)
{
    starten();
    knopf(QStringLiteral("Anlegen"));
    // Stops the test if the mode did not change, since all later input would otherwise go to a
    // form that is not creating a user.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // Typed in small letters, yet the queries below look for 'NEU': the form stores the Kennung in
    // capitals.
    ui->txtKennung->setText(QStringLiteral("neu"));
    ui->txtName->setText(QStringLiteral("Neumann"));
    ui->txtKennwort->setText(QStringLiteral("Geheim-123"));
    ui->txtBestätigung->setText(QStringLiteral("geheim-123"));
    ui->chkLesen_3->setValue(1);
    // Row 1 is "<alle Mandanten>", row 3 a single client. Marking both must give ">ALL>" plus the
    // client's number, so the single mark is kept beside the general one.
    klicken(ui->grdMandant, 1, 3);
    klicken(ui->grdMandant, 3, 3);
    const QString zweiterMandant = ui->grdMandant->TextMatrix(3, 4);

    // A confirmation that differs only in letter case is refused before anything is written.
    meldungen.clear();
    // Ja answers the question whether to save, OK closes the refusal that follows; hence two
    // messages, with the refusal at index 1.
    antworten = {A::Ja, A::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Das Kennwort muß gleich der Bestätigung sein!"));
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Benutzer\" WHERE \"Kennung\" = 'NEU'")).value(0).toInt(), 0);
    // After the refusal the form is still creating, and the input is kept: the second attempt
    // corrects only the confirmation.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);

    meldungen.clear();
    ui->txtBestätigung->setText(QStringLiteral("Geheim-123"));
    antworten = {A::Ja};
    ui->cmdNeu->click();
    EXPECT_FALSE(meldungen.join('\n').contains(QStringLiteral("Fehler"))) << meldungen.join('\n').toStdString();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"BerechtigungMandant\", \"Rechte\", \"BerechtigungAlleVorsysteme\", "
                                         "\"BerechtigteVorsysteme\", \"KennwortHash\" FROM \"Benutzer\" WHERE "
                                         "\"Kennung\" = 'NEU'"));
    // isValid is false when the query found no row, so this proves that the user was written
    // before the columns are read.
    ASSERT_TRUE(q.isValid()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(">ALL>") + zweiterMandant);
    // The one box ticked above, chkLesen_3, is stored as this word in "Rechte"; rights not given
    // leave no trace in the text.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("KatalogAnzeigen"));
    // No source system was touched in the form, so the new user gets neither the flag for all of
    // them nor a list.
    EXPECT_FALSE(q.value(2).toBool());
    EXPECT_EQ(q.value(3).toString(), QString());
    EXPECT_FALSE(q.value(4).toString().isEmpty());
    EXPECT_NE(q.value(4).toString(), QStringLiteral("Geheim-123"));
}

TEST_F(BenutzerForm, VersteckteMenüsWerdenImmerFalschGeschrieben)
{
    // The flags are set in the database before the form starts, as the form has to read them as 1
    // for the later 0 to mean anything.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"mnuKKSKH\" = 1, \"mnuEDialog\" = 1, \"mnuTolvGate\" = 1 "
                           "WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    starten();
    wählen(QStringLiteral("SACHBEARBEITER"));
    // Shows that the form did load the 1. The false values found after saving therefore come from
    // the save and not from the reading.
    EXPECT_EQ(ui->chkmnuKKSKH->Value(), 1);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    antworten = {A::Ja};
    ui->cmdNeu->click();
    QSqlQuery q
        = abfrage(QStringLiteral("SELECT \"mnuKKSKH\", \"mnuEDialog\", \"mnuTolvGate\", \"BerechtigungMandant\" "
                                 "FROM \"Benutzer\" WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    EXPECT_FALSE(q.value(0).toBool()) << meldungen.join('\n').toStdString();
    EXPECT_FALSE(q.value(1).toBool());
    EXPECT_FALSE(q.value(2).toBool());
    // The save changes the hidden menus only; the client rights come through untouched.
    EXPECT_EQ(q.value(3).toString(), QStringLiteral(">1"));
}

// Every text field typed through its box is saved: read back from the database and from the
// record opened anew.
TEST_F(BenutzerForm, ÄndernSpeichertJedesTextfeld)
{
    // Each row ties a text box to its column and a new value. Pointers to members are used because
    // the table is built before starten(); they are resolved against ui inside the loops. A
    // further text field needs just one more row.
    const std::vector<std::pair<platform::ui::TextBox * Ui::frmDialog::*, std::pair<const char*, QString>>> felder {
        {&Ui::frmDialog::txtName, {"Name", QStringLiteral("Bärwald")}},
        {&Ui::frmDialog::txtVorname, {"Vorname", QStringLiteral("Jörg")}},
        {&Ui::frmDialog::txtStraße, {"Straße", QStringLiteral("Lindenstraße 7")}},
        {&Ui::frmDialog::txtPLZ, {"PLZ", QStringLiteral("24103")}},
        {&Ui::frmDialog::txtOrt, {"Ort", QStringLiteral("Kiel")}},
        {&Ui::frmDialog::txtTelefonPrivat, {"TelefonPrivat", QStringLiteral("0431 111")}},
        {&Ui::frmDialog::txtHinweis, {"Hinweis", QStringLiteral("Teilzeit")}},
        {&Ui::frmDialog::txtArbeitsplatz, {"Arbeitsplatz", QStringLiteral("Raum 12")}},
        {&Ui::frmDialog::txtDirektruf, {"Direktruf", QStringLiteral("222")}},
        {&Ui::frmDialog::txtTelefonDienst, {"TelefonDienst", QStringLiteral("0431 333")}},
        {&Ui::frmDialog::txtFax, {"Fax", QStringLiteral("0431 444")}},
        {&Ui::frmDialog::txtVertreter, {"Vertreter", QStringLiteral("Frau Öztürk")}},
        {&Ui::frmDialog::txtSperrGrund, {"SperrGrund", QStringLiteral("Elternzeit")}}};
    starten();
    wählen(QStringLiteral("SACHBEARBEITER"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    for (const auto& [box, feld] : felder) {
        platform::ui::TextBox* t = ui->*box;
        // The new value must differ from the present one, or a field that is never saved would
        // pass unnoticed.
        ASSERT_NE(t->Text(), feld.second) << feld.first;
        t->editor()->setFocus();
        // Ctrl+A selects the old content, so the first character typed replaces it instead of
        // being added to it.
        QTest::keyClick(t->editor(), Qt::Key_A, Qt::ControlModifier);
        // Each character is sent as the text of a key event with an unknown key, so that "ä", "ß"
        // and "Ö" get through without a key code of their own.
        for (const QChar zeichen : feld.second)
            QTest::sendKeyEvent(QTest::Click, t->editor(), Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
        // Checked before saving, so that a box which drops or cuts characters is told apart from a
        // column that is not written.
        ASSERT_EQ(t->Text(), feld.second) << feld.first;
    }
    antworten = {A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    for (const auto& [box, feld] : felder)
        EXPECT_EQ(abfrage(QStringLiteral("SELECT \"%1\" FROM \"Benutzer\" WHERE \"Kennung\" = 'SACHBEARBEITER'")
                              .arg(QString::fromUtf8(feld.first)))
                      .value(0)
                      .toString(),
            feld.second)
            << feld.first;
    // Opening another user in between overwrites the boxes. Without this step the typed text could
    // still be standing there and would prove nothing about loading.
    wählen(QStringLiteral("WARTUNG"));
    wählen(QStringLiteral("SACHBEARBEITER"));
    for (const auto& [box, feld] : felder)
        EXPECT_EQ((ui->*box)->Text(), feld.second) << feld.first;
}

TEST_F(BenutzerForm, OhneRechtKeinAnlegen)
{
    // Started with "Service", the form refuses both creating and changing, by toolbar and by menu,
    // and stays in display mode.
    starten(QStringLiteral("Service"));
    antworten = {A::OK};
    knopf(QStringLiteral("Anlegen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung zum Ändern von Benutzern!")});
    // The comparison covers the whole list, so the message of the previous step has to go first.
    meldungen.clear();
    antworten = {A::OK};
    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung zum Ändern von Benutzern!")});
    meldungen.clear();
    antworten = {A::OK};
    // The menu entry refuses with its own wording, "Berechtigungen" instead of the "Berechtigung"
    // of the toolbar, so the expected texts cannot be shared.
    ui->mnuObjektÄndern->trigger();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigungen zum Ändern von Benutzern!")});
}

TEST_F(BenutzerForm, WartungNurMitAllenMandanten)
{
    starten();
    wählen(QStringLiteral("WARTUNG"));
    knopf(QStringLiteral("Ändern"));
    // WARTUNG holds ">ALL", so this click removes the mark in row 1.
    klicken(ui->grdMandant, 1, 3);
    EXPECT_EQ(ui->grdMandant->TextMatrix(1, 3), QString());
    meldungen.clear();
    antworten = {A::Ja, A::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Der Wartungsbenutzer mit Berechtigungen auf allen Mandanten sollte erhalten bleiben!"));
    // The stored rights are still ">ALL": the refusal comes before anything is written.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"BerechtigungMandant\" FROM \"Benutzer\" WHERE \"Kennung\" = 'WARTUNG'"))
                  .value(0)
                  .toString(),
        QStringLiteral(">ALL"));
}

// The assignment grids and the workstation settings: saved, then read back into the form from
// the record opened anew.
TEST_F(BenutzerForm, ZuordnungenUndSteuerungKommenGespeichertZurück)
{
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Etiketten\" = 'ZZZ', \"Drucker\" = 'Nirgendwo' "
                           "WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    starten();
    wählen(QStringLiteral("SACHBEARBEITER"));
    // A label code missing from the list gets an entry of its own and survives the save as "ZZZ".
    // An unknown printer falls back to entry 0 and is saved as empty text.
    EXPECT_EQ(ui->cmbEtiketten->List(ui->cmbEtiketten->ListIndex()),
        QStringLiteral("ZZZ; <nicht im Schlüsselverzeichnis enthalten>"));
    EXPECT_EQ(ui->cmbDefaultPrinter->ListIndex(), 0);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // "nur IK" marks the clients of that IK only, "<alle Mandanten>" included.
    platform::ui::Grid* m = ui->grdMandant;
    // Heading, "<alle Mandanten>" and at least two clients are needed for row 3 to exist.
    ASSERT_GE(m->Rows(), 4);
    const QString ik = m->TextMatrix(3, 1);
    const QString nummer = m->TextMatrix(3, 4);
    ui->txtSucheIK->setText(ik);
    // Row 1 is marked on purpose, so that the "nur IK" button has a mark to take away.
    klicken(m, 1, 3);
    ui->cmdNurIK->click();
    EXPECT_EQ(m->TextMatrix(1, 3), QString());
    EXPECT_EQ(m->TextMatrix(3, 3), QStringLiteral("X"));
    ui->cmdSucheIK->click();
    EXPECT_EQ(m->Row(), 3);
    // One source system.
    platform::ui::Grid* v = ui->grdVorsystem;
    ASSERT_GE(v->Rows(), 3);
    // Clears the marks already set, so that the click on row 2 leaves exactly one source system.
    for (int r = 1; r < v->Rows(); ++r)
        if (v->TextMatrix(r, 2) == QLatin1String("Wahr"))
            klicken(v, r, 2);
    klicken(v, 2, 2);
    const QString vorsystem = v->TextMatrix(2, 1);
    // Every program of type "Daten" hidden.
    platform::ui::Grid* p = ui->grdModul;
    ui->cmbModulTyp->setListIndex(0);
    ui->cmdModulNichtAnzeigen->click();
    QStringList versteckt;
    // Column 2 holds the program type, column 3 whether it is shown, column 4 the key by which the
    // hidden ones are found again after reloading.
    for (int r = 1; r < p->Rows(); ++r) {
        EXPECT_EQ(p->TextMatrix(r, 3), p->TextMatrix(r, 2) == QLatin1String("Daten") ? "Falsch" : "Wahr") << r;
        if (p->TextMatrix(r, 3) == QLatin1String("Falsch"))
            versteckt << p->TextMatrix(r, 4);
    }
    // Without a single "Daten" program the comparison after reloading would be empty of meaning.
    ASSERT_FALSE(versteckt.isEmpty());
    // The list counts from 0 and the column from 1: entry 3 is stored as 4 and must come back as
    // entry 3.
    ui->cmbAnzeigeTyp->setListIndex(3);
    antworten = {A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"BerechtigungMandant\", \"AnzeigeTyp\", \"Etiketten\", "
                                         "\"Drucker\" FROM \"Benutzer\" WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(">") + nummer);
    EXPECT_EQ(q.value(1).toInt(), 4);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("ZZZ"));
    EXPECT_EQ(q.value(3).toString(), QString());
    wählen(QStringLiteral("WARTUNG"));
    wählen(QStringLiteral("SACHBEARBEITER"));
    // After reloading, only the source system clicked above may read "Wahr"; row 1 lies outside
    // the loop and is checked on its own.
    for (int r = 2; r < v->Rows(); ++r)
        EXPECT_EQ(v->TextMatrix(r, 2), v->TextMatrix(r, 1) == vorsystem ? "Wahr" : "Falsch") << r;
    EXPECT_EQ(v->TextMatrix(1, 2), QStringLiteral("Falsch"));
    for (int r = 1; r < p->Rows(); ++r)
        EXPECT_EQ(p->TextMatrix(r, 3), versteckt.contains(p->TextMatrix(r, 4)) ? "Falsch" : "Wahr") << r;
    EXPECT_EQ(ui->cmbAnzeigeTyp->ListIndex(), 3);
}
