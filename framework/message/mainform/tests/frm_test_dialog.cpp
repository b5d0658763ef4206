// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/mainform/tests/frm_test_dialog.h"

#include "ui_frm_test_dialog.h"

#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace vorlagetest
{

using framework::message::hauptform::Pflichtfeld;
using framework::message::hauptform::SeitenKnöpfe;
using framework::message::hauptform::Variant;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

// The row key "ELN_ABR" goes to the base before any widget exists; the boxes that the methods
// reach through `ui` come into being with `setupUi`.
frmTestDialog::frmTestDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("ELN_ABR"), parent)
    , ui(std::make_unique<Ui::frmTestDialog>())
{
    ui->setupUi(this);
    // Hands over the address of a member, so the registration must not outlive this form.
    framework::message::NachrichtenModulSetzen(&modul);
    vorlageEinrichten();
}

frmTestDialog::~frmTestDialog()
{
    // Members are destroyed after this body, so the pointer to `modul` is withdrawn while it still
    // points to a live object.
    framework::message::NachrichtenModulSetzen(nullptr);
}

void frmTestDialog::ObjektInitialisieren()
{
    // Stays off until the last line; an early return in between would leave it off.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    D::SteuerelementeLeeren({ui->txtName_0, ui->txtName_1, ui->txtEmpfängerIK});
    D::GridInitialisieren(ui->grdFehler, FehlerGridTitel(), 1);
    // Otherwise `FormfelderAuslesen` would hand back the segments of the message shown before.
    segmente = Variant();
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    NachrichtKopfVorbelegen();
    EreignisseAktiv = true;
}

// Ignores the tag: each gets a list holding just a null, so no box is named for it.
Variant frmTestDialog::SteuerElementeSegment(const QString&)
{
    return Variant(SafeArray::of({Variant::null()}));
}

void frmTestDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    segmente = mvSegmente;
}

// Returns what `FormfelderFüllen` stored; text typed into the name boxes is not read here.
Variant frmTestDialog::FormfelderAuslesen()
{
    FehlerSegmenteBilden();
    return segmente;
}

// Name and index are separate here: "txtName" with 1 means `txtName_1`.
QList<Pflichtfeld> frmTestDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtName"), 0, QStringLiteral("Name")},
        {QStringLiteral("txtName"), 1, QStringLiteral("Vorname")}};
}

// The index is part of the name here: "txtFHL_0" to "txtFHL_9".
QStringList frmTestDialog::FehlerFelder() const
{
    QStringList felder;
    for (int i = 0; i < 10; ++i)
        felder << QStringLiteral("txtFHL_") + QString::number(i);
    return felder;
}

QList<SeitenKnöpfe> frmTestDialog::Bearbeitungsbereiche() const
{
    return {{1,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")}};
}

// The number is the page: `grdFehler` is on page 1, the page `Bearbeitungsbereiche` gives its
// buttons for.
QList<std::pair<QString, int>> frmTestDialog::FokusSeiten() const
{
    return {{QStringLiteral("txtName"), 0}, {QStringLiteral("txtEmpfängerIK"), 0}, {QStringLiteral("grdFehler"), 1}};
}

} // namespace vorlagetest
