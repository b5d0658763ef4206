// SPDX-License-Identifier: GPL-3.0-or-later
// The reader: interchanges read message by message, stored whole or not at all; fetching files
// back as interchanges; the files of other clients; the check sessions of the file transfer.
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/einlesen.h"
#include "platform/server/server.h"
#include "server_fixture.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;

using Einlesen = servertest::ServerTest;

/// A §301 interchange of admission messages from the client 260100013.
QString übertragung(int nachrichten = 2, const char* absender = "260100013")
{
    QString t = QStringLiteral("UNB+UNOC:3+%1+101000015+260101:1200+4711'\r\n").arg(QLatin1String(absender));
    for (int i = 1; i <= nachrichten; ++i) {
        const QString ref = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        t += QStringLiteral("UNH+") + ref
            + QStringLiteral("+AUFN:13:000:00'\r\nFKT+10+01+%1+101000015'\r\n").arg(QLatin1String(absender))
            + QStringLiteral("NAD+Müller?+Söhne+Jürgen ?'Jo?'+M'\r\nUNT+4+") + ref + QStringLiteral("'\r\n");
    }
    return t + QStringLiteral("UNZ+%1+4711'\r\n").arg(nachrichten);
}

struct Lauf
{
    qint32 anzahl = 0; ///< the first answer's number
    qint32 dateiNr = 0;
    std::vector<qint32> nummern; ///< the numbers of the further answers
    std::vector<SafeArray> zeilen; ///< every error row
};

Args einlesenArgs(bool speichern, const QString& datei, qint32 dateiNr, const char* bereich)
{
    Args a {Variant(false),
        Variant(speichern),
        Variant(datei),
        Variant(int(dateiNr)),
        Variant(QStringLiteral("/daten/ein/KH0001.EDI")),
        Variant(QString::fromUtf8(bereich)),
        Variant(SafeArray::of({Variant("T3"), Variant(true)})),
        Variant(QString()),
        Variant(1)};
    for (size_t i = 2; i < 6; ++i)
        a.markByRef(i);
    return a;
}

/// The file transfer's run over one file: the first call with the file, then further calls while
/// the answer says more messages follow, and with `nachträglich` one storing call at the end.
Lauf lauf(const ObjectRef& session,
    const QString& datei,
    bool speichern,
    bool nachträglich = false,
    const char* bereich = "301")
{
    Lauf l;
    auto rufen = [&](bool sp, const QString& inhalt) {
        Args a = einlesenArgs(sp, inhalt, l.dateiNr, bereich);
        const Variant antwort = invoke(session, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        l.dateiNr = toLong(a.positional[3]);
        const SafeArray& z = antwort.asArray();
        for (qint32 i = 1; i <= z.upperBound(); ++i)
            l.zeilen.push_back(z.at(i).asArray());
        return z.at(0).asArray();
    };
    SafeArray kopf = rufen(speichern, datei);
    l.anzahl = toLong(kopf.at(2));
    while (toBoolean(kopf.at(1))) {
        kopf = rufen(speichern, QString());
        l.nummern.push_back(toLong(kopf.at(2)));
    }
    if (nachträglich)
        l.nummern.push_back(toLong(rufen(true, QString()).at(2)));
    return l;
}

qint64 zählen(const char* tabelle)
{
    QSqlQuery q
        = Server::instanz().db().ausführen(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(tabelle)));
    q.next();
    return q.value(0).toLongLong();
}

bool hatCode(const Lauf& l, const char* code)
{
    for (const SafeArray& z : l.zeilen)
        if (toText(z.at(6)) == QLatin1String(code))
            return true;
    return false;
}

/// A stored in-house file made ready for fetching ("KH0001.ANT"), with a processing status when
/// one is given.
void bereitstellen(const ObjectRef& s, qint32 dateiNr, const char* status = nullptr)
{
    Args erzeugen {Variant(QStringLiteral("DateiAnIP")), Variant(false), Variant(false)};
    erzeugen.markByRef(2);
    const ObjectRef ip = objectOf(invoke(s, QStringLiteral("CreateObject"), InvokeKind::Method, erzeugen));
    callMethod(ip, QStringLiteral("AddNew"));
    letProperty(ip, QStringLiteral("Feld"), Variant("O"), {Variant("Typ")});
    letProperty(ip, QStringLiteral("Feld"), Variant(int(dateiNr)), {Variant("Objekt")});
    letProperty(ip, QStringLiteral("Feld"), Variant("KH0001.ANT"), {Variant("NameKHV")});
    if (status)
        letProperty(ip, QStringLiteral("Feld"), Variant(status), {Variant("StatusVerarbeitung")});
    letProperty(ip, QStringLiteral("Feld"), Variant("260100013"), {Variant("EigentümerIK")});
    callMethod(ip, QStringLiteral("Update"));
}

/// A stored in-house file made ready for fetching and fetched: the interchange text.
QString abholen(const ObjectRef& s, qint32 dateiNr, bool* bereit = nullptr)
{
    bereitstellen(s, dateiNr);
    const SafeArray liste = callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray();
    Args a {liste.at(liste.upperBound()), Variant(QString()), Variant(QString())};
    a.markByRef(1);
    a.markByRef(2);
    const auto nochBereit = [&] {
        return callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray().upperBound()
            == liste.upperBound();
    };
    try {
        const QString text = toText(invoke(s, QStringLiteral("DateiAbholen"), InvokeKind::Method, a));
        if (bereit)
            *bereit = nochBereit();
        return text;
    } catch (const AutomationError&) {
        if (bereit)
            *bereit = nochBereit();
        throw;
    }
}

TEST_P(Einlesen, PrüftNachrichtFürNachrichtUndSpeichertAmEnde)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const qint64 vorher = zählen("Nachricht");
    // Check only: every message once, nothing stored.
    const Lauf prüfen = lauf(s, übertragung(3), false);
    EXPECT_EQ(prüfen.anzahl, 3);
    EXPECT_EQ(prüfen.nummern, (std::vector<qint32> {1, 2, 3}));
    EXPECT_TRUE(prüfen.zeilen.empty());
    EXPECT_EQ(prüfen.dateiNr, 0);
    EXPECT_EQ(zählen("Nachricht"), vorher);

    // Checked first, stored by a later call without the data: numbers negative once stored.
    const Lauf nachher = lauf(s, übertragung(3), false, true);
    EXPECT_EQ(nachher.nummern.back(), -3);
    EXPECT_GT(nachher.dateiNr, 0);
    EXPECT_EQ(zählen("Nachricht"), vorher + 3);

    // Storing from the first call: stored with the last message.
    const Lauf gleich = lauf(s, übertragung(2), true);
    EXPECT_EQ(gleich.nummern, (std::vector<qint32> {1, -2}));
    EXPECT_GT(gleich.dateiNr, nachher.dateiNr);
    EXPECT_EQ(zählen("Nachricht"), vorher + 5);

    // The file as the clients read it, with its messages in file order.
    const ObjectRef datei = objekt(s, QStringLiteral("DateiInhausPartner"));
    const SafeArray felder = callMethod(datei,
        QStringLiteral("FelderLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant("Name"),
             Variant("Verzeichnis"),
             Variant("Richtung"),
             Variant("AnzahlNachrichten"),
             Variant("EigentümerIK")})),
            Variant(QStringLiteral("WHERE Nummer = %1").arg(gleich.dateiNr))})
                                 .asArray();
    EXPECT_EQ(felder.at(1), Variant(QStringLiteral("KH0001.EDI")));
    EXPECT_EQ(felder.at(2), Variant(QStringLiteral("/daten/ein/")));
    EXPECT_EQ(felder.at(3), Variant(QStringLiteral("E")));
    EXPECT_EQ(felder.at(4), Variant(2));
    EXPECT_EQ(felder.at(5), Variant(QStringLiteral("260100013")));
    Args l;
    l.name(QStringLiteral("Nummer"), Variant(int(gleich.dateiNr)));
    l.name(QStringLiteral("Bindungen"), Variant(), true);
    invoke(datei, QStringLiteral("DateiInhausPartnerLesen"), InvokeKind::Method, l);
    const SafeArray bindungen = l.named[1].value.asArray();
    ASSERT_EQ(bindungen.upperBound(), 2);
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    Args m;
    m.name(QStringLiteral("Nummer"), bindungen.at(1));
    m.name(QStringLiteral("Segmente"), Variant(), true);
    m.name(QStringLiteral("NachrichtStatus"), Variant(), true);
    invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, m);
    EXPECT_EQ(m.named[2].value, Variant(QStringLiteral("C")));
    // Release characters resolved, components kept together.
    const SafeArray nad = m.named[1].value.asArray().at(3).asArray();
    EXPECT_EQ(nad.at(0), Variant(QStringLiteral("NAD")));
    EXPECT_EQ(nad.at(2), Variant(QStringLiteral("Müller+Söhne")));
    EXPECT_EQ(nad.at(3), Variant(QStringLiteral("Jürgen 'Jo'")));
    EXPECT_EQ(m.named[1].value.asArray().at(1).asArray().at(3), Variant(QStringLiteral("AUFN:13:000:00")));
}

