// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/konfig_var.h"

#include "crypto/binding/krypto.h"
#include "framework/base/debug.h"
#include "framework/base/fehlernummern.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/paths.h"
#include "platform/os/profile_file.h"
#include "platform/os/shell_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform::automation;
namespace os = platform::os;

namespace framework::base
{
namespace
{
// Reads, caches and writes single typed settings kept in INI files. A read tries the local file if
// it is switched on, then the shared file, then win.ini for settings without a section, and last
// the default; the text found is converted by type. Value() keeps the result and checks the shared
// file's date again after some seconds, while setValue writes the text form and refreshes the
// cache. Init must come first, since it supplies the variables from which the file paths, the
// $name$ references in paths and the key file's place are taken. Protected values are enciphered
// with a key kept in that file.
constexpr qint32 ApplicationError = -90000;
const QString globalSection = QStringLiteral("Global");
const QString profileSection = QStringLiteral("kalVORI");

/// A protected setting's stored text is enciphered when it stands in braces.
bool verschlüsselt(const QString& text)
{
    // The size test keeps a lone "{" from counting as enciphered; "{}" does count, as an empty
    // cipher text.
    return text.size() >= 2 && text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}'));
}

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

QDateTime now()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

[[noreturn]] void fail(const QString& text)
{
    throw AutomationError(ApplicationError, text, QStringLiteral("KonfigVar"));
}

/// The settings' Boolean rule: True when the first letter is one of "JWE1TY".
bool settingTrue(const QString& text)
{
    // Case and surrounding blanks don't matter: " ja" gives J and is True, while "on" gives O,
    // which is not in the set, and is False. An empty text is False.
    const QString t = text.trimmed();
    return !t.isEmpty() && QStringLiteral("JWE1TY").contains(t.at(0).toUpper());
}

// An entry may be a plain value or an object with a Value property. Reading that property can run
// a whole further setting read, which is how one setting comes to depend on another. A null
// mapping, Nothing, Empty and Null all give an empty text.
QString variableText(const MappingRef& variables, const QString& name)
{
    if (!variables)
        return QString();
    const Variant v = variables->Item(name);
    if (v.isObject()) {
        if (v.isNothing())
            return QString();
        return toText(getProperty(objectOf(v), QStringLiteral("Value")));
    }
    if (v.isEmpty() || v.isNull())
        return QString();
    return toText(v);
}

/// Splits a stored line into value and comment at the first ";".
QString splitComment(const QString& stored, QString& comment)
{
    // "C:\Daten ; Ablage" gives the value "C:\Daten" and the comment "Ablage". Without a ";" the
    // comment is cleared, so nothing is left over from a key read earlier into the same variable.
    const qsizetype at = stored.indexOf(QLatin1Char(';'));
    if (at < 0) {
        comment.clear();
        return stored.trimmed();
    }
    comment = stored.mid(at + 1).trimmed();
    return stored.left(at).trimmed();
}

// Counts the nested pathDefaultEintragen calls of one thread across all KonfigVar objects, because
// a circle of references can run through several settings.
thread_local int referenceDepth = 0;

// Lists here count from 1 and leave slot 0 unused, so an upper bound of 0 means no entries and
// otherwise equals their number.
Variant emptyList()
{
    SafeArray a(0, 0);
    return Variant(std::move(a));
}
} // namespace

// A missing setting, an Empty or a Null gives an empty text. An AutomationError is handed to
// UmwandlungOderProtokoll; if that call returns, the result is empty as well.
QString KonfigText(const KonfigVarRef& setting)
{
    if (!setting)
        return {};
    try {
        const platform::automation::Variant w = setting->Value();
        return w.isEmpty() || w.isNull() ? QString() : platform::automation::toText(w);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Einstellung als Text"));
        return {};
    }
}

bool KonfigSchalter(const KonfigVarRef& setting)
{
    if (!setting)
        return false;
    try {
        return platform::automation::toBoolean(setting->Value());
    } catch (const platform::automation::AutomationError& fehler) {
        framework::base::kalVORITesHilfe::UmwandlungOderProtokoll(fehler, QStringLiteral("Einstellung als Schalter"));
        return false;
    }
}

