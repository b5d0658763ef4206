// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace dialogtest
{

class TabellenAttrappe;

/// A small main form that keeps the contract with the framework's control names and writes
/// every member call into a protocol. Its one field `txtName` holds the object's name.
class TestForm final : public QMainWindow, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    TestForm(std::shared_ptr<QStringList> protokoll, std::shared_ptr<TabellenAttrappe> objekt);
    ~TestForm() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Krankenkasse"); }
    QString msDialogName() const override { return QStringLiteral("Testdialog"); }
    void ObjektDialogStarten() override;
    QString ObjektVorgabeUnsichtbar() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void ObjektReloadReferenzen() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override { return appIni; }

    QComboBox* comKennung;
    QLineEdit* txtVorgabe;
    QLineEdit* txtKennung;
    QLineEdit* txtName;
    QPushButton* cmdNeu;
    QPushButton* cmdSuchen;
    QToolBar* ToolObjekt;

    // Answers of the members the framework asks.
    bool löschenMeldung = true;
    bool nichtSpeichern = true;
    bool löschenSelbst = true;
    bool prüfen = true;
    QString unsichtbar;
    platform::automation::Variant appIni;

private:
    void log(const QString& text);
    std::shared_ptr<QStringList> m_protokoll;
    std::shared_ptr<TabellenAttrappe> m_objekt;
};

} // namespace dialogtest
