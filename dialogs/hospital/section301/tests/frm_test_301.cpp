// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/tests/frm_test_301.h"

#include "ui_frm_test_301.h"

#include "dialogs/hospital/section301/handler_301.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace test301
{

using framework::message::hauptform::Variant;
using platform::automation::SafeArray;
namespace M = section301::KALVORITesDialogNachricht301;
namespace D = framework::dialog::kalVORITesDialog;

frmTest301::frmTest301(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("ELN_ABR"), parent)
    , ui(std::make_unique<Ui::frmTest301>())
{
    // Creates the controls, so it has to come before every step that reaches them through `ui`.
    ui->setupUi(this);
    section301::ModulInstallieren();
    vorlageEinrichten();
    M::FehlerBereichVerbinden(this);
    section301::Handler301::Verbinden(this, {QStringLiteral("RECH"), {}, true});
}

frmTest301::~frmTest301()
{
    // The call names no form: the module is cleared for the whole program, so the lives of two
    // such forms should not overlap.
    framework::message::NachrichtenModulSetzen(nullptr);
}

void frmTest301::ObjektInitialisieren()
{
    // Off while the set-up below writes to the controls and the header, on again as the last step,
    // so that event handlers heeding the flag don't take these writes for user input.
    EreignisseAktiv = false;
    // The single Null is the same value SteuerElementeSegment gives for a segment without
    // controls.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    M::FehlerGridInitialisieren(ui->grdFehler);
    M::FehlerGridInitialisieren(ui->grdFehlerKK);
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")}, 1);
    NachrichtenDialogInitialisieren();
    NachrichtKopfVorbelegen();
    EreignisseAktiv = true;
}

// The result has the shape SteuerelementListe builds: the pair (Null, tab) first, then the
// controls, here on tabs 0 and 2.
Variant frmTest301::SteuerElementeSegment(const QString& sSegm)
{
    // "INV": insured number and status on the data tab; "FHL": the partner's error grid.
    if (sSegm == QLatin1String("INV"))
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(0)})),
            framework::message::Steuerelement(ui->txtName_0),
            framework::message::Steuerelement(ui->txtVersichertenstatus)}));
    if (sSegm == QLatin1String("FHL"))
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(2)})),
            framework::message::Steuerelement(ui->grdFehlerKK)}));
    return Variant(SafeArray::of({Variant::null()}));
}

// Reading a message leaves the boxes untouched; FormfelderAuslesen takes the segments from the
// message header instead.
void frmTest301::FormfelderFüllen(const Variant&) { }

Variant frmTest301::FormfelderAuslesen()
{
    // Hands back the header's segments as they stand, so edits in the boxes don't change what is
    // read out here.
    return framework::message::KALVORITesDialogNachricht::Kopf.Segmente;
}

void frmTest301::FalldatenEintragen(const Variant& vFallKKDaten)
{
    // Only kept, in a public member where a test can look at it; no box is filled from it.
    fallsatz = vFallKKDaten;
}

QList<std::pair<QString, QList<QComboBox*>>> frmTest301::mvKataloge() const
{
    // One key directory with its one combo, in the form SchlüsselListenEinrichten takes; the
    // pointer is usable only after setupUi.
    return {{QStringLiteral("3011_VERSICHERTENART"), {ui->cmbVersichertenArt}}};
}

} // namespace test301
