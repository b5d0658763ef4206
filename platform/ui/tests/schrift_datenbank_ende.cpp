// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose QApplication ends while the font thread may be at Qt's font database:
//   schrift_datenbank_ende sofort|aus|text|abgewartet
// ends it at once (also with the thread's work on Qt's font database turned off), after a first
// text, or after the thread's work. Prints what the thread did, whether it was still at work and
// whether fontconfig's load had ended when the QApplication began to end (after the thread's own
// end routine); exit code 0 if the thread was done with both by then.
#include "platform/ui/schrift_vorbereitung.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <cstdio>
#include <cstring>

namespace
{

bool inArbeitBeimEnde = true;
bool geladenBeimEnde = false;

/// Registered before the thread's routines, at the very start: Qt calls the later one first.
void beimEnde()
{
    inArbeitBeimEnde = platform::ui::SchriftDatenbankInArbeit();
    geladenBeimEnde = platform::ui::SchriftenVorbereitet();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* art = argc > 1 ? argv[1] : "sofort";
    if (std::strcmp(art, "aus") == 0)
        qputenv("TESSARO_SCHRIFTDATENBANK_VORZIEHEN", "0");
    qAddPostRoutine(&beimEnde);
    platform::ui::SchriftenVorbereitungStarten();
    {
        QApplication app(argc, argv);
        platform::ui::SchriftDatenbankVorbereiten();
        if (std::strcmp(art, "text") == 0)
            QFontMetrics(QFont()).height();
        else if (std::strcmp(art, "abgewartet") == 0)
            platform::ui::SchriftDatenbankAbwarten();
    }
    std::printf("vorbereitet %d in Arbeit beim Ende %d geladen beim Ende %d\n",
        int(platform::ui::SchriftDatenbankVorbereitet()),
        int(inArbeitBeimEnde),
        int(geladenBeimEnde));
    return !inArbeitBeimEnde && geladenBeimEnde ? 0 : 1;
}
