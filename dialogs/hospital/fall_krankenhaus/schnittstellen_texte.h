// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>

/// The transfer files of the case dialog's messages without the form: which file dialog opens
/// a file row, and the interface texts of the messages side by side (in-house, insurer side).
namespace fallkh
{

/// "DateiKH" for a file of the hospital or the rehabilitation clinic ("Datei Krankenhaus",
/// "Datei Rehaklinik"), "DateiKK" for every other file type text.
QString DateiDialogSchlüssel(const QString& dateiTyp);

/// The interface texts of the overview's messages: one block per dispatch unit that carries
/// text lines, each preceded by a separator that names its message.
struct SchnittstellenTexte
{
    QStringList intern; ///< the in-house partner's files
    QStringList extern_; ///< the insurer side's files

    bool leer() const { return intern.isEmpty() && extern_.isEmpty(); }
    /// The entries of a side, each followed by CR LF, as the text boxes show them.
    static QString alsText(const QStringList& eintraege);
};

/// The side of a dispatch unit: "DateiKH" or "DateiKK" by the start of its element 0; a unit
/// that names no kind there is placed by its file table (`tabelleZuTyp` of its dispatch-unit
/// type, element 1), "DateiInhausPartner" being the in-house side. "" for neither.
QString EinheitSeite(const platform::automation::Variant& einheit,
    const std::function<QString(const platform::automation::Variant& typ)>& tabelleZuTyp);

/// Adds the units of one message (its `VersandEinheiten`) with text lines (element 7, from 1)
/// to their side: the separator "----- NachrichtNr:" + message number, then the lines each
/// followed by CR LF.
void SchnittstellenTexteErgänzen(SchnittstellenTexte& texte,
    const platform::automation::Variant& versandEinheiten,
    qint32 nachrichtNummer,
    const std::function<QString(const platform::automation::Variant& typ)>& tabelleZuTyp);

} // namespace fallkh
