// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programm_start/pruefende.h"

#include "platform/ui/form.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace programmstart
{

namespace
{

QString ergebnisDatei;
QElapsedTimer seitDemSchließen;
std::atomic<bool> beendet {false};

void zeileSchreiben(const QString& datei, const QByteArray& zeile)
{
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(zeile + '\n');
}

} // namespace

void PrüfendeVormerken(platform::ui::Form* hauptForm)
{
    const QString ordner = qEnvironmentVariable("TESSARO_DIALOG_ENDE");
    const QString art = qEnvironmentVariable("TESSARO_DIALOG_ENDE_ART");
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir() || !ergebnisDatei.isEmpty())
        return;
    ergebnisDatei = QDir(ordner).filePath(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".txt"));
    QFile::remove(ergebnisDatei);
    // Time for the start's timers and the first fill of the form, as a user takes it.
    QTimer::singleShot(1500, hauptForm, [form = QPointer<platform::ui::Form>(hauptForm), art] {
        if (!form)
            return;
        bool geschlossen = false;
        if (art == QLatin1String("Schliessfeld")) {
            zeileSchreiben(ergebnisDatei, "geschlossen durch Schliessfeld");
            seitDemSchließen.start();
            form->close();
            geschlossen = true;
        } else {
            for (QAction* a : form->findChildren<QAction*>())
                if (a->text() == QLatin1String("&Beenden") && a->isEnabled()) {
                    zeileSchreiben(ergebnisDatei, "geschlossen durch Beenden");
                    seitDemSchließen.start();
                    a->trigger();
                    geschlossen = true;
                    break;
                }
        }
        if (!geschlossen) {
            zeileSchreiben(ergebnisDatei, "kein Weg zum Schliessen");
            std::_Exit(3);
        }
        const QString datei = ergebnisDatei;
        std::thread([datei] {
            std::this_thread::sleep_for(std::chrono::seconds(10));
            if (!beendet) {
                zeileSchreiben(datei, "endet nicht");
                std::_Exit(3);
            }
        }).detach();
    });
}

void PrüfendeMelden(int code)
{
    if (ergebnisDatei.isEmpty())
        return;
    beendet = true;
    zeileSchreiben(ergebnisDatei,
        "beendet mit " + QByteArray::number(code) + " nach "
            + QByteArray::number(seitDemSchließen.isValid() ? seitDemSchließen.elapsed() : -1) + " ms");
}

} // namespace programmstart
