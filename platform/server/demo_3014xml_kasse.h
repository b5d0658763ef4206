// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/demo_3014xml.h"
#include "platform/server/server_export.h"

#include <optional>

namespace platform::server
{

namespace rehaxml
{
/// The case of an insurer installation its rehabilitation demo messages are on: the latest open
/// case of the demo's first insurer (the clerk's client), its partners and its insured person.
struct TESSARO_SERVER_EXPORT Kassenfall
{
    Fall fall;
    QString klinik;
    QString kasse;
    QString kassenName;
    QString name;
    QString vorname;
    QString straße;
    QString hausnummer;
    QString plz;
    QString ort;
    QString kvNummer;
    QString geboren;
    QString geschlecht;
    QString fallNummer;
};
/// That case; none when the demo's first insurer has no open case.
TESSARO_SERVER_EXPORT std::optional<Kassenfall> kassenfall(Datenbank& db);
/// The segments of a clinic demo message with every value naming the demo clinic's case (the IKs
/// of clinic and insurer, the case mark, the insured person) replaced by the value of `kasse`.
std::vector<platform::automation::Variant> fürKasse(
    const Kassenfall& kasse, const std::vector<platform::automation::Variant>& segmente);
} // namespace rehaxml

/// Creates the rehabilitation demo's messages. At the clinic's installation each as given; at an
/// insurer's (with its case) only those of the health-insurance family, all on the insurer's case,
/// the sides as the insurer sees them, and every value naming the demo clinic's case (the IKs of
/// clinic and insurer, the case mark, the insured person) replaced by the value of that case.
class RehaXmlAnlage
{
public:
    RehaXmlAnlage(Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse = nullptr);
    bool beiKasse() const { return m_kasse != nullptr; }
    /// The demo clinic's case of the case mark, or the insurer's case.
    rehaxml::Fall fall(const char* fallNr) const;
    /// The message's number; 0 for a message the insurer does not work with.
    qint32 operator()(const QString& kennung,
        const std::vector<platform::automation::Variant>& segmente,
        const RehaXmlNachrichtKopf& kopf) const;

private:
    Datenbank& m_db;
    const DemoZeileEinfügen& m_einfügen;
    const rehaxml::Kassenfall* m_kasse;
};

/// The rehabilitation XML messages of an insurer installation, on the case of `kassenfall`.
void rehaXmlKassenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);

} // namespace platform::server
