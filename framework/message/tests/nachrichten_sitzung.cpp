// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachrichten_sitzung.h"

#include "framework/base/global_objects.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/local_session.h"
#include "nachricht_attrappe.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"

namespace messagetest
{

using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Empty until the registered class is first created; each further creation replaces it.
std::shared_ptr<NachrichtenSitzung> NachrichtenSitzung::zuletzt;
std::function<ObjectRef(const QString&, ObjectRef)> NachrichtenSitzung::umhüllen;
// A test that shortens this list has to restore it itself, since abmelden leaves it unchanged.
QStringList NachrichtenSitzung::doppelt = {QStringLiteral("Nachricht"),
    QStringLiteral("DateiKomPartner"),
    QStringLiteral("Texte"),
    QStringLiteral("Konfiguration")};

// One store for the whole process, made on first use, so its contents outlast a single session.
Nachrichtenspeicher& Nachrichtenspeicher::instanz()
{
    static Nachrichtenspeicher speicher;
    return speicher;
}

NachrichtenSitzung::NachrichtenSitzung(ObjectRef innen)
    : m_innen(std::move(innen))
{ }

void NachrichtenSitzung::invoke(const QString& member, InvokeKind kind, Args& args)
{
    // Names are compared by their key on both sides, while the log keeps the caller's spelling.
    // Logging comes first, so it also covers calls that are answered here and not passed on.
    const QString name = platform::automation::memberKey(member);
    protokoll << member;
    if (name == platform::automation::memberKey(QStringLiteral("CreateObject")) && !args.positional.empty()) {
        const QString klasse = platform::automation::toText(args.positional[0]);
        ObjectRef objekt;
        const bool gedoppelt = doppelt.contains(klasse, Qt::CaseInsensitive);
        if (!gedoppelt) {
            // the stand-in's own class
        } else if (klasse.compare(QLatin1String("Nachricht"), Qt::CaseInsensitive) == 0)
            objekt = std::make_shared<NachrichtAttrappe>();
        else if (klasse.compare(QLatin1String("DateiKomPartner"), Qt::CaseInsensitive) == 0)
            objekt = std::make_shared<DateiAttrappe>();
        else if (klasse.compare(QLatin1String("Texte"), Qt::CaseInsensitive) == 0)
            objekt = std::make_shared<TexteAttrappe>();
        else if (klasse.compare(QLatin1String("Konfiguration"), Qt::CaseInsensitive) == 0)
            objekt = std::make_shared<KonfigurationAttrappe>();
        // Still null for a class that is not doubled, and for a listed name without a branch
        // above; both go to the inner session.
        if (objekt) {
            // A third argument, where the call has one, is set to False when a double answers.
            if (args.positional.size() > 2)
                args.positional[2] = Variant(false);
            args.result = Variant(objekt);
            return;
        }
        m_innen->invoke(member, kind, args);
        // Only a real object is wrapped; Nothing and other results pass unchanged.
        if (umhüllen && args.result.isObject() && !args.result.isNothing())
            args.result = Variant(umhüllen(klasse, args.result.asObject()));
        return;
    } else if (name == platform::automation::memberKey(QStringLiteral("SessionFreigabe"))) {
        // Counted and then still forwarded by the last line, unlike the two members below, which
        // are answered here.
        ++freigaben;
    } else if (name == platform::automation::memberKey(QStringLiteral("ProgrammStarten"))) {
        // The start is only recorded; the caller gets a fixed number as its result.
        gestartet.emplace_back(
            platform::automation::toLong(args.positional.at(0)), platform::automation::toText(args.positional.at(1)));
        args.result = Variant(4711);
        return;
    } else if (name == platform::automation::memberKey(QStringLiteral("DokumentAusgabe"))) {
        ausgaben.emplace_back(platform::automation::toText(args.positional.at(0)), args.positional.at(1));
        args.result = Variant();
        return;
    }
    m_innen->invoke(member, kind, args);
}

void NachrichtenSitzung::registrierenWieNeu(const QString& benutzer)
{
    registrieren(benutzer);
    // An empty round asks nothing ahead and leaves no answers from an earlier start.
    platform::automation::answersahead::begin({});
    platform::automation::answersahead::end();
    framework::dialog::DialogStrukturTabellen::CachesLeeren();
    framework::base::kalVoriTesGlobalObjects::GlobaleObjekteLeeren();
}

void NachrichtenSitzung::registrieren(const QString& benutzer)
{
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [benutzer] {
            // Runs at each creation of the class, not at registration, so every creation logs in
            // anew. The user is captured by value because the factory outlives this call.
            zuletzt = std::make_shared<NachrichtenSitzung>(dialogtest::LocalSession::anmelden(benutzer));
            return ObjectRef(zuletzt);
        });
}

void NachrichtenSitzung::abmelden()
{
    // The class is unregistered first, so no new session can fill zuletzt again. A session that is
    // still held elsewhere lives on, as the pointer is shared. The wrapper is dropped because it
    // may refer to objects of the finished test.
    platform::automation::ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesClient.LocalSession"));
    zuletzt.reset();
    umhüllen = {};
}

} // namespace messagetest
