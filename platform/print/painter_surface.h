// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"
#include "platform/print/surface.h"

#include <memory>

class QPrinter;
class QTemporaryFile;

namespace platform::print
{

/// The drawing surface of a real printer or a PDF file, over Qt Print Support: the same
/// drawing calls go to a CUPS queue or into a PDF file. Twips become device units at the
/// printer's resolution; text is measured in the printer's own font metrics. Its members live in
/// the printing library (platform/print/print_support_module.h), which the factories load on
/// their first call, and hand the surface over as a Surface: outside that library nothing needs
/// this class's own vtable or type information.
class TESSARO_PRINT_EXPORT PainterSurface : public Surface
{
public:
    /// A surface printing to the CUPS queue of that name.
    static std::unique_ptr<Surface> forPrinter(const QString& queueName);
    /// A surface writing its documents into a PDF file (A4); each document replaces the file.
    static std::unique_ptr<Surface> forPdf(const QString& path);
    /// A surface writing each document into a new PDF file of that folder (A4), named by the
    /// time it begins; the folder is created with the first document.
    static std::unique_ptr<Surface> forPdfFolder(const QString& folder);
    ~PainterSurface() override;

    QSizeF pageSize() const override;
    int orientation() const override;
    void setOrientation(int orientation) override;
    double textWidth(const QString& text, const PrintFont& font) const override;
    double lineHeight(const PrintFont& font) const override;
    void drawText(double x, double y, const QString& text, const PrintFont& font) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRectangle(double x1, double y1, double x2, double y2) override;
    void newPage() override;
    void endDoc() override;
    void killDoc() override;
    QString writtenFile() const override { return m_geschrieben; }

    QPrinter& printer() { return *m_printer; }

private:
    friend class QtPrintSupport; // builds the surfaces in the printing library
    PainterSurface(std::unique_ptr<QPrinter> printer, QString name, bool pdf);
    struct Zeichner;
    Zeichner& zeichner();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<Zeichner> m_zeichner;
    QString m_name; ///< the queue or the PDF file
    bool m_pdf = false;
    QString m_ordner; ///< the folder that takes a new PDF file per document, or empty
    QString m_ziel; ///< the PDF file the document goes to; drawn into `m_teil` first
    std::unique_ptr<QTemporaryFile> m_teil; ///< the open document's PDF, until it is put in place
    QString m_geschrieben; ///< the file of that folder the last ended document went into
};

} // namespace platform::print
