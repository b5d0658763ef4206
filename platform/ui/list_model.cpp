// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/list_model.h"

#include "platform/automation/text_compare.h"
#include "platform/ui/control_error.h"

#include <algorithm>

namespace platform::ui
{

// Holds the entries of a list, each a text with a number, as a flat Qt model. Rows are added and
// removed between begin and end notices, which let attached views keep their current entry and
// selection on the right rows. Sorting rests on sortiertVor: setSorted orders what is there, and
// addItem without an index looks up the place for a new text, while appendItems and insertRows do
// not look at the order. Index errors are thrown before a notice begins, so views are not left in
// the middle of a change.
ListItemModel::ListItemModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void ListItemModel::setSorted(bool on)
{
    if (on == m_sorted)
        return;
    m_sorted = on;
    // Switching sorting off leaves the entries where they are.
    if (!on)
        return;
    beginResetModel();
    // Stable, so entries that compare equal keep their order. The reset around it makes attached
    // views drop their current entry and selection.
    std::stable_sort(
        m_items.begin(), m_items.end(), [](const Item& a, const Item& b) { return sortiertVor(a.text, b.text); });
    endResetModel();
}

bool ListItemModel::sortiertVor(const QString& a, const QString& b)
{
    return platform::automation::compareText(a, b) < 0;
}

int ListItemModel::sortedPosition(const QString& text) const
{
    // upper_bound gives the place after entries that compare equal, so equal texts stay in the
    // order they were added: a second B into A, B, C goes to 2. The binary search needs the
    // entries in sortiertVor order.
    const auto it = std::upper_bound(m_items.begin(), m_items.end(), text, [](const QString& t, const Item& item) {
        return sortiertVor(t, item.text);
    });
    return int(it - m_items.begin());
}

int ListItemModel::addItem(const QString& text, int index)
{
    if (index < -1 || index > count())
        throw platform::automation::AutomationError::runtime(5);
    const int at = index >= 0 ? index : m_sorted ? sortedPosition(text) : count();
    beginInsertRows({}, at, at);
    m_items.insert(at, Item {text, 0});
    endInsertRows();
    return at;
}

int ListItemModel::appendItems(const QStringList& texts, const QList<qint32>& itemData)
{
    const int at = count();
    // The result is the last row even when nothing is added, so -1 for an empty list.
    if (texts.isEmpty())
        return at - 1;
    // The last row is inclusive: three texts after two entries are rows 2 to 4.
    beginInsertRows({}, at, at + int(texts.size()) - 1);
    m_items.reserve(at + texts.size());
    // value(i) gives 0 past the end of itemData, so that list may be shorter than the texts or
    // empty.
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_items.append(Item {texts.at(i), itemData.value(i)});
    endInsertRows();
    return count() - 1;
}

void ListItemModel::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        throw controlError(InvalidPropertyArrayIndex);
}

void ListItemModel::removeItem(int index)
{
    checkIndex(index);
    beginRemoveRows({}, index, index);
    m_items.removeAt(index);
    endRemoveRows();
}

void ListItemModel::clear()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

QString ListItemModel::text(int index) const
{
    // Does not throw for a bad index as itemData does: ListBox::Text passes -1 when no entry is
    // current and gets an empty text.
    return index >= 0 && index < count() ? m_items.at(index).text : QString();
}

void ListItemModel::setText(int index, const QString& text)
{
    checkIndex(index);
    m_items[index].text = text;
    Q_EMIT dataChanged(this->index(index), this->index(index));
}

qint32 ListItemModel::itemData(int index) const
{
    checkIndex(index);
    return m_items.at(index).itemData;
}

void ListItemModel::setItemData(int index, qint32 value)
{
    checkIndex(index);
    m_items[index].itemData = value;
}

int ListItemModel::find(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items.at(i).text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ListItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Item& item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item.text;
    case ItemDataRole:
        return item.itemData;
    default:
        return {};
    }
}

bool ListItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= count())
        return false;
    Item& item = m_items[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        item.text = value.toString();
    else if (role == ItemDataRole)
        item.itemData = value.toInt();
    else
        return false;
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

bool ListItemModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // The parameter count hides the method of that name, hence this->count(). A row equal to it is
    // valid and appends.
    if (parent.isValid() || row < 0 || row > this->count() || count <= 0)
        return false;
    beginInsertRows({}, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(row, Item {});
    endInsertRows();
    return true;
}

bool ListItemModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row + count > this->count() || count <= 0)
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    return true;
}

Qt::ItemFlags ListItemModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace platform::ui
