// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/rehabilitation/abk_rv1/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "platform/automation/safe_array.h"
#include "platform/ui/msg_box.h"

namespace abk
{

// Binds the ABK rows to the shared row form and keeps a message without ArtRV from being read out
// below version 8. The mandatory-field check and the read-out both go through VersionAnheben, but
// only the check tells the user first. Once raised, a further call changes nothing.
frmDialog::frmDialog(QWidget* parent)
    : RehaZeilenForm(rehax::ABKFormDaten(), rehax::ABKZeilen(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rehaEinrichten();
}

frmDialog::~frmDialog() = default;

bool frmDialog::VersionAnheben()
{
    // With ArtRV false, version 7 is raised to 8 and the result is true; with ArtRV true, 7 stays
    // 7 and the result is false.
    if (modul.ArtRV || modul.Version >= 8)
        return false;
    ui->scrVersion->setValue(8);
    scrVersion_Change();
    return true;
}

bool frmDialog::RehaPflichtfelderPrüfen()
{
    // The raise is shown before the message is checked or saved, not done unseen.
    if (!modul.ArtRV && modul.Version < 8) {
        platform::ui::MsgBox(
            QStringLiteral("Die Absage eines Kostenträgers der Krankenversicherung gibt es erst ab der "
                           "Formatversion 8.\r\nDie Nachricht wird in der Formatversion 8 gespeichert."),
            platform::ui::MsgBoxStyle::Information,
            QStringLiteral("Formatversion"));
        VersionAnheben();
    }
    return rehax::RehaZeilenForm::RehaPflichtfelderPrüfen();
}

Variant frmDialog::FormfelderAuslesen()
{
    // Has to come before the base read-out, since a caller may read the fields without running the
    // mandatory-field check.
    VersionAnheben();
    return RehaZeilenForm::FormfelderAuslesen();
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The living donor is not marked in this dialog.
    if (sSegm == QLatin1String("LBS"))
        return Variant(platform::automation::SafeArray::of({Variant::null()}));
    return RehaZeilenForm::SteuerElementeSegment(sSegm);
}

} // namespace abk
