// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/dialog_start.h"

#include "framework/base/kartenleser.h"
#include "framework/base/schluessel.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/client_konfig_quelle.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/frm_logo.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/programm_titel.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/kts_proxy.h"
#include "platform/ipc/transport.h"
#include "platform/ui/bild_datei.h"
#include "platform/ui/colors.h"
#include "platform/ui/events.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_viewer.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

namespace framework::dialog
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace kalVORITesDialog
{

namespace
{

const QString CRLF = QStringLiteral("\r\n");

QPointer<frmLogo>& splash()
{
    static QPointer<frmLogo> logo;
    return logo;
}

QWidget* hauptFenster()
{
    HauptForm* form = kalVORITesVorgabe::Hauptform();
    return form ? form->fenster() : nullptr;
}

/// Shows the window (restored when minimised) in front and active.
void zeigenUndNachVorne(QWidget* fenster)
{
    if (fenster->isMinimized())
        fenster->showNormal();
    else
        fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

/// The services of the lower layers that a dialog process provides: key directories are server
/// objects of the dialog's factory, program searches read the server settings of the session,
/// the card reader tells the user in the platform's box and texts open in the viewer window.
void DiensteEinrichten()
{
    framework::base::Schluessel::setServerFabrik([](const QString& klasse) { return ServerObjektErzeugen(klasse); });
    framework::base::WindowsPfade::setEinstellungLeser([](const QString& name) {
        const Variant wert = EinstellungHolen(name);
        try {
            return wert.isEmpty() || wert.isNull() ? QString() : platform::automation::toText(wert);
        } catch (const AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung als Text"));
            return QString();
        }
    });
    framework::base::setMeldung([](const QString& titel, const QString& text) {
        platform::ui::MsgBox(text, platform::ui::MsgBoxStyle::Exclamation, titel);
    });
    platform::ui::installTextViewer();
}

/// Points the proxy objects of the process to the server of the client configuration when its
/// protocol goes through the proxy component. A protocol or server name it cannot use is shown
/// to the user; the factory then reports the failing connection itself.
void ProxyEinrichten()
{
    const QString protokoll = KonfigWert(QStringLiteral("ServerProtokoll"));
    if (platform::ipc::transportFor(protokoll) != platform::ipc::Transport::Proxy)
        return;
    try {
        platform::ipc::ktsproxy::configure(protokoll, KonfigWert(QStringLiteral("ServerName")));
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::Kritisch);
    }
}

} // namespace

bool DialogEröffnen(const QString& dialogName, const QString& fehlerText, HauptForm& form)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HauptformName = form.fenster() ? form.fenster()->objectName() : QString();
    // The form that opens the dialog is the main form the start shows at its end.
    kalVORITesVorgabe::HauptFormSetzen(&form);
    VerweiseLesen = false;
    if (!EinzelInstanzPrüfen(form)) {
        VorabAntwortenVerwerfen();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (QWidget* fenster = form.fenster())
            fenster->close();
        return false;
    }
    // The controller's action "Export" writes through the export unit.
    kalVORITesExportieren::ExportEinrichten();
    // An error that reaches an event handler of a form (a refused save, a lost server) is shown
    // in the framework's box; the dialog goes on.
    // A lost connection is told in the framework's connection message.
    // A right the server refused is said in its own sentence, without the error number: the
    // dialog goes on with what the user may see.
    platform::ui::setEventErrorHandler([](const AutomationError& fehler) {
        if (fehler.number() == -90101) {
            Meldung(fehler.description(), Knöpfe::Information);
            return;
        }
        if (platform::ipc::isConnectionLost(fehler)) {
            VerbindungUnterbrochenMelden(QStringLiteral("Ereignis"));
            return;
        }
        Meldung(
            QStringLiteral("Fehler ") + QString::number(fehler.number()) + QStringLiteral(": ") + fehler.description(),
            Knöpfe::Kritisch);
    });
    DiensteEinrichten();
    // The splash names the program as its window does, never by a program file's name.
    Logo()->lblDialogName->setCaption(
        StartbildName(form.fenster() ? form.fenster()->windowTitle() : QString(), dialogName));
    // The logo paints itself, with the dialog's name, when it is shown; the repaint that
    // FensterNachVorne asks for on top would draw the whole window a second time.
    zeigenUndNachVorne(Logo());
    StartParameter = StartParameterLesen(Befehlszeile);
    RegisterkartenZurücksetzen(form.fenster());
    try {
        Sitzung = platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
        platform::automation::callMethod(Sitzung,
            QStringLiteral("DialogAnmelden"),
            {Variant(dialogName), Variant(qint32(QCoreApplication::applicationPid()))});
        // A configuration the program set up before keeps its settings (server protocol and name).
        std::shared_ptr<KonfigQuelle> konfig = ClntKonfig ? ClntKonfig : InstallationsKonfig();
        const QStringList& namen = InstallationsWertNamen();
        const QList<Variant> werte = InstallationsWerteLesen(namen);
        for (qsizetype i = 0; i < namen.size(); ++i)
            konfig->setzen(namen[i], werte[i]);
        ClntKonfig = konfig;
        ProxyEinrichten();
    } catch (const AutomationError& fehler) {
        VorabAntwortenVerwerfen();
        Meldung(fehlerText + CRLF + QStringLiteral("Fehler: ") + fehler.description());
        if (Sitzung && Sitzung->typeName() == QLatin1String("LocalSession")) {
            try {
                platform::automation::callMethod(Sitzung, QStringLiteral("DialogAbmelden"));
            } catch (const AutomationError& abmeldefehler) {
                FehlerProtokollieren(abmeldefehler, QStringLiteral("DialogAbmelden"));
            }
        }
        Sitzung.reset();
    }
    return true;
}

