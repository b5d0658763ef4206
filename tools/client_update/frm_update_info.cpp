// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/client_update/frm_update_info.h"

#include "ui_frm_update_info.h"

#include "platform/ui/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace tools::client_update
{

frmUpdateInfo::frmUpdateInfo(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::frmUpdateInfo>())
{
    m_ui->setupUi(this);
    // No control box and no resizing: the window only shows how far the update has come.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Freezes the size the form was designed with, so it has to follow setupUi.
    setFixedSize(size());
    // Fires once per start. The handler in main starts it again for another attempt, so no second
    // run can begin while one is still busy.
    timer.setSingleShot(true);
    m_leiste = workstation::logoLeisteAnlegen(this, 0);
}

// Defined here, where Ui::frmUpdateInfo is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
frmUpdateInfo::~frmUpdateInfo() = default;

void frmUpdateInfo::Form_Load(const QString& programmVerzeichnis, const QString& registrierungsText)
{
    m_ui->lblDialogarbeitsplatz->setText(QStringLiteral("TS Dialogarbeitsplatz in\n") + programmVerzeichnis);
    m_ui->labTime->clear();
    m_ui->lblDateiEinspielen->setText(QStringLiteral("Datei einspielen:\n") + registrierungsText);
    // There may be no screen; then the window keeps its position. The available area leaves out
    // task bars.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    workstation::LogoLeisteAnordnen(m_leiste, height());
}

void frmUpdateInfo::HinweisSchreiben(const QString& text)
{
    m_ui->lblDateiKopie->setText(text);
}

void frmUpdateInfo::ZeitSetzen(const QString& text)
{
    m_ui->labTime->setText(text);
}

void frmUpdateInfo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is laid out by the window's height, so every size change has to repeat what
    // Form_Load did.
    workstation::LogoLeisteAnordnen(m_leiste, height());
}

} // namespace tools::client_update
