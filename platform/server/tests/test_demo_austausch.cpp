// SPDX-License-Identifier: GPL-3.0-or-later
// The interchanges of every kind of demo installation: each file held ready for fetching and
// each stored file whose messages are written out as an interchange, read back and checked
// against the syntax (envelope counts and references, the declared character set, the date in
// UNB, the message identifier in UNH, segment ends). With TESSARO_AUSTAUSCH_ORDNER set, every text is also written
// there as the workstation writes a fetched file, with what the reader read beside it (".json"), so that another
// EDIFACT reader can be run over the same files.
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/einlesen.h"
#include "platform/server/server.h"
#include "platform/server/session.h"
#include "server_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using Art = ServerOptionen::DemoArt;

struct Austausch
{
    QString name; ///< what the file is, for the messages of a failing check and the file name
    QString text;
};

class DemoAustausch : public servertest::ServerBasis, public ::testing::WithParamInterface<Art>
{
protected:
    servertest::Backend backend() const override { return servertest::Backend::SQLite; }
    void optionenAnpassen(ServerOptionen& o) override
    {
        o.demoUmfang = ServerOptionen::DemoUmfang::Installation;
        o.demoArt = GetParam();
    }

    /// Every file ready for fetching, fetched as the workstation fetches it.
    static std::vector<Austausch> abgeholt(const ObjectRef& s)
    {
        std::vector<Austausch> alle;
        const SafeArray liste = callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray();
        for (qint32 i = 1; i <= liste.upperBound(); ++i) {
            Args a {liste.at(i), Variant(QString()), Variant(QString())};
            a.markByRef(1);
            a.markByRef(2);
            const QString text = toText(invoke(s, QStringLiteral("DateiAbholen"), InvokeKind::Method, a));
            alle.push_back({QStringLiteral("abgeholt-") + toText(liste.at(i)), text});
        }
        return alle;
    }

    /// Every stored file with messages, its messages written as an interchange; and the stored
    /// content of every file that holds an interchange.
    static std::vector<Austausch> geschrieben(const ObjectRef& s)
    {
        std::vector<Austausch> alle;
        Datenbank& db = Server::instanz().db();
        const auto& sitzung = std::static_pointer_cast<Session>(s)->daten();
        for (const char* tabelle : {"DateiKommunikationsPartner", "DateiInhausPartner"}) {
            const QString t = QString::fromLatin1(tabelle);
            QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"AbsenderIK\", \"EmpfängerIK\", "
                                                      "\"Inhalt\" FROM \"%1\" ORDER BY \"Nummer\"")
                                           .arg(t));
            struct Datei
            {
                qint32 nr;
                QString absender, empfänger, inhalt;
            };
            std::vector<Datei> dateien;
            while (q.next())
                dateien.push_back({qint32(q.value(0).toLongLong()),
                    q.value(1).toString(),
                    q.value(2).toString(),
                    bytesToText(q.value(3).toByteArray())});
            q.finish();
            for (const Datei& d : dateien) {
                const QString kurz
                    = t == QLatin1String("DateiInhausPartner") ? QStringLiteral("inhaus-") : QStringLiteral("partner-");
                if (d.inhalt.startsWith(QLatin1String("UNA")) || d.inhalt.startsWith(QLatin1String("UNB")))
                    alle.push_back({kurz + QString::number(d.nr) + QStringLiteral("-inhalt"), d.inhalt});
                QSqlQuery z = db.ausführen(
                    QStringLiteral("SELECT z.\"Nachricht\" FROM \"NachrichtenZuordnung\" z JOIN \"VersandEinheitsTyp\" "
                                   "t ON t.\"Nummer\" = z.\"VersandEinheitsTyp\" WHERE z.\"DateiNr\" = ? AND "
                                   "t.\"Tabelle\" = ? ORDER BY z.\"Position\", z.\"Nachricht\""),
                    {qlonglong(d.nr), t});
                std::vector<qint32> nachrichten;
                while (z.next())
                    nachrichten.push_back(qint32(z.value(0).toLongLong()));
                z.finish();
                if (nachrichten.empty())
                    continue;
                alle.push_back({kurz + QString::number(d.nr),
                    nachrichtenAlsÜbertragung(sitzung, nachrichten, d.absender, d.empfänger, d.nr)});
            }
        }
        return alle;
    }
};

/// What the reader read, segment by segment, as [tag, [components of element 1], …].
QJsonArray gelesenAlsJson(const edifact::Übertragung& ü)
{
    QJsonArray segmente;
    const auto segment = [&](const edifact::Segment& s) {
        QJsonArray a {s.tag};
        for (const QString& e : s.elemente)
            a.append(QJsonArray::fromStringList(edifact::komponenten(e)));
        segmente.append(a);
    };
    segment(ü.unb);
    for (const edifact::Nachricht& n : ü.nachrichten)
        for (const edifact::Segment& s : n.segmente)
            segment(s);
    segment(ü.unz);
    return segmente;
}

