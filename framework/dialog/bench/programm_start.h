// SPDX-License-Identifier: GPL-3.0-or-later
// For the dialog programs whose start a benchmark times: the start on a running server
// stand-in, whose socket lies in $TESSARO_RUNTIME_DIR, and the wait for the first paint.
#pragma once

#include "bench/kasten_abbruch.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_logo.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ui/ereignis_schleife.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/schrift_vorbereitung.h"
#include "platform/ui/uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <memory>

namespace dialogbench
{

/// A message box was shown: a start on a sound server shows none, one that does has not
/// measured the start.
inline bool Gemeldet = false;

/// Nobody watches a timed start: from before `main` on, a box of the platform ends the program
/// with its text on the error output instead of waiting (the framework's boxes ProgrammStarten
/// answers below).
inline const bool KastenAbbruchEingerichtet = (tessaro::bench::KastenAbbruchEinrichten(), true);

/// The libraries are loaded and their static set-up has run when the program's own begins.
inline const bool BibliothekenGeladen = (Zeitpunkt("Bibliotheken"), true);

/// CPU of the process or of the calling thread so far, in ms.
inline double CpuMs(clockid_t uhr)
{
    timespec t {};
    ::clock_gettime(uhr, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

/// The event loop as the shared start chooses it, before the first thread starts.
inline const bool EreignisSchleifeGewählt = (platform::ui::EreignisSchleifeWählen(), true);

/// fontconfig loads its configuration from before `main` on, as the shared start has it load from
/// the top of its `main` (the benchmark programs make their QApplication themselves).
inline const bool SchriftenLadenGestartet = (platform::ui::SchriftenVorbereitungStarten(), true);

/// The process CPU when `ProgrammStarten` was called (the dynamic loader, static set-up and the
/// QApplication before it, with the font thread), the main thread's then, and the main thread's
/// when the form had been built.
inline double CpuBeimStart = 0;
inline double CpuFadenBeimStart = 0;
inline double CpuFormGebaut = 0;

/// Appends one line "start form laden prozess" (ms of CPU: the process up to `ProgrammStarten`,
/// building the form and loading it up to its first paint on the main thread, the whole process)
/// to the file
/// $TESSARO_BENCH_PHASEN names, if any.
inline void PhasenSchreiben()
{
    ZeitlinieSchreiben();
    const QString datei = qEnvironmentVariable(PhasenVariable);
    if (datei.isEmpty())
        return;
    const double faden = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double prozess = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QFile f(datei);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write(QStringLiteral("%1 %2 %3 %4\n")
                    .arg(CpuBeimStart, 0, 'f', 3)
                    .arg(CpuFormGebaut - CpuFadenBeimStart, 0, 'f', 3)
                    .arg(faden - CpuFormGebaut, 0, 'f', 3)
                    .arg(prozess, 0, 'f', 3)
                    .toLatin1());
}

/// The classes have been registered (by AnmeldungVorziehen).
inline bool KlassenRegistriert = false;

/// The server classes are created on the stand-in and the local session logs ADMIN on there
/// for `anwendung` with the password from the environment.
inline void KlassenRegistrieren(const QString& anwendung)
{
    KlassenRegistriert = true;
    using platform::automation::Variant;
    const platform::ipc::Endpoint server = platform::ipc::Endpoint::local(platform::ipc::serverSocketPath());
    platform::ipc::registerRemotePrefix(QStringLiteral("kalVORITesServer."), server);
    const QString kennwort = qEnvironmentVariable(KennwortVariable);
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [kennwort, anwendung]() -> platform::automation::ObjectRef {
            auto sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
            platform::automation::callMethod(sitzung,
                QStringLiteral("SessionAnmelden"),
                {Variant(QStringLiteral("ADMIN")), Variant(kennwort), Variant(anwendung)});
            return std::make_shared<dialogtest::LocalSession>(sitzung);
        });
}

/// From the top of `main`, before the QApplication, as the shared start has it: the classes
/// registered and the local session made on the start's thread while the program goes on;
/// `befehlszeile` is the one the program will give `ProgrammStarten`.
inline void AnmeldungVorziehen(const QString& anwendung, const QString& befehlszeile = {})
{
    Zeitpunkt("main");
    KlassenRegistrieren(anwendung);
    framework::dialog::kalVORITesDialog::AnmeldungVorziehen(
        framework::dialog::kalVORITesDialog::AnmeldungsFaden::Eigener, befehlszeile);
    Zeitpunkt("vorgezogen");
}

/// The classes as KlassenRegistrieren has them, unless AnmeldungVorziehen did so; message boxes
/// go to stderr and set `Gemeldet`. Sets the program name and the command line the dialog
/// starts with.
inline void ProgrammStarten(const QString& anwendung, const QString& programmName, const QString& befehlszeile)
{
    Zeitpunkt("QApplication");
    // As the shared start: Qt's font database on the font thread from here on.
    platform::ui::SchriftDatenbankVorbereiten();
    // As the shared start: the start's built-in pictures read on a thread of their own.
    framework::dialog::kalVORITesDialog::StartBilderVorlesen();
    platform::ui::EreignisSchleifeUmgebungZurücksetzen();
    // As the shared start: the program's style; the form's first font waits for fontconfig's
    // configuration, which the thread SchriftenLadenGestartet started loads.
    platform::ui::ProgrammStilEinrichten();
    // German dates, numbers and Qt's own texts, as every dialog program starts with them.
    platform::ui::deutscheOberflaecheLaden();
    platform::ui::SchriftenVorbereitungVorDemErstenFenster();
    // TESSARO_BENCH_SCHRIFTEN_ABWARTEN=1: wait for the whole load here, before the form, to
    // compare with the wait at the first font.
    if (qEnvironmentVariableIntValue("TESSARO_BENCH_SCHRIFTEN_ABWARTEN") == 1)
        platform::ui::SchriftenVorbereitungAbwarten();
    Zeitpunkt("Stil");
    CpuBeimStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    // Building the form is the main thread's work from here on: the font thread's CPU, which the
    // process clock holds, is not the form's.
    CpuFadenBeimStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    if (!KlassenRegistriert)
        KlassenRegistrieren(anwendung);
    framework::dialog::MeldungsFunktionSetzen([](const QString& text, qint32, const QString&) -> qint32 {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
        Gemeldet = true;
        return framework::dialog::Antwort::OK;
    });
    framework::dialog::kalVORITesDialog::ProgrammName = programmName;
    framework::dialog::kalVORITesDialog::Befehlszeile = befehlszeile;
}

/// Loads the form and runs the event loop until it has been painted.
/// With TESSARO_BENCH_SEITENBILDER naming a folder: a picture of the form with each page of
/// each of its tab controls in front (<program>_<tab control>_<page>.png), to compare how the
/// form looks before and after a change; and one of the start's logo window (<program>_logo.png).
/// A form without tab controls is taken as it was painted (<program>_form.png).
inline void SeitenBilderSpeichern(QWidget* form)
{
    const QString ordner = qEnvironmentVariable("TESSARO_BENCH_SEITENBILDER");
    if (ordner.isEmpty())
        return;
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    framework::dialog::kalVORITesDialog::Logo()->grab().save(
        QDir(ordner).filePath(QStringLiteral("%1_logo.png").arg(programm)));
    if (form->findChildren<QTabWidget*>().isEmpty())
        form->grab().save(QDir(ordner).filePath(QStringLiteral("%1_form.png").arg(programm)));
    for (QTabWidget* reiter : form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < reiter->count(); ++i) {
            reiter->setCurrentIndex(i);
            QCoreApplication::processEvents();
            form->grab().save(QDir(ordner).filePath(
                QStringLiteral("%1_%2_%3.png").arg(programm, reiter->objectName()).arg(i, 2, 10, QLatin1Char('0'))));
        }
    }
}

template <class F> void LadenBisGemalt(F* form)
{
    CpuFormGebaut = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    Zeitpunkt("gebaut");
    Gemalt g;
    form->installEventFilter(&g);
    platform::ui::Load(form);
    Zeitpunkt("geladen");
    bisGemalt(g);
    Zeitpunkt("gemalt");
    PhasenSchreiben();
    form->removeEventFilter(&g);
    SeitenBilderSpeichern(form);
}

} // namespace dialogbench
