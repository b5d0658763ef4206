// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/standard_item_list.h"

#include "platform/ui/combo_liste.h"
#include "platform/ui/control_error.h"
#include "platform/ui/list_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>

namespace platform::ui
{

StandardItemList::StandardItemList(QComboBox* box)
    : m_box(box)
    , m_model(qobject_cast<QStandardItemModel*>(box->model()))
{ }

QStandardItem* StandardItemList::neuesItem(const QString& text, qint32 itemData)
{
    QStandardItem* neu = neuerListenEintrag(text);
    neu->setData(itemData, ListItemModel::ItemDataRole);
    neu->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
    return neu;
}

int StandardItemList::count() const
{
    return m_model->rowCount();
}

QStandardItem* StandardItemList::item(int index) const
{
    return index >= 0 && index < count() ? m_model->item(index) : nullptr;
}

void StandardItemList::setSorted(bool on)
{
    if (on == m_sorted)
        return;
    m_sorted = on;
    if (!on || count() == 0)
        return;
    // The column goes and comes back sorted, which the box does not hear of, though its choice
    // is gone with it; it then does what a reset of its model makes it do: an editable box
    // empties its line, and the box chooses its first enabled entry.
    QList<QStandardItem*> items = m_model->takeColumn(0);
    std::stable_sort(items.begin(), items.end(), [](const QStandardItem* a, const QStandardItem* b) {
        return ListItemModel::sortiertVor(a->text(), b->text());
    });
    m_model->insertColumn(0, items);
    if (m_box->lineEdit())
        m_box->lineEdit()->setText(QString());
    for (int i = 0; i < count(); ++i)
        if (m_model->item(i)->flags() & Qt::ItemIsEnabled) {
            m_box->setCurrentIndex(i);
            break;
        }
}

int StandardItemList::sortedPosition(const QString& text) const
{
    // The first item after every one that does not sort after `text`, as upper_bound finds it.
    int von = 0;
    int bis = count();
    while (von < bis) {
        const int mitte = von + (bis - von) / 2;
        if (ListItemModel::sortiertVor(text, m_model->item(mitte)->text()))
            bis = mitte;
        else
            von = mitte + 1;
    }
    return von;
}

int StandardItemList::addItem(const QString& text, int index)
{
    if (index < -1 || index > count())
        throw platform::automation::AutomationError::runtime(5);
    const int at = index >= 0 ? index : m_sorted ? sortedPosition(text) : count();
    m_model->insertRow(at, neuesItem(text, 0));
    return at;
}

int StandardItemList::appendItems(const QStringList& texts, const QList<qint32>& itemData)
{
    const int at = count();
    if (texts.isEmpty())
        return at - 1;
    QList<QStandardItem*> items;
    items.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        items.append(neuesItem(texts.at(i), itemData.value(i)));
    m_model->invisibleRootItem()->insertRows(at, items);
    return count() - 1;
}

void StandardItemList::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        throw controlError(InvalidPropertyArrayIndex);
}

void StandardItemList::removeItem(int index)
{
    checkIndex(index);
    m_model->removeRow(index);
}

void StandardItemList::clear()
{
    m_model->clear();
    m_model->setColumnCount(1);
}

QString StandardItemList::text(int index) const
{
    const QStandardItem* i = item(index);
    return i ? i->text() : QString();
}

void StandardItemList::setText(int index, const QString& text)
{
    checkIndex(index);
    QStandardItem* i = m_model->item(index);
    // The model tells a change even to the same text, as the box's users expect (an editable
    // box shows its chosen entry's text again); the standard item would keep quiet about it.
    if (i->text() == text) {
        const QSignalBlocker still(m_model);
        i->setText(text + QLatin1Char('\n'));
    }
    i->setText(text);
}

qint32 StandardItemList::itemData(int index) const
{
    checkIndex(index);
    return m_model->item(index)->data(ListItemModel::ItemDataRole).toInt();
}

void StandardItemList::setItemData(int index, qint32 value)
{
    checkIndex(index);
    // Item data is no text the box shows: it changes without a notice, which would make an
    // editable box show its chosen entry's text over the typed one.
    const QSignalBlocker still(m_model);
    m_model->item(index)->setData(value, ListItemModel::ItemDataRole);
}

int StandardItemList::find(const QString& text) const
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        if (m_model->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace platform::ui
