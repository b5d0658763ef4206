// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <utility>

class QComboBox;
class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace section301
{

using platform::automation::Variant;

/// What a main form carrying the section-301 module offers it beyond the message-dialog
/// contract: its key-table registrations (table name and the combos that list it), which the
/// lock routine makes unopenable.
class TESSARO_SECTION301_EXPORT Formular301
{
public:
    virtual ~Formular301();
    virtual QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const { return {}; }
};

/// The section-301 message module of every dialog of "§301 Abs 1 SGB V" and "PKV 301". It has
/// no form of its own: it works on the controls of the program's main form (the framework's
/// `Hauptform`), found by their names, so a form without a control simply skips it.
namespace KALVORITesDialogNachricht301
{

/// The open message is of a private insurer's type: the dialogs write the private structure
/// keys (prefix "9").
TESSARO_SECTION301_EXPORT extern bool PKVNachricht;
/// The same flag under the name the outpatient dialogs use.
TESSARO_SECTION301_EXPORT extern bool& PrivatNachricht;
/// Switches the IK check off (`IKPrüfen` is then always true).
TESSARO_SECTION301_EXPORT extern bool IKPrüfungAus;
/// The row of `grdFehler` whose values stand in the ten error fields; 0: the next take-over
/// appends a row.
TESSARO_SECTION301_EXPORT extern qint16 FehlerZeile;
/// The hospital and insurer IK of the last case data inserted.
TESSARO_SECTION301_EXPORT extern QString FallIKKH;
TESSARO_SECTION301_EXPORT extern QString FallIKKK;

/// The module state of a freshly started program (tests).
TESSARO_SECTION301_EXPORT void ZustandZurücksetzen();

// --- Sides, error grids and error editing ---------------------------------------------------

/// The side a message of the type is sent to: "KH"/"KK" by the sending side and the user area,
/// "FEHL" for error records, "" for any other type. Only the first four letters count.
TESSARO_SECTION301_EXPORT QString NachrichtenTypSeite(const QString& kennung);
/// Two rows, the ten columns "Typ" … "DateiNr." with their widths; for insurer users an error
/// tab "Fehle&r KK" two or three places from the end reads "Fehle&r KH".
TESSARO_SECTION301_EXPORT void FehlerGridInitialisieren(platform::ui::Grid* grid);
/// One `grdFehler` row per pre-check error (elements 2 to 6 into columns 0 to 4).
TESSARO_SECTION301_EXPORT void PrüfFehlerÜbernehmen(const Variant& fehlerListe);
/// [Null, "", tag, segment position, field position] of the current `grdFehlerKK` row.
TESSARO_SECTION301_EXPORT Variant FehlerPositionKKLesen();
/// The names of the ten error fields in grid-column order.
TESSARO_SECTION301_EXPORT const QStringList& FehlerFeldNamen();
TESSARO_SECTION301_EXPORT void FehlerÄndern();
TESSARO_SECTION301_EXPORT void FehlerÜbernehmen();
TESSARO_SECTION301_EXPORT void FehlerLöschen();
/// The same on another error grid of the form (the error record edits its own records so);
/// deleting its only row lays that grid out again.
TESSARO_SECTION301_EXPORT void FehlerÄndern(platform::ui::Grid* grid);
TESSARO_SECTION301_EXPORT void FehlerÜbernehmen(platform::ui::Grid* grid);
TESSARO_SECTION301_EXPORT void FehlerLöschen(platform::ui::Grid* grid);
/// "&Übernehmen" enabled with a segment type and a code or text; no row under edit once all
/// ten fields are empty.
TESSARO_SECTION301_EXPORT void FehlerEingabeAuswerten();
/// The same rule under the name the outpatient dialogs use.
TESSARO_SECTION301_EXPORT void FehlerKnöpfeSetzen();
TESSARO_SECTION301_EXPORT void FehlercodeGeändert();
TESSARO_SECTION301_EXPORT void FehlertextGeändert();
TESSARO_SECTION301_EXPORT void SegmentNameGeändert();
TESSARO_SECTION301_EXPORT void FehlerFelderLeeren();
TESSARO_SECTION301_EXPORT void ObjektÖffnenErgänzen();
TESSARO_SECTION301_EXPORT void ObjektSchließenErgänzen();
/// The field of an error entry coloured light red (a grid: the row and columns marked), and
/// the tab of the segment shown.
TESSARO_SECTION301_EXPORT void FehlerFeldFärben(const QString& tag, qint32 wiederholung, qint32 feldPosition);
/// Connects the error edit area of the main form (buttons and fields) to the routines above,
/// in place of the template's own connections, which count a numbered first column.
TESSARO_SECTION301_EXPORT void FehlerBereichVerbinden(QWidget* form);

// --- Insurer, private variant, case data, insured person -----------------------------------

/// The name of the insurer with a nine-digit IK (a card IK first mapped to its insurer); "".
TESSARO_SECTION301_EXPORT QString KrankenkassenNameLesen(const QString& ik);
/// The name of the partner of the IK; for hospital users a private insurer switches the type
/// to its private twin and a statutory one back ("RECH16" <-> "PREC16").
TESSARO_SECTION301_EXPORT QString KostenträgerArtAnwenden(const QString& ik);
/// `PKVNachricht` set when the insurer of the IK is a private one; never cleared.
TESSARO_SECTION301_EXPORT void PrivatKostenträgerErkennen(const QString& ik);
/// The form after the type code: private fields, caption prefix "PKV ", status label.
TESSARO_SECTION301_EXPORT void PKVAnzeigeEinstellen();
/// "5" -> "P0005"; any text that is not 1 to 4 digits unchanged.
TESSARO_SECTION301_EXPORT QString PKVStatusFormatieren(const QString& text);
/// The insured-person combos and boxes of the format version. With `listenAngleichen` a key
/// combo that holds its version's entries already keeps them (SchlüsselListenAngleichen): for a
/// form whose key combos have no handler relying on a refill's signals.
TESSARO_SECTION301_EXPORT void VersichertenFelderNachVersion(qint16 version, bool listenAngleichen = false);
/// The five-character insured status from its three combos.
TESSARO_SECTION301_EXPORT void VersichertenstatusZusammensetzen(bool& ereignisse);
/// "#" and "*" appended to the two diagnosis codes under the setting "SPEZIAL_ERFASSUNG".
TESSARO_SECTION301_EXPORT void DiagnoseKennzeichenErgänzen(
    platform::ui::TextBox* primär, platform::ui::TextBox* sekundär);
/// The hospital dialog for a hospital's IK, else the insurer dialog.
TESSARO_SECTION301_EXPORT void PartnerAnzeigen(const QString& ik);
/// Sender and recipient IK filled; the first empty one is reported.
TESSARO_SECTION301_EXPORT bool IKPrüfen();
/// Locks (true) or unlocks the shared header and insured-person controls.
TESSARO_SECTION301_EXPORT void SteuerelementeSperren(bool bSperren);
/// Enters among the questions that follow the start's read of the message asked ahead (before
/// `main`): the insurer of the message's receiver IK (its IK for a card IK, its name and, with
/// `kostenträgerArt`, its kind) and the hospital name of its sender IK, as the load's name box
/// and routing ask for them; a form whose name box switches the type by the insurer's kind
/// reads the kind too.
TESSARO_SECTION301_EXPORT void PartnerVorabLesen(bool kostenträgerArt);
/// Enters among the start's questions asked ahead (before `main`) the structure row of the
/// type code `typ` in the format version in force today, which the version bar's set-up reads.
TESSARO_SECTION301_EXPORT void VersionsTypVorabLesen(const QString& typ);
/// The insurer case and the hospital case of the start case as the 53 values of the case
/// record, handed to the main form's `FalldatenEintragen`; nothing without an insurer case.
TESSARO_SECTION301_EXPORT void FalldatenEinfügen();
/// The case record (0 … 52) of the insurer case and hospital case rows as read (1-based
/// fields as `FelderLesen` gives them); exposed for the dialogs' tests.
TESSARO_SECTION301_EXPORT Variant Fallsatz(const QList<Variant>& fallKK, const QList<Variant>& fallKH);

/// The statutory type of a private one and back ("PREC" <-> "RECH"); "" for other types.
TESSARO_SECTION301_EXPORT QString ZwillingsTyp(const QString& typ);
/// True for the private types "PAUF", "PENT", "PKOS", "PREC", "PVER", "PZAH", "PFEH".
TESSARO_SECTION301_EXPORT bool PrivaterTyp(const QString& kennung);
/// The format version of a new message: that of the start insurer case's message when it is
/// 1 to 16, else 15 before 01.04.2023 and 16 from then (the day read once per run).
TESSARO_SECTION301_EXPORT qint16 StandardVersion();
/// The version of a type code: the number after the four letters, 1 for none.
TESSARO_SECTION301_EXPORT qint16 VersionDerKennung(const QString& kennung);
/// The type code of a version: the type for version 1, else type + two digits.
TESSARO_SECTION301_EXPORT QString KennungDerVersion(const QString& typ, qint16 version);
/// "IN (" + the values joined by ", " + ")": numbers as numbers, rows by their first element
/// as quoted text; "IN (0)" for an empty list.
TESSARO_SECTION301_EXPORT QString InListe(const Variant& liste);

} // namespace KALVORITesDialogNachricht301

namespace KALVORITesDialogNachrichtPKV
{
/// The private KVNR field (`txtPNV`(3)) in the place of the contract number from version 16.
TESSARO_SECTION301_EXPORT void PKVFelderAnzeigen(qint16 version);
} // namespace KALVORITesDialogNachrichtPKV

/// The module installed as the programs' `NachrichtenModul`.
class TESSARO_SECTION301_EXPORT Nachricht301Modul final : public framework::message::NachrichtenModul
{
public:
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    QString NachrichtenTypSeite(const QString& kennung) override;
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    Variant FehlerPositionKKLesen() override;
};

/// The module of the program, installed once (`NachrichtenModulSetzen`).
TESSARO_SECTION301_EXPORT void ModulInstallieren();

} // namespace section301
