// SPDX-License-Identifier: GPL-3.0-or-later
// The billing cases of the main form: the case list, its grid, opening a case in the case form
// or a new one as a single voucher, and taking the voucher's result back.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing/erfassung_slla.h"
#include "dialogs/providers/otherprov_billing/fall_segmente.h"
#include "dialogs/providers/otherprov_billing/frm_abrechnungsfaelle.h"
#include "dialogs/providers/otherprov_billing/frm_dialog.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace otherprovbilling
{

using platform::automation::SafeArray;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S = section302::Segmente;

// Element 0 is Null, so the upper bound equals the number of cases: Null, A, B has upper bound 2
// and two cases. A value that is no array counts as no cases.
int frmDialog::fallAnzahl() const
{
    return mFälle.isArray() ? int(mFälle.asArray().upperBound()) : 0;
}

// Replaces the whole list. The order of the groups is kept, because a case is known by its
// position alone.
void frmDialog::AbrechnungsFälleVariantErstellen(const Variant& segmente)
{
    mFälle = S::Gruppe({});
    for (const Variant& e : S::Elemente(segmente))
        if (S::IstGruppe(e))
            S::Anhängen(mFälle, e);
}

// Rebuilds the grid from mFälle. Row i always shows case i; opening and deleting use the selected
// row directly as the index into mFälle, so the grid must not be sorted or filtered on its own.
void frmDialog::AbrechnungsFälleGridFüllen()
{
    platform::ui::Grid* g = ui->grdAbrechnungsfälle;
    static const int breiten[] = {500, 2200, 1200, 1500, 1300, 1400, 2000, 1100};
    static const char* const titel[] = {"Nr",
        "Versicherter",
        "Versicherten-Nr",
        "Datum Verordnung",
        "Betrag Brutto",
        "Betrag Zuzahlung",
        "Rechnungs-Nr",
        "Beleg-Nr"};
    g->Clear();
    g->setCols(8);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < 8; ++c) {
        const QString t = QString::fromUtf8(titel[c]);
        g->setTextMatrix(0, c, t);
        // The title stays readable in any font.
        g->setColWidth(c, std::max(breiten[c], g->TextWidth(t) + 150));
        g->setFixedAlignment(c, 2);
        g->setColAlignment(c, c == 1 ? 0 : 2);
    }
    const int anzahl = fallAnzahl();
    QList<QStringList> zeilen;
    for (int i = 1; i <= anzahl; ++i)
        zeilen << (QStringList {QString::number(i)} + FallZeile(mFälle.asArray().at(i)));
    // Three cases need four rows with the title row. With one case or none the two rows set above
    // remain, so a row count of 2 does not tell whether there is a case.
    if (anzahl > 1)
        g->setRows(anzahl + 1);
    if (!zeilen.isEmpty())
        g->setTextBlock(1, 0, zeilen);
    g->setRow(1);
    g->setCol(1);
}

void frmDialog::cmdAbrFallNeu_Click()
{
    if (!mObjektOffen)
        return;
    // The main form stays disabled while the voucher is open; FormularSchliessen() enables it
    // again.
    setEnabled(false);
    // 0 stands for a case not yet in the list and makes FormularSchliessen() append it.
    iAbrechnungsfall = 0;
    vFKT = Variant(SafeArray::of({Variant(QStringLiteral("6FKT2")),
        Variant(QStringLiteral("FKT")),
        Variant(ui->txtVerarbeitungsKennzeichen->Text()),
        Variant(QString()),
        Variant(ui->txtRechnungsstellerIK->Text()),
        Variant(ui->txtLeistungserbringerIK->Text()),
        Variant(ui->txtKostenträgerIK->Text()),
        Variant(QString()),
        Variant(QString()),
        Variant(QString())}));
    ErfassungSLLA* beleg = ErfassungSLLA::neu();
    beleg->OrginalSegmente = S::Gruppe({});
    beleg->OrginalFKT = vFKT;
    // The voucher of a new case is opened for editing: the button is there only while the
    // message is open.
    beleg->ObjektOffen = mObjektOffen;
    // Through this pointer the voucher reports back to the form. It and the other data are set
    // before Show(), so that the voucher appears with them.
    beleg->oForm = this;
    beleg->Show();
}

