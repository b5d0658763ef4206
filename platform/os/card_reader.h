// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>

#include <memory>

namespace platform::os
{
/// The length of the insurance card's fixed-format record.
constexpr int CardRecordLength = 218;

/// A card reader, as the reader library offers it: read the card at a port within two
/// time-outs (seconds) into the record; answer 0, or -1 with a status 1 to 9 on failure.
class TESSARO_OS_EXPORT CardReader
{
public:
    virtual ~CardReader();
    virtual int readCard(int port, int timeout1, int timeout2, QByteArray& record, int& status) = 0;
};

/// The stand-in reader: the platform configuration's key "Datei" in section "Kartenleser"
/// names a file that holds either the 218-byte record (Windows-1252) or one status number
/// 1 to 9 to simulate a failure. No setting or no file: status 3 (no reader attached); a
/// record of another length: status 7 (card faulty).
class TESSARO_OS_EXPORT FileCardReader : public CardReader
{
public:
    int readCard(int port, int timeout1, int timeout2, QByteArray& record, int& status) override;
};

/// The reader in use (the stand-in unless a plug-in was installed).
TESSARO_OS_EXPORT CardReader& cardReader();
/// Installs a reader plug-in; null restores the stand-in.
TESSARO_OS_EXPORT void setCardReader(std::unique_ptr<CardReader> reader);

} // namespace platform::os
