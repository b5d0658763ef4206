// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks run with nobody at the screen: a message or input box that one of them meets would
// wait for ever. Instead the box's title and text go to the error output and the program ends
// with an error code, so that the run goes on and the benchmark's caller reads the failure.
#pragma once

#include "platform/ui/msg_box.h"

#include <cstdio>
#include <cstdlib>

namespace tessaro::bench
{

/// The exit code of a benchmark program that met a box, as the dialog programs' check run ends
/// a program that waits on one.
constexpr int KastenExitCode = 3;

/// Writes `Meldungsfenster "<title>": <text>` to the error output and ends the process at once
/// with KastenExitCode: no destructor runs that might wait on a thread of the program.
[[noreturn]] inline platform::ui::BoxAnswer KastenMeldenUndBeenden(const platform::ui::BoxRequest& kasten)
{
    const char* art = kasten.kind == platform::ui::BoxRequest::Input ? "Eingabefenster" : "Meldungsfenster";
    std::fprintf(stderr,
        "%s \"%s\": %s\n",
        art,
        kasten.title.toLocal8Bit().constData(),
        kasten.prompt.toLocal8Bit().constData());
    std::fflush(nullptr);
    std::_Exit(KastenExitCode);
}

/// Makes every box of this process end it by KastenMeldenUndBeenden instead of waiting.
inline void KastenAbbruchEinrichten()
{
    platform::ui::setBoxHandler(&KastenMeldenUndBeenden);
}

} // namespace tessaro::bench
