// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/care/eln_abr/nachricht_105.h"

#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/pruef_fehler.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace eln
{

using platform::automation::SafeArray;

// Adapts the standard message module to these billing messages: it hands the base class eight
// column titles for the error grid, tells the side of a message kind, and copies check errors into
// the main form's grid. The two document methods are static and touch only the fields passed in;
// they mirror each other, so a change of field order or element offset in one must be made in the
// other.
KALVORITesDialogNachricht105::KALVORITesDialogNachricht105()
    : StandardNachrichtenModul({QStringLiteral("Datei"),
        QStringLiteral("Datum"),
        QStringLiteral("Zeit"),
        QStringLiteral("Datei-Absender"),
        QStringLiteral("Datei-Nummer"),
        QStringLiteral("Nachricht-Gruppe-Nummer"),
        QStringLiteral("Nachricht"),
        QStringLiteral("DateiNr.")})
{ }

QString KALVORITesDialogNachricht105::NachrichtenTypSeite(const QString& kennung)
{
    // Kinds are compared whole and by case, so "ELNABR" matches none and gives an empty side.
    if (kennung == QLatin1String("SLGA") || kennung == QLatin1String("SLGA-R") || kennung == QLatin1String("SLGA-L")
        || kennung == QLatin1String("SLLA"))
        return QStringLiteral("KH");
    if (kennung == QLatin1String("SLZA"))
        return QStringLiteral("KK");
    if (kennung == QLatin1String("FEHL105") || kennung == QLatin1String("FEHL"))
        return QStringLiteral("FEHL");
    return {};
}

void KALVORITesDialogNachricht105::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    framework::dialog::HauptForm* form = framework::dialog::kalVORITesVorgabe::Hauptform();
    // The grid is looked up by its name in the main form's window. Without a form, window or grid
    // the errors are not shown and nothing else happens.
    auto* grid = form && form->fenster()
        ? qobject_cast<platform::ui::Grid*>(platform::ui::findControl(form->fenster(), QStringLiteral("grdFehler")))
        : nullptr;
    if (!grid)
        return;
    // Runs before the count is checked, so an empty error list sets the grid up anew as well.
    FehlerGridInitialisieren(grid);
    const qint32 anzahl = framework::message::PrüfFehlerAnzahl(fehlerListe);
    if (anzahl == 0)
        return;
    // One row more than there are errors, as row 0 holds the titles.
    grid->setRows(anzahl + 1);
    for (qint32 i = 1; i <= anzahl; ++i) {
        const Variant& fehler = fehlerListe.asArray().at(i);
        grid->setTextMatrix(i, 0, QString::number(i));
        for (int spalte = 1; spalte <= 10; ++spalte) {
            // Column n shows element n + 1: column 1 takes element 2 and column 10 takes element
            // 11. Only column 4 is cut, so a text of 90 characters shows its first 70.
            const QString text = framework::message::ElementText(fehler, spalte + 1);
            grid->setTextMatrix(i, spalte, spalte == 4 ? text.left(70) : text);
        }
    }
}

Variant KALVORITesDialogNachricht105::FehlerPositionKKLesen()
{
    return framework::message::FehlerpositionLeer();
}

void KALVORITesDialogNachricht105::DokumentIDFüllen(const Variant& segment, const QList<platform::ui::TextBox*>& felder)
{
    // The values follow the layout name and the tag, so field 0 gets element 2 and field 2 gets
    // element 4. Null fields are skipped without shifting the others.
    for (int i = 0; i < felder.size(); ++i)
        if (felder[i])
            felder[i]->setText(framework::message::ElementText(segment, i + 2));
}

Variant KALVORITesDialogNachricht105::DokumentIDAuslesen(const QList<platform::ui::TextBox*>& felder)
{
    QStringList werte;
    // A null field still adds an empty value; leaving it out would move the later values one
    // element forward.
    for (platform::ui::TextBox* f : felder)
        werte << (f ? f->Text() : QString());
    // A segment is built even from empty fields; whether one is wanted is for the caller to
    // decide.
    return Variant(DBFunctions::SegmentBauen(QStringLiteral("elnDOK"), werte));
}

} // namespace eln
