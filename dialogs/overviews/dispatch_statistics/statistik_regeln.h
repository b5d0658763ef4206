// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/overviews/shared/fehler_statistik.h"
#include "platform/automation/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

/// The rules of the dispatch statistics that need no form: the procedures it offers, the client
/// condition, the sorting of messages into the counters and the error rows of the server.
namespace versandstatistik
{

/// How the client condition of a procedure begins.
enum class Kopf {
    Krankenhausfall, ///< the hospital case of the message belongs to the client
    Kassenfall, ///< on the insurer side the insurer case ("§301 Abs 1 SGB V", "PKV 301"), else the hospital case
    Zusatz, ///< a supplement table of the message carries the provider IK
};

/// One procedure of the menu "&Gesetzesbereich" with the values its menu item sets.
struct Verfahren
{
    const char* menü; ///< object name of the menu item
    const char* beschriftung; ///< caption of the menu item
    const char* name; ///< procedure name shown in the label
    const char* nummerVon; ///< the procedure whose number and message types stand for it
    Kopf kopf;
    const char* zusatz; ///< the supplement table of a `Kopf::Zusatz` head
    bool leistungserbringer; ///< offers the provider list of the chosen client
    const char* fehlerTyp; ///< the key of the error-message type the errors are bound by, or ""
    const char* fehlerTabelle;
    std::array<const char*, 5> fehlerSpalten; ///< code, segment, position, text, segment position
    const char* spaltenBedingung; ///< condition of the error columns, or ""
    QStringList fehlerTypen; ///< type keys that count as errors of the insurer
    bool aufnahmenummern; ///< "Aufnahmenummern" offered
    bool bindung; ///< the errors stand in error messages bound to the faulty one
};

/// The 17 procedures in menu order.
const QList<Verfahren>& VerfahrensTabelle();
const Verfahren* VerfahrenNamens(const QString& name);

/// A text as an SQL literal: in single quotes, every quote inside doubled.
QString Literal(const QString& text);

/// The client condition (with a leading " AND") for the client's or provider's IK (first nine
/// characters of `eintrag`); `kassenSeite` for a user of the insurer side, `nurLetzte` for only the
/// latest message per case, kind and sender.
QString MandantBedingung(const Verfahren& v, const QString& eintrag, bool kassenSeite, bool nurLetzte);

/// The column description of `ÜbersichtsListe` for the procedure's errors.
platform::automation::Variant FehlerSpalten(const Verfahren& v);

/// The export name of a day: "VS" + day + month + year without leading zeros.
QString ExportName(const QDate& tag);

/// One message as the count reads it.
struct NachrichtZeile
{
    qint32 nummer = 0;
    QString status;
    QString herkunft;
    QString empfänger;
};

/// How a read's messages are sorted.
enum class Art {
    Normal,
    AndereDerKasse, ///< insurer-error mode: the insurer's other messages
    FehlerDerKasse, ///< insurer-error mode: the insurer's error messages
};

/// The numbers of one count by outcome and status; a message may stand in several lists.
struct Zählung
{
    QList<qint32> positiv, fehlerhaft, verändert, geprüft, abgegrenzt, verdichtet;
    void einordnen(const NachrichtZeile& z, Art art);
    /// positive + faulty + condensed.
    qint32 gesamt() const { return qint32(positiv.size() + fehlerhaft.size() + verdichtet.size()); }
};

/// The value of a counter's bar whose maximum is total + 1: a counter equal to the total fills it
/// (an empty count leaves the bars empty, which the form sees to).
int BalkenWert(qint32 anzahl, qint32 gesamt);

/// The rows of `ÜbersichtsListe` (from index 1; columns 1 to 4 one value per error, column 6 the
/// message number) as error rows of the tally.
QList<uebersichten::FehlerZeile> FehlerZeilen(const platform::automation::Variant& zeilen);

} // namespace versandstatistik
