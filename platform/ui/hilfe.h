// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/ui_export.h"

#include <QString>

#include <functional>

namespace platform::ui
{

class Form;

/// The help pages of the program (unit `kalVORITesHilfe`, form part): the help folder
/// "Hilfen" found upwards from the program folder and the two pages the main form names, kept
/// once per process in platform::os::hilfe.
namespace Hilfe
{
/// The dialog's page, relative to the help folder ("Dialoge\Allgemeine Dialogsteuerung.htm").
TESSARO_UI_EXPORT QString HilfeSeiteDialog();
TESSARO_UI_EXPORT void setHilfeSeiteDialog(const QString& page);
/// The page of procedure notes ("Nachrichtendialoge\NachrichtenTypen\AUFN.htm").
TESSARO_UI_EXPORT QString HilfeSeiteDurchführungshinweise();
TESSARO_UI_EXPORT void setHilfeSeiteDurchführungshinweise(const QString& page);

/// The folder "Hilfen" of the first folder upwards from `start` (the root included) that has
/// one, with a trailing "/"; empty when none has.
TESSARO_UI_EXPORT QString hilfeVerzeichnisSuchen(const QString& start);
/// The help folder of the program; found once and then remembered, searched again at every
/// call while none is found.
TESSARO_UI_EXPORT QString HilfeVerzeichnis();

/// Opens the dialog's page, or with `durchführungshinweise` True the procedure notes (Missing
/// counts as False), with the desktop's viewer. Answers as platform::os::hilfe::seiteÖffnen:
/// above 32 for success, 3 when no help folder is found, 2 when the page is missing, 31 when no
/// viewer opened it. Nothing is shown to the user when the page cannot be opened.
TESSARO_UI_EXPORT qint32 HilfeAnzeigen(
    Form* form, const platform::automation::Variant& durchführungshinweise = platform::automation::Variant::missing());

/// For tests: the folder the search starts from (empty: the program folder) and the function
/// that opens a page (empty: the desktop's default viewer). Both forget the remembered folder.
TESSARO_UI_EXPORT void setStartVerzeichnis(const QString& folder);
using PageOpener = std::function<bool(const QString& path)>;
TESSARO_UI_EXPORT void setPageOpener(PageOpener opener);
} // namespace Hilfe

} // namespace platform::ui
