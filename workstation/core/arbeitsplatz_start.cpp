// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogarbeitsplatz.ModulStarten: program numbers to program files, started as new processes.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/event_log.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/programm_tabelle.h"

#include <QDebug>
#include <QFileInfo>

namespace workstation
{

using namespace platform::automation;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

bool gegeben(const Variant& v)
{
    return !v.isMissing() && !v.isEmpty();
}

QString dateiFehltText(const QString& name)
{
    const QChar q = QLatin1Char('"');
    return QStringLiteral("Das Programm ") + q + name + q + QStringLiteral(" ist auf Ihrem Client nicht verfügbar!")
        + kCrLf + kCrLf + QStringLiteral("Hinweis:") + kCrLf + QStringLiteral("Über den Menüpunkt ") + q
        + QStringLiteral("TS > Client Update") + q + QStringLiteral(" können sie das ") + kCrLf + q
        + QStringLiteral("Automatisches Update") + q + QStringLiteral(" bzw. die") + kCrLf + q
        + QStringLiteral("Lokale Programmkopie") + q + QStringLiteral(" aktivieren.");
}

} // namespace

const ProgrammRecht* Arbeitsplatz::FehlendesProgrammRecht(int nummer) const
{
    const ProgrammRecht* r = programmRecht(nummer);
    if (!r || !serverSession)
        return nullptr;
    try {
        if (!toBoolean(callMethod(
                serverSession, QStringLiteral("BerechtigungPrüfen"), {Variant(0), Variant::byte(quint8(r->recht))})))
            return r;
    } catch (const AutomationError& fehler) {
        if (fehler.number() != platform::automation::RuntimeError::MemberNotFound)
            platform::os::fehlerProtokollieren(QStringLiteral("BerechtigungPrüfen"), fehler);
        // An older server without the check: the program itself refuses.
    }
    return nullptr;
}

qint64 Arbeitsplatz::ModulStarten(qint16 nummer, const Variant& parameter, const Variant& mehrfachAufruf)
{
    QString schritt;
    QString name;
    auto fehlschlag = [&](const QString& fehlertext) {
        if (oberflaeche.hauptfensterNachVorne)
            oberflaeche.hauptfensterNachVorne();
        meldung(QStringLiteral("Dialogaufrufen - Objektnummer:") + QString::number(nummer) + kCrLf + kCrLf
                + programmPfad(name) + kCrLf + kCrLf + QStringLiteral("Fehler: ") + fehlertext + QStringLiteral(" - [")
                + schritt + QLatin1Char(']'),
            Mb::Exclamation);
        return qint64(0);
    };
    try {
        if (serverSession)
            VerbindungPrüfen();
        // A program the user may not use is refused before it draws its form.
        if (const ProgrammRecht* r = FehlendesProgrammRecht(nummer)) {
            // The user reads which program he may not use; the right's internal name goes to the log.
            qInfo().noquote() << QStringLiteral("Programm") << nummer << QStringLiteral("verweigert, fehlendes Recht:")
                              << QString::fromUtf8(r->name);
            meldung(QStringLiteral("Sie haben keine Berechtigung für das Programm ") + QString::fromUtf8(r->text)
                    + QLatin1Char('.'),
                Mb::Information);
            return 0;
        }
        schritt = QStringLiteral("A");
        // The command line's tail, one argument per part, so that a dialog that joins its
        // arguments with blanks reads exactly the text the workstation meant.
        QStringList argumente {QStringLiteral("-KALVORI TESSARO CLIENT")};
        if (gegeben(parameter))
            argumente.append(QStringLiteral("-P:") + toText(parameter));
        const bool mehrfach = !mehrfachAufruf.isMissing();
        if (mehrfach)
            argumente.append(QStringLiteral("-MULTIPLE CALL"));

        schritt = QStringLiteral("B");
        const auto cached = m_programmNamen.constFind(nummer);
        if (cached != m_programmNamen.constEnd()) {
            // Started before in this run: started again at once, without a module fetch.
            name = *cached;
        } else {
            schritt = QStringLiteral("D");
            const Programm p = programmZuNummer(nummer, konfiguration.einrichtungsTyp);
            if (p.art == Programm::Art::SessionManager) {
                if (oberflaeche.sessionManagerZeigen)
                    oberflaeche.sessionManagerZeigen();
                return 0;
            }
            if (p.art == Programm::Art::Unbekannt)
                return fehlschlag(QString());
            name = p.name;

            schritt = QStringLiteral("E");
            if (konfiguration.automatischUpdaten && proxyTransport) {
                QString ordner;
                ModulHolen(name + QStringLiteral(".exe"), QString(), ordner);
                if (startVerzeichnis.isEmpty())
                    startVerzeichnis = ordner;
            } else {
                if (startVerzeichnis.isEmpty())
                    startVerzeichnis = konfiguration.updateVerzeichnis;
                if (!konfiguration.automatischUpdaten && proxyTransport && !QFileInfo::exists(programmPfad(name))
                    && !serverRechner) {
                    if (oberflaeche.hauptfensterNachVorne)
                        oberflaeche.hauptfensterNachVorne();
                    meldung(dateiFehltText(name), Mb::Exclamation);
                }
            }
            m_programmNamen.insert(nummer, name);
        }

        schritt = QStringLiteral("Z");
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(passwortVariable());
        QString fehler;
        const qint64 pid = system.starten(programmPfad(name), argumente, umgebung, &fehler);
        // A program file that is not installed is told with the missing-file text rather than
        // with the bare start failure (proxy installations were told so above already).
        if (pid == 0 && !proxyTransport && !QFileInfo::exists(programmPfad(name))) {
            if (oberflaeche.hauptfensterNachVorne)
                oberflaeche.hauptfensterNachVorne();
            meldung(dateiFehltText(name), Mb::Exclamation);
            return 0;
        }
        if (pid == 0)
            return fehlschlag(fehler);
        gestarteteDialoge.ProgrammEintragen(pid, nummer, mehrfach);
        LogSchreiben(100, QStringLiteral("Programm gestartet: ") + programmPfad(name));
        return pid;
    } catch (const AutomationError& e) {
        return fehlschlag(e.description());
    }
}

} // namespace workstation
