// SPDX-License-Identifier: GPL-3.0-or-later
// The cost approval's requirements and diagnoses: their grids and row editors, the segments
// built from them and from the service page, and the reading of those segments back.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"

#include <QLocale>

#include <tuple>

namespace quarzel01
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

/// The key of a cell that holds a whole entry text: the text before "; ", empty without one.
QString zellenSchlüssel(const QString& zelle)
{
    // The first separator decides, so "A1; x; y" gives "A1", and a cell that begins with "; "
    // gives an empty key as well.
    const qsizetype trenner = zelle.indexOf(QStringLiteral("; "));
    return trenner < 0 ? QString() : zelle.left(trenner);
}

/// The text of the combo's chosen entry, empty while it shows entry 0.
QString eintragText(const platform::ui::ComboBox* combo)
{
    // Entry 0 stands for no choice; the test > 0 also keeps a negative index away from List().
    return combo->ListIndex() > 0 ? combo->List(combo->ListIndex()) : QString();
}

/// Selects the entry by the key a carrier holds: the text before "; " when it stands at
/// position 2 or later, else entry 0.
void nachTrägerAuswählen(platform::ui::ComboBox* combo, const QString& träger)
{
    // indexOf counts from 0, so the position 2 named above is index 1 here. "; text" has an empty
    // key and ends at entry 0, just like a carrier without a separator.
    const qsizetype trenner = träger.indexOf(QStringLiteral("; "));
    if (trenner >= 1)
        D::ComboSchlüsselAuswählen(combo, träger.left(trenner));
    else
        combo->setListIndex(0);
}

} // namespace

// Gate for the four builders below: they return an empty result unless the field holds exactly
// "11" or "50". The methods that read segments back do not ask it, so they fill the controls
// whatever the field holds.
bool frmDialog::istAnlass1150() const
{
    const QString anlass = ui->txtAnlassNachricht->Text();
    return anlass == QLatin1String("11") || anlass == QLatin1String("50");
}

// Walks the grid from row 1, cuts both cells down to their keys and makes one 4RCS segment of each
// row that has at least one key. GruppenSegmentFüllen is the way back, one segment at a time.
Variant frmDialog::Anforderungsgruppe() const
{
    if (!istAnlass1150())
        return {};
    // Element 0 is a null placeholder, so the segments start at index 1 and upperBound() equals
    // their number.
    SafeArray gruppe = SafeArray::of({Variant::null()});
    for (int r = 1; r < ui->grdAnfBed->Rows(); ++r) {
        // Only the key before "; " goes into the segment. A row is skipped when both keys are
        // empty; one key is enough to keep it, with the other element left as empty text.
        const QString anforderung = zellenSchlüssel(ui->grdAnfBed->TextMatrix(r, 1));
        const QString kennzeichner = zellenSchlüssel(ui->grdAnfBed->TextMatrix(r, 2));
        if (anforderung.isEmpty() && kennzeichner.isEmpty())
            continue;
        // GruppenSegmentFüllen reads the requirement from element 3 and the identifier from
        // element 4, so these numbers have to change in both places together.
        SafeArray rcs = Quarzel::SegmentNeu("4RCS", "RCS", 4);
        rcs(2) = Variant(QStringLiteral("12"));
        rcs(3) = Variant(anforderung);
        rcs(4) = Variant(kennzeichner);
        gruppe.append(Variant(std::move(rcs)));
    }
    // With the placeholder alone the upper bound is 0: a grid with only blank rows brings an empty
    // Variant and not a group without segments.
    if (gruppe.upperBound() < 1)
        return {};
    return Variant(std::move(gruppe));
}

