// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/verzeichnis.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/server/session_intern.h"

#include <QDir>
#include <QFile>

namespace platform::server
{

using namespace platform::automation;

Verzeichnis::Verzeichnis(QString kennung, QString pfad, std::shared_ptr<SitzungsDaten> sitzung)
    : m_sitzung(std::move(sitzung))
    , m_kennung(std::move(kennung))
    , m_pfad(std::move(pfad))
{ }

void Verzeichnis::sitzungPrüfen() const
{
    if (!m_sitzung || !m_sitzung->angemeldet || !Server::läuft() || !Server::instanz().sitzung(m_sitzung->token))
        throw AutomationError(-90000,
            QStringLiteral("Die Session ist nicht mehr angemeldet."),
            QStringLiteral("kalVORITesServer.Verzeichnis"));
}

Variant Verzeichnis::Kennung()
{
    sitzungPrüfen();
    return m_kennung;
}

void Verzeichnis::declareMembers(Members<Verzeichnis>& m)
{
    m.get("dateien", &Verzeichnis::dateien)
        .method("DateiLesen", &Verzeichnis::DateiLesen, {Param("Name")})
        .get("Kennung", &Verzeichnis::Kennung);
}

Variant Verzeichnis::dateien()
{
    sitzungPrüfen();
    const QStringList namen = QDir(m_pfad).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    SafeArray a = intern::liste(qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = Variant(namen[i]);
    return a;
}

Variant Verzeichnis::DateiLesen(const Variant& name)
{
    sitzungPrüfen();
    const QString datei = intern::text(name);
    const QStringList namen = QDir(m_pfad).entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (datei.isEmpty() || !namen.contains(datei))
        throw AutomationError(-90000,
            QStringLiteral("Die Datei ") + datei + QStringLiteral(" ist im Verzeichnis ") + m_kennung
                + QStringLiteral(" nicht vorhanden."),
            QStringLiteral("kalVORITesServer.Verzeichnis"));
    QFile f(QDir(m_pfad).filePath(datei));
    if (!f.open(QIODevice::ReadOnly))
        throw AutomationError(-90000,
            QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht gelesen werden."),
            QStringLiteral("kalVORITesServer.Verzeichnis"));
    return bytesToText(f.readAll());
}

} // namespace platform::server
