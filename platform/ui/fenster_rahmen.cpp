// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fenster_rahmen.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QWidget>

namespace platform::ui
{

namespace
{

/// The field's style with another character for hidden input.
class KennwortStil final : public QProxyStyle
{
public:
    explicit KennwortStil(QChar zeichen)
        : m_zeichen(zeichen)
    { }
    int styleHint(
        StyleHint hinweis, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* rückgabe) const override
    {
        if (hinweis == SH_LineEdit_PasswordCharacter)
            return m_zeichen.unicode();
        return QProxyStyle::styleHint(hinweis, option, widget, rückgabe);
    }

private:
    QChar m_zeichen;
};

} // namespace

void OhneMaximierenKnopf(QWidget* fenster)
{
    const bool sichtbar = fenster->isVisible();
    fenster->setWindowFlags(fenster->windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (sichtbar)
        fenster->show();
}

void KennwortZeichenSetzen(QLineEdit* feld, QChar zeichen)
{
    auto* stil = new KennwortStil(zeichen);
    stil->setParent(feld);
    feld->setStyle(stil);
}

} // namespace platform::ui
