// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer case dialog through its form against the stand-in's insurer installation: start,
// search, reading and saving a case, its checks, deleting, the messages tab and new messages.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenkasse/tests/kassenfall_fixture.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/kleiner_ordner.h"

namespace
{

using fallkk::test::KassenfallDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

// Adds a choice by IK prefix to the shared fixture. The base class's suchen() picks just a client,
// while these tests also need the insurer set first, because it goes into the hidden condition of
// the search.
class Kassenfall : public KassenfallDialog
{
protected:
    /// Chooses the insurer and the client whose entries begin with these IKs.
    void kasseUndMandantWählen(const QString& ikkk, const QString& ikkh)
    {
        // Entry 0 is "<alle Krankenkassen>", so the search for an IK begins at 1. The loop has no
        // break: with several matches the last one stays selected, and without a match the old
        // selection stays, so callers that depend on the choice must check it.
        for (int i = 1; i < ui->comKrankenkasse->ListCount(); ++i)
            if (ui->comKrankenkasse->List(i).startsWith(ikkk))
                ui->comKrankenkasse->setListIndex(i);
        // The client list is searched from entry 0 on. As above, an IK without an entry leaves the
        // selection as it was and raises no failure here.
        for (int i = 0; i < ui->cmbMandanten->ListCount(); ++i)
            if (ui->cmbMandanten->List(i).startsWith(ikkh))
                ui->cmbMandanten->setListIndex(i);
    }
};

// A start without parameters presets neither an insurer nor a case: the lists are filled, but no
// case is read. The loop over the selection list checks the format of whatever entries are there
// and also passes on an empty list.
TEST_F(Kassenfall, OhneParameterStehenKassenMandantenUndDieLetzten21Tage)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->comKrankenkasse->List(0), QStringLiteral("<alle Krankenkassen>"));
    // More than one entry means at least one real insurer beside the "<alle Krankenkassen>" entry
    // at index 0.
    EXPECT_GT(ui->comKrankenkasse->ListCount(), 1);
    EXPECT_GT(ui->cmbMandanten->ListCount(), 0);
    // 0 stands for "no case read"; a filled selection list alone must not load one.
    EXPECT_EQ(form->gFallKK_Nummer, 0);
    // The selection list shows key; surname, first name in ascending case number order.
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        EXPECT_TRUE(ui->comKennung->List(i).contains(QStringLiteral(", "))) << ui->comKennung->List(i).toStdString();
    // The fixture gathers the texts of message boxes in meldungen. An empty list therefore proves
    // a start without a box, and on failure the joined texts show what came up.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    bild(QStringLiteral("fall_krankenkasse_start"));
}

// Walks through the search helpers of the form in one session: insurer by name, emptying the
// fields, the date label and the key box. The steps build on each other, since the IK found first
// must still stand after the failed search.
TEST_F(Kassenfall, KassensucheWähltDieNächstePassendeKasse)
{
    öffnen();
    // Index 2 is read below, so the list must hold "<alle Krankenkassen>" and at least two
    // insurers.
    ASSERT_GT(ui->comKrankenkasse->ListCount(), 2);
    // The name of the second insurer, typed in lower case, chooses it and its IK.
    const QString eintrag = ui->comKrankenkasse->List(2);
    // Entries read "IK; name". With a nine-digit IK the separator is found at index 9, and adding
    // its 2 characters makes the name start at index 11.
    const QString name = eintrag.mid(eintrag.indexOf(QStringLiteral("; ")) + 2);
    ui->txtKrankenkasseSuchen->setText(name.toLower());
    ui->cmdKrankenkasseSuchen->click();
    EXPECT_EQ(ui->comKrankenkasse->ListIndex(), 2);
    // The IK is the first nine characters of the entry. Comparing it with the form's field shows
    // that the search button takes over the insurer, not just the position in the list.
    EXPECT_EQ(form->gFallKK_IKKK, eintrag.left(9));
    // A text no insurer holds leaves the insurer of the cases as it was.
    ui->txtKrankenkasseSuchen->setText(QStringLiteral("keine solche Kasse"));
    ui->cmdKrankenkasseSuchen->click();
    // What counts after a failed search is the IK used for reading cases. The position in the
    // combo is deliberately left out of this check.
    EXPECT_EQ(form->gFallKK_IKKK, eintrag.left(9));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // "X" empties the search fields.
    ui->txtVorgabeName->setText(QStringLiteral("Muster"));
    ui->txtVorgabeFallNummer->setText(QStringLiteral("12"));
    ui->cmdSelektionLöschen->click();
    EXPECT_TRUE(ui->txtVorgabeName->Text().isEmpty());
    EXPECT_TRUE(ui->txtVorgabeFallNummer->Text().isEmpty());
    // txtVorgabe shows the search condition in words, so it has to become empty together with the
    // fields it was built from.
    EXPECT_TRUE(ui->txtVorgabe->Text().isEmpty());
    // The admission-date label fills the date of a week ago and turns its caption.
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    // The label's signal is emitted directly in place of a mouse click. The date box was emptied
    // just before, so the date found afterwards can come from nothing but this click.
    Q_EMIT ui->lblVorgabeAufnahmedatum->Click();
    const QString vorWoche = QDate::currentDate().addDays(-7).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(ui->txtVorgabeAufnahmeDatum->Text(), vorWoche);
    // The condition text follows the filled date box without a press of the search button. It uses
    // >= here, although the caption checked next ends in "=", so the caption must not be taken for
    // the operator in force.
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("Aufnahmedatum >= \"") + vorWoche + QLatin1Char('"'));
    EXPECT_EQ(ui->lblVorgabeAufnahmedatum->Caption(), QStringLiteral("Aufnahmedatum ="));
    // The typed key is put in upper case.
    ui->txtKennung->setText(QStringLiteral("ab12"));
    // The text is set by code, not typed key by key, so the conversion to upper case has to hang
    // on the change of the text and not on key presses.
    EXPECT_EQ(ui->txtKennung->Text(), QStringLiteral("AB12"));
}

// A start with both parameters must lead straight to the read case, without a search or a click in
// the list. The case number takes precedence over the insurer in the hidden condition.
TEST_F(Kassenfall, StartMitKasseUndNummerLiestDenFall)
{
    // Prefers a case with three messages and falls back to one with two. The helper returns 0 when
    // there is no such case, which the conditional treats as false and the next line catches.
    const qint32 nr = fallMitNachrichten(3) ? fallMitNachrichten(3) : fallMitNachrichten(2);
    ASSERT_GT(nr, 0);
    const QString ikkk = wert(QStringLiteral("SELECT \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr});
    // For insurer 109000001 and case 5 this gives "-I109000001 -N5", the form that
    // StartParameterLesen takes apart.
    öffnen(QStringLiteral("-I") + ikkk + QStringLiteral(" -N") + QString::number(nr));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->gCommandIK, ikkk);
    EXPECT_EQ(form->gCommandNummer, nr);
    // The condition names the case number alone; the IK from the parameter does not show up in it,
    // although gCommandIK keeps it.
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("Nummer = ") + QString::number(nr));
    // A condition on the case number can match just one case, and this single entry is read at
    // once: the next line finds its number in the form.
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_EQ(form->gFallKK_Nummer, nr);
    EXPECT_EQ(ui->txtIKKK->Text(), ikkk);
}

