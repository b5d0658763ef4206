// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The rules of a new message from the case dialog that need no form: the type lists of the
/// message-type combo and of the new-case frame, the type code of an entry, the MEDR
/// equivalents of the rehabilitation XML types and the parameter texts of the started dialogs.
namespace fallkh
{

/// The entries of the message-type combo: in the insurer view the two private-insurer entries
/// it may create, otherwise "<keine Auswahl>" and every list (301.1, PKV, XML, MEDR, EDIKUR).
QStringList NachrichtTypListe(bool kassenSicht);
/// The entries for a message row of a procedure: its own list first, then its neighbour
/// ("§301 Abs 1 SGB V", "PKV 301", "§301 Abs 4 SGB V XML", "§301 Abs 4 SGB V", "EDIKUR");
/// empty for any other procedure. The insurer view keeps its two entries.
QStringList NachrichtTypListeVerfahren(const QString& verfahren, bool kassenSicht);
/// The type an entry stands for: the text before ";", the group ("MEDR01" … "MEDR04") for a
/// MEDR entry, "EDIKAAE" for "EDIKBEW; Ablehnung Änderung"; empty for "<keine Auswahl>".
QString NachrichtTypCode(const QString& eintrag);
/// The items of the new-case list (90, in the groups 301.1, MEDR, PKV, XML, EDIKUR): each is
/// its dialog key + "; " + its entry text.
const QStringList& NeuanlageTypen();
/// The dialog key of a new-case item: its text up to the first "; ".
QString NeuanlageCode(const QString& eintrag);

/// The MEDR entry that stands for a rehabilitation XML type, or "".
QString MEDRTypZuXMLTyp(const QString& xmlTyp);
/// The MEDR group ("MEDR02", "MEDR03", "MEDR04") for an XML type; the type itself otherwise.
QString MEDRDialogZuXMLTyp(const QString& xmlTyp);
/// Whether the type is a MEDR group or variant ("MEDR01" … "MEDR04" at its start).
bool IstMEDRTyp(const QString& typ);
/// The two-digit sub-type of a MEDR entry or code ("11" of "MEDR01-11; Bewilligung").
QString MEDRUntertyp(const QString& eintrag);

/// The IK of the chosen hospital entry: its first nine characters when the combo's text is
/// still the entry's own (nothing typed over it) and they are nine digits; "" otherwise.
QString GewähltesIK(const QString& comboText, const QString& eintrag);

/// The parameter text of a new message for the open case; without a case chosen every number
/// is 0.
QString NeueNachrichtParameter(bool fallGewählt, qint32 fallKK, const QString& fallNrKH, const QString& ik);
/// The parameter text of the first message of a new case (no blank before "-IKKH"); a MEDR
/// code adds " -A:" + its sub-type.
QString NeuerFallParameter(const QString& code, const QString& ik);

} // namespace fallkh
