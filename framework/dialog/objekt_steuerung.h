// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

#include <functional>

class QComboBox;
class QListWidget;
class QUrl;

namespace platform::ui
{
class Form;
}

namespace framework::dialog
{

class HauptForm;

/// The object controller behind every main form: the four modes, the search and the selection
/// list, loading, saving, deleting, printing and exporting `DialogObjekt`, and the toolbar keys.
namespace kalVORITesVorgabe
{

using platform::automation::Variant;

enum Modus : qint16 { Löschen = 1, Anlegen = 2, Ändern = 3, Anzeigen = 4 };

/// The current mode.
TESSARO_DIALOG_EXPORT extern qint16 Bearbeitungsmodus;
/// The criteria of `DialogObjekt`, copied once at the start.
TESSARO_DIALOG_EXPORT extern KriterienListe Kriterien;
/// Hospital IK to hospital name, filled by the hospital case dialog.
TESSARO_DIALOG_EXPORT extern QHash<QString, QString> KrankenhausNamen;

/// The main form the controller drives (set by the start).
TESSARO_DIALOG_EXPORT void HauptFormSetzen(HauptForm* form);
TESSARO_DIALOG_EXPORT HauptForm* Hauptform();

/// Search with the given text (bracket completion) or with the text of `txtVorgabe`; the
/// hidden condition is joined as "(" + user's + ") AND (" + hidden + ")".
TESSARO_DIALOG_EXPORT void SucheAusführen(const Variant& suchText = Variant::missing());
/// Fills `comKennung` from the list the main form opens for the condition; true when filled.
TESSARO_DIALOG_EXPORT bool KennungFüllen(const QString& bedingung);
TESSARO_DIALOG_EXPORT void KennungAufklappen();
/// Enter in `txtVorgabe`: rewrites a plain value into a search on the quick-search columns,
/// searches and sets the key code to 0.
TESSARO_DIALOG_EXPORT void SchnellsucheAusführen(qint16& tastenCode, const Variant& spalten);
TESSARO_DIALOG_EXPORT void SucheZurücksetzen();
TESSARO_DIALOG_EXPORT void VorgabeMarkieren();
/// Opens the search-expression builder with the text of `txtVorgabe`; the main form stays
/// disabled until the builder closes.
TESSARO_DIALOG_EXPORT void VorgabeBearbeiten();
/// Loads the selected entry; an error is reported and leaves the dialog open with an empty
/// form and no selection.
TESSARO_DIALOG_EXPORT void ObjektLaden();
/// The number of the one hit of a search's list (`Liste`) as the selection list takes it and
/// chooses it: its first element; 0 when the list has not exactly one row, or its number is not
/// above 0. For a start that asks the load of that hit ahead.
TESSARO_DIALOG_EXPORT qint32 EinzigerTreffer(const Variant& liste);

TESSARO_DIALOG_EXPORT void ModusLöschenSetzen();
TESSARO_DIALOG_EXPORT void ModusAnlegenSetzen();
TESSARO_DIALOG_EXPORT void ModusÄndernSetzen();
/// Any given value leaves Anlegen or Ändern without asking.
TESSARO_DIALOG_EXPORT void ModusAnzeigenSetzen(const Variant& ohneFrage = Variant::missing());

TESSARO_DIALOG_EXPORT void AktionAusführen(
    const Variant& ohneListe = Variant::missing(), const Variant& ohneFrage = Variant::missing());
TESSARO_DIALOG_EXPORT bool SpeichernBestätigen();
TESSARO_DIALOG_EXPORT void ModusAktionAusführen(bool ohneListe);
TESSARO_DIALOG_EXPORT void ÄnderungenVerwerfen();
TESSARO_DIALOG_EXPORT void FelderLeeren();
TESSARO_DIALOG_EXPORT void AktionNachSchlüssel(const QString& schlüssel, const Variant& flag = Variant::missing());
TESSARO_DIALOG_EXPORT void ObjektDrucken();
TESSARO_DIALOG_EXPORT void ObjektExportieren();
TESSARO_DIALOG_EXPORT void ImportAusführen();
TESSARO_DIALOG_EXPORT void PrüfungAusführen(bool bFachverfahren = false);
TESSARO_DIALOG_EXPORT void PrüfungÜbergehen();
TESSARO_DIALOG_EXPORT void RoutingÖffnen();
/// Opens the dialog's help page, or with the flag its page of procedure notes, through the
/// help of the form layer. When the page is missing or no viewer opens it, the user is told
/// in a box.
TESSARO_DIALOG_EXPORT void HilfeAnzeigen(bool durchführungshinweise = false);
/// The help button `cmdHilfe`: the dialog's help page.
TESSARO_DIALOG_EXPORT void DialogHilfe();
/// Shows the printer choice `frmDruckerAuswählen` without blocking: the printing module's form
/// when it installed its factory, else the empty placeholder "Drucker auswählen ## Dummy ##".
/// A printer choice that is already loaded is shown again.
TESSARO_DIALOG_EXPORT void DruckerAuswahlÖffnen();
/// Opens a new mail to the support address ("mailto:" + address) in the desktop's mail program.
/// The address is the configuration's `SupportMailAdresse`, else StandardSupportMailAdresse.
TESSARO_DIALOG_EXPORT void SupportMailÖffnen();
inline constexpr char16_t StandardSupportMailAdresse[] = u"support@orvelian.de";
/// Schedules a job for a server service; the caller's parameters become (Null, job array).
TESSARO_DIALOG_EXPORT void AuftragEinplanen(const QString& serviceSchlüssel, Variant& parameter);
TESSARO_DIALOG_EXPORT QString ComboKennungLesen(const QComboBox* combo);
TESSARO_DIALOG_EXPORT QString ListeKennungLesen(const QListWidget* liste);

/// Printing one record (the printing module installs its routine); export of one object
/// (the export unit installs its routine; the path may be empty).
using DruckRoutine = std::function<void(const platform::automation::ObjectRef& objekt)>;
using ExportRoutine = std::function<void(const platform::automation::ObjectRef& objekt, const QString& pfad)>;
TESSARO_DIALOG_EXPORT void DruckRoutineSetzen(DruckRoutine routine);
TESSARO_DIALOG_EXPORT void ExportRoutineSetzen(ExportRoutine routine);
/// The printing module's printer choice: the factory makes a new form (object name
/// "frmDruckerAuswählen"); an empty factory brings the placeholder back.
using DruckerAuswahlFabrik = std::function<platform::ui::Form*()>;
TESSARO_DIALOG_EXPORT void DruckerAuswahlFabrikSetzen(DruckerAuswahlFabrik fabrik);
/// For tests: what opens a mail address (empty: the desktop) and answers whether it opened.
using MailÖffner = std::function<bool(const QUrl& adresse)>;
TESSARO_DIALOG_EXPORT void MailÖffnerSetzen(MailÖffner öffner);
/// Hands a "mailto:" link to the mail opener (the desktop's, or the one set), never to a shell.
TESSARO_DIALOG_EXPORT bool MailÖffnen(const QUrl& adresse);
/// Whether the system has a printer (the print entries depend on it); tests may override it.
TESSARO_DIALOG_EXPORT void DruckerPrüfungSetzen(std::function<bool()> prüfung);

/// Back to the state of a new process.
TESSARO_DIALOG_EXPORT void SteuerungZurücksetzen();

} // namespace kalVORITesVorgabe

} // namespace framework::dialog
