// SPDX-License-Identifier: GPL-3.0-or-later
// The demo installation's transfer files, made from its messages: a file the hospital handed in,
// files sent to insurers for §301, §302 and §105, and two files of the insurers' answers ready
// for fetching (one with answers, one with error messages). Each file holds its messages as an
// interchange and is assigned to them as the reader assigns them.
#include "platform/server/demo_dateien.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/einlesen.h"
#include "platform/server/nachricht.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

using W = std::vector<std::pair<const char*, Variant>>;

// Placeholders can stand for values but not for table names, so the name is put into the text;
// callers must pass fixed names only. Rows numbered 0 or below are passed over. An empty result
// means there is no such row, which the callers test with isEmpty().
QString erstesIK(Datenbank& db, const char* tabelle)
{
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"%1\" WHERE \"Nummer\" > 0 ORDER BY \"Nummer\"")
                                   .arg(QLatin1String(tabelle)));
    return q.next() ? q.value(0).toString() : QString();
}

// Turns messages into files in two steps: nachrichten() picks the numbers and datei() writes the
// file with its assignments. Numbers picked are remembered in m_vergeben for the life of the
// object only; a second object starts with an empty set and would pick the same ones again.
// Database and insert function are held by reference and must outlive the object.
class DateiFüller
{
public:
    DateiFüller(Datenbank& db, const DemoZeileEinfügen& einfügen)
        : m_db(db)
        , m_einfügen(einfügen)
    { }

    /// The first messages of a variant that no file holds yet.
    std::vector<qint32> nachrichten(const char* kennung, int anzahl)
    {
        // The query reads all messages of the variant for client 1, lowest number first; those
        // already given out are filtered in the loop, since the set exists only in memory.
        QSqlQuery q
            = m_db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ? "
                                            "AND \"Mandant\" = 1 ORDER BY \"Nummer\""),
                {QString::fromUtf8(kennung)});
        std::vector<qint32> n;
        // A message already given out is skipped without being counted. With messages 3, 4 and 5,
        // of which 3 is taken, a request for two answers 4 and 5. Fewer than requested, or none,
        // may come back.
        while (q.next() && int(n.size()) < anzahl)
            if (!m_vergeben.contains(qint32(q.value(0).toLongLong())))
                n.push_back(qint32(q.value(0).toLongLong()));
        // Numbers count as given out from here on, whether or not the caller goes on to put them
        // into a file.
        for (qint32 nr : n)
            m_vergeben.insert(nr);
        return n;
    }

    /// A file of a table with its messages; answers its number.
    qint32 datei(const char* tabelle,
        qint32 typ,
        const std::vector<qint32>& nachrichten,
        const QString& absender,
        const QString& empfänger,
        W felder)
    {
        // No file is made without messages. The answer 0 tells the caller that no row exists to
        // refer to.
        if (nachrichten.empty())
            return 0;
        // One entry for each message, in the order given. The loop that writes the assignments
        // relies on inhalt[i] belonging to nachrichten[i].
        std::vector<std::pair<Variant, QString>> inhalt;
        for (qint32 nr : nachrichten) {
            QSqlQuery q
                = m_db.ausführen(QStringLiteral("SELECT \"SegmentTabellen\", \"NachrichtenKennung\", "
                                                "\"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                    {qlonglong(nr)});
            // The row is read straight away, so callers must pass numbers that exist in Nachricht.
            q.next();
            // Empty parts are dropped, so a trailing semicolon does not yield a table without a
            // name: "A;B;" gives A and B.
            const QStringList tabellen = q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
            const QString kennung = q.value(1).toString();
            // NULL counts as 1 here, while a stored 0 stays 0.
            const int platzhalter = q.value(2).isNull() ? 1 : q.value(2).toInt();
            q.finish();
            inhalt.emplace_back(segmente::lesen(m_db, nr, tabellen, platzhalter), kennung);
        }
        // The columns common to every file are appended to the caller's own; felder is a copy, so
        // the caller's list is unchanged. Callers leave these columns out of theirs, as they would
        // otherwise be named twice.
        felder.insert(felder.end(),
            {{"AnzahlNachrichten", int(nachrichten.size())},
                {"AnzahlNachrichtenOk", int(nachrichten.size())},
                {"AnzahlNachrichtenFehler", 0},
                {"VersandEinheitsTyp", int(typ)},
                {"AbsenderIK", absender},
                {"EmpfängerIK", empfänger},
                {"Bereitstellung", m_jetzt},
                {"EinspielungBeginn", m_jetzt},
                {"EinspielungEnde", m_jetzt}});
        // The row has to come first and its content second: the interchange carries the file's
        // number as reference, and that number is known only once the row is inserted.
        const qint32 nr = m_einfügen(tabelle, felder);
        // The file's number is its interchange reference.
        m_db.ausführen(
            QStringLiteral("UPDATE \"%1\" SET \"Inhalt\" = ? WHERE \"Nummer\" = ?").arg(QLatin1String(tabelle)),
            {m_db.schreiben(Variant(übertragungSchreiben(inhalt, absender, empfänger, nr)), Spaltentyp::Binary),
                qlonglong(nr)});
        // The assignment is kept twice, as a row of NachrichtenZuordnung and inside the message's
        // VersandEinheiten. Type, file number and position must agree in both. Positions count
        // from 1, so index 0 is stored as 1.
        for (size_t i = 0; i < nachrichten.size(); ++i) {
            m_einfügen("NachrichtenZuordnung",
                W {{"Nachricht", int(nachrichten[i])},
                    {"VersandEinheitsTyp", int(typ)},
                    {"DateiNr", int(nr)},
                    {"Position", int(i + 1)}});
            // Eight elements, of which number 0 stays null so that the contents count from 1. The
            // third message of in-house file 12 gets type 2, file 12, position 3, three zeros and
            // its text lines.
            SafeArray einheit(0, 7);
            einheit(0) = Variant::null();
            einheit(1) = Variant(int(typ));
            einheit(2) = Variant(int(nr));
            einheit(3) = Variant(int(i + 1));
            einheit(4) = einheit(5) = einheit(6) = Variant(0);
            // The lines are made from this one message, but with the file's own sender, recipient
            // and number, so they match what the file holds.
            einheit(7) = textZeilen(inhalt[i], absender, empfänger, nr);
            // The dispatch units are again a list counted from 1, here with a single entry. The
            // column is replaced as a whole, so a message put into another file later shows only
            // the later one there.
            m_db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"VersandEinheiten\" = ? WHERE \"Nummer\" = ?"),
                {m_db.schreiben(SafeArray::of({Variant::null(), Variant(einheit)}), Spaltentyp::Array),
                    qlonglong(nachrichten[i])});
        }
        return nr;
    }

