// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

namespace pflege
{

using platform::automation::Variant;

/// The texts of the version list, index 0 to 5 for the versions 1 to 6.
QStringList VersionsTexte();
/// The message-type variant of a version index ("PLAA", "PLAA02" … "PLAA06"); "" outside 0 … 5.
QString VersionsVariante(int index);
/// The index of a variant name; -1 for a name outside the list.
int VersionsIndex(const QString& variante);
/// The version a new message gets on `heute`: 6 from 1 September 2024 on, else 5 (as index).
int StandardVersionsIndex(const QDate& heute);

/// A stored date JJJJMMTT as the display boxes show it ("13. September 2026"); other text as it
/// stands.
QString AnzeigeDatum(const QString& jjjjmmtt);
/// An element of a segment array that is a group: its element 0 is Null or Empty.
bool istGruppe(const Variant& eintrag);
/// The tag of a segment (element 1); "" for a group or a non-array.
QString segmentTag(const Variant& eintrag);
/// A segment of elements 0 … `letztes`: key, tag, then empty texts but at the given positions.
Variant segment(const QString& schlüssel, const QString& tag, int letztes, const QList<std::pair<int, QString>>& werte);
/// An Einsatz's key in the map: day + " - " + time of its ESK segment.
QString EinsatzSchlüssel(const Variant& esk);

/// The shared state of one billing message between the main form and the case form: the
/// billing cases, the Einsatz map of the case shown, whether the message is being edited, the
/// case row and the version index. One object per message replaces process-wide variables.
struct Abrechnungsmodell
{
    /// The cases, case 1 first; a case is [Null, INV, NAD, IMG …, month group, IAF].
    QList<Variant> vFälle;
    /// The Einsätze by key (sorted by key), value the Einsatz group [Null, ESK, positions …].
    QMap<QString, Variant> mESK;
    bool mObjektOffen = false;
    /// The case the case form opens (1-based); beyond the list: a new case.
    int fallZeile = 1;
    /// The version index 0 … 5 (versions 1 to 6).
    int version = 5;
    /// The routing code: "00" until the first ELS of the message gives its element 2.
    QString routingCode = QStringLiteral("00");

    void leeren();
    /// Reads one top-level group of the message into cases (a group may hold several).
    void FallGruppeLesen(const Variant& gruppe);
    /// The top-level group of a case as written: [Null] and its INV, NAD, IMG, IAF and groups.
    static Variant FallGruppe(const Variant& fall);
    /// The values of the case grid's columns 1 to 6 of a case.
    static QStringList FallZeile(const Variant& fall);

private:
    void routingSuchen(const Variant& gruppe);
};

} // namespace pflege
