// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/programm_stil.h"

#include "platform/ui/bild_datei.h"
#include "platform/ui/stueckweise_maler.h"
#include "platform/ui/text_box.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>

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

/// Whether `painter` puts a picture of `rechteck` on whole pixels as it is: not scaled, rotated,
/// half-transparent or in another composition.
bool aufGanzenPixeln(const QPainter* painter, const QRect& rechteck)
{
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || painter->transform().type() > QTransform::TxTranslate || !painter->device()
        || painter->device()->devicePixelRatio() != 1.0 || rechteck.isEmpty() || rechteck.width() > 4000
        || rechteck.height() > 4000)
        return false;
    const QTransform& t = painter->transform();
    return t.dx() == qRound(t.dx()) && t.dy() == qRound(t.dy());
}

/// Sets the `anzahl` pixels from `ziel` on to `farbe`: a few one by one, then the part filled
/// copied after itself, doubling it (a wide panel's or frame's rows are filled pixel by pixel
/// otherwise).
void pixelFüllen(QRgb* ziel, qsizetype anzahl, QRgb farbe)
{
    if (anzahl <= 0)
        return;
    const qsizetype anfang = std::min<qsizetype>(anzahl, 16);
    std::fill(ziel, ziel + anfang, farbe);
    for (qsizetype gefüllt = anfang; gefüllt < anzahl;) {
        const qsizetype stück = std::min(gefüllt, anzahl - gefüllt);
        std::memcpy(ziel + gefüllt, ziel, size_t(stück) * sizeof(QRgb));
        gefüllt += stück;
    }
}

