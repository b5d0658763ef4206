// SPDX-License-Identifier: GPL-3.0-or-later
// The three assignment grids of the user maintenance: clients ("Mandanten"), source systems
// ("Vorsysteme") and the programs hidden from the user ("Module").
#include "ui_frm_dialog.h"

#include "dialogs/administration/benutzer/benutzer_regeln.h"
#include "dialogs/administration/benutzer/frm_dialog.h"
#include "dialogs/administration/benutzer/frm_dialog_p.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace
{

// Builds the three assignment grids, marks them from the user record, switches marks on a click
// and turns them back into values for the save. While a record is edited the grid cells themselves
// hold the state, so the write methods read the cells again. Clients are marked with "X" or an
// empty cell, the other two grids with "Wahr" or "Falsch". In the client and source system grids
// row 1 stands for "all", so list entry i sits in row i + 2; programs start at row 1. Each grid
// must be built before it is read into, because reading mostly just adds marks.
const QString X = QStringLiteral("X");
const QString Wahr = QStringLiteral("Wahr");
const QString Falsch = QStringLiteral("Falsch");

using feldwert::text;

using feldwert::felder;

/// The rows of RecordSetLesen on a fresh object of the class.
std::vector<std::vector<Variant>> lesen(
    const QString& klasse, std::initializer_list<const char*> namen, const QString& bedingung)
{
    const auto objekt = D::ServerObjektErzeugen(klasse);
    const Variant zeilen = platform::automation::callMethod(
        objekt, QStringLiteral("RecordSetLesen"), {felder(namen), Variant(bedingung)});
    std::vector<std::vector<Variant>> ergebnis;
    // A result without rows gives an empty list, so callers need no check of their own.
    if (!zeilen.isArray())
        return ergebnis;
    const SafeArray& a = zeilen.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray())
            continue;
        const SafeArray& z = a.at(i).asArray();
        std::vector<Variant> zeile;
        // Server columns count from 1, the returned row from 0: for the names Kennung,
        // Bezeichnung, Nummer the caller finds them at [0], [1] and [2].
        for (qint32 k = 1; k <= z.upperBound(); ++k)
            zeile.push_back(z.at(k));
        ergebnis.push_back(std::move(zeile));
    }
    return ergebnis;
}

} // namespace

// Clients.

void frmDialog::MandantenLaden()
{
    // The setting decides which class supplies the clients: "KK" in any spelling takes
    // Krankenkasse, everything else Krankenhaus.
    const bool kk = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
    const auto objekt = D::ServerObjektErzeugen(kk ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus"));
    platform::automation::callMethod(
        objekt, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("IK")), Variant(true)});
    const Variant liste = platform::automation::getProperty(objekt, QStringLiteral("Liste"));
    m_mandanten.clear();
    if (liste.isArray()) {
        const SafeArray& a = liste.asArray();
        // Index 0 is never read as a client, even when the array starts there.
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
            if (!a.at(i).isArray())
                continue;
            const SafeArray& z = a.at(i).asArray();
            const QString eintrag = text(z.at(1));
            const qsizetype trenner = eintrag.indexOf(QLatin1Char(';'));
            // An entry has the form "IK; Name", and the offset 2 skips the semicolon and the
            // blank. "123; Klinik" has its semicolon at 3, giving "123" and "Klinik". Without a
            // semicolon the whole text is the IK and the name stays empty.
            m_mandanten.push_back({platform::automation::toLong(z.at(0)),
                trenner < 0 ? eintrag : eintrag.left(trenner),
                trenner < 0 ? QString() : eintrag.mid(trenner + 2)});
        }
    }
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    // The grid must follow each reload, since rows and m_mandanten are matched by position only.
    MandantenGridAufbauen();
}

