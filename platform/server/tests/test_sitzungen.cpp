// SPDX-License-Identifier: GPL-3.0-or-later
// What belongs to one session stays with it: its transaction, its login, its document jobs, the
// objects it hands out, and what other users' rows show; and a login's answer takes as long for
// an unknown user as for a wrong password.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/object.h"
#include "platform/server/anmelde_bremse.h"
#include "platform/server/datenbank.h"
#include "platform/server/session.h"
#include "server_fixture.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace platform::automation;
using namespace platform::server;
using servertest::Backend;
using servertest::ServerTest;

namespace
{

qint32 fehlerNummer(const std::function<void()>& aufruf, QString* text = nullptr)
{
    try {
        aufruf();
    } catch (const AutomationError& e) {
        if (text)
            *text = e.description();
        return e.number();
    }
    return 0;
}

class Sitzungen : public ServerTest
{
protected:
    static void nameSetzen(const ObjectRef& kh, int nummer, const QString& name)
    {
        callMethod(kh,
            QStringLiteral("FelderUpdaten"),
            {Variant(nummer), Variant(SafeArray::of({Variant::missing(), Variant("Name"), Variant(name)}))});
    }
    static Variant name(const ObjectRef& kh, int nummer)
    {
        return callMethod(kh,
            QStringLiteral("FeldLesen"),
            {Variant("Name"), Variant(QStringLiteral("WHERE Nummer = %1").arg(nummer))});
    }
    /// The name straight from the database, as a restart would find it.
    static QString gespeichert(int nummer)
    {
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Name\" FROM \"Krankenhaus\" WHERE \"Nummer\" = ?"), {nummer});
        return q.next() ? q.value(0).toString() : QString();
    }
    /// A second Krankenhaus row to write beside number 1.
    int zweiteZeile(const ObjectRef& kh)
    {
        callMethod(kh, QStringLiteral("AddNew"));
        setProperty(kh, QStringLiteral("Name"), Variant(QStringLiteral("Zweites Haus")));
        callMethod(kh, QStringLiteral("Update"));
        const int nr = getProperty(kh, QStringLiteral("Nummer")).asLong();
        callMethod(kh, QStringLiteral("CloseRecordSet"));
        return nr;
    }
};

/// A transaction deadline short enough to pass in a test. Only the test of the deadline has it:
/// on a loaded machine the other tests' transactions can take longer than that.
class TransaktionsFrist : public Sitzungen
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.transaktionsFristMs = 300; }
};

} // namespace

TEST_P(Sitzungen, RollbackEinerSitzungNimmtKeineSchreibvorgängeAndererZurück)
{
    ObjectRef a = anmelden(QStringLiteral("ADMIN"));
    ObjectRef b = anmelden(QStringLiteral("ADMIN"));
    ObjectRef khA = objekt(a, QStringLiteral("Krankenhaus"));
    ObjectRef khB = objekt(b, QStringLiteral("Krankenhaus"));
    const int zwei = zweiteZeile(khB);
    callMethod(a, QStringLiteral("BeginTrans"));
    nameSetzen(khB, zwei, QStringLiteral("von B bestätigt"));
    nameSetzen(khA, 1, QStringLiteral("von A in der Transaktion"));
    // A sees its own write; B does not, and B's write is not part of A's transaction.
    EXPECT_EQ(name(khA, 1), Variant(QStringLiteral("von A in der Transaktion")));
    EXPECT_EQ(name(khB, 1), Variant(QStringLiteral("Klinikum Musterstadt")));
    callMethod(a, QStringLiteral("RollbackTrans"));
    EXPECT_EQ(gespeichert(zwei), QStringLiteral("von B bestätigt"));
    EXPECT_EQ(gespeichert(1), QStringLiteral("Klinikum Musterstadt"));
    // Commit makes A's writes visible to all.
    callMethod(a, QStringLiteral("BeginTrans"));
    nameSetzen(khA, 1, QStringLiteral("bestätigt von A"));
    callMethod(a, QStringLiteral("CommitTrans"));
    EXPECT_EQ(name(khB, 1), Variant(QStringLiteral("bestätigt von A")));
    EXPECT_EQ(fehlerNummer([&] { callMethod(a, QStringLiteral("CommitTrans")); }), -90000);
}