private:
    /// The message's segments as the text lines its file holds for it (from 1).
    static Variant textZeilen(
        const std::pair<Variant, QString>& nachricht, const QString& absender, const QString& empfänger, qint32 nr)
    {
        SafeArray zeilen = SafeArray::of({Variant::null()});
        // The message is written as an interchange of its own and read back, which splits it into
        // segments by the same rules as a whole file. Only segments that the reader files under a
        // message are visited below.
        const edifact::Übertragung ü = edifact::lesen(übertragungSchreiben({nachricht}, absender, empfänger, nr));
        for (const edifact::Nachricht& n : ü.nachrichten)
            for (const edifact::Segment& segment : n.segmente) {
                // A fresh string for every segment keeps one segment to a line; white space at its
                // ends, line breaks included, is cut off.
                QString zeile;
                edifact::schreiben(zeile, segment);
                zeilen.append(Variant(zeile.trimmed()));
            }
        return Variant(zeilen);
    }

    Datenbank& m_db;
    const DemoZeileEinfügen& m_einfügen;
    // Numbers handed out by nachrichten(), shared by all files this object makes. Numbers passed
    // directly to datei() are neither checked against it nor added.
    QSet<qint32> m_vergeben;
    // Read once when the object is made, so that all its files carry the same time, and provision,
    // start and end of reading are equal within a file.
    const Variant m_jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
};

} // namespace

