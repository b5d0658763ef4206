// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fenster_speicher.h"

#include "platform/os/seiten_einlesen.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <cstddef>

namespace platform::ui
{

void FensterSpeicherVorbereiten(QWidget* fenster)
{
    if (fenster == nullptr || !fenster->isWindow())
        return;
    QBackingStore* speicher = fenster->backingStore();
    if (speicher == nullptr || !speicher->size().isEmpty() || fenster->size().isEmpty())
        return;
    speicher->resize(fenster->size());
    // A raster store (offscreen, X11) paints into an image; others are left to their first paint.
    QPaintDevice* gerät = speicher->paintDevice();
    if (gerät == nullptr || gerät->devType() != QInternal::Image)
        return;
    auto* bild = static_cast<QImage*>(gerät);
    platform::os::SeitenImHintergrundEinlesen(const_cast<uchar*>(bild->constBits()), std::size_t(bild->sizeInBytes()));
}

} // namespace platform::ui
