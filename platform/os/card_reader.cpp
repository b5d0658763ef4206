// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/card_reader.h"

#include "platform/os/event_log.h"
#include "platform/os/paths.h"
#include "platform/os/profile_file.h"

#include <QFile>

namespace platform::os
{
CardReader::~CardReader() = default;

int FileCardReader::readCard(int, int, int, QByteArray& record, int& status)
{
    std::optional<QString> file;
    try {
        file = readProfileString(platformConfigPath(), QStringLiteral("Kartenleser"), QStringLiteral("Datei"));
    } catch (...) {
        platform::os::ausnahmeProtokollieren(QStringLiteral("Datei des Kartenlesers"));
        file.reset();
    }
    if (!file || file->isEmpty()) {
        status = 3;
        return -1;
    }
    QFile f(nativePath(*file));
    if (!f.open(QIODevice::ReadOnly)) {
        status = 3;
        return -1;
    }
    // One byte more than the record is asked for, so that a longer file yields 219 bytes and fails
    // the length test.
    const QByteArray data = f.read(CardRecordLength + 1);
    const QByteArray trimmed = data.trimmed();
    // Only this test uses the trimmed bytes: "3" with a line end gives status 3, while the record
    // keeps its padding.
    if (trimmed.size() == 1 && trimmed.at(0) >= '1' && trimmed.at(0) <= '9') {
        status = trimmed.at(0) - '0';
        return -1;
    }
    if (data.size() != CardRecordLength) {
        status = 7;
        return -1;
    }
    record = data;
    status = 0;
    return 0;
}

namespace
{
std::unique_ptr<CardReader>& installed()
{
    static std::unique_ptr<CardReader> reader;
    return reader;
}
} // namespace

CardReader& cardReader()
{
    static FileCardReader standIn;
    return installed() ? *installed() : standIn;
}

void setCardReader(std::unique_ptr<CardReader> reader)
{
    // The former reader is destroyed here; references taken from cardReader() before end with it.
    installed() = std::move(reader);
}

} // namespace platform::os
