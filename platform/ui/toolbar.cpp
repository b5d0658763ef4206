// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/toolbar.h"

#include "platform/automation/coerce.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/image_list.h"
#include "platform/ui/inhalt_rollen.h"

#include <QAction>
#include <QEvent>
#include <QWidgetAction>

namespace platform::ui
{

using platform::automation::Variant;

// Builds a toolbar from buttons that each own one QAction; m_buttons holds them in position order
// and the QToolBar shows their actions in the same order. Adding, removing and clearing change
// both together. A click goes from the action to buttonTriggered, which settles the pressed states
// and then sends ButtonClick through runEvent. Images are resolved late: a button stores its image
// value, and applyImage looks it up in the list that was handed over or that imageList finds by
// name.
ToolbarButton::ToolbarButton(Toolbar* toolbar, const QString& key, int style)
    : QObject(toolbar)
    , m_toolbar(toolbar)
    , m_key(key)
    , m_style(style)
{
    // Separators and placeholders get actions of their own, so they hold a position like any
    // button, but only the last branch connects its action to buttonTriggered.
    if (style == Separator) {
        m_action = new QAction(this);
        m_action->setSeparator(true);
    } else if (style == Placeholder) {
        auto* space = new QWidgetAction(this);
        auto* blank = new QWidget();
        blank->setFixedWidth(8);
        space->setDefaultWidget(blank);
        m_action = space;
    } else {
        m_action = new QAction(key, this);
        m_action->setCheckable(style == Check || style == ButtonGroup);
        AktionVerbinden(m_action, this, [this] { m_toolbar->buttonTriggered(this); });
    }
}

int ToolbarButton::Index() const
{
    return m_toolbar->indexOf(this);
}

QString ToolbarButton::Caption() const
{
    // Read from the property and not from the action's text, because a button without a caption
    // has its key as text.
    return m_action->property("tessaroCaption").toString();
}

void ToolbarButton::setCaption(const QString& caption)
{
    m_action->setProperty("tessaroCaption", caption);
    m_action->setText(caption);
    m_action->setIconText(caption);
}

QString ToolbarButton::ToolTipText() const
{
    return m_action->property("tessaroToolTip").toString();
}

void ToolbarButton::setToolTipText(const QString& text)
{
    m_action->setProperty("tessaroToolTip", text);
    m_action->setToolTip(text);
}

void ToolbarButton::setImage(const Variant& image)
{
    m_image = image;
    applyImage();
}

void ToolbarButton::applyImage()
{
    platform::ui::ImageList* images = m_toolbar->imageList();
    if (!images || m_style == Separator || m_style == Placeholder)
        return;
    QPixmap picture;
    // A string is a key, anything else not empty a 1-based index; a miss leaves the picture null,
    // which clears the icon.
    if (m_image.isString() && !m_image.asString().isEmpty()) {
        const int index = images->IndexOf(m_image.asString());
        if (index > 0)
            picture = images->ListImage(index);
    } else if (!m_image.isString() && !m_image.isEmpty()) {
        const int index = platform::automation::toLong(m_image);
        if (index >= 1 && index <= images->Count())
            picture = images->ListImage(index);
    }
    m_action->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void ToolbarButton::setValue(int value)
{
    m_value = value == 0 ? 0 : 1;
    if (m_style == Separator || m_style == Placeholder)
        return;
    // A pressed plain button shows down; it does not toggle when clicked.
    m_action->setCheckable(m_style == Check || m_style == ButtonGroup || m_value == 1);
    m_action->setChecked(m_value == 1);
}

bool ToolbarButton::Enabled() const
{
    return m_action->isEnabled();
}

void ToolbarButton::setEnabled(bool on)
{
    m_action->setEnabled(on);
}

void ToolbarButton::setVisible(bool on)
{
    m_visible = on;
    m_action->setVisible(on);
}

void ToolbarButton::setWidth(int twips)
{
    m_width = twips;
    if (auto* space = qobject_cast<QWidgetAction*>(m_action))
        space->defaultWidget()->setFixedWidth(std::max(0, twipsToPixelsX(twips)));
}

Toolbar::Toolbar(QWidget* parent)
    : ControlBase<QToolBar>(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void Toolbar::setButtons(const QStringList& entries)
{
    m_spec = entries;
    ClearButtons();
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        const QString key = parts.value(0);
        const int style = parts.value(1).toInt();
        const QString image = parts.value(2);
        // A number in the image field becomes an index and other text a key, since applyImage
        // takes a string as a key. "open|0|3|Open file|Open" gives key open, style 0, image 3,
        // that tooltip and caption Open; for "|3" value() returns empty strings for the absent
        // fields, so the image is 0.
        bool numeric = false;
        const int imageIndex = image.toInt(&numeric);
        ToolbarButton* button = AddButton(0,
            key,
            parts.value(4),
            style,
            image.isEmpty() ? Variant(0)
                : numeric   ? Variant(imageIndex)
                            : Variant(image));
        button->setToolTipText(parts.value(3));
    }
}

void Toolbar::setImageListName(const QString& name)
{
    m_imageListName = name;
    m_images = nullptr;
}

void Toolbar::setImageList(platform::ui::ImageList* images)
{
    m_images = images;
    for (ToolbarButton* b : m_buttons)
        b->applyImage();
}

// Searches the window by name on first use and keeps the result; a failed search is repeated at
// the next call, so the list may be created after the buttons.
platform::ui::ImageList* Toolbar::imageList() const
{
    if (!m_images && !m_imageListName.isEmpty() && window())
        const_cast<Toolbar*>(this)->m_images = window()->findChild<platform::ui::ImageList*>(m_imageListName);
    return m_images;
}

void Toolbar::setAlign(int align)
{
    m_align = align;
    if (parentWidget()) {
        parentWidget()->installEventFilter(this);
        followParent();
    }
}

void Toolbar::followParent()
{
    if (m_align == 0 || !parentWidget())
        return;
    const int h = sizeHint().height();
    // The part of the container seen: a scrolled form keeps its bars at the window's edges.
    const QRect area = SichtbarerBereich(parentWidget());
    // QRect::bottom() is top + height - 1, hence the + 1: an area from y 0 with height 300 and a
    // bar of 28 gives 299 + 1 - 28 = 272.
    setGeometry(area.x(), m_align == 2 ? area.bottom() + 1 - h : area.y(), area.width(), h);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || SichtbarerBereichGeändert(event)))
        followParent();
    // The list may have been absent from the window when the buttons got their images, so they are
    // looked up again when the container is shown.
    if (event->type() == QEvent::Show && watched == parentWidget())
        for (ToolbarButton* b : m_buttons)
            b->applyImage();
    return QToolBar::eventFilter(watched, event);
}