QString KonfigOrdner(const KonfigVarRef& setting)
{
    QString pfad = platform::os::toLinuxPath(KonfigText(setting));
    // An empty setting stays empty: with a slash added it would name the root folder.
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}

// A number wins over a name and is not checked against the list. With "Rot|Grün|Blau", "Blau"
// gives 2, " 1 " gives 1 and "7" gives 7. Names must match exactly, so "blau" is not found and
// gives 0.
qint32 AufzählungsIndex(const QString& text, const QString& namen)
{
    bool numeric = false;
    const qint32 n = text.trimmed().toInt(&numeric);
    if (numeric)
        return n;
    const QStringList names = namen.split(QLatin1Char('|'));
    const qsizetype at = names.indexOf(text);
    return at < 0 ? 0 : qint32(at);
}

KonfigVar::KonfigVar() = default;

// The clock is shared by all settings. An empty function brings back the system time.
void KonfigVar::setUhr(std::function<QDateTime()> uhr)
{
    clock() = std::move(uhr);
}

// These names are the ones late-bound callers use; variableText and useLocal ask for "Value" by
// name.
void KonfigVar::declareMembers(Members<KonfigVar>& m)
{
    m.get("Value", &KonfigVar::valueMember)
        .let("Value", &KonfigVar::letValueMember)
        .method("Delete", &KonfigVar::deleteMember)
        .method("pathDefaultEintragen", &KonfigVar::pathMember, {"Pfad"})
        .method("ProtectString", &KonfigVar::protectMember, {"Text"})
        .method("UnprotectString", &KonfigVar::unprotectMember, {"Text"});
}

Variant KonfigVar::pathMember(const Variant& p)
{
    return Variant(pathDefaultEintragen(toText(p)));
}

Variant KonfigVar::protectMember(const Variant& t)
{
    return Variant(ProtectString(toText(t)));
}

Variant KonfigVar::unprotectMember(const Variant& t)
{
    return Variant(UnprotectString(toText(t)));
}

void KonfigVar::Init(const MappingRef& variablen,
    const QString& abschnitt,
    const QString& variable,
    qint32 typ,
    const QString& kommentar,
    const Variant& vorgabe)
{
    // "*" stands for all keys of a section, and the result of that is a list of key names, so no
    // other type can hold it.
    if (variable == QStringLiteral("*") && typ != KonfigTyp::Liste)
        fail(QStringLiteral("Konfigurationsvariable * muss vom Typ Liste sein"));
    m_variables = variablen;
    m_section = abschnitt;
    m_variable = variable;
    m_type = typ;
    m_comment = kommentar;
    // A missing argument is stored as Empty, the mark by which defaultValue and the list readers
    // recognise that no default was given.
    m_default = vorgabe.isMissing() ? Variant() : vorgabe;
    m_value = Variant();
    m_source = 0;
    m_lastTest = QDateTime();
}

QString KonfigVar::fileSection() const
{
    // An empty section becomes "Global". "USER" in any case becomes "User." plus the login name,
    // so that each login has its own section. The name is looked up once and kept, with
    // "Unbekannt" when the system gives none.
    if (m_section.isEmpty())
        return globalSection;
    if (m_section.compare(QStringLiteral("USER"), Qt::CaseInsensitive) == 0) {
        if (m_loginName.isEmpty()) {
            m_loginName = os::loginName();
            if (m_loginName.isEmpty())
                m_loginName = QStringLiteral("Unbekannt");
        }
        return QStringLiteral("User.") + m_loginName;
    }
    return m_section;
}

bool KonfigVar::useLocal() const
{
    const MappingRef variables = m_variables.lock();
    // The switch itself must not ask for the switch: reading UseLocalAppData would otherwise call
    // useLocal again for its own value, without end.
    if (m_variable.compare(QStringLiteral("UseLocalAppData"), Qt::CaseInsensitive) == 0 || !variables)
        return false;
    const Variant v = variables->Item(QStringLiteral("USELOCALAPPDATA"));
    if (!v.isObject() || v.isNothing())
        return false;
    const Variant on = getProperty(objectOf(v), QStringLiteral("Value"));
    return on.isBoolean() ? on.asBoolean() : settingTrue(toText(on));
}

