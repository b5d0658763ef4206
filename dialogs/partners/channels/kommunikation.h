// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class KanalVerbindung;

/// The channel parameters: property prefix, parameter name, family code, position in the
/// family's sub-row. ELDA shares the FTP sub-row; the eXTra fetch number (XTRA 8) is a number
/// that is never inherited and has members of its own.
#define KOMMUNIKATION_PARAMETER(X)                                                                                     \
    X(FTAM, ISDNNummer, "FTAM", 1)                                                                                     \
    X(FTAM, LoginName, "FTAM", 2)                                                                                      \
    X(FTAM, LoginPasswort, "FTAM", 3)                                                                                  \
    X(FTAM, LoginAccount, "FTAM", 4)                                                                                   \
    X(FTAM, SelectorPresentation, "FTAM", 5)                                                                           \
    X(FTAM, SelectorSession, "FTAM", 6)                                                                                \
    X(FTAM, SelectorTransport, "FTAM", 7)                                                                              \
    X(FTAM, X25AbsenderTyp, "FTAM", 8)                                                                                 \
    X(FTAM, X25AbsenderDaten, "FTAM", 9)                                                                               \
    X(FTAM, X25EmpfängerTyp, "FTAM", 10)                                                                               \
    X(FTAM, X25EmpfängerDaten, "FTAM", 11)                                                                             \
    X(FTAM, X25CallUserData, "FTAM", 12)                                                                               \
    X(FTAM, Initiator, "FTAM", 13)                                                                                     \
    X(FTAM, Optionen, "FTAM", 14)                                                                                      \
    X(FTAM, HostPort, "FTAM", 15)                                                                                      \
    X(File, PfadSenden, "FILE", 1)                                                                                     \
    X(File, PfadEmpfangen, "FILE", 2)                                                                                  \
    X(File, Muster, "FILE", 3)                                                                                         \
    X(FTP, Host, "FTP", 1)                                                                                             \
    X(FTP, User, "FTP", 2)                                                                                             \
    X(FTP, Password, "FTP", 3)                                                                                         \
    X(FTP, Account, "FTP", 4)                                                                                          \
    X(FTP, PfadSenden, "FTP", 5)                                                                                       \
    X(FTP, PfadEmpfangen, "FTP", 6)                                                                                    \
    X(FTP, Muster, "FTP", 7)                                                                                           \
    X(SFTP, Host, "SFTP", 1)                                                                                           \
    X(SFTP, User, "SFTP", 2)                                                                                           \
    X(SFTP, Password, "SFTP", 3)                                                                                       \
    X(SFTP, PrivateKey, "SFTP", 4)                                                                                     \
    X(SFTP, PfadSenden, "SFTP", 5)                                                                                     \
    X(SFTP, PfadEmpfangen, "SFTP", 6)                                                                                  \
    X(SFTP, Muster, "SFTP", 7)                                                                                         \
    X(ELDA, Host, "FTP", 1)                                                                                            \
    X(ELDA, User, "FTP", 2)                                                                                            \
    X(ELDA, Password, "FTP", 3)                                                                                        \
    X(ELDA, Muster, "FTP", 7)                                                                                          \
    X(Email, Email, "MAIL", 1)                                                                                         \
    X(Email, Absender, "MAIL", 2)                                                                                      \
    X(Email, Host, "MAIL", 3)                                                                                          \
    X(Email, User, "MAIL", 4)                                                                                          \
    X(Email, Password, "MAIL", 5)                                                                                      \
    X(Email, IMAPHost, "MAIL", 6)                                                                                      \
    X(Email, IMAPUser, "MAIL", 7)                                                                                      \
    X(Email, IMAPPassword, "MAIL", 8)                                                                                  \
    X(Email, MailFolder, "MAIL", 9)                                                                                    \
    X(KVConnect, Email, "KVSN", 1)                                                                                     \
    X(KVConnect, Host, "KVSN", 2)                                                                                      \
    X(KVConnect, User, "KVSN", 3)                                                                                      \
    X(KVConnect, Password, "KVSN", 4)                                                                                  \
    X(Corba, Host, "CSSL", 1)                                                                                          \
    X(Corba, User, "CSSL", 2)                                                                                          \
    X(Corba, Password, "CSSL", 3)                                                                                      \
    X(Corba, PfadSenden, "CSSL", 4)                                                                                    \
    X(Corba, PfadEmpfangen, "CSSL", 5)                                                                                 \
    X(WebDAV, Host, "DAV", 1)                                                                                          \
    X(WebDAV, User, "DAV", 2)                                                                                          \
    X(WebDAV, Password, "DAV", 3)                                                                                      \
    X(WebDAV, PfadSenden, "DAV", 4)                                                                                    \
    X(WebDAV, PfadEmpfangen, "DAV", 5)                                                                                 \
    X(Extra, Version, "XTRA", 1)                                                                                       \
    X(Extra, Profil, "XTRA", 2)                                                                                        \
    X(Extra, TargetURL, "XTRA", 3)                                                                                     \
    X(Extra, Transport, "XTRA", 4)                                                                                     \
    X(Extra, TransportVersion, "XTRA", 5)                                                                              \
    X(Extra, TransportAction, "XTRA", 6)                                                                               \
    X(Extra, Procedure, "XTRA", 7)                                                                                     \
    X(MQS, QueueManager, "MQS", 1)                                                                                     \
    X(MQS, QueueEmpfangen, "MQS", 2)                                                                                   \
    X(MQS, QueueSenden, "MQS", 3)

