// SPDX-License-Identifier: GPL-3.0-or-later
// "Rechenzentrum" against the program tessaro-server over its socket, on SQLite and PostgreSQL:
// a data centre another user saved after the clerk loaded it is not overwritten by his save; he
// is told so in a box and keeps what he typed, and once he loads it anew his save lands; his own
// notes saved alone do not refuse his save.
#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/rechenzentrum/frm_dialog.h"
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

const QString Veraltet
    = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");

class RechenzentrumÜberDenSocket : public dialogtest::FormularAmSocket<frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("Rechenzentrum"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Every question of a save is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(framework::dialog::Antwort::Ja));
    }
    void TearDown() override
    {
        m_fremd.reset();
        FormularAmSocket::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }

    ObjectRef anmelden() const { return m_server.anmelden(); }
    /// The data centre as another user sees it, through a session of his own.
    const ObjectRef& fremd()
    {
        if (!m_fremd)
            m_fremd = m_server.fremdesObjekt(QStringLiteral("RechenZentrum"));
        return m_fremd;
    }
    QString nameAufDemServer()
    {
        return platform::automation::toText(platform::automation::callMethod(fremd(),
            QStringLiteral("FeldLesen"),
            {Variant("Name"), Variant(QStringLiteral("WHERE IK = '661430046'"))}));
    }
    /// The demo data centre, opened for a change, its name typed anew.
    void ändern(const QString& name)
    {
        ui->comKennung->setListIndex(-1);
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(QLatin1String("661430046")))
                ui->comKennung->setListIndex(i);
        ASSERT_GE(ui->comKennung->ListIndex(), 0);
        ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ui->txtName->setText(name);
        ui->txtOrt->setText(QStringLiteral("Kiel"));
        meldungen.clear();
    }
    void speichern() { ui->cmdNeu->click(); }

    ObjectRef m_fremd;
};

TEST_P(RechenzentrumÜberDenSocket, InzwischenGeänderterDatensatzWirdNichtÜberschrieben)
{
    ändern(QStringLiteral("Rechenzentrum von mir"));
    platform::automation::callMethod(fremd(), QStringLiteral("OpenRecordSet"), {Variant("IK = '661430046'")});
    platform::automation::callMethod(fremd(), QStringLiteral("Edit"));
    platform::automation::letProperty(fremd(), QStringLiteral("Name"), Variant("Rechenzentrum vom anderen"));
    platform::automation::callMethod(fremd(), QStringLiteral("Update"));
    platform::automation::callMethod(fremd(), QStringLiteral("CloseRecordSet"));
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Rechenzentrum von mir"));
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Kiel"));
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Rechenzentrum vom anderen"));
    // Loaded anew, the clerk's save lands.
    V::ModusAnzeigenSetzen(Variant(true));
    ändern(QStringLiteral("Rechenzentrum von mir"));
    speichern();
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Rechenzentrum von mir"));
}

/// The clerk's own notes, saved alone between loading and saving, do not refuse his save; notes
/// over a record another user saved meanwhile are refused like a save and stay on screen.
TEST_P(RechenzentrumÜberDenSocket, EigeneNotizenWeisenDasSpeichernNichtAb)
{
    ändern(QStringLiteral("Rechenzentrum mit Notiz"));
    ui->txtHinweisText->setText(QStringLiteral("erste Notiz"));
    ui->cmdNotizSpeichern->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    speichern();
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Rechenzentrum mit Notiz"));

    ändern(QStringLiteral("Rechenzentrum später"));
    platform::automation::callMethod(fremd(), QStringLiteral("OpenRecordSet"), {Variant("IK = '661430046'")});
    platform::automation::callMethod(fremd(), QStringLiteral("Edit"));
    platform::automation::letProperty(fremd(), QStringLiteral("Name"), Variant("Rechenzentrum vom anderen"));
    platform::automation::callMethod(fremd(), QStringLiteral("Update"));
    platform::automation::callMethod(fremd(), QStringLiteral("CloseRecordSet"));
    ui->txtHinweisText->setText(QStringLiteral("zweite Notiz"));
    ui->cmdNotizSpeichern->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().contains(Veraltet)) << meldungen.first().toStdString();
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("zweite Notiz"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Rechenzentrum später"));
    EXPECT_EQ(nameAufDemServer(), QStringLiteral("Rechenzentrum vom anderen"));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    RechenzentrumÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
