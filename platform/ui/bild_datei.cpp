// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bild_datei.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <array>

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

} // namespace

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
        it = gelesen.insert(datei, QPixmap::fromImage(BildDateiLesen(datei)));
    }
    return *it;
}

QPixmap Bild(const char* datei)
{
    return Bild(QString::fromUtf8(datei));
}

} // namespace platform::ui
