// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programmbasis/verfahrensauswahl.h"

#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"

#include <QAction>
#include <QMouseEvent>

namespace programmbasis
{

// Keeps a menu, a list and a label in step on one current procedure. Menu entries, label clicks
// and list clicks all end in wählen, which updates the index, check marks and caption and then
// calls the callback. setzen replaces the names but leaves index, caption and check marks alone
// until the next wählen.
Verfahrensauswahl::Verfahrensauswahl(
    platform::ui::Label* label, platform::ui::ListBox* liste, QList<QAction*> menü, std::function<void(int)> gewählt)
    : QObject(label)
    , m_label(label)
    , m_liste(liste)
    , m_menü(std::move(menü))
    , m_gewählt(std::move(gewählt))
{
    m_label->installEventFilter(this);
    for (int i = 0; i < m_menü.size(); ++i) {
        m_menü[i]->setCheckable(true);
        platform::ui::AktionVerbinden(m_menü[i], this, [this, i] { wählen(i); });
    }
    connect(m_label, &platform::ui::Label::Click, this, [this] {
        // With three names, index 2 is followed by 0, since 3 is not below 3.
        if (!m_namen.isEmpty())
            wählen(m_aktuell + 1 < anzahl() ? m_aktuell + 1 : 0);
    });
    connect(m_liste, &platform::ui::ListBox::Click, this, [this] {
        const int i = m_liste->ListIndex();
        // Hidden here as well, because wählen returns early for index -1 and would leave the list
        // open.
        m_liste->setVisible(false);
        wählen(i);
    });
}

void Verfahrensauswahl::setzen(const QStringList& namen)
{
    m_namen = namen;
    m_liste->Clear();
    for (const QString& n : namen)
        m_liste->AddItem(n);
    for (int i = 0; i < m_menü.size(); ++i)
        m_menü[i]->setVisible(i < namen.size());
}

void Verfahrensauswahl::wählen(int i)
{
    if (i < 0 || i >= anzahl())
        return;
    m_aktuell = i;
    // Triggering a checkable action toggles it, so choosing the current entry again would uncheck
    // it without this loop.
    for (int k = 0; k < m_menü.size(); ++k)
        m_menü[k]->setChecked(k == i);
    m_label->setCaption(m_namen[i]);
    m_liste->setVisible(false);
    if (m_gewählt)
        m_gewählt(i);
}

bool Verfahrensauswahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_label && ereignis->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
        m_liste->setVisible(true);
        m_liste->raise();
        // Consumes the press, so the label itself does not handle it.
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace programmbasis
