// SPDX-License-Identifier: GPL-3.0-or-later
// A program whose QApplication ends while the font thread may be at Qt's font database:
//   schrift_datenbank_ende sofort|text|abgewartet
// ends it at once, after a first text, or after the thread's work. Prints what the thread did
// and whether it was still at work when the QApplication began to end (after the thread's own
// end routine); exit code 0 if it was not.
#include "platform/ui/schrift_vorbereitung.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <cstdio>
#include <cstring>

namespace
{

bool inArbeitBeimEnde = true;

/// Registered before the thread's routine: Qt calls the later one first.
void beimEnde()
{
    inArbeitBeimEnde = platform::ui::SchriftDatenbankInArbeit();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* art = argc > 1 ? argv[1] : "sofort";
    platform::ui::SchriftenVorbereitungStarten();
    {
        QApplication app(argc, argv);
        qAddPostRoutine(&beimEnde);
        platform::ui::SchriftDatenbankVorbereiten();
        if (std::strcmp(art, "text") == 0)
            QFontMetrics(QFont()).height();
        else if (std::strcmp(art, "abgewartet") == 0)
            platform::ui::SchriftDatenbankAbwarten();
    }
    std::printf("vorbereitet %d in Arbeit beim Ende %d\n",
        int(platform::ui::SchriftDatenbankVorbereitet()),
        int(inArbeitBeimEnde));
    return inArbeitBeimEnde ? 1 : 0;
}
