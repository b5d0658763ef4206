// SPDX-License-Identifier: GPL-3.0-or-later

#include "workstation/anmeldung/frm_anmelden.h"

#include "ui_frm_anmelden.h"

#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/windows_pfade.h"
#include "platform/automation/automation_error.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/shape.h"
#include "workstation/anmeldung/frm_passwort.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/transfer.h"
#include "workstation/fenster/anmelde_helfer.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/hauptfenster_tabellen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

using namespace workstation;

namespace
{

/// The maintenance user's entry for the direct protocol (stored as "NCACN_IP_TCP"), by the
/// name the user knows.
QString direkterZugang()
{
    return QStringLiteral("<TCP/IP direkt>");
}

} // namespace

frmAnmelden::frmAnmelden(Arbeitsplatz& ap, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAnmelden>())
    , m_ap(ap)
{
    ui->setupUi(this);
    // A fixed border without a maximise button (clearing only its hint kept the button).
    platform::ui::OhneMaximierenKnopf(this);
    platform::ui::KennwortZeichenSetzen(ui->txtKennwort, QLatin1Char('*'));
    // The server list belongs to proxy transports; with the local stand-in it stays hidden.
    ui->lblServer->hide();
    ui->cmdServer->hide();
    ui->lblBenutzeranmeldung->hide();
    ui->lblVersuchNr->hide();
    ui->lblAnzahlVersuche->hide();
    ui->txtAutologOut->hide();
    ui->lblAutologOut->hide();
    // "&wartung" lies outside the visible area: only its access key reaches it.
    auto* wartung = new QPushButton(QStringLiteral("&wartung"), this);
    wartung->setObjectName(QStringLiteral("cmdWartung"));
    wartung->setGeometry(-200, -200, 80, 24);
    connect(wartung, &QPushButton::clicked, this, &frmAnmelden::cmdWartung_Click);
    menüsAnlegen();
    shpLogo = logoLeisteAnlegen(this, 0);
    ui->txtBenutzer->setText(ap.konfiguration.userName);
    ui->txtBenutzer->installEventFilter(this);
    ui->txtKennwort->installEventFilter(this);
    verbinden();
    anordnen();
}

void frmAnmelden::anordnen()
{
    // A fixed border: the window takes the size its contents need under the system font and
    // keeps it. The try labels keep their room while hidden, so that the first try does not
    // make the window grow; the maintenance rows add theirs when they appear.
    const QFontMetrics fm(font());
    const int feld = fm.horizontalAdvance(QLatin1Char('M')) * 16;
    ui->txtBenutzer->setMinimumWidth(feld);
    ui->txtKennwort->setMinimumWidth(feld);
    ui->cmdServer->setMinimumWidth(feld);
    ui->cmdServer->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->txtAutologOut->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("00000")) + 16);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblBenutzeranmeldung),
             static_cast<QWidget*>(ui->lblVersuchNr),
             static_cast<QWidget*>(ui->lblAnzahlVersuche)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    ui->lblAnzahlVersuche->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("20 von 20")));
    // The title bar shows the whole title: the window is at least as wide as the title with
    // room for the window buttons.
    const int titel = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle());
    const QMargins rand = layout()->contentsMargins();
    ui->fraBenutzer->setMinimumWidth(titel + 140 - rand.left() - rand.right());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmAnmelden::eventFilter(QObject* objekt, QEvent* event)
{
    // Enter in the user field moves on to the password field; it does not press the default
    // button "&Anmelden" with an empty password.
    // Entering either field selects its whole text, so that typing replaces it.
    if ((objekt == ui->txtBenutzer || objekt == ui->txtKennwort) && event->type() == QEvent::FocusIn) {
        auto* feld = static_cast<QLineEdit*>(objekt);
        if (!feld->text().isEmpty())
            feld->selectAll();
    }
    if (objekt == ui->txtBenutzer && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            ui->txtKennwort->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, event);
}

void frmAnmelden::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_platziert)
        return;
    m_platziert = true;
    // Horizontally centred, vertically 0.4 of its height below the centre.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect bild = s->availableGeometry();
    const QRect rahmen = frameGeometry();
    move(bild.x() + (bild.width() - rahmen.width()) / 2,
        bild.y() + (bild.height() - rahmen.height()) / 2 + qRound(0.4 * rahmen.height()));
}

