// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog against the stand-in in this process, offscreen: the search of
// 1000 files through the form, beside the stand-in's OpenRecordSet of the same condition alone.
// The start of the form is measured as a program start by bench_dateien_start.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/files/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/object.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Used both as the number of rows inserted and as the least number of entries the search must
// list.
constexpr int Dateien = 1000;
// An upper limit: if the installation holds fewer messages, the first file gets just those.
constexpr int Nachrichten = 200;

// The environment of both benchmarks: a server in this process with its data in a temporary
// folder, a logged-on session and the files to be searched. The constructor builds it and the
// destructor takes it down, so its lifetime must enclose that of the form.
struct Aufbau
{
    // As a member it is destroyed after the destructor's body has run, so the folder is removed
    // only once the server has been stopped.
    QTemporaryDir ordner;
    // Number of the one file that has messages assigned; it is taken from the first pass of the
    // insert loop.
    qint32 grosseDatei = 0;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        // The process number gives benches running side by side different program names.
        D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
        // Answers a message with OK at once, because offscreen nobody could click a box away and
        // the run would stand still.
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        // 1000 files of the demo hospital, the first with 200 messages.
        auto& db = platform::server::Server::instanz().db();
        // The order makes the choice of messages repeatable from run to run.
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" ORDER BY \"Nummer\""));
        QList<qint64> nachrichten;
        while (q.next() && nachrichten.size() < Nachrichten)
            nachrichten << q.value(0).toLongLong();
        // Ends the open result before the transaction begins.
        q.finish();
        // One transaction around all inserts spares a commit for each of the more than 1000
        // statements.
        db.beginTrans();
        for (int i = 0; i < Dateien; ++i) {
            const qint32 nr = db.neueNummer(QStringLiteral("DateiKommunikationsPartner"));
            if (i == 0)
                grosseDatei = nr;
            // The number is padded to four digits, so pass 7 creates "BENCH0007"; the search below
            // finds these rows by "BENCH%". Only the first file states a message count above 0.
            db.ausführen(
                QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Nummer\", \"Name\", \"EigentümerIK\", "
                               "\"EmpfängerIK\", \"Richtung\", \"StatusVerarbeitung\", \"VersandEinheitsTyp\", "
                               "\"AnzahlNachrichten\") VALUES (?, ?, '260100013', '101000015', 'S', 'O', 1, ?)"),
                {qlonglong(nr),
                    QStringLiteral("BENCH%1").arg(i, 4, 10, QLatin1Char('0')),
                    i == 0 ? nachrichten.size() : 0});
        }
        // Type 1 and the file number together link a message to its file, so both must equal the
        // values inserted above. Positions count from 1.
        for (qsizetype i = 0; i < nachrichten.size(); ++i)
            db.ausführen(QStringLiteral(
                             "INSERT INTO \"NachrichtenZuordnung\" (\"Nummer\", \"Nachricht\", \"VersandEinheitsTyp\", "
                             "\"DateiNr\", \"Position\") VALUES (?, ?, 1, ?, ?)"),
                {qlonglong(db.neueNummer(QStringLiteral("NachrichtenZuordnung"))),
                    nachrichten[i],
                    qlonglong(grosseDatei),
                    qlonglong(i + 1)});
        db.commitTrans();
    }
    // The session is logged off and the dialog's state reset while the server is still running;
    // stopping the server comes last.
    ~Aufbau()
    {
        framework::dialog::MeldungsFunktionSetzen({});
        dialogtest::LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    // Loads and shows the form in the order a program start does. The command line has to be set
    // before the form is built. Pending events are processed here so that they do not fall into
    // the first timed pass. The caller keeps the pointer and has to unload the form.
    static dateien::frmDialog* laden(const QString& parameter)
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT") + parameter;
        auto* f = new dateien::frmDialog(QStringLiteral("Krankenkasse"));
        platform::ui::Load(f);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
};

// Held by pointer so that main can end the environment at a chosen moment, before the static
// objects are destroyed.
std::unique_ptr<Aufbau> laufend;

// Sets up the environment on first use, so whichever benchmark runs first pays for it outside its
// timed loop.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

// Created by Suche and kept for the later repetitions. OpenRecordSet reads its search fields,
// which is why Suche is registered first.
dateien::frmDialog* suchForm = nullptr;

/// The form's search of the 1000 files into its selection list.
void Suche(benchmark::State& state)
{
    aufbau();
    if (!suchForm) {
        D::EinzelInstanzFreigeben();
        suchForm = Aufbau::laden({});
    }
    suchForm->ui->txtVorgabeBereitstellung_0->setText(QString());
    // Matches "BENCH0000" to "BENCH0999", the files created by the environment.
    suchForm->ui->txtVorgabeName->setText(QStringLiteral("BENCH%"));
    for (auto _ : state) {
        suchForm->cmdSuchen_Click();
        // Without this check a search that finds nothing would be reported as a very fast one.
        // After SkipWithError the loop has to be left.
        if (suchForm->ui->comKennung->ListCount() < Dateien) {
            state.SkipWithError("Die Auswahlliste ist nicht gefüllt.");
            break;
        }
    }
}
// Wall-clock time is used so that work done or waited for outside this thread counts too. Of the
// five repetitions only the aggregates are printed.
BENCHMARK(Suche)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's record set of the same condition.
void OpenRecordSet(benchmark::State& state)
{
    aufbau();
    // Built once outside the loop from the fields Suche has filled, so both benchmarks use the
    // same condition and the reference does not include the cost of building it.
    const QString bedingung = dateien::SuchbedingungBilden(suchForm->SuchfelderAusForm());
    for (auto _ : state) {
        callMethod(D::DialogObjekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(bedingung), Variant(QStringLiteral("Nummer DESC")), Variant(true)});
        // Reading the row count uses the result, and DoNotOptimize keeps the compiler from
        // dropping that use.
        benchmark::DoNotOptimize(getProperty(D::DialogObjekt, QStringLiteral("RowCount")));
    }
}
BENCHMARK(OpenRecordSet)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    // The form goes first because it still works with the session and the server that the
    // environment then takes down.
    v.aufräumen = [] {
        if (suchForm)
            platform::ui::Unload(suchForm);
        laufend.reset();
    };
    // The two results are named by their benchmark functions, so renaming a function means
    // changing the text here as well.
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis("Suche", "OpenRecordSet", "file dialog search of 1000 files / OpenRecordSet alone", 2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
