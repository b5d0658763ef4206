// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the invoice form that need no form: variants, German amounts, the fee sign
// and the fee of "§8 KHEntgelt".
#include "dialogs/hospital/rechnungssatz/rechnung_werte.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <map>

namespace rechnung
{

QString VariantenKennung(int version, bool privat)
{
    version = std::clamp(version, 1, 16);
    if (version == 1)
        return privat ? QStringLiteral("PREC") : QStringLiteral("RECH");
    if (privat && version <= 5)
        return QStringLiteral("PREC05");
    return (privat ? QStringLiteral("PREC") : QStringLiteral("RECH"))
        + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

int VersionDerKennung(const QString& kennung)
{
    if (kennung.size() <= 4)
        return 1;
    bool ok = false;
    const int v = kennung.right(2).toInt(&ok);
    return ok && v >= 1 && v <= 16 ? v : 1;
}

bool OhneWundheilung(const QString& kennung)
{
    return kennung == QLatin1String("RECH") || kennung == QLatin1String("RECH02");
}

std::optional<double> BetragWert(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression deutsch(QStringLiteral("^[-+]?(\\d{1,3}(\\.\\d{3})+|\\d*)(,\\d*)?$"));
    static const QRegularExpression punkt(QStringLiteral("^[-+]?\\d*\\.\\d+$"));
    if (punkt.match(t).hasMatch() && !t.contains(QLatin1Char(','))) {
        // "12.5": a point followed by other than three digits is a decimal point.
        if (t.section(QLatin1Char('.'), 1).size() != 3)
            return t.toDouble();
    }
    if (!deutsch.match(t).hasMatch() || t == QLatin1String(",") || t == QLatin1String("-") || t == QLatin1String("+"))
        return std::nullopt;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString BetragText(double wert, const QString& muster)
{
    const qsizetype punkt = muster.indexOf(QLatin1Char('.'));
    const QString vorne = punkt < 0 ? muster : muster.left(punkt);
    const int stellen = punkt < 0 ? 0 : int(muster.size() - punkt - 1);
    const int mindestens = int(vorne.count(QLatin1Char('0')));
    const double gerundet = std::round(std::abs(wert) * std::pow(10.0, stellen));
    const bool negativ = wert < 0 && gerundet != 0;
    QString ziffern = QString::number(gerundet, 'f', 0);
    while (ziffern.size() < stellen + 1)
        ziffern.prepend(QLatin1Char('0'));
    QString ganz = ziffern.left(ziffern.size() - stellen);
    const QString nachkomma = ziffern.right(stellen);
    ganz.remove(QRegularExpression(QStringLiteral("^0+")));
    while (ganz.size() < mindestens)
        ganz.prepend(QLatin1Char('0'));
    QString ergebnis = ganz;
    if (stellen > 0)
        ergebnis += QLatin1Char(',') + nachkomma;
    return negativ ? QLatin1Char('-') + ergebnis : ergebnis;
}

QString BetragUmformen(const QString& text, const QString& muster)
{
    if (text.isEmpty())
        return text;
    const std::optional<double> v = BetragWert(text);
    return v ? BetragText(*v, muster) : text;
}

QString Gueltig(const QString& text)
{
    // A number with at most two decimals stays as typed ("1.234,5").
    if (BetragWert(text) && (!text.contains(QLatin1Char(',')) || text.section(QLatin1Char(','), 1).size() <= 2))
        return text;
    QString ergebnis;
    bool komma = false;
    for (const QChar c : text) {
        if (c.isDigit())
            ergebnis += c;
        else if (c == QLatin1Char(',') && !komma) {
            ergebnis += c;
            komma = true;
        }
    }
    if (const qsizetype i = ergebnis.indexOf(QLatin1Char(',')); i >= 0 && ergebnis.size() - i - 1 > 2)
        ergebnis = ergebnis.left(i + 3);
    return ergebnis;
}

QString DatumAnzeige(const QString& gespeichert, bool jjmm)
{
    if (jjmm) {
        const QDate d
            = QDate::fromString(QStringLiteral("20") + gespeichert + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
        return gespeichert.size() == 4 && d.isValid() ? d.toString(QStringLiteral("MM/yy")) : gespeichert;
    }
    const QDate d = QDate::fromString(gespeichert, QStringLiteral("yyyyMMdd"));
    return gespeichert.size() == 8 && d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : gespeichert;
}

QStringList EntgeltKataloge()
{
    return {QStringLiteral("3011_ENTGELTART_SDV"),
        QStringLiteral("3011_VEREINBARTE_ABSCHLÄGE"),
        QStringLiteral("3011_ENTGELTART_ABSCHLAG")};
}

int EntgeltVorzeichen(const QString& code, const KatalogPrüfung& enthalten)
{
    auto in = [&](const char* tabelle) { return enthalten && enthalten(QString::fromUtf8(tabelle), code); };
    if (!in("3011_ENTGELTART_SDV")) {
        static const QString zweier = QStringLiteral(",13,14,18,27,28,53,62,72,73,82,83,88,89,92,93,");
        const QString drei = code.left(3);
        if (in("3011_VEREINBARTE_ABSCHLÄGE") || in("3011_ENTGELTART_ABSCHLAG") || drei == QLatin1String("492")
            || drei == QLatin1String("752") || drei == QLatin1String("472")
            || (code.size() >= 2 && zweier.contains(QLatin1Char(',') + code.left(2) + QLatin1Char(','))))
            return -1;
    }
    const QChar erstes = code.isEmpty() ? QChar() : code.at(0);
    if (erstes == QLatin1Char('A') || erstes == QLatin1Char('B') || erstes == QLatin1Char('C')) {
        int vorzeichen = 1;
        const QChar zweites = code.size() > 1 ? code.at(1).toUpper() : QChar();
        const QChar drittes = code.size() > 2 ? code.at(2) : QChar();
        if (zweites == QLatin1Char('3') || zweites == QLatin1Char('7'))
            vorzeichen = -1;
        else if (zweites == QLatin1Char('A'))
            vorzeichen = drittes == QLatin1Char('9') || code.right(6) == QLatin1String("0ZZZZK") ? -1 : 1;
        else if (zweites == QLatin1Char('F'))
            vorzeichen = drittes == QLatin1Char('2') ? -1 : 1;
        if (code == QLatin1String("AD100002") || code == QLatin1String("BD100002"))
            vorzeichen = -1;
        return vorzeichen;
    }
    return 1;
}

namespace
{
bool beginntMit(const QString& art, std::initializer_list<const char*> präfixe)
{
    for (const char* p : präfixe)
        if (art.startsWith(QLatin1String(p)))
            return true;
    return false;
}
double wert(const QString& t)
{
    return BetragWert(t).value_or(0);
}
} // namespace

Par8Ergebnis Par8Berechnen(
    const QList<Par8Rechnung>& rechnungen, const QList<Par8Zahlung>& zahlungen, const QString& fallNrKH)
{
    struct Eintrag
    {
        Par8Eintrag wert;
        bool gutschrift = false;
        bool gesehen = false;
        QString fall;
    };
    std::vector<Eintrag> einträge;
    auto finden = [&einträge](const QString& schlüssel) -> Eintrag& {
        for (Eintrag& e : einträge)
            if (e.wert.schlüssel == schlüssel)
                return e;
        einträge.push_back({});
        einträge.back().wert.schlüssel = schlüssel;
        return einträge.back();
    };
    bool ohneBetrag = false;
    for (const Par8Rechnung& r : rechnungen) {
        Eintrag& e = finden(r.fallNrKH + QStringLiteral("<<<<") + r.rechnungsNr);
        const bool früher = e.gesehen;
        e.gesehen = true;
        e.fall = r.fallNrKH.trimmed();
        double basis = 0;
        bool eigeneZeile = false;
        for (const Par8Entgelt& z : r.entgelte) {
            const double betrag = wert(z.anzahl) * wert(z.betrag);
            if (z.art == QLatin1String("47200002")) {
                eigeneZeile = true;
                if (z.betrag.trimmed().isEmpty() || wert(z.betrag) == 0)
                    ohneBetrag = true;
            } else if (beginntMit(z.art, {"70", "71", "760", "762", "76ZE", "85", "86", "87"})
                || (z.art.startsWith(QLatin1String("47")) && z.art.size() >= 7 && z.art.at(6) == QLatin1Char('1'))) {
                basis += betrag;
            } else if (beginntMit(z.art, {"72", "73", "88", "89"})) {
                basis -= betrag;
            }
        }
        const QString art = r.rechnungsArt.left(2);
        if ((art == QLatin1String("04") || art == QLatin1String("05")) && früher) {
            // A cancellation of an invoice read before: that invoice counts no more.
            e.wert.basis = 0;
            e.wert.gebühr = 0.0;
            continue;
        }
        if (art == QLatin1String("04") || art == QLatin1String("05")) {
            e.gutschrift = true;
            e.wert.vermerk = QStringLiteral("04 Gutschrift");
            basis = -basis;
        }
        e.wert.basis = basis;
        if (!eigeneZeile || ohneBetrag)
            e.wert.gebühr = basis * 0.5 / 100;
        else
            e.wert.gebühr.reset();
    }
    for (const Par8Zahlung& z : zahlungen) {
        for (Eintrag& e : einträge) {
            if (e.wert.schlüssel != z.fallNrKH + QStringLiteral("<<<<") + z.rechnungsNr || e.gutschrift
                || e.fall.isEmpty())
                continue;
            const double zahlung = wert(z.zahlungsbetrag);
            // The entry keeps what the payment fell short of the base.
            e.wert.vermerk = BetragText(e.wert.basis - zahlung, QStringLiteral("0.00"));
            e.wert.basis = zahlung;
            e.wert.gebühr = 0.5 * zahlung / 100;
        }
    }
    Par8Ergebnis ergebnis;
    for (const Eintrag& e : einträge) {
        ergebnis.einträge.append(e.wert);
        if (e.fall != fallNrKH.trimmed())
            continue;
        ergebnis.basis += e.wert.basis;
        if (e.wert.gebühr)
            ergebnis.gebühr += *e.wert.gebühr;
    }
    return ergebnis;
}

} // namespace rechnung