TEST_F(Kassenfall, NamenssucheFindetAuchDieKrankenhausSicht)
{
    // The hospital knows the patient under a name the insurer does not.
    const qint32 nr = fallMitNachrichten(2);
    // FallNr of the insurer case holds the Nummer of its hospital case. That link is needed to
    // rename the patient on the hospital side while the insurer side keeps its own name.
    const QSqlQuery k
        = abfrage(QStringLiteral("SELECT \"FallNr\", \"IKKH\", \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr});
    // The invented name is written before the form opens. It makes the hit unambiguous: one entry
    // in the list can then come from the hospital's record and from nowhere else.
    abfrage(QStringLiteral("UPDATE \"FallKH\" SET \"Name\" = 'Zyxhaus' WHERE \"Nummer\" = ?"), {k.value(0)});
    öffnen();
    kasseUndMandantWählen(k.value(2).toString(), k.value(1).toString());
    // An empty admission date takes that restriction out of the search, so the case is found
    // whatever day the patient was admitted.
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    // "yxha" is the middle of "Zyxhaus" and is typed in lower case, so a hit proves that the
    // search matches parts of a name and not just its beginning.
    ui->txtVorgabeName->setText(QStringLiteral("yxha"));
    ui->cmdSuchen->click();
    ASSERT_EQ(ui->comKennung->ListCount(), 1)
        << ui->txtVorgabe->Text().toStdString() << meldungen.join('|').toStdString();
    // The item data of an entry carries the insurer case number, which identifies the case more
    // reliably than the displayed key and names.
    EXPECT_EQ(ui->comKennung->ItemData(0), nr);
    // A search without a client does nothing.
    ui->cmbMandanten->Clear();
    ui->cmdSuchen->click();
    // With the client list emptied no hospital IK is available for the condition, so the search
    // ends before it builds one and the condition text is left empty.
    EXPECT_TRUE(ui->txtVorgabe->Text().isEmpty());
}

TEST_F(Kassenfall, NummernsucheAlleKassenUndLeererTitel)
{
    const qint32 nr = fallMitNachrichten(2);
    // The hospital and insurer IKs are read from the case itself, so that the choice made in the
    // form is sure to include it.
    const QSqlQuery k
        = abfrage(QStringLiteral("SELECT \"FallNrKH\", \"IKKH\", \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr});
    // An admission number with letters, as hospitals give them.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"FallNrKH\" = 'A2026000' WHERE \"Nummer\" = ?"), {nr});
    öffnen();
    // An insurer chosen, then all insurers again.
    kasseUndMandantWählen(k.value(2).toString(), k.value(1).toString());
    // Guards the helper's silent miss: had no insurer matched, index 0 would still be selected and
    // the way back to "all" would prove nothing.
    ASSERT_GT(ui->comKrankenkasse->ListIndex(), 0);
    ui->comKrankenkasse->setListIndex(0);
    EXPECT_EQ(ui->comKrankenkasse->ListIndex(), 0);
    EXPECT_EQ(ui->comKrankenkasse->Text(), QStringLiteral("<alle Krankenkassen>"));
    // An empty IK is how the form stores "all insurers"; the placeholder text of entry 0 must not
    // end up in this field, as it would become part of the search condition.
    EXPECT_TRUE(form->gFallKK_IKKK.isEmpty());
    ui->txtVorgabeFallNummer->setText(QStringLiteral("A2026000"));
    ui->cmdSuchen->click();
    // The number contains a letter, so it cannot be searched as a plain number. The single hit
    // shows that it is compared as text with the hospital case number.
    ASSERT_EQ(ui->comKennung->ListCount(), 1)
        << ui->txtVorgabe->Text().toStdString() << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->comKennung->ItemData(0), nr);
    ui->comKennung->setListIndex(0);
    // Just the beginning is compared, because the part after the dash depends on the case.
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fall Krankenkasse im Tessaro Server - ")))
        << form->windowTitle().toStdString();
    // The emptied form names no case.
    form->ObjektInitialisieren();
    // The whole title is compared here, so a leftover " - " without a case behind it would fail.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fall Krankenkasse im Tessaro Server"));
}

// Reads one case and compares the boxes with the database for both records, the insurer's (FallKK)
// and the hospital's (FallKH), then looks at the layout of the first three tabs.
TEST_F(Kassenfall, FallLesenZeigtBeideSichten)
{
    öffnen();
    const qint32 nr = fallMitNachrichten(2);
    ASSERT_GT(nr, 0);
    fallÖffnen(nr);
    // The expected values come from a join over FallNr, independent of the way the form reads
    // them. Name and NameVersicherter may differ, so mixing up the two records would show.
    const QSqlQuery k
        = abfrage(QStringLiteral("SELECT k.\"NameVersicherter\", h.\"Name\", k.\"FallNrKH\", k.\"FallNr\", "
                                 "k.\"Versichertenstatus\" FROM \"FallKK\" k JOIN \"FallKH\" h ON "
                                 "h.\"Nummer\" = k.\"FallNr\" WHERE k.\"Nummer\" = ?"),
            {nr});
    EXPECT_EQ(form->gFallKK_Nummer, nr);
    EXPECT_EQ(form->gFallKK_FallNr, k.value(3).toInt());
    EXPECT_EQ(ui->txtName->Text(), k.value(0).toString());
    EXPECT_EQ(ui->txtNameKH->Text(), k.value(1).toString());
    EXPECT_EQ(ui->txtFallNrKH->Text(), k.value(2).toString());
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), k.value(4).toString());
    EXPECT_FALSE(ui->txtNameIKKH->Text().isEmpty());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fall Krankenkasse im Tessaro Server - ")));
    // After reading, the form is in display mode and its boxes are disabled; tests that type into
    // them first switch to change mode.
    EXPECT_FALSE(ui->txtName->isEnabled());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // Tabs 0 to 2 show the case itself. Tab 3 with the messages is filled by its own click and has
    // its own tests.
    for (int tab = 0; tab < 3; ++tab) {
        ui->sstObjekt->setTab(tab);
        bild(QStringLiteral("fall_krankenkasse_tab") + QString::number(tab));
    }
    // The case has no cost coverage: its placeholder and the hospital's name stand whole.
    EXPECT_EQ(ui->txtKostenübernahmeBis->Text(), QStringLiteral("<keine Kostenübernahme vorhanden>"));
    // FensterPrüfen returns its findings as texts; the filter keeps those about cut-off text, so
    // other findings do not fail this test.
    const QStringList abgeschnitten = platform::ui::FensterPrüfen(form).filter(QStringLiteral("abgeschnitten: "));
    EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join('|').toStdString();
}

TEST_F(Kassenfall, AbgeschlossenerFallNenntSeinenBearbeiterUndUnbegrenzteKostenübernahme)
{
    const qint32 nr = fallMitNachrichten(2);
    ASSERT_GT(nr, 0);
    // A set mark for the cost coverage together with an empty end date means unlimited coverage.
    // Without the mark, the same empty date would not tell it apart from a case without coverage.
    // The row is changed before the form opens, so the values are there when the case is read.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"IstAbgeschlossen\" = 1, \"Benutzer\" = 'SACHB1', "
                           "\"MerkmalKostenübernahme\" = 1, \"KostenübernahmeBis\" = NULL WHERE \"Nummer\" = ?"),
        {nr});
    öffnen();
    fallÖffnen(nr);
    EXPECT_EQ(ui->chkFallIstAbgeschlossen->Value(), 1);
    EXPECT_EQ(ui->lblBearbeiter->Caption(), QStringLiteral("druch SACHB1"));
    EXPECT_EQ(ui->txtKostenübernahmeBis->Text(), QStringLiteral("<unbegrenzt>"));
    // The option must agree with the placeholder text, since both are derived from the same mark
    // and the same empty date.
    EXPECT_TRUE(ui->optKOUBUnbegrenzt->Value());
    // An open case names nobody.
    this->schließen();
    // Just the closing mark is reset; the user stays stored in the row. The empty caption after
    // reopening therefore follows from the mark and not from a missing name.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"IstAbgeschlossen\" = 0 WHERE \"Nummer\" = ?"), {nr});
    öffnen();
    fallÖffnen(nr);
    EXPECT_TRUE(ui->lblBearbeiter->Caption().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// The user settings travel as an array whose element 1 is the mark of the menu item. The cases go
// through a set, an empty, an overlong and a too short array in turn, each building on the state
// left by the one before.
TEST_F(Kassenfall, BenutzereinstellungenSetzenDenMenüpunkt)
{
    öffnen();
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // Element 0 is left out as missing; element 1 holds false and takes the mark from the menu
    // item.
    form->setAppIni(Variant(SafeArray::of({Variant::missing(), Variant(false)})));
    EXPECT_FALSE(ui->mnuEinstellungSpeichern->isChecked());
    // An upper bound of 1 means two elements, 0 and 1. Reading the settings back thus gives an
    // array of the same form as the one passed in.
    EXPECT_EQ(form->AppIni().asArray().upperBound(), 1);
    EXPECT_FALSE(platform::automation::toBoolean(form->AppIni().asArray().at(1)));
    // An empty element 1 leaves the mark as it is.
    form->setAppIni(Variant(SafeArray::of({Variant::missing(), Variant(QString())})));
    // Neither an error nor a change: the empty text is not converted to a truth value, so the
    // false set before still stands.
    EXPECT_FALSE(ui->mnuEinstellungSpeichern->isChecked());
    // The third element goes beyond what the menu item needs and must not disturb the reading of
    // element 1.
    form->setAppIni(Variant(SafeArray::of({Variant::missing(), Variant(true), Variant(QStringLiteral("x"))})));
    EXPECT_TRUE(ui->mnuEinstellungSpeichern->isChecked());
    EXPECT_TRUE(ui->mnuEinstellungSpeichern->isEnabled());
    // A stored array of one element leaves the user without the setting.
    form->setAppIni(Variant(SafeArray::of({Variant::missing()})));
    // With one element the upper bound is 0 and there is no element 1. The menu item is disabled
    // instead of reading past the end of the array.
    EXPECT_FALSE(ui->mnuEinstellungSpeichern->isEnabled());
}

// Compares the message list with the database and then follows a double click up to the start
// parameter of the message dialog. The session records the started dialogs instead of running
// them.
TEST_F(Kassenfall, NachrichtenDesFallsUndDoppelklickStartenDenDialog)
{
    öffnen();
    const qint32 nr = fallMitNachrichten(3) ? fallMitNachrichten(3) : fallMitNachrichten(2);
    ASSERT_GT(nr, 0);
    fallÖffnen(nr);
    ui->sstObjekt->setTab(3);
    // The message list is read in answer to the tab's click, so the signal is sent explicitly
    // after the change of tab.
    Q_EMIT ui->sstObjekt->Click(3);
    ASSERT_TRUE(form->NachrichtenGelesen()) << meldungen.join('|').toStdString();
    // Uses the same rule as fallMitNachrichten(): messages without a positive type variant do not
    // count. FallNrKK is stored as text, hence the number is passed as a string.
    const int n = zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNrKK\" = ? AND "
                                      "\"NachrichtenTypVariante\" > 0"),
        {QString::number(nr)});
    EXPECT_EQ(int(form->NachrichtJeZeile().size()), n);
    // One row more than messages, because row 0 is the heading.
    EXPECT_EQ(ui->grdNachrichten->Rows(), n + 1);
    EXPECT_FALSE(ui->scrNachrichten->isVisible());
    EXPECT_TRUE(ui->lblInfotext->Caption().startsWith(QStringLiteral("Nr.: 1 -> ")));
    // Grid rows count from 1 and NachrichtJeZeile() from 0, so row 1 belongs to element 0. This
    // shift returns wherever a row is matched with its message.
    ui->grdNachrichten->setRow(1);
    Q_EMIT ui->grdNachrichten->DblClick();
    ASSERT_EQ(sitzung().gestartet.size(), 1u) << meldungen.join('|').toStdString();
    // The parameter names message, insurer case and hospital case: for message 12 of cases 5 and 7
    // it reads "-P:-N12 -FKK5 -FKH7".
    EXPECT_EQ(sitzung().gestartet[0].second,
        QStringLiteral("-P:-N") + QString::number(form->NachrichtJeZeile()[0]) + QStringLiteral(" -FKK")
            + QString::number(nr) + QStringLiteral(" -FKH") + QString::number(form->gFallKK_FallNr));
    bild(QStringLiteral("fall_krankenkasse_nachrichten"));
}

