// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a 40-segment approval (header, insured person, 37 diagnoses, document ids) into the
// form and reading it out again through the rehabilitation module, against building the same
// segments directly with the segment builders.
#include "bench/median_reporter.h"
#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace I = rehax::intern;

// Together with the header, the insured person and the document ids these make 3 + 37 = 40
// segments. The grid's row count and the loops of both benchmarks rest on this number.
constexpr int Diagnosen = 37;

// Smallest form the module can work on: it is widget and RehaHauptForm in one and hands itself out
// through rehaFormular(). The controls exist only as named children, with no layout.
class Formular final : public QWidget, public rehax::RehaHauptForm
{
public:
    Formular()
    {
        // The pointer argument is never read; it only lets the compiler deduce T. An index below 0
        // stands for a single control, which keeps its plain name; otherwise the name is built for
        // that array element. The form is the parent and deletes the control.
        auto neu = [this]<class T>(T*, const QString& name, int index) {
            auto* w = new T(this);
            w->setObjectName(index < 0 ? name : platform::ui::arrayElementName(name, index));
            return w;
        };
        for (int i = 0; i <= 21; ++i)
            neu(static_cast<platform::ui::TextBox*>(nullptr), QStringLiteral("txtKOP"), i);
        for (int i = 0; i <= 5; ++i)
            neu(static_cast<platform::ui::TextBox*>(nullptr), QStringLiteral("txtVRS"), i);
        for (int i = 0; i <= 2; ++i) {
            neu(static_cast<platform::ui::TextBox*>(nullptr), QStringLiteral("txtDokID"), i);
            neu(static_cast<platform::ui::TextBox*>(nullptr), QStringLiteral("txtAnzeigeDatum"), i);
            neu(static_cast<platform::ui::OptionButton*>(nullptr), QStringLiteral("optNachrichtArt"), i);
        }
        for (int i = 0; i <= 3; ++i)
            neu(static_cast<platform::ui::ComboBox*>(nullptr), QStringLiteral("cmbAuswahl"), i)
                ->AddItem(QStringLiteral("<keine Auswahl>"));
        neu(static_cast<platform::ui::TextBox*>(nullptr), QStringLiteral("txtAbsenderIK"), -1);
        neu(static_cast<platform::ui::TextBox*>(nullptr), QStringLiteral("txtEmpfängerIK"), -1);
        neu(static_cast<platform::ui::RichTextBox*>(nullptr), QStringLiteral("rtbText"), 0);
        neu(static_cast<platform::ui::Label*>(nullptr), QStringLiteral("frmKOP"), -1);
        grid = neu(static_cast<platform::ui::Grid*>(nullptr), QStringLiteral("grdDIA"), -1);
        // Column 0 and row 0 stay outside the data: Modul writes columns 1 to 6 and rows 1 to 37,
        // hence 7 columns and 38 rows.
        grid->setCols(7);
        grid->setRows(Diagnosen + 1);
    }
    QWidget* rehaFormular() override { return this; }
    // The empty overrides keep the form's own reactions out of the measured time.
    void scrVersion_Change() override { }
    void FormfelderFüllen(const Variant&) override { }
    void txtKOP_Change(int) override { }
    void FalldatenEintragen(const Variant&) override { }

    platform::ui::Grid* grid = nullptr;
};

// Numbered values, so that each element differs: werte(3, "I") gives I0, I1, I2.
QStringList werte(int anzahl, const QString& präfix)
{
    QStringList l;
    for (int i = 0; i < anzahl; ++i)
        l << präfix + QString::number(i);
    return l;
}

