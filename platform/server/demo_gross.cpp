// SPDX-License-Identifier: GPL-3.0-or-later
// The large installation: ten years of a hospital's §301 messages written through the intake
// in files of a day, the cases, links, statuses, notes and bindings written per file with
// prepared statements in one transaction each.
#include "platform/server/demo_gross.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/server/einlesen.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "platform/server/session.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTextStream>

#include <array>
#include <deque>

namespace platform::server
{

using platform::automation::AutomationError;
using platform::automation::ClassRegistry;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// The span of the message dates in days, counted back from the current day. It also divides the
// total to give the messages of one day, which sets the number of open cases and the size of a
// file.
constexpr int Tage = 3650;
/// Messages a case runs through: admission, cost approval, two extensions, discharge, invoice, payment.
constexpr int Stufen = 7;
/// The messages of the long-running case.
constexpr int LangerFall = 200;

// Drawn with equal weight for each new case. The first entry is also handed to the writer of every
// file, whichever insurers its messages name, so its place in the list matters.
const char* const kassenIK[]
    = {"101000015", "102000026", "103000037", "104000048", "105000059", "106000060", "107000071"};
const char* const nachnamen[] = {"Müller",
    "Schmidt",
    "Schneider",
    "Fischer",
    "Weber",
    "Meyer",
    "Wagner",
    "Becker",
    "Schulz",
    "Hoffmann",
    "Schäfer",
    "Koch",
    "Bauer",
    "Richter",
    "Klein",
    "Wolf"};
const char* const vornamen[]
    = {"Anna", "Jürgen", "Maria", "Peter", "Ursula", "Klaus", "Monika", "Hans", "Renate", "Günter", "Käthe", "Thomas"};
const char* const diagnosen[] = {"I21.0", "J18.9", "K35.8", "S72.0", "I50.1", "E11.9", "C34.1", "N39.0"};
/// Every message status; the common ones more often (as the demo's own messages).
const char* const statusFolge = "SOCRSOCDFMESLGHVNPOSCR";

/// A fixed sequence of pseudo-random numbers, so that every large installation is the same.
class Würfel
{
public:
    // Gives 0 to n - 1; n must be positive. The multiplication wraps modulo 2^64 by design, and
    // the result is taken from the upper 31 bits, because the low bits of such a generator repeat
    // after short periods.
    int operator()(int n)
    {
        m_stand = m_stand * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_stand >> 33) % quint64(n));
    }

private:
    // The drawn values depend only on this start and on the order of the calls. One more draw
    // anywhere in the generator shifts each value drawn after it.
    quint64 m_stand = 20261229;
};

QString jjjjmmtt(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The time of day is given in minutes after midnight; the default of 480 is 08:00.
Variant datum(const QDate& d, int minuten = 8 * 60)
{
    return Variant::date(platform::automation::toOADate(d.startOfDay().addSecs(qint64(minuten) * 60)));
}

/// Rows of one table with a prepared statement; the numbers counted here from the first one
/// the table's range gives, the range set past them by abschließen().
class Zeilen
{
public:
    // Builds the INSERT text once from the schema. "Nummer" stands first and has no entry in
    // m_typen, so m_typen[i] belongs to the i-th named column and to the i-th value passed to
    // einfügen().
    Zeilen(Datenbank& db, const char* tabelle, std::initializer_list<const char*> spalten)
        : m_db(db)
        , m_klasse(*Schema::instance().tabelle(QString::fromUtf8(tabelle)))
    {
        QStringList namen {QStringLiteral("\"Nummer\"")};
        QStringList fragen {QStringLiteral("?")};
        for (const char* n : spalten) {
            const Spalte* s = m_klasse.spalte(QString::fromUtf8(n));
            // A misspelt column fails here, while the generator is being constructed and before
            // any row is written.
            if (!s)
                throw AutomationError(-90000,
                    QStringLiteral("Die Tabelle ") + m_klasse.tabelle + QStringLiteral(" hat keine Spalte ")
                        + QString::fromUtf8(n) + QLatin1Char('.'));
            m_typen.push_back(s->typ);
            namen << SqlBauer::name(s->name);
            fragen << QStringLiteral("?");
        }
        m_sql = QStringLiteral("INSERT INTO ") + SqlBauer::name(m_klasse.tabelle) + QStringLiteral(" (")
            + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", "))
            + QLatin1Char(')');
    }

    // The values must come in the order and number of the constructor's columns, since they are
    // paired with the types by position alone. Returns the number of the new row, which callers
    // keep as the key for links.
    qint32 einfügen(const std::vector<Variant>& werte)
    {
        // Only the first row asks the database for a number; later rows count on from it in
        // memory. If the first number is 501, the third row gets 503 without a further query. This
        // holds only while nobody else takes numbers for the table during the run.
        if (m_letzte == 0)
            m_letzte = m_db.neueNummer(m_klasse.tabelle);
        else
            ++m_letzte;
        QVariantList gebunden {qlonglong(m_letzte)};
        for (size_t i = 0; i < werte.size(); ++i)
            gebunden << m_db.schreiben(werte[i], m_typen[i]);
        QSqlQuery q = m_db.vorbereitet(m_sql);
        m_db.ausführen(q, gebunden);
        q.finish();
        return m_letzte;
    }

    // Must run inside the transaction that wrote the rows, so that rows and number range are
    // committed together. m_letzte is kept, so the next file counts on from there; without any row
    // the range stays untouched.
    void abschließen()
    {
        if (m_letzte > 0)
            m_db.ausführen(QStringLiteral("UPDATE \"Nummernkreis\" SET \"Letzte\" = ? WHERE \"Tabelle\" = ?"),
                {qlonglong(m_letzte), m_klasse.tabelle});
    }

