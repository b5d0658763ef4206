// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform::server
{

/// Object types that the transfer files and the export name differently from the class that
/// holds them ("SegmentGruppenTypVar" for the class "SegmentGruppenTypVariante").
/// The class a type name stands for: the name itself when it is no alias.
QString klasseZumTyp(const QString& typName);
/// The type name under which a class is exported: the class name when it has no alias.
QString typZurKlasse(const QString& klassenName);

} // namespace platform::server
