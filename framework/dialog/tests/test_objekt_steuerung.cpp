// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/speichern.h"
#include "kriterien_fixture.h"
#include "platform/ipc/connection.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"
#include "qt_drucken.h"
#include "tabellen_attrappe.h"
#include "test_form.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using dialogtest::TabellenAttrappe;
using dialogtest::TestForm;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Hilfe = platform::ui::Hilfe;

namespace
{

/// A main form with three insurers, a local session that lets every call through, and
/// message boxes answered from a script.
class ObjektSteuerung : public ::testing::Test
{
protected:
    // Builds the form, its session and its data object from scratch for each test. Session, object
    // and form write to the same protocol list, so tests can check the order of calls across all
    // three.
    void SetUp() override
    {
        // The dialog state and the form control live in namespace-wide variables. Both are reset
        // before anything is set, so leftovers of an earlier test have no effect.
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return true; });
        sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"), protokoll);
        // An ordinary user name. The question about large search results is put only to the user
        // "Wartung".
        sitzung->setzen(QStringLiteral("BenutzerKennung"), Variant(QStringLiteral("meier")));
        D::Sitzung = sitzung;
        objekt = std::make_shared<TabellenAttrappe>(protokoll);
        objekt->hinzufügen(1, QStringLiteral("AOK"));
        objekt->hinzufügen(2, QStringLiteral("BKK"));
        objekt->hinzufügen(3, QStringLiteral("DAK"));
        form = std::make_unique<TestForm>(protokoll, objekt);
        form->ObjektDialogStarten();
        V::HauptFormSetzen(form.get());
        V::Kriterien = dialogtest::beispielKriterien();
        // Each message is recorded and answered from the front of `antworten`. Once that list is
        // empty the answer is Yes, so a test has to list only the answers that matter to it.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString& titel) {
            meldungen << text;
            titelListe << titel;
            return antworten.isEmpty() ? framework::dialog::Antwort::Ja : antworten.takeFirst();
        });
        form->show();
        // Starting and showing the form already produces calls. Clearing the protocol last lets a
        // test see just its own.
        protokoll->clear();
    }
    void TearDown() override
    {
        // The message function captures `this`, so it is removed while the fixture still exists.
        framework::dialog::MeldungsFunktionSetzen({});
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen({});
        D::ZustandZurücksetzen();
    }
    /// The protocol of the form's member calls only.
    QStringList formAufrufe() const
    {
        // Calls on the session and on the data object carry a prefix. What remains without one
        // comes from the form itself.
        QStringList aufrufe;
        for (const QString& z : *protokoll)
            if (!z.startsWith(QLatin1String("LocalSession.")) && !z.startsWith(QLatin1String("DialogObjekt.")))
                aufrufe << z;
        return aufrufe;
    }
    // The index counts from 0, so 1 picks the insurer with number 2, BKK. The protocol is cleared
    // afterwards, so later checks start with the step under test.
    void suchenUndWählen(int index)
    {
        V::SucheAusführen();
        form->comKennung->setCurrentIndex(index);
        form->comKennung_Click();
        protokoll->clear();
    }

    std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>();
    std::shared_ptr<Attrappe> sitzung;
    std::shared_ptr<TabellenAttrappe> objekt;
    std::unique_ptr<TestForm> form;
    QStringList meldungen;
    QStringList titelListe;
    QList<qint32> antworten;
};

// The form is asked for its hidden condition first, then for opening the list, and its fields are
// emptied last. With several hits nothing is selected, so no object is loaded yet.
TEST_F(ObjektSteuerung, SucheFuelltListeInDerReihenfolgeDesVertrags)
{
    QTest::mouseClick(form->cmdSuchen, Qt::LeftButton);
    EXPECT_EQ(formAufrufe(),
        QStringList({QStringLiteral("ObjektVorgabeUnsichtbar"),
            QStringLiteral("ListeAuswählbarerObjekteÖffnen"),
            QStringLiteral("ObjektInitialisieren")}));
    ASSERT_EQ(form->comKennung->count(), 3);
    // Each entry carries the record's number as its data. Row 1 holds number 2, and loading goes
    // by this number, not by the row.
    EXPECT_EQ(form->comKennung->itemData(1).toInt(), 2);
    EXPECT_EQ(form->comKennung->currentIndex(), -1);
    EXPECT_EQ(
        form->findChild<QGroupBox*>(QStringLiteral("fraObjekt"))->title(), QStringLiteral("Auswahl  aus  3  Treffern"));
    EXPECT_EQ(form->statusBar()->currentMessage(),
        QStringLiteral("Es stehen neue Suchergebnisse in der Auswahlliste bereit"));
}

// A single hit is selected and loaded without a click. The typed "bkk" finds "BKK" because the
// condition is built with the search value in capitals.
TEST_F(ObjektSteuerung, EinTrefferWirdSofortGeladen)
{
    QTest::keyClicks(form->txtVorgabe, QStringLiteral("Name = \"bkk\""));
    V::SucheAusführen();
    EXPECT_EQ(objekt->letzteListenBedingung, QStringLiteral("((NAME_FELD) = 'BKK')"));
    ASSERT_EQ(form->comKennung->count(), 1);
    EXPECT_EQ(form->txtName->text(), QStringLiteral("BKK"));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("DialogObjekt.OpenRecordSet(Nummer = 2)")));
    // The first three calls are those of the search itself, as in the test above. Only the calls
    // that load the object are compared here.
    EXPECT_EQ(formAufrufe().mid(3),
        QStringList(
            {QStringLiteral("comKennung_Click"), QStringLiteral("ObjektLesen"), QStringLiteral("ObjektSchließen")}));
}

