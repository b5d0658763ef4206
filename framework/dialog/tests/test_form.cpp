// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_form.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "tabellen_attrappe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace dialogtest
{

namespace V = framework::dialog::kalVORITesVorgabe;

TestForm::TestForm(std::shared_ptr<QStringList> protokoll, std::shared_ptr<TabellenAttrappe> objekt)
    : m_protokoll(std::move(protokoll))
    , m_objekt(std::move(objekt))
{
    setObjectName(QStringLiteral("frmDialog"));
    setWindowTitle(QStringLiteral("Testdialog im Tessaro Server"));
    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    auto* rahmen = new QGroupBox(QStringLiteral("Auswahl"), mitte);
    rahmen->setObjectName(QStringLiteral("fraObjekt"));
    auto* rahmenLayout = new QVBoxLayout(rahmen);
    auto neu = [&](auto* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        rahmenLayout->addWidget(w);
        return w;
    };
    comKennung = neu(new QComboBox(rahmen), "comKennung");
    txtKennung = neu(new QLineEdit(rahmen), "txtKennung");
    txtKennung->hide();
    txtVorgabe = neu(new QLineEdit(rahmen), "txtVorgabe");
    cmdSuchen = neu(new QPushButton(QStringLiteral("&Suchen"), rahmen), "cmdSuchen");
    neu(new QPushButton(QStringLiteral("..."), rahmen), "cmdSelektieren");
    layout->addWidget(rahmen);
    txtName = new QLineEdit(mitte);
    txtName->setObjectName(QStringLiteral("txtName"));
    layout->addWidget(txtName);
    cmdNeu = new QPushButton(mitte);
    cmdNeu->setObjectName(QStringLiteral("cmdNeu"));
    layout->addWidget(cmdNeu);
    setCentralWidget(mitte);
    auto* leiste = new QStatusBar(this);
    leiste->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(leiste);

    ToolObjekt = addToolBar(QStringLiteral("ToolObjekt"));
    ToolObjekt->setObjectName(QStringLiteral("ToolObjekt"));
    const char* const schlüssel[] = {"Anlegen",
        "Anzeigen",
        "Ändern",
        "Löschen",
        "",
        "Drucken",
        "Export",
        "",
        "Radieren",
        "Rückgängig",
        "",
        "Prüfen",
        "",
        "Hilfe"};
    for (const char* s : schlüssel) {
        QAction* a = ToolObjekt->addAction(QString::fromUtf8(s));
        a->setData(QString::fromUtf8(s));
        connect(a, &QAction::triggered, this, [a] { V::AktionNachSchlüssel(a->data().toString()); });
    }
    QMenu* menü = menuBar()->addMenu(QStringLiteral("&Objekt"));
    for (const char* name : {"mnuObjektAnlegen",
             "mnuObjektAnzeigen",
             "mnuObjektÄndern",
             "mnuObjektLöschen",
             "mnuObjektDrucken",
             "mnuObjektExportieren",
             "mnuFelderLöschen",
             "mnuBearbeitenRückgängig",
             "mnuPrüfen"})
        menü->addAction(QString::fromUtf8(name))->setObjectName(QString::fromUtf8(name));

    connect(comKennung, &QComboBox::activated, this, [this] { comKennung_Click(); });
    connect(cmdSuchen, &QPushButton::clicked, this, [] { V::SucheAusführen(); });
    connect(cmdNeu, &QPushButton::clicked, this, [] { V::AktionAusführen(); });
}

TestForm::~TestForm() = default;

void TestForm::log(const QString& text)
{
    m_protokoll->append(text);
}

void TestForm::ObjektDialogStarten()
{
    log(QStringLiteral("ObjektDialogStarten"));
    framework::dialog::kalVORITesDialog::DialogObjekt = m_objekt;
}

QString TestForm::ObjektVorgabeUnsichtbar()
{
    log(QStringLiteral("ObjektVorgabeUnsichtbar"));
    return unsichtbar;
}

void TestForm::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    log(QStringLiteral("ListeAuswählbarerObjekteÖffnen"));
    platform::automation::callMethod(framework::dialog::kalVORITesDialog::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {platform::automation::Variant(sVorgabe),
            platform::automation::Variant(QStringLiteral("Name")),
            platform::automation::Variant(true)});
}

bool TestForm::ObjektLöschenMeldung()
{
    log(QStringLiteral("ObjektLöschenMeldung"));
    return löschenMeldung;
}

bool TestForm::ObjektNichtSpeichernMeldung()
{
    log(QStringLiteral("ObjektNichtSpeichernMeldung"));
    return nichtSpeichern;
}

void TestForm::ObjektReloadReferenzen()
{
    log(QStringLiteral("ObjektReloadReferenzen"));
}

void TestForm::KeinObjektMeldung()
{
    log(QStringLiteral("KeinObjektMeldung"));
}

void TestForm::ObjektInitialisieren()
{
    log(QStringLiteral("ObjektInitialisieren"));
    txtName->clear();
}

void TestForm::ObjektÖffnen()
{
    log(QStringLiteral("ObjektÖffnen"));
    txtName->setReadOnly(false);
}

void TestForm::ObjektSchließen()
{
    log(QStringLiteral("ObjektSchließen"));
    txtName->setReadOnly(true);
}

bool TestForm::ObjektLöschen()
{
    log(QStringLiteral("ObjektLöschen"));
    return löschenSelbst;
}

void TestForm::ObjektLesen()
{
    log(QStringLiteral("ObjektLesen"));
    txtName->setText(m_objekt->aktuellerName());
}

void TestForm::ObjektSchreiben(bool anlegen)
{
    log(anlegen ? QStringLiteral("ObjektSchreiben(True)") : QStringLiteral("ObjektSchreiben(False)"));
    m_objekt->aktuellerName() = txtName->text();
}

bool TestForm::ObjektPrüfen()
{
    log(QStringLiteral("ObjektPrüfen"));
    return prüfen;
}

void TestForm::comKennung_Click()
{
    log(QStringLiteral("comKennung_Click"));
    HauptForm::comKennung_Click();
}

} // namespace dialogtest