/// The approval's segments as the builders make them.
std::vector<Variant> direktBauen()
{
    namespace S = DBFunctions;
    std::vector<Variant> s;
    s.emplace_back(S::SegmentBauen(QStringLiteral("rxKOP_KV"), werte(20, QStringLiteral("K"))));
    s.emplace_back(S::SegmentBauen(QStringLiteral("rxVRS_ALL"), werte(6, QStringLiteral("V"))));
    // The diagnosis number goes into the prefix, so no two segments are alike: d = 4 gives D4-0 to
    // D4-7.
    for (int d = 0; d < Diagnosen; ++d)
        s.emplace_back(S::SegmentBauen(QStringLiteral("rxDIA"), werte(8, QStringLiteral("D%1-").arg(d))));
    s.emplace_back(S::SegmentBauen(QStringLiteral("rxDOKID"), werte(3, QStringLiteral("I"))));
    return s;
}

// The baseline: the same 40 segments built anew in each pass, with no form in between.
void Direkt(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Variant> s = direktBauen();
        benchmark::DoNotOptimize(s);
    }
}
// The exit code rests on a median, which exists only with repetitions; main looks it up under the
// function's name.
BENCHMARK(Direkt)->Repetitions(5)->ReportAggregatesOnly(true);

// Form, module and source segments are made once before the loop, so the time covers only filling
// and reading out.
void Modul(benchmark::State& state)
{
    Formular form;
    rehax::kalVORITesDialogNachrichtRehaX modul(form);
    modul.Version = 11;
    const std::vector<Variant> segmente = direktBauen();
    // Element numbers behind grid columns 1 to 6, used both ways: column 4, for example, is filled
    // from element 7 and read back into element 7.
    const int elemente[] {2, 3, 4, 7, 8, 9};
    for (auto _ : state) {
        // Fill.
        modul.KOPSegmentFüllen(segmente[0]);
        modul.VRSSegmentFüllen(segmente[1]);
        // Segments 0 and 1 are header and insured person, so diagnosis d is segment d + 2 and goes
        // to row d + 1. The loop moves the diagnoses itself; the module's methods handle the other
        // three segments.
        for (int d = 0; d < Diagnosen; ++d)
            for (int k = 0; k < 6; ++k)
                form.grid->setTextMatrix(d + 1, k + 1, I::element(segmente[size_t(d + 2)], elemente[k]));
        modul.DIDSegmentFüllen(segmente.back());
        // Read out.
        std::vector<Variant> aus;
        aus.push_back(modul.KOPSegmentAuslesen());
        aus.push_back(modul.VRSSegmentAuslesen());
        for (int d = 1; d <= Diagnosen; ++d) {
            I::SegmentForm f(QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9);
            for (int k = 0; k < 6; ++k)
                f.setze(elemente[k], form.grid->TextMatrix(d, k + 1));
            aus.push_back(f.segment());
        }
        aus.push_back(modul.DIDSegmentAuslesen());
        benchmark::DoNotOptimize(aus);
    }
}
BENCHMARK(Modul)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Takes the benchmark flags out of argc and argv; whatever is left over counts as unrecognised
    // and ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tessaro::bench::MedianReporter reporter(tessaro::bench::MedianReporter::Zeit::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto modul = reporter.medians.find("Modul");
    const auto direkt = reporter.medians.find("Direkt");
    // A run without both medians (a filter, no repetitions) has no ratio: it fails, as a miss does.
    if (modul == reporter.medians.end() || direkt == reporter.medians.end() || direkt->second <= 0) {
        std::fprintf(stderr, "no ratio: the medians of Modul and Direkt are both needed\n");
        return 1;
    }
    constexpr double ziel = 2;
    const double verhältnis = modul->second / direkt->second;
    std::printf("fill and read-out of a 40-segment approval through the module / built directly: %.2f "
                "(%.3g µs vs %.3g µs CPU; target: at most %.0f)\n",
        verhältnis,
        modul->second / 1000,
        direkt->second / 1000,
        ziel);
    // The exit code makes the target enforceable: 30 µs against 20 µs is 1.5 and gives 0, 50
    // against 20 is 2.5 and gives 1. Exactly 2 still passes.
    return verhältnis <= ziel ? 0 : 1;
}
