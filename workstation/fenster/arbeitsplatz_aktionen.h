// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace framework::base
{
class ClntKonfig;
} // namespace framework::base

namespace workstation
{

class Arbeitsplatz;

/// Colours of the status and process lights, as the platform's colour numbers (blue, green and
/// red bytes, red lowest).
namespace Farbe
{
constexpr qint32 Rot = 255;
constexpr qint32 Grün = 65280;
constexpr qint32 Gelb = 65535;
constexpr qint32 Hellgelb = 12648447;
constexpr qint32 Blau = 16711680;
constexpr qint32 Knopfflaeche = -2147483633; ///< the system's button-face colour
} // namespace Farbe

/// The feedback texts of the server processes the windows compare against.
namespace Rückmeldung
{
inline const QString NichtAktiv = QStringLiteral("Prozess ist nicht aktiv.");
inline const QString Gesperrt = QStringLiteral("Prozess ist gesperrt.");
inline const QString WirdGestartet = QStringLiteral("Prozess wird gestartet.");
inline const QString Unterbrochen = QStringLiteral("Prozess ist unterbrochen.");
/// A process counts as not running while its feedback is one of the first three texts.
bool läuft(const QString& text);
// clang-format 14 miscounts the umlaut of this closing comment and flags it for ever.
// clang-format off
} // namespace Rückmeldung
// clang-format on

/// The not-running times of the four process lights, kept for the workstation's run: the empty
/// text while a process runs, else the time it was first seen not running.
struct Lampenzeiten
{
    QHash<int, QDateTime> zeit; ///< missing: never stored (the login time counts)
    QHash<int, bool> läuftGemerkt;
};

/// `ProzessLampeSetzen` of the toolbar window: the colour of light i for the feedback text.
qint32 prozessLampeSetzen(Lampenzeiten& z, int i, const QString& text, const QDateTime& jetzt, const QDateTime& login);
/// `ProzessZeileSetzen` of the vertical window.
qint32 prozessZeileSetzen(Lampenzeiten& z, int i, const QString& text, const QDateTime& jetzt);

/// `Dialogarbeitsplatz.ZeitstempelLiteral`: {ts 'yyyy-mm-dd hh:nn:ss'}.
QString ZeitstempelLiteral(const QDateTime& zeit);

/// The client numbers of a client right text (MandantenRechtLesen: ">ALL>3>17" gives 3 and 17).
QStringList ziffernfolgen(const QString& text);

/// The check of a program file against the manifest of SHA-256 digests written when the programs
/// were built or installed ("programme.sha256" in the program folder, lines of digest, two
/// blanks, file name). A file the manifest lacks, or whose digest differs, is not signed; there is
/// no manifest-less "valid".
class Programmsignatur
{
public:
    static QString manifestName() { return QStringLiteral("programme.sha256"); }
    /// True when the file's digest equals the manifest's entry for its name.
    static bool signiert(const QString& datei, const QString& manifest = {});
    /// Writes the manifest of the given files of a folder (build and install time).
    static bool manifestSchreiben(const QString& ordner, const QStringList& dateien);
};

/// The workstation routines behind the main windows' status light, process control, caption,
/// configuration file, standard-password warning and remote-maintenance tool, with the
/// workstation-wide state they keep. One object per workstation, shared by both main windows.
class Arbeitsplatzaktionen
{
public:
    explicit Arbeitsplatzaktionen(Arbeitsplatz& ap);
    Arbeitsplatzaktionen(const Arbeitsplatzaktionen&) = delete;
    Arbeitsplatzaktionen& operator=(const Arbeitsplatzaktionen&) = delete;

    /// The object of a workstation (created on first use).
    static Arbeitsplatzaktionen& von(Arbeitsplatz& ap);
    /// Drops the object of a workstation that ends (tests create one workstation per case).
    static void vergessen(const Arbeitsplatz& ap);

    // --- workstation-wide state
    platform::automation::ObjectRef prozesse; ///< the server object "Prozesse", or null
    QDateTime stoppZeit; ///< invalid: not stopped by this workstation
    bool serverStartetAutomatisch = false;
    bool anzeigeAMD = false;
    bool einzelquittierung301 = false;
    QString statusPräfix;
    platform::automation::ObjectRef statusObjekt;
    Lampenzeiten lampen;
    QDateTime loginZeit = QDateTime::currentDateTime();
    int abmeldeStunden = 0; ///< automatic logout of the maintenance user (0: never)
    QDate patchDatum; ///< the date in the server's patch-level text, or null
    QString patchLevel;
    QHash<QString, QString> zeitregeln; ///< section "Steuerung": ZeitregelDFÜ, … ("d": daily)
    QString amdAnzeigen; ///< the per-user key AMDAnzeigen
    std::function<void(const QString&)> amdAnzeigenSchreiben;
    QString konfigurationServer; ///< the shared configuration file
    QString installationsVerzeichnis; ///< ends with "/"
    QString debugVerzeichnis;

