// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch demo's sent rehabilitation XML messages, built by the clinic demo's own builders.
#include "platform/server/demo_3014xml_versand.h"

#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_3013.h"
#include "platform/server/demo_3014xml_antraege.h"
#include "platform/server/demo_3014xml_bauer.h"
#include "platform/server/demo_3014xml_dialoge.h"
#include "platform/server/demo_3014xml_kasse.h"
#include "platform/server/demo_3014xml_rechnung.h"

#include <QSqlQuery>

#include <vector>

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

/// What the versions (type and family, from, to) have not of the nearest version with a message:
/// the elements of the segment named, or with none the whole segment.
struct Ohne
{
    const char* art;
    int von;
    int bis;
    const char* schlüssel;
    std::vector<qint32> elemente;
};

const std::vector<Ohne>& ohne()
{
    static const std::vector<Ohne> liste {{"AAV_KV", 1, 3, "rxVER_AAV", {11, 12}},
        {"AAV_KV", 1, 3, "rxKND", {}},
        {"AAV_KV", 5, 8, "rxVER_AAV", {3, 4, 10, 11, 12}},
        {"AAV_KV", 5, 8, "rxKND", {}},
        {"AAV_KV", 6, 8, "rxVER_AAV", {6}},
        {"AAV_KV", 8, 8, "rxVER_AAV", {16}},
        {"ATV_KV", 5, 7, "rxVER_ATV", {11, 12}},
        {"ATV_KV", 6, 7, "rxVER_ATV", {6}},
        {"AUF_KV", 6, 8, "rxBPS", {3}},
        {"BEW_KV", 5, 8, "rxIAU_KV", {15}},
        {"BEW_KV", 5, 8, "rxBZE_BEW", {2}},
        {"BEW_KV", 6, 8, "rxVRS_BEW", {4}},
        {"BEW_KV", 6, 8, "rxIAU_KV", {11}},
        {"BEW_KV", 8, 8, "rxIAU_KV", {26}},
        {"ENT_KV", 6, 8, "rxETL_KV", {7, 9}},
        {"ENT_RV", 0, 6, "rxETL_RV", {11}},
        {"ENT_RV", 6, 6, "rxETL_RV", {9}},
        {"FEH_RV", 0, 7, "rxFDK", {3}},
        {"REC_RV", 0, 7, "rxREC", {13}},
        {"ZSZ_KV", 4, 4, "rxSAC", {}}};
    return liste;
}

/// The segments without what the version has not.
std::vector<Variant> fürVersion(std::vector<Variant> segmente, const QString& art, int version)
{
    for (const Ohne& o : ohne()) {
        if (art != QLatin1String(o.art) || version < o.von || version > o.bis)
            continue;
        for (auto it = segmente.begin(); it != segmente.end();) {
            if (!it->isArray() || !it->asArray().at(0).isString()
                || it->asArray().at(0).asString() != QLatin1String(o.schlüssel)) {
                ++it;
                continue;
            }
            if (o.elemente.empty()) {
                it = segmente.erase(it);
                continue;
            }
            for (const qint32 e : o.elemente)
                it->array().set(e, Variant(QString()));
            ++it;
        }
    }
    return segmente;
}

/// The variant's message; a version without one of its own takes that of the nearest version of
/// its type and family, without what its layout has not: its form writes it back as it stands.
std::vector<Variant> vonVersion(const QString& kennung)
{
    std::vector<Variant> segmente = gebaut(kennung);
    const rehaxml::Variante variante = rehaxml::variante(kennung);
    const QString typ = variante.typ();
    for (int d = 1; segmente.empty() && d <= 11; ++d)
        for (int v : {variante.version - d, variante.version + d})
            if (segmente.empty() && v >= 0 && v <= 11)
                segmente = fürVersion(gebaut(typ + QString::number(v)), typ, variante.version);
    return segmente;
}

} // namespace

std::optional<RehaXmlVersandNachricht> rehaXmlVersandNachricht(Datenbank& db, const QString& kennung, bool kasse)
{
    std::vector<Variant> segmente = vonVersion(kennung);
    const rehaxml::Variante variante = rehaxml::variante(kennung);
    // A message of the notification procedure without one of its own is the pension insurer's
    // of its type and version on the notification case, its header naming the health insurer.
    if (segmente.empty() && variante.familie == QLatin1String("MV")) {
        segmente = vonVersion(variante.art + QStringLiteral("_RV") + QString::number(variante.version));
        if (segmente.size() >= 2 && segmente[1].isArray()
            && segmente[1].asArray().at(0).asString() == QLatin1String("rxKOP_RV")) {
            segmente[1].array().set(17, Variant(QStringLiteral("RX-MV-1")));
            // The checklist's header has no field for it.
            if (variante.art != QLatin1String("CSW"))
                segmente[1].array().set(25, Variant(QString::fromLatin1(rehaxml::Kasse)));
        } else {
            segmente.clear();
        }
    }
    if (segmente.size() < 2 || !segmente[1].isArray())
        return std::nullopt;
    RehaXmlVersandNachricht n;
    // The header names the sender at element 3.
    n.vonKlinik = segmente[1].asArray().at(3).isString()
        && segmente[1].asArray().at(3).asString() == QLatin1String(rehaxml::Klinik);
    QSqlQuery mandant;
    if (kasse) {
        // The pension insurer's and the notification procedure's messages are not the insurer's.
        if (variante.familie != QLatin1String("KV"))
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
