// SPDX-License-Identifier: GPL-3.0-or-later
// The import run against the server stand-in in this process: the round trip of every demo
// class, hostile include paths and malformed lines, the rule for secrets and the right to change.
#include "dialogs/administration/objekt_transfer/import_lauf.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

class ObjektImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        starten(QStringLiteral("a"));
    }
    void TearDown() override
    {
        sitzung.reset();
        platform::server::Server::beenden();
    }
    void starten(const QString& name, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        sitzung.reset();
        platform::server::Server::beenden();
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(name);
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        sitzung = dialogtest::LocalSession::anmelden(benutzer);
    }
    ObjectRef objekt(const QString& klasse)
    {
        return platform::automation::callMethod(sitzung, QStringLiteral("CreateObject"), {Variant(klasse)}).asObject();
    }
    objekttransfer::ImportLauf lauf()
    {
        return objekttransfer::ImportLauf([this](const QString& klasse) { return objekt(klasse); });
    }
    /// Every record of the class as its export lines, "Nummer" left out, sorted.
    QStringList exportieren(const QString& klasse, QStringList* zeilen = nullptr)
    {
        QStringList objekte;
        const ObjectRef o = objekt(klasse);
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QString())});
        while (!platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))) {
            const Variant e = platform::automation::callMethod(o, QStringLiteral("Export"));
            QStringList teile;
            for (qint32 i = e.asArray().lowerBound(); i <= e.asArray().upperBound(); ++i) {
                const QString z = platform::automation::toText(e.asArray().at(i));
                if (zeilen)
                    *zeilen << z;
                if (!z.startsWith(QStringLiteral("Nummer=")))
                    teile << z;
            }
            objekte << teile.join(QLatin1Char('|'));
            platform::automation::callMethod(o, QStringLiteral("MoveNext"));
        }
        objekte.sort();
        return objekte;
    }
    QString datei(const QString& name, const QString& inhalt)
    {
        const QString pfad = m_ordner.filePath(name);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt.toUtf8());
        return pfad;
    }

    QTemporaryDir m_ordner;
    ObjectRef sitzung;
};

TEST_F(ObjektImport, RundreiseAllerDemoKlassenInEineLeereDatenbank)
{
    std::map<QString, QStringList> vorher;
    QStringList zeilen;
    QStringList klassen;
    for (const platform::server::Klasse& k : platform::server::Schema::instance().klassen()) {
        if (k.intern)
            continue;
        try {
            QStringList z;
            const QStringList o = exportieren(k.name, &z);
            if (o.isEmpty())
                continue;
            vorher[k.name] = o;
            zeilen << z;
            klassen << k.name;
        } catch (const AutomationError&) {
            // Classes the generic members do not serve are not transferred.
        }
    }
    ASSERT_GT(klassen.size(), 5);
    const QString pfad
        = datei(QStringLiteral("alle.exp"), QStringLiteral("( $Rev: 0 $ )\r\n") + zeilen.join(QStringLiteral("\r\n")));

    // An empty database: the demo installation with its records removed, its users kept for
    // the login (their records are overwritten by the import).
    starten(QStringLiteral("b"));
    for (const platform::server::Klasse& k : platform::server::Schema::instance().klassen())
        if (klassen.contains(k.name) && k.name != QLatin1String("Benutzer"))
            platform::server::Server::instanz().db().ausführen(
                QStringLiteral("DELETE FROM \"") + k.tabelle + QLatin1Char('"'));
    auto l = lauf();
    ASSERT_TRUE(l.Importieren(pfad));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
    for (const QString& k : klassen)
        EXPECT_EQ(exportieren(k), vorher[k]) << k.toStdString();
    EXPECT_GT(l.angelegt, 0);
}

