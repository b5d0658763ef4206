// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the message's segments: the segments of the version shown from the controls
// and grids, and the controls, grids and totals from a message's segments.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/outpatient/ambulante_operation/ambo_werte.h"
#include "dialogs/outpatient/ambulante_operation/betrag.h"
#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "framework/dialog/grid_zellen_puffer.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/coerce.h"

#include <map>

namespace ambo
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::Grid;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

using Werte = section301::SegmentWerte;

/// The segment of the structure key and tag up to its last position, positions not given empty.
Variant segment(const QString& schlüssel, const char* tag, int letzte, const Werte& werte)
{
    // The key picks the structure for the version while the tag stays the same, so an "INV12"
    // structure still carries "INV". Values start at position 2 because FormfelderFüllen reads the
    // tag from element 1.
    return section301::SegmentAusWerten(schlüssel, QString::fromUtf8(tag), letzte, werte);
}

/// An element of a segment as text; a position beyond the segment reads as empty.
QString el(const SafeArray& s, int i)
{
    // Only the upper bound is checked, so callers pass indices from 1 up. In a segment that ends
    // at element 11, el(s, 12) gives an empty string, which lets shorter segments be read with the
    // same code as longer ones.
    return i <= s.upperBound() ? platform::automation::toText(s.at(i)) : QString();
}

// True if v lies in one of the ranges, both ends included. With {{7, 10}, {12, 16}}, 10 and 12
// match while 11 and 17 do not.
bool inBereichen(int v, std::initializer_list<std::pair<int, int>> bereiche)
{
    for (const auto& [von, bis] : bereiche)
        if (v >= von && v <= bis)
            return true;
    return false;
}

} // namespace

