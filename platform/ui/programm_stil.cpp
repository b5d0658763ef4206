// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/programm_stil.h"

#include "platform/ui/bild_datei.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstring>
#include <initializer_list>

namespace platform::ui
{

namespace
{

/// The icon of the PNG files, each at its own size, as the base style builds it from them.
QIcon pngSymbol(std::initializer_list<const char*> dateien)
{
    QIcon symbol;
    for (const char* datei : dateien) {
        const QPixmap bild = Bild(datei);
        if (bild.isNull())
            return {};
        symbol.addPixmap(bild);
    }
    return symbol;
}

/// A number as QPixmap's cache keys write it: each byte in memory order, low half first.
template <class T> QString schlüsselZahl(T zahl)
{
    static constexpr char ziffern[] = "0123456789abcdef";
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &zahl, sizeof(T));
    QString text;
    for (unsigned char b : bytes) {
        text += QLatin1Char(ziffern[b & 0xf]);
        text += QLatin1Char(ziffern[b >> 4]);
    }
    return text;
}

} // namespace

QString PixmapCacheSchlüssel(const QString& datei)
{
    const QFileInfo info(datei);
    // File, time of change, size and the pixmap type (0: a pixmap, not a bitmap).
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath()
        + schlüsselZahl(uint(info.lastModified().toSecsSinceEpoch())) + schlüsselZahl(quint64(info.size()))
        + schlüsselZahl(uint(0));
}

void StilBilderVorhalten()
{
    // The frame of a group box, which the Fusion style draws from this picture.
    for (const char* datei : {":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"}) {
        const QString pfad = QString::fromLatin1(datei);
        const QPixmap bild = Bild(pfad);
        if (!bild.isNull())
            QPixmapCache::insert(PixmapCacheSchlüssel(pfad), bild);
    }
}

ProgrammStil::ProgrammStil(QStyle* basis)
    : QProxyStyle(basis)
{ }

QIcon ProgrammStil::standardIcon(StandardPixmap symbol, const QStyleOption* option, const QWidget* widget) const
{
    QIcon ergebnis;
    if (symbol == SP_ToolBarHorizontalExtensionButton) {
        const bool rechtsNachLinks
            = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        ergebnis = rechtsNachLinks ? pngSymbol({":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-8.png",
                       ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-16.png",
                       ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-32.png"})
                                   : pngSymbol({":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png",
                                       ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png",
                                       ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png"});
    } else if (symbol == SP_ToolBarVerticalExtensionButton) {
        ergebnis = pngSymbol({":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-5.png",
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-10.png",
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-20.png"});
    }
    // Another Qt may keep other files: then the base style's own icon.
    return ergebnis.isNull() ? QProxyStyle::standardIcon(symbol, option, widget) : ergebnis;
}

void ProgrammStilEinrichten()
{
    QStyle* jetzt = QApplication::style();
    if (!jetzt || qobject_cast<ProgrammStil*>(jetzt) || jetzt->name().isEmpty())
        return;
    QStyle* basis = QStyleFactory::create(jetzt->name());
    if (!basis)
        return;
    QApplication::setStyle(new ProgrammStil(basis));
    StilBilderVorhalten();
}

} // namespace platform::ui
