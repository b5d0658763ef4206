// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace workstation
{
class Arbeitsplatz;
class Werkzeugleiste;

/// Whether a client right text names a client: "ALL" for all (number 0), else the number among
/// its client numbers (MandantenRechtLesen: ">3" names 3, not 31).
bool mandantBerechtigt(const QString& recht, qint32 nummer);
} // namespace workstation

/// `frmSessionManager`: the workstation's own session, read-only: user, session number, the
/// registered dialogs, the rights and the hospitals the user may see. Closing hides it.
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
    /// The registered dialogs, as the workstation lists them; while the window is shown the
    /// list follows every registration within a second.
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
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void aufbauen();
    void menüAufbauen(QVBoxLayout* haupt);
    QString alleText() const;
    /// The session member behind rights check box i (two per area: show, change).
    QString rechtMitglied(size_t i) const;
    /// A click on a rights check box: the box goes back to its session member.
    void rechtZurücksetzen(size_t i);
    void hilfe(const QString& seite);
    /// Runs the handler of a control; a numbered error shows its message.
    void ereignis(const std::function<void()>& handler);

    workstation::Arbeitsplatz& m_ap;
    workstation::Werkzeugleiste* ToolObjekt = nullptr;
    QTabWidget* sstBenutzer = nullptr;
    QLineEdit* txtKennung = nullptr;
    QLineEdit* txtNameVorname = nullptr;
    QLineEdit* txtSessionNummer = nullptr;
    QListWidget* lstDialoge = nullptr;
    std::array<QCheckBox*, 18> chkRecht {};
    std::array<bool, 18> m_rechtWerte {};
    std::array<QCheckBox*, 9> chkKrankenhaus {};
    QScrollBar* vsKrankenhaus = nullptr;
    QStatusBar* StatusBar2 = nullptr;
    QTimer* m_dialogeFolgen = nullptr;
    std::vector<Krankenhaus> m_liste; ///< element 0: all hospitals
    int m_position = 1;
};
