// SPDX-License-Identifier: GPL-3.0-or-later
// The own run of "Storno und Neuberechnung" over the demo's 200 further invoices against the
// stand-in in this process, beside the same NachrichtLesen and two NachrichtSchreiben per invoice
// made directly.
#include "ui_frm_dialog.h"
#include "ui_frm_storno.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/overviews/dispatch_log/bench/versand_im_prozess.h"
#include "dialogs/overviews/dispatch_log/frm_storno.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_storno.h"
#include "platform/server/server.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Times the recalculation of a set of invoices through the form and the same reads and writes made
// directly, both over the invoice list that Aufbau reads from the database. Each pass writes new
// messages, so each ends by deleting everything from ersteNeue upwards, outside the timed part.
// The form's pass has a fixed order: open the form, fill in its fields, determine the invoices,
// and only then run the timed calculation. Aufbau also selects the client in the main form, before
// any benchmark uses it.
struct Aufbau : versandbench::VersandImProzess
{
    QList<qint32> rechnungen;
    // The lowest number that counts as written by a run. If the highest number at the start is
    // 1200, this is 1201 and aufräumen leaves 1200 and below alone.
    qint32 ersteNeue = 0;

    Aufbau()
        : VersandImProzess(
            platform::server::ServerOptionen::DemoUmfang::Benchmark, framework::dialog::Antwort::Ja, false)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
            "SELECT \"Nachricht\" FROM \"SegmentRechnung\" WHERE \"RechnungsNr\" LIKE 'AO-B-%' ORDER BY 1"));
        while (q.next())
            rechnungen << q.value(0).toInt();
        // Has to be read before the first run, or messages of a run would count as part of the
        // starting state. On an empty table MAX still gives one row holding NULL, which makes the
        // result 1.
        QSqlQuery m = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
        ersteNeue = m.next() ? m.value(0).toInt() + 1 : 0;
        QSqlQuery ik = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'AO-STORNO-1'"));
        const QString mandant = ik.next() ? ik.value(0).toString() : QString();
        // Entry 0 is never considered. The loop goes on after a match, so the last matching entry
        // stays selected.
        for (int i = 1; i < form->ui->cmbMandanten->ListCount(); ++i)
            if (form->ui->cmbMandanten->List(i).startsWith(mandant))
                form->ui->cmbMandanten->setListIndex(i);
    }
    /// Removes the messages written since the start, so that every run finds the same invoices.
    void aufräumen() const
    {
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("DELETE FROM \"Nachricht\" WHERE \"Nummer\" >= ?"), {qlonglong(ersteNeue)});
    }
};

// Released by the callback in main, while main is still running, and not by static destruction.
std::unique_ptr<Aufbau> laufend;

Aufbau& aufbau()
{
    if (!laufend)
        laufend = std::make_unique<Aufbau>();
    return *laufend;
}

/// The form's own run: determination of the 200 invoices (untimed), then "neu berechnen".
void EigenerLauf(benchmark::State& state)
{
    Aufbau& a = aufbau();
    QStringList n;
    for (qint32 z : a.rechnungen)
        n << QString::number(z);
    for (auto _ : state) {
        // Opening the form, filling it and determining the invoices are preparation and stay out
        // of the measured time.
        state.PauseTiming();
        a.form->mnuStornoNeu_Click();
        versand::Storno* s = a.form->StornoFormular();
        const QDate tag = platform::server::stornoDemoZugangsTag();
        // Integer division turns the month into its quarter: May gives (5 - 1) / 3 + 1 = 2,
        // December (12 - 1) / 3 + 1 = 4.
        s->ui->cmbQuartal->setListIndex((tag.month() - 1) / 3 + 1);
        s->ui->cmbJahr->setText(QString::number(tag.year()));
        s->ui->txtNachrichtenNummern->setText(n.join(QLatin1Char(',')));
        s->ui->cmdErmitteln->click();
        s->ui->chkMitOhne->setValue(1);
        // Compared before the clock starts again, since a calculation over fewer invoices would
        // give a time that is too good.
        if (s->mNachrichtenNr.size() != a.rechnungen.size()) {
            state.SkipWithError("Die Rechnungen sind nicht ermittelt.");
            break;
        }
        state.ResumeTiming();
        s->cmdBerechnen_Click();
        state.PauseTiming();
        // Two messages are expected per invoice, so 200 invoices have to give 400.
        if (s->Geschrieben().size() != 2 * a.rechnungen.size()) {
            state.SkipWithError("Es sind nicht alle Nachrichten geschrieben.");
            break;
        }
        // The form is fetched anew in each pass, and s is not used after this line. Pending events
        // are then handled before the next pass opens the form again.
        platform::ui::Unload(s);
        QCoreApplication::processEvents();
        a.aufräumen();
        // The clock has to be running when the loop starts its next pass, because that pass begins
        // by pausing it.
        state.ResumeTiming();
    }
}
// One iteration per repetition is set by hand, so the library does not choose a count itself: each
// of the three repetitions times one full run over the invoices.
BENCHMARK(EigenerLauf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);

/// The reference: the same reads and two writes per invoice made directly.
void DirektLesenUndSchreiben(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (auto _ : state) {
        for (qint32 nr : a.rechnungen) {
            Args l;
            l.name(QStringLiteral("Nummer"), Variant(nr), true);
            for (const char* f : {"NachrichtenTypVariante",
                     "Empfänger",
                     "FallNr",
                     "FallNrKK",
                     "NachrichtDatum",
                     "TestNachricht",
                     "Herkunft",
                     "Segmente",
                     "Bindungen",
                     "GebundenAn",
                     "LevelQuittung",
                     "Fehler"})
                l.name(QString::fromUtf8(f), Variant(), true);
            invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, l);
            for (int i = 0; i < 2; ++i) {
                // A fresh list for each write, so nothing the first call puts into its arguments
                // reaches the second.
                Args s;
                s.name(QStringLiteral("Nummer"), Variant(0), true);
                // Index 0 of the read is "Nummer", which is already given above as 0. Starting at
                // 1 keeps the number that was read out of the write.
                for (size_t k = 1; k < l.named.size(); ++k)
                    s.name(l.named[k].name, l.named[k].value);
                // The read does not ask for the status, so the copied arguments don't contain this
                // name yet.
                s.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")));
                invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, s);
            }
        }
        // The clean-up is left out here as it is in EigenerLauf, so the ratio compares only the
        // work on the messages.
        state.PauseTiming();
        a.aufräumen();
        state.ResumeTiming();
    }
}
BENCHMARK(DirektLesenUndSchreiben)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->Iterations(1)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The recalculation files its comparison in the user's documents folder: the run's own
    // home keeps them out of the real one.
    const QTemporaryDir heim;
    // Has to happen before VergleichAusführen, so that all it starts sees the new home.
    // XDG_CONFIG_HOME is removed because it would take precedence over the configuration folder
    // below HOME. Without a temporary folder the environment stays as it is.
    if (heim.isValid()) {
        qputenv("HOME", QFile::encodeName(heim.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            // Both names repeat the functions registered above; the 200 in the label is plain text
            // and does not follow the number of invoices found.
            reporter.verhältnis("EigenerLauf",
                "DirektLesenUndSchreiben",
                "recalculation of 200 invoices / NachrichtLesen and two NachrichtSchreiben each",
                2);
        });
}
