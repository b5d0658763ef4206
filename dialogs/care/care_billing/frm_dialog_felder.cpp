// SPDX-License-Identifier: GPL-3.0-or-later
// The care billing message and the main form: FKT, REC, the cases and the two error lists.
#include "ui_frm_dialog.h"

#include "dialogs/care/care_billing/frm_abrechnungsfaelle.h"
#include "dialogs/care/care_billing/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"

namespace pflege
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

// The segment goes into the grid's last row. Number 1 uses the row that is already there, and
// every higher number first appends one, so callers must count up from 1: three errors make the
// grid grow by two rows. Column n takes element n + 1, the mapping fehlerSegmente reverses.
void frmDialog::fehlerZeileFüllen(platform::ui::Grid* grid, int nummer, const Variant& segment)
{
    if (nummer > 1)
        grid->setRows(grid->Rows() + 1);
    const int zeile = grid->Rows() - 1;
    D::GridZelleSetzen(grid, 0, zeile, QString::number(nummer));
    // All twelve values: columns 11 and 12 (message group and message number) used to be left
    // out and were lost on the next save.
    for (int spalte = 1; spalte <= 12 && spalte < grid->Cols(); ++spalte)
        D::GridZelleSetzen(grid, spalte, zeile, ElementText(segment, spalte + 1));
}

// Slot 0 of the array is a placeholder, so reading starts one above the lower bound. Groups go to
// the model as billing cases, plain segments are told apart by their tag, and other tags are
// passed over. Without an array the header and invoice fields keep their text, but the error list
// from the header data and the case grid are still filled.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // Emptied before the first case group is read, so that no entry of a message read earlier
    // stays behind.
    modell.mESK.clear();
    int kk = 0;
    if (mvSegmente.isArray()) {
        const SafeArray& s = mvSegmente.asArray();
        for (qint32 i = s.lowerBound() + 1; i <= s.upperBound(); ++i) {
            const Variant& e = s.at(i);
            if (istGruppe(e)) {
                modell.FallGruppeLesen(e);
                continue;
            }
            const QString tag = segmentTag(e);
            if (tag == QLatin1String("FKT")) {
                ui->txtVerarbeitungsKennzeichen->setText(ElementText(e, 2));
                D::ComboSchlüsselAuswählen(ui->cmbVKZ, ElementText(e, 2));
                ui->txtLeistungserbringerIK->setText(ElementText(e, 4));
                ui->txtRechnungsstellerIK->setText(ElementText(e, 6));
                ui->txtKostenträgerIK->setText(ElementText(e, 7));
                ui->txtIKPflegeKasse->setText(ElementText(e, 8));
            } else if (tag == QLatin1String("REC")) {
                const QString kombiniert = ElementText(e, 3);
                // Element 3 can hold both parts in one text: of 16 characters the first 14 go to
                // txtREC_0 and the last 2 to txtREC_1. With 14 or fewer the parts come from
                // elements 2 and 5, which is also where FormfelderVormerken writes them.
                if (kombiniert.size() > 14) {
                    ui->txtREC_0->setText(kombiniert.left(14));
                    ui->txtREC_1->setText(kombiniert.mid(14));
                } else {
                    ui->txtREC_0->setText(ElementText(e, 2));
                    ui->txtREC_1->setText(ElementText(e, 5));
                }
                ui->txtREC_2->setText(ElementText(e, 4));
                ui->txtRechnungsDatumAnzeige->setText(AnzeigeDatum(ElementText(e, 4)));
                ui->txtREC_2->setText(ElementText(e, 4));
                ui->txtREC_3->setText(ElementText(e, 6));
                D::ComboSchlüsselAuswählen(ui->cmbRechnungsart, ElementText(e, 6));
                ui->txtREC_4->setText(ElementText(e, 7));
                D::ComboSchlüsselAuswählen(ui->cmbWährung, ElementText(e, 7));
            } else if (tag == QLatin1String("FHL")) {
                fehlerZeileFüllen(ui->grdFehlerKK, ++kk, e);
            }
        }
    }
    // These errors come from the shared header data, not from the segments, and have their own
    // grid and count. Their array has a placeholder in its first slot too.
    const Variant& fehler = N::Kopf.Fehler;
    if (fehler.isArray())
        for (qint32 i = fehler.asArray().lowerBound() + 1, n = 1; i <= fehler.asArray().upperBound(); ++i, ++n)
            fehlerZeileFüllen(ui->grdFehler, n, fehler.asArray().at(i));
    // Comes after the loop, because only then has the model taken in every case group.
    AbrechnungsFälleGridFüllen();
}

