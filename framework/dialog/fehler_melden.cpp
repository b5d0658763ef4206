// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/fehler_melden.h"

#include "framework/base/fehlernummern.h"
#include "framework/dialog/meldung.h"
#include "platform/ipc/connection.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace framework::dialog
{

using platform::automation::AutomationError;

namespace
{

// The one flag shared by VerbindungUnterbrochenMelden, its delayed reset and
// VerbindungsMeldungZurücksetzen. It is handed out by reference, so callers assign to the
// function's result.
bool& verbindungsMeldungGezeigt()
{
    static bool gezeigt = false;
    return gezeigt;
}

void protokollieren(const QString& wo, const AutomationError& fehler)
{
    base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, wo);
}

} // namespace

QString VerbindungUnterbrochenText()
{
    return QStringLiteral("Die Verbindung zum Server ist unterbrochen. Die angezeigten Daten sind möglicherweise "
                          "unvollständig; bitte versuchen Sie es erneut, sobald die Verbindung wiederhergestellt ist.");
}

void VerbindungUnterbrochenMelden(const QString& wo)
{
    // Logged before the flag is tested, so that a loss whose box is suppressed still leaves an
    // entry with its own place.
    base::kalVORITesHilfe::EreignisProtokollSchreiben(wo + QStringLiteral(": ") + VerbindungUnterbrochenText());
    if (verbindungsMeldungGezeigt())
        return;
    // Set before the box: a read that fails while the box is open does not stack a second one.
    verbindungsMeldungGezeigt() = true;
    Meldung(VerbindungUnterbrochenText(), Knöpfe::Kritisch);
    // A zero timer fires only when control is back in the event loop, so further losses in the
    // same call chain still find the flag set. Without an application object there is no loop to
    // wait for, and the flag is cleared at once.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { verbindungsMeldungGezeigt() = false; });
    else
        verbindungsMeldungGezeigt() = false;
}

bool UnerwartetenFehlerMelden(const AutomationError& fehler, const QString& wo)
{
    if (platform::ipc::isConnectionLost(fehler)) {
        VerbindungUnterbrochenMelden(wo);
        return true;
    }
    protokollieren(wo, fehler);
    return false;
}

// Unlike UnerwartetenFehlerMelden, this writes nothing for any other error: after false, reporting
// it is up to the caller.
bool VerbindungsverlustMelden(const AutomationError& fehler, const QString& wo)
{
    if (!platform::ipc::isConnectionLost(fehler))
        return false;
    VerbindungUnterbrochenMelden(wo);
    return true;
}

void FehlerProtokollieren(const AutomationError& fehler, const QString& wo)
{
    protokollieren(wo, fehler);
}

bool UmwandlungMisslungen(const AutomationError& fehler, const QString& wo)
{
    return base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, wo);
}

bool FehlerIstEiner(const AutomationError& fehler, std::initializer_list<qint32> nummern)
{
    // With {76, 68}, error 76 answers true and error 13 false. An empty list answers false.
    return std::find(nummern.begin(), nummern.end(), fehler.number()) != nummern.end();
}

void VerbindungsMeldungZurücksetzen()
{
    // A reset timer that is already queued is not cancelled; it clears the flag once more when it
    // fires.
    verbindungsMeldungGezeigt() = false;
}

} // namespace framework::dialog
