// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/gecachte_listen.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace workstation
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// A list from element 1 (element 0 holds nothing).
SafeArray neueListe()
{
    // The Empty element 0 gives a new list the upper bound 0, so the first append lands at index 1
    // and an upper bound below 1 means that nothing was added.
    return SafeArray::of({Variant()});
}

// Calls the server once and, after an AutomationError, a second time. An error from pruefen or
// from the second call goes to the caller, and other exception types are not caught at all.
// wiederholt becomes true only when the second call is about to run, which lets callers treat
// errors in the answer differently.
Variant mitWiederholung(
    const ListenAufruf& server, const Variant& anfrage, const std::function<void()>& pruefen, bool& wiederholt)
{
    wiederholt = false;
    try {
        return server(anfrage);
    } catch (const AutomationError&) {
        pruefen();
        wiederholt = true;
        return server(anfrage);
    }
}

QString text(const Variant& v)
{
    return platform::automation::toText(v);
}

/// Elements 1 … upper bound of a list; nothing for a value that is no array.
template <class F> void jedesElement(const Variant& liste, F f)
{
    // Anything but a one-dimensional array is passed over silently, so callers need no check of
    // their own. Element 0 is skipped even when the lower bound is 0 or less.
    if (!liste.isArray())
        return;
    const SafeArray& a = liste.asArray();
    if (a.dimensions() != 1)
        return;
    for (qint32 i = qMax(1, a.lowerBound()); i <= a.upperBound(); ++i)
        f(i, a.at(i));
}

} // namespace

// Fills the result in two steps: cached codes at once, the others from a single server request.
// Positions that neither step fills keep their initial value, so the result always has the indexes
// 0 to n.
Variant IKInfo(const Variant& iken,
    QHash<QString, Variant>& cache,
    const ListenAufruf& server,
    const std::function<void()>& verbindungPruefen)
{
    const qint32 n = iken.isArray() ? iken.asArray().upperBound() : 0;
    SafeArray ergebnis(0, qMax(0, n));
    SafeArray anfrage = neueListe();
    // Runs parallel to anfrage: positionen[i] is the place in iken of request element i, and the
    // leading 0 stands for the unused element 0. With codes A, B, C at 1 to 3 and B cached,
    // anfrage holds A, C and positionen is {0, 1, 3}, so answer element 2 goes to result position
    // 3.
    QList<qint32> positionen {0};
    jedesElement(iken, [&](qint32 i, const Variant& ik) {
        const QString code = text(ik);
        const auto it = cache.constFind(code);
        if (it != cache.constEnd()) {
            ergebnis(i) = *it;
        } else {
            anfrage.append(Variant(code));
            positionen.append(i);
        }
    });
    // Everything was cached or the input was empty, so the server is not called.
    if (anfrage.upperBound() < 1)
        return Variant(ergebnis);
    bool wiederholt = false;
    const Variant antwort = mitWiederholung(server, Variant(anfrage), verbindungPruefen, wiederholt);
    try {
        jedesElement(antwort, [&](qint32 i, const Variant& info) {
            // An answer longer than the request has no position to go to; the surplus is ignored.
            if (i >= positionen.size())
                return;
            const qint32 pos = positionen.at(i);
            // The cache key is the code the caller passed, not one read from the answer, so the
            // next lookup with the same text finds it.
            cache.insert(text(iken.asArray().at(pos)), info);
            ergebnis(pos) = info;
        });
    } catch (const AutomationError&) {
        // An error while reading the answer is dropped after a first successful call, and what was
        // filled in so far is returned. After a repeated call it reaches the caller.
        if (wiederholt)
            throw;
    }
    return Variant(ergebnis);
}

// Works in two passes over the pairs: the first collects what the cache lacks and fetches it in
// one request, the second builds the result from the cache alone. Cached and new entries thus come
// out in the order of the request.
Variant KatalogListe(const Variant& kataloge,
    ListenCaches& caches,
    const ListenAufruf& server,
    const std::function<void()>& verbindungPruefen)
{
    auto paar = [](const Variant& p, QString& katalog, QString& schluessel) {
        if (!p.isArray() || p.asArray().upperBound() < 1)
            return false;
        katalog = text(p.asArray().at(0));
        schluessel = text(p.asArray().at(1));
        return true;
    };
    SafeArray anfrage = neueListe();
    jedesElement(kataloge, [&](qint32, const Variant& p) {
        QString katalog, schluessel;
        if (!paar(p, katalog, schluessel))
            return;
        // Only the catalogue name is case-folded; the key is compared exactly as given.
        const auto it = caches.kataloge.constFind(katalog.toCaseFolded());
        if (it == caches.kataloge.constEnd() || !it->contains(schluessel))
            anfrage.append(p);
    });
    if (anfrage.upperBound() >= 1) {
        bool wiederholt = false;
        const Variant antwort = mitWiederholung(server, Variant(anfrage), verbindungPruefen, wiederholt);
        try {
            jedesElement(antwort, [&](qint32, const Variant& eintrag) {
                // A malformed entry ends the reading of the answer through the catch below.
                // Entries stored before it stay in the cache.
                if (!eintrag.isArray() || eintrag.asArray().upperBound() < 1)
                    throw AutomationError::runtime(platform::automation::RuntimeError::SubscriptOutOfRange);
                const SafeArray& e = eintrag.asArray();
                caches.kataloge[text(e.at(0)).toCaseFolded()].insert(text(e.at(1)), eintrag);
            });
        } catch (const AutomationError&) {
            if (wiederholt)
                throw;
        }
    }
    SafeArray ergebnis = neueListe();
    jedesElement(kataloge, [&](qint32, const Variant& p) {
        QString katalog, schluessel;
        if (!paar(p, katalog, schluessel))
            return;
        auto it = caches.kataloge.find(katalog.toCaseFolded());
        if (it == caches.kataloge.end())
            return;
        if (schluessel == QLatin1String("*")) {
            // Set before the loop, the marker makes the next "*" request for this catalogue find
            // its key in the cache and skip the server. It is no real entry, so the loop leaves it
            // out of the result.
            it->insert(QStringLiteral("*"), Variant(true));
            for (auto e = it->constBegin(); e != it->constEnd(); ++e)
                if (e.key() != QLatin1String("*"))
                    ergebnis.append(e.value());
        } else if (it->contains(schluessel)) {
            ergebnis.append(it->value(schluessel));
        }
    });
    return Variant(ergebnis);
}

