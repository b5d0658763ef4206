// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/pruefung_rahmen.h"

#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

#include <algorithm>

namespace uebersichten
{

namespace
{

// Shows the progress of a re-check run as three bars with counters. The constructor builds the
// rows hidden, `beginnen` sets the total and shows the frame, `stand` is called as the run
// advances, and `beenden` hides it again. The total in `m_gesamt` is shared: `beginnen` stores it
// and `stand` writes it behind each count, as in "3(8)".
QString zähler(int k, int n)
{
    return QString::number(k) + QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
}

} // namespace

PrüfungsRahmen::PrüfungsRahmen(QWidget* eltern)
    : Frame(eltern)
{
    setObjectName(QStringLiteral("frmPrüfung"));
    setCaption(QStringLiteral("Prüfung"));
    setAutoFillBackground(true);
    resize(330, 106);
    const char* titel[] = {"gesamt", "ok", "fehlerhaft"};
    const char* balken[] = {"prgPrüfungFortschritt", "prgOK", "prgFehler"};
    const char* zahlen[] = {"lblGes", "lblOK", "lblFehler"};
    // Addresses of the members, so that the loop below can fill them; the five arrays run in step,
    // and index i means the same row in each.
    platform::ui::ProgressBar** b[] = {&prgPrüfungFortschritt, &prgOK, &prgFehler};
    platform::ui::Label** z[] = {&lblGes, &lblOK, &lblFehler};
    for (int i = 0; i < 3; ++i) {
        auto* l = new platform::ui::Label(this);
        l->setCaption(QString::fromUtf8(titel[i]));
        l->setGeometry(10, 24 + i * 26, 70, 18);
        *b[i] = new platform::ui::ProgressBar(this);
        (*b[i])->setObjectName(QString::fromUtf8(balken[i]));
        (*b[i])->setGeometry(84, 24 + i * 26, 160, 16);
        *z[i] = new platform::ui::Label(this);
        (*z[i])->setObjectName(QString::fromUtf8(zahlen[i]));
        (*z[i])->setGeometry(250, 24 + i * 26, 74, 18);
        (*z[i])->setCaption(QStringLiteral("0(0)"));
    }
    hide();
}

void PrüfungsRahmen::beginnen(int n)
{
    // A negative total counts as 0.
    m_gesamt = std::max(n, 0);
    for (platform::ui::ProgressBar* b : {prgPrüfungFortschritt, prgOK, prgFehler}) {
        b->setMin(0);
        // One more than the total keeps the range from being empty at n = 0. With n = 8 the bar
        // ends at 9, so message 8 leaves it just short of full until `beenden`.
        b->setMax(m_gesamt + 1);
        b->setValue(0);
    }
    for (platform::ui::Label* l : {lblGes, lblOK, lblFehler})
        l->setCaption(zähler(0, m_gesamt));
    show();
    raise();
    // Paints at once, without waiting for the event loop, which may not run while the caller
    // works.
    repaint();
}

void PrüfungsRahmen::stand(int j, int ok, int fehlerhaft)
{
    // The bars are capped at their maximum; the counters below show the numbers as passed.
    prgPrüfungFortschritt->setValue(std::min(j, prgPrüfungFortschritt->Max()));
    prgOK->setValue(std::min(ok, prgOK->Max()));
    prgFehler->setValue(std::min(fehlerhaft, prgFehler->Max()));
    lblGes->setCaption(zähler(j, m_gesamt));
    lblOK->setCaption(zähler(ok, m_gesamt));
    lblFehler->setCaption(zähler(fehlerhaft, m_gesamt));
    repaint();
}

void PrüfungsRahmen::beenden()
{
    prgPrüfungFortschritt->setValue(prgPrüfungFortschritt->Max());
    hide();
}

} // namespace uebersichten
