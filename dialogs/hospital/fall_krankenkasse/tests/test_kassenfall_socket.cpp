// SPDX-License-Identifier: GPL-3.0-or-later
// "Fall Krankenkasse" against the program tessaro-server over its socket, on SQLite and
// PostgreSQL, in an insurer installation: messages another user assigns to the case while the
// clerk has it open move the case's counters, which the server keeps; the clerk's save of the
// case leaves those counts as they are.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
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

namespace
{

using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

/// The counters the server keeps from the messages of a case.
const QStringList Zähler {QStringLiteral("AnzahlRechnungssätze"),
    QStringLiteral("AnzahlKostenübernahmen"),
    QStringLiteral("AnzahlZahlungen"),
    QStringLiteral("AnzahlINKA"),
    QStringLiteral("AnzahlKAIN")};

class KassenfallÜberDenSocket : public dialogtest::FormularAmSocket<fallkk::frmDialog>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(serverStarten(QStringLiteral("FallKK"),
            QStringLiteral(TESSARO_BIN_DIR "/tessaro-server"),
            {QStringLiteral("--demo-art"), QStringLiteral("KK")}));
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Every question of a save is answered Yes.
        dialogZustandEinrichten(framework::dialog::Antwort::Ja);
    }
    void TearDown() override
    {
        m_fälle.reset();
        m_nachrichten.reset();
        FormularAmSocket::TearDown();
    }

    /// The insurer cases and the messages as the other user sees them, in a session of his own.
    const ObjectRef& fälle()
    {
        if (!m_fälle)
            m_fälle = m_server.fremdesObjekt(QStringLiteral("FallKK"));
        return m_fälle;
    }
    const ObjectRef& nachrichten()
    {
        if (!m_nachrichten)
            m_nachrichten = m_server.fremdesObjekt(QStringLiteral("Nachricht"));
        return m_nachrichten;
    }
    /// Column 1 of the rows of `objekt` that meet the condition.
    static QList<Variant> spalte(const ObjectRef& objekt, const QString& feld, const QString& bedingung)
    {
        const Variant z = platform::automation::callMethod(objekt,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant(feld)})), Variant(bedingung)});
        QList<Variant> werte;
        if (z.isArray())
            for (qint32 r = 1; r <= z.asArray().upperBound(); ++r)
                werte << z.asArray().at(r).asArray().at(1);
        return werte;
    }
    Variant fallFeld(qint32 fall, const QString& feld)
    {
        return platform::automation::callMethod(fälle(),
            QStringLiteral("FeldLesen"),
            {Variant(feld), Variant(QStringLiteral("WHERE Nummer = %1").arg(fall))});
    }
    QStringList zählerstände(qint32 fall)
    {
        QStringList z;
        for (const QString& f : Zähler) {
            const Variant w = fallFeld(fall, f);
            z << (w.isNull() || w.isEmpty() ? QStringLiteral("0") : platform::automation::toText(w));
        }
        return z;
    }
    /// The other user assigns each message of case `von` to case `nach`.
    void nachrichtenUmhängen(qint32 von, qint32 nach)
    {
        for (const Variant& n :
            spalte(nachrichten(), QStringLiteral("Nummer"), QStringLiteral("WHERE FallNrKK = '%1'").arg(von))) {
            platform::automation::Args a;
            a.name(QStringLiteral("Nummer"), n).name(QStringLiteral("FallNrKK"), Variant(QString::number(nach)));
            platform::automation::invoke(
                nachrichten(), QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, a);
        }
    }
    /// The dialog started for case `fall`, as the insurer case list starts it.
    void öffnen(qint32 fall)
    {
        const QString ikkk = platform::automation::toText(fallFeld(fall, QStringLiteral("IKKK")));
        D::Befehlszeile
            = QStringLiteral("-KALVORI TESSARO CLIENT -P:-I") + ikkk + QStringLiteral(" -N") + QString::number(fall);
        platform::ui::deutscheOberflaecheLaden();
        ASSERT_NO_FATAL_FAILURE(formularLaden(new fallkk::frmDialog()));
        ASSERT_EQ(form->gFallKK_Nummer, fall);
    }

    ObjectRef m_fälle;
    ObjectRef m_nachrichten;
};

TEST_P(KassenfallÜberDenSocket, SpeichernLässtDieZählerDerInzwischenZugeordnetenNachrichten)
{
    // A case whose messages count, and another case the clerk works on.
    const QList<Variant> gezählt = spalte(fälle(),
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE AnzahlRechnungssätze > 0 OR AnzahlKostenübernahmen > 0 OR AnzahlZahlungen > 0 "
                       "ORDER BY Nummer"));
    ASSERT_FALSE(gezählt.isEmpty());
    const qint32 von = platform::automation::toLong(gezählt.first());
    const QList<Variant> andere = spalte(fälle(),
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE Nummer <> %1 AND FallNrKH <> '' ORDER BY Nummer").arg(von));
    ASSERT_FALSE(andere.isEmpty());
    const qint32 fall = platform::automation::toLong(andere.first());
    ASSERT_NO_FATAL_FAILURE(öffnen(fall));
    V::ModusÄndernSetzen();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtKennung->setText(ui->txtFallNrKH->Text());
    ui->txtAktenzeichenKK->setText(QStringLiteral("AZ-2027-1"));

    const QStringList vorher = zählerstände(fall);
    nachrichtenUmhängen(von, fall);
    const QStringList gezähltJetzt = zählerstände(fall);
    ASSERT_NE(gezähltJetzt, vorher);

    meldungen.clear();
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(
        platform::automation::toText(fallFeld(fall, QStringLiteral("AktenzeichenKK"))), QStringLiteral("AZ-2027-1"));
    EXPECT_EQ(zählerstände(fall), gezähltJetzt);
}

INSTANTIATE_TEST_SUITE_P(Backends,
    KassenfallÜberDenSocket,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
