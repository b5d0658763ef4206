// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/steuerelement_verweis.h"

#include "platform/automation/automation_error.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

#include <limits>

namespace framework::message
{

using platform::automation::AutomationError;

// The control is held through a QPointer, without ownership: when the widget is destroyed the
// pointer turns null, so a Variant may outlive its form and steuerelement() then returns nullptr.
SteuerelementVerweis::SteuerelementVerweis(QWidget* steuerelement)
    : m_steuerelement(steuerelement)
{ }

QString SteuerelementVerweis::typeName() const
{
    if (!m_steuerelement)
        return QStringLiteral("Nothing");
    // Qt reports the qualified class name: in "platform::ui::TextBox" the last colon is at 13, so
    // the name from 14 is "TextBox". Without a colon the index is -1 and the whole name stays.
    const QString klasse = QString::fromLatin1(m_steuerelement->metaObject()->className());
    return klasse.mid(klasse.lastIndexOf(QLatin1Char(':')) + 1);
}

void SteuerelementVerweis::invoke(const QString&, platform::automation::InvokeKind, platform::automation::Args&)
{
    throw AutomationError::runtime(438);
}

SteuerelementFeldVerweis::SteuerelementFeldVerweis(QWidget* form, const QString& name)
    : m_form(form)
    , m_name(name)
{ }

void SteuerelementFeldVerweis::invoke(const QString&, platform::automation::InvokeKind, platform::automation::Args&)
{
    throw AutomationError::runtime(438);
}

QWidget* SteuerelementFeldVerweis::element(int index) const
{
    if (!m_form)
        return nullptr;
    // The element is looked up on each call and not kept, so controls added or removed later are
    // seen. A gap in the indexes gives nullptr.
    return qobject_cast<QWidget*>(platform::ui::findControl(m_form, platform::ui::arrayElementName(m_name, index)));
}

int SteuerelementFeldVerweis::untergrenze() const
{
    if (!m_form)
        return 0;
    const platform::ui::ControlArray<QWidget> feld(m_form, m_name);
    return feld.LBound();
}

int SteuerelementFeldVerweis::obergrenze() const
{
    // With the lower bound 0 for a form that is gone, -1 makes a loop over the bounds run zero
    // times.
    if (!m_form)
        return -1;
    const platform::ui::ControlArray<QWidget> feld(m_form, m_name);
    return feld.UBound();
}

Variant Steuerelement(QWidget* steuerelement)
{
    if (!steuerelement)
        return Variant::nothing();
    return Variant(platform::automation::ObjectRef(std::make_shared<SteuerelementVerweis>(steuerelement)));
}

Variant SteuerelementFeld(QWidget* form, const QString& name)
{
    // A null form is accepted here, unlike a null control in Steuerelement: the result is an
    // object with an empty range.
    return Variant(platform::automation::ObjectRef(std::make_shared<SteuerelementFeldVerweis>(form, name)));
}

QWidget* SteuerelementAus(const Variant& wert)
{
    if (!wert.isObject() || wert.isNothing())
        return nullptr;
    // The cast separates a single control from a control array or another object, which all give
    // nullptr.
    const auto* verweis = dynamic_cast<const SteuerelementVerweis*>(wert.asObject().get());
    return verweis ? verweis->steuerelement() : nullptr;
}

const SteuerelementFeldVerweis* SteuerelementFeldAus(const Variant& wert)
{
    if (!wert.isObject() || wert.isNothing())
        return nullptr;
    // The pointer is borrowed: it is valid only while the Variant or another reference keeps the
    // object alive.
    return dynamic_cast<const SteuerelementFeldVerweis*>(wert.asObject().get());
}

bool IstRahmen(const QWidget* steuerelement)
{
    return qobject_cast<const platform::ui::Frame*>(steuerelement) != nullptr;
}

bool MarkierbaresSteuerelement(const QWidget* s, bool mitRichText)
{
    if (!s)
        return false;
    // qobject_cast also accepts classes derived from these.
    if (qobject_cast<const platform::ui::TextBox*>(s) || qobject_cast<const platform::ui::ComboBox*>(s)
        || qobject_cast<const platform::ui::CheckBox*>(s) || qobject_cast<const platform::ui::OptionButton*>(s)
        || IstRahmen(s))
        return true;
    return mitRichText && qobject_cast<const platform::ui::RichTextBox*>(s) != nullptr;
}

} // namespace framework::message