// A session's next transaction (on the connection an ended one left) sees what others committed
// in between, and nothing of a transaction rolled back before it.
TEST_P(Sitzungen, FolgendeTransaktionSiehtWasDazwischenBestätigtWurde)
{
    ObjectRef a = anmelden(QStringLiteral("ADMIN"));
    ObjectRef b = anmelden(QStringLiteral("ADMIN"));
    ObjectRef khA = objekt(a, QStringLiteral("Krankenhaus"));
    ObjectRef khB = objekt(b, QStringLiteral("Krankenhaus"));
    callMethod(a, QStringLiteral("BeginTrans"));
    nameSetzen(khA, 1, QStringLiteral("A eins"));
    callMethod(a, QStringLiteral("CommitTrans"));
    nameSetzen(khB, 1, QStringLiteral("B dazwischen"));
    callMethod(a, QStringLiteral("BeginTrans"));
    EXPECT_EQ(name(khA, 1), Variant(QStringLiteral("B dazwischen")));
    nameSetzen(khA, 1, QStringLiteral("A zurückgenommen"));
    callMethod(a, QStringLiteral("RollbackTrans"));
    EXPECT_EQ(gespeichert(1), QStringLiteral("B dazwischen"));
    callMethod(a, QStringLiteral("BeginTrans"));
    EXPECT_EQ(name(khA, 1), Variant(QStringLiteral("B dazwischen")));
    callMethod(a, QStringLiteral("CommitTrans"));
    nameSetzen(khB, 1, QStringLiteral("B danach"));
    EXPECT_EQ(name(khA, 1), Variant(QStringLiteral("B danach")));
}

TEST_P(Sitzungen, TransaktionEinerVerschwundenenSitzungWirdZurückgenommen)
{
    ObjectRef b = anmelden(QStringLiteral("ADMIN"));
    ObjectRef khB = objekt(b, QStringLiteral("Krankenhaus"));
    {
        ObjectRef a = anmelden(QStringLiteral("ADMIN"));
        ObjectRef khA = objekt(a, QStringLiteral("Krankenhaus"));
        callMethod(a, QStringLiteral("BeginTrans"));
        nameSetzen(khA, 1, QStringLiteral("nie bestätigt"));
    }
    // The session is gone with its objects: its transaction is rolled back, and others write.
    EXPECT_EQ(gespeichert(1), QStringLiteral("Klinikum Musterstadt"));
    nameSetzen(khB, 1, QStringLiteral("von B"));
    EXPECT_EQ(gespeichert(1), QStringLiteral("von B"));
}

TEST_P(TransaktionsFrist, TransaktionEndetNachIhrerFristUndBeimAbmelden)
{
    ObjectRef a = anmelden(QStringLiteral("ADMIN"));
    ObjectRef kh = objekt(a, QStringLiteral("Krankenhaus"));
    callMethod(a, QStringLiteral("BeginTrans"));
    nameSetzen(kh, 1, QStringLiteral("zu spät"));
    QThread::msleep(400);
    Server::instanz().abgelaufeneTransaktionenBeenden();
    EXPECT_EQ(gespeichert(1), QStringLiteral("Klinikum Musterstadt"));
    // Nothing more is written as part of it, and its commit says why it failed.
    QString text;
    EXPECT_EQ(fehlerNummer([&] { nameSetzen(kh, 1, QStringLiteral("danach")); }, &text), -90000);
    EXPECT_EQ(fehlerNummer([&] { callMethod(a, QStringLiteral("CommitTrans")); }, &text), -90000);
    EXPECT_EQ(text,
        QStringLiteral(
            "Die Transaktion wurde nach Ablauf ihrer Frist oder mit dem Ende ihrer Verbindung zurückgenommen."));
    EXPECT_EQ(gespeichert(1), QStringLiteral("Klinikum Musterstadt"));
    // After that, writes are committed at once again; a logout rolls back what is open.
    nameSetzen(kh, 1, QStringLiteral("sofort"));
    EXPECT_EQ(gespeichert(1), QStringLiteral("sofort"));
    callMethod(a, QStringLiteral("BeginTrans"));
    nameSetzen(kh, 1, QStringLiteral("abgemeldet"));
    callMethod(a, QStringLiteral("SessionAbmelden"));
    EXPECT_EQ(gespeichert(1), QStringLiteral("sofort"));
}

