// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "framework/base/zeichencode.h"
#include "platform/automation/declared_object.h"

#include <QFile>

#include <memory>

namespace framework::base
{
/// The file data object "kalVORIData.File", in process: reads and writes one file with a
/// character code (`Charset`) and a line-end automaton (`SetDFA`). `FileName` opens the file,
/// "RO:" + name for reading (the file is mapped read-only), any other name for reading and
/// writing (created when missing, content kept). `XPosition` and `XLength` are byte counts
/// carried as currency values (the currency's raw value is the byte count).
///
/// Registered in the class registry under "kalVORIData.File" when the library loads.
class TESSARO_BASE_EXPORT DataFile : public platform::automation::DeclaredObject<DataFile>
{
public:
    DataFile();
    ~DataFile() override;
    QString typeName() const override { return QStringLiteral("File"); }
    static void declareMembers(platform::automation::Members<DataFile>& m);

    using V = platform::automation::Variant;
    V Charset();
    void setCharset(const V& text);
    void SetDFA(const V& table);
    V FileName();
    void setFileName(const V& name);
    V XPosition();
    void setXPosition(const V& position);
    V XLength();
    void setXLength(const V& length);
    /// The next characters (fewer at the end); -90005 "Unerwartetes Dateiende !" at the end.
    V ReadChars(const V& count);
    /// The text up to the next line-end marker (without it), moving behind the marker; False
    /// and the empty text at the end of the file.
    V ReadToken(V& line);
    void WriteChars(const V& text);
    void Sync();

    /// The same operations without late binding, for File when it runs in this process.
    bool atEnd() const { return m_pos >= length(); }
    QString readLine();

private:
    void requireOpen(const char* member) const;
    qint64 length() const;

    QString m_name;
    bool m_readOnly = false;
    std::unique_ptr<QFile> m_file;
    const uchar* m_map = nullptr;
    qint64 m_mapSize = 0;
    qint64 m_pos = 0;
    Zeichencode m_code;
    QByteArray m_marker = "\r\n";
};

} // namespace framework::base
