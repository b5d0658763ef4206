// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>

class QWidget;

namespace framework::dialog
{

/// The contract between the framework and a dialog program's main form `frmDialog`.
///
/// The start, the end, the object controller and the search builder drive the program only
/// through these members and through the form's controls of the fixed names (`fraObjekt`,
/// `comKennung`, `txtKennung`, `txtVorgabe`, `cmdSuchen`, `cmdSelektieren`, `cmdNeu`,
/// `StatusBar`, `ToolObjekt`, the `mnuObjekt…` entries), which the framework finds by name
/// below `fenster()`. The framework never knows the object's fields.
class TESSARO_DIALOG_EXPORT HauptForm
{
public:
    virtual ~HauptForm();

    /// The form's window; its controls are found by name below it.
    virtual QWidget* fenster() = 0;

    /// The object kind's display name ("Modus: " + msObjekt + " anlegen").
    virtual QString msObjekt() const = 0;
    /// The dialog's display name.
    virtual QString msDialogName() const = 0;

    /// Why the program has nothing to work on at this kind of installation; empty: it works at
    /// every one. Asked once the configuration is read, before `ObjektDialogStarten`: a program
    /// with a reason says so and ends instead of opening empty.
    virtual QString InstallationsHinweis() const { return {}; }
    /// Sets `DialogObjekt`, `StartModus` and whatever else the program needs; once at start.
    virtual void ObjektDialogStarten() = 0;
    /// A hidden condition (search language or SQL), empty for none.
    virtual QString ObjektVorgabeUnsichtbar() { return {}; }
    /// Opens the selection list of `DialogObjekt` for the upper-cased condition; afterwards its
    /// `RowCount` and `Liste` describe the hits. An error counts as a faulty search text.
    virtual void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) = 0;
    /// Asks before a deletion; false ends the action.
    virtual bool ObjektLöschenMeldung() = 0;
    /// Asks whether unsaved input may be dropped; only true lets the framework go on.
    virtual bool ObjektNichtSpeichernMeldung() = 0;
    virtual void ObjektReloadReferenzen() { }
    virtual void KeinObjektMeldung() = 0;
    /// Empties and initialises every input field.
    virtual void ObjektInitialisieren() = 0;
    /// Unlocks the input fields.
    virtual void ObjektÖffnen() = 0;
    /// Locks the input fields.
    virtual void ObjektSchließen() = 0;
    /// The program's own part of a deletion: true lets the framework delete the record, false
    /// means the program dealt with it (the framework reads the object again).
    virtual bool ObjektLöschen() = 0;
    /// Fills the form from `DialogObjekt`'s current record.
    virtual void ObjektLesen() = 0;
    /// Writes the form into the current record after Edit (false) or AddNew (true).
    virtual void ObjektSchreiben(bool anlegen) = 0;
    /// Validates the form and tells the user the first fault; false stops the save.
    virtual bool ObjektPrüfen() = 0;
    virtual void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) { }
    /// The user settings kept per program (an array), anything else for none.
    virtual platform::automation::Variant AppIni() const { return {}; }
    virtual void setAppIni(const platform::automation::Variant& wert) { }
    /// The selection list's click; the framework's default loads the chosen object.
    virtual void comKennung_Click();
    virtual void cmdRoutingÖffnen_Click() { }
};

/// The reason of `InstallationsHinweis` for the programs of the section-301 cases (the hospital
/// case, the insurer case and their tools): a provider's installation (user area "LE") keeps no
/// such cases. Empty at every other installation.
TESSARO_DIALOG_EXPORT QString Fälle301Hinweis(const QString& dialogName);

/// The members of the message-dialog main forms, besides the general contract.
class TESSARO_DIALOG_EXPORT NachrichtenHauptForm
{
public:
    virtual ~NachrichtenHauptForm();
    virtual platform::automation::Variant SteuerElementeSegment(const QString& sSegm) = 0;
    virtual void FormfelderFüllen(const platform::automation::Variant& mvSegmente) = 0;
    virtual platform::automation::Variant FormfelderAuslesen() = 0;
    /// What `FormfelderAuslesen` gives now, to be made when called, however the form changes
    /// meanwhile; the form changes as the read-out changes it. The default reads the form out at
    /// once; a form of hundreds of rows takes their texts now and builds the segments when asked.
    virtual std::function<platform::automation::Variant()> FormfelderVormerken()
    {
        return [segmente = FormfelderAuslesen()] { return segmente; };
    }
    virtual void NachrichtenDialogInitialisieren() = 0;
    virtual void VarianteAnzeigen() { }
    virtual void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) { }
};

/// The members of the message dialogs with attachments.
class TESSARO_DIALOG_EXPORT AnhangHauptForm
{
public:
    virtual ~AnhangHauptForm();
    /// The attachment chosen in the attachment menu, from 1.
    virtual qint32 Anhang() const = 0;
    virtual platform::automation::Variant Anhänge() const = 0;
    virtual void AnhangLöschen(qint32 lAnhang) = 0;
    virtual QString AnhangDateiNamePräfix() const = 0;
    virtual void AnhangAnhängenAufrufen(const QString& sPfad) { }
    /// The content the viewer read from the server for attachment `lAnhang`, to be kept.
    virtual void AnhangInhaltÜbernehmen(qint32 lAnhang, const QString& inhalt) { }
};

} // namespace framework::dialog
