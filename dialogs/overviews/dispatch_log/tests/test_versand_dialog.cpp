// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log headless through its form against the stand-in and its demo.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/base/csv_text.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/server/struktur_katalog.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;
using versand::test::Versandprotokoll;

// Every table and field a column set or a special search field reads is one the stand-in
// keeps, or one its catalogue lists as not kept yet (its cells stay empty).
TEST(VersandKatalog, JedeSpalteIstBekanntOderAusstehend)
{
    using platform::server::Schema;
    // Gaps are collected as "table, tab, field" over all column sets instead of failing at the
    // first one, so one run names everything that the schema or the catalogue still has to learn.
    QStringList fehlt;
    for (const QString& satz : versand::Spaltensätze())
        for (const versand::Spalte& s : versand::SpaltensatzNamens(satz).spalten) {
            // A table name may carry a prefix that ends in "]". Without a bracket indexOf gives
            // -1, so the cut starts at 0 and the whole name stays; with "[x]Fall" it starts behind
            // the bracket and leaves "Fall".
            QString tabelle = s.Tabelle.mid(s.Tabelle.indexOf(QLatin1Char(']')) + 1);
            // A leading "*" belongs to the column set's notation and not to the field name, so
            // "*Name" is looked up as "Name".
            const QString feld = s.Feld.startsWith(QLatin1Char('*')) ? s.Feld.mid(1) : s.Feld;
            // The column sets say "Fall" where the schema keeps the table as "FallKH". The
            // translation has to come before both lookups, because the schema and the catalogue
            // are asked with the same name.
            if (tabelle == QLatin1String("Fall"))
                tabelle = QStringLiteral("FallKH");
            // The table may be unknown, which leaves a null pointer; the next condition tests it
            // first, so an unknown table falls through to the catalogue instead of being read.
            const platform::server::Klasse* k = Schema::instance().tabelle(tabelle);
            // "Nummer" counts as present in every table the schema knows, even if spalte() does
            // not return it. Both sides go through schlüssel(), so the comparison works on the
            // normalised name and not on the spelling in the column set.
            if (k && (k->spalte(feld) || Schema::schlüssel(feld) == Schema::schlüssel(QStringLiteral("Nummer"))))
                continue;
            // The catalogue is asked only after the schema has failed to supply the field. A field
            // listed there as outstanding is accepted; one that neither of them knows ends up in
            // the list of gaps.
            if (platform::server::StrukturKatalog::instanz().ausstehend(tabelle, feld))
                continue;
            fehlt << tabelle + QLatin1Char('\t') + feld;
        }
    // Several column sets can read the same field, so a gap may have been noted more than once;
    // each is printed a single time.
    fehlt.removeDuplicates();
    EXPECT_TRUE(fehlt.isEmpty()) << fehlt.join(QLatin1Char('\n')).toStdString();
}

// Display kind 5 offers the user's default procedure alone (the accident-insurance procedure
// shares its row with §301 Abs 1).
TEST_F(Versandprotokoll, AnzeigeartFuenfBietetNurDasStandardverfahren)
{
    // The number is looked up by the procedure's name, so the test does not depend on the
    // numbering in the demo. The user record has to be written before öffnen(), because the form
    // picks its start procedure while it opens.
    const QString nummer = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = ?"),
        {QStringLiteral("§301 Abs 1 SGB V")})
                               .value(0)
                               .toString();
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"AnzeigeTyp\" = 5, \"DefaultGesetzesvorlage\" = ? WHERE "
                           "\"Kennung\" = 'ADMIN'"),
        {nummer});
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->AktuellesVerfahren());
    EXPECT_EQ(form->AktuellesVerfahren()->Name, QStringLiteral("§301 Abs 1 SGB V"));
    const QStringList angeboten = form->AngeboteneVerfahren();
    EXPECT_TRUE(angeboten.contains(QStringLiteral("§301 Abs 1 SGB V"))) << angeboten.join(u'|').toStdString();
    // The check is on the beginning of the name and not on equality, so a further entry that
    // shares the row and starts with the same name is accepted, while any other procedure fails.
    for (const QString& v : angeboten)
        EXPECT_TRUE(v.startsWith(QStringLiteral("§301 Abs 1 SGB V"))) << v.toStdString();
}

// The user record may name its default procedure instead of giving its number.
TEST_F(Versandprotokoll, AnzeigeartFuenfMitDemNamenDesStandardverfahrens)
{
    // The same column that held a number in the test above now holds the name. The offered list is
    // compared as a whole here: §302 must stand alone, with no second entry beside it.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"AnzeigeTyp\" = 5, \"DefaultGesetzesvorlage\" = ? WHERE "
                           "\"Kennung\" = 'ADMIN'"),
        {QStringLiteral("§302 SGB V")});
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->AktuellesVerfahren());
    EXPECT_EQ(form->AktuellesVerfahren()->Name, QStringLiteral("§302 SGB V"));
    EXPECT_EQ(form->AngeboteneVerfahren(), QStringList {QStringLiteral("§302 SGB V")});
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

// Opens the dialog as the default user without a start parameter. The message list must stay
// empty, so choosing the start procedure and filling the selectors may not raise a single box.
TEST_F(Versandprotokoll, StartetMitDemStandardverfahren)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Versendeprotokoll im Tessaro Server");
    ASSERT_TRUE(form->AktuellesVerfahren()) << meldungen.join(QLatin1Char(10)).toStdString();
    EXPECT_FALSE(form->AngeboteneVerfahren().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // A user who may see every client has the number search.
    EXPECT_FALSE(ui->frmNummern->isHidden());
    EXPECT_FALSE(ui->chbEingeschränkteSuche->isHidden());
    // The first entry of the client combo depends on the user's rights: this user gets "<alle
    // Mandanten>", while the clerk in NummernsucheNurFuerAlleMandanten gets "<alle Mandanten des
    // Benutzers>".
    EXPECT_EQ(ui->cmbMandanten->List(0), "<alle Mandanten>");
}

// Runs a search for every offered procedure and compares the filled grid with the result list row
// by row. The procedures differ in their column sets, so the column positions are asked anew in
// each round.
TEST_F(Versandprotokoll, JedesVerfahrenSuchtUndFuellt)
{
    öffnen();
    ASSERT_TRUE(form);
    const QStringList verfahren = form->AngeboteneVerfahren();
    // The count is exact on purpose of the check: a procedure added to or dropped from the offer
    // makes this line fail, and the joined names show which one it was.
    EXPECT_EQ(verfahren.size(), 21) << verfahren.join(QStringLiteral(", ")).toStdString();
    int mitNachrichten = 0;
    QStringList ohne;
    for (const QString& v : verfahren) {
        // Cleared in each round, so a message is reported under the procedure whose search raised
        // it and does not make the following rounds fail too.
        meldungen.clear();
        suchen(v);
        EXPECT_TRUE(meldungen.isEmpty()) << v.toStdString() << ": " << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(form->Menüeintrag(v)->isChecked()) << v.toStdString();
        EXPECT_EQ(ui->lblGV->Caption(), v);
        // The message number sits in the last grid column. The column is computed after the
        // search, since switching the procedure also switches the column set and with it the
        // number of columns.
        const int spalte = ui->grdNachrichten->Cols() - 1;
        const QList<qint32>& treffer = form->Suchergebnis();
        // A procedure without hits is noted and skipped rather than failed here; the comparison
        // behind the loop then names all such procedures together.
        if (treffer.isEmpty()) {
            ohne << v;
            continue;
        }
        ++mitNachrichten;
        // This has to stop the test, because the loop below reads treffer[r - 1] for each row. Row
        // 0 is the header, so row 1 belongs to treffer[0], and 5 hits need 6 rows.
        ASSERT_EQ(ui->grdNachrichten->Rows() - 1, treffer.size()) << v.toStdString();
        const int nummerTS = form->NummerSpalte();
        for (int r = 1; r < ui->grdNachrichten->Rows(); ++r) {
            EXPECT_EQ(zelle(r, spalte), QString::number(treffer[r - 1])) << v.toStdString();
            // Grid column 0 holds the running number and has no entry in the column table, so grid
            // column 3 is described by spalten[2]. A value of 0 means there is no number column.
            // Its cells are compared only if that column really reads the field "Nummer".
            if (nummerTS > 0 && form->Spaltentabelle().spalten[size_t(nummerTS - 1)].Feld == QLatin1String("Nummer")) {
                EXPECT_EQ(zelle(r, nummerTS), QString::number(treffer[r - 1])) << v.toStdString();
            }
            // The status column shows a text, never the bare letter of a known state.
            const QString status = zelle(r, form->AktuellesVerfahren()->StatusSpalte);
            // A text of length 1 would be the stored letter shown untranslated. An empty cell
            // passes, so a message without a status is no error here.
            EXPECT_NE(status.size(), 1) << v.toStdString() << " " << status.toStdString();
            // EDIKUR names the message kind beside the type: "EDIK…; <kind> - <its text>".
            if (v == QLatin1String("EDIKUR")) {
                // Both separators must be there: "; " behind the message type and " - " between
                // the kind and its text. Checking only one would let a half-built cell pass.
                EXPECT_TRUE(zelle(r, 1).contains(QStringLiteral(" - ")) && zelle(r, 1).contains(QStringLiteral("; ")))
                    << zelle(r, 1).toStdString();
            }
        }
    }
    // The demo holds messages of every offered procedure.
    EXPECT_EQ(mitNachrichten, verfahren.size()) << ohne.join(QStringLiteral(", ")).toStdString();
}

// Starts the dialog with a parameter that carries message numbers and a procedure, and follows
// both into the search: the procedure is switched, the numbers are searched, and the controls are
// left in the state of a restricted search.
TEST_F(Versandprotokoll, StartparameterZeigtNummernUndVerfahren)
{
    // The lowest and the highest number of procedure 2 are taken from the data, so the test does
    // not depend on fixed demo numbers. The two differ, which makes the order of the result
    // visible further down.
    const QString a
        = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenTypVariante\" IN (SELECT "
                              "\"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"GesetzesVorlage\" = 2)"));
    const QString b
        = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenTypVariante\" IN (SELECT "
                              "\"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"GesetzesVorlage\" = 2)"));
    // Checking one of the two is enough: MIN and MAX run over the same rows, and over no rows both
    // give NULL.
    ASSERT_FALSE(a.isEmpty());
    // With 5 and 9 the parameter reads "-N(5,9)-GV2". The parts follow each other without a blank
    // here; the test for a procedure that is not offered puts one between them.
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("-N(") + a + QLatin1Char(',') + b + QStringLiteral(")-GV2"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§302 SGB V");
    // The list was passed as lowest, highest, but the result comes back with the highest number
    // first, so the order is that of the search and not that of the list. On failure the condition
    // and the stored flags of the second message are printed, which shows what filtered it out.
    EXPECT_EQ(form->Suchergebnis(), (QList<qint32> {b.toInt(), a.toInt()}))
        << ui->txtWhere->Text().toStdString() << " / "
        << wert(
               QStringLiteral("SELECT \"Gelöscht\" || '/' || COALESCE(\"Vorsystem\", -1) || '/' || \"NachrichtStatus\" "
                              "|| '/' || COALESCE(\"Mandant\", -1) FROM \"Nachricht\" WHERE \"Nummer\" = ")
               + b)
               .toStdString();
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), QLatin1Char('(') + a + QLatin1Char(',') + b + QLatin1Char(')'));
    EXPECT_EQ(zelle(1, ui->grdNachrichten->Cols() - 1), b);
    // The list restricts the next searches; the dates are empty and tab "Suche" is shown.
    EXPECT_EQ(ui->chbEingeschränkteSuche->Value(), 1);
    EXPECT_TRUE(ui->txtTag_0->Text().isEmpty());
    EXPECT_TRUE(ui->txtTag_1->Text().isEmpty());
    EXPECT_EQ(form->sstInfo->currentIndex(), 4);
    // "Nachrichtennummern" writes the shown results back as a list.
    ui->txtNachrichtenNummern->setText(QString());
    // The field was emptied just before, so the text checked next can only come from this action.
    // It follows the result order and separates with a comma and a blank, unlike the list from the
    // parameter, which was kept as it was passed.
    form->mnuNachrichtenNummern->trigger();
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), QLatin1Char('(') + b + QStringLiteral(", ") + a + QLatin1Char(')'));
}

// The digits behind "-GV" are read up to the first other character: "2x" gives 2, which is §302.
// The rest does not make the parameter invalid.
TEST_F(Versandprotokoll, VerfahrensnummerNurAusZiffern)
{
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("-GV2x"));
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§302 SGB V");
}