/// A session released while a call of it runs on another thread ends without waiting for the
/// call; the call frees the session's transaction and jobs when it is done.
TEST_P(Sitzungen, SitzungsendeWartetNichtAufEinenLaufendenAufruf)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    ObjectRef kh = objekt(s, QStringLiteral("Krankenhaus"));
    callMethod(s, QStringLiteral("DokumentAusgabeStarten"), {Variant("Brief"), Variant(1)});
    callMethod(s, QStringLiteral("BeginTrans"));
    nameSetzen(kh, 1, QStringLiteral("nie bestätigt"));
    const std::shared_ptr<SitzungsDaten> daten = std::dynamic_pointer_cast<Session>(s)->daten();
    std::mutex m;
    std::condition_variable cv;
    bool läuft = false;
    bool beendet = false;
    bool ohneWarten = false;
    std::thread aufruf([&] {
        const Server::SitzungsBereich bereich(daten);
        std::unique_lock l(m);
        läuft = true;
        cv.notify_all();
        ohneWarten = cv.wait_for(l, std::chrono::seconds(10), [&] { return beendet; });
    });
    {
        std::unique_lock l(m);
        cv.wait(l, [&] { return läuft; });
    }
    s.reset();
    {
        const std::lock_guard l(m);
        beendet = true;
    }
    cv.notify_all();
    aufruf.join();
    EXPECT_TRUE(ohneWarten);
    EXPECT_EQ(daten->transaktion, nullptr);
    EXPECT_TRUE(daten->dokumentAufträge.empty());
    EXPECT_EQ(gespeichert(1), QStringLiteral("Klinikum Musterstadt"));
}

/// A call of the session held on a thread of its own until it is let go.
class GehaltenerAufruf
{
public:
    GehaltenerAufruf(std::shared_ptr<SitzungsDaten> daten, bool nurLesen)
        : m_thread([this, daten = std::move(daten), nurLesen] {
            const Server::SitzungsBereich bereich(daten, nurLesen);
            std::unique_lock l(m_m);
            m_drin = true;
            m_cv.notify_all();
            m_cv.wait(l, [this] { return m_los; });
        })
    { }
    ~GehaltenerAufruf()
    {
        loslassen();
        warten();
    }
    /// Whether the call is in its session's scope within ms.
    bool drinNach(int ms)
    {
        std::unique_lock l(m_m);
        return m_cv.wait_for(l, std::chrono::milliseconds(ms), [this] { return m_drin; });
    }
    void loslassen()
    {
        const std::lock_guard l(m_m);
        m_los = true;
        m_cv.notify_all();
    }
    void warten()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_drin = false;
    bool m_los = false;
    std::thread m_thread;
};

