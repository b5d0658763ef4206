// SPDX-License-Identifier: GPL-3.0-or-later
// The tax sums form: SGA, SGB and SEU of one invoice of the prescription billing message.
#include "dialogs/prescription/prescription_300/steuersummen.h"

#include "ui_steuersummen.h"

#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "dialogs/prescription/prescription_300/gruppen_300.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/safe_array.h"

namespace rezept300
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;
namespace G = gruppen;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::Grid;
using platform::ui::TextBox;

namespace
{

// Fixed layout of one of the three grids, shared by loading, storing and editing. Column 0 holds
// the row number and is not counted in `spalten`, so `titel` has one entry more than that: SGA has
// 9 data columns and 10 captions.
struct Raster
{
    // Compared with the tag of each stored element to find the grid it belongs to.
    const char* tag;
    const char* schlüssel;
    // Data columns run from 1 to this number; column c is filled from element c + 1 of the
    // segment.
    int spalten;
    /// The column whose empty cell marks the blank row.
    int prüfSpalte;
    QStringList titel;
};

// 0 is SGA, 1 SGB, 2 SEU; the index is not checked. Inside the class the member `raster`, which
// returns the grid control, hides this function, hence the qualified calls `rezept300::raster(r)`.
const Raster& raster(int nummer)
{
    static const Raster r[3] = {{"SGA",
                                    "2SGA",
                                    9,
                                    3,
                                    {QString(),
                                        QStringLiteral("Produktart"),
                                        QStringLiteral("Anzahl"),
                                        QStringLiteral("Betrag brutto"),
                                        QStringLiteral("Abschlag"),
                                        QStringLiteral("Abzüge"),
                                        QStringLiteral("Zwischensumme"),
                                        QStringLiteral("Steuersatz"),
                                        QStringLiteral("Betrag USt."),
                                        QStringLiteral("Betrag netto")}},
        {"SGB", "2SGB", 2, 2, {QString(), QStringLiteral("Zu-/Abschlag"), QStringLiteral("Betrag")}},
        {"SEU",
            "2SEU",
            4,
            1,
            {QString(),
                QStringLiteral("Steuersatz"),
                QStringLiteral("Betrag netto"),
                QStringLiteral("Summe USt."),
                QStringLiteral("Kennzeichen")}}};
    return r[nummer];
}

// The key in front of the semicolon: "01; Abrechnung" gives "01". No selection (-1) and entry 0
// give an empty string, which callers treat as no choice.
QString vorSemikolon(const ComboBox* c)
{
    if (!c || c->ListIndex() <= 0)
        return {};
    return c->List(c->ListIndex()).section(QLatin1Char(';'), 0, 0).trimmed();
}

} // namespace

Steuersummen::Steuersummen(frmDialog* haupt)
    : Form(nullptr)
    , ui(std::make_unique<Ui::Steuersummen>())
    , m_haupt(haupt)
{
    // Must run before `verbinden`, which looks the buttons and grids up by their object names.
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    verbinden();
}

Steuersummen::~Steuersummen() = default;

ComboBox* Steuersummen::combo(const QString& name) const
{
    return findChild<ComboBox*>(name);
}

// The names must match those of the form file: callers use the grid without a null check.
Grid* Steuersummen::raster(int nummer) const
{
    static const char* namen[3] = {"grdSGA_0", "grdSGB_0", "grdSEU_0"};
    return findChild<Grid*>(QString::fromUtf8(namen[nummer]));
}

// Nine buttons and three grids end in the one handler `Knopf_Click`. The lambdas take r and i by
// value, since both loop variables are gone when a click arrives.
void Steuersummen::verbinden()
{
    static const char* knöpfe[3] = {"cmdSGA", "cmdSGB", "cmdSEU"};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i <= 2; ++i)
            if (auto* k = findChild<CommandButton*>(platform::ui::arrayElementName(QString::fromUtf8(knöpfe[r]), i)))
                connect(k, &CommandButton::Click, this, [this, r, i] { Knopf_Click(r, i); });
        // A double click on a row does the same as the grid's "ändern" button.
        connect(raster(r), &Grid::DblClick, this, [this, r] { Knopf_Click(r, 0); });
    }
    connect(ui->cmbSteuersummen_0, &CommandButton::Click, this, [this] { cmbSteuersummen_Click(); });
}