// GridZelleSetzen takes the column before the row, while setTextMatrix and TextMatrix take the row
// first.
void frmDialog::MandantenGridAufbauen()
{
    platform::ui::Grid* g = ui->grdMandant;
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("IK"),
            QStringLiteral("Name"),
            QStringLiteral("Berechtigung"),
            QStringLiteral("Nummer KTS")},
        int(m_mandanten.size()) + 1);
    // This row gets no number in column 4. It is handled apart from the clients when marks are
    // read and written.
    D::GridZelleSetzen(g, 1, 1, QStringLiteral("<alle Mandanten>"));
    for (size_t i = 0; i < m_mandanten.size(); ++i) {
        const int zeile = int(i) + 2;
        D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
        D::GridZelleSetzen(g, 1, zeile, m_mandanten[i].ik);
        D::GridZelleSetzen(g, 2, zeile, m_mandanten[i].name);
        // MandantenSchreiben takes the client numbers from this column, not from m_mandanten.
        D::GridZelleSetzen(g, 4, zeile, QString::number(m_mandanten[i].nummer));
    }
}

void frmDialog::MandantenInitialisieren()
{
    // In the "KK" setting the marks stay as they are; otherwise column 3 is emptied, including the
    // row for all clients.
    if (D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() != QLatin1String("KK"))
        for (int r = 1; r < ui->grdMandant->Rows(); ++r)
            ui->grdMandant->setTextMatrix(r, 3, QString());
    ui->txtSucheIK->setText(QString());
}

void frmDialog::MandantenLesen(const QString& berechtigung)
{
    // Only marks are set below and none removed, so the grid is rebuilt first to drop those of the
    // previous user.
    MandantenGridAufbauen();
    platform::ui::Grid* g = ui->grdMandant;
    // The mark for all clients and those of single clients are set independently of each other.
    if (benutzer::AlleMandanten(berechtigung))
        g->setTextMatrix(1, 3, X);
    for (size_t i = 0; i < m_mandanten.size(); ++i)
        if (benutzer::MandantEnthalten(berechtigung, m_mandanten[i].nummer))
            g->setTextMatrix(int(i) + 2, 3, X);
}

QString frmDialog::MandantenSchreiben() const
{
    const platform::ui::Grid* g = ui->grdMandant;
    QStringList nummern;
    // Starts at row 2, because row 1 is passed on separately as the flag for all clients. Marked
    // rows with the numbers 7 and 12 give the list "7", "12"; rows without a number are left out.
    for (int r = 2; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 3) == X && !g->TextMatrix(r, 4).trimmed().isEmpty())
            nummern << g->TextMatrix(r, 4).trimmed();
    return benutzer::MandantenText(g->Rows() > 1 && g->TextMatrix(1, 3) == X, nummern);
}

void frmDialog::MandantenKlick()
{
    platform::ui::Grid* g = ui->grdMandant;
    // Marks change only while a record is being edited, and row 0 is the heading.
    if (!imBearbeiten() || g->Cols() < 3 || g->Row() < 1)
        return;
    const int spalte = g->Col();
    // A click in any column switches column 3 of the current row.
    g->setTextMatrix(g->Row(), 3, g->TextMatrix(g->Row(), 3) == X ? QString() : X);
    g->setCol(spalte);
}

void frmDialog::SucheIK()
{
    platform::ui::Grid* g = ui->grdMandant;
    const QString ik = ui->txtSucheIK->Text();
    // The IK must match exactly; a part of it finds nothing.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == ik) {
            g->setRow(r);
            g->setCol(1);
            return;
        }
    // Without a match the cursor goes to the last row.
    g->setRow(g->Rows() - 1);
}

void frmDialog::NurIK()
{
    platform::ui::Grid* g = ui->grdMandant;
    if (g->Cols() < 3)
        return;
    const QString ik = ui->txtSucheIK->Text();
    // Replaces all marks instead of adding one: every row with another IK loses its mark, the row
    // for all clients included. An IK that matches no row clears the whole column.
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 3, g->TextMatrix(r, 1) == ik ? X : QString());
}

// Source systems.

