// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test message dialog started headless against the server stand-in in this process, with
// the double of the message members and every message box answered by the test: from the queue
// `antworten`, else by the platform's scripted boxes (platform/ui/testing), which fail the test
// with the box's text unless the test expects it there.

#include "ui_nachricht_form.h"

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "nachricht_attrappe.h"
#include "nachricht_form.h"
#include "nachrichten_sitzung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>

namespace messagetest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

inline Variant seg(std::initializer_list<Variant> e)
{
    return Variant(SafeArray::of(e));
}

/// The segments of an admission: one "6FKT5" and two repetitions of "6BES5".
inline Variant aufnahmeSegmente()
{
    return Variant(SafeArray::of({Variant::null(),
        seg({Variant("6FKT5"),
            Variant("FKT"),
            Variant("20240105"),
            Variant("0101"),
            Variant("1500"),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant("")}),
        seg({Variant("6BES5"),
            Variant("BES"),
            Variant("Befund 1"),
            Variant("A"),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant("")}),
        seg({Variant("6BES5"),
            Variant("BES"),
            Variant("Befund 2"),
            Variant("B"),
            Variant(""),
            Variant(""),
            Variant(""),
            Variant("")})}));
}

class NachrichtenDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        {
            platform::ui::BoxHandler skript = platform::ui::setBoxHandler({});
            ASSERT_TRUE(skript) << "the test links tessaro_ui_testing, whose scripted boxes answer a box";
            platform::ui::setBoxHandler(std::move(skript));
        }
        const QString ini = m_ordner.filePath(QStringLiteral("plattform.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Laufwerke]\nT=" + m_ordner.path().toUtf8() + "\n");
        f.close();
        qputenv("TESSARO_PLATFORM_INI", ini.toUtf8());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        N::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        speicher() = Nachrichtenspeicher();
        TexteAttrappe::texte().clear();
        TexteAttrappe::teile().clear();
        KonfigurationAttrappe::komforterfassung = true;
        KonfigurationAttrappe::kartenleser = false;
        KonfigurationAttrappe::mehrereFelder = false;
        KonfigurationAttrappe::einzelnGelesen = 0;
        D::ProgrammName = QStringLiteral("Nachrichtendialog-") + QString::number(QCoreApplication::applicationPid());
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32 knöpfe, const QString& titel) {
            meldungen << text;
            titelListe << titel;
            knopfListe << knöpfe;
            if (beiMeldung)
                beiMeldung(text);
            if (antworten.empty()) {
                // Closing the dialog (schließen) answers Yes to its question whether to close
                // without saving or checking.
                if (m_schließend
                    && ((knöpfe & 7) == framework::dialog::Knöpfe::JaNein
                        || (knöpfe & 7) == framework::dialog::Knöpfe::JaNeinAbbrechen))
                    return A::Ja;
                return platform::ui::MsgBox(text, knöpfe, titel);
            }
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        antworten.clear();
        schließen();
        framework::dialog::MeldungsFunktionSetzen({});
        NachrichtenSitzung::abmelden();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen({});
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        N::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        platform::server::Server::beenden();
        qunsetenv("TESSARO_PLATFORM_INI");
    }

    /// Closes the dialog as the user does who is done with it: a question whether to close it
    /// without saving or checking that the test did not answer is answered Yes.
    void schließen()
    {
        m_schließend = true;
        if (form)
            platform::ui::Unload(form);
        m_schließend = false;
    }
    static Nachrichtenspeicher& speicher() { return Nachrichtenspeicher::instanz(); }

    /// A stored admission message of the kind "AUFN" with the given status and sides.
    qint32 nachricht(const QString& status,
        const QString& herkunft = QStringLiteral("KH"),
        const QString& empfänger = QStringLiteral("KK"))
    {
        return speicher().anlegen({{QStringLiteral("NachrichtenTypVariante"), Variant(1)},
            {QStringLiteral("NachrichtenKennung"), Variant(QStringLiteral("AUFN"))},
            {QStringLiteral("NachrichtStatus"), Variant(status)},
            {QStringLiteral("Herkunft"), Variant(herkunft)},
            {QStringLiteral("Empfänger"), Variant(empfänger)},
            {QStringLiteral("FallNr"), Variant(11)},
            {QStringLiteral("FallNrKK"), Variant(22)},
            {QStringLiteral("NachrichtDatum"),
                Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(-1)))},
            {QStringLiteral("Segmente"), aufnahmeSegmente()}});
    }

    /// Starts the dialog as the user with the start parameters.
    void starten(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = QString())
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT")
            + (parameter.isEmpty() ? QString() : QStringLiteral(" -P:") + parameter);
        NachrichtenSitzung::registrieren(benutzer);
        form = new NachrichtForm();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
    /// The stored field of a message.
    Variant gespeichert(qint32 nummer, const char* feld) const
    {
        return speicher().nachrichten.value(nummer).value(QString::fromUtf8(feld));
    }
    /// The system note text of the message on the server.
    QString systemHinweis(qint32 nummer) const
    {
        const qint32 text = platform::automation::toLong(
            gespeichert(nummer, "SystemHinweis").isEmpty() ? Variant(0) : gespeichert(nummer, "SystemHinweis"));
        if (text == 0)
            return {};
        const Variant t = D::LangtextLesen(Variant(text));
        return t.isString() ? t.asString() : QString();
    }
    /// A pre-check error list from (tag, position, field, text, code) rows.
    static Variant fehlerListe(std::initializer_list<std::array<const char*, 5>> zeilen)
    {
        Variant liste(SafeArray::of({Variant::null()}));
        for (const auto& z : zeilen)
            liste.array().append(framework::message::PrüfFehler(QString::fromUtf8(z[0]),
                QString::fromUtf8(z[1]).toInt(),
                QString::fromUtf8(z[2]).toInt(),
                QString::fromUtf8(z[3]),
                QString::fromUtf8(z[4])));
        return liste;
    }

    QTemporaryDir m_ordner;
    QPointer<NachrichtForm> form;
    Ui::frmNachrichtDialog* ui = nullptr;
    QStringList meldungen;
    QStringList titelListe;
    QList<qint32> knopfListe;
    std::deque<qint32> antworten;
    std::function<void(const QString&)> beiMeldung;
    bool m_schließend = false;
};

} // namespace messagetest
