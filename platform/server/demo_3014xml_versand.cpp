// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch demo's sent rehabilitation XML messages, built by the clinic demo's own builders.
#include "platform/server/demo_3014xml_versand.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3013.h"
#include "platform/server/demo_3014xml_antraege.h"
#include "platform/server/demo_3014xml_dialoge.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/demo_3014xml_rechnung.h"

#include <QSqlQuery>

#include <tuple>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

std::vector<Variant> gebaut(const QString& kennung)
{
    std::vector<Variant> segmente = rehaXmlDialogDemoSegmente(kennung);
    for (auto* bauer : {rehaXmlAntragDemoSegmente, rehaXmlRechnungDemoSegmente, anschlussRehaDemoSegmente})
        if (segmente.empty())
            segmente = bauer(kennung);
    return segmente;
}

/// The versions (type and family, from, to) whose layout the nearest version with a message does
/// not have: their form would not show such a message whole.
bool andereGestalt(const QString& art, int version)
{
    const std::tuple<const char*, int, int> bereiche[] = {{"AAV_KV", 1, 3},
        {"AAV_KV", 5, 8},
        {"ATV_KV", 5, 7},
        {"AUF_KV", 6, 8},
        {"BEW_KV", 5, 8},
        {"ENT_KV", 6, 8},
        {"ENT_RV", 0, 6},
        {"FEH_RV", 0, 7},
        {"REC_RV", 0, 7},
        {"ZSZ_KV", 4, 4}};
    for (const auto& [name, von, bis] : bereiche)
        if (art == QLatin1String(name) && version >= von && version <= bis)
            return true;
    return false;
}

} // namespace

std::optional<RehaXmlVersandNachricht> rehaXmlVersandNachricht(Datenbank& db, const QString& kennung, bool kasse)
{
    std::vector<Variant> segmente = gebaut(kennung);
    // A version without a message of its own takes that of the nearest version of its type and
    // family, where its form writes that message back as it stands.
    const int version = kennung.mid(6).toInt();
    for (int d = 1; segmente.empty() && !andereGestalt(kennung.left(6), version) && d <= 11; ++d)
        for (int v : {version - d, version + d})
            if (segmente.empty() && v >= 0 && v <= 11)
                segmente = gebaut(kennung.left(6) + QString::number(v));
    if (segmente.size() < 2 || !segmente[1].isArray())
        return std::nullopt;
    RehaXmlVersandNachricht n;
    // The header names the sender at element 3.
    n.vonKlinik = segmente[1].asArray().at(3).isString()
        && segmente[1].asArray().at(3).asString() == QLatin1String(rehaxml::Klinik);
    QSqlQuery mandant;
    if (kasse) {
        // The pension insurer's and the notification procedure's messages are not the insurer's.
        if (kennung.mid(3, 3) != QLatin1String("_KV"))
            return std::nullopt;
        const std::optional<rehaxml::Kassenfall> k = rehaxml::kassenfall(db);
        if (!k)
            return std::nullopt;
        segmente = rehaxml::fürKasse(*k, segmente);
        n.fall = k->fall;
        mandant = db.ausführen(QStringLiteral("SELECT MIN(kk.\"Nummer\") FROM \"FallKK\" k JOIN \"Krankenkasse\" kk "
                                              "ON kk.\"IK\" = k.\"IKKK\" WHERE k.\"Nummer\" = ?"),
            {qlonglong(n.fall.kk)});
    } else {
        // The demo clinic is a client of the installation (not at a provider's, whose clients are
        // the providers): its messages are not there else.
        mandant = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenhaus\" WHERE \"IK\" = ?"),
            {QString::fromLatin1(rehaxml::Klinik)});
    }
    if (!mandant.next() || mandant.value(0).toInt() <= 0)
        return std::nullopt;
    n.mandant = mandant.value(0).toInt();
    n.segmente = Variant(SafeArray::of(std::move(segmente)));
    return n;
}

} // namespace platform::server
