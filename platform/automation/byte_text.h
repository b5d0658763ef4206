// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"

#include <QByteArray>
#include <QString>

namespace platform::automation
{

/// Texts that carry bytes (digests, files read whole, fetched modules) are the Windows-1252
/// decoding of the bytes, one character per byte. The five bytes Windows-1252 leaves unassigned
/// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 … themselves, so every byte value survives.
TESSARO_AUTOMATION_EXPORT QString bytesToText(const QByteArray& bytes);
TESSARO_AUTOMATION_EXPORT QString bytesToText(const char* data, qsizetype size);

/// The exact inverse of bytesToText. A character that no byte decodes to becomes "?" and, when
/// `ok` is given, sets it to false.
TESSARO_AUTOMATION_EXPORT QByteArray textToBytes(const QString& text, bool* ok = nullptr);

/// The byte a character stands for, or -1 when no byte decodes to it.
TESSARO_AUTOMATION_EXPORT int byteOfChar(char16_t c);

} // namespace platform::automation
