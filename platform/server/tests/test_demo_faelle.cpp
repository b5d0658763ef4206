// SPDX-License-Identifier: GPL-3.0-or-later
// The demo hospital installation: partners, cases and messages of three procedures in every
// status, readable through the members the dialogs use.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

namespace
{

using namespace platform::automation;
using namespace platform::server;

// Each test below runs once per backend listed at the end of the file. Many of them first pick a
// row with direct SQL through zahl, then reach the same data through a signed-in session and the
// automation objects, so the expected value and the answer come by different routes. The
// identifiers in the SQL are quoted because PostgreSQL folds unquoted names to lower case.
class DemoFälle : public servertest::ServerTest
{
protected:
    // Only the extent of the demo is chosen here and demoArt keeps its default. The IKs, names and
    // counts expected below belong to the data which that default sets up.
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
    // Returns the first column of the first row as an integer, or -1 when the query yields no row.
    // An aggregate such as MIN yields a row even when nothing matches; its NULL then converts to
    // 0. Callers that go on with a MIN result therefore test for greater than 0, which catches
    // both outcomes.
    qint64 zahl(const QString& sql)
    {
        QSqlQuery q = Server::instanz().db().ausführen(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
};

TEST_P(DemoFälle, HältFälleUndNachrichtenDreierVerfahren)
{
    // Apart from the comparison of the two case tables, these are lower bounds, so demo data may
    // be added without touching them, while a table that was left unfilled fails.
    EXPECT_GE(zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\"")), 300);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\"")),
        zahl(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\"")));
    EXPECT_GE(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), 2000);
    EXPECT_GE(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Krankenkasse\"")), 8);
    EXPECT_GE(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Krankenhaus\"")), 4);
    EXPECT_GE(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Leistungserbringer\"")), 5);
    // §301, §302 and §105 messages, each status letter at least once.
    for (const char* variante : {"AUFN", "ENTL", "RECH", "KOUB", "SLLA", "SLGA", "PLAA", "PLGA"})
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = '")
                      + QString::fromUtf8(variante) + QLatin1Char('\'')),
            0)
            << variante;
    // The same fourteen letters are listed again in the directory check below. A new status letter
    // has to go into both strings, otherwise it is checked in the messages but not in the
    // directory, or the other way round.
    for (QChar status : QStringLiteral("DFRMCESLOGHVNP"))
        EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtStatus\" = '") + status
                      + QLatin1Char('\'')),
            0)
            << status.toLatin1();
    // The key directory "NachrichtStatus" (the lists' status texts, the rules form's message rows)
    // names every status letter the demo's messages carry, as the session hands it out.
    {
        // This part signs in as AUSKUNFT, not as ADMIN like the other sessions here, so the
        // directory has to be readable for that user too.
        const ObjectRef sitzung = anmelden(QStringLiteral("AUSKUNFT"));
        Args frage {Variant(SafeArray::of({Variant(QStringLiteral("NachrichtStatus"))}, 1))};
        const Variant liste = invoke(sitzung, QStringLiteral("SchluesselListe"), InvokeKind::Method, frage);
        ASSERT_TRUE(liste.isArray());
        ASSERT_GE(liste.asArray().upperBound(), 1);
        // Each entry of the answer pairs the directory's name in element 0 with its rows in
        // element 1, and the letter is element 1 of a row. The letters are gathered into one
        // string before comparing, so the order of the rows does not matter and additional letters
        // in the directory are accepted.
        const SafeArray& verzeichnis = liste.asArray().at(1).asArray();
        EXPECT_EQ(verzeichnis.at(0), Variant(QStringLiteral("NachrichtStatus")));
        QString buchstaben;
        const SafeArray& werte = verzeichnis.at(1).asArray();
        for (qint32 i = 1; i <= werte.upperBound(); ++i)
            buchstaben += toText(werte.at(i).asArray().at(1));
        for (QChar status : QStringLiteral("DFRMCESLOGHVNP"))
            EXPECT_TRUE(buchstaben.contains(status)) << status.toLatin1() << " " << buchstaben.toStdString();
    }
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenBindung\"")), 0);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatz302\"")), 0);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatz105\"")), 0);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"HinweisText\" > 0")), 0);

    // A demo message reads back whole through the message members.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint64 nr
        = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'RECH'"));
    // The third argument of name marks Segmente as by reference, which lets NachrichtLesen hand
    // the segments back through it. The result is then picked up as named[1], so Nummer must stay
    // the first name added and Segmente the second.
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(int(nr))).name(QStringLiteral("Segmente"), Variant(), true);
    invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
    const SafeArray segmente = a.named[1].value.asArray();
    // An assertion that stops the test, because the lines after it index segments 1 and 4
    // directly. A segment repeats its tag in elements 0 and 1, which is why FKT can be looked up
    // in one and REC in the other.
    ASSERT_EQ(segmente.upperBound(), 4);
    EXPECT_EQ(segmente.at(1).asArray().at(1), Variant(QStringLiteral("FKT")));
    EXPECT_EQ(segmente.at(4).asArray().at(0), Variant(QStringLiteral("REC")));
}