// Builds the group in a fixed order: placeholder, PNA, then ADR, CTA and RFF as far as their
// fields are filled. KrankenkassengruppeFüllen reads the same element numbers back.
Variant frmDialog::Krankenkassengruppe() const
{
    if (!istAnlass1150())
        return {};
    const QString ik = ui->txtIKKrankenkasse->Text();
    const QString name1 = ui->txtNameKK_0->Text();
    const QString name2 = ui->txtNameKK_1->Text();
    const QString bearbeiter = ui->txtZuordnungBearbeiterKK->Text();
    const QString aktenzeichen = ui->txtAktenzeichenKK->Text();
    // One filled field of these five is enough for the group. The address fields are not asked, so
    // an address on its own brings no group.
    if ((ik + name1 + name2 + bearbeiter + aktenzeichen).isEmpty())
        return {};
    // This segment is present whenever the group is. With only the file number filled, the group
    // is placeholder, PNA with empty elements 6 and 11, and RFF.
    SafeArray pna = Quarzel::SegmentNeu("4PNKK", "PNA", 20);
    pna(2) = Variant(QStringLiteral("KK"));
    pna(6) = Variant(ik);
    // Code and name go in pairs: "3" at 10 precedes the first name at 11, "4" at 12 the second
    // name at 13. The second pair is written only when there is a second name.
    pna(10) = Variant(QStringLiteral("3"));
    pna(11) = Variant(name1);
    if (!name2.isEmpty()) {
        pna(12) = Variant(QStringLiteral("4"));
        pna(13) = Variant(name2);
    }
    SafeArray gruppe = SafeArray::of({Variant::null(), Variant(std::move(pna))});
    // Postcode and country code alone bring no address.
    if (!(ui->txtStraßeKrankenkasse->Text() + ui->txtFeld_2->Text() + ui->txtWohnortKrankenkasse->Text()).isEmpty()) {
        SafeArray adr = Quarzel::SegmentNeu("4ADR1", "ADR", 10);
        adr(3) = Variant(QStringLiteral("1"));
        adr(4) = Variant(ui->txtStraßeKrankenkasse->Text());
        adr(7) = Variant(ui->txtFeld_2->Text());
        adr(8) = Variant(ui->txtWohnortKrankenkasse->Text());
        adr(9) = Variant(ui->txtPostleitzahlKrankenkasse->Text());
        adr(10) = Variant(ui->txtLKZKrankenkasse->Text());
        gruppe.append(Variant(std::move(adr)));
    }
    // Each tuple is key, tag, qualifier and value, and a segment arises only for a filled value.
    // std::tuple takes the literals by value as const char*, which gives both tuples the one type
    // the braced list needs.
    for (const auto& [schlüssel, tag, qualifier, wert] :
        {std::tuple {"4CTBE", "CTA", "BEA", bearbeiter}, std::tuple {"4RFFI", "RFF", "FI", aktenzeichen}}) {
        if (wert.isEmpty())
            continue;
        SafeArray s = Quarzel::SegmentNeu(schlüssel, tag, 3);
        s(2) = Variant(QString::fromUtf8(qualifier));
        s(3) = Variant(wert);
        gruppe.append(Variant(std::move(s)));
    }
    return Variant(std::move(gruppe));
}

// Recognises each segment by the key in element 0, so their order in the group does not matter.
// Fields whose segment is absent keep their content; nothing is cleared here.
void frmDialog::KrankenkassengruppeFüllen(const Variant& gruppe)
{
    // isArray() is tested before asArray() is touched, so the empty Variant that
    // Krankenkassengruppe may return runs the loop zero times. Counting from 1 passes over the
    // placeholder.
    for (qint32 k = 1; gruppe.isArray() && k <= gruppe.asArray().upperBound(); ++k) {
        const Variant& m = gruppe.asArray().at(k);
        const QString schlüssel = ElementText(m, 0);
        if (schlüssel == QLatin1String("4PNKK")) {
            ui->txtIKKrankenkasse->setText(ElementText(m, 6));
            ui->txtNameKK_0->setText(ElementText(m, 11));
            ui->txtNameKK_1->setText(ElementText(m, 13));
        } else if (schlüssel == QLatin1String("4ADR1")) {
            ui->txtStraßeKrankenkasse->setText(ElementText(m, 4));
            ui->txtFeld_2->setText(ElementText(m, 7));
            ui->txtWohnortKrankenkasse->setText(ElementText(m, 8));
            ui->txtPostleitzahlKrankenkasse->setText(ElementText(m, 9));
            ui->txtLKZKrankenkasse->setText(ElementText(m, 10));
        } else if (schlüssel == QLatin1String("4CTBE")) {
            ui->txtZuordnungBearbeiterKK->setText(ElementText(m, 3));
        } else if (schlüssel == QLatin1String("4RFFI")) {
            ui->txtAktenzeichenKK->setText(ElementText(m, 3));
        }
    }
}

