// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace platform::ui
{
class ComboBox;
class Frame;
class TextBox;
} // namespace platform::ui

namespace notizrahmen
{

/// How a list shows the note frame: its caption, the caption of the closing button, the
/// frame's height, the top and height of the buttons, and whether the status list is a
/// drop-down list that takes no typed text.
struct Art
{
    QString titel = QStringLiteral("BearbeitungsStatus");
    QString schließen = QStringLiteral("X");
    int höhe = 209;
    int knopfOben = 180;
    int knopfHöhe = 22;
    bool auswahlListe = false;
};

/// The controls of the note frame, found by the note routines of the message list by their names.
struct Rahmen
{
    platform::ui::Frame* rahmen = nullptr;
    platform::ui::ComboBox* status = nullptr;
    platform::ui::TextBox* notiz = nullptr;
    platform::ui::TextBox* system = nullptr;
};

/// Builds the hidden note frame of a message on `eltern`, 425 pixels wide: the
/// status list `cmbBearbeitungsStatus`, the note text `txtBearbeitungsStatus`, the locked
/// system notes `txtSystemMeldungen` and the buttons `cmdBearbeitungsStatus_0` … `_2` (save,
/// delete, close), whose clicks go to `knopf` with their index.
Rahmen Bauen(QWidget* eltern, const Art& art, QObject* empfänger, const std::function<void(int)>& knopf);

} // namespace notizrahmen
