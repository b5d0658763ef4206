// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/local_session.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/event_log.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/strukturtabellen.h"
#include "workstation/core/wiederholung.h"

#include <QDir>

namespace workstation
{

using namespace platform::automation;

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

// Treats an argument left out and one passed as Empty alike. Null does not count as missing.
bool fehlt(const Variant& v)
{
    return v.isMissing() || v.isEmpty();
}

} // namespace

// verbindungsPid may be an empty function; DialogAnmelden then relies on the process id the dialog
// names. The count raised here is lowered again in the destructor, so the two must stay paired.
LocalSession::LocalSession(Arbeitsplatz& arbeitsplatz, std::function<qint64()> verbindungsPid)
    : m_ap(arbeitsplatz)
    , m_verbindungsPid(std::move(verbindungsPid))
{
    ++m_ap.lebendeObjekte;
}

LocalSession::~LocalSession()
{
    // Runs while this object still counts in lebendeObjekte; the count drops only afterwards.
    offeneAbholungenZurückgeben();
    --m_ap.lebendeObjekte;
}

// Binds the names that automation callers use to the C++ members. BenutzerEinstellung and
// AbholenMitBestätigung each appear twice, once for reading and once for writing, with different
// handlers. Parameters wrapped in Param::opt may be left out by the caller, so their handlers have
// to cope with missing values.
void LocalSession::declareMembers(Members<LocalSession>& m)
{
    m.method("DialogAnmelden", &LocalSession::DialogAnmelden, {"sDialogName", "nProzeßId", Param::opt("oRueckruf")})
        .method("DialogAbmelden", &LocalSession::DialogAbmelden)
        .method("CreateObject", &LocalSession::CreateObject, {"sKlasse", Param::opt("bShared"), Param::opt("IsCorba")})
        .method("DialogArbeitsplatzBeenden", &LocalSession::DialogArbeitsplatzBeenden)
        .method("ServerBeenden", &LocalSession::ServerBeenden)
        .method("ServerRestarten", &LocalSession::ServerRestarten)
        .method("ServerWindowsRestarten", &LocalSession::ServerWindowsRestarten)
        .get("BenutzerKennung", &LocalSession::BenutzerKennung)
        .get("BenutzerNummer", &LocalSession::BenutzerNummer)
        .get("BenutzerDrucker", &LocalSession::BenutzerDrucker)
        .get("BerechtigungAlleVorsysteme", &LocalSession::BerechtigungAlleVorsysteme)
        .get("BerechtigteVorsysteme", &LocalSession::BerechtigteVorsysteme)
        .get("BenutzerEinstellung", &LocalSession::BenutzerEinstellungLesen, {"sExeName"})
        .let("BenutzerEinstellung", &LocalSession::BenutzerEinstellungSchreiben, {"sExeName", "vWert"})
        .get("SessionNummer", &LocalSession::SessionNummer)
        .get("AnzeigeTyp", &LocalSession::AnzeigeTyp)
        .get("AktiveDialoge", &LocalSession::AktiveDialoge)
        .method("ProgrammStarten",
            &LocalSession::ProgrammStarten,
            {"lProgrammNummer", Param::opt("vProgrammParameter"), Param::opt("vMultipleCall")})
        .method(
            "BerechtigungPrüfen", &LocalSession::BerechtigungPrüfen, {Param::opt("nMandant"), Param::opt("nFunktion")})
        .method("PrüfeAufProzeßId", &LocalSession::PrüfeAufProzeßId, {"nProzeßId"})
        .method("SetFocusToProzeßId", &LocalSession::SetFocusToProzeßId, {"nProzeßId"})
        .get("VersionDatum", &LocalSession::VersionDatum)
        .method("TabellenFelder", &LocalSession::TabellenFelder, {"TabellenName"})
        .method("StrukturTabellenListe", &LocalSession::StrukturTabellenListe, {"sStrukturTabelle"})
        .method("StrukturZeilenLesen", &LocalSession::StrukturZeilenLesen, {"sStrukturTabelle", "vSchluessel"})
        .method("StrukturTabellenErneutLaden",
            &LocalSession::StrukturTabellenErneutLaden,
            {Param::opt("sStrukturTabelle"), Param::opt("lNummer")})
        .method("NutzerBereich", &LocalSession::NutzerBereich)
        .method("InstallationsWerte", &LocalSession::InstallationsWerte, {"vNamen"})
        .method("SitzungsWerte", &LocalSession::SitzungsWerte, {"vNamen"})
        .method("NutzArt", &LocalSession::NutzArt)
        .method("ProduktArt", &LocalSession::ProduktArt)
        .method("ProtokollSchreiben",
            &LocalSession::ProtokollSchreiben,
            {"sTyp", "nCode", "nObjektTyp", "nObjektNummer", "sBenutzer", "sMeldung", Param::opt("dZeitpunkt")})
        .method("ProxyTyp", &LocalSession::ProxyTyp)
        .method("IKInfo", &LocalSession::IKInfo, {"IKen"})
        .method("KatalogListe", &LocalSession::KatalogListe, {"Kataloge"})
        .method("SchluesselListe", &LocalSession::SchluesselListe, {"Schluessel"})
        .method("DokumentAusgabe", &LocalSession::DokumentAusgabe, {"sTyp", "vNummern"})
        .method("SessionFreigabe", &LocalSession::SessionFreigabe)
        .get("AbholenMitBestätigung", &LocalSession::AbholenMitBestätigung)
        .let("AbholenMitBestätigung", &LocalSession::AbholenMitBestätigungSetzen, {"Wert"});
}

