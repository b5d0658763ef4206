// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QString>

#include <functional>

namespace framework::base
{
/// How the basic services tell the user something without a form: a title and a text. The
/// form layer installs its message box; by default the text goes to the standard error
/// output and the system log.
using Meldung = std::function<void(const QString& titel, const QString& text)>;
TESSARO_BASE_EXPORT void setMeldung(Meldung meldung);
TESSARO_BASE_EXPORT void MeldungZeigen(const QString& titel, const QString& text);

} // namespace framework::base

/// The health-insurance card reader.
namespace framework::base::Kartenleser
{
/// The text of a reader status 1 to 9; empty for others.
TESSARO_BASE_EXPORT QString StatusText(int status);

/// Reads the card (port 1, time-outs 60 and 60) and gives its sixteen fields, trimmed, in the
/// order of the card record. It raises nothing: on any failure the out-parameters stay as the
/// caller passed them, and the user is shown "Fehler beim Kartenlesen" with the reader's
/// status text.
TESSARO_BASE_EXPORT void KarteLesen(QString& kassenName,
    QString& kassenNummer,
    QString& versichertenNummer,
    QString& vknr,
    QString& versichertenStatus,
    QString& statusErgänzung,
    QString& titel,
    QString& vorname,
    QString& namensZusatz,
    QString& nachname,
    QString& geburtsdatum,
    QString& strasse,
    QString& länderKennung,
    QString& postleitzahl,
    QString& ort,
    QString& gültigBis);

} // namespace framework::base::Kartenleser
