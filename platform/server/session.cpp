// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/session.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/aufruf_sperre.h"
#include "platform/server/benutzer_pflege.h"
#include "platform/server/kennwort.h"
#include "platform/server/kennwort_historie.h"
#include "platform/server/klassen_alias.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

// One text for an unknown name, a locked account and a wrong password, so the answer does not tell
// them apart. SessionPasswordÄndern sends it for a wrong old password too.
constexpr const char* AbgewiesenText = "Die Benutzerkennung oder das Kennwort ist nicht zulässig!";
// Sent only after the password itself proved right; the caller can then go on to
// SessionPasswordÄndern on the same session object.
constexpr const char* AbgelaufenText = "Die Gültigkeit des Kennworts ist abgelaufen!";

// Because it never returns, callers use a value right after the check that guards it: CreateObject
// reads `k->rechtLesen` without a further null test.
[[noreturn]] void fehler(qint32 nummer, const QString& text)
{
    throw AutomationError(nummer, text, QStringLiteral("kalVORITesServer.Session"));
}

// The part of a user's row that decides whether a login is accepted; the rest is read only after
// that. An invalid `gültigBis` means that the password does not expire.
struct BenutzerZeile
{
    qint32 nummer = 0;
    KennwortHash hash;
    QDateTime gültigBis;
    bool gesperrt = false;
};

// Both sides of the comparison go through the same fold function in the database, so a name is
// found by its folded form and not by its exact spelling. The name is a bound parameter, never
// part of the SQL text. No row gives an empty optional, which the login treats like a wrong
// password.
std::optional<BenutzerZeile> benutzerSuchen(Datenbank& db, const QString& kennung)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\", \"KennwortHash\", \"KennwortSalz\", \"KennwortRunden\", "
                                      "\"KennwortGültigBis\", \"Gesperrt\" FROM \"Benutzer\" WHERE "
                                      "tessaro_fold(\"Kennung\") = tessaro_fold(?)"),
            {kennung});
    if (!q.next())
        return std::nullopt;
    BenutzerZeile z;
    z.nummer = qint32(q.value(0).toLongLong());
    // The order is hash, salt, rounds; SessionPasswordÄndern builds the same triple from its own
    // SELECT.
    z.hash = {q.value(1).toString(), q.value(2).toString(), int(q.value(3).toLongLong())};
    // A column that does not come back as a date, such as NULL, leaves `gültigBis` invalid, and
    // the login then skips the expiry check.
    const Variant gültig = db.lesen(q.value(4), Spaltentyp::Date);
    if (gültig.isDate())
        z.gültigBis = fromOADate(gültig.asDate());
    z.gesperrt = db.lesen(q.value(5), Spaltentyp::Boolean).isBoolean()
        && db.lesen(q.value(5), Spaltentyp::Boolean).asBoolean();
    return z;
}

} // namespace

// The order is part of the interface: BerechtigungPrüfen takes a position in this list, counted
// from 1, and recht() takes one counted from 0. Each stem gives two neighbours, Anzeigen before
// Ändern. "Termin" is the fifth stem, so its rights have the indexes 8 and 9 and the function
// numbers 9 and 10. A new stem belongs at the end, or the numbers callers pass would mean other
// rights.
const QStringList& rechteNamen()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; the language makes this first initialisation safe between threads.
    static const QStringList namen = [] {
        QStringList n;
        for (const char* stamm : {"Benutzer",
                 "Krankenhaus",
                 "Krankenkasse",
                 "Katalog",
                 "Termin",
                 "Service",
                 "Nachricht",
                 "Verfahren",
                 "Protokoll"})
            for (const char* art : {"Anzeigen", "Ändern"})
                n << QStringLiteral("Berechtigung") + QString::fromUtf8(stamm) + QString::fromUtf8(art);
        return n;
    }();
    return namen;
}

// Each Session object gets its own record and token from the server when it is made, before any
// login; SessionAnmelden fills that record later.
Session::Session()
{
    m_daten = Server::instanz().neueSitzung(Server::aktuellerAufrufer());
    // Keeps the first token. sitzungErneuern replaces `m_daten` and its token but not this value,
    // so the destructor reports the same group however often the user logged in anew.
    m_gruppe = m_daten->token;
}

Session::~Session()
{
    // A Session object can outlive the server, so the server is touched only while it runs. The
    // current token is removed first; then the callback, if one is set, gets the group's token,
    // which may be an older one.
    if (Server::läuft()) {
        Server::instanz().sitzungEntfernen(m_daten->token);
        if (Server::instanz().optionen().sitzungBeendet)
            Server::instanz().optionen().sitzungBeendet(m_gruppe);
    }
}

