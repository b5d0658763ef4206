// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "workstation/core/core_export.h"

#include <QString>

#include <functional>

namespace workstation
{

class Arbeitsplatz;
class Aufrufparameter;

/// What the run window shows of a transfer run: the workstation's splash window implements it,
/// tests record it. Every member does nothing by default.
class TESSARO_WORKSTATION_CORE_EXPORT Laufanzeige
{
public:
    virtual ~Laufanzeige();
    /// Each file's run: the log panel is shown; the first time in the process the window is
    /// widened and centred on the screen, and stays so.
    virtual void panelÖffnen() { }
    /// Every file's run starts with an empty panel.
    virtual void panelLeeren() { }
    /// One line of the log panel (written only while the run has a log file).
    virtual void zeile(int /*code*/, const QString& /*text*/) { }
    /// The progress label of the window.
    virtual void fortschritt(const QString& /*text*/) { }
    /// The file holds faulty messages ("Meldungen sind fehlerhaft !!!!").
    virtual void fehlerhaftZeigen() { }
    /// The server's file number, green, or red when the data did not reach the server.
    virtual void dateinummer(const QString& /*text*/, bool /*übertragen*/) { }
};

/// The transfer mode of a command line: "TRANSFERDIR", "TRANSFER" or "FETCH", the first of the
/// switches `transferDIR`, `transfer` and `fetch` present; empty without one.
TESSARO_WORKSTATION_CORE_EXPORT QString transferModusAus(const Aufrufparameter& schalter);

/// The automatic login of an unattended run failed: nobody is there to answer a box, so the
/// error goes into the run log and the status file ("-1"), and the program ends with exit code 1.
TESSARO_WORKSTATION_CORE_EXPORT void unbeaufsichtigteAnmeldungFehlgeschlagen(Arbeitsplatz& ap, const QString& text);

/// An unattended transfer run after an automatic login: one file (`transfer`), every file of a
/// folder (`transferDIR`) or a fetch (`fetch`). Every step goes to the run log, the status file
/// "login.log" beside the transferred file says how far the run came ("0", "1", "-1"), and the
/// answer is the process's exit code: 1 after an error, 0 otherwise.
class TESSARO_WORKSTATION_CORE_EXPORT Transferlauf
{
public:
    /// `anzeige` is the run window (none: the run shows nothing).
    explicit Transferlauf(Arbeitsplatz& ap, Laufanzeige* anzeige = nullptr);
    Transferlauf(const Transferlauf&) = delete;
    Transferlauf& operator=(const Transferlauf&) = delete;

    /// Runs the files or the fetch the switches name, then `TransferBeenden`: ends the
    /// workstation session and answers the exit code (the caller ends the process with it).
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
    /// The error rows of an answer of `Einlesen`, code 301: "Segment: …" where the place changes,
    /// "Fehlertext: …" for each.
    void fehlerZeilenSchreiben(const platform::automation::Variant& antwort);

    Arbeitsplatz& m_ap;
    Laufanzeige m_ohneAnzeige;
    Laufanzeige& m_anzeige;
};

} // namespace workstation
