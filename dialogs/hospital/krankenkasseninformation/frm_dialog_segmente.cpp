// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the insurer information's segments, in both directions: the header and insured
// person, one group [Null, PVV, PVT …] per review-procedure row, the error records and DOK.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/krankenkasseninformation/frm_dialog.h"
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

namespace kasseninfo
{

using namespace information301::kurznamen;

namespace
{

using Werte = section301::SegmentWerte;

} // namespace

Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    const bool privat = S301::PKVNachricht;
    auto k = [privat](const QString& s) { return privat ? QStringLiteral("9") + s : s; };
    Variant segmente = SegmenteBeginnen(k(QStringLiteral("FKT")));
    // INV (PNV for a private insurer) and NAD.
    PersonSegmenteAnhängen(segmente, v, privat);

    // One group per review-procedure row; each row on its own.
    for (int r = 1; r < ui->grdPVV->Rows(); ++r) {
        Variant gruppe = information301::PrüfverfahrenGruppe(ui->grdPVV, r);
        if (gruppe.isEmpty())
            continue;
        if (r < mvPVTListen.size())
            for (const QStringList& e : mvPVTListen[r]) {
                if (e.value(0).isEmpty())
                    continue;
                Werte pvt;
                for (int i = 0; i < 11; ++i)
                    pvt[i + 2] = e.value(i);
                gruppe.array().append(
                    section301::SegmentAusWerten(QStringLiteral("PVT13"), QStringLiteral("PVT"), 12, pvt));
            }
        segmente.array().append(gruppe);
    }

    SegmenteAbschließen(segmente, k(QStringLiteral("FHL")), k(QStringLiteral("DOK")));
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    mvPVTListen = {QList<QStringList>()};
    int fhlZeile = 0;
    int pvv = 0;
    // A private insurer's information keeps its private keys when it is saved again: KAIN has
    // no private type of its own that would tell; a statutory information read after a private one
    // is saved with the statutory keys.
    if (mvSegmente.isArray()) {
        const SafeArray& a = mvSegmente.asArray();
        bool gelesen = false;
        bool privat = false;
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            if (a.at(i).isArray() && !information301::IstGruppe(a.at(i))) {
                gelesen = true;
                privat = privat || section301::SegmentElement(a.at(i), 0).startsWith(QLatin1Char('9'));
            }
        if (gelesen)
            S301::PKVNachricht = privat;
    }
    auto segmentFüllen = [&](const Variant& seg) {
        if (!RahmenSegmentFüllen(seg, fhlZeile))
            PersonSegmentFüllen(seg, true);
    };
    auto gruppeFüllen = [&](const Variant& seg) {
        const QString tag = section301::SegmentElement(seg, 1);
        if (tag == QLatin1String("PVV")) {
            information301::PrüfverfahrenZeileFüllen(ui->grdPVV, pvv, seg);
            mvPVTListen.append(QList<QStringList>());
        } else if (tag == QLatin1String("PVT") && pvv > 0) {
            QStringList eintrag;
            for (int n = 2; n <= 12; ++n)
                eintrag << section301::SegmentElement(seg, n);
            if (mvPVTListen[pvv].isEmpty())
                D::GridZelleSetzen(ui->grdPVV, 4, pvv, eintrag[0]);
            mvPVTListen[pvv].append(eintrag);
        }
    };
    information301::SegmenteDurchlaufen(this, mvSegmente, segmentFüllen, gruppeFüllen);
    GeleseneVersionAnzeigen(KopfVersion(1));
    setWindowTitle(section301::FensterTitel(this, QStringLiteral("Krankenkasseninformation")));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto s = &section301::Steuernamen;
    return SegmentSteuerelemente(sSegm,
        Version(),
        {},
        {{"PVV", 2, s({"grdPVV", "cmbPrüfung", "txtPVV_1", "txtRechnungsdatumAnzeige"})},
            {"PVT", 2, s({"grdPVT", "rtfPVT", "txtPVT_0", "txtPVT_2", "txtPVT_4", "txtPVT_6", "txtPVT_8"})}});
}

} // namespace kasseninfo
