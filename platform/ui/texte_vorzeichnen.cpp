// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/texte_vorzeichnen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRectF>
#include <QSet>
#include <QTabBar>
#include <QVariant>

namespace platform::ui
{

namespace
{

/// The property of a window whose texts have been drawn ahead: once per window.
constexpr const char* Vorgezeichnet = "tessaroTexteVorgezeichnet";

/// A control's text without the '&' that marks its access key ("&&" stands for one '&').
QString ohneKürzel(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        t += text.at(i);
    }
    return t;
}

} // namespace

void TexteVorzeichnen(QWidget* fenster)
{
    if (!fenster || !fenster->isVisible() || fenster->property(Vorgezeichnet).toBool())
        return;
    fenster->setProperty(Vorgezeichnet, true);
    // The window's pictures are 32-bit images: its glyphs are rendered for them.
    QImage bild(8, 8, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    QSet<QString> gezeichnet;
    const auto zeichnen = [&maler, &gezeichnet](const QWidget* w, const QString& text) {
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            return;
        const QString schlüssel = w->font().key() + QLatin1Char('\x1f') + text;
        if (gezeichnet.contains(schlüssel))
            return;
        gezeichnet.insert(schlüssel);
        maler.setFont(w->font());
        // As the style draws a control's text: laid out in a rectangle, which takes the font's
        // engine for common characters beside those of the text's scripts.
        maler.drawText(QRectF(0, 0, 4000, 400), Qt::AlignLeft | Qt::AlignTop, ohneKürzel(text));
    };
    const QList<QWidget*> kinder = fenster->findChildren<QWidget*>();
    for (const QWidget* w : kinder) {
        // A label of a shown page that is hidden yet (marks beside a list's rows) is shown with
        // the page's contents.
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (w->isVisible() || (w->parentWidget() && w->parentWidget()->isVisible()))
                zeichnen(w, l->text());
            continue;
        }
        if (!w->isVisible())
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            zeichnen(w, b->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            zeichnen(w, g->title());
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            zeichnen(w, c->currentText());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            zeichnen(w, e->echoMode() == QLineEdit::Normal ? e->text() : QString());
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                zeichnen(w, t->tabText(i));
        else if (const auto* m = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : m->actions())
                if (a->isVisible())
                    zeichnen(w, a->text());
    }
}

} // namespace platform::ui