// Binds the names callers use to the methods. The order of the Param entries is the order of
// positional arguments, so changing it changes what existing callers pass. A name with both get
// and let can be read and assigned. The rights, the structure tables and MandantenDatenÄndern are
// not listed here; invokeOther answers them.
void Session::declareMembers(Members<Session>& m)
{
    m.method("SessionAnmelden",
         &Session::SessionAnmelden,
         {Param("Benutzer"),
             Param("Kennwort"),
             Param::opt("Dialog", Variant(QStringLiteral("Kein Dialog"))),
             Param::opt("ClientInfo")})
        .method("SessionAbmelden", &Session::SessionAbmelden)
        .method("SessionAktuell", &Session::SessionAktuell)
        .method("BerechtigungPrüfen", &Session::BerechtigungPrüfen, {Param::opt("nMandant"), Param::opt("nFunktion")})
        .method(
            "CreateObject", &Session::CreateObject, {Param("sKlasse"), Param::opt("bShared"), Param::opt("IsCorba")})
        .get("SessionId", &Session::SessionId)
        .get("SessionNummer", &Session::SessionNummer)
        .method("SessionPasswordÄndern", &Session::SessionPasswordÄndern, {Param("Alt"), Param("Neu")})
        .get("BenutzerKennung", &Session::BenutzerKennung)
        .get("BenutzerNummer", &Session::BenutzerNummer)
        .get("BenutzerName", &Session::BenutzerName)
        .get("BenutzerDrucker", &Session::BenutzerDrucker)
        .get("BerechtigungAlleVorsysteme", &Session::BerechtigungAlleVorsysteme)
        .get("BerechtigteVorsysteme", &Session::BerechtigteVorsysteme)
        .get("BerechtigungMandant", &Session::BerechtigungMandant)
        .get("DefaultGesetzesvorlage", &Session::DefaultGesetzesvorlage)
        .get("SperrKennzeichen", &Session::SperrKennzeichen)
        .get("DialogText", &Session::DialogText)
        .let("DialogText", &Session::DialogTextSetzen, {Param("Wert")})
        .get("AnzeigeTyp", &Session::AnzeigeTyp)
        .get("StartModul", &Session::StartModul)
        .get("InfoListenAnzeigen", &Session::InfoListenAnzeigen)
        .get("MenüKalvori", &Session::MenüKalvori)
        .get("MenüAnzeige", &Session::MenüAnzeige)
        .get("ProzessAnzeige", &Session::ProzessAnzeige)
        .get("AnzeigeAMD", &Session::AnzeigeAMD)
        .get("ÜberMeldungenInformieren", &Session::ÜberMeldungenInformieren)
        .let("ÜberMeldungenInformieren", &Session::ÜberMeldungenInformierenSetzen, {Param("Wert")})
        .get("Version", &Session::Version)
        .get("VersionDatum", &Session::VersionDatum)
        .get("EinrichtungsTyp", &Session::EinrichtungsTyp)
        .method("NutzerBereich", &Session::NutzerBereich)
        .method("NutzArt", &Session::NutzArt)
        .method("ProduktArt", &Session::ProduktArt)
        .method("InstallationsWerte", &Session::InstallationsWerte, {Param("vNamen")})
        .method("SitzungsWerte", &Session::SitzungsWerte, {Param("vNamen")})
        .method("PatchLevelErmitteln", &Session::PatchLevelErmitteln)
        .method("GetDBMS", &Session::GetDBMS)
        .method("EinstellungLesen",
            &Session::EinstellungLesen,
            {Param("Kennung"), Param::opt("Referenz1"), Param::opt("Referenz2")})
        .method("Einstellungen", &Session::Einstellungen, {Param("Kennung")})
        .method("EinstellungsReferenzen1", &Session::EinstellungsReferenzen1, {Param("Kennung")})
        .method("EinstellungsReferenzen2", &Session::EinstellungsReferenzen2, {Param("Kennung")})
        .get("BenutzerEinstellung", &Session::BenutzerEinstellungLesen, {Param("sExeName")})
        .let("BenutzerEinstellung", &Session::BenutzerEinstellungSchreiben, {Param("sExeName"), Param("vWert")})
        .method("StrukturTabellenErneutLaden", &Session::StrukturTabellenErneutLaden, {Param::opt("sStrukturTabelle")})
        .method("StrukturZeilenLesen", &Session::StrukturZeilenLesen, {Param("sStrukturTabelle"), Param("vSchluessel")})
        .method("TabellenFelder", &Session::TabellenFelder, {Param("TabellenName")})
        .method("ProtokollSchreiben",
            &Session::ProtokollSchreiben,
            {Param("sTyp"),
                Param("nCode"),
                Param("nObjektTyp"),
                Param("nObjektNummer"),
                Param("sBenutzer"),
                Param("sMeldung"),
                Param::opt("dZeitpunkt")})
        .method("SessionsAktiv", &Session::SessionsAktiv)
        .method("ServerStatus", &Session::ServerStatus)
        .method("DBHinweise", &Session::DBHinweise)
        .method("DBDebug", &Session::DBDebug, {Param::opt("Modus")})
        .method("PrinterListeServer", &Session::PrinterListeServer)
        .method("ModuleTime", &Session::ModuleTime, {Param("Datei")})
        .method("ModuleData", &Session::ModuleData, {Param("Datei")})
        .method("ModulPrüfsumme", &Session::ModulPrüfsumme, {Param("Datei")})
        .method("ModulListe", &Session::ModulListe)
        .method("Verzeichnis", &Session::Verzeichnis, {Param("sKennung")})
        .method("IKInfo", &Session::IKInfo, {Param("Liste")})
        .method("KatalogListe", &Session::KatalogListe, {Param("Anfragen")})
        .method("SchluesselListe", &Session::SchluesselListe, {Param("Kennungen")})
        .method("DateiTeilAnhängen", &Session::DateiTeilAnhängen, {Param("Teil")})
        .method("Einlesen",
            &Session::Einlesen,
            {Param("Test"),
                Param("Speichern"),
                Param("Datei"),
                Param::opt("DateiNr"),
                Param::opt("DateiName"),
                Param::opt("Bereich"),
                Param::opt("Inkrementell"),
                Param::opt("Auftrag"),
                Param::opt("ExistPrüfen"),
                Param::opt("Verfahren"),
                Param::opt("MandantenIK")})
        .method("AbholListe", &Session::AbholListe, {Param::opt("Bereich")})
        .method(
            "DateiAbholen", &Session::DateiAbholen, {Param("Nummer"), Param::opt("Name"), Param::opt("AuftragsDatei")})
        .method("DateiZurückgeben", &Session::DateiZurückgeben, {Param("Nummer")})
        .get("AbholenMitBestätigung", &Session::AbholenMitBestätigung)
        .let("AbholenMitBestätigung", &Session::AbholenMitBestätigungSetzen, {Param("Wert")})
        .method("DateiAbholenBestätigen", &Session::DateiAbholenBestätigen, {Param("Nummer")})
        .method("FallInfo", &Session::FallInfo, {Param("IKKH"), Param("FallNrKH"), Param::opt("DatumVon")})
        .method("DokumentAusgabeStarten", &Session::DokumentAusgabeStarten, {Param("sTyp"), Param::opt("vNummern")})
        .method("DokumentAusgabeStatus", &Session::DokumentAusgabeStatus, {Param("iAuftragsID")})
        .method("DokumentAusgabeAuslesen", &Session::DokumentAusgabeAuslesen, {Param("iAuftragsID")})
        .method("DokumentAusgabeAbbrechen", &Session::DokumentAusgabeAbbrechen, {Param("iAuftragsID")})
        .method("DokumentAusgabeInfo", &Session::DokumentAusgabeInfo, {Param("iAuftragsID")})
        .method("DokumentAusgabeAktiveAuftragsID", &Session::DokumentAusgabeAktiveAuftragsID)
        .method("BeginTrans", &Session::BeginTrans)
        .method("CommitTrans", &Session::CommitTrans)
        .method("RollbackTrans", &Session::RollbackTrans)
        .method("ServerBeenden", &Session::ServerBeenden)
        .method("ServerRestarten", &Session::ServerRestarten)
        .method("ServerWindowsRestarten", &Session::ServerWindowsRestarten);
}

