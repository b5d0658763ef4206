// SPDX-License-Identifier: GPL-3.0-or-later
// The whole main-form contract, headless, through the controls of a Designer form, against
// the server stand-in running in this process: start, search, selection, the four modes,
// save, delete, export and the end.
#include "ui_vertrag_form.h"

#include "framework/base/global_objects.h"
#include "framework/base/kartenleser.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/frm_vorgabe.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "local_session.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/text_viewer.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_viewer.h"
#include "testsupport/wait_until.h"
#include "vertrag_form.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace
{

using dialogtest::LocalSession;
using dialogtest::VertragForm;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

// Gives each test a server of its own, a temporary data folder and reset dialog state. Message and
// input boxes are replaced by functions that record what is asked and answer from `antworten` and
// `eingabe`, so a test sets its answers before the click that raises the question. starten() is
// not part of SetUp, which lets a test change the command line or the configuration first.
class Vertrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running; TearDown still runs.
        ASSERT_TRUE(m_ordner.isValid());
        // The Windows drive T: is the test folder (export paths are the programs' Windows paths).
        const QString ini = m_ordner.filePath(QStringLiteral("plattform.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Laufwerke]\nT=" + m_ordner.path().toUtf8() + "\n");
        // Closing writes the buffered lines out before the variable names the file to its readers.
        f.close();
        qputenv("TESSARO_PLATFORM_INI", ini.toUtf8());
        // The start opens texts in the viewer window, which hands them to this handler here.
        platform::ui::setTextHandler([this](const QString& titel, const QString&) { gezeigt << titel; });

        platform::server::ServerOptionen optionen;
        // The data lie in the temporary folder, so records that one test creates or changes do not
        // reach the next.
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);

        // This state belongs to the process and outlives a fixture. It is reset before the values
        // below are set, so that they stand on a clean start.
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        // The process number keeps the program names of test processes running side by side apart.
        // The user settings are also stored under this name, as the last check of the closing test
        // shows.
        D::ProgrammName = QStringLiteral("Vertragsdialog-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        // Each message is recorded, then answered with the next entry of `antworten`. With the
        // queue empty the answer is OK, so a test that needs "Ja" or "Nein" must queue it; an
        // answer not used waits for the next message.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            if (antworten.empty())
                return A::OK;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
        // The proposed text is kept for the test to check, and `eingabe` is returned as if the
        // user had typed it.
        framework::dialog::EingabeFunktionSetzen([this](const QString&, const QString&, const QString& vorgabe) {
            vorgeschlagen = vorgabe;
            return eingabe;
        });
    }
    void TearDown() override
    {
        // The pointer is null if the form was already destroyed, as after the closing test;
        // otherwise the form goes first, while the session and the server still exist.
        if (form)
            platform::ui::Unload(form);
        framework::dialog::kalVORITesExportieren::ExportZurücksetzen();
        // The functions set in SetUp hold `this`, so they are taken out before the fixture is
        // destroyed.
        framework::dialog::MeldungsFunktionSetzen({});
        framework::dialog::EingabeFunktionSetzen({});
        LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen({});
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        // The server ends after the form and the session, which may still call it while they
        // close.
        platform::server::Server::beenden();
        platform::os::setTextViewer({});
        platform::ui::setTextHandler({});
        platform::ui::setBoxHandler({});
        qunsetenv("TESSARO_PLATFORM_INI");
    }

    /// Starts the dialog as the user of the demo installation.
    void starten(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        // Registration comes before loading, because the form logs on while it loads.
        LocalSession::registrieren(benutzer);
        form = new VertragForm();
        platform::ui::Load(form);
        // `form` is a QPointer: had the form been destroyed during its start, it would be null
        // here.
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
    // Leaves the typed text in the search field and starts the search with the button; the tests
    // of the Enter key use tippen() directly.
    void suchen(const QString& text)
    {
        tippen(text);
        QTest::mouseClick(ui->cmdSuchen, Qt::LeftButton);
    }
    /// Types the text into the empty search text, key by key (umlauts as keys without a code).
    void tippen(const QString& text)
    {
        ui->txtVorgabe->setText(QString());
        for (const QChar zeichen : text) {
            // keyClick takes a single char, which holds the codes below 128. An umlaut is sent as
            // press and release events carrying the character as their text.
            if (zeichen.unicode() < 128) {
                QTest::keyClick(eingabeFeld(), char(zeichen.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, eingabeFeld(), Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, eingabeFeld(), Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
            }
        }
    }
    /// The editor inside the search text box, where the user types.
    QWidget* eingabeFeld() const { return ui->txtVorgabe->editor(); }
    // Triggers the action behind the button directly, so no mouse position on the toolbar is
    // needed.
    void knopf(const QString& schlüssel) { ui->ToolObjekt->Buttons(schlüssel)->action()->trigger(); }
    QStringList einträge() const
    {
        QStringList e;
        for (int i = 0; i < ui->comKennung->count(); ++i)
            e << ui->comKennung->itemText(i);
        return e;
    }
    /// A field of a Krankenhaus record as the server holds it now.
    Variant feldAufDemServer(const QString& feld, const QString& bedingung)
    {
        // A second session reads the record, so the checks see what was saved and not what the
        // form still shows.
        const auto sitzung = LocalSession::anmelden(QStringLiteral("ADMIN"));
        platform::automation::Args args {Variant(QStringLiteral("Krankenhaus")), Variant(false), Variant(false)};
        // The third argument is marked as one the callee may write to; the object itself comes
        // back as the result of the call.
        args.markByRef(2);
        platform::automation::invoke(
            sitzung, QStringLiteral("CreateObject"), platform::automation::InvokeKind::Method, args);
        // The condition is given without "WHERE", for example "IK = '260100013'".
        return platform::automation::callMethod(platform::automation::objectOf(args.result),
            QStringLiteral("FeldLesen"),
            {Variant(feld), Variant(bedingung)});
    }

    // The folder is deleted together with this member, which is after TearDown has ended the
    // server working in it.
    QTemporaryDir m_ordner;
    // Becomes null by itself when the form is destroyed, which the closing test waits for.
    QPointer<VertragForm> form;
    // Belongs to the form and may be used only while `form` is not null.
    Ui::frmDialog* ui = nullptr;
    QStringList meldungen;
    // Answers to the coming messages, first one first.
    std::deque<qint32> antworten;
    QString eingabe;
    QString vorgeschlagen;
    // Titles of the texts handed to the viewer, in the order shown.
    QStringList gezeigt;
};

// Checks what the start alone achieves: logon, configuration, first search, title and mode, all
// without a message. The tests that follow rely on this list of two hospitals, entry 0 being
// Musterstadt.
TEST_F(Vertrag, StartMeldetAnSuchtUndZeigtDieTreffer)
{
    starten();
    ASSERT_TRUE(LocalSession::zuletzt);
    EXPECT_TRUE(LocalSession::zuletzt->angemeldet);
    EXPECT_EQ(LocalSession::zuletzt->dialogName, QStringLiteral("Krankenhaus Testdialog"));
    EXPECT_EQ(LocalSession::zuletzt->prozess, qint32(QCoreApplication::applicationPid()));
    EXPECT_FALSE(D::KonfigWert(QStringLiteral("Version")).isEmpty());
    EXPECT_TRUE(form->isVisible());
    // An entry is made of the IK, a semicolon and the name.
    EXPECT_EQ(einträge(),
        (QStringList {
            QStringLiteral("260100013; Klinikum Musterstadt"), QStringLiteral("260100024; St. Jürgen Krankenhaus")}));
    EXPECT_EQ(ui->fraObjekt->title(), QStringLiteral("Auswahl  aus  2  Treffern"));
    EXPECT_TRUE(ui->fraObjekt->font().bold());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Modus: Krankenhaus anzeigen"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

/// A search as the user types it, the IK of the one record found and loaded at once.
struct Suche
{
    // Also becomes part of the test's name, where GoogleTest takes letters, digits and
    // underscores; hence no umlauts or blanks.
    const char* name;
    const char* text;
    const char* ik;
};

// Vertrag is a plain fixture without parameters; the second base adds GetParam().
class GetippteSuche : public Vertrag, public ::testing::WithParamInterface<Suche>
{
};

TEST_P(GetippteSuche, MitEinemTrefferLaedtSieIhnSofort)
{
    starten();
    const QString text = QString::fromUtf8(GetParam().text);
    suchen(text);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // The text must still stand as typed, which also shows that tippen() brought the umlauts
    // through.
    EXPECT_EQ(ui->txtVorgabe->Text(), text);
    ASSERT_EQ(ui->comKennung->count(), 1) << einträge().join('\n').toStdString();
    // Nobody chose an entry: a single hit is loaded by the search itself.
    EXPECT_EQ(ui->txtIK->Text(), QString::fromUtf8(GetParam().ik));
    // The loaded record is shown but not open for input, for the search has not left the mode
    // Anzeigen.
    EXPECT_TRUE(ui->txtName->Locked());
    EXPECT_EQ(
        ui->StatusBar->Panels(1)->Text(), QStringLiteral("Es stehen neue Suchergebnisse in der Auswahlliste bereit"));
}

// Each search matches one of the two hospitals. The star stands for any text at the end or at the
// beginning; in "OrtUndName" both conditions have to hold.
INSTANTIATE_TEST_SUITE_P(Vertrag,
    GetippteSuche,
    ::testing::Values(Suche {"NameWie", "Name Wie \"Klinik*\"", "260100013"},
        Suche {"NameMitUmlaut", "Name Wie \"St. Jü*\"", "260100024"},
        Suche {"IkGleich", "IK = \"260100024\"", "260100024"},
        Suche {"OrtUndName", "Ort Wie \"Bad*\" Und Name Wie \"*Krankenhaus\"", "260100024"},
        Suche {"FeldOhneKriterium", "PLZ Wie \"123*\"", "260100013"}),
    [](const auto& info) { return std::string(info.param.name); });

/// Enter in the search text: a text searches the names, a number the IK.
struct Schnellsuche
{
    // One typed text, the search expression that must replace it, the number of hits, and the IK
    // then shown, which is empty when nothing is found.
    const char* name;
    const char* getippt;
    const char* vorgabe;
    int treffer;
    const char* ik;
};

class SchnellsucheMitEnter : public Vertrag, public ::testing::WithParamInterface<Schnellsuche>
{
};

TEST_P(SchnellsucheMitEnter, SuchtAufDemServer)
{
    starten();
    tippen(QString::fromUtf8(GetParam().getippt));
    // The key goes to the editor inside the text box, the same widget that received the typed
    // characters.
    QTest::keyClick(eingabeFeld(), Qt::Key_Return);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // Enter writes the completed expression back into the search field, so the user sees what was
    // searched.
    EXPECT_EQ(ui->txtVorgabe->Text(), QString::fromUtf8(GetParam().vorgabe));
    EXPECT_EQ(ui->comKennung->count(), GetParam().treffer) << einträge().join('\n').toStdString();
    // The title uses the same words for 0 and 1 hits as for several.
    EXPECT_EQ(ui->fraObjekt->title(),
        QStringLiteral("Auswahl  aus  ") + QString::number(GetParam().treffer) + QStringLiteral("  Treffern"));
    EXPECT_EQ(ui->txtIK->Text(), QString::fromUtf8(GetParam().ik));
}

// "2601" gives no hit because a number is compared as a whole and not as the beginning of an IK. A
// typed "%" becomes '%\%%': the outer signs are wildcards, the escaped one is the character. In
// "Jürgen' Or 'x" both quotes are doubled, so the text stays one literal. A text that already is
// an expression is left as it is.
INSTANTIATE_TEST_SUITE_P(Vertrag,
    SchnellsucheMitEnter,
    ::testing::Values(Schnellsuche {"Name", "jürgen", R"(Name LIKE '%jürgen%' ESCAPE '\')", 1, "260100024"},
        Schnellsuche {"IkMitNeunStellen", "260100013", "IK = \"260100013\"", 1, "260100013"},
        Schnellsuche {"ZahlSuchtDasIk", "2601", "IK = \"2601\"", 0, ""},
        Schnellsuche {"TextAlsNameTeil", "Kranken", R"(Name LIKE '%Kranken%' ESCAPE '\')", 1, "260100024"},
        // A typed wildcard or quote is searched for as it stands.
        Schnellsuche {"ProzentFindetSichSelbst", "%", R"(Name LIKE '%\%%' ESCAPE '\')", 0, ""},
        Schnellsuche {
            "AnfuehrungszeichenImText", "Jürgen' Or 'x", R"(Name LIKE '%Jürgen'' Or ''x%' ESCAPE '\')", 0, ""},
        Schnellsuche {"AusdruckBleibt", "Ort = \"Musterstadt\"", "Ort = \"Musterstadt\"", 1, "260100013"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vertrag, SuchausdruckAusDemBaukasten)
{
    starten();
    QTest::mouseClick(ui->cmdSelektieren, Qt::LeftButton);
    framework::dialog::frmVorgabe* baukasten = framework::dialog::VorgabeForm();
    ASSERT_TRUE(baukasten);
    // The main form is locked while the builder is open. The click has returned all the same, so
    // the test can go on and operate the builder.
    EXPECT_FALSE(form->isEnabled());
    baukasten->findChild<platform::ui::TextBox*>(QStringLiteral("txtVorgabe"))
        ->setText(QStringLiteral("PLZ = \"23456\""));
    // Taking over closes the exchange: the main form is enabled again and holds the expression.
    // Nothing is searched until the button is clicked afterwards.
    QTest::mouseClick(
        baukasten->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdÜbernehmen")), Qt::LeftButton);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("PLZ = \"23456\""));
    QTest::mouseClick(ui->cmdSuchen, Qt::LeftButton);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("St. Jürgen Krankenhaus"));
}

TEST_F(Vertrag, AuswahlInDerListeLaedtJedesMalDasGewaehlteObjekt)
{
    starten();
    // Changing the index is what loads the record; no further click is needed.
    ui->comKennung->setCurrentIndex(1);
    EXPECT_EQ(ui->txtIK->Text(), QStringLiteral("260100024"));
    ui->comKennung->setCurrentIndex(0);
    EXPECT_EQ(ui->txtIK->Text(), QStringLiteral("260100013"));
    // A new search starts with no selection; choosing the same position again loads it.
    QTest::mouseClick(ui->cmdSuchen, Qt::LeftButton);
    // QComboBox reports a change only if the index differs. Had the search left it at 0, choosing
    // entry 0 again would load nothing.
    EXPECT_EQ(ui->comKennung->currentIndex(), -1);
    EXPECT_TRUE(ui->txtIK->Text().isEmpty());
    ui->comKennung->setCurrentIndex(0);
    EXPECT_EQ(ui->txtIK->Text(), QStringLiteral("260100013"));
}

TEST_F(Vertrag, FehlerhafteSucheWirdGemeldetUndDerDialogBleibtBenutzbar)
{
    starten();
    suchen(QStringLiteral("Name = \"x\" ; DROP TABLE Krankenhaus"));
    // ASSERT, because the next lines read the first message.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Suchvorgabe - Fehler: "))) << meldungen[0].toStdString();
    // The message repeats the input unchanged, so the user can see which text was refused.
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("Fehlerhafte Vorgabe: Name = \"x\" ; DROP TABLE Krankenhaus")));
    // The two hits of the start are gone: a refused search leaves no old entries that could be
    // taken for its result.
    EXPECT_EQ(ui->comKennung->count(), 0);
    suchen(QStringLiteral("PLZ = \"23456\""));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("St. Jürgen Krankenhaus"));
}

TEST_F(Vertrag, AendernSpeichertAufDemServer)
{
    starten();
    // A record has to be loaded before the mode changes, for Ändern works on the one shown.
    ui->comKennung->setCurrentIndex(0);
    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_FALSE(ui->txtName->Locked());
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Modus: Krankenhaus ändern"));
    ui->txtOrt->setText(QStringLiteral("Neustadt"));
    // The answer is queued before the click, since the question is asked and answered while the
    // click is being handled.
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    // A successful save returns to Anzeigen and locks the fields again.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(ui->txtOrt->Locked());
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Neustadt"));
    EXPECT_EQ(feldAufDemServer(QStringLiteral("Ort"), QStringLiteral("IK = '260100013'")).asString(),
        QStringLiteral("Neustadt"));
    // One question and nothing else: the comparison of the whole list also fails on an additional
    // message.
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Möchten Sie den Datensatz ändern?")}));
}

TEST_F(Vertrag, AnzeigenAusAendernFragtUndBleibtBeiNein)
{
    starten();
    ui->comKennung->setCurrentIndex(0);
    knopf(QStringLiteral("Ändern"));
    ui->txtOrt->setText(QStringLiteral("Anderswo"));
    // With "Nein" the form has to stay in Ändern, although the button for Anzeigen was pressed.
    antworten = {A::Nein};
    knopf(QStringLiteral("Anzeigen"));
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Möchten Sie die Änderungen verwerfen?")}));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    antworten = {A::Ja};
    knopf(QStringLiteral("Anzeigen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    // The discarded "Anderswo" is replaced by the stored value, so the form shows the record again
    // and not the abandoned input.
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Musterstadt"));
}

TEST_F(Vertrag, AnlegenUndLoeschen)
{
    starten();
    knopf(QStringLiteral("Anlegen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // Without a name the check stops the save before anything is written.
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    // The question comes first and the check of the input second, so "Ja" is used up before the
    // missing name is reported.
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Möchten Sie den Datensatz neu anlegen?"),
            QStringLiteral("Bitte geben Sie den Namen des Krankenhauses an!")}));
    // The form stays in Anlegen, and the user can add the name and save again.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // Cleared so that the next comparison sees only the messages of the second attempt.
    meldungen.clear();

    ui->txtIK->setText(QStringLiteral("260100099"));
    ui->txtName->setText(QStringLiteral("Neues Haus"));
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    // The list grows from 2 to 3 entries; the new one stands at the end, index 2, and is selected.
    ASSERT_EQ(ui->comKennung->count(), 3);
    EXPECT_EQ(ui->comKennung->currentIndex(), 2);
    EXPECT_EQ(ui->comKennung->currentText(), QStringLiteral("260100099; Neues Haus"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Neues Haus"));
    const Variant nummer = feldAufDemServer(QStringLiteral("Nummer"), QStringLiteral("IK = '260100099'"));
    // The item data of an entry is the number of its record, which links the list to the server;
    // it must be the number given to the new record.
    EXPECT_EQ(ui->comKennung->ItemData(2), platform::automation::toLong(nummer));

    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Möchten Sie den Datensatz neu anlegen?")}));
    meldungen.clear();

    knopf(QStringLiteral("Löschen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Löschen);
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    // The question names the record that was just created, for it is still the one loaded.
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Möchten Sie das Krankenhaus Neues Haus löschen?")}));
    EXPECT_EQ(ui->comKennung->count(), 2);
    // After deleting, no neighbouring record is loaded: nothing is selected and the fields are
    // empty.
    EXPECT_EQ(ui->comKennung->currentIndex(), -1);
    EXPECT_TRUE(ui->txtName->Text().isEmpty());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    const Variant weg = feldAufDemServer(QStringLiteral("Nummer"), QStringLiteral("IK = '260100099'"));
    // A field read without a matching record may come back as empty, null or 0; each of them means
    // that the record is gone.
    EXPECT_TRUE(weg.isEmpty() || weg.isNull() || platform::automation::toLong(weg) == 0);
}

// This user can log on, search and load, but the server refuses his save.
TEST_F(Vertrag, OhneAenderungsrechtMeldetDenFehlerUndDerDialogLaeuftWeiter)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_EQ(ui->comKennung->count(), 2);
    ui->comKennung->setCurrentIndex(0);
    knopf(QStringLiteral("Ändern"));
    ui->txtOrt->setText(QStringLiteral("Verboten"));
    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdNeu, Qt::LeftButton);
    // The first message is the question, the second the error.
    ASSERT_EQ(meldungen.size(), 2);
    // Only the beginning with the error number is compared; the wording after it may change.
    EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Fehler -90000: "))) << meldungen[1].toStdString();
    // Read as ADMIN, so the result does not depend on the rights of the user under test.
    EXPECT_EQ(feldAufDemServer(QStringLiteral("Ort"), QStringLiteral("IK = '260100013'")).asString(),
        QStringLiteral("Musterstadt"));
    // The failed save left the form in Ändern, so going back to Anzeigen asks about the changes
    // once more.
    antworten = {A::Ja};
    knopf(QStringLiteral("Anzeigen"));
    ui->comKennung->setCurrentIndex(1);
    EXPECT_EQ(ui->txtIK->Text(), QStringLiteral("260100024"));
}

TEST_F(Vertrag, ExportSchreibtDenDatensatzInDieGewaehlteDatei)
{
    starten();
    // The start selects nothing, so the first export has no object and ends with the message
    // alone.
    knopf(QStringLiteral("Export"));
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Sie haben kein Objekt zum Exportieren ausgewählt!")}));
    meldungen.clear();
    ui->comKennung->setCurrentIndex(1);
    // "Ja" to the question about a path leads to the input box, which returns `eingabe`.
    antworten = {A::Ja};
    // T: is mapped to the temporary folder by the settings file of SetUp, so this path and the
    // file opened below are the same.
    eingabe = QStringLiteral("T:\\krankenhaus.exp");
    ui->mnuObjektExportieren->trigger();
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Möchten Sie einen Pfad & Dateinamen angeben?")}));
    // The proposal is the Linux path of the export folder, in no Windows form.
    EXPECT_TRUE(vorgeschlagen.contains(QStringLiteral("Export/")) && !vorgeschlagen.contains(QLatin1Char('\\')))
        << vorgeschlagen.toStdString();
    QFile datei(m_ordner.filePath(QStringLiteral("krankenhaus.exp")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = platform::automation::bytesToText(datei.readAll());
    // The record is written as lines of field name, equals sign and value, ended by carriage
    // return and line feed.
    EXPECT_TRUE(text.contains(QStringLiteral("IK=260100024\r\n"))) << text.toStdString();
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Exportauftrag ausgeführt"));
    // One text in all went to the viewer, counted from the start of the dialog.
    EXPECT_EQ(gezeigt.size(), 1);
}

TEST_F(Vertrag, DerKartenleserMeldetSichImKastenDerPlattform)
{
    starten();
    std::vector<platform::ui::BoxRequest> kästen;
    // The handler stands in for the box: it copies the request and answers at once, so no window
    // waits for a click.
    platform::ui::setBoxHandler([&kästen](const platform::ui::BoxRequest& r) {
        kästen.push_back(r);
        return platform::ui::BoxAnswer {};
    });
    // The title is the first argument and the text the second, as the checks below tell apart.
    framework::base::MeldungZeigen(QStringLiteral("Fehler beim Kartenlesen"), QStringLiteral("Keine Karte gesteckt"));
    ASSERT_EQ(kästen.size(), 1u);
    EXPECT_EQ(kästen[0].title, QStringLiteral("Fehler beim Kartenlesen"));
    EXPECT_EQ(kästen[0].prompt, QStringLiteral("Keine Karte gesteckt"));
    EXPECT_EQ(kästen[0].buttons, platform::ui::MsgBoxStyle::Exclamation);
}

TEST_F(Vertrag, UnbrauchbarerProxyServerWirdBeimStartGemeldet)
{
    // The configuration is set before the start, because the start reads it. The server name has
    // nothing before its colon.
    auto konfig = std::make_shared<framework::dialog::SpeicherKonfig>();
    konfig->setzen(QStringLiteral("ServerProtokoll"), Variant(QStringLiteral("HTTPS")));
    konfig->setzen(QStringLiteral("ServerName"), Variant(QStringLiteral(":4711")));
    D::ClntKonfig = konfig;
    starten();
    // The fault is reported once and does not stop the start; the last check finds both hospitals
    // in the list.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Fehler: "))) << meldungen[0].toStdString();
    // The settings of the program's configuration stay, the session's are added.
    EXPECT_EQ(D::KonfigWert(QStringLiteral("ServerProtokoll")), QStringLiteral("HTTPS"));
    EXPECT_FALSE(D::KonfigWert(QStringLiteral("Version")).isEmpty());
    EXPECT_EQ(ui->comKennung->count(), 2);
}

TEST_F(Vertrag, StartmodusAusDemStartparameter)
{
    // Replaces the command line of SetUp before the start reads it.
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-M2");
    starten();
    // What follows "-P:" is the start parameter, kept with a blank added at its end. "-M2" opens
    // the dialog in Anlegen, with the fields ready for input.
    EXPECT_EQ(D::StartParameter, QStringLiteral("-M2 "));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_FALSE(ui->txtName->Locked());
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Modus: Krankenhaus anlegen"));
}

TEST_F(Vertrag, EndeMeldetAbUndSpeichertDieBenutzereinstellungen)
{
    starten();
    // The test keeps its own reference, so the session can still be examined after the dialog has
    // given it up.
    const auto sitzung = LocalSession::zuletzt;
    ui->comKennung->setCurrentIndex(0);
    knopf(QStringLiteral("Ändern"));
    // Unsaved input: "Nein" keeps the dialog open and logged on.
    antworten = {A::Nein};
    // Slot 0 stays empty and the setting stands at 1, where it is read back at the end.
    form->setAppIni(Variant(platform::automation::SafeArray::of({Variant(), Variant(QStringLiteral("Breite=600"))})));
    QTest::mouseClick(ui->cmdSchließen, Qt::LeftButton);
    // The pointer is still set: with "Nein" the form was neither closed nor destroyed.
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(sitzung->angemeldet);

    antworten = {A::Ja};
    QTest::mouseClick(ui->cmdSchließen, Qt::LeftButton);
    // The form may be destroyed later than the click that closes it, so the test waits up to 2000
    // milliseconds.
    EXPECT_TRUE(testsupport::waitUntil([this] { return form.isNull(); }, 2000));
    EXPECT_FALSE(sitzung->angemeldet);
    EXPECT_FALSE(D::Sitzung);
    // The settings are filed under the program name set in SetUp.
    const Variant gespeichert = sitzung->benutzerEinstellungen.value(D::ProgrammName);
    ASSERT_TRUE(gespeichert.isArray());
    EXPECT_EQ(gespeichert.asArray().at(1).asString(), QStringLiteral("Breite=600"));
}

} // namespace

namespace
{

TEST_F(Vertrag, SchluesselListenKommenInEinemAufrufVomServer)
{
    starten();
    QComboBox geschlecht;
    QComboBox bundesland;
    QComboBox unbekannt;
    // Three directories are asked for in one call. An unknown one is no error: its combo gets the
    // first entry and nothing more.
    framework::dialog::kalVORITesDialog::SchlüsselListenFüllen({{QStringLiteral("Geschlecht"), {&geschlecht}},
        {QStringLiteral("Bundesland"), {&bundesland}},
        {QStringLiteral("GibtEsNicht"), {&unbekannt}}});
    // Four entries are the one for no selection and three keys, each shown as key, semicolon and
    // description.
    ASSERT_EQ(geschlecht.count(), 4);
    EXPECT_EQ(geschlecht.itemText(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(geschlecht.itemText(1), QStringLiteral("D; divers"));
    EXPECT_EQ(geschlecht.currentIndex(), 0);
    EXPECT_EQ(bundesland.itemText(3), QStringLiteral("09; Bayern"));
    EXPECT_EQ(unbekannt.count(), 1);
    // A second filling takes the directories from the process-wide cache.
    framework::dialog::kalVORITesDialog::SchlüsselListenFüllen(
        {{QStringLiteral("Geschlecht"), {&bundesland}}}, Variant(QStringLiteral("(alle)")));
    // This combo held the other directory before. Four entries show that a filling replaces the
    // old ones and does not add to them.
    ASSERT_EQ(bundesland.count(), 4);
    EXPECT_EQ(bundesland.itemText(0), QStringLiteral("(alle)"));
}

TEST_F(Vertrag, SchluesselListenAngeglichenLassenGleicheListenStehen)
{
    // A drop-down list holding its directory's entries keeps them and shows entry 0; one whose
    // entries differ (a text, an item data, another first entry), an editable one and a plain
    // combo are filled as SchlüsselListenFüllen fills them.
    namespace D = framework::dialog::kalVORITesDialog;
    starten();
    platform::ui::ComboBox gleich, anderesDatum, editierbar, andererText;
    QComboBox schlicht;
    // `editierbar` is left out and keeps its first style, which makes it the editable case.
    for (platform::ui::ComboBox* c : {&gleich, &anderesDatum, &andererText})
        c->setStyle(2);
    QList<QComboBox*> alle {&gleich, &anderesDatum, &editierbar, &andererText, &schlicht};
    D::SchlüsselListenFüllen({{QStringLiteral("Geschlecht"), alle}});
    // The expected texts are copied before the lists are altered below.
    const QStringList einträge {gleich.itemText(0), gleich.itemText(1), gleich.itemText(2), gleich.itemText(3)};
    ASSERT_EQ(gleich.count(), 4);
    // Moves the selection away from 0, so that the check for entry 0 proves something for the kept
    // list as well.
    gleich.setListIndex(2);
    // Only the number behind entry 1 changes, not its text; a comparison of texts alone would
    // wrongly keep this list.
    anderesDatum.setItemData(1, 7);
    anderesDatum.setListIndex(1);
    andererText.setItemText(3, QStringLiteral("X; anders"));
    schlicht.setCurrentIndex(3);
    // Filling anew removes the old rows first, so the signal tells a refilled list from a kept one
    // even though both look alike afterwards.
    QSignalSpy gleichGeleert(gleich.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy datumGeleert(anderesDatum.model(), &QAbstractItemModel::rowsRemoved);
    D::SchlüsselListenAngleichen({{QStringLiteral("Geschlecht"), alle}});
    EXPECT_EQ(gleichGeleert.size(), 0) << "the list holding its entries was kept";
    EXPECT_GT(datumGeleert.size(), 0);
    for (QComboBox* c : alle) {
        ASSERT_EQ(c->count(), 4) << c;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c->itemText(i), einträge[i]) << i;
        EXPECT_EQ(c->currentIndex(), 0);
    }
    // The 7 set above is gone, which shows that the item data was renewed together with the texts.
    EXPECT_EQ(anderesDatum.ItemData(1), 0);
    // Another first entry: the kept list differs from the one asked for.
    D::SchlüsselListenAngleichen({{QStringLiteral("Geschlecht"), {&gleich}}}, Variant(QStringLiteral("(alle)")));
    EXPECT_EQ(gleich.itemText(0), QStringLiteral("(alle)"));
    EXPECT_EQ(gleich.count(), 4);
}

TEST_F(Vertrag, SchluesselListeMehrfachGenanntFuelltJedeCombo)
{
    // A directory named for several combos gives each the same entries, each a list of its own.
    starten();
    QComboBox erste;
    QComboBox dazwischen;
    QComboBox zweite;
    // The same directory is named twice with another one in between, so an entry of the request
    // must not be lost or mixed up with its neighbour.
    framework::dialog::kalVORITesDialog::SchlüsselListenFüllen({{QStringLiteral("Geschlecht"), {&erste}},
        {QStringLiteral("Bundesland"), {&dazwischen}},
        {QStringLiteral("Geschlecht"), {&zweite}}});
    ASSERT_EQ(zweite.count(), 4);
    for (int i = 0; i < erste.count(); ++i)
        EXPECT_EQ(zweite.itemText(i), erste.itemText(i)) << i;
    EXPECT_EQ(dazwischen.itemText(3), QStringLiteral("09; Bayern"));
    // Changes the first combo after the filling. If both shared one model, the second would now
    // have five entries with this one at position 1.
    erste.insertItem(1, QStringLiteral("X; <nicht im Schlüsselverzeichnis enthalten>"));
    EXPECT_EQ(zweite.count(), 4);
    EXPECT_EQ(zweite.itemText(1), QStringLiteral("D; divers"));
}

TEST_F(Vertrag, SchluesselListenFolgenEinemGeaendertenVerzeichnis)
{
    // The entries made for a directory are kept between fillings; a description written, the
    // directory loaded anew with other keys, or the cache emptied and the directory put in
    // again, the next filling and the next alignment show what the directory holds now.
    using framework::base::Schluessel;
    using platform::automation::SafeArray;
    namespace G = framework::base::kalVoriTesGlobalObjects;
    const QString kennung = QStringLiteral("Geschlecht");
    starten();
    // The table is looked up anew at each call, since the cases below may put another object in
    // its place; a pointer kept from before could show the old directory.
    const auto tabelle
        = [&] { return std::dynamic_pointer_cast<Schluessel>(G::GlobalesObjekt(Schluessel::create(), kennung)); };
    // The expected entries are built from the directory itself, in the order of its keys, so each
    // case needs no list of its own.
    const auto erwartet = [&] {
        QStringList e {QStringLiteral("<keine Auswahl>")};
        const auto t = tabelle();
        const SafeArray schlüssel = t->AllKeys().asArray();
        for (qint32 i = schlüssel.lowerBound(); i <= schlüssel.upperBound(); ++i) {
            const QString k = platform::automation::toText(schlüssel.at(i));
            // Empty keys are passed over, as they stand for no entry of the directory.
            if (!k.isEmpty())
                e << k + QStringLiteral("; ") + t->Bezeichnung(k);
        }
        return e.join(QLatin1Char('|')).toStdString();
    };
    const auto einträgeVon = [](const QComboBox& c) {
        QStringList e;
        for (int i = 0; i < c.count(); ++i)
            e << c.itemText(i);
        return e.join(QLatin1Char('|')).toStdString();
    };
    const auto verzeichnis = [&](const QList<std::pair<QString, QString>>& zeilen) {
        SafeArray rows(1, 0);
        // Slot 0 of a row is missing, the key stands at 1 and the description at 6; the places
        // between are filled with false and empty texts.
        for (const auto& [k, bezeichnung] : zeilen)
            rows.append(Variant(SafeArray::of({Variant::missing(),
                Variant(k),
                Variant(false),
                Variant(QString()),
                Variant(QString()),
                Variant(QString()),
                Variant(bezeichnung)})));
        // Loads the rows under the same identifier that tabelle() asks for, so the next look-up
        // finds them.
        Schluessel::create()->Initialisieren(Variant(SafeArray::of({Variant(kennung),
            Variant(std::move(rows)),
            Variant(1),
            Variant(1),
            Variant(QStringLiteral("Geschlecht"))})));
    };
    // One combo for each way: `gefüllt` is filled, `angeglichen` is a drop-down list, the style
    // whose entries are compared before it is refilled.
    platform::ui::ComboBox gefüllt, angeglichen;
    angeglichen.setStyle(2);
    D::SchlüsselListenFüllen({{kennung, {&gefüllt, &angeglichen}}});
    ASSERT_EQ(einträgeVon(gefüllt), erwartet());
    // The order matters, for each case starts from what the one before left. The first needs the
    // key "D", which the second replaces by "A" and "B".
    const struct
    {
        const char* fall;
        std::function<void()> ändern;
    } fälle[] {
        {"description written", [&] { tabelle()->setBezeichnung(QStringLiteral("D"), QStringLiteral("divers, neu")); }},
        {"loaded anew with other keys",
            [&] {
                verzeichnis(
                    {{QStringLiteral("A"), QStringLiteral("alle")}, {QStringLiteral("B"), QStringLiteral("beide")}});
            }},
        {"cache emptied, put in again",
            [&] {
                G::GlobaleObjekteLeeren();
                verzeichnis({{QStringLiteral("X"), QStringLiteral("unbestimmt")}});
            }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        const std::string vorher = erwartet();
        f.ändern();
        // Had the case left the directory as it was, stale entries would pass the checks below
        // unnoticed.
        ASSERT_NE(erwartet(), vorher) << "the case changes the directory";
        // The alignment runs before the filling, so it is the first to meet the changed directory
        // and cannot profit from entries the filling has renewed.
        D::SchlüsselListenAngleichen({{kennung, {&angeglichen}}});
        EXPECT_EQ(einträgeVon(angeglichen), erwartet());
        D::SchlüsselListenFüllen({{kennung, {&gefüllt}}});
        EXPECT_EQ(einträgeVon(gefüllt), erwartet());
    }
}

} // namespace
