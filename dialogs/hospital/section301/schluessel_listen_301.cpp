// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/schluessel_listen_301.h"

#include "framework/dialog/listen.h"

namespace section301
{

void SchlüsselListenEinrichten(const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, bool& gefüllt)
{
    namespace D = framework::dialog::kalVORITesDialog;
    if (gefüllt) {
        QList<QComboBox*> combos;
        for (const auto& [verzeichnis, liste] : registrierungen)
            combos += liste;
        D::AuswahlListenZurücksetzen(combos);
        return;
    }
    D::SchlüsselListenFüllen(registrierungen);
    // Set only once the fill has returned: if that throws, the caller's flag stays false and the
    // next call reads the lists again instead of merely resetting the combos.
    gefüllt = true;
}

} // namespace section301
