// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

class QWidget;

namespace otherprovbilling
{

/// The form a single voucher returns to (`oForm`): it takes the FKT array built on saving,
/// stores the voucher's case and refreshes its case list; it is disabled while the voucher is
/// open and enabled again when the voucher closes.
class BelegZiel
{
public:
    virtual ~BelegZiel() = default;
    virtual void setVFKT(const platform::automation::Variant& fkt) = 0;
    virtual void FormularSchliessen() = 0;
    virtual void AbrechnubgsFallSpeichern() = 0;
    virtual QWidget* zielFenster() = 0;
};

} // namespace otherprovbilling
