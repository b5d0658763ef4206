// SPDX-License-Identifier: GPL-3.0-or-later
// For tests in which another user acts in the middle of one call of the program: the
// workstation's session whose server objects of one class tell each of their calls beforehand.
#pragma once

#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <functional>
#include <utility>

namespace dialogtest
{

/// A server object whose calls go through unchanged, each after `vorher` (member name).
class BeobachtetesObjekt final : public platform::automation::Object
{
public:
    BeobachtetesObjekt(platform::automation::ObjectRef objekt, std::function<void(const QString&)> vorher)
        : m_objekt(std::move(objekt))
        , m_vorher(std::move(vorher))
    { }
    QString typeName() const override { return m_objekt->typeName(); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        m_vorher(member);
        m_objekt->invoke(member, kind, args);
    }

private:
    platform::automation::ObjectRef m_objekt;
    std::function<void(const QString&)> m_vorher;
};

/// The workstation's session `lokal` whose objects of the class `klasse` are watched by `vorher`.
class BeobachteteSitzung final : public platform::automation::Object
{
public:
    BeobachteteSitzung(platform::automation::ObjectRef lokal,
        std::function<void(const QString&)> vorher,
        QString klasse = QStringLiteral("Nachricht"))
        : m_lokal(std::move(lokal))
        , m_vorher(std::move(vorher))
        , m_klasse(std::move(klasse))
    { }
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        using platform::automation::memberKey;
        m_lokal->invoke(member, kind, args);
        if (memberKey(member) == memberKey(QStringLiteral("CreateObject")) && !args.positional.empty()
            && platform::automation::toText(args.positional[0]).compare(m_klasse, Qt::CaseInsensitive) == 0
            && args.result.isObject())
            args.result = platform::automation::Variant(std::static_pointer_cast<platform::automation::Object>(
                std::make_shared<BeobachtetesObjekt>(platform::automation::objectOf(args.result), m_vorher)));
    }

private:
    platform::automation::ObjectRef m_lokal;
    std::function<void(const QString&)> m_vorher;
    QString m_klasse;
};

} // namespace dialogtest