// The counterpart to the test above: "x2" has no digit at its start, so no number is read, the 2
// further on is ignored and the start procedure stays.
TEST_F(Versandprotokoll, VerfahrensnummerOhneZiffernBleibtBeimStandard)
{
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("-GVx2"));
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§301 Abs 1 SGB V");
}

// A procedure number not offered here leaves the start procedure and ignores the number list.
TEST_F(Versandprotokoll, NichtAngebotenesVerfahrenIgnoriertDieNummern)
{
    // The number belongs to an existing message. An empty result further down therefore shows that
    // the list was ignored, and not merely that no such message exists.
    const QString a = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\""));
    ASSERT_FALSE(a.isEmpty());
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("-N(") + a + QStringLiteral(") -GV999"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§301 Abs 1 SGB V");
    EXPECT_TRUE(form->Suchergebnis().isEmpty());
    EXPECT_TRUE(ui->txtNachrichtenNummern->Text().isEmpty());
    // Tab 4 is the one that the accepted parameter brings to the front in
    // StartparameterZeigtNummernUndVerfahren. It must stay in the background here, since nothing
    // was searched.
    EXPECT_NE(form->sstInfo->currentIndex(), 4);
}

// The number field accepts numbers, separators and one pair of brackets. Text with letters is
// refused by a message before a search runs, so the result list stays as empty as it was after
// opening.
TEST_F(Versandprotokoll, NummernsucheNichtNummerischWirdAbgewiesen)
{
    öffnen();
    ui->txtNachrichtenNummern->setText(QStringLiteral("1) OR (1=1"));
    // The answer has to be queued before the click, because the box is answered while click() is
    // still running; the messages are read after it has returned.
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdAnzeigen->click();
    // Stops the test when the count is wrong, because the next line reads the first message by its
    // index.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Die Suchvorgabe ist nicht Nummerisch.\r\nAbfrage wird nicht ausgeführt."));
    EXPECT_TRUE(form->Suchergebnis().isEmpty());
}

TEST_F(Versandprotokoll, NummernsucheMeldetDieNummernAndererVerfahren)
{
    öffnen();
    suchen(QStringLiteral("§302 SGB V"));
    ASSERT_FALSE(form->Suchergebnis().isEmpty());
    // The number is copied before the next search, which replaces the result list. It belongs to
    // §302 and so is foreign to §301, the procedure chosen from here on.
    const qint32 fremd = form->Suchergebnis().first();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GE(form->Suchergebnis().size(), 2);
    // The first two results in result order. The lists below name them the other way round, as b
    // before a, yet {a, b} is expected: the order typed by the user has no influence on the
    // result.
    const qint32 a = form->Suchergebnis()[0], b = form->Suchergebnis()[1];
    // (numbers of the procedure, numbers of another one) → the messages of the procedure and a note.
    const struct
    {
        // Each case holds the typed list, the numbers that must be found in this order, and
        // whether the note about foreign numbers is due. The last case has nothing but a foreign
        // number, so the result is empty and the note still appears.
        QString liste;
        QList<qint32> gefunden;
        bool gemeldet;
    } fälle[] = {
        {QStringLiteral("(%1, %2)").arg(b).arg(a), {a, b}, false},
        {QStringLiteral("(%1, %2, %3)").arg(b).arg(fremd).arg(a), {a, b}, true},
        {QStringLiteral("(%1)").arg(fremd), {}, true},
    };
    for (const auto& f : fälle) {
        meldungen.clear();
        ui->txtNachrichtenNummern->setText(f.liste);
        // An answer is queued only where a box is expected, so that none is left over for a later
        // click.
        if (f.gemeldet)
            antworten = {framework::dialog::Antwort::OK};
        ui->cmdAnzeigen->click();
        EXPECT_EQ(form->Suchergebnis(), f.gefunden) << f.liste.toStdString();
        if (f.gemeldet) {
            ASSERT_EQ(meldungen.size(), 1) << f.liste.toStdString();
            EXPECT_TRUE(
                meldungen[0].startsWith(QStringLiteral("1. Nachrichten gehören nicht\r\nzu der Gesetzesvorlage ")))
                << meldungen[0].toStdString();
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Follows the SELECT statement through both places that show it: the maintenance entry, which
// hands it to a text window, and the box txtSelect. Both must name the column set of the procedure
// shown at that moment, not the one from the last search.
TEST_F(Versandprotokoll, SelectTextDerSpaltenGezeigtUndImKasten)
{
    öffnen(QStringLiteral("WARTUNG"));
    QString gezeigt;
    // The handler takes the place of the text window and keeps the latest text. It writes to a
    // local variable by reference, so the variable has to outlive every trigger of the action.
    platform::ui::setTextHandler([&](const QString&, const QString& t) { gezeigt = t; });
    QAction* anzeigen = nullptr;
    for (QAction* a : form->mnuWartung->actions())
        if (a->text() == QLatin1String("SELECT anzeigen"))
            anzeigen = a;
    // The entry is found by its caption, so a renamed caption stops the test here and not with a
    // null pointer at the first trigger.
    ASSERT_TRUE(anzeigen);
    // Hidden box: the statement of the shown column set, also after a fill and a switch.
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    const QString satz301 = SelectText(form->Spaltentabelle().spalten);
    EXPECT_TRUE(satz301.startsWith("SELECT ")) << satz301.toStdString();
    anzeigen->trigger();
    EXPECT_EQ(gezeigt, satz301);
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    const QString satz302 = SelectText(form->Spaltentabelle().spalten);
    // The two statements must differ, otherwise the checks after each switch would hold even if
    // the text had not been refreshed.
    EXPECT_NE(satz302, satz301);
    anzeigen->trigger();
    EXPECT_EQ(gezeigt, satz302);
    // The shown box holds it and follows the next switch.
    form->mnuWHERE->trigger();
    EXPECT_EQ(ui->txtSelect->Text(), satz302);
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // No search and no menu action happens between the switch and this check: choosing the
    // procedure alone has to rewrite the open box.
    EXPECT_EQ(ui->txtSelect->Text(), satz301);
    anzeigen->trigger();
    EXPECT_EQ(gezeigt, satz301);
    // Taken out again at the end, because the handler refers to a variable of this test that is
    // gone once the test returns.
    platform::ui::setTextHandler({});
}

// The row menu offers copies, notes and cut-offs by the user's rights.
TEST_F(Versandprotokoll, ZeilenmenueNachDenRechten)
{
    // Collects what the row menu offers: ten numbered entries and the group headings that begin
    // with "Abgrenzen ". isHidden() asks for the label's own state; isVisible() would also be
    // false whenever the surrounding frame is closed, and the first check runs before the menu has
    // been opened.
    const auto menü = [this] {
        QStringList gezeigt;
        for (int i : {0, 7, 8, 13, 15, 2, 3, 18, 19, 20})
            if (!form->lblAuswahl(i)->isHidden())
                gezeigt << QString::number(i);
        // Several labels share the object name "lblMenüInfo", so all of them are fetched and the
        // wanted ones are picked by their caption.
        for (auto* l : form->frmAuswahl()->findChildren<platform::ui::Label*>(QStringLiteral("lblMenüInfo")))
            if (l->Caption().startsWith(QLatin1String("Abgrenzen ")) && !l->isHidden())
                gezeigt << l->Caption();
        return gezeigt;
    };
    öffnen(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    // Makes sure of the precondition: the user really lacks the right to change dates. With the
    // right, the empty menu expected below would be a wrong expectation and not a finding about
    // the menu.
    ASSERT_FALSE(platform::automation::toBoolean(
        framework::dialog::kalVORITesDialog::SitzungsEigenschaft(QStringLiteral("BerechtigungTerminÄndern"))));
    EXPECT_EQ(menü(), QStringList());
    // Nor the checks, the case rebuild and the printed-stamp reset.
    EXPECT_FALSE(form->mnuNeuPrüfen->isEnabled());
    EXPECT_FALSE(form->mnuFälleNeuAufbauen->isEnabled());
    EXPECT_FALSE(form->mnuGedrucktZurücksetzen->isVisible());
    EXPECT_TRUE(form->optPrüfen[0]->isHidden());
    EXPECT_TRUE(form->optPrüfen[1]->isHidden());
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ui->grdNachrichten->setRow(1);
    // Direction and row are set as in ZeilenmenueMitAllenRechten. The two tests then differ in the
    // user alone, and the empty menu can be put down to the missing rights.
    form->mnuSenden->setChecked(true);
    form->mnuEmpfangen->setChecked(false);
    form->ZeilenmenüZeigen();
    EXPECT_EQ(menü(), QStringList());
}

// The counterpart to the test before: the same procedure, row and direction, but a user with all
// rights. Every entry that was hidden there has to be offered here, together with both headings
// that begin with "Abgrenzen ".
TEST_F(Versandprotokoll, ZeilenmenueMitAllenRechten)
{
    öffnen();
    ASSERT_TRUE(form);
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ui->grdNachrichten->setRow(1);
    form->mnuSenden->setChecked(true);
    form->mnuEmpfangen->setChecked(false);
    form->ZeilenmenüZeigen();
    for (int i : {0, 7, 8, 13, 15, 2, 3, 18, 19, 20})
        EXPECT_FALSE(form->lblAuswahl(i)->isHidden()) << i;
    int gruppen = 0;
    for (auto* l : form->frmAuswahl()->findChildren<platform::ui::Label*>(QStringLiteral("lblMenüInfo")))
        if (l->Caption().startsWith(QLatin1String("Abgrenzen ")))
            gruppen += l->isHidden() ? 0 : 1;
    EXPECT_EQ(gruppen, 2);
}

// Checks the limit to the user's own client in the data and not in the controls: the numbers found
// are joined with case and hospital, and none of them may belong to a hospital other than number
// 1.
TEST_F(Versandprotokoll, BenutzerEinesMandantenSiehtKeineFremden)
{
    öffnen(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // Without the right to change messages there is nothing to delete or check; no maintenance.
    EXPECT_FALSE(form->mnuLöschen->isVisible());
    EXPECT_FALSE(form->mnuPrüfen->isVisible());
    EXPECT_FALSE(form->mnuWartung->menuAction()->isVisible());
    EXPECT_FALSE(form->mnuStornoNeuberechnung->isVisible());
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_FALSE(form->Suchergebnis().isEmpty())
        << ui->txtWhere->Text().toStdString() << meldungen.join(QLatin1Char('\n')).toStdString();
    // The numbers go into the IN list of the query below. The list cannot be empty, since the
    // result was checked just before; an empty IN () would not be a usable condition.
    QStringList nummern;
    for (qint32 n : form->Suchergebnis())
        nummern << QString::number(n);
    // No message of the other client's hospital is found, whatever the client combo offers.
    const QString fremde = wert(
        QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n JOIN \"FallKH\" f ON f.\"Nummer\" = n.\"FallNr\" JOIN "
                       "\"Krankenhaus\" k ON k.\"IK\" = f.\"IKKH\" WHERE k.\"Nummer\" <> 1 AND n.\"Nummer\" IN (")
        + nummern.join(QLatin1Char(',')) + QLatin1Char(')'));
    EXPECT_EQ(fremde, "0");
    // The same join without the restriction to the numbers found. It has to be above zero, because
    // a demo with a single client would make the zero above hold without any filtering.
    const QString alle
        = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n JOIN \"FallKH\" f ON f.\"Nummer\" = n.\"FallNr\" "
                              "JOIN \"Krankenhaus\" k ON k.\"IK\" = f.\"IKKH\" WHERE k.\"Nummer\" <> 1"));
    EXPECT_NE(alle, "0") << "the demo holds messages of a second client";
}

// Goes through the frame that appears when a search finds more messages than the limit allows:
// choosing a range, refusing bad bounds, confirming with Enter and stepping the limit. The tests
// of the range build on the n results of the one search.
TEST_F(Versandprotokoll, GrenzeUndVonBis)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // The wide period brings in the whole demo. The test needs more than 100 hits, because the
    // range frame appears only above the limit.
    ui->txtTag_0->setText(QStringLiteral("01.01.2000 00:00"));
    ui->txtTag_1->setText(QStringLiteral("31.12.2099 23:59"));
    ui->chkBearbeiteteNachrichten_2->setValue(1);
    form->NachrichtengrenzeSetzen(50);
    // A limit of 50 was asked for and 100 is in force: values below 100 are raised to it.
    EXPECT_EQ(form->Nachrichtengrenze(), 100);
    ui->cmdSuchen->click();
    const qint32 n = qint32(form->Suchergebnis().size());
    ASSERT_GT(n, 100);
    EXPECT_FALSE(ui->frmTreffer->isHidden());
    EXPECT_EQ(ui->lblTreffer->Caption(), QString::number(n) + QStringLiteral(" Nachrichten"));
    EXPECT_EQ(ui->frmVerarbeitung->Caption(),
        QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Nachrichten gefunden!"));
    ui->txtTrefferVon_0->setText(QStringLiteral("5"));
    ui->txtTrefferVon_1->setText(QStringLiteral("10"));
    ui->cmdTreffer_1->click();
    EXPECT_TRUE(ui->frmTreffer->isHidden());
    // Results 5 to 10 are six rows, and the header makes seven. Both bounds are included.
    EXPECT_EQ(ui->grdNachrichten->Rows(), 7);
    EXPECT_TRUE(zelle(1, 0).contains(QStringLiteral("5")));
    // Grid row 6 shows result 10, which is index 9 of the list that counts from zero. The result
    // list itself keeps all n entries; the range only decides what the grid shows.
    EXPECT_EQ(zelle(6, ui->grdNachrichten->Cols() - 1), QString::number(form->Suchergebnis()[9]));
    EXPECT_EQ(form->AnzeigeVon(), 5);
    EXPECT_EQ(form->AnzeigeBis(), 10);
    // Invalid bounds ask before showing everything.
    ui->frmTreffer->show();
    ui->txtTrefferVon_0->setText(QStringLiteral("x"));
    // With "Nein" the grid keeps its six rows from the range before, and the frame stays open with
    // its button enabled, so the bounds can be corrected.
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmdTreffer_1->click();
    EXPECT_EQ(meldungen.back(), "Ungültige Angabe 'von/bis'. Sollen alle Nachrichten angezeigt werden?");
    EXPECT_EQ(ui->grdNachrichten->Rows(), 7);
    EXPECT_FALSE(ui->frmTreffer->isHidden());
    EXPECT_TRUE(ui->cmdTreffer_1->isEnabled());
    // Enter in a range field shows the range; a "bis" of 0 runs to the last result.
    ui->txtTrefferVon_0->setText(QStringLiteral("1"));
    ui->txtTrefferVon_1->setText(QStringLiteral("0"));
    // The key code is handed over by reference. The handler sets it to 0 once it has dealt with
    // Enter, which is what the check after the call looks for.
    int enter = 13;
    Q_EMIT ui->txtTrefferVon_1->KeyPress(enter);
    EXPECT_EQ(enter, 0);
    EXPECT_TRUE(ui->frmTreffer->isHidden());
    EXPECT_EQ(ui->grdNachrichten->Rows(), n + 1);
    // The "bis" of 0 has been replaced by the number of results, so AnzeigeBis() gives the real
    // end of the shown range and not the typed value.
    EXPECT_EQ(form->AnzeigeBis(), n);
    // A "von" above the "bis" asks as well.
    ui->frmTreffer->show();
    ui->txtTrefferVon_0->setText(QStringLiteral("30"));
    ui->txtTrefferVon_1->setText(QStringLiteral("20"));
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    // The first Enter left 0 in the variable, so the key code has to be set again, or this call
    // would not be an Enter at all.
    enter = 13;
    Q_EMIT ui->txtTrefferVon_0->KeyPress(enter);
    EXPECT_EQ(meldungen, QStringList {"Ungültige Angabe 'von/bis'. Sollen alle Nachrichten angezeigt werden?"});
    // "Nachrichtengrenze" steps the limit round and says so; the menu entry reads the same.
    for (qint32 grenze : {500, 1000, 100}) {
        antworten = {framework::dialog::Antwort::OK};
        ui->cmdTreffer_3->click();
        EXPECT_EQ(form->Nachrichtengrenze(), grenze);
        EXPECT_EQ(meldungen.back(),
            QStringLiteral("Nachrichtengrenze geändert auf: ") + QString::number(grenze)
                + QStringLiteral("  (100/500/1000)"));
        EXPECT_EQ(ui->cmdTreffer_3->Caption(), QStringLiteral("Nachrichtengrenze (%1)").arg(grenze));
    }
    // The loop ended at 100, so the next step is 500 once more. The menu entry continues the same
    // cycle as the button, and its text carries the new limit.
    antworten = {framework::dialog::Antwort::OK};
    form->mnuTrefferGrenze->trigger();
    EXPECT_EQ(meldungen.back(), QStringLiteral("Nachrichtengrenze geändert auf: 500  (100/500/1000)"));
    EXPECT_EQ(form->mnuTrefferGrenze->text(), "Nachrichtengrenze (500)");
}

// The overview is fetched in blocks of at most 3900 numbers. 3901 numbers need two calls and 3900
// still fit into one, so the test stands on both sides of the border.
TEST_F(Versandprotokoll, Ueber3900NummernInZweiAufrufen)
{
    öffnen();
    // The numbers run from 1 without a gap and do not come from a search. Number n therefore
    // belongs in row n, which makes a shift between the two blocks easy to see.
    QList<qint32> nummern;
    for (qint32 i = 1; i <= 3901; ++i)
        nummern << i;
    form->SuchergebnisSetzen(nummern);
    form->NachrichtenEintragen();
    EXPECT_EQ(form->ÜbersichtsAufrufe(), 2);
    // 3901 rows and the header: numbers without a message keep their row as well, otherwise all
    // later rows would move up.
    EXPECT_EQ(ui->grdNachrichten->Rows(), 3902);
    nummern.removeLast();
    form->SuchergebnisSetzen(nummern);
    form->NachrichtenEintragen();
    EXPECT_EQ(form->ÜbersichtsAufrufe(), 1);
    // Rows stay aligned with the result positions, also for numbers the server has no row for.
    EXPECT_EQ(zelle(3900, ui->grdNachrichten->Cols() - 1), "3900");
    // Looks for the highest existing §301 message in the range that is not deleted; a deletion
    // flag that is NULL counts as not deleted. As number and row are the same here, the result
    // also serves as the grid row.
    const int echt
        = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"Nummer\" < 3900 AND "
                              "\"NachrichtenTypVariante\" = 1 AND (\"Gelöscht\" IS NULL OR NOT \"Gelöscht\")"))
              .toInt();
    ASSERT_GT(echt, 0);
    EXPECT_TRUE(zelle(echt, 1).startsWith(QStringLiteral("AUFN"))) << zelle(echt, 1).toStdString();
}

