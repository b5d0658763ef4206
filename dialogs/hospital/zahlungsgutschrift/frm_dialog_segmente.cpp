// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the payment credit's segments, in both directions, and the controls of each
// segment for the marking of errors.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/steuerelemente_301.h"
#include "dialogs/hospital/zahlungsgutschrift/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace gutschrift
{

using namespace information301::kurznamen;

namespace
{

using Werte = section301::SegmentWerte;

// Takes from the chosen entry the key in front of the semicolon, so an entry that starts with "D;"
// yields "D", which the postcode rule below compares with.
QString vorSemikolon(const QComboBox* c)
{
    return section301::ComboSchlüsselVor(c, QStringLiteral(";"));
}

} // namespace

// Builds the segments in the order INV, NAD, CUX, RED between the opening FKT and the closing FHL,
// and leaves out those without content. It is not a pure read: it empties txtINV_0 for versions 12
// to 15 and pads the postcode box, so the form may show other text afterwards.
Variant frmDialog::FormfelderAuslesen()
{
    const int v = Version();
    Variant segmente = SegmenteBeginnen(QStringLiteral("FKT"));
    auto anhängen = [&segmente](const Variant& s) { segmente.array().append(s); };

    // INV by version.
    if (v >= 12 && v <= 15)
        ui->txtINV_0->setText(QString());
    // The layout name changes with the version while the tag stays "INV": version 6 uses INV, 7 to
    // 10 use INV07, 11 uses INV11 and later ones INV12.
    const QString invSchlüssel = v <= 6 ? QStringLiteral("INV")
        : v <= 10                       ? QStringLiteral("INV07")
        : v == 11                       ? QStringLiteral("INV11")
                                        : QStringLiteral("INV12");
    // The map's numbers are element positions in the segment; position 1 is the tag, as
    // FormfelderFüllen reads it back with e(1).
    Werte inv {{2, ui->txtKrankenversichertennr->Text()},
        {3, ui->txtVersichertenstatus->Text()},
        {6, ui->txtVersichertenkarteGültigBis->Text()},
        {8, ui->txtKHVersichertenKennzeichen->Text()},
        {10, ui->txtKKFallNr->Text()},
        {11, ui->txtKKAktenzeichen->Text()},
        {12, ui->txtBeginnVersicherungsschutz->Text()}};
    if (v >= 7)
        inv[13] = ui->txtVertragskennzeichen->Text();
    // Decided before the elements of version 12 are added, so a chosen insured type, person group
    // or programme alone does not bring an INV segment into the message.
    const bool invGefüllt = section301::WerteGefüllt(inv);
    if (v >= 12) {
        inv[4] = D::ComboSchlüsselLesen(ui->cmbVersichertenArt);
        inv[5] = ui->txtPNV_0->Text();
        inv[7] = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
        const QString dmp = D::ComboSchlüsselLesen(ui->cmbDMPTeilnahme);
        // Versions 12 to 14 store only the last character of the key, later ones the whole key:
        // "01" becomes "1" in version 14 and stays "01" in version 15.
        inv[9] = v <= 14 ? dmp.right(1) : dmp;
        // Versions 12 to 15 emptied this box above, so element 16 can carry a value only from
        // version 16 on, and never in a private message.
        inv[16] = S301::PKVNachricht ? QString() : ui->txtINV_0->Text();
    }
    if (invGefüllt)
        anhängen(section301::SegmentAusWerten(invSchlüssel, QStringLiteral("INV"), 17, inv));

    // NAD by version; a German postcode has five digits.
    const QString land = vorSemikolon(ui->comLänderkennzeichen);
    // "1234" becomes "000001234", of which the last five characters "01234" remain; a longer entry
    // loses its leading characters. An empty box is skipped, as it would otherwise turn into
    // "00000". This has to run before the box is read into the NAD values.
    if (!ui->txtPostleitzahl->Text().isEmpty() && land == QLatin1String("D"))
        ui->txtPostleitzahl->setText((QStringLiteral("00000") + ui->txtPostleitzahl->Text()).right(5));
    const QString geschlecht = vorSemikolon(ui->cmbGeschlecht3011);
    Werte nad {{2, ui->txtNameVersicherter->Text()},
        {3, ui->txtVornameVersicherter->Text()},
        {5, ui->txtGeburtsdatumVersicherter->Text()},
        {6, ui->txtStrasse->Text()},
        {7, ui->txtPostleitzahl->Text()},
        {8, ui->txtWohnort->Text()},
        {9, ui->txtTitelVersicherter->Text()},
        {10, land}};
    // The gender is tested on its own because it enters the map only from version 7 on; name
    // affixes and the address supplement, added later, do not count.
    const bool nadGefüllt = section301::WerteGefüllt(nad) || !geschlecht.isEmpty();
    if (v >= 7)
        nad[4] = geschlecht;
    if (v >= 12) {
        nad[11] = ui->txtNamenszusatz->Text();
        nad[12] = ui->txtVorsatzwort->Text();
        nad[13] = ui->txtAnschriftenZusatz->Text();
    }
    if (nadGefüllt)
        anhängen(section301::SegmentAusWerten(v <= 6 ? QStringLiteral("NAD")
                : v <= 11                            ? QStringLiteral("NAD07")
                                                     : QStringLiteral("NAD12"),
            QStringLiteral("NAD"),
            13,
            nad));

    // Neither a missing choice (-1) nor the first entry (0) writes a currency segment.
    if (ui->comWährung->ListIndex() > 0)
        anhängen(section301::SegmentAusWerten(QStringLiteral("CUX"),
            QStringLiteral("CUX"),
            2,
            {{2, section301::ComboSchlüsselVor(ui->comWährung, QStringLiteral("; "))}}));

    // RED; the hidden boxes keep what was read (emptying them lost the stored values).
    auto red = [this](int i) { return steuer<TextBox>(QStringLiteral("txtRechnungsdaten"), i)->Text(); };
    const QString art = vorSemikolon(ui->cmbRechnungsart);
    // Boxes 4 to 6 do not count here: their values are written only when one of the first four
    // boxes or the invoice type is filled. Box 3 serves just this test, since element 6 is taken
    // from the combo.
    const bool redGefüllt
        = !red(0).isEmpty() || !red(1).isEmpty() || !red(2).isEmpty() || !red(3).isEmpty() || !art.isEmpty();
    if (redGefüllt) {
        // Up to version 6 the segment ends after element 4. From version 7 on, boxes 6, 5 and 4 go
        // to elements 7, 8 and 9, in reverse order; FormfelderFüllen has to use the same crossing
        // or a save would swap the values.
        if (v <= 6)
            anhängen(section301::SegmentAusWerten(
                QStringLiteral("RED04"), QStringLiteral("RED"), 9, {{2, red(0)}, {3, red(1)}, {4, red(2)}}));
        else
            anhängen(section301::SegmentAusWerten(QStringLiteral("RED07"),
                QStringLiteral("RED"),
                9,
                {{2, red(0)}, {3, red(1)}, {4, red(2)}, {6, art}, {7, red(6)}, {8, red(5)}, {9, red(4)}}));
    }

    SegmenteAbschließen(
        segmente, QStringLiteral("FHL"), S301::PKVNachricht ? QStringLiteral("9DOK") : QStringLiteral("DOK"));
    return segmente;
}

// Spreads the stored segments over the boxes by their tag, then shows the version and sets the
// window title. The title comes last because it uses the case number that the segments fill in.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    int fhlZeile = 0;
    const SafeArray leer;
    // Anything but an array is replaced by an empty one, so no segment is filled, yet the version
    // and title are still set.
    const SafeArray& a = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& seg = a.at(i);
        // Segments that RahmenSegmentFüllen reports as handled are finished here; only the
        // remaining ones are matched by tag below.
        if (!seg.isArray() || RahmenSegmentFüllen(seg, fhlZeile))
            continue;
        auto e = [&seg](int n) { return section301::SegmentElement(seg, n); };
        const QString tag = e(1);
        if (tag == QLatin1String("INV")) {
            information301::VersichertenFüllen(this, seg);
        } else if (tag == QLatin1String("NAD")) {
            information301::NameAdresseFüllen(this, seg, false);
        } else if (tag == QLatin1String("CUX")) {
            ui->txtWährung->setText(e(2));
            D::ComboSchlüsselAuswählen(ui->comWährung, e(2));
        } else if (tag == QLatin1String("RED")) {
            ui->txtRechnungsdaten_0->setText(e(2));
            ui->txtRechnungsdatumAnzeige->setText(D::DatumAnzeigeFormatieren(e(3), QStringLiteral("JJJJMMTT")));
            // The raw date is kept next to its formatted display, and FormfelderAuslesen writes
            // this raw box back, so the display format does not reach the message.
            ui->txtRechnungsdaten_1->setText(e(3));
            ui->txtRechnungsdaten_2->setText(e(4));
            ui->txtRechnungsdaten_3->setText(e(6));
            D::ComboSchlüsselAuswählen(ui->cmbRechnungsart, e(6));
            ui->txtRechnungsdaten_4->setText(e(9));
            ui->txtRechnungsdaten_5->setText(e(8));
            ui->txtRechnungsdaten_6->setText(e(7));
        }
    }
    // A stored code without a version (bare "ZGUT") or outside 4 to 16 leaves the bar in its
    // range: the code itself stays the message's.
    GeleseneVersionAnzeigen(KopfVersion(4));
    // Set after the version has been settled, padded to two digits: version 6 shows "06".
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(Version(), 2, 10, QLatin1Char('0')));
    setWindowTitle(QStringLiteral("Zahlungsgutschrift - Fall: ") + ui->txtKHVersichertenKennzeichen->Text()
        + QStringLiteral(" - im Tessaro Server"));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto s = &section301::Steuernamen;
    // Adds only the two segments special to this form to the shared ones. For the invoice date it
    // names the display box, not the raw box txtRechnungsdaten_1 that holds the stored text.
    return SegmentSteuerelemente(sSegm,
        Version(),
        {3, true, QStringLiteral("txtGeschlecht")},
        {{"CUX", 2, s({"comWährung"})},
            {"RED",
                2,
                s({"txtRechnungsdaten_0",
                    "txtRechnungsdatumAnzeige",
                    "txtRechnungsdaten_2",
                    "txtRechnungsdaten_6",
                    "txtRechnungsdaten_5"})}});
}

} // namespace gutschrift
