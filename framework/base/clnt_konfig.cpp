// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/clnt_konfig.h"

#include "framework/base/fehlernummern.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/windows_pfade.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/os/paths.h"

#include <QDir>

using namespace platform::automation;
namespace H = framework::base::HelferVerzeichnisDatei;

namespace framework::base
{
namespace
{
// Builds a program's client settings around one shared mapping of names, through which a setting's
// text can refer to folders and to other settings. create() works in a fixed order: the path
// variables, the installation base, the settings that decide which file is read, then the rest,
// some of whose defaults are read from settings made before them. release() undoes all of it, and
// Reload is the two in sequence. Values from the session are added afterwards by a separate call.
const QString regCompany = QStringLiteral("kalVORI");
const QString regProduct = QStringLiteral("Tessaro");
const QString regVersion = QStringLiteral("3.0");

// Ends a folder with exactly one added backslash if it has none: "C:\Daten" becomes "C:\Daten\".
// An empty path stays empty, so a folder that is not known does not turn into the root "\".
QString slash(const QString& p)
{
    return p.isEmpty() || p.endsWith(QLatin1Char('\\')) ? p : p + QLatin1Char('\\');
}
} // namespace

// The folder is only stored here; create() reads it, so a Reload starts its search from the same
// place.
ClntKonfig::ClntKonfig(const QString& programmVerzeichnis)
    : m_programFolder(programmVerzeichnis)
{
    create();
}

ClntKonfig::~ClntKonfig()
{
    release();
}

// Makes a setting on the shared mapping and returns it; storing it in a member is up to the
// caller. With an alias the mapping holds the setting itself, not its present value, so a later
// change shows through "$alias$" as well. Without one, the returned reference is the only one this
// method leaves behind.
KonfigVarRef ClntKonfig::NewKonfigVar(const QString& abschnitt,
    const QString& variable,
    qint32 typ,
    const QString& kommentar,
    const Variant& vorgabe,
    const QString& alias)
{
    auto setting = std::make_shared<KonfigVar>();
    setting->Init(m_variables, abschnitt, variable, typ, kommentar, vorgabe);
    if (!alias.isEmpty())
        m_variables->setItem(alias, Variant(ObjectRef(setting)));
    return setting;
}

// Borrows the substitution of KonfigVar: a throwaway setting without section or name is tied to
// this configuration's mapping and asked to fill in `pfad`. It gets no alias and ends with the
// call.
QString ClntKonfig::pathDefaultEintragen(const QString& pfad) const
{
    KonfigVar helper;
    helper.Init(m_variables, QString(), QString(), KonfigTyp::Datei, QString());
    return helper.pathDefaultEintragen(pfad);
}

// Enters the setting as an object, so VariablenWert asks for its value at each query;
// VariableSetzen enters a fixed text instead.
void ClntKonfig::VariableEintragen(const QString& name, const KonfigVarRef& setting)
{
    m_variables->setItem(name, Variant(ObjectRef(setting)));
}

void ClntKonfig::VariableSetzen(const QString& name, const QString& text)
{
    m_variables->setItem(name, Variant(text));
}

// Reads both kinds of entry: a setting through its "Value" property, a text as it stands. An empty
// entry gives an empty text and other values are converted. The mapping's default, set in
// create(), is an empty text too.
QString ClntKonfig::VariablenWert(const QString& name) const
{
    const Variant v = m_variables->Item(name);
    if (v.isObject() && !v.isNothing())
        return toText(getProperty(objectOf(v), QStringLiteral("Value")));
    return v.isString() ? v.asString() : (v.isEmpty() ? QString() : toText(v));
}

// Starts over with a new mapping. Entries made by VariableEintragen or VariableSetzen are gone,
// and the session's six settings stay null until SitzungsWerteEintragen runs again. A KonfigVarRef
// copied earlier still points to the old setting, so fetch it from the member again.
void ClntKonfig::Reload()
{
    release();
    create();
}

void ClntKonfig::SitzungsWerteEintragen(const QString& nutzerBereich,
    const QString& einrichtungsTyp,
    const QString& nutzArt,
    const QString& produktArt,
    const QString& version,
    const Variant& versionDatum)
{
    // The session's value goes in as the default, with neither section nor variable name. The
    // alias makes it usable in other settings as "$NUTZERBEREICH$"; the five below work the same
    // way.
    NutzerBereich = NewKonfigVar({},
        {},
        KonfigTyp::Text,
        QStringLiteral("Nutzerbereich"),
        Variant(nutzerBereich),
        QStringLiteral("NUTZERBEREICH"));
    EinrichtungsTyp = NewKonfigVar({},
        {},
        KonfigTyp::Text,
        QStringLiteral("Einrichtungs-Typ"),
        Variant(einrichtungsTyp),
        QStringLiteral("EINRICHTUNGSTYP"));
    NutzArt = NewKonfigVar(
        {}, {}, KonfigTyp::Text, QStringLiteral("Nutz-Art"), Variant(nutzArt), QStringLiteral("NUTZART"));
    ProduktArt = NewKonfigVar(
        {}, {}, KonfigTyp::Text, QStringLiteral("Produkt-Art"), Variant(produktArt), QStringLiteral("PRODUKTART"));
    Version
        = NewKonfigVar({}, {}, KonfigTyp::Text, QStringLiteral("Version"), Variant(version), QStringLiteral("VERSION"));
    VersionDatum = NewKonfigVar(
        {}, {}, KonfigTyp::Datum, QStringLiteral("VersionDatum"), versionDatum, QStringLiteral("VERSIONDATUM"));
}

void ClntKonfig::release()
{
    // The mapping holds the settings that have an alias. Clearing it lets go of them even while
    // someone still holds the mapping itself, for example through a copy of Variablen().
    if (m_variables)
        m_variables->Clear();
    m_variables.reset();
    // Addresses, so that the members themselves are reset and not copies. A new setting member
    // belongs in this list: one that create() does not make again, like the session's six, would
    // otherwise keep its old value across Reload.
    for (KonfigVarRef* s : {&UseLocalAppData,
             &InstallationsVerzeichnis,
             &KonfigurationServer,
             &ProgrammVerzeichnisClient,
             &UpdateVerzeichnis,
             &DebugVerzeichnis,
             &UserName,
             &ServerName,
             &ServerNameGlobal,
             &ServerHistory,
             &ProtokollAnpassen,
             &ProtokollTop,
             &ProtokollLeft,
             &ProtokollWidth,
             &ProtokollHeight,
             &ProtokollFontSize,
             &ProtokollColWidth,
             &AMDAnzeigen,
             &ServerDAVerzeichnis,
             &DialogArbeitsplatzAutomatischUpdaten,
             &DialogArbeitsplatzAutomatischTeilUpdaten,
             &DialogArbeitsplatzLetzterUpdate,
             &ServerProtokoll,
             &DateienVerzeichnis,
             &KeinCorbaDotNet,
             &OpenOfficePort,
             &ProzessKommunikationKrankenhausAutomatischAnstarten,
             &ProzessKommunikationKrankenkasseAutomatischAnstarten,
             &ProzessTerminplanAutomatischAnstarten,
             &ProzessDatenfernübertragungAutomatischAnstarten,
             &SchluesselDatei,
             &ServiceKennwort,
             &NutzerBereich,
             &EinrichtungsTyp,
             &NutzArt,
             &ProduktArt,
             &Version,
             &VersionDatum})
        s->reset();
}

// The order of the steps matters, since later ones read the values of settings made earlier. A
// setting moved up past the one it reads would dereference a null reference.
void ClntKonfig::create()
{
    using namespace KonfigTyp;
    const QString user = QStringLiteral("USER");
    const QString kalvori = QStringLiteral("kalVORI");
    const QString steuerung = QStringLiteral("Steuerung");

    // The path variables the settings' values may name ($regCompany$, $localAppData$, $AppPath$, …).
    m_variables = Mapping::create();
    // A name that was never entered reads as empty text.
    m_variables->setDefault(Variant(QString()));
    const QString localAppData
        = slash(WindowsPfade::SpezialOrdner(28)) + regCompany + QLatin1Char('\\') + regProduct + QLatin1Char('\\');
    m_variables->setItem(QStringLiteral("regCompany"), Variant(regCompany));
    m_variables->setItem(QStringLiteral("regProduct"), Variant(regProduct));
    m_variables->setItem(QStringLiteral("regVersion"), Variant(regVersion));
    m_variables->setItem(QStringLiteral("localAppData"), Variant(localAppData));
    m_variables->setItem(QStringLiteral("localAppDataIni"), Variant(localAppData + QStringLiteral("kalVORI.ini")));
    // The closing backslash lets the search below append the file name directly.
    const QString appPath = slash(m_programFolder.isEmpty() ? H::ProgrammVerzeichnis() : m_programFolder);
    m_variables->setItem(QStringLiteral("AppPath"), Variant(appPath));

    // The installation base: the first folder upwards from the program folder with a kalvori.ini.
    // The file system's root is never one (a drive root that maps to it holds no installation).
    const auto istWurzel = [](const QString& ordner) {
        // Compared as a cleaned Linux path, so that other spellings such as "/." count as the root
        // too.
        return QDir::cleanPath(platform::os::toLinuxPath(ordner)) == QLatin1String("/");
    };
    QString base = appPath;
    // With "kalvori.ini" in "C:\kalVORI\" and the program in "C:\kalVORI\Client\", the first test
    // fails, the parent passes and becomes the base. The root is refused before the file is looked
    // for.
    while (!base.isEmpty() && (istWurzel(base) || !H::DateiVorhanden(base + QStringLiteral("kalvori.ini")))) {
        const QString parent = H::ÜbergeordnetesVerzeichnis(base);
        // At the top a folder is its own parent; the empty text then ends the loop and means that
        // nothing was found.
        base = parent == base ? QString() : parent;
    }

    // No installation above the program: the shared file lives in the user's data folder (an
    // empty base would put it at the file system's root), and writes stay inside that folder.
    const bool ohneInstallation = base.isEmpty();
    if (ohneInstallation) {
        // From here on `base` equals the private folder, as it also does for a program started
        // from an installed private copy. Only `ohneInstallation`, taken before this line, still
        // tells the two cases apart.
        base = localAppData;
        m_variables->setItem(QStringLiteral("KONFIGURATIONSORDNER"), Variant(localAppData));
    }

    // The settings that say which configuration file is read.
    const auto fileSettings = [&](const QString& installation) {
        UseLocalAppData = NewKonfigVar({},
            QStringLiteral("UseLocalAppData"),
            Boolean,
            QStringLiteral("LocalAppData Verzeichnis für den aktuellen Benutzer verwenden"),
            Variant(false),
            QStringLiteral("USELOCALAPPDATA"));
        // Its alias "KTS-SERVER" is what the default of the next setting and of several later ones
        // refer to, so `installation` decides where all of these point.
        InstallationsVerzeichnis = NewKonfigVar({},
            {},
            Verzeichnis,
            QStringLiteral("Basisverzeichnis der kalVORI-Installation"),
            Variant(installation),
            QStringLiteral("KTS-SERVER"));
        KonfigurationServer = NewKonfigVar({},
            {},
            Datei,
            QStringLiteral("Pfad der kalVORI.ini-Datei"),
            Variant(QStringLiteral("$KTS-SERVER$\\kalVORI.ini")),
            QStringLiteral("KONFIGURATIONSERVER"));
    };
    // A first set for the base found above; the check for the private folder below may replace it.
    fileSettings(base);
    const auto updateFrom = [&] {
        // A new setting at each call, used for one read or one write and then dropped. It has no
        // alias, so it leaves no name in the mapping.
        return NewKonfigVar({},
            QStringLiteral("UpdateFrom"),
            Verzeichnis,
            QStringLiteral("Basisverzeichnis der kalVORI-Installation"),
            Variant(QString()));
    };

    // Started from the private folder: the shared file is the installation's it came from.
    if (!ohneInstallation && localAppData.compare(base, Qt::CaseInsensitive) == 0) {
        // Read while the settings still point to the private folder, because that is where the
        // origin was noted.
        const QString from = toText(updateFrom()->Value());
        // A lone backslash counts as no entry; the settings made for the private folder then stay
        // in force.
        if (from != QStringLiteral("\\")) {
            // All three are made anew together. The default of KonfigurationServer goes through
            // "$KTS-SERVER$", so the configuration file moves to the origin along with the folder.
            InstallationsVerzeichnis.reset();
            KonfigurationServer.reset();
            UseLocalAppData.reset();
            fileSettings(from);
        }
    }

    // The private folder and file, which remember the installation they were copied from.
    if (toBoolean(UseLocalAppData->Value())) {
        // The folder has to exist before anything can be written into it.
        H::VerzeichnisAnlegen(localAppData);
        // Only when the private file does not exist yet, so an origin noted earlier is not
        // overwritten by a later start.
        if (!H::DateiVorhanden(localAppData + QStringLiteral("kalVORI.ini")))
            updateFrom()->setValue(InstallationsVerzeichnis->Value());
    }

    // The other settings, in table order.
    ProgrammVerzeichnisClient = NewKonfigVar({},
        QStringLiteral("ProgrammVerzeichnisClient"),
        Verzeichnis,
        QStringLiteral("Programmverzeichnis des Dialogarbeitsplatzes"),
        Variant(QStringLiteral("$APPPATH$")));
    // The default is a value fixed at this moment: the private folder with UseLocalAppData,
    // otherwise what ProgrammVerzeichnisClient holds now. That setting must therefore exist
    // already, and changing it later does not change this default.
    UpdateVerzeichnis = NewKonfigVar({},
        {},
        Verzeichnis,
        QStringLiteral("Verzeichnis in dem Updates eingespielt werden"),
        toBoolean(UseLocalAppData->Value()) ? Variant(localAppData) : ProgrammVerzeichnisClient->Value());
    // Unlike the default above, this one is a text that names the alias "KTS-SERVER".
    DebugVerzeichnis = NewKonfigVar(kalvori,
        QStringLiteral("DebugVerzeichnis"),
        Verzeichnis,
        QStringLiteral("Verzeichnis für Debugdateien"),
        Variant(QStringLiteral("$KTS-SERVER$\\Debug\\")),
        QStringLiteral("DEBUGVERZEICHNIS"));
    UserName = NewKonfigVar(
        user, QStringLiteral("UserName"), Text, QStringLiteral("Benutzer-Name zur Anmeldung an den Tessaro Server"));
    ServerName
        = NewKonfigVar(user, QStringLiteral("ServerName"), Text, QStringLiteral("Rechner-Name des Tessaro Servers"));
    // The same variable name as ServerName but without a section, so the two are separate
    // settings; ServerName belongs to "USER".
    ServerNameGlobal
        = NewKonfigVar({}, QStringLiteral("ServerName"), Text, QStringLiteral("Rechner-Name des Tessaro Servers"));
    ServerHistory = NewKonfigVar(user, QStringLiteral("ServerHistory"), Liste, QStringLiteral("Andere Server-Namen"));
    ProtokollAnpassen = NewKonfigVar(
        user, QStringLiteral("ProtokollAnpassen"), Boolean, QStringLiteral("Position des Protokolldialogs speichern"));
    ProtokollTop
        = NewKonfigVar(user, QStringLiteral("ProtokollTop"), Long, QStringLiteral("Oberkante des Protokolldialogs"));
    ProtokollLeft
        = NewKonfigVar(user, QStringLiteral("ProtokollLeft"), Long, QStringLiteral("Linke Kante des Protokolldialogs"));
    ProtokollWidth
        = NewKonfigVar(user, QStringLiteral("ProtokollWidth"), Long, QStringLiteral("Breite des Protokolldialogs"));
    ProtokollHeight
        = NewKonfigVar(user, QStringLiteral("ProtokollHeight"), Long, QStringLiteral("Höhe des Protokolldialogs"));
    ProtokollFontSize = NewKonfigVar(
        user, QStringLiteral("ProtokollFontSize"), Long, QStringLiteral("Schriftgröße des Protokolldialogs"));
    ProtokollColWidth = NewKonfigVar(
        user, QStringLiteral("ProtokollColWidth"), Liste, QStringLiteral("Spaltenbreiten des Protokolldialogs"));
    AMDAnzeigen = NewKonfigVar(
        user, QStringLiteral("AMDAnzeigen"), Text, QStringLiteral("Wenn Status AMD Rot einmal am Tag aufrufen"));
    ServerDAVerzeichnis = NewKonfigVar({},
        QStringLiteral("ServerDAVerzeichnis"),
        Verzeichnis,
        QStringLiteral("Dialogarbeitsplatz-Freigabe des Tessaro Servers"));
    // The default depends on ServerName, which must be made first: with a server name entered it
    // is true, with an empty one false.
    DialogArbeitsplatzAutomatischUpdaten = NewKonfigVar({},
        QStringLiteral("DialogarbeitsplatzAutomatischUpdaten"),
        Boolean,
        QStringLiteral("Dialogarbeitsplatz automatisch updaten"),
        Variant(!toText(ServerName->Value()).isEmpty()));
    DialogArbeitsplatzAutomatischTeilUpdaten = NewKonfigVar({},
        QStringLiteral("DialogarbeitsplatzAutomatischTeilUpdaten"),
        Boolean,
        QStringLiteral("Dialogarbeitsplatz automatisch updaten nur Dialoge ohne Registrierung"),
        Variant(false));
    DialogArbeitsplatzLetzterUpdate = NewKonfigVar(
        {}, QStringLiteral("DialogarbeitsplatzLetzterUpdate"), Datum, QStringLiteral("Zeitpunkt des letzten Updates"));
    ServerProtokoll = NewKonfigVar({},
        QStringLiteral("ServerProtokoll"),
        Text,
        QStringLiteral("Transport-Protokoll für die Server-Kommunikation"),
        Variant(QString()));
    // The default is the installation folder as it stands now, after a possible change to the
    // origin of a private copy.
    DateienVerzeichnis = NewKonfigVar(kalvori,
        QStringLiteral("DateienVerzeichnis"),
        Verzeichnis,
        QStringLiteral("Verzeichnis für Arbeitsdateien"),
        InstallationsVerzeichnis->Value(),
        QStringLiteral("DATEIENVERZEICHNIS"));
    KeinCorbaDotNet = NewKonfigVar({}, QStringLiteral("KeinCorbaDotNet"), Boolean, QStringLiteral("False"));
    OpenOfficePort = NewKonfigVar(kalvori,
        QStringLiteral("OpenOffice.Port"),
        Integer,
        QStringLiteral("Port für Openoffice-Server"),
        Variant(qint16(0)));
    // These four time rules pass no default, so NewKonfigVar hands on Variant::missing();
    // ServerProtokoll above passes an empty text, which is a default.
    ProzessKommunikationKrankenhausAutomatischAnstarten
        = NewKonfigVar(steuerung, QStringLiteral("ZeitregelKommunikationKH"), Text, QString(""));
    ProzessKommunikationKrankenkasseAutomatischAnstarten
        = NewKonfigVar(steuerung, QStringLiteral("ZeitregelKommunikationKK"), Text, QString(""));
    ProzessTerminplanAutomatischAnstarten
        = NewKonfigVar(steuerung, QStringLiteral("ZeitregelTerminplan"), Text, QString(""));
    ProzessDatenfernübertragungAutomatischAnstarten
        = NewKonfigVar(steuerung, QStringLiteral("ZeitregelDFÜ"), Text, QString(""));
    // The outside-tool search looks into the client's program folder of this configuration.
    WindowsPfade::setProgrammVerzeichnisLeser([folder = std::weak_ptr<KonfigVar>(ProgrammVerzeichnisClient)] {
        // The reader can outlive this configuration, so it holds the setting weakly. It asks for
        // the value at each call; once the setting is gone, it falls back to the running program's
        // folder.
        const KonfigVarRef setting = folder.lock();
        return setting ? toText(setting->Value()) : H::ProgrammVerzeichnis();
    });
    // Made ahead of the password protection at the end, which can involve the key file. By default
    // the key lies in the installation folder beside the shared configuration file.
    SchluesselDatei = NewKonfigVar({},
        QStringLiteral("Schluesseldatei"),
        Datei,
        QStringLiteral("Datei mit dem Schlüssel für geschützte Einstellungen"),
        Variant(QStringLiteral("$KTS-SERVER$\\kalVORI.key")),
        QStringLiteral("SCHLUESSELDATEI"));
    // No alias: the password must not be substituted into other settings' "$name$" texts.
    ServiceKennwort = NewKonfigVar(
        kalvori, QStringLiteral("ServiceKennwort"), Geschützt, QStringLiteral("Kennwort des Dienstkontos"));
    // A password that the installation put into the file in plain text is enciphered as soon
    // as a program opens the configuration, not only when a service session first needs it. A
    // failure here (key file not writable) is raised again by the read that needs the value.
    // A copy reads it, so the setting itself still reads the file on its first use. An
    // enciphered value is not deciphered here: that made every program start 30 ms longer.
    try {
        // Has the section, variable and type of ServiceKennwort, so both mean the same entry in
        // the file. It is not entered in the mapping and ends with this block.
        KonfigVar schützen;
        schützen.Init(m_variables, kalvori, ServiceKennwort->variable(), Geschützt, ServiceKennwort->kommentar());
        schützen.KlartextSchützen();
    } catch (const AutomationError& fehler) {
        // Logged and not passed on: an automation error here does not stop the constructor or
        // Reload, and the settings made above stay usable.
        framework::base::kalVORITesHilfe::FehlerProtokollSchreiben(
            fehler, QStringLiteral("Kennwort des Dienstkontos schützen"));
    }
}

} // namespace framework::base
