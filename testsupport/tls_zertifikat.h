// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace testsupport
{

/// A self-signed certificate for "localhost" and 127.0.0.1 and its key (mode 0600), made by the
/// openssl program (Qt cannot make certificates); false when the program failed.
bool zertifikatAnlegen(const QString& zertifikat, const QString& schlüssel);

} // namespace testsupport
