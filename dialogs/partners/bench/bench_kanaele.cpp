// SPDX-License-Identifier: GPL-3.0-or-later
// ReadFromDB of 500 channels with three families each, beside the stand-in's reads of the same
// rows alone (the main table and the three family tables), in the same run.
#include "dialogs/partners/channels/kanal_verbindung_sitzung.h"
#include "dialogs/partners/channels/kommunikation.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace platform::automation;
using namespace platform::server;

namespace
{

// Number of channels inserted. The main rows are numbered 100000 to 100499, and each has one row
// in each of the three family tables, 2000 rows in all.
constexpr int Kanäle = 500;

struct Aufbau
{
    // Declared first and so destroyed last: the folder with the data goes only after the
    // destructor has ended the server and the other members are released.
    QTemporaryDir ordner;
    ObjectRef sitzung;
    std::unique_ptr<SitzungsKanalVerbindung> verbindung;

    // The order matters: the server must run before rows can be inserted, the rows are committed
    // before the session is created, and the session must be logged on before it is asked for the
    // connection object.
    Aufbau()
    {
        ServerOptionen o;
        o.datenOrdner = ordner.path() + QStringLiteral("/daten");
        o.kennwortRunden = 1000;
        Server& s = Server::starten(o);
        QString kennwort;
        // The password is taken from the list of the server just started, as the logon below needs
        // the one that belongs to this data folder.
        for (const DemoKennwort& k : s.demoKennwörter())
            if (k.benutzer == QLatin1String("ADMIN"))
                kennwort = k.kennwort;
        Datenbank& db = s.db();
        // One transaction around all inserts, so the rows are committed once and not one by one.
        db.beginTrans();
        for (int i = 0; i < Kanäle; ++i) {
            const qint32 n = 100000 + i;
            const QString amt = QString::number(300000000 + i);
            // IKRZ is '*' in all rows, the same text the benchmarks hand to ReadFromDB. The
            // boolean goes through db.schreiben with its column type before it is bound.
            db.ausführen(
                QStringLiteral("INSERT INTO \"Kommunikationsweg\" (\"Nummer\", \"IKRZ\", \"IKDAV\", "
                               "\"Gesetzesvorlage\", \"TestDaten\", \"Kommunikationsweg\", \"Transfernummer\", "
                               "\"AktivesAbholen\") VALUES (?, '*', ?, 0, ?, 'FTP', ?, 1)"),
                {n, amt, db.schreiben(Variant(false), Spaltentyp::Boolean), i});
            // The family rows use n twice, as their own number and as the link to the main row.
            // For i = 7 the channel is 100007, its office 300000007 and its host ftp7.example.
            db.ausführen(QStringLiteral("INSERT INTO \"KommunikationswegFTP\" (\"Nummer\", \"Kommunikationsweg\", "
                                        "\"Host\", \"User\", \"PfadSenden\", \"PfadEmpfangen\", \"Muster\") VALUES "
                                        "(?, ?, ?, 'user', '/in', '/out', '*.*')"),
                {n, n, QStringLiteral("ftp%1.example").arg(i)});
            db.ausführen(
                QStringLiteral("INSERT INTO \"KommunikationswegFILE\" (\"Nummer\", \"Kommunikationsweg\", "
                               "\"PfadSenden\", \"PfadEmpfangen\", \"Muster\") VALUES (?, ?, ?, '/lesen', '*')"),
                {n, n, QStringLiteral("/senden/%1").arg(i)});
            db.ausführen(QStringLiteral("INSERT INTO \"KommunikationswegEmail\" (\"Nummer\", \"Kommunikationsweg\", "
                                        "\"email\", \"IMAPHost\", \"IMAPUser\") VALUES (?, ?, ?, 'imap.example', ?)"),
                {n, n, QStringLiteral("amt%1@example").arg(i), amt});
        }
        db.commitTrans();
        sitzung = ClassRegistry::instance().createObject(QStringLiteral("kalVORITesServer.Session"));
        callMethod(sitzung, QStringLiteral("SessionAnmelden"), {Variant("ADMIN"), Variant(kennwort), Variant("Bench")});
        // The third argument, index 2, is marked as passed by reference before the call.
        Args args {Variant("KanalVerbindung"), Variant(false), Variant(false)};
        args.markByRef(2);
        verbindung = std::make_unique<SitzungsKanalVerbindung>(
            objectOf(invoke(sitzung, QStringLiteral("CreateObject"), InvokeKind::Method, args)));
    }
    ~Aufbau() { Server::beenden(); }

