// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/control_array.h"

#include "platform/ui/control_error.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QWidget>

#include <charconv>
#include <iterator>

namespace platform::ui
{

QString arrayElementName(const QString& name, int index)
{
    // Asked for each element a handler touches: the name is built in one allocation.
    char ziffern[12];
    const char* ende = std::to_chars(std::begin(ziffern), std::end(ziffern), index).ptr;
    const qsizetype stellen = ende - ziffern;
    QString element;
    element.reserve(name.size() + 1 + stellen);
    element.append(name);
    element.append(QLatin1Char('_'));
    element.append(QLatin1StringView(ziffern, stellen));
    return element;
}

namespace
{

/// The controls found so far, per form: a large form's handlers ask for the same controls by
/// name again and again, and each search walked the form's whole widget tree. The names a
/// search missed are remembered too (templates probe for controls a form may lack), until a
/// control is added anywhere on the form or the event loop runs again.
/// The first search on a form notes every name on it at once (`verzeichnet`), so that each
/// control there is found without a walk of its own; a name it did not note is still searched,
/// as a control may have been added or renamed since.
using Fundstellen = QHash<QString, QPointer<QObject>>;
struct Formsuche
{
    Fundstellen gefunden;
    QSet<QString> fehlt;
    bool verzeichnet = false;
};
QHash<const QObject*, Formsuche>& formen()
{
    static QHash<const QObject*, Formsuche> f;
    return f;
}
/// How many forms remember missed names: while none do, added controls cost nothing.
int& formenMitLücken()
{
    static int n = 0;
    return n;
}

void lückenVergessen(Formsuche& suche)
{
    if (suche.fehlt.isEmpty())
        return;
    suche.fehlt.clear();
    --formenMitLücken();
}

void alleLückenVergessen()
{
    if (formenMitLücken() == 0)
        return;
    for (Formsuche& suche : formen())
        lückenVergessen(suche);
}

/// Watches the application's events: a control added to a form (or to anything on it) makes the
/// form's missed names count as unknown again.
class Wächter : public QObject
{
public:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::ChildAdded && formenMitLücken() > 0) {
            auto& alle = formen();
            for (const QObject* p = objekt; p; p = p->parent()) {
                const auto it = alle.find(p);
                if (it != alle.end())
                    lückenVergessen(*it);
            }
        }
        return false;
    }
};

/// Installs the watcher once per application object; false when there is none to watch with.
bool wächterBereit(QCoreApplication* app)
{
    static QPointer<QCoreApplication> bewacht;
    if (bewacht == app)
        return true;
    auto* dispatcher = QAbstractEventDispatcher::instance(app->thread());
    if (!dispatcher)
        return false;
    auto* wächter = new Wächter;
    wächter->setParent(app);
    app->installEventFilter(wächter);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, wächter, [] { alleLückenVergessen(); });
    bewacht = app;
    return true;
}

bool liegtIn(const QObject* form, const QObject* objekt)
{
    for (const QObject* p = objekt->parent(); p; p = p->parent())
        if (p == form)
            return true;
    return false;
}

/// Walks the tree below `eltern` in the order of QObject::findChild (all children of an object,
/// then each child's tree in turn) for the first widget and the first action named `name`.
void durchsuchen(const QObject* eltern, const QString& name, QObject*& widget, QObject*& aktion)
{
    const QObjectList& kinder = eltern->children();
    for (QObject* o : kinder)
        if (o->objectName() == name) {
            if (o->isWidgetType()) {
                widget = o;
                return;
            }
            if (!aktion && qobject_cast<QAction*>(o))
                aktion = o;
        }
    for (QObject* o : kinder) {
        durchsuchen(o, name, widget, aktion);
        if (widget)
            return;
    }
}

/// Notes every name below `eltern` in the walk's order: the first widget of a name, else its
/// first action, as `durchsuchen` would find it.
void verzeichnen(const QObject* eltern, Fundstellen& widgets, Fundstellen& aktionen)
{
    const QObjectList& kinder = eltern->children();
    for (QObject* o : kinder) {
        const QString name = o->objectName();
        if (name.isEmpty())
            continue;
        if (o->isWidgetType()) {
            if (!widgets.contains(name))
                widgets.insert(name, o);
        } else if (qobject_cast<QAction*>(o) && !aktionen.contains(name)) {
            aktionen.insert(name, o);
        }
    }
    for (QObject* o : kinder)
        verzeichnen(o, widgets, aktionen);
}

/// The widget of that name, else the action: one walk, where a name the form lacks cost two.
QObject* suchen(const QObject* form, const QString& name)
{
    QObject* widget = nullptr;
    QObject* aktion = nullptr;
    durchsuchen(form, name, widget, aktion);
    return widget ? widget : aktion;
}

/// The form's entry, forgotten with the form.
QHash<const QObject*, Formsuche>::iterator eintragAnlegen(const QObject* form)
{
    QObject::connect(const_cast<QObject*>(form), &QObject::destroyed, [form] {
        auto& f = formen();
        if (const auto it = f.find(form); it != f.end()) {
            lückenVergessen(*it);
            f.erase(it);
        }
    });
    return formen().insert(form, {});
}

/// What a form's memory says of a name: its control, that it lacks it, or nothing yet.
enum class Erinnerung { Gefunden, Fehlt, Unbekannt };