// Follows the mark for a message in processing from the database to the display, then to its
// disappearance after "Aktualisieren", and at the end reads the list of message numbers from the
// help menu.
TEST_F(Kassenfall, NachrichtInBearbeitungUndNachrichtennummern)
{
    const qint32 nr = fallMitNachrichten(3) ? fallMitNachrichten(3) : fallMitNachrichten(2);
    ASSERT_GT(nr, 0);
    öffnen();
    fallÖffnen(nr);
    ui->sstObjekt->setTab(3);
    Q_EMIT ui->sstObjekt->Click(3);
    // Two messages are needed: one that gets the mark and one that shows that the others stay
    // without it.
    ASSERT_GE(form->NachrichtJeZeile().size(), 2u);
    const qint32 erste = form->NachrichtJeZeile()[0];
    // The first message is put in processing; the refilled list marks it, and only it.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 1 WHERE \"Nummer\" = ?"), {erste});
    // The other messages of the case are set to 0 explicitly, because the stored data could
    // already hold one in processing, which would then carry a mark too.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0 WHERE \"Nummer\" <> ? AND "
                           "\"FallNrKK\" = ?"),
        {erste, QString::number(nr)});
    // The list filled anew as the case is read again with the tab shown.
    fallÖffnen(nr);
    // The case was read again while the messages tab was in front. The list has to be filled
    // without another click on the tab.
    ASSERT_TRUE(form->NachrichtenGelesen());
    // The labels and shapes are numbered by position, so _0 belongs to the changed message just as
    // long as the refilled list keeps its order.
    ASSERT_EQ(form->NachrichtJeZeile()[0], erste);
    auto* pfeil0 = form->findChild<platform::ui::Label*>(QStringLiteral("lblNachrichtRichtung_0"));
    auto* pfeil1 = form->findChild<platform::ui::Label*>(QStringLiteral("lblNachrichtRichtung_1"));
    auto* form0 = form->findChild<platform::ui::Shape*>(QStringLiteral("shpNachricht_0"));
    auto* form1 = form->findChild<platform::ui::Shape*>(QStringLiteral("shpNachricht_1"));
    ASSERT_TRUE(pfeil0 && pfeil1 && form0 && form1);
    // A message in processing is shown in two ways, by a "!" before the direction and by a border
    // of width 2 instead of 1. Both are checked on both messages.
    EXPECT_TRUE(pfeil0->Caption().startsWith(QLatin1Char('!'))) << pfeil0->Caption().toStdString();
    EXPECT_EQ(form0->BorderWidth(), 2);
    EXPECT_FALSE(pfeil1->Caption().startsWith(QLatin1Char('!')));
    EXPECT_EQ(form1->BorderWidth(), 1);
    // The page display after "Aktualisieren" shows the directions without the mark.
    ui->cmdNachrichtAktualisieren->click();
    EXPECT_FALSE(pfeil0->Caption().startsWith(QLatin1Char('!')));
    // The help menu lists the numbers of the messages shown, in the list's order.
    ui->mnuNachrichtenNummern->trigger();
    QStringList nummern;
    for (qint32 n : form->NachrichtJeZeile())
        nummern << QString::number(n);
    // isHidden() asks for the state of the box itself. isVisible() would also be false because of
    // a parent that is not shown, and the form is not shown in this test.
    EXPECT_FALSE(ui->txtNachrichtenNummern->isHidden());
    // The numbers stand in brackets with ", " between them, in the order of the grid: 12 and 15
    // give "(12, 15)".
    EXPECT_EQ(
        ui->txtNachrichtenNummern->Text(), QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Kassenfall, FallOhneNachrichtenHatEineLeereZeile)
{
    öffnen();
    const qint32 nr = fallMitNachrichten(0);
    ASSERT_GT(nr, 0);
    fallÖffnen(nr);
    ui->sstObjekt->setTab(3);
    Q_EMIT ui->sstObjekt->Click(3);
    EXPECT_TRUE(form->NachrichtJeZeile().empty());
    // The grid keeps one empty row below the heading even without messages, so the row count
    // cannot tell "no message" from "one message"; NachrichtJeZeile() can.
    EXPECT_EQ(ui->grdNachrichten->Rows(), 2);
    // The empty row has no element in NachrichtJeZeile(), so a double click on it must end before
    // a message number is looked up.
    Q_EMIT ui->grdNachrichten->DblClick();
    EXPECT_TRUE(sitzung().gestartet.empty());
    ui->mnuNachrichtenNummern->trigger();
    EXPECT_FALSE(ui->txtNachrichtenNummern->isVisible());
}

// Tries to delete a case with messages and one without. The refusal and the deletion use the same
// button, and the database decides whether the row is really still there.
TEST_F(Kassenfall, LoeschenMitNachrichtenAbgelehntOhneErlaubt)
{
    öffnen();
    const qint32 mit = fallMitNachrichten(2);
    fallÖffnen(mit);
    // The mode is set through a function of the namespace and not on the form. It stays in force
    // until it is set again, also for the next case opened.
    V::ModusLöschenSetzen();
    meldungen.clear();
    // The answers are taken in order: yes to the question, then OK to the box with the refusal.
    antworten = {A::Ja, A::OK};
    // cmdNeu carries out the action of the current mode; in delete mode it deletes the case shown.
    ui->cmdNeu->click();
    ASSERT_GE(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen.join('|').contains(QStringLiteral("Dieser Fall kann nicht gelöscht werden,")));
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"Nummer\" = ?"), {mit}), 1);

    // Back to display mode before the next case is opened, so that its search and reading do not
    // run in delete mode.
    V::ModusAnzeigenSetzen(true);
    const qint32 ohne = fallMitNachrichten(0);
    fallÖffnen(ohne);
    V::ModusLöschenSetzen();
    meldungen.clear();
    antworten = {A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"Nummer\" = ?"), {ohne}), 0)
        << meldungen.join('|').toStdString();
}

