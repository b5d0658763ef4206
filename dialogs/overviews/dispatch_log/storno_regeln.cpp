// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the cancellation and recalculation: amounts in whole numbers, invoice numbers and
// the changes made to one outpatient-surgery invoice while its segments lie in a segment map.
#include "dialogs/overviews/dispatch_log/storno_regeln.h"

#include "framework/base/debug.h"
#include "framework/base/little_helpers.h"
#include "framework/segments/segmap/segmap.h"
#include "platform/automation/safe_array.h"

#include <cstdlib>

namespace versand::storno
{

using framework::segments::SegMap;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Gives 1 for n of zero or less. The result fits a qint64 up to n = 18.
qint64 zehnHoch(int n)
{
    qint64 z = 1;
    for (int i = 0; i < n; ++i)
        z *= 10;
    return z;
}

/// The value with `ziel` decimals, rounded half away from zero.
qint64 runden(const Dezimal& d, int ziel)
{
    // Widening is exact and needs no rounding: 5 with one decimal becomes 5000 with four.
    if (d.stellen <= ziel)
        return d.mantisse * zehnHoch(ziel - d.stellen);
    const qint64 teiler = zehnHoch(d.stellen - ziel);
    // Rounds the magnitude and puts the sign back afterwards, so halves move away from zero on
    // both sides: -12345 with three decimals to two gives 1234 rest 5, then 1235, then -1235.
    const qint64 betrag = std::llabs(d.mantisse);
    qint64 q = betrag / teiler;
    if ((betrag % teiler) * 2 >= teiler)
        ++q;
    return d.mantisse < 0 ? -q : q;
}

// Multiplies the mantissas and adds the decimals, without rounding: 12 × 9.5 is 12 × 95 with one
// decimal, 114.0. The product of the mantissas has to fit 64 bits.
Dezimal mal(const Dezimal& a, const Dezimal& b)
{
    return {a.mantisse * b.mantisse, a.stellen + b.stellen, a.gültig && b.gültig};
}

Dezimal ausWährung(Währung w)
{
    return {w, 4, true};
}

Variant typ(const char* tag)
{
    return Variant(SafeArray::of({Variant(SegmentTyp(tag))}));
}

/// The amount of a line: unit amount × count.
Währung zeilenBetrag(SegMap& m, const QString& key)
{
    // A count that is empty or no number counts as one, so the line's amount is then its unit
    // amount.
    const Dezimal anzahl = DezimalAusText(m.Feld(key, 10));
    return runden(mal(ausWährung(WährungAusText(m.Feld(key, 9))), anzahl.gültig ? anzahl : Dezimal {1, 0, true}), 4);
}

// A list too short for the index counts as not given, as does a text of blanks.
bool gegeben(const QStringList& l, int i)
{
    return !l.value(i).trimmed().isEmpty();
}

// The first character is left open, so "09200000" is a deduction line whatever stands in place of
// its "0".
bool istAbzugszeile(const QString& code)
{
    return code.mid(1) == QLatin1String("9200000");
}

} // namespace

Dezimal DezimalAusText(const QString& text)
{
    QString t = text.trimmed();
    Dezimal d;
    if (t.isEmpty())
        return d;
    bool negativ = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativ = t.startsWith(QLatin1Char('-'));
        t = t.mid(1);
    }
    // Dots are thousands separators only when a comma is present: "1.234,56" becomes "1234.56",
    // but "1.234" alone is read as 1.234 with three decimals.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt >= 0 && t.indexOf(QLatin1Char('.'), punkt + 1) >= 0)
        return d;
    const QString ziffern = punkt >= 0 ? t.left(punkt) + t.mid(punkt + 1) : t;
    // Eighteen digits still fit a qint64. A lone sign or a lone separator leaves no digits and is
    // not valid.
    if (ziffern.isEmpty() || ziffern.size() > 18)
        return d;
    for (QChar c : ziffern)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return d;
    d.mantisse = ziffern.toLongLong();
    if (negativ)
        d.mantisse = -d.mantisse;
    d.stellen = punkt >= 0 ? int(t.size() - punkt - 1) : 0;
    d.gültig = true;
    return d;
}

// Cents times 100 are ten-thousandths again: 12.345 gives 1235 cents, then 123500.
Währung AufCent(const Dezimal& wert)
{
    return runden(wert, 2) * 100;
}

// Text that is no number gives 0 as well, so the result does not tell it apart from a real zero.
Währung WährungAusText(const QString& text)
{
    const Dezimal d = DezimalAusText(text);
    return d.gültig ? runden(d, 4) : 0;
}

QString BetragText(Währung betrag)
{
    // The sign is taken from the rounded cents, so an amount of -0.0040 is written as "0,00"
    // without a minus.
    const qint64 cent = runden(ausWährung(betrag), 2);
    const qint64 b = std::llabs(cent);
    return (cent < 0 ? QStringLiteral("-") : QString()) + QString::number(b / 100) + QLatin1Char(',')
        + QStringLiteral("%1").arg(b % 100, 2, 10, QLatin1Char('0'));
}

