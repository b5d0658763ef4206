// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "framework/base/mapping.h"
#include "platform/automation/declared_object.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace framework::base
{
/// Type codes of settings.
namespace KonfigTyp
{
constexpr qint32 Integer = 2;
constexpr qint32 Long = 3;
constexpr qint32 Single = 4;
constexpr qint32 Double = 5;
constexpr qint32 Datum = 7;
constexpr qint32 Text = 8;
constexpr qint32 Boolean = 11;
constexpr qint32 Byte = 17;
constexpr qint32 Verzeichnis = 100;
constexpr qint32 Datei = 101;
constexpr qint32 Aufzählung = 102;
constexpr qint32 Liste = 103;
constexpr qint32 Geschützt = 104;
} // namespace KonfigTyp

class KonfigVar;
using KonfigVarRef = std::shared_ptr<KonfigVar>;

/// One typed setting of the configuration files: section ("" global, "USER" per user, else
/// the section's name), key ("" for a setting that is only computed, "*" for all keys of the
/// section), type, comment and default, bound to the variables of the client configuration.
///
/// Values are read on first use and cached; a value read from a file is read again when the
/// shared file changed (tested at most every 10 s). Lines are written as value + " ; " +
/// comment. Global settings fall back to the Windows profile (section "kalVORI" of the user's
/// WIN.INI, the file named by the variable "WININI"). Protected values (type 104) are kept in
/// braces, enciphered with the installation's key (read from the key file named by the
/// variable "SCHLUESSELDATEI", else "kalVORI.key" beside the shared file; created on first
/// use, mode 0640); a value is written back only when it was stored in plain text.
///
/// Read errors are raised as "Konfiguration lesen " + section + "," + key + "," + source name
/// + ": " + description, with the original number.
class TESSARO_BASE_EXPORT KonfigVar : public platform::automation::DeclaredObject<KonfigVar>
{
public:
    using V = platform::automation::Variant;

    KonfigVar();
    QString typeName() const override { return QStringLiteral("KonfigVar"); }
    static void declareMembers(platform::automation::Members<KonfigVar>& m);

    void Init(const MappingRef& variablen,
        const QString& abschnitt,
        const QString& variable,
        qint32 typ,
        const QString& kommentar,
        const V& vorgabe = V::missing());
    V Value();
    void setValue(const V& value);
    void Delete();
    QString pathDefaultEintragen(const QString& pfad) const;
    QString ProtectString(const QString& text) const;
    QString UnprotectString(const QString& text) const;
    /// A protected setting stored in plain text is enciphered in its file; one stored enciphered
    /// is left as it is, without deciphering it (that costs a key derivation of some 30 ms).
    void KlartextSchützen();

    const QString& abschnitt() const { return m_section; }
    const QString& variable() const { return m_variable; }
    qint32 typ() const { return m_type; }
    const QString& kommentar() const { return m_comment; }
    /// 0 default, 1 Windows profile, 2 configuration file.
    int quelle() const { return m_source; }

    /// The clock of the re-read test (tests set a fake clock; empty restores the real one).
    static void setUhr(std::function<QDateTime()> uhr);

private:
    V valueMember() { return Value(); }
    void letValueMember(const V& v) { setValue(v); }
    void deleteMember() { Delete(); }
    V pathMember(const V& p);
    V protectMember(const V& t);
    V unprotectMember(const V& t);

    QString fileSection() const;
    bool useLocal() const;
    QString localFile() const;
    QString sharedFile() const;
    /// The file a write goes to; outside the user's data folder when there is no installation: refused.
    QString writeTarget() const;
    QString winIni() const;
    std::optional<QString> readKey(const QString& key, QString& comment) const;
    std::optional<QString> readProfileKey(const QString& key, QString& comment) const;
    void writeKey(const QString& section, const QString& key, const QString& text, const QString& comment) const;
    void removeKey(const QString& section, const QString& key) const;
    /// The setting's text in its file or the Windows profile, its comment taken over; notes the source.
    std::optional<QString> readStoredText(QString& comment);
    V readValue();
    V readList();
    V readAllKeys();
    V convertRead(const QString& text);
    QString storedText(const V& value) const;
    void writeScalar(const V& value);
    void writeList(const V& value);
    QString sourceName() const;
    V defaultValue() const;
    QString installationKey() const;

    QString m_section;
    QString m_variable;
    qint32 m_type = KonfigTyp::Text;
    V m_value;
    QString m_comment;
    V m_default;
    /// The owner's variables; held weakly, since the variables hold the settings.
    std::weak_ptr<Mapping> m_variables;
    int m_source = 0;
    QDateTime m_lastTest;
    mutable QString m_loginName;
};

/// The position of a name in an enumeration's name list ("Aus|Ein|Auto"); a numeric text is
/// the position itself; unknown names give 0.
TESSARO_BASE_EXPORT qint32 AufzählungsIndex(const QString& text, const QString& namen);

/// A setting's value as text for the programs that only show or pass it on: empty for a missing
/// setting, for Empty and Null, and for a value that cannot be read.
TESSARO_BASE_EXPORT QString KonfigText(const KonfigVarRef& setting);
/// A setting as a switch; false for a missing setting or a value that cannot be read.
TESSARO_BASE_EXPORT bool KonfigSchalter(const KonfigVarRef& setting);
/// A folder setting as a Linux path ending in "/"; empty when unset.
TESSARO_BASE_EXPORT QString KonfigOrdner(const KonfigVarRef& setting);

} // namespace framework::base
