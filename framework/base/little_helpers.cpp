// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/little_helpers.h"

#include "framework/base/konvertierung.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace framework::base::littleHelpers
{

using platform::automation::Variant;

bool IPAdresseGültig(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char('.'));
    QStringList belegt;
    for (const QString& t : teile)
        if (!t.trimmed().isEmpty())
            belegt << t;
    // Anything but four dotted parts is a host name.
    if (teile.size() != 4 || belegt.size() < 4)
        return true;
    for (const QString& t : belegt) {
        qint16 n = 0;
        if (!IstInteger(t) || !kalVORITesKonvertierung::IntegerVersuchen(Variant(t.trimmed()), n) || n < 0 || n > 255)
            return false;
    }
    return true;
}

bool IPAdresseUndPortGültig(const QString& text, const QString& trenner)
{
    if (trenner.isEmpty())
        return false;
    const qsizetype i = text.indexOf(trenner);
    if (i < 0)
        return false;
    const QString adresse = text.left(i).trimmed();
    QString port = text.mid(i + trenner.size());
    port.remove(trenner);
    port = port.trimmed();
    if (adresse.isEmpty() || port.isEmpty())
        return false;
    // A negative number is no port, though it is a whole number.
    return IPAdresseGültig(adresse) && IstLong(port) && !port.startsWith(QLatin1Char('-'));
}

bool NurZiffern(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool IstInteger(const QString& text)
{
    if (text == QLatin1String("0"))
        return true;
    qint16 n = 0;
    return kalVORITesKonvertierung::IntegerVersuchen(Variant(text), n);
}

bool IstLong(const QString& text)
{
    if (IstInteger(text))
        return true;
    qint32 n = 0;
    return kalVORITesKonvertierung::LongVersuchen(Variant(text), n);
}

QString MitBackslash(const QString& pfad)
{
    const QString p = pfad.trimmed();
    if (p.isEmpty())
        return QString();
    return p.endsWith(QLatin1Char('\\')) ? p : p + QLatin1Char('\\');
}

qint32 AnzahlElemente(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().lowerBound() != 0)
        return 0;
    return wert.asArray().upperBound() + 1;
}

QString Zeitstempel(bool mitJahr)
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString tag = jetzt.date().toString(mitJahr ? QStringLiteral("yyyyMMdd") : QStringLiteral("MMdd"));
    // The seconds since midnight as a single-precision number, as the platform's timer gives them.
    const float sekunden = float(jetzt.time().msecsSinceStartOfDay()) / 1000.0f;
    QString s = QString::number(double(sekunden), 'g', 7);
    const qsizetype punkt = s.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        s.remove(punkt, 1);
    return tag + s;
}

void DateiLöschen(const QString& pfad)
{
    if (!pfad.trimmed().isEmpty())
        QFile::remove(platform::os::nativePath(pfad));
}

void OrdnerLeerenUndLöschen(const QString& ordner)
{
    const QString o = MitBackslash(ordner);
    if (o.isEmpty())
        return;
    QDir dir(platform::os::nativePath(o));
    if (!dir.exists())
        return;
    for (const QString& datei : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(datei);
    QDir().rmdir(dir.absolutePath());
}

} // namespace framework::base::littleHelpers
