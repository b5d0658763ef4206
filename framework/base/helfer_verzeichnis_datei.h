// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// File and folder routines on path texts in the programs' Windows form ("C:\a\b.txt"); the
/// file system is reached through platform::os, which maps the paths. Lists are arrays from
/// index 0 whose element 0 is Null and whose names stand from element 1.
namespace framework::base::HelferVerzeichnisDatei
{
using platform::automation::Variant;

// Path texts
TESSARO_BASE_EXPORT QString DateiNameAusPfad(const QString& pfad);
TESSARO_BASE_EXPORT QString VerzeichnisAusPfad(const QString& pfad);
TESSARO_BASE_EXPORT QString OhneEndung(const QString& pfad);
TESSARO_BASE_EXPORT QString DateiEndung(const QString& pfad);
TESSARO_BASE_EXPORT QString LetzterPfadTeil(const QString& pfad);
TESSARO_BASE_EXPORT QString PfadWurzel(const QString& pfad);
TESSARO_BASE_EXPORT QString ÜbergeordnetesVerzeichnis(const QString& pfad);

// Tests
TESSARO_BASE_EXPORT bool IstVerzeichnis(const QString& pfad);
/// The name part may hold "*" and "?".
TESSARO_BASE_EXPORT bool DateiVorhanden(const QString& pfad, const Variant& attribute = Variant::missing());
TESSARO_BASE_EXPORT qint64 DateiLänge(const QString& pfad);
TESSARO_BASE_EXPORT bool DateiErreichbar(const QString& pfad);
TESSARO_BASE_EXPORT QString DateiFehlerText(const QString& pfad);
TESSARO_BASE_EXPORT QString DateiVersion(const QString& pfad);

// Whole files: texts carry the bytes one character per byte (Windows-1252).
/// Raises -90000 "DateiLesen: Datei nicht vorhanden --" + path when asked to and the file is
/// missing, and every read error as "DateiLesen: " + description + " --" + path.
TESSARO_BASE_EXPORT QString DateiLesen(const QString& pfad, const Variant& fehlerWennFehlt = Variant::missing());
/// Replaces the file through a temporary file and a rename (the old content stays whole when
/// writing fails); errors as "DateiSchreiben: " + description + " --" + path.
TESSARO_BASE_EXPORT void DateiSchreiben(
    const QString& pfad, const QString& text, const Variant& nurWennGeändert = Variant::missing());
/// Appends through the data object "kalVORIData.File".
TESSARO_BASE_EXPORT void DateiSchreibenAnhang(const QString& dateiName, const QString& text);
TESSARO_BASE_EXPORT bool DateiEntfernen(const QString& pfad);
TESSARO_BASE_EXPORT bool DateiKopieren(const QString& quelle, const QString& ziel);
TESSARO_BASE_EXPORT bool DateiKopierenWennGeändert(const QString& quelle, const QString& ziel);
TESSARO_BASE_EXPORT bool DateiUmbenennen(const QString& alt, const QString& neu);
TESSARO_BASE_EXPORT QString DateiNameEindeutig(const QString& verzeichnis,
    const QString& dateiName,
    const Variant& obergrenze = Variant::missing(),
    const Variant& ersteNummer = Variant::missing());

// Names and texts
TESSARO_BASE_EXPORT QString UmlauteErsetzen(const QString& text);
TESSARO_BASE_EXPORT QString DateiNameBereinigen(const QString& text, const Variant& weitere = Variant::missing());
TESSARO_BASE_EXPORT bool UngültigeZeichenEnthalten(const QString& text, const Variant& weitere = Variant::missing());
TESSARO_BASE_EXPORT QString ZeilenumbrücheMaskieren(const QString& text);

// Folders
TESSARO_BASE_EXPORT bool VerzeichnisAnlegen(const QString& pfad);
TESSARO_BASE_EXPORT bool VerzeichnisLeeren(const QString& pfad, const Variant& auchEntfernen = Variant::missing());
TESSARO_BASE_EXPORT bool VerzeichnisLöschen(const QString& pfad);
TESSARO_BASE_EXPORT bool VerzeichnisLöschenWennLeer(const QString& pfad);
TESSARO_BASE_EXPORT void AlteDateienLöschen(const QString& verzeichnis,
    const Variant& datum,
    const Variant& muster = Variant::missing(),
    const Variant& mitUnterverzeichnissen = Variant::missing());
/// The folder's modification time as a Date; date 0 for a root, no folder or an error.
TESSARO_BASE_EXPORT Variant VerzeichnisDatum(const QString& pfad);
TESSARO_BASE_EXPORT Variant DateiListe(const QString& verzeichnis,
    const Variant& muster = Variant::missing(),
    const Variant& mitUnterverzeichnissen = Variant::missing(),
    const Variant& attribute = Variant::missing());
TESSARO_BASE_EXPORT Variant VerzeichnisListe(const QString& verzeichnis,
    const Variant& muster = Variant::missing(),
    const Variant& mitUnterverzeichnissen = Variant::missing());

// Lists
TESSARO_BASE_EXPORT void ElementAnhängen(Variant& liste, const Variant& wert);
TESSARO_BASE_EXPORT void FeldAnhängen(Variant& liste, const Variant& zweiteListe);

// Trace
/// Appends date and time, two blanks, the text and CR LF to program folder +
/// "\StackTrace\" + program name + ".app.dbg" while that folder exists. Never raises.
TESSARO_BASE_EXPORT void TraceSchreiben(const QString& text);
/// TraceSchreiben while the switch file program folder + "\" + program name + ".app.dba"
/// exists (tested at most once a minute).
TESSARO_BASE_EXPORT void TraceProtokoll(const QString& text);

/// The program folder in Windows form with a trailing "\" and the program name; tests and
/// tools may set another folder (empty restores the running program's).
TESSARO_BASE_EXPORT QString ProgrammVerzeichnis();
TESSARO_BASE_EXPORT QString ProgrammName();
TESSARO_BASE_EXPORT void setProgrammVerzeichnis(const QString& windowsFolder, const QString& name = {});

} // namespace framework::base::HelferVerzeichnisDatei
