// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QMap>

#include <memory>

namespace programmbasis
{
class Verfahrensauswahl;
}

namespace Ui
{
class frmDialog;
}

/// The production intake "Produktionsaufnahme": for one client and one procedure the records
/// of the insurer groups, activated with a start date or deactivated by a click on their row.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("ProduktionsAufnahme"); }
    QString msDialogName() const override { return QStringLiteral("ProduktionsAufnahme"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return false; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return false; }

    /// Selects procedure row i (menu, list or label) and fills the grid again.
    void GesetzesvorlageWählen(int i);
    /// The client list from the session's client right.
    void MandantenLaden();
    /// The grid for the chosen client and procedure.
    void ProduktionsaufnahmeAnzeigen();
    /// A click on a grid row: activates or deactivates that record.
    void ZeileUmschalten();

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    struct Verfahren
    {
        QString name;
        qint32 nummer = 0;
    };
    QList<QAction*> menüEinträge() const;

    std::vector<Verfahren> m_verfahren;
    programmbasis::Verfahrensauswahl* m_auswahl = nullptr;
    bool m_bestätigt = false;
    QMap<QString, QString> m_kassen; ///< insurer-group IK -> IK + "; " + name
};
