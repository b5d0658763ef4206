// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's reads asked on the start's thread while the form is built.
#pragma once

namespace dateien
{

/// Enters the start's further questions: the reads of the form's ObjektDialogStarten whose
/// arguments the program fixes. Called before `main` by the form's own source file.
void StartFragenEintragen();

} // namespace dateien
