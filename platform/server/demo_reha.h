// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform::server
{

class Datenbank;

/// The columns of the hospital and insurer cases the rehabilitation message dialogs read besides
/// the common ones.
void rehaKlassenErgänzen(std::vector<Klasse>& klassen);

/// The demo's rehabilitation messages of "§301 Abs 4 SGB V": the cut-off services, the key
/// directories of the MEDR dialogs, and with `fälle` a rehabilitation clinic, a pension payer,
/// their cases and cost approvals (MEDR01) of the three reasons in several statuses.
void rehaDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool fälle);

/// Stores a demo message of the variant with its segments and error records.
TESSARO_SERVER_EXPORT qint32 rehaNachrichtAnlegen(Datenbank& db,
    const QString& variante,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const platform::automation::Variant& segmente,
    const platform::automation::Variant& fehler = platform::automation::Variant());
/// The segments of a whole cost approval (MEDR01) of the reason (11, 18 or 50) as the clinic's
/// demo holds it, which passes the form's check.
platform::automation::Variant rehaBewilligungSegmente(const QString& anlass);
/// An error record of the pre-check ("FHL", 14 elements): columns 1 to 10 in elements 2 to 11.
platform::automation::Variant rehaFehlerSegment(const QStringList& spalten);
/// The demo's notices of the clinic and answers of the payer (MEDR02) on the cases given, and a
/// second case of the clinic.
void rehaMeldungenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, qint32 fallKH, qint32 fallKK);

/// The numbers of the demo's notices by reason (0 when the demo has none).
struct RehaMeldungenDemo
{
    qint32 fallKH = 0;
    qint32 fallKK = 0;
    /// The reasons in the demo and their messages' numbers.
    std::vector<std::pair<QString, qint32>> nachrichten;
    /// The reason-03 notice in status "F" with error rows.
    qint32 mitFehlern = 0;
    /// The test message sent by "111170019".
    qint32 testNachricht = 0;
    qint32 nummer(const QString& anlass) const
    {
        for (const auto& [a, n] : nachrichten)
            if (a == anlass)
                return n;
        return 0;
    }
};
TESSARO_SERVER_EXPORT RehaMeldungenDemo rehaMeldungenNummern(Datenbank& db);

/// The demo's discharge reports (MEDR03) on the cases given, their catalogues and a case of the
/// clinic admitted in 2015.
void rehaEntlassberichteFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, qint32 fallKH, qint32 fallKK);
/// A discharge report of reason 21 filled to every limit (three parts of 25 rows of 11 lines,
/// 99 Epikrise lines, a report of two pages), for the benchmark.
TESSARO_SERVER_EXPORT platform::automation::Variant rehaEntlassberichtVoll(const QString& kennzeichen);

/// The numbers of the demo's discharge reports by variant name (0 when the demo has none).
struct RehaEntlassberichteDemo
{
    std::vector<std::pair<QString, qint32>> nachrichten;
    qint32 fallKH2015 = 0;
    qint32 nummer(const QString& variante) const
    {
        for (const auto& [v, n] : nachrichten)
            if (v == variante)
                return n;
        return 0;
    }
};
TESSARO_SERVER_EXPORT RehaEntlassberichteDemo rehaEntlassberichteNummern(Datenbank& db);

/// The demo's invoices (MEDR04 reasons 30 and 60) and payments (31 and 61, with fee rows of the
/// invoice and of the payment) on the cases given.
void rehaRechnungenFüllen(Datenbank& db, qint32 fallKH, qint32 fallKK);
/// A payment (reason 31) with the fee rows given: invoice and payment rows of the payment part
/// and rows of the fee group, for the benchmark.
TESSARO_SERVER_EXPORT platform::automation::Variant rehaZahlungVoll(
    int rechnungszeilen, int zahlungszeilen, int entgeltzeilen);
/// The numbers of the demo's invoices and payments by variant name (0 when the demo has none).
struct RehaRechnungenDemo
{
    std::vector<std::pair<QString, qint32>> nachrichten;
    qint32 nummer(const QString& variante) const
    {
        for (const auto& [v, n] : nachrichten)
            if (v == variante)
                return n;
        return 0;
    }
};
TESSARO_SERVER_EXPORT RehaRechnungenDemo rehaRechnungenNummern(Datenbank& db);
/// The demo's confirmation and protocol messages (MEDR05) on the cases given: the payer's
/// confirmation of the invoice of reason 30, bound to the received file it came in and to that
/// file's text, and the clinic's protocol on the payment of reason 31 with ten lines of errors and
/// warnings; each bound to the message it reports on. Needs the invoices.
void rehaBestätigungenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, qint32 fallKH, qint32 fallKK);
/// The numbers of the demo's confirmations and of the file the payer's came in (0 for none).
struct RehaBestätigungenDemo
{
    qint32 vonKasse = 0;
    qint32 vonKlinik = 0;
    qint32 datei = 0;
};
TESSARO_SERVER_EXPORT RehaBestätigungenDemo rehaBestätigungenNummern(Datenbank& db);
/// The numbers of the demo's cost approvals (0 when the demo has none).
struct RehaDemo
{
    qint32 fallKH = 0;
    qint32 fallKK = 0;
    /// Reason 11 in status "M", with three attachments (the second no PDF).
    qint32 mitAnhängen = 0;
    /// Reason 18 in status "F", with two rows of errors.
    qint32 mitFehlern = 0;
    /// Reason 50 in status "R", converted from the XML message `xml`.
    qint32 konvertiert = 0;
    /// The original XML message, in status "V".
    qint32 xml = 0;
};
TESSARO_SERVER_EXPORT RehaDemo rehaDemoNummern(Datenbank& db);

} // namespace platform::server
