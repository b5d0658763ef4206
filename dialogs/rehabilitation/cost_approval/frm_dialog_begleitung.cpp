// SPDX-License-Identifier: GPL-3.0-or-later
// The cost approval's companions, approval periods and therapies, the children with their
// diagnoses, and the co-payment and travel costs: their grids and editors, the segments built
// from them and the reading of those segments back.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"

namespace quarzel01
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Used when the grid is laid out at the start and again when its last data row is deleted. The
// column order has to match BegleitElemente, which maps columns 1 to 11 to segment elements.
const QStringList BegleitTitel = Quarzel::BegleitpersonTitel()
    << QStringLiteral("Pflegegrad") << QStringLiteral("Aufnahme") << QStringLiteral("Entlassung");
// Column 0 carries the row number and has no title; columns 1 to 3 are the elements 4, 7 and 8 of
// a 4CIDI segment.
const QStringList KindDiagnoseTitel {
    QString(), QStringLiteral("Primärdiagnose"), QStringLiteral("Lokalisation"), QStringLiteral("Sicherheit")};

/// The companion's elements of grid columns 1 to 11.
constexpr qint32 BegleitElemente[] = {3, 5, 8, 11, 14, 10, 25, 26, 27, 28, 29};

/// The key of the chosen entry: the text before "; ", empty for entry 0 or without one.
QString gewählterSchlüssel(const platform::ui::ComboBox* combo)
{
    // In cmbAuswahl_27 "<keine Auswahl>" stands at entry 0 and gives an empty key, while "0; Keine
    // Begleitperson" gives "0", so the two stay distinct.
    if (combo->ListIndex() <= 0)
        return {};
    const QString eintrag = combo->List(combo->ListIndex());
    const qsizetype trenner = eintrag.indexOf(QStringLiteral("; "));
    return trenner < 0 ? QString() : eintrag.left(trenner);
}

/// An amount in two decimals in the stored notation, so that it is written back the same.
QString betrag(const QString& wert)
{
    bool zahl = false;
    const double b = wert.toDouble(&zahl);
    return zahl ? QString::number(b, 'f', 2) : wert;
}

// Tells a segment from a group or a placeholder: a segment has its structure key in the first
// element, a group starts with null. The size is tested before that element is read.
bool istSegment(const Variant& v)
{
    return v.isArray() && v.asArray().size() > 0 && !v.asArray().at(v.asArray().lowerBound()).isNull()
        && !v.asArray().at(v.asArray().lowerBound()).isEmpty();
}

/// The row a take-over writes when none is in change: row 1 while it is empty, else a new row
/// at the end.
int freieOderNeueZeile(platform::ui::Grid* grid, std::initializer_list<int> spalten)
{
    // Only row 1 is tested, on the given columns; empty rows further down are not reused. With a
    // title and one filled row, Rows() goes from 2 to 3 and row 2 is returned.
    bool leer = true;
    for (const int c : spalten)
        leer = leer && grid->TextMatrix(1, c).isEmpty();
    if (leer && grid->Rows() > 1)
        return 1;
    grid->setRows(grid->Rows() + 1);
    return grid->Rows() - 1;
}

} // namespace

