// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/kommunikation/kommunikation.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <array>

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// The channel families and their numbers of parameters.
int parameterAnzahl(const QString& familie)
{
    static const QHash<QString, int> anzahl {{QStringLiteral("FTAM"), 15},
        {QStringLiteral("FILE"), 3},
        {QStringLiteral("FTP"), 7},
        {QStringLiteral("SFTP"), 7},
        {QStringLiteral("MAIL"), 9},
        {QStringLiteral("D2D"), 2},
        {QStringLiteral("KVSN"), 4},
        {QStringLiteral("CSSL"), 5},
        {QStringLiteral("DAV"), 5},
        {QStringLiteral("XTRA"), 8},
        {QStringLiteral("MQS"), 3}};
    return anzahl.value(familie.toUpper(), 0);
}

/// Not set: the empty text, the number 0 or the empty value.
bool leer(const Variant& v)
{
    if (v.isEmpty() || v.isMissing())
        return true;
    if (v.isString())
        return v.asString().isEmpty();
    if (v.isNumeric())
        return platform::automation::toDouble(v) == 0;
    return false;
}

bool gleich(const Variant& a, const Variant& b)
{
    if (a.isString() || b.isString())
        return platform::automation::toText(a) == platform::automation::toText(b);
    if (a.isNumeric() && b.isNumeric())
        return platform::automation::toDouble(a) == platform::automation::toDouble(b);
    return a == b;
}

QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
}

SafeArray leereTabelle()
{
    SafeArray t(0, 0);
    t(0) = Variant::null();
    return t;
}

} // namespace

Kommunikation::Kommunikation(VerfahrenSuche verfahrenSuche)
    : m_verfahrenSuche(std::move(verfahrenSuche))
    , m_tabelle(leereTabelle())
{ }

void Kommunikation::Clear()
{
    m_tabelle = leereTabelle();
    indexAufbauen();
}

Variant Kommunikation::asVariant() const
{
    return Variant(m_tabelle);
}

void Kommunikation::setAsVariant(const Variant& tabelle)
{
    if (!tabelle.isArray() || tabelle.asArray().dimensions() != 1 || tabelle.asArray().lowerBound() != 0)
        throw platform::automation::AutomationError(13, QStringLiteral("Die Kanaltabelle ist keine gültige Liste."));
    const SafeArray& a = tabelle.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i)
        if (!a.at(i).isArray() || a.at(i).asArray().upperBound() < 7)
            throw platform::automation::AutomationError(
                13, QStringLiteral("Zeile ") + QString::number(i) + QStringLiteral(" der Kanaltabelle ist ungültig."));
    m_tabelle = a;
    indexAufbauen();
}

qint32 Kommunikation::verfahrenNummer(const Variant& verfahren) const
{
    if (!verfahren.isString())
        return verfahren.isNull() || verfahren.isEmpty() ? 0 : qint32(platform::automation::toLong(verfahren));
    const QString name = verfahren.asString();
    if (name == QLatin1String("*"))
        return 0;
    const qint32 nr = m_verfahrenSuche ? m_verfahrenSuche(name) : 0;
    if (nr == 0)
        throw platform::automation::AutomationError(
            13, QStringLiteral("Die Gesetzesvorlage '") + name + QStringLiteral("' ist nicht bekannt."));
    return nr;
}

QString Kommunikation::zeilenSchlüssel(const QString& ikrz, const QString& ikdav, bool test, qint32 verfahren)
{
    return ikrz + QLatin1Char(':') + ikdav + QLatin1Char(':') + (test ? QLatin1Char('T') : QLatin1Char('E'))
        + QString::number(verfahren);
}

SafeArray& Kommunikation::zeile(int position)
{
    return m_tabelle(position).array();
}

SafeArray& Kommunikation::unterzeile(int zeilenPosition, int familienPosition)
{
    return zeile(zeilenPosition)(7).array()(familienPosition).array();
}

