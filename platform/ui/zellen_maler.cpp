// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/zellen_maler.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTextLayout>

#include <climits>
#include <cmath>

namespace platform::ui
{

namespace
{

/// The widest line Qt's text layout knows, in pixels.
constexpr qreal UnbegrenzteZeile = qreal(INT_MAX / 256);

/// Whether `stil` draws item view cells with Qt's common item drawing (Fusion and Windows do;
/// a program style passes them to its base). A style sheet's style has rules of its own.
bool gemeinsameZellen(const QStyle* stil)
{
    if (!stil || stil->inherits("QStyleSheetStyle"))
        return false;
    if (const auto* stellvertreter = qobject_cast<const QProxyStyle*>(stil)) {
        stil = stellvertreter->baseStyle();
        if (!stil || stil->inherits("QStyleSheetStyle") || qobject_cast<const QProxyStyle*>(stil))
            return false;
    }
    const QString name = stil->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

} // namespace

ZellenMaler::ZellenMaler(QObject* parent)
    : QStyledItemDelegate(parent)
{ }

bool ZellenMaler::einfacheZelle(const QStyleOptionViewItem& option)
{
    constexpr auto andereTeile = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator
        | QStyleOptionViewItem::HasDecoration;
    constexpr auto andererZustand = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    return option.widget && (option.text.isEmpty() || (option.features & QStyleOptionViewItem::HasDisplay))
        && !(option.features & andereTeile) && !(option.state & andererZustand) && option.direction == Qt::LeftToRight
        && option.decorationPosition == QStyleOptionViewItem::Left && gemeinsameZellen(option.widget->style());
}

bool ZellenMaler::einfachZeichnen(QPainter* painter, const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    QStyle* stil = widget->style();
    if (option.text.isEmpty()) {
        // An empty cell is its background, as the style draws it.
        painter->save();
        painter->setClipRect(option.rect);
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        painter->restore();
        return true;
    }
    // The text's layout as the style makes it for drawing: one line as wide as the text's room.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);

    // The text's part of the cell (the style's SE_ItemViewItemText): the whole cell, or a box of
    // the text's size placed by the alignment; the text is drawn inside it between margins.
    const int randTeil = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
    const int randText = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    if (!zeile.isValid()) {
        layout.endLayout();
        return false;
    }
    // The style measures the text on a line without bound; a single line has that width on any.
    zeile.setLineWidth(UnbegrenzteZeile);
    if (zeile.textLength() != option.text.size()) {
        layout.endLayout();
        return false;
    }
    const qreal natürlich = zeile.naturalTextWidth();
    const qreal höhe = zeile.height();
    QRect teil = option.rect;
    if (!option.showDecorationSelected) {
        const QSize größe(int(std::ceil(natürlich)) + 2 * randTeil, int(std::ceil(höhe)));
        teil = QStyle::alignedRect(
            option.direction, option.displayAlignment, größe.boundedTo(option.rect.size()), option.rect);
    }
    const QRect textRect = teil.adjusted(randText, 0, -randText, 0);
    // Wider than its room the style elides it, unless eliding is off: then it draws the whole
    // text cut at the cell's edge, as here. A second line it would lay out as well.
    if ((natürlich > textRect.width() && option.textElideMode != Qt::ElideNone) || layout.createLine().isValid()) {
        layout.endLayout();
        return false;
    }
    zeile.setLineWidth(textRect.width());
    zeile.setPosition(QPointF(0, 0));
    layout.endLayout();

    painter->save();
    painter->setClipRect(option.rect);
    stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    QPalette::ColorGroup gruppe = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (gruppe == QPalette::Normal && !(option.state & QStyle::State_Active))
        gruppe = QPalette::Inactive;
    painter->setPen(option.palette.color(gruppe, QPalette::Text));
    // Placed as the style places the layout: at the room's left, its height aligned in the room.
    const QRect platz = QStyle::alignedRect(
        Qt::LayoutDirectionAuto, option.displayAlignment, layout.boundingRect().size().toSize(), textRect);
    layout.draw(painter, QPointF(textRect.x(), platz.top()));
    painter->restore();
    return true;
}

void ZellenMaler::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem zelle = option;
    initStyleOption(&zelle, index);
    if (einfacheZelle(zelle) && !painter->hasClipping() && einfachZeichnen(painter, zelle))
        return;
    const QWidget* widget = zelle.widget;
    QStyle* stil = widget ? widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &zelle, painter, widget);
}

} // namespace platform::ui
