// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTabWidget;

namespace workstation
{
class Arbeitsplatz;

/// Whether a client right text names a client: ">ALL" for all (number 0), else ">" + number as
/// a whole number (">3" names 3, not 31).
bool mandantBerechtigt(const QString& recht, qint32 nummer);
} // namespace workstation

/// `frmSessionManager`: the workstation's own session, read-only: user, session number, the
/// registered dialogs, the rights and the hospitals the user may see.
class frmSessionManager : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSessionManager)

public:
    explicit frmSessionManager(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmSessionManager() override;

    void BenutzerLesen();
    void KrankenhäuserLesen();
    void KrankenhausSeiteAnzeigen();
    void KrankenhausAuswahlMerken();
    /// The registered dialogs, as the workstation lists them.
    void DialogeAnzeigen();

    struct Krankenhaus
    {
        qint32 nummer = 0;
        QString ik;
        QString name;
        bool berechtigt = false;
    };
    const std::vector<Krankenhaus>& krankenhäuser() const { return m_liste; }

    /// The nine right areas with their session members.
    static const std::array<std::pair<const char*, const char*>, 9>& rechte();

protected:
    bool event(QEvent* event) override;

private:
    void aufbauen();
    QString alleText() const;

    workstation::Arbeitsplatz& m_ap;
    QTabWidget* sstBenutzer = nullptr;
    QLineEdit* txtKennung = nullptr;
    QLineEdit* txtNameVorname = nullptr;
    QLineEdit* txtSessionNummer = nullptr;
    QListWidget* lstDialoge = nullptr;
    std::array<QCheckBox*, 18> chkRecht {};
    std::array<QCheckBox*, 9> chkKrankenhaus {};
    QScrollBar* vsKrankenhaus = nullptr;
    std::vector<Krankenhaus> m_liste; ///< element 0: all hospitals
    int m_position = 1;
};
