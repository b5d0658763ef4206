// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's font database filled on the font thread. fontconfig's font list (the database) and its
// sort over all fonts (a font's fallback families, which come with its first engine) are counted
// per thread through this program's own definitions, which come before fontconfig's. Each case needs a process whose
// first text is still to come: CTest runs each in its own.
#include "platform/ui/schrift_vorbereitung.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace
{

const std::thread::id hauptfaden = std::this_thread::get_id();

struct Zähler
{
    std::atomic<int> listen {0};
    std::atomic<int> sortierungen {0};
};

Zähler amHauptfaden;
Zähler anderswo;

Zähler& zählerHier()
{
    return std::this_thread::get_id() == hauptfaden ? amHauptfaden : anderswo;
}

template <class F> F echt(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

/// A first text as a form lays it out: a date box's line edit and a bold label, measured and
/// painted.
void ersterText()
{
    QLineEdit datum;
    datum.setText(QStringLiteral("01.03.2026"));
    QLabel titel(QStringLiteral("Kostenübernahme"));
    QFont fett = titel.font();
    fett.setBold(true);
    titel.setFont(fett);
    EXPECT_GT(datum.sizeHint().width(), 0);
    EXPECT_GT(titel.sizeHint().width(), 0);
    EXPECT_FALSE(datum.grab().isNull());
    EXPECT_FALSE(titel.grab().isNull());
}

/// The first text where the thread has done nothing: the main thread fills the database itself.
void ersterTextOhneDenFaden()
{
    ersterText();
    platform::ui::SchriftDatenbankAbwarten();
    EXPECT_FALSE(platform::ui::SchriftDatenbankVorbereitet());
    EXPECT_EQ(anderswo.listen, 0);
    EXPECT_EQ(anderswo.sortierungen, 0);
    EXPECT_GT(amHauptfaden.listen, 0);
    EXPECT_GT(amHauptfaden.sortierungen, 0);
}

} // namespace

// Seen by Qt in place of fontconfig's: the program's own definitions come first.
extern "C" __attribute__((visibility("default"))) FcFontSet* FcFontList(
    FcConfig* konfiguration, FcPattern* muster, FcObjectSet* felder)
{
    ++zählerHier().listen;
    static const auto weiter = echt<FcFontSet* (*)(FcConfig*, FcPattern*, FcObjectSet*)>("FcFontList");
    return weiter(konfiguration, muster, felder);
}

extern "C" __attribute__((visibility("default"))) FcFontSet* FcFontSort(
    FcConfig* konfiguration, FcPattern* muster, FcBool kürzen, FcCharSet** zeichen, FcResult* ergebnis)
{
    ++zählerHier().sortierungen;
    static const auto weiter
        = echt<FcFontSet* (*)(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult*)>("FcFontSort");
    return weiter(konfiguration, muster, kürzen, zeichen, ergebnis);
}

using namespace platform::ui;

TEST(SchriftDatenbank, DerFadenFuelltSieVorDemErstenTextDesHauptfadens)
{
    SchriftenVorbereitungStarten();
    SchriftDatenbankVorbereiten();
    SchriftDatenbankVorbereiten();
    SchriftDatenbankAbwarten();
    EXPECT_TRUE(SchriftDatenbankVorbereitet());
    EXPECT_FALSE(SchriftDatenbankInArbeit());
    EXPECT_EQ(anderswo.listen, 1);
    // No font engine on the thread: it would cost more than its fallback families spare.
    EXPECT_EQ(anderswo.sortierungen, 0);
    ersterText();
    // The database is there; the main thread made its own engines and their fallback families.
    EXPECT_EQ(amHauptfaden.listen, 0);
    EXPECT_GT(amHauptfaden.sortierungen, 0);
}

TEST(SchriftDatenbank, AbgeschaltetMachtDerHauptfadenSieBeimErstenTextSelbst)
{
    qputenv("TESSARO_SCHRIFTDATENBANK_VORZIEHEN", "0");
    SchriftenVorbereitungStarten();
    SchriftDatenbankVorbereiten();
    qunsetenv("TESSARO_SCHRIFTDATENBANK_VORZIEHEN");
    EXPECT_FALSE(SchriftDatenbankInArbeit());
    ersterTextOhneDenFaden();
}

TEST(SchriftDatenbank, BeginntQtSieAmHauptfadenZuerstBleibtDerFadenDavon)
{
    SchriftenVorbereitungStarten();
    SchriftDatenbankVorbereiten();
    // Qt's population begins with FcInit, here at once, long before fontconfig's load on the
    // thread has ended: the thread's work has not begun and is dropped. Called as Qt calls it,
    // through the program's search order, which reaches the library's FcInit first.
    const auto fcInit = reinterpret_cast<FcBool (*)()>(::dlsym(RTLD_DEFAULT, "FcInit"));
    ASSERT_NE(fcInit, nullptr);
    EXPECT_TRUE(fcInit());
    EXPECT_FALSE(SchriftDatenbankInArbeit());
    ersterTextOhneDenFaden();
}

TEST(SchriftDatenbank, DasEndeDerAnwendungWartetAufDieArbeitDesFadensOderSagtSieAb)
{
    struct Fall
    {
        const char* art;
        bool immerVorbereitet;
    };
    // "sofort" and "aus" end while fontconfig's load is still under way on the thread: Qt must
    // not take fontconfig's configuration down beside it.
    const Fall fälle[] = {{"sofort", false}, {"aus", false}, {"text", false}, {"abgewartet", true}};
    for (const Fall& f : fälle) {
        // The thread's timing differs from start to start: several starts each.
        for (int lauf = 0; lauf < 8; ++lauf) {
            QProcess programm;
            programm.start(QCoreApplication::applicationDirPath() + QStringLiteral("/schrift_datenbank_ende"),
                {QString::fromLatin1(f.art)});
            ASSERT_TRUE(programm.waitForFinished(30000)) << f.art;
            const QString ausgabe = QString::fromLocal8Bit(programm.readAllStandardOutput());
            EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit) << f.art;
            EXPECT_EQ(programm.exitCode(), 0)
                << f.art << ": " << ausgabe.toStdString() << programm.readAllStandardError().toStdString();
            EXPECT_TRUE(ausgabe.contains(QLatin1String("in Arbeit beim Ende 0"))) << f.art;
            EXPECT_TRUE(ausgabe.contains(QLatin1String("geladen beim Ende 1"))) << f.art;
            if (f.immerVorbereitet) {
                EXPECT_TRUE(ausgabe.contains(QLatin1String("vorbereitet 1"))) << ausgabe.toStdString();
            }
        }
    }
}
