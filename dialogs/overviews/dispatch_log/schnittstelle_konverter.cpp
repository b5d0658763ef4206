// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in procedure converter: interface text lines per message into a text file.
#include "dialogs/overviews/dispatch_log/schnittstelle_konverter.h"

#include "framework/base/datei_ausgabe.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QFile>

namespace versand
{

using platform::automation::AutomationError;
using platform::automation::Variant;

namespace
{

QString feldText(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

/// A segment (or a group, whose members follow one another) as text lines.
void segmentZeilen(const Variant& s, QStringList& zeilen)
{
    if (!s.isArray())
        return;
    const platform::automation::SafeArray& a = s.asArray();
    const Variant kopf = a.lowerBound() <= 0 && a.upperBound() >= 0 ? a.at(0) : Variant();
    // A group holds Null or Empty in element 0 and its members from element 1.
    if (kopf.isNull() || kopf.isEmpty()) {
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
            segmentZeilen(a.at(i), zeilen);
        return;
    }
    QStringList teile;
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        teile << feldText(a.at(i));
    while (teile.size() > 1 && teile.last().isEmpty())
        teile.removeLast();
    zeilen << teile.join(QLatin1Char('+')) + QLatin1Char('\'');
}

class TextKonverter final : public Konverter
{
public:
    void VerfahrenLaden(const QString& pfad) override
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            throw AutomationError(-90000,
                QStringLiteral("Die Verfahrensdatei ") + pfad + QStringLiteral(" kann nicht gelesen werden."),
                TextKonverterName);
        m_verfahren = QString::fromUtf8(f.readLine()).trimmed();
    }
    void Schreiben(const QList<AusgabeNachricht>& nachrichten, const QString& ausgabe) override
    {
        ++m_aufrufe;
        QStringList zeilen;
        for (const AusgabeNachricht& n : nachrichten) {
            zeilen << QStringLiteral("----- ") + m_verfahren + QStringLiteral(" Variante:")
                    + QString::number(n.variante);
            segmentZeilen(n.kopf, zeilen);
            segmentZeilen(n.segmente, zeilen);
            segmentZeilen(n.ende, zeilen);
        }
        QString fehler;
        if (!framework::base::DateiAusgabe::DateiAnhängen(
                ausgabe, (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &fehler))
            throw AutomationError(-90000, fehler, TextKonverterName);
    }

private:
    QString m_verfahren;
};

} // namespace

std::unique_ptr<Konverter> KonverterErzeugen(const QString& klassenName)
{
    if (klassenName.trimmed().compare(TextKonverterName, Qt::CaseInsensitive) == 0)
        return std::make_unique<TextKonverter>();
    return nullptr;
}

QStringList EingebauteKonverter()
{
    return {TextKonverterName};
}

} // namespace versand