// Counts the calls of "SessionFreigabe" in the session's log. The first fill after opening makes
// none, and each fill after it makes one, whether it comes from NachrichtenEintragen() directly or
// from a new search.
TEST_F(Versandprotokoll, JedeFuellungNachDerErstenPrueftDieVerbindung)
{
    öffnen();
    // A function and not a value, so the log is counted afresh at each check.
    const auto freigaben
        = [] { return dialogtest::LocalSession::zuletzt->protokoll.count(QStringLiteral("SessionFreigabe")); };
    // Taken after opening, so calls made during the start do not enter the comparison.
    const qsizetype vorher = freigaben();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 2);
    EXPECT_EQ(freigaben(), vorher) << "the first fill";
    form->NachrichtenEintragen(1, 2);
    EXPECT_EQ(freigaben(), vorher + 1);
    EXPECT_EQ(ui->grdNachrichten->Rows(), 3);
    ui->cmdSuchen->click();
    // With more hits than the limit the range frame opens first and the grid is filled only after
    // a button is pressed. With fewer hits the fill has already happened, and a second one would
    // spoil the count.
    if (!ui->frmTreffer->isHidden())
        ui->cmdTreffer_0->click();
    EXPECT_EQ(freigaben(), vorher + 2);
}

// Takes the search history and the stored settings through one long run. Later steps rely on the
// lines written by earlier ones: two lines exist from the second procedure on, and both are still
// there when the settings are read back.
TEST_F(Versandprotokoll, HistorieUndEinstellungen)
{
    öffnen();
    // The history mark is grey while the history is empty, blue once it holds a line.
    EXPECT_TRUE(form->SuchHistorie().isEmpty());
    EXPECT_EQ(ui->shpHistory->FillColor(), 0xE0E0E0);
    EXPECT_EQ(ui->lblHistory->Caption(), "H");
    suchen(QStringLiteral("§302 SGB V"));
    suchen(QStringLiteral("§302 SGB V"));
    // The second search is identical to the first and adds no line.
    ASSERT_EQ(form->SuchHistorie().size(), 1);
    EXPECT_EQ(ui->shpHistory->FillColor(), 0xFF0000);
    // One bracketed part per value; the provider, message type and group parts that do not
    // apply are "( )".
    const QString zeile = form->SuchHistorie()[0];
    EXPECT_TRUE(zeile.startsWith(QStringLiteral("(§302 SGB V)(") + ui->cmbMandanten->Text() + QStringLiteral(")(")))
        << zeile.toStdString();
    EXPECT_TRUE(zeile.contains(QStringLiteral("(01.01.2000 00:00)(31.12.2099 23:59)"))) << zeile.toStdString();
    // Eleven opening brackets mean eleven parts. A part that does not apply is written as "( )"
    // and not left out, so each value keeps its position when the line is read back.
    EXPECT_EQ(zeile.count(QLatin1Char('(')), 11);
    // A number list that restricts the searches hides the history.
    ui->chbEingeschränkteSuche->setValue(1);
    EXPECT_TRUE(ui->lblHistory->isHidden());
    EXPECT_TRUE(ui->shpHistory->isHidden());
    EXPECT_EQ(ui->chbEingeschränkteSuche->BackColor(), 0xFFFFC0);
    // The restriction is taken off again, which brings the history back; without this the
    // following search would be a restricted one and would record no line.
    ui->chbEingeschränkteSuche->setValue(0);
    EXPECT_FALSE(ui->lblHistory->isHidden());
    suchen(QStringLiteral("§105 SGB XI"));
    ASSERT_EQ(form->SuchHistorie().size(), 2);
    // The lines stay sorted, whatever the order of the searches.
    EXPECT_TRUE(form->SuchHistorie()[0].startsWith("(§105 SGB XI)("));
    // "H" shows the frame; a click shows the line with its parts apart.
    ui->lblHistory->Click();
    EXPECT_FALSE(ui->frmSuchHistorie->isHidden());
    // The lines are sorted, so §105 stands at index 0 and §302 at index 1, although §302 was
    // searched first.
    ui->lstSuchHistorie->setListIndex(1);
    Q_EMIT ui->lstSuchHistorie->Click();
    EXPECT_TRUE(ui->txtSuchhistorieMultiline->Text().startsWith(QStringLiteral("(§302 SGB V  #  ")))
        << ui->txtSuchhistorieMultiline->Text().toStdString();
    // A double click restores the search with its dates and, after the question, runs it.
    ui->txtTag_0->setText(QStringLiteral("01.01.2001 00:00"));
    // The date field was changed just before, so the old date can only return from the history
    // line. "Ja" then starts the search that the double click prepared.
    antworten = {framework::dialog::Antwort::Ja};
    Q_EMIT ui->lstSuchHistorie->DblClick();
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§302 SGB V");
    EXPECT_EQ(ui->txtTag_0->Text(), "01.01.2000 00:00");
    EXPECT_TRUE(ui->frmSuchHistorie->isHidden());
    EXPECT_EQ(meldungen.back(), "Möchten Sie entsprechend der Auswahl suchen?");
    EXPECT_EQ(form->SuchHistorie().size(), 2) << "the restored search adds no line";
    // Without "Datum von/bis übernehmen" the dates stay.
    ui->chbSuchHistorie->setValue(0);
    ui->txtTag_0->setText(QStringLiteral("01.01.2001 00:00"));
    // Index 0 is the §105 line. "Nein" in the next step stops short of the search, so what changes
    // comes from restoring alone: the procedure does, the date does not.
    ui->lstSuchHistorie->setListIndex(0);
    antworten = {framework::dialog::Antwort::Nein};
    Q_EMIT ui->lstSuchHistorie->DblClick();
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§105 SGB XI");
    EXPECT_EQ(ui->txtTag_0->Text(), "01.01.2001 00:00");

    // Every search stores the settings as the user's setting "dispatch_log".
    const Variant gespeichert = platform::automation::getProperty(
        D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("dispatch_log"))});
    ASSERT_TRUE(gespeichert.isArray());
    // The stored setting is an array of five elements. Its lower bound is taken into account, so
    // the check holds whether the array counts from 0 or from 1.
    EXPECT_EQ(gespeichert.asArray().upperBound() - gespeichert.asArray().lowerBound() + 1, 5);
    // A round trip: the settings are read at a limit of 500, the limit is moved to 100, and
    // writing the settings back has to bring 500 and both history lines.
    form->NachrichtengrenzeSetzen(500);
    const Variant ini = form->AppIni();
    form->NachrichtengrenzeSetzen(100);
    form->setAppIni(ini);
    EXPECT_EQ(form->Nachrichtengrenze(), 500);
    EXPECT_EQ(form->SuchHistorie().size(), 2);
    // A foreign or damaged setting changes nothing.
    form->setAppIni(Variant(QStringLiteral("kaputt")));
    // The name is expected at index 1 and the limit at index 2. This array counts from 0 and
    // therefore has an empty element in front, which puts "anders" and 1000 at those places. As
    // the name does not match, the 1000 is not taken.
    form->setAppIni(
        Variant(SafeArray::of({Variant(), Variant(QStringLiteral("anders")), Variant(1000), Variant(QString())}, 0)));
    EXPECT_EQ(form->Nachrichtengrenze(), 500);
    // A shorter array sets what it holds: a limit below 100 becomes 100.
    form->setAppIni(Variant(SafeArray::of({Variant(QStringLiteral("dispatch_log")), Variant(50)}, 1)));
    EXPECT_EQ(form->Nachrichtengrenze(), 100);
    // The limit may also come as text: "1000" is read as a number, and the caption of the button
    // follows it.
    form->setAppIni(
        Variant(SafeArray::of({Variant(QStringLiteral("dispatch_log")), Variant(QStringLiteral("1000"))}, 1)));
    EXPECT_EQ(form->Nachrichtengrenze(), 1000);
    EXPECT_EQ(ui->cmdTreffer_3->Caption(), "Nachrichtengrenze (1000)");
    // Puts back the settings with both history lines, so the reset that follows has something to
    // clear.
    form->setAppIni(ini);
    // "D" starts a new history.
    ui->cmdDefault->click();
    EXPECT_TRUE(form->SuchHistorie().isEmpty());
    EXPECT_EQ(ui->lstSuchHistorie->ListCount(), 0);
    EXPECT_EQ(ui->shpHistory->FillColor(), 0xE0E0E0);
}