TEST_P(Einlesen, PseudoEntgelteWerdenNebenDenEntgeltenKopiert)
{
    // An outpatient-surgery invoice: a fee, a material cost by single payment and a flat rate.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const QString datei = QStringLiteral(
        "UNB+UNOC:3+260100013+101000015+260101:1200+4712'\r\nUNH+00001+AMBO:16:000:00'\r\n"
        "FKT+10+01+260100013+101000015'\r\nENA+00031102++20240105+1479++++165,96+1++111111101'\r\n"
        "ENA+00090020++20240105+++++12,50+1++111111101'\r\nENA+00088192+07+20240105+++++4,20+2++222222202'\r\n"
        "UNT+6+00001'\r\nUNZ+1+4712'\r\n");
    const qint64 vorher = zählen("SegmentPseudoEntgeltAMBO");
    const Lauf l = lauf(s, datei, true);
    ASSERT_GT(l.dateiNr, 0);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT p.\"Entgeltart\", p.\"ZusatzkennzeichenEBM\", p.\"Entgeltbetrag\", p.\"Entgeltanzahl\", "
                       "p.\"Teammitgliedsidentifikation\", n.\"SegmentTabellen\" FROM \"SegmentPseudoEntgeltAMBO\" p "
                       "JOIN \"Nachricht\" n ON n.\"Nummer\" = p.\"Nachricht\" ORDER BY p.\"Position\""));
    QStringList kopien;
    while (q.next()) {
        kopien << QStringList {q.value(0).toString(),
            q.value(1).toString(),
            q.value(2).toString(),
            q.value(3).toString(),
            q.value(4).toString()}
                      .join(QLatin1Char('|'));
        EXPECT_FALSE(q.value(5).toString().contains(QStringLiteral("Pseudo"))) << q.value(5).toString().toStdString();
    }
    q.finish();
    EXPECT_EQ(zählen("SegmentPseudoEntgeltAMBO"), vorher + 2);
    EXPECT_EQ(kopien,
        (QStringList {QStringLiteral("00090020||12,50|1|111111101"), QStringLiteral("00088192|07|4,20|2|222222202")}));
}

TEST_P(Einlesen, GroßerInhaltKommtUnverändertZurück)
{
    // A content of more than a megabyte goes to PostgreSQL in pieces, not as one parameter.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    int n = 1000;
    while (textToBytes(übertragung(n)).size() <= 1536 * 1024)
        n *= 2;
    const QString datei = übertragung(n);
    const Lauf l = lauf(s, datei, true);
    ASSERT_GT(l.dateiNr, 0);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Inhalt\" FROM \"DateiInhausPartner\" WHERE \"Nummer\" = ?"), {qlonglong(l.dateiNr)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toByteArray(), textToBytes(datei));
}

TEST_P(Einlesen, DateiZeileTrägtDieZeitDerSpeicherung)
{
    // The file's provision, intake start and end are the local time of the storing, to the
    // second, on both backends.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const QDateTime vorher = QDateTime::currentDateTime().addMSecs(-1000);
    const Lauf l = lauf(s, übertragung(3), true);
    const QDateTime nachher = QDateTime::currentDateTime();
    ASSERT_GT(l.dateiNr, 0);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Bereitstellung\", \"EinspielungBeginn\", \"EinspielungEnde\", \"AnzahlNachrichten\" "
                       "FROM \"DateiInhausPartner\" WHERE \"Nummer\" = ?"),
        {qlonglong(l.dateiNr)});
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 3; ++i) {
        const QDateTime z = q.value(i).toDateTime();
        ASSERT_TRUE(z.isValid()) << q.value(i).toString().toStdString();
        EXPECT_GE(z, vorher) << z.toString(Qt::ISODate).toStdString();
        EXPECT_LE(z, nachher) << z.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(z.time().msec(), 0);
    }
    EXPECT_EQ(q.value(3).toInt(), 3);
}

TEST_P(Einlesen, TexteUndInhaltKommenUnverändertZurück)
{
    // Characters that the bulk writes escape or encode: backslashes, umlauts, a backslash before
    // "N" (NULL in COPY's text form), a released colon, a text that looks like a number. (A tab
    // in a value is not in the syntax level's characters, nor a component in a simple element:
    // such a file is refused.) The catalogue's
    // findings on these values only mark the messages faulty; they are stored all the same.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    QString datei = übertragung(3);
    datei.replace(
        QStringLiteral("NAD+Müller?+Söhne+Jürgen ?'Jo?'+M'"), QStringLiteral("NAD+Grüße?:\\N\\x\\+Tab?+Ende+0042+M'"));
    const Lauf l = lauf(s, datei, true);
    ASSERT_GT(l.dateiNr, 0);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Inhalt\" FROM \"DateiInhausPartner\" WHERE \"Nummer\" = ?"), {qlonglong(l.dateiNr)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toByteArray(), textToBytes(datei));
    q.finish();

    const ObjectRef d = objekt(s, QStringLiteral("DateiInhausPartner"));
    Args b;
    b.name(QStringLiteral("Nummer"), Variant(int(l.dateiNr)));
    b.name(QStringLiteral("Bindungen"), Variant(), true);
    invoke(d, QStringLiteral("DateiInhausPartnerLesen"), InvokeKind::Method, b);
    const SafeArray bindungen = b.named[1].value.asArray();
    ASSERT_EQ(bindungen.upperBound(), 3);
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    for (qint32 i = 1; i <= 3; ++i) {
        Args m;
        m.name(QStringLiteral("Nummer"), bindungen.at(i));
        m.name(QStringLiteral("Segmente"), Variant(), true);
        invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, m);
        const SafeArray nad = m.named[1].value.asArray().at(3).asArray();
        EXPECT_EQ(nad.at(0), Variant(QStringLiteral("NAD")));
        EXPECT_EQ(nad.at(2), Variant(QStringLiteral("Grüße:\\N\\x\\")));
        EXPECT_EQ(nad.at(3), Variant(QStringLiteral("Tab+Ende")));
        EXPECT_EQ(nad.at(4), Variant(QStringLiteral("0042")));
        EXPECT_EQ(m.named[1].value.asArray().at(1).asArray().at(2),
            Variant(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))));
    }
}

TEST_P(Einlesen, FehlerhafteÜbertragungenSpeichernNichts)
{
    const QString gut = übertragung(2);
    const struct
    {
        const char* name;
        QString datei;
        const char* code;
    } fälle[] = {
        {"abgeschnitten", gut.left(gut.size() * 2 / 3), "E007"},
        {"ohne Segmentende", gut.left(gut.lastIndexOf(QLatin1Char('\''))), "E005"},
        {"falsche Segmentzahl im UNT",
            QString(gut).replace(QStringLiteral("UNT+4+00002"), QStringLiteral("UNT+5+00002")),
            "E016"},
        {"falsche Referenz im UNT",
            QString(gut).replace(QStringLiteral("UNT+4+00002"), QStringLiteral("UNT+4+00009")),
            "E017"},
        {"falsche Nachrichtenzahl im UNZ",
            QString(gut).replace(QStringLiteral("UNZ+2"), QStringLiteral("UNZ+3")),
            "E014"},
        {"unbekanntes Segment",
            QString(gut)
                .replace(QStringLiteral("NAD+Müller"), QStringLiteral("XYZ+1'NAD+Müller"))
                .replace(QStringLiteral("UNT+4+"), QStringLiteral("UNT+5+")),
            "E020"},
        {"ungültiges Freigabezeichen",
            QString(gut).replace(QStringLiteral("Jürgen"), QStringLiteral("J?ürgen")),
            "E004"},
        {"Freigabezeichen am Ende", gut.trimmed() + QStringLiteral("?"), "E003"},
        {"ohne UNB", gut.mid(gut.indexOf(QLatin1String("UNH"))), "E010"},
        {"unbekannter Nachrichtentyp",
            QString(gut).replace(QStringLiteral("AUFN:13"), QStringLiteral("QQQQ:13")),
            "N002"},
        {"Segment nach UNZ", gut + QStringLiteral("FKT+10'"), "E013"},
        {"mit dem Patienten der Nachricht",
            QString(gut).replace(QStringLiteral("UNT+4+00002"), QStringLiteral("UNT+3+00002")),
            "00000"},
    };
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const qint64 nachrichten = zählen("Nachricht");
    const qint64 dateien = zählen("DateiInhausPartner");
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        const Lauf l = lauf(s, f.datei, true, true);
        EXPECT_TRUE(hatCode(l, f.code));
        EXPECT_TRUE(hatCode(l, "E090"));
        EXPECT_EQ(l.dateiNr, 0);
        for (qint32 n : l.nummern)
            EXPECT_GE(n, 0);
    }
    EXPECT_EQ(zählen("Nachricht"), nachrichten);
    EXPECT_EQ(zählen("DateiInhausPartner"), dateien);

    // Other syntax marks from UNA; a file without messages; unknown areas; an empty call.
    const QString una = QStringLiteral("UNA!*,/ ~UNB*UNOC!3*260100013*101000015*260101!1200*4711~\n"
                                       "UNH*00001*AUFN!13!000!00~FKT*10*01*260100013*101000015~NAD*M/*ller*J/~o~"
                                       "UNT*4*00001~UNZ*1*4711~");
    const Lauf mitUna = lauf(s, una, true);
    EXPECT_TRUE(mitUna.zeilen.empty());
    EXPECT_GT(mitUna.dateiNr, 0);
    EXPECT_EQ(lauf(s, QStringLiteral("UNB+UNOC:3+260100013+1+1:1+1'UNZ+0+1'"), false).anzahl, 0);
    EXPECT_EQ(lauf(s, gut, false, false, "KH").anzahl, 2); // the procedure from the messages
    EXPECT_EQ(
        lauf(s, QString(gut).replace(QStringLiteral("AUFN:13"), QStringLiteral("QQQQ:13")), false, false, "KH").anzahl,
        -2);
    const Lauf leer = lauf(s, QString(), false);
    EXPECT_EQ(leer.anzahl, 0);
    EXPECT_TRUE(hatCode(leer, "E009"));
}

