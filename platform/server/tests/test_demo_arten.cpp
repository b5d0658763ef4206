// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of demo installation: hospital, insurer, rehabilitation clinic and provider, each
// with its settings, clients, partners, users and messages.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QSqlQuery>

#include <algorithm>
#include <tuple>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using Art = ServerOptionen::DemoArt;

class DemoArten : public servertest::ServerBasis,
                  public ::testing::WithParamInterface<std::tuple<servertest::Backend, Art>>
{
protected:
    servertest::Backend backend() const override { return std::get<0>(GetParam()); }
    Art art() const { return std::get<1>(GetParam()); }
    void optionenAnpassen(ServerOptionen& o) override
    {
        o.demoUmfang = ServerOptionen::DemoUmfang::Installation;
        o.demoArt = art();
    }
    static qint64 zahl(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    /// The clerk limited to client 1 with the rights on the master data and messages.
    ObjectRef klerkDesMandanten1()
    {
        Server::instanz().db().ausführen(QStringLiteral(
            "UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenhausÄndern;KrankenkasseAnzeigen;"
            "KrankenkasseÄndern;NachrichtAnzeigen;NachrichtÄndern', \"BerechtigungMandant\" = '>1>' WHERE \"Kennung\" "
            "= 'SACHBEARBEITER'"));
        return anmelden(QStringLiteral("SACHBEARBEITER"));
    }
    static QStringList werte(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        QStringList w;
        while (q.next())
            w << q.value(0).toString();
        return w;
    }
    /// Two in-house partners, the first client's and the second's, as their IKs. An in-house
    /// partner is the client's whose data centres he reads: where the clients are hospitals the
    /// sending group of his hospital, at an insurer his insurer's (or its group's).
    std::pair<QString, QString> inhauspartnerDerMandanten1Und2()
    {
        const bool kasse = art() == Art::Krankenkasse;
        Datenbank& db = Server::instanz().db();
        db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = NULL"));
        const auto kassenIK = [&](int nummer) {
            return werte(
                QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" = ") + QString::number(nummer))
                .value(0);
        };
        const QString eigenesIK = kasse ? kassenIK(1) : QStringLiteral("260999911");
        const QString fremdesIK = kasse ? kassenIK(2) : QStringLiteral("260999922");
        for (const auto& [ik, haus] : {std::pair {eigenesIK, 1}, std::pair {fremdesIK, 2}}) {
            const qint32 partner = db.neueNummer(QStringLiteral("InhausPartner"));
            db.ausführen(QStringLiteral("INSERT INTO \"InhausPartner\" (\"Nummer\", \"IK\", \"Name\") VALUES (?, ?, "
                                        "'Inhauspartner')"),
                {qlonglong(partner), ik});
            db.ausführen(
                QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = ? WHERE \"Nummer\" = ?"),
                {qlonglong(partner), haus});
        }
        return {eigenesIK, fremdesIK};
    }
};

/// The kinds whose demo holds hospital cases (all but the provider's).
class DemoArtenMitKrankenhausfaellen : public DemoArten
{
};

/// The insurer's demo alone.
class DemoArtDesVersicherers : public DemoArten
{
};

TEST_P(DemoArten, EinstellungenMandantenUndNachrichtenDerArt)
{
    struct Erwartung
    {
        Art art;
        const char* bereich;
        const char* einrichtung;
    };
    const Erwartung erwartet[] = {{Art::Krankenhaus, "KH", "KH"},
        {Art::Krankenkasse, "KK", "KH"},
        {Art::Rehaklinik, "KH", "KL"},
        {Art::Leistungserbringer, "LE", "KH"}};
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    for (const Erwartung& e : erwartet)
        if (e.art == art()) {
            EXPECT_EQ(toText(callMethod(s, QStringLiteral("NutzerBereich"), {})), QString::fromUtf8(e.bereich));
            EXPECT_EQ(toText(getProperty(s, QStringLiteral("EinrichtungsTyp"))), QString::fromUtf8(e.einrichtung));
        }
    // Every user of the demo logs in; the file-transfer clerk has no main window.
    for (const char* benutzer : {"SACHBEARBEITER", "WARTUNG", "DATEITRANSFER"})
        EXPECT_TRUE(anmelden(QString::fromUtf8(benutzer))) << benutzer;
    EXPECT_EQ(zahl(QStringLiteral("SELECT \"AnzeigeTyp\" FROM \"Benutzer\" WHERE \"Kennung\" = 'DATEITRANSFER'")), 4);

    // Every message belongs to a client of the installation.
    const QString mandanten
        = art() == Art::Krankenkasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n WHERE NOT EXISTS (SELECT 1 FROM \"") + mandanten
                  + QStringLiteral("\" m WHERE m.\"Nummer\" = n.\"Mandant\")")),
        0);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'SLLA'")), 0);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'PLAA'")), 0);

    switch (art()) {
    case Art::Krankenkasse: {
        // Payers of every kind; the hospitals' messages arrive from the partner side.
        const QStringList typen = werte(QStringLiteral("SELECT DISTINCT \"Typ\" FROM \"Krankenkasse\" ORDER BY 1"));
        EXPECT_EQ(typen, (QStringList {"BG", "BS", "KK", "PK"}));
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'AUFN' AND "
                                      "\"Herkunft\" = 'KK' AND \"Empfänger\" = 'KH'")),
            0);
        EXPECT_EQ(
            zahl(QStringLiteral(
                "SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'AUFN' AND \"Herkunft\" = 'KH'")),
            0);
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"KommunikationsPartner\" WHERE \"Typ\" = 'KH'")), 0);
        // So do the providers' and the outpatient invoices; the insurer's payment advice leaves
        // from its own side.
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" IN ('SLLA', "
                                      "'SLGA', 'PLAA', 'AMBO') AND \"Herkunft\" = 'KH'")),
            0);
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'SLZA' AND "
                                      "\"Herkunft\" = 'KH' AND \"Empfänger\" = 'KK'")),
            0);
        break;
    }
    case Art::Rehaklinik:
        EXPECT_EQ(
            werte(QStringLiteral("SELECT DISTINCT \"Einrichtungstyp\" FROM \"Krankenhaus\"")), (QStringList {"KL"}));
        EXPECT_EQ(
            werte(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = '3014XML_DRV_KLINIK'")),
            (QStringList {"True"}));
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\"")), 300);
        // Admission, approval and discharge of the rehabilitation procedure in XML.
        for (const char* variante : {"AUF_KV11", "BEW_KV11", "ENT_KV11"})
            EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = '")
                          + QString::fromUtf8(variante) + QLatin1Char('\'')),
                0)
                << variante;
        break;
    case Art::Leistungserbringer:
        // The providers are the clients; they have invoices but no hospital cases.
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Krankenhaus\" k JOIN \"Leistungserbringer\" l ON "
                                      "l.\"IK\" = k.\"IK\" AND l.\"KrankenhausNr\" = k.\"Nummer\"")),
            4);
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\"")), 0);
        break;
    case Art::Krankenhaus:
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'AUFN' AND "
                                      "\"Herkunft\" = 'KH' AND \"Empfänger\" = 'KK'")),
            0);
        break;
    }
}

TEST_P(DemoArtenMitKrankenhausfaellen, DerLangeFallFuehrtZuDenDialogenSeinerNachrichten)
{
    // The case the README's users open holds nursing-care invoices whose dialog is built.
    const qint64 fall = zahl(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'A2029990'"));
    ASSERT_GT(fall, 0);
    EXPECT_EQ(
        zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n JOIN \"FallKK\" k ON k.\"FallNr\" = n.\"FallNr\" "
                            "AND CAST(k.\"Nummer\" AS TEXT) = n.\"FallNrKK\" WHERE n.\"NachrichtenKennung\" = "
                            "'ELNABR' AND n.\"FallNr\" = ")
            + QString::number(fall)),
        2);
}

TEST_P(DemoArtenMitKrankenhausfaellen, DerLangeFallHatSeineAmbulantenAbrechnungen)
{
    // Single-case invoices at the format versions 5, 6 and 9 and one sent, an error record and a
    // collective invoice, each under the variant its name gives.
    const qint64 fall = zahl(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'A2029990'"));
    EXPECT_EQ(
        zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" "
                            "= n.\"NachrichtenTypVariante\" AND v.\"Name\" = n.\"NachrichtenKennung\" WHERE "
                            "n.\"NachrichtenKennung\" IN ('DIR73B5', 'DIR73B6', 'DIR1409', 'DIR140', 'FEH1405', "
                            "'RGS73B') AND n.\"FallNr\" = ")
            + QString::number(fall)),
        6);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'DIR140' AND "
                                  "\"NachrichtStatus\" = 'S' AND \"FallNr\" = ")
                  + QString::number(fall)),
        1);
}

TEST_P(DemoArten, DauerauftraegeModuleUndStatusschluessel)
{
    // Every standing order is one of the kind the standing-order dialog lists.
    // Besides them, the key-fetch order of a trust centre and the sending and send-log orders of
    // an acceptance office, which belong to their records.
    // The orders of the procedures' ten negative-list folders among them, one of which was there
    // ("Negativliste3011"): compared in upper case, as LIKE heeds case on PostgreSQL.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\"")), 20);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Typ\" = 'DA'")), 17);
    // One order per negative-list folder of a procedure.
    EXPECT_EQ(
        zahl(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Kennung\" LIKE 'NEGATIVLISTE_%'")), 10);
    // All of them run the service that writes the lists.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" D JOIN \"Service\" S ON S.\"Nummer\" = "
                                  "D.\"Service\" WHERE D.\"Kennung\" LIKE 'NEGATIVLISTE_%' AND S.\"Kennung\" = "
                                  "'VERARBEITUNGSSTATUS'")),
        10);
    // Keys are stored in capitals, as the server writes them: a key in other letters would be
    // found by a plain comparison on one database and missed on the other.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Kennung\" <> UPPER(\"Kennung\")")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Modul\" WHERE \"ProgrammName\" = 'DateiTransfer.exe'")), 1);
    // The file-status letters the system status shows, "H" among them.
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Werte\" FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = 'DateiStatus'"));
    ASSERT_TRUE(q.next());
    const Variant einträge = Server::instanz().db().lesen(q.value(0), Spaltentyp::Array);
    QStringList buchstaben;
    for (const Variant& e : einträge.asArray())
        if (e.isArray())
            buchstaben << toText(e.asArray().at(1));
    EXPECT_TRUE(buchstaben.contains(QStringLiteral("H"))) << buchstaben.join(QLatin1Char(',')).toStdString();
}

