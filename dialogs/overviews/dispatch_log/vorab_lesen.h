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

/// What the start's list reads depend on.
struct ListenGrundlage
{
    /// The source systems' condition; none when that list is not read.
    std::optional<QString> vorsystemBedingung;
    bool kassenSicht = false; ///< the installation's users are on the insurers' side
    QString berechtigungMandant; ///< the session's client rights
};

/// The list reads of the form's start, in the order the fills take them.
std::vector<Lesung> StartLesungen(const ListenGrundlage& grundlage);

/// The data-office columns of a partner: a shown insurer group is a partner of a procedure when
/// its column of the procedure is set.
inline constexpr const char* DAVSpalten[] = {"DAV",
    "DAV105",
    "DAV21",
    "DAV295",
    "DAV300",
    "DAV3014",
    "DAV3014XML",
    "DAV302",
    "DAVASV",
    "DAVDALE",
    "DAVEDIKUR",
    "DAVL4L5",
    "DAVLDT",
    "DAVPKV",
    "DAVQS",
    "DAVDICM"};

/// The reads' fields and conditions, shared by the start's reads and the fills.
platform::automation::Variant davFelder();
extern const QString DAVBedingung;
platform::automation::Variant nachrichtenTypFelder();
extern const QString NachrichtenTypBedingung;
platform::automation::Variant kassengruppenFelder();
extern const QString KassengruppenBedingung;
platform::automation::Variant benutzerFelder(bool alle);
/// The clients' condition; empty when the rights name no client.
QString MandantenBedingung(bool alleSichtbar, const QString& berechtigungMandant);
/// Whether the installation's users are on the insurers' side.
bool kassenSicht();

/// The name of a procedure's row in the structure tables: the accident-insurance procedure
/// shares the messages and types of §301 Abs 1.
QString StrukturNameVon(const QString& verfahren);
/// The rows' names of every procedure, in the procedures' order.
QList<platform::automation::Variant> VerfahrensStrukturNamen();

/// The arguments of the dialog object's OpenRecordSet for the empty selection list: the dispatch
/// log has no object of its own to choose.
std::vector<platform::automation::Variant> LeereAuswahlArgumente();

/// Sends the reads to the server together (their round trips overlap) and keeps each answer,
/// or the error it raised, for `VorabGelesen`. A read the start's thread asked already takes
/// that answer.
void ZusammenLesen(const std::vector<Lesung>& lesungen);

/// The rows kept for this read, taken out so that a later read asks the server again; nullopt
/// when none is kept. A kept error is raised here, where the read would have raised it.
std::optional<QList<platform::automation::Variant>> VorabGelesen(
    const QString& klasse, const platform::automation::Variant& felder, const QString& bedingung);

/// Drops the answers no one has asked for.
void VorabVergessen();

} // namespace versand
