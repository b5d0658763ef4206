// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_info.h"

#include "ui_frm_info.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/logo_dateien_p.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/kts_proxy.h"
#include "platform/os/file_version.h"
#include "platform/os/shell_folders.h"
#include "platform/ui/form_registry.h"

#include <QDir>
#include <QFileInfo>

namespace framework::dialog
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

QString konfig(const char* name)
{
    return kalVORITesDialog::KonfigWert(QString::fromUtf8(name));
}

// Puts the product line together from settings: the area gives the noun, the other codes add
// suffixes. "KH" with facility type "KL", NutzArt "T" and ProduktArt "V" gives "Rehaklinik
// Testsystem (M)". EinrichtungsTyp counts only for "KH", and an unknown code adds nothing.
QString produkt()
{
    QString text;
    const QString bereich = konfig("NutzerBereich");
    if (bereich == QLatin1String("KH"))
        text = konfig("EinrichtungsTyp") == QLatin1String("KL") ? QStringLiteral("Rehaklinik")
                                                                : QStringLiteral("Krankenhaus");
    else if (bereich == QLatin1String("KK"))
        text = QStringLiteral("Krankenkasse");
    else if (bereich == QLatin1String("KG"))
        text = QStringLiteral("Krankenhausgesellschaft");
    else if (bereich == QLatin1String("LE"))
        text = QStringLiteral("Leistungserbringer");
    const QString art = konfig("NutzArt");
    if (art == QLatin1String("T"))
        text += QStringLiteral(" Testsystem");
    else if (art == QLatin1String("E"))
        text += QStringLiteral(" Entwicklungssystem");
    const QString produktArt = konfig("ProduktArt");
    if (produktArt == QLatin1String("E"))
        text += QStringLiteral(" (E)");
    else if (produktArt == QLatin1String("V"))
        text += QStringLiteral(" (M)");
    return text;
}

QString programmName()
{
    return kalVORITesDialog::ProgrammName.isEmpty() ? platform::os::programName() : kalVORITesDialog::ProgrammName;
}

/// The version of a file in the program folder; our programs carry no ".exe", so the name is
/// tried without it as well.
QString lokaleVersion(const QString& ordner, const QString& datei)
{
    const QDir dir(ordner);
    QString pfad = dir.filePath(datei);
    // "Kasse.exe" is tried first, then "Kasse". Names with another ending, such as a .dll, get no
    // second try.
    if (!QFileInfo::exists(pfad) && datei.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        pfad = dir.filePath(datei.left(datei.size() - 4));
    return platform::os::fileVersion(pfad);
}

QString serverVersion(const ObjectRef& modul, const QString& datei)
{
    const Variant v = platform::automation::callMethod(modul,
        QStringLiteral("FeldLesen"),
        {Variant("ModulVersion"), Variant(QStringLiteral("Where ProgrammName = '") + datei + QStringLiteral("'"))});
    // Null and Empty both become an empty text, which Form_Activate treats as "no version known on
    // the server".
    return v.isNull() || v.isEmpty() ? QString() : platform::automation::toText(v);
}

} // namespace

frmInfo::frmInfo(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmInfo>())
{
    ui->setupUi(this);
    connect(ui->Command1, &platform::ui::CommandButton::Click, this, [this] { Command1_Click(); });
}

frmInfo::~frmInfo() = default;

void frmInfo::Form_Load(const QString& programmOrdner)
{
    // Stored before the branch, because Form_Load() reads m_ordner. A form that is already loaded
    // is filled again by the direct call, so that a new folder takes effect.
    m_ordner = programmOrdner;
    if (isLoaded())
        Form_Load();
    else
        platform::ui::Load(this);
}

void frmInfo::Form_Load()
{
    // The fallback is kept in the member, since Form_Activate later looks for the local files in
    // the same folder.
    if (m_ordner.isEmpty())
        m_ordner = platform::os::programFolder();
    logo::dateienLaden(this, ui->Picture3, ui->Label3, m_ordner, {0, true, -1});
    ui->lblProdukt->setCaption(produkt());
    // Without a version (a workstation before its login) the line stays empty rather than
    // reading "Version  vom ".
    const QString version = konfig("Version");
    // The line is empty only when both settings are missing; a version "4.2" without a date still
    // reads "Version 4.2 vom ".
    ui->lblVersion->setCaption(version.isEmpty() && konfig("VersionDatum").isEmpty()
            ? QString()
            : QStringLiteral("Version ") + version + QStringLiteral(" vom ") + konfig("VersionDatum"));
    logo::fensterZentrieren(this);
}