TEST_F(Versandprotokoll, HistorieTeileLesen)
{
    // Only parts followed by ")(" are read: the last one never is.
    QString t = QStringLiteral("(a)(b c)( )(d)");
    // Each call cuts off the front part and shortens t, which is passed by reference. After "a"
    // the text "b c)( )(d)" is left, after "b c" it is " )(d)", and after the blank it is "d)".
    EXPECT_EQ(versand::HistorieTeilNehmen(t), "a");
    EXPECT_EQ(versand::HistorieTeilNehmen(t), "b c");
    EXPECT_EQ(versand::HistorieTeilNehmen(t), " ");
    EXPECT_EQ(t, "d)");
    // The rest "d)" has no ")(" behind it, so the call returns an empty text. A part that holds a
    // blank and the end of the line can thus be told apart.
    EXPECT_EQ(versand::HistorieTeilNehmen(t), "");
}

// A search needs either a valid period or the restriction to the number list. The test goes
// through a missing and an impossible date first and then shows that the restriction lifts the
// need for dates.
TEST_F(Versandprotokoll, SucheMitDatumOderVorgabe)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // Without the number restriction both dates must be valid; nothing else happens.
    for (auto [von, bis, text] : {std::tuple {"", "31.12.2099 23:59", "Bitte geben Sie ein gültiges 'von' Datum an!"},
             std::tuple {"01.01.2000 00:00", "32.13.2099", "Bitte geben Sie ein gültiges 'bis' Datum an!"}}) {
        meldungen.clear();
        // The first case has an empty "von" with a valid "bis"; the second turns this round, with
        // day 32 and month 13 in "bis". In each case only one date is wrong, so the message can be
        // assigned to it.
        ui->txtTag_0->setText(QString::fromUtf8(von));
        ui->txtTag_1->setText(QString::fromUtf8(bis));
        antworten = {framework::dialog::Antwort::OK};
        ui->cmdSuchen->click();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen[0], QString::fromUtf8(text));
        // A refused search leaves no line, so the history holds nothing but searches that were
        // carried out.
        EXPECT_TRUE(form->SuchHistorie().isEmpty());
    }
    // With it the dates may be empty, no line is recorded and the caption carries the mark,
    // in bold, while the frame's controls keep their normal font.
    const QString nummer
        = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenTypVariante\" = 1"));
    ui->txtNachrichtenNummern->setText(QLatin1Char('(') + nummer + QLatin1Char(')'));
    ui->chbEingeschränkteSuche->setValue(1);
    ui->txtTag_0->setText(QString());
    ui->txtTag_1->setText(QString());
    meldungen.clear();
    ui->cmdSuchen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The list names one message, but the other selectors of the search still apply. They may
    // filter it out, so zero or one hit is right.
    EXPECT_LE(form->Suchergebnis().size(), 1);
    EXPECT_TRUE(form->SuchHistorie().isEmpty());
    EXPECT_TRUE(ui->frmVerarbeitung->Caption().endsWith(QStringLiteral(" # Vorgabe")))
        << ui->frmVerarbeitung->Caption().toStdString();
    EXPECT_TRUE(ui->frmVerarbeitung->font().bold());
    // Qt passes the font of a container on to its child widgets. The bold caption therefore must
    // not reach the controls inside the frame, and the search button stands for them.
    EXPECT_FALSE(ui->cmdSuchen->font().bold());
    EXPECT_TRUE(form->txtExportCSV()->Text().startsWith(QStringLiteral("VP")));
    // Taking off the restriction changes the caption and the font at once, without a new search.
    ui->chbEingeschränkteSuche->setValue(0);
    EXPECT_FALSE(ui->frmVerarbeitung->Caption().contains(QStringLiteral(" # Vorgabe")));
    EXPECT_FALSE(ui->frmVerarbeitung->font().bold());
}

TEST_F(Versandprotokoll, SucheOhneTrefferUndHistorieJeNachrichtentyp)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // No message of the demo lies in 2090, so the search is valid and finds nothing. Such a search
    // is recorded in the history all the same.
    ui->txtTag_0->setText(QStringLiteral("01.01.2090 00:00"));
    ui->txtTag_1->setText(QStringLiteral("31.12.2090 23:59"));
    meldungen.clear();
    ui->cmdSuchen->click();
    EXPECT_TRUE(form->Suchergebnis().isEmpty());
    EXPECT_EQ(ui->frmVerarbeitung->Caption(), "Es wurden keine Nachrichten gefunden");
    ASSERT_EQ(form->SuchHistorie().size(), 1);
    // The same search again adds no line; another message type adds one, and both lines
    // restore the same selectors.
    ui->cmdSuchen->click();
    ASSERT_EQ(form->SuchHistorie().size(), 1);
    ASSERT_GT(ui->cmbNT->ListCount(), 1);
    ui->cmbNT->setListIndex(1);
    ui->cmdSuchen->click();
    ASSERT_EQ(form->SuchHistorie().size(), 2);
    // Exactly one of the two lines ends with the three closing parts unused, the one without a
    // message type. The comparison with != does not say which, because the sorting decides where
    // it stands.
    EXPECT_TRUE(form->SuchHistorie()[0].endsWith(QStringLiteral(")( )( )"))
        != form->SuchHistorie()[1].endsWith(QStringLiteral(")( )( )")));
    for (int i : {0, 1}) {
        // Procedure and date are moved away before each double click, so the values checked below
        // can only come from the history line.
        ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
        ui->txtTag_0->setText(QStringLiteral("01.01.2001 00:00"));
        ui->lstSuchHistorie->setListIndex(i);
        antworten = {framework::dialog::Antwort::Nein};
        Q_EMIT ui->lstSuchHistorie->DblClick();
        EXPECT_EQ(ui->lblGV->Caption(), "§301 Abs 1 SGB V") << i;
        EXPECT_EQ(ui->txtTag_0->Text(), "01.01.2090 00:00") << i;
        // The message type goes back to the summary line for both entries, also for the one that
        // was searched with a type.
        EXPECT_EQ(ui->cmbNT->ListIndex(), 0) << i;
    }
    // A search restricted to the number list stores no settings.
    const auto gespeichert = [] {
        // Reads the limit out of the stored setting, at index 2. It shows what was saved, while
        // Nachrichtengrenze() gives what is in force in the form.
        return platform::automation::toText(listenvorlage::element(
            platform::automation::getProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(QStringLiteral("dispatch_log"))}),
            2));
    };
    ASSERT_EQ(gespeichert(), "100");
    // Changes the limit in the form alone. The stored value stays at 100 until a search without
    // the restriction writes the settings, and that difference is what the next steps use.
    form->NachrichtengrenzeSetzen(500);
    ui->txtNachrichtenNummern->setText(QStringLiteral("(1)"));
    antworten = {framework::dialog::Antwort::Ja};
    ui->chbEingeschränkteSuche->setValue(1);
    meldungen.clear();
    ui->cmdSuchen->click();
    EXPECT_EQ(gespeichert(), "100");
    EXPECT_EQ(form->SuchHistorie().size(), 2);
    ui->chbEingeschränkteSuche->setValue(0);
    // The first unrestricted search after the change writes 500. The restricted one above left
    // both the setting and the history alone.
    ui->cmdSuchen->click();
    EXPECT_EQ(gespeichert(), "500");
}

TEST_F(Versandprotokoll, NummernsucheNurFuerAlleMandanten)
{
    // The number search is offered to users who may see every client only.
    öffnen(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(ui->frmNummern->isHidden());
    EXPECT_TRUE(ui->chbEingeschränkteSuche->isHidden());
    EXPECT_EQ(ui->cmbMandanten->List(0), "<alle Mandanten des Benutzers>");
}

TEST(VersandRechte, MandantenNummernAusDenRechten)
{
    // The rights name the clients separated by ";", and the function turns them into a bracketed
    // list for a condition: "12;15" becomes "(12, 15)". One number gets brackets too, and an empty
    // text gives the bare pair.
    EXPECT_EQ(versand::MandantenNummernListe(QStringLiteral("12;15")), "(12, 15)");
    EXPECT_EQ(versand::MandantenNummernListe(QStringLiteral("3")), "(3)");
    EXPECT_EQ(versand::MandantenNummernListe(QString()), "()");
    // Only numbers, each once.
    EXPECT_EQ(versand::MandantenNummernListe(QStringLiteral("1) OR (1=1")), "(1)");
}

TEST_F(Versandprotokoll, SortierungNachBetragUndAbsteigend)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GE(g->Rows(), 5);
    // Cut down to four rows below the header, so that the values, the result list and the expected
    // order can all be given in full.
    g->setRows(5);
    const int spalte = 2;
    const int nummer = g->Cols() - 1;
    // A header holding "betrag" in any case sorts by number; keys that are equal keep their
    // order ascending and turn round descending.
    struct Fall
    {
        // Each case names the header, the direction and the expected order of the cells. The
        // header is part of the case, because it decides between sorting by number and by text.
        const char* kopf;
        bool aufsteigend;
        std::vector<const char*> erwartet;
    };
    // By number the text "x" comes before 9,50 and 10,00. By text "10,00" comes before "9,50",
    // since "1" is lower than "9". The two equal "x" in rows 3 and 4 show what happens to equal
    // keys.
    const std::vector<const char*> werte {"10,00", "9,50", "x", "x"};
    for (const Fall& f : {Fall {"Rechnungsbetrag", true, {"x", "x", "9,50", "10,00"}},
             Fall {"Betrag", true, {"x", "x", "9,50", "10,00"}},
             Fall {"Text", true, {"10,00", "9,50", "x", "x"}},
             Fall {"Text", false, {"x", "x", "9,50", "10,00"}}}) {
        g->setTextMatrix(0, spalte, QString::fromUtf8(f.kopf));
        for (int r = 1; r <= 4; ++r) {
            g->setTextMatrix(r, spalte, QString::fromUtf8(werte[size_t(r - 1)]));
            // Rows and result list are numbered 1 to 4 again in each round, since the sorting of
            // the round before has moved both.
            g->setTextMatrix(r, nummer, QString::number(r));
        }
        form->SuchergebnisSetzen({1, 2, 3, 4});
        form->SpalteSortieren(spalte, f.aufsteigend);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(zelle(r, spalte), QString::fromUtf8(f.erwartet[size_t(r - 1)])) << f.kopf << " row " << r;
        // The result follows the rows: each row keeps its number.
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(QString::number(form->Suchergebnis()[r - 1]), zelle(r, nummer)) << f.kopf;
        // The equal keys came from rows 3 and 4. Descending they must appear as 4, 3, while an
        // ascending sort would leave them as 3, 4.
        if (!f.aufsteigend) {
            EXPECT_EQ(zelle(1, nummer), "4");
            EXPECT_EQ(zelle(2, nummer), "3");
        }
    }
}

namespace
{
// Sends the press straight to the widget and returns after it has been handled, so the caption can
// be checked at once. There is no release event: the selectors react to the press alone.
void drücken(QWidget* w, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), knopf, knopf, tasten);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

