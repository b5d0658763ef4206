// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/mapping.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/text_compare.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <algorithm>
#include <deque>

using namespace platform::automation;

namespace framework::base
{
namespace
{
constexpr quint8 LinksSchwerer = 1;
constexpr quint8 Ausgeglichen = 2;
constexpr quint8 RechtsSchwerer = 3;
constexpr quint8 BalanceBits = 3;
constexpr quint8 LinksFaden = 4;
constexpr quint8 RechtsFaden = 8;
/// A new node: even, both links threads.
constexpr quint8 NeuerKnotenFlags = Ausgeglichen | LinksFaden | RechtsFaden;
/// The table grows by this many slots and is cut by `Kürzung` once more than `FreiGrenze` are free.
constexpr qint32 Wachstum = 10;
constexpr qint32 Kürzung = 90;
constexpr qint32 FreiGrenze = 100;
} // namespace

int Mapping::vergleich(const QString& a, const QString& b) const
{
    return m_binary ? QStringView(a).compare(QStringView(b)) : compareText(a, b);
}

Mapping::Mapping() = default;

Mapping::~Mapping() = default;

MappingRef Mapping::create()
{
    return std::make_shared<Mapping>();
}

void Mapping::declareMembers(Members<Mapping>& m)
{
    m.get("Default", &Mapping::getDefault_)
        .let("Default", &Mapping::letDefault_)
        .set("Default", &Mapping::letDefault_)
        .get("CaseSensitive", &Mapping::getCaseSensitive_)
        .let("CaseSensitive", &Mapping::letCaseSensitive_)
        .method("Clear", &Mapping::clear_)
        .get("HasKey", &Mapping::hasKey_, {"Key"})
        .get("Count", &Mapping::count_)
        .get("Item", &Mapping::item_, {"Key"})
        .let("Item", &Mapping::letItem_, {"Key"})
        .set("Item", &Mapping::letItem_, {"Key"})
        .method("Remove", &Mapping::remove_, {"Key"})
        .get("OpenCursor", &Mapping::openCursor_)
        .method("CloseCursor", &Mapping::closeCursor_, {"Cursor"})
        .get("EOF", &Mapping::eof_, {"Cursor"})
        .get("BOF", &Mapping::bof_, {"Cursor"})
        .method("MoveFirst", &Mapping::moveFirst_, {"Cursor"})
        .method("MoveLast", &Mapping::moveLast_, {"Cursor"})
        .method("MoveNext", &Mapping::moveNext_, {"Cursor"})
        .method("MovePrevious", &Mapping::movePrevious_, {"Cursor"})
        .method("MoveKey", &Mapping::moveKey_, {"Cursor", "Key"})
        .method("MoveToKey", &Mapping::moveToKey_, {"Cursor", "Key"})
        .method("MoveNewKey", &Mapping::moveNewKey_, {"Cursor", "Key"})
        .get("Key", &Mapping::key_, {"Cursor"})
        .get("Value", &Mapping::value_, {"Cursor"})
        .let("Value", &Mapping::letValue_, {"Cursor"})
        .set("Value", &Mapping::letValue_, {"Cursor"})
        .get("asVariant", &Mapping::asVariant_)
        .let("asVariant", &Mapping::letAsVariant_)
        .get("Kopie", &Mapping::kopie_)
        .get("VarString", &Mapping::varString_)
        .get("VarStringMitCrLf", &Mapping::varStringMitCrLf_);
}

// --- The node table ---

qint32 Mapping::NeuerKnoten(const QString& key)
{
    qint32 slot = m_freierKopf;
    if (slot) {
        m_freierKopf = K(slot).links;
    } else {
        // Ten new slots: the first is used, the other nine join the free list in ascending order.
        slot = qint32(m_knoten.size());
        m_knoten.resize(m_knoten.size() + Wachstum);
        for (qint32 s = slot + 1; s < slot + Wachstum - 1; ++s)
            K(s).links = s + 1;
        K(slot + Wachstum - 1).links = 0;
        m_freierKopf = slot + 1;
    }
    Knoten& k = K(slot);
    k.links = 0;
    k.rechts = 0;
    k.flags = NeuerKnotenFlags;
    k.key = key;
    k.value = m_default;
    ++m_anzahl;
    return slot;
}

void Mapping::KnotenFreigeben(qint32 slot)
{
    Knoten& k = K(slot);
    k.key = QString();
    k.value = Variant::null();
    k.flags = 0;
    k.rechts = 0;
    k.links = m_freierKopf;
    m_freierKopf = slot;
    --m_anzahl;
    if (nodeTableSize() - m_anzahl > FreiGrenze)
        tabelleKürzen();
}

void Mapping::tabelleKürzen()
{
    const qint32 oben = nodeTableSize() - Kürzung;
    // The free slots above the new top leave the free list.
    qint32* verweis = &m_freierKopf;
    while (*verweis) {
        if (*verweis > oben)
            *verweis = K(*verweis).links;
        else
            verweis = &K(*verweis).links;
    }
    // Every used slot above it moves into a free slot below; its new number is its forward mark.
    std::vector<qint32> neu(size_t(Kürzung) + 1, 0);
    for (qint32 s = oben + 1; s <= nodeTableSize(); ++s) {
        if (K(s).flags == 0)
            continue;
        const qint32 ziel = m_freierKopf;
        m_freierKopf = K(ziel).links;
        K(ziel) = std::move(K(s));
        neu[size_t(s - oben)] = ziel;
    }
    const auto umleiten = [&](qint32& link) {
        if (link > oben)
            link = neu[size_t(link - oben)];
    };
    umleiten(m_wurzel);
    for (qint32& c : m_cursors)
        umleiten(c);
    for (qint32 s = 1; s <= oben; ++s) {
        if (K(s).flags == 0)
            continue;
        umleiten(K(s).links);
        umleiten(K(s).rechts);
    }
    m_knoten.resize(size_t(oben) + 1);
}

qint32 Mapping::ErsterKnoten(qint32 knoten) const
{
    while (!(K(knoten).flags & LinksFaden))
        knoten = K(knoten).links;
    return knoten;
}

qint32 Mapping::LetzterKnoten(qint32 knoten) const
{
    while (!(K(knoten).flags & RechtsFaden))
        knoten = K(knoten).rechts;
    return knoten;
}

qint32 Mapping::Nachfolger(qint32 knoten) const
{
    return K(knoten).flags & RechtsFaden ? K(knoten).rechts : ErsterKnoten(K(knoten).rechts);
}

qint32 Mapping::Vorgänger(qint32 knoten) const
{
    return K(knoten).flags & LinksFaden ? K(knoten).links : LetzterKnoten(K(knoten).links);
}

qint32 Mapping::KnotenSuchen(const QString& key, qint32* nächstGrößer) const
{
    qint32 p = m_wurzel;
    while (p) {
        const int c = vergleich(key, K(p).key);
        if (c == 0) {
            if (nächstGrößer)
                *nächstGrößer = p;
            return p;
        }
        if (c < 0) {
            if (K(p).flags & LinksFaden) {
                if (nächstGrößer)
                    *nächstGrößer = p;
                return 0;
            }
            p = K(p).links;
        } else {
            if (K(p).flags & RechtsFaden) {
                if (nächstGrößer)
                    *nächstGrößer = K(p).rechts;
                return 0;
            }
            p = K(p).rechts;
        }
    }
    if (nächstGrößer)
        *nächstGrößer = 0;
    return 0;
}

qint32 Mapping::KnotenErmitteln(const QString& key)
{
    if (!m_wurzel) {
        m_wurzel = NeuerKnoten(key);
        return m_wurzel;
    }
    m_höheGeändert = false;
    m_arbeitsSlot = 0;
    m_wurzel = KnotenEinfügen(m_wurzel, key);
    return m_arbeitsSlot;
}

qint32 Mapping::KnotenEinfügen(qint32 p, const QString& key)
{
    const int c = vergleich(key, K(p).key);
    if (c == 0) {
        m_arbeitsSlot = p;
        m_höheGeändert = false;
        return p;
    }
    if (c < 0) {
        if (K(p).flags & LinksFaden) {
            // The new node takes over the parent's thread to the predecessor; its right thread
            // leads back to the parent.
            const qint32 q = NeuerKnoten(key);
            K(q).links = K(p).links;
            K(q).rechts = p;
            K(p).links = q;
            K(p).flags &= quint8(~LinksFaden);
            m_arbeitsSlot = q;
            m_höheGeändert = true;
        } else {
            const qint32 l = KnotenEinfügen(K(p).links, key);
            K(p).links = l;
        }
        return m_höheGeändert ? nachLinksGewachsen(p) : p;
    }
    if (K(p).flags & RechtsFaden) {
        const qint32 q = NeuerKnoten(key);
        K(q).rechts = K(p).rechts;
        K(q).links = p;
        K(p).rechts = q;
        K(p).flags &= quint8(~RechtsFaden);
        m_arbeitsSlot = q;
        m_höheGeändert = true;
    } else {
        const qint32 r = KnotenEinfügen(K(p).rechts, key);
        K(p).rechts = r;
    }
    return m_höheGeändert ? nachRechtsGewachsen(p) : p;
}

namespace
{
inline quint8 balance(quint8 flags)
{
    return flags & BalanceBits;
}
inline void balanceSetzen(quint8& flags, quint8 b)
{
    flags = quint8((flags & ~BalanceBits) | b);
}
} // namespace

// The left subtree of p grew by one level.
qint32 Mapping::nachLinksGewachsen(qint32 p)
{
    switch (balance(K(p).flags)) {
    case RechtsSchwerer:
        balanceSetzen(K(p).flags, Ausgeglichen);
        m_höheGeändert = false;
        return p;
    case Ausgeglichen:
        balanceSetzen(K(p).flags, LinksSchwerer);
        return p;
    default:
        break;
    }
    m_höheGeändert = false;
    const qint32 b = K(p).links;
    if (balance(K(b).flags) == LinksSchwerer) {
        // Single right rotation.
        if (K(b).flags & RechtsFaden) {
            K(p).links = b;
            K(p).flags |= LinksFaden;
        } else {
            K(p).links = K(b).rechts;
        }
        K(b).rechts = p;
        K(b).flags &= quint8(~RechtsFaden);
        balanceSetzen(K(p).flags, Ausgeglichen);
        balanceSetzen(K(b).flags, Ausgeglichen);
        return b;
    }
    // Double rotation through b's right child e.
    const qint32 e = K(b).rechts;
    const quint8 eBalance = balance(K(e).flags);
    if (K(e).flags & LinksFaden) {
        K(b).rechts = e;
        K(b).flags |= RechtsFaden;
    } else {
        K(b).rechts = K(e).links;
    }
    if (K(e).flags & RechtsFaden) {
        K(p).links = e;
        K(p).flags |= LinksFaden;
    } else {
        K(p).links = K(e).rechts;
    }
    K(e).links = b;
    K(e).rechts = p;
    K(e).flags &= quint8(~(LinksFaden | RechtsFaden));
    balanceSetzen(K(e).flags, Ausgeglichen);
    balanceSetzen(K(b).flags, eBalance == RechtsSchwerer ? LinksSchwerer : Ausgeglichen);
    balanceSetzen(K(p).flags, eBalance == LinksSchwerer ? RechtsSchwerer : Ausgeglichen);
    return e;
}

// The right subtree of p grew by one level: the mirror image.
qint32 Mapping::nachRechtsGewachsen(qint32 p)
{
    switch (balance(K(p).flags)) {
    case LinksSchwerer:
        balanceSetzen(K(p).flags, Ausgeglichen);
        m_höheGeändert = false;
        return p;
    case Ausgeglichen:
        balanceSetzen(K(p).flags, RechtsSchwerer);
        return p;
    default:
        break;
    }
    m_höheGeändert = false;
    const qint32 b = K(p).rechts;
    if (balance(K(b).flags) == RechtsSchwerer) {
        if (K(b).flags & LinksFaden) {
            K(p).rechts = b;
            K(p).flags |= RechtsFaden;
        } else {
            K(p).rechts = K(b).links;
        }
        K(b).links = p;
        K(b).flags &= quint8(~LinksFaden);
        balanceSetzen(K(p).flags, Ausgeglichen);
        balanceSetzen(K(b).flags, Ausgeglichen);
        return b;
    }
    const qint32 e = K(b).links;
    const quint8 eBalance = balance(K(e).flags);
    if (K(e).flags & RechtsFaden) {
        K(b).links = e;
        K(b).flags |= LinksFaden;
    } else {
        K(b).links = K(e).rechts;
    }
    if (K(e).flags & LinksFaden) {
        K(p).rechts = e;
        K(p).flags |= RechtsFaden;
    } else {
        K(p).rechts = K(e).links;
    }
    K(e).rechts = b;
    K(e).links = p;
    K(e).flags &= quint8(~(LinksFaden | RechtsFaden));
    balanceSetzen(K(e).flags, Ausgeglichen);
    balanceSetzen(K(b).flags, eBalance == LinksSchwerer ? RechtsSchwerer : Ausgeglichen);
    balanceSetzen(K(p).flags, eBalance == RechtsSchwerer ? LinksSchwerer : Ausgeglichen);
    return e;
}

qint32 Mapping::KnotenEntfernen(qint32 p)
{
    int c;
    if (m_ersetzen)
        c = K(p).flags & RechtsFaden ? 0 : 1;
    else
        c = vergleich(m_arbeitsSchlüssel, K(p).key);
    if (c == 0) {
        const bool linksFaden = K(p).flags & LinksFaden;
        const bool rechtsFaden = K(p).flags & RechtsFaden;
        if (linksFaden && rechtsFaden) {
            m_arbeitsSlot = p;
            m_höheGeändert = true;
            return 0;
        }
        if (linksFaden) {
            // Only a right child: its leftmost node takes over the thread to the predecessor.
            K(ErsterKnoten(K(p).rechts)).links = K(p).links;
            m_arbeitsSlot = p;
            m_höheGeändert = true;
            return K(p).rechts;
        }
        if (rechtsFaden) {
            K(LetzterKnoten(K(p).links)).rechts = K(p).rechts;
            m_arbeitsSlot = p;
            m_höheGeändert = true;
            return K(p).links;
        }
        // Two children: the node takes over its predecessor's entry, which is then taken out
        // of the left subtree.
        const qint32 v = LetzterKnoten(K(p).links);
        K(p).key = K(v).key;
        K(p).value = K(v).value;
        m_ersetzen = true;
        c = -1;
    }
    if (c < 0) {
        if (K(p).flags & LinksFaden) {
            m_höheGeändert = false;
            return p;
        }
        const qint32 l = KnotenEntfernen(K(p).links);
        if (l == 0) {
            K(p).links = K(m_arbeitsSlot).links;
            K(p).flags |= LinksFaden;
        } else {
            K(p).links = l;
        }
        return m_höheGeändert ? linksGeschrumpft(p) : p;
    }
    if (K(p).flags & RechtsFaden) {
        m_höheGeändert = false;
        return p;
    }
    const qint32 r = KnotenEntfernen(K(p).rechts);
    if (r == 0) {
        K(p).rechts = K(m_arbeitsSlot).rechts;
        K(p).flags |= RechtsFaden;
    } else {
        K(p).rechts = r;
    }
    return m_höheGeändert ? rechtsGeschrumpft(p) : p;
}

// The left subtree of p lost one level.
qint32 Mapping::linksGeschrumpft(qint32 p)
{
    switch (balance(K(p).flags)) {
    case LinksSchwerer:
        balanceSetzen(K(p).flags, Ausgeglichen);
        return p;
    case Ausgeglichen:
        balanceSetzen(K(p).flags, RechtsSchwerer);
        m_höheGeändert = false;
        return p;
    default:
        break;
    }
    const qint32 s = K(p).rechts;
    const quint8 sBalance = balance(K(s).flags);
    if (sBalance != LinksSchwerer) {
        // Single left rotation.
        if (K(s).flags & LinksFaden) {
            K(p).rechts = s;
            K(p).flags |= RechtsFaden;
        } else {
            K(p).rechts = K(s).links;
        }
        K(s).links = p;
        K(s).flags &= quint8(~LinksFaden);
        if (sBalance == Ausgeglichen) {
            balanceSetzen(K(p).flags, RechtsSchwerer);
            balanceSetzen(K(s).flags, LinksSchwerer);
            m_höheGeändert = false;
        } else {
            balanceSetzen(K(p).flags, Ausgeglichen);
            balanceSetzen(K(s).flags, Ausgeglichen);
        }
        return s;
    }
    // Double rotation through s's left child e.
    const qint32 e = K(s).links;
    const quint8 eBalance = balance(K(e).flags);
    if (K(e).flags & RechtsFaden) {
        K(s).links = e;
        K(s).flags |= LinksFaden;
    } else {
        K(s).links = K(e).rechts;
    }
    if (K(e).flags & LinksFaden) {
        K(p).rechts = e;
        K(p).flags |= RechtsFaden;
    } else {
        K(p).rechts = K(e).links;
    }
    K(e).links = p;
    K(e).rechts = s;
    K(e).flags &= quint8(~(LinksFaden | RechtsFaden));
    balanceSetzen(K(e).flags, Ausgeglichen);
    balanceSetzen(K(p).flags, eBalance == RechtsSchwerer ? LinksSchwerer : Ausgeglichen);
    balanceSetzen(K(s).flags, eBalance == LinksSchwerer ? RechtsSchwerer : Ausgeglichen);
    return e;
}

// The right subtree of p lost one level: the mirror image.
qint32 Mapping::rechtsGeschrumpft(qint32 p)
{
    switch (balance(K(p).flags)) {
    case RechtsSchwerer:
        balanceSetzen(K(p).flags, Ausgeglichen);
        return p;
    case Ausgeglichen:
        balanceSetzen(K(p).flags, LinksSchwerer);
        m_höheGeändert = false;
        return p;
    default:
        break;
    }
    const qint32 s = K(p).links;
    const quint8 sBalance = balance(K(s).flags);
    if (sBalance != RechtsSchwerer) {
        if (K(s).flags & RechtsFaden) {
            K(p).links = s;
            K(p).flags |= LinksFaden;
        } else {
            K(p).links = K(s).rechts;
        }
        K(s).rechts = p;
        K(s).flags &= quint8(~RechtsFaden);
        if (sBalance == Ausgeglichen) {
            balanceSetzen(K(p).flags, LinksSchwerer);
            balanceSetzen(K(s).flags, RechtsSchwerer);
            m_höheGeändert = false;
        } else {
            balanceSetzen(K(p).flags, Ausgeglichen);
            balanceSetzen(K(s).flags, Ausgeglichen);
        }
        return s;
    }
    const qint32 e = K(s).rechts;
    const quint8 eBalance = balance(K(e).flags);
    if (K(e).flags & LinksFaden) {
        K(s).rechts = e;
        K(s).flags |= RechtsFaden;
    } else {
        K(s).rechts = K(e).links;
    }
    if (K(e).flags & RechtsFaden) {
        K(p).links = e;
        K(p).flags |= LinksFaden;
    } else {
        K(p).links = K(e).rechts;
    }
    K(e).rechts = p;
    K(e).links = s;
    K(e).flags &= quint8(~(LinksFaden | RechtsFaden));
    balanceSetzen(K(e).flags, Ausgeglichen);
    balanceSetzen(K(p).flags, eBalance == LinksSchwerer ? RechtsSchwerer : Ausgeglichen);
    balanceSetzen(K(s).flags, eBalance == RechtsSchwerer ? LinksSchwerer : Ausgeglichen);
    return e;
}

void Mapping::SchlüsselEntfernen(const QString& key)
{
    const qint32 slot = KnotenSuchen(key);
    if (!slot)
        return;
    const qint32 danach = Nachfolger(slot);
    m_arbeitsSchlüssel = key;
    m_ersetzen = false;
    m_höheGeändert = false;
    m_arbeitsSlot = 0;
    m_wurzel = KnotenEntfernen(m_wurzel);
    m_ersetzen = false;
    m_arbeitsSchlüssel = QString();
    const qint32 frei = m_arbeitsSlot;
    // Cursors on the removed key go to the next greater one; a cursor on the predecessor whose
    // entry moved into the removed key's slot follows its entry there.
    for (qint32& c : m_cursors) {
        if (c == slot)
            c = danach;
        else if (c == frei)
            c = slot;
    }
    KnotenFreigeben(frei);
    if (m_anzahl == 0)
        m_wurzel = 0;
}

// --- Members ---

void Mapping::setCaseSensitive(bool binary)
{
    if (binary == m_binary)
        return;
    if (m_anzahl)
        throw AutomationError(-90000,
            QStringLiteral("CaseSensitive darf nur in leeren Mappings geändert werden"),
            QStringLiteral("Mapping"));
    m_binary = binary;
}

void Mapping::Clear()
{
    for (qint32& c : m_cursors) {
        if (c != CursorFrei)
            c = AmEnde;
    }
    // Releasing every slot leaves no entry and at most the free slots the shrink rule allows;
    // an empty table is the same in fewer steps.
    m_knoten.assign(1, Knoten {});
    m_freierKopf = 0;
    m_anzahl = 0;
    m_wurzel = 0;
}

qint32 Mapping::geprüfteHöhe(qint32 p, qint32 vorgänger, qint32 nachfolger, qint32& gezählt) const
{
    if (p <= 0 || p >= qint32(m_knoten.size()) || K(p).flags == 0)
        return -1;
    ++gezählt;
    const quint8 f = K(p).flags;
    qint32 links = 0;
    qint32 rechts = 0;
    if (f & LinksFaden) {
        if (K(p).links != vorgänger)
            return -1;
    } else {
        if (vergleich(K(K(p).links).key, K(p).key) >= 0)
            return -1;
        links = geprüfteHöhe(K(p).links, vorgänger, p, gezählt);
    }
    if (f & RechtsFaden) {
        if (K(p).rechts != nachfolger)
            return -1;
    } else {
        if (vergleich(K(K(p).rechts).key, K(p).key) <= 0)
            return -1;
        rechts = geprüfteHöhe(K(p).rechts, p, nachfolger, gezählt);
    }
    if (links < 0 || rechts < 0)
        return -1;
    const quint8 b = f & BalanceBits;
    const qint32 erwartet = rechts - links + Ausgeglichen;
    if (erwartet < LinksSchwerer || erwartet > RechtsSchwerer || b != erwartet)
        return -1;
    return 1 + std::max(links, rechts);
}

bool Mapping::baumGültig() const
{
    qint32 gezählt = 0;
    if (!m_wurzel)
        return m_anzahl == 0;
    if (geprüfteHöhe(m_wurzel, 0, 0, gezählt) < 0 || gezählt != m_anzahl)
        return false;
    qint32 frei = 0;
    for (qint32 s = m_freierKopf; s; s = K(s).links) {
        if (K(s).flags != 0 || ++frei > nodeTableSize())
            return false;
    }
    return frei + m_anzahl == nodeTableSize();
}

bool Mapping::HasKey(const QString& key) const
{
    return KnotenSuchen(key) != 0;
}

Variant Mapping::Item(const QString& key) const
{
    const qint32 slot = KnotenSuchen(key);
    return slot ? K(slot).value : m_default;
}

void Mapping::setItem(const QString& key, const Variant& value)
{
    const qint32 slot = KnotenErmitteln(key);
    K(slot).value = value;
}

void Mapping::Remove(const QString& key)
{
    SchlüsselEntfernen(key);
}

qint32* Mapping::cursor(qint32 number)
{
    if (number < 1 || number > qint32(m_cursors.size()) || m_cursors[size_t(number - 1)] == CursorFrei)
        return nullptr;
    return &m_cursors[size_t(number - 1)];
}

const qint32* Mapping::cursor(qint32 number) const
{
    return const_cast<Mapping*>(this)->cursor(number);
}

qint32 Mapping::OpenCursor()
{
    size_t i = 0;
    while (i < m_cursors.size() && m_cursors[i] != CursorFrei)
        ++i;
    if (i == m_cursors.size())
        m_cursors.push_back(CursorFrei);
    m_cursors[i] = m_wurzel ? ErsterKnoten(m_wurzel) : AmEnde;
    return qint32(i + 1);
}

void Mapping::CloseCursor(qint32 number)
{
    if (!cursor(number))
        return;
    m_cursors[size_t(number - 1)] = CursorFrei;
    while (!m_cursors.empty() && m_cursors.back() == CursorFrei)
        m_cursors.pop_back();
}

bool Mapping::atEOF(qint32 number) const
{
    const qint32* c = cursor(number);
    return !c || *c == AmEnde;
}

bool Mapping::atBOF(qint32 number) const
{
    const qint32* c = cursor(number);
    return !c || *c == VorDemErsten || m_anzahl == 0;
}

void Mapping::MoveFirst(qint32 number)
{
    if (qint32* c = cursor(number))
        *c = m_wurzel ? ErsterKnoten(m_wurzel) : AmEnde;
}

void Mapping::MoveLast(qint32 number)
{
    if (qint32* c = cursor(number))
        *c = m_wurzel ? LetzterKnoten(m_wurzel) : AmEnde;
}

void Mapping::MoveNext(qint32 number)
{
    qint32* c = cursor(number);
    if (!c)
        return;
    if (*c == VorDemErsten)
        *c = m_wurzel ? ErsterKnoten(m_wurzel) : AmEnde;
    else if (*c > 0)
        *c = Nachfolger(*c);
}

void Mapping::MovePrevious(qint32 number)
{
    qint32* c = cursor(number);
    if (!c)
        return;
    if (*c == AmEnde) {
        if (m_wurzel)
            *c = LetzterKnoten(m_wurzel);
    } else if (*c > 0) {
        const qint32 vorher = Vorgänger(*c);
        *c = vorher ? vorher : VorDemErsten;
    }
}

void Mapping::MoveKey(qint32 number, const QString& key)
{
    if (qint32* c = cursor(number)) {
        qint32 nächstGrößer = 0;
        KnotenSuchen(key, &nächstGrößer);
        *c = nächstGrößer;
    }
}

void Mapping::MoveToKey(qint32 number, const QString& key)
{
    if (qint32* c = cursor(number))
        *c = KnotenSuchen(key);
}

void Mapping::MoveNewKey(qint32 number, const QString& key)
{
    if (cursor(number)) {
        const qint32 slot = KnotenErmitteln(key);
        *cursor(number) = slot;
    }
}

QString Mapping::Key(qint32 number) const
{
    const qint32* c = cursor(number);
    return c && *c > 0 ? K(*c).key : QString();
}

Variant Mapping::Value(qint32 number) const
{
    const qint32* c = cursor(number);
    return c && *c > 0 ? K(*c).value : Variant();
}

void Mapping::setValue(qint32 number, const Variant& value)
{
    const qint32* c = cursor(number);
    if (c && *c > 0)
        K(*c).value = value;
}

Variant Mapping::asVariant() const
{
    SafeArray a(0, 2 * m_anzahl);
    a(0) = m_default;
    qint32 i = 1;
    for (qint32 s = 1; s <= nodeTableSize(); ++s) {
        if (K(s).flags == 0)
            continue;
        a(i++) = Variant(K(s).key);
        a(i++) = K(s).value;
    }
    return Variant(std::move(a));
}

void Mapping::setAsVariant(const Variant& array)
{
    const SafeArray& a = array.asArray();
    Clear();
    const qint32 lower = a.lowerBound();
    const qint32 upper = a.upperBound();
    if (upper < lower)
        return;
    m_default = a.at(lower);
    for (qint32 i = lower + 1; i + 1 <= upper; i += 2)
        setItem(toText(a.at(i)), a.at(i + 1));
}

MappingRef Mapping::Kopie() const
{
    auto copy = create();
    copy->m_default = m_default;
    if (!m_wurzel)
        return copy;
    std::deque<qint32> warteschlange {m_wurzel};
    while (!warteschlange.empty()) {
        const qint32 s = warteschlange.front();
        warteschlange.pop_front();
        copy->setItem(K(s).key, K(s).value);
        if (!(K(s).flags & LinksFaden))
            warteschlange.push_back(K(s).links);
        if (!(K(s).flags & RechtsFaden))
            warteschlange.push_back(K(s).rechts);
    }
    return copy;
}

QString Mapping::text(bool multiLine) const
{
    QString out = QStringLiteral("{");
    for (qint32 s = m_wurzel ? ErsterKnoten(m_wurzel) : 0; s; s = Nachfolger(s)) {
        if (out.size() > 1)
            out += multiLine ? QStringLiteral(",\r\n") : QStringLiteral(",");
        out += WertText(Variant(K(s).key), multiLine) + QStringLiteral("->") + WertText(K(s).value, multiLine);
    }
    return out + QLatin1Char('}');
}

QString Mapping::VarString() const
{
    return text(false);
}

QString Mapping::VarStringMitCrLf() const
{
    return text(true);
}

namespace
{
QString keyText(const Variant& v)
{
    return v.isString() ? v.asString() : toText(v);
}
} // namespace

void Mapping::letCaseSensitive_(const Variant& v)
{
    setCaseSensitive(toBoolean(v));
}
Variant Mapping::hasKey_(const Variant& k)
{
    return Variant(HasKey(keyText(k)));
}
Variant Mapping::item_(const Variant& k)
{
    return Item(keyText(k));
}
void Mapping::letItem_(const Variant& k, const Variant& v)
{
    setItem(keyText(k), v);
}
void Mapping::remove_(const Variant& k)
{
    Remove(keyText(k));
}
void Mapping::closeCursor_(const Variant& c)
{
    CloseCursor(toLong(c));
}
Variant Mapping::eof_(const Variant& c)
{
    return Variant(atEOF(toLong(c)));
}
Variant Mapping::bof_(const Variant& c)
{
    return Variant(atBOF(toLong(c)));
}
void Mapping::moveFirst_(const Variant& c)
{
    MoveFirst(toLong(c));
}
void Mapping::moveLast_(const Variant& c)
{
    MoveLast(toLong(c));
}
void Mapping::moveNext_(const Variant& c)
{
    MoveNext(toLong(c));
}
void Mapping::movePrevious_(const Variant& c)
{
    MovePrevious(toLong(c));
}
void Mapping::moveKey_(const Variant& c, const Variant& k)
{
    MoveKey(toLong(c), keyText(k));
}
void Mapping::moveToKey_(const Variant& c, const Variant& k)
{
    MoveToKey(toLong(c), keyText(k));
}
void Mapping::moveNewKey_(const Variant& c, const Variant& k)
{
    MoveNewKey(toLong(c), keyText(k));
}
Variant Mapping::key_(const Variant& c)
{
    return Variant(Key(toLong(c)));
}
Variant Mapping::value_(const Variant& c)
{
    return Value(toLong(c));
}
void Mapping::letValue_(const Variant& c, const Variant& v)
{
    setValue(toLong(c), v);
}
Variant Mapping::kopie_()
{
    return Variant(ObjectRef(Kopie()));
}

QString WertText(const Variant& value, bool multiLine)
{
    if (value.isArray()) {
        const SafeArray& a = value.asArray();
        if (a.dimensions() < 1)
            return QStringLiteral("Array(0 To -1){}");
        QString out = QStringLiteral("Array(") + QString::number(a.lowerBound()) + QStringLiteral(" To ")
            + QString::number(a.upperBound()) + QStringLiteral("){");
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            if (i > a.lowerBound())
                out += QLatin1Char(',');
            out += WertText(a.dimensions() == 1 ? a.at(i) : a.at(i, a.lowerBound(2)), multiLine);
        }
        return out + QLatin1Char('}');
    }
    switch (value.type()) {
    case VarType::Empty:
        return QStringLiteral("Empty");
    case VarType::Null:
        return QStringLiteral("Null");
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::Byte:
    case VarType::LongLong:
        return toText(value);
    case VarType::String:
        return QLatin1Char('"') + value.asString() + QLatin1Char('"');
    case VarType::Object:
    case VarType::Unknown: {
        const QString head = QStringLiteral("<Object ") + value.typeName() + QLatin1Char('>');
        try {
            const ObjectRef& o = objectOf(value);
            const QString one = toText(getProperty(o, QStringLiteral("VarString")));
            const QString many = toText(getProperty(o, QStringLiteral("VarStringMitCrLf")));
            return multiLine ? QStringLiteral("\r\n") + head + QStringLiteral("\r\n") + many : head + one;
        } catch (const AutomationError& fehler) {
            framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("Text eines Objekts"));
            return QString();
        }
    }
    case VarType::Error:
        return QStringLiteral("Err(") + QString::number(value.asErrorNumber()) + QLatin1Char(')');
    case VarType::Boolean:
        return value.asBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString();
    }
}

} // namespace framework::base