// Answers member names that declareMembers does not list, in the order rights, structure tables,
// MandantenDatenÄndern. Returning false means the name was not handled here.
bool Session::invokeOther(const QString& member, InvokeKind kind, Args& args)
{
    // Nothing answered below can be assigned to, so assignments are turned away before any name is
    // compared.
    if (kind == InvokeKind::PropertyLet || kind == InvokeKind::PropertySet)
        return false;
    const QString key = memberKey(member);
    // The rights by their member keys, made once: dialogs ask a right at nearly every step, and
    // folding each name again (most have an umlaut) cost more than the answer.
    static const QHash<QString, int> rechte = [] {
        // Maps each folded name to its index in rechteNamen(), which is what recht() expects.
        QHash<QString, int> h;
        const QStringList& namen = rechteNamen();
        for (int i = 0; i < namen.size(); ++i)
            h.insert(memberKey(namen[i]), i);
        return h;
    }();
    if (const auto r = rechte.constFind(key); r != rechte.cend()) {
        args.result = recht(*r);
        return true;
    }
    // db + structure table name, with the key as the one argument.
    if (key.startsWith(QLatin1String("db"))) {
        const auto& tabellen = Schema::instance().strukturTabellen();
        // The prefix is only a quick filter; the whole key must match. Empty entries are skipped
        // but still counted, because `i` is handed on as the table's position. A name that starts
        // with "db" and fits no table falls through to the test below.
        for (size_t i = 0; i < tabellen.size(); ++i)
            if (tabellen[i] && memberKey(QStringLiteral("db") + tabellen[i]->name) == key) {
                args.result
                    = strukturTabelle(int(i), args.positional.empty() ? Variant::missing() : args.positional[0]);
                return true;
            }
    }
    if (key == memberKey(QStringLiteral("MandantenDatenÄndern"))) {
        // Gets the whole list of positional arguments and may be called with any number of them,
        // so it must check the count itself.
        MandantenDatenÄndern(args.positional);
        args.result = Variant();
        return true;
    }
    return false;
}

