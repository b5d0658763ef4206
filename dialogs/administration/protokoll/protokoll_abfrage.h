// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

/// The data core of the log view: how the selection (day, period, kind, client, search fields)
/// becomes the condition of one query of the server's log, the incremental refresh of today's
/// log by `Nummer`, and the search over the loaded entries.
namespace protokoll
{

/// At most this many data rows are shown in the grid.
constexpr int kGrößteAnzeige = 16000;

/// One loaded log entry (the eight fields of a query row).
struct Eintrag
{
    QString zeit; ///< "hh:mm:ss"
    QString typ;
    qint32 objektTyp = 0;
    qint32 objektNr = 0;
    qint32 code = 0;
    QString benutzer;
    QString meldung;
    qint32 nummer = 0;
};

/// The search fields as the user typed them; `SuchbedingungBilden` writes the normalised texts
/// back and sets the two object filters.
struct Suchfelder
{
    QString objekt = {}; ///< "3.17", "42", "250"
    QString text = {}; ///< contained text, "%" a wildcard
    QString benutzer = {};
    QString objektTypFilter = {};
    QString objektNrFilter = {};
};

/// The condition of the search fields; empty when none is set.
QString SuchbedingungBilden(Suchfelder& felder);

/// Checks the period fields ("hh:mm"; an invalid one becomes "00:00" or "23:59") and swaps them
/// when from is later than to.
void ZeitraumPrüfen(QString& von, QString& bis);
/// The period of the day: from + ":00" to to + ":59".
std::pair<QDateTime, QDateTime> Zeitraum(const QDate& tag, const QString& von, const QString& bis);

/// "WHERE [Typ = 'kind' AND ]Zeitpunkt BETWEEN start AND end".
QString Grundbedingung(const QString& art, const QDateTime& von, const QDateTime& bis);
/// The client part: empty for "<Alle Protokollmeldungen>", the client's IK or "*" for a chosen
/// client, "KEINE BERECHTIGUNG" without any client; " AND ObjektNr > 0" for the user view.
QString Mandantenbedingung(int anzahlMandanten, const QString& mandant, bool nurMitObjekt);
/// The condition of an incremental load: entries with a higher number than the loaded ones.
QString Nachladebedingung(qint32 höchsteNummer, const QString& art);

/// The highest `Nummer` of the loaded entries (0 without any).
qint32 HöchsteNummer(const std::vector<Eintrag>& einträge);

/// The in-memory search: whether the entry passes the set filters.
bool EintragPasst(const Eintrag& e, const Suchfelder& felder);

/// The first entry (0-based) a full display starts at: the last 16,000 are shown.
qsizetype AnzeigeBeginn(qsizetype anzahl);

/// The client numbers of a permission text (">12>34" gives "(12, 34)", ">12>" gives "(12, 0)").
QString MandantenListe(const QString& berechtigung);

/// The condition that finds the hospital of a file from its four IKs (owner, sender, receiver,
/// physical receiver), each a text literal.
QString KrankenhausBedingung(const QStringList& iks);
/// Whether the user may open a file of the hospital with that number: with "ALL", or when the
/// permission names the hospital among its numbers. A file whose IKs match no hospital (empty
/// number) is opened only with "ALL".
bool DateiÖffnenErlaubt(const QString& berechtigung, const QString& krankenhausNummer);

/// The loaded entries of the view, and what the next refresh of an unchanged selection asks.
class Protokollliste
{
public:
    /// Replaces the entries (a full load) or appends them (an incremental load). Rows as the
    /// server's `RecordSetLesen` returns them (1 to n, fields 1 to 8).
    void Laden(const platform::automation::Variant& zeilen, bool anhängen);
    const std::vector<Eintrag>& einträge() const { return m_einträge; }
    void leeren() { m_einträge.clear(); }
    /// Makes a list put aside earlier the loaded entries again.
    void übernehmen(std::vector<Eintrag> einträge) { m_einträge = std::move(einträge); }

private:
    std::vector<Eintrag> m_einträge;
};

} // namespace protokoll
