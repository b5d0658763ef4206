// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/anmeldung/start_fenster.h"

#include "framework/base/fehlernummern.h"
#include "framework/dialog/frm_logo.h"
#include "platform/ui/colors.h"
#include "platform/ui/label.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace workstation
{

void VordergrundFenster(QWidget* fenster)
{
    QWidget* ziel = fenster;
    if (!ziel)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmDialog")) {
                ziel = w;
                break;
            }
    if (!ziel)
        return;
    // Changing the stay-on-top flag re-creates the native window; the geometry is put back.
    const QRect lage = ziel->geometry();
    ziel->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ziel->setGeometry(lage);
    ziel->show();
    ziel->raise();
    QThread::msleep(100);
    ziel->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    ziel->setGeometry(lage);
    ziel->showNormal();
    ziel->raise();
    ziel->activateWindow();
}

void ArbeitsplatzHilfeSeiteSetzen()
{
    framework::base::kalVORITesHilfe::HilfeSeiteDialog() = QStringLiteral("Nachrichtendialoge\\Nachrichtendialoge.htm");
}

void VerbindungsfehlerZeigen(framework::dialog::frmLogo& logo, const QString& fehler, const QString& serverName)
{
    constexpr platform::ui::OleColor Rot = platform::ui::RGB(255, 0, 0);
    logo.lblDialogName->setCaption(QStringLiteral("Aufbau der Verbindung... Fehlgeschlagen\r\nFehler: ") + fehler);
    logo.lblAktivität->setCaption(QStringLiteral("Servername: ") + serverName);
    logo.lblDialogName->setForeColor(Rot);
    logo.lblAktivität->setForeColor(Rot);
    QFont schrift = logo.lblAktivität->font();
    schrift.setBold(true);
    logo.lblAktivität->setFont(schrift);
    logo.lblAktivität->setAlignment(2);
    // The two lines of the error need more room than the label's one: the server's line and
    // the window's bottom move down by what it grows.
    const int zusatz = qMax(0, logo.lblDialogName->sizeHint().height() - logo.lblDialogName->height());
    logo.lblDialogName->resize(logo.lblDialogName->width(), logo.lblDialogName->height() + zusatz);
    logo.lblAktivität->move(logo.lblAktivität->x(), logo.lblAktivität->y() + zusatz);
    logo.resize(logo.width(), logo.height() + zusatz);
}

} // namespace workstation
