// SPDX-License-Identifier: GPL-3.0-or-later
// The shared main form of the rehabilitation dialogs with the controls it reaches by name,
// against the stand-in's demo: caption, clinic look-up, the check before saving, locking, the
// side display and the attachment name prefix.
#include "dialogs/rehabilitation/quarzel/quarzel_hauptform.h"
#include "dialogs/rehabilitation/quarzel/tests/reha_fixture.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"
#include "platform/ui/command_button.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

// Exercises the shared rehabilitation form through a small Form subclass that builds its controls
// in code and gives them the object names under which the form finds them. The function below
// supplies the table of values that steers the form: allowed reasons, mandatory fields and lock
// states. The fixture starts a new Form for a test, and the tests write into its boxes, call the
// form's methods and read back boxes, the message header N::Kopf and the collected messages.
// Messages land in meldungen, and antwort decides how a question is answered, so no test waits for
// a user.
Quarzel::RehaDialogWerte dialogWerte()
{
    Quarzel::RehaDialogWerte w;
    w.programm = QStringLiteral("Quarzel01");
    w.präfix = QStringLiteral("MEDR01-");
    // A reason outside this list is refused by the check before saving; the tests use 12 as the
    // refused one and 11 and 18 as accepted ones.
    w.anlässe = {QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("18")};
    w.startVariante = QStringLiteral("MEDR01-11");
    // The second part of an entry is the name shown to the user; the check before saving strings
    // these names together in its message, in the order of this table.
    w.pflichtfelder = {{{QStringLiteral("txtIKEmpfänger")}, QStringLiteral("IK Empfänger")},
        {{QStringLiteral("txtIKAbsender")}, QStringLiteral("IK Absender")},
        {{QStringLiteral("txtIKKostenträger")}, QStringLiteral("IK Kostenträger")},
        {{QStringLiteral("txtAnlassNachricht")}, QStringLiteral("Anlaß")}};
    // The first state of a row applies while the form is open, the second while it is locked. The
    // tab stopper runs the other way round, and Bleibt leaves the control as it was. A reference
    // with an index, such as txtTabStopper with 0, means the control named txtTabStopper_0.
    w.sperren = {{{{QStringLiteral("txtIKEmpfänger")}, {QStringLiteral("txtIKAbsender")}},
                     Quarzel::Sperrzeile::Frei,
                     Quarzel::Sperrzeile::Gesperrt},
        {{{QStringLiteral("txtTabStopper"), 0}}, Quarzel::Sperrzeile::Gesperrt, Quarzel::Sperrzeile::Frei},
        {{{QStringLiteral("rtfEingabe"), 0}}, Quarzel::Sperrzeile::Frei, Quarzel::Sperrzeile::Gesperrt},
        {{{QStringLiteral("txtAnlassNachricht")}}, Quarzel::Sperrzeile::Frei, Quarzel::Sperrzeile::Bleibt}};
    return w;
}

// Gives the abstract parts of the form the least they need: the segment methods do nothing or
// return an empty value, and ObjektInitialisieren just counts its calls.
class Form final : public Quarzel::QuarzelHauptform
{
public:
    Form()
        : QuarzelHauptform(dialogWerte())
    {
        setObjectName(QStringLiteral("frmDialog"));
        auto* mitte = new QWidget(this);
        new QVBoxLayout(mitte);
        setCentralWidget(mitte);
        // The names hold umlauts, so they are read as UTF-8 here and in text and setzen; another
        // decoding would give object names that do not match.
        for (const char* name : {"txtIKEmpfänger",
                 "txtIKAbsender",
                 "txtIKKostenträger",
                 "txtAnlassNachricht",
                 "txtKlinikinternesKZ",
                 "txtVersicherungsnummer",
                 "txtBerechtigtennummer",
                 "txtMaßnahmenummer",
                 "txtNamePatient",
                 "txtVornamePatient",
                 "txtIKKlinik",
                 "txtBehandlungsstätte",
                 "txtStraßeBehandlungsstätte",
                 "txtTelefonBehandlungsstätte",
                 "txtPLZBehandlungsstätte",
                 "txtFeld_10",
                 "txtVerarbeitungsKennzeichen",
                 "txtLaufendeNummer",
                 "txtErstelldatumFachverfahren",
                 "txtAktenzeichenBearbeiter",
                 "txtVon",
                 "txtNach",
                 "txtVonKlartext",
                 "txtNachKlartext",
                 "txtStatus",
                 "txtTabStopper_0",
                 "txtKrankenversichertennummerPatient"})
            box(QString::fromUtf8(name));
        // The rich text box and the button are made by hand because box creates plain text boxes.
        auto* rtf = new platform::ui::RichTextBox(mitte);
        rtf->setObjectName(QStringLiteral("rtfEingabe_0"));
        mitte->layout()->addWidget(rtf);
        auto* karte = new platform::ui::CommandButton(mitte);
        karte->setObjectName(QStringLiteral("cmdKartenLeser"));
        mitte->layout()->addWidget(karte);
        // Runs after all the controls exist, since the form reaches them by object name.
        rehaEinrichten();
    }
    // Returns the box of that name or creates it in the central widget. A name used for the first
    // time in a test therefore yields a new, empty box instead of a null pointer, so a name must
    // be spelt as in the constructor's list to reach the box the form works with.
    platform::ui::TextBox* box(const QString& name)
    {
        if (auto* b = findChild<platform::ui::TextBox*>(name))
            return b;
        auto* b = new platform::ui::TextBox(centralWidget());
        b->setObjectName(name);
        centralWidget()->layout()->addWidget(b);
        return b;
    }
    QString text(const char* name) { return box(QString::fromUtf8(name))->Text(); }
    void setzen(const char* name, const QString& t) { box(QString::fromUtf8(name))->setText(t); }

