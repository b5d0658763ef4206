// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

/// The handlers the main forms of the section-302 message dialogs share.
namespace section302::frmDialog302
{

/// The law whose routing the §302 message forms show.
QString RoutingGesetz302();

/// The routing of the message under the law with processing code "00" from the first
/// billing code of the message, the provider IK and the payer IK.
void Routing302Anzeigen(const QString& gesetz, const QString& ersterCode, const QString& ikLE, const QString& ikKT);
/// The routing code of a first billing code: the code itself when it is one of A1 … A8, B1 or
/// empty, else the code when it is a number above 0, else "00".
QString RoutingCode(const QString& ersterCode);
/// The message kind of the header := the variant name, and its type number kept as the
/// dialog's type.
void NachrichtenTypSetzen(const QString& cNachrichtenKennung);
/// The name box := the name of the IK from the session's IK information.
void IKNameSetzen(platform::ui::TextBox* nameBox, const QString& ik);
/// The insured status from the three combos (key of each + "00"); nothing while one of them
/// shows its first entry.
QString VersichertenStatusAusCombos(const QComboBox* c12, const QComboBox* c34, const QComboBox* c5);
/// The five-character insured status of the older formats: the first two characters of the
/// entries of the first and second combo and the first of the third; nothing while one of them
/// shows its first entry.
QString VersichertenStatusFünfstellig(const QComboBox* c12, const QComboBox* c34, const QComboBox* c5);
/// A typed numeric insured status into the three combos: two characters select the first
/// combo (a second character "0" also sets the second combo to "00"; "99" becomes "99999" with
/// the other two combos emptied), four the second (a second character "0" gives the first two
/// + "00"), five the third. The text as it is to stand; a text that is no number unchanged.
QString VersichertenStatusInCombos(const QString& text, QComboBox* c12, QComboBox* c34, QComboBox* c5);
/// The insured status of a card: status and supplement joined, as 2 + 2 + 1 characters.
QString VersichertenStatusAusKarte(const QString& status, const QString& ergänzung);

/// The handlers every section-302 main form shares, connected to its controls by name (a form
/// without one of them has none): the error entry under `grdFehler` through the module, the
/// names beside the four IK boxes, the partner buttons "->" of provider, payer and biller. A
/// form that names its provider otherwise passes false for `leistungserbringerName`.
void GemeinsameHandlerVerbinden(QWidget* form, bool leistungserbringerName = true);
/// Enter in the payer's and the card's name box (`txtNameKostenträger`, `txtNameKartenIK`) looks
/// the insurer up by what was typed and fills its IK box (`txtKostenträgerIK`, `txtIKKarte`); a
/// form without a pair has no such search.
void KassenSucheMitEnterVerbinden(QWidget* form);
/// The menu and toolbar functions of the section-302 dialogs that show and change messages
/// but make none, by their key: "Anlegen" is refused, "Radieren" empties the fields and runs
/// `vorbelegen`, "Rückgängig" drops the changes (and with `statusSetzen` marks the message as
/// changed again); keys without an action do nothing.
void Funktionsauswertung(const QString& schlüssel, const std::function<void()>& vorbelegen, bool statusSetzen);
/// The dialog of the biller: a provider when the IK is one, else the hospital group.
void RechnungsstellerAnzeigen(const QString& ik);

/// A position learned under its number in the key table of the billing code.
struct GelernterWert
{
    bool gefunden = false;
    QString text;
    QString betrag;
    QString zuzahlung;
};
/// Learns the single amount, co-payment and text of the position number under the billing
/// code. Only this key is written, on the server under its check of the right to change key
/// tables; a refusal leaves everything as it was and is not reported.
void PositionLernen(
    const QString& code, const QString& position, const QString& betrag, const QString& zuzahlung, const QString& text);
/// The learned values of the position number under the billing code; nothing found for a code
/// without key table or a table that cannot be read.
GelernterWert PositionNachschlagen(const QString& code, const QString& position);

/// The insurer's error segments into the grid of the twelve error columns (elements 2 … 13
/// in columns 1 … 12), one row each, the first into row 1.
void FehlerKKAnzeigen(platform::ui::Grid* grid, const platform::automation::Variant& segmente);
/// The insurer's error segments of the grid: one "6FHL" segment per row with any value.
platform::automation::Variant FehlerKKSegmente(const platform::ui::Grid* grid);
/// The pre-check errors of the header into the grid (rows numbered in column 0).
void PrüfFehlerAnzeigen(platform::ui::Grid* grid, const platform::automation::Variant& fehler);
/// The header's pre-check errors from the grid: a list (element 0 empty) of "6FHL" segments,
/// one per row with a value in any of the columns 1 … 5. Positions "1" and "'" are kept.
platform::automation::Variant PrüfFehlerSegmente(const platform::ui::Grid* grid);

} // namespace section302::frmDialog302
