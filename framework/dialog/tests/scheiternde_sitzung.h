// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of a server that fails: a local session whose every call raises the same error (a
// lost connection, or another error of the server).
#pragma once

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/os/event_log.h"

#include <QStringList>

#include <memory>
#include <utility>

namespace dialogtest
{

class ScheiterndeSitzung final : public platform::automation::Object
{
public:
    explicit ScheiterndeSitzung(platform::automation::AutomationError fehler)
        : m_fehler(std::move(fehler))
    { }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(const QString&, platform::automation::InvokeKind, platform::automation::Args&) override
    {
        throw m_fehler;
    }

private:
    platform::automation::AutomationError m_fehler;
};

/// Every box and every event-log entry while it lives, and the session set back when it ends
/// (also after a failed assertion): for tests of what a failing server's error becomes.
class FehlerMitschrift
{
public:
    FehlerMitschrift()
        : m_sitzung(framework::dialog::kalVORITesDialog::Sitzung)
    {
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return framework::dialog::Antwort::OK;
        });
        platform::os::setEventLogSink([this](const QString&, int, const QString& text) { ereignisse << text; });
        framework::dialog::VerbindungsMeldungZurücksetzen();
    }
    ~FehlerMitschrift()
    {
        platform::os::setEventLogSink({});
        framework::dialog::MeldungsFunktionSetzen({});
        framework::dialog::VerbindungsMeldungZurücksetzen();
        framework::dialog::kalVORITesDialog::Sitzung = m_sitzung;
    }
    FehlerMitschrift(const FehlerMitschrift&) = delete;
    FehlerMitschrift& operator=(const FehlerMitschrift&) = delete;

    /// A new case: nothing recorded yet, and the connection message may show again.
    void neuerFall()
    {
        meldungen.clear();
        ereignisse.clear();
        framework::dialog::VerbindungsMeldungZurücksetzen();
    }
    /// From now on every call of the session raises `fehler`.
    static void scheitern(const platform::automation::AutomationError& fehler)
    {
        framework::dialog::kalVORITesDialog::Sitzung = std::make_shared<ScheiterndeSitzung>(fehler);
    }

    QStringList meldungen;
    QStringList ereignisse;

private:
    platform::automation::ObjectRef m_sitzung;
};

} // namespace dialogtest
