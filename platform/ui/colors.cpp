// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/colors.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/text_box.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace platform::ui
{

namespace
{

constexpr const char* BackColorProperty = "tessaroBackColor";
constexpr const char* ForeColorProperty = "tessaroForeColor";

QColor systemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 6:
        return palette.color(QPalette::Shadow);
    case 7:
    case 8:
        return palette.color(QPalette::Text);
    case 13:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 16:
        return palette.color(QPalette::Mid);
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return palette.color(QPalette::ButtonText);
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

bool hasWindowBackground(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const TextBox*>(w) || qobject_cast<const DatePicker*>(w);
}

/// The widget whose palette shows the colour: the inner editor of a text box or date picker once
/// it is built, else the control.
QWidget* colourTarget(QWidget* w)
{
    QWidget* inner = nullptr;
    if (const auto* box = qobject_cast<const TextBox*>(w))
        inner = box->gebauterEditor();
    else if (const auto* picker = qobject_cast<const DatePicker*>(w))
        inner = picker->gebauterEditor();
    return inner ? inner : w;
}

} // namespace

QColor toQColor(OleColor value)
{
    const quint32 v = quint32(value);
    if (v & 0x80000000u)
        return systemColor(int(v & 0xFFu));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

OleColor fromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

OleColor BackColor(const QWidget* control)
{
    const QVariant v = control->property(BackColorProperty);
    if (v.isValid())
        return OleColor(v.toInt());
    return hasWindowBackground(control) ? SystemColor::WindowBackground : SystemColor::ButtonFace;
}

void setBackColor(QWidget* control, OleColor value)
{
    const QColor colour = toQColor(value);
    // A colour already in place is left alone: a new palette polishes the box and its editor
    // again, which forms that mark boxes on every change would pay each time.
    if (const QVariant vorher = control->property(BackColorProperty);
        vorher.isValid() && vorher.toInt() == int(value)) {
        const QWidget* target = colourTarget(control);
        const QPalette& jetzt = target->palette();
        if (target->autoFillBackground() && jetzt.color(QPalette::Base) == colour
            && jetzt.color(QPalette::Window) == colour && jetzt.color(QPalette::Button) == colour)
            return;
    }
    // A text box without its editor takes the colour itself and draws its panel in it; the editor
    // built later takes the colour over when it applies the box's settings.
    control->setProperty(BackColorProperty, int(value));
    QWidget* target = colourTarget(control);
    QPalette palette = target->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    target->setPalette(palette);
    target->setAutoFillBackground(true);
    target->update();
}

OleColor ForeColor(const QWidget* control)
{
    const QVariant v = control->property(ForeColorProperty);
    return v.isValid() ? OleColor(v.toInt()) : SystemColor::WindowText;
}

void setForeColor(QWidget* control, OleColor value)
{
    control->setProperty(ForeColorProperty, int(value));
    QWidget* target = colourTarget(control);
    QPalette palette = target->palette();
    const QColor colour = toQColor(value);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    target->setPalette(palette);
    target->update();
}

} // namespace platform::ui
