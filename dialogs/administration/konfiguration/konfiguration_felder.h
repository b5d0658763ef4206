// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

/// The fields of the configuration record: which control shows each member, how it is read
/// into the control and written back, and the standard value. The form walks this table.
namespace konfiguration
{

/// How a stored value is shown.
enum class Lesen {
    Text,
    IndexPlus1, ///< list index = value + 1
    Index, ///< list index = value
    ZahlText, ///< the number as trimmed text
    EinAus, ///< True → "Ein", else "Aus"
    JaNein, ///< True → "Ja", else "Nein"
    Check,
    Schlüssel, ///< the entry whose text before ";" equals the value; entry 0 for none
    SchlüsselAnfang, ///< the entry whose text begins with value + ";"
    SchlüsselGroß, ///< as Schlüssel, compared upper-cased
    ErsterBuchstabeF, ///< a value beginning with "F" selects the FTAMlink entry, else the other
    Komfort, ///< True → "Komforterfassung", else "EDIFACT-Feldinhalte"
    Kartenleser, ///< True → "KRONE KVT.1", else entry 0
    Zeilen, ///< a list, one element a line
    Zugriff, ///< the access letters in nine check boxes
    Feld, ///< read through `Feld`
};

/// How the control is stored.
enum class Schreiben {
    Nicht, ///< shown only
    Text, ///< trimmed
    WieGetippt,
    IndexMinus1,
    Index,
    Zahl, ///< a positive 16-bit number, else the fallback
    Ein,
    Ja,
    Check,
    Schlüssel, ///< the text before ";", empty for entry 0
    SchlüsselGroß,
    ResponderTyp, ///< "FTAMlink" or "CoCoNet"
    X25Typ, ///< "FTAMlink" or "CAPI"
    Komfort,
    Kartenleser,
    Zeilen,
    Zugriff,
    ZahlOderLeer, ///< the trimmed text when it is a number, else empty
    Größe, ///< only when the box is not empty: as ZahlOderLeer
    Feld, ///< written through `Feld`
};

struct Feld
{
    int tab;
    const char* member;
    const char* steuerelement;
    Lesen lesen;
    Schreiben schreiben;
    /// The standard value: a text, a list index ("0"), or "$Konfiguration"/"$Aktion" for the
    /// directories that depend on the facility type.
    const char* standard;
    qint16 ersatz; ///< fallback of Schreiben::Zahl
};

const std::vector<Feld>& felder();

/// The fixed entries of the choice lists, entry 0 first; empty for lists from the server.
QStringList festeEinträge(const QString& member);
/// Entry 0 of the lists filled from the server.
QString keineAuswahl(const QString& member);

/// The standard directory of the hospital files for the facility type ("KL" a clinic).
QString standardVerzeichnis(const QString& art, const QString& einrichtungsTyp);

/// A positive 16-bit number read locale-free; the fallback for zero, negatives and errors.
qint16 intVal(const QString& text, qint16 ersatz);
/// A list as lines and back: elements 1 … n trimmed, each followed by CR LF; the trimmed text
/// split at CR LF (empty lines kept, an empty last part dropped).
QString zeilenText(const platform::automation::Variant& liste);
platform::automation::Variant zeilenListe(const QString& text);
/// The access letters r c p e d i x a h in the boxes' order.
std::array<bool, 9> zugriffLesen(const QString& text);
QString zugriffSchreiben(const std::array<bool, 9>& boxen);
/// The standard text of the FTAM proxy file for the responder numbers: the address of the
/// first line that is a valid address:port.
QString proxyText(const QString& rufnummern);

/// A typed setting's text converted by its data type; Empty for types without conversion.
/// Bool is False for "falsch", "false", "nein", "no", "0" (any case), else True.
platform::automation::Variant einstellungsWert(qint32 datenTyp, const QString& text);
/// True when the text is a value of the data type (the value box turns red otherwise).
bool einstellungsWertGültig(qint32 datenTyp, const QString& text);
/// The name of a data type as the value column shows it.
QString datenTypName(qint32 datenTyp);

} // namespace konfiguration
