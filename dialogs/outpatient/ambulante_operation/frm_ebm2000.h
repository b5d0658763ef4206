// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace Ui
{
class EBM2000;
}

namespace framework::base
{
class Schluessel;
}

namespace ambo
{

/// The EBM fee catalogue (key directory "EBM2000PLUS"): every fee number with its points,
/// addition, fixed amount and text, sorted by number, and a search by number. It only shows
/// entries, beside the main form.
class frmEBM2000 final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmEBM2000(QWidget* parent = nullptr);
    ~frmEBM2000() override;

    /// Shows the form without blocking; loads the catalogue at the first call.
    void Anzeigen();
    /// The entries (key, Daten1, Daten2, Daten3, Bezeichnung) by key; the directory comes from
    /// the process-wide object cache, so a directory the program has loaded is not loaded again.
    QList<QStringList> KatalogLaden();
    void KatalogAnzeigen(const QList<QStringList>& einträge);
    void cmbEBMSuchen_Click();
    void cmdBinLaden_Click();

    std::unique_ptr<Ui::EBM2000> ui;

private:
    std::shared_ptr<framework::base::Schluessel> m_tabelle;
    QMap<QString, QStringList> m_einträge;
    bool m_geladen = false;
};

} // namespace ambo
