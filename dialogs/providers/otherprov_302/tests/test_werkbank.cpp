// SPDX-License-Identifier: GPL-3.0-or-later
// The billing workbench's form against the stand-in and its demo invoices.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/tests/werkbank_test.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QMouseEvent>
#include <QRegularExpression>

namespace
{

using otherprov302::frmDialog;
using otherprov302::test::KeinLeistungserbringer;
using otherprov302::test::KeinRecht;
namespace Antwort = framework::dialog::Antwort;

// Drives the billing form in process and compares what it shows with what the demo database holds.
// A test opens the form, chooses a facility, then a provider, then dates, because each choice
// narrows what the next one offers, and a search finally fills hits and grid. The helpers below
// bundle these steps. Tests share the form pointer, the recorded messages and the prepared
// answers, while the session records the dialogs and outputs the form has asked for. Results are
// checked twice where it matters: on the controls and by SQL, past the form.
class Werkbank : public otherprov302::test::WerkbankTest
{
protected:
    // Chooses the demo data the server is filled with. The tests look their invoices, providers
    // and files up in it and assert that they exist, so a smaller demo makes them fail at their
    // preconditions instead of in the form.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    // Brings up the form the way a program start does: command line first, then the session, then
    // the form and its load. The parameter is appended behind " -P:", so "-N12345-R77" ends up as
    // " -P:-N12345-R77" on a command line shared by the whole process. Everything the start has to
    // find, such as prepared answers or changed user rows, must be in place before this call.
    void öffnen(const QString& parameter = {}, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        if (!parameter.isEmpty())
            framework::dialog::kalVORITesDialog::Befehlszeile += QStringLiteral(" -P:") + parameter;
        // The load asks this session for the user's rights and lists, so it must be registered
        // before the form is made. The user name decides which buttons and previous systems
        // appear.
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog();
        platform::ui::Load(form);
    }
    // Dereferences the session registered last without a check, so it may be used only between
    // öffnen and an abmelden.
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
    // First column of the first row as text, with the values bound to the question marks in order.
    // No row and a NULL both give an empty string, and toInt on that gives 0, so a caller that
    // needs the row to exist has to check for it separately.
    static QString wert(const QString& sql, const QVariantList& w = {}) { return abfrage(sql, w).value(0).toString(); }
    /// The facility entry index whose providers have §302 invoices.
    int einrichtungMitRechnungen() const
    {
        // Asks one count per facility entry and stops at the first above zero. The number kept in
        // ItemData is matched against KrankenhausNr of the providers, whose IK leads to the
        // invoices. The index -1 means that no facility has an invoice.
        for (int i = 0; i < form->comKennung->ListCount(); ++i) {
            const QString nr = QString::number(form->comKennung->ItemData(i));
            if (wert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatz302\" z JOIN \"Leistungserbringer\" l ON "
                                    "l.\"IK\" = z.\"LeistungsErbringerIK\" WHERE l.\"KrankenhausNr\" = ")
                    + nr)
                    .toInt()
                > 0)
                return i;
        }
        return -1;
    }
    void einrichtungWählen()
    {
        // A fatal assertion leaves only this function, not the test that called it. A caller that
        // must not go on without a facility wraps the call in ASSERT_NO_FATAL_FAILURE.
        const int i = einrichtungMitRechnungen();
        ASSERT_GE(i, 0);
        form->comKennung->setListIndex(i);
        // The handler is called directly so that the provider combo belongs to the new facility
        // before anything reads it; rechnung() walks exactly that combo.
        form->comKennung_Click();
    }
    /// A §302 invoice and its provider's combo entry index.
    qint32 rechnung(QString& nr, int& leIndex)
    {
        // Starts at 1 because entry 0 stands for all providers and carries no IK. The first
        // provider with a suitable invoice wins, and of its invoices the one with the lowest
        // message number. Without a match the result is 0 and both output parameters keep their
        // values.
        for (int i = 1; i < form->comLeistungserbringer->ListCount(); ++i) {
            // An entry's text begins with the nine-digit IK; the rest of the text must not reach
            // the query.
            const QString ik = form->comLeistungserbringer->List(i).left(9);
            const QSqlQuery q
                = abfrage(QStringLiteral("SELECT z.\"NachrichtNr\", z.\"RechnungsNrIntern\" FROM "
                                         "\"NachrichtenZusatz302\" z JOIN \"Nachricht\" n ON n.\"Nummer\" = "
                                         "z.\"NachrichtNr\" WHERE z.\"LeistungsErbringerIK\" = ? AND "
                                         "n.\"NachrichtStatus\" <> 'V' ORDER BY z.\"NachrichtNr\""),
                    {ik});
            // The query comes back already placed on its first row, so isValid tells whether there
            // is one and no next() is needed here.
            if (q.isValid()) {
                nr = q.value(1).toString();
                leIndex = i;
                return q.value(0).toInt();
            }
        }
        return 0;
    }
    // Removes the period the start has filled in, which would otherwise hide older demo invoices
    // from the search. One empty field already drops the date condition; both are cleared so that
    // no half of the period remains on the form.
    void ohneDatum()
    {
        form->txtAbrechnungVon->setText(QString());
        form->txtAbrechnungBis->setText(QString());
    }
    /// The workbench opened on a facility with invoices, the provider of one of its §302
    /// invoices chosen and no billing dates: that invoice's message number and internal number.
    void mitRechnungÖffnen(qint32& nachricht, QString& nr)
    {
        // Returns its results through parameters because fatal assertions are allowed only in
        // functions returning void. The search itself is left to the caller, who may first set an
        // invoice number or another period.
        öffnen();
        einrichtungWählen();
        int le = 0;
        nachricht = rechnung(nr, le);
        ASSERT_GT(nachricht, 0);
        form->comLeistungserbringer->setListIndex(le);
        form->comLeistungserbringer_Click();
        ohneDatum();
    }
    /// All providers of the chosen facility, no billing dates, searched; "Alle anzeigen" when the
    /// search shows no row.
    void alleLeistungserbringerSuchen()
    {
        // Entry 0 puts the search over all providers of the facility, which usually gives more
        // hits than one provider would.
        form->comLeistungserbringer->setListIndex(0);
        form->comLeistungserbringer_Click();
        ohneDatum();
        form->cmdNachrichtAktualisieren->click();
        // Zero rows need not mean zero hits: above the hit limit the form keeps the grid empty and
        // offers a range instead. "Alle anzeigen" then lists them, so callers can rely on rows
        // whatever the size of the demo.
        if (form->Zeilenzahl() == 0)
            form->cmdAlleAnzeigen->click();
    }
    /// The workbench opened on a facility with invoices and searched over all its providers.
    void mitAllenLeistungserbringernÖffnen()
    {
        öffnen();
        // Stops here if no facility has invoices; the search below would otherwise run on whatever
        // facility the start had chosen.
        ASSERT_NO_FATAL_FAILURE(einrichtungWählen());
        alleLeistungserbringerSuchen();
    }
};

// Checks the state a start without parameters leaves behind: a facility is chosen, §302 is the
// procedure, and both the law number and the message type code are already set, so a search or
// "Neu" can follow at once.
TEST_F(Werkbank, StartZeigtEinrichtungenUndVerfahren)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_GT(form->comKennung->ListCount(), 0);
    // The facilities come in descending IK order and are listed by their text, IK first; the
    // first is the one chosen at start.
    for (int i = 1; i < form->comKennung->ListCount(); ++i)
        EXPECT_LT(form->comKennung->List(i - 1), form->comKennung->List(i));
    EXPECT_EQ(form->comKennung->ListIndex(), 0);
    // Index 2 is the §302 option; the window title checked next carries the same procedure.
    EXPECT_TRUE(form->optGesetz[2]->Value());
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Abrechnung Leistungserbringer §302 im Tessaro Server"));
    EXPECT_GT(form->Gesetz(), 0);
    EXPECT_FALSE(form->TypCode().isEmpty());
    // Taken only if the variable exists in the environment, whatever its value; no assertion
    // depends on the picture.
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_start"));
}

