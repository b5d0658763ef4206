// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace versand
{

/// A message-type variant as the message-type box lists it.
struct VarianteDerListe
{
    qint32 nummer = 0;
    QString kennung; ///< the variant's key, such as "BEW_KV11"
    QString bezeichnung; ///< the description shown after the key
};

/// The rehabilitation XML variants the box offers: no generic variants ("GEN"), only versions
/// above 04 (the number from the key's seventh character on), newest version first, each
/// version keeping the order it came in.
QList<VarianteDerListe> VariantenNachVersion(const QList<VarianteDerListe>& varianten);

} // namespace versand