// Reads the versions anew on each activation. The server steps have their own catches, so that a
// failed login or query does not keep the later steps from running, and the application's local
// version appears even without a server.
void frmInfo::Form_Activate()
{
    // A session of the service account; where no server session can be created, the dialog's
    // local session, which has no log-in of its own and hands out server objects itself.
    ObjectRef sitzung;
    bool angemeldet = false;
    try {
        sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
        platform::automation::callMethod(sitzung,
            QStringLiteral("SessionAnmelden"),
            {Variant("Service"),
                Variant(kalVORITesDialog::KonfigWert(kalVORITesExportieren::ServiceKennwortEinstellung)),
                Variant("Form Info")});
        // Set only once the login has returned. It decides about the logoff at the end: the
        // dialog's own session and the local session, which may take this one's place below, must
        // not be logged off here.
        angemeldet = true;
    } catch (const AutomationError& fehler) {
        // The answer is deliberately not used: even after a lost connection the method goes on
        // with a local session. Further losses before the event loop runs again are logged without
        // another box.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Info - Anmelden des Dienstkontos"));
        // Also replaces a server session that was created but could not be logged in. A
        // LocalSession is created only when the dialog has no session either.
        sitzung = kalVORITesDialog::Sitzung;
        if (!sitzung) {
            try {
                sitzung = platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
            } catch (const AutomationError& fehler) {
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Info - LocalSession"));
            }
        }
    }
    ObjectRef modul;
    try {
        // Without a session modul stays null, and both version steps below test for that.
        if (sitzung)
            modul = kalVORITesExportieren::ExportObjektErzeugen(sitzung, QStringLiteral("Modul"));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Info - Modul-Objekt"));
    }

    // The server is asked for the name with ".exe", and the label shows it too; lokaleVersion
    // drops the ending when there is no such file.
    const QString programm = programmName() + QStringLiteral(".exe");
    {
        const QString lokal = lokaleVersion(m_ordner, programm);
        QString server;
        try {
            if (modul)
                server = serverVersion(modul, programm);
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Info - Version auf dem Server"));
        }
        // Stands outside the try block, so the caption is written even when the query failed; the
        // server's version is then blank.
        ui->lblAnwendung->setCaption(programm + CRLF + QStringLiteral("Version  ") + lokal + CRLF
            + QStringLiteral("Version auf dem Server  ") + server);
        // Green needs a known server version and the very same text: "4.2" against "4.2.0" stays
        // yellow. Without the test for empty, two unknown versions would count as equal and turn
        // green.
        ui->lblAnwendung->setBackColor(!server.isEmpty() && lokal == server ? Hellgrün : Hellgelb);
    }
    try {
        const QString proxy = QStringLiteral("KTSProxy.net.dll");
        QString lokal = lokaleVersion(m_ordner, proxy);
        // Here the proxy component is the connection library, not a file of that name.
        if (lokal.isEmpty())
            lokal = platform::os::fileVersion(platform::ipc::ktsproxy::libraryFile());
        // Leads straight to the catch below, which reports the missing module object like a failed
        // query. The caption of lblProxy is then not touched, so the local version found above is
        // not shown either.
        if (!modul)
            throw AutomationError(-90000, QStringLiteral("Kein Modul-Objekt"), QStringLiteral("frmInfo"));
        const QString server = serverVersion(modul, proxy);
        ui->lblProxy->setCaption(proxy + CRLF + QStringLiteral("Version  ") + lokal + CRLF
            + QStringLiteral("Version auf dem Server:  ") + server);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Info - Version der Verbindungskomponente"));
    }
    // The module object came from this session, so it is released before the session is logged
    // off.
    modul.reset();
    if (angemeldet) {
        try {
            // angemeldet guarantees that sitzung is still the server session created above, as
            // nothing replaces it after a successful login.
            platform::automation::callMethod(sitzung, QStringLiteral("SessionAbmelden"));
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Info - SessionAbmelden"));
        }
    }
}

void frmInfo::Command1_Click()
{
    // Hiding triggers hideEvent, which enables the main form again. The form is not unloaded here,
    // so m_ordner is kept.
    Hide();
}

void frmInfo::hideEvent(QHideEvent* event)
{
    // Every way of hiding the form passes through here, not just the button. The main window is
    // enabled whether or not a caller had disabled it; without a main form or its window nothing
    // happens.
    Form::hideEvent(event);
    // Callers that disable the main form while the box is shown get it back when it goes.
    if (HauptForm* form = kalVORITesVorgabe::Hauptform())
        if (QWidget* fenster = form->fenster())
            fenster->setEnabled(true);
}

namespace kalVORITesVorgabe
{

void InfoAnzeigen()
{
    // Passes no folder: Form_Load() uses the program folder unless an earlier call with a folder
    // has left one in m_ordner.
    platform::ui::formInstance<frmInfo>()->Show();
}

} // namespace kalVORITesVorgabe

} // namespace framework::dialog
