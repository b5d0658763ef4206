// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the form back into the segments it was filled from: each segment key of a level
// (the message, or one group) and each kind of group is built anew from its lines, then put
// into the places its old occurrences held, so that nothing the form does not show moves or
// goes.
#include "framework/message/feld_karte.h"
#include "framework/message/feld_karte_p.h"
#include "framework/message/pruef_fehler.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/safe_array.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

namespace framework::message
{

using namespace feldkarte;
using platform::automation::SafeArray;

namespace
{

/// A line as one level reads it: occurrence `vorkommen` of its key (-1: the occurrence of
/// each step of the repetition), its value read at step `schritt`.
struct Zugriff
{
    const FeldEintrag* zeile;
    int vorkommen;
    int schritt;
};

/// A kind of entry of a level: the segments of a key, or the groups with a first segment.
struct Familie
{
    QString schlüssel;
    bool gruppe;
    bool operator==(const Familie&) const = default;
};

bool wiederholt(const FeldEintrag& e)
{
    return e.wiederholung != Wiederholung::Keine;
}

void elementSetzen(Variant& segment, int element, const QString& wert)
{
    SafeArray& a = segment.array();
    if (a.upperBound() < element) {
        const qint32 alt = a.upperBound();
        a.redimPreserve(element);
        for (qint32 i = alt + 1; i <= element; ++i)
            a.set(i, Variant(QString()));
    }
    a.set(element, Variant(wert));
}

/// A segment of the message gets the builder's element count when it has fewer elements.
void aufLayoutBringen(Variant& segment)
{
    if (const auto* layout = framework::segments::findSegmentLayout(ElementText(segment, 0)))
        if (segment.asArray().upperBound() < int(layout->elementCount) - 1)
            elementSetzen(segment, int(layout->elementCount) - 1, ElementText(segment, int(layout->elementCount) - 1));
}

} // namespace

/// The builder of one reading back; it reads the form through the map's controls.
struct FeldkarteLeser
{
    const Feldkarte& karte;
    QList<FeldEintrag> zeilen;

    bool treiberDa(const FeldEintrag& e) const
    {
        return karte.steuerelement(e, e.wiederholung == Wiederholung::Gitter ? -1 : std::max(0, e.index)) != nullptr;
    }

    Variant neuesSegment(const QString& schlüssel, const QList<Zugriff>& zugriffe) const
    {
        int höchster = 1;
        for (const Zugriff& z : zugriffe)
            höchster = std::max(höchster, z.zeile->element);
        if (const auto* layout = framework::segments::findSegmentLayout(schlüssel))
            höchster = std::max(höchster, int(layout->elementCount) - 1);
        SafeArray seg(0, höchster);
        for (int i = 0; i <= höchster; ++i)
            seg.set(i, Variant(QString()));
        seg.set(0, Variant(schlüssel));
        seg.set(1, Variant(zugriffe.isEmpty() ? QString() : zugriffe.first().zeile->tag));
        return Variant(std::move(seg));
    }

    /// Writes the lines into the segment at step k; whether the segment is to be written: a
    /// trigger filled, a single required line, or (for a segment of the message) a value no
    /// line writes.
    bool anwenden(Variant& segment, const QList<Zugriff>& zugriffe, int k, bool ausNachricht) const
    {
        QSet<int> geschrieben;
        bool schreiben = false;
        for (const Zugriff& z : zugriffe) {
            const FeldEintrag& e = *z.zeile;
            const QString w = karte.wertBei(e, z.vorkommen < 0 ? k : z.schritt);
            elementSetzen(segment, e.element, w);
            geschrieben.insert(e.element);
            schreiben = schreiben || (e.auslöser && !e.steuerelement.isEmpty() && !w.isEmpty())
                || (e.pflicht && !wiederholt(e));
        }
        if (schreiben || !ausNachricht)
            return schreiben;
        const SafeArray& a = segment.asArray();
        for (qint32 i = a.lowerBound() + 2; i <= a.upperBound(); ++i)
            if (!geschrieben.contains(i) && !ElementText(segment, i).isEmpty())
                return true;
        return false;
    }

