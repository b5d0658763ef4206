// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// `Zeitberechnung`: the language in which standing orders say when they are due. A condition
/// ('Wochentag = Montag Und Stunde = 6') or an offset list ('Tag + 1') is written as readable
/// German or English text, kept in a token form of one character per token (a constant is
/// "@" and four hexadecimal digits) and shown again as normalised text. The routines hold no
/// state and never raise.
namespace Zeitberechnung
{

/// Readable text to token form; unknown words and numbers above 32767 become the error marker.
QString TextAlsAusdruck(const QString& text);
/// Checks a condition; on an error the marker "?" is inserted before the offending token (or
/// appended) and the answer is False. A trailing separator is removed.
bool AusdruckPrüfen(QString& ausdruck);
/// Checks an offset list (unit, sign, constant, separator, …) in the same way.
bool VerschiebungPrüfen(QString& ausdruck);
/// Token form to readable text ('FR@0005' → 'Stunde = 5').
QString AusdruckAlsText(const QString& ausdruck);
/// Whether the point in time (an automation date) satisfies the condition.
bool ZeitpunktErfüllt(double zeitpunkt, const QString& ausdruck);
/// The point in time moved by the offset list, with calendar arithmetic.
double VerschiebungAnwenden(double zeitpunkt, const QString& ausdruck);

// The inner routines, for the programs that show or build token forms themselves.
QString WortAlsToken(const QString& wort);
QString TokenAlsText(const QString& token);
QString TokenKlassen(const QString& ausdruck);
int ZahlLesen(const QString& wort);
QChar TokenZeichen(int nummer);
int TokenNummer(QChar zeichen);
QString KonstanteAlsHex(int wert);
int HexAlsKonstante(const QString& ziffern);

} // namespace Zeitberechnung
