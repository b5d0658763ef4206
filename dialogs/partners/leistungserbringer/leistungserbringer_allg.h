// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

/// The readable texts of a §302 provider record's codes and the description of a hospital by
/// its number: shared by the provider dialog, the provider billing workbench and the list of
/// overall-billing messages.
///
/// The four text routines share one form: with `nurText` the code's text, or the routine's
/// "unknown" message for a code it does not know; without it code + ";  " + text for a known
/// code and the code alone otherwise.
namespace LeistungserbringerAllg
{

/// The billing kinds "0" … "7" (there is no kind "4").
QString RechnungsArtText(const QString& code, bool nurText = false);
/// The billing codes of the catalogue "KTS_302_ABRECHNUNGSCODE" (asks the server).
QString AbrechnungsCodeText(const QString& code, bool nurText = false);
/// The tariff areas of the catalogue "KTS_302_TARIFBEREICH" (asks the server).
QString TarifbereichText(const QString& code, bool nurText = false);
/// The special tariffs: "000", "099" and the three-digit codes 100 to 999.
QString SondertarifText(const QString& code, bool nurText = false);

/// The catalogue text of a key: the `Bezeichnung` of the entry of `katalog` with the key; empty
/// when the catalogue or the entry is missing.
QString KatalogText(const QString& katalog, const QString& schlüssel);

/// A hospital by its number: element 0 IK + ";  " + name + ", " + town, element 1 the IK,
/// element 2 name + ", " + town. A number no hospital has gives the number in elements 0 and 1.
std::array<QString, 3> KrankenhausBeschreibung(qint32 nummer);

} // namespace LeistungserbringerAllg
