// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace platform::ui
{
class Image;
class Label;
} // namespace platform::ui

/// The contact block that frmLogo and frmInfo share: the picture box `Picture3` and the six
/// contact labels `Label2(4)`, `Label2(3)`, `Label2(2)`, `Label2(1)`, `Label2(5)`, `Label3`.
namespace framework::dialog::logo
{

/// How a form reads the installation's files (the splash and the about box differ).
struct Regeln
{
    qint64 bildMindestLänge; ///< "logo.gif" is shown when longer than this
    bool textNurMitBild; ///< "logo.txt" is read only when the picture was shown
    qint64 textMindestLänge; ///< a "logo.txt" not longer than this empties the labels (-1: none)
};

/// When "logo.gif" exists in `ordner`: shows it in Picture3, centred in the form, then puts
/// lines 1 … 5 of "logo.txt" into Label2(1 … 5) and line 6 into Label3 (missing lines empty
/// them). Without "logo.gif" the labels keep their texts. A picture that cannot be read is skipped.
void dateienLaden(QWidget* form,
    platform::ui::Image* Picture3,
    platform::ui::Label* Label3,
    const QString& ordner,
    const Regeln& regeln);

/// Centres a window on the primary screen.
void fensterZentrieren(QWidget* fenster);

} // namespace framework::dialog::logo
