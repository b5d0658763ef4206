// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QTreeWidget>

namespace platform::ui
{

class TreeView;

/// A node of a TreeView (a handle; it compares equal for the same node). A null node stands for
/// "Nothing" (no parent, no selection).
class TESSARO_UI_EXPORT TreeNode
{
public:
    TreeNode() = default;
    TreeNode(TreeView* view, QTreeWidgetItem* item)
        : m_view(view)
        , m_item(item)
    { }

    bool isNull() const { return m_item == nullptr; }
    bool operator==(const TreeNode& other) const { return m_item == other.m_item; }

    QString Key() const;
    QString Text() const;
    void setText(const QString& text);
    /// Position in the order the nodes were added, from 1.
    int Index() const;
    TreeNode Parent() const;
    int Children() const;
    TreeNode Child() const;
    TreeNode Next() const;
    bool Expanded() const;
    void setExpanded(bool on);
    bool Selected() const;
    void setSelected(bool on);
    platform::automation::Variant Tag() const;
    void setTag(const platform::automation::Variant& tag);
    /// The image list entry (index or key); 0 for none.
    void setImage(const platform::automation::Variant& image);

    QTreeWidgetItem* item() const { return m_item; }

private:
    TreeView* m_view = nullptr;
    QTreeWidgetItem* m_item = nullptr;
};

/// Tree view with the platform's nodes: added by key and relation, reached by key or 1-based
/// index. `LineStyle` 1 shows lines at the root; `Indentation` is in twips.
class TESSARO_UI_EXPORT TreeView : public ControlBase<QTreeWidget>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(int LineStyle READ LineStyle WRITE setLineStyle)
    Q_PROPERTY(int Style READ Style WRITE setStyle)

public:
    /// The relation of a new node to the `relative` one.
    enum Relationship { First = 0, Last = 1, Next = 2, Previous = 3, Child = 4 };

    explicit TreeView(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TreeView)

    /// Adds a node; without a relative at the root's end. Error 35602 for a key already used,
    /// 35601 for an unknown relative.
    TreeNode Add(const platform::automation::Variant& relative = platform::automation::Variant::missing(),
        int relationship = Last,
        const QString& key = {},
        const QString& text = {},
        const platform::automation::Variant& image = 0);
    /// A node by key (error 35601 when unknown) or by 1-based index (error 35600 outside).
    TreeNode Nodes(const QString& key) const;
    TreeNode Nodes(int index) const;
    int NodeCount() const { return int(m_order.size()); }
    void Remove(const TreeNode& node);
    void Clear();
    TreeNode SelectedItem() const;
    int LineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);
    int Style() const { return m_style; }
    void setStyle(int style) { m_style = style; }
    int Indentation() const { return pixelsToTwipsX(indentation()); }
    void setIndentation(int twips) { QTreeWidget::setIndentation(twipsToPixelsX(twips)); }
    /// The image list the nodes' images come from (by object name in the form).
    void setImageListName(const QString& name) { m_imageListName = name; }
    QString imageListName() const { return m_imageListName; }

    int indexOf(const QTreeWidgetItem* item) const;

Q_SIGNALS:
    void NodeClick(platform::ui::TreeNode node);
    void Expand(platform::ui::TreeNode node);
    void Collapse(platform::ui::TreeNode node);
    void DblClick();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

private:
    QTreeWidgetItem* resolve(const platform::automation::Variant& relative) const;
    void forget(QTreeWidgetItem* item);

    QHash<QString, QTreeWidgetItem*> m_keys;
    QList<QTreeWidgetItem*> m_order;
    int m_lineStyle = 0;
    int m_style = 7;
    QString m_imageListName;
};

} // namespace platform::ui
