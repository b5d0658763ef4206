// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures read ahead on a thread of their own: in a process of its own, so that
// the first pictures asked for are the ones read ahead.
#include "platform/ui/bild_datei.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform::ui;

TEST(BilderVorlesen, GibtDieselbenBilderWieQtsEigenesLesen)
{
    const QString pfad = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png");
    const QString vorhanden = pfad.arg(QStringLiteral("file-16"));
    const QString fehlt = pfad.arg(QStringLiteral("gibt-es-nicht"));
    const QString ungelesen = pfad.arg(QStringLiteral("refresh-24"));
    const QString spät = pfad.arg(QStringLiteral("diropen-16"));
    // The application exists (the tests' main made it): the thread starts; a second list is
    // not read, the pictures are read ahead once, at the start.
    EXPECT_TRUE(BilderVorlesen({vorhanden, fehlt, spät, QStringLiteral("/kein/eingebautes/bild.png")}));
    EXPECT_FALSE(BilderVorlesen({ungelesen}));
    // One asked for at once (perhaps before the thread read it) and the others after the
    // thread is surely done: each the same as Qt reads it, the first again from the cache.
    EXPECT_EQ(Bild(vorhanden).toImage(), QPixmap(vorhanden).toImage());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const QString& datei : {fehlt, ungelesen, spät, vorhanden, spät}) {
        SCOPED_TRACE(datei.toStdString());
        EXPECT_EQ(Bild(datei).toImage(), QPixmap(datei).toImage());
    }
    EXPECT_FALSE(Bild(vorhanden).isNull());
    EXPECT_FALSE(Bild(spät).isNull());
    EXPECT_TRUE(Bild(fehlt).isNull());
}