TEST_P(Einlesen, AbgeholteDateiLiestSichAlsGleicheNachrichtenEin)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Lauf erst = lauf(s, übertragung(2), true);
    ASSERT_GT(erst.dateiNr, 0);
    // The file ready for the in-house side.
    bereitstellen(s, erst.dateiNr);
    const SafeArray liste = callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray();
    ASSERT_GE(liste.upperBound(), 1);
    const Variant nr = liste.at(liste.upperBound());

    Args a {nr, Variant(QString()), Variant(QString())};
    a.markByRef(1);
    a.markByRef(2);
    const QString text = toText(invoke(s, QStringLiteral("DateiAbholen"), InvokeKind::Method, a));
    EXPECT_EQ(a.positional[1], Variant(QStringLiteral("KH0001.ANT")));
    EXPECT_TRUE(text.startsWith(QLatin1String("UNB+UNOC:3+260100013+101000015+")));
    // Fetched once: no longer in the list.
    EXPECT_LT(
        callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray().upperBound(), liste.upperBound());

    const Lauf zweit = lauf(s, text, true);
    ASSERT_GT(zweit.dateiNr, 0);
    const ObjectRef datei = objekt(s, QStringLiteral("DateiInhausPartner"));
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    auto nachrichten = [&](qint32 dateiNr) {
        Args l;
        l.name(QStringLiteral("Nummer"), Variant(int(dateiNr)));
        l.name(QStringLiteral("Bindungen"), Variant(), true);
        invoke(datei, QStringLiteral("DateiInhausPartnerLesen"), InvokeKind::Method, l);
        std::vector<Variant> segmente;
        const SafeArray b = l.named[1].value.asArray();
        for (qint32 i = 1; i <= b.upperBound(); ++i) {
            Args m;
            m.name(QStringLiteral("Nummer"), b.at(i));
            m.name(QStringLiteral("Segmente"), Variant(), true);
            m.name(QStringLiteral("NachrichtenKennung"), Variant(), true);
            invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, m);
            segmente.push_back(m.named[1].value);
            segmente.push_back(m.named[2].value);
        }
        return segmente;
    };
    EXPECT_EQ(nachrichten(erst.dateiNr), nachrichten(zweit.dateiNr));
    EXPECT_EQ(nachrichten(erst.dateiNr).size(), 4u);
}

// Stored files and peers name a message by its type alone, or without line breaks: the intake
// reads them as before.
TEST_P(Einlesen, NachrichtenkennungNurMitTypUndOhneZeilenumbruchWirdGelesen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    for (const bool umbruch : {true, false}) {
        QString text = übertragung(2).replace(QStringLiteral("+AUFN:13:000:00'"), QStringLiteral("+AUFN'"));
        if (!umbruch)
            text.remove(QStringLiteral("\r\n"));
        const Lauf l = lauf(s, text, true);
        EXPECT_EQ(l.anzahl, 2) << umbruch;
        EXPECT_GT(l.dateiNr, 0) << umbruch;
        for (const SafeArray& z : l.zeilen)
            EXPECT_FALSE(toText(z.at(6)).startsWith(QLatin1Char('E')) || toText(z.at(6)).startsWith(QLatin1Char('N'))
                || toText(z.at(6)).startsWith(QLatin1Char('S')))
                << umbruch << ": " << toText(z.at(5)).toStdString();
    }
}

// The identifier's version chooses the stored variant, so that a message of a later format is
// shown with its own format's fields; a type alone or a version the catalogue does not know
// keeps the type's first format.
TEST_P(Einlesen, VersionDerNachrichtenkennungWähltDieVariante)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const std::pair<const char*, const char*> fälle[] = {{"AUFN:16:000:00", "AUFN16"},
        {"AUFN:13:000:00", "AUFN13"},
        {"AUFN:02:000:00", "AUFN02"},
        {"AUFN:1:000:00", "AUFN"},
        {"AUFN", "AUFN"},
        {"AUFN:99:000:00", "AUFN"}};
    for (const auto& [kennung, variante] : fälle) {
        const QString text = übertragung(1).replace(
            QStringLiteral("+AUFN:13:000:00'"), QStringLiteral("+%1'").arg(QLatin1String(kennung)));
        const Lauf l = lauf(s, text, true);
        ASSERT_GT(l.dateiNr, 0) << kennung;
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"NachrichtenKennung\" FROM \"Nachricht\" ORDER BY \"Nummer\" DESC"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QLatin1String(variante)) << kennung;
    }
}

// The fetched file's segments end as the procedure of its dispatch-unit type says ("Zeilenumbruch
// am Segment-Ende"); a procedure that never had the setting keeps the line break. Either way the
// file reads in again as the same messages.
TEST_P(Einlesen, AbgeholteDateiEndetSegmenteWieIhrVerfahren)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Lauf erst = lauf(s, übertragung(2), true);
    ASSERT_GT(erst.dateiNr, 0);
    Datenbank& db = Server::instanz().db();
    QSqlQuery t
        = db.ausführen(QStringLiteral("SELECT \"VersandEinheitsTyp\" FROM \"DateiInhausPartner\" WHERE \"Nummer\" = ?"),
            {qlonglong(erst.dateiNr)});
    ASSERT_TRUE(t.next());
    const qint32 typ = qint32(t.value(0).toLongLong());
    t.finish();
    ASSERT_GT(typ, 0);
    db.ausführen(QStringLiteral("DELETE FROM \"Verfahren\" WHERE \"VersandeinheitsTypNr\" = ?"), {qlonglong(typ)});
    db.ausführen(QStringLiteral("INSERT INTO \"Verfahren\" (\"Nummer\", \"Kennung\", \"Name\", \"Typ\", "
                                "\"VersandeinheitsTypNr\") VALUES (9901, 'KIS', 'an das KIS', 'E', ?)"),
        {qlonglong(typ)});
    const struct
    {
        const char* fall;
        QVariant einstellung;
        bool umbruch;
    } fälle[] = {{"nie gesetzt", QVariant(), true}, {"aus", QVariant(false), false}, {"an", QVariant(true), true}};
    for (const auto& f : fälle) {
        db.ausführen(QStringLiteral("UPDATE \"Verfahren\" SET \"MitZeilenumbruch\" = ? WHERE \"Nummer\" = 9901"),
            {f.einstellung.isNull() ? QVariant()
                                    : SqlBauer::bindeWert(f.einstellung, Spaltentyp::Boolean, db.dialekt())});
        const QString text = abholen(s, erst.dateiNr);
        EXPECT_EQ(text.contains(QStringLiteral("'\r\n")), f.umbruch) << f.fall;
        EXPECT_EQ(text.contains(QLatin1Char('\n')), f.umbruch) << f.fall;
        EXPECT_TRUE(text.endsWith(f.umbruch ? QStringLiteral("'\r\n") : QStringLiteral("'"))) << f.fall;
        const Lauf wieder = lauf(s, text, false);
        EXPECT_EQ(wieder.anzahl, 2) << f.fall;
        for (const SafeArray& z : wieder.zeilen)
            EXPECT_FALSE(toText(z.at(6)).startsWith(QLatin1Char('E')) || toText(z.at(6)).startsWith(QLatin1Char('S')))
                << f.fall << ": " << toText(z.at(5)).toStdString();
    }
}