    /// The new occurrences of a key on a level from its old ones.
    std::vector<Variant> segmenteBauen(const QString& schlüssel,
        const std::vector<Variant>& alt,
        const QList<Zugriff>& zugriffe,
        bool immer = false) const
    {
        QList<Zugriff> wiederholte, feste;
        for (const Zugriff& z : zugriffe)
            (z.vorkommen < 0 ? wiederholte : feste) << z;
        std::vector<std::optional<Variant>> liste;
        if (!wiederholte.isEmpty() && treiberDa(*wiederholte.first().zeile)) {
            const FeldEintrag& treiber = *wiederholte.first().zeile;
            const QList<int> herkunft = karte.herkunft(treiber);
            for (int k = 0; k < herkunft.size(); ++k) {
                const int o = herkunft[k];
                const bool ausNachricht = o >= 0 && size_t(o) < alt.size();
                Variant seg = ausNachricht ? alt[size_t(o)] : neuesSegment(schlüssel, zugriffe);
                if (ausNachricht)
                    aufLayoutBringen(seg);
                if (anwenden(seg, wiederholte, k, ausNachricht))
                    liste.emplace_back(std::move(seg));
            }
            // A control array shows the first occurrences; the later ones stay as they are. A
            // grid shows them all, so an occurrence without its row was deleted.
            if (treiber.wiederholung == Wiederholung::Steuerelementfeld)
                for (size_t o = size_t(herkunft.size()); o < alt.size(); ++o)
                    liste.emplace_back(alt[o]);
        } else {
            liste.assign(alt.begin(), alt.end());
        }
        QMap<int, QList<Zugriff>> proVorkommen;
        for (const Zugriff& z : feste)
            if (z.vorkommen >= 0)
                proVorkommen[z.vorkommen] << z;
        const size_t vorhanden = liste.size();
        for (auto it = proVorkommen.cbegin(); it != proVorkommen.cend(); ++it) {
            const bool ausNachricht = size_t(it.key()) < vorhanden;
            Variant seg = ausNachricht ? *liste[size_t(it.key())] : neuesSegment(schlüssel, zugriffe);
            if (ausNachricht)
                aufLayoutBringen(seg);
            const bool schreiben = anwenden(seg, it.value(), 0, ausNachricht) || immer;
            if (ausNachricht)
                liste[size_t(it.key())] = schreiben ? std::optional<Variant>(std::move(seg)) : std::nullopt;
            else if (schreiben)
                liste.emplace_back(std::move(seg));
        }
        return gesetzte(liste);
    }

    /// Whether a line of a group level reads group g at step s (-1: no repetition by groups).
    static bool liestGruppe(const FeldEintrag& e, int s, int g)
    {
        return wiederholt(e) && e.gruppenweise ? s >= 0 : e.gruppenNummer == g;
    }