void Kommunikation::indexAufbauen()
{
    m_index.clear();
    for (qint32 r = 1; r <= m_tabelle.upperBound(); ++r) {
        const SafeArray& z = m_tabelle.at(r).asArray();
        const QString schlüssel = zeilenSchlüssel(text(z.at(0)),
            text(z.at(1)),
            !z.at(3).isNull() && !z.at(3).isEmpty() && platform::automation::toBoolean(z.at(3)),
            z.at(2).isNull() || z.at(2).isEmpty() ? 0 : qint32(platform::automation::toLong(z.at(2))));
        m_index.insert(schlüssel.toLower(), r);
        if (!z.at(7).isArray())
            continue;
        const SafeArray& familien = z.at(7).asArray();
        for (qint32 f = 1; f <= familien.upperBound(); ++f)
            m_index.insert((schlüssel + QLatin1Char(':') + text(familien.at(f).asArray().at(0))).toLower(), f);
    }
    m_zeile = 0;
    m_familie = 0;
    m_familienName.clear();
    m_gewählt.clear();
    m_zeilenKette.clear();
    m_familienKette.clear();
}

void Kommunikation::zeileWählen(const Schlüssel& k)
{
    const qint32 n = verfahrenNummer(k.verfahren);
    const QString schlüssel = zeilenSchlüssel(k.ikrz, k.ikdav, k.test, n);
    if (m_zeile > 0 && m_gewählt.compare(schlüssel, Qt::CaseInsensitive) == 0)
        return;
    int position = m_index.value(schlüssel.toLower(), 0);
    if (position == 0) {
        SafeArray familien(0, 0);
        familien(0) = Variant::null();
        SafeArray neu(0, 7);
        neu(0) = Variant(k.ikrz);
        neu(1) = Variant(k.ikdav);
        neu(2) = Variant(qint16(n));
        neu(3) = Variant(k.test);
        neu(4) = Variant(QString());
        neu(5) = Variant(qint16(0));
        neu(6) = Variant(qint16(0));
        neu(7) = Variant(familien);
        position = m_tabelle.upperBound() + 1;
        m_tabelle.redimPreserve(position);
        m_tabelle(position) = Variant(neu);
        m_index.insert(schlüssel.toLower(), position);
    }
    m_zeile = position;
    m_gewählt = schlüssel;
    m_zeilenKette.clear();
    const QStringList ämter = k.ikdav == QLatin1String("*") ? QStringList {QStringLiteral("*")}
                                                            : QStringList {k.ikdav, QStringLiteral("*")};
    const QStringList zentren
        = k.ikrz == QLatin1String("*") ? QStringList {QStringLiteral("*")} : QStringList {k.ikrz, QStringLiteral("*")};
    const std::vector<qint32> verfahren = n != 0 ? std::vector<qint32> {n, 0} : std::vector<qint32> {0};
    const std::vector<bool> testfälle = k.test ? std::vector<bool> {true, false} : std::vector<bool> {false};
    for (const QString& amt : ämter)
        for (const QString& zentrum : zentren)
            for (qint32 v : verfahren)
                for (bool t : testfälle)
                    if (const int p = m_index.value(zeilenSchlüssel(zentrum, amt, t, v).toLower(), 0); p > 0)
                        m_zeilenKette.push_back(p);
    m_familie = 0;
    m_familienName.clear();
    m_familienKette.clear();
}

void Kommunikation::kanalWählen(const QString& familie)
{
    if (m_zeile == 0)
        throw platform::automation::AutomationError(-90000, QStringLiteral("Keine Gesetzesvorlage ausgewählt"));
    if (m_familie > 0 && m_familienName.compare(familie, Qt::CaseInsensitive) == 0)
        return;
    const QString schlüssel = (m_gewählt + QLatin1Char(':') + familie).toLower();
    int position = m_index.value(schlüssel, 0);
    if (position == 0) {
        const int anzahl = parameterAnzahl(familie);
        SafeArray neu(0, anzahl);
        neu(0) = Variant(familie);
        for (int i = 1; i <= anzahl; ++i)
            neu(i) = Variant(QString());
        if (familie.compare(QLatin1String("XTRA"), Qt::CaseInsensitive) == 0)
            neu(8) = Variant(qint32(0));
        SafeArray& familien = zeile(m_zeile)(7).array();
        position = familien.upperBound() + 1;
        familien.redimPreserve(position);
        familien(position) = Variant(neu);
        m_index.insert(schlüssel, position);
    }
    m_familie = position;
    m_familienName = familie;
    m_familienKette.clear();
    for (int r : m_zeilenKette) {
        // The row's own key as the index knows it.
        const SafeArray& z = m_tabelle.at(r).asArray();
        const QString rs = zeilenSchlüssel(text(z.at(0)),
            text(z.at(1)),
            !z.at(3).isNull() && !z.at(3).isEmpty() && platform::automation::toBoolean(z.at(3)),
            z.at(2).isNull() || z.at(2).isEmpty() ? 0 : qint32(platform::automation::toLong(z.at(2))));
        m_familienKette.push_back(
            r == m_zeile ? position : m_index.value((rs + QLatin1Char(':') + familie).toLower(), 0));
    }
}

