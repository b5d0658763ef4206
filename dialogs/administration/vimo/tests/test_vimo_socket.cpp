// SPDX-License-Identifier: GPL-3.0-or-later
// The system status against the program tessaro-server over its socket, on SQLite and
// PostgreSQL, with a second user: while the clerk sets the partner files to processed with a note,
// the other user writes a note on the same files; both notes stay with each file, whether the
// file had a note before or not.
#include "ui_frm_dialog.h"

#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/administration/vimo/status_ansicht.h"
#include "dialogs/administration/vimo/status_auswertung.h"
#include "framework/dialog/tests/formular_am_socket.h"
#include "framework/dialog/tests/zwischenruf.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using platform::automation::Args;
using platform::automation::callMethod;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace Antwort = framework::dialog::Antwort;

class VimoÜberDenSocket : public dialogtest::FormularAmSocket<frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            serverStarten(QStringLiteral("AMD"), QStringLiteral(TESSARO_BIN_DIR "/tessaro-server")));
        if (IsSkipped())
            return;
        // The clerk's session: the other user's note goes before the clerk's first write.
        m_server.sitzungSetzen([this] {
            return std::make_shared<dialogtest::LocalSession>(std::make_shared<
                dialogtest::SitzungMitZwischenruf>(m_server.anmelden(), m_vorher, [](const QString& m) {
                const QString k = platform::automation::memberKey(m);
                for (const char* schreibend : {"TextSchreiben", "TextAnhängen", "HinweisTextAnhängen", "FelderUpdaten"})
                    if (k == platform::automation::memberKey(QString::fromUtf8(schreibend)))
                        return true;
                return false;
            }));
        });
        m_fremd = m_server.fremdesObjekt(QStringLiteral("DateiKomPartner"));
        m_texte = m_server.fremdesObjekt(QStringLiteral("Texte"));
    }
    void TearDown() override
    {
        m_vorher = {};
        m_fremd.reset();
        m_texte.reset();
        FormularAmSocket::TearDown();
    }

    qint32 hinweisNummer(qint32 datei)
    {
        return platform::automation::toLong(callMethod(m_fremd,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("HinweisText")), Variant(QStringLiteral("WHERE Nummer = %1").arg(datei))}));
    }
    /// The other user's note on the file, as the programs write one: the note's number read, the
    /// line appended (a text started for none) and its number written into the file.
    void fremdNotieren(qint32 datei, const QString& zeile)
    {
        Args a {Variant(hinweisNummer(datei)), Variant(SafeArray::of({Variant::missing(), Variant(zeile)}))};
        a.markByRef(0);
        platform::automation::invoke(m_texte, QStringLiteral("TextAnhängen"), InvokeKind::Method, a);
        callMethod(m_fremd,
            QStringLiteral("FelderUpdaten"),
            {Variant(datei),
                Variant(SafeArray::of(
                    {Variant::missing(), Variant(QStringLiteral("HinweisText")), Variant(a.positional[0])}))});
    }

    ObjectRef m_fremd;
    ObjectRef m_texte;
    std::function<void()> m_vorher;
};

TEST_P(VimoÜberDenSocket, NotizDesAnderenBenutzersBleibtBeiDenDateien)
{
    for (const bool mitNotiz : {false, true}) {
        SCOPED_TRACE(mitNotiz ? "Dateien mit Notiz" : "Dateien ohne Notiz");
        ASSERT_NO_FATAL_FAILURE(formularLaden(Antwort::OK));
        form->reihe(QStringLiteral("DateiKP"))->knopf[0]->click();
        ASSERT_EQ(form->msListenTyp, QStringLiteral("DateiKP"));
        // The partner files of the list, each without a note or with one of before.
        std::vector<qint32> dateien;
        for (const QString& n : vimo::nummernObjekteAlle(form->auswertung().liste(QStringLiteral("DateiKP")))
                                    .remove(QLatin1Char('('))
                                    .remove(QLatin1Char(')'))
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const qint32 nummer = n.trimmed().toInt(); nummer > 0)
                dateien.push_back(nummer);
        ASSERT_FALSE(dateien.empty());
        for (qint32 datei : dateien) {
            callMethod(m_fremd,
                QStringLiteral("FelderUpdaten"),
                {Variant(datei),
                    Variant(SafeArray::of({Variant::missing(),
                        Variant(QStringLiteral("HinweisText")),
                        Variant(0),
                        Variant(QStringLiteral("StatusVerarbeitung")),
                        Variant(QStringLiteral("Q"))}))});
            if (mitNotiz)
                fremdNotieren(datei, QStringLiteral("Frühere Notiz."));
        }
        // "Alle": the question answered with Yes, then the note given.
        antworten = {Antwort::Ja};
        QTimer::singleShot(0, form, [this] {
            ui->txtNotiz->setText(QStringLiteral("Erledigt."));
            ui->cmdNotizSpeichern->click();
        });
        m_vorher = [&] {
            for (qint32 datei : dateien)
                fremdNotieren(datei, QStringLiteral("Notiz des anderen Benutzers."));
        };
        ui->cmdBearbeitetAlle->click();
        EXPECT_FALSE(m_vorher) << meldungen.join(QStringLiteral(" # ")).toStdString();
        m_vorher = {};
        platform::ui::Unload(form);

        for (qint32 datei : dateien) {
            SCOPED_TRACE(datei);
            const QString text = platform::automation::toText(
                callMethod(m_texte, QStringLiteral("TextLesen"), {Variant(hinweisNummer(datei))}));
            EXPECT_TRUE(text.contains(QStringLiteral("Notiz des anderen Benutzers."))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("-- Anhang --\r\nErledigt.\r\n-- "))) << text.toStdString();
            EXPECT_EQ(text.contains(QStringLiteral("Frühere Notiz.")), mitNotiz) << text.toStdString();
            EXPECT_EQ(platform::automation::toText(callMethod(m_fremd,
                          QStringLiteral("FeldLesen"),
                          {Variant(QStringLiteral("StatusVerarbeitung")),
                              Variant(QStringLiteral("WHERE Nummer = %1").arg(datei))})),
                QStringLiteral("B"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends,
    VimoÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
