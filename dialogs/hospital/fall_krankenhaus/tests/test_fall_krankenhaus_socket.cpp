// SPDX-License-Identifier: GPL-3.0-or-later
// "Fall Krankenhaus" against the program tessaro-server over its socket, on SQLite and
// PostgreSQL: a case another user saved after the clerk loaded it is not overwritten by his save;
// he is told so in a box and keeps what he typed; his own note saved alone does not refuse his
// save, and a note over a case saved meanwhile is refused and stays on screen.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/uebersetzung.h"
#include "server_fixture.h"

#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

// The refused save must show exactly this text in its last box, while the refused note only has to
// contain it. A new wording in the dialog therefore has to be followed here.
const QString Veraltet
    = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");

// Puts two sessions on one server: the form is the clerk, fremd() the other user. ändern() and
// speichern() drive the form through its widgets, while fremdSpeichern() and nameAufDemServer() go
// past it. A test can thus lay a foreign save between the clerk's load and his save and read what
// was really stored.
class FallÜberDenSocket : public dialogtest::FormularAmSocket<fallkh::frmDialog>
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside a called function leaves only that function, so the macro is
        // needed to end SetUp as well.
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("FallKH"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        // A skip raised in serverStarten also returns only from there. Without this check the form
        // would be loaded although the test is already skipped.
        if (IsSkipped())
            return;
        // Locale and translation are set before the form is loaded, because the tests compare
        // German texts.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::ui::deutscheOberflaecheLaden();
        // Every question of a save is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(framework::dialog::Antwort::Ja));
        // The case is picked by a query, not by a fixed number: it has no status and a name that
        // is not empty. The order by Nummer matters because SQL otherwise leaves open which row
        // comes first.
        m_fallNr = platform::automation::toText(platform::automation::callMethod(fremd(),
            QStringLiteral("FeldLesen"),
            {Variant("FallNrKH"), Variant(QStringLiteral("WHERE Status IS NULL AND Name <> '' ORDER BY Nummer"))}));
        // Without a number, bedingung() would ask for FallNrKH = '' and each later step would miss
        // the case.
        ASSERT_FALSE(m_fallNr.isEmpty());
    }
    void TearDown() override
    {
        // As a member, the object would otherwise live until the fixture is destroyed, which is
        // after the base class has torn down.
        m_fremd.reset();
        FormularAmSocket::TearDown();
    }

    ObjectRef anmelden() const { return m_server.anmelden(); }
    /// An object of the class as another user sees it, through a session of his own.
    ObjectRef objektDesAnderen(const QString& klasse) { return m_server.fremdesObjekt(klasse); }
    /// The hospital cases as the other user sees them.
    const ObjectRef& fremd()
    {
        // Created once and kept, so that the successive record set calls in fremdSpeichern() reach
        // the same object. SetUp already calls fremd(), so the object exists before the clerk
        // loads anything.
        if (!m_fremd)
            m_fremd = objektDesAnderen(QStringLiteral("FallKH"));
        return m_fremd;
    }
    // Comes without the word WHERE: OpenRecordSet takes it bare, and the callers of FeldLesen put
    // WHERE in front.
    QString bedingung() const { return QStringLiteral("FallNrKH = '") + m_fallNr + QLatin1Char('\''); }
    QString nameAufDemServer()
    {
        return platform::automation::toText(platform::automation::callMethod(
            fremd(), QStringLiteral("FeldLesen"), {Variant("Name"), Variant(QStringLiteral("WHERE ") + bedingung())}));
    }
    /// Another user saves the case's name.
    void fremdSpeichern(const QString& name)
    {
        // The steps build on each other: the record set is opened on the one case, put into
        // editing, changed, written back and closed, which leaves the object ready for the next
        // call.
        platform::automation::callMethod(fremd(), QStringLiteral("OpenRecordSet"), {Variant(bedingung())});
        platform::automation::callMethod(fremd(), QStringLiteral("Edit"));
        platform::automation::letProperty(fremd(), QStringLiteral("Name"), Variant(name));
        platform::automation::callMethod(fremd(), QStringLiteral("Update"));
        platform::automation::callMethod(fremd(), QStringLiteral("CloseRecordSet"));
    }
    /// The case searched for and opened, then opened for a change, its name typed anew.
    void ändern(const QString& name)
    {
        // A refused save leaves the form in V::Ändern, and the first test calls this method again
        // from there, so the mode is first put back to display.
        V::ModusAnzeigenSetzen(Variant(true));
        ui->txtVorgabeFallNummer->setText(m_fallNr);
        // Equality keeps longer numbers that merely begin with or contain m_fallNr out of the
        // list, so entry 0 can be taken below.
        ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Gleich"));
        ui->cmdSuchen->click();
        ASSERT_GE(ui->comKennung->ListCount(), 1) << ui->txtWHERE->Text().toStdString();
        ui->comKennung->setListIndex(0);
        form->comKennung_Click();
        ASSERT_EQ(ui->txtKHVersichertenKennz->Text(), m_fallNr);
        ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ui->txtName->setText(name);
        // Boxes from searching and loading are dropped, so that a test sees only those its own
        // steps bring up.
        meldungen.clear();
    }
    // While a case is being changed, cmdNeu is the button that saves: the tests expect V::Anzeigen
    // after a successful save and V::Ändern after a refused one.
    void speichern() { ui->cmdNeu->click(); }

    QString m_fallNr;
    ObjectRef m_fremd;
};