// Decides whether invoke() takes the call lock and the session scope in reading mode. A member may
// be named here only if it changes neither the session's fields nor the database; any name not
// listed is treated as writing.
bool Session::liestNur(const QString& member, InvokeKind kind) const
{
    // SELECTs alone, on the session's fields a login wrote: the names of institution codes and
    // the rows of a structure table (a dialog's start asks several tables' rows together).
    static const QString ikInfo = memberKey(QStringLiteral("IKInfo"));
    static const QString strukturZeilen = memberKey(QStringLiteral("StrukturZeilenLesen"));
    if (kind != InvokeKind::Method)
        return false;
    const QString key = memberKey(member);
    return key == ikInfo || key == strukturZeilen;
}

// The gate for members that need a login: it returns the session's record or throws. The flag
// alone is not enough, because the server may have dropped the token while this object still
// exists.
SitzungsDaten& Session::angemeldet()
{
    if (!m_daten->angemeldet || !Server::instanz().sitzung(m_daten->token))
        fehler(-90000, QStringLiteral("Die Session ist nicht angemeldet."));
    return *m_daten;
}

// Every call by name passes through here. The lock comes first because SessionAnmelden and
// SessionAbmelden can replace `m_daten`, which the next line reads. The locals are destroyed in
// reverse order, so the lock is released last, after the deadline and the session scope have
// ended. With no server running the deadline is 0.
void Session::invoke(const QString& member, InvokeKind kind, Args& args)
{
    const bool lesen = liestNur(member, kind);
    const AufrufSperre aufruf(m_aufrufSperre, lesen);
    const Server::SitzungsBereich bereich(m_daten, lesen);
    const Datenbank::FristBereich frist(Server::läuft() ? Server::instanz().optionen().anfrageFristMs : 0);
    DeclaredObject<Session>::invoke(member, kind, args);
}

// Swaps the session's record for a fresh one with a new token. Nothing is carried over but the
// caller, which is copied first because `m_daten` is about to be replaced. A field that should
// outlast a logout has to be copied here in the same way.
void Session::sitzungErneuern()
{
    Server& server = Server::instanz();
    const Aufrufer aufrufer = m_daten->aufrufer;
    server.sitzungEntfernen(m_daten->token);
    m_daten = server.neueSitzung(aufrufer);
}

