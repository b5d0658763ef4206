// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/section301_export.h"

#include <QString>

#include <functional>
#include <optional>

namespace framework::message::hauptform
{
class NachrichtenVorlage;
}

namespace section301
{

/// The field handlers that every section-301 main form carries beyond the template's: version
/// bar, insured status, processing code, the IK boxes, the partner's error editor and the site
/// grid. They work on the controls of the form by name, and only while the form's input
/// tracking (`EreignisseAktiv`) is on where a value is copied between controls.
namespace Handler301
{

/// The type code of a format version (1 … 16) for the dialog; empty: the dialog's type alone
/// for version 1, else the type + two digits, the private twin while the message is private.
using KennungZurVersion = std::function<QString(qint16 version)>;

struct Optionen
{
    /// The dialog's statutory type ("RECH", "ZAHL", "FEHL" …).
    QString typ;
    KennungZurVersion kennung;
    /// The IK boxes switch between the statutory and the private type (invoice, payment).
    bool typWechselNachIK = false;
    /// The dialog's messages go one way (the information messages): the insurer's name is read
    /// from the sender's IK when the insurer sends (true), else from the recipient's, in every
    /// installation. Unset: from the sender's IK for insurer users, else from the recipient's.
    std::optional<bool> kasseSendet = std::nullopt;
};

/// Connects the handlers to the form (after the template's `vorlageEinrichten`); the IK boxes'
/// change handlers of the template are replaced.
TESSARO_SECTION301_EXPORT void Verbinden(framework::message::hauptform::NachrichtenVorlage* form, Optionen optionen);

/// The code of the version by the dialog's rule.
TESSARO_SECTION301_EXPORT QString VersionsKennung(qint16 version);
TESSARO_SECTION301_EXPORT void scrVersion_Change();
TESSARO_SECTION301_EXPORT void txtVersichertenstatus_Change();
/// The rule of a typed insured status on the form, while its input tracking is on: by its
/// length the three status lists are chosen ("99" standing for "99999"), and five characters are
/// composed again from the lists.
TESSARO_SECTION301_EXPORT void VersichertenstatusAusText(framework::message::hauptform::NachrichtenVorlage& form);
TESSARO_SECTION301_EXPORT void cmbVKZ_LostFocus();
TESSARO_SECTION301_EXPORT void txtEmpfängerIK_Change();
TESSARO_SECTION301_EXPORT void txtAbsenderIK_Change();
TESSARO_SECTION301_EXPORT void cmdFehlerKKÄndern_Click();
TESSARO_SECTION301_EXPORT void cmdFehlerKKÜbernehmen_Click();
TESSARO_SECTION301_EXPORT void cmdFehlerKKLöschen_Click();
/// The site grid `grdSTA`: 0 change, 1 delete, 2 take over (fields `txtSTA`(0 … 2) the
/// columns, 3 and 4 the readable end day and time).
TESSARO_SECTION301_EXPORT void cmdSTA_Click(int index);

/// The row of `grdFehlerKK` under edit, and of `grdSTA`; 0 for none.
TESSARO_SECTION301_EXPORT extern qint16 FehlerKKZeile;
TESSARO_SECTION301_EXPORT extern qint16 STAZeile;
/// A site row is under edit (taken into the fields by "&Ändern").
TESSARO_SECTION301_EXPORT extern bool STAÄnderung;

} // namespace Handler301

} // namespace section301
