// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance against the program tessaro-server over its socket, on SQLite and
// PostgreSQL, with a second user who saves the note of the same file meanwhile: the clerk's note
// does not overwrite his; it is refused with the server's text and stays on screen, and loaded
// anew the clerk's note lands. The clerk's own status change before his note does not refuse it.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"
#include "server_fixture.h"

#include <QLocale>
#include <QPointer>

#include <gtest/gtest.h>

#include <deque>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Antwort = framework::dialog::Antwort;

const QString Veraltet
    = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");

class DateienÜberDenSocket : public dialogtest::FormularAmSocket<dateien::frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("DateiKK"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        dialogZustandEinrichten(Antwort::OK);
        m_datei = platform::automation::toLong(platform::automation::callMethod(fremd(),
            QStringLiteral("FeldLesen"),
            {Variant("Nummer"), Variant(QStringLiteral("WHERE Name = 'EAUF0010'"))}));
        ASSERT_GT(m_datei, 0);
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:") + QString::number(m_datei);
        platform::ui::deutscheOberflaecheLaden();
        ASSERT_NO_FATAL_FAILURE(formularLaden(new dateien::frmDialog(QStringLiteral("Krankenkasse"))));
        ASSERT_EQ(ui->comKennung->ListCount(), 1);
        laden();
    }
    void TearDown() override
    {
        m_fremd.reset();
        FormularAmSocket::TearDown();
    }

    /// The partner files as the other user sees them, in a session of his own.
    const ObjectRef& fremd()
    {
        if (!m_fremd)
            m_fremd = m_server.fremdesObjekt(QStringLiteral("DateiKomPartner"));
        return m_fremd;
    }
    /// The other user's save of the file's note in his file maintenance, against the stamp he read.
    void notizFremdSpeichern(const QString& zeile)
    {
        using platform::automation::callMethod;
        callMethod(fremd(), QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(m_datei))});
        const Variant stand = platform::automation::getProperty(fremd(), QStringLiteral("Änderungsstand"));
        callMethod(fremd(), QStringLiteral("Edit"));
        platform::automation::letProperty(fremd(), QStringLiteral("Änderungsstand"), stand);
        SafeArray zeilen(1, 1);
        zeilen(1) = Variant(zeile);
        platform::automation::Args a;
        a.name(QStringLiteral("HinweisText"), Variant(zeilen));
        platform::automation::invoke(fremd(),
            QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            platform::automation::InvokeKind::Method,
            a);
        callMethod(fremd(), QStringLiteral("Update"));
        callMethod(fremd(), QStringLiteral("CloseRecordSet"));
    }
    QString notizAufDemServer()
    {
        return platform::automation::toText(platform::automation::callMethod(fremd(),
            QStringLiteral("FeldLesen"),
            {Variant("HinweisZeilen"), Variant(QStringLiteral("WHERE Nummer = %1").arg(m_datei))}));
    }
    /// The file chosen in the list and its page loaded.
    void laden()
    {
        ui->comKennung->setListIndex(0);
        form->comKennung_Click();
    }
    void notizSpeichern(const QString& text)
    {
        ui->txtHinweisText->setText(text);
        meldungen.clear();
        ui->cmdHinweisSpeichern->click();
    }

    ObjectRef m_fremd;
    qint32 m_datei = 0;
};

TEST_P(DateienÜberDenSocket, NotizÜberEineInzwischenGespeicherteWirdAbgelehnt)
{
    notizFremdSpeichern(QStringLiteral("Rückruf der Kasse erbeten"));
    notizSpeichern(QStringLiteral("Datei erneut angefordert"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Fehler: ") + Veraltet);
    EXPECT_EQ(notizAufDemServer(), QStringLiteral("Rückruf der Kasse erbeten"));
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("Datei erneut angefordert"));
    // Loaded anew, the other user's note shows, and the clerk's note lands.
    laden();
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("Rückruf der Kasse erbeten"));
    notizSpeichern(QStringLiteral("Rückruf der Kasse erbeten\r\nDatei erneut angefordert"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(notizAufDemServer(), QStringLiteral("Rückruf der Kasse erbeten\nDatei erneut angefordert"));
    // His next note does not meet his own one as another user's.
    notizSpeichern(QStringLiteral("erledigt"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(notizAufDemServer(), QStringLiteral("erledigt"));
}

TEST_P(DateienÜberDenSocket, EigenerStatusVorDerNotizLehntSieNichtAb)
{
    antworten = {Antwort::Ja};
    ui->cmdStatusOK->click();
    ASSERT_EQ(ui->txtStatusVerarbeitung->Text(), QStringLiteral("B: bearbeitet"));
    notizSpeichern(QStringLiteral("als bearbeitet gesetzt"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(notizAufDemServer(), QStringLiteral("als bearbeitet gesetzt"));
    // Another user's note after that is not written over.
    notizFremdSpeichern(QStringLiteral("bitte nicht löschen"));
    notizSpeichern(QStringLiteral("gelöscht"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Fehler: ") + Veraltet);
    EXPECT_EQ(notizAufDemServer(), QStringLiteral("bitte nicht löschen"));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DateienÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
