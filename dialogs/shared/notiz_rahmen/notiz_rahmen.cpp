// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/notiz_rahmen/notiz_rahmen.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/text_box.h"

#include <QStringList>

namespace notizrahmen
{

// Assembles the note frame of a message at fixed coordinates; `art` supplies only the captions,
// the height, the button position and the style of the status list. The returned struct holds
// plain pointers, so copying or dropping it deletes nothing. A click does no work here but reaches
// the caller through `knopf` with the button's index.
Rahmen Bauen(QWidget* eltern, const Art& art, QObject* empfänger, const std::function<void(int)>& knopf)
{
    using platform::ui::CommandButton;
    Rahmen r;
    r.rahmen = new platform::ui::Frame(eltern);
    r.rahmen->setObjectName(QStringLiteral("frmBearbeitungsStatus"));
    r.rahmen->setCaption(art.titel);
    r.rahmen->resize(425, art.höhe);
    r.status = new platform::ui::ComboBox(r.rahmen);
    r.status->setObjectName(QStringLiteral("cmbBearbeitungsStatus"));
    if (art.auswahlListe)
        r.status->setStyle(2);
    r.status->setGeometry(10, 20, 250, 22);
    r.notiz = new platform::ui::TextBox(r.rahmen);
    r.notiz->setObjectName(QStringLiteral("txtBearbeitungsStatus"));
    r.notiz->setMultiLine(true);
    r.notiz->setScrollBars(2);
    r.notiz->setGeometry(10, 48, 405, 70);
    r.system = new platform::ui::TextBox(r.rahmen);
    r.system->setObjectName(QStringLiteral("txtSystemMeldungen"));
    r.system->setMultiLine(true);
    r.system->setScrollBars(2);
    r.system->setLocked(true);
    r.system->setGeometry(10, 122, 405, 52);
    const QStringList knöpfe {QStringLiteral("&Speichern"), QStringLiteral("&Löschen"), art.schließen};
    for (int i = 0; i < 3; ++i) {
        auto* k = new CommandButton(r.rahmen);
        k->setObjectName(QStringLiteral("cmdBearbeitungsStatus_") + QString::number(i));
        k->setCaption(knöpfe[i]);
        // Buttons 0 and 1 start at 10 and 110; the closing button runs from 385 to 415, flush with
        // the text boxes (10 + 405).
        k->setGeometry(i == 2 ? 385 : 10 + 100 * i, art.knopfOben, i == 2 ? 30 : 90, art.knopfHöhe);
        // Captured by value, since `i` and perhaps `knopf` are gone when a click arrives;
        // destroying `empfänger` drops the connection.
        QObject::connect(k, &CommandButton::Click, empfänger, [knopf, i] { knopf(i); });
    }
    r.rahmen->setAutoFillBackground(true);
    r.rahmen->hide();
    return r;
}

} // namespace notizrahmen
