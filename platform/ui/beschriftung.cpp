// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/beschriftung.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace platform::ui
{

namespace
{

/// Draws one label only while one of its fields is shown.
class BeschriftungsWächter final : public QObject
{
public:
    BeschriftungsWächter(QLabel* label, QList<QWidget*> felder)
        : QObject(label)
        , m_label(label)
    {
        for (QWidget* f : felder) {
            m_felder << f;
            f->installEventFilter(this);
        }
        anwenden();
    }

    /// Whether the label draws nothing, every field it names hidden.
    bool ohne() const { return m_ohne; }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ShowToParent || ereignis->type() == QEvent::HideToParent)
            anwenden();
        return false;
    }

private:
    void anwenden()
    {
        if (!m_label)
            return;
        const bool ohne = std::all_of(
            m_felder.begin(), m_felder.end(), [](const QPointer<QWidget>& f) { return !f || f->isHidden(); });
        if (ohne == m_ohne)
            return;
        // Kept here, not as a dynamic property of the label: setting one sends the label a
        // change event, which cost more than the rest of the change (a form's version change
        // toggles some labels each time).
        m_ohne = ohne;
        // Drawn fully transparent: the label stays visible to the program, which may read that.
        if (ohne) {
            auto* unsichtbar = new QGraphicsOpacityEffect(m_label);
            unsichtbar->setOpacity(0);
            m_label->setGraphicsEffect(unsichtbar);
        } else {
            m_label->setGraphicsEffect(nullptr);
        }
    }

    QPointer<QLabel> m_label;
    QList<QPointer<QWidget>> m_felder;
    bool m_ohne = false;
};

} // namespace

bool OhneFeld(const QWidget* label)
{
    if (!label)
        return false;
    // The label's watcher, a child of it, knows.
    for (QObject* kind : label->children())
        if (auto* wächter = dynamic_cast<const BeschriftungsWächter*>(kind))
            return wächter->ohne();
    return false;
}

bool IstFeld(const QWidget* w)
{
    if (!w || qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) || w->isWindow())
        return false;
    // The answer of a class, by its meta object: a form's first show asks for each of its
    // widgets beside each label, thousands of times.
    thread_local QHash<const QMetaObject*, bool> jeKlasse;
    const QMetaObject* meta = w->metaObject();
    if (const auto bekannt = jeKlasse.constFind(meta); bekannt != jeKlasse.cend())
        return *bekannt;
    static const QStringList felder {QStringLiteral("TextBox"),
        QStringLiteral("ComboBox"),
        QStringLiteral("DatePicker"),
        QStringLiteral("ListBox"),
        QStringLiteral("RichTextBox"),
        QStringLiteral("Grid"),
        QStringLiteral("CheckBox"),
        QStringLiteral("OptionButton")};
    const QString klasse = QString::fromLatin1(meta->className());
    const bool feld
        = std::any_of(felder.begin(), felder.end(), [&klasse](const QString& f) { return klasse.endsWith(f); });
    jeKlasse.insert(meta, feld);
    return feld;
}

namespace
{

/// A field among a parent's children, with its place.
struct Feld
{
    QWidget* feld;
    QRect ort;
};

/// The fields among `eltern`'s children, in the children's order. Boxes kept out of sight at a
/// tiny size are stores of values, not what a label names.
QList<Feld> felderVon(const QWidget* eltern)
{
    QList<Feld> felder;
    for (QObject* o : eltern->children()) {
        auto* f = qobject_cast<QWidget*>(o);
        if (!f || !IstFeld(f) || f->width() <= 12 || f->height() <= 12)
            continue;
        felder.append({f, f->geometry()});
    }
    return felder;
}

/// Whether `l` is a label with a text, a child of a widget.
bool beschriftung(const QWidget* l)
{
    auto* label = qobject_cast<const QLabel*>(l);
    return label && l->parentWidget() && !label->text().trimmed().isEmpty();
}

/// The fields that stand on the line of a label placed at `r`, right of it.
QList<QWidget*> felderNeben(const QRect& r, const QList<Feld>& felder)
{
    QList<QWidget*> neben;
    for (const Feld& f : felder) {
        const QRect& g = f.ort;
        if (g.top() < r.bottom() && g.bottom() > r.top() && g.left() >= r.right() - 4 && g.left() - r.right() <= 40)
            neben << f.feld;
    }
    return neben;
}

} // namespace

QList<QWidget*> BeschrifteteFelder(const QWidget* l)
{
    if (!beschriftung(l))
        return {};
    return felderNeben(l->geometry(), felderVon(l->parentWidget()));
}

void BeschriftungenFolgenFeldern(QWidget* form)
{
    if (!form || form->property("tessaroBeschriftungenGebunden").toBool())
        return;
    form->setProperty("tessaroBeschriftungenGebunden", true);
    // The fields of a parent are gathered once for all its labels.
    QHash<const QWidget*, QList<Feld>> jeEltern;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!beschriftung(label))
            continue;
        const QWidget* eltern = label->parentWidget();
        auto felder = jeEltern.find(eltern);
        if (felder == jeEltern.end())
            felder = jeEltern.insert(eltern, felderVon(eltern));
        if (const QList<QWidget*> neben = felderNeben(label->geometry(), *felder); !neben.isEmpty())
            new BeschriftungsWächter(label, neben);
    }
}

} // namespace platform::ui
