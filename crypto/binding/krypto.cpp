// SPDX-License-Identifier: GPL-3.0-or-later
#include "crypto/binding/krypto.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdint>
#include <dlfcn.h>
#include <limits>

namespace crypto::binding
{

namespace
{

using platform::automation::AutomationError;
using platform::automation::bytesToText;
using platform::automation::textToBytes;

// Loads libKrypto at run time and offers its functions for byte arrays and for text. A call
// resolves its function on first use, copies its arguments into library strings, and copies the
// result back before releasing it. The text overloads convert and go through the byte overloads. A
// missing library or function, oversized data and a failed protect or unprotect call surface as
// AutomationError.
const QString source = QStringLiteral("Krypto");
constexpr qint32 fileNotFound = 53;
constexpr qint32 entryPointNotFound = 453;
// Shared by the oversize check and the failed protect statuses; only the message tells them apart.
constexpr qint32 applicationError = -90000;

// The library's byte strings and the few functions every call needs.
using Alloc = char* (*)(const void*, uint32_t);
using Length = uint32_t (*)(const char*);
using Free = void (*)(char*);
using Unary = char* (*)(const char*);
using Protect = int32_t (*)(const char*, const char*, char**);

// Qt knows the program's folder only once an application object exists. Before that, the /proc
// link is resolved to the real executable and its folder taken, so the library can be found
// without one.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// For a program in /opt/x/bin this tries /opt/x/lib/libKrypto.so first, then names
// /opt/x/bin/libKrypto.so. The second path is returned unchecked; if nothing is there, dlopen
// fails and the error carries that path.
QString findLibrary()
{
    const QDir folder(programFolder());
    const QString beside = folder.absoluteFilePath(QStringLiteral("../lib/libKrypto.so"));
    if (QFileInfo::exists(beside))
        return QDir::cleanPath(beside);
    return folder.absoluteFilePath(QStringLiteral("libKrypto.so"));
}

void* library()
{
    // Opened once and never closed, so the function pointers kept in statics stay valid. If the
    // initialiser throws, the static stays unset and the next call tries again.
    static void* const handle = [] {
        const QString path = findLibrary();
        // RTLD_NOW makes unresolved symbols fail here instead of in a later call. RTLD_LOCAL keeps
        // the library's short names, such as md5, from satisfying symbols of libraries loaded
        // afterwards.
        void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h)
            throw AutomationError(fileNotFound, QStringLiteral("Datei nicht gefunden: ") + path, source);
        return h;
    }();
    return handle;
}

// The cast is unchecked: `F` must match the exported function's C signature exactly.
template <typename F> F resolve(const char* name)
{
    void* symbol = dlsym(library(), name);
    if (!symbol)
        throw AutomationError(entryPointNotFound,
            QStringLiteral("DLL-Einsprungpunkt %1 in %2 nicht gefunden").arg(QString::fromLatin1(name), findLibrary()),
            source);
    return reinterpret_cast<F>(symbol);
}

// The three are resolved together when the object is made, so a library lacking one of them fails
// before any string is allocated.
struct Strings
{
    Alloc alloc = resolve<Alloc>("kryptoAlloc");
    Length length = resolve<Length>("kryptoLength");
    Free release = resolve<Free>("kryptoFree");
};

const Strings& strings()
{
    static const Strings s;
    return s;
}

// A byte string of the library for the duration of one call.
class Arg
{
public:
    explicit Arg(const QByteArray& bytes)
    {
        // Checked before the size is narrowed to 32 bits: 4294967297 bytes would otherwise become
        // a length of 1.
        if (bytes.size() > std::numeric_limits<int32_t>::max())
            throw AutomationError(
                applicationError, QStringLiteral("Die Daten sind zu groß für die Krypto-Bibliothek."), source);
        // Empty data is passed to the library as a null pointer, not as a string of length 0.
        s_ = bytes.isEmpty() ? nullptr : strings().alloc(bytes.constData(), uint32_t(bytes.size()));
    }
    ~Arg() { strings().release(s_); }
    // The object owns its string, so a copy would release it twice.
    Arg(const Arg&) = delete;
    Arg& operator=(const Arg&) = delete;
    const char* get() const { return s_; }

private:
    char* s_ = nullptr;
};

// Takes over a string the library returned.
QByteArray take(char* s)
{
    // The length comes from the library and not from a terminator, so zero bytes within the data
    // survive. QByteArray copies them, which allows the release right after.
    const QByteArray bytes(s, qsizetype(strings().length(s)));
    strings().release(s);
    return bytes;
}

// The argument string outlives the call and is released only after the result has been copied out.
QByteArray callUnary(Unary f, const QByteArray& data)
{
    const Arg a(data);
    return take(f(a.get()));
}

QByteArray callProtect(Protect f, const QByteArray& value, const QByteArray& key, bool encipher)
{
    const Arg v(value), k(key);
    char* out = nullptr;
    const int32_t status = f(v.get(), k.get(), &out);
    // Taken over before the status is looked at, so that the output string is released on the
    // paths that throw, too.
    const QByteArray result = take(out);
    switch (status) {
    case 0:
        return result;
    case 1:
        throw AutomationError(
            applicationError, QStringLiteral("Für geschützte Werte ist ein leerer Schlüssel nicht zulässig."), source);
    case 3:
        throw AutomationError(
            applicationError, QStringLiteral("Der Zufallsgenerator des Systems steht nicht zur Verfügung."), source);
    default:
        // `encipher` only chooses the wording here; the work itself depends on the function passed
        // in.
        throw AutomationError(applicationError,
            encipher ? QStringLiteral("Der Wert kann nicht verschlüsselt werden.")
                     : QStringLiteral("Der geschützte Wert kann nicht entschlüsselt werden: falscher "
                                      "Schlüssel oder beschädigter Wert."),
            source);
    }
}

QString viaText(QByteArray (*f)(const QByteArray&), const QString& text)
{
    return bytesToText(f(textToBytes(text)));
}

} // namespace

