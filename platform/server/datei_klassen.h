// SPDX-License-Identifier: GPL-3.0-or-later
// The classes of transfer files: files exchanged with partners and in-house partners, the files
// ready for fetching, and the assignment of messages to files.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/tabellen_objekt.h"

#include <vector>

namespace platform::server
{

struct SitzungsDaten;
class Datenbank;

/// Adds the columns and classes of transfer files to the declarations (columns another
/// declaration already has are kept).
void dateiKlassenErgänzen(std::vector<Klasse>& klassen);

/// The server objects of the file classes with members of their own; null for other names.
platform::automation::ObjectRef dateiObjektErzeugen(const Klasse& klasse);

/// The condition (SQL) on a file table that keeps the files of clients the user may not see
/// out; "" when the user may see every client. A file is the client's whose IK is its owner
/// ("EigentümerIK"), its sender ("AbsenderIK"), its receiver ("EmpfängerIK") or its physical
/// receiver ("PhysikalischerEmpfängerIK"); without `mitPartnern`, for a table that has only an
/// owner, its owner's alone.
QString dateiMandantenFilter(Datenbank& db, const SitzungsDaten& sitzung, bool mitPartnern = true);

/// Where the clients are hospitals, the IKs whose files the user may see: those of his
/// hospitals, and those of the groups they send through (`KrankenhausGruppeSendenKH`) whose
/// sending hospitals are all his clients; empty for a user without a client list.
QStringList hausMandantenIKs(Datenbank& db, const SitzungsDaten& sitzung);

/// At an insurer installation the IKs of the insurers the user may see: those whose first
/// insurer (lowest number) is one of his clients; empty for a user without a client list.
QStringList kassenMandantenIKs(Datenbank& db, const SitzungsDaten& sitzung);

/// How `…Lesen` answers a field that is not simply its stored column (by the field's memberKey):
/// from another table (the file's error messages and log), the note's lines from its column,
/// one of the four numbers (0 for none), or none of these; datei_satz.cpp.
enum class SatzFeld { Keines, AndereTabelle, Hinweis, Zahl };
SatzFeld satzFeldArt(const QString& key);

/// A file table with the members the clients call on every kind of file: `…Lesen` (named
/// `Nummer`, out `Bindungen`: the numbers of the file's messages in file order, out
/// `StatusVerarbeitung`) and `…Schreiben` with named fields (the record being edited, else the
/// file `Nummer` names, else the current record, else a new file whose number goes back in
/// `Nummer`), and `HinweisTextAnhängen`. A `…Schreiben`
/// without named arguments is left to the class's own members. Only files of the user's clients.
class DateiTabelle : public TabellenObjekt
{
public:
    DateiTabelle(const Klasse& klasse, const char* stamm);

protected:
    bool eigenerAufruf(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;
    QString zugriffsFilter() override;

private:
    void lesen(platform::automation::Args& args);
    void schreiben(platform::automation::Args& args);
    /// HinweisTextAnhängen(Nummer, Zeilen): appends the lines to the file's note (after a line
    /// break when it does not end with one), starting and linking it when the file has none,
    /// under the file row's lock; answers the note's number.
    void hinweisTextAnhängen(platform::automation::Args& args);
    /// The file's messages in file order.
    std::vector<qint32> nachrichten(qint32 datei);
    /// The record's own members (re-runs, renumbering, backups, positional writers) and the
    /// writers' fields that are not stored as they are passed; datei_satz.cpp.
    bool satzAufruf(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args);
    /// The server's files directory: its listing, the files of its defect folders and the
    /// deletion of one of its entries; datei_verzeichnis.cpp.
    bool verzeichnisAufruf(const QString& member, platform::automation::Args& args);
    /// A field `…Lesen` answers from another table (SatzFeld::AndereTabelle); datei_satz.cpp.
    bool satzFeldLesen(platform::automation::NamedArgument& feld, qint32 nummer);
    QString m_lesen;
    QString m_schreiben;
};

} // namespace platform::server
