// SPDX-License-Identifier: GPL-3.0-or-later
// The forwarding members of LocalSession: each passes its arguments unchanged to the server
// session's member of the same name, by the rule of its family.
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/core/strukturtabellen.h"
#include "workstation/core/wiederholung.h"

#include <QHash>

namespace workstation
{

using namespace platform::automation;

namespace
{

// The fixed answer that stands beside a member's real call. festeAntwort turns it into a value,
// and weiterleiten gets it together with the login state and decides when the dialog sees it
// instead of the server's answer. Keine yields an empty Variant.
enum class Fest { Keine, LeererText, Wahr, Falsch, KeinDialog, Unbekannt, ArrayMitNull, Null0 };

struct Weiterleitung
{
    // The spelling sent to the server. The lookup compares by memberKey, so whatever spelling the
    // dialog used is replaced by this one.
    const char* name;
    Familie familie;
    Fest fest;
    // The server's answer is converted with toBoolean before the dialog gets it. Rows without it
    // pass the answer on in the type the server chose, even where the fixed answer is a Boolean,
    // as with SperrKennzeichen.
    bool alsBoolean = false;
};

// clang-format off
const Weiterleitung kWeiterleitungen[] = {
    {"BeginTrans", Familie::B, Fest::Keine}, {"CommitTrans", Familie::B, Fest::Keine},
    {"RollbackTrans", Familie::B, Fest::Keine},
    {"EinstellungLesen", Familie::A, Fest::Keine}, {"EinstellungsReferenzen1", Familie::A, Fest::Keine},
    {"EinstellungsReferenzen2", Familie::A, Fest::Keine}, {"Einstellungen", Familie::A, Fest::Keine},
    {"SessionId", Familie::C, Fest::LeererText}, {"BenutzerName", Familie::C, Fest::LeererText},
    {"BerechtigungMandant", Familie::C, Fest::LeererText}, {"DefaultGesetzesvorlage", Familie::C, Fest::LeererText},
    {"SperrKennzeichen", Familie::C, Fest::Wahr}, {"DialogText", Familie::C, Fest::KeinDialog},
    {"BerechtigungBenutzerAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungBenutzerÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungKrankenhausAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungKrankenhausÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungKrankenkasseAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungKrankenkasseÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungKatalogAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungKatalogÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungTerminAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungTerminÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungServiceAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungServiceÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungNachrichtAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungNachrichtÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungVerfahrenAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungVerfahrenÄndern", Familie::C, Fest::Falsch, true},
    {"BerechtigungProtokollAnzeigen", Familie::C, Fest::Falsch, true},
    {"BerechtigungProtokollÄndern", Familie::C, Fest::Falsch, true},
    {"Version", Familie::C, Fest::Unbekannt}, {"EinrichtungsTyp", Familie::C, Fest::Unbekannt},
    {"GetDBMS", Familie::D, Fest::LeererText},
    {"DBHinweise", Familie::C, Fest::ArrayMitNull}, {"DBDebug", Familie::C, Fest::ArrayMitNull},
    {"PrinterListeServer", Familie::C, Fest::ArrayMitNull},
    {"Einlesen", Familie::B, Fest::Keine}, {"DateiTeilAnhängen", Familie::B, Fest::Keine},
    {"AbholListe", Familie::A, Fest::Keine},
    {"DateiAbholen", Familie::A, Fest::Keine}, {"DateiZurückgeben", Familie::A, Fest::Keine},
    {"DateiAbholenBestätigen", Familie::A, Fest::Keine},
    {"FallInfo", Familie::A, Fest::Keine},
    {"Verzeichnis", Familie::A, Fest::Keine}, {"MandantenDatenÄndern", Familie::A, Fest::Keine},
    {"SessionsAktiv", Familie::C, Fest::ArrayMitNull},
    {"DokumentAusgabeStatus", Familie::C, Fest::LeererText},
    {"DokumentAusgabeAuslesen", Familie::C, Fest::ArrayMitNull},
    {"DokumentAusgabeAbbrechen", Familie::C, Fest::Falsch},
    {"DokumentAusgabeInfo", Familie::C, Fest::LeererText},
    {"DokumentAusgabeAktiveAuftragsID", Familie::C, Fest::Null0},
};
// clang-format on

Variant festeAntwort(Fest f)
{
    switch (f) {
    case Fest::Keine:
        return {};
    case Fest::LeererText:
        return Variant(QString());
    case Fest::Wahr:
        return Variant(true);
    case Fest::Falsch:
        return Variant(false);
    case Fest::KeinDialog:
        return Variant(QStringLiteral("Kein Dialog"));
    case Fest::Unbekannt:
        return Variant(QStringLiteral("<unbekannt>"));
    case Fest::ArrayMitNull:
        return arrayMitNull();
    case Fest::Null0:
        return Variant(0);
    }
    // Reached only by a value outside the enumerators; the switch has no default so that the
    // compiler can report a newly added one that has no case.
    return {};
}

/// The forwarded members that write: a write lost on its way may have been carried out, and the
/// transaction members and a file's parts belong to the server session that was lost.
Wiederholung wiederholungVon(const QString& member)
{
    const QString k = memberKey(member);
    for (const char* nie : {"CommitTrans", "DateiTeilAnhängen"})
        if (k == memberKey(QString::fromUtf8(nie)))
            return Wiederholung::Nie;
    // A confirmation carried out whose answer was lost would be refused as confirmed already.
    for (const char* schreibt : {"Einlesen", "MandantenDatenÄndern", "DateiAbholenBestätigen"})
        if (k == memberKey(QString::fromUtf8(schreibt)))
            return Wiederholung::NichtUnterwegs;
    // A member in neither list ends here, for example EinstellungLesen. A new row in
    // kWeiterleitungen whose member writes has to be entered in one of the lists above as well, or
    // it is treated as repeatable without limit.
    return Wiederholung::Immer;
}

// The index is built once, on the first call, and points into kWeiterleitungen, which lives as
// long as the program, so the result may be kept. A member without a row gives nullptr. If two
// rows had the same memberKey, the later one would win.
const Weiterleitung* finden(const QString& member)
{
    static const QHash<QString, const Weiterleitung*> index = [] {
        QHash<QString, const Weiterleitung*> h;
        for (const Weiterleitung& w : kWeiterleitungen)
            h.insert(memberKey(QString::fromUtf8(w.name)), &w);
        return h;
    }();
    return index.value(memberKey(member), nullptr);
}

} // namespace

// Tries the structure tables first, then the rows of kWeiterleitungen. False means that neither
// knows the member; args.result is then untouched and nothing was sent to the server.
bool LocalSession::invokeOther(const QString& member, InvokeKind kind, Args& args)
{
    if (const auto tabelle = Strukturtabellen::tabelleZuMember(member)) {
        // A call without arguments reaches holen with a missing key. Arguments after the first are
        // ignored.
        const Variant key = args.positional.empty() ? Variant::missing() : args.positional.front();
        args.result = weiterleiten(
            Familie::E,
            [&] { return m_ap.strukturtabellen().holen(*tabelle, key); },
            {},
            m_ap.angemeldet,
            arrayMitNull());
        return true;
    }
    const Weiterleitung* w = finden(member);
    if (!w)
        return false;
    // From here on the table's spelling is used, so the checks before and after the fetch, the
    // repetition rule and the server all see the same name.
    const QString name = QString::fromUtf8(w->name);
    // Throws when another LocalSession object holds the file unconfirmed. Standing before
    // weiterleiten, it keeps such a call from reaching the server and from being repeated.
    vorAbholung(name, args);
    // A property read may arrive as a method call and the other way round; the server session
    // is asked the way the dialog asked.
    const Variant antwort = weiterleiten(
        w->familie,
        [&] {
            // Belongs inside the lambda, so that each attempt sets it anew right before the call.
            // The server session is shared: if one object fetches with confirmation and another
            // without, the value left by the other would otherwise apply to this fetch.
            abholenVorbereiten(name);
            Variant r = m_ap.serverRufen(name, kind, args);
            // Converted inside the lambda, so an answer that cannot become a Boolean fails within
            // weiterleiten like a failed call.
            return w->alsBoolean ? Variant(toBoolean(r)) : r;
        },
        [this] { m_ap.VerbindungPrüfen(); },
        m_ap.angemeldet,
        festeAntwort(w->fest),
        wiederholungVon(name));
    // Reached only when weiterleiten returned without an exception, so a fetch that failed is not
    // noted as unconfirmed, and a failed confirmation or return leaves the file noted for this
    // object.
    nachAbholung(name, args);
    args.result = antwort;
    return true;
}

Variant LocalSession::SessionNummer()
{
    return weiterleiten(
        Familie::C,
        [this] {
            // The server's answer as text, read without any locale, as a 16-bit integer.
            const QString text = toText(m_ap.serverEigenschaft(QStringLiteral("SessionNummer")));
            // The text "12" becomes the number 12 and then a 16-bit Integer. The fixed answer
            // below is a qint16 as well, so the dialog gets the same type either way.
            return coerce(framework::base::kalVORITesKonvertierung::ZahlAusText(text), VarType::Integer);
        },
        {},
        m_ap.angemeldet,
        Variant(qint16(0)));
}

Variant LocalSession::VersionDatum()
{
    // Has its own member instead of a row in the table because the answer is turned into text,
    // whatever type the server sends; the fixed answer is text too.
    return weiterleiten(
        Familie::C,
        [this] { return Variant(toText(m_ap.serverEigenschaft(QStringLiteral("VersionDatum")))); },
        {},
        m_ap.angemeldet,
        Variant(QStringLiteral("<unbekannt>")));
}

Variant LocalSession::BerechtigungPrüfen(const Variant& nMandant, const Variant& nFunktion)
{
    return weiterleiten(
        Familie::C,
        [&] {
            // The types are tested, not converted. A client number that arrives as a 16-bit
            // Integer 5 is sent as 0, and a function number that arrives as Long 3 is sent as Byte
            // 0. Arrays are replaced in the same way. Callers therefore have to pass exactly a
            // Long and a Byte.
            const Variant mandant = (nMandant.type() == VarType::Long && !nMandant.isArray()) ? nMandant : Variant(0);
            const Variant funktion
                = (nFunktion.type() == VarType::Byte && !nFunktion.isArray()) ? nFunktion : Variant::byte(0);
            return Variant(toBoolean(m_ap.serverMethode(QStringLiteral("BerechtigungPrüfen"), {mandant, funktion})));
        },
        {},
        m_ap.angemeldet,
        Variant(false));
}

Variant LocalSession::TabellenFelder(const Variant& tabellenName)
{
    return weiterleiten(
        Familie::D,
        [&] { return m_ap.serverMethode(QStringLiteral("TabellenFelder"), {tabellenName}); },
        {},
        m_ap.angemeldet,
        arrayMitNull());
}

Variant LocalSession::StrukturZeilenLesen(const Variant& sStrukturTabelle, const Variant& vSchluessel)
{
    // Goes through the workstation's structure tables rather than straight to the server session.
    // The table name is converted to text inside the lambda, while the key is handed on as the
    // dialog gave it.
    return weiterleiten(
        Familie::E,
        [&] { return m_ap.strukturtabellen().zeilenHolen(toText(sStrukturTabelle), vSchluessel); },
        {},
        m_ap.angemeldet,
        arrayMitNull());
}

Variant LocalSession::StrukturTabellenListe(const Variant& sStrukturTabelle)
{
    return weiterleiten(
        Familie::E,
        [&] { return m_ap.strukturtabellen().TabelleHolen(toText(sStrukturTabelle)); },
        {},
        m_ap.angemeldet,
        arrayMitNull());
}

// Does not use weiterleiten: nothing is repeated and no fixed answer exists, so an error of the
// server call goes straight to the caller. Without a login the call does nothing. The second
// argument is accepted but ignored.
void LocalSession::StrukturTabellenErneutLaden(const Variant& sStrukturTabelle, const Variant&)
{
    if (!m_ap.angemeldet)
        return;
    // A name that is not a string is not converted: the number 7 is sent as an empty text, not as
    // "7".
    const Variant name = sStrukturTabelle.isString() ? sStrukturTabelle : Variant(QString());
    // Only the table name goes to the server; the workstation's caches stay as they are.
    m_ap.serverMethode(QStringLiteral("StrukturTabellenErneutLaden"), {name});
}

Variant LocalSession::ProtokollSchreiben(const Variant& sTyp,
    const Variant& nCode,
    const Variant& nObjektTyp,
    const Variant& nObjektNummer,
    const Variant& sBenutzer,
    const Variant& sMeldung,
    const Variant& dZeitpunkt)
{
    return weiterleiten(
        Familie::C,
        [&] {
            // The code and the object number go out as Long and the object type as Byte; the other
            // four arguments are passed unchanged. The conversions run inside the lambda, so an
            // argument that cannot be converted fails within weiterleiten, before the server is
            // called.
            return Variant(toBoolean(m_ap.serverMethode(QStringLiteral("ProtokollSchreiben"),
                {sTyp,
                    Variant(toLong(nCode)),
                    coerce(nObjektTyp, VarType::Byte),
                    Variant(toLong(nObjektNummer)),
                    sBenutzer,
                    sMeldung,
                    dZeitpunkt})));
        },
        {},
        m_ap.angemeldet,
        Variant(false));
}

} // namespace workstation