// Starts new messages and checks their parameters. The first click comes without a chosen type and
// must end with a request to choose one.
TEST_F(Kassenfall, NeueNachrichtStartetMitFallUndVariante)
{
    öffnen();
    const qint32 nr = fallMitNachrichten(2);
    fallÖffnen(nr);
    antworten = {A::OK};
    ui->cmdNachrichtNeu->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Bitte wählen Sie zuerst einen Nachrichtentyp aus!"));
    // Message number 0 stands for a new message; the two case numbers follow as they do for an
    // existing one.
    const QString basis = QStringLiteral("-P:-N0 -FKK") + QString::number(nr) + QStringLiteral(" -FKH")
        + QString::number(form->gFallKK_FallNr);
    // The whole text of an entry has to match. An entry that is not offered leaves the selection
    // unchanged and would show up in the checks that follow.
    const auto wählen = [this](const QString& text) {
        for (int i = 0; i < ui->comNachrichtTyp->ListCount(); ++i)
            if (ui->comNachrichtTyp->List(i) == text)
                ui->comNachrichtTyp->setListIndex(i);
    };
    wählen(QStringLiteral("RECH; Rechnung -- 301.1"));
    EXPECT_EQ(form->NeuerNachrichtenTyp(), QStringLiteral("RECH"));
    ui->cmdNachrichtNeu->click();
    wählen(QStringLiteral("MEDR02-16; Antrag auf Verlängerung Kostenzusage"));
    ui->cmdNachrichtNeu->click();
    // Three clicks but two starts: the one without a type must not have started anything.
    ASSERT_EQ(sitzung().gestartet.size(), 2u) << meldungen.join('|').toStdString();
    EXPECT_EQ(sitzung().gestartet[0].second, basis);
    // The digits after the dash of a rehabilitation entry are passed on as "-A:", so "MEDR02-16"
    // adds " -A:16". RECH has no such digits and gets no addition.
    EXPECT_EQ(sitzung().gestartet[1].second, basis + QStringLiteral(" -A:16"));
}

// The rehabilitation types offered follow the kind of the case's insurer: a statutory insurer
// approves, a pension insurer ("BS") approves with an AL mark, any other kind is offered both.
TEST_F(Kassenfall, NeueRehaNachrichtenNachKassenart)
{
    const qint32 nr = fallMitNachrichten(2);
    const QString ikkk = wert(QStringLiteral("SELECT \"IKKK\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr});
    // Looks for the exact entry, because two of the texts begin alike: "MEDR01-11; Bewilligung"
    // and "MEDR01-50; Bewilligung AL" differ in the number and the ending.
    const auto angeboten = [this](const char* text) {
        for (int i = 0; i < ui->comNachrichtTyp->ListCount(); ++i)
            if (ui->comNachrichtTyp->List(i) == QString::fromUtf8(text))
                return true;
        return false;
    };
    // Each row holds a kind of insurer and whether the approval and the approval AL are offered
    // for it. "BG" stands for the remaining kinds, which take neither the "KK" nor the "BS" branch
    // and get both entries.
    for (const auto& [typ, bewilligung, bewilligungAL] :
        {std::tuple {"KK", true, false}, std::tuple {"BS", false, true}, std::tuple {"BG", true, true}}) {
        // The kind is changed before the form opens, since the offered types are built from it
        // when the case is read.
        abfrage(
            QStringLiteral("UPDATE \"Krankenkasse\" SET \"Typ\" = ? WHERE \"IK\" = ?"), {QString::fromUtf8(typ), ikkk});
        // Opened on the case, as a message or the assignment dialog opens it.
        öffnen(QStringLiteral("-I") + ikkk + QStringLiteral(" -N") + QString::number(nr));
        ASSERT_EQ(form->gFallKK_Nummer, nr);
        EXPECT_EQ(angeboten("MEDR01-11; Bewilligung"), bewilligung) << typ;
        EXPECT_EQ(angeboten("MEDR01-50; Bewilligung AL"), bewilligungAL) << typ;
        // The §301 entries do not depend on the kind of insurer and have to be there in each
        // round.
        EXPECT_TRUE(angeboten("RECH; Rechnung -- 301.1")) << typ;
        this->schließen();
        // Closing the form leaves the session; logging off as well lets the next round begin with
        // a new one.
        dialogtest::LocalSession::abmelden();
    }
}

TEST_F(Kassenfall, SpeichernSchreibtDieFelderUndLaesstDenRestStehen)
{
    // The case with the five-character status; its hospital-internal mark is emptied, its unused
    // fields and a counter the form does not keep get values of their own.
    const qint32 nr
        = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"Versichertenstatus\" = '10451'"));
    ASSERT_GT(nr, 0);
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"KHVersichertenKennz\" = '', \"Reserve43\" = 'r43', \"Reserve45\" = "
                           "'r45', \"Reserve47\" = 'r47', \"RolleKostenträger\" = '7', \"Reserve50\" = 'r50', "
                           "\"AnzahlRechnungssätzeAmbu\" = 9, \"Vorsatzwort\" = 'von', \"KVNrVonKH\" = 'X1' WHERE "
                           "\"Nummer\" = ?"),
        {nr});
    öffnen();
    fallÖffnen(nr);
    const QString fallNrKH = ui->txtFallNrKH->Text();
    // The hospital's mark was emptied in the database, yet the form shows the hospital case number
    // in its place. Saving then writes this number back, as checked below.
    EXPECT_EQ(ui->txtKHVersichertenKZ->Text(), fallNrKH);
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10451"));
    // The status selects its combos step by step from its beginning: "10451" gives "10" for the
    // first two characters, then "1045", and the fifth character "1" for the last combo.
    EXPECT_TRUE(ui->cmbVersichertenStatus12->Text().startsWith(QStringLiteral("10; ")));
    EXPECT_TRUE(ui->cmbVersichertenStatus5->Text().startsWith(QStringLiteral("1; ")));
    // The placeholders for missing or unlimited coverage begin with "<", so this makes sure that
    // the case has a real end date that saving must handle.
    EXPECT_FALSE(ui->txtKostenübernahmeBis->Text().startsWith(QLatin1Char('<')));
    V::ModusÄndernSetzen();
    ASSERT_TRUE(ui->txtAktenzeichenKK->isEnabled());
    ui->txtAktenzeichenKK->setText(QStringLiteral("AZ-77"));
    // The check before saving demands that the key equals the hospital case number; without this
    // line nothing would be written.
    ui->txtKennung->setText(fallNrKH);
    speichern();
    const QSqlQuery k = abfrage(QStringLiteral("SELECT \"AktenzeichenKK\", \"KHVersichertenKennz\", \"Reserve43\", "
                                               "\"Reserve45\", \"Reserve47\", \"RolleKostenträger\", \"Reserve50\", "
                                               "\"AnzahlRechnungssätzeAmbu\", \"Versichertenstatus\", \"Vorsatzwort\", "
                                               "\"KVNrVonKH\", \"Benutzer\" FROM \"FallKK\" WHERE \"Nummer\" = ?"),
        {nr});
    EXPECT_EQ(k.value(0).toString(), QStringLiteral("AZ-77")) << meldungen.join('|').toStdString();
    EXPECT_EQ(k.value(1).toString(), fallNrKH);
    // From here on come values that were written straight to the database and not typed. A save
    // that builds the record from the boxes alone would overwrite them with empty values or 0.
    EXPECT_EQ(k.value(2).toString(), QStringLiteral("r43"));
    EXPECT_EQ(k.value(3).toString(), QStringLiteral("r45"));
    EXPECT_EQ(k.value(4).toString(), QStringLiteral("r47"));
    EXPECT_EQ(k.value(5).toString(), QStringLiteral("7"));
    EXPECT_EQ(k.value(6).toString(), QStringLiteral("r50"));
    EXPECT_EQ(k.value(7).toInt(), 9);
    EXPECT_EQ(k.value(8).toString(), QStringLiteral("10451"));
    EXPECT_EQ(k.value(9).toString(), QStringLiteral("von"));
    EXPECT_EQ(k.value(10).toString(), QStringLiteral("X1"));
    // Saving also enters the logged-on user as the one who last worked on the case; öffnen() uses
    // ADMIN when no name is given.
    EXPECT_EQ(k.value(11).toString(), QStringLiteral("ADMIN"));
}