QString KonfigVar::localFile() const
{
    return variableText(m_variables.lock(), QStringLiteral("localAppDataIni"));
}

QString KonfigVar::sharedFile() const
{
    return variableText(m_variables.lock(), QStringLiteral("KONFIGURATIONSERVER"));
}

QString KonfigVar::writeTarget() const
{
    const QString target = useLocal() ? localFile() : sharedFile();
    // Without an installation the settings belong in the user's data folder: a path that
    // leaves it (an empty installation base would name the file system's root) is refused.
    const QString ordner = variableText(m_variables.lock(), QStringLiteral("KONFIGURATIONSORDNER"));
    if (ordner.isEmpty())
        return target;
    // Both paths are brought to one form first, so that ".." parts are resolved before the
    // comparison. The added "/" makes the match end at a folder name: with the folder
    // "/daten/praxis", the file "/daten/praxis2/a.ini" is refused.
    const QString linuxOrdner = QDir::cleanPath(os::toLinuxPath(ordner));
    const QString linuxZiel = QDir::cleanPath(os::toLinuxPath(target));
    if (!linuxZiel.startsWith(linuxOrdner + QLatin1Char('/')))
        fail(QStringLiteral("Die Konfigurationsdatei \"") + target
            + QStringLiteral("\" liegt außerhalb des Datenordners \"") + ordner
            + QStringLiteral("\" und wird nicht geschrieben."));
    QDir().mkpath(QFileInfo(linuxZiel).absolutePath());
    return target;
}

QString KonfigVar::winIni() const
{
    const QString set = variableText(m_variables.lock(), QStringLiteral("WININI"));
    if (!set.isEmpty())
        return set;
    return os::toWindowsPath(os::specialFolder(os::ShellFolder::AppData) + QStringLiteral("/tessaro/win.ini"));
}

std::optional<QString> KonfigVar::readKey(const QString& key, QString& comment) const
{
    const QString section = fileSection();
    std::optional<QString> text;
    if (useLocal())
        text = os::readProfileString(localFile(), section, key);
    // An empty local entry counts as not set and lets the shared one through. If that is empty
    // too, the caller gets nullopt and goes on to win.ini or the default. A line holding only a
    // comment is not empty and gives an empty value.
    if (!text || text->isEmpty())
        text = os::readProfileString(sharedFile(), section, key);
    if (!text || text->isEmpty())
        return std::nullopt;
    return splitComment(*text, comment);
}

std::optional<QString> KonfigVar::readProfileKey(const QString& key, QString& comment) const
{
    const auto text = os::readProfileString(winIni(), profileSection, key);
    if (!text || text->isEmpty())
        return std::nullopt;
    return splitComment(*text, comment);
}

void KonfigVar::writeKey(const QString& section, const QString& key, const QString& text, const QString& comment) const
{
    const QString target = writeTarget();
    // The " ; " is the separator at which splitComment parts the line again. A null comment leaves
    // it out.
    os::writeProfileString(target, section, key, comment.isNull() ? text : text + QStringLiteral(" ; ") + comment);
}

void KonfigVar::removeKey(const QString& section, const QString& key) const
{
    const QString target = writeTarget();
    // Passing nullopt in place of a text removes the key; the other deletions here use the same
    // call.
    os::writeProfileString(target, section, key, std::nullopt);
}

QString KonfigVar::sourceName() const
{
    switch (m_source) {
    case 1:
        return QStringLiteral("WIN.INI");
    case 2:
        return QStringLiteral("kalVORI.INI");
    default:
        return QStringLiteral("Default");
    }
}

