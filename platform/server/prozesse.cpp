// SPDX-License-Identifier: GPL-3.0-or-later
// The server's four background processes ("Prozesse"): their states, the commands that start,
// halt, release and end them, the automatic start, and the resources and connection data of
// the server machine. The processes are simulated: a command changes the stored state only.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/status_klassen.h"
#include "platform/server/tabellen_objekt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QThread>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// Keeps no state in the object: each call reads the flags of the four processes afresh from the
// table Prozess, one row per name in stämme(), and the automatic start from Konfiguration. Reading
// members go through zustand(), whose result schlüsselwort() and rückmeldung() turn into text. The
// commands are not declared as members: eigenerAufruf() recognises their composed names and hands
// process index and action to schalten(), which reads the row, changes its flags and writes it
// back. Reading members begin with lesenPrüfen(), changing ones reach ändernPrüfen() before they
// touch the tables.
class Prozesse : public KlassenObjekt<Prozesse>
{
public:
    explicit Prozesse(const Klasse& k)
        : KlassenObjekt(k)
    { }
    // The order is part of the interface: the index picks the argument triple in ProzeßLesen and
    // the entries 7 to 10 and 12 to 15 in ProzeßKommunikation. The texts are also the keys in the
    // column Stamm and the first half of the command names, so a renamed entry no longer finds its
    // row.
    static const QStringList& stämme()
    {
        static const QStringList s {QStringLiteral("KommunikationKrankenhaus"),
            QStringLiteral("Terminplan"),
            QStringLiteral("KommunikationKrankenkasse"),
            QStringLiteral("Datenfernübertragung")};
        return s;
    }
    static void declareMembers(Members<Prozesse>& m)
    {
        // The parameters are filled by reference and go by position: three per process in the
        // order of stämme(), then the automatic start. This order must match the signature of
        // ProzeßLesen.
        m.method("ProzeßLesen",
             &Prozesse::ProzeßLesen,
             {Param::opt("a1"),
                 Param::opt("r1"),
                 Param::opt("b1"),
                 Param::opt("a2"),
                 Param::opt("r2"),
                 Param::opt("b2"),
                 Param::opt("a3"),
                 Param::opt("r3"),
                 Param::opt("b3"),
                 Param::opt("a4"),
                 Param::opt("r4"),
                 Param::opt("b4"),
                 Param::opt("AutomatischAnstarten")})
            .method("Aktualisieren", &Prozesse::Aktualisieren)
            .method("Ressourcen", &Prozesse::Ressourcen)
            .method("ProzeßKommunikation", &Prozesse::ProzeßKommunikation)
            .method("ProzesseAutomatischAnstarten", &Prozesse::AutomatischAn)
            .method("ProzesseNichtAutomatischAnstarten", &Prozesse::AutomatischAus);
    }

