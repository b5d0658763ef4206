// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fenster_rahmen.h"

#include "platform/ui/inhalt_rollen.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSet>
#include <QStyle>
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

/// Whether the watcher places the window: main forms and dialogs, not menus, tool tips or
/// other pop-ups.
bool platzierbar(const QObject* objekt)
{
    if (!objekt->isWidgetType())
        return false;
    const auto* fenster = static_cast<const QWidget*>(objekt);
    if (!fenster->isWindow())
        return false;
    const Qt::WindowType art = fenster->windowType();
    return art == Qt::Window || art == Qt::Dialog;
}

/// Places each window the program shows on its screen, and again whenever it is moved or
/// resized while shown (a form that grows after its start, a position the program sets later,
/// the frame the window system adds once it has mapped the window).
class BildschirmWächter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if ((art != QEvent::Show && art != QEvent::Move && art != QEvent::Resize) || !platzierbar(objekt))
            return false;
        auto* fenster = static_cast<QWidget*>(objekt);
        if (art == QEvent::Show)
            FensterAufBildschirm(fenster);
        else if (!fenster->isVisible())
            return false;
        später(fenster);
        return false;
    }

private:
    /// Once the events of the moment are handled: one placement however many moves came.
    void später(QWidget* fenster)
    {
        if (m_wartend.contains(fenster))
            return;
        m_wartend.insert(fenster);
        QTimer::singleShot(0, this, [this, ziel = QPointer<QWidget>(fenster), schlüssel = fenster] {
            m_wartend.remove(schlüssel);
            if (ziel && ziel->isVisible())
                FensterAufBildschirm(ziel);
        });
    }

    QSet<const QWidget*> m_wartend;
};

/// The title bar and borders the window system adds. While a window is being shown and the
/// window system has not mapped it yet they are not known: a window with a title bar is given
/// room for one as the style draws it, so that the title bar it gets lies on the screen too.
QMargins rahmenRänder(const QWidget* fenster)
{
    const QRect rahmen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    const QMargins ränder(innen.left() - rahmen.left(),
        innen.top() - rahmen.top(),
        rahmen.right() - innen.right(),
        rahmen.bottom() - innen.bottom());
    const bool ungezeichnet = fenster->isVisible() && !fenster->testAttribute(Qt::WA_Mapped);
    if (!ränder.isNull() || !ungezeichnet || fenster->windowFlags().testFlag(Qt::FramelessWindowHint))
        return ränder;
    const int rand = fenster->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, fenster);
    const int titel = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
    return QMargins(rand, titel + rand, rand, rand);
}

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
    const QRect innen = fenster->geometry();
    const QMargins ränder = rahmenRänder(fenster);
    const QRect rahmen = innen.marginsAdded(ränder);
    const QSize platz(
        bereich.width() - ränder.left() - ränder.right(), bereich.height() - ränder.top() - ränder.bottom());
    // A form that scrolls its controls may become smaller than the size it fixed for itself: on
    // a screen too small for that size its frame would otherwise reach past the screen's edge.
    auto* rollen = fenster->findChild<InhaltRollen*>(QString(), Qt::FindDirectChildrenOnly);
    if (rollen && (fenster->minimumWidth() > platz.width() || fenster->minimumHeight() > platz.height()))
        fenster->setMinimumSize(std::min(fenster->minimumWidth(), std::max(0, platz.width())),
            std::min(fenster->minimumHeight(), std::max(0, platz.height())));
    QSize größe(std::max(fenster->minimumWidth(), std::min(innen.width(), platz.width())),
        std::max(fenster->minimumHeight(), std::min(innen.height(), platz.height())));
    // Made lower, a form scrolls its controls: wider by its vertical scroll bar where the screen
    // has room, so that the bar covers none of them and no horizontal bar is needed.
    if (rollen && größe.height() < innen.height())
        größe.setWidth(std::max(größe.width(), std::min(platz.width(), rollen->breiteOhneWaagerecht(größe.height()))));
    if (rollen && größe.width() > fenster->maximumWidth())
        fenster->setMaximumWidth(größe.width());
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
    // Moved by its client area: `move` places the frame as far as the window system has told
    // it, and a frame not known yet is reckoned with as room for it.
    const QPoint innenZiel(links + ränder.left(), oben + ränder.top());
    if (innenZiel != fenster->geometry().topLeft())
        fenster->move(innenZiel - (fenster->geometry().topLeft() - fenster->pos()));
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
