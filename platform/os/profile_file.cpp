// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/profile_file.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/os/file_write.h"
#include "platform/os/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using platform::automation::AutomationError;

namespace platform::os
{
namespace
{
// Holds an INI text as a list of raw lines; lookups scan that list, and edits replace, insert or
// remove lines in it, so the others keep their text. parse also notes encoding, byte order mark
// and line end, which serialize uses to write the text back. The free functions at the end keep
// nothing between calls: they load the file anew, run one document method and, after a change,
// save the whole text. Errors leave as exceptions raised by fail.
constexpr qint32 ApplicationError = -90000;

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The section name of a header line "[name]", or nullopt for any other line.
std::optional<QStringView> sectionName(const QString& line)
{
    // The view returned points into `line` and is valid only while that string lives unchanged.
    const QStringView t = QStringView(line).trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    // Text behind the bracket is ignored: "[ Main ] x" has `close` at 7 and gives "Main". "[]"
    // gives an empty name, which still counts as a header.
    return t.mid(1, close - 1).trimmed();
}

/// Key and raw value of an entry line, or nullopt for comments and other lines.
std::optional<std::pair<QStringView, QStringView>> entry(const QString& line)
{
    const QStringView t = QStringView(line).trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // A line that starts with "=" has no key and is no entry.
    if (eq <= 0)
        return std::nullopt;
    // Only the first "=" separates: "a=b=c" is key "a" with value "b=c".
    return std::make_pair(t.left(eq).trimmed(), t.mid(eq + 1).trimmed());
}

// Does not return; callers run on after a check without a return of their own and rely on the
// exception.
void fail(const QString& text)
{
    throw AutomationError(ApplicationError, text, QStringLiteral("Konfigurationsdatei"));
}

void checkName(const QString& name, const char* what)
{
    if (name.trimmed().isEmpty())
        fail(QString::fromUtf8(what) + QStringLiteral(" darf nicht leer sein"));
    // A line break inside a name would turn one stored line into two at the next parse.
    for (const QChar c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            fail(QString::fromUtf8(what) + QStringLiteral(" \"") + name
                + QStringLiteral("\" enthält einen Zeilenumbruch oder ein Nullzeichen"));
    }
}
} // namespace

ProfileDocument ProfileDocument::parse(const QByteArray& bytes)
{
    ProfileDocument doc;
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) {
        doc.m_bom = true;
        data.remove(0, 3);
    }
    QString text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(data);
    // One invalid sequence anywhere switches the whole file to the byte encoding, not just the
    // line it is in.
    if (utf8.hasError()) {
        doc.m_utf8 = false;
        text = platform::automation::bytesToText(data);
    }
    // An empty text keeps the member defaults, so lines added later end in LF, the last one
    // included.
    if (text.isEmpty())
        return doc;
    // CR LF, LF and a lone CR all end a line (a file with CR-only line ends was read as one
    // line); the file's first line end is kept for writing.
    qsizetype start = 0;
    bool eolSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        // For "a\r\nb" the CR at 1 ends line "a" and the LF is skipped, so `start` becomes 3.
        // Counted separately, the LF would add a blank line.
        const bool crlf = c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
        if (!eolSeen) {
            doc.m_eol = crlf ? QStringLiteral("\r\n") : QString(c);
            eolSeen = true;
        }
        doc.m_lines.append(text.mid(start, i - start));
        if (crlf)
            ++i;
        start = i + 1;
    }
    // "a\n" leaves `start` at 2, the size: one line and a final line end. "a\nb" leaves a rest,
    // which becomes the last line, and the flag is false.
    doc.m_finalNewline = start == text.size();
    if (!doc.m_finalNewline)
        doc.m_lines.append(text.mid(start));
    return doc;
}

QByteArray ProfileDocument::serialize() const
{
    QString text = m_lines.join(m_eol);
    // Without lines no line end is written, so an empty document does not grow a blank line.
    if (!m_lines.isEmpty() && m_finalNewline)
        text += m_eol;
    QByteArray out;
    if (m_bom)
        out = "\xEF\xBB\xBF";
    if (!m_utf8) {
        bool ok = true;
        // When a character does not fit, the result is dropped and the whole text goes out as
        // UTF-8 below.
        const QByteArray ansi = platform::automation::textToBytes(text, &ok);
        if (ok)
            return out + ansi;
    }
    return out + text.toUtf8();
}

ProfileDocument::Range ProfileDocument::findSection(const QString& section) const
{
    Range range;
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i]);
        if (!name)
            continue;
        // Tested before the name is compared, so a repeated header of the same name ends the range
        // too. "[a]", "x=1", "[b]" gives header 0 and end 2 for "a".
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(*name, section))
            range.header = i;
    }
    if (range.header >= 0)
        range.end = int(m_lines.size());
    return range;
}

int ProfileDocument::findKey(const Range& range, const QString& key) const
{
    // The range of a missing section (-1, -1) runs no step and answers -1.
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto e = entry(m_lines[i]);
        if (e && sameName(e->first, key))
            return i;
    }
    return -1;
}

std::optional<QString> ProfileDocument::value(const QString& section, const QString& key, int maxLength) const
{
    const Range range = findSection(section);
    if (range.header < 0)
        return std::nullopt;
    const int line = findKey(range, key);
    if (line < 0)
        return std::nullopt;
    // findKey answers only lines that entry accepts, so the result can be dereferenced unchecked.
    QStringView v = entry(m_lines[line])->second;
    // The size test keeps a lone quote from counting as its own partner. Blanks inside the quotes
    // survive, because trimming came before.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    // A negative length counts as 0 and gives an empty value; left() alone would return the whole
    // text for it.
    return v.left(qMax(0, maxLength)).toString();
}

