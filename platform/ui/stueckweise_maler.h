// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QPaintDevice>

#include <memory>

class QPainter;

namespace platform::ui
{

class StückweiseMalmaschine;

/// A paint device whose painter draws on another, active painter (`ziel`) what it is given, with
/// the same state, transform and clip, but a long line along a row or column of pixels, the
/// outline of a long rectangle and the fill of a tall rectangle in pieces of at most 64 pixels.
/// The raster engine hands every run of 96 lines of pixels or more it draws at once to the
/// threads of Qt's pool, which it starts for that; a piece never reaches that. The pixels are the
/// same: each piece covers the pixels the whole covers, each once. Open a QPainter on it while
/// `ziel` paints and has no clip of its own; `ziel`'s state is as before once that painter ends.
class TESSARO_UI_EXPORT StückweiserMaler final : public QPaintDevice
{
public:
    explicit StückweiserMaler(QPainter* ziel);
    ~StückweiserMaler() override;
    StückweiserMaler(const StückweiserMaler&) = delete;
    StückweiserMaler& operator=(const StückweiserMaler&) = delete;

    QPaintEngine* paintEngine() const override;
    /// Gives `maler`, open on this device, the state of the target painter: pen, brush and its
    /// origin, font, background, render hints and layout direction, as a painter begun on the
    /// target's widget has them.
    void zustandÜbernehmen(QPainter& maler) const;

protected:
    int metric(PaintDeviceMetric metrik) const override;

private:
    QPainter* m_ziel;
    std::unique_ptr<StückweiseMalmaschine> m_maschine;
};

} // namespace platform::ui
