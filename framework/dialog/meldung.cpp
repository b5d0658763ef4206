// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/meldung.h"

#include "platform/ui/msg_box.h"

namespace framework::dialog
{

namespace
{

MeldungsFunktion& meldungsFunktion()
{
    static MeldungsFunktion funktion;
    return funktion;
}

EingabeFunktion& eingabeFunktion()
{
    static EingabeFunktion funktion;
    return funktion;
}

} // namespace

qint32 Meldung(const QString& text, qint32 knöpfe, const QString& titel)
{
    if (meldungsFunktion())
        return meldungsFunktion()(text, knöpfe, titel);
    // The platform's box: the same button, icon and answer codes.
    return platform::ui::MsgBox(text, knöpfe, titel);
}

QString Eingabe(const QString& prompt, const QString& titel, const QString& vorschlag)
{
    if (eingabeFunktion())
        return eingabeFunktion()(prompt, titel, vorschlag);
    return platform::ui::InputBox(prompt, titel, vorschlag);
}

void MeldungsFunktionSetzen(MeldungsFunktion funktion)
{
    meldungsFunktion() = std::move(funktion);
}

void EingabeFunktionSetzen(EingabeFunktion funktion)
{
    eingabeFunktion() = std::move(funktion);
}

} // namespace framework::dialog
