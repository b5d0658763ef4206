// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, started with "-LÜCKE:" for the hospital group; the local session logs
// ADMIN on there with the password from the environment. Ends as soon as the form has been
// painted: 0 when it shows the file-number page with the demo's gaps, else 1. With
// TESSARO_BENCH_AUFZEICHNUNG set, its server calls are written to that file for the reference.
#include "dialogs/overviews/file_statistics/bench/aufzeichnung.h"
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "platform/ui/tab_control.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dialogbench::AnmeldungVorziehen(QStringLiteral("file_statistics"));
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(QStringLiteral("file_statistics"),
        QStringLiteral("file_statistics-Messung"),
        QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-LÜCKE:-IP:260199999-GV:§301 Abs 1 SGB V-TAGE:7"));
    const QString datei = qEnvironmentVariable(dateistatistikbench::AufzeichnungVariable);
    dateistatistikbench::Aufzeichner::Protokoll protokoll;
    if (!datei.isEmpty())
        platform::automation::ClassRegistry::instance().registerClass(
            QStringLiteral("kalVORITesClient.LocalSession"), [&protokoll]() -> platform::automation::ObjectRef {
                return dateistatistikbench::Aufzeichner::sitzung(QStringLiteral("file_statistics"), &protokoll);
            });
    auto* form = new dateistatistik::frmDialog();
    dialogbench::LadenBisGemalt(form);
    if (!datei.isEmpty()) {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(protokoll.schreiber.bytes()) != protokoll.schreiber.bytes().size())
            std::fprintf(stderr, "Die Aufzeichnung konnte nicht geschrieben werden.\n");
    }
    const bool gezeigt = form->SSTab1->Tab() == 1 && !form->LückenExtern().isEmpty();
    if (!gezeigt)
        std::fprintf(stderr, "Die Dateilückenseite wurde nicht mit den Lücken der Demo gezeigt.\n");
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && gezeigt ? 0 : 1);
}
