// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/declared_object.h"
#include "platform/server/server.h"
#include "platform/server/server_export.h"

#include <QHash>
#include <QList>

#include <memory>
#include <mutex>
#include <shared_mutex>

namespace platform::server
{

/// The server session "kalVORITesServer.Session": login, the user's data and rights, settings,
/// structure tables, modules, folders, the cached lists, file intake and fetch, document output,
/// transactions and server control.
///
/// Errors: -90002 "Die Benutzerkennung oder das Kennwort ist nicht zulässig!", -90007 "Die
/// Gültigkeit des Kennworts ist abgelaufen!", -90101 from CreateObject for a class that is
/// unknown or that the user may not use, -90000 for everything else (not logged in, bad input).
class TESSARO_SERVER_EXPORT Session : public platform::automation::DeclaredObject<Session>, public NurLesendeAufrufe
{
public:
    using Variant = platform::automation::Variant;

    Session();
    ~Session() override;
    QString typeName() const override { return QStringLiteral("Session"); }
    /// Calls of one session run one at a time, within the request's time limit; those that only
    /// read run beside each other.
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;
    /// The names of institution codes (IKInfo).
    bool liestNur(const QString& member, platform::automation::InvokeKind kind) const override;
    static void declareMembers(platform::automation::Members<Session>& m);

    // Login and the session itself.
    bool SessionAnmelden(const Variant& benutzer, const Variant& kennwort, const Variant& dialog, Variant& clientInfo);
    void SessionAbmelden();
    bool SessionAktuell();
    bool BerechtigungPrüfen(const Variant& mandant, const Variant& funktion);
    Variant CreateObject(const Variant& klasse, const Variant& shared, Variant& isCorba);
    Variant SessionId();
    Variant SessionNummer();
    void SessionPasswordÄndern(const Variant& alt, const Variant& neu);

    // The user.
    Variant BenutzerKennung();
    Variant BenutzerNummer();
    Variant BenutzerName();
    Variant BenutzerDrucker();
    Variant BerechtigungAlleVorsysteme();
    Variant BerechtigteVorsysteme();
    Variant BerechtigungMandant();
    Variant DefaultGesetzesvorlage();
    Variant SperrKennzeichen();
    Variant DialogText();
    void DialogTextSetzen(const Variant& text);
    Variant AnzeigeTyp();
    Variant StartModul();
    Variant InfoListenAnzeigen();
    Variant MenüKalvori();
    Variant MenüAnzeige();
    Variant ProzessAnzeige();
    Variant AnzeigeAMD();
    Variant ÜberMeldungenInformieren();
    void ÜberMeldungenInformierenSetzen(const Variant& wert);
    /// One of the 18 rights, by its index in slot order.
    Variant recht(int index);

    // The installation. NutzerBereich, NutzArt and ProduktArt are the server's settings
    // INSTALLATION_NUTZERBEREICH, INSTALLATION_NUTZART and INSTALLATION_PRODUKTART; the login
    // copies them into the client configuration.
    Variant Version();
    Variant VersionDatum();
    Variant EinrichtungsTyp();
    Variant NutzerBereich();
    Variant NutzArt();
    Variant ProduktArt();
    /// The values of these installation members (`NutzerBereich`, `EinrichtungsTyp`, `NutzArt`,
    /// `ProduktArt`, `Version`, `VersionDatum`; an array of names), in an array of the same bounds;
    /// after the login only.
    Variant InstallationsWerte(const Variant& namen);
    /// The values of these members of the user's identity and rights (`BenutzerKennung`,
    /// `BenutzerNummer` and the properties whose name begins with "Berechtigung"; an array of
    /// names), in an array of the same bounds, as each would be read on its own; after the login.
    Variant SitzungsWerte(const Variant& namen);
    Variant PatchLevelErmitteln();
    Variant GetDBMS();

    // Settings.
    Variant EinstellungLesen(const Variant& kennung, const Variant& referenz1, const Variant& referenz2);
    Variant Einstellungen(const Variant& kennung);
    Variant EinstellungsReferenzen1(const Variant& kennung);
    Variant EinstellungsReferenzen2(const Variant& kennung);
    Variant BenutzerEinstellungLesen(const Variant& programm);
    void BenutzerEinstellungSchreiben(const Variant& programm, const Variant& wert);