    // Counted so that a test can tell that a menu action really ended in a new initialisation.
    void ObjektInitialisieren() override { ++initialisiert; }
    Variant SteuerElementeSegment(const QString&) override { return {}; }
    void FormfelderFüllen(const Variant&) override { }
    Variant FormfelderAuslesen() override { return {}; }
    void sperren(bool ja) { FormularSperren(ja); }

    int initialisiert = 0;
};

class QuarzelHauptform : public rehatest::RehaServerTest
{
protected:
    void SetUp() override
    {
        form = std::make_unique<Form>();
        starten(form.get());
    }
    // The fixture was given the bare pointer by starten, so the form stays alive until the base
    // class has finished and is destroyed after it.
    void TearDown() override
    {
        RehaServerTest::TearDown();
        form.reset();
    }
    // Fills the four mandatory fields with a permitted reason, so that a test can spoil one value
    // and know which refusal it causes.
    void vollständig()
    {
        form->setzen("txtIKEmpfänger", QStringLiteral("510912345"));
        form->setzen("txtIKAbsender", QStringLiteral("510912345"));
        form->setzen("txtIKKostenträger", QStringLiteral("980000004"));
        form->setzen("txtAnlassNachricht", QStringLiteral("11"));
    }

    std::unique_ptr<Form> form;
};

// The caption ends with the insurance number until a clinic case mark is entered. From then on the
// admission number takes that place, although the insurance number is still in its box. The title
// in front follows the message variant: 11 and 18 give different texts.
TEST_F(QuarzelHauptform, Beschriftung)
{
    EXPECT_EQ(form->Beschriftung(QStringLiteral("MEDR01-11")),
        QStringLiteral("MEDR Bewilligung im Tessaro Server  ; VersicherungsNr.: "));
    form->setzen("txtVersicherungsnummer", QStringLiteral("12120458B007"));
    EXPECT_TRUE(
        form->Beschriftung(QStringLiteral("MEDR01-11")).endsWith(QStringLiteral(" ; VersicherungsNr.: 12120458B007")));
    form->setzen("txtKlinikinternesKZ", QStringLiteral("R-2026-0815"));
    EXPECT_EQ(form->Beschriftung(QStringLiteral("MEDR01-18")),
        QStringLiteral("MEDR Bewilligung Anschlussrehabilitation im Tessaro Server  ; AufnahmeNr.: R-2026-0815"));
}

// Writing into the clinic number box is enough to start the look-up; the test calls no method for
// it.
TEST_F(QuarzelHauptform, KlinikNachrichtIK)
{
    form->setzen("txtIKKlinik", QStringLiteral("510912345"));
    EXPECT_EQ(form->text("txtBehandlungsstätte"), QStringLiteral("Rehaklinik Am Kurpark"));
    EXPECT_EQ(form->text("txtStraßeBehandlungsstätte"), QStringLiteral("Kurparkallee 3"));
    EXPECT_EQ(form->text("txtTelefonBehandlungsstätte"), QStringLiteral("0971 80010"));
    EXPECT_EQ(form->text("txtPLZBehandlungsstätte"), QStringLiteral("97688"));
    EXPECT_EQ(form->text("txtFeld_10"), QStringLiteral("Bad Kissingen"));
    // Nine characters the server does not know, or that are no IK: the boxes stay.
    form->setzen("txtIKKlinik", QStringLiteral("999999999"));
    // This text is nine characters long too, so the length alone does not sort it out; it must
    // change nothing and raise no error.
    form->setzen("txtIKKlinik", QStringLiteral("1' OR '1'"));
    EXPECT_EQ(form->text("txtBehandlungsstätte"), QStringLiteral("Rehaklinik Am Kurpark"));
    // Another length empties them.
    form->setzen("txtIKKlinik", QStringLiteral("51091234"));
    // 51091234 has eight characters, one fewer than a full number, so the address found before no
    // longer belongs to the entry and is cleared.
    EXPECT_EQ(form->text("txtBehandlungsstätte"), QString());
    EXPECT_EQ(form->text("txtFeld_10"), QString());
}

