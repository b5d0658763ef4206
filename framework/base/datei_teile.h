// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QString>

#include <functional>

namespace framework::base
{

/// Texts longer than this many characters go to the server in parts: one request carries at
/// most 64 MiB, and a character travels as two bytes.
inline constexpr qsizetype kDateiTeilZeichen = qsizetype(8) * 1024 * 1024;

/// Hands a file text to the server for `Einlesen`: a short text is answered unchanged and goes
/// with the call as before; a long one is sent part by part through `teilSenden` (which calls
/// the server's `DateiTeilAnhängen`), and the empty text is answered, with which `Einlesen`
/// reads the parts.
TESSARO_BASE_EXPORT QString DateiInTeilenÜbergeben(
    const QString& text, const std::function<void(const QString& teil)>& teilSenden);

} // namespace framework::base
