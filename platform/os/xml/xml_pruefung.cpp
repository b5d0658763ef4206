// SPDX-License-Identifier: GPL-3.0-or-later
// Schema validation over libxml2: the schemas of a folder are joined by a generated schema that
// imports each namespace, so one compiled schema checks documents of any of them.
#include "platform/os/xml/xml_pruefung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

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

struct Sammler
{
    std::vector<XmlBefund>* befunde = nullptr;
};

void befundAufnehmen(void* ziel, const xmlError* fehler)
{
    auto* s = static_cast<Sammler*>(ziel);
    if (!s || !s->befunde || !fehler)
        return;
    XmlBefund b;
    b.grund = QString::fromUtf8(fehler->message ? fehler->message : "").trimmed();
    b.zeile = fehler->line;
    if (fehler->node) {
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

QByteArray escape(const QString& t)
{
    return t.toHtmlEscaped().toUtf8();
}

} // namespace

struct XmlSchemaSammlung::Daten
{
    xmlSchemaPtr schema = nullptr;
    QStringList namensräume;
};

XmlSchemaSammlung::XmlSchemaSammlung()
    : d(std::make_unique<Daten>())
{ }

XmlSchemaSammlung::~XmlSchemaSammlung()
{
    if (d->schema)
        xmlSchemaFree(d->schema);
}

bool XmlSchemaSammlung::geladen() const
{
    return d->schema != nullptr;
}

QStringList XmlSchemaSammlung::namensräume() const
{
    return d->namensräume;
}

bool XmlSchemaSammlung::laden(const QString& ordner, QString& fehler)
{
    if (d->schema) {
        xmlSchemaFree(d->schema);
        d->schema = nullptr;
    }
    d->namensräume.clear();
    const QDir dir(ordner);
    QByteArray sammel = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\">\n";
    QStringList ohneNamensraum;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.contains(QLatin1String(".xsd"), Qt::CaseInsensitive))
            continue;
        QFile f(dir.filePath(name));
        const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        xmlDocPtr probe = inhalt.isEmpty() ? nullptr : stillLesen(inhalt);
        if (!probe) {
            fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ") + name;
            return false;
        }
        xmlFreeDoc(probe);
        const QString ns = zielNamensraum(inhalt);
        const QByteArray ort = escape(QUrl::fromLocalFile(QFileInfo(dir.filePath(name)).absoluteFilePath()).toString());
        if (ns.isEmpty()) {
            ohneNamensraum << name;
            continue;
        }
        if (d->namensräume.contains(ns))
            continue;
        d->namensräume << ns;
        sammel += "<xs:import namespace=\"" + escape(ns) + "\" schemaLocation=\"" + ort + "\"/>\n";
    }
    // A schema without a target namespace cannot be imported next to others; it stands alone.
    if (d->namensräume.isEmpty() && ohneNamensraum.size() == 1)
        sammel = QByteArray();
    sammel += sammel.isEmpty() ? QByteArray() : QByteArray("</xs:schema>\n");

    std::vector<XmlBefund> befunde;
    Sammler s {&befunde};
    xmlSchemaParserCtxtPtr ctx = sammel.isEmpty()
        ? xmlSchemaNewParserCtxt(QFile::encodeName(dir.filePath(ohneNamensraum.first())).constData())
        : xmlSchemaNewMemParserCtxt(sammel.constData(), int(sammel.size()));
    if (!ctx) {
        fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ") + ordner;
        return false;
    }
    xmlSchemaSetParserStructuredErrors(ctx, strukturFehler, &s);
    d->schema = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    if (!d->schema) {
        fehler = QStringLiteral("XMLSchema konnte nicht geladen werden: ")
            + (befunde.empty() ? ordner : befunde.front().grund);
        return false;
    }
    return true;
}

std::vector<XmlBefund> XmlSchemaSammlung::prüfen(const QByteArray& dokument) const
{
    std::vector<XmlBefund> befunde;
    Sammler s {&befunde};
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
        return {{QStringLiteral("Kein Speicher für den XML-Leser."), {}, 0}};
    xmlSetStructuredErrorFunc(&s, strukturFehler);
    xmlDocPtr doc = xmlCtxtReadMemory(parser, dokument.constData(), int(dokument.size()), nullptr, nullptr, LeseOptionen);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(parser);
    if (!doc) {
        if (befunde.empty())
            befunde.push_back({QStringLiteral("Das XML-Dokument ist nicht lesbar."), {}, 0});
        return befunde;
    }
    befunde.clear();
    if (!d->schema) {
        xmlFreeDoc(doc);
        return {{QStringLiteral("Es ist kein XML-Schema geladen."), {}, 0}};
    }
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(d->schema);
    xmlSchemaSetValidStructuredErrors(v, strukturFehler, &s);
    xmlSchemaValidateDoc(v, doc);
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    return befunde;
}

} // namespace platform::os
