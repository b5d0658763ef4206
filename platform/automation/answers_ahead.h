// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

namespace platform::automation
{

/// Answers of method calls (and property gets) asked before their caller needs them: a program's start asks what its
/// form will ask while the form is still being built. Each answer (its result, its by-reference
/// arguments, or its error) is handed once, to the first call of the same kind on the same object, member
/// and arguments (identical values) through invoke(). Every other method call drops all answers
/// kept, unless its member is one of the harmless ones (reads, and writes that cannot change a
/// kept answer), and so does every property let or set, whatever its name: an answer a write in
/// between could have changed is never handed out. Property gets are reads. Thread-safe: one
/// thread asks while another calls.
namespace answersahead
{

/// Starts keeping answers; `harmless` names the members (compared as memberKey) that leave
/// them valid; a name ending in "*" stands for every member that begins so. `ownObject` names
/// the members that change nothing but the object called (closing it): they drop only the
/// answers kept for that object.
TESSARO_AUTOMATION_EXPORT void begin(const QStringList& harmless, const QStringList& ownObject = {});
/// Calls the method now, on the calling thread, and keeps its answer unless the answers were
/// dropped meanwhile (or were never begun). Arguments marked by reference are part of the
/// question: only a call with the same marks gets the answer. Named arguments count with their
/// names, order, values and marks; those marked by reference are handed over as answered.
/// Answers the result (Empty after an error), for questions to an object the answer names.
/// `kind` may also be a property get, whose answer goes to the same property get only.
/// `beantwortet`, when given, receives the call's arguments as answered (its by-reference
/// values), for questions that follow from them.
TESSARO_AUTOMATION_EXPORT Variant ask(const ObjectRef& object,
    const QString& member,
    Args arguments,
    InvokeKind kind = InvokeKind::Method,
    Args* beantwortet = nullptr);
/// Asks `first` (a method) and then `then` of the same object, whose answer holds only for the
/// state the first call leaves the object in (a record set's rows after its opening). The
/// second answer is handed only to a call that comes right after the first call was answered
/// with the first answer: any method call of the object that is not answered from here drops it
/// (as does every drop). Nothing is asked once a method call of the object (or calls sent
/// together) went out since begin(): the object's state is then the program's. Answers the
/// second call's result (Empty after an error, or when the first failed or was not asked).
/// The two begin the object's chain, which askAfter continues. While a link of the chain is
/// being asked, a call of the object from another thread waits for it, so that the object gets
/// the links and the program's own calls in one order.
TESSARO_AUTOMATION_EXPORT Variant askThen(const ObjectRef& object,
    const QString& first,
    Args firstArguments,
    const QString& then,
    Args thenArguments,
    InvokeKind thenKind = InvokeKind::Method);
/// Asks a call of the object after the last link of its chain (askThen, askAfter), whose answer
/// holds only for the state the calls before leave the object in: handed only to a call that
/// comes right after that link was handed, as the second of askThen. Asked only while the chain
/// holds: every link before was kept (no error), and no call of the object went out unanswered
/// since the chain began (a method call, a property get, calls sent together, or a drop): the
/// program went another way, and nothing more is asked for it. Answers the result (Empty when
/// not asked or after an error); `beantwortet`, when given, receives the call's arguments as
/// answered, as of ask().
TESSARO_AUTOMATION_EXPORT Variant askAfter(const ObjectRef& object,
    const QString& member,
    Args arguments,
    InvokeKind kind = InvokeKind::Method,
    Args* beantwortet = nullptr);
/// Drops every answer kept and keeps none from now on.
TESSARO_AUTOMATION_EXPORT void end();
/// Drops every answer kept (a connection was lost: what it answered may be out of date); what is
/// asked later is kept again.
TESSARO_AUTOMATION_EXPORT void drop();
/// How many answers are kept, and how many calls were answered since begin().
TESSARO_AUTOMATION_EXPORT int kept();
TESSARO_AUTOMATION_EXPORT int answered();

/// For invoke(): answers the call from the kept answers (true; raises the kept error) or notes
/// it (a call that is not harmless drops them; false).
bool answer(Object* object, const QString& member, InvokeKind kind, Args& args);

/// For calls that bypass invoke() (calls sent together): a call of the member is about to go out.
TESSARO_AUTOMATION_EXPORT void noteCall(const QString& member, InvokeKind kind);

} // namespace answersahead

} // namespace platform::automation