// Builds the segment list in the order of the blocks below, FKT first. This order matters on the
// way back, as FormfelderFüllen needs the processing code from FKT when it reaches INV and REC.
// Besides returning the list, the method changes state: it sets the test flag and the errors in
// N::Kopf and overwrites several text boxes from their combo boxes.
Variant frmDialog::FormfelderAuslesen()
{
    // Drops the errors of an earlier run. The array holds just its filler element until the rows
    // of grdFehler replace it at the end.
    N::Kopf.Fehler = Variant(SafeArray::of({Variant::null()}));
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    const int v = Version();
    // Element 0 is a filler, as FormfelderFüllen starts one past the lower bound. A segment placed
    // there would be skipped on reading.
    std::vector<Variant> liste {Variant()};
    // Reads a text box by its name, so numbered boxes can be visited in a loop. A name without a
    // text box reads as empty.
    auto tx = [this](const QString& name) {
        auto* t = steuer<platform::ui::TextBox>(name);
        return t ? t->Text() : QString();
    };

    // FKT
    const Werte fkt {{2, ui->txtVerarbeitungsKennzeichen->Text()},
        {3, ui->txtLaufendeNummer->Text()},
        {4, ui->txtAbsenderIK->Text()},
        {5, ui->txtEmpfängerIK->Text()}};
    if (section301::WerteGefüllt(fkt))
        liste.push_back(segment(QStringLiteral("FKT"), "FKT", 5, fkt));

    // INV
    Werte inv {{2, ui->txtKrankenversichertennr->Text()},
        {3, ui->txtVersichertenstatus->Text()},
        {6, ui->txtVersichertenkarteGültigBis->Text()},
        {8, ui->txtKHVersichertenKennzeichen->Text()}};
    // A separate copy for the test: the case number, file mark and cover start help decide whether
    // an INV is written, but they enter inv itself only for the versions that carry them.
    Werte invBedingung = inv;
    invBedingung.insert({{10, ui->txtKKFallNr->Text()},
        {11, ui->txtKKAktenzeichen->Text()},
        {12, ui->txtBeginnVersicherungsschutz->Text()}});
    if (section301::WerteGefüllt(invBedingung)) {
        if (v >= 12) {
            inv[4] = D::ComboSchlüsselLesen(ui->cmbVersichertenArt);
            inv[7] = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
            inv[9] = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
            // Versions 12 to 15 clear the box on the form itself, so position 16 goes out empty.
            // From version 16 on, the text is kept and sent.
            if (v <= 15)
                ui->txtINV_0->setText(QString());
            inv[16] = ui->txtINV_0->Text();
        }
        // Version 11 is left out on purpose of the ranges: there positions 5, 10, 11 and 12 are
        // not set and go out empty.
        if (inBereichen(v, {{7, 10}, {12, 16}})) {
            inv[5] = ui->txtPNV_0->Text();
            inv[10] = ui->txtKKFallNr->Text();
            inv[11] = ui->txtKKAktenzeichen->Text();
            inv[12] = ui->txtBeginnVersicherungsschutz->Text();
        }
        if (v >= 7)
            inv[13] = ui->txtVertragskennzeichen->Text();
        // One structure serves several versions: up to 6 "INV", 7 to 10 "INV07", 11 "INV11", and
        // from 12 "INV12". A new version falls into the last case unless a branch is added.
        const QString schlüssel = v <= 6 ? QStringLiteral("INV")
            : v <= 10                    ? QStringLiteral("INV07")
            : v == 11                    ? QStringLiteral("INV11")
                                         : QStringLiteral("INV12");
        // The last position is 17 for each structure. Positions without a value in inv, such as
        // 14, 15 and 17, are filled in as empty.
        liste.push_back(segment(schlüssel, "INV", 17, inv));
    }

    // NAD
    const QString land = section301::ComboSchlüsselVor(ui->comLänderkennzeichen, QStringLiteral(";"));
    // The text box takes the key from the combo box first, because both the test for a filled NAD
    // and position 4 read the text box.
    ui->txtGeschlecht->setText(section301::ComboSchlüsselVor(ui->cmbGeschlecht3011, QStringLiteral(";")));
    bool nad = !land.isEmpty() || !ui->txtGeschlecht->Text().isEmpty();
    // Boxes 0 to 6 count towards writing a NAD. Text in boxes 7 to 9 alone does not bring one
    // about.
    for (int i = 0; i <= 6; ++i)
        nad = nad || !tx(QStringLiteral("txtNameVersicherter_%1").arg(i)).isEmpty();
    if (nad) {
        static const QStringList erlaubt {
            QStringLiteral("M"), QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("D")};
        // Upper case is used for the comparison only, so "w" passes and is sent as "w". Any other
        // key is cleared. As this comes after the test above, a rejected key still leads to a NAD,
        // with position 4 empty.
        if (!erlaubt.contains(ui->txtGeschlecht->Text().toUpper()))
            ui->txtGeschlecht->setText(QString());
        // Positions do not follow the box numbers: box 6, the date of birth, goes to position 5,
        // and boxes 2 to 5 move to positions 6 to 9. The NAD branch of FormfelderFüllen holds the
        // reverse mapping, so both must change together.
        Werte w {{2, ui->txtNameVersicherter_0->Text()},
            {3, ui->txtNameVersicherter_1->Text()},
            {5, ui->txtNameVersicherter_6->Text()},
            {6, ui->txtNameVersicherter_2->Text()},
            {7, ui->txtNameVersicherter_3->Text()},
            {8, ui->txtNameVersicherter_4->Text()},
            {9, ui->txtNameVersicherter_5->Text()},
            {10, land}};
        // Position 4 has a value only from version 7 on. Below that it goes out empty, even if the
        // box is filled.
        if (v >= 7)
            w[4] = ui->txtGeschlecht->Text();
        if (v >= 12) {
            w[11] = ui->txtNameVersicherter_7->Text();
            w[12] = ui->txtNameVersicherter_8->Text();
            w[13] = ui->txtNameVersicherter_9->Text();
        }
        liste.push_back(segment(v <= 6 ? QStringLiteral("NAD")
                : v <= 11              ? QStringLiteral("NAD07")
                                       : QStringLiteral("NAD12"),
            "NAD",
            13,
            w));
    }

    // CUX, DPV
    if (v >= 3 && ui->comWährung->ListIndex() >= 1)
        liste.push_back(segment(QStringLiteral("CUX"),
            "CUX",
            2,
            {{2, section301::ComboSchlüsselVor(ui->comWährung, QStringLiteral("; "))}}));
    // One of the two catalogue versions is enough for a DPV. The other, and position 4, then go
    // out empty.
    if (v >= 4 && (!ui->txtVersionICD->Text().isEmpty() || !ui->txtVersionOPS->Text().isEmpty()))
        liste.push_back(segment(
            QStringLiteral("DPV04"), "DPV", 4, {{2, ui->txtVersionICD->Text()}, {3, ui->txtVersionOPS->Text()}}));

    // REC
    ui->txtRechnungsArt->setText(section301::ComboSchlüsselVor(ui->comRechnungsArt, QStringLiteral("; ")));
    // The invoice type was copied from its combo box just above, so position 4 carries the current
    // selection and not the text left from reading.
    Werte rec {{2, ui->txtRechnungsNr->Text()},
        {3, ui->txtRechnungsDatum->Text()},
        {4, ui->txtRechnungsArt->Text()},
        {5, ui->txtZugangsTag->Text()},
        {6, ui->txtRechnungsbetrag->Text()},
        {7, ui->txtDebitorenKontoNrKH->Text()},
        {8, ui->txtReferenzNrKH->Text()},
        {9, ui->txtIKKHZahlungsweg->Text()},
        {11, ui->txtPauschale->Text()}};
    // The fee total is added after this test. A form with nothing but a fee total therefore writes
    // no REC.
    if (section301::WerteGefüllt(rec)) {
        rec[10] = ui->txtHonorarsumme->Text();
        liste.push_back(segment(QStringLiteral("REC"), "REC", 11, rec));
    }

    // ZLG
    const double zugang = betragOderNull(ui->txtZugangsTag->Text());
    // The admission day is compared as a number in the form JJJJMMTT: 20131231 is below the limit
    // and passes, 20140101 is not and depends on the processing code.
    if (zugang < 20140101 || QStringLiteral("05,45").contains(ui->txtVerarbeitungsKennzeichen->Text())) {
        // The key must be in its text box before the next condition, which reads that box and not
        // the combo box.
        if (v >= 5)
            ui->txtZuzahlungsKennzeichen->setText(
                section301::ComboSchlüsselVor(ui->comZuzahlungsKennzeichen, QStringLiteral("; ")));
        if (v >= 5 && (!ui->txtZuzahlungsKennzeichen->Text().isEmpty() || !ui->txtZuzahlungsBetrag->Text().isEmpty()))
            liste.push_back(segment(QStringLiteral("ZLG"),
                "ZLG",
                3,
                {{2, ui->txtZuzahlungsBetrag->Text()}, {3, ui->txtZuzahlungsKennzeichen->Text()}}));
    }

    // RZA
    {
        const QString fach = section301::ComboSchlüsselVor(ui->comFachabteilung, QStringLiteral(";"));
        // Short form for the text of box txtRechnungszusatz_i. The index is the box number, not
        // the position in the segment.
        auto rz = [&tx](int i) { return tx(QStringLiteral("txtRechnungszusatz_%1").arg(i)); };
        // Only the department and boxes 0, 3, 6, 8 and 11 decide whether an RZA is written. The
        // other boxes are sent along but do not bring about a segment by themselves.
        if (!fach.isEmpty() || !rz(0).isEmpty() || !rz(3).isEmpty() || !rz(6).isEmpty() || !rz(8).isEmpty()
            || !rz(11).isEmpty()) {
            const QString schlüssel = v <= 4 ? QStringLiteral("RZA11")
                : v == 5                     ? QStringLiteral("RZA03")
                : v <= 7                     ? QStringLiteral("RZA04")
                : v == 8                     ? QStringLiteral("RZA08")
                : v <= 10                    ? QStringLiteral("RZA09")
                : v == 11                    ? QStringLiteral("RZA11")
                                             : QStringLiteral("RZA12");
            // Pairs each segment position with its box number, for example position 4 with box 6.
            // The table "spiegel" in FormfelderFüllen holds the same pairs for reading; a pair
            // changed in one place only would move values to another box on each round trip.
            // Positions 5 and 10 have no box and stay empty.
            Werte w {{2, fach},
                {3, rz(0)},
                {4, rz(6)},
                {7, rz(1)},
                {8, rz(7)},
                {9, rz(8)},
                {11, rz(2)},
                {12, rz(9)},
                {13, rz(3)},
                {14, rz(4)},
                {15, rz(10)},
                {16, rz(11)},
                {17, rz(5)},
                {18, rz(12)},
                {19, rz(13)}};
            // The flags follow the chosen key and not the version, so each version that uses a key
            // gets the same positions. Each flag includes the later structures: "RZA09" sets ab08
            // and ab09, "RZA12" sets all three.
            const bool ab08 = schlüssel == QLatin1String("RZA08") || schlüssel == QLatin1String("RZA09")
                || schlüssel == QLatin1String("RZA11") || schlüssel == QLatin1String("RZA12");
            const bool ab09 = ab08 && schlüssel != QLatin1String("RZA08");
            const bool ab11 = schlüssel == QLatin1String("RZA11") || schlüssel == QLatin1String("RZA12");
            if (ab08)
                w[6] = rz(14);
            if (ab09)
                w[20] = rz(15);
            if (ab11) {
                w[21] = rz(16);
                w[22] = rz(17);
                w[23] = rz(18);
            }
            // Position 25 is taken from the combo box, while positions 24 and 26 come from boxes
            // 19 and 21, which hold the stored form of the dates shown.
            if (schlüssel == QLatin1String("RZA12")) {
                w[24] = rz(19);
                w[25] = section301::ComboSchlüsselVor(ui->cmbKVBezirk, QStringLiteral(";"));
                w[26] = rz(21);
            }
            // The key's structure bounds the positions it carries.
            const int letzte = schlüssel == QLatin1String("RZA03") || schlüssel == QLatin1String("RZA04") ? 19
                : schlüssel == QLatin1String("RZA08")                                                     ? 19
                : schlüssel == QLatin1String("RZA09")                                                     ? 20
                : schlüssel == QLatin1String("RZA11")                                                     ? 23
                                                                                                          : 26;
            // Drops values beyond the structure's last position; for "RZA09" anything above 20
            // would go. Erasing invalidates the current iterator, so the loop goes on with the one
            // that erase returns.
            for (auto it = w.begin(); it != w.end();)
                it = it->first > letzte ? w.erase(it) : std::next(it);
            liste.push_back(segment(schlüssel, "RZA", 26, w));
        }
    }

    // A column the grid does not have reads as empty, as the number of columns can be lower than
    // the version's positions. The row is not checked: the loops keep it below Rows().
    auto zelle = [](Grid* g, int r, int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };

    // BDG
    if (v >= 6) {
        Grid* g = ui->grdBehandlungsdia;
        const QString schlüssel = v <= 8 ? QStringLiteral("BDG06")
            : v <= 11                    ? QStringLiteral("BDG09")
                                         : QStringLiteral("BDG12");
        // Row 0 is left out, as FormfelderFüllen numbers its data rows from 1. There is no test
        // for filled cells here, so each further row gives a BDG and the count of segments equals
        // the count of data rows.
        for (int r = 1; r < g->Rows(); ++r) {
            Werte w {{2, zelle(g, r, 1)}, {3, zelle(g, r, 2)}, {5, zelle(g, r, 4)}, {6, zelle(g, r, 5)}};
            // In this grid a column goes to the position one higher: column 3 to 4, column 6 to 7.
            // The conditions add the columns of later versions step by step, and those not yet
            // valid go out empty.
            if (v >= 9) {
                w[4] = zelle(g, r, 3);
                w[7] = zelle(g, r, 6);
            }
            if (v >= 12) {
                w[8] = zelle(g, r, 7);
                w[9] = zelle(g, r, 8);
            }
            if (v >= 14)
                for (int c = 9; c <= 11; ++c)
                    w[c + 1] = zelle(g, r, c);
            liste.push_back(segment(schlüssel, "BDG", 12, w));
        }
    }

    // PRZ
    {
        Grid* g = ui->grdPRZ;
        // Only versions 5 to 10 use "PRZ05". Both the versions before and those from 11 on share
        // "PRZ11".
        const QString schlüssel = v <= 4 || v >= 11 ? QStringLiteral("PRZ11") : QStringLiteral("PRZ05");
        for (int r = 1; r < g->Rows(); ++r) {
            Werte w {{2, zelle(g, r, 1)}, {3, zelle(g, r, 2)}};
            // The key alone is not enough, because it also covers versions up to 4. The extra
            // columns are taken only if the grid has them.
            if (schlüssel == QLatin1String("PRZ11") && g->Cols() > 3) {
                w[4] = zelle(g, r, 3);
                w[5] = zelle(g, r, 4);
            }
            if (section301::WerteGefüllt(w))
                liste.push_back(segment(schlüssel, "PRZ", 5, w));
        }
    }

    // IBE
    if (v == 16) {
        Grid* g = ui->grdIBE;
        for (int r = 1; r < g->Rows(); ++r) {
            // Position 3 is not taken from the cell but from the hash values kept beside the grid;
            // the cell only decides whether one is sent. value() returns an empty string for an
            // index outside the list.
            Werte w {{2, zelle(g, r, 1)},
                {3, zelle(g, r, 2).isEmpty() ? QString() : IBEHashwerte.value(r)},
                {4, zelle(g, r, 3)},
                {5, zelle(g, r, 4)}};
            // Column 2 is tested once more by itself, so that a row with text only there is kept
            // even if the list gives no value for it.
            if (section301::WerteGefüllt(w) || !zelle(g, r, 2).isEmpty())
                liste.push_back(segment(QStringLiteral("IBE16"), "IBE", 5, w));
        }
    }

    // ENA
    {
        Grid* g = ui->grdEntgelt;
        // The key changes with the version more often here than in the other segments: version 5
        // "ENA05", 6 to 9 "ENA06", then one each for 10 and 11, and "ENA12" from 12 on.
        const QString schlüssel = v <= 4 ? QStringLiteral("ENA03")
            : v == 5                     ? QStringLiteral("ENA05")
            : v <= 9                     ? QStringLiteral("ENA06")
            : v == 10                    ? QStringLiteral("ENA10")
            : v == 11                    ? QStringLiteral("ENA11")
                                         : QStringLiteral("ENA12");
        for (int r = 1; r < g->Rows(); ++r) {
            // Fifteen empty strings, so that an index equals the grid column; index 0 stays
            // unused. Columns that the version or the grid does not have remain empty and need no
            // special case later.
            QStringList c(15);
            for (int k = 1; k <= 6; ++k)
                c[k] = zelle(g, r, k);
            if (v >= 5)
                for (int k = 7; k <= 8; ++k)
                    c[k] = zelle(g, r, k);
            if (v >= 11 && g->Cols() > 9)
                for (int k = 9; k <= 10; ++k)
                    c[k] = zelle(g, r, k);
            if (v >= 12 && g->Cols() > 13)
                for (int k = 11; k <= 14; ++k)
                    c[k] = zelle(g, r, k);
            // Columns 1 to 10 decide whether the row counts as filled. A row with text in columns
            // 11 to 14 only is left out.
            bool gefüllt = false;
            for (int k = 1; k <= 10; ++k)
                gefüllt = gefüllt || !c[k].isEmpty();
            if (!gefüllt)
                continue;
            // FormfelderFüllen puts a sign mark before the amount for display. It has to come off
            // here, or "(-)100" would be sent in place of "100".
            const QString betrag = ohneVorzeichenMarke(c[5]);
            // The grid's order differs from the segment's: column 7 goes to position 3, columns 2
            // and 3 to 4 and 5, and columns 4 to 6 to 8 to 10. The ENA branch of FormfelderFüllen
            // must keep the reverse of this.
            Werte w {{2, c[1]}, {3, c[7]}, {4, c[2]}, {5, c[3]}, {8, c[4]}, {9, betrag}, {10, c[6]}};
            if (v >= 11) {
                w[6] = c[9];
                w[7] = c[10];
            }
            if (v >= 5)
                w[11] = c[8];
            // Columns 11 to 14 go to positions 12 to 15, as position 11 is taken by column 8.
            if (v >= 12)
                for (int k = 11; k <= 14; ++k)
                    w[k + 1] = c[k];
            liste.push_back(segment(schlüssel, "ENA", 15, w));
        }
    }

    // EZV
    {
        Grid* g = ui->grdEinzelvergütung;
        for (int r = 1; r < g->Rows(); ++r) {
            Werte w {{2, zelle(g, r, 1)}, {3, zelle(g, r, 2)}, {4, zelle(g, r, 3)}};
            // From version 12 on, position 5 comes from the last column, 6, and columns 4 and 5 go
            // to positions 6 and 7. Before that, column 4 is position 5. The EZV branch of
            // FormfelderFüllen makes the same distinction.
            if (v >= 12) {
                w[5] = zelle(g, r, 6);
                w[6] = zelle(g, r, 4);
                w[7] = zelle(g, r, 5);
            } else {
                w[5] = zelle(g, r, 4);
            }
            if (section301::WerteGefüllt(w))
                liste.push_back(segment(v <= 11 ? QStringLiteral("EZV03") : QStringLiteral("EZV12"), "EZV", 7, w));
        }
    }

    // LEI
    if (v >= 11 && ui->grdLEI->Cols() > 2) {
        Grid* g = ui->grdLEI;
        for (int r = 1; r < g->Rows(); ++r) {
            const Werte w {{2, zelle(g, r, 1)}, {3, zelle(g, r, 2)}, {4, zelle(g, r, 3)}};
            if (section301::WerteGefüllt(w))
                liste.push_back(segment(QStringLiteral("LEI11"), "LEI", 4, w));
        }
    }

    // FHL: the insurer's error rows, "Typ" … "Nachricht" in columns 0 to 8, then "DateiNr.".
    {
        Grid* g = ui->grdFehlerKK;
        for (int r = 1; r < g->Rows(); ++r) {
            // A cell holding just "0" counts as not filled. Without this, a row of zeros would be
            // written as an error segment.
            auto wert = [&](int c) {
                const QString t = zelle(g, r, c);
                return t == QLatin1String("0") ? QString() : t;
            };
            Werte w;
            // Columns 0 to 8 go to positions 2 to 10. Column 9 then goes to 12, so position 11
            // stays empty; fehlerZeile leaves out the same position when it fills the grid.
            for (int c = 0; c <= 8; ++c)
                w[c + 2] = wert(c);
            w[12] = wert(9);
            if (section301::WerteGefüllt(w))
                liste.push_back(segment(QStringLiteral("FHL"), "FHL", 13, w));
        }
    }

    // DOK, then the DEN segments as they were read.
    if (!ui->txtDokID_0->Text().isEmpty() || !ui->txtDokID_1->Text().isEmpty())
        liste.push_back(
            segment(QStringLiteral("DOK"), "DOK", 4, {{2, ui->txtDokID_0->Text()}, {3, ui->txtDokID_1->Text()}}));
    // These segments were collected whole by FormfelderFüllen and go back unchanged, since no
    // control of this form takes up their values.
    for (const Variant& den : DENSegmente)
        liste.push_back(den);

    // The server check's errors: one "FHL" per filled row of `grdFehler` (columns 0 to 9).
    std::vector<Variant> fehler {Variant::null()};
    {
        Grid* g = ui->grdFehler;
        for (int r = 1; r < g->Rows(); ++r) {
            Werte w;
            for (int c = 0; c <= 8; ++c)
                w[c + 2] = zelle(g, r, c) == QLatin1String("0") ? QString() : zelle(g, r, c);
            w[12] = zelle(g, r, 9) == QLatin1String("0") ? QString() : zelle(g, r, 9);
            // Thirteen elements: the last one is the file number, no empty element after it.
            if (section301::WerteGefüllt(w))
                fehler.push_back(segment(QStringLiteral("FHL"), "FHL", 12, w));
        }
    }
    // The server check's errors go to the message header and not into the returned list, which
    // holds the insurer's FHL rows. This keeps the two kinds apart for their two grids on reading.
    N::Kopf.Fehler = Variant(SafeArray::of(std::move(fehler)));
    return Variant(SafeArray::of(std::move(liste)));
}

