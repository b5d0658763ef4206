// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QStyledItemDelegate>

namespace platform::ui
{

/// Draws a grid's cells as Qt's item delegate does, with the same pixels. Qt's style lays a
/// cell's text out five times for one paint (three times for the parts' rectangles, once to know
/// whether it must be elided, once to draw it). A plain cell — empty, or one line of text that
/// fits (or is cut at the cell's edge where eliding is off); no picture, check box or word wrap;
/// neither selected, focused nor being edited; under a style whose item drawing is Qt's common
/// one — is drawn here with the style's background and its text laid out once, at the place the
/// style would put it. Every other cell goes to the style.
class TESSARO_UI_EXPORT ZellenMaler final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ZellenMaler(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// Whether a cell of `option` (its roles filled in) is drawn here rather than by the style;
    /// the text's fit is checked when the cell is drawn.
    static bool einfacheZelle(const QStyleOptionViewItem& option);
    /// Draws a plain cell (`einfacheZelle`) as the style would; false, with nothing drawn, when
    /// its text is more than one line, or does not fit in the cell and would be elided.
    static bool einfachZeichnen(QPainter* painter, const QStyleOptionViewItem& option);
};

} // namespace platform::ui