// Defines a byte and a text overload of one function. `#name` is also the symbol looked up, so the
// name must equal the library's export, including its case. Each function keeps its own pointer
// from its first call, so a missing export affects that function alone. The cast picks the byte
// overload, since the bare name stands for both.
#define KRYPTO_UNARY(name)                                                                                             \
    QByteArray name(const QByteArray& data)                                                                            \
    {                                                                                                                  \
        static const Unary f = resolve<Unary>(#name);                                                                  \
        return callUnary(f, data);                                                                                     \
    }                                                                                                                  \
    QString name(const QString& data)                                                                                  \
    {                                                                                                                  \
        return viaText(static_cast<QByteArray (*)(const QByteArray&)>(&name), data);                                   \
    }

KRYPTO_UNARY(md2)
KRYPTO_UNARY(md5)
KRYPTO_UNARY(sha1)
KRYPTO_UNARY(sha256)
KRYPTO_UNARY(sha384)
KRYPTO_UNARY(sha512)
KRYPTO_UNARY(toBase64)
KRYPTO_UNARY(fromBase64)
KRYPTO_UNARY(StringToHex)
KRYPTO_UNARY(HexToString)
KRYPTO_UNARY(reverseString)

#undef KRYPTO_UNARY

QByteArray CryptData(const QByteArray& value, const QByteArray& key)
{
    // The exported name differs from the C++ one and the signature has a key and a status, so the
    // macro doesn't fit.
    static const Protect f = resolve<Protect>("kryptoProtect");
    return callProtect(f, value, key, true);
}

QByteArray DecryptData(const QByteArray& value, const QByteArray& key)
{
    static const Protect f = resolve<Protect>("kryptoUnprotect");
    return callProtect(f, value, key, false);
}

QString CryptData(const QString& value, const QString& key)
{
    // The converted arguments select the byte overload, so this does not call itself.
    return bytesToText(CryptData(textToBytes(value), textToBytes(key)));
}

QString DecryptData(const QString& value, const QString& key)
{
    return bytesToText(DecryptData(textToBytes(value), textToBytes(key)));
}

// Works the path out afresh without loading the library; the file need not exist.
QString libraryPath()
{
    return findLibrary();
}

} // namespace crypto::binding