// Every free-text box of the insurer's record typed anew, the check boxes turned, saved and the
// case opened again from the list: each box shows what was typed.
TEST_F(Kassenfall, GetippteFelderBleibenBeimSpeichernUndWiederÖffnen)
{
    const qint32 nr
        = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"Versichertenstatus\" = '10451'"));
    ASSERT_GT(nr, 0);
    öffnen();
    fallÖffnen(nr);
    V::ModusÄndernSetzen();
    // Each value occurs once in the table, so a text that is stored in or read from the wrong
    // column appears in the wrong box. "Ringstraße 5" also takes a non-ASCII character through
    // saving and reading.
    const std::pair<platform::ui::TextBox*, const char*> felder[] = {{ui->txtIKKarte, "109000001"},
        {ui->txtKostenträgerNr, "109000002"},
        {ui->txtFallNrKK, "KK-4711"},
        {ui->txtAktenzeichenKK, "AZ-4712"},
        {ui->txtKVNummer, "B987654321"},
        {ui->txtName, "Neumann"},
        {ui->txtVorname, "Nora"},
        {ui->txtStrasse, "Ringstraße 5"},
        {ui->txtPostleitzahl, "12345"},
        {ui->txtWohnort, "Neustadt"},
        {ui->txtTitel, "Dr."},
        {ui->txtNamenszusatz, "Freifrau"},
        {ui->txtAnschriftenzusatz, "Hinterhaus"},
        {ui->txtGeschlechtKK, "W"},
        {ui->txtBerechtigtennummer, "07"},
        {ui->txtMassnahmenummer, "0815"},
        {ui->txtVersicherungsnummer, "65170839J003"},
        {ui->txtEinweisendesKH, "260100099"},
        {ui->txtEinweisenderArzt, "123456700"},
        {ui->txtBewilligungsDiagnose, "M54.5"},
        {ui->txtVorsatzwort, "von"},
        {ui->txtPersonenNr, "P-77"},
        {ui->txtKVNrvonKH, "C111222333"},
        {ui->txtVertragskennzeichen, "VK-9"},
        {ui->txtIndikationsGruppenZuordnung, "AB"},
        {ui->txtBearbeiterKennzeichen, "SB1"},
        {ui->txtFachabteilung, "0100"},
        {ui->txtZuzahlungsTage, "14"}};
    for (const auto& [feld, wert] : felder) {
        // Setting a text by code also works on a box that a user cannot type into. This check
        // makes sure that change mode really opens each box.
        ASSERT_TRUE(feld->isEnabled() && !feld->Locked()) << feld->objectName().toStdString();
        feld->setText(QString::fromUtf8(wert));
    }
    // The new value is the opposite of the present one, so the later comparison cannot succeed
    // because of a box that was never saved.
    const int storniert = ui->chkFallKKStorniert->Value() == 1 ? 0 : 1;
    const int mdk = ui->chkMDK->Value() == 1 ? 0 : 1;
    ui->chkFallKKStorniert->setValue(storniert);
    ui->chkMDK->setValue(mdk);
    speichern();
    // Other messages are allowed here; just texts with "Fehler" count as a failed save.
    EXPECT_TRUE(meldungen.filter(QStringLiteral("Fehler")).isEmpty()) << meldungen.join('|').toStdString();
    // The form is closed and opened again, so the values compared below have to come from the
    // database.
    this->schließen();
    öffnen();
    fallÖffnen(nr);
    for (const auto& [feld, wert] : felder)
        EXPECT_EQ(feld->Text(), QString::fromUtf8(wert)) << feld->objectName().toStdString();
    EXPECT_EQ(ui->chkFallKKStorniert->Value(), storniert);
    EXPECT_EQ(ui->chkMDK->Value(), mdk);
}

// Begins each round with valid fields, breaks one rule and expects its message and no other. The
// checks stop at the first error, so their order is part of what is tested.
TEST_F(Kassenfall, PruefenMeldetDenErstenFehler)
{
    öffnen();
    fallÖffnen(fallMitNachrichten(2));
    V::ModusÄndernSetzen();
    const QString fallNrKH = ui->txtFallNrKH->Text();
    struct Fall
    {
        std::function<void(Ui::frmDialog&)> setzen;
        const char* meldung;
    };
    // Some entries break more than one rule, and the earlier check has to win: "A234567890123456"
    // has 16 characters and also differs from the hospital case number, but the length is
    // reported. "B1" is short enough and gets to the comparison of the two numbers.
    const Fall fälle[]
        = {{[](Ui::frmDialog& u) { u.txtKennung->setText(QString()); }, "Bitte geben Sie eine Fall-Nummer ein!"},
            {[](Ui::frmDialog& u) { u.txtKennung->setText(QStringLiteral("A234567890123456")); },
                "Fall-Nummer max. 15stellig!"},
            {[](Ui::frmDialog& u) { u.txtKostenübernahmeBis->setText(QStringLiteral("bald")); },
                "Im Kostenübernahme Bis Feld muss ein korrektes Datum stehen!"},
            {[](Ui::frmDialog& u) { u.txtIKKH->setText(QString()); }, "Das Krankenhaus-IK muß gefüllt sein!"},
            {[](Ui::frmDialog& u) { u.txtKennung->setText(QStringLiteral("B1")); },
                "Fall-Nummer und Fallnummer-Krankenhaus müssen identisch sein!"},
            {[](Ui::frmDialog& u) { u.txtKHVersichertenKZ->setText(QStringLiteral("ZZ")); },
                "Fall-Nummer-Krankenhaus und Krankenhaus-Versicherten-Kennzeichen passen nicht zusammen!"},
            {[](Ui::frmDialog& u) { u.txtGeburtsdatum->setText(QStringLiteral("19991332")); },
                "Geburtstag ist kein gültiges Datum im Format JJJJMMTt!"},
            {[](Ui::frmDialog& u) { u.txtAufnahmedatum->setText(QStringLiteral("20260000")); },
                "Aufnahmetag ist kein gültiges Datum im Format JJJJMMTt!"},
            {[](Ui::frmDialog& u) { u.txtEntlassdatum->setText(QStringLiteral("2026")); },
                "Entlaßtag ist kein gültiges Datum im Format JJJJMMTt!"},
            {[](Ui::frmDialog& u) { u.txtBeginnVersSchutz->setText(QStringLiteral("x")); },
                "Versicherungsschutz ab ist kein gültiges Datum im Format JJJJMMTt!"},
            {[](Ui::frmDialog& u) { u.txtKVKarteGültigBis->setText(QStringLiteral("2613")); },
                "Karte gültig bis ist kein gültiges Datum im Format JJMM !"}};
    for (const Fall& f : fälle) {
        // Every other field holds a valid value; a birth date with "00" as month and day passes.
        ui->txtKennung->setText(fallNrKH);
        ui->txtIKKH->setText(
            wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {form->gFallKK_Nummer}));
        ui->txtKostenübernahmeBis->setText(QString());
        // The lower-case form must pass, so the mark and the hospital case number are compared
        // without regard to case.
        ui->txtKHVersichertenKZ->setText(fallNrKH.toLower());
        ui->txtGeburtsdatum->setText(QStringLiteral("19500000"));
        ui->txtAufnahmedatum->setText(QStringLiteral("20260105"));
        ui->txtEntlassdatum->setText(QString());
        ui->txtBeginnVersSchutz->setText(QString());
        // "2712" is year 27 and month 12. The table's "2613" has the same length but month 13,
        // which does not exist.
        ui->txtKVKarteGültigBis->setText(QStringLiteral("2712"));
        meldungen.clear();
        // Proves that the filled fields are valid before one of them is broken; otherwise the
        // error found next could have another cause.
        ASSERT_TRUE(form->ObjektPrüfen()) << meldungen.join('|').toStdString();
        f.setzen(*ui);
        meldungen.clear();
        antworten = {A::OK};
        EXPECT_FALSE(form->ObjektPrüfen()) << f.meldung;
        // Comparing the whole list demands exactly one box, so a check that went on after its
        // first error would fail here.
        EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(f.meldung)});
    }
    // The hospital case must exist.
    ui->txtKennung->setText(QStringLiteral("X' OR '1'='1"));
    // Both numbers get the same text to pass the comparison between them, and its 12 characters
    // stay within the limit of 15. The quotes in it must be treated as part of the number, which
    // no hospital case has.
    ui->txtFallNrKH->setText(QStringLiteral("X' OR '1'='1"));
    ui->txtKHVersichertenKZ->setText(QString());
    // The last round left the invalid "2613" in this box, which would be reported before the
    // hospital case is looked up.
    ui->txtKVKarteGültigBis->setText(QString());
    meldungen.clear();
    antworten = {A::OK};
    EXPECT_FALSE(form->ObjektPrüfen());
    ASSERT_EQ(meldungen.size(), 1);
    // The message repeats the IK and the number unchanged, quotes included, so the user can see
    // what was looked for.
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der angegebene Fall-Krankenhaus ") + ui->txtIKKH->Text()
        + QStringLiteral(", X' OR '1'='1 existiert nicht.")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("Bitte wählen Sie eine andere IK/Fall-Nummer.")))
        << meldungen[0].toStdString();
}

