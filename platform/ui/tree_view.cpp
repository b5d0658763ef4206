// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/tree_view.h"

#include "platform/automation/coerce.h"
#include "platform/ui/control_error.h"
#include "platform/ui/events.h"
#include "platform/ui/image_list.h"

#include <QHeaderView>

namespace platform::ui
{

using platform::automation::Variant;

namespace
{

// Gives a QTreeWidget nodes that can be reached by key or by the order they were added. TreeNode
// is a handle of view and item pointer that owns nothing; key and tag live in the item's data
// under the two roles below. TreeView keeps two records beside the widget: m_keys from folded key
// to item, and m_order in the order of adding. Add fills them and forget takes items out before
// they are deleted, so the records must change together with the tree.
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int TagRole = Qt::UserRole + 2;

// Lookup, insertion and removal in m_keys all go through here, so "Root" and "ROOT" are the same
// key; the item's data keeps the spelling given.
QString foldKey(const QString& key)
{
    return key.toCaseFolded();
}

} // namespace

QString TreeNode::Key() const
{
    return m_item ? m_item->data(0, KeyRole).toString() : QString();
}

QString TreeNode::Text() const
{
    return m_item ? m_item->text(0) : QString();
}

void TreeNode::setText(const QString& text)
{
    if (m_item)
        m_item->setText(0, text);
}

int TreeNode::Index() const
{
    return m_view && m_item ? m_view->indexOf(m_item) : 0;
}

TreeNode TreeNode::Parent() const
{
    return TreeNode(m_view, m_item ? m_item->parent() : nullptr);
}

int TreeNode::Children() const
{
    return m_item ? m_item->childCount() : 0;
}

TreeNode TreeNode::Child() const
{
    return TreeNode(m_view, m_item && m_item->childCount() > 0 ? m_item->child(0) : nullptr);
}

TreeNode TreeNode::Next() const
{
    if (!m_item)
        return {};
    QTreeWidgetItem* parent = m_item->parent();
    if (parent) {
        const int i = parent->indexOfChild(m_item);
        return TreeNode(m_view, i + 1 < parent->childCount() ? parent->child(i + 1) : nullptr);
    }
    // Top-level items have no parent item, so their siblings come from the view; topLevelItem
    // returns null past the last one, which makes a null node.
    const int i = m_view->indexOfTopLevelItem(m_item);
    return TreeNode(m_view, m_view->topLevelItem(i + 1));
}

bool TreeNode::Expanded() const
{
    return m_item && m_item->isExpanded();
}

void TreeNode::setExpanded(bool on)
{
    if (m_item)
        m_item->setExpanded(on);
}

bool TreeNode::Selected() const
{
    return m_item && m_item->isSelected();
}

void TreeNode::setSelected(bool on)
{
    if (!m_item)
        return;
    // SelectedItem reads the current item, so selecting a node has to make it current too.
    if (on)
        m_view->setCurrentItem(m_item);
    m_item->setSelected(on);
}

Variant TreeNode::Tag() const
{
    return m_item ? m_item->data(0, TagRole).value<Variant>() : Variant();
}

void TreeNode::setTag(const Variant& tag)
{
    if (m_item)
        m_item->setData(0, TagRole, QVariant::fromValue(tag));
}

void TreeNode::setImage(const Variant& image)
{
    if (!m_item || !m_view || m_view->imageListName().isEmpty())
        return;
    auto* images = m_view->window()->findChild<ImageList*>(m_view->imageListName());
    if (!images)
        return;
    int index = 0;
    if (image.isString())
        index = images->IndexOf(image.asString());
    else if (!image.isEmpty())
        index = platform::automation::toLong(image);
    if (index >= 1 && index <= images->Count())
        m_item->setIcon(0, QIcon(images->ListImage(index)));
}

TreeView::TreeView(QWidget* parent)
    : ControlBase<QTreeWidget>(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        runEvent([this, item] { Q_EMIT NodeClick(TreeNode(this, item)); });
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        runEvent([this, item] { Q_EMIT Expand(TreeNode(this, item)); });
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        runEvent([this, item] { Q_EMIT Collapse(TreeNode(this, item)); });
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { runEvent([this] { Q_EMIT DblClick(); }); });
    installKeyBridge(this, this, this);
}