// --- registration and processes

void LocalSession::DialogAnmelden(const Variant& sDialogName, const Variant& nProzessId, const Variant& oRueckruf)
{
    // The process id the connection reports wins over the one the dialog names.
    qint64 pid = m_verbindungsPid ? m_verbindungsPid() : 0;
    // Zero or less covers both a missing callback and a connection that reports no usable id.
    if (pid <= 0)
        pid = toLong(nProzessId);
    const QString name = toText(sDialogName);
    m_ap.DialogEintragen(name, pid);
    // The callback is filed under the process id settled above, the same one DialogAbmelden uses
    // to remove it. A missing argument or Nothing stores no callback.
    if (oRueckruf.isObject() && !oRueckruf.isNothing())
        m_ap.dialogRueckrufe.insert(pid, oRueckruf.asObject());
    // Remembered only after DialogEintragen has returned. If that throws, name and process id keep
    // their previous values.
    m_dialogName = name;
    m_prozessId = pid;
}

// Logging off does not pass errors on: any exception is logged, and the name and process id are
// cleared in either case. The callback is removed before the dialog is taken off the list.
void LocalSession::DialogAbmelden()
{
    try {
        m_ap.dialogRueckrufe.remove(m_prozessId);
        m_ap.DialogAustragen(m_dialogName, m_prozessId);
    } catch (...) {
        platform::os::ausnahmeProtokollieren(QStringLiteral("DialogAbmelden"));
    }
    m_dialogName.clear();
    m_prozessId = 0;
}

Variant LocalSession::AktiveDialoge()
{
    // Answers 0 while nobody is logged in, whatever the list of dialogs still holds.
    return Variant(qint16(m_ap.angemeldet ? m_ap.angemeldeteDialoge.size() : 0));
}

Variant LocalSession::ProgrammStarten(const Variant& nummer, const Variant& parameter, const Variant& mehrfach)
{
    return Variant(int(m_ap.ModulStarten(qint16(toLong(nummer)), parameter, mehrfach)));
}

Variant LocalSession::PrüfeAufProzeßId(const Variant& nProzessId)
{
    return Variant(m_ap.ProzessLäuftNoch(toLong(nProzessId)));
}

Variant LocalSession::SetFocusToProzeßId(const Variant& nProzessId)
{
    return Variant(m_ap.ProzessNachVorne(toLong(nProzessId)));
}