TEST_P(DemoArten, DemoSchluesselStehenInIhrenSchluesseltabellen)
{
    // The codes the dialogs select in key combos are keys of the tables those combos are filled
    // from, letter for letter: a code in other letters is shown as not in the key directory.
    const struct
    {
        const char* kennungen; ///< message codes, first four letters
        const char* tag;
        int element;
        const char* verzeichnis;
        int stellen = 0; ///< the leading characters that are the directory's key; 0: all
    } regeln[] = {{"'AUFN', 'VERL', 'ENTL', 'KOUB', 'RECH', 'AMBO'", "NAD", 4, "3011_GESCHLECHT"},
        // The cost-coverage mark: its first two places, the two behind them from a second directory.
        {"'KOUB'", "KOS", 3, "3011_MERKMALKOUB12", 2},
        {"'ZAHL', 'RECH'", "ZLG", 3, "3011_Zuzahlungskennzeichen"},
        {"'MEDR'", "BGM", 4, "3014_XML_174_VERARBEITUNGSKENN"},
        {"'MEDR'", "XML", 2, "3014_XML_203_ZUZAHLUNGSEINZUG"},
        {"'AAB_', 'AAK_', 'AAP_', 'AAV_', 'ABE_', 'ABK_', 'AMV_', 'ANB_', 'ANV_', 'APW_', 'ATV_', 'AUF_', 'AVK_', "
         "'AZB_', 'BEW_', 'CSW_', 'EBE_', 'ENT_', 'ERG_', 'MWE_', 'NRA_', 'REC_', 'UNT_', 'ZGR_', 'ZSZ_'",
            "ADM",
            2,
            "3014_XML_174_VERARBEITUNGSKENN"}};
    Datenbank& db = Server::instanz().db();
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef nachricht = objekt(admin, QStringLiteral("Nachricht"));
    for (const auto& r : regeln) {
        QSqlQuery v
            = db.ausführen(QStringLiteral("SELECT \"Werte\" FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = ?"),
                {QString::fromUtf8(r.verzeichnis)});
        // An installation without the directory has nothing to compare.
        if (!v.next())
            continue;
        const auto text = [](const Variant& w) { return w.isString() ? w.asString() : QString(); };
        QStringList schlüssel;
        const Variant werte = db.lesen(v.value(0), Spaltentyp::Array);
        for (const Variant& e : werte.asArray())
            if (e.isArray())
                schlüssel << text(e.asArray().at(1));
        QSqlQuery n = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE "
                                                  "SUBSTR(\"NachrichtenKennung\", 1, 4) IN (")
            + QString::fromUtf8(r.kennungen) + QLatin1Char(')'));
        while (n.next()) {
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(n.value(0).toInt()))
                .name(QStringLiteral("Segmente"), Variant(), true);
            invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
            if (!a.named[1].value.isArray())
                continue;
            for (const Variant& seg : a.named[1].value.asArray())
                if (seg.isArray() && seg.asArray().upperBound() >= r.element
                    && text(seg.asArray().at(1)) == QString::fromUtf8(r.tag)) {
                    const QString wert = text(seg.asArray().at(r.element));
                    const QString code = r.stellen ? wert.left(r.stellen) : wert;
                    EXPECT_TRUE(code.isEmpty() || schlüssel.contains(code))
                        << r.verzeichnis << ": " << code.toStdString() << " in " << n.value(0).toLongLong();
                }
        }
    }
}

TEST_P(DemoArten, ZahlungenNennenDieRechnungDieSieBezahlen)
{
    // A section-301 payment repeats the invoice it pays (REC); the case tools find the invoice by
    // its number, among the invoices of the case where the case holds any.
    const QStringList ohne = werte(QStringLiteral(
        "SELECT n.\"Nummer\" FROM \"Nachricht\" n WHERE n.\"NachrichtenKennung\" LIKE 'ZAHL%' AND NOT EXISTS "
        "(SELECT 1 FROM \"SegmentRechnung\" r WHERE r.\"Nachricht\" = n.\"Nummer\" AND r.\"RechnungsNr\" <> '')"));
    EXPECT_TRUE(ohne.isEmpty()) << ohne.size() << ": " << ohne.mid(0, 10).join(QLatin1Char(' ')).toStdString();
    const QStringList fremd = werte(QStringLiteral(
        "SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"SegmentRechnung\" r ON r.\"Nachricht\" = n.\"Nummer\" "
        "WHERE n.\"NachrichtenKennung\" LIKE 'ZAHL%' AND EXISTS (SELECT 1 FROM \"Nachricht\" i WHERE "
        "i.\"FallNrKK\" = n.\"FallNrKK\" AND i.\"NachrichtenKennung\" LIKE 'RECH%') AND NOT EXISTS (SELECT 1 FROM "
        "\"Nachricht\" i JOIN \"SegmentRechnung\" ir ON ir.\"Nachricht\" = i.\"Nummer\" WHERE i.\"FallNrKK\" = "
        "n.\"FallNrKK\" AND i.\"NachrichtenKennung\" LIKE 'RECH%' AND ir.\"RechnungsNr\" = r.\"RechnungsNr\")"));
    EXPECT_TRUE(fremd.isEmpty()) << fremd.size() << ": " << fremd.mid(0, 10).join(QLatin1Char(' ')).toStdString();
}

TEST_P(DemoArten, JedeKasseStehtInDerKassengruppeIhrerArt)
{
    // The kinds of insurer and how the group that gathers each kind is named.
    const std::pair<const char*, const char*> gruppen[] = {{"AOK", "AOK-"},
        {"EK", "Ersatzkassen"},
        {"BKK", "Betriebskrankenkassen"},
        {"IKK", "IKK-"},
        {"KN", "Knappschaft"},
        {"PKV", "PKV-"}};
    int geprüft = 0;
    for (const auto& [art, name] : gruppen) {
        const QString kassen = QStringLiteral("SELECT k.\"IK\" FROM \"Krankenkasse\" k WHERE k.\"Kassenart\" = '")
            + QString::fromUtf8(art) + QLatin1Char('\'');
        geprüft += int(werte(kassen).size());
        // Every insurer of the kind has a group, under every procedure the group of its kind.
        EXPECT_EQ(werte(kassen + QStringLiteral(" AND COALESCE(k.\"KrankenkassenGruppe\", 0) = 0")), QStringList())
            << art;
        for (const char* feld :
            {"KrankenkassenGruppe", "KrankenkassenGruppe302", "KrankenkassenGruppe105", "KrankenkassenGruppe300"}) {
            const QStringList fremd
                = werte(QStringLiteral("SELECT k.\"IK\" || ' ' || g.\"Name\" FROM \"Krankenkasse\" k "
                                       "JOIN \"KrankenkassenGruppe\" g ON g.\"Nummer\" = k.\"")
                    + QString::fromUtf8(feld) + QStringLiteral("\" WHERE k.\"Kassenart\" = '") + QString::fromUtf8(art)
                    + QStringLiteral("' AND g.\"Name\" NOT LIKE '") + QString::fromUtf8(name) + QStringLiteral("%'"));
            EXPECT_TRUE(fremd.isEmpty()) << art << " " << feld << ": " << fremd.join(QLatin1Char('|')).toStdString();
        }
    }
    // Only the payers outside the groups (commissioned office, accident and pension insurers,
    // the paper office) are of no kind of these.
    EXPECT_GE(geprüft, 2);
    // The insurer's group IK, and what names it: the insurer cases and the billing supplements.
    const QString gruppeDerKasse
        = QStringLiteral("(SELECT gg.\"IK\" FROM \"Krankenkasse\" kg JOIN \"KrankenkassenGruppe\" gg ON "
                         "gg.\"Nummer\" = kg.\"KrankenkassenGruppe\" WHERE kg.\"IK\" = %1)");
    EXPECT_EQ(werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" k WHERE COALESCE(\"IKKKG\", '') <> '' AND "
                                   "\"IKKKG\" <> ")
                  + gruppeDerKasse.arg(QStringLiteral("k.\"IK\""))),
        QStringList());
    const QStringList fälle = werte(QStringLiteral("SELECT f.\"Nummer\" FROM \"FallKK\" f WHERE "
                                                   "COALESCE(f.\"IKKrankenkassenGruppe\", '') <> '' AND ")
        + gruppeDerKasse.arg(QStringLiteral("f.\"IKKK\"")) + QStringLiteral(" <> f.\"IKKrankenkassenGruppe\""));
    EXPECT_TRUE(fälle.isEmpty()) << fälle.size() << ": " << fälle.mid(0, 10).join(QLatin1Char(' ')).toStdString();
    for (const char* tabelle : {"NachrichtenZusatz302",
             "NachrichtenZusatz105",
             "NachrichtenZusatz300",
             "NachrichtenZusatz295",
             "NachrichtenZusatzASV",
             "NachrichtenZusatz115f",
             "NachrichtenZusatzDICM",
             "NachrichtenZusatzQS"}) {
        const Klasse* k = Schema::instance().tabelle(QString::fromUtf8(tabelle));
        ASSERT_TRUE(k) << tabelle;
        if (!k->spalte(QStringLiteral("KrankenkassenIK")))
            continue;
        for (const char* feld : {"IKKKG", "IKKrankenkassenGruppe", "KKGIK"}) {
            if (!k->spalte(QString::fromUtf8(feld)))
                continue;
            const QString f = QStringLiteral("z.\"") + QString::fromUtf8(feld) + QLatin1Char('"');
            const QStringList fremd = werte(QStringLiteral("SELECT z.\"KrankenkassenIK\" || ' ' || ") + f
                + QStringLiteral(" FROM \"") + QString::fromUtf8(tabelle) + QStringLiteral("\" z WHERE COALESCE(") + f
                + QStringLiteral(", '') <> '' AND ") + gruppeDerKasse.arg(QStringLiteral("z.\"KrankenkassenIK\""))
                + QStringLiteral(" <> ") + f);
            EXPECT_TRUE(fremd.isEmpty()) << tabelle << "." << feld << ": " << fremd.size() << " "
                                         << fremd.mid(0, 5).join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_P(DemoArten, JedeKassengruppeHatMitgliederIhrerArt)
{
    // Every insurer group of the installation's insurers gathers insurers, all of its own kind:
    // the northern substitute funds' group of the file traffic had none at any installation.
    const QStringList gruppen = demoKassengruppenIKs();
    ASSERT_GE(gruppen.size(), 7);
    for (const QString& ik : gruppen) {
        const QString mitglieder
            = QStringLiteral("SELECT k.\"IK\" FROM \"Krankenkasse\" k JOIN \"KrankenkassenGruppe\" g "
                             "ON g.\"Nummer\" = k.\"KrankenkassenGruppe\" WHERE g.\"IK\" = '")
            + ik + QLatin1Char('\'');
        EXPECT_FALSE(werte(mitglieder).isEmpty()) << ik.toStdString();
        EXPECT_EQ(werte(mitglieder
                      + QStringLiteral(" AND COALESCE(k.\"Kassenart\", '') <> COALESCE(g.\"KostenträgerArt\", "
                                       "k.\"Kassenart\")")),
            QStringList())
            << ik.toStdString();
        EXPECT_EQ(werte(mitglieder + QStringLiteral(" AND k.\"IKKKG\" <> g.\"IK\"")), QStringList())
            << ik.toStdString();
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT g.\"Name\" FROM \"Krankenkasse\" k JOIN \"KrankenkassenGruppe\" g ON "
                                   "g.\"Nummer\" = k.\"KrankenkassenGruppe\" WHERE k.\"IK\" = '107000071'")),
        QStringList {QStringLiteral("Ersatzkassen Nord")});
}