TEST_P(Sitzungen, NurLesendeAufrufeLaufenNebeneinanderJederAndereAllein)
{
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const std::shared_ptr<SitzungsDaten> daten = std::dynamic_pointer_cast<Session>(s)->daten();
    struct Fall
    {
        bool ersterLiest;
        bool zweiterLiest;
        bool nebeneinander;
    };
    for (const Fall& f :
        {Fall {true, true, true}, Fall {true, false, false}, Fall {false, true, false}, Fall {false, false, false}}) {
        SCOPED_TRACE(std::to_string(f.ersterLiest) + std::to_string(f.zweiterLiest));
        GehaltenerAufruf erster(daten, f.ersterLiest);
        ASSERT_TRUE(erster.drinNach(5000));
        GehaltenerAufruf zweiter(daten, f.zweiterLiest);
        EXPECT_EQ(zweiter.drinNach(f.nebeneinander ? 5000 : 150), f.nebeneinander);
        erster.loslassen();
        EXPECT_TRUE(zweiter.drinNach(5000));
    }
}

TEST_P(Sitzungen, StrukturZeilenLesenLäuftNebenEinemLesendenAufruf)
{
    // The rows of a structure table are a read: they come while another read of the session
    // runs, the same rows as alone; a call not named a read waits for that read.
    const ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const std::shared_ptr<SitzungsDaten> daten = std::dynamic_pointer_cast<Session>(s)->daten();
    const Variant schlüssel(SafeArray::of({Variant(2), Variant("§302 SGB V"), Variant(1), Variant(99999)}, 1));
    const std::vector<Variant> argumente {Variant("GesetzesVorlage"), schlüssel};
    const Variant allein = callMethod(s, QStringLiteral("StrukturZeilenLesen"), argumente);
    EXPECT_TRUE(liestNur(s, QStringLiteral("StrukturZeilenLesen"), InvokeKind::Method));
    EXPECT_FALSE(liestNur(s, QStringLiteral("StrukturZeilenLesen"), InvokeKind::PropertyGet));
    EXPECT_FALSE(liestNur(s, QStringLiteral("StrukturTabellenErneutLaden"), InvokeKind::Method));
    struct Fall
    {
        const char* member;
        std::vector<Variant> argumente;
        bool nebeneinander;
    };
    for (const Fall& f : {Fall {"StrukturZeilenLesen", argumente, true},
             Fall {"StrukturTabellenErneutLaden", {Variant("GesetzesVorlage")}, false}}) {
        SCOPED_TRACE(f.member);
        GehaltenerAufruf lesend(daten, true);
        ASSERT_TRUE(lesend.drinNach(5000));
        std::mutex m;
        std::condition_variable cv;
        std::optional<Variant> antwort;
        std::thread zweiter([&] {
            Variant a = callMethod(s, QString::fromUtf8(f.member), f.argumente);
            const std::lock_guard l(m);
            antwort = std::move(a);
            cv.notify_all();
        });
        {
            std::unique_lock l(m);
            EXPECT_EQ(
                cv.wait_for(
                    l, std::chrono::milliseconds(f.nebeneinander ? 5000 : 150), [&] { return antwort.has_value(); }),
                f.nebeneinander);
        }
        lesend.loslassen();
        zweiter.join();
        if (f.nebeneinander) {
            EXPECT_EQ(*antwort, allein);
        }
    }
}

TEST_P(Sitzungen, SitzungsendeWährendLesenderAufrufeRäumtNachDemLetztenAuf)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    callMethod(s, QStringLiteral("DokumentAusgabeStarten"), {Variant("Brief"), Variant(1)});
    const std::shared_ptr<SitzungsDaten> daten = std::dynamic_pointer_cast<Session>(s)->daten();
    GehaltenerAufruf erster(daten, true);
    GehaltenerAufruf zweiter(daten, true);
    ASSERT_TRUE(erster.drinNach(5000));
    if (!zweiter.drinNach(5000)) {
        erster.loslassen(); // the second waits for it: let it in before both end
        FAIL() << "the second read did not run beside the first";
    }
    // The end does not wait for the reads; the first read done leaves the rest to the last.
    s.reset();
    EXPECT_FALSE(daten->angemeldet);
    erster.loslassen();
    QThread::msleep(100);
    EXPECT_FALSE(daten->dokumentAufträge.empty());
    zweiter.loslassen();
    erster.warten();
    zweiter.warten();
    EXPECT_TRUE(daten->dokumentAufträge.empty());
}

