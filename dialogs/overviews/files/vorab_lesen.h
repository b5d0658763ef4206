// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's reads asked on the start's thread while the form is built.
#pragma once

#include <QString>

namespace dateien
{

/// The build word the program's form is made with, from the top of `main` before the start's
/// thread begins: with it the start's thread also asks for the form's dialog object, its search
/// criteria and the reads at the end of the load. Without it those are left to the form.
void BauwortVorgeben(const QString& bauwort);

/// Enters the start's further questions: the reads of the form's ObjektDialogStarten whose
/// arguments the program fixes. Called before `main` by the form's own source file.
void StartFragenEintragen();

} // namespace dateien
