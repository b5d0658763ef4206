// SPDX-License-Identifier: GPL-3.0-or-later
// List reads of the dispatch log's start sent to the server together: the answers wait here
// until the routine that fills a list asks for the same read.
#pragma once

#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace versand
{

/// One `RecordSetLesen` of a shared server object.
struct Lesung
{
    QString klasse;
    platform::automation::Variant felder; ///< 1-based list of field names
    QString bedingung;
};

/// Sends the reads to the server together (their round trips overlap) and keeps each answer,
/// or the error it raised, for `VorabGelesen`.
void ZusammenLesen(const std::vector<Lesung>& lesungen);

/// The rows kept for this read, taken out so that a later read asks the server again; nullopt
/// when none is kept. A kept error is raised here, where the read would have raised it.
std::optional<QList<platform::automation::Variant>> VorabGelesen(
    const QString& klasse, const platform::automation::Variant& felder, const QString& bedingung);

/// Drops the answers no one has asked for.
void VorabVergessen();

} // namespace versand
