// SPDX-License-Identifier: GPL-3.0-or-later
// The outpatient-surgery list and its statistics over 3,000 invoices of the period, beside the
// stand-in's search and overview queries of the same list alone, in one run, offscreen.
#include "ui_frm_dialog.h"

#include "bench/dialog_zustand.h"
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/outpatient/outpatient_surgery_view/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_ambo.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Also the size of the case number range used below: 900000 to 902999.
constexpr int kRechnungen = 3000;

// The one environment all four benchmarks share: demo server, invoices, session and loaded form.
// The constructor builds them in order of dependency and the destructor takes them down from the
// form back to the server.
struct Aufbau
{
    // Holds the server's data. As a member it is destroyed only after the destructor body, so the
    // server has ended before its folder is deleted.
    QTemporaryDir ordner;
    ambosuche::frmDialog* form = nullptr;

    Aufbau()
    {
        // An empty handler, so that a text to be shown does nothing during an unattended run.
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
        platform::server::Server::starten(o);
        // 3,000 invoices of the last days, each of its own insurer case so that every one is
        // the last of its case.
        platform::server::Datenbank& db = platform::server::Server::instanz().db();
        // The first insurer case that has a hospital case serves as the pattern; its hospital case
        // number and both IKs are reused for every invoice.
        QSqlQuery f
            = db.ausführen(QStringLiteral("SELECT kk.\"FallNr\", kk.\"IKKH\", kk.\"IKKK\" FROM \"FallKK\" kk "
                                          "JOIN \"FallKH\" k ON k.\"Nummer\" = kk.\"FallNr\" ORDER BY kk.\"Nummer\""));
        f.next();
        const qint32 fallKH = f.value(0).toInt();
        const QString khIK = f.value(1).toString(), kkIK = f.value(2).toString();
        // One transaction around all inserts avoids a commit per invoice, which would lengthen the
        // setup.
        db.beginTrans();
        // Every third invoice gets "S", the others "M": 1,000 and 2,000 of them.
        for (int i = 0; i < kRechnungen; ++i)
            platform::server::ambulanteOperationDemoNachrichtAnlegen(
                db, 16, i % 3 == 0 ? QStringLiteral("S") : QStringLiteral("M"), fallKH, 900000 + i, khIK, kkIK);
        db.commitTrans();
        tessaro::bench::dialogZustandEinrichten(framework::dialog::Antwort::OK);
        // The session is registered before the form is created and removed only after it is
        // unloaded.
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        form = new ambosuche::frmDialog();
        platform::ui::Load(form);
        // Every state, the last 30 days.
        for (int i = 1; i < 7; ++i)
            form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkSuchtyp_") + QString::number(i))->setValue(1);
        form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkSuchtyp_0"))->setValue(0);
        // The period ends today, matching the invoices created above.
        form->ui->txtVon->setText(QDate::currentDate().addDays(-30).toString(QStringLiteral("dd.MM.yyyy")));
        form->ui->txtBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    ~Aufbau()
    {
        // The form goes first, while its session and the server still exist.
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
};

// Empty until the first benchmark asks for it; main hands over the function that releases it.
std::unique_ptr<Aufbau> laufend;

// Builds the environment on the first call and returns the same one afterwards. The benchmarks
// call it before their timed loop, so the setup is not measured.
Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

// A column is described by a pair of table and field name.
Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

// Index 0 holds a null and the numbers start at index 1: 7 and 9 become null, 7, 9.
Variant auswahl(const QList<qint32>& nummern)
{
    std::vector<Variant> v {Variant::null()};
    for (qint32 n : nummern)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

/// The list: the search, the shared message list with its markers.
void Liste(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state)
        a.form->AmboNachrichtenSuchen();
    // Read after the loop, so it reports the size of the last search without being timed.
    state.counters["Nachrichten"] = double(a.form->Nummern().size());
}
// Wall-clock time is measured, and only the aggregates of the three repetitions are reported. The
// benchmark compared with this one uses the same settings, as main divides their medians.
BENCHMARK(Liste)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

/// The reference of the list: the stand-in's search and the overview queries of the message
/// list (the common columns and the variant's key columns) alone.
void ListeAbfragen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // The condition comes from the same form fields, so this reference looks for the same messages
    // as the list. It is built before the loop and not timed.
    const QString bedingung = ambosuche::Suchbedingung(a.form->KriterienLesen());
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    Variant schlüssel;
    bool namen = false, liste = false, unfall = false;
    QString richtung;
    qint32 fehler = 0, vorsystem = 0;
    // Fills the variables passed to it; only the key columns are used further on.
    N::SchlüsselspaltenJeVerfahren(
        QStringLiteral("AMBO16"), QStringLiteral("AMBO"), schlüssel, namen, liste, richtung, fehler, unfall, vorsystem);
    for (auto _ : state) {
        // Index 0 of the column list is left missing, which puts "Nummer" at index 1.
        const Variant zeilen = callMethod(nachricht,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Nummer")),
                 Variant(QStringLiteral("NachrichtStatus")),
                 Variant(QStringLiteral("HnweisText")),
                 Variant(QStringLiteral("SystemHinweis")),
                 Variant(QStringLiteral("BearbeitungsStatus"))})),
                Variant(bedingung + QStringLiteral(" ORDER BY Eingelesen DESC"))});
        // The rows are read from index 1, and at(1) of each is its "Nummer". The numbers are
        // collected inside the timed loop, as the overview queries depend on them.
        QList<qint32> n;
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i)
            n << qint32(toLong(zeilen.asArray().at(i).asArray().at(1)));
        // Two queries per round, first the common columns, then the key columns. DoNotOptimize
        // keeps the compiler from dropping the unused results.
        benchmark::DoNotOptimize(
            callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n), N::GemeinsameSpalten()}));
        benchmark::DoNotOptimize(callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(n), schlüssel}));
    }
}
BENCHMARK(ListeAbfragen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

/// The statistics of the listed invoices: the overview and the tree.
void Statistik(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // With a filter this benchmark may run without the list benchmark before it, so the numbers
    // are fetched here if there are none, outside the timing.
    if (a.form->Nummern().isEmpty())
        a.form->AmboNachrichtenSuchen();
    for (auto _ : state) {
        // Both steps are timed together, first the figures, then the tree.
        a.form->StatistikErmitteln();
        a.form->StatistikBaumFüllen();
    }
    state.counters["Schlüssel"] = double(a.form->Statistik().size());
}
BENCHMARK(Statistik)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

/// The reference of the statistics: the one overview query it needs.
void StatistikAbfrage(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // Same precaution as in Statistik, so that both measure over a filled list.
    if (a.form->Nummern().isEmpty())
        a.form->AmboNachrichtenSuchen();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Index 0 is a null again; the six columns follow from index 1. They stay the same for all
    // rounds and are built once.
    const Variant spalten(SafeArray::of({Variant::null(),
        spalte("SegmentRechnung", "RechnungsDatum"),
        spalte("SegmentEntgeltAmbulanteOP", "*Entgeltart"),
        spalte("SegmentEntgeltAmbulanteOP", "*Entgeltanzahl"),
        spalte("SegmentEntgeltAmbulanteOP", "*Entgeltbetrag"),
        spalte("SegmentFunktion", "AbsenderIK"),
        spalte("SegmentFunktion", "EmpfängerIK")}));
    // The selection is rebuilt in each round, so converting the numbers is part of the measured
    // time.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            callMethod(nachricht, QStringLiteral("ÜbersichtsListe"), {auswahl(a.form->Nummern()), spalten}));
}
BENCHMARK(StatistikAbfrage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

// The first function releases the shared environment; without it the release would wait for static
// destruction after main has returned. The second prints the two comparisons from the collected
// medians.
int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            const auto verhältnis = [&](const char* was, const char* unser, const char* bezug) {
                const double u = reporter.medians[unser], b = reporter.medians[bezug];
                // A reference median of 0 prints no line and avoids a division by zero. Otherwise
                // 30 ms against 20 ms prints 1.50; the target is only part of the text, and no
                // result is failed for missing it here.
                if (b > 0)
                    std::printf("%s: %.2f (%.4g ms vs %.4g ms; target: at most 2)\n", was, u / b, u, b);
            };
            verhältnis(
                "outpatient-surgery list / the stand-in's search and overview queries alone", "Liste", "ListeAbfragen");
            // The names are the keys of the medians, so renaming a benchmark function means
            // changing them here too.
            verhältnis("statistics / its one overview query alone", "Statistik", "StatistikAbfrage");
        });
}
