// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/file.h"

#include "framework/base/data_file.h"
#include "framework/base/fehlernummern.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"

#include <cstring>
#include <sys/file.h>

using namespace platform::automation;

namespace framework::base
{
namespace
{
// One flag shared by all File objects of the process. After a failed creation, later calls of
// OpenFile go straight to direct access until resetDatenObjektFehler clears it.
bool& datenObjektFehlt()
{
    static bool failed = false;
    return failed;
}

[[noreturn]] void fail(qint32 number, const QString& text)
{
    throw AutomationError(number, text, QStringLiteral("File"));
}

// By its number this is a warning for FehlerPräfix, unlike the -90000 used for the other failures
// here.
[[noreturn]] void unexpectedEnd()
{
    fail(-90005, QStringLiteral("Unerwartetes Dateiende !"));
}
} // namespace

File::File() = default;

// CloseFile can raise, and an exception that leaves a destructor ends the program, so the error
// goes to the log instead. A caller that has to know whether the data was written must call
// CloseFile itself.
File::~File()
{
    try {
        CloseFile();
    } catch (const AutomationError& fehler) {
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("Datei schließen"));
    }
}

void File::resetDatenObjektFehler()
{
    datenObjektFehlt() = false;
}

// Builds a table with one column per marker byte and one more behind them. For the marker bytes 13
// and 10, entry 13 of column 1 is 2 * 256 + 6 = 518, entry 10 of column 2 is 3 * 256 + 6 = 774,
// and column 3 holds 257 throughout.
Variant File::lineAutomaton() const
{
    const qint32 n = qint32(m_markerBytes.size());
    SafeArray table(0, 255, 1, n + 1);
    for (qint32 s = 1; s <= n; ++s) {
        for (int b = 0; b < 256; ++b)
            table.set(b, s, Variant(b == 0 ? 0 : 258));
        // Set after the loop so that it replaces the general entry, also when the marker byte is
        // 0. The cast keeps bytes above 127 from becoming negative indexes.
        table.set(uchar(m_markerBytes[s - 1]), s, Variant((s + 1) * 256 + 6));
    }
    for (int b = 0; b < 256; ++b)
        table.set(b, n + 1, Variant(257));
    return Variant(std::move(table));
}

// Tries the data object first and falls back to direct access. Afterwards either m_object or
// m_file is set, and the other methods choose their way by that.
void File::OpenFile(const QString& name, bool ausgabe, bool ohneDatenObjekt)
{
    // Comes before the new mode is stored, because CloseFile decides by the old m_output and
    // m_sequential whether the previous file is cut and flushed.
    CloseFile();
    m_output = ausgabe;
    // Stays true until the position or the end is set explicitly. While it is true, CloseFile cuts
    // an output file at the write position.
    m_sequential = true;
    if (!datenObjektFehlt() && !ohneDatenObjekt) {
        ObjectRef object;
        try {
            object = createObject(QStringLiteral("kalVORIData.File"));
        } catch (const AutomationError& fehler) {
            // A system without the data object reads and writes the file directly.
            if (fehler.number() != platform::automation::RuntimeError::CannotCreateObject)
                kalVORITesHilfe::FehlerProtokollSchreiben(fehler, QStringLiteral("Datenobjekt der Datei"));
            // Set for whatever error the creation raised, although the expected one is not logged.
            datenObjektFehlt() = true;
        }
        if (object) {
            try {
                letProperty(object, QStringLiteral("Charset"), Variant(m_code.text()));
                callMethod(object, QStringLiteral("SetDFA"), {lineAutomaton()});
                letProperty(object, QStringLiteral("FileName"), Variant(ausgabe ? name : QStringLiteral("RO:") + name));
                // The members are set after the calls on the object have succeeded. If one of them
                // raises, m_object stays empty and the direct way below takes over.
                m_object = object;
                // A borrowed pointer that lives as long as m_object holds the object. It is null
                // when the object is of another class, and the calls then go by name.
                m_inProcess = dynamic_cast<DataFile*>(object.get());
                m_name = name;
                return;
            } catch (const AutomationError& fehler) {
                // Go on with direct access.
                framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(
                    fehler, QStringLiteral("Datei über das Datenobjekt öffnen"));
            }
        }
    }
    auto file = std::make_unique<QFile>(platform::os::nativePath(name));
    if (ausgabe) {
        // Opening keeps the old content, and writing starts over it at 0. The exclusive lock does
        // not wait: if another opener holds it, the call fails at once.
        if (!file->open(QIODevice::ReadWrite) || ::flock(file->handle(), LOCK_EX | LOCK_NB) != 0)
            fail(-90000, QStringLiteral("Kann Datei ") + name + QStringLiteral(" nicht öffnen"));
        m_pos = 0;
        m_end = file->size();
    } else {
        if (!file->open(QIODevice::ReadOnly))
            fail(-90000, QStringLiteral("Kann Datei ") + name + QStringLiteral(" nicht öffnen"));
        m_pos = 0;
        m_end = file->size();
        // A mapping needs at least one byte. For an empty file m_view stays null, and the position
        // equal to the end keeps the character methods from reading through it.
        if (m_end > 0) {
            m_view = file->map(0, m_end);
            if (!m_view)
                fail(-90000, QStringLiteral("Kann Datei ") + name + QStringLiteral(" nicht lesen"));
        }
    }
    m_file = std::move(file);
    m_name = name;
}

