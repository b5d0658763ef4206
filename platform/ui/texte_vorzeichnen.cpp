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
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QTabBar>
#include <QTextLayout>
#include <QVariant>

#include <climits>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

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

/// The texts gathered for one font so far.
struct Sammlung
{
    QFont schrift;
    QStringList texte;
    QSet<QString> gesehen;
};

/// The window's controls' texts as its first paint draws them, gathered per font.
class Sammler
{
public:
    void aufnehmen(const QWidget* w, const QString& text)
    {
        if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
            return;
        Sammlung& s = sammlungFür(w->font());
        if (s.gesehen.contains(text))
            return;
        s.gesehen.insert(text);
        s.texte.append(ohneKürzel(text));
    }

    QList<VorzuzeichnendeTexte> ergebnis() const
    {
        QList<VorzuzeichnendeTexte> liste;
        liste.reserve(m_sammlungen.size());
        for (const Sammlung& s : m_sammlungen)
            liste.append({s.schrift, s.texte});
        return liste;
    }

private:
    /// A window has a few fonts: the list is searched, the last one found first. A font is told
    /// by comparing it, not by its key text, which is built anew at each call.
    Sammlung& sammlungFür(const QFont& schrift)
    {
        if (m_letzte < m_sammlungen.size() && m_sammlungen[m_letzte].schrift == schrift)
            return m_sammlungen[m_letzte];
        for (qsizetype i = 0; i < m_sammlungen.size(); ++i)
            if (m_sammlungen[i].schrift == schrift) {
                m_letzte = i;
                return m_sammlungen[i];
            }
        m_letzte = m_sammlungen.size();
        m_sammlungen.append({schrift, {}, {}});
        return m_sammlungen.last();
    }

    QList<Sammlung> m_sammlungen;
    qsizetype m_letzte = 0;
};

} // namespace

namespace
{

/// The texts of the controls of `fenster` that `sichtbar` counts as shown.
template <class Sichtbar> QList<VorzuzeichnendeTexte> texteSammeln(const QWidget* fenster, Sichtbar sichtbar)
{
    Sammler sammler;
    const QList<QWidget*> kinder = fenster->findChildren<QWidget*>();
    for (const QWidget* w : kinder) {
        // A label of a shown page that is hidden yet (marks beside a list's rows) is shown with
        // the page's contents.
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (sichtbar(w) || (w->parentWidget() && sichtbar(w->parentWidget())))
                sammler.aufnehmen(w, l->text());
            continue;
        }
        if (!sichtbar(w))
            continue;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            sammler.aufnehmen(w, b->text());
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            sammler.aufnehmen(w, g->title());
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            sammler.aufnehmen(w, c->currentText());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            sammler.aufnehmen(w, e->echoMode() == QLineEdit::Normal ? e->text() : QString());
        else if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                sammler.aufnehmen(w, t->tabText(i));
        else if (const auto* m = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : m->actions())
                if (a->isVisible())
                    sammler.aufnehmen(w, a->text());
    }
    return sammler.ergebnis();
}

/// Draws the texts one at a time into a picture of its own, which goes with the last.
class Zeichner
{
public:
    explicit Zeichner(QList<VorzuzeichnendeTexte> liste)
        : m_liste(std::move(liste))
        // The window's pictures are 32-bit images: its glyphs are rendered for them.
        , m_bild(8, 8, QImage::Format_ARGB32_Premultiplied)
    {
        m_bild.fill(Qt::transparent);
        m_maler.begin(&m_bild);
    }

    /// Draws the next text; false when none was left.
    bool nächster()
    {
        while (m_schrift < m_liste.size() && m_text >= m_liste[m_schrift].texte.size()) {
            ++m_schrift;
            m_text = 0;
        }
        if (m_schrift >= m_liste.size())
            return false;
        const VorzuzeichnendeTexte& t = m_liste[m_schrift];
        if (m_text == 0)
            m_maler.setFont(t.schrift);
        // As the style draws a control's text: laid out in a rectangle, which takes the font's
        // engine for common characters beside those of the text's scripts.
        m_maler.drawText(QRectF(0, 0, 4000, 400), Qt::AlignLeft | Qt::AlignTop, t.texte[m_text]);
        ++m_text;
        return true;
    }

private:
    QList<VorzuzeichnendeTexte> m_liste;
    QImage m_bild;
    QPainter m_maler;
    qsizetype m_schrift = 0;
    qsizetype m_text = 0;
};