// --- server objects and connection

Variant LocalSession::CreateObject(const Variant& sKlasse, const Variant& bShared, Variant& isCorba)
{
    // Both refusals come before isCorba is touched, so the caller's variable stays unchanged when
    // they are thrown.
    if (m_ap.direktErzeugung)
        throw AutomationError(
            -90000, QStringLiteral("Neue CreateObject Methode wird auf diesem System nicht unterstützt"));
    // Without any server session (before the first login) there is no connection to wait for:
    // the caller gets an error at once instead of the reconnect wait.
    if (!m_ap.serverSession)
        throw AutomationError(-90000, QStringLiteral("Keine Verbindung zum Tessaro Server (nicht angemeldet)."));
    bool corba = false;
    // A missing or Empty bShared means not shared and never reaches toBoolean.
    const bool shared = fehlt(bShared) ? false : toBoolean(bShared);
    // Preset from the configured transport so that the caller has a value even if
    // ServerObjektHolen throws. After success it is replaced by what was really used for this
    // object.
    isCorba = Variant(m_ap.proxyTransport);
    ObjectRef o = m_ap.ServerObjektHolen(toText(sKlasse), shared, corba);
    isCorba = Variant(corba);
    return Variant(o);
}

Variant LocalSession::ProxyTyp()
{
    return Variant(QStringLiteral("KTSPROXY.NET"));
}

void LocalSession::SessionFreigabe()
{
    m_ap.SessionFreigabe();
}

// --- ending the workstation or the server

void LocalSession::DialogArbeitsplatzBeenden()
{
    // Only hands the tag to the user interface's hook; the workstation is not ended inside this
    // call. Without a hook nothing happens.
    if (m_ap.oberflaeche.schliessTimer)
        m_ap.oberflaeche.schliessTimer(QStringLiteral("Close"));
}

// Common question behind the three server commands, which supply the tag and the two varying lines
// of text. No server call is made here: on Yes the tag goes to schliessTimer, and any other answer
// leaves everything as it is.
void LocalSession::serverFrage(const QString& tag, const QString& zweiteZeile, const QString& letzteZeile)
{
    const QString text = QStringLiteral("Der Tessaro Server kontrolliert alle Aktivitäten.") + kCrLf + zweiteZeile
        + kCrLf + QStringLiteral("und neue Funktionen und Dialoge können nicht angemeldet werden.") + kCrLf
        + letzteZeile;
    // DefaultButton2 preselects No, so pressing Enter by reflex does not stop the server for
    // everybody.
    const int antwort
        = m_ap.meldung(text, Mb::YesNo | Mb::DefaultButton2 | Mb::Critical, QStringLiteral("Tessaro Server"));
    if (antwort == Mb::Yes && m_ap.oberflaeche.schliessTimer)
        m_ap.oberflaeche.schliessTimer(tag);
}

void LocalSession::ServerBeenden()
{
    serverFrage(QStringLiteral("End"),
        QStringLiteral("Wenn Sie ihn beenden, können die aktiven Funktionen und Dialoge nicht weiterarbeiten"),
        QStringLiteral("Wollen Sie den Tessaro Server beenden?"));
}

void LocalSession::ServerRestarten()
{
    serverFrage(QStringLiteral("Restart"),
        QStringLiteral(
            "Wenn Sie ihn restarten, können in dieser Zeit die aktiven Funktionen und Dialoge nicht weiterarbeiten"),
        QStringLiteral("Wollen Sie den Tessaro Server restarten?"));
}

void LocalSession::ServerWindowsRestarten()
{
    // Asks the same question as ServerRestarten; only the tag "Reboot" tells the two apart for
    // schliessTimer.
    serverFrage(QStringLiteral("Reboot"),
        QStringLiteral(
            "Wenn Sie ihn restarten, können in dieser Zeit die aktiven Funktionen und Dialoge nicht weiterarbeiten"),
        QStringLiteral("Wollen Sie den Tessaro Server restarten?"));
}

