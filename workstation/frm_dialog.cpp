// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/frm_dialog.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/variant.h"
#include "workstation/arbeitsplatz.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace workstation;

// Builds a small window that shows the user and takes a program number, and leaves starting
// programs, signing off and quitting to the shared Arbeitsplatz object. The button and the Enter
// key in the number field lead to the same slot. FormAufbereiten reads the user and the last login
// from that object, so it belongs after the login and ends by reporting the window as ready.
frmDialog::frmDialog(Arbeitsplatz& ap, QWidget* parent)
    : QMainWindow(parent)
    , m_ap(ap)
{
    setObjectName(QStringLiteral("frmDialog"));
    auto* mitte = new QWidget(this);
    auto* form = new QFormLayout(mitte);
    lblBenutzer = new QLabel(mitte);
    lblBenutzer->setObjectName(QStringLiteral("lblBenutzer"));
    form->addRow(QStringLiteral("Benutzer"), lblBenutzer);
    txtProgramm = new QLineEdit(mitte);
    txtProgramm->setObjectName(QStringLiteral("txtProgramm"));
    auto* cmdStarten = new QPushButton(QStringLiteral("&Starten"), mitte);
    cmdStarten->setObjectName(QStringLiteral("cmdStarten"));
    form->addRow(QStringLiteral("Programmnummer"), txtProgramm);
    form->addRow(QString(), cmdStarten);
    setCentralWidget(mitte);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    resize(640, 240);
    connect(cmdStarten, &QPushButton::clicked, this, &frmDialog::cmdStarten_Click);
    connect(txtProgramm, &QLineEdit::returnPressed, this, &frmDialog::cmdStarten_Click);
}

frmDialog::~frmDialog() = default;

void frmDialog::FormAufbereiten()
{
    setWindowTitle(QStringLiteral("Dialogarbeitsplatz im Tessaro Server - ") + m_ap.benutzerKennung);
    lblBenutzer->setText(m_ap.benutzerKennung);
    QString letzter;
    // A value of 0 leaves the date text empty; converted as an OLE date it would show 30.12.1899.
    if (m_ap.letzterLogin != 0)
        letzter = platform::automation::fromOADate(m_ap.letzterLogin).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    statusBar()->showMessage(QStringLiteral("letzter Login: ") + letzter);
    m_ap.hauptfensterBereit = true;
}

void frmDialog::cmdStarten_Click()
{
    bool ok = false;
    const int nummer = txtProgramm->text().trimmed().toInt(&ok);
    // Text that is not a whole number starts nothing and gives no message; " 12 " is trimmed and
    // starts 12.
    if (ok)
        m_ap.ModulStarten(
            qint16(nummer), platform::automation::Variant::missing(), platform::automation::Variant::missing());
}

void frmDialog::closeEvent(QCloseEvent* event)
{
    // The sign-off comes before ProgrammBeenden, which ends the program and therefore stands last.
    m_ap.ArbeitsplatzAbmelden();
    event->accept();
    m_ap.ProgrammBeenden(0);
}
