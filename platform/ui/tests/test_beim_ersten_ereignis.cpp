// SPDX-License-Identifier: GPL-3.0-or-later
// Work bound to a widget's first event of a type: it runs once, before the widget handles that
// event, never for a widget deleted before it, and its watcher goes away afterwards.
#include "platform/ui/beim_ersten_ereignis.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using platform::ui::BeimErstenEreignis;

namespace
{

/// A widget that notes when it handles its own show and paint events.
class Protokollfenster final : public QWidget
{
public:
    explicit Protokollfenster(QStringList& protokoll)
        : m_protokoll(protokoll)
    { }

protected:
    void showEvent(QShowEvent*) override { m_protokoll << QStringLiteral("Fenster zeigt"); }
    void paintEvent(QPaintEvent*) override { m_protokoll << QStringLiteral("Fenster malt"); }

private:
    QStringList& m_protokoll;
};

void verzögertesLöschen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Fall
{
    const char* name;
    QEvent::Type art;
    QString fensterEreignis;
    friend void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }
};

class BeimErstenEreignisArt : public ::testing::TestWithParam<Fall>
{
};

// The routine runs at the first event of its type only, before the widget handles it; later
// events of the type, and events of other types, do not run it again.
TEST_P(BeimErstenEreignisArt, LäuftEinmalVorDemFenster)
{
    QStringList protokoll;
    Protokollfenster fenster(protokoll);
    fenster.resize(40, 30);
    int läufe = 0;
    BeimErstenEreignis(&fenster, GetParam().art, [&] {
        ++läufe;
        protokoll << QStringLiteral("Routine");
    });
    // Events of other types before the one watched for run nothing.
    QEvent andere(QEvent::FontChange);
    QCoreApplication::sendEvent(&fenster, &andere);
    EXPECT_EQ(läufe, 0);

    fenster.show();
    // The first paint comes once the window is exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return protokoll.contains(GetParam().fensterEreignis); }, 2000));
    ASSERT_EQ(läufe, 1);
    const qsizetype routine = protokoll.indexOf(QStringLiteral("Routine"));
    const qsizetype eigenes = protokoll.indexOf(GetParam().fensterEreignis);
    ASSERT_GE(eigenes, 0) << protokoll.join(QStringLiteral(", ")).toStdString();
    EXPECT_LT(routine, eigenes) << protokoll.join(QStringLiteral(", ")).toStdString();

    fenster.hide();
    protokoll.clear();
    fenster.show();
    fenster.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return protokoll.contains(QStringLiteral("Fenster malt")); }, 2000));
    EXPECT_EQ(läufe, 1);
}

INSTANTIATE_TEST_SUITE_P(Arten,
    BeimErstenEreignisArt,
    ::testing::Values(Fall {"Zeigen", QEvent::Show, QStringLiteral("Fenster zeigt")},
        Fall {"Malen", QEvent::Paint, QStringLiteral("Fenster malt")}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The watcher stays until the event has come and removes itself afterwards.
TEST(BeimErstenEreignis, DerWartendeGehtNachDemLauf)
{
    QWidget fenster;
    const QPointer<QObject> wartend = BeimErstenEreignis(&fenster, QEvent::Show, [] {});
    ASSERT_TRUE(wartend);
    EXPECT_EQ(wartend->parent(), &fenster);
    verzögertesLöschen();
    EXPECT_TRUE(wartend) << "it waits until the widget is shown";
    fenster.show();
    verzögertesLöschen();
    EXPECT_FALSE(wartend);
}

// A widget deleted before the event takes the routine with it, unrun.
TEST(BeimErstenEreignis, EinGelöschtesFensterLässtDieRoutineUngelaufen)
{
    int läufe = 0;
    auto fenster = std::make_unique<QWidget>();
    const QPointer<QObject> wartend = BeimErstenEreignis(fenster.get(), QEvent::Show, [&läufe] { ++läufe; });
    fenster.reset();
    EXPECT_FALSE(wartend);
    QCoreApplication::processEvents();
    EXPECT_EQ(läufe, 0);
}

} // namespace
