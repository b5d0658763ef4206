// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/information301_export.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

namespace information301
{

/// The mandatory fields of the information dialogs and the payment credit, in the order their
/// messages come.
TESSARO_INFORMATION301_EXPORT QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder();

/// Clicks the take-over button of the server-error edit area when it is enabled: a pending
/// error edit is kept before the mandatory check.
TESSARO_INFORMATION301_EXPORT void AusstehendenFehlerÜbernehmen(QWidget* form);

/// The type name of a format version: the type word + "13" for the versions 12 and 13, else the
/// type word + the version in two digits ("KAIN16", "INKA11").
TESSARO_INFORMATION301_EXPORT QString Typname(const QString& typwort, int version);

struct FalldatenOptionen
{
    /// The format version shown.
    int version = 16;
    /// The recipient's insurer decides the private flag and the display (information dialogs).
    bool privatErkennen = true;
    /// Runs the dialog's version handler after the private flag is known.
    std::function<void()> versionAnwenden;
};

/// Element `i` of the case record as text; empty beyond the record.
TESSARO_INFORMATION301_EXPORT QString Fallwert(const platform::automation::SafeArray& fall, int i);
/// The hospital's IK (element 1) and the insurer's (element 6) of the case record.
TESSARO_INFORMATION301_EXPORT std::pair<QString, QString> FallIKs(const platform::automation::SafeArray& fall);

/// The case record (53 values) into the insured-person fields of the form: the sender and
/// recipient IK only where empty, by the header's direction; the insured status by the version
/// (typed in steps below 12, the three combos from 12 on); name, address, gender and birth date.
TESSARO_INFORMATION301_EXPORT void FalldatenEintragen(
    QWidget* form, const platform::automation::Variant& fall, const FalldatenOptionen& optionen);

/// An INV (or PNV) segment into the insured-person boxes and combos of the form; a stored status
/// that the status combos would rewrite is shown unchanged.
TESSARO_INFORMATION301_EXPORT void VersichertenFüllen(
    framework::message::hauptform::NachrichtenVorlage* form, const platform::automation::Variant& segment);
/// A NAD segment into the name and address boxes; the gender key selects its combo in lower case
/// when `geschlechtKlein` is set.
TESSARO_INFORMATION301_EXPORT void NameAdresseFüllen(
    QWidget* form, const platform::automation::Variant& segment, bool geschlechtKlein);
/// The INV segment of the information dialogs (PNV with the private keys when `privat`), or Empty
/// when none of its fields is filled; the person number is written back formatted and, in the
/// versions 12 to 15, the contract number emptied. With `unfallkasseOhneNummer`, from version
/// 12 on the insured number is emptied on the form, and so left out, when the recipient IK is
/// one of nine characters beginning with "12" (an accident insurer).
TESSARO_INFORMATION301_EXPORT platform::automation::Variant VersichertenSegment(
    QWidget* form, int version, bool privat, bool unfallkasseOhneNummer = false);
/// The NAD segment of the information dialogs, or Empty when name and address are empty; a
/// gender key other than M, W, X or D is dropped and a German postcode padded to five digits,
/// both written back into the form.
TESSARO_INFORMATION301_EXPORT platform::automation::Variant NameAdresseSegment(QWidget* form, int version, bool privat);

/// The controls that show INV for error marking, by the format version.
TESSARO_INFORMATION301_EXPORT QStringList VersichertenSteuerelemente(int version);
/// The controls that show PNV for error marking.
TESSARO_INFORMATION301_EXPORT QStringList PrivatVersichertenSteuerelemente();
/// The controls that show NAD, by the version of the type code; `geschlecht` names the gender
/// control of versions 7 and above.
TESSARO_INFORMATION301_EXPORT QStringList NameAdresseSteuerelemente(int version, const QString& geschlecht);

/// The entry handlers the information dialogs share: the processing-code chooser `cmbVKZ` shown
/// when `txtVerarbeitungsKennzeichen` gets the focus; the date pairs of the birth date, the card
/// validity, the start of cover and the invoice date (stored in `rechnungsdatum`); date picker 0
/// into the start of cover, picker 1 into the invoice date.
TESSARO_INFORMATION301_EXPORT void EingabenVerbinden(
    framework::message::hauptform::NachrichtenVorlage* form, const QString& rechnungsdatum);

/// The insured status typed in steps (the information dialogs): two characters select the first
/// status combo ("x0" resets the second and keeps the first's key, "99" becomes "99999"), four the
/// second, five all three and the box is composed again from them.
TESSARO_INFORMATION301_EXPORT void StatusEingabeVerbinden(framework::message::hauptform::NachrichtenVorlage* form);

/// The nine key tables every information dialog registers, with their combos, in order.
TESSARO_INFORMATION301_EXPORT QList<std::pair<QString, QList<QComboBox*>>> GemeinsameKataloge(const QWidget* form);
/// Their identifiers in the same order, for the start's read asked ahead of a form that has
/// every one of their combos.
TESSARO_INFORMATION301_EXPORT QStringList GemeinsameKatalogKennungen();
/// Locks or unlocks the thirteen name-and-address boxes of the insured person.
TESSARO_INFORMATION301_EXPORT void NameAdresseSperren(QWidget* form, bool gesperrt);

/// The header of a new message: its own variant and type word, the start's case numbers, read in
/// now, status "M", and the sides of a message sent by the hospital side or by the insurer.
TESSARO_INFORMATION301_EXPORT void NeuenKopfVorbelegen(bool vomKrankenhaus);

/// The start of every information form's set-up: its events off, no field marked, no bound
/// message or file, no insurer-error row in edit, and the card button by the installation.
TESSARO_INFORMATION301_EXPORT void EinrichtenBeginnen(framework::message::hauptform::NachrichtenVorlage* form);
/// The header boxes of the message: origin, recipient and state as the header has them, the
/// processing state empty; a new message gets the processing code and the running number "01".
TESSARO_INFORMATION301_EXPORT void KopfAnzeigen(QWidget* form, bool anlegen, const QString& verarbeitungsKennzeichen);
/// Empties the text boxes on the tabs, all but the tab stoppers.
TESSARO_INFORMATION301_EXPORT void ReiterLeeren(QWidget* form, std::initializer_list<const QWidget*> reiter);
/// The end of the set-up the forms share: the document IDs emptied, both error grids, the
/// message tab and the file list set up, and the additional information to be loaded again.
TESSARO_INFORMATION301_EXPORT void EinrichtenAbschließen(framework::message::hauptform::NachrichtenVorlage* form);

/// A postcode of the country "D" padded with leading zeros to five characters; others unchanged.
TESSARO_INFORMATION301_EXPORT QString Postleitzahl(const QString& plz, const QString& land);

} // namespace information301
