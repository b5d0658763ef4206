// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/gecachte_listen.h"

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Checks that the cached lookups ask the server only for what their caches lack. Each test hands
// the function under test a lambda as server, which counts or records the requests, and repeats a
// lookup on the same cache to see whether another request goes out. Lists carry an empty element 0
// and their entries from 1 on, so upperBound is the number of entries and 0 means an empty list.
Variant liste(std::initializer_list<Variant> v)
{
    SafeArray a = SafeArray::of({Variant()});
    for (const Variant& x : v)
        a.append(x);
    return Variant(a);
}

QString text(const Variant& v)
{
    return platform::automation::toText(v);
}

TEST(IKInfo, NurFehlendeCodesGehenZumServerUndJederAnSeinerStelle)
{
    QHash<QString, Variant> cache;
    cache.insert(QStringLiteral("222"), Variant("info222"));
    std::vector<Variant> anfragen;
    auto server = [&](const Variant& a) {
        anfragen.push_back(a);
        SafeArray r = SafeArray::of({Variant()});
        for (qint32 i = 1; i <= a.asArray().upperBound(); ++i)
            r.append(Variant(QStringLiteral("info") + text(a.asArray().at(i))));
        return Variant(r);
    };
    const Variant r = IKInfo(liste({Variant("111"), Variant("222"), Variant("333")}), cache, server, [] {});
    ASSERT_EQ(anfragen.size(), 1u);
    // 222 is in the cache already, so the request shrinks to two codes. Its answers 1 and 2 then
    // have to land at places 1 and 3 of the result, around the cached info222.
    EXPECT_EQ(anfragen[0], liste({Variant("111"), Variant("333")}));
    EXPECT_EQ(r, Variant(SafeArray::of({Variant(), Variant("info111"), Variant("info222"), Variant("info333")})));
    IKInfo(liste({Variant("111"), Variant("333")}), cache, server, [] {});
    EXPECT_EQ(anfragen.size(), 1u); // all cached: no server call
}

Variant eintrag(const char* katalog, const char* key)
{
    return Variant(SafeArray::of({Variant(katalog), Variant(key), Variant("t")}));
}

TEST(KatalogListe, AlleEintraegeNurEinmalVomServer)
{
    ListenCaches caches;
    int aufrufe = 0;
    auto server = [&](const Variant& a) {
        ++aufrufe;
        // The fake looks at the first pair of a request only, which is enough because each request
        // in this test holds a single pair of catalogue and key.
        const SafeArray& paar = a.asArray().at(1).asArray();
        if (text(paar.at(0)) == QLatin1String("Unbekannt"))
            return liste({});
        return liste({eintrag("Land", "DE"), eintrag("Land", "AT")});
    };
    // The key * asks for all entries of the catalogue.
    const Variant alle = liste({Variant(SafeArray::of({Variant("Land"), Variant("*")}))});
    const Variant r1 = KatalogListe(alle, caches, server, [] {});
    const Variant r2 = KatalogListe(alle, caches, server, [] {});
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(r1.asArray().upperBound(), 2);
    EXPECT_EQ(r1, r2);
    const Variant eins
        = KatalogListe(liste({Variant(SafeArray::of({Variant("Land"), Variant("AT")}))}), caches, server, [] {});
    // The single entry AT is picked out of the list fetched with *, so the count stays at 1.
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(eins, liste({eintrag("Land", "AT")}));
    const Variant unbekannt = liste({Variant(SafeArray::of({Variant("Unbekannt"), Variant("1")}))});
    EXPECT_EQ(KatalogListe(unbekannt, caches, server, [] {}).asArray().upperBound(), 0);
    KatalogListe(unbekannt, caches, server, [] {});
    // An empty answer is not remembered: the unknown catalogue is asked for both times, which
    // makes 1 + 2 = 3 calls.
    EXPECT_EQ(aufrufe, 3);
}

/// A key list whose single key refers to the directories `verweise`.
Variant schluesselliste(const char* kennung, std::initializer_list<const char*> verweise)
{
    // A row has exactly three places for references, and unused ones stay empty strings. verweise
    // must not hold more than three names, as the loop writes by index without a check.
    std::vector<Variant> refs(3, Variant(QString()));
    size_t i = 0;
    for (const char* v : verweise)
        refs[i++] = Variant(v);
    const Variant zeile = Variant(SafeArray::of(
        {Variant(), Variant("K"), Variant(verweise.size() > 0), refs[0], refs[1], refs[2], Variant("x")}));
    return Variant(SafeArray::of({Variant(kennung), liste({zeile}), Variant(1), Variant(1), Variant("d")}));
}

TEST(SchluesselListe, VerweiseWerdenEinmalGeholtUndEndenBeiUnbekannten)
{
    ListenCaches caches;
    std::vector<QStringList> anfragen;
    auto server = [&](const Variant& a) {
        QStringList namen;
        SafeArray r = SafeArray::of({Variant()});
        for (qint32 i = 1; i <= a.asArray().upperBound(); ++i) {
            const QString k = text(a.asArray().at(i));
            namen.append(k);
            if (k == QLatin1String("A"))
                r.append(schluesselliste("A", {"A", "B", "X"})); // refers to itself, B, and unknown X
            else if (k == QLatin1String("B"))
                r.append(schluesselliste("B", {}));
        }
        anfragen.push_back(namen);
        return Variant(r);
    };
    const Variant r = SchluesselListe(liste({Variant("A")}), caches, server, [] {});
    ASSERT_EQ(r.asArray().upperBound(), 2);
    EXPECT_EQ(text(r.asArray().at(1).asArray().at(0)), QStringLiteral("A"));
    EXPECT_EQ(text(r.asArray().at(2).asArray().at(0)), QStringLiteral("B"));
    // The first request is for A. Its row names A, B and X; A is already there, so the second
    // request asks for B and X. B refers to nothing and X gets no answer, which ends the search
    // after two requests.
    EXPECT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[1], (QStringList {QStringLiteral("B"), QStringLiteral("X")}));
    // A second request: A and B come from the cache; only the unknown X is asked again.
    SchluesselListe(liste({Variant("A")}), caches, server, [] {});
    EXPECT_EQ(anfragen.size(), 3u);
    EXPECT_EQ(anfragen[2], QStringList {QStringLiteral("X")});
}

} // namespace
