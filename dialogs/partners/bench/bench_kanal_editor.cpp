// SPDX-License-Identifier: GPL-3.0-or-later
// The channel editor's key grid filled for 500 keys with three families each, beside a plain
// grid filled with the same texts, in the same run.
#include "ui_frm_kommunikation.h"

#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/channels/kommunikation.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Finds the procedure by its text or by its number 1 and gives number and text together. Other
// values give an empty Variant.
Variant verfahren(const Variant& s)
{
    if (s.isString() ? s.asString() == QStringLiteral("§301 Abs 1 SGB V") : s == Variant(1))
        return Variant(SafeArray::of({Variant(1), Variant(QStringLiteral("§301 Abs 1 SGB V"))}));
    return Variant();
}

// Builds 500 keys that differ in their first number only, 660000000 to 660000499. The channel is
// FTP, yet file and e-mail parameters are set too, so that each key has values in three families.
Variant tabelle()
{
    Kommunikation k {Kommunikation::Verfahrenstabelle(verfahren)};
    for (int i = 0; i < 500; ++i) {
        const Kommunikation::Schlüssel s {
            QString::number(660000000 + i), QStringLiteral("109900019"), Variant(0), false};
        k.setKommunikationsweg(s, QStringLiteral("FTP"));
        k.setTransferNummer(s, i + 1);
        k.setParameterFTPHost(s, QStringLiteral("ftp%1.example").arg(i));
        k.setParameterFTPUser(s, QStringLiteral("user"));
        k.setParameterFTPPfadEmpfangen(s, QStringLiteral("/out"));
        k.setParameterFTPPfadSenden(s, QStringLiteral("/in"));
        k.setParameterFTPMuster(s, QStringLiteral("*.*"));
        k.setParameterFilePfadSenden(s, QStringLiteral("/senden"));
        k.setParameterEmailEmail(s, QStringLiteral("amt%1@example").arg(i));
    }
    return k.asVariant();
}

// The editor and the table are made by the member initialisers, before the constructor body runs.
// The body then loads the form and gives it the lookup and the references before Initialisieren.
struct Aufbau
{
    frmKommunikation* editor = new frmKommunikation();
    Variant werte = tabelle();
    Aufbau()
    {
        platform::ui::Load(editor);
        editor->setVerfahrenstabelle(verfahren);
        editor->DialogStarten(QStringLiteral("DAV"));
        // Only the second list has an entry. Its text begins with 109900019, the second number of
        // all the keys above.
        editor->ReloadReferenzen(Variant(),
            Variant(SafeArray::of({Variant(),
                Variant(SafeArray::of({Variant(), Variant(QStringLiteral("109900019; Datenannahmestelle"))}))})),
            Variant());
        editor->Initialisieren();
    }
};

Aufbau& aufbau()
{
    static Aufbau a;
    return a;
}

void BM_SchluesselListe(benchmark::State& state)
{
    Aufbau& a = aufbau();
    // Read once outside the loop, so the time covers the filling of the grid and not the taking
    // over of the values.
    a.editor->Lesen(a.werte, false);
    // The key list filled again from the loaded table, as a click in a selection list does.
    for (auto _ : state)
        a.editor->AlleEinträgeAnzeigen();
    // The header row is not counted.
    state.counters["Zeilen"] = a.editor->ui->grdKommunikation->Rows() - 1;
}
BENCHMARK(BM_SchluesselListe)->Unit(benchmark::kMillisecond);

/// The same texts into a plain grid of the same shape.
void BM_EinfachesGitter(benchmark::State& state)
{
    Aufbau& a = aufbau();
    a.editor->Lesen(a.werte, false);
    platform::ui::Grid* quelle = a.editor->ui->grdKommunikation;
    // The texts are copied out first, so reading the source grid is not part of the measured time.
    std::vector<QStringList> texte;
    for (int r = 0; r < quelle->Rows(); ++r) {
        QStringList z;
        for (int c = 0; c < quelle->Cols(); ++c)
            z << quelle->TextMatrix(r, c);
        texte.push_back(z);
    }
    platform::ui::Grid gitter;
    gitter.setCols(quelle->Cols());
    for (auto _ : state) {
        // Back to two rows, so that each pass has to grow the grid again: at r = 2 it is set to
        // three rows, and so on to the last line.
        gitter.setRows(2);
        for (int r = 0; r < int(texte.size()); ++r) {
            if (r >= gitter.Rows())
                gitter.setRows(r + 1);
            for (int c = 0; c < gitter.Cols(); ++c)
                gitter.setTextMatrix(r, c, texte[size_t(r)].at(c));
        }
    }
}
BENCHMARK(BM_EinfachesGitter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which chooses its platform when it is constructed. The
    // benchmark then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