// Gives null for no relative, which Add takes as the root. A string is taken as a key, so "3" is
// not position 3, and a failed lookup throws from Nodes.
QTreeWidgetItem* TreeView::resolve(const Variant& relative) const
{
    if (relative.isMissing() || relative.isEmpty())
        return nullptr;
    if (relative.isString())
        return Nodes(relative.asString()).item();
    return Nodes(platform::automation::toLong(relative)).item();
}

TreeNode TreeView::Add(
    const Variant& relative, int relationship, const QString& key, const QString& text, const Variant& image)
{
    if (!key.isEmpty() && m_keys.contains(foldKey(key)))
        throw controlError(CollectionKeyNotUnique);
    // Looked up before the item is created, so a bad relative throws with nothing added and
    // nothing to free.
    QTreeWidgetItem* rel = resolve(relative);
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    if (!rel) {
        addTopLevelItem(item);
    } else {
        QTreeWidgetItem* parent = rel->parent();
        auto insertAt = [&](int position) {
            if (parent)
                parent->insertChild(position, item);
            else
                insertTopLevelItem(position, item);
        };
        const int at = parent ? parent->indexOfChild(rel) : indexOfTopLevelItem(rel);
        // Positions are taken before the insertion. For a relative at 1 among 3 siblings, First
        // gives 0, Next 2, Previous 1 and Last 3; the default branch serves Last and also takes
        // numbers outside the enum.
        const int siblings = parent ? parent->childCount() : topLevelItemCount();
        switch (relationship) {
        case Child:
            rel->addChild(item);
            break;
        case First:
            insertAt(0);
            break;
        case Next:
            insertAt(at + 1);
            break;
        case Previous:
            insertAt(at);
            break;
        default:
            insertAt(siblings);
            break;
        }
    }
    // Nodes without a key are kept in m_order only, so several of them can exist and are reached
    // by index.
    if (!key.isEmpty())
        m_keys.insert(foldKey(key), item);
    m_order.append(item);
    TreeNode node(this, item);
    node.setImage(image);
    return node;
}

TreeNode TreeView::Nodes(const QString& key) const
{
    QTreeWidgetItem* item = m_keys.value(foldKey(key));
    if (!item)
        throw controlError(CollectionElementNotFound);
    return TreeNode(const_cast<TreeView*>(this), item);
}

TreeNode TreeView::Nodes(int index) const
{
    if (index < 1 || index > NodeCount())
        throw controlError(CollectionIndexOutOfBounds);
    return TreeNode(const_cast<TreeView*>(this), m_order.at(index - 1));
}

// Goes through the whole subtree, because deleting an item deletes its children too and their
// pointers would stay behind in m_keys and m_order.
void TreeView::forget(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        forget(item->child(i));
    m_order.removeAll(item);
    const QString key = item->data(0, KeyRole).toString();
    if (!key.isEmpty())
        m_keys.remove(foldKey(key));
}

void TreeView::Remove(const TreeNode& node)
{
    if (node.isNull())
        return;
    // The records are cleared while the item still exists, as forget reads its children and key.
    // After adding A, B under A, and then C, removing A drops A and B and moves C from index 3 to
    // 1.
    forget(node.item());
    delete node.item();
}

void TreeView::Clear()
{
    m_keys.clear();
    m_order.clear();
    clear();
}

TreeNode TreeView::SelectedItem() const
{
    return TreeNode(const_cast<TreeView*>(this), currentItem());
}

void TreeView::setLineStyle(int style)
{
    m_lineStyle = style;
    setRootIsDecorated(style == 1);
}

int TreeView::indexOf(const QTreeWidgetItem* item) const
{
    // The list's indexOf gives -1 for an item it does not hold, which becomes 0 here.
    return int(m_order.indexOf(const_cast<QTreeWidgetItem*>(item))) + 1;
}

} // namespace platform::ui