// Starts the form twice in one process, first asking its lists as it goes and then with the
// answers fetched ahead, and compares a short snapshot of both. Between the starts the session,
// the dialog state and the control state are reset, so the second start cannot live on what the
// first one left.
TEST_F(Werkbank, StartMitVorabGefragtenListenWieOhne)
{
    // The rights and lists asked on the start's thread (here this one: the stand-in serves in
    // this process) fill the form as a start that asks them as it goes.
    namespace D = framework::dialog::kalVORITesDialog;
    // One string per combo, made of its count and its last entry, for example "12:" followed by
    // the text. Count and last entry together reveal a list that is cut short or ordered
    // differently without copying every entry.
    const auto listen = [this] {
        QStringList l;
        for (platform::ui::ComboBox* box : {form->comKennung, form->cmbKostenträger, form->cmbVorsystem})
            l << QString::number(box->ListCount()) + QLatin1Char(':') + box->List(box->ListCount() - 1);
        // isVisibleTo answers for the case that the form were shown. The window stays unshown in
        // this test, so isVisible would be false with and without the right.
        l << QString::number(form->cmdNachrichtNeu->isVisibleTo(form));
        return l;
    };
    öffnen();
    ASSERT_TRUE(form);
    const QStringList ohne = listen();
    // Saved before the reset below and put back after it.
    const QString programm = D::ProgrammName;
    this->schließen();
    // The fixture's pointer must not keep pointing at the closed form while the session and the
    // state are taken down.
    form = nullptr;
    dialogtest::LocalSession::abmelden();
    D::ZustandZurücksetzen();
    // The start anew keeps this process's program name, so that beside another test of it running
    // it does not find itself started and leave its lists empty.
    D::ProgrammName = programm;
    framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    // Needs the new session and the restored program name, and must run before the form is made,
    // or the load would find no answers waiting. Naming this thread makes the call finish its
    // questions before the form starts, so the counts below do not depend on timing.
    D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
    form = new frmDialog();
    platform::ui::Load(form);
    EXPECT_EQ(listen(), ohne);
    // The messages have been collected since the test began, so this covers both starts.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The installation values and the usual rights, then the right to all previous systems
    // with their list (1 + 2 calls), the cost carriers (2) and the display type; the law's rows
    // asked after them were kept by this process from the first start. After the shared start the
    // default law (1), the facilities' selection list (its dialog object, criteria, opening and
    // rows: 4) and the providers of the facility chosen at the load's end (2). Nothing is left
    // after the load.
    EXPECT_EQ(platform::automation::answersahead::answered(), 2 + 3 + 2 + 1 + 1 + 4 + 2);
    // An answer fetched ahead but not used by the load would still be counted here, so a
    // superfluous question fails the test as surely as a missing one.
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

// The same comparison for a start that also searches and lists by itself. Here the snapshot holds
// the hits and every grid cell, since a wrong or outdated answer fetched ahead would show first in
// the texts of the rows.
TEST_F(Werkbank, StartFuerEinenLeistungserbringerFragtSucheUndListeVorabWieOhne)
{
    // A start for a provider of a facility (its IK and the procedure as start parameters): the
    // start's thread asks the search and the list's first query the load makes; the form finds
    // and lists what a start without them finds.
    namespace D = framework::dialog::kalVORITesDialog;
    // Picks the provider with the most §302 invoices among those that belong to a facility, so
    // that the start's search has something to find.
    const QString ik = wert(QStringLiteral(
        "SELECT z.\"LeistungsErbringerIK\" FROM \"NachrichtenZusatz302\" z JOIN \"Leistungserbringer\" l ON l.\"IK\" = "
        "z.\"LeistungsErbringerIK\" WHERE l.\"KrankenhausNr\" > 0 GROUP BY z.\"LeistungsErbringerIK\" ORDER BY "
        "COUNT(*) DESC"));
    // Also catches the case of no such provider, where the text would be empty and the start below
    // would run without an IK.
    ASSERT_EQ(ik.size(), 9);
    // The provider, the hits and every text of the listed rows (their states among them).
    const auto liste = [this] {
        QStringList l {form->comLeistungserbringer->Text(), QString::number(form->Zeilenzahl())};
        for (qint32 n : form->Treffer())
            l << QString::number(n);
        // Row 0 is the grid's header; the message rows begin at 1.
        for (int r = 1; r < form->grdNachrichten->Rows(); ++r)
            for (int c = 0; c < form->grdNachrichten->Cols(); ++c)
                l << form->grdNachrichten->TextMatrix(r, c);
        return l;
    };
    öffnen(QStringLiteral("-N") + ik + QStringLiteral(" -T:302"));
    ASSERT_TRUE(form);
    const QStringList ohne = liste();
    EXPECT_TRUE(ohne.first().startsWith(ik)) << ohne.first().toStdString();
    // With an empty list both snapshots would agree without proving anything.
    EXPECT_NE(ohne[1], QStringLiteral("0"));
    // Both values are process-wide and fall to the reset below. The command line already contains
    // the parameters öffnen appended, so it is put back as it was; a second call of öffnen would
    // append them again and load the form without the answers fetched ahead.
    const QString befehlszeile = D::Befehlszeile, programm = D::ProgrammName;
    this->schließen();
    form = nullptr;
    dialogtest::LocalSession::abmelden();
    D::ZustandZurücksetzen();
    // The message list's caches go as well, as with a new process: its rows' texts read their
    // directories again.
    framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    D::ProgrammName = programm;
    framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
    D::Befehlszeile = befehlszeile;
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    // Reads the provider and procedure from the restored command line, which is why that line has
    // to be set before this call.
    D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
    form = new frmDialog();
    platform::ui::Load(form);
    EXPECT_EQ(liste(), ohne);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The start's lists, the search and the list's first query served the load (21 answers; the
    // rows' variants this process keeps from the first start), and the directory of the states
    // the rows' texts read after the list's reads of their bindings (1).
    EXPECT_EQ(platform::automation::answersahead::answered(), 21 + 1);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

// Follows one search from the typed number to the grid, the history and the stored settings, then
// repeats it with a text that can match nothing.
TEST_F(Werkbank, SucheFindetRechnungenDesLeistungserbringers)
{
    qint32 nachricht = 0;
    QString nr;
    ASSERT_NO_FATAL_FAILURE(mitRechnungÖffnen(nachricht, nr));
    // The number is searched as a part of the stored one at first, which the LIKE in the condition
    // shows. Other invoices containing the same digits may therefore be hits too, so the test
    // looks for its message among them and does not expect exactly one.
    form->txtRechnungsNummerSuchen->setText(nr);
    form->cmdNachrichtAktualisieren->click();
    ASSERT_FALSE(form->Treffer().empty())
        << form->LetzteBedingung().toStdString() << meldungen.join('\n').toStdString();
    EXPECT_NE(std::find(form->Treffer().begin(), form->Treffer().end(), nachricht), form->Treffer().end());
    EXPECT_TRUE(form->LetzteBedingung().contains(QStringLiteral("RechnungsNrIntern LIKE")));
    EXPECT_GE(form->Zeilenzahl(), 1);
    // The check acts on the listed messages; its menu entry is enabled with rows and disabled
    // again after the empty search below.
    EXPECT_TRUE(form->mnuPrüfen->isEnabled());
    // The search is recorded in the history and stored with the settings.
    EXPECT_EQ(form->Historie().Einträge().size(), 1);
    EXPECT_TRUE(sitzung().benutzerEinstellungen.contains(QStringLiteral("otherprov_302")));
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_liste"));

    // A quote in the typed text stays inside its literal.
    form->txtRechnungsNummerSuchen->setText(QStringLiteral("x' OR '1'='1"));
    form->cmdNachrichtAktualisieren->click();
    // If the quote ended the literal, the condition '1'='1' would hold for each row and the hits
    // would not be empty.
    EXPECT_TRUE(form->Treffer().empty());
    // No hit: the search's caption stands, the grid is empty.
    EXPECT_EQ(form->fraNachrichten->Caption(), QStringLiteral("0 Nachrichten gefunden."));
    EXPECT_EQ(form->Zeilenzahl(), 0);
    EXPECT_FALSE(form->mnuPrüfen->isEnabled());
}

// Runs three searches on the same provider that differ only in the period: a wide one, one with an
// unreadable end and one with the end left empty. The first one proves that there are messages to
// find, which gives the empty result of the second its meaning.
TEST_F(Werkbank, UngültigesDatumMeldetUndFindetNichts)
{
    qint32 nachricht = 0;
    QString nr;
    ASSERT_NO_FATAL_FAILURE(mitRechnungÖffnen(nachricht, nr));
    // A wide range finds the provider's messages.
    form->txtAbrechnungVon->setText(QStringLiteral("01.01.1990"));
    form->txtAbrechnungBis->setText(QStringLiteral("31.12.2099"));
    // The empty list names no box to expect: a valid period has to be searched without a message.
    boxen({}, [this] { form->cmdNachrichtAktualisieren->click(); });
    ASSERT_FALSE(form->Treffer().empty()) << form->LetzteBedingung().toStdString();
    // A field that holds no date: the user is told, and the zero date bounds the search.
    form->txtAbrechnungBis->setText(QStringLiteral("kein Datum"));
    // The message does not stop the search; it still runs, with a bound that leaves nothing, and
    // replaces the hits of the search before.
    meldung(QStringLiteral("Bitte gültiges Datum erfassen."), [this] { form->cmdNachrichtAktualisieren->click(); });
    EXPECT_TRUE(form->Treffer().empty()) << form->LetzteBedingung().toStdString();
    EXPECT_EQ(form->fraNachrichten->Caption(), QStringLiteral("0 Nachrichten gefunden."));
    // One field empty: no date condition at all.
    form->txtAbrechnungBis->setText(QString());
    boxen({}, [this] { form->cmdNachrichtAktualisieren->click(); });
    EXPECT_FALSE(form->Treffer().empty()) << form->LetzteBedingung().toStdString();
}

// A start with provider, invoice number and procedure has to fill the fields, notice that the
// invoice lies outside the period, ask, and after a Yes search again with the period widened until
// the invoice is found.
TEST_F(Werkbank, StartParameterWählenSuchenUndErweiternDasZeitfenster)
{
    // An invoice older than the default window of 14 days, of a provider with a facility.
    const QSqlQuery q = abfrage(QStringLiteral("SELECT z.\"LeistungsErbringerIK\", z.\"RechnungsNrIntern\", "
                                               "z.\"NachrichtNr\" FROM \"NachrichtenZusatz302\" z "
                                               "JOIN \"Leistungserbringer\" l ON l.\"IK\" = z.\"LeistungsErbringerIK\" "
                                               "JOIN \"Nachricht\" n ON n.\"Nummer\" = "
                                               "z.\"NachrichtNr\" WHERE l.\"KrankenhausNr\" > 0 AND "
                                               "n.\"NachrichtStatus\" <> 'L' AND z.\"AbrechnungsDatum\" < ? "
                                               "ORDER BY z.\"NachrichtNr\""),
        {QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0))});
    ASSERT_TRUE(q.isValid());
    const QString ik = q.value(0).toString();
    const QString nr = q.value(1).toString();
    const qint32 nachricht = q.value(2).toInt();
    // Prepared before the form opens, since the question is asked during the load, before the test
    // gets control back.
    antworten = {Antwort::Ja};
    öffnen(QStringLiteral("-N") + ik + QStringLiteral("-R") + nr + QStringLiteral(" -T:302"));
    EXPECT_TRUE(form->comLeistungserbringer->Text().startsWith(ik))
        << form->comLeistungserbringer->Text().toStdString();
    // The provider's IK is no facility's: no placeholder entry stays in the facility list.
    for (int i = 0; i < form->comKennung->ListCount(); ++i)
        EXPECT_FALSE(form->comKennung->List(i).contains(QStringLiteral("<nicht im Schlüsselverzeichnis enthalten>")));
    EXPECT_EQ(form->txtRechnungsNummerSuchen->Text(), nr);
    // Only the end of the question is compared, because the invoice's own date stands before it
    // and depends on the demo.
    EXPECT_TRUE(std::any_of(meldungen.begin(), meldungen.end(), [](const QString& m) {
        return m.endsWith(QStringLiteral(" erzeugt. Zeitfenster erweitern?"));
    })) << meldungen.join('\n').toStdString();
    EXPECT_NE(std::find(form->Treffer().begin(), form->Treffer().end(), nachricht), form->Treffer().end())
        << form->LetzteBedingung().toStdString();
}

TEST_F(Werkbank, StartMitFremdemCodeUndOhneT)
{
    // The two parts are judged separately: the IK is refused for its length, while the invoice
    // number behind "-R" is still taken over into its field.
    öffnen(QStringLiteral("-N12345-R77"));
    // An IK of five digits selects nothing; the text without "-T:" is read without a fault.
    EXPECT_EQ(form->txtRechnungsNummerSuchen->Text(), QStringLiteral("77"));
    // Without a "-T:" the procedure stays the §302 of a plain start.
    EXPECT_TRUE(form->optGesetz[2]->Value());
}

// Checks both layers of the right to change: the controls are hidden, and the handlers refuse by
// themselves. The second layer matters because a handler can also be reached from code or another
// control, where hiding a button does not help.
TEST_F(Werkbank, OhneÄnderungsrechtWerdenAktionenVerweigert)
{
    öffnen({}, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->cmdNachrichtNeu->isHidden());
    EXPECT_TRUE(form->lblAuswahl[9]->isHidden());
    EXPECT_TRUE(form->lblAuswahl[10]->isHidden());
    // Invoked directly, each hidden action still asks the session and refuses.
    const auto vorher = dialogtest::LocalSession::zuletzt->gestartet.size();
    const QString aufträge = wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    meldung(KeinRecht, [&] { form->cmdNachrichtNeu_Click(); });
    meldung(KeinRecht, [&] { form->NachrichtKopieren(); });
    meldung(KeinRecht, [&] { form->NachrichtLöschen(); });
    meldung(KeinRecht, [&] { form->NachrichtAbgrenzen(); });
    meldung(KeinRecht, [&] { form->AlleKassenAbgrenzen(); });
    meldung(KeinRecht, [&] { form->cmdBegleitzettel_Click(); });
    EXPECT_TRUE(form->cmdBegleitzettel->isHidden());
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), aufträge);
    EXPECT_TRUE(sitzung().ausgaben.empty());
    EXPECT_EQ(dialogtest::LocalSession::zuletzt->gestartet.size(), vorher);
    // Only the pre-systems the user is permitted are offered.
    const int erlaubt = wert(QStringLiteral("SELECT COUNT(*) FROM \"Vorsystem\" WHERE \"Nummer\" = 1")).toInt();
    EXPECT_EQ(form->cmbVorsystem->ListCount(), 1 + erlaubt);
    for (int i = 1; i < form->cmbVorsystem->ListCount(); ++i)
        EXPECT_EQ(form->cmbVorsystem->ItemData(i), 1);
}

