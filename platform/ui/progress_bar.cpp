// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/progress_bar.h"

#include "platform/ui/control_error.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>

namespace platform::ui
{

ProgressBar::ProgressBar(QWidget* parent)
    : ControlBase<QProgressBar>(parent)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setValue(int value)
{
    if (value < minimum() || value > maximum())
        throw controlError(InvalidPropertyValue);
    QProgressBar::setValue(value);
}

void ProgressBar::WertVormerken(int value)
{
    if (value < minimum() || value > maximum())
        throw controlError(InvalidPropertyValue);
    // The bar draws itself at once only while its updates are on.
    if (!updatesEnabled()) {
        QProgressBar::setValue(value);
        return;
    }
    // Off for the call and on again without asking for a paint (as setUpdatesEnabled would):
    // whether the bar is drawn anew is decided when the event loop comes to it, ahead of the
    // window's paint (a paint request has a lower priority than this event). A value set and
    // set back in between, as a check does for each of its sides, is drawn already then.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QProgressBar::setValue(value);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    if (!m_prüfungVorgemerkt) {
        m_prüfungVorgemerkt = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
}

void ProgressBar::customEvent(QEvent* event)
{
    if (event->type() != QEvent::User) {
        ControlBase<QProgressBar>::customEvent(event);
        return;
    }
    m_prüfungVorgemerkt = false;
    if (m_gezeichnet != jetzt())
        update();
}

void ProgressBar::paintEvent(QPaintEvent* event)
{
    ControlBase<QProgressBar>::paintEvent(event);
    // Only a paint of the whole bar leaves it showing its value everywhere.
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        m_gezeichnet = jetzt();
    else
        m_gezeichnet.reset();
}

void ProgressBar::BereichVormerken(int min, int max)
{
    if (!updatesEnabled()) {
        setRange(min, max);
        return;
    }
    setUpdatesEnabled(false);
    setRange(min, max);
    setUpdatesEnabled(true);
}

} // namespace platform::ui
