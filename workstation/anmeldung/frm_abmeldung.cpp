// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/anmeldung/frm_abmeldung.h"

#include "workstation/anmeldung/logo_leiste.h"
#include "workstation/core/arbeitsplatz.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace workstation;

// Shows one small frameless window in two roles: the notice that the workstation is ending, and
// the progress display while a lost server connection is retried. The constructor builds the
// widgets once, and the show methods then only change text, colour and the visibility of "X". For
// a reconnect wait the caller runs warteOeffnen, then warteVersuch per try, then warteErfolg,
// whose timer closes the window. Giving up goes through cmdAbbruch_Click, which asks the shared
// Arbeitsplatz whether the session is back.
frmAbmeldung::frmAbmeldung(Arbeitsplatz& ap, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_ap(ap)
{
    setObjectName(QStringLiteral("frmAbmeldung"));
    setWindowTitle(QStringLiteral("Dialogarbeitsplatz im Tessaro Server"));
    auto* außen = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    außen->addWidget(Frame1);
    auto* innen = new QHBoxLayout(Frame1);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2_0"));
    Label2->setFixedWidth(12);
    // Without this the label would not paint its Window colour, and the strip set by farbe would
    // stay invisible.
    Label2->setAutoFillBackground(true);
    innen->addWidget(Label2);
    lblAbmeldegrund = new QLabel(Frame1);
    lblAbmeldegrund->setObjectName(QStringLiteral("lblAbmeldegrund_2"));
    lblAbmeldegrund->setMinimumWidth(360);
    lblAbmeldegrund->setWordWrap(true);
    innen->addWidget(lblAbmeldegrund, 1);
    cmdAbbruch = new QPushButton(QStringLiteral("X"), Frame1);
    cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
    cmdAbbruch->setFixedWidth(28);
    innen->addWidget(cmdAbbruch, 0, Qt::AlignTop);
    timUnload = new QTimer(this);
    timUnload->setInterval(1500);
    connect(cmdAbbruch, &QPushButton::clicked, this, &frmAbmeldung::cmdAbbruch_Click);
    connect(timUnload, &QTimer::timeout, this, &frmAbmeldung::timUnload_Timer);
    cmdAbbruch->hide();
    // The label behind the text takes the button face colour until a state colours it.
    QPalette p = Label2->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    Label2->setPalette(p);
    shpLogo = logoLeisteAnlegen(this, 0);
    adjustSize();
}

frmAbmeldung::~frmAbmeldung() = default;

void frmAbmeldung::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LogoLeisteAnordnen(shpLogo, height());
}

// Gives the text and the strip the same colour. For example, 0x800000 yields red 0, green 0, blue
// 128 (dark blue), and 0x8000 yields green 128 alone.
void frmAbmeldung::farbe(quint32 bgr)
{
    // Colour values hold blue, green and red from the high byte down.
    const QColor c(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
    QPalette t = lblAbmeldegrund->palette();
    t.setColor(QPalette::WindowText, c);
    lblAbmeldegrund->setPalette(t);
    QPalette h = Label2->palette();
    h.setColor(QPalette::Window, c);
    Label2->setPalette(h);
}

void frmAbmeldung::nachVorne()
{
    // The size must be settled before the move, because centring uses rect() and the text may just
    // have changed.
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
    raise();
    // Paints at once instead of waiting for the event loop, which a busy caller may not reach
    // soon.
    repaint();
}

void frmAbmeldung::abmeldungZeigen(const QString& grund)
{
    // A close still pending from warteErfolg would otherwise take this notice away after at most
    // 1.5 s.
    timUnload->stop();
    cmdAbbruch->hide();
    Frame1->setTitle(QString());
    lblAbmeldegrund->setText(QStringLiteral("Der Dialogarbeitsplatz wird beendet, da der Tessaro Server ") + grund
        + QStringLiteral(" wurde."));
    farbe(0x800000);
    nachVorne();
}

void frmAbmeldung::warteOeffnen()
{
    setEnabled(true);
    cmdAbbruch->show();
    Frame1->setTitle(QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
        + QLatin1Char(' '));
    nachVorne();
    cmdAbbruch->setFocus();
}

// Neither shows nor raises the window, so warteOeffnen has to come first. Try 3 with a limit of 20
// reads "Versuch: 3 von 20".
void frmAbmeldung::warteVersuch(int versuch, int grenze)
{
    lblAbmeldegrund->setText(QStringLiteral("Der Tessaro Server ist nicht erreichbar!\r\nVersuch: ")
        + QString::number(versuch) + QStringLiteral(" von ") + QString::number(grenze));
    farbe(0x800000);
    repaint();
}

void frmAbmeldung::warteErfolg()
{
    Frame1->setTitle(QString());
    cmdAbbruch->hide();
    lblAbmeldegrund->setText(QStringLiteral("Die Verbindung zum Server konnnte\r\nwiederhergestellt werden!"));
    farbe(0x8000);
    nachVorne();
    timUnload->start();
}

void frmAbmeldung::timUnload_Timer()
{
    // The timer is not single-shot and would fire again every 1.5 s.
    timUnload->stop();
    cmdAbbruch->hide();
    close();
}

void frmAbmeldung::cmdAbbruch_Click()
{
    if (m_ap.SessionAktuellPrüfen())
        return;
    // The session is checked again only after "Yes", since the connection may have returned while
    // the box was open; ServerNichtErreicht runs only if it is still lost.
    if (m_ap.meldung(
            QStringLiteral("Fehler: ") + m_ap.letzterFehler + QStringLiteral("\r\n\r\nDialogarbeitspaltz abbrechen?"),
            Mb::YesNo | Mb::Exclamation)
            == Mb::Yes
        && !m_ap.SessionAktuellPrüfen())
        m_ap.ServerNichtErreicht();
}