// Returns single segments in a flat list, without a placeholder, always in the same order: the two
// IMD, the diagnoses by grid row, the two dates, the RFF. Empty fields leave no gap in it.
QList<Variant> frmDialog::Leistungssegmente() const
{
    QList<Variant> l;
    if (!istAnlass1150())
        return l;
    // Appends to l directly and skips empty values, so the order of the two calls is the order of
    // the segments.
    auto merkmal = [&l](const char* schlüssel, const QString& wert, const char* art) {
        if (wert.isEmpty())
            return;
        SafeArray s = Quarzel::SegmentNeu(schlüssel, "IMD", 7);
        s(3) = Variant(wert);
        s(7) = Variant(QString::fromUtf8(art));
        l << Variant(std::move(s));
    };
    merkmal("4IM11", ui->txtFeld_14->Text(), "B11");
    merkmal("4IM09", ui->txtFeld_6->Text(), "B09");
    // The page has one identifier for all diagnoses. It is written into element 5 of every CIN
    // segment.
    const QString kennzeichner = ui->cmbKEnnzeichnerDiagnose->Text();
    for (int r = 1; r < ui->grdDiagnose->Rows(); ++r) {
        QStringList spalten;
        // A column the grid does not have counts as empty text, so the list has six entries in any
        // case and the fixed indexes 0 to 5 below are valid. Index is column minus 1.
        for (int c = 1; c <= 6; ++c)
            spalten << (c < ui->grdDiagnose->Cols() ? ui->grdDiagnose->TextMatrix(r, c) : QString());
        // Only the grid's cells count: a chosen identifier does not turn a blank row into a
        // segment.
        if (spalten.join(QString()).isEmpty())
            continue;
        SafeArray cin = Quarzel::SegmentNeu("4CIDI", "CIN", 12);
        cin(2) = Variant(QStringLiteral("DIA"));
        // The cells go in whole, without zellenSchlüssel. Columns 1 to 6 land in elements 4, 7, 8,
        // 10, 11 and 12, the mapping that GruppenSegmentFüllen holds as a table of pairs; both
        // must agree.
        cin(4) = Variant(spalten[0]);
        cin(5) = Variant(kennzeichner);
        cin(7) = Variant(spalten[1]);
        cin(8) = Variant(spalten[2]);
        cin(10) = Variant(spalten[3]);
        cin(11) = Variant(spalten[4]);
        cin(12) = Variant(spalten[5]);
        l << Variant(std::move(cin));
    }
    if (!ui->txtAufnahmeGeplant->Text().isEmpty())
        l << Quarzel::DatumSegment("4D291", "291", ui->txtAufnahmeGeplant->Text());
    if (!ui->txtAufnahmeFrühestens->Text().isEmpty())
        l << Quarzel::DatumSegment("4D231", "231", ui->txtAufnahmeFrühestens->Text());
    if (!ui->txtBerufsgruppenschlüssel->Text().isEmpty()) {
        SafeArray rff = Quarzel::SegmentNeu("4RFBS", "RFF", 3);
        rff(2) = Variant(QStringLiteral("JB"));
        rff(3) = Variant(ui->txtBerufsgruppenschlüssel->Text());
        l << Variant(std::move(rff));
    }
    return l;
}

// Without an amount the result is empty, even if a currency is entered. The segment is not part of
// Leistungssegmente's list, though GruppenSegmentFüllen reads it back beside those segments.
Variant frmDialog::Höchstbetrag() const
{
    if (!istAnlass1150() || ui->txtKostenübernahmeHöchstbetrag->Text().isEmpty())
        return {};
    SafeArray moa = Quarzel::SegmentNeu("4M179", "MOA", 4);
    moa(2) = Variant(QStringLiteral("179"));
    moa(3) = Variant(ui->txtKostenübernahmeHöchstbetrag->Text());
    moa(4) = Variant(ui->txtKostenübernahmeHöchstbetragWährung->Text());
    return Variant(std::move(moa));
}

