// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/anmelde_bremse.h"

#include "platform/server/datenbank.h"

namespace platform::server
{

namespace
{

/// Counts kept at most; beyond that the forgotten ones go, and if that is not enough, all.
constexpr qsizetype HöchsteZähler = 20000;

} // namespace

// The first three failures cost nothing, the 4th waits 250 ms, the 5th 500 ms, and the 9th reaches
// the bound with 250 << 5 = 8000.
int AnmeldeBremse::verzögerung(int fehlschläge)
{
    if (fehlschläge <= FreieVersuche)
        return 0;
    // The cap keeps the shift in range however high the count climbs.
    const int stufe = std::min(fehlschläge - FreieVersuche - 1, 16);
    return int(std::min<qint64>(qint64(ErsteVerzögerungMs) << stufe, HöchsteVerzögerungMs));
}

int AnmeldeBremse::fehlschlag(const QString& benutzer, const QString& gegenstelle)
{
    // zählen and aufräumen take no lock themselves and rely on this one.
    const std::lock_guard sperre(m_sperre);
    if (!m_uhr.isValid())
        m_uhr.start();
    const qint64 jetzt = m_uhr.elapsed();
    if (m_zähler.size() >= HöchsteZähler)
        aufräumen(jetzt);
    // The prefixes keep a user name and a peer of the same text apart in the one table.
    const int nachName = zählen(QStringLiteral("B:") + falten(benutzer), jetzt);
    const int nachGegenstelle = zählen(QStringLiteral("G:") + gegenstelle, jetzt);
    // The worse of both counts decides, so changing the name or the peer alone does not shorten
    // the wait.
    return verzögerung(std::max(nachName, nachGegenstelle));
}

void AnmeldeBremse::erfolg(const QString& benutzer, const QString& gegenstelle)
{
    const std::lock_guard sperre(m_sperre);
    m_zähler.remove(QStringLiteral("B:") + falten(benutzer));
    m_zähler.remove(QStringLiteral("G:") + gegenstelle);
}

int AnmeldeBremse::zählen(const QString& schlüssel, qint64 jetzt)
{
    // An unknown key is entered here with a count of 0.
    Zähler& z = m_zähler[schlüssel];
    if (z.fehlschläge > 0 && jetzt - z.zuletzt > VergessenNachMs)
        z.fehlschläge = 0;
    ++z.fehlschläge;
    z.zuletzt = jetzt;
    return z.fehlschläge;
}

void AnmeldeBremse::aufräumen(qint64 jetzt)
{
    for (auto it = m_zähler.begin(); it != m_zähler.end();)
        it = jetzt - it->zuletzt > VergessenNachMs ? m_zähler.erase(it) : std::next(it);
    if (m_zähler.size() >= HöchsteZähler)
        m_zähler.clear();
}

} // namespace platform::server
