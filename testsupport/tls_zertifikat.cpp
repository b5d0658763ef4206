// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/tls_zertifikat.h"

#include <QFile>
#include <QProcess>

namespace testsupport
{

// Runs openssl once and blocks until it ends. The key is a P-256 key without a passphrase, the
// certificate is valid for one day, and both names are passed on as they come, so their folders
// must exist.
bool zertifikatAnlegen(const QString& zertifikat, const QString& schlüssel)
{
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"),
        {QStringLiteral("req"),
            QStringLiteral("-x509"),
            QStringLiteral("-newkey"),
            QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes"),
            QStringLiteral("-keyout"),
            schlüssel,
            QStringLiteral("-out"),
            zertifikat,
            QStringLiteral("-days"),
            QStringLiteral("1"),
            QStringLiteral("-subj"),
            QStringLiteral("/CN=localhost"),
            QStringLiteral("-addext"),
            QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    // A program that cannot be started or needs more than 30 seconds fails the first check. The
    // key's mode is narrowed only after openssl has succeeded, and a failure there also gives
    // false.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0
        && QFile::setPermissions(schlüssel, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace testsupport
