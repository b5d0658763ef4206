// SPDX-License-Identifier: GPL-3.0-or-later
// The message filter beside the bare control work it causes, in the same run, offscreen, on a
// shown frame: showing a stored per-message filter (every code of the tables, every third one
// admitted) against setting the same 112 check boxes and 40 line texts directly; paging the
// rehabilitation-XML table from its first to its last page against the same check-box and text
// updates done directly.
#include "bench/median_reporter.h"
#include "bench/vergleich_lauf.h"
#include "dialogs/partners/nachrichtenfilter/nachrichtenfilter_dialog.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using dialogs::partners::kalVORINachrichtenFilterDialog;
using dialogs::partners::NachrichtenFilterHost;
using dialogs::partners::NachrichtenFilterRahmen;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::CheckBox;
using platform::ui::Label;
using platform::ui::ScrollBar;

// Holds the filter number in memory, which is all the dialog asks of its host here.
class Host : public NachrichtenFilterHost
{
public:
    qint32 mnNachrichtenFilter() const override { return nummer; }
    void setMnNachrichtenFilter(qint32 n) override { nummer = n; }
    qint32 nummer = 0;
};

struct Aufbau
{
    Aufbau()
    {
        rahmen.show();
        filter = std::make_unique<kalVORINachrichtenFilterDialog>(&rahmen, &host);
        filter->FilterInitialisieren();
        // The stored value as a save in the per-message mode writes it: every code of the tables.
        SafeArray wert(0, 1);
        // A short value with one entry whose code list is empty is loaded first. Reading it back
        // then gives the entry with the codes of the tables, which need not be listed here.
        wert.set(0, Variant(kalVORINachrichtenFilterDialog::Kopfzeile()));
        wert.set(1,
            Variant(
                SafeArray::of({Variant(7), Variant(false), Variant(false), Variant(false), Variant(SafeArray(0, 0))})));
        filter->FilterFüllen(Variant(wert));
        Variant echt = filter->FilterAuslesen(false);
        // The path leads to entry 1 and its element 4, the code list. These are references into
        // echt, so the changes in the loop are made in place and must be done before echt is
        // stored below.
        SafeArray& z = echt.array()(1).array()(4).array();
        // Index 0 of the list is left alone. Codes 3, 6, 9 get the first mark, 1, 4, 7 the second,
        // and 2, 5, 8 neither, so the boxes show a mix of states.
        for (qint32 i = 1; i <= z.upperBound(); ++i) {
            SafeArray& r = z(i).array();
            r.set(2, Variant(i % 3 == 0));
            r.set(3, Variant(i % 3 == 1));
        }
        gespeichert = echt;
        // Two columns, four tables and ten lines make 80 boxes. The 16 single lines below add 32,
        // which gives the 112. The names must match the form: findChild returns null for an
        // unknown one, and the benchmarks use the pointers unchecked.
        for (const char* name : {"chkNachrichtenFilterTest", "chkNachrichtenFilterProduktion"})
            for (int basis : {101, 401, 501, 901})
                for (int k = 0; k < 10; ++k)
                    kästen.push_back(
                        rahmen.findChild<CheckBox*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(basis + k)));
        for (int i : {201, 202, 301, 302, 303, 304, 305, 601, 602, 603, 701, 702, 703, 704, 801, 802}) {
            kästen.push_back(rahmen.findChild<CheckBox*>(QStringLiteral("chkNachrichtenFilterTest_%1").arg(i)));
            kästen.push_back(rahmen.findChild<CheckBox*>(QStringLiteral("chkNachrichtenFilterProduktion_%1").arg(i)));
        }
        // The same four tables with ten lines each give the 40 texts.
        for (int basis : {101, 401, 501, 901})
            for (int k = 0; k < 10; ++k)
                texte.push_back(rahmen.findChild<Label*>(QStringLiteral("txtNachrichtenFilter_%1").arg(basis + k)));
        // The ten lines of the XML table once more, indexed by their place on the page, for the
        // direct paging.
        for (int k = 0; k < 10; ++k) {
            xmlTest.push_back(rahmen.findChild<CheckBox*>(QStringLiteral("chkNachrichtenFilterTest_%1").arg(901 + k)));
            xmlProd.push_back(
                rahmen.findChild<CheckBox*>(QStringLiteral("chkNachrichtenFilterProduktion_%1").arg(901 + k)));
            xmlText.push_back(rahmen.findChild<Label*>(QStringLiteral("txtNachrichtenFilter_%1").arg(901 + k)));
        }
        xmlBar = rahmen.findChild<ScrollBar*>(QStringLiteral("vsRehaXML"));
    }

    Host host;
    NachrichtenFilterRahmen rahmen;
    // Declared after host and rahmen, whose addresses it is given, and therefore destroyed before
    // them.
    std::unique_ptr<kalVORINachrichtenFilterDialog> filter;
    Variant gespeichert;
    std::vector<CheckBox*> kästen;
    std::vector<Label*> texte;
    std::vector<CheckBox*> xmlTest, xmlProd;
    std::vector<Label*> xmlText;
    ScrollBar* xmlBar = nullptr;
};

