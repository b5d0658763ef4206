// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/core_export.h"

#include <QList>
#include <QString>

#include <optional>

namespace workstation
{

/// What a program number names.
struct Programm
{
    enum class Art { Unbekannt, Dialog, SessionManager };
    Art art = Art::Unbekannt;
    /// The program file name without extension ("Fall Krankenhaus"); empty for the others.
    QString name;
};

/// The workstation's program table: a program number to its program file, by the installation's
/// facility type (`EinrichtungsTyp`, "KL" for rehabilitation clinics). Number 24 is the session
/// manager inside the workstation; numbers the table does not know are Unbekannt.
TESSARO_WORKSTATION_CORE_EXPORT Programm programmZuNummer(int nummer, const QString& einrichtungsTyp);

/// A program whose main form opens a server class the user must be allowed to read: the
/// class, the number of its read right in the server's order of rights (1
/// BerechtigungBenutzerAnzeigen … 18 BerechtigungProtokollÄndern), the right's name and the
/// program's name in the refusal.
struct ProgrammRecht
{
    qint16 programm;
    const char* klasse;
    qint16 recht;
    const char* name;
    const char* text;
};

/// The right the program needs before anything of it is drawn; nullptr for a program that
/// needs none beyond the login.
TESSARO_WORKSTATION_CORE_EXPORT const ProgrammRecht* programmRecht(int nummer);
/// Every program of the table, for its tests.
TESSARO_WORKSTATION_CORE_EXPORT QList<ProgrammRecht> programmRechte();

/// The file of a program in a folder: Linux programs carry no extension, so the module name
/// "Verfahren.exe" of the server is the file "Verfahren". Other files keep their names.
TESSARO_WORKSTATION_CORE_EXPORT QString programmDateiName(const QString& modulName);

} // namespace workstation