/// The syntax findings of one interchange text, each as a line; none when it follows the syntax.
QStringList befunde(const QString& text)
{
    QStringList b;
    const edifact::Übertragung ü = edifact::lesen(text);
    for (const edifact::Befund& f : ü.befunde)
        b << QStringLiteral("Befund %1 %2: %3").arg(f.tag, f.code, f.text);
    if (ü.unb.tag != QLatin1String("UNB") || ü.unz.tag != QLatin1String("UNZ"))
        return b << QStringLiteral("ohne UNB oder UNZ");
    const QString ebene = edifact::syntaxEbene(ü.unb);
    const QStringList kennung = edifact::komponenten(ü.unb.elemente.value(0));
    if (ebene != QLatin1String("UNOC") || kennung.value(1) != QLatin1String("3"))
        b << QStringLiteral("Syntaxkennung ") + ü.unb.elemente.value(0);
    // Syntax version 3: date YYMMDD, time HHMM.
    const QStringList zeit = edifact::komponenten(ü.unb.elemente.value(3));
    if (!QDate::fromString(QStringLiteral("20") + zeit.value(0), QStringLiteral("yyyyMMdd")).isValid()
        || !QTime::fromString(zeit.value(1), QStringLiteral("HHmm")).isValid())
        b << QStringLiteral("UNB-Zeit ") + ü.unb.elemente.value(3);
    if (ü.unz.elemente.value(0) != QString::number(ü.nachrichten.size()))
        b << QStringLiteral("UNZ zählt %1 statt %2").arg(ü.unz.elemente.value(0)).arg(ü.nachrichten.size());
    if (ü.unz.elemente.value(1) != ü.unb.elemente.value(4))
        b << QStringLiteral("UNZ-Referenz ") + ü.unz.elemente.value(1);
    for (const edifact::Nachricht& n : ü.nachrichten) {
        const edifact::Segment& unh = n.segmente.front();
        const edifact::Segment& unt = n.segmente.back();
        if (unh.tag != QLatin1String("UNH") || unt.tag != QLatin1String("UNT"))
            b << QStringLiteral("Nachricht ohne UNH oder UNT");
        else if (unt.elemente.value(0) != QString::number(n.segmente.size())
            || unt.elemente.value(1) != unh.elemente.value(0))
            b << QStringLiteral("UNT %1 zu UNH %2 mit %3 Segmenten")
                     .arg(unt.elemente.join(QLatin1Char('+')), unh.elemente.value(0))
                     .arg(n.segmente.size());
        // Type, version, release and agency are all mandatory in the message identifier (S009).
        const QStringList kennung = edifact::komponenten(unh.elemente.value(1));
        if (unh.tag == QLatin1String("UNH") && (kennung.size() < 4 || kennung.mid(0, 4).contains(QString())))
            b << QStringLiteral("UNH %1: Nachrichtenkennung %2 unvollständig (Typ, Version, Freigabe, Organisation)")
                     .arg(unh.elemente.value(0), unh.elemente.value(1));
        for (const edifact::Segment& s : n.segmente)
            if (const std::optional<edifact::Fehlstelle> f = edifact::prüfen(s, ebene))
                b << QStringLiteral("%1 Feld %2: Zeichen U+%3 nicht in %4")
                         .arg(s.tag)
                         .arg(f->feld)
                         .arg(f->zeichen.unicode(), 4, 16, QLatin1Char('0'))
                         .arg(ebene);
    }
    // Every segment ends with the terminator and a line end (CR LF), nothing else between.
    static const QRegularExpression zeilenEnde(QStringLiteral("[\\r\\n]"));
    qsizetype von = 0;
    while (von < text.size()) {
        const qsizetype ende = text.indexOf(zeilenEnde, von);
        if (ende < 0) {
            b << QStringLiteral("letzte Zeile ohne Zeilenende");
            break;
        }
        if (text.mid(ende, 2) != QLatin1String("\r\n") || ende == von || text.at(ende - 1) != QLatin1Char('\'')) {
            b << QStringLiteral("Zeilenende nach ") + text.mid(von, std::min<qsizetype>(ende - von, 40));
            break;
        }
        von = ende + 2;
    }
    return b;
}

