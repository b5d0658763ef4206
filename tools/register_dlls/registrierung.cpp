// SPDX-License-Identifier: GPL-3.0-or-later
// register_dlls / register_ocx: the registration run over the program folder.
#include "tools/register_dlls/registrierung.h"

#include "platform/os/paths.h"
#include "platform/ui/msg_box.h"
#include "workstation/core/programm_tabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace tools::register_dlls
{

namespace Box = platform::ui::MsgBoxStyle;
namespace Antwort = platform::ui::MsgBoxResult;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

// Reads two bytes, low byte first. An offset outside the buffer gives 0 instead of reading past
// the end; the callers compare with values other than 0, so a cut-off file simply fails their
// test.
quint16 wort(const QByteArray& b, qsizetype stelle)
{
    return stelle >= 0 && stelle + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + stelle) : 0;
}

quint32 doppelwort(const QByteArray& b, qsizetype stelle)
{
    return stelle >= 0 && stelle + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + stelle) : 0;
}

} // namespace

// Any spelling of "ocx" in the program's file name selects controls: "register_ocx" gives "OCX",
// and every other name, such as "register_dlls", gives "DLL". The result is also the file
// extension searched for.
QString artAusProgrammName(const QString& programmName)
{
    return programmName.toUpper().contains(QLatin1String("OCX")) ? QStringLiteral("OCX") : QStringLiteral("DLL");
}

// The whole command line has to be the switch: "/s" alone is silent, while "/s" with a second
// argument is not.
bool istStillerLauf(const QStringList& argumente)
{
    const QString zeile = argumente.join(QLatin1Char(' ')).toUpper();
    return zeile == QLatin1String("/S") || zeile == QLatin1String("-S");
}

bool inAusschlussliste(const QString& dateiName)
{
    // Entries must be written in upper case, because the name is upper-cased before the lookup and
    // the comparison itself is exact.
    static const QStringList liste {QStringLiteral("MXMAPI32.DLL"),
        QStringLiteral("ZIPDLL.DLL"),
        QStringLiteral("COMDLG32.DLL"),
        QStringLiteral("MFC40LOC.DLL"),
        QStringLiteral("ADVAPI32.DLL"),
        QStringLiteral("CCTLDE32.DLL"),
        QStringLiteral("GRDKRN32.DLL"),
        QStringLiteral("KRYPTO.DLL"),
        QStringLiteral("VB4DE32.DLL"),
        QStringLiteral("RSRC32.DLL"),
        QStringLiteral("VB40032.DLL"),
        QStringLiteral("GSWDLL32.DLL"),
        QStringLiteral("KTSSESSION.NET.DLL"),
        QStringLiteral("UNZDLL.DLL"),
        QStringLiteral("KALVORI.KTS.DLL"),
        QStringLiteral("QUANTPACKER.DLL"),
        QStringLiteral("MSVCM90.DLL"),
        QStringLiteral("MSVCP90.DLL"),
        QStringLiteral("MSVCR90.DLL")};
    return liste.contains(dateiName.toUpper());
}

// Recognises a 32-bit x86 .NET assembly by its PE headers alone. Offset 60 holds the position of
// the PE header; the size entry of the CLR header directory lies 236 bytes after that position and
// is 72 for an assembly. With the PE header at 128, the entry occupies bytes 364 to 367, so at
// least 368 bytes are needed. A 64-bit image gives false because of its machine code.
bool istDotNetAssembly(const QByteArray& b)
{
    if (!b.startsWith("MZ"))
        return false;
    const quint32 pe = doppelwort(b, 60);
    // This bound must come before the reads below: it keeps the sums with `pe` small and every
    // field inside the buffer.
    if (pe == 0 || qsizetype(pe) + 240 > b.size() || b.mid(pe, 2) != "PE")
        return false;
    // The optional header must have at least 216 bytes, or the directory entry read last would not
    // belong to it.
    return wort(b, pe + 4) == 0x014C && wort(b, pe + 20) > 215 && doppelwort(b, pe + 236) == 72;
}