Variant KonfigVar::defaultValue() const
{
    // An Empty default means none was given, and the type's own zero value below is used. A given
    // default passes through the same path replacement as a stored text, so it may contain $name$
    // references.
    if (!m_default.isEmpty()) {
        switch (m_type) {
        case KonfigTyp::Verzeichnis: {
            QString p = pathDefaultEintragen(toText(m_default));
            if (!p.endsWith(QLatin1Char('\\')))
                p += QLatin1Char('\\');
            return Variant(p);
        }
        case KonfigTyp::Datei:
            return Variant(pathDefaultEintragen(toText(m_default)));
        // For this type the default holds the list of names, not a value, so the first position is
        // the result.
        case KonfigTyp::Aufzählung:
            return Variant(0);
        default:
            return m_default;
        }
    }
    switch (m_type) {
    case KonfigTyp::Integer:
        return Variant(qint16(0));
    case KonfigTyp::Long:
    case KonfigTyp::Aufzählung:
        return Variant(0);
    case KonfigTyp::Single:
        return Variant(0.0f);
    case KonfigTyp::Double:
        return Variant(0.0);
    case KonfigTyp::Byte:
        return Variant::byte(0);
    case KonfigTyp::Datum:
        return kalVORITesKonvertierung::DatumAusWert(Variant());
    case KonfigTyp::Boolean:
        return Variant(false);
    case KonfigTyp::Liste:
        return emptyList();
    default:
        return Variant(QString());
    }
}

