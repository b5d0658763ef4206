// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QString>

#include <functional>

namespace workstation
{

class Arbeitsplatz;

/// An unattended transfer run after an automatic login: one file (`transfer`), every file of a
/// folder (`transferDIR`) or a fetch (`fetch`). Every step goes to the run log, the status file
/// "login.log" beside the transferred file says how far the run came ("0", "1", "-1"), and the
/// answer is the process's exit code: 1 after an error, 0 otherwise.
class TESSARO_WORKSTATION_CORE_EXPORT Transferlauf
{
public:
    /// `panel` receives the lines meant for the run window's log panel (code, text).
    explicit Transferlauf(Arbeitsplatz& ap, std::function<void(int code, const QString& text)> panel = {});

    /// The dispatch of login step 10, then `TransferBeenden`: ends the workstation session and
    /// answers the exit code (the caller ends the process with it).
    int ausführen();

    /// `TransferDatei`: true when the server reported errors or the run failed.
    bool TransferDatei(const QString& pfad, const QString& bereich, qint32& dateiNummer, const QString& sicherung);
    /// `FetchFile`: true when the fetch failed.
    bool FetchFile(const QString& ordner, const QString& bereich);

    /// Shows a text file to the user (onerror/onexit "showlog"); the program sets the platform's
    /// "show a text" function, nothing happens by default.
    std::function<void(const QString& datei)> textZeigen;

private:
    int TransferBeenden(bool fehler, qint32 dateiNummer);
    void panelZeile(int code, const QString& text);
    void status(const QString& pfad, const QString& wert);

    Arbeitsplatz& m_ap;
    std::function<void(int, const QString&)> m_panel;
};

} // namespace workstation
