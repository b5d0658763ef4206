// SPDX-License-Identifier: GPL-3.0-or-later
// The drag modes of controls: a locked combo box in the automatic mode cannot be opened.
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/combo_box.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace framework::dialog::kalVORITesDialog
{

namespace
{

// Lets controls be dragged with the left mouse button by filtering their mouse events. The mode is
// a dynamic property of the control, while the drop routine sits in a helper object that is the
// control's child. On release the helper of the dragged control looks for a drop routine below the
// pointer and calls it. Mode and routine can be set in either order, since both create the helper
// on demand.
const char* const ModusEigenschaft = "DragMode";

/// Sits on a control (and on the parts that take its mouse: a list's viewport, an editable combo
/// box's line edit) and holds its drag mode and drop routine.
class Ziehen final : public QObject
{
public:
    // The control as parent owns the helper and deletes it, and ziehenVon finds it among the
    // children.
    explicit Ziehen(QWidget* steuerelement)
        : QObject(steuerelement)
        , m_steuerelement(steuerelement)
    { }

    AblageRoutine ablage;

    void beobachten(QWidget* teil)
    {
        // ziehenFür calls this on every set-up, so parts already watched are skipped.
        if (teil && !m_teile.contains(teil)) {
            teil->installEventFilter(this);
            m_teile << teil;
        }
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonDblClick && art != QEvent::MouseButtonRelease)
            return QObject::eventFilter(objekt, ereignis);
        // Read at each event: back in manual mode the filter stays installed and lets the mouse
        // through.
        if (ZiehModus(m_steuerelement) != ZiehenAutomatisch)
            return false;
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton)
            return false;
        // Qt sends the release to the widget that took the press, so it arrives here even with the
        // pointer over another control.
        if (art == QEvent::MouseButtonRelease)
            ablegen(maus->globalPosition().toPoint());
        return true;
    }

private:
    void ablegen(const QPoint& global);

    QWidget* m_steuerelement;
    QList<QWidget*> m_teile;
};

Ziehen* ziehenVon(const QWidget* steuerelement)
{
    if (!steuerelement)
        return nullptr;
    // Ziehen has no Q_OBJECT macro, so qobject_cast cannot be used for it.
    for (QObject* kind : steuerelement->children())
        if (auto* z = dynamic_cast<Ziehen*>(kind))
            return z;
    return nullptr;
}

Ziehen* ziehenFür(QWidget* steuerelement)
{
    Ziehen* z = ziehenVon(steuerelement);
    if (!z)
        z = new Ziehen(steuerelement);
    z->beobachten(steuerelement);
    if (auto* fläche = qobject_cast<QAbstractScrollArea*>(steuerelement))
        z->beobachten(fläche->viewport());
    platform::ui::ComboBox::stileAnwenden(steuerelement);
    // Checked on every call, so a combo box made editable since the last one gets its line edit
    // watched too.
    if (auto* combo = qobject_cast<QComboBox*>(steuerelement); combo && combo->lineEdit())
        z->beobachten(combo->lineEdit());
    return z;
}

void Ziehen::ablegen(const QPoint& global)
{
    // The control below the pointer that has a drop routine; over the dragged control itself
    // the drop is on it.
    QWidget* ziel = QApplication::widgetAt(global);
    if (!ziel && m_steuerelement->rect().contains(m_steuerelement->mapFromGlobal(global)))
        ziel = m_steuerelement;
    // Climbing the parents takes a drop on a viewport or line edit to its control; the nearest
    // routine wins.
    for (; ziel; ziel = ziel->parentWidget()) {
        if (Ziehen* z = ziehenVon(ziel); z && z->ablage) {
            // The copy keeps the function alive if the routine replaces its own entry or deletes
            // the target.
            const AblageRoutine routine = z->ablage;
            routine(m_steuerelement);
            return;
        }
    }
}

void modusSetzen(QWidget* steuerelement, bool erlauben)
{
    if (!steuerelement)
        return;
    steuerelement->setProperty(ModusEigenschaft, int(erlauben ? ZiehenAutomatisch : ZiehenManuell));
    ziehenFür(steuerelement);
}

} // namespace

void SteuerelementeZiehenErlauben(const QList<QList<QWidget*>>& steuerelemente, bool erlauben)
{
    for (const QList<QWidget*>& liste : steuerelemente)
        for (QWidget* w : liste)
            modusSetzen(w, erlauben);
}

void SteuerelementeZiehenErlauben(const QList<std::pair<QString, QList<QComboBox*>>>& registrierungen, bool erlauben)
{
    for (const auto& registrierung : registrierungen)
        for (QComboBox* combo : registrierung.second)
            modusSetzen(combo, erlauben);
}

void ComboZiehenErlauben(QComboBox* combo, bool erlauben)
{
    modusSetzen(combo, erlauben);
}

qint16 ZiehModus(const QWidget* steuerelement)
{
    // A property never set reads as 0, which is ZiehenManuell.
    return steuerelement && steuerelement->property(ModusEigenschaft).toInt() == ZiehenAutomatisch ? ZiehenAutomatisch
                                                                                                   : ZiehenManuell;
}

void AblageRoutineSetzen(QWidget* ziel, AblageRoutine routine)
{
    // A target takes drops in either mode; with an empty routine ablegen passes on to its parent.
    if (ziel)
        ziehenFür(ziel)->ablage = std::move(routine);
}

} // namespace framework::dialog::kalVORITesDialog