TEST_P(DemoArten, DieAOKGruppenDerKlinikHabenMitgliederUndAnschrift)
{
    // The clinic's two AOK groups of the office switch each gather an AOK insurer in the
    // rehabilitation procedures and have an address for the lists; they had neither.
    if (art() != Art::Rehaklinik) {
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"KrankenkassenGruppe\" WHERE \"IK\" LIKE '1095%'")), 0);
        return;
    }
    for (const auto& [ik, mitglied] :
        {std::pair {"109500001", "Musterkasse Nord"}, std::pair {"109500002", "AOK Musterland"}}) {
        const QString gruppe = QStringLiteral("(SELECT \"Nummer\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = '")
            + QString::fromUtf8(ik) + QStringLiteral("')");
        for (const char* spalte : {"KrankenkassenGruppe3014", "KrankenkassenGruppe3014XML"})
            EXPECT_EQ(werte(QStringLiteral("SELECT \"Name\" FROM \"Krankenkasse\" WHERE \"Kassenart\" = 'AOK' AND \"")
                          + QString::fromUtf8(spalte) + QStringLiteral("\" = ") + gruppe),
                QStringList {QString::fromUtf8(mitglied)})
                << ik << " " << spalte;
        EXPECT_EQ(werte(QStringLiteral("SELECT \"Name\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = '")
                      + QString::fromUtf8(ik)
                      + QStringLiteral("' AND COALESCE(\"Straße\", '') <> '' AND COALESCE(\"PLZ\", '') <> '' AND "
                                       "COALESCE(\"Ort\", '') <> ''"))
                      .size(),
            1)
            << ik;
    }
}

TEST_P(DemoArten, HybridUndEntlassungsberichtImStatusOkSindNichtLeer)
{
    // A hybrid-care invoice or a discharge report in status "O" passed its checks: the dialog
    // opens on more than a placeholder segment.
    for (const auto& [kennung, tabelle] :
        {std::pair {"115FRE", "Segment115F"}, std::pair {"EBE_RV11", "Segment3014XML"}}) {
        const QStringList leer
            = werte(QStringLiteral("SELECT n.\"Nummer\" FROM \"Nachricht\" n WHERE n.\"NachrichtStatus\" = "
                                   "'O' AND n.\"NachrichtenKennung\" = '")
                + QString::fromUtf8(kennung) + QStringLiteral("' AND (SELECT COUNT(*) FROM \"")
                + QString::fromUtf8(tabelle) + QStringLiteral("\" s WHERE s.\"Nachricht\" = n.\"Nummer\") < 2"));
        EXPECT_TRUE(leer.isEmpty()) << kennung << ": " << leer.join(QLatin1Char(',')).toStdString();
    }
}

TEST_P(DemoArten, Paragraph301SeitenUndIKsFolgenDerRichtung)
{
    // A section-301 message carries the sending side's IK as the sender's and the other side's as
    // the recipient's, as its side codes say by the installation's rule ("KH" its own side); the
    // information messages go one way: the insurer's from the insurer, the hospital's from it.
    const bool kasse = art() == Art::Krankenkasse;
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef nachricht = objekt(admin, QStringLiteral("Nachricht"));
    const QStringList häuser = werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\""));
    const QStringList kassen = werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\""));
    QSqlQuery n = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", SUBSTR(\"NachrichtenKennung\", 1, 4), \"Herkunft\" FROM \"Nachricht\" "
                       "WHERE SUBSTR(\"NachrichtenKennung\", 1, 4) IN ('AUFN', 'VERL', 'ENTL', 'RECH', 'MBEG', "
                       "'ZGUT', 'INKA', 'KHIN', 'KOUB', 'ZAHL', 'ANFM', 'KAIN', 'KANT')"));
    // Gathered first: the reads below use the same connection, which on PostgreSQL ended the
    // walk after the first message.
    std::vector<std::tuple<int, QString, QString>> nachrichten;
    while (n.next())
        nachrichten.emplace_back(n.value(0).toInt(), n.value(1).toString(), n.value(2).toString());
    int geprüft = 0;
    for (const auto& [nummer, typ, herkunft] : nachrichten) {
        const bool haus = (herkunft == QLatin1String("KH")) != kasse;
        const std::string nr = (QString::number(nummer) + QLatin1Char(' ') + typ).toStdString();
        if (typ == QLatin1String("KAIN") || typ == QLatin1String("INKA")) {
            EXPECT_EQ(haus, typ == QLatin1String("INKA")) << nr;
        }
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Segmente"), Variant(), true);
        invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        if (!a.named[1].value.isArray())
            continue;
        for (const Variant& seg : a.named[1].value.asArray()) {
            if (!seg.isArray() || seg.asArray().upperBound() < 5)
                continue;
            const QString tag = toText(seg.asArray().at(1));
            if (tag != QLatin1String("FKT") && tag != QLatin1String("9FKT"))
                continue;
            EXPECT_TRUE((haus ? häuser : kassen).contains(toText(seg.asArray().at(4)))) << nr;
            EXPECT_TRUE((haus ? kassen : häuser).contains(toText(seg.asArray().at(5)))) << nr;
            ++geprüft;
        }
    }
    if (art() != Art::Leistungserbringer) {
        EXPECT_GT(geprüft, 0);
    }
}

TEST_P(DemoArten, RehaXmlSeitenUndIKsFolgenDerRichtung)
{
    // A rehabilitation XML message's header names the sending side's IK first, then the
    // recipient's, as its side codes say by the installation's rule ("KH" its own side): the
    // clinic's is a hospital's, the payer's (an insurer or a pension insurer) none.
    const bool kasse = art() == Art::Krankenkasse;
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef nachricht = objekt(admin, QStringLiteral("Nachricht"));
    const QStringList häuser = werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\""));
    QSqlQuery n = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"NachrichtenKennung\", \"Herkunft\" FROM \"Nachricht\" WHERE "
                       "SUBSTR(\"NachrichtenKennung\", 4, 3) IN ('_KV', '_RV', '_MV') AND \"Herkunft\" <> "
                       "\"Empfänger\""));
    // Gathered first: the reads below use the same connection, which on PostgreSQL ends the
    // walk after the first message.
    std::vector<std::tuple<int, QString, QString>> nachrichten;
    while (n.next())
        nachrichten.emplace_back(n.value(0).toInt(), n.value(1).toString(), n.value(2).toString());
    int geprüft = 0;
    for (const auto& [nummer, kennung, herkunft] : nachrichten) {
        const bool haus = (herkunft == QLatin1String("KH")) != kasse;
        const std::string nr = (QString::number(nummer) + QLatin1Char(' ') + kennung).toStdString();
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(nummer)).name(QStringLiteral("Segmente"), Variant(), true);
        invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        if (!a.named[1].value.isArray())
            continue;
        for (const Variant& seg : a.named[1].value.asArray()) {
            if (!seg.isArray() || seg.asArray().upperBound() < 4 || !seg.asArray().at(1).isString()
                || seg.asArray().at(1).asString() != QLatin1String("KOP"))
                continue;
            const QString absender = toText(seg.asArray().at(3));
            const QString empfänger = toText(seg.asArray().at(4));
            if (absender.isEmpty() && empfänger.isEmpty())
                continue;
            EXPECT_EQ(häuser.contains(absender), haus) << nr << " " << absender.toStdString();
            EXPECT_EQ(häuser.contains(empfänger), !haus) << nr << " " << empfänger.toStdString();
            EXPECT_FALSE(absender.isEmpty() || empfänger.isEmpty()) << nr;
            ++geprüft;
        }
    }
    if (art() == Art::Rehaklinik || art() == Art::Krankenkasse) {
        EXPECT_GT(geprüft, 0);
    }
}

TEST_P(DemoArten, KennungenDerKatalogeUndSchluesselverzeichnisseEinmalig)
{
    // The server looks catalogues and key directories up regardless of case: two parts of the
    // demo that each bring one of the same identification hide one of them from the dialogs.
    for (const char* tabelle : {"KatalogDefinition", "SchluesselVerzeichnis"})
        EXPECT_EQ(werte(QStringLiteral("SELECT MIN(\"Kennung\") FROM \"") + QString::fromUtf8(tabelle)
                      + QStringLiteral("\" GROUP BY tessaro_fold(TRIM(\"Kennung\")) HAVING COUNT(*) > 1")),
            QStringList())
            << tabelle;
}

