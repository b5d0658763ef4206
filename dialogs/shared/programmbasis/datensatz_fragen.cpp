// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programmbasis/datensatz_fragen.h"

#include "framework/dialog/meldung.h"

namespace programmbasis
{

// Builds the message from heading, sentence and question and shows it with No preselected; any
// answer other than Yes counts as a refusal.
bool DatensatzFrage(const QString& kopf, const QString& satz, const QString& frage, const QString& titel)
{
    namespace K = framework::dialog::Knöpfe;
    return framework::dialog::Meldung(
               kopf + satz + QStringLiteral("\r\n\n") + frage, K::JaNein | K::ZweiterStandard | K::Kritisch, titel)
        == framework::dialog::Antwort::Ja;
}

} // namespace programmbasis
