// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QStringList>

#include <functional>

/// A server session for the workstation's tests: every member answers what the test put under
/// its name, records the call, and may fail a given number of times with a given error.
class FakeServerSession : public platform::automation::Object
{
public:
    using Variant = platform::automation::Variant;
    using Antwort = std::function<Variant(platform::automation::Args&)>;

    QString typeName() const override { return QStringLiteral("Session"); }

    // The call and its arguments are recorded before anything can throw, so calls that fail or
    // have no answer still count. The arguments are copied as they came in, so values an answer
    // later writes into them do not show up in letzteArgumente. A planned failure takes precedence
    // over a prepared answer, and a member with neither raises runtime error 438.
    void invoke(const QString& member, platform::automation::InvokeKind, platform::automation::Args& args) override
    {
        const QString key = platform::automation::memberKey(member);
        aufrufe.append(member);
        letzteArgumente[key] = args.positional;
        if (fehler.value(key, 0) > 0) {
            fehler[key] -= 1;
            throw platform::automation::AutomationError(fehlerNummer, fehlerText, QStringLiteral("Server"));
        }
        const auto it = antworten.constFind(key);
        if (it == antworten.constEnd())
            throw platform::automation::AutomationError::runtime(438);
        args.result = (*it)(args);
    }

    void antwort(const QString& member, Variant wert)
    {
        antworten.insert(platform::automation::memberKey(member), [wert](platform::automation::Args&) { return wert; });
    }
    void antwort(const QString& member, Antwort f) { antworten.insert(platform::automation::memberKey(member), f); }
    // The count belongs to the member, but number and text are shared by the whole session:
    // preparing a second member replaces the error the first one throws. With mal = 2 two calls
    // fail and the third gets the normal answer again.
    void scheitern(const QString& member, int mal, qint32 nummer = -90000, const QString& text = QStringLiteral("x"))
    {
        fehler[platform::automation::memberKey(member)] = mal;
        fehlerNummer = nummer;
        fehlerText = text;
    }
    // Both sides go through memberKey, because aufrufe keeps the spelling the caller used.
    int anzahl(const QString& member) const
    {
        int n = 0;
        for (const QString& a : aufrufe)
            if (platform::automation::memberKey(a) == platform::automation::memberKey(member))
                ++n;
        return n;
    }

    QHash<QString, Antwort> antworten;
    QHash<QString, int> fehler;
    qint32 fehlerNummer = -90000;
    QString fehlerText;
    QStringList aufrufe;
    QHash<QString, std::vector<Variant>> letzteArgumente;
};
