// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance user's menu "Wartung" of the toolbar main window and its process-band labels.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/event_log.h"
#include "platform/os/process.h"
#include "platform/os/shell_folders.h"
#include "platform/os/system_fehler.h"
#include "platform/ui/aktion_verbinden.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/anmelde_helfer.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace workstation;
using namespace platform::automation;

namespace
{

/// A file of the folder by its name, found without regard to case (the names stem from Windows
/// installations); a program may also lack its ".exe". Empty when there is none.
QString dateiImOrdner(const QString& ordner, const QString& name)
{
    const QString genau = programmDatei(ordner, name);
    if (!genau.isEmpty())
        return genau;
    QString ohne = name;
    if (ohne.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        ohne.chop(4);
    const QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files))
        if (n.compare(name, Qt::CaseInsensitive) == 0 || n.compare(ohne, Qt::CaseInsensitive) == 0)
            return d.filePath(n);
    return {};
}

QString fehlerText(const AutomationError& f)
{
    return QStringLiteral("Fehler ") + QString::number(f.number()) + QStringLiteral(": ") + f.description();
}

} // namespace

bool frmDialog::aufServerRechner() const
{
    return m_ap.serverRechner;
}

void frmDialog::explorer(const QString& ordner)
{
    m_akt.DokumentÖffnenOderMelden(ordner);
}

void frmDialog::mnuWartung_Öffnen()
{
    if (m_wartungVorbereitet)
        return;
    m_wartungVorbereitet = true;
    const QString ordner = programmOrdner();
    menü(QStringLiteral("mnuTSBeendenExe"))
        ->setEnabled(!dateiImOrdner(ordner, QStringLiteral("kalVORI Tes Server beenden.exe")).isEmpty());
    menü(QStringLiteral("mnuExplorer"))
        ->setText(m_akt.installationsVerzeichnis + QStringLiteral(" (") + WinVersion(false) + QLatin1Char(')'));
    menü(QStringLiteral("mnuWinUserTemp"))
        ->setText(QStringLiteral("WinUserTemp (") + platform::os::loginName() + QStringLiteral(") (PID:")
            + QString::number(platform::os::currentProcessId()) + QLatin1Char(')'));
    QAction* ftam = menü(QStringLiteral("mnuFtamLinkIni"));
    ftam->setEnabled(!dateiImOrdner(ordner, QStringLiteral("FTAMLINK.ini")).isEmpty());
    if (!aufServerRechner()) {
        ftam->setText(QStringLiteral("Client"));
        ftam->setEnabled(false);
    }
    // The entries that act on files are wired once, here, with the folders of this run.
    platform::ui::AktionVerbinden(menü(QStringLiteral("mnuTSBeendenExe")), this, [this] {
        const QString pfad = dateiImOrdner(programmOrdner(), QStringLiteral("kalVORI Tes Server beenden.exe"));
        if (!pfad.isEmpty())
            m_akt.starten(pfad, {});
    });
    platform::ui::AktionVerbinden(
        menü(QStringLiteral("mnuExplorer")), this, [this] { explorer(m_akt.installationsVerzeichnis); });
    platform::ui::AktionVerbinden(menü(QStringLiteral("mnuFtamLinkIni")), this, [this] {
        // The editor stands in for Notepad: the file opens with the desktop's text program.
        const QString datei = dateiImOrdner(programmOrdner(), QStringLiteral("FTAMLINK.ini"));
        m_akt.DokumentÖffnenOderMelden(datei.isEmpty() ? programmOrdner() + QStringLiteral("FTAMLINK.ini") : datei);
    });
    platform::ui::AktionVerbinden(menü(QStringLiteral("mnuWinUserTemp")), this, [this] {
        explorer(platform::os::tempFolder() + QLatin1Char('/'));
    });
    platform::ui::AktionVerbinden(menü(QStringLiteral("mnuAnpassenKTSinTS")), this, [this] { AnpassenKTSinTS(m_ap); });
}

void frmDialog::CreateLink(const QString& ziel, const QString& linkDatei)
{
    if (!QFileInfo::exists(ziel)) {
        m_ap.meldung(QStringLiteral("Quelle nicht vorhanden:\r\n") + ziel, Mb::OkOnly);
        return;
    }
    if (QFileInfo::exists(linkDatei)) {
        m_ap.meldung(QStringLiteral("Bereits vorhanden:\r\n") + linkDatei, Mb::OkOnly);
        return;
    }
    QString fehler;
    if (!desktopVerknüpfungSchreiben(ziel, linkDatei, &fehler))
        m_ap.meldung(QStringLiteral("CreateLink Fehler:") + fehler, Mb::OkOnly);
}

void frmDialog::VerknüpfungenErstellen(const QString& welche)
{
    const QString desktop = GetDesktopDir();
    const QString ordner = programmOrdner();
    auto programm = [&](const QString& name) {
        const QString p = programmDatei(ordner, name);
        return p.isEmpty() ? ordner + name : p;
    };
    const std::pair<QString, QString> links[] = {
        {QStringLiteral("TS"), m_akt.installationsVerzeichnis},
        {QStringLiteral("TS beenden"), programm(QStringLiteral("kalVORI Tes Server beenden.exe"))},
        {QStringLiteral("TS Client"), programm(QStringLiteral("kalVORI Tessaro Client.exe"))},
        {QStringLiteral("TS Objektserver"), programm(QStringLiteral("kalVORI Tessaro Server.exe"))},
        {QStringLiteral("TS DBManager"), programm(QStringLiteral("kalVORI Datenbank Management System.exe"))},
    };
    int von = 0;
    int bis = 0;
    if (welche == QLatin1String("Alle Top 3")) {
        bis = 2;
    } else if (welche == QLatin1String("Alle")) {
        bis = 4;
    } else {
        for (int i = 0; i < 5; ++i)
            if (links[i].first == welche)
                von = bis = i;
    }
    for (int i = von; i <= bis; ++i)
        CreateLink(links[i].second, desktop + links[i].first + QStringLiteral(".desktop"));
}