// The order is the column order: box i belongs to column i + 2, because column 1 holds the combo's
// key. `ändern` and `übernehmen` both rely on it.
QList<TextBox*> Steuersummen::sgaFelder() const
{
    return {
        ui->txtSGA_0, ui->txtSGA_1, ui->txtSGA_2, ui->txtSGA_3, ui->txtSGA_4, ui->txtSGA_5, ui->txtSGA_6, ui->txtSGA_7};
}

// Resets only what the form shows. The stored group and `msKennzeichen` stay, so it may run before
// a load and after a store.
void Steuersummen::SteuersummenInitialisieren()
{
    for (int r = 0; r < 3; ++r)
        D::GridInitialisieren(raster(r), rezept300::raster(r).titel, 1);
    for (ComboBox* c : {ui->cmbSGA_0, ui->cmbSGB_0, ui->cmbSEU_0})
        if (c->ListCount() > 0)
            c->setListIndex(0);
    QList<TextBox*> leeren = sgaFelder();
    leeren << ui->txtSEU_0 << ui->txtSEU_1 << ui->txtSEU_2;
    for (TextBox* t : leeren)
        t->setText(QString());
    // The "0" passes the amount check in `übernehmen`, so after a reset the choice in the combo
    // alone decides whether an SGB row is accepted.
    ui->txtSGB_0->setText(QStringLiteral("0"));
    // The caption is also state: `übernehmen` overwrites the current row only while it reads
    // "ändern".
    for (CommandButton* k : {ui->cmdSGA_2, ui->cmdSGB_2, ui->cmdSEU_2})
        k->setCaption(QStringLiteral("übernehmen"));
}

void Steuersummen::FormfelderFüllen(const QString& kennzeichen)
{
    // Kept for `SteuersummenÜbernehmen`, which writes the grids back under this key.
    msKennzeichen = kennzeichen;
    SteuersummenInitialisieren();
    QList<QStringList> zeilen[3];
    const Variant gruppe = m_haupt->mSteuersummen().Item(kennzeichen);
    for (const Variant& s : G::elemente(gruppe)) {
        const QString tag = G::tag(s);
        for (int r = 0; r < 3; ++r) {
            // Nested groups and segments with another tag, such as the head segment, get no grid
            // row.
            if (tag != QLatin1String(rezept300::raster(r).tag) || G::istGruppe(s))
                continue;
            // Rows are numbered per grid, so the second SGB row is "2" however many SGA rows stand
            // before it.
            QStringList z {QString::number(zeilen[r].size() + 1)};
            for (int c = 1; c <= rezept300::raster(r).spalten; ++c)
                z << G::text(s, c + 1);
            zeilen[r] << z;
        }
    }
    for (int r = 0; r < 3; ++r) {
        // A grid without segments keeps the state the reset gave it.
        if (zeilen[r].isEmpty())
            continue;
        Grid* g = raster(r);
        g->setRows(int(zeilen[r].size()) + 1);
        D::GridZeilenSetzen(g, 1, zeilen[r]);
    }
}

