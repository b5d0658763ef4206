// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/anhang_menue_p.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/menu_array.h"
#include "platform/ui/msg_box.h"

#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QMenu>
#include <QWidget>

namespace framework::dialog::anhang
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Wraps the attachment menu of one window and supplies the helpers around it. The constructor
// looks the menu up once; the methods that work on single entries go through eintrag, which gives
// null without a menu or for an unloaded entry, so their callers skip the work. The free functions
// build the document list and hand it to the session, delete an attachment after a question, and
// total and format content sizes.
Menü::Menü(QWidget* fenster)
    : m_fenster(fenster)
    , m_menü(fenster ? qobject_cast<QMenu*>(platform::ui::findControl(fenster, QStringLiteral("mnuAnhänge"))) : nullptr)
{ }

platform::ui::MenuArray* Menü::array()
{
    // Callers test m_menü first, and a menu is found only in an existing window, so m_fenster is
    // not null here.
    if (!m_array)
        m_array = platform::ui::MenuArray::of(m_fenster, QStringLiteral("mnuAnhang"));
    return m_array;
}

QAction* Menü::eintrag(qint32 i)
{
    if (!m_menü)
        return nullptr;
    // The array keeps its elements: a name looked up on the form walked the whole form for
    // each entry loaded (every loaded entry makes the form's missed names unknown again).
    platform::ui::MenuArray* a = array();
    return a->contains(i) ? (*a)(i) : nullptr;
}

void Menü::sichtbar(bool ja)
{
    if (m_menü)
        m_menü->menuAction()->setVisible(ja);
}

void Menü::eintragLaden(qint32 i)
{
    // An entry already there is left alone, so loading the same index twice is harmless.
    if (!m_menü || eintrag(i))
        return;
    array()->Load(i);
}

void Menü::einträgeLaden(qint32 von, qint32 bis)
{
    if (!m_menü || von > bis)
        return;
    // Gaps are filled in ascending order: with 3 … 5 asked for and 4 loaded, 3 and 5 are added.
    for (qint32 i = von; i <= bis; ++i)
        if (!eintrag(i))
            array()->Load(i);
}

void Menü::eintragFreigeben(qint32 i, bool ja)
{
    if (QAction* a = eintrag(i))
        a->setEnabled(ja);
}

void Menü::eintragBeschriften(qint32 i, const QString& text)
{
    if (QAction* a = eintrag(i))
        a->setText(text);
}

void Menü::kopfBeschriften(const QString& anhänge, const QString& ausgabe)
{
    if (m_menü)
        m_menü->setTitle(anhänge);
    // Looked up from the window on each call and independently of m_menü.
    if (auto* a = m_fenster
            ? qobject_cast<QAction*>(platform::ui::findControl(m_fenster, QStringLiteral("mnuAnhangAusgabe")))
            : nullptr)
        a->setText(ausgabe);
}

bool istPdf(const QString& inhalt)
{
    // Content shorter than four characters, empty included, yields a shorter prefix and so never
    // matches.
    return inhalt.left(4).toUpper() == QLatin1String("%PDF");
}

QString hauptCaption()
{
    HauptForm* form = kalVORITesVorgabe::Hauptform();
    return form && form->fenster() ? form->fenster()->windowTitle() : QString();
}

Variant ausgabeListe(const std::vector<std::pair<QString, QString>>& dokumente)
{
    // Bounds 0 … n: two documents give elements 0, 1 and 2, and no documents leave just the
    // caption element.
    SafeArray liste(0, qint32(dokumente.size()));
    liste(0) = Variant(SafeArray::of({Variant(hauptCaption())}));
    for (size_t i = 0; i < dokumente.size(); ++i)
        liste(qint32(i + 1))
            = Variant(SafeArray::of({Variant::missing(), Variant(dokumente[i].first), Variant(dokumente[i].second)}));
    return Variant(liste);
}

void dokumentAusgabe(const Variant& liste)
{
    platform::automation::callMethod(
        kalVORITesDialog::Sitzung, QStringLiteral("DokumentAusgabe"), {Variant("DateiausgabeSet"), liste});
}

void löschenNachFrage(platform::ui::Form* viewer, qint32 anhang)
{
    if (platform::ui::MsgBox(
            QStringLiteral("Sind Sie sicher, dass der ") + viewer->Caption() + QStringLiteral(" gelöscht werden soll?"),
            platform::ui::MsgBoxStyle::Critical | platform::ui::MsgBoxStyle::YesNo)
        != platform::ui::MsgBoxResult::Yes)
        return;
    // The attachment goes before the viewer does; without a main form the viewer is still
    // unloaded.
    if (AnhangHauptForm* form = anhangHauptForm())
        form->AnhangLöschen(anhang);
    platform::ui::Unload(viewer);
}

void summeSetzen(Variant& anhänge)
{
    SafeArray a = anhänge.asArray();
    qint32 summe = 0;
    // Starts at 1 because element 0 receives the total, so an earlier total is not counted again.
    // Elements without a string at index 2 add nothing; contents of 5 and 7 characters give 12.
    for (qint32 k = 1; k <= a.upperBound(); ++k) {
        const Variant& satz = a.at(k);
        if (satz.isArray() && satz.asArray().upperBound() >= 2 && satz.asArray().at(2).isString())
            summe += qint32(satz.asArray().at(2).asString().size());
    }
    a(0) = Variant(summe);
    anhänge = Variant(a);
}

QString mb(qint64 zeichen, int stellen)
{
    return QLocale().toString(double(zeichen) / 1000000.0, 'f', stellen);
}

QString größeFormatieren(qint64 wert)
{
    // Padding to four digits makes 42 "0042", then "0.042" with a point as separator. The sign
    // stays out until the end, so it shifts neither padding nor groups.
    QString ziffern = QString::number(qAbs(wert)).rightJustified(4, QLatin1Char('0'));
    // Works from the right, so insertions don't move the places still to come: 1234567 is split at
    // 4, then at 1. Stopping at 0 avoids a leading separator for 123456.
    for (qsizetype i = ziffern.size() - 3; i > 0; i -= 3)
        ziffern.insert(i, QLocale().groupSeparator());
    return wert < 0 ? QLatin1Char('-') + ziffern : ziffern;
}

} // namespace framework::dialog::anhang