TEST_F(Kassenfall, QuittungenNurMitHaken)
{
    // One message of a case becomes a receipt of the §301 procedure.
    const qint32 nr = fallMitNachrichten(3);
    ASSERT_GT(nr, 0);
    const qint32 meld
        = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"NachrichtenTypVariante\" WHERE \"Name\" = 'MELD'"));
    ASSERT_GT(meld, 0);
    // The first message of the case takes the variant of a receipt. Its variant is still positive,
    // so the helper would go on counting three messages, while the list without the check mark
    // shows two.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenTypVariante\" = ? WHERE \"Nummer\" = (SELECT "
                           "MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNrKK\" = ?)"),
        {meld, QString::number(nr)});
    öffnen();
    fallÖffnen(nr);
    ui->sstObjekt->setTab(3);
    Q_EMIT ui->sstObjekt->Click(3);
    EXPECT_EQ(form->NachrichtJeZeile().size(), 2u) << meldungen.join('|').toStdString();
    ui->chkQuittungen->setValue(1);
    EXPECT_EQ(form->NachrichtJeZeile().size(), 2u); // the box alone does not refill
    ui->cmdNachrichtAktualisieren->click();
    // The receipt comes in with the refresh: 2 messages plus 1 receipt.
    EXPECT_EQ(form->NachrichtJeZeile().size(), 3u);
}

// Checks the scroll bar on both sides of its limit. Six messages fit without a bar; with seven it
// appears, with a range from 1 to 2, as the view can then start at the first or the second message
// (7 - 6 + 1 = 2).
TEST_F(Kassenfall, RollbalkenAbSiebenNachrichtenNachFüllenUndAktualisieren)
{
    // (messages of the case, bar shown, its maximum)
    const std::tuple<int, bool, int> fälle[] = {{6, false, 0}, {7, true, 2}};
    öffnen();
    // isVisible() is true just when the parents are shown too, so the form has to be really shown
    // for the expected bar.
    form->show();
    for (const auto& [anzahl, sichtbar, max] : fälle) {
        const qint32 nr = fallMitNachrichten(anzahl);
        ASSERT_GT(nr, 0) << "the demo holds a case with " << anzahl << " messages";
        fallÖffnen(nr);
        ui->sstObjekt->setTab(3);
        Q_EMIT ui->sstObjekt->Click(3);
        ASSERT_EQ(int(form->NachrichtJeZeile().size()), anzahl) << meldungen.join('|').toStdString();
        // The check comes before the click: the first pass sees the state after filling, the
        // second the state after one "Aktualisieren".
        for (const char* schritt : {"Füllen", "Aktualisieren"}) {
            EXPECT_EQ(ui->scrNachrichten->isVisible(), sichtbar) << anzahl << " " << schritt;
            if (sichtbar) {
                EXPECT_EQ(ui->scrNachrichten->Min(), 1);
                EXPECT_EQ(ui->scrNachrichten->Max(), max);
            }
            ui->cmdNachrichtAktualisieren->click();
        }
    }
}

TEST_F(Kassenfall, OhneAenderungsrechtKeineNeuenNachrichten)
{
    // A clerk who may read cases, insurers and hospitals but change no message.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenkasseAnzeigen;"
                           "NachrichtAnzeigen;KatalogAnzeigen', \"BerechtigungMandant\" = '>ALL' WHERE \"Kennung\" = "
                           "'SACHBEARBEITER'"));
    // Logs on with the changed rights; they were written beforehand, so the form sees them when it
    // opens.
    öffnen({}, QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->mnuObjektÄndern->isVisible()) << meldungen.join('|').toStdString();
    // isHidden() shows that the button itself was hidden. As the form is not shown, isVisible()
    // would be false for a permitted button as well.
    EXPECT_TRUE(ui->cmdNachrichtNeu->isHidden());
    EXPECT_TRUE(ui->comNachrichtTyp->isHidden());
}

// Prepares a message for deletion and asks the database afterwards whether it is still there, so a
// list that merely looks shorter does not count as a deletion.
class NachrichtLoeschen : public KassenfallDialog
{
protected:
    /// Opens a case of three messages on the messages tab and selects row 2.
    qint32 aufZeile2(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        const qint32 nr = fallMitNachrichten(3);
        öffnen({}, benutzer);
        fallÖffnen(nr);
        ui->sstObjekt->setTab(3);
        Q_EMIT ui->sstObjekt->Click(3);
        // Row 2 is the middle one of three and belongs to element 1. Its row number differs from
        // the preselected first row, which shows that the selection is respected.
        ui->grdNachrichten->setRow(2);
        // Drops what came up while opening, so that the first message read later is the one from
        // deleting.
        meldungen.clear();
        // 0 means that the case did not show three messages; callers check for it before they
        // change or delete anything.
        return form->NachrichtJeZeile().size() == 3 ? form->NachrichtJeZeile()[1] : 0;
    }
    static int vorhanden(qint32 nachricht)
    {
        return zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nachricht});
    }
};

TEST_F(NachrichtLoeschen, JedeAntwortFuehrtIhrenWeg)
{
    // Each row gives the queued answers, the stored status and the expected result. A no to the
    // first question ends everything. The second no does not prevent the deletion. With status "S"
    // a third question follows, and its answer decides.
    const struct
    {
        std::deque<qint32> antworten;
        const char* status;
        bool gelöscht;
    } fälle[] = {{{A::Nein}, "V", false},
        {{A::Ja, A::Nein}, "V", true},
        {{A::Ja, A::Nein, A::Nein}, "S", false},
        {{A::Ja, A::Nein, A::Ja}, "S", true}};
    for (const auto& f : fälle) {
        const qint32 n = aufZeile2();
        ASSERT_GT(n, 0);
        // Sent to the hospital: a message handed to the insurer side is never deleted.
        abfrage(QStringLiteral(
                    "UPDATE \"Nachricht\" SET \"NachrichtStatus\" = ?, \"Empfänger\" = 'KH' WHERE \"Nummer\" = ?"),
            {QString::fromUtf8(f.status), n});
        // The answers are queued after opening, so that a box shown while the case is read cannot
        // use them up.
        antworten = f.antworten;
        ui->cmdNachrichtLöschen->click();
        // The question names the row in the list and not the number under which the message is
        // stored.
        EXPECT_EQ(meldungen.value(0), QStringLiteral("Wollen Sie die Nachricht Nr. 2 wirklich löschen?"));
        EXPECT_EQ(vorhanden(n), f.gelöscht ? 0 : 1) << meldungen.join('|').toStdString();
        // The list must follow the database: 2 rows after a deletion, and still 3 after a refusal.
        EXPECT_EQ(form->NachrichtJeZeile().size(), f.gelöscht ? 2u : 3u);
        // After a delete the next case of three messages is another one.
        this->schließen();
        dialogtest::LocalSession::abmelden();
    }
}

