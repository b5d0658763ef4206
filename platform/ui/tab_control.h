// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/control_base.h"
#include "platform/ui/ui_export.h"

#include <QTabWidget>

namespace platform::ui
{

/// Tab control: pages from the form file, numbered from 0. `Tab` is the page shown; setting it
/// fires Click with the previous tab, as the user's choice does. `TabVisible(i)` hides a tab
/// without renumbering the others; `TabEnabled(i)`, `TabCaption(i)`, `Tabs` (the count).
class TESSARO_UI_EXPORT TabControl : public ControlBase<QTabWidget>, public KeySink
{
    Q_OBJECT

public:
    explicit TabControl(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TabControl)

    int Tab() const { return currentIndex(); }
    /// Error 380 for a tab that does not exist.
    void setTab(int tab);
    int Tabs() const { return count(); }
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    bool TabVisible(int tab) const;
    void setTabVisible(int tab, bool on);
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool on);
    /// The caption of the tab shown.
    QString Caption() const { return TabCaption(Tab()); }
    void setCaption(const QString& caption) { setTabCaption(Tab(), caption); }

Q_SIGNALS:
    void Click(int previousTab);
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);

public:
    void raiseKeyDown(int& keyCode, int shift) override { Q_EMIT KeyDown(keyCode, shift); }
    void raiseKeyPress(int& keyAscii) override { Q_EMIT KeyPress(keyAscii); }
    void raiseKeyUp(int& keyCode, int shift) override { Q_EMIT KeyUp(keyCode, shift); }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void checkTab(int tab) const;
    /// Gives the bar, the pages and the corner controls the places the style asks for.
    void aufbauSetzen();
    /// Whether laying the control out again would move its bar, pages or corner controls.
    bool aufbauÄndertSich();
    int m_previous = -1;
};

} // namespace platform::ui
