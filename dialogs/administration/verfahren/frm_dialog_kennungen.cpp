// SPDX-License-Identifier: GPL-3.0-or-later
// The identifications of a field procedure: for each identifier value, the segment field (or
// pseudo field) its item carries, where the value stands and how it is translated.
#include "ui_frm_dialog.h"

#include "dialogs/administration/verfahren/formular_werte.h"
#include "dialogs/administration/verfahren/frm_dialog.h"
#include "dialogs/administration/verfahren/frm_dialog_p.h"
#include "dialogs/administration/verfahren/verfahren_logik.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

using verfahren::werte::eingabe;

// Pseudo fields go into the list before the segment names, so the size of m_pseudoFelder marks the
// border: kennungSegmentGewählt and kennungÜbernehmen treat a list position below it as a pseudo
// field. The map keeps each pseudo field's index in PseudoFelder(), which need not equal its list
// position because blank names are skipped.
void frmDialog::kennungSegmenteFüllen()
{
    ui->comIkSegment->Clear();
    ui->comIkFeld->Clear();
    m_pseudoFelder.clear();
    for (int i = 0; i < verfahren::PseudoFelder().size(); ++i)
        if (!verfahren::PseudoFelder()[i].isEmpty()) {
            m_pseudoFelder.insert(verfahren::PseudoFelder()[i], i);
            ui->comIkSegment->AddItem(verfahren::PseudoFelder()[i]);
        }
    if (m_manager.gesetze.Position() > 0 && m_manager.gesetze.SegmentNamen())
        for (const QString& n : *m_manager.gesetze.SegmentNamen())
            ui->comIkSegment->AddItem(n);
}

void frmDialog::kennungSegmentGewählt()
{
    ui->comIkFeld->Clear();
    const int i = ui->comIkSegment->ListIndex();
    if (i < 0)
        return;
    const QString name = ui->comIkSegment->List(i);
    const bool pseudo = i < m_pseudoFelder.size();
    // The segment list's own state is part of the condition, so choosing a segment in a locked
    // form does not unlock the field list.
    ui->comIkFeld->setEnabled(!pseudo && ui->comIkSegment->isEnabled());
    if (pseudo)
        return;
    // Fields are added in record order; kennungÜbernehmen relies on it when it turns list position
    // + 1 back into a record position.
    if (auto felder = m_manager.gesetze.Segmente(name))
        for (qint32 k = 1; k <= felder->Count(); ++k) {
            felder->Move(k);
            ui->comIkFeld->AddItem(felder->FeldNameAnzeige());
        }
}

// Checks the inputs, builds one entry from them and puts it into m_feldDefinition: over entry
// m_kennungZeile when one is being changed, otherwise at the end. A failed check leaves the
// definition and the running change as they are.
void frmDialog::kennungÜbernehmen()
{
    if (!zahlenPrüfen({ui->txtIkSpalte, ui->txtIkLänge, ui->txtFkSpalte, ui->txtFkLänge}))
        return;
    const QString kennung = ui->txtIkKennung->Text();
    const QString fehler = verfahren::KennungPrüfen(m_feldDefinition,
        m_kennungZeile,
        kennung,
        eingabe(ui->txtIkSpalte),
        eingabe(ui->txtIkLänge),
        ui->txtIkFunktion->Text(),
        eingabe(ui->txtFkLänge));
    if (!fehler.isEmpty()) {
        Meldung(fehler);
        return;
    }
    // The sign tells the two kinds of reference apart: a pseudo field with index 3 is stored as
    // -3, a segment field as its SegmentFeldTyp. With no segment chosen it stays 0.
    qint32 referenz = 0;
    const int si = ui->comIkSegment->ListIndex();
    if (si >= 0 && si < m_pseudoFelder.size()) {
        referenz = -m_pseudoFelder.value(ui->comIkSegment->List(si));
    } else if (si >= 0) {
        if (auto felder = m_manager.gesetze.Segmente(ui->comIkSegment->List(si))) {
            felder->Move(ui->comIkFeld->ListIndex() + 1);
            referenz = felder->SegmentFeldTyp();
        }
    }
    qint32 katalog = 0;
    // List position 0 stands for no catalogue and is stored as 0; position k is the k-th catalogue
    // record.
    if (ui->comIkKatalog->ListIndex() > 0) {
        m_manager.kataloge.Move(ui->comIkKatalog->ListIndex());
        katalog = m_manager.kataloge.Nummer();
    }
    // Slot 0 is unused, so slots 1 to 8 match the grid's values apart from the reference, which
    // the grid shows as two columns.
    const Variant eintrag = SafeArray::of({Variant::null(),
        Variant(kennung),
        Variant(referenz),
        Variant(eingabe(ui->txtIkSpalte)),
        Variant(eingabe(ui->txtIkLänge)),
        Variant(katalog),
        Variant(ui->txtIkFunktion->Text()),
        Variant(ui->txtIkFormat->Text())});
    const qint32 n = verfahren::HatEinträge(m_feldDefinition) ? m_feldDefinition.asArray().upperBound() : 0;
    if (m_kennungZeile >= 1 && m_kennungZeile <= n) {
        SafeArray liste = m_feldDefinition.asArray();
        liste(m_kennungZeile) = eintrag;
        m_feldDefinition = liste;
    } else {
        // With 3 entries the new array runs from 0 to 4: entries 1 to 3 are carried over and the
        // new one lands in 4.
        SafeArray liste(0, n + 1);
        for (qint32 r = 1; r <= n; ++r)
            liste(r) = m_feldDefinition.asArray().at(r);
        liste(n + 1) = eintrag;
        m_feldDefinition = liste;
    }
    m_kennungZeile = 0;
    ui->cmdIkHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
    kennungenZeigen();
}

