// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/server/termin_klassen.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform::server
{

class Datenbank;

/// What the rehabilitation demos' messages share: the demo's partners, dates and cases.
namespace rehaxml
{
inline constexpr const char* Klinik = "260100013";
inline constexpr const char* Kasse = "101000015";
inline constexpr const char* Rentenversicherung = "109900019";

/// The day `tage` from today as JJJJMMTT.
QString tag(int tage);

/// A demo clinic case and its insurer case.
struct Fall
{
    qint32 kh = 0;
    qint32 kk = 0;
};
/// The hospital case of the case mark with its first insurer case, or with its latest one.
Fall fall(Datenbank& db, const char* fallNr, bool letzterKassenfall = false);

/// The header KOP of a message between the demo clinic and its payer, created at `erstellt`
/// ("JJJJMMTTHHMMSS") on the clinic's case `fallNr`: the health insurer's ("rxKOP_KV", with the
/// insured person's number) or with `rv` the pension insurer's ("rxKOP_RV", with the insurance
/// number); a header of the notification procedure (`mv`) is the pension insurer's with the
/// health insurer at element 25.
platform::automation::Variant kopf(
    bool vonKlinik, bool rv, const QString& erstellt, const char* fallNr, bool mv = false);
} // namespace rehaxml

/// The segments of the payer's occupancy enquiry (ANB) of the demo, the pseudonymised person
/// with the year of birth given.
std::vector<platform::automation::Variant> rehaXmlBelegungsAnfrage(const char* geburtsjahr, int version);

/// The key directories "3014_XML_*" of the rehabilitation XML dialogs (schluessel_3014xml.tsv)
/// that the database does not hold yet.
void rehaXmlSchlüsselFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// The key directory `kennung` with its (key, text) entries in their order, designated
/// `bezeichnung`, unless the database holds it already.
void rehaXmlVerzeichnisAnlegen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    const QString& kennung,
    const std::vector<std::pair<QString, QString>>& einträge,
    const QString& bezeichnung);
/// The rehabilitation clinic's settings of the XML procedure with their references and one case
/// per family (KV, RV, MV) with an approval, a bound error message and two attachments.
void rehaXmlDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

/// A segment of the structure key with every element the empty text but the values given.
platform::automation::Variant rehaXmlSegment(
    const char* schlüssel, std::initializer_list<std::pair<qint32, QString>> werte);
/// The day `tage` from today at 10:15.
platform::automation::Variant rehaXmlDemoDatum(int tage);
/// Sender, recipient, cases and status of a demo message.
struct RehaXmlNachrichtKopf
{
    const char* von;
    const char* an;
    qint32 fallKH;
    qint32 fallKK;
    QString status;
};
/// A message of the variant with its segments; its number.
qint32 rehaXmlNachrichtAnlegen(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    const QString& kennung,
    const std::vector<platform::automation::Variant>& segmente,
    const RehaXmlNachrichtKopf& kopf);

} // namespace platform::server