/// Whether the panel `element` (a line edit's or a button's) for `option` may come from the cache:
/// not when its look may depend on more than the key holds (a brush that is no plain colour, a
/// flat button), when the painter would not put the picture on whole pixels as it is (scaled,
/// rotated, half-transparent, another composition), for line edits inside spin and combo boxes,
/// whose panel their box draws, and for a base style other than Fusion, whose drawing was checked
/// against the key. A text box that draws itself until its line edit is built draws its line
/// edit's panel.
bool zwischenspeicherbar(const QStyle* basis,
    QStyle::PrimitiveElement element,
    const QStyleOption* option,
    const QPainter* painter,
    const QWidget* widget)
{
    if (!option || !painter || !basis || basis->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    if (element == QStyle::PE_PanelLineEdit) {
        if (!qstyleoption_cast<const QStyleOptionFrame*>(option)
            || !(qobject_cast<const QLineEdit*>(widget) || qobject_cast<const TextBox*>(widget))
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
    return option->rect.height() <= 200 && aufGanzenPixeln(painter, option->rect);
}

/// `präfix` and the numbers, each after a "_": the text QString::arg made of them, without its
/// search for the lowest place marker once per number (the keys are made at every paint).
template <class... Zahlen> QString schlüsselAus(QLatin1StringView präfix, Zahlen... zahlen)
{
    QString s;
    s.reserve(präfix.size() + 12 * qsizetype(sizeof...(zahlen)));
    s += präfix;
    ((s += QLatin1Char('_'), s += QString::number(zahlen)), ...);
    return s;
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
    return schlüsselAus(QLatin1StringView("tessaro_panel"),
        int(element),
        größe.width(),
        größe.height(),
        uint(option.state),
        art,
        farben.base().color().rgba(),
        farben.window().color().rgba(),
        farben.highlight().color().rgba(),
        farben.button().color().rgba(),
        farben.shadow().color().rgba());
}

/// Columns at each end of a panel that the rounded corners and the ends of its lines may touch;
/// every column between them is the same.
constexpr int PanelEnde = 6;

/// The rows and columns at the ends of a tab widget's or a group box's frame that its corners,
/// lines and title may touch. Every row and every column between them is drawn alike, so a large
/// frame is the small one with its middle row and column repeated.
struct RahmenEnden
{
    int links = 8;
    int oben = 8;
    int rechts = 8;
    int unten = 8;
};

/// The ends of the frame `element` for `option` when it is drawn from its small picture: for the
/// frames of tab widgets and group boxes over Fusion, on painters that put the picture on whole
/// pixels as it is, when the frame is larger than its small picture. The base style draws a large
/// frame with lines and stretched pictures that Qt's raster engine hands, span by span, to a pool
/// of threads it starts for them (from 96 spans on); the small picture is put on with rectangle
/// fills, which it does itself.
std::optional<RahmenEnden> streckbarerRahmen(const QStyle* basis,
    QStyle::PrimitiveElement element,
    const QStyleOption* option,
    const QPainter* painter,
    const QWidget* widget)
{
    if (!option || !painter || !basis || basis->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    RahmenEnden enden;
    if (element == QStyle::PE_FrameGroupBox)
        // The frame starts below the title, which is as high as the text or the check box.
        enden.oben = std::max(option->fontMetrics.height(),
                         basis->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, option, widget))
            + 16;
    else if (element != QStyle::PE_FrameTabWidget)
        return std::nullopt;
    const bool breit = option->rect.width() > enden.links + enden.rechts + 1;
    const bool hoch = option->rect.height() > enden.oben + enden.unten + 1;
    // A group box lower than its frame's picture squeezes the picture's margins.
    if (!aufGanzenPixeln(painter, option->rect) || !(breit || hoch)
        || (element == QStyle::PE_FrameGroupBox && !(breit && hoch)))
        return std::nullopt;
    return enden;
}

/// The cache key of the small picture of the frame `element` of `größe` for `option`.
QString rahmenSchlüssel(
    QStyle::PrimitiveElement element, const QStyleOption& option, QSize größe, const QWidget* widget)
{
    QString art;
    if (const auto* reiter = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option))
        art = QStringLiteral("%1_%2_%3_%4")
                  .arg(int(reiter->shape))
                  .arg(reiter->lineWidth)
                  .arg(reiter->tabBarSize.width())
                  .arg(reiter->selectedTabRect.x());
    else if (const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(&option))
        art = QStringLiteral("%1_%2_%3").arg(uint(rahmen->features)).arg(rahmen->lineWidth).arg(rahmen->midLineWidth);
    if (element == QStyle::PE_FrameGroupBox) {
        // The base style draws a group box without title or check box with a smaller top margin.
        const auto* gruppe = qobject_cast<const QGroupBox*>(widget);
        art += QStringLiteral("_%1_%2_%3")
                   .arg(option.fontMetrics.height())
                   .arg(option.fontMetrics.ascent())
                   .arg(gruppe && !gruppe->isCheckable() && gruppe->title().isEmpty() ? 1 : 0);
    }
    return schlüsselAus(QLatin1StringView("tessaro_rahmen"),
               int(element),
               größe.width(),
               größe.height(),
               uint(option.state),
               int(option.direction),
               option.palette.cacheKey(),
               int(option.palette.currentColorGroup()))
        + QLatin1Char('_') + art;
}

/// The rows `von` … `von + anzahl - 1` of a frame's small picture `bild` as wide as `breite`: the
/// picture's middle column repeated between its `links` and `rechts` end columns.
QImage zeilenVerbreitert(const QImage& bild, int von, int anzahl, int breite, int links, int rechts)
{
    QImage breit(breite, anzahl, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < anzahl; ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(bild.constScanLine(von + y));
        auto* ziel = reinterpret_cast<QRgb*>(breit.scanLine(y));
        if (breite <= bild.width()) {
            std::copy(quelle, quelle + breite, ziel);
            continue;
        }
        std::copy(quelle, quelle + links, ziel);
        pixelFüllen(ziel + links, breite - rechts - links, quelle[links]);
        std::copy(quelle + bild.width() - rechts, quelle + bild.width(), ziel + breite - rechts);
    }
    return breit;
}

/// Whether `basis` is Fusion, whose drawing the program style's was checked against.
bool fusion(const QStyle* basis)
{
    return basis && basis->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

/// The width a wide header section is drawn at before it is widened, and the columns kept at each
/// end: the base style's section has the same pixels in every column between its ends.
constexpr int Kopfbreite = 32;
constexpr int Kopfende = 8;

/// The cache key of a wide header section's widened picture: the option's fields the base style
/// draws a section from, and its size.
QString kopfSchlüssel(const QStyleOptionHeader& option, bool ziel)
{
    return QString::asprintf("tessaro_kopf_%u_%d_%d_%d_%lld_%d_%d_%d_%d_%d_%d",
        uint(option.state),
        int(option.direction),
        option.rect.width(),
        option.rect.height(),
        option.palette.cacheKey(),
        int(option.palette.currentColorGroup()),
        int(option.position),
        int(option.selectedPosition),
        int(option.orientation),
        int(option.sortIndicator),
        ziel ? 1 : 0);
}

/// The header section of `option` as the base style draws it, on a clear picture: drawn
/// `Kopfbreite` wide and widened to the section's width. The widened picture is kept, as the base
/// style keeps its narrow one, so that a repaint of the header only puts it on.
template <class Option> QPixmap breiterKopf(const QStyle* basis, const Option& option, bool ziel, const QWidget* widget)
{
    const QString schlüssel = kopfSchlüssel(option, ziel);
    QPixmap gespeichert;
    if (QPixmapCache::find(schlüssel, &gespeichert))
        return gespeichert;
    Option schmal = option;
    schmal.rect = QRect(0, 0, Kopfbreite, option.rect.height());
    QImage bild(schmal.rect.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    basis->drawControl(QStyle::CE_HeaderSection, &schmal, &maler, widget);
    maler.end();
    gespeichert = QPixmap::fromImage(
        zeilenVerbreitert(bild, 0, bild.height(), option.rect.width(), Kopfende, Kopfende), Qt::NoFormatConversion);
    QPixmapCache::insert(schlüssel, gespeichert);
    return gespeichert;
}

/// Rows of the strip a frame's middle rows are put on with, one after another.
constexpr int Streifenhöhe = 16;

/// What a group box's title size is measured by: the widget's font, the screen and its resolution
/// the font is measured for, and the text.
struct TitelSchlüssel
{
    QFont schrift;
    const QScreen* bildschirm = nullptr;
    int dpi = 0;
    QString text;

    bool operator==(const TitelSchlüssel& andere) const
    {
        return bildschirm == andere.bildschirm && dpi == andere.dpi && text == andere.text && schrift == andere.schrift;
    }
};

size_t qHash(const TitelSchlüssel& schlüssel, size_t seed = 0) noexcept
{
    return qHashMulti(seed, schlüssel.schrift, schlüssel.text, schlüssel.dpi);
}

/// The size of the title `text` in the font of `metrik` as Fusion takes it for a group box (the
/// text's bounding rectangle and two pixels), measured once per key.
QSize titelGröße(const QFontMetrics& metrik, const QWidget* widget, const QString& text)
{
    // The sizes are kept for the GUI thread, where widgets are painted.
    if (QThread::currentThread() != widget->thread())
        return metrik.boundingRect(text).size() + QSize(2, 2);
    static QHash<TitelSchlüssel, QSize> gemessen;
    TitelSchlüssel schlüssel {widget->font(), widget->screen(), widget->logicalDpiY(), text};
    const auto gefunden = gemessen.constFind(schlüssel);
    if (gefunden != gemessen.constEnd())
        return *gefunden;
    if (gemessen.size() >= 1000)
        gemessen.clear();
    const QSize größe = metrik.boundingRect(text).size() + QSize(2, 2);
    gemessen.insert(std::move(schlüssel), größe);
    return größe;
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

void ProgrammStil::amUrsprungZeichnen(
    PrimitiveElement element, const QStyleOption& option, QSize größe, QPainter* maler, const QWidget* widget) const
{
    const QRect ursprung(QPoint(0, 0), größe);
    const auto zeichnen = [&](auto verschoben) {
        verschoben.rect = ursprung;
        QProxyStyle::drawPrimitive(element, &verschoben, maler, widget);
    };
    if (const auto* reiter = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option))
        zeichnen(*reiter);
    else if (const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(&option))
        zeichnen(*rahmen);
    else if (const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(&option))
        zeichnen(*knopf);
    else
        zeichnen(option);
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
            pixelFüllen(ziel + PanelEnde, rechts - PanelEnde, quelle[PanelEnde]);
            std::copy(quelle + PanelEnde + 1, quelle + 2 * PanelEnde + 1, ziel + rechts);
        }
        bild = QPixmap::fromImage(std::move(breit), Qt::NoFormatConversion);
    } else {
        // Drawn at the origin on a clear picture: put on the panel's place, its pixels are those
        // the base style draws there on a background of one colour.
        bild = QPixmap(größe);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        amUrsprungZeichnen(element, option, größe, &maler, widget);
    }
    QPixmapCache::insert(schlüssel, bild);
    return bild;
}

QImage ProgrammStil::rahmenBild(PrimitiveElement element,
    const QStyleOption& option,
    QSize größe,
    QPainter::RenderHints hinweise,
    const QWidget* widget) const
{
    const QString schlüssel
        = rahmenSchlüssel(element, option, größe, widget) + QLatin1Char('_') + QString::number(int(hinweise));
    QPixmap gespeichert;
    if (QPixmapCache::find(schlüssel, &gespeichert))
        return gespeichert.toImage();
    QImage bild(größe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        // Stretched pictures are drawn as the frame's painter draws them, smooth or not.
        maler.setRenderHints(hinweise);
        amUrsprungZeichnen(element, option, größe, &maler, widget);
    }
    QPixmapCache::insert(schlüssel, QPixmap::fromImage(bild, Qt::NoFormatConversion));
    return bild;
}

void ProgrammStil::rahmenZeichnen(PrimitiveElement element,
    const QStyleOption& option,
    QPainter* painter,
    const QWidget* widget,
    int links,
    int oben,
    int rechts,
    int unten) const
{
    const QRect ziel = option.rect;
    const QSize klein(std::min(ziel.width(), links + rechts + 1), std::min(ziel.height(), oben + unten + 1));
    QImage bild = rahmenBild(element, option, klein, painter->renderHints(), widget);
    if (bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto zeilen
        = [&](int von, int anzahl) { return zeilenVerbreitert(bild, von, anzahl, ziel.width(), links, rechts); };
    // The end rows as they are, widened; the middle row, widened, as a strip put on one after
    // another down to the bottom end.
    if (ziel.height() <= klein.height()) {
        painter->drawImage(ziel.topLeft(), zeilen(0, ziel.height()));
        return;
    }
    painter->drawImage(ziel.topLeft(), zeilen(0, oben));
    painter->drawImage(QPoint(ziel.x(), ziel.bottom() + 1 - unten), zeilen(klein.height() - unten, unten));
    const int mitte = ziel.height() - oben - unten;
    const QImage mittelZeile = zeilen(oben, 1);
    QImage streifen(ziel.width(), std::min(Streifenhöhe, mitte), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < streifen.height(); ++y)
        std::memcpy(streifen.scanLine(y), mittelZeile.constScanLine(0), size_t(ziel.width()) * sizeof(QRgb));
    for (int y = 0; y < mitte; y += Streifenhöhe)
        painter->drawImage(QPoint(ziel.x(), ziel.y() + oben + y),
            streifen,
            QRect(0, 0, ziel.width(), std::min(Streifenhöhe, mitte - y)));
}

void ProgrammStil::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (const auto enden = streckbarerRahmen(baseStyle(), element, option, painter, widget)) {
        rahmenZeichnen(element, *option, painter, widget, enden->links, enden->oben, enden->rechts, enden->unten);
        return;
    }
    if (!zwischenspeicherbar(baseStyle(), element, option, painter, widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->drawPixmap(option->rect.topLeft(), panelBild(element, *option, option->rect.size(), widget));
}

void ProgrammStil::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The base style draws a header section once per size on a picture of its own, and the lines
    // along a wide one make the raster engine share them out to its pool's threads.
    const auto* kopf = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element == CE_HeaderSection && kopf && painter && kopf->orientation == Qt::Horizontal
        && option->rect.width() >= 96 && aufGanzenPixeln(painter, option->rect) && fusion(baseStyle())) {
        const auto* kopf2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option);
        painter->drawPixmap(option->rect.topLeft(),
            kopf2 ? breiterKopf(baseStyle(), *kopf2, bool(kopf2->isSectionDragTarget), widget)
                  : breiterKopf(baseStyle(), *kopf, false, widget));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgrammStil::drawComplexControl(
    ComplexControl steuerelement, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    // A scroll bar of 96 pixels or more has lines and fills long enough for the raster engine to
    // share them out to its pool's threads: the base style draws it through a painter that hands
    // them on in pieces.
    if (steuerelement == CC_ScrollBar && option && painter && !painter->hasClipping()
        && std::max(option->rect.width(), option->rect.height()) >= 96 && aufGanzenPixeln(painter, option->rect)
        && fusion(baseStyle())) {
        StückweiserMaler stückweise(painter);
        QPainter maler(&stückweise);
        stückweise.zustandÜbernehmen(maler);
        QProxyStyle::drawComplexControl(steuerelement, option, &maler, widget);
        return;
    }
    QProxyStyle::drawComplexControl(steuerelement, option, painter, widget);
}

QRect ProgrammStil::subControlRect(
    ComplexControl steuerelement, const QStyleOptionComplex* option, SubControl teil, const QWidget* widget) const
{
    const auto* gruppe = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Fusion's title and check box of a group box, the title measured in the widget's font.
    if (steuerelement != CC_GroupBox || (teil != SC_GroupBoxLabel && teil != SC_GroupBoxCheckBox) || !gruppe || !widget
        || !fusion(baseStyle()) || !(gruppe->fontMetrics == widget->fontMetrics()))
        return QProxyStyle::subControlRect(steuerelement, option, teil, widget);
    const QSize text = titelGröße(gruppe->fontMetrics, widget, gruppe->text);
    const int kästchenBreite = pixelMetric(PM_IndicatorWidth, option, widget);
    const int kästchenHöhe = pixelMetric(PM_IndicatorHeight, option, widget);
    const bool ankreuzbar = gruppe->subControls & SC_GroupBoxCheckBox;
    const int breite = text.width() + (ankreuzbar ? kästchenBreite + 5 : 0);
    QRect rechteck;
    if (gruppe->rect.width() > breite) {
        switch (gruppe->textAlignment & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            rechteck.moveLeft((gruppe->rect.width() - breite) / 2);
            break;
        case Qt::AlignRight:
            rechteck.moveLeft(gruppe->rect.width() - breite);
            break;
        default:
            break;
        }
    }
    if (teil == SC_GroupBoxCheckBox) {
        rechteck.setWidth(kästchenBreite);
        rechteck.setHeight(kästchenHöhe);
        rechteck.moveTop(text.height() > kästchenHöhe ? (text.height() - kästchenHöhe) / 2 : 0);
        rechteck.translate(1, 0);
    } else {
        rechteck.setSize(text);
        rechteck.moveTop(1);
        if (ankreuzbar)
            rechteck.translate(kästchenBreite + 5, 0);
    }
    return visualRect(gruppe->direction, gruppe->rect, rechteck);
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