void frmAnmelden::imDateimanagerÖffnen(const QString& ordner)
{
    // The folder opens in the desktop's file manager; a missing folder or a desktop without a
    // file manager is told to the user.
    const int ergebnis = platform::os::openWithShell(ordner);
    if (ergebnis == 2)
        m_ap.meldung(QStringLiteral("Das Verzeichnis\r\n") + ordner + QStringLiteral("\r\nist nicht vorhanden!"),
            Mb::Exclamation);
    else if (ergebnis <= 32)
        m_ap.meldung(keinProgrammText(ordner), Mb::Exclamation);
}

QString frmAnmelden::programmOrdner()
{
    return QCoreApplication::applicationDirPath();
}

void frmAnmelden::menüsAnlegen()
{
    m_menüleiste = new QMenuBar(this);
    m_menüleiste->setObjectName(QStringLiteral("mnuLeiste"));
    layout()->setMenuBar(m_menüleiste);
    m_statusleiste = new QStatusBar(this);
    m_statusleiste->setObjectName(QStringLiteral("StatusBar2"));
    m_statusleiste->setSizeGripEnabled(false);
    layout()->addWidget(m_statusleiste);

    QMenu* benutzer = m_menüleiste->addMenu(QStringLiteral("Be&nutzer"));
    benutzer->setObjectName(QStringLiteral("mnuBenutzer"));
    QAction* beenden = benutzer->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuBeenden"));
    m_menüs.insert(beenden->objectName(), beenden);
    platform::ui::AktionVerbinden(beenden, this, &frmAnmelden::cmdExit_Click);

    QMenu* hilfe = m_menüleiste->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    hilfe->setToolTipsVisible(true);
    const auto eintrag = [this, hilfe](const char* name, const QString& text) {
        QAction* a = hilfe->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        m_menüs.insert(a->objectName(), a);
        return a;
    };
    QAction* anleitung = eintrag("mnuAnleitung", QStringLiteral("&Anleitung"));
    anleitung->setShortcut(QKeySequence(Qt::Key_F1));
    anleitung->setShortcutContext(Qt::WindowShortcut);
    hilfe->addSeparator();
    QAction* info = eintrag("mnuInfo", QStringLiteral("&Info..."));
    QAction* status = eintrag("mnuKonfigurationStatus", QStringLiteral("kalvori.ini (Status)"));
    // The entries name the folders as this system has them: the user's temporary folder, and
    // the VirtualStore (a Windows redirection) only where a copy of the configuration lies.
    QAction* temp = eintrag("mnuWinUserTemp", QStringLiteral("Temporäres Verzeichnis"));
    QAction* appPath = eintrag("mnuAppPath", QStringLiteral("AppPath"));
    QAction* store = eintrag("mnuVirtualStore", QStringLiteral("VirtualStore (kalvori.ini)"));
    // Also the window's own action, so that F1 works while the menu is closed.
    addAction(anleitung);

    QAction* stack = m_menüleiste->addAction(QStringLiteral("StackTrace"));
    stack->setObjectName(QStringLiteral("mnuStackTrace"));
    stack->setVisible(false);
    m_menüs.insert(stack->objectName(), stack);

    connect(hilfe, &QMenu::aboutToShow, this, &frmAnmelden::mnuHilfe_Öffnen);
    platform::ui::AktionVerbinden(anleitung, this, &frmAnmelden::hilfeZeigen);
    // The toolbar's only button is the help as well.
    toolBenutzer = new Werkzeugleiste(
        QStringLiteral("toolBenutzer"), {{1, "Hilfe anzeigen", 25, Anfangs::Sichtbar, Knopfziel::Hilfe}}, this);
    qobject_cast<QBoxLayout*>(layout())->insertWidget(0, toolBenutzer);
    connect(toolBenutzer, &Werkzeugleiste::knopfGeklickt, this, &frmAnmelden::hilfeZeigen);
    platform::ui::AktionVerbinden(info, this, [this] { InfoZeigen(m_ap); });
    platform::ui::AktionVerbinden(status, this, &frmAnmelden::mnuKonfigurationStatus_Click);
    platform::ui::AktionVerbinden(temp, this, [this] {
        imDateimanagerÖffnen(platform::os::toLinuxPath(framework::base::WindowsPfade::TempVerzeichnis()));
    });
    platform::ui::AktionVerbinden(appPath, this, [this] { imDateimanagerÖffnen(programmOrdner() + QLatin1Char('/')); });
    platform::ui::AktionVerbinden(store, this, [this] {
        // Windows redirects writes into protected program folders to the user's VirtualStore;
        // Linux has no such redirection, so there is no folder to open and the entry says so.
        const QString ini = m_ap.VirtualStoreIni();
        if (ini.isEmpty())
            m_ap.meldung(QStringLiteral("Kein VirtualStore-Verzeichnis vorhanden."), Mb::Information);
        else
            imDateimanagerÖffnen(QFileInfo(ini).absolutePath());
    });
    platform::ui::AktionVerbinden(stack, this, &frmAnmelden::mnuStackTrace_Click);
}