ToolbarButton* Toolbar::Buttons(int index) const
{
    if (index < 1 || index > ButtonCount())
        throw controlError(CollectionIndexOutOfBounds);
    return m_buttons.at(index - 1);
}

ToolbarButton* Toolbar::Buttons(const QString& key) const
{
    for (ToolbarButton* b : m_buttons)
        if (!key.isEmpty() && b->Key().compare(key, Qt::CaseInsensitive) == 0)
            return b;
    throw controlError(CollectionElementNotFound);
}

ToolbarButton* Toolbar::AddButton(
    int index, const QString& key, const QString& caption, int style, const Variant& image)
{
    // Both checks come before the button is made, so a throw here leaves the toolbar as it was.
    // With 3 buttons, index 0 and 4 both append, and 2 puts the new one at list position 1, before
    // the former second.
    if (index < 0 || index > ButtonCount() + 1)
        throw controlError(CollectionIndexOutOfBounds);
    if (!key.isEmpty())
        for (ToolbarButton* b : m_buttons)
            if (b->Key().compare(key, Qt::CaseInsensitive) == 0)
                throw controlError(CollectionKeyNotUnique);
    auto* button = new ToolbarButton(this, key, style);
    const int at = index == 0 ? ButtonCount() : index - 1;
    m_buttons.insert(at, button);
    if (!caption.isEmpty())
        button->setCaption(caption);
    button->setImage(image);
    // Only the new button's action is placed: re-adding every action made each button a new
    // tool button, so that filling a toolbar built its buttons quadratically often.
    insertAction(at + 1 < m_buttons.size() ? m_buttons.at(at + 1)->action() : nullptr, button->action());
    knopfStilSetzen();
    return button;
}

void Toolbar::RemoveButton(int index)
{
    ToolbarButton* button = Buttons(index);
    m_buttons.removeAt(index - 1);
    removeAction(button->action());
    // Deleted only from the event loop, so a ButtonClick handler can remove the button whose click
    // it is handling; the action is its child and goes with it.
    button->deleteLater();
}

void Toolbar::ClearButtons()
{
    for (ToolbarButton* b : m_buttons) {
        removeAction(b->action());
        b->deleteLater();
    }
    m_buttons.clear();
}

void Toolbar::knopfStilSetzen()
{
    setToolButtonStyle(
        std::any_of(m_buttons.begin(), m_buttons.end(), [](ToolbarButton* b) { return !b->Caption().isEmpty(); })
            ? Qt::ToolButtonTextUnderIcon
            : Qt::ToolButtonIconOnly);
}

int Toolbar::indexOf(const ToolbarButton* button) const
{
    return int(m_buttons.indexOf(const_cast<ToolbarButton*>(button))) + 1;
}

void Toolbar::buttonTriggered(ToolbarButton* button)
{
    switch (button->Style()) {
    case ToolbarButton::Check:
        button->setValue(button->action()->isChecked() ? 1 : 0);
        break;
    case ToolbarButton::ButtonGroup: {
        // The adjacent group buttons release when one is pressed.
        const int at = indexOf(button) - 1;
        // Both loops stop at the first button of another style, so that button divides groups:
        // with styles 2, 2, 0, 2 a click on the second releases the first and leaves the fourth
        // alone.
        for (int i = at - 1; i >= 0 && m_buttons.at(i)->Style() == ToolbarButton::ButtonGroup; --i)
            m_buttons.at(i)->setValue(0);
        for (int i = at + 1; i < ButtonCount() && m_buttons.at(i)->Style() == ToolbarButton::ButtonGroup; ++i)
            m_buttons.at(i)->setValue(0);
        // Set even when the button was already down, so a second click does not release it.
        button->setValue(1);
        break;
    }
    default:
        // Puts the stored value back on the action, since a click toggles it while the button is
        // pressed and thus checkable.
        button->setValue(button->Value());
        break;
    }
    runEvent([this, button] { Q_EMIT ButtonClick(button); });
}

} // namespace platform::ui
