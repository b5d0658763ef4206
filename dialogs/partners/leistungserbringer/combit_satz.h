// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The provider as a record for the outside address manager: a header line of 75 column names
/// and a value line, shown to be copied by hand; nothing is written anywhere.
namespace LeistungserbringerAllg
{

/// The provider's fields as the form shows them (also unsaved changes).
struct CombitFelder
{
    QString kennung; ///< the identification list's text; its first 9 characters are the IK
    QString hinweis;
    QString bundesland; ///< the chosen entry's whole text, empty without a choice
    QString kvBezirk; ///< likewise
    QString ansprechpartner302;
    QString ansprechpartnerFax302;
    QString straße, plz, ort, telefon;
};

/// The 75 column names in their order.
const QStringList& CombitSpalten();
/// The 75 values of a provider.
QStringList CombitWerte(const CombitFelder& f);
/// One line: each item as a quote, the item, two quotes, a semicolon and a blank, one after the
/// other; quotes inside an item stay as they are.
QString CombitZeile(const QStringList& einträge);
/// The header line, CR LF, the value line.
QString CombitText(const CombitFelder& f);

} // namespace LeistungserbringerAllg
