// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fenster_speicher.h"

#include "platform/os/seiten_einlesen.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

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
    // The raster stores (offscreen, X11's shared memory, Wayland's after its first buffer) paint
    // into an image; others are left to their first paint.
    QPaintDevice* gerät = speicher->paintDevice();
    if (gerät == nullptr || gerät->devType() != QInternal::Image)
        return;
    auto* bild = static_cast<QImage*>(gerät);
    platform::os::SeitenImHintergrundEinlesen(const_cast<uchar*>(bild->constBits()), std::size_t(bild->sizeInBytes()));
}

} // namespace platform::ui
