// SPDX-License-Identifier: GPL-3.0-or-later
// The entry aids of the invoice form: date pickers, the access-day check against the fee
// rows, and the processing mark with the authorisation it may ask for.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"

#include <QDate>

namespace ambo
{

namespace D = framework::dialog::kalVORITesDialog;
using framework::dialog::Meldung;
using platform::ui::ComboBox;
using platform::ui::DatePicker;
using platform::ui::TextBox;

namespace
{

/// The processing marks of a case treated under an authorisation, from version 14 on.
bool mitErmächtigung(const QString& kennzeichen, int version)
{
    static const QStringList marken {
        QStringLiteral("08"), QStringLiteral("17"), QStringLiteral("37"), QStringLiteral("48")};
    return version >= 14 && marken.contains(kennzeichen);
}

} // namespace

bool frmDialog::ZugangstagPrüfen(const QDate& zugangstag)
{
    const platform::ui::Grid* g = ui->grdEntgelt;
    // A list with only its empty entry row has no treatment day to compare.
    if (g->Rows() == 2 && g->TextMatrix(1, 2).trimmed().isEmpty())
        return false;
    for (int zeile = 1; zeile < g->Rows(); ++zeile) {
        const QString tag = g->TextMatrix(zeile, 2).trimmed();
        const QDate behandlung = QDate::fromString(tag, QStringLiteral("yyyyMMdd"));
        if (tag.size() != 8 || !behandlung.isValid()) {
            Meldung(QStringLiteral("Tag der Behandlung unzulässig gefüllt ") + QStringLiteral("\r\n")
                + QStringLiteral("Zeile ") + QString::number(zeile));
            return false;
        }
        if (behandlung < zugangstag)
            return true;
    }
    return false;
}

void frmDialog::zugangstagGeändert()
{
    const QString gespeichert = ui->txtZugangsTag->Text();
    const QDate tag = QDate::fromString(gespeichert, QStringLiteral("yyyyMMdd"));
    if (gespeichert.size() != 8 || !tag.isValid())
        return;
    if (ZugangstagPrüfen(tag))
        Meldung(QStringLiteral("Zugangstag nach Tag der Behandlung") + QStringLiteral("\r\n")
            + QStringLiteral("Zugangstag wird zurück gesetzt werden"));
}

void frmDialog::cmbVKZ_LostFocus()
{
    if (!EreignisseAktiv)
        return;
    EreignisseAktiv = false;
    ui->txtVerarbeitungsKennzeichen->setText(ComboSchlüssel(ui->cmbVKZ));
    if (mitErmächtigung(ui->txtVerarbeitungsKennzeichen->Text(), Version())) {
        ui->cmbErmaechtigung->setVisible(true);
        D::ComboSchlüsselAuswählen(ui->cmbErmaechtigung, ui->txtVertragskennzeichen->Text());
    }
    EreignisseAktiv = true;
}

void frmDialog::cmbErmaechtigung_LostFocus()
{
    if (ui->cmbErmaechtigung->ListIndex() <= 0)
        return;
    const QString eintrag = ui->cmbErmaechtigung->List(ui->cmbErmaechtigung->ListIndex());
    const qsizetype trenner = eintrag.indexOf(QLatin1Char(';'));
    ui->txtVertragskennzeichen->setText(trenner < 0 ? eintrag : eintrag.left(trenner));
}

void frmDialog::eingabehilfenVerbinden()
{
    // A picked date goes into the display box of its picker, in the form the user types it.
    KalenderVerbinden({{ui->dtpDatumsBox_0, ui->txtBeginnVersicherungsschutzAnzeige},
        {ui->dtpDatumsBox_1, ui->txtRechnungsDatumAnzeige},
        {ui->dtpDatumsBox_2, ui->txtZugangsTagAnzeige},
        {ui->dtpDatumsBox_3, ui->txtBehandlungstagAnzeige},
        {ui->dtpDatumsBox_4, ui->txtLeistungsTagAnzeige},
        {ui->dtpDatumsBox_5, ui->txtTagBehandlungAnzeige},
        {ui->dtpDatumsBox_6, ui->txtPRZDatumAnzeigen},
        {ui->dtpDatumsBox_7, ui->txtTagMitbehandlungAnzeige}});
    // Connected after the date pair, so the stored day is current when the check runs.
    connect(ui->txtZugangsTagAnzeige, &TextBox::Change, this, [this] {
        if (EreignisseAktiv)
            zugangstagGeändert();
    });
    connect(ui->cmbVKZ, &ComboBox::LostFocus, this, [this] { cmbVKZ_LostFocus(); });
    connect(ui->cmbErmaechtigung, &ComboBox::LostFocus, this, [this] { cmbErmaechtigung_LostFocus(); });
}

} // namespace ambo
