// SPDX-License-Identifier: GPL-3.0-or-later
// Trust Center beside plain Qt, in the same run, offscreen: the start of the program's main form
// (bench_trust_center_programm) on a running tessaro-server with the demo installation, from
// process start to the first paint with the trust centre "000000012" loaded, beside a plain Qt
// program that shows one window (bench_dialog_fenster). And the certificate list "Zertifikat"
// shown for 20 certificates, beside the stand-in's reads that it makes, in this process.
#include "ui_frm_zertifikat.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/partners/certificates/frm_zertifikat.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"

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
using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

std::unique_ptr<LaufenderServer> laufend;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>([](platform::server::Datenbank&) {});
    return *laufend;
}

void TrustCenterStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    programmStarten(state, QStringLiteral("bench_trust_center_programm"), umgebung);
}
BENCHMARK(TrustCenterStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The stand-in in this process with 20 certificates of one partner.
struct ImProzess
{
    QTemporaryDir ordner;
    Variant liste;
    ImProzess()
    {
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        auto& db = platform::server::Server::instanz().db();
        for (int i = 0; i < 20; ++i)
            db.ausführen(
                QStringLiteral("INSERT INTO \"Zertifikat\" (\"Nummer\", \"Kennung\", \"Name\", \"Seriennummer\", "
                               "\"GültigAb\", \"GültigBis\", \"TrustCenter\", \"ZertifiziererZertifikat\", "
                               "\"Zertifikat\", \"ZertifikatDaten\", \"PublicKey\", \"PrivateKey\", \"Format\") "
                               "VALUES (?, '555555555', 'Messpartner', ?, ?, ?, 1, 0, 1, ?, ?, 0, 'SEC-2019')"),
                {qlonglong(db.neueNummer(QStringLiteral("Zertifikat"))),
                    QString::number(700000 + i),
                    db.schreiben(Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-i))),
                        platform::server::Spaltentyp::Date),
                    db.schreiben(Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(300 + i))),
                        platform::server::Spaltentyp::Date),
                    QByteArray(300, char('A' + i)),
                    QByteArray(140, char('a' + i))});
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        liste = lesen();
    }
    ~ImProzess()
    {
        framework::dialog::MeldungsFunktionSetzen({});
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    /// The reads the list makes of the stand-in: the 20 rows, each trust centre's code, and the
    /// shown row's issuer and trust centre.
    static Variant lesen()
    {
        const auto z = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
        const auto tc = D::ServerObjektErzeugen(QStringLiteral("TrustCenter"));
        platform::automation::callMethod(
            z, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Kennung = '555555555'"))});
        SafeArray a(0, 20, 0, 21);
        for (int r = 1; r <= 20; ++r) {
            platform::automation::Args args;
            args.positional.assign(19, Variant());
            platform::automation::invoke(
                z, QStringLiteral("ZertifikatLesen"), platform::automation::InvokeKind::Method, args);
            for (int e = 0; e < 19; ++e)
                a(r, e + 1) = args.positional[size_t(e)];
            platform::automation::callMethod(tc,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Kennung")), Variant(QStringLiteral("WHERE Nummer = 1"))});
            platform::automation::callMethod(z, QStringLiteral("MoveNext"));
        }
        platform::automation::callMethod(z, QStringLiteral("CloseRecordSet"));
        platform::automation::callMethod(
            tc, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = 1")), Variant(), Variant(true)});
        platform::automation::callMethod(tc, QStringLiteral("Liste"));
        platform::automation::callMethod(tc, QStringLiteral("CloseRecordSet"));
        return a;
    }
};

std::unique_ptr<ImProzess> imProzess;

void ZertifikatlisteZeigen(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<ImProzess>();
    for (auto _ : state) {
        auto* f = frmZertifikat::Zeigen(nullptr, imProzess->liste);
        benchmark::DoNotOptimize(f->ui->comKennung->ListCount());
        platform::ui::Unload(f);
        // As the program's event loop does: the unloaded form is deleted before the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}
BENCHMARK(ZertifikatlisteZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ZertifikateLesen(benchmark::State& state)
{
    if (!imProzess)
        imProzess = std::make_unique<ImProzess>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ImProzess::lesen());
}
BENCHMARK(ZertifikateLesen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.imWechsel = true;
    // The stand-in's demo is written in this process before the run: in a shuffled order an
    // in-process benchmark could otherwise hold the in-process server when it is first needed.
    v.vorbereiten = [] { laufenderServer(); };
    v.aufräumen = [] {
        laufend.reset();
        imProzess.reset();
    };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis(
            "TrustCenterStarten", "FensterZeigen", "Trust Center start with a trust centre / plain window", 4);
        reporter.verhältnis(
            "ZertifikatlisteZeigen", "ZertifikateLesen", "Certificate list of 20 / the stand-in's reads", 2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