// A client whose copy of a fetched file could not be written hands it back: the file is ready
// for fetching again with its former status, and only for the session that fetched it, which also
// gets it again when it asks again.
TEST_P(Einlesen, ZurückgegebeneDateiIstWiederZumAbholenBereit)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Lauf l = lauf(s, übertragung(1), true);
    ASSERT_GT(l.dateiNr, 0);
    bereitstellen(s, l.dateiNr, "P");
    const auto bereit = [&] {
        const SafeArray liste = callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray();
        std::vector<qint32> nummern;
        for (qint32 i = 1; i <= liste.upperBound(); ++i)
            nummern.push_back(toLong(liste.at(i)));
        return nummern;
    };
    ASSERT_EQ(bereit().size(), 1u);
    const qint32 nr = bereit().front();
    const auto zustand = [nr] {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"StatusVerarbeitung\", \"Abgeholt\" FROM \"DateiAnInhausPartner\" WHERE "
                           "\"Nummer\" = ?"),
            {qlonglong(nr)});
        EXPECT_TRUE(q.next());
        return q.value(0).toString() + (q.value(1).isNull() ? QStringLiteral(" bereit") : QStringLiteral(" abgeholt"));
    };
    const auto holen = [&] {
        Args a {Variant(QString::number(nr)), Variant(QString()), Variant(QString())};
        a.markByRef(1);
        a.markByRef(2);
        return toText(invoke(s, QStringLiteral("DateiAbholen"), InvokeKind::Method, a));
    };
    const auto zurückgeben = [nr](const ObjectRef& sitzung, qint32 nummer = 0) {
        callMethod(sitzung, QStringLiteral("DateiZurückgeben"), {Variant(QString::number(nummer ? nummer : nr))});
    };

    // Ready and never handed out: nothing changes.
    zurückgeben(s);
    EXPECT_EQ(zustand(), QStringLiteral("P bereit"));
    const QString text = holen();
    EXPECT_EQ(zustand(), QStringLiteral("A abgeholt"));
    EXPECT_TRUE(bereit().empty());
    // Asked again, as after a lost answer, the session that was handed it gets it again; another
    // session does not.
    EXPECT_EQ(holen().section(QLatin1Char('\''), 1), text.section(QLatin1Char('\''), 1));
    {
        Args a {Variant(QString::number(nr)), Variant(QString()), Variant(QString())};
        a.markByRef(1);
        a.markByRef(2);
        EXPECT_THROW(
            invoke(anmelden(QStringLiteral("SACHBEARBEITER")), QStringLiteral("DateiAbholen"), InvokeKind::Method, a),
            AutomationError);
    }
    // Another session of the same client did not fetch it.
    try {
        zurückgeben(anmelden(QStringLiteral("SACHBEARBEITER")));
        ADD_FAILURE() << "zurückgegeben";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(),
            QStringLiteral("Die Datei ") + QString::number(nr)
                + QStringLiteral(" wurde in dieser Sitzung nicht abgeholt und kann nicht zurückgegeben werden."));
    }
    EXPECT_EQ(zustand(), QStringLiteral("A abgeholt"));

    zurückgeben(s);
    EXPECT_EQ(zustand(), QStringLiteral("P bereit"));
    EXPECT_EQ(bereit(), std::vector<qint32> {nr});
    // A repeated call after a lost answer changes nothing.
    zurückgeben(s);
    EXPECT_EQ(zustand(), QStringLiteral("P bereit"));
    // Fetched again it is the same file (after the interchange header with its time), and counts
    // as fetched.
    EXPECT_EQ(holen().section(QLatin1Char('\''), 1), text.section(QLatin1Char('\''), 1));
    EXPECT_EQ(zustand(), QStringLiteral("A abgeholt"));
    // No such file.
    EXPECT_THROW(zurückgeben(s, nr + 1000), AutomationError);
}

TEST_P(Einlesen, MandantAlsAbsenderEigeneAntwort)
{
    // A sender that is not the client named answers -3, not the -1 of a missing right; a text
    // without an envelope is no one's and answers its findings.
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const auto erste = [&](const QString& datei) {
        Args a = einlesenArgs(false, datei, 0, "301");
        a.name(QStringLiteral("MandantenIK"), Variant(QStringLiteral("260100013")));
        const Variant antwort = invoke(admin, QStringLiteral("Einlesen"), InvokeKind::Method, a);
        return std::make_pair(toLong(antwort.asArray().at(0).asArray().at(2)), antwort.asArray().upperBound());
    };
    EXPECT_EQ(erste(übertragung(1, "260100013")).first, 1);
    EXPECT_EQ(erste(übertragung(1, "260100024")).first, -3);
    const auto ohneKopf = erste(QStringLiteral("UNA:+.? '"));
    EXPECT_EQ(ohneKopf.first, 0);
    EXPECT_GE(ohneKopf.second, 1) << "the findings say why";
}

TEST_P(Einlesen, DateienFremderMandantenBleibenUnsichtbar)
{
    const ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const Lauf eigen = lauf(admin, übertragung(1, "260100013"), true);
    const Lauf fremd = lauf(admin, übertragung(1, "260100024"), true);
    ASSERT_GT(eigen.dateiNr, 0);
    ASSERT_GT(fremd.dateiNr, 0);

    // The clerk sees client 1 only, and may not store.
    const ObjectRef s = anmelden(QStringLiteral("AUSKUNFT"));
    const ObjectRef datei = objekt(s, QStringLiteral("DateiInhausPartner"));
    const SafeArray zeilen = callMethod(datei,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})), Variant("WHERE Nummer > 0")})
                                 .asArray();
    std::vector<qint32> gesehen;
    for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
        gesehen.push_back(toLong(zeilen.at(i).asArray().at(1)));
    EXPECT_NE(std::find(gesehen.begin(), gesehen.end(), eigen.dateiNr), gesehen.end());
    EXPECT_EQ(std::find(gesehen.begin(), gesehen.end(), fremd.dateiNr), gesehen.end());
    Args l;
    l.name(QStringLiteral("Nummer"), Variant(int(fremd.dateiNr)));
    l.name(QStringLiteral("Bindungen"), Variant(), true);
    EXPECT_THROW(invoke(datei, QStringLiteral("DateiInhausPartnerLesen"), InvokeKind::Method, l), AutomationError);
    EXPECT_EQ(lauf(s, übertragung(1), true).anzahl, -1); // no right to store
    EXPECT_EQ(lauf(s, übertragung(1, "260100024"), false).anzahl, -1); // another client's file
    EXPECT_EQ(lauf(s, übertragung(1), false).anzahl, 1);

    // With the right to store, still not another client's file.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'AUSKUNFT'"));
    const ObjectRef s2 = anmelden(QStringLiteral("AUSKUNFT"));
    EXPECT_EQ(lauf(s2, übertragung(1, "260100024"), true).anzahl, -1);
    EXPECT_GT(lauf(s2, übertragung(1), true).dateiNr, 0);

    // A file without a sender: the clerk's is refused, stored at once or after the check; the
    // administrator's is stored without an owner and shown to unrestricted users only.
    const qint64 dateien = zählen("DateiInhausPartner");
    EXPECT_EQ(lauf(s2, übertragung(1, ""), true).anzahl, -1);
    EXPECT_EQ(lauf(s2, übertragung(1, ""), false, true).nummern.back(), -1);
    EXPECT_EQ(zählen("DateiInhausPartner"), dateien);
    const Lauf ohne = lauf(admin, übertragung(1, ""), true);
    ASSERT_GT(ohne.dateiNr, 0);
    auto sieht = [&](const ObjectRef& session, qint32 nr) {
        const SafeArray z = callMethod(objekt(session, QStringLiteral("DateiInhausPartner")),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("Nummer")})),
                Variant(QStringLiteral("WHERE Nummer = %1").arg(nr))})
                                .asArray();
        return z.upperBound() == 1;
    };
    EXPECT_TRUE(sieht(admin, ohne.dateiNr));
    EXPECT_FALSE(sieht(s2, ohne.dateiNr));
    EXPECT_TRUE(sieht(s2, eigen.dateiNr));
}

/// A file is stored in batches of rows: when one of its last messages is refused (a clerk's
/// message naming another client's hospital), nothing of the batches before stays; without it the
/// whole file is there, every message once.
TEST_P(Einlesen, InTeilenGespeicherteDateiErscheintGanzOderGarNicht)
{
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    constexpr int anzahl = 450;
    const char* tabellen[] = {"Nachricht", "DateiInhausPartner", "NachrichtenZuordnung", "Nummernkreis"};
    std::vector<qint64> vorher;
    for (const char* t : tabellen)
        vorher.push_back(zählen(t));
    QString fremd = übertragung(anzahl);
    const QString letzte
        = QStringLiteral("UNH+%1+AUFN:13:000:00'\r\nFKT+10+01+260100013").arg(anzahl, 5, 10, QLatin1Char('0'));
    ASSERT_TRUE(fremd.contains(letzte));
    fremd.replace(
        letzte, QStringLiteral("UNH+%1+AUFN:13:000:00'\r\nFKT+10+01+260100024").arg(anzahl, 5, 10, QLatin1Char('0')));
    const Lauf abgewiesen = lauf(s, fremd, true);
    EXPECT_EQ(abgewiesen.nummern.back(), anzahl);
    EXPECT_EQ(abgewiesen.dateiNr, 0);
    EXPECT_TRUE(hatCode(abgewiesen, "E091"));
    for (size_t i = 0; i < std::size(tabellen); ++i)
        EXPECT_EQ(zählen(tabellen[i]), vorher[i]) << tabellen[i];

    const Lauf ganz = lauf(s, übertragung(anzahl), true);
    EXPECT_EQ(ganz.nummern.back(), -anzahl);
    ASSERT_GT(ganz.dateiNr, 0);
    EXPECT_EQ(zählen("Nachricht"), vorher[0] + anzahl);
    QSqlQuery q = Server::instanz().db().ausführen(
        QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT \"Nachricht\"), MIN(\"Position\"), MAX(\"Position\") FROM "
                       "\"NachrichtenZuordnung\" WHERE \"DateiNr\" = ?"),
        {qlonglong(ganz.dateiNr)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), anzahl);
    EXPECT_EQ(q.value(1).toInt(), anzahl);
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toInt(), anzahl);
    // The number ranges run on past the batches: a message written afterwards gets a new number.
    const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
    Args neu;
    neu.name(QStringLiteral("Nummer"), Variant(0), true);
    neu.name(QStringLiteral("Mandant"), Variant(1));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, neu);
    QSqlQuery höchste = Server::instanz().db().ausführen(
        QStringLiteral("SELECT MAX(\"Nachricht\") FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ?"),
        {qlonglong(ganz.dateiNr)});
    ASSERT_TRUE(höchste.next());
    EXPECT_GT(toLong(neu.named[0].value), höchste.value(0).toInt());
}

