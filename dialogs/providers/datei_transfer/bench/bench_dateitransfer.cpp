// SPDX-License-Identifier: GPL-3.0-or-later
// The check-and-store run of the file-transfer program over 200 files of 50 messages each,
// through its form against the stand-in in this process, beside the stand-in's intake alone:
// the same reader calls on the same contents, read beforehand, without the form.
#include "ui_frm_dialog.h"

#include "dialogs/providers/datei_transfer/frm_dialog.h"
#include "dialogs/providers/datei_transfer/tests/uebertragung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Both benchmarks and the printed ratio work on this one set, 200 × 50 = 10,000 messages in a
// pass, so a change of either constant changes both sides of the comparison alike.
constexpr int Dateien = 200;
constexpr int Nachrichten = 50;

// Points at the folder object on `main`'s stack. It has to be set before the first call of
// `dateiPfad` and is valid only until `main` returns.
QTemporaryDir* g_ordner = nullptr;
// Written by the intake run and read by the form run. It stays 0 when the intake run is filtered
// out on the command line, and then no ratio is formed.
double g_einlesenSekunden = 0;
/// The form's check and store of the same files, for the ratio line.
double g_prüfenSekunden = 0;

// The number is padded to four digits, so 7 gives "dateien/KH0007.EDI". `main` writes the files
// under these paths and the intake run reads them back.
QString dateiPfad(int i)
{
    return g_ordner->filePath(QStringLiteral("dateien/KH%1.EDI").arg(i, 4, 10, QLatin1Char('0')));
}

/// The reader's protocol for one file as the program drives it: the file, every message, then
/// the storing call.
void einlesen(const ObjectRef& sitzung, const QString& inhalt, const QString& name)
{
    // One reader call, answering the header, which is element 0 of the answer. The argument array
    // is built anew each time, so whatever comes back through the by-reference argument 3 never
    // reaches the next call.
    const auto rufen = [&](bool speichern, const QString& datei) {
        Args a {Variant(false),
            Variant(speichern),
            Variant(datei),
            Variant(0),
            Variant(name),
            Variant(QStringLiteral("301")),
            Variant(SafeArray::of({Variant(QStringLiteral("T3")), Variant(true)})),
            Variant(QString()),
            Variant(1)};
        a.markByRef(3);
        return platform::automation::invoke(sitzung, QStringLiteral("Einlesen"), InvokeKind::Method, a)
            .asArray()
            .at(0)
            .asArray();
    };
    // Only the first call hands over the content; an empty text goes on with the file in hand.
    // Header element 1 says whether to go on, and the storing call has to wait until it is false.
    SafeArray kopf = rufen(false, inhalt);
    while (platform::automation::toBoolean(kopf.at(1)))
        kopf = rufen(false, QString());
    rufen(true, QString());
}

void BM_EinlesenAllein(benchmark::State& state)
{
    // Log-on and reading the files from disk lie before the clock starts, so the measured time
    // holds the reader calls alone.
    const ObjectRef sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
    QStringList inhalte;
    for (int i = 0; i < Dateien; ++i) {
        QFile f(dateiPfad(i));
        f.open(QIODevice::ReadOnly);
        // Latin-1 turns each byte into exactly one character, so no byte of the content is lost or
        // merged on the way to the reader.
        inhalte << QString::fromLatin1(f.readAll());
    }
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        for (int i = 0; i < Dateien; ++i)
            einlesen(sitzung, inhalte[i], platform::os::toWindowsPath(dateiPfad(i)));
        g_einlesenSekunden = double(uhr.nsecsElapsed()) / 1e9;
    }
    state.counters["messages"] = Dateien * Nachrichten;
}

// Measures the same files through the form. The counter "vs_intake" needs the seconds of the
// intake run, so this one has to run second.
void BM_PruefenMitVersand(benchmark::State& state)
{
    namespace D = framework::dialog::kalVORITesDialog;
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    auto* form = new frmDialog();
    platform::ui::Load(form);
    // `VerfahrenWechseln` goes round in a circle, so seven clicks reach each of the seven
    // procedures whatever the start; the loop ends early once the wanted caption shows.
    for (int i = 0; i < 7 && form->ui->lblGV_1->Caption() != QStringLiteral("§301 Abs 1 SGB V"); ++i)
        Q_EMIT form->ui->cmdGV_1->Click();
    form->ui->chkArchiv->setValue(0);
    form->ui->txtPfad->setText(platform::os::toWindowsPath(g_ordner->filePath(QStringLiteral("dateien"))));
    double sekunden = 0;
    for (auto _ : state) {
        // Refreshing and selecting the list happen before the clock starts and do not count
        // towards the run.
        form->DateilisteAktualisieren();
        for (int i = 0; i < form->ui->fileTransfer->ListCount(); ++i)
            form->ui->fileTransfer->setSelected(i, true);
        QElapsedTimer uhr;
        uhr.start();
        form->DateienVerarbeiten(true);
        sekunden = double(uhr.nsecsElapsed()) / 1e9;
    }
    state.counters["files"] = form->ui->fileTransfer->ListCount();
    state.counters["vs_intake"] = g_einlesenSekunden > 0 ? sekunden / g_einlesenSekunden : 0;
    g_prüfenSekunden = sekunden;
    // The form goes before the session is logged off, because its unload handling still stores the
    // user's settings through that session.
    platform::ui::Unload(form);
    dialogtest::LocalSession::abmelden();
    D::ZustandZurücksetzen();
}

// Registration order is run order, which puts the intake time in place for the form run. A single
// iteration keeps each file set to one pass.
BENCHMARK(BM_EinlesenAllein)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PruefenMitVersand)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is built, so the variable has to
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    g_ordner = &ordner;
    QDir().mkpath(ordner.filePath(QStringLiteral("dateien")));
    for (int i = 0; i < Dateien; ++i) {
        QFile f(dateiPfad(i));
        f.open(QIODevice::WriteOnly);
        f.write(dateitransfertest::übertragung(Nachrichten));
    }
    platform::server::ServerOptionen optionen;
    optionen.datenOrdner = ordner.filePath(QStringLiteral("server"));
    optionen.kennwortRunden = 1000;
    platform::server::Server::starten(optionen);
    namespace D = framework::dialog::kalVORITesDialog;
    D::ProgrammName = QStringLiteral("DateiTransfer-bench");
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    frmDialog::Wartefaktor = 0;
    // Every message is answered with 1 at once; a real message box would wait for a user and stop
    // the run.
    framework::dialog::MeldungsFunktionSetzen([](const QString&, qint32, const QString&) { return 1; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_einlesenSekunden > 0 && g_prüfenSekunden > 0)
        std::printf("check and store of %d files through the form / the intake alone: %.2f (%.3g s vs %.3g s; "
                    "target: at most 2)\n",
            Dateien,
            g_prüfenSekunden / g_einlesenSekunden,
            g_prüfenSekunden,
            g_einlesenSekunden);
    // The server's data folder lies inside the temporary folder, which is deleted when `main`
    // returns, so the server has to end first.
    platform::server::Server::beenden();
    return 0;
}