void frmDialog::cmdAbrFallAnzeigen_Click()
{
    AbrechnungsFallAnzeigen(ui->grdAbrechnungsfälle->Row());
}

void frmDialog::AbrechnungsFallAnzeigen(int zeile)
{
    // A row without a case has nothing to show.
    if (zeile < 1 || zeile > fallAnzahl())
        return;
    setEnabled(false);
    // The number has to be set before the case form is opened, since that form loads the case
    // named by it.
    iAbrechnungsfall = zeile;
    frmAbrechnungsfälle::öffnen(this);
}

void frmDialog::cmdAbrFallLöschen_Click()
{
    if (V::Bearbeitungsmodus != V::Ändern)
        return;
    const int zeile = ui->grdAbrechnungsfälle->Row();
    if (zeile < 1 || zeile > fallAnzahl())
        return;
    Variant neu = S::Gruppe({});
    // Copies all cases but the selected one. Deleting row 2 of A, B, C leaves A and C, and C
    // becomes number 2. The message itself changes only when FormfelderAuslesen() collects the
    // cases.
    for (int i = 1; i <= fallAnzahl(); ++i)
        if (i != zeile)
            S::Anhängen(neu, mFälle.asArray().at(i));
    mFälle = neu;
    AbrechnungsFälleGridFüllen();
}

// Takes the voucher's content into the case list, then enables the form again. Without a voucher
// only the enabling takes place.
void frmDialog::FormularSchliessen()
{
    ErfassungSLLA* beleg = ErfassungSLLA::instanz();
    if (beleg) {
        const Variant fall = beleg->FormFelderSchreiben();
        // With two cases and number 0 the new case is appended and gets number 3; the next save
        // finds 3 within the list and replaces that element.
        if (iAbrechnungsfall <= 0 || iAbrechnungsfall > fallAnzahl()) {
            S::Anhängen(mFälle, fall);
            // Stored now: a further save of the same case replaces it instead of adding it again.
            iAbrechnungsfall = fallAnzahl();
        } else {
            mFälle.array().set(iAbrechnungsfall, fall);
        }
    }
    setEnabled(true);
}

void frmDialog::AbrechnubgsFallSpeichern()
{
    if (vFKT.isArray()) {
        ui->txtKostenträgerIK->setText(S::Text(vFKT, 6));
        ui->txtVerarbeitungsKennzeichen->setText(S::Text(vFKT, 2));
    }
    // Shows what FormularSchliessen() has put into mFälle; the grid does not follow the list by
    // itself.
    AbrechnungsFälleGridFüllen();
}

void frmDialog::grdFehler_DblClick()
{
    platform::ui::Grid* g = ui->grdFehler;
    if (!framework::messagelist::kalVORITesDialogNachrichten::GridHatEintrag(g))
        return;
    const int spalte = g->Col();
    const QString typ = g->TextMatrix(g->Row(), 1).trimmed();
    // FHL and FKT errors, and those without a type, belong to no case, so no case form is opened
    // for them.
    if (!typ.isEmpty() && typ != QLatin1String("FHL") && typ != QLatin1String("FKT")) {
        bool ok = false;
        // Column 2 of the error row holds the case number. With a two-row case grid only case 1
        // can be meant and the column is not read. Otherwise "3" leads to row 3, and a text that
        // is no number gives 0, which opens nothing.
        int zeile = ui->grdAbrechnungsfälle->Rows() == 2 ? 1 : g->TextMatrix(g->Row(), 2).trimmed().toInt(&ok);
        if (ui->grdAbrechnungsfälle->Rows() != 2 && !ok)
            zeile = 0;
        if (zeile > 0) {
            ui->grdAbrechnungsfälle->setRow(zeile);
            AbrechnungsFallAnzeigen(zeile);
            // Asked for only after the opening, because the fields to be marked lie on the case
            // form and it may not have been loaded.
            if (frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz())
                N::FehlerMarkieren(MarkierteFelder, fall->register_());
        }
    }
    // Puts the selection back into the column that was double-clicked.
    g->setCol(spalte);
}

} // namespace otherprovbilling