private:
    Datenbank& m_db;
    const Klasse& m_klasse;
    std::vector<Spaltentyp> m_typen;
    QString m_sql;
    qint32 m_letzte = 0;
};

// What has to be remembered of a case between its messages, which usually lie in different files.
// The texts repeat what neuerFall() wrote to the tables, so that messages and case rows agree.
struct Fall
{
    qint32 kh = 0; ///< FallKH
    qint32 kk = 0; ///< FallKK
    // Index into the generator's hospital arrays, 0 to 3.
    int haus = 0;
    // Counts the messages already made and is not reduced to the length of one run. The remainder
    // by Stufen gives the kind of the next message, the quotient the round: at 12 the long-running
    // case is at its second invoice (12 % 7 = 5, 12 / 7 = 1).
    int stufe = 0;
    QString fallNr;
    QString kvNr;
    QString name;
    QString vorname;
    QString geboren;
    QString geschlecht;
    QString khIK;
    QString kkIK;
    QDate aufnahme;
    qint32 rechnung = 0; ///< the message number of the case's last invoice
};

/// One message of a file, and what is written to it once the intake has stored it.
struct Meldung
{
    // Not owned. The case lives in m_fälle, m_fertig or m_langer and must outlast the writing of
    // the file.
    Fall* fall = nullptr;
    int stufe = 0;
    QDate tag;
};

