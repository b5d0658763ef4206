// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

namespace platform::ui
{
class Grid;
}

namespace framework::message
{

using platform::automation::Variant;

/// The per-procedure message module of a message dialog program (section 301, 302, 105 …).
/// The common module calls exactly these four routines; each program installs one
/// implementation with `NachrichtenModulSetzen`.
class TESSARO_MESSAGE_EXPORT NachrichtenModul
{
public:
    virtual ~NachrichtenModul();
    /// Clears the error grid and lays out its header: "Nr" fixed when the grid has a fixed
    /// column, then "Typ", "Pos.", "Feld", the text column, "Code" and the procedure's own.
    virtual void FehlerGridInitialisieren(platform::ui::Grid* grid) = 0;
    /// "KH" or "KK": the side that sends messages of this kind; "FEHL" for error messages;
    /// any other text when no direction rule applies.
    virtual QString NachrichtenTypSeite(const QString& kennung) = 0;
    /// Shows the pre-check errors (a 1-based list) in `grdFehler`; the empty list leaves no rows.
    virtual void PrüfFehlerÜbernehmen(const Variant& fehlerListe) = 0;
    /// The position of the selected row of `grdFehlerKK`, or the empty position.
    virtual Variant FehlerPositionKKLesen() = 0;
};

/// The module of the program; nullptr until one is installed (the common module then raises an
/// error when it needs it).
TESSARO_MESSAGE_EXPORT void NachrichtenModulSetzen(NachrichtenModul* modul);
TESSARO_MESSAGE_EXPORT NachrichtenModul& Nachrichtenmodul();

/// The common shape of a message module that most procedures share: the error grid with a
/// fixed "Nr" column and the given further columns after "Typ", "Pos.", "Feld", "Text",
/// "Code"; the errors in one row each (elements 2 to 6 and then the details from element 7);
/// the insurer error grid with tag, position and field in columns 0 to 2. A procedure module
/// derives from it and keeps only its side rule and its own columns as code.
class TESSARO_MESSAGE_EXPORT StandardNachrichtenModul : public NachrichtenModul
{
public:
    explicit StandardNachrichtenModul(QStringList weitereSpalten = {});
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    Variant FehlerPositionKKLesen() override;

private:
    QStringList m_weitereSpalten;
};

} // namespace framework::message
