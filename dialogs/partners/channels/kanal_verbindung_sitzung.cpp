// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/channels/kanal_verbindung_sitzung.h"

#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

using platform::automation::callMethod;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// [placeholder, [column, value], …] as the server's lists are.
Variant paarListe(const KanalVerbindung::Paare& paare)
{
    // The bounds run from 0 to the number of pairs, and element 0 stays unset as the placeholder.
    // Two pairs fill elements 1 and 2; an empty list leaves the placeholder alone.
    SafeArray a(0, qint32(paare.size()));
    for (size_t i = 0; i < paare.size(); ++i)
        a(qint32(i + 1)) = Variant(SafeArray::of({Variant(paare[i].first), paare[i].second}));
    return Variant(a);
}

// A deferred call on the server object: the member name and arguments are fixed on construction,
// and nothing is sent before Execute. Each Execute sends the same call again and drops the result.
class Anweisung final : public KanalAnweisung
{
public:
    Anweisung(ObjectRef objekt, QString member, std::vector<Variant> argumente)
        : m_objekt(std::move(objekt))
        , m_member(std::move(member))
        , m_argumente(std::move(argumente))
    { }
    void Execute() override { callMethod(m_objekt, m_member, m_argumente); }

private:
    // Held by value, so the statement does not point back at the SitzungsKanalVerbindung that made
    // it.
    ObjectRef m_objekt;
    QString m_member;
    std::vector<Variant> m_argumente;
};

} // namespace

SitzungsKanalVerbindung::SitzungsKanalVerbindung(ObjectRef verbindung)
    : m_objekt(std::move(verbindung))
{ }

SitzungsKanalVerbindung SitzungsKanalVerbindung::öffnen()
{
    return SitzungsKanalVerbindung(
        framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("KanalVerbindung")));
}

QString SitzungsKanalVerbindung::ServerString(const QString& platzhalter)
{
    const Variant v = callMethod(m_objekt, QStringLiteral("ServerString"), {Variant(platzhalter)});
    // An answer that is not text reads as the empty string, so callers cannot tell the two apart.
    return v.isString() ? v.asString() : QString();
}

SafeArray SitzungsKanalVerbindung::RecordSetLesen(
    const QString& tabelle, const QStringList& spalten, const QString& bedingung)
{
    // Same layout as in paarListe: columns {"A", "B"} become [unset, "A", "B"].
    SafeArray liste(0, qint32(spalten.size()));
    for (qsizetype i = 0; i < spalten.size(); ++i)
        liste(qint32(i + 1)) = Variant(spalten.at(i));
    const Variant v
        = callMethod(m_objekt, QStringLiteral("TabelleLesen"), {Variant(tabelle), Variant(liste), Variant(bedingung)});
    // Any answer that is not an array becomes a list with upper bound 0, so a loop starting at
    // element 1 finds no rows.
    return v.isArray() ? v.asArray() : SafeArray(0, 0);
}

Variant SitzungsKanalVerbindung::FeldLesen(const QString& tabelle, const QString& spalte, const QString& bedingung)
{
    // The value goes back unconverted, whatever its type; checking it is left to the caller.
    return callMethod(
        m_objekt, QStringLiteral("TabellenFeldLesen"), {Variant(tabelle), Variant(spalte), Variant(bedingung)});
}

qint32 SitzungsKanalVerbindung::NummerZiehen(const QString& tabelle)
{
    return qint32(
        platform::automation::toLong(callMethod(m_objekt, QStringLiteral("NummerZiehen"), {Variant(tabelle)})));
}

// The argument array is built here and not in Execute, so a pair list the caller alters afterwards
// does not change the statement.
std::unique_ptr<KanalAnweisung> SitzungsKanalVerbindung::InsertStatement(const QString& tabelle, const Paare& paare)
{
    return std::make_unique<Anweisung>(
        m_objekt, QStringLiteral("Einfügen"), std::vector<Variant> {Variant(tabelle), paarListe(paare)});
}

std::unique_ptr<KanalAnweisung> SitzungsKanalVerbindung::UpdateStatement(
    const QString& tabelle, const Paare& paare, const Paare& schlüssel)
{
    // Both update overloads call the same server member. Here the third argument is an array of
    // key pairs; in the other overload it is the condition text.
    return std::make_unique<Anweisung>(m_objekt,
        QStringLiteral("Ändern"),
        std::vector<Variant> {Variant(tabelle), paarListe(paare), paarListe(schlüssel)});
}

std::unique_ptr<KanalAnweisung> SitzungsKanalVerbindung::UpdateStatement(
    const QString& tabelle, const Paare& paare, const QString& bedingung)
{
    return std::make_unique<Anweisung>(m_objekt,
        QStringLiteral("Ändern"),
        std::vector<Variant> {Variant(tabelle), paarListe(paare), Variant(bedingung)});
}

std::unique_ptr<KanalAnweisung> SitzungsKanalVerbindung::DeleteStatement(
    const QString& tabelle, const QString& bedingung)
{
    return std::make_unique<Anweisung>(
        m_objekt, QStringLiteral("Löschen"), std::vector<Variant> {Variant(tabelle), Variant(bedingung)});
}

Variant SitzungsKanalVerbindung::Einstellungen(const QString& kennung)
{
    return callMethod(m_objekt, QStringLiteral("Einstellungen"), {Variant(kennung)});
}

// No record of an open transaction is kept here, so pairing this with CommitTrans or RollbackTrans
// is up to the caller. All three go to the object that the statements also hold.
void SitzungsKanalVerbindung::BeginTrans()
{
    callMethod(m_objekt, QStringLiteral("BeginTrans"));
}

void SitzungsKanalVerbindung::CommitTrans()
{
    callMethod(m_objekt, QStringLiteral("CommitTrans"));
}

void SitzungsKanalVerbindung::RollbackTrans()
{
    callMethod(m_objekt, QStringLiteral("RollbackTrans"));
}