// --- user data and configuration

Variant LocalSession::BenutzerKennung()
{
    // This and the following user properties answer with an empty or neutral value unless somebody
    // is logged in, so callers get no error before the login.
    return Variant(m_ap.angemeldet ? m_ap.benutzerKennung : QString());
}
Variant LocalSession::BenutzerNummer()
{
    return Variant(int(m_ap.angemeldet ? m_ap.benutzerNummer : 0));
}
Variant LocalSession::BenutzerDrucker()
{
    return Variant(m_ap.angemeldet ? m_ap.benutzerDrucker : QString());
}
Variant LocalSession::BerechtigungAlleVorsysteme()
{
    return Variant(m_ap.angemeldet && m_ap.berechtigungAlleVorsysteme);
}
Variant LocalSession::BerechtigteVorsysteme()
{
    return m_ap.angemeldet ? m_ap.berechtigteVorsysteme : arrayMitNull();
}

Variant LocalSession::BenutzerEinstellungLesen(const Variant& sExeName)
{
    // Before the main window is ready the server is not asked. The answer is then an array with
    // the single number 0, unlike the two empty strings that stand for an empty setting further
    // down.
    if (!m_ap.hauptfensterBereit)
        return Variant(SafeArray::of({Variant(0)}));
    bool wiederholt = false;
    Variant antwort;
    try {
        Args a {sExeName};
        antwort = m_ap.serverRufen(QStringLiteral("BenutzerEinstellung"), InvokeKind::PropertyGet, a);
    } catch (const AutomationError&) {
        // A failed first read checks the connection and tries exactly once more with newly built
        // arguments. An error in the check or in the second read goes to the caller.
        m_ap.VerbindungPrüfen();
        wiederholt = true;
        Args a {sExeName};
        antwort = m_ap.serverRufen(QStringLiteral("BenutzerEinstellung"), InvokeKind::PropertyGet, a);
    }
    // An array with upper bound 0 counts as an empty setting, so callers get two strings to index
    // instead. A value that is no array counts as empty only if the first call succeeded; after a
    // repeat it is returned unchanged.
    const bool leer = antwort.isArray() ? antwort.asArray().upperBound() == 0 : !wiederholt;
    if (leer)
        return Variant(SafeArray::of({Variant(QString()), Variant(QString())}));
    return antwort;
}

void LocalSession::BenutzerEinstellungSchreiben(const Variant& sExeName, const Variant& vWert)
{
    // The write is dropped without an error if the main window is not ready or the session check
    // fails. Unlike reading, a failed write is not repeated.
    if (!m_ap.hauptfensterBereit || !m_ap.SessionAktuellPrüfen())
        return;
    Args a {sExeName, vWert};
    m_ap.serverRufen(QStringLiteral("BenutzerEinstellung"), InvokeKind::PropertyLet, a);
}

Variant LocalSession::AnzeigeTyp()
{
    // Asked from the server on first use and then kept in the object. 0 stands for not yet known,
    // so an answer of 0 is asked for again next time.
    if (m_anzeigeTyp == 0 && m_ap.angemeldet)
        m_anzeigeTyp = toLong(m_ap.serverEigenschaft(QStringLiteral("AnzeigeTyp")));
    return Variant(int(m_anzeigeTyp));
}

Variant LocalSession::NutzerBereich()
{
    return Variant(m_ap.konfiguration.nutzerBereich);
}
Variant LocalSession::NutzArt()
{
    return Variant(m_ap.konfiguration.nutzArt);
}
Variant LocalSession::ProduktArt()
{
    return Variant(m_ap.konfiguration.produktArt);
}

// --- cached lists

