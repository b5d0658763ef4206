// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/print/painter_surface.h"

#include "platform/automation/automation_error.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "platform/print/print_support_module.h"
#include "platform/print/qt/qt_export.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

namespace platform::print
{

namespace
{

// Draws documents given in twips onto a `QPrinter`, either a CUPS queue or a PDF file, and exports
// the module through which the rest of the printing code reaches Qt. The first drawing call or
// page break begins a document, and `endDoc` or `killDoc` closes it; the painter object exists
// exactly while a document is open. PDF output goes to a temporary file first, and `endDoc` checks
// it and writes it to the target name. Failures to begin or to write are thrown as automation
// error 482.
constexpr double TwipsJeZoll = 1440.0;

QFont qtSchrift(const PrintFont& font)
{
    QFont f(font.name);
    // Qt accepts only point sizes above zero, so zero and negative sizes become 1. Measuring and
    // drawing both build their font here, which keeps measured widths true to the printed text.
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

/// A file name of the folder no document has taken yet, after the time the document begins.
QString neuePdfDatei(const QString& ordner)
{
    QDir().mkpath(ordner);
    const QString stamm
        = QStringLiteral("Druck ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    QString pfad = QDir(ordner).filePath(stamm + QStringLiteral(".pdf"));
    // A document begun in the same second as one already filed gets " (2)" before the suffix, the
    // next " (3)".
    for (int n = 2; QFileInfo::exists(pfad); ++n)
        pfad = QDir(ordner).filePath(stamm + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").pdf"));
    return pfad;
}

/// Whether the file ends as a complete PDF document does, with its end-of-file mark.
bool pdfVollständig(const QString& pfad)
{
    QFile f(pfad);
    // Only the last 1024 bytes are searched: a file of 5000 bytes is read from offset 3976, one of
    // 500 bytes from its start.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8 || !f.seek(std::max<qint64>(0, f.size() - 1024)))
        return false;
    return f.readAll().contains("%%EOF");
}

} // namespace

/// The painter of the open document, begun with the first drawing call.
struct PainterSurface::Zeichner
{
    QPainter painter;
};

PainterSurface::PainterSurface(std::unique_ptr<QPrinter> printer, QString name, bool pdf)
    : m_printer(std::move(printer))
    , m_name(std::move(name))
    , m_pdf(pdf)
{ }

// The painter must end while its printer still exists. Nothing is written to the target name here,
// since only `endDoc` does that.
PainterSurface::~PainterSurface()
{
    // An unfinished PDF document goes with its temporary file.
    if (m_zeichner)
        m_zeichner->painter.end();
}

namespace
{

/// `grund`: the cause where the failure has no error number (a link that points nowhere).
[[noreturn]] void dateiFehler(const QString& ziel, int nummer, const QString& grund = QString())
{
    // The error number decides first, then the given reason; with neither, the sentence just ends
    // in a full stop.
    const QString ursache = nummer != 0 ? QStringLiteral(": ") + platform::os::systemFehlerText(nummer)
        : grund.isEmpty()               ? QStringLiteral(".")
                                        : QStringLiteral(": ") + grund;
    throw platform::automation::AutomationError(482,
        QStringLiteral("Druckerfehler: Die Datei \"") + ziel + QStringLiteral("\" kann nicht geschrieben werden")
            + ursache,
        QStringLiteral("Printer"));
}

} // namespace

// Begins the document if none is open. `m_zeichner` is set only after every step has succeeded, so
// after a failure the next drawing call starts afresh.
PainterSurface::Zeichner& PainterSurface::zeichner()
{
    if (!m_zeichner) {
        // A folder surface picks a new name for each document. This has to come before the target
        // is remembered below.
        if (!m_ordner.isEmpty())
            m_printer->setOutputFileName(neuePdfDatei(m_ordner));
        // A PDF document is drawn into a temporary file and written to its name whole once it is
        // complete, so that a full disk never leaves a cut document in place of an earlier one
        // and a failed write names its cause (the PDF engine reports none).
        if (m_pdf) {
            // Remembered before the printer is pointed at the temporary file; `endDoc`, `killDoc`
            // and a failed begin put it back.
            m_ziel = m_printer->outputFileName();
            m_teil = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tessaro-druck-XXXXXX.pdf"));
            if (!m_teil->open()) {
                m_teil.reset();
                dateiFehler(m_ziel, errno);
            }
            // Closing keeps the file and its name until the object is destroyed, so the PDF engine
            // can open it by name.
            m_teil->close();
            m_printer->setOutputFileName(m_teil->fileName());
        }
        auto z = std::make_unique<Zeichner>();
        if (!z->painter.begin(m_printer.get())) {
            if (m_pdf) {
                m_printer->setOutputFileName(m_ziel);
                m_teil.reset();
            }
            throw platform::automation::AutomationError(482,
                QStringLiteral("Druckerfehler: Der Drucker \"") + m_name
                    + QStringLiteral("\" kann nicht angesprochen werden."),
                QStringLiteral("Printer"));
        }
        QPen stift(Qt::black);
        // One ninety-sixth of an inch at any resolution: 12.5 device units at 1200 dpi.
        stift.setWidthF(m_printer->resolution() / 96.0);
        z->painter.setPen(stift);
        m_zeichner = std::move(z);
    }
    return *m_zeichner;
}

QSizeF PainterSurface::pageSize() const
{
    const QRectF fläche = m_printer->pageLayout().paintRect(QPageLayout::Point);
    // A point is 20 twips, so a printable width of 595 points gives 11900.
    return {fläche.width() * 20, fläche.height() * 20};
}

int PainterSurface::orientation() const
{
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void PainterSurface::setOrientation(int orientation)
{
    // The page layout stays fixed while a document is open; a call made then has no effect.
    if (!m_zeichner)
        m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

double PainterSurface::textWidth(const QString& text, const PrintFont& font) const
{
    const QFontMetricsF maß(qtSchrift(font), m_printer.get());
    // Device units become twips: 600 units at 1200 dpi are half an inch, or 720 twips.
    return maß.horizontalAdvance(text) * TwipsJeZoll / m_printer->resolution();
}

double PainterSurface::lineHeight(const PrintFont& font) const
{
    const QFontMetricsF maß(qtSchrift(font), m_printer.get());
    return maß.height() * TwipsJeZoll / m_printer->resolution();
}

void PainterSurface::drawText(double x, double y, const QString& text, const PrintFont& font)
{
    QPainter& p = zeichner().painter;
    const double faktor = m_printer->resolution() / TwipsJeZoll;
    const QFont f = qtSchrift(font);
    p.setFont(f);
    const QFontMetricsF maß(f, m_printer.get());
    // `QPainter` places text by its baseline, so the ascent is added to make y the top of the
    // line.
    p.drawText(QPointF(x * faktor, y * faktor + maß.ascent()), text);
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    const double faktor = m_printer->resolution() / TwipsJeZoll;
    zeichner().painter.drawLine(QPointF(x1 * faktor, y1 * faktor), QPointF(x2 * faktor, y2 * faktor));
}

void PainterSurface::drawRectangle(double x1, double y1, double x2, double y2)
{
    const double faktor = m_printer->resolution() / TwipsJeZoll;
    QPainter& p = zeichner().painter;
    p.setBrush(Qt::NoBrush);
    // Normalizing lets the two corners come in any order.
    p.drawRect(QRectF(QPointF(x1 * faktor, y1 * faktor), QPointF(x2 * faktor, y2 * faktor)).normalized());
}

void PainterSurface::newPage()
{
    // The painter must be active before the printer can change pages. As the first call of a
    // document, this leaves an empty first page.
    zeichner();
    m_printer->newPage();
}

void PainterSurface::endDoc()
{
    if (!m_zeichner)
        return;
    // Ending the painter finishes the PDF, so it must come before the file is checked. The
    // document is closed before anything can throw, so a failed write still leaves the surface
    // ready for the next one.
    m_zeichner->painter.end();
    m_zeichner.reset();
    if (m_pdf) {
        // The PDF engine reports no failed write: the document counts only when it ends complete,
        // and it is written to its name with every write checked.
        const std::unique_ptr<QTemporaryFile> teil = std::move(m_teil);
        // Restored before the checks, so an error leaves the printer with its real target. The
        // temporary file now belongs to a local variable and is deleted on every way out.
        m_printer->setOutputFileName(m_ziel);
        if (!teil || !pdfVollständig(teil->fileName()))
            dateiFehler(m_ziel, 0);
        QFile gezeichnet(teil->fileName());
        const QByteArray inhalt = gezeichnet.open(QIODevice::ReadOnly) ? gezeichnet.readAll() : QByteArray();
        int nummer = 0;
        QString grund;
        // Empty content means the finished file could not be read back, and it is reported as a
        // failed write without a number.
        if (inhalt.isEmpty() || !platform::os::writeFileAtomically(m_ziel, inhalt, &grund, &nummer))
            dateiFehler(m_ziel, nummer, grund);
    }
    // Reached only after a successful write, so a failure keeps the name of the document filed
    // before.
    if (!m_ordner.isEmpty())
        m_geschrieben = m_printer->outputFileName();
}

void PainterSurface::killDoc()
{
    if (!m_zeichner)
        return;
    // CUPS drops the job; a PDF file cannot be aborted, so the written file is removed.
    m_printer->abort();
    m_zeichner->painter.end();
    m_zeichner.reset();
    if (m_pdf) {
        // Deletes the partly drawn file. The target name was not touched, so an earlier document
        // there survives.
        m_teil.reset();
        m_printer->setOutputFileName(m_ziel);
    }
}

/// The printing system through Qt Print Support: CUPS (QPrinterInfo) and QPrinter.
class QtPrintSupport final : public PrintSupportModule
{
public:
    QList<PrinterInfo> queues() const override
    {
        QList<PrinterInfo> liste;
        for (const QPrinterInfo& drucker : QPrinterInfo::availablePrinters()) {
            PrinterInfo info;
            info.DeviceName = drucker.printerName();
            // Letter is reported as 1 and every other default size as 9.
            info.PaperSize = drucker.defaultPageSize().id() == QPageSize::Letter ? 1 : 9;
            liste << info;
        }
        return liste;
    }
    QStringList queueNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultQueue() const override { return QPrinterInfo::defaultPrinterName(); }

    std::unique_ptr<Surface> printerSurface(const QString& queueName) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(queueName);
        auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                     : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::NativeFormat);
        // The name is set even when Qt knows no such queue. A printer that cannot be used shows
        // itself when the first drawing call begins the painter.
        printer->setPrinterName(queueName);
        return std::unique_ptr<PainterSurface>(new PainterSurface(std::move(printer), queueName, false));
    }

    std::unique_ptr<Surface> pdfSurface(const QString& path) const override { return pdfFläche(path); }

    std::unique_ptr<Surface> pdfFolderSurface(const QString& folder) const override
    {
        auto fläche = pdfFläche(QString());
        // A set folder makes `zeichner` choose the file name for each document, which is why the
        // path is empty here.
        fläche->m_ordner = folder;
        fläche->m_name = QStringLiteral("PDF");
        return fläche;
    }

private:
    static std::unique_ptr<PainterSurface> pdfFläche(const QString& path)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return std::unique_ptr<PainterSurface>(new PainterSurface(std::move(printer), path, true));
    }
};

} // namespace platform::print

// C linkage keeps the symbol name unmangled, so it can be looked up by name. The module is static
// and stays owned here; callers must not delete it.
extern "C" TESSARO_PRINT_QT_EXPORT const platform::print::PrintSupportModule* tessaro_print_qt_module()
{
    static const platform::print::QtPrintSupport module;
    return &module;
}