    /// The entries of one level: the message (empty path) or group g of the kind `pfad` at
    /// step s of a repetition by groups.
    std::vector<Variant> ebeneLesen(const std::vector<Variant>& alt,
        const QStringList& pfad,
        int s,
        int g,
        bool fremdeBehalten,
        bool erstesImmer) const
    {
        const qsizetype tiefe = pfad.size();
        QList<Familie> familien;
        QMap<int, QList<Zugriff>> zugriffe;
        auto familie = [&](const Familie& f) {
            if (!familien.contains(f))
                familien << f;
            return int(familien.indexOf(f));
        };
        if (tiefe > 0)
            familie(Familie {pfad.last(), false});
        for (const FeldEintrag& e : zeilen) {
            const QStringList p = gruppenPfad(e);
            if (p.size() < tiefe || p.mid(0, tiefe) != pfad)
                continue;
            if (p.size() > tiefe) {
                // A group inside this one: only the first group of this kind holds it.
                if (tiefe == 0 || g == 0)
                    familie(Familie {p[tiefe], true});
                continue;
            }
            if (tiefe == 0)
                zugriffe[familie(Familie {e.segment, false})] << Zugriff {&e, wiederholt(e) ? -1 : e.vorkommen, 0};
            else if (wiederholt(e) && e.gruppenweise && s >= 0)
                zugriffe[familie(Familie {e.segment, false})] << Zugriff {&e, e.vorkommen, s};
            else if (!(wiederholt(e) && e.gruppenweise) && e.gruppenNummer == g)
                zugriffe[familie(Familie {e.segment, false})] << Zugriff {&e, wiederholt(e) ? -1 : e.vorkommen, 0};
        }
        QMap<int, std::vector<Variant>> neu;
        for (int i = 0; i < familien.size(); ++i) {
            const Familie& f = familien[i];
            if (f.gruppe)
                neu[i] = gruppenBauen(pfad + QStringList {f.schlüssel}, gruppenMit(alt, f.schlüssel));
            else if (zugriffe.contains(i))
                neu[i] = segmenteBauen(f.schlüssel, segmenteMit(alt, f.schlüssel), zugriffe[i], i == 0 && erstesImmer);
            else
                neu[i] = segmenteMit(alt, f.schlüssel);
        }
        return ebeneBauen(alt, familien, neu, fremdeBehalten);
    }

    /// One group of the kind `pfad` at step s of the repetition by groups (-1: none) standing
    /// at place g among its kind; nothing when its first segment is not written. A first
    /// segment that no filled value can cause (a header of literals) is written when the group
    /// holds something else.
    std::optional<Variant> gruppeBauen(const QStringList& pfad, const std::optional<Variant>& basis, int s, int g) const
    {
        bool erstesGezeigt = false, erstesMitAuslöser = false;
        for (const FeldEintrag& e : zeilen) {
            if (e.segment != pfad.last() || gruppenPfad(e) != pfad || !liestGruppe(e, s, g))
                continue;
            erstesGezeigt = true;
            erstesMitAuslöser = erstesMitAuslöser || (e.auslöser && !e.steuerelement.isEmpty());
        }
        if (!basis && !erstesGezeigt)
            return std::nullopt;
        const bool immer = erstesGezeigt && !erstesMitAuslöser;
        const std::vector<Variant> neu
            = ebeneLesen(basis ? einträge(*basis) : std::vector<Variant> {}, pfad, s, g, true, immer);
        const bool mitErstem = !neu.empty() && !istGruppe(neu.front()) && ElementText(neu.front(), 0) == pfad.last();
        if (erstesGezeigt && !mitErstem)
            return std::nullopt;
        if (immer && neu.size() < 2)
            return std::nullopt;
        return ebene(neu);
    }

    /// The new groups of a kind from the old ones.
    std::vector<Variant> gruppenBauen(const QStringList& pfad, const std::vector<Variant>& alt) const
    {
        const FeldEintrag* treiber = nullptr;
        QSet<int> nummern;
        for (const FeldEintrag& e : zeilen) {
            const QStringList p = gruppenPfad(e);
            if (p.size() < pfad.size() || p.mid(0, pfad.size()) != pfad)
                continue;
            if (p.size() > pfad.size())
                nummern.insert(0);
            else if (wiederholt(e) && e.gruppenweise) {
                if (!treiber && treiberDa(e))
                    treiber = &e;
            } else {
                nummern.insert(e.gruppenNummer);
            }
        }
        std::vector<std::optional<Variant>> liste;
        if (treiber) {
            const QList<int> herkunft = karte.herkunft(*treiber);
            for (int k = 0; k < herkunft.size(); ++k) {
                const int o = herkunft[k];
                const bool ausNachricht = o >= 0 && size_t(o) < alt.size();
                liste.push_back(
                    gruppeBauen(pfad, ausNachricht ? std::optional<Variant>(alt[size_t(o)]) : std::nullopt, k, k));
            }
            if (treiber->wiederholung == Wiederholung::Steuerelementfeld)
                for (size_t o = size_t(herkunft.size()); o < alt.size(); ++o)
                    liste.emplace_back(alt[o]);
            return gesetzte(liste);
        }
        liste.assign(alt.begin(), alt.end());
        QList<int> sortiert = nummern.values();
        std::sort(sortiert.begin(), sortiert.end());
        const size_t vorhanden = liste.size();
        for (int g : sortiert) {
            if (g < 0)
                continue;
            if (size_t(g) < vorhanden)
                liste[size_t(g)] = gruppeBauen(pfad, liste[size_t(g)], -1, g);
            else if (auto neu = gruppeBauen(pfad, std::nullopt, -1, g))
                liste.push_back(std::move(neu));
        }
        return gesetzte(liste);
    }

