// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/datenformular.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace section302
{

QString ErsterAbrechnungsCode;

namespace
{
// fenster is a QPointer and turns null when the window is deleted, which form as a plain pointer
// cannot show. A set form with a null fenster therefore means a form that is gone.
struct Eintrag
{
    DatenformularFabrik fabrik;
    Datenformular302* form = nullptr;
    QPointer<QWidget> fenster;
};

QHash<QString, Eintrag>& tabelle()
{
    // Created at the first call, so a registration made during static initialisation finds the
    // table ready.
    static QHash<QString, Eintrag> t;
    return t;
}

int zweiZiffern(const QString& kennung)
{
    if (kennung.size() < 6)
        return 0;
    bool ok = false;
    const int n = kennung.mid(4, 2).toInt(&ok);
    return ok ? n : 0;
}
} // namespace

// "SLLA14C" gives "C" and 14, "SLLA14" gives "GN" and 14, "SLLAC" gives "C" and 1. The letter is
// not checked against the known types here.
Satzart SatzartErmitteln(const QString& kennung)
{
    Satzart s;
    if (kennung.isEmpty())
        return s;
    if (kennung.back().isDigit()) {
        s.sart = QStringLiteral("GN");
        s.version = zweiZiffern(kennung);
        return s;
    }
    s.sart = kennung.right(1);
    s.version = kennung.size() >= 7 ? zweiZiffern(kennung) : 1;
    return s;
}

bool SatzartBekannt(const QString& sart)
{
    static const QStringList arten {QStringLiteral("A"),
        QStringLiteral("B"),
        QStringLiteral("C"),
        QStringLiteral("D"),
        QStringLiteral("E"),
        QStringLiteral("F"),
        QStringLiteral("GN"),
        QStringLiteral("O"),
        QStringLiteral("P"),
        QStringLiteral("Q"),
        QStringLiteral("R"),
        QStringLiteral("S")};
    return arten.contains(sart);
}

QString StartSatzart(const QString& kennung)
{
    // "SLLA14C" leaves "C". A rest of two or more characters gives no type, even "GN", which is
    // chosen by an empty rest.
    const QString rest = kennung.mid(6);
    if (rest.isEmpty())
        return QStringLiteral("GN");
    return rest.size() == 1 && rest != QLatin1String("G") && SatzartBekannt(rest) ? rest : QString();
}

void DatenformularRegistrieren(const QString& sart, DatenformularFabrik fabrik)
{
    Eintrag& e = tabelle()[sart];
    e.fabrik = std::move(fabrik);
}

Datenformular302* DatenformularZuSatzart(const QString& sart)
{
    auto it = tabelle().find(sart);
    if (it == tabelle().end() || !it->fabrik)
        return nullptr;
    // A form whose window is gone (closed by its owner) is made anew.
    if (it->form && !it->fenster)
        it->form = nullptr;
    // If the factory returns nullptr, nothing is kept and the next call tries again.
    if (!it->form) {
        it->form = it->fabrik();
        it->fenster = it->form ? it->form->fenster() : nullptr;
    }
    return it->form;
}

void DatenformulareVerwerfen()
{
    // The factories stay registered, so the next use creates a fresh form.
    for (Eintrag& e : tabelle()) {
        if (e.fenster)
            delete e.fenster.data();
        e.form = nullptr;
        e.fenster = nullptr;
    }
}

} // namespace section302
