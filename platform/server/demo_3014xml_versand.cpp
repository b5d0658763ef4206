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

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

std::optional<RehaXmlVersandNachricht> rehaXmlVersandNachricht(Datenbank& db, const QString& kennung, bool kasse)
{
    std::vector<Variant> segmente = rehaXmlDialogDemoSegmente(kennung);
    for (auto* bauer : {rehaXmlAntragDemoSegmente, rehaXmlRechnungDemoSegmente, anschlussRehaDemoSegmente})
        if (segmente.empty())
            segmente = bauer(kennung);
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
        mandant = db.ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenhaus\" WHERE \"IK\" = ?"),
            {QString::fromLatin1(rehaxml::Klinik)});
    }
    n.mandant = mandant.next() ? std::max(1, mandant.value(0).toInt()) : 1;
    n.segmente = Variant(SafeArray::of(std::move(segmente)));
    return n;
}

} // namespace platform::server
