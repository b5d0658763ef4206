// SPDX-License-Identifier: GPL-3.0-or-later
// The server calls of one start of the file statistics, written to a file by the program and
// made again by the reference program on a session of its own: the same reads on the stand-in
// without the form.
#pragma once

#include "framework/dialog/bench/erstes_bild.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/object.h"
#include "platform/automation/serialization.h"
#include "platform/ipc/remote_classes.h"
#include "platform/ipc/runtime_folder.h"

#include <QFile>
#include <QHash>

#include <vector>

namespace dateistatistikbench
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

/// The environment variable that names the file of the calls.
inline const char* const AufzeichnungVariable = "TESSARO_BENCH_AUFZEICHNUNG";

/// A new session of ADMIN on the stand-in, as the workstation's local session.
inline ObjectRef SitzungAnmelden(const QString& anwendung)
{
    auto sitzung = platform::automation::createObject(QStringLiteral("kalVORITesServer.Session"));
    platform::automation::callMethod(sitzung,
        QStringLiteral("SessionAnmelden"),
        {Variant(QStringLiteral("ADMIN")),
            Variant(qEnvironmentVariable(dialogbench::KennwortVariable)),
            Variant(anwendung)});
    return std::make_shared<dialogtest::LocalSession>(sitzung);
}

/// The objects of the calls by number (1 on; 0 is Nothing).
class Objekte final : public platform::automation::HandleCodec
{
public:
    quint64 encodeObject(const ObjectRef& o) override
    {
        if (!o)
            return 0;
        const auto it = m_nummern.constFind(o.get());
        if (it != m_nummern.cend())
            return *it;
        return hinzufügen(o);
    }
    ObjectRef decodeObject(quint64 h) override
    {
        return h >= 1 && h <= quint64(m_objekte.size()) ? m_objekte[size_t(h - 1)] : ObjectRef();
    }
    quint64 hinzufügen(const ObjectRef& o)
    {
        m_objekte.push_back(o);
        m_nummern.insert(o.get(), quint64(m_objekte.size()));
        return quint64(m_objekte.size());
    }
    /// Puts `o` under the number `h`, which the recording gave the object in its place.
    void setzen(quint64 h, const ObjectRef& o)
    {
        if (h == 0)
            return;
        if (m_objekte.size() < size_t(h))
            m_objekte.resize(size_t(h));
        m_objekte[size_t(h - 1)] = o;
        m_nummern.insert(o.get(), h);
    }

private:
    std::vector<ObjectRef> m_objekte;
    QHash<const platform::automation::Object*, quint64> m_nummern;
};

/// Writes every call on its object, and wraps the objects the call hands back. A record is
/// 'N' (a new local session) or 'C', the object's number, member, kind, arguments and the
/// numbers of the objects handed back (result, then arguments, then named arguments).
class Aufzeichner final : public platform::automation::Object
{
public:
    struct Protokoll
    {
        Objekte objekte;
        platform::automation::ValueWriter schreiber {&objekte};
    };

    Aufzeichner(ObjectRef ziel, Protokoll* protokoll)
        : m_ziel(std::move(ziel))
        , m_protokoll(protokoll)
    { }
    QString typeName() const override { return m_ziel->typeName(); }
    void invoke(const QString& member, InvokeKind art, Args& args) override
    {
        const Args vorher = args;
        m_ziel->invoke(member, art, args);
        std::vector<quint64> neu;
        umhüllen(args.result, neu);
        for (Variant& v : args.positional)
            umhüllen(v, neu);
        for (platform::automation::NamedArgument& n : args.named)
            umhüllen(n.value, neu);
        auto& w = m_protokoll->schreiber;
        w.writeU8('C');
        w.writeU64(m_protokoll->objekte.encodeObject(shared_from_this()));
        w.writeString(member);
        w.writeU8(quint8(art));
        w.writeArgs(vorher);
        w.writeU32(quint32(neu.size()));
        for (quint64 h : neu)
            w.writeU64(h);
    }

    /// A new local session, recorded and wrapped.
    static ObjectRef sitzung(const QString& anwendung, Protokoll* protokoll)
    {
        auto s = std::make_shared<Aufzeichner>(SitzungAnmelden(anwendung), protokoll);
        protokoll->schreiber.writeU8('N');
        protokoll->objekte.hinzufügen(s);
        return s;
    }

private:
    void umhüllen(Variant& v, std::vector<quint64>& neu)
    {
        if (!v.isObject() || v.isNothing())
            return;
        if (!dynamic_cast<Aufzeichner*>(v.asObject().get()))
            v = Variant(ObjectRef(std::make_shared<Aufzeichner>(v.asObject(), m_protokoll)));
        neu.push_back(m_protokoll->objekte.encodeObject(v.asObject()));
    }
    ObjectRef m_ziel;
    Protokoll* m_protokoll;
};

/// Makes the recorded calls again on new sessions of the stand-in; a call that failed for the
/// form fails here as well. Answers the number of calls made.
inline int Abspielen(const QByteArray& daten, const QString& anwendung)
{
    Objekte objekte;
    platform::automation::ValueReader leser(daten, &objekte);
    int anzahl = 0;
    while (!leser.atEnd()) {
        if (leser.readU8() == 'N') {
            objekte.hinzufügen(SitzungAnmelden(anwendung));
            continue;
        }
        const ObjectRef ziel = objekte.decodeObject(leser.readU64());
        const QString member = leser.readString();
        const auto art = InvokeKind(leser.readU8());
        Args args = leser.readArgs();
        std::vector<quint64> neu(leser.readU32());
        for (quint64& h : neu)
            h = leser.readU64();
        if (!ziel)
            continue;
        try {
            ziel->invoke(member, art, args);
        } catch (const std::exception&) {
            // Failed for the form as well.
        }
        ++anzahl;
        size_t i = 0;
        const auto zuordnen = [&](const Variant& v) {
            if (v.isObject() && !v.isNothing() && i < neu.size())
                objekte.setzen(neu[i++], v.asObject());
        };
        zuordnen(args.result);
        for (const Variant& v : args.positional)
            zuordnen(v);
        for (const platform::automation::NamedArgument& n : args.named)
            zuordnen(n.value);
    }
    return anzahl;
}

/// The stand-in's classes through its socket.
inline void ServerVerbinden()
{
    platform::ipc::registerRemotePrefix(
        QStringLiteral("kalVORITesServer."), platform::ipc::Endpoint::local(platform::ipc::serverSocketPath()));
}

} // namespace dateistatistikbench
