// SPDX-License-Identifier: GPL-3.0-or-later
// Schema validation: the schemas of a folder, a valid document, a document with several faults
// (each with its reason and XPath), a large document, an unreadable document and an unreadable
// schema; the XML library loaded at the first use only, and a missing one.
#include "platform/os/xml_pruefung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using platform::os::XmlSchemaSammlung;

// The tests' expected XPaths and findings rest on these rules: IK is the first child and holds
// exactly nine digits, then come one or more Tage with whole numbers from 0. The first Tage is
// therefore child 2 of Bericht. With qualified local elements, a default namespace on the root
// covers the children too, and their steps appear in a path as "*".
const char* const Schema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:reha:entlassung"
           xmlns="urn:reha:entlassung" elementFormDefault="qualified">
  <xs:element name="Bericht">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="IK" type="IKTyp"/>
        <xs:element name="Tage" type="xs:nonNegativeInteger" maxOccurs="unbounded"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
  <xs:simpleType name="IKTyp"><xs:restriction base="xs:string"><xs:pattern value="[0-9]{9}"/></xs:restriction></xs:simpleType>
</xs:schema>
)";

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper: the
// test is marked failed but runs on. The file is closed on return, so its content is there for the
// laden() that follows.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// First in the file: no test before it has loaded the XML library into the process.
TEST(XmlPruefung, BibliothekErstBeimErstenGebrauchGeladen)
{
    const QByteArray datei = QFile::encodeName(platform::os::xmlPrüfungsBibliothek());
    const auto geladen = [&] {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does
        // not load it. A handle obtained still counts as a reference, which dlclose gives back.
        void* h = ::dlopen(datei.constData(), RTLD_NOW | RTLD_NOLOAD);
        if (h)
            ::dlclose(h);
        return h != nullptr;
    };
    // Without this check a wrong path would let the "not loaded" expectations below pass for the
    // wrong reason.
    ASSERT_TRUE(QFile::exists(QFile::decodeName(datei))) << datei.constData();
    EXPECT_FALSE(geladen());
    XmlSchemaSammlung s;
    EXPECT_FALSE(s.geladen());
    EXPECT_TRUE(s.namensräume().isEmpty());
    EXPECT_FALSE(geladen());
    // Without schemas a readable document is checked against none.
    const auto befunde = s.prüfen(R"(<Bericht xmlns="urn:reha:entlassung"/>)");
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].grund, "Für den Namensraum 'urn:reha:entlassung' ist kein XML-Schema vorhanden.");
    EXPECT_TRUE(geladen());

    // A library that is missing gives the reason, and nothing is taken from it.
    QString fehler;
    EXPECT_EQ(platform::os::xmlPrüfungsModulAus(QStringLiteral("/nicht/da/libtessaro_os_xml.so"), &fehler), nullptr);
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(fehler.startsWith(QStringLiteral(
        "Die Bibliothek für die XML-Prüfung /nicht/da/libtessaro_os_xml.so fehlt oder kann nicht geladen werden: ")))
        << fehler.toStdString();
}

TEST(XmlPruefung, GutesUndFehlerhaftesDokument)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema);
    // laden() passes over names without ".xsd". Were this file taken for a schema, its text could
    // not be parsed and laden() would return false.
    schreiben(ordner.filePath(QStringLiteral("liesmich.txt")), "kein Schema");
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner.path(), fehler)) << fehler.toStdString();
    EXPECT_EQ(s.namensräume(), QStringList {"urn:reha:entlassung"});

    EXPECT_TRUE(s.prüfen(R"(<Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK><Tage>3</Tage></Bericht>)").empty());

    const auto befunde
        = s.prüfen(R"(<Bericht xmlns="urn:reha:entlassung"><IK>26010</IK><Tage>3</Tage><Tage>-1</Tage></Bericht>)");
    // One finding per bad value, in document order. The sibling count covers all three children
    // whatever their names, so each step gets a position: IK is 1, the Tage with 3 is 2, the Tage
    // with -1 is 3.
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_TRUE(befunde[0].grund.contains(QLatin1String("26010"))) << befunde[0].grund.toStdString();
    EXPECT_EQ(befunde[0].xpath, "/*/*[1]");
    EXPECT_TRUE(befunde[1].grund.contains(QLatin1String("-1"))) << befunde[1].grund.toStdString();
    EXPECT_EQ(befunde[1].xpath, "/*/*[3]");

    const auto kaputt = s.prüfen("<Bericht><IK>");
    ASSERT_FALSE(kaputt.empty());
    // A fault in the XML structure comes through strukturFehler, which records no element path.
    EXPECT_TRUE(kaputt[0].xpath.isEmpty());
}

