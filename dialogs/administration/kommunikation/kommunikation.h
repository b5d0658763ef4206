// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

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
class Kommunikation
{
public:
    using Variant = platform::automation::Variant;
    /// A procedure name to its number in the procedure structure table; 0 when unknown.
    using VerfahrenSuche = std::function<qint32(const QString& name)>;

    struct Schlüssel
    {
        QString ikrz; ///< IK of the data centre, "*" for every data centre
        QString ikdav; ///< code of the acceptance office, "*" for every office
        Variant verfahren; ///< a procedure name, a procedure number, or "*"
        bool test = false;
    };

    explicit Kommunikation(VerfahrenSuche verfahrenSuche = {});

    void Clear();
    Variant asVariant() const;
    void setAsVariant(const Variant& tabelle);

    QString Kommunikationsweg(const Schlüssel& k);
    void setKommunikationsweg(const Schlüssel& k, const QString& weg);
    bool KommunikationswegIsDefault(const Schlüssel& k);
    qint32 TransferNummer(const Schlüssel& k);
    void setTransferNummer(const Schlüssel& k, qint32 nummer);
    bool TransfernummerIsDefault(const Schlüssel& k);
    /// 0 nothing set, 1 the server fetches actively, 2 it does not; a stored 3 or more reads 1.
    quint8 AktivesAbholen(const Schlüssel& k);
    void setAktivesAbholen(const Schlüssel& k, quint8 wert);
    bool AktivesAbholenIsDefault(const Schlüssel& k);

    /// A channel parameter by its property name without "Parameter" ("FTAMISDNNummer",
    /// "FTPPfadEmpfangen", "EmailEmail", "ExtraAbholNummer" …), with inheritance; the empty text
    /// (or "0" for the fetch number) when nothing is set. An unknown name raises -90000.
    QString Parameter(const QString& name, const Schlüssel& k);
    void setParameter(const QString& name, const Schlüssel& k, const Variant& wert);
    bool ParameterIsDefault(const QString& name, const Schlüssel& k);

    /// Whether data of the key must be encrypted: never for "FILE", "KVSN", "D2D" and "XTRA",
    /// otherwise for production data only.
    bool MussVerschlüsseln(const Schlüssel& k);

private:
    struct Ort
    {
        QString familie;
        int position = 0;
    };
    static Ort parameterOrt(const QString& name);
    qint32 verfahrenNummer(const Variant& verfahren) const;
    static QString zeilenSchlüssel(const QString& ikrz, const QString& ikdav, bool test, qint32 verfahren);
    void indexAufbauen();
    void zeileWählen(const Schlüssel& k);
    void kanalWählen(const QString& familie);
    Variant wegFeldLesen(const Schlüssel& k, int feld);
    void wegFeldSchreiben(const Schlüssel& k, int feld, const Variant& wert);
    bool wegFeldIsDefault(const Schlüssel& k, int feld);
    Variant parameterLesen(const Schlüssel& k, const QString& familie, int position);
    void parameterSchreiben(const Schlüssel& k, const QString& familie, int position, const Variant& wert);
    bool parameterIsDefault(const Schlüssel& k, const QString& familie, int position);

    platform::automation::SafeArray& zeile(int position);
    platform::automation::SafeArray& unterzeile(int zeilenPosition, int familienPosition);

    VerfahrenSuche m_verfahrenSuche;
    platform::automation::SafeArray m_tabelle;
    QHash<QString, int> m_index; ///< lower-case row and family keys to their positions
    int m_zeile = 0;
    int m_familie = 0;
    QString m_familienName;
    std::vector<int> m_zeilenKette;
    std::vector<int> m_familienKette;
    QString m_gewählt; ///< the row key of the current row
};
