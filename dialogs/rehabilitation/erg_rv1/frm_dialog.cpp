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

// Reads and writes the supplements through the shared row tables, adding only what depends on this
// form: the companion rows, the ERG segment by version and the prefix column.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::ERGFormDaten(), rehax::ERGZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

frmDialog::Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    s.append(modul.VRSSegmentAuslesen());
    gridAnhängen(s, QStringLiteral("BPS"));
    // Format version 7 has no ERG segment.
    if (modul.Version > 7)
        s.append(segmentNachZeilen(QStringLiteral("ERG")));
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The base class comes first and also receives a value that is no array; only the companion
    // rows below need one.
    RehaZeilenForm::FormfelderFüllen(mvSegmente);
    if (!mvSegmente.isArray())
        return;
    const SafeArray& a = mvSegmente.asArray();
    int zeile = 0;
    // A BPS segment whose element 0 is null is skipped without using up a row, as `zeile` rises
    // only on filling: of three segments with a null one in the middle, the last goes to row 2.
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
        // Takes the column before the row, the reverse of setTextMatrix: this is the heading of
        // column 3.
        D::GridZelleSetzen(ui->grdBPS, 3, 0, QStringLiteral("Vorsatz"));
    }
}

} // namespace erg