TEST_F(QuarzelHauptform, PrüfungVerweigertOhneAnlassUndPflichtfelder)
{
    vollständig();
    // 12 is not among the reasons 11, 50 and 18. The whole list is compared below, so a second
    // message would fail the test as well.
    form->setzen("txtAnlassNachricht", QStringLiteral("12"));
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Das Feld 'Anlaß' ist nicht korrekt gefüllt!")});
    // The defaults are set before the reason is checked.
    EXPECT_EQ(form->text("txtVerarbeitungsKennzeichen"), QStringLiteral("10"));
    EXPECT_EQ(form->text("txtLaufendeNummer"), QStringLiteral("01"));
    EXPECT_EQ(form->text("txtErstelldatumFachverfahren"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // With a permitted reason the check gets as far as the mandatory fields, of which two are now
    // empty; both must appear in a single message.
    form->setzen("txtAnlassNachricht", QStringLiteral("18"));
    form->setzen("txtIKAbsender", QString());
    form->setzen("txtIKKostenträger", QString());
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Die Felder : 'IK Absender, IK Kostenträger' müssen gefüllt werden bevor die Nachricht geprüft "
                       "und gespeichert werden kann."));
    // Both refusals leave the message header without a segment array.
    EXPECT_EQ(N::Kopf.Segmente.isArray(), false);
}

