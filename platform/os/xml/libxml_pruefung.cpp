// SPDX-License-Identifier: GPL-3.0-or-later
// Schema validation over libxml2: one compiled schema per namespace of the folder; a document is
// checked by the schema of its root element's namespace. Loaded by platform/os's
// XmlSchemaSammlung when a program first validates (platform/os/xml_pruefung.h).
#include "platform/os/xml/xml_export.h"
#include "platform/os/xml_pruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <memory>
#include <optional>

namespace platform::os
{

namespace
{

/// Reading options: no network, no entity expansion, no DTD loading. The streamed check reads
/// with a handler that keeps no entity declarations, so an entity is never expanded there.
constexpr int LeseOptionen = XML_PARSE_NONET;

/// The open elements of a document read as a stream, for the XPath of a finding in the form
/// libxml2 gives a node of a tree ("/*/*[3]"): a step per element, "*" for an element in a
/// default namespace, its position among the siblings that match it ([n] only where more than
/// one does, which is known once its parent has ended).
class Strom
{
public:
    /// The element children of one element seen so far: all of them and per name.
    struct Geschwister
    {
        int alle = 0;
        QHash<QString, int> proName;
    };
    struct Schritt
    {
        QString name; ///< "*", "name" or "prefix:name"
        bool allgemein = false; ///< "*": every element sibling matches
        int position = 0;
        std::shared_ptr<Geschwister> eltern;
    };
    using Pfad = std::vector<std::shared_ptr<const Schritt>>;

    static void anfang(void* ziel,
        const xmlChar* name,
        const xmlChar* präfix,
        const xmlChar* uri,
        int,
        const xmlChar**,
        int,
        int,
        const xmlChar**)
    {
        auto* s = static_cast<Strom*>(ziel);
        s->schließen();
        auto schritt = std::make_shared<Schritt>();
        const QString lokal = QString::fromUtf8(reinterpret_cast<const char*>(name));
        if (uri && !präfix) {
            schritt->name = QStringLiteral("*");
            schritt->allgemein = true;
        } else {
            schritt->name
                = präfix ? QString::fromUtf8(reinterpret_cast<const char*>(präfix)) + QLatin1Char(':') + lokal : lokal;
        }
        schritt->eltern = s->m_kinder.back();
        ++schritt->eltern->alle;
        const int nachName = ++schritt->eltern->proName[schritt->name];
        schritt->position = schritt->allgemein ? schritt->eltern->alle : nachName;
        s->m_pfad.push_back(std::move(schritt));
        s->m_kinder.push_back(std::make_shared<Geschwister>());
    }
    static void ende(void* ziel, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        // The element stays open until the next event: the check of its end follows this call
        // and reports on it.
        auto* s = static_cast<Strom*>(ziel);
        s->schließen();
        s->m_geschlossen = true;
    }

    Pfad pfad() const { return m_pfad; }
    /// Each finding's XPath, from the path it was found at.
    void pfadeSetzen(std::vector<XmlBefund>& befunde) const
    {
        for (size_t i = 0; i < befunde.size() && i < m_befundPfade.size(); ++i) {
            const Pfad& p = m_befundPfade[i];
            if (p.empty())
                continue;
            QString x;
            for (const auto& schritt : p) {
                const int gleiche
                    = schritt->allgemein ? schritt->eltern->alle : schritt->eltern->proName.value(schritt->name);
                x += QLatin1Char('/') + schritt->name
                    + (gleiche > 1 ? QLatin1Char('[') + QString::number(schritt->position) + QLatin1Char(']')
                                   : QString());
            }
            befunde[i].xpath = x;
        }
    }
    void befundPfad(Pfad p) { m_befundPfade.push_back(std::move(p)); }

private:
    void schließen()
    {
        if (m_geschlossen && !m_pfad.empty()) {
            m_pfad.pop_back();
            m_kinder.pop_back();
        }
        m_geschlossen = false;
    }

