// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/declared_object.h"
#include "workstation/core/core_export.h"
#include "workstation/core/gecachte_listen.h"

#include <functional>

namespace workstation
{

class Arbeitsplatz;

/// The session object the workstation serves to every dialog as "kalVORITesClient.LocalSession".
/// Every object shares the workstation's server session, caches and table of started dialogs;
/// most members forward to the server session by the rules of their family (wiederholung.h).
class TESSARO_WORKSTATION_CORE_EXPORT LocalSession : public platform::automation::DeclaredObject<LocalSession>
{
public:
    using Variant = platform::automation::Variant;

    /// `verbindungsPid` answers the process id of the dialog at the other end of the connection
    /// the object was created over (0 in process); it wins over what the dialog says.
    explicit LocalSession(Arbeitsplatz& arbeitsplatz, std::function<qint64()> verbindungsPid = {});
    ~LocalSession() override;

    static void declareMembers(platform::automation::Members<LocalSession>& m);
    QString typeName() const override { return QStringLiteral("LocalSession"); }

    // Registration and processes
    void DialogAnmelden(const Variant& sDialogName, const Variant& nProzessId, const Variant& oRueckruf);
    void DialogAbmelden();
    Variant AktiveDialoge();
    Variant ProgrammStarten(const Variant& lProgrammNummer, const Variant& vParameter, const Variant& vMultipleCall);
    Variant PrüfeAufProzeßId(const Variant& nProzessId);
    Variant SetFocusToProzeßId(const Variant& nProzessId);
    // Server objects and connection
    Variant CreateObject(const Variant& sKlasse, const Variant& bShared, Variant& isCorba);
    Variant ProxyTyp();
    void SessionFreigabe();
    // Ending the workstation or the server
    void DialogArbeitsplatzBeenden();
    void ServerBeenden();
    void ServerRestarten();
    void ServerWindowsRestarten();
    // User data and configuration
    Variant BenutzerKennung();
    Variant BenutzerNummer();
    Variant BenutzerDrucker();
    Variant BerechtigungAlleVorsysteme();
    Variant BerechtigteVorsysteme();
    Variant BenutzerEinstellungLesen(const Variant& sExeName);
    void BenutzerEinstellungSchreiben(const Variant& sExeName, const Variant& vWert);
    Variant AnzeigeTyp();
    Variant NutzerBereich();
    Variant NutzArt();
    Variant ProduktArt();
    // Forwarding members with their own normalisation
    Variant SessionNummer();
    Variant VersionDatum();
    Variant BerechtigungPrüfen(const Variant& nMandant, const Variant& nFunktion);
    Variant TabellenFelder(const Variant& tabellenName);
    Variant StrukturTabellenListe(const Variant& sStrukturTabelle);
    /// The values of the installation members among `NutzerBereich`, `EinrichtungsTyp`, `NutzArt`,
    /// `ProduktArt`, `Version`, `VersionDatum` (an array of names), in an array of the same bounds.
    Variant InstallationsWerte(const Variant& vNamen);
    /// The values of the identity and rights members among `BenutzerKennung`, `BenutzerNummer`
    /// and the properties beginning with "Berechtigung" (an array of names), in an array of the
    /// same bounds, each as the dialog would have read it on its own.
    Variant SitzungsWerte(const Variant& vNamen);
    Variant StrukturZeilenLesen(const Variant& sStrukturTabelle, const Variant& vSchluessel);
    void StrukturTabellenErneutLaden(const Variant& sStrukturTabelle, const Variant& lNummer);
    Variant ProtokollSchreiben(const Variant& sTyp,
        const Variant& nCode,
        const Variant& nObjektTyp,
        const Variant& nObjektNummer,
        const Variant& sBenutzer,
        const Variant& sMeldung,
        const Variant& dZeitpunkt);
    // Cached lists
    Variant IKInfo(const Variant& iken);
    Variant KatalogListe(const Variant& kataloge);
    Variant SchluesselListe(const Variant& schluessel);
    // Document output
    Variant DokumentAusgabe(const Variant& sTyp, const Variant& vNummern);
    // Fetching with confirmation (local_session_abholen.cpp): while set, the files this object
    // fetches stay unconfirmed on the server until `DateiAbholenBestätigen`.
    Variant AbholenMitBestätigung();
    void AbholenMitBestätigungSetzen(const Variant& wert);

protected:
    /// The pass-through forwarding members and the 24 structure-table members.
    bool invokeOther(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

private:
    void serverFrage(const QString& tag, const QString& zweiteZeile, const QString& letzteZeile);
    /// Before a forwarded `DateiAbholen`, `DateiZurückgeben` or `DateiAbholenBestätigen`: refuses
    /// a file that another LocalSession object fetched unconfirmed.
    void vorAbholung(const QString& member, const platform::automation::Args& args);
    /// Right before `DateiAbholen` goes to the server: its `AbholenMitBestätigung` as this
    /// object's.
    void abholenVorbereiten(const QString& member);
    /// After one of the three answered: keeps or drops the file among this object's unconfirmed.
    void nachAbholung(const QString& member, const platform::automation::Args& args);
    /// Hands back what this object fetched and did not confirm.
    void offeneAbholungenZurückgeben() noexcept;

    Arbeitsplatz& m_ap;
    std::function<qint64()> m_verbindungsPid;
    QString m_dialogName;
    qint64 m_prozessId = 0;
    qint32 m_anzeigeTyp = 0;
    ListenCaches m_listen;
    bool m_abholenMitBestätigung = false;
};

/// The class `Ping` served beside LocalSession: answers without a login.
class TESSARO_WORKSTATION_CORE_EXPORT Ping : public platform::automation::DeclaredObject<Ping>
{
public:
    explicit Ping(Arbeitsplatz& arbeitsplatz);
    ~Ping() override;
    static void declareMembers(platform::automation::Members<Ping>& m);
    QString typeName() const override { return QStringLiteral("Ping"); }

    platform::automation::Variant PingAntwort();
    platform::automation::Variant NutzerBereich();
    platform::automation::Variant NutzArt();
    platform::automation::Variant ProduktArt();
    platform::automation::Variant Version();
    platform::automation::Variant VersionDatum();
    platform::automation::Variant EinrichtungsTyp();

private:
    Arbeitsplatz& m_ap;
};

/// Registers "kalVORITesClient.LocalSession" and "kalVORITesClient.Ping" in the class registry,
/// a new object per creation. `verbindungsPid` gives the process id of the peer whose request is
/// being served (0 in process).
TESSARO_WORKSTATION_CORE_EXPORT void klassenRegistrieren(
    Arbeitsplatz& arbeitsplatz, std::function<qint64()> verbindungsPid = {});

} // namespace workstation
