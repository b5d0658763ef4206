// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/fenster/hauptfenster_tabellen.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QToolBar>

#include <functional>
#include <map>

class QAction;
class QMenu;

namespace workstation
{

class Arbeitsplatz;

/// A label that reports mouse presses with their button (the programs' MouseDown on labels).
class KlickLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KlickLabel)

public:
    explicit KlickLabel(const QString& text, QWidget* parent = nullptr);
    /// Presses the label with a button, as a test or the keyboard does.
    void klicken(Qt::MouseButton knopf = Qt::LeftButton) { Q_EMIT geklickt(knopf); }

Q_SIGNALS:
    void geklickt(Qt::MouseButton knopf);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

/// A filled shape whose colour is a platform colour number (Farbe::…).
class Lampe : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Lampe)

public:
    explicit Lampe(QWidget* parent = nullptr, bool rund = true);
    qint32 farbe() const { return m_farbe; }
    void setFarbe(qint32 farbe);

private:
    qint32 m_farbe = 0;
    bool m_rund;
};

/// The Qt colour of a platform colour number.
QColor plattformFarbe(qint32 farbe);

/// A toolbar whose buttons are addressed by their 1-based position, separators included; a
/// click reports the position.
class Werkzeugleiste : public QToolBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Werkzeugleiste)

public:
    Werkzeugleiste(const QString& name, const std::vector<Leistenknopf>& knöpfe, QWidget* parent = nullptr);
    /// The button at a position (nullptr outside 1 … Count).
    QAction* knopf(int position) const;
    int anzahl() const { return int(m_knöpfe.size()); }
    /// Clicks the button at a position the way the user does (only visible, enabled buttons).
    void klicken(int position);
    /// Removes every button (the window's unload).
    void leeren();

Q_SIGNALS:
    void knopfGeklickt(int position);

private:
    std::map<int, QAction*> m_knöpfe;
};

/// The "Client Update" submenu of both main windows' program menu. Its entries call the
/// workstation's client-update routines, and each opening of `programmMenü` refreshes their
/// captions and enabled states first. The entries are entered into `einträge` by name;
/// `nachVersorgen` receives the answer of `ClientVersorgen`, `nachLocalAppData` runs after either
/// LocalAppData switch.
void clientUpdateMenüAufbauen(QMenu* programmMenü,
    Arbeitsplatz& ap,
    QHash<QString, QAction*>& einträge,
    std::function<void(bool geplant)> nachVersorgen = {},
    std::function<void()> nachLocalAppData = {});

/// Runs an event handler of a window: a server error ends it with the run time's error message
/// ("Fehler <number>: <text>") instead of reaching Qt's event loop, which would end the program.
void ereignisAusführen(Arbeitsplatz& ap, const std::function<void()>& handler);

/// A program of the installation in a folder: the Linux file (without ".exe") or the file with
/// the name as written. Empty when neither exists.
QString programmDatei(const QString& ordner, const QString& name);

/// The notices of a help page that is not installed and of a file, folder or address that no
/// program of the desktop opens.
QString hilfeseiteFehltText(const QString& seite);
QString keinProgrammText(const QString& pfad);

/// Places a window's frame, title bar included, at the top left corner of its screen's free area.
void rahmenObenLinks(QWidget* fenster);

/// The about box of the dialog framework, modeless; loaded on first use with the installation's
/// settings of the session and the program folder's logo files.
void InfoZeigen(Arbeitsplatz& ap);
/// Unloads the about box when it is loaded (the end of the workstation).
void InfoEntladen();

/// Writes the user name remembered before a maintenance login back as the client
/// configuration's `UserName`, once.
void GemerktenBenutzerZurückschreiben(Arbeitsplatz& ap);

} // namespace workstation