    Pfad m_pfad;
    std::vector<std::shared_ptr<Geschwister>> m_kinder {std::make_shared<Geschwister>()};
    bool m_geschlossen = false;
    std::vector<Pfad> m_befundPfade;
};

struct Sammler
{
    std::vector<XmlBefund>* befunde = nullptr;
    Strom* strom = nullptr;
    /// The findings beyond the most kept, only counted.
    qint64 weitere = 0;
};

void befundAufnehmen(void* ziel, const xmlError* fehler, bool mitPfad)
{
    auto* s = static_cast<Sammler*>(ziel);
    if (!s || !s->befunde || !fehler)
        return;
    if (s->befunde->size() >= kXmlBefundeHöchstens) {
        ++s->weitere;
        return;
    }
    XmlBefund b;
    b.grund = QString::fromUtf8(fehler->message ? fehler->message : "").trimmed();
    b.zeile = fehler->line;
    if (fehler->node) {
        if (xmlChar* pfad = xmlGetNodePath(static_cast<xmlNodePtr>(fehler->node))) {
            b.xpath = QString::fromUtf8(reinterpret_cast<const char*>(pfad));
            xmlFree(pfad);
        }
    }
    if (s->strom)
        s->strom->befundPfad(mitPfad && b.xpath.isEmpty() ? s->strom->pfad() : Strom::Pfad());
    s->befunde->push_back(std::move(b));
}

void strukturFehler(void* ziel, xmlErrorPtr fehler)
{
    befundAufnehmen(ziel, fehler, false);
}

void gültigkeitsFehler(void* ziel, xmlErrorPtr fehler)
{
    befundAufnehmen(ziel, fehler, true);
}

/// A document in memory handed to libxml2's readers piece by piece, as a file would be, without a
/// copy of it. libxml2's static memory input loses its place in a document beyond its first
/// buffers (spurious findings, time growing with the square of the document), so it is not used.
class Quelle
{
public:
    explicit Quelle(const QByteArray& dokument)
        : m_rest(dokument.constData())
        , m_ende(dokument.constData() + dokument.size())
    { }

    static int lesen(void* ziel, char* puffer, int länge)
    {
        auto* q = static_cast<Quelle*>(ziel);
        const int n = int(std::min<qint64>(länge, q->m_ende - q->m_rest));
        std::memcpy(puffer, q->m_rest, size_t(n));
        q->m_rest += n;
        return n;
    }
    static int schließen(void*) { return 0; }

    xmlParserInputBufferPtr eingabe()
    {
        return xmlParserInputBufferCreateIO(lesen, schließen, this, XML_CHAR_ENCODING_NONE);
    }

private:
    const char* m_rest;
    const char* m_ende;
};

/// The namespace of the root element, read as far as the root element only; none when the
/// document has no readable root element.
std::optional<QString> wurzelNamensraum(const QByteArray& dokument)
{
    std::vector<XmlBefund> verworfen;
    Sammler s {&verworfen, nullptr};
    xmlSetStructuredErrorFunc(&s, strukturFehler);
    std::optional<QString> ns;
    Quelle quelle(dokument);
    if (xmlTextReaderPtr leser
        = xmlReaderForIO(Quelle::lesen, Quelle::schließen, &quelle, nullptr, nullptr, LeseOptionen)) {
        int r = 0;
        while ((r = xmlTextReaderRead(leser)) == 1)
            if (xmlTextReaderNodeType(leser) == XML_READER_TYPE_ELEMENT) {
                const xmlChar* uri = xmlTextReaderConstNamespaceUri(leser);
                ns = uri ? QString::fromUtf8(reinterpret_cast<const char*>(uri)) : QString();
                break;
            }
        xmlFreeTextReader(leser);
    }
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return ns;
}

/// Reads a document with the reader's messages kept out of the standard error output.
xmlDocPtr stillLesen(const QByteArray& text)
{
    std::vector<XmlBefund> verworfen;
    Sammler s {&verworfen};
    xmlSetStructuredErrorFunc(&s, strukturFehler);
    xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, LeseOptionen);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return doc;
}

QString zielNamensraum(const QByteArray& schema)
{
    xmlDocPtr doc = stillLesen(schema);
    if (!doc)
        return QString();
    QString ns;
    if (xmlNodePtr wurzel = xmlDocGetRootElement(doc))
        if (xmlChar* t = xmlGetProp(wurzel, reinterpret_cast<const xmlChar*>("targetNamespace"))) {
            ns = QString::fromUtf8(reinterpret_cast<const char*>(t));
            xmlFree(t);
        }
    xmlFreeDoc(doc);
    return ns;
}

/// The schemas of a folder, compiled by libxml2.
class LibxmlSammlung final : public XmlSchemaPrüfer
{
public:
    LibxmlSammlung() = default;
    LibxmlSammlung(const LibxmlSammlung&) = delete;
    LibxmlSammlung& operator=(const LibxmlSammlung&) = delete;
    ~LibxmlSammlung() override { leeren(); }

    bool laden(const QString& ordner, QString& fehler) override;
    bool geladen() const override { return !schemas.empty(); }
    QStringList namensräume() const override;
    std::vector<XmlBefund> prüfen(const QByteArray& dokument, qint64* weitere) const override;

private:
    void leeren()
    {
        for (auto& [ns, schema] : schemas)
            xmlSchemaFree(schema);
        schemas.clear();
    }

