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

/// Whether the panel `element` (a line edit's or a button's) for `option` may come from the cache:
/// not when its look may depend on more than the key holds (a brush that is no plain colour, a
/// flat button), when the painter would not put the picture on whole pixels as it is (scaled,
/// rotated, half-transparent, another composition), for line edits inside spin and combo boxes,
/// whose panel their box draws, and for a base style other than Fusion, whose drawing was checked
/// against the key.
bool zwischenspeicherbar(const QStyle* basis,
    QStyle::PrimitiveElement element,
    const QStyleOption* option,
    const QPainter* painter,
    const QWidget* widget)
{
    if (!option || !painter || !basis || basis->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    if (element == QStyle::PE_PanelLineEdit) {
        if (!qstyleoption_cast<const QStyleOptionFrame*>(option) || !qobject_cast<const QLineEdit*>(widget)
            || qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())
            || qobject_cast<const QComboBox*>(widget->parentWidget())
            || option->palette.base().style() != Qt::SolidPattern)
            return false;
    } else if (element == QStyle::PE_PanelButtonCommand) {
        const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(option);
        if ((knopf && (knopf->features & QStyleOptionButton::Flat))
            || option->palette.button().style() != Qt::SolidPattern)
            return false;
    } else {
        return false;
    }
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || painter->transform().type() > QTransform::TxTranslate || !painter->device()
        || painter->device()->devicePixelRatio() != 1.0 || option->rect.isEmpty() || option->rect.width() > 4000
        || option->rect.height() > 200)
        return false;
    const QTransform& t = painter->transform();
    return t.dx() == qRound(t.dx()) && t.dy() == qRound(t.dy());
}

/// The cache key of the panel `element` of `größe` for `option`: everything of the option the
/// base style may draw it by.
QString panelSchlüssel(QStyle::PrimitiveElement element, const QStyleOption& option, QSize größe)
{
    uint art = uint(option.direction) << 24;
    if (const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(&option))
        art |= uint(rahmen->lineWidth) | (uint(rahmen->midLineWidth) << 4) | (uint(rahmen->features) << 8)
            | (uint(rahmen->frameShape) << 12);
    else if (const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(&option))
        art |= uint(knopf->features) | (1u << 20);
    const QPalette& farben = option.palette;
    return QStringLiteral("tessaro_panel_%1_%2_%3_%4_%5_%6_%7_%8_%9_%10")
        .arg(int(element))
        .arg(größe.width())
        .arg(größe.height())
        .arg(uint(option.state))
        .arg(art)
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

QPixmap ProgrammStil::panelBild(
    PrimitiveElement element, const QStyleOption& option, QSize größe, const QWidget* widget) const
{
    const QString schlüssel = panelSchlüssel(element, option, größe);
    QPixmap bild;
    if (QPixmapCache::find(schlüssel, &bild))
        return bild;
    if (größe.width() > 2 * PanelEnde + 1) {
        // A wide panel is the narrowest one with its middle column repeated: its rounded frame,
        // the dear part, is drawn once per height. The pixels are copied as they are, so the
        // picture is the one the base style draws at this width.
        const QImage schmal = panelBild(element, option, QSize(2 * PanelEnde + 1, größe.height()), widget)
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
        // Drawn at the origin on a clear picture: put on the panel's place, its pixels are those
        // the base style draws there on a background of one colour.
        bild = QPixmap(größe);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        const QRect ursprung(QPoint(0, 0), größe);
        if (const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
            QStyleOptionFrame verschoben = *rahmen;
            verschoben.rect = ursprung;
            QProxyStyle::drawPrimitive(element, &verschoben, &maler, widget);
        } else if (const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
            QStyleOptionButton verschoben = *knopf;
            verschoben.rect = ursprung;
            QProxyStyle::drawPrimitive(element, &verschoben, &maler, widget);
        } else {
            QStyleOption verschoben = option;
            verschoben.rect = ursprung;
            QProxyStyle::drawPrimitive(element, &verschoben, &maler, widget);
        }
    }
    QPixmapCache::insert(schlüssel, bild);
    return bild;
}

void ProgrammStil::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (!zwischenspeicherbar(baseStyle(), element, option, painter, widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->drawPixmap(option->rect.topLeft(), panelBild(element, *option, option->rect.size(), widget));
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