// Brings the grids, fields and counters of these pages to their starting state. It has to run
// before segments are read, because the reading counts rows up from the values set here and
// appends the children to m_kinder.
void frmDialog::weitereGridsEinrichten()
{
    D::GridInitialisieren(ui->grdVRSB, BegleitTitel, 15);
    D::GridInitialisieren(ui->grdLZE, {QString(), QStringLiteral("Bewilligt von"), QStringLiteral("Bewilligt bis")}, 1);
    D::GridInitialisieren(ui->grdKND,
        {QString(),
            QStringLiteral("Nachname"),
            QStringLiteral("Vorname"),
            QStringLiteral("Namenszusatz"),
            QStringLiteral("Titel"),
            QStringLiteral("Geburtsdatum"),
            QStringLiteral("Behandlungsbeduerftig"),
            QStringLiteral("Version ICD"),
            QStringLiteral("Vorsatzwort")},
        1);
    D::GridInitialisieren(ui->grdDIAKND, KindDiagnoseTitel, 1);
    // A repeated call must not append the entries a second time.
    if (ui->cmbAuswahl_27->count() == 0)
        ui->cmbAuswahl_27->addItems({QStringLiteral("<keine Auswahl>"),
            QStringLiteral("0; Keine Begleitperson"),
            QStringLiteral("4; Für Aufenthalt inkl Hin- und Rückreise")});
    ui->cmbAuswahl_27->setListIndex(0);
    // Index 0 is a placeholder, so that a child's index in m_kinder equals its row in grdKND. A
    // child's entry is a group: null at 0, the KND segment at 1, the diagnoses from 2 on.
    m_kinder = Variant(SafeArray::of({Variant()}));
    m_kindAktuell = 0;
    // While this is false, row 1 of grdKND is still free for the first child read, and a diagnosis
    // segment is not taken for a child's.
    m_kindGesehen = false;
    // For this row and the diagnosis row below it, 0 means that none is in change and the
    // take-over has to find a row itself.
    m_kindZeile = 0;
    m_kindDiagnoseZeile = 0;
    // Holds the row before the next target: the reading counts it up per companion, and a new one
    // goes one row further. At 0 the first free row is searched instead.
    m_begleitpersonZeile = 0;
    m_begleitpersonÄnderung = 0;
    m_zeitraumZeile = 0;
    // Counts the periods read and is kept apart from m_zeitraumZeile, which names the row in
    // change.
    m_zeitraumGelesen = 0;
    m_therapienGelesen = 0;
    QList<QWidget*> felder;
    for (int i = 0; i <= 10; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtVRSB"), i);
    for (int i = 0; i <= 6; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtKND"), i);
    for (int i = 0; i <= 2; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtDIAKND"), i);
    for (int i = 0; i <= 3; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtTHE"), i);
    felder << ui->txtLZE_0 << ui->txtLZE_1 << ui->txtZuzahlungProTag << ui->txtZuzahlungProTagWährung
           << ui->txtZuzahlungstage << ui->txtFeld_1 << ui->txtFahrtkostenRück << ui->txtZuzahlungFahrtkosten
           << ui->txtWährungFahrtkosten << ui->txtErstattungsbetrag << ui->txtWährungErstattungsbetrag;
    for (const int anzeige : {6, 9, 12, 14})
        felder << steuer<QWidget>(QStringLiteral("txtAnzeigeDatum"), anzeige);
    Quarzel::SteuerelementeLeeren(felder);
    AdressGridsInitialisieren();
}

// To be called once per dialog: Qt cannot recognise lambdas as duplicate connections, so a second
// call would run the handlers twice for each event.
void frmDialog::weitereVerbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    connect(ui->cmdKNDÜbernehmen, &CommandButton::Click, this, [this] { cmdKNDÜbernehmen_Click(); });
    connect(ui->cmdKNDÄndern, &CommandButton::Click, this, [this] { cmdKNDÄndern_Click(); });
    connect(ui->grdKND, &Grid::DblClick, this, [this] { cmdKNDÄndern_Click(); });
    // A click on the title row shows the diagnoses of the first child.
    connect(ui->grdKND, &Grid::Click, this, [this] { KinderDiagnosenAnzeigen(std::max(1, ui->grdKND->Row())); });
    connect(ui->cmdDIAKNDÜbernehmen, &CommandButton::Click, this, [this] { cmdDIAKNDÜbernehmen_Click(); });
    connect(ui->cmdDIAKNDÄndern, &CommandButton::Click, this, [this] { cmdDIAKNDÄndern_Click(); });
    connect(ui->grdDIAKND, &Grid::DblClick, this, [this] { cmdDIAKNDÄndern_Click(); });
    for (int i = 0; i <= 2; ++i)
        connect(steuer<CommandButton>(QStringLiteral("cmdVRSB"), i), &CommandButton::Click, this, [this, i] {
            cmdVRSB_Click(i);
        });
    connect(ui->grdVRSB, &Grid::DblClick, this, [this] { cmdVRSB_Click(0); });
    connect(ui->cmdLZEÜbernehmen, &CommandButton::Click, this, [this] { cmdLZEÜbernehmen_Click(); });
    connect(ui->cmdLZEÄndern, &CommandButton::Click, this, [this] { cmdLZEÄndern_Click(); });
    connect(ui->grdLZE, &Grid::DblClick, this, [this] { cmdLZEÄndern_Click(); });
    for (int i = 0; i <= 1; ++i) {
        Grid* grid = steuer<Grid>(QStringLiteral("grdAdressinformationen"), i);
        connect(grid, &Grid::Click, this, [this, i] { grdAdressinformationen_Click(i); });
        connect(grid, &Grid::DblClick, this, [this, i] { grdAdressinformationen_DblClick(i); });
    }
    connect(ui->cmdAdressinformationen, &CommandButton::Click, this, [this] { cmdAdressinformationen_Click(); });
    connect(ui->cmdAdressInfoLöschen, &CommandButton::Click, this, [this] { cmdAdressInfoLöschen_Click(); });
    for (int i = 0; i <= 8; ++i)
        connect(steuer<platform::ui::TextBox>(QStringLiteral("txtAdressInfo"), i),
            &platform::ui::TextBox::Change,
            this,
            [this] {
                // All nine fields are looked at on each change, because the one just emptied says
                // nothing about the others. The button goes off when none holds text.
                bool gefüllt = false;
                for (int k = 0; k <= 8; ++k)
                    gefüllt = gefüllt
                        || !steuer<platform::ui::TextBox>(QStringLiteral("txtAdressInfo"), k)->Text().isEmpty();
                ui->cmdAdressinformationen->setEnabled(gefüllt);
            });
}

// --- Children ------------------------------------------------------------------------------

void frmDialog::KinderDiagnosenAnzeigen(int kind)
{
    for (int i = 0; i <= 10; ++i)
        steuer<platform::ui::TextBox>(QStringLiteral("txtVRSB"), i)->setText(QString());
    const SafeArray& kinder = m_kinder.asArray();
    // A row with no child behind it, beyond the array or on an entry added as padding, shows one
    // blank diagnosis row.
    if (kind < 1 || kind > kinder.upperBound() || !kinder.at(kind).isArray()) {
        D::GridInitialisieren(ui->grdDIAKND, KindDiagnoseTitel, 1);
        return;
    }
    const SafeArray& gruppe = kinder.at(kind).asArray();
    // Null and the child's own segment take up indices 0 and 1, so the upper bound less 1 is the
    // number of diagnoses. At least one row is kept for entering the first.
    const int anzahl = std::max(1, int(gruppe.upperBound()) - 1);
    D::GridInitialisieren(ui->grdDIAKND, KindDiagnoseTitel, anzahl);
    // Diagnosis j sits at index j + 1: with an upper bound of 4 the elements 2 to 4 fill rows 1 to
    // 3.
    for (qint32 j = 1; j + 1 <= gruppe.upperBound(); ++j) {
        const Variant& dia = gruppe.at(j + 1);
        D::GridZelleSetzen(ui->grdDIAKND, 0, j, QString::number(j));
        D::GridZelleSetzen(ui->grdDIAKND, 1, j, ElementText(dia, 4));
        D::GridZelleSetzen(ui->grdDIAKND, 2, j, ElementText(dia, 7));
        D::GridZelleSetzen(ui->grdDIAKND, 3, j, ElementText(dia, 8));
    }
}

// Loads the current child into the fields and notes its row, so that the take-over overwrites it
// instead of looking for a free one. If the title row is current, row 1 is used.
void frmDialog::cmdKNDÄndern_Click()
{
    if (ui->grdKND->Row() <= 0)
        ui->grdKND->setRow(1);
    const int r = ui->grdKND->Row();
    m_kindZeile = r;
    for (int c = 1; c <= 7; ++c)
        steuer<platform::ui::TextBox>(QStringLiteral("txtKND"), c - 1)->setText(ui->grdKND->TextMatrix(r, c));
    // The list has to follow the loaded key, since the take-over reads the key from the list and
    // overwrites the field with it.
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_35, ui->txtKND_5->Text());
    datumZeigen(6, ui->txtKND_4->Text());
}

// Writes the fields into the grid row and, as a KND segment, into m_kinder at the same index. Both
// are needed: the grid is what the user sees, m_kinder is what Kindergruppen returns. Without a
// surname nothing happens.
void frmDialog::cmdKNDÜbernehmen_Click()
{
    if (!m_formularBereit || ui->txtKND_0->Text().isEmpty())
        return;
    int ziel = m_kindZeile;
    if (ziel <= 0) {
        ziel = freieOderNeueZeile(ui->grdKND, {1});
        m_kindZeile = ziel;
    }
    // Has to come before the loop, which copies this field into column 6.
    ui->txtKND_5->setText(gewählterSchlüssel(ui->cmbAuswahl_35));
    D::GridZelleSetzen(ui->grdKND, 0, ziel, QString::number(ziel));
    for (int c = 1; c <= 7; ++c) {
        auto* feld = steuer<platform::ui::TextBox>(QStringLiteral("txtKND"), c - 1);
        D::GridZelleSetzen(ui->grdKND, c, ziel, feld->Text());
        feld->setText(QString());
    }
    SafeArray kind = Quarzel::SegmentNeu("4KND", "KND", 12);
    // Read from the grid, because the loop above has already emptied the fields. Column c is
    // element c + 1, as in WeiteresSegmentFüllen: the surname in column 1 is element 2.
    for (int c = 1; c <= 7; ++c)
        kind(c + 1) = Variant(ui->grdKND->TextMatrix(ziel, c));
    SafeArray& kinder = m_kinder.array();
    // Pads the array with empty entries up to the row: with an upper bound of 1 and row 3, indices
    // 2 and 3 are added.
    while (kinder.upperBound() < ziel)
        kinder.append(Variant());
    // Kept in a Variant of its own, as the diagnoses in it are still needed while the new group is
    // put together.
    const Variant bisher = kinder.at(ziel);
    Variant neu(SafeArray::of({Variant::null(), Variant(std::move(kind))}));
    // The child's diagnoses stay with it.
    if (bisher.isArray() && bisher.asArray().upperBound() >= 2)
        for (qint32 k = 2; k <= bisher.asArray().upperBound(); ++k)
            D::ElementAnhängen(neu, bisher.asArray().at(k));
    kinder.set(ziel, neu);
    ui->cmbAuswahl_35->setListIndex(0);
    ui->txtAnzeigeDatum_6->setText(QString());
    // From here on a take-over adds a child again instead of overwriting this one.
    m_kindZeile = 0;
}

// Loads the current diagnosis and notes its row for the take-over. The two lists are set as well,
// because the take-over reads localisation and certainty from them.
void frmDialog::cmdDIAKNDÄndern_Click()
{
    if (ui->grdDIAKND->Row() <= 0)
        ui->grdDIAKND->setRow(1);
    const int r = ui->grdDIAKND->Row();
    m_kindDiagnoseZeile = r;
    for (int c = 1; c <= 3; ++c)
        steuer<platform::ui::TextBox>(QStringLiteral("txtDIAKND"), c - 1)->setText(ui->grdDIAKND->TextMatrix(r, c));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_38, ui->txtDIAKND_1->Text());
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_37, ui->txtDIAKND_2->Text());
}