// Takes one segment and picks the target by its key. True means the key is known here, even if no
// grid row could be had for it; false tells the caller that the segment is not one of these.
bool frmDialog::GruppenSegmentFüllen(const Variant& segment)
{
    const QString schlüssel = ElementText(segment, 0);
    auto element = [&segment](qint32 i) { return ElementText(segment, i); };
    if (schlüssel == QLatin1String("4RCS")) {
        // Without a target row the segment is dropped, but still reported as handled.
        const qint32 zeile = Quarzel::ZielZeileErmitteln(ui->grdAnfBed);
        if (zeile <= 0)
            return true;
        // ZelleSetzen is given a column but no row, so the grid's current row has to be set first.
        ui->grdAnfBed->setRow(zeile);
        // The combo serves as a translator: choosing by key and reading the entry gives the cell
        // the full "key; text" that zellenSchlüssel later splits. The identifier comes before the
        // requirement because it decides the requirement's list.
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_13, element(4));
        Quarzel::ZelleSetzen(ui->grdAnfBed, 2, eintragText(ui->cmbAuswahl_13));
        // The requirement's list follows the identifier just read.
        if (const QString tabelle = AnforderungsTabelle(element(4)); !tabelle.isEmpty()) {
            try {
                D::SchlüsselListenFüllen({{tabelle, {ui->cmbAuswahl_12}}}, Variant::null());
            } catch (const platform::automation::AutomationError& fehler) {
                // Without the key directory the requirement keeps the list it had.
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsselliste füllen"));
            }
        }
        // Must follow the filling above; otherwise the key would be looked up in the list left by
        // an earlier identifier.
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_12, element(3));
        Quarzel::ZelleSetzen(ui->grdAnfBed, 1, eintragText(ui->cmbAuswahl_12));
        // Both combos were only borrowed for the lookup; entry 0 keeps the loaded row out of the
        // row editor.
        ui->cmbAuswahl_13->setListIndex(0);
        ui->cmbAuswahl_12->setListIndex(0);
    } else if (schlüssel == QLatin1String("4IM11")) {
        ui->txtFeld_14->setText(element(3));
    } else if (schlüssel == QLatin1String("4IM09")) {
        ui->txtFeld_6->setText(element(3));
    } else if (schlüssel == QLatin1String("4CIDI")) {
        const qint32 zeile = Quarzel::ZielZeileErmitteln(ui->grdDiagnose);
        if (zeile <= 0)
            return true;
        ui->grdDiagnose->setRow(zeile);
        // Pairs of grid column and segment element, the reverse of Leistungssegmente: element 10,
        // for example, returns to column 4.
        const std::pair<int, qint32> spalten[] {{1, 4}, {2, 7}, {3, 8}, {4, 10}, {5, 11}, {6, 12}};
        for (const auto& [spalte, e] : spalten)
            Quarzel::ZelleSetzen(ui->grdDiagnose, spalte, element(e));
        // The position in this list is used as the combo's list index, so "i10" selects entry 2
        // and the combo must keep its entries in this order. An unknown text gives -1 and leaves
        // the choice alone. With several diagnoses the last known identifier stays.
        const int art = QStringList({QStringLiteral("10R"), QStringLiteral("10K"), QStringLiteral("I10")})
                            .indexOf(element(5).toUpper());
        if (art >= 0)
            ui->cmbKEnnzeichnerDiagnose->setListIndex(art);
    } else if (schlüssel == QLatin1String("4D291")) {
        ui->txtAufnahmeGeplant->setText(element(3));
    } else if (schlüssel == QLatin1String("4D231")) {
        ui->txtAufnahmeFrühestens->setText(element(3));
    } else if (schlüssel == QLatin1String("4RFBS")) {
        ui->txtBerufsgruppenschlüssel->setText(element(3));
    } else if (schlüssel == QLatin1String("4M179")) {
        bool zahl = false;
        const double betrag = element(3).toDouble(&zahl);
        // Shown with two decimals in the stored notation, so that it is written back the same.
        ui->txtKostenübernahmeHöchstbetrag->setText(zahl ? QString::number(betrag, 'f', 2) : element(3));
        ui->txtKostenübernahmeHöchstbetragWährung->setText(element(4));
    } else {
        return false;
    }
    return true;
}

