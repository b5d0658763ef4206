// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What the document output remembers per user: 15 texts (slots 0 to 14, slot 0 unused) kept by
/// the session as the program setting "DokumentAusgabe", loaded on first use and written back
/// whole after every change; and the choice of the program that shows PDF documents.
namespace dokumentausgabe::BenutzerWerte
{

enum Slot {
    PDFAnzeigen = 1,
    PDFAusdrucken = 2,
    DirektDrucken = 7,
    DirektSpeichern = 8,
    DirektAnzeigen = 12,
    Version = 14,
};

QString Lesen(int slot);
/// Stores the text when it differs and writes the whole array back.
void Schreiben(int slot, const QString& text);
/// Empties slots 1 to 14.
void Löschen();
/// Slot 14 not "2": empties the reader slots and stores "2".
void VersionPrüfen();
/// The report "[Dialog.Benutzer]" with one line per value.
QString Text();
/// A stored flag: trimmed, not empty, its first letter upper-cased one of "JWE1TYX".
bool SchalterWahr(const QString& text);
/// Forgets the loaded values (the next read loads them again).
void Vergessen();

/// The program that shows PDF documents: the server setting "PDF_Anzeigen" of the user, then
/// slot 1, each only when it names an existing program file; empty for the desktop's default
/// viewer.
QString PDFReaderAnzeigen();
/// The server setting "PDF_Ausdrucken", then slot 2, each when it names an existing program
/// file; empty when the printing system prints PDF documents itself (the default here).
QString PDFReaderAusdrucken();

} // namespace dokumentausgabe::BenutzerWerte
