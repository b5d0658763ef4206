// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the desktop's printing: the label-sheet layouts.
#include "platform/server/schema.h"

namespace platform::server
{

std::vector<Klasse> druckKlassen()
{
    // Label sheets by their key ("ZWECKFORM_4780"); lengths in hundredths of a centimetre.
    std::vector<Spalte> spalten {{QStringLiteral("Kennung")}, {QStringLiteral("Bezeichnung")}};
    for (const char* name : {"TopY", "Height", "Width", "TopX", "SkipX", "SkipY", "CountX", "CountY"})
        spalten.push_back({QString::fromUtf8(name), Spaltentyp::Long});
    Klasse etiketten {QStringLiteral("Etiketten"), QStringLiteral("Etiketten"), std::move(spalten)};
    etiketten.kriterien = {{QStringLiteral("Kennung"), QStringLiteral("String"), {}, QStringLiteral("Etiketten")}};
    etiketten.eintrag = QStringLiteral("{Kennung}; {Bezeichnung}");
    etiketten.sortierFeld = QStringLiteral("Kennung");
    etiketten.rechtÄndern = QStringLiteral("BerechtigungServiceÄndern");
    return {etiketten};
}

} // namespace platform::server