frmLogo* Logo()
{
    if (!splash()) {
        splash() = new frmLogo();
        splash()->Form_Load(QCoreApplication::applicationDirPath());
    }
    return splash();
}

void LogoEntladen()
{
    delete splash().data();
}

void StartAbschließen()
{
    // A form that reads on with its load keeps the answers until its load ends.
    if (!VorabAntwortenBleiben())
        VorabAntwortenVerwerfen();
    if (splash())
        splash()->hide();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    DialogZentrieren();
    FensterNachVorne();
}

void DialogAbschließen()
{
    VorabAntwortenVerwerfen();
    if (Sitzung && Sitzung->typeName() == QLatin1String("LocalSession")) {
        try {
            platform::automation::callMethod(Sitzung, QStringLiteral("DialogAbmelden"));
        } catch (const AutomationError& fehler) {
            FehlerProtokollieren(fehler, QStringLiteral("DialogAbmelden"));
        }
    }
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isWindow() && fenster->objectName() != HauptformName && fenster->isVisible())
            fenster->close();
    if (Sitzung) {
        Sitzung.reset();
        ClntKonfig.reset();
    }
}

void ArbeitsbereichLesen(qint32& links, qint32& oben, qint32& breite, qint32& höhe, bool twips)
{
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QRect bereich = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const double faktor = twips ? 15.0 : 1.0;
    links = qRound(bereich.left() * faktor);
    oben = qRound(bereich.top() * faktor);
    breite = qRound((bereich.right() + 1) * faktor) - links;
    höhe = qRound((bereich.bottom() + 1) * faktor) - oben;
}

void DialogZentrieren()
{
    QWidget* fenster = hauptFenster();
    if (!fenster)
        return;
    qint32 l = 0, o = 0, b = 0, h = 0;
    ArbeitsbereichLesen(l, o, b, h, false);
    fenster->move(l + (b - fenster->frameGeometry().width()) / 2, o + (h - fenster->frameGeometry().height()) / 2);
}

void StartBilderVorlesen()
{
    // In the order a form asks for them: the toolbar's extension arrow (made with the
    // toolbar), the note pictures of the form's set-up, then its toolbar's image list (the same
    // in every dialog). The style's group box frame is asked for right after the application
    // is made, before the thread could have read it.
    static constexpr const char* namen[] = {"toolbar-ext-h-8",
        "toolbar-ext-h-16",
        "toolbar-ext-h-32",
        "filecontents-16",
        "file-16",
        "diropen-16",
        "harddrive-16",
        "standardbutton-delete-16",
        "viewdetailed-16",
        "standardbutton-save-16",
        "standardbutton-clear-16",
        "left-16",
        "standardbutton-apply-16",
        "standardbutton-yes-16",
        "dirclosed-16",
        "refresh-24",
        "newdirectory-16",
        "fileinfo-16",
        "networkdrive-16"};
    QStringList dateien;
    for (const char* name : namen)
        dateien << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(QLatin1String(name));
    platform::ui::BilderVorlesen(dateien);
}