// Returns true or throws; a refused login never comes back as false. `clientInfo` works both ways:
// on entry it may hold an array describing the client, and after a successful login it holds the
// time of the previous login, if there was one.
bool Session::SessionAnmelden(
    const Variant& benutzer, const Variant& kennwort, const Variant& dialog, Variant& clientInfo)
{
    Server& server = Server::instanz();
    // A new login on a logged-in session object ends the old login first: a new token, and the
    // objects bound under the old user stop working.
    if (m_daten->angemeldet)
        sitzungErneuern();
    Datenbank& db = server.db();
    // Cleared before any check, so that a failed attempt does not leave an earlier user's
    // permission to change an expired password in place.
    m_daten->abgelaufenerBenutzer = 0;
    const QString kennung = text(benutzer).trimmed();
    // "Session" with a session's id: a check session of the file transfer, never a user's login.
    if (kennung.compare(QLatin1String("Session"), Qt::CaseInsensitive) == 0) {
        prüfSitzungAnmelden(text(kennwort), text(dialog));
        return true;
    }
    // An empty name does not reach the database and is handled like an unknown one.
    const auto zeile = kennung.isEmpty() ? std::nullopt : benutzerSuchen(db, kennung);
    const Aufrufer aufrufer = Server::aktuellerAufrufer();
    const QString gegenstelle = aufrufer.rechner + QLatin1Char('/') + QString::number(aufrufer.uid);
    // Unknown and locked users have a password checked as well (against a stand-in hash), so
    // that neither the answer nor its time tells which user names exist.
    const bool richtig = kennwortPrüfen(text(kennwort), zeile ? zeile->hash : server.attrappe());
    // `richtig` is worked out beforehand on purpose: inside this condition, short-circuiting would
    // skip the password check for unknown and locked users.
    if (!zeile || zeile->gesperrt || !richtig) {
        // Repeated failures for a name or from a peer are answered later and later; the
        // account itself is never locked by them.
        const int ms = server.anmeldeBremse().fehlschlag(kennung, gegenstelle);
        // The brake only works out the delay; waiting is left to the callback. The refusal is
        // thrown after it, and with no callback set it goes out at once.
        if (ms > 0 && server.optionen().antwortVerzögern)
            server.optionen().antwortVerzögern(ms);
        fehler(-90002, QString::fromUtf8(AbgewiesenText));
    }
    // Comes before the expiry check: a right but expired password counts as a success for the
    // brake, not as a failed attempt.
    server.anmeldeBremse().erfolg(kennung, gegenstelle);
    if (zeile->gültigBis.isValid() && zeile->gültigBis < QDateTime::currentDateTime()) {
        // The session stays logged out, but this number lets SessionPasswordÄndern know whose
        // password may be changed. It lasts until the change succeeds, a new login is tried or
        // SessionAbmelden is called.
        m_daten->abgelaufenerBenutzer = zeile->nummer;
        fehler(-90007, QString::fromUtf8(AbgelaufenText));
    }

    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Kennung\", \"Name\", \"Vorname\", \"AnzeigeTyp\", \"Drucker\", "
                                      "\"BerechtigungMandant\", \"Rechte\", \"BerechtigungAlleVorsysteme\", "
                                      "\"BerechtigteVorsysteme\", \"StartModul\", \"InfoListenAnzeigen\", "
                                      "\"DefaultGesetzesvorlage\", \"LetzterLogin\", \"MenüKalvori\", "
                                      "\"MenüAnzeige\", \"BenutzerKTSStoppen\" FROM \"Benutzer\" WHERE \"Nummer\" = ?"),
            {qlonglong(zeile->nummer)});
    q.next();
    // Takes the column's position in the SELECT above, so the two must be changed together. A
    // value that does not come back as a Boolean counts as false.
    auto wahr = [&](int i) {
        const Variant v = db.lesen(q.value(i), Spaltentyp::Boolean);
        return v.isBoolean() && v.asBoolean();
    };
    SitzungsDaten& s = *m_daten;
    s.benutzerNummer = zeile->nummer;
    s.kennung = q.value(0).toString();
    // Column 2 is the first name and column 1 the surname; trimming removes the blank that is left
    // over when one of them is empty.
    s.name = (q.value(2).toString() + QLatin1Char(' ') + q.value(1).toString()).trimmed();
    s.anzeigeTyp = qint32(q.value(3).toLongLong());
    s.drucker = q.value(4).toString();
    s.berechtigungMandant = q.value(5).toString();
    s.rechte.clear();
    // The rights are one text, split at semicolons, commas and white space, and the common prefix
    // may be left out. "TerminAnzeigen; BerechtigungServiceÄndern" gives two entries:
    // BerechtigungTerminAnzeigen and BerechtigungServiceÄndern, each stored by its schema key.
    for (QString r : q.value(6).toString().split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts)) {
        if (!r.startsWith(QLatin1String("Berechtigung"), Qt::CaseInsensitive))
            r.prepend(QStringLiteral("Berechtigung"));
        s.rechte.insert(Schema::schlüssel(r));
    }
    s.alleVorsysteme = wahr(7);
    s.vorsysteme = q.value(8).toString().split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
    s.startModul = q.value(9).toString();
    s.infoListen = wahr(10);
    s.defaultGesetzesvorlage = q.value(11).toString();
    // Has to be read before the UPDATE further down overwrites the column; it is handed back to
    // the caller at the end.
    const Variant letzter = db.lesen(q.value(12), Spaltentyp::Date);
    s.menüKalvori = wahr(13);
    s.menüAnzeige = wahr(14);
    s.ktsStoppen = wahr(15);
    // An SQLite read still open would keep its snapshot and fail the writes below when another
    // connection wrote in between.
    q.finish();
    s.kassenMandanten = text(NutzerBereich()).trimmed().compare(QLatin1String("KK"), Qt::CaseInsensitive) == 0;
    {
        // DialogTextSetzen takes the same lock for this field, so any new code writing it must do
        // so too. The braces end the lock right after the assignment.
        const std::lock_guard sperre(s.feldSperre);
        s.dialogText = fehlt(dialog) ? QStringLiteral("Kein Dialog") : text(dialog);
    }
    // Position 1 describes the machine and position 2 the program, cut to 200 and 500 characters.
    // An array that ends at 1 sets only the first; anything but a one-dimensional array is
    // ignored.
    if (clientInfo.isArray() && clientInfo.asArray().dimensions() == 1) {
        const SafeArray& info = clientInfo.asArray();
        if (info.upperBound() >= 1)
            s.rechnerInfo = text(info.at(1)).left(200);
        if (info.upperBound() >= 2)
            s.programmInfo = text(info.at(2)).left(500);
    }
    s.anmeldezeit = QDateTime::currentDateTime();
    s.aufrufer = aufrufer;

    // The login's three writes (last login, the log's number and its line) are one transaction:
    // one commit instead of three. It is answered without waiting for the disk: nothing the
    // login answers rests on these rows, and the session's next durable commit (or anyone's)
    // puts them on the disk before its own change.
    db.beginTrans();
    try {
        db.commitOhneWarten();
        db.ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"LetzterLogin\" = ? WHERE \"Nummer\" = ?"),
            {SqlBauer::bindeWert(s.anmeldezeit, Spaltentyp::Date, db.dialekt()), qlonglong(s.benutzerNummer)});
        // The message names the machine the client gave and falls back to the caller's own when
        // that text is empty. It uses the same time as the UPDATE, so both rows agree.
        db.ausführen(
            QStringLiteral("INSERT INTO \"Protokoll\" (\"Nummer\", \"Typ\", \"Code\", \"ObjektTyp\", \"ObjektNr\", "
                           "\"Benutzer\", \"Meldung\", \"Zeitpunkt\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("Protokoll"))),
                QStringLiteral("AN"),
                0,
                3,
                qlonglong(s.benutzerNummer),
                s.kennung,
                QStringLiteral("Anmeldung von ") + (s.rechnerInfo.isEmpty() ? s.aufrufer.rechner : s.rechnerInfo),
                SqlBauer::bindeWert(s.anmeldezeit, Spaltentyp::Date, db.dialekt())});
    } catch (...) {
        // Catches every kind of exception, so that no failure leaves the transaction open on the
        // connection; the caller still sees the original error.
        db.rollbackTrans();
        throw;
    }
    db.commitTrans();
    // Set last, after the commit. If a write fails, the record is already filled with the user's
    // data, but angemeldet() goes on refusing it.
    s.angemeldet = true;
    // On a first login there is no earlier time, and the caller's argument keeps what it held.
    if (letzter.isDate())
        clientInfo = letzter;
    return true;
}

