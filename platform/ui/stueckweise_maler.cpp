// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/stueckweise_maler.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cstdlib>

namespace platform::ui
{

namespace
{

/// The longest piece, in pixels: below the 96 lines of pixels from which the raster engine shares
/// a drawing out to its pool's threads.
constexpr int Stücklänge = 64;

} // namespace

/// The engine of `StückweiserMaler`: takes the state and drawings of its painter and hands them to
/// the target painter, long lines, outlines and fills in pieces.
class StückweiseMalmaschine final : public QPaintEngine
{
public:
    explicit StückweiseMalmaschine(QPainter* ziel)
        : QPaintEngine(AllFeatures)
        , m_ziel(ziel)
    { }

    bool begin(QPaintDevice*) override
    {
        m_ziel->save();
        m_grundTransform = m_ziel->worldTransform();
        m_grundDeckkraft = m_ziel->opacity();
        m_beschnitten = false;
        return true;
    }

    bool end() override
    {
        m_ziel->restore();
        return true;
    }

    Type type() const override { return User; }

    void updateState(const QPaintEngineState& zustand) override
    {
        const DirtyFlags geändert = zustand.state();
        // The transform first: a clip given with it is meant in its coordinates.
        if (geändert & DirtyTransform)
            m_ziel->setWorldTransform(zustand.transform() * m_grundTransform);
        if (geändert & DirtyPen)
            m_ziel->setPen(zustand.pen());
        if (geändert & DirtyBrush)
            m_ziel->setBrush(zustand.brush());
        if (geändert & DirtyBrushOrigin)
            m_ziel->setBrushOrigin(zustand.brushOrigin());
        if (geändert & DirtyFont)
            m_ziel->setFont(zustand.font());
        if (geändert & DirtyBackground)
            m_ziel->setBackground(zustand.backgroundBrush());
        if (geändert & DirtyBackgroundMode)
            m_ziel->setBackgroundMode(zustand.backgroundMode());
        if (geändert & DirtyHints) {
            m_ziel->setRenderHints(~zustand.renderHints(), false);
            m_ziel->setRenderHints(zustand.renderHints(), true);
        }
        if (geändert & DirtyCompositionMode)
            m_ziel->setCompositionMode(zustand.compositionMode());
        if (geändert & DirtyOpacity)
            m_ziel->setOpacity(m_grundDeckkraft * zustand.opacity());
        if (geändert & (DirtyClipRegion | DirtyClipPath))
            beschneiden(zustand, geändert);
        // A painter restored to a state without clip reports it as no clip, yet still enabled.
        if (geändert & DirtyClipEnabled)
            m_ziel->setClipping(zustand.isClipEnabled() && m_beschnitten);
    }

    void drawLines(const QLine* linien, int anzahl) override
    {
        if (!teilbar()) {
            m_ziel->drawLines(linien, anzahl);
            return;
        }
        for (int i = 0; i < anzahl; ++i)
            linieZeichnen(linien[i]);
    }

    void drawLines(const QLineF* linien, int anzahl) override { m_ziel->drawLines(linien, anzahl); }

    void drawRects(const QRect* rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i)
            rechteckZeichnen(rechtecke[i]);
    }

