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

/// The key directories "3014_XML_*" of the rehabilitation XML dialogs (schluessel_3014xml.tsv)
/// that the database does not hold yet.
void rehaXmlSchlüsselFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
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
