// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/mainform/eintrag_daten.h"

#include "framework/dialog/meldung.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/ui/text_box.h"

#include <QStringList>

namespace framework::message::hauptform
{

// Gathers the dates whose stored text is neither empty nor accepted by DatumImFormat, and puts
// them all into one yes/no question. With nothing gathered it returns true without asking;
// otherwise only Ja returns true, and the second button, Nein, is the default.
bool EintragsDatenBestätigt(const QList<EintragsDatum>& daten)
{
    QStringList ungültig;
    for (const EintragsDatum& d : daten) {
        // A missing box counts as empty and so passes.
        const QString text = d.gespeichert ? d.gespeichert->Text() : QString();
        if (text.isEmpty() || NachrichtenVorlage::DatumImFormat(text, QStringLiteral("yyyymmdd")))
            continue;
        // The question names what the clerk typed; the stored text stands in when there is no
        // display box or it is empty.
        const QString gezeigt = d.anzeige && !d.anzeige->Text().isEmpty() ? d.anzeige->Text() : text;
        ungültig << d.bezeichnung + QStringLiteral(" (") + gezeigt + QLatin1Char(')');
    }
    return ungültig.isEmpty()
        || framework::dialog::Meldung(QStringLiteral("Kein gültiges Datum: ") + ungültig.join(QStringLiteral(", "))
                   + QStringLiteral(". Der Eintrag wird mit diesen Angaben übernommen. Trotzdem übernehmen?"),
               framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Frage
                   | framework::dialog::Knöpfe::ZweiterStandard)
        == framework::dialog::Antwort::Ja;
}

} // namespace framework::message::hauptform
