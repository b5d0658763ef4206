// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stand-in in this process with the rehabilitation clinic's demo, a session of the demo's
// administrator and every box answered and recorded by the test.

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/msg_box.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rehatest
{

// A derived fixture calls `starten` from its SetUp; nothing here runs it by itself. It starts the
// server on a temporary directory, resets the state that dialogs and messages keep in namespaces,
// logs in and then installs two handlers. Both handlers append their text to `meldungen` and
// return the answer field as it stands at that moment, so a test may change the answer midway.
// TearDown removes the handlers first, resets the same state and ends the server last.
class RehaServerTest : public ::testing::Test
{
protected:
    /// Starts the stand-in and makes `form` the main form.
    void starten(framework::dialog::HauptForm* form)
    {
        namespace D = framework::dialog::kalVORITesDialog;
        namespace V = framework::dialog::kalVORITesVorgabe;
        // A fatal failure here leaves `starten` at once and also keeps the test body from running;
        // TearDown runs all the same.
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        optionen.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        optionen.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        if (form)
            V::HauptFormSetzen(form);
        m_vorigeBoxen = platform::ui::setBoxHandler([this](const platform::ui::BoxRequest& box) {
            meldungen << box.prompt;
            return platform::ui::BoxAnswer {boxAntwort, {}};
        });
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return antwort;
        });
    }
    void TearDown() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        // Both handlers hold `this`, so they have to go before the fixture is destroyed.
        framework::dialog::MeldungsFunktionSetzen({});
        platform::ui::setBoxHandler(m_vorigeBoxen);
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }

    QStringList meldungen;
    /// The answer of message boxes and of the framework's messages.
    int boxAntwort = platform::ui::MsgBoxResult::OK;
    qint32 antwort = framework::dialog::Antwort::OK;

private:
    // Its destructor deletes the directory, which happens after TearDown has ended the server that
    // works in it.
    QTemporaryDir m_ordner;
    platform::ui::BoxHandler m_vorigeBoxen;
};

} // namespace rehatest