// Covers what "Neu" needs, one provider and one message type, and how the type follows from the
// procedure and the date. Each refusal is paired with a count of the started dialogs, since a
// message alone would not prove that nothing was started.
TEST_F(Werkbank, NeuStartetDenDialogDesTyps)
{
    öffnen();
    einrichtungWählen();
    // Entry 0 means all providers; a new message needs exactly one, so this choice has to be
    // refused.
    form->comLeistungserbringer->setListIndex(0);
    const auto ohneLE = sitzung().gestartet.size();
    meldung(KeinLeistungserbringer, [&] { form->cmdNachrichtNeu_Click(); });
    EXPECT_EQ(sitzung().gestartet.size(), ohneLE);
    ASSERT_GT(form->comLeistungserbringer->ListCount(), 1);
    form->comLeistungserbringer->setListIndex(1);
    form->comLeistungserbringer_Click();
    const QString ik = form->comLeistungserbringer->Text().left(9);
    const auto vorher = sitzung().gestartet.size();
    form->cmdNachrichtNeu_Click();
    ASSERT_EQ(sitzung().gestartet.size(), vorher + 1) << meldungen.join('\n').toStdString();
    // The started dialog learns provider and type only from this parameter text. A wrong order or
    // a missing type would open it for something other than what the workbench shows.
    EXPECT_TRUE(sitzung().gestartet.back().second.contains(
        QStringLiteral("-P:-N0-L:") + ik + QStringLiteral("-NT:") + form->TypCode()))
        << sitzung().gestartet.back().second.toStdString();
    // The routing image starts the routing dialog, program 219.
    Q_EMIT form->imgRouting->Click();
    // Counted from the same starting value as "Neu", so both starts must have happened and no
    // third one.
    ASSERT_EQ(sitzung().gestartet.size(), vorher + 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(sitzung().gestartet.back().first, 219);

    // §115f offers its one type; every procedure has a list.
    form->optGesetz[5]->setValue(true);
    EXPECT_EQ(form->TypCode(), QStringLiteral("115FRE"));
    form->optGesetz[3]->setValue(true);
    EXPECT_EQ(form->comNachrichtTyp->ListCount(), 78);
    // Before 2024 the §302 list is empty and so is the code.
    form->optGesetz[2]->setValue(true);
    // The list is built for a given day, and the day is passed in here so that the result does not
    // depend on the date of the test run.
    form->NachrichtenTypenFüllen(QDate(2023, 12, 31));
    EXPECT_EQ(form->comNachrichtTyp->ListCount(), 0);
    EXPECT_TRUE(form->TypCode().isEmpty());
    // Without a type "Neu" refuses and starts nothing (never the type of the procedure before).
    const auto ohneTyp = sitzung().gestartet.size();
    meldung(QStringLiteral("Sie haben noch keinen Nachrichtentyp ausgewählt!"), [&] { form->cmdNachrichtNeu_Click(); });
    EXPECT_EQ(sitzung().gestartet.size(), ohneTyp);
    // The type changes overnight: 30 June 2024 still gives SLLA19B and 1 July 2024 gives SLLA20B.
    // Checking both neighbouring days catches a boundary that is off by one.
    form->NachrichtenTypenFüllen(QDate(2024, 6, 30));
    EXPECT_EQ(form->TypCode(), QStringLiteral("SLLA19B"));
    form->NachrichtenTypenFüllen(QDate(2024, 7, 1));
    EXPECT_EQ(form->TypCode(), QStringLiteral("SLLA20B"));
}

// Uses the row menu on one list, first to move and then to copy. The menu entries act on the
// grid's current row, so the arrows are tried first and leave row 1 selected for the copy.
TEST_F(Werkbank, KopieLegtDieNachrichtAnUndDiePfeileBlätternRundum)
{
    qint32 nachricht = 0;
    QString nr;
    ASSERT_NO_FATAL_FAILURE(mitRechnungÖffnen(nachricht, nr));
    form->cmdNachrichtAktualisieren->click();
    if (form->Zeilenzahl() == 0)
        form->cmdAlleAnzeigen->click();
    const int zeilen = form->Zeilenzahl();
    // With a single row, going round could not be told from standing still.
    ASSERT_GE(zeilen, 2) << form->LetzteBedingung().toStdString();
    // "<--" on the first row goes to the last, "-->" on the last back to the first; the row's
    // handling runs (the info line names the row).
    form->grdNachrichten->setRow(1);
    // Entry 4 steps back and entry 5 steps forward. With three rows the position goes from 1 to 3
    // and then back to 1, so both ends of the list are crossed.
    form->lblAuswahl_Click(4);
    EXPECT_EQ(form->grdNachrichten->Row(), zeilen);
    EXPECT_TRUE(form->lblInfotext->Caption().startsWith(QStringLiteral("Nr.: %1 ->").arg(zeilen)))
        << form->lblInfotext->Caption().toStdString();
    form->lblAuswahl_Click(5);
    EXPECT_EQ(form->grdNachrichten->Row(), 1);
    EXPECT_TRUE(form->lblInfotext->Caption().startsWith(QStringLiteral("Nr.: 1 ->")))
        << form->lblInfotext->Caption().toStdString();

    // "Nachricht kopieren": No copies nothing; Yes makes one new message of status "M" and opens it.
    const platform::automation::Variant zeile = form->ListenZeilen().asArray().at(1);
    const QString frage = QStringLiteral("Möchten Sie vom Datensatz : ")
        + platform::automation::toText(zeile.asArray().at(4)) + QStringLiteral("; ")
        + platform::automation::toText(zeile.asArray().at(7)) + QStringLiteral(" eine Kopie anlegen?");
    const QString anzahl = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    // Remembered so that the new message can be found afterwards as the one with a higher number,
    // without the form having to name it.
    const QString höchste = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
    // The same entry is called twice; with No the count must stay as it was, which shows that the
    // question comes before anything is written.
    boxen({{frage, Antwort::Nein}}, [&] { form->lblAuswahl_Click(0); });
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), anzahl);
    const auto gestartet = sitzung().gestartet.size();
    antworten = {Antwort::Ja};
    form->lblAuswahl_Click(0);
    // Empties the prepared answers so that none can be taken by a later, unexpected box.
    antworten.clear();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt(), anzahl.toInt() + 1)
        << meldungen.join('\n').toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" > ? ORDER BY "
                                  "\"Nummer\" DESC"),
                  {höchste.toInt()}),
        QStringLiteral("M"));
    // The copy opens in its own dialog, exactly one.
    EXPECT_EQ(sitzung().gestartet.size(), gestartet + 1);
    EXPECT_TRUE(form->frmAuswahl->isHidden());
}

// Shows the stored transmission text of the listed messages and checks that it belongs to them:
// every marker must name a listed message, and the markers must follow the list's order.
TEST_F(Werkbank, SchnittstelleAusgebenZeigtDieZeilenDerVersandeinheiten)
{
    qint32 nachricht = 0;
    QString nr;
    ASSERT_NO_FATAL_FAILURE(mitRechnungÖffnen(nachricht, nr));
    form->cmdNachrichtAktualisieren->click();
    if (form->Zeilenzahl() == 0)
        form->cmdAlleAnzeigen->click();
    ASSERT_GT(form->Zeilenzahl(), 0);
    // Hidden first, so that its being visible afterwards can only come from the menu entry.
    form->fraSchnittstellen->hide();
    boxen({}, [&] { form->mnuSchnittstelle_Click(); });
    // The interface lines of the listed messages' insurer units, each behind the marker of its
    // message, in list order; the frame takes the message frame's place.
    EXPECT_TRUE(form->fraSchnittstellen->isVisibleTo(form));
    EXPECT_EQ(form->fraSchnittstellen->geometry(), form->fraNachrichten->geometry());
    const QString extern_ = form->txtDateiKommunikationsPartner->Text();
    ASSERT_TRUE(extern_.startsWith(QStringLiteral("----- NachrichtNr:"))) << extern_.left(200).toStdString();
    std::vector<qint32> gelistet;
    for (const auto& z : form->ZeilenDaten())
        gelistet.push_back(z.nummer);
    // The marker is followed directly by the UNH segment, which opens a message in EDIFACT.
    // Matching both together avoids counting a marker without any content.
    static const QRegularExpression marke(QStringLiteral("----- NachrichtNr:(\\d+)UNH\\+"));
    auto it = marke.globalMatch(extern_);
    std::size_t zuletzt = 0;
    int marken = 0;
    while (it.hasNext()) {
        const qint32 n = it.next().captured(1).toInt();
        const auto pos = std::find(gelistet.begin(), gelistet.end(), n);
        ASSERT_NE(pos, gelistet.end()) << n;
        // Equal positions are allowed because one message may appear several times. With the list
        // 12, 15, 20 the markers 12, 12, 20 give the positions 0, 0, 2 and pass; a 15 after the 20
        // would give 1 after 2 and fail.
        EXPECT_GE(std::size_t(pos - gelistet.begin()), zuletzt) << n;
        zuletzt = std::size_t(pos - gelistet.begin());
        ++marken;
    }
    // Without a marker the loop would have checked nothing and the test would pass on an empty
    // text.
    EXPECT_GE(marken, 1);
    EXPECT_FALSE(extern_.contains(QStringLiteral("\r\n")));
}

