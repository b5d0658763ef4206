// SPDX-License-Identifier: GPL-3.0-or-later
// The admission record's segments: DPV, AUF, EAD and PVA from the form and back, inside the
// notice frame's header and error segments.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/aufnahmesatz/frm_dialog.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace aufnahme
{

using namespace information301::kurznamen;
using Werte = section301::SegmentWerte;

namespace
{

/// The EAD element of each grid column of the twelve-column layout.
constexpr int EADElement[12] = {2, 5, 7, 6, 8, 10, 9, 11, 14, 12, 13, 15};
/// The qualifier columns, sent and read only by "AUFN02" and "AUFN03".
bool qualifizierung(int spalte)
{
    // Columns count from 0 and match the "Qual." and "Sek.Qual" titles of the twelve-column
    // layout. Through EADElement they stand for the elements 7, 10, 14 and 15.
    return spalte == 2 || spalte == 5 || spalte == 8 || spalte == 11;
}

} // namespace

// Appends the segments in message order: header, DPV, AUF, EAD, PVA, closing segments. Dates and
// times come from the fields with the raw message value, not from their formatted "Anzeige" twins.
Variant frmDialog::FormfelderAuslesen()
{
    const bool privat = S301::PKVNachricht;
    const int v = Version();
    const QString typ = Typ();
    Segmentliste segmente = neueSegmente();
    kopfSegmenteAuslesen(segmente);

    // "PAUF" messages carry the diagnosis version in every format version, the others only from
    // version 4 on. An empty field gives no segment at all.
    if ((typ.startsWith(QLatin1String("PAUF")) || v > 3) && !ui->txtVersionICD->Text().isEmpty())
        anhängen(segmente,
            section301::SegmentAusWerten(schlüssel(QStringLiteral("DPV04"), QStringLiteral("9DPV")),
                QStringLiteral("DPV"),
                4,
                {{2, ui->txtVersionICD->Text()}}));

    // AUF is written in every case, also empty.
    Werte auf {{2, ui->txtAufnahmeTag->Text()},
        {3, ui->txtAufnahmeUhrzeit->Text()},
        {4, D::ComboSchlüsselLesen(ui->cmbAufnahmeGrund)},
        {5, ui->comFachabteilung->currentIndex() >= 1 ? D::ComboSchlüsselLesen(ui->comFachabteilung) : QString()},
        {6, ui->txtDauerKHBehandlung->Text()},
        {7, ui->txtArztNr->Text()},
        {8, ui->txtIKKrankenhaus->Text()},
        {10, ui->txtVeranlasserNotaufnahme->Text()}};
    QString aufSchlüssel = QStringLiteral("AUF");
    // The layout key follows the version: 1 keeps "AUF", 2 to 6 take the AUF03 pair, 7 the AUF07
    // pair, and 8 and above the AUF08 pair. The elements 11 and 12 are filled from version 2 on.
    if (v >= 2) {
        auf[11] = ui->txtArztnummerZahnarzt->Text();
        auf[12] = ui->txtGeburtsgewicht->Text();
        aufSchlüssel = v <= 6 ? schlüssel(QStringLiteral("AUF03"), QStringLiteral("9AUF"))
            : v == 7          ? schlüssel(QStringLiteral("AUF07"), QStringLiteral("9AUF07"))
                              : schlüssel(QStringLiteral("AUF08"), QStringLiteral("9AUF08"));
    }
    // Element 9 stays unset below version 8; the fill reads it back under the same limit.
    if (v >= 8)
        auf[9] = ui->txtBetriebsstätte->Text();
    anhängen(segmente, section301::SegmentAusWerten(aufSchlüssel, QStringLiteral("AUF"), 12, auf));

    Grid* g = ui->grdDiagnose;
    if (typ == QLatin1String("AUFN")) {
        // Starts below the title row. A row with both cells empty, such as the blank row of the
        // set-up, gives no segment.
        for (int zeile = 1; zeile < g->Rows(); ++zeile) {
            const Werte w {{3, g->TextMatrix(zeile, 0)}, {4, g->Cols() > 1 ? g->TextMatrix(zeile, 1) : QString()}};
            if (section301::WerteGefüllt(w))
                anhängen(segmente, section301::SegmentAusWerten(QStringLiteral("EAD"), QStringLiteral("EAD"), 15, w));
        }
    } else {
        const bool mitQualifizierung = typ == QLatin1String("AUFN02") || typ == QLatin1String("AUFN03");
        const QString eadSchlüssel = schlüssel(QStringLiteral("EAD02"), QStringLiteral("9EAD"));
        bool eine = false;
        for (int zeile = 1; zeile < g->Rows(); ++zeile) {
            Werte w;
            // Each column goes to its element by the table: column 3, the secondary admission
            // code, to element 6, and column 6, the referral code, to element 9. Qualifiers of
            // other message types and columns the grid lacks are sent empty.
            for (int c = 0; c < 12; ++c)
                w[EADElement[c]]
                    = c < g->Cols() && (mitQualifizierung || !qualifizierung(c)) ? g->TextMatrix(zeile, c) : QString();
            // Elements 2 and 9 are the primary admission and referral codes. A row without either
            // is left out, even when other cells are filled.
            if (w[2].isEmpty() && w[9].isEmpty())
                continue;
            anhängen(segmente, section301::SegmentAusWerten(eadSchlüssel, QStringLiteral("EAD"), 15, w));
            eine = true;
        }
        // Message types other than "AUFN" get at least one EAD segment, an empty one when no row
        // qualified.
        if (!eine)
            anhängen(segmente, section301::SegmentAusWerten(eadSchlüssel, QStringLiteral("EAD"), 15, {}));
    }

    const QList<ComboBox*> pvaCombos {
        ui->cmbGeschlecht, ui->cmbWahlleistungArzt, ui->cmbUnterkunft, ui->cmbBelegarzt, ui->cmbBegleitperson};
    Werte pva;
    // Tracks whether there is anything to send. A combo box counts only from index 1 on, so its
    // first entry and no selection both mean nothing chosen.
    bool pvaGefüllt = !ui->txtRegisterNr->Text().isEmpty();
    for (int i = 0; i < 5; ++i) {
        pva[2 + i] = D::ComboSchlüsselLesen(pvaCombos[i]);
        pvaGefüllt = pvaGefüllt || pvaCombos[i]->currentIndex() > 0;
    }
    // The three further payers take pairs of elements: i = 0 gives 7 and 8, i = 1 gives 9 and 10,
    // i = 2 gives 11 and 12. Element 13 is left for the register number.
    for (int i = 0; i < 3; ++i) {
        pva[7 + 2 * i] = steuer<platform::ui::TextBox>(QStringLiteral("txtIKWeitererKostenträger"), i)->Text();
        pva[8 + 2 * i] = steuer<platform::ui::TextBox>(QStringLiteral("txtWeitererKostenträger"), i)->Text();
        pvaGefüllt = pvaGefüllt || !pva[7 + 2 * i].isEmpty() || !pva[8 + 2 * i].isEmpty();
    }
    pva[13] = ui->txtRegisterNr->Text();
    if (pvaGefüllt)
        anhängen(segmente,
            section301::SegmentAusWerten(
                privat ? QStringLiteral("9PVA") : QStringLiteral("PVA"), QStringLiteral("PVA"), 13, pva));

    schlussSegmenteAuslesen(segmente);
    return segmente;
}

// Fills the fields segment by segment but only collects the diagnoses, which go into the grid
// after füllenAbschließen.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    const bool aktiv = füllenBeginnen();
    const QString typ = Typ();
    // Keeps the raw value for the message beside a formatted one for display. The raw field is set
    // last, so its final content is the message value whatever setting the display field causes.
    auto datum = [](platform::ui::TextBox* gespeichert,
                     platform::ui::TextBox* anzeige,
                     const QString& wert,
                     const char* format) {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QString::fromUtf8(format)));
        gespeichert->setText(wert);
    };
    QList<Variant> diagnosen;
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        // Starts at index 1 even when the array begins at 0, so an element at index 0 is not taken
        // for a segment.
        for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
            const Variant& seg = s.at(i);
            // Segment groups belong to the discharge notice.
            if (!seg.isArray() || seg.asArray().size() == 0 || seg.asArray().at(seg.asArray().lowerBound()).isNull()
                || seg.asArray().at(seg.asArray().lowerBound()).isEmpty())
                continue;
            // Header segments are done here and skip the tag checks below. After "FKT" the
            // recipient's number is known and selects the list of admission reasons, which has to
            // be in place before an AUF segment picks its entry from it.
            if (kopfSegmentFüllen(seg)) {
                if (section301::SegmentElement(seg, 1) == QLatin1String("FKT"))
                    DGUVAbrechnung(ui->txtEmpfängerIK->Text());
                continue;
            }
            const QString tag = section301::SegmentElement(seg, 1);
            auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
            if (tag == QLatin1String("DPV")) {
                ui->txtVersionICD->setText(e(2));
            } else if (tag == QLatin1String("AUF")) {
                datum(ui->txtAufnahmeTag, ui->txtAufnahmeTagAnzeige, e(2), "JJJJMMTT");
                datum(ui->txtAufnahmeUhrzeit, ui->txtAufnahmeUhrzeitAnzeige, e(3), "HHMM");
                // The code goes into both the combo box and the text box beside it;
                // FormfelderAuslesen reads the combo box.
                D::ComboSchlüsselAuswählen(ui->cmbAufnahmeGrund, e(4));
                ui->txtAufnahmegrund->setText(e(4));
                D::ComboSchlüsselAuswählen(ui->comFachabteilung, e(5));
                ui->txtFachabteilung->setText(e(5));
                datum(ui->txtDauerKHBehandlung, ui->txtDauerKHBehandlungAnzeige, e(6), "JJJJMMTT");
                ui->txtArztNr->setText(e(7));
                ui->txtIKKrankenhaus->setText(e(8));
                ui->txtVeranlasserNotaufnahme->setText(e(10));
                // "AUFN02" carries the dentist number and the birth weight as well: both are
                // read, so that a save does not lose what the message holds.
                if (typ != QLatin1String("AUFN")) {
                    ui->txtArztnummerZahnarzt->setText(e(11));
                    ui->txtGeburtsgewicht->setText(e(12));
                }
                if (VariantenNummer() > 7)
                    ui->txtBetriebsstätte->setText(e(9));
            } else if (tag == QLatin1String("EAD")) {
                // Segment order becomes row order.
                diagnosen << seg;
            } else if (tag == QLatin1String("PVA")) {
                const QList<ComboBox*> combos {ui->cmbGeschlecht,
                    ui->cmbWahlleistungArzt,
                    ui->cmbUnterkunft,
                    ui->cmbBelegarzt,
                    ui->cmbBegleitperson};
                // The combo order has to match pvaCombos in FormfelderAuslesen: position k stands
                // for element 2 + k, so cmbGeschlecht is 2 and cmbBegleitperson 6.
                for (int k = 0; k < 5; ++k)
                    D::ComboSchlüsselAuswählen(combos[k], e(2 + k));
                for (int k = 0; k < 3; ++k) {
                    steuer<platform::ui::TextBox>(QStringLiteral("txtIKWeitererKostenträger"), k)
                        ->setText(e(7 + 2 * k));
                    steuer<platform::ui::TextBox>(QStringLiteral("txtWeitererKostenträger"), k)->setText(e(8 + 2 * k));
                }
                ui->txtRegisterNr->setText(e(13));
            }
        }
    }
    füllenAbschließen();
    // The diagnoses after the variant has laid the grid out.
    Grid* g = ui->grdDiagnose;
    const bool alt = typ == QLatin1String("AUFN");
    const bool mitQualifizierung = typ == QLatin1String("AUFN02") || typ == QLatin1String("AUFN03");
    int zeile = 0;
    for (const Variant& seg : diagnosen) {
        // The increment comes first, so the first diagnosis goes into row 1 and uses up the blank
        // row. In a grid of two rows the second diagnosis finds 2 >= 2 and grows it to three.
        if (++zeile >= g->Rows())
            g->setRows(zeile + 1);
        if (alt) {
            zelleSetzen(g, 0, zeile, section301::SegmentElement(seg, 3));
            if (g->Cols() > 1)
                zelleSetzen(g, 1, zeile, section301::SegmentElement(seg, 4));
        } else {
            // Reverses the mapping of FormfelderAuslesen with the same table. Qualifier cells are
            // filled only for the types that also send them.
            for (int c = 0; c < 12 && c < g->Cols(); ++c)
                if (mitQualifizierung || !qualifizierung(c))
                    zelleSetzen(g, c, zeile, section301::SegmentElement(seg, EADElement[c]));
        }
        // Row 1 now holds a real diagnosis; with the flag still set, the next new entry would
        // overwrite it.
        DiagnosePlatzhalter = false;
    }
    fensterTitelSetzen();
    // Puts back the value füllenBeginnen returned rather than plain true, and does so last, after
    // the grid and the window title are set.
    EreignisseAktiv = aktiv;
}

} // namespace aufnahme
