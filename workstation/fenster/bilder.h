// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include <map>

namespace workstation
{

/// The pictures of the image list kalVORIImage of the toolbars, by image index: names of the
/// freedesktop icon naming scheme, chosen by what the button of the index does.
const std::map<int, const char*>& leistenBilder();
/// The pictures of the vertical main window's entries, by entry index.
const std::map<int, const char*>& eintragsBilder();

/// The file of an icon in the Adwaita theme installed with the system (24 pixels where there is
/// one); empty when the theme has no such icon.
QString bildDatei(const QString& name);
/// An icon by name from the desktop's icon theme, with the installed Adwaita pictures as the
/// fallback; a null icon when neither has it.
QIcon themenBild(const QString& name);

/// The picture of the image list kalVORIImage at an index.
QIcon bildAusListe(int index);
/// The picture of an entry of the vertical main window.
QIcon eintragsBild(int eintrag);

} // namespace workstation
