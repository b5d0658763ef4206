// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_export.h"

#include <QString>

#include <exception>

namespace platform::automation
{

/// The one error type across layers and processes: number, source and description, raised as a
/// C++ exception. It crosses process boundaries unchanged.
class TESSARO_AUTOMATION_EXPORT AutomationError : public std::exception
{
public:
    AutomationError(qint32 number, QString description, QString source = {});

    qint32 number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

    /// A run-time error of the platform with its German standard text (5, 6, 9, 13, 91, 94, 429,
    /// 438, 448, 449, 450 …); an unknown number gets "Anwendungs- oder objektdefinierter Fehler".
    static AutomationError runtime(qint32 number, const QString& source = {});
    /// The German standard text of a run-time error number.
    static QString runtimeText(qint32 number);

    /// Malformed bytes where a serialised value was expected (E_FAIL with a German text).
    static AutomationError malformed(const QString& detail);

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    QByteArray m_what;
};

/// Run-time error numbers the layers raise.
namespace RuntimeError
{
constexpr qint32 InvalidCall = 5;
constexpr qint32 Overflow = 6;
constexpr qint32 OutOfMemory = 7;
constexpr qint32 SubscriptOutOfRange = 9;
constexpr qint32 ArrayFixedOrLocked = 10;
constexpr qint32 TypeMismatch = 13;
constexpr qint32 ObjectNotSet = 91;
constexpr qint32 InvalidUseOfNull = 94;
constexpr qint32 CannotCreateObject = 429;
constexpr qint32 MemberNotFound = 438;
constexpr qint32 NamedArgumentNotFound = 448;
constexpr qint32 ArgumentNotOptional = 449;
constexpr qint32 WrongArgumentCount = 450;
constexpr qint32 Failure = qint32(0x80004005);
} // namespace RuntimeError

} // namespace platform::automation
