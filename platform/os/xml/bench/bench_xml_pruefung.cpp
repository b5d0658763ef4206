// SPDX-License-Identifier: GPL-3.0-or-later
// The XML check of a 100 MB document as the file dialog makes it (the file read whole, then
// checked against the schemas of its folder): the peak resident size of the process that
// checks it, over the document's size, and the time the check takes. Once for a valid document,
// once for one with 1,000 faults spread over it. Each check runs in a child process of its own,
// whose peak is its own.
#include "platform/os/xml_pruefung.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const char* const Schema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:reha:entlassung"
           xmlns="urn:reha:entlassung" elementFormDefault="qualified">
  <xs:element name="Bericht">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="IK" type="IKTyp"/>
        <xs:element name="Fall" maxOccurs="unbounded">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="Nummer" type="xs:string"/>
              <xs:element name="Tage" type="xs:nonNegativeInteger"/>
              <xs:element name="Text" type="xs:string"/>
            </xs:sequence>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
  <xs:simpleType name="IKTyp"><xs:restriction base="xs:string"><xs:pattern value="[0-9]{9}"/></xs:restriction></xs:simpleType>
</xs:schema>
)";

/// The document's size: 100 MB, or TESSARO_BENCH_XML_MB for a quick run.
qint64 größe()
{
    bool zahl = false;
    const int mb = qEnvironmentVariableIntValue("TESSARO_BENCH_XML_MB", &zahl);
    return qint64(zahl && mb > 0 ? mb : 100) * 1024 * 1024;
}

bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

/// The document: cases of about 100 bytes each; with `fehler` > 0 that many of them faulty.
bool dokument(const QString& pfad, int fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?><Bericht xmlns="urn:reha:entlassung"><IK>260100013</IK>)");
    const qint64 fälle = größe() / 100;
    const qint64 abstand = fehler > 0 ? fälle / fehler : 0;
    for (qint64 i = 0; i < fälle; ++i) {
        const bool falsch = abstand > 0 && i % abstand == abstand / 2;
        f.write("<Fall><Nummer>A" + QByteArray::number(2026000 + i) + "</Nummer><Tage>"
            + (falsch ? QByteArray("x") : QByteArray::number(i % 30)) + "</Tage><Text>Verlauf ohne Besonderheiten"
            + QByteArray(20, 'x') + "</Text></Fall>\n");
    }
    f.write("</Bericht>\n");
    return true;
}

/// The check in a child process: its peak resident size in KiB (-1 when it failed), the number of
/// findings and the check's time in milliseconds (the reading of the file not counted).
long prüfen(const platform::os::XmlSchemaSammlung& s, const QString& pfad, size_t& befunde, long& ms)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return -1;
    const pid_t kind = ::fork();
    if (kind < 0)
        return -1;
    if (kind == 0) {
        ::close(rohr[0]);
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            ::_exit(1);
        const QByteArray inhalt = f.readAll();
        const auto anfang = std::chrono::steady_clock::now();
        const size_t n = s.prüfen(inhalt).size();
        const auto dauer = std::chrono::steady_clock::now() - anfang;
        rusage r {};
        ::getrusage(RUSAGE_SELF, &r);
        const long werte[3]
            = {r.ru_maxrss, long(n), long(std::chrono::duration_cast<std::chrono::milliseconds>(dauer).count())};
        if (::write(rohr[1], werte, sizeof werte) != sizeof werte)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(rohr[1]);
    long werte[3] = {-1, 0, 0};
    if (::read(rohr[0], werte, sizeof werte) != sizeof werte)
        werte[0] = -1;
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    befunde = size_t(werte[1]);
    ms = werte[2];
    return werte[0];
}

} // namespace

int main()
{
    QTemporaryDir ordner;
    if (!schreiben(ordner.filePath(QStringLiteral("entlassung.xsd")), Schema)) {
        std::fprintf(stderr, "Das Schema wurde nicht geschrieben.\n");
        return 1;
    }
    platform::os::XmlSchemaSammlung s;
    QString fehler;
    if (!s.laden(ordner.path(), fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    // The process before the check: the program and the schemas, without the document.
    rusage vorher {};
    ::getrusage(RUSAGE_SELF, &vorher);
    for (const int fehlerzahl : {0, 1000}) {
        const QString pfad = ordner.filePath(QStringLiteral("dokument.xml"));
        if (!dokument(pfad, fehlerzahl)) {
            std::fprintf(stderr, "Das Dokument wurde nicht geschrieben.\n");
            return 1;
        }
        const double mib = double(QFile(pfad).size()) / (1024 * 1024);
        size_t befunde = 0;
        long ms = 0;
        const long spitze = prüfen(s, pfad, befunde, ms);
        if (spitze < 0 || (fehlerzahl > 0 && befunde == 0)) {
            std::fprintf(stderr, "Die Prüfung schlug fehl.\n");
            return 1;
        }
        std::printf("XML check of a %.1f MB document (%zu findings), peak over the document: %.2f (%.1f MiB vs "
                    "%.1f MiB; target: at most 4), checked in %.2f s\n",
            mib,
            befunde,
            double(spitze) / 1024 / mib,
            double(spitze) / 1024,
            mib,
            double(ms) / 1000);
    }
    std::printf("(the process before the check: %.1f MiB)\n", double(vorher.ru_maxrss) / 1024);
    return 0;
}
