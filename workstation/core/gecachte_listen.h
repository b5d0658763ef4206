// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "workstation/core/core_export.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>

namespace workstation
{

/// Calls the server session's member of the same name with a request list.
using ListenAufruf = std::function<platform::automation::Variant(const platform::automation::Variant& anfrage)>;

/// The catalogue and key-list caches of one session object (one dialog).
struct ListenCaches
{
    /// catalogue name (case-folded) → key → entry; the key "*" marks a catalogue loaded in full.
    QHash<QString, QMap<QString, platform::automation::Variant>> kataloge;
    bool katalogeAngelegt = false;
    /// directory identifier (case-folded) → key list
    QHash<QString, platform::automation::Variant> schluessel;
};

/// `IKInfo`: the information on each institution code at its position; only codes the
/// workstation-wide cache lacks go to the server.
TESSARO_WORKSTATION_CORE_EXPORT platform::automation::Variant IKInfo(const platform::automation::Variant& iken,
    QHash<QString, platform::automation::Variant>& cache,
    const ListenAufruf& server,
    const std::function<void()>& verbindungPruefen);

/// `KatalogListe`: the catalogue entries asked for by (catalogue, key) pairs; "*" asks for all.
TESSARO_WORKSTATION_CORE_EXPORT platform::automation::Variant KatalogListe(
    const platform::automation::Variant& kataloge,
    ListenCaches& caches,
    const ListenAufruf& server,
    const std::function<void()>& verbindungPruefen);

/// `SchluesselListe`: the key lists of the named directories and of every directory their keys
/// refer to, each once.
TESSARO_WORKSTATION_CORE_EXPORT platform::automation::Variant SchluesselListe(
    const platform::automation::Variant& schluessel,
    ListenCaches& caches,
    const ListenAufruf& server,
    const std::function<void()>& verbindungPruefen);

} // namespace workstation
