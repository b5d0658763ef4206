// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's tools: the two orders, the FTAM proxy file, printing, export, the user
// settings and the start tab.
#include "ui_frm_dialog.h"

#include "dialogs/administration/konfiguration/frm_dialog.h"
#include "dialogs/administration/konfiguration/frm_dialog_p.h"
#include "dialogs/administration/konfiguration/konfiguration_felder.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

QString frmDialog::proxyPfad() const
{
    return D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")) + QStringLiteral("FTAMLINK.ini");
}

void frmDialog::proxyVorbereiten()
{
    // Only on the server machine is the proxy file shown and kept.
    m_serverRechner = H::DateiVorhanden(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient"))
        + QStringLiteral("kalVORI Datenbank Management System.exe"));
    for (QWidget* w : {static_cast<QWidget*>(ui->lblProxy),
             static_cast<QWidget*>(ui->txtProxy),
             static_cast<QWidget*>(ui->cmdProxyAnlegen)})
        w->setVisible(m_serverRechner);
}

void frmDialog::proxyLesen()
{
    if (!m_serverRechner) {
        ui->txtProxy->setText(QString());
        return;
    }
    const bool vorhanden = H::DateiVorhanden(proxyPfad());
    ui->txtProxy->setText(vorhanden ? H::DateiLesen(proxyPfad()) : QString());
    ui->cmdProxyAnlegen->setVisible(!vorhanden);
}

void frmDialog::proxySchreiben()
{
    if (!m_serverRechner)
        return;
    const QString inhalt = ui->txtProxy->Text();
    if (inhalt.isEmpty()) {
        if (H::DateiVorhanden(proxyPfad()))
            H::DateiEntfernen(proxyPfad());
        return;
    }
    H::DateiSchreiben(proxyPfad(), inhalt, Variant(true));
}

void frmDialog::proxyAnlegen()
{
    ui->txtProxy->setText(konfiguration::proxyText(ui->txtResponderISDN->Text()));
    ui->txtProxy->setFocus();
}

void frmDialog::corbaÜbernehmen()
{
    ui->txtResponderISDN->setText(
        ui->txtCORBAServerIP->Text().trimmed() + QStringLiteral(":\r\n") + ui->txtResponderISDN->Text());
    ui->txtResponderISDN->setFocus();
}

void frmDialog::versorgen()
{
    platform::automation::callMethod(m_konfiguration, QStringLiteral("DAVerzeichnisAbgleichen"));
    Meldung(QStringLiteral("Der Auftrag 'Verzeichnis Dialogarbeitsplatz versorgen' wurde eingeplant!"),
        Knöpfe::Ausrufezeichen,
        windowTitle());
}

void frmDialog::davZuweisen()
{
    platform::automation::callMethod(m_konfiguration, QStringLiteral("AOKZuordnenStarten"));
    Meldung(QStringLiteral("Der Auftrag 'AOK Krankenkassengruppen zuordnen' wurde eingeplant!"),
        Knöpfe::Ausrufezeichen,
        windowTitle());
}

void frmDialog::drucken()
{
    V::ObjektDrucken();
    ui->StatusBar->Panels(1)->setText(QStringLiteral("Druckauftrag ausgeführt"));
}

void frmDialog::exportieren()
{
    D::Beschäftigt beschäftigt;
    platform::automation::callMethod(m_konfiguration, QStringLiteral("KonfigurationLesen"));
    QString pfad;
    framework::dialog::kalVORITesExportieren::ExportierenObjekt(m_konfiguration, pfad);
    ui->StatusBar->Panels(1)->setText(QStringLiteral("Exportauftrag ausgeführt"));
}

Variant frmDialog::AppIni() const
{
    SafeArray a(0, 2);
    a(1) = Variant(ui->mnuEinstellungSpeichern->isChecked());
    a(2) = Variant(qint32(ui->tabKonfiguration->currentIndex()));
    return a;
}

void frmDialog::setAppIni(const Variant& wert)
{
    try {
        if (!wert.isArray() || wert.asArray().upperBound() < 1) {
            ui->mnuEinstellungSpeichern->setEnabled(false);
            return;
        }
        const SafeArray& a = wert.asArray();
        auto element = [&](qint32 i) { return i <= a.upperBound() ? a.at(i) : Variant(); };
        // The workstation answers a user without stored settings with empty texts: that is no
        // setting either, and only turns "Einstellung speichern" off.
        auto leer
            = [](const Variant& v) { return v.isEmpty() || v.isNull() || (v.isString() && v.asString().isEmpty()); };
        if (leer(element(1)) && leer(element(2))) {
            ui->mnuEinstellungSpeichern->setEnabled(false);
            return;
        }
        if (!leer(element(1)))
            ui->mnuEinstellungSpeichern->setChecked(platform::automation::toBoolean(element(1)));
        if (ui->mnuEinstellungSpeichern->isChecked() && !leer(element(2)))
            ui->tabKonfiguration->setCurrentIndex(platform::automation::toLong(element(2)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
}

void frmDialog::startTabAnwenden()
{
    // "-TAB:" + number opens that tab in change mode (once, not on every later activation).
    const QString parameter = D::StartParameter.toUpper();
    const qsizetype i = parameter.indexOf(QLatin1String("-TAB:"));
    if (i < 0 || m_startTabAngewandt)
        return;
    m_startTabAngewandt = true;
    const qint32 tab = qint32(platform::automation::toDouble(
        framework::base::kalVORITesKonvertierung::ZahlAusText(D::StartParameter.mid(i + 5))));
    if (tab >= 0 && tab < ui->tabKonfiguration->count())
        ui->tabKonfiguration->setCurrentIndex(tab);
    ändern();
}
