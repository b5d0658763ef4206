// SPDX-License-Identifier: GPL-3.0-or-later
// The channel table in the server's channel tables: reading with the defaults of the partner
// tables, the server placeholders and settings, and the write-back in one transaction.
#include "dialogs/partners/channels/kommunikation.h"
#include "dialogs/partners/channels/kommunikation_intern.h"
#include "dialogs/partners/channels/kommunikation_verbindung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

using namespace kanal_intern;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace sql = framework::dialog::kalVORITesDialog;

namespace
{

struct FamilienTabelle
{
    const char* familie;
    const char* lesen; ///< the table's name as read
    const char* schreiben; ///< and as written
    std::vector<const char*> spalten; ///< after `Kommunikationsweg`: parameter 1, 2, …
};

const std::vector<FamilienTabelle>& familienTabellen()
{
    static const std::vector<FamilienTabelle> t {
        {"FTAM",
            "KommunikationswegFTAM",
            "KommunikationswegFTAM",
            {"ISDNNummer",
                "LoginName",
                "LoginPasswort",
                "LoginAccount",
                "SelectorPresentation",
                "SelectorSession",
                "SelectorTransport",
                "x25AbsenderTyp",
                "x25AbsenderDaten",
                "x25EmpfängerTyp",
                "x25EmpfängerDaten",
                "x25CallUserData",
                "Initiator",
                "Optionen",
                "HostPort"}},
        {"FILE", "KommunikationswegFile", "KommunikationswegFILE", {"PfadSenden", "PfadEmpfangen", "Muster"}},
        {"FTP",
            "KommunikationswegFTP",
            "KommunikationswegFTP",
            {"Host", "User", "Password", "Account", "PfadSenden", "PfadEmpfangen", "Muster"}},
        {"SFTP",
            "KommunikationswegSFTP",
            "KommunikationswegSFTP",
            {"Host", "User", "Password", "PrivateKey", "PfadSenden", "PfadEmpfangen", "Muster"}},
        {"MAIL",
            "KommunikationswegEmail",
            "KommunikationswegEmail",
            {"email",
                "Absender",
                "SMTPHost",
                "SMTPUser",
                "SMTPPasswort",
                "IMAPHost",
                "IMAPUser",
                "IMAPPasswort",
                "MailFolder"}},
        {"KVSN", "KommunikationswegKVConnect", "KommunikationswegKVConnect", {"email", "Host", "User", "Password"}},
        {"CSSL", "KommunikationswegCorba", "KommunikationswegCorba", {"Host", "User", "Password"}},
        {"DAV",
            "KommunikationswegWebDAV",
            "KommunikationswegWebDAV",
            {"Host", "User", "Password", "PfadSenden", "PfadEmpfangen"}},
        {"XTRA",
            "KommunikationswegExtra",
            "KommunikationswegExtra",
            {"ExtraVersion",
                "ExtraProfil",
                "URL",
                "Transport",
                "TransportVersion",
                "TransportAktion",
                "Prozedur",
                "Abholnummer"}},
    };
    return t;
}

/// The table a family sub-row is written to; ELDA shares the FTP table, the mail channels the
/// e-mail table. Null for a family without a table (MQS, D2D).
const FamilienTabelle* tabelleDerFamilie(const QString& name)
{
    QString n = name.toUpper();
    if (n == QLatin1String("ELDA"))
        n = QStringLiteral("FTP");
    if (n == QLatin1String("MPOP") || n == QLatin1String("O365"))
        n = QStringLiteral("MAIL");
    for (const FamilienTabelle& t : familienTabellen())
        if (n == QLatin1String(t.familie))
            return &t;
    return nullptr;
}

const std::array<std::pair<const char*, const char*>, 17>& zählerSpalten()
{
    static const std::array<std::pair<const char*, const char*>, 17> z {{
        {"ZählerDateinamen", "§301 Abs 1 SGB V"},
        {"ZählerDateinamen3014", "§301 Abs 4 SGB V"},
        {"ZählerDateinamenPKV", "PKV 301"},
        {"ZählerDateinamen302", "§302 SGB V"},
        {"ZählerDateinamen105", "§105 SGB XI"},
        {"ZählerDateinamenL4L5", "Statistik BPflV"},
        {"ZählerDateinamen300", "§300 SGB V"},
        {"ZählerDateinamen21", "§21 KHEntgG"},
        {"ZählerDateinamenDALE", "DALE-UV"},
        {"ZählerDateinamenQS", "§137 SGB V"},
        {"ZählerDateinamenLDT", "LDT"},
        {"ZählerDateinamen295", "§295 SGB V"},
        {"ZählerDateinamenEDIKUR", "EDIKUR"},
        {"ZählerDateinamen3014XML", "§301 Abs 4 SGB V XML"},
        {"ZählerDateinamenASV", "ASV_TA2a"},
        {"ZählerDateinamenDICM", "DICM"},
        {"ZählerDateinamen115f", "§115f SGB V"},
    }};
    return z;
}

QStringList amtsSpalten(bool mitZählern)
{
    QStringList s {QStringLiteral("Kennung"),
        QStringLiteral("ISDNNummer"),
        QStringLiteral("LoginName"),
        QStringLiteral("LoginPasswort"),
        QStringLiteral("LoginAccount"),
        QStringLiteral("SelectorPresentation"),
        QStringLiteral("SelectorSession"),
        QStringLiteral("SelectorTransport"),
        QStringLiteral("X25AbsenderTyp"),
        QStringLiteral("X25AbsenderDaten"),
        QStringLiteral("X25EmpfängerTyp"),
        QStringLiteral("X25EmpfängerDaten"),
        QStringLiteral("X25CallUserData"),
        QStringLiteral("Initiator"),
        QStringLiteral("FTPPfadSenden"),
        QStringLiteral("FTPPfadEmpfangen"),
        QStringLiteral("FTPMuster"),
        QStringLiteral("FTPHost"),
        QStringLiteral("FTPUser"),
        QStringLiteral("FTPPassword"),
        QStringLiteral("FTPAccount"),
        QStringLiteral("Email"),
        QStringLiteral("MQSQueueManager"),
        QStringLiteral("MQSQueueSenden"),
        QStringLiteral("MQSQueueEmpfangen"),
        QStringLiteral("Kommunikationsweg"),
        QStringLiteral("AktivesAbholen")};
    if (mitZählern)
        for (const auto& [spalte, _] : zählerSpalten())
            s << QString::fromUtf8(spalte);
    return s;
}

bool gegeben(const Variant& v)
{
    return !v.isEmpty() && !v.isMissing() && !v.isNull();
}

/// Set in the loose sense of the write-back: not empty, not 0, not False, not Null.
bool gesetzt(const Variant& v)
{
    return !istLeer(v) && !v.isNull();
}

/// The rows of a read sorted by the number in column `spalte`: the merge of family rows and
/// main rows relies on ascending channel numbers, whatever order the server delivers.
std::vector<SafeArray> sortiert(const SafeArray& zeilen, qint32 spalte)
{
    std::vector<SafeArray> z;
    for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
        z.push_back(zeilen.at(i).asArray());
    std::stable_sort(z.begin(), z.end(), [spalte](const SafeArray& a, const SafeArray& b) {
        return alsZahl(a.at(spalte)) < alsZahl(b.at(spalte));
    });
    return z;
}

} // namespace

