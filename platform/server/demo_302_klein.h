// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <QList>
#include <QString>

namespace platform::server
{

class Datenbank;

/// A demo payment notice "SLZA" of the insurer `kkIK` to the provider `leIK`: processing
/// code, biller, provider and insurer, the invoice paid, the amount with its audit note, two
/// errors of the insurer, one error of the server's pre-check and a segment the dialogs do not
/// know. Its number.
TESSARO_SERVER_EXPORT qint32 demo302ZahlungAnlegen(Datenbank& db,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// A demo error record "FEHL302" of the insurer `kkIK` on billing data of the provider `leIK`:
/// three errors, a group and a note record the dialog does not show, a pre-check error; bound
/// to provider and insurer. Its number.
TESSARO_SERVER_EXPORT qint32 demo302FehlersatzAnlegen(Datenbank& db,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// A demo summary statement of the variant ("SLGA", "SLGA06", "SLGA-L03") of the provider
/// `leIK` to the insurer `kkIK`: processing record, invoice, provider group (the unversioned
/// kind), two invoice sums, the biller's name, an insurer's error; bound to the messages of
/// `bindungen` in their order. Its number.
TESSARO_SERVER_EXPORT qint32 demo302GesamtaufstellungAnlegen(Datenbank& db,
    const QString& variante,
    const QList<qint32>& bindungen,
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// A small demo billing message of the kind ("SLLA", "SLLA06A" …) of the hospital (client)
/// `mandant`, bound to the messages of `bindungen`. Its number.
TESSARO_SERVER_EXPORT qint32 demo302AbrechnungAnlegen(Datenbank& db,
    const QString& kennung,
    qint32 mandant = 1,
    const QList<qint32>& bindungen = {},
    const QString& leIK = QStringLiteral("330100012"),
    const QString& kkIK = QStringLiteral("101000015"));

/// A demo dispatch notification of the family "FFX" or "MMR" from the first hospital to the
/// insurer `kkIK`: two file-content segments (the second one counts), an insurer's error, a
/// pre-check error, and its QS record with the logical sender and recipient and an
/// identification. Its number.
TESSARO_SERVER_EXPORT qint32 demoVersandmeldungAnlegen(
    Datenbank& db, const QString& familie, const QString& kkIK = QStringLiteral("101000015"));

/// The demo messages of the small section-302 dialogs; the error record is bound to a billing
/// message of its provider.
void demo302KleinFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten);

} // namespace platform::server