QList<ListenDatei> dateiListe(const QString& ordner, const QString& art)
{
    QList<ListenDatei> liste;
    // Name filters match without regard to case; dangling links are listed too, so that they
    // are reported as not registered.
    const QStringList namen
        = QDir(ordner).entryList({QStringLiteral("*.") + art}, QDir::Files | QDir::System, QDir::NoSort);
    for (const QString& n : namen) {
        // The limit counts files in directory order, since sorting comes afterwards.
        if (liste.size() >= 10000)
            break;
        liste.append({n, QFileInfo(QDir(ordner).filePath(n)).lastModified()});
    }
    // Oldest first; equal dates keep their directory order.
    std::stable_sort(liste.begin(), liste.end(), [](const ListenDatei& a, const ListenDatei& b) {
        // `secsTo` is positive when `b` is later, so 10:00:00 goes before 10:00:05.
        return a.datum.secsTo(b.datum) > 0;
    });
    return liste;
}

Registrierung::Registrierung(
    QString programmOrdner, QString programmName, QStringList argumente, RegistrierUmgebung umgebung)
    : m_ordner(std::move(programmOrdner))
    , m_art(artAusProgrammName(programmName))
    , m_still(istStillerLauf(argumente))
    , m_u(std::move(umgebung))
{
    // File names are appended directly to the folder, so it must end in "/".
    if (!m_ordner.endsWith(QLatin1Char('/')))
        m_ordner += QLatin1Char('/');
}

QString Registrierung::titel() const
{
    // The bitness names where the registration tool of Windows lies; Linux has none.
    return QStringLiteral("Registrierung ") + m_art + QStringLiteral(" (0Bit)");
}

// Existence checks and starts of programs both go through here, so the file tested is the file
// started.
QString Registrierung::pfad(const QString& name) const
{
    return platform::os::resolveCaseInsensitive(m_ordner + workstation::programmDateiName(name));
}

bool Registrierung::starten(const QString& programmName, const QStringList& argumente) const
{
    return m_u.starten && m_u.starten(pfad(programmName), argumente);
}

// `datei` must have the spelling found on disk, as it is opened without a case-insensitive search.
// A failure is added to `m_fehler`, from which the exit code and the error text are built.
bool Registrierung::registrieren(const QString& datei)
{
    // Component libraries, controls and .NET assemblies are registered with Windows; Linux has
    // no component registry, so this step only checks that the file can be read, tells a .NET
    // assembly from a native library as the registration tools would, and registers nothing.
    QFile f(m_ordner + datei);
    if (!f.open(QIODevice::ReadOnly)) {
        m_fehler.append(datei + QStringLiteral(": Die Datei kann nicht gelesen werden."));
        return false;
    }
    const bool dotNet = istDotNetAssembly(f.read(4096));
    Q_UNUSED(dotNet);
    return true;
}

