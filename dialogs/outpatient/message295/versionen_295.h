// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace m295
{

/// The three outpatient billing messages of the procedure "§295 SGB V".
enum class Art295 { Einzelfallrechnung, Fehlersatz, Sammelrechnung };

/// The groups by which a form shows or hides its frames for a version code.
enum class Variantengruppe { Keine, BasisBC, Basis140, Art1, Art2 };

/// The form's version list: 47 codes, position 1 at index 0.
const QStringList& VersionsListe(Art295 art);
/// The position (1 … 47) of the code in the form's list; 0 for a code the list lacks.
int VersionsPosition(Art295 art, const QString& code);
/// The group of a version code; `Keine` for a code of no group.
Variantengruppe VariantenGruppe(Art295 art, const QString& code);
/// One of the form's three base codes ("DIR73B", "DIR73C", "DIR140" …): the insured-person
/// codes of the later formats stay empty for them.
bool Basisvariante(Art295 art, const QString& code);
/// Element 9 of the code's row in the structure table of message-type variants; 0 when the
/// table has no such row or no number there.
int FormatVersion(const QString& code);

} // namespace m295
