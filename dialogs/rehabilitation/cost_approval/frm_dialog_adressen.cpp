// SPDX-License-Identifier: GPL-3.0-or-later
// The cost approval's address page: the grids of the persons and institutions, their row
// editor, and the person groups of the message built from and read into their rows.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"

#include <algorithm>
#include <tuple>

namespace quarzel01
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

/// The person kinds 1 to 9: structure key and row caption.
constexpr std::pair<const char*, const char*> Personenarten[] = {
    {"4PNBR", "Anspruchsberechtigter"},
    {"4PNME", "Mitteilungsempfänger"},
    {"4PNNA", "Nächster Angehöriger"},
    {"4PNHA", "Hausarzt"},
    {"4PNDR", "Facharzt"},
    {"4PNAG", "Arbeitgeber"},
    {"4PNAA", "Arbeitsamt"},
    {"4PNGA", "Gesundheitsamt"},
    {"4PNSB", "Suchtberatungsstelle"},
};

/// The key of a country cell: the text before "; " when it stands at position 2 or later.
QString landSchlüssel(const QString& zelle)
{
    // The country cells hold a whole list entry: "AB; Name" gives the key "AB". A cell without the
    // separator, an empty one included, gives an empty key.
    const qsizetype trenner = zelle.indexOf(QStringLiteral("; "));
    return trenner >= 1 ? zelle.left(trenner) : QString();
}

} // namespace

// Lays out both grids with a fixed row for each person kind and brings the editor to its starting
// state. The row number is the link between a grid row and its kind, so rows cannot be added,
// removed or sorted without changing the index arithmetic in the other address methods.
void frmDialog::AdressGridsInitialisieren()
{
    const QStringList personen {QStringLiteral("Typ"),
        QStringLiteral("Vorname"),
        QStringLiteral("Nachname"),
        QStringLiteral("Namenszusatz"),
        QStringLiteral("Titel"),
        QStringLiteral("Straße"),
        QStringLiteral("Adresszusatz"),
        QStringLiteral("Wohnort"),
        QStringLiteral("Postleitzahl"),
        QStringLiteral("int. LKZ")};
    const QStringList institutionen {QStringLiteral("Typ"),
        QStringLiteral("Namenszeile 1"),
        QStringLiteral("Namenszeile 2"),
        QStringLiteral("Straße"),
        QStringLiteral("Adresszusatz"),
        QStringLiteral("Wohnort"),
        QStringLiteral("Postleitzahl"),
        QStringLiteral("int. LKZ")};
    // The last value of each tuple is the offset into Personenarten. Row r shows entry erste + r -
    // 1: row 2 of the institutions is entry 5 + 2 - 1 = 6, "Arbeitsamt", which is kind 7.
    for (const auto& [grid, titel, zeilen, erste] : {std::tuple {ui->grdAdressinformationen_0, personen, 5, 0},
             std::tuple {ui->grdAdressinformationen_1, institutionen, 4, 5}}) {
        D::GridInitialisieren(grid, titel, zeilen);
        grid->setTextMatrix(0, 0, QStringLiteral("Typ"));
        int breite = grid->ColWidth(0);
        for (int r = 1; r <= zeilen; ++r) {
            const QString art = QString::fromUtf8(Personenarten[erste + r - 1].second);
            grid->setTextMatrix(r, 0, art);
            breite = std::max(breite, grid->TextWidth(art));
        }
        // The type column gets the width of its longest caption, or keeps its present width if
        // that is larger, plus a margin of 100.
        grid->setColWidth(0, breite + 100);
        // With the title row current no address row counts as chosen, and the take-over refuses to
        // write until one is.
        grid->setRow(0);
        grid->setEnabled(true);
    }
    // Has to agree with the caption set next, since the take-over and the deletion pick their grid
    // by this index.
    m_adressGrid = 0;
    ui->frmAdressinformationen->setCaption(QStringLiteral("Adressinformationen : Anspruchsberechtigter"));
    QList<QWidget*> felder;
    for (int i = 0; i <= 8; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtAdressInfo"), i);
    Quarzel::SteuerelementeLeeren(felder);
    ui->cmdAdressinformationen->setEnabled(false);
}

// Makes the clicked grid the target of the take-over and the deletion and fits the editor's
// captions to it. It loads no values; the double click does that and calls this method first.
void frmDialog::grdAdressinformationen_Click(int index)
{
    m_adressGrid = index;
    platform::ui::Grid* grid = index == 0 ? ui->grdAdressinformationen_0 : ui->grdAdressinformationen_1;
    // A click on the title row captions the editor as for row 1, but the grid's own row stays 0,
    // so the take-over has to check it again.
    const int zeile = std::max(1, grid->Row());
    // The institutions follow the five persons: row 1 of the second grid is kind 6, row 4 is kind
    // 9.
    const int art = index == 0 ? zeile : zeile + 5;
    if (art >= 1 && art <= 9)
        ui->frmAdressinformationen->setCaption(
            QStringLiteral("Adressinformationen : ") + QString::fromUtf8(Personenarten[art - 1].second));
    const bool personen = index == 0;
    ui->lblAdressinfo_0->setCaption(personen ? QStringLiteral("Vorname") : QStringLiteral("Zeile 1"));
    ui->lblAdressinfo_1->setCaption(personen ? QStringLiteral("Nachname") : QStringLiteral("Zeile 2"));
    // Institutions have two name lines but neither suffix nor title, so fields 2 and 3 and their
    // labels are hidden for them.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtAdressInfo_2),
             static_cast<QWidget*>(ui->txtAdressInfo_3),
             static_cast<QWidget*>(ui->lblAdressinfo_2),
             static_cast<QWidget*>(ui->lblAdressinfo_3)})
        w->setVisible(personen);
}

