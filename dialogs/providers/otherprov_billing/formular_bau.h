// SPDX-License-Identifier: GPL-3.0-or-later
// Controls of the case forms placed by name at their positions (in pixels), so that the forms'
// code finds them by the names the program uses.
#pragma once

#include <QString>

class QWidget;

namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class DatePicker;
class Form;
class Frame;
class Grid;
class Label;
class OptionButton;
class TabControl;
class TextBox;
} // namespace platform::ui

namespace otherprovbilling::bau
{

/// The name of element `index` of a control array, the name itself for -1.
QString name(const char* name, int index = -1);

/// The form's central widget, created for a form without one.
QWidget* fläche(platform::ui::Form* form, int breite, int höhe);
platform::ui::Label* label(QWidget* p, const QString& name, const QString& text, int x, int y, int w, int h = 18);
platform::ui::TextBox* text(QWidget* p, const QString& name, int x, int y, int w, int h = 22, int länge = 0);
platform::ui::CommandButton* knopf(
    QWidget* p, const QString& name, const QString& caption, int x, int y, int w, int h = 24);
platform::ui::ComboBox* combo(QWidget* p, const QString& name, int x, int y, int w);
platform::ui::Frame* rahmen(QWidget* p, const QString& name, const QString& caption, int x, int y, int w, int h);
platform::ui::Grid* grid(QWidget* p, const QString& name, int x, int y, int w, int h);
platform::ui::OptionButton* option(QWidget* p, const QString& name, const QString& caption, int x, int y, int w);
platform::ui::CheckBox* check(QWidget* p, const QString& name, const QString& caption, int x, int y, int w);
platform::ui::DatePicker* picker(QWidget* p, const QString& name, int x, int y, int w);
/// A tab control with its pages; the pages are its widgets 0 … n-1.
platform::ui::TabControl* register_(
    QWidget* p, const QString& name, const QStringList& seiten, int x, int y, int w, int h);

} // namespace otherprovbilling::bau
