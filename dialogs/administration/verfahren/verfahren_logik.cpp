// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/verfahren/verfahren_logik.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QStringList>

namespace verfahren
{

using platform::automation::SafeArray;
using platform::automation::Variant;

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
    for (qint32 n = std::max(nachrichten.lowerBound(), 1); n <= nachrichten.upperBound(); ++n) {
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
            if (segment.at(9).isArray()) {
                SafeArray felder = segment.at(9).asArray();
                for (qint32 f = std::max(felder.lowerBound(), 1); f <= felder.upperBound(); ++f) {
                    if (!felder.at(f).isArray() || felder.at(f).asArray().upperBound() < 3)
                        continue;
                    SafeArray feld = felder.at(f).asArray();
                    feld(3) = umrechnen(feld.at(3), h, zuAbsolut);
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

QString HinweisAlsText(const Variant& zeilen)
{
    if (!zeilen.isArray())
        return {};
    QStringList t;
    const SafeArray& a = zeilen.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        t << (a.at(i).isNull() || a.at(i).isEmpty() ? QString() : platform::automation::toText(a.at(i)));
    return t.join(QStringLiteral("\r\n"));
}

Variant HinweisAlsZeilen(const QString& text)
{
    QStringList zeilen;
    if (!text.trimmed().isEmpty()) {
        zeilen = text.split(QStringLiteral("\r\n"));
        if (!zeilen.isEmpty() && zeilen.last().isEmpty())
            zeilen.removeLast();
    }
    SafeArray a(0, qint32(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = Variant(zeilen[i]);
    return a;
}

bool HatEinträge(const Variant& liste)
{
    if (!liste.isArray())
        return false;
    const SafeArray& a = liste.asArray();
    if (a.upperBound() < 1)
        return false;
    return !(a.upperBound() == a.lowerBound() && a.at(a.lowerBound()).isNull());
}

int SatzendeTaste(int taste)
{
    if ((taste >= '0' && taste <= '9') || (taste >= 'a' && taste <= 'f') || taste == '|' || taste == 8)
        return taste;
    if (taste >= 'A' && taste <= 'F')
        return taste + 32;
    return 0;
}

} // namespace verfahren
