// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation XML demos' builder tables: a variant's name taken apart and its builder found.
#include "platform/server/demo_3014xml_bauer.h"

namespace platform::server::rehaxml
{

QString Variante::typ() const
{
    return art + QLatin1Char('_') + familie;
}

Variante variante(const QString& kennung)
{
    return {kennung.left(3), kennung.mid(4, 2), kennung.mid(6).toInt()};
}

Segmente gebaut(
    std::span<const Bauer> bauer, const QString& kennung, const std::function<Segmente(const Variante&)>& sonst)
{
    for (const auto& [name, bauen] : bauer)
        if (kennung == QLatin1String(name))
            return bauen();
    return sonst(variante(kennung));
}

} // namespace platform::server::rehaxml
