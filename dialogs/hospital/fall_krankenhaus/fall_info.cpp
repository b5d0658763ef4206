// SPDX-License-Identifier: GPL-3.0-or-later
// The case information: per insurer group the admission, discharge, extension and invoice
// messages of the overview, the admission reason, the production start and the invoices paid.
#include "dialogs/hospital/fall_krankenhaus/fall_info.h"

namespace fallkh
{

namespace
{

const QString CRLF = QStringLiteral("\r\n");
constexpr qint32 kGrün = 0x0000FF00;
constexpr qint32 kRot = 0x000000FF;

/// The text behind `vor` up to `bis` (to the end when `bis` is missing or empty).
QString zwischen(const QString& text, const QString& vor, const QString& bis)
{
    const qsizetype a = text.indexOf(vor);
    if (a < 0)
        return {};
    const qsizetype start = a + vor.size();
    const qsizetype e = bis.isEmpty() ? -1 : text.indexOf(bis, start);
    return e < 0 ? text.mid(start) : text.mid(start, e - start);
}

std::optional<FallInfoGruppe::Art> artDesTyps(const QString& typ)
{
    const QString t = typ.left(4);
    if (t == QLatin1String("AUFN"))
        return FallInfoGruppe::AUFN;
    if (t == QLatin1String("ENTL"))
        return FallInfoGruppe::ENTL;
    if (t == QLatin1String("RECH") || t == QLatin1String("AMBO"))
        return FallInfoGruppe::RECH;
    if (t == QLatin1String("VERL"))
        return FallInfoGruppe::VERL;
    return std::nullopt;
}

QDate alsDatum(const QString& text)
{
    for (const char* format : {"dd.MM.yyyy", "yyyy-MM-dd", "yyyyMMdd", "d.M.yyyy"})
        if (const QDate d = QDate::fromString(text.trimmed(), QString::fromLatin1(format)); d.isValid())
            return d;
    return {};
}

} // namespace

FallInfoAuswertung FallInfoAuswerten(const std::vector<FallInfoZeile>& zeilen, const FallInfoQuellen& quellen)
{
    FallInfoAuswertung a;
    std::map<QString, QString> gruppeDerKasse;
    for (const FallInfoZeile& z : zeilen) {
        const QString ik = z.partner.left(9);
        QString schlüssel = gruppeDerKasse.count(ik) ? gruppeDerKasse[ik] : QString();
        QString gruppenIK;
        if (schlüssel.isEmpty()) {
            gruppenIK = quellen.gruppe ? quellen.gruppe(ik) : QString();
            if (!gruppenIK.isEmpty()) {
                schlüssel = gruppenIK + QStringLiteral("; ")
                    + (quellen.gruppenName ? quellen.gruppenName(gruppenIK) : QString());
                gruppeDerKasse[ik] = schlüssel;
                if (!a.daten.count(schlüssel)) {
                    a.gruppen << schlüssel;
                    a.daten[schlüssel] = FallInfoGruppe {};
                }
            }
        } else {
            gruppenIK = schlüssel.section(QStringLiteral("; "), 0, 0);
        }
        const QString kurz = z.typ.left(4);
        if ((kurz == QLatin1String("RECH") || kurz == QLatin1String("AMBO"))
            && z.info.contains(QLatin1String("RechNr: "))) {
            const QString nummer = zwischen(z.info, QStringLiteral("RechNr: "), QStringLiteral("; Betrag: "));
            FallInfoRechnung& r = a.rechnungen[nummer];
            r.nummer = nummer;
            r.betrag = zwischen(z.info, QStringLiteral("; Betrag: "), QStringLiteral("; "));
            r.zahlung.clear();
        }
        if ((kurz == QLatin1String("ZAHL") || kurz == QLatin1String("ZAAO"))
            && z.info.contains(QLatin1String("RechNr: "))) {
            const QString nummer = zwischen(z.info, QStringLiteral("RechNr: "), QStringLiteral(" - "));
            FallInfoRechnung& r = a.rechnungen[nummer];
            r.nummer = nummer;
            r.prüfergebnis = zwischen(z.info, QStringLiteral("Prüfergebnis: "), QString());
            r.zahlung = zwischen(z.info, QStringLiteral("; Zahlungsbetrag: "), QStringLiteral("; "));
        }
        if (schlüssel.isEmpty())
            continue;
        FallInfoGruppe& g = a.daten[schlüssel];
        if (const auto art = artDesTyps(z.typ)) {
            FallInfoArt& k = g.arten[size_t(*art)];
            if (z.nach == QLatin1String("KK") && (z.von == QLatin1String("KH") || z.von == QLatin1String("KL"))) {
                k.ok = true;
                k.lfdNr = z.lfdNr;
                k.vkz = z.vkz;
                if (z.status != QLatin1String("S"))
                    ++k.nichtVersendet;
                ++k.gesamt;
            } else {
                k.ok = false;
            }
        }
        if (g.aufnahmeGrund.isEmpty()) {
            if (kurz == QLatin1String("AMBO"))
                g.aufnahmeGrund = QStringLiteral("ambulant");
            else if (quellen.aufnahmeGrund) {
                const QString grund = quellen.aufnahmeGrund(ik);
                g.aufnahmeGrund = grund.size() == 4 ? grund.left(2) : grund;
            }
        }
        if (g.startDatum.isEmpty() && quellen.produktionsStart)
            if (const auto start = quellen.produktionsStart(gruppenIK))
                g.startDatum = !start->first  ? QStringLiteral("inaktiv")
                    : start->second.isEmpty() ? QStringLiteral("kein Startdatum hinterlegt")
                                              : start->second;
    }
    return a;
}

FallInfoAnzeige FallInfoAnzeigen(const FallInfoGruppe& g, const QDate& aufnahme)
{
    using A = FallInfoGruppe;
    FallInfoAnzeige d;
    d.startDatum = g.startDatum;
    d.status.fill(QStringLiteral("Keine Nachricht vorhanden"));
    const QDate start = alsDatum(g.startDatum);
    if (aufnahme.isValid() && start.isValid())
        d.gesamt = (aufnahme.daysTo(start) > 0 ? QStringLiteral("Aufnahmedatum Patient vor Startdatum Kostenträger")
                                               : QStringLiteral("Aufnahmedatum Patient hinter Startdatum Kostenträger"))
            + CRLF;
    const bool ambulant = g.aufnahmeGrund == QLatin1String("ambulant");
    if (g.aufnahmeGrund == QLatin1String("04"))
        d.gesamt += QStringLiteral("keine Entlassanzeige erforderlich,da vorstationär") + CRLF;
    else if (g.aufnahmeGrund == QLatin1String("01"))
        d.gesamt += QStringLiteral("stationärer Fall, Entlassanzeige erforderlich") + CRLF;
    else if (ambulant)
        d.gesamt += QStringLiteral("keine Entlassanzeige erforderlich,da ambulant");
    // Rows 0 to 3 show admission, discharge, extension and invoice.
    const std::array<A::Art, 4> reihe {A::AUFN, A::ENTL, A::VERL, A::RECH};
    for (size_t i = 0; i < 4; ++i) {
        d.ok[i] = g.arten[size_t(reihe[i])].ok;
        d.vkz[i] = g.arten[size_t(reihe[i])].vkz;
    }
    const auto zähler = [&](A::Art art) {
        const FallInfoArt& k = g.arten[size_t(art)];
        return QStringLiteral("Nachrichten gesamt: ") + QString::number(k.gesamt) + QStringLiteral(", davon ")
            + QString::number(k.nichtVersendet) + QStringLiteral(" nicht versendet");
    };
    const FallInfoArt &aufn = g.arten[A::AUFN], &entl = g.arten[A::ENTL], &rech = g.arten[A::RECH],
                      &verl = g.arten[A::VERL];
    if (aufn.gesamt > 0)
        d.status[0] = zähler(A::AUFN);
    if (!ambulant && !aufn.ok)
        d.status[0] += CRLF + QStringLiteral("Letzte Aufnahme wurde abgewiesen");
    if (entl.gesamt > 0)
        d.status[1] = zähler(A::ENTL);
    if (entl.gesamt > 0 && aufn.gesamt == 0)
        d.status[2] += CRLF + QStringLiteral("es ist keine Aufnahmeanzeige vorhanden");
    else if (entl.ok && !aufn.ok && entl.nichtVersendet == 0)
        d.status[2] += CRLF + QStringLiteral("es ist keine fehlerfreie Aufnahmeanzeige vorhanden");
    if (rech.gesamt > 0)
        d.status[3] = zähler(A::RECH);
    if (!ambulant) {
        if (rech.gesamt > 0 && entl.gesamt == 0)
            d.status[3] += CRLF + QStringLiteral("es ist keine Entlassanzeige vorhanden");
        if (rech.gesamt > 0 && !rech.ok)
            d.status[3] += CRLF + QStringLiteral("Letzte Rechnung wurde abgewiesen");
        if (verl.gesamt > 0)
            d.status[2] = zähler(A::VERL);
        if (verl.gesamt > 0 && aufn.gesamt == 0)
            d.status[2] += CRLF + QStringLiteral("es ist keine Aufnahmeanzeige vorhanden");
        else if (verl.ok && !entl.ok && aufn.nichtVersendet == 0)
            d.status[2] += CRLF + QStringLiteral("es ist keine fehlerfreie Aufnahmeanzeige vorhanden");
    }
    for (size_t i = 0; i < 4; ++i) {
        const FallInfoArt& k = g.arten[size_t(reihe[i])];
        d.farbe[i] = k.gesamt == 0 ? 0 : k.ok && k.nichtVersendet == 0 ? kGrün : kRot;
    }
    if (!aufn.ok)
        d.gesamt += CRLF;
    return d;
}

} // namespace fallkh