TEST_F(ObjektSteuerung, UeberEinunddreissigtausendTrefferWirdDieListeGekuerzt)
{
    // Numbers 1 to 3 come from `SetUp`, so counting on from 4 gives exactly 31000 records. That is
    // the largest result still listed in full and without a message.
    for (qint32 n = 4; n <= 31000; ++n)
        objekt->hinzufügen(n, QStringLiteral("Kasse %1").arg(n));
    V::SucheAusführen();
    EXPECT_EQ(form->comKennung->count(), 31000);
    EXPECT_TRUE(meldungen.isEmpty());

    // One record more crosses the limit. The list is then cut to 30000 entries, not to 31000, so
    // the result is shorter than the one before.
    objekt->hinzufügen(31001, QStringLiteral("Kasse 31001"));
    V::SucheAusführen();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Ihre Suchabfrage ergibt 31.001 Treffer!\r\n\r\n"
                                    "Das Suchergebnis wird auf die ersten 30.000 Einträge reduziert!")});
    ASSERT_EQ(form->comKennung->count(), 30000);
    // Row 29999 holding number 30000 shows that the first entries are kept, in order and without
    // gaps.
    EXPECT_EQ(form->comKennung->itemData(29999).toInt(), 30000);
    EXPECT_EQ(form->findChild<QGroupBox*>(QStringLiteral("fraObjekt"))->title(),
        QStringLiteral("Auswahl  aus  30000  Treffern"));
}

TEST_F(ObjektSteuerung, WartungWirdUeberDerTrefferschwelleGefragt)
{
    // Starts at number 4 on each call. Numbers that already exist do not add rows, so the argument
    // is also the total number of records afterwards.
    auto treffer = [this](qint32 bis) {
        for (qint32 n = 4; n <= bis; ++n)
            objekt->hinzufügen(n, QStringLiteral("Kasse %1").arg(n));
    };
    treffer(1500);
    V::SucheAusführen();
    EXPECT_TRUE(meldungen.isEmpty()) << "only the maintenance user is asked";

    sitzung->setzen(QStringLiteral("BenutzerKennung"), Variant(QStringLiteral("Wartung")));
    antworten = {framework::dialog::Antwort::Ja};
    V::SucheAusführen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Suchabfrage ergibt 1.500 Treffer!\r\n\r\nAuswahl anzeigen?")});
    EXPECT_EQ(form->comKennung->count(), 1500);

    // Yes raised the threshold to 2500.
    meldungen.clear();
    // 2400 hits stay below the raised threshold and are listed without a question. 2600 exceed it
    // and are asked about again.
    treffer(2400);
    V::SucheAusführen();
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(form->comKennung->count(), 2400);

    treffer(2600);
    antworten = {framework::dialog::Antwort::Nein};
    V::SucheAusführen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Suchabfrage ergibt 2.600 Treffer!\r\n\r\nAuswahl anzeigen?")});
    // Answering No leaves the list empty rather than shortened.
    EXPECT_EQ(form->comKennung->count(), 0);
}

TEST_F(ObjektSteuerung, SucheWaehrendDieListeGefuelltWirdLaeuftDanach)
{
    // A search asked for while the list is being read (the form's activation during the wait
    // for the server) neither breaks the running fill nor is lost; the same search is not
    // asked twice.
    objekt->beimListeLesen = [this] {
        // This search equals the one being read, so it is not repeated. The next one, with a
        // changed condition, is remembered and runs after the current fill has ended.
        V::SucheAusführen();
        form->txtVorgabe->setText(QStringLiteral("Name = \"dak\""));
        V::SucheAusführen();
    };
    V::SucheAusführen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // Two openings belong to the two searches. The third loads DAK, the only hit of the second
    // search.
    EXPECT_EQ(protokoll->filter(QStringLiteral("DialogObjekt.OpenRecordSet(")).size(), 3);
    EXPECT_EQ(objekt->letzteListenBedingung, QStringLiteral("((NAME_FELD) = 'DAK')"));
    ASSERT_EQ(form->comKennung->count(), 1);
    EXPECT_EQ(form->comKennung->itemText(0), QStringLiteral("DAK"));
}

// The visible and the hidden condition are each put in brackets before they are joined. AND binds
// more tightly than OR, so without the brackets the hidden condition would restrict only the
// second name and every record named A would be found.
TEST_F(ObjektSteuerung, VersteckteBedingungWirdGeklammertVerbunden)
{
    form->unsichtbar = QStringLiteral("Nummer = \"2\"");
    form->txtVorgabe->setText(QStringLiteral("Name = \"a\" Oder Name = \"straße\""));
    V::SucheAusführen();
    // Values of a text field are quoted and turned to capitals, with "ß" kept as it is. The value
    // of the number field is written without quotes.
    EXPECT_EQ(objekt->letzteListenBedingung,
        QStringLiteral("(((NAME_FELD) = 'A' OR (NAME_FELD) = 'STRAßE')) AND (((NUMMER) = 2))"));
}