// Works file by file in two transactions: anlegen() first writes the new cases and collects the
// messages in memory, then dateiSchreiben() passes them through the intake and completes the
// stored rows. Counters, open cases and the random sequence run on across the files.
class Erzeuger
{
public:
    Erzeuger(const std::shared_ptr<SitzungsDaten>& sitzung, qint64 gesamt)
        : m_sitzung(sitzung)
        , m_db(Server::instanz().db())
        , m_gesamt(gesamt)
        , m_fallKH(m_db,
              "FallKH",
              {"IKKH",
                  "KHNr",
                  "FallNrKH",
                  "Name",
                  "Vorname",
                  "Geburtsdatum",
                  "Strasse",
                  "Postleitzahl",
                  "Wohnort",
                  "Länderkennzeichen",
                  "Aufnahmedatum",
                  "Geschlecht",
                  "Fachabteilung",
                  "KHVersichertenKennz",
                  "Vorsystem",
                  "HinweisText",
                  "Status",
                  "PatID",
                  "IKKK",
                  "Erfasst"})
        , m_fallKK(m_db,
              "FallKK",
              {"IKKH",
                  "FallNrKH",
                  "FallNr",
                  "IKKK",
                  "IKKARTE",
                  "FallNrKK",
                  "SperrKennzeichen",
                  "FallKKStorniert",
                  "KrankenversichertenNr",
                  "Versichertenstatus",
                  "KHVersichertenKennz",
                  "NameVersicherter",
                  "VornameVersicherter",
                  "GeburtsdatumVersicherter",
                  "AufnahmeDatum",
                  "GeschlechtKK",
                  "RolleKostenträger",
                  "IKKrankenkassenGruppe",
                  "IstAbgeschlossen",
                  "IKKKanKH",
                  "Funktion",
                  "AufnahmeGrund"})
        , m_texte(m_db, "Texte", {"Text"})
        , m_bindungen(m_db, "NachrichtenBindung", {"Nachricht", "GebundenAn", "ObjektTyp", "Art"})
    {
        // The arrays have four places and neuerFall() hands out the indices 0 to 3, so
        // demoHäuser() has to give exactly four hospitals here.
        const auto& häuser = demoHäuser(ServerOptionen::DemoArt::Krankenhaus);
        for (size_t i = 0; i < häuser.size(); ++i) {
            m_häuser[i] = QString::fromUtf8(häuser[i].ik);
            m_orte[i] = QString::fromUtf8(häuser[i].ort);
            QSqlQuery q = m_db.ausführen(
                QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Krankenhaus\" WHERE \"IK\" = ?"), {m_häuser[i]});
            // MIN without a matching row still returns one row holding NULL, which becomes 0; the
            // cases of such a hospital then carry 0 as KHNr.
            m_khNr[i] = q.next() ? qint32(q.value(0).toLongLong()) : 0;
        }
        // About ten days from a case's admission to its payment.
        const qint64 proTag = std::max<qint64>(1, gesamt / Tage);
        // With m_offen cases served by turns, each gets a message every m_offen messages and is
        // through its seven after about ten days. For 1,000,000 messages: 273 a day, 2730 / 7 =
        // 390 open cases.
        m_offen = int(std::clamp<qint64>(proTag * 10 / Stufen, 4, 5000));
        // At least 250 messages go into a file, so a small installation has files spanning several
        // days: 100,000 messages make 27 a day, and a file covers about nine days.
        m_dateiGröße = int(std::max<qint64>(250, proTag));
        m_heute = QDate::currentDate();
    }

    GroßeInstallationZahlen anlegen(const std::function<void(qint64, qint64)>& fortschritt)
    {
        // The long-running case is kept outside m_fälle, so it takes no turn there and is not
        // replaced after its payment.
        m_langer = neuerFall(m_heute.addDays(-Tage));
        // neuerFall() already gives the first case this number, so the rows in FallKH and FallKK
        // carry it too. A different number set only here would no longer match them.
        m_langer->fallNr = QStringLiteral("G0000001");
        // Spreads the long case evenly over the whole period: with 1,000,000 messages every 5000th
        // belongs to it. Below 200 messages the step is 1 and all of them go to this case.
        const qint64 langerSchritt = std::max<qint64>(1, m_gesamt / LangerFall);
        int langerZahl = 0;
        qint64 i = 0;
        while (i < m_gesamt) {
            std::vector<Meldung> datei;
            std::vector<std::pair<Variant, QString>> nachrichten;
            // This transaction holds only the case rows and their number ranges. It is committed
            // before the intake runs, so the new cases of a file stay in the tables even if the
            // intake refuses that file.
            m_db.beginTrans();
            try {
                for (; i < m_gesamt && int(datei.size()) < m_dateiGröße; ++i) {
                    // The dates never run backwards from one message to the next. The first lies
                    // 3650 days back; since i stays below the total, the quotient is at most 3649
                    // and the last message is dated yesterday at the latest.
                    const QDate tag = m_heute.addDays(-Tage + int(i * Tage / m_gesamt));
                    Fall* f = nullptr;
                    // The second condition is needed because the step is rounded down: with 1,999
                    // messages it is 9, which would otherwise give the case 223 messages instead
                    // of 200.
                    if (i % langerSchritt == 0 && langerZahl < LangerFall) {
                        f = m_langer.get();
                        ++langerZahl;
                    } else
                        f = nächsterFall(tag);
                    Meldung m {f, f->stufe % Stufen, tag};
                    nachrichten.push_back(nachricht(*f, m.stufe, tag));
                    // Raised only after the message is built, because nachricht() derives the
                    // invoice number from the count before it.
                    ++f->stufe;
                    datei.push_back(m);
                }
                m_fallKH.abschließen();
                m_fallKK.abschließen();
                m_db.commitTrans();
            } catch (...) {
                m_db.rollbackTrans();
                throw;
            }
            dateiSchreiben(datei, nachrichten);
            // Only now may finished cases be released, since the messages in datei point to them
            // until the file is written.
            m_fertig.clear();
            if (fortschritt)
                fortschritt(i, m_gesamt);
        }
        return m_zahlen;
    }

