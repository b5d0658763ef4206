// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Quarzel dialog started headless against the stand-in with the rehabilitation clinic's demo
// installation, and its segment arrays as lists of texts to compare.

#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace quarzeltest
{

using platform::automation::Variant;

/// The texts of a segment's elements from 0.
inline QStringList texte(const Variant& segment)
{
    QStringList t;
    for (qint32 i = 0; segment.isArray() && i <= segment.asArray().upperBound(); ++i)
        t << framework::message::ElementText(segment, i);
    return t;
}

/// A group of segments: an array whose element 0 is Null or Empty.
inline bool istGruppe(const Variant& s)
{
    return s.isArray() && s.asArray().size() > 0 && (s.asArray().at(0).isNull() || s.asArray().at(0).isEmpty());
}

/// The segments in order, groups flattened between "[" and "]".
inline QList<QStringList> flach(const Variant& segmente)
{
    QList<QStringList> l;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const Variant& s = segmente.asArray().at(i);
        if (istGruppe(s))
            l << QStringList {QStringLiteral("[")} << flach(s) << QStringList {QStringLiteral("]")};
        else
            l << texte(s);
    }
    return l;
}

/// The keys of the segments with the groups in brackets: "4BGM 4D137 [4PNMS] …".
inline QString gliederung(const Variant& segmente)
{
    QStringList l;
    for (const QStringList& s : flach(segmente))
        l << s.value(0);
    return l.join(QLatin1Char(' '))
        .replace(QStringLiteral("[ "), QStringLiteral("["))
        .replace(QStringLiteral(" ]"), QStringLiteral("]"));
}

/// Every segment of the key, also inside groups.
inline QList<QStringList> alle(const Variant& segmente, const QString& schlüssel)
{
    QList<QStringList> l;
    for (const QStringList& s : flach(segmente))
        if (s.value(0) == schlüssel)
            l << s;
    return l;
}

/// The fixture of a Quarzel form on the rehabilitation clinic's demo installation.
template <class Form, class U> class QuarzelTest : public messagetest::NachrichtenDialogTest<Form, U>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    /// Two segment arrays alike, segment by segment.
    void vergleichen(const Variant& erwartet, const Variant& ist)
    {
        const QList<QStringList> a = flach(erwartet);
        const QList<QStringList> b = flach(ist);
        EXPECT_EQ(b.size(), a.size()) << gliederung(ist).toStdString() << "\n" << gliederung(erwartet).toStdString();
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            EXPECT_EQ(b[i].join(QLatin1Char('|')).toStdString(), a[i].join(QLatin1Char('|')).toStdString());
    }
};

} // namespace quarzeltest
