// SPDX-License-Identifier: GPL-3.0-or-later
// "Rechnungssatz" beside the work it cannot do without, in the same run, offscreen:
// - the start of the program's main form (bench_rechnungssatz_programm) on a running
//   tessaro-server with the demo installation, for an invoice of 60 segments, from process start
//   to the first paint of the form with the invoice shown; beside a plain Qt program that shows
//   one window (bench_dialog_fenster). Each is a child process.
// - the §8 fee of a case with 20 invoices and a payment (`cmdPar8Entgelt_Click`: the invoices
//   and payments of the case looked up, each one's amounts read, the fee computed and entered),
//   against the stand-in in this process; beside the stand-in calls it makes alone, recorded
//   while the form computed the fee and replayed on the same server objects.
#include "ui_frm_dialog.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/hospital/rechnungssatz/bench/rechnung_bench.h"
#include "dialogs/hospital/rechnungssatz/frm_dialog.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace platform::automation;
using dialogbench::LaufenderServer;
using dialogbench::programmStarten;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

constexpr int Segmente = 60;
constexpr int Rechnungen = 20;

// --- The start of the program ------------------------------------------------------------------

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0;
int entgelte = 0;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>(
            [](platform::server::Datenbank&) {
                const ObjectRef s = rechnungbench::sitzung();
                const ObjectRef n = rechnungbench::nachrichtObjekt(s);
                const qint32 vorlage = rechnungbench::demoRechnung();
                // The demo invoice without its fee lines, then fee lines up to 60 segments.
                const qint32 probe = rechnungbench::rechnungKopieren(n, vorlage, 0, 9000);
                Args lesen;
                lesen.name(QStringLiteral("Nummer"), Variant(probe), true);
                lesen.name(QStringLiteral("Segmente"), Variant(), true);
                invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
                entgelte = Segmente - lesen.named[1].value.asArray().upperBound();
                nachricht = rechnungbench::rechnungKopieren(n, vorlage, entgelte, 9001);
            },
            platform::server::ServerOptionen::DemoUmfang::Installation);
    return *laufend;
}

void RechnungStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    umgebung.insert(QStringLiteral("TESSARO_BENCH_ENTGELTE"), QString::number(entgelte));
    programmStarten(state, QStringLiteral("bench_rechnungssatz_programm"), umgebung);
}
BENCHMARK(RechnungStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// --- The §8 fee ------------------------------------------------------------------------------

/// One call of the form on an object of the stand-in or the local session.
struct Aufruf
{
    ObjectRef ziel;
    QString member;
    InvokeKind art;
    Args argumente;
};

/// Passes every call on to its object and records it; objects handed back are recorded too.
class Aufzeichner final : public Object
{
public:
    Aufzeichner(ObjectRef ziel, std::vector<Aufruf>* protokoll)
        : m_ziel(std::move(ziel))
        , m_protokoll(protokoll)
    { }
    QString typeName() const override { return m_ziel->typeName(); }
    void invoke(const QString& member, InvokeKind art, Args& args) override
    {
        Aufruf a {m_ziel, member, art, args};
        m_ziel->invoke(member, art, args);
        if (aufzeichnen)
            m_protokoll->push_back(std::move(a));
        umhüllen(args.result);
    }
    static inline bool aufzeichnen = false;

private:
    void umhüllen(Variant& v)
    {
        if (v.isObject() && !v.isNothing() && !dynamic_cast<Aufzeichner*>(v.asObject().get()))
            v = Variant(ObjectRef(std::make_shared<Aufzeichner>(v.asObject(), m_protokoll)));
    }
    ObjectRef m_ziel;
    std::vector<Aufruf>* m_protokoll;
};

/// The form in this process on an invoice of a case with 20 invoices and the demo's payment.
struct FormImProzess
{
    QTemporaryDir ordner;
    std::vector<Aufruf> protokoll;
    QPointer<rechnung::frmDialog> form;
    FormImProzess()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        platform::server::Server::starten(o);
        const qint32 vorlage = rechnungbench::demoRechnung();
        {
            const ObjectRef s = rechnungbench::sitzung();
            const ObjectRef n = rechnungbench::nachrichtObjekt(s);
            for (int i = 1; i < Rechnungen; ++i)
                rechnungbench::rechnungKopieren(n, vorlage, 3, i);
        }
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        D::ProgrammName = QStringLiteral("Rechnungssatz-Messung");
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(vorlage);
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [this] {
            return ObjectRef(std::make_shared<Aufzeichner>(
                ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))), &protokoll));
        });
        form = new rechnung::frmDialog();
        platform::ui::Load(form);
        V::ModusÄndernSetzen();
    }
    ~FormImProzess()
    {
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        protokoll.clear();
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    void berechnen()
    {
        protokoll.clear();
        Aufzeichner::aufzeichnen = true;
        form->cmdPar8Entgelt_Click();
        Aufzeichner::aufzeichnen = false;
    }
};
std::unique_ptr<FormImProzess> imProzess;

FormImProzess& formImProzess()
{
    if (!imProzess)
        imProzess = std::make_unique<FormImProzess>();
    return *imProzess;
}

void Par8Berechnen(benchmark::State& state)
{
    FormImProzess& f = formImProzess();
    for (auto _ : state) {
        f.berechnen();
        if (f.form->ui->txtPar8Entgelt->Text().isEmpty()) {
            state.SkipWithError("Das Entgelt nach §8 ist nicht berechnet.");
            break;
        }
    }
    state.counters["Aufrufe"] = double(f.protokoll.size());
}
BENCHMARK(Par8Berechnen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the stand-in calls of the last computation alone, on the same objects.
void Par8Abfragen(benchmark::State& state)
{
    FormImProzess& f = formImProzess();
    if (f.protokoll.empty())
        f.berechnen();
    const std::vector<Aufruf> aufrufe = f.protokoll;
    for (auto _ : state)
        for (const Aufruf& r : aufrufe) {
            Args args = r.argumente;
            try {
                r.ziel->invoke(r.member, r.art, args);
            } catch (const std::exception&) {
                // A call that failed for the form fails here as well.
            }
        }
    state.counters["Aufrufe"] = double(aufrufe.size());
}
BENCHMARK(Par8Abfragen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.imWechsel = true;
    // The stand-in's demo is written in this process before the run: in a shuffled order an
    // in-process benchmark could otherwise hold the in-process server when it is first needed.
    v.vorbereiten = [] { laufenderServer(); };
    v.aufräumen = [] {
        imProzess.reset();
        laufend.reset();
    };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        reporter.verhältnis(
            "RechnungStarten", "FensterZeigen", "Rechnungssatz start with a 60-segment invoice / plain window", 4);
        reporter.verhältnis(
            "Par8Berechnen", "Par8Abfragen", "§8 fee of a case with 20 invoices / its stand-in calls alone", 2);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
