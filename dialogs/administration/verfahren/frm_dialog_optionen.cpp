// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure dialog's options: the type and the tabs it shows, the law and its lists, the
// base procedure of type "V", the layout shown for browsing, the file types and the note.
#include "ui_frm_dialog.h"

#include "dialogs/administration/verfahren/formular_werte.h"
#include "dialogs/administration/verfahren/frm_dialog.h"
#include "dialogs/administration/verfahren/frm_dialog_p.h"
#include "dialogs/administration/verfahren/verfahren_logik.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

using verfahren::werte::anzahl;
using verfahren::werte::element;
using verfahren::werte::text;
using verfahren::werte::zahl;

namespace
{

/// The tabs of each kind: record procedures, field procedures, every other type.
enum Tab { Allgemein, Datei, Nachricht, Nachrichtentyp, Felder, Feldkennung, Kennungen, Dateitypen };

// Heading for both error messages in basisÜbernehmen; the line below it says whether the name or
// the row was not found.
const QString kBasisTitel = QStringLiteral("Rererenziertes Verfahren (Basis)");

} // namespace

// Adapts tabs and frames to the chosen type, and for "V" also pulls in the base procedure's
// values. While m_synchron is set the code itself is changing controls, so the call is ignored.
void frmDialog::typWechseln()
{
    if (m_synchron)
        return;
    const QString t = typ();
    const bool satz = t == QLatin1String("S");
    const bool feld = t == QLatin1String("F");
    // One set of options serves every kind, so switching the type never loses a value.
    platform::ui::TabControl* tabs = ui->tabVerfahren;
    // Allgemein and Dateitypen appear in neither loop, so their visibility does not change here. A
    // type other than "S" and "F", such as "V", hides the tabs of both groups.
    for (int i : {Datei, Nachricht, Nachrichtentyp, Felder})
        tabs->setTabVisible(i, satz);
    for (int i : {Feldkennung, Kennungen})
        tabs->setTabVisible(i, feld);
    const bool basis = t == QLatin1String("V");
    ui->fraBasis->setVisible(basis);
    ui->fraGesetz->setEnabled(!basis);
    ui->chkAufhebungszeichen->setEnabled(!basis && ui->comGesetz->isEnabled());
    ui->chkZeilenumbruch->setEnabled(!basis && ui->comGesetz->isEnabled());
    // Has no effect until a base has been chosen, because basisÜbernehmen returns while m_basis is
    // empty.
    if (basis)
        basisÜbernehmen();
}

// Moves the law cursor in m_manager to the selected entry and rebuilds the lists that depend on
// it. That cursor is shared state: basisÜbernehmen and kennungenZeigen read the chosen law from
// it, so it has to follow comGesetz.
void frmDialog::gesetzWechseln()
{
    const int i = ui->comGesetz->ListIndex();
    // Cleared before the check for a selection, so without a law the lists stay empty instead of
    // offering entries of the previous one.
    ui->comVersandeinheit->Clear();
    ui->comNachrichtentyp->Clear();
    ui->comFelderNachrichtentyp->Clear();
    ui->comFelderSegment->Clear();
    if (i < 0) {
        // Position 0 stands for "no law"; the other methods test Position() > 0 before they ask
        // the law for its lists.
        m_manager.gesetze.Move(0);
        kennungSegmenteFüllen();
        return;
    }
    // The list counts from 0 and the cursor from 1: the first entry, index 0, is law 1.
    m_manager.gesetze.Move(i + 1);
    kennungSegmenteFüllen();
    // The entries are added in cursor order, so entry k ends up at list index k - 1.
    // basisÜbernehmen relies on this when it selects a unit by its position.
    if (auto ve = m_manager.gesetze.VersandeinheitsTypen())
        for (qint32 k = 1; k <= ve->Count(); ++k) {
            ve->Move(k);
            ui->comVersandeinheit->AddItem(ve->TabellenNameAnzeige());
        }
    if (auto nt = m_manager.gesetze.Nachrichten())
        for (qint32 k = 1; k <= nt->Count(); ++k) {
            nt->Move(k);
            ui->comNachrichtentyp->AddItem(nt->NameAnzeige());
            ui->comFelderNachrichtentyp->AddItem(nt->NameAnzeige());
        }
}