TEST(DemoArtText, CodesHinUndZurueck)
{
    for (Art a : {Art::Krankenhaus, Art::Krankenkasse, Art::Rehaklinik, Art::Leistungserbringer})
        EXPECT_EQ(demoArtAusText(demoArtText(a)), a);
    EXPECT_EQ(demoArtAusText(QStringLiteral(" kk ")), Art::Krankenkasse);
    EXPECT_FALSE(demoArtAusText(QStringLiteral("KG")));
    EXPECT_FALSE(demoArtAusText(QString()));
}

std::string name(const ::testing::TestParamInfo<std::tuple<servertest::Backend, Art>>& info)
{
    return servertest::backendName({std::get<0>(info.param), info.index})
        + demoArtText(std::get<1>(info.param)).toStdString();
}

TEST_P(DemoArten, JederMandantSiehtSeineNachrichtenUndFaelleUndKeineFremden)
{
    // The clients are the hospitals (at a provider the providers, kept as hospitals), at an
    // insurer the insurers. An insurer case belongs to the client of its hospital, at an insurer
    // to that of its insurer; a hospital case at an insurer to those of its insurer cases.
    const bool kasse = art() == Art::Krankenkasse;
    const QString tabelle = kasse ? QStringLiteral("\"Krankenkasse\"") : QStringLiteral("\"Krankenhaus\"");
    const QString ikSpalte = kasse ? QStringLiteral("IKKK") : QStringLiteral("IKKH");
    const QString kassenfallMandant = QStringLiteral("COALESCE((SELECT MIN(m.\"Nummer\") FROM ") + tabelle
        + QStringLiteral(" m WHERE m.\"IK\" = k.\"") + ikSpalte + QStringLiteral("\"), 0)");
    const QStringList mandanten = werte(QStringLiteral("SELECT DISTINCT \"Mandant\" FROM \"Nachricht\" ORDER BY 1"));
    ASSERT_GE(mandanten.size(), 2);
    // Files belong to the clients that own, send or receive them, logically or physically (the
    // files ready for fetching have only an owner): at an insurer to the insurer (the first of
    // an IK), elsewhere to the hospital of the IK, and a sending group's files to the client
    // that is the only hospital sending through it.
    struct Dateiklasse
    {
        const char* klasse;
        const char* tabelle;
        bool partner;
    };
    const Dateiklasse dateiklassen[] = {{"DateiInhausPartner", "DateiInhausPartner", true},
        {"DateiKomPartner", "DateiKommunikationsPartner", true},
        {"DateiAnIP", "DateiAnInhausPartner", false}};
    const auto eigeneGruppen = [](const QString& mandant) {
        return QStringLiteral("(SELECT g.\"Nummer\" FROM \"KrankenhausGruppe\" g WHERE g.\"Nummer\" > 0 AND EXISTS "
                              "(SELECT 1 FROM \"Krankenhaus\" h WHERE h.\"KrankenhausGruppeSendenKH\" = g.\"Nummer\" "
                              "AND h.\"Nummer\" = ")
            + mandant
            + QStringLiteral(
                ") AND NOT EXISTS (SELECT 1 FROM \"Krankenhaus\" a WHERE a.\"KrankenhausGruppeSendenKH\" = "
                "g.\"Nummer\" AND a.\"Nummer\" <> ")
            + mandant + QStringLiteral("))");
    };
    const auto dateienDes = [&](const Dateiklasse& d, const QString& mandant) {
        const QString t = QStringLiteral("\"") + QString::fromUtf8(d.tabelle) + QLatin1Char('"');
        QStringList spalten {QStringLiteral("EigentümerIK")};
        if (d.partner)
            spalten << QStringLiteral("AbsenderIK") << QStringLiteral("EmpfängerIK")
                    << QStringLiteral("PhysikalischerEmpfängerIK");
        QStringList oder;
        for (const QString& spalte : spalten) {
            if (!kasse)
                oder << QStringLiteral("d.\"") + spalte
                        + QStringLiteral("\" IN (SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"Nummer\" = ") + mandant
                        + QStringLiteral(" UNION SELECT \"IK\" FROM \"KrankenhausGruppe\" WHERE \"Nummer\" IN ")
                        + eigeneGruppen(mandant) + QLatin1Char(')');
            else
                oder << QStringLiteral("(SELECT MIN(m.\"Nummer\") FROM \"Krankenkasse\" m WHERE m.\"IK\" = d.\"")
                        + spalte + QStringLiteral("\") = ") + mandant;
        }
        return werte(QStringLiteral("SELECT d.\"Nummer\" FROM ") + t + QStringLiteral(" d WHERE ")
            + oder.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY 1"));
    };
    qint64 dateienGesehen = 0, gruppenDateienGesehen = 0;
    EXPECT_FALSE(mandanten.contains(QStringLiteral("0")));
    for (const QString& mandant : mandanten) {
        const std::string name = "Mandant " + mandant.toStdString();
        const QString eigene = QStringLiteral("(0, ") + mandant + QLatin1Char(')');
        Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
            {QStringLiteral(">") + mandant + QLatin1Char('>')});
        const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
        // The rows (number, second field) of a class as the clerk reads them.
        const auto lesen = [&](const QString& klasse, const QString& feld) {
            return callMethod(objekt(s, klasse),
                QStringLiteral("RecordSetLesen"),
                {Variant(SafeArray::of({Variant(QStringLiteral("Nummer")), Variant(feld)}, 1)),
                    Variant(QStringLiteral("WHERE Nummer > 0"))})
                .asArray();
        };
        const auto fremde = [](const SafeArray& zeilen, const QStringList& erlaubt) {
            qint64 n = 0;
            for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
                n += erlaubt.contains(toText(zeilen.at(i).asArray().at(2))) ? 0 : 1;
            return n;
        };

        // Messages: all of the client's, by condition and by number, and no other client's.
        const SafeArray nachrichten = lesen(QStringLiteral("Nachricht"), QStringLiteral("Mandant"));
        const QStringList eigeneNummern
            = werte(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Mandant\" = ") + mandant);
        EXPECT_EQ(nachrichten.upperBound(), eigeneNummern.size()) << name;
        EXPECT_EQ(fremde(nachrichten, {mandant}), 0) << name;
        std::vector<Variant> nummern;
        for (const QString& n : werte(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" ORDER BY 1")))
            nummern.emplace_back(n.toInt());
        const SafeArray übersicht = callMethod(objekt(s, QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(SafeArray::of(std::move(nummern), 1)),
                Variant(SafeArray::of({servertest::texte({"Nachricht", "Mandant"})}, 1))})
                                        .asArray();
        EXPECT_EQ(übersicht.upperBound(), eigeneNummern.size()) << name;
        // A message read by its number asks its own case only, with the list's answer.
        SitzungsDaten sitzung;
        sitzung.berechtigungMandant = QStringLiteral(">") + mandant + QLatin1Char('>');
        sitzung.kassenMandanten = kasse;
        EXPECT_EQ(werte(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE ")
                      + einzelnachrichtMandantenFilter(sitzung) + QStringLiteral(" ORDER BY 1")),
            werte(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE ") + nachrichtenMandantenFilter(sitzung)
                + QStringLiteral(" ORDER BY 1")))
            << name;
        const QString fremdeNachricht
            = werte(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"Mandant\" <> ") + mandant)
                  .value(0);
        for (const auto& [nummer, sichtbar] :
            {std::pair {eigeneNummern.value(0), true}, std::pair {fremdeNachricht, false}}) {
            Args a;
            a.positional = {Variant(nummer.toInt())};
            bool gelesen = true;
            try {
                invoke(objekt(s, QStringLiteral("Nachricht")), QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
            } catch (const AutomationError&) {
                gelesen = false;
            }
            EXPECT_EQ(gelesen, sichtbar) << name << " Nachricht " << nummer.toStdString();
        }

        // Cases: the insurer cases of the client, the hospital cases it has a part in.
        const QStringList eigeneIKs
            = werte(QStringLiteral("SELECT \"IK\" FROM ") + tabelle + QStringLiteral(" WHERE \"Nummer\" = ") + mandant);
        QStringList erlaubteIKs = eigeneIKs;
        for (const QString& ik : werte(QStringLiteral("SELECT DISTINCT k.\"") + ikSpalte
                 + QStringLiteral("\" FROM \"FallKK\" k WHERE ") + kassenfallMandant + QStringLiteral(" = 0")))
            erlaubteIKs << ik;
        const SafeArray kassenfälle = lesen(QStringLiteral("FallKK"), ikSpalte);
        EXPECT_EQ(kassenfälle.upperBound(),
            zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" k WHERE ") + kassenfallMandant + QStringLiteral(" IN ")
                + eigene))
            << name;
        EXPECT_EQ(fremde(kassenfälle, erlaubteIKs), 0) << name;
        const QString eigenerFall = kasse
            ? QStringLiteral("NOT EXISTS (SELECT 1 FROM \"FallKK\" k WHERE k.\"FallNr\" = f.\"Nummer\") OR EXISTS "
                             "(SELECT 1 FROM \"FallKK\" k WHERE k.\"FallNr\" = f.\"Nummer\" AND ")
                + kassenfallMandant + QStringLiteral(" IN ") + eigene + QLatin1Char(')')
            : QStringLiteral("COALESCE((SELECT MIN(m.\"Nummer\") FROM \"Krankenhaus\" m WHERE m.\"IK\" = f.\"IKKH\"), "
                             "0) IN ")
                + eigene;
        EXPECT_EQ(lesen(QStringLiteral("FallKH"), QStringLiteral("IKKH")).upperBound(),
            zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" f WHERE ") + eigenerFall))
            << name;
        EXPECT_EQ(werte(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE ")
                      + einzelfallKHMandantenFilter(sitzung) + QStringLiteral(" ORDER BY 1")),
            werte(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE ") + fallKHMandantenFilter(sitzung)
                + QStringLiteral(" ORDER BY 1")))
            << name;

        // Files: exactly the client's.
        for (const Dateiklasse& d : dateiklassen) {
            const SafeArray zeilen = lesen(QString::fromUtf8(d.klasse), QStringLiteral("EigentümerIK"));
            QStringList gesehen;
            for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
                gesehen << QString::number(toLong(zeilen.at(i).asArray().at(1)));
            std::sort(gesehen.begin(), gesehen.end(), [](const QString& a, const QString& b) {
                return a.toLongLong() < b.toLongLong();
            });
            EXPECT_EQ(gesehen, dateienDes(d, mandant)) << name << ' ' << d.klasse;
            dateienGesehen += gesehen.size();
        }
        // A search that names another client's file by its name or owner finds nothing: each
        // sending group's overall billing is its only hospital's, at an insurer its receiver's.
        const QStringList gruppenIKs = kasse
            ? QStringList()
            : werte(QStringLiteral("SELECT \"IK\" FROM \"KrankenhausGruppe\" WHERE \"Nummer\" IN ")
                + eigeneGruppen(mandant));
        const QStringList eigeneKassen = kasse
            ? werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" = ") + mandant)
            : QStringList();
        int gruppenDateien = 0;
        for (const QString& z : werte(QStringLiteral("SELECT \"Name\" || '|' || \"EigentümerIK\" || '|' || "
                                                     "\"EmpfängerIK\" FROM \"DateiKommunikationsPartner\" WHERE "
                                                     "\"Name\" LIKE 'GA%.302'"))) {
            const QStringList f = z.split(QLatin1Char('|'));
            const bool eigen = kasse ? eigeneKassen.contains(f[2]) : gruppenIKs.contains(f[1]);
            for (const QString& bedingung : {QStringLiteral("WHERE Name = '") + f[0] + QLatin1Char('\''),
                     QStringLiteral("WHERE EigentümerIK = '") + f[1] + QStringLiteral("' OR Nummer > 0")}) {
                const SafeArray zeilen = callMethod(objekt(s, QStringLiteral("DateiKomPartner")),
                    QStringLiteral("RecordSetLesen"),
                    {Variant(SafeArray::of({Variant(QStringLiteral("Name"))}, 1)), Variant(bedingung)})
                                             .asArray();
                bool gefunden = false;
                for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
                    gefunden = gefunden || toText(zeilen.at(i).asArray().at(1)) == f[0];
                EXPECT_EQ(gefunden, eigen) << name << ' ' << bedingung.toStdString();
            }
            gruppenDateien += eigen ? 1 : 0;
        }
        EXPECT_LE(gruppenDateien, 1) << name;
        gruppenDateienGesehen += gruppenDateien;
    }
    EXPECT_GT(dateienGesehen, 0);
    // The demo's sending groups send for two hospitals each: their files are no single clerk's
    // at a hospital; at an insurer each group's billing is its receiver's.
    if (kasse) {
        EXPECT_GE(gruppenDateienGesehen, 2);
    }
}