// The order of the files decides who gets which messages. With eight AUFN messages the in-house
// file takes the first five and the sent file the remaining three; with five or fewer the sent
// AUFN file is not made at all.
void dateiDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    const QString haus = erstesIK(db, "Krankenhaus");
    const QString kasse = erstesIK(db, "Krankenkasse");
    // Both IKs are needed as sender and recipient of every interchange, so without a hospital or
    // an insurer nothing is written.
    if (haus.isEmpty() || kasse.isEmpty())
        return;
    DateiFüller f(db, einfügen);
    // Handed in by the hospital's system.
    f.datei("DateiInhausPartner",
        2,
        f.nachrichten("AUFN", 5),
        haus,
        kasse,
        W {{"Name", QStringLiteral("KH%1_AUFN.EDI").arg(haus)},
            {"Verzeichnis", QStringLiteral("C:\\KIS\\Export\\")},
            {"EigentümerIK", haus},
            {"Richtung", QStringLiteral("E")},
            {"StatusVerarbeitung", QStringLiteral("B")},
            {"Bereich", QStringLiteral("301")},
            {"GesetzesVorlage", 1},
            {"TestDaten", false}});
    // Sent to the insurers.
    const std::tuple<const char*, qint32, qint32, const char*, const char*> gesendet[]
        = {{"AUFN", 1, 1, "TKH00101", "301"}, {"SLLA", 3, 2, "TSL00102", "302"}, {"PLAA", 7, 7, "TPL00103", "105"}};
    // Each entry names message variant, dispatch-unit type, law, file name and area. A variant
    // with no messages left gives no file, and the loop goes on with the next.
    for (const auto& [kennung, typ, gesetz, name, bereich] : gesendet)
        f.datei("DateiKommunikationsPartner",
            typ,
            f.nachrichten(kennung, 5),
            haus,
            kasse,
            W {{"Name", QString::fromUtf8(name)},
                {"PhysischerDateiName", QString::fromUtf8(name)},
                {"EigentümerIK", haus},
                {"Richtung", QStringLiteral("S")},
                {"Status", QStringLiteral("O")},
                {"StatusVerarbeitung", QStringLiteral("O")},
                {"Bereich", QString::fromUtf8(bereich)},
                {"GesetzesVorlage", int(gesetz)},
                {"TestDaten", false},
                {"ÜbertragungBeginn", Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))}});
    // The insurers' answers and error messages, ready for the hospital to fetch.
    std::vector<qint32> antworten = f.nachrichten("KOUB", 3);
    // Both variants go into one file, KOUB first. With three KOUB and two ZAHL messages the
    // payments take positions 4 and 5.
    const std::vector<qint32> zahlungen = f.nachrichten("ZAHL", 2);
    antworten.insert(antworten.end(), zahlungen.begin(), zahlungen.end());
    // The letter is used twice: it picks the word in the file name and becomes the Typ of the
    // DateiAnIP row.
    const std::pair<std::vector<qint32>, const char*> abholen[] = {{antworten, "O"}, {f.nachrichten("FEHL", 2), "F"}};
    for (const auto& [nachrichten, art] : abholen) {
        const QString name = QStringLiteral("KK%1_%2.EDI")
                                 .arg(kasse, *art == 'O' ? QStringLiteral("ANTWORT") : QStringLiteral("FEHLER"));
        // Compared with the files above, sender and recipient change places: the insurer sends and
        // the hospital receives. The owner remains the hospital.
        const qint32 nr = f.datei("DateiInhausPartner",
            2,
            nachrichten,
            kasse,
            haus,
            W {{"Name", name},
                {"EigentümerIK", haus},
                {"Richtung", QStringLiteral("S")},
                {"StatusVerarbeitung", QStringLiteral("P")},
                {"Bereich", QStringLiteral("301")},
                {"GesetzesVorlage", 1},
                {"TestDaten", false}});
        // A file that was not made for want of messages answers 0; without this test a fetch entry
        // would refer to a file number that does not exist.
        if (nr > 0)
            einfügen("DateiAnIP",
                W {{"Typ", QString::fromUtf8(art)},
                    {"Objekt", int(nr)},
                    {"NameKHV", name},
                    {"StatusVerarbeitung", QStringLiteral("P")},
                    {"EigentümerIK", haus},
                    {"Bereich", QStringLiteral("301")},
                    {"Bereitstellung", Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))}});
    }
}

// Takes the caller's messages as they are, without looking whether a file already holds them. A
// message filed before gets a further assignment row, and its VersandEinheiten then name this
// file. The answer is 0, with nothing written, if hospital or insurer is lacking or the list is
// empty.
qint32 demoDateiSenden(Datenbank& db,
    const DemoZeileEinfügen& einfügen,
    qint32 typ,
    qint32 gesetz,
    const std::vector<qint32>& nachrichten,
    const QString& name,
    const QString& papierAnnahmestelle)
{
    const QString haus = erstesIK(db, "Krankenhaus");
    const QString kasse = erstesIK(db, "Krankenkasse");
    if (haus.isEmpty() || kasse.isEmpty())
        return 0;
    DateiFüller f(db, einfügen);
    return f.datei("DateiKommunikationsPartner",
        typ,
        nachrichten,
        haus,
        kasse,
        W {{"Name", name},
            {"PhysischerDateiName", name},
            {"EigentümerIK", haus},
            {"Richtung", QStringLiteral("S")},
            {"Status", QStringLiteral("O")},
            {"StatusVerarbeitung", QStringLiteral("O")},
            {"GesetzesVorlage", int(gesetz)},
            {"TestDaten", false},
            {"PapierAnnahmestelle", papierAnnahmestelle},
            {"ÜbertragungBeginn", Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))}});
}