void frmDialog::VorsystemeAufbauen()
{
    const auto zeilen
        = lesen(QStringLiteral("Vorsystem"), {"Kennung", "Bezeichnung", "Nummer"}, QStringLiteral("WHERE Nummer > 0"));
    // The map stores the grid row of each system, so it is only valid together with the grid built
    // here and both are renewed at once.
    m_vorsysteme.clear();
    platform::ui::Grid* g = ui->grdVorsystem;
    D::GridInitialisieren(
        g, {QString(), QStringLiteral("Vorsystem"), QStringLiteral("Berechtigung")}, int(zeilen.size()) + 1);
    D::GridZelleSetzen(g, 1, 1, QStringLiteral("alle Vorsysteme"));
    D::GridZelleSetzen(g, 2, 1, Falsch);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int zeile = int(i) + 2;
        const QString kennung = text(zeilen[i][0]);
        m_vorsysteme.insert(kennung, {zeile, kennung});
        D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
        // The Kennung has to stand before the first semicolon, since VorsystemeSchreiben cuts it
        // out of this cell to find the system again.
        D::GridZelleSetzen(g, 1, zeile, kennung + QStringLiteral("; ") + text(zeilen[i][1]));
        D::GridZelleSetzen(g, 2, zeile, Falsch);
    }
}

// Only sets "Wahr" and never "Falsch", so marks already in the grid remain. A value that is no
// array changes nothing.
void frmDialog::VorsystemeLesen(const Variant& paare)
{
    if (!paare.isArray())
        return;
    const SafeArray& a = paare.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        // Number and Kennung are expected at 1 and 2, so a shorter entry is skipped before it is
        // accessed.
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() < 2)
            continue;
        const SafeArray& p = a.at(i).asArray();
        const qint32 nummer = platform::automation::toLong(p.at(1));
        // Number 0 means all systems and marks row 1. A positive number marks the row found by the
        // Kennung, not by the number; negative numbers are ignored.
        if (nummer == 0) {
            ui->grdVorsystem->setTextMatrix(1, 2, Wahr);
        } else if (nummer > 0) {
            // A system that no longer exists marks nothing.
            const auto it = m_vorsysteme.constFind(text(p.at(2)));
            if (it != m_vorsysteme.constEnd())
                ui->grdVorsystem->setTextMatrix(it->first, 2, Wahr);
        }
    }
}

Variant frmDialog::VorsystemeSchreiben() const
{
    const platform::ui::Grid* g = ui->grdVorsystem;
    const bool alle = g->Rows() > 1 && g->TextMatrix(1, 2) == Wahr;
    std::vector<std::pair<qint32, QString>> markiert;
    for (int r = 2; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 2) != Wahr)
            continue;
        // "KIS; Text" gives the key "KIS", which leads to the stored pair of row and Kennung.
        const auto it = m_vorsysteme.constFind(g->TextMatrix(r, 1).section(QLatin1Char(';'), 0, 0));
        if (it != m_vorsysteme.constEnd())
            markiert.push_back(*it);
    }
    // The single marks are handed over even when "all" is set; the rule function decides what
    // becomes of them.
    return benutzer::VorsystemZuordnung(alle, markiert);
}

void frmDialog::VorsystemKlick()
{
    schalterUmschalten(ui->grdVorsystem, 2);
}

// Programs.

void frmDialog::ModuleAufbauen()
{
    const auto zeilen = lesen(QStringLiteral("Modul"),
        {"ProgrammName", "ModulTyp", "Bezeichnung", "Kennung", "Nummer"},
        QStringLiteral("WHERE ModulTyp IN ('D', 'K', 'C', 'S') ORDER BY ModulTyp, ProgrammName"));
    m_module.clear();
    m_modulReihe.clear();
    platform::ui::Grid* g = ui->grdModul;
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("Dialog"),
            QStringLiteral("Typ"),
            QStringLiteral("Anzeige"),
            QStringLiteral("Kennung")},
        std::max(int(zeilen.size()), 1));
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int zeile = int(i) + 1;
        // The values follow the member order of Modul and not that of the query, hence the indexes
        // 1, 2, 3, 0. A null number becomes 0.
        Modul m {text(zeilen[i][1]),
            text(zeilen[i][2]),
            text(zeilen[i][3]),
            text(zeilen[i][0]),
            false,
            zeile,
            platform::automation::toLong(zeilen[i][4].isNull() ? Variant(0) : zeilen[i][4])};
        D::GridZelleSetzen(g, 0, zeile, QString::number(m.nummer));
        D::GridZelleSetzen(g, 1, zeile, m.programmName);
        D::GridZelleSetzen(g, 2, zeile, benutzer::ModulTypText(m.typ));
        // Programs count as shown until ModuleLesen marks them as hidden.
        D::GridZelleSetzen(g, 3, zeile, Wahr);
        D::GridZelleSetzen(g, 4, zeile, m.kennung);
        // Keeps the server's order by type and program name for the start program list, because
        // the map itself is sorted by key.
        m_modulReihe.push_back(m.kennung.toUpper());
        // The key is in upper case so that ModuleLesen finds a program however its Kennung is
        // spelled; the record keeps the original spelling for display and saving.
        m_module.insert(m.kennung.toUpper(), m);
    }
    ui->cmbStartModul->Clear();
    ui->cmbStartModul->AddItem(QStringLiteral("<keine Auswahl>"));
    // Number 0 stands for "no start program" in SteuerungSchreiben.
    ui->cmbStartModul->setItemData(0, 0);
    for (const QString& k : m_modulReihe) {
        const Modul& m = m_module[k];
        ui->cmbStartModul->AddItem(m.kennung + QStringLiteral("; ") + m.programmName);
        ui->cmbStartModul->setItemData(ui->cmbStartModul->NewIndex(), m.nummer);
    }
    ui->cmbStartModul->setListIndex(0);
}

