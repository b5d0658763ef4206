// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the segments of the hospital information and the insurer's answer, in both
// directions: FKT, INV or PNV, NAD, one STA per location row (hospital information only), one
// group [Null, IFA, IFT …] per information row, the partner's errors and DOK.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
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

    for (const Variant& s :
        {information301::VersichertenSegment(this, v, privat), information301::NameAdresseSegment(this, v, privat)})
        if (s.isArray())
            anhängen(s);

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
    mvIFTListen = {QStringList(), QStringList()};
    int fhlZeile = 0;
    int ifa = 0;
    int sta = 0;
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
        } else if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
            information301::VersichertenFüllen(this, seg);
        } else if (tag == QLatin1String("NAD")) {
            information301::NameAdresseFüllen(this, seg, true);
        } else if (tag == QLatin1String("STA") && m_art.standorte) {
            const int z = nächsteZeile(ui->grdSTA, sta);
            for (int c = 1; c <= 3; ++c)
                D::GridZelleSetzen(ui->grdSTA, c, z, e(c + 1));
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
    setWindowTitle(section301::FensterTitel(this, m_art.name));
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
    } else if (sSegm == QLatin1String("STA") && m_art.standorte) {
        seite = 1;
        namen = s({"grdSTA", "txtSTA_0", "txtSTA_3", "txtSTA_4"});
    } else if (sSegm == QLatin1String("IFA")) {
        seite = 2;
        // The answer's form names the kind before the declaration date.
        namen = m_art.standorte ? s({"grdIFA", "txtIFA_3", "txtIFA_4", "cmbArtDerInformation"})
                                : s({"grdIFA", "txtIFA_3", "cmbArtDerInformation", "txtIFA_4"});
    } else if (sSegm == QLatin1String("IFT")) {
        seite = 2;
        namen = s({"grdIFA", "rtfIFT"});
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 4;
        namen = s({"grdFehlerKK"});
    }
    return section301::SteuerelementListe(this, seite, namen);
}

} // namespace khin
