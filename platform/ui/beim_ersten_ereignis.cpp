// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/beim_ersten_ereignis.h"

#include <QWidget>

#include <utility>

namespace platform::ui
{

namespace
{

// Being a child of the widget it watches, it needs no owner of its own.
class Wartender final : public QObject
{
public:
    Wartender(QWidget* ziel, QEvent::Type art, std::function<void()> routine)
        : QObject(ziel)
        , m_art(art)
        , m_routine(std::move(routine))
    {
        ziel->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The routine is emptied before it runs, so an event of the same type raised from within
        // it cannot start it again.
        if (ereignis->type() == m_art && m_routine) {
            objekt->removeEventFilter(this);
            std::exchange(m_routine, {})();
            // Deletion waits for the event loop, as this object's own filter is still running.
            deleteLater();
        }
        return false;
    }

private:
    const QEvent::Type m_art;
    std::function<void()> m_routine;
};

} // namespace

QObject* BeimErstenEreignis(QWidget* ziel, QEvent::Type art, std::function<void()> routine)
{
    return new Wartender(ziel, art, std::move(routine));
}

} // namespace platform::ui
