// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a clerk would read as a key without its name on a message form: a selection box or grid
// cell that shows a key the key directory does not hold.

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace messagetest
{

/// Whether the clerk sees the control of the form: neither it nor a frame around it is hidden. A
/// tab page not chosen counts as shown: the clerk sees it when he chooses it.
inline bool aufDerFormGezeigt(const QWidget* form, const QWidget* w)
{
    for (const QWidget* a = w; a && a != form; a = a->parentWidget())
        if (a->isHidden() && !qobject_cast<QStackedWidget*>(a->parentWidget()))
            return false;
    return true;
}

/// The key of a combo entry or grid cell (key + "; " + text): the text before "; ", the whole
/// text when it has none.
inline QString schlüsselTeil(const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1String("; "));
    return p < 0 ? text : text.left(p);
}

/// A key of the length of `alt`, of digits when `alt` is, that no combo lists (`gelistet`) and
/// no value of the message holds (`vergeben`); empty when every such key of one repeated
/// character is taken.
template <class Gelistet, class Vergeben>
QString erfundenerSchlüssel(const QString& alt, const Gelistet& gelistet, const Vergeben& vergeben)
{
    bool ziffern = !alt.isEmpty();
    for (const QChar c : alt)
        ziffern = ziffern && c.isDigit();
    for (const QChar c : ziffern ? QStringLiteral("9876543210") : QStringLiteral("ZYXWQJ")) {
        const QString k(alt.size(), c);
        if (k != alt && !gelistet.contains(k) && !vergeben.contains(k))
            return k;
    }
    return {};
}

/// The controls of the form, on every tab page, that show a key without its name: each as its
/// name and the text shown ("cmbAuswahl_2: 1; <nicht im Schlüsselverzeichnis enthalten>").
/// Controls hidden on their page, or whose frame is hidden, are not looked at.
inline QStringList unbenannteSchlüssel(QWidget* form)
{
    static const QString ohneNamen = QStringLiteral("<nicht im Schlüsselverzeichnis enthalten>");
    QStringList befund;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!aufDerFormGezeigt(form, w))
            continue;
        if (auto* liste = qobject_cast<QComboBox*>(w); liste && liste->currentText().contains(ohneNamen))
            befund << w->objectName() + QStringLiteral(": ") + liste->currentText();
        if (auto* grid = qobject_cast<platform::ui::Grid*>(w))
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    if (grid->TextMatrix(r, c).contains(ohneNamen))
                        befund << w->objectName() + QLatin1Char('(') + QString::number(r) + QLatin1Char(',')
                                + QString::number(c) + QStringLiteral("): ") + grid->TextMatrix(r, c);
    }
    return befund;
}

} // namespace messagetest
