// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dokumentausgabe
{

/// One output type of a document job: its number (also the slot of its save folder in the user
/// settings), the title of the documents frame and what the window offers for it.
struct AusgabeTyp
{
    QString typ;
    int nummer = 0;
    QString titel;
    bool druckenErlaubt = true;
    bool direktAusgabe = false; ///< the direct-output row
    bool officePrüfung = false; ///< the office check after a failed job on the server machine
    bool titelAlsInfo = false; ///< the status frame's info line shows the title
};

/// The type of that name (exact), or nullptr for an unknown type.
const AusgabeTyp* AusgabeTypSuchen(const QString& typ);

/// The start parameters of the job window (the text after "-P:").
struct StartWerte
{
    qint32 auftragsId = 0;
    QString typ;
    qint32 anzeigeGrenze = 0;
    QString caption;
};

/// "-ID:" (must be followed by a further "-"), "-TYP:" and "-ANZEIGE:" (each up to the next
/// "-" or the end) and "-CAPTION:" (always to the end), found without case.
StartWerte StartWerteLesen(const QString& parameter);

/// The window caption: the given caption, or "Dokumentausgabe (" + job + ") im Tessaro Server".
QString FensterTitel(const StartWerte& werte);
/// The caption up to " im Tessaro Server", or the whole caption.
QString DialogTitel(const QString& caption);

} // namespace dokumentausgabe
