// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QProgressBar>

#include <optional>

namespace platform::ui
{

/// Progress bar: `Min`, `Max`, `Value` (error 380 outside Min … Max).
class TESSARO_UI_EXPORT ProgressBar : public ControlBase<QProgressBar>
{
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Value READ Value WRITE setValue)

public:
    explicit ProgressBar(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ProgressBar)

    int Min() const { return minimum(); }
    void setMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void setMax(int max) { setMaximum(max); }
    int Value() const { return value(); }
    void setValue(int value);
    /// Sets the value as `setValue` does, but the bar is drawn with the window's next paint:
    /// `setValue` draws it at once, and with it everything else the window has to draw (the
    /// rows of a list being filled, at every step). For work that lets the event loop in. A
    /// value set back to the one drawn before that paint leaves the drawn bar as it stands.
    void WertVormerken(int value);
    /// Sets Min and Max as `setMin` and `setMax` do, the bar drawn with the window's next paint:
    /// a range that leaves the value outside empties the bar and draws it at once, and with it
    /// everything else the window has to draw.
    void BereichVormerken(int min, int max);

protected:
    void paintEvent(QPaintEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    /// Value and range as last drawn.
    struct Gezeichnet
    {
        int wert = 0;
        int min = 0;
        int max = 0;
        bool operator==(const Gezeichnet&) const = default;
    };
    Gezeichnet jetzt() const { return {value(), minimum(), maximum()}; }
    std::optional<Gezeichnet> m_gezeichnet;
    bool m_prüfungVorgemerkt = false;
};

} // namespace platform::ui