QStringList ProfileDocument::keys(const QString& section) const
{
    QStringList result;
    const Range range = findSection(section);
    if (range.header < 0)
        return result;
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto e = entry(m_lines[i]);
        if (!e)
            continue;
        const QString k = e->first.toString();
        // The first spelling stays: "Name=1" and "NAME=2" list "Name", the entry that value()
        // reads.
        if (!result.contains(k, Qt::CaseInsensitive))
            result.append(k);
    }
    return result;
}

QStringList ProfileDocument::sections() const
{
    QStringList result;
    for (const QString& line : m_lines) {
        const auto name = sectionName(line);
        if (name && !result.contains(name->toString(), Qt::CaseInsensitive))
            result.append(name->toString());
    }
    return result;
}

void ProfileDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    // All checks come before the first change, so a refused call leaves the document as it was.
    checkName(section, "Der Abschnittsname");
    checkName(key, "Der Schlüssel");
    // sectionName stops at the first "]", so "[a]b]" would be read back as section "a".
    if (section.contains(QLatin1Char(']')))
        fail(QStringLiteral("Der Abschnittsname \"") + section + QStringLiteral("\" darf kein \"]\" enthalten"));
    const QString k = key.trimmed();
    // Such a key would be read back as a shorter key, a comment or a header.
    if (k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        fail(QStringLiteral("Der Schlüssel \"") + key
            + QStringLiteral("\" ist in einer Konfigurationsdatei nicht erlaubt"));
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || value.contains(QChar(0)))
        fail(QStringLiteral("Der Wert für \"") + key
            + QStringLiteral("\" enthält einen Zeilenumbruch und kann nicht gespeichert werden"));
    if (value.size() > ProfileValueLimit)
        fail(QStringLiteral("Der Wert für \"") + key + QStringLiteral("\" ist zu lang (höchstens ")
            + QString::number(ProfileValueLimit) + QStringLiteral(" Zeichen)"));
    if (!m_utf8) {
        bool ok = true;
        // Key and section are tested along with the value, as they may be written as new lines
        // too.
        platform::automation::textToBytes(value + key + section, &ok);
        if (!ok)
            m_utf8 = true; // keep every character: the whole file moves to UTF-8
    }

    Range range = findSection(section);
    if (range.header < 0) {
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(k + QLatin1Char('=') + value);
        return;
    }
    const int line = findKey(range, k);
    if (line >= 0) {
        // The key keeps the spelling of the file, but blanks around it go: "  Path = x" set to "y"
        // becomes "Path=y".
        m_lines[line] = entry(m_lines[line])->first.toString() + QLatin1Char('=') + value;
        return;
    }
    // Behind the last line of the section that is not blank.
    int at = range.end;
    // With "[a]", "x=1", "", "[b]" `at` goes from 3 to 2, and the blank line stays in front of
    // "[b]". The header bound keeps the new line inside a section that holds only blank lines.
    while (at - 1 > range.header && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, k + QLatin1Char('=') + value);
}

bool ProfileDocument::removeKey(const QString& section, const QString& key)
{
    const Range range = findSection(section);
    if (range.header < 0)
        return false;
    const int line = findKey(range, key);
    if (line < 0)
        return false;
    // Only the first occurrence goes; a later duplicate in the section is then the one value()
    // finds.
    m_lines.removeAt(line);
    return true;
}

bool ProfileDocument::removeSection(const QString& section)
{
    const Range range = findSection(section);
    if (range.header < 0)
        return false;
    // Comments and blank lines up to the next header go along with the section.
    m_lines.remove(range.header, range.end - range.header);
    return true;
}

ProfileDocument loadProfile(const QString& path)
{
    const QString native = nativePath(path);
    QFile file(native);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Die Konfigurationsdatei \"") + path + QStringLiteral("\" kann nicht gelesen werden: ")
            + file.errorString());
    return ProfileDocument::parse(file.readAll());
}

std::optional<QString> readProfileString(const QString& path, const QString& section, const QString& key, int maxLength)
{
    return loadProfile(path).value(section, key, maxLength);
}

QStringList readProfileKeys(const QString& path, const QString& section)
{
    return loadProfile(path).keys(section);
}

QStringList readProfileSections(const QString& path)
{
    return loadProfile(path).sections();
}

namespace
{
void save(const QString& path, const ProfileDocument& doc)
{
    QString error;
    if (!writeFileAtomically(nativePath(path), doc.serialize(), &error))
        fail(QStringLiteral("Die Konfigurationsdatei \"") + path + QStringLiteral("\" kann nicht geschrieben werden: ")
            + error);
}
} // namespace

void writeProfileString(
    const QString& path, const QString& section, const QString& key, const std::optional<QString>& value)
{
    ProfileDocument doc = loadProfile(path);
    if (value) {
        doc.setValue(section, key, *value);
    } else if (!doc.removeKey(section, key)) {
        // Nothing was removed, so the file is neither rewritten nor created.
        return;
    }
    save(path, doc);
}

void removeProfileSection(const QString& path, const QString& section)
{
    ProfileDocument doc = loadProfile(path);
    if (doc.removeSection(section))
        save(path, doc);
}

} // namespace platform::os
