// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace framework::dialog::kalVORITesDialog
{
struct VorabStart;
}

/// The reference lists the form reads at its start, named once for the form and for the start's
/// thread, which asks the same calls ahead while the form is built.
namespace krankenhaus::startlisten
{

/// The insurers of the cost-carrier lists: fields and condition of their table read.
const QStringList& KassenFelder();
const QString& AlleBedingung();
/// The fields of the check rules and the condition of one grid's rules (its prefixes share
/// their first two letters).
const QStringList& RegelFelder();
QString RegelBedingung(const QString& präfix);
/// The fields of the QS modules.
const QStringList& QSModulFelder();
/// Whether the certificate tab shows the request part, by the installation's user area and
/// usage kind.
bool ZertifikatVoll(const QString& nutzerBereich, const QString& nutzArt);

/// Asks the form's reference reads on the start's thread, in the form's order.
void VorabFragen(const framework::dialog::kalVORITesDialog::VorabStart& start);

} // namespace krankenhaus::startlisten
