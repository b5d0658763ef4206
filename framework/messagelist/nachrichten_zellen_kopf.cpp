// SPDX-License-Identifier: GPL-3.0-or-later
// The header fields of the selected message and the entry test of a grid.
#include "framework/dialog/dialog_zustand.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace framework::messagelist::kalVORITesDialogNachrichten
{

namespace D = framework::dialog::kalVORITesDialog;
using namespace framework::messagelist::intern;

// Shows the stored header fields of the message selected in a combo box in a row of text boxes,
// and tests a grid for entries that count. The display passes its guards first, then reads the
// fields by message number in a single call and hands them out by position. The grid test works on
// the grid it is given and shares no state with the display.
void NachrichtKopfAnzeigen()
{
    // The type name is compared without regard to case; with another dialog object, or none, the
    // text boxes stay untouched.
    if (!D::DialogObjekt || D::DialogObjekt->typeName().compare(QLatin1String("Nachricht"), Qt::CaseInsensitive) != 0)
        return;
    auto* kennung = formElement<platform::ui::ComboBox>(QStringLiteral("comKennung"));
    if (!kennung || kennung->currentIndex() < 0)
        return;
    // The order of this list is the order of the text boxes: element i goes to box i - 1, so
    // "Nummer" (element 1) lands in box 0 and "Herkunft" (element 13) in box 12.
    const Variant werte = felderLesen(D::DialogObjekt,
        {QStringLiteral("Nummer"),
            QStringLiteral("NachrichtenTypVariante"),
            QStringLiteral("Empfänger"),
            QStringLiteral("FallNr"),
            QStringLiteral("FallNrKK"),
            QStringLiteral("NachrichtStatus"),
            QStringLiteral("NachrichtDatum"),
            QStringLiteral("Eingelesen"),
            QStringLiteral("Geprüft"),
            QStringLiteral("Manipuliert"),
            QStringLiteral("Gedruckt"),
            QStringLiteral("Testnachricht"),
            QStringLiteral("Herkunft")},
        QStringLiteral("WHERE Nummer = ") + QString::number(kennung->ItemData(kennung->currentIndex())));
    QWidget* fenster = hauptfenster();
    // The second bound ends the loop early when the answer holds fewer than 13 elements.
    for (qint32 i = 1; i <= 13 && i <= obergrenze(werte); ++i) {
        const QString wert = text(element(werte, i));
        if (wert.isEmpty())
            continue;
        auto* feld = qobject_cast<platform::ui::TextBox*>(platform::ui::findControl(
            fenster, platform::ui::arrayElementName(QStringLiteral("txtStatusAnzeige"), i - 1)));
        if (feld)
            feld->setText(wert);
    }
}

bool GridHatEintrag(platform::ui::Grid* grid)
{
    if (!grid)
        return false;
    // The visit leaves the current cell where the caller had it.
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c) {
            const QString t = grid->TextMatrix(r, c);
            // The comparison is with the exact text: a cell "0" counts as empty, while "0,00" or a
            // single blank counts as an entry.
            if (!t.isEmpty() && t != QLatin1String("0"))
                return true;
        }
    return false;
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
