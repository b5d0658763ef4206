// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// The rules of the insurer-case tab and of the rebuild that need no form.
namespace fallkh
{

/// The insurer's case number as the grid shows it: the `FallNrKK`, or, without one, "Az.: " +
/// insured number + the last character of the `Berechtigtennummer` + the last two of the
/// `Massnahmenummer` when all three are there; else empty.
QString FallNrKKAnzeige(const QString& fallNrKK,
    const QString& versichertenNr,
    const QString& berechtigtennummer,
    const QString& massnahme);

/// The role column: for the function codes "RV" and "KV" "Beauftragte Stelle" (role "2") or
/// "Kostenträger" + " (" + code + ")"; otherwise `kostenträgerFunktion`, the insurer's own type text.
QString FunktionAnzeige(const QString& funktion, const QString& rolle, const QString& kostenträgerFunktion);

/// The type text of an insurer: "KK" "Krankenkasse", "BS" "Beauftragte Stelle", else as stored.
QString KostenträgerTypText(const QString& typ);

/// An IK: exactly nine digits.
bool IstIK(const QString& text);

/// Where the IKs stand in the head segment (index 1 of the segments) of a message; nothing for
/// procedures whose messages keep them elsewhere.
struct IKPositionen
{
    int krankenhaus = 0;
    int kasse = 0;
};
std::optional<IKPositionen> IKPositionenDerNachricht(
    const QString& verfahren, const QString& kurzTyp, const QString& herkunft);

} // namespace fallkh
