// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the review-procedure information's segments, in both directions: the header and
// insured person, one group [Null, PVV, PVT …] per review-procedure row, the error records and
// DOK; always the statutory keys.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/fenster_titel_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/steuerelemente_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace infokh
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::Grid;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;

namespace
{

using Werte = section301::SegmentWerte;

bool istGruppe(const Variant& v)
{
    if (!v.isArray() || v.asArray().upperBound() < v.asArray().lowerBound())
        return false;
    const Variant& e = v.asArray().at(v.asArray().lowerBound());
    return e.isNull() || e.isEmpty();
}

} // namespace

Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    // INKA has no private layout.
    const bool privat = false;
    auto k = [](const QString& s) { return s; };
    Variant segmente(SafeArray::of({Variant::null()}));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));

    const Werte fkt {{2, ui->txtVerarbeitungsKennzeichen->Text()},
        {3, ui->txtLaufendeNummer->Text()},
        {4, ui->txtAbsenderIK->Text()},
        {5, ui->txtEmpfängerIK->Text()}};
    if (section301::WerteGefüllt(fkt))
        anhängen(section301::SegmentAusWerten(k(QStringLiteral("FKT")), QStringLiteral("FKT"), 5, fkt));

    // INV (PNV for a private insurer) and NAD.
    for (const Variant& s :
        {information301::VersichertenSegment(this, v, privat), information301::NameAdresseSegment(this, v, privat)})
        if (s.isArray())
            anhängen(s);

    // One group per review-procedure row; each row on its own.
    for (int r = 1; r < ui->grdPVV->Rows(); ++r) {
        auto zelle = [this, r](int c) {
            const QString t = ui->grdPVV->TextMatrix(r, c);
            return t == QLatin1String("0") ? QString() : t;
        };
        const Werte pvv {{2, zelle(1)}, {3, zelle(2)}, {4, zelle(3)}};
        if (!section301::WerteGefüllt(pvv))
            continue;
        Variant gruppe(SafeArray::of({Variant::null()}));
        gruppe.array().append(section301::SegmentAusWerten(QStringLiteral("PVV13"), QStringLiteral("PVV"), 4, pvv));
        if (r < mvPVTListen.size())
            for (const QString& zeile : mvPVTListen[r])
                for (const QString& stück : TextZeilen(zeile))
                    gruppe.array().append(
                        section301::SegmentAusWerten(QStringLiteral("PVT13"), QStringLiteral("PVT"), 12, {{2, stück}}));
        anhängen(gruppe);
    }

    for (const Variant& s : section301::FehlerSegmente(ui->grdFehlerKK, k(QStringLiteral("FHL"))))
        anhängen(s);
    if (!ui->txtDokID_0->Text().isEmpty() || !ui->txtDokID_1->Text().isEmpty())
        anhängen(section301::SegmentAusWerten(k(QStringLiteral("DOK")),
            QStringLiteral("DOK"),
            4,
            {{2, ui->txtDokID_0->Text()}, {3, ui->txtDokID_1->Text()}}));
    for (const Variant& s : section301::FehlerSegmente(ui->grdFehler, k(QStringLiteral("FHL"))))
        N::Kopf.Fehler.array().append(s);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    const bool aktiv = EreignisseAktiv;
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    mvPVTListen = {QStringList()};
    int fhlZeile = 0;
    int pvv = 0;
    const SafeArray leer;
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    auto segmentFüllen = [&](const Variant& seg) {
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        const QString tag = e(1);
        if (tag == QLatin1String("FKT")) {
            ui->txtVerarbeitungsKennzeichen->setText(e(2));
            ui->txtLaufendeNummer->setText(e(3));
            ui->txtAbsenderIK->setText(e(4));
            ui->txtEmpfängerIK->setText(e(5));
            DGUVAbrechnung(e(5));
        } else if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
            information301::VersichertenFüllen(this, seg);
        } else if (tag == QLatin1String("NAD")) {
            information301::NameAdresseFüllen(this, seg, true);
        } else if (tag == QLatin1String("DOK")) {
            ui->txtDokID_0->setText(e(2));
            ui->txtDokID_1->setText(e(3));
        } else if (tag == QLatin1String("FHL")) {
            section301::FehlerZeileFüllen(ui->grdFehlerKK, fhlZeile, seg);
        }
    };
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& element = a.at(i);
        if (i == a.lowerBound() && !element.isArray())
            continue;
        if (!istGruppe(element)) {
            if (element.isArray())
                segmentFüllen(element);
            continue;
        }
        EreignisseAktiv = false;
        const SafeArray& g = element.asArray();
        for (qint32 j = g.lowerBound() + 1; j <= g.upperBound(); ++j) {
            const Variant& seg = g.at(j);
            const QString tag = section301::SegmentElement(seg, 1);
            if (tag == QLatin1String("PVV")) {
                ++pvv;
                if (pvv > 1) {
                    ui->grdPVV->setRows(ui->grdPVV->Rows() + 1);
                    ui->grdPVV->setTextMatrix(pvv, 0, QString::number(pvv));
                }
                for (int c = 1; c <= 3; ++c)
                    D::GridZelleSetzen(ui->grdPVV, c, pvv, section301::SegmentElement(seg, c + 1));
                mvPVTListen.append(QStringList());
            } else if (tag == QLatin1String("PVT") && pvv > 0) {
                const QString zeile = section301::SegmentElement(seg, 2);
                if (mvPVTListen[pvv].isEmpty())
                    D::GridZelleSetzen(ui->grdPVV, 4, pvv, zeile);
                mvPVTListen[pvv].append(zeile);
            }
        }
        EreignisseAktiv = aktiv;
    }
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    bool ok = false;
    const int version = N::Kopf.NachrichtenKennung.right(2).toInt(&ok);
    const bool lesen = m_lesen;
    m_lesen = true;
    ui->scrVersion->setValue(ok && version >= 1 && version <= 16 ? version : 1);
    m_lesen = lesen;
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    VarianteAnzeigen();
    section301::FehlerZeilenFüllen(ui->grdFehler, N::Kopf.Fehler);
    fensterTitelSetzen();
}

void frmDialog::fensterTitelSetzen()
{
    // Mended: the caption named the insurer's information dialog.
    setWindowTitle(section301::FensterTitel(this, QStringLiteral("Information Krankenhaus")));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    int seite = -1;
    QStringList namen;
    const auto s = &section301::Steuernamen;
    if (sSegm == QLatin1String("FKT")) {
        seite = 5;
        namen = s({"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"});
    } else if (sSegm == QLatin1String("INV")) {
        seite = 1;
        namen = information301::VersichertenSteuerelemente(Version());
    } else if (sSegm == QLatin1String("NAD")) {
        seite = 0;
        bool ok = false;
        const int tv = N::EigeneNachrichtenKennung.right(2).toInt(&ok);
        namen = information301::NameAdresseSteuerelemente(ok ? tv : 1, QStringLiteral("cmbGeschlecht3011"));
    } else if (sSegm == QLatin1String("PVV")) {
        seite = 2;
        namen = s({"grdPVV", "cmbPrüfung", "txtPVV_1", "txtRechnungsdatumAnzeige"});
    } else if (sSegm == QLatin1String("PVT")) {
        seite = 2;
        namen = s({"rtfPVT"});
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 4;
        namen = s({"grdFehlerKK"});
    }
    return section301::SteuerelementListe(this, seite, namen);
}

} // namespace infokh
