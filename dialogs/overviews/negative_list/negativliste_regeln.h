// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The view of one negative list: which entries are shown, in which order, with what the server
/// knows of their messages.
namespace negativliste
{

/// The columns of a list found by their names in its header row (1-based, 0 for none).
struct Rollen
{
    int nummer = 0;
    int mandant = 0;
    int typ = 0;
    int name = 0;
    int vorname = 0;
    int aufnahme = 0;
    int status = 0;
    int fehler = 0;
    int aufnahmedatum = 0;
    int partner = 0;
    int partnerName = 0;

    /// Takes the columns the row names; a role it does not name keeps its column, so that a list
    /// cut to some admission numbers, which has lost its header, keeps its roles.
    void ausKopf(const QStringList& kopf);
};

/// A field of a row through a role; empty for a role not found or a row too short.
inline QString Feld(const QStringList& zeile, int rolle)
{
    return rolle >= 1 && rolle <= zeile.size() ? zeile.at(rolle - 1) : QString();
}

/// The department in an error text: the four characters after "(Abt. ".
QString Abteilung(const QString& fehlertext);

/// What the server has of a listed message.
struct ServerDaten
{
    qint32 nummer = 0;
    QString herkunft;
    QString empfänger;
    QString status;
    QString hinweis;
    qint32 bearbeitung = 0;
    QString systemHinweis;
};

/// The choices that narrow the view; an empty text filters nothing.
struct Filter
{
    QString mandant; ///< client IK, first nine characters
    QString typ;
    QString aufnahmedatum;
    QString abteilung;
    QString status;
    QString partner; ///< partner IK
    QStringList aufnahmeNummern; ///< cut to these admission numbers
    bool statusD = false; ///< show rows of list status "D"
    bool statusH = false; ///< show rows of list status "H"
    bool ganzeListe = false; ///< show processed and deleted messages too
};

/// One shown row.
struct Zeile
{
    QStringList felder;
    std::optional<ServerDaten> daten;
    /// The message number, 0 for a row whose number field is none.
    qint32 nummer = 0;
};

/// The view of a list.
struct Ansicht
{
    QList<Zeile> zeilen;
    qint32 anzahlD = 0;
    qint32 anzahlH = 0;
    qint32 verstecktD = 0;
    qint32 verstecktH = 0;
    /// The rows left after the status hiding, in list order (before the server's filter).
    qint32 kandidaten = 0;
    /// The first field of the second candidate (with a header, its first entry).
    QString zweiterKandidat;
    /// "Achtung: Nicht alle Nachrichten werden angezeigt!" …; empty when no row was hidden.
    QString info;
    /// The number of server reads (blocks of at most 900 rows).
    qint32 lesungen = 0;
};

/// Reads the server data of the numbers given (one block).
using DatenLesen = std::function<QList<ServerDaten>(const QList<qint32>&)>;

/// The message number of a row's number column: its digits, after a leading "KTSNR:" that lists
/// of the in-house system put before them; 0 for any other text.
qint32 NachrichtenNummerAusText(const QString& text);

/// Builds the view: the rows cut to the admission numbers, rows of status "D"/"H" hidden unless
/// asked for, the rest read from the server in blocks of 900 rows, sorted by message number
/// (a later row of the same number replaces the earlier one), filtered, rows of processed or
/// deleted messages left out unless the whole list is asked for. `liste` is changed by the cut.
Ansicht AnsichtBauen(QList<QStringList>& liste, Rollen& rollen, const Filter& filter, const DatenLesen& lesen);

/// Rows per block of server reads.
inline constexpr int Blockgröße = 900;

} // namespace negativliste