Variant LocalSession::IKInfo(const Variant& iken)
{
    // The namespace is needed, since the member of the same name would otherwise hide the free
    // function. The cache belongs to the workstation object, so sessions on the same one share it.
    // The lambdas capture this but are used only during the call.
    return workstation::IKInfo(
        iken,
        m_ap.ikCache(),
        [this](const Variant& a) { return m_ap.serverMethode(QStringLiteral("IKInfo"), {a}); },
        [this] { m_ap.VerbindungPrüfen(); });
}

Variant LocalSession::KatalogListe(const Variant& kataloge)
{
    // Unlike IKInfo, the cache here is m_listen, which belongs to this session object and is lost
    // with it.
    return workstation::KatalogListe(
        kataloge,
        m_listen,
        [this](const Variant& a) { return m_ap.serverMethode(QStringLiteral("KatalogListe"), {a}); },
        [this] { m_ap.VerbindungPrüfen(); });
}

Variant LocalSession::SchluesselListe(const Variant& schluessel)
{
    // Uses the same m_listen as KatalogListe but another table in it. Each round of references can
    // cost one server call, and each of these has its own retry.
    return workstation::SchluesselListe(
        schluessel,
        m_listen,
        [this](const Variant& a) { return m_ap.serverMethode(QStringLiteral("SchluesselListe"), {a}); },
        [this] { m_ap.VerbindungPrüfen(); });
}

// --- document output

Variant LocalSession::DokumentAusgabe(const Variant& sTyp, const Variant& vNummern)
{
    // Names the step in progress for the error message in the catch block, so it has to be set
    // before the work it describes. It is still empty while the connection is checked.
    QString schritt;
    try {
        m_ap.VerbindungPrüfen();
        const QString typ = toText(sTyp);
        schritt = QStringLiteral("Aktualisieren");
        // A refresh is only passed on to the server: no folder is cleared, no program is started,
        // and the result is 0.
        if (typ == QLatin1String("Aktualisieren")) {
            m_ap.serverMethode(QStringLiteral("DokumentAusgabeStarten"), {sTyp, vNummern});
            return Variant(0);
        }
        const QDate heute = QDate::currentDate();
        // The first output of a day empties the temporary folder and creates it again; later ones
        // leave it alone, so files from earlier outputs of that day remain. The date is held in
        // the workstation object and therefore applies to all its sessions.
        if (m_ap.dokumentAusgabeGeleert != heute) {
            schritt = QStringLiteral("TempAblageAufräumen");
            QDir ablage(QDir::tempPath() + QStringLiteral("/KTS/Dokumentausgabe"));
            ablage.removeRecursively();
            QDir().mkpath(ablage.path());
            m_ap.dokumentAusgabeGeleert = heute;
        }
        schritt = QStringLiteral("Starten");
        QString anzeige;
        QString caption;
        // The order of the tests matters: asArray is used only after isArray, and element 0 is
        // read only once the bounds are known to include it. If a test fails, the program starts
        // without caption and display arguments.
        if (vNummern.isArray() && vNummern.asArray().dimensions() == 1 && vNummern.asArray().lowerBound() <= 0
            && vNummern.asArray().upperBound() >= 0 && vNummern.asArray().at(0).isArray()) {
            const SafeArray& kopf = vNummern.asArray().at(0).asArray();
            caption = QStringLiteral(" -Caption:") + toText(kopf.at(kopf.lowerBound()));
            if (kopf.upperBound() > 0) {
                const QString t = toText(kopf.at(kopf.lowerBound() + 1));
                // Takes only the leading digits and normalises them as a number: "12a" gives 12,
                // "007" gives 7, and "abc" gives 0.
                qsizetype n = 0;
                while (n < t.size() && t.at(n).isDigit())
                    ++n;
                anzeige = QStringLiteral(" -Anzeige:")
                    + (n > 0 ? QString::number(t.left(n).toLongLong()) : QStringLiteral("0"));
            }
        }
        // The server call comes first because its id goes into the command line. With id 15, type
        // "Brief" and a head of "Post" and "12a", the parameter reads "P:-ID:15 -Typ:Brief
        // -Anzeige:12 -Caption:Post". The final true is the multiple-call argument.
        const qint32 id = toLong(m_ap.serverMethode(QStringLiteral("DokumentAusgabeStarten"), {sTyp, vNummern}));
        m_ap.ModulStarten(273,
            Variant(
                QStringLiteral("P:-ID:") + QString::number(id) + QStringLiteral(" -Typ:") + typ + anzeige + caption),
            Variant(true));
        return Variant(int(id));
    } catch (const AutomationError& e) {
        // The main window is brought forward before the message is shown. Only AutomationError is
        // handled here; other exceptions leave the method.
        if (m_ap.oberflaeche.hauptfensterNachVorne)
            m_ap.oberflaeche.hauptfensterNachVorne();
        m_ap.meldung(QStringLiteral("Dokumentenausgabe(") + schritt + QStringLiteral(") nicht möglich!") + kCrLf + kCrLf
                + QStringLiteral("Fehler: ") + e.description(),
            Mb::Critical);
        // The caller sees 0 instead of an error, the same value a successful refresh returns.
        return Variant(0);
    }
}