// Takes the fields into the diagnosis grid and then rebuilds the child's group from that grid. The
// grid therefore has to show the diagnoses of the same child that is determined below, as
// KinderDiagnosenAnzeigen fills it on a click.
void frmDialog::cmdDIAKNDÜbernehmen_Click()
{
    if (!m_formularBereit || ui->txtDIAKND_0->Text().isEmpty())
        return;
    int ziel = m_kindDiagnoseZeile;
    if (ziel <= 0)
        ziel = freieOderNeueZeile(ui->grdDIAKND, {1});
    D::GridZelleSetzen(ui->grdDIAKND, 0, ziel, QString::number(ziel));
    // Both keys have to be in their fields before the loop copies the fields into the row.
    ui->txtDIAKND_1->setText(gewählterSchlüssel(ui->cmbAuswahl_38));
    ui->txtDIAKND_2->setText(gewählterSchlüssel(ui->cmbAuswahl_37));
    for (int c = 1; c <= 3; ++c) {
        auto* feld = steuer<platform::ui::TextBox>(QStringLiteral("txtDIAKND"), c - 1);
        D::GridZelleSetzen(ui->grdDIAKND, c, ziel, feld->Text());
        feld->setText(QString());
    }
    // A child in change goes before the row selected in grdKND; with the title row selected, child
    // 1 is meant.
    const int kind = m_kindZeile > 0 ? m_kindZeile : std::max(1, ui->grdKND->Row());
    SafeArray& kinder = m_kinder.array();
    while (kinder.upperBound() < kind)
        kinder.append(Variant());
    const Variant bisher = kinder.at(kind);
    // If the child itself has not been taken over yet, an array holding just null stands at index
    // 1. The diagnoses start at 2 either way, and cmdKNDÜbernehmen_Click keeps them when it puts
    // the child's segment at 1.
    Variant neu(SafeArray::of({Variant::null(),
        bisher.isArray() && bisher.asArray().upperBound() >= 1 ? bisher.asArray().at(1)
                                                               : Variant(SafeArray::of({Variant::null()}))}));
    // The whole grid replaces the child's diagnoses.
    for (int r = 1; r < ui->grdDIAKND->Rows(); ++r) {
        // Blank rows are left out and the indices close up: with rows 1 and 3 filled, the
        // diagnoses get indices 2 and 3 and appear in rows 1 and 2 when shown again.
        const QString primär = ui->grdDIAKND->TextMatrix(r, 1);
        const QString lokalisation = ui->grdDIAKND->TextMatrix(r, 2);
        const QString sicherheit = ui->grdDIAKND->TextMatrix(r, 3);
        if ((primär + lokalisation + sicherheit).isEmpty())
            continue;
        D::ElementAnhängen(neu,
            Quarzel::Segment(
                "4CIDI", "CIN", 12, {{2, QStringLiteral("DIA")}, {4, primär}, {7, lokalisation}, {8, sicherheit}}));
    }
    kinder.set(kind, neu);
    ui->cmbAuswahl_38->setListIndex(0);
    ui->cmbAuswahl_37->setListIndex(0);
    m_kindDiagnoseZeile = 0;
}

