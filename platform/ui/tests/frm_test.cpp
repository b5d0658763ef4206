// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_test.h"

#include "ui_frm_test.h"

FrmTest::FrmTest(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmTest>())
{
    ui->setupUi(this);
}

FrmTest::~FrmTest() = default;

void FrmTest::Form_QueryUnload(int& cancel, int unloadMode)
{
    log << QStringLiteral("QueryUnload %1").arg(unloadMode);
    cancel = cancelUnload;
}

void FrmTest::Form_KeyDown(int& keyCode, int shift)
{
    log << QStringLiteral("FormKeyDown %1 %2").arg(keyCode).arg(shift);
    if (keyCode == swallowKey)
        keyCode = 0;
}
