// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace framework::message
{

using platform::automation::Variant;

/// A control of a form inside a Variant, so that the control map of a segment
/// (`SteuerElementeSegment`) and the list of marked controls can hold controls next to
/// numbers and nested arrays. It publishes no members of its own.
class TESSARO_MESSAGE_EXPORT SteuerelementVerweis final : public platform::automation::Object
{
public:
    explicit SteuerelementVerweis(QWidget* steuerelement);
    QString typeName() const override;
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;
    QWidget* steuerelement() const { return m_steuerelement; }

private:
    QPointer<QWidget> m_steuerelement;
};

/// A control array of a form (the elements "name_0", "name_1", … below the form) inside a
/// Variant.
class TESSARO_MESSAGE_EXPORT SteuerelementFeldVerweis final : public platform::automation::Object
{
public:
    SteuerelementFeldVerweis(QWidget* form, const QString& name);
    QString typeName() const override { return QStringLiteral("Object"); }
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;
    /// The element at the index, or nullptr.
    QWidget* element(int index) const;
    /// The indexes from the lowest to the highest (gaps allowed); -1 as upper bound when empty.
    int untergrenze() const;
    int obergrenze() const;

private:
    QPointer<QWidget> m_form;
    QString m_name;
};

/// The control as a Variant; Nothing for nullptr.
TESSARO_MESSAGE_EXPORT Variant Steuerelement(QWidget* steuerelement);
/// The control array of the form as a Variant.
TESSARO_MESSAGE_EXPORT Variant SteuerelementFeld(QWidget* form, const QString& name);
/// The control a Variant holds, or nullptr (also for a control that is gone).
TESSARO_MESSAGE_EXPORT QWidget* SteuerelementAus(const Variant& wert);
/// The control array a Variant holds, or nullptr.
TESSARO_MESSAGE_EXPORT const SteuerelementFeldVerweis* SteuerelementFeldAus(const Variant& wert);

/// The kinds of control that error marking colours: text box, combo box, check box, option
/// button, frame; with `mitRichText` also the rich-text box.
TESSARO_MESSAGE_EXPORT bool MarkierbaresSteuerelement(const QWidget* steuerelement, bool mitRichText = false);
TESSARO_MESSAGE_EXPORT bool IstRahmen(const QWidget* steuerelement);

} // namespace framework::message
