// SPDX-License-Identifier: GPL-3.0-or-later
// The payment form and the message's segments: the segments of the version shown from the
// controls and grids, the controls and grids from a message's segments, and the controls that
// show each segment.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/outpatient/zahlung_ambulante_operation/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"

namespace zaao
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;
using Werte = section301::SegmentWerte;

namespace
{

/// An element of a segment as text; a position beyond the segment reads as empty.
QString el(const SafeArray& s, int i)
{
    // Both bounds are tested because a stored segment can be shorter than the form expects. For a
    // segment with elements 0 to 5, el(s, 12) gives an empty string instead of an access outside
    // the array.
    return i >= s.lowerBound() && i <= s.upperBound() ? platform::automation::toText(s.at(i)) : QString();
}

QString zelle(const Grid* g, int r, int c)
{
    // The grids have fewer columns in older versions, so a column the current layout lacks reads
    // as empty. Only the upper limits are tested; callers pass rows from 1 and columns from 0.
    return c < g->Cols() && r < g->Rows() ? g->TextMatrix(r, c) : QString();
}

/// The key before "; " of a chosen entry above 0 goes into the combo's key box.
void schlüsselÜbernehmen(const QComboBox* combo, TextBox* feld)
{
    // With the first entry or no entry chosen, the key box keeps its text, so a key that came from
    // a stored message is not wiped by an untouched combo.
    if (combo->currentIndex() > 0)
        feld->setText(section301::ComboSchlüsselVor(combo, QStringLiteral("; ")));
}

/// An error row as an FHL segment: columns 0 to 8 into elements 2 to 10, column 9 into 12; a
/// cell "0" counts as empty. No segment when no cell counts.
Variant fehlerSegment(const Grid* g, int r)
{
    // The map goes from element position to text. Positions 0 and 1 hold the structure key and the
    // tag, so values start at 2.
    Werte w;
    auto wert = [&](int c) {
        const QString t = zelle(g, r, c);
        return t == QLatin1String("0") ? QString() : t;
    };
    for (int c = 0; c <= 8; ++c)
        w[c + 2] = wert(c);
    // Element 11 has no column in the grid, hence the jump from column 8 (element 10) to column 9
    // (element 12). fehlerZeile uses the same mapping in reverse, so the two have to change
    // together.
    w[12] = wert(9);
    // The empty Variant is the signal for "no segment"; both callers test isArray() before they
    // append the result.
    if (!section301::WerteGefüllt(w))
        return {};
    // The structure key is the fixed text "FHL" and does not go through StrukturSchlüssel, so
    // error rows are built the same way in every version.
    return section301::SegmentAusWerten(QStringLiteral("FHL"), QStringLiteral("FHL"), 13, w);
}

/// An FHL segment into a row of the grid: the first into row 1, every further one appended.
void fehlerZeile(Grid* g, bool& erste, const SafeArray& s)
{
    int zeile = 1;
    // The flag belongs to the caller and lives across calls, one per grid. It is cleared by the
    // first segment, which reuses the row under the header; with two rows present, the second
    // segment raises the count to 3 and lands in row 2.
    if (erste) {
        erste = false;
        if (g->Rows() < 2)
            g->setRows(2);
    } else {
        g->setRows(g->Rows() + 1);
        zeile = g->Rows() - 1;
    }
    for (int c = 0; c <= 8; ++c)
        D::GridZelleSetzen(g, c, zeile, el(s, c + 2));
    D::GridZelleSetzen(g, 9, zeile, el(s, 12));
}

} // namespace

