// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/xml_pruefung.h"

#include "platform/os/library_module.h"

#include <QDir>

#include <dlfcn.h>
#include <mutex>

namespace platform::os
{
namespace
{

using Einsprung = const XmlPrüfungsModul* (*)();

// Guards g_modul; both functions that reach nehmen hold it.
std::mutex g_mutex;
const XmlPrüfungsModul* g_modul = nullptr;

// Calls the library's entry function and keeps its answer for later calls. The caller must hold
// g_mutex.
const XmlPrüfungsModul* nehmen(void* symbol)
{
    g_modul = reinterpret_cast<Einsprung>(symbol)();
    return g_modul;
}

} // namespace

// The function's own address tells fileBesideLibrary which library to look beside.
QString xmlPrüfungsBibliothek()
{
    return fileBesideLibrary(
        reinterpret_cast<const void*>(&xmlPrüfungsBibliothek), QStringLiteral("libtessaro_os_xml.so"));
}

// Looks in three places in turn: the module kept from an earlier call, an entry already linked
// into the process, and the library file.
const XmlPrüfungsModul* xmlPrüfungsModul(QString* fehler)
{
    {
        const std::lock_guard lock(g_mutex);
        if (g_modul)
            return g_modul;
        if (void* gelinkt = ::dlsym(RTLD_DEFAULT, kXmlPrüfungsModulEinsprung))
            return nehmen(gelinkt);
    }
    // The block above has released g_mutex by now; xmlPrüfungsModulAus locks it again, and a
    // std::mutex locked twice by one thread would deadlock.
    return xmlPrüfungsModulAus(xmlPrüfungsBibliothek(), fehler);
}

// Does not look at g_modul first: a successful call replaces the module kept so far, a failed one
// leaves it.
const XmlPrüfungsModul* xmlPrüfungsModulAus(const QString& datei, QString* fehler)
{
    const std::lock_guard lock(g_mutex);
    QString grund;
    if (void* symbol = loadLibraryEntry(datei, kXmlPrüfungsModulEinsprung, &grund))
        return nehmen(symbol); // stays loaded for the rest of the process
    if (fehler)
        *fehler = QStringLiteral("Die Bibliothek für die XML-Prüfung %1 fehlt oder kann nicht geladen werden: %2")
                      .arg(QDir::toNativeSeparators(datei), grund);
    return nullptr;
}

XmlSchemaSammlung::XmlSchemaSammlung() = default;

XmlSchemaSammlung::~XmlSchemaSammlung() = default;

// Const because prüfen needs it, hence the mutable m_prüfer. A failure leaves m_prüfer null, so
// the next call tries the library again.
bool XmlSchemaSammlung::prüferHolen(QString& fehler) const
{
    if (m_prüfer)
        return true;
    const XmlPrüfungsModul* modul = xmlPrüfungsModul(&fehler);
    if (!modul)
        return false;
    m_prüfer.reset(modul->neueSammlung());
    return true;
}

bool XmlSchemaSammlung::laden(const QString& ordner, QString& fehler)
{
    return prüferHolen(fehler) && m_prüfer->laden(ordner, fehler);
}

// Asking does not load the library: without a collection the answer is false, as for an empty one.
bool XmlSchemaSammlung::geladen() const
{
    return m_prüfer && m_prüfer->geladen();
}

QStringList XmlSchemaSammlung::namensräume() const
{
    return m_prüfer ? m_prüfer->namensräume() : QStringList();
}

std::vector<XmlBefund> XmlSchemaSammlung::prüfen(const QByteArray& dokument, qint64* weitere) const
{
    qint64 mehr = 0;
    // Set before the library is fetched, so the caller reads 0 even when that fails.
    if (weitere)
        *weitere = 0;
    QString fehler;
    if (!prüferHolen(fehler))
        return {{fehler, {}, 0}};
    std::vector<XmlBefund> befunde = m_prüfer->prüfen(dokument, &mehr);
    if (weitere)
        *weitere = mehr;
    return befunde;
}

} // namespace platform::os
