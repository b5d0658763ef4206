// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace dateistatistik
{

/// The start switches of the file statistics, read from the parameter text.
struct StartSchalter
{
    /// "-F(": the search text of the error-message page, from the "(" up to the first ")" and
    /// one character more; nothing else is read then.
    std::optional<QString> fehlSuche;
    /// The text behind "-F" is a bracketed list of message numbers and nothing more; any other
    /// text is refused, not searched in part.
    bool fehlSucheGültig = false;
    /// "-LÜCKE:": open on the file-number page and refresh it; the values below come with it.
    bool lücke = false;
    std::optional<QString> tage; ///< "-TAGE:", the rest of the text
    std::optional<QString> verfahren; ///< "-GV:"
    std::optional<QString> mandant; ///< "-IP:"
    std::optional<QString> gruppe; ///< "-KP:"
    std::optional<QString> lückenIK; ///< "-IK:"
    bool nurIntern = false; ///< "-INTERN:"
    bool nurExtern = false; ///< "-EXTERN:"
};

/// "-F(" is searched as written; "-LÜCKE:" and its sub-switches in the upper-cased text. A
/// value ends before the next "-" (at the end of the text when none follows), trimmed.
StartSchalter StartSchalterLesen(const QString& parameter);

/// Whether a search text may follow "WHERE Nummer IN ": a bracketed list of whole numbers.
bool NummernlisteGültig(const QString& vorgabe);

} // namespace dateistatistik
