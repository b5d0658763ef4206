// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QList>

namespace platform::ui
{
class TextBox;
}

namespace eln
{

using platform::automation::Variant;

/// The message module of the nursing-care billing messages (section 105 in the XML form): the
/// error grid with the columns of the transfer files, the sending side of the kinds, and the
/// document identifiers of the "DOK" segment.
class KALVORITesDialogNachricht105 final : public framework::message::StandardNachrichtenModul
{
public:
    KALVORITesDialogNachricht105();

    /// "KH" for the provider's billing and summary kinds, "KK" for the insurer's payment, "FEHL"
    /// for error messages, "" for every other kind.
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// One row per error: elements 2 to 4, the first 70 characters of the text (element 5),
    /// then elements 6 to 11.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// The nursing-care programs have no insurer error grid: always the empty position.
    Variant FehlerPositionKKLesen() override;

    /// Elements 2 to 4 of the "DOK" segment into the three fields.
    static void DokumentIDFüllen(const Variant& segment, const QList<platform::ui::TextBox*>& felder);
    /// The "elnDOK" segment of the three fields.
    static Variant DokumentIDAuslesen(const QList<platform::ui::TextBox*>& felder);
};

} // namespace eln