    void drawRects(const QRectF* rechtecke, int anzahl) override { m_ziel->drawRects(rechtecke, anzahl); }
    void drawEllipse(const QRectF& rechteck) override { m_ziel->drawEllipse(rechteck); }
    void drawEllipse(const QRect& rechteck) override { m_ziel->drawEllipse(rechteck); }
    void drawPath(const QPainterPath& pfad) override { m_ziel->drawPath(pfad); }
    void drawPoints(const QPointF* punkte, int anzahl) override { m_ziel->drawPoints(punkte, anzahl); }
    void drawPoints(const QPoint* punkte, int anzahl) override { m_ziel->drawPoints(punkte, anzahl); }
    void drawPolygon(const QPointF* punkte, int anzahl, PolygonDrawMode art) override
    {
        vieleckZeichnen(punkte, anzahl, art);
    }
    void drawPolygon(const QPoint* punkte, int anzahl, PolygonDrawMode art) override
    {
        vieleckZeichnen(punkte, anzahl, art);
    }
    void drawPixmap(const QRectF& ziel, const QPixmap& bild, const QRectF& quelle) override
    {
        m_ziel->drawPixmap(ziel, bild, quelle);
    }
    void drawTiledPixmap(const QRectF& ziel, const QPixmap& bild, const QPointF& versatz) override
    {
        m_ziel->drawTiledPixmap(ziel, bild, versatz);
    }
    void drawImage(const QRectF& ziel,
        const QImage& bild,
        const QRectF& quelle,
        Qt::ImageConversionFlags art = Qt::AutoColor) override
    {
        m_ziel->drawImage(ziel, bild, quelle, art);
    }
    void drawTextItem(const QPointF& punkt, const QTextItem& text) override { m_ziel->drawTextItem(punkt, text); }

private:
    void beschneiden(const QPaintEngineState& zustand, DirtyFlags geändert)
    {
        const Qt::ClipOperation art = zustand.clipOperation();
        m_beschnitten = art != Qt::NoClip;
        if (art == Qt::NoClip) {
            m_ziel->setClipping(false);
        } else if (geändert & DirtyClipRegion) {
            const QRegion gebiet = zustand.clipRegion();
            // One rectangle as a rectangle, as the painter that set it gave it.
            if (gebiet.rectCount() == 1)
                m_ziel->setClipRect(gebiet.boundingRect(), art);
            else
                m_ziel->setClipRegion(gebiet, art);
        } else {
            m_ziel->setClipPath(zustand.clipPath(), art);
        }
    }

    /// Whether the painter draws on whole pixels: not smoothed, and no more than moved.
    bool aufGanzenPixeln() const
    {
        return !m_ziel->testRenderHint(QPainter::Antialiasing)
            && m_ziel->worldTransform().type() <= QTransform::TxTranslate;
    }

    /// Whether the pen draws a line of whole pixels from end to end that its pieces draw alike:
    /// solid, one pixel wide, with square ends, on whole pixels.
    bool teilbar() const
    {
        const QPen& stift = m_ziel->pen();
        return stift.style() == Qt::SolidLine && stift.capStyle() == Qt::SquareCap && stift.widthF() <= 1
            && aufGanzenPixeln();
    }

    /// Draws `linie`, from end to end, in pieces when it runs long along a row or a column.
    void linieZeichnen(const QLine& linie)
    {
        if (linie.y1() == linie.y2() && std::abs(linie.x2() - linie.x1()) >= Stücklänge) {
            const int ende = std::max(linie.x1(), linie.x2());
            for (int x = std::min(linie.x1(), linie.x2()); x <= ende; x += Stücklänge)
                m_ziel->drawLine(x, linie.y1(), std::min(ende, x + Stücklänge - 1), linie.y1());
        } else if (linie.x1() == linie.x2() && std::abs(linie.y2() - linie.y1()) >= Stücklänge) {
            const int ende = std::max(linie.y1(), linie.y2());
            for (int y = std::min(linie.y1(), linie.y2()); y <= ende; y += Stücklänge)
                m_ziel->drawLine(linie.x1(), y, linie.x1(), std::min(ende, y + Stücklänge - 1));
        } else {
            m_ziel->drawLine(linie);
        }
    }