TEST_P(Sitzungen, ZweiteAnmeldungBeendetDieErste)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const Variant erstes = getProperty(s, QStringLiteral("SessionId"));
    ObjectRef kh = objekt(s, QStringLiteral("Krankenhaus"));
    ASSERT_EQ(name(kh, 1), Variant(QStringLiteral("Klinikum Musterstadt")));
    callMethod(s,
        QStringLiteral("SessionAnmelden"),
        {Variant("SACHBEARBEITER"), Variant(kennwort(QStringLiteral("SACHBEARBEITER"))), Variant("x")});
    EXPECT_NE(getProperty(s, QStringLiteral("SessionId")), erstes);
    EXPECT_EQ(getProperty(s, QStringLiteral("BenutzerKennung")), Variant(QStringLiteral("SACHBEARBEITER")));
    // The object bound under the administrator no longer acts, with neither user's rights.
    EXPECT_EQ(fehlerNummer([&] { nameSetzen(kh, 1, QStringLiteral("X")); }), -90000);
    EXPECT_EQ(fehlerNummer([&] { name(kh, 1); }), -90000);
    ObjectRef andere = createObject(QStringLiteral("kalVORITesServer.Krankenhaus"));
    EXPECT_EQ(fehlerNummer([&] { callMethod(andere, QStringLiteral("OpenObject"), {erstes}); }), -90000);
    // A failed login on a logged-in object ends the old login too.
    ObjectRef t = anmelden(QStringLiteral("ADMIN"));
    EXPECT_EQ(fehlerNummer([&] {
        callMethod(t, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant("falsch"), Variant("x")});
    }),
        -90002);
    EXPECT_EQ(callMethod(t, QStringLiteral("SessionAktuell")), Variant(false));
}

TEST_P(Sitzungen, VerzeichnisEndetMitDerSitzung)
{
    ObjectRef s = anmelden(QStringLiteral("ADMIN"));
    const ObjectRef ordner = objectOf(callMethod(s, QStringLiteral("Verzeichnis"), {Variant("DOKUMENTE")}));
    ASSERT_EQ(getProperty(ordner, QStringLiteral("dateien")).asArray().upperBound(), 1);
    callMethod(s, QStringLiteral("SessionAbmelden"));
    QString text;
    EXPECT_EQ(fehlerNummer([&] { getProperty(ordner, QStringLiteral("dateien")); }, &text), -90000);
    EXPECT_EQ(text, QStringLiteral("Die Session ist nicht mehr angemeldet."));
    EXPECT_EQ(fehlerNummer([&] { callMethod(ordner, QStringLiteral("DateiLesen"), {Variant("x.pdf")}); }), -90000);
}