TEST_P(DemoArtDesVersicherers, BeimVersichererEntscheidenKasseUndKassenfall)
{
    Datenbank& db = Server::instanz().db();
    // An insurer case of insurer 1 and one of insurer 2 whose hospital case has no other.
    const auto kassenfall = [&](const char* ik) {
        return zahl(QStringLiteral("SELECT MIN(k.\"Nummer\") FROM \"FallKK\" k WHERE k.\"IKKK\" = '")
            + QString::fromUtf8(ik)
            + QStringLiteral("' AND NOT EXISTS (SELECT 1 FROM \"FallKK\" a WHERE a.\"FallNr\" = k.\"FallNr\" AND "
                             "a.\"IKKK\" <> k.\"IKKK\")"));
    };
    const qint64 eigenerKassenfall = kassenfall("101000015");
    const qint64 fremderKassenfall = kassenfall("102000026");
    ASSERT_GT(eigenerKassenfall, 0);
    ASSERT_GT(fremderKassenfall, 0);
    const auto fallDes = [&](qint64 kassenfall) {
        return zahl(
            QStringLiteral("SELECT \"FallNr\" FROM \"FallKK\" WHERE \"Nummer\" = ") + QString::number(kassenfall));
    };
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    db.ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE "
                                "\"Kennung\" = 'SACHBEARBEITER'"));
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));

    // A message is written for the insurer its segments name, not for the hospital of the same
    // number; one without an insurer's IK in the clerk's own case for his insurer.
    const auto schreiben = [](const ObjectRef& s, const char* kasse, qint64 kassenfall, qint64 fall) {
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(0), true)
            .name(QStringLiteral("NachrichtenKennung"), Variant("AUFN"))
            .name(QStringLiteral("NachrichtStatus"), Variant("S"))
            .name(QStringLiteral("FallNr"), Variant(int(fall)))
            .name(QStringLiteral("FallNrKK"), Variant(int(kassenfall)))
            .name(QStringLiteral("Segmente"),
                Variant(SafeArray::of({Variant::null(),
                    servertest::texte({"FKT", "FKT", "10", "01", "260100024", kasse ? kasse : "260100013"})})));
        invoke(objekt(s, QStringLiteral("Nachricht")), QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
        return qint64(toLong(a.named[0].value));
    };
    const auto mandant = [&](qint64 nr) {
        return zahl(QStringLiteral("SELECT \"Mandant\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nr));
    };
    EXPECT_EQ(mandant(schreiben(admin, "102000026", 0, 0)), 2);
    EXPECT_EQ(mandant(schreiben(klerk, nullptr, eigenerKassenfall, fallDes(eigenerKassenfall))), 1);
    EXPECT_THROW(schreiben(klerk, nullptr, fremderKassenfall, fallDes(fremderKassenfall)), AutomationError);

    // Messages whose segments name no client: the case and the insurer case decide.
    struct Fall
    {
        const char* name;
        qint64 kassenfall;
        qint64 fall;
        bool sichtbar;
    };
    const Fall fälle[] = {{"eigener Kassenfall", eigenerKassenfall, fallDes(eigenerKassenfall), true},
        {"fremder Kassenfall", fremderKassenfall, fallDes(fremderKassenfall), false},
        {"fremder Kassenfall im eigenen Fall", fremderKassenfall, fallDes(eigenerKassenfall), false},
        {"eigener Kassenfall ohne Fall", eigenerKassenfall, 0, true},
        {"fremder Fall ohne Kassenfall", 0, fallDes(fremderKassenfall), false},
        {"ohne Fall", 0, 0, true}};
    for (const Fall& f : fälle) {
        const qint64 nr = schreiben(admin, nullptr, f.kassenfall, f.fall);
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = 0, \"FallNr\" = ?, \"FallNrKK\" = ? WHERE "
                                    "\"Nummer\" = ?"),
            {f.fall > 0 ? QVariant(f.fall) : QVariant(),
                f.kassenfall > 0 ? QVariant(QString::number(f.kassenfall)) : QVariant(),
                nr});
        const SafeArray zeilen = callMethod(objekt(klerk, QStringLiteral("Nachricht")),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("Nummer"))}, 1)),
                Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nr))})
                                     .asArray();
        EXPECT_EQ(zeilen.upperBound() == 1, f.sichtbar) << f.name;
    }
}

TEST_P(DemoArtDesVersicherers, BeimVersichererGehoertDieDateiDerKasseDieSieSendetOderEmpfaengt)
{
    // The clerk of insurer 1 (101000015) reads files in; hospital 1 (260100013) has the number of
    // his insurer, insurer 2 is 102000026.
    Server::instanz().db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = "
                                                    "'NachrichtAnzeigen;NachrichtÄndern', \"BerechtigungMandant\" = "
                                                    "'>1' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    const ObjectRef klerk = anmelden(QStringLiteral("SACHBEARBEITER"));
    const auto einlesen = [&](const char* absender, const char* empfänger, bool speichern, qint32& datei) {
        const QString text = QStringLiteral("UNB+UNOC:3+%1+%2+260101:1200+4711'\r\nUNH+00001+AUFN:13:000:00'\r\n"
                                            "FKT+10+01+%1+%2'\r\nUNT+3+00001'\r\nUNZ+1+4711'\r\n")
                                 .arg(QLatin1String(absender), QLatin1String(empfänger));
        // The first call with the file, further ones while more messages follow.
        datei = 0;
        qint32 erste = 0;
        for (bool weiter = true, anfang = true; weiter; anfang = false) {
            Args a {Variant(false),
                Variant(speichern),
                Variant(anfang ? text : QString()),
                Variant(int(datei)),
                Variant(QStringLiteral("/daten/ein/KK0001.EDI")),
                Variant(QStringLiteral("301")),
                Variant(SafeArray::of({Variant("T3"), Variant(true)})),
                Variant(QString()),
                Variant(1)};
            for (size_t i = 2; i < 6; ++i)
                a.markByRef(i);
            const SafeArray kopf
                = invoke(klerk, QStringLiteral("Einlesen"), InvokeKind::Method, a).asArray().at(0).asArray();
            datei = toLong(a.positional[3]);
            if (anfang)
                erste = toLong(kopf.at(2));
            weiter = toBoolean(kopf.at(1));
        }
        return erste;
    };
    const struct
    {
        const char* absender;
        const char* empfänger;
        bool erlaubt;
    } dateien[] = {{"101000015", "260100013", true},
        {"260100013", "101000015", true},
        {"260100013", "102000026", false},
        {"102000026", "260100013", false}};
    for (const auto& d : dateien) {
        qint32 datei = 0;
        EXPECT_EQ(einlesen(d.absender, d.empfänger, false, datei) == -1, !d.erlaubt)
            << d.absender << " an " << d.empfänger;
    }
    // A file stored from a hospital to his insurer is among those he sees.
    qint32 datei = 0;
    einlesen("260100013", "101000015", true, datei);
    ASSERT_GT(datei, 0);
    const SafeArray zeilen = callMethod(objekt(klerk, QStringLiteral("DateiInhausPartner")),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant(QStringLiteral("Nummer"))}, 1)),
            Variant(QStringLiteral("WHERE Nummer = ") + QString::number(datei))})
                                 .asArray();
    EXPECT_EQ(zeilen.upperBound(), 1);
}