void FensterNachVorne(QWidget* fenster)
{
    QWidget* ziel = fenster ? fenster : hauptFenster();
    if (!ziel)
        return;
    // A main form the user closed while it was starting stays closed: showing it again would load
    // it a second time inside its own start.
    if (auto* form = qobject_cast<platform::ui::Form*>(ziel); !fenster && form && !form->isLoaded())
        return;
    zeigenUndNachVorne(ziel);
    // A given form is redrawn now: what changed on it is painted without waiting for the event
    // loop. Its unchanged rest is not drawn a second time (that was a whole paint of a large
    // form on every start that brought it to the front this way).
    if (fenster)
        QCoreApplication::sendPostedEvents(fenster->window(), QEvent::UpdateRequest);
}

void RegisterkartenZurücksetzen(QWidget* form)
{
    if (!form)
        return;
    for (QTabWidget* karten : form->findChildren<QTabWidget*>())
        if (karten->count() > 0 && karten->isTabEnabled(0))
            karten->setCurrentIndex(0);
}

void LogoLeisteAnordnen()
{
    QWidget* fenster = hauptFenster();
    if (!fenster)
        return;
    QWidget* form[3] = {fenster->findChild<QWidget*>(QStringLiteral("shpLogo_0")),
        fenster->findChild<QWidget*>(QStringLiteral("shpLogo_1")),
        fenster->findChild<QWidget*>(QStringLiteral("shpLogo_2"))};
    if (!form[0] || !form[1] || !form[2])
        return;
    // In twips as the layout was drawn: left -30, width 100, three equal parts of the height.
    auto px = [](int twips) { return qRound(twips / 15.0); };
    const int innenHöhe = fenster->height() * 15;
    const int h = qRound((innenHöhe - form[0]->y() * 15) / 3.0);
    form[0]->setGeometry(px(-30), form[0]->y(), px(100), h - 10 > 0 ? px(h - 10) : form[0]->height());
    for (int i = 1; i < 3; ++i)
        form[i]->setGeometry(form[0]->x(),
            form[i - 1]->y() + (h - 10 > 0 ? px(h - 10) : form[i - 1]->height()),
            form[0]->width(),
            h - 10 > 0 ? px(h - 10) : form[i]->height());
    // The third shape is filled blue and each shape's border takes its fill colour (a style sheet
    // on the shape drew neither: the shapes paint themselves).
    if (auto* blau = qobject_cast<platform::ui::Shape*>(form[2]))
        blau->setFillColor(platform::ui::RGB(0, 0, 255));
    for (QWidget* teil : form)
        if (auto* shape = qobject_cast<platform::ui::Shape*>(teil))
            shape->setBorderColor(shape->FillColor());
    if (auto* leiste = fenster->findChild<QStatusBar*>(QStringLiteral("StatusBar")); leiste && leiste->isVisible())
        leiste->move(form[2]->x() + form[2]->width() + 1, leiste->y());
}

} // namespace kalVORITesDialog

