// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/nach_dem_ersten_bild.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace framework::dialog
{

namespace
{

class Wartender final : public QObject
{
public:
    Wartender(QWidget* fenster, std::function<void()> tun)
        : QObject(fenster)
        , m_tun(std::move(tun))
    {
        fenster->installEventFilter(this);
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && m_tun) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, objekt, std::exchange(m_tun, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_tun;
};

} // namespace

QObject* NachDemErstenBild(QWidget* fenster, std::function<void()> tun)
{
    return new Wartender(fenster, std::move(tun));
}

} // namespace framework::dialog
