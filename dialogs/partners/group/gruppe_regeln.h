// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

/// The rules of the partner group programs that need no form: the group kind's words, which
/// partner record an installation keeps, the start parameter, the settings' search default and
/// the order of the tabs.
namespace kalVORITesGruppe
{

/// The group kind a build maintains: "KLG" rehabilitation-clinic groups, "KHG" hospital groups,
/// "KKG" insurer groups.
struct GruppenArt
{
    QString art;
    QString name; ///< "Rehaklinikgruppe"
    QString einrichtung; ///< "Rehaklinik": whom the group answers for
    QString programm; ///< the program's name, also that of its user setting
    QString hilfeSeite;
};
/// The rehabilitation-clinic groups.
const GruppenArt& Rehaklinikgruppe();
/// The hospital groups; they also send the §302 overall billing of their hospitals.
const GruppenArt& Krankenhausgruppe();

/// Which partner record the installation keeps for a group, from its user area and usage kind.
struct PartnerFlags
{
    bool inhaus = true;
    bool kommunikation = true;
};
PartnerFlags FlagsBestimmen(const QString& nutzerBereich, const QString& nutzArt);
/// The same for hospital groups: an insurers' group installation, an insurer installation in
/// test and a hospital installation in production keep only the transfer partner.
PartnerFlags KrankenhausgruppeFlags(const QString& nutzerBereich, const QString& nutzArt);
/// The flags after the user picked the internal (false) or external (true) partner kind.
PartnerFlags PartnerArtFlags(bool extern_);
/// Whether the partner-kind combo is shown: an insurer installation in test or a hospital
/// installation in production.
bool ExternSichtbar(const QString& nutzerBereich, const QString& nutzArt);

/// The group kind's words for "$0$", "$1$", "$3$", "$6$" and "$8$".
QString PlatzhalterErsetzen(const QString& text, const QString& gruppenArt, const QString& nutzerBereich);

/// The search condition of a start parameter ("-P:…N" + IK): the digits after the first "N",
/// equality for nine, a contains search for fewer; empty when the parameter carries none.
QString StartBedingung(const QString& parameter);
/// The IK a start parameter names whole (the nine digits after its first "N"); empty for a part
/// of one or none.
QString StartKennung(const QString& parameter);
/// Whether the start parameter's text after its first "N" is an IK (digits only); a start
/// parameter without "N", or of three characters or fewer, carries none and passes.
bool StartParameterGültig(const QString& parameter);

/// The search default cut into the pieces of the settings (250 characters each, the last one
/// holding the rest), and put together again.
QStringList VorgabeTeilen(const QString& vorgabe);
QString VorgabeZusammensetzen(const QStringList& teile);

/// The procedures of the procedure link with the partner column that holds their office.
struct VerfahrenSpalte
{
    const char* name;
    const char* davSpalte;
};
const std::vector<VerfahrenSpalte>& DAVSpalten();

/// The order of the tabs after an arrangement: the current order's unmarked tabs in their order,
/// then the marked ones in reverse. `marken` is indexed by the fixed tab number.
std::vector<int> TabReihenfolge(const std::vector<int>& aktuell, const std::vector<bool>& marken);

/// The caption of a tab in the arranged strip: its designed caption, but the two cut-off tabs
/// (11 in-house, 13 transfer partner) read "Abgrenzen intern" and "Abgrenzen extern" while both
/// are in use, so that the strip does not show "Abgrenzen" twice.
QString TabTitel(int tab, const QString& titel, const std::vector<bool>& marken);

/// The key's validity dates as the check corrects them: valid from today when the text is no date
/// or lies after today, valid to today plus 730 days when it is no date or lies before today;
/// other texts stay. The first of the pair is the valid-from text.
std::pair<QString, QString> SchlüsselDatenKorrigiert(const QString& ab, const QString& bis, const QDate& heute);

/// The file-preparation words of the send and receive tabs.
QString DateiaufbereitungText(int code);
int DateiaufbereitungCode(const QString& text);

} // namespace kalVORITesGruppe
