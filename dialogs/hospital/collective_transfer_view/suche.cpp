// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the condition of the search and the amount filters.
#include "dialogs/hospital/collective_transfer_view/suche.h"

#include "dialogs/shared/search_list/suchliste.h"
#include "framework/dialog/sql_literale.h"

#include <QStringList>

#include <cmath>

namespace samuliste
{

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

/// "EXISTS (…)" over a segment table of the message with a further condition.
QString segmentVorhanden(const QString& tabelle, const QString& bedingung)
{
    // The text in `bedingung` must address the segment table by its alias S. The subquery refers
    // to Nachricht.Nummer of the outer query, so the result fits only into a selection over
    // Nachricht. EXISTS keeps a message with several matching segments from appearing more than
    // once.
    return QStringLiteral("EXISTS (SELECT * FROM ") + tabelle
        + QStringLiteral(" S WHERE S.Nachricht = Nachricht.Nummer AND ") + bedingung + QLatin1Char(')');
}

// True for a message bound to the given object. The object type has to go with the number, since
// the condition tests both columns of the same binding.
QString bindungVorhanden(int objektTyp, qint32 objekt)
{
    return QStringLiteral("EXISTS (SELECT * FROM NachrichtenBindung NB WHERE NB.ObjektTyp = ")
        + QString::number(objektTyp) + QStringLiteral(" AND NB.NachrichtenNr = Nachricht.Nummer AND NB.ObjektNr = ")
        + D::SQLZahl(objekt) + QLatin1Char(')');
}

} // namespace

// Collects the parts and joins them with AND. Criteria left empty add no part, while the variant
// and status parts are always there, so the WHERE never stands without a condition.
QString Suchbedingung(const Kriterien& k)
{
    QStringList teile;
    // A period that ZeitraumLesen() cannot read adds no date limit; the search then runs over the
    // whole time.
    if (const auto z = ZeitraumLesen(k.von, k.bis))
        teile << QStringLiteral("(Eingelesen BETWEEN ") + z->von + QStringLiteral(" AND ") + z->bis + QLatin1Char(')');
    const QString aufnahme = k.aufnahmeNummer.trimmed();
    if (!aufnahme.isEmpty())
        teile << segmentVorhanden(QStringLiteral("SegmentRechnungsdaten"),
            suchliste::Vergleich(QStringLiteral("S.KHInternesKennzeichen"), aufnahme, k.gleich));
    const QString beleg = k.sammelbeleg.trimmed();
    if (!beleg.isEmpty())
        teile << segmentVorhanden(QStringLiteral("SegmentÜberweisungsdaten"),
            suchliste::Vergleich(QStringLiteral("S.Sammelbelegnummer"), beleg, k.gleich));
    if (k.krankenhaus)
        teile << bindungVorhanden(23, *k.krankenhaus);
    const QString rechnung = k.rechnungsNr.trimmed();
    if (!rechnung.isEmpty())
        teile << segmentVorhanden(QStringLiteral("SegmentRechnungsdaten"),
            suchliste::Vergleich(QStringLiteral("S.Rechnungsnummer"), rechnung, false));
    if (k.kassengruppe > 0)
        teile << QLatin1Char('(') + bindungVorhanden(26, k.kassengruppe) + QStringLiteral(" OR ")
                + segmentVorhanden(
                    QStringLiteral("SegmentFunktion"), QStringLiteral("S.AbsenderIK = ") + D::SQLText(k.kassengruppeIK))
                + QLatin1Char(')');
    // The variant numbers stand as numbers, which the numeric column compares alike on every
    // database.
    QStringList varianten;
    for (qint32 v : k.varianten)
        varianten << QString::number(v);
    // An empty list becomes IN (0), since IN () is no valid SQL in common databases.
    teile << QStringLiteral("NachrichtenTypVariante IN (")
            + (varianten.isEmpty() ? QStringLiteral("0") : varianten.join(QStringLiteral(", "))) + QLatin1Char(')');
    teile << QStringLiteral("NachrichtStatus <> 'V'");
    if (!k.vorsystemTeil.isEmpty())
        teile << k.vorsystemTeil;
    return QStringLiteral("WHERE ") + teile.join(QStringLiteral(" AND "));
}

// Reads an amount in German or plain notation: "1.234,50" loses its point and becomes 1234.5, and
// "12,5" becomes 12.5. Empty and unreadable text both give nothing, so a caller that must tell
// them apart has to test for empty text first.
std::optional<double> BetragLesen(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return std::nullopt;
    if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.')))
        t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Both bounds belong to the range, and a missing bound leaves its side open. Rounding comes before
// the comparison: 99.996 becomes 10000 cents and so meets a lower bound of 100.
bool Betragsbereich::enthält(double betrag) const
{
    // Amounts are compared in cents, so that a bound typed as 100 meets a stored "100,00".
    const auto cent = [](double d) { return std::llround(d * 100); };
    return (!von || cent(betrag) >= cent(*von)) && (!bis || cent(betrag) <= cent(*bis));
}

// Two empty fields give a range open on both sides; no result means that a field holds unreadable
// text. The first such text goes to `falsch`, if given, and the upper field is not looked at when
// the lower one fails.
std::optional<Betragsbereich> BereichLesen(const QString& von, const QString& bis, QString* falsch)
{
    Betragsbereich b;
    for (const auto& [text, grenze] : {std::pair {&von, &b.von}, std::pair {&bis, &b.bis}}) {
        if (text->trimmed().isEmpty())
            continue;
        *grenze = BetragLesen(*text);
        if (!*grenze) {
            if (falsch)
                *falsch = text->trimmed();
            return std::nullopt;
        }
    }
    return b;
}

// Returns the bounds as finished SQL date literals, which Suchbedingung() inserts without further
// quoting.
std::optional<Zeitraum> ZeitraumLesen(const QString& von, const QString& bis)
{
    // "dd.mm. yyyy": the blank before the year is the form's own.
    const auto ohneLücke = [](QString t) { return t.trimmed().replace(QStringLiteral(". "), QStringLiteral(".")); };
    const auto z = suchliste::Zeitraum(ohneLücke(von), ohneLücke(bis), QString());
    if (!z)
        return std::nullopt;
    return Zeitraum {D::SQLDatum(z->first), D::SQLDatum(z->second)};
}

} // namespace samuliste
