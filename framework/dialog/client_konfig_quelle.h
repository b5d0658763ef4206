// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "framework/dialog/dialog_zustand.h"

#include <memory>

namespace framework::base
{
class ClntKonfig;
}

namespace framework::dialog
{

/// The dialog's configuration read from the installation's "kalvori.ini": the framework asks
/// settings by name, which are the client configuration's settings (`ServerProtokoll`,
/// `InstallationsVerzeichnis`, the protected `ServiceKennwort` …). Values the program sets
/// (the six the session describes) are kept beside them and, when not empty, win over the file.
class TESSARO_DIALOG_EXPORT ClntKonfigQuelle final : public KonfigQuelle
{
public:
    explicit ClntKonfigQuelle(std::shared_ptr<framework::base::ClntKonfig> konfig);
    ~ClntKonfigQuelle() override;

    /// The setting's value as text; empty for an unknown name, an unset setting or one that
    /// cannot be read (the reason goes to the trace, never the value of a protected setting).
    QString wert(const QString& name) const override;
    void setzen(const QString& name, const platform::automation::Variant& wert) override;

    framework::base::ClntKonfig& konfig() const { return *m_konfig; }

private:
    std::shared_ptr<framework::base::ClntKonfig> m_konfig;
    SpeicherKonfig m_gesetzt;
};

/// The configuration of the running program: its installation's "kalvori.ini" found upwards
/// from `programmVerzeichnis` (Windows form; empty for the program's own folder). Where it
/// cannot be opened the settings are kept in memory, so the dialog still starts.
/// A configuration read ahead (`InstallationsKonfigVorlesen`) for the same folder is handed over
/// once instead of being read again.
TESSARO_DIALOG_EXPORT std::shared_ptr<KonfigQuelle> InstallationsKonfig(const QString& programmVerzeichnis = {});

/// Starts reading the configuration of the program's own folder on a thread of its own, while
/// the program builds its window; the next `InstallationsKonfig` for that folder takes it.
TESSARO_DIALOG_EXPORT void InstallationsKonfigVorlesen();

/// Drops a configuration read ahead and not taken (after waiting for its read).
TESSARO_DIALOG_EXPORT void InstallationsKonfigVorabVerwerfen();

} // namespace framework::dialog