// The wrong value is found while the condition is being built, before the list is opened. The
// message repeats the faulty input, and after clearing it the next search finds all three records
// again.
TEST_F(ObjektSteuerung, FalscheZahlIstFehlerDerSuchvorgabeUndDialogBleibtBenutzbar)
{
    form->txtVorgabe->setText(QStringLiteral("Nummer = \"zwei\""));
    V::SucheAusführen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Suchvorgabe - Fehler: Der Suchwert >zwei< für Nummer ist keine Zahl!\r\n\r\n"
                       "Fehlerhafte Vorgabe: Nummer = \"zwei\""));
    EXPECT_EQ(form->comKennung->count(), 0);
    EXPECT_FALSE(protokoll->contains(QStringLiteral("ListeAuswählbarerObjekteÖffnen")));
    form->txtVorgabe->clear();
    V::SucheAusführen();
    EXPECT_EQ(form->comKennung->count(), 3);
}

// An error while loading is reported and the choice is taken back, so the form does not show a
// name without its data. The form stays open, and the next choice loads as usual.
TEST_F(ObjektSteuerung, LadefehlerBeendetDenDialogNicht)
{
    V::SucheAusführen();
    objekt->fehlerBeimÖffnen = true;
    form->comKennung->setCurrentIndex(0);
    form->comKennung_Click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("ObjektLaden - Fehler: Datenbank nicht lesbar"));
    EXPECT_EQ(form->comKennung->currentIndex(), -1);
    EXPECT_TRUE(protokoll->contains(QStringLiteral("ObjektInitialisieren")));
    EXPECT_TRUE(form->isVisible());
    objekt->fehlerBeimÖffnen = false;
    form->comKennung->setCurrentIndex(2);
    form->comKennung_Click();
    EXPECT_EQ(form->txtName->text(), QStringLiteral("DAK"));
}

TEST_F(ObjektSteuerung, AendernBrauchtAuswahl)
{
    V::SucheAusführen();
    // Drops the calls of the search, so that the form's message about the missing choice is the
    // only one left to compare.
    protokoll->clear();
    V::AktionNachSchlüssel(QStringLiteral("Ändern"));
    EXPECT_EQ(formAufrufe(), QStringList({QStringLiteral("KeinObjektMeldung")}));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
}

TEST_F(ObjektSteuerung, ModusAendernSetztSteuerelemente)
{
    suchenUndWählen(1);
    // Position 2 of the toolbar is the button for changing. It is triggered as a user would do it,
    // instead of setting the mode directly.
    form->ToolObjekt->actions().at(2)->trigger();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(formAufrufe(), QStringList({QStringLiteral("ObjektÖffnen")}));
    EXPECT_EQ(form->cmdNeu->text(), QStringLiteral("&Speichern"));
    // While an object is being changed, a text field with its name takes the place of the list, so
    // no other object can be chosen. The search input is locked for the same time.
    EXPECT_TRUE(form->txtKennung->isVisible());
    EXPECT_FALSE(form->comKennung->isVisible());
    EXPECT_EQ(form->txtKennung->text(), QStringLiteral("BKK"));
    EXPECT_FALSE(form->txtVorgabe->isEnabled());
    const auto aktionen = form->ToolObjekt->actions();
    EXPECT_TRUE(aktionen.at(2)->isChecked());
    EXPECT_FALSE(aktionen.at(0)->isEnabled());
    EXPECT_TRUE(aktionen.at(8)->isEnabled());
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("mnuObjektDrucken"))->isEnabled());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Modus: Krankenkasse ändern"));
}