// Takes one message through the states that decide about deletion: 'S' is refused, 'M' becomes
// 'L', and a second deletion of an 'L' removes the rows. Status is set and read by SQL, so the
// outcome does not rest on what the form displays.
TEST_F(Werkbank, LöschenInZweiSchrittenUndNichtBeiAbgegrenzten)
{
    qint32 nachricht = 0;
    QString nr;
    ASSERT_NO_FATAL_FAILURE(mitRechnungÖffnen(nachricht, nr));
    Q_EMIT form->lblAufnahmeNummerEnthält->Click(); // "Enthält" becomes "Gleich"
    form->txtRechnungsNummerSuchen->setText(nr);
    const auto status = [&] {
        return wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nachricht});
    };
    // Searches again and puts the grid on the test's message, found by the message number in
    // column 17. This is needed after each change of status by SQL, since the list still holds the
    // values of the last search. False means that the search no longer lists the message.
    const auto zeileWählen = [&] {
        form->cmdNachrichtAktualisieren->click();
        for (int r = 1; r <= form->Zeilenzahl(); ++r)
            if (platform::automation::toLong(form->ListenZeilen().asArray().at(r).asArray().at(17)) == nachricht) {
                form->grdNachrichten->setRow(r);
                return true;
            }
        return false;
    };

    // Cut off: refused.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"Nummer\" = ?"), {nachricht});
    ASSERT_TRUE(zeileWählen()) << form->LetzteBedingung().toStdString();
    // Two boxes follow each other: the question, of which only the beginning is given because the
    // message number comes next, and then the refusal. The Yes shows that the status is checked
    // even after the user has agreed.
    boxen({{QStringLiteral("Wollen Sie die Nachricht Nr. "), Antwort::Ja, true},
              {QStringLiteral("Nachrichten mit Staus: 'abgegrenzt' können nicht gelöscht, aber archiviert werden!")}},
        [&] { form->lblAuswahl_Click(9); });
    EXPECT_EQ(status(), QStringLiteral("S"));

    // Made: marked deleted; not after a right press on the entry, nor without a facility.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'M' WHERE \"Nummer\" = ?"), {nachricht});
    ASSERT_TRUE(zeileWählen());
    // Drops the boxes of the refused deletion, so the check for no message below concerns only the
    // right press.
    meldungen.clear();
    // The click handler is not told which button was used; the label notes it from the press that
    // comes before. A real mouse event is therefore sent to the label before the handler is
    // called.
    const auto drücken = [&](Qt::MouseButton taste) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), taste, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(form->lblAuswahl[9], &e);
    };
    drücken(Qt::RightButton);
    form->lblAuswahl_Click(9);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(status(), QStringLiteral("M"));
    // Replaces the noted right button, or the following calls would be ignored as well and their
    // checks would say nothing about the facility.
    drücken(Qt::LeftButton);
    // Kept to be put back after the refusal, because the deletion that has to succeed needs the
    // facility's text again.
    const QString einrichtung = form->comKennung->List(0);
    form->comKennung->setList(0, QString());
    meldung(KeinLeistungserbringer, [&] { form->lblAuswahl_Click(9); });
    EXPECT_EQ(status(), QStringLiteral("M"));
    form->comKennung->setList(0, einrichtung);
    // One Yes is enough for the first step, which only marks the message; the row itself stays in
    // the table.
    antworten = {Antwort::Ja};
    form->lblAuswahl_Click(9);
    EXPECT_EQ(status(), QStringLiteral("L"));

    // Deleted: found only with the menu switch, then removed with its supplement row.
    form->mnuGelöschte->setChecked(true);
    ASSERT_TRUE(zeileWählen());
    // Two answers lie ready for the final removal, which cannot be undone, against the single one
    // for marking.
    antworten = {Antwort::Ja, Antwort::Ja};
    form->lblAuswahl_Click(9);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nachricht}),
        QStringLiteral("0"))
        << meldungen.join('\n').toStdString();
    // Both tables are checked, since a supplement row left behind would point at a message that no
    // longer exists.
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatz302\" WHERE \"NachrichtNr\" = ?"), {nachricht}),
        QStringLiteral("0"));
}

// Plans the cut-off for all insurer groups and then checks the listed messages. The check writes a
// status for what it has looked at, so a message that is already cut off is placed in the list to
// show that its status survives.
TEST_F(Werkbank, AbgrenzenUndPrüfen)
{
    ASSERT_NO_FATAL_FAILURE(mitAllenLeistungserbringernÖffnen());
    ASSERT_GT(form->Zeilenzahl(), 0) << form->LetzteBedingung().toStdString() << meldungen.join('\n').toStdString();
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    meldung(QStringLiteral("Das Abgrenzen aller Krankenkassengruppen wurde eingeplant!"),
        [&] { form->lblAuswahl_Click(10); });
    EXPECT_GT(wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).toInt(), vorher.toInt());

    // A cut-off message is checked as well and stays cut off.
    const qint32 abgegrenzt = form->ZeilenDaten()[0].nummer;
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"Nummer\" = ?"), {abgegrenzt});
    QString ergebnis;
    // The returned list holds the boxes as they were shown. Comparing its first text with the
    // handler's result ties the message the user reads to the value a caller gets.
    const QStringList gezeigt = boxen(
        {{QStringLiteral("Es wurden ") + QString::number(form->Zeilenzahl()) + QStringLiteral(" Nachrichten geprüft."),
            Antwort::OK,
            true}},
        [&] { ergebnis = form->mnuPrüfen_Click(); });
    EXPECT_EQ(gezeigt.value(0), ergebnis);
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {abgegrenzt}),
        QStringLiteral("S"));
    EXPECT_TRUE(ergebnis.startsWith(
        QStringLiteral("Es wurden ") + QString::number(form->Zeilenzahl()) + QStringLiteral(" Nachrichten geprüft.")))
        << ergebnis.toStdString();
}

} // namespace

