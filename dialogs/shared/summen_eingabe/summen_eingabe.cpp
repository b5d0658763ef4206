// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/summen_eingabe/summen_eingabe.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_error.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QSignalBlocker>

namespace summeneingabe
{

// Sets up the date, totals and menu controls of a summary statement's form and reports a refused
// message. No state is kept between calls; the caller hands over the controls each time. The date
// text decides which of two overlaid controls shows, and the picker is filled from it.
// FelderLeeren changes texts and EingabeÖffnen enabled states, so an empty, open entry takes both
// calls. MenüVerbinden leads the menu's actions into one callback that tells them apart by a key
// text.
void RechnungsDatumAnzeigen(
    platform::ui::TextBox* text, platform::ui::DatePicker* picker, const QRect& offen, const QRect& zu)
{
    const QString t = text->Text();
    if (framework::message::hauptform::NachrichtenVorlage::DatumJJJJMMTTGültig(t)) {
        // Holds the picker's signals back to the end of this block, the early return in the
        // handler included.
        const QSignalBlocker still(picker);
        try {
            // "20240315" becomes 15 March 2024; the null QTime counts as midnight, so the picker
            // gets the whole number 45366.
            picker->setValue(platform::automation::Variant::date(
                platform::automation::toOADate(QDateTime(QDate::fromString(t, QStringLiteral("yyyyMMdd")), QTime()))));
        } catch (const platform::automation::AutomationError& fehler) {
            // A value the picker refuses as invalid goes unlogged, other automation errors are
            // logged. Both return before the layout changes, so the two controls keep the place
            // and visibility they had.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::InvalidPropertyValue}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Datum zeigen"));
            return;
        }
        picker->setGeometry(offen);
        picker->raise();
        text->setVisible(false);
    } else {
        text->setVisible(true);
        picker->setGeometry(zu);
    }
}

void FelderLeeren(const SummenFelder& f)
{
    // The pointers are used unchecked, here and in EingabeÖffnen, while SummenFelder starts them
    // as null: fill the struct first.
    for (platform::ui::TextBox* t : {f.status, f.klartext, f.gesamt, f.brutto, f.zuzahlung})
        t->setText(QString());
}

void EingabeÖffnen(const SummenFelder& f)
{
    f.grid->setEnabled(true);
    f.übernehmen->setEnabled(false);
    f.ändern->setEnabled(true);
    f.löschen->setEnabled(true);
    for (platform::ui::TextBox* t : {f.status, f.gesamt, f.brutto, f.zuzahlung})
        t->setEnabled(true);
    f.klartext->setEnabled(false);
}

void MenüVerbinden(QWidget* form, const std::function<void(const QString&)>& funktion)
{
    // The key is not always the end of the action's name: "mnuGesamtExportieren" calls `funktion`
    // with "Export". An action the form lacks is skipped. Each connection holds its own copy of
    // `funktion` and key, so the caller's may end after this call.
    for (const auto& [name, schlüssel] : {std::pair {"mnuGesamtAnlegen", "Anlegen"},
             std::pair {"mnuGesamtAnzeigen", "Anzeigen"},
             std::pair {"mnuGesamtÄndern", "Ändern"},
             std::pair {"mnuGesamtLöschen", "Löschen"},
             std::pair {"mnuGesamtDrucken", "Drucken"},
             std::pair {"mnuGesamtExportieren", "Export"},
             std::pair {"mnuGesamtRadieren", "Radieren"},
             std::pair {"mnuGesamtRückgängig", "Rückgängig"},
             std::pair {"mnuGesamtPrüfen", "Prüfen"},
             std::pair {"mnuGesamtPrüfungÜbergehen", "Prüfung übegehen"},
             std::pair {"mnuGesamtHilfe", "Hilfe"}})
        if (auto* a = form->findChild<QAction*>(QString::fromUtf8(name)))
            platform::ui::AktionVerbinden(a, form, [funktion, s = QString::fromUtf8(schlüssel)] { funktion(s); });
}

void FremdeAbrechnungMelden(qint32 krankenhausNr)
{
    namespace D = framework::dialog::kalVORITesDialog;
    using platform::automation::Variant;
    // Complete as it stands: the hospital is only appended, so an automation error below still
    // leaves a whole message to show.
    QString text = QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht anzuzeigen.");
    try {
        const platform::automation::ObjectRef haus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
        const auto feld = [&haus, krankenhausNr](const char* name) {
            const Variant v = platform::automation::callMethod(haus,
                QStringLiteral("FeldLesen"),
                {Variant(QString::fromUtf8(name)),
                    Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(krankenhausNr))});
            return v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v);
        };
        const QString ik = feld("IK");
        // The name is read before += changes the text, so an error there leaves no half sentence.
        // Without an IK the name is not asked for.
        if (!ik.isEmpty())
            text
                += QStringLiteral("\r\nSie benötigen zur Anzeige die Berechtigung für das zugeordnete Krankenhaus:\r\n")
                + ik + QStringLiteral(" - ") + feld("Name");
    } catch (const platform::automation::AutomationError& fehler) {
        // Without the hospital's record the message names none.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenhaus der Nachricht lesen"));
    }
    framework::dialog::Meldung(text);
}

} // namespace summeneingabe
