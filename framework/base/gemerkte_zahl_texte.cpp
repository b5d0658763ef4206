// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/gemerkte_zahl_texte.h"

namespace framework::base
{

namespace
{

constexpr int Behalten = 100000;

} // namespace

GemerkteZahlTexte::GemerkteZahlTexte(QString vorsatz)
    : m_vorsatz(std::move(vorsatz))
{ }

QString GemerkteZahlTexte::text(int zahl)
{
    if (zahl < 0 || zahl >= Behalten)
        return m_vorsatz + QString::number(zahl);
    for (int i = int(m_texte.size()); i <= zahl; ++i)
        m_texte.push_back(m_vorsatz + QString::number(i));
    return m_texte[size_t(zahl)];
}

} // namespace framework::base
