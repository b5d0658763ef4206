// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/raster_form.h"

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
class frmDialog final : public pflegeform::RasterForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("ProduktionsAufnahme"); }
    QString msDialogName() const override { return QStringLiteral("ProduktionsAufnahme"); }
    void ObjektReloadReferenzen() override;
    void ObjektInitialisieren() override;

    /// Selects procedure row i (menu, list or label) and fills the grid again.
    void GesetzesvorlageWählen(int i);
    /// The client list from the session's client right.
    void MandantenLaden();
    /// The grid for the chosen client and procedure.
    void ProduktionsaufnahmeAnzeigen();
    /// A click on a grid row: activates or deactivates that record.
    void ZeileUmschalten();

    std::unique_ptr<Ui::frmDialog> ui;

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
