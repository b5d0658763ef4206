// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/os/xml/xml_export.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::os
{

/// One finding of an XML validation: the validator's reason and the XPath of the node it
/// concerns (empty when the finding concerns no node, as a syntax error).
struct TESSARO_OS_XML_EXPORT XmlBefund
{
    QString grund;
    QString xpath;
    int zeile = 0;
};

/// The XML schemas of a folder, loaded once and kept: every file whose name contains ".xsd",
/// each under its target namespace (the first file of a namespace stands for it; files of the
/// same namespace reach each other through their includes). Documents are read without network
/// access and without expanding external entities.
class TESSARO_OS_XML_EXPORT XmlSchemaSammlung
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

    /// Validates a document against the schemas: every finding, none for a valid document.
    /// A document that cannot be read gives one finding with the reader's reason.
    std::vector<XmlBefund> prüfen(const QByteArray& dokument) const;

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

} // namespace platform::os
