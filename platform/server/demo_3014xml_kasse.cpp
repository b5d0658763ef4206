// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation XML messages at an insurer's installation: the clinic's demo messages of the
// health-insurance family, re-addressed to the latest open case of the clerk's insurer and with
// the sides turned to the insurer's view.
#include "platform/server/demo_3014xml_kasse.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3014xml_antraege.h"
#include "platform/server/demo_3014xml_dialoge.h"
#include "platform/server/demo_3014xml_rechnung.h"
#include "platform/server/schema.h"

#include <QSqlQuery>

#include <utility>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// The other side of a side code: the installation's own side is "KH" in a clinic's and "KK"
/// the partner; at an insurer's the codes are the other way round.
const char* gedreht(const char* seite)
{
    if (qstrcmp(seite, "KH") == 0)
        return "KK";
    if (qstrcmp(seite, "KK") == 0)
        return "KH";
    return seite;
}

/// Every text of the segments (groups included) that is a key of `ersatz` takes its value; a
/// segment's elements 0 and 1 (structure key and tag) stay.
Variant ersetzt(const Variant& segmente, const std::vector<std::pair<QString, QString>>& ersatz)
{
    if (!segmente.isArray())
        return segmente;
    Variant v = segmente;
    SafeArray& a = v.array();
    const bool gruppe = a.at(a.lowerBound()).isNull() || a.at(a.lowerBound()).isEmpty();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (e.isArray()) {
            a.set(i, ersetzt(e, ersatz));
            continue;
        }
        if (gruppe || i < 2 || !e.isString())
            continue;
        for (const auto& [alt, neu] : ersatz)
            if (e.asString() == alt) {
                a.set(i, Variant(neu));
                break;
            }
    }
    return v;
}

} // namespace

std::optional<rehaxml::Kassenfall> rehaxml::kassenfall(Datenbank& db)
{
    // The first insurer cases take the states of the insurer case dialog: the latest open one
    // with a hospital case.
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT k.\"Nummer\", k.\"FallNr\", k.\"IKKH\", k.\"IKKK\", kk.\"Name\", "
                       "k.\"NameVersicherter\", k.\"VornameVersicherter\", k.\"Strasse\", k.\"Postleitzahl\", "
                       "k.\"Wohnort\", k.\"KrankenversichertenNr\", k.\"GeburtsdatumVersicherter\", "
                       "k.\"GeschlechtKK\", k.\"FallNrKH\" FROM \"FallKK\" k JOIN \"Krankenkasse\" kk ON kk.\"IK\" "
                       "= k.\"IKKK\" WHERE k.\"IKKK\" = ? AND k.\"FallNr\" > 0 AND (k.\"IstAbgeschlossen\" IS NULL OR "
                       "k.\"IstAbgeschlossen\" = ?) ORDER BY k.\"Nummer\" DESC"),
        {QString::fromLatin1(Kasse), db.schreiben(Variant(false), Spaltentyp::Boolean)});
    if (!q.next())
        return std::nullopt;
    Kassenfall k;
    k.fall = {q.value(1).toInt(), q.value(0).toInt()};
    k.klinik = q.value(2).toString();
    k.kasse = q.value(3).toString();
    k.kassenName = q.value(4).toString();
    k.name = q.value(5).toString();
    k.vorname = q.value(6).toString();
    // The case keeps street and house number in one text.
    const QString straße = q.value(7).toString().trimmed();
    const qsizetype leer = straße.lastIndexOf(QLatin1Char(' '));
    k.straße = leer > 0 ? straße.left(leer) : straße;
    k.hausnummer = leer > 0 ? straße.mid(leer + 1) : QString();
    k.plz = q.value(8).toString();
    k.ort = q.value(9).toString();
    k.kvNummer = q.value(10).toString();
    k.geboren = q.value(11).toString();
    k.geschlecht = q.value(12).toString().toLower();
    k.fallNummer = q.value(13).toString();
    return k;
}

std::vector<Variant> rehaxml::fürKasse(const Kassenfall& kasse, const std::vector<Variant>& segmente)
{
    const std::vector<std::pair<QString, QString>> ersatz {{QString::fromLatin1(Klinik), kasse.klinik},
        {QString::fromLatin1(Kasse), kasse.kasse},
        {QStringLiteral("RX-KV-1"), kasse.fallNummer},
        {QStringLiteral("AOK Demo"), kasse.kassenName},
        {QStringLiteral("Reha"), kasse.name},
        {QStringLiteral("Karla"), kasse.vorname},
        {QStringLiteral("R123456789"), kasse.kvNummer},
        {QStringLiteral("19620315"), kasse.geboren}};
    std::vector<Variant> neu;
    neu.reserve(segmente.size());
    for (const Variant& s : segmente)
        neu.push_back(ersetzt(s, ersatz));
    return neu;
}

RehaXmlAnlage::RehaXmlAnlage(Datenbank& db, const DemoZeileEinfügen& einfügen, const rehaxml::Kassenfall* kasse)
    : m_db(db)
    , m_einfügen(einfügen)
    , m_kasse(kasse)
{ }

rehaxml::Fall RehaXmlAnlage::fall(const char* fallNr) const
{
    return m_kasse ? m_kasse->fall : rehaxml::fall(m_db, fallNr);
}

qint32 RehaXmlAnlage::operator()(
    const QString& kennung, const std::vector<Variant>& segmente, const RehaXmlNachrichtKopf& kopf) const
{
    if (!m_kasse)
        return rehaXmlNachrichtAnlegen(m_db, m_einfügen, kennung, segmente, kopf);
    // The pension insurer's and the notification procedure's messages are not the insurer's.
    if (kennung.mid(3, 3) != QLatin1String("_KV"))
        return 0;
    const rehaxml::Fall& f = m_kasse->fall;
    const std::vector<Variant> neu = rehaxml::fürKasse(*m_kasse, segmente);
    return rehaXmlNachrichtAnlegen(
        m_db, m_einfügen, kennung, neu, {gedreht(kopf.von), gedreht(kopf.an), f.kh, f.kk, kopf.status});
}

void rehaXmlKassenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const std::optional<rehaxml::Kassenfall> k = rehaxml::kassenfall(db);
    if (!k)
        return;
    rehaXmlDialogDemoFüllen(db, einfügen, &*k);
    rehaXmlAntragDemoFüllen(db, einfügen, &*k);
    rehaXmlRechnungDemoFüllen(db, einfügen, &*k);
}

} // namespace platform::server