// Loads the current row into the editor fields. In view mode and on the title row it stops early,
// and only the captions have changed.
void frmDialog::grdAdressinformationen_DblClick(int index)
{
    grdAdressinformationen_Click(index);
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    platform::ui::Grid* grid = index == 0 ? ui->grdAdressinformationen_0 : ui->grdAdressinformationen_1;
    const int r = grid->Row();
    if (r < 1)
        return;
    ui->cmdAdressinformationen->setEnabled(true);
    // The take-over writes to the current row of the grid in m_adressGrid, so while a row is in
    // change neither grid may be clicked to another one. cmdAdressinformationen_Click enables both
    // again.
    ui->grdAdressinformationen_0->setEnabled(false);
    ui->grdAdressinformationen_1->setEnabled(false);
    auto feld = [this](int i) { return steuer<platform::ui::TextBox>(QStringLiteral("txtAdressInfo"), i); };
    if (index == 0) {
        for (int c = 1; c <= 9; ++c)
            feld(c - 1)->setText(grid->TextMatrix(r, c));
    } else {
        // Without the suffix and title columns the institutions' address columns sit two places
        // further left: column 3, the street, belongs to field 4, and column 7, the country, to
        // field 8.
        for (int c = 3; c <= 7; ++c)
            feld(c + 1)->setText(grid->TextMatrix(r, c));
        feld(0)->setText(grid->TextMatrix(r, 1));
        feld(1)->setText(grid->TextMatrix(r, 2));
        // The hidden fields are emptied as well, or text left from a person would stay in them and
        // count as filled for the take-over button.
        feld(2)->setText(QString());
        feld(3)->setText(QString());
    }
    // The cell holds key and name, the field gets the key alone, which then selects the entry in
    // the list. Text without the separator is left as it is.
    const QString land = ui->txtAdressInfo_8->Text();
    if (const qsizetype trenner = land.indexOf(QStringLiteral("; ")); trenner >= 0)
        ui->txtAdressInfo_8->setText(land.left(trenner));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_22, ui->txtAdressInfo_8->Text());
    if (ui->txtAdressInfo_0->isEnabled() && ui->txtAdressInfo_0->isVisible())
        ui->txtAdressInfo_0->setFocus();
}