TEST_F(Versandprotokoll, AuswahlSchalterImGleichschritt)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // After the start both results are chosen, the third state of the round that follows. The
    // first press therefore leads to "fehlerhafte Nachrichten".
    EXPECT_EQ(ui->lblStatus->Caption(), "fehlerhafte + positive");
    // The first round after the start goes back to the first state, the next on to the
    // dispatch states, which hide the cut-off selector.
    for (const char* z : {"fehlerhafte Nachrichten",
             "positive Nachrichten",
             "fehlerhafte + positive",
             "nicht versendete Nachrichten",
             "versendete Nachrichten",
             "fehlerhafte Nachrichten"}) {
        drücken(ui->lblStatus, Qt::LeftButton);
        EXPECT_EQ(ui->lblStatus->Caption(), QString::fromUtf8(z));
        // True for both dispatch states, because "nicht versendete Nachrichten" contains the word
        // too. The menu mark two lines on is compared with the full caption for the same reason.
        const bool versand = QString::fromUtf8(z).contains(QLatin1String("versendete"));
        EXPECT_EQ(ui->lblAbgegrenzt->isHidden(), versand) << z;
        EXPECT_EQ(form->mnuVersendet->isChecked(), QString::fromUtf8(z) == QLatin1String("versendete Nachrichten"));
    }
    // "Alle Nachrichten" brings the cut-off selector back and the status to both results.
    form->mnuVersendet->trigger();
    EXPECT_EQ(ui->lblStatus->Caption(), "versendete Nachrichten");
    EXPECT_FALSE(form->mnuNichtVersendet->isChecked());
    EXPECT_TRUE(ui->lblAbgegrenzt->isHidden());
    // trigger() toggles a checkable action before its handler runs. Clearing the mark first makes
    // the trigger switch the entry on.
    form->mnuAlleNachrichten->setChecked(false);
    form->mnuAlleNachrichten->trigger();
    EXPECT_FALSE(ui->lblAbgegrenzt->isHidden());
    EXPECT_EQ(ui->lblAbgegrenzt->Caption(), "alle Nachrichten");
    EXPECT_EQ(ui->lblStatus->Caption(), "fehlerhafte + positive");
    EXPECT_FALSE(form->mnuVersendet->isChecked());
    // "Fehlerhafte" off while "Positive" is off switches "Positive" on.
    drücken(ui->lblStatus, Qt::LeftButton);
    EXPECT_EQ(ui->lblStatus->Caption(), "nicht versendete Nachrichten");
    // Here the mark is set first so that the trigger switches the entry off. In the state "nicht
    // versendete" neither result is chosen, and taking "Fehlerhafte" away would leave nothing, so
    // "Positive" steps in.
    form->mnuFehlerhaft->setChecked(true);
    form->mnuFehlerhaft->trigger();
    EXPECT_TRUE(form->mnuPositiv->isChecked());
    EXPECT_EQ(ui->lblStatus->Caption(), "positive Nachrichten");
    // A right press resets the selector; with Shift it opens the list, the direction with
    // both marks at once.
    drücken(ui->lblStatus, Qt::RightButton);
    EXPECT_EQ(ui->lblStatus->Caption(), "fehlerhafte + positive");
    EXPECT_TRUE(ui->lstStatus->isHidden());
    drücken(ui->lblRichtung, Qt::LeftButton);
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    EXPECT_FALSE(form->mnuEmpfangen->isChecked());
    drücken(ui->lblRichtung, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(ui->lstRichtung->isHidden());
    // Both marks are set while the list is open, yet the caption still reads "Senden". It changes
    // only with the choice from the list, and index 1 stands for "Empfangen".
    EXPECT_TRUE(form->mnuSenden->isChecked());
    EXPECT_TRUE(form->mnuEmpfangen->isChecked());
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    ui->lstRichtung->setListIndex(1);
    Q_EMIT ui->lstRichtung->Click();
    EXPECT_EQ(ui->lblRichtung->Caption(), "Empfangen");
    EXPECT_TRUE(ui->lstRichtung->isHidden());
    // The status "V" shows condensed messages and restores "Verdichtungen ausblenden" after.
    for (bool vorher : {true, false}) {
        // Run with the mark set and cleared: "V" clears it in both cases, and leaving "V" has to
        // bring back the state from before and not simply a set mark.
        form->mnuVerdichtungen->setChecked(vorher);
        ui->cmbNachrichtenStatus->setListIndex(8);
        // Makes sure that index 8 still is the status "V"; a new entry in the list would otherwise
        // let the checks below test another status.
        ASSERT_TRUE(ui->cmbNachrichtenStatus->Text().startsWith(QLatin1Char('V')));
        Q_EMIT ui->cmbNachrichtenStatus->Click();
        EXPECT_FALSE(form->mnuVerdichtungen->isChecked());
        EXPECT_FALSE(ui->chkNicht->isEnabled());
        ui->cmbNachrichtenStatus->setListIndex(0);
        Q_EMIT ui->cmbNachrichtenStatus->Click();
        EXPECT_EQ(form->mnuVerdichtungen->isChecked(), vorher);
        EXPECT_TRUE(ui->chkNicht->isEnabled());
    }
}

TEST_F(Versandprotokoll, HeuteDatumsartUndVergleiche)
{
    öffnen();
    // The processing date is the default kind; "Heute" shows today, a second press the week.
    EXPECT_TRUE(ui->optDatumTyp_1->Value());
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString woche = QDate::currentDate().addDays(-7).toString(QStringLiteral("dd.MM.yyyy"));
    // The presses alternate between today and the past seven days. The third round shows that the
    // button returns to today; the end of the period is today at 23:59 throughout.
    for (const QString& von : {heute, woche, heute}) {
        ui->cmdHeute->click();
        EXPECT_EQ(ui->txtTag_0->Text(), von + QStringLiteral(" 00:00"));
        EXPECT_EQ(ui->txtTag_1->Text(), heute + QStringLiteral(" 23:59"));
    }
    // Another date kind keeps valid dates and fills invalid ones with its default period.
    ui->txtTag_0->setText(QStringLiteral("01.02.2020 00:00"));
    ui->optDatumTyp_0->setValue(true);
    Q_EMIT ui->optDatumTyp_0->Click();
    EXPECT_EQ(ui->txtTag_0->Text(), "01.02.2020 00:00");
    // The same date kind is clicked twice, so only the validity of the date makes the difference:
    // a valid date is kept, and an unreadable one is replaced by today less the procedure's
    // standard number of days.
    ui->txtTag_0->setText(QStringLiteral("kein Datum"));
    Q_EMIT ui->optDatumTyp_0->Click();
    EXPECT_EQ(ui->txtTag_0->Text(),
        QDate::currentDate().addDays(-form->AktuellesVerfahren()->StandardTage).toString(QStringLiteral("dd.MM.yyyy"))
            + QStringLiteral(" 00:00"));
    // The comparisons in their order; "zwischen" alone shows the second value field.
    for (const char* o :
        {"ist gleich", "enthält nicht", "beginnt mit", "zwischen", "ist leer", "ist nicht leer", "enthält"}) {
        // Seven presses lead through the list and back to "enthält", the comparison in force at
        // the start.
        drücken(ui->lblBesonderesSuchfeld, Qt::LeftButton);
        EXPECT_EQ(ui->lblBesonderesSuchfeld->Caption(), QString::fromUtf8(o));
        EXPECT_EQ(ui->txtBesonderesSuchfeld_1->isHidden(), QString::fromUtf8(o) != QLatin1String("zwischen")) << o;
    }
    // "D" clears the restriction and the comparison.
    drücken(ui->lblBesonderesSuchfeld, Qt::LeftButton);
    // One press has moved the comparison on to "ist gleich", and the restriction is switched on as
    // well, so that "D" has both to put back.
    ui->chbEingeschränkteSuche->setValue(1);
    ui->cmdDefault->click();
    EXPECT_EQ(ui->chbEingeschränkteSuche->Value(), 0);
    EXPECT_EQ(ui->lblBesonderesSuchfeld->Caption(), "enthält");
    EXPECT_TRUE(ui->optDatumTyp_1->Value());
}

TEST_F(Versandprotokoll, FehlerUndTextsegmentDerZeile)
{
    öffnen();
    // §301 has a text segment column, §302 none; both show the errors of the clicked row.
    for (const char* v : {"§301 Abs 1 SGB V", "§302 SGB V"}) {
        suchen(QString::fromUtf8(v));
        ASSERT_GT(ui->grdNachrichten->Rows(), 1) << v;
        const platform::ui::Grid* g = ui->grdNachrichten;
        const int fehler = form->AktuellesVerfahren()->FehlerSpalte;
        int mitFehler = 0;
        for (int r = 1; r < g->Rows(); ++r) {
            ui->grdNachrichten->setRow(r);
            // Setting the row moves the current cell, and the click fills the two text fields.
            // Both steps are needed for each row.
            Q_EMIT ui->grdNachrichten->Click();
            const QString zelle = g->TextMatrix(r, fehler);
            // The grid writes the text without angle brackets and the field shows it with them. An
            // empty error cell is left out of the comparison.
            if (zelle == QLatin1String("keine Fehler vorhanden")) {
                EXPECT_EQ(form->txtFehlertext->Text(), "<keine Fehler vorhanden>") << v << " row " << r;
            } else if (!zelle.isEmpty()) {
                ++mitFehler;
                EXPECT_NE(form->txtFehlertext->Text(), "<keine Fehler vorhanden>") << v << " row " << r;
            }
            const int textSpalte = form->AktuellesVerfahren()->TextSpalte;
            // A text column of 0 means that the procedure has none. This case and an empty cell
            // lead to the same notice; otherwise the field has to show the cell word for word.
            if (textSpalte == 0 || g->TextMatrix(r, textSpalte).isEmpty()) {
                EXPECT_EQ(form->txtNachrichtenText->Text(), "<kein Text-Segment vorhanden>") << v;
            } else {
                EXPECT_EQ(form->txtNachrichtenText->Text(), g->TextMatrix(r, textSpalte)) << v;
            }
        }
        // Only §301 is required to have rows with errors. Without this check the branch for such
        // rows could go untested in silence.
        if (QString::fromUtf8(v) == QStringLiteral("§301 Abs 1 SGB V")) {
            EXPECT_GT(mitFehler, 0) << "the demo holds faulty §301 messages";
        }
    }
}

TEST_F(Versandprotokoll, CsvTextMitFeindlichenZellen)
{
    öffnen();
    // Picks a message that has a name segment, so the name changed below appears in the CSV line
    // of that very message.
    const QString nummer = wert(QStringLiteral("SELECT MAX(\"Nachricht\") FROM \"SegmentNameAdresse\""));
    ASSERT_FALSE(nummer.isEmpty());
    abfrage(
        QStringLiteral("UPDATE \"SegmentNameAdresse\" SET \"NameVersicherter\" = ? WHERE \"Nachricht\" = ") + nummer,
        {QStringLiteral("=HYPERLINK(\"x\";1);a\"b")});
    // Takes the text that CSV mode shows. It is compared with CsvText() further down, so the
    // window and the function must give the same text.
    QString gezeigt;
    platform::ui::setTextHandler([&](const QString&, const QString& t) { gezeigt = t; });
    form->mnuAusgabeCSV->setChecked(true);
    ui->txtNachrichtenNummern->setText(QLatin1Char('(') + nummer + QLatin1Char(')'));
    ui->cmdAnzeigen->click();
    ASSERT_FALSE(gezeigt.isEmpty());
    EXPECT_EQ(gezeigt, form->CsvText());
    const QStringList zeilen = gezeigt.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line for the header and one for the single message of the number list. Splitting at the
    // line end is fine here, because the changed name holds no line break.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith("Nr;Nachricht;Absender;"));
    // The name stays one cell, quoted, its formula made plain text and no ";" dropped.
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\"'=HYPERLINK(\"\"x\"\";1);a\"\"b\""))) << zeilen[1].toStdString();
    // The header and one row: the grid is set back to its empty form and not filled with the
    // message.
    EXPECT_EQ(ui->grdNachrichten->Rows(), 2) << "no grid rows in CSV mode";
}

TEST_F(Versandprotokoll, WartungUndStandardzustand)
{
    öffnen(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->mnuWartung->menuAction()->isVisible());
    EXPECT_TRUE(form->mnuStornoNeuberechnung->isVisible());
    EXPECT_TRUE(form->mnuLöschen->isVisible());
    // "D" returns to the start state: the procedure, the selectors and the period.
    form->VerfahrenWählen(QStringLiteral("§302 SGB V"));
    // Switching to §302 narrows the direction to "Senden" and disables the entry for receiving, as
    // this procedure is only sent. The reset below has to widen the choice again.
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    EXPECT_FALSE(form->mnuEmpfangen->isEnabled());
    ui->txtTag_0->setText(QStringLiteral("01.01.2001 00:00"));
    ui->cmdDefault->click();
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§301 Abs 1 SGB V");
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden/Empfangen");
    EXPECT_EQ(ui->lblStatus->Caption(), "fehlerhafte + positive");
    EXPECT_EQ(ui->lblAbgegrenzt->Caption(), "alle Nachrichten");
    // The start of the default period depends on the current day, so the check is only that the
    // changed date has gone.
    EXPECT_NE(ui->txtTag_0->Text(), "01.01.2001 00:00");
    // §302 opens its message types on "SLLA".
    form->VerfahrenWählen(QStringLiteral("§302 SGB V"));
    EXPECT_TRUE(ui->cmbNT->Text().startsWith(QStringLiteral("SLLA"))) << ui->cmbNT->Text().toStdString();
}

