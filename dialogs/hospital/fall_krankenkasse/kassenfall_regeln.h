// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// The rules of the insurer case dialog that need no form.
namespace fallkk
{

/// The start parameters: the insurer IK after "-I" and the case number after "-N" (both
/// searched in upper case; a parameter without digits counts as not given).
struct StartVorgabe
{
    QString ik;
    qint32 nummer = 0;
};
StartVorgabe StartParameterLesen(const QString& parameter);

/// The hidden condition of every search: the case of the start parameter, else the chosen
/// insurer as a quoted literal, else none.
QString VersteckteBedingung(qint32 commandNummer, const QString& ikkk);

/// The condition of the client list for a permission text: every hospital for "ALL", else the
/// hospital numbers the text lists as runs of digits; nothing when it lists none.
std::optional<QString> MandantenBedingung(const QString& berechtigung);

/// The fields of the case search.
struct Suchfelder
{
    QString name, vorname, fallNummer, aufnahmeDatum;
};
/// The search condition of the fields for the client's hospital IK; every typed value enters
/// only as a quoted literal.
QString Suchbedingung(const Suchfelder& f, const QString& mandantIK);

/// A selection-list entry of a case as the server writes it (key + "; " + name + ", " + first
/// name), split into its parts.
struct ListenEintrag
{
    QString schlüssel;
    QString namen;
    /// The name part before the comma is empty: the key is the hospital case number.
    bool schlüsselAusFallKH = false;
    /// Nothing but one character follows the comma: the names are read from the case.
    bool namenAusFall = false;
};
ListenEintrag ListenEintragZerlegen(const QString& text);

/// "(" + the elements from index 1 on joined by ", " + ")": an element that is itself an array
/// gives its element 1 in single quotes; the empty text without elements.
QString KlammerListe(const platform::automation::Variant& liste);

/// The status text of a transfer file's processing letter, for partner or in-house files.
QString DateiStatusText(const QString& buchstabe, bool inhaus);

/// Whether "yymm" is a card's month.
bool DatumGültigJJMM(const QString& text);

/// The three steps in which a stored insured status selects its combos: its first two
/// characters, then four, then five (each only when the status is long enough).
std::vector<QString> VersichertenstatusSchritte(const QString& status);

/// The rehabilitation list of new messages for the kind of the case's insurer: 'A' for "KK"
/// or an insurer without a kind, 'B' for "BS", 'C' for any other kind and for no insurer.
char RehaListe(const QString& kassenTyp, bool ohneKasse, bool kasseGefunden);
/// The entries of the new-message list (code + "; " + text): the §301 and PKV groups when they
/// are offered, then the rehabilitation list `reha` (0 for none).
QStringList NachrichtenTypenListe(bool p301, bool pkv, char reha);
/// The message type an entry of the list stands for: the four-letter code of the §301 and PKV
/// entries, "MEDR01" … "MEDR04" for the rehabilitation ones; `bisher` for any other text.
QString NeuerNachrichtenTyp(const QString& eintrag, const QString& bisher);

/// The variant name of the error message of a message's procedure, by its `NachrichtenKennung`:
/// "FEHL" for the §301 codes, "FEHLPKV" for the private insurers' codes (both compared without
/// a version suffix of digits, "RECH16" is "RECH"), "FEHLREHA" for the rehabilitation codes;
/// empty for any other code.
QString FehlerVariante(const QString& nachrichtenKennung);

/// The key of the cut-off service of a procedure; empty for a procedure without one.
QString AbgrenzServiceKennung(const QString& verfahren);

/// The grid row a right click at `y` pixels below the grid's top selects: the visible line of
/// `höhe` divided into 8 lines (into rows + 1 with at most 6 rows), from the first visible row,
/// kept within the data rows 1 … rows − 1.
int KontextZeile(int y, int höhe, int zeilen, int ersteSichtbare);

} // namespace fallkk
