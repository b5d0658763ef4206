// SPDX-License-Identifier: GPL-3.0-or-later
// "Datenannahme- und -verteilstelle" against the program tessaro-server over its socket, on
// SQLite and PostgreSQL, with a second user who keeps the office's standing orders in their own
// maintenance meanwhile: the clerk's save of the office does not write its orders back over his
// change; it is refused whole, the clerk keeps what he typed, and loaded anew his save lands. An
// office saved with its orders left alone does not rewrite them.
#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/dav/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/coerce.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/toolbar.h"
#include "server_fixture.h"

#include <QLocale>
#include <QPointer>

#include <gtest/gtest.h>

namespace
{

using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

const QString Veraltet
    = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu.");
const QString Büro = QStringLiteral("109900019");

class DAVÜberDenSocket : public dialogtest::FormularAmSocket<frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("DAV"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Every question of a save is answered Yes.
        ASSERT_NO_FATAL_FAILURE(formularLaden(framework::dialog::Antwort::Ja));
    }
    void TearDown() override
    {
        m_aufträge.reset();
        m_dav.reset();
        FormularAmSocket::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }

    /// The office's record and its orders as the other user sees them, in a session of his own.
    const ObjectRef& fremdesBüro()
    {
        if (!m_dav)
            m_dav = m_server.fremdesObjekt(QStringLiteral("DAV"));
        return m_dav;
    }
    const ObjectRef& fremdeAufträge()
    {
        if (!m_aufträge)
            m_aufträge = m_server.fremdesObjekt(QStringLiteral("Dauerauftrag"));
        return m_aufträge;
    }
    QString bedingung(const QString& kennung)
    {
        const qint32 nr = platform::automation::toLong(platform::automation::callMethod(fremdesBüro(),
            QStringLiteral("FeldLesen"),
            {Variant("Nummer"), Variant(QStringLiteral("WHERE Kennung = '%1'").arg(Büro))}));
        return QStringLiteral("Kennung = '%1' AND ObjektKlasse = 'DAV' AND ObjektNr = %2").arg(kennung).arg(nr);
    }
    /// The other user's save of an order's time expression in the standing orders' maintenance,
    /// against the stamp he read.
    void auftragFremdSpeichern(const QString& kennung, const QString& zeitberechnung)
    {
        using platform::automation::callMethod;
        callMethod(fremdeAufträge(), QStringLiteral("OpenRecordSet"), {Variant(bedingung(kennung))});
        const Variant stand = platform::automation::getProperty(fremdeAufträge(), QStringLiteral("Änderungsstand"));
        callMethod(fremdeAufträge(), QStringLiteral("Edit"));
        platform::automation::letProperty(fremdeAufträge(), QStringLiteral("Änderungsstand"), stand);
        platform::automation::Args a;
        a.name(QStringLiteral("Zeitberechnung"), Variant(zeitberechnung));
        platform::automation::invoke(
            fremdeAufträge(), QStringLiteral("DauerauftragSchreiben"), platform::automation::InvokeKind::Method, a);
        callMethod(fremdeAufträge(), QStringLiteral("Update"));
        callMethod(fremdeAufträge(), QStringLiteral("CloseRecordSet"));
    }
    Variant auftragsFeld(const QString& kennung, const char* feld)
    {
        return platform::automation::callMethod(fremdeAufträge(),
            QStringLiteral("FeldLesen"),
            {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE ") + bedingung(kennung))});
    }
    QString ortAufDemServer()
    {
        return platform::automation::toText(platform::automation::callMethod(fremdesBüro(),
            QStringLiteral("FeldLesen"),
            {Variant("Ort"), Variant(QStringLiteral("WHERE Kennung = '%1'").arg(Büro))}));
    }
    /// The demo office opened for a change, with its place typed anew.
    void ändern(const QString& ort)
    {
        ui->cmdSelektionLöschen->click();
        ui->comKennung->setListIndex(-1);
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(Büro))
                ui->comKennung->setListIndex(i);
        ASSERT_GE(ui->comKennung->ListIndex(), 0);
        ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->trigger();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        ui->txtOrt->setText(ort);
        meldungen.clear();
    }
    void speichern() { ui->cmdNeu->click(); }

    ObjectRef m_dav;
    ObjectRef m_aufträge;
};

TEST_P(DAVÜberDenSocket, InzwischenGeänderterAuftragWirdNichtÜberschrieben)
{
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Lübeck")));
    ui->txtZeitBerechnung->setText(QStringLiteral("Tag + 7"));
    auftragFremdSpeichern(QStringLiteral("DAV.SENDEN"), QStringLiteral("Tag + 3"));
    const Variant fremdGespeichert = auftragsFeld(QStringLiteral("DAV.SENDEN"), "ZeitBerechnung");
    const QString ortVorher = ortAufDemServer();
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Lübeck"));
    EXPECT_EQ(ui->txtZeitBerechnung->Text(), QStringLiteral("Tag + 7"));
    // Nothing of the refused save was written: neither the office nor its orders.
    EXPECT_EQ(ortAufDemServer(), ortVorher);
    EXPECT_EQ(auftragsFeld(QStringLiteral("DAV.SENDEN"), "ZeitBerechnung"), fremdGespeichert);
    // Loaded anew, the clerk's save lands.
    V::ModusAnzeigenSetzen(Variant(true));
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Lübeck")));
    ui->txtZeitBerechnung->setText(QStringLiteral("Tag + 7"));
    speichern();
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ortAufDemServer(), QStringLiteral("Lübeck"));
    EXPECT_EQ(platform::automation::toText(auftragsFeld(QStringLiteral("DAV.SENDEN"), "ZeitBerechnung")),
        QStringLiteral("Tag + 7"));
}

