// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the collective transfer's segments, both ways: FKT, CUX, one RED (from version
// 15 a group of the RED and its REL segments) per invoice row, UWD, DOK and the partner's FHL.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/information301/nachrichtenformular_301.h"
#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/fenster_titel_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace samu
{

using namespace information301::kurznamen;

namespace
{

using Werte = section301::SegmentWerte;

Variant segment(const char* schlüssel, const char* tag, int letzte, const Werte& werte)
{
    return section301::SegmentAusWerten(QString::fromUtf8(schlüssel), QString::fromUtf8(tag), letzte, werte);
}

/// The grid columns of an error row and the FHL element each is stored in.
constexpr int FehlerElement[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
/// The invoice grid's columns 1 … 7 and the RED element each comes from.
constexpr int RechnungElement[7] = {2, 3, 6, 4, 8, 7, 5};
/// The offset row's texts 1 … 6 and the REL element each comes from.
constexpr int AufrechnungElement[6] = {2, 4, 3, 5, 6, 7};

bool istGruppe(const Variant& v)
{
    if (!v.isArray() || v.asArray().dimensions() != 1 || v.asArray().size() == 0)
        return false;
    const Variant& kopf = v.asArray().at(v.asArray().lowerBound());
    return kopf.isNull() || kopf.isEmpty();
}

} // namespace

Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    Variant segmente = SegmenteBeginnen(QStringLiteral("FKT"));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };
    if (ui->comWährung->currentIndex() > 0)
        anhängen(segment("CUX", "CUX", 2, {{2, D::ComboSchlüsselLesen(ui->comWährung)}}));

    Grid* g = ui->grdRED;
    for (int zeile = 1; zeile < g->Rows(); ++zeile) {
        Werte w;
        for (int c = 1; c <= 7; ++c) {
            const int element = RechnungElement[c - 1];
            // The invoice type and the amount paid belong to the later layout only.
            if (v < 7 && (element == 6 || element == 8))
                continue;
            w[element] = c < g->Cols() ? g->TextMatrix(zeile, c) : QString();
        }
        const AufrechnungsListe aufrechnungen
            = zeile - 1 < AufrechnungsListen.size() ? AufrechnungsListen.at(zeile - 1) : AufrechnungsListe {};
        // The empty row of a new message stands for no invoice: writing it gave an all-empty RED.
        if (!section301::WerteGefüllt(w) && aufrechnungen.isEmpty())
            continue;
        const Variant red = segment(v < 7 ? "RED04" : "RED07", "RED", 9, w);
        if (v < 15) {
            anhängen(red);
            continue;
        }
        std::vector<Variant> gruppe {Variant::null(), red};
        for (const Aufrechnung& a : aufrechnungen) {
            Werte r;
            for (int i = 0; i < 6; ++i)
                r[AufrechnungElement[i]] = i < a.size() ? a.at(i) : QString();
            gruppe.push_back(segment("REL15", "REL", 7, r));
        }
        anhängen(Variant(SafeArray::of(std::move(gruppe))));
    }

    const Werte uwd {{2, ui->txtÜberweisungsDaten_0->Text()},
        {3, ui->txtÜberweisungsDaten_1->Text()},
        {4, ui->txtÜberweisungsDaten_2->Text()},
        {5, ui->txtÜberweisungsDaten_3->Text()}};
    if (!ui->txtÜberweisungsDaten_0->Text().isEmpty() || !ui->txtÜberweisungsDaten_1->Text().isEmpty()
        || !ui->txtÜberweisungsDaten_2->Text().isEmpty())
        anhängen(segment("UWD04", "UWD", 5, uwd));
    const Werte dok {{2, ui->txtDokID_0->Text()}, {3, ui->txtDokID_1->Text()}};
    if (section301::WerteGefüllt(dok))
        anhängen(segment("DOK", "DOK", 4, dok));
    // Segments the form does not show go back as they came, so that a save loses none.
    for (const Variant& s : m_fremdeSegmente)
        anhängen(s);
    for (const Variant& s : section301::FehlerSegmente(ui->grdFehlerKK, QStringLiteral("FHL")))
        anhängen(s);
    for (const Variant& s : information301::FehlerSegmenteOhneServermeldung(ui->grdFehler, QStringLiteral("FHL")))
        N::Kopf.Fehler.array().append(s);
    return segmente;
}