void frmAnmelden::hilfeZeigen()
{
    namespace h = platform::ui::Hilfe;
    h::setHilfeSeiteDialog(QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm"));
    // A page that is not installed, or a desktop without a viewer, is told to the user.
    const qint32 ergebnis = h::HilfeAnzeigen(nullptr);
    if (ergebnis == 2)
        m_ap.meldung(hilfeseiteFehltText(h::HilfeSeiteDialog()), Mb::Information);
    else if (ergebnis <= 32)
        m_ap.meldung(keinProgrammText(h::HilfeSeiteDialog()), Mb::Exclamation);
}

void frmAnmelden::mnuHilfe_Öffnen()
{
    if (m_hilfeGeöffnet)
        return;
    m_hilfeGeöffnet = true;
    QAction* temp = menü(QStringLiteral("mnuWinUserTemp"));
    temp->setText(
        temp->text() + QStringLiteral(" (") + framework::base::WindowsPfade::AnmeldeName() + QLatin1Char(')'));
    QAction* store = menü(QStringLiteral("mnuVirtualStore"));
    store->setVisible(!m_ap.VirtualStoreIni().isEmpty());
}

void frmAnmelden::mnuKonfigurationStatus_Click()
{
    const QString ordner = programmOrdner() + QLatin1Char('/');
    const QString client = m_ap.konfiguration.programmVerzeichnisClient;
    QString clientText = client;
    if (client.toUpper() != ordner.toUpper())
        clientText = programmOrdner() + QStringLiteral("/ (Aktuell)")
            + (m_nurLesen ? QStringLiteral(" (ReadOnly)") : QString())
            + (m_virtualStore ? QStringLiteral(" (VirtualStore)") : QString()) + QStringLiteral("\r\n") + client
            + QStringLiteral(" (kalvori.ini)");
    const QString frage = QStringLiteral("Verzeichnis Client:\r\n") + clientText
        + QStringLiteral("\r\n\r\nKonfigurationsdatei:\r\n") + m_ap.konfiguration.konfigurationServer
        + QStringLiteral("\r\n\r\nkalvori.ini anzeigen?");
    if (m_ap.meldung(frage, Mb::YesNo | Mb::Question) == Mb::Yes)
        Arbeitsplatzaktionen::von(m_ap).KonfigurationsdateiÖffnen();
}

namespace
{

QStringList stackTraceDateien(const QString& ordner)
{
    if (ordner.isEmpty())
        return {};
    return QDir(ordner).entryList({QStringLiteral("TS.StackTrace*.log")}, QDir::Files);
}

} // namespace

void frmAnmelden::stackTraceMenüPrüfen()
{
    if (m_stackTraceGeprüft || !m_ap.serverRechner || ui->txtBenutzer->text().toUpper() != QLatin1String("WARTUNG"))
        return;
    m_stackTraceGeprüft = true;
    const qsizetype anzahl = stackTraceDateien(programmOrdner() + QStringLiteral("/StackTrace/")).size()
        + stackTraceDateien(Arbeitsplatzaktionen::von(m_ap).debugVerzeichnis).size();
    if (anzahl == 0)
        return;
    QAction* stack = menü(QStringLiteral("mnuStackTrace"));
    stack->setText(QStringLiteral("StackTrace/") + QString::number(anzahl));
    stack->setVisible(true);
}

void frmAnmelden::mnuStackTrace_Click()
{
    const QString stack = programmOrdner() + QStringLiteral("/StackTrace/");
    if (!stackTraceDateien(stack).isEmpty())
        imDateimanagerÖffnen(stack);
    const QString debug = Arbeitsplatzaktionen::von(m_ap).debugVerzeichnis;
    if (!stackTraceDateien(debug).isEmpty())
        imDateimanagerÖffnen(debug);
}

void frmAnmelden::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmAnmelden::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LogoLeisteAnordnen();
}