TEST(XmlPruefung, OrdnerMitLeerzeichenUndSonderzeichen)
{
    QTemporaryDir basis;
    // laden() hands libxml2 the schema's path, not its content, so the spaces and the non-ASCII
    // sign must survive the encoding of the file name.
    const QString ordner = basis.filePath(QStringLiteral("XSD/§301 Abs 4 SGB V XML"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    schreiben(ordner + QStringLiteral("/entlassung.xsd"), Schema);
    // The replacement changes both the target namespace and the default one, so the type IKTyp
    // still resolves. Two files with the same namespace would give one entry only, as laden()
    // keeps the first by name.
    schreiben(
        ordner + QStringLiteral("/zweites.xsd"), QByteArray(Schema).replace("urn:reha:entlassung", "urn:reha:zwei"));
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner, fehler)) << fehler.toStdString();
    EXPECT_EQ(s.namensräume().size(), 2);
    EXPECT_TRUE(s.prüfen(R"(<Bericht xmlns="urn:reha:zwei"><IK>260100013</IK><Tage>3</Tage></Bericht>)").empty());
    EXPECT_TRUE(s.prüfen(R"(<Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK><Tage>3</Tage></Bericht>)").empty());
}

TEST(XmlPruefung, KeineExternenEntitaeten)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema);
    // The content is a valid IK on purpose: if the entity were expanded, the document would be
    // valid and the test would fail. Any other text would cause a finding either way and prove
    // nothing.
    schreiben(ordner.filePath(QStringLiteral("geheim.txt")), "260100013");
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner.path(), fehler));
    // An entity that names a local file is not read into the document.
    const QByteArray dok = "<!DOCTYPE Bericht [<!ENTITY g SYSTEM \"file://"
        + ordner.filePath(QStringLiteral("geheim.txt")).toUtf8()
        + "\">]><Bericht xmlns=\"urn:reha:entlassung\"><IK>&g;</IK><Tage>1</Tage></Bericht>";
    EXPECT_FALSE(s.prüfen(dok).empty());
}

TEST(XmlPruefung, FehlerpfadeImStrom)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema);
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner.path(), fehler));
    // An element out of place, and a lone child that gets no position.
    const auto befunde = s.prüfen(
        R"(<Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK><Tage>1</Tage><Fremd/><Tage>2</Tage></Bericht>)");
    ASSERT_EQ(befunde.size(), 1u);
    // Fremd is the third child after IK and one Tage. The finding must name the element just
    // opened, so the path has to include it before the check reports.
    EXPECT_EQ(befunde[0].xpath, "/*/*[3]");
    const auto einzeln = s.prüfen(R"(<Bericht xmlns="urn:reha:entlassung"><IK>1</IK></Bericht>)");
    // The missing Tage leaves Bericht incomplete as well, so the number of findings stays open and
    // only the first, the one on IK, is examined.
    ASSERT_FALSE(einzeln.empty());
    EXPECT_EQ(einzeln[0].xpath, "/*/*");
    // A document in ISO-8859-1 is read in its character set.
    const auto latin1 = s.prüfen("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Bericht "
                                 "xmlns=\"urn:reha:entlassung\"><IK>M\xFCller</IK><Tage>1</Tage></Bericht>");
    ASSERT_EQ(latin1.size(), 1u);
    EXPECT_TRUE(latin1[0].grund.contains(QStringLiteral("Müller"))) << latin1[0].grund.toStdString();
}

TEST(XmlPruefung, GrossesDokumentGibtNurSeineBefunde)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema);
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner.path(), fehler));
    // 1.5 MB, far beyond the reader's buffers: one element a line, faults near both ends.
    const auto dokument = [](const QByteArray& ns, bool mitFehlern) {
        QByteArray dok = "<Bericht xmlns=\"" + ns + "\"><IK>260100013</IK>";
        for (int i = 0; i < 100000; ++i)
            dok += mitFehlern && (i == 10 || i == 99990) ? "<Tage>x</Tage>\n" : "<Tage>3</Tage>\n";
        return dok + "</Bericht>";
    };
    EXPECT_TRUE(s.prüfen(dokument("urn:reha:entlassung", false)).empty());
    const auto befunde = s.prüfen(dokument("urn:reha:entlassung", true));
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde[0].xpath, "/*/*[12]");
    EXPECT_EQ(befunde[0].zeile, 11);
    EXPECT_EQ(befunde[1].xpath, "/*/*[99992]");
    EXPECT_EQ(befunde[1].zeile, 99991);
    EXPECT_TRUE(befunde[1].grund.contains(QLatin1String("'x'"))) << befunde[1].grund.toStdString();
    // Read without a schema, it is only well formed.
    const auto ohneSchema = s.prüfen(dokument("urn:fremd", true));
    // The two bad values count for nothing here: without a schema only the form is read, and the
    // sole finding is the missing schema.
    ASSERT_EQ(ohneSchema.size(), 1u);
    EXPECT_EQ(ohneSchema[0].grund, "Für den Namensraum 'urn:fremd' ist kein XML-Schema vorhanden.");
}