/// Every row a stored file left, as text: the file's row, its messages, their segment rows in
/// every table they name (and the pseudo fees' copies), the assignments and the number ranges
/// of those tables; the times of the run and the content's bytes (compared elsewhere) left out.
QStringList gespeicherteZeilen(qint32 dateiNr)
{
    Datenbank& d = Server::instanz().db();
    QStringList zeilen;
    const QSet<QString> ohne {QStringLiteral("NachrichtDatum"),
        QStringLiteral("Eingelesen"),
        QStringLiteral("Bereitstellung"),
        QStringLiteral("EinspielungBeginn"),
        QStringLiteral("EinspielungEnde"),
        QStringLiteral("Inhalt")};
    const auto lesen = [&](const QString& tabelle, const QString& bedingung) {
        QSqlQuery q
            = d.ausführen(QStringLiteral("SELECT * FROM \"%1\" WHERE %2 ORDER BY \"Nummer\"").arg(tabelle, bedingung),
                {qlonglong(dateiNr)});
        while (q.next()) {
            QStringList werte {tabelle};
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i) {
                if (ohne.contains(r.fieldName(i)))
                    continue;
                const QVariant w = q.value(i);
                werte << r.fieldName(i) + QLatin1Char('=')
                        + (w.isNull()                                 ? QStringLiteral("NULL")
                                : w.typeId() == QMetaType::QByteArray ? QString::fromLatin1(w.toByteArray().toHex())
                                                                      : w.toString());
            }
            zeilen << werte.join(QLatin1Char('|'));
        }
    };
    const QString nachrichten
        = QStringLiteral("\"Nachricht\" IN (SELECT \"Nachricht\" FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ?)");
    lesen(QStringLiteral("DateiInhausPartner"), QStringLiteral("\"Nummer\" = ?"));
    lesen(QStringLiteral("NachrichtenZuordnung"), QStringLiteral("\"DateiNr\" = ?"));
    lesen(QStringLiteral("Nachricht"),
        QStringLiteral("\"Nummer\" IN (SELECT \"Nachricht\" FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ?)"));
    QStringList tabellen {QStringLiteral("Nachricht"), QStringLiteral("NachrichtenZuordnung")};
    QSqlQuery t
        = d.ausführen(QStringLiteral("SELECT DISTINCT \"SegmentTabellen\" FROM \"Nachricht\" WHERE \"Nummer\" IN "
                                     "(SELECT \"Nachricht\" FROM \"NachrichtenZuordnung\" WHERE \"DateiNr\" = ?)"),
            {qlonglong(dateiNr)});
    QStringList segmenttabellen;
    while (t.next())
        segmenttabellen += t.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    t.finish();
    segmenttabellen << QStringLiteral("SegmentPseudoEntgeltAMBO");
    segmenttabellen.removeDuplicates();
    segmenttabellen.sort();
    for (const QString& s : segmenttabellen) {
        lesen(s, nachrichten);
        tabellen << s;
    }
    tabellen.sort();
    for (const QString& s : tabellen) {
        QSqlQuery n = d.ausführen(QStringLiteral("SELECT \"Letzte\" FROM \"Nummernkreis\" WHERE \"Tabelle\" = ?"), {s});
        zeilen << QStringLiteral("Nummernkreis|%1|%2").arg(s, n.next() ? n.value(0).toString() : QStringLiteral("-"));
    }
    return zeilen;
}

/// The rows of two stored files (admissions with and without findings, an invoice with pseudo
/// fees) as they were stored before the bulk writes changed: the same columns, values and
/// numbers. TESSARO_ZEILEN_SCHREIBEN=1 writes the expected rows anew.
TEST_P(Einlesen, GespeicherteZeilenBleibenWieSieWaren)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    QString aufnahmen = übertragung(4);
    // The third with findings of the catalogue: stored with the status "E" and its findings.
    const QString dritte = QStringLiteral("UNH+00003+AUFN:13:000:00'\r\nFKT+10+01+260100013+101000015'\r\n");
    aufnahmen.replace(dritte + QStringLiteral("NAD+Müller?+Söhne+Jürgen ?'Jo?'+M'"),
        dritte + QStringLiteral("NAD+Grüße?:\\N\\x\\+Tab?+Ende+0042+M'"));
    const QString rechnung = QStringLiteral(
        "UNB+UNOC:3+260100013+101000015+260101:1200+4712'\r\nUNH+00001+AMBO:16:000:00'\r\n"
        "FKT+10+01+260100013+101000015'\r\nENA+00031102++20240105+1479++++165,96+1++111111101'\r\n"
        "ENA+00090020++20240105+++++12,50+1++111111101'\r\nENA+00088192+07+20240105+++++4,20+2++222222202'\r\n"
        "UNT+6+00001'\r\nUNZ+1+4712'\r\n");
    QStringList zeilen;
    for (const QString& datei : {aufnahmen, rechnung}) {
        const Lauf l = lauf(s, datei, true);
        ASSERT_GT(l.dateiNr, 0);
        zeilen += gespeicherteZeilen(l.dateiNr);
    }
    QFile erwartet(QStringLiteral(TESSARO_TEST_DATEN "/einlesen_zeilen_%1.txt")
                       .arg(GetParam() == Backend::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql")));
    if (qEnvironmentVariableIntValue("TESSARO_ZEILEN_SCHREIBEN") == 1) {
        ASSERT_TRUE(erwartet.open(QIODevice::WriteOnly | QIODevice::Truncate));
        erwartet.write((zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly)) << erwartet.fileName().toStdString();
    const QStringList soll = QString::fromUtf8(erwartet.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), soll.size());
    for (qsizetype i = 0; i < std::min(zeilen.size(), soll.size()); ++i)
        EXPECT_EQ(zeilen[i], soll[i]) << "Zeile " << i + 1;
}

TEST_P(Einlesen, AbbruchVornInGroßerDateiLässtNichtsZurück)
{
    // Refused at the first message or at the third while the file's reader is still far ahead
    // of the check and the storing: the answer comes, nothing is stored, and the next file is
    // read and stored whole.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef s = anmelden(QStringLiteral("SACHBEARBEITER"));
    constexpr int anzahl = 600;
    const qint64 vorher = zählen("Nachricht");
    EXPECT_EQ(lauf(s, übertragung(anzahl, "260100024"), true).anzahl, -1);

    QString fremd = übertragung(anzahl);
    const QString dritte = QStringLiteral("UNH+00003+AUFN:13:000:00'\r\nFKT+10+01+260100013");
    ASSERT_TRUE(fremd.contains(dritte));
    fremd.replace(dritte, QStringLiteral("UNH+00003+AUFN:13:000:00'\r\nFKT+10+01+260100024"));
    const Lauf abgewiesen = lauf(s, fremd, true);
    EXPECT_EQ(abgewiesen.dateiNr, 0);
    EXPECT_TRUE(hatCode(abgewiesen, "E091"));
    EXPECT_EQ(zählen("Nachricht"), vorher);

    const Lauf ganz = lauf(s, übertragung(anzahl), true);
    EXPECT_EQ(ganz.nummern.back(), -anzahl);
    EXPECT_GT(ganz.dateiNr, 0);
    EXPECT_EQ(zählen("Nachricht"), vorher + anzahl);
}

TEST_P(Einlesen, PrüfSitzungenNurFürLebendeSitzungenDesGleichenAufrufers)
{
    const ObjectRef s = anmelden(QStringLiteral("AUSKUNFT"));
    const Variant id = getProperty(s, QStringLiteral("SessionId"));
    auto prüfsitzung = [&](const Variant& kennwort, const char* dialog = "DateiTransfer") {
        Args neu {Variant("Session"), Variant(false), Variant(false)};
        neu.markByRef(2);
        const ObjectRef p = objectOf(invoke(s, QStringLiteral("CreateObject"), InvokeKind::Method, neu));
        callMethod(p, QStringLiteral("SessionAnmelden"), {Variant("Session"), kennwort, Variant(dialog)});
        return p;
    };
    const ObjectRef p = prüfsitzung(id);
    EXPECT_EQ(getProperty(p, QStringLiteral("BenutzerKennung")), Variant(QStringLiteral("AUSKUNFT")));
    EXPECT_EQ(getProperty(p, QStringLiteral("BerechtigungNachrichtÄndern")), Variant(false));
    EXPECT_EQ(
        getProperty(p, QStringLiteral("BerechtigungMandant")), getProperty(s, QStringLiteral("BerechtigungMandant")));
    EXPECT_EQ(lauf(p, übertragung(1), false).anzahl, 1);

    // Refused: a wrong or empty id, another dialog, a check session's own id, a user's password.
    for (const Variant& falsch : {Variant("kein-token"), Variant(QString())})
        EXPECT_THROW(prüfsitzung(falsch), AutomationError);
    EXPECT_THROW(prüfsitzung(id, "Nachrichten"), AutomationError);
    EXPECT_THROW(prüfsitzung(getProperty(p, QStringLiteral("SessionId"))), AutomationError);
    EXPECT_THROW(prüfsitzung(Variant(kennwort(QStringLiteral("AUSKUNFT")))), AutomationError);
    // Not even a user of that name logs in with the password.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Kennung\" = 'Session' WHERE \"Kennung\" = 'ADMIN'"));
    const ObjectRef fremd
        = platform::automation::ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
    EXPECT_THROW(callMethod(fremd,
                     QStringLiteral("SessionAnmelden"),
                     {Variant("Session"), Variant(kennwort(QStringLiteral("ADMIN"))), Variant("DateiTransfer")}),
        AutomationError);

    // The check session ends with the session it acts for.
    callMethod(s, QStringLiteral("SessionAbmelden"));
    EXPECT_EQ(callMethod(p, QStringLiteral("SessionAktuell")), Variant(false));
    EXPECT_THROW(lauf(p, übertragung(1), false), AutomationError);
}

/// The demo installation with its cases and messages.
class DemoDateien : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.demoUmfang = ServerOptionen::DemoUmfang::Installation; }
};