// Writes one error segment into a grid, for the insurer's errors and for those of the server
// check. The caller keeps one flag per grid, true before the first error, and passes it by
// reference so that it is cleared here.
void frmDialog::fehlerZeile(Grid* grid, bool& erste, const SafeArray& s)
{
    // The first error goes to row 1, every further one to a new last row.
    int zeile = 1;
    if (erste) {
        erste = false;
        // The grid is only enlarged, not cut back. With two rows, the first error fills row 1; the
        // second makes it three rows and fills row 2.
        if (grid->Rows() < 2)
            grid->setRows(2);
    } else {
        grid->setRows(grid->Rows() + 1);
        zeile = grid->Rows() - 1;
    }
    for (int c = 0; c <= 8; ++c)
        D::GridZelleSetzen(grid, c, zeile, el(s, c + 2));
    // Element 11 is passed over and element 12 goes to column 9, the reverse of how
    // FormfelderAuslesen writes an FHL.
    D::GridZelleSetzen(grid, 9, zeile, el(s, 12));
}

// Goes through the segments once, fills the controls at once and the grids through buffers, and
// adds up the totals on the way. The order of the segments matters: INV and REC look at the
// processing code that FKT puts into its box, so FKT has to come first.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The branches below only add to these members, so they must start at zero on each call.
    // Otherwise a second message would be added to the totals of the first.
    EntgeltSumme = EntgeltSummeOhneKapitel40 = EntgeltSummeOhneFestbetrag = EntgeltSummeHonorar = 0;
    ErmittelterRechnungsbetrag = 0;
    const int v = Version();
    // Two versions are in use: v belongs to the form, variante is derived from the identifier of
    // the message. Some grid columns depend on one, some on the other, so they are not
    // interchangeable.
    const int variante = VariantenVersion(N::Kopf.NachrichtenKennung);
    bool ersterFehlerKK = true;
    QList<Variant> den;
    // Sets a numbered box by name and passes over a name for which there is no text box.
    auto setz = [this](const QString& name, const QString& text) {
        if (auto* t = steuer<platform::ui::TextBox>(name))
            t->setText(text);
    };
    auto datum = [](platform::ui::TextBox* anzeige,
                     platform::ui::TextBox* gespeichert,
                     const QString& wert,
                     const QString& format) {
        // The display first: its change handler writes the stored box, which then takes the value.
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, format));
        gespeichert->setText(wert);
        D::FeldKorrektMarkieren(anzeige);
    };
    // The repeating segments' rows, written into their grids once the segments are read.
    std::map<Grid*, std::pair<D::GridZellenPuffer, int>> zeilen;
    // Adds a row to the buffer of a grid and returns the buffer with the row's index. try_emplace
    // keeps an existing entry, so the count goes on with each call. The returned pointer stays
    // valid because a std::map does not move its entries when others are added.
    auto neueZeile = [&zeilen](Grid* grid) -> std::pair<D::GridZellenPuffer*, int> {
        auto& [g, n] = zeilen.try_emplace(grid, D::GridZellenPuffer(grid), 0).first->second;
        ++n;
        // The first row sets the grid to two rows, heading and data, which drops surplus rows from
        // before. The second call gives three rows and returns index 2. Column 0 shows the running
        // number n.
        g.setRows(n == 1 ? 2 : g.Rows() + 1);
        const int zeile = g.Rows() - 1;
        g.ZelleSetzen(0, zeile, QString::number(n));
        return {&g, zeile};
    };
    // Used wherever an amount or count cannot be read and the computed invoice amount would be
    // incomplete, and also when the message holds error segments.
    auto lblFeld5Verbergen = [this] { ui->lblFeld_5->setVisible(false); };

    // Without an array the controls keep their contents. The totals above are already zero by
    // then, and neither title nor amounts are updated.
    if (!mvSegmente.isArray())
        return;
    const SafeArray& alle = mvSegmente.asArray();
    for (qint32 i = alle.lowerBound() + 1; i <= alle.upperBound(); ++i) {
        const Variant& sv = alle.at(i);
        // A segment needs at least element 1, as that is where the tag is read. Anything shorter,
        // or not an array, is passed over, as is the filler kind whose first element is null or
        // empty.
        if (!sv.isArray() || sv.asArray().upperBound() < 1)
            continue;
        const SafeArray& s = sv.asArray();
        if (s.at(s.lowerBound()).isNull() || s.at(s.lowerBound()).isEmpty())
            continue;
        const QString tag = el(s, 1);
        // Any other segment may run handlers that read the grids: they hold the rows read so far.
        static const QStringList gridSegmente {QStringLiteral("ENA"),
            QStringLiteral("BDG"),
            QStringLiteral("PRZ"),
            QStringLiteral("IBE"),
            QStringLiteral("LEI"),
            QStringLiteral("EZV")};
        // The buffers are written out but not reset. If further ENA segments follow after a DOK,
        // their rows continue below those already shown.
        if (!gridSegmente.contains(tag))
            for (auto& [grid, z] : zeilen)
                z.first.schreiben();
        if (tag == QLatin1String("FKT")) {
            ui->txtVerarbeitungsKennzeichen->setText(el(s, 2));
            ui->txtLaufendeNummer->setText(el(s, 3));
            ui->txtAbsenderIK->setText(el(s, 4));
            ui->txtEmpfängerIK->setText(el(s, 5));
        } else if (tag == QLatin1String("CUX")) {
            ui->txtWährung->setText(el(s, 2));
            D::ComboSchlüsselAuswählen(ui->comWährung, ui->txtWährung->Text());
        } else if (tag == QLatin1String("INV")) {
            ui->txtKrankenversichertennr->setText(el(s, 2));
            ui->txtVersichertenstatus->setText(el(s, 3));
            // Setting the text can run a change handler, so the box is read back. If it no longer
            // holds the value read, the three combo boxes are put on their first entry with events
            // off and the text is set again, so the message's value stands.
            if (ui->txtVersichertenstatus->Text() != el(s, 3)) {
                // The earlier state is saved and put back, rather than set to true, so that a
                // caller which has already turned events off does not find them on again.
                const bool aktiv = EreignisseAktiv;
                EreignisseAktiv = false;
                for (auto* c : {ui->cmbVersichertenStatus12, ui->cmbVersichertenStatus34, ui->cmbVersichertenStatus5})
                    c->setListIndex(c->ListCount() > 0 ? 0 : -1);
                ui->txtVersichertenstatus->setText(el(s, 3));
                EreignisseAktiv = aktiv;
            }
            datum(ui->txtVersichertenkarteGültigBisAnzeige,
                ui->txtVersichertenkarteGültigBis,
                el(s, 6),
                QStringLiteral("JJMM"));
            ui->txtKHVersichertenKennzeichen->setText(el(s, 8));
            // Here the length is tested, unlike in the lines that rely on el: a segment that ends
            // before element 13 leaves the contract mark in its box instead of clearing it.
            if (s.upperBound() > 12) {
                // Needs the box filled by FKT, so it reflects the message being read. The combo
                // box is shown only for the listed processing codes and from version 14 on; the
                // text box takes the value in either case.
                if (QStringLiteral("08,17,37,48").contains(ui->txtVerarbeitungsKennzeichen->Text()) && v >= 14) {
                    ui->cmbErmaechtigung->setVisible(true);
                    D::ComboSchlüsselAuswählen(ui->cmbErmaechtigung, el(s, 13));
                }
                ui->txtVertragskennzeichen->setText(el(s, 13));
            }
            // The personal number, the insurer's case number, file mark and cover start are
            // shown as well, so that saving a message read leaves them as they were.
            ui->txtPNV_0->setText(el(s, 5));
            ui->txtKKFallNr->setText(el(s, 10));
            ui->txtKKAktenzeichen->setText(el(s, 11));
            datum(ui->txtBeginnVersicherungsschutzAnzeige,
                ui->txtBeginnVersicherungsschutz,
                el(s, 12),
                QStringLiteral("JJJJMMTT"));
            // A segment that ends before the contract number reads it as empty.
            ui->txtINV_0->setText(el(s, 16));
            // Positions 4, 7 and 9 have no text box of their own; FormfelderAuslesen takes them
            // from these combo boxes from version 12 on.
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(s, 4));
            D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(s, 7));
            D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, el(s, 9));
        } else if (tag == QLatin1String("NAD")) {
            ui->txtNameVersicherter_0->setText(el(s, 2));
            ui->txtNameVersicherter_1->setText(el(s, 3));
            // Box 6 holds the date of birth in the message's format, while the display box shows
            // it formatted. FormfelderAuslesen reads box 6 only.
            datum(ui->txtGeburtsdatumVersicherterAnzeige,
                ui->txtNameVersicherter_6,
                el(s, 5),
                QStringLiteral("JJJJMMTT"));
            ui->txtNameVersicherter_2->setText(el(s, 6));
            ui->txtNameVersicherter_3->setText(el(s, 7));
            ui->txtNameVersicherter_4->setText(el(s, 8));
            ui->txtNameVersicherter_5->setText(el(s, 9));
            ui->txtLänderkennzeichen->setText(el(s, 10));
            D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, el(s, 10));
            ui->txtGeschlecht->setText(el(s, 4));
            D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, el(s, 4));
            ui->txtNameVersicherter_7->setText(el(s, 11));
            ui->txtNameVersicherter_8->setText(el(s, 12));
            ui->txtNameVersicherter_9->setText(el(s, 13));
        } else if (tag == QLatin1String("DPV")) {
            ui->txtVersionICD->setText(el(s, 2));
            ui->txtVersionOPS->setText(el(s, 3));
        } else if (tag == QLatin1String("REC")) {
            ui->txtRechnungsNr->setText(el(s, 2));
            datum(ui->txtRechnungsDatumAnzeige, ui->txtRechnungsDatum, el(s, 3), QStringLiteral("JJJJMMTT"));
            ui->txtRechnungsArt->setText(el(s, 4));
            D::ComboSchlüsselAuswählen(ui->comRechnungsArt, el(s, 4));
            datum(ui->txtZugangsTagAnzeige, ui->txtZugangsTag, el(s, 5), QStringLiteral("JJJJMMTT"));
            ui->txtRechnungsbetrag->setText(el(s, 6));
            ui->txtDebitorenKontoNrKH->setText(el(s, 7));
            ui->txtReferenzNrKH->setText(el(s, 8));
            ui->txtIKKHZahlungsweg->setText(el(s, 9));
            ui->txtHonorarsumme->setText(el(s, 10));
            ui->txtPauschale->setText(el(s, 11));
            // A flat amount starts off the computed invoice amount. For processing codes "13" and
            // "43" it is deducted: 100 then adds -100. An empty or unreadable amount adds nothing
            // and hides the label.
            if (const auto p = betrag(ui->txtPauschale->Text())) {
                const QString vk = ui->txtVerarbeitungsKennzeichen->Text();
                ErmittelterRechnungsbetrag += (vk == QLatin1String("13") || vk == QLatin1String("43")) ? -*p : *p;
            } else {
                lblFeld5Verbergen();
            }
        } else if (tag == QLatin1String("ZLG")) {
            ui->txtZuzahlungsBetrag->setText(el(s, 2));
            ui->txtZuzahlungsKennzeichen->setText(el(s, 3));
            D::ComboSchlüsselAuswählen(ui->comZuzahlungsKennzeichen, el(s, 3));
        } else if (tag == QLatin1String("RZA")) {
            ui->txtFachabteilung->setText(el(s, 2));
            D::ComboSchlüsselAuswählen(ui->comFachabteilung, el(s, 2));
            // Segment position first, box number second, the reverse direction of the map built
            // for RZA in FormfelderAuslesen. Position 6 is read for all versions; where the
            // segment leaves it empty or ends earlier, box 14 becomes empty.
            const std::pair<int, int> spiegel[] = {{3, 0},
                {4, 6},
                {6, 14},
                {7, 1},
                {8, 7},
                {9, 8},
                {11, 2},
                {12, 9},
                {13, 3},
                {14, 4},
                {15, 10},
                {16, 11},
                {17, 5},
                {18, 12},
                {19, 13}};
            for (const auto& [p, feld] : spiegel)
                setz(QStringLiteral("txtRechnungszusatz_%1").arg(feld), el(s, p));
            // Box 15 is touched only if the segment reaches position 20. A shorter one leaves its
            // text as it is.
            if (s.upperBound() > 19)
                ui->txtRechnungszusatz_15->setText(el(s, 20));
            if (v >= 11) {
                ui->txtRechnungszusatz_16->setText(el(s, 21));
                ui->txtRechnungszusatz_17->setText(el(s, 22));
                ui->txtRechnungszusatz_18->setText(el(s, 23));
            }
            if (v >= 12) {
                datum(ui->txtÜberweisungsdatumASVAnzeige,
                    ui->txtRechnungszusatz_19,
                    el(s, 24),
                    QStringLiteral("JJJJMMTT"));
                // The district is kept twice: the box holds the key as read, and the combo box
                // shows the matching entry, from which it is written back.
                ui->txtRechnungszusatz_20->setText(el(s, 25));
                D::ComboSchlüsselAuswählen(ui->cmbKVBezirk, el(s, 25));
                datum(ui->txtEBMVersionAnzeige, ui->txtRechnungszusatz_21, el(s, 26), QStringLiteral("JJJJMMTT"));
            }
        } else if (tag == QLatin1String("ENA")) {
            const auto [g, z] = neueZeile(ui->grdEntgelt);
            const QString art = el(s, 2);
            g->ZelleSetzen(1, z, art);
            g->ZelleSetzen(2, z, el(s, 4));
            g->ZelleSetzen(3, z, el(s, 5));
            g->ZelleSetzen(4, z, el(s, 8));
            // The mark depends on the fee type and is for display only. The totals below use the
            // bare amount of element 9, and FormfelderAuslesen removes the mark before writing.
            g->ZelleSetzen(5, z, EntgeltVorzeichen(art) + el(s, 9));
            g->ZelleSetzen(6, z, el(s, 10));
            if (v >= 11) {
                g->ZelleSetzen(9, z, el(s, 6));
                g->ZelleSetzen(10, z, el(s, 7));
            }
            if (v >= 12)
                for (int k = 11; k <= 14; ++k)
                    g->ZelleSetzen(k, z, el(s, k + 1));
            // Columns 7 and 8 follow the version of the message, not that of the form, so that
            // they are filled just when the message's structure has these values.
            if (variante > 4)
                g->ZelleSetzen(7, z, el(s, 3));
            if (variante > 5)
                g->ZelleSetzen(8, z, el(s, 11));
            // Totals.
            const auto betragWert = betrag(el(s, 9));
            const auto anzahl = ganzzahl(el(s, 10));
            // Both amount and count are needed for a total. The row itself is already in the
            // buffer, so it is shown in the grid although it adds nothing.
            if (!betragWert || !anzahl) {
                lblFeld5Verbergen();
                continue;
            }
            const double produkt = *betragWert * *anzahl;
            const bool zahl = ganzzahl(art).has_value();
            // The limits belong to the excluded range: 40099 and 40873 are outside and count,
            // 40100 and 40872 do not. A fee type that is not a whole number is not counted as
            // outside.
            const bool außerhalb40 = zahl && (art.toLongLong() < 40100 || art.toLongLong() > 40872);
            if (v >= 10) {
                // From version 10 on, only fee types of eight characters enter the totals. The
                // length test also has to come before art[1], which needs at least two characters.
                if (art.size() != 8)
                    continue;
                // The main total takes its sign from EntgeltVorzeichen, the same source as the
                // mark shown in column 5, so the sum agrees with the rows as displayed.
                const bool abzug = EntgeltVorzeichen(art) == QLatin1String("(-)");
                EntgeltSumme += abzug ? -produkt : produkt;
                // Fee types with another second character count in EntgeltSumme only. The three
                // partial sums below are for those with a "0" there.
                if (art[1] != QLatin1Char('0'))
                    continue;
                // The second and third characters decide the sign in the partial sums: "00212345"
                // gives "02" and is deducted, "00112345" gives "01" and is added.
                const bool minus = art.mid(1, 2) == QLatin1String("02");
                if (außerhalb40)
                    EntgeltSummeOhneKapitel40 += minus ? -produkt : produkt;
                if (!el(s, 5).isEmpty())
                    EntgeltSummeOhneFestbetrag += minus ? -produkt : produkt;
                if (el(s, 7).toUpper() == QLatin1String("J"))
                    EntgeltSummeHonorar += produkt;
            } else {
                // Before version 10 neither length nor sign of the fee type is looked at. Each
                // readable product is added, and the honorarium total stays zero.
                EntgeltSumme += produkt;
                if (außerhalb40)
                    EntgeltSummeOhneKapitel40 += produkt;
                if (!el(s, 5).isEmpty())
                    EntgeltSummeOhneFestbetrag += produkt;
            }
        } else if (tag == QLatin1String("BDG")) {
            const auto [g, z] = neueZeile(ui->grdBehandlungsdia);
            for (int k = 1; k <= 4; ++k)
                g->ZelleSetzen(k, z, el(s, k + 1));
            // True from element 6 on. Shorter segments leave columns 5 and 6 of the new row unset.
            if (s.upperBound() > 5)
                for (int k = 5; k <= 6; ++k)
                    g->ZelleSetzen(k, z, el(s, k + 1));
            if (v >= 12)
                for (int k = 7; k <= 8; ++k)
                    g->ZelleSetzen(k, z, el(s, k + 1));
            if (v >= 14)
                for (int k = 9; k <= 11; ++k)
                    g->ZelleSetzen(k, z, el(s, k + 1));
        } else if (tag == QLatin1String("PRZ")) {
            const auto [g, z] = neueZeile(ui->grdPRZ);
            g->ZelleSetzen(1, z, el(s, 2));
            g->ZelleSetzen(2, z, el(s, 3));
            // The two extra columns depend on the message's version, as only those structures
            // carry positions 4 and 5.
            if (variante >= 11) {
                g->ZelleSetzen(3, z, el(s, 4));
                g->ZelleSetzen(4, z, el(s, 5));
            }
        } else if (tag == QLatin1String("IBE")) {
            const auto [g, z] = neueZeile(ui->grdIBE);
            for (int k = 1; k <= 4; ++k)
                g->ZelleSetzen(k, z, el(s, k + 1));
            // The value is kept beside the grid as well, because FormfelderAuslesen sends it from
            // this list and not from the cell.
            IBEHashwerte.append(el(s, 3));
        } else if (tag == QLatin1String("LEI")) {
            const auto [g, z] = neueZeile(ui->grdLEI);
            for (int k = 1; k <= 3; ++k)
                g->ZelleSetzen(k, z, el(s, k + 1));
        } else if (tag == QLatin1String("EZV")) {
            const auto [g, z] = neueZeile(ui->grdEinzelvergütung);
            for (int k = 1; k <= 3; ++k)
                g->ZelleSetzen(k, z, el(s, k + 1));
            // Reverses the mapping used for writing: positions 6 and 7 go to columns 4 and 5, and
            // position 5 to column 6, the last one.
            if (v >= 12) {
                g->ZelleSetzen(4, z, el(s, 6));
                g->ZelleSetzen(5, z, el(s, 7));
                g->ZelleSetzen(6, z, el(s, 5));
            } else {
                g->ZelleSetzen(4, z, el(s, 5));
            }
            if (const auto e = betrag(el(s, 2))) {
                const auto anzahl = ganzzahl(el(s, 6));
                // The count multiplies the amount only from version 12 on: an amount of 50 with a
                // count of 3 adds 150 there, but 50 in version 11. Without a readable count the
                // amount is added once.
                ErmittelterRechnungsbetrag += v >= 12 && anzahl ? *e * *anzahl : *e;
            } else {
                lblFeld5Verbergen();
            }
        } else if (tag == QLatin1String("FHL")) {
            lblFeld5Verbergen();
            fehlerZeile(ui->grdFehlerKK, ersterFehlerKK, s);
        } else if (tag == QLatin1String("DOK")) {
            ui->txtDokID_0->setText(el(s, 2));
            ui->txtDokID_1->setText(el(s, 3));
        } else if (tag == QLatin1String("DEN")) {
            den.append(sv);
        }
    }
    // Rows from grid segments at the end of the message are still in the buffers only, as no other
    // segment came after them to trigger the writing.
    for (auto& [grid, z] : zeilen)
        z.first.schreiben();
    // The segments were gathered in a local list, so those of this message replace the stored ones
    // as a whole instead of being added to them.
    if (!den.isEmpty())
        DENSegmente = den;

    if (N::Kopf.Fehler.isArray()) {
        // A flag of its own, as these errors go to another grid than the insurer's and start there
        // at row 1 again.
        bool erste = true;
        const SafeArray& fehler = N::Kopf.Fehler.asArray();
        for (qint32 i = fehler.lowerBound() + 1; i <= fehler.upperBound(); ++i)
            if (fehler.at(i).isArray())
                fehlerZeile(ui->grdFehler, erste, fehler.at(i).asArray());
    }
    ui->lblGesamtENA->setCaption(betragText(EntgeltSumme));
    setWindowTitle(QStringLiteral("Ambulante Operation - Fall: ") + ui->txtKHVersichertenKennzeichen->Text()
        + QStringLiteral(" - im Tessaro Server"));
    const QString zuzahlung = ui->txtZuzahlungsBetrag->Text();
    // Has to wait until all segments are read, as EntgeltSumme is complete only then. The amount
    // already holds the flat amount and the single payments: with 70 from these, fees of 300 and a
    // co-payment of 10, the result is 360. An empty co-payment counts as zero; an unreadable one
    // hides the label, and the fees are not added.
    if (const auto z = betrag(zuzahlung))
        ErmittelterRechnungsbetrag += EntgeltSumme - *z;
    else if (zuzahlung.isEmpty())
        ErmittelterRechnungsbetrag += EntgeltSumme;
    else
        lblFeld5Verbergen();
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag);
    rechnungsbetragAnzeigen();
}

} // namespace ambo