// Collects the segments in a fixed order, each one only if its own condition finds content. It
// also changes state: the test flag and the error list go into N::Kopf, chosen combo keys are
// copied into their key boxes, and txtINV_0 may be emptied.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    const int v = Version();
    const bool privat = S301::PrivatNachricht;
    const QString versionsText = ui->txtNachrichtenVersion->Text();
    // The list starts with an empty element because readers of the message begin one past the
    // lower bound. Without it FormfelderFüllen would skip the first real segment.
    std::vector<Variant> liste {Variant()};
    // The structure key is looked up by tag, while tagText can put a different tag into the
    // segment itself. Only the INV segment uses this, to be written as PNV.
    auto anhängen = [&](const QString& tag, int letzte, const Werte& w, const QString& tagText = {}) {
        liste.push_back(section301::SegmentAusWerten(
            StrukturSchlüssel(tag, v, privat, versionsText), tagText.isEmpty() ? tag : tagText, letzte, w));
    };

    // FKT
    const Werte fkt {{2, ui->txtVerarbeitungsKennzeichen->Text()},
        {3, ui->txtLaufendeNummer->Text()},
        {4, ui->txtAbsenderIK->Text()},
        {5, ui->txtEmpfängerIK->Text()}};
    if (section301::WerteGefüllt(fkt))
        anhängen(QStringLiteral("FKT"), 5, fkt);

    // INV (private versions 7 to 10: PNV)
    if (v >= 12 && v <= 15)
        ui->txtINV_0->setText(QString());
    // These elements alone decide whether the segment is written. The personal number, the three
    // combos and element 16 are added later and do not create a segment by themselves.
    const Werte invBedingung {{2, ui->txtKrankenversichertennr->Text()},
        {3, ui->txtVersichertenstatus->Text()},
        {6, ui->txtVersichertenkarteGültigBis->Text()},
        {8, ui->txtKHVersichertenKennzeichen->Text()},
        {10, ui->txtKKFallNr->Text()},
        {11, ui->txtKKAktenzeichen->Text()},
        {12, ui->txtBeginnVersicherungsschutz->Text()},
        {13, ui->txtVertragskennzeichen->Text()}};
    if (section301::WerteGefüllt(invBedingung)) {
        Werte inv = invBedingung;
        // Element 13 is written from version 7 on. SteuerElementeSegment lists
        // txtVertragskennzeichen from the same version, so the two limits belong together.
        if (v < 7)
            inv.erase(13);
        // The personal number goes out in versions 7 to 10 and again from 12; version 11 and those
        // below 7 leave element 5 out.
        if ((v >= 7 && v <= 10) || v >= 12)
            inv[5] = ui->txtPNV_0->Text();
        if (v >= 12) {
            inv[4] = D::ComboSchlüsselLesen(ui->cmbVersichertenArt);
            inv[7] = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
            inv[9] = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
            // For versions 12 to 15 the box was emptied above, so this element can carry text only
            // in version 16. The box itself is cleared, so its text does not return when the form
            // is switched to 16 afterwards.
            inv[16] = ui->txtINV_0->Text();
        }
        // The structure key is asked for under "INV" in both cases, with the private flag passed
        // along; only the written tag changes. For a private payment version 9 writes PNV and
        // version 12 writes INV. FormfelderFüllen reads both tags in one branch.
        anhängen(QStringLiteral("INV"),
            17,
            inv,
            privat && v >= 7 && v <= 10 ? QStringLiteral("PNV") : QStringLiteral("INV"));
    }

    // NAD
    const QString geschlecht = section301::ComboSchlüsselVor(ui->cmbGeschlecht3011, QStringLiteral(";"));
    const QString land = section301::ComboSchlüsselVor(ui->comLänderkennzeichen, QStringLiteral(";"));
    Werte nad {{2, ui->txtNameVersicherter->Text()},
        {3, ui->txtVornameVersicherter->Text()},
        {5, ui->txtGeburtsdatumVersicherter->Text()},
        {6, ui->txtStrasse->Text()},
        {7, ui->txtPostleitzahl->Text()},
        {8, ui->txtWohnort->Text()},
        {9, ui->txtTitelVersicherter->Text()},
        {10, land}};
    // The gender is kept out of the map because it is written only from version 7, so it needs its
    // own test here: a chosen gender is enough for the segment even when name and address are
    // empty.
    if (section301::WerteGefüllt(nad) || !geschlecht.isEmpty()) {
        if (v >= 7)
            nad[4] = geschlecht.toLower();
        anhängen(QStringLiteral("NAD"), 13, nad);
    }

    // CUX
    schlüsselÜbernehmen(ui->comWährung, ui->txtCUX);
    // The key box decides, not the combo: a currency read from a message still makes the segment
    // when no entry is chosen.
    if (!ui->txtCUX->Text().isEmpty())
        anhängen(QStringLiteral("CUX"), 2, {{2, ui->txtCUX->Text()}});

    // REC
    schlüsselÜbernehmen(ui->comRechnungsArt, ui->txtRechnungsArt);
    // The map copies the box texts at this point, so the key chosen in comRechnungsArt has to be
    // in txtRechnungsArt beforehand.
    const Werte rec {{2, ui->txtRechnungsNr->Text()},
        {3, ui->txtRechnungsDatum->Text()},
        {4, ui->txtRechnungsArt->Text()},
        {5, ui->txtZugangsTag->Text()},
        {6, ui->txtRechnungsbetrag->Text()},
        {7, ui->txtDebitorenKontoNrKH->Text()},
        {8, ui->txtReferenzNrKH->Text()},
        {9, ui->txtIKKHZahlungsweg->Text()},
        {10, ui->txtHonorarsumme->Text()},
        {11, ui->txtPauschale->Text()}};
    if (section301::WerteGefüllt(rec))
        anhängen(QStringLiteral("REC"), 11, rec);

    // ZPR: the recalculated amounts alone do not make the segment.
    schlüsselÜbernehmen(ui->comPrüfungsvermerk, ui->txtPrüfungsvermerk);
    if (!ui->txtZahlungsbetrag->Text().isEmpty() || !ui->txtPrüfungsvermerk->Text().isEmpty())
        anhängen(QStringLiteral("ZPR"),
            5,
            {{2, ui->txtZahlungsbetrag->Text()},
                {3, ui->txtPrüfungsvermerk->Text()},
                {4, ui->txtHonorarsummeNeu->Text()},
                {5, ui->txtPauschaleNeu->Text()}});

    // ZLG
    schlüsselÜbernehmen(ui->comZLG, ui->txtZLG_1);
    if (!ui->txtZLG_0->Text().isEmpty() || !ui->txtZLG_1->Text().isEmpty())
        anhängen(QStringLiteral("ZLG"), 3, {{2, ui->txtZLG_0->Text()}, {3, ui->txtZLG_1->Text()}});

    // ENA: versions 3 and 4 have no fee segment.
    if (!StrukturSchlüssel(QStringLiteral("ENA"), v, privat, versionsText).isEmpty()) {
        const Grid* g = ui->grdEntgelt;
        // Row 0 is the header. Column 0 holds the running number that FormfelderFüllen sets; it is
        // not part of the segment and is not read.
        for (int r = 1; r < g->Rows(); ++r) {
            // Grid order and element order differ: column 7 supplies element 3, and columns 2 and
            // 3 supply elements 4 and 5. The table of pairs in FormfelderFüllen is the inverse; a
            // change on one side alone would move values to other elements on the next load and
            // save.
            Werte w {{2, zelle(g, r, 1)},
                {3, zelle(g, r, 7)},
                {4, zelle(g, r, 2)},
                {5, zelle(g, r, 3)},
                {8, zelle(g, r, 4)},
                {9, zelle(g, r, 5)},
                {10, zelle(g, r, 6)}};
            if (v >= 11) {
                w[6] = zelle(g, r, 8);
                w[7] = zelle(g, r, 9);
            }
            // An empty list still shows one blank row, which must not turn into a segment.
            if (section301::WerteGefüllt(w))
                anhängen(QStringLiteral("ENA"), 15, w);
        }
    }

    // EZV
    {
        const Grid* g = ui->grdEinzelvergütung;
        for (int r = 1; r < g->Rows(); ++r) {
            Werte w {{2, zelle(g, r, 1)}, {3, zelle(g, r, 2)}, {4, zelle(g, r, 3)}};
            // Element 5 changes its column with the version: it comes from column 4 up to version
            // 11 and from column 6 from version 12, where columns 4 and 5 hold elements 6 and 7.
            if (v >= 12) {
                w[5] = zelle(g, r, 6);
                w[6] = zelle(g, r, 4);
                w[7] = zelle(g, r, 5);
            } else {
                w[5] = zelle(g, r, 4);
            }
            // Elements 6 and 7 are left out of the test, so a row from version 12 on with text
            // only in columns 4 and 5 produces no segment.
            const Werte bedingung {{2, w[2]}, {3, w[3]}, {4, w[4]}, {5, w[5]}};
            if (section301::WerteGefüllt(bedingung))
                anhängen(QStringLiteral("EZV"), 7, w);
        }
    }

    // FHL: the insurer's error rows.
    for (int r = 1; r < ui->grdFehlerKK->Rows(); ++r)
        if (Variant s = fehlerSegment(ui->grdFehlerKK, r); s.isArray())
            liste.push_back(std::move(s));

    // DOK
    if (!ui->txtDokID_0->Text().isEmpty() || !ui->txtDokID_1->Text().isEmpty())
        anhängen(QStringLiteral("DOK"), 4, {{2, ui->txtDokID_0->Text()}, {3, ui->txtDokID_1->Text()}});

    // The pre-check's error rows into the message's error list.
    std::vector<Variant> fehler {Variant()};
    for (int r = 1; r < ui->grdFehler->Rows(); ++r)
        if (Variant s = fehlerSegment(ui->grdFehler, r); s.isArray())
            fehler.push_back(std::move(s));
    // The pre-check's errors are not part of the returned segments. They travel in the message
    // head, with the same empty first element, and FormfelderFüllen takes them from there.
    N::Kopf.Fehler = Variant(SafeArray::of(std::move(fehler)));
    return Variant(SafeArray::of(std::move(liste)));
}

