// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the segments of the request and the justification, in both directions: FKT, INV,
// NAD, the TXT lines, the partner's errors and DOK. The request keeps its statutory keys but
// DOK; the justification writes the private keys except for INV and NAD.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/medizinische_begruendung/frm_dialog.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/fenster_titel_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/steuerelemente_301.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace begruendung
{

using namespace information301::kurznamen;

Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    const bool privat = S301::PKVNachricht;
    // The justification carries the private keys of its own segments, the request only DOK's.
    auto k = [this, privat](const QString& s) {
        return privat && (m_art.freitext || s == QLatin1String("DOK")) ? QStringLiteral("9") + s : s;
    };
    Variant segmente = SegmenteBeginnen(k(QStringLiteral("FKT")));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };

    // INV and NAD keep their statutory layout.
    Variant inv = information301::VersichertenSegment(this, v, false);
    if (inv.isArray()) {
        SafeArray& a = inv.array();
        if (m_art.freitext && v >= 12 && v <= 14 && a.upperBound() >= 9)
            a(9) = Variant(platform::automation::toText(a.at(9)).right(1));
        if (!m_art.freitext && privat && a.upperBound() >= 16)
            a(16) = Variant(QString());
        anhängen(inv);
    }
    if (Variant nad = information301::NameAdresseSegment(this, v, false); nad.isArray()) {
        // The layouts of the versions 7 to 11 carry the gender key in lower case.
        if (v >= 7 && v <= 11 && nad.asArray().upperBound() >= 4)
            nad.array()(4) = Variant(platform::automation::toText(nad.asArray().at(4)).toLower());
        anhängen(nad);
    }

    if (m_art.freitext) {
        if (!ui->rtfText->Text().trimmed().isEmpty())
            for (const QString& zeile : FreitextZeilen())
                anhängen(section301::SegmentAusWerten(k(QStringLiteral("TXT")),
                    QStringLiteral("TXT"),
                    2,
                    {{2, zeile.isEmpty() ? QStringLiteral(".") : zeile}}));
    } else {
        // Every line up to the last one filled, blank ones between included: the text comes back
        // with its lines where they were typed.
        int letzte = 0;
        for (int i = 1; i <= 10; ++i)
            if (!steuer<TextBox>(QStringLiteral("txtTextzeile"), i)->Text().isEmpty())
                letzte = i;
        for (int i = 1; i <= letzte; ++i)
            anhängen(section301::SegmentAusWerten(QStringLiteral("TXT"),
                QStringLiteral("TXT"),
                2,
                {{2, steuer<TextBox>(QStringLiteral("txtTextzeile"), i)->Text()}}));
    }

    SegmenteAbschließen(segmente, k(QStringLiteral("FHL")), k(QStringLiteral("DOK")));
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    int fhlZeile = 0;
    int txt = 0;
    QString freitext;
    msWeitereZeilen.clear();
    const SafeArray leer;
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    // A private insurer's message keeps its private keys when it is saved again: neither type has
    // a private twin that would tell; a statutory message read after a private one is saved with the
    // statutory keys.
    bool gelesen = false;
    bool privat = false;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
        if (a.at(i).isArray()) {
            gelesen = true;
            privat = privat || section301::SegmentElement(a.at(i), 0).startsWith(QLatin1Char('9'));
        }
    if (gelesen)
        S301::PKVNachricht = privat;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& seg = a.at(i);
        if (!seg.isArray() || seg.asArray().upperBound() < 1)
            continue;
        if (RahmenSegmentFüllen(seg, fhlZeile))
            continue;
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        const QString tag = e(1);
        if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
            information301::VersichertenFüllen(this, seg);
            if (m_art.freitext)
                ui->txtPNV_0->setText(QString());
        } else if (tag == QLatin1String("NAD")) {
            information301::NameAdresseFüllen(this, seg, true);
        } else if (tag == QLatin1String("TXT")) {
            ++txt;
            // Every line of a justification is shown, so that saving it again keeps them all; the
            // request's lines beyond its ten are kept aside for a warning.
            if (m_art.freitext)
                freitext += e(2) + QStringLiteral("\r\n");
            else if (txt <= 10)
                steuer<TextBox>(QStringLiteral("txtTextzeile"), txt)->setText(e(2));
            else
                msWeitereZeilen << e(2);
        }
    }
    if (m_art.freitext)
        ui->rtfText->setText(freitext);
    GeleseneVersionAnzeigen(VersionAusKennung(N::Kopf.NachrichtenKennung));
    // The caption names the system once.
    setWindowTitle(section301::FensterTitel(this, m_art.titel));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    int seite = -1;
    QStringList namen;
    if (sSegm == QLatin1String("FKT")) {
        seite = 3;
        namen = {QStringLiteral("txtVerarbeitungsKennzeichen"),
            QStringLiteral("txtLaufendeNummer"),
            QStringLiteral("txtAbsenderIK"),
            QStringLiteral("txtEmpfängerIK")};
    } else if (sSegm == QLatin1String("INV")) {
        seite = 1;
        namen = information301::VersichertenSteuerelemente(Version());
    } else if (sSegm == QLatin1String("NAD")) {
        seite = 0;
        namen = information301::NameAdresseSteuerelemente(Version(), QStringLiteral("cmbGeschlecht3011"));
    } else if (sSegm == QLatin1String("TXT")) {
        seite = 2;
        if (m_art.freitext)
            namen = {QStringLiteral("rtfText")};
        else
            for (int i = 1; i <= 10; ++i)
                namen << QStringLiteral("txtTextzeile_%1").arg(i);
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 4;
        namen = {QStringLiteral("grdFehlerKK")};
        // The request edits its insurer errors: their fields follow the grid.
        if (!m_art.freitext)
            for (int i = 0; i < 10; ++i)
                namen << QStringLiteral("txtFehlerKK_%1").arg(i);
    }
    return section301::SteuerelementListe(this, seite, namen);
}

} // namespace begruendung
