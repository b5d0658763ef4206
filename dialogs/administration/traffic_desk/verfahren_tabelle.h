// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

/// The procedures the control centre offers, as data: per procedure its menu entry, the name
/// shown and looked up, the partner column of its acceptance office, the default search period,
/// its rules for the direction "Empfangen", the file counter field, how files are tied to a
/// client, and the services and standing orders of its cut-off and protocol printing.
namespace TrafficDesk
{

/// What choosing the procedure does to the direction entry "Empfangen".
enum class EmpfangenRegel { Bleibt, AusUndGesperrt, AnUndFrei };

/// The table through which files are tied to the client of the user.
enum class MandantTabelle { Keine, FallFormA, FallFormB, Zusatz302, Zusatz300, Zusatz105 };

struct Verfahren
{
    const char* menü; ///< name of the menu entry ("mnu301")
    const char* menüText; ///< its caption
    const char* name; ///< label caption and list text
    const char* schlüssel; ///< name in the structure table of procedures
    const char* davSpalte; ///< partner column naming the acceptance office
    int tage; ///< default search period in days
    EmpfangenRegel empfangen;
    const char* zählerFeld; ///< empty: the field stays as it was
    MandantTabelle mandant;
    const char* kassenDienst; ///< service of the insurer-group cut-off, empty for none
    const char* hausDienst; ///< service of the hospital-group cut-off, empty for none
    const char* alleKassenAuftrag; ///< standing order that cuts off all insurer groups, empty for none
    const char* abgrenzAuftragEcht; ///< a partner's cut-off standing order for production data
    const char* abgrenzAuftragTest; ///< the same for test data
    const char* druckerSpalte; ///< user column of the form printer, empty for none
    bool davListeNeu; ///< choosing it reads the acceptance offices anew
    bool nurAnbieter; ///< offered in provider installations only
};

/// The sixteen procedures in the order of the menu "&Gesetzesbereich".
std::span<const Verfahren> VerfahrensTabelle();

/// The procedure of a name (as shown) or of a menu entry's name; null for none.
const Verfahren* VerfahrenNachName(const QString& name);
const Verfahren* VerfahrenNachSchlüssel(const QString& schlüssel);

/// The client condition of a procedure for the file table of the partner tab and the client's
/// IK as an SQL text literal; empty for a procedure without a client table.
QString MandantBedingung(MandantTabelle tabelle, const QString& dateiTabelle, const QString& ikLiteral);

} // namespace TrafficDesk
