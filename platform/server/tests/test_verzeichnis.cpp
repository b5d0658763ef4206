// SPDX-License-Identifier: GPL-3.0-or-later
// The session's server folders: sub-folders, file lists by pattern and reading, all confined to
// the folder of the key.
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "server_fixture.h"

#include <QDir>
#include <QFile>

using namespace platform::automation;
using servertest::Backend;

namespace
{

// Builds a small folder tree on disk, logs in as SACHBEARBEITER and walks that tree through the
// object that `Verzeichnis` returns for the key VORLAGEN. The tests step down with
// `UnterVerzeichnis` and call `Dateien` and `DateiLesen` on the object they get back, so one
// folder object leads to the next. Names that must be refused go through `fehlerNummer`, which
// turns the thrown AutomationError into a number to compare. The tests run once for each database
// backend, with the tree set up anew for each test.
class Verzeichnisse : public servertest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check a
        // skipped test would still write files and try to log in.
        if (IsSkipped())
            return;
        const QString wurzel = m_ordner.path() + QStringLiteral("/daten/Verzeichnisse/VORLAGEN");
        // This folder lies beside `daten`, not below it, so whatever is reached there has left the
        // folder of the key.
        const QString außen = m_ordner.path() + QStringLiteral("/außen");
        ASSERT_TRUE(QDir().mkpath(wurzel + QStringLiteral("/2026/12")));
        ASSERT_TRUE(QDir().mkpath(außen));
        schreiben(wurzel + QStringLiteral("/Vorlage 295 A.xlsx"), "A");
        schreiben(wurzel + QStringLiteral("/vorlage_295_b.XLSX"), "B");
        schreiben(wurzel + QStringLiteral("/Sonstiges.docx"), "C");
        schreiben(wurzel + QStringLiteral("/2026/12/Datei 7 Bericht.pdf"), "%PDF 7");
        schreiben(wurzel + QStringLiteral("/2026/12/Datei 8.pdf"), "%PDF 8");
        // The name fits `*295*.xlsx` on purpose: a listing that followed the link of the same kind
        // below would show a third file in the first test.
        schreiben(außen + QStringLiteral("/geheim 295.xlsx"), "geheim");
        // Links that lead out of the folder.
        ASSERT_TRUE(QFile::link(außen + QStringLiteral("/geheim 295.xlsx"), wurzel + QStringLiteral("/link 295.xlsx")));
        ASSERT_TRUE(QFile::link(außen, wurzel + QStringLiteral("/aussen")));
        m_session = anmelden(QStringLiteral("SACHBEARBEITER"));
        m_vorlagen = objectOf(callMethod(m_session, QStringLiteral("Verzeichnis"), {Variant("VORLAGEN")}));
    }
    void TearDown() override
    {
        // The folder object goes before the session it came from, and both go before the base
        // class takes down its part.
        m_vorlagen.reset();
        m_session.reset();
        ServerTest::TearDown();
    }

    // Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, not SetUp.
    // The file is closed, and so written out, when `f` goes out of scope.
    static void schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QStringList namen(const Variant& liste)
    {
        // The array starts at 0, but the names start at 1, so element 0 is passed over. An upper
        // bound of 0 therefore gives an empty list.
        QStringList n;
        const SafeArray& a = liste.asArray();
        EXPECT_EQ(a.lowerBound(), 0);
        for (qint32 i = 1; i <= a.upperBound(); ++i)
            n << a.at(i).asString();
        return n;
    }
    ObjectRef unter(const ObjectRef& ordner, const QString& name)
    {
        return objectOf(callMethod(ordner, QStringLiteral("UnterVerzeichnis"), {Variant(name)}));
    }

    ObjectRef m_session;
    ObjectRef m_vorlagen;
};

