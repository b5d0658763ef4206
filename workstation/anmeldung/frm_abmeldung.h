// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/anmeldung/logo_leiste.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace workstation
{
class Arbeitsplatz;
}

/// The logoff notice "Dialogarbeitsplatz im Tessaro Server": the reason the workstation ends,
/// and the window of the reconnect wait (the try shown, the button "X" to give up).
class frmAbmeldung : public QWidget
{
public:
    explicit frmAbmeldung(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmAbmeldung() override;
    Q_DISABLE_COPY_MOVE(frmAbmeldung)

    /// The notice: "Der Dialogarbeitsplatz wird beendet, da der Tessaro Server " + reason +
    /// " wurde." in dark blue, without "X".
    void abmeldungZeigen(const QString& grund);
    /// The reconnect wait: opened with "X" and the time in the frame, each try, and the
    /// connection back (the window then closes itself after 1.5 s).
    void warteOeffnen();
    void warteVersuch(int versuch, int grenze);
    void warteErfolg();

    /// "X": asks whether to give up while the session is still lost.
    void cmdAbbruch_Click();
    void timUnload_Timer();

    QLabel* lblAbmeldegrund;
    QLabel* Label2;
    QPushButton* cmdAbbruch;
    QGroupBox* Frame1;
    QTimer* timUnload;
    /// The logo bar along the left edge, laid out again with every size change.
    workstation::LogoLeiste shpLogo {};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void farbe(quint32 bgr);
    void nachVorne();

    workstation::Arbeitsplatz& m_ap;
};
