// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/frm_anmelden.h"

#include "ui_frm_anmelden.h"

#include "platform/automation/automation_error.h"
#include "workstation/anmeldung.h"
#include "workstation/arbeitsplatz.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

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
    ui->txtBenutzer->setText(ap.konfiguration.userName);
    verbinden();
}

frmAnmelden::~frmAnmelden() = default;

void frmAnmelden::verbinden()
{
    connect(ui->cmdAnmelden, &QPushButton::clicked, this, &frmAnmelden::cmdAnmelden_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmAnmelden::cmdExit_Click);
    connect(ui->txtBenutzer, &QLineEdit::returnPressed, this, [this] { ui->txtKennwort->setFocus(); });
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
    // frmPasswort: old password, new password and its confirmation.
    QDialog fenster(this);
    fenster.setObjectName(QStringLiteral("frmPasswort"));
    fenster.setWindowTitle(QStringLiteral("Passwort"));
    auto* form = new QFormLayout(&fenster);
    auto feld = [&](const char* name, const QString& text) {
        auto* f = new QLineEdit(&fenster);
        f->setObjectName(QString::fromUtf8(name));
        f->setEchoMode(QLineEdit::Password);
        form->addRow(text, f);
        return f;
    };
    QLineEdit* alt = feld("txtPasswortAlt", QStringLiteral("Passwort"));
    QLineEdit* neu = feld("txtPasswortNeu", QStringLiteral("Neues Passwort"));
    QLineEdit* bestätigung = feld("txtPasswortNeuBestätigung", QStringLiteral("Bestätigung"));
    auto* knöpfe = new QDialogButtonBox(&fenster);
    knöpfe->addButton(QStringLiteral("&Übernehmen"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("cmdÜbernehmen"));
    knöpfe->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdAbbrechen"));
    form->addRow(knöpfe);
    connect(knöpfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    connect(knöpfe, &QDialogButtonBox::accepted, &fenster, [&] {
        if (neu->text() != bestätigung->text()) {
            m_ap.meldung(QStringLiteral("Passwort und Bestätigung stimmen nicht überein"), Mb::OkOnly);
            return;
        }
        try {
            m_ap.serverMethode(QStringLiteral("SessionPasswordÄndern"), {alt->text(), neu->text()});
            m_ap.meldung(QStringLiteral("Das Passwort wurde geändert"), Mb::OkOnly);
            fenster.accept();
        } catch (const platform::automation::AutomationError& e) {
            m_ap.meldung(QStringLiteral("Fehler beim Ändern des Passworts: ") + e.description(), Mb::OkOnly);
        }
    });
    if (fenster.exec() != QDialog::Accepted)
        return false;
    ui->txtKennwort->setText(neu->text());
    return true;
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
    int versuch = 0;
    while (true) {
        const Anmeldeergebnis e = anmelden(m_ap, ui->txtBenutzer->text(), ui->txtKennwort->text());
        if (e.art == Anmeldeergebnis::Art::Angemeldet)
            break;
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
    if (angemeldet)
        angemeldet();
}
