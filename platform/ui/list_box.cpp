// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/list_box.h"

#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/list_model.h"

#include <QScrollBar>

namespace platform::ui
{

// Keeps the entries in a ListItemModel owned by the box and shows them through a QListView that
// gets the model late, in ansichtAnbinden. Reading and changing entries goes to the model and
// works before that; setting a current entry, a selection or the scroll position attaches the view
// first. Until then ListIndex, Selected and SelCount answer -1, false and 0. Once attached,
// changes in the selection model, by the user or by code, reach fireClick, which m_quiet silences
// while entries are added or removed.
ListBox::ListBox(QWidget* parent)
    : ControlBase<QListView>(parent)
    , m_model(new ListItemModel(this))
{
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMultiSelect(0);
    installKeyBridge(this, this, this);
}

void ListBox::ansichtAnbinden() const
{
    // The view gets the items on its first show or on the first member that reads or sets the
    // current entry, the selection or the view's place: a box that stays hidden, as the drop-down
    // lists of a form do until they are opened, never pays for the model's connections and the
    // selection model. Until then no entry can be current or selected, as with a new box.
    if (m_angebunden)
        return;
    auto* self = const_cast<ListBox*>(this);
    self->m_angebunden = true;
    self->setModel(m_model);
    // Connected only after setModel, which creates the selection model; before it selectionModel()
    // is null.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, self, [self] { self->fireClick(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, self, [self] {
        // With single selection the change of the current entry fires Click itself, and a second
        // one here would double it. In the other modes, toggling the entry that is already current
        // changes only the selection.
        if (self->m_multiSelect != 0)
            self->fireClick();
    });
}

void ListBox::fireClick()
{
    if (!m_quiet)
        runEvent([this] { Q_EMIT Click(); });
}

void ListBox::setMultiSelect(int mode)
{
    m_multiSelect = mode;
    setSelectionMode(mode == 1 ? QAbstractItemView::MultiSelection
            : mode == 2        ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
}

bool ListBox::Sorted() const
{
    return m_model->sorted();
}

void ListBox::setSorted(bool on)
{
    m_model->setSorted(on);
}

void ListBox::AddItem(const QString& text, int index)
{
    const bool was = m_quiet;
    m_quiet = true;
    m_newIndex = m_model->addItem(text, index);
    m_quiet = was;
    // Set again because the grid height comes from the first row: an empty list gets 16 pixels,
    // and only with an entry is there a real height to take.
    if (m_horizontalExtent > 0)
        setHorizontalExtent(m_horizontalExtent);
}

void ListBox::AddItems(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    // A sorted list takes the texts one at a time, since appendItems puts them at the end without
    // looking at the order. m_newIndex is then the place of the last text given.
    if (m_model->sorted()) {
        for (const QString& t : texts)
            AddItem(t);
        return;
    }
    const bool was = m_quiet;
    m_quiet = true;
    m_newIndex = m_model->appendItems(texts, {});
    m_quiet = was;
    if (m_horizontalExtent > 0)
        setHorizontalExtent(m_horizontalExtent);
}

void ListBox::RemoveItem(int index)
{
    const bool was = m_quiet;
    // Removing the current row makes the selection model move to a neighbouring entry, which would
    // fire Click as if that entry had been chosen.
    m_quiet = true;
    m_model->removeItem(index);
    m_quiet = was;
}

void ListBox::Clear()
{
    const bool was = m_quiet;
    m_quiet = true;
    m_model->clear();
    m_quiet = was;
    m_newIndex = -1;
}

int ListBox::ListCount() const
{
    return m_model->count();
}

QString ListBox::List(int index) const
{
    return m_model->text(index);
}

void ListBox::setList(int index, const QString& text)
{
    m_model->setText(index, text);
}

qint32 ListBox::ItemData(int index) const
{
    return m_model->itemData(index);
}

void ListBox::setItemData(int index, qint32 value)
{
    m_model->setItemData(index, value);
}

int ListBox::ListIndex() const
{
    if (!m_angebunden)
        return -1;
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListBox::checkIndex(int index) const
{
    if (index < 0 || index >= ListCount())
        throw controlError(InvalidPropertyArrayIndex);
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        throw controlError(InvalidPropertyValue);
    // With no view attached nothing can be current, so there is nothing to clear and no need to
    // attach it.
    if (index == -1 && !m_angebunden)
        return;
    ansichtAnbinden();
    if (index == -1) {
        selectionModel()->clearCurrentIndex();
        // With single selection, no current entry also means none selected; in the other modes the
        // selected entries are independent of the current one and stay.
        if (m_multiSelect == 0)
            selectionModel()->clearSelection();
        return;
    }
    const QModelIndex target = m_model->index(index);
    if (m_multiSelect == 0)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    scrollTo(target);
}

QString ListBox::Text() const
{
    return m_model->text(ListIndex());
}

bool ListBox::Selected(int index) const
{
    checkIndex(index);
    if (!m_angebunden)
        return false;
    return selectionModel()->isSelected(m_model->index(index));
}

void ListBox::setSelected(int index, bool on)
{
    ansichtAnbinden();
    checkIndex(index);
    const QModelIndex target = m_model->index(index);
    if (m_multiSelect == 0) {
        if (on)
            setListIndex(index);
        else
            selectionModel()->select(target, QItemSelectionModel::Deselect);
        return;
    }
    selectionModel()->select(target, on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
}

int ListBox::SelCount() const
{
    // The selection model does not exist before the view is attached, so it must not be asked.
    if (!m_angebunden)
        return 0;
    return int(selectionModel()->selectedRows().size());
}

int ListBox::TopIndex() const
{
    ansichtAnbinden();
    // The entry under a point just inside the top left corner is the first visible one; an empty
    // list has none there and gives 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index)
{
    ansichtAnbinden();
    checkIndex(index);
    scrollTo(m_model->index(index), QAbstractItemView::PositionAtTop);
}

void ListBox::setHorizontalExtent(int pixels)
{
    ansichtAnbinden();
    m_horizontalExtent = std::max(0, pixels);
    // The list scrolls over the extent: the view's contents are made that wide.
    setHorizontalScrollBarPolicy(
        m_horizontalExtent > viewport()->width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // The range is the part that does not fit: an extent of 300 in a viewport 200 wide gives 0 to
    // 100. With an extent of 0 the empty grid size below returns the entries to their own sizes.
    horizontalScrollBar()->setRange(0, std::max(0, m_horizontalExtent - viewport()->width()));
    setGridSize(
        m_horizontalExtent > 0 ? QSize(m_horizontalExtent, sizeHintForRow(0) > 0 ? sizeHintForRow(0) : 16) : QSize());
}

void ListBox::showEvent(QShowEvent* event)
{
    ansichtAnbinden();
    QListView::showEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    runEvent([this] { Q_EMIT DblClick(); });
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    runEvent([this] { Q_EMIT GotFocus(); });
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    runEvent([this] { Q_EMIT LostFocus(); });
}

} // namespace platform::ui
