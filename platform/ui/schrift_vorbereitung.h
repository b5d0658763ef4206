// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

namespace platform::ui
{

/// Starts fontconfig's configuration load (its XML files and the font caches) on a thread of its
/// own, so that it runs while QApplication and the form are built. Qt's font database asks
/// fontconfig for that same configuration (FcInit) when the program first needs a font: this
/// library's FcInit, where the program's search order reaches it before fontconfig's, then waits
/// for the load instead of letting fontconfig build a second configuration beside it. Beside it
/// the start's heap is prepared (platform/os `StartHeapVorbereiten`), after the process's locale
/// is taken from the environment (platform/os `GebietsschemaÜbernehmen`). Call it once, before
/// QApplication and before any other thread; a second call does nothing. A QApplication that
/// ends before the load has finished waits for it at the beginning of its end: Qt's font
/// database takes fontconfig's configuration down with it.
TESSARO_UI_EXPORT void SchriftenVorbereitungStarten();

/// Waits for the load `SchriftenVorbereitungStarten` started, if any.
TESSARO_UI_EXPORT void SchriftenVorbereitungAbwarten();

/// Call before the first window is built: waits for the load unless Qt's first FcInit will
/// (where the program links this library before fontconfig).
TESSARO_UI_EXPORT void SchriftenVorbereitungVorDemErstenFenster();

/// Whether the load `SchriftenVorbereitungStarten` started has finished.
TESSARO_UI_EXPORT bool SchriftenVorbereitet();

/// Call once the QApplication exists, before the first window: the thread of
/// `SchriftenVorbereitungStarten` (or one started here) goes on, after fontconfig's load, to fill
/// Qt's font database, which Qt keeps for all threads and fills at the process's first text
/// otherwise. What Qt keeps per thread (a font's engines with their match, FreeType face and
/// glyphs, and with the first engine the fallback families) the main thread still makes itself.
/// Work under way when the QApplication ends is waited for there; work not yet begun is dropped,
/// as it is when Qt begins to fill its database on another thread first (a first text before
/// fontconfig's load has ended). Does nothing without a QGuiApplication, after a first call, or
/// with TESSARO_SCHRIFTDATENBANK_VORZIEHEN=0.
TESSARO_UI_EXPORT void SchriftDatenbankVorbereiten();

/// Waits until the work `SchriftDatenbankVorbereiten` asked for is done or dropped.
TESSARO_UI_EXPORT void SchriftDatenbankAbwarten();

/// Whether the thread is at Qt's font database or may still begin with it.
TESSARO_UI_EXPORT bool SchriftDatenbankInArbeit();

/// Whether the thread has filled Qt's font database.
TESSARO_UI_EXPORT bool SchriftDatenbankVorbereitet();

} // namespace platform::ui