    /// Per process its state keyword ("aktiv", "unterbrochen", "nicht aktiv"), its feedback text
    /// and the time of its last change; then whether the processes start automatically.
    void ProzeßLesen(Variant& a1,
        Variant& r1,
        Variant& b1,
        Variant& a2,
        Variant& r2,
        Variant& b2,
        Variant& a3,
        Variant& r3,
        Variant& b3,
        Variant& a4,
        Variant& r4,
        Variant& b4,
        Variant& automatisch)
    {
        lesenPrüfen();
        // Pointers to the caller's arguments, so that one loop can fill them: row i belongs to
        // process i, the columns are keyword, feedback and time. With i = 1 the loop writes a2, r2
        // and b2 for Terminplan.
        Variant* tripel[4][3] = {{&a1, &r1, &b1}, {&a2, &r2, &b2}, {&a3, &r3, &b3}, {&a4, &r4, &b4}};
        for (int i = 0; i < 4; ++i) {
            // Read once per process, so that keyword, feedback and time describe the same row.
            // Without a valid time the third value is an empty text, without the word "seit".
            const auto z = zustand(i);
            *tripel[i][0] = Variant(schlüsselwort(z));
            *tripel[i][1] = Variant(rückmeldung(z));
            *tripel[i][2] = Variant(z.zeitpunkt.isValid()
                    ? QStringLiteral("seit ") + z.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                    : QString());
        }
        automatisch = Variant(automatischAn());
    }
    /// The stand-in's process states are always current.
    void Aktualisieren() { lesenPrüfen(); }
    /// The free shares of system, user and graphics resources (entries 1 to 3), then named
    /// values of the server machine with their units.
    Variant Ressourcen()
    {
        lesenPrüfen();
        // The first three entries carry Null in place of a name and a fixed share; the others hold
        // name, value and unit, with an empty unit where none applies. Clients find the shares by
        // position, so further entries belong at the end.
        std::vector<Variant> e {SafeArray::of({Variant::null(), Variant(87)}),
            SafeArray::of({Variant::null(), Variant(92)}),
            SafeArray::of({Variant::null(), Variant(95)}),
            SafeArray::of(
                {Variant(QStringLiteral("Prozessoren")), Variant(QThread::idealThreadCount()), Variant(QString())}),
            SafeArray::of({Variant(QStringLiteral("Sitzungen")),
                Variant(qint32(Server::instanz().sitzungen().size())),
                Variant(QStringLiteral("Anzahl"))}),
            SafeArray::of(
                {Variant(QStringLiteral("Datenbank")), Variant(datenbankGröße()), Variant(QStringLiteral("Byte"))}),
            SafeArray::of(
                {Variant(QStringLiteral("Rechner")), Variant(QSysInfo::machineHostName()), Variant(QString())})};
        // The list counts from 1 and the vector from 0, so e[0] becomes entry 1. The size follows
        // the vector, and an added entry needs no change here.
        SafeArray a = intern::liste(qint32(e.size()));
        for (size_t i = 0; i < e.size(); ++i)
            a(qint32(i + 1)) = e[i];
        return Variant(a);
    }
    /// Entries 1 to 15: automatic start, last process check, last stress test, stress-test
    /// state, configuration, the pending action (code, duration) of the object server and of
    /// the four processes, and their connection data.
    Variant ProzeßKommunikation()
    {
        lesenPrüfen();
        // Taken once, so that the check, the stress test and the connection rows all bear the same
        // time.
        const Variant jetzt = Variant::date(toOADate(QDateTime::currentDateTime()));
        SafeArray a = intern::liste(15);
        // Every entry begins with Null; its data starts at the second element.
        a(1) = SafeArray::of({Variant::null(), Variant(automatischAn())});
        a(2) = SafeArray::of({Variant::null(), jetzt});
        a(3) = SafeArray::of({Variant::null(), jetzt});
        a(4)
            = SafeArray::of({Variant::null(), Variant(QStringLiteral("OK")), Variant(QStringLiteral("STRESS")), jetzt});
        a(5) = SafeArray::of({Variant::null(), Variant(QStringLiteral("Standard"))});
        // The object server has no row in Prozess, so its pending action is fixed: a blank for no
        // action and the duration 0. The loop below uses the same blank for a process whose action
        // is empty.
        a(6) = SafeArray::of({Variant::null(), Variant(QStringLiteral(" ")), Variant(0)});
        for (int i = 0; i < 4; ++i) {
            const auto z = zustand(i);
            a(7 + i) = SafeArray::of(
                {Variant::null(), Variant(z.aktion.isEmpty() ? QStringLiteral(" ") : z.aktion), Variant(z.dauer)});
        }
        const qint64 pid = QCoreApplication::applicationPid();
        // Entry 11 is the server itself, entries 12 to 15 the processes, hence stämme()[i - 1].
        // Only the first number is a real process id; the others are counted on from it. With the
        // id 4000, Terminplan (i = 2) stands in entry 13 with 4002.
        for (int i = 0; i < 5; ++i)
            a(11 + i) = SafeArray::of({Variant::null(),
                Variant(qint32(pid + i)),
                Variant(i == 0 ? QStringLiteral("Objektserver") : stämme()[i - 1]),
                Variant(QSysInfo::machineHostName()),
                Variant(QStringLiteral("lokal")),
                jetzt});
        return Variant(a);
    }
    void AutomatischAn() { automatischSetzen(true); }
    void AutomatischAus() { automatischSetzen(false); }

protected:
    // Resolves the sixteen command names, four processes times four actions, at the time of the
    // call. True means the call was handled here, false that the name or the kind of access is not
    // known.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // The declared members go first, so a composed command name can never hide one of them.
        if (KlassenObjekt::eigenerAufruf(member, kind, args))
            return true;
        // Commands take no arguments, so an access that arrives as a property read runs them as
        // well; other kinds of access are turned down.
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return false;
        // Both sides are compared as member keys, not as written: "terminplanstarten" meets the
        // key of "Terminplan" + "Starten" and leads to schalten(1, "Starten").
        const QString key = memberKey(member);
        for (int i = 0; i < stämme().size(); ++i)
            for (const char* aktion : {"Starten", "Freigeben", "Anhalten", "Beenden"})
                if (memberKey(stämme()[i] + QString::fromUtf8(aktion)) == key) {
                    schalten(i, QString::fromUtf8(aktion));
                    // A command returns no value; the caller sees its effect by reading the state
                    // again.
                    args.result = Variant();
                    return true;
                }
        return false;
    }

