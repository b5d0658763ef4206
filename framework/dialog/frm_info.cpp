// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_info.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/os/file_version.h"
#include "platform/os/special_folders.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework::dialog
{

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

QLabel* label(QWidget* form, const char* name)
{
    auto* l = new QLabel(form);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QString konfig(const char* name)
{
    return kalVORITesDialog::KonfigWert(QString::fromUtf8(name));
}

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
    if (!QFileInfo::exists(pfad) && datei.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        pfad = dir.filePath(datei.left(datei.size() - 4));
    return platform::os::fileVersion(pfad);
}

QString serverVersion(const ObjectRef& modul, const QString& datei)
{
    const Variant v = platform::automation::callMethod(modul,
        QStringLiteral("FeldLesen"),
        {Variant("ModulVersion"), Variant(QStringLiteral("Where ProgrammName = '") + datei + QStringLiteral("'"))});
    return v.isNull() || v.isEmpty() ? QString() : platform::automation::toText(v);
}

} // namespace

void hintergrundSetzen(QWidget* control, quint32 farbe)
{
    const QColor c(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
    QPalette p = control->palette();
    p.setColor(QPalette::Window, c);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

quint32 hintergrund(const QWidget* control)
{
    const QColor c = control->palette().color(QPalette::Window);
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

frmInfo::frmInfo(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , logo(this)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Tessaro Server"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(logo.layout());
    lblProdukt = label(this, "lblProdukt");
    lblVersion = label(this, "lblVersion");
    lblAnwendung = label(this, "lblAnwendung");
    lblProxy = label(this, "lblProxy");
    for (QLabel* l : {lblProdukt, lblVersion, lblAnwendung, lblProxy})
        layout->addWidget(l);
    Command1 = new QPushButton(QStringLiteral("&Schließen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

frmInfo::~frmInfo() = default;

void frmInfo::Form_Load(const QString& programmOrdner)
{
    m_ordner = programmOrdner.isEmpty() ? platform::os::programFolder() : programmOrdner;
    try {
        logo.laden(m_ordner, 0, -1, true);
    } catch (...) { }
    lblProdukt->setText(produkt());
    lblVersion->setText(
        QStringLiteral("Version ") + konfig("Version") + QStringLiteral(" vom ") + konfig("VersionDatum"));
    fensterZentrieren(this);
}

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
        angemeldet = true;
    } catch (const AutomationError&) {
        sitzung = kalVORITesDialog::Sitzung;
        if (!sitzung) {
            try {
                sitzung = platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
            } catch (const AutomationError&) { }
        }
    }
    ObjectRef modul;
    try {
        if (sitzung)
            modul = kalVORITesExportieren::ExportObjektErzeugen(sitzung, QStringLiteral("Modul"));
    } catch (const AutomationError&) { }

    const QString programm = programmName() + QStringLiteral(".exe");
    {
        const QString lokal = lokaleVersion(m_ordner, programm);
        QString server;
        try {
            if (modul)
                server = serverVersion(modul, programm);
        } catch (const AutomationError&) { }
        lblAnwendung->setText(programm + CRLF + QStringLiteral("Version  ") + lokal + CRLF
            + QStringLiteral("Version auf dem Server  ") + server);
        hintergrundSetzen(lblAnwendung, !server.isEmpty() && lokal == server ? Hellgrün : Hellgelb);
    }
    try {
        const QString proxy = QStringLiteral("KTSProxy.net.dll");
        const QString lokal = lokaleVersion(m_ordner, proxy);
        if (!modul)
            throw AutomationError(-90000, QStringLiteral("Kein Modul-Objekt"), QStringLiteral("frmInfo"));
        const QString server = serverVersion(modul, proxy);
        lblProxy->setText(proxy + CRLF + QStringLiteral("Version  ") + lokal + CRLF
            + QStringLiteral("Version auf dem Server:  ") + server);
    } catch (const AutomationError&) { }
    modul.reset();
    if (angemeldet) {
        try {
            platform::automation::callMethod(sitzung, QStringLiteral("SessionAbmelden"));
        } catch (const AutomationError&) { }
    }
}

void frmInfo::Command1_Click()
{
    hide();
}

void frmInfo::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmInfo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Callers that disable the main form while the box is shown get it back when it goes.
    if (HauptForm* form = kalVORITesVorgabe::Hauptform())
        if (QWidget* fenster = form->fenster())
            fenster->setEnabled(true);
}

} // namespace framework::dialog