// Built on first use, released before the application ends.
std::unique_ptr<Aufbau> gAufbau;

// Must first be called while the QApplication exists, as it creates controls. Later calls share
// the same frame, so each benchmark sets the state it needs itself.
Aufbau& aufbau()
{
    if (!gAufbau)
        gAufbau = std::make_unique<Aufbau>();
    return *gAufbau;
}

void FilterFuellen(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        a.filter->FilterFüllen(a.gespeichert);
        // Events are handled inside the timed loop, so the repainting the fill causes counts too,
        // as it does in the benchmark compared with it.
        QApplication::processEvents();
    }
}
BENCHMARK(FilterFuellen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void KaestenDirekt(benchmark::State& state)
{
    // What a fill does to the controls: every box cleared, then set to its shown state, and the
    // first ten texts of each table.
    Aufbau& a = aufbau();
    // One fill outside the loop brings the controls to the target state. Their values and texts
    // are then read off and used by index, so werte and kästen must keep the same order.
    a.filter->FilterFüllen(a.gespeichert);
    std::vector<int> werte;
    for (CheckBox* k : a.kästen)
        werte.push_back(k->Value());
    std::vector<QString> zeilenTexte;
    for (Label* l : a.texte)
        zeilenTexte.push_back(l->Caption());
    for (auto _ : state) {
        // All boxes are cleared before any is set, so a ticked box changes twice in each pass, as
        // in a fill.
        for (CheckBox* k : a.kästen)
            k->setValue(0);
        for (std::size_t i = 0; i < a.kästen.size(); ++i)
            a.kästen[i]->setValue(werte[i]);
        for (std::size_t i = 0; i < a.texte.size(); ++i)
            a.texte[i]->setCaption(zeilenTexte[i]);
        QApplication::processEvents();
    }
}
BENCHMARK(KaestenDirekt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RehaXMLBlaettern(benchmark::State& state)
{
    Aufbau& a = aufbau();
    for (auto _ : state) {
        // Steps one page of ten at a time, then goes to the end and back to the start. With a
        // maximum of 25 the positions are 1, 11, 21, 25 and 1.
        for (int v = 1; v <= a.xmlBar->Max(); v += 10)
            a.xmlBar->setValue(v);
        a.xmlBar->setValue(a.xmlBar->Max());
        a.xmlBar->setValue(1);
        QApplication::processEvents();
    }
}
BENCHMARK(RehaXMLBlaettern)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RehaXMLDirekt(benchmark::State& state)
{
    Aufbau& a = aufbau();
    const auto& xml = a.filter->tabelle(kalVORINachrichtenFilterDialog::RehaXML);
    // Last start of a full page: with 35 entries it is 25, and that page ends at index 34. Pages
    // start at index 1, so the table needs at least eleven entries.
    const int max = int(xml.size()) - 10;
    auto seite = [&](int v) {
        for (int k = 0; k < 10; ++k) {
            a.xmlText[std::size_t(k)]->setCaption(xml[std::size_t(v + k)].text);
            a.xmlTest[std::size_t(k)]->setValue(xml[std::size_t(v + k)].test);
            a.xmlProd[std::size_t(k)]->setValue(xml[std::size_t(v + k)].produktion);
        }
    };
    for (auto _ : state) {
        // The same positions as in RehaXMLBlaettern. A change to the steps there must be made here
        // too, or the ratio compares different work.
        for (int v = 1; v <= max; v += 10)
            seite(v);
        seite(max);
        seite(1);
        QApplication::processEvents();
    }
}
BENCHMARK(RehaXMLDirekt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    tessaro::bench::Vergleich v;
    // Releases the frame and the dialog through the runner. Left to the global pointer alone, they
    // would be destroyed after main had returned.
    v.aufräumen = [] { gAufbau.reset(); };
    v.bericht = [](tessaro::bench::MedianReporter& reporter) {
        // The benchmarks are found by name, so renaming one of the functions above means changing
        // the text here as well.
        reporter.verhältnis(
            "FilterFuellen", "KaestenDirekt", "FilterFüllen / the 112 check boxes set directly", 3, "us");
        reporter.verhältnis(
            "RehaXMLBlaettern", "RehaXMLDirekt", "paging the XML table / the same updates directly", 2, "us");
    };
    return tessaro::bench::VergleichAusführen(argc, argv, v);
}