TEST_F(Versandprotokoll, NachrichtenTypenOeffnenAufIhrerZahl)
{
    öffnen();
    ASSERT_TRUE(form);
    form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::ComboBox* nt = ui->cmbNT;
    ASSERT_GT(nt->ListCount(), 2);
    // The summary line counts the types listed below it and fits the closed box.
    EXPECT_EQ(nt->ListIndex(), 0);
    // The summary line is an entry itself and must not be counted: with 12 entries it names 11.
    EXPECT_EQ(nt->Text(), QStringLiteral("<Alle NachrichtenTypen (%1)>").arg(nt->ListCount() - 1));
    // The measured text must leave 30 pixels of the box free, so that it can be read in full while
    // the list is closed.
    EXPECT_LT(nt->fontMetrics().horizontalAdvance(nt->Text()), nt->width() - 30);
    for (int i = 1; i < nt->ListCount(); ++i)
        EXPECT_TRUE(nt->List(i).contains(QStringLiteral("; "))) << nt->List(i).toStdString();
    // Switches the list from message types to their variants. The summary line has to change its
    // wording and its count with it, without another search.
    ui->chkVariante->setValue(1);
    ASSERT_GT(nt->ListCount(), 1);
    EXPECT_EQ(nt->Text(), QStringLiteral("<Alle NachrichtenTypVarianten (%1)>").arg(nt->ListCount() - 1));
}

TEST_F(Versandprotokoll, DoppelklickOeffnetDieNachrichtInIhremDialog)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    int zeile = 1;
    // Looks for the first admission message, since the dialog number expected below belongs to
    // this type. If there is none, the loop ends at the row count and the next check stops the
    // test.
    while (zeile < ui->grdNachrichten->Rows() && !zelle(zeile, 1).startsWith(QStringLiteral("AUFN")))
        ++zeile;
    ASSERT_LT(zeile, ui->grdNachrichten->Rows());
    ui->grdNachrichten->setRow(zeile);
    Q_EMIT ui->grdNachrichten->DblClick();
    // A reference to the session's list and not a copy, so the later checks see whether a further
    // dialog was started.
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet[0].first, 70); // admission
    // The message number is passed on behind "-P:-N", so message 123 gives "-P:-N123".
    EXPECT_EQ(gestartet[0].second, QStringLiteral("-P:-N") + zelle(zeile, ui->grdNachrichten->Cols() - 1));
    // A "qdek" type gives the notice, an empty number cell nothing; the current cell stays.
    platform::ui::Grid* g = ui->grdNachrichten;
    g->setTextMatrix(zeile, 1, QStringLiteral("qdekDEK; Datenerfassung"));
    // Moves to a column other than the first, so the check on the current cell can show that the
    // double click leaves it where it is.
    g->setCol(2);
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT g->DblClick();
    EXPECT_EQ(gestartet.size(), 1u);
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.constLast(),
        QStringLiteral("Bitte benutzen Sie für die Bearbeitung von DEK-Nachrichten den QS-Client"));
    EXPECT_EQ(g->Row(), zeile);
    EXPECT_EQ(g->Col(), 2);
    // With an empty number there is nothing to open, and this comes before the look at the type:
    // the row still says "qdek", yet the notice does not appear again.
    g->setTextMatrix(zeile, g->Cols() - 1, QString());
    meldungen.clear();
    Q_EMIT g->DblClick();
    EXPECT_EQ(gestartet.size(), 1u);
    EXPECT_TRUE(meldungen.isEmpty());
}

/// The first grid row whose message has one of the status letters; 0 for none.
int zeileMitStatus(platform::ui::Grid* g, const QString& buchstaben)
{
    for (int r = 1; r < g->Rows(); ++r) {
        const QString n = g->TextMatrix(r, g->Cols() - 1);
        // The status is read from the table, because the grid shows a text in its place and not
        // the stored letter.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n);
        // The test for an empty text is needed because contains() is true for one: a message
        // without a status would match any letters.
        if (q.next() && buchstaben.contains(q.value(0).toString()) && !q.value(0).toString().isEmpty())
            return r;
    }
    // 0 is the header row and so cannot be mistaken for a hit. Callers have to check for it before
    // they use the row.
    return 0;
}

TEST_F(Versandprotokoll, ZeilenmenueRechtsklickUndLeeresRaster)
{
    öffnen();
    // The entries of the row menu are addressed by their index. These checks tie a few indexes to
    // their captions and to the second frame, since the tests below rely on the numbers.
    ASSERT_TRUE(form->lblAuswahl(27));
    EXPECT_EQ(form->lblAuswahl(27)->Caption(), "Nachricht anhalten");
    EXPECT_EQ(form->lblAuswahl(33)->Caption(), "X");
    EXPECT_EQ(form->lblAuswahl(14)->parentWidget(), form->frmAuswahl2());
    // Without rows a click closes the menu and does nothing else.
    form->ZeilenmenüZeigen();
    EXPECT_TRUE(form->frmAuswahl()->isVisible());
    Q_EMIT form->lblAuswahl(28)->Click();
    EXPECT_FALSE(form->frmAuswahl()->isVisible());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // A click after a right press does nothing.
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 2);
    form->ZeilenmenüZeigen();
    // The press is sent to the label itself, which remembers the right button. The click that
    // follows is ignored and uses up the mark, so the second click works and closes the menu.
    QMouseEvent rechts(
        QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->lblAuswahl(6), &rechts);
    Q_EMIT form->lblAuswahl(6)->Click();
    EXPECT_TRUE(form->frmAuswahl()->isVisible());
    Q_EMIT form->lblAuswahl(6)->Click();
    EXPECT_FALSE(form->frmAuswahl()->isVisible());
}

// A right press over the grid selects the row under the pointer and opens the row menu there;
// moving with the right button held follows the pointer; a left press puts the menu away.
TEST_F(Versandprotokoll, ZeilenmenueAnDerZeileUnterDemZeiger)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 4);
    // Three rows are left, so all of them lie inside the visible area and there is free space
    // below the last one for the press further down.
    g->setRows(4);
    // The grid has to be laid out before the positions of its cells can be asked for.
    form->show();
    QWidget* fläche = g->viewport();
    // The grid counts its header rows and the model does not: with one fixed row, grid row 3 is
    // model row 2.
    const auto mitte = [g](int zeile) { return g->visualRect(g->model()->index(zeile - g->FixedRows(), 1)).center(); };
    // The events go to the viewport, since this is where a Qt item view receives the mouse. The
    // global position is worked out as well, because the menu opens at the pointer.
    const auto maus = [fläche](QEvent::Type art, QPoint ort, Qt::MouseButton knopf, Qt::MouseButtons knöpfe) {
        QMouseEvent e(art, QPointF(ort), fläche->mapToGlobal(QPointF(ort)), knopf, knöpfe, Qt::NoModifier);
        QCoreApplication::sendEvent(fläche, &e);
    };
    g->setRow(1);
    maus(QEvent::MouseButtonPress, mitte(3), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(g->Row(), 3);
    // The selection must be moved along with the current row, and it covers that one row only.
    EXPECT_EQ(g->SelStartRow(), 3);
    EXPECT_EQ(g->SelEndRow(), 3);
    EXPECT_FALSE(form->frmAuswahl()->isHidden());
    // A move event names no pressed button; the held one is given in the set of buttons. That is
    // how moving with the right button held can be told from plain moving.
    maus(QEvent::MouseMove, mitte(2), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(g->Row(), 2);
    maus(QEvent::MouseButtonPress, mitte(2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(form->frmAuswahl()->isHidden());
    // Below the last row the first one is taken.
    maus(QEvent::MouseButtonPress, QPoint(mitte(3).x(), fläche->height() - 2), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_FALSE(form->frmAuswahl()->isHidden());
    // §137 opens no row menu.
    form->frmAuswahl()->hide();
    suchen(QStringLiteral("§137 SGB V"));
    ASSERT_GT(g->Rows(), 1);
    maus(QEvent::MouseButtonPress, mitte(1), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(form->frmAuswahl()->isHidden());
}

TEST_F(Versandprotokoll, ZeilenmenuePfeileAnhaltenUndBearbeitet)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 2);
    const int letzte = g->Rows() - 1;
    g->setRow(1);
    // Entries 4 and 5 step through the rows and go round at the ends: up from row 1 leads to the
    // last row, and down from there leads back to row 1.
    Q_EMIT form->lblAuswahl(4)->Click();
    EXPECT_EQ(g->Row(), letzte);
    Q_EMIT form->lblAuswahl(5)->Click();
    EXPECT_EQ(g->Row(), 1);

    // A sent message is not held.
    const int gesendet = zeileMitStatus(g, QStringLiteral("S"));
    ASSERT_GT(gesendet, 0);
    const QString sNummer = g->TextMatrix(gesendet, g->Cols() - 1);
    g->setRow(gesendet);
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(27)->Click();
    EXPECT_EQ(meldungen.value(0), "Nachricht bereits versendet, Anhalten daher nicht möglich.");
    // The refusal is also checked in the table, so a message box with a write behind it would not
    // pass.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + sNummer), "S");

    // A checked or faulty one is held; the processing question is answered No.
    const int offen = zeileMitStatus(g, QStringLiteral("CEMR"));
    ASSERT_GT(offen, 0);
    const QString nummer = g->TextMatrix(offen, g->Cols() - 1);
    // Set to not processed, so that the question about the processing state is due when the
    // message is held.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0 WHERE \"Nummer\" = ") + nummer);
    g->setRow(offen);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    Q_EMIT form->lblAuswahl(27)->Click();
    // The notice and the question come in one box. "Nein" refers to the processing state only; the
    // message has been held by then, as the stored "G" shows.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Nachricht wurde angehalten.")));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer), "G");
    EXPECT_FALSE(form->frmAuswahl()->isVisible());

    // Held again: refused. Processed: asked, set, then refused as already processed.
    int zeile = 1;
    // The row is looked up by the message number again, since holding the message may have
    // refilled the grid.
    while (zeile < g->Rows() && g->TextMatrix(zeile, g->Cols() - 1) != nummer)
        ++zeile;
    ASSERT_LT(zeile, g->Rows());
    g->setRow(zeile);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(27)->Click();
    EXPECT_EQ(meldungen.value(0), "Nachricht bereits angehalten, Anhalten daher nicht möglich.");
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja};
    // Entry 28 asks first and writes the 2 after "Ja". The same entry on the same row is then
    // answered with a refusal, so a message is not set to processed twice.
    Q_EMIT form->lblAuswahl(28)->Click();
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer), "2");
    g->setRow(zeile);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(28)->Click();
    EXPECT_EQ(meldungen.value(0), "Nachricht bereits im Bearbeitungsstatus 'bearbeitet'.");
}

