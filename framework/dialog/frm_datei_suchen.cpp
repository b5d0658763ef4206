// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_datei_suchen.h"

#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/haupt_form.h"
#include "platform/os/directory.h"
#include "platform/os/paths.h"
#include "platform/os/profile_file.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace framework::dialog
{

namespace
{

const QString Wurzel = QStringLiteral(":\\");

QWidget* dialogForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmDialog"))
            return w;
    return nullptr;
}

QString laufwerk(const QString& pfad)
{
    return pfad.size() >= 2 && pfad.at(1) == QLatin1Char(':') ? pfad.left(2).toUpper() : QString();
}

QString mitTrenner(const QString& pfad)
{
    return pfad.endsWith(QLatin1Char('\\')) ? pfad : pfad + QLatin1Char('\\');
}

template <class W> W* benannt(QWidget* form, W* w, const char* name)
{
    w->setObjectName(QString::fromUtf8(name));
    Q_UNUSED(form);
    return w;
}

} // namespace

frmDateiSuchen::frmDateiSuchen(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDateiSuchen"));
    setWindowTitle(QStringLiteral("Datei suchen"));
    drvList = benannt(this, new QComboBox(this), "drvList");
    dirList = benannt(this, new QListWidget(this), "dirList");
    txtSuchergebnis = benannt(this, new QLineEdit(this), "txtSuchergebnis");
    txtSuchergebnis->setEnabled(false);
    txtSearchSpec = benannt(this, new QLineEdit(QStringLiteral("*.*"), this), "txtSearchSpec");
    flbDaten = benannt(this, new QListWidget(this), "flbDaten");
    txtVerzeichnisName = benannt(this, new QLineEdit(this), "txtVerzeichnisName");
    cmdHinzufügen = benannt(this, new QPushButton(QStringLiteral("Hinzufügen"), this), "cmdHinzufügen");
    cmdHinzufügen->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drvList);
    layout->addWidget(dirList);
    auto* zeile = new QFormLayout;
    zeile->addRow(benannt(this, new QLabel(QStringLiteral("suchen in :"), this), "lblSuchenIn"), txtSuchergebnis);
    layout->addLayout(zeile);
    layout->addWidget(txtSearchSpec);
    layout->addWidget(flbDaten);
    layout->addWidget(txtVerzeichnisName);
    layout->addWidget(cmdHinzufügen);

    laufwerkeFüllen();
    ordnerÖffnen(QStringLiteral("C:\\"));

    connect(drvList, &QComboBox::currentIndexChanged, this, [this] { drvList_Change(); });
    connect(dirList, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { dirList_Click(e); });
    connect(dirList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        dirList_Click(e);
        dirList_LostFocus();
    });
    dirList->installEventFilter(this);
    connect(txtSuchergebnis, &QLineEdit::textChanged, this, [this] { txtSuchergebnis_Change(); });
    connect(txtSearchSpec, &QLineEdit::textChanged, this, [this] { txtSuchergebnis_Change(); });
    connect(flbDaten, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { flbDaten_Click(e); });
    connect(cmdHinzufügen, &QPushButton::clicked, this, [this] { cmdHinzufügen_Click(); });
}

frmDateiSuchen::~frmDateiSuchen() = default;

void frmDateiSuchen::laufwerkeFüllen()
{
    QStringList laufwerke {QStringLiteral("C:")};
    for (const QString& key :
        platform::os::readProfileKeys(platform::os::platformConfigPath(), QStringLiteral("Laufwerke")))
        if (!key.isEmpty() && key.at(0).isLetter())
            laufwerke << key.left(1).toUpper() + QLatin1Char(':');
    laufwerke.removeDuplicates();
    laufwerke.sort();
    const QSignalBlocker still(drvList);
    drvList->clear();
    drvList->addItems(laufwerke);
}

bool frmDateiSuchen::ordnerÖffnen(const QString& pfad)
{
    const QString linux = platform::os::nativePath(pfad);
    if (!QFileInfo(linux).isDir())
        return false;
    m_pfad = pfad.size() == 2 && pfad.at(1) == QLatin1Char(':') ? pfad + QLatin1Char('\\') : pfad;
    m_geklickt = m_pfad;
    dirList->clear();
    // The folder list shows the way from the root to the folder, then its subfolders.
    QStringList teile = m_pfad.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString weg;
    for (const QString& teil : teile) {
        weg = weg.isEmpty() ? teil + QLatin1Char('\\') : mitTrenner(weg) + teil;
        auto* e = new QListWidgetItem(weg.endsWith(QLatin1Char('\\')) ? weg : teil, dirList);
        e->setData(Qt::UserRole, weg);
    }
    const QString aktuell
        = dirList->count() ? dirList->item(dirList->count() - 1)->data(Qt::UserRole).toString() : m_pfad;
    dirList->setCurrentRow(dirList->count() - 1);
    for (const QString& name : platform::os::findFolders(linux, QString())) {
        auto* e = new QListWidgetItem(QStringLiteral("  ") + name, dirList);
        e->setData(Qt::UserRole, mitTrenner(aktuell) + name);
    }
    const QSignalBlocker still(drvList);
    drvList->setCurrentText(laufwerk(m_pfad));
    return true;
}

void frmDateiSuchen::Form_Activate()
{
    if (QWidget* dialog = dialogForm())
        dialog->setEnabled(false);
    txtSuchergebnis->setText(m_pfad);
}

void frmDateiSuchen::drvList_Change()
{
    if (!ordnerÖffnen(drvList->currentText() + QLatin1Char('\\'))) {
        const QSignalBlocker still(drvList);
        drvList->setCurrentText(laufwerk(m_pfad));
    }
}

void frmDateiSuchen::dirList_Click(QListWidgetItem* eintrag)
{
    if (!eintrag)
        return;
    m_geklickt = eintrag->data(Qt::UserRole).toString();
    txtSuchergebnis->setText(m_geklickt);
}

void frmDateiSuchen::dirList_LostFocus()
{
    if (!m_geklickt.isEmpty() && m_geklickt != m_pfad)
        ordnerÖffnen(m_geklickt);
}

void frmDateiSuchen::txtSuchergebnis_Change()
{
    flbDaten->clear();
    const QString muster = txtSearchSpec->text().trimmed();
    flbDaten->addItems(platform::os::findEntries(
        platform::os::nativePath(txtSuchergebnis->text()), muster, platform::os::FileAttribute::Normal));
}

void frmDateiSuchen::flbDaten_Click(QListWidgetItem* eintrag)
{
    if (!eintrag)
        return;
    txtVerzeichnisName->setText(eintrag->text());
    cmdHinzufügen->setEnabled(true);
}

void frmDateiSuchen::cmdHinzufügen_Click()
{
    const QString pfad = mitTrenner(txtSuchergebnis->text()) + txtVerzeichnisName->text();
    txtVerzeichnisName->clear();
    cmdHinzufügen->setEnabled(false);
    if (AnhangHauptForm* form = anhangHauptForm())
        form->AnhangAnhängenAufrufen(pfad);
}

void frmDateiSuchen::Entladen()
{
    if (QWidget* dialog = dialogForm())
        dialog->setEnabled(true);
    hide();
}

void frmDateiSuchen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmDateiSuchen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Entladen();
}

bool frmDateiSuchen::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == dirList && event->type() == QEvent::FocusOut)
        dirList_LostFocus();
    return QWidget::eventFilter(objekt, event);
}

} // namespace framework::dialog
