// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre against the stand-in's demo: procedures, partners, orders, files.
#include "dialogs/administration/programm/tests/dialog_fixture.h"
#include "dialogs/administration/traffic_desk/frm_dialog.h"

#include "ui_frm_dialog.h"

namespace
{

using Verkehr = administration::test::DialogTest<frmDialog, Ui::frmDialog>;

TEST_F(Verkehr, StartZeigtVerfahrenUndPartner)
{
    starten();
    EXPECT_EQ(meldungen, QStringList());
    EXPECT_EQ(ui->lblGestzesVorlage->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_EQ(ui->lblRichtung->Caption(), QStringLiteral("Senden/Empfangen"));
    EXPECT_EQ(ui->lblTestNachrichten->Caption(), QStringLiteral("Echtdaten"));
    bild(QStringLiteral("traffic_desk"));
}

} // namespace
