// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster/frm_dokumente.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHideEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

using namespace workstation;
using namespace platform::automation;

QString workstation::dokumentRelativerPfad(const QString& dokument)
{
    const QStringList teile = QString(dokument).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& t : teile)
        if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..") || t.contains(QLatin1Char(':')))
            return {};
    return teile.join(QLatin1Char('/'));
}

QString workstation::dokumentDateiName(const QString& dokument)
{
    const QString pfad = dokumentRelativerPfad(dokument);
    return pfad.section(QLatin1Char('/'), -1);
}

bool workstation::dateiDrucken(const QString& datei, const QString& drucker, QString* fehler)
{
    QString ziel = drucker;
    if (ziel.isEmpty())
        ziel = platform::print::defaultPrinterName();
    // The printer layer hands the file to the printing system, which renders PDF files itself.
    return platform::print::printFile(ziel, datei, fehler);
}

frmDokumente::frmDokumente(Arbeitsplatz& ap, QWidget* parent)
    : QDialog(parent)
    , m_ap(ap)
{
    setObjectName(QStringLiteral("frmDokumente"));
    setWindowTitle(QStringLiteral("Dokumente"));
    // A tool window stays out of the task bar.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    auto* menüLeiste = new QMenuBar(this);
    QMenu* menü = menüLeiste->addMenu(QStringLiteral("Dokumente"));
    QAction* beenden = menü->addAction(QStringLiteral("&beenden"));
    beenden->setObjectName(QStringLiteral("mnuBeenden"));
    platform::ui::AktionVerbinden(beenden, this, &QDialog::close);
    haupt->setMenuBar(menüLeiste);
    lstDokumente = new QListWidget(this);
    lstDokumente->setObjectName(QStringLiteral("lstDokumente"));
    lstDokumente->setSelectionMode(QAbstractItemView::ExtendedSelection);
    haupt->addWidget(lstDokumente);
    auto* raster = new QGridLayout;
    cmdAnzeigen = new QPushButton(QStringLiteral("PDFs anzeigen"), this);
    cmdAnzeigen->setObjectName(QStringLiteral("cmdDrucken_0"));
    cmdDruckenKnopf = new QPushButton(QStringLiteral("PDFs drucken"), this);
    cmdDruckenKnopf->setObjectName(QStringLiteral("cmdDrucken_1"));
    cmbStandardDruckerFormular = new QComboBox(this);
    cmbStandardDruckerFormular->setObjectName(QStringLiteral("cmbStandardDruckerFormular"));
    cmdDokumenteSpeichern = new QPushButton(QStringLiteral("&Speichern"), this);
    cmdDokumenteSpeichern->setObjectName(QStringLiteral("cmdDokumenteSpeichern"));
    cmdSchließen = new QPushButton(QStringLiteral("x"), this);
    cmdSchließen->setObjectName(QStringLiteral("cmdSchließen"));
    cmdSchließen->setVisible(false);
    raster->addWidget(cmdAnzeigen, 0, 0);
    raster->addWidget(cmdDruckenKnopf, 0, 1);
    raster->addWidget(cmbStandardDruckerFormular, 1, 0, 1, 2);
    raster->addWidget(cmdDokumenteSpeichern, 2, 0);
    raster->addWidget(cmdSchließen, 2, 1);
    haupt->addLayout(raster);
    // The drive list the PDF reader was looked for on has no counterpart: printing goes to the
    // printing system, which needs no reader program.

    drucker = [] { return QPrinterInfo::availablePrinterNames(); };
    standardDrucker = [] { return QPrinterInfo::defaultPrinterName(); };
    druckauftrag = [](const QString& datei, const QString& name) { return dateiDrucken(datei, name); };
    verbinden();
    laden();
}

frmDokumente::~frmDokumente() = default;

void frmDokumente::ereignis(const std::function<void()>& handler)
{
    ereignisAusführen(m_ap, handler);
}

void frmDokumente::verbinden()
{
    connect(cmdAnzeigen, &QPushButton::clicked, this, [this] { ereignis([this] { cmdDrucken_Click(0); }); });
    connect(cmdDruckenKnopf, &QPushButton::clicked, this, [this] { ereignis([this] { cmdDrucken_Click(1); }); });
    connect(cmdDokumenteSpeichern, &QPushButton::clicked, this, [this] {
        ereignis([this] { cmdDokumenteSpeichern_Click(); });
    });
    connect(cmdSchließen, &QPushButton::clicked, this, &QDialog::close);
    connect(lstDokumente, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ereignis([this, item] { DokumentÖffnen(item->text(), false); });
    });
}

void frmDokumente::laden()
{
    lstDokumente->clear();
    cmbStandardDruckerFormular->clear();
    const Variant v = m_ap.serverMethode(QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("DOKUMENTE"))});
    m_verzeichnis = objectOf(v);
    const Variant namen = getProperty(m_verzeichnis, QStringLiteral("dateien"));
    if (namen.isArray()) {
        const SafeArray& a = namen.asArray();
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
            lstDokumente->addItem(toText(a.at(i)));
    }
    druckerLesen();
}