TEST(XmlPruefung, BefundeBisZurGrenzeDerRestGezaehlt)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema);
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner.path(), fehler));
    QByteArray dok = R"(<Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK>)";
    // Each Tage gives one finding, so exactly 500 go beyond the limit and are counted without
    // being kept.
    const qint64 alle = qint64(platform::os::kXmlBefundeHöchstens) + 500;
    for (qint64 i = 0; i < alle; ++i)
        dok += "<Tage>x</Tage>\n";
    dok += "</Bericht>";
    // Starts at -1 so that a count never written would show.
    qint64 weitere = -1;
    const auto befunde = s.prüfen(dok, &weitere);
    EXPECT_EQ(befunde.size(), platform::os::kXmlBefundeHöchstens);
    EXPECT_EQ(weitere, 500);
    EXPECT_EQ(befunde.back().zeile, int(platform::os::kXmlBefundeHöchstens));
    EXPECT_FALSE(befunde.back().xpath.isEmpty());
    // The count starts anew with the next document.
    EXPECT_EQ(
        s.prüfen(R"(<Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK><Tage>x</Tage></Bericht>)", &weitere).size(),
        1u);
    EXPECT_EQ(weitere, 0);
}

TEST(XmlPruefung, SpeicherBleibtBeiEinemVielfachenDesDokuments)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine are part of every peak here";
#endif
    // 20 MB of small elements: a tree of them took about twenty times the document.
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema);
    XmlSchemaSammlung s;
    QString fehler;
    ASSERT_TRUE(s.laden(ordner.path(), fehler));
    QByteArray dok = R"(<Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK>)";
    const QByteArray tag = "<Tage>3</Tage>";
    // The spare 100 bytes hold the overshoot of the last tag and the closing text, so the buffer
    // is not moved while it grows.
    dok.reserve(20 * 1024 * 1024 + 100);
    while (dok.size() < 20 * 1024 * 1024)
        dok += tag;
    // The one fault lets the child tell that the check really ran to the end of the document.
    dok += "<Tage>x</Tage></Bericht>";
    // The check runs in a child process, whose peak resident size is its own.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    // The child uses no test assertions and leaves by _exit with its verdict as the exit code. A
    // normal return would run the rest of the test program twice and delete the folder the parent
    // still owns.
    if (kind == 0) {
        long vorher = 0;
        // The second number is the resident size in pages, which already includes the document and
        // the schemas inherited from the parent. If it cannot be read, 0 stays and the whole peak
        // counts as growth, a stricter test.
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            long gesamt = 0;
            if (std::fscanf(f, "%ld %ld", &gesamt, &vorher) != 2)
                vorher = 0;
            std::fclose(f);
        }
        const auto befunde = s.prüfen(dok);
        rusage r {};
        ::getrusage(RUSAGE_SELF, &r);
        const long zuwachsKiB = r.ru_maxrss - vorher * (::sysconf(_SC_PAGESIZE) / 1024);
        // For 20 MiB the growth must stay below about 61,440 KiB, three times the document.
        const bool gut = !befunde.empty() && zuwachsKiB < 3 * dok.size() / 1024;
        if (!gut)
            std::fprintf(stderr, "findings %zu, growth %ld KiB\n", befunde.size(), zuwachsKiB);
        ::_exit(gut ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // A child ended by a signal fails here too, not only one that exits with 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(XmlPruefung, UnlesbaresSchema)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath(QStringLiteral("kaputt.xsd")), "<xs:schema");
    XmlSchemaSammlung s;
    QString fehler;
    EXPECT_FALSE(s.laden(ordner.path(), fehler));
    // The text stops at the file name because the document cannot even be parsed; a reason in
    // brackets is added only when compiling the schema fails.
    EXPECT_EQ(fehler, "XMLSchema konnte nicht geladen werden: kaputt.xsd");
    EXPECT_FALSE(s.geladen());
}

} // namespace