// The reverse of FormfelderAuslesen: sets the version, then distributes the elements of each
// segment by tag, then adds the pre-check's errors. Segments may come in any order and unknown
// tags are passed over. Boxes whose segment is not in the message are not touched.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The message's version first, so that the lists are laid out before they are filled.
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    // A version outside the scroll bar's range is shown as it is stored, not clamped to 3 or 16.
    if (const int v = VariantenVersion(N::Kopf.NachrichtenKennung); v < 3 || v > 16)
        fremdeVersionAnzeigen(v);
    else {
        // Resets what an earlier payment of a version outside the range may have left: the marker
        // that makes a payment shown only, and the visibility of the scroll bar. "ZAAO12" gives 12
        // and comes here, while plain "ZAAO" gives 1 and takes the branch above.
        m_fremdeVersion = 0;
        ui->scrVersion->setVisible(true);
        if (v != ui->scrVersion->Value())
            versionSetzen(v);
    }
    // Read only after the version is applied, because the column mapping of ENA and EZV below
    // depends on it.
    const int v = Version();
    int zählerENA = 0, zählerEZV = 0;
    bool ersterFehlerKK = true;
    // Each date has two boxes: one shows it formatted, the other keeps the stored text unchanged.
    // FormfelderAuslesen reads the second, so display formatting does not get into the saved
    // message.
    auto datum = [](TextBox* anzeige, TextBox* gespeichert, const QString& wert, const QString& format) {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, format));
        gespeichert->setText(wert);
        D::FeldKorrektMarkieren(anzeige);
    };
    // The first segment of a kind cuts the grid back to header plus one row, dropping rows of an
    // earlier payment. For the third segment the row count goes from 3 to 4, the new row is 3 and
    // column 0 shows "3".
    auto neueZeile = [](Grid* g, int& n) {
        ++n;
        if (n == 1)
            g->setRows(2);
        else
            g->setRows(g->Rows() + 1);
        const int zeile = n == 1 ? 1 : g->Rows() - 1;
        D::GridZelleSetzen(g, 0, zeile, QString::number(n));
        return zeile;
    };

    if (mvSegmente.isArray()) {
        const SafeArray& alle = mvSegmente.asArray();
        // Starts behind the empty first element that FormfelderAuslesen puts at the head of the
        // list.
        for (qint32 i = alle.lowerBound() + 1; i <= alle.upperBound(); ++i) {
            const Variant& sv = alle.at(i);
            if (!sv.isArray())
                continue;
            const SafeArray& s = sv.asArray();
            const QString tag = el(s, 1);
            // A payment stored in the private insurers' structure is written back in it.
            if (el(s, 0).startsWith(QLatin1Char('9')))
                S301::PrivatNachricht = true;
            if (tag == QLatin1String("FKT")) {
                ui->txtVerarbeitungsKennzeichen->setText(el(s, 2));
                ui->txtLaufendeNummer->setText(el(s, 3));
                ui->txtAbsenderIK->setText(el(s, 4));
                ui->txtEmpfängerIK->setText(el(s, 5));
            } else if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
                ui->txtKrankenversichertennr->setText(el(s, 2));
                ui->txtVersichertenstatus->setText(el(s, 3));
                // The box can hold something other than the text just set. In that case events are
                // switched off, the three status combos go back to their first entry (or to none
                // if empty) and the text is set again. The earlier event state is restored, not
                // simply switched on, so a caller that had events off keeps them off.
                if (ui->txtVersichertenstatus->Text() != el(s, 3)) {
                    const bool aktiv = EreignisseAktiv;
                    EreignisseAktiv = false;
                    for (auto* c :
                        {ui->cmbVersichertenStatus12, ui->cmbVersichertenStatus34, ui->cmbVersichertenStatus5})
                        c->setListIndex(c->ListCount() > 0 ? 0 : -1);
                    ui->txtVersichertenstatus->setText(el(s, 3));
                    EreignisseAktiv = aktiv;
                }
                datum(ui->txtVersichertenkarteGültigBisAnzeige,
                    ui->txtVersichertenkarteGültigBis,
                    el(s, 6),
                    QStringLiteral("JJMM"));
                ui->txtKHVersichertenKennzeichen->setText(el(s, 8));
                // The hidden personal number as well: saving the payment read keeps it.
                ui->txtPNV_0->setText(el(s, 5));
                ui->txtKKFallNr->setText(el(s, 10));
                ui->txtKKAktenzeichen->setText(el(s, 11));
                datum(ui->txtBeginnVersicherungsschutzAnzeige,
                    ui->txtBeginnVersicherungsschutz,
                    el(s, 12),
                    QStringLiteral("JJJJMMTT"));
                if (s.upperBound() > 13)
                    ui->txtVertragskennzeichen->setText(el(s, 13));
                // A shorter segment from elsewhere reads its missing elements as empty.
                ui->txtINV_0->setText(el(s, 16));
                // These three elements are read in every version, although FormfelderAuslesen
                // writes them only from version 12.
                D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(s, 4));
                D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(s, 7));
                D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, el(s, 9));
            } else if (tag == QLatin1String("NAD")) {
                // Every element the save writes is shown, so that a payment saved again keeps
                // the insured person's birth date and address.
                ui->txtNameVersicherter->setText(el(s, 2));
                ui->txtVornameVersicherter->setText(el(s, 3));
                ui->txtGeschlecht->setText(el(s, 4));
                // Saving takes the gender from this combo and not from txtGeschlecht, so the
                // selection is what carries the value back.
                D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, el(s, 4));
                // Birth date, address, title and country go into their hidden boxes too, so that
                // saving a payment read writes them back instead of empty elements.
                datum(ui->txtGeburtsdatumVersicherterAnzeige,
                    ui->txtGeburtsdatumVersicherter,
                    el(s, 5),
                    QStringLiteral("JJJJMMTT"));
                ui->txtStrasse->setText(el(s, 6));
                ui->txtPostleitzahl->setText(el(s, 7));
                ui->txtWohnort->setText(el(s, 8));
                ui->txtTitelVersicherter->setText(el(s, 9));
                // The country list has no entries: an empty first entry keeps the key's at 1.
                if (!el(s, 10).isEmpty() && ui->comLänderkennzeichen->count() == 0)
                    ui->comLänderkennzeichen->addItem(QString());
                D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, el(s, 10));
            } else if (tag == QLatin1String("CUX")) {
                // Box and combo are both set, because on saving a combo entry above the first
                // overwrites the box; a leftover selection would replace the key read here.
                ui->txtCUX->setText(el(s, 2));
                D::ComboSchlüsselAuswählen(ui->comWährung, el(s, 2));
            } else if (tag == QLatin1String("REC")) {
                ui->txtRechnungsNr->setText(el(s, 2));
                datum(ui->txtRechnungsDatumAnzeige, ui->txtRechnungsDatum, el(s, 3), QStringLiteral("JJJJMMTT"));
                ui->txtRechnungsArt->setText(el(s, 4));
                D::ComboSchlüsselAuswählen(ui->comRechnungsArt, el(s, 4));
                ui->txtRechnungsbetrag->setText(el(s, 6));
                datum(ui->txtZugangsTagAnzeige, ui->txtZugangsTag, el(s, 5), QStringLiteral("JJJJMMTT"));
                ui->txtDebitorenKontoNrKH->setText(el(s, 7));
                ui->txtReferenzNrKH->setText(el(s, 8));
                ui->txtIKKHZahlungsweg->setText(el(s, 9));
                ui->txtHonorarsumme->setText(el(s, 10));
                ui->txtPauschale->setText(el(s, 11));
            } else if (tag == QLatin1String("ZPR")) {
                ui->txtZahlungsbetrag->setText(el(s, 2));
                ui->txtPrüfungsvermerk->setText(el(s, 3));
                D::ComboSchlüsselAuswählen(ui->comPrüfungsvermerk, el(s, 3));
                ui->txtHonorarsummeNeu->setText(el(s, 4));
                ui->txtPauschaleNeu->setText(el(s, 5));
            } else if (tag == QLatin1String("ZLG")) {
                ui->txtZLG_0->setText(el(s, 2));
                ui->txtZLG_1->setText(el(s, 3));
                D::ComboSchlüsselAuswählen(ui->comZLG, el(s, 3));
            } else if (tag == QLatin1String("ENA")) {
                Grid* g = ui->grdEntgelt;
                const int z = neueZeile(g, zählerENA);
                // Pairs of grid column and segment element, the inverse of the mapping in
                // FormfelderAuslesen.
                const std::pair<int, int> spalten[] = {{1, 2}, {2, 4}, {3, 5}, {4, 8}, {5, 9}, {6, 10}, {7, 3}};
                for (const auto& [spalte, element] : spalten)
                    D::GridZelleSetzen(g, spalte, z, el(s, element));
                // The column count is tested as well as the version, since columns 8 and 9 exist
                // only in the wider layout.
                if (v >= 11 && g->Cols() > 9) {
                    D::GridZelleSetzen(g, 8, z, el(s, 6));
                    D::GridZelleSetzen(g, 9, z, el(s, 7));
                }
            } else if (tag == QLatin1String("EZV")) {
                Grid* g = ui->grdEinzelvergütung;
                const int z = neueZeile(g, zählerEZV);
                for (int k = 1; k <= 3; ++k)
                    D::GridZelleSetzen(g, k, z, el(s, k + 1));
                // From version 12 element 5 stands in column 6, behind elements 6 and 7; in the
                // narrower layout it stands in column 4.
                if (v >= 12 && g->Cols() > 6) {
                    D::GridZelleSetzen(g, 4, z, el(s, 6));
                    D::GridZelleSetzen(g, 5, z, el(s, 7));
                    D::GridZelleSetzen(g, 6, z, el(s, 5));
                } else {
                    D::GridZelleSetzen(g, 4, z, el(s, 5));
                }
            } else if (tag == QLatin1String("DOK")) {
                ui->txtDokID_0->setText(el(s, 2));
                ui->txtDokID_1->setText(el(s, 3));
            } else if (tag == QLatin1String("FHL")) {
                fehlerZeile(ui->grdFehlerKK, ersterFehlerKK, s);
            }
        }
    }
    if (N::Kopf.Fehler.isArray()) {
        // The pre-check's grid needs its own first-row flag, as the one above belongs to the
        // insurer's grid.
        bool erste = true;
        const SafeArray& fehler = N::Kopf.Fehler.asArray();
        for (qint32 i = fehler.lowerBound() + 1; i <= fehler.upperBound(); ++i)
            if (fehler.at(i).isArray())
                fehlerZeile(ui->grdFehler, erste, fehler.at(i).asArray());
    }
    // Set last because the case mark in the title comes from the INV segment read above.
    setWindowTitle(QStringLiteral("Zahlung ambulante Operation - Fall: ") + ui->txtKHVersichertenKennzeichen->Text()
        + QStringLiteral(" - im Tessaro Server"));
}

