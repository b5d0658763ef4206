// SPDX-License-Identifier: GPL-3.0-or-later
// The case form beside plain Qt doing the same visible work in the same run, offscreen, against
// the stand-in in this process: opening a billing case of 31 Einsätze with 5 positions each in
// the open case form (the case read into the Einsatz map, the month header, the Einsatz list and
// the first Einsatz's positions shown); beside filling the same list and grids with the same
// rows directly.
#include "ui_frm_abrechnungsfaelle.h"

#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/care/care_billing/abrechnungs_modell.h"
#include "dialogs/care/care_billing/frm_abrechnungsfaelle.h"
#include "dialogs/care/care_billing/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using pflege::segment;

// Times two benchmarks on one shared fixture that is built on first use. FormImProzess starts the
// server, loads the main form, puts one made-up case into its model and opens the case form on it.
// FallÖffnen reloads that case through the form's own code, while GridsFüllen writes rows straight
// into the same widgets. main releases the fixture through a hook and prints the ratio of the two
// medians.
constexpr int Einsätze = 31;
constexpr int Positionen = 5;

// Puts the Null element in front that marks an array as a group. The readers test it through
// istGruppe and start at the element behind it.
Variant gruppe(std::vector<Variant> teile)
{
    teile.insert(teile.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(teile)));
}

/// A version-6 case with 31 Einsätze of 5 positions, each with a surcharge and a nursing aid.
Variant fall()
{
    // The MAN segment comes first and the Einsatz groups are appended to it, so the month group
    // ends up as [Null, MAN, Einsatz 1 … 31].
    std::vector<Variant> monat {segment(QStringLiteral("7MAN2"),
        QStringLiteral("MAN"),
        5,
        {{2, QStringLiteral("202611")}, {3, QStringLiteral("2")}, {4, QStringLiteral("1")}, {5, QStringLiteral("3")}})};
    for (int e = 1; e <= Einsätze; ++e) {
        // The day padded to two digits gives each Einsatz its own key, from 01 - 0730 to 31 -
        // 0730. Equal keys would leave fewer entries in the Einsatz map and fail the count check
        // in FallÖffnen.
        std::vector<Variant> einsatz {segment(QStringLiteral("7ESK"),
            QStringLiteral("ESK"),
            3,
            {{2, QStringLiteral("%1").arg(e, 2, 10, QLatin1Char('0'))}, {3, QStringLiteral("0730")}})};
        for (int p = 1; p <= Positionen; ++p)
            einsatz.push_back(gruppe({segment(QStringLiteral("7ELS2"),
                                          QStringLiteral("ELS"),
                                          12,
                                          {{2, QStringLiteral("01")},
                                              {8, QStringLiteral("0%1").arg(p)},
                                              {3, QStringLiteral("12,80")},
                                              {5, QStringLiteral("0,0512")},
                                              {6, QStringLiteral("250")},
                                              {7, QStringLiteral("1")},
                                              {4, QStringLiteral("0930")}}),
                segment(QStringLiteral("7ZUS2"),
                    QStringLiteral("ZUS"),
                    11,
                    {{2, QStringLiteral("01")}, {5, QStringLiteral("Nachtzuschlag")}, {9, QStringLiteral("10,00")}}),
                segment(QStringLiteral("7HIL2"),
                    QStringLiteral("HIL"),
                    13,
                    {{2, QStringLiteral("2")},
                        {3, QStringLiteral("1,12")},
                        {9, QStringLiteral("Einmalhandschuhe")}})}));
        monat.push_back(gruppe(std::move(einsatz)));
    }
    // IAF stands last because FallZeile takes the amount of the case grid from the last element.
    return gruppe({segment(QStringLiteral("7INV2"), QStringLiteral("INV"), 7, {{2, QStringLiteral("P1")}}),
        segment(QStringLiteral("7NAD03"), QStringLiteral("NAD"), 8, {{2, QStringLiteral("Kowalski")}}),
        gruppe(std::move(monat)),
        segment(QStringLiteral("7IAF2"), QStringLiteral("IAF"), 6, {{6, QStringLiteral("100,00")}})});
}

