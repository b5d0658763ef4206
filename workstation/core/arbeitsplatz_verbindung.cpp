// SPDX-License-Identifier: GPL-3.0-or-later
// The connection check and reconnect wait of LocalSession.SessionFreigabe.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/transport.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"

#include <cstdio>

namespace workstation
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

void Arbeitsplatz::ZugangMerken(const QString& benutzer, const QString& kennwort)
{
    m_zugang.benutzer = benutzer;
    m_zugang.kennwort = kennwort;
}

void Arbeitsplatz::KennwortNachführen(const QString& kennwort)
{
    if (!m_zugang.benutzer.isEmpty())
        m_zugang.kennwort = kennwort;
}

bool Arbeitsplatz::SitzungErneuern()
{
    if (m_zugang.benutzer.isEmpty() || !serverSession || !m_verbindungVerloren)
        return false;
    // A remote server's session is opened again through the proxy component, which connects
    // anew for the first call after its connection broke.
    const bool fern = platform::ipc::transportFor(konfiguration.serverProtokoll) == platform::ipc::Transport::Proxy;
    try {
        const ObjectRef neu = platform::automation::createObject(
            fern ? QStringLiteral("KTSProxy.Session") : QStringLiteral("kalVORITesServer.Session"));
        SafeArray info = SafeArray::of({Variant::missing(), Variant(QString()), Variant(QString())});
        if (!serverRechner) {
            info(1) = Variant(clientRechner(konfiguration.programmVerzeichnisClient));
            info(2) = Variant(clientProgramm(*this, transferModus));
        }
        const QString dialogText = angemeldeteDialoge.isEmpty() ? QStringLiteral("Kein Dialog")
                                                                : angemeldeteDialoge.join(QStringLiteral(", "));
        Args args {Variant(m_zugang.benutzer), Variant(m_zugang.kennwort), Variant(dialogText), Variant(info)};
        args.markByRef(3);
        platform::automation::invoke(neu, QStringLiteral("SessionAnmelden"), InvokeKind::Method, args);
        // The objects of the lost session went with it; a new login starts without the fetch's
        // confirmation.
        serverSession = neu;
        m_proxyCache.clear();
        m_abholenMitBestätigung = false;
        LogSchreiben(100,
            QStringLiteral("Benutzer ") + benutzerKennung + QStringLiteral(" nach Verbindungsverlust neu angemeldet"));
        return true;
    } catch (const AutomationError& fehler) {
        letzterFehler = fehler.description();
        // A refused login is not sent again with every try: the kept one is no longer valid.
        if (fehler.number() == -90002 || fehler.number() == -90007) {
            m_zugang = {};
            m_zugangAbgewiesen = true;
        }
        return false;
    }
}

bool Arbeitsplatz::AnmeldungNachAbweisung()
{
    m_zugangAbgewiesen = false;
    const QString grund = QStringLiteral("Der Tessaro Server hat die Anmeldung abgewiesen: ") + letzterFehler;
    if (!transferModus.isEmpty()) {
        // Nobody is there to log in again: the reason goes to the error output and the run log.
        const QString text = QStringLiteral("Der Dialogarbeitsplatz wird beendet. ") + grund;
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        LogSchreiben(400, text);
        angemeldet = false;
        AlleDialogeSchließen();
        ProgrammBeenden(1);
        return false;
    }
    if (!oberflaeche.anmeldungErneuern)
        return false;
    LogSchreiben(300, grund);
    // The lost session went with the server: the login opens a new one, and the objects of the
    // old one are not handed out again.
    serverSession.reset();
    m_proxyCache.clear();
    m_abholenMitBestätigung = false;
    if (!oberflaeche.anmeldungErneuern(grund))
        return false;
    LogSchreiben(
        100, QStringLiteral("Benutzer ") + benutzerKennung + QStringLiteral(" nach Verbindungsverlust neu angemeldet"));
    return true;
}

bool Arbeitsplatz::WeiterWartenFragen()
{
    // Open dialogs end with the workstation, and what was typed into them and not saved goes
    // with them: the user learns why before, and may go on waiting for the server.
    if (!transferModus.isEmpty() || gestarteteDialoge.leer())
        return false;
    return meldung(QStringLiteral("Der Tessaro Server ist weiterhin nicht erreichbar!\r\n\r\nWenn Sie nicht weiter "
                                  "warten, werden der Dialogarbeitsplatz und alle offenen Dialoge beendet; nicht "
                                  "gespeicherte Eingaben gehen dabei verloren.\r\n\r\nWeiter warten?"),
               Mb::YesNo | Mb::Exclamation)
        == Mb::Yes;
}

void Arbeitsplatz::SessionFreigabe()
{
    // The session stands when the server knows it, or once a lost one was opened again.
    auto sitzungSteht = [this] { return SessionAktuellPrüfen() || SitzungErneuern(); };
    auto warten = [this](int ms) {
        if (system.warten)
            system.warten(ms);
    };
    // After the last try: a new round of tries when the user chooses to wait on.
    auto weiterWarten = [this](int& versuch) {
        if (m_zugangAbgewiesen || !WeiterWartenFragen())
            return false;
        versuch = 1;
        return true;
    };
    if (sitzungSteht()) {
        angemeldet = true;
        return;
    }
    angemeldet = false;
    if (!wartungsBenutzer) {
        // One quiet retry after 2 s before the user sees anything.
        warten(2000);
        if (sitzungSteht()) {
            angemeldet = true;
            return;
        }
    }
    // A call that enters while an outer call waits goes on with the stored try and limit; only
    // the call that opened the window closes it again.
    bool geöffnet = false;
    if (!wiederverbindung.fensterOffen) {
        wiederverbindung.fensterOffen = true;
        geöffnet = true;
        wiederverbindung.versuch = 1;
        wiederverbindung.grenze = gestarteteDialoge.leer() ? 20 : 60;
        if (oberflaeche.hauptfensterAktivieren)
            oberflaeche.hauptfensterAktivieren(false);
        if (oberflaeche.warteFensterOeffnen)
            oberflaeche.warteFensterOeffnen();
    }
    bool erfolg = false;
    int versuch = wiederverbindung.versuch;
    const int grenze = wiederverbindung.grenze;
    while (versuch <= grenze || (!erfolg && weiterWarten(versuch))) {
        wiederverbindung.versuch = versuch;
        if (oberflaeche.warteFensterVersuch)
            oberflaeche.warteFensterVersuch(versuch, grenze);
        warten(3000);
        const qint64 frist = system.uhrMs() + 3000;
        if (sitzungSteht()) {
            erfolg = true;
            break;
        }
        if (m_zugangAbgewiesen) {
            // The server is back but refused the kept login: the user is asked to log in again
            // instead of waiting for tries that cannot succeed.
            const bool unbeaufsichtigt = !transferModus.isEmpty();
            if (AnmeldungNachAbweisung()) {
                erfolg = true;
                break;
            }
            if (unbeaufsichtigt)
                return;
            if (oberflaeche.anmeldungErneuern)
                break;
        }
        // A question that took longer than 3 s counts as three tries, while enough are left.
        if (system.uhrMs() > frist && versuch < grenze - 2)
            versuch += 3;
        else
            versuch += 1;
    }
    if (!erfolg) {
        ServerNichtErreicht();
        return;
    }
    if (geöffnet) {
        if (oberflaeche.warteFensterErfolg)
            oberflaeche.warteFensterErfolg();
        if (oberflaeche.hauptfensterAktivieren)
            oberflaeche.hauptfensterAktivieren(true);
        wiederverbindung.fensterOffen = false;
    }
    angemeldet = true;
}

} // namespace workstation