private:
    int w(int n) { return m_würfel(n); }
    // Takes the array by reference, so the number of entries comes from its type and a longer list
    // needs no other change.
    template <size_t N> QString aus(const char* const (&liste)[N]) { return QString::fromUtf8(liste[w(int(N))]); }

    // Draws a new person and writes the rows in FallKH and FallKK at once; the messages follow
    // later. The caller decides who owns the case.
    std::unique_ptr<Fall> neuerFall(const QDate& tag)
    {
        auto f = std::make_unique<Fall>();
        const int n = int(++m_zahlen.fälle);
        // Shares the cases out in the ratio 3 : 2 : 1 : 1. Of seven consecutive numbers the
        // remainders 0 to 2 go to the first hospital, 3 and 4 to the second, 5 to the third and 6
        // to the fourth.
        f->haus = n % 7 < 3 ? 0 : n % 7 < 5 ? 1 : n % 7 == 5 ? 2 : 3;
        f->fallNr = QStringLiteral("G%1").arg(n, 7, 10, QLatin1Char('0'));
        // The product is taken modulo 899999999 before the addition, so there are always nine
        // digits after the letter. Case 1 gets G100007919, case 2 G100015838. The cast to qint64
        // keeps the product from overflowing.
        f->kvNr = QStringLiteral("G") + QString::number(100000000 + qint64(n) * 7919 % 899999999);
        f->name = aus(nachnamen);
        f->vorname = aus(vornamen);
        // Days stop at 28 so that every drawn month gives a valid date.
        f->geboren = jjjjmmtt(QDate(1935 + w(70), 1 + w(12), 1 + w(28)));
        f->geschlecht = w(2) ? QStringLiteral("W") : QStringLiteral("M");
        f->khIK = m_häuser[size_t(f->haus)];
        f->kkIK = aus(kassenIK);
        f->aufnahme = tag;
        const Variant aufnahme = datum(tag);
        f->kh = m_fallKH.einfügen({Variant(f->khIK),
            Variant(int(m_khNr[size_t(f->haus)])),
            Variant(f->fallNr),
            Variant(f->name),
            Variant(f->vorname),
            Variant(f->geboren),
            Variant(QStringLiteral("Lindenweg ") + QString::number(1 + w(80))),
            Variant(QString::number(10000 + w(89999))),
            Variant(m_orte[size_t(f->haus)]),
            Variant(QStringLiteral("D")),
            aufnahme,
            Variant(f->geschlecht),
            Variant(QStringLiteral("1500")),
            Variant(f->fallNr),
            Variant(1),
            Variant(SafeArray(0, -1)),
            Variant(QString()),
            Variant(QStringLiteral("P") + QString::number(n)),
            Variant(f->kkIK),
            aufnahme});
        // Needs the FallKH row first: its number goes into the column FallNr and links the
        // insurer's case to the hospital's.
        f->kk = m_fallKK.einfügen({Variant(f->khIK),
            Variant(f->fallNr),
            Variant(int(f->kh)),
            Variant(f->kkIK),
            Variant(f->kkIK),
            Variant(QStringLiteral("KK") + QString::number(n)),
            Variant(false),
            Variant(false),
            Variant(f->kvNr),
            Variant(QStringLiteral("10000")),
            Variant(f->fallNr),
            Variant(f->name),
            Variant(f->vorname),
            Variant(f->geboren),
            aufnahme,
            Variant(f->geschlecht),
            Variant(QStringLiteral("1")),
            Variant(demoKassengruppe(f->kkIK)),
            Variant(false),
            Variant(f->kkIK),
            Variant(QStringLiteral("KV")),
            Variant(QStringLiteral("0101"))});
        return f;
    }

    /// The open cases by turns; a case done with its payment makes room for a new one.
    Fall* nächsterFall(const QDate& tag)
    {
        // Until the set is full each call opens a further case, so the first m_offen messages
        // taken from here are all admissions.
        if (int(m_fälle.size()) < m_offen) {
            m_fälle.push_back(neuerFall(tag));
            return m_fälle.back().get();
        }
        // A finished case is noticed only when its turn comes again. Its place then goes to a new
        // case, whose admission is the message being made.
        const size_t k = size_t(m_reihum++ % quint64(m_fälle.size()));
        // A case done stays until its file is written: the file's messages refer to it.
        if (m_fälle[k]->stufe >= Stufen)
            m_fertig.push_back(std::exchange(m_fälle[k], neuerFall(tag)));
        return m_fälle[k].get();
    }

    // Returns the segments and the variant name of one message. The case must still hold the count
    // from before this message.
    std::pair<Variant, QString> nachricht(const Fall& f, int stufe, const QDate& tag)
    {
        // Cost approvals and payments come from the insurer.
        const bool vonKH = stufe != 1 && stufe != 6;
        const QString t = jjjjmmtt(tag);
        // Element 0 stays empty; the segments start at index 1.
        std::vector<Variant> s {Variant::null(),
            segmentAn("FKT",
                {{2, QStringLiteral("10")},
                    {3, QStringLiteral("01")},
                    {4, vonKH ? f.khIK : f.kkIK},
                    {5, vonKH ? f.kkIK : f.khIK}}),
            segmentAn("INV", {{2, f.kvNr}, {3, QStringLiteral("10000")}, {8, f.fallNr}}),
            // The sex has no place in the first version's address segment, as in the plain demo.
            segmentAn("NAD", {{2, f.name}, {3, f.vorname}, {5, f.geboren}})};
        const auto texte = [&](int n, const char* art) {
            for (int i = 0; i < n; ++i)
                s.push_back(segmentAn("TXT",
                    {{2,
                        QStringLiteral("%1 %2: Angaben zum Behandlungsverlauf, Zeile %3")
                            .arg(QString::fromUtf8(art), f.fallNr)
                            .arg(i + 1)}}));
        };
        const auto diagnose = [&](const char* schlüssel, int n) {
            for (int i = 0; i < n; ++i)
                s.push_back(segmentAn(schlüssel, {{2, aus(diagnosen)}, {3, QStringLiteral("R")}}));
        };
        // Invoice and payment of one round get the same number, as 5 / 7 and 6 / 7 are both 0.
        // Case G0000042 has R00000420 for both; the second round of the long case ends in 1.
        const QString rechnungsNr = QStringLiteral("R") + f.fallNr.mid(1) + QString::number(f.stufe / Stufen);
        QString variante;
        switch (stufe) {
        case 0:
            variante = QStringLiteral("AUFN");
            s.push_back(segmentAn("AUF", {{2, t}, {3, QStringLiteral("0800")}, {4, QStringLiteral("0101")}}));
            diagnose("EAD", 4);
            s.push_back(segmentAn("FAB", {{2, QStringLiteral("1500")}}));
            texte(10, "Aufnahme");
            break;
        case 1:
            variante = QStringLiteral("KOUB");
            // The cost-coverage mark has two digits ("01", cost coverage).
            s.push_back(segmentAn("KOS", {{2, t}, {3, QStringLiteral("01")}}));
            texte(15, "Kostenübernahme");
            break;
        case 2:
        case 3:
            variante = QStringLiteral("VERL");
            s.push_back(segmentAn("DAU", {{2, t}}));
            diagnose("EAD", 4);
            texte(11, "Verlängerung");
            break;
        case 4:
            variante = QStringLiteral("ENTL");
            s.push_back(segmentAn("ETL", {{2, t}, {3, QStringLiteral("0900")}, {4, QStringLiteral("019")}}));
            diagnose("NDG", 4);
            s.push_back(segmentAn("FAB", {{2, QStringLiteral("1500")}}));
            texte(9, "Entlassung");
            break;
        case 5:
            variante = QStringLiteral("RECH");
            // The amount is the one the payment reports in ZPR. Both are written out as text and
            // have to be changed together.
            s.push_back(segmentAn("REC",
                {{2, rechnungsNr},
                    {3, t},
                    {4, QStringLiteral("01")},
                    {5, jjjjmmtt(f.aufnahme)},
                    {6, QStringLiteral("4312,50")}}));
            s.push_back(segmentAn("FAB", {{2, QStringLiteral("1500")}}));
            // Twelve fee lines with amounts from 100,00 to 375,00 in steps of 25 and quantities
            // going 1, 2, 3 in turn.
            for (int i = 0; i < 12; ++i)
                s.push_back(segmentAn("ENT",
                    {{2, QString::number(70010001 + i * 1000)},
                        {3, QStringLiteral("%1,00").arg(100 + 25 * i)},
                        {4, jjjjmmtt(f.aufnahme)},
                        {5, t},
                        {6, QString::number(1 + i % 3)}}));
            s.push_back(segmentAn("CUX", {{2, QStringLiteral("EUR")}}));
            break;
        // Only stage 6 is left for this branch, as the stage is always a remainder by 7.
        default:
            variante = QStringLiteral("ZAHL");
            s.push_back(segmentAn("REC", {{2, rechnungsNr}, {3, t}, {4, QStringLiteral("01")}}));
            // The paid amount and the check remark stand in ZPR, not in the co-payment segment ZLG.
            s.push_back(segmentAn("ZPR", {{2, QStringLiteral("4312,50")}, {3, QStringLiteral("01")}}));
            texte(14, "Zahlung");
        }
        // The empty element 0 is not counted. Each message has 18 or 19 segments, and a case with
        // all seven messages has 131.
        m_zahlen.segmente += qint64(s.size() - 1);
        return {Variant(SafeArray::of(std::move(s))), variante};
    }

    /// The file read and stored by the intake, then its messages' cases, statuses, dates, notes
    /// and bindings.
    void dateiSchreiben(const std::vector<Meldung>& datei, const std::vector<std::pair<Variant, QString>>& nachrichten)
    {
        // Read before the intake so that the new rows can be found afterwards: message k of the
        // file is taken to have the number vorher + k + 1. This needs the intake to store them in
        // file order without gaps, and no other writer at the same time. An empty table gives 0.
        QSqlQuery h = m_db.ausführen(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
        const qint32 vorher = h.next() ? qint32(h.value(0).toLongLong()) : 0;
        h.finish();
        EinlesenAufruf a;
        a.speichern = true;
        a.bereich = QStringLiteral("301");
        // Raises the file counter, which the file name below and the error text then use. It has
        // to stay ahead of both.
        a.datei = übertragungSchreiben(
            nachrichten, m_häuser[0], QString::fromUtf8(kassenIK[0]), qint32(++m_zahlen.dateien));
        // The extension has three digits and starts over after 999, so file 1001 is called .001
        // again and the name does not identify a file.
        a.dateiName = QStringLiteral("/daten/301/KH%1.%2")
                          .arg(m_häuser[0])
                          .arg(m_zahlen.dateien % 1000, 3, 10, QLatin1Char('0'));
        qint32 dateiNr = 0;
        const Variant antwort = einlesenGanz(m_sitzung, a, dateiNr);
        // Without a file number nothing was taken over, and going on would put statuses on the
        // wrong rows. The reason is fetched from the answer only if that has an entry 1.
        if (dateiNr <= 0) {
            const SafeArray& z = antwort.asArray();
            QString grund;
            if (z.upperBound() >= 1)
                grund = z.at(1).asArray().at(5).asString();
            throw AutomationError(
                -90000, QStringLiteral("Die Datei %1 wurde nicht übernommen: %2").arg(m_zahlen.dateien).arg(grund));
        }
        // The placeholders are filled by position in the loop below. FallNr gets the number of the
        // FallKH row, FallNrKK that of the FallKK row as text.
        const QString setzen = QStringLiteral(
            "UPDATE \"Nachricht\" SET \"NachrichtStatus\" = ?, \"NachrichtDatum\" = ?, \"Eingelesen\" = ?, "
            "\"FallNr\" = ?, \"FallNrKK\" = ?, \"BearbeitungsStatus\" = ?, \"HinweisText\" = ?, \"SystemHinweis\" = ?, "
            "\"Vorsystem\" = 1, \"Gelöscht\" = ?, \"Benutzer\" = 'ADMIN' WHERE \"Nummer\" = ?");
        const QString binden = QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = ? WHERE \"Nummer\" = ?");
        const QString bindungen = QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?");
        const QVariant nein = m_db.schreiben(Variant(false), Spaltentyp::Boolean);
        m_db.beginTrans();
        try {
            for (size_t k = 0; k < datei.size(); ++k) {
                const Meldung& m = datei[k];
                const qint32 nr = vorher + qint32(k + 1);
                // Counts over all files, so the patterns built on it continue from one file to the
                // next instead of starting anew.
                const qint64 z = m_nachrichten++;
                // The 22 letters repeat in order: message 7 gets D, message 22 S again.
                const char status = statusFolge[z % qint64(qstrlen(statusFolge))];
                qint32 hinweis = 0;
                qint32 system = 0;
                // Every 13th message gets a note of its own in Texte; for the others the reference
                // stays 0.
                if (z % 13 == 0)
                    hinweis = m_texte.einfügen({Variant(QStringLiteral("Rücksprache mit der Abrechnung halten.\r\n"))});
                if (status != 'S' && status != 'O')
                    system = m_texte.einfügen({Variant(QStringLiteral("Nachricht eingelesen.\r\n-- ")
                        + m.tag.toString(QStringLiteral("dd.MM.yyyy"))
                        + QStringLiteral(" 08:00:00 Benutzer ADMIN --\r\n"))});
                // Spreads the messages over the minutes from 08:00 to 17:59 (480 + 599 = 1079
                // minutes).
                const Variant tag = datum(m.tag, 8 * 60 + int(z % 600));
                QSqlQuery u = m_db.vorbereitet(setzen);
                // The processing status is 1 for every 17th message, otherwise 2 for every fifth,
                // otherwise 0. The order of the tests decides where both fit: message 85 gets 1.
                m_db.ausführen(u,
                    {QString(QLatin1Char(status)),
                        m_db.schreiben(tag, Spaltentyp::Date),
                        m_db.schreiben(tag, Spaltentyp::Date),
                        qlonglong(m.fall->kh),
                        QString::number(m.fall->kk),
                        qlonglong(z % 17 == 0 ? 1
                                : z % 5 == 0  ? 2
                                              : 0),
                        qlonglong(hinweis),
                        qlonglong(system),
                        nein,
                        qlonglong(nr)});
                u.finish();
                // Kept in the case because the payment usually comes in a later file. In the long
                // case each new invoice replaces the last, so a payment is bound to the invoice of
                // its own round.
                if (m.stufe == 5)
                    m.fall->rechnung = nr;
                // The payment bound to its invoice, as the message dialogs bind it.
                if (m.stufe == 6 && m.fall->rechnung > 0) {
                    // The binding is recorded in three places that have to agree: this row,
                    // GebundenAn of the payment and Bindungen of the invoice.
                    m_bindungen.einfügen({Variant(int(nr)),
                        Variant(int(m.fall->rechnung)),
                        Variant(27),
                        Variant(QStringLiteral("Zahlung"))});
                    QSqlQuery b = m_db.vorbereitet(binden);
                    // The outer array lists the bindings from index 1, each again an array with
                    // type and number from index 1. For invoice 1200 this is (null, (null, 27,
                    // 1200)).
                    m_db.ausführen(b,
                        {m_db.schreiben(
                             SafeArray::of({Variant::null(),
                                 SafeArray::of({Variant::null(), Variant(27), Variant(int(m.fall->rechnung))})}),
                             Spaltentyp::Array),
                            qlonglong(nr)});
                    b.finish();
                    QSqlQuery c = m_db.vorbereitet(bindungen);
                    // The way back, from the invoice to its payment. The invoice is already stored
                    // at this point, by this file or an earlier one.
                    m_db.ausführen(c,
                        {m_db.schreiben(SafeArray::of({Variant::null(), Variant(int(nr))}), Spaltentyp::Array),
                            qlonglong(m.fall->rechnung)});
                    c.finish();
                }
            }
            m_texte.abschließen();
            m_bindungen.abschließen();
            m_db.commitTrans();
        } catch (...) {
            // Undoes the updates, notes and bindings of this file only; the intake ran before this
            // transaction began.
            m_db.rollbackTrans();
            throw;
        }
        m_zahlen.nachrichten += qint64(datei.size());
    }

    std::shared_ptr<SitzungsDaten> m_sitzung;
    // Has to be declared before the Zeilen members, because members are initialised in order of
    // declaration and those take the database in their constructors.
    Datenbank& m_db;
    qint64 m_gesamt;
    Zeilen m_fallKH;
    Zeilen m_fallKK;
    Zeilen m_texte;
    Zeilen m_bindungen;
    std::array<QString, 4> m_häuser;
    std::array<QString, 4> m_orte;
    std::array<qint32, 4> m_khNr {};
    int m_offen = 4;
    int m_dateiGröße = 250;
    QDate m_heute;
    Würfel m_würfel;
    std::deque<std::unique_ptr<Fall>> m_fälle;
    // Cases already replaced in m_fälle to which messages of the current file still point.
    std::vector<std::unique_ptr<Fall>> m_fertig;
    std::unique_ptr<Fall> m_langer;
    // Counts only turns taken once the set is full, so the rotation begins with the oldest open
    // case.
    quint64 m_reihum = 0;
    qint64 m_nachrichten = 0;
    GroßeInstallationZahlen m_zahlen;
};

} // namespace