// All or nothing: the new group is built in `neu` and replaces the old one only in the last step,
// so a refusal halfway leaves the stored group as it was.
bool Steuersummen::SteuersummenÜbernehmen()
{
    auto& ablage = m_haupt->mSteuersummen();
    const Variant alt = ablage.Item(msKennzeichen);
    if (G::obergrenze(alt) < 1) {
        // Without the invoice's group no sums are stored: they would have no head segment.
        framework::dialog::Meldung(QStringLiteral("Zu dieser Rechnung sind keine Steuersummen vorhanden."),
            K::NurOK,
            QStringLiteral("Steuersummen"));
        return false;
    }
    // The first element and the head segment are carried over from the old group. The rest is
    // rebuilt from the grids: SGA rows first, then SGB, then SEU.
    std::vector<Variant> neu {alt.asArray().at(alt.asArray().lowerBound()), alt.asArray().at(1)};
    auto zellen = [this](int r, int zeile) {
        QStringList z;
        // The list starts at column 1, so z[0] is column 1 and z[8] column 9.
        for (int c = 1; c <= rezept300::raster(r).spalten; ++c)
            z << raster(r)->TextMatrix(zeile, c);
        return z;
    };
    for (int zeile = 1; zeile < raster(0)->Rows(); ++zeile) {
        const QStringList z = zellen(0, zeile);
        // These are columns 1, 3 and 5 to 9; "Anzahl" (z[1]) and "Abschlag" (z[3]) may stay empty.
        // A blank row fails here too.
        for (int c : {0, 2, 4, 5, 6, 7, 8})
            if (z[c].isEmpty()) {
                framework::dialog::Meldung(QStringLiteral("Eine Pflichkomponente ist im SGA nicht gefüllt"), K::NurOK);
                return false;
            }
        neu.push_back(G::segment(QStringLiteral("2SGA"), z));
    }
    for (int zeile = 1; zeile < raster(1)->Rows(); ++zeile) {
        const QStringList z = zellen(1, zeile);
        // Incomplete SGB rows are left out without a message, so an invoice may have no surcharges
        // or deductions at all.
        if (!z[0].isEmpty() && !z[1].isEmpty())
            neu.push_back(G::segment(QStringLiteral("2SGB"), z));
    }
    for (int zeile = 1; zeile < raster(2)->Rows(); ++zeile) {
        const QStringList z = zellen(2, zeile);
        // In SEU all four columns are mandatory.
        for (const QString& t : z)
            if (t.isEmpty()) {
                framework::dialog::Meldung(QStringLiteral("Eine Pflichkomponente ist im SEU nicht gefüllt"), K::NurOK);
                return false;
            }
        neu.push_back(G::segment(QStringLiteral("2SEU"), z));
    }
    // The old lower bound is kept so that the head segment stays at index 1, where the next store
    // looks for it.
    ablage.setItem(msKennzeichen, Variant(SafeArray::of(std::move(neu), alt.asArray().lowerBound())));
    return true;
}

void Steuersummen::cmbSteuersummen_Click()
{
    // A refused store keeps the form open with its rows; the message is neither saved nor closed.
    if (!SteuersummenÜbernehmen())
        return;
    // The grids can be emptied now because their rows are already in `mSteuersummen`.
    SteuersummenInitialisieren();
    m_haupt->SteuersummenSpeichern();
    hide();
}

void Steuersummen::Knopf_Click(int r, int index)
{
    if (index == 0)
        ändern(r);
    else if (index == 1)
        löschen(r);
    else
        übernehmen(r);
}

void Steuersummen::ändern(int r)
{
    Grid* g = raster(r);
    // With the heading or no row current, the first data row is taken.
    if (g->Row() < 1)
        g->setRow(1);
    const int zeile = g->Row();
    auto zelle = [g, zeile](int c) { return g->TextMatrix(zeile, c); };
    if (r == 0) {
        // From here on `übernehmen` writes back into the current row instead of adding one.
        ui->cmdSGA_2->setCaption(QStringLiteral("ändern"));
        D::ComboSchlüsselAuswählen(ui->cmbSGA_0, zelle(1));
        const QList<TextBox*> f = sgaFelder();
        for (int i = 0; i < f.size(); ++i)
            f[i]->setText(zelle(i + 2));
    } else if (r == 1) {
        ui->cmdSGB_2->setCaption(QStringLiteral("ändern"));
        D::ComboSchlüsselAuswählen(ui->cmbSGB_0, zelle(1));
        ui->txtSGB_0->setText(zelle(2));
    } else {
        ui->cmdSEU_2->setCaption(QStringLiteral("ändern"));
        ui->txtSEU_0->setText(zelle(1));
        ui->txtSEU_1->setText(zelle(2));
        ui->txtSEU_2->setText(zelle(3));
        D::ComboSchlüsselAuswählen(ui->cmbSEU_0, zelle(4));
    }
}

