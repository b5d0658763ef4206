// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/hilfe.h"

#include "platform/automation/coerce.h"
#include "platform/os/hilfe.h"
#include "platform/ui/app.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::ui::Hilfe
{

namespace
{

// Connects the form side of the program to platform::os::hilfe, which keeps the two page names and
// the help folder. What is kept here, once per process, is the folder the search starts from and
// the function that opens a page; an empty value selects the default when a call needs it.
// Changing either one also makes the lower layer forget its folder.
struct Zustand
{
    QString start;
    PageOpener opener;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

QString startVerzeichnis()
{
    return zustand().start.isEmpty() ? App::Path() : zustand().start;
}

} // namespace

QString HilfeSeiteDialog()
{
    return platform::os::hilfe::seiteDialog();
}

void setHilfeSeiteDialog(const QString& page)
{
    // The call yields a reference to the stored name, so the assignment changes what the getter
    // returns.
    platform::os::hilfe::seiteDialog() = page;
}

QString HilfeSeiteDurchführungshinweise()
{
    return platform::os::hilfe::seiteDurchführungshinweise();
}

void setHilfeSeiteDurchführungshinweise(const QString& page)
{
    platform::os::hilfe::seiteDurchführungshinweise() = page;
}

QString hilfeVerzeichnisSuchen(const QString& start)
{
    return platform::os::hilfe::verzeichnisSuchen(start);
}

QString HilfeVerzeichnis()
{
    return platform::os::hilfe::verzeichnis(startVerzeichnis());
}

qint32 HilfeAnzeigen(Form*, const platform::automation::Variant& durchführungshinweise)
{
    // Missing is tested first, so toBoolean never gets a Missing argument.
    const bool hinweise = !durchführungshinweise.isMissing() && platform::automation::toBoolean(durchführungshinweise);
    const PageOpener& öffnen = zustand().opener;
    return platform::os::hilfe::seiteÖffnen(
        startVerzeichnis(), hinweise, öffnen ? öffnen : PageOpener([](const QString& path) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        }));
}

void setStartVerzeichnis(const QString& folder)
{
    zustand().start = folder;
    // A folder remembered from the old start would otherwise still be answered.
    platform::os::hilfe::verzeichnisVergessen();
}

void setPageOpener(PageOpener opener)
{
    zustand().opener = std::move(opener);
    platform::os::hilfe::verzeichnisVergessen();
}

} // namespace platform::ui::Hilfe
