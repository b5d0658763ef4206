// SPDX-License-Identifier: GPL-3.0-or-later
// The start of "medizinische Begründung" (bench_begruendung_programm) on a running tessaro-server
// with the demo installation, for a justification of 60 text lines, from process start to the
// first paint of the form with the message shown, beside a plain Qt program that shows one
// window (bench_dialog_fenster), offscreen; and the cutting of a justification of 20,000
// characters into lines of 70 beside reading the same box's plain text.
#include "bench/median_reporter.h"
#include "bench/server_im_prozess.h"
#include "bench/vergleich_lauf.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/laufender_server.h"
#include "framework/dialog/rtf_zeilen.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/ui/rich_text_box.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{

using namespace platform::automation;
using dialogbench::LaufenderServer;
using dialogbench::programmStarten;

Variant segment(std::initializer_list<QString> werte, int elemente)
{
    SafeArray s(0, elemente - 1);
    int i = 0;
    for (const QString& w : werte)
        s(i++) = Variant(w);
    for (; i < elemente; ++i)
        s(i) = Variant(QString());
    return Variant(s);
}

/// A copy of the demo's first MBEG16 with 60 text lines.
qint32 begründungAnlegen(platform::server::Datenbank& db)
{
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'MBEG16'"));
    const qint32 vorlage = q.next() ? q.value(0).toInt() : 0;
    const ObjectRef s = tessaro::bench::adminSitzung();
    const ObjectRef n = tessaro::bench::objektErzeugen(s, QStringLiteral("Nachricht"));
    Args lesen;
    const char* const felder[] = {"Segmente", "NachrichtenTypVariante", "FallNr", "FallNrKK", "Herkunft", "Empfänger"};
    lesen.name(QStringLiteral("Nummer"), Variant(vorlage), true);
    for (const char* f : felder)
        lesen.name(QString::fromUtf8(f), Variant(), true);
    invoke(n, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
    const SafeArray alt = lesen.named[1].value.asArray();
    SafeArray segmente = SafeArray::of({Variant::null()});
    for (qint32 i = 1; i <= alt.upperBound(); ++i)
        if (alt.at(i).isArray() && toText(alt.at(i).asArray().at(1)) != QLatin1String("TXT"))
            segmente.append(alt.at(i));
    for (int z = 1; z <= 60; ++z)
        segmente.append(segment(
            {QStringLiteral("TXT"), QStringLiteral("TXT"), QStringLiteral("Zeile %1 der Begründung").arg(z)}, 3));
    Args schreiben;
    schreiben.name(QStringLiteral("Nummer"), Variant(0), true);
    for (size_t i = 1; i < lesen.named.size(); ++i)
        schreiben.name(lesen.named[i].name, i == 1 ? Variant(segmente) : lesen.named[i].value);
    schreiben.name(QStringLiteral("NachrichtenKennung"), Variant(QStringLiteral("MBEG16")));
    schreiben.name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")));
    invoke(n, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
    return toLong(schreiben.named[0].value);
}

std::unique_ptr<LaufenderServer> laufend;
qint32 nachricht = 0;

LaufenderServer& laufenderServer()
{
    if (!laufend)
        laufend = std::make_unique<LaufenderServer>(
            [](platform::server::Datenbank& db) { nachricht = begründungAnlegen(db); },
            platform::server::ServerOptionen::DemoUmfang::Installation);
    return *laufend;
}

void BegründungStarten(benchmark::State& state)
{
    QProcessEnvironment umgebung = laufenderServer().umgebung();
    umgebung.insert(QString::fromLatin1(dialogbench::KennwortVariable), laufenderServer().kennwort);
    umgebung.insert(QStringLiteral("TESSARO_BENCH_NACHRICHT"), QString::number(nachricht));
    programmStarten(state, QStringLiteral("bench_begruendung_programm"), umgebung);
}
BENCHMARK(BegründungStarten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FensterZeigen(benchmark::State& state)
{
    programmStarten(state, QStringLiteral("bench_dialog_fenster"), laufenderServer().umgebung());
}
BENCHMARK(FensterZeigen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// A box holding a justification of 20,000 characters in paragraphs of 400.
platform::ui::RichTextBox& langeBegründung()
{
    static platform::ui::RichTextBox box;
    if (box.Text().isEmpty()) {
        QString text;
        for (int i = 0; text.size() < 20000; ++i)
            text += QStringLiteral("Absatz %1: ").arg(i).leftJustified(400, QLatin1Char('x')) + QStringLiteral("\r\n");
        box.setText(text.left(20000));
    }
    return box;
}

void ZeilenSchneiden(benchmark::State& state)
{
    platform::ui::RichTextBox& box = langeBegründung();
    for (auto _ : state)
        benchmark::DoNotOptimize(framework::dialog::kalVORITesDialog::RTFInZeilen(box.document(), {70}));
}
BENCHMARK(ZeilenSchneiden)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void TextLesen(benchmark::State& state)
{
    platform::ui::RichTextBox& box = langeBegründung();
    for (auto _ : state)
        benchmark::DoNotOptimize(box.Text());
}
BENCHMARK(TextLesen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return tessaro::bench::VergleichAusführen(
        argc,
        argv,
        [] { laufend.reset(); },
        [](tessaro::bench::MedianReporter& reporter) {
            const double a = reporter.medians["BegründungStarten"];
            const double b = reporter.medians["FensterZeigen"];
            if (b > 0)
                std::printf(
                    "medizinische Begründung start with 60 text lines / plain window: %.2f (%.3g ms vs %.3g ms; "
                    "target: at most 4)\n",
                    a / b,
                    a,
                    b);
            const double c = reporter.medians["ZeilenSchneiden"];
            const double d = reporter.medians["TextLesen"];
            if (d > 0)
                std::printf(
                    "cutting 20,000 characters into lines of 70 / reading the box's text: %.2f (%.3g us vs %.3g us; "
                    "target: at most 3)\n",
                    c / d,
                    c,
                    d);
        },
        true);
}
