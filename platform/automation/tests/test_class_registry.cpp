// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"

#include <gtest/gtest.h>

using namespace platform::automation;

namespace
{

class Named : public Object
{
public:
    explicit Named(QString name)
        : m_name(std::move(name))
    { }
    QString typeName() const override { return m_name; }
    void invoke(const QString&, InvokeKind, Args&) override { }
    QString m_name;
};

TEST(ClassRegistry, ExactNamesFirstThenLongestPrefixWithoutCase)
{
    ClassRegistry registry;
    registry.registerClass(QStringLiteral("kalVORITesClient.LocalSession"),
        [] { return std::make_shared<Named>(QStringLiteral("LocalSession")); });
    // A prefix factory receives the whole requested name in the caller's spelling, which is why
    // the result below reads "server:kalvoritesserver.Nachricht" in lower case.
    registry.registerPrefix(QStringLiteral("kalVORITesServer."),
        [](const QString& name) { return std::make_shared<Named>(QStringLiteral("server:") + name); });
    // A null result means the factory declines the name, and the lookup goes on to the next
    // shorter prefix.
    registry.registerPrefix(QStringLiteral("kalVORITesServer.Nach"), [](const QString&) { return ObjectRef(); });

    EXPECT_EQ(registry.createObject(QStringLiteral("KALVORITESCLIENT.LOCALSESSION"))->typeName(),
        QStringLiteral("LocalSession"));
    // The longer prefix declines, so the shorter one serves.
    EXPECT_EQ(registry.createObject(QStringLiteral("kalvoritesserver.Nachricht"))->typeName(),
        QStringLiteral("server:kalvoritesserver.Nachricht"));
    try {
        // Neither the exact name nor a prefix fits here, so the lookup ends in error 429 instead
        // of a null object.
        registry.createObject(QStringLiteral("KTSProxy.Session"));
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_EQ(e.description(), QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich"));
    }
}

} // namespace