void File::CloseFile()
{
    if (m_object) {
        // The object is taken out of the member before the calls that may raise. The File then
        // counts as closed even after a failure, and the destructor does not try a second time.
        ObjectRef object = std::move(m_object);
        m_object.reset();
        m_inProcess = nullptr;
        m_name.clear();
        if (m_output) {
            // Cuts off what an older, longer file still holds behind the new content: 40 bytes
            // written over a file of 100 leave 40.
            if (m_sequential)
                letProperty(object, QStringLiteral("XLength"), getProperty(object, QStringLiteral("XPosition")));
            callMethod(object, QStringLiteral("Sync"));
        }
        return;
    }
    // The message is kept until the end because it needs m_file and m_name, while the error may be
    // raised only after the state has been cleared.
    QString fehler;
    if (m_file) {
        // The buffered bytes reach the disk only at the flush: a full disk or a lost folder is
        // reported here, never taken for a written file.
        if (m_output && ((m_sequential && !m_file->resize(m_pos)) || !m_file->flush()))
            fehler = QStringLiteral("Fehler beim Schreiben der Datei ") + m_name + QStringLiteral(": ")
                + platform::os::systemFehlerTextDeutsch(m_file->errorString());
        m_file.reset();
    }
    // The mapping ended with the QFile destroyed above, so the pointer must not outlive it.
    m_view = nullptr;
    m_pos = m_end = 0;
    m_name.clear();
    if (!fehler.isEmpty())
        fail(-90000, fehler);
}

QString File::Zeichencode() const
{
    return m_code.text();
}

void File::setZeichencode(const QString& code)
{
    if (!m_code.setText(code))
        fail(-90000, QStringLiteral("Kein Zeichencode"));
    if (m_object)
        letProperty(m_object, QStringLiteral("Charset"), Variant(code));
}

void File::setZeilenendeKennung(const QString& marker)
{
    bool ok = true;
    const QByteArray bytes = textToBytes(marker, &ok);
    // Checked before anything is stored, so a rejected marker leaves the old one in force.
    // ZeileLesen takes the first marker byte without a test and relies on the marker not being
    // empty.
    if (!ok || bytes.isEmpty())
        fail(-90000, QStringLiteral("Ungültige Zeilenende-Kennung"));
    m_marker = marker;
    m_markerBytes = bytes;
    if (m_object)
        callMethod(m_object, QStringLiteral("SetDFA"), {lineAutomaton()});
}

void File::requireOpen(const QString& member) const
{
    if (!m_object && !m_file)
        fail(-90000, member + QStringLiteral(" ist nur auf geöffneten Dateien erlaubt"));
}

void File::requireMode(bool output, const QString& member) const
{
    if (m_output != output)
        fail(-90000,
            member
                + (output ? QStringLiteral(" ist nur auf Ausgabe-Dateien erlaubt")
                          : QStringLiteral(" ist nur auf Eingabe-Dateien erlaubt")));
}

bool File::atEOF() const
{
    requireOpen(QStringLiteral("Property Get EOF"));
    if (m_inProcess)
        return m_inProcess->atEnd();
    if (m_object)
        return getProperty(m_object, QStringLiteral("XPosition")).asCurrencyRaw()
            >= getProperty(m_object, QStringLiteral("XLength")).asCurrencyRaw();
    // The position can lie behind the end after ZeileLesen has read a last line without a marker,
    // so equality would not be enough.
    return m_pos >= m_end;
}