void frmDokumente::showEvent(QShowEvent* event)
{
    // The window was closed (unloaded): this showing is a new load, with the list read anew.
    if (m_entladen && !event->spontaneous()) {
        m_entladen = false;
        ereignis([this] { laden(); });
    }
    QDialog::showEvent(event);
}

void frmDokumente::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_entladen = true;
    QDialog::hideEvent(event);
}

void frmDokumente::druckerLesen()
{
    QStringList liste;
    try {
        liste = drucker();
    } catch (...) {
        platform::os::ausnahmeProtokollieren(QStringLiteral("Druckerliste"));
        liste.clear();
    }
    cmbStandardDruckerFormular->clear();
    const bool da = !liste.isEmpty();
    cmdDruckenKnopf->setVisible(da);
    cmbStandardDruckerFormular->setVisible(da);
    if (!da)
        return;
    cmbStandardDruckerFormular->addItems(liste);
    int wahl = -1;
    const QString eigener = m_ap.benutzerDrucker.toUpper();
    for (int i = 0; i < liste.size() && wahl < 0; ++i)
        if (!eigener.isEmpty() && liste[i].toUpper() == eigener)
            wahl = i;
    if (wahl < 0)
        wahl = int(liste.indexOf(standardDrucker()));
    cmbStandardDruckerFormular->setCurrentIndex(wahl);
}

void frmDokumente::DokumentÖffnen(const QString& name, bool drucken)
{
    if (name.isEmpty())
        return;
    try {
        // The name comes from the server: only its file part is used, never a path.
        const QString dateiName = dokumentDateiName(name);
        if (dateiName.isEmpty())
            throw AutomationError(-90000, QStringLiteral("Ungültiger Dokumentname"), QStringLiteral("frmDokumente"));
        const QString text = toText(callMethod(m_verzeichnis, QStringLiteral("DateiLesen"), {Variant(name)}));
        const QString pfad = QDir(m_ap.konfiguration.programmVerzeichnisClient).filePath(dateiName);
        // Written whole and checked: a short file would be opened or printed as the document.
        QString fehler;
        if (!platform::os::writeFileAtomically(pfad, textToBytes(text), &fehler))
            throw AutomationError(-90000, fehler, QStringLiteral("frmDokumente"));
        bool ok = false;
        if (drucken)
            ok = druckauftrag && druckauftrag(pfad, cmbStandardDruckerFormular->currentText());
        else
            ok = Arbeitsplatzaktionen::von(m_ap).DokumentÖffnen(pfad);
        if (!ok)
            throw AutomationError(-90000, QString(), QStringLiteral("frmDokumente"));
    } catch (const AutomationError& fehler) {
        platform::os::fehlerProtokollieren(QStringLiteral("Dokument öffnen oder drucken"), fehler);
        m_ap.meldung(QStringLiteral("Fehler beim Öffnen des Pdf."), Mb::OkOnly);
    }
}

void frmDokumente::cmdDrucken_Click(int index)
{
    for (int i = 0; i < lstDokumente->count(); ++i) {
        QListWidgetItem* item = lstDokumente->item(i);
        if (item->isSelected() && !item->text().isEmpty())
            DokumentÖffnen(item->text(), index == 1);
    }
}

void frmDokumente::cmdDokumenteSpeichern_Click()
{
    QString ordner = Arbeitsplatzaktionen::von(m_ap).eingabe(QStringLiteral("Pfadauswahl"),
        QStringLiteral("Pfad"),
        Arbeitsplatzaktionen::von(m_ap).installationsVerzeichnis);
    if (ordner.isEmpty())
        return;
    if (!ordner.endsWith(QLatin1Char('/')) && !ordner.endsWith(QLatin1Char('\\')))
        ordner += QLatin1Char('/');
    for (int i = 0; i < lstDokumente->count(); ++i) {
        QListWidgetItem* item = lstDokumente->item(i);
        if (!item->isSelected())
            continue;
        // The name comes from the server: it stays below the chosen folder.
        const QString relativ = dokumentRelativerPfad(item->text());
        if (relativ.isEmpty())
            throw AutomationError(
                -90000, QStringLiteral("Ungültiger Dokumentname: ") + item->text(), QStringLiteral("frmDokumente"));
        const QString text = toText(callMethod(m_verzeichnis, QStringLiteral("DateiLesen"), {Variant(item->text())}));
        const QString ziel = ordner + relativ;
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        // The close's flush is checked too (a full disk shows only there), and an earlier copy
        // stays whole when the new one cannot be written.
        QString fehler;
        int nummer = 0;
        if (!platform::os::writeFileAtomically(ziel, textToBytes(text), &fehler, &nummer))
            throw AutomationError(-90000,
                QStringLiteral("Die Datei \"") + ziel + QStringLiteral("\" kann nicht geschrieben werden: ")
                    + (nummer != 0 ? platform::os::systemFehlerText(nummer) : fehler),
                QStringLiteral("frmDokumente"));
    }
}
