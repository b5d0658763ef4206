// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/core_export.h"

#include <memory>

namespace framework::base
{
class ClntKonfig;
}

namespace workstation
{

/// The recorded module dates kept in the configuration's section "Module": one setting of type
/// 7 (date) per file name, empty comment, the zero date as default.
class TESSARO_WORKSTATION_CORE_EXPORT KonfigModulDaten : public ModulDaten
{
public:
    explicit KonfigModulDaten(framework::base::ClntKonfig& konfig);
    double datum(const QString& dateiName) const override;
    void setzen(const QString& dateiName, double datum) override;

private:
    framework::base::ClntKonfig& m_konfig;
};

/// `kalVORITesProzeß.KonfigurationAnlegen` and the settings the workstation reads at its start:
/// fills `ap.konfiguration` from the client configuration (folders as Linux paths ending in
/// "/"), applies the corrections made at every start, keeps the module dates in the section
/// "Module" and lets the menu switches write their settings back through `konfig`. `konfig`
/// must outlive `ap`'s use of it.
TESSARO_WORKSTATION_CORE_EXPORT void KonfigurationAnlegen(
    Arbeitsplatz& ap, framework::base::ClntKonfig& konfig, bool alleModule);

/// Reads the settings again after the switches changed them (e.g. `UpdateVerzeichnis`).
TESSARO_WORKSTATION_CORE_EXPORT void KonfigurationLesen(Arbeitsplatz& ap, framework::base::ClntKonfig& konfig);

} // namespace workstation
