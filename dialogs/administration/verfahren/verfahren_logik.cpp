// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/verfahren/verfahren_logik.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace verfahren
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Converts and checks record layouts held as nested Variant arrays, and filters keys and texts
// typed into input fields. A layout nests three levels: element 3 of a message holds its segments,
// element 9 of a segment its fields. LayoutZeilenUmrechnen and IndizesPrüfen walk these levels
// from index 1, take each one into a local array, change it and put it back into its parent on the
// way up. HatEinträge decides beforehand whether there is anything to walk. The functions keep no
// state between calls; results come back as return values, or through the layout reference of
// IndizesPrüfen.
qint32 ZeileFürAnzeige(qint32 absolut, qint32 h)
{
    return absolut > h ? absolut - h : -absolut;
}

qint32 ZeileAbsolut(qint32 anzeige, qint32 h)
{
    return anzeige < 0 ? -anzeige : anzeige + h;
}

namespace
{

Variant umrechnen(const Variant& v, qint32 h, bool zuAbsolut)
{
    // An unset line stays unset; converted as a number it would turn into a real line.
    if (v.isNull() || v.isEmpty())
        return v;
    const qint32 z = platform::automation::toLong(v);
    return Variant(zuAbsolut ? ZeileAbsolut(z, h) : ZeileFürAnzeige(z, h));
}

} // namespace

Variant LayoutZeilenUmrechnen(const Variant& feldDefinition, qint32 h, bool zuAbsolut)
{
    if (!HatEinträge(feldDefinition))
        return feldDefinition;
    SafeArray nachrichten = feldDefinition.asArray();
    // Entries count from 1, so an element 0 is passed over when the array has one.
    for (qint32 n = std::max(nachrichten.lowerBound(), 1); n <= nachrichten.upperBound(); ++n) {
        // The upper bound is tested before element 3 is read; a shorter entry stays in the result
        // as it is.
        if (!nachrichten.at(n).isArray() || nachrichten.at(n).asArray().upperBound() < 3)
            continue;
        SafeArray nachricht = nachrichten.at(n).asArray();
        if (!nachricht.at(3).isArray())
            continue;
        SafeArray segmente = nachricht.at(3).asArray();
        for (qint32 s = std::max(segmente.lowerBound(), 1); s <= segmente.upperBound(); ++s) {
            if (!segmente.at(s).isArray() || segmente.at(s).asArray().upperBound() < 9)
                continue;
            SafeArray segment = segmente.at(s).asArray();
            // Only dynamic segments have a counter line.
            if (platform::automation::toText(segment.at(1)) == QLatin1String("D"))
                segment(3) = umrechnen(segment.at(3), h, zuAbsolut);
            // Field lines are converted in segments of every type, not just in "D" segments.
            if (segment.at(9).isArray()) {
                SafeArray felder = segment.at(9).asArray();
                for (qint32 f = std::max(felder.lowerBound(), 1); f <= felder.upperBound(); ++f) {
                    if (!felder.at(f).isArray() || felder.at(f).asArray().upperBound() < 3)
                        continue;
                    SafeArray feld = felder.at(f).asArray();
                    feld(3) = umrechnen(feld.at(3), h, zuAbsolut);
                    // The changed array is a local one, so it has to be stored in its parent; the
                    // same happens below for the segment and the message.
                    felder(f) = Variant(feld);
                }
                segment(9) = Variant(felder);
            }
            segmente(s) = Variant(segment);
        }
        nachricht(3) = Variant(segmente);
        nachrichten(n) = Variant(nachricht);
    }
    return nachrichten;
}

namespace
{

// Answers an Empty value for a non-array or an index out of range, so calls can be nested without
// a check at each level.
Variant element(const Variant& liste, qint32 k)
{
    if (!liste.isArray() || k < liste.asArray().lowerBound() || k > liste.asArray().upperBound())
        return {};
    return liste.asArray().at(k);
}

// Null, Empty and arrays count as 0 and do not reach the conversion; text() treats them the same
// way and answers an empty text.
qint32 zahl(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isArray() ? 0 : platform::automation::toLong(v);
}

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}

} // namespace

