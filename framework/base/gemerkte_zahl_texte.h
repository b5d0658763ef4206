// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"

#include <QString>

#include <vector>

namespace framework::base
{

/// The texts of row numbers behind a fixed lead ("" or "Nr: "), each made once and then shared:
/// the lists label the same rows list after list. For one thread (an instance is not locked);
/// numbers below 0 or from 100,000 on are made anew each time.
class TESSARO_BASE_EXPORT GemerkteZahlTexte
{
public:
    explicit GemerkteZahlTexte(QString vorsatz = {});
    QString text(int zahl);

private:
    QString m_vorsatz;
    std::vector<QString> m_texte;
};

} // namespace framework::base