TEST_P(DemoDateien, LassenSichAbholenUndWiederEinlesen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const SafeArray liste = callMethod(s, QStringLiteral("AbholListe"), {Variant(QString())}).asArray();
    ASSERT_EQ(liste.upperBound(), 2);
    // The clerk of the same client sees them too.
    EXPECT_EQ(callMethod(anmelden(QStringLiteral("SACHBEARBEITER")), QStringLiteral("AbholListe"), {Variant(QString())})
                  .asArray()
                  .upperBound(),
        2);
    const ObjectRef ip = objekt(s, QStringLiteral("DateiAnIP"));
    const SafeArray zeilen = callMethod(ip,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("Typ"), Variant("NameKHV")})),
            Variant(QStringLiteral("WHERE Nummer IN (%1, %2)").arg(toLong(liste.at(1))).arg(toLong(liste.at(2))))})
                                 .asArray();
    ASSERT_EQ(zeilen.upperBound(), 2);
    EXPECT_EQ(zeilen.at(1).asArray().at(2), Variant(QStringLiteral("O")));
    EXPECT_EQ(zeilen.at(2).asArray().at(2), Variant(QStringLiteral("F")));
    for (qint32 i = 1; i <= 2; ++i) {
        Args a {liste.at(i), Variant(QString()), Variant(QString())};
        a.markByRef(1);
        a.markByRef(2);
        const QString text = toText(invoke(s, QStringLiteral("DateiAbholen"), InvokeKind::Method, a));
        EXPECT_EQ(a.positional[1], zeilen.at(i).asArray().at(3));
        const Lauf l = lauf(s, text, false);
        EXPECT_EQ(l.anzahl, i == 1 ? 5 : 2);
        for (const SafeArray& z : l.zeilen)
            EXPECT_FALSE(toText(z.at(6)).startsWith(QLatin1Char('E'))) << toText(z.at(5)).toStdString();
    }

    // The files sent for the three procedures, marked as printed by their number (the send jobs'
    // demo files of the control centre lie in a folder of their own).
    const ObjectRef dkp = objekt(s, QStringLiteral("DateiKomPartner"));
    const SafeArray gesendet = callMethod(dkp,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("AnzahlNachrichten")})),
            Variant("WHERE Richtung = 'S' AND AnzahlNachrichten > 0 AND (Verzeichnis IS NULL OR Verzeichnis <> "
                    "'/daten/senden') ORDER BY Nummer")})
                                   .asArray();
    // The demo's other sent files (the control centre's) carry no message count of their own.
    ASSERT_GE(gesendet.upperBound(), 3);
    // The invoices of the §302 file, as the label printing reads them.
    Args z {gesendet.at(2).asArray().at(1), Variant(QString()), Variant()};
    z.markByRef(1);
    z.markByRef(2);
    invoke(dkp, QStringLiteral("ZusatzErmitteln"), InvokeKind::Method, z);
    const SafeArray rechnungen = z.positional[2].asArray();
    ASSERT_EQ(rechnungen.upperBound(), 5);
    const SafeArray felder = rechnungen.at(1).asArray().at(1).asArray();
    EXPECT_TRUE(toText(felder.at(3)).startsWith(QLatin1Char('H')));
    EXPECT_EQ(toText(felder.at(8)).size(), 9);
    EXPECT_FALSE(toText(rechnungen.at(1).asArray().at(2).asArray().at(1)).isEmpty());
    EXPECT_EQ(z.positional[1], Variant(QStringLiteral("TSL00102")));
    Args d;
    d.name(QStringLiteral("Nummer"), gesendet.at(1).asArray().at(1));
    d.name(QStringLiteral("EtikettenGedruckt"), Variant(true));
    invoke(dkp, QStringLiteral("DateiKommunikationsPartnerSchreiben"), InvokeKind::Method, d);
    EXPECT_EQ(callMethod(dkp,
                  QStringLiteral("FeldLesen"),
                  {Variant("EtikettenGedruckt"),
                      Variant(QStringLiteral("WHERE Nummer = %1").arg(toLong(gesendet.at(1).asArray().at(1))))}),
        Variant(true));
    // A new in-house file, its number written back.
    const ObjectRef dip = objekt(s, QStringLiteral("DateiInhausPartner"));
    Args neu;
    neu.name(QStringLiteral("Nummer"), Variant(0), true);
    neu.name(QStringLiteral("Richtung"), Variant("S"));
    neu.name(QStringLiteral("Name"), Variant("Kopie"));
    neu.name(QStringLiteral("EigentümerIK"), Variant("260100013"));
    invoke(dip, QStringLiteral("DateiInhausPartnerSchreiben"), InvokeKind::Method, neu);
    EXPECT_GT(toLong(neu.named[0].value), 0);
    // The clerk may not write another client's file.
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen;NachrichtÄndern' WHERE \"Kennung\" = "
                       "'SACHBEARBEITER'"));
    const ObjectRef clerk2 = anmelden(QStringLiteral("SACHBEARBEITER"));
    Args fremd;
    fremd.name(QStringLiteral("Nummer"), Variant(0), true);
    fremd.name(QStringLiteral("EigentümerIK"), Variant("260100024"));
    EXPECT_THROW(invoke(objekt(clerk2, QStringLiteral("DateiInhausPartner")),
                     QStringLiteral("DateiInhausPartnerSchreiben"),
                     InvokeKind::Method,
                     fremd),
        AutomationError);
}

/// A small limit for the parts of one file, so that going past it is cheap.
class EinlesenInTeilen : public servertest::ServerTest
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.dateiTeileHöchstZeichen = 100000; }
};

TEST_P(EinlesenInTeilen, TeileWerdenEineDateiUndÜberDieGrenzeVerworfen)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    auto anhängen = [&](const Variant& teil) { callMethod(s, QStringLiteral("DateiTeilAnhängen"), {teil}); };
    const QString datei = übertragung(300);
    ASSERT_LT(datei.size(), 100000);
    const qint64 vorher = zählen("Nachricht");
    for (qsizetype von = 0; von < datei.size(); von += 997)
        anhängen(Variant(datei.mid(von, 997)));
    const Lauf ganz = lauf(s, QString(), true);
    EXPECT_EQ(ganz.anzahl, 300);
    EXPECT_EQ(ganz.nummern.back(), -300);
    EXPECT_GT(ganz.dateiNr, 0);
    EXPECT_EQ(zählen("Nachricht"), vorher + 300);

    // A part that is no text, or one past the limit, is refused and drops the parts so far.
    const struct
    {
        Variant letzter;
        const char* meldung;
    } fälle[] = {{Variant(5), "Ein Teil der Datei muss ein Text sein."},
        {Variant(QString(100000 - datei.size() + 1, QLatin1Char(' '))),
            "Die Datei ist zu groß für das Einlesen (höchstens 0 MiB); die übergebenen Teile wurden verworfen."}};
    for (const auto& fall : fälle) {
        anhängen(Variant(datei));
        try {
            anhängen(fall.letzter);
            ADD_FAILURE() << "nicht abgewiesen: " << fall.meldung;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(fall.meldung));
        }
        try {
            lauf(s, QString(), true);
        } catch (const AutomationError&) { }
        EXPECT_EQ(zählen("Nachricht"), vorher + 300) << fall.meldung;
    }
}

/// A §301 admission interchange of one message per NAD segment, in the service characters `z`,
/// every segment through the writer.
QString nadÜbertragung(const std::vector<QStringList>& nads, const edifact::Zeichen& z = {})
{
    QString t = edifact::vorgabe(z);
    edifact::schreiben(t, {QStringLiteral("UNB"), {"UNOC:3", "260100013", "101000015", "260101:1200", "4711"}}, z);
    for (size_t i = 0; i < nads.size(); ++i) {
        const QString ref = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        edifact::schreiben(t, {QStringLiteral("UNH"), {ref, "AUFN:13:000:00"}}, z);
        edifact::schreiben(t, {QStringLiteral("FKT"), {"10", "01", "260100013", "101000015"}}, z);
        edifact::schreiben(t, {QStringLiteral("NAD"), nads[i]}, z);
        edifact::schreiben(t, {QStringLiteral("UNT"), {"4", ref}}, z);
    }
    edifact::schreiben(t, {QStringLiteral("UNZ"), {QString::number(nads.size()), "4711"}}, z);
    return t;
}

/// The components of every element of each message's NAD segment.
std::vector<std::vector<QStringList>> nadKomponenten(const QString& text)
{
    const edifact::Übertragung ü = edifact::lesen(text);
    EXPECT_TRUE(ü.befunde.empty()) << (ü.befunde.empty() ? std::string() : ü.befunde.front().text.toStdString());
    std::vector<std::vector<QStringList>> k;
    for (const edifact::Nachricht& n : ü.nachrichten)
        for (const edifact::Segment& seg : n.segmente)
            if (seg.tag == QLatin1String("NAD")) {
                k.emplace_back();
                for (const QString& e : seg.elemente)
                    k.back().push_back(edifact::komponenten(e));
            }
    return k;
}

