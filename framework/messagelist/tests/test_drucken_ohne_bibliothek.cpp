// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose printing library cannot be loaded: printing is set up as the programs set it
// up, the user is told once why there is no printer, and the printer questions of the forms go
// on as on a system without printers. A program of its own: the loaded library would stay.
#include "framework/messagelist/drucken.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/os/event_log.h"
#include "platform/print/print_support_module.h"
#include "platform/print/printers.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/scripted_boxes.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace PD = framework::messagelist::PrinterDialog;

TEST(DruckenOhneBibliothek, EinKritischerHinweisUndKeinDrucker)
{
    platform::os::setEventLogSink([](const QString&, int, const QString&) {});
    platform::print::setPrintSupportLibraryFile(QStringLiteral("/fehlt/libtessaro_print_qt.so"));
    framework::messagelist::kalVORITesDrucken::DruckenEinrichten();
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK,
        QStringLiteral("Die Bibliothek für den Druck /fehlt/libtessaro_print_qt.so fehlt oder kann nicht geladen "
                       "werden: "));
    EXPECT_EQ(PD::DruckerAnzahl(), 0);
    EXPECT_EQ(platform::ui::testing::pendingBoxes(), 0);
    EXPECT_EQ(platform::ui::testing::lastBoxButtons() & 0x70, platform::ui::MsgBoxStyle::Critical);
    // Asked again, by the printer list of a form: no second box, no exception.
    QComboBox liste;
    EXPECT_NO_THROW(PD::DruckerListeFüllen(&liste));
    EXPECT_EQ(liste.count(), 0);
    EXPECT_EQ(PD::DruckerAnzahl(), 0);
    EXPECT_EQ(platform::ui::testing::shownBoxes().size(), 1);
    platform::print::setPrintLibraryNotice({});
    platform::print::setPrintSupportLibraryFile({});
    platform::os::setEventLogSink({});
}
