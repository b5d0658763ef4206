// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice's fee grid with 400 lines: the take-over of one more line through the fee editor,
// with its normalising and the invoice-amount suggestion over every line, against filling the
// grid with the same 401 lines directly.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/rehabilitation/rehab_xml/entgelt_editor.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

// Measures what taking one more fee line into a grid of 400 costs against writing all 401 lines
// straight into the grid. Both benchmarks draw their lines from zeile and fill the grid through
// direktFüllen; Übernahme then sends the last line through the editor, whose callback recalculates
// the invoice suggestion. main compares the two medians and prints their ratio.
constexpr int Zeilen = 400;

QStringList zeile(int i)
{
    return {QStringLiteral("K12345%1").arg(i % 100, 2, 10, QLatin1Char('0')),
        QStringLiteral("150,00"),
        QStringLiteral("20240401"),
        QStringLiteral("20240421"),
        QStringLiteral("21"),
        QStringLiteral("0")};
}

/// The fee frame's controls by their names.
class Formular final : public QWidget
{
public:
    // The names and the date indexes 3 and 4 must match those handed to the EntgeltEditor below.
    // The form owns the controls as their parent.
    Formular()
    {
        grid = new platform::ui::Grid(this);
        grid->setObjectName(QStringLiteral("grdENT"));
        for (int i = 0; i <= 5; ++i) {
            auto* t = new platform::ui::TextBox(this);
            t->setObjectName(platform::ui::arrayElementName(QStringLiteral("txtENT"), i));
        }
        for (int i : {3, 4}) {
            auto* t = new platform::ui::TextBox(this);
            t->setObjectName(platform::ui::arrayElementName(QStringLiteral("txtAnzeigeDatum"), i));
        }
    }
    platform::ui::Grid* grid;
};

// Repeats the dialog's own sum over the grid: row 0 holds the titles, and columns 1, 2 and 5 are
// key, amount and count.
QString vorschlag(platform::ui::Grid* g)
{
    QList<rehax::Entgeltzeile> z;
    for (int r = 1; r < g->Rows(); ++r)
        z << rehax::Entgeltzeile {g->TextMatrix(r, 1), g->TextMatrix(r, 2), g->TextMatrix(r, 5)};
    const std::optional<qint64> summe = rehax::Rechnungssumme(z, QString());
    return summe ? rehax::BetragText(*summe) : QString();
}

void direktFüllen(platform::ui::Grid* g, int zeilen)
{
    // Sets the grid up afresh, so a repeated call starts from the same state. Column 0 takes the
    // line number, which is why the values from zeile are shifted by one.
    D::GridInitialisieren(g, QStringList {QStringLiteral("Nr")} + rehax::EntgeltTitel(false), zeilen);
    for (int r = 1; r <= zeilen; ++r) {
        g->setTextMatrix(r, 0, QString::number(r));
        const QStringList z = zeile(r);
        for (int c = 1; c <= 6; ++c)
            D::GridZelleSetzen(g, c, r, z[c - 1]);
    }
}

void Direkt(benchmark::State& state)
{
    Formular form;
    for (auto _ : state) {
        // One line more than the constant, so that both benchmarks end with the same 401 lines.
        direktFüllen(form.grid, Zeilen + 1);
        benchmark::DoNotOptimize(form.grid->Rows());
    }
}
// Repetitions give the median from which the ratio line is printed.
BENCHMARK(Direkt)->Repetitions(5)->ReportAggregatesOnly(true);

void Übernahme(benchmark::State& state)
{
    Formular form;
    rehax::EntgeltEditor editor(
        &form, {QStringLiteral("grdENT"), QStringLiteral("txtENT"), 3, 4, QStringLiteral("ENT")}, [] { return true; });
    editor.rechnung = true;
    QString ergebnis;
    editor.nachÄnderung = [&] { ergebnis = vorschlag(form.grid); };
    for (auto _ : state) {
        // Refilling the grid and the edit boxes is not timed; the clock covers the take-over with
        // its callback.
        state.PauseTiming();
        direktFüllen(form.grid, Zeilen);
        const QStringList z = zeile(Zeilen + 1);
        for (int i = 0; i <= 5; ++i)
            editor.setzen(i, z[i]);
        state.ResumeTiming();
        editor.Übernehmen();
        benchmark::DoNotOptimize(ergebnis);
    }
    // 400 lines, the new one and the title row make 402 rows. Any other count, or an empty
    // suggestion, means that the take-over did not do its work and the time says nothing.
    if (form.grid->Rows() != Zeilen + 2 || ergebnis.isEmpty())
        state.SkipWithError("Die Zeile wurde nicht übernommen.");
}
BENCHMARK(Übernahme)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    v.zeit = tessaro::bench::MedianReporter::Zeit::Cpu;
    // Prints nothing when a benchmark was filtered out or the divisor is zero. The medians are
    // divided by 1000 to turn nanoseconds into microseconds. The target is part of the printed
    // text and is not enforced here.
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        const auto übernahme = reporter.medians.find("Übernahme");
        const auto direkt = reporter.medians.find("Direkt");
        if (übernahme != reporter.medians.end() && direkt != reporter.medians.end() && direkt->second > 0)
            std::printf("take-over of line 401 with the invoice suggestion / filling 401 lines directly: %.2f "
                        "(%.3g µs vs %.3g µs CPU; target: at most 2)\n",
                übernahme->second / direkt->second,
                übernahme->second / 1000,
                direkt->second / 1000);
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
