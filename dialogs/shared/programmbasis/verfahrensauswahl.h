// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;

namespace platform::ui
{
class Label;
class ListBox;
} // namespace platform::ui

namespace programmbasis
{

/// The procedure selector of the grid dialogs: one menu entry per procedure, a list of the
/// procedure names and a label with the current one. A left click on the label moves on to
/// the next procedure (after the last back to the first), a right click shows the list; exactly
/// one menu entry is checked, and the label shows the procedure that is current.
class Verfahrensauswahl final : public QObject
{
public:
    Verfahrensauswahl(platform::ui::Label* label,
        platform::ui::ListBox* liste,
        QList<QAction*> menü,
        std::function<void(int)> gewählt);

    /// Fills the list with the names, shows the menu entries of the rows and hides the others.
    void setzen(const QStringList& namen);
    /// Makes row i current; an index that names no row changes nothing.
    void wählen(int i);
    int aktuell() const { return m_aktuell; }
    int anzahl() const { return int(m_namen.size()); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    platform::ui::Label* m_label;
    platform::ui::ListBox* m_liste;
    QList<QAction*> m_menü;
    std::function<void(int)> m_gewählt;
    QStringList m_namen;
    int m_aktuell = 0;
};

} // namespace programmbasis
