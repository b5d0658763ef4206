// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace framework::dialog::kalVORITesDialog
{
struct VorabStart;
}

/// The reference lists the form reads at its start (`ObjektReloadReferenzen`), named once for the
/// form and for the start's thread, which asks the same calls ahead while the form is built.
namespace krankenkasse::startlisten
{

/// The groups shown as the default group: fields and condition of their table read.
const QStringList& AnzeigeGruppenFelder();
const QString& AnzeigeGruppenBedingung();
/// The condition of the groups the procedure fields offer (all but the accepting offices).
const QString& GruppenBedingung();
/// The class of the internal distributor's list for the user area.
QString VerteilerKlasse(const QString& nutzerBereich);
/// The catalogues of the form's lists, in the order the form reads them.
const QStringList& Kataloge();
/// The arguments of the catalogue's number read (FeldLesen on "KatalogDefinition").
std::vector<platform::automation::Variant> KatalogNummerArgumente(const QString& katalog);
/// The fields and condition of the catalogue's entries for its number.
const QStringList& KatalogEintragFelder();
QString KatalogEintragBedingung(qint32 nummer);

/// The key directories of the form's first initialisation, in the order of its combos.
const QStringList& Schlüsselverzeichnisse();
/// The fields of the data offices and of the providers the first initialisation reads, and
/// their condition.
const QStringList& DAVFelder();
const QStringList& LeistungserbringerFelder();
const QString& AlleBedingung();

/// Asks the form's reference reads on the start's thread, in the form's order.
void VorabFragen(const framework::dialog::kalVORITesDialog::VorabStart& start);

} // namespace krankenkasse::startlisten
