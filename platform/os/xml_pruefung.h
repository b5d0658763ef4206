// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/os_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::os
{

/// One finding of an XML validation: the validator's reason and the XPath of the node it
/// concerns (empty when the finding concerns no node, as a syntax error).
struct XmlBefund
{
    QString grund;
    QString xpath;
    int zeile = 0;
};

/// The most findings a check keeps: a document with a fault in every element would otherwise
/// cost memory many times its size; the findings beyond are only counted.
inline constexpr size_t kXmlBefundeHöchstens = 1000;

/// One collection of schemas as the XML library keeps it (see XmlSchemaSammlung).
class XmlSchemaPrüfer
{
public:
    virtual ~XmlSchemaPrüfer() = default;
    virtual bool laden(const QString& ordner, QString& fehler) = 0;
    virtual bool geladen() const = 0;
    virtual QStringList namensräume() const = 0;
    virtual std::vector<XmlBefund> prüfen(const QByteArray& dokument, qint64* weitere) const = 0;
};

/// XML validation over libxml2: a library of its own (libxml2, bound when loaded, with what it
/// loads), which a program loads only when it first validates a document.
class XmlPrüfungsModul
{
public:
    /// A new, empty collection of schemas; the caller owns it.
    virtual XmlSchemaPrüfer* neueSammlung() const = 0;

protected:
    ~XmlPrüfungsModul() = default;
};

/// The name of the function the XML library exports; it answers its XmlPrüfungsModul.
inline constexpr const char* kXmlPrüfungsModulEinsprung = "tessaro_os_xml_module";
/// The file of the XML library: beside the library that holds this code.
TESSARO_OS_EXPORT QString xmlPrüfungsBibliothek();
/// As the collections load it (from xmlPrüfungsBibliothek() on first use, or found in the
/// process when the program links it); null with a German reason in *fehler.
TESSARO_OS_EXPORT const XmlPrüfungsModul* xmlPrüfungsModul(QString* fehler);
/// The XML library from the given file; null with a German reason in *fehler.
TESSARO_OS_EXPORT const XmlPrüfungsModul* xmlPrüfungsModulAus(const QString& datei, QString* fehler);

/// The XML schemas of a folder, loaded once and kept: every file whose name contains ".xsd",
/// each under its target namespace (the first file of a namespace stands for it; files of the
/// same namespace reach each other through their includes). Documents are read without network
/// access and without expanding external entities. The XML library is loaded at the first load
/// or check; when it cannot be, `laden` fails and `prüfen` gives one finding, each with the reason.
class TESSARO_OS_EXPORT XmlSchemaSammlung
{
public:
    XmlSchemaSammlung();
    ~XmlSchemaSammlung();
    XmlSchemaSammlung(const XmlSchemaSammlung&) = delete;
    XmlSchemaSammlung& operator=(const XmlSchemaSammlung&) = delete;

    /// Loads the schemas of the folder; false with `fehler` set when a schema cannot be read or
    /// does not compile ("XMLSchema konnte nicht geladen werden: " + name). A folder without
    /// schemas loads none; every document then gets the finding that its namespace has none.
    bool laden(const QString& ordner, QString& fehler);
    bool geladen() const;
    /// The namespaces loaded, in the order of the files.
    QStringList namensräume() const;

    /// Validates a document against the schemas: the findings, none for a valid document, at
    /// most `kXmlBefundeHöchstens`; `weitere`, when given, receives how many more there were.
    /// A document that cannot be read gives one finding with the reader's reason.
    std::vector<XmlBefund> prüfen(const QByteArray& dokument, qint64* weitere = nullptr) const;

private:
    /// The library's collection, made at the first load or check; false with the reason.
    bool prüferHolen(QString& fehler) const;

    mutable std::unique_ptr<XmlSchemaPrüfer> m_prüfer;
};

} // namespace platform::os