TEST_F(Versandprotokoll, ZeilenmenueOhneAenderungsrechtUndOhneFallKK)
{
    öffnen(QStringLiteral("AUSKUNFT"));
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    const int offen = zeileMitStatus(g, QStringLiteral("CEMR"));
    ASSERT_GT(offen, 0);
    const QString nummer = g->TextMatrix(offen, g->Cols() - 1);
    // The status from before is kept for comparison, because the test picks a message by any of
    // four letters and does not know which one it got.
    const QString vorher
        = wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer);
    g->setRow(offen);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(27)->Click();
    EXPECT_EQ(meldungen.value(0), "Sie haben keine Berechtigung, Nachrichten zu ändern!");
    // Refused in the dialog and unchanged in the table. The direct call below goes past the menu
    // and has to end in an exception, so the right is checked at the write too and not just where
    // the entry is clicked.
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer), vorher);
    // The stand-in refuses the write too.
    EXPECT_THROW(framework::dialog::kalVORITesDialog::NachrichtStatusSetzen(nummer.toInt(), QStringLiteral("G")),
        platform::automation::AutomationError);
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer), vorher);
    // "Fall KK" of a message without an insurer case starts nothing.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNrKK\" = 0 WHERE \"Nummer\" = ") + nummer);
    meldungen.clear();
    Q_EMIT form->lblAuswahl(21)->Click();
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->gestartet.empty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Versandprotokoll, ZeilenmenueOeffnetFaelleDateienUndFormular)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    // A row whose message belongs to a hospital case and an insurer case.
    int zeile = 1;
    const auto nummerDer = [&](int r) { return g->TextMatrix(r, g->Cols() - 1); };
    // Both case numbers are needed, as the entries below open the hospital case and the insurer
    // case of the same message. NULL and 0 both read as less than 1, so such rows are passed over.
    while (zeile < g->Rows()
        && (wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummerDer(zeile)).toInt()
                < 1
            || wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummerDer(zeile))
                    .toInt()
                < 1))
        ++zeile;
    ASSERT_LT(zeile, g->Rows());
    const QString nummer = nummerDer(zeile);
    const QString fallKH = wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer);
    const QString fallKK = wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer);
    const auto& sitzung = *dialogtest::LocalSession::zuletzt;
    // Clicks an entry for the chosen row and returns the parameter of the dialog it started. If
    // none or more than one was started, the text is empty and the comparison with the expected
    // parameter fails. The row is set each time, because the menu works on the current row.
    const auto geöffnet = [&](int index) {
        g->setRow(zeile);
        const size_t vorher = sitzung.gestartet.size();
        form->ZeilenmenüZeigen();
        Q_EMIT form->lblAuswahl(index)->Click();
        EXPECT_FALSE(form->frmAuswahl()->isVisible()) << index;
        return sitzung.gestartet.size() == vorher + 1 ? sitzung.gestartet.back().second : QString();
    };
    meldungen.clear();
    EXPECT_EQ(geöffnet(17),
        QStringLiteral("-P:-N") + wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + fallKH)
            + QStringLiteral("-F") + fallKH);
    // The insurer case is named by the insurer's number behind "-I" and the case number behind
    // "-N"; the hospital case above uses "-N" and "-F" for the two.
    EXPECT_EQ(geöffnet(21),
        QStringLiteral("-P:-I") + wert(QStringLiteral("SELECT \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ") + fallKK)
            + QStringLiteral("-N") + fallKK);
    // The hospital-side files of the shown messages: every file listed is bound to one of them.
    const QString dateien = geöffnet(24);
    ASSERT_TRUE(dateien.startsWith(QStringLiteral(" -P:(")) && dateien.endsWith(QLatin1Char(')')))
        << dateien.toStdString() << meldungen.join('|').toStdString();
    QStringList gezeigt;
    for (int r = 1; r < g->Rows(); ++r)
        gezeigt << nummerDer(r);
    // Cuts the numbers out of " -P:(7, 8)": five characters in front and the closing bracket go,
    // so a text of 10 characters leaves the 4 of "7, 8". Each file must be assigned to at least
    // one of the shown messages.
    for (const QString& datei : dateien.mid(5, dateien.size() - 6).split(QStringLiteral(", ")))
        EXPECT_GT(
            wert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ") + datei
                + QStringLiteral(" AND \"Nachricht\" IN (") + gezeigt.join(QStringLiteral(", ")) + QLatin1Char(')'))
                .toInt(),
            0)
            << datei.toStdString();
    // The message form goes to the document output with the window caption and the number.
    g->setRow(zeile);
    Q_EMIT form->lblAuswahl(25)->Click();
    ASSERT_FALSE(sitzung.ausgaben.empty());
    EXPECT_EQ(sitzung.ausgaben.back().first, QStringLiteral("Nachrichtenformulare"));
    const Variant werte = sitzung.ausgaben.back().second;
    ASSERT_TRUE(werte.isArray());
    const auto& liste = werte.asArray();
    // The first element belongs to the caption, so the message number is the second, counted from
    // the lower bound.
    EXPECT_EQ(platform::automation::toText(liste.at(liste.lowerBound() + 1)), nummer);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Versandprotokoll, NachrichtenformulareAusDemOptionsmenue)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    auto* optionen = form->findChild<QMenu*>(QStringLiteral("mnuOptionen"));
    ASSERT_TRUE(optionen);
    ASSERT_FALSE(optionen->actions().isEmpty());
    // The entry is taken by its place and then checked by its text, so it has to stay the first
    // one in the options menu.
    QAction* erste = optionen->actions().first();
    EXPECT_EQ(erste->text(), QStringLiteral("Nachrichtenformulare drucken"));
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    // Counted before the trigger, so that exactly one output for all messages is expected and not
    // one for each.
    const size_t vorher = ausgaben.size();
    erste->trigger();
    ASSERT_EQ(ausgaben.size(), vorher + 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(ausgaben.back().first, QStringLiteral("Nachrichtenformulare"));
    // The caption first, then every shown result's number in grid order.
    const auto& liste = ausgaben.back().second.asArray();
    QStringList nummern;
    // Starts behind the first element, which holds the caption. The numbers are compared as lists,
    // so order and count have to match the grid.
    for (qint32 i = liste.lowerBound() + 1; i <= liste.upperBound(); ++i)
        nummern << platform::automation::toText(liste.at(i));
    QStringList gezeigt;
    for (int r = 1; r < g->Rows(); ++r)
        gezeigt << g->TextMatrix(r, g->Cols() - 1);
    EXPECT_EQ(nummern, gezeigt);
    // The first element is an array of its own, and its first entry is the window caption.
    EXPECT_EQ(platform::automation::toText(liste.at(liste.lowerBound()).asArray().at(0)), form->windowTitle());
}

TEST_F(Versandprotokoll, CsvDateiDerAngezeigtenSeite)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 2);
    // A hostile cell: separator, quotes, a formula trigger and a line break.
    const QString feindlich = QStringLiteral("=HYPERLINK(\"x\";\"y\")\r\nzweite");
    // The text is written into the grid and not into the data. It can appear in the file only if
    // the export takes the shown cells.
    g->setTextMatrix(1, 8, feindlich);
    QTemporaryDir ordner;
    // Two boxes come up in this order: the question before the export and the notice after it. The
    // notice is therefore message 1, counted from 0.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    const QString pfad = form->AngezeigteNachrichtenExportieren(ordner.path());
    ASSERT_FALSE(pfad.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen.value(1), "Export abgeschlossen");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray roh = datei.readAll();
    EXPECT_TRUE(roh.startsWith("\xEF\xBB\xBF")); // spreadsheets read the umlauts as UTF-8
    // The byte order mark is three bytes long and is cut off before the text is decoded; otherwise
    // the first header cell would not match.
    const QString inhalt = QString::fromUtf8(roh.mid(3));
    // Splitting at the line end also cuts through the cell that holds a line break. So only the
    // header and the beginning of the first row are read from this list, and the cell is looked
    // for in the whole text.
    const QStringList zeilen = inhalt.split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen.value(0), framework::base::CsvText::Zeile([&] {
        QStringList kopf;
        for (int c = 0; c < g->Cols(); ++c)
            kopf << g->TextMatrix(0, c);
        return kopf;
    }()));
    // The cell without its quotes and ";", neutralised, its line break kept inside quotes; the
    // rows are those of the page.
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\"'=HYPERLINK(xy)\r\nzweite\""))) << inhalt.left(600).toStdString();
    EXPECT_TRUE(zeilen.value(1).startsWith(QStringLiteral("1;")));
    // An existing file is overwritten only after the question.
    meldungen.clear();
    // The file from the first export is still in the folder under the same name. "Ja" allows the
    // export and "Nein" keeps the existing file, so no path comes back.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    EXPECT_TRUE(form->AngezeigteNachrichtenExportieren(ordner.path()).isEmpty());
    EXPECT_TRUE(meldungen.value(1).contains(QStringLiteral("überschrieben"))) << meldungen.join('|').toStdString();
    // The shared export cases get two functions: one sets the given name and exports into the
    // given folder, the other tells where the file is to be found, as "Liste.csv" in that folder.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        form->txtExportCSV()->setText(name);
                                        form->AngezeigteNachrichtenExportieren(ordner);
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
}

TEST_F(Versandprotokoll, ErgebnisfilterVerfeinernNeuUndAbbrechen)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    const int zeilen = g->Rows() - 1;
    ASSERT_GT(zeilen, 5);
    // A copy of the result before any filter. Ending the filter has to bring back the same numbers
    // in the same order.
    const QList<qint32> vorher = form->Suchergebnis();
    // The message column by text, refined by "enthält nicht".
    form->FilterAnwenden(1, QStringLiteral("enthält"), QStringLiteral("aufn"));
    ASSERT_TRUE(form->FilterAktiv());
    // The filter text was "aufn" and the rows begin with "AUFN", so upper and lower case make no
    // difference.
    const int aufnahmen = g->Rows() - 1;
    ASSERT_GT(aufnahmen, 0);
    for (int r = 1; r < g->Rows(); ++r)
        EXPECT_TRUE(g->TextMatrix(r, 1).startsWith(QStringLiteral("AUFN"))) << g->TextMatrix(r, 1).toStdString();
    EXPECT_EQ(form->Suchergebnis().size(), aufnahmen);
    EXPECT_TRUE(form->FilterAnzahlText().startsWith(
        QStringLiteral("Filter: ") + QString::number(aufnahmen) + QStringLiteral(" von ") + QString::number(zeilen)));
    EXPECT_TRUE(ui->frmVerarbeitung->Caption().endsWith(QStringLiteral(" # Filter")));
    // Without the last argument a filter works on the rows left by the one before. These all
    // contain "AUFN", so nothing remains, which also gives the new filter below a clear starting
    // point.
    form->FilterAnwenden(1, QStringLiteral("enthält nicht"), QStringLiteral("AUFN"));
    EXPECT_EQ(g->Rows(), 2); // no row left: one empty grid row
    EXPECT_TRUE(form->Suchergebnis().isEmpty());
    // "Neu" filters the rows of the search again; the status column by its stored letter.
    form->FilterAnwenden(
        form->AktuellesVerfahren()->StatusSpalte, QStringLiteral("enthält"), QStringLiteral("S"), {}, true);
    // The grid shows the status as text, while the filter was given the letter. The stored value
    // is therefore read for each row.
    for (int r = 1; r < g->Rows(); ++r)
        EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                      + g->TextMatrix(r, g->Cols() - 1)),
            "S");
    // Every row has a cut-off state; the entries count the shown rows.
    const QStringList stati = form->AbgrenzStatusLaden();
    ASSERT_GE(stati.size(), 2);
    EXPECT_EQ(stati[0], "<keine Auswahl>");
    int summe = 0;
    // An entry has the form "state  /  count", so the part behind the separator is the number. The
    // loop starts at 1 because entry 0 stands for no choice.
    for (qsizetype i = 1; i < stati.size(); ++i)
        summe += stati[i].section(QStringLiteral("  /  "), 1).toInt();
    // The counts add up to the number of rows only if each row is counted under exactly one state.
    EXPECT_EQ(summe, g->Rows() - 1);
    form->FilterBeenden();
    EXPECT_FALSE(form->FilterAktiv());
    EXPECT_EQ(g->Rows() - 1, zeilen);
    EXPECT_EQ(form->Suchergebnis(), vorher);
    EXPECT_FALSE(ui->frmVerarbeitung->Caption().contains(QStringLiteral(" # Filter")));
}

TEST_F(Versandprotokoll, SammelAnhaltenZaehltNurHaltbare)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    const int gesendet = zeileMitStatus(g, QStringLiteral("S"));
    const int offen = zeileMitStatus(g, QStringLiteral("CEMR"));
    ASSERT_GT(gesendet, 0);
    ASSERT_GT(offen, 0);
    int zweite = offen + 1;
    // Looks for a second message that can be held, starting behind the first. One sent and two
    // open messages make the count "2 of 3" come out.
    while (zweite < g->Rows()
        && !QStringLiteral("CEMR").contains(
            wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                + g->TextMatrix(zweite, g->Cols() - 1))))
        ++zweite;
    ASSERT_LT(zweite, g->Rows());
    const QList<qint32> nummern {g->TextMatrix(gesendet, g->Cols() - 1).toInt(),
        g->TextMatrix(offen, g->Cols() - 1).toInt(),
        g->TextMatrix(zweite, g->Cols() - 1).toInt()};
    meldungen.clear();
    // "Nein" answers the question whether the messages are to be set to processed as well, and
    // "OK" closes the box with the count.
    antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::OK};
    EXPECT_EQ(form->SammelStatusSetzen(true, nummern), 2);
    EXPECT_EQ(meldungen.value(1), "Nachrichten angehalten Anzahl: 2 von 3") << meldungen.join('|').toStdString();
    // The sent message is passed over without its status being touched; the other two are now "G".
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                  + QString::number(nummern[0])),
        "S");
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtStatus\" = 'G' AND \"Nummer\" IN (")
            + QString::number(nummern[1]) + QLatin1Char(',') + QString::number(nummern[2]) + QLatin1Char(')')),
        "2");
    // "Bearbeitet" counts only the messages not processed yet.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 2 WHERE \"Nummer\" = ")
        + QString::number(nummern[0]));
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0 WHERE \"Nummer\" IN (")
        + QString::number(nummern[1]) + QLatin1Char(',') + QString::number(nummern[2]) + QLatin1Char(')'));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // With false as the first argument the same function sets messages to processed. One of the
    // three was made processed beforehand, so two are counted; the sent message is not left out
    // here for being sent, but for its processing state.
    EXPECT_EQ(form->SammelStatusSetzen(false, nummern), 2);
    EXPECT_EQ(meldungen.value(0), "Nachrichten auf bearbeitet gesetzt Anzahl: 2 von 3");
}