Variant KonfigVar::convertRead(const QString& text)
{
    switch (m_type) {
    case KonfigTyp::Integer:
        return coerce(Variant(text), VarType::Integer);
    case KonfigTyp::Long:
        return coerce(Variant(text), VarType::Long);
    case KonfigTyp::Single:
        return Variant(kalVORITesKonvertierung::SingleWandeln(Variant(text)));
    case KonfigTyp::Double:
        return Variant(kalVORITesKonvertierung::DoubleAusWert(Variant(text)));
    case KonfigTyp::Byte:
        // Only the low eight bits are kept: 300 is read as 44.
        return Variant::byte(quint8(toLongLong(Variant(text)) & 0xFF));
    case KonfigTyp::Datum: {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        // A text with anything but digits is no error and gives Empty; one of digits only must
        // hold a full date and time.
        if (!digits.match(text).hasMatch())
            return Variant();
        if (text.size() < 14)
            fail(QStringLiteral("Fehler bei Typumwandlung: >") + text + QStringLiteral("< in Typ 7"));
        // The layout is yyyyMMddHHmmss, the one storedText writes: "20240229123000" is 29 February
        // 2024, 12:30:00. Digits after the fourteenth are ignored. "20230229123000" fails below,
        // as that day does not exist.
        const QDate d(text.mid(0, 4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
        const QTime t(text.mid(8, 2).toInt(), text.mid(10, 2).toInt(), text.mid(12, 2).toInt());
        if (!d.isValid() || !t.isValid())
            fail(QStringLiteral("Fehler bei Typumwandlung: >") + text + QStringLiteral("< in Typ 7"));
        return Variant::date(toOADate(QDateTime(d, t)));
    }
    case KonfigTyp::Boolean:
        return Variant(settingTrue(text));
    case KonfigTyp::Verzeichnis: {
        QString p = pathDefaultEintragen(text);
        if (!p.endsWith(QLatin1Char('\\')))
            p += QLatin1Char('\\');
        return Variant(p);
    }
    case KonfigTyp::Datei:
        return Variant(pathDefaultEintragen(text));
    case KonfigTyp::Aufzählung:
        return Variant(AufzählungsIndex(text, toText(m_default)));
    case KonfigTyp::Geschützt: {
        // The braces only mark the text and are cut off before it is deciphered.
        if (verschlüsselt(text))
            return Variant(UnprotectString(text.mid(1, text.size() - 2)));
        // A plain value is enciphered in the file at once.
        const Variant plain(text);
        // Reading thus writes to the settings file and can fail for the same reasons as a write.
        // The comment survives, because readStoredText has already put it into m_comment.
        writeScalar(plain);
        return plain;
    }
    default:
        return Variant(text);
    }
}

// The source is set before each attempt, so that an error raised while reading names the right
// file in Value()'s message. Only a setting without a section goes on to win.ini. When nothing is
// found, the source returns to 0 for the default. A stored comment replaces the one from Init, so
// a later write puts it back.
std::optional<QString> KonfigVar::readStoredText(QString& comment)
{
    std::optional<QString> text;
    if (!m_section.isEmpty()) {
        m_source = 2;
        text = readKey(m_variable, comment);
    } else if (!m_variable.isEmpty()) {
        m_source = 2;
        text = readKey(m_variable, comment);
        if (!text) {
            m_source = 1;
            text = readProfileKey(m_variable, comment);
        }
    }
    if (!text)
        m_source = 0;
    else if (!comment.isEmpty())
        m_comment = comment;
    return text;
}

Variant KonfigVar::readValue()
{
    QString comment;
    const std::optional<QString> text = readStoredText(comment);
    return text ? convertRead(*text) : defaultValue();
}

void KonfigVar::KlartextSchützen()
{
    if (m_type != KonfigTyp::Geschützt)
        return;
    QString comment;
    const std::optional<QString> text = readStoredText(comment);
    // The result is dropped on purpose: convertRead writes a plain protected value back in
    // enciphered form, and that is the effect wanted here. The cached value is not touched.
    if (text && !verschlüsselt(*text))
        convertRead(*text);
}

Variant KonfigVar::readList()
{
    // Entries are stored as name.1, name.2 and so on, and the first missing number ends the list:
    // with 1, 2 and 4 present, two entries are read. The last comment found becomes the setting's
    // comment, which fits writeList, where only the last entry carries it.
    const auto collect = [&](bool profile, int source) {
        SafeArray list(0, 0);
        QString comment, last;
        for (int n = 1;; ++n) {
            const QString key = m_variable + QLatin1Char('.') + QString::number(n);
            const auto text = profile ? readProfileKey(key, comment) : readKey(key, comment);
            if (!text)
                break;
            list.append(Variant(*text));
            if (!comment.isEmpty())
                last = comment;
        }
        if (list.upperBound() > 0) {
            m_source = source;
            if (!last.isEmpty())
                m_comment = last;
        }
        return list;
    };
    SafeArray list = collect(false, 2);
    // The two files are not mixed: win.ini is asked only when the settings files gave no entry at
    // all.
    if (list.upperBound() == 0 && m_section.isEmpty())
        list = collect(true, 1);
    if (list.upperBound() == 0) {
        m_source = 0;
        return m_default.isEmpty() ? emptyList() : m_default;
    }
    return Variant(std::move(list));
}

Variant KonfigVar::readAllKeys()
{
    QStringList keys = os::readProfileKeys(sharedFile(), fileSection());
    m_source = 2;
    if (keys.isEmpty() && m_section.isEmpty()) {
        keys = os::readProfileKeys(winIni(), profileSection);
        m_source = 1;
    }
    if (keys.isEmpty()) {
        m_source = 0;
        return m_default.isEmpty() ? emptyList() : m_default;
    }
    SafeArray list(0, 0);
    // The entries are the names of the keys, not their values.
    for (const QString& k : keys)
        list.append(Variant(k));
    return Variant(std::move(list));
}

Variant KonfigVar::Value()
{
    try {
        const QDateTime t = now();
        // The file's date is looked up at most once in more than ten seconds. After a check at
        // 12:00:00, a call at 12:00:08 returns the cached value at once, and one at 12:00:11
        // checks again. A value from the default has source 0 and skips the check.
        if ((m_source == 1 || m_source == 2) && (!m_lastTest.isValid() || m_lastTest.secsTo(t) > 10)) {
            const QFileInfo shared(os::nativePath(sharedFile()));
            if (m_source == 2 && !shared.exists())
                fail(
                    QStringLiteral("Die Konfigurationsdatei ") + sharedFile() + QStringLiteral(" ist nicht vorhanden"));
            // Emptying the cache is what makes the block below read again; Empty is the mark for
            // "not read".
            if (!m_lastTest.isValid() || shared.lastModified() > m_lastTest)
                m_value = Variant();
            m_lastTest = t;
        }
        if (m_value.isEmpty()) {
            if (m_type == KonfigTyp::Liste && m_variable == QStringLiteral("*"))
                m_value = readAllKeys();
            else if (m_type == KonfigTyp::Liste)
                m_value = readList();
            else
                m_value = readValue();
            m_lastTest = t;
        }
        return m_value;
    } catch (const AutomationError& e) {
        // Number and source of the error stay as they were, so callers can still tell errors
        // apart; only the text gains the section, variable and file concerned.
        throw AutomationError(e.number(),
            QStringLiteral("Konfiguration lesen ") + m_section + QLatin1Char(',') + m_variable + QLatin1Char(',')
                + sourceName() + QStringLiteral(": ") + e.description(),
            e.source());
    }
}

// The reverse of convertRead: the text made here must be one it understands. "Ja" and "Nein", for
// example, are told apart by their first letter in settingTrue.
QString KonfigVar::storedText(const Variant& value) const
{
    switch (m_type) {
    case KonfigTyp::Datum:
        return fromOADate(value.asDate()).toString(QStringLiteral("yyyyMMddHHmmss"));
    case KonfigTyp::Boolean:
        return toBoolean(value) ? QStringLiteral("Ja") : QStringLiteral("Nein");
    case KonfigTyp::Aufzählung: {
        const qint32 index = toLong(value);
        // The name at the position, the last name for a position beyond it; where that name is
        // empty (an empty list, or one that ends in "|") the number itself is stored.
        const QStringList names = toText(m_default).split(QLatin1Char('|'));
        // With "Rot|Grün|Blau", 1 is stored as "Grün" and 9 as "Blau". -1 is stored as "-1", which
        // AufzählungsIndex reads back as a number.
        const QString name = index < 0 ? QString() : names.value(qMin<qsizetype>(index, names.size() - 1));
        return name.isEmpty() ? QString::number(index) : name;
    }
    case KonfigTyp::Geschützt:
        return QLatin1Char('{') + ProtectString(toText(value)) + QLatin1Char('}');
    default:
        return toText(value);
    }
}

void KonfigVar::writeScalar(const Variant& value)
{
    if (m_section.isEmpty() && m_variable.isEmpty())
        return;
    const QString text = storedText(value);
    if (!m_section.isEmpty()) {
        writeKey(fileSection(), m_variable, text, m_comment);
        return;
    }
    writeKey(globalSection, m_variable, text, m_comment);
    // The old profile entry goes only after the new one is written, so it is still there if
    // writeTarget refuses the file. Left in place, it could come back as soon as the new entry is
    // empty or removed.
    os::writeProfileString(winIni(), profileSection, m_variable, std::nullopt);
}

void KonfigVar::writeList(const Variant& value)
{
    if (m_section.isEmpty() && m_variable.isEmpty())
        return;
    // A single value becomes a list of one, with a filler in the unused slot 0 so that the value
    // sits at 1. An array without dimensions has no upper bound to ask for and counts as empty,
    // which deletes the setting.
    const SafeArray list = value.isArray() ? value.asArray() : SafeArray::of({Variant(), value});
    const qint32 n = list.dimensions() ? list.upperBound() : 0;
    if (n < 1) {
        Delete();
        return;
    }
    const QString section = m_section.isEmpty() ? globalSection : fileSection();
    const QString target = writeTarget();
    for (qint32 i = 1; i <= n; ++i) {
        const QString key = m_variable + QLatin1Char('.') + QString::number(i);
        const QString text = toText(list.at(i));
        os::writeProfileString(target, section, key, i == n ? text + QStringLiteral(" ; ") + m_comment : text);
        if (m_section.isEmpty())
            os::writeProfileString(winIni(), profileSection, key, std::nullopt);
    }
    // A shorter list leaves old numbers behind it: going from five entries to three, 4 and 5 must
    // be removed, or readList would carry on into them.
    for (qint32 i = n + 1;; ++i) {
        const QString key = m_variable + QLatin1Char('.') + QString::number(i);
        const auto old = os::readProfileString(target, section, key);
        if (!old)
            break;
        os::writeProfileString(target, section, key, std::nullopt);
    }
}

void KonfigVar::setValue(const Variant& value)
{
    if (m_variable == QStringLiteral("*"))
        fail(QStringLiteral("Konfigurationsvariable * kann nicht überschrieben werden"));
    // Empty asks for the entry to be removed; an empty text, by contrast, is written.
    if (value.isEmpty()) {
        Delete();
        return;
    }
    Variant converted;
    switch (m_type) {
    case KonfigTyp::Integer:
        converted = coerce(value, VarType::Integer);
        break;
    case KonfigTyp::Long:
        converted = coerce(value, VarType::Long);
        break;
    case KonfigTyp::Single:
        converted = coerce(value, VarType::Single);
        break;
    case KonfigTyp::Byte:
        converted = coerce(value, VarType::Byte);
        break;
    case KonfigTyp::Double:
        converted = Variant(kalVORITesKonvertierung::DoubleAusWert(value));
        break;
    case KonfigTyp::Datum:
        converted = kalVORITesKonvertierung::DatumAusWert(value);
        break;
    case KonfigTyp::Boolean:
        // A text follows the same first-letter rule as a stored one, so "Ja" can be assigned
        // directly; other kinds of value go through the general conversion.
        converted = Variant(value.isString() ? settingTrue(value.asString()) : toBoolean(value));
        break;
    case KonfigTyp::Aufzählung:
        converted = Variant(AufzählungsIndex(toText(value), toText(m_default)));
        break;
    case KonfigTyp::Liste:
        converted = value;
        break;
    default:
        converted = Variant(toText(value));
        break;
    }
    if (m_type == KonfigTyp::Liste)
        writeList(converted);
    else
        writeScalar(converted);
    // Folder and file values are resolved again when they are next read.
    m_value = (m_type == KonfigTyp::Verzeichnis || m_type == KonfigTyp::Datei) ? Variant() : converted;
    m_source = 2;
    // Taken after the write, so that the file's new date does not look like a foreign change at
    // the next check and throw the cached value away.
    m_lastTest = now();
}

void KonfigVar::Delete()
{
    if (m_variable == QStringLiteral("*"))
        fail(QStringLiteral("Konfigurationsvariable * kann nicht überschrieben werden"));
    if (m_section.isEmpty() && m_variable.isEmpty())
        return;
    const QString section = m_section.isEmpty() ? globalSection : fileSection();
    const QString target = writeTarget();
    if (m_type == KonfigTyp::Liste) {
        for (int i = 1;; ++i) {
            const QString key = m_variable + QLatin1Char('.') + QString::number(i);
            const bool inFile = os::readProfileString(target, section, key).has_value();
            const bool inProfile
                = m_section.isEmpty() && os::readProfileString(winIni(), profileSection, key).has_value();
            // The loop ends only at a number missing from both files, since each may hold entries
            // the other lacks. If 1 is in the settings file and 2 only in win.ini, both are
            // removed.
            if (!inFile && !inProfile)
                break;
            os::writeProfileString(target, section, key, std::nullopt);
            if (m_section.isEmpty())
                os::writeProfileString(winIni(), profileSection, key, std::nullopt);
        }
        return;
    }
    removeKey(section, m_variable);
    if (m_section.isEmpty())
        os::writeProfileString(winIni(), profileSection, m_variable, std::nullopt);
}

// Replaces each known $name$ by that variable's text. With BASIS set to "C:\App\", "$BASIS$\Daten"
// becomes "C:\App\Daten". Two limits stop circles: the nesting depth catches settings that refer
// to each other, and the count of replacements catches a text that keeps bringing in new
// references.
QString KonfigVar::pathDefaultEintragen(const QString& pfad) const
{
    if (referenceDepth > 16)
        fail(QStringLiteral("Zirkulärer Verweis in der Konfiguration: ") + pfad);
    ++referenceDepth;
    // Lowers the depth on every way out, exceptions included; otherwise one failed path would use
    // up the thread's allowance for later ones.
    struct Leave
    {
        ~Leave() { --referenceDepth; }
    } leave;
    const MappingRef variables = m_variables.lock();
    QString text = pfad;
    qsizetype pos = 0;
    int replacements = 0;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('$'), pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('$'), open + 1);
        if (close < 0)
            break;
        const QString name = text.mid(open + 1, close - open - 1);
        if (name.isEmpty() || !variables || !variables->HasKey(name)) {
            // An unknown name stays in the text, and its closing "$" may open the next one: in
            // "5$x$BASIS$", x is passed over and BASIS is still found.
            pos = close;
            continue;
        }
        if (++replacements > 100)
            fail(QStringLiteral("Zirkulärer Verweis in der Konfiguration: ") + pfad);
        QString replacement = variableText(variables, name);
        QString left = text.left(open);
        QString right = text.mid(close + 1);
        // Where two backslashes would meet, one is dropped: "D:\" before "\Daten" gives
        // "D:\Daten".
        if (replacement.startsWith(QLatin1Char('\\')) && left.endsWith(QLatin1Char('\\')))
            left.chop(1);
        if (replacement.endsWith(QLatin1Char('\\')) && right.startsWith(QLatin1Char('\\')))
            right.remove(0, 1);
        text = left + replacement + right;
        // The search goes on inside the inserted text, after its first character, so references
        // further along in it are replaced as well.
        pos = left.size() + 1;
    }
    return text;
}

