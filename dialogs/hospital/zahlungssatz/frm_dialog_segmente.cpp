// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the payment's segments: the segments of the version shown from the controls and
// grids, and the controls and grids from a message's segments.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/information301/nachrichtenformular_301.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/fenster_titel_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/zahlungssatz/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace zahlung
{

using namespace information301::kurznamen;

namespace
{

using Werte = section301::SegmentWerte;

// Translates between the form and the payment's list of segments, in both directions. A segment
// carries its tag in element 1 and its values from element 2 on; the key passed along when one is
// built depends on the version and on whether the message is private. FormfelderAuslesen starts
// the list with the FKT segment and appends a segment only where its fields or grid rows hold
// something. FormfelderFüllen walks such a list, picks the controls by tag, and then sets the
// version and shows the matching variant. The errors of grdFehler travel in N::Kopf.Fehler, apart
// from the list.
Variant segment(const QString& schlüssel, const char* tag, int letzte, const Werte& werte)
{
    return section301::SegmentAusWerten(schlüssel, QString::fromUtf8(tag), letzte, werte);
}

} // namespace

// `zeile` is the caller's count of rows filled so far and starts at 0, the header. It is raised
// before writing, so afterwards it names the row just filled.
void frmDialog::gridZeileSetzen(
    Grid* grid, int& zeile, const Variant& segment, const QList<int>& elemente, int ersteSpalte)
{
    // The first segment fills row 1 of the empty grid; each further one appends a row.
    ++zeile;
    if (grid->Rows() <= zeile)
        grid->setRows(zeile + 1);
    // Elements go to neighbouring columns in list order, and those past the last column are
    // dropped. Elements 2 to 7 with ersteSpalte 1 land in columns 1 to 6.
    for (int i = 0; i < elemente.size(); ++i)
        if (ersteSpalte + i < grid->Cols())
            D::GridZelleSetzen(grid, ersteSpalte + i, zeile, section301::SegmentElement(segment, elemente[i]));
}

// Reading also changes the form: the private status is reformatted, and codes chosen in combo
// boxes are copied to their text boxes, from which the segments are then built.
Variant frmDialog::FormfelderAuslesen()
{
    const bool privat = S301::PKVNachricht;
    const int v = Version();
    const QString typ = Typ();
    const bool alt = OhneWährung();
    // Picks the statutory or the private key of a segment; the tag passed beside it is mostly the
    // same for both.
    auto k = [privat](const char* statutory, const char* pkv) { return QString::fromUtf8(privat ? pkv : statutory); };
    Variant segmente = SegmenteBeginnen(k("FKT", "9FKT"));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };

    // Insured person: INV, for private insurers PNV.
    if (privat)
        ui->txtPNV_0->setText(S301::PKVStatusFormatieren(ui->txtPNV_0->Text()));
    // In versions 12 to 15 element 16 therefore goes out empty, although the block for version 12
    // and above sets it; from version 16 on the box's text is used.
    if (v >= 12 && v <= 15)
        ui->txtINV_0->setText(QString());
    // The keys are element numbers. Later versions add to this base: version 9 gets element 13 but
    // not 14 and 15, which start with version 11.
    Werte inv {{2, ui->txtKrankenversichertennr->Text()},
        {3, ui->txtVersichertenstatus->Text()},
        {5, ui->txtPNV_0->Text()},
        {6, ui->txtVersichertenkarteGültigBis->Text()},
        {8, ui->txtKHVersichertenKennzeichen->Text()},
        {10, ui->txtKKFallNr->Text()},
        {11, ui->txtKKAktenzeichen->Text()},
        {12, ui->txtBeginnVersicherungsschutz->Text()}};
    if (v >= 7)
        inv[13] = ui->txtVertragskennzeichen->Text();
    if (v >= 11) {
        inv[14] = ui->txtPNV_1->Text();
        inv[15] = ui->txtPNV_2->Text();
    }
    if (v >= 12) {
        inv[4] = D::ComboSchlüsselLesen(ui->cmbVersichertenArt);
        inv[7] = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
        inv[9] = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
        // Element 16 belongs to the statutory message and element 17 to the private one from
        // version 16 on; the other kind gets an empty value.
        inv[16] = privat ? QString() : ui->txtINV_0->Text();
        inv[17] = privat && v >= 16 ? ui->txtPNV_3->Text() : QString();
    }
    // Only these fields decide whether the segment is written. The three combo boxes and the
    // additional private boxes do not count, so a choice there alone produces no INV or PNV.
    const bool invGefüllt = !(privat ? ui->txtPNV_0->Text() : ui->txtVersichertenstatus->Text()).isEmpty()
        || !ui->txtKrankenversichertennr->Text().isEmpty() || !ui->txtVersichertenkarteGültigBis->Text().isEmpty()
        || !ui->txtKHVersichertenKennzeichen->Text().isEmpty() || !ui->txtKKFallNr->Text().isEmpty()
        || !ui->txtKKAktenzeichen->Text().isEmpty() || !ui->txtBeginnVersicherungsschutz->Text().isEmpty()
        || !ui->txtVertragskennzeichen->Text().isEmpty();
    if (invGefüllt) {
        // The suffix names the version from which a layout applies: statutory version 9 gives
        // "INV07", private version 11 gives "9PNV11", and version 16 still uses "12".
        const char* stufe = v <= 6 ? "" : v <= 10 ? "07" : v == 11 ? "11" : "12";
        anhängen(segment((privat ? QStringLiteral("9PNV") : QStringLiteral("INV")) + QString::fromUtf8(stufe),
            privat ? "PNV" : "INV",
            17,
            inv));
    }

    // Name and address.
    const QString land = section301::ComboSchlüsselVor(ui->comLänderkennzeichen, QStringLiteral(";"));
    QString geschlecht = section301::ComboSchlüsselVor(ui->cmbGeschlecht3011, QStringLiteral(";")).trimmed();
    const bool nadGefüllt = !ui->txtNameVersicherter->Text().isEmpty() || !ui->txtVornameVersicherter->Text().isEmpty()
        || !ui->txtGeburtsdatumVersicherter->Text().isEmpty() || !ui->txtStrasse->Text().isEmpty()
        || !ui->txtPostleitzahl->Text().isEmpty() || !ui->txtWohnort->Text().isEmpty()
        || !ui->txtTitelVersicherter->Text().isEmpty() || !land.isEmpty() || !geschlecht.isEmpty();
    // Codes outside the four are cleared only after nadGefüllt has been worked out, so such a
    // choice still causes a NAD segment, with element 4 empty from version 7 on.
    if (!QStringList {QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("D")}.contains(
            geschlecht.toUpper()))
        geschlecht.clear();
    if (nadGefüllt) {
        // Up to version 6 element 4 is the text box as it stands. From version 7 on it is the
        // combo box's code in lower case, so "W" is written as "w".
        const Werte nad {{2, ui->txtNameVersicherter->Text()},
            {3, ui->txtVornameVersicherter->Text()},
            {4, v <= 6 ? ui->txtGeschlecht->Text() : geschlecht.toLower()},
            {5, ui->txtGeburtsdatumVersicherter->Text()},
            {6, ui->txtStrasse->Text()},
            {7, ui->txtPostleitzahl->Text()},
            {8, ui->txtWohnort->Text()},
            {9, ui->txtTitelVersicherter->Text()},
            {10, land}};
        anhängen(segment(k(v <= 6 ? "NAD" : "NAD07", v <= 6 ? "9NAD" : "9NAD07"), "NAD", 13, nad));
    }

    if (!alt) {
        // Index 0 and -1 count as no choice. The text box then keeps what it held, so a loaded
        // code that the list does not offer is still written back. The same pattern follows for
        // invoice type, co-payment mark and check note.
        if (ui->comWährung->currentIndex() > 0)
            ui->txtWährung->setText(D::ComboSchlüsselLesen(ui->comWährung));
        if (!ui->txtWährung->Text().isEmpty())
            anhängen(segment(k("CUX", "9CUX"), "CUX", 2, {{2, ui->txtWährung->Text()}}));
    }

    if (ui->comRechnungsArt->currentIndex() > 0)
        ui->txtRechnungsArt->setText(D::ComboSchlüsselLesen(ui->comRechnungsArt));
    const Werte rec {{2, ui->txtRechnungsNr->Text()},
        {3, ui->txtRechnungsDatum->Text()},
        {4, ui->txtRechnungsArt->Text()},
        {5, ui->txtZugangstag->Text()},
        {6, ui->txtRechnungsbetrag->Text()},
        {7, ui->txtDebitorenKontoNrKH->Text()},
        {8, ui->txtReferenzNrKH->Text()},
        {9, ui->txtIKKHZahlungsweg->Text()}};
    if (section301::WerteGefüllt(rec))
        anhängen(segment(k("REC", "9REC"), "REC", 11, rec));

    if (ui->comZuzahlungsKennzeichen->currentIndex() > 0)
        ui->txtZuzahlungsKennzeichen->setText(D::ComboSchlüsselLesen(ui->comZuzahlungsKennzeichen));
    const Werte zlg {{2, ui->txtZuzahlungsBetrag->Text()}, {3, ui->txtZuzahlungsKennzeichen->Text()}};
    // Private messages have no ZLG segment, even when the co-payment boxes are filled.
    if (!privat && section301::WerteGefüllt(zlg))
        anhängen(segment(QStringLiteral("ZLG"), "ZLG", 3, zlg));

    if (ui->comPrüfungsvermerk->currentIndex() > 0)
        ui->txtPrüfungsvermerk->setText(D::ComboSchlüsselLesen(ui->comPrüfungsvermerk));
    const Werte zpr {{2, ui->txtZahlungsbetrag->Text()}, {3, ui->txtPrüfungsvermerk->Text()}};
    if (section301::WerteGefüllt(zpr))
        anhängen(segment(k("ZPR", "9ZPR"), "ZPR", 5, zpr));

    // The private key is the same for all versions; the statutory one changes once the lines have
    // the seventh value.
    const QString entSchlüssel = privat ? QStringLiteral("9ENT")
        : alt                           ? QStringLiteral("ENT")
                                        : QStringLiteral("ENT03");
    // Column c becomes element c + 1 because element 1 is the tag: the amount in column 2 is
    // element 3. Column 0 is only the running number and is not sent. Rows without values are
    // skipped, so an untouched first row adds no segment.
    for (int zeile = 1; zeile < ui->grdEntgelt->Rows(); ++zeile) {
        Werte w;
        for (int c = 1; c <= (alt ? 6 : 7) && c < ui->grdEntgelt->Cols(); ++c)
            w[c + 1] = ui->grdEntgelt->TextMatrix(zeile, c);
        if (section301::WerteGefüllt(w))
            anhängen(segment(entSchlüssel, "ENT", 8, w));
    }
    // The hospital's error records are part of the message and go into the list.
    for (const Variant& s : section301::FehlerSegmente(ui->grdFehlerKK, k("FHL", "9FHL")))
        anhängen(s);
    const Werte dok {{2, ui->txtDokID_0->Text()}, {3, ui->txtDokID_1->Text()}};
    if (section301::WerteGefüllt(dok))
        anhängen(segment(k("DOK", "9DOK"), "DOK", 4, dok));
    // These errors go into the message header instead, and FormfelderFüllen reads them back from
    // there.
    for (const Variant& s : information301::FehlerSegmenteOhneServermeldung(ui->grdFehler, k("FHL", "9FHL")))
        N::Kopf.Fehler.array().append(s);
    Q_UNUSED(typ);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    const bool aktiv = EreignisseAktiv;
    // Off while code sets the controls. The end restores the earlier value rather than true, so a
    // caller that had already switched events off finds them still off.
    EreignisseAktiv = false;
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The message's own code decides between statutory and private, and this must be settled
    // before the parts that depend on it are filled.
    S301::PKVNachricht = S301::PrivaterTyp(N::Kopf.NachrichtenKennung);
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    const bool alt = OhneWährung();
    auto datum = [](platform::ui::TextBox* gespeichert,
                     platform::ui::TextBox* anzeige,
                     const QString& wert,
                     const char* format) {
        // The display first: its change handler writes the stored box, which then gets
        // the stored text itself.
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QString::fromUtf8(format)));
        gespeichert->setText(wert);
    };
    // Separate row counters, since ENT and FHL segments may be mixed in the list while each kind
    // fills its own grid without gaps.
    int entZeile = 0;
    int fhlZeile = 0;
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        // Index 0 is not read even when the array has one; the segments begin at 1.
        for (qint32 i = std::max(1, s.lowerBound()); i <= s.upperBound(); ++i) {
            const Variant& seg = s.at(i);
            // Segments with a tag not handled below are passed over. A repeated single segment
            // such as REC overwrites the earlier one, while repeated ENT and FHL segments add grid
            // rows.
            const QString tag = section301::SegmentElement(seg, 1);
            auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
            if (tag == QLatin1String("FKT")) {
                KopfSegmentFüllen(seg);
            } else if (tag == QLatin1String("INV") || tag == QLatin1String("PNV")) {
                ui->txtKrankenversichertennr->setText(e(2));
                ui->txtVersichertenstatus->setText(e(3));
                datum(ui->txtVersichertenkarteGültigBis, ui->txtVersichertenkarteGültigBisAnzeige, e(6), "JJMM");
                ui->txtKHVersichertenKennzeichen->setText(e(8));
                ui->txtKKFallNr->setText(e(10));
                ui->txtKKAktenzeichen->setText(e(11));
                datum(ui->txtBeginnVersicherungsschutz, ui->txtBeginnVersicherungsschutzAnzeige, e(12), "JJJJMMTT");
                // Segments of the older layouts can end at element 12; the box is then left as it
                // is.
                if (seg.asArray().upperBound() > 12)
                    ui->txtVertragskennzeichen->setText(e(13));
                ui->txtPNV_0->setText(e(5));
                ui->txtPNV_1->setText(e(14));
                ui->txtPNV_2->setText(e(15));
                ui->txtPNV_3->setText(e(17));
                ui->txtINV_0->setText(e(16));
                D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, e(4));
                D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, e(7));
                D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, e(9));
            } else if (tag == QLatin1String("NAD")) {
                ui->txtNameVersicherter->setText(e(2));
                ui->txtVornameVersicherter->setText(e(3));
                // Both controls get the code because FormfelderAuslesen reads the text box up to
                // version 6 and the combo box from version 7 on.
                ui->txtGeschlecht->setText(e(4));
                D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, e(4));
                // Every element of the segment into its box, so that a save writes the
                // birth date, address, title and country back (only name, first name and
                // gender were shown, and the rest was lost on the next save).
                datum(ui->txtGeburtsdatumVersicherter, ui->txtGeburtsdatumVersicherterAnzeige, e(5), "JJJJMMTT");
                ui->txtStrasse->setText(e(6));
                ui->txtPostleitzahl->setText(e(7));
                ui->txtWohnort->setText(e(8));
                ui->txtTitelVersicherter->setText(e(9));
                ui->txtLänderkennzeichen->setText(e(10));
                D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, e(10));
            } else if (tag == QLatin1String("REC")) {
                ui->txtRechnungsNr->setText(e(2));
                datum(ui->txtRechnungsDatum, ui->txtRechnungsDatumAnzeige, e(3), "JJJJMMTT");
                // The text box holds the code itself, so it is kept even if the combo box has no
                // entry for it.
                ui->txtRechnungsArt->setText(e(4));
                D::ComboSchlüsselAuswählen(ui->comRechnungsArt, e(4));
                datum(ui->txtZugangstag, ui->txtZugangstagAnzeige, e(5), "JJJJMMTT");
                ui->txtRechnungsbetrag->setText(e(6));
                ui->txtDebitorenKontoNrKH->setText(e(7));
                ui->txtReferenzNrKH->setText(e(8));
                ui->txtIKKHZahlungsweg->setText(e(9));
            } else if (tag == QLatin1String("CUX")) {
                ui->txtWährung->setText(e(2));
                D::ComboSchlüsselAuswählen(ui->comWährung, e(2));
            } else if (tag == QLatin1String("ZLG")) {
                ui->txtZuzahlungsBetrag->setText(e(2));
                // A stored code of more characters than the hidden box takes stays whole ("01"),
                // as every text box keeps a text set by code.
                ui->txtZuzahlungsKennzeichen->setText(e(3));
                D::ComboSchlüsselAuswählen(ui->comZuzahlungsKennzeichen, e(3));
            } else if (tag == QLatin1String("ZPR")) {
                ui->txtZahlungsbetrag->setText(e(2));
                ui->txtPrüfungsvermerk->setText(e(3));
                D::ComboSchlüsselAuswählen(ui->comPrüfungsvermerk, e(3));
            } else if (tag == QLatin1String("ENT")) {
                // Element 8 is the day of wound healing, for which the grid has a column only when
                // OhneWährung() is false.
                QList<int> elemente {2, 3, 4, 5, 6, 7};
                if (!alt)
                    elemente << 8;
                gridZeileSetzen(ui->grdEntgelt, entZeile, seg, elemente, 1);
                // The elements start at column 1, which leaves column 0 for the running number.
                ui->grdEntgelt->setTextMatrix(entZeile, 0, QString::number(entZeile));
            } else if (tag == QLatin1String("DOK")) {
                ui->txtDokID_0->setText(e(2));
                ui->txtDokID_1->setText(e(3));
            } else if (tag == QLatin1String("FHL")) {
                // Ten elements fill columns 0 to 9. Element 11 is left out, so element 12 stands
                // in column 9.
                gridZeileSetzen(ui->grdFehlerKK, fhlZeile, seg, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 0);
            }
        }
    }
    S301::PKVAnzeigeEinstellen();
    // A code of four characters has no number and means version 1. "ZAHL02" gives 2 and "PZAH05"
    // gives 5; an ending that is not a number gives 0, which the clamp raises to 1.
    const int version = N::Kopf.NachrichtenKennung.size() > 4 ? N::Kopf.NachrichtenKennung.right(2).toInt() : 1;
    ui->scrVersion->setValue(std::clamp(version, 1, 16));
    // Set a second time after the version control has moved, so that the loaded message's own code
    // and variant hold whatever that change set off.
    N::EigeneNachrichtenKennung = N::Kopf.NachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::Kopf.NachrichtenTypVariante;
    // Padded to two digits, so version 7 is shown as "07".
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(Version(), 2, 10, QLatin1Char('0')));
    VarianteAnzeigen();
    int fehlerZeile = 0;
    if (N::Kopf.Fehler.isArray()) {
        const SafeArray& f = N::Kopf.Fehler.asArray();
        // Uses the same element choice as the FHL segments above, so both error grids have the
        // same column order. Entries that are not arrays are skipped and take up no row.
        for (qint32 i = std::max(1, f.lowerBound()); i <= f.upperBound(); ++i)
            if (f.at(i).isArray())
                gridZeileSetzen(ui->grdFehler, fehlerZeile, f.at(i), {2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 0);
    }
    fensterTitelSetzen();
    EreignisseAktiv = aktiv;
}

void frmDialog::fensterTitelSetzen()
{
    setWindowTitle(section301::FensterTitel(this, QStringLiteral("Zahlungssatz")));
}

} // namespace zahlung