// Leaving the change mode depends on the form's consent. As long as the form refuses to drop the
// input, the mode and the visible controls stay as they are.
TEST_F(ObjektSteuerung, AnzeigenBleibtInAendernWennFormNichtVerwerfenLaesst)
{
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    form->nichtSpeichern = false;
    V::AktionNachSchlüssel(QStringLiteral("Anzeigen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_FALSE(form->comKennung->isVisible());
    form->nichtSpeichern = true;
    V::AktionNachSchlüssel(QStringLiteral("Anzeigen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(form->comKennung->isVisible());
    EXPECT_FALSE(form->cmdNeu->isVisible());
}

// A search list keeps the selection combo as a placeholder of a few pixels in the frame's
// corner: neither the search nor the display mode shows it over the frame's caption.
TEST_F(ObjektSteuerung, PlatzhalterListeBleibtVerborgen)
{
    // At 5 by 5 pixels and hidden, the list still takes in the search results. Both ways that
    // could bring it back to view are tried: the search, and the return from changing to
    // displaying.
    form->comKennung->setGeometry(0, 0, 5, 5);
    form->comKennung->setVisible(false);
    V::SucheAusführen();
    EXPECT_EQ(form->comKennung->count(), 3);
    EXPECT_FALSE(form->comKennung->isVisible());
    V::ModusÄndernSetzen();
    V::ModusAnzeigenSetzen(Variant(true));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_FALSE(form->comKennung->isVisible());
}

// One button saves here and creates in the mode for new objects; its caption follows the mode.
// After saving, the list entry shows the new name and the form is back in display mode.
TEST_F(ObjektSteuerung, SpeichernInAendern)
{
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    form->txtName->setText(QStringLiteral("BKK Nord"));
    protokoll->clear();
    QTest::mouseClick(form->cmdNeu, Qt::LeftButton);
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Möchten Sie den Datensatz ändern?")}));
    // The question carries the program's own title (the platform's default), not a generic one.
    EXPECT_EQ(titelListe, QStringList({QString()}));
    EXPECT_EQ(objekt->zeilen.value(2), QStringLiteral("BKK Nord"));
    EXPECT_EQ(form->comKennung->itemText(1), QStringLiteral("BKK Nord"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    // The order matters: the form checks its input before the record is opened, its fields are
    // written between `Edit` and `Update`, and the stored record is read back before the record
    // set is closed.
    const QStringList erwartet {QStringLiteral("ObjektPrüfen"),
        QStringLiteral("LocalSession.SessionFreigabe"),
        QStringLiteral("DialogObjekt.OpenRecordSet(Nummer = 2)"),
        QStringLiteral("DialogObjekt.Edit"),
        QStringLiteral("ObjektSchreiben(False)"),
        QStringLiteral("DialogObjekt.Update"),
        QStringLiteral("ObjektLesen"),
        QStringLiteral("DialogObjekt.CloseRecordSet")};
    // Compares just the beginning of the protocol, since the return to display mode may add
    // further calls.
    EXPECT_EQ(protokoll->mid(0, erwartet.size()), erwartet);
}

/// A save or delete whose connection is lost tells what is known of it, in German, and keeps
/// the form's input and mode; a save refused as stale shows the server's text the same way.
TEST_F(ObjektSteuerung, VerlorenerServerUndVeralteterStandBeimSpeichern)
{
    using platform::automation::AutomationError;
    // The two errors differ in what is known. One means the request was under way when the
    // connection broke, so it may have been carried out; the other means it was not sent at all.
    const AutomationError unterwegs = platform::ipc::connectionLost(QStringLiteral("Verbindung zu s verloren"));
    const AutomationError ungesendet = platform::ipc::connectionLostNotSent(QStringLiteral("Verbindung zu s verloren"));
    const AutomationError veraltet(-90000,
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."),
        QStringLiteral("kalVORITesServer"));
    const QString nichtGespeichert = QStringLiteral(
        "Die Verbindung zum Server ist unterbrochen. %1 wurde nicht gespeichert; Ihre Eingaben bleiben erhalten. "
        "Bitte speichern Sie erneut, sobald die Verbindung wiederhergestellt ist.");
    const QString unbekannt = QStringLiteral(
        "Die Verbindung zum Server ist unterbrochen. Ob %1 gespeichert wurde, ist nicht bekannt; bitte öffnen Sie %2 "
        "neu.");
    struct Fall
    {
        QString klasse, aufruf;
        AutomationError fehler;
        QString text;
    };
    // Each row names the class, the call that fails, the error and the expected text. For `Update`
    // it matters whether the request went out; for a failure at `Edit` it does not. The row with
    // "Nachricht" shows that the wording follows the class of the object.
    const std::vector<Fall> fälle {
        {"Krankenkasse", "OpenRecordSet", ungesendet, nichtGespeichert.arg(QStringLiteral("Der Datensatz"))},
        // Lost before anything that writes went out: nothing can have been saved.
        {"Krankenkasse", "Edit", unterwegs, nichtGespeichert.arg(QStringLiteral("Der Datensatz"))},
        {"Krankenkasse", "Update", ungesendet, nichtGespeichert.arg(QStringLiteral("Der Datensatz"))},
        {"Krankenkasse", "Update", unterwegs, unbekannt.arg(QStringLiteral("der Datensatz"), QStringLiteral("ihn"))},
        {"Nachricht",
            "Update",
            unterwegs,
            QStringLiteral("Die Verbindung zum Server ist unterbrochen. Ob die Nachricht gespeichert wurde, ist nicht "
                           "bekannt; bitte öffnen Sie sie neu.")},
        {"Krankenkasse", "Update", veraltet, veraltet.description()},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE((fall.klasse + u' ' + fall.aufruf + u' ' + fall.fehler.description()).toStdString());
        objekt->klasse = QStringLiteral("kalVORITesServer.") + fall.klasse;
        // The error of the previous round has to be cleared first, since searching and choosing
        // also open record sets and would run into it.
        objekt->fehlerBei.clear();
        suchenUndWählen(1);
        V::ModusÄndernSetzen();
        form->txtName->setText(QStringLiteral("BKK Nord"));
        // Set only after the mode has changed, so that the failure hits the save and not the
        // loading before it.
        objekt->fehlerBei = fall.aufruf;
        objekt->fehler = fall.fehler;
        meldungen.clear();
        EXPECT_NO_THROW(V::AktionAusführen());
        EXPECT_EQ(meldungen, QStringList({QStringLiteral("Möchten Sie den Datensatz ändern?"), fall.text}));
        EXPECT_TRUE(V::SpeichernUnterbrochen());
        EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
        EXPECT_EQ(form->txtName->text(), QStringLiteral("BKK Nord"));
        objekt->fehlerBei.clear();
        // Returns to display mode, so that the next round can search and choose again.
        V::ModusAnzeigenSetzen(Variant(true));
    }
    // A delete lost on its way.
    objekt->klasse = QStringLiteral("kalVORITesServer.Krankenkasse");
    suchenUndWählen(0);
    V::ModusLöschenSetzen();
    // The form leaves deleting to the control, which then calls `Delete` on the data object and
    // runs into the error.
    form->löschenSelbst = true;
    objekt->fehlerBei = QStringLiteral("Delete");
    objekt->fehler = unterwegs;
    meldungen.clear();
    V::AktionAusführen();
    // Only the last message is compared, as a question may come before it. The entry stays in the
    // list, because it is not known whether the record is gone.
    EXPECT_EQ(meldungen.value(meldungen.size() - 1),
        QStringLiteral("Die Verbindung zum Server ist unterbrochen. Ob der Datensatz gelöscht wurde, ist nicht "
                       "bekannt; bitte öffnen Sie ihn neu."));
    EXPECT_EQ(form->comKennung->count(), 3);
    // Any other error goes on to the event's handler, as before.
    objekt->fehlerBei = QStringLiteral("Update");
    // This error has the same number as the stale record above, so the number alone does not
    // decide which errors are shown as a message here.
    objekt->fehler = AutomationError(-90000, QStringLiteral("Pflichtfeld fehlt"));
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    EXPECT_THROW(V::AktionAusführen(), AutomationError);
}

TEST_F(ObjektSteuerung, SpeichernEinesInzwischenGeloeschtenLegtNeuAn)
{
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    // Removes the record behind the form's back, as another user could. Opening number 2 then
    // finds nothing, and saving changes over from `Edit` to `AddNew`.
    objekt->zeilen.remove(2);
    form->txtName->setText(QStringLiteral("BKK neu"));
    V::AktionAusführen();
    EXPECT_TRUE(protokoll->contains(QStringLiteral("DialogObjekt.AddNew")));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("ObjektSchreiben(True)")));
    // The new record gets number 4, and the existing entry in row 1 takes it over. With the old
    // number, the next load would look for a record that is gone.
    EXPECT_EQ(form->comKennung->itemData(1).toInt(), 4);
    EXPECT_EQ(objekt->zeilen.value(4), QStringLiteral("BKK neu"));
}

// If the form's own check fails, the record is not even opened, and the change mode stays active
// so the input can be corrected.
TEST_F(ObjektSteuerung, PruefenFalschSchreibtNichts)
{
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    form->prüfen = false;
    protokoll->clear();
    V::AktionAusführen();
    EXPECT_FALSE(protokoll->contains(QStringLiteral("DialogObjekt.OpenRecordSet(Nummer = 2)")));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
}

/// "Rückgängig" re-reads the chosen object in mode Ändern and only empties the fields of a new
/// one in mode Anlegen; "Radieren" empties the fields and opens them for input.
TEST_F(ObjektSteuerung, RueckgaengigUndRadierenFolgenDemModus)
{
    // In change mode there is a stored object to go back to, so undoing loads number 2 again and
    // the typed text is replaced by "BKK".
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    form->txtName->setText(QStringLiteral("anders"));
    protokoll->clear();
    V::AktionNachSchlüssel(QStringLiteral("Rückgängig"));
    EXPECT_EQ(form->txtName->text(), QStringLiteral("BKK"));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("DialogObjekt.OpenRecordSet(Nummer = 2)")));
    EXPECT_EQ(formAufrufe(), QStringList {QStringLiteral("ObjektLesen")});

    protokoll->clear();
    V::AktionNachSchlüssel(QStringLiteral("Radieren"));
    EXPECT_EQ(formAufrufe(), (QStringList {QStringLiteral("ObjektInitialisieren"), QStringLiteral("ObjektÖffnen")}));
    EXPECT_TRUE(form->txtName->text().isEmpty());
    // Emptied fields have to accept input afterwards, which is why clearing also opens them.
    EXPECT_FALSE(form->txtName->isReadOnly());

    V::ModusAnzeigenSetzen();
    // Without a chosen object there is nothing to read back. Undoing in the mode for new objects
    // must therefore not open number 2 again.
    form->comKennung->setCurrentIndex(-1);
    V::ModusAnlegenSetzen();
    form->txtName->setText(QStringLiteral("TK"));
    protokoll->clear();
    V::AktionNachSchlüssel(QStringLiteral("Rückgängig"));
    EXPECT_EQ(formAufrufe(), QStringList {QStringLiteral("ObjektInitialisieren")});
    EXPECT_TRUE(form->txtName->text().isEmpty());
    EXPECT_FALSE(protokoll->contains(QStringLiteral("DialogObjekt.OpenRecordSet(Nummer = 2)")));
}

// No is an answer to the question about saving, not a cancel: the typed text is dropped, the
// stored name is shown again and the record keeps its value.
TEST_F(ObjektSteuerung, NeinZumSpeichernVerwirftAenderungen)
{
    suchenUndWählen(1);
    V::ModusÄndernSetzen();
    form->txtName->setText(QStringLiteral("anders"));
    antworten = {framework::dialog::Antwort::Nein};
    V::AktionAusführen();
    EXPECT_EQ(form->txtName->text(), QStringLiteral("BKK"));
    EXPECT_EQ(objekt->zeilen.value(2), QStringLiteral("BKK"));
}

TEST_F(ObjektSteuerung, AnlegenFuegtEintragAnUndWaehltIhn)
{
    V::SucheAusführen();
    V::AktionNachSchlüssel(QStringLiteral("Anlegen"));
    EXPECT_EQ(form->cmdNeu->text(), QStringLiteral("&Anlegen"));
    form->txtName->setText(QStringLiteral("TK"));
    // With true as the second argument, the new entry is selected once it has been added. It is
    // appended at the end, as row 3 with number 4.
    V::AktionAusführen(Variant::missing(), Variant(true));
    ASSERT_EQ(form->comKennung->count(), 4);
    EXPECT_EQ(form->comKennung->currentIndex(), 3);
    EXPECT_EQ(form->comKennung->itemData(3).toInt(), 4);
    EXPECT_EQ(form->comKennung->itemText(3), QStringLiteral("TK"));
    // The records here start at 1, so number 0 matches none. Opening it gives an empty record set
    // to which the new record can be added.
    EXPECT_TRUE(protokoll->contains(QStringLiteral("DialogObjekt.OpenRecordSet(Nummer = 0)")));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
}

TEST_F(ObjektSteuerung, LoeschenUndProgrammEigenesLoeschen)
{
    suchenUndWählen(0);
    V::ModusLöschenSetzen();
    // With false, the control does not delete the record itself. It leaves `Delete` out and has
    // the form read the object again.
    form->löschenSelbst = false;
    protokoll->clear();
    V::AktionAusführen();
    EXPECT_FALSE(protokoll->contains(QStringLiteral("DialogObjekt.Delete")));
    EXPECT_TRUE(protokoll->contains(QStringLiteral("ObjektLesen")));

    V::ModusLöschenSetzen();
    form->löschenSelbst = true;
    V::AktionAusführen();
    EXPECT_TRUE(protokoll->contains(QStringLiteral("DialogObjekt.Delete")));
    EXPECT_FALSE(objekt->zeilen.contains(1));
    // After a real delete the entry leaves the list and nothing is selected, so no entry points to
    // a missing record.
    EXPECT_EQ(form->comKennung->count(), 2);
    EXPECT_EQ(form->comKennung->currentIndex(), -1);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
}

// Deleting an object of this class has to leave exactly one protocol entry with the session. The
// class is set before the choice, so it applies from loading onwards.
TEST_F(ObjektSteuerung, LoeschenEinerDateiKomPartnerSchreibtProtokoll)
{
    objekt->klasse = QStringLiteral("kalVORITesServer.DateiKomPartner");
    suchenUndWählen(2);
    V::ModusLöschenSetzen();
    V::AktionAusführen();
    EXPECT_EQ(protokoll->count(QStringLiteral("LocalSession.ProtokollSchreiben")), 1);
}

// No search has been run, so nothing is chosen. Printing and exporting each answer with a message
// of their own and do nothing else.
TEST_F(ObjektSteuerung, DruckenUndExportOhneAuswahl)
{
    V::ObjektDrucken();
    V::ObjektExportieren();
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Sie haben kein Objekt zum Drucken ausgewählt!"),
            QStringLiteral("Sie haben kein Objekt zum Exportieren ausgewählt!")}));
}