void frmDialog::referenzListeFüllen()
{
    // Filled once per program run: procedures created later appear after a new start.
    if (m_basisGefüllt)
        return;
    m_basisGefüllt = true;
    // Keeps basisWählen from reacting to the changes of the list below, which would otherwise
    // overwrite m_basis.
    m_synchron = true;
    ui->comBasis->Clear();
    // The placeholder takes index 0, so real names start at 1. basisWählen and the search in
    // basisÜbernehmen both depend on that.
    ui->comBasis->AddItem(QStringLiteral("<keine Auswahl>"));
    // The field list starts with an empty element so that the fields count from 1; the name is
    // therefore element 1 of each row.
    const Variant namen = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Name"))})), Variant(QString())});
    for (qint32 i = 1; i <= anzahl(namen); ++i)
        ui->comBasis->AddItem(text(element(element(namen, i), 1)));
    ui->comBasis->setListIndex(0);
    m_synchron = false;
}

// Index 0 (the placeholder) and -1 (no selection) both empty m_basis and leave the law and the
// options as they are; a real name is adopted at once.
void frmDialog::basisWählen()
{
    if (m_synchron)
        return;
    const int i = ui->comBasis->ListIndex();
    m_basis = i <= 0 ? QString() : ui->comBasis->List(i);
    if (i > 0)
        basisÜbernehmen();
}

// Copies the law, the unit and the two check boxes from the procedure named in m_basis into the
// form. It finds the name in the list, reads its row, and derives the law from the unit, since the
// row holds only the unit's number.
void frmDialog::basisÜbernehmen()
{
    if (m_basis.isEmpty())
        return;
    int gefunden = 0;
    // Compares without regard to case and stops at the first match. The search skips the
    // placeholder at 0, so gefunden == 0 can mean "not in the list".
    for (int i = 1; i < ui->comBasis->ListCount() && gefunden == 0; ++i)
        if (ui->comBasis->List(i).toUpper() == m_basis.toUpper())
            gefunden = i;
    // Set for the rest of the method, because selecting an entry in comBasis would otherwise call
    // back into this method through basisWählen. Each way out below has to reset it.
    m_synchron = true;
    if (gefunden == 0) {
        Meldung(kBasisTitel + QStringLiteral("\r\n\r\nName unbekannt: ") + m_basis, Knöpfe::Kritisch);
        ui->comBasis->setListIndex(0);
        m_synchron = false;
        return;
    }
    const Variant zeile = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("FelderLesen"),
        {Variant(SafeArray::of({Variant(),
             Variant(QStringLiteral("VersandeinheitsTypNr")),
             Variant(QStringLiteral("AufhebungszeichenBeiTextfeldern")),
             Variant(QStringLiteral("MitZeilenumbruch"))})),
            Variant(QStringLiteral("Name = ") + D::SQLText(m_basis))});
    // Three fields behind the empty element 0 give an upper bound of 3; a smaller one means the
    // row cannot be read by the indexes used below.
    if (!zeile.isArray() || zeile.asArray().upperBound() < 3) {
        Meldung(kBasisTitel + QStringLiteral("\r\n\r\nEintrag unbekannt: ") + m_basis, Knöpfe::Kritisch);
    } else {
        const qint32 ve = zahl(element(zeile, 1));
        if (ve != 0) {
            // The unit leads to its law: the cursor moves to the unit, whose GesetzesVorlage then
            // positions the law. A law at position 4 is list index 3, and position 0 gives -1, no
            // selection.
            m_manager.versandeinheiten.MoveNr(ve);
            m_manager.gesetze.MoveNr(m_manager.versandeinheiten.GesetzesVorlage());
            ui->comGesetz->setListIndex(m_manager.gesetze.Position() - 1);
            // Must run before the unit is selected, since it clears comVersandeinheit and fills it
            // with the units of the new law.
            gesetzWechseln();
            if (auto liste = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.VersandeinheitsTypen() : nullptr) {
                liste->MoveNr(ve);
                ui->comVersandeinheit->setListIndex(liste->Position() - 1);
            }
        } else {
            // A base without a unit yields no law either, so the selection is removed and the
            // dependent lists are emptied.
            ui->comGesetz->setListIndex(-1);
            gesetzWechseln();
        }
        ui->chkAufhebungszeichen->setValue(platform::automation::toBoolean(element(zeile, 2)) ? 1 : 0);
        ui->chkZeilenumbruch->setValue(platform::automation::toBoolean(element(zeile, 3)) ? 1 : 0);
    }
    // Also reached after the "Eintrag unbekannt" message: the name stays selected although no
    // values were copied.
    ui->comBasis->setListIndex(gefunden);
    m_synchron = false;
}

