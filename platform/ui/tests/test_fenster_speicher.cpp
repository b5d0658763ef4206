// SPDX-License-Identifier: GPL-3.0-or-later
// A form's drawing memory made before its first show: at the window's size, kept by the first
// paint, which draws what it draws without it; a window resized before its paint gets memory at
// its new size from Qt; a form loaded before it is shown has made room for it in the heap.
#include "platform/os/start_heap.h"
#include "platform/ui/fenster_speicher.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

using namespace platform::ui;

namespace
{

/// Notes the window's first paint.
struct Gemalt : QObject
{
    bool gemalt = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        gemalt = gemalt || e->type() == QEvent::Paint;
        return false;
    }
};

/// A form with a few controls, as large as `größe`.
class Testform : public Form
{
public:
    explicit Testform(QSize größe)
    {
        auto* mitte = new QWidget(this);
        auto* spalte = new QVBoxLayout(mitte);
        auto* gruppe = new QGroupBox(QStringLiteral("Leistungserbringer"), mitte);
        auto* innen = new QVBoxLayout(gruppe);
        innen->addWidget(new QLabel(QStringLiteral("Institutionskennzeichen"), gruppe));
        innen->addWidget(new QLineEdit(QStringLiteral("330100034"), gruppe));
        spalte->addWidget(gruppe);
        spalte->addStretch();
        setCentralWidget(mitte);
        resize(größe);
    }
};

const QImage* speicherBild(QWidget& fenster)
{
    QBackingStore* speicher = fenster.backingStore();
    if (!speicher || !speicher->paintDevice() || speicher->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(speicher->paintDevice());
}

void bisGemalt(QWidget& fenster, Gemalt& g)
{
    for (int i = 0; i < 200 && !g.gemalt; ++i)
        QTest::qWait(5);
    ASSERT_TRUE(g.gemalt);
    QCoreApplication::processEvents();
}

/// What the window shows, drawn anew by Qt (`grab`), against what its first paint left in its
/// drawing memory.
void zeigtWasQtMalt(QWidget& fenster)
{
    const QImage* bild = speicherBild(fenster);
    ASSERT_NE(bild, nullptr);
    const QImage erwartet = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bild->convertToFormat(QImage::Format_RGB32), erwartet);
}

} // namespace

TEST(FensterSpeicher, VorDemErstenBildInFenstergrößeGemachtUndBehalten)
{
    Testform form(QSize(720, 540));
    Gemalt g;
    form.installEventFilter(&g);
    form.show();
    // Shown, not yet painted: the memory is there at the window's size.
    ASSERT_FALSE(g.gemalt);
    const QImage* vorher = speicherBild(form);
    ASSERT_NE(vorher, nullptr);
    EXPECT_EQ(form.backingStore()->size(), QSize(720, 540));
    const uchar* bits = vorher->constBits();
    bisGemalt(form, g);
    // The paint drew into that memory and kept it.
    EXPECT_EQ(form.backingStore()->size(), QSize(720, 540));
    EXPECT_EQ(speicherBild(form)->constBits(), bits);
    zeigtWasQtMalt(form);
}

TEST(FensterSpeicher, VorDemBildVergrößertBekommtNeuenSpeicher)
{
    Testform form(QSize(600, 400));
    Gemalt g;
    form.installEventFilter(&g);
    form.show();
    ASSERT_FALSE(g.gemalt);
    form.resize(760, 560);
    bisGemalt(form, g);
    EXPECT_EQ(form.backingStore()->size(), QSize(760, 560));
    EXPECT_EQ(speicherBild(form)->size(), QSize(760, 560));
    zeigtWasQtMalt(form);
}

TEST(FensterSpeicher, NurFürEinGemachtesUngezeigtesFenster)
{
    // Not made yet: nothing is made for it.
    QWidget ungemacht;
    ungemacht.resize(800, 600);
    FensterSpeicherVorbereiten(&ungemacht);
    EXPECT_FALSE(ungemacht.testAttribute(Qt::WA_WState_Created));
    EXPECT_EQ(ungemacht.backingStore(), nullptr);
    // A child is no window; a shown window keeps the memory it has.
    QWidget kind(&ungemacht);
    FensterSpeicherVorbereiten(&kind);
    EXPECT_FALSE(kind.testAttribute(Qt::WA_WState_Created));
    Testform gezeigt(QSize(640, 480));
    gezeigt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gezeigt));
    gezeigt.resize(800, 600);
    FensterSpeicherVorbereiten(&gezeigt);
    EXPECT_EQ(gezeigt.backingStore()->size(), QSize(640, 480));
    FensterSpeicherVorbereiten(nullptr);
}

TEST(FensterSpeicher, EinFormularBekommtBeimLadenRaumFürSeinBildImHeap)
{
    qputenv("TESSARO_START_HEAP_KB", "256");
    platform::os::StartHeapVorbereiten();
    qunsetenv("TESSARO_START_HEAP_KB");
    if (::mallinfo2().keepcost < 128 * 1024)
        GTEST_SKIP() << "the allocator does not grow the heap by brk";
    // No room for a child, a window not shown on the screen, or one shown already.
    QWidget eltern;
    QWidget kind(&eltern);
    kind.resize(800, 600);
    QWidget unsichtbar;
    unsichtbar.setAttribute(Qt::WA_DontShowOnScreen);
    unsichtbar.resize(800, 600);
    Testform gezeigt(QSize(800, 600));
    gezeigt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gezeigt));
    char* const ende = static_cast<char*>(::sbrk(0));
    for (QWidget* w : {&kind, &unsichtbar, static_cast<QWidget*>(&gezeigt)}) {
        FensterBildVormerken(w);
        EXPECT_EQ(static_cast<char*>(::sbrk(0)), ende) << w->metaObject()->className();
    }
    FensterBildVormerken(nullptr);

    // Loaded before it is shown: the heap grows by its picture, which the first paint then
    // takes from the heap instead of a mapping of its own, and draws as it would without.
    Testform form(QSize(1000, 700));
    Load(&form);
    const auto bytes = std::size_t(1000 * 700 * 4);
    ASSERT_GE(std::size_t(static_cast<char*>(::sbrk(0)) - ende), bytes);
    Gemalt g;
    form.installEventFilter(&g);
    form.show();
    bisGemalt(form, g);
    const QImage* bild = speicherBild(form);
    ASSERT_NE(bild, nullptr);
    ASSERT_EQ(std::size_t(bild->sizeInBytes()), bytes);
    const auto* bits = reinterpret_cast<const char*>(bild->constBits());
    EXPECT_LE(bits + bytes, static_cast<char*>(::sbrk(0)));
    EXPECT_GT(bits + bytes, ende);
    zeigtWasQtMalt(form);
}