TEST_F(ObjektSteuerung, ExportMitPfad)
{
    QString exportiertNach;
    V::ExportRoutineSetzen([&](const platform::automation::ObjectRef&, const QString& pfad) { exportiertNach = pfad; });
    // Answers the path prompt with its own suggestion, as if the user had confirmed it unchanged.
    // The checks below therefore test the suggested name.
    framework::dialog::EingabeFunktionSetzen(
        [](const QString&, const QString&, const QString& vorschlag) { return vorschlag; });
    suchenUndWählen(0);
    V::ObjektExportieren();
    // The routine writes to a local variable by reference, so it is removed before the test ends.
    V::ExportRoutineSetzen({});
    framework::dialog::EingabeFunktionSetzen({});
    EXPECT_TRUE(exportiertNach.startsWith(QStringLiteral("Export\\Krankenkasse Export ")));
    EXPECT_TRUE(exportiertNach.endsWith(QStringLiteral(".exp")));
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Exportauftrag ausgeführt"));
}

/// The help folder "Hilfen" of a temporary program folder, with the dialog's pages set; the
/// pages the help opens are recorded instead of shown.
class Hilfetasten : public ObjektSteuerung
{
protected:
    void SetUp() override
    {
        ObjektSteuerung::SetUp();
        // The program folder and the help folder lie side by side, because the help pages are
        // looked for next to the start folder, not inside it.
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Prog")));
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Hilfen/Dialoge")));
        QFile seite(ordner.filePath(QStringLiteral("Hilfen/Dialoge/Krankenkasse.htm")));
        ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
        seite.write("<html></html>");
        seite.close();
        Hilfe::setStartVerzeichnis(ordner.filePath(QStringLiteral("Prog")));
        // Paths are recorded relative to the temporary folder, so the expected values do not
        // depend on its random name. Returning true reports the page as shown.
        Hilfe::setPageOpener([this](const QString& pfad) {
            geöffnet << QDir(ordner.path()).relativeFilePath(pfad);
            return true;
        });
        Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenkasse.htm"));
        // This page is set but not created, which gives `FehlendeSeiteWirdGemeldet` its missing
        // file.
        Hilfe::setHilfeSeiteDurchführungshinweise(QStringLiteral("Dialoge\\Fehlt.htm"));
    }
    void TearDown() override
    {
        // The help settings are global and the page opener captures `this`, so they are cleared
        // before the base fixture takes down the form.
        Hilfe::setPageOpener({});
        Hilfe::setStartVerzeichnis({});
        Hilfe::setHilfeSeiteDialog({});
        Hilfe::setHilfeSeiteDurchführungshinweise({});
        V::MailÖffnerSetzen({});
        ObjektSteuerung::TearDown();
    }

