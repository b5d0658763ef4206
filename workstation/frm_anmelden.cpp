// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/frm_anmelden.h"

#include "ui_frm_anmelden.h"

#include "platform/automation/automation_error.h"
#include "workstation/anmeldung.h"
#include "workstation/arbeitsplatz.h"
#include "workstation/frm_passwort.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace workstation;

frmAnmelden::frmAnmelden(Arbeitsplatz& ap, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAnmelden>())
    , m_ap(ap)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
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
    // The name is set before verbinden() connects the signals, so txtBenutzer_Change() does not
    // run during construction.
    ui->txtBenutzer->setText(ap.konfiguration.userName);
    verbinden();
}

frmAnmelden::~frmAnmelden() = default;

void frmAnmelden::verbinden()
{
    connect(ui->cmdAnmelden, &QPushButton::clicked, this, &frmAnmelden::cmdAnmelden_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmAnmelden::cmdExit_Click);
    connect(ui->txtBenutzer, &QLineEdit::returnPressed, this, [this] { ui->txtKennwort->setFocus(); });
    connect(ui->txtBenutzer, &QLineEdit::textChanged, this, &frmAnmelden::txtBenutzer_Change);
    // textEdited fires only when the user types, while textChanged also follows setText(). Code
    // that sets the name itself therefore has to call txtBenutzer_KeyUp() when the logout field
    // must follow.
    connect(ui->txtBenutzer, &QLineEdit::textEdited, this, &frmAnmelden::txtBenutzer_KeyUp);
    // activated comes only from a choice by the user, so filling the list or calling
    // setCurrentIndex() does not switch the protocol.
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

// Runs the password dialog modally and returns true only if the password was really changed. The
// new one is then already in the password field, so the login loop can simply try again.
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
    // The two flags together compare the whole text with regard to case: "Haus" is not added
    // twice, but "haus" would become a second entry.
    if (!name.isEmpty() && ui->cmdServer->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        ui->cmdServer->addItem(name);
}

void frmAnmelden::serverListeFüllen(const QString& serverName, const QString& proxyTyp)
{
    const QString protokoll = m_ap.konfiguration.serverProtokoll.toUpper();
    // Directory and file name are joined without a separator, so the configured directory has to
    // end with one.
    protokollAuswählen = (protokoll == QLatin1String("CORBA") || protokoll == QLatin1String("HTTP"))
        && QFileInfo::exists(m_ap.konfiguration.programmVerzeichnisClient + QStringLiteral("ktsservice"));
    ui->cmdServer->clear();
    // CORBA gets the list with any proxy type, the other three protocols only with "KTSProxy.net".
    // HTTP with another type leaves the list empty, even if protokollAuswählen was just set.
    const bool liste = protokoll == QLatin1String("CORBA")
        || ((protokoll == QLatin1String("CORBASSL") || protokoll == QLatin1String("HTTP")
                || protokoll == QLatin1String("HTTPS"))
            && proxyTyp == QLatin1String("KTSProxy.net"));
    if (!liste)
        return;
    // A server given by switch becomes the sole entry, and the return comes before show().
    // cmdAnmelden_Click() still reads it through currentText().
    if (m_ap.schalter.enthält(QStringLiteral("server"))) {
        ui->cmdServer->addItem(m_ap.schalter.wert(QStringLiteral("server")));
        ui->cmdServer->setCurrentIndex(0);
        return;
    }
    ui->lblServer->show();
    ui->cmdServer->show();
    // The current server goes in first, because index 0 is preselected below; the history follows
    // without repeating it.
    if (serverName != QLatin1String("0.0.0.0"))
        serverEintragen(serverName);
    for (const QString& h : m_ap.konfiguration.serverHistory)
        if (h != serverName)
            serverEintragen(h);
    if (protokollAuswählen)
        ui->cmdServer->addItem(QStringLiteral("<NCACN_IP_TCP>"));
    if (ui->cmdServer->count() > 0)
        ui->cmdServer->setCurrentIndex(0);
}

void frmAnmelden::txtBenutzer_Change()
{
    const bool wartung = m_ap.wartungsBenutzer || ui->txtBenutzer->text().toUpper() == QLatin1String("WARTUNG");
    // m_wartungsListe lets the list be built only once; otherwise each further change of the name
    // would clear it and lose the user's selection.
    if (m_ap.konfiguration.serverProtokoll.toUpper() != QLatin1String("NCACN_IP_TCP") || !wartung || m_wartungsListe)
        return;
    m_wartungsListe = true;
    protokollAuswählen = true;
    ui->lblServer->show();
    ui->cmdServer->show();
    ui->cmdServer->clear();
    // The protocol entry comes first here, so the preselected index 0 stays with the protocol
    // already in use.
    ui->cmdServer->addItem(QStringLiteral("<NCACN_IP_TCP>"));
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
    // toInt() yields 0 for text that is not a number, and qMax catches negative input: "8" gives
    // 8, "-3" and "abc" give 0. For any other user the value is reset to 0.
    m_abmeldeStunden = wartung ? qMax(0, ui->txtAutologOut->text().trimmed().toInt()) : 0;
}

void frmAnmelden::cmdWartung_Click()
{
    // Remembers that the name came from the button; only then does cmdAnmelden_Click() keep the
    // configured user name in gemerkterBenutzer.
    m_wartungsKnopf = true;
    ui->txtBenutzer->setText(QStringLiteral("wartung"));
    if (ui->txtKennwort->isVisible())
        ui->txtKennwort->setFocus();
    else
        ui->txtBenutzer->setFocus();
    // setText() above triggers txtBenutzer_Change() but not textEdited, so the logout field has to
    // be updated by hand.
    txtBenutzer_KeyUp();
}

void frmAnmelden::cmdServer_Click()
{
    if (!protokollAuswählen)
        return;
    // The existing session is dropped on each choice, even if the same entry is picked again,
    // because the protocol is set anew below.
    m_ap.serverSession.reset();
    const QString konfiguriert = m_ap.konfiguration.serverProtokollKonfiguriert.toUpper();
    // Choosing a server name returns to the configured protocol, or to CORBA if none or
    // NCACN_IP_TCP is configured. With "https" configured, a server name gives HTTPS and the
    // protocol entry gives NCACN_IP_TCP.
    if (ui->cmdServer->currentText() == QLatin1String("<NCACN_IP_TCP>"))
        m_ap.konfiguration.serverProtokoll = QStringLiteral("NCACN_IP_TCP");
    else if (konfiguriert.isEmpty() || konfiguriert == QLatin1String("NCACN_IP_TCP"))
        m_ap.konfiguration.serverProtokoll = QStringLiteral("CORBA");
    else
        m_ap.konfiguration.serverProtokoll = konfiguriert;
    const QString p = m_ap.konfiguration.serverProtokoll;
    // The prefix test also covers HTTPS and CORBASSL; NCACN_IP_TCP gives false.
    m_ap.proxyTransport = p.startsWith(QLatin1String("HTTP")) || p.startsWith(QLatin1String("CORBA"));
}

void frmAnmelden::cmdAnmelden_Click()
{
    // Keeps a second click from starting another login loop while this one runs. Every way out of
    // the loop has to clear the flag, or the button would stay without effect.
    if (m_läuft)
        return;
    m_läuft = true;
    ui->lblBenutzeranmeldung->show();
    ui->lblVersuchNr->show();
    ui->lblAnzahlVersuche->show();
    ui->lblAnzahlVersuche->clear();
    int versuch = 0;
    while (true) {
        // Server, name and password are read afresh on each pass, so a password changed by
        // kennwortÄndern() counts on the next attempt.
        m_ap.serverListeText = ui->cmdServer->currentText();
        txtBenutzer_KeyUp();
        if (m_wartungsKnopf && ui->txtBenutzer->text().toUpper() == QLatin1String("WARTUNG"))
            m_ap.gemerkterBenutzer = m_ap.konfiguration.userName;
        const Anmeldeergebnis e = anmelden(m_ap, ui->txtBenutzer->text(), ui->txtKennwort->text());
        if (e.art == Anmeldeergebnis::Art::Angemeldet)
            break;
        // An expired password does not count as a failed attempt: after a successful change the
        // loop goes on at once, without waiting. If the change is not made, the program is ended.
        if (e.art == Anmeldeergebnis::Art::Abgelaufen) {
            if (!kennwortÄndern()) {
                m_läuft = false;
                m_ap.ProgrammBeenden(0);
                return;
            }
            continue;
        }
        ++versuch;
        // A rejection ends the loop, since repeating the same input would not help; the password
        // is selected for retyping. Only the remaining results are retried automatically.
        if (e.art == Anmeldeergebnis::Art::Abgewiesen) {
            m_ap.meldung(e.text, Mb::Information);
            ui->txtKennwort->setFocus();
            ui->txtKennwort->selectAll();
            m_läuft = false;
            return;
        }
        // Failures 1 to 20 show the counter and wait; the 21st brings the message and the
        // question. Yes sets the counter to 1, so the display starts again at "1 von 20".
        if (versuch > 20) {
            const QString text = QStringLiteral("Verbindung zum Server nicht möglich!\r\n\r\nFehler: ") + e.text
                + QStringLiteral("\r\n\r\nProtokoll: ")
                + (m_ap.konfiguration.serverProtokoll.isEmpty() ? QStringLiteral("NCACN_IP_TCP")
                                                                : m_ap.konfiguration.serverProtokoll)
                + QStringLiteral(" -- Abschnitt: ") + e.schritt;
            m_ap.meldung(text, Mb::Exclamation);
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
    accept();
    // The callback may be unset, hence the test. It runs after accept(), when the dialog already
    // has its result and m_läuft is cleared.
    if (angemeldet)
        angemeldet();
}
