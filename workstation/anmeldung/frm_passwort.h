// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class frmPasswort;
}

namespace workstation
{
class Arbeitsplatz;
}

/// The password window: the old password, the new one and its confirmation. "&Übernehmen"
/// changes the password at the server (`SessionPasswordÄndern`), "&Abbrechen" and "Stammdaten"
/// (program 214, shown only when "RZ Stammdaten" lies in the program folder) close it.
class frmPasswort : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPasswort)

public:
    /// The change state the login waits for: 0 waiting, 1 changed, -1 cancelled.
    enum Status { Wartet = 0, Geaendert = 1, Abgebrochen = -1 };

    explicit frmPasswort(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmPasswort() override;

    /// The standard-password warning fills in the old password.
    void altesKennwortSetzen(const QString& kennwort);
    void stammdatenVerbergen();
    int status() const { return m_status; }
    /// The new password after a change; the caller clears it once taken.
    QString neuesKennwort() const { return m_neu; }

    void cmdÜbernehmen_Click();
    void cmdAbbrechen_Click();
    void cmdStammdaten_Click();

private:
    std::unique_ptr<Ui::frmPasswort> ui;
    workstation::Arbeitsplatz& m_ap;
    int m_status = Wartet;
    QString m_neu;
};