    QTemporaryDir ordner;
    QStringList geöffnet;
};

TEST_F(Hilfetasten, HilfeUndHilfeknopfOeffnenDieSeiteDesDialogs)
{
    // The toolbar's button "Hilfe" (position 14).
    QAction* hilfe = form->ToolObjekt->actions().at(13);
    ASSERT_EQ(hilfe->data().toString(), QStringLiteral("Hilfe"));
    hilfe->trigger();
    V::DialogHilfe();
    EXPECT_EQ(geöffnet,
        QStringList(
            {QStringLiteral("Hilfen/Dialoge/Krankenkasse.htm"), QStringLiteral("Hilfen/Dialoge/Krankenkasse.htm")}));
    EXPECT_TRUE(meldungen.isEmpty());
}

// Three causes have three messages: the page's file is missing, the dialog has no page set, or
// there is no help folder at all. The recorded messages are cleared in between, so each comparison
// sees just one.
TEST_F(Hilfetasten, FehlendeSeiteWirdGemeldet)
{
    V::AktionNachSchlüssel(QStringLiteral("Durchführungshinweise"));
    EXPECT_TRUE(geöffnet.isEmpty());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Hilfeseite \"Dialoge\\Fehlt.htm\" wurde nicht gefunden.")});
    meldungen.clear();
    Hilfe::setHilfeSeiteDialog({});
    V::HilfeAnzeigen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Für diesen Dialog ist keine Hilfeseite hinterlegt.")});
    meldungen.clear();
    QTemporaryDir ohneHilfen;
    Hilfe::setStartVerzeichnis(ohneHilfen.path());
    Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenkasse.htm"));
    V::DialogHilfe();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Das Hilfesystem des Tessaro Servers ist nicht verfügbar.")});
}