// Returns the groups as they are held in m_kinder; nothing is rebuilt from the grid. Text that
// stands in the fields and has not been taken over is therefore not written.
QList<Variant> frmDialog::Kindergruppen() const
{
    QList<Variant> gruppen;
    const SafeArray& kinder = m_kinder.asArray();
    // Both bounds are needed: at the start the grid already has a blank row 1, while m_kinder ends
    // at index 0.
    for (int j = 1; j < ui->grdKND->Rows() && j <= kinder.upperBound(); ++j) {
        const Variant& gruppe = kinder.at(j);
        if (!gruppe.isArray() || gruppe.asArray().upperBound() < 1)
            continue;
        // Without their child row the diagnoses of a child stay unwritten: behind an empty group
        // they would be read back as main diagnoses.
        if (!istSegment(gruppe.asArray().at(1)))
            continue;
        gruppen << gruppe;
    }
    return gruppen;
}

// --- Companions ----------------------------------------------------------------------------

int frmDialog::BegleitpersonZielzeile()
{
    // The row in change goes before the other two cases, the row after the last companion read and
    // the first free row.
    if (m_begleitpersonÄnderung > 0)
        return m_begleitpersonÄnderung;
    int ziel = 0;
    if (m_begleitpersonZeile != 0) {
        // After two companions have been read the counter is 2 and the new one goes to row 3. The
        // take-over then sets the counter to 0, so that the next one searches for a free row.
        ziel = m_begleitpersonZeile + 1;
    } else {
        // A companion chosen as "<keine Auswahl>" leaves column 1 empty: a row is free only when
        // columns 1 to 6 are.
        for (int r = 1; r < ui->grdVRSB->Rows() && ziel == 0; ++r) {
            bool leer = true;
            for (int c = 1; c <= 6; ++c)
                leer = leer && ui->grdVRSB->TextMatrix(r, c).trimmed().isEmpty();
            if (leer)
                ziel = r;
        }
        // No row is free: Rows() is the index one past the last row, and the loop below creates
        // that row.
        if (ziel == 0)
            ziel = ui->grdVRSB->Rows();
    }
    while (ui->grdVRSB->Rows() <= ziel)
        ui->grdVRSB->setRows(ui->grdVRSB->Rows() + 1);
    return ziel;
}