/// `Kommunikation`: the transfer-channel table an acceptance office, data centre or trust
/// centre carries. For a key (data centre, acceptance office, procedure, test or production)
/// it says which channel the server uses, with which transfer number, whether it fetches data
/// actively, and the parameters of each channel family. A row may name "*" for the data centre
/// or the acceptance office and procedure 0 for all procedures; what a row leaves empty is
/// inherited from the more general rows: test from production, a procedure from procedure 0,
/// the data centre widened before the acceptance office.
///
/// The table's array form (`asVariant`) is the one stored in the partner records: element 0
/// Null, then rows [IKRZ, IKDAV, procedure number, test flag, channel, transfer number,
/// active fetch, family list]; a family list holds Null and sub-rows [family name, parameters…].
///
/// Every keyed read, write and test adds the key's row (and, for a parameter, the family's
/// sub-row) when it is missing, so `asVariant` also returns the rows that reads probed.
class Kommunikation
{
public:
    using Variant = platform::automation::Variant;
    using SafeArray = platform::automation::SafeArray;
    /// The procedure structure table: a procedure name or number to its row (element 0 the
    /// number, element 1 the name); Empty when unknown.
    using Verfahrenstabelle = std::function<Variant(const Variant& schlüssel)>;
    /// A procedure name to its number; 0 when unknown.
    using VerfahrenSuche = std::function<qint32(const QString& name)>;
    /// Server settings: one value (setting, reference 1, reference 2) and a setting's rows.
    using EinstellungLesen = std::function<Variant(const QString&, const Variant&, const Variant&)>;
    using EinstellungenLesen = std::function<Variant(const QString&)>;

    struct Schlüssel
    {
        QString ikrz; ///< IK of the data centre, "*" for every data centre
        QString ikdav; ///< code of the acceptance office, "*" for every office
        Variant verfahren; ///< a procedure name, a procedure number, or "*"
        bool test = false;
    };

    /// The procedures come from the dialog framework's structure-table cache, the settings
    /// from the session.
    Kommunikation();
    explicit Kommunikation(Verfahrenstabelle verfahren);
    explicit Kommunikation(VerfahrenSuche verfahrenSuche);
    void setEinstellungen(EinstellungLesen einstellung, EinstellungenLesen einstellungen);

    void Clear();
    /// Fills the table from the server's channel tables and the defaults of the partner tables,
    /// placeholders and settings, for a selection: an empty data centre or office reads all,
    /// "*" only the rows for all, a code its rows and those for all; procedure Empty reads all,
    /// 0 or "*" the rows for all procedures; test Empty or True reads test and production.
    void ReadFromDB(KanalVerbindung& verbindung,
        const QString& ikrz,
        const QString& ikdav,
        const Variant& verfahren = Variant(),
        const Variant& test = Variant());
    /// Writes the rows of the selection back in one transaction: what a row holds as its own,
    /// family rows before the main row; rows holding nothing of their own are deleted.
    void WriteToDB(KanalVerbindung& verbindung,
        const QString& ikrz,
        const QString& ikdav,
        const Variant& verfahren = Variant(),
        const Variant& test = Variant());
    Variant asVariant() const;
    void setAsVariant(const Variant& tabelle);

    /// The keys of the rows [IKRZ, IKDAV, procedure number, test flag], from element 1.
    Variant Gesetzesvorlagen() const;
    Variant GesetzesvorlagenRZ(const QString& ikrz) const;
    Variant GesetzesvorlagenDAV(const QString& ikdav) const;
    /// The procedures whose mailboxes the active-fetch query probes, in probe order.
    static const QStringList& AbholVerfahren();
    /// One entry [IKRZ, IKDAV, procedure name, test flag] per mailbox fetched actively.
    Variant AktiveAbholer(KanalVerbindung& verbindung);