// Asks, works through the list, then offers programs: the server ones if the database program is
// in the folder, otherwise the workstation. Declining the first question returns 0 with nothing
// processed.
int Registrierung::Ausführen()
{
    // The registration tool of Windows is never missing here: its place is taken by the
    // stand-in step of `registrieren`, so the run never ends with "Nicht vorhanden: ".
    const QString t = titel();
    if (m_u.titelSetzen)
        m_u.titelSetzen(t);
    if (!m_still && m_u.meldung
        && m_u.meldung(QStringLiteral("Sollen alle ") + m_art + QStringLiteral("'s registriert werden?") + kCrLf + kCrLf
                   + platform::os::toWindowsPath(m_ordner),
               Box::YesNo | Box::Question)
            != Antwort::Yes)
        return 0;

    const QList<ListenDatei> liste = dateiListe(m_ordner, m_art);
    // Excluded files count as listed: with 20 files, 3 excluded and 1 unreadable, the text is
    // "Anzahl: 16 von 20".
    m_gelistet = int(liste.size());
    int nummer = 0;
    for (const ListenDatei& d : liste) {
        // Counted before the exclusion test, so the title shows the position in the full list and
        // skips numbers.
        ++nummer;
        if (inAusschlussliste(d.name))
            continue;
        if (m_u.titelSetzen)
            m_u.titelSetzen(t + QStringLiteral(": ") + QString::number(nummer) + QStringLiteral(" / ")
                + QString::number(liste.size()));
        // Only files that were registered are counted; each failure is reported.
        if (registrieren(d.name))
            ++m_registriert;
        // The loop occupies the window's thread; without this call the new title would not be
        // drawn until the end.
        if (m_u.ereignisse)
            m_u.ereignisse();
    }
    const QString anzahl = QStringLiteral("Anzahl: ") + QString::number(m_registriert) + QStringLiteral(" von ")
        + QString::number(m_gelistet);
    QString fehlerText;
    if (!m_fehler.isEmpty())
        fehlerText = kCrLf + kCrLf + QStringLiteral("Nicht registriert:") + kCrLf + m_fehler.join(kCrLf);
    for (const QString& f : m_fehler)
        std::fprintf(stderr, "Nicht registriert: %s\n", f.toLocal8Bit().constData());
    // The exit code, like the count and error text, is settled here; the later call of
    // `registrieren` does not alter them.
    const int ende = m_fehler.isEmpty() ? 0 : 1;
    // With no message box available the answer is No, so no program starts on an unasked question.
    const auto frage = [this](const QString& text) {
        return m_u.meldung ? m_u.meldung(text, Box::YesNo | Box::Question) : Antwort::No;
    };

    if (QFileInfo(pfad(QStringLiteral("KALVORI Datenbank Management System.exe"))).isFile()) {
        if (m_still)
            return ende;
        if (frage(m_art + QStringLiteral("'s wurden aktiv registriert!") + kCrLf + kCrLf + anzahl + fehlerText + kCrLf
                + kCrLf + QStringLiteral("Soll KTS gestartet werden?"))
            != Antwort::Yes)
            return ende;
        starten(QStringLiteral("KALVORI Datenbank Management System.exe"));
        // The server and the workstation are started only if the server's file exists; otherwise
        // the database program runs alone.
        if (!QFileInfo(pfad(QStringLiteral("KALVORI Tessaro Server.exe"))).isFile())
            return ende;
        starten(QStringLiteral("KALVORI Tessaro Server.exe"));
        starten(QStringLiteral("KALVORI Tessaro Client.exe"));
        return ende;
    }

    // This one file is handled after all others, even if the loop already had it.
    const QString letzte
        = m_art == QLatin1String("OCX") ? QStringLiteral("ccrpDtp.ocx") : QStringLiteral("kalVORITesServer.dll");
    const QString letzterPfad = platform::os::resolveCaseInsensitive(m_ordner + letzte);
    if (QFileInfo(letzterPfad).isFile())
        registrieren(QFileInfo(letzterPfad).fileName());
    if (m_still) {
        // A silent run starts the workstation unasked and with these arguments; the dialog below
        // passes none.
        starten(QStringLiteral("KALVORI Tessaro Client.exe"), {QStringLiteral("/register=1"), QStringLiteral("/p=1")});
        return ende;
    }
    if (!QFileInfo(pfad(QStringLiteral("KALVORI Tessaro Client.exe"))).isFile()) {
        if (m_u.meldung)
            m_u.meldung(m_art + QStringLiteral("'s wurden aktiv registriert!") + kCrLf + kCrLf + anzahl + fehlerText,
                Box::OKOnly | Box::Information);
        return ende;
    }
    if (frage(QStringLiteral("Soll >kalVORI Tessaro Client< gestartet werden?")) == Antwort::Yes)
        starten(QStringLiteral("KALVORI Tessaro Client.exe"));
    return ende;
}

} // namespace tools::register_dlls