TEST_P(DemoFälle, DieAnschriftDerErstenFassungNenntDenWohnortZurPostleitzahl)
{
    // The first-version notices of the cases: each address with a postcode names the town of
    // its case, as the notice forms show and write it.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    std::vector<std::pair<qint64, QString>> nachrichten;
    {
        // The join drops messages without a hospital case, since there would be no town to compare
        // with. Ordering by number before the limit makes both backends check the same first 40
        // messages if their data is numbered alike. The inner block ends the query's life before
        // the session starts reading messages.
        QSqlQuery q = Server::instanz().db().ausführen(QStringLiteral(
            "SELECT n.\"Nummer\", f.\"Wohnort\" FROM \"Nachricht\" n JOIN \"FallKH\" f ON f.\"Nummer\" = n.\"FallNr\" "
            "WHERE n.\"NachrichtenKennung\" IN ('AUFN', 'KOUB', 'VERL', 'ENTL', 'RECH') ORDER BY n.\"Nummer\" LIMIT "
            "40"));
        while (q.next())
            nachrichten.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    }
    ASSERT_FALSE(nachrichten.empty());
    int adressen = 0;
    for (const auto& [nr, ort] : nachrichten) {
        // Built anew for each message, so the segments handed back for one message are not passed
        // in with the call for the next.
        Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(nr))).name(QStringLiteral("Segmente"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, a);
        const SafeArray segmente = a.named[1].value.asArray();
        for (qint32 i = segmente.lowerBound(); i <= segmente.upperBound(); ++i) {
            // The loop starts at the lower bound and may meet a slot that holds no segment. The
            // array test has to come first, as only then is it right to look at element 0 for the
            // tag.
            if (!segmente.at(i).isArray() || segmente.at(i).asArray().at(0) != Variant(QStringLiteral("NAD")))
                continue;
            const SafeArray& nad = segmente.at(i).asArray();
            // Element 7 is the postcode and element 8 the town. Addresses without a postcode are
            // passed over, because the rule tested here only binds the town to a postcode that is
            // present.
            if (toText(nad.at(7)).isEmpty())
                continue;
            ++adressen;
            EXPECT_EQ(toText(nad.at(8)), ort) << nr;
        }
    }
    // Without this count the test would also pass if no message had an address with a postcode,
    // since the comparison in the loop would then never run.
    EXPECT_GT(adressen, 0);
}

TEST_P(DemoFälle, IKInfoNenntHausKasseUndRechenzentrum)
{
    // The names the lists and the file dialog show beside an IK, also a data centre's (the
    // receiver of in-house files); an unknown IK gives no entry.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    // Slot 0 is a null placeholder and the four IKs follow from slot 1. The answer keeps the order
    // of the question, so the IK asked for in slot 3 is found at the lower bound plus 3.
    const Variant antwort = callMethod(s,
        QStringLiteral("IKInfo"),
        {Variant(SafeArray::of({Variant::null(),
            Variant(QStringLiteral("260100013")),
            Variant(QStringLiteral("101000015")),
            Variant(QStringLiteral("660100011")),
            Variant(QStringLiteral("999999999"))}))});
    ASSERT_TRUE(antwort.isArray());
    const SafeArray& a = antwort.asArray();
    // Element 2 of an entry is the name. A slot that is no array becomes an empty string, so an IK
    // without an entry can be compared like the others and does not break the test.
    const auto name
        = [&a](qint32 i) { return a.at(i).isArray() ? toText(a.at(i).asArray().at(2)).toStdString() : std::string(); };
    EXPECT_EQ(name(a.lowerBound() + 1), "Klinikum Musterstadt");
    EXPECT_EQ(name(a.lowerBound() + 2), "Musterkasse Nord");
    EXPECT_EQ(name(a.lowerBound() + 3), "Abrechnungszentrum Nord");
    EXPECT_EQ(name(a.lowerBound() + 4), "");
}

