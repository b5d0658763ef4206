// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the dispatch statistics' main form share.
#pragma once

#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QString>

namespace versandstatistik::intern
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
using listenvorlage::element;
using listenvorlage::elementAn;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// Whether the session grants the right `name`.
inline bool recht(const char* name)
{
    return wahrVon(D::SitzungsEigenschaft(QString::fromUtf8(name)));
}

} // namespace versandstatistik::intern
