// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace framework::message
{

using platform::automation::Variant;

/// One line of a message dialog's field map: which control shows which element of which
/// segment.
struct FeldEintrag
{
    /// The control's name, and its index when it is an element of a control array (-1 else).
    QString steuerelement;
    int index = -1;
    /// The structure key of the segment ("6FKT5") and its three-letter tag ("FKT").
    QString segment;
    QString tag;
    /// The element position in the segment (2 for the first value).
    int element = 2;
    /// The key directory whose keys the control offers ("" for none): a combo box then shows
    /// "key text" entries and stands for the key.
    QString schlüsselVerzeichnis;
    /// The message-type variants the line applies to ("" or empty list: all).
    QStringList varianten;
    bool pflicht = false;
    bool nurLesen = false;
    /// The tab page of `sstBenutzer` that holds the control (-1 for none).
    int registerSeite = -1;
    /// The caption the required-field message names ("" gives the control's name).
    QString bezeichnung;
};

/// The field map of a message dialog: a table of `FeldEintrag` from which the form is filled
/// from a message's segments and segments are built back from the form. Each dialog writes its
/// map as such a table and keeps only its own rules as code.
class TESSARO_MESSAGE_EXPORT Feldkarte
{
public:
    Feldkarte(QWidget* form, QList<FeldEintrag> einträge);

    /// The lines that apply to the variant (all for an empty variant).
    QList<FeldEintrag> gültige(const QString& variante) const;
    /// Empties every mapped control.
    void leeren() const;
    /// Fills the controls from the segment array (element 0 a placeholder; segments or groups
    /// from 1): each control gets the element of the first segment with its key.
    void füllen(const Variant& segmente, const QString& variante) const;
    /// The segment array of the form: one segment per structure key, in the order the keys
    /// first appear in the map; the segment has the builder's element count (or up to its
    /// highest mapped element) with "" for unset values. A segment with no value set at all is
    /// left out unless one of its lines is required.
    Variant auslesen(const QString& variante) const;
    /// The required lines of the variant whose control is empty.
    QList<FeldEintrag> fehlendePflichtfelder(const QString& variante) const;
    /// Fills the combo boxes of the lines with a key directory with its entries, "key text",
    /// from the process-wide cache of key tables.
    void schlüsselFüllen() const;
    /// Locks or unlocks the controls; read-only lines stay locked.
    void sperren(bool gesperrt, const QString& variante) const;
    /// The control map of a tag for error marking: element 0 (Null, tab page), then one
    /// element per field from element position 2 on (Nothing where no control shows it).
    Variant steuerElementeSegment(const QString& tag, const QString& variante) const;

    /// The control of a line, or nullptr.
    QWidget* steuerelement(const FeldEintrag& eintrag) const;
    /// The value a control shows, as the segment takes it.
    QString wert(const FeldEintrag& eintrag) const;
    void setzen(const FeldEintrag& eintrag, const QString& wert) const;

private:
    QPointer<QWidget> m_form;
    QList<FeldEintrag> m_einträge;
};

} // namespace framework::message
