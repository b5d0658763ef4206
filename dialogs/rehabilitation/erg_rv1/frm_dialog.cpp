// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/erg_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace erg
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::ERGFormDaten(), rehax::ERGZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    RehaZeilenForm::ObjektInitialisieren();
    // Mended: without case data no family was chosen, and a new message of this type, which has
    // no KV family, went out with the health insurer's header. A message read sets its own.
    if (!modul.ArtRV) {
        // The family switch looks the family up for the current version, not set before a read.
        if (modul.Version <= 0)
            modul.Version = qint16(rehax::VarianteZerlegen(modul.ModulVariante).version);
        modul.NachrichtArtSetzen(true, false);
    }
}

frmDialog::Variant frmDialog::FormfelderAuslesen()
{
    mitglieder->RichTexteSpiegeln();
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    N::Kopf.Fehler = Variant();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    SafeArray s(0, 0);
    s.set(0, Variant::null());
    s.append(modul.KOPSegmentAuslesen());
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("ADM")), v, rv));
    s.append(modul.VRSSegmentAuslesen());
    for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("BPS")), v, rv))
        s.append(seg);
    // Format version 7 has no ERG segment.
    if (v > 7)
        s.append(felder.auslesen(*zeilen.segment(QStringLiteral("ERG")), v, rv));
    for (const Variant& seg : schlussSegmente())
        s.append(seg);
    return Variant(std::move(s));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    RehaZeilenForm::FormfelderFüllen(mvSegmente);
    if (!mvSegmente.isArray())
        return;
    const SafeArray& a = mvSegmente.asArray();
    int zeile = 0;
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        if (a.at(i).isArray() && rehax::intern::element(a.at(i), 1) == QLatin1String("BPS")
            && !a.at(i).asArray().at(0).isNull())
            felder.füllen(*zeilen.grid(QStringLiteral("BPS")), a.at(i), ++zeile);
}

void frmDialog::FelderNachVersion()
{
    RehaZeilenForm::FelderNachVersion();
    if (modul.Version < 7) {
        ui->grdBPS->setColWidth(3, 10);
    } else {
        D::GridZelleSetzen(ui->grdBPS, 3, 0, QStringLiteral("Vorsatz"));
    }
}

} // namespace erg
