// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bild_datei.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <array>
#include <cstdlib>
#include <mutex>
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

/// The pictures read ahead (BilderVorlesen): the thread reading them, joined by the first
/// `Bild` (or at the program's end), and what it read.
struct Vorgelesen
{
    std::mutex mutex;
    std::thread faden;
    bool begonnen = false;
    QHash<QString, QImage> bilder;
};

Vorgelesen& vorgelesen()
{
    // Never destroyed: the thread is joined at the program's end through atexit.
    static auto* v = new Vorgelesen;
    return *v;
}

/// Waits for the thread reading ahead and hands its pictures over (once; empty afterwards).
QHash<QString, QImage> vorgeleseneBilder()
{
    Vorgelesen& v = vorgelesen();
    std::lock_guard lock(v.mutex);
    if (v.faden.joinable())
        v.faden.join();
    return std::exchange(v.bilder, {});
}

} // namespace

void BilderVorlesen(const QStringList& dateien)
{
    Vorgelesen& v = vorgelesen();
    std::lock_guard lock(v.mutex);
    if (v.begonnen)
        return;
    v.begonnen = true;
    v.faden = std::thread([dateien, &v] {
        QHash<QString, QImage> bilder;
        for (const QString& datei : dateien)
            if (datei.startsWith(QLatin1String(":/")))
                bilder.insert(datei, BildDateiLesen(datei));
        // The thread's end is the hand-over: whoever joins it reads them afterwards.
        v.bilder = std::move(bilder);
    });
    std::atexit([] { vorgeleseneBilder(); });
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
    // The pictures read ahead on another thread, taken over at the first built-in picture.
    static QHash<QString, QImage> vorab = vorgeleseneBilder();
    auto it = gelesen.constFind(datei);
    if (it == gelesen.constEnd()) {
        if (gelesen.size() >= 512)
            gelesen.clear();
        const auto v = vorab.find(datei);
        if (v != vorab.end()) {
            it = gelesen.insert(datei, QPixmap::fromImage(std::move(*v)));
            vorab.erase(v);
        } else {
            it = gelesen.insert(datei, QPixmap::fromImage(BildDateiLesen(datei)));
        }
    }
    return *it;
}

QPixmap Bild(const char* datei)
{
    return Bild(QString::fromUtf8(datei));
}

} // namespace platform::ui
