// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures read ahead on a thread of their own: in a process of its own, so that
// the first picture asked for is one of them.
#include "platform/ui/bild_datei.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace platform::ui;

TEST(BilderVorlesen, GibtDieselbenBilderWieQtsEigenesLesen)
{
    const QString vorhanden = QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png");
    const QString fehlt = QStringLiteral(":/qt-project.org/styles/commonstyle/images/gibt-es-nicht.png");
    const QString ungelesen = QStringLiteral(":/qt-project.org/styles/commonstyle/images/refresh-24.png");
    BilderVorlesen({vorhanden, fehlt});
    // A second list is not read: the pictures are read ahead once, at the start.
    BilderVorlesen({ungelesen});
    for (const QString& datei : {vorhanden, fehlt, ungelesen, vorhanden}) {
        SCOPED_TRACE(datei.toStdString());
        EXPECT_EQ(Bild(datei).toImage(), QPixmap(datei).toImage());
    }
    EXPECT_FALSE(Bild(vorhanden).isNull());
    EXPECT_TRUE(Bild(fehlt).isNull());
}
