// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/druck_satz.h"

#include <QRegularExpression>

namespace framework::messagelist
{

namespace
{

/// The number of leading "<" of a block header; 0 for a field line.
int tiefe(const QString& zeile)
{
    int n = 0;
    while (n < zeile.size() && zeile.at(n) == QLatin1Char('<'))
        ++n;
    return n;
}

// Removes at most as many ">" as there were "<", so a ">" that belongs to the name survives:
// "<a>>" with t = 1 gives "a>".
QString kopfName(const QString& zeile, int t)
{
    QString name = zeile.mid(t);
    int ende = 0;
    while (ende < t && name.endsWith(QLatin1Char('>'))) {
        name.chop(1);
        ++ende;
    }
    return name;
}

/// The name of the block a header continues: "Position.2" continues "Position".
QString grundName(const QString& name)
{
    // Only the last number is cut off: "A.1.2" gives "A.1". Something must stand before the dot,
    // so ".2" stays as it is.
    static const QRegularExpression suffix(QStringLiteral("^(.+)\\.\\d+$"));
    const auto m = suffix.match(name);
    return m.hasMatch() ? m.captured(1) : name;
}

// Splits at the first "=", so "A=b=c" gives "A" and "b=c". A line without "=" becomes a name with
// an empty value.
std::pair<QString, QString> feldZerlegen(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0)
        return {zeile, QString()};
    return {zeile.left(gleich), zeile.mid(gleich + 1)};
}

using Zeile = std::vector<std::pair<QString, DruckWert>>;

void zeileAnhängen(DruckTabelle& tabelle, const Zeile& zeile)
{
    // New names go to the end, so the column indexes of earlier rows stay valid.
    for (const auto& [name, wert] : zeile)
        if (!tabelle.spalten.contains(name))
            tabelle.spalten << name;
    std::vector<DruckWert> werte(size_t(tabelle.spalten.size()));
    for (const auto& [name, wert] : zeile)
        werte[size_t(tabelle.spalten.indexOf(name))] = wert;
    tabelle.zeilen.push_back(std::move(werte));
    // Fills up the earlier rows, so that every row is as long as the column list. The sheet
    // printer indexes rows by column without checking and relies on this.
    for (auto& z : tabelle.zeilen)
        z.resize(size_t(tabelle.spalten.size()));
}

/// Reads the lines of one occurrence of a block of depth `t` from `i` to the next header of
/// depth `t` or less.
Zeile zeileLesen(const QStringList& zeilen, qsizetype& i, int t)
{
    Zeile zeile;
    while (i < zeilen.size()) {
        const QString& z = zeilen.at(i);
        const int k = tiefe(z);
        if (k == 0) {
            auto [name, wert] = feldZerlegen(z);
            zeile.push_back({name, DruckWert {wert}});
            ++i;
            continue;
        }
        // The header is left unread, since `i` is shared with the caller, which goes on from it.
        // With t = 1, the lines "A=1", "<<T>>", "B=2", "<<T.2>>", "B=3", "<X>" give the field A
        // and a table T of two rows, and `i` stops at "<X>".
        if (k <= t)
            break;
        const QString name = grundName(kopfName(z, k));
        ++i;
        const Zeile tiefer = zeileLesen(zeilen, i, k);
        auto vorhanden = std::find_if(
            zeile.begin(), zeile.end(), [&name](const auto& p) { return p.first == name && p.second.tabelle; });
        if (vorhanden == zeile.end()) {
            auto tabelle = std::make_shared<DruckTabelle>();
            tabelle->name = name;
            zeile.push_back({name, DruckWert {QString(), tabelle}});
            vorhanden = zeile.end() - 1;
        }
        zeileAnhängen(*vorhanden->second.tabelle, tiefer);
    }
    return zeile;
}

} // namespace

const DruckWert& DruckTabelle::wert(size_t zeile, const QString& spalte) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const DruckWert leer;
    const qsizetype s = spalten.indexOf(spalte);
    if (zeile >= zeilen.size() || s < 0 || size_t(s) >= zeilen[zeile].size())
        return leer;
    return zeilen[zeile][size_t(s)];
}

QString DruckSatz::titel() const
{
    // The order of the record decides, not the order of the title names: with "Bezeichnung=B"
    // before "Name=N" the title takes B.
    for (const auto& [name, wert] : felder)
        for (const char* titelFeld : {"Name", "Bezeichnung", "NameAnzeige", "FeldNameAnzeige"})
            if (name == QLatin1String(titelFeld))
                return typ + QLatin1Char(':') + wert;
    return typ + QLatin1Char(':');
}

const DruckTabelle* DruckSatz::block(const QString& name) const
{
    // The pointer leads into `blöcke` and is valid only while that vector is unchanged.
    for (const DruckTabelle& b : blöcke)
        if (b.name == name)
            return &b;
    return nullptr;
}

DruckSatz SatzZerlegen(const QStringList& zeilen)
{
    DruckSatz satz;
    qsizetype i = 0;
    if (!zeilen.isEmpty() && zeilen.at(0).isEmpty() && zeilen.size() > 1)
        i = 1;
    if (i < zeilen.size()) {
        // Drops the first and the last character, the brackets: "[Nachricht]" gives "Nachricht".
        satz.typ = zeilen.at(i).mid(1, zeilen.at(i).size() - 2);
        ++i;
    }
    while (i < zeilen.size() && tiefe(zeilen.at(i)) == 0) {
        satz.felder.push_back(feldZerlegen(zeilen.at(i)));
        ++i;
    }
    // From here each turn starts at a header: the loop above consumed the field lines, and
    // `zeileLesen` stops only at a header of depth 1 or at the end.
    while (i < zeilen.size()) {
        const int k = tiefe(zeilen.at(i));
        const QString name = grundName(kopfName(zeilen.at(i), k));
        ++i;
        const Zeile zeile = zeileLesen(zeilen, i, 1);
        auto block = std::find_if(
            satz.blöcke.begin(), satz.blöcke.end(), [&name](const DruckTabelle& b) { return b.name == name; });
        if (block == satz.blöcke.end()) {
            satz.blöcke.push_back({name, {}, {}});
            // Fetched again after the insertion, which may have moved the vector's elements.
            block = satz.blöcke.end() - 1;
        }
        zeileAnhängen(*block, zeile);
    }
    return satz;
}

} // namespace framework::messagelist