TEST_F(ObjektImport, EinbindungenTiefeZuerstUndFeindlichePfade)
{
    datei(QStringLiteral("import/Daten/b.kon"), QStringLiteral("[Verfahren]\r\nKennung=B\r\n"));
    datei(QStringLiteral("import/Daten/A.kon"), QStringLiteral("[Verfahren]\r\nKennung=A\r\n"));
    datei(QStringLiteral("geheim.kon"), QStringLiteral("[Verfahren]\r\nKennung=G\r\n"));
    const QString struktur = datei(QStringLiteral("import/Struktur.kon"),
        QStringLiteral(
            "( $REV: 12 $ )\r\n(#INCLUDE Daten/*.kon)\r\n(#INCLUDE ../geheim.kon)\r\n(#INCLUDE Daten/fehlt.kon)\r\n"
            "(#INCLUDE Struktur.kon)\r\nUnsinn ohne Gleichheitszeichen\r\n"));
    auto l = lauf();
    ASSERT_TRUE(l.Importieren(struktur));
    const QString p = l.protokoll;
    EXPECT_LT(p.indexOf(QStringLiteral("Kennung = A")), p.indexOf(QStringLiteral("Kennung = B"))) << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("Kennung = G")));
    ASSERT_EQ(l.fehler.size(), 4) << l.fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.fehler[0],
        QStringLiteral("Struktur.kon, Zeile 3: Der Pfad verlässt mit \"..\" das Verzeichnis: ../geheim.kon"));
    EXPECT_EQ(l.fehler[1], QStringLiteral("Struktur.kon, Zeile 4: Datei nicht vorhanden: Daten/fehlt.kon"));
    EXPECT_EQ(l.fehler[2], QStringLiteral("Struktur.kon, Zeile 5: Die Datei bindet sich selbst ein: Struktur.kon"));
    EXPECT_EQ(l.fehler[3], QStringLiteral("Struktur.kon, Zeile 6: Ungültige Zeile: Unsinn ohne Gleichheitszeichen"));
    EXPECT_EQ(l.angelegt + l.geändert, 2);
}

TEST_F(ObjektImport, GruppeMitAbschluss)
{
    // The first pass stops at the first sub-block meant for every object; the closing pass
    // brings all lines, a created object's ".ADDIFNEW=" lines as plain ones.
    datei(QStringLiteral("g/a.kon"),
        QStringLiteral("[Verfahren]\r\nKennung=GA\r\n<Teil>\r\nBezeichnung.ADDIFNEW=neu\r\nName=N\r\n"));
    const QString gruppe = datei(QStringLiteral("g/Gruppe.kon"), QStringLiteral("(#GRUPPE#)\r\n(#INCLUDE a.kon)\r\n"));
    std::vector<objekttransfer::ImportLauf::DateiEintrag> dateien;
    auto l = lauf();
    l.dateiBeendet = [&](const objekttransfer::ImportLauf::DateiEintrag& e) { dateien.push_back(e); };
    ASSERT_TRUE(l.Importieren(gruppe));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.protokoll.contains(QStringLiteral(") abgeschlossen"))) << l.protokoll.toStdString();
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Bezeichnung\", \"Name\" FROM \"Verfahren\" WHERE \"Kennung\" = 'GA'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("neu"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("N"));
    ASSERT_EQ(dateien.size(), 2U);
    EXPECT_EQ(dateien[1].angelegt, 1);
    EXPECT_TRUE(dateien[1].sammelDatei);
    EXPECT_FALSE(dateien[0].sammelDatei);
}

TEST(Geheimnisse, PasswortSpaltenNachIhremNamen)
{
    using platform::server::Spalte;
    for (const char* name : {"Kennwort", "SmtpPasswort", "imapPassword", "FtpKENNWORT"})
        EXPECT_TRUE(platform::server::istGeheim(Spalte {QString::fromUtf8(name)})) << name;
    for (const char* name : {"KennwortGültigBis", "Kennung", "PasswortRegel"})
        EXPECT_FALSE(platform::server::istGeheim(Spalte {QString::fromUtf8(name)})) << name;
    Spalte hash {QStringLiteral("KennwortHash")};
    hash.geschützt = true;
    EXPECT_TRUE(platform::server::istGeheim(hash));
}

