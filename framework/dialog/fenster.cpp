// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/fenster.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/coerce.h"
#include "platform/os/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QWidget>

#include <memory>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::Variant;

namespace
{

/// The request a later instance sends: the marker line, then the caption it looks for.
const QByteArray Anfrage = QByteArrayLiteral("FensterAktivieren\n");

// Holds this process's instance object, null until EinzelInstanzPrüfen creates it and again after
// a release. AndereInstanzAktivieren sends through it, so it must still be set at that point.
std::unique_ptr<platform::os::SingleInstance>& instanz()
{
    static std::unique_ptr<platform::os::SingleInstance> einzig;
    return einzig;
}

QString instanzName()
{
    // Processes of one program meet under this name. ProgrammName therefore needs its final value
    // before the first EinzelInstanzPrüfen; an instance object that already exists does not follow
    // a later change.
    return QStringLiteral("dialog-") + (ProgrammName.isEmpty() ? QCoreApplication::applicationName() : ProgrammName);
}

bool istMdiFenster(const QWidget* w)
{
    // Null, a window of another type and a main window without a central widget all end in a null
    // cast and answer false.
    const auto* haupt = qobject_cast<const QMainWindow*>(w);
    return haupt && qobject_cast<const QMdiArea*>(haupt->centralWidget());
}

bool gehörtZuKlasse(const QWidget* w, const QString& klasse)
{
    if (klasse.isEmpty())
        return true;
    if (klasse == QLatin1String(KlasseMdiFenster))
        return istMdiFenster(w);
    // MDI windows are excluded here, so the "MDIForm" and "Form" classes never overlap.
    if (klasse == QLatin1String(KlasseFormFenster))
        return !istMdiFenster(w) && (w->inherits("QMainWindow") || w->inherits("QDialog"));
    // Base classes match too: "QWidget" accepts any window.
    return w->inherits(klasse.toLatin1().constData());
}

/// The program's top-level windows, the most recently raised first as far as Qt tells.
QList<QWidget*> fenster()
{
    QList<QWidget*> liste;
    // Windows with a parent are left out, so a dialog owned by another window is found neither by
    // caption nor by handle.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && !w->parentWidget())
            liste << w;
    return liste;
}

void anfrageBeantworten(const QByteArray& nachricht)
{
    // A message without the marker line is ignored; what follows the marker is the caption in
    // UTF-8, as AndereInstanzAktivieren sends it.
    if (!nachricht.startsWith(Anfrage))
        return;
    const QString titel = QString::fromUtf8(nachricht.mid(Anfrage.size()));
    if (FensterSuchen(titel) != 0) {
        FensterAktivieren(Variant(titel));
        return;
    }
    // The caption may have changed since (a loaded object's number): the main form is meant.
    if (HauptForm* form = kalVORITesVorgabe::Hauptform(); form && form->fenster())
        FensterAktivieren(Variant(FensterHandle(form->fenster())));
}

} // namespace

qint64 FensterHandle(const QWidget* fenster)
{
    return fenster ? qint64(reinterpret_cast<quintptr>(fenster)) : 0;
}

QWidget* FensterZuHandle(qint64 handle)
{
    if (handle == 0)
        return nullptr;
    // The number is compared with the windows that exist now and never cast back to a pointer, so
    // an outdated handle is not dereferenced.
    for (QWidget* w : fenster())
        if (FensterHandle(w) == handle)
            return w;
    return nullptr;
}

qint64 FensterSuchenNachKlasse(const QString& klasse, const QString& titel)
{
    const QList<QWidget*> alle = fenster();
    for (QWidget* w : alle)
        if (gehörtZuKlasse(w, klasse) && w->windowTitle() == titel)
            return FensterHandle(w);
    // Second, looser pass: " Auftrag " becomes "AUFTRAG" and then matches the captions "Auftrag"
    // and "Auftrag - 17", but not "Auftragsliste".
    const QString gesucht = titel.trimmed().toUpper();
    qsizetype start = -1;
    for (qsizetype i = 0; i < alle.size() && start < 0; ++i)
        if (gehörtZuKlasse(alle[i], klasse))
            start = i;
    // Without a single window of the class there is no starting point, and the looser pass is
    // skipped altogether.
    if (start < 0)
        return 0;
    // The class is not tested again from here on. With a dialog, an MDI window and another dialog
    // in the list, "MDIForm" gives start 1, and the last dialog can still be the match.
    for (qsizetype i = start; i < alle.size(); ++i) {
        const QString text = alle[i]->windowTitle().left(255).toUpper();
        if (text == gesucht || text.startsWith(gesucht + QStringLiteral(" - ")))
            return FensterHandle(alle[i]);
    }
    return 0;
}

qint64 FensterSuchen(const QString& titel)
{
    // Each class runs both passes before the next one has its turn. Searching "Info" therefore
    // returns an MDI window called "Info - 12" even when a dialog is called exactly "Info".
    for (const QString& klasse :
        {QString::fromLatin1(KlasseMdiFenster), QString::fromLatin1(KlasseFormFenster), QString()})
        if (const qint64 h = FensterSuchenNachKlasse(klasse, titel))
            return h;
    return 0;
}

void FensterAktivieren(const Variant& handleOderTitel)
{
    qint64 handle = 0;
    // A number is used as the handle without any search by caption. A value that is neither number
    // nor text leaves 0, for which FensterZuHandle answers null, and nothing is activated.
    if (handleOderTitel.isNumeric())
        handle = platform::automation::toLongLong(handleOderTitel);
    else if (handleOderTitel.isString())
        handle = FensterSuchen(handleOderTitel.asString());
    QWidget* w = FensterZuHandle(handle);
    if (!w)
        return;
    // The window has to be on screen before it is raised, because a hidden or minimised window
    // cannot become the active one.
    if (w->isMinimized())
        w->showNormal();
    else if (!w->isVisible())
        w->show();
    w->raise();
    w->activateWindow();
}

bool EinzelInstanzPrüfen(HauptForm& form)
{
    // The switch is found anywhere in the line and in any letter case. On this path no instance
    // object is created, so the process neither asks another instance nor starts listening.
    if (Befehlszeile.trimmed().toUpper().contains(QLatin1String("-MULTIPLE CALL")))
        return true;
    if (!instanz()) {
        instanz() = std::make_unique<platform::os::SingleInstance>(instanzName());
        // Only the first instance connects. Sender and context are the instance object itself, so
        // resetting instanz() also ends the connection.
        if (instanz()->isPrimary())
            QObject::connect(
                instanz().get(), &platform::os::SingleInstance::messageReceived, instanz().get(), &anfrageBeantworten);
    }
    if (instanz()->isPrimary())
        return true;
    // The request goes out through instanz(), so it has to be sent before the reset. After the
    // reset a later call checks afresh.
    AndereInstanzAktivieren(form);
    instanz().reset();
    return false;
}

void AndereInstanzAktivieren(HauptForm& form)
{
    QWidget* w = form.fenster();
    // Read before the caption is replaced below; otherwise the random number (0 to 999999) would
    // be sent as the caption to look for. A form without a window sends its dialog name.
    const QString titel = w ? w->windowTitle() : form.msDialogName();
    if (w)
        w->setWindowTitle(QString::number(QRandomGenerator::global()->bounded(1000000)));
    if (instanz())
        instanz()->sendToPrimary(Anfrage + titel.toUtf8());
}

void EinzelInstanzFreigeben()
{
    instanz().reset();
}

} // namespace framework::dialog::kalVORITesDialog