void frmDialog::rechnungsZeileAnhängen(const Variant& red, QList<QStringList>& zeilen)
{
    // The first invoice fills the empty first row, each further one appends a row with an
    // offset list of its own.
    QStringList zeile {QString::number(zeilen.size() + 1)};
    for (int c = 1; c <= 7; ++c)
        zeile << section301::SegmentElement(red, RechnungElement[c - 1]);
    zeilen.append(zeile);
    while (AufrechnungsListen.size() < zeilen.size())
        AufrechnungsListen.append(AufrechnungsListe {});
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    m_fremdeSegmente.clear();
    // A message read shows its own currency: one without CUX gained "EUR" on the next save.
    ui->comWährung->setCurrentIndex(ui->comWährung->count() > 0 ? 0 : -1);
    ui->txtWährung->setText(QString());
    int fhlZeile = 0;
    QList<QStringList> redZeilen;
    auto plain = [&](const Variant& seg) {
        const QString tag = section301::SegmentElement(seg, 1);
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        if (tag == QLatin1String("FKT")) {
            KopfSegmentFüllen(seg);
        } else if (tag == QLatin1String("CUX")) {
            ui->txtWährung->setText(e(2));
            D::ComboSchlüsselAuswählen(ui->comWährung, e(2));
        } else if (tag == QLatin1String("RED")) {
            rechnungsZeileAnhängen(seg, redZeilen);
        } else if (tag == QLatin1String("UWD")) {
            ui->txtÜberweisungsDaten_0->setText(e(2));
            ui->txtÜberweisungsDaten_1->setText(e(3));
            ui->txtÜberweisungsDaten_2->setText(e(4));
            ui->txtÜberweisungsDaten_3->setText(e(5));
        } else if (tag == QLatin1String("DOK")) {
            ui->txtDokID_0->setText(e(2));
            ui->txtDokID_1->setText(e(3));
        } else if (tag == QLatin1String("FHL")) {
            section301::FehlerZeileFüllen(ui->grdFehlerKK, fhlZeile, seg);
        } else {
            // Unknown tags and an offset outside an invoice group were dropped on the next
            // save; they are kept and written back unchanged.
            m_fremdeSegmente.append(seg);
        }
    };
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
            const Variant& seg = s.at(i);
            if (!istGruppe(seg)) {
                plain(seg);
                continue;
            }
            const SafeArray& gr = seg.asArray();
            bool mitRechnung = false;
            for (qint32 k = gr.lowerBound() + 1; k <= gr.upperBound(); ++k) {
                const Variant& m = gr.at(k);
                const QString tag = section301::SegmentElement(m, 1);
                if (tag == QLatin1String("RED")) {
                    rechnungsZeileAnhängen(m, redZeilen);
                    mitRechnung = true;
                } else if (tag == QLatin1String("REL") && mitRechnung) {
                    Aufrechnung a;
                    for (int element : AufrechnungElement)
                        a << section301::SegmentElement(m, element);
                    AufrechnungsListen.last().append(a);
                } else {
                    plain(m);
                }
            }
        }
    }
    // All invoice rows in one pass: each distinct text is measured once for the column widths.
    if (!redZeilen.isEmpty()) {
        ui->grdRED->setRows(int(redZeilen.size()) + 1);
        D::GridZeilenSetzen(ui->grdRED, 1, redZeilen);
    }
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    // A code without a usable version ("SAMU" alone, or outside 4 … 16) is shown at the
    // nearest version the bar can take; the message keeps its own code until it is changed.
    const QString kennung = N::Kopf.NachrichtenKennung;
    bool zahl = false;
    const int version = kennung.size() > 4 ? kennung.right(2).toInt(&zahl) : 0;
    m_lesen = true;
    ui->scrVersion->setValue(std::clamp(zahl ? version : 16, 4, 16));
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(Version(), 2, 10, QLatin1Char('0')));
    m_lesen = false;
    N::EigeneNachrichtenKennung = kennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    N::Kopf.NachrichtenKennung = kennung;
    VarianteAnzeigen();
    int fehlerZeile = 0;
    if (N::Kopf.Fehler.isArray()) {
        const SafeArray& f = N::Kopf.Fehler.asArray();
        for (qint32 i = std::max(1, f.lowerBound()); i <= f.upperBound(); ++i) {
            if (!f.at(i).isArray())
                continue;
            ++fehlerZeile;
            if (ui->grdFehler->Rows() <= fehlerZeile)
                ui->grdFehler->setRows(fehlerZeile + 1);
            for (int c = 0; c < 10 && c < ui->grdFehler->Cols(); ++c)
                D::GridZelleSetzen(
                    ui->grdFehler, c, fehlerZeile, section301::SegmentElement(f.at(i), FehlerElement[c]));
        }
    }
    setWindowTitle(QStringLiteral("Sammelüberweisung im Tessaro Server"));
    EreignisseAktiv = aktiv;
}

} // namespace samu
