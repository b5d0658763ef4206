// SPDX-License-Identifier: GPL-3.0-or-later
// Schema validation over libxml2: one compiled schema per namespace of the folder; a document is
// checked by the schema of its root element's namespace.
#include "platform/os/xml/xml_pruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>

namespace platform::os
{

namespace
{

/// Reading options: no network, no entity expansion, no DTD loading.
constexpr int LeseOptionen = XML_PARSE_NONET;

// Handed to libxml2 as the untyped user pointer of its error handlers. It only points at a list
// the caller owns, so both must outlive the time the handler is set.
struct Sammler
{
    std::vector<XmlBefund>* befunde = nullptr;
};

// Turns one libxml2 error into an XmlBefund and appends it. Message and path are copied at once,
// since libxml2 owns the error record and the node goes away with its document.
void befundAufnehmen(void* ziel, const xmlError* fehler)
{
    auto* s = static_cast<Sammler*>(ziel);
    if (!s || !s->befunde || !fehler)
        return;
    XmlBefund b;
    // libxml2 ends its messages with a line break; trimmed, the text can stand inside the brackets
    // that laden puts around it.
    b.grund = QString::fromUtf8(fehler->message ? fehler->message : "").trimmed();
    b.zeile = fehler->line;
    if (fehler->node) {
        // xmlGetNodePath allocates the string, so it has to be released with xmlFree after the
        // copy.
        if (xmlChar* pfad = xmlGetNodePath(static_cast<xmlNodePtr>(fehler->node))) {
            b.xpath = QString::fromUtf8(reinterpret_cast<const char*>(pfad));
            xmlFree(pfad);
        }
    }
    s->befunde->push_back(std::move(b));
}

void strukturFehler(void* ziel, xmlErrorPtr fehler)
{
    befundAufnehmen(ziel, fehler);
}

/// Reads a document with the reader's messages kept out of the standard error output.
xmlDocPtr stillLesen(const QByteArray& text)
{
    std::vector<XmlBefund> verworfen;
    Sammler s {&verworfen};
    // This handler is a libxml2 setting outside the single document, and it keeps the address of
    // the local `s`; it must be reset before this function returns.
    xmlSetStructuredErrorFunc(&s, strukturFehler);
    xmlDocPtr doc = xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, LeseOptionen);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return doc;
}

// Unreadable text and a schema without the attribute both give an empty string. laden calls this
// only after the same bytes have parsed, so there empty means "no target namespace".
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

} // namespace

struct XmlSchemaSammlung::Daten
{
    /// Per namespace ("" for none) the compiled schema of its first file.
    std::vector<std::pair<QString, xmlSchemaPtr>> schemas;
    // The vector holds raw pointers, so clearing it without xmlSchemaFree would leak the compiled
    // schemas.
    void leeren()
    {
        for (auto& [ns, schema] : schemas)
            xmlSchemaFree(schema);
        schemas.clear();
    }
};

XmlSchemaSammlung::XmlSchemaSammlung()
    : d(std::make_unique<Daten>())
{ }

XmlSchemaSammlung::~XmlSchemaSammlung()
{
    d->leeren();
}

bool XmlSchemaSammlung::geladen() const
{
    return !d->schemas.empty();
}

QStringList XmlSchemaSammlung::namensräume() const
{
    QStringList l;
    for (const auto& [ns, schema] : d->schemas)
        l << ns;
    return l;
}

// Replaces whatever was loaded before. After a failure the collection is empty, not half filled:
// if a.xsd compiles and b.xsd does not, the schema of a.xsd is freed too.
bool XmlSchemaSammlung::laden(const QString& ordner, QString& fehler)
{
    d->leeren();
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        // The suffix may stand anywhere in the name and in either case: KASSE.XSD and a.xsd.bak
        // both count.
        if (!name.contains(QLatin1String(".xsd"), Qt::CaseInsensitive))
            continue;
        const QString pfad = QFileInfo(dir.filePath(name)).absoluteFilePath();
        QFile f(pfad);
        // A file that cannot be opened and an empty file both end as an empty array, and so as the
        // same failure.
        const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        xmlDocPtr doc = inhalt.isEmpty() ? nullptr : stillLesen(inhalt);
        if (!doc) {
            d->leeren();
            fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ") + name;
            return false;
        }
        xmlFreeDoc(doc);
        const QString ns = zielNamensraum(inhalt);
        bool bekannt = false;
        for (const auto& [n, schema] : d->schemas)
            bekannt = bekannt || n == ns;
        // A second file of a known namespace must still be well-formed to get here, but it is not
        // compiled by itself.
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
            // The compiled schema does not need the parser context, and the reasons are already
            // copied into `befunde`.
            xmlSchemaFreeParserCtxt(ctx);
        }
        if (!schema) {
            d->leeren();
            fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ") + name
                + (befunde.empty() ? QString() : QStringLiteral(" (") + befunde.front().grund + QLatin1Char(')'));
            return false;
        }
        d->schemas.emplace_back(ns, schema);
    }
    return true;
}

// Parses the document, picks the schema by the root's namespace and validates; the loaded schemas
// stay unchanged.
std::vector<XmlBefund> XmlSchemaSammlung::prüfen(const QByteArray& dokument) const
{
    std::vector<XmlBefund> befunde;
    Sammler s {&befunde};
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
        return {{QStringLiteral("Kein Speicher für den XML-Leser."), {}, 0}};
    xmlSetStructuredErrorFunc(&s, strukturFehler);
    xmlDocPtr doc
        = xmlCtxtReadMemory(parser, dokument.constData(), int(dokument.size()), nullptr, nullptr, LeseOptionen);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(parser);
    if (!doc) {
        // An empty list would tell the caller that the document is valid, so a failed read without
        // a message gets a finding of its own.
        if (befunde.empty())
            befunde.push_back({QStringLiteral("Das XML-Dokument ist nicht lesbar."), {}, 0});
        return befunde;
    }
    // The parser can report warnings on a document it still reads; they are dropped so that only
    // the schema's findings are returned.
    befunde.clear();
    // The schema of the root element's namespace checks the document.
    QString ns;
    // A root without a namespace leaves `ns` empty, which matches a schema loaded without a
    // targetNamespace.
    if (xmlNodePtr wurzel = xmlDocGetRootElement(doc); wurzel && wurzel->ns && wurzel->ns->href)
        ns = QString::fromUtf8(reinterpret_cast<const char*>(wurzel->ns->href));
    xmlSchemaPtr schema = nullptr;
    // laden keeps a namespace once, so at most one entry matches.
    for (const auto& [n, sch] : d->schemas)
        if (n == ns)
            schema = sch;
    if (!schema) {
        xmlFreeDoc(doc);
        return {{QStringLiteral("Für den Namensraum '") + ns + QStringLiteral("' ist kein XML-Schema vorhanden."),
            QStringLiteral("/*"),
            1}};
    }
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(v, strukturFehler, &s);
    // The findings arrive through the handler during this call, while the document's nodes still
    // exist for their XPaths.
    xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    return befunde;
}

} // namespace platform::os
