// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace objekttransfer
{

/// Writes the record of `o` that `AddNew` or `Edit` opened: `schreiben` fills it, then `Update`.
/// When the server refuses either, the change is cancelled and the record set closed before the
/// error goes on.
void DatensatzSchreiben(const platform::automation::ObjectRef& o, const std::function<void()>& schreiben);

/// One import run over a transfer file: reads it, follows its includes depth-first, and
/// creates or overwrites every object through its server class: found by its identification
/// fields, `AddNew` or `Edit`, the object's lines unchanged to `Import`, `Update`. From a
/// "(#GRUPPE#)" line to the end of its file, the objects get a first pass and, once all exist,
/// a closing pass with all their lines.
///
/// Import files are outside input: an include that climbs with ".." out of the folder of the
/// file the run started with, that resolves to no
/// readable file, or that would include a file already being read, is reported with its file
/// and line and skipped; a malformed line is reported and skipped; includes nest at most
/// `kGrößteTiefe` deep. An error of the server ends the file it came from (after the server
/// repaired its number ranges the file is read again, at most `kGrößteWiederholungen` times);
/// the run goes on with the next file.
class ImportLauf
{
public:
    /// Creates the server object of a class ("Benutzer"); errors pass to the run.
    using Fabrik = std::function<platform::automation::ObjectRef(const QString& klasse)>;
    explicit ImportLauf(Fabrik fabrik);

    static constexpr int kGrößteTiefe = 32;
    /// How often a file is read again after the server repaired its number ranges.
    static constexpr int kGrößteWiederholungen = 3;

    /// What the run reports of every file it has read, for the import protocol.
    struct DateiEintrag
    {
        QString pfad;
        QString revision; ///< of the revision line that opens the file; empty without one
        QDateTime start;
        int gelesen = 0; ///< counters of the file and of what its includes added
        int geändert = 0;
        int angelegt = 0;
        bool sammelDatei = false; ///< the file included other files
        bool fehlgeschlagen = false; ///< a server error ended the file
        bool früherFehler = false; ///< a file of the run had failed before this one ended
        /// Its own revision was imported before: in a group its objects went unwritten into the
        /// closing pass, outside one they were skipped.
        bool bereitsImportiert = false;
    };
    /// Asked for every file that opens with a revision line: true skips the file.
    std::function<bool(const QString& pfad, const QString& revision)> bereitsImportiert;
    /// Asked for every file that opens with a revision line: true when that revision of the
    /// file itself was imported already (its includes may still need importing).
    std::function<bool(const QString& pfad, const QString& revision)> revisionImportiert;
    /// Told of every file read to its end.
    std::function<void(const DateiEintrag&)> dateiBeendet;
    /// Told how far the run has come (percent of the whole run) and what it is working on:
    /// a file's display name, with " (Laden)" for a wildcard, " (Abschluss)" for the closing pass.
    std::function<void(double prozent, const QString& text)> fortschritt;
    /// Told the totals once the run has ended.
    std::function<void(int gelesen, int geändert, int angelegt)> zähler;
    /// The caller's options (upper-case words): every object's `Import` receives them, together
    /// with "NONF" while the file being read has set "(#OPTION NONF)".
    QStringList aufrufOptionen;
    /// The clock of the protocol's date and times.
    std::function<QDateTime()> jetzt = [] { return QDateTime::currentDateTime(); };

    /// Imports the file (a Windows or Linux path). True when at least one file was read. An
    /// error outside the handling of one file (a protocol record that cannot be written, a
    /// check that fails) ends the run with -90000 "Service Import : Fehler beim Import der
    /// Datei " + path + ": " + its description. A file missing inside a group ends the file
    /// that includes it with -90000 naming "Verzeichnis:" and "Quelle:": an import with a
    /// closing pass must be complete.
    bool Importieren(const QString& pfad);

    int gelesen = 0;
    int geändert = 0;
    int angelegt = 0;
    /// Restarts of files after a repair of the number ranges.
    int wiederholungen = 0;
    /// Files not imported: missing or unreadable, or ended by an error of the server. A file
    /// whose malformed lines were only skipped counts as imported.
    int nichtImportiert = 0;
    /// One entry per problem: display name + ", Zeile " + n + ": " + text (or without the line).
    QStringList fehler;
    QStringList hinweise;
    /// The protocol text of the run.
    QString protokoll;

private:
    struct Typ
    {
        platform::automation::ObjectRef objekt;
        QStringList identFelder;
        QString kennung; ///< the key field that finds a written object again ("Nummer")
        QHash<QString, QString> feldTypen; ///< upper-cased field name -> criteria type
        QHash<QString, platform::automation::Variant> feldWerte; ///< upper-cased field name -> its list of [code, text]
    };
    bool importierenOhneRahmen(const QString& pfad);
    /// Reads one file; `start` and `anteil` are its part of the progress, in percent.
    void dateiLesen(const QString& pfad, QStringList& stapel, double start, double anteil);
    /// True when the file opens with a revision that was imported already.
    bool überspringen(const QString& pfad) const;
    bool nummernkreisRepariert();
    /// A collective file's start moves one second on at its first include, and the run waits
    /// until the clock has passed it: the files it includes start later than it.
    void startNachSammelSchritt(QDateTime& start) const;
    /// Raises the error of a file missing inside a group, with the file that includes it.
    [[noreturn]] void gruppeUnvollständig(const QString& datei, const QString& ziel, const QString& quelle);
    /// The closing pass of a group: every object of the group again with all its lines.
    void gruppeAbschließen(const QStringList& optionen, double start, double anteil, const QString& name);
    void objektImportieren(const QStringList& zeilen, const QStringList& optionen, bool bereits = false);
    void melden(double prozent, const QString& text) const;
    Typ& typ(const QString& name);
    QString identBedingung(const Typ& t, const QString& feld, const QString& wert) const;

    Fabrik m_fabrik;
    QString m_wurzel; ///< the folder of the file the run started with
    QHash<QString, Typ> m_typen;
    bool m_fehlgeschlagen = false;
    /// Between "(#GRUPPE#)" and the end of the file that holds it.
    bool m_gruppe = false;
    struct Abschluss
    {
        QString typ;
        QString kennung;
        QString nummer;
        QStringList zeilen; ///< for a created object with ".ADDIFNEW=" made "="
        /// For an object of an imported file: the identification condition that finds it
        /// (key field + " = 0" without identification fields); else empty.
        QString bedingung;
    };
    QList<Abschluss> m_abschluss;
};

} // namespace objekttransfer