namespace
{

// Follows the progress panel through two checks: absent after the start, made by the first check,
// then kept and reused. Because the pointer is null until then, code touching the panel has to
// reckon with a form on which no check has run.
TEST_F(Werkbank, PrüfungsrahmenEntstehtBeimErstenPrüfenUndZeigtDessenZählerstand)
{
    ASSERT_NO_FATAL_FAILURE(mitAllenLeistungserbringernÖffnen());
    const int n = form->Zeilenzahl();
    ASSERT_GT(n, 0);
    // The start builds no panel for a check nobody has asked for.
    EXPECT_EQ(form->frmPrüfung, nullptr);
    boxen({{QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Nachrichten geprüft."),
              Antwort::OK,
              true}},
        [&] { form->mnuPrüfen_Click(); });
    ASSERT_NE(form->frmPrüfung, nullptr);
    // In the window's middle, hidden again after the check, with the last count of all messages.
    EXPECT_EQ(form->frmPrüfung->parentWidget(), form->centralWidget());
    EXPECT_EQ(form->frmPrüfung->geometry(), QRect(400, 300, 380, 120));
    EXPECT_EQ(form->frmPrüfung->Caption(), QStringLiteral("Prüfung"));
    EXPECT_TRUE(form->frmPrüfung->isHidden());
    // The caption holds the current number and the total, so after the last of 12 messages it
    // reads "12(12)".
    const QString alle = QString::number(n) + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
    EXPECT_EQ(form->lblGes->Caption(), alle);
    EXPECT_EQ(form->prgPrüfungFortschritt->Value(), n);
    // Both bars have room for one more than the number of messages; for 12 messages their maximum
    // is 13.
    EXPECT_EQ(form->prgOK->Max(), n + 1);
    EXPECT_EQ(form->prgFehler->Max(), n + 1);
    // A second check uses the same panel.
    const auto* rahmen = form->frmPrüfung;
    boxen({{QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Nachrichten geprüft."),
              Antwort::OK,
              true}},
        [&] { form->mnuPrüfen_Click(); });
    EXPECT_EQ(form->frmPrüfung, rahmen);
}

// Opens the list of multiple copies for the first row, pages through it, fills a line by way of
// the boxes and makes the copy. The boxes show only one page of the list, so what is typed has to
// land in the list's matching line.
TEST_F(Werkbank, MehrfachkopieBlättertKopiertUndPrüft)
{
    ASSERT_NO_FATAL_FAILURE(mitAllenLeistungserbringernÖffnen());
    ASSERT_GT(form->Zeilenzahl(), 0);
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(8);
    ASSERT_FALSE(form->frmMultikopie->isHidden());
    // A reference to the form's own list, so changes made through the boxes can be read here
    // without fetching it again.
    otherprov302::Multikopie& m = form->MultikopieListe();
    ASSERT_FALSE(m.Zeilen().empty());
    EXPECT_EQ(form->cmdMultiKopieVorWärts->isVisible(), m.Zeilen().size() > 8);
    if (m.Zeilen().size() > 9) {
        form->cmdMultiKopieVorWärts->click();
        EXPECT_EQ(m.Anfang(), 10);
        EXPECT_TRUE(form->lblNameMultiKopie[0]->Caption().startsWith(QStringLiteral("10) ")));
        form->cmdMultiKopieRückwärts->click();
        EXPECT_EQ(m.Anfang(), 1);
    }
    // The page's boxes write into the list.
    form->chkMultikopie[0]->setValue(1);
    form->txtIKKKMultikopie[0]->setText(QStringLiteral("109000093"));
    form->txtRECNrMultikopie[0]->setText(QStringLiteral("KOPIE1"));
    EXPECT_TRUE(m.Zeilen()[0].ausgewählt);
    EXPECT_EQ(m.Zeilen()[0].kasse, QStringLiteral("109000093"));
    EXPECT_EQ(m.Zeilen()[0].rechnungsNummer, QStringLiteral("KOPIE1"));
    EXPECT_EQ(form->txtVorlage->Text(), QStringLiteral("1"));
    // A box that is not numeric leaves the row without an IK.
    form->txtIKKKMultikopie[1]->setText(QStringLiteral("10900x093"));
    // The text is refused as a whole, not cut down to its digits "10900093", which would have been
    // a different number.
    EXPECT_EQ(m.Zeilen()[1].kasse, QString());
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_kopie"));

    const std::vector<qint32> kopien = form->cmdMultikopieKopieren_Click();
    ASSERT_EQ(kopien.size(), 1u) << meldungen.join('\n').toStdString();
    const QString status
        = wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {kopien[0]});
    // The copy went through the check: never left as an unchecked "C" of the copy routine alone.
    EXPECT_TRUE(status == QStringLiteral("C") || status == QStringLiteral("E") || status == QStringLiteral("G"))
        << status.toStdString();
    // The status alone cannot prove the check, as "C" is also what copying sets. The filled check
    // field tells the two apart.
    EXPECT_FALSE(
        wert(QStringLiteral("SELECT \"Geprüft\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {kopien[0]}).isEmpty());
    EXPECT_TRUE(form->frmMultikopie->isHidden());
}

} // namespace

namespace
{

// Starts on an invoice that is part of an insurer file and prints that file's slip. The interest
// lies in what is handed to the output: the file selected in the lower grid and the user of the
// session have to be in it.
TEST_F(Werkbank, BegleitzettelDerKassendateiMitDerSitzungskennung)
{
    // A §302 invoice of a provider with a facility, bound to an insurer file.
    const QSqlQuery q = abfrage(QStringLiteral(
        "SELECT z.\"LeistungsErbringerIK\", z.\"RechnungsNrIntern\", d.\"Nummer\" FROM \"NachrichtenZusatz302\" z "
        "JOIN \"Leistungserbringer\" l ON l.\"IK\" = z.\"LeistungsErbringerIK\" JOIN \"NachrichtenZuordnung\" nz ON "
        "nz.\"Nachricht\" = z.\"NachrichtNr\" JOIN \"DateiKommunikationsPartner\" d ON d.\"Nummer\" = nz.\"DateiNr\" "
        "AND d.\"VersandeinheitsTyp\" = nz.\"VersandEinheitsTyp\" JOIN \"Nachricht\" n ON n.\"Nummer\" = "
        "z.\"NachrichtNr\" "
        "WHERE l.\"KrankenhausNr\" > 0 AND n.\"NachrichtStatus\" <> 'L' ORDER BY z.\"NachrichtNr\""));
    ASSERT_TRUE(q.isValid());
    const QString ik = q.value(0).toString();
    const QString nr = q.value(1).toString();
    const qint32 dateiNr = q.value(2).toInt();
    // The invoice lies outside the start's period: the user keeps the period, and the start lists nothing.
    boxen({{QStringLiteral("Die Rechnungsnummer wurde mit Rechnungsdatum "), Antwort::Nein, true}},
        [&] { öffnen(QStringLiteral("-N") + ik + QStringLiteral("-R") + nr + QStringLiteral(" -T:302")); });
    // Reading the first message with value(0) gives an empty text if there was none, so the test
    // fails here instead of reading past the list.
    EXPECT_TRUE(meldungen.value(0).endsWith(QStringLiteral(" erzeugt. Zeitfenster erweitern?")));
    EXPECT_EQ(form->Zeilenzahl(), 0);
    // The user's No left the start's period in place, so it has to be cleared before the invoice
    // can be found.
    ohneDatum();
    // Switches from containing to equal, so that an invoice whose number merely includes this one
    // does not spoil the expected single row.
    Q_EMIT form->lblAufnahmeNummerEnthält->Click();
    form->cmdNachrichtAktualisieren->click();
    ASSERT_EQ(form->Zeilenzahl(), 1) << form->LetzteBedingung().toStdString();
    // Zero stands for not found, which is free to use because row 0 is the header.
    int zeile = 0;
    for (int r = 1; r < form->grdDateien->Rows(); ++r)
        if (form->grdDateien->TextMatrix(r, 1) == QString::number(dateiNr))
            zeile = r;
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(form->grdDateien->TextMatrix(zeile, 9), QStringLiteral("Datei Krankenkasse"));
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_dateien"));
    // The selected insurer file is the slip's.
    form->grdDateien->setRow(zeile);
    form->cmdBegleitzettel->click();
    ASSERT_FALSE(sitzung().ausgaben.empty()) << meldungen.join('\n').toStdString();
    // Binds to the recorded entry itself, so it stays valid only as long as no further output is
    // recorded.
    const auto& [art, werte] = sitzung().ausgaben.back();
    EXPECT_EQ(art, QStringLiteral("BegleitdokumenteDrucken"));
    ASSERT_TRUE(werte.isArray());
    // The index counts from 0, so there are 18 values. The receiver reads them by position, with
    // the file at 16 and the user at 17; inserting a value in between would shift both.
    EXPECT_EQ(werte.asArray().upperBound(), 17);
    EXPECT_EQ(werte.asArray().at(4).asString(), QStringLiteral("SLGA"));
    EXPECT_EQ(werte.asArray().at(16).asString(), QStringLiteral("DKP:") + QString::number(dateiNr));
    EXPECT_EQ(werte.asArray().at(17).asString(), QStringLiteral("Benutzer:ADMIN"));
}

// A plain start has no insurer file in the grid. The click has to end in the message, and no
// output may be recorded, not even one without a file number.
TEST_F(Werkbank, BegleitzettelOhneKassendateiWirdAbgelehnt)
{
    öffnen();
    meldung(QStringLiteral("Es konnte kein Begleitzettel gedruckt werden, da keine Datei Krankenkasse vorhanden ist"),
        [&] { form->cmdBegleitzettel->click(); });
    EXPECT_TRUE(sitzung().ausgaben.empty());
}

} // namespace

namespace
{

// The selection boxes above the grid narrow the rows of the last search without a new one. The
// test compares row counts before, during and after such a selection.
TEST_F(Werkbank, AuswahlNachRechnungsdatumUndOhneAuswahlAlleZeilen)
{
    öffnen();
    einrichtungWählen();
    // Raises the hit limit to 999, so the search lists its rows at once. At the usual limit the
    // grid could stay empty and there would be nothing to narrow.
    form->setAppIni(platform::automation::Variant(platform::automation::SafeArray::of(
        {platform::automation::Variant(QStringLiteral("otherprov_302")), platform::automation::Variant(999)})));
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    ohneDatum();
    form->cmdNachrichtAktualisieren->click();
    const int alle = form->Zeilenzahl();
    ASSERT_GT(alle, 1);
    EXPECT_EQ(form->cmbAuswahlTyp->ListIndex(), 1);
    form->cmbAuswahlTyp->setListIndex(3);
    // A child of a window that is not shown reports itself as invisible, so the first half can
    // speak only when the form is on screen.
    EXPECT_TRUE(form->cmbAuswahl[2]->isVisible() || !form->isVisible());
    // Entry 0 is "<keine Auswahl>", so there must be a second one for a date to be chosen.
    ASSERT_GT(form->cmbAuswahl[2]->ListCount(), 1);
    form->cmbAuswahl[2]->setListIndex(1);
    const int teil = form->Zeilenzahl();
    EXPECT_GE(teil, 1);
    // Demands fewer rows than before, so the demo's invoices must carry at least two different
    // dates.
    EXPECT_LT(teil, alle);
    // "<keine Auswahl>" shows the whole list of the last search again, not an empty one.
    form->cmbAuswahl[2]->setListIndex(0);
    EXPECT_EQ(form->Zeilenzahl(), alle);
}

// Tells the two meanings of Enter in a date field apart, completing a shorthand or starting the
// search, and then checks that one button empties all search fields.
TEST_F(Werkbank, DatumskurzformUndSelektionLöschen)
{
    öffnen();
    einrichtungWählen();
    form->comLeistungserbringer->setListIndex(0);
    // Enter on a shorthand writes the date with the day's first or last minute, searching nothing.
    const auto enter = [](platform::ui::TextBox* t) {
        // The signal passes the key by reference so that a handler can change it, hence a variable
        // and not the bare number 13 for Enter.
        int taste = 13;
        Q_EMIT t->KeyPress(taste);
    };
    const QDate heute = QDate::currentDate();
    // "T" is today and the number an offset in days: on 10 March "T-7" becomes "03. 03." with the
    // year and 00:00. In the end field "T+0" gives today with 23:59, so the last day is included
    // as a whole.
    form->txtAbrechnungVon->setText(QStringLiteral("T-7"));
    enter(form->txtAbrechnungVon);
    EXPECT_EQ(form->txtAbrechnungVon->Text(),
        heute.addDays(-7).toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 00:00"));
    form->txtAbrechnungBis->setText(QStringLiteral("T+0"));
    enter(form->txtAbrechnungBis);
    EXPECT_EQ(
        form->txtAbrechnungBis->Text(), heute.toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 23:59"));
    // The condition is written by a search, so an empty one proves that neither Enter has started
    // any.
    EXPECT_TRUE(form->LetzteBedingung().isEmpty());
    // A date runs the search.
    form->txtAbrechnungVon->setText(heute.addDays(-3).toString(QStringLiteral("dd.MM.yyyy")));
    enter(form->txtAbrechnungVon);
    EXPECT_FALSE(form->LetzteBedingung().isEmpty());
    // A date picked is written into its field.
    form->dtpDatumsBox[1]->setDate(QDate(2024, 7, 1));
    EXPECT_EQ(form->txtAbrechnungBis->Text(), QStringLiteral("01.07.2024"));

    form->txtRechnungsNummerSuchen->setText(QStringLiteral("4711"));
    form->txtName->setText(QStringLiteral("Muster"));
    // The last entry is chosen because it differs from the first, to which the button has to
    // return.
    form->cmbKostenträger->setListIndex(form->cmbKostenträger->ListCount() - 1);
    form->cmdSelektionLöschen->click();
    for (platform::ui::TextBox* t :
        {form->txtRechnungsNummerSuchen, form->txtName, form->txtAbrechnungVon, form->txtAbrechnungBis})
        EXPECT_TRUE(t->Text().isEmpty());
    EXPECT_EQ(form->cmbKostenträger->ListIndex(), 0);
}

// Runs a search, changes the fields and then restores the search from the history. Choosing an
// entry has to do three things: fill the fields, search again and close the list.
TEST_F(Werkbank, HistorieWiederholtDieSuche)
{
    qint32 nachricht = 0;
    QString nr;
    ASSERT_NO_FATAL_FAILURE(mitRechnungÖffnen(nachricht, nr));
    form->txtRechnungsNummerSuchen->setText(nr);
    // The shape's colour tells whether the history holds anything: one value before the first
    // search, another right after it.
    EXPECT_EQ(form->shpHistory->FillColor(), 0xE0E0E0u);
    form->cmdNachrichtAktualisieren->click();
    ASSERT_EQ(form->Historie().Einträge().size(), 1);
    EXPECT_EQ(form->shpHistory->FillColor(), 0xFF0000u);
    // Number and provider are both changed, so the values checked below can only come from the
    // history entry.
    form->txtRechnungsNummerSuchen->setText(QString());
    form->comLeistungserbringer->setListIndex(0);
    Q_EMIT form->lblHistory->Click();
    ASSERT_EQ(form->lstSuchHistorie->ListCount(), 1);
    form->lstSuchHistorie->setListIndex(0);
    EXPECT_EQ(form->txtRechnungsNummerSuchen->Text(), nr);
    // An entry begins with the IK of the provider searched, which is compared with the beginning
    // of the combo's text.
    EXPECT_TRUE(form->comLeistungserbringer->Text().startsWith(form->Historie().Einträge().at(0).left(9)));
    EXPECT_GE(form->Zeilenzahl(), 1);
    EXPECT_TRUE(form->fraSuchHistorie->isHidden());
}

} // namespace

namespace
{

// Shows what happens above the hit limit: the hits are known, but no row is listed until the user
// gives a range. The limit is also taken through the stored settings and back.
TEST_F(Werkbank, TreffergrenzeUndVonBis)
{
    öffnen();
    einrichtungWählen();
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    ohneDatum();
    // A limit of 0 typed in becomes 15, and 15 stays 15 in the stored settings.
    form->mnuTrefferGrenze->trigger();
    ASSERT_FALSE(form->fraGrenze->isHidden());
    EXPECT_EQ(form->txtGrenze->Text(), QStringLiteral("50"));
    // Zero would let no list appear at all, so it is replaced by 15.
    form->txtGrenze->setText(QStringLiteral("0"));
    form->GrenzeÜbernehmen();
    EXPECT_EQ(form->TrefferGrenze(), 15);
    EXPECT_EQ(form->mnuTrefferGrenze->text(), QStringLiteral("Nachrichtengrenze (15)"));
    form->cmdNachrichtAktualisieren->click();
    // The case needs more hits than the limit. 16 hits at a limit of 15 would already leave the
    // grid empty and show the range frame.
    ASSERT_GT(form->Treffer().size(), 15u);
    EXPECT_FALSE(form->fraTreffer->isHidden());
    EXPECT_EQ(form->Zeilenzahl(), 0);
    // The upper end is filled with the number of hits, so confirming the range unchanged lists
    // everything.
    EXPECT_EQ(form->txtTrefferBis->Text(), QString::number(form->Treffer().size()));
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_treffer"));
    const platform::automation::Variant gespeichert
        = sitzung().benutzerEinstellungen.value(QStringLiteral("otherprov_302"));
    ASSERT_TRUE(gespeichert.isArray());
    // Reads back what the search itself has stored, so a limit written and read at different
    // places of the array would show here.
    form->setAppIni(gespeichert);
    EXPECT_EQ(form->TrefferGrenze(), 15);

    form->txtTrefferVon->setText(QStringLiteral("3"));
    // The end lies beyond the hits on purpose. It has to be cut to what exists, and rows from the
    // third hit on still appear.
    form->txtTrefferBis->setText(QStringLiteral("9999"));
    form->cmdVonBisAnzeigen->click();
    EXPECT_GT(form->Zeilenzahl(), 0);
    EXPECT_TRUE(form->fraTreffer->isHidden());
}

} // namespace

namespace
{

/// The first facility entry, which bills under every procedure in the demo.
void ersteEinrichtung(frmDialog* form)
{
    // Looks for the number 1 in the entry's data, not for position 0, because the list is ordered
    // by its text. If there is no such entry, the selection stays as the start left it.
    for (int i = 0; i < form->comKennung->ListCount(); ++i)
        if (form->comKennung->ItemData(i) == 1) {
            form->comKennung->setListIndex(i);
            form->comKennung_Click();
            return;
        }
}

// Searches each of the six procedures with the same facility and the start's period. The option
// decides which tables are read, so each needs its own search.
TEST_F(Werkbank, JedesVerfahrenZeigtNachrichten)
{
    öffnen();
    ersteEinrichtung(form);
    // Several providers under the facility, the facility's own IK among them.
    EXPECT_GE(form->comLeistungserbringer->ListCount(), 4);
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    for (int i = 0; i < 6; ++i) {
        form->optGesetz[std::size_t(i)]->setValue(true);
        form->cmdNachrichtAktualisieren->click();
        // Hits without rows are accepted, since a procedure with more hits than the limit lists
        // none. Only a search that finds nothing at all fails.
        EXPECT_FALSE(form->Treffer().empty() && form->Zeilenzahl() == 0)
            << i << " " << form->LetzteBedingung().toStdString() << meldungen.join('\n').toStdString();
    }
}

/// A sent insurer file of the procedure's demo, its name and the number of its messages.
std::pair<qint32, QString> kassenDatei(const QString& typName)
{
    // Takes the file with the lowest number for the given type name. Without one it returns 0 and
    // an empty name, and a caller that needs the file has to test for that.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT d.\"Nummer\", d.\"Name\" FROM \"DateiKommunikationsPartner\" d JOIN "
                       "\"VersandEinheitsTyp\" t ON t.\"Nummer\" = d.\"VersandEinheitsTyp\" WHERE t.\"Name\" = ? "
                       "ORDER BY d.\"Nummer\""),
        {typName});
    // This query is not yet on a row, so next() both moves to the first one and tells whether it
    // exists.
    return q.next() ? std::pair {qint32(q.value(0).toInt()), q.value(1).toString()} : std::pair {0, QString()};
}

// Follows one insurer file through the lower half of the form: found by name, shown with its
// office, opened, sent again and its print flags reset. The steps build on each other, as the
// actions take the file from the grid filled by the search.
TEST_F(Werkbank, DateiSucheVersendenDateienUndPapierannahmestelle)
{
    öffnen();
    ersteEinrichtung(form);
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    form->optGesetz[1]->setValue(true);
    const auto [datei, name] = kassenDatei(QStringLiteral("DateiKK-300"));
    ASSERT_GT(datei, 0);
    // Remembered because the file search lists its messages whatever the limit is, and must not
    // leave the user's own limit changed.
    const int grenze = form->TrefferGrenze();

    // A quote in the name breaks no query and finds nothing.
    form->txtDateiSuchen->setText(QStringLiteral("x' OR '1'='1"));
    EXPECT_TRUE(form->DateiSuchen().empty());
    EXPECT_TRUE(meldungen.filter(QStringLiteral("nicht gesucht")).isEmpty()) << meldungen.join('\n').toStdString();

    form->txtDateiSuchen->setText(name);
    const std::vector<qint32> treffer = form->DateiSuchen();
    // Three messages share this one file, which is what the later checks for a single mention of
    // the file rely on.
    ASSERT_EQ(treffer.size(), 3u) << meldungen.join('\n').toStdString();
    EXPECT_EQ(form->Zeilenzahl(), 3);
    EXPECT_EQ(form->TrefferGrenze(), grenze);
    EXPECT_EQ(form->comLeistungserbringer->ListIndex(), 0);

    // The file row: its paper acceptance office (a number of AdressenPapier) is shown.
    form->grdNachrichten->setRow(1);
    // Fills the file grid for the chosen message; the double click and "Versenden" below work on
    // that grid.
    form->DateienZeigen(1);
    ASSERT_EQ(form->grdDateien->TextMatrix(1, 1), QString::number(datei));
    EXPECT_TRUE(form->lblPapierannahmestelle->Caption().contains(QStringLiteral("Papierannahmestelle Nord")))
        << form->lblPapierannahmestelle->Caption().toStdString();
    EXPECT_EQ(form->cmbPapierDAV->Text(), QStringLiteral("109910001; Papierannahmestelle Nord"));
    EXPECT_FALSE(form->imgNotizDateiNichtVorhanden->isHidden());
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_dateisuche"));

    // Double click opens the insurer file dialog; "Dateien" passes the file once for three messages.
    auto vorher = sitzung().gestartet.size();
    form->grdDateien_DblClick();
    ASSERT_EQ(sitzung().gestartet.size(), vorher + 1);
    EXPECT_TRUE(sitzung().gestartet.back().second.contains(QStringLiteral(" -P:") + QString::number(datei)));
    // The result is a bracketed list of file numbers. All three rows lead to the same file, so it
    // has to hold one number and not three.
    EXPECT_EQ(
        form->cmdDateienZuRechnungen_Click(), QStringLiteral(" -P:(") + QString::number(datei) + QLatin1Char(')'));

    // "Versenden": No changes nothing, Yes plans the file again.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Unterschreiber\" = 7 WHERE \"Nummer\" = ?"),
        {datei});
    const QString versenden = QStringLiteral("Soll die Datei erneut versendet werden?");
    boxen({{versenden, Antwort::Nein}}, [&] { EXPECT_FALSE(form->cmdDateiNeuVersenden_Click()); });
    // COALESCE turns NULL into 0, so the check does not depend on which of the two is written for
    // a reset field.
    EXPECT_EQ(wert(QStringLiteral("SELECT COALESCE(\"Unterschreiber\", 0) FROM \"DateiKommunikationsPartner\" WHERE "
                                  "\"Nummer\" = ?"),
                  {datei}),
        QStringLiteral("7"));
    boxen({{versenden, Antwort::Ja}, {QStringLiteral("Die Datei wurde erneut für das Versenden eingeplant!")}},
        [&] { EXPECT_TRUE(form->cmdDateiNeuVersenden_Click()); });
    EXPECT_EQ(wert(QStringLiteral("SELECT COALESCE(\"Unterschreiber\", 0) FROM \"DateiKommunikationsPartner\" WHERE "
                                  "\"Nummer\" = ?"),
                  {datei}),
        QStringLiteral("0"));

    // The print flags: No keeps them, Yes resets them.
    const auto flagge = [&] {
        return wert(QStringLiteral("SELECT \"BegleitZettelGedruckt\" FROM \"DateiKommunikationsPartner\" WHERE "
                                   "\"Nummer\" = ?"),
            {datei});
    };
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"BegleitZettelGedruckt\" = ? WHERE \"Nummer\" = ?"),
        {true, datei});
    const QString gesetzt = flagge();
    const QString zurücksetzen = QStringLiteral("Möchten Sie den Status für die angezeigten Rechnungen zurücksetzen?");
    boxen({{zurücksetzen, Antwort::Nein}}, [&] { EXPECT_EQ(form->BegleitzettelZurücksetzen(), 0); });
    EXPECT_EQ(flagge(), gesetzt);
    // The result counts files, not messages: one, although three rows are listed.
    boxen({{zurücksetzen, Antwort::Ja}, {QStringLiteral("Status wurde aktualisiert")}},
        [&] { EXPECT_EQ(form->BegleitzettelZurücksetzen(), 1); });
    EXPECT_NE(flagge(), gesetzt);