// The old state is remembered before the flag is cleared, because only a real login needs a new
// token. Without one, the call just withdraws the permission to change an expired password.
void Session::SessionAbmelden()
{
    const bool war = m_daten->angemeldet;
    m_daten->angemeldet = false;
    m_daten->abgelaufenerBenutzer = 0;
    // Objects handed out under this login stop working with it (their transaction is rolled
    // back, their jobs freed); a new token for a new login.
    if (war && Server::läuft())
        sitzungErneuern();
}

// Tests the same two conditions as angemeldet() but answers false instead of throwing, so a client
// can ask at any time.
bool Session::SessionAktuell()
{
    return m_daten->angemeldet && Server::instanz().sitzung(m_daten->token) != nullptr;
}

// When both a client and a right are asked for, both must hold. With allowed clients 3 and 7,
// client 5 gives false whatever the right. Function 9 looks up index 8,
// BerechtigungTerminAnzeigen; 19 lies past the list and gives false. Without arguments, the answer
// is only whether the session is logged in.
bool Session::BerechtigungPrüfen(const Variant& mandant, const Variant& funktion)
{
    if (!SessionAktuell())
        return false;
    if (fehlt(mandant) && fehlt(funktion))
        return true;
    // nMandant: a client number (0 for any); nFunktion: a right by its number in slot order
    // (1 BerechtigungBenutzerAnzeigen … 18 BerechtigungProtokollÄndern; 0 for none).
    const qint32 nr = fehlt(mandant) ? 0 : toLong(mandant);
    const qint32 fn = fehlt(funktion) ? 0 : toLong(funktion);
    if (nr != 0) {
        const auto erlaubt = erlaubteMandanten(*m_daten);
        // An empty optional means that the user is not limited to certain clients, so any number
        // passes.
        if (erlaubt && std::find(erlaubt->begin(), erlaubt->end(), nr) == erlaubt->end())
            return false;
    }
    if (fn > 0)
        return fn <= rechteNamen().size() && m_daten->hatRecht(rechteNamen()[fn - 1]);
    return true;
}

// Makes a server object by class name, with or without the server's prefix. The second argument is
// accepted but not used. `isCorba` is an output and is written only if the caller passed it.
Variant Session::CreateObject(const Variant& klasse, const Variant&, Variant& isCorba)
{
    SitzungsDaten& s = angemeldet();
    QString name = text(klasse).trimmed();
    if (name.startsWith(QLatin1String("kalVORITesServer."), Qt::CaseInsensitive))
        name = name.mid(int(qstrlen("kalVORITesServer.")));
    // A further session, not logged in (the file transfer logs its check sessions in on it).
    if (memberKey(name) == memberKey(QStringLiteral("Session"))) {
        if (!isCorba.isMissing())
            isCorba = Variant(false);
        // The new object has its own record and token and shares no login with this one;
        // SessionAnmelden must be called on it first.
        return Variant(ObjectRef(std::make_shared<Session>()));
    }
    // The name may be an alias, so it is mapped to a class name before the lookup. An unknown
    // class and one for which no object can be made end in the same error.
    const Klasse* k = Schema::instance().klasse(klasseZumTyp(name));
    const ObjectRef objekt = k ? serverObjektErzeugen(k->name) : nullptr;
    if (!objekt)
        fehler(-90101,
            QStringLiteral("Die Klasse ") + name + QStringLiteral(" ist auf dem Tessaro Server nicht bekannt."));
    // The object exists by now but is neither bound nor returned; when the right is missing it is
    // simply released with the exception.
    if (!s.hatRecht(k->rechtLesen))
        fehler(-90101,
            rechtFehltText(
                QStringLiteral("Keine Berechtigung für die Klasse ") + k->name + QLatin1Char('.'), k->rechtLesen));
    // The cast is not checked at run time, so whatever serverObjektErzeugen makes must derive from
    // TabellenObjekt. Binding ties the object to the present record, which is why a new login or a
    // logout cuts it off.
    std::static_pointer_cast<TabellenObjekt>(objekt)->binden(m_daten);
    if (!isCorba.isMissing())
        isCorba = Variant(false);
    return Variant(objekt);
}