// Index 0 loads the current row for change, 1 deletes a row, and any other value takes the fields
// over into the row given by BegleitpersonZielzeile.
void frmDialog::cmdVRSB_Click(int index)
{
    platform::ui::Grid* grid = ui->grdVRSB;
    if (index == 0) {
        if (grid->Row() <= 0)
            grid->setRow(1);
        const int r = grid->Row();
        if (r > 1)
            m_begleitpersonZeile = r - 1;
        // From now on this row is the target of the take-over, whatever the counter of the
        // companions says.
        m_begleitpersonÄnderung = r;
        ui->txtVRSB_0->setText(grid->TextMatrix(r, 1));
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_27, grid->TextMatrix(r, 1));
        // Column c belongs to field c - 1. Column 1 is handled above, as the list has to follow
        // its key.
        for (int c = 2; c <= 11; ++c)
            steuer<platform::ui::TextBox>(QStringLiteral("txtVRSB"), c - 1)->setText(grid->TextMatrix(r, c));
        datumZeigen(9, ui->txtVRSB_5->Text());
        return;
    }
    if (index == 1) {
        // Deleting a row can remove or move up the one that is in change, and the noted row number
        // would then point to another companion. Text in one of the fields 0 to 5 therefore blocks
        // the deletion.
        for (int i = 0; i <= 5; ++i)
            if (!steuer<platform::ui::TextBox>(QStringLiteral("txtVRSB"), i)->Text().isEmpty()) {
                framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Begleitperson im Änderungszugriff!"),
                    framework::dialog::Knöpfe::Kritisch,
                    QStringLiteral("löschen"));
                return;
            }
        // The last data row is not removed; the grid is laid out afresh with blank rows instead,
        // so that there is still a row to enter into.
        if (grid->Rows() <= 2) {
            D::GridInitialisieren(grid, BegleitTitel, 15);
        } else {
            // If the selection starts on the title row, row 1 is removed.
            const int r = grid->SelStartRow() > 0 ? grid->SelStartRow() : 1;
            grid->RemoveItem(r);
        }
        return;
    }
    if (!m_formularBereit)
        return;
    // The name is asked for before a row is chosen, so that a refused take-over moves nothing.
    if (ui->txtVRSB_1->Text().isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Bitte mindestens einen Namen angeben"), framework::dialog::Knöpfe::NurOK);
        return;
    }
    const int ziel = BegleitpersonZielzeile();
    D::GridZelleSetzen(grid, 0, ziel, QString::number(ziel));
    // Puts the key of the list into the first field, from where the loop copies it to column 1.
    ui->txtVRSB_0->setText(gewählterSchlüssel(ui->cmbAuswahl_27));
    for (int c = 1; c <= 11; ++c) {
        auto* feld = steuer<platform::ui::TextBox>(QStringLiteral("txtVRSB"), c - 1);
        D::GridZelleSetzen(grid, c, ziel, feld->Text());
        feld->setText(QString());
    }
    ui->cmbAuswahl_27->setListIndex(0);
    ui->txtAnzeigeDatum_9->setText(QString());
    // Both go back to 0, or the next companion would be written to a row fixed by this one instead
    // of the first free one.
    m_begleitpersonZeile = 0;
    m_begleitpersonÄnderung = 0;
}

