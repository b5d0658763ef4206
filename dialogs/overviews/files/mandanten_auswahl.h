// SPDX-License-Identifier: GPL-3.0-or-later
// The client right of the file dialog's user and the conditions of the client, hospital and
// provider boxes that follow from it; shared by the form and by the reads the start asks ahead.
#pragma once

#include "platform/automation/mandanten_recht.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace dateien
{

inline const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
inline const QString AlleMandantenDesBenutzers = QStringLiteral("<alle Mandanten des Benutzers>");
inline const QString KeineMandantenAuswahl = QStringLiteral("<keine Auswahl>");

/// The client right `BerechtigungMandant` (platform::automation::MandantenRechtLesen): "ALL"
/// for every client, otherwise the numbers of the user's hospitals.
using platform::automation::MandantenRecht;
using platform::automation::MandantenRechtLesen;

/// The numbers of the user's hospitals for a restricted right; none for a right to all.
inline QStringList HausNummern(const MandantenRecht& r)
{
    return r.alle ? QStringList() : r.nummernTexte();
}

/// "(" + the numbers joined by ", " + ")"; "(0)" for none.
QString ZahlenKlammer(const QStringList& nummern);

/// Whether the client box lists every group: at an insurer's installation or for a right to all.
inline bool AlleGruppen(const QString& bereich, const MandantenRecht& r)
{
    return bereich == QLatin1String("KK") || r.alle;
}

/// The first entry of the client box listing every group.
inline QString ErsterEintragAllerGruppen(const QString& bereich)
{
    return bereich == QLatin1String("KK") ? KeineMandantenAuswahl : AlleMandanten;
}

/// The condition of the hospitals for the client box's text; empty: none are read.
QString HausBedingung(const QString& mandant, const MandantenRecht& r, const QString& mandantenINListe);
/// The condition of the providers for the client box's text; empty: none are read.
QString LeistungserbringerBedingung(const QString& mandant, const MandantenRecht& r);

/// The entries of the client, hospital and provider boxes (without their first entries for all
/// hospitals and all providers) and the IK IN-lists the search takes from them.
struct MandantenAuswahl
{
    bool mitGruppen = true; ///< false: the client numbers name no hospital, the client box stays as it was
    QStringList mandanten;
    QString mandantenINListe; ///< "IN ('…', '…')" of the groups behind "<alle Mandanten des Benutzers>"
    QStringList häuser;
    QString hausINListe; ///< "IN ('0','…', '…')" of the hospitals; empty when none was read
    QStringList leistungserbringer;
};

/// `RecordSetLesen` of a shared object of the class: the rows of the fields for the condition.
using DatensätzeLesen = std::function<QList<platform::automation::Variant>(
    const QString& klasse, std::initializer_list<const char*> felder, const QString& bedingung)>;

/// Reads the boxes' entries for the user area and the client right, in the order the form asks.
MandantenAuswahl MandantenAuswahlLesen(const QString& bereich, const MandantenRecht& r, const DatensätzeLesen& lesen);

} // namespace dateien
