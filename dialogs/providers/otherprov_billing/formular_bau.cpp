// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_billing/formular_bau.h"

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QStringList>

namespace otherprovbilling::bau
{

namespace
{
// Builds the controls of a form in code. Each builder creates one widget under the given parent,
// passes it through setzen for its object name and pixel geometry, sets the few properties its
// kind needs and returns it. The parent owns the widget through Qt's object tree, so callers keep
// plain pointers and do not delete them. Forms find their controls again by these object names, so
// a name has to be unique within a form.
template <class T> T* setzen(T* w, const QString& name, int x, int y, int b, int h)
{
    w->setObjectName(name);
    w->setGeometry(x, y, b, h);
    return w;
}
} // namespace

// Index 0 already counts as an array element; just a negative index gives the bare name.
QString name(const char* name, int index)
{
    return index < 0 ? QString::fromUtf8(name) : platform::ui::arrayElementName(QString::fromUtf8(name), index);
}

QWidget* fläche(platform::ui::Form* form, int breite, int höhe)
{
    auto* w = new QWidget(form);
    w->setObjectName(QStringLiteral("centralwidget"));
    form->setCentralWidget(w);
    // The size is fixed because the controls sit at absolute pixel positions and no layout would
    // move them along.
    form->resize(breite, höhe);
    form->setFixedSize(breite, höhe);
    return w;
}

platform::ui::Label* label(QWidget* p, const QString& name, const QString& text, int x, int y, int w, int h)
{
    auto* l = setzen(new platform::ui::Label(p), name, x, y, w, h);
    l->setCaption(text);
    // A label of the default height 18 stays on one line; one higher than 20 has room for a second
    // line and wraps.
    l->setWordWrap(h > 20);
    return l;
}

platform::ui::TextBox* text(QWidget* p, const QString& name, int x, int y, int w, int h, int länge)
{
    auto* t = setzen(new platform::ui::TextBox(p), name, x, y, w, h);
    // A length of 0, the default, leaves the control's own limit untouched.
    if (länge > 0)
        t->setMaxLength(länge);
    return t;
}

platform::ui::CommandButton* knopf(QWidget* p, const QString& name, const QString& caption, int x, int y, int w, int h)
{
    auto* k = setzen(new platform::ui::CommandButton(p), name, x, y, w, h);
    k->setCaption(caption);
    return k;
}

platform::ui::ComboBox* combo(QWidget* p, const QString& name, int x, int y, int w)
{
    auto* c = setzen(new platform::ui::ComboBox(p), name, x, y, w, 24);
    c->setStyle(2);
    return c;
}

platform::ui::Frame* rahmen(QWidget* p, const QString& name, const QString& caption, int x, int y, int w, int h)
{
    auto* f = setzen(new platform::ui::Frame(p), name, x, y, w, h);
    f->setCaption(caption);
    return f;
}

platform::ui::Grid* grid(QWidget* p, const QString& name, int x, int y, int w, int h)
{
    return setzen(new platform::ui::Grid(p), name, x, y, w, h);
}

platform::ui::OptionButton* option(QWidget* p, const QString& name, const QString& caption, int x, int y, int w)
{
    auto* o = setzen(new platform::ui::OptionButton(p), name, x, y, w, 20);
    o->setCaption(caption);
    return o;
}

platform::ui::CheckBox* check(QWidget* p, const QString& name, const QString& caption, int x, int y, int w)
{
    auto* c = setzen(new platform::ui::CheckBox(p), name, x, y, w, 20);
    c->setCaption(caption);
    return c;
}

platform::ui::DatePicker* picker(QWidget* p, const QString& name, int x, int y, int w)
{
    auto* d = setzen(new platform::ui::DatePicker(p), name, x, y, w, 22);
    d->setCustomFormat(QStringLiteral("dd.MM.yyyy"));
    return d;
}

platform::ui::TabControl* register_(
    QWidget* p, const QString& name, const QStringList& seiten, int x, int y, int w, int h)
{
    auto* r = setzen(new platform::ui::TabControl(p), name, x, y, w, h);
    for (int i = 0; i < seiten.size(); ++i) {
        auto* seite = new QWidget(r);
        // The page number goes into the name, so "sstAbrechnungsfall" gets
        // "sstAbrechnungsfallSeite0", "…Seite1" and so on. Pages are added in list order, which
        // callers rely on when they fetch page i by its index.
        seite->setObjectName(name + QStringLiteral("Seite") + QString::number(i));
        r->addTab(seite, seiten.at(i));
    }
    return r;
}

} // namespace otherprovbilling::bau