namespace kalVORITesVorgabe
{

namespace D = kalVORITesDialog;

namespace
{
/// Whether the form closed itself while it started (a refusal it told the user): the start goes
/// no further and says nothing more.
bool imStartGeschlossen = false;
} // namespace

bool DialogLaden(HauptForm& form)
{
    HauptFormSetzen(&form);
    imStartGeschlossen = false;
    // The start reads the user's identity and rights many times; they are asked once.
    const D::StartWerteBereich start;
    try {
        if (auto* rahmen = form.fenster()->findChild<QGroupBox*>(QStringLiteral("fraObjekt"))) {
            QFont schrift = rahmen->font();
            schrift.setBold(true);
            rahmen->setFont(schrift);
        }
        const QString name = form.msDialogName();
        if (!D::DialogEröffnen(name,
                QStringLiteral("Der Dialog ") + name + QStringLiteral(" kann nicht gestartet werden!")
                    + QStringLiteral("\r\n\n")
                    + QStringLiteral("Bitte prüfen Sie die korrekte Installation des Tessaro Servers und\r\n")
                    + QStringLiteral("des Tessaro Server Clients."),
                form)) {
            // Another instance runs and shows its window: this one ends without a word.
            QCoreApplication::exit(0);
            return false;
        }
        if (!D::Sitzung)
            throw AutomationError(-90000, QStringLiteral("Die lokale Sitzung ist nicht verfügbar."));
        if (const QString hinweis = form.InstallationsHinweis(); !hinweis.isEmpty()) {
            // Nothing to work on here: said plainly, and the program ends without a window.
            Meldung(hinweis, Knöpfe::Information);
            qint16 abbrechen = 0;
            DialogEntladen(abbrechen, Variant(), Variant());
            if (form.fenster())
                form.fenster()->close();
            QCoreApplication::exit(0);
            return false;
        }
        form.ObjektDialogStarten();
        if (imStartGeschlossen)
            return false;
        Kriterien = KriterienListe::ausObjektKriterien(
            platform::automation::getProperty(D::DialogObjekt, QStringLiteral("ObjektKriterien")));
        auto* liste = form.fenster()->findChild<QWidget*>(QStringLiteral("comKennung"));
        if (liste)
            liste->hide();
        auto vorgabe = TextFeld(form.fenster()->findChild<QWidget*>(QStringLiteral("txtVorgabe")));
        SucheAusführen(Variant(vorgabe ? vorgabe->text() : QString()));
        // A selection box of a few pixels is the placeholder of a form whose key the server
        // gives; it stays hidden in the frame's corner.
        if (liste && (liste->width() > 10 || liste->height() > 10))
            liste->show();
        switch (D::StartModus) {
        case Löschen:
            ModusLöschenSetzen();
            break;
        case Anlegen:
            ModusAnlegenSetzen();
            break;
        case Ändern:
            // A start for a change that is refused shows the object.
            ModusÄndernSetzen();
            if (Bearbeitungsmodus == Ändern)
                break;
            [[fallthrough]];
        default:
            Bearbeitungsmodus = Anzeigen;
            ModusAnzeigenSetzen(Variant(true));
        }
        D::LogoLeisteAnordnen();
        D::StartAbschließen();
        return true;
    } catch (const AutomationError& fehler) {
        // A form that closed itself in its start has told the user why; what its start then
        // fails to reach (the closed session's objects) is no error of its own.
        if (imStartGeschlossen)
            return false;
        StartfehlerMelden(QStringLiteral("DialogLaden"), fehler.description());
        return false;
    }
}

void StartfehlerMelden(const QString& schritt, const QString& beschreibung)
{
    try {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        D::FensterNachVorne();
        Meldung(schritt + QStringLiteral(" - Fehler: ") + beschreibung, Knöpfe::Kritisch);
        qint16 abbrechen = 0;
        DialogEntladen(abbrechen, Variant(), Variant());
    } catch (const AutomationError& fehler) {
        FehlerProtokollieren(fehler, QStringLiteral("StartfehlerMelden"));
    }
    if (HauptForm* form = Hauptform(); form && form->fenster())
        form->fenster()->close();
    QCoreApplication::exit(1);
}

void DialogEntladen(qint16& abbrechen, const Variant& statusArg, const Variant& nummerArg)
{
    const QString status = statusArg.isString() ? statusArg.asString() : QString();
    qint32 nummer = 0;
    if (!nummerArg.isMissing() && !nummerArg.isEmpty() && !nummerArg.isNull()) {
        try {
            nummer = platform::automation::toLong(nummerArg);
        } catch (const AutomationError& fehler) {
            UmwandlungMisslungen(fehler, QStringLiteral("Nachrichtennummer beim Entladen"));
        }
    }
    if (status == QLatin1String("R") || (status == QLatin1String("M") && nummer > 0)) {
        if (Meldung(QStringLiteral("Achtung: Diese Nachricht wurde nicht geprüft und wird somit nicht\r\n"
                                   "bei der Abgrenzung mit berücksichtigt !!\r\n\r\n"
                                   "Möchten Sie diese Nachricht dennoch schließen?"),
                Knöpfe::Ausrufezeichen | Knöpfe::JaNein)
            == Antwort::Nein) {
            abbrechen = 1;
            return;
        }
    }
    abbrechen = 0;
    HauptForm* form = Hauptform();
    if ((Bearbeitungsmodus == Ändern || Bearbeitungsmodus == Anlegen) && form && !form->ObjektNichtSpeichernMeldung()) {
        abbrechen = 1;
        return;
    }
    D::DialogAbschließen();
    D::LogoEntladen();
    D::EinzelInstanzFreigeben();
}

void DialogSchließen()
{
    HauptForm* form = Hauptform();
    if (!form)
        return;
    if (D::StartLäuft())
        imStartGeschlossen = true;
    try {
        const Variant einstellungen = form->AppIni();
        if (einstellungen.isArray() && einstellungen.asArray().dimensions() == 1
            && einstellungen.asArray().upperBound() > 0 && D::Sitzung)
            platform::automation::letProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), einstellungen, {Variant(D::ProgrammName)});
    } catch (const AutomationError& fehler) {
        // The window closes all the same; the user's settings of this run are not stored.
        FehlerProtokollieren(fehler, QStringLiteral("Benutzereinstellungen speichern"));
    }
    if (form->fenster())
        form->fenster()->close();
}

void DialogVerlassen()
{
    DialogSchließen();
}

} // namespace kalVORITesVorgabe

} // namespace framework::dialog
