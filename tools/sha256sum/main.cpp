// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the SHA-256 digest of each file named on the command line, as sha256sum does. The
// digest comes from libKrypto through the programs' binding.
#include "crypto/binding/krypto.h"
#include "platform/automation/automation_error.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <limits>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "Aufruf: tessaro-sha256 DATEI...\n");
        return 2;
    }
    int rc = 0;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden.\n", qPrintable(name));
            rc = 1;
            continue;
        }
        // The library digests whole messages of up to 2^31 - 1 bytes.
        if (file.size() > std::numeric_limits<int>::max()) {
            std::fprintf(stderr, "Die Datei %s ist zu groß.\n", qPrintable(name));
            rc = 1;
            continue;
        }
        const QByteArray content = file.readAll();
        try {
            const QByteArray digest = crypto::binding::sha256(content);
            std::printf("%s  %s\n", crypto::binding::StringToHex(digest).toLower().constData(), qPrintable(name));
        } catch (const platform::automation::AutomationError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.description()));
            return 1;
        }
    }
    return rc;
}