// The value lists the hidden programs. Flags are first collected in m_module and then copied to
// the grid: "abc" finds the key "ABC", and that row changes to "Falsch". The flags are only ever
// set here; ModuleAufbauen clears them by building the map anew.
void frmDialog::ModuleLesen(const Variant& zuordnung)
{
    if (zuordnung.isArray()) {
        const SafeArray& a = zuordnung.asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
            const QString k = text(a.at(i));
            if (k.isEmpty())
                continue;
            // An identification without a program keeps its flag without a row.
            auto it = m_module.find(k.toUpper());
            // Row 0 marks the entry as having no line in the grid, and the loop below passes over
            // it.
            if (it == m_module.end())
                it = m_module.insert(k.toUpper(), Modul {{}, {}, {}, {}, false, 0, 0});
            it->versteckt = true;
        }
    }
    platform::ui::Grid* g = ui->grdModul;
    g->setVisible(false);
    for (const Modul& m : std::as_const(m_module))
        if (m.zeile > 0)
            g->setTextMatrix(m.zeile, 3, m.versteckt ? Falsch : Wahr);
    g->setVisible(true);
}

Variant frmDialog::ModuleSchreiben() const
{
    QStringList versteckt;
    const platform::ui::Grid* g = ui->grdModul;
    // Reads the cells and not the versteckt flag, because clicks change only the grid. The result
    // follows the sorted keys of the map, not the rows on screen.
    for (const Modul& m : m_module)
        if (m.zeile > 0 && m.zeile < g->Rows() && g->TextMatrix(m.zeile, 3) == Falsch
            && !g->TextMatrix(m.zeile, 4).isEmpty())
            versteckt << m.kennung;
    return benutzer::ModulZuordnung(versteckt);
}

void frmDialog::ModulKlick()
{
    schalterUmschalten(ui->grdModul, 3);
}

void frmDialog::schalterUmschalten(platform::ui::Grid* g, int schalterSpalte)
{
    // Outside editing, or with the cursor on the heading, nothing changes.
    if (!imBearbeiten() || g->Row() < 1)
        return;
    const int spalte = g->Col();
    // Only "Falsch" turns into "Wahr"; any other content, an empty cell included, becomes
    // "Falsch".
    g->setTextMatrix(g->Row(), schalterSpalte, g->TextMatrix(g->Row(), schalterSpalte) == Falsch ? Wahr : Falsch);
    g->setCol(spalte);
}

void frmDialog::ModuleUmschalten(bool anzeigen)
{
    if (!imBearbeiten())
        return;
    platform::ui::Grid* g = ui->grdModul;
    const int zeile = g->Row();
    const int spalte = g->Col();
    const QString typ = ui->cmbModulTyp->Text();
    // Changes only rows of the chosen type that still have the opposite flag. With "Daten" and
    // anzeigen false, a "Wahr" in such a row becomes "Falsch", and rows of other types stay
    // untouched.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == typ && g->TextMatrix(r, 3) == (anzeigen ? Falsch : Wahr))
            g->setTextMatrix(r, 3, anzeigen ? Wahr : Falsch);
    // Puts the cursor back on the cell that was current before the change.
    g->setRow(zeile);
    g->setCol(spalte);
}
