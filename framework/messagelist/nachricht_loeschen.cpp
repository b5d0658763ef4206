// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/nachricht_loeschen.h"

#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zustand.h"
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

// Deletes the message of the selected grid row in two stages, guarded by checks that return before
// the server is used. Row, right, row permission and the user's answer come first; then the
// server's record decides by its current status whether the message is refused, marked or removed.
// The handle nachricht tells the error path whether an object is left to close, and entfernt tells
// whether the main form has something to read again. The busy display is switched off on both
// paths.
void NachrichtLöschen(platform::ui::Grid* grid)
{
    if (!grid || V::Bearbeitungsmodus != V::Anzeigen)
        return;
    // Moves the current cell to column 0 and leaves the row as it is.
    grid->setCol(0);
    const int zeile = grid->Row();
    // An empty first cell marks a row that shows no message, for instance in an empty list.
    if (zeile < 0 || zeile >= grid->Rows() || grid->TextMatrix(zeile, 0).isEmpty())
        return;
    // Column 0 shows the grid row number: the message is the row's own, from the row memory.
    const qint32 nummer = intern::zahl(intern::element(intern::element(ListenNummern, 0), zeile));
    // A row memory that gives no positive number has no message to delete, even if the cell shows
    // text.
    if (nummer <= 0)
        return;
    const QString nummerText = QString::number(nummer);
    // The rights are checked here, not only by the buttons a dialog shows.
    if (!intern::sitzungsRecht(QStringLiteral("BerechtigungNachrichtÄndern"))) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu löschen!"),
            K::Ausrufezeichen,
            QStringLiteral("Nachricht löschen"));
        return;
    }
    // Only a real Boolean True lets the row pass. Empty, from a row without an entry, or a number
    // such as -1 counts as not permitted.
    const Variant erlaubt = intern::element(intern::element(ListenBerechtigungen, 0), zeile);
    if (!erlaubt.isBoolean() || !erlaubt.asBoolean()) {
        framework::dialog::Meldung(
            QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht zu löschen."), K::Ausrufezeichen);
        return;
    }
    // The second button is the default, so pressing Enter at once answers No.
    if (framework::dialog::Meldung(
            QStringLiteral("Soll die Nachricht Nr. ") + nummerText + QStringLiteral(" gelöscht werden?"),
            K::JaNein | K::Ausrufezeichen | K::ZweiterStandard,
            QStringLiteral("Nachricht ") + nummerText + QStringLiteral(" löschen"))
        != A::Ja)
        return;
    // Declared outside the try block so that the error path can still close the record set.
    ObjectRef nachricht;
    bool entfernt = false;
    // Switched on after the first question; each way out from here must switch it off again.
    D::BeschäftigtAnzeigen(true);
    try {
        nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // The condition is built from the checked integer, for example "Nummer = 4711", so it
        // selects by number alone.
        platform::automation::callMethod(nachricht,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
        // At EOF the message is no longer there: nothing is changed, but the main form still reads
        // again below.
        if (!platform::automation::toBoolean(platform::automation::getProperty(nachricht, QStringLiteral("EOF")))) {
            const QString status = platform::automation::toText(
                platform::automation::getProperty(nachricht, QStringLiteral("NachrichtStatus")));
            // The status is read from the server now rather than taken from the list, which may be
            // out of date.
            if (status == QLatin1String("S")) {
                // A cut-off message belongs to its transfer file: it is not deleted.
                framework::dialog::Meldung(
                    QStringLiteral("Nachricht im Status abgegrenzt darf nicht gelöscht werden!"), K::Ausrufezeichen);
            } else if (status == QLatin1String("L")) {
                // Reached on the second deletion: the first set the status to "L", this one offers
                // to remove the record. Answering No leaves it at "L".
                if (framework::dialog::Meldung(QStringLiteral("Soll die Nachrichtnummer ") + QString::number(nummer)
                            + QStringLiteral(" physikalisch gelöscht werden?"),
                        K::JaNein | K::Kritisch | K::ZweiterStandard)
                    == A::Ja) {
                    platform::automation::callMethod(nachricht, QStringLiteral("Delete"), {});
                    // Set after Delete has returned, so an error there does not count as removed.
                    entfernt = true;
                }
            } else {
                D::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
            }
        }
        platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"), {});
        // Clears the handle once the record set is closed. If ObjektLesen then fails, the error
        // path finds no object and does not close it a second time.
        nachricht.reset();
        D::BeschäftigtAnzeigen(false);
        // A message removed for good has nothing left to read again.
        if (framework::dialog::HauptForm* form = V::Hauptform(); form && !entfernt)
            form->ObjektLesen();
    } catch (const AutomationError& fehler) {
        // There may be no main form; the dialog name in the message is then empty.
        const framework::dialog::HauptForm* form = V::Hauptform();
        framework::dialog::Meldung(QStringLiteral("Modul:\t") + (form ? form->msDialogName() : QString())
                + QStringLiteral(":NachrichtLöschen\r\nFehler:\t") + QString::number(fehler.number())
                + QStringLiteral("\r\n\t") + fehler.description(),
            K::NurOK);
        // Empty when creating the object itself failed, or when it had already been closed.
        if (nachricht) {
            try {
                // Has its own try block, because an error here would otherwise leave the function
                // with the busy display on. It is only logged, as the user has already seen the
                // first error.
                platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"), {});
            } catch (const AutomationError& folge) {
                framework::dialog::FehlerProtokollieren(folge, QStringLiteral("NachrichtLöschen - CloseRecordSet"));
                // the record set may not have been opened
            }
        }
        D::BeschäftigtAnzeigen(false);
    }
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