TEST_P(DemoFälle, RoutingFindetDiePartnerDerNachricht)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    const qint64 fallKK = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"IKKH\" = '260100013'"));
    // The electronic route with the insurer group of an insurer case as reference.
    const SafeArray r = callMethod(n,
        QStringLiteral("Routing"),
        {Variant(1),
            Variant("00"),
            Variant("260100013"),
            Variant("103000037"),
            Variant("08"),
            Variant::missing(),
            Variant(SafeArray::of({Variant("FallKK"), Variant("IKKrankenkassenGruppe"), Variant(int(fallKK))}))})
                            .asArray();
    ASSERT_EQ(r.upperBound(), 7);
    EXPECT_EQ(r.at(1), Variant(QStringLiteral("260199999"))); // hospital group
    EXPECT_EQ(r.at(3), Variant(QStringLiteral("660100011"))); // data centre of the in-house partner
    EXPECT_EQ(r.at(4), Variant(QStringLiteral("109900019"))); // acceptance office
    // The group depends on which case has the lowest number, so only the length of nine characters
    // is checked, the length of the IKs used here.
    EXPECT_EQ(r.at(5).asString().size(), 9); // the case's insurer group
    // Without a reference the insurer's own group; an unknown partner gives empty texts.
    EXPECT_EQ(callMethod(n,
                  QStringLiteral("Routing"),
                  {Variant(2), Variant("00"), Variant("260100013"), Variant("103000037"), Variant("07")})
                  .asArray()
                  .at(5),
        Variant(QStringLiteral("109000093")));
    EXPECT_EQ(callMethod(n, QStringLiteral("Routing"), {Variant(1), Variant("00"), Variant("999999999"), Variant("x")})
                  .asArray()
                  .at(1),
        Variant(QStringLiteral("")));
    // A reference to a protected column is not read.
    EXPECT_EQ(callMethod(n,
                  QStringLiteral("Routing"),
                  {Variant(1),
                      Variant("00"),
                      Variant("260100013"),
                      Variant("999999999"),
                      Variant("08"),
                      Variant::missing(),
                      Variant(SafeArray::of({Variant("Benutzer"), Variant("KennwortHash"), Variant(1)}))})
                  .asArray()
                  .at(5),
        Variant(QStringLiteral("")));
}

