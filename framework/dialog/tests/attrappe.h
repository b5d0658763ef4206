// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

namespace dialogtest
{

/// A late-bound test double: properties are kept in a bag, every call is written to a shared
/// protocol as "Typ.Member", and methods run the handler registered for them (or answer Empty).
class Attrappe : public platform::automation::Object
{
public:
    using Handler = std::function<platform::automation::Variant(platform::automation::Args&)>;

    // Without a second argument the double gets a protocol of its own. Pass protokollZeiger() of
    // another double to record the calls of both in one sequence.
    explicit Attrappe(QString typ, std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>())
        : m_typ(std::move(typ))
        , m_protokoll(std::move(protokoll))
    { }

    QString typeName() const override { return m_typ; }

    // A write only stores the value and never runs a handler. For anything else a handler comes
    // first, then a stored property, then `offen` decides between no result and the error.
    void invoke(const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override
    {
        using platform::automation::InvokeKind;
        const QString key = platform::automation::memberKey(member);
        if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet) {
            // The "=" marks a write: setting Name on a double of type Nachricht gives
            // "Nachricht.Name=", reading it "Nachricht.Name".
            m_protokoll->append(m_typ + QLatin1Char('.') + member + QLatin1Char('='));
            // The new value is the last positional argument; any index before it is ignored, so
            // all indices share one value.
            eigenschaften.insert(key, args.positional.back());
            return;
        }
        // Written before the lookup, so a call that ends in an error is in the protocol too.
        m_protokoll->append(m_typ + QLatin1Char('.') + member);
        if (auto h = handler.find(key); h != handler.end()) {
            args.result = h.value()(args);
            return;
        }
        if (auto e = eigenschaften.find(key); e != eigenschaften.end()) {
            args.result = e.value();
            return;
        }
        if (!offen)
            throw platform::automation::AutomationError::runtime(
                platform::automation::RuntimeError::MemberNotFound, m_typ);
    }

    // A second handler for the same member replaces the first.
    void wenn(const QString& member, Handler h)
    {
        handler.insert(platform::automation::memberKey(member), std::move(h));
    }
    // Reads the bag without a protocol entry; a property never set gives Empty.
    platform::automation::Variant eigenschaft(const QString& name) const
    {
        return eigenschaften.value(platform::automation::memberKey(name));
    }
    // Prepares a value without a protocol entry, unlike a write through invoke.
    void setzen(const QString& name, const platform::automation::Variant& wert)
    {
        eigenschaften.insert(platform::automation::memberKey(name), wert);
    }
    QStringList& protokoll() { return *m_protokoll; }
    std::shared_ptr<QStringList> protokollZeiger() const { return m_protokoll; }

    /// Unknown methods answer Empty instead of raising 438.
    bool offen = true;
    QHash<QString, Handler> handler;
    QHash<QString, platform::automation::Variant> eigenschaften;

private:
    QString m_typ;
    std::shared_ptr<QStringList> m_protokoll;
};

} // namespace dialogtest
