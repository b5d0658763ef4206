// SPDX-License-Identifier: GPL-3.0-or-later
// Finished document files (PDF, text) go to the printing system as they are: Qt Print Support
// draws pages itself and cannot pass a file on, so the job goes to the library it prints
// through (CUPS), which renders PDF and text files on every printer.
#include "platform/os/system_fehler.h"
#include "platform/print/printers.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace platform::print
{

namespace
{

bool melden(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool PrinterSource::printFile(const QString& deviceName, const QString& path, QString* error)
{
    static QLibrary cups(QStringLiteral("cups"), 2);
    using DateiDrucken = int (*)(const char* drucker, const char* datei, const char* titel, int anzahl, void* optionen);
    using LetzterFehler = const char* (*)();
    const auto drucken = reinterpret_cast<DateiDrucken>(cups.resolve("cupsPrintFile"));
    if (!drucken)
        return melden(error, platform::os::systemFehlerTextDeutsch(cups.errorString()));
    const int auftrag = drucken(deviceName.toLocal8Bit().constData(),
        QFile::encodeName(path).constData(),
        QFileInfo(path).fileName().toUtf8().constData(),
        0,
        nullptr);
    if (auftrag > 0)
        return true;
    const auto letzter = reinterpret_cast<LetzterFehler>(cups.resolve("cupsLastErrorString"));
    return melden(
        error, letzter && letzter() ? QString::fromUtf8(letzter()) : QStringLiteral("Druckauftrag abgelehnt"));
}

bool RecordingPrinterSource::printFile(const QString& deviceName, const QString& path, QString* error)
{
    QFile datei(path);
    if (!datei.open(QIODevice::ReadOnly))
        return melden(error, QStringLiteral("Datei nicht vorhanden: ") + path);
    m_files.push_back({deviceName, path, datei.readAll()});
    return true;
}

} // namespace platform::print
