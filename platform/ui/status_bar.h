// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QPixmap>
#include <QWidget>

namespace platform::ui
{

class StatusBar;

/// One panel of a StatusBar. Styles: 0 text, 5 time, 6 date (the others show their text).
/// `AutoSize` 1 shares the width left over among such panels.
class TESSARO_UI_EXPORT StatusBarPanel : public QObject
{
    Q_OBJECT

public:
    explicit StatusBarPanel(StatusBar* bar);
    Q_DISABLE_COPY_MOVE(StatusBarPanel)

    int Index() const;
    QString Key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    QString Text() const { return m_text; }
    void setText(const QString& text);
    int Width() const { return m_width; }
    void setWidth(int twips);
    int Style() const { return m_style; }
    void setStyle(int style);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int AutoSize() const { return m_autoSize; }
    void setAutoSize(int mode);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    bool Visible() const { return m_visible; }
    void setVisible(bool on);
    platform::automation::Variant Tag() const { return m_tag; }
    void setTag(const platform::automation::Variant& tag) { m_tag = tag; }
    /// The text as shown (the current time or date for those styles).
    QString shownText() const;

private:
    StatusBar* m_bar;
    QString m_key;
    QString m_text;
    int m_width = 1440;
    int m_style = 0;
    int m_alignment = 0;
    int m_autoSize = 0;
    QPixmap m_picture;
    bool m_visible = true;
    platform::automation::Variant m_tag = QString();
};

/// Status bar with panels numbered from 1 (`Panels(i)`, or by key); `Style` 1 shows only
/// `SimpleText`. In the form file, `Panels` lists "Text|Width|Style|Alignment|AutoSize" entries.
/// `Align` 2 (the default) keeps it across the bottom of its container. The font is the control's
/// (programs make panel 1 bold through it).
class TESSARO_UI_EXPORT StatusBar : public ControlBase<QWidget>
{
    Q_OBJECT
    Q_PROPERTY(QStringList Panels READ PanelSpec WRITE setPanels)
    Q_PROPERTY(int Align READ Align WRITE setAlign)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE setSimpleText)

public:
    explicit StatusBar(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StatusBar)

    QStringList PanelSpec() const { return m_spec; }
    void setPanels(const QStringList& entries);
    int PanelCount() const { return int(m_panels.size()); }
    /// Error 35600 outside 1 … PanelCount.
    StatusBarPanel* Panels(int index) const;
    /// Error 35601 for an unknown key.
    StatusBarPanel* Panels(const QString& key) const;
    StatusBarPanel* AddPanel(int index = 0, const QString& key = {}, const QString& text = {});
    void RemovePanel(int index);
    int Align() const { return m_align; }
    void setAlign(int align);
    int Style() const { return m_style; }
    void setStyle(int style);
    QString SimpleText() const { return m_simpleText; }
    void setSimpleText(const QString& text);

    int indexOf(const StatusBarPanel* panel) const;
    /// The panel's rectangle in pixels (empty when hidden).
    QRect panelRect(int index) const;

Q_SIGNALS:
    void PanelClick(platform::ui::StatusBarPanel* panel);
    void PanelDblClick(platform::ui::StatusBarPanel* panel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StatusBarPanel* panelAt(const QPoint& point) const;
    void followParent();

    QStringList m_spec;
    QList<StatusBarPanel*> m_panels;
    int m_align = 2;
    int m_style = 0;
    QString m_simpleText;
};

} // namespace platform::ui
