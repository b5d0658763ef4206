// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/programm_stil.h"

#include "platform/ui/bild_datei.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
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

/// Whether a line edit's panel for `option` may come from the cache: not when its look may
/// depend on more than the key holds (a brush that is no plain colour), when the painter would
/// not put the picture on whole pixels as it is (scaled, rotated, half-transparent, another
/// composition), for boxes inside spin and combo boxes, whose panel their box draws, and for a
/// base style other than Fusion, whose drawing was checked against the key.
const QStyleOptionFrame* zwischenspeicherbar(
    const QStyle* basis, const QStyleOption* option, const QPainter* painter, const QWidget* widget)
{
    const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!rahmen || !painter || !basis || basis->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0
        || !qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())
        || qobject_cast<const QComboBox*>(widget->parentWidget()))
        return nullptr;
    if (option->palette.base().style() != Qt::SolidPattern || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || painter->transform().type() > QTransform::TxTranslate || !painter->device()
        || painter->device()->devicePixelRatio() != 1.0 || rahmen->rect.isEmpty() || rahmen->rect.width() > 4000
        || rahmen->rect.height() > 200)
        return nullptr;
    const QTransform& t = painter->transform();
    if (t.dx() != qRound(t.dx()) || t.dy() != qRound(t.dy()))
        return nullptr;
    return rahmen;
}

/// The cache key of the panel of `größe` for `rahmen`: everything of the option the base style
/// may draw it by.
QString panelSchlüssel(const QStyleOptionFrame& rahmen, QSize größe)
{
    const QPalette& farben = rahmen.palette;
    return QStringLiteral("tessaro_zeile_%1_%2_%3_%4_%5_%6_%7_%8_%9_%10_%11")
        .arg(größe.width())
        .arg(größe.height())
        .arg(uint(rahmen.state))
        .arg(rahmen.lineWidth)
        .arg(rahmen.midLineWidth)
        .arg(uint(rahmen.features) | (uint(rahmen.frameShape) << 8) | (uint(rahmen.direction) << 16))
        .arg(farben.base().color().rgba())
        .arg(farben.window().color().rgba())
        .arg(farben.highlight().color().rgba())
        .arg(farben.button().color().rgba())
        .arg(farben.shadow().color().rgba());
}

/// Columns at each end of a panel that the rounded corners and the ends of its lines may touch;
/// every column between them is the same.
constexpr int PanelEnde = 6;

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

QPixmap ProgrammStil::panelBild(const QStyleOptionFrame& rahmen, QSize größe, const QWidget* widget) const
{
    const QString schlüssel = panelSchlüssel(rahmen, größe);
    QPixmap bild;
    if (QPixmapCache::find(schlüssel, &bild))
        return bild;
    if (größe.width() > 2 * PanelEnde + 1) {
        // A wide panel is the narrowest one with its middle column repeated: the stroke of the
        // rounded frame, the dear part, is drawn once per height. The pixels are copied as they
        // are, so the picture is the one the base style draws at this width.
        const QImage schmal = panelBild(rahmen, QSize(2 * PanelEnde + 1, größe.height()), widget)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage breit(größe, QImage::Format_ARGB32_Premultiplied);
        const int rechts = größe.width() - PanelEnde;
        for (int y = 0; y < größe.height(); ++y) {
            const auto* quelle = reinterpret_cast<const QRgb*>(schmal.constScanLine(y));
            auto* ziel = reinterpret_cast<QRgb*>(breit.scanLine(y));
            std::copy(quelle, quelle + PanelEnde, ziel);
            std::fill(ziel + PanelEnde, ziel + rechts, quelle[PanelEnde]);
            std::copy(quelle + PanelEnde + 1, quelle + 2 * PanelEnde + 1, ziel + rechts);
        }
        bild = QPixmap::fromImage(std::move(breit), Qt::NoFormatConversion);
    } else {
        // Drawn at the origin on a clear picture: put on the box's place, its pixels are those
        // the base style draws there on a background of one colour.
        bild = QPixmap(größe);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        QStyleOptionFrame verschoben = rahmen;
        verschoben.rect = QRect(QPoint(0, 0), größe);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &verschoben, &maler, widget);
    }
    QPixmapCache::insert(schlüssel, bild);
    return bild;
}

void ProgrammStil::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionFrame* rahmen
        = element == PE_PanelLineEdit ? zwischenspeicherbar(baseStyle(), option, painter, widget) : nullptr;
    if (!rahmen) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->drawPixmap(option->rect.topLeft(), panelBild(*rahmen, option->rect.size(), widget));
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