TEST_P(Sitzungen, DokumentAufträgeGehörenIhrerSitzung)
{
    ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    ObjectRef wenig = anmelden(QStringLiteral("SACHBEARBEITER"));
    const Variant id = callMethod(admin,
        QStringLiteral("DokumentAusgabeStarten"),
        {Variant("Brief"), Variant(SafeArray::of({Variant(), Variant(7)}))});
    EXPECT_EQ(callMethod(wenig, QStringLiteral("DokumentAusgabeStatus"), {id}), Variant(QString()));
    // Another session's job is none of this one's: its error text, no documents.
    const SafeArray fremd = callMethod(wenig, QStringLiteral("DokumentAusgabeAuslesen"), {id}).asArray();
    EXPECT_EQ(fremd.upperBound(), 0);
    EXPECT_EQ(fremd.at(0),
        Variant(QStringLiteral("Auftrag ") + QString::number(id.asLong()) + QStringLiteral(" ist nicht vorhanden.")));
    EXPECT_EQ(callMethod(wenig, QStringLiteral("DokumentAusgabeAbbrechen"), {id}), Variant(false));
    EXPECT_EQ(callMethod(wenig, QStringLiteral("DokumentAusgabeAktiveAuftragsID")), Variant(0));
    // The stand-in's job has ended at once (empty status) and delivers one PDF per number.
    EXPECT_EQ(callMethod(admin, QStringLiteral("DokumentAusgabeStatus"), {id}), Variant(QString()));
    EXPECT_EQ(callMethod(admin, QStringLiteral("DokumentAusgabeAktiveAuftragsID")), id);
    const SafeArray dokument = callMethod(admin, QStringLiteral("DokumentAusgabeAuslesen"), {id}).asArray();
    ASSERT_EQ(dokument.upperBound(), 1);
    EXPECT_EQ(dokument.at(0), Variant(QString()));
    EXPECT_EQ(dokument.at(1).asArray().at(1), Variant(QStringLiteral("Brief_7.pdf")));
    EXPECT_TRUE(dokument.at(1).asArray().at(3).asString().startsWith(QStringLiteral("%PDF")));
    // Empty parameters name no document: a send protocol of one file is one document.
    const Variant protokoll = callMethod(admin,
        QStringLiteral("DokumentAusgabeStarten"),
        {Variant("Sendeprotokoll"),
            Variant(SafeArray::of({Variant(SafeArray::of({Variant("Dateien")})),
                Variant("DKP12"),
                Variant(QString()),
                Variant(QString())}))});
    const SafeArray protokolle = callMethod(admin, QStringLiteral("DokumentAusgabeAuslesen"), {protokoll}).asArray();
    ASSERT_EQ(protokolle.upperBound(), 1);
    EXPECT_EQ(protokolle.at(1).asArray().at(1), Variant(QStringLiteral("Sendeprotokoll_DKP12.pdf")));
    // A text handed over line by line is one document.
    const Variant text = callMethod(admin,
        QStringLiteral("DokumentAusgabeStarten"),
        {Variant("Text"), Variant(SafeArray::of({Variant(), Variant("\tKlinik (Nord)"), Variant("Zeile 2")}))});
    const SafeArray textDokument = callMethod(admin, QStringLiteral("DokumentAusgabeAuslesen"), {text}).asArray();
    ASSERT_EQ(textDokument.upperBound(), 1);
    EXPECT_EQ(textDokument.at(1).asArray().at(1), Variant(QStringLiteral("Text.pdf")));
    const QString pdf = textDokument.at(1).asArray().at(3).asString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(    Klinik \\(Nord\\)) Tj T*"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(Zeile 2) Tj T*")));
    // A long text goes on further pages, and a long line on further lines: nothing is cut off.
    SafeArray lang(0, 0);
    for (int i = 1; i <= 150; ++i)
        lang.append(Variant(QStringLiteral("Zeile ") + QString::number(i)));
    lang.append(Variant(QStringLiteral("Anfang ") + QString(120, QLatin1Char('x')) + QStringLiteral(" Ende")));
    const Variant langId
        = callMethod(admin, QStringLiteral("DokumentAusgabeStarten"), {Variant("Text"), Variant(lang)});
    const QString langPdf = callMethod(admin, QStringLiteral("DokumentAusgabeAuslesen"), {langId})
                                .asArray()
                                .at(1)
                                .asArray()
                                .at(3)
                                .asString();
    EXPECT_EQ(langPdf.count(QStringLiteral("/Type /Page ")), 3);
    EXPECT_TRUE(langPdf.contains(QStringLiteral("/Count 3")));
    for (const QString& z : langPdf.split(QLatin1Char('\n'))) {
        if (z.endsWith(QLatin1String(") Tj T*"))) {
            EXPECT_LE(z.size(), 1 + 90 + 7) << z.toStdString();
        }
    }
    EXPECT_TRUE(langPdf.contains(QStringLiteral("(Zeile 150) Tj T*")));
    EXPECT_TRUE(langPdf.contains(QStringLiteral("x Ende) Tj T*")));
    // A job left at the end of the session goes with it.
    const Variant offen = callMethod(admin, QStringLiteral("DokumentAusgabeStarten"), {Variant("Brief"), Variant(8)});
    callMethod(admin, QStringLiteral("SessionAbmelden"));
    callMethod(admin,
        QStringLiteral("SessionAnmelden"),
        {Variant("ADMIN"), Variant(kennwort(QStringLiteral("ADMIN"))), Variant("x")});
    EXPECT_EQ(callMethod(admin, QStringLiteral("DokumentAusgabeAuslesen"), {offen}).asArray().upperBound(), 0);
}

