// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "platform/ipc/ipc_export.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace platform::ipc
{

/// One method call of callMethodsTogether.
struct MethodCall
{
    automation::ObjectRef object;
    QString member;
    std::vector<automation::Variant> arguments;
};

/// Calls the methods in their order and hands each answer to `onAnswer` as it comes, with the
/// call's index: its result, or the error it raised (then the result is Empty). When all objects
/// are proxies of one connection, the requests go out at once: the peer serves them one after
/// another, so it works on the next call while this side reads the answer before, and the round
/// trips overlap. Otherwise (local objects, several connections) each is called in turn. A call
/// that fails does not stop the others.
TESSARO_IPC_EXPORT void callMethodsTogether(const std::vector<MethodCall>& calls,
    const std::function<void(
        std::size_t index, automation::Variant&& result, const automation::AutomationError* error)>& onAnswer);

/// Work for the main thread to do once while it waits for an answer behind the answers of calls
/// still open (calls sent together) and none has come yet: work its next steps need anyway that
/// calls nobody and runs no events (as laying out texts). It is dropped unrun when the wait does
/// not come before the next WartenNutzen or WartenNutzenAufheben. Main thread only.
TESSARO_IPC_EXPORT void WartenNutzen(std::function<void()> arbeit);
/// As WartenNutzen, for work done in steps: `schritt` does one and answers whether another is
/// left. Its steps run in that wait and in the main thread's later waits behind open calls, one
/// after another as long as no answer has come (the socket is asked between them), until none is
/// left or it is dropped; a wait cut short by an answer costs one step at most.
TESSARO_IPC_EXPORT void WartenNutzenSchrittweise(std::function<bool()> schritt);
/// Drops the work WartenNutzen or WartenNutzenSchrittweise left that has not run.
TESSARO_IPC_EXPORT void WartenNutzenAufheben();

} // namespace platform::ipc
