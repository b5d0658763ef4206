// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics against the stand-in in this process, offscreen: the file-number refresh
// over 5,000 received files of one client beside the stand-in's read of the same rows alone.
#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/file_statistics/backo_funktionen.h"
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// The count serves twice: dateienAnlegen writes this many rows, and RecordSetLesen takes a result
// with a smaller upper bound as a failed setup.
constexpr int Dateien = 5000;

/// 5,000 received files of the insurers' group for the hospital group, one every minute up to
/// an hour ago, numbered on from the demo's 4 with every 500th number missing.
void dateienAnlegen(platform::server::Datenbank& db)
{
    const QDateTime jetzt = QDateTime::currentDateTime().addSecs(-3600);
    QVariantList werte;
    QStringList zeilen;
    // Writes the collected rows as one INSERT and empties both lists. Placeholders and values grow
    // in step, 13 per row in the order of the column list, so a new column needs an entry in all
    // three places. An empty call returns early, because VALUES without a row is no valid
    // statement.
    const auto schreiben = [&] {
        if (zeilen.isEmpty())
            return;
        db.ausführen(
            QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Name\", \"EigentümerIK\", \"AbsenderIK\", "
                           "\"EmpfängerIK\", \"PhysikalischerEmpfängerIK\", \"Richtung\", \"StatusVerarbeitung\", "
                           "\"VersandEinheitsTyp\", \"DateiReferenzNr\", \"TestDaten\", \"Bereitstellung\", "
                           "\"ÜbertragungBeginn\", \"AnzahlNachrichten\") VALUES ")
                + zeilen.join(QStringLiteral(", ")),
            werte);
        zeilen.clear();
        werte.clear();
    };
    // i counts the rows and n the reference numbers. Since n steps over 500, 1000 and so on up to
    // 5000, ten numbers stay unused and the last row gets 5014 instead of 5004.
    int n = 5;
    for (int i = 0; i < Dateien; ++i, ++n) {
        if (n % 500 == 0)
            ++n;
        // The row with i = 0 lies 5000 minutes before jetzt, about three and a half days, and the
        // last one a single minute before it. All of them fall within the five days that both
        // benchmarks ask for.
        const QVariant zeit = db.schreiben(
            Variant::date(toOADate(jetzt.addSecs(-60LL * (Dateien - i)))), platform::server::Spaltentyp::Date);
        werte << QStringLiteral("EAUF%1").arg(n) << QStringLiteral("109000093") << QStringLiteral("109000093")
              << QStringLiteral("260199999") << QStringLiteral("260199999") << QStringLiteral("E")
              << QStringLiteral("G") << 1 << n << db.schreiben(Variant(false), platform::server::Spaltentyp::Boolean)
              << zeit << zeit << 3;
        zeilen << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Fifty rows bind 650 values in one statement, so the 5000 rows take 100 statements.
        if (zeilen.size() == 50)
            schreiben();
    }
    // Writes a last partial batch; with 5000 rows none is left and the call returns at once.
    schreiben();
}

// The server, session and form that both benchmarks share. The constructor builds them in order of
// dependence, with the test rows written before the form exists, and the destructor starts with
// the form and ends with the server. The temporary folder is a member, so it outlives the
// destructor's body and with it the server that keeps its data there.
struct Aufbau
{
    QTemporaryDir ordner;
    dateistatistik::frmDialog* form = nullptr;

    Aufbau()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        dateienAnlegen(platform::server::Server::instanz().db());
        form = new dateistatistik::frmDialog();
        platform::ui::Load(form);
        form->show();
        QCoreApplication::processEvents();
        // The entries read "IK; name", so the prefix finds the client that received the test rows.
        for (int i = 0; i < form->cmbMandanten->ListCount(); ++i)
            if (form->cmbMandanten->List(i).startsWith(QLatin1String("260199999")))
                form->cmbMandanten->setListIndex(i);
        // The whole period of the files.
        form->txtZeitSpanne->setText(QStringLiteral("5"));
    }
    ~Aufbau()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

std::unique_ptr<Aufbau> laufend;

// Builds the setup on first use. Both benchmarks call it ahead of their timed loop, so server
// start and inserts don't count towards the measured time.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// "&Aktualisieren" of the file-number page: both sides' reads, grouping, check and report.
void Dateinummern(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.form->DateinummernAktualisieren();
        // Ten numbers are missing from the test rows, so fewer than nine in the first external
        // group show that the refresh did not cover the data. The test for an empty list comes
        // first because first() needs an element.
        if (a.form->LückenExtern().isEmpty() || a.form->LückenExtern().first().nummern.size() < 9) {
            state.SkipWithError("Die Lücken der 5000 Dateien fehlen.");
            break;
        }
    }
}
BENCHMARK(Dateinummern)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in's read of the same rows with the same condition, nothing else.
void RecordSetLesen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const ObjectRef tabelle = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
    const QDateTime bis = QDateTime::currentDateTime();
    BackoFunktionen::DateiAuswahl auswahl;
    auswahl.gesendet = auswahl.empfangen = auswahl.prüfung = true;
    auswahl.von = bis.addDays(-5);
    auswahl.bis = bis;
    auswahl.mandantIK = QStringLiteral("260199999");
    auswahl.seite = QStringLiteral("DateiKK");
    auswahl.verfahren = a.form->Verfahrenseintrag();
    const QString bedingung = BackoFunktionen::DateiBedingungBilden(auswahl);
    std::vector<Variant> f;
    // Five fields per row, the short form of the check rows that DateiNummernSammeln takes.
    for (const char* n : {"DateiReferenzNr", "Richtung", "EigentümerIK", "EmpfängerIK", "StatusVerarbeitung"})
        f.emplace_back(QString::fromUtf8(n));
    const Variant felder(SafeArray::of(std::move(f), 1));
    for (auto _ : state) {
        const Variant zeilen = callMethod(tabelle, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)});
        // The demo's own files may add rows, so the test asks for at least 5000 and not for the
        // exact number.
        if (!zeilen.isArray() || zeilen.asArray().upperBound() < Dateien) {
            state.SkipWithError("Die 5000 Dateien fehlen.");
            break;
        }
    }
}
BENCHMARK(RecordSetLesen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The callback drops the shared setup; left to itself, the global pointer would tear down form
    // and server only after main has returned.
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            reporter.verhältnis("Dateinummern",
                "RecordSetLesen",
                "file-number refresh over 5000 files of one client / RecordSetLesen of the same rows",
                2);
        });
}