QString PunktwertText(const QString& text)
{
    const Dezimal d = DezimalAusText(text);
    if (!d.gültig)
        return text;
    const qint64 m = runden(d, 6);
    const qint64 b = std::llabs(m);
    return (m < 0 ? QStringLiteral("-") : QString()) + QString::number(b / 1000000) + QLatin1Char(',')
        + QStringLiteral("%1").arg(b % 1000000, 6, 10, QLatin1Char('0'));
}

Währung KaufmännischeRundung(double wert)
{
    // Fifteen significant digits drop the binary tail of the double, so 1.005 is rounded from the
    // text "1.005".
    QString t = QString::number(wert, 'g', 15);
    // DezimalAusText reads no exponents, so a text such as "1e-05" is replaced by one with ten
    // fixed decimals.
    if (t.contains(QLatin1Char('e')))
        t = QString::number(wert, 'f', 10);
    return AufCent(DezimalAusText(t));
}

QString RechnungsNummerÄndern(const Rechnungsnummer& r, const QString& nummer)
{
    QString n = nummer;
    // With von 2, bis 3 and the part "XY", "ABCD" becomes "AXYD". The replacement precedes the
    // affix, so the positions refer to the number as it came in.
    if (r.modus == 1 || r.modus == 2)
        n = n.left(std::max(0, r.von - 1)) + r.teil + n.mid(r.bis);
    if (r.modus == 0 || r.modus == 2)
        n = r.präfix ? r.affix + n : n + r.affix;
    return n;
}