void File::setEOF(bool value)
{
    requireOpen(QStringLiteral("Property Let EOF"));
    if (!m_output)
        fail(-90000, QStringLiteral("Property Let EOF ist nur bei Ausgabe-Dateien erlaubt"));
    if (!value)
        return;
    // The end has now been chosen by the caller, so CloseFile must not cut the file again at
    // whatever position is reached later.
    m_sequential = false;
    if (m_object) {
        letProperty(m_object, QStringLiteral("XLength"), getProperty(m_object, QStringLiteral("XPosition")));
        return;
    }
    m_file->resize(m_pos);
    m_end = m_pos;
}

qint64 File::Position() const
{
    requireOpen(QStringLiteral("Property Get Position"));
    // Offsets travel as the raw 64-bit integer inside a Currency value, without its scale of
    // 10000.
    if (m_object)
        return getProperty(m_object, QStringLiteral("XPosition")).asCurrencyRaw();
    return m_pos;
}

void File::setPosition(qint64 offset)
{
    requireOpen(QStringLiteral("Property Get Position"));
    // Offsets before the start stay at the start.
    const qint64 target = qMax<qint64>(0, offset);
    // Going back to overwrite an earlier part must not cost the file its rest, so CloseFile no
    // longer cuts at the position.
    m_sequential = false;
    if (m_object) {
        letProperty(m_object, QStringLiteral("XPosition"), Variant::currencyRaw(target));
        return;
    }
    // An output file grows to reach the target: position 500 in a file of 200 bytes makes it 500
    // bytes long. An input file stops at its end instead.
    if (m_output) {
        if (target > m_end) {
            m_file->resize(target);
            m_end = target;
        }
        m_pos = target;
    } else {
        m_pos = qMin(target, m_end);
    }
}

qint64 File::Länge() const
{
    requireOpen(QStringLiteral("Property Get Länge"));
    if (m_object)
        return getProperty(m_object, QStringLiteral("XLength")).asCurrencyRaw();
    return m_end;
}

// Looks at the next character without moving on; ZeichenAkzeptieren does the moving. The data
// object has no such look here, so the character is read and the position put back.
QString File::NächstesZeichen()
{
    requireOpen(QStringLiteral("NächstesZeichen()"));
    requireMode(false, QStringLiteral("NächstesZeichen()"));
    if (m_object) {
        const Variant at = getProperty(m_object, QStringLiteral("XPosition"));
        const Variant c = callMethod(m_object, QStringLiteral("ReadChars"), {Variant(1)});
        letProperty(m_object, QStringLiteral("XPosition"), at);
        return toText(c);
    }
    if (m_pos >= m_end)
        unexpectedEnd();
    return QString(m_code.readChar(m_view[m_pos]));
}

void File::ZeichenAkzeptieren()
{
    requireOpen(QStringLiteral("ZeichenAkzeptieren()"));
    requireMode(false, QStringLiteral("ZeichenAkzeptieren()"));
    if (m_object) {
        const qint64 at = getProperty(m_object, QStringLiteral("XPosition")).asCurrencyRaw();
        if (at < getProperty(m_object, QStringLiteral("XLength")).asCurrencyRaw())
            letProperty(m_object, QStringLiteral("XPosition"), Variant::currencyRaw(at + 1));
        return;
    }
    // At the end this does nothing, whereas reading a character there with direct access raises an
    // error.
    if (m_pos < m_end)
        ++m_pos;
}

QString File::ZeichenLesen()
{
    requireOpen(QStringLiteral("ZeichenLesen()"));
    if (m_object)
        return toText(callMethod(m_object, QStringLiteral("ReadChars"), {Variant(1)}));
    // Output files have no mapping, so the byte is read through the QFile after a seek to m_pos.
    if (m_output) {
        char byte = 0;
        if (!m_file->seek(m_pos) || m_file->read(&byte, 1) != 1)
            unexpectedEnd();
        ++m_pos;
        return QString(m_code.readChar(uchar(byte)));
    }
    // Raises at the end of the file before the position is advanced.
    const QString c = NächstesZeichen();
    ++m_pos;
    return c;
}