    /// Draws `rechteck` as the target painter draws it: its fill of width × height pixels, then
    /// its outline one pixel further right and down, each corner once. A tall fill goes in bands
    /// of rows, a long outline as its four sides in pieces.
    void rechteckZeichnen(const QRect& rechteck)
    {
        const bool stift = m_ziel->pen().style() != Qt::NoPen;
        const bool füllung = m_ziel->brush().style() != Qt::NoBrush;
        const bool langerRand = stift && (rechteck.width() >= Stücklänge || rechteck.height() >= Stücklänge);
        const bool hoheFüllung = füllung && rechteck.height() >= Stücklänge;
        // The outline of a rectangle one pixel wide or high is left to the engine as it is.
        if ((stift && !teilbar()) || !aufGanzenPixeln() || rechteck.width() < 2 || rechteck.height() < 2
            || !(langerRand || hoheFüllung)) {
            m_ziel->drawRect(rechteck);
            return;
        }
        if (füllung) {
            const QPen gesetzterStift = m_ziel->pen();
            m_ziel->setPen(Qt::NoPen);
            for (int y = rechteck.top(); y <= rechteck.bottom(); y += Stücklänge)
                m_ziel->drawRect(
                    QRect(rechteck.left(), y, rechteck.width(), std::min(Stücklänge, rechteck.bottom() + 1 - y)));
            m_ziel->setPen(gesetzterStift);
        }
        if (stift) {
            const int links = rechteck.left();
            const int oben = rechteck.top();
            const int rechts = rechteck.left() + rechteck.width();
            const int unten = rechteck.top() + rechteck.height();
            linieZeichnen(QLine(links, oben, rechts - 1, oben));
            linieZeichnen(QLine(rechts, oben, rechts, unten - 1));
            linieZeichnen(QLine(rechts, unten, links + 1, unten));
            linieZeichnen(QLine(links, unten, links, oben + 1));
        }
    }

    template <typename Punkt> void vieleckZeichnen(const Punkt* punkte, int anzahl, PolygonDrawMode art)
    {
        switch (art) {
        case PolylineMode:
            m_ziel->drawPolyline(punkte, anzahl);
            break;
        case ConvexMode:
            m_ziel->drawConvexPolygon(punkte, anzahl);
            break;
        case WindingMode:
            m_ziel->drawPolygon(punkte, anzahl, Qt::WindingFill);
            break;
        case OddEvenMode:
            m_ziel->drawPolygon(punkte, anzahl, Qt::OddEvenFill);
            break;
        }
    }

    QPainter* m_ziel;
    QTransform m_grundTransform;
    qreal m_grundDeckkraft = 1;
    /// Whether the painter's own clip is set (not reset to none).
    bool m_beschnitten = false;
};

StückweiserMaler::StückweiserMaler(QPainter* ziel)
    : m_ziel(ziel)
    , m_maschine(std::make_unique<StückweiseMalmaschine>(ziel))
{ }

StückweiserMaler::~StückweiserMaler() = default;

void StückweiserMaler::zustandÜbernehmen(QPainter& maler) const
{
    maler.setPen(m_ziel->pen());
    maler.setBrush(m_ziel->brush());
    maler.setBrushOrigin(m_ziel->brushOrigin());
    maler.setFont(m_ziel->font());
    maler.setBackground(m_ziel->background());
    maler.setBackgroundMode(m_ziel->backgroundMode());
    maler.setRenderHints(m_ziel->renderHints());
    maler.setLayoutDirection(m_ziel->layoutDirection());
}

QPaintEngine* StückweiserMaler::paintEngine() const
{
    return m_maschine.get();
}

int StückweiserMaler::metric(PaintDeviceMetric metrik) const
{
    const QPaintDevice* gerät = m_ziel->device();
    switch (metrik) {
    case PdmWidth:
        return gerät->width();
    case PdmHeight:
        return gerät->height();
    case PdmWidthMM:
        return gerät->widthMM();
    case PdmHeightMM:
        return gerät->heightMM();
    case PdmNumColors:
        return gerät->colorCount();
    case PdmDepth:
        return gerät->depth();
    case PdmDpiX:
        return gerät->logicalDpiX();
    case PdmDpiY:
        return gerät->logicalDpiY();
    case PdmPhysicalDpiX:
        return gerät->physicalDpiX();
    case PdmPhysicalDpiY:
        return gerät->physicalDpiY();
    case PdmDevicePixelRatio:
        return int(gerät->devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return int(gerät->devicePixelRatio() * QPaintDevice::devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metrik);
}

} // namespace platform::ui
