// SPDX-License-Identifier: GPL-3.0-or-later
// The extension notice's segments: DPV, DAU and FAB from the form and back, inside the notice
// frame's header and error segments.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/verlaengerungsanzeige/frm_dialog.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

#include <QSet>

namespace verlaengerung
{

using namespace information301::kurznamen;
using Werte = section301::SegmentWerte;

namespace
{

/// The FAB element of the columns 0 … 6 of the seven-column grid.
constexpr int FABElement[7] = {2, 4, 6, 8, 9, 10, 17};

} // namespace

// Turns the form into the notice's list of segments, and `FormfelderFüllen` takes such a list
// back. The two mirror each other: an element number changed in one has to change in the other, or
// a saved value returns in a different box. Both branch on the exact type "VERL", whose DAU and
// FAB have a layout of their own. Departments come from the grid rows alone, so an entry still in
// the edit boxes has to be taken over before reading.
Variant frmDialog::FormfelderAuslesen()
{
    const QString typ = Typ();
    const bool alt = typ == QLatin1String("VERL");
    Segmentliste segmente = neueSegmente();
    kopfSegmenteAuslesen(segmente);
    auto nf = [this](int i) { return steuer<TextBox>(QStringLiteral("txtNachfolgediagnose"), i)->Text(); };

    // Without an ICD version there is no DPV, even if the OPS version is filled. The third
    // argument is the highest element number, so 4 gives elements 0 to 4.
    if ((typ.startsWith(QLatin1String("PVER")) || Version() > 3) && !ui->txtVersionICD->Text().isEmpty())
        anhängen(segmente,
            section301::SegmentAusWerten(schlüssel(QStringLiteral("DPV04"), QStringLiteral("9DPV")),
                QStringLiteral("DPV"),
                4,
                {{2, ui->txtVersionICD->Text()}, {3, ui->txtVersionOPS->Text()}}));

    // Only these four fields call for a DAU; a secondary diagnosis in box 3 alone gives none.
    if (!ui->txtAufnahmeTag->Text().isEmpty() || !ui->txtDauerKHBehandlung->Text().isEmpty() || !nf(0).isEmpty()
        || !ui->txtDatumArbeitsunfähigkeit->Text().isEmpty()) {
        Werte dau {{2, ui->txtAufnahmeTag->Text()},
            {3, ui->txtDauerKHBehandlung->Text()},
            {7, ui->txtDatumArbeitsunfähigkeit->Text()}};
        QString dauSchlüssel = QStringLiteral("DAU");
        if (alt) {
            // The first version has a single follow-up diagnosis, in element 5 instead of 4.
            dau[5] = nf(0);
        } else {
            // Changes the boxes themselves, so it has to run before `nf` reads them.
            S301::DiagnoseKennzeichenErgänzen(ui->txtNachfolgediagnose_0, ui->txtNachfolgediagnose_3);
            dau[4] = nf(0);
            dau[6] = nf(1);
            dau[8] = nf(3);
            // Boxes 2 and 3 are crossed: box 2 goes to element 9 and box 3 to element 8.
            dau[9] = nf(2);
            dau[10] = nf(4);
            dau[11] = nf(5);
            dauSchlüssel = typ == QLatin1String("VERL02") || typ == QLatin1String("VERL03")
                ? QStringLiteral("DAU02")
                : schlüssel(QStringLiteral("DAU04"), QStringLiteral("9DAU"));
        }
        anhängen(segmente, section301::SegmentAusWerten(dauSchlüssel, QStringLiteral("DAU"), 12, dau));
    }

    const Grid* g = ui->grdFachabteilung;
    QSet<QString> geschrieben;
    for (int zeile = 1; zeile < g->Rows(); ++zeile) {
        // The first version skips blank rows and keeps identical ones. The newer layout does the
        // opposite: a grid without departments still gives one empty FAB.
        if (alt) {
            const Werte w {{2, g->TextMatrix(zeile, 0)}, {3, g->Cols() > 1 ? g->TextMatrix(zeile, 1) : QString()}};
            if (section301::WerteGefüllt(w))
                anhängen(segmente, section301::SegmentAusWerten(QStringLiteral("FAB"), QStringLiteral("FAB"), 43, w));
            continue;
        }
        // Identical rows go once.
        QString text;
        Werte w;
        // The separator keeps the cell borders in the comparison text, so "I1" and "0" differ from
        // "I10" and an empty cell. A column the grid lacks counts as empty.
        for (int c = 0; c < 7; ++c) {
            const QString zelle = c < g->Cols() ? g->TextMatrix(zeile, c) : QString();
            text += zelle + QStringLiteral("##");
            w[FABElement[c]] = zelle;
        }
        if (geschrieben.contains(text))
            continue;
        geschrieben.insert(text);
        anhängen(segmente,
            section301::SegmentAusWerten(
                schlüssel(QStringLiteral("FAB02"), QStringLiteral("9FAB")), QStringLiteral("FAB"), 43, w));
    }
    schlussSegmenteAuslesen(segmente);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // Keeps the event state that is put back at the end.
    const bool aktiv = füllenBeginnen();
    const bool alt = Typ() == QLatin1String("VERL");
    // The stored box is set last, so it ends with the value exactly as read, whatever the change
    // of the display box did.
    auto datum = [](TextBox* gespeichert, TextBox* anzeige, const QString& wert) {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
        gespeichert->setText(wert);
    };
    QList<Variant> abteilungen;
    SegmenteFüllen(mvSegmente, [&](const Variant& seg, const QString& tag) {
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        if (tag == QLatin1String("DPV")) {
            ui->txtVersionICD->setText(e(2));
            ui->txtVersionOPS->setText(e(3));
        } else if (tag == QLatin1String("DAU")) {
            datum(ui->txtAufnahmeTag, ui->txtAufnahmeTagAnzeige, e(2));
            datum(ui->txtDauerKHBehandlung, ui->txtDauerKHBehandlungAnzeige, e(3));
            if (alt) {
                ui->txtNachfolgediagnose_0->setText(e(5));
            } else {
                // The position is the box and the value its element, the reverse of the
                // assignments in `FormfelderAuslesen`: box 2 reads 9, box 3 reads 8.
                const int elemente[6] = {4, 6, 9, 8, 10, 11};
                for (int k = 0; k < 6; ++k)
                    steuer<TextBox>(QStringLiteral("txtNachfolgediagnose"), k)->setText(e(elemente[k]));
            }
            datum(ui->txtDatumArbeitsunfähigkeit, ui->txtDatumArbeitsunfähigkeitAnzeige, e(7));
        } else if (tag == QLatin1String("FAB")) {
            // Only collected here, because laying out the grid below would wipe rows already
            // written.
            abteilungen << seg;
        }
    });
    füllenAbschließen();
    // The departments after the variant has laid the grid out, under its headers.
    FachabteilungGridInitialisieren(FachabteilungSpalten());
    Grid* g = ui->grdFachabteilung;
    int zeile = 0;
    for (const Variant& seg : abteilungen) {
        // The first department uses the blank row 1; the second reaches row 2 of a two-row grid,
        // which then grows to 3.
        if (++zeile >= g->Rows())
            g->setRows(zeile + 1);
        g->setTextMatrix(zeile, 0, section301::SegmentElement(seg, 2));
        if (alt) {
            if (g->Cols() > 1)
                zelleSetzen(g, 1, zeile, section301::SegmentElement(seg, 3));
        } else {
            for (int c = 1; c < 7 && c < g->Cols(); ++c)
                zelleSetzen(g, c, zeile, section301::SegmentElement(seg, FABElement[c]));
        }
    }
    fensterTitelSetzen();
    EreignisseAktiv = aktiv;
}

} // namespace verlaengerung