// Writes the file rows directly and not through DateiFüller, so these files have no content, no
// assigned messages and a message count of 0.
void gruppenDateienDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool empfangen)
{
    // Answers the first column of all rows as text, in the order of the query; NULL becomes an
    // empty string.
    const auto spalte = [&db](const QString& sql) {
        QSqlQuery q = db.ausführen(sql);
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l;
    };
    // The subquery only tests whether a group is referred to, so a group that several hospitals
    // send through still appears once.
    const QStringList gruppen = spalte(QStringLiteral(
        "SELECT \"IK\" FROM \"KrankenhausGruppe\" WHERE \"Nummer\" IN (SELECT "
        "\"KrankenhausGruppeSendenKH\" FROM \"Krankenhaus\") AND \"IK\" IS NOT NULL ORDER BY \"Nummer\""));
    const QStringList kassen
        = spalte(QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"Nummer\" > 0 ORDER BY \"Nummer\""));
    // Looks up a type's number by its name. An unknown name leaves the list empty, value(0) then
    // gives an empty string and toInt() gives 0. The name goes into the SQL text unquoted by any
    // escaping, so it has to be a fixed one without an apostrophe.
    const auto typ = [&spalte](const char* name) {
        return spalte(QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Name\" = '")
            + QString::fromUtf8(name) + QLatin1Char('\''))
            .value(0)
            .toInt();
    };
    const qint32 partnerTyp = typ("DateiKK-302"), inhausTyp = typ("DateiKH-302");
    // Both types are required even when only received files are to be made. A non-empty insurer
    // list also keeps the modulo below from dividing by zero.
    if (kassen.isEmpty() || partnerTyp == 0 || inhausTyp == 0)
        return;
    const QDateTime jetzt = QDateTime::currentDateTime();
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const QString& ik = gruppen[i];
        // The remainder deals the insurers out in turn: with two insurers, groups 0, 1 and 2 get
        // insurers 0, 1 and 0.
        const QString kasse = empfangen ? kassen[i % kassen.size()] : kassen[0];
        // One day back plus one minute for each preceding group, so the files have distinct times
        // in group order: the third lies two minutes after the first. The in-house file of a group
        // shares the time of its partner file.
        const Variant gestern = Variant::date(platform::automation::toOADate(jetzt.addDays(-1).addSecs(60 * i)));
        const QString name = QStringLiteral("GA") + ik + QStringLiteral(".302");
        einfügen("DateiKommunikationsPartner",
            W {{"Name", name},
                {"PhysischerDateiName", name},
                {"EigentümerIK", ik},
                {"AbsenderIK", ik},
                {"EmpfängerIK", kasse},
                {"PhysikalischerEmpfängerIK", kasse},
                {"Richtung", empfangen ? QStringLiteral("E") : QStringLiteral("S")},
                {"Status", QStringLiteral("O")},
                {"StatusVerarbeitung", QStringLiteral("O")},
                {"VersandEinheitsTyp", int(partnerTyp)},
                {"Bereitstellung", gestern},
                {"ÜbertragungBeginn", gestern},
                {"TestDaten", false},
                {"AnzahlNachrichten", 0}});
        // At an insurer's there is no in-house file from a hospital system, so the round ends with
        // the received file.
        if (empfangen)
            continue;
        einfügen("DateiInhausPartner",
            W {{"Name", QStringLiteral("KIS") + ik},
                {"PhysischerDateiName", QStringLiteral("KIS") + ik},
                {"Verzeichnis", QStringLiteral("/daten/kis")},
                {"EigentümerIK", ik},
                {"EmpfängerIK", ik},
                {"AbsenderIK", ik},
                {"Richtung", QStringLiteral("E")},
                {"StatusVerarbeitung", QStringLiteral("B")},
                {"VersandEinheitsTyp", int(inhausTyp)},
                {"Vorsystem", 1},
                {"TestDaten", false},
                {"Bereitstellung", gestern},
                {"EinspielungBeginn", gestern}});
    }
}

// Inserts its rows without looking for existing ones, so it is meant to run once in an
// installation.
void dateiNummernkreiseFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // The number ranges of the two file tables ("DIP", "DKP"), counted up to the last file of
    // the demo; the searches for the newest files start below them.
    for (const auto& [kennung, tabelle] :
        {std::pair {"DIP", "DateiInhausPartner"}, {"DKP", "DateiKommunikationsPartner"}}) {
        QSqlQuery m = db.ausführen(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"%1\"").arg(QLatin1String(tabelle)));
        // MAX over an empty table answers one row with NULL, which converts to 0, so the range
        // then starts from 0. With files up to number 14 the counter is set to 14.
        const qint64 höchste = m.next() ? m.value(0).toLongLong() : 0;
        m.finish();
        einfügen("NummernkreisTyp",
            W {{"Kennung", QString::fromUtf8(kennung)},
                {"TabellenName", QString::fromUtf8(tabelle)},
                {"Zähler", int(höchste)}});
    }
}

} // namespace platform::server
