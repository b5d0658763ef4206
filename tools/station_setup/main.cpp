// SPDX-License-Identifier: GPL-3.0-or-later
// StationSetup: the connection settings of one workstation installation.
#include "framework/base/clnt_konfig.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/uebersetzung.h"
#include "tools/station_setup/frm_station_setup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Dates, numbers and Qt's own texts in German, whatever the machine's locale.
    platform::ui::deutscheOberflaecheLaden();
    platform::ui::FensterImmerAufBildschirm();
    framework::base::ClntKonfig konfig;
    tools::station_setup::frmStationSetup fenster(konfig);
    fenster.Form_Load();
    fenster.show();
    return app.exec();
}