int fehlerNummer(const std::function<void()>& f)
{
    // A call that succeeds gives 0 and so fails a comparison with -90000. Exceptions of other
    // types pass through and fail the test.
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_P(Verzeichnisse, UnterVerzeichnisUndDateienNachMuster)
{
    // As the templates are listed: the sub-folder of the empty name, files by a pattern without case.
    const ObjectRef selbst = unter(m_vorlagen, QString());
    // The lists are compared in order, so the sorting of the names is checked along with the
    // match.
    EXPECT_EQ(namen(callMethod(selbst, QStringLiteral("Dateien"), {Variant("*295*.xlsx")})),
        (QStringList {QStringLiteral("Vorlage 295 A.xlsx"), QStringLiteral("vorlage_295_b.XLSX")}));
    EXPECT_EQ(callMethod(selbst, QStringLiteral("DateiLesen"), {Variant("vorlage_295_b.XLSX")}).asString(),
        QStringLiteral("B"));
    // The PDF files lie two levels down: the listing does not descend, and no match is an empty
    // list, not an error.
    EXPECT_EQ(namen(callMethod(selbst, QStringLiteral("Dateien"), {Variant("*.pdf")})), QStringList());
    // Without a pattern (and read as a property) every file of the folder.
    EXPECT_EQ(namen(getProperty(m_vorlagen, QStringLiteral("dateien"))),
        (QStringList {QStringLiteral("Sonstiges.docx"),
            QStringLiteral("Vorlage 295 A.xlsx"),
            QStringLiteral("vorlage_295_b.XLSX")}));

    // A stored archive path with either separator, or step by step, in any case.
    for (const ObjectRef& ablage : {unter(m_vorlagen, QStringLiteral("2026\\12")),
             unter(m_vorlagen, QStringLiteral("2026/12/")),
             unter(unter(m_vorlagen, QStringLiteral("2026")), QStringLiteral("12"))}) {
        EXPECT_EQ(namen(callMethod(ablage, QStringLiteral("Dateien"), {Variant("*Datei 7*.pdf")})),
            QStringList {QStringLiteral("Datei 7 Bericht.pdf")});
        EXPECT_EQ(namen(callMethod(ablage, QStringLiteral("Dateien"), {Variant("*.PDF")})).size(), 2);
        EXPECT_EQ(callMethod(ablage, QStringLiteral("DateiLesen"), {Variant("Datei 8.pdf")}).asString(),
            QStringLiteral("%PDF 8"));
        // The three ways to the folder give one identifier, with backslashes and no trailing
        // separator.
        EXPECT_EQ(getProperty(ablage, QStringLiteral("Kennung")).asString(), QStringLiteral("VORLAGEN\\2026\\12"));
    }
}

TEST_P(Verzeichnisse, NichtsAußerhalbDesVerzeichnisses)
{
    // `../VORLAGEN` would lead back to the folder itself and `2026/./12` names one that exists,
    // yet both are refused: dot parts are not resolved first. A missing folder and a plain file
    // give the same number as an escape.
    for (const char* name : {"..",
             "../VORLAGEN",
             "2026/../..",
             "2026/./12",
             "/etc",
             "\\etc",
             "C:\\Windows",
             "aussen",
             "gibtsnicht",
             "Sonstiges.docx"})
        EXPECT_EQ(fehlerNummer([&] { unter(m_vorlagen, QString::fromUtf8(name)); }), -90000) << name;
    // A link to a file outside is neither listed nor read.
    EXPECT_FALSE(namen(callMethod(m_vorlagen, QStringLiteral("Dateien"), {Variant("*")}))
                     .contains(QStringLiteral("link 295.xlsx")));
    EXPECT_EQ(fehlerNummer([&] { callMethod(m_vorlagen, QStringLiteral("DateiLesen"), {Variant("link 295.xlsx")}); }),
        -90000);
    const ObjectRef ablage = unter(m_vorlagen, QStringLiteral("2026"));
    // `12/Datei 8.pdf` exists below this folder, but a file is read by its bare name only. The
    // empty name, which stands for the folder itself in `UnterVerzeichnis`, is an error here.
    for (const char* name : {"../Sonstiges.docx", "12/Datei 8.pdf", "/etc/passwd", ""})
        EXPECT_EQ(fehlerNummer([&] { callMethod(ablage, QStringLiteral("DateiLesen"), {Variant(name)}); }), -90000)
            << name;
    EXPECT_EQ(fehlerNummer([&] { callMethod(ablage, QStringLiteral("Dateien"), {Variant("../*")}); }), -90000);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Verzeichnisse, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
