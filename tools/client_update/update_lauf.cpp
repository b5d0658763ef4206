// SPDX-License-Identifier: GPL-3.0-or-later
// The client update program's runs: fetched ".UPD" copies put in place, the first half of a
// full update, the network-directory update, and the workstation started again.
#include "tools/client_update/update_lauf.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/paths.h"
#include "platform/ui/msg_box.h"
#include "tools/client_update/befehlszeile.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/modul_holen.h"
#include "workstation/core/programm_tabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tools::client_update
{

using namespace platform::automation;
using framework::base::ClntKonfig;
using framework::base::KonfigOrdner;
using framework::base::KonfigSchalter;
using framework::base::KonfigText;
using framework::base::KonfigVarRef;
namespace Box = platform::ui::MsgBoxStyle;
namespace Antwort = platform::ui::MsgBoxResult;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");
const QString kArbeitsplatz = QStringLiteral("kalVORI Tessaro Client.exe");
const QString kServerProgramm = QStringLiteral("KALVORI Datenbank Management System.exe");
const QString kMarkerDatei = QStringLiteral("kalVORI Automatischer DA Update");

/// The .NET transport assemblies: replaced and registered. The workstation fetches its proxy
/// library as "Orbis.net.dll"; that is the copy put in place where the older installations
/// named "VBOrb.net.dll".
const QStringList kDotNetDateien = {QStringLiteral("Orbis.net.dll"), QStringLiteral("KTSProxy.net.dll")};

/// The files of the standard run, in their order, and whether each is registered.
const std::pair<const char*, bool> kStandardDateien[] = {{"kalVORI Tessaro Client.exe", false},
    {"crypto.dll", false},
    {"Krypto.dll", false},
    {"Orbis.net.dll", true},
    {"KTSProxy.net.dll", true}};

[[noreturn]] void fehler(const QString& text)
{
    throw AutomationError(-90000, text);
}

QString datumText(const QDateTime& zeit)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(zeit, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString systemFehler()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QStringList dateienIm(const QString& ordnerPfad)
{
    return QDir(ordnerPfad).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
}

bool istUpdateProgramm(const QString& name)
{
    const QString n = workstation::programmDateiName(name).toUpper();
    return n == QLatin1String("KALVORI TESSARO CLIENT UPDATE") || n == QLatin1String("KALVORI TESSARO CLIENT HELPER");
}

} // namespace

QString dateiImOrdner(const QString& ordnerPfad, const QString& name)
{
    return platform::os::resolveCaseInsensitive(ordnerPfad + name);
}

UpdateLauf::UpdateLauf(UpdateEinstellungen einstellungen,
    std::shared_ptr<workstation::ModulDaten> modulDaten,
    QStringList argumente,
    QString programmName,
    UpdateUmgebung umgebung)
    : m_e(std::move(einstellungen))
    , m_modulDaten(std::move(modulDaten))
    , m_argumente(std::move(argumente))
    , m_programmName(std::move(programmName))
    , m_u(std::move(umgebung))
    , m_still(istStillerLauf(m_argumente))
{
    // The date of the distributed version: the server's marker file in its distribution
    // directory, when the automatic update is on; any error gives date zero.
    const QString da = m_e.serverDAVerzeichnis;
    if (!da.isEmpty() && m_e.automatischUpdaten && !dateienIm(da).isEmpty()) {
        const QFileInfo marke(dateiImOrdner(da, kMarkerDatei));
        if (marke.isFile())
            m_letzterUpdate = toOADate(marke.lastModified());
    }
}

UpdateEinstellungen UpdateLauf::einstellungenLesen(ClntKonfig& konfig)
{
    UpdateEinstellungen e;
    e.programmVerzeichnisClient = KonfigOrdner(konfig.ProgrammVerzeichnisClient);
    e.updateVerzeichnis = KonfigOrdner(konfig.UpdateVerzeichnis);
    if (e.updateVerzeichnis.isEmpty())
        e.updateVerzeichnis = e.programmVerzeichnisClient;
    e.serverDAVerzeichnis = KonfigOrdner(konfig.ServerDAVerzeichnis);
    e.serverProtokoll = KonfigText(konfig.ServerProtokoll);
    e.serverName = KonfigText(konfig.ServerName);
    e.keinCorbaDotNet = KonfigSchalter(konfig.KeinCorbaDotNet);
    e.automatischUpdaten = KonfigSchalter(konfig.DialogArbeitsplatzAutomatischUpdaten);
    return e;
}

QString UpdateLauf::registrierungsText() const
{
    // The text names where the 32-bit component registration tool of Windows lies; Linux has
    // none, so the text is the one for an unknown place.
    QString t = QStringLiteral("(Reg:0Bit)");
    if (m_programmName.toUpper().contains(QLatin1String("HELPER")))
        t += QLatin1Char('*');
    return t;
}

QString UpdateLauf::arbeitsplatzProgramm() const
{
    return dateiImOrdner(m_e.programmVerzeichnisClient, workstation::programmDateiName(kArbeitsplatz));
}

bool UpdateLauf::serverRechner() const
{
    const QString o = m_e.programmVerzeichnisClient;
    return QFileInfo(dateiImOrdner(o, kServerProgramm)).isFile()
        || QFileInfo(dateiImOrdner(o, workstation::programmDateiName(kServerProgramm))).isFile();
}

bool UpdateLauf::netzverzeichnisModus() const
{
    const QString p = m_e.serverProtokoll.toUpper();
    return p != QLatin1String("CORBASSL") && p != QLatin1String("CORBA") && p != QLatin1String("HTTPS")
        && p != QLatin1String("HTTP");
}

int UpdateLauf::meldung(const QString& text, int knöpfe) const
{
    // A silent run shows no box; it takes the first button.
    if (m_still || !m_u.meldung)
        return (knöpfe & 7) == Box::YesNo ? Antwort::Yes : Antwort::OK;
    return m_u.meldung(text, knöpfe);
}

void UpdateLauf::hinweis(const QString& text) const
{
    if (m_u.hinweis)
        m_u.hinweis(text);
}

QString UpdateLauf::regAsmPfad() const
{
    // The .NET assembly registration tool is not used when `KeinCorbaDotNet` is set, for the
    // local TLS server ("127.0.0.1" with CORBASSL), or when the tool's file does not exist. On
    // Linux the tool never exists: the transport is built into the programs and there is
    // nothing to register, so every assembly stays replaced and unregistered, as with a
    // missing tool, and no run waits for it.
    return {};
}

void UpdateLauf::arbeitsplatzStarten(const QStringList& argumente)
{
    // Windows starts it minimised; a started program here opens as the desktop places it.
    const QString programm = arbeitsplatzProgramm();
    QString grund;
    if (!m_u.starten || !m_u.starten(programm, argumente, &grund))
        hinweis(QStringLiteral("Programm '") + QFileInfo(programm).fileName() + QStringLiteral("' kopieren! Fehler: ")
            + grund);
}

UpdateLauf::Ausgang UpdateLauf::Hauptlauf()
{
    if (serverRechner()) {
        if (!m_still) {
            meldung(QStringLiteral("Ein Client Update auf dem TS-Server ist unzulässig!"), Box::OKOnly);
            if (m_u.automatischUpdatenSchreiben)
                m_u.automatischUpdatenSchreiben(false);
            arbeitsplatzStarten(m_argumente);
        }
        if (m_u.fensterSchließen)
            m_u.fensterSchließen();
        return Ausgang::Abgebrochen;
    }

    // Fetched copies of retired libraries.
    for (const char* alt : {"VBOrb123.dll.UPD", "KTSProxy.dll.UPD"}) {
        const QString pfad = dateiImOrdner(m_e.updateVerzeichnis, QString::fromLatin1(alt));
        QFile::remove(pfad);
        QFile::remove(workstation::updPrüfsummenDatei(pfad));
    }

    const bool netz = netzverzeichnisModus();
    const QStringList neustart = neustartArgumente(m_argumente);
    if (!enthältAlleModule(m_argumente)) {
        const bool nichtsGeholt = QDir(m_e.updateVerzeichnis)
                                      .entryList({QStringLiteral("*.UPD"), QStringLiteral("*.upd")}, QDir::Files)
                                      .isEmpty();
        if (nichtsGeholt && !netz
            && meldung(QStringLiteral("Soll ein vollständiges Update aller Module ausgeführt werden?") + kCrLf + kCrLf
                       + QStringLiteral("Hinweis: Erweiterte Adminrechte gegebenenfalls erforderlich!"),
                   Box::YesNo | Box::Question)
                == Antwort::Yes) {
            vollständigesUpdateStarten();
            return Ausgang::Beendet;
        }
    }
    if (netz)
        return netzverzeichnisUpdate(neustart);

    try {
        standardlauf(neustart);
        return Ausgang::Beendet;
    } catch (const AutomationError& e) {
        ++m_versuche;
        // A silent run makes one attempt: the program ends after it.
        if (m_versuche > 5 || m_still) {
            meldung(QStringLiteral("Abbruch beim Umbenennen von UPD-Dateien!") + kCrLf + kCrLf
                    + QStringLiteral("Fehler: ") + e.description(),
                Box::OKOnly | Box::Critical);
            std::fprintf(stderr,
                "Abbruch beim Umbenennen von UPD-Dateien! Fehler: %s\n",
                e.description().toLocal8Bit().constData());
            return Ausgang::Abgebrochen;
        }
        return Ausgang::Wiederholen;
    }
}

void UpdateLauf::vollständigesUpdateStarten()
{
    for (const QString& d : kDotNetDateien) {
        try {
            DateiEinspielen(d, true);
        } catch (const AutomationError& e) {
            hinweis(QStringLiteral("Fehler: ") + e.description());
        }
    }
    if (m_u.fensterSchließen)
        m_u.fensterSchließen();
    // Only this user's running workstation is ended, found by its program file.
    if (m_u.prozesseBeenden)
        m_u.prozesseBeenden(arbeitsplatzProgramm());
    if (m_u.warten)
        m_u.warten(1);
    QStringList args {QStringLiteral("#ALLEMODULE#")};
    if (m_still)
        args.append(QStringLiteral("#S#"));
    arbeitsplatzStarten(args);
}

void UpdateLauf::standardlauf(const QStringList& neustart)
{
    for (const auto& [datei, registrieren] : kStandardDateien)
        DateiEinspielen(QString::fromUtf8(datei), registrieren);
    if (m_u.fensterSchließen)
        m_u.fensterSchließen();
    if (m_u.warten)
        m_u.warten(1);
    arbeitsplatzStarten(neustart);
}

void UpdateLauf::kopieInstallieren(const QString& datei, const QString& upd)
{
    // Only a copy whose bytes still match the digest the workstation verified when it fetched
    // it is put in place; anything else is never installed or run.
    QString grund;
    if (!workstation::updKopieUnverändert(upd, &grund))
        fehler(grund);
    const QString ziel = dateiImOrdner(m_e.updateVerzeichnis, workstation::programmDateiName(datei));
    if (m_u.prozesseBeenden)
        m_u.prozesseBeenden(ziel);
    // One rename replaces the old file: there is no moment without it, and a failed rename
    // leaves it as it was.
    if (std::rename(QFile::encodeName(upd).constData(), QFile::encodeName(ziel).constData()) != 0)
        fehler(systemFehler());
    QFile::remove(workstation::updPrüfsummenDatei(upd));
    if (datei.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        QFile::setPermissions(
            ziel, QFile::permissions(ziel) | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

void UpdateLauf::DateiEinspielen(const QString& datei, bool registrieren)
{
    hinweis(registrieren ? datei + QStringLiteral("   (Reg)") : datei);
    const QString linuxName = workstation::programmDateiName(datei);
    const QString upd = dateiImOrdner(m_e.updateVerzeichnis, linuxName + QStringLiteral(".UPD"));
    if (QFileInfo(upd).isFile()) {
        try {
            kopieInstallieren(datei, upd);
        } catch (const AutomationError& e) {
            meldung(QStringLiteral("Abbruch beim Umbenennen:") + kCrLf + kCrLf + upd + kCrLf + kCrLf
                    + QStringLiteral("Fehler: ") + e.description() + kCrLf + kCrLf
                    + QStringLiteral("Hinweis: Erweiterte Adminrechte / AppData\\Local\\VirtualStore !?"),
                Box::OKOnly | Box::Critical);
            // One more try; a second failure reaches the caller.
            kopieInstallieren(datei, upd);
            if (m_modulDaten)
                m_modulDaten->setzen(datei, m_modulDaten->datum(linuxName + QStringLiteral(".UPD")));
            return;
        }
        if (m_modulDaten)
            m_modulDaten->setzen(datei, m_modulDaten->datum(linuxName + QStringLiteral(".UPD")));
    }
    // The assemblies would be registered now, without waiting; without the tool the label is
    // cleared and nothing is started.
    if (registrieren && !regAsmPfad().isEmpty())
        m_u.starten(regAsmPfad(),
            {QStringLiteral("/codebase"),
                QStringLiteral("/nologo"),
                QStringLiteral("/silent"),
                m_e.updateVerzeichnis + datei},
            nullptr);
    hinweis(QString());
}

UpdateLauf::Ausgang UpdateLauf::netzverzeichnisUpdate(const QStringList& neustart)
{
    const QString da = m_e.serverDAVerzeichnis;
    const QString ziel = m_e.programmVerzeichnisClient;
    QString grund;
    // The remote-automation registration of the server ("Registrierung\CLIREG32.EXE" with the
    // server's ".VBR" file) has no counterpart here: the programs reach the server through
    // their own connection. Its two file checks are left out, so that no update stops on a
    // tool that cannot exist, and the registration step only records the update's date.
    if (da.size() <= 1)
        grund = QStringLiteral("Das ServerDAVerzeichnis(Update über OLE/Netzverzeichnis) ist nicht definiert!");
    else if (dateienIm(da).isEmpty())
        grund
            = QStringLiteral("Das ServerDAVerzeichnis(Update über OLE/Netzverzeichnis) ist nicht verfügbar oder leer!");
    else if (QDir(da).canonicalPath() == QDir(ziel).canonicalPath() || QDir::cleanPath(da) == QDir::cleanPath(ziel))
        grund = QStringLiteral(
            "Das ServerDAverzeichnisUpdate über OLE/Netzverzeichnis) ist identisch mit dem Programmverzeichnis des "
            "Dialogarbeitsplatzes!");
    else if (m_e.serverName.isEmpty())
        grund = QStringLiteral("Der Servername ist nicht definiert!");
    else if (m_e.serverProtokoll.isEmpty())
        grund = QStringLiteral("Das Serverprotokoll ist nicht definiert!");

    bool fehlerfrei = true;
    if (!grund.isEmpty()) {
        hinweis(QStringLiteral("Fehler: ") + grund);
        meldung(QStringLiteral("Abbruch beim Update!") + kCrLf + QStringLiteral("Grund: ") + grund, Box::OKOnly);
        fehlerfrei = false;
    } else {
        if (m_u.zeitText)
            m_u.zeitText(QStringLiteral("vom ") + datumText(fromOADate(m_letzterUpdate)));
        for (const QString& name : dateienIm(da)) {
            if (istUpdateProgramm(name))
                continue;
            hinweis(name);
            const QFileInfo neu(da + name);
            const QFileInfo alt(dateiImOrdner(ziel, name));
            hinweis(QStringLiteral("Programm '") + name + QStringLiteral("' kopieren! Alt: ")
                + (alt.exists() ? datumText(alt.lastModified()) : QStringLiteral("<nicht vorhanden>"))
                + QStringLiteral("; Neu: ") + datumText(neu.lastModified()));
            hinweis(QStringLiteral("von: ") + da + name + QStringLiteral("nach ") + alt.filePath());
            // The copy goes to a staging name first and replaces the old file in one rename, so
            // that a failed copy leaves the old program in place.
            const QString staging = ziel + QStringLiteral(".") + name + QStringLiteral(".neu");
            QFile::remove(staging);
            if (!QFile::copy(neu.filePath(), staging)
                || std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(alt.filePath()).constData())
                    != 0) {
                const QString t = systemFehler();
                QFile::remove(staging);
                hinweis(QStringLiteral("Programm '") + name + QStringLiteral("' kopieren! Fehler: ") + t);
                fehlerfrei = false;
            }
        }
        hinweis(QStringLiteral("Server registrieren!"));
        if (m_u.letzterUpdateSchreiben)
            m_u.letzterUpdateSchreiben(m_letzterUpdate);
    }
    hinweis(QStringLiteral("Dialogarbeitsplatz starten!"));
    arbeitsplatzStarten(neustart);
    return fehlerfrei ? Ausgang::Beendet : Ausgang::Abgebrochen;
}

} // namespace tools::client_update
