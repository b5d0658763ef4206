// SPDX-License-Identifier: GPL-3.0-or-later
// For benchmarks of a message form beside the stand-in, in this process and offscreen: a demo
// installation with one message written for the benchmark, the stand-in's read of it, and the
// form it is filled into.
#pragma once

#include "bench/server_im_prozess.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/object.h"
#include "platform/server/server.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tessaro::bench
{

template <class Form> struct NachrichtImFormular
{
    QTemporaryDir ordner;
    platform::automation::ObjectRef sitzung;
    platform::automation::ObjectRef nachricht;
    qint32 nummer = 0;
    std::unique_ptr<Form> form;

    /// Starts the stand-in on a demo installation of `art`, writes the message that `segmente`
    /// builds (once the server runs) as `kennung` in status "M", and makes the form the main form.
    NachrichtImFormular(platform::server::ServerOptionen::DemoArt art,
        const std::function<platform::automation::Variant()>& segmente,
        const QString& kennung)
    {
        using namespace platform::automation;
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = art;
        platform::server::Server::starten(o);
        namespace D = framework::dialog::kalVORITesDialog;
        D::ZustandZurücksetzen();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        sitzung = adminSitzung();
        nachricht = objektErzeugen(sitzung, QStringLiteral("Nachricht"));
        Args schreiben;
        schreiben.name(QStringLiteral("Nummer"), Variant(0), true);
        schreiben.name(QStringLiteral("Segmente"), segmente());
        schreiben.name(QStringLiteral("NachrichtenKennung"), Variant(kennung));
        schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")));
        invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
        nummer = toLong(schreiben.named[0].value);
        form = std::make_unique<Form>();
        framework::dialog::kalVORITesVorgabe::HauptFormSetzen(form.get());
        form->ObjektInitialisieren();
    }
    ~NachrichtImFormular()
    {
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        form.reset();
        nachricht.reset();
        sitzung.reset();
        framework::dialog::kalVORITesDialog::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }

    /// The message's segments as the stand-in's `NachrichtLesen` hands them out.
    platform::automation::Variant lesen() const
    {
        using namespace platform::automation;
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer), true);
        a.name(QStringLiteral("Segmente"), Variant(), true);
        invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        return a.named[1].value;
    }
};

} // namespace tessaro::bench