TEST_P(DemoFälle, PartnerKlassenOhneRücksichtAufSchreibweise)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    // The insurer behind a card IK; an unknown card IK gives "".
    const ObjectRef kk = objekt(s, QStringLiteral("KrankenKasse"));
    // The caller passes the condition as text. A condition on the card IK that matches nothing is
    // an ordinary empty answer, whereas one of another form has to raise an AutomationError, as
    // the third call expects.
    EXPECT_EQ(
        callMethod(kk, QStringLiteral("KartenIKFeldLesen"), {Variant("IKKK"), Variant("WHERE IKKarte = '103999991'")}),
        Variant(QStringLiteral("103000037")));
    EXPECT_EQ(callMethod(kk, QStringLiteral("KartenIKFeldLesen"), {Variant("IKKK"), Variant("WHERE IKKarte = '1'")}),
        Variant(QStringLiteral("")));
    EXPECT_THROW(
        callMethod(kk, QStringLiteral("KartenIKFeldLesen"), {Variant("IKKK"), Variant("WHERE 1 = 1; DROP TABLE x")}),
        AutomationError);
    // The list holds both Pruefverfahren and Prüfverfahren, and each spelling must give an object.
    // The names are converted with fromUtf8 because the umlaut takes two bytes in the literal; a
    // Latin-1 conversion would turn it into two characters and the lookup would get another name.
    for (const char* klasse : {"Pruefverfahren",
             "Prüfverfahren",
             "RechenZentrum",
             "Kommunikationspartner",
             "Inhauspartner",
             "KrankenhausGruppe",
             "KrankenkassenGruppe",
             "Leistungserbringer",
             "Vorsystem",
             "VersandEinheitsTyp",
             "KatalogDefinition",
             "KatalogEintrag",
             "NachrichtenZusatz105",
             "Etiketten"})
        EXPECT_TRUE(objekt(s, QString::fromUtf8(klasse))) << klasse;
    const ObjectRef le = objekt(s, QStringLiteral("Leistungserbringer"));
    EXPECT_EQ(callMethod(le, QStringLiteral("FeldLesen"), {Variant("Name"), Variant("WHERE IK = '460100013'")}),
        Variant(QStringLiteral("Pflegedienst Sonnenschein")));
    EXPECT_EQ(callMethod(objekt(s, QStringLiteral("Vorsystem")),
                  QStringLiteral("FeldLesen"),
                  {Variant("Beschreibung"), Variant("WHERE Nummer = 1")}),
        Variant(QStringLiteral("Krankenhausinformationssystem")));
}

TEST_P(DemoFälle, NachrichtenFilterDerPartnerWirdGenauGespeichert)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef kp = objekt(s, QStringLiteral("KommunikationsPartner"));
    // FeldLesen wraps the value of the column in an array whose element 1 is the filter. Within
    // the filter, element 4 holds the assignment rows, and element 1 of a row is the message code.
    const Variant filter = callMethod(
        kp, QStringLiteral("FeldLesen"), {Variant("NachrichtenFilter"), Variant("WHERE IK = '107299005'")});
    ASSERT_TRUE(filter.isArray());
    const Variant wert = filter.asArray().at(1);
    ASSERT_TRUE(wert.isArray());
    EXPECT_EQ(wert.asArray().at(0), Variant::integer(1));
    const Variant zuordnung = wert.asArray().at(4);
    ASSERT_TRUE(zuordnung.isArray());
    QStringList codes;
    for (qint32 i = 1; i <= zuordnung.asArray().upperBound(); ++i)
        codes << zuordnung.asArray().at(i).asArray().at(1).asString();
    // The comparison is exact in order, number and case. The lower-case "rech" must therefore come
    // back as it is and not be folded to "RECH", and a code such as "ZUKUNFT99" must not be
    // dropped.
    EXPECT_EQ(codes,
        (QStringList {QStringLiteral("SLLA"),
            QStringLiteral("AUFN"),
            QStringLiteral("rech"),
            QStringLiteral("PAUF"),
            QStringLiteral("MEDR01-11"),
            QStringLiteral("AAK_RV0"),
            QStringLiteral("ZUKUNFT99")}));

    // Written back as a partner dialog stores it, it reads back the same.
    const ObjectRef ip = objekt(s, QStringLiteral("InhausPartner"));
    const Variant nummer
        = callMethod(ip, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE IK = '260100046'")});
    // The fields to change follow an empty slot 0 as name and value. The whole answer of FeldLesen
    // is stored, not just its element 1, so the read below can be compared with filter as it
    // stands.
    callMethod(ip,
        QStringLiteral("FelderUpdaten"),
        {nummer, Variant(SafeArray::of({Variant::missing(), Variant("NachrichtenFilter"), filter}))});
    const QString seine = QStringLiteral("WHERE Nummer = %1").arg(nummer.asLong());
    EXPECT_EQ(callMethod(ip, QStringLiteral("FeldLesen"), {Variant("NachrichtenFilter"), Variant(seine)}), filter);
}

