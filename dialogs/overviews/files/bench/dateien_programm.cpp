// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's main form (insurer build) on a running server stand-in, whose
// socket lies in $TESSARO_RUNTIME_DIR, opened for the file whose number
// $TESSARO_BENCH_NACHRICHT names; the local session logs ADMIN on there with the password from
// the environment. Ends as soon as the form has been painted with the file's messages on the
// message tab: 0 when all 200 are shown without any message box, else 1. With
// TESSARO_BENCH_SEITENBILDER: a picture of each page after that (SeitenBilderSpeichern).
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/vorab_lesen.h"
#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/bench/programm_start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    dateien::BauwortVorgeben(QStringLiteral("Krankenkasse"));
    // The start's thread gets the command line, as the program's shared start hands it on.
    const QString befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -MULTIPLE CALL -P:")
        + qEnvironmentVariable("TESSARO_BENCH_NACHRICHT");
    dialogbench::AnmeldungVorziehen(QStringLiteral("DateiKrankenkasse"), befehlszeile);
    QApplication app(argc, argv);
    dialogbench::ProgrammStarten(
        QStringLiteral("DateiKrankenkasse"), QStringLiteral("DateiKrankenkasse-Messung"), befehlszeile);
    dialogbench::Zeitpunkt("vorForm");
    auto* form = new dateien::frmDialog(QStringLiteral("Krankenkasse"));
    dialogbench::Zeitpunkt("gebaut");
    // The file found by the start is shown on the message tab in the form's first paint.
    dialogbench::Gemalt gemalt;
    form->installEventFilter(&gemalt);
    platform::ui::Load(form);
    dialogbench::Zeitpunkt("geladen");
    form->NachrichtengrenzeSetzen(500);
    if (form->ui->comKennung->ListCount() > 0 && form->DateiNummer() <= 0) {
        form->ui->comKennung->setListIndex(0);
        form->comKennung_Click();
    }
    form->ui->sstObjekt->setTab(5);
    dialogbench::Zeitpunkt("gefuellt");
    dialogbench::bisGemalt(gemalt);
    dialogbench::Zeitpunkt("gemalt");
    dialogbench::ZeitlinieSchreiben();
    form->removeEventFilter(&gemalt);
    const int zeilen = form->ui->grdNachrichten->Rows() - 1;
    dialogbench::SeitenBilderSpeichern(form);
    if (zeilen != 200)
        std::fprintf(stderr, "Die Datei zeigt %d statt 200 Nachrichten.\n", zeilen);
    std::fflush(nullptr);
    std::_Exit(form->isVisible() && zeilen == 200 && !dialogbench::Gemeldet ? 0 : 1);
}