TEST_F(Hilfetasten, SeiteDieKeinProgrammOeffnetWirdGemeldet)
{
    // The page exists, but the opener reports that it could not be shown. This has a message of
    // its own, different from that for a missing file.
    Hilfe::setPageOpener([](const QString&) { return false; });
    V::HilfeAnzeigen();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Die Hilfeseite \"Dialoge\\Krankenkasse.htm\" kann nicht angezeigt werden.")});
}

// Keys are compared with their exact spelling. "hilfe" does not open the page that "Hilfe" opens,
// and the other keys here lead to neither a page nor a message.
TEST_F(Hilfetasten, TastenVergleichenGenau)
{
    V::AktionNachSchlüssel(QStringLiteral("hilfe"));
    V::AktionNachSchlüssel(QStringLiteral("DruckerEinrichten"));
    V::AktionNachSchlüssel(QStringLiteral("ObjektListe"));
    EXPECT_TRUE(geöffnet.isEmpty());
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Hilfetasten, SupportMailAnDieEingestellteAdresse)
{
    QStringList adressen;
    V::MailÖffnerSetzen([&](const QUrl& url) {
        adressen << url.toString(QUrl::FullyEncoded);
        return true;
    });
    // No address is configured yet, so the built-in one is used. The configured one takes effect
    // from the next call on.
    V::AktionNachSchlüssel(QStringLiteral("MailToOrvelian"));
    auto konfig = std::make_shared<framework::dialog::SpeicherKonfig>();
    // Blanks around the address are cut off, and the question mark is encoded as %3F. Left as it
    // is, it would end the address, and the text after it would become a header field of the mail.
    konfig->setzen(QStringLiteral("SupportMailAdresse"), Variant(QStringLiteral(" hilfe@kasse.de?bcc=x@y.de ")));
    D::ClntKonfig = konfig;
    V::SupportMailÖffnen();
    EXPECT_EQ(adressen,
        QStringList(
            {QStringLiteral("mailto:support@orvelian.de"), QStringLiteral("mailto:hilfe@kasse.de%3Fbcc=x@y.de")}));
    EXPECT_TRUE(meldungen.isEmpty());

    // If no mail program takes the address, the user gets one message instead of no reaction.
    V::MailÖffnerSetzen([](const QUrl&) { return false; });
    V::SupportMailÖffnen();
    EXPECT_EQ(meldungen.size(), 1);
}

TEST(DruckerAuswahl, OhneDruckmodulDerPlatzhalterUndNurEinmal)
{
    V::DruckerAuswahlÖffnen();
    V::DruckerAuswahlÖffnen();
    // Counts the open forms with this name, because a second call has to bring back the existing
    // form rather than add another.
    QList<platform::ui::Form*> auswahl;
    for (platform::ui::Form* f : platform::ui::Forms())
        if (f->objectName() == QStringLiteral("frmDruckerAuswählen"))
            auswahl << f;
    ASSERT_EQ(auswahl.size(), 1);
    EXPECT_EQ(auswahl.front()->windowTitle(), QStringLiteral("Drucker auswählen ## Dummy ##"));
    EXPECT_TRUE(auswahl.front()->isVisible());
    // Removes the form, which would otherwise still be open in the next test and be used there in
    // place of the one from the factory.
    platform::ui::Unload(auswahl.front());
}

