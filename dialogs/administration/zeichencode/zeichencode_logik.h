// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

/// The character tables of a character code, without widgets: a translation table of 256
/// characters (position k + 1 holds the target of code k) and its reverse (position t + 1
/// holds the code whose target is t, a blank where none is).
namespace zeichencode
{

/// The name a grid cell shows for a code: control names, "DEL", "NBSP", else the character of
/// the code in the single-byte code page.
QString ZeichenName(int code);
/// The character of a code and the code of a character (-1 for none).
QChar Zeichen(int code);
int Code(QChar zeichen);
/// The 256 characters of codes 0 … 255 in order.
QString Identität();
/// The reverse of a translation table: 256 blanks, then for k = 0 … 255 the character of k at
/// the position of k's target (the higher code wins a doubly used target).
QString RückTabelle(const QString& tabelle);
/// Swaps the targets of codes a and b and keeps the reverse table the inverse.
void ZeichenTauschen(QString& tabelle, QString& rück, int a, int b);
/// The cell under a point: the first column c with position(c) ≤ x < position(c + 1), the last
/// one when none before; the row likewise. Outside 0 … width, 0 … height: (0, 0).
struct Zelle
{
    int zeile = 0;
    int spalte = 0;
};
Zelle ZelleAnPosition(
    const std::vector<int>& spalten, const std::vector<int>& zeilen, int breite, int höhe, int x, int y);

} // namespace zeichencode
