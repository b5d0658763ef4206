// SPDX-License-Identifier: GPL-3.0-or-later
// The user maintenance against the program tessaro-server over its socket, on SQLite and
// PostgreSQL: the user logs in while an administrator has his record open; the administrator's
// save of the record leaves the last login the server noted.
#include "ui_frm_dialog.h"

#include "dialogs/administration/benutzer/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/coerce.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/uebersetzung.h"
#include "server_fixture.h"

#include <QLocale>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

class BenutzerÜberDenSocket : public dialogtest::FormularAmSocket<frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("Benutzer"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::ui::deutscheOberflaecheLaden();
        // Every question of a save is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(framework::dialog::Antwort::Ja));
    }
    void TearDown() override
    {
        m_fremd.reset();
        FormularAmSocket::TearDown();
    }

    /// The users as another workstation sees them; its session logs on when first asked.
    const ObjectRef& fremd()
    {
        if (!m_fremd)
            m_fremd = m_server.fremdesObjekt(QStringLiteral("Benutzer"));
        return m_fremd;
    }
    Variant feld(const char* name)
    {
        return platform::automation::callMethod(fremd(),
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(name)), Variant(QStringLiteral("WHERE Kennung = 'ADMIN'"))});
    }

    ObjectRef m_fremd;
};

TEST_P(BenutzerÜberDenSocket, SpeichernLässtDenInzwischenErfolgtenLogin)
{
    int eintrag = -1;
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        if (ui->comKennung->List(i).startsWith(QStringLiteral("ADMIN;")))
            eintrag = i;
    ASSERT_GE(eintrag, 0);
    ui->comKennung->setListIndex(eintrag);
    ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtOrt->setText(QStringLiteral("Rostock"));

    // The user logs on at another workstation a moment later.
    QThread::msleep(1100);
    const Variant login = feld("LetzterLogin");
    ASSERT_TRUE(login.isDate());

    meldungen.clear();
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(platform::automation::toText(feld("Ort")), QStringLiteral("Rostock"));
    const Variant danach = feld("LetzterLogin");
    ASSERT_TRUE(danach.isDate());
    EXPECT_EQ(danach.asDate(), login.asDate());
}

INSTANTIATE_TEST_SUITE_P(Backends,
    BenutzerÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
