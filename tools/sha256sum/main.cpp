// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the SHA-256 digest of each file named on the command line, as sha256sum does.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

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
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        std::printf("%s  %s\n", hash.result().toHex().constData(), qPrintable(name));
    }
    return rc;
}
