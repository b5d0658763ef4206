// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/test_umgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace testsupport
{

namespace
{

/// Lives until the process's end (exit), then removes the folder with all the tests left in it.
std::unique_ptr<QTemporaryDir>& umgebung()
{
    // Built on the first call, which is the one near the end of TestUmgebungEinrichten, so its
    // destructor is registered before the exit handler.
    static std::unique_ptr<QTemporaryDir> ordner;
    return ordner;
}

/// The process that made the folder; a child forked from it that ends with exit leaves it be.
pid_t& eigentümer()
{
    // Stays 0 until a folder is handed over; no process that runs this code has pid 0.
    static pid_t pid = 0;
    return pid;
}

// Runs from std::atexit. A forked child inherits the handler together with the pointer, so both
// processes can get here.
void ordnerEntfernen()
{
    // In a child the pid differs from the stored one. Turning auto-removal off first makes the
    // reset below free only the object; otherwise the child would delete the folder its parent
    // still uses.
    if (umgebung() && ::getpid() != eigentümer())
        umgebung()->setAutoRemove(false);
    umgebung().reset();
}

// An empty `rechte` leaves the permissions as mkpath made them. A folder that already exists
// counts as success.
bool unterordner(const QString& pfad, QFile::Permissions rechte = {})
{
    if (!QDir().mkpath(pfad))
        return false;
    return rechte == QFile::Permissions {} || QFile::setPermissions(pfad, rechte);
}

/// The documents folder and its siblings as Qt reads them for the user: $XDG_CONFIG_HOME/user-dirs.dirs.
bool benutzerOrdnerSchreiben(const QString& konfig, const QString& home)
{
    QByteArray text;
    for (const auto& [name, ordner] : {std::pair {"XDG_DOCUMENTS_DIR", "Dokumente"},
             {"XDG_DOWNLOAD_DIR", "Downloads"},
             {"XDG_DESKTOP_DIR", "Schreibtisch"},
             {"XDG_PICTURES_DIR", "Bilder"}}) {
        const QString pfad = home + QLatin1Char('/') + QLatin1String(ordner);
        if (!unterordner(pfad))
            return false;
        // One line per folder, such as XDG_DOWNLOAD_DIR="<home>/Downloads".
        text += QByteArray(name) + "=\"" + QFile::encodeName(pfad) + "\"\n";
    }
    // Opening a file makes no folders, so `konfig` must exist by now.
    QFile datei(konfig + QStringLiteral("/user-dirs.dirs"));
    // The flush brings out a write error that the buffer would hold back until the destructor,
    // where nobody sees it.
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(text) == text.size() && datei.flush();
}

} // namespace

QString TestUmgebungEinrichten(const QString& basis)
{
    QString wurzel = basis;
    // Set but empty differs from not set: the function returns before it has touched anything.
    if (qEnvironmentVariableIsSet("TESSARO_TEST_ORDNER")) {
        wurzel = qEnvironmentVariable("TESSARO_TEST_ORDNER");
        if (wurzel.isEmpty())
            return {};
    }
    // A short name: the sockets the tests make below TMPDIR must stay within the 107 bytes of a
    // socket's path.
    if (!QDir().mkpath(wurzel)) {
        std::fprintf(stderr, "Der Testordner %s kann nicht angelegt werden.\n", qPrintable(wurzel));
        return {};
    }
    // Held locally until everything is in place, so each early return below removes the half-made
    // folder again.
    auto ordner = std::make_unique<QTemporaryDir>(wurzel + QStringLiteral("/XXXXXX"));
    if (!ordner->isValid()) {
        std::fprintf(stderr,
            "Im Testordner %s kann kein Ordner angelegt werden: %s\n",
            qPrintable(wurzel),
            qPrintable(ordner->errorString()));
        return {};
    }
    const QString pfad = ordner->path();
    const QString home = pfad + QStringLiteral("/home");
    const QString konfig = home + QStringLiteral("/.config");
    const QString daten = home + QStringLiteral("/.local/share");
    const QString cache = home + QStringLiteral("/.cache");
    const QString laufzeit = pfad + QStringLiteral("/run");
    const QString tmp = pfad + QStringLiteral("/tmp");
    // The order counts: `konfig` is made first because the last step writes user-dirs.dirs into
    // it. The first failure skips the rest.
    const bool angelegt = unterordner(konfig) && unterordner(daten) && unterordner(cache)
        && unterordner(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && unterordner(tmp)
        && benutzerOrdnerSchreiben(konfig, home);
    if (!angelegt) {
        std::fprintf(stderr, "Der Testordner %s kann nicht eingerichtet werden.\n", qPrintable(pfad));
        return {};
    }
    // Only reached with every folder in place, so a failed setup leaves the environment as it was.
    for (const auto& [name, wert] : {std::pair {"HOME", home},
             {"XDG_CONFIG_HOME", konfig},
             {"XDG_DATA_HOME", daten},
             {"XDG_CACHE_HOME", cache},
             {"XDG_RUNTIME_DIR", laufzeit},
             {"TMPDIR", tmp}})
        qputenv(name, QFile::encodeName(wert));
    umgebung() = std::move(ordner);
    eigentümer() = ::getpid();
    // Exit handlers run in reverse order of registration. As the static pointer was built above,
    // this handler still finds it alive.
    std::atexit(&ordnerEntfernen);
    return pfad;
}

QString KurzeOrdnerVorlage()
{
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The variable may name a folder that does not exist; then the temporary folder serves
    // instead.
    const QString basis = !laufzeit.isEmpty() && QDir(laufzeit).exists() ? laufzeit : QDir::tempPath();
    return basis + QStringLiteral("/XXXXXX");
}

} // namespace testsupport
