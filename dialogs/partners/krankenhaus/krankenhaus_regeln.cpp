// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenhaus/krankenhaus_regeln.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"

namespace krankenhaus
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Only forwards to the shared partner rule, so the checks on length and digits are made there and
// not here.
QString StartBedingung(const QString& parameter)
{
    return partnerform::IKStartBedingung(parameter);
}

// An empty vector is not the same as nullopt: it stands for a restricted user without a single
// client, while nullopt lifts the restriction.
std::optional<std::vector<qint32>> MandantenNummern(const QString& berechtigung)
{
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(berechtigung);
    if (recht.alle)
        return std::nullopt;
    return recht.nummern;
}

// The result carries no WHERE of its own. Two IKs 111 and 222 give IK IN ('111', '222').
QString MandantenBedingung(const QStringList& iks)
{
    // A user without a permitted hospital sees none.
    if (iks.isEmpty())
        return QStringLiteral("IK IN ('')");
    QStringList q;
    // The copy is needed because replace changes its string in place. Doubling an embedded quote
    // keeps the value inside its literal.
    for (const QString& ik : iks)
        q << QLatin1Char('\'') + QString(ik).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QStringLiteral("IK IN (") + q.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Works in two steps: the permission text gives client numbers, and a query on klasse turns these
// into IKs. mandantenFeld goes into the query text as it is, so it must be a column name of
// klasse.
std::optional<QString> MandantenEinschränkung(
    const QString& berechtigung, const QString& klasse, const QString& mandantenFeld, QString (*text)(const Variant&))
{
    const auto nummern = MandantenNummern(berechtigung);
    if (!nummern)
        return std::nullopt;
    QStringList iks;
    // Without a number the query would end in an empty IN list, so it is left out; iks then stays
    // empty and the condition selects nothing.
    if (!nummern->empty()) {
        QStringList n;
        for (qint32 z : *nummern)
            n << QString::number(z);
        // Clients 3 and 7 give "IN (3, 7) ORDER BY IK"; the numbers need no quotes because they
        // come from qint32 values.
        for (const auto& z : partnerform::Tabelle(klasse,
                 {QStringLiteral("IK")},
                 QStringLiteral("WHERE ") + mandantenFeld + QStringLiteral(" IN (") + n.join(QStringLiteral(", "))
                     + QStringLiteral(") ORDER BY IK"),
                 text))
            if (!z.empty())
                iks << z[0];
    }
    // The restriction is the search's hidden condition, not only a hidden search field.
    return MandantenBedingung(iks);
}

// Comparing the two indexes presumes that both combos list the same entries in the same order.
// Index 0 or -1 counts as no group.
Gruppenfelder GruppenSchreiben(int gruppenIndex, qint32 gruppe, int verteilerIndex, qint32 verteiler)
{
    Gruppenfelder g;
    if (gruppenIndex < 1) {
        // Without a group only sendenKK can be set: group index 0 with distributor 7 at index 3
        // writes 0, 0, 0, 7, 0.
        g.sendenKK = gruppenIndex == verteilerIndex ? 0 : verteiler;
        return g;
    }
    g.a = g.b = g.c = g.d = gruppe;
    // A distributor counts only when it is a real entry other than the group. Group 5 at index 2
    // and distributor 7 at index 3 write 5, 5, 5, 7, 5; the same entry in both writes 5
    // throughout.
    g.sendenKK = verteilerIndex >= 1 && verteilerIndex != gruppenIndex ? verteiler : gruppe;
    return g;
}

std::pair<qint32, qint32> GruppenLesen(qint32 a, qint32 sendenKK, qint32 d)
{
    // Reverses GruppenSchreiben: a = 5, sendenKK = 7, d = 5 gives {5, 7}. With sendenKK equal to a
    // the distributor returns 0, so a distributor equal to the group comes back as the first
    // entry.
    return {d > 0 ? d : 0, a != sendenKK && sendenKK > 0 ? sendenKK : 0};
}

const std::vector<QString>& FachverfahrensPräfixe()
{
    // Every entry must begin with the same two letters, because VorabFragen builds one condition
    // for the whole list from the first entry.
    static const std::vector<QString> p {QStringLiteral("FF3011."),
        QStringLiteral("FF302."),
        QStringLiteral("FFL4L5."),
        QStringLiteral("FF3014."),
        QStringLiteral("FFPKV."),
        QStringLiteral("FF105."),
        QStringLiteral("FFDALE.")};
    return p;
}

const std::vector<QString>& VorprüfungsPräfixe()
{
    static const std::vector<QString> p {QStringLiteral("VP3011."),
        QStringLiteral("VP302."),
        QStringLiteral("VPL4L5."),
        QStringLiteral("VP3014."),
        QStringLiteral("VPPKV."),
        QStringLiteral("VP105."),
        QStringLiteral("VPDALE.")};
    return p;
}

// The prefix is removed by its length without being compared, so the caller must pass the one the
// entry begins with.
std::pair<QString, QString> RegelTeile(const QString& eintrag, const QString& präfix)
{
    const qsizetype s = eintrag.indexOf(QLatin1Char(';'));
    const QString kennung = s < 0 ? eintrag : eintrag.left(s);
    // The 2 skips the semicolon and the blank after it: "FF302.12; Text" with the prefix "FF302."
    // gives "12" and "Text".
    return {kennung.mid(präfix.size()), s < 0 ? QString() : eintrag.mid(s + 2)};
}

QStringList Rückmeldungen()
{
    return {QStringLiteral("Reihenfolge: 1. Karten-IK; 2. Kostenträgernummer; 3. Zentral-IK"),
        QStringLiteral("Reihenfolge: 1. Karten-IK; 2. Zentral-IK"),
        QStringLiteral("immer Zentral-IK"),
        QStringLiteral("Reihenfolge: 1. Kostenträgernummer; 2. Zentral-IK")};
}

Variant NotizZeilen(const QString& text)
{
    return partnerform::NotizZeilen(text);
}

} // namespace krankenhaus
