// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QListView>

namespace platform::ui
{

class ListItemModel;

/// List box with the platform's list semantics (see ComboBox for AddItem, ItemData, NewIndex,
/// List and Sorted). `MultiSelect` 0 selects one entry, 1 toggles entries by click, 2 extends
/// with Shift and Ctrl; `Selected(i)` and `SelCount` read the selection. `ListIndex` is the
/// current entry; setting it (or `Selected`) from code fires Click, as the user's click does.
/// `HorizontalExtent` (pixels) is the width the list scrolls over horizontally.
class TESSARO_UI_EXPORT ListBox : public ControlBase<QListView>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(int MultiSelect READ MultiSelect WRITE setMultiSelect)
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)

public:
    explicit ListBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ListBox)

    int MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(int mode);
    bool Sorted() const;
    void setSorted(bool on);

    void AddItem(const QString& text, int index = -1);
    /// Adds the texts at the end (a sorted list: each at its place), as AddItem one by one does,
    /// with one insertion notice for an unsorted list.
    void AddItems(const QStringList& texts);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& text);
    qint32 ItemData(int index) const;
    void setItemData(int index, qint32 value);
    int ListIndex() const;
    void setListIndex(int index);
    int NewIndex() const { return m_newIndex; }
    QString Text() const;
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const;
    int TopIndex() const;
    void setTopIndex(int index);
    int HorizontalExtent() const { return m_horizontalExtent; }
    void setHorizontalExtent(int pixels);

Q_SIGNALS:
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    ListItemModel* itemModel() const { return m_model; }

private:
    void fireClick();
    void checkIndex(int index) const;
    /// Sets the items into the view and connects its selection (once, at the first need).
    void ansichtAnbinden() const;

    ListItemModel* m_model;
    int m_multiSelect = 0;
    int m_newIndex = -1;
    int m_horizontalExtent = 0;
    bool m_quiet = false;
    bool m_angebunden = false;
};

} // namespace platform::ui