TEST_P(FallÜberDenSocket, InzwischenGeänderterFallWirdNichtÜberschrieben)
{
    ändern(QStringLiteral("Meiner"));
    // Has to come after the clerk's load. Done earlier, he would load "Anderer" and his save would
    // not be out of date.
    fremdSpeichern(QStringLiteral("Anderer"));
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Meiner"));
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Anderer"));
    // Loaded anew, the clerk's save lands.
    ändern(QStringLiteral("Meiner"));
    speichern();
    // Other boxes are allowed here; only the refusal must not appear again.
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Meiner"));
}

/// A new case number refused with the case leaves the insurer cases' number as it was.
TEST_P(FallÜberDenSocket, AbgewiesenerFallBenenntSeineKassenfälleNichtUm)
{
    const ObjectRef kassenfälle = objektDesAnderen(QStringLiteral("FallKK"));
    // Nummer is the key by which FallKK.FallNr points to the case. It stays the same when FallNrKH
    // is renamed, so the insurer cases can be found either way.
    const Variant nummer = platform::automation::callMethod(
        fremd(), QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant(QStringLiteral("WHERE ") + bedingung())});
    const auto umbenannte = [&] {
        return platform::automation::toText(platform::automation::callMethod(kassenfälle,
            QStringLiteral("FeldLesen"),
            {Variant("COUNT(*)"),
                Variant(QStringLiteral("WHERE FallNr = ") + platform::automation::toText(nummer)
                    + QStringLiteral(" AND FallNrKH = 'NEU77'"))}));
    };
    // The case must have insurer cases at all; otherwise the count of 0 at the end would prove
    // nothing.
    ASSERT_NE(
        platform::automation::toText(platform::automation::callMethod(kassenfälle,
            QStringLiteral("FeldLesen"),
            {Variant("COUNT(*)"), Variant(QStringLiteral("WHERE FallNr = ") + platform::automation::toText(nummer))})),
        QStringLiteral("0"));
    ändern(QStringLiteral("Meiner"));
    ui->txtKennung->setText(QStringLiteral("NEU77"));
    fremdSpeichern(QStringLiteral("Anderer"));
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(umbenannte(), QStringLiteral("0"));
}

// Two rounds on one form: first the clerk's own note followed by his save, then a foreign save
// followed by his note.
TEST_P(FallÜberDenSocket, EigeneNotizWeistDasSpeichernNichtAb)
{
    ändern(QStringLiteral("Mit Notiz"));
    ui->txtHinweisText->setText(QStringLiteral("erste Notiz"));
    ui->cmdHinweisSpeichern->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    speichern();
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Mit Notiz"));

    // Loads the case anew, so this round starts from the state the first round saved and only the
    // foreign save can make it out of date.
    ändern(QStringLiteral("Später"));
    fremdSpeichern(QStringLiteral("Anderer"));
    ui->txtHinweisText->setText(QStringLiteral("zweite Notiz"));
    ui->cmdHinweisSpeichern->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().contains(Veraltet)) << meldungen.first().toStdString();
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("zweite Notiz"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Später"));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Anderer"));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    FallÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
