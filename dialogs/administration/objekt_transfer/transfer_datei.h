// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The line format of the transfer files ".exp" and ".kon" that carry server objects between
/// installations: control lines, object headers, sub-block and attribute lines, includes,
/// revisions, display names and the two path placeholders. Paths are the programs' Windows
/// form ("D:\Import\Struktur.kon").
namespace objekttransfer
{

enum class ZeilenArt {
    Steuerzeile, ///< "(" …
    Objektkopf, ///< "[" type "]"
    Unterblock, ///< "<" …
    Attribut, ///< name "=" value
};

ZeilenArt Art(const QString& zeile);
/// The type name of an object header: the text between its first and last character.
QString ObjektTyp(const QString& kopf);
/// The value of an attribute line: everything after the first "=".
QString AttributWert(const QString& zeile);

/// "( $REV: 1234 $ )" gives true and "1234" (the keyword without case).
bool RevisionLesen(const QString& zeile, QString& revision);
/// "(#INCLUDE target)" and "(#IMPORT target)" (keywords without case): true and the raw target.
bool EinbindungLesen(const QString& zeile, QString& ziel);
bool IstGruppe(const QString& zeile);
bool IstOptionNonf(const QString& zeile);

/// The path an include target names: the "#GV:word#" prefix taken off, a relative path put
/// behind the folder of the including file. Empty when the target names no path.
QString ZielAuflösen(const QString& ziel, const QString& einbindendeDatei);
/// Why a resolved include must not be read: its ".." components climb out of `wurzel`, the
/// folder of the file the import started with; empty when it may. A ".." that stays inside
/// that folder is allowed.
QString ZielUnzulässig(const QString& pfad, const QString& wurzel);

/// The identification values of an object's lines (header first): for every field the text
/// after "=" of the last line beginning with field + "=" (without case), scanning up to the
/// first sub-block line that holds no ".ADDIFNEW".
QStringList IdentWerte(const QStringList& zeilen, const QStringList& felder);

/// The name under which a file's revision is recorded: the part after the first
/// "\IMPORTDATEN\" (without case), otherwise the file name.
QString AnzeigeName(const QString& pfad);

/// "$KTS-SERVER$\" at the start becomes the installation folder; the first "$NUTZERBEREICH$"
/// becomes the origin text of the installation.
void PfadPlatzhalterErsetzen(QString& pfad,
    const QString& installationsVerzeichnis,
    const QString& nutzerBereich,
    const QString& einrichtungsTyp);

/// The revision rule of the import bookkeeping: whether a file of that revision counts as
/// already imported, given what the protocol holds for it. A hint goes to `hinweis`.
bool RevisionBereitsImportiert(const QString& revision,
    const QString& gespeicherteRevision,
    const QString& gespeicherterStatus,
    bool nurNeuere,
    QString* hinweis);

} // namespace objekttransfer