/// Read in, stored, fetched back and read again: the same components, element by element.
void rundlauf(
    const ObjectRef& s, const QString& datei, const std::vector<std::vector<QStringList>>& erwartet, const char* fall)
{
    SCOPED_TRACE(fall);
    EXPECT_EQ(nadKomponenten(datei), erwartet) << "gelesen";
    const Lauf l = lauf(s, datei, true);
    ASSERT_GT(l.dateiNr, 0);
    for (const SafeArray& z : l.zeilen)
        EXPECT_FALSE(toText(z.at(6)).startsWith(QLatin1Char('E'))) << toText(z.at(5)).toStdString();
    EXPECT_EQ(nadKomponenten(abholen(s, l.dateiNr)), erwartet) << "abgeholt";
}

/// Awkward values: every service character of the standard UNA and of a file's own, umlauts,
/// quotes, an empty value, negative amounts with decimal commas, empty and repeated components, a
/// long free text. Name and first name are simple fields of the procedure; elements 9 to 12 of
/// NAD are not named by it and may hold composites.
const std::vector<std::vector<QStringList>>& schwierigeWerte()
{
    static const std::vector<std::vector<QStringList>> werte {
        {{"O'Brien+Söhne? Diagnose: Z00"},
            {"Jürgen «Jo» \"J.\""},
            {""},
            {"-12,50"},
            {""},
            {""},
            {""},
            {""},
            {"a", "", "b:c", "?"},
            {"x", "x", "x"},
            {QString(300, QLatin1Char('L')) + ": Ende"},
            {"", ""}},
        {{"!*,/~ Ärger ß"}, {"?:+'"}, {"1.234,56-"}, {"Ü"}},
        {{"Müller"},
            {"Anna"},
            {"W"},
            {"19700101"},
            {"Hauptstr. 1"},
            {"12345"},
            {"Neustadt a.d. W."},
            {"Dr."},
            {"", "nur zweite"},
            {":"},
            {"ende?"},
            {"?", "?"}},
    };
    return werte;
}

TEST_P(Einlesen, GeschriebenGelesenGespeichertAbgeholtBleibenGleich)
{
    // Written by the writer in the standard marks and in a file's own, whose marks are data in
    // the standard ones (and the standard ones data in it).
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    edifact::Zeichen eigen;
    eigen.komponente = QLatin1Char('!');
    eigen.daten = QLatin1Char('*');
    eigen.dezimal = QLatin1Char(',');
    eigen.frei = QLatin1Char('/');
    eigen.ende = QLatin1Char('~');
    const struct
    {
        const char* name;
        edifact::Zeichen zeichen;
    } fälle[] = {{"Standard-UNA", {}}, {"eigene UNA", eigen}};
    std::vector<std::vector<QStringList>> erwartet = schwierigeWerte();
    std::vector<QStringList> nads;
    for (const auto& nad : erwartet) {
        nads.emplace_back();
        for (const QStringList& k : nad)
            nads.back() << edifact::element(k);
    }
    for (const auto& f : fälle)
        rundlauf(s, nadÜbertragung(nads, f.zeichen), erwartet, f.name);

    // A simple field holds its colon as data; a composite keeps its components apart.
    const Lauf l = lauf(s, nadÜbertragung(nads), true);
    const ObjectRef d = objekt(s, QStringLiteral("DateiInhausPartner"));
    Args b;
    b.name(QStringLiteral("Nummer"), Variant(int(l.dateiNr)));
    b.name(QStringLiteral("Bindungen"), Variant(), true);
    invoke(d, QStringLiteral("DateiInhausPartnerLesen"), InvokeKind::Method, b);
    Args n;
    n.name(QStringLiteral("Nummer"), b.named[1].value.asArray().at(1));
    n.name(QStringLiteral("Segmente"), Variant(), true);
    invoke(objekt(s, QStringLiteral("Nachricht")), QStringLiteral("NachrichtLesen"), InvokeKind::Method, n);
    const SafeArray nad = n.named[1].value.asArray().at(3).asArray();
    EXPECT_EQ(nad.at(2), Variant(QStringLiteral("O'Brien+Söhne? Diagnose: Z00")));
    EXPECT_EQ(nad.at(10), Variant(QStringLiteral("a::b?:c:??")));
}

TEST_P(Einlesen, NachEdifactRegelnGeschriebenKommtGleichZurück)
{
    // Interchanges as another system writes them: every release read in is undone once, and the
    // fetched file gives the same components.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const QString kopf = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+4711'\r\nUNH+00001+AUFN:13:000:00'"
                                        "FKT+10+01+260100013+101000015'");
    const QString ende = QStringLiteral("UNT+4+00001'UNZ+1+4711'");
    const struct
    {
        const char* name;
        QString datei;
        std::vector<QStringList> nad;
    } fälle[] = {
        {"freigegebene Trennzeichen",
            kopf + QStringLiteral("NAD+a?:b+Mü?+ller?'s+??+-1,50+++++a:b:+::+x?:y:z+?:'") + ende,
            {{"a:b"},
                {"Mü+ller's"},
                {"?"},
                {"-1,50"},
                {""},
                {""},
                {""},
                {""},
                {"a", "b", ""},
                {"", "", ""},
                {"x:y", "z"},
                {":"}}},
        {"eigene UNA, die Standardzeichen als Daten",
            QStringLiteral("UNA!*,/ ~UNB*UNOC!3*260100013*101000015*260101!1200*4711~UNH*00001*AUFN!13!000!00~"
                           "FKT*10*01*260100013*101000015~NAD*a:b?'+*/~/*//*******x/!y!z~UNT*4*00001~UNZ*1*4711~"),
            {{"a:b?'+"}, {"~*/"}, {""}, {""}, {""}, {""}, {""}, {""}, {"x!y", "z"}}},
        {"Zeilenenden zwischen den Segmenten",
            QString(kopf + QStringLiteral("NAD+Ä+Ö'") + ende).replace("'", "'\r\n"),
            {{"Ä"}, {"Ö"}}},
    };
    for (const auto& f : fälle)
        rundlauf(s, f.datei, {f.nad}, f.name);
}

/// The segments of an interchange between its envelope, one text each, without line ends.
QStringList nachrichtenSegmente(const QString& datei)
{
    QStringList s;
    for (QString segment : datei.split(QLatin1Char('\''), Qt::SkipEmptyParts)) {
        segment = segment.trimmed();
        if (!segment.isEmpty() && !segment.startsWith(QLatin1String("UNB+"))
            && !segment.startsWith(QLatin1String("UNZ+")))
            s << segment;
    }
    return s;
}

TEST_P(Einlesen, ZuzahlungUndZahlungsprüfungStehenInIhrenTabellenUndGehenUnverändertHinaus)
{
    // Payments carry the payment check ZPR (paid amount, check remark) beside the co-payment ZLG
    // (amount, code); an invoice carries the co-payment alone. Each lands in its own table, the
    // lists read the paid amount and the remark from ZPR, and the fetched file is the one read.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const QString kopf = QStringLiteral("UNB+UNOC:3+260100013+101000015+260101:1200+4711'\r\n");
    const QString fkt = QStringLiteral("FKT+10+01+260100013+101000015'\r\n");
    struct Nachricht
    {
        const char* segmente; ///< between UNH and UNT
        const char* zahlung; ///< ZPR: paid amount and check remark; null without ZPR
        const char* vermerk;
        const char* zuzahlung; ///< ZLG: amount and code; null without ZLG
        const char* kennzeichen;
    };
    const struct
    {
        const char* bereich;
        std::vector<std::pair<const char*, Nachricht>> nachrichten; ///< UNH type, message
    } dateien[] = {
        {"301",
            {{"ZAHL:16:000:00",
                 {"REC+R301-0001+20260105+01'\r\nZLG+10,00+1'\r\nZPR+4312,50+01'\r\n", "4312,50", "01", "10,00", "1"}},
                {"ZAAO:12:000:00",
                    {"REC+R-AO-1+20260105+01'\r\nZPR+275,21+02+201,74+10,00'\r\nZLG+20,00+2'\r\n",
                        "275,21",
                        "02",
                        "20,00",
                        "2"}},
                {"RECH:16:000:00",
                    {"REC+R301-0002+20260105+01+20260101+4312,50'\r\nZLG+10,00+1'\r\n",
                        nullptr,
                        nullptr,
                        "10,00",
                        "1"}}}},
        {"PKV",
            {{"PZAH:16:000:00", {"REC+P-0001+20260105+01'\r\nZPR+500,00+03'\r\n", "500,00", "03", nullptr, nullptr}}}},
    };
    for (const auto& d : dateien) {
        QString datei = kopf;
        for (size_t i = 0; i < d.nachrichten.size(); ++i) {
            const QString ref = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
            const QString rumpf = fkt + QString::fromUtf8(d.nachrichten[i].second.segmente);
            datei += QStringLiteral("UNH+") + ref + QLatin1Char('+') + QString::fromUtf8(d.nachrichten[i].first)
                + QStringLiteral("'\r\n") + rumpf + QStringLiteral("UNT+%1+").arg(rumpf.count(u'\'') + 2) + ref
                + QStringLiteral("'\r\n");
        }
        datei += QStringLiteral("UNZ+%1+4711'\r\n").arg(d.nachrichten.size());
        const Lauf l = lauf(s, datei, true, false, d.bereich);
        ASSERT_GT(l.dateiNr, 0) << d.bereich;

        const ObjectRef ip = objekt(s, QStringLiteral("DateiInhausPartner"));
        Args b;
        b.name(QStringLiteral("Nummer"), Variant(int(l.dateiNr)));
        b.name(QStringLiteral("Bindungen"), Variant(), true);
        invoke(ip, QStringLiteral("DateiInhausPartnerLesen"), InvokeKind::Method, b);
        const SafeArray nummern = b.named[1].value.asArray();
        ASSERT_EQ(nummern.upperBound(), qint32(d.nachrichten.size())) << d.bereich;
        const ObjectRef n = objekt(s, QStringLiteral("Nachricht"));
        for (qint32 i = 1; i <= nummern.upperBound(); ++i) {
            const Nachricht& m = d.nachrichten[size_t(i - 1)].second;
            const std::string name = d.nachrichten[size_t(i - 1)].first;
            const qlonglong nr = toLong(nummern.at(i));
            // The payment columns of the message list and the dispatch log.
            const Variant spalten = SafeArray::of({servertest::texte({"SegmentZahlungPrüfung", "Zahlungsbetrag"}),
                                                      servertest::texte({"SegmentZahlungPrüfung", "Prüfungsvermerk"})},
                1);
            const SafeArray liste = callMethod(
                n, QStringLiteral("ÜbersichtsListe"), {Variant(SafeArray::of({Variant(int(nr))}, 1)), spalten})
                                        .asArray();
            ASSERT_EQ(liste.upperBound(), 1) << name;
            const SafeArray zeile = liste.at(1).asArray();
            EXPECT_EQ(toText(zeile.at(1)).toStdString(), m.zahlung ? m.zahlung : "") << name;
            EXPECT_EQ(toText(zeile.at(2)).toStdString(), m.vermerk ? m.vermerk : "") << name;

            // The rows of the message in a table, "value|value" each.
            const auto zeilen = [&](const char* sql) {
                QStringList z;
                QSqlQuery q = Server::instanz().db().ausführen(QString::fromUtf8(sql), {nr});
                while (q.next())
                    z << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
                return z.join(QStringLiteral("; ")).toStdString();
            };
            const std::string zahlung = m.zahlung ? std::string(m.zahlung) + '|' + m.vermerk : std::string();
            const std::string zuzahlung = m.zuzahlung ? std::string(m.zuzahlung) + '|' + m.kennzeichen : std::string();
            EXPECT_EQ(zeilen("SELECT \"Zahlungsbetrag\", \"Prüfungsvermerk\" FROM \"SegmentZahlungPrüfung\" WHERE "
                             "\"Nachricht\" = ?"),
                zahlung)
                << name;
            EXPECT_EQ(zeilen("SELECT \"Zuzahlungsbetrag\", \"Zuzahlungskennzeichen\" FROM \"SegmentZuzahlung\" WHERE "
                             "\"Nachricht\" = ?"),
                zuzahlung)
                << name;
        }

        // Fetched back, every message is written as it was read.
        EXPECT_EQ(nachrichtenSegmente(abholen(s, l.dateiNr)).join(u'\'').toStdString(),
            nachrichtenSegmente(datei).join(u'\'').toStdString())
            << d.bereich;
    }
}

