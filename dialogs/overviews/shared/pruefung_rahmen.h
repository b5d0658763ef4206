// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/frame.h"

namespace platform::ui
{
class Label;
class ProgressBar;
} // namespace platform::ui

namespace uebersichten
{

/// The frame "Prüfung" of a re-check run: three rows "gesamt", "ok" and "fehlerhaft", each with
/// its bar (`prgPrüfungFortschritt`, `prgOK`, `prgFehler`) and its counter (`lblGes`, `lblOK`,
/// `lblFehler`) in the form count + "(" + total + ")". Shown for the run only.
class PrüfungsRahmen : public platform::ui::Frame
{
public:
    explicit PrüfungsRahmen(QWidget* eltern);

    /// Counters "0(0)", bars at their minimum, the frame shown; with n > 0 the counters read
    /// "0(" + n + ")" and the bars run up to n + 1.
    void beginnen(int n);
    /// The run reached message j; `ok` and `fehlerhaft` are the counts so far.
    void stand(int j, int ok, int fehlerhaft);
    /// The overall bar at its end and the frame hidden.
    void beenden();

    platform::ui::ProgressBar* prgPrüfungFortschritt = nullptr;
    platform::ui::ProgressBar* prgOK = nullptr;
    platform::ui::ProgressBar* prgFehler = nullptr;
    platform::ui::Label* lblGes = nullptr;
    platform::ui::Label* lblOK = nullptr;
    platform::ui::Label* lblFehler = nullptr;

private:
    int m_gesamt = 0;
};

} // namespace uebersichten
