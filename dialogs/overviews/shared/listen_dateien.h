// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The list files the server's list jobs write per procedure: where they lie, which of them a
/// selection offers, and how one is cut into rows.
namespace uebersichten
{

/// One line of a list file: fields separated by ","; a double quote opens and closes a quoted
/// part in which a comma is data, a quote that directly follows a closing quote stands for one
/// quote; blanks around each field go; an empty last field is dropped.
QStringList ZeileZerlegen(const QString& zeile);
QStringList ZeileZerlegen(QStringView zeile);

/// A list file's text as rows: the text is cut at every CR LF (a rest without CR LF is dropped),
/// each line trimmed. Line 1 (the column names) always stays; a further line stays when no
/// client IK is given or when its first nine characters equal it. Empty for a blank text.
QList<QStringList> ListeZerlegen(const QString& text, const QString& mandantIK = {});

/// The procedure's negative-list folder key ("NEGATIVLISTE3011" for any procedure not named).
QString NegativlistenVerzeichnis(const QString& verfahren);

/// The name part that picks the procedure's lists while all clients are chosen; nullopt where no
/// list is offered then ("PKV 301" and procedures not named).
std::optional<QString> NegativlistenNamensteil(const QString& verfahren);

/// A further list kind of the two case procedures of section 301 (1).
struct WeitereListe
{
    QString verzeichnis;
    /// The name part with all clients; nullopt: none is offered then.
    std::optional<QString> namensteilAlle;
    /// The name part with a client chosen.
    QString namensteilMandant;
};

/// The further list kinds, in the order they are listed; empty for the other procedures.
QList<WeitereListe> WeitereListen(const QString& verfahren);

/// Whether the procedure has the further list kinds.
bool HatWeitereListen(const QString& verfahren);

/// The folder key the list file of this name is read from; empty when no folder fits. The
/// folder is the one it was listed from, so that a list is read where it was found.
QString VerzeichnisFürDatei(const QString& name, const QString& verfahren, const QString& gelistetAus = {});

/// The entry a file name gets in the list of list files.
enum class Eintrag {
    Nein, ///< not listed
    Liste, ///< listed as it is
    Leer, ///< an empty list ("  (0).csv"), listed with "  <Leere Liste>"
    LeerAusgeblendet, ///< an empty list, left out
};

/// The entry rule: the name ends in ".csv" (exact case) and is not "TempListe.csv"; the name part
/// is empty or in the name; with a client chosen its IK is in the name. A name ending in
/// "  (0).csv" is an empty list, hidden when `leereAusblenden`.
Eintrag ListenDateiPrüfen(
    const QString& name, const QString& namensteil, const QString& mandantIK, bool leereAusblenden);

/// The suffix of an empty list's entry and the name behind an entry.
inline const QString LeereListeZusatz = QStringLiteral("  <Leere Liste>");
QString DateinameAusEintrag(const QString& eintrag);

/// The client IK in a list name: the nine characters after "für Mandant" and one blank; empty
/// for none.
QString MandantIKAusName(const QString& name);

/// Whether a text is a nine-character number (the first field of an entry).
bool IstIK(const QString& text);

/// Whether a message number of a list names a message: digits only, not "DATEI…".
bool IstNachrichtenNummer(const QString& text);

} // namespace uebersichten