Variant Kommunikation::wegFeldLesen(const Schlüssel& k, int feld)
{
    zeileWählen(k);
    Variant letzter;
    for (int r : m_zeilenKette) {
        letzter = m_tabelle.at(r).asArray().at(feld);
        if (!leer(letzter))
            return letzter;
    }
    return letzter;
}

void Kommunikation::wegFeldSchreiben(const Schlüssel& k, int feld, const Variant& wert)
{
    zeileWählen(k);
    Variant geerbt;
    bool gefunden = false;
    for (size_t i = 1; i < m_zeilenKette.size() && !gefunden; ++i) {
        const Variant v = m_tabelle.at(m_zeilenKette[i]).asArray().at(feld);
        if (!leer(v)) {
            geerbt = v;
            gefunden = true;
        }
    }
    zeile(m_zeile)(feld) = gefunden && gleich(geerbt, wert) ? Variant() : wert;
}

bool Kommunikation::wegFeldIsDefault(const Schlüssel& k, int feld)
{
    zeileWählen(k);
    return leer(m_tabelle.at(m_zeile).asArray().at(feld));
}

Variant Kommunikation::parameterLesen(const Schlüssel& k, const QString& familie, int position)
{
    zeileWählen(k);
    kanalWählen(familie);
    Variant letzter;
    for (size_t i = 0; i < m_zeilenKette.size(); ++i) {
        if (m_familienKette[i] == 0)
            continue;
        letzter = unterzeile(m_zeilenKette[i], m_familienKette[i]).at(position);
        if (!leer(letzter))
            return letzter;
    }
    return letzter;
}

void Kommunikation::parameterSchreiben(const Schlüssel& k, const QString& familie, int position, const Variant& wert)
{
    zeileWählen(k);
    kanalWählen(familie);
    Variant geerbt;
    bool gefunden = false;
    for (size_t i = 1; i < m_zeilenKette.size() && !gefunden; ++i) {
        if (m_familienKette[i] == 0)
            continue;
        const Variant v = unterzeile(m_zeilenKette[i], m_familienKette[i]).at(position);
        if (!leer(v)) {
            geerbt = v;
            gefunden = true;
        }
    }
    unterzeile(m_zeile, m_familie)(position) = gefunden && gleich(geerbt, wert) ? Variant() : wert;
}

bool Kommunikation::parameterIsDefault(const Schlüssel& k, const QString& familie, int position)
{
    zeileWählen(k);
    kanalWählen(familie);
    return leer(unterzeile(m_zeile, m_familie).at(position));
}

QString Kommunikation::Kommunikationsweg(const Schlüssel& k)
{
    return text(wegFeldLesen(k, 4));
}

void Kommunikation::setKommunikationsweg(const Schlüssel& k, const QString& weg)
{
    wegFeldSchreiben(k, 4, Variant(weg));
}

bool Kommunikation::KommunikationswegIsDefault(const Schlüssel& k)
{
    return wegFeldIsDefault(k, 4);
}

qint32 Kommunikation::TransferNummer(const Schlüssel& k)
{
    const Variant v = wegFeldLesen(k, 5);
    return leer(v) ? 0 : qint32(platform::automation::toLong(v));
}

void Kommunikation::setTransferNummer(const Schlüssel& k, qint32 nummer)
{
    wegFeldSchreiben(k, 5, Variant(nummer));
}

bool Kommunikation::TransfernummerIsDefault(const Schlüssel& k)
{
    return wegFeldIsDefault(k, 5);
}

quint8 Kommunikation::AktivesAbholen(const Schlüssel& k)
{
    const Variant v = wegFeldLesen(k, 6);
    const qint32 n = leer(v) ? 0 : qint32(platform::automation::toLong(v));
    return n >= 3 ? 1 : quint8(std::max(0, n));
}

void Kommunikation::setAktivesAbholen(const Schlüssel& k, quint8 wert)
{
    wegFeldSchreiben(k, 6, Variant::byte(wert));
}

bool Kommunikation::AktivesAbholenIsDefault(const Schlüssel& k)
{
    return wegFeldIsDefault(k, 6);
}