// Answers with an array: element 0 is a pair of null and the page number, followed by references
// to the controls of that segment. A tag not handled here gives an array holding a single null.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const int v = Version();
    int seite = -1;
    QStringList namen;
    if (sSegm == QLatin1String("FKT")) {
        seite = 5;
        namen = {"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"};
    } else if (sSegm == QLatin1String("INV") || sSegm == QLatin1String("PNV")) {
        seite = 1;
        // From version 12 the three combos take the place of txtVersichertenstatus, matching the
        // elements FormfelderAuslesen adds from that version.
        if (v >= 12)
            namen = {"txtKrankenversichertennr",
                "cmbVersichertenArt",
                "cmbBesondererPersonenkreis",
                "cmbDMPTeilnahme",
                "txtVersichertenkarteGültigBisAnzeige",
                "txtKHVersichertenKennzeichen",
                "txtKKFallNr",
                "txtKKAktenzeichen",
                "txtBeginnVersicherungsschutzAnzeige",
                "txtVertragskennzeichen",
                "txtINV_0"};
        else {
            namen = {"txtKrankenversichertennr",
                "txtVersichertenstatus",
                "txtVersichertenkarteGültigBisAnzeige",
                "txtKHVersichertenKennzeichen",
                "txtKKFallNr",
                "txtKKAktenzeichen",
                "txtBeginnVersicherungsschutzAnzeige"};
            if (v >= 7)
                namen << QStringLiteral("txtVertragskennzeichen");
        }
    } else if (sSegm == QLatin1String("NAD")) {
        seite = 0;
        namen = {"txtNameVersicherter", "txtVornameVersicherter"};
        if (v >= 7)
            namen << QStringLiteral("cmbGeschlecht3011");
        namen << QStringList {"txtGeburtsdatumVersicherterAnzeige",
            "txtStrasse",
            "txtPostleitzahl",
            "txtWohnort",
            "txtTitelVersicherter",
            "comLänderkennzeichen"};
    } else if (sSegm == QLatin1String("CUX")) {
        seite = 0;
        namen = {"comWährung"};
    } else if (sSegm == QLatin1String("REC")) {
        seite = 2;
        namen = {"txtRechnungsNr",
            "comRechnungsArt",
            "txtRechnungsbetrag",
            "txtDebitorenKontoNrKH",
            "txtReferenzNrKH",
            "txtIKKHZahlungsweg",
            "txtHonorarsumme",
            "txtPauschale"};
    } else if (sSegm == QLatin1String("ZPR")) {
        seite = 2;
        namen = {"txtZahlungsbetrag", "comPrüfungsvermerk", "txtHonorarsummeNeu", "txtPauschaleNeu"};
    } else if (sSegm == QLatin1String("ZLG")) {
        seite = 0;
        namen = {"txtZLG_0", "comZLG"};
    } else if (sSegm == QLatin1String("ENA")) {
        seite = 3;
        namen = {"grdEntgelt", "txtENA_0"};
        // The two extra boxes match grid columns 8 and 9, which are also used from version 11.
        if (v >= 11)
            namen << QStringList {"txtENA_7", "txtENA_8"};
        namen << QStringList {"txtBehandlungstagAnzeige", "txtENA_2", "txtENA_3", "txtENA_4", "txtENA_5", "txtENA_6"};
    } else if (sSegm == QLatin1String("EZV")) {
        seite = 4;
        namen = v >= 12
            ? QStringList {"grdEinzelvergütung",
                "txtEZV_0",
                "comEinzelvergütungErläuterung",
                "txtEZV_2",
                "txtEZV_4",
                "txtEZV_DatumAnzeige",
                "txtEZV_1"}
            : QStringList {"grdEinzelvergütung", "txtEZV_0", "comEinzelvergütungErläuterung", "txtEZV_2", "txtEZV_1"};
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 6;
        namen = {"grdFehlerKK"};
    }
    if (seite < 0)
        return Variant(SafeArray::of({Variant::null()}));
    std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    // The controls are found by name at run time, so renaming one in the form has to be repeated
    // in the lists above; the compiler does not notice a mismatch. std::as_const keeps the loop
    // from detaching the Qt list.
    for (const QString& name : std::as_const(namen))
        e.push_back(framework::message::Steuerelement(steuer<QWidget>(name)));
    return Variant(SafeArray::of(std::move(e)));
}

} // namespace zaao
