// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The bulk actions of the menu "Bea&rbeiten" on the insurer groups and their partner records.
/// Each walks its records one by one and stops at the first write the server refuses; the
/// answer says how many records were changed before.
namespace kalVORITesGruppe
{

struct Sammelergebnis
{
    int geändert = 0;
    QString fehler; ///< the server's refusal that stopped the walk; empty when all were written
};

/// Shows (true) or hides in the selection lists every insurer group whose transfer-partner
/// record is linked to an acceptance office in the partner column `davSpalte` (one of
/// `DAVSpalten`).
Sammelergebnis KrankenkassengruppenAnzeigeSetzen(const QString& davSpalte, bool anzeigen);

/// The procedures of the bulk office switch by their text: the procedure array and whether it
/// carries elements 8 and 9. Null for a procedure the switch does not know.
struct DAVVerfahren
{
    const char* text;
    const char* feld;
    bool zehn;
};
const DAVVerfahren* DAVVerfahrenFinden(const QString& text);

/// Links the transfer-partner records of all insurer groups of the payer type "AOK" to the
/// office `dav` for the procedure: §301 Abs 1 keeps each record's flags, every other procedure
/// gets not compressed, encrypted and signed in test and production; elements 8 and 9 stay.
Sammelergebnis AOKaufDAVUmstellen(const QString& verfahrenText, qint32 dav);

/// The report of a bulk action for the user.
QString SammelergebnisText(const Sammelergebnis& e);

} // namespace kalVORITesGruppe
