// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programm_start/programm_start.h"

#include "dialogs/shared/programm_start/pruefende.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/start_parameter.h"
#include "framework/messagelist/drucken.h"
#include "platform/ipc/remote_classes.h"
#include "platform/os/zeitzone.h"
#include "platform/ui/app.h"
#include "platform/ui/ereignis_schleife.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/schrift_vorbereitung.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace programmstart
{

namespace
{

/// Looks at the program's end whenever a window is hidden.
class FensterWächter final : public QObject
{
public:
    FensterWächter(std::function<void()> prüfen, QObject* eltern)
        : QObject(eltern)
        , m_prüfen(std::move(prüfen))
    { }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Hide && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow())
            m_prüfen();
        return false;
    }

private:
    std::function<void()> m_prüfen;
};

} // namespace

bool FensterSichtbar()
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType typ = w->windowType();
        if (w->isVisible() && typ != Qt::Popup && typ != Qt::ToolTip && typ != Qt::SplashScreen)
            return true;
    }
    return false;
}

void EndeMitLetztemFenster(platform::ui::Form* hauptForm, std::function<void()> ende)
{
    if (!ende)
        ende = [] { QCoreApplication::exit(0); };
    // Looked at once the unload or close has run its course: a form may still show a box then.
    const auto prüfen = [ende] {
        QTimer::singleShot(0, qApp, [ende] {
            if (!FensterSichtbar())
                ende();
        });
    };
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, prüfen);
    // Once the main form is gone, every window that is hidden (closed, or unloaded by the
    // program, which raises no close) may have been the last one.
    QObject::connect(hauptForm, &QObject::destroyed, qApp, [prüfen] {
        qApp->installEventFilter(new FensterWächter(prüfen, qApp));
        prüfen();
    });
}

namespace
{

/// Message boxes carry the program's German title, not its file name ("negative_list").
void TitelÜbernehmen(const QWidget* form)
{
    if (!form)
        return;
    const QString titel = ProgrammTitel(form->windowTitle());
    if (!titel.isEmpty())
        platform::ui::App::setTitle(titel);
}

} // namespace

int DialogProgrammAusführen(
    int argc, char** argv, const std::function<platform::ui::Form*()>& hauptForm, const Optionen& optionen)
{
    // The environment is set before the first thread starts, which may read it meanwhile.
    platform::os::ZeitzoneFesthalten();
    platform::ui::EreignisSchleifeWählen();
    // fontconfig loads its configuration while QApplication and the form are built; the first
    // font the form needs waits for it.
    platform::ui::SchriftenVorbereitungStarten();
    // The session comes from the workstation that started the program: connected to and asked
    // on a thread of its own while the application and the form are built.
    platform::ipc::registerStandardClasses();
    namespace D = framework::dialog::kalVORITesDialog;
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    D::AnmeldungVorziehen(D::AnmeldungsFaden::Eigener, D::BefehlszeileZusammensetzen(argumente));
    QApplication app(argc, argv);
    // Qt's font database, which all threads share, is filled on the font thread once fontconfig
    // is loaded, unless the form's first text comes first.
    platform::ui::SchriftDatenbankVorbereiten();
    // The start's built-in pictures are read on a thread of their own meanwhile.
    D::StartBilderVorlesen();
    platform::ui::EreignisSchleifeUmgebungZurücksetzen();
    platform::ui::ProgrammStilEinrichten();
    platform::ui::FensterImmerAufBildschirm();
    PrüfendeStarten();
    platform::ui::deutscheOberflaecheLaden();
    // Protocols and text forms are shown in the program's own viewer, never as shared files.
    platform::ui::installTextViewer();
    D::Befehlszeile = D::BefehlszeileZusammensetzen(QCoreApplication::arguments().mid(1));
    D::ProgrammName = optionen.programmName.isEmpty()
        ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
        : optionen.programmName;
    framework::messagelist::kalVORITesDrucken::DruckenEinrichten();
    platform::ui::SchriftenVorbereitungVorDemErstenFenster();
    QPointer<platform::ui::Form> form = hauptForm();
    TitelÜbernehmen(form);
    EndeMitLetztemFenster(form);
    platform::ui::Load(form);
    // A caption the load set (the case or the message shown) names the boxes from now on.
    TitelÜbernehmen(form);
    if (form && optionen.nachDemLaden)
        if (const std::optional<int> code = optionen.nachDemLaden(form))
            return *code;
    // A failed start has closed the form already.
    if (!form || !form->isVisible())
        return 1;
    PrüfendeVormerken(form);
    const int code = app.exec();
    PrüfendeMelden(code);
    return code;
}

} // namespace programmstart