TEST_P(DemoArten, DerEingeschraenkteBenutzerAendertNurDieStammsaetzeSeinerMandanten)
{
    // The clients are hospitals, at an insurer insurers; the partner rows of the other kind stay
    // free to whoever may change them. Number 0 is a new row.
    const bool kasse = art() == Art::Krankenkasse;
    Server::instanz().db().ausführen(QStringLiteral(
        "UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenhausÄndern;KrankenkasseAnzeigen;"
        "KrankenkasseÄndern', \"BerechtigungMandant\" = '>1>' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const struct
    {
        const char* klasse;
        qint32 nummer;
        bool beimKrankenhaus;
        bool beimVersicherer;
    } fälle[] = {{"Krankenhaus", 1, true, true},
        {"Krankenhaus", 2, false, true},
        {"Krankenhaus", 0, false, true},
        {"Krankenkasse", 1, true, true},
        {"Krankenkasse", 2, true, false},
        {"Krankenkasse", 0, true, false}};
    for (const auto& f : fälle) {
        const QString klasse = QString::fromUtf8(f.klasse);
        const QString hinweis = QStringLiteral("geändert von Mandant 1, Satz ") + QString::number(f.nummer);
        if (f.nummer > 0) {
            ASSERT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"") + klasse + QStringLiteral("\" WHERE \"Nummer\" = ")
                          + QString::number(f.nummer)),
                1)
                << f.klasse << " " << f.nummer;
        }
        const ObjectRef o = objekt(s, klasse);
        callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(f.nummer))});
        callMethod(o, f.nummer > 0 ? QStringLiteral("Edit") : QStringLiteral("AddNew"));
        Args w;
        w.name(QStringLiteral("Hinweis"), Variant(hinweis));
        invoke(o, klasse + QStringLiteral("Schreiben"), InvokeKind::Method, w);
        const bool erlaubt = kasse ? f.beimVersicherer : f.beimKrankenhaus;
        QString fehler;
        try {
            callMethod(o, QStringLiteral("Update"));
        } catch (const AutomationError& e) {
            fehler = e.description();
        }
        EXPECT_EQ(fehler.isEmpty(), erlaubt) << f.klasse << " " << f.nummer << ": " << fehler.toStdString();
        if (!erlaubt) {
            EXPECT_EQ(fehler,
                klasse == QLatin1String("Krankenkasse")
                    ? QStringLiteral("Keine Berechtigung für die Krankenkassen dieses Mandanten.")
                    : QStringLiteral("Keine Berechtigung für die Krankenhäuser dieses Mandanten."));
        }
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"") + klasse + QStringLiteral("\" WHERE \"Hinweis\" = '")
                      + hinweis + QLatin1Char('\'')),
            erlaubt ? 1 : 0)
            << f.klasse << " " << f.nummer;
    }
}

TEST_P(DemoArten, DerEingeschraenkteBenutzerLoeschtKeineStammsaetzeFremderMandanten)
{
    // The row of another client is refused before anything is deleted; the partner rows of the
    // other kind are not the clients' and are not asked.
    const bool kasse = art() == Art::Krankenkasse;
    Server::instanz().db().ausführen(QStringLiteral(
        "UPDATE \"Benutzer\" SET \"Rechte\" = 'KrankenhausAnzeigen;KrankenhausÄndern;KrankenkasseAnzeigen;"
        "KrankenkasseÄndern', \"BerechtigungMandant\" = '>1>' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    const QString klasse = kasse ? QStringLiteral("Krankenkasse") : QStringLiteral("Krankenhaus");
    const QString andere = kasse ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse");
    const QString anzahl
        = QStringLiteral("SELECT COUNT(*) FROM \"") + klasse + QStringLiteral("\" WHERE \"Nummer\" = 2");
    ASSERT_EQ(zahl(anzahl), 1);
    QString fehler;
    try {
        callMethod(objekt(s, klasse), QStringLiteral("Delete"), {Variant(2)});
    } catch (const AutomationError& e) {
        fehler = e.description();
    }
    EXPECT_EQ(fehler,
        kasse ? QStringLiteral("Keine Berechtigung für die Krankenkassen dieses Mandanten.")
              : QStringLiteral("Keine Berechtigung für die Krankenhäuser dieses Mandanten."));
    EXPECT_EQ(zahl(anzahl), 1);
    fehler.clear();
    try {
        callMethod(objekt(s, andere), QStringLiteral("Delete"), {Variant(2)});
    } catch (const AutomationError& e) {
        fehler = e.description();
    }
    EXPECT_FALSE(fehler.startsWith(QStringLiteral("Keine Berechtigung für die"))) << fehler.toStdString();
}

/// The error of a call, "" when it succeeds.
template <class F> QString fehlerVon(F&& f)
{
    try {
        f();
    } catch (const AutomationError& e) {
        return e.description();
    }
    return {};
}

TEST_P(DemoArten, DieProduktionsaufnahmeGehoertDemKrankenhausBeimVersichererDerKassengruppe)
{
    // Where the clients are hospitals, a row is the client's of its hospital; at an insurer the
    // hospitals are partners and a row is the client's whose insurer names its group.
    const bool kasse = art() == Art::Krankenkasse;
    Datenbank& db = Server::instanz().db();
    const QString gruppeA = QStringLiteral("109000093");
    const QString gruppeB = QStringLiteral("109999990");
    ASSERT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"KrankenkassenGruppe\" WHERE \"IK\" = '109000093'")), 1);
    db.ausführen(QStringLiteral("INSERT INTO \"KrankenkassenGruppe\" (\"Nummer\", \"IK\", \"Name\") VALUES (?, ?, "
                                "'Fremde Gruppe')"),
        {qlonglong(db.neueNummer(QStringLiteral("KrankenkassenGruppe"))), gruppeB});
    db.ausführen(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe302\" = (SELECT \"Nummer\" FROM "
                                "\"KrankenkassenGruppe\" WHERE \"IK\" = '109000093') WHERE \"Nummer\" = 1"));
    const QString kh1 = werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"Nummer\" = 1")).value(0);
    const QString kh2 = werte(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"Nummer\" = 2")).value(0);
    ASSERT_FALSE(kh1.isEmpty() || kh2.isEmpty());
    const struct
    {
        const QString& gruppe;
        const QString& kh;
        bool beimKrankenhaus;
        bool beimVersicherer;
    } zeilen[] = {{gruppeA, kh1, true, true},
        {gruppeA, kh2, false, true},
        {gruppeB, kh1, true, false},
        {gruppeB, kh2, false, false}};
    db.ausführen(QStringLiteral("DELETE FROM \"ProduktionsAufnahme\""));
    std::vector<qint32> nummern;
    for (const auto& z : zeilen) {
        nummern.push_back(db.neueNummer(QStringLiteral("ProduktionsAufnahme")));
        db.ausführen(QStringLiteral("INSERT INTO \"ProduktionsAufnahme\" (\"Nummer\", \"Kennung\", "
                                    "\"Gesetzesvorlage\", \"IKKrankenkassenGruppe\", \"IKKH\", \"IsAktiv\", "
                                    "\"TestVerfahren\") VALUES (?, ?, 1, ?, ?, ?, 0)"),
            {qlonglong(nummern.back()),
                z.gruppe + QLatin1Char('.') + z.kh + QStringLiteral(".§301 Abs 1 SGB V"),
                z.gruppe,
                z.kh,
                db.schreiben(Variant(false), Spaltentyp::Boolean)});
    }
    const ObjectRef s = klerkDesMandanten1();
    // The group's record shows the rows of the clerk's clients only.
    for (const QString& gruppe : {gruppeA, gruppeB}) {
        const ObjectRef g = objekt(s, QStringLiteral("Krankenkassengruppe"));
        callMethod(
            g, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '") + gruppe + QLatin1Char('\''))});
        Args a;
        a.positional.assign(33, Variant());
        for (size_t i = 0; i < 33; ++i)
            a.markByRef(i);
        invoke(g, QStringLiteral("KrankenkassenGruppeLesen"), InvokeKind::Method, a);
        ASSERT_TRUE(a.positional[23].isArray());
        qint32 erwartet = 0;
        for (const auto& z : zeilen)
            erwartet += z.gruppe == gruppe && (kasse ? z.beimVersicherer : z.beimKrankenhaus) ? 1 : 0;
        EXPECT_EQ(a.positional[23].asArray().upperBound(), erwartet) << gruppe.toStdString();
    }
    // The intake program lists and reads the rows of the clerk's clients only, by the rule of
    // its writes.
    const SafeArray liste = callMethod(objekt(s, QStringLiteral("ProduktionsAufnahme")),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant(QStringLiteral("Nummer"))}, 1)), Variant(QStringLiteral("ORDER BY Nummer"))})
                                .asArray();
    QList<qint32> gelistet;
    for (qint32 r = 1; r <= liste.upperBound(); ++r)
        gelistet << toLong(liste.at(r).asArray().at(1));
    QList<qint32> eigene;
    for (size_t i = 0; i < std::size(zeilen); ++i)
        if (kasse ? zeilen[i].beimVersicherer : zeilen[i].beimKrankenhaus)
            eigene << nummern[i];
    EXPECT_EQ(gelistet, eigene);
    // It changes the rows of the clerk's clients; another client's row it neither finds, nor
    // deletes, nor stores anew.
    for (size_t i = 0; i < std::size(zeilen); ++i) {
        const auto& z = zeilen[i];
        const bool erlaubt = kasse ? z.beimVersicherer : z.beimKrankenhaus;
        const std::string name = (z.gruppe + QLatin1Char('/') + z.kh).toStdString();
        const auto schreiben = [&](const ObjectRef& o) {
            callMethod(o,
                QStringLiteral("ProduktionsAufnahmeSchreiben"),
                {Variant(z.gruppe + QLatin1Char('.') + z.kh + QStringLiteral(".§301 Abs 1 SGB V")),
                    Variant(1),
                    Variant(z.gruppe),
                    Variant(z.kh),
                    Variant::missing(),
                    Variant(true),
                    Variant::date(45292.0),
                    Variant(0)});
            callMethod(o, QStringLiteral("Update"));
        };
        const ObjectRef o = objekt(s, QStringLiteral("ProduktionsAufnahme"));
        callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummern[i]))});
        EXPECT_EQ(fehlerVon([&] {
            callMethod(o, QStringLiteral("Edit"));
            schreiben(o);
        }),
            erlaubt ? QString() : QStringLiteral("Es ist kein aktueller Datensatz vorhanden."))
            << name;
        QSqlQuery q
            = db.ausführen(QStringLiteral("SELECT \"IsAktiv\" FROM \"ProduktionsAufnahme\" WHERE \"Nummer\" = ?"),
                {qlonglong(nummern[i])});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(toBoolean(db.lesen(q.value(0), Spaltentyp::Boolean)), erlaubt) << name;
        if (erlaubt)
            continue;
        EXPECT_EQ(fehlerVon([&] { callMethod(o, QStringLiteral("Delete"), {Variant(nummern[i])}); }),
            QStringLiteral("Keine Berechtigung für den Datensatz ") + QString::number(nummern[i])
                + QStringLiteral(" der Tabelle ProduktionsAufnahme."))
            << name;
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"ProduktionsAufnahme\" WHERE \"Nummer\" = ")
                      + QString::number(nummern[i])),
            1)
            << name;
        const ObjectRef neu = objekt(s, QStringLiteral("ProduktionsAufnahme"));
        callMethod(neu, QStringLiteral("AddNew"));
        EXPECT_EQ(fehlerVon([&] { schreiben(neu); }),
            QStringLiteral("Sie haben keine Berechtigung für den Mandanten ") + (kasse ? z.gruppe : z.kh)
                + QLatin1Char('.'))
            << name;
    }
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"ProduktionsAufnahme\"")), qint64(std::size(zeilen)));
}

