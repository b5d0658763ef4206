// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokument_ausgabe/wartung.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/dokument_ausgabe/benutzer_werte.h"
#include "dialogs/administration/dokument_ausgabe/frm_dialog.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/process.h"
#include "platform/os/shell_folders.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"
#include "platform/ui/shape.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace dokumentausgabe
{

using platform::automation::AutomationError;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
namespace W = BenutzerWerte;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString kDruckServer = QStringLiteral("DODurazUzavor.exe");
const QString kOffice = QStringLiteral("soffice.bin");

using feldwert::text;

bool läuft(const QString& name)
{
    const uint ich = ::getuid();
    for (const platform::os::ProcessInfo& p : platform::os::listProcesses())
        if (p.uid == ich && p.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString benutzerEinstellung(const QString& name)
{
    try {
        return text(framework::dialog::kalVORITesDialog::EinstellungHolen(
            name, platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerNummer")), Variant(0)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzereinstellung lesen"));
        return {};
    }
}

QString installationsText()
{
    const QString office = LibreOfficePfad();
    return QStringLiteral("LibreOffice Exe: ")
        + (office.isEmpty() ? QStringLiteral("Datei nicht vorhanden!")
                            : QFileInfo(office).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))
        + QStringLiteral(" - Version: ")
        + (office.isEmpty() ? QString() : framework::base::HelferVerzeichnisDatei::DateiVersion(office)) + CRLF
        + QStringLiteral("Programm: ") + (office.isEmpty() ? QStringLiteral("soffice nicht im Suchpfad") : office);
}

/// The user report of the office check, computed once per process.
QString& officeStatusText()
{
    static QString text;
    return text;
}

/// The replacement values of the catalogue of individual form templates, each on a line of its
/// own, as far as the text does not hold that line yet; empty without the catalogue or entries.
QString vorlagenText(const QString& bisher)
{
    const Variant nummer
        = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = 'TS_FORMULAR_VORLAGEN'"))});
    if (nummer.isNull() || nummer.isEmpty() || platform::automation::toLong(nummer) <= 0)
        return {};
    const auto einträge = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"));
    platform::automation::callMethod(einträge,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("KatalogNummer =") + QString::number(platform::automation::toLong(nummer))),
            Variant(QStringLiteral("Schlüssel"))});
    const Variant zeilen = platform::automation::getProperty(einträge,
        QStringLiteral("RecordSet"),
        {Variant(platform::automation::SafeArray::of({Variant::missing(), Variant(QStringLiteral("Umschlüssel"))}))});
    platform::automation::callMethod(einträge, QStringLiteral("CloseRecordSet"));
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 2 || zeilen.asArray().upperBound(1) < 1)
        return {};
    QString ergebnis = CRLF + CRLF + QStringLiteral("[Individuelle Vorlagen -- Katalog:'TS_FORMULAR_VORLAGEN']");
    const platform::automation::SafeArray& a = zeilen.asArray();
    for (qint32 r = 1; r <= a.upperBound(1); ++r) {
        const QString zeile = CRLF + text(a.at(r, 1));
        if (!(bisher + ergebnis).contains(zeile))
            ergebnis += zeile;
    }
    return ergebnis;
}

QString benutzerStatusText()
{
    QString objektServer;
    try {
        const Variant aktiv = platform::automation::getProperty(D::Sitzung, QStringLiteral("SessionsAktiv"));
        auto erstes = [](const Variant& v) {
            return v.isArray() && v.asArray().dimensions() == 1 && v.asArray().upperBound() >= v.asArray().lowerBound()
                ? v.asArray().at(v.asArray().lowerBound())
                : Variant();
        };
        const Variant e = erstes(erstes(aktiv));
        if (e.isArray() && e.asArray().upperBound() >= 2)
            objektServer = QStringLiteral("User=") + text(e.asArray().at(1)) + QStringLiteral(" - UserTemp=")
                + text(e.asArray().at(2));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Objektserver lesen"));
    }
    const QString desktop = QStringLiteral("User=") + platform::os::loginName() + QStringLiteral(" - UserTemp=")
        + platform::os::tempFolder();
    return QStringLiteral("Desktop______: ") + desktop + CRLF + QStringLiteral("Objektserver_: ") + objektServer;
}

} // namespace

