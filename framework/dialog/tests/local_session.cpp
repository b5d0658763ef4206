// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_session.h"

#include "platform/automation/coerce.h"

namespace dialogtest
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Must be given a real session: the forwarding branch of invoke calls through m_server without a
// null check.
LocalSession::LocalSession(ObjectRef serverSitzung)
    : m_server(std::move(serverSitzung))
{ }

void LocalSession::invoke(const QString& member, InvokeKind kind, Args& args)
{
    // Both sides of each comparison pass through memberKey, so a new branch must wrap its name the
    // same way to match.
    const QString name = platform::automation::memberKey(member);
    // Recorded before the dispatch, in the caller's spelling, so a call that raises an error
    // further down still appears in the protocol.
    protokoll << member;
    // An argument the caller left out reads as an empty Variant instead of indexing past the end.
    auto argument = [&args](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant(); };
    if (name == platform::automation::memberKey(QStringLiteral("DialogAnmelden"))) {
        dialogName = platform::automation::toText(argument(0));
        prozess = platform::automation::toLong(argument(1));
        angemeldet = true;
        args.result = Variant();
    } else if (name == platform::automation::memberKey(QStringLiteral("DialogAbmelden"))) {
        angemeldet = false;
        args.result = Variant();
    } else if (name == platform::automation::memberKey(QStringLiteral("SessionFreigabe"))) {
        args.result = Variant(true);
    } else if (name == platform::automation::memberKey(QStringLiteral("ProxyTyp"))) {
        args.result = Variant(QStringLiteral("KTSPROXY.NET"));
    } else if (name == platform::automation::memberKey(QStringLiteral("sessionid"))) {
        args.result = platform::automation::getProperty(m_server, QStringLiteral("SessionId"));
    } else if (name == platform::automation::memberKey(QStringLiteral("BenutzerEinstellung"))) {
        const QString programm = platform::automation::toText(argument(0));
        // On a write the new value comes last, after the program: {programm, wert} stores wert
        // under programm. A read of a program without an entry gives a default Variant.
        if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet)
            benutzerEinstellungen.insert(programm, args.positional.back());
        else
            args.result = benutzerEinstellungen.value(programm);
    } else if (name == platform::automation::memberKey(QStringLiteral("ProgrammStarten"))) {
        gestartet.emplace_back(platform::automation::toLong(argument(0)), platform::automation::toText(argument(1)));
        // The entry is appended first, so the first start answers 1001 and the second 1002.
        args.result = Variant(qint32(1000 + gestartet.size()));
    } else if (name == platform::automation::memberKey(QStringLiteral("DokumentAusgabe"))) {
        ausgaben.emplace_back(platform::automation::toText(argument(0)), argument(1));
        args.result = Variant(qint32(0));
    } else if (name == platform::automation::memberKey(QStringLiteral("PrüfeAufProzeßId"))) {
        args.result = Variant(false);
    } else if (name == platform::automation::memberKey(QStringLiteral("StrukturTabellenListe"))) {
        // The workstation's cached copy of a structure table: all its rows, as the server's
        // "db" member gives them.
        args.result = platform::automation::callMethod(m_server,
            QStringLiteral("db") + platform::automation::toText(argument(0)),
            {Variant(QStringLiteral("*ALL*"))});
    } else {
        // The caller's own args are handed on by reference, so the server's result and changed
        // arguments come straight back, and its errors pass through uncaught.
        m_server->invoke(member, kind, args);
    }
}

} // namespace dialogtest