// Rebuilds the grid of identifications from m_feldDefinition, one row per entry, resolving field
// and catalogue numbers to names. Column 0 holds the running number.
void frmDialog::kennungenZeigen()
{
    platform::ui::Grid* g = ui->grdKennungen;
    const qint32 n = anzahl(m_feldDefinition);
    // One header row plus at least one data row: 3 entries give 4 rows, none gives 2, the second
    // of them blank.
    g->setRows(std::max(n, 1) + 1);
    // Without entries the loop below writes nothing, so row 1 would keep its former content.
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
    for (qint32 r = 1; r <= n; ++r) {
        const Variant e = element(m_feldDefinition, r);
        const qint32 referenz = zahl(element(e, 2));
        QString segment, feld;
        if (referenz <= 0) {
            // References of 0 and below denote pseudo fields, with the negated number as index: 0
            // is the first name, -2 the third. An index past the end shows an empty cell.
            segment = -referenz < verfahren::PseudoFelder().size() ? verfahren::PseudoFelder()[-referenz] : QString();
        } else {
            // A field of a table the chosen law lacks still shows its column, length and
            // the rest: "Ändern" loads the row from the grid, and empty cells would turn the
            // identification's values into 0 on the next "Übernehmen".
            segment = m_manager.feldTabelle.value(referenz);
            if (auto felder = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Segmente(segment) : nullptr) {
                felder->MoveNr(referenz);
                feld = felder->FeldNameAnzeige();
            }
        }
        // The entry holds only the catalogue's number; if the cursor finds no position for it, the
        // cell reads "Keiner".
        m_manager.kataloge.MoveNr(zahl(element(e, 5)));
        const QString katalog
            = m_manager.kataloge.Position() > 0 ? m_manager.kataloge.Bezeichnung() : QStringLiteral("Keiner");
        const QStringList zellen {text(element(e, 1)),
            segment,
            feld,
            QString::number(zahl(element(e, 3))),
            QString::number(zahl(element(e, 4))),
            katalog,
            text(element(e, 6)),
            text(element(e, 7))};
        D::GridZelleSetzen(g, 0, r, QString::number(r));
        for (int k = 0; k < zellen.size(); ++k)
            D::GridZelleSetzen(g, k + 1, r, zellen[k]);
    }
}