// Collects the companions in a single group: null at 0, then one BPS segment per filled row.
// Without a filled row an empty Variant is returned.
Variant frmDialog::Begleitpersonengruppe() const
{
    SafeArray gruppe = SafeArray::of({Variant::null()});
    const platform::ui::Grid* grid = ui->grdVRSB;
    for (int r = 1; r < grid->Rows(); ++r) {
        // Columns 1 to 6 decide, as in the search for a free row, and blanks count as empty. A row
        // filled only from column 7 on is not written.
        bool eintrag = false;
        for (int c = 1; c <= 6; ++c)
            eintrag = eintrag || !grid->TextMatrix(r, c).trimmed().isEmpty();
        if (!eintrag)
            continue;
        SafeArray bps = Quarzel::SegmentNeu("4BPS", "BPS", 30);
        // The elements do not follow the column order: column 5 goes to element 14, column 6 to 10
        // and column 7 to 25. EinzelSegmentFüllen reads through the same table, so a change there
        // serves both directions.
        for (int c = 1; c <= 11 && c < grid->Cols(); ++c)
            bps(BegleitElemente[c - 1]) = Variant(grid->TextMatrix(r, c));
        gruppe.append(Variant(std::move(bps)));
    }
    if (gruppe.upperBound() < 1)
        return {};
    return Variant(std::move(gruppe));
}

// --- Periods and therapies ------------------------------------------------------------------

void frmDialog::cmdLZEÄndern_Click()
{
    if (ui->grdLZE->Row() <= 0)
        ui->grdLZE->setRow(1);
    const int r = ui->grdLZE->Row();
    // Makes the take-over write back to this row; without it the period would be added as a
    // further one.
    m_zeitraumZeile = r;
    ui->txtLZE_0->setText(ui->grdLZE->TextMatrix(r, 1));
    ui->txtLZE_1->setText(ui->grdLZE->TextMatrix(r, 2));
    datumZeigen(12, ui->txtLZE_0->Text());
    datumZeigen(14, ui->txtLZE_1->Text());
}

// Puts the two dates into the row in change or into a free one. Either may be missing; a row with
// both empty is skipped when the segments are built.
void frmDialog::cmdLZEÜbernehmen_Click()
{
    if (!m_formularBereit)
        return;
    int ziel = m_zeitraumZeile;
    // A first row holding only its end date is no free row.
    if (ziel <= 0)
        ziel = freieOderNeueZeile(ui->grdLZE, {1, 2});
    D::GridZelleSetzen(ui->grdLZE, 0, ziel, QString::number(ziel));
    D::GridZelleSetzen(ui->grdLZE, 1, ziel, ui->txtLZE_0->Text());
    D::GridZelleSetzen(ui->grdLZE, 2, ziel, ui->txtLZE_1->Text());
    ui->txtAnzeigeDatum_12->setText(QString());
    ui->txtAnzeigeDatum_14->setText(QString());
    ui->txtLZE_0->setText(QString());
    ui->txtLZE_1->setText(QString());
    m_zeitraumZeile = 0;
}

// Gives a flat list of segments, the periods in row order and then the therapies. Unlike the
// co-payment and the travel costs it does not depend on istAnlass1150().
QList<Variant> frmDialog::ZeiträumeUndTherapien() const
{
    QList<Variant> l;
    for (int r = 1; r < ui->grdLZE->Rows(); ++r) {
        const QString von = ui->grdLZE->TextMatrix(r, 1);
        const QString bis = ui->grdLZE->TextMatrix(r, 2);
        if (!(von + bis).isEmpty())
            l << Quarzel::Segment("4LZE", "LZE", 3, {{2, von}, {3, bis}});
    }
    // The therapy fields form two pairs, 0 with 1 and 2 with 3, for kind and number. If just the
    // second pair is filled, one 4THE is written, and the reading puts it into the first pair.
    for (const int erste : {0, 2}) {
        const QString art = steuer<platform::ui::TextBox>(QStringLiteral("txtTHE"), erste)->Text();
        const QString anzahl = steuer<platform::ui::TextBox>(QStringLiteral("txtTHE"), erste + 1)->Text();
        if (!(art + anzahl).isEmpty())
            l << Quarzel::Segment("4THE", "THE", 3, {{2, art}, {3, anzahl}});
    }
    return l;
}

