// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace dialogtest
{

/// A main form `frmDialog` with the attachment menu of the message dialogs: `mnuAnhänge` with
/// element 0 of the menu array `mnuAnhang` and `mnuAnhangAusgabe`.
class AnhangForm final : public platform::ui::Form,
                         public framework::dialog::HauptForm,
                         public framework::dialog::AnhangHauptForm
{
public:
    AnhangForm()
    {
        setObjectName(QStringLiteral("frmDialog"));
        setWindowTitle(QStringLiteral("Pflege 105"));
        menü = menuBar()->addMenu(QStringLiteral("Anhänge"));
        menü->setObjectName(QStringLiteral("mnuAnhänge"));
        // The menu starts hidden and its first entry disabled, so a test can tell when the code
        // under test shows or enables them.
        menü->menuAction()->setVisible(false);
        auto* erster = menü->addAction(QStringLiteral("Anhang 1"));
        // The suffix is the array index; eintrag() finds entries by this pattern, so entries added
        // later need names such as mnuAnhang_1.
        erster->setObjectName(QStringLiteral("mnuAnhang_0"));
        erster->setEnabled(false);
        menü->addSeparator();
        auto* ausgabe = menü->addAction(QStringLiteral("Ausgabe/Anzeige"));
        ausgabe->setObjectName(QStringLiteral("mnuAnhangAusgabe"));
    }
    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Nachricht"); }
    QString msDialogName() const override { return QStringLiteral("Test"); }
    void ObjektDialogStarten() override { }
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    // The questions answer true at once, so no test waits for a box.
    bool ObjektLöschenMeldung() override { return true; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektInitialisieren() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }

    // The attachment state comes straight from the public fields below, which a test sets before
    // it runs the code.
    qint32 Anhang() const override { return anhang; }
    platform::automation::Variant Anhänge() const override { return anhänge; }
    // Only records the number; `anhänge` stays as it is.
    void AnhangLöschen(qint32 lAnhang) override { gelöscht << lAnhang; }
    QString AnhangDateiNamePräfix() const override { return präfix; }
    void AnhangAnhängenAufrufen(const QString& sPfad) override { angehängt << sPfad; }

    // Searches all descendants by object name and gives nullptr when there is no such entry, which
    // lets a test check that one is absent.
    QAction* eintrag(int i) const { return findChild<QAction*>(QStringLiteral("mnuAnhang_") + QString::number(i)); }

    // Belongs to the menu bar and goes with the form.
    QMenu* menü;
    qint32 anhang = 0;
    platform::automation::Variant anhänge;
    QString präfix;
    // Arguments of the delete calls, in call order.
    QList<qint32> gelöscht;
    QStringList angehängt;
};

} // namespace dialogtest
