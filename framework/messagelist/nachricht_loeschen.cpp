// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/nachricht_loeschen.h"

#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/ui/grid.h"

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;

void NachrichtLöschen(platform::ui::Grid* grid)
{
    if (!grid || V::Bearbeitungsmodus != V::Anzeigen)
        return;
    grid->setCol(0);
    const QString nummerText
        = grid->Row() >= 0 && grid->Row() < grid->Rows() ? grid->TextMatrix(grid->Row(), 0) : QString();
    if (nummerText.isEmpty())
        return;
    if (framework::dialog::Meldung(
            QStringLiteral("Soll die Nachricht Nr. ") + nummerText + QStringLiteral(" gelöscht werden?"),
            K::JaNein | K::Ausrufezeichen | K::ZweiterStandard,
            QStringLiteral("Nachricht ") + nummerText + QStringLiteral(" löschen"))
        != A::Ja)
        return;
    const qint32 nummer = nummerText.trimmed().toInt();
    ObjectRef nachricht;
    D::BeschäftigtAnzeigen(true);
    try {
        nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::callMethod(nachricht,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
        if (!platform::automation::toBoolean(platform::automation::getProperty(nachricht, QStringLiteral("EOF")))) {
            const QString status = platform::automation::toText(
                platform::automation::getProperty(nachricht, QStringLiteral("NachrichtStatus")));
            if (status == QLatin1String("L")) {
                if (framework::dialog::Meldung(QStringLiteral("Soll die Nachrichtnummer ") + QString::number(nummer)
                            + QStringLiteral(" physikalisch gelöscht werden?"),
                        K::JaNein | K::Kritisch | K::ZweiterStandard)
                    == A::Ja)
                    platform::automation::callMethod(nachricht, QStringLiteral("Delete"), {});
            } else {
                D::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
            }
        }
        platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"), {});
        nachricht.reset();
        D::BeschäftigtAnzeigen(false);
        if (framework::dialog::HauptForm* form = V::Hauptform())
            form->ObjektLesen();
    } catch (const AutomationError& fehler) {
        const framework::dialog::HauptForm* form = V::Hauptform();
        framework::dialog::Meldung(QStringLiteral("Modul:\t") + (form ? form->msDialogName() : QString())
                + QStringLiteral(":NachrichtLöschen\r\nFehler:\t") + QString::number(fehler.number())
                + QStringLiteral("\r\n\t") + fehler.description(),
            K::NurOK);
        if (nachricht) {
            try {
                platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"), {});
            } catch (const AutomationError&) {
                // the record set may not have been opened
            }
        }
        D::BeschäftigtAnzeigen(false);
    }
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
