// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/calls_together.h"

#include "platform/automation/answers_ahead.h"
#include "platform/ipc/connection.h"
#include "platform/ipc/connection_p.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <deque>

namespace platform::ipc
{

Q_DECLARE_LOGGING_CATEGORY(lcIpcCalls)

using automation::Args;
using automation::AutomationError;
using automation::InvokeKind;
using automation::Variant;

namespace
{

/// The proxies of the calls when they all belong to one connection; empty otherwise.
std::vector<RemoteObject*> proxiesOfOneConnection(const std::vector<MethodCall>& calls)
{
    std::vector<RemoteObject*> proxies;
    proxies.reserve(calls.size());
    for (const MethodCall& c : calls) {
        auto* proxy = dynamic_cast<RemoteObject*>(c.object.get());
        if (!proxy || (!proxies.empty() && proxy->connection() != proxies.front()->connection()))
            return {};
        proxies.push_back(proxy);
    }
    return proxies;
}

} // namespace

void callMethodsTogether(const std::vector<MethodCall>& calls,
    const std::function<void(std::size_t, Variant&&, const AutomationError*)>& onAnswer)
{
    // Answers kept from a start's questions do not outlive a write sent here.
    for (const MethodCall& c : calls)
        automation::answersahead::noteCall(c.member, InvokeKind::Method);
    const std::vector<RemoteObject*> proxies
        = calls.size() > 1 ? proxiesOfOneConnection(calls) : std::vector<RemoteObject*> {};
    if (proxies.empty()) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            Variant ergebnis;
            try {
                ergebnis = automation::callMethod(calls[i].object, calls[i].member, calls[i].arguments);
            } catch (const AutomationError& e) {
                onAnswer(i, Variant(), &e);
                continue;
            }
            onAnswer(i, std::move(ergebnis), nullptr);
        }
        return;
    }

    ConnectionPrivate* d = proxies.front()->d();
    // Each request sent is waited for, also when a later one cannot be sent or a handler raises:
    // an answer nobody waits for would end the connection.
    std::deque<ConnectionPrivate::Pending> offen;
    std::vector<Args> argumente(calls.size());
    std::vector<quint32> kennungen;
    kennungen.reserve(calls.size());
    std::size_t abgewartet = 0;
    // Logged as each call is answered, with the time from the requests to its answer.
    QElapsedTimer dauer;
    dauer.start();
    const auto ausstehendeAbwarten = qScopeGuard([&] {
        while (abgewartet < kennungen.size()) {
            const std::size_t i = abgewartet++;
            try {
                d->awaitReply(kennungen[i], offen[i]);
            } catch (...) {
                // an answer that comes after the error being raised is not read
            }
        }
    });
    for (std::size_t i = 0; i < calls.size(); ++i) {
        argumente[i].positional = calls[i].arguments;
        offen.emplace_back();
        kennungen.push_back(d->sendRequest(
            wire::MessageType::Invoke,
            {},
            [&](automation::ValueWriter& w) {
                proxies[i]->writeInvoke(w, calls[i].member, InvokeKind::Method, argumente[i]);
            },
            offen.back()));
    }
    while (abgewartet < kennungen.size()) {
        const std::size_t i = abgewartet++;
        try {
            proxies[i]->readInvokeReply(d->awaitReply(kennungen[i], offen[i]), argumente[i]);
            qCDebug(lcIpcCalls).noquote()
                << "call" << calls[i].member << "together" << dauer.nsecsElapsed() / 1000 << "µs";
        } catch (const AutomationError& e) {
            onAnswer(i, Variant(), &e);
            continue;
        }
        onAnswer(i, std::move(argumente[i].result), nullptr);
    }
}

} // namespace platform::ipc
