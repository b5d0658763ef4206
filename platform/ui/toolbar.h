// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QToolBar>

class QAction;

namespace platform::ui
{

class ImageList;
class Toolbar;

/// One button of a Toolbar. Styles: 0 button, 1 check, 2 one of a group, 3 separator,
/// 4 placeholder (an empty space of `Width` twips). Separators and placeholders are buttons
/// too: they count in the 1-based positions the programs address buttons by.
class TESSARO_UI_EXPORT ToolbarButton : public QObject
{
    Q_OBJECT

public:
    enum Style { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4 };

    ToolbarButton(Toolbar* toolbar, const QString& key, int style);
    Q_DISABLE_COPY_MOVE(ToolbarButton)

    /// Position in the toolbar, from 1.
    int Index() const;
    QString Key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    int Style() const { return m_style; }
    QString Caption() const;
    void setCaption(const QString& caption);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    /// The image list entry: a 1-based index or a key; 0 for none.
    platform::automation::Variant Image() const { return m_image; }
    void setImage(const platform::automation::Variant& image);
    /// 0 up, 1 pressed.
    int Value() const { return m_value; }
    void setValue(int value);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const { return m_visible; }
    void setVisible(bool on);
    platform::automation::Variant Tag() const { return m_tag; }
    void setTag(const platform::automation::Variant& tag) { m_tag = tag; }
    int Width() const { return m_width; }
    void setWidth(int twips);

    QAction* action() const { return m_action; }
    void applyImage();

private:
    Toolbar* m_toolbar;
    QAction* m_action = nullptr;
    QString m_key;
    int m_style;
    platform::automation::Variant m_image = 0;
    int m_value = 0;
    bool m_visible = true;
    platform::automation::Variant m_tag = QString();
    int m_width = 0;
};

/// Toolbar with an image list: `Buttons(i)` by 1-based position, `Buttons(key)` by key. Hidden
/// buttons keep their positions and those of the others. ButtonClick hands over the button.
/// In the form file, `Buttons` lists "Key|Style|Image|ToolTipText|Caption" entries (an entry may
/// end early; "|3" is a separator, "|4" a placeholder), `ImageList` names the form's image list.
/// `Align` 1 keeps the toolbar across the top of its container, 2 across the bottom.
class TESSARO_UI_EXPORT Toolbar : public ControlBase<QToolBar>
{
    Q_OBJECT
    Q_PROPERTY(QStringList Buttons READ ButtonSpec WRITE setButtons)
    Q_PROPERTY(QString ImageList READ ImageListName WRITE setImageList)
    Q_PROPERTY(int Align READ Align WRITE setAlign)

public:
    explicit Toolbar(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Toolbar)

    QStringList ButtonSpec() const { return m_spec; }
    void setButtons(const QStringList& entries);
    QString ImageListName() const { return m_imageListName; }
    void setImageListName(const QString& name);
    void setImageList(platform::ui::ImageList* images);
    /// The image list by its object name in the form (as the form file names it).
    void setImageList(const QString& name) { setImageListName(name); }
    platform::ui::ImageList* imageList() const;
    int Align() const { return m_align; }
    void setAlign(int align);

    int ButtonCount() const { return int(m_buttons.size()); }
    /// Error 35600 outside 1 … ButtonCount.
    ToolbarButton* Buttons(int index) const;
    /// Error 35601 for an unknown key (keys compare without case).
    ToolbarButton* Buttons(const QString& key) const;
    /// Adds a button at `index` (1-based; 0 at the end); error 35602 for a key already used.
    ToolbarButton* AddButton(int index,
        const QString& key,
        const QString& caption = {},
        int style = 0,
        const platform::automation::Variant& image = 0);
    void RemoveButton(int index);
    void ClearButtons();

    int indexOf(const ToolbarButton* button) const;
    void buttonTriggered(ToolbarButton* button);

Q_SIGNALS:
    void ButtonClick(platform::ui::ToolbarButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Text under the images when any button has a caption, else images only.
    void knopfStilSetzen();
    void followParent();

    QStringList m_spec;
    QString m_imageListName;
    platform::ui::ImageList* m_images = nullptr;
    QList<ToolbarButton*> m_buttons;
    int m_align = 0;
};

} // namespace platform::ui
