// SPDX-License-Identifier: GPL-3.0-or-later
// The standing-order editor of the schedule display against the program tessaro-server over its
// socket, on SQLite and PostgreSQL, with a second user in a session of his own: an order he saved
// while the editor was open is not overwritten by the editor's save; the clerk is told so and the
// editor keeps what he typed, and opened anew his save lands.
#include "ui_frm_dauerauftrag.h"
#include "ui_frm_dialog.h"

#include "dialogs/administration/termine/frm_dauerauftrag.h"
#include "dialogs/administration/termine/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/coerce.h"
#include "platform/ui/form_registry.h"
#include "server_fixture.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

const QString Auftrag = QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN");

class TermineÜberDenSocket : public dialogtest::FormularAmSocket<frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("Termine"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(formularLaden(framework::dialog::Antwort::OK));
    }
    void TearDown() override
    {
        m_fremd.reset();
        FormularAmSocket::TearDown();
    }

    /// The standing orders as the other user sees them, through a session of his own.
    const ObjectRef& fremd()
    {
        if (!m_fremd)
            m_fremd = m_server.fremdesObjekt(QStringLiteral("Dauerauftrag"));
        return m_fremd;
    }
    /// The other user's save of the order's time expression, against the stamp he read.
    void fremdSpeichern(const QString& zeitberechnung)
    {
        using platform::automation::callMethod;
        callMethod(fremd(), QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '%1'").arg(Auftrag))});
        const Variant stand = platform::automation::getProperty(fremd(), QStringLiteral("Änderungsstand"));
        callMethod(fremd(), QStringLiteral("Edit"));
        platform::automation::letProperty(fremd(), QStringLiteral("Änderungsstand"), stand);
        platform::automation::Args a;
        a.name(QStringLiteral("Zeitberechnung"), Variant(zeitberechnung));
        platform::automation::invoke(
            fremd(), QStringLiteral("DauerauftragSchreiben"), platform::automation::InvokeKind::Method, a);
        callMethod(fremd(), QStringLiteral("Update"));
        callMethod(fremd(), QStringLiteral("CloseRecordSet"));
    }
    Variant aufDemServer(const char* feld)
    {
        return platform::automation::callMethod(fremd(),
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE Kennung = '%1'").arg(Auftrag))});
    }
    /// The order opened in the editor from the general list of page 3.
    frmDauerauftrag* öffnen()
    {
        ui->sstTermine->setTab(3);
        for (int i = 0; i < ui->comVerfahren->ListCount(); ++i)
            if (ui->comVerfahren->List(i) == QStringLiteral("Daueraufträge"))
                ui->comVerfahren->setListIndex(i);
        platform::ui::Grid* grid = ui->grxDaueraufträge;
        int zeile = -1;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == Auftrag)
                zeile = r;
        if (zeile < 0)
            return nullptr;
        grid->setRow(zeile);
        grid->setCol(1);
        Q_EMIT grid->DblClick();
        meldungen.clear();
        return form->Editor();
    }

    ObjectRef m_fremd;
};

TEST_P(TermineÜberDenSocket, InzwischenGespeicherterAuftragWirdNichtÜberschrieben)
{
    frmDauerauftrag* e = öffnen();
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isVisible());
    e->ui->txtZeitberechnung->setText(QStringLiteral("Stunde = 7"));
    fremdSpeichern(QStringLiteral("Stunde = 8"));
    const Variant fremdGespeichert = aufDemServer("ZeitBerechnung");
    QTest::mouseClick(e->ui->cmdSpeichern, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Fehler: Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte "
                                    "laden Sie ihn neu.")}));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->ui->txtZeitberechnung->Text(), QStringLiteral("Stunde = 7"));
    EXPECT_EQ(aufDemServer("ZeitBerechnung"), fremdGespeichert);
    // Opened anew, the clerk's save lands.
    QTest::mouseClick(e->ui->cmdSchließen, Qt::LeftButton);
    e = öffnen();
    ASSERT_TRUE(e);
    e->ui->txtZeitberechnung->setText(QStringLiteral("Stunde = 7"));
    QTest::mouseClick(e->ui->cmdSpeichern, Qt::LeftButton);
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Der Dauerauftrag wurde gespeichert!")}));
    EXPECT_NE(aufDemServer("ZeitBerechnung"), fremdGespeichert);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    TermineÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
