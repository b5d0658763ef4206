// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/bild_datei.h"

#include <QFileInfo>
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
    return QPixmap::fromImage(BildDateiLesen(datei));
}

QPixmap Bild(const char* datei)
{
    return Bild(QString::fromUtf8(datei));
}

} // namespace platform::ui