void frmDialog::DauerauftragEinplanen(const QString& kennung)
{
    // The server checks the rights to read and to start standing orders; a refusal, like any
    // other server error, is shown and ends the handler without the success message.
    ObjectRef dauerauftrag;
    bool offen = false;
    try {
        bool istCorba = false;
        dauerauftrag = m_ap.ServerObjektHolen(QStringLiteral("Dauerauftrag"), false, istCorba);
        const Variant antwort = callMethod(dauerauftrag,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("WHERE Kennung = '")
                    + QString(kennung).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''))});
        // No row answers Empty or Null: the order is unknown.
        const qint32 nummer = antwort.isEmpty() || antwort.isNull() ? 0 : toLong(antwort);
        if (nummer == 0) {
            m_ap.meldung(QStringLiteral("Unbekannter Dauerauftrag: '") + kennung + QLatin1Char('\''), Mb::Critical);
            return;
        }
        callMethod(dauerauftrag,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
        offen = true;
        callMethod(dauerauftrag, QStringLiteral("JetztStarten"));
        offen = false;
        callMethod(dauerauftrag, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        if (offen) {
            try {
                callMethod(dauerauftrag, QStringLiteral("CloseRecordSet"));
            } catch (const AutomationError& folge) {
                platform::os::fehlerProtokollieren(QStringLiteral("Dauerauftrag - CloseRecordSet"), folge);
            }
        }
        m_ap.meldung(fehlerText(f), Mb::Critical);
        return;
    }
    m_ap.meldung(QStringLiteral("Dauerauftrag '") + kennung + QStringLiteral("' wurde eingeplant!"), Mb::OkOnly);
}

void frmDialog::UpdateLogHistorie()
{
    QFile datei(m_akt.installationsVerzeichnis + QStringLiteral("Update.log"));
    if (!datei.exists()) {
        m_ap.meldung(QStringLiteral("Update.log nicht vorhanden!"), Mb::OkOnly);
        return;
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        m_ap.meldung(
            QStringLiteral("Fehler: ") + platform::os::systemFehlerTextDeutsch(datei.errorString()), Mb::OkOnly);
        return;
    }
    // The current patch level, asked again (the one read at the load may be older).
    try {
        m_akt.PatchLevelLesen();
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("PatchLevelLesen"), fehler);
        // Without the server the level read at the load serves.
    }
    const QString p = m_akt.patchLevel.mid(10, 6);
    const QStringList zeilen
        = QString::fromLatin1(datei.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n")));
    QString block, zusammenfassung, log, historie;
    for (qsizetype n = zeilen.size() - 1; n >= 0; --n) {
        const QString& l = zeilen[n];
        if (l.contains(QLatin1String("---- Update Start ----")) || l.isEmpty() || l.mid(17).trimmed().isEmpty())
            continue;
        block.prepend(l + QStringLiteral("\r\n"));
        if (l.contains(QStringLiteral("\t-> Dauer ")))
            zusammenfassung = QStringLiteral("\r\n") + l;
        else if (l.contains(QStringLiteral("\t-- Version=")))
            zusammenfassung.prepend(QStringLiteral("\r\n") + l);
        else if (l.contains(QLatin1String(">> ClientverzeichnisVersorgen")))
            zusammenfassung.prepend(
                QStringLiteral("\r\n") + zeilen.value(n + 1) + QStringLiteral(":=ClientverzeichnisVersorgen"));
        if (l.contains(QLatin1String("  >> Start  ts-"))) {
            log += QStringLiteral("\r\n\r\n") + block;
            block.clear();
            historie += QStringLiteral("\r\n\r\n") + l + zusammenfassung;
            zusammenfassung.clear();
            if (!l.contains(QStringLiteral("ts-") + p))
                break;
        }
    }
    if (!block.isEmpty())
        log += QStringLiteral("\r\n\r\n") + block;
    m_akt.letzteAnzeige = QStringLiteral("Historie:") + historie + QStringLiteral("\r\n\r\nLog:") + log;
    m_ap.meldung(m_akt.letzteAnzeige, Mb::OkOnly, QStringLiteral("Update.Log"));
}

void frmDialog::lblKalvori_Click()
{
    explorer(m_akt.installationsVerzeichnis);
}

void frmDialog::lblKalvoriBin_Click()
{
    const QString konfiguriert = programmOrdner();
    explorer(konfiguriert);
    const QString laufend = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (laufend.toUpper() != konfiguriert.toUpper()) {
        m_ap.meldung(
            QStringLiteral(
                "Das aktuelle Programmverzeichnis weicht vom Programmverzeichnis in der Konfiguration ab!\r\n\r\n")
                + laufend + QStringLiteral("\r\n\r\n") + konfiguriert,
            Mb::Exclamation);
        explorer(laufend);
    }
}