    // Gives a new table whose lookups go to the server through the session. The callbacks hold
    // their own copy of the session reference, so the returned table does not point back into this
    // object.
    Kommunikation tabelle()
    {
        const ObjectRef s = sitzung;
        Kommunikation k(Kommunikation::Verfahrenstabelle(
            [s](const Variant& v) { return callMethod(s, QStringLiteral("dbGesetzesVorlage"), {v}); }));
        k.setEinstellungen(
            [s](const QString& n, const Variant& r1, const Variant& r2) {
                return callMethod(s, QStringLiteral("EinstellungLesen"), {Variant(n), r1, r2});
            },
            [s](const QString& n) { return callMethod(s, QStringLiteral("Einstellungen"), {Variant(n)}); });
        return k;
    }
};

// Built at the first call and shared by both benchmarks, which call it ahead of their loops, so
// that starting the server and inserting the rows is not timed.
Aufbau& aufbau()
{
    static Aufbau a;
    return a;
}

void BM_ReadFromDB(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        // The table is built anew in each pass, so no pass finds channels left by an earlier one.
        // Its construction and asVariant are part of the measured time.
        Kommunikation k = a.tabelle();
        k.ReadFromDB(*a.verbindung, QStringLiteral("*"), QString());
        benchmark::DoNotOptimize(k.asVariant());
    }
}
BENCHMARK(BM_ReadFromDB)->Unit(benchmark::kMillisecond);

/// Records the reads of one ReadFromDB, to run them alone.
class Mitschnitt final : public KanalVerbindung
{
public:
    // Keeps a reference only: the wrapped connection must outlive this object.
    explicit Mitschnitt(KanalVerbindung& echt)
        : m_echt(echt)
    { }
    struct Lesen
    {
        QString tabelle;
        QStringList spalten;
        QString bedingung;
    };
    // The reads in the order they were made, with their own copies of the arguments, so they can
    // be repeated after ReadFromDB has returned.
    std::vector<Lesen> gelesen;
    QString ServerString(const QString& p) override { return m_echt.ServerString(p); }
    SafeArray RecordSetLesen(const QString& t, const QStringList& s, const QString& b) override
    {
        // Noted before the call is passed on, so a read that throws is in the list as well.
        gelesen.push_back({t, s, b});
        return m_echt.RecordSetLesen(t, s, b);
    }
    // Passed on without a note: reads of single fields are missing from the replay and from its
    // count.
    Variant FeldLesen(const QString& t, const QString& s, const QString& b) override
    {
        return m_echt.FeldLesen(t, s, b);
    }
    qint32 NummerZiehen(const QString& t) override { return m_echt.NummerZiehen(t); }
    // The statements, like the transaction calls below, reach the real connection unchanged; this
    // class does not hold back writes.
    std::unique_ptr<KanalAnweisung> InsertStatement(const QString& t, const Paare& p) override
    {
        return m_echt.InsertStatement(t, p);
    }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString& t, const Paare& p, const Paare& k) override
    {
        return m_echt.UpdateStatement(t, p, k);
    }
    std::unique_ptr<KanalAnweisung> UpdateStatement(const QString& t, const Paare& p, const QString& b) override
    {
        return m_echt.UpdateStatement(t, p, b);
    }
    std::unique_ptr<KanalAnweisung> DeleteStatement(const QString& t, const QString& b) override
    {
        return m_echt.DeleteStatement(t, b);
    }
    Variant Einstellungen(const QString& k) override { return m_echt.Einstellungen(k); }
    void BeginTrans() override { m_echt.BeginTrans(); }
    void CommitTrans() override { m_echt.CommitTrans(); }
    void RollbackTrans() override { m_echt.RollbackTrans(); }

private:
    KanalVerbindung& m_echt;
};

/// The same row reads as ReadFromDB makes (partner tables, main table, the nine family tables),
/// by the stand-in alone.
void BM_ZeilenAllein(benchmark::State& state)
{
    Aufbau& a = aufbau();
    Mitschnitt m(*a.verbindung);
    // One read outside the loop fills the list.
    a.tabelle().ReadFromDB(m, QStringLiteral("*"), QString());
    // The replay goes to the real connection and not to m: the recorder would append to the list
    // while the loop walks through it.
    for (auto _ : state)
        for (const Mitschnitt::Lesen& l : m.gelesen)
            benchmark::DoNotOptimize(a.verbindung->RecordSetLesen(l.tabelle, l.spalten, l.bedingung));
    // Number of table reads behind one ReadFromDB, to set the two times in relation.
    state.counters["Lesezugriffe"] = double(m.gelesen.size());
}
BENCHMARK(BM_ZeilenAllein)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before the first benchmark builds the server, which
    // happens inside RunSpecifiedBenchmarks.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
