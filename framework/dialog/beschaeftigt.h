// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

class QStatusBar;

namespace framework::dialog::kalVORITesDialog
{

/// The busy display: only when "busy.ico" and "idle.ico" exist in the program folder, the
/// hourglass pointer and the busy or idle picture in the status bar's first panel.
TESSARO_DIALOG_EXPORT void BeschäftigtAnzeigen(bool beschäftigt, QStatusBar* statusBar = nullptr);

/// Whether the busy display shows anything (both pictures exist): callers need to find their
/// status bar only then.
TESSARO_DIALOG_EXPORT bool BeschäftigtBilderVorhanden();

/// Busy display for a scope, as a guard.
class TESSARO_DIALOG_EXPORT Beschäftigt
{
public:
    explicit Beschäftigt(QStatusBar* statusBar = nullptr);
    ~Beschäftigt();
    Beschäftigt(const Beschäftigt&) = delete;
    Beschäftigt& operator=(const Beschäftigt&) = delete;

private:
    QStatusBar* m_statusBar;
};

} // namespace framework::dialog::kalVORITesDialog