    /// Per namespace ("" for none) the compiled schema of its first file.
    std::vector<std::pair<QString, xmlSchemaPtr>> schemas;
};

QStringList LibxmlSammlung::namensräume() const
{
    QStringList l;
    for (const auto& [ns, schema] : schemas)
        l << ns;
    return l;
}

bool LibxmlSammlung::laden(const QString& ordner, QString& fehler)
{
    leeren();
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.contains(QLatin1String(".xsd"), Qt::CaseInsensitive))
            continue;
        const QString pfad = QFileInfo(dir.filePath(name)).absoluteFilePath();
        QFile f(pfad);
        const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        xmlDocPtr doc = inhalt.isEmpty() ? nullptr : stillLesen(inhalt);
        if (!doc) {
            leeren();
            fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ") + name;
            return false;
        }
        xmlFreeDoc(doc);
        const QString ns = zielNamensraum(inhalt);
        bool bekannt = false;
        for (const auto& [n, schema] : schemas)
            bekannt = bekannt || n == ns;
        if (bekannt)
            continue;
        // The file is read by its path, so that its includes are found beside it.
        std::vector<XmlBefund> befunde;
        Sammler s {&befunde};
        xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(QFile::encodeName(pfad).constData());
        xmlSchemaPtr schema = nullptr;
        if (ctx) {
            xmlSchemaSetParserStructuredErrors(ctx, strukturFehler, &s);
            schema = xmlSchemaParse(ctx);
            xmlSchemaFreeParserCtxt(ctx);
        }
        if (!schema) {
            leeren();
            fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ") + name
                + (befunde.empty() ? QString() : QStringLiteral(" (") + befunde.front().grund + QLatin1Char(')'));
            return false;
        }
        schemas.emplace_back(ns, schema);
    }
    return true;
}

std::vector<XmlBefund> LibxmlSammlung::prüfen(const QByteArray& dokument, qint64* weitere) const
{
    // The document is read as a stream and checked while it is read: no tree of it is built,
    // so that a check costs little more than the document (a tree took twenty times as much).
    Strom strom;
    std::vector<XmlBefund> befunde;
    Sammler s {&befunde, &strom};
    const auto lesen = [&](xmlSchemaPtr schema) {
        befunde.clear();
        s.weitere = 0;
        strom = Strom();
        xmlSAXHandler sax;
        std::memset(&sax, 0, sizeof sax);
        sax.initialized = XML_SAX2_MAGIC;
        sax.startElementNs = Strom::anfang;
        sax.endElementNs = Strom::ende;
        Quelle quelle(dokument);
        xmlSetStructuredErrorFunc(&s, strukturFehler);
        if (!schema) {
            // Without a schema the reading shows only whether the document is well formed.
            xmlParserCtxtPtr leser = xmlCreateIOParserCtxt(
                &sax, &strom, Quelle::lesen, Quelle::schließen, &quelle, XML_CHAR_ENCODING_NONE);
            const bool gelesen = leser != nullptr;
            if (leser) {
                xmlCtxtUseOptions(leser, LeseOptionen);
                xmlParseDocument(leser);
                xmlFreeParserCtxt(leser);
            }
            xmlSetStructuredErrorFunc(nullptr, nullptr);
            return gelesen;
        }
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
        xmlParserInputBufferPtr eingabe = quelle.eingabe();
        if (!v || !eingabe) {
            xmlSetStructuredErrorFunc(nullptr, nullptr);
            if (eingabe)
                xmlFreeParserInputBuffer(eingabe);
            if (v)
                xmlSchemaFreeValidCtxt(v);
            return false;
        }
        xmlSchemaSetValidStructuredErrors(v, gültigkeitsFehler, &s);
        // Takes the input buffer and frees it.
        xmlSchemaValidateStream(v, eingabe, XML_CHAR_ENCODING_NONE, &sax, &strom);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSchemaFreeValidCtxt(v);
        strom.pfadeSetzen(befunde);
        return true;
    };
    // The schema of the root element's namespace checks the document.
    const std::optional<QString> ns = wurzelNamensraum(dokument);
    xmlSchemaPtr schema = nullptr;
    if (ns)
        for (const auto& [n, sch] : schemas)
            if (n == *ns)
                schema = sch;
    if (!lesen(schema))
        return {{QStringLiteral("Kein Speicher für den XML-Leser."), {}, 0}};
    if (weitere)
        *weitere = s.weitere;
    if (schema)
        return befunde;
    if (!befunde.empty() || !ns) {
        if (befunde.empty())
            befunde.push_back({QStringLiteral("Das XML-Dokument ist nicht lesbar."), {}, 0});
        return befunde;
    }
    return {{QStringLiteral("Für den Namensraum '") + *ns + QStringLiteral("' ist kein XML-Schema vorhanden."),
        QStringLiteral("/*"),
        1}};
}

class LibxmlModul final : public XmlPrüfungsModul
{
public:
    XmlSchemaPrüfer* neueSammlung() const override { return new LibxmlSammlung; }
};

} // namespace
} // namespace platform::os

extern "C" TESSARO_OS_XML_EXPORT const platform::os::XmlPrüfungsModul* tessaro_os_xml_module()
{
    static const platform::os::LibxmlModul modul;
    return &modul;
}
