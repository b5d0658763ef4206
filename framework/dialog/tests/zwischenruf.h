// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of two users at once: the server session of the clerk, whose objects pass every call
// on unchanged, but run the other user's action once before the first call `auslöser` names.
#pragma once

#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <functional>
#include <utility>

namespace dialogtest
{

/// Whether a call (by its member name) is the one the other user's action goes before.
using Auslöser = std::function<bool(const QString& member)>;

/// A server object whose calls go on unchanged; before the first call `auslöser` names,
/// `vorher` runs once.
class Zwischenruf final : public platform::automation::Object
{
public:
    Zwischenruf(platform::automation::ObjectRef ziel, std::function<void()>& vorher, Auslöser auslöser)
        : m_ziel(std::move(ziel))
        , m_vorher(vorher)
        , m_auslöser(std::move(auslöser))
    { }
    QString typeName() const override { return m_ziel->typeName(); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        if (m_vorher && m_auslöser(member))
            std::exchange(m_vorher, {})();
        m_ziel->invoke(member, kind, args);
    }

private:
    platform::automation::ObjectRef m_ziel;
    std::function<void()>& m_vorher;
    Auslöser m_auslöser;
};

/// The server session of the clerk: every object it creates is a Zwischenruf.
class SitzungMitZwischenruf final : public platform::automation::Object
{
public:
    SitzungMitZwischenruf(platform::automation::ObjectRef sitzung, std::function<void()>& vorher, Auslöser auslöser)
        : m_sitzung(std::move(sitzung))
        , m_vorher(vorher)
        , m_auslöser(std::move(auslöser))
    { }
    QString typeName() const override { return m_sitzung->typeName(); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        m_sitzung->invoke(member, kind, args);
        if (platform::automation::memberKey(member) == platform::automation::memberKey(QStringLiteral("CreateObject")))
            if (const platform::automation::ObjectRef o = platform::automation::objectOf(args.result))
                args.result = platform::automation::Variant(
                    platform::automation::ObjectRef(std::make_shared<Zwischenruf>(o, m_vorher, m_auslöser)));
    }

private:
    platform::automation::ObjectRef m_sitzung;
    std::function<void()>& m_vorher;
    Auslöser m_auslöser;
};

} // namespace dialogtest