/// The main form and an open case form in this process, on the demo installation.
struct FormImProzess
{
    // As a member it is destroyed after the destructor's body, so the server has ended before its
    // data folder is removed.
    QTemporaryDir ordner;
    pflege::frmDialog* haupt = nullptr;
    pflege::frmAbrechnungsfälle* fall = nullptr;
    FormImProzess()
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        platform::server::Server::starten(o);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        // Message boxes are answered with OK at once, so that a run does not wait for a user.
        framework::dialog::MeldungsFunktionSetzen(
            [](const QString&, qint32, const QString&) { return framework::dialog::Antwort::OK; });
        D::ProgrammName = QStringLiteral("care_billing-Messung");
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-L:460100017");
        ClassRegistry::instance().registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
            [] { return ObjectRef(dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"))); });
        haupt = new pflege::frmDialog();
        platform::ui::Load(haupt);
        // The :: is needed because the member fall hides the function of that name. The model has
        // to be filled before the case form is made, whose constructor loads case fallZeile from
        // it; mObjektOffen opens the form for editing.
        haupt->modell.vFälle = {::fall()};
        haupt->modell.mObjektOffen = true;
        haupt->modell.version = 5;
        haupt->modell.fallZeile = 1;
        fall = new pflege::frmAbrechnungsfälle(haupt);
    }
    ~FormImProzess()
    {
        // The case form goes first, because its destructor can still call the main form.
        delete fall;
        platform::ui::Unload(haupt);
        framework::dialog::MeldungsFunktionSetzen({});
        ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
        V::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
};
std::unique_ptr<FormImProzess> imProzess;

FormImProzess& formImProzess()
{
    // The first benchmark to run builds the fixture before its timing loop starts, so the setup is
    // not part of the measured time.
    if (!imProzess)
        imProzess = std::make_unique<FormImProzess>();
    return *imProzess;
}

void FallÖffnen(benchmark::State& state)
{
    FormImProzess& f = formImProzess();
    for (auto _ : state) {
        f.fall->AbrechnungsfallLaden(1);
        // The grid counts its header row, so 5 positions make 6 rows. An incomplete load ends the
        // benchmark with an error instead of giving a time for less work.
        if (f.fall->ui->cmbEinsatz->ListCount() != Einsätze
            || f.fall->ui->grdVerordnungsPositionen->Rows() != Positionen + 1) {
            state.SkipWithError("Der Fall ist nicht vollständig gezeigt.");
            break;
        }
    }
}
BENCHMARK(FallÖffnen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

/// The reference: the same entries and rows written into the form's list and grids directly.
void GridsFüllen(benchmark::State& state)
{
    FormImProzess& f = formImProzess();
    auto& u = *f.fall->ui;
    // With Nr there are 18 titles here and 11 for the surcharges, the column counts of the case
    // form's own two grids.
    QStringList titel {QStringLiteral("Nr")};
    for (int s = 1; s <= 17; ++s)
        titel << QStringLiteral("Spalte %1").arg(s);
    QStringList zuschlag {QStringLiteral("Nr")};
    for (int s = 1; s <= 10; ++s)
        zuschlag << QStringLiteral("Spalte %1").arg(s);
    for (auto _ : state) {
        // Clearing inside the loop makes each pass start from an empty list, as a load of the case
        // does.
        u.cmbEinsatz->Clear();
        for (int e = 1; e <= Einsätze; ++e)
            u.cmbEinsatz->AddItem(QStringLiteral("%1; 0730").arg(e, 2, 10, QLatin1Char('0')));
        D::GridInitialisieren(u.grdVerordnungsPositionen, titel);
        u.grdVerordnungsPositionen->setRows(Positionen + 1);
        for (int z = 1; z <= Positionen; ++z)
            for (int s = 0; s <= 17; ++s)
                D::GridZelleSetzen(u.grdVerordnungsPositionen, s, z, QStringLiteral("0%1").arg(z));
        D::GridInitialisieren(u.grdZuAbschlag, zuschlag);
        for (int s = 0; s <= 10; ++s)
            D::GridZelleSetzen(u.grdZuAbschlag, s, 1, QStringLiteral("01"));
    }
}
BENCHMARK(GridsFüllen)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    // Deletes the forms and ends the server from the hook instead of leaving that to static
    // destruction after main.
    v.aufräumen = [] { imProzess.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        const auto a = reporter.medians.find("FallÖffnen");
        const auto b = reporter.medians.find("GridsFüllen");
        // A median can be absent, for instance when a filter picks one benchmark, and then no
        // ratio is printed. Medians of 3 ms and 2 ms print 1.50.
        if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
            std::printf(
                "Opening a case of 31 Einsätze x 5 positions / filling its grids directly: %.2f (%.3g ms vs %.3g "
                "ms; target: at most 2)\n",
                a->second / b->second,
                a->second,
                b->second);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
