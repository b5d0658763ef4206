// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/declared_object.h"

#include <QString>

namespace framework::base
{
/// Text tools: join an array, find the element that holds a text, split a text at a delimiter
/// outside marked regions (such as quoted values), replace outside such regions. `RC` is the
/// code of the last operation: 0 done, -1 empty input, -2 empty search text or delimiter, 99
/// not found.
class TESSARO_BASE_EXPORT StringFunktionen : public platform::automation::DeclaredObject<StringFunktionen>
{
public:
    using V = platform::automation::Variant;

    QString typeName() const override { return QStringLiteral("StringFunktionen"); }
    static void declareMembers(platform::automation::Members<StringFunktionen>& m);

    QString Compress(const QString& sFiller, bool bNoBlanks, const V& sInput);
    qint16 Examine(const QString& sSuchstring, bool bCaseSensitive, const V& sInput);
    QString Separate(const QString& sDelimiter,
        const QString& sExcludeStart,
        const QString& sExcludeEnd,
        bool bPosition,
        bool bCaseSensitive,
        const QString& sInput);
    QString Replace(const QString& sSuchwert,
        const QString& sReplaceWert,
        const QString& sExcludeStart,
        const QString& sExcludeEnd,
        bool bCaseSensitive,
        const QString& sInput);
    /// The parts of the last split, from index 1.
    V SeparateValues() const { return V(m_parts); }
    qint16 RC() const { return m_rc; }

private:
    V compressMember(const V& f, V& b, const V& i);
    V examineMember(const V& s, const V& c, const V& i);
    V separateMember(const V& d, const V& s, const V& e, const V& p, const V& c, const V& i);
    V replaceMember(const V& s, const V& r, const V& st, const V& e, const V& c, const V& i);
    V valuesMember() { return SeparateValues(); }
    V rcMember() { return V(m_rc); }

    qint16 m_rc = 0;
    platform::automation::SafeArray m_parts {1, 0};
};

} // namespace framework::base
