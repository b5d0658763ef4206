// SPDX-License-Identifier: GPL-3.0-or-later
// The admission record's diagnosis grid: one row per EAD segment, edited in the fields below.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/aufnahmesatz/frm_dialog.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_partner.h"

#include <QFontMetrics>

namespace aufnahme
{

using namespace information301::kurznamen;

// Holds the diagnoses in a grid and moves one row at a time between it and the edit fields. Row 0
// carries the titles, diagnoses start at row 1, and the layout has either two columns or twelve,
// told apart by Cols() == 12. The change button loads a row and remembers its number in
// DiagnoseÄnderungsZeile; the take-over writes back to that row, or adds one when the number is 0.
// DiagnosePlatzhalter marks row 1 as still blank. The set-up resets both, so it has to run before
// the first entry.
QStringList frmDialog::ZwölfSpalten()
{
    return {QStringLiteral("A.Diagnose"),
        QStringLiteral("Lok"),
        QStringLiteral("Qual."),
        QStringLiteral("Sek.A.Diagnose"),
        QStringLiteral("Sek.Lok"),
        QStringLiteral("Sek.Qual"),
        QStringLiteral("E.Diagnose"),
        QStringLiteral("Lok"),
        QStringLiteral("Qual."),
        QStringLiteral("Sek.E.Diagnose"),
        QStringLiteral("Sek.Lok"),
        QStringLiteral("Sek.Qual")};
}

// The list order equals the column order of the twelve-column grid: entries 0 to 5 are the
// admission fields, 6 to 11 the referral fields. Entry 6, txtEinweisungsDiagnose_0, therefore
// belongs to column 6, "E.Diagnose". Users of the list check each entry for null.
QList<TextBox*> frmDialog::diagnoseFelder() const
{
    QList<TextBox*> l;
    for (const char* n : {"txtAufnahmeDiagnose", "txtEinweisungsDiagnose"})
        for (int i = 0; i < 6; ++i)
            l << steuer<TextBox>(QString::fromUtf8(n), i);
    return l;
}

void frmDialog::DiagnoseEingabeLeeren()
{
    for (TextBox* t : diagnoseFelder())
        if (t)
            t->setText(QString());
}

void frmDialog::DiagnoseGridInitialisieren(const QStringList& titel)
{
    DiagnoseEingabeLeeren();
    // Without titles only the edit fields are emptied; the grid, the flag and the remembered row
    // stay as they are.
    if (titel.isEmpty())
        return;
    Grid* g = ui->grdDiagnose;
    g->setFixedCols(0);
    g->setCols(int(titel.size()));
    // One title row and one blank row. The blank one counts as a row, so DiagnosePlatzhalter has
    // to be set along with it, or the first diagnosis would land in row 2.
    g->setRows(2);
    for (int c = 0; c < titel.size(); ++c) {
        g->setTextMatrix(0, c, titel[c]);
        g->setColWidth(c, g->TextWidth(titel[c]) + 50);
        g->setTextMatrix(1, c, QString());
    }
    g->setFixedRows(1);
    DiagnosePlatzhalter = true;
    DiagnoseÄnderungsZeile = 0;
    ui->cmdDiagnoseübernehmen->setEnabled(false);
}

void frmDialog::DiagnoseÜbernehmenFreigeben()
{
    if (ui->txtAufnahmeDiagnose_0->Text().isEmpty() && ui->txtEinweisungsDiagnose_0->Text().isEmpty()) {
        ui->cmdDiagnoseübernehmen->setEnabled(false);
        // Emptying both first fields also drops a pending change: the next take-over adds a row
        // instead of overwriting the loaded one.
        DiagnoseÄnderungsZeile = 0;
    } else if (ui->cmdDiagnoseÄndern->isEnabled()) {
        ui->cmdDiagnoseübernehmen->setEnabled(true);
    }
}

void frmDialog::cmdDiagnoseübernehmen_Click()
{
    // Only the two first fields decide. An entry with nothing but a secondary code or a
    // localisation is not taken over.
    if (ui->txtAufnahmeDiagnose_0->Text().isEmpty() && ui->txtEinweisungsDiagnose_0->Text().isEmpty())
        return;
    // Runs before the fields are read below, so that whatever it changes in them reaches the grid.
    S301::DiagnoseKennzeichenErgänzen(ui->txtAufnahmeDiagnose_0, ui->txtAufnahmeDiagnose_3);
    Grid* g = ui->grdDiagnose;
    const bool zwölf = g->Cols() == 12;
    QStringList werte;
    if (zwölf)
        for (TextBox* t : diagnoseFelder())
            werte << (t ? t->Text() : QString());
    else
        werte << ui->txtAufnahmeDiagnose_0->Text() << ui->txtEinweisungsDiagnose_0->Text();
    // A remembered row outside the grid is handled like 0. With Rows() at 4, rows 1 to 3 hold
    // diagnoses, so a new entry gets row 4 and the grid grows to 5.
    int zeile = DiagnoseÄnderungsZeile;
    if (zeile <= 0 || zeile >= g->Rows()) {
        // The empty row of the set-up takes the first entry; every further one is appended.
        // The placeholder is known by the flag: a row with only a referral diagnosis has an
        // empty first cell too and must stay.
        if (DiagnosePlatzhalter && g->Rows() >= 2) {
            zeile = 1;
        } else {
            zeile = g->Rows();
            g->setRows(zeile + 1);
        }
    }
    for (int c = 0; c < werte.size() && c < g->Cols(); ++c)
        D::GridZelleSetzen(g, c, zeile, werte[c]);
    DiagnosePlatzhalter = false;
    // Without this reset the next new entry would overwrite the row just written.
    DiagnoseÄnderungsZeile = 0;
    ui->txtAufnahmeDiagnose_0->setFocus();
    DiagnoseEingabeLeeren();
}

void frmDialog::cmdDiagnoseÄndern_Click()
{
    Grid* g = ui->grdDiagnose;
    if (g->Rows() < 2)
        return;
    // The start of the selection goes before the current row. Anything outside the data rows falls
    // back to row 1, so the title row is never loaded for editing.
    int zeile = g->SelStartRow() >= 1 ? g->SelStartRow() : g->Row();
    if (zeile < 1 || zeile >= g->Rows())
        zeile = 1;
    DiagnoseÄnderungsZeile = qint16(zeile);
    g->setRow(zeile);
    if (g->Cols() == 12) {
        const QList<TextBox*> felder = diagnoseFelder();
        for (int c = 0; c < 12; ++c)
            if (felder[c])
                felder[c]->setText(g->TextMatrix(zeile, c));
    } else {
        ui->txtAufnahmeDiagnose_0->setText(g->TextMatrix(zeile, 0));
        ui->txtEinweisungsDiagnose_0->setText(g->Cols() > 1 ? g->TextMatrix(zeile, 1) : QString());
    }
    // The fills above may have cleared the row under change (both first fields empty).
    DiagnoseÄnderungsZeile = qint16(zeile);
    if (ui->cmdDiagnoseÄndern->isVisible() && ui->cmdDiagnoseÄndern->isEnabled()) {
        ui->cmdDiagnoseübernehmen->setEnabled(true);
        ui->txtAufnahmeDiagnose_0->setFocus();
    }
}

void frmDialog::cmdDiagnoseLöschen_Click()
{
    // Filled fields may belong to a loaded row. Removing a row then would shift the rows below it
    // and leave the remembered number pointing at another diagnosis.
    if (!ui->txtAufnahmeDiagnose_0->Text().isEmpty() || !ui->txtEinweisungsDiagnose_0->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            framework::dialog::Knöpfe::NurOK | framework::dialog::Knöpfe::Kritisch,
            QStringLiteral("Diagnose löschen"));
        return;
    }
    Grid* g = ui->grdDiagnose;
    // The last data row is not removed; the set-up runs again instead, so that the grid keeps its
    // blank row 1 and the placeholder flag is set once more.
    if (g->Rows() <= 2) {
        DiagnoseGridInitialisieren(Typ() == QLatin1String("AUFN")
                ? QStringList {QStringLiteral("Aufnahmediagnose"), QStringLiteral("Einweisungsdiagnose")}
                : ZwölfSpalten());
        return;
    }
    int zeile = g->SelStartRow() >= 1 ? g->SelStartRow() : g->Row();
    if (zeile < 1 || zeile >= g->Rows())
        zeile = 1;
    g->RemoveItem(zeile);
    DiagnoseÄnderungsZeile = 0;
}

void frmDialog::cmdDialogICDAufrufen_Click(int index)
{
    // Index 0 and 1 are the primary and secondary admission code, 2 the primary referral code; any
    // other index ends at the secondary referral code. Box 3 of each group starts its secondary
    // part.
    TextBox* feld = index == 0 ? ui->txtAufnahmeDiagnose_0
        : index == 1           ? ui->txtAufnahmeDiagnose_3
        : index == 2           ? ui->txtEinweisungsDiagnose_0
                               : ui->txtEinweisungsDiagnose_3;
    const QString code = feld->Text();
    if (code.trimmed().isEmpty())
        return;
    framework::messagelist::kalVORITesDialogNachrichten::ReferenzDialogÖffnen(QStringLiteral("ICD10"), code);
}

} // namespace aufnahme
