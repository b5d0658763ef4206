// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_station_setup.h"

#include "framework/base/clnt_konfig.h"
#include "framework/base/konfig_var.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/ui/testing/screenshot.h"
#include "tools/station_setup/frm_station_setup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tools::station_setup;
using platform::automation::toText;

namespace
{

// One case: the stored protocol text and the row that protokollEintrag must answer for it.
struct ProtokollFall
{
    const char* gespeichert;
    int eintrag;
};

class Protokoll : public ::testing::TestWithParam<ProtokollFall>
{
};

TEST_P(Protokoll, WaehltDenErstenPassendenEintrag)
{
    EXPECT_EQ(protokollEintrag(QString::fromUtf8(GetParam().gespeichert)), GetParam().eintrag);
}

// "ncacn_nb" is the beginning of three entries and must give the first, 4. "corba" fails on its
// case, and "CORBASSL" because it is longer than the code it starts with.
INSTANTIATE_TEST_SUITE_P(StationSetup,
    Protokoll,
    ::testing::Values(ProtokollFall {"", 0},
        ProtokollFall {"ncacn_ip_tcp", 1},
        ProtokollFall {"ncacn_nb", 4},
        ProtokollFall {"CORBA", 10},
        ProtokollFall {"corba", 0},
        ProtokollFall {"CORBASSL", 0},
        ProtokollFall {"HTTPS", 0}));

// A throwaway installation with its ini file one level above the program folder. temp must stay
// declared before programme, whose initializer uses its path; the folder is deleted with the
// object.
struct Installation
{
    QTemporaryDir temp;
    QString programme = temp.path() + QStringLiteral("/inst/Programme");

    explicit Installation(const QByteArray& ini)
    {
        QDir().mkpath(programme);
        QFile f(temp.path() + QStringLiteral("/inst/kalVORI.ini"));
        // EXPECT and not ASSERT, since the fatal form returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    QString windowsPfad() const { return platform::os::toWindowsPath(programme); }
};

TEST(StationSetup, ZeigtUndSpeichertJedesFeld)
{
    // The tail behind the semicolon must be gone before the form sees the value: "ncacn_nb ; x" as
    // a whole would match no entry, while "ncacn_nb" gives row 4.
    Installation inst("[Global]\r\nServerProtokoll=ncacn_nb ; x\r\n"
                      "DialogArbeitsplatzAutomatischUpdaten=0 ; x\r\n");
    {
        framework::base::ClntKonfig konfig(inst.windowsPfad());
        frmStationSetup fenster(konfig);
        fenster.Form_Load();
        auto& ui = fenster.ui();
        EXPECT_TRUE(ui.txtProgrammVerzeichnis->text().endsWith(QStringLiteral("Programme\\")));
        EXPECT_TRUE(ui.txtProgrammVerzeichnis->isReadOnly());
        EXPECT_FALSE(ui.chkAutomatischUpdaten->isChecked());
        // The ini has no ServerName, so this also covers a missing setting.
        EXPECT_TRUE(ui.txtServerName->text().isEmpty());
        EXPECT_EQ(ui.cmbServerProtokoll->currentText(), QStringLiteral("ncacn_nb_nb; NetBIOS/NetBEUI"));
        fenster.show();
        platform::ui::testing::saveScreenshot(&fenster, QStringLiteral("station_setup"));

        ui.chkAutomatischUpdaten->setChecked(true);
        ui.txtServerName->setText(QStringLiteral("tessaro.klinik.local"));
        ui.cmbServerProtokoll->setCurrentIndex(10);
        // The click goes through the connection made in the constructor; the tests below call
        // Speichern directly.
        ui.cmdSpeichern->click();
    }
    // A second configuration on the same folder shows what was stored, not what the first object,
    // destroyed by now, held in memory.
    framework::base::ClntKonfig wieder(inst.windowsPfad());
    EXPECT_TRUE(platform::automation::toBoolean(wieder.DialogArbeitsplatzAutomatischUpdaten->Value()));
    EXPECT_EQ(toText(wieder.ServerName->Value()), QStringLiteral("tessaro.klinik.local"));
    // Row 10 is "CORBA; CORBA über VBOrb", of which only the code is saved.
    EXPECT_EQ(toText(wieder.ServerProtokoll->Value()), QStringLiteral("CORBA"));
}

TEST(StationSetup, BehaeltProtokolleDieDieListeNichtKennt)
{
    // The three miss the list in different ways: too long for the CORBA entry, not listed at all,
    // and wrong in case. A new installation in each pass keeps the results apart.
    for (const char* protokoll : {"CORBASSL", "https", "corba"}) {
        Installation inst(QByteArray("[Global]\r\nServerProtokoll=") + protokoll + " ; x\r\n");
        {
            framework::base::ClntKonfig konfig(inst.windowsPfad());
            frmStationSetup fenster(konfig);
            fenster.Form_Load();
            EXPECT_EQ(fenster.ui().cmbServerProtokoll->currentText(), QStringLiteral("<keine Zuordnung>"));
            // Nothing is touched between loading and saving, so row 0 is still chosen and the
            // remembered text is written back in its own spelling.
            fenster.Speichern();
        }
        framework::base::ClntKonfig wieder(inst.windowsPfad());
        EXPECT_EQ(toText(wieder.ServerProtokoll->Value()), QString::fromLatin1(protokoll));
    }
}

TEST(StationSetup, KeineZuordnungLeertEinGelistetesProtokoll)
{
    Installation inst("[Global]\r\nServerProtokoll=DCOM ; x\r\n");
    {
        framework::base::ClntKonfig konfig(inst.windowsPfad());
        frmStationSetup fenster(konfig);
        fenster.Form_Load();
        // DCOM is listed, so Form_Load remembered no text; choosing row 0 must therefore store an
        // empty protocol, unlike in the test above.
        fenster.ui().cmbServerProtokoll->setCurrentIndex(0);
        fenster.Speichern();
    }
    framework::base::ClntKonfig wieder(inst.windowsPfad());
    EXPECT_EQ(toText(wieder.ServerProtokoll->Value()), QString());
}

} // namespace
