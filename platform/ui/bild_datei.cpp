// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bild_datei.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform::ui
{

namespace
{

/// The formats of Qt's own readers (no plug-in), by the files' name endings.
bool eigenesFormat(const QByteArray& endung)
{
    static constexpr std::array<const char*, 7> formate {"png", "bmp", "xpm", "xbm", "ppm", "pgm", "pbm"};
    for (const char* f : formate)
        if (endung == f)
            return true;
    return false;
}

/// The pictures read ahead (BilderVorlesen): the thread reading them (joined at the
/// application's end) puts each into `bilder` as soon as it is read; the GUI thread takes what
/// is there and reads the rest itself, so that it never waits for the thread.
struct Vorgelesen
{
    std::mutex mutex;
    std::thread faden;
    bool begonnen = false;
    QHash<QString, QImage> bilder;
};

Vorgelesen& vorgelesen()
{
    // Never destroyed: the thread is joined at the application's or the program's end.
    static auto* v = new Vorgelesen;
    return *v;
}

/// The picture read ahead for `datei`, taken out (none when it has not been read ahead).
std::optional<QImage> vorgelesenesBild(const QString& datei)
{
    Vorgelesen& v = vorgelesen();
    std::lock_guard lock(v.mutex);
    const auto it = v.bilder.find(datei);
    if (it == v.bilder.end())
        return std::nullopt;
    std::optional<QImage> bild(std::move(*it));
    v.bilder.erase(it);
    return bild;
}

/// Waits for the thread reading ahead, if it is still at work.
void vorlesenBeenden()
{
    Vorgelesen& v = vorgelesen();
    if (v.faden.joinable() && v.faden.get_id() != std::this_thread::get_id())
        v.faden.join();
}

} // namespace

bool BilderVorlesen(const QStringList& dateien)
{
    // Before the application exists, the reader's plug-in search would fix Qt's library paths
    // on the thread, and the application could then miss its platform plug-in.
    if (!QCoreApplication::instance())
        return false;
    Vorgelesen& v = vorgelesen();
    std::lock_guard lock(v.mutex);
    if (v.begonnen)
        return false;
    v.begonnen = true;
    v.faden = std::thread([dateien, &v] {
        for (const QString& datei : dateien) {
            if (!datei.startsWith(QLatin1String(":/")))
                continue;
            QImage bild = BildDateiLesen(datei);
            std::lock_guard lock(v.mutex);
            v.bilder.insert(datei, std::move(bild));
        }
    });
    // Joined when the application ends, while Qt's reader and its plug-in list still exist;
    // a program that ends without ending its application joins it at its exit.
    qAddPostRoutine(vorlesenBeenden);
    std::atexit(vorlesenBeenden);
    return true;
}

QImage BildDateiLesen(const QString& datei)
{
    const QFileInfo info(datei);
    // As QPixmap's own loading: a missing file is no picture, without a reader's warnings.
    if (!info.exists())
        return {};
    QImage bild;
    const QByteArray endung = info.suffix().toLower().toLatin1();
    if (eigenesFormat(endung)) {
        QImageReader leser(datei, endung);
        leser.setAutoDetectImageFormat(false);
        if (leser.read(&bild))
            return bild;
    }
    QImageReader leser(datei);
    leser.read(&bild);
    return bild;
}

QPixmap Bild(const QString& datei)
{
    // The pictures built into the program (":/…") never change while it runs, and forms name
    // the same ones again and again (a form's note picture is also in its toolbar's image list,
    // each form of a program has the same list): each is read once. Files on disk are read each
    // time, as they may change. Pixmaps belong to the GUI thread, so does this cache.
    if (!datei.startsWith(QLatin1String(":/")))
        return QPixmap::fromImage(BildDateiLesen(datei));
    static QHash<QString, QPixmap> gelesen;
    auto it = gelesen.constFind(datei);
    if (it == gelesen.constEnd()) {
        if (gelesen.size() >= 512)
            gelesen.clear();
        // A picture read ahead on another thread is taken, one not read yet is read here.
        std::optional<QImage> vorab = vorgelesenesBild(datei);
        it = gelesen.insert(datei, QPixmap::fromImage(vorab ? std::move(*vorab) : BildDateiLesen(datei)));
    }
    return *it;
}

QPixmap Bild(const char* datei)
{
    return Bild(QString::fromUtf8(datei));
}

} // namespace platform::ui