// Puts the file type tab back to its empty state, input fields and grid alike. m_dateitypZeile = 0
// means that the next dateitypÜbernehmen adds a row instead of replacing one.
void frmDialog::dateitypenLeeren()
{
    for (platform::ui::TextBox* t : {ui->txtDtKennung, ui->txtDtEingabe, ui->txtDtAusgabe})
        t->setText(QString());
    ui->chkDtOptional->setValue(0);
    ui->chkDtWiederholbar->setValue(0);
    ui->cmdDtHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
    m_dateitypZeile = 0;
    // The order of the columns is fixed: the reading, writing and editing methods address them by
    // number, from 1 for Kennung to 5 for Wiederholbar.
    D::GridInitialisieren(ui->grdDateitypen,
        {QString(),
            QStringLiteral("Kennung"),
            QStringLiteral("DateiMusterEingabe"),
            QStringLiteral("DateiMusterAusgabe"),
            QStringLiteral("Optional"),
            QStringLiteral("Wiederholbar")},
        1);
}

// Fills the grid from the stored file types. It expects a grid emptied beforehand, since with no
// entries it neither reduces the rows nor clears row 1.
void frmDialog::dateitypenLesen(const Variant& typen)
{
    const qint32 n = anzahl(typen);
    platform::ui::Grid* g = ui->grdDateitypen;
    if (n > 1)
        g->setRows(n + 1);
    for (qint32 r = 1; r <= n; ++r) {
        const Variant e = element(typen, r);
        for (qint32 k = 1; k <= 6; ++k) {
            // Element k goes to column k - 1, so element 1, the running number, lands in column 0.
            // Booleans become "Wahr" or "Falsch", the words dateitypenSchreiben compares against.
            const Variant v = element(e, k);
            D::GridZelleSetzen(g,
                k - 1,
                r,
                v.isBoolean() ? (v.asBoolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch")) : text(v));
        }
    }
    ui->tabVerfahren->setTabText(Dateitypen, QStringLiteral("Dateitypen (") + QString::number(n) + QLatin1Char(')'));
}

// Turns the grid back into the nested list that dateitypenLesen takes. Rows without a Kennung are
// left out, which also drops the blank row of an empty grid.
Variant frmDialog::dateitypenSchreiben() const
{
    const platform::ui::Grid* g = ui->grdDateitypen;
    std::vector<Variant> einträge;
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 1).isEmpty())
            continue;
        // Numbers come from the entries collected so far, not from column 0: if only rows 1 and 3
        // are filled, they are written as 1 and 2.
        einträge.push_back(SafeArray::of({Variant(),
            Variant(qint32(einträge.size() + 1)),
            Variant(g->TextMatrix(r, 1)),
            Variant(g->TextMatrix(r, 2)),
            Variant(g->TextMatrix(r, 3)),
            Variant(g->TextMatrix(r, 4) == QLatin1String("Wahr")),
            Variant(g->TextMatrix(r, 5) == QLatin1String("Wahr"))}));
    }
    return verfahren::werte::liste(einträge);
}

// Writes the input fields to the grid, either into the row dateitypÄndern remembered or into a new
// one, and then returns to adding.
void frmDialog::dateitypÜbernehmen()
{
    platform::ui::Grid* g = ui->grdDateitypen;
    int r = m_dateitypZeile;
    if (r <= 0) {
        // Two rows with an empty Kennung are the header and the blank row of an empty grid, which
        // is used before any row is appended.
        if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty()) {
            r = 1;
        } else {
            g->setRows(g->Rows() + 1);
            r = g->Rows() - 1;
        }
    }
    const QStringList zellen {ui->txtDtKennung->Text(),
        ui->txtDtEingabe->Text(),
        ui->txtDtAusgabe->Text(),
        ui->chkDtOptional->Value() == 1 ? QStringLiteral("Wahr") : QStringLiteral("Falsch"),
        ui->chkDtWiederholbar->Value() == 1 ? QStringLiteral("Wahr") : QStringLiteral("Falsch")};
    for (int k = 0; k < zellen.size(); ++k)
        D::GridZelleSetzen(g, k + 1, r, zellen[k]);
    for (platform::ui::TextBox* t : {ui->txtDtKennung, ui->txtDtEingabe, ui->txtDtAusgabe})
        t->setText(QString());
    ui->chkDtOptional->setValue(0);
    ui->chkDtWiederholbar->setValue(0);
    ui->cmdDtHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
    m_dateitypZeile = 0;
    // dateitypLöschen removes rows without renumbering, so the numbers are made consecutive again
    // here.
    for (int i = 1; i < g->Rows(); ++i)
        g->setTextMatrix(i, 0, QString::number(i));
}

