// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/colors.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_export.h"

#include <QMetaType>
#include <QObject>
#include <QWidget>

Q_DECLARE_METATYPE(platform::automation::Variant)

class QKeyEvent;

namespace platform::ui
{

/// `Tag` of any control or form: a Variant the program keeps with it. A Tag typed into the
/// form file (dynamic property "Tag") reads as a String until the program writes another value.
TESSARO_UI_EXPORT platform::automation::Variant Tag(const QObject* control);
TESSARO_UI_EXPORT void setTag(QObject* control, const platform::automation::Variant& value);

/// Receives the key events of a control in the platform's order and codes. Setting `keyCode`
/// or `keyAscii` to 0 swallows the key; another `keyAscii` types that character instead.
class TESSARO_UI_EXPORT KeySink
{
public:
    virtual ~KeySink() = default;
    virtual void raiseKeyDown(int& keyCode, int shift) = 0;
    virtual void raiseKeyPress(int& keyAscii) = 0;
    virtual void raiseKeyUp(int& keyCode, int shift) = 0;
};

/// Delivers the key events of `watched` (the control or its inner editor) first to the form's
/// key preview (`KeyPreview`), then to the control's sink, then to the widget itself.
TESSARO_UI_EXPORT void installKeyBridge(QWidget* watched, QWidget* control, KeySink* sink);

/// Members every control shares, in the platform's terms: Tag, colours, geometry in twips,
/// the control's own Enabled and Visible flags (independent of its container's), SetFocus, Refresh.
template <class Base> class ControlBase : public Base
{
public:
    using Base::Base;

    platform::automation::Variant Tag() const { return platform::ui::Tag(this); }
    void setTag(const platform::automation::Variant& value) { platform::ui::setTag(this, value); }
    OleColor BackColor() const { return platform::ui::BackColor(this); }
    void setBackColor(OleColor value) { platform::ui::setBackColor(this, value); }
    OleColor ForeColor() const { return platform::ui::ForeColor(this); }
    void setForeColor(OleColor value) { platform::ui::setForeColor(this, value); }
    int Left() const { return platform::ui::Left(this); }
    int Top() const { return platform::ui::Top(this); }
    int Width() const { return platform::ui::Width(this); }
    int Height() const { return platform::ui::Height(this); }
    void setLeft(int twips) { platform::ui::setLeft(this, twips); }
    void setTop(int twips) { platform::ui::setTop(this, twips); }
    void setWidth(int twips) { platform::ui::setWidth(this, twips); }
    void setHeight(int twips) { platform::ui::setHeight(this, twips); }
    void Move(int left, int top, int width = -1, int height = -1)
    {
        platform::ui::Move(this, left, top, width, height);
    }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    bool Visible() const { return !this->isHidden(); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    void Refresh() { this->repaint(); }
};

} // namespace platform::ui
