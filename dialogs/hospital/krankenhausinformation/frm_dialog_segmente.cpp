// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the segments of the hospital information and the insurer's answer, in both
// directions: FKT, INV or PNV, NAD, one STA per location row (hospital information only), one
// group [Null, IFA, IFT …] per information row, the partner's errors and DOK.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/krankenhausinformation/frm_dialog.h"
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
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace khin
{

using namespace information301::kurznamen;

namespace
{

using Werte = section301::SegmentWerte;

/// A new row of a grid filled from its segments: the first one fills row 1.
int nächsteZeile(Grid* g, int& zähler)
{
    ++zähler;
    if (zähler > 1 || g->Rows() < 2)
        g->setRows(std::max(g->Rows(), zähler + 1));
    g->setTextMatrix(zähler, 0, QString::number(zähler));
    return zähler;
}

} // namespace

Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    const bool privat = S301::PKVNachricht;
    auto k = [privat](const QString& s) { return privat ? QStringLiteral("9") + s : s; };
    Variant segmente = SegmenteBeginnen(k(QStringLiteral("FKT")));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };
    PersonSegmenteAnhängen(segmente, v, privat, true);

    // Every location row, an empty one too; the locations keep their statutory key.
    if (m_art.standorte)
        for (int r = 1; r < ui->grdSTA->Rows(); ++r)
            anhängen(section301::SegmentAusWerten(QStringLiteral("STA15"),
                QStringLiteral("STA"),
                4,
                {{2, ui->grdSTA->TextMatrix(r, 1)},
                    {3, ui->grdSTA->TextMatrix(r, 2)},
                    {4, ui->grdSTA->TextMatrix(r, 3)}}));

    // One group per information row, the untouched first row too.
    msErsterAufnahmetag.clear();
    for (int r = 1; r < ui->grdIFA->Rows(); ++r) {
        Grid* g = ui->grdIFA;
        if (r == 1)
            msErsterAufnahmetag = g->TextMatrix(1, 1);
        Variant gruppe(SafeArray::of({Variant::null()}));
        gruppe.array().append(section301::SegmentAusWerten(QStringLiteral("IFA15"),
            QStringLiteral("IFA"),
            4,
            {{2, g->TextMatrix(r, 1)}, {3, g->TextMatrix(r, 2)}, {4, g->TextMatrix(r, 3)}}));
        if (r < mvIFTListen.size())
            for (const QString& zeile : mvIFTListen[r])
                if (!zeile.trimmed().isEmpty())
                    gruppe.array().append(
                        section301::SegmentAusWerten(QStringLiteral("IFT15"), QStringLiteral("IFT"), 2, {{2, zeile}}));
        anhängen(gruppe);
    }
    // The message date follows the first admission day when it is a date.
    const QDate aufnahme = QDate::fromString(msErsterAufnahmetag, QStringLiteral("yyyyMMdd"));
    N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(
        aufnahme.isValid() ? aufnahme.startOfDay() : QDateTime(QDate::currentDate(), QTime())));

    SegmenteAbschließen(segmente, k(QStringLiteral("FHL")), k(QStringLiteral("DOK")));
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    mvIFTListen = {QStringList(), QStringList()};
    int fhlZeile = 0;
    int ifa = 0;
    int sta = 0;
    auto segmentFüllen = [&](const Variant& seg) {
        if (RahmenSegmentFüllen(seg, fhlZeile) || PersonSegmentFüllen(seg, true))
            return;
        if (section301::SegmentElement(seg, 1) == QLatin1String("STA") && m_art.standorte) {
            const int z = nächsteZeile(ui->grdSTA, sta);
            for (int c = 1; c <= 3; ++c)
                D::GridZelleSetzen(ui->grdSTA, c, z, section301::SegmentElement(seg, c + 1));
        }
    };
    auto gruppeFüllen = [&](const Variant& seg) {
        const QString tag = section301::SegmentElement(seg, 1);
        if (tag == QLatin1String("IFA")) {
            const int z = nächsteZeile(ui->grdIFA, ifa);
            for (int c = 1; c <= 3; ++c)
                D::GridZelleSetzen(ui->grdIFA, c, z, section301::SegmentElement(seg, c + 1));
            while (mvIFTListen.size() <= z)
                mvIFTListen.append(QStringList());
            mvIFTListen[z].clear();
        } else if (tag == QLatin1String("IFT") && ifa > 0) {
            const QString zeile = section301::SegmentElement(seg, 2);
            if (mvIFTListen[ifa].isEmpty())
                D::GridZelleSetzen(ui->grdIFA, 4, ifa, zeile);
            mvIFTListen[ifa].append(zeile);
        }
    };
    information301::SegmenteDurchlaufen(this, mvSegmente, segmentFüllen, gruppeFüllen);
    GeleseneVersionAnzeigen(KopfVersion(1));
    setWindowTitle(section301::FensterTitel(this, m_art.name));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto s = &section301::Steuernamen;
    QList<SegmentSteuerung> eigene {// The answer's form names the kind before the declaration date.
        {"IFA",
            2,
            m_art.standorte ? s({"grdIFA", "txtIFA_3", "txtIFA_4", "cmbArtDerInformation"})
                            : s({"grdIFA", "txtIFA_3", "cmbArtDerInformation", "txtIFA_4"})},
        {"IFT", 2, s({"grdIFA", "rtfIFT"})}};
    if (m_art.standorte)
        eigene.append({"STA", 1, s({"grdSTA", "txtSTA_0", "txtSTA_3", "txtSTA_4"})});
    return SegmentSteuerelemente(sSegm, Version(), {}, eigene);
}

} // namespace khin
