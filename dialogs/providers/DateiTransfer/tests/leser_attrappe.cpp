// SPDX-License-Identifier: GPL-3.0-or-later
#include "leser_attrappe.h"

#include "framework/dialog/tests/local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace dateitransfertest
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Both names are compared by their memberKey, so every comparison in this file follows the same
// rule for member names.
bool ist(const QString& member, const char* name)
{
    return platform::automation::memberKey(member) == platform::automation::memberKey(QString::fromUtf8(name));
}

// Builds a reader's answer. Slot 0 holds the head with the "more to come" flag and the number, and
// the rows follow from slot 1. Four rows give slots 0 to 4, while no rows leave the head alone.
Variant antwort(bool mehr, qint32 nummer, const std::vector<Variant>& zeilen = {})
{
    SafeArray a(0, qint32(zeilen.size()));
    a(0) = Variant(SafeArray::of({Variant::null(), Variant(mehr), Variant(nummer)}));
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = zeilen[i];
    return Variant(a);
}

Variant zeile(const char* tag, int segment, int feld, const QString& text, const char* code)
{
    return Variant(SafeArray::of({Variant::null(),
        Variant::null(),
        Variant(QString::fromUtf8(tag)),
        Variant(segment),
        Variant(feld),
        Variant(text),
        Variant(QString::fromUtf8(code))}));
}

/// A table object of the files held ready for fetching.
class DateiAnIP final : public platform::automation::Object
{
public:
    explicit DateiAnIP(std::shared_ptr<LeserProtokoll> p)
        : m_p(std::move(p))
    { }
    QString typeName() const override { return QStringLiteral("DateiAnIP"); }
    void invoke(const QString& member, InvokeKind, Args& args) override
    {
        // This is the one member the table object knows; any other ends in error 438, as an
        // automation object reports an unsupported member.
        if (!ist(member, "RecordSetLesen"))
            throw AutomationError(438, member);
        std::vector<Variant> zeilen;
        for (const auto& d : m_p->abholbereit)
            zeilen.push_back(Variant(SafeArray::of({Variant(), Variant(d.nummer), Variant(d.typ), Variant(d.name)})));
        // Slot 0 stays unset and the rows start at 1, so an empty list still gives an array with
        // one slot.
        SafeArray a(0, qint32(zeilen.size()));
        for (size_t i = 0; i < zeilen.size(); ++i)
            a(qint32(i + 1)) = zeilen[i];
        args.result = Variant(a);
    }

private:
    // Shared with the sessions, so each read shows the list as it stands at that moment.
    std::shared_ptr<LeserProtokoll> m_p;
};

} // namespace

// An empty ziel makes a session that answers logins itself and refuses unknown members; with a
// target, those calls are passed on.
LeserSitzung::LeserSitzung(ObjectRef ziel, std::shared_ptr<LeserProtokoll> protokoll, QString name)
    : m_ziel(std::move(ziel))
    , m_protokoll(std::move(protokoll))
    , m_name(std::move(name))
{ }

// The login runs when the class is created, not at registration. The lambda keeps its own copy of
// the user and a share of the protocol, so both outlive this call.
void LeserSitzung::registrieren(const QString& benutzer, std::shared_ptr<LeserProtokoll> protokoll)
{
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [benutzer, protokoll] {
            dialogtest::LocalSession::zuletzt = dialogtest::LocalSession::anmelden(benutzer);
            // Kept for SessionAnmelden, which checks the ID handed to it against this one.
            protokoll->sitzungsId = platform::automation::toText(
                platform::automation::getProperty(dialogtest::LocalSession::zuletzt, QStringLiteral("sessionid")));
            return ObjectRef(std::make_shared<LeserSitzung>(
                ObjectRef(dialogtest::LocalSession::zuletzt), protokoll, QStringLiteral("lokal")));
        });
}

