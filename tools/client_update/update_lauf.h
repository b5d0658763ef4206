// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace framework::base
{
class ClntKonfig;
}
namespace workstation
{
class ModulDaten;
}

namespace tools::client_update
{

/// The settings of the client configuration the update reads, folders as Linux paths ending
/// in "/".
struct UpdateEinstellungen
{
    QString programmVerzeichnisClient;
    QString updateVerzeichnis;
    QString serverDAVerzeichnis;
    QString serverProtokoll;
    QString serverName;
    bool keinCorbaDotNet = false;
    bool automatischUpdaten = false;
};

/// Everything the run does beyond files and settings: boxes, the window's labels, program
/// starts, waits and processes. The program fills it from its window; tests record it.
struct UpdateUmgebung
{
    /// A message box (platform button and icon codes); answers the button's code.
    std::function<int(const QString& text, int knöpfe)> meldung;
    /// The progress label `lblDateiKopie`.
    std::function<void(const QString& text)> hinweis;
    /// The label `labTime`.
    std::function<void(const QString& text)> zeitText;
    /// Starts a program with its arguments (never through a shell); false with a German
    /// description in `fehler` when it could not be started.
    std::function<bool(const QString& programm, const QStringList& argumente, QString* fehler)> starten;
    /// Waits the seconds, keeping the window's messages flowing.
    std::function<void(double sekunden)> warten;
    /// Ends this user's processes whose executable is that program file; answers how many.
    std::function<int(const QString& programmDatei)> prozesseBeenden;
    /// Closes the window.
    std::function<void()> fensterSchließen;
    /// Writes `DialogArbeitsplatzAutomatischUpdaten` and `DialogArbeitsplatzLetzterUpdate`.
    std::function<void(bool)> automatischUpdatenSchreiben;
    std::function<void(double datum)> letzterUpdateSchreiben;
};

/// One run of the client update program: the refusal on the server machine, the first half of
/// a full update, the standard run that puts the fetched ".UPD" copies in place and the
/// network-directory update, ending with a start of the workstation.
class UpdateLauf
{
public:
    /// What became of one main run.
    enum class Ausgang {
        Beendet, ///< the program ends; the workstation was started where the run asks for it
        Wiederholen, ///< the standard run failed: try again one second later
        Abgebrochen, ///< the program ends after an error (refusal, sixth failed attempt)
    };

    /// `programmName`: the program's own file name (the helper build shows "*" after the
    /// registration text).
    UpdateLauf(UpdateEinstellungen einstellungen,
        std::shared_ptr<workstation::ModulDaten> modulDaten,
        QStringList argumente,
        QString programmName,
        UpdateUmgebung umgebung);

    /// Reads the settings from the client configuration.
    static UpdateEinstellungen einstellungenLesen(framework::base::ClntKonfig& konfig);

    bool stillerLauf() const { return m_still; }
    /// "(Reg:64Bit)", "(Reg:32Bit)" or "(Reg:0Bit)", followed by "*" for the helper build.
    QString registrierungsText() const;
    /// The date of the server's update marker file; 0 when there is none.
    double letzterUpdate() const { return m_letzterUpdate; }
    int versuche() const { return m_versuche; }

    /// One main run (each timer tick of a window run, once in a silent run).
    Ausgang Hauptlauf();

    /// The program file of the workstation in `ProgrammVerzeichnisClient`.
    QString arbeitsplatzProgramm() const;

private:
    bool serverRechner() const;
    bool netzverzeichnisModus() const;
    void vollständigesUpdateStarten();
    void standardlauf(const QStringList& neustart);
    Ausgang netzverzeichnisUpdate(const QStringList& neustart);
    void DateiEinspielen(const QString& datei, bool registrieren);
    void kopieInstallieren(const QString& datei, const QString& upd);
    QString regAsmPfad() const;
    void arbeitsplatzStarten(const QStringList& argumente);
    int meldung(const QString& text, int knöpfe) const;
    void hinweis(const QString& text) const;

    UpdateEinstellungen m_e;
    std::shared_ptr<workstation::ModulDaten> m_modulDaten;
    QStringList m_argumente;
    QString m_programmName;
    UpdateUmgebung m_u;
    bool m_still = false;
    int m_versuche = 0;
    double m_letzterUpdate = 0;
};

/// The file of `name` in `ordner`, found without regard to case; `name` itself in `ordner`
/// when there is none.
QString dateiImOrdner(const QString& ordner, const QString& name);

} // namespace tools::client_update