QString IndizesPrüfen(Variant& feldDefinition,
    const std::function<QString(qint32)>& nachrichtName,
    const std::function<QString(qint32, qint32)>& segmentName)
{
    if (!HatEinträge(feldDefinition))
        return {};
    SafeArray nachrichten = feldDefinition.asArray();
    for (qint32 n = std::max(nachrichten.lowerBound(), 1); n <= nachrichten.upperBound(); ++n) {
        const Variant eintrag = nachrichten.at(n);
        if (!HatEinträge(element(eintrag, 3)))
            continue;
        SafeArray nachricht = eintrag.asArray();
        SafeArray segmente = nachricht.at(3).asArray();
        for (qint32 s = std::max(segmente.lowerBound(), 1); s <= segmente.upperBound(); ++s) {
            if (!segmente.at(s).isArray() || segmente.at(s).asArray().upperBound() < 9)
                continue;
            SafeArray segment = segmente.at(s).asArray();
            // Cleared for segments of every type, so a segment that is not "U" ends with 0 here.
            segment(8) = Variant(0);
            if (text(segment.at(1)) == QLatin1String("U")) {
                QList<qint32> typen;
                QSet<QPair<qint32, qint32>> paare;
                qint32 höchster = 0;
                const Variant felder = segment.at(9);
                for (qint32 f = 1; HatEinträge(felder) && f <= felder.asArray().upperBound(); ++f) {
                    const Variant feld = element(felder, f);
                    const qint32 typ = zahl(element(feld, 1));
                    const qint32 index = zahl(element(feld, 2));
                    if (!typen.contains(typ))
                        typen << typ;
                    paare.insert({typ, index});
                    höchster = std::max(höchster, index);
                }
                // The highest index is common to all types of the segment. If type 1 uses the
                // indexes 1 and 2 but type 2 only 1, the highest is 2, the pair (2, 2) is missing
                // and the message is returned.
                for (qint32 typ : typen)
                    for (qint32 i = 1; i <= höchster; ++i)
                        if (!paare.contains({typ, i}))
                            return QStringLiteral("Im Segment ")
                                + segmentName(zahl(nachricht.at(1)), zahl(segment.at(2)))
                                + QStringLiteral(" des Nachrichtentyps ") + nachrichtName(zahl(nachricht.at(1)))
                                + QStringLiteral(" werden nicht alle Indizes zwischen 1 und ")
                                + QString::number(höchster) + QStringLiteral(" benutzt!");
                segment(8) = Variant(höchster);
                // A highest index of 0 or 1 means that nothing repeats. With 0 the loop above has
                // nothing to look for, so no gap is reported.
                if (höchster < 2) {
                    segment(1) = Variant(QStringLiteral("1"));
                    segment(8) = Variant(0);
                }
            }
            segmente(s) = Variant(segment);
        }
        nachricht(3) = Variant(segmente);
        nachrichten(n) = Variant(nachricht);
    }
    // The caller's layout is replaced only after all segments have passed; the return at a gap
    // comes before this.
    feldDefinition = nachrichten;
    return {};
}

// The first rule broken gives the message, so the comparison with the other entries runs only for
// a complete input.
QString KennungPrüfen(const Variant& liste,
    qint32 zeile,
    const QString& kennung,
    qint32 spalte,
    qint32 länge,
    const QString& funktion,
    qint32 kennungsLänge)
{
    if (kennung.size() != kennungsLänge)
        return QStringLiteral("Die Länge der Kennung stimmt nicht mit der angegebenem Feldkennungslänge überein");
    if (spalte == 0)
        return QStringLiteral("Die Spalte muß größer als 0 sein");
    if (länge == 0)
        return QStringLiteral("Die Länge muß größer als 0 sein");
    for (qint32 r = 1; HatEinträge(liste) && r <= liste.asArray().upperBound(); ++r) {
        // The entry being changed must not collide with itself. A new one has 0 here, which the
        // loop does not reach, so it is compared with all entries.
        if (r == zeile)
            continue;
        const Variant e = element(liste, r);
        // A clash needs the same identification in the same column with no function on either
        // side. As soon as one of the two has a function, both may stand.
        if (text(element(e, 1)) == kennung && zahl(element(e, 3)) == spalte && text(element(e, 6)).isEmpty()
            && funktion.isEmpty())
            return QStringLiteral("Die Kennung ") + kennung + QStringLiteral(" ist schon vergeben");
    }
    return {};
}

// The index is the reference without its sign, so the nine empty texts are needed to keep
// "Benutzer" at index 10.
const QStringList& PseudoFelder()
{
    static const QStringList p {QStringLiteral("NachrichtenTyp"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Benutzer")};
    return p;
}

QString HinweisAlsText(const Variant& zeilen)
{
    if (!zeilen.isArray())
        return {};
    QStringList t;
    const SafeArray& a = zeilen.asArray();
    // A Null or Empty line becomes a blank line, so the lines after it keep their position.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        t << (a.at(i).isNull() || a.at(i).isEmpty() ? QString() : platform::automation::toText(a.at(i)));
    return t.join(QStringLiteral("\r\n"));
}

Variant HinweisAlsZeilen(const QString& text)
{
    // Only a text of nothing but white space is replaced; any other goes on untrimmed and keeps
    // its leading and trailing blanks.
    return feldwert::textZeilen(text.trimmed().isEmpty() ? QString() : text);
}

bool HatEinträge(const Variant& liste)
{
    if (!liste.isArray())
        return false;
    const SafeArray& a = liste.asArray();
    if (a.upperBound() < 1)
        return false;
    // A single Null element counts as no entry, while two Null elements would count as entries.
    return !(a.upperBound() == a.lowerBound() && a.at(a.lowerBound()).isNull());
}

int SatzendeTaste(int taste)
{
    if ((taste >= '0' && taste <= '9') || (taste >= 'a' && taste <= 'f') || taste == '|' || taste == 8)
        return taste;
    // In ASCII the small letter lies 32 above the capital: 'A' is 65 and 'a' is 97.
    if (taste >= 'A' && taste <= 'F')
        return taste + 32;
    return 0;
}

int ZiffernTaste(int taste)
{
    return (taste >= '0' && taste <= '9') || taste == 8 ? taste : 0;
}

bool IstZahlEingabe(const QString& text)
{
    const QString t = text.trimmed();
    // std::all_of is true for an empty range, which lets blank input pass. The comparison admits
    // only 0 to 9; a sign, a decimal point or a digit of another script fails.
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace verfahren