// Removes the row in the grid, stores the group at once and loads it again; the message itself is
// not saved here.
void Steuersummen::löschen(int r)
{
    Grid* g = raster(r);
    if (g->Row() < 1)
        g->setRow(1);
    // Two rows are the heading and the only data row. That one is emptied instead of removed, so
    // row 1 exists for the next entry.
    if (g->Rows() > 2) {
        g->RemoveItem(g->Row());
    } else {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
    }
    SteuersummenÜbernehmen();
    // Reloading renumbers the rows after a successful store. After a refused one it shows the
    // stored rows again, the deleted one included.
    FormfelderFüllen(msKennzeichen);
}

// Changes the grid only; the group follows when `SteuersummenÜbernehmen` runs.
void Steuersummen::übernehmen(int r)
{
    CommandButton* knopf = r == 0 ? ui->cmdSGA_2 : r == 1 ? ui->cmdSGB_2 : ui->cmdSEU_2;
    QStringList werte;
    if (r == 0) {
        // Nothing is checked for SGA at this point; an empty mandatory value is reported when the
        // group is stored.
        werte << vorSemikolon(ui->cmbSGA_0);
        for (TextBox* t : sgaFelder())
            werte << t->Text();
    } else if (r == 1) {
        // "<keine Auswahl>" holds no ";" and counts as missing.
        if (ui->txtSGB_0->Text().isEmpty() || vorSemikolon(ui->cmbSGB_0).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Angabe fehlt"), K::NurOK);
            return;
        }
        werte << vorSemikolon(ui->cmbSGB_0) << ui->txtSGB_0->Text();
    } else {
        if (ui->txtSEU_0->Text().isEmpty() || ui->txtSEU_1->Text().isEmpty() || ui->txtSEU_2->Text().isEmpty())
            return;
        // The mark is a single character, the first of the combo's text. Without a selection it is
        // empty, which storing refuses.
        werte << ui->txtSEU_0->Text() << ui->txtSEU_1->Text() << ui->txtSEU_2->Text()
              << (ui->cmbSEU_0->ListIndex() >= 0 ? ui->cmbSEU_0->Text().left(1) : QString());
    }
    Grid* g = raster(r);
    int zeile;
    // Three targets: the current row while changing, the blank row 1 of an empty grid, or a new
    // row at the end. With a heading and three filled rows, `Rows()` goes from 4 to 5 and the
    // entry lands in row 4.
    if (knopf->Caption() == QStringLiteral("ändern") && g->Row() >= 1) {
        zeile = g->Row();
    } else if (g->Rows() == 2 && g->TextMatrix(1, rezept300::raster(r).prüfSpalte).isEmpty()) {
        zeile = 1;
    } else {
        g->setRows(g->Rows() + 1);
        zeile = g->Rows() - 1;
        g->setRow(zeile);
    }
    // Column 0 is not written here; `FormfelderFüllen` sets the row numbers at the next load.
    for (int c = 0; c < werte.size(); ++c)
        D::GridZelleSetzen(g, c + 1, zeile, werte[c]);
    if (r == 0)
        for (TextBox* t : sgaFelder())
            t->setText(QString());
    else if (r == 1)
        ui->txtSGB_0->setText(QString());
    else
        for (TextBox* t : {ui->txtSEU_0, ui->txtSEU_1, ui->txtSEU_2})
            t->setText(QString());
    if (ComboBox* c = r == 0 ? ui->cmbSGA_0 : r == 1 ? ui->cmbSGB_0 : ui->cmbSEU_0; c->ListCount() > 0)
        c->setListIndex(0);
    // Ends the change, so the next entry is a new row again.
    knopf->setCaption(QStringLiteral("übernehmen"));
}

} // namespace rezept300