void frmAnmelden::LogoLeisteAnordnen()
{
    m_ap.LogSchreiben(10, QStringLiteral("LogoLeisteAnordnen"));
    // The login window stays in front of the splash window while it is laid out.
    if (isVisible())
        raise();
    // The bar starts below the toolbar and fills the rest of the window's height.
    shpLogo[0]->move(shpLogo[0]->x(), toolBenutzer->geometry().bottom() + 1);
    workstation::LogoLeisteAnordnen(shpLogo, height());
}

void frmAnmelden::done(int ergebnis)
{
    Form_Unload();
    QDialog::done(ergebnis);
}

void frmAnmelden::Form_Unload()
{
    m_ap.LogSchreiben(10, QStringLiteral("Form_Unload"));
    if (m_ap.oberflaeche.splashZeigen)
        m_ap.oberflaeche.splashZeigen(false);
    toolBenutzer->leeren();
}

void frmAnmelden::Form_Activate()
{
    m_ap.LogSchreiben(10, QStringLiteral("Form_Activate"));
    LogoLeisteAnordnen();
    ui->txtBenutzer->setFocus();
    QString ordner = programmOrdner() + QLatin1Char('/');
    if (ordner.size() > 55)
        ordner = ordner.left(50) + QStringLiteral("...");
    menü(QStringLiteral("mnuAppPath"))->setText(ordner + QStringLiteral(" (") + WinVersion(true) + QLatin1Char(')'));
    QString status = framework::base::HelferVerzeichnisDatei::DateiVersion(QCoreApplication::applicationFilePath());
    if (m_ap.konfiguration.useLocalAppData)
        status += QStringLiteral("/AppData");
    // The test write of the program folder; Linux never redirects it, so no virtual store.
    m_nurLesen = ProgrammordnerPrüfen(programmOrdner());
    m_virtualStore = false;
    if (m_nurLesen)
        status += QStringLiteral("/ReadOnly");
    if (m_virtualStore)
        status += QStringLiteral("/VirtualStore");
    m_statusleiste->showMessage(status);
    ui->txtKennwort->setFocus();
}

frmAnmelden::~frmAnmelden() = default;

void frmAnmelden::verbinden()
{
    connect(ui->cmdAnmelden, &QPushButton::clicked, this, &frmAnmelden::cmdAnmelden_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmAnmelden::cmdExit_Click);
    connect(ui->txtBenutzer, &QLineEdit::textChanged, this, &frmAnmelden::txtBenutzer_Change);
    connect(ui->txtBenutzer, &QLineEdit::textEdited, this, &frmAnmelden::txtBenutzer_KeyUp);
    connect(ui->cmdServer, &QComboBox::activated, this, &frmAnmelden::cmdServer_Click);
}

void frmAnmelden::benutzerSetzen(const QString& benutzer)
{
    ui->txtBenutzer->setText(benutzer);
}

void frmAnmelden::kennwortSetzen(const QString& kennwort)
{
    ui->txtKennwort->setText(kennwort);
}

void frmAnmelden::cmdExit_Click()
{
    m_ap.ArbeitsplatzAbmelden();
    reject();
    m_ap.ProgrammBeenden(0);
}

