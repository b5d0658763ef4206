// SPDX-License-Identifier: GPL-3.0-or-later
// The channel parameters by name, the eXTra fetch number and the password test.
#include "dialogs/partners/channels/kommunikation.h"
#include "dialogs/partners/channels/kommunikation_intern.h"
#include "platform/automation/automation_error.h"

using namespace kanal_intern;
using platform::automation::Variant;

namespace
{

const QHash<QString, std::pair<QString, int>>& parameterNamen()
{
    static const QHash<QString, std::pair<QString, int>> namen = [] {
        QHash<QString, std::pair<QString, int>> n;
#define KOMMUNIKATION_PARAMETER_NAME(präfix, name, familie, position)                                                  \
    n.insert(QString::fromUtf8(#präfix #name), {QStringLiteral(familie), position});                                   \
    n.insert(QString::fromUtf8(#präfix #name).toLower(), {QStringLiteral(familie), position});
        KOMMUNIKATION_PARAMETER(KOMMUNIKATION_PARAMETER_NAME)
#undef KOMMUNIKATION_PARAMETER_NAME
        n.insert(QStringLiteral("ExtraAbholNummer"), {QStringLiteral("XTRA"), 8});
        n.insert(QStringLiteral("extraabholnummer"), {QStringLiteral("XTRA"), 8});
        return n;
    }();
    return namen;
}

bool istAbholNummer(const QString& familie, int position)
{
    return familie == QLatin1String("XTRA") && position == 8;
}

} // namespace

Kommunikation::Ort Kommunikation::parameterOrt(const QString& name)
{
    // The name as declared first, without a lower-case copy; then in any case.
    auto it = parameterNamen().constFind(name);
    if (it == parameterNamen().constEnd())
        it = parameterNamen().constFind(name.toLower());
    if (it == parameterNamen().constEnd())
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Der Kanalparameter ") + name + QStringLiteral(" ist nicht bekannt."));
    return {it->first, it->second};
}

bool Kommunikation::IstKennwortParameter(const QString& name)
{
    const QString n = name.toLower();
    return n.endsWith(QLatin1String("password")) || n.endsWith(QLatin1String("passwort"));
}

QString Kommunikation::parameterText(const Schlüssel& k, const QString& familie, int position)
{
    return alsText(parameterLesen(k, familie, position));
}

qint32 Kommunikation::ParameterExtraAbholNummer(const Schlüssel& k)
{
    zeileWählen(k);
    kanalWählen(QStringLiteral("XTRA"));
    return alsZahl(unterzeile(m_zeile, m_familie).at(8));
}

void Kommunikation::setParameterExtraAbholNummer(const Schlüssel& k, qint32 nummer)
{
    zeileWählen(k);
    kanalWählen(QStringLiteral("XTRA"));
    unterzeile(m_zeile, m_familie)(8) = Variant(nummer);
}

bool Kommunikation::ParameterExtraAbholNummerIsDefault(const Schlüssel& k)
{
    zeileWählen(k);
    kanalWählen(QStringLiteral("XTRA"));
    return false;
}

QString Kommunikation::Parameter(const QString& name, const Schlüssel& k)
{
    const Ort o = parameterOrt(name);
    if (istAbholNummer(o.familie, o.position))
        return QString::number(ParameterExtraAbholNummer(k));
    return parameterText(k, o.familie, o.position);
}

void Kommunikation::setParameter(const QString& name, const Schlüssel& k, const Variant& wert)
{
    const Ort o = parameterOrt(name);
    if (istAbholNummer(o.familie, o.position)) {
        setParameterExtraAbholNummer(k, alsZahl(wert));
        return;
    }
    parameterSchreiben(k, o.familie, o.position, wert);
}

bool Kommunikation::ParameterIsDefault(const QString& name, const Schlüssel& k)
{
    const Ort o = parameterOrt(name);
    if (istAbholNummer(o.familie, o.position))
        return ParameterExtraAbholNummerIsDefault(k);
    return parameterIsDefault(k, o.familie, o.position);
}