bool EntgeltGültig(const QString& text)
{
    if (text.size() != 8)
        return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

bool NurZiffern(const QString& text)
{
    return text.isEmpty() || framework::base::littleHelpers::NurZiffern(text);
}

QString ZeitStempel(const QDateTime& zeit)
{
    return zeit.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString SegmentTyp(const char* tag)
{
    return QStringLiteral("§301 Abs 1 SGB V.") + QString::fromLatin1(tag);
}

bool Berührt(SegMap& m, const Änderungen& ä)
{
    for (QString k = m.FindFirstST(typ("ENA")); !k.isEmpty(); k = m.FindNext(k)) {
        const QString code = m.Feld(k, 2);
        if (ä.entgeltNeu.contains(code) || ä.zuordnung.contains(code))
            return true;
    }
    return false;
}

void LaufendeNummerSetzen(SegMap& m, const LaufendeNummer& l)
{
    const QString fkt = m.FindFirstST(typ("FKT"));
    if (fkt.isEmpty())
        return;
    // Two digits, padded or cut on the left: 3 gives "03", 12 gives "12".
    m.setFeld(fkt, 3, l.nullEins ? QStringLiteral("01") : (QStringLiteral("0") + QString::number(l.n)).right(2));
}

std::optional<Währung> GutschriftBilden(SegMap& m)
{
    const QString rec = m.FindFirstST(typ("REC"));
    if (rec.isEmpty())
        return std::nullopt;
    m.setFeld(rec, 4, QStringLiteral("04"));
    return WährungAusText(m.Feld(rec, 6));
}

// Changes the map in place. The total is not summed up anew: D collects the difference that each
// changed or added line makes and is added to the old total, so untouched lines never enter the
// calculation.
std::optional<Währung> SchlussrechnungBilden(
    SegMap& m, Änderungen& ä, const LaufendeNummer& l, const QString& variantenName, const Rechnungsnummer& r)
{
    const QString fkt = m.FindFirstST(typ("FKT"));
    // One above the credit note's number: with n = 2 the credit note carries "02" and this invoice
    // "03".
    if (!fkt.isEmpty())
        m.setFeld(
            fkt, 3, l.nullEins ? QStringLiteral("01") : (QStringLiteral("0") + QString::number(l.n + 1)).right(2));

    Währung D = 0;
    bool abzug = false;
    QString ersteAbzugszeile;
    const QString strukturSchlüssel
        = variantenName.endsWith(QLatin1String("11")) ? QStringLiteral("ENA11") : QStringLiteral("ENA12");
    for (QString k = m.FindFirstST(typ("ENA")); !k.isEmpty();) {
        const QString variante = m.SegmentTypVariante(k);
        const QString code = m.Feld(k, 2);
        if (const auto e = ä.entgeltNeu.constFind(code); e != ä.entgeltNeu.constEnd()) {
            const QStringList& neu = *e;
            // The old amount has to be read before the fields below are overwritten, since D takes
            // the difference.
            const Währung alt = zeilenBetrag(m, k);
            // New points or a new point value take precedence over a new amount. The one not given
            // keeps the line's value, as both are read back from the map for the product.
            if (gegeben(neu, 1) || gegeben(neu, 3)) {
                if (gegeben(neu, 3))
                    m.setFeld(k, 8, neu.value(3));
                if (gegeben(neu, 1))
                    m.setFeld(k, 5, neu.value(1));
                const Dezimal punkte = DezimalAusText(m.Feld(k, 5));
                Dezimal produkt = mal(punkte, DezimalAusText(m.Feld(k, 8)));
                produkt.stellen += 2; // the point value is in cent
                m.setFeld(k, 9, BetragText(AufCent(produkt)));
            } else if (gegeben(neu, 2)) {
                m.setFeld(k, 9, neu.value(2));
            }
            D += zeilenBetrag(m, k) - alt;
        }
        QString weiter = k;
        // "KK" marks a once-only assignment as used and skips it. An empty mark adds the fee after
        // each matching line.
        if (auto z = ä.zuordnung.find(code);
            z != ä.zuordnung.end() && (z->value(5).isEmpty() || z->value(5) == QLatin1String("NE"))) {
            // A reference into `ä`, so the "KK" set below also holds for the following lines and
            // invoices.
            QStringList& zu = *z;
            Währung v = 0;
            if (gegeben(zu, 1) && gegeben(zu, 2)) {
                Dezimal produkt = mal(DezimalAusText(zu.value(2)), DezimalAusText(zu.value(1)));
                produkt.stellen += 2;
                v = AufCent(produkt);
            } else {
                v = WährungAusText(zu.value(3));
            }
            const QString vText = BetragText(v);
            const Dezimal anzahl = DezimalAusText(zu.value(4));
            // Starts from the text written into the new line, so total and line agree to the cent.
            D += runden(mal(ausWährung(WährungAusText(vText)), anzahl), 4);
            if (zu.value(5) == QLatin1String("NE"))
                zu[5] = QStringLiteral("KK");
            SafeArray s(0, 15);
            for (int i = 0; i <= 15; ++i)
                s(i) = Variant(QString());
            s(0) = Variant(strukturSchlüssel);
            s(1) = Variant(QStringLiteral("ENA"));
            s(2) = Variant(zu.value(0));
            s(4) = Variant(m.Feld(k, 4));
            s(5) = Variant(zu.value(1));
            s(8) = Variant(zu.value(2));
            s(9) = Variant(vText);
            s(10) = Variant(zu.value(4));
            // The walk goes on behind the inserted line, so an added fee is not itself looked up
            // in the tables.
            weiter = m.AddSegmentAfter(k, Variant(s));
        }
        if (istAbzugszeile(code)) {
            abzug = true;
            if (ersteAbzugszeile.isEmpty())
                ersteAbzugszeile = k;
        }
        // The next fee line of the walked kind behind the line and what was inserted after it.
        k = m.FindNext(weiter, variante);
    }

    std::optional<Währung> summe;
    const QString rec = m.FindFirstST(typ("REC"));
    if (!rec.isEmpty()) {
        Währung betrag = AufCent(ausWährung(WährungAusText(m.Feld(rec, 6)) + D));
        m.setFeld(rec, 6, BetragText(betrag));
        if (abzug) {
            // The deduction is 25 thousandths of D: a difference of 16,36 gives 0,409, rounded to
            // 0,41. It leaves the total and is added to the first deduction line.
            const Währung p = runden(mal(ausWährung(D), Dezimal {25, 3, true}), 4);
            const Währung d = AufCent(ausWährung(p));
            betrag -= d;
            m.setFeld(rec, 6, BetragText(betrag));
            m.setFeld(ersteAbzugszeile, 9, BetragText(WährungAusText(m.Feld(ersteAbzugszeile, 9)) + d));
        }
        m.setFeld(rec, 2, RechnungsNummerÄndern(r, m.Feld(rec, 2)));
        summe = betrag;
    }
    return summe;
}

// Has to run between two invoices; otherwise a once-only fee would be added to the first matching
// invoice alone.
void EinmalMarkenZurücksetzen(Änderungen& ä)
{
    for (QStringList& z : ä.zuordnung)
        if (z.value(5) == QLatin1String("KK"))
            z[5] = QStringLiteral("NE");
}

QString VergleichsTabelle(const QMap<QString, QStringList>& tabelle)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // After the default in element 0, keys lie at odd and their lists at even positions.
    std::vector<Variant> feld {Variant(SafeArray::of({Variant::null()}))};
    for (auto it = tabelle.cbegin(); it != tabelle.cend(); ++it) {
        feld.emplace_back(it.key());
        std::vector<Variant> werte {Variant::null()};
        for (const QString& w : it.value())
            werte.emplace_back(w);
        feld.emplace_back(SafeArray::of(std::move(werte)));
    }
    return framework::base::kalVORITesDebug::WertAlsDebugText(Variant(SafeArray::of(std::move(feld))));
}

} // namespace versand::storno