// Follows references breadth first. For A, which refers to B, which refers back to A, with nothing
// cached: pass 1 fetches A, pass 2 puts A in the result and fetches B, pass 3 adds B, and the
// reference to A is dropped because A is in state 2. The loop then ends.
Variant SchluesselListe(const Variant& schluessel,
    ListenCaches& caches,
    const ListenAufruf& server,
    const std::function<void()>& verbindungPruefen)
{
    QHash<QString, int> zustand; // 0 not seen, 1 asked for, 2 in the result
    SafeArray ergebnis = neueListe();
    QStringList anfragen;
    jedesElement(schluessel, [&](qint32, const Variant& k) { anfragen.append(text(k)); });
    auto imCache = [&](const QString& k) { return caches.schluessel.contains(k.toCaseFolded()); };

    while (!anfragen.isEmpty()) {
        QList<Variant> neue;
        QStringList holen;
        for (const QString& k : anfragen) {
            const QString f = k.toCaseFolded();
            const int z = zustand.value(f, 0);
            // State 1 is accepted here too: a list fetched in the previous pass is now cached and
            // can move into the result. State 2 keeps duplicates and circular references out.
            if ((z == 0 || z == 1) && imCache(k)) {
                neue.append(caches.schluessel.value(f));
                ergebnis.append(caches.schluessel.value(f));
                zustand.insert(f, 2);
            } else if (z == 0) {
                holen.append(k);
                zustand.insert(f, 1);
            }
        }
        // Fetched identifiers must be looked at again in the next pass, since only then are their
        // lists in the cache and their own references readable.
        QStringList naechste = holen;
        for (const Variant& liste : neue) {
            if (!liste.isArray() || liste.asArray().upperBound() < 1)
                continue;
            jedesElement(liste.asArray().at(1), [&](qint32, const Variant& zeile) {
                if (!zeile.isArray() || zeile.asArray().upperBound() < 5)
                    return;
                const Variant& zweig = zeile.asArray().at(2);
                // Null, Empty and a Boolean False mean that the row refers to no other directory.
                // Only then are elements 3 to 5 left unread.
                if (zweig.isNull() || (zweig.isBoolean() && !zweig.asBoolean()) || zweig.isEmpty())
                    return;
                for (qint32 d = 3; d <= 5; ++d) {
                    const QString ref = text(zeile.asArray().at(d));
                    if (ref.isEmpty())
                        continue;
                    naechste.append(ref);
                    // Setting state 1 at once keeps a directory named by several rows from being
                    // requested twice in the same pass.
                    if (zustand.value(ref.toCaseFolded(), 0) == 0 && !imCache(ref)) {
                        holen.append(ref);
                        zustand.insert(ref.toCaseFolded(), 1);
                    }
                }
            });
        }
        if (naechste.isEmpty())
            break;
        if (!holen.isEmpty()) {
            SafeArray anfrage = neueListe();
            for (const QString& k : holen)
                anfrage.append(Variant(k));
            bool wiederholt = false;
            const Variant antwort = mitWiederholung(server, Variant(anfrage), verbindungPruefen, wiederholt);
            jedesElement(antwort, [&](qint32, const Variant& liste) {
                // The list is filed under the identifier it carries in element 0, folded like the
                // lookups, so the order of the answer does not matter.
                if (liste.isArray() && liste.asArray().upperBound() >= 0)
                    caches.schluessel.insert(text(liste.asArray().at(0)).toCaseFolded(), liste);
            });
        }
        // Identifiers asked for that the server does not know stay in state 1 and are skipped
        // from now on, so a request for them ends the call instead of looping.
        naechste.removeIf([&](const QString& k) { return zustand.value(k.toCaseFolded(), 0) == 2; });
        anfragen = naechste;
    }
    return Variant(ergebnis);
}

} // namespace workstation
