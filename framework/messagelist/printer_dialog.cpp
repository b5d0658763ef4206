// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/printer_dialog.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_error.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/list_box.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>

namespace framework::messagelist::PrinterDialog
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::AutomationError;

namespace
{

// Works out which printer in the collection belongs to the user and which is the default, then
// carries the result into the print menus and into list widgets. The result is kept in one
// process-wide record: `BenutzerDruckerErmitteln` fills it, `DruckerListeFüllen` triggers that on
// first need, and the index and text getters merely read it, so they answer -1 or "" until then.
// The indices count in the order in which the collection listed the printers during that run.
// Errors that simply mean "no printer" or "no such member" are expected and stay silent, while
// others are reported or logged and then treated as no result.
struct Zustand
{
    bool ermittelt = false;
    qint32 benutzer = -1;
    qint32 standard = -1;
    QString standardText;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

QString benutzerDrucker()
{
    // Without a session the name is empty, which the search treats as "the user has no printer of
    // their own".
    if (!D::Sitzung)
        return {};
    try {
        return platform::automation::toText(
            platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerDrucker")));
    } catch (const AutomationError& fehler) {
        // A session of an older kind keeps no printer of the user.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerdrucker lesen"));
        return {};
    }
}

QString aktuellerName()
{
    try {
        return platform::print::currentPrinter().DeviceName();
    } catch (const AutomationError& fehler) {
        // A system without a printer has no current printer.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Aktuellen Drucker ermitteln"));
        return {};
    }
}

} // namespace

qint32 DruckerAnzahl()
{
    try {
        // The name itself is not needed; reading it is the probe that raises the error when there
        // is no current printer.
        platform::print::currentPrinter().DeviceName();
    } catch (const AutomationError& fehler) {
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Drucker zählen"));
        return 0;
    }
    return qint32(platform::print::Printers().size());
}

void BenutzerDruckerErmitteln()
{
    Zustand& z = zustand();
    // Set before the search, so a run that finds no printer also counts as done and filling a list
    // does not start it again.
    z.ermittelt = true;
    z.benutzer = -1;
    z.standard = -1;
    z.standardText.clear();
    const QString benutzer = benutzerDrucker().toUpper();
    // Must be read before the user's printer is made current further down; afterwards this would
    // answer the user's printer instead of the default.
    const QString aktuell = aktuellerName();
    const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
    for (qint32 i = 0; i < drucker.size(); ++i) {
        const QString& name = drucker.at(i).DeviceName;
        // The user's printer is matched in upper case on both sides, so a stored "laser" finds
        // "Laser"; the default printer has to match exactly.
        if (!benutzer.isEmpty() && name.toUpper() == benutzer)
            z.benutzer = i;
        if (name == aktuell) {
            z.standard = i;
            // The default alone may not end the search while a user's printer is still wanted.
            // With "Laser" (default), "Etiketten" and the user's "etiketten", index 0 sets
            // `standard`, the loop goes on, and index 1 sets `benutzer`.
            if (z.benutzer >= 0 || benutzer.isEmpty())
                break;
        }
    }
    // There is a default printer, but the collection does not list it; it is kept as display text
    // because it has no index.
    if (z.standard < 0 && !aktuell.isEmpty())
        z.standardText = aktuell + QStringLiteral("  --  (Standard/Verborgen)");
    if (z.benutzer >= 0)
        platform::print::setCurrentPrinter(drucker.at(z.benutzer).DeviceName);
    // Comes last because the tool tip shows the current printer, which may just have changed.
    DruckMenüsAktualisieren();
}

void DruckMenüsAktualisieren(QWidget* hauptForm)
{
    if (!hauptForm)
        hauptForm = platform::ui::findForm(D::HauptformName.isEmpty() ? QStringLiteral("frmDialog") : D::HauptformName);
    if (!hauptForm)
        return;
    auto* leiste = hauptForm->findChild<platform::ui::Toolbar*>(QStringLiteral("ToolObjekt"));
    platform::ui::ToolbarButton* knopf = nullptr;
    if (leiste) {
        try {
            knopf = leiste->Buttons(QStringLiteral("Drucken"));
        } catch (const AutomationError& fehler) {
            // A toolbar without this button is an expected case and is not logged; the menu items
            // are still handled.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::CollectionElementNotFound}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Knopf Drucken"));
            knopf = nullptr;
        }
    }
    if (DruckerAnzahl() == 0) {
        for (const char* name : {"mnuObjektDruckerEinrichten", "mnuObjektDrucken"})
            if (auto* a = hauptForm->findChild<QAction*>(QString::fromUtf8(name)))
                a->setEnabled(false);
        if (knopf)
            knopf->setEnabled(false);
        return;
    }
    if (knopf)
        knopf->setToolTipText(aktuellerName());
}

void DruckerListeFüllen(QWidget* liste)
{
    if (!zustand().ermittelt)
        BenutzerDruckerErmitteln();
    const Zustand& z = zustand();
    QStringList namen;
    for (const platform::print::PrinterInfo& p : platform::print::Printers())
        namen << p.DeviceName;
    // Stays -1 when neither printer was found in the collection.
    qint32 wahl = z.benutzer >= 0 ? z.benutzer : z.standard;
    if (wahl < 0 && !z.standardText.isEmpty()) {
        namen << z.standardText;
        // The hidden default goes behind the real printers, so their indices stay valid; with two
        // printers it gets index 2.
        wahl = qint32(namen.size() - 1);
    }
    if (auto* box = qobject_cast<platform::ui::ListBox*>(liste)) {
        box->Clear();
        for (const QString& n : namen)
            box->AddItem(n);
        if (wahl >= 0)
            box->setListIndex(wahl);
    } else if (auto* combo = qobject_cast<QComboBox*>(liste)) {
        combo->clear();
        combo->addItems(namen);
        // -1 is passed on as it is: for the Qt widgets it means that nothing is selected.
        combo->setCurrentIndex(wahl);
    } else if (auto* widget = qobject_cast<QListWidget*>(liste)) {
        widget->clear();
        widget->addItems(namen);
        widget->setCurrentRow(wahl);
    }
}

qint32 BenutzerDruckerIndex()
{
    return zustand().benutzer;
}

qint32 StandardDruckerIndex()
{
    return zustand().standard;
}

QString StandardDruckerText()
{
    return zustand().standardText;
}

void PrinterDialogZurücksetzen()
{
    // Clears `ermittelt` as well, so the next list filling searches again; the current printer
    // that was set stays as it is.
    zustand() = Zustand();
}

} // namespace framework::messagelist::PrinterDialog