    QString Kommunikationsweg(const Schlüssel& k);
    void setKommunikationsweg(const Schlüssel& k, const QString& weg);
    bool KommunikationswegIsDefault(const Schlüssel& k);
    /// The channel the key would inherit if it had none of its own; the table is not changed.
    QString KommunikationswegVorgabe(const Schlüssel& k);
    /// Whether data of the key must be encrypted: never for "FILE", "KVSN", "D2D" and "XTRA",
    /// otherwise for production data only.
    bool MussVerschlüsseln(const Schlüssel& k);
    qint32 TransferNummer(const Schlüssel& k);
    void setTransferNummer(const Schlüssel& k, qint32 nummer);
    bool TransfernummerIsDefault(const Schlüssel& k);
    /// 0 nothing set, 1 the server fetches actively, 2 it does not; a stored 3 or more reads 1.
    quint8 AktivesAbholen(const Schlüssel& k);
    void setAktivesAbholen(const Schlüssel& k, quint8 wert);
    bool AktivesAbholenIsDefault(const Schlüssel& k);
    /// The key's own family list.
    Variant Parameter(const Schlüssel& k);
    /// Where the key's data are fetched from and delivered to: the channel code and the
    /// channel's values joined by tabs; the empty text when any of them is empty.
    QString Postfach(const Schlüssel& k);
    QString Empfänger(const Schlüssel& k);

#define KOMMUNIKATION_PARAMETER_MEMBER(präfix, name, familie, position)                                                \
    QString Parameter##präfix##name(const Schlüssel& k)                                                                \
    {                                                                                                                  \
        return parameterText(k, QStringLiteral(familie), position);                                                    \
    }                                                                                                                  \
    void setParameter##präfix##name(const Schlüssel& k, const QString& wert)                                           \
    {                                                                                                                  \
        parameterSchreiben(k, QStringLiteral(familie), position, Variant(wert));                                       \
    }                                                                                                                  \
    bool Parameter##präfix##name##IsDefault(const Schlüssel& k)                                                        \
    {                                                                                                                  \
        return parameterIsDefault(k, QStringLiteral(familie), position);                                               \
    }
    KOMMUNIKATION_PARAMETER(KOMMUNIKATION_PARAMETER_MEMBER)
#undef KOMMUNIKATION_PARAMETER_MEMBER

    /// The number of the last file fetched over eXTra: the key's own, never inherited.
    qint32 ParameterExtraAbholNummer(const Schlüssel& k);
    void setParameterExtraAbholNummer(const Schlüssel& k, qint32 nummer);
    bool ParameterExtraAbholNummerIsDefault(const Schlüssel& k);

    /// A channel parameter by its property name without "Parameter" ("FTAMISDNNummer",
    /// "FTPPfadEmpfangen", "ExtraAbholNummer" …), for callers that pick parameters from data;
    /// "0" for an unset fetch number. An unknown name raises -90000.
    QString Parameter(const QString& name, const Schlüssel& k);
    void setParameter(const QString& name, const Schlüssel& k, const Variant& wert);
    bool ParameterIsDefault(const QString& name, const Schlüssel& k);
    /// Whether the name is a password parameter (shown masked, never in dumps).
    static bool IstKennwortParameter(const QString& name);

    /// The procedure number of a key argument: a number as it is, "*" 0, any other text a
    /// procedure name looked up in the procedure table (an unknown name raises).
    qint32 GesetzesvorlageNummer(const Variant& verfahren) const;
    /// The procedure's name by its number; "*" for 0 and for an unknown number.
    QString GesetzesvorlageName(qint32 nummer) const;

private:
    friend class KommunikationSpeicher;
    struct Ort
    {
        QString familie;
        int position = 0;
    };
    static Ort parameterOrt(const QString& name);
    static QString zeilenSchlüssel(const QString& ikrz, const QString& ikdav, bool test, qint32 verfahren);
    QString zeilenSchlüsselAus(const SafeArray& zeile) const;
    void indexAufbauen();
    void zeileWählen(const Schlüssel& k);
    void kanalWählen(const QString& familie);
    Variant wegFeldLesen(const Schlüssel& k, int feld);
    void wegFeldSchreiben(const Schlüssel& k, int feld, const Variant& wert);
    bool wegFeldIsDefault(const Schlüssel& k, int feld);
    Variant parameterLesen(const Schlüssel& k, const QString& familie, int position);
    QString parameterText(const Schlüssel& k, const QString& familie, int position);
    void parameterSchreiben(const Schlüssel& k, const QString& familie, int position, const Variant& wert);
    bool parameterIsDefault(const Schlüssel& k, const QString& familie, int position);
    Variant schlüsselListe(const std::function<bool(const SafeArray&)>& nimm) const;
    bool KanalZeileVorhanden(KanalVerbindung& verbindung, const QString& tabelle, qint32 nummer) const;

    SafeArray& zeile(int position);
    SafeArray& unterzeile(int zeilenPosition, int familienPosition);

    Verfahrenstabelle m_verfahren;
    EinstellungLesen m_einstellung;
    EinstellungenLesen m_einstellungen;
    SafeArray m_tabelle;
    /// The channels that came from the setting KOMMUNIKATIONSWEG_PRO_GV (row key to channel):
    /// written only when changed, for they are the procedure's, not the office's own.
    QHash<QString, QString> m_geerbt;
    static QString zeilenSchlüssel(const QString& rz, const QString& amt, qint32 verfahren, bool test);
    QHash<QString, int> m_index; ///< lower-case row and family keys to their positions
    int m_zeile = 0;
    int m_familie = 0;
    QString m_familienName;
    std::vector<int> m_zeilenKette;
    std::vector<int> m_familienKette;
    QString m_gewählt; ///< the row key of the current row
    QString m_gewähltRz;
    QString m_gewähltDav;
    qint32 m_gewähltVerfahren = 0;
    bool m_gewähltTest = false;
};
