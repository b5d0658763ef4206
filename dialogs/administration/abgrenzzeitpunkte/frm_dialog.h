// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/raster_form.h"

#include <QMap>

#include <memory>
#include <vector>

namespace programmbasis
{
class Verfahrensauswahl;
}

namespace Ui
{
class frmDialog;
}

/// The cut-off times "Abgrenzzeitpunkte": the standing orders that cut off and send the messages
/// of each partner, per procedure and kind of job, activated with a start time and an interval
/// or deactivated by a click on their row.
class frmDialog final : public pflegeform::RasterForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Dauerauftrag"); }
    QString msDialogName() const override { return QStringLiteral("Abgrenzzeitpunkte"); }
    void ObjektInitialisieren() override;

    /// One procedure row: its name, its number in the structure table, the condition on the
    /// standing orders' identification and the partner's column of its acceptance office.
    struct Verfahren
    {
        QString name;
        QString code;
        QString davSpalte;
        qint32 nummer = 0;
        QString bedingung() const;
    };
    static std::vector<Verfahren> VerfahrenZeilen();
    /// The identification as the grid shows it: without a trailing "." + nine-digit code.
    static QString KennungAnzeige(const QString& kennung);

    /// Selects procedure row i (menu, list or label) and fills the grid again.
    void GesetzesvorlageWählen(int i);
    /// The grid for the current procedure and kind of job.
    void AbgrenzzeitpunkteAnzeigen();
    /// A click on a grid row: activates or deactivates that standing order.
    void ZeileUmschalten();

    std::unique_ptr<Ui::frmDialog> ui;

private:
    QList<QAction*> menüEinträge() const;
    QString jobArt() const;
    QString partnerText(const QString& art, qint32 objektNr);

    programmbasis::Verfahrensauswahl* m_auswahl = nullptr;
    std::vector<Verfahren> m_verfahren;
    QMap<qint32, QString> m_kassenGruppen;
    QMap<qint32, QString> m_krankenhausGruppen;
    QMap<qint32, QString> m_dav;
};