TEST_F(Versandprotokoll, LoeschenPhysischLogischUndGesendetBleibt)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 4);
    const qint32 l = g->TextMatrix(1, g->Cols() - 1).toInt();
    const qint32 s = g->TextMatrix(2, g->Cols() - 1).toInt();
    const qint32 c = g->TextMatrix(3, g->Cols() - 1).toInt();
    // Gives a message a known status and recipient, so each of the three ways through the deletion
    // is met once, whatever the demo holds.
    const auto setzen = [](qint32 n, const char* status, const char* empfänger) {
        abfrage(
            QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = ?, \"Empfänger\" = ? WHERE \"Nummer\" = ?"),
            {QString::fromUtf8(status), QString::fromUtf8(empfänger), qlonglong(n)});
    };
    setzen(l, "L", "KK");
    setzen(s, "S", "KK");
    setzen(c, "C", "KK");
    meldungen.clear();
    // The boxes follow each other: the question about messages already marked as deleted, the
    // notice on sent ones and the result. The answers have to stand in this order.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    const QString ergebnis = form->NachrichtenLöschen({l, s, c});
    EXPECT_EQ(ergebnis, "Gelöschte Nachrichten Anzahl: 2 //  nicht gelöschte Meldungen (da bereits versendet): 1");
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Sollen Nachrichten im Status 'gelöscht'")));
    EXPECT_EQ(meldungen[1], "Bereits an den Kostenträger gesendete Nachrichten dürfen nicht gelöscht werden!");
    EXPECT_EQ(meldungen[2], ergebnis);
    // The message that was "L" is gone from the table, the sent one is unchanged, and the checked
    // one has only been marked "L". So a first deletion marks and a second one removes, and both
    // count as deleted in the result.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(l)), "0");
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(s)),
        "S");
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(c)),
        "L");
    EXPECT_FALSE(form->Suchergebnis().contains(l));
    // The notice on sent messages shows once per run of the program.
    meldungen.clear();
    // One answer is enough now, since the notice was already shown by the call above and only the
    // result box is left.
    antworten = {framework::dialog::Antwort::OK};
    form->NachrichtenLöschen({s});
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Gelöschte Nachrichten Anzahl: 0 //  nicht gelöschte Meldungen (da bereits versendet): 1")});
}

// Takes pictures of the dialog in its main states. Each frame is hidden before the next one opens,
// so that it does not cover the next picture.
TEST_F(Versandprotokoll, Bildschirmfoto)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    bild(QStringLiteral("dispatch_log"));
    form->ZeilenmenüZeigen();
    bild(QStringLiteral("dispatch_log_zeilenmenue"));
    form->frmAuswahl()->hide();
    form->NachrichtHinweisÖffnen(zelle(1, ui->grdNachrichten->Cols() - 1).toInt());
    bild(QStringLiteral("dispatch_log_notiz"));
    form->frmBearbeitungsStatus->hide();
    form->MultikopieÖffnen();
    bild(QStringLiteral("dispatch_log_multikopie"));
    form->frmMultikopie->hide();
    ui->lblHistory->Click();
    ui->lstSuchHistorie->setListIndex(0);
    Q_EMIT ui->lstSuchHistorie->Click();
    bild(QStringLiteral("dispatch_log_historie"));
    ui->frmSuchHistorie->hide();
    ui->frmTreffer->show();
    // A frame that is merely shown may lie beneath its siblings; raising it puts it on top for the
    // picture.
    ui->frmTreffer->raise();
    bild(QStringLiteral("dispatch_log_treffer"));
    ui->frmTreffer->hide();
    ui->cmdErweiterteSuche->click();
    ui->cmbFachabteilung->setListIndex(1);
    bild(QStringLiteral("dispatch_log_erweitert"));
}

} // namespace

namespace
{

TEST_F(Versandprotokoll, RasterWächstMitDemFenster)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    // The size after showing is the design size and at the same time the minimum, so the controls
    // can move apart but are not pushed into each other.
    const QSize entwurf = form->size();
    EXPECT_EQ(form->minimumSize(), entwurf);
    EXPECT_GT(form->maximumWidth(), entwurf.width()) << "the window can be enlarged";
    platform::ui::Grid* g = ui->grdNachrichten;
    const QRect raster = g->geometry();
    const QPoint schließen = ui->cmdSchließen->pos();
    form->resize(entwurf + QSize(200, 300));
    // Lets the pending resize and layout events run before the positions are read.
    QCoreApplication::processEvents();
    // The grid takes up the whole gain of 200 by 300 pixels, and the close button moves by the
    // same amount, so it keeps its distance to the lower right corner.
    EXPECT_EQ(g->height(), raster.height() + 300);
    EXPECT_EQ(g->width(), raster.width() + 200);
    EXPECT_EQ(ui->cmdSchließen->pos(), schließen + QPoint(200, 300));
    // Back to the design size: everything where it was.
    form->resize(entwurf);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->geometry(), raster);
    EXPECT_EQ(ui->cmdSchließen->pos(), schließen);
}

} // namespace

namespace
{

// Each kind of installation: the messages of a procedure as the clerk sees them in the list and
// in the panel that copies them to other insurers, where each row names its message whole (a
// text of 470 pixels cut the insurer, the case and the patient).
class VersandprotokollJeArt : public versand::test::Versandprotokoll,
                              public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    // The base settings are made first and the kind of installation is set after them, so the
    // parameter has the last word and everything else stays as in the other tests.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandprotokoll::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

TEST_P(VersandprotokollJeArt, LaengsteInhalteStehenUngeschnitten)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    // The findings of all procedures and both views are gathered, so one run shows every cut text
    // of this kind of installation.
    QStringList befund;
    int mitNachrichten = 0;
    for (const char* verfahren : {"§301 Abs 1 SGB V", "§302 SGB V", "§301 Abs 4 SGB V XML"}) {
        // Not every kind of installation offers every procedure, so one that cannot be chosen is
        // skipped. The count of procedures with messages makes sure that not all of them were.
        if (!form->VerfahrenWählen(QString::fromUtf8(verfahren)))
            continue;
        suchen(QString::fromUtf8(verfahren));
        QCoreApplication::processEvents();
        befund << programmbasis::test::längsteInhalteBefund(form);
        // An empty result can still leave one empty row in the grid, so the row count alone does
        // not tell whether there is a message to copy.
        if (ui->grdNachrichten->Rows() < 2 || zelle(1, 1).isEmpty())
            continue;
        ++mitNachrichten;
        form->MultikopieÖffnen();
        QCoreApplication::processEvents();
        // The panel may not have been created or may not have opened for this procedure, so both
        // are asked before it is examined.
        if (form->frmMultikopie && form->frmMultikopie->isVisible())
            befund << programmbasis::test::längsteInhalteBefund(form);
        if (form->frmMultikopie)
            form->frmMultikopie->hide();
    }
    EXPECT_GT(mitNachrichten, 0);
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

// Creates one run of the test for each kind of installation, with the kind in its name, so a
// failure shows where the text was cut.
INSTANTIATE_TEST_SUITE_P(
    Arten, VersandprotokollJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

/// At the provider's installation, as its clerk.
class VersandprotokollLE : public versand::test::Versandprotokoll
{
protected:
    // Works like the override above but with a fixed kind: the base settings first, then the
    // provider's demo data.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandprotokoll::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

// The prescription billing's misdirected flag and the insurer's error texts stand in their
// columns, as the messages hold them: both columns stayed empty. Each kind goes its own way.
TEST_F(VersandprotokollLE, RezeptlisteZeigtIrrläuferUndFehler)
{
    öffnen(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    suchen(QStringLiteral("§300 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    // The columns are found by their headers and not by fixed positions. 0 stands for not found,
    // which is possible because column 0 holds the running number and the search starts at 1.
    int irrläufer = 0, fehler = 0;
    for (int c = 1; c < g->Cols(); ++c) {
        if (g->TextMatrix(0, c) == QStringLiteral("Irrläufer"))
            irrläufer = c;
        if (g->TextMatrix(0, c) == QStringLiteral("Fehler"))
            fehler = c;
    }
    ASSERT_GT(irrläufer, 0);
    ASSERT_GT(fehler, 0);
    int von = 0;
    for (int c = 1; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c) == QStringLiteral("Von"))
            von = c;
    ASSERT_GT(von, 0);
    int mitIrrläufer = 0, mitFehler = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        const QString nummer = zelle(r, g->Cols() - 1);
        // The insurer's corrections come from the insurer, the prescription data go to it (back
        // only with its error); both went either way.
        if (zelle(r, 1).startsWith(QLatin1String("KKOR"))) {
            EXPECT_EQ(zelle(r, von), QStringLiteral("KK")) << nummer.toStdString();
        }
        // Prescription data without an error text must come from the "KH" side. Rows with an error
        // are left out, because those can also be on their way back.
        if (zelle(r, 1).startsWith(QLatin1String("ABRP")) && zelle(r, fehler).isEmpty()) {
            EXPECT_EQ(zelle(r, von), QStringLiteral("KH")) << nummer.toStdString();
        }
        // MAX over no rows gives NULL, which arrives as an empty text. A message without this
        // segment is thus expected to show an empty cell, with no case of its own.
        const QString flag = wert(
            QStringLiteral("SELECT MAX(\"istIrrläufer\") FROM \"SegmentFunktion300\" WHERE \"Nachricht\" = ") + nummer);
        const QString text = wert(
            QStringLiteral("SELECT MAX(\"Fehlertext\") FROM \"SegmentFehlerMeldung\" WHERE \"Nachricht\" = ") + nummer);
        EXPECT_EQ(zelle(r, irrläufer), flag) << nummer.toStdString();
        // The cell may hold more than the one text that MAX picks, so it has to contain that text;
        // and it must be empty exactly when the message has no error text.
        EXPECT_EQ(zelle(r, fehler).isEmpty(), text.isEmpty()) << nummer.toStdString();
        EXPECT_TRUE(zelle(r, fehler).contains(text)) << nummer.toStdString() << ": " << zelle(r, fehler).toStdString();
        mitIrrläufer += flag == QLatin1String("J");
        mitFehler += !text.isEmpty();
    }
    // At least one misdirected message and one error must have been seen. Otherwise the
    // comparisons above would hold for two empty columns as well.
    EXPECT_GT(mitIrrläufer, 0);
    EXPECT_GT(mitFehler, 0);
    // The picture is taken only on request through the environment variable; the checks do not
    // depend on it.
    if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
        bild(QStringLiteral("versandprotokoll_le_300"));
}

// The nursing-care billing's amounts, postcode, birth date and processing state stand in their
// columns: the catalogue kept none of the first four, and the demo's billing had no state.
TEST_F(VersandprotokollLE, PflegelisteZeigtBeträgeAnschriftUndBearbeitungsstatus)
{
    öffnen(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    suchen(QStringLiteral("§105 SGB XI"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    // Guards against the single empty row of a search without hits, which would otherwise be
    // reported as five empty columns.
    ASSERT_FALSE(zelle(1, 1).isEmpty());
    // Two digits, two digits and four digits with dots between, bound to both ends, so a date with
    // a time behind it does not pass.
    const QRegularExpression tag(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    for (const char* kopf : {"Brutto", "Zuzahlung", "Postleitzahl", "Geburtsdatum", "Bearbeitungsstatus"}) {
        // Searches the column by its header and stops the test with the header's name if it is
        // missing. After that each row must have a value in it, not just one of them.
        int c = 1;
        while (c < g->Cols() && g->TextMatrix(0, c) != QString::fromUtf8(kopf))
            ++c;
        ASSERT_LT(c, g->Cols()) << kopf;
        for (int r = 1; r < g->Rows(); ++r) {
            EXPECT_FALSE(zelle(r, c).isEmpty()) << kopf << " " << r;
            if (QByteArray(kopf) == "Geburtsdatum") {
                EXPECT_TRUE(tag.match(zelle(r, c)).hasMatch()) << zelle(r, c).toStdString();
            }
        }
    }
}

} // namespace
