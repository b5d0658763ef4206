// SPDX-License-Identifier: GPL-3.0-or-later
// The cost-coverage form against the program tessaro-server over its socket, on SQLite and
// PostgreSQL, with a second user who saves the message while the clerk has it open for a change:
// the clerk's save is refused and changes nothing, neither the message's user nor its system
// note; loaded anew, his save lands with its notes.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/kostenuebernahme/frm_dialog.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

namespace
{

using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

const QString Veraltet
    = QStringLiteral("Die Nachricht wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie sie neu.");

/// A stored text; nothing for Null.
QString text(const Variant& wert)
{
    return wert.isNull() || wert.isEmpty() ? QString() : platform::automation::toText(wert);
}

/// Replaces the box's text as the user does, key by key.
void tippen(platform::ui::TextBox* box, const QString& text)
{
    auto* zeile = qobject_cast<QLineEdit*>(box->editor());
    ASSERT_TRUE(zeile);
    zeile->selectAll();
    for (const QChar c : text) {
        QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(zeile, &drücken);
    }
}

class KostenÜberDenSocket : public dialogtest::FormularAmSocket<kostenuebernahme::frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("Kostenuebernahme"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::ui::deutscheOberflaecheLaden();
        m_fremd = m_server.fremdesObjekt(QStringLiteral("Nachricht"));
        const std::vector<qint32> n = dialogtest::ersteNummern(
            m_fremd, QStringLiteral("NachrichtenKennung = 'KOUB16' AND NachrichtStatus NOT IN ('S', 'V', 'O')"), 1);
        ASSERT_EQ(n.size(), 1u);
        m_nummer = n[0];
    }
    void TearDown() override
    {
        m_fremd.reset();
        FormularAmSocket::TearDown();
    }

    /// The message opened as the clerk starts the dialog for it, and opened for a change.
    void öffnenUndÄndern()
    {
        if (form)
            platform::ui::Unload(form);
        dialogZustandEinrichten(A::Ja);
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(m_nummer);
        ASSERT_NO_FATAL_FAILURE(formularLaden(new kostenuebernahme::frmDialog()));
        ASSERT_EQ(ui->txtKHVersichertenKennzeichen->Text().isEmpty(), false) << meldungen.join('|').toStdString();
        V::ModusÄndernSetzen();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern) << meldungen.join('|').toStdString();
    }
    Variant feld(const char* name)
    {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(m_nummer)).name(QString::fromUtf8(name), Variant(), true);
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    }
    QString hinweis()
    {
        const Variant text = callMethod(m_fremd,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("SystemHinweis")), Variant(QStringLiteral("WHERE Nummer = %1").arg(m_nummer))});
        if (text.isNull() || text.isEmpty() || platform::automation::toLong(text) == 0)
            return {};
        const ObjectRef texte = m_server.fremdesObjekt(QStringLiteral("Texte"));
        return ::text(callMethod(texte, QStringLiteral("TextLesen"), {text}));
    }
    /// The other user saves the message against the stamp he read, under his own name.
    void fremdSpeichern()
    {
        callMethod(m_fremd, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(m_nummer))});
        const Variant stand = platform::automation::getProperty(m_fremd, QStringLiteral("Änderungsstand"));
        callMethod(m_fremd, QStringLiteral("Edit"));
        platform::automation::letProperty(m_fremd, QStringLiteral("Änderungsstand"), stand);
        Args a;
        a.name(QStringLiteral("Benutzer"), Variant(QStringLiteral("ANDERER")));
        platform::automation::invoke(m_fremd, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        callMethod(m_fremd, QStringLiteral("Update"));
        callMethod(m_fremd, QStringLiteral("CloseRecordSet"));
    }
    void speichern()
    {
        meldungen.clear();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }

    ObjectRef m_fremd;
    qint32 m_nummer = 0;
};

TEST_P(KostenÜberDenSocket, AbgewiesenesSpeichernÄndertNichts)
{
    ASSERT_NO_FATAL_FAILURE(öffnenUndÄndern());
    tippen(ui->txtTextzeile_0, QStringLiteral("Vom Sachbearbeiter geändert"));
    fremdSpeichern();
    const QString hinweisVorher = hinweis();
    speichern();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(), Veraltet) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(V::SpeichernUnterbrochen());
    EXPECT_EQ(ui->txtTextzeile_0->Text(), QStringLiteral("Vom Sachbearbeiter geändert"));
    EXPECT_EQ(text(feld("Benutzer")), QStringLiteral("ANDERER"));
    EXPECT_EQ(hinweis(), hinweisVorher);

    // Loaded anew, the clerk's save lands, under his name and with its notes.
    ASSERT_NO_FATAL_FAILURE(öffnenUndÄndern());
    tippen(ui->txtTextzeile_0, QStringLiteral("Vom Sachbearbeiter geändert"));
    speichern();
    EXPECT_FALSE(meldungen.contains(Veraltet)) << meldungen.join('\n').toStdString();
    EXPECT_FALSE(V::SpeichernUnterbrochen());
    EXPECT_EQ(text(feld("Benutzer")), QStringLiteral("ADMIN"));
    EXPECT_NE(hinweis(), hinweisVorher);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    KostenÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
