// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/csw_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "framework/dialog/listen.h"

#include <QPalette>

namespace csw
{

namespace D = framework::dialog::kalVORITesDialog;

frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::CSWFormDaten(), rehax::CSWZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

// Defined here, where Ui::frmDialog is complete; the header only forward-declares it, and
// unique_ptr cannot delete an incomplete type.
frmDialog::~frmDialog() = default;

void frmDialog::FelderNachVersion()
{
    RehaZeilenForm::FelderNachVersion();
    // Both outcomes set every colour, so a later call with the flag cleared also takes the
    // highlight back.
    const bool hervorheben = modul.MitteilungDurchServer;
    const QColor knopf = palette().color(QPalette::Button);
    const QColor hell(192, 255, 255);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblCSWZustimmungMV),
             static_cast<QWidget*>(ui->lblCSW_14),
             static_cast<QWidget*>(ui->lblCSW_15)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, hervorheben ? hell : knopf);
        // A label paints its Window colour only with this switched on.
        w->setAutoFillBackground(true);
        w->setPalette(p);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->cmbAuswahl_12), static_cast<QWidget*>(ui->cmbAuswahl_13)}) {
        QPalette p = w->palette();
        // Read from the form's palette, not the combo's own, which an earlier call may have
        // changed.
        p.setColor(QPalette::Base, hervorheben ? palette().color(QPalette::Base) : knopf);
        p.setColor(QPalette::Button, hervorheben ? palette().color(QPalette::Base) : knopf);
        w->setPalette(p);
    }
}

void frmDialog::FalldatenEintragen(const Variant& werte)
{
    RehaZeilenForm::FalldatenEintragen(werte);
    // Set after the base call, so "N" replaces a choice made there.
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_12, QStringLiteral("N"));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_13, QStringLiteral("N"));
}

QString frmDialog::AnfrageVersichertenLesen()
{
    // Can change modul: a FallNrKK of 0 is filled from the case's latest insurer case; without one
    // the result is empty.
    return rehax::AnfrageVersichertenLesen(modul);
}

} // namespace csw