// --- Ping and registration

Ping::Ping(Arbeitsplatz& arbeitsplatz)
    : m_ap(arbeitsplatz)
{
    // Ping objects count towards lebendeObjekte just as sessions do, until their destructor runs.
    ++m_ap.lebendeObjekte;
}

Ping::~Ping()
{
    --m_ap.lebendeObjekte;
}

void Ping::declareMembers(Members<Ping>& m)
{
    m.method("Ping", &Ping::PingAntwort)
        .method("NutzerBereich", &Ping::NutzerBereich)
        .method("NutzArt", &Ping::NutzArt)
        .method("ProduktArt", &Ping::ProduktArt)
        .method("Version", &Ping::Version)
        .method("VersionDatum", &Ping::VersionDatum)
        .method("EinrichtungsTyp", &Ping::EinrichtungsTyp);
}

Variant Ping::PingAntwort()
{
    // Answers without touching the server or the login state, so it shows only that the
    // workstation object can be called.
    return Variant(true);
}
Variant Ping::NutzerBereich()
{
    // This and the following members read the local configuration and work without a login.
    return Variant(m_ap.konfiguration.nutzerBereich);
}
Variant Ping::NutzArt()
{
    return Variant(m_ap.konfiguration.nutzArt);
}
Variant Ping::ProduktArt()
{
    return Variant(m_ap.konfiguration.produktArt);
}
Variant Ping::Version()
{
    return Variant(m_ap.konfiguration.version);
}
Variant Ping::VersionDatum()
{
    // The configuration keeps the date as text; an unreadable one answers Empty.
    const QDateTime d = QDateTime::fromString(m_ap.konfiguration.versionDatum, Qt::ISODate);
    // A valid date is converted to the automation date number and marked as a date, not returned
    // as a plain number.
    return d.isValid() ? Variant::date(toOADate(d)) : Variant();
}
Variant Ping::EinrichtungsTyp()
{
    return Variant(m_ap.konfiguration.einrichtungsTyp);
}

// The factories hold arbeitsplatz by reference, so it must outlive their use by the registry,
// while verbindungsPid is copied into the first one. Each run of a factory makes a new object, so
// every LocalSession starts with its own list caches and no registered dialog.
void klassenRegistrieren(Arbeitsplatz& arbeitsplatz, std::function<qint64()> verbindungsPid)
{
    auto& reg = ClassRegistry::instance();
    reg.registerClass(QStringLiteral("kalVORITesClient.LocalSession"), [&arbeitsplatz, verbindungsPid] {
        return std::static_pointer_cast<Object>(std::make_shared<LocalSession>(arbeitsplatz, verbindungsPid));
    });
    reg.registerClass(QStringLiteral("kalVORITesClient.Ping"),
        [&arbeitsplatz] { return std::static_pointer_cast<Object>(std::make_shared<Ping>(arbeitsplatz)); });
}

} // namespace workstation
