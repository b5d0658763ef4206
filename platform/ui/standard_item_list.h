// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QStandardItem;
class QStandardItemModel;

namespace platform::ui
{

/// The items of a combo box kept in the QStandardItemModel its QComboBox builds anyway, with
/// the answers of ListItemModel: text, item data (a long, role ListItemModel::ItemDataRole),
/// the order they were added in or sorted by text without case, enabled and selectable items
/// without children. A box that set a model of its own instead would pay for the switch (the
/// default model's connections taken down, the new one's made) once per box at every start.
class TESSARO_UI_EXPORT StandardItemList
{
public:
    /// The items of `box`, in the model the box was built with.
    explicit StandardItemList(QComboBox* box);

    bool sorted() const { return m_sorted; }
    /// Turning sorting on sorts the present items; the box then chooses its first entry, and an
    /// editable box shows it, as after a reset of its model.
    void setSorted(bool on);
    /// Adds an item at `index` (-1: at the end, or at its sorted place) and answers its index;
    /// error 5 for an index beyond the count.
    int addItem(const QString& text, int index = -1);
    /// Adds items at the end, whether sorted or not, with one insertion notice; answers the last
    /// one's index. Item data beyond `itemData` is 0.
    int appendItems(const QStringList& texts, const QList<qint32>& itemData);
    void removeItem(int index);
    /// Empties the list with one reset notice, keeping the model's one column.
    void clear();
    int count() const;
    QString text(int index) const;
    void setText(int index, const QString& text);
    qint32 itemData(int index) const;
    void setItemData(int index, qint32 value);
    /// Index of the first item whose text equals `text` (without case), or -1.
    int find(const QString& text) const;

private:
    static QStandardItem* neuesItem(const QString& text, qint32 itemData);
    int sortedPosition(const QString& text) const;
    QStandardItem* item(int index) const;
    void checkIndex(int index) const;

    QComboBox* m_box;
    QStandardItemModel* m_model;
    bool m_sorted = false;
};

} // namespace platform::ui