TEST_F(ObjektImport, GeheimnisseReisenNichtUndBleibenErhalten)
{
    QStringList benutzer;
    exportieren(QStringLiteral("Benutzer"), &benutzer);
    const QString alles = benutzer.join(QLatin1Char('\n'));
    EXPECT_FALSE(alles.contains(QStringLiteral("KennwortHash")));
    EXPECT_TRUE(alles.contains(QStringLiteral("KennwortGültigBis=")));
    auto hash = [] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"KennwortHash\" FROM \"Benutzer\" WHERE \"Kennung\" = ?"),
            {QStringLiteral("WARTUNG")});
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString vorher = hash();
    ASSERT_FALSE(vorher.isEmpty());
    // Password lines that carry nothing are handed on unchanged and change nothing.
    for (const char* wert : {"", "********"}) {
        const QString pfad = datei(QStringLiteral("b.exp"),
            QStringLiteral("[Benutzer]\r\nKennung=WARTUNG\r\nName=Wartung neu\r\nKennwort=") + QString::fromUtf8(wert)
                + QStringLiteral("\r\n"));
        auto l = lauf();
        ASSERT_TRUE(l.Importieren(pfad));
        EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(l.geändert, 1);
        EXPECT_EQ(hash(), vorher) << wert;
    }
    EXPECT_EQ(platform::automation::toText(platform::automation::callMethod(objekt(QStringLiteral("Benutzer")),
                  QStringLiteral("FeldLesen"),
                  {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE Kennung = 'WARTUNG'"))})),
        QStringLiteral("Wartung neu"));
}

TEST_F(ObjektImport, OhneAenderungsrechtWirdNichtsImportiert)
{
    starten(QStringLiteral("c"), QStringLiteral("SACHBEARBEITER"));
    const QString pfad = datei(QStringLiteral("t.exp"), QStringLiteral("[Verfahren]\r\nKennung=Neu\r\n"));
    auto l = lauf();
    l.Importieren(pfad);
    ASSERT_EQ(l.fehler.size(), 1);
    EXPECT_TRUE(l.fehler[0].contains(QStringLiteral("Keine Berechtigung"))) << l.fehler[0].toStdString();
    EXPECT_EQ(l.angelegt, 0);
}

} // namespace

namespace
{

/// A server object whose every member answers as set: `Import` fails, `NummernkreisReparieren`
/// always reports a repair.
class Attrappe final : public platform::automation::Object
{
public:
    QString typeName() const override { return QStringLiteral("Attrappe"); }
    void invoke(const QString& member, platform::automation::InvokeKind, platform::automation::Args& args) override
    {
        aufrufe << member;
        if (member == QLatin1String("Import"))
            throw AutomationError(-90000, QStringLiteral("Doppelter Schlüssel"));
        if (member == QLatin1String("EOF") || member == QLatin1String("NummernkreisReparieren"))
            args.result = Variant(true);
        else if (member == QLatin1String("ObjektIdentifikationsFelder") || member == QLatin1String("ObjektKriterien"))
            args.result = Variant(SafeArray(0, 0));
    }
    QStringList aufrufe;
};

TEST(ImportWiederholung, NachNummernkreisReparaturBegrenzt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("n.exp"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Nachricht]\r\nBetreff=x\r\n");
    f.close();
    auto attrappe = std::make_shared<Attrappe>();
    objekttransfer::ImportLauf lauf([attrappe](const QString&) { return attrappe; });
    ASSERT_TRUE(lauf.Importieren(pfad));
    EXPECT_EQ(lauf.wiederholungen, objekttransfer::ImportLauf::kGrößteWiederholungen);
    EXPECT_EQ(attrappe->aufrufe.count(QStringLiteral("Import")), objekttransfer::ImportLauf::kGrößteWiederholungen + 1);
    ASSERT_EQ(lauf.fehler.size(), 1);
    EXPECT_EQ(lauf.fehler[0], QStringLiteral("n.exp: Fehler -90000: Doppelter Schlüssel"));
    EXPECT_EQ(lauf.gelesen, 1);
}

} // namespace
