// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_export.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

namespace platform::ui
{

/// The items of a combo or list box: text and item data (a long), in the order the program added
/// them, or sorted by text without case when `sorted` is set. Programs reach it only through the
/// control's members.
class TESSARO_UI_EXPORT ListItemModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int ItemDataRole = Qt::UserRole + 1;
    /// The order of a sorted list, for combo boxes and list boxes alike: the programs' text order
    /// (without case, punctuation before digits before letters), so that "<alle Mandanten>" or
    /// "<keine Auswahl>" heads a list of entries that begin with an IK.
    static bool sortiertVor(const QString& a, const QString& b);

    explicit ListItemModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ListItemModel)

    bool sorted() const { return m_sorted; }
    /// Turning sorting on sorts the present items.
    void setSorted(bool on);
    /// Adds an item at `index` (-1: at the end, or at its sorted place) and answers its index;
    /// error 5 for an index beyond the count.
    int addItem(const QString& text, int index = -1);
    /// Adds items at the end, whether sorted or not, with one insertion notice; answers the last
    /// one's index. Item data beyond `itemData` is 0.
    int appendItems(const QStringList& texts, const QList<qint32>& itemData);
    void removeItem(int index);
    void clear();
    int count() const { return int(m_items.size()); }
    QString text(int index) const;
    void setText(int index, const QString& text);
    qint32 itemData(int index) const;
    void setItemData(int index, qint32 value);
    /// Index of the first item whose text equals `text` (without case), or -1.
    int find(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Item
    {
        QString text;
        qint32 itemData = 0;
    };
    int sortedPosition(const QString& text) const;
    void checkIndex(int index) const;

    QList<Item> m_items;
    bool m_sorted = false;
};

} // namespace platform::ui