Variant Session::SessionId()
{
    // The record has a token even before the login, but it is not given out until then.
    return m_daten->angemeldet ? Variant(m_daten->token) : Variant(QString());
}

Variant Session::SessionNummer()
{
    return m_daten->angemeldet ? Variant(m_daten->nummer) : Variant(qint16(0));
}

// The old password is checked before anything is said about the new one, so messages about rules
// and history reach only someone who knows it. Nothing is written until every check has passed.
void Session::SessionPasswordÄndern(const Variant& alt, const Variant& neu)
{
    Server& server = Server::instanz();
    Datenbank& db = server.db();
    // Logged in, or refused a moment ago with a password that was right but expired.
    const qint32 nr = m_daten->angemeldet ? m_daten->benutzerNummer : m_daten->abgelaufenerBenutzer;
    // 0 means neither a login nor an expired password accepted just before.
    if (nr == 0)
        fehler(-90000, QStringLiteral("Die Session ist nicht angemeldet."));
    QSqlQuery q = db.ausführen(
        QStringLiteral(
            "SELECT \"KennwortHash\", \"KennwortSalz\", \"KennwortRunden\" FROM \"Benutzer\" WHERE \"Nummer\" = ?"),
        {qlonglong(nr)});
    if (!q.next()
        || !kennwortPrüfen(text(alt), {q.value(0).toString(), q.value(1).toString(), int(q.value(2).toLongLong())}))
        fehler(-90002, QString::fromUtf8(AbgewiesenText));
    const QString neues = text(neu);
    // Counts QString units: 7 are refused, 8 go on to the next checks.
    if (neues.size() < 8)
        fehler(-90000, QStringLiteral("Das neue Kennwort muss mindestens 8 Zeichen lang sein."));
    if (neues == text(alt))
        fehler(-90000, QStringLiteral("Das neue Kennwort muss sich vom alten unterscheiden."));
    // The configured password rules and the password history hold for a user's own change too.
    QString verletzt = kennwortRegelVerletzt(db, neues);
    // The history is asked only when the rules are met, so the caller gets one reason at a time.
    if (verletzt.isEmpty())
        verletzt = kennwortHistorieVerletzt(db, nr, neues);
    if (!verletzt.isEmpty())
        fehler(-90000, verletzt);
    kennwortErsetzen(db, nr, kennwortHashen(neues, server.optionen().kennwortRunden));
    // NULL means no expiry date: the next login reads it as an invalid date and skips the check.
    db.ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"KennwortGültigBis\" = NULL WHERE \"Nummer\" = ?"), {qlonglong(nr)});
    // The permission is used up. A session that was never logged in must now log in with the new
    // password before it can change it again.
    m_daten->abgelaufenerBenutzer = 0;
}

// Like the number, the name and the client right, this gives an empty or zero value without a
// login instead of an error.
Variant Session::BenutzerKennung()
{
    return m_daten->angemeldet ? m_daten->kennung : QString();
}
Variant Session::BenutzerNummer()
{
    return m_daten->angemeldet ? int(m_daten->benutzerNummer) : 0;
}
Variant Session::BenutzerName()
{
    return m_daten->angemeldet ? m_daten->name : QString();
}
// This and the other getters that go through angemeldet() throw -90000 without a login.
Variant Session::BenutzerDrucker()
{
    return angemeldet().drucker;
}
Variant Session::BerechtigungAlleVorsysteme()
{
    return angemeldet().alleVorsysteme;
}

Variant Session::BerechtigteVorsysteme()
{
    const SitzungsDaten& s = angemeldet();
    SafeArray a = intern::liste(qint32(s.vorsysteme.size()));
    // The list counts from 1 and the string list from 0, so entry 0 goes to place 1. Text that is
    // not a number becomes 0, as toInt() returns on failure.
    for (qsizetype i = 0; i < s.vorsysteme.size(); ++i)
        a(qint32(i + 1)) = Variant(int(s.vorsysteme[i].toInt()));
    return a;
}