// Writes the editor into the current row of the grid last clicked, then empties the editor and
// releases both grids from the lock set by the double click.
void frmDialog::cmdAdressinformationen_Click()
{
    platform::ui::Grid* grid = m_adressGrid == 0 ? ui->grdAdressinformationen_0 : ui->grdAdressinformationen_1;
    const int r = grid->Row();
    // Before a row is chosen the take-over writes nothing (row 0 is the title row).
    if (r < 1) {
        framework::dialog::Meldung(
            QStringLiteral("Bitte wählen Sie zuerst die Zeile der Adressinformationen aus, in die die Angaben "
                           "übernommen werden sollen."),
            framework::dialog::Knöpfe::NurOK);
        return;
    }
    auto feld = [this](int i) { return steuer<platform::ui::TextBox>(QStringLiteral("txtAdressInfo"), i)->Text(); };
    int landSpalte = 9;
    if (m_adressGrid == 0) {
        for (int c = 1; c <= 9; ++c)
            D::GridZelleSetzen(grid, c, r, feld(c - 1));
    } else {
        for (int c = 7; c >= 3; --c)
            D::GridZelleSetzen(grid, c, r, feld(c + 1));
        D::GridZelleSetzen(grid, 1, r, feld(0));
        D::GridZelleSetzen(grid, 2, r, feld(1));
        landSpalte = 7;
    }
    const platform::ui::ComboBox* land = ui->cmbAuswahl_22;
    // Replaces the bare field text the copying above has put into this cell with the whole list
    // entry, because landSchlüssel finds a key only in front of "; ". For entry 0 or no choice the
    // cell is emptied.
    D::GridZelleSetzen(grid, landSpalte, r, land->ListIndex() > 0 ? land->List(land->ListIndex()) : QString());
    QList<QWidget*> felder;
    for (int i = 0; i <= 8; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtAdressInfo"), i);
    Quarzel::SteuerelementeLeeren(felder);
    ui->cmbAuswahl_22->setListIndex(0);
    ui->cmdAdressinformationen->setEnabled(false);
    ui->grdAdressinformationen_0->setEnabled(true);
    ui->grdAdressinformationen_1->setEnabled(true);
    if (ui->txtAdressInfo_0->isEnabled() && ui->txtAdressInfo_0->isVisible())
        ui->txtAdressInfo_0->setFocus();
}

// Empties the current row of the grid last clicked, without asking. Column 0 is left alone, as its
// caption is written only when the grids are laid out.
void frmDialog::cmdAdressInfoLöschen_Click()
{
    platform::ui::Grid* grid = m_adressGrid == 0 ? ui->grdAdressinformationen_0 : ui->grdAdressinformationen_1;
    const int r = grid->Row();
    const int c = grid->Col();
    // The title row keeps its captions.
    if (r >= 1)
        for (int spalte = 1; spalte < grid->Cols(); ++spalte)
            grid->setTextMatrix(r, spalte, QString());
    QList<QWidget*> felder;
    for (int i = 0; i <= 8; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtAdressInfo"), i);
    Quarzel::SteuerelementeLeeren(felder);
    grid->setEnabled(true);
    grid->setRow(r);
    grid->setCol(c);
}

// Returns a row in one layout for both grids, as an array from 0 to 9: names in 1 and 2, suffix
// and title in 3 and 4, street, address addition, town and postcode in 5 to 8, country key in 9.
// Element 0 stays empty. An unknown kind or a missing row gives ten empty texts, so callers can
// read the elements without a check.
Variant frmDialog::AdressZeileLesen(int art) const
{
    SafeArray werte(0, 9);
    for (qint32 i = 0; i <= 9; ++i)
        werte(i) = Variant(QString());
    if (art < 1 || art > 9)
        return Variant(std::move(werte));
    const bool institution = art > 5;
    const platform::ui::Grid* grid = institution ? ui->grdAdressinformationen_1 : ui->grdAdressinformationen_0;
    const int r = institution ? art - 5 : art;
    if (r >= grid->Rows())
        return Variant(std::move(werte));
    werte(1) = Variant(grid->TextMatrix(r, 1));
    werte(2) = Variant(grid->TextMatrix(r, 2));
    if (institution) {
        // Columns 3 to 6 go to elements 5 to 8; elements 3 and 4 stay empty for institutions.
        for (int c = 3; c <= 6; ++c)
            werte(c + 2) = Variant(grid->TextMatrix(r, c));
        werte(9) = Variant(landSchlüssel(grid->TextMatrix(r, 7)));
    } else {
        for (int c = 3; c <= 8; ++c)
            werte(c) = Variant(grid->TextMatrix(r, c));
        werte(9) = Variant(landSchlüssel(grid->TextMatrix(r, 9)));
    }
    return Variant(std::move(werte));
}

// The reverse of Personengruppen: puts a PNA or ADR segment into the row of its kind. The element
// numbers in both methods have to change together. Any other tag merely makes the row current.
void frmDialog::AdresseAusSegment(int art, const QString& tag, const Variant& segment)
{
    if (art < 1 || art > 9)
        return;
    const bool institution = art > 5;
    platform::ui::Grid* grid = institution ? ui->grdAdressinformationen_1 : ui->grdAdressinformationen_0;
    const int r = institution ? art - 5 : art;
    grid->setRow(r);
    auto element = [&segment](qint32 i) { return ElementText(segment, i); };
    // The values are taken by position; the qualifiers in elements 10, 12, 14 and 16 are not
    // looked at.
    if (tag == QLatin1String("PNA")) {
        // The surname in the pair "1", the first name in "2", as they are written.
        D::GridZelleSetzen(grid, 1, r, element(13));
        D::GridZelleSetzen(grid, 2, r, element(11));
        if (!institution) {
            D::GridZelleSetzen(grid, 3, r, element(15));
            D::GridZelleSetzen(grid, 4, r, element(17));
        }
    } else if (tag == QLatin1String("ADR") && segment.isArray()) {
        const int erste = institution ? 3 : 5;
        D::GridZelleSetzen(grid, erste, r, element(4));
        D::GridZelleSetzen(grid, erste + 1, r, element(7));
        D::GridZelleSetzen(grid, erste + 2, r, element(8));
        D::GridZelleSetzen(grid, erste + 3, r, element(9));
        // The editor's list serves as a lookup: the segment carries the key alone, while the cell
        // needs the whole entry. Afterwards the list goes back to entry 0, so that no country
        // stays chosen for the next take-over.
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_22, element(10));
        const platform::ui::ComboBox* land = ui->cmbAuswahl_22;
        D::GridZelleSetzen(
            grid, institution ? 7 : 9, r, land->ListIndex() > 0 ? land->List(land->ListIndex()) : QString());
        ui->cmbAuswahl_22->setListIndex(0);
    }
}

// Builds one group per filled row in the order of the kinds: null at 0, the PNA at 1 and, where
// there is an address, the ADR at 2. The list is empty unless istAnlass1150() holds.
QList<Variant> frmDialog::Personengruppen() const
{
    QList<Variant> gruppen;
    if (!istAnlass1150())
        return gruppen;
    for (int art = 1; art <= 9; ++art) {
        const Variant werte = AdressZeileLesen(art);
        auto wert = [&werte](qint32 i) { return ElementText(werte, i); };
        // The two names and the suffix decide: a row with just a title or an address gives no
        // group.
        if ((wert(1) + wert(2) + wert(3)).isEmpty())
            continue;
        const QString schlüssel = QString::fromUtf8(Personenarten[art - 1].first);
        SafeArray pna = Quarzel::SegmentNeu(schlüssel, "PNA", 17);
        // The last two letters of the structure key: "BR" from "4PNBR".
        pna(2) = Variant(schlüssel.right(2));
        // The pair "1" carries the surname (name line 2), "2" the first name (line 1), as in the
        // patient's segment; the reading and the error positions follow the same order.
        const std::pair<const char*, qint32> paare[] {{"1", 2}, {"2", 1}, {"A", 3}, {"B", 4}};
        // A pair keeps its places even when the one before it is empty, because AdresseAusSegment
        // reads by position: surname at 10 and 11, first name at 12 and 13, suffix at 14 and 15,
        // title at 16 and 17.
        qint32 e = 10;
        for (const auto& [qualifier, w] : paare) {
            if (!wert(w).isEmpty()) {
                pna(e) = Variant(QString::fromUtf8(qualifier));
                pna(e + 1) = Variant(wert(w));
            }
            e += 2;
        }
        SafeArray gruppe = SafeArray::of({Variant::null(), Variant(std::move(pna))});
        // One filled part is enough for the ADR. Its elements 4 and 7 to 10 are the ones
        // AdresseAusSegment reads back.
        if (!(wert(5) + wert(6) + wert(7) + wert(8) + wert(9)).isEmpty()) {
            SafeArray adr = Quarzel::SegmentNeu(QStringLiteral("4ADR1"), "ADR", 10);
            adr(3) = Variant(QStringLiteral("1"));
            adr(4) = Variant(wert(5));
            adr(7) = Variant(wert(6));
            adr(8) = Variant(wert(7));
            adr(9) = Variant(wert(8));
            adr(10) = Variant(wert(9));
            gruppe.append(Variant(std::move(adr)));
        }
        gruppen << Variant(std::move(gruppe));
    }
    return gruppen;
}

// Gives kind 1 to 9 for a structure key; 0 tells WeiteresSegmentFüllen that the segment is no
// person of this page. "4PNAG" at index 5 is kind 6.
int frmDialog::PersonenArt(const QString& schlüssel)
{
    for (int i = 0; i < 9; ++i)
        if (schlüssel == QLatin1String(Personenarten[i].first))
            return i + 1;
    return 0;
}

} // namespace quarzel01