// Loads the current row into the input fields; the grid itself changes only when
// dateitypÜbernehmen writes to the remembered row. A row below 1 is the header or no row, and is
// ignored.
void frmDialog::dateitypÄndern()
{
    platform::ui::Grid* g = ui->grdDateitypen;
    const int r = g->Row();
    if (r < 1)
        return;
    ui->txtDtKennung->setText(g->TextMatrix(r, 1));
    ui->txtDtEingabe->setText(g->TextMatrix(r, 2));
    ui->txtDtAusgabe->setText(g->TextMatrix(r, 3));
    ui->chkDtOptional->setValue(g->TextMatrix(r, 4) == QLatin1String("Wahr") ? 1 : 0);
    ui->chkDtWiederholbar->setValue(g->TextMatrix(r, 5) == QLatin1String("Wahr") ? 1 : 0);
    ui->cmdDtHinzufügen->setCaption(QStringLiteral("&Übernehmen"));
    m_dateitypZeile = r;
}

// The last data row is emptied rather than removed, so the grid keeps its header and one blank
// row, which dateitypÜbernehmen recognises and fills again.
void frmDialog::dateitypLöschen()
{
    platform::ui::Grid* g = ui->grdDateitypen;
    if (g->Rows() > 2) {
        g->RemoveItem(g->Row() >= 1 ? g->Row() : 1);
        return;
    }
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
}

void frmDialog::notizSymbol(bool vorhanden)
{
    ui->lblNotiz->setCaption(vorhanden ? QStringLiteral("Notiz ✓") : QStringLiteral("Notiz"));
}

// Writes the note of the procedure selected in comKennung to the server and closes the note frame.
// Without a selection it only closes the frame.
void frmDialog::notizSpeichern()
{
    // Saving the note needs no change mode: it is written alone.
    const int i = ui->comKennung->ListIndex();
    if (i >= 0) {
        const Variant zeilen = verfahren::HinweisAlsZeilen(ui->txtHinweis->Text());
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Verfahren"));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(ui->comKennung->ItemData(i)))});
        const qint32 nummer = ui->comKennung->ItemData(i);
        platform::automation::callMethod(o, QStringLiteral("Edit"));
        // Checked against the procedure the form shows; the stamp the note leaves is the next
        // save's, so that the user's own note never refuses it.
        V::StandSenden(o, nummer);
        // Only the note is passed, as a named argument, so the call hands over no other value of
        // the form.
        Args a;
        a.name(QStringLiteral("HinweisText"), zeilen);
        platform::automation::invoke(o, QStringLiteral("VerfahrenSchreiben"), InvokeKind::Method, a);
        try {
            platform::automation::callMethod(o, QStringLiteral("Update"));
        } catch (const platform::automation::AutomationError& f) {
            // Refused (another user saved the procedure meanwhile, or no right): the note stays.
            platform::automation::callMethod(o, QStringLiteral("CancelUpdate"));
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            framework::dialog::Meldung(
                QStringLiteral("Die Notiz konnte nicht gespeichert werden:") + QStringLiteral("\r\n") + f.description(),
                framework::dialog::Knöpfe::Kritisch);
            // Leaves before the frame is hidden, so the text remains on screen and can be saved
            // again or copied.
            return;
        }
        // Taken over only after Update has succeeded, and while the record set is still open.
        V::StandÜbernehmen(o, nummer);
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        // The mark follows the lines that were saved, so a note without entries removes it.
        notizSymbol(verfahren::HatEinträge(zeilen));
    }
    ui->fraNotizen->setVisible(false);
}