// --- Co-payment and travel costs ------------------------------------------------------------

Variant frmDialog::Zuzahlungsgruppe() const
{
    const QString proTag = ui->txtZuzahlungProTag->Text();
    const QString tage = ui->txtZuzahlungstage->Text();
    // A currency alone makes no group: the amount per day or the number of days has to be filled.
    if (!istAnlass1150() || (proTag + tage).isEmpty())
        return {};
    // The PRC segment opens the group at index 1; the days and the amount follow it, each only if
    // it is filled.
    SafeArray gruppe
        = SafeArray::of({Variant::null(), Quarzel::Segment("4PRZU", "PRC", 2, {{2, QStringLiteral("ZUZ")}})});
    if (!tage.isEmpty())
        gruppe.append(
            Quarzel::Segment("4Q107", "QTY", 4, {{2, QStringLiteral("107")}, {3, tage}, {4, QStringLiteral("DAY")}}));
    // The currency goes along with the amount and is taken as it stands in its field, even if
    // empty.
    if (!proTag.isEmpty())
        gruppe.append(Quarzel::Segment(
            "4MZUT", "MOA", 4, {{2, QStringLiteral("ZUT")}, {3, proTag}, {4, ui->txtZuzahlungProTagWährung->Text()}}));
    return Variant(std::move(gruppe));
}

// Builds the travel cost group in the same way as the co-payment: null, an opening PRC segment,
// then one segment for each filled field. WeiteresSegmentFüllen reads them back by their structure
// keys.
Variant frmDialog::Fahrtkostengruppe() const
{
    const QString hin = ui->txtFeld_1->Text();
    const QString rück = ui->txtFahrtkostenRück->Text();
    const QString zuzahlung = ui->txtZuzahlungFahrtkosten->Text();
    const QString erstattung = ui->txtErstattungsbetrag->Text();
    // One of the four values is enough for the group; the currencies do not count.
    if (!istAnlass1150() || (hin + rück + zuzahlung + erstattung).isEmpty())
        return {};
    SafeArray gruppe
        = SafeArray::of({Variant::null(), Quarzel::Segment("4PRFR", "PRC", 2, {{2, QStringLiteral("FRT")}})});
    // Outward and return journey use the same kind of segment and differ in the structure key and
    // in element 2, "H" or "R".
    if (!hin.isEmpty())
        gruppe.append(
            Quarzel::Segment("4IMH4", "IMD", 7, {{2, QStringLiteral("H")}, {3, hin}, {7, QStringLiteral("B04")}}));
    if (!rück.isEmpty())
        gruppe.append(
            Quarzel::Segment("4IMR4", "IMD", 7, {{2, QStringLiteral("R")}, {3, rück}, {7, QStringLiteral("B04")}}));
    if (!zuzahlung.isEmpty())
        gruppe.append(Quarzel::Segment(
            "4MZUF", "MOA", 4, {{2, QStringLiteral("ZUF")}, {3, zuzahlung}, {4, ui->txtWährungFahrtkosten->Text()}}));
    // The refund is passed on as it stands in its field, with its own currency.
    if (!erstattung.isEmpty())
        gruppe.append(Quarzel::Segment("4M293",
            "MOA",
            4,
            {{2, QStringLiteral("293")}, {3, erstattung}, {4, ui->txtWährungErstattungsbetrag->Text()}}));
    return Variant(std::move(gruppe));
}

// --- Reading --------------------------------------------------------------------------------

bool frmDialog::EinzelSegmentFüllen(const Variant& segment)
{
    // Element 0 of a segment is its structure key, and the choice between the branches rests on it
    // alone.
    const QString schlüssel = ElementText(segment, 0);
    auto element = [&segment](qint32 i) { return ElementText(segment, i); };
    if (schlüssel == QLatin1String("4BPS")) {
        // Counted up before use, so the first companion gets row 1. The counter keeps its value
        // after the reading and leads a new companion to the row behind the last one read.
        const int k = ++m_begleitpersonZeile;
        // A companion beyond the laid-out rows gets a row of its own.
        while (ui->grdVRSB->Rows() <= k)
            ui->grdVRSB->setRows(ui->grdVRSB->Rows() + 1);
        // The row at once, as cell by cell: one change of the view instead of one per cell.
        QStringList zeile {QString::number(k)};
        for (int c = 1; c <= 11; ++c)
            zeile << element(BegleitElemente[c - 1]);
        D::GridZeilenSetzen(ui->grdVRSB, k, {zeile});
    } else if (schlüssel == QLatin1String("4LZE")) {
        // Rows are filled in the order of reading, starting at 1, and the grid grows when the
        // laid-out rows are used up.
        const int k = ++m_zeitraumGelesen;
        while (ui->grdLZE->Rows() <= k)
            ui->grdLZE->setRows(ui->grdLZE->Rows() + 1);
        D::GridZeilenSetzen(ui->grdLZE, k, {{QString::number(k), element(2), element(3)}});
    } else if (schlüssel == QLatin1String("4THE")) {
        // The first therapy into the first fields, every later one into the second.
        const int erste = m_therapienGelesen++ == 0 ? 0 : 2;
        // Kind and number stand in neighbouring fields. A third therapy would overwrite the
        // second.
        steuer<platform::ui::TextBox>(QStringLiteral("txtTHE"), erste)->setText(element(2));
        steuer<platform::ui::TextBox>(QStringLiteral("txtTHE"), erste + 1)->setText(element(3));
    } else {
        // Tells the caller that the segment belongs to none of these pages and has not been used.
        return false;
    }
    return true;
}

