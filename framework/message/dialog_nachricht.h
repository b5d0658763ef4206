// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>

class QWidget;

namespace framework::dialog::kalVORITesDialog
{
struct VorabStart;
}

namespace platform::ui
{
class CheckBox;
class Grid;
class TabControl;
} // namespace platform::ui

namespace framework::message
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// The common module of every message dialog: the header of the one message the dialog shows
/// and the routines that set the dialog up, show and change the header, check and save the
/// message with the server, mark its errors on the form, and show its routing and additional
/// information. It reaches the main form through the framework's main-form contract
/// (`kalVORITesVorgabe::Hauptform()`, which must also be a `NachrichtenHauptForm`) and through
/// the named controls of the message main form.
namespace KALVORITesDialogNachricht
{

/// The header of the message: one field per field that `NachrichtLesen` delivers. Dates are
/// Variants of subtype Date; the empty date (value 0) means "not yet".
struct TESSARO_MESSAGE_EXPORT Nachrichtenkopf
{
    qint32 Nummer = 0;
    qint32 NachrichtenTypVariante = 0;
    qint32 FallNr = 0;
    qint32 FallNrKK = 0;
    qint32 FallNrBST = 0;
    qint32 Vorsystem = 0;
    qint32 BearbeitungsStatus = 0;
    qint32 HinweisText = 0;
    qint32 SystemHinweis = 0;
    qint32 OriginalText = 0;
    qint32 NachrichtVersandAbwarten = 0;
    QString Empfänger;
    QString Herkunft;
    QString NachrichtStatus;
    QString NachrichtenKennung;
    QString LevelQuittung;
    QString Benutzer;
    QString AblagePfad;
    Variant NachrichtDatum = Variant::date(0);
    Variant Eingelesen = Variant::date(0);
    Variant Geprüft = Variant::date(0);
    Variant Manipuliert = Variant::date(0);
    Variant Ausgegeben = Variant::date(0);
    Variant Gedruckt = Variant::date(0);
    bool TestNachricht = false;
    Variant Segmente;
    Variant VersandEinheiten;
    Variant Bindungen;
    Variant GebundenAn;
    Variant Quittung;
    Variant Fehler;
};

/// The header of the shown message (shared by every routine and the main form).
TESSARO_MESSAGE_EXPORT extern Nachrichtenkopf Kopf;

TESSARO_MESSAGE_EXPORT extern qint32 StartNachrichtNummer;
TESSARO_MESSAGE_EXPORT extern qint32 StartFallNr;
TESSARO_MESSAGE_EXPORT extern qint32 StartFallNrKK;
TESSARO_MESSAGE_EXPORT extern bool Kartenleser;
TESSARO_MESSAGE_EXPORT extern bool Komforterfassung;
TESSARO_MESSAGE_EXPORT extern QString MandantBerechtigung;
TESSARO_MESSAGE_EXPORT extern QString GeprüfteVariante;
/// The dialog's own message-type variant (name and number); a new message takes the name
/// into `NachrichtenKennung` when it is checked.
TESSARO_MESSAGE_EXPORT extern QString EigeneNachrichtenKennung;
TESSARO_MESSAGE_EXPORT extern qint32 EigeneNachrichtenTypVariante;
TESSARO_MESSAGE_EXPORT extern Variant VersandEinheitenKopie;
TESSARO_MESSAGE_EXPORT extern Variant GebundeneNachrichten;
TESSARO_MESSAGE_EXPORT extern bool ZusatzinformationenGeladen;

/// The same state under the names the dialogs of the several procedures use for it.
TESSARO_MESSAGE_EXPORT extern QString& AktuelleVariante;
TESSARO_MESSAGE_EXPORT extern QString& DialogNachrichtenTyp;
TESSARO_MESSAGE_EXPORT extern QString& TypKennung;
TESSARO_MESSAGE_EXPORT extern qint32& AktuelleVariantenNummer;
TESSARO_MESSAGE_EXPORT extern qint32& DialogTypVariante;
TESSARO_MESSAGE_EXPORT extern qint32& TypNummer;
TESSARO_MESSAGE_EXPORT extern Variant& BindungsListe;
TESSARO_MESSAGE_EXPORT extern Variant& Dateiliste;
TESSARO_MESSAGE_EXPORT extern qint32& StartNummer;
TESSARO_MESSAGE_EXPORT extern qint32& StartNachrichtNr;
TESSARO_MESSAGE_EXPORT extern qint32& StartFallNrKH;
TESSARO_MESSAGE_EXPORT extern bool& IsKartenleser;
TESSARO_MESSAGE_EXPORT extern bool& IstKartenleser;
TESSARO_MESSAGE_EXPORT extern bool& IsKomforterfassung;
TESSARO_MESSAGE_EXPORT extern bool& IstKomforterfassung;

/// Back to a freshly started program (tests, and a dialog that shows another message kind).
TESSARO_MESSAGE_EXPORT void ZustandZurücksetzen();

// --- Reading and writing the header -------------------------------------------------------

/// Whether `KopfLesen` leaves long attachment contents on the server (`AnhangInhalte := False`):
/// the segments then hold references in their place (framework/dialog/anhang_inhalt.h), which
/// the viewer reads when it shows one and every call that sends the segments back reads first.
/// For the dialogs whose attachments go through the rehabilitation viewer; program-wide.
TESSARO_MESSAGE_EXPORT void AnhangInhalteBeiBedarfLesen(bool ja);
/// `NachrichtLesen` of the message on the server object with the named fields of the header;
/// the header takes every field the answer holds.
TESSARO_MESSAGE_EXPORT void KopfLesen(const ObjectRef& nachricht, qint32 nummer);
/// For a dialog whose form reads its message with `KopfLesen` on the dialog object (the message
/// template's `ObjektLesen`): that read of the message the start parameters name ("-N") is asked
/// on the start's thread while the form is built (framework/dialog/anmeldung_vorziehen.h), with
/// the attachment setting as it stands then; before it the structure row of the dialog's own
/// message type, when one is given (the template's set-up reads it first). Called before the
/// program's `main`, once.
TESSARO_MESSAGE_EXPORT void KopfVorabLesen(const QString& eigenerNachrichtenTyp = {});
/// A question that follows from that read, asked on the start's thread right after it with the
/// read's fields by name as the server answered them (only when the read was asked and
/// answered): for the reads the form's load makes with values of the message. Called before the
/// program's `main`.
TESSARO_MESSAGE_EXPORT void NachKopfVorabFragen(
    std::function<void(const framework::dialog::kalVORITesDialog::VorabStart&, const platform::automation::Args&)>
        frage);
/// From the start's thread (a question entered with StartFrageEintragen), for a form that reads
/// its message with `KopfLesen` on a message object of its own, created after the dialog
/// object: that creation and the read of the message the start parameters name, asked ahead,
/// then the questions that follow from the read (NachKopfVorabFragen), as after KopfVorabLesen.
TESSARO_MESSAGE_EXPORT void KopfVorabLesenNeuesObjekt(const framework::dialog::kalVORITesDialog::VorabStart& start);
/// For a dialog whose start searches the message the start parameters name ("-N") with the
/// message template's hidden condition alone (the search box empty): that search's opening of
/// the dialog object's record set and its list are asked on the start's thread after the
/// questions entered before, the list handed only right after that opening (answersahead::
/// askThen); then, in the search's and the load's order, its closing and, for a list of one
/// hit, that record opened by its number and its change stamp (answersahead::askAfter), each
/// handed only right after the one before. Not beyond the list for the maintenance user, whose
/// search counts its hits between. A search with another condition, or a load that goes another
/// way, goes to the server as before. With `nummerVorDemStand`, for a load that reads the
/// opened record's number (the property `Nummer`) before its change stamp, that read is asked
/// between the two, each handed only right after the one before. Called before the program's
/// `main`, once, after KopfVorabLesen.
TESSARO_MESSAGE_EXPORT void SucheVorabLesen(bool nummerVorDemStand = false);
/// `NachrichtSchreiben` of the header's writable fields (every field but `Nummer`,
/// `NachrichtenKennung`, `BearbeitungsStatus`, `HinweisText` and `AblagePfad`); the number of a
/// new message is written back into the header.
TESSARO_MESSAGE_EXPORT void KopfSchreiben(const ObjectRef& nachricht);

// --- State, header and status panel --------------------------------------------------------

TESSARO_MESSAGE_EXPORT void DialogEinrichten();
TESSARO_MESSAGE_EXPORT void StartParameterAuswerten();
/// The same reading of the start parameters under its other name.
TESSARO_MESSAGE_EXPORT void StartParameterLesen();
TESSARO_MESSAGE_EXPORT void KopfAnzeigen();
TESSARO_MESSAGE_EXPORT void StatusAnzeigeFüllen(platform::ui::Grid* fehlerGrid);
TESSARO_MESSAGE_EXPORT void StatusVerändertSetzen();
TESSARO_MESSAGE_EXPORT void DatenNeueNachricht();
TESSARO_MESSAGE_EXPORT bool NachrichtÄnderbar(const QString& status);
TESSARO_MESSAGE_EXPORT void LogischLöschen();
TESSARO_MESSAGE_EXPORT bool LöschenBestätigen();
TESSARO_MESSAGE_EXPORT bool VerwerfenBestätigen();
TESSARO_MESSAGE_EXPORT void NachrichtenÖffnen(const Variant& bedingung = Variant::missing());
TESSARO_MESSAGE_EXPORT void TestFarbeSetzen(platform::ui::CheckBox* kontrollkästchen);
TESSARO_MESSAGE_EXPORT Variant SteuerungsinformationenUmschalten();
TESSARO_MESSAGE_EXPORT QString GridWertBereinigen(const QString& zelle);
TESSARO_MESSAGE_EXPORT void ReferenzenNeuLaden();
TESSARO_MESSAGE_EXPORT void LeererAufruf();
/// True when the session grants `BerechtigungNachrichtÄndern`.
TESSARO_MESSAGE_EXPORT bool ÄnderungsrechtVorhanden();
/// A cell outside the fixed rows and columns that is neither empty nor "0".
TESSARO_MESSAGE_EXPORT bool GridHatEintrag(const platform::ui::Grid* grid);
/// True when the logged-in user is the maintenance user "WARTUNG" (any case).
TESSARO_MESSAGE_EXPORT bool Wartungsbenutzer();

// --- Check and save -----------------------------------------------------------------------

TESSARO_MESSAGE_EXPORT void PrüfenUndSpeichern(
    bool bPrüfungÜbergehen, platform::ui::Grid* fehlerGridKK, bool bFachverfahren = false);
/// (allowed, refusal text)
TESSARO_MESSAGE_EXPORT Variant VorprüfungZulässig(const Variant& segmente, bool kkFehlerVorhanden);
TESSARO_MESSAGE_EXPORT bool VorprüfungsErgebnisZeigen(
    bool fehlerGefunden, const Variant& fehlerListe, bool übergangen, bool* ausFlag = nullptr);
TESSARO_MESSAGE_EXPORT QString PrüfFehlerZeile(qint32 nummer, const Variant& fehler);
TESSARO_MESSAGE_EXPORT Variant FachverfahrenAusführen(Variant& segmente, bool& still);
/// True when the call is to be made once more (a lost connection, after `SessionFreigabe`);
/// any other error is raised again.
TESSARO_MESSAGE_EXPORT bool CorbaFehlerWiederholen(const platform::automation::AutomationError* fehler);
TESSARO_MESSAGE_EXPORT Variant FeldLesenWiederholt(
    const ObjectRef& objekt, const QString& feld, const QString& bedingung);
TESSARO_MESSAGE_EXPORT void OpenRecordSetWiederholt(
    const ObjectRef& objekt, const Variant& bedingung, const Variant& sortierung, const Variant& liste);
/// Repeated only for a message the server already holds (`Nummer` > 0): a repeat then writes
/// the same record again, never a second message.
TESSARO_MESSAGE_EXPORT void FachverfahrenWiederholt(
    const ObjectRef& objekt, Variant& kopfArgumente, Variant& segmente, const Variant& drittes);
TESSARO_MESSAGE_EXPORT Variant VorprüfungWiederholt(
    const ObjectRef& objekt, Variant& kopfArgumente, Variant& segmente, Variant& fehlerListe, Variant& flag);
/// The argument array (0 … 18) of `Fachverfahren` and `Vorprüfung` from the header.
TESSARO_MESSAGE_EXPORT Variant KopfArgumente();

// --- Error marking ------------------------------------------------------------------------

TESSARO_MESSAGE_EXPORT Variant FehlerMarkieren(
    Variant& markiert, platform::ui::TabControl* register_, bool kkFehler = false);
TESSARO_MESSAGE_EXPORT Variant FehlerMarkierenKK(Variant& markiert, platform::ui::TabControl* register_);
TESSARO_MESSAGE_EXPORT Variant FehlerpositionZeigen(const Variant& position, platform::ui::TabControl* register_);
TESSARO_MESSAGE_EXPORT Variant FehlerMarkierungAufheben(Variant& markiert);
TESSARO_MESSAGE_EXPORT Variant FehlerZeileLesen();

// --- Routing, files, bound texts, look-ups ------------------------------------------------

TESSARO_MESSAGE_EXPORT Variant RoutingErmitteln(qint32 verfahren,
    Variant& text,
    const QString& absenderIK,
    const QString& empfängerIK,
    const Variant& papierweg = Variant::missing(),
    const Variant& elektronischerWeg = Variant::missing(),
    const Variant& unbenutzt = Variant::missing(),
    const Variant& nachrichtenArt = Variant::missing());
TESSARO_MESSAGE_EXPORT Variant RoutingAnzeigen(const Variant& ergebnis);
TESSARO_MESSAGE_EXPORT void RoutingRahmenUmschalten();
TESSARO_MESSAGE_EXPORT void ZusatzinformationenLaden(const Variant& gebundene);
TESSARO_MESSAGE_EXPORT void DateienGridInitialisieren(platform::ui::Grid* grid);
TESSARO_MESSAGE_EXPORT void DateienGridFüllen(platform::ui::Grid* grid, const Variant& einheiten);
TESSARO_MESSAGE_EXPORT void DateiDialogÖffnen(platform::ui::Grid* grid);
TESSARO_MESSAGE_EXPORT void GebundeneTexteAnzeigen(const Variant& einheiten, qint32 zeile);
TESSARO_MESSAGE_EXPORT void GebundeneTexteAusgeben(const Variant& einheit);
TESSARO_MESSAGE_EXPORT void NachrichtenformulareDrucken();
TESSARO_MESSAGE_EXPORT void BindungenAnzeigen();
TESSARO_MESSAGE_EXPORT QString FallNachrichtenTyp(qint32 fallNrKK);
TESSARO_MESSAGE_EXPORT bool SchlüsselVorhanden(const QString& tabelle, const QString& schlüssel);
TESSARO_MESSAGE_EXPORT Variant SegmentAusPositionen(const Variant& form);
TESSARO_MESSAGE_EXPORT qint32 NachrichtenTypVarianteNummer(const QString& name);
TESSARO_MESSAGE_EXPORT qint32 GesetzesVorlageNummer(const QString& name);
/// The name of a partner by IK and kind ("KH", "KK", "KKG", "KHG", "DAV", "RZ"); "" when unknown.
TESSARO_MESSAGE_EXPORT QString PartnerName(const QString& ik, const QString& art);

} // namespace KALVORITesDialogNachricht

} // namespace framework::message
