// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fenster_rahmen.h"

#include "platform/ui/inhalt_rollen.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace platform::ui
{

namespace
{

/// The field's style with another character for hidden input.
class KennwortStil final : public QProxyStyle
{
public:
    explicit KennwortStil(QChar zeichen)
        : m_zeichen(zeichen)
    { }
    int styleHint(
        StyleHint hinweis, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* rückgabe) const override
    {
        if (hinweis == SH_LineEdit_PasswordCharacter)
            return m_zeichen.unicode();
        return QProxyStyle::styleHint(hinweis, option, widget, rückgabe);
    }

private:
    QChar m_zeichen;
};

/// Places each window the program shows on its screen.
class BildschirmWächter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Show || !objekt->isWidgetType())
            return false;
        auto* fenster = static_cast<QWidget*>(objekt);
        if (!fenster->isWindow())
            return false;
        const Qt::WindowType art = fenster->windowType();
        if (art != Qt::Window && art != Qt::Dialog)
            return false;
        FensterAufBildschirm(fenster);
        // The frame is known once the window system has mapped the window.
        QTimer::singleShot(0, fenster, [ziel = QPointer<QWidget>(fenster)] {
            if (ziel && ziel->isVisible())
                FensterAufBildschirm(ziel);
        });
        return false;
    }
};

} // namespace

void FensterAufBildschirm(QWidget* fenster)
{
    if (!fenster || !fenster->isWindow())
        return;
    QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect bereich = bildschirm->availableGeometry();
    if (fenster->isMaximized() || fenster->isFullScreen() || bereich.isEmpty())
        return;
    // The title bar and borders the window system adds (none before the window is mapped).
    const QRect rahmen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    const QMargins ränder(innen.left() - rahmen.left(),
        innen.top() - rahmen.top(),
        rahmen.right() - innen.right(),
        rahmen.bottom() - innen.bottom());
    const QSize platz(
        bereich.width() - ränder.left() - ränder.right(), bereich.height() - ränder.top() - ränder.bottom());
    QSize größe(std::max(fenster->minimumWidth(), std::min(innen.width(), platz.width())),
        std::max(fenster->minimumHeight(), std::min(innen.height(), platz.height())));
    // Made lower, a form scrolls its controls: wider by its vertical scroll bar where the screen
    // has room, so that the bar covers none of them and no horizontal bar is needed.
    auto* rollen = fenster->findChild<InhaltRollen*>(QString(), Qt::FindDirectChildrenOnly);
    if (rollen && größe.height() < innen.height())
        größe.setWidth(std::max(größe.width(), std::min(platz.width(), rollen->breiteOhneWaagerecht(größe.height()))));
    if (größe != innen.size()) {
        if (rollen)
            rollen->einpassen(größe);
        else
            fenster->resize(größe);
    }
    const int breite = größe.width() + ränder.left() + ränder.right();
    const int höhe = größe.height() + ränder.top() + ränder.bottom();
    // Too large even so: its top left corner (the title bar) stays on the screen.
    const int links = std::max(bereich.left(), std::min(rahmen.left(), bereich.right() + 1 - breite));
    const int oben = std::max(bereich.top(), std::min(rahmen.top(), bereich.bottom() + 1 - höhe));
    if (links != rahmen.left() || oben != rahmen.top())
        fenster->move(links, oben);
}

void FensterImmerAufBildschirm()
{
    static QPointer<BildschirmWächter> wächter;
    if (wächter || !qApp)
        return;
    wächter = new BildschirmWächter(qApp);
    qApp->installEventFilter(wächter);
}

void OhneMaximierenKnopf(QWidget* fenster)
{
    const bool sichtbar = fenster->isVisible();
    fenster->setWindowFlags(fenster->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (sichtbar)
        fenster->show();
}

void KennwortZeichenSetzen(QLineEdit* feld, QChar zeichen)
{
    auto* stil = new KennwortStil(zeichen);
    stil->setParent(feld);
    feld->setStyle(stil);
}

} // namespace platform::ui
