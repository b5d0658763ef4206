// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace platform::server::rehaxml
{

/// A rehabilitation XML variant's name taken apart: "ABE_KV11" is the type "ABE" of the family
/// "KV" in format version 11.
struct Variante
{
    QString art;
    QString familie;
    int version = 0;

    /// The type code with its family ("ABE_KV"), to which the version is appended.
    QString typ() const;
};
Variante variante(const QString& kennung);

/// The demo messages of a builder table: the segments of one variant, by the variant's name.
using Segmente = std::vector<platform::automation::Variant>;
using Bauer = std::pair<const char*, Segmente (*)()>;

/// The message of the builder named `kennung`; without one, that of `sonst` (the builders that
/// follow the version), which gives none (empty) for a variant it has no message of.
Segmente gebaut(
    std::span<const Bauer> bauer, const QString& kennung, const std::function<Segmente(const Variante&)>& sonst);

} // namespace platform::server::rehaxml
