// SPDX-License-Identifier: GPL-3.0-or-later
// For form tests against the program tessaro-server over its socket, on SQLite and PostgreSQL:
// the server on a fresh demo installation, the framework's dialog state of a program of this
// process, the form loaded, and every box the form shows collected and answered by the test.
#pragma once

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/server_am_socket.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/form_registry.h"
#include "server_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <type_traits>
#include <utility>

namespace dialogtest
{

template <class Form> class FormularAmSocket : public ::testing::TestWithParam<servertest::Backend>
{
protected:
    using UiTyp = std::remove_pointer_t<decltype(std::declval<Form&>().ui.get())>;

    /// Starts the server program `serverProgramm` (the test passes the build's path, which only
    /// the test source is given) on a fresh installation of `programm`, the program the session
    /// logs on for, with the server program's further `argumente` (for example another kind of
    /// demo). Call it through ASSERT_NO_FATAL_FAILURE and return when IsSkipped() (no PostgreSQL
    /// test server set).
    void serverStarten(const QString& programm, const QString& serverProgramm, const QStringList& argumente = {})
    {
        m_programm = programm;
        m_server.serverArgumente = argumente;
        ASSERT_NO_FATAL_FAILURE(m_server.starten(GetParam(), programm, serverProgramm));
    }

    /// Resets the dialog state, names the program for this process, switches the printer check
    /// and the program's own pictures off and takes the plain command line. Every box is collected
    /// in `meldungen` and answered by the next of `antworten`, then with `antwort` (one of
    /// framework::dialog::Antwort).
    void dialogZustandEinrichten(qint32 antwort)
    {
        namespace D = framework::dialog::kalVORITesDialog;
        namespace V = framework::dialog::kalVORITesVorgabe;
        platform::ui::BildschirmfotoAbschalten();
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        D::ProgrammName = m_programm + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        framework::dialog::MeldungsFunktionSetzen([this, antwort](const QString& text, qint32, const QString&) {
            meldungen << text;
            if (antworten.empty())
                return antwort;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
    }

    /// The dialog state set up as dialogZustandEinrichten() does, and a new form loaded.
    void formularLaden(qint32 antwort)
    {
        dialogZustandEinrichten(antwort);
        ASSERT_NO_FATAL_FAILURE(formularLaden(new Form()));
    }

    /// Loads `neu`, a form made by the test (after it has set the command line it starts with).
    void formularLaden(Form* neu)
    {
        form = neu;
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }

    /// Unloads the form, gives the dialog state back and ends the server. A test that holds
    /// objects of its own lets go of them first and then calls this.
    void TearDown() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        namespace V = framework::dialog::kalVORITesVorgabe;
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen({});
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        m_server.beenden();
    }

    dialogtest::ServerAmSocket m_server;
    QPointer<Form> form;
    UiTyp* ui = nullptr;
    QStringList meldungen;
    std::deque<qint32> antworten;

private:
    QString m_programm;
};

} // namespace dialogtest
