// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/fenster_bausteine.h"

#include "workstation/arbeitsplatz_aktionen.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace workstation
{

KlickLabel::KlickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{ }

void KlickLabel::mousePressEvent(QMouseEvent* event)
{
    // The signal carries the button, so receivers can tell left from right clicks. Directly
    // connected slots run before QLabel handles the press, so they must not delete the label.
    Q_EMIT geklickt(event->button());
    QLabel::mousePressEvent(event);
}

QColor plattformFarbe(qint32 farbe)
{
    // Any negative value stands for the palette's button colour and is never split into channels.
    if (farbe < 0)
        return QApplication::palette().color(QPalette::Button);
    // Red sits in the lowest byte and blue in the third: 0x0000FF gives pure red, 0xFF0000 pure
    // blue.
    return QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
}

Lampe::Lampe(QWidget* parent, bool rund)
    : QFrame(parent)
    , m_rund(rund)
{
    setFixedSize(16, 16);
    setFarbe(Farbe::Grün);
}

void Lampe::setFarbe(qint32 farbe)
{
    m_farbe = farbe;
    const QColor c = plattformFarbe(farbe);
    // A radius of 7 on the fixed 16-pixel square makes the lamp look round; 0 leaves it square.
    setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2; border-radius: %3px;")
                      .arg(c.name(), c.darker(150).name())
                      .arg(m_rund ? 7 : 0));
}

QIcon bildAusListe(int index)
{
    // The pictures are the workstation's own: a coloured tile with the image number.
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Steps of 47 degrees keep neighbouring numbers apart in hue, and the modulo wraps them: index
    // 8 gives 376 and so hue 16.
    p.setBrush(QColor::fromHsv((index * 47) % 360, 140, 210));
    p.setPen(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QString::number(index));
    return QIcon(bild);
}

Werkzeugleiste::Werkzeugleiste(const QString& name, const std::vector<Leistenknopf>& knöpfe, QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    for (const Leistenknopf& k : knöpfe) {
        QAction* a = nullptr;
        if (k.anfangs == Anfangs::Trenner) {
            a = addSeparator();
        } else {
            a = addAction(k.bild > 0 ? bildAusListe(k.bild) : QIcon(), QString());
            a->setToolTip(QString::fromUtf8(k.tooltip));
            a->setVisible(k.anfangs == Anfangs::Sichtbar || k.anfangs == Anfangs::NachAMD);
            // The lambda outlives the loop, so it captures a copy of the number and not the
            // reference k.
            const int position = k.position;
            connect(a, &QAction::triggered, this, [this, position] { Q_EMIT knopfGeklickt(position); });
        }
        a->setObjectName(name + QStringLiteral("_") + QString::number(k.position));
        // Separators are entered too, so knopf() finds them. A repeated position replaces the
        // earlier entry in the lookup, although the earlier action stays on the bar.
        m_knöpfe[k.position] = a;
    }
}

QAction* Werkzeugleiste::knopf(int position) const
{
    const auto it = m_knöpfe.find(position);
    return it == m_knöpfe.end() ? nullptr : it->second;
}

void Werkzeugleiste::klicken(int position)
{
    QAction* a = knopf(position);
    if (!a)
        return;
    // Separators have no triggered connection, so the signal is emitted here directly, without the
    // visibility check that buttons get.
    if (a->isSeparator()) {
        Q_EMIT knopfGeklickt(position);
        return;
    }
    if (a->isVisible() && a->isEnabled())
        a->trigger();
}

void Werkzeugleiste::leeren()
{
    clear();
    // Without this, knopf() would go on handing out actions that are no longer on the bar.
    m_knöpfe.clear();
}

} // namespace workstation
