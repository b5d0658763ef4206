// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::ui
{

// Sets the German default locale first, so it holds even when the translations cannot be loaded,
// then installs Qt's translator once for the whole program; later calls return true at once.
bool deutscheOberflaecheLaden()
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    static QTranslator* übersetzung = nullptr;
    if (übersetzung)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(deutsch,
            QStringLiteral("qtbase"),
            QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Set only on success, so a call after a failure tries the load again.
    übersetzung = t;
    return true;
}

} // namespace platform::ui
