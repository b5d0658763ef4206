// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tools::register_dlls
{

/// "OCX" when the upper-cased program file name contains "OCX" (the build `register_ocx`),
/// else "DLL".
QString artAusProgrammName(const QString& programmName);

/// A silent run: the upper-cased command line is exactly "/S" or "-S".
bool istStillerLauf(const QStringList& argumente);

/// Files that are never registered, by their upper-cased names.
bool inAusschlussliste(const QString& dateiName);

/// Whether the bytes are those of a 32-bit .NET assembly (MZ header, PE header, machine code
/// 0x014C, an optional header of more than 215 bytes and a runtime header of 72 bytes).
bool istDotNetAssembly(const QByteArray& bytes);

struct ListenDatei
{
    QString name;
    QDateTime datum;
};

/// The files of the folder that match "*." + kind (without regard to case), at most 10,000,
/// the oldest first; files of equal date keep their directory order.
QList<ListenDatei> dateiListe(const QString& ordner, const QString& art);

/// The boxes, the caption and the programs started; the window fills it, tests record it.
struct RegistrierUmgebung
{
    std::function<int(const QString& text, int knöpfe)> meldung;
    std::function<void(const QString& titel)> titelSetzen;
    std::function<bool(const QString& programm, const QStringList& argumente)> starten;
    /// Lets the window process its messages between two files.
    std::function<void()> ereignisse;
};

/// One run of `register_dlls` / `register_ocx` over the program's own folder.
class Registrierung
{
public:
    Registrierung(QString programmOrdner, QString programmName, QStringList argumente, RegistrierUmgebung umgebung);

    QString art() const { return m_art; }
    bool still() const { return m_still; }
    /// "Registrierung " + kind + " (" + bitness text + ")".
    QString titel() const;

    /// Registers every listed file and offers to start the workstation or the server
    /// programs. Answers the exit code: 0, or 1 when a file could not be registered.
    int Ausführen();

    int anzahlRegistriert() const { return m_registriert; }
    int anzahlGelistet() const { return m_gelistet; }
    const QStringList& fehler() const { return m_fehler; }

private:
    bool registrieren(const QString& datei);
    bool starten(const QString& programmName, const QStringList& argumente = {}) const;
    QString pfad(const QString& name) const;

    QString m_ordner;
    QString m_art;
    bool m_still;
    RegistrierUmgebung m_u;
    int m_registriert = 0;
    int m_gelistet = 0;
    QStringList m_fehler;
};

} // namespace tools::register_dlls