    // --- settings of the remote-maintenance tool and the download pages
    QString fernwartungDatei = QStringLiteral("TessaroFernwartung");
    QString fernwartungMuster = QStringLiteral("TessaroFernwartung*");
    QString fernwartungAdresse = QStringLiteral("https://www.kalvori.de/fernwartung");
    QString stammdatenAdresse = QStringLiteral("https://www.kalvori.de/stammdaten");
    QString servicePackAdresse = QStringLiteral("https://www.kalvori.de/servicepack");
    QString patchAdresse = QStringLiteral("https://www.kalvori.de/patch");
    QString libreOfficeAdresse = QStringLiteral("https://www.libreoffice.org/download/download/");

    // --- what the routines do outside (tests record them)
    std::function<bool(const QString& pfadOderAdresse)> öffnen; ///< the shell's open verb
    std::function<bool(const QString& programm, const QStringList& argumente)> starten;
    std::function<void(const QString& altesKennwort)> kennwortFenster;
    /// The platform's InputBox (tests answer it); an empty text for cancel.
    std::function<QString(const QString& prompt, const QString& titel, const QString& vorgabe)> eingabe;
    std::function<void()> dokumenteZeigen; ///< the documents window ("Handbücher", "&Doku")
    std::function<void()> sessionManagerEntladen;
    /// The toolbar window relabelled the session manager for rehabilitation clinics.
    bool rehaklinikBeschriftung = false;
    /// The last long text shown (update history, file lists), for the tests and the log.
    QString letzteAnzeige;
    std::function<QDate()> heute = [] { return QDate::currentDate(); };
    std::function<QDateTime()> jetzt = [] { return QDateTime::currentDateTime(); };

    // --- the routines
    bool istWartung() const;
    /// Takes the per-user key `AMDAnzeigen` and the time rules of the section "Steuerung" from
    /// the client configuration, and writes `AMDAnzeigen` back there when the status light
    /// started the status dialog (so it opens at most once a day per user, across runs too).
    void KonfigurationÜbernehmen(framework::base::ClntKonfig& konfig);
    /// `StatusAmpel`: the colour of the status light; with a start request (the user number) a
    /// red light starts the status dialog once a day.
    /// The numbers of the overdue jobs: waiting or active jobs (with `auchOhneStatus` also those
    /// without a status) planned more than a day ago whose time-out has run out.
    QList<qint32> ÜberfälligeAufträge(bool auchOhneStatus);
    /// Deletes jobs through the server object "Auftrag", which checks each against the user's
    /// right to change jobs. Answers the jobs not deleted; `abgelehnt` gets the first refusal.
    QList<qint32> AufträgeLöschen(const QList<qint32>& nummern, QString& abgelehnt);
    /// The question before a main window ends the workstation; true for Yes.
    bool BeendenBestätigt();
    /// The button "A": with the rights for all clients and for schedules, asks and starts and
    /// releases all four server processes; false when it stopped before (no right, No).
    bool AlleProzesseStarten();
    qint32 StatusAmpel(const platform::automation::Variant& startAnfrage = platform::automation::Variant::missing());
    void ServerProzesseSteuern(bool stopp, bool meldungZeigen = false);
    void ProzessStoppAufheben(bool erzwingen = false);
    void ProzessFreigabeAnbieten();
    /// `FensterTitelSetzen`: reads Einzelquittierung301 and answers the main window's caption.
    QString FensterTitelSetzen();
    void KonfigurationsdateiÖffnen();
    void StandardpasswortWarnen();
    void VerfahrenÜbersetzenEinplanen();
    QString FernwartungstoolPfad();
    /// The caption and enabled state of the menu entry "Fernwartungstool - Starten".
    std::pair<QString, bool> FernwartungsMenüAufbereiten();
    void FernwartungstoolStarten();
    void FernwartungstoolHerunterladen();
    bool DokumentÖffnen(const QString& pfad);
    /// Opens a file, folder or address like `DokumentÖffnen`; a missing file or folder, or a
    /// desktop without a program to open it, is told to the user in a box.
    bool DokumentÖffnenOderMelden(const QString& pfad);
    /// `kalVORITesHilfe.HilfeAnzeigen` with a help page ("Prozesse\\Dialogarbeitsplatz\\…"); a
    /// page that is not installed is told to the user.
    void HilfeAnzeigen(const QString& seite);
    QString letzteHilfeSeite;
    platform::automation::Variant SitzungsEinstellungLesen(
        const QString& name, const platform::automation::Variant& r1, const platform::automation::Variant& r2);
    /// Reads the patch level and its date (" vom " + dd.mm.yyyy).
    void PatchLevelLesen();
    /// Calls a member of the process object without arguments.
    void prozessRufen(const QString& member);
    /// `ProzeßLesen`: the four feedback texts and the automatic-start flag.
    QStringList ProzeßLesen();

private:
    Arbeitsplatz& m_ap;
    bool m_fernwartungGesucht = false;
    QString m_fernwartungPfad;
};

} // namespace workstation
