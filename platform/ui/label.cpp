// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/label.h"

#include "platform/ui/key_codes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPicture>
#include <QStyle>
#include <QTextDocument>

namespace platform::ui
{

QString captionDisplayText(const QString& caption)
{
    // Most captions have no access key: they are shown as they are.
    if (!caption.isNull() && !caption.contains(QLatin1Char('&')))
        return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                shown += QLatin1Char('&'), ++i;
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

Label::Label(QWidget* parent)
    : ControlBase<QLabel>(parent)
{
    setMouseTracking(true);
    setAlignment(0);
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(captionDisplayText(caption));
    if (m_autoSize)
        adjustSize();
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        adjustSize();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    setAutoFillBackground(style == 1 && property("tessaroBackColor").isValid());
    setAttribute(Qt::WA_TranslucentBackground, style == 0);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT DblClick();
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    Q_EMIT MouseMove(
        int(event->buttons() & 7), shiftOf(event->modifiers()), pixelsToTwipsX(p.x()), pixelsToTwipsY(p.y()));
}

bool Label::einzeiligerText() const
{
    const QString t = text();
    if (t.isEmpty() || wordWrap() || !pixmap().isNull() || !picture().isNull() || movie())
        return false;
    if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText
        || (textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
        return false;
    // A buddy's access key shows as a mark, which QLabel measures with the text.
    return !buddy() || !t.contains(QLatin1Char('&'));
}

QSize Label::zeilenGröße() const
{
    // QLabel measures a label's text three times for its two hints (at its width, at no width
    // and at the widest); one line of plain text has the same size at every width.
    // Measured again when QLabel measures again: for a new text, font, alignment, margin,
    // indent, contents rectangle or size policy (a new minimum size alone keeps the sizes).
    const QString t = text();
    const QMargins ränder = contentsMargins();
    const int ausrichtung = int(alignment());
    if (m_maß && m_maß->text == t && m_maß->font == font() && m_maß->ränder == ränder && m_maß->politik == sizePolicy()
        && m_maß->rand == margin() && m_maß->einzug == indent() && m_maß->ausrichtung == ausrichtung)
        return m_maß->größe;
    const QFontMetrics fm = fontMetrics();
    const int align = int(QStyle::visualAlignment(t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment()));
    int hextra = 2 * margin();
    int vextra = hextra;
    int m = indent();
    if (m < 0 && frameWidth())
        m = fm.horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    if (m > 0) {
        if ((align & Qt::AlignLeft) || (align & Qt::AlignRight))
            hextra += m;
        if ((align & Qt::AlignTop) || (align & Qt::AlignBottom))
            vextra += m;
    }
    // QLabel measures (and draws) with its tabs expanded to the font's tab stops.
    const int flags = (align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    const int w = (minimumWidth() > 0 ? minimumWidth() : 2000) - (hextra + ränder.left() + ränder.right());
    const QRect br = fm.boundingRect(0, 0, w, 2000, flags, t);
    const QSize größe = (QSize(br.width() + hextra, br.height() + vextra)
        + QSize(ränder.left() + ränder.right(), ränder.top() + ränder.bottom()))
                            .expandedTo(minimumSize());
    m_maß = Maß {t, font(), ränder, sizePolicy(), margin(), indent(), ausrichtung, größe};
    return größe;
}

QSize Label::sizeHint() const
{
    if (!einzeiligerText())
        return QLabel::sizeHint();
    ensurePolished();
    return zeilenGröße();
}

QSize Label::minimumSizeHint() const
{
    if (!einzeiligerText())
        return QLabel::minimumSizeHint();
    ensurePolished();
    return zeilenGröße();
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange
        || event->type() == QEvent::ContentsRectChange)
        m_maß.reset();
    QLabel::changeEvent(event);
}

} // namespace platform::ui