    // Structure tables.
    Variant strukturTabelle(int index, const Variant& schlüssel);
    Variant strukturZeilen(int index, const platform::automation::SafeArray& schlüssel);
    /// Writes the rows of the numbers in `nummern` (each with the places of `zeilen` asking it)
    /// into those places, read together; a number without a row gets what its member answers.
    void strukturZeilenNachNummern(
        int index, const QHash<qint32, QList<qint32>>& nummern, platform::automation::SafeArray& zeilen);
    /// The rows of one structure table (by its name) for an array of keys: an array of the same
    /// bounds, each element what the table's `db…` member answers for that key.
    Variant StrukturZeilenLesen(const Variant& tabelle, const Variant& schlüssel);
    void StrukturTabellenErneutLaden(const Variant& tabelle);
    Variant TabellenFelder(const Variant& tabelle);

    // Log, status, diagnostics.
    Variant ProtokollSchreiben(const Variant& typ,
        const Variant& code,
        const Variant& objektTyp,
        const Variant& objektNummer,
        const Variant& benutzer,
        const Variant& meldung,
        const Variant& zeitpunkt);
    Variant SessionsAktiv();
    /// The server's figures: (Null, logged-in sessions, connected clients, start time, database).
    Variant ServerStatus();
    Variant DBHinweise();
    Variant DBDebug(const Variant& modus);
    Variant PrinterListeServer();

    // Modules and folders.
    Variant ModuleTime(const Variant& datei);
    Variant ModuleData(const Variant& datei);
    Variant ModulPrüfsumme(const Variant& datei);
    Variant ModulListe();
    Variant Verzeichnis(const Variant& kennung);

    // Cached lists.
    Variant IKInfo(const Variant& liste);
    Variant KatalogListe(const Variant& anfragen);
    Variant SchluesselListe(const Variant& kennungen);

    // Files.
    Variant Einlesen(const Variant& test,
        const Variant& speichern,
        Variant& datei,
        Variant& dateiNr,
        Variant& dateiName,
        Variant& bereich,
        const Variant& inkrementell,
        const Variant& auftrag,
        const Variant& existPrüfen,
        const Variant& verfahren,
        const Variant& mandantenIK);
    void DateiTeilAnhängen(const Variant& teil);
    Variant AbholListe(const Variant& bereich);
    Variant DateiAbholen(const Variant& nummer, Variant& name, Variant& auftragsDatei);
    void DateiZurückgeben(const Variant& nummer);
    Variant AbholenMitBestätigung();
    void AbholenMitBestätigungSetzen(const Variant& wert);
    void DateiAbholenBestätigen(const Variant& nummer);
    Variant FallInfo(const Variant& ikKH, const Variant& fallNrKH, const Variant& datumVon);
    void MandantenDatenÄndern(const std::vector<Variant>& werte);

    // Document output.
    Variant DokumentAusgabeStarten(const Variant& typ, const Variant& nummern);
    Variant DokumentAusgabeStatus(const Variant& id);
    Variant DokumentAusgabeAuslesen(const Variant& id);
    Variant DokumentAusgabeAbbrechen(const Variant& id);
    Variant DokumentAusgabeInfo(const Variant& id);
    Variant DokumentAusgabeAktiveAuftragsID();

    // Transactions and server control.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    void ServerBeenden();
    void ServerRestarten();
    void ServerWindowsRestarten();

    /// The session's state, for the server's status and for tests.
    const std::shared_ptr<SitzungsDaten>& daten() const { return m_daten; }
    /// A name for the objects handed out by this session object, kept for its whole life.
    const QString& gruppe() const { return m_gruppe; }

protected:
    bool invokeOther(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

private:
    SitzungsDaten& angemeldet();
    /// The login of a check session of the file transfer (session_pruefsitzung.cpp).
    void prüfSitzungAnmelden(const QString& sessionId, const QString& dialog);
    Variant einstellungsWert(const QString& kennung, const QString& vorgabe);
    void steuern(const QString& was);
    /// Ends the session's login (its token, transaction, jobs and the objects bound to it) and
    /// starts a new, not logged-in one.
    void sitzungErneuern();
    std::shared_mutex m_aufrufSperre;
    std::shared_ptr<SitzungsDaten> m_daten;
    QString m_gruppe;
};

/// The 18 rights in slot order ("BerechtigungBenutzerAnzeigen" … "BerechtigungProtokollÄndern").
TESSARO_SERVER_EXPORT const QStringList& rechteNamen();

/// Creates a server object of a declared class (without binding it); null for unknown names.
TESSARO_SERVER_EXPORT platform::automation::ObjectRef serverObjektErzeugen(const QString& klasse);

} // namespace platform::server
