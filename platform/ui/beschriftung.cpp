// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/beschriftung.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace platform::ui
{

namespace
{

/// Set on a label while it is hidden because its fields are.
constexpr const char* VonFeldernVerborgen = "tessaroVonFeldernVerborgen";

/// Hides or shows one label after its fields.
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
        const bool alleVerborgen = std::all_of(
            m_felder.begin(), m_felder.end(), [](const QPointer<QWidget>& f) { return !f || f->isHidden(); });
        const bool vonUns = m_label->property(VonFeldernVerborgen).toBool();
        if (alleVerborgen && !m_label->isHidden()) {
            m_label->setProperty(VonFeldernVerborgen, true);
            m_label->hide();
        } else if (!alleVerborgen && vonUns) {
            m_label->setProperty(VonFeldernVerborgen, false);
            m_label->show();
        }
    }

    QPointer<QLabel> m_label;
    QList<QPointer<QWidget>> m_felder;
};

} // namespace

bool IstFeld(const QWidget* w)
{
    if (!w || qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) || w->isWindow())
        return false;
    static const QStringList felder {QStringLiteral("TextBox"),
        QStringLiteral("ComboBox"),
        QStringLiteral("DatePicker"),
        QStringLiteral("ListBox"),
        QStringLiteral("RichTextBox"),
        QStringLiteral("Grid"),
        QStringLiteral("CheckBox"),
        QStringLiteral("OptionButton")};
    const QString klasse = QString::fromLatin1(w->metaObject()->className());
    return std::any_of(felder.begin(), felder.end(), [&klasse](const QString& f) { return klasse.endsWith(f); });
}

QList<QWidget*> BeschrifteteFelder(const QWidget* l)
{
    auto* label = qobject_cast<const QLabel*>(l);
    if (!label || !l->parentWidget() || label->text().trimmed().isEmpty())
        return {};
    const QRect r = l->geometry();
    QList<QWidget*> felder;
    for (QObject* o : l->parentWidget()->children()) {
        auto* f = qobject_cast<QWidget*>(o);
        // Boxes kept out of sight at a tiny size are stores of values, not what the label names.
        if (!f || !IstFeld(f) || f->width() <= 12 || f->height() <= 12)
            continue;
        const QRect g = f->geometry();
        if (g.top() < r.bottom() && g.bottom() > r.top() && g.left() >= r.right() - 4 && g.left() - r.right() <= 40)
            felder << f;
    }
    return felder;
}

void BeschriftungenFolgenFeldern(QWidget* form)
{
    if (!form || form->property("tessaroBeschriftungenGebunden").toBool())
        return;
    form->setProperty("tessaroBeschriftungenGebunden", true);
    for (QLabel* label : form->findChildren<QLabel*>())
        if (const QList<QWidget*> felder = BeschrifteteFelder(label); !felder.isEmpty())
            new BeschriftungsWächter(label, felder);
}

} // namespace platform::ui