/// An order the clerk left alone is not written back: the other user's change to it stays, and
/// the clerk's save of the office and of its other order lands.
TEST_P(DAVÜberDenSocket, UnberührterAuftragBehältDieÄnderungDesAnderen)
{
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Wismar")));
    ui->txtZeitBerechnung->setText(QStringLiteral("Tag + 7"));
    auftragFremdSpeichern(QStringLiteral("DAV.PROTOKOLL"), QStringLiteral("Tag + 4"));
    const Variant fremdGespeichert = auftragsFeld(QStringLiteral("DAV.PROTOKOLL"), "ZeitBerechnung");
    speichern();
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ortAufDemServer(), QStringLiteral("Wismar"));
    EXPECT_EQ(platform::automation::toText(auftragsFeld(QStringLiteral("DAV.SENDEN"), "ZeitBerechnung")),
        QStringLiteral("Tag + 7"));
    EXPECT_EQ(auftragsFeld(QStringLiteral("DAV.PROTOKOLL"), "ZeitBerechnung"), fremdGespeichert);
}

TEST_P(DAVÜberDenSocket, UnberührteAufträgeWerdenNichtNeuGeschrieben)
{
    const auto stand = [this](const char* kennung) {
        using platform::automation::callMethod;
        callMethod(fremdeAufträge(), QStringLiteral("OpenRecordSet"), {Variant(bedingung(QString::fromUtf8(kennung)))});
        const qint32 s = platform::automation::toLong(
            platform::automation::getProperty(fremdeAufträge(), QStringLiteral("Änderungsstand")));
        callMethod(fremdeAufträge(), QStringLiteral("CloseRecordSet"));
        return s;
    };
    const auto stände = [&] { return std::pair {stand("DAV.SENDEN"), stand("DAV.PROTOKOLL")}; };
    const auto vorher = stände();
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Wismar")));
    speichern();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ortAufDemServer(), QStringLiteral("Wismar"));
    EXPECT_EQ(stände(), vorher);
    // The order the clerk changes is written, and only that one.
    V::ModusAnzeigenSetzen(Variant(true));
    ASSERT_NO_FATAL_FAILURE(ändern(QStringLiteral("Wismar")));
    ui->txtProtokollZeitBerechnung->setText(QStringLiteral("Tag + 2"));
    speichern();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(stände(), std::pair(vorher.first, vorher.second + 1));
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DAVÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
