// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the review-procedure information's segments, in both directions: the header and
// insured person, one group [Null, PVV, PVT …] per review-procedure row, the error records and
// DOK; always the statutory keys.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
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

using namespace information301::kurznamen;

namespace
{

} // namespace

// Turns the review-procedure form into the segment array of a message and such an array back into
// the form. Writing takes header, person, one nested group per filled grid row and the closing
// segments; reading walks the same array and sends plain segments and grouped ones to two separate
// handlers. Both directions share mvPVTListen, whose index is the grid row, so the texts of row 3
// stand at index 3. The control map at the end ties the two row segments to their controls.
Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    // INKA has no private layout: always the statutory keys.
    Variant segmente = SegmenteBeginnen(QStringLiteral("FKT"));
    PersonSegmenteAnhängen(segmente, v, false);

    // One group per review-procedure row; each row on its own.
    for (int r = 1; r < ui->grdPVV->Rows(); ++r) {
        // A row that yields no PVV group is skipped whole, its texts included, since a PVT has its
        // place only behind the PVV in the same group.
        Variant gruppe = information301::PrüfverfahrenGruppe(ui->grdPVV, r);
        if (gruppe.isEmpty())
            continue;
        // The bound check covers rows for which no text list exists. Each stored text is cut again
        // to the segment's 256 characters: one of 300 becomes two PVT segments with 256 and 44.
        if (r < mvPVTListen.size())
            for (const QString& zeile : mvPVTListen[r])
                for (const QString& stück : TextZeilen(zeile))
                    gruppe.array().append(
                        section301::SegmentAusWerten(QStringLiteral("PVT13"), QStringLiteral("PVT"), 12, {{2, stück}}));
        segmente.array().append(gruppe);
    }

    SegmenteAbschließen(segmente, QStringLiteral("FHL"), QStringLiteral("DOK"));
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The one empty list stands for grid row 0, which holds no procedure. Each PVV appends
    // another, so list index and row number stay equal.
    mvPVTListen = {QStringList()};
    int fhlZeile = 0;
    int pvv = 0;
    auto segmentFüllen = [&](const Variant& seg) {
        // True means the frame has taken the segment; whatever it leaves goes to the person
        // fields. An FKT also passes its element 5 on, because that insurer decides which entries
        // the insured person's combos offer.
        if (RahmenSegmentFüllen(seg, fhlZeile)) {
            if (section301::SegmentElement(seg, 1) == QLatin1String("FKT"))
                DGUVAbrechnung(section301::SegmentElement(seg, 5));
        } else {
            PersonSegmentFüllen(seg, true);
        }
    };
    auto gruppeFüllen = [&](const Variant& seg) {
        const QString tag = section301::SegmentElement(seg, 1);
        if (tag == QLatin1String("PVV")) {
            information301::PrüfverfahrenZeileFüllen(ui->grdPVV, pvv, seg);
            mvPVTListen.append(QStringList());
        } else if (tag == QLatin1String("PVT") && pvv > 0) {
            // A PVT belongs to the PVV last read; one that comes before any PVV is dropped. Column
            // 4 shows just the first text, while the list keeps them all for writing.
            const QString zeile = section301::SegmentElement(seg, 2);
            if (mvPVTListen[pvv].isEmpty())
                D::GridZelleSetzen(ui->grdPVV, 4, pvv, zeile);
            mvPVTListen[pvv].append(zeile);
        }
    };
    information301::SegmenteDurchlaufen(this, mvSegmente, segmentFüllen, gruppeFüllen);
    GeleseneVersionAnzeigen(KopfVersion(1));
    // The caption names this dialog.
    setWindowTitle(section301::FensterTitel(this, QStringLiteral("Information Krankenhaus")));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto s = &section301::Steuernamen;
    return SegmentSteuerelemente(sSegm,
        Version(),
        {},
        {{"PVV", 2, s({"grdPVV", "cmbPrüfung", "txtPVV_1", "txtRechnungsdatumAnzeige"})}, {"PVT", 2, s({"rtfPVT"})}});
}

} // namespace infokh