// The members answered here are tested first and hide those of the target. CreateObject is caught
// for two class names only; other names fall through to the last branches.
void LeserSitzung::invoke(const QString& member, InvokeKind kind, Args& args)
{
    // An argument the caller left out reads as an empty Variant instead of reaching past the list.
    auto argument = [&args](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant(); };
    if (ist(member, "Einlesen")) {
        args.result = einlesen(args);
    } else if (ist(member, "CreateObject") && platform::automation::toText(argument(0)) == QLatin1String("Session")) {
        // Extra sessions get no target and are named S1, S2 and so on, which tells their reads
        // apart from those of "lokal" in the protocol.
        args.result = Variant(ObjectRef(std::make_shared<LeserSitzung>(
            ObjectRef(), m_protokoll, QStringLiteral("S") + QString::number(++m_extraZähler))));
    } else if (ist(member, "CreateObject") && platform::automation::toText(argument(0)) == QLatin1String("DateiAnIP")) {
        args.result = Variant(ObjectRef(std::make_shared<DateiAnIP>(m_protokoll)));
    } else if (ist(member, "SessionAnmelden") && !m_ziel) {
        // One entry reads first argument, "Id" or "falsch", third argument, parted by bars. The ID
        // itself is not written, only whether it matched.
        m_protokoll->anmeldungen << platform::automation::toText(argument(0)) + QLatin1Char('|')
                + (platform::automation::toText(argument(1)) == m_protokoll->sitzungsId ? QStringLiteral("Id")
                                                                                        : QStringLiteral("falsch"))
                + QLatin1Char('|') + platform::automation::toText(argument(2));
        args.result = Variant(true);
    } else if (ist(member, "SessionAbmelden") && !m_ziel) {
        ++m_protokoll->abmeldungen;
        args.result = Variant(true);
    } else if (ist(member, "AbholListe")) {
        SafeArray a(0, qint32(m_protokoll->abholbereit.size()));
        for (size_t i = 0; i < m_protokoll->abholbereit.size(); ++i)
            a(qint32(i + 1)) = Variant(m_protokoll->abholbereit[i].nummer);
        args.result = Variant(a);
    } else if (ist(member, "DateiAbholen")) {
        const qint32 nr = platform::automation::toLong(argument(0));
        for (const auto& d : m_protokoll->abholbereit)
            if (d.nummer == nr) {
                // The third argument is an out parameter, filled only if the caller passed one.
                // The file stays in the list and can be fetched again.
                if (args.positional.size() > 2)
                    args.positional[2] = Variant(d.auftrag);
                args.result = Variant(d.inhalt);
                return;
            }
        throw AutomationError(-90000, QStringLiteral("Die Datei ist nicht zum Abholen bereit."));
    } else if (ist(member, "DokumentAusgabe")) {
        m_protokoll->dokumentAusgaben << platform::automation::toText(argument(0));
        m_protokoll->letzteDokumentParameter = argument(1);
        args.result = Variant();
    } else if (ist(member, "DialogArbeitsplatzBeenden")) {
        ++m_protokoll->arbeitsplatzBeendet;
        args.result = Variant();
    } else if (!m_ziel) {
        throw AutomationError(438, member);
    } else {
        // The target gets the same args, so its result and any out parameters reach the caller
        // directly.
        m_ziel->invoke(member, kind, args);
    }
}

// Runs in three stages held in the members: a call with file text loads it, each further call
// checks one message, and once all are checked each call with the store flag stores one.
Variant LeserSitzung::einlesen(Args& args)
{
    auto argument = [&args](size_t i) { return i < args.positional.size() ? args.positional[i] : Variant(); };
    const bool speichern = platform::automation::toBoolean(argument(1));
    const QString datei = platform::automation::toText(argument(2));
    // Logged before anything can be refused, so refused calls are listed too. Of the file, only
    // whether text was given is kept.
    m_protokoll->aufrufe.push_back({m_name,
        speichern,
        !datei.isEmpty(),
        platform::automation::toText(argument(4)),
        platform::automation::toText(argument(7))});
    if (!datei.isEmpty()) {
        m_nachrichten.clear();
        // What precedes the first UNH is no message and is skipped: "AUNHBUNHC" yields the
        // messages B and C.
        const QStringList teile = datei.split(QStringLiteral("UNH"));
        for (qsizetype i = 1; i < teile.size(); ++i)
            m_nachrichten << teile[i];
        m_dateiName = platform::automation::toText(argument(4));
        // A new file starts again from the first message, whatever was left of the one before.
        m_geprüft = m_gespeichert = 0;
        m_dateiNr = 0;
        return antwort(!m_nachrichten.isEmpty(), qint32(m_nachrichten.size()));
    }
    const qint32 m = qint32(m_nachrichten.size());
    if (speichern && m_geprüft == m) {
        // The checked file's messages are stored one by one; the numbers come back negative.
        if (m_gespeichert == 0) {
            // Drawn once per file, at its first stored message. The counter lies in the shared
            // protocol, so sessions using it don't give out the same number twice.
            m_dateiNr = ++m_protokoll->nächsteDateiNr;
            m_protokoll->gespeichert << m_dateiName;
        }
        ++m_gespeichert;
        if (args.positional.size() > 3)
            args.positional[3] = Variant(m_dateiNr);
        // With two messages the answers are more/-1, then done/-2.
        return antwort(m_gespeichert < m, -m_gespeichert);
    }
    if (speichern)
        throw AutomationError(-90000, QStringLiteral("Der Leser speichert nur geprüfte Dateien."));
    // Counted up first, so the answer's number starts at 1 and the list is read one lower.
    ++m_geprüft;
    const bool fehler = m_nachrichten[m_geprüft - 1].contains(QLatin1String("FEHLER"));
    if (!fehler)
        return antwort(m_geprüft < m, m_geprüft);
    // A message containing FEHLER is answered with fixed rows: two without tag or position and two
    // naming a segment and field. It still counts as checked, so the file can be stored
    // afterwards.
    return antwort(m_geprüft < m,
        m_geprüft,
        {zeile("", 0, 0, QStringLiteral("Max Mustermann"), "00000"),
            zeile("FAB", 1, 4, QStringLiteral("Fachabteilung fehlt"), "12001"),
            zeile("", 0, 0, QStringLiteral("Schlüssel unbekannt"), "12002"),
            zeile("ENA", 1, 2, QStringLiteral("Entgeltart ungültig"), "13001")});
}

} // namespace dateitransfertest
