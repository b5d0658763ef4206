// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenkassengruppe/kkg_regeln.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <set>

namespace Krankenkassengruppen
{

using platform::automation::SafeArray;
using platform::automation::Variant;

const kalVORITesGruppe::GruppenArt& Art()
{
    static const kalVORITesGruppe::GruppenArt g {QStringLiteral("KKG"),
        QStringLiteral("Krankenkassengruppe"),
        QStringLiteral("Krankenkasse"),
        QStringLiteral("Krankenkassengruppe"),
        QStringLiteral("Dialoge\\Krankenkassengruppe pflegen.htm")};
    return g;
}

kalVORITesGruppe::PartnerFlags Flags(const QString& nb, const QString& na)
{
    const bool test = na == QLatin1String("T");
    if (nb == QLatin1String("KG"))
        return {false, false};
    if ((test && nb == QLatin1String("KK")) || (!test && nb == QLatin1String("KH")))
        return {false, true};
    return {true, !PartnerArtSichtbar(nb, na)};
}

bool PartnerArtSichtbar(const QString& nb, const QString& na)
{
    const bool test = na == QLatin1String("T");
    return (!test && nb == QLatin1String("KK")) || (test && nb == QLatin1String("KH"));
}

const QStringList& Verfahren()
{
    static const QStringList v {QStringLiteral("§301 Abs 1 SGB V"),
        QStringLiteral("§301 Abs 4 SGB V"),
        QStringLiteral("PKV 301"),
        QStringLiteral("§302 SGB V"),
        QStringLiteral("§105 SGB XI"),
        QStringLiteral("Statistik BPflV"),
        QStringLiteral("§300 SGB V"),
        QStringLiteral("§21 KHEntgG"),
        QStringLiteral("DALE-UV"),
        QStringLiteral("§295 SGB V"),
        QStringLiteral("§301 Abs 4 SGB V XML"),
        QStringLiteral("EDIKUR")};
    return v;
}

SafeArray Vorbelegung(const QString& gruppenIK,
    const QStringList& krankenhäuser,
    const std::function<qint32(const QString&)>& gesetzesNummer)
{
    const qint32 m = qint32(krankenhäuser.size());
    SafeArray t(0, qint32(Verfahren().size()) * m);
    t(0) = Variant(SafeArray::of({Variant(QStringLiteral("Nummer")),
        Variant(QStringLiteral("Kennung")),
        Variant(QStringLiteral("GesetzesVorlage")),
        Variant(QStringLiteral("IKKrankenkassenGruppe")),
        Variant(QStringLiteral("IKKH")),
        Variant(QStringLiteral("IsDrucken")),
        Variant(QStringLiteral("IsAktiv")),
        Variant(QStringLiteral("AktivAb")),
        Variant(QStringLiteral("Testverfahren"))}));
    for (qint32 p = 0; p < qint32(Verfahren().size()); ++p) {
        const QString& name = Verfahren()[p];
        const qint32 nummer = gesetzesNummer(name);
        for (qint32 h = 0; h < m; ++h) {
            const QString& kh = krankenhäuser[h];
            t(p * m + h + 1) = Variant(SafeArray::of({Variant(0),
                Variant(gruppenIK + QLatin1Char('.') + kh + QLatin1Char('.') + name),
                Variant(nummer),
                Variant(gruppenIK),
                Variant(kh),
                Variant(false),
                Variant(true),
                Variant::date(0),
                Variant::integer(0)}));
        }
    }
    return t;
}

namespace
{

/// The procedure number and hospital IK of a row; an empty IK for a row that names none.
std::pair<qint32, QString> schlüssel(const Variant& zeile)
{
    if (!zeile.isArray() || zeile.asArray().upperBound() < 4)
        return {0, QString()};
    try {
        return {platform::automation::toLong(zeile.asArray().at(2)),
            platform::automation::toText(zeile.asArray().at(4)).trimmed()};
    } catch (const platform::automation::AutomationError&) {
        return {0, QString()};
    }
}

} // namespace

SafeArray Ergänzen(const SafeArray& gespeichert, const SafeArray& vorgabe)
{
    std::vector<Variant> zeilen;
    std::set<std::pair<qint32, QString>> vorhanden;
    zeilen.push_back(gespeichert.upperBound() >= 0 ? gespeichert.at(0) : vorgabe.at(0));
    for (qint32 i = 1; i <= gespeichert.upperBound(); ++i) {
        zeilen.push_back(gespeichert.at(i));
        vorhanden.insert(schlüssel(gespeichert.at(i)));
    }
    for (qint32 i = 1; i <= vorgabe.upperBound(); ++i)
        if (!vorhanden.count(schlüssel(vorgabe.at(i))))
            zeilen.push_back(vorgabe.at(i));
    SafeArray t(0, qint32(zeilen.size()) - 1);
    for (size_t i = 0; i < zeilen.size(); ++i)
        t(qint32(i)) = zeilen[i];
    return t;
}

void NeuVerschlüsseln(SafeArray& tabelle, const QString& gruppenIK)
{
    for (qint32 i = tabelle.lowerBound() + 1; i <= tabelle.upperBound(); ++i) {
        if (!tabelle.at(i).isArray())
            continue;
        SafeArray& z = tabelle(i).array();
        if (z.upperBound() < 4)
            continue;
        QString kennung;
        try {
            kennung = platform::automation::toText(z.at(1));
        } catch (const platform::automation::AutomationError&) {
            continue;
        }
        const qsizetype punkt = kennung.indexOf(QLatin1Char('.'));
        if (punkt < 0)
            continue;
        z.set(1, Variant(gruppenIK + kennung.mid(punkt)));
        z.set(3, Variant(gruppenIK));
    }
}

QStringList HinweisZeilen(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

qint32 Rückmeldung(bool zentralIK, qint32 gespeichert)
{
    if (zentralIK)
        return 2;
    // Only a change of "Zentral-IK" changes the stored mode; any other mode stays as stored.
    return gespeichert >= 0 && gespeichert != 2 ? gespeichert : 4;
}

} // namespace Krankenkassengruppen