// Turns the rows below the heading back into FHL segments and leaves out rows that count as empty.
// With 5 the message module decides whether a row is filled; with another number one non-empty
// cell among that many leading columns is enough. prüfSpalten must not exceed 12, the number of
// cells collected per row. The result has no placeholder slot, and no filled rows give an array
// without segments.
Variant frmDialog::fehlerSegmente(platform::ui::Grid* grid, int prüfSpalten) const
{
    std::vector<Variant> segmente;
    for (int zeile = 1; zeile < grid->Rows(); ++zeile) {
        QStringList zellen;
        for (int spalte = 1; spalte <= 12; ++spalte)
            zellen << (spalte < grid->Cols() ? grid->TextMatrix(zeile, spalte) : QString());
        bool gefüllt = false;
        if (prüfSpalten == 5) {
            gefüllt = section105::KALVORITesDialogNachricht105::FehlerZeileGefüllt(zellen);
        } else {
            for (int k = 0; k < prüfSpalten; ++k)
                gefüllt = gefüllt || !zellen[k].isEmpty();
        }
        if (!gefüllt)
            continue;
        QList<std::pair<int, QString>> werte;
        // Cell k comes from column k + 1 and goes to element k + 2, so column 1 fills element 2
        // and column 12 fills element 13.
        for (int k = 0; k < 12; ++k)
            werte.append({k + 2, zellen[k]});
        segmente.push_back(segment(QStringLiteral("7FHL"), QStringLiteral("FHL"), 13, werte));
    }
    return Variant(SafeArray::of(std::move(segmente)));
}

Variant frmDialog::FormfelderAuslesen()
{
    return FormfelderVormerken()();
}

// The call itself already has effects, even if the returned function is never run: it sets the
// test flag and the error list in the shared header data and may rewrite txtREC_3 and txtREC_4.
std::function<Variant()> frmDialog::FormfelderVormerken()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    Variant fkt = segment(QStringLiteral("7FKT5"),
        QStringLiteral("FKT"),
        12,
        {{2, ui->txtVerarbeitungsKennzeichen->Text()},
            {4, ui->txtLeistungserbringerIK->Text()},
            {6, ui->txtRechnungsstellerIK->Text()},
            {7, ui->txtKostenträgerIK->Text()},
            {8, ui->txtIKPflegeKasse->Text()}});
    // An entry such as "a; b" leaves "a" in the text box. Without the separator the box keeps the
    // key it had. Both boxes must be settled before the REC segment below reads them.
    if (const QString t = ui->cmbRechnungsart->Text(); t.contains(QLatin1String("; ")))
        ui->txtREC_3->setText(t.left(t.indexOf(QLatin1String("; "))));
    if (const QString t = ui->cmbWährung->Text(); t.contains(QLatin1String("; ")))
        ui->txtREC_4->setText(t.left(t.indexOf(QLatin1String("; "))));
    Variant rec = segment(QStringLiteral("7REC2"),
        QStringLiteral("REC"),
        7,
        {{2, ui->txtREC_0->Text()},
            {5, ui->txtREC_1->Text()},
            {4, ui->txtREC_2->Text()},
            {6, ui->txtREC_3->Text()},
            {7, ui->txtREC_4->Text()}});
    Variant kk = fehlerSegmente(ui->grdFehlerKK, 10);
    // The empty first slot is what FormfelderFüllen skips; without it the first error would be
    // lost on the next read.
    SafeArray fehler = SafeArray::of({Variant()});
    const Variant geprüft = fehlerSegmente(ui->grdFehler, 5);
    for (const Variant& fhl : geprüft.asArray())
        fehler.append(fhl);
    N::Kopf.Fehler = Variant(fehler);
    // The cases are kept as they stand (a copy that shares them until the case form changes
    // one); their 500 groups and more are built only when the segments are asked for.
    return [fkt = std::move(fkt), rec = std::move(rec), fälle = modell.vFälle, kk = std::move(kk)] {
        // Works on its captured values and touches no widget, so later changes in the form do not
        // show up here. The order is placeholder, FKT, REC, cases, then the FHL segments of
        // grdFehlerKK.
        SafeArray ergebnis = SafeArray::of({Variant::null()});
        ergebnis.append(fkt);
        ergebnis.append(rec);
        for (const Variant& fall : fälle)
            ergebnis.append(Abrechnungsmodell::FallGruppe(fall));
        for (const Variant& fhl : kk.asArray())
            ergebnis.append(fhl);
        return Variant(ergebnis);
    };
}

// Answers with a page number and the controls a segment is edited in. FKT and REC lie on page 0 of
// this form; other segments are passed to the case form if it is open. If nobody knows the
// segment, the result is an array with a single null.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto ergebnis = &section105::KALVORITesDialogNachricht105::SteuerelementListe;
    if (sSegm == QLatin1String("FKT"))
        return ergebnis(0,
            {ui->cmbVKZ,
                ui->txtLeistungserbringerIK,
                ui->txtKostenträgerIK,
                ui->txtIKPflegeKasse,
                ui->txtRechnungsstellerIK});
    if (sSegm == QLatin1String("REC"))
        return ergebnis(
            0, {ui->txtREC_0, ui->txtREC_1, ui->txtRechnungsDatumAnzeige, ui->cmbRechnungsart, ui->cmbWährung});
    if (frmAbrechnungsfälle* f = fallForm()) {
        const auto [seite, elemente] = f->SteuerElemente(sSegm);
        // A negative page means that the case form has no controls for this segment.
        if (seite >= 0)
            return ergebnis(seite, elemente);
    }
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace pflege