TEST_P(DemoArten, BeimVersichererSindLeistungserbringerUndGesamtabrechnungsgruppenPartner)
{
    // Where the clients are hospitals, the clerk sees the providers and §302 groups of his
    // hospitals; at an insurer they are partners and he sees all of them.
    const bool kasse = art() == Art::Krankenkasse;
    const ObjectRef s = klerkDesMandanten1();
    const struct
    {
        const char* klasse;
        const char* tabelle;
        const char* desMandanten1;
    } klassen[] = {{"Leistungserbringer", "Leistungserbringer", "\"KrankenhausNr\" = 1"},
        {"KrankenhausGruppe302",
            "KrankenhausGruppe302",
            "\"Nummer\" IN (SELECT \"KrankenhausGruppeSendenKH\" FROM \"Krankenhaus\" WHERE \"Nummer\" = 1)"}};
    for (const auto& k : klassen) {
        const QString tabelle = QStringLiteral("\"") + QString::fromUtf8(k.tabelle) + QLatin1Char('"');
        const qint64 alle
            = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle + QStringLiteral(" WHERE \"Nummer\" > 0"));
        const qint64 eigene = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle
            + QStringLiteral(" WHERE \"Nummer\" > 0 AND ") + QString::fromUtf8(k.desMandanten1));
        const SafeArray zeilen = callMethod(objekt(s, QString::fromUtf8(k.klasse)),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("Nummer"))}, 1)),
                Variant(QStringLiteral("WHERE Nummer > 0"))})
                                     .asArray();
        EXPECT_EQ(zeilen.upperBound(), kasse ? alle : eigene) << k.klasse;
        if (kasse) {
            EXPECT_GT(alle, eigene) << k.klasse;
        }
    }
}

TEST_P(DemoArten, DerEingeschraenkteBenutzerLiestUndBeantragtSchluesselNurFuerSeineMandanten)
{
    // A data centre is the client's whose in-house partner names it: at a hospital the sending
    // group of his hospital, at an insurer his insurer. Key jobs are the clerk's only for his
    // clients' data centres, and at an insurer only for his insurers; at a hospital insurers
    // are partners.
    const bool kasse = art() == Art::Krankenkasse;
    Datenbank& db = Server::instanz().db();
    const QStringList rz
        = werte(QStringLiteral("SELECT \"Nummer\" FROM \"Rechenzentrum\" WHERE \"Nummer\" > 0 ORDER BY 1"));
    ASSERT_GE(rz.size(), 2);
    db.ausführen(QStringLiteral("UPDATE \"InhausPartner\" SET \"RechenZentrumNr\" = NULL"));
    db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = NULL"));
    const qint32 partner = db.neueNummer(QStringLiteral("InhausPartner"));
    const QString eigenesIK = werte(QStringLiteral("SELECT \"IK\" FROM \"")
        + (kasse ? QStringLiteral("Krankenkasse") : QStringLiteral("KrankenhausGruppe"))
        + QStringLiteral("\" WHERE \"Nummer\" > 0 ORDER BY \"Nummer\""))
                                  .value(0);
    db.ausführen(QStringLiteral("INSERT INTO \"InhausPartner\" (\"Nummer\", \"IK\", \"Name\", \"RechenZentrumNr\") "
                                "VALUES (?, ?, 'Eigener Partner', ?)"),
        {qlonglong(partner), eigenesIK, rz[0].toLongLong()});
    db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = ? WHERE \"Nummer\" = 1"),
        {qlonglong(partner)});
    const ObjectRef s = klerkDesMandanten1();
    const QString keinRZ
        = QStringLiteral("Keine Berechtigung für dieses Rechenzentrum: es gehört zu keinem Ihrer Mandanten.");
    for (qsizetype i = 0; i < 2; ++i) {
        const ObjectRef o = objekt(s, QStringLiteral("RechenZentrum"));
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + rz[i])});
        Args a;
        a.name(QStringLiteral("sIK"), Variant(QString()));
        EXPECT_EQ(fehlerVon([&] { invoke(o, QStringLiteral("RechenZentrumLesen"), InvokeKind::Method, a); }),
            i == 0 ? QString() : keinRZ)
            << "Rechenzentrum " << rz[i].toStdString();
        EXPECT_EQ(fehlerVon([&] { callMethod(o, QStringLiteral("SchlüsselBeantragen")); }), i == 0 ? QString() : keinRZ)
            << "Rechenzentrum " << rz[i].toStdString();
    }
    for (const char* nummer : {"1", "2"}) {
        const QString ik = werte(
            QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" = ") + QString::fromUtf8(nummer))
                               .value(0);
        ASSERT_FALSE(ik.isEmpty());
        const ObjectRef o = objekt(s, QStringLiteral("Krankenkasse"));
        letProperty(o, QStringLiteral("IK"), Variant(ik));
        const bool erlaubt = !kasse || QLatin1String(nummer) == QLatin1String("1");
        for (const char* aktion : {"SchlüsselBeantragen", "SchlüsselAbholen", "CoCoNetSchlüsselÜbernehmen"})
            EXPECT_EQ(fehlerVon([&] { callMethod(o, QString::fromUtf8(aktion)); }),
                erlaubt ? QString() : QStringLiteral("Keine Berechtigung für die Krankenkassen dieses Mandanten."))
                << "Krankenkasse " << nummer << ' ' << aktion;
    }
}

TEST_P(DemoArten, SchluesselaktionenAmInhauspartnerNurFuerDieMandantenDesBenutzers)
{
    const auto [eigenesIK, fremdesIK] = inhauspartnerDerMandanten1Und2();
    ASSERT_FALSE(eigenesIK.isEmpty() || fremdesIK.isEmpty());
    const ObjectRef s = klerkDesMandanten1();
    const QString verweigert
        = QStringLiteral("Keine Berechtigung für diesen Inhauspartner: er gehört zu keinem Ihrer Mandanten.");
    const qint64 aufträge = zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    qint64 erlaubte = 0;
    for (const auto& [ik, erlaubt] :
        {std::pair {eigenesIK, true}, std::pair {fremdesIK, false}, std::pair {QStringLiteral("999999990"), false}}) {
        for (const bool amSatz : {false, true}) {
            const ObjectRef o = objekt(s, QStringLiteral("InhausPartner"));
            if (amSatz)
                callMethod(
                    o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '") + ik + QLatin1Char('\''))});
            else
                letProperty(o, QStringLiteral("IK"), Variant(ik));
            for (const char* aktion : {"SchlüsselBeantragen",
                     "SchlüsselAbholen",
                     "CoCoNetSchlüsselÜbernehmen",
                     "ZertifikatSchlüsselAusDateiEinlesen"}) {
                const QString name = QString::fromUtf8(aktion);
                const std::vector<Variant> argumente = name.endsWith(QLatin1String("Einlesen"))
                    ? std::vector<Variant> {Variant(QStringLiteral("-----BEGIN CERTIFICATE-----"))}
                    : std::vector<Variant> {};
                const QString fehler = fehlerVon([&] { callMethod(o, name, argumente); });
                // Another client's partner is not read, and an IK no in-house partner has gives no
                // record: there is none to act on.
                if (amSatz && !erlaubt)
                    EXPECT_FALSE(fehler.isEmpty()) << aktion;
                else
                    EXPECT_EQ(fehler, erlaubt ? QString() : verweigert)
                        << ik.toStdString() << ' ' << amSatz << ' ' << aktion;
                erlaubte += erlaubt ? 1 : 0;
            }
            // So are its standing orders started: the clerk's partner has none of that key.
            if (amSatz && erlaubt) {
                EXPECT_EQ(fehlerVon([&] {
                    callMethod(o, QStringLiteral("DauerauftragSofortStarten"), {Variant(QStringLiteral("KEINER"))});
                }),
                    QStringLiteral("Der Dauerauftrag 'KEINER' ist für diesen Partner nicht eingerichtet."))
                    << ik.toStdString();
                // And so is its record changed.
                EXPECT_EQ(fehlerVon([&] {
                    callMethod(o, QStringLiteral("Edit"));
                    letProperty(o, QStringLiteral("Name"), Variant(QStringLiteral("Geändert")));
                    callMethod(o, QStringLiteral("Update"));
                }),
                    QString())
                    << ik.toStdString();
            }
            // Another client's partner, named by its number, is neither deleted nor changed.
            if (amSatz && ik == fremdesIK) {
                const Variant nummer(
                    int(zahl(QStringLiteral("SELECT \"Nummer\" FROM \"InhausPartner\" WHERE \"IK\" = '") + ik
                        + QLatin1Char('\''))));
                EXPECT_FALSE(fehlerVon([&] { callMethod(o, QStringLiteral("Delete"), {nummer}); }).isEmpty());
                EXPECT_FALSE(fehlerVon([&] {
                    callMethod(o,
                        QStringLiteral("FelderUpdaten"),
                        {nummer, Variant(SafeArray::of({Variant("Name"), Variant("Geändert")}, 1))});
                }).isEmpty());
            }
            if (amSatz && ik != QLatin1String("999999990")) {
                EXPECT_EQ(werte(QStringLiteral("SELECT \"Name\" FROM \"InhausPartner\" WHERE \"IK\" = '") + ik
                              + QLatin1Char('\''))
                              .value(0),
                    erlaubt ? QStringLiteral("Geändert") : QStringLiteral("Inhauspartner"))
                    << ik.toStdString();
            }
        }
    }
    // Only the allowed actions stored their jobs.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), aufträge + erlaubte);
}

