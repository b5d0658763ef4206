// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "framework/base/konfig_var.h"
#include "framework/base/mapping.h"

#include <QString>

namespace framework::base
{
/// The client configuration of one program: every setting of "kalvori.ini" as a KonfigVar,
/// with the variables they share (folders, the two files' paths, aliases for "$name$"
/// references). Creating it finds the installation base (the first folder upwards from the
/// program folder that holds "kalvori.ini", found without regard to case) and, with
/// `UseLocalAppData`, the user's private copy under the local application data.
///
/// The six settings the program learns from the session (`NutzerBereich`, `EinrichtungsTyp`,
/// `NutzArt`, `ProduktArt`, `Version`, `VersionDatum`) are null until SitzungsWerteEintragen
/// (or NewKonfigVar) creates them.
class TESSARO_BASE_EXPORT ClntKonfig
{
public:
    /// `programmVerzeichnis`: the program folder in Windows form; empty for the running
    /// program's.
    explicit ClntKonfig(const QString& programmVerzeichnis = {});
    ~ClntKonfig();
    ClntKonfig(const ClntKonfig&) = delete;
    ClntKonfig& operator=(const ClntKonfig&) = delete;

    KonfigVarRef NewKonfigVar(const QString& abschnitt,
        const QString& variable,
        qint32 typ,
        const QString& kommentar,
        const platform::automation::Variant& vorgabe = platform::automation::Variant::missing(),
        const QString& alias = {});
    QString pathDefaultEintragen(const QString& pfad) const;
    void VariableEintragen(const QString& name, const KonfigVarRef& setting);
    void VariableSetzen(const QString& name, const QString& text);
    QString VariablenWert(const QString& name) const;
    void Reload();
    /// Creates the settings the session supplies.
    void SitzungsWerteEintragen(const QString& nutzerBereich,
        const QString& einrichtungsTyp,
        const QString& nutzArt,
        const QString& produktArt,
        const QString& version,
        const platform::automation::Variant& versionDatum);

    const MappingRef& Variablen() const { return m_variables; }

    KonfigVarRef UseLocalAppData;
    KonfigVarRef InstallationsVerzeichnis;
    KonfigVarRef KonfigurationServer;
    KonfigVarRef ProgrammVerzeichnisClient;
    KonfigVarRef UpdateVerzeichnis;
    KonfigVarRef DebugVerzeichnis;
    KonfigVarRef UserName;
    KonfigVarRef ServerName;
    KonfigVarRef ServerNameGlobal;
    KonfigVarRef ServerHistory;
    KonfigVarRef ProtokollAnpassen;
    KonfigVarRef ProtokollTop;
    KonfigVarRef ProtokollLeft;
    KonfigVarRef ProtokollWidth;
    KonfigVarRef ProtokollHeight;
    KonfigVarRef ProtokollFontSize;
    KonfigVarRef ProtokollColWidth;
    KonfigVarRef AMDAnzeigen;
    KonfigVarRef ServerDAVerzeichnis;
    KonfigVarRef DialogArbeitsplatzAutomatischUpdaten;
    KonfigVarRef DialogArbeitsplatzAutomatischTeilUpdaten;
    KonfigVarRef DialogArbeitsplatzLetzterUpdate;
    KonfigVarRef ServerProtokoll;
    KonfigVarRef DateienVerzeichnis;
    KonfigVarRef KeinCorbaDotNet;
    KonfigVarRef OpenOfficePort;
    KonfigVarRef ProzessKommunikationKrankenhausAutomatischAnstarten;
    KonfigVarRef ProzessKommunikationKrankenkasseAutomatischAnstarten;
    KonfigVarRef ProzessTerminplanAutomatischAnstarten;
    KonfigVarRef ProzessDatenfernübertragungAutomatischAnstarten;
    /// The file with the installation's key for protected settings.
    KonfigVarRef SchluesselDatei;
    /// The password of the service account ("Service") with which the export, about-box and
    /// print sessions log in; a protected setting, enciphered in the file.
    KonfigVarRef ServiceKennwort;
    KonfigVarRef NutzerBereich;
    KonfigVarRef EinrichtungsTyp;
    KonfigVarRef NutzArt;
    KonfigVarRef ProduktArt;
    KonfigVarRef Version;
    KonfigVarRef VersionDatum;

private:
    void create();
    void release();

    QString m_programFolder;
    MappingRef m_variables;
};

} // namespace framework::base