TEST_P(DemoFälle, EtikettenLesenDieRechnungenEinerDatei)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef dk = objekt(s, QStringLiteral("DateiKomPartner"));
    // NachrichtenZuordnung serves both file tables, so a file number identifies a file only
    // together with its VersandEinheitsTyp. Dropping that condition could pick the number of a
    // file in the other table.
    const qint64 datei = zahl(QStringLiteral(
        "SELECT MIN(a.\"DateiNr\") FROM \"NachrichtenZuordnung\" a JOIN \"Nachricht\" n ON n.\"Nummer\" = "
        "a.\"Nachricht\" WHERE n.\"NachrichtenKennung\" = 'SLLA' AND a.\"VersandEinheitsTyp\" = 3"));
    ASSERT_GT(datei, 0);
    // Positions count from 0, so the second and third arguments are passed by reference. The
    // entries come back in the third, read from positional[2].
    Args a {Variant(int(datei)), Variant(QString()), Variant()};
    a.markByRef(1);
    a.markByRef(2);
    invoke(dk, QStringLiteral("ZusatzErmitteln"), InvokeKind::Method, a);
    const SafeArray einträge = a.positional[2].asArray();
    ASSERT_GE(einträge.upperBound(), 1);
    // An entry has three parts: element 1 holds the eleven invoice fields, element 2 the insured
    // person with the name first, and element 3 a list of rows whose first element is a code.
    const SafeArray e = einträge.at(1).asArray();
    const SafeArray felder = e.at(1).asArray();
    ASSERT_EQ(felder.upperBound(), 11);
    EXPECT_TRUE(felder.at(3).asString().startsWith(QLatin1Char('H'))); // the invoice number
    EXPECT_TRUE(
        felder.at(8) == Variant(QStringLiteral("330100011")) || felder.at(8) == Variant(QStringLiteral("330100022")));
    EXPECT_FALSE(e.at(2).asArray().at(1).asString().isEmpty()); // the insured person's name
    EXPECT_EQ(e.at(3).asArray().at(1).asArray().at(1), Variant(QStringLiteral("X0101")));

    // The label printing marks the file by number alone.
    Args gedruckt;
    // Only the number and the mark are named. Everything else is left out of the call, and the
    // mark is then read back through FeldLesen.
    gedruckt.name(QStringLiteral("Nummer"), Variant(int(datei)))
        .name(QStringLiteral("EtikettenGedruckt"), Variant(true));
    invoke(dk, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, gedruckt);
    EXPECT_EQ(callMethod(dk,
                  QStringLiteral("FeldLesen"),
                  {Variant("EtikettenGedruckt"), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(datei))}),
        Variant(true));
}