private:
    // One row of Prozess. The defaults also stand for a process without a row, which therefore
    // reads as not active. The three flags are independent: an ended process may still be marked
    // as locked or interrupted.
    struct Zustand
    {
        bool läuft = false;
        bool gesperrt = false;
        bool unterbrochen = false;
        // Stays invalid when the column holds no date; ProzeßLesen tests for this.
        QDateTime zeitpunkt;
        QString aktion;
        qint32 dauer = 0;
    };
    // Not running outranks the other flags, so a process ended while interrupted is "nicht aktiv".
    // Locked and interrupted share one keyword; only the feedback text tells them apart.
    static QString schlüsselwort(const Zustand& z)
    {
        if (!z.läuft)
            return QStringLiteral("nicht aktiv");
        if (z.gesperrt || z.unterbrochen)
            return QStringLiteral("unterbrochen");
        return QStringLiteral("aktiv");
    }
    // Tests in the same order as schlüsselwort(), so the two texts agree. With both flags set the
    // lock is named, not the interruption. ProzeßLesen derives the text from the flags and does
    // not read the stored column.
    static QString rückmeldung(const Zustand& z)
    {
        if (!z.läuft)
            return QStringLiteral("Prozess ist nicht aktiv.");
        if (z.gesperrt)
            return QStringLiteral("Prozess ist gesperrt.");
        if (z.unterbrochen)
            return QStringLiteral("Prozess ist unterbrochen.");
        return QStringLiteral("Prozess ist aktiv.");
    }
    // Reads the row with the lowest number. No row, or a value that does not read as a Boolean,
    // counts as switched off.
    bool automatischAn()
    {
        QSqlQuery q = db().ausführen(QStringLiteral(
            "SELECT \"ProzesseAutomatischAnstarten\" FROM \"Konfiguration\" ORDER BY \"Nummer\" LIMIT 1"));
        if (!q.next())
            return false;
        const Variant v = db().lesen(q.value(0), Spaltentyp::Boolean);
        return v.isBoolean() && v.asBoolean();
    }
    // An estimate, not a measured size: 2048 bytes for each row of three tables. Three messages,
    // five processing states and two jobs give 10 * 2048 = 20480.
    qint32 datenbankGröße()
    {
        qint32 n = 0;
        for (const char* t : {"Nachricht", "VerarbeitungsStatus", "Auftrag"}) {
            QSqlQuery q
                = db().ausführen(QStringLiteral("SELECT COUNT(*) FROM \"") + QString::fromUtf8(t) + QLatin1Char('"'));
            if (q.next())
                n += q.value(0).toInt() * 2048;
        }
        return n;
    }
    Zustand zustand(int i)
    {
        // The order of the columns fixes the indexes 0 to 5 used below; a new column belongs at
        // the end.
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Läuft\", \"Gesperrt\", \"Unterbrochen\", \"Zeitpunkt\", "
                                                    "\"Aktion\", \"AktionDauer\" FROM \"Prozess\" WHERE \"Stamm\" = ?"),
            {stämme()[i]});
        Zustand z;
        if (q.next()) {
            // Booleans are read through the database object because their stored form is its
            // concern; anything that is not a Boolean counts as false.
            auto wahr = [&](int s) {
                const Variant v = db().lesen(q.value(s), Spaltentyp::Boolean);
                return v.isBoolean() && v.asBoolean();
            };
            z.läuft = wahr(0);
            z.gesperrt = wahr(1);
            z.unterbrochen = wahr(2);
            const Variant zeit = db().lesen(q.value(3), Spaltentyp::Date);
            if (zeit.isDate())
                z.zeitpunkt = fromOADate(zeit.asDate());
            z.aktion = q.value(4).toString();
            z.dauer = q.value(5).toInt();
        }
        return z;
    }
    // Reads the row, changes the flags the action concerns and writes all three back. Starting a
    // locked process sets it running but leaves the lock, so its keyword is "unterbrochen" until
    // Freigeben clears it.
    void schalten(int i, const QString& aktion)
    {
        ändernPrüfen();
        Zustand z = zustand(i);
        if (aktion == QLatin1String("Starten")) {
            z.läuft = true;
            z.unterbrochen = false;
        } else if (aktion == QLatin1String("Freigeben")) {
            z.gesperrt = false;
            z.unterbrochen = false;
        } else if (aktion == QLatin1String("Anhalten")) {
            z.unterbrochen = true;
        } else {
            // Reached by "Beenden", the one action left of the list in eigenerAufruf(). An action
            // added there needs a branch of its own above, or it would end the process.
            z.läuft = false;
        }
        const Dialekt d = db().dialekt();
        // The feedback is computed after the flags have changed, so the stored text fits the new
        // state. An UPDATE creates no row: for a process missing from the table the command has no
        // effect.
        db().ausführen(QStringLiteral("UPDATE \"Prozess\" SET \"Läuft\" = ?, \"Gesperrt\" = ?, \"Unterbrochen\" = ?, "
                                      "\"Rückmeldung\" = ?, \"Zeitpunkt\" = ? WHERE \"Stamm\" = ?"),
            {SqlBauer::bindeWert(z.läuft, Spaltentyp::Boolean, d),
                SqlBauer::bindeWert(z.gesperrt, Spaltentyp::Boolean, d),
                SqlBauer::bindeWert(z.unterbrochen, Spaltentyp::Boolean, d),
                rückmeldung(z),
                SqlBauer::bindeWert(QDateTime::currentDateTime(), Spaltentyp::Date, d),
                stämme()[i]});
    }
    void automatischSetzen(bool an)
    {
        ändernPrüfen();
        // Without a WHERE clause each configuration row gets the value, so the one automatischAn()
        // picks is among them.
        db().ausführen(QStringLiteral("UPDATE \"Konfiguration\" SET \"ProzesseAutomatischAnstarten\" = ?"),
            {SqlBauer::bindeWert(an, Spaltentyp::Boolean, db().dialekt())});
    }
};

} // namespace

// The class is local to this file, so this function is the way for other code to create the
// object.
ObjectRef prozesseObjekt(const Klasse& k)
{
    return std::make_shared<Prozesse>(k);
}

} // namespace platform::server
