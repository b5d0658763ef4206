// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dokumentausgabe
{

/// The working folder below a shared base (the temporary folder): every level is created with
/// mode 0700 and must be a real folder of this user, so that no other user can read the
/// documents or slip a link into the path. The path with a trailing "/", or empty with the
/// reason in `fehler`.
QString PrivatesArbeitsverzeichnis(const QString& basis, const QStringList& teile, QString* fehler);
/// Deletes every file and subfolder inside the folder; the folder stays.
void ArbeitsverzeichnisLeeren(const QString& ordner);
/// Writes the bytes into a new file readable only by this user.
bool PrivateDateiSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler);

} // namespace dokumentausgabe
