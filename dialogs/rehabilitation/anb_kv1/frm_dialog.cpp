// SPDX-License-Identifier: GPL-3.0-or-later
// The occupancy enquiry's own members: its set-up, the case data of the pseudonymised person,
// the segment layout with the children's groups and the error-marking lists.
#include "dialogs/rehabilitation/anb_kv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace anb
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace I = rehax::intern;
using framework::dialog::rehabilitation::frmPDFViewer;

namespace
{

bool istGruppe(const Variant& e)
{
    return e.isArray() && e.asArray().upperBound() >= 1 && (e.asArray().at(0).isNull() || e.asArray().at(0).isEmpty());
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RehaDialogForm(QStringLiteral("ANB_KV1"), QStringLiteral("ANB_KV"), rehax::ANBZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    modul.Pseudonymisiert = true;
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

void frmDialog::ObjektInitialisieren()
{
    formularLeeren({QStringLiteral("txtKOP"),
                       QStringLiteral("txtADM"),
                       QStringLiteral("txtVRS"),
                       QStringLiteral("txtSAC"),
                       QStringLiteral("txtANB"),
                       QStringLiteral("txtDIA"),
                       QStringLiteral("txtBPS"),
                       QStringLiteral("txtKND"),
                       QStringLiteral("txtKNDDIA"),
                       QStringLiteral("txtAnzeigeDatum"),
                       QStringLiteral("rtbText")},
        false);
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_1, QStringLiteral("N"));
    mitglieder->mbInitialisiert = true;
    EreignisseAktiv = true;
    if (Startmodus() != V::Anlegen)
        return;
    NachrichtKopfVorbelegen();
    // The payer asks the clinic.
    N::Kopf.Empfänger = QStringLiteral("KH");
    N::Kopf.Herkunft = QStringLiteral("KK");
    modul.FalldatenEinfügen();
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaDialogForm::FalldatenEintragen(werte);
    rehax::PseudoVRSFalldaten(this, werte, rehax::GeburtsjahrAusFalldaten(werte));
}

Variant frmDialog::FormfelderAuslesen()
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
    if (!felder.feldLeer(QStringLiteral("txtSAC")))
        s.append(felder.auslesen(*zeilen.segment(QStringLiteral("SAC")), v, rv));
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("VRS")), v, rv));
    s.append(felder.auslesen(*zeilen.segment(QStringLiteral("ANB")), v, rv));
    if (v > 9)
        for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("DIA")), v, rv))
            s.append(seg);
    for (const Variant& seg : felder.auslesen(*zeilen.grid(QStringLiteral("BPS")), v, rv))
        s.append(seg);
    if (!rv && kinder) {
        // One group per child row with a value; the child's diagnoses as the store keeps them.
        platform::ui::Grid* g = ui->grdKND;
        const QList<Variant> kinderSegmente = felder.auslesen(*zeilen.grid(QStringLiteral("KND")), v, rv);
        int k = 0;
        for (int r = 1; r < g->Rows(); ++r) {
            bool gefüllt = false;
            for (int c = 1; c <= 3; ++c)
                gefüllt = gefüllt || !g->TextMatrix(r, c).trimmed().isEmpty();
            if (!gefüllt)
                continue;
            SafeArray kind = SafeArray::of({Variant::null(), kinderSegmente.value(k++)});
            for (const Variant& dia : kinder->Diagnosen(r))
                kind.append(dia);
            s.append(Variant(std::move(kind)));
        }
    }
    for (const Variant& seg : schlussSegmente())
        s.append(seg);
    return Variant(std::move(s));
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    const SafeArray leer(0, 0);
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    int diagnosen = 0;
    int begleiter = 0;
    int kindZeile = 0;
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray() || e.asArray().upperBound() < 1)
            continue;
        if (istGruppe(e)) {
            // A child with its diagnoses; a child outside a group is not read.
            if (kindGruppeFüllen(e, kindZeile + 1))
                ++kindZeile;
            continue;
        }
        const QString tag = I::element(e, 1);
        if (tag == QLatin1String("KOP")) {
            modul.KOPSegmentFüllen(e);
        } else if (tag == QLatin1String("DID")) {
            modul.DIDSegmentFüllen(e);
        } else if (tag == QLatin1String("DOK")) {
            frmPDFViewer::AnhängeFüllen(AnhängeFeld(), e);
        } else if (tag == QLatin1String("DIA")) {
            felder.füllen(*zeilen.grid(tag), e, ++diagnosen);
        } else if (tag == QLatin1String("BPS")) {
            felder.füllen(*zeilen.grid(tag), e, ++begleiter);
        } else if (const rehax::SegmentZeilen* z = zeilen.segment(tag)) {
            felder.füllen(*z, e);
        }
    }
    modul.PrüfFehlerÜbernehmen(N::Kopf.Fehler);
    if (kinder)
        kinder->FüllenAbschließen();
    versionAusNachricht();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The companions and children are not marked field by field.
    if (sSegm == QLatin1String("BPS") || sSegm == QLatin1String("KND"))
        return Variant(SafeArray::of({Variant::null()}));
    return steuerListeNachZeilen(sSegm, false);
}

} // namespace anb
