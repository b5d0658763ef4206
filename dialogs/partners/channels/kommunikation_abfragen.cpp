// SPDX-License-Identifier: GPL-3.0-or-later
// Questions across the rows of the channel table: its keys, mailbox and receiver of a key, the
// mailboxes the server fetches actively.
#include "dialogs/partners/channels/kommunikation.h"
#include "dialogs/partners/channels/kommunikation_intern.h"
#include "dialogs/partners/channels/kommunikation_verbindung.h"
#include "dialogs/partners/common/formatierung.h"
#include "framework/dialog/sql_literale.h"

#include <QDateTime>
#include <QStringList>

#include <map>

using namespace kanal_intern;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace sql = framework::dialog::kalVORITesDialog;

namespace
{

/// The code and values joined by tabs; empty when any value is empty.
QString adresse(const QString& weg, const QStringList& werte)
{
    QString t = weg;
    for (const QString& w : werte) {
        if (w.isEmpty())
            return QString();
        t += QLatin1Char('\t') + w;
    }
    return t;
}

/// Keys compared as text without regard to case, in ascending order.
struct OhneGroßKlein
{
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

} // namespace

/// The procedures whose mailboxes the active-fetch query probes, in probe order.
const QStringList& Kommunikation::AbholVerfahren()
{
    static const QStringList namen {QStringLiteral("§301 Abs 1 SGB V"),
        QStringLiteral("§301 Abs 4 SGB V"),
        QStringLiteral("PKV 301"),
        QStringLiteral("§302 SGB V"),
        QStringLiteral("§105 SGB XI"),
        QStringLiteral("§300 SGB V"),
        QStringLiteral("§21 KHEntgG"),
        QStringLiteral("Statistik BPflV"),
        QStringLiteral("DALE-UV"),
        QStringLiteral("§137 SGB V"),
        QStringLiteral("LDT"),
        QStringLiteral("§295 SGB V"),
        QStringLiteral("EDIKUR"),
        QStringLiteral("§301 Abs 4 SGB V XML"),
        QStringLiteral("ASV_TA2a"),
        QStringLiteral("DICM"),
        QStringLiteral("§115f SGB V"),
        QStringLiteral("kalVORI")};
    return namen;
}

Variant Kommunikation::schlüsselListe(const std::function<bool(const SafeArray&)>& nimm) const
{
    SafeArray liste(0, 0);
    for (qint32 r = 1; r <= m_tabelle.upperBound(); ++r) {
        const SafeArray& z = m_tabelle.at(r).asArray();
        if (!nimm(z))
            continue;
        liste.redimPreserve(liste.upperBound() + 1);
        liste(liste.upperBound()) = Variant(SafeArray::of({z.at(0), z.at(1), z.at(2), z.at(3)}));
    }
    return Variant(liste);
}

Variant Kommunikation::Gesetzesvorlagen() const
{
    return schlüsselListe([](const SafeArray&) { return true; });
}

Variant Kommunikation::GesetzesvorlagenRZ(const QString& ikrz) const
{
    return schlüsselListe([&](const SafeArray& z) { return alsText(z.at(0)) == ikrz; });
}

Variant Kommunikation::GesetzesvorlagenDAV(const QString& ikdav) const
{
    return schlüsselListe([&](const SafeArray& z) { return alsText(z.at(1)) == ikdav; });
}

QString Kommunikation::Postfach(const Schlüssel& k)
{
    const QString weg = Kommunikationsweg(k);
    const auto login = [&] {
        return kalVORITesFormatierung::Formatieren(
            ParameterFTAMLoginName(k), Variant(SafeArray::of({Variant(QStringLiteral("IKRZ")), Variant(k.ikrz)})));
    };
    if (weg == QLatin1String("FTAM"))
        return adresse(weg, {ParameterFTAMISDNNummer(k), login()});
    if (weg == QLatin1String("FTIP"))
        return adresse(weg, {ParameterFTAMHostPort(k), login()});
    if (weg == QLatin1String("FILE"))
        return adresse(weg, {ParameterFilePfadEmpfangen(k), ParameterFileMuster(k)});
    if (weg == QLatin1String("FTP"))
        return adresse(
            weg, {ParameterFTPHost(k), ParameterFTPUser(k), ParameterFTPPfadEmpfangen(k), ParameterFTPMuster(k)});
    if (weg == QLatin1String("SFTP"))
        return adresse(
            weg, {ParameterSFTPHost(k), ParameterSFTPUser(k), ParameterSFTPPfadEmpfangen(k), ParameterSFTPMuster(k)});
    if (weg == QLatin1String("ELDA"))
        return adresse(weg, {ParameterELDAHost(k), ParameterELDAUser(k)});
    if (weg == QLatin1String("MAIL"))
        return adresse(weg, {ParameterEmailIMAPHost(k), ParameterEmailIMAPUser(k), ParameterEmailMailFolder(k)});
    if (weg == QLatin1String("MPOP"))
        return adresse(weg, {ParameterEmailIMAPHost(k), ParameterEmailIMAPUser(k)});
    if (weg == QLatin1String("O365"))
        return adresse(weg,
            {ParameterEmailHost(k), ParameterEmailIMAPUser(k), ParameterEmailUser(k), ParameterEmailMailFolder(k)});
    if (weg == QLatin1String("KVSN"))
        return adresse(weg, {ParameterKVConnectHost(k), ParameterKVConnectUser(k)});
    if (weg == QLatin1String("CSSL"))
        return adresse(weg, {ParameterCorbaHost(k), ParameterCorbaUser(k)});
    if (weg == QLatin1String("DAV"))
        return adresse(weg, {ParameterWebDAVHost(k), ParameterWebDAVUser(k)});
    if (weg == QLatin1String("XTRA"))
        return adresse(weg, {ParameterExtraTargetURL(k), k.ikrz});
    return QString();
}

QString Kommunikation::Empfänger(const Schlüssel& k)
{
    const QString weg = Kommunikationsweg(k);
    if (weg == QLatin1String("FTAM"))
        return adresse(weg, {ParameterFTAMISDNNummer(k), ParameterFTAMLoginName(k)});
    if (weg == QLatin1String("FTIP"))
        return adresse(weg, {ParameterFTAMHostPort(k), ParameterFTAMLoginName(k)});
    if (weg == QLatin1String("FILE"))
        return adresse(weg, {ParameterFilePfadSenden(k)});
    if (weg == QLatin1String("FTP"))
        return adresse(weg, {ParameterFTPHost(k), ParameterFTPUser(k), ParameterFTPPfadSenden(k)});
    if (weg == QLatin1String("SFTP"))
        return adresse(weg, {ParameterSFTPHost(k), ParameterSFTPUser(k), ParameterSFTPPfadSenden(k)});
    if (weg == QLatin1String("ELDA"))
        return adresse(weg, {ParameterELDAHost(k), ParameterELDAUser(k)});
    if (weg == QLatin1String("MAIL") || weg == QLatin1String("MPOP") || weg == QLatin1String("O365"))
        return adresse(weg, {ParameterEmailHost(k), ParameterEmailEmail(k)});
    if (weg == QLatin1String("KVSN"))
        return adresse(weg, {ParameterEmailIMAPHost(k), ParameterEmailIMAPUser(k), ParameterEmailEmail(k)});
    if (weg == QLatin1String("CSSL"))
        return adresse(weg, {ParameterCorbaHost(k), ParameterCorbaUser(k)});
    if (weg == QLatin1String("DAV"))
        return adresse(weg, {ParameterWebDAVHost(k), ParameterWebDAVUser(k)});
    if (weg == QLatin1String("XTRA"))
        return adresse(weg, {ParameterExtraTargetURL(k), k.ikrz});
    return QString();
}

Variant Kommunikation::AktiveAbholer(KanalVerbindung& verbindung)
{
    std::map<QString, bool, OhneGroßKlein> zentren;
    std::map<QString, bool, OhneGroßKlein> ämter;
    bool alleZentrenAktiv = false;
    bool alleÄmterAktiv = false;
    for (qint32 r = 1; r <= m_tabelle.upperBound(); ++r) {
        const SafeArray& z = m_tabelle.at(r).asArray();
        const QString rz = alsText(z.at(0));
        const QString dav = alsText(z.at(1));
        zentren[rz] = true;
        ämter[dav] = true;
        if (alsZahl(z.at(6)) != 0) {
            alleZentrenAktiv = alleZentrenAktiv || rz == QLatin1String("*");
            alleÄmterAktiv = alleÄmterAktiv || dav == QLatin1String("*");
        }
    }
    if (alleZentrenAktiv)
        zentren.erase(QStringLiteral("*"));
    if (alleÄmterAktiv)
        ämter.erase(QStringLiteral("*"));
    std::map<QString, Variant, OhneGroßKlein> ergebnis;
    for (const auto& [rz, _] : zentren)
        for (const auto& [dav, __] : ämter)
            for (const QString& verfahren : AbholVerfahren())
                for (const bool test : {false, true}) {
                    const Schlüssel k {rz, dav, Variant(verfahren), test};
                    if (AktivesAbholen(k) != 1)
                        continue;
                    QString m = Postfach(k);
                    if (!test && Kommunikationsweg(k) == QLatin1String("XTRA")) {
                        const Variant an = m_einstellung
                            ? m_einstellung(QStringLiteral("3014XML_ZertifikatVorhanden"), Variant(rz), Variant(0))
                            : Variant();
                        if (alsBoolean(an)) {
                            const QString jetzt = sql::SQLDatum(QDateTime::currentDateTime());
                            const Variant nr = verbindung.FeldLesen(QStringLiteral("Zertifikat"),
                                QStringLiteral("Nummer"),
                                QStringLiteral("WHERE Kennung = ") + sql::SQLText(rz)
                                    + QStringLiteral(" AND PrivateKey <> 0 AND GültigAb <= ") + jetzt
                                    + QStringLiteral(" AND GültigBis >= ") + jetzt);
                            // Without a valid certificate holding a private key the data centre's
                            // eXTra mailbox is not fetched.
                            if (alsZahl(nr) == 0)
                                m.clear();
                        }
                    }
                    if (!m.isEmpty() && !ergebnis.count(m))
                        ergebnis.emplace(
                            m, Variant(SafeArray::of({Variant(rz), Variant(dav), Variant(verfahren), Variant(test)})));
                }
    SafeArray liste(0, qint32(ergebnis.size()));
    liste(0) = Variant::null();
    qint32 i = 0;
    for (const auto& [_, eintrag] : ergebnis)
        liste(++i) = eintrag;
    return Variant(liste);
}

bool Kommunikation::KanalZeileVorhanden(KanalVerbindung& verbindung, const QString& tabelle, qint32 nummer) const
{
    if (nummer <= 0)
        return false;
    return alsZahl(verbindung.FeldLesen(tabelle,
               QStringLiteral("Kommunikationsweg"),
               QStringLiteral("WHERE Kommunikationsweg = ") + sql::SQLZahl(nummer)))
        != 0;
}