QString KonfigVar::installationKey() const
{
    QString path = variableText(m_variables.lock(), QStringLiteral("SCHLUESSELDATEI"));
    if (path.isEmpty())
        path = HelferVerzeichnisDatei::VerzeichnisAusPfad(sharedFile()) + QStringLiteral("kalVORI.key");
    const QString native = os::nativePath(path);
    QFile file(native);
    if (!file.exists()) {
        // A new key: 32 random bytes as hex, readable by the installation's group only.
        QByteArray key(32, '\0');
        QRandomGenerator::system()->generate(
            reinterpret_cast<quint32*>(key.data()), reinterpret_cast<quint32*>(key.data() + key.size()));
        const QByteArray hex = key.toHex();
        // Written whole into a file of its own and only then linked under the key's name: a
        // short write (full disk) left a cut key in place, which the next start read as the key.
        // The link fails when another program made the key meanwhile; its key is then used.
        QByteArray teil = QFile::encodeName(native) + ".XXXXXX";
        const int fd = ::mkstemp(teil.data());
        if (fd < 0) {
            if (!file.exists())
                fail(QStringLiteral("Die Schlüsseldatei ") + path + QStringLiteral(" kann nicht angelegt werden"));
        } else {
            // All 64 hex characters must be written and flushed to disk before the key's name
            // appears. mkstemp opens the file for its owner alone; the mode set here adds reading
            // for the group.
            bool ok = ::fchmod(fd, 0640) == 0 && ::write(fd, hex.constData(), size_t(hex.size())) == hex.size()
                && ::fsync(fd) == 0;
            // close stands first so that the descriptor is released even when an earlier step
            // failed.
            ok = ::close(fd) == 0 && ok;
            const bool verlinkt = ok && ::link(teil.constData(), QFile::encodeName(native).constData()) == 0;
            // errno has to be read before unlink, which may change it.
            const bool andererSchlüssel = ok && !verlinkt && errno == EEXIST;
            ::unlink(teil.constData());
            if (!verlinkt && !andererSchlüssel)
                fail(QStringLiteral("Die Schlüsseldatei ") + path + QStringLiteral(" kann nicht geschrieben werden"));
        }
    }
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Die Schlüsseldatei ") + path + QStringLiteral(" kann nicht gelesen werden"));
    // The key is read back from the file even right after it was made, so programs starting
    // together all end up with the one that was linked first. Trimming allows a line break at the
    // end, and the hex text itself is the key.
    const QByteArray key = file.readAll().trimmed();
    if (key.isEmpty())
        fail(QStringLiteral("Die Schlüsseldatei ") + path + QStringLiteral(" ist leer"));
    return QString::fromLatin1(key);
}

QString KonfigVar::ProtectString(const QString& text) const
{
    bool ok = true;
    const QByteArray bytes = textToBytes(text, &ok);
    // A character without a byte in the character set could not be restored on reading, so the
    // value is refused before anything is enciphered.
    if (!ok)
        fail(QStringLiteral("Der geschützte Wert enthält Zeichen außerhalb des Windows-Zeichensatzes"));
    const QByteArray cipher = crypto::binding::CryptData(bytes, installationKey().toLatin1());
    // Base64 uses no ";" and no braces, so the text can stand in the file without being cut by
    // splitComment or confused with the braces around it.
    return bytesToText(crypto::binding::toBase64(cipher));
}

// Takes the text without its braces and undoes ProtectString's steps in reverse order. It needs
// the same key file the value was enciphered with, so that file must move along with the settings.
QString KonfigVar::UnprotectString(const QString& text) const
{
    const QByteArray cipher = crypto::binding::fromBase64(textToBytes(text));
    return bytesToText(crypto::binding::DecryptData(cipher, installationKey().toLatin1()));
}

} // namespace framework::base