    static std::vector<Variant> gesetzte(std::vector<std::optional<Variant>>& liste)
    {
        std::vector<Variant> ergebnis;
        for (auto& s : liste)
            if (s)
                ergebnis.push_back(std::move(*s));
        return ergebnis;
    }

    /// The entries of a level: each kind's new entries in the places of its old ones (more of
    /// them after its last old one, fewer leave places out), a kind without old entries after
    /// the kinds before it in the map; entries of other kinds stay where they are when kept.
    static std::vector<Variant> ebeneBauen(const std::vector<Variant>& alt,
        const QList<Familie>& familien,
        QMap<int, std::vector<Variant>>& neu,
        bool fremdeBehalten)
    {
        auto familieVon = [&](const Variant& eintrag) {
            return int(familien.indexOf(Familie {schlüsselVon(eintrag), istGruppe(eintrag)}));
        };
        QMap<int, int> anzahlAlt, gesehen;
        QMap<int, size_t> verbraucht;
        for (const Variant& e : alt)
            if (const int f = familieVon(e); f >= 0)
                ++anzahlAlt[f];
        std::vector<Variant> aus;
        std::vector<int> herkunft;
        auto ausgeben = [&](int f) {
            aus.push_back(neu[f][verbraucht[f]++]);
            herkunft.push_back(f);
        };
        for (const Variant& e : alt) {
            const int f = familieVon(e);
            if (f < 0) {
                if (fremdeBehalten) {
                    aus.push_back(e);
                    herkunft.push_back(-1);
                }
                continue;
            }
            ++gesehen[f];
            if (verbraucht[f] < neu[f].size())
                ausgeben(f);
            if (gesehen[f] == anzahlAlt[f])
                while (verbraucht[f] < neu[f].size())
                    ausgeben(f);
        }
        for (int f = 0; f < familien.size(); ++f) {
            if (anzahlAlt.value(f) > 0 || neu[f].empty())
                continue;
            size_t stelle = aus.size();
            bool davor = false;
            for (size_t i = 0; i < herkunft.size(); ++i)
                if (herkunft[i] >= 0 && herkunft[i] < f) {
                    stelle = i + 1;
                    davor = true;
                }
            if (!davor)
                for (size_t i = 0; i < herkunft.size(); ++i)
                    if (herkunft[i] > f) {
                        stelle = i;
                        break;
                    }
            aus.insert(aus.begin() + qsizetype(stelle), neu[f].begin(), neu[f].end());
            herkunft.insert(herkunft.begin() + qsizetype(stelle), neu[f].size(), f);
        }
        return aus;
    }
};

Variant Feldkarte::auslesen(const FeldKontext& kontext) const
{
    const FeldkarteLeser leser {*this, gültige(kontext)};
    return ebene(leser.ebeneLesen(einträge(m_gelesen), {}, -1, -1, m_fremdeBehalten, false));
}

} // namespace framework::message
