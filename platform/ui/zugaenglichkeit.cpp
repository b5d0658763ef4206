// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/zugaenglichkeit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QWidget>

#include <vector>

namespace platform::ui
{

namespace
{

/// The interface of a widget while no assistive technology is active: invalid, without parent,
/// children or text. Linked into the list of all of them, so that they can be dropped at once.
class Platzhalter final : public QAccessibleInterface
{
public:
    explicit Platzhalter(QObject* objekt);
    ~Platzhalter() override;
    Platzhalter(const Platzhalter&) = delete;
    Platzhalter& operator=(const Platzhalter&) = delete;

    bool isValid() const override { return false; }
    QObject* object() const override { return m_objekt; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        zustand.invisible = true;
        return zustand;
    }

    Platzhalter* nächster = nullptr;
    Platzhalter* vorheriger = nullptr;

private:
    QObject* m_objekt;
};

/// All stand-ins in Qt's cache (Qt deletes each with its widget).
Platzhalter* ersterPlatzhalter = nullptr;

Platzhalter::Platzhalter(QObject* objekt)
    : m_objekt(objekt)
{
    nächster = ersterPlatzhalter;
    if (nächster)
        nächster->vorheriger = this;
    ersterPlatzhalter = this;
}

Platzhalter::~Platzhalter()
{
    if (vorheriger)
        vorheriger->nächster = nächster;
    else
        ersterPlatzhalter = nächster;
    if (nächster)
        nächster->vorheriger = vorheriger;
}

/// Whether a technology is active, as the platform last announced it (`QAccessible::setActive`).
bool angekündigtAktiv = false;

/// Called first of the factories (the last one installed): a stand-in for a widget while no
/// technology is active, else nothing, and Qt's own factories answer.
QAccessibleInterface* fabrik(const QString&, QObject* objekt)
{
    if (angekündigtAktiv || !objekt || !objekt->isWidgetType() || QAccessible::isActive())
        return nullptr;
    return new Platzhalter(objekt);
}

/// Drops every stand-in from Qt's cache when a technology becomes active.
class Beobachter final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool aktiv) override
    {
        angekündigtAktiv = aktiv;
        if (!aktiv)
            return;
        std::vector<QAccessible::Id> kennungen;
        for (Platzhalter* p = ersterPlatzhalter; p; p = p->nächster)
            kennungen.push_back(QAccessible::uniqueId(p));
        for (QAccessible::Id id : kennungen)
            QAccessible::deleteAccessibleInterface(id);
    }
};

} // namespace

void ZugänglichkeitNachBedarf()
{
    static bool eingerichtet = false;
    if (eingerichtet || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    eingerichtet = true;
    angekündigtAktiv = QAccessible::isActive();
    static Beobachter beobachter;
    QAccessible::installActivationObserver(&beobachter);
    QAccessible::installFactory(&fabrik);
}

bool ZugänglichkeitZurückgestellt(QObject* objekt)
{
    for (Platzhalter* p = ersterPlatzhalter; p; p = p->nächster)
        if (p->object() == objekt)
            return true;
    return false;
}

} // namespace platform::ui
