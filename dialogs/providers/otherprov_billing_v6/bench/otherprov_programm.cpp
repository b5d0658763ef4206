// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing_v6's main form on a running server stand-in, whose socket lies in
// $TESSARO_RUNTIME_DIR, opened for the message whose number $TESSARO_BENCH_NACHRICHT names;
// the local session logs ADMIN on there with the password from the environment. Ends as soon
// as both the main form and the record form of the message have been painted: 0 when they
// show the message without any message box, else 1.
#include "dialogs/providers/otherprov_billing_v6/frm_dialog.h"
#include "framework/dialog/bench/programm_start.h"
#include "framework/message/dialog_nachricht.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>

namespace
{

/// With TESSARO_BENCH_SEITENBILDER naming a folder: a picture of the record form with each of
/// its pages in front (<program>_satz_<page>.png), beside those of the main form.
void SatzseitenBilderSpeichern(QWidget* satz)
{
    const QString ordner = qEnvironmentVariable("TESSARO_BENCH_SEITENBILDER");
    if (ordner.isEmpty())
        return;
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    for (QTabWidget* reiter : satz->findChildren<QTabWidget*>())
        for (int i = 0; i < reiter->count(); ++i) {
            reiter->setCurrentIndex(i);
            QCoreApplication::processEvents();
            satz->grab().save(
                QDir(ordner).filePath(QStringLiteral("%1_satz_%2.png").arg(programm).arg(i, 2, 10, QLatin1Char('0'))));
        }
}

} // namespace

int main(int argc, char** argv)
{
    // The command line from the start on, as the program has it: the start's thread reads the
    // message it names while the form is built.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:-N")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("otherprov_billing_v6"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("otherprov_billing_v6"), QStringLiteral("otherprov_billing_v6-Messung"), befehlszeile);
    auto* form = new otherprov::frmDialog();
    // The record form is made while the form loads: every window painted by then is noted, so
    // that a record form painted in the load is not asked for a paint of its own once more.
    dialogbench::FensterGemalt gemalteFenster;
    app.installEventFilter(&gemalteFenster);
    dialogbench::LadenBisGemalt(form);
    app.removeEventFilter(&gemalteFenster);
    QWidget* satz = form->Satzformular() ? form->Satzformular()->fenster() : nullptr;
    if (satz && satz->isVisible() && !gemalteFenster.fenster.contains(satz)) {
        dialogbench::Gemalt satzGemalt;
        satz->installEventFilter(&satzGemalt);
        satz->update();
        dialogbench::bisGemalt(satzGemalt);
    }
    const bool geladen = satz && satz->isVisible() && !form->NurAnzeigen;
    if (geladen)
        SatzseitenBilderSpeichern(satz);
    if (!geladen)
        std::fprintf(stderr,
            "Die Nachricht %d wurde nicht mit ihrem Datenformular gezeigt.\n",
            framework::message::KALVORITesDialogNachricht::Kopf.Nummer);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && geladen && !dialogbench::Gemeldet ? 0 : 1);
}
