// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::ui
{
class TextBox;
} // namespace platform::ui

namespace nachricht_dienste
{

/// A key typed into an amount box of a message form: "." and "," become the decimal comma the
/// message carries, and one already in the box drops the key (`taste` 0). Other keys pass.
void BetragTaste(const platform::ui::TextBox* feld, int& taste);

} // namespace nachricht_dienste
