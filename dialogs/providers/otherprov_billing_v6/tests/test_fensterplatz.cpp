// SPDX-License-Identifier: GPL-3.0-or-later
// The billing form and its record form open wholly on a screen of 1280 by 800 pixels, with the
// frames a window system adds, placed as the program's start places every window.
#include "abrechnung_fixture.h"

#include <QScreen>

namespace abrtest
{

namespace
{
// Read by the test main before the application is built.
[[maybe_unused]] const bool bildschirm = [] {
    qputenv("TESSARO_BILDSCHIRM_DATEI", TESSARO_TEST_BILDSCHIRM);
    return true;
}();
} // namespace

class FensterPlatz : public Abrechnung
{
};

TEST_F(FensterPlatz, SatzformularUndHauptformLiegenGanzAufDemBildschirm)
{
    platform::ui::FensterImmerAufBildschirm();
    // Form C is higher than the screen's free area would hold with the taller variants; form R
    // is one of the forms of rows.
    for (const char* v : {"SLLA14C", "SLLA19R"}) {
        öffnen(nachricht(QString::fromUtf8(v)));
        QCoreApplication::processEvents();
        auto* f = satz(QString(QLatin1Char(v[6])));
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->isVisible()) << v;
        for (QWidget* fenster : {static_cast<QWidget*>(f), static_cast<QWidget*>(form)}) {
            const QRect bereich = fenster->screen()->availableGeometry();
            const QRect rahmen = fenster->frameGeometry();
            EXPECT_TRUE(bereich.contains(rahmen))
                << v << " " << fenster->windowTitle().toStdString() << ": " << rahmen.x() << "," << rahmen.y() << " "
                << rahmen.width() << "x" << rahmen.height();
            // Kept at its size where the screen has room for it.
            EXPECT_LE(rahmen.width(), bereich.width()) << v;
        }
        this->schließen();
    }
}

} // namespace abrtest
