// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/data_file.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"

#include <cstring>

using namespace platform::automation;

namespace framework::base
{
namespace
{
// Must stay above `registered`: globals of one source file are initialized in the order of their
// definition, and the registration uses this name.
const QString source = QStringLiteral("kalVORIData.File");

// Does not return, so callers carry on after a failed check without a return of their own.
[[noreturn]] void fail(qint32 number, const QString& text)
{
    throw AutomationError(number, text, source);
}

// Takes the raw integer of the currency, not its face value, as the number of bytes; XPosition and
// XLength answer in the same form through currencyRaw.
qint64 bytesOf(const Variant& v)
{
    const Variant c = coerce(v, VarType::Currency);
    return c.asCurrencyRaw();
}

// The variable exists for its initializer, which runs when the library loads and registers a
// factory that makes a new DataFile for each call.
const bool registered = [] {
    ClassRegistry::instance().registerClass(source, [] { return std::make_shared<DataFile>(); });
    return true;
}();
} // namespace

DataFile::DataFile() = default;

DataFile::~DataFile()
{
    // The file is absent when none was opened or the last opening failed. A destructor has no way
    // to report the flush, so a writer that needs the outcome calls Sync first.
    if (m_file)
        m_file->flush();
}

// Binds the names used by late-bound callers to the methods; a get and a let of the same name form
// one readable and writable property.
void DataFile::declareMembers(Members<DataFile>& m)
{
    m.get("Charset", &DataFile::Charset)
        .let("Charset", &DataFile::setCharset)
        .method("SetDFA", &DataFile::SetDFA, {"DFA"})
        .get("FileName", &DataFile::FileName)
        .let("FileName", &DataFile::setFileName)
        .get("XPosition", &DataFile::XPosition)
        .let("XPosition", &DataFile::setXPosition)
        .get("XLength", &DataFile::XLength)
        .let("XLength", &DataFile::setXLength)
        .method("ReadChars", &DataFile::ReadChars, {"Count"})
        .method("ReadToken", &DataFile::ReadToken, {"Token"})
        .method("WriteChars", &DataFile::WriteChars, {"Text"})
        .method("Sync", &DataFile::Sync);
}

void DataFile::requireOpen(const char* member) const
{
    if (!m_file)
        fail(-90000, QString::fromUtf8(member) + QStringLiteral(" ist nur auf geöffneten Dateien erlaubt"));
}

qint64 DataFile::length() const
{
    // A mapped file keeps the size it had when opened. An unmapped one is asked each time, because
    // WriteChars and setXLength change it.
    return m_map ? m_mapSize : (m_file ? m_file->size() : 0);
}

Variant DataFile::Charset()
{
    return Variant(m_code.text());
}

void DataFile::setCharset(const Variant& text)
{
    if (!m_code.setText(toText(text)))
        fail(-90000, QStringLiteral("Kein Zeichencode"));
}

void DataFile::SetDFA(const Variant& table)
{
    // The automaton names the marker: in state s the marker's s-th byte leads to state s + 1.
    const SafeArray& a = table.asArray();
    // The first dimension is the byte read, 0 to 255, the second the state.
    if (a.dimensions() != 2 || a.lowerBound(1) != 0 || a.upperBound(1) != 255)
        fail(-90000, QStringLiteral("SetDFA: ungültiger Zeilenend-Automat"));
    QByteArray marker;
    // The upper bound itself is not examined, as it is only reached as a successor. With states 0
    // to 2 and the marker CR LF, state 0 holds 1 * 256 + 6 = 262 at byte 13 and state 1 holds 518
    // at byte 10.
    for (qint32 s = a.lowerBound(2); s < a.upperBound(2); ++s) {
        int found = -1;
        for (int b = 0; b < 256 && found < 0; ++b) {
            if (toLong(a.at(b, s)) == (s + 1) * 256 + 6)
                found = b;
        }
        if (found < 0)
            fail(-90000, QStringLiteral("SetDFA: ungültiger Zeilenend-Automat"));
        marker += char(found);
    }
    // Assigned only after every state gave a byte, so a refused table leaves the earlier marker in
    // force. A table with a single state gives an empty marker, and readLine then takes the whole
    // rest as one line.
    m_marker = marker;
}

Variant DataFile::FileName()
{
    return Variant(m_name);
}

void DataFile::setFileName(const Variant& nameValue)
{
    // The old file is given up before the new one is tried. If opening then fails, no file is open
    // and requireOpen refuses further access. The mapping ends with its QFile, so the pointer has
    // to be cleared along with it.
    if (m_file) {
        m_file->flush();
        m_file.reset();
        m_map = nullptr;
    }
    QString name = toText(nameValue);
    // The prefix is recognized in either case and cut from the path only: "ro:a.txt" opens
    // "a.txt", while FileName still answers "ro:a.txt".
    m_readOnly = name.startsWith(QStringLiteral("RO:"), Qt::CaseInsensitive);
    const QString path = m_readOnly ? name.mid(3) : name;
    auto file = std::make_unique<QFile>(platform::os::nativePath(path));
    if (!file->open(m_readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        fail(-90000, QStringLiteral("Kann Datei ") + path + QStringLiteral(" nicht öffnen"));
    m_mapSize = file->size();
    // An empty file cannot be mapped, so it stays unmapped and is handled by the QFile branches
    // with length 0.
    if (m_readOnly && m_mapSize > 0) {
        m_map = file->map(0, m_mapSize);
        if (!m_map)
            fail(-90000, QStringLiteral("Kann Datei ") + path + QStringLiteral(" nicht lesen"));
    }
    // The QFile object itself stays the same when its ownership moves, so m_map remains valid for
    // as long as m_file holds it.
    m_file = std::move(file);
    m_name = name;
    m_pos = 0;
}

Variant DataFile::XPosition()
{
    return Variant::currencyRaw(m_pos);
}

void DataFile::setXPosition(const Variant& position)
{
    requireOpen("XPosition");
    // Negative positions become 0. There is no upper limit, so a position may lie behind the end,
    // where ReadToken answers False.
    m_pos = qMax<qint64>(0, bytesOf(position));
}

Variant DataFile::XLength()
{
    return Variant::currencyRaw(length());
}

void DataFile::setXLength(const Variant& lengthValue)
{
    requireOpen("XLength");
    if (m_readOnly)
        fail(-90000, QStringLiteral("XLength ist nur bei Ausgabe-Dateien erlaubt"));
    // A failed truncation would leave the old, longer content behind the new one.
    if (!m_file->resize(qMax<qint64>(0, bytesOf(lengthValue))))
        fail(-90000,
            QStringLiteral("Fehler beim Schreiben der Datei ") + m_name + QStringLiteral(": ")
                + platform::os::systemFehlerTextDeutsch(m_file->errorString()));
}

Variant DataFile::ReadChars(const Variant& count)
{
    requireOpen("ReadChars");
    const qint64 n = qMax<qint64>(0, toLongLong(count));
    const qint64 end = length();
    if (m_pos >= end && n > 0)
        fail(-90005, QStringLiteral("Unerwartetes Dateiende !"));
    // The count is in bytes of the file. With length 10, position 8 and count 5, two bytes are
    // taken and the position becomes 10.
    const qint64 take = qMin(n, end - m_pos);
    QString out;
    if (m_map) {
        out = m_code.decode(reinterpret_cast<const char*>(m_map) + m_pos, take);
    } else {
        // m_pos is the position that counts; the QFile's own is set from it before each access,
        // since reading and writing share it.
        m_file->seek(m_pos);
        const QByteArray bytes = m_file->read(take);
        out = m_code.decode(bytes.constData(), bytes.size());
    }
    m_pos += take;
    return Variant(out);
}

Variant DataFile::ReadToken(Variant& line)
{
    requireOpen("ReadToken");
    // The end is told by False, not by an empty text, because an empty line also gives an empty
    // text, but with True.
    if (m_pos >= length()) {
        line = Variant(QString());
        return Variant(false);
    }
    line = Variant(readLine());
    return Variant(true);
}

QString DataFile::readLine()
{
    requireOpen("ReadToken");
    const qint64 end = length();
    if (m_pos >= end)
        return QString();
    // Declared outside the branch because `data` points into it until the line is decoded. It
    // starts at m_pos rather than at the start of the file, which `base` accounts for.
    QByteArray buffered;
    const char* data = nullptr;
    qint64 base = 0;
    if (m_map) {
        data = reinterpret_cast<const char*>(m_map);
    } else {
        m_file->seek(m_pos);
        buffered = m_file->read(end - m_pos);
        data = buffered.constData();
        base = m_pos;
    }
    const char* start = data + (m_pos - base);
    const qint64 left = end - m_pos;
    qint64 found = -1;
    if (!m_marker.isEmpty()) {
        const char first = m_marker.at(0);
        for (const char* p = start; p < start + left;) {
            const void* hit = std::memchr(p, first, size_t(start + left - p));
            if (!hit)
                break;
            const char* h = static_cast<const char*>(hit);
            // The length is compared first, so memcmp does not read behind the data. A marker cut
            // off by the end of the file is no marker and its bytes stay in the line.
            if (h + m_marker.size() <= start + left
                && std::memcmp(h, m_marker.constData(), size_t(m_marker.size())) == 0) {
                found = h - start;
                break;
            }
            // The search goes on one byte after a false start, not a marker's length: in CR CR LF
            // the marker is found at 1.
            p = h + 1;
        }
    }
    const qint64 take = found < 0 ? left : found;
    const QString line = m_code.decode(start, take);
    // For "ab", CR LF, "cd" the first call takes 2 bytes and moves to 4; the second finds no
    // marker, takes the last 2 and ends at 6. A marker at the very end brings no extra empty line.
    m_pos += take + (found < 0 ? 0 : m_marker.size());
    return line;
}

void DataFile::WriteChars(const Variant& text)
{
    requireOpen("WriteChars");
    if (m_readOnly)
        fail(-90000, QStringLiteral("WriteChars ist nur bei Ausgabe-Dateien erlaubt"));
    QByteArray bytes;
    // Encoded in full before the file is touched, so a text with an unknown character writes
    // nothing.
    if (!m_code.encode(toText(text), bytes))
        fail(-90000, QStringLiteral("WriteChars: Der Text enthält Zeichen, die der Zeichencode nicht kennt"));
    // Writes over what stands at m_pos and does not insert. The position moves only after the
    // write succeeded.
    if (!m_file->seek(m_pos) || m_file->write(bytes) != bytes.size())
        fail(-90000,
            QStringLiteral("Fehler beim Schreiben der Datei ") + m_name + QStringLiteral(": ")
                + platform::os::systemFehlerTextDeutsch(m_file->errorString()));
    m_pos += bytes.size();
}

void DataFile::Sync()
{
    requireOpen("Sync");
    // Buffered bytes meet a full disk only here: a failed flush is the write's failure.
    if (!m_readOnly && !m_file->flush())
        fail(-90000,
            QStringLiteral("Fehler beim Schreiben der Datei ") + m_name + QStringLiteral(": ")
                + platform::os::systemFehlerTextDeutsch(m_file->errorString()));
}

} // namespace framework::base