TEST_F(QuarzelHauptform, DoppelterFallMitAnderemAktenzeichen)
{
    platform::server::Datenbank& db = platform::server::Server::instanz().db();
    const platform::server::RehaDemo demo = platform::server::rehaDemoNummern(db);
    vollständig();
    // The blanks around the case mark are deliberate: the question expected below quotes the
    // number without them, so it is trimmed before use.
    form->setzen("txtKlinikinternesKZ", QStringLiteral(" R-2026-0815 "));
    form->setzen("txtAktenzeichenBearbeiter", QStringLiteral("anderes"));
    // The case's hospital case is a final one: no question.
    EXPECT_TRUE(form->DoppelterFallPrüfen());
    EXPECT_TRUE(meldungen.isEmpty());
    // Turns the demo's hospital case into a provisional one, the one condition still lacking for
    // the question. The boolean goes through schreiben so that it is stored in the form the
    // database uses for that column type.
    db.ausführen(QStringLiteral("UPDATE \"FallKH\" SET \"VorläufugeID\" = ? WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(true), platform::server::Spaltentyp::Boolean), qlonglong(demo.fallKH)});
    // From here on questions are answered with No, which makes DoppelterFallPrüfen return false.
    antwort = framework::dialog::Antwort::Nein;
    EXPECT_FALSE(form->DoppelterFallPrüfen());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral(
            "Achtung zu der Fallnummer R-2026-0815 existiert bereits ein Fall mit gleichem Kostenträger IK und "
            "abweichendem Aktenzeichen.\r\nMöchten Sie dennoch den Fall anlegen?"));
    // "No" writes nothing: the check before saving stops there.
    form->ObjektPrüfenExtern(false, false);
    // The second message is the same question, asked again by the check itself; the answer is
    // still No.
    EXPECT_EQ(meldungen.size(), 2);
    EXPECT_FALSE(N::Kopf.Segmente.isArray());
    // The same reference, or a quote in the case mark: no question, no error.
    form->setzen("txtAktenzeichenBearbeiter", QStringLiteral("12 120458 B 007"));
    // The reference now agrees with the one stored for the demo case, so there is nothing to ask
    // although the case is provisional.
    EXPECT_TRUE(form->DoppelterFallPrüfen());
    form->setzen("txtKlinikinternesKZ", QStringLiteral("R' OR '1'='1"));
    // The differing reference is put back, so that the unknown case mark alone explains why no
    // question comes.
    form->setzen("txtAktenzeichenBearbeiter", QStringLiteral("anderes"));
    EXPECT_TRUE(form->DoppelterFallPrüfen());
    // Still the two messages from before: the last two calls added none.
    EXPECT_EQ(meldungen.size(), 2);
}

// Checks the rows of the sperren table in both directions, first locked and then open.
TEST_F(QuarzelHauptform, SperrenNachTabelle)
{
    form->sperren(true);
    EXPECT_FALSE(form->box(QStringLiteral("txtIKEmpfänger"))->isEnabled());
    EXPECT_TRUE(form->box(QStringLiteral("txtTabStopper_0"))->isEnabled());
    auto* rtf = form->findChild<platform::ui::RichTextBox*>(QStringLiteral("rtfEingabe_0"));
    // A locked rich text box refuses changes but stays enabled, unlike the text boxes, which are
    // disabled.
    EXPECT_TRUE(rtf->Locked());
    EXPECT_TRUE(rtf->isEnabled());
    // Its row says Bleibt for the locked state, so the reason box keeps the state it had.
    EXPECT_TRUE(form->box(QStringLiteral("txtAnlassNachricht"))->isEnabled());
    form->sperren(false);
    EXPECT_TRUE(form->box(QStringLiteral("txtIKEmpfänger"))->isEnabled());
    EXPECT_FALSE(form->box(QStringLiteral("txtTabStopper_0"))->isEnabled());
    EXPECT_FALSE(rtf->Locked());
}

TEST_F(QuarzelHauptform, SeitenanzeigeUndAnhangPräfix)
{
    // The side display and the prefix both draw on the header, so it is filled before either is
    // called.
    N::Kopf.Herkunft = QStringLiteral("KK");
    N::Kopf.Empfänger = QStringLiteral("KH");
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    N::Kopf.NachrichtenKennung = QStringLiteral("MEDR01-11");
    N::Kopf.Nummer = 17;
    form->Form_Status_Empfänger();
    EXPECT_EQ(form->text("txtVon"), QStringLiteral("KK"));
    EXPECT_EQ(form->text("txtVonKlartext"), QStringLiteral("Krankenkasse"));
    EXPECT_EQ(form->text("txtNach"), QStringLiteral("KH"));
    EXPECT_FALSE(form->text("txtStatus").isEmpty());
    form->setzen("txtVersicherungsnummer", QStringLiteral("12120458B007"));
    form->setzen("txtMaßnahmenummer", QStringLiteral("3"));
    // The three digits after the insurance number are one for the entitled person and two for the
    // measure. With no entitled number and measure 3 they are 0 and 03, hence 003. The header's
    // number 17 follows in brackets.
    EXPECT_EQ(form->AnhangDateiNamePräfix(), QStringLiteral("12120458B007003 - MEDR Bewilligung (17)"));
    form->setzen("txtBerechtigtennummer", QStringLiteral("21"));
    form->setzen("txtMaßnahmenummer", QStringLiteral("12"));
    // Of the entitled number 21 the last digit counts, and measure 12 fills its two places, hence
    // 112.
    EXPECT_TRUE(form->AnhangDateiNamePräfix().startsWith(QStringLiteral("12120458B007112 - ")));
    form->setzen("txtKlinikinternesKZ", QStringLiteral("R-2026-0815"));
    // A clinic case mark replaces the whole number part, just as it does in the caption.
    EXPECT_TRUE(form->AnhangDateiNamePräfix().startsWith(QStringLiteral("R-2026-0815 - MEDR Bewilligung")));
    form->mnuFelderLöschen_Click();
    // Exactly one call in the whole test: starting the form and the steps above have not
    // initialised it, the menu entry has.
    EXPECT_EQ(form->initialisiert, 1);
}

TEST_F(QuarzelHauptform, FehlgeschlagenesKartenlesenLässtDieFelder)
{
    QStringList hinweise;
    // Reader messages go into a local list held by reference. The handler is taken out again
    // before the test ends, as it would otherwise point to a list that no longer exists.
    framework::base::setMeldung([&hinweise](const QString&, const QString& text) { hinweise << text; });
    form->setzen("txtNamePatient", QStringLiteral("Brenner"));
    form->setzen("txtKrankenversichertennummerPatient", QStringLiteral("A123456789"));
    auto* knopf = form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdKartenLeser"));
    // The click is handled before it returns, so the boxes can be compared straight afterwards.
    knopf->click();
    framework::base::setMeldung({});
    EXPECT_EQ(form->text("txtNamePatient"), QStringLiteral("Brenner"));
    EXPECT_EQ(form->text("txtKrankenversichertennummerPatient"), QStringLiteral("A123456789"));
    // The button must be usable again after a failed read, so that the user can try once more.
    EXPECT_TRUE(knopf->isEnabled());
    // The reader told the user why.
    EXPECT_FALSE(hinweise.isEmpty());
}

} // namespace