// Sorts one segment into the page it belongs to and returns whether it was used. Segments have to
// arrive in message order: gruppenArt carries the person kind from a PNA to the ADR after it, and
// m_kindAktuell carries the child to its diagnoses.
bool frmDialog::WeiteresSegmentFüllen(const Variant& segment, QString& gruppenArt)
{
    const QString schlüssel = ElementText(segment, 0);
    auto element = [&segment](qint32 i) { return ElementText(segment, i); };
    if (const int art = PersonenArt(schlüssel); art > 0) {
        // The number is the kind plus 8: "4PNHA" is kind 4 and gives "SG2Var12".
        gruppenArt = QStringLiteral("SG2Var%1").arg(art + 8);
        AdresseAusSegment(art, QStringLiteral("PNA"), segment);
    } else if (schlüssel == QLatin1String("4ADR1") && gruppenArt.startsWith(QLatin1String("SG2Var"))
        && gruppenArt.mid(6).toInt() >= 9) {
        // The digits start behind the six characters of "SG2Var"; 12 - 8 leads back to kind 4.
        // Numbers below 9 belong to no kind of the address page, and such an address is not taken
        // here.
        AdresseAusSegment(gruppenArt.mid(6).toInt() - 8, QStringLiteral("ADR"), segment);
    } else if (schlüssel == QLatin1String("4KND")) {
        // The child starts its group with null and its own segment, so that the diagnoses read
        // after it are appended from index 2 on.
        D::ElementAnhängen(m_kinder, Variant(SafeArray::of({Variant::null(), segment})));
        m_kindAktuell = m_kinder.asArray().upperBound();
        int zeile = 1;
        // The first child uses the blank row 1 of the laid-out grid; each later one gets a new row
        // at the end. Row and index in m_kinder thus stay equal.
        if (m_kindGesehen) {
            ui->grdKND->setRows(ui->grdKND->Rows() + 1);
            zeile = ui->grdKND->Rows() - 1;
        }
        m_kindGesehen = true;
        QStringList texte {QString::number(m_kindAktuell)};
        for (int c = 1; c <= 7; ++c)
            texte << element(c + 1);
        D::GridZeilenSetzen(ui->grdKND, zeile, {texte});
    } else if (schlüssel == QLatin1String("4CIDI") && m_kindGesehen) {
        // The group is taken out, extended and set back under the same index, which leaves the
        // extended group in m_kinder. Diagnoses that come before a child do not reach this branch.
        Variant gruppe = m_kinder.asArray().at(m_kindAktuell);
        D::ElementAnhängen(gruppe, segment);
        m_kinder.array().set(m_kindAktuell, gruppe);
    } else if (schlüssel == QLatin1String("4Q107")) {
        ui->txtZuzahlungstage->setText(element(3));
    } else if (schlüssel == QLatin1String("4MZUT")) {
        // Brought to two decimals: a stored "10" is shown, and later written, as "10.00".
        ui->txtZuzahlungProTag->setText(betrag(element(3)));
        ui->txtZuzahlungProTagWährung->setText(element(4));
    } else if (schlüssel == QLatin1String("4IMH4")) {
        ui->txtFeld_1->setText(element(3));
    } else if (schlüssel == QLatin1String("4IMR4")) {
        ui->txtFahrtkostenRück->setText(element(3));
    } else if (schlüssel == QLatin1String("4MZUF")) {
        ui->txtZuzahlungFahrtkosten->setText(betrag(element(3)));
        ui->txtWährungFahrtkosten->setText(element(4));
    } else if (schlüssel == QLatin1String("4M293")) {
        // The refund as stored.
        ui->txtErstattungsbetrag->setText(element(3));
        ui->txtWährungErstattungsbetrag->setText(element(4));
    } else {
        // What is left may still be a companion, a period or a therapy; its result decides whether
        // the segment counts as used.
        return EinzelSegmentFüllen(segment);
    }
    return true;
}

} // namespace quarzel01
