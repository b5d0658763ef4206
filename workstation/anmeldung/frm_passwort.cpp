// SPDX-License-Identifier: GPL-3.0-or-later

#include "workstation/anmeldung/frm_passwort.h"

#include "ui_frm_passwort.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/fenster_rahmen.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/programm_tabelle.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

using namespace workstation;

// Runs the password change as a dialog. The constructor prepares empty, masked fields and connects
// the three buttons; each handler then either leaves the window open for another try or stores a
// status and closes it. cmdÜbernehmen_Click compares the two new entries itself before it asks the
// server, so a typing mistake costs no server call. After closing, the caller reads the outcome
// from status() and neuesKennwort().
frmPasswort::frmPasswort(Arbeitsplatz& ap, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmPasswort>())
    , m_ap(ap)
{
    ui->setupUi(this);
    // Not in the task bar: a tool window of its owner.
    setWindowFlags((windowFlags() | Qt::Tool) & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* feld : {ui->txtPasswortAlt, ui->txtPasswortNeu, ui->txtPasswortNeuBestätigung})
        platform::ui::KennwortZeichenSetzen(feld, QLatin1Char('*'));
    ui->txtPasswortAlt->clear();
    ui->txtPasswortNeu->clear();
    ui->txtPasswortNeuBestätigung->clear();
    // The file name is appended without a separator, so programmVerzeichnisClient has to end in
    // one.
    ui->cmdStammdaten->setVisible(QFileInfo::exists(
        ap.konfiguration.programmVerzeichnisClient + programmDateiName(QStringLiteral("RZ Stammdaten.exe"))));
    connect(ui->cmdÜbernehmen, &QPushButton::clicked, this, &frmPasswort::cmdÜbernehmen_Click);
    connect(ui->cmdAbbrechen, &QPushButton::clicked, this, &frmPasswort::cmdAbbrechen_Click);
    connect(ui->cmdStammdaten, &QPushButton::clicked, this, &frmPasswort::cmdStammdaten_Click);
    // Must come before the move below, because rect() has to have its final size for the centring.
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

frmPasswort::~frmPasswort() = default;

void frmPasswort::altesKennwortSetzen(const QString& kennwort)
{
    ui->txtPasswortAlt->setText(kennwort);
}

void frmPasswort::stammdatenVerbergen()
{
    ui->cmdStammdaten->hide();
}

void frmPasswort::cmdÜbernehmen_Click()
{
    if (ui->txtPasswortNeu->text() != ui->txtPasswortNeuBestätigung->text()) {
        m_ap.meldung(QStringLiteral("Passwort und Bestätigung stimmen nicht überein"), Mb::OkOnly);
        return;
    }
    try {
        m_ap.serverMethode(
            QStringLiteral("SessionPasswordÄndern"), {ui->txtPasswortAlt->text(), ui->txtPasswortNeu->text()});
    } catch (const platform::automation::AutomationError& e) {
        // m_status stays Wartet and the window stays open, so the user can correct the entries and
        // try again.
        m_ap.meldung(QStringLiteral("Fehler beim Ändern des Passworts: ") + e.description(), Mb::OkOnly);
        return;
    }
    m_ap.meldung(QStringLiteral("Das Passwort wurde geändert"), Mb::OkOnly);
    // Reached only when the server call did not throw, so a refused password never gets into m_neu
    // or KennwortNachführen.
    m_neu = ui->txtPasswortNeu->text();
    m_ap.KennwortNachführen(m_neu);
    m_status = Geaendert;
    accept();
}

void frmPasswort::cmdAbbrechen_Click()
{
    m_status = Abgebrochen;
    reject();
}

void frmPasswort::cmdStammdaten_Click()
{
    m_ap.ModulStarten(214, platform::automation::Variant::missing(), platform::automation::Variant::missing());
    m_status = Abgebrochen;
    reject();
}