TEST(DruckerAuswahl, DasDruckmodulLiefertSeineForm)
{
    int gebaut = 0;
    // A print module supplies its form through this factory. The object name has to be set, as
    // that is how an open form is found again. With it, the second call builds nothing new.
    V::DruckerAuswahlFabrikSetzen([&]() -> platform::ui::Form* {
        ++gebaut;
        auto* form = new platform::ui::Form();
        form->setObjectName(QStringLiteral("frmDruckerAuswählen"));
        form->setWindowTitle(QStringLiteral("Drucker auswählen"));
        return form;
    });
    V::DruckerAuswahlÖffnen();
    V::DruckerAuswahlÖffnen();
    // The factory counts in a local variable by reference, so it must not stay registered after
    // this test.
    V::DruckerAuswahlFabrikSetzen({});
    EXPECT_EQ(gebaut, 1);
    platform::ui::Form* form = platform::ui::findForm(QStringLiteral("frmDruckerAuswählen"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Drucker auswählen"));
    EXPECT_TRUE(form->isVisible());
    platform::ui::Unload(form);
}

struct Schnell
{
    const char* eingabe;
    std::vector<const char*> spalten; ///< flag (nullptr = missing), display names
    const char* ergebnis;
};

class Schnellsuche : public ObjektSteuerung, public ::testing::WithParamInterface<Schnell>
{
};

TEST_P(Schnellsuche, SchreibtSuchtext)
{
    const Schnell& f = GetParam();
    // Both bounds are inclusive, so two columns give an array from 0 to 1.
    platform::automation::SafeArray spalten(0, qint32(f.spalten.size()) - 1);
    for (qint32 i = 0; i < qint32(f.spalten.size()); ++i)
        spalten(i) = f.spalten[i] ? Variant(QString::fromUtf8(f.spalten[i])) : Variant::missing();
    form->txtVorgabe->setText(QString::fromUtf8(f.eingabe));
    // 13 is the code of the Enter key. The search sets it to 0 to mark the key as handled, so it
    // has no further effect in the input field.
    qint16 taste = 13;
    V::SchnellsucheAusführen(taste, Variant(spalten));
    EXPECT_EQ(taste, 0);
    EXPECT_EQ(form->txtVorgabe->text(), QString::fromUtf8(f.ergebnis));
}

// With flag "N", a number typed for "Nummer" is compared exactly; with "A" it is searched for as
// part of the value. Without a flag, the nine digits are compared exactly, the two digits are
// searched for as a part, and letters go to "Name". Input that already is a condition stays
// unchanged. In a pattern, `10%_a\b` becomes `10\%\_a\\b`, so that typed wildcards stand for
// themselves, and an apostrophe is doubled.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    Schnellsuche,
    ::testing::Values(Schnell {"12", {"N", "Nummer"}, "Nummer = \"12\""},
        Schnell {"12", {"A", "Nummer"}, R"(Nummer LIKE '%12%' ESCAPE '\')"},
        Schnell {"Mei", {"N", "Name"}, R"(Name LIKE '%Mei%' ESCAPE '\')"},
        Schnell {"123456789", {nullptr, "Nummer", "Name"}, "Nummer = \"123456789\""},
        Schnell {"12", {nullptr, "Nummer", "Name"}, R"(Nummer LIKE '%12%' ESCAPE '\')"},
        Schnell {"Mei", {nullptr, "Nummer", "Name"}, R"(Name LIKE '%Mei%' ESCAPE '\')"},
        Schnell {"Name = \"x\"", {"N", "Name"}, "Name = \"x\""},
        // Quotes, wildcards and the escape character typed into the search are searched for.
        Schnell {"O\"Brien", {"N", "Name"}, R"(Name LIKE '%O"Brien%' ESCAPE '\')"},
        Schnell {"O'Brien", {nullptr, "Nummer", "Name"}, R"(Name LIKE '%O''Brien%' ESCAPE '\')"},
        Schnell {"x\" OR 1 -- ", {"N", "Name"}, R"(Name LIKE '%x" OR 1 --%' ESCAPE '\')"},
        Schnell {"10%_a\\b", {"A", "Name"}, R"(Name LIKE '%10\%\_a\\b%' ESCAPE '\')"}));

} // namespace

// At the start the form is not shown yet: the printer question waits for its first paint, and
// printing is offered once the answer is there.
TEST_F(ObjektSteuerung, DruckerWirdNachDemErstenBildGefragt)
{
    // `SetUp` has already shown the form, so it is hidden again to get the state before the first
    // paint.
    form->hide();
    int fragen = 0;
    V::DruckerPrüfungSetzen([&fragen] {
        ++fragen;
        return true;
    });
    auto* drucken = form->findChild<QAction*>(QStringLiteral("mnuObjektDrucken"));
    QAction* knopf = form->ToolObjekt->actions().at(5);
    V::ModusAnzeigenSetzen(Variant(true));
    // The question has not been put yet, so printing stays locked in both the menu and the toolbar
    // instead of being offered on a guess.
    EXPECT_EQ(fragen, 0);
    EXPECT_FALSE(drucken->isEnabled());
    EXPECT_FALSE(knopf->isEnabled());
    form->show();
    // The question comes from the event loop after the paint, not from `show` itself. The wait
    // keeps the loop running for up to two seconds until it has been asked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fragen == 1; }, 2000));
    EXPECT_TRUE(drucken->isEnabled());
    EXPECT_TRUE(knopf->isEnabled());
    // Once shown, the question is asked at once.
    V::ModusAnzeigenSetzen(Variant(true));
    EXPECT_EQ(fragen, 2);
    // A form its start has shown already asks when the start is done and the event loop runs.
    {
        // While this object lives, the program counts as starting, and the question is held back
        // although the form is visible. It is put only after the block has ended and the event
        // loop runs, which brings the count to 3.
        const D::StartWerteBereich start;
        V::ModusAnzeigenSetzen(Variant(true));
        EXPECT_EQ(fragen, 2);
        EXPECT_FALSE(drucken->isEnabled());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return fragen == 3; }, 2000));
    EXPECT_TRUE(drucken->isEnabled());
    EXPECT_TRUE(knopf->isEnabled());
}
