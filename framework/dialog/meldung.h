// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QString>

#include <functional>

namespace framework::dialog
{

/// Button and icon codes of the message boxes, and their answers, as the programs use them.
namespace Knöpfe
{
constexpr qint32 NurOK = 0;
constexpr qint32 JaNeinAbbrechen = 3;
constexpr qint32 JaNein = 4;
constexpr qint32 Kritisch = 16;
constexpr qint32 Frage = 32;
constexpr qint32 Ausrufezeichen = 48;
constexpr qint32 Information = 64;
constexpr qint32 ZweiterStandard = 256;
} // namespace Knöpfe
namespace Antwort
{
constexpr qint32 OK = 1;
constexpr qint32 Abbrechen = 2;
constexpr qint32 Ja = 6;
constexpr qint32 Nein = 7;
} // namespace Antwort

/// Shows a message box of the framework and answers the button pressed. All boxes of the
/// framework go through here, so that the form layer (and tests) can answer them.
using MeldungsFunktion = std::function<qint32(const QString& text, qint32 knöpfe, const QString& titel)>;
TESSARO_DIALOG_EXPORT qint32 Meldung(const QString& text, qint32 knöpfe = Knöpfe::NurOK, const QString& titel = {});
/// The input box: answers the text typed, an empty text on cancel.
using EingabeFunktion = std::function<QString(const QString& prompt, const QString& titel, const QString& vorschlag)>;
TESSARO_DIALOG_EXPORT QString Eingabe(const QString& prompt, const QString& titel, const QString& vorschlag);

/// Installs the functions that show the boxes; an empty function restores the platform's
/// MsgBox and InputBox (which tests may also answer through their box handler).
TESSARO_DIALOG_EXPORT void MeldungsFunktionSetzen(MeldungsFunktion funktion);
TESSARO_DIALOG_EXPORT void EingabeFunktionSetzen(EingabeFunktion funktion);

} // namespace framework::dialog