QString LibreOfficePfad()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool AufServerRechner()
{
    namespace H = framework::base::HelferVerzeichnisDatei;
    return H::DateiVorhanden(H::ProgrammVerzeichnis() + QStringLiteral("kalVORI Tessaro Server.exe"));
}

QString EinstellungenBericht()
{
    const QString anzeigen = W::PDFReaderAnzeigen();
    QString bericht = W::Text() + CRLF + CRLF + QStringLiteral("[Konfiguration.Einstellungen.Benutzer]") + CRLF
        + QStringLiteral("PDF_Anzeigen: ") + benutzerEinstellung(QStringLiteral("PDF_Anzeigen")) + CRLF
        + QStringLiteral("PDF_Ausdrucken: ") + benutzerEinstellung(QStringLiteral("PDF_Ausdrucken")) + CRLF + CRLF
        + QStringLiteral("[Aktuell]") + CRLF + QStringLiteral("PDFAnzeigen: ")
        + (anzeigen.isEmpty() ? QStringLiteral("(Standardanwendung des Desktops)") : anzeigen) + CRLF
        + QStringLiteral("PDFAusdrucken: (Drucksystem CUPS)");
    if (AufServerRechner())
        bericht += CRLF + CRLF + QStringLiteral("[Server]") + CRLF + installationsText();
    try {
        bericht += vorlagenText(bericht);
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Formularvorlagen lesen"));
    }
    return bericht;
}

void OfficeStatusErmitteln(frmDialog& form)
{
    if (!officeStatusText().isEmpty())
        return;
    constexpr platform::ui::OleColor grün = platform::ui::RGB(0, 192, 0);
    form.ui->shpStatusInfo->setFillColor(
        LibreOfficePfad().isEmpty() ? platform::ui::OleColor(platform::ui::RGB(255, 0, 0)) : grün);
    const QString bericht = benutzerStatusText();
    officeStatusText() = bericht;
    const QString desktop = bericht.section(CRLF, 0, 0).mid(QStringLiteral("Desktop______: ").size());
    const QString objektServer = bericht.section(CRLF, 1).mid(QStringLiteral("Objektserver_: ").size());
    if (objektServer.isEmpty())
        form.ui->shpStatusUser->setFillColor(platform::ui::SystemColor::ButtonFace);
    else if (objektServer.compare(desktop, Qt::CaseInsensitive) == 0)
        form.ui->shpStatusUser->setFillColor(grün);
    else
        form.ui->shpStatusUser->setFillColor(platform::ui::RGB(255, 255, 0));
}

void OfficeStatusPrüfen(frmDialog& form)
{
    Ui::frmDialog* ui = form.ui.get();
    for (QWidget* w : {static_cast<QWidget*>(ui->lblOfficeStatus),
             static_cast<QWidget*>(ui->cmdLibreOffice),
             static_cast<QWidget*>(ui->cmdInstallation),
             static_cast<QWidget*>(ui->shpStatusInfo),
             static_cast<QWidget*>(ui->cmdBenutzer),
             static_cast<QWidget*>(ui->shpStatusUser)})
        w->setVisible(true);
    OfficeStatusErmitteln(form);
}

void OfficeStatusVergessen()
{
    officeStatusText().clear();
}

void WartungsMenüAktualisieren(frmDialog& form)
{
    if (!form.ui->mnuWartung->menuAction()->isVisible())
        return;
    const bool server = läuft(kDruckServer);
    const bool office = läuft(kOffice);
    form.ui->mnuDruckServer->setText(
        QStringLiteral("DODurazUzavor ") + (server ? QStringLiteral("(KILL)") : QStringLiteral("(START)*")));
    form.ui->mnuLibreOffice->setText(
        QStringLiteral("LibreOffice ") + (office ? QStringLiteral("(KILL)") : QStringLiteral("(START)**")));
    form.ui->mnuWartung->setTitle(QStringLiteral("Wartung")
        + (!office        ? QStringLiteral("**")
                : !server ? QStringLiteral("*")
                          : QString()));
}

