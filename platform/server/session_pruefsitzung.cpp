// SPDX-License-Identifier: GPL-3.0-or-later
// Check sessions of the file transfer: SessionAnmelden("Session", the id of a logged-in session,
// "DateiTransfer") logs in a further session for the same user, for the checks of several files
// at once. It is accepted only for a live session of the same caller (computer and user), takes
// that session's user and rights, and ends with it. No password of any user is checked.
#include "platform/automation/automation_error.h"
#include "platform/server/session.h"

namespace platform::server
{

using platform::automation::AutomationError;

void Session::prüfSitzungAnmelden(const QString& sessionId, const QString& dialog)
{
    Server& server = Server::instanz();
    const Aufrufer ich = Server::aktuellerAufrufer();
    const std::shared_ptr<SitzungsDaten> für = sessionId.isEmpty() ? nullptr : server.sitzung(sessionId);
    const bool gültig = für && für != m_daten && für->angemeldet && für->fürSitzung.isEmpty()
        && für->aufrufer.gleicheIdentität(ich)
        && dialog.compare(QLatin1String("DateiTransfer"), Qt::CaseInsensitive) == 0;
    if (!gültig) {
        const QString gegenstelle = ich.rechner + QLatin1Char('/') + QString::number(ich.uid);
        const int ms = server.anmeldeBremse().fehlschlag(QStringLiteral("Session"), gegenstelle);
        if (ms > 0 && server.optionen().antwortVerzögern)
            server.optionen().antwortVerzögern(ms);
        throw AutomationError(-90002,
            QStringLiteral("Die Benutzerkennung oder das Kennwort ist nicht zulässig!"),
            QStringLiteral("kalVORITesServer.Session"));
    }
    SitzungsDaten& s = *m_daten;
    s.benutzerNummer = für->benutzerNummer;
    s.kennung = für->kennung;
    s.name = für->name;
    s.rechte = für->rechte;
    s.berechtigungMandant = für->berechtigungMandant;
    s.kassenMandanten = für->kassenMandanten;
    s.anzeigeTyp = für->anzeigeTyp;
    s.drucker = für->drucker;
    s.alleVorsysteme = für->alleVorsysteme;
    s.vorsysteme = für->vorsysteme;
    s.startModul = für->startModul;
    s.infoListen = für->infoListen;
    s.defaultGesetzesvorlage = für->defaultGesetzesvorlage;
    s.menüKalvori = für->menüKalvori;
    s.menüAnzeige = für->menüAnzeige;
    s.ktsStoppen = für->ktsStoppen;
    {
        const std::lock_guard sperre(s.feldSperre);
        s.dialogText = dialog;
    }
    s.rechnerInfo = für->rechnerInfo;
    s.programmInfo = für->programmInfo;
    s.anmeldezeit = QDateTime::currentDateTime();
    s.aufrufer = ich;
    s.fürSitzung = für->token;
    s.angemeldet = true;
    // The session it acts for may have ended meanwhile: then this one ends too.
    if (!server.sitzung(für->token) || !für->angemeldet) {
        s.angemeldet = false;
        throw AutomationError(-90000,
            QStringLiteral("Die Session, für die geprüft werden soll, ist nicht mehr angemeldet."),
            QStringLiteral("kalVORITesServer.Session"));
    }
}

} // namespace platform::server
