// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/verzeichnis.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/server/session_intern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::server
{

using namespace platform::automation;

namespace
{

[[noreturn]] void verzeichnisFehler(const QString& text)
{
    throw AutomationError(-90000, text, QStringLiteral("kalVORITesServer.Verzeichnis"));
}

} // namespace

Verzeichnis::Verzeichnis(QString kennung, QString pfad, std::shared_ptr<SitzungsDaten> sitzung)
    : Verzeichnis(kennung, QFileInfo(pfad).canonicalFilePath(), QFileInfo(pfad).canonicalFilePath(), std::move(sitzung))
{ }

Verzeichnis::Verzeichnis(QString kennung, QString wurzel, QString pfad, std::shared_ptr<SitzungsDaten> sitzung)
    : m_sitzung(std::move(sitzung))
    , m_kennung(std::move(kennung))
    , m_wurzel(std::move(wurzel))
    , m_pfad(std::move(pfad))
{ }

void Verzeichnis::sitzungPrüfen() const
{
    if (!m_sitzung || !m_sitzung->angemeldet || !Server::läuft() || !Server::instanz().sitzung(m_sitzung->token))
        verzeichnisFehler(QStringLiteral("Die Session ist nicht mehr angemeldet."));
}

Variant Verzeichnis::Kennung()
{
    sitzungPrüfen();
    return m_kennung;
}

void Verzeichnis::declareMembers(Members<Verzeichnis>& m)
{
    m.method("Dateien", &Verzeichnis::Dateien, {Param::opt("Muster")})
        .method("UnterVerzeichnis", &Verzeichnis::UnterVerzeichnis, {Param::opt("Name")})
        .method("DateiLesen", &Verzeichnis::DateiLesen, {Param("Name")})
        .get("Kennung", &Verzeichnis::Kennung);
}

bool Verzeichnis::innerhalb(const QString& pfad) const
{
    const QString echt = QFileInfo(pfad).canonicalFilePath();
    return !m_wurzel.isEmpty() && !echt.isEmpty() && (echt == m_wurzel || echt.startsWith(m_wurzel + QLatin1Char('/')));
}

QStringList Verzeichnis::dateiNamen(const QString& muster) const
{
    const QDir ordner(m_pfad);
    // Name patterns ("*295*.xlsx") match without case, as on the clients' file systems.
    const QStringList namen = ordner.entryList(
        muster.isEmpty() ? QStringList() : QStringList {muster}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QStringList drinnen;
    for (const QString& n : namen)
        if (innerhalb(ordner.filePath(n)))
            drinnen << n;
    return drinnen;
}

Variant Verzeichnis::Dateien(const Variant& muster)
{
    sitzungPrüfen();
    const QString m = intern::text(muster).trimmed();
    if (m.contains(QLatin1Char('/')) || m.contains(QLatin1Char('\\')))
        verzeichnisFehler(QStringLiteral("Das Muster ") + m + QStringLiteral(" darf keinen Pfad enthalten."));
    const QStringList namen = dateiNamen(m);
    SafeArray a = intern::liste(qint32(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i)
        a(qint32(i + 1)) = Variant(namen[i]);
    return a;
}

Variant Verzeichnis::UnterVerzeichnis(const Variant& name)
{
    sitzungPrüfen();
    const QString text = intern::text(name).trimmed();
    auto fehlt = [&] {
        verzeichnisFehler(QStringLiteral("Das Verzeichnis ") + text + QStringLiteral(" ist im Verzeichnis ") + m_kennung
            + QStringLiteral(" nicht vorhanden."));
    };
    // A relative name below this folder, with either separator; the empty name is this folder.
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')) || text.contains(QLatin1Char(':')))
        fehlt();
    static const QRegularExpression trenner(QStringLiteral("[/\\\\]"));
    QDir ordner(m_pfad);
    QStringList teile;
    for (const QString& teil : text.split(trenner, Qt::SkipEmptyParts)) {
        if (teil == QLatin1String("..") || teil == QLatin1String("."))
            fehlt();
        // The clients' folder names ignore case: an exact match first, else one without case.
        QString gefunden = ordner.exists(teil) ? teil : QString();
        if (gefunden.isEmpty())
            for (const QString& n : ordner.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (n.compare(teil, Qt::CaseInsensitive) == 0) {
                    gefunden = n;
                    break;
                }
        if (gefunden.isEmpty() || !QFileInfo(ordner.filePath(gefunden)).isDir())
            fehlt();
        ordner.setPath(ordner.filePath(gefunden));
        teile << gefunden;
    }
    if (!innerhalb(ordner.path()))
        fehlt();
    const QString kennung = teile.isEmpty() ? m_kennung : m_kennung + QLatin1Char('\\') + teile.join(QLatin1Char('\\'));
    return Variant(ObjectRef(std::shared_ptr<Verzeichnis>(
        new Verzeichnis(kennung, m_wurzel, QFileInfo(ordner.path()).canonicalFilePath(), m_sitzung))));
}

Variant Verzeichnis::DateiLesen(const Variant& name)
{
    sitzungPrüfen();
    const QString datei = intern::text(name);
    if (datei.isEmpty() || !dateiNamen({}).contains(datei))
        verzeichnisFehler(QStringLiteral("Die Datei ") + datei + QStringLiteral(" ist im Verzeichnis ") + m_kennung
            + QStringLiteral(" nicht vorhanden."));
    QFile f(QDir(m_pfad).filePath(datei));
    if (!f.open(QIODevice::ReadOnly))
        verzeichnisFehler(QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht gelesen werden."));
    return bytesToText(f.readAll());
}

} // namespace platform::server