// Needs a signed-on session, with which the intake stores the files. The progress function may be
// empty; it is called once after each file.
GroßeInstallationZahlen großeInstallationAnlegen(const std::shared_ptr<SitzungsDaten>& sitzung,
    qint64 nachrichten,
    const std::function<void(qint64 fertig, qint64 gesamt)>& fortschritt)
{
    Erzeuger e(sitzung, nachrichten);
    return e.anlegen(fortschritt);
}

void großeInstallationFüllen(Server& server, qint64 nachrichten)
{
    QString kennwort;
    for (const DemoKennwort& k : server.demoKennwörter())
        if (k.benutzer == QLatin1String("ADMIN"))
            kennwort = k.kennwort;
    // The password of ADMIN is known only when the server has just set up the database. Its
    // absence therefore serves as the sign of an existing installation, and nothing is written.
    if (kennwort.isEmpty())
        throw AutomationError(-90000,
            QStringLiteral("Die große Installation wird nur in eine neue Datenbank geschrieben; die Datenbank enthält "
                           "schon eine Installation."));
    // The session is created and signed on through the class registry by name; the cast below then
    // gives access to the session data the intake needs.
    const ObjectRef objekt = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
    callMethod(objekt,
        QStringLiteral("SessionAnmelden"),
        {Variant(QStringLiteral("ADMIN")), Variant(kennwort), Variant(QStringLiteral("Große Installation"))});
    const auto session = std::dynamic_pointer_cast<Session>(objekt);
    if (!session)
        throw AutomationError(-90000, QStringLiteral("Die Sitzung der großen Installation fehlt."));
    QTextStream aus(stderr);
    QElapsedTimer uhr;
    uhr.start();
    // Starts at -1 so that a report within second 0 is shown too.
    qint64 gemeldet = -1;
    const GroßeInstallationZahlen z
        = großeInstallationAnlegen(session->daten(), nachrichten, [&](qint64 fertig, qint64 gesamt) {
              const qint64 sekunden = uhr.elapsed() / 1000;
              // At most one report a second, except the last, which is always shown so that the
              // line ends at 100 %.
              if (sekunden == gemeldet && fertig < gesamt)
                  return;
              gemeldet = sekunden;
              aus << "\rGroße Installation: " << fertig << " von " << gesamt << " Nachrichten ("
                  << (fertig * 100 / gesamt) << " %), " << sekunden << " s" << Qt::flush;
          });
    aus << "\nGroße Installation angelegt: " << z.nachrichten << " Nachrichten, " << z.segmente << " Segmente, "
        << z.fälle << " Fälle, " << z.dateien << " Dateien in " << uhr.elapsed() / 1000 << " s." << Qt::endl;
    callMethod(objekt, QStringLiteral("SessionAbmelden"));
}

} // namespace platform::server