    // Without an insurer file in the grid "Versenden" refuses and writes nothing.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Unterschreiber\" = 7 WHERE \"Nummer\" = ?"),
        {datei});
    // Empties the file grid while the messages stay listed, which leaves the action without a file
    // to act on.
    form->DateiGridInitialisieren();
    meldung(QStringLiteral("Es wurde keine Datei Krankenkasse gefunden."),
        [&] { EXPECT_FALSE(form->cmdDateiNeuVersenden_Click()); });
    EXPECT_EQ(wert(QStringLiteral("SELECT COALESCE(\"Unterschreiber\", 0) FROM \"DateiKommunikationsPartner\" WHERE "
                                  "\"Nummer\" = ?"),
                  {datei}),
        QStringLiteral("7"));
}

// Prints the labels to a recording printer instead of a real one and checks two things: each file
// is printed once, however many messages it holds, and the output goes to the printer chosen in
// the combo.
TEST_F(Werkbank, EtikettenEinMalJeDateiAufDemGewähltenDrucker)
{
    auto drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Etikettendrucker"), QStringLiteral("Büro")}, QStringLiteral("Büro"));
    // Installed before the form opens, since the form asks this source for its printers. The test
    // keeps its own pointer in order to read the recording afterwards.
    platform::print::setPrinterSource(drucker);
    // The printer dialog's remembered state is dropped, so that an earlier choice cannot stand in
    // for the one made below.
    framework::messagelist::PrinterDialog::PrinterDialogZurücksetzen();
    öffnen();
    ersteEinrichtung(form);
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    form->optGesetz[3]->setValue(true);
    const auto [datei, name] = kassenDatei(QStringLiteral("DateiKK-295-B"));
    form->txtDateiSuchen->setText(name);
    ASSERT_EQ(form->DateiSuchen().size(), 3u) << meldungen.join('\n').toStdString();
    // The printers are asked once the window has been painted.
    EXPECT_EQ(form->cmbStandardDrucker302->ListCount(), 0);
    form->show();
    // The list is filled after a paint event, which needs the event loop to run. The loop ends as
    // soon as printers appear and gives up after five rounds, so a failure does not hang the test.
    for (int i = 0; i < 5 && form->cmbStandardDrucker302->ListCount() == 0; ++i) {
        form->repaint();
        QCoreApplication::processEvents();
    }
    ASSERT_GE(form->cmbStandardDrucker302->ListCount(), 2);
    form->cmbStandardDrucker302->setListIndex(0);
    form->cmbStandardDrucker302_Click();
    form->cmdEtiketten->click();
    EXPECT_FALSE(form->fraEtiketten->isHidden());
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_etiketten"));
    std::vector<qint32> gedruckt;
    meldung(QStringLiteral("Die Etiketten wurden gedruckt!"), [&] { gedruckt = form->EtikettenDrucken(); });
    // Three messages were found, but the result names their common file once.
    EXPECT_EQ(gedruckt, std::vector<qint32> {datei});
    EXPECT_NE(drucker->surface(form->cmbStandardDrucker302->Text()), nullptr);
    // The source is set for the whole process, so it is taken out again for the tests that follow.
    platform::print::setPrinterSource(nullptr);
}

