// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/anmeldung/logo_leiste.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui
{
class frmStationSetup;
}
namespace framework::base
{
class ClntKonfig;
}

namespace tools::station_setup
{

/// The protocol list of the window, in its order; the code is the text before the ";".
const QStringList& protokollListe();

/// The entry shown for a stored protocol: the first entry from the second on whose beginning,
/// as long as the stored value, equals it (case-sensitive); 0 ("<keine Zuordnung>") for an
/// empty value or when none does.
int protokollEintrag(const QString& gespeichert);

/// `frmStationSetup` ("TS Dialogarbeitsplatz Konfiguration"): the server name, the transport
/// protocol and the automatic update of one workstation installation, written into its client
/// configuration file.
class frmStationSetup : public QWidget
{
public:
    explicit frmStationSetup(framework::base::ClntKonfig& konfig, QWidget* parent = nullptr);
    ~frmStationSetup() override;

    void Form_Load();
    /// "Speichern".
    void Speichern();

    Ui::frmStationSetup& ui() { return *m_ui; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    framework::base::ClntKonfig& m_konfig;
    std::unique_ptr<Ui::frmStationSetup> m_ui;
    workstation::LogoLeiste m_leiste {};
    /// A stored protocol the list does not hold (CORBASSL, HTTP, HTTPS, other spellings):
    /// kept on save while "<keine Zuordnung>" stays chosen.
    QString m_ungelistetesProtokoll;
};

} // namespace tools::station_setup
