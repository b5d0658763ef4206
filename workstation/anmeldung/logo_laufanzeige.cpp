// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/anmeldung/logo_laufanzeige.h"

#include "framework/dialog/frm_logo.h"
#include "platform/ui/colors.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/shape.h"

#include <QCoreApplication>
#include <QScreen>

namespace workstation
{

namespace
{

constexpr platform::ui::OleColor Rot = platform::ui::RGB(255, 0, 0);
constexpr platform::ui::OleColor Grün = platform::ui::RGB(0, 255, 0);

template <class T> T* kind(QWidget& fenster, const char* name)
{
    return fenster.findChild<T*>(QString::fromUtf8(name));
}

void breiteVerdoppeln(QWidget* w)
{
    if (w)
        w->resize(w->width() * 2, w->height());
}

} // namespace

LogoLaufanzeige::LogoLaufanzeige(framework::dialog::frmLogo& logo)
    : m_logo(logo)
{
    // The log panel's controls are looked up by name from here on.
    m_logo.frmLogfile();
    for (const char* name : {"lblFehler", "lblDateinummer", "shpDateinummer"})
        if (QWidget* w = kind<QWidget>(m_logo, name))
            w->hide();
}

void LogoLaufanzeige::panelÖffnen()
{
    // Once shown and widened, the panel stays so for the process.
    if (!m_logo.frmLogfile()->isHidden())
        return;
    m_logo.frmLogfile()->show();
    // Lines as long as the separators of 99 "=" scroll instead of wrapping.
    if (auto* t = kind<platform::ui::RichTextBox>(m_logo, "rtfLogfile"))
        t->setLineWrapMode(QTextEdit::NoWrap);
    // The window, its title and progress labels and the panel twice as wide; the window grows
    // down to the panel, which lies below its start height.
    const int höhe = qMax(m_logo.height(), m_logo.frmLogfile()->geometry().bottom() + 12);
    m_logo.resize(m_logo.width() * 2, höhe);
    breiteVerdoppeln(m_logo.centralWidget());
    for (const char* name : {"lblTitel", "lblDialogName", "frmLogfile", "rtfLogfile"})
        breiteVerdoppeln(kind<QWidget>(m_logo, name));
    if (QScreen* s = m_logo.screen()) {
        const QRect rahmen = m_logo.frameGeometry();
        m_logo.move(s->availableGeometry().center() - QPoint(rahmen.width() / 2, rahmen.height() / 2));
    }
    m_logo.show();
    QCoreApplication::processEvents();
}

void LogoLaufanzeige::panelLeeren()
{
    if (auto* t = kind<platform::ui::RichTextBox>(m_logo, "rtfLogfile"))
        t->clear();
}

void LogoLaufanzeige::zeile(int code, const QString& text)
{
    if (auto* t = kind<platform::ui::RichTextBox>(m_logo, "rtfLogfile"))
        t->append(
            QLatin1Char('[') + QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')) + QStringLiteral("] ") + text);
    QCoreApplication::processEvents();
}

void LogoLaufanzeige::fortschritt(const QString& text)
{
    m_logo.lblDialogName->setCaption(text);
    QCoreApplication::processEvents();
}

void LogoLaufanzeige::fehlerhaftZeigen()
{
    if (QWidget* w = kind<QWidget>(m_logo, "lblFehler"))
        w->show();
}

void LogoLaufanzeige::dateinummer(const QString& text, bool übertragen)
{
    auto* label = kind<platform::ui::Label>(m_logo, "lblDateinummer");
    auto* marke = kind<platform::ui::Shape>(m_logo, "shpDateinummer");
    if (!label || !marke)
        return;
    label->setCaption(text);
    label->setBackStyle(1);
    label->setBackColor(übertragen ? Grün : Rot);
    // The label takes the width of its text; the mark follows it.
    label->resize(label->sizeHint().width() + 8, label->height());
    marke->move(label->geometry().right() + 8, marke->y());
    marke->setFillStyle(0);
    marke->setFillColor(übertragen ? Grün : Rot);
    label->show();
    marke->show();
}

} // namespace workstation
