// SPDX-License-Identifier: GPL-3.0-or-later
// A window's backing store made and written in before its first paint: the paint draws into that
// store and shows what it shows without it.
#include "frm_test.h"
#include "platform/os/seiten_einlesen.h"
#include "platform/ui/fenster_speicher.h"
#include "platform/ui/grid.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace platform::ui;

namespace
{

/// A window with texts, a button and a grid, as a form has them.
std::unique_ptr<QWidget> fenster()
{
    auto f = std::make_unique<QWidget>();
    f->resize(420, 260);
    (new QLabel(QStringLiteral("Übersicht der Dateien"), f.get()))->setGeometry(10, 10, 200, 20);
    (new QPushButton(QStringLiteral("&Suchen"), f.get()))->setGeometry(220, 8, 90, 26);
    auto* grid = new Grid(f.get());
    grid->setRows(6);
    grid->setCols(3);
    for (int z = 1; z < 6; ++z)
        grid->setTextMatrix(z, 1, QStringLiteral("Nachricht %1").arg(z));
    grid->setGeometry(10, 40, 400, 200);
    return f;
}

/// The window's store after its first paint.
QImage gemalt(QWidget& f)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return *static_cast<QImage*>(f.backingStore()->paintDevice());
}

const QImage* speicherBild(QWidget& f)
{
    QPaintDevice* gerät = f.backingStore()->paintDevice();
    return gerät && gerät->devType() == QInternal::Image ? static_cast<QImage*>(gerät) : nullptr;
}

/// How many of the image's whole pages are in memory, and how many it has.
std::pair<std::size_t, std::size_t> geladeneSeiten(const QImage& bild)
{
    const auto seite = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto von = (reinterpret_cast<std::uintptr_t>(bild.constBits()) + seite - 1) & ~(seite - 1);
    const auto bis
        = (reinterpret_cast<std::uintptr_t>(bild.constBits()) + std::size_t(bild.sizeInBytes())) & ~(seite - 1);
    std::vector<unsigned char> karte((bis - von) / seite);
    EXPECT_EQ(::mincore(reinterpret_cast<void*>(von), bis - von, karte.data()), 0);
    std::size_t n = 0;
    for (unsigned char c : karte)
        n += c & 1;
    return {n, karte.size()};
}

} // namespace

TEST(FensterSpeicher, DerErsteMalvorgangMaltInDenVorbereitetenSpeicherWieOhne)
{
    struct Fall
    {
        const char* name;
        QSize vorDemMalen; // the window's size changed after the preparation (empty: not)
    };
    const Fall fälle[] = {
        {"Größe wie vorbereitet", {}},
        {"danach größer", {480, 300}},
        {"danach kleiner", {300, 200}},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        auto ohne = fenster();
        if (!fall.vorDemMalen.isEmpty())
            ohne->resize(fall.vorDemMalen);
        ohne->show();
        const QImage erwartet = gemalt(*ohne);

        auto mit = fenster();
        mit->show();
        FensterSpeicherVorbereiten(mit.get());
        const QImage* vorbereitet = speicherBild(*mit);
        ASSERT_NE(vorbereitet, nullptr);
        EXPECT_EQ(mit->backingStore()->size(), QSize(420, 260));
        const uchar* const bits = vorbereitet->constBits();
        platform::os::SeitenEinlesenAbwarten();
        const auto [geladen, seiten] = geladeneSeiten(*vorbereitet);
        EXPECT_GT(seiten, 0u);
        EXPECT_EQ(geladen, seiten);
        if (!fall.vorDemMalen.isEmpty())
            mit->resize(fall.vorDemMalen);
        const QImage bild = gemalt(*mit);
        EXPECT_EQ(bild, erwartet);
        if (fall.vorDemMalen.isEmpty())
            EXPECT_EQ(speicherBild(*mit)->constBits(), bits) << "Qt malte in einen neuen Speicher.";
        else
            EXPECT_EQ(mit->backingStore()->size(), fall.vorDemMalen);
    }
}

TEST(FensterSpeicher, NurDerErsteZeigenEinesFenstersBereitetVor)
{
    // A form prepares its store when it is shown, before any event of the window is handled.
    FrmTest form;
    form.show();
    ASSERT_NE(form.backingStore(), nullptr);
    EXPECT_EQ(form.backingStore()->size(), form.size());
    const QImage* bild = speicherBild(form);
    ASSERT_NE(bild, nullptr);
    const uchar* const bits = bild->constBits();
    gemalt(form);
    EXPECT_EQ(speicherBild(form)->constBits(), bits);

    // A painted window keeps its store; so do a window not shown and one that is no window.
    auto f = fenster();
    f->show();
    gemalt(*f);
    const uchar* const gemalteBits = speicherBild(*f)->constBits();
    FensterSpeicherVorbereiten(f.get());
    EXPECT_EQ(speicherBild(*f)->constBits(), gemalteBits);
    auto verborgen = fenster();
    FensterSpeicherVorbereiten(verborgen.get());
    EXPECT_EQ(verborgen->backingStore(), nullptr);
    FensterSpeicherVorbereiten(f->findChild<Grid*>());
    FensterSpeicherVorbereiten(nullptr);
}