Variant Session::BerechtigungMandant()
{
    return m_daten->angemeldet ? m_daten->berechtigungMandant : QString();
}
Variant Session::DefaultGesetzesvorlage()
{
    return m_daten->angemeldet ? m_daten->defaultGesetzesvorlage : QString();
}
Variant Session::SperrKennzeichen()
{
    return !m_daten->angemeldet;
}
Variant Session::DialogText()
{
    // Can be read without a login, whereas setting the text needs one.
    return m_daten->dialogTextLesen();
}
void Session::DialogTextSetzen(const Variant& wert)
{
    SitzungsDaten& s = angemeldet();
    const std::lock_guard sperre(s.feldSperre);
    s.dialogText = text(wert).left(2000);
}
Variant Session::AnzeigeTyp()
{
    return int(angemeldet().anzeigeTyp);
}
Variant Session::StartModul()
{
    return angemeldet().startModul;
}
Variant Session::InfoListenAnzeigen()
{
    return angemeldet().infoListen;
}
Variant Session::MenüKalvori()
{
    return angemeldet().menüKalvori;
}
Variant Session::MenüAnzeige()
{
    return angemeldet().menüAnzeige;
}
/// The process band is shown to users who may see the schedule.
Variant Session::ProzessAnzeige()
{
    return angemeldet().hatRecht(QStringLiteral("BerechtigungTerminAnzeigen"));
}
Variant Session::ÜberMeldungenInformieren()
{
    return angemeldet().meldungenInformieren;
}
void Session::ÜberMeldungenInformierenSetzen(const Variant& wert)
{
    angemeldet().meldungenInformieren = toBoolean(wert);
}

// `index` counts from 0 in rechteNamen() and must lie inside it; invokeOther takes it from a map
// built over that list. Without a login the answer is false, not an error, so dialogs can ask
// early.
Variant Session::recht(int index)
{
    return m_daten->angemeldet && m_daten->hatRecht(rechteNamen()[index]);
}

// A transaction is the session's own, on a database connection of its own: other sessions'
// writes are never part of it, and it is rolled back when the session ends or its time is up.
void Session::BeginTrans()
{
    Server::instanz().transaktionBeginnen(angemeldet());
}

void Session::CommitTrans()
{
    SitzungsDaten& s = angemeldet();
    if (!s.transaktion)
        fehler(-90000, QStringLiteral("Es ist keine Transaktion offen."));
    // A transaction without a connection was already rolled back when its time ran out. It is
    // dropped here so that the session can begin a new one. The call that follows must leave by an
    // exception, because the line after this block uses `s.transaktion` again.
    if (!s.transaktion->db) {
        s.transaktion = nullptr;
        Server::transaktionZurückgenommen();
    }
    Datenbank& db = *s.transaktion->db;
    try {
        db.commitTrans();
    } catch (const AutomationError&) {
        // After a failed commit the transaction is given up; a later CommitTrans or RollbackTrans
        // then reports that none is open.
        s.transaktion = nullptr;
        throw;
    }
    // Nested transactions are counted by the connection. A commit that takes the depth from 2 to 1
    // keeps the transaction, and the one that reaches 0 ends it for the session.
    if (db.transaktionsTiefe() == 0)
        s.transaktion = nullptr;
}

void Session::RollbackTrans()
{
    SitzungsDaten& s = angemeldet();
    if (!s.transaktion)
        fehler(-90000, QStringLiteral("Es ist keine Transaktion offen."));
    // Taken out of the session before the rollback, so the session has no open transaction even if
    // the rollback throws. Unlike CommitTrans, it does not look at the depth: one call gives up
    // the whole transaction. `t` keeps it alive until the function ends.
    const std::shared_ptr<Transaktion> t = std::exchange(s.transaktion, nullptr);
    // One rolled back at the end of its time is rolled back already.
    if (t->db)
        t->db->rollbackTrans();
}

// Common path of the three control methods, which differ only in the word they pass on. The login
// is checked first, then the right to change services. The action itself is left to the callback;
// if none is set, the call ends without effect and without an error.
void Session::steuern(const QString& was)
{
    if (!angemeldet().hatRecht(QStringLiteral("BerechtigungServiceÄndern")))
        fehler(-90000, QStringLiteral("Keine Berechtigung, den Tessaro Server zu steuern."));
    if (Server::instanz().optionen().steuerung)
        Server::instanz().optionen().steuerung(was);
}

void Session::ServerBeenden()
{
    steuern(QStringLiteral("Beenden"));
}
void Session::ServerRestarten()
{
    steuern(QStringLiteral("Restarten"));
}
void Session::ServerWindowsRestarten()
{
    steuern(QStringLiteral("WindowsRestarten"));
}

} // namespace platform::server