void ProzessUmschalten(frmDialog& form, const QString& name)
{
    const bool lief = läuft(name);
    if (lief) {
        if (framework::dialog::Meldung(QStringLiteral("KILL ") + name + QLatin1Char('?'), K::JaNein) != A::Ja)
            return;
        const uint ich = ::getuid();
        for (const platform::os::ProcessInfo& p : platform::os::listProcesses())
            if (p.uid == ich && p.name.compare(name, Qt::CaseInsensitive) == 0)
                platform::os::endProcess(p.pid);
    } else {
        if (framework::dialog::Meldung(QStringLiteral("START ") + name + QLatin1Char('?'), K::JaNein) != A::Ja)
            return;
        if (name == kOffice) {
            const QString office = LibreOfficePfad();
            if (office.isEmpty()) {
                framework::dialog::Meldung(
                    QStringLiteral("LibreOffice ist nicht installiert (Programm soffice nicht gefunden)."),
                    K::Information);
                return;
            }
            platform::os::startProgram(office, {QStringLiteral("--invisible"), QStringLiteral("--norestore")});
        } else {
            const QString pfad = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
            if (!QFileInfo(pfad).isFile()) {
                framework::dialog::Meldung(QStringLiteral("Datei nicht vorhanden: ") + pfad);
                return;
            }
            platform::os::startProgram(pfad, {});
        }
    }
    QThread::msleep(333);
    const bool jetzt = läuft(name);
    if (jetzt == lief)
        framework::dialog::Meldung(
            name + QStringLiteral(" - Aktiv:") + (jetzt ? QStringLiteral("Wahr") : QStringLiteral("Falsch")),
            K::Information);
    WartungsMenüAktualisieren(form);
}

void WartungVerbinden(frmDialog& form)
{
    Ui::frmDialog* ui = form.ui.get();
    platform::ui::AktionVerbinden(ui->mnuAuftragInfo, &form, [&form] {
        const Variant id(form.startWerte().auftragsId);
        platform::os::TextAnzeigen(framework::base::HelferVerzeichnisDatei::DateiNameBereinigen(form.DialogTitelText())
                + QStringLiteral("  Information"),
            QStringLiteral("AuftragsID: ") + QString::number(form.startWerte().auftragsId) + CRLF
                + text(platform::automation::callMethod(D::Sitzung, QStringLiteral("DokumentAusgabeInfo"), {id})));
    });
    platform::ui::AktionVerbinden(ui->mnuEinstellungAnzeigen, &form, [] {
        platform::os::TextAnzeigen(QStringLiteral("Benutzer Einstellungen"), EinstellungenBericht());
    });
    platform::ui::AktionVerbinden(ui->mnuEinstellungLöschen, &form, [] { W::Löschen(); });
    QObject::connect(ui->mnuWartung, &QMenu::aboutToShow, &form, [&form] { WartungsMenüAktualisieren(form); });
    platform::ui::AktionVerbinden(ui->mnuDruckServer, &form, [&form] { ProzessUmschalten(form, kDruckServer); });
    platform::ui::AktionVerbinden(ui->mnuLibreOffice, &form, [&form] { ProzessUmschalten(form, kOffice); });
    auto officeStarten = [] {
        const QString office = LibreOfficePfad();
        if (office.isEmpty())
            framework::dialog::Meldung(
                QStringLiteral("LibreOffice ist nicht installiert (Programm soffice nicht gefunden)."), K::Information);
        else
            platform::os::startProgram(office, {});
    };
    platform::ui::AktionVerbinden(ui->mnuPdfErstellen, &form, officeStarten);
    QObject::connect(ui->cmdLibreOffice, &platform::ui::CommandButton::Click, &form, officeStarten);
    platform::ui::AktionVerbinden(ui->mnuPdfAusdruck, &form, [] {
        const QString leser = W::PDFReaderAusdrucken();
        if (!leser.isEmpty())
            platform::os::startProgram(leser, {});
    });
    auto installation = [] { platform::os::TextAnzeigen(QStringLiteral("Status Installation"), installationsText()); };
    platform::ui::AktionVerbinden(ui->mnuOfficeInstallation, &form, installation);
    QObject::connect(ui->cmdInstallation, &platform::ui::CommandButton::Click, &form, installation);
    // The menu checks the office now (once per process); the button shows what the check found.
    platform::ui::AktionVerbinden(ui->mnuOfficeBenutzer, &form, [&form] {
        OfficeStatusErmitteln(form);
        platform::os::TextAnzeigen(QStringLiteral("Status Benutzer"), officeStatusText());
    });
    QObject::connect(ui->cmdBenutzer, &platform::ui::CommandButton::Click, &form, [] {
        platform::os::TextAnzeigen(QStringLiteral("Status Benutzer"), officeStatusText());
    });
}

} // namespace dokumentausgabe
