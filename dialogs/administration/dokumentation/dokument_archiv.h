// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

/// The data core of the document archive: the file search over the provider procedures, the
/// invoice numbers of the found files, the archive paths of their documents and the user
/// setting (the target folder).
namespace dokumentarchiv
{

/// One provider procedure of the law list.
struct Gesetz
{
    QString name; ///< "§302 SGB V"
    QString zusatzKlasse; ///< the supplement class ("NachrichtenZusatz302")
    QString zusatzTabelle; ///< its table in the condition
};
/// The three provider procedures in the order of the law list.
const std::vector<Gesetz>& Gesetze();

/// The condition of the file search: files provided in the period, sent, of the dispatch-unit
/// type, holding a message of the provider (the IK is written as a text literal).
QString DateienBedingung(const QDateTime& von,
    const QDateTime& bis,
    qint32 versandEinheitsTyp,
    const Gesetz& gesetz,
    const QString& leistungserbringerIK);

/// "(" + the bound messages + ")": a binding that is a list gives its element 1 in quotes.
QString BindungsListe(const platform::automation::Variant& bindungen);

/// The invoice-number lines of one file's rows (internal, external): "intern -> extern" or the
/// internal number alone, a number equal to the one before (carried over in `letzte`) left out.
QStringList RechnungsnummernZeilen(const std::vector<std::pair<QString, QString>>& zeilen, QString& letzte);

/// The archive path of a document list entry ("17; Ablage\X fuer Datei17.pdf"): its folder and
/// file name; false for separator lines, entries that are no PDF, and names that would leave
/// the target folder.
bool ArchivPfadTeilen(const QString& eintrag, QString& ordner, QString& datei);

/// The user setting: ("Dokumentation", folder).
platform::automation::Variant AppIniSchreiben(const QString& ordner);
/// The folder of a stored user setting, from the same element it is written to; empty when the
/// setting holds none.
QString AppIniOrdner(const platform::automation::Variant& wert);

} // namespace dokumentarchiv