/// The lists and record reads of the in-house partners show a clerk limited to some clients only
/// his clients' partners, by the rule of their writes; an unlimited user sees every one.
TEST_P(DemoArten, InhauspartnerLiestNurDerMandantDesPartners)
{
    const auto [eigenesIK, fremdesIK] = inhauspartnerDerMandanten1Und2();
    ASSERT_FALSE(eigenesIK.isEmpty() || fremdesIK.isEmpty());
    const QString beide
        = QStringLiteral("IK IN ('") + eigenesIK + QStringLiteral("', '") + fremdesIK + QStringLiteral("')");
    for (const auto& [benutzer, gesehen] : {std::pair {"SACHBEARBEITER", QStringList {eigenesIK}},
             std::pair {"ADMIN", QStringList {eigenesIK, fremdesIK}}}) {
        SCOPED_TRACE(benutzer);
        const ObjectRef s = QByteArray(benutzer) == "ADMIN" ? anmelden(QStringLiteral("ADMIN")) : klerkDesMandanten1();
        const ObjectRef o = objekt(s, QStringLiteral("InhausPartner"));
        // The list.
        callMethod(o, QStringLiteral("OpenRecordSet"), {Variant(beide), Variant(QStringLiteral("IK")), Variant(true)});
        QStringList liste;
        while (!toBoolean(getProperty(o, QStringLiteral("EOF")))) {
            liste << toText(getProperty(o, QStringLiteral("IK"))).trimmed();
            callMethod(o, QStringLiteral("MoveNext"));
        }
        callMethod(o, QStringLiteral("CloseRecordSet"));
        EXPECT_EQ(liste, gesehen);
        // The reads of rows and fields.
        const SafeArray zeilen = callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("IK"))}, 1)),
                Variant(QStringLiteral("WHERE ") + beide + QStringLiteral(" ORDER BY IK"))})
                                     .asArray();
        QStringList gelesen;
        for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
            gelesen << toText(zeilen.at(i).asArray().at(1)).trimmed();
        EXPECT_EQ(gelesen, gesehen);
        const Variant name = callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant("Name"), Variant(QStringLiteral("WHERE IK = '") + fremdesIK + QLatin1Char('\''))});
        EXPECT_EQ(toText(name), gesehen.contains(fremdesIK) ? QStringLiteral("Inhauspartner") : QString());
        callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("IK = '") + fremdesIK + QLatin1Char('\''))});
        EXPECT_EQ(toBoolean(getProperty(o, QStringLiteral("EOF"))), !gesehen.contains(fremdesIK));
        callMethod(o, QStringLiteral("CloseRecordSet"));
    }
}

TEST_P(DemoArten, DieNotizEinerPartnerdateiLiestNurDerMandantDerDatei)
{
    Datenbank& db = Server::instanz().db();
    const ObjectRef s = klerkDesMandanten1();
    const SafeArray eigene = callMethod(objekt(s, QStringLiteral("DateiKomPartner")),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant(QStringLiteral("Nummer"))}, 1)), Variant(QStringLiteral("WHERE Nummer > 0"))})
                                 .asArray();
    ASSERT_GE(eigene.upperBound(), 1);
    const qint32 eigeneDatei = toLong(eigene.at(1).asArray().at(1));
    QStringList gesehen;
    for (qint32 i = 1; i <= eigene.upperBound(); ++i)
        gesehen << QString::number(toLong(eigene.at(i).asArray().at(1)));
    const QStringList fremde = werte(QStringLiteral("SELECT \"Nummer\" FROM \"DateiKommunikationsPartner\" WHERE "
                                                    "\"Nummer\" NOT IN (")
        + gesehen.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY 1"));
    ASSERT_FALSE(fremde.isEmpty());
    for (const auto& [datei, erlaubt] :
        {std::pair {qlonglong(eigeneDatei), true}, std::pair {fremde[0].toLongLong(), false}}) {
        const qint32 text = db.neueNummer(QStringLiteral("Texte"));
        db.ausführen(
            QStringLiteral("INSERT INTO \"Texte\" (\"Nummer\", \"Text\") VALUES (?, 'Notiz')"), {qlonglong(text)});
        db.ausführen(
            QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"Hinweistext\" = ? WHERE \"Nummer\" = ?"),
            {qlonglong(text), datei});
        EXPECT_EQ(fehlerVon([&] {
            callMethod(objekt(s, QStringLiteral("Texte")), QStringLiteral("TextLesen"), {Variant(text)});
        }),
            erlaubt ? QString()
                    : QStringLiteral("Keine Berechtigung für den Text ") + QString::number(text)
                    + QStringLiteral(" eines anderen Mandanten."))
            << "Datei " << datei;
    }
}

/// A fault the demo shows on purpose: the receipts' overview lists receipts with a short sender
/// IK, the hospital information a text line longer than its segment.
bool gezeigterFehler(const QString& variante, const Variant& fehler)
{
    const QString tag = toText(fehler.asArray().at(2));
    return (variante == QLatin1String("MELD") && tag == QLatin1String("FKT"))
        || (variante == QLatin1String("KHIN16") && tag == QLatin1String("IFT"));
}

TEST_P(DemoArten, JedeDemonachrichtBestehtDiePrüfungDesServers)
{
    // Every message of the installation's demo passes the server's own check of its variant, but
    // for the faults it is made to show.
    Datenbank& db = Server::instanz().db();
    QSqlQuery q = db.ausführen(QStringLiteral(
        "SELECT n.\"Nummer\", v.\"Name\", n.\"SegmentTabellen\", n.\"SegmentePlatzhalter\", g.\"Name\" FROM "
        "\"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = n.\"NachrichtenTypVariante\" JOIN "
        "\"GesetzesVorlage\" g ON g.\"Nummer\" = v.\"GesetzesVorlage\" ORDER BY n.\"Nummer\""));
    // The rows are read whole first: a forward-only query loses its rows on PostgreSQL while the
    // segments are read.
    struct Zeile
    {
        qint32 nummer;
        QString variante, tabellen, verfahren;
        int platzhalter;
    };
    std::vector<Zeile> zeilen;
    while (q.next())
        zeilen.push_back({q.value(0).toInt(),
            q.value(1).toString(),
            q.value(2).toString(),
            q.value(4).toString(),
            q.value(3).toInt()});
    QStringList fehlerhaft;
    QSet<QString> verfahren;
    int geprüft = 0;
    for (const Zeile& z : zeilen) {
        const Variant segmente = platform::server::segmente::lesen(
            db, z.nummer, z.tabellen.split(QLatin1Char(';'), Qt::SkipEmptyParts), z.platzhalter);
        std::vector<Variant> fehler = nachrichtPrüfen(z.nummer, z.variante, segmente);
        std::erase_if(fehler, [&z](const Variant& f) { return gezeigterFehler(z.variante, f); });
        ++geprüft;
        verfahren.insert(z.verfahren);
        if (!fehler.empty())
            fehlerhaft << QString::number(z.nummer) + QLatin1Char(' ') + z.variante + QStringLiteral(": ")
                    + toText(fehler.front().asArray().at(2)) + QLatin1Char(' ')
                    + toText(fehler.front().asArray().at(5));
    }
    EXPECT_GT(geprüft, 0);
    // The private insurers' messages are in every kind of installation's demo.
    EXPECT_TRUE(verfahren.contains(QStringLiteral("PKV 301")));
    EXPECT_TRUE(fehlerhaft.isEmpty()) << fehlerhaft.size() << " von " << geprüft << ":\n"
                                      << fehlerhaft.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

TEST_P(DemoArtDesVersicherers, BeimVersichererNennenSeineInhausdateienIhrVerfahren)
{
    // The insurer's in-house files to its data centre name the procedure the file dialog shows.
    EXPECT_GT(
        zahl(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\" WHERE \"EigentümerIK\" = '101000015'")), 0);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\" d WHERE d.\"EigentümerIK\" = "
                                  "'101000015' AND NOT EXISTS (SELECT 1 FROM \"Verfahren\" v WHERE v.\"Nummer\" = "
                                  "d.\"VerfahrenNr\")")),
        0);
}

TEST_P(DemoArten, JedesHausUndJedeKasseHatEineGanzeAnschrift)
{
    // Lists, partner forms and the heads of prints name street, postcode and town of every
    // hospital, clinic and insurer of the demo.
    for (const char* tabelle : {"Krankenhaus", "Krankenkasse"})
        EXPECT_EQ(werte(QStringLiteral("SELECT \"IK\" FROM \"") + QString::fromUtf8(tabelle)
                      + QStringLiteral("\" WHERE COALESCE(\"Straße\", '') = '' OR COALESCE(\"PLZ\", '') = '' OR "
                                       "COALESCE(\"Ort\", '') = '' ORDER BY \"IK\""))
                      .join(QLatin1Char(' '))
                      .toStdString(),
            "")
            << tabelle;
}

INSTANTIATE_TEST_SUITE_P(Arten,
    DemoArten,
    ::testing::Combine(::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
        ::testing::Values(Art::Krankenhaus, Art::Krankenkasse, Art::Rehaklinik, Art::Leistungserbringer)),
    name);
INSTANTIATE_TEST_SUITE_P(Arten,
    DemoArtenMitKrankenhausfaellen,
    ::testing::Combine(::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
        ::testing::Values(Art::Krankenhaus, Art::Krankenkasse, Art::Rehaklinik)),
    name);
INSTANTIATE_TEST_SUITE_P(Arten,
    DemoArtDesVersicherers,
    ::testing::Combine(::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
        ::testing::Values(Art::Krankenkasse)),
    name);

} // namespace