// Saves a processing state with a note for one message and then looks for it in three places: the
// database, the icon beside the row and the panel that shows the note.
TEST_F(Werkbank, BearbeitungsstatusUndNotizDerNachricht)
{
    ASSERT_NO_FATAL_FAILURE(mitAllenLeistungserbringernÖffnen());
    ASSERT_GT(form->Zeilenzahl(), 0);
    form->grdNachrichten->setRow(1);
    const qint32 nummer = form->ZeilenDaten()[0].nummer;
    EXPECT_FALSE(form->lblAuswahl[7]->isHidden());
    form->lblAuswahl_Click(7);
    ASSERT_FALSE(form->frmBearbeitungsStatus->isHidden());
    // The panel's controls are looked up by object name, and the null check below turns a renamed
    // control into a clear failure.
    auto* status = form->findChild<platform::ui::ComboBox*>(QStringLiteral("cmbBearbeitungsStatus"));
    auto* notiz = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtBearbeitungsStatus"));
    ASSERT_TRUE(status && notiz);
    EXPECT_EQ(status->ListCount(), 3);
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_hinweis"));
    status->setListIndex(1);
    notiz->setText(QStringLiteral("Rückfrage bei der Kasse"));
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdBearbeitungsStatus_0"))->click();
    // The chosen index 1 is what is stored as the state.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nummer}),
        QStringLiteral("1"))
        << meldungen.join('\n').toStdString();

    // The row markers show the note; hovering its icon shows the note of that row.
    form->cmdNachrichtAktualisieren->click();
    if (form->Zeilenzahl() == 0)
        form->cmdAlleAnzeigen->click();
    ASSERT_GT(form->Zeilenzahl(), 0);
    // The new search need not put the message in its old place, so it is looked up by number. If
    // it is missing, the count ends at the number of rows and the assertion after the loop catches
    // it.
    int zeile = 0;
    for (const otherprov302::Zeile& z : form->ZeilenDaten()) {
        if (z.nummer == nummer)
            break;
        ++zeile;
    }
    ASSERT_LT(zeile, form->Zeilenzahl());
    // Markers exist only for the rows in view and count from the top of the view. The scroll bar
    // counts from 1: a message at index 20 beyond the view needs the value 21 and then stands at
    // marker 0.
    if (zeile >= frmDialog::SichtbareZeilen) {
        form->scrNachrichten->setValue(zeile + 1);
        zeile = 0;
    }
    ASSERT_FALSE(form->imgNotizNachrichtVorhanden[std::size_t(zeile)]->isHidden());
    EXPECT_TRUE(form->imgNotizNachrichtNichtVorhanden[std::size_t(zeile)]->isHidden());
    EXPECT_FALSE(form->lblNachrichtRichtung[std::size_t(zeile)]->isHidden());
    form->NachrichtNotizZeigen(zeile);
    EXPECT_FALSE(form->fraNotizNachricht->isHidden());
    EXPECT_TRUE(form->fraNotizNachricht->Caption().startsWith(QStringLiteral("Notiz zu Nachricht ")));
    EXPECT_TRUE(form->lblHinweisNachricht->Caption().contains(QString::fromUtf8("Rückfrage bei der Kasse")))
        << form->lblHinweisNachricht->Caption().toStdString();
}

// Checks that the markers beside the grid keep in step with the rows, together with the header,
// the info line and the list of message numbers.
TEST_F(Werkbank, ZeilenmarkenInfozeileUndNachrichtennummern)
{
    öffnen();
    einrichtungWählen();
    // The empty grid carries the workbench's header.
    EXPECT_EQ(form->grdNachrichten->TextMatrix(0, 2), QString::fromUtf8("erstellt/verändert"));
    EXPECT_EQ(form->grdNachrichten->TextMatrix(0, 9), QStringLiteral("KV-Nr"));
    EXPECT_TRUE(form->grdNachrichten->TextMatrix(0, 10).startsWith(QStringLiteral("RechnungsNr(")));
    alleLeistungserbringerSuchen();
    const int n = form->Zeilenzahl();
    ASSERT_GT(n, 0);
    // The markers are a fixed set, shown for rows that exist and hidden for the rest. With 3 rows
    // the markers 0 to 2 are visible. For a shown row the two note icons must differ; for the
    // others the right side is false, so the icon for an existing note has to be hidden.
    for (int i = 0; i < frmDialog::SichtbareZeilen; ++i) {
        EXPECT_EQ(form->lblNachrichtRichtung[std::size_t(i)]->isHidden(), i >= n) << i;
        EXPECT_EQ(form->shpNachricht[std::size_t(i)]->isHidden(), i >= n) << i;
        // Each shown row has exactly one of the two note icons.
        EXPECT_NE(form->imgNotizNachrichtVorhanden[std::size_t(i)]->isHidden(),
            i < n && form->imgNotizNachrichtNichtVorhanden[std::size_t(i)]->isHidden())
            << i;
    }
    // The bar is hidden only while the rows do not fill the view; it is already there when they
    // fill it exactly.
    EXPECT_EQ(form->scrNachrichten->isHidden(), n < frmDialog::SichtbareZeilen);
    EXPECT_EQ(form->lblInfotext->Caption(), QStringLiteral("Nr.: 1 -> ") + form->grdNachrichten->TextMatrix(1, 7));
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_zeilen"));
    QStringList nummern;
    for (const otherprov302::Zeile& z : form->ZeilenDaten())
        nummern << QString::number(z.nummer);
    // The result has the form "(4, 8, 15)" in the order of the list, ready to be used as a list of
    // numbers in a query.
    EXPECT_EQ(
        form->mnuNachrichtenNummern_Click(), QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    EXPECT_FALSE(form->txtNachrichtenNummern->isHidden());
    if (qEnvironmentVariableIsSet("TESSARO_TEST_BILDER"))
        bild(QStringLiteral("otherprov_302_marken"));
}

// The counterpart for the file actions. Each refused call has to return its neutral value, such as
// false, 0 or an empty list, so a caller cannot take it for a success.
TEST_F(Werkbank, OhneRechteAuchDateiAktionenVerweigert)
{
    öffnen({}, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->cmdEtiketten->isHidden());
    EXPECT_TRUE(form->cmdDateienZuRechnungen->isHidden());
    EXPECT_TRUE(form->lblAuswahl[7]->isHidden());
    const auto vorher = sitzung().gestartet.size();
    meldung(KeinRecht, [&] { EXPECT_FALSE(form->cmdDateiNeuVersenden_Click()); });
    meldung(KeinRecht, [&] { EXPECT_TRUE(form->cmdDateienZuRechnungen_Click().isEmpty()); });
    meldung(KeinRecht, [&] { EXPECT_EQ(form->BegleitzettelZurücksetzen(), 0); });
    meldung(KeinRecht, [&] { EXPECT_TRUE(form->EtikettenDrucken().empty()); });
    meldung(KeinRecht, [&] { form->NachrichtHinweis(); });
    EXPECT_EQ(sitzung().gestartet.size(), vorher);
}

// A user whose display type is 5 works with one preset procedure. The test follows which options
// stay visible through the start, a new initialisation and the "D" button.
TEST_F(Werkbank, AnzeigeTypFünfWähltDasVerfahrenDerVorgabe)
{
    // Changed before the form opens, because the start reads the display type and the preset from
    // the user's row.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"AnzeigeTyp\" = 5, \"DefaultGesetzesvorlage\" = ? WHERE \"Kennung\" = "
                       "'ADMIN'"),
        {QStringLiteral("ASV_TA2a")});
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->optGesetz[4]->Value());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnung Leistungserbringer ASV im Tessaro Server"));
    // A re-initialisation without the law set-up leaves the statutory options hidden.
    form->ObjektInitialisieren();
    EXPECT_TRUE(form->optGesetz[4]->Value());
    EXPECT_TRUE(form->optGesetz[2]->isHidden());
    EXPECT_FALSE(form->optGesetz[4]->isHidden());
    // "D" chooses the allowed law again and the set-up shows all six options.
    form->optGesetz[2]->setValue(true);
    form->cmdDefault->click();
    EXPECT_TRUE(form->optGesetz[4]->Value());
    EXPECT_FALSE(form->optGesetz[2]->isHidden());
    // The button also drops the choice of facility, so it has to be chosen anew before the next
    // search.
    EXPECT_EQ(form->comKennung->ListIndex(), -1);
}

} // namespace

