// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/variant.h"

#include <QString>

#include <utility>
#include <vector>

namespace framework::dialog
{

/// One search criterion of a main server object: the server's field name, its type name
/// ("String", "Long", "Date", … or with the prefix "Liste"), for list criteria the pairs of
/// stored key and display text, and the display name the user types.
struct TESSARO_DIALOG_EXPORT Kriterium
{
    QString feldName;
    QString typName;
    std::vector<std::pair<QString, QString>> werteListe; ///< (key, display text)
    QString anzeigeName;

    bool istListe() const;
};

/// The criteria of a main server object, in the order of its `ObjektKriterien`.
class TESSARO_DIALOG_EXPORT KriterienListe
{
public:
    KriterienListe() = default;
    explicit KriterienListe(std::vector<Kriterium> kriterien)
        : m_kriterien(std::move(kriterien))
    { }
    /// Reads `ObjektKriterien`: an array of four parallel arrays (field names, type names, value
    /// lists, display names). Anything else gives an empty list; short inner arrays count as empty
    /// entries, so a malformed answer of the server never crashes the search.
    static KriterienListe ausObjektKriterien(const platform::automation::Variant& kriterien);

    const std::vector<Kriterium>& eintraege() const { return m_kriterien; }
    bool leer() const { return m_kriterien.empty(); }
    /// The criterion whose display name equals the word (without case), or null.
    const Kriterium* nachAnzeigeName(const QString& name) const;
    const Kriterium* nachFeldName(const QString& feldName) const;

private:
    std::vector<Kriterium> m_kriterien;
};

/// The search-expression language of the main forms.
///
/// The translation turns the German words into SQL: criteria into their field names, comparison
/// and link words into their SQL spelling, quoted values into typed literals. Values of numeric
/// criteria must be numbers and values of date criteria readable dates; anything else raises
/// -90000 with a German text naming the value, so that no typed text reaches a condition
/// unchecked. Words that are no element of the language pass unchanged; the server's condition
/// parser refuses what lies outside its grammar.
namespace kalVORITesVorgabe
{

/// The condition for a search text; an empty text for an empty search. Texts that contain
/// "EXISTS" (exact case) pass unchanged. Raises -90000 for a value its criterion cannot take.
TESSARO_DIALOG_EXPORT QString VorgabeÜbersetzen(
    const platform::automation::Variant& text, const KriterienListe& kriterien);

/// The typed literal of a value for a criterion's type name; `kriterium` names the criterion in
/// error texts. Raises -90000 for a non-numeric value of a numeric type or an unreadable date.
TESSARO_DIALOG_EXPORT QString VorgabeWertLiteral(
    const QString& typName, const QString& wert, const QString& kriterium = {});

/// The stored key of a list criterion's display value; the value unchanged for criteria without
/// a value list; an empty text for a display value the list does not hold.
TESSARO_DIALOG_EXPORT QString ListenwertSchlüssel(
    const KriterienListe& kriterien, const QString& feldName, const QString& anzeigeWert);

/// The condition of the selection list's search: the search text given (`suchText`; else the
/// search box's `vorgabe`) and the form's hidden condition `unsichtbar`, each translated, both
/// bracketed and joined by AND when both are there. Raises what VorgabeÜbersetzen raises.
TESSARO_DIALOG_EXPORT QString SuchbedingungBilden(const platform::automation::Variant& suchText,
    const QString& vorgabe,
    const QString& unsichtbar,
    const KriterienListe& kriterien);

/// Appends ")" until the text has as many closing as opening brackets.
TESSARO_DIALOG_EXPORT void KlammernSchließen(QString& text);

/// Upper-cases a condition as the controller hands it to the main form; "ß" stays "ß"
/// (QString::toUpper would make it "SS" and change the value searched for).
TESSARO_DIALOG_EXPORT QString GroßSchreiben(const QString& text);

} // namespace kalVORITesVorgabe

} // namespace framework::dialog