TEST_P(Sitzungen, BenutzerzeilenAndererNurMitDemRechtBenutzerAnzeigen)
{
    ObjectRef wenig = anmelden(QStringLiteral("SACHBEARBEITER"));
    ObjectRef admin = anmelden(QStringLiteral("ADMIN"));
    const int spalteMandant = 7;
    const int spalteRechte = 8;
    auto zeileVon = [](const SafeArray& alle, const QString& kennung) {
        for (qint32 i = 1; i <= alle.upperBound(); ++i)
            if (alle.at(i).asArray().at(1) == Variant(kennung))
                return alle.at(i).asArray();
        return SafeArray();
    };
    const SafeArray gekürzt = callMethod(wenig, QStringLiteral("dbBenutzer"), {Variant("*ALL*")}).asArray();
    const SafeArray voll = callMethod(admin, QStringLiteral("dbBenutzer"), {Variant("*ALL*")}).asArray();
    ASSERT_EQ(gekürzt.upperBound(), voll.upperBound());
    const SafeArray andererGekürzt = zeileVon(gekürzt, QStringLiteral("ADMIN"));
    const SafeArray andererVoll = zeileVon(voll, QStringLiteral("ADMIN"));
    ASSERT_EQ(andererGekürzt.upperBound(), andererVoll.upperBound());
    // The display fields stay; rights, clients, lock state and last login do not.
    EXPECT_EQ(andererGekürzt.at(0), andererVoll.at(0));
    EXPECT_EQ(andererGekürzt.at(2), Variant(QStringLiteral("Administrator")));
    EXPECT_TRUE(andererGekürzt.at(spalteMandant).isNull());
    EXPECT_TRUE(andererGekürzt.at(spalteRechte).isNull());
    for (qint32 i = 4; i <= andererGekürzt.upperBound(); ++i)
        EXPECT_TRUE(andererGekürzt.at(i).isNull()) << i;
    EXPECT_EQ(andererVoll.at(spalteMandant), Variant(QStringLiteral(">ALL")));
    // The own row is whole, as the login reads it.
    const SafeArray eigene = zeileVon(gekürzt, QStringLiteral("SACHBEARBEITER"));
    EXPECT_EQ(eigene.at(spalteMandant), Variant(QStringLiteral(">1")));
    EXPECT_EQ(eigene, zeileVon(voll, QStringLiteral("SACHBEARBEITER")));
    // By number and by name alike.
    EXPECT_EQ(callMethod(wenig, QStringLiteral("dbBenutzer"), {andererVoll.at(0)}), Variant(andererGekürzt));
    EXPECT_EQ(callMethod(wenig, QStringLiteral("dbBenutzer"), {Variant("admin")}), Variant(andererGekürzt));
}

TEST_P(Sitzungen, AnfrageÜberIhrerZeitgrenzeWirdAbgebrochen)
{
    Datenbank& db = Server::instanz().db();
    QString text;
    QElapsedTimer uhr;
    uhr.start();
    {
        const Datenbank::FristBereich frist(200);
        EXPECT_EQ(fehlerNummer(
                      [&] {
                          db.ausführen(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                                                      "WHERE x < 1000000000) SELECT COUNT(*) FROM c"));
                      },
                      &text),
            -90000);
    }
    EXPECT_LT(uhr.elapsed(), 10000);
    EXPECT_EQ(
        text, QStringLiteral("Die Anfrage hat ihre Zeitgrenze von 1 Sekunde überschritten und wurde abgebrochen."));
    // The connection goes on serving.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT 1"));
    EXPECT_TRUE(q.next());
}