// The list gives the requirement first and the identifier second, matching columns 1 and 2 that
// Anforderungsgruppe reads.
void frmDialog::cmdAnfBed_Click()
{
    Quarzel::ZeileÜbernehmen(ui->grdAnfBed, ui->cmdAnfBed, {ui->cmbAuswahl_12, ui->cmbAuswahl_13});
}

// Brings the row back for editing by way of two text fields, from which the combos are then
// chosen; ignored in display mode.
void frmDialog::grdAnfBed_DblClick()
{
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    const QList<QWidget*> träger {ui->txtAnforderungBedingung, ui->txtKennzeichnerAnfBed};
    Quarzel::ZeileInSteuerelemente(ui->grdAnfBed, ui->cmdAnfBed, träger);
    // The identifier first: its choice gives the requirement its list and empties the carriers,
    // so the row is loaded a second time before the requirement is chosen.
    nachTrägerAuswählen(ui->cmbAuswahl_13, ui->txtKennzeichnerAnfBed->Text());
    Quarzel::ZeileInSteuerelemente(ui->grdAnfBed, ui->cmdAnfBed, träger);
    nachTrägerAuswählen(ui->cmbAuswahl_12, ui->txtAnforderungBedingung->Text());
}

// Works in three steps: combo keys into their text fields, the six fields into the grid row,
// combos back to entry 0. The first must precede the second, because ZeileÜbernehmen is handed
// only the text fields.
void frmDialog::cmdDiagnose_Click()
{
    // Combo order is not field order: 29 feeds field 4 and 30 feeds field 2. grdDiagnose_DblClick
    // holds the same pairs and has to be kept equal. Fields 0 and 3 have no combo.
    const std::pair<platform::ui::ComboBox*, platform::ui::TextBox*> träger[] {{ui->cmbAuswahl_28, ui->txtDIA_1},
        {ui->cmbAuswahl_29, ui->txtDIA_4},
        {ui->cmbAuswahl_30, ui->txtDIA_2},
        {ui->cmbAuswahl_34, ui->txtDIA_5}};
    for (const auto& [combo, feld] : träger)
        feld->setText(D::ComboSchlüsselLesen(combo));
    QList<QWidget*> felder;
    // The fields are collected by array index, so their place in the list follows the txtDIA
    // number.
    for (int i = 0; i <= 5; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtDIA"), i);
    Quarzel::ZeileÜbernehmen(ui->grdDiagnose, ui->cmdDiagnose, felder);
    for (const auto& [combo, feld] : träger)
        combo->setListIndex(0);
    if (ui->txtDIA_0->isEnabled())
        ui->txtDIA_0->setFocus();
}

// Loads the row into the same six text fields first and then sets the four combos from them;
// ignored in display mode.
void frmDialog::grdDiagnose_DblClick()
{
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    QList<QWidget*> felder;
    for (int i = 0; i <= 5; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtDIA"), i);
    Quarzel::ZeileInSteuerelemente(ui->grdDiagnose, ui->cmdDiagnose, felder);
    const std::pair<platform::ui::ComboBox*, platform::ui::TextBox*> träger[] {{ui->cmbAuswahl_28, ui->txtDIA_1},
        {ui->cmbAuswahl_29, ui->txtDIA_4},
        {ui->cmbAuswahl_30, ui->txtDIA_2},
        {ui->cmbAuswahl_34, ui->txtDIA_5}};
    for (const auto& [combo, feld] : träger) {
        const QString text = feld->Text();
        const qsizetype trenner = text.indexOf(QStringLiteral("; "));
        // Unlike nachTrägerAuswählen, a text without "; " is itself taken as the key: "07" and
        // "07; text" both select by "07".
        D::ComboSchlüsselAuswählen(combo, trenner >= 0 ? text.left(trenner) : text);
    }
}

} // namespace quarzel01
