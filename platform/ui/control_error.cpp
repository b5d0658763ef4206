// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/control_error.h"

#include <QCoreApplication>

namespace platform::ui
{

// Builds the error for a control's error number, with a German text for the numbers listed here;
// other numbers go to AutomationError::runtime. Only error 340 uses `detail`: with "txtFeld_5" the
// text reads "Steuerelementdatenfeld-Element 'txtFeld_5' existiert nicht", and for the rest it is
// ignored.
platform::automation::AutomationError controlError(qint32 number, const QString& detail)
{
    QString text;
    switch (number) {
    case ControlArrayElementMissing:
        text = detail.isEmpty() ? QStringLiteral("Steuerelementdatenfeld-Element existiert nicht")
                                : QStringLiteral("Steuerelementdatenfeld-Element '%1' existiert nicht").arg(detail);
        break;
    case InvalidPropertyValue:
        text = QStringLiteral("Ungültiger Eigenschaftswert");
        break;
    case InvalidPropertyArrayIndex:
        text = QStringLiteral("Ungültiger Index für Eigenschaftsfeld");
        break;
    case GridInvalidRow:
        text = QStringLiteral("Ungültiger Zeilenwert");
        break;
    case GridInvalidColumn:
        text = QStringLiteral("Ungültiger Spaltenwert");
        break;
    case CollectionIndexOutOfBounds:
        text = QStringLiteral("Index außerhalb des gültigen Bereichs");
        break;
    case CollectionElementNotFound:
        text = QStringLiteral("Element nicht gefunden");
        break;
    case CollectionKeyNotUnique:
        text = QStringLiteral("Schlüssel ist nicht eindeutig in Auflistung");
        break;
    default:
        return platform::automation::AutomationError::runtime(number);
    }
    // An application name can be set before the application object exists; the source stays empty
    // until that object is there.
    const QString source = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    return platform::automation::AutomationError(number, text, source);
}

} // namespace platform::ui