Kommunikation::Ort Kommunikation::parameterOrt(const QString& name)
{
    struct Familie
    {
        const char* präfix;
        const char* code;
        std::vector<const char*> namen; ///< position 1 first; empty names are not properties
    };
    static const std::array<Familie, 11> familien {{
        {"FTAM",
            "FTAM",
            {"ISDNNummer",
                "LoginName",
                "LoginPasswort",
                "LoginAccount",
                "SelectorPresentation",
                "SelectorSession",
                "SelectorTransport",
                "X25AbsenderTyp",
                "X25AbsenderDaten",
                "X25EmpfängerTyp",
                "X25EmpfängerDaten",
                "X25CallUserData",
                "Initiator",
                "Optionen",
                "HostPort"}},
        {"File", "FILE", {"PfadSenden", "PfadEmpfangen", "Muster"}},
        {"FTP", "FTP", {"Host", "User", "Password", "Account", "PfadSenden", "PfadEmpfangen", "Muster"}},
        {"SFTP", "SFTP", {"Host", "User", "Password", "PrivateKey", "PfadSenden", "PfadEmpfangen", "Muster"}},
        {"ELDA", "FTP", {"Host", "User", "Password", "", "", "", "Muster"}},
        {"Email",
            "MAIL",
            {"Email", "Absender", "Host", "User", "Password", "IMAPHost", "IMAPUser", "IMAPPassword", "MailFolder"}},
        {"KVConnect", "KVSN", {"Email", "Host", "User", "Password"}},
        {"Corba", "CSSL", {"Host", "User", "Password", "PfadSenden", "PfadEmpfangen"}},
        {"WebDAV", "DAV", {"Host", "User", "Password", "PfadSenden", "PfadEmpfangen"}},
        {"Extra",
            "XTRA",
            {"Version",
                "Profil",
                "TargetURL",
                "Transport",
                "TransportVersion",
                "TransportAction",
                "Procedure",
                "AbholNummer"}},
        {"MQS", "MQS", {"QueueManager", "QueueEmpfangen", "QueueSenden"}},
    }};
    for (const Familie& f : familien) {
        const QString präfix = QString::fromUtf8(f.präfix);
        if (!name.startsWith(präfix, Qt::CaseInsensitive))
            continue;
        const QString rest = name.mid(präfix.size());
        for (size_t i = 0; i < f.namen.size(); ++i)
            if (*f.namen[i] && rest.compare(QString::fromUtf8(f.namen[i]), Qt::CaseInsensitive) == 0)
                return {QString::fromUtf8(f.code), int(i + 1)};
    }
    throw platform::automation::AutomationError(
        -90000, QStringLiteral("Der Kanalparameter ") + name + QStringLiteral(" ist nicht bekannt."));
}

QString Kommunikation::Parameter(const QString& name, const Schlüssel& k)
{
    const Ort o = parameterOrt(name);
    if (o.familie == QLatin1String("XTRA") && o.position == 8) {
        // The fetch number belongs to its key alone; it is never inherited.
        zeileWählen(k);
        kanalWählen(o.familie);
        const Variant v = unterzeile(m_zeile, m_familie).at(8);
        return QString::number(leer(v) ? 0 : platform::automation::toLong(v));
    }
    return text(parameterLesen(k, o.familie, o.position));
}

void Kommunikation::setParameter(const QString& name, const Schlüssel& k, const Variant& wert)
{
    const Ort o = parameterOrt(name);
    if (o.familie == QLatin1String("XTRA") && o.position == 8) {
        zeileWählen(k);
        kanalWählen(o.familie);
        unterzeile(m_zeile, m_familie)(8) = Variant(qint32(platform::automation::toLong(wert)));
        return;
    }
    parameterSchreiben(k, o.familie, o.position, wert);
}

bool Kommunikation::ParameterIsDefault(const QString& name, const Schlüssel& k)
{
    const Ort o = parameterOrt(name);
    if (o.familie == QLatin1String("XTRA") && o.position == 8) {
        zeileWählen(k);
        kanalWählen(o.familie);
        return false;
    }
    return parameterIsDefault(k, o.familie, o.position);
}

bool Kommunikation::MussVerschlüsseln(const Schlüssel& k)
{
    const QString weg = Kommunikationsweg(k).toUpper();
    if (weg == QLatin1String("FILE") || weg == QLatin1String("KVSN") || weg == QLatin1String("D2D")
        || weg == QLatin1String("XTRA"))
        return false;
    return !k.test;
}