// Loads the chosen grid row into the inputs and remembers it in m_kennungZeile, so that the next
// kennungÜbernehmen replaces it. The definition itself is not touched here.
void frmDialog::kennungÄndern()
{
    platform::ui::Grid* g = ui->grdKennungen;
    const int r = g->Row();
    if (r < 1 || !verfahren::HatEinträge(m_feldDefinition) || r > m_feldDefinition.asArray().upperBound())
        return;
    m_kennungZeile = r;
    ui->txtIkKennung->setText(g->TextMatrix(r, 1));
    // The fields offered depend on the segment, so the segment is selected before the field is
    // looked up. Starting from -1 leaves nothing selected when the name is not in the list.
    ui->comIkSegment->setListIndex(-1);
    for (int i = 0; i < ui->comIkSegment->ListCount(); ++i)
        if (ui->comIkSegment->List(i) == g->TextMatrix(r, 2))
            ui->comIkSegment->setListIndex(i);
    for (int i = 0; i < ui->comIkFeld->ListCount(); ++i)
        if (ui->comIkFeld->List(i) == g->TextMatrix(r, 3))
            ui->comIkFeld->setListIndex(i);
    ui->txtIkSpalte->setText(g->TextMatrix(r, 4));
    ui->txtIkLänge->setText(g->TextMatrix(r, 5));
    // A catalogue text that is not found falls back to position 0, no catalogue.
    int katalog = 0;
    for (int i = 0; i < ui->comIkKatalog->ListCount(); ++i)
        if (ui->comIkKatalog->List(i) == g->TextMatrix(r, 6))
            katalog = i;
    ui->comIkKatalog->setListIndex(katalog);
    ui->txtIkFunktion->setText(g->TextMatrix(r, 7));
    ui->txtIkFormat->setText(g->TextMatrix(r, 8));
    ui->cmdIkHinzufügen->setCaption(QStringLiteral("&Übernehmen"));
}

void frmDialog::kennungLöschen()
{
    if (!verfahren::HatEinträge(m_feldDefinition))
        return;
    const qint32 n = m_feldDefinition.asArray().upperBound();
    const qint32 r = std::max(ui->grdKennungen->Row(), 1);
    if (r > n)
        return;
    // A change below the deleted row follows its identification; the deleted one ends it.
    if (m_kennungZeile > r) {
        --m_kennungZeile;
    } else if (m_kennungZeile == r) {
        m_kennungZeile = 0;
        ui->cmdIkHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
    }
    // The last entry leaves an array holding just the unused slot 0.
    if (n == 1) {
        m_feldDefinition = SafeArray::of({Variant::null()});
    } else {
        // The remaining entries close up: deleting 2 of 4 moves entries 3 and 4 to 2 and 3.
        SafeArray liste(0, n - 1);
        qint32 k = 0;
        for (qint32 i = 1; i <= n; ++i)
            if (i != r)
                liste(++k) = m_feldDefinition.asArray().at(i);
        m_feldDefinition = liste;
    }
    kennungenZeigen();
}
