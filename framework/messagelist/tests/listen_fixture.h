// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message list's routines over the server stand-in in this process: a logged-in session,
// the client configuration's user area, session values a test overrides, and every message box
// answered by the test.

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace listentest
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

/// The local session with some of its values replaced by the test.
class Sitzungshülle final : public platform::automation::Object
{
public:
    explicit Sitzungshülle(ObjectRef innen)
        : m_innen(std::move(innen))
    { }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        const QString key = platform::automation::memberKey(member);
        ++aufrufe[key];
        const auto it = werte.constFind(key);
        if (it != werte.constEnd() && kind == InvokeKind::PropertyGet) {
            args.result = *it;
            return;
        }
        if (key == platform::automation::memberKey(QStringLiteral("ProgrammStarten"))) {
            gestartet << platform::automation::toText(args.positional.at(1));
            args.result = Variant(4711 + qint32(gestartet.size()));
            return;
        }
        if (key == platform::automation::memberKey(QStringLiteral("PrüfeAufProzeßId"))) {
            args.result = Variant(true);
            return;
        }
        if (key == platform::automation::memberKey(QStringLiteral("SetFocusToProzeßId"))) {
            ++nachVorn;
            return;
        }
        m_innen->invoke(member, kind, args);
        if (objektHülle && key == platform::automation::memberKey(QStringLiteral("CreateObject")))
            args.result = Variant(objektHülle(
                platform::automation::toText(args.positional.at(0)), platform::automation::objectOf(args.result)));
    }
    void setzen(const QString& member, const Variant& wert)
    {
        werte.insert(platform::automation::memberKey(member), wert);
    }

    QHash<QString, Variant> werte;
    /// the calls made through the session, by member key
    QHash<QString, int> aufrufe;
    /// Wraps the objects the session hands out, by class, for a test that changes their answers.
    std::function<ObjectRef(const QString& klasse, ObjectRef objekt)> objektHülle;
    /// the parameter texts of the programs started through the workstation
    QStringList gestartet;
    int nachVorn = 0;

private:
    ObjectRef m_innen;
};

inline Variant liste(std::initializer_list<Variant> werte, qint32 untergrenze = 1)
{
    return Variant(SafeArray::of(werte, untergrenze));
}

class ListenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        if (mitDemoInstallation)
            optionen.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        D::ProgrammName = QStringLiteral("Nachrichtenliste-") + QString::number(QCoreApplication::applicationPid());
        D::ClntKonfig = std::make_shared<framework::dialog::SpeicherKonfig>();
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32 knöpfe, const QString& titel) {
            meldungen << text;
            knopfListe << knöpfe;
            titelListe << titel;
            if (antworten.empty())
                return (knöpfe & 7) == framework::dialog::Knöpfe::JaNein ? framework::dialog::Antwort::Nein
                                                                         : framework::dialog::Antwort::OK;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
        anmelden(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        framework::dialog::MeldungsFunktionSetzen({});
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        D::ZustandZurücksetzen();
        sitzung.reset();
        platform::server::Server::beenden();
    }

    /// Logs the demo user on as the dialog's local session.
    void anmelden(const QString& benutzer)
    {
        sitzung = std::make_shared<Sitzungshülle>(dialogtest::LocalSession::anmelden(benutzer));
        D::Sitzung = sitzung;
    }
    void nutzerBereich(const QString& bereich)
    {
        D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(bereich));
    }

    /// A new record of the class with the fields; answers its number.
    qint32 anlegen(const QString& klasse, std::initializer_list<std::pair<const char*, Variant>> felder)
    {
        const ObjectRef o = D::ServerObjektErzeugen(klasse);
        platform::automation::callMethod(o, QStringLiteral("AddNew"));
        for (const auto& [name, wert] : felder)
            platform::automation::letProperty(o, QStringLiteral("Feld"), wert, {Variant(QString::fromUtf8(name))});
        const qint32 nummer = platform::automation::toLong(
            platform::automation::getProperty(o, QStringLiteral("Feld"), {Variant(QStringLiteral("Nummer"))}));
        platform::automation::callMethod(o, QStringLiteral("Update"));
        return nummer;
    }

    /// The demo installation with its cases and messages instead of the base partners alone.
    bool mitDemoInstallation = false;
    QTemporaryDir m_ordner;
    std::shared_ptr<Sitzungshülle> sitzung;
    QStringList meldungen;
    QList<qint32> knopfListe;
    QStringList titelListe;
    std::deque<qint32> antworten;
};

} // namespace listentest