TEST_P(DemoAustausch, JedeDateiFolgtDerSyntax)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const auto& sitzung = std::static_pointer_cast<Session>(s)->daten();
    std::vector<Austausch> alle = geschrieben(s);
    for (Austausch& a : abgeholt(s))
        alle.push_back(std::move(a));
    EXPECT_FALSE(alle.empty());

    const QString ordner = qEnvironmentVariable("TESSARO_AUSTAUSCH_ORDNER");
    const QString art = demoArtText(GetParam());
    if (!ordner.isEmpty())
        QDir().mkpath(ordner);
    int nachrichten = 0;
    for (const Austausch& a : alle) {
        const QString text = a.text;
        if (!text.startsWith(QLatin1String("UNA")) && !text.startsWith(QLatin1String("UNB")))
            continue; // a fetched file of another format
        const QStringList b = befunde(text);
        EXPECT_TRUE(b.isEmpty()) << a.name.toStdString() << ":\n" << b.join(QLatin1Char('\n')).toStdString();
        const edifact::Übertragung ü = edifact::lesen(text);
        nachrichten += int(ü.nachrichten.size());
        // The stand-in's intake reads it as it was written: every message, no syntax finding.
        if (!ü.nachrichten.empty()) {
            EinlesenAufruf aufruf;
            aufruf.test = true;
            aufruf.datei = text;
            aufruf.dateiName = QStringLiteral("/daten/ein/") + a.name + QStringLiteral(".EDI");
            qint32 dateiNr = 0;
            const SafeArray antwort = einlesenGanz(sitzung, aufruf, dateiNr).asArray();
            EXPECT_EQ(toLong(antwort.at(0).asArray().at(2)), qint32(ü.nachrichten.size())) << a.name.toStdString();
            for (qint32 i = 1; i <= antwort.upperBound(); ++i) {
                const SafeArray z = antwort.at(i).asArray();
                const QString code = toText(z.at(6));
                EXPECT_FALSE(code.startsWith(QLatin1Char('E')) || code.startsWith(QLatin1Char('N'))
                    || code.startsWith(QLatin1Char('S')))
                    << a.name.toStdString() << ": " << toText(z.at(2)).toStdString() << " "
                    << toText(z.at(5)).toStdString() << " (" << code.toStdString() << ")";
            }
        }
        if (ordner.isEmpty())
            continue;
        const QString pfad = ordner + QLatin1Char('/') + art + QLatin1Char('-') + a.name;
        QFile edi(pfad + QStringLiteral(".edi"));
        ASSERT_TRUE(edi.open(QIODevice::WriteOnly));
        edi.write(textToBytes(text));
        QFile json(pfad + QStringLiteral(".json"));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(gelesenAlsJson(ü)).toJson(QJsonDocument::Compact));
    }
    EXPECT_GT(nachrichten, 0);
}

/// An interchange of one admission message whose names hold every service character and the
/// umlauts, written out, with what the reader read, when TESSARO_AUSTAUSCH_ORDNER is set.
TEST(DemoAustauschSchreiber, TrennzeichenImWertFreigegebenUmlauteInUnoc)
{
    const SafeArray nad = SafeArray::of({Variant("NAD"),
        Variant("NAD"),
        Variant("Müller+Söhne"),
        Variant("Jürgen 'Jo' a:b"),
        Variant("M"),
        Variant("19700101"),
        Variant("Straße 1?")});
    const SafeArray fkt = SafeArray::of({Variant("FKT"), Variant("FKT"), Variant("10"), Variant("01")});
    const QString text = übertragungSchreiben(
        {{Variant(SafeArray::of({Variant::null(), Variant(fkt), Variant(nad)})), QStringLiteral("AUFN")}},
        QStringLiteral("260100013"),
        QStringLiteral("101000015"),
        7);
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nNAD+Müller?+Söhne+Jürgen ?'Jo?' a?:b+M+19700101+Straße 1?"
                                             "?'\r\n")))
        << text.toStdString();
    EXPECT_TRUE(befunde(text).isEmpty()) << befunde(text).join(QLatin1Char('\n')).toStdString();
    const edifact::Übertragung ü = edifact::lesen(text);
    ASSERT_EQ(ü.nachrichten.size(), 1u);
    const edifact::Segment& gelesen = ü.nachrichten.front().segmente.at(2);
    for (qint32 i = 2; i <= nad.upperBound(); ++i)
        EXPECT_EQ(edifact::komponenten(gelesen.elemente.value(i - 2)), QStringList {toText(nad.at(i))});
    // ISO 8859-1 bytes, as UNOC prescribes.
    EXPECT_TRUE(textToBytes(text).contains("M\xfcller?+S\xf6hne"));

    const QString ordner = qEnvironmentVariable("TESSARO_AUSTAUSCH_ORDNER");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    QFile edi(ordner + QStringLiteral("/schreiber-freigabe.edi"));
    ASSERT_TRUE(edi.open(QIODevice::WriteOnly));
    edi.write(textToBytes(text));
    QFile json(ordner + QStringLiteral("/schreiber-freigabe.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(gelesenAlsJson(ü)).toJson(QJsonDocument::Compact));
}

INSTANTIATE_TEST_SUITE_P(Arten,
    DemoAustausch,
    ::testing::Values(Art::Krankenhaus, Art::Krankenkasse, Art::Rehaklinik, Art::Leistungserbringer),
    [](const ::testing::TestParamInfo<Art>& info) { return demoArtText(info.param).toStdString(); });

} // namespace
