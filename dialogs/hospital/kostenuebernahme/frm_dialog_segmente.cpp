// SPDX-License-Identifier: GPL-3.0-or-later
// The cost coverage's segments: CUX, KOS, TXT and PVK from the form and back, inside the
// notice frame's header and error segments.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/anzeige301/betrag_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/kostenuebernahme/frm_dialog.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"

namespace kostenuebernahme
{

using namespace information301::kurznamen;
using Werte = section301::SegmentWerte;

namespace
{

/// The PVK element of each field.
const std::pair<int, const char*> PVKFelder[] = {{2, "txtKostenübernallegmein"},
    {3, "txtProzent1Bett"},
    {4, "txtProzent2Bett"},
    {5, "txtDiff1Bett2Bett"},
    {6, "txtallgemKHpT"},
    {7, "txt1BettpT"},
    {8, "txt2BettpT"},
    {9, "txtHöchstBetrag"},
    {10, "txtHöchstBetragGesamt"},
    {11, "txtMaxSB"},
    {12, "txtSBpT"},
    {13, "txtSBgesamt"},
    {14, "txtKostenüberProzentBegleitperson"},
    {15, "txtDMKostenübernBegleitperson"}};

// Elements 2 to 5 and 14 hold percentages, the others amounts: 5 is formatted as a percentage, 6
// as an amount. Element 11 is neither, and the caller leaves it out before asking.
bool prozent(int element)
{
    return element <= 5 || element == 14;
}

} // namespace

Variant frmDialog::FormfelderAuslesen()
{
    const QString typ = Typ();
    Segmentliste segmente = neueSegmente();
    kopfSegmenteAuslesen(segmente);
    // The two oldest types carry no currency segment, matching the frame that VarianteAnzeigen
    // hides for them. Index 0 is the blank entry and writes nothing either.
    if (typ != QLatin1String("KOUB") && typ != QLatin1String("KOUB02") && ui->comWährung->currentIndex() > 0)
        anhängen(segmente,
            section301::SegmentAusWerten(schlüssel(QStringLiteral("CUX"), QStringLiteral("9CUX")),
                QStringLiteral("CUX"),
                2,
                {{2, D::ComboSchlüsselLesen(ui->comWährung)}}));
    // The dates come from the boxes that hold the message's own form, not from the display boxes.
    // If all six values are empty, no KOS is written.
    const Werte kos {{2, ui->txtDatumKostenübernahme->Text()},
        {3, ui->txtMerkmalKostenübernahme->Text()},
        {4, ui->txtKostenübernahmeAb->Text()},
        {5, ui->txtKostenübernahmeBis->Text()},
        {6, ui->txtZuzahlungstage->Text()},
        {7, ui->txtHöchstbetragTag->Text()}};
    if (section301::WerteGefüllt(kos))
        anhängen(segmente,
            section301::SegmentAusWerten(
                schlüssel(QStringLiteral("KOS"), QStringLiteral("9KOS")), QStringLiteral("KOS"), 7, kos));
    // Every line up to the last one filled, blank ones between included: the text comes back
    // with its lines where they were typed.
    const QList<TextBox*> zeilen = textzeilen();
    qsizetype letzte = zeilen.size();
    while (letzte > 0 && zeilen.at(letzte - 1)->Text().isEmpty())
        --letzte;
    for (qsizetype i = 0; i < letzte; ++i)
        anhängen(segmente,
            section301::SegmentAusWerten(schlüssel(QStringLiteral("TXT"), QStringLiteral("9TXT")),
                QStringLiteral("TXT"),
                2,
                {{2, zeilen.at(i)->Text()}}));
    if (S301::PKVNachricht) {
        Werte pvk;
        for (const auto& [element, name] : PVKFelder) {
            TextBox* t = steuer<TextBox>(QString::fromUtf8(name));
            // The formatted text goes back into the box before it is read, so form and segment
            // show the same value, and reading the form alters it. Element 11 is passed on as
            // typed.
            if (element != 11)
                t->setText(prozent(element) ? anzeige301::ProzentAufbereiten(t->Text())
                                            : anzeige301::BetragAufbereiten(t->Text()));
            pvk[element] = t->Text();
        }
        // Unlike KOS, this segment is written for a private coverage even when all its fields are
        // empty.
        anhängen(segmente, section301::SegmentAusWerten(QStringLiteral("9PVK"), QStringLiteral("PVK"), 15, pvk));
    }
    schlussSegmenteAuslesen(segmente);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The returned state is kept and put back into EreignisseAktiv as the last step, so a caller
    // that had the handlers switched off finds them still off.
    const bool aktiv = füllenBeginnen();
    // Keeps the message's value unchanged in one box and its readable form in the other;
    // FormfelderAuslesen writes the first one back.
    auto datum = [](TextBox* gespeichert, TextBox* anzeige, const QString& wert) {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
        gespeichert->setText(wert);
    };
    int textzeile = 0;
    SegmenteFüllen(mvSegmente, [&](const Variant& seg, const QString& tag) {
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        if (tag == QLatin1String("KOS")) {
            datum(ui->txtDatumKostenübernahme, ui->txtDatumKostenübernahmeAnzeige, e(2));
            ui->txtMerkmalKostenübernahme->setText(e(3));
            // The combos are selected here directly, split as in the mark's change handler: "0102"
            // gives "01" and "02". A mark of two characters or fewer does not touch the second
            // combo.
            D::ComboSchlüsselAuswählen(ui->cmbMerkmal12, e(3).left(2));
            if (e(3).size() > 2)
                D::ComboSchlüsselAuswählen(ui->cmbMerkmal34, e(3).mid(2));
            ui->lblMerkmal34->setCaption(ui->cmbMerkmal34->currentText());
            datum(ui->txtKostenübernahmeAb, ui->txtKostenübernahmeAbAnzeige, e(4));
            datum(ui->txtKostenübernahmeBis, ui->txtKostenübernahmeBisAnzeige, e(5));
            ui->txtZuzahlungstage->setText(e(6));
            ui->txtHöchstbetragTag->setText(e(7));
        } else if (tag == QLatin1String("CUX")) {
            // The currency goes into a text box and a combo, but only the combo is read when the
            // form is written out.
            ui->txtWährung->setText(e(2));
            D::ComboSchlüsselAuswählen(ui->comWährung, e(2));
        } else if (tag == QLatin1String("TXT")) {
            // The counter runs on past the ten boxes. With twelve TXT segments the first ten are
            // shown, and the other two leave a single note in m_überzählig, since the second finds
            // it already there.
            if (textzeile < 10)
                textzeilen()[textzeile]->setText(e(2));
            else if (!m_überzählig.contains(QStringLiteral("mehr als zehn Textzeilen")))
                m_überzählig << QStringLiteral("mehr als zehn Textzeilen");
            ++textzeile;
        } else if (tag == QLatin1String("PVK")) {
            // Reading uses the same table as writing, so each element returns to the box it came
            // from. The values are shown as stored, without formatting.
            for (const auto& [element, name] : PVKFelder)
                steuer<TextBox>(QString::fromUtf8(name))->setText(e(element));
        }
    });
    füllenAbschließen();
    fensterTitelSetzen();
    EreignisseAktiv = aktiv;
}

} // namespace kostenuebernahme
