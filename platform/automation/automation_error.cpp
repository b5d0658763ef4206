// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"

#include <QCoreApplication>

namespace platform::automation
{

// Builds the exceptions that carry a number, a German text and a source through the layers.
// runtime() takes the text from the table in runtimeText(), while malformed() combines one fixed
// number with a detail from the caller. Both end in this constructor, which also prepares the
// bytes that what() hands out.
AutomationError::AutomationError(qint32 number, QString description, QString source)
    : m_number(number)
    , m_source(std::move(source))
    , m_description(std::move(description))
{
    // what() returns a bare pointer and must not throw, so the UTF-8 bytes are made here and live
    // as long as the exception. They come from the member because the parameter has already been
    // moved from.
    m_what = m_description.toUtf8();
}

// A plain lookup that throws no error of its own: a number without an entry, such as
// RuntimeError::Failure, gets the general text.
QString AutomationError::runtimeText(qint32 number)
{
    switch (number) {
    case 3:
        return QStringLiteral("Return ohne GoSub");
    case 5:
        return QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument");
    case 6:
        return QStringLiteral("Überlauf");
    case 7:
        return QStringLiteral("Nicht genügend Speicher");
    case 9:
        return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case 10:
        return QStringLiteral("Datenfeld ist unveränderlich oder momentan gesperrt");
    case 11:
        return QStringLiteral("Division durch Null");
    case 13:
        return QStringLiteral("Typen unverträglich");
    case 52:
        return QStringLiteral("Dateiname oder -nummer falsch");
    case 53:
        return QStringLiteral("Datei nicht gefunden");
    case 55:
        return QStringLiteral("Datei bereits geöffnet");
    case 57:
        return QStringLiteral("Fehler beim Lesen/Schreiben auf dem Gerät");
    case 58:
        return QStringLiteral("Datei existiert bereits");
    case 62:
        return QStringLiteral("Einlesen hinter Dateiende");
    case 70:
        return QStringLiteral("Zugriff verweigert");
    case 75:
        return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    case 76:
        return QStringLiteral("Pfad nicht gefunden");
    case 91:
        return QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt");
    case 94:
        return QStringLiteral("Unzulässige Verwendung von Null");
    case 424:
        return QStringLiteral("Objekt erforderlich");
    case 429:
        return QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich");
    case 438:
        return QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht");
    case 440:
        return QStringLiteral("Automatisierungsfehler");
    case 448:
        return QStringLiteral("Benanntes Argument nicht gefunden");
    case 449:
        return QStringLiteral("Argument ist nicht optional");
    case 450:
        return QStringLiteral("Falsche Anzahl an Argumenten oder ungültige Zuweisung zu einer Eigenschaft");
    case 451:
        return QStringLiteral("Property Let-Prozedur nicht definiert und Property Get-Prozedur hat kein "
                              "Objekt zurückgegeben");
    default:
        return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

AutomationError AutomationError::runtime(qint32 number, const QString& source)
{
    QString src = source;
    // A source given by the caller wins. An empty one becomes the application's name, but only
    // while an application object exists; otherwise it stays empty.
    if (src.isEmpty() && QCoreApplication::instance())
        src = QCoreApplication::applicationName();
    return AutomationError(number, runtimeText(number), src);
}

AutomationError AutomationError::malformed(const QString& detail)
{
    // No source is passed, so it stays empty here, unlike in runtime(). As a signed number,
    // Failure reads -2147467259.
    return AutomationError(RuntimeError::Failure, QStringLiteral("Ungültige Daten bei der Übertragung: ") + detail);
}

} // namespace platform::automation
