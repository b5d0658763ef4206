// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/anhang_menue_verbinden.h"

#include "platform/ui/events.h"

#include <QAction>
#include <QMenu>

namespace framework::dialog
{

// Serves the whole menu through its one triggered signal and picks the callback by the chosen
// action's object name, so entries need no connection of their own. Actions with other names are
// ignored.
void AnhangMenüVerbinden(QMenu* menü, QObject* kontext, std::function<void(int)> eintrag, std::function<void()> ausgabe)
{
    if (!menü)
        return;
    QObject::connect(menü,
        &QMenu::triggered,
        kontext,
        [eintrag = std::move(eintrag), ausgabe = std::move(ausgabe)](QAction* aktion) {
            platform::ui::runEvent([&] {
                static const QString präfix = QStringLiteral("mnuAnhang_");
                const QString name = aktion->objectName();
                // "mnuAnhangAusgabe" lacks the underscore and so fails this test; "mnuAnhang_3"
                // gives 3.
                if (name.startsWith(präfix))
                    eintrag(name.mid(präfix.size()).toInt());
                else if (ausgabe && name == QLatin1String("mnuAnhangAusgabe"))
                    ausgabe();
            });
        });
}

} // namespace framework::dialog
