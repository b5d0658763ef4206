// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the payment credit's segments, in both directions, and the controls of each
// segment for the marking of errors.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/steuerelemente_301.h"
#include "dialogs/hospital/zahlungsgutschrift/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace gutschrift
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;

namespace
{

using Werte = section301::SegmentWerte;

QString vorSemikolon(const QComboBox* c)
{
    return section301::ComboSchlüsselVor(c, QStringLiteral(";"));
}

} // namespace

Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    Variant segmente(SafeArray::of({Variant::null()}));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));

    const Werte fkt {{2, ui->txtVerarbeitungsKennzeichen->Text()},
        {3, ui->txtLaufendeNummer->Text()},
        {4, ui->txtAbsenderIK->Text()},
        {5, ui->txtEmpfängerIK->Text()}};
    if (section301::WerteGefüllt(fkt))
        anhängen(section301::SegmentAusWerten(QStringLiteral("FKT"), QStringLiteral("FKT"), 5, fkt));

    // INV by version.
    if (v >= 12 && v <= 15)
        ui->txtINV_0->setText(QString());
    const QString invSchlüssel = v <= 6 ? QStringLiteral("INV")
        : v <= 10                       ? QStringLiteral("INV07")
        : v == 11                       ? QStringLiteral("INV11")
                                        : QStringLiteral("INV12");
    Werte inv {{2, ui->txtKrankenversichertennr->Text()},
        {3, ui->txtVersichertenstatus->Text()},
        {6, ui->txtVersichertenkarteGültigBis->Text()},
        {8, ui->txtKHVersichertenKennzeichen->Text()},
        {10, ui->txtKKFallNr->Text()},
        {11, ui->txtKKAktenzeichen->Text()},
        {12, ui->txtBeginnVersicherungsschutz->Text()}};
    if (v >= 7)
        inv[13] = ui->txtVertragskennzeichen->Text();
    const bool invGefüllt = section301::WerteGefüllt(inv);
    if (v >= 12) {
        inv[4] = D::ComboSchlüsselLesen(ui->cmbVersichertenArt);
        inv[5] = ui->txtPNV_0->Text();
        inv[7] = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
        const QString dmp = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
        inv[9] = v <= 14 ? dmp.right(1) : dmp;
        inv[16] = S301::PKVNachricht ? QString() : ui->txtINV_0->Text();
    }
    if (invGefüllt)
        anhängen(section301::SegmentAusWerten(invSchlüssel, QStringLiteral("INV"), 17, inv));

    // NAD by version; a German postcode has five digits.
    const QString land = vorSemikolon(ui->comLänderkennzeichen);
    if (!ui->txtPostleitzahl->Text().isEmpty() && land == QLatin1String("D"))
        ui->txtPostleitzahl->setText((QStringLiteral("00000") + ui->txtPostleitzahl->Text()).right(5));
    const QString geschlecht = vorSemikolon(ui->cmbGeschlecht3011);
    Werte nad {{2, ui->txtNameVersicherter->Text()},
        {3, ui->txtVornameVersicherter->Text()},
        {5, ui->txtGeburtsdatumVersicherter->Text()},
        {6, ui->txtStrasse->Text()},
        {7, ui->txtPostleitzahl->Text()},
        {8, ui->txtWohnort->Text()},
        {9, ui->txtTitelVersicherter->Text()},
        {10, land}};
    const bool nadGefüllt = section301::WerteGefüllt(nad) || !geschlecht.isEmpty();
    if (v >= 7)
        nad[4] = geschlecht;
    if (v >= 12) {
        nad[11] = ui->txtNamenszusatz->Text();
        nad[12] = ui->txtVorsatzwort->Text();
        nad[13] = ui->txtAnschriftenZusatz->Text();
    }
    if (nadGefüllt)
        anhängen(section301::SegmentAusWerten(v <= 6 ? QStringLiteral("NAD")
                : v <= 11                            ? QStringLiteral("NAD07")
                                                     : QStringLiteral("NAD12"),
            QStringLiteral("NAD"),
            13,
            nad));

    if (ui->comWährung->ListIndex() > 0)
        anhängen(section301::SegmentAusWerten(QStringLiteral("CUX"),
            QStringLiteral("CUX"),
            2,
            {{2, section301::ComboSchlüsselVor(ui->comWährung, QStringLiteral("; "))}}));

    // RED; the hidden boxes keep what was read (emptying them lost the stored values).
    auto red = [this](int i) { return steuer<TextBox>(QStringLiteral("txtRechnungsdaten"), i)->Text(); };
    const QString art = vorSemikolon(ui->cmbRechnungsart);
    const bool redGefüllt
        = !red(0).isEmpty() || !red(1).isEmpty() || !red(2).isEmpty() || !red(3).isEmpty() || !art.isEmpty();
    if (redGefüllt) {
        if (v <= 6)
            anhängen(section301::SegmentAusWerten(
                QStringLiteral("RED04"), QStringLiteral("RED"), 9, {{2, red(0)}, {3, red(1)}, {4, red(2)}}));
        else
            anhängen(section301::SegmentAusWerten(QStringLiteral("RED07"),
                QStringLiteral("RED"),
                9,
                {{2, red(0)}, {3, red(1)}, {4, red(2)}, {6, art}, {7, red(6)}, {8, red(5)}, {9, red(4)}}));
    }

    for (const Variant& s : section301::FehlerSegmente(ui->grdFehlerKK, QStringLiteral("FHL")))
        anhängen(s);
    if (!ui->txtDokID_0->Text().isEmpty() || !ui->txtDokID_1->Text().isEmpty())
        anhängen(section301::SegmentAusWerten(S301::PKVNachricht ? QStringLiteral("9DOK") : QStringLiteral("DOK"),
            QStringLiteral("DOK"),
            4,
            {{2, ui->txtDokID_0->Text()}, {3, ui->txtDokID_1->Text()}}));
    for (const Variant& s : section301::FehlerSegmente(ui->grdFehler, QStringLiteral("FHL")))
        N::Kopf.Fehler.array().append(s);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    int fhlZeile = 0;
    const SafeArray leer;
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& seg = a.at(i);
        if (!seg.isArray())
            continue;
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        const QString tag = e(1);
        if (tag == QLatin1String("FKT")) {
            ui->txtVerarbeitungsKennzeichen->setText(e(2));
            ui->txtLaufendeNummer->setText(e(3));
            ui->txtAbsenderIK->setText(e(4));
            ui->txtEmpfängerIK->setText(e(5));
        } else if (tag == QLatin1String("INV")) {
            information301::VersichertenFüllen(this, seg);
        } else if (tag == QLatin1String("NAD")) {
            information301::NameAdresseFüllen(this, seg, false);
        } else if (tag == QLatin1String("CUX")) {
            ui->txtWährung->setText(e(2));
            D::ComboSchlüsselAuswählen(ui->comWährung, e(2));
        } else if (tag == QLatin1String("RED")) {
            ui->txtRechnungsdaten_0->setText(e(2));
            ui->txtRechnungsdatumAnzeige->setText(D::DatumAnzeigeFormatieren(e(3), QStringLiteral("JJJJMMTT")));
            ui->txtRechnungsdaten_1->setText(e(3));
            ui->txtRechnungsdaten_2->setText(e(4));
            ui->txtRechnungsdaten_3->setText(e(6));
            D::ComboSchlüsselAuswählen(ui->cmbRechnungsart, e(6));
            ui->txtRechnungsdaten_4->setText(e(9));
            ui->txtRechnungsdaten_5->setText(e(8));
            ui->txtRechnungsdaten_6->setText(e(7));
        } else if (tag == QLatin1String("DOK")) {
            ui->txtDokID_0->setText(e(2));
            ui->txtDokID_1->setText(e(3));
        } else if (tag == QLatin1String("FHL")) {
            section301::FehlerZeileFüllen(ui->grdFehlerKK, fhlZeile, seg);
        }
    }
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    // A stored code without a version (bare "ZGUT") or outside 4 to 16 leaves the bar in its
    // range: the code itself stays the message's.
    bool ok = false;
    const int version = N::Kopf.NachrichtenKennung.right(2).toInt(&ok);
    const bool lesen = m_lesen;
    m_lesen = true;
    ui->scrVersion->setValue(ok && version >= 4 && version <= 16 ? version : 4);
    m_lesen = lesen;
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(Version(), 2, 10, QLatin1Char('0')));
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    VarianteAnzeigen();
    section301::FehlerZeilenFüllen(ui->grdFehler, N::Kopf.Fehler);
    setWindowTitle(QStringLiteral("Zahlungsgutschrift - Fall: ") + ui->txtKHVersichertenKennzeichen->Text()
        + QStringLiteral(" - im Tessaro Server"));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    int seite = -1;
    QStringList namen;
    const auto s = &section301::Steuernamen;
    if (sSegm == QLatin1String("FKT")) {
        seite = 3;
        namen = s({"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"});
    } else if (sSegm == QLatin1String("INV")) {
        seite = 1;
        namen = information301::VersichertenSteuerelemente(Version());
    } else if (sSegm == QLatin1String("NAD")) {
        seite = 0;
        bool ok = false;
        const int v = N::Kopf.NachrichtenKennung.right(2).toInt(&ok);
        namen = information301::NameAdresseSteuerelemente(ok ? v : 1, QStringLiteral("txtGeschlecht"));
    } else if (sSegm == QLatin1String("CUX")) {
        seite = 2;
        namen = s({"comWährung"});
    } else if (sSegm == QLatin1String("RED")) {
        seite = 2;
        namen = s({"txtRechnungsdaten_0",
            "txtRechnungsdatumAnzeige",
            "txtRechnungsdaten_2",
            "txtRechnungsdaten_6",
            "txtRechnungsdaten_5"});
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 4;
        namen = s({"grdFehlerKK"});
    }
    return section301::SteuerelementListe(this, seite, namen);
}

} // namespace gutschrift