Erinnerung erinnern(const Formsuche& suche, const QObject* form, const QString& name, QObject*& objekt)
{
    const auto gefunden = suche.gefunden.constFind(name);
    // A remembered control counts while it lives, keeps its name and stays on the form.
    if (gefunden != suche.gefunden.cend() && *gefunden && (*gefunden)->objectName() == name
        && liegtIn(form, gefunden->data())) {
        objekt = gefunden->data();
        return Erinnerung::Gefunden;
    }
    return suche.fehlt.contains(name) ? Erinnerung::Fehlt : Erinnerung::Unbekannt;
}

/// The form's entry, with every name on it noted by its first search; `neu` tells whether that
/// walk was made just now, so that it answers for every name.
QHash<const QObject*, Formsuche>::iterator verzeichneterEintrag(const QObject* form, bool& neu)
{
    auto& alle = formen();
    auto eintrag = alle.find(form);
    neu = eintrag == alle.end() || !eintrag->verzeichnet;
    if (!neu)
        return eintrag;
    if (eintrag == alle.end())
        eintrag = eintragAnlegen(form);
    // One walk notes all names: the handlers ask for many controls one after the other.
    Fundstellen widgets;
    Fundstellen aktionen;
    verzeichnen(form, widgets, aktionen);
    for (auto a = aktionen.cbegin(); a != aktionen.cend(); ++a)
        if (!widgets.contains(a.key()))
            widgets.insert(a.key(), a.value());
    eintrag->gefunden = std::move(widgets);
    eintrag->verzeichnet = true;
    return eintrag;
}

/// Notes a name the form lacks, while the watcher can tell when that may change.
void fehltMerken(Formsuche& suche, QCoreApplication* app, const QString& name)
{
    if (!wächterBereit(app))
        return;
    if (suche.fehlt.isEmpty())
        ++formenMitLücken();
    suche.fehlt.insert(name);
}

/// Walks the tree below `eltern` in the order of `durchsuchen` for all names of `gesucht` at
/// once: the first widget of each name, else its first action. Ends when every name has its
/// widget (`offen` counts those still without one).
void mehrereDurchsuchen(
    const QObject* eltern, const QSet<QString>& gesucht, Fundstellen& widgets, Fundstellen& aktionen, qsizetype& offen)
{
    const QObjectList& kinder = eltern->children();
    for (QObject* o : kinder) {
        const QString name = o->objectName();
        if (name.isEmpty() || !gesucht.contains(name))
            continue;
        if (o->isWidgetType()) {
            if (!widgets.contains(name)) {
                widgets.insert(name, o);
                if (--offen == 0)
                    return;
            }
        } else if (qobject_cast<QAction*>(o) && !aktionen.contains(name)) {
            aktionen.insert(name, o);
        }
    }
    for (QObject* o : kinder) {
        mehrereDurchsuchen(o, gesucht, widgets, aktionen, offen);
        if (offen == 0)
            return;
    }
}

/// Only the GUI thread's forms are remembered; a form of another thread is searched.
QCoreApplication* merkendeAnwendung(const QObject* form)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || form->thread() != app->thread())
        return nullptr;
    return app;
}

} // namespace

QObject* findControl(const QObject* form, const QString& name)
{
    QCoreApplication* app = merkendeAnwendung(form);
    if (!app)
        return suchen(form, name);
    bool neu = false;
    auto eintrag = verzeichneterEintrag(form, neu);
    QObject* objekt = nullptr;
    switch (erinnern(*eintrag, form, name, objekt)) {
    case Erinnerung::Gefunden:
        return objekt;
    case Erinnerung::Fehlt:
        return nullptr;
    case Erinnerung::Unbekannt:
        break;
    }
    // The walk that noted every name just now has answered for this one too.
    if (!neu)
        objekt = suchen(form, name);
    if (!objekt) {
        fehltMerken(*eintrag, app, name);
        return nullptr;
    }
    eintrag->gefunden.insert(name, objekt);
    return objekt;
}

QObjectList findControls(const QObject* form, const QStringList& names)
{
    QObjectList objekte(names.size(), nullptr);
    QCoreApplication* app = merkendeAnwendung(form);
    if (!app) {
        for (qsizetype i = 0; i < names.size(); ++i)
            objekte[i] = suchen(form, names.at(i));
        return objekte;
    }
    bool neu = false;
    auto eintrag = verzeichneterEintrag(form, neu);
    QSet<QString> offen;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (erinnern(*eintrag, form, names.at(i), objekte[i]) == Erinnerung::Unbekannt)
            offen.insert(names.at(i));
    if (offen.isEmpty())
        return objekte;
    Fundstellen widgets;
    Fundstellen aktionen;
    if (!neu) {
        qsizetype ohneWidget = offen.size();
        mehrereDurchsuchen(form, offen, widgets, aktionen, ohneWidget);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (!offen.contains(name))
            continue;
        QObject* objekt = widgets.value(name, aktionen.value(name));
        if (!objekt) {
            fehltMerken(*eintrag, app, name);
            continue;
        }
        eintrag->gefunden.insert(name, objekt);
        objekte[i] = objekt;
    }
    return objekte;
}

QObject* controlAt(const QObject* form, const QString& name, int index)
{
    if (QObject* found = findControl(form, arrayElementName(name, index)))
        return found;
    throw controlArrayError(name, index);
}

platform::automation::AutomationError controlArrayError(const QString& name, int index)
{
    return controlError(ControlArrayElementMissing, QStringLiteral("%1(%2)").arg(name).arg(index));
}

} // namespace platform::ui