void Kommunikation::ReadFromDB(
    KanalVerbindung& v, const QString& ikrz, const QString& ikdav, const Variant& verfahren, const Variant& test)
{
    Clear();
    m_geerbt.clear();
    const Schlüssel alle {QStringLiteral("*"), QStringLiteral("*"), Variant(0), false};
    setKommunikationsweg(alle, QStringLiteral("-"));
    setParameterEmailHost(alle, v.ServerString(QStringLiteral("$SMTPSERVER$")));
    setParameterEmailUser(alle, v.ServerString(QStringLiteral("$SMTPUSER$")));
    setParameterEmailPassword(alle, v.ServerString(QStringLiteral("$SMTPPASS$")));
    setParameterEmailAbsender(alle, v.ServerString(QStringLiteral("$SMTPSENDER$")));
    setParameterEmailIMAPHost(alle, v.ServerString(QStringLiteral("$IMAPSERVER$")));
    if (ParameterEmailIMAPHost(alle).isEmpty())
        setParameterEmailIMAPHost(alle, v.ServerString(QStringLiteral("$POP3SERVER$")));
    setParameterEmailIMAPUser(alle, v.ServerString(QStringLiteral("$IMAPUSER$")));
    setParameterEmailIMAPPassword(alle, v.ServerString(QStringLiteral("$IMAPPASS$")));
    setParameterEmailMailFolder(alle, QStringLiteral("inbox"));
    setParameterFilePfadSenden(alle, v.ServerString(QStringLiteral("$TOLVSEND$")));
    setParameterFilePfadEmpfangen(alle, v.ServerString(QStringLiteral("$TOLVREAD$")));

    const bool mitVerfahren = gegeben(verfahren);
    const qint32 nummer = mitVerfahren ? GesetzesvorlageNummer(verfahren) : 0;
    const QString verfahrensName = mitVerfahren ? GesetzesvorlageName(nummer) : QString();

    // The acceptance offices, then the trust centres.
    QSet<QString> ämter;
    if (ikdav != QLatin1String("*")) {
        const QString bedingung
            = ikdav.isEmpty() ? QString() : QStringLiteral("WHERE Kennung = ") + sql::SQLText(ikdav);
        std::vector<SafeArray> zeilen;
        for (const bool dav : {true, false}) {
            const SafeArray gelesen = v.RecordSetLesen(
                dav ? QStringLiteral("DAV") : QStringLiteral("TrustCenter"), amtsSpalten(dav), bedingung);
            for (qint32 i = 1; i <= gelesen.upperBound(); ++i)
                zeilen.push_back(gelesen.at(i).asArray());
        }
        const Variant verzeichnis = v.FeldLesen(QStringLiteral("Schlüsselverzeichnis"),
            QStringLiteral("Nummer"),
            QStringLiteral("WHERE Kennung = ") + sql::SQLText(QStringLiteral("TP_DAV_EMAIL")));
        for (const SafeArray& z : zeilen) {
            const auto t = [&](int p) { return alsText(z.at(p)); };
            const QString amt = t(1);
            ämter.insert(amt);
            const Schlüssel k {QStringLiteral("*"), amt, Variant(0), false};
            QString isdn = t(2);
            QString hostPort;
            QString weg = t(26);
            if (isdn.contains(QLatin1Char(':'))) {
                hostPort = isdn;
                isdn.clear();
                if (weg == QLatin1String("FTAM"))
                    weg = QStringLiteral("FTIP");
            }
            const QString optionen = m_einstellung
                ? alsText(m_einstellung(QStringLiteral("FTAM_OPTIONEN"), Variant(amt), Variant(0)))
                : QString();
            QString adresse;
            if (alsZahl(verzeichnis) != 0)
                adresse = alsText(v.FeldLesen(QStringLiteral("SchlüsselWert"),
                    QStringLiteral("Daten1"),
                    QStringLiteral("WHERE SchlüsselVerzeichnis = ") + sql::SQLZahl(alsZahl(verzeichnis))
                        + QStringLiteral(" AND SchlüsselWert = ") + sql::SQLText(amt)));
            setKommunikationsweg(k, weg);
            setAktivesAbholen(k, quint8(alsZahl(z.at(27))));
            if (z.upperBound() > 27) {
                for (size_t i = 0; i < zählerSpalten().size(); ++i) {
                    const qint32 zähler = alsZahl(z.at(qint32(28 + i)));
                    const qint32 vNr = GesetzesvorlageNummer(Variant(QString::fromUtf8(zählerSpalten()[i].second)));
                    if (zähler > 0 && (!mitVerfahren || nummer == 0 || vNr == nummer))
                        setTransferNummer({QStringLiteral("*"), amt, Variant(vNr), false}, zähler);
                }
            }
            setParameterFTAMISDNNummer(k, isdn);
            setParameterFTAMLoginName(k, t(3));
            setParameterFTAMLoginPasswort(k, t(4));
            setParameterFTAMLoginAccount(k, t(5));
            setParameterFTAMSelectorPresentation(k, t(6));
            setParameterFTAMSelectorSession(k, t(7));
            setParameterFTAMSelectorTransport(k, t(8));
            setParameterFTAMX25AbsenderTyp(k, t(9));
            setParameterFTAMX25AbsenderDaten(k, t(10));
            setParameterFTAMX25EmpfängerTyp(k, t(11));
            setParameterFTAMX25EmpfängerDaten(k, t(12));
            setParameterFTAMX25CallUserData(k, t(13));
            setParameterFTAMInitiator(k, t(14).toUpper() == QLatin1String("FTAMLINK") ? QString() : t(14));
            setParameterFTAMOptionen(k, optionen);
            setParameterFTAMHostPort(k, hostPort);
            setParameterFilePfadSenden(k, t(15));
            setParameterFilePfadEmpfangen(k, t(16));
            setParameterFileMuster(k, t(17));
            setParameterFTPHost(k, t(18));
            setParameterFTPUser(k, t(19));
            setParameterFTPPassword(k, t(20));
            setParameterFTPAccount(k, t(21));
            setParameterFTPPfadSenden(k, t(15));
            setParameterFTPPfadEmpfangen(k, t(16));
            setParameterFTPMuster(k, t(17));
            setParameterSFTPHost(k, t(18));
            setParameterSFTPUser(k, t(19));
            setParameterSFTPPassword(k, t(20));
            setParameterSFTPPrivateKey(k, t(21));
            setParameterSFTPPfadSenden(k, t(15));
            setParameterSFTPPfadEmpfangen(k, t(16));
            setParameterSFTPMuster(k, t(17));
            const QString email = adresse.isEmpty() ? t(22) : adresse;
            setParameterEmailEmail(k, email);
            setParameterEmailHost(k, t(18));
            setParameterEmailIMAPHost(k, t(18));
            setParameterKVConnectEmail(k, email);
            setParameterKVConnectHost(k, t(18));
            setParameterKVConnectUser(k, t(19));
            setParameterKVConnectPassword(k, t(20));
            setParameterCorbaHost(k, t(18));
            setParameterCorbaUser(k, t(19));
            setParameterCorbaPassword(k, t(20));
            setParameterCorbaPfadSenden(k, t(15));
            setParameterCorbaPfadEmpfangen(k, t(16));
            setParameterWebDAVHost(k, t(18));
            setParameterWebDAVUser(k, t(19));
            setParameterWebDAVPassword(k, t(20));
            setParameterWebDAVPfadSenden(k, t(15));
            setParameterWebDAVPfadEmpfangen(k, t(16));
            setParameterMQSQueueManager(k, t(23));
            setParameterMQSQueueSenden(k, t(24));
            setParameterMQSQueueEmpfangen(k, t(25));
        }
    }

    // Channels per procedure from the server setting.
    const Variant proGv = m_einstellungen ? m_einstellungen(QStringLiteral("KOMMUNIKATIONSWEG_PRO_GV")) : Variant();
    if (proGv.isArray())
        for (qint32 i = 1; i <= proGv.asArray().upperBound(); ++i) {
            if (!proGv.asArray().at(i).isArray())
                continue;
            const SafeArray& e = proGv.asArray().at(i).asArray();
            const QString amt = alsText(e.at(1));
            const QString name = alsText(e.at(2));
            const QString weg = alsText(e.at(3));
            if ((ikdav.isEmpty() || amt == ikdav) && (!mitVerfahren || name == verfahrensName) && !weg.isEmpty()) {
                setKommunikationsweg({QStringLiteral("*"), amt, Variant(name), false}, weg);
                const SafeArray& z = zeile(m_zeile);
                m_geerbt.insert(
                    zeilenSchlüssel(alsText(z.at(0)), alsText(z.at(1)), alsZahl(z.at(2)), alsBoolean(z.at(3))), weg);
            }
        }

    // The data centres.
    QSet<QString> zentren;
    if (ikrz != QLatin1String("*")) {
        const SafeArray gelesen = v.RecordSetLesen(QStringLiteral("RechenZentrum"),
            {QStringLiteral("IK"),
                QStringLiteral("email"),
                QStringLiteral("SMTPUser"),
                QStringLiteral("SMTPPasswort"),
                QStringLiteral("IMAPUser"),
                QStringLiteral("IMAPPasswort")},
            ikrz.isEmpty() ? QString() : QStringLiteral("WHERE IK = ") + sql::SQLText(ikrz));
        for (qint32 i = 1; i <= gelesen.upperBound(); ++i) {
            const SafeArray& z = gelesen.at(i).asArray();
            const QString ik = alsText(z.at(1));
            zentren.insert(ik);
            const Schlüssel k {ik, QStringLiteral("*"), Variant(0), false};
            setParameterEmailAbsender(k, alsText(z.at(2)));
            setParameterEmailUser(k, alsText(z.at(3)));
            setParameterEmailPassword(k, alsText(z.at(4)));
            setParameterEmailIMAPUser(k, alsText(z.at(5)));
            setParameterEmailIMAPPassword(k, alsText(z.at(6)));
        }
    }

    // The condition of the main table; every value quoted, every number written as a number.
    QString teile;
    if (ikdav == QLatin1String("*"))
        teile += QStringLiteral("IKDAV = '*' AND ");
    else if (!ikdav.isEmpty())
        teile += QStringLiteral("IKDAV IN('*', ") + sql::SQLText(ikdav) + QStringLiteral(") AND ");
    if (ikrz == QLatin1String("*"))
        teile += QStringLiteral("IKRZ = '*' AND ");
    else if (!ikrz.isEmpty())
        teile += QStringLiteral("IKRZ IN('*', ") + sql::SQLText(ikrz) + QStringLiteral(") AND ");
    if (mitVerfahren)
        teile += nummer != 0
            ? QStringLiteral("GesetzesVorlage IN(") + sql::SQLZahl(nummer) + QStringLiteral(", 0) AND ")
            : QStringLiteral("GesetzesVorlage = ") + sql::SQLZahl(nummer) + QStringLiteral(" AND ");
    if (gegeben(test) && !alsBoolean(test))
        teile += QStringLiteral("NOT Testdaten AND ");
    const QString bedingung = teile.isEmpty() ? QString() : QStringLiteral("WHERE ") + teile.chopped(5);

    // The logins of the data centres at the offices read above.
    const Variant logins = v.Einstellungen(QStringLiteral("FTP_LOGIN"));
    if (logins.isArray())
        for (qint32 i = 1; i <= logins.asArray().upperBound(); ++i) {
            if (!logins.asArray().at(i).isArray())
                continue;
            const SafeArray& e = logins.asArray().at(i).asArray();
            const QString rz = alsText(e.at(1));
            const QString amt = alsText(e.at(2));
            const QString wert = alsText(e.at(3));
            const qsizetype doppelpunkt = wert.indexOf(QLatin1Char(':'));
            if (!zentren.contains(rz) || !ämter.contains(amt) || doppelpunkt < 0)
                continue;
            const Schlüssel k {rz, amt, Variant(0), false};
            setParameterFTPUser(k, wert.left(doppelpunkt));
            setParameterFTPPassword(k, wert.mid(doppelpunkt + 1));
            setParameterSFTPUser(k, wert.left(doppelpunkt));
            setParameterSFTPPassword(k, wert.mid(doppelpunkt + 1));
        }

    // The channels themselves.
    const std::vector<SafeArray> haupt = sortiert(v.RecordSetLesen(QStringLiteral("Kommunikationsweg"),
                                                      {QStringLiteral("Nummer"),
                                                          QStringLiteral("IKRZ"),
                                                          QStringLiteral("IKDAV"),
                                                          QStringLiteral("Gesetzesvorlage"),
                                                          QStringLiteral("TestDaten"),
                                                          QStringLiteral("Kommunikationsweg"),
                                                          QStringLiteral("Transfernummer"),
                                                          QStringLiteral("AktivesAbholen")},
                                                      bedingung),
        1);
    std::vector<Schlüssel> schlüssel;
    QStringList nummern;
    for (const SafeArray& z : haupt) {
        const Schlüssel k {alsText(z.at(2)), alsText(z.at(3)), Variant(alsZahl(z.at(4))), alsBoolean(z.at(5))};
        setKommunikationsweg(k, alsText(z.at(6)));
        setTransferNummer(k, qint32(platform::automation::toLong(z.at(7).isNull() ? Variant(0) : z.at(7))));
        setAktivesAbholen(k, quint8(platform::automation::toLong(z.at(8).isNull() ? Variant(0) : z.at(8))));
        schlüssel.push_back(k);
        nummern << QString::number(alsZahl(z.at(1)));
    }
    if (haupt.empty())
        return;
    for (const FamilienTabelle& f : familienTabellen()) {
        QStringList spalten {QStringLiteral("Kommunikationsweg")};
        for (const char* s : f.spalten)
            spalten << QString::fromUtf8(s);
        const std::vector<SafeArray> zeilen = sortiert(
            v.RecordSetLesen(QString::fromUtf8(f.lesen),
                spalten,
                QStringLiteral("WHERE Kommunikationsweg IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')')),
            1);
        size_t cursor = 0;
        const QString familie = QString::fromUtf8(f.familie);
        for (const SafeArray& z : zeilen) {
            const qint32 kanal = alsZahl(z.at(1));
            while (cursor < haupt.size() && alsZahl(haupt[cursor].at(1)) < kanal)
                ++cursor;
            if (cursor >= haupt.size() || alsZahl(haupt[cursor].at(1)) != kanal)
                continue;
            const Schlüssel& k = schlüssel[cursor];
            for (qint32 p = 1; p <= qint32(f.spalten.size()); ++p) {
                if (familie == QLatin1String("XTRA") && p == 8)
                    setParameterExtraAbholNummer(k, alsZahl(z.at(p + 1)));
                else
                    parameterSchreiben(k, familie, p, Variant(alsText(z.at(p + 1))));
            }
        }
    }
}

QString Kommunikation::zeilenSchlüssel(const QString& rz, const QString& amt, qint32 verfahren, bool test)
{
    return rz.toLower() + QLatin1Char('|') + amt.toLower() + QLatin1Char('|') + QString::number(verfahren)
        + (test ? QStringLiteral("|1") : QStringLiteral("|0"));
}

void Kommunikation::WriteToDB(
    KanalVerbindung& v, const QString& ikrz, const QString& ikdav, const Variant& verfahren, const Variant& test)
{
    const bool mitVerfahren = gegeben(verfahren);
    const qint32 nummer = mitVerfahren ? GesetzesvorlageNummer(verfahren) : 0;
    const bool mitTest = gegeben(test);
    const bool testFlag = mitTest && alsBoolean(test);
    v.BeginTrans();
    try {
        for (qint32 r = 1; r <= m_tabelle.upperBound(); ++r) {
            const SafeArray& z = m_tabelle.at(r).asArray();
            const QString rz = alsText(z.at(0));
            const QString amt = alsText(z.at(1));
            const qint32 gv = alsZahl(z.at(2));
            const bool t = alsBoolean(z.at(3));
            if ((!ikrz.isEmpty() && rz != ikrz) || (!ikdav.isEmpty() && amt != ikdav) || (mitVerfahren && gv != nummer)
                || (mitTest && t != testFlag))
                continue;
            const qint32 vorhanden = alsZahl(v.FeldLesen(QStringLiteral("Kommunikationsweg"),
                QStringLiteral("Nummer"),
                QStringLiteral("WHERE IKRZ = ") + sql::SQLText(rz) + QStringLiteral(" AND IKDAV = ") + sql::SQLText(amt)
                    + QStringLiteral(" AND Gesetzesvorlage = ") + sql::SQLZahl(gv) + QStringLiteral(" AND ")
                    + (t ? QStringLiteral("TestDaten") : QStringLiteral("NOT TestDaten"))));
            // An inherited channel the user left as it was stays the setting's: nothing is written.
            if (vorhanden == 0) {
                const auto geerbt = m_geerbt.constFind(zeilenSchlüssel(rz, amt, gv, t));
                bool eigeneWerte = gesetzt(z.at(5)) || gesetzt(z.at(6));
                const SafeArray fam = z.at(7).isArray() ? z.at(7).asArray() : SafeArray(0, 0);
                for (qint32 f = 1; f <= fam.upperBound() && !eigeneWerte; ++f)
                    for (qint32 p = 1; p <= fam.at(f).asArray().upperBound(); ++p)
                        eigeneWerte = eigeneWerte || gesetzt(fam.at(f).asArray().at(p));
                if (geerbt != m_geerbt.constEnd() && alsText(z.at(4)) == *geerbt && !eigeneWerte)
                    continue;
            }
            qint32 benutzt = vorhanden;
            bool familienWerte = false;
            QSet<const FamilienTabelle*> behandelt;
            const SafeArray familien = z.at(7).isArray() ? z.at(7).asArray() : SafeArray(0, 0);
            for (qint32 f = 1; f <= familien.upperBound(); ++f) {
                const SafeArray& u = familien.at(f).asArray();
                bool belegt = false;
                for (qint32 p = 1; p <= u.upperBound(); ++p)
                    belegt = belegt || gesetzt(u.at(p));
                if (belegt) {
                    familienWerte = true;
                    if (benutzt == 0)
                        benutzt = v.NummerZiehen(QStringLiteral("Kommunikationsweg"));
                }
                const FamilienTabelle* tabelle = tabelleDerFamilie(alsText(u.at(0)));
                if (!tabelle)
                    continue;
                behandelt.insert(tabelle);
                const QString name = QString::fromUtf8(tabelle->schreiben);
                KanalVerbindung::Paare paare;
                for (size_t s = 0; s < tabelle->spalten.size(); ++s)
                    paare.emplace_back(QString::fromUtf8(tabelle->spalten[s]),
                        qint32(s + 1) <= u.upperBound() ? u.at(qint32(s + 1)) : Variant());
                const bool gehalten = KanalZeileVorhanden(v, name, vorhanden);
                if (gehalten && belegt)
                    v.UpdateStatement(name, paare, {{QStringLiteral("Kommunikationsweg"), Variant(benutzt)}})
                        ->Execute();
                else if (gehalten)
                    v.DeleteStatement(name, QStringLiteral("WHERE Kommunikationsweg = ") + sql::SQLZahl(vorhanden))
                        ->Execute();
                else if (belegt) {
                    KanalVerbindung::Paare mitKanal {{QStringLiteral("Kommunikationsweg"), Variant(benutzt)}};
                    mitKanal.insert(mitKanal.end(), paare.begin(), paare.end());
                    v.InsertStatement(name, mitKanal)->Execute();
                }
            }
            const bool hauptBelegt = gesetzt(z.at(4)) || gesetzt(z.at(5)) || gesetzt(z.at(6)) || familienWerte;
            if (vorhanden == 0 && hauptBelegt) {
                if (benutzt == 0)
                    benutzt = v.NummerZiehen(QStringLiteral("Kommunikationsweg"));
                v.InsertStatement(QStringLiteral("Kommunikationsweg"),
                     {{QStringLiteral("Nummer"), Variant(benutzt)},
                         {QStringLiteral("IKRZ"), z.at(0)},
                         {QStringLiteral("IKDAV"), z.at(1)},
                         {QStringLiteral("Gesetzesvorlage"), Variant(gv)},
                         {QStringLiteral("TestDaten"), Variant(t)},
                         {QStringLiteral("Kommunikationsweg"), z.at(4)},
                         {QStringLiteral("Transfernummer"), z.at(5)},
                         {QStringLiteral("AktivesAbholen"), z.at(6)}})
                    ->Execute();
            } else if (vorhanden != 0 && hauptBelegt) {
                v.UpdateStatement(QStringLiteral("Kommunikationsweg"),
                     {{QStringLiteral("Kommunikationsweg"), z.at(4)},
                         {QStringLiteral("Transfernummer"), z.at(5)},
                         {QStringLiteral("AktivesAbholen"), z.at(6)}},
                     QStringLiteral("WHERE Nummer = ") + sql::SQLZahl(vorhanden))
                    ->Execute();
            } else if (vorhanden != 0) {
                // The family rows of families the table holds no sub-row for go with the channel,
                // so that no row is left behind without its main row.
                for (const FamilienTabelle& f : familienTabellen())
                    if (!behandelt.contains(&f))
                        v.DeleteStatement(QString::fromUtf8(f.schreiben),
                             QStringLiteral("WHERE Kommunikationsweg = ") + sql::SQLZahl(vorhanden))
                            ->Execute();
                v.DeleteStatement(
                     QStringLiteral("Kommunikationsweg"), QStringLiteral("WHERE Nummer = ") + sql::SQLZahl(vorhanden))
                    ->Execute();
            }
        }
        v.CommitTrans();
    } catch (...) {
        try {
            v.RollbackTrans();
        } catch (const platform::automation::AutomationError& fehler) {
            // The first error is the one the caller hears of.
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Kommunikationswege zurücknehmen"));
        }
        throw;
    }
}
