// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"
#include "platform/print/surface.h"

#include <vector>

namespace platform::print
{

/// One drawing call kept by the recording surface, in twips.
struct TESSARO_PRINT_EXPORT DrawingCall
{
    enum class Kind { Text, Line, Rectangle, NewPage, EndDoc, KillDoc };
    Kind kind = Kind::Text;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    QString text = {};
    PrintFont font = {};
    int page = 1; ///< page of the document the call was drawn on
};

/// A printer surface for tests: it keeps every drawing call with its twip coordinates.
///
/// Its measure is fixed so that tests know every position: a character is font size × 10 twips
/// wide (half an em), a line font size × 24 twips high (1.2 em). The page is A4 without margins
/// (11906 × 16838 twips in portrait) unless another size is given.
class TESSARO_PRINT_EXPORT RecordingSurface final : public Surface
{
public:
    explicit RecordingSurface(QSizeF portraitSize = QSizeF(11906, 16838));

    QSizeF pageSize() const override;
    int orientation() const override { return m_orientation; }
    void setOrientation(int orientation) override { m_orientation = orientation; }
    double textWidth(const QString& text, const PrintFont& font) const override;
    double lineHeight(const PrintFont& font) const override;
    void drawText(double x, double y, const QString& text, const PrintFont& font) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRectangle(double x1, double y1, double x2, double y2) override;
    void newPage() override;
    void endDoc() override;
    void killDoc() override;

    /// Every call since the surface was made (or cleared), in order.
    const std::vector<DrawingCall>& calls() const { return m_calls; }
    /// The texts drawn, in order.
    QStringList texts() const;
    /// Documents handed on by endDoc and the pages each had.
    const std::vector<int>& documents() const { return m_documents; }
    void clear();

private:
    void add(DrawingCall call);

    QSizeF m_portrait;
    int m_orientation = 1;
    std::vector<DrawingCall> m_calls;
    std::vector<int> m_documents;
    int m_page = 1;
    bool m_drawn = false;
};

} // namespace platform::print