TEST(AnmeldeBremse, VerzögerungWächstNachDenFreienVersuchenUndEndetMitErfolg)
{
    EXPECT_EQ(AnmeldeBremse::verzögerung(1), 0);
    EXPECT_EQ(AnmeldeBremse::verzögerung(AnmeldeBremse::FreieVersuche), 0);
    EXPECT_EQ(AnmeldeBremse::verzögerung(AnmeldeBremse::FreieVersuche + 1), AnmeldeBremse::ErsteVerzögerungMs);
    EXPECT_EQ(AnmeldeBremse::verzögerung(AnmeldeBremse::FreieVersuche + 2), 2 * AnmeldeBremse::ErsteVerzögerungMs);
    EXPECT_EQ(AnmeldeBremse::verzögerung(100), AnmeldeBremse::HöchsteVerzögerungMs);
    AnmeldeBremse bremse;
    int letzte = 0;
    // Per name: from other peers too; per peer: for other names too.
    for (int i = 0; i < AnmeldeBremse::FreieVersuche + 2; ++i)
        letzte = bremse.fehlschlag(QStringLiteral("admin"), QStringLiteral("peer-%1").arg(i));
    EXPECT_EQ(letzte, 2 * AnmeldeBremse::ErsteVerzögerungMs);
    for (int i = 0; i < AnmeldeBremse::FreieVersuche + 1; ++i)
        letzte = bremse.fehlschlag(QStringLiteral("name-%1").arg(i), QStringLiteral("angreifer"));
    EXPECT_EQ(letzte, AnmeldeBremse::ErsteVerzögerungMs);
    bremse.erfolg(QStringLiteral("ADMIN"), QStringLiteral("peer-0"));
    EXPECT_EQ(bremse.fehlschlag(QStringLiteral("Admin"), QStringLiteral("peer-0")), 0);
}

namespace
{

/// With a realistic hash strength, so that the hash dominates a login's time.
class AnmeldeZeit : public Sitzungen
{
protected:
    void optionenAnpassen(ServerOptionen& o) override { o.kennwortRunden = 100000; }
};

} // namespace

TEST_P(AnmeldeZeit, UnbekannterOderGesperrterBenutzerBrauchtSoLangeWieFalschesKennwort)
{
    Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"Gesperrt\" = ? WHERE \"Kennung\" = 'WARTUNG'"),
        {SqlBauer::bindeWert(true, Spaltentyp::Boolean, Server::instanz().db().dialekt())});
    ObjectRef s = createObject(QStringLiteral("kalVORITesServer.Session"));
    auto median = [&](const char* benutzer) {
        std::vector<qint64> zeiten;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            EXPECT_EQ(fehlerNummer([&] {
                callMethod(s, QStringLiteral("SessionAnmelden"), {Variant(benutzer), Variant("falsch"), Variant("x")});
            }),
                -90002);
            zeiten.push_back(uhr.nsecsElapsed());
        }
        std::sort(zeiten.begin(), zeiten.end());
        return double(zeiten[2]);
    };
    const double falsch = median("ADMIN");
    for (const char* benutzer : {"NIEMAND", "WARTUNG"}) {
        const double verhältnis = median(benutzer) / falsch;
        EXPECT_GT(verhältnis, 0.33) << benutzer;
        EXPECT_LT(verhältnis, 3.0) << benutzer;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, Sitzungen, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
INSTANTIATE_TEST_SUITE_P(
    Backends, TransaktionsFrist, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
INSTANTIATE_TEST_SUITE_P(
    Backends, AnmeldeZeit, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), servertest::backendName);