bool frmAnmelden::kennwortÄndern()
{
    frmPasswort fenster(m_ap, this);
    fenster.stammdatenVerbergen();
    setEnabled(false);
    fenster.exec();
    setEnabled(true);
    if (fenster.status() != frmPasswort::Geaendert)
        return false;
    ui->txtKennwort->setText(fenster.neuesKennwort());
    return true;
}

void frmAnmelden::serverEintragen(const QString& name)
{
    if (!name.isEmpty() && ui->cmdServer->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        ui->cmdServer->addItem(name);
}

void frmAnmelden::serverListeFüllen(const QString& serverName, const QString& proxyTyp)
{
    const QString protokoll = m_ap.konfiguration.serverProtokoll.toUpper();
    protokollAuswählen = (protokoll == QLatin1String("CORBA") || protokoll == QLatin1String("HTTP"))
        && QFileInfo::exists(m_ap.konfiguration.programmVerzeichnisClient + QStringLiteral("ktsservice"));
    ui->cmdServer->clear();
    const bool liste = protokoll == QLatin1String("CORBA")
        || ((protokoll == QLatin1String("CORBASSL") || protokoll == QLatin1String("HTTP")
                || protokoll == QLatin1String("HTTPS"))
            && proxyTyp == QLatin1String("KTSProxy.net"));
    if (!liste)
        return;
    if (m_ap.schalter.enthält(QStringLiteral("server"))) {
        ui->cmdServer->addItem(m_ap.schalter.wert(QStringLiteral("server")));
        ui->cmdServer->setCurrentIndex(0);
        return;
    }
    ui->lblServer->show();
    ui->cmdServer->show();
    if (serverName != QLatin1String("0.0.0.0"))
        serverEintragen(serverName);
    for (const QString& h : m_ap.konfiguration.serverHistory)
        if (h != serverName)
            serverEintragen(h);
    if (protokollAuswählen)
        ui->cmdServer->addItem(direkterZugang());
    if (ui->cmdServer->count() > 0)
        ui->cmdServer->setCurrentIndex(0);
}

void frmAnmelden::txtBenutzer_Change()
{
    stackTraceMenüPrüfen();
    const bool wartung = m_ap.wartungsBenutzer || ui->txtBenutzer->text().toUpper() == QLatin1String("WARTUNG");
    if (m_ap.konfiguration.serverProtokoll.toUpper() != QLatin1String("NCACN_IP_TCP") || !wartung || m_wartungsListe)
        return;
    m_wartungsListe = true;
    protokollAuswählen = true;
    ui->lblServer->show();
    ui->cmdServer->show();
    ui->cmdServer->clear();
    ui->cmdServer->addItem(direkterZugang());
    const QString ip = m_ap.konfiguration.corbaServerIP;
    if (!ip.isEmpty() && ip != QLatin1String("0.0.0.0"))
        serverEintragen(ip);
    const QString name = m_ap.konfiguration.serverName;
    if (!name.isEmpty() && name != QLatin1String("0.0.0.0") && name != ip)
        serverEintragen(name);
    for (const QString& h : m_ap.konfiguration.serverHistory)
        if (!h.isEmpty() && h != ip && h != name)
            serverEintragen(h);
    ui->cmdServer->setCurrentIndex(0);
}

void frmAnmelden::txtBenutzer_KeyUp()
{
    const bool wartung = ui->txtBenutzer->text().toUpper() == QLatin1String("WARTUNG");
    ui->txtAutologOut->setVisible(wartung);
    ui->lblAutologOut->setVisible(wartung);
    m_abmeldeStunden = wartung ? qMax(0, ui->txtAutologOut->text().trimmed().toInt()) : 0;
}

void frmAnmelden::cmdWartung_Click()
{
    m_wartungsKnopf = true;
    ui->txtBenutzer->setText(QStringLiteral("wartung"));
    if (ui->txtKennwort->isVisible())
        ui->txtKennwort->setFocus();
    else
        ui->txtBenutzer->setFocus();
    txtBenutzer_KeyUp();
}

void frmAnmelden::cmdServer_Click()
{
    if (!protokollAuswählen)
        return;
    m_ap.serverSession.reset();
    const QString konfiguriert = m_ap.konfiguration.serverProtokollKonfiguriert.toUpper();
    if (ui->cmdServer->currentText() == direkterZugang())
        m_ap.konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
    else if (konfiguriert.isEmpty() || konfiguriert == QLatin1String("NCACN_IP_TCP"))
        m_ap.konfiguration.serverProtokoll = QStringLiteral("CORBA");
    else
        m_ap.konfiguration.serverProtokoll = konfiguriert;
    const QString p = m_ap.konfiguration.serverProtokoll;
    m_ap.proxyTransport = p.startsWith(QLatin1String("HTTP")) || p.startsWith(QLatin1String("CORBA"));
}

void frmAnmelden::cmdAnmelden_Click()
{
    if (m_läuft)
        return;
    m_läuft = true;
    ui->lblBenutzeranmeldung->show();
    ui->lblVersuchNr->show();
    ui->lblAnzahlVersuche->show();
    ui->lblAnzahlVersuche->clear();
    ui->txtKennwort->selectAll();
    if (m_ap.oberflaeche.splashText)
        m_ap.oberflaeche.splashText(QStringLiteral("Benutzeranmeldung..."));
    int versuch = 0;
    while (true) {
        m_ap.serverListeText = ui->cmdServer->currentText();
        txtBenutzer_KeyUp();
        if (m_wartungsKnopf && ui->txtBenutzer->text().toUpper() == QLatin1String("WARTUNG"))
            m_ap.gemerkterBenutzer = m_ap.konfiguration.userName;
        const Anmeldeergebnis e = anmelden(m_ap, ui->txtBenutzer->text(), ui->txtKennwort->text());
        if (e.art == Anmeldeergebnis::Art::Angemeldet)
            break;
        // The headless demo run counts as unattended too: it answered "Anmeldung erneut
        // ausführen?" with its default button and so asked again for ever.
        const bool unbeaufsichtigt
            = !m_ap.transferModus.isEmpty() || m_ap.schalter.enthält(QStringLiteral("screenshot"));
        if (unbeaufsichtigt && (e.art != Anmeldeergebnis::Art::Fehler || versuch >= 20)) {
            // An unattended run has nobody to answer a box or the password window: a refused or
            // expired login, or a server that did not answer 21 tries, ends it with exit code 1.
            m_läuft = false;
            unbeaufsichtigteAnmeldungFehlgeschlagen(m_ap, e.text);
            return;
        }
        if (e.art == Anmeldeergebnis::Art::Abgelaufen) {
            if (!kennwortÄndern()) {
                m_läuft = false;
                m_ap.ProgrammBeenden(0);
                return;
            }
            continue;
        }
        ++versuch;
        if (e.art == Anmeldeergebnis::Art::Abgewiesen) {
            m_ap.meldung(e.text, Mb::Information);
            ui->txtKennwort->setFocus();
            ui->txtKennwort->selectAll();
            m_läuft = false;
            return;
        }
        if (e.art == Anmeldeergebnis::Art::Verweigert) {
            // A right the server refused is shown at once: the answer does not change, so it is not
            // retried like a server that does not answer.
            m_ap.meldung(QStringLiteral("Anmeldung nicht möglich!\r\n\r\nFehler: ") + e.text
                    + QStringLiteral("\r\n\r\nAbschnitt: ") + e.schritt,
                Mb::Exclamation);
            ui->lblAnzahlVersuche->clear();
            m_läuft = false;
            return;
        }
        if (versuch > 20) {
            m_ap.meldung(verbindungsFehlerText(m_ap, e), Mb::Exclamation);
            if (m_ap.meldung(QStringLiteral("Anmeldung erneut ausführen?"), Mb::YesNo | Mb::Question) != Mb::Yes) {
                m_läuft = false;
                return;
            }
            versuch = 1;
        }
        ui->lblAnzahlVersuche->setText(QString::number(versuch) + QStringLiteral(" von 20"));
        m_ap.system.warten(1000);
    }
    m_läuft = false;
    // From here on the workstation ends only through its own end: the login window closes after
    // the main window is shown, and display type 4 shows no window at all, so Qt must not end
    // the program when its last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (angemeldet)
        angemeldet();
    accept();
}