TEST_P(Einlesen, WasDerZeichensatzNichtTrägtWirdAbgewiesen)
{
    // On both sides: a file with such a character is refused with its finding and nothing
    // stored; a stored value with one is not fetched, and the error names message, field and
    // character.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const struct
    {
        const char* name;
        QString wert;
        const char* zeichen;
    } fälle[] = {
        {"Euro", QStringLiteral("100 €"), "\"€\""},
        {"Anführungszeichen", QStringLiteral("„Jo“"), "\"„\""},
        {"Tabulator", QStringLiteral("a\tb"), "Tabulator"},
        {"Zeilenumbruch", QStringLiteral("a\r\nb"), "Zeilenumbruch"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        const qint64 dateien = zählen("DateiInhausPartner");
        const Lauf gelesen = lauf(s, nadÜbertragung({{"Muster", f.wert}}), true);
        EXPECT_TRUE(hatCode(gelesen, "E018"));
        EXPECT_EQ(gelesen.dateiNr, 0);
        EXPECT_EQ(zählen("DateiInhausPartner"), dateien);

        const Lauf l = lauf(s, nadÜbertragung({{"Muster", "Erika"}}), true);
        ASSERT_GT(l.dateiNr, 0);
        Server::instanz().db().ausführen(QStringLiteral("UPDATE \"SegmentNameAdresse\" SET \"VorNameVersicherter\" = ? "
                                                        "WHERE \"VorNameVersicherter\" = 'Erika'"),
            {f.wert});
        bool bereit = false;
        try {
            abholen(s, l.dateiNr, &bereit);
            ADD_FAILURE() << "abgeholt";
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String("Das Feld 2 des Segments NAD")))
                << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(f.zeichen))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QLatin1String("UNOC"))) << e.description().toStdString();
        }
        EXPECT_TRUE(bereit);
        Server::instanz().db().ausführen(QStringLiteral("DELETE FROM \"SegmentNameAdresse\""));
    }
}

TEST(Edifact, LeeresSegmentEinmalGemeldetUndNachrichtenkennungNachDerVariante)
{
    const edifact::Übertragung ü
        = edifact::lesen(QStringLiteral("UNB+UNOC:3+1+2+260101:1200+9'UNH+1+AUFN:13:000:00'FKT+10''UNT+3+1'UNZ+1+9'"));
    ASSERT_EQ(ü.befunde.size(), 1u) << ü.befunde.back().text.toStdString();
    EXPECT_EQ(ü.befunde.front().code, QStringLiteral("E019"));
    EXPECT_EQ(ü.befunde.front().nachricht, 1);

    // UNH element 2 from the variant's record (short message type, version, release, agency):
    // for a message without header, and for a stored header that names the type alone; a stored
    // header with a whole identifier, or with another type, stays as it was written.
    const SafeArray fkt = SafeArray::of({Variant("FKT"), Variant("FKT"), Variant("10")});
    const auto unh = [](const char* kennung) {
        return Variant(SafeArray::of({Variant("UNH"), Variant("UNH"), Variant("00001"), Variant(kennung)}));
    };
    const struct
    {
        const char* variante;
        Variant kopf;
        QStringList kennung;
    } fälle[] = {{"AUFN", Variant(), {"AUFN", "01", "000", "00"}},
        {"AUFN16", Variant(), {"AUFN", "16", "000", "00"}},
        {"PREC05", Variant(), {"PREC", "05", "000", "00"}},
        {"SLLA20A", Variant(), {"SLLA", "20", "0", "0"}},
        {"SLGA-L03", Variant(), {"SLGA", "03", "0", "0"}},
        {"DIR73B", Variant(), {"ABRE", "3", "0", "0"}},
        {"ABRP", Variant(), {"ABRP", "08", "0", "0"}},
        {"BEW_KV1", Variant(), {"BEW", "2.1.0", "2.1.0", "1.1"}},
        {"UNBEKANNT", Variant(), {"UNBEKANNT"}},
        {"AUFN", unh("AUFN"), {"AUFN", "01", "000", "00"}},
        {"AUFN", unh("AUFN:13:000:00"), {"AUFN", "13", "000", "00"}},
        {"AUFN", unh("ENTL"), {"ENTL"}}};
    for (const auto& f : fälle) {
        SafeArray segmente = SafeArray::of({Variant::null()});
        if (!f.kopf.isEmpty())
            segmente.append(f.kopf);
        segmente.append(Variant(fkt));
        const edifact::Übertragung g
            = edifact::lesen(übertragungSchreiben({{Variant(segmente), QString::fromUtf8(f.variante)}}, "1", "2", 7));
        ASSERT_EQ(g.nachrichten.size(), 1u);
        EXPECT_TRUE(g.befunde.empty());
        EXPECT_EQ(edifact::komponenten(g.nachrichten.front().segmente.front().elemente.value(1)), f.kennung)
            << f.variante << " " << (f.kopf.isEmpty() ? "" : "gespeichert");
    }
}

TEST(Edifact, OhneZeilenumbruchEndetJedesSegmentMitSeinemEndezeichen)
{
    const SafeArray fkt = SafeArray::of({Variant("FKT"), Variant("FKT"), Variant("10")});
    const std::vector<std::pair<Variant, QString>> nachrichten {
        {Variant(SafeArray::of({Variant::null(), Variant(fkt)})), QStringLiteral("AUFN")},
        {Variant(SafeArray::of({Variant::null(), Variant(fkt)})), QStringLiteral("ENTL")}};
    const QString mit = übertragungSchreiben(nachrichten, "1", "2", 7);
    const QString ohne = übertragungSchreiben(nachrichten, "1", "2", 7, {}, false);
    EXPECT_FALSE(ohne.contains(QLatin1Char('\r')) || ohne.contains(QLatin1Char('\n'))) << ohne.toStdString();
    EXPECT_EQ(QString(mit).remove(QStringLiteral("\r\n")), ohne);
    EXPECT_EQ(ohne.count(QLatin1Char('\'')), mit.count(QStringLiteral("'\r\n")));
    const edifact::Übertragung g = edifact::lesen(ohne);
    EXPECT_TRUE(g.befunde.empty());
    ASSERT_EQ(g.nachrichten.size(), 2u);
    EXPECT_EQ(g.nachrichten.back().segmente.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, EinlesenInTeilen, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
INSTANTIATE_TEST_SUITE_P(
    Backends, DemoDateien, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
INSTANTIATE_TEST_SUITE_P(
    Backends, Einlesen, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);

} // namespace
