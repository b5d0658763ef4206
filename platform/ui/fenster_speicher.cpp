// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fenster_speicher.h"

#include "platform/os/seiten_einlesen.h"
#include "platform/os/start_heap.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>

namespace platform::ui
{

namespace
{

/// Below this a thread costs about as much as the page faults it spares (64 pages).
constexpr qsizetype KleinsterSpeicher = 256 * 1024;

/// Whether the platform's backing store holds its image from its resize on, before the first
/// `beginPaint`: Qt's offscreen and XCB stores do; Wayland's makes its buffer in `beginPaint`, and
/// Qt names the paint device valid only between that and `endPaint`.
bool speicherVorDemMalen()
{
    const QString plattform = QGuiApplication::platformName();
    return plattform == QLatin1String("offscreen") || plattform == QLatin1String("xcb");
}

} // namespace

void FensterSpeicherVorbereiten(QWidget* fenster)
{
    if (!fenster || !fenster->isWindow() || fenster->isVisible() || fenster->testAttribute(Qt::WA_DontShowOnScreen)
        || !fenster->testAttribute(Qt::WA_WState_Created) || !speicherVorDemMalen())
        return;
    QBackingStore* speicher = fenster->backingStore();
    if (!speicher)
        return;
    // The size the first paint gives it (QWidgetRepaintManager resizes it to the window's).
    if (speicher->size() != fenster->size())
        speicher->resize(fenster->size());
    // A backing store in memory draws into an image.
    QPaintDevice* gerät = speicher->paintDevice();
    if (!gerät || gerät->devType() != QInternal::Image)
        return;
    const auto* bild = static_cast<const QImage*>(gerät);
    if (bild->sizeInBytes() < KleinsterSpeicher)
        return;
    platform::os::SeitenImHintergrundEinlesen(bild->constBits(), std::size_t(bild->sizeInBytes()));
}

void FensterBildVormerken(QWidget* fenster)
{
    if (!fenster || !fenster->isWindow() || fenster->isVisible() || fenster->testAttribute(Qt::WA_DontShowOnScreen)
        || !speicherVorDemMalen())
        return;
    // The backing store's image: 32 bits a pixel at the window's size in device pixels.
    const qreal verhältnis = fenster->devicePixelRatioF();
    const QSize pixel = fenster->size() * verhältnis;
    const auto bytes = std::size_t(qMax(0, pixel.width())) * std::size_t(qMax(0, pixel.height())) * 4;
    if (bytes < std::size_t(KleinsterSpeicher))
        return;
    platform::os::StartHeapFensterBild(bytes);
}

} // namespace platform::ui
