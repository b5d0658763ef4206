// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of a server that fails: a local session whose every call raises the same error (a
// lost connection, or another error of the server).
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"

#include <utility>

namespace dialogtest
{

class ScheiterndeSitzung final : public platform::automation::Object
{
public:
    explicit ScheiterndeSitzung(platform::automation::AutomationError fehler)
        : m_fehler(std::move(fehler))
    { }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(const QString&, platform::automation::InvokeKind, platform::automation::Args&) override
    {
        throw m_fehler;
    }

private:
    platform::automation::AutomationError m_fehler;
};

} // namespace dialogtest
