// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programm_start/pruefende.h"

#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace programmstart
{

namespace
{

QString ergebnisDatei;
QElapsedTimer seitDemSchließen;
std::atomic<bool> geschlossen {false};
std::atomic<bool> beendet {false};

void zeileSchreiben(const QByteArray& zeile)
{
    QFile f(ergebnisDatei);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(zeile + '\n');
}

/// The titles and texts of the visible windows: what the user would see at that moment.
QByteArray sichtbareFenster()
{
    QByteArray text;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        text += QByteArray(" [") + w->metaObject()->className() + " \"" + w->windowTitle().toUtf8() + "\"";
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && w->isModal() && !l->text().isEmpty())
                text += " " + l->text().simplified().toUtf8();
        text += "]";
    }
    return text;
}

/// Ends the process with 3 after the time unless `fertig` holds by then. The line says which
/// windows were open then, as the main thread answers (a box waiting for a click, say), or that
/// the main thread did not answer at all.
void wächter(std::chrono::seconds zeit, const std::atomic<bool>& fertig, QByteArray zeile)
{
    std::thread([zeit, &fertig, zeile] {
        std::this_thread::sleep_for(zeit);
        if (fertig)
            return;
        auto fenster = std::make_shared<std::pair<std::atomic<bool>, QByteArray>>();
        QMetaObject::invokeMethod(
            qApp,
            [fenster] {
                fenster->second = sichtbareFenster();
                fenster->first = true;
            },
            Qt::QueuedConnection);
        for (int i = 0; i < 30 && !fenster->first; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (fertig)
            return;
        zeileSchreiben(
            zeile + (fenster->first ? ", offen:" + fenster->second : QByteArray(", Hauptthread antwortet nicht")));
        std::_Exit(3);
    }).detach();
}

/// Answers the open box, if any, as a user would who wants to go on or leave: Yes, else OK.
/// Its text goes into the file after `art`.
bool offeneFrageBeantworten(const QByteArray& art)
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box)
        return false;
    QString text;
    for (const QLabel* l : box->findChildren<QLabel*>())
        text += l->text();
    QAbstractButton* antwort = nullptr;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        const QString k = b->text().remove(QLatin1Char('&'));
        if (k == QLatin1String("Ja") || (!antwort && k == QLatin1String("OK")))
            antwort = b;
    }
    zeileSchreiben(art + ": " + text.simplified().toUtf8());
    if (antwort)
        antwort->click();
    return true;
}

/// The question a program asks on its end ("… verwerfen?") is answered every 300 ms.
void fragenBeantworten()
{
    auto* zeitgeber = new QTimer(qApp);
    QObject::connect(zeitgeber, &QTimer::timeout, qApp, [] { offeneFrageBeantworten("Frage"); });
    zeitgeber->start(300);
}

} // namespace

void PrüfendeStarten()
{
    const QString ordner = qEnvironmentVariable("TESSARO_DIALOG_ENDE");
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir() || !ergebnisDatei.isEmpty())
        return;
    ergebnisDatei = QDir(ordner).filePath(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".txt"));
    QFile::remove(ergebnisDatei);
    // A start that waits on a box or never shows its form is caught too.
    wächter(std::chrono::seconds(60), geschlossen, "kein Hauptfenster nach 60 s");
}

namespace
{

void schließenVersuchen(QPointer<platform::ui::Form> form, const QString& art, int versuche)
{
    {
        if (!form)
            return;
        // A user closes an idle form: a question of the start (its box is modal) is answered
        // first, and a start still waiting on the server (a nested event loop) is let finish.
        const bool frageOffen = offeneFrageBeantworten("Startfrage");
        if (frageOffen || QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(500, form, [form, art, versuche] { schließenVersuchen(form, art, versuche); });
            return;
        }
        std::function<void()> schließen;
        if (art == QLatin1String("Schliessfeld"))
            schließen = [form] { form->close(); };
        // The menu entry "&Beenden"; a form without one closes by its button.
        for (QAction* a : form->findChildren<QAction*>())
            if (!schließen && a->text() == QLatin1String("&Beenden") && a->isEnabled() && a->isVisible())
                schließen = [a] { a->trigger(); };
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
            const QString text = b->text().remove(QLatin1Char('&'));
            // Only what the user sees: a hidden frame's button may carry the same caption.
            if (!schließen && (text == QLatin1String("Beenden") || text == QStringLiteral("Schließen"))
                && b->isEnabled() && b->isVisible())
                schließen = [b] { b->click(); };
        }
        if (!schließen && versuche > 0) {
            // The form may still be busy with its start (its entries disabled).
            QTimer::singleShot(500, form, [form, art, versuche] { schließenVersuchen(form, art, versuche - 1); });
            return;
        }
        if (!schließen) {
            QByteArray knöpfe;
            for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
                knöpfe += " " + b->objectName().toUtf8() + "=" + b->text().toUtf8();
            zeileSchreiben("kein Weg zum Schliessen:" + knöpfe);
            std::_Exit(3);
        }
        zeileSchreiben("geschlossen durch " + art.toUtf8());
        geschlossen = true;
        seitDemSchließen.start();
        // Also a process whose event loop has ended but that does not go is caught here.
        wächter(std::chrono::seconds(30), beendet, "endet nicht");
        fragenBeantworten();
        schließen();
    }
}

} // namespace

void PrüfendeVormerken(platform::ui::Form* hauptForm)
{
    if (ergebnisDatei.isEmpty())
        return;
    const QString art = qEnvironmentVariable("TESSARO_DIALOG_ENDE_ART");
    // Time for the start's timers and the first fill of the form, as a user takes it.
    QTimer::singleShot(
        1500, hauptForm, [form = QPointer<platform::ui::Form>(hauptForm), art] { schließenVersuchen(form, art, 20); });
}

void PrüfendeMelden(int code)
{
    if (ergebnisDatei.isEmpty())
        return;
    beendet = true;
    zeileSchreiben("beendet mit " + QByteArray::number(code) + " nach "
        + QByteArray::number(seitDemSchließen.isValid() ? seitDemSchließen.elapsed() : -1) + " ms");
}

} // namespace programmstart