QString File::ZeileLesen()
{
    requireOpen(QStringLiteral("ZeileLesen()"));
    if (m_inProcess)
        return m_inProcess->readLine();
    if (m_object) {
        Args args {Variant(QString())};
        // ReadToken delivers the line through its argument, so the argument is marked by reference
        // and read back after the call.
        args.markByRef(0);
        invoke(m_object, QStringLiteral("ReadToken"), InvokeKind::Method, args);
        return toText(args.positional[0]);
    }
    if (m_output) {
        QString line;
        // The line is gathered as decoded characters, so the marker has to be decoded with the
        // same code before the two are compared.
        const QString asRead = m_code.decode(m_markerBytes.constData(), m_markerBytes.size());
        while (m_pos < m_end) {
            line += ZeichenLesen();
            if (line.endsWith(asRead)) {
                line.chop(asRead.size());
                break;
            }
        }
        return line;
    }
    const char* start = reinterpret_cast<const char*>(m_view) + m_pos;
    const qint64 left = m_end - m_pos;
    const char first = m_markerBytes.at(0);
    const qint64 markerSize = m_markerBytes.size();
    qint64 found = -1;
    // Searches the mapped bytes for the first marker byte and then compares the whole marker. With
    // the marker CR LF and the bytes "a", CR, "b", CR, LF, "c", the CR at 1 is rejected and the
    // one at 3 matches; the line has 3 bytes and the position moves on by 5 to "c".
    for (const char* p = start; left > 0 && p < start + left;) {
        const void* hit = std::memchr(p, first, size_t(start + left - p));
        if (!hit)
            break;
        const char* h = static_cast<const char*>(hit);
        // The length is tested first so that the comparison does not run past the end of the
        // mapping.
        if (h + markerSize <= start + left && std::memcmp(h, m_markerBytes.constData(), size_t(markerSize)) == 0) {
            found = h - start;
            break;
        }
        // Goes on one byte behind the failed hit, not a whole marker length, since the real marker
        // may begin right there.
        p = h + 1;
    }
    const qint64 take = found < 0 ? left : found;
    const QString line = m_code.decode(start, take);
    // Without a final marker the position goes behind the end, so EOF is True.
    m_pos += take + markerSize;
    return line;
}

void File::ZeichenSchreiben(const QString& text)
{
    requireOpen(QStringLiteral("ZeichenSchreiben()"));
    requireMode(true, QStringLiteral("ZeichenSchreiben()"));
    if (text.isEmpty())
        return;
    if (m_object) {
        callMethod(m_object, QStringLiteral("WriteChars"), {Variant(text)});
        return;
    }
    QByteArray bytes;
    // The whole text is encoded before anything is written, so a character unknown to the code
    // leaves the file unchanged.
    if (!m_code.encode(text, bytes))
        fail(-90000, QStringLiteral("ZeichenSchreiben(): Der Text enthält Zeichen, die der Zeichencode nicht kennt"));
    // The seek is needed each time, because setPosition changes just m_pos and ZeichenLesen moves
    // the position of the QFile.
    if (!m_file->seek(m_pos) || m_file->write(bytes) != bytes.size())
        fail(-90000, QStringLiteral("Fehler beim Schreiben der Datei ") + m_name);
    m_pos += bytes.size();
    // Overwriting in the middle keeps the end: 10 bytes written at 0 in a file of 100 give
    // position 10 and end 100.
    m_end = qMax(m_end, m_pos);
}

void File::ZeileSchreiben(const QString& line)
{
    // The marker is decoded to text so that line and marker pass through ZeichenSchreiben
    // together, with its checks and a single write.
    ZeichenSchreiben(line + m_code.decode(m_markerBytes.constData(), m_markerBytes.size()));
}

void File::Sync()
{
    requireOpen(QStringLiteral("Sync()"));
    if (m_object) {
        callMethod(m_object, QStringLiteral("Sync"));
        return;
    }
    // Flushes without cutting the file; old content behind the position remains until CloseFile.
    // An input file with direct access has nothing to flush.
    if (m_output && !m_file->flush())
        fail(-90000,
            QStringLiteral("Fehler beim Schreiben der Datei ") + m_name + QStringLiteral(": ")
                + platform::os::systemFehlerTextDeutsch(m_file->errorString()));
}

} // namespace framework::base
