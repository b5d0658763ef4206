// SPDX-License-Identifier: GPL-3.0-or-later
// The single-case invoice read into its form beside the stand-in's own read of it, in one run
// and one process, offscreen: a message of format version 6 with 200 billing lines in groups
// (each with its reduction), 20 diagnoses and the single segments. Ours is `ObjektLesen` of
// the form (the read, the variant display and the filled grids and fields); the reference is
// `NachrichtLesen` of the same message through the same server object.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/outpatient/message295/formular_295.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_295.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

// Builds one segment as an array: the key is element 0, the tag element 1 and the values follow.
// `werte[n]` therefore lands at element n + 2, and an empty `{}` in a value list still takes its
// place, so later values keep their positions.
Variant seg(const QString& schlüssel, const QString& tag, const QStringList& werte)
{
    std::vector<Variant> v {Variant(schlüssel), Variant(tag)};
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

qint32 nachrichtAnlegen()
{
    // The message opens with a null element, so its first segment stands at index 1. The groups
    // below have the same shape.
    std::vector<Variant> s {Variant::null()};
    s.push_back(seg(QStringLiteral("1IVK"),
        QStringLiteral("IVK"),
        {QStringLiteral("10"),
            QStringLiteral("01"),
            QStringLiteral("260100013"),
            QStringLiteral("101000015"),
            {},
            {}}));
    s.push_back(seg(QStringLiteral("1INV04"),
        QStringLiteral("INV"),
        {QStringLiteral("1"),
            QStringLiteral("10005"),
            QStringLiteral("A123456789"),
            {},
            QStringLiteral("101000015"),
            {},
            QStringLiteral("Bench"),
            QStringLiteral("Berta"),
            QStringLiteral("19700101"),
            QStringLiteral("W"),
            {},
            {},
            {},
            {},
            {}}));
    // The number is padded to two digits, which gives twenty distinct codes from "J01.9" to
    // "J20.9".
    for (int i = 1; i <= 20; ++i)
        s.push_back(seg(QStringLiteral("1DIA"),
            QStringLiteral("DIA"),
            {QStringLiteral("J%1.9").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("G"),
                {},
                QStringLiteral("20260302")}));
    for (int i = 1; i <= 200; ++i) {
        // Nineteen empty values, of which only five are set. Through `seg`, `abr[3]` becomes
        // element 5 of the segment.
        QStringList abr(19);
        abr[3] = QStringLiteral("0%1").arg(1000 + i);
        abr[6] = QStringLiteral("1");
        abr[7] = QStringLiteral("%1,50").arg(i);
        abr[12] = QStringLiteral("20260302");
        abr[13] = QStringLiteral("0930");
        // A billing line and its reduction go into an array of their own. Pushed one by one they
        // would be two single segments and no group.
        s.push_back(Variant(SafeArray::of({Variant::null(),
            seg(QStringLiteral("1ABR"), QStringLiteral("ABR"), abr),
            seg(QStringLiteral("1MND"),
                QStringLiteral("MND"),
                {QStringLiteral("1,00"), QStringLiteral("01"), QStringLiteral("20260310")})})));
    }
    s.push_back(seg(QStringLiteral("1RGI"),
        QStringLiteral("RGI"),
        {QStringLiteral("20260301"),
            QStringLiteral("20260331"),
            QStringLiteral("0"),
            QStringLiteral("260100013"),
            QStringLiteral("RE-BENCH"),
            QStringLiteral("20260405"),
            {},
            QStringLiteral("0")}));
    return platform::server::abrechnung295NachrichtAnlegen(
        platform::server::Server::instanz().db(), QStringLiteral("DIR73B6"), Variant(SafeArray::of(std::move(s))));
}

// Both are set in `vorbereiten` before a benchmark runs. The form serves the first benchmark, the
// number the second.
m295::frmDialog295* form = nullptr;
qint32 nummer = 0;

// The same loaded form is read again in each pass, so every pass after the first also has to
// replace the rows and field values of the one before.
void FormularLesen(benchmark::State& state)
{
    for (auto _ : state) {
        form->ObjektLesen();
        benchmark::DoNotOptimize(form->grid(QStringLiteral("grdABR"))->Rows());
    }
    // 200 billing lines and the heading row make 201. The check stands after the timed loop, so it
    // costs no measured time, and a form that read too little reports an error instead of a good
    // time.
    if (form->grid(QStringLiteral("grdABR"))->Rows() != 201)
        state.SkipWithError("the billing grid does not hold the 200 lines");
}
BENCHMARK(FormularLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void NachrichtLesen(benchmark::State& state)
{
    // Created outside the loop, so that the reference measures the read alone and not the making
    // of the server object.
    const platform::automation::ObjectRef objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (auto _ : state) {
        framework::message::KALVORITesDialogNachricht::KopfLesen(objekt, nummer);
        benchmark::DoNotOptimize(framework::message::KALVORITesDialogNachricht::Kopf.Segmente);
    }
}
BENCHMARK(NachrichtLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    static std::unique_ptr<QTemporaryDir> ordner;
    tessaro::bench::Vergleich v;
    // The order matters: the server must run before the message can be stored, the message must
    // exist before its number goes into the command line, and the session is registered before the
    // form is built.
    v.vorbereiten = [] {
        ordner = std::make_unique<QTemporaryDir>();
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = ordner->filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        framework::dialog::kalVORITesVorgabe::DruckerPrüfungSetzen([] { return false; });
        // Every message box is answered with OK at once, since nobody could close one in an
        // offscreen run.
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        nummer = nachrichtAnlegen();
        // The process id keeps the program names of two runs at the same time apart.
        D::ProgrammName = QStringLiteral("Bench-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        // Every server class is the stand-in's own: no double of the tests.
        messagetest::NachrichtenSitzung::doppelt = {};
        framework::message::KALVORITesDialogNachricht::ZustandZurücksetzen();
        messagetest::NachrichtenSitzung::registrieren(QStringLiteral("ADMIN"));
        form = new m295::frmDialog295(m295::Art295::Einzelfallrechnung);
        platform::ui::Load(form);
    };
    // Taken down from the top: the form goes while the server still runs, and the temporary
    // directory is removed only after the server that keeps its data there has ended.
    v.aufräumen = [] {
        platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        messagetest::NachrichtenSitzung::abmelden();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
        ordner.reset();
    };
    // The first two texts are the names of the benchmark functions above; a function that is
    // renamed has to be renamed here too.
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis("FormularLesen",
            "NachrichtLesen",
            "single-case invoice of 200 grouped billing lines into the form / the stand-in's read",
            2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
