// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/standard_item_list.h"
#include "platform/ui/ui_export.h"

#include <QComboBox>
#include <QList>
#include <QStringList>

namespace platform::ui
{

/// Combo box with the platform's list semantics.
///
/// `Style` 0 is an editable drop-down, 2 a drop-down list without free text. Items keep the
/// order they were added in unless `Sorted`. `ListIndex` is -1 until the program or the user
/// picks an entry (adding items never selects one); setting it to another entry fires Click,
/// as the user's choice does; an index outside -1 … ListCount-1 raises 380. `ItemData(i)` is
/// a long per entry (error 381 outside the list), `NewIndex` the index of the last item added,
/// `List(i)` an entry's text ("" outside the list). In a drop-down list, setting `Text` selects
/// the entry of that text (error 383 when there is none).
class TESSARO_UI_EXPORT ComboBox : public ControlBase<QComboBox>, public KeySink
{
    Q_OBJECT
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)

public:
    explicit ComboBox(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ComboBox)

    int Style() const { return m_style; }
    void setStyle(int style);
    bool Sorted() const;
    void setSorted(bool on);
    bool Locked() const { return m_locked; }
    void setLocked(bool on) { m_locked = on; }

    void AddItem(const QString& text, int index = -1);
    /// Adds entries with their item data, as AddItem and ItemData one by one do (at the end, in
    /// a sorted list each at its place; `NewIndex` is the last one's), for a list being filled.
    void AddItems(const QStringList& texts, const QList<qint32>& itemData);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& text);
    qint32 ItemData(int index) const;
    void setItemData(int index, qint32 value);
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    int NewIndex() const { return m_newIndex; }
    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    /// Selects the first entry whose text begins with the edit line's text (letter case aside),
    /// as the Down key does after typing; false when none does (the choice stays).
    bool selectEntryStartingWithText();

Q_SIGNALS:
    void Click();
    void Change();
    void DropDown();
    void GotFocus();
    void LostFocus();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }
    void showPopup() override;
    QSize sizeHint() const override;
    /// Sets up the pending default style of `wurzel` if it is a combo and of every combo under
    /// it (a form being loaded), so that code asking a combo for its edit line finds it.
    static void stileAnwenden(const QObject* wurzel);
    /// Builds now what an editable box builds on first use: the edit line's completion (on the
    /// first key) and its drop-down list (when first opened). For tests that compare both ways.
    void eingabeTeileBauen();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onIndexChanged(int index);
    void onTextEdited();
    template <class F> void quietly(F&& change);
    void keepSelection(int keep, const QString& edited);
    void stilEinrichten(const QString& text);
    void stilAnwenden() const;
    void zeileEinrichten();
    void ergänzerBauen();
    void listeEinrichten();

    StandardItemList m_items;
    int m_style = 0;
    int m_newIndex = -1;
    int m_lastIndex = -1;
    bool m_quiet = false;
    bool m_locked = false;
    bool m_stilOffen = false; ///< the style is set up on first use
    bool m_ergänzerOffen = false; ///< the edit line's completion is built on the first key
    bool m_listeOffen = false; ///< the drop-down list of an editable box is set up when opened
    mutable bool m_größeGefragt = false; ///< QComboBox has computed its size hint
    QMetaObject::Connection m_editConnection;
};

} // namespace platform::ui
