// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"

namespace otherprov
{

// Binds each record-type key to a function that yields its form, and derives from the same keys
// which key tables a form reads. The lambdas call their Formular function only when invoked, so
// registering does not itself fetch a form. The casts give every lambda the common interface type;
// that interface is the second base of SatzFormular, so the pointer must be converted by type,
// never reinterpreted.
void SatzformulareRegistrieren()
{
    section302::DatenformularRegistrieren(
        QStringLiteral("A"), [] { return static_cast<section302::Datenformular302*>(FormularA()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("B"), [] { return static_cast<section302::Datenformular302*>(FormularB()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("C"), [] { return static_cast<section302::Datenformular302*>(FormularC()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("D"), [] { return static_cast<section302::Datenformular302*>(FormularD()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("E"), [] { return static_cast<section302::Datenformular302*>(FormularE()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("F"), [] { return static_cast<section302::Datenformular302*>(FormularF()); });
    // The one key of two letters: a variant such as "SLLA16" ends in a digit, so its last
    // character cannot serve as the key.
    section302::DatenformularRegistrieren(
        QStringLiteral("GN"), [] { return static_cast<section302::Datenformular302*>(FormularGN()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("O"), [] { return static_cast<section302::Datenformular302*>(FormularO()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("P"), [] { return static_cast<section302::Datenformular302*>(FormularP()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("Q"), [] { return static_cast<section302::Datenformular302*>(FormularQ()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("R"), [] { return static_cast<section302::Datenformular302*>(FormularR()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("S"), [] { return static_cast<section302::Datenformular302*>(FormularS()); });
}

QStringList SchlüsselTabellenDerSatzart(const QString& sart)
{
    QStringList tabellen;
    // The match is exact and case-sensitive: "C" and "R" select a list, while "c" or "GN" gives
    // the empty one.
    const QList<std::pair<QString, QString>> listen = sart == QLatin1String("C") ? SchlüssellistenC()
        : sart == QLatin1String("R")                                             ? SchlüssellistenR()
                                     : QList<std::pair<QString, QString>> {};
    // Keeps the order of the pairs and drops the combo names; a table paired with two combos would
    // appear twice.
    for (const auto& [tabelle, combo] : listen)
        tabellen << tabelle;
    return tabellen;
}

} // namespace otherprov