TEST_F(NachrichtLoeschen, OhneRechtWirdNichtsGeloescht)
{
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenkasseAnzeigen;"
                           "NachrichtAnzeigen;KatalogAnzeigen', \"BerechtigungMandant\" = '>ALL' WHERE \"Kennung\" = "
                           "'SACHBEARBEITER'"));
    const qint32 n = aufZeile2(QStringLiteral("SACHBEARBEITER"));
    ASSERT_GT(n, 0);
    // The queued answers would be enough to delete a message with status "V". The message has to
    // stay because of the missing right.
    antworten = {A::Ja, A::Nein};
    // The handler is called directly, so the check of the right inside it is tested and not just
    // whether the button can be reached.
    form->cmdNachrichtLöschen_Click();
    EXPECT_EQ(vorhanden(n), 1);
    // The refusal is the first message, so the right is checked before the question about deleting
    // is asked.
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu löschen!"));
}

// Replaces the printers with a source that records the printed texts. The source and the printer
// check are set for the whole program and not per form, so SetUp() and TearDown() have to frame
// each test.
class Druck : public KassenfallDialog
{
protected:
    void SetUp() override
    {
        KassenfallDialog::SetUp();
        quelle = std::make_shared<platform::print::RecordingPrinterSource>(QStringList {"Laser"}, "Laser");
        platform::print::setPrinterSource(quelle);
        // The form's own printer check is replaced by one that answers yes, so printing does not
        // depend on the printers of the machine.
        V::DruckerPrüfungSetzen([] { return true; });
    }
    void TearDown() override
    {
        // The base class finishes first, while the recording source is still set; then nullptr
        // brings back the normal printer source for the tests that follow.
        KassenfallDialog::TearDown();
        platform::print::setPrinterSource(nullptr);
    }
    QStringList gedruckt() const
    {
        auto* s = quelle->surface(QStringLiteral("Laser"));
        // Without a print there may be no surface for "Laser"; the null pointer then becomes an
        // empty list, which the tests read as "nothing printed".
        return s ? s->texts() : QStringList();
    }
    // Shared with the print layer, so the recorded texts can still be read here after printing,
    // even if the source there has been replaced.
    std::shared_ptr<platform::print::RecordingPrinterSource> quelle;
};

TEST_F(Druck, UebersichtMitKopfNachrichtenDateienUndFehlern)
{
    öffnen();
    // Without messages nothing is printed.
    fallÖffnen(fallMitNachrichten(0));
    ui->sstObjekt->setTab(3);
    Q_EMIT ui->sstObjekt->Click(3);
    ui->cmdÜbersichtDrucken->click();
    EXPECT_TRUE(gedruckt().isEmpty());

    V::ModusAnzeigenSetzen(true);
    fallÖffnen(fallMitNachrichten(2));
    Q_EMIT ui->sstObjekt->Click(3);
    ASSERT_EQ(form->NachrichtJeZeile().size(), 2u);
    // Row 2 is chosen on purpose: printing has to deal with all messages and at the end return to
    // the user's row, which the last line checks.
    ui->grdNachrichten->setRow(2);
    ui->cmdÜbersichtDrucken->click();
    const QStringList t = gedruckt();
    ASSERT_FALSE(t.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("kalVORI Fallinformationen drucken")));
    // Label and value are printed as separate texts, with the colon belonging to the value; hence
    // the search for ": " plus the name.
    EXPECT_TRUE(t.contains(QStringLiteral(": ") + ui->txtName->Text()));
    // One such block per message, also for a message that is not selected: 2 messages give 2
    // blocks.
    EXPECT_EQ(t.count(QStringLiteral("Bindung an Dateien:")), 2);
    EXPECT_FALSE(t.contains(QStringLiteral("Titel"))); // no title, no title line
    EXPECT_EQ(ui->grdNachrichten->Row(), 2);
}

// The overview on the PDF printer into a full or read-only documents folder, and without any
// printer: a German error box, no file; the program runs on (the error ended it).
TEST_F(Druck, UebersichtOhneDruckerOderInVollenOrdnernWirdGemeldet)
{
    öffnen();
    V::ModusAnzeigenSetzen(true);
    fallÖffnen(fallMitNachrichten(2));
    ui->sstObjekt->setTab(3);
    Q_EMIT ui->sstObjekt->Click(3);
    ASSERT_EQ(form->NachrichtJeZeile().size(), 2u);
    for (const bool schreibgeschützt : {false, true}) {
        SCOPED_TRACE(schreibgeschützt ? "schreibgeschützt" : "voll");
        // Folder and redirection live for one round of the loop, so the read-only round does not
        // begin with the filled folder of the first.
        testsupport::KleinerOrdner klein;
        // Where such a folder cannot be set up, the test is skipped with the reason and not
        // counted as failed.
        if (!klein.bereit())
            GTEST_SKIP() << klein.grund().toStdString();
        testsupport::DokumentenOrdner dokumente(klein.pfad());
        ASSERT_TRUE(dokumente.bereit());
        // Removes the recording source, which would accept any print. The normal source then
        // offers the PDF printer, which writes a real file.
        platform::print::setPrinterSource(nullptr);
        ASSERT_EQ(platform::print::defaultPrinterName(), platform::print::pdfPrinterName());
        ASSERT_TRUE(schreibgeschützt ? klein.nurLesen() : klein.füllen());
        // Hidden files are listed as well, so a partly written or temporary file left behind would
        // be noticed. The listing comes after the folder is filled, because filling adds files of
        // its own.
        const QStringList vorher = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
        meldungen.clear();
        ui->grdNachrichten->setRow(2);
        antworten = {A::OK};
        ui->cmdÜbersichtDrucken->click();
        ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Übersicht drucken - Fehler: Druckerfehler: Die Datei")))
            << meldungen[0].toStdString();
        // The message has to name the actual cause: no write permission in one round, no space
        // left in the other.
        EXPECT_TRUE(
            meldungen[0].contains(schreibgeschützt ? QStringLiteral("nur lesbar") : QStringLiteral("Speicherplatz")))
            << meldungen[0].toStdString();
        EXPECT_EQ(QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden), vorher);
        EXPECT_EQ(ui->grdNachrichten->Row(), 2);
    }
    // An empty list of printers without a default is a different failure from a folder that cannot
    // be written: the error comes while the printer is fetched, before there is a file.
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdÜbersichtDrucken->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Übersicht drucken - Fehler: Problem beim Abrufen")))
        << meldungen[0].toStdString();
}

// Opens a case with three messages for the frame that a right click shows beside the list. Its
// labels are called by index, and the same actions are tried with and without the needed rights.
class Kontextrahmen : public KassenfallDialog
{
protected:
    void aufNachrichten(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        öffnen({}, benutzer);
        fallÖffnen(fallMitNachrichten(3));
        ui->sstObjekt->setTab(3);
        Q_EMIT ui->sstObjekt->Click(3);
        // The tests ask with isVisible() whether the frame appears, which requires the form to be
        // shown.
        form->show();
        meldungen.clear();
    }
};