namespace
{

// Each procedure keeps its insured persons in its own way and so builds its own name condition.
// The test runs all six with a quote in the name and looks for errors, not for hits.
TEST_F(Werkbank, NamensucheJeVerfahrenOhneFehler)
{
    öffnen();
    ersteEinrichtung(form);
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    form->cmdErweiterteSuche->click();
    ASSERT_FALSE(form->txtName->isHidden());
    ohneDatum();
    for (int i : {0, 1, 2, 3, 4, 5}) {
        form->optGesetz[std::size_t(i)]->setValue(true);
        form->txtName->setText(QStringLiteral("O'Brien"));
        form->txtVorname->setText(QStringLiteral("Anna"));
        // Emptied for every procedure, so that a message is reported with the index it belongs to.
        meldungen.clear();
        form->cmdNachrichtAktualisieren->click();
        EXPECT_TRUE(meldungen.filter(QStringLiteral("Modul:")).isEmpty()) << i << meldungen.join('\n').toStdString();
        // Doubling the quote is how SQL writes one inside a literal, so O'Brien must appear as
        // O''Brien in the condition.
        EXPECT_TRUE(form->LetzteBedingung().contains(QStringLiteral("O''Brien")))
            << form->LetzteBedingung().toStdString();
    }
}

} // namespace

namespace
{

// Checks the rules of the name search on known data: a part of the surname is enough, while the
// first name has to match completely.
TEST_F(Werkbank, NamensucheFindetDieVersichertenDerRezeptabrechnung)
{
    öffnen();
    ersteEinrichtung(form);
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    form->cmdErweiterteSuche->click();
    ohneDatum();
    form->optGesetz[1]->setValue(true);
    // The return type is deduced without a reference, so each call gives a copy of the hits. The
    // first result can therefore still be compared after later searches have replaced the form's
    // own list.
    const auto suchen = [&](const char* name, const char* vorname) {
        form->txtName->setText(QString::fromUtf8(name));
        form->txtVorname->setText(QString::fromUtf8(vorname));
        meldungen.clear();
        form->cmdNachrichtAktualisieren->click();
        EXPECT_TRUE(meldungen.filter(QStringLiteral("Modul:")).isEmpty()) << meldungen.join('\n').toStdString();
        return form->Treffer();
    };
    // The name contains the text, the first name equals it.
    const std::vector<qint32> treffer = suchen("Brie", "Anna");
    ASSERT_FALSE(treffer.empty()) << form->LetzteBedingung().toStdString();
    // Each hit is looked up in the segment table, so a message found for another reason would be
    // noticed.
    for (const qint32 nr : treffer)
        EXPECT_EQ(
            wert(QStringLiteral("SELECT \"VersNachname\" FROM \"SegmentNameAnschrift300\" WHERE \"Nachricht\" = ?"),
                {nr}),
            QStringLiteral("O'Brien"));
    EXPECT_EQ(suchen("O'Brien", "Anna"), treffer);
    // "Ann" is the beginning of "Anna"; if the first name were also searched as a part, this would
    // find the same messages.
    EXPECT_TRUE(suchen("O'Brien", "Ann").empty());
}

// Two combos share the way of searching on but differ in what follows: a new facility also reads
// its providers, while a new insurer changes nothing but the selection.
TEST_F(Werkbank, WeitersuchenMitEnterUndCtrlW)
{
    öffnen();
    ASSERT_GT(form->comKennung->ListCount(), 1);
    // Find-next selects the next facility holding the text; its providers are read.
    const QString zweite = form->comKennung->List(1);
    form->comKennung->setListIndex(0);
    // The search begins behind the current entry 0, so entry 1 is the first one it looks at.
    form->KennungWeitersuchen(zweite.left(9));
    EXPECT_EQ(form->comKennung->Text(), zweite);
    EXPECT_FALSE(form->lblWeitersuchenKennung->isHidden());
    EXPECT_GT(form->comLeistungserbringer->ListCount(), 1);
    // Enter remembers the shown text, Ctrl+W goes on with it and wraps back to the one entry.
    int taste = 13;
    Q_EMIT form->comKennung->KeyPress(taste);
    // Setting the key to 0 marks it as used up, so the combo does not act on it as well.
    EXPECT_EQ(taste, 0);
    // Ctrl+W arrives as the control character 23. The remembered text fits only the current entry,
    // so the search runs past the end, starts again at the top and stops where it began.
    taste = 23;
    Q_EMIT form->comKennung->KeyPress(taste);
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(form->comKennung->Text(), zweite);

    // The insurer combo only moves its selection.
    ASSERT_GT(form->cmbKostenträger->ListCount(), 2);
    const QString kasse = form->cmbKostenträger->List(2);
    // Six characters from inside the entry are given in lower case, so the match has to be found
    // in the middle of the text and regardless of case.
    EXPECT_TRUE(form->EintragWeitersuchen(form->cmbKostenträger, kasse.mid(12, 6).toLower()));
    EXPECT_TRUE(form->cmbKostenträger->Text().toUpper().contains(kasse.mid(12, 6).toUpper()));
    // With no match the result is false, and a caller can tell this from finding the same entry
    // again.
    EXPECT_FALSE(form->EintragWeitersuchen(form->cmbKostenträger, QStringLiteral("gibt es nicht")));
}

} // namespace

namespace
{

// The cut-off is not done by the form but planned as an order for a service, and each procedure
// has its own. The test counts orders per service, so an order placed with the wrong one would be
// missed in the count.
TEST_F(Werkbank, AbgrenzaufträgeJeVerfahrenMitSeinemDienst)
{
    öffnen();
    ersteEinrichtung(form);
    form->comLeistungserbringer->setListIndex(0);
    form->comLeistungserbringer_Click();
    const auto aufträge = [&](const char* dienst) {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = "
                                   "a.\"Service\" WHERE s.\"Kennung\" = ?"),
            {QString::fromUtf8(dienst)})
            .toInt();
    };
    // One row's insurer group under §300, its own service.
    form->optGesetz[1]->setValue(true);
    form->cmdNachrichtAktualisieren->click();
    ASSERT_GT(form->Zeilenzahl(), 0) << form->LetzteBedingung().toStdString();
    form->grdNachrichten->setRow(1);
    const int vorher300 = aufträge("KP_NACHRICHTEN_ABGRENZEN_300");
    const QString kasse
        = boxen({{QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse "), Antwort::OK, true}}, [&] {
              // Entry 2 takes only the insurer of the current row, whereas entry 10 below covers
              // all groups of the list.
              form->lblAuswahl_Click(2);
          }).value(0);
    EXPECT_TRUE(kasse.endsWith(QStringLiteral(" wurde eingeplant."))) << kasse.toStdString();
    EXPECT_EQ(aufträge("KP_NACHRICHTEN_ABGRENZEN_300"), vorher300 + 1);
    // All groups under ASV: one order per group, insurer and test flag, with the insurer's IK.
    form->optGesetz[4]->setValue(true);
    form->cmdNachrichtAktualisieren->click();
    ASSERT_GT(form->Zeilenzahl(), 0) << form->LetzteBedingung().toStdString();
    const int vorherAsv = aufträge("KP_NACHRICHTEN_ABGRENZEN_ASV");
    meldung(QStringLiteral("Das Abgrenzen aller Krankenkassengruppen wurde eingeplant!"),
        [&] { form->lblAuswahl_Click(10); });
    const int neu = aufträge("KP_NACHRICHTEN_ABGRENZEN_ASV") - vorherAsv;
    EXPECT_GE(neu, 1);
    // Several rows of one group share an order, so there can be at most as many new orders as
    // rows.
    EXPECT_LE(neu, form->Zeilenzahl());
}

} // namespace

namespace
{

// The menu on the right button has to belong to the row under the pointer, not to the one selected
// before. A move with the button held selects the row and shows the menu; a left press puts it
// away.
TEST_F(Werkbank, RechteMaustasteWähltDieZeileUnterDemZeiger)
{
    ASSERT_NO_FATAL_FAILURE(mitAllenLeistungserbringernÖffnen());
    ASSERT_GT(form->Zeilenzahl(), 2);
    // Row positions are read in pixels below, which needs a window that has been laid out.
    form->show();
    QWidget* fläche = form->grdNachrichten->viewport();
    // Three pixels below the row's upper edge, so the point lies inside row 2 and not on the line
    // between two rows.
    const QPoint zeile2(40, form->grdNachrichten->rowViewportPosition(2) + 3);
    // In a move event no button is the cause, so the first one is empty and the right button
    // appears only among those held down. The handler has to read the second.
    QMouseEvent ziehen(QEvent::MouseMove,
        QPointF(zeile2),
        fläche->mapToGlobal(QPointF(zeile2)),
        Qt::NoButton,
        Qt::RightButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(fläche, &ziehen);
    EXPECT_EQ(form->grdNachrichten->Row(), 2);
    EXPECT_FALSE(form->frmAuswahl->isHidden());
    QMouseEvent links(QEvent::MouseButtonPress,
        QPointF(zeile2),
        fläche->mapToGlobal(QPointF(zeile2)),
        Qt::LeftButton,
        Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(fläche, &links);
    EXPECT_TRUE(form->frmAuswahl->isHidden());
}

} // namespace
