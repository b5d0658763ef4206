// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class frmTest;
}

/// A form with every control, loaded from frm_test.ui; it records its events.
class FrmTest : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit FrmTest(QWidget* parent = nullptr);
    ~FrmTest() override;

    std::unique_ptr<Ui::frmTest> ui;
    QStringList log;
    int cancelUnload = 0;
    /// A key code the form swallows in its key preview.
    int swallowKey = 0;

protected:
    void Form_Load() override { log << QStringLiteral("Load"); }
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override { log << QStringLiteral("Unload"); }
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override { log << QStringLiteral("FormKeyPress %1").arg(keyAscii); }
};
