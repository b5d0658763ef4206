// SPDX-License-Identifier: GPL-3.0-or-later
// The payment record's own members: its form set-up, the fields by version and family and the
// segment layout with the group of the payer's check.
#include "dialogs/rehabilitation/zsz_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

#include <utility>

namespace zsz
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;

namespace
{

// Converts the payment record between its form and the message segments. FormfelderAuslesen()
// writes the invoice segments and then one nested group for the payer's check, and
// FormfelderFüllen() takes the same nesting apart again. Invoiced fee lines live in grdENT and
// paid ones in grdZPRENT, both under the tag ENT, so only the nesting tells them apart.
// modul.Version and modul.ArtRV decide which segments are written and must be set before the form
// is read out.
bool leer(const Variant& e)
{
    // The order matters: at(0) is read only once the value is known to be an array with an upper
    // bound of at least 1.
    return !e.isArray() || e.asArray().upperBound() < 1 || e.asArray().at(0).isNull() || e.asArray().at(0).isEmpty();
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ZSZ_KV1"), QStringLiteral("ZSZ_KV"), rehax::ZSZZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , ent(this,
          {QStringLiteral("grdENT"), QStringLiteral("txtENT"), 3, 4, QStringLiteral("ENT"), true},
          [this] { return mitglieder && mitglieder->mbInitialisiert; })
    , zprEnt(this,
          {QStringLiteral("grdZPRENT"), QStringLiteral("txtZPRENT"), 6, 7, QStringLiteral("ZPRENT"), true},
          [this] { return mitglieder && mitglieder->mbInitialisiert; })
{
    ui->setupUi(this);
    rehaEinrichten();
    // The editors were constructed before any widget existed and know their grids and boxes by
    // name, so they are connected only after setupUi().
    ent.verbinden();
    zprEnt.verbinden();
}

// Defined here because the header only forward-declares Ui::frmDialog, and unique_ptr needs the
// complete type to delete it.
frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren(rehax::RechnungsFelder() << QStringLiteral("txtZPR") << QStringLiteral("txtZPRENT"), false);
    // The first emptying of the run, which fills the key lists, presets the euro; later ones set
    // every list back to its first entry.
    if (!std::exchange(m_währungGewählt, true))
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_4, QStringLiteral("EUR"));
    ent.Initialisieren();
    zprEnt.Initialisieren();
    formularBereit();
    // The payer writes to the clinic.
    neueNachrichtVorbelegen(QStringLiteral("KK"), QStringLiteral("KH"));
}

void frmDialog::FelderNachVersion()
{
    RehaDialogForm::FelderNachVersion();
    // The contact: from version 7 always, below it for the family KV only.
    ui->frmSAC->setVisible(modul.Version >= 7 || !modul.ArtRV);
}

Variant frmDialog::FormfelderAuslesen()
{
    SafeArray s = segmenteBeginnen();
    const int v = modul.Version;
    const bool rv = modul.ArtRV;
    s.append(segmentNachZeilen(QStringLiteral("ADM")));
    // RV writes the contact from version 7, KV from version 5: RV 8 and KV 5 have a SAC, RV 6 and
    // KV 4 have none.
    if (!felder.feldLeer(QStringLiteral("txtSAC")) && (v >= 7 || (v >= 5 && !rv)))
        s.append(segmentNachZeilen(QStringLiteral("SAC")));
    s.append(modul.VRSSegmentAuslesen());
    if (!rv && !felder.feldLeer(QStringLiteral("txtLBS")))
        s.append(segmentNachZeilen(QStringLiteral("LBS")));
    s.append(segmentNachZeilen(QStringLiteral("REC")));
    for (const Variant& e : rehax::EntgeltSegmente(ui->grdENT, true))
        s.append(e);
    const Variant zpr = segmentNachZeilen(QStringLiteral("ZPR"));
    // An amount of "1500" without paid lines still gives a group with ZPR and one ENT; a paid line
    // alone also opens the group, and with neither it is left out.
    const bool geprüft = !ui->txtZPR_0->Text().isEmpty() || !ui->txtZPR_1->Text().isEmpty();
    const QList<Variant> bezahlt = rehax::EntgeltSegmente(ui->grdZPRENT, geprüft);
    if (geprüft || !bezahlt.isEmpty()) {
        // The null in front takes index 0, which is why FormfelderFüllen() reads a group from
        // index 1.
        SafeArray gruppe = SafeArray::of({Variant::null(), zpr});
        for (const Variant& e : bezahlt)
            gruppe.append(e);
        s.append(Variant(std::move(gruppe)));
    }
    return segmenteAbschließen(s);
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    int entgelte = 0;
    int bezahlt = 0;
    auto zeileFüllen = [](platform::ui::Grid* g, const Variant& e, int& zähler) {
        ++zähler;
        // The first fee line goes into the existing row 1, each later one into a new last row:
        // three lines leave four rows, the heading included.
        int ziel = 1;
        if (zähler > 1) {
            g->setRows(g->Rows() + 1);
            ziel = g->Rows() - 1;
        }
        rehax::EntgeltZeileFüllen(g, e, ziel, zähler);
    };
    // The group of the payer's check: its ZPR segment and the fee lines as paid.
    auto prüfung = [&](const Variant& e) {
        const SafeArray& g = e.asArray();
        for (qint32 j = 1; j <= g.upperBound(); ++j) {
            const Variant& m = g.at(j);
            if (leer(m))
                continue;
            const QString tag = I::element(m, 1);
            if (tag == QLatin1String("ZPR"))
                felder.füllen(*zeilen.segment(tag), m);
            else if (tag == QLatin1String("ENT"))
                zeileFüllen(ui->grdZPRENT, m, bezahlt);
        }
    };
    segmenteFüllen(mvSegmente, prüfung, [&](const QString& tag, const Variant& e) {
        if (modulSegmentFüllen(tag, e, true))
            return;
        if (tag == QLatin1String("ENT")) {
            zeileFüllen(ui->grdENT, e, entgelte);
        } else if (tag == QLatin1String("SAC")) {
            // While modul.BewilligungLädt is set, the contact on the form stays, and the segment
            // does not reach the general branch below.
            if (!modul.BewilligungLädt)
                felder.füllen(*zeilen.segment(tag), e);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
        }
    });
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    N::ZusatzinformationenGeladen = false;
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The path names the paid lines, whose controls come from a table of their own; a plain "ENT"
    // means the invoice's lines.
    if (sSegm == QLatin1String("ZPR/ENT"))
        return felder.steuerListe(rehax::ZPRENTZeilen());
    return steuerListeNachZeilen(sSegm, true);
}

} // namespace zsz