TEST_F(Kontextrahmen, RechtsklickWaehltUndPfeileSpringenUm)
{
    aufNachrichten();
    ASSERT_EQ(form->NachrichtJeZeile().size(), 3u);
    // A right click below the last row selects the last row and shows the frame.
    form->grdNachrichten_KontextAuswahl(2, 100, ui->grdNachrichten->height() - 2);
    EXPECT_EQ(ui->grdNachrichten->Row(), 3);
    EXPECT_TRUE(ui->frmAuswahl->isVisible());
    form->lblAuswahl_Click(5);
    // Moving on from the last row 3 leads to row 1; the next call goes back over the other end
    // from 1 to 3. The frame stays open meanwhile, so the user can go on choosing.
    EXPECT_EQ(ui->grdNachrichten->Row(), 1);
    EXPECT_TRUE(ui->lblInfotext->Caption().startsWith(QStringLiteral("Nr.: 1 -> ")));
    form->lblAuswahl_Click(4);
    EXPECT_EQ(ui->grdNachrichten->Row(), 3);
    EXPECT_TRUE(ui->frmAuswahl->isVisible());
    // The left button changes nothing; "Abbrechen" hides the frame.
    form->grdNachrichten_KontextAuswahl(1, 100, 30);
    EXPECT_EQ(ui->grdNachrichten->Row(), 3);
    form->lblAuswahl_Click(6);
    EXPECT_FALSE(ui->frmAuswahl->isVisible());
    form->lblAuswahl_Click(1);
    // The action uses the selected row and does not depend on the frame, which was hidden just
    // before. Row 3 gives element 2 of the list.
    ASSERT_EQ(sitzung().gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_TRUE(sitzung().gestartet[0].second.startsWith(
        QStringLiteral("-P:-N") + QString::number(form->NachrichtJeZeile()[2]) + QStringLiteral(" -FKK")));
}

TEST_F(Kontextrahmen, AbgrenzenPlantDenAuftragNurMitRecht)
{
    aufNachrichten();
    ui->grdNachrichten->setRow(1);
    // The orders are compared before and after, since the database may already hold some.
    const int zuvor = zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    antworten = {A::OK};
    form->lblAuswahl_Click(2);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenhaus 109400033 wurde eingeplant.")});
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), zuvor + 1);

    // A clerk who may plan orders but change no message.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenkasseAnzeigen;"
                           "NachrichtAnzeigen;KatalogAnzeigen;TerminAnzeigen;TerminÄndern', \"BerechtigungMandant\" = "
                           "'>ALL' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    this->schließen();
    dialogtest::LocalSession::abmelden();
    aufNachrichten(QStringLiteral("SACHBEARBEITER"));
    // The entry is hidden from the clerk, but the next call goes straight to a handler, which has
    // to refuse by itself.
    EXPECT_TRUE(ui->lblAuswahl_0->isHidden());
    ui->grdNachrichten->setRow(1);
    const int vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    antworten = {A::OK};
    form->lblAuswahl_Click(3);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten abzugrenzen!")});
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), vorher);
    // The stand-in refuses the order itself.
    EXPECT_THROW(framework::messagelist::kalVORITesDialogNachrichten::AbgrenzAuftragSchreiben(
                     QStringLiteral("109000093"), false, QStringLiteral("KP_NACHRICHTEN_ABGRENZEN")),
        platform::automation::AutomationError);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), vorher);
}

// "Kasse abgrenzen" restricts the order to the group that sends for the chosen client; when no
// group sends for it, the order names the user.
TEST_F(Kontextrahmen, KasseAbgrenzenNenntDieSendendeGruppeDesMandanten)
{
    // The group is set for all hospitals, so it does not matter which client the test selects
    // below.
    abfrage(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = (SELECT MIN(\"Nummer\") FROM "
                           "\"KrankenhausGruppe\" WHERE \"IK\" = '260199999')"));
    aufNachrichten();
    // Reads the restriction of the newest order, the one with the highest number, through the same
    // server object that the dialogs use, because Parameter comes back as a nested array and not
    // as plain text.
    const auto letzteBedingung = [this] {
        const qint32 nummer = zahl(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Auftrag\""));
        const auto o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        const platform::automation::Variant p = platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {platform::automation::Variant(QStringLiteral("Parameter")),
                platform::automation::Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))});
        // Element 1 of the result is the first record found, and element 4 of its parameters holds
        // the restriction.
        return p.asArray().at(1).asArray().at(4).asString();
    };
    int mandant = -1;
    // Accepts just entries that begin with a nine-digit number. The last one found is used; -1
    // means none and is caught below.
    for (int i = 0; i < ui->cmbMandanten->ListCount(); ++i)
        if (ui->cmbMandanten->List(i).left(9).toLongLong() > 0)
            mandant = i;
    ASSERT_GE(mandant, 0);
    ui->cmbMandanten->setListIndex(mandant);
    ui->grdNachrichten->setRow(1);
    antworten = {A::OK};
    form->lblAuswahl_Click(3);
    EXPECT_EQ(letzteBedingung(), QStringLiteral("260199999")) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenhaus 109400033 wurde eingeplant.")});

    // Without a sending group the order falls back to the user, written as "BEN:" and the name.
    // The field is emptied while the form is open, so the group must be looked up for each order.
    abfrage(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = NULL"));
    ui->grdNachrichten->setRow(1);
    antworten = {A::OK};
    form->lblAuswahl_Click(3);
    EXPECT_EQ(letzteBedingung(), QStringLiteral("BEN:ADMIN"));
    // The messages were not cleared in between: one from each of the two orders.
    EXPECT_EQ(meldungen.size(), 2);
}

// Goes from a message to its transfer files and on to the dialog of a file. The message is picked
// by the database, so its case and row have to be found first.
TEST_F(Kassenfall, DateienDerNachrichtUndIhrDialog)
{
    // A message of an insurer case in a transfer file.
    const QSqlQuery z = abfrage(QStringLiteral(
        "SELECT n.\"FallNrKK\", n.\"Nummer\", z.\"DateiNr\" FROM \"Nachricht\" n JOIN \"NachrichtenZuordnung\" z ON "
        "z.\"Nachricht\" = n.\"Nummer\" WHERE COALESCE(n.\"FallNrKK\", '') NOT IN ('', '0') AND "
        "n.\"NachrichtenTypVariante\" > 0 ORDER BY "
        "n.\"Nummer\""));
    ASSERT_TRUE(z.isValid()) << "the demo holds a message of an insurer case in a transfer file";
    const qint32 fall = z.value(0).toInt(), nachricht = z.value(1).toInt();
    öffnen();
    fallÖffnen(fall);
    ui->sstObjekt->setTab(3);
    Q_EMIT ui->sstObjekt->Click(3);
    const auto& nummern = form->NachrichtJeZeile();
    const auto it = std::find(nummern.begin(), nummern.end(), nachricht);
    ASSERT_NE(it, nummern.end());
    // From the position in the list to the grid row: the first message, at position 0, stands in
    // row 1.
    const int zeile = int(it - nummern.begin()) + 1;
    ui->grdNachrichten->setRow(zeile);
    form->grdNachrichten_Click();
    const int dateien
        = zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZuordnung\" WHERE \"Nachricht\" = ?"), {nachricht});
    // The file grid also keeps one row below its heading when there are no files, hence at least
    // 2; three files give 4 rows.
    EXPECT_EQ(ui->grdDateien->Rows(), std::max(2, dateien + 1));
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_FALSE(ui->grdDateien->TextMatrix(1, 1).isEmpty());
    // Column 9 holds the name of the table the file comes from. File numbers alone are not enough,
    // as two tables are possible and each has its own dialog.
    const QString tabelle = ui->grdDateien->TextMatrix(1, 9);
    ui->grdDateien->setRow(1);
    // A click on the file shows its four processing lights.
    const bool inhaus = tabelle == QLatin1String("DateiInhausPartner");
    // The table name cannot be bound as a parameter and is put into the text; it is one of two
    // fixed names, while the file number is bound.
    const QSqlQuery datei
        = abfrage(QStringLiteral("SELECT \"StatusVerarbeitung\", \"Richtung\" FROM \"%1\" WHERE "
                                 "\"Nummer\" = ?")
                      .arg(inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner")),
            {ui->grdDateien->TextMatrix(1, 1).toInt()});
    ASSERT_TRUE(datei.isValid());
    const QString status = datei.value(0).toString();
    const auto farben = framework::messagelist::kalVORITesDialogNachrichten::AmpelFarben(
        status, !inhaus, status == QLatin1String("X") && datei.value(1).toString() == QLatin1String("S"));
    // Paints the lights in a color of its own first, so that a click that does not set them cannot
    // pass by leaving the right colors from before.
    for (int i = 0; i < 4; ++i)
        form->findChild<platform::ui::Shape*>(QStringLiteral("shpVerarbeitung_%1").arg(i))->setFillColor(0x123456);
    // Column 2 is remembered, because the click may move through the columns while reading the row
    // and has to return to it.
    ui->grdDateien->setCol(2);
    form->grdDateien_Click();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->findChild<platform::ui::Shape*>(QStringLiteral("shpVerarbeitung_%1").arg(i))->FillColor(),
            farben[size_t(i)])
            << "light " << i << " of status " << status.toStdString();
    EXPECT_EQ(ui->grdDateien->Col(), 2) << "the column stays";
    Q_EMIT ui->grdDateien->DblClick();
    ASSERT_EQ(sitzung().gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(sitzung().gestartet[0].second, QStringLiteral(" -P:") + ui->grdDateien->TextMatrix(1, 1));
    // The first part of the recorded start is the number of the dialog: 9 for the in-house files,
    // 11 for the partner files.
    EXPECT_EQ(sitzung().gestartet[0].first, tabelle == QLatin1String("DateiInhausPartner") ? 9 : 11);
    bild(QStringLiteral("fall_krankenkasse_dateien"));
}

} // namespace