/// Draws the texts into a picture of its own and drops it.
void zeichnen(const QList<VorzuzeichnendeTexte>& liste)
{
    Zeichner z(liste);
    while (z.nächster()) { }
}

} // namespace

QList<VorzuzeichnendeTexte> TexteZumVorzeichnen(const QWidget* fenster)
{
    return texteSammeln(fenster, [](const QWidget* w) { return w->isVisible(); });
}

QList<VorzuzeichnendeTexte> TexteZumVorzeichnenVorDemZeigen(const QWidget* fenster)
{
    return texteSammeln(fenster, [fenster](const QWidget* w) { return w->isVisibleTo(fenster); });
}

void TexteVorzeichnen(QWidget* fenster)
{
    if (!fenster || !fenster->isVisible() || fenster->property(Vorgezeichnet).toBool())
        return;
    fenster->setProperty(Vorgezeichnet, true);
    zeichnen(TexteZumVorzeichnen(fenster));
}

std::function<bool()> TexteVorzeichnenSchritte(QWidget* fenster)
{
    std::shared_ptr<Zeichner> zeichner;
    return [fenster = QPointer<QWidget>(fenster), zeichner]() mutable {
        if (!zeichner) {
            if (!fenster || !fenster->isVisible() || fenster->property(Vorgezeichnet).toBool())
                return false;
            fenster->setProperty(Vorgezeichnet, true);
            zeichner = std::make_shared<Zeichner>(TexteZumVorzeichnen(fenster));
        }
        return zeichner->nächster();
    };
}

void TexteVorzeichnenVorDemZeigen(QWidget* fenster)
{
    if (!fenster || fenster->isVisible() || fenster->property(Vorgezeichnet).toBool())
        return;
    zeichnen(TexteZumVorzeichnenVorDemZeigen(fenster));
}

struct ZellenTexteVorzeichner::Daten
{
    explicit Daten(const QFont& f)
        : schrift(f)
        // The window's pictures are 32-bit images: its glyphs are rendered for them.
        , bild(8, 8, QImage::Format_ARGB32_Premultiplied)
    { }

    QFont schrift;
    QImage bild;
    QPainter maler;
    std::deque<std::pair<QString, Qt::Alignment>> offen;
    QSet<QString> gesehen[3]; ///< by alignment: left, right, centred
};

ZellenTexteVorzeichner::ZellenTexteVorzeichner(const QFont& schrift)
    : d(std::make_unique<Daten>(schrift))
{ }

ZellenTexteVorzeichner::~ZellenTexteVorzeichner() = default;

void ZellenTexteVorzeichner::vormerken(const QString& text, Qt::Alignment ausrichtung)
{
    ausrichtung &= Qt::AlignHorizontal_Mask;
    QSet<QString>& gesehen = d->gesehen[ausrichtung & Qt::AlignRight ? 1 : (ausrichtung & Qt::AlignHCenter ? 2 : 0)];
    if (text.trimmed().isEmpty() || gesehen.contains(text))
        return;
    gesehen.insert(text);
    d->offen.emplace_back(text, ausrichtung);
}

bool ZellenTexteVorzeichner::nächster()
{
    if (d->offen.empty())
        return false;
    const auto [text, ausrichtung] = std::move(d->offen.front());
    d->offen.pop_front();
    if (!d->maler.isActive()) {
        d->bild.fill(Qt::transparent);
        d->maler.begin(&d->bild);
    }
    // As a cell lays out a text that fits: one line in a room as wide as the text's width
    // rounded up, the text placed in it by the alignment.
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setAlignment(ausrichtung);
    QTextLayout layout(text, d->schrift);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    if (zeile.isValid()) {
        zeile.setLineWidth(qreal(INT_MAX / 256));
        const qreal breite = std::ceil(zeile.naturalTextWidth());
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    layout.draw(&d->maler, QPointF(0, 0));
    return true;
}

} // namespace platform::ui
