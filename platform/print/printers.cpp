// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/printers.h"

#include "platform/automation/automation_error.h"
#include "platform/print/painter_surface.h"
#include "platform/print/recording_surface.h"

#include <QFileInfo>
#include <QPrinterInfo>

namespace platform::print
{

using platform::automation::AutomationError;

PrinterSource::~PrinterSource() = default;

namespace
{

PrinterInfo infoAus(const QPrinterInfo& drucker)
{
    PrinterInfo info;
    info.DeviceName = drucker.printerName();
    info.PaperSize = drucker.defaultPageSize().id() == QPageSize::Letter ? 1 : 9;
    return info;
}

/// The printers CUPS lists.
class CupsPrinterSource final : public PrinterSource
{
public:
    QList<PrinterInfo> printers() const override
    {
        QList<PrinterInfo> liste;
        for (const QPrinterInfo& drucker : QPrinterInfo::availablePrinters())
            liste << infoAus(drucker);
        return liste;
    }
    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }
    std::unique_ptr<Surface> open(const QString& deviceName) override { return PainterSurface::forPrinter(deviceName); }
};

struct Zustand
{
    std::shared_ptr<PrinterSource> quelle = std::make_shared<CupsPrinterSource>();
    std::shared_ptr<Printer> aktuell;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

[[noreturn]] void keinDrucker()
{
    throw AutomationError(484,
        QStringLiteral("Problem beim Abrufen der Druckerinformationen vom System. Stellen Sie sicher, daß der "
                       "Drucker korrekt eingerichtet ist."),
        QStringLiteral("Printer"));
}

std::shared_ptr<Printer> öffnen(const PrinterInfo& info)
{
    return std::make_shared<Printer>(info, zustand().quelle->open(info.DeviceName));
}

} // namespace

RecordingPrinterSource::RecordingPrinterSource(QStringList names, QString defaultName)
    : m_names(std::move(names))
    , m_default(std::move(defaultName))
{ }

QList<PrinterInfo> RecordingPrinterSource::printers() const
{
    QList<PrinterInfo> liste;
    for (const QString& name : m_names) {
        PrinterInfo info;
        info.DeviceName = name;
        liste << info;
    }
    return liste;
}

std::unique_ptr<Surface> RecordingPrinterSource::open(const QString& deviceName)
{
    auto fläche = std::make_unique<RecordingSurface>();
    m_surfaces.insert(deviceName, fläche.get());
    return fläche;
}

RecordingSurface* RecordingPrinterSource::surface(const QString& deviceName) const
{
    return m_surfaces.value(deviceName, nullptr);
}

void setPrinterSource(std::shared_ptr<PrinterSource> source)
{
    zustand().aktuell.reset();
    zustand().quelle = source ? std::move(source) : std::make_shared<CupsPrinterSource>();
}

QList<PrinterInfo> Printers()
{
    return zustand().quelle->printers();
}

bool printFile(const QString& deviceName, const QString& path, QString* error)
{
    auto melden = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    bool bekannt = false;
    for (const PrinterInfo& info : Printers())
        bekannt = bekannt || info.DeviceName == deviceName;
    if (deviceName.isEmpty() || !bekannt)
        return melden(QStringLiteral("Der Drucker \"") + deviceName + QStringLiteral("\" ist nicht vorhanden."));
    if (!QFileInfo(path).isFile())
        return melden(QStringLiteral("Datei nicht vorhanden: ") + path);
    return zustand().quelle->printFile(deviceName, path, error);
}

QString defaultPrinterName()
{
    return zustand().quelle->defaultPrinter();
}

Printer& currentPrinter()
{
    Zustand& z = zustand();
    if (!z.aktuell) {
        const QString standard = z.quelle->defaultPrinter();
        if (standard.isEmpty())
            keinDrucker();
        PrinterInfo info;
        info.DeviceName = standard;
        for (const PrinterInfo& p : z.quelle->printers())
            if (p.DeviceName == standard)
                info = p;
        z.aktuell = öffnen(info);
    }
    return *z.aktuell;
}

void setCurrentPrinter(const QString& deviceName)
{
    for (const PrinterInfo& p : zustand().quelle->printers())
        if (p.DeviceName == deviceName) {
            zustand().aktuell = öffnen(p);
            return;
        }
    keinDrucker();
}

void setCurrentPrinter(std::shared_ptr<Printer> printer)
{
    zustand().aktuell = std::move(printer);
}

std::shared_ptr<Printer> pdfPrinter(const QString& path)
{
    PrinterInfo info;
    info.DeviceName = QFileInfo(path).fileName();
    return std::make_shared<Printer>(info, PainterSurface::forPdf(path));
}

} // namespace platform::print