/// The lines a text PDF of the stand-in shows, page by page.
std::vector<QStringList> pdfSeiten(const QString& pdf)
{
    std::vector<QStringList> seiten;
    // The pattern is greedy, so the text runs up to the last closing bracket before the operators.
    // The line "(Kasse \(Nord\)) Tj T*" is captured as "Kasse \(Nord\)" and becomes "Kasse (Nord)"
    // once the escapes are undone.
    static const QRegularExpression zeile(QStringLiteral("^\\((.*)\\) Tj T\\*$"));
    for (const QString& z : pdf.split(QLatin1Char('\n'))) {
        // Each text block counts as a new page, so the page counts checked below rely on one block
        // per page. Text before the first block is ignored, which also keeps back() from being
        // called on an empty vector.
        if (z.startsWith(QLatin1String("BT ")))
            seiten.emplace_back();
        const QRegularExpressionMatch m = zeile.match(z);
        if (m.hasMatch() && !seiten.empty())
            seiten.back() << m.captured(1)
                                 .replace(QStringLiteral("\\("), QStringLiteral("("))
                                 .replace(QStringLiteral("\\)"), QStringLiteral(")"))
                                 .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return seiten;
}

TEST_P(DemoFälle, BegleitzettelUndGesamtaufstellungEinerKassendatei)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const qint64 datei = zahl(QStringLiteral(
        "SELECT MIN(a.\"DateiNr\") FROM \"NachrichtenZuordnung\" a JOIN \"Nachricht\" n ON n.\"Nummer\" = "
        "a.\"Nachricht\" WHERE n.\"NachrichtenKennung\" = 'SLLA' AND a.\"VersandEinheitsTyp\" = 3"));
    ASSERT_GT(datei, 0);
    const qint64 anzahl = zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatz302\" z JOIN "
                                              "\"NachrichtenZuordnung\" a ON a.\"Nachricht\" = z.\"NachrichtNr\" WHERE "
                                              "a.\"DateiNr\" = %1 AND a.\"VersandEinheitsTyp\" = 3")
                                   .arg(datei));
    const qint64 brutto
        = zahl(QStringLiteral("SELECT SUM(CAST(z.\"Bruttobetrag\" AS INTEGER)) FROM "
                              "\"NachrichtenZusatz302\" z JOIN \"NachrichtenZuordnung\" a ON a.\"Nachricht\" = "
                              "z.\"NachrichtNr\" WHERE a.\"DateiNr\" = %1 AND a.\"VersandEinheitsTyp\" = 3")
                   .arg(datei));
    // With a single invoice, a page per invoice and a page per file would look the same. At least
    // two are needed for the page counts below to tell them apart.
    ASSERT_GT(anzahl, 1);
    // The sum is in cents and is put into the form of the printed line. For example, 12305 gives
    // 123 and 5, and the padding makes this "123,05 EUR" instead of "123,5 EUR". No thousands
    // separator is inserted.
    const QString summe = QString::number(brutto / 100) + QLatin1Char(',')
        + QString::number(brutto % 100).rightJustified(2, QLatin1Char('0')) + QStringLiteral(" EUR");
    // The workbench's parameters: caption, date and time, slip per SLGA, the summary statement
    // with a page per invoice, the file and the user; and a file that does not exist.
    SafeArray p(0, 15);
    // Slots 0 to 15 are fixed parameters and the appended texts after them say what to print and
    // for whom. Slots without a value get an empty text, and entries must be appended only behind
    // slot 15, since their position sets them apart from the parameters.
    p.set(0, Variant(SafeArray::of({Variant(QStringLiteral("Abrechnung"))})));
    // A fixed moment makes the "Gedruckt am" line predictable. As an OLE automation date it is
    // 46388 days after 30 December 1899 plus 0.3958 for 09:30; the same value goes into the date
    // slot and the time slot.
    const QDateTime jetzt(QDate(2027, 1, 1), QTime(9, 30));
    p.set(1, Variant::date(platform::automation::toOADate(jetzt)));
    p.set(2, Variant::date(platform::automation::toOADate(jetzt)));
    p.set(3, Variant(QStringLiteral("(1)")));
    p.set(4, Variant(QStringLiteral("SLGA")));
    p.set(5, Variant(QStringLiteral("Gesamtaufstellung")));
    p.set(6, Variant(QStringLiteral("Rechnungsnummer")));
    for (qint32 i = 7; i <= 15; ++i)
        p.set(i, Variant(QString()));
    p.append(Variant(QStringLiteral("DKP:") + QString::number(datei)));
    p.append(Variant(QStringLiteral("DKP:999999")));
    p.append(Variant(QStringLiteral("Benutzer:ADMIN")));
    Variant parameter(p);
    // Output takes two calls: the first returns an id, the second exchanges the id for the
    // documents. Element 0 of that answer is the message text and the documents start at 1, so the
    // file that does not exist is reported without holding back the documents of the other one.
    const Variant id
        = callMethod(s, QStringLiteral("DokumentAusgabeStarten"), {Variant("BegleitdokumenteDrucken"), parameter});
    const SafeArray dokumente = callMethod(s, QStringLiteral("DokumentAusgabeAuslesen"), {id}).asArray();
    EXPECT_EQ(dokumente.at(0), Variant(QStringLiteral("Die Datei Nr. 999999 ist nicht vorhanden.")));
    ASSERT_EQ(dokumente.upperBound(), 2);
    const QString name = callMethod(objekt(s, QStringLiteral("DateiKomPartner")),
        QStringLiteral("FeldLesen"),
        {Variant("Name"), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(datei))})
                             .asString();
    EXPECT_EQ(dokumente.at(1).asArray().at(1).asString(),
        QStringLiteral("Begleitzettel_") + QString::number(datei) + QLatin1Char('_') + name + QStringLiteral(".pdf"));
    EXPECT_EQ(dokumente.at(2).asArray().at(1).asString(),
        QStringLiteral("Gesamtaufstellung_") + QString::number(datei) + QLatin1Char('_') + name
            + QStringLiteral(".pdf"));
    const auto zettel = pdfSeiten(dokumente.at(1).asArray().at(3).asString());
    ASSERT_FALSE(zettel.empty());
    const QString erste = zettel.front().join(QLatin1Char('\n'));
    EXPECT_TRUE(zettel.front().contains(QStringLiteral("Begleitzettel"))) << erste.toStdString();
    EXPECT_TRUE(erste.contains(QStringLiteral("Datei:               ") + name)) << erste.toStdString();
    EXPECT_TRUE(erste.contains(QStringLiteral("Gedruckt am 01.01.2027 09:30 von ADMIN"))) << erste.toStdString();
    EXPECT_TRUE(erste.contains(QStringLiteral("Empfänger:           "))) << erste.toStdString();
    // The slip may have several pages, each with its own count, so only their sum has to equal the
    // number of invoices. The label is 18 characters long, and cutting it from "Anzahl Rechnungen:
    // 1" leaves "1" after trimming. A count that is no number adds 0 and makes the total fall
    // short.
    qint64 gezählt = 0;
    for (const QStringList& seite : zettel)
        for (const QString& z : seite)
            if (z.startsWith(QStringLiteral("Anzahl Rechnungen:")))
                gezählt += z.mid(18).trimmed().toLongLong();
    EXPECT_EQ(gezählt, anzahl) << "every invoice of the file on one of the slip's pages";
    // The summary statement: a page per invoice, each invoice once.
    const auto gesamt = pdfSeiten(dokumente.at(2).asArray().at(3).asString());
    EXPECT_EQ(qint64(gesamt.size()), anzahl);
    for (const QStringList& seite : gesamt) {
        // value(0) gives an empty string for a page without lines, so such a page fails the
        // comparison instead of reading past the end. The check after it compares a whole line,
        // including its three blanks.
        EXPECT_EQ(seite.value(0), QStringLiteral("Gesamtaufstellung"));
        EXPECT_TRUE(seite.contains(QStringLiteral("Anzahl Rechnungen:   1"))) << seite.join('\n').toStdString();
    }
    // Every insured person's name whole, whatever its length.
    QString alles;
    // The lines are joined with line breaks, so a name that was cut off or wrapped onto a second
    // line is not found by the search below.
    for (const QStringList& seite : gesamt)
        alles += seite.join(QLatin1Char('\n'));
    QSqlQuery namen = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT z.\"NameVersicherter\", z.\"VornameVersicherter\" FROM \"NachrichtenZusatz302\" z JOIN "
                       "\"NachrichtenZuordnung\" a ON a.\"Nachricht\" = z.\"NachrichtNr\" WHERE a.\"DateiNr\" = ? AND "
                       "a.\"VersandEinheitsTyp\" = 3"),
        {datei});
    while (namen.next())
        EXPECT_TRUE(alles.contains(namen.value(0).toString() + QStringLiteral(", ") + namen.value(1).toString()))
            << namen.value(0).toString().toStdString();
    // The print marks of the file are set.
    EXPECT_EQ(zahl(QStringLiteral("SELECT CASE WHEN \"BegleitZettelGedruckt\" AND \"GesamtAufstellungGedruckt\" THEN 1 "
                                  "ELSE 0 END FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = %1")
                       .arg(datei)),
        1);
    // One page for the file: the sum of all its invoices.
    p.set(4, Variant(QString()));
    p.set(5, Variant(QString()));
    parameter = Variant(p);
    const Variant eine
        = callMethod(s, QStringLiteral("DokumentAusgabeStarten"), {Variant("BegleitdokumenteDrucken"), parameter});
    const SafeArray nurZettel = callMethod(s, QStringLiteral("DokumentAusgabeAuslesen"), {eine}).asArray();
    ASSERT_EQ(nurZettel.upperBound(), 1);
    const auto seiten = pdfSeiten(nurZettel.at(1).asArray().at(3).asString());
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Summe Brutto:        ") + summe))
        << seiten[0].join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends,
    DemoFälle,
    ::testing::Values(servertest::Backend::SQLite, servertest::Backend::PostgreSQL),
    servertest::backendName);

} // namespace
