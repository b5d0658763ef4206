// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// The server status's rules that need no window: the sessions list with its age headers, the
/// process states as lights and check marks, the action texts and the resources text.
namespace serverstatus
{

/// A value of the server's answers as text: a date as "dd.MM.yyyy HH:mm:ss"; empty for Null,
/// Empty, Missing, an array and a value that cannot be converted.
QString text(const platform::automation::Variant& v);

/// Element i of a one-dimensional answer array; Empty outside it or for anything else.
platform::automation::Variant element(const platform::automation::Variant& liste, qint32 i);

/// A row of the sessions grid; a header row has only `zeit` (the header text).
struct SitzungsZeile
{
    QString nr;
    QString zeit;
    QString kennung;
    QString name;
    QString dialoge;
};

/// The rows of the sessions grid from a `SessionsAktiv` answer, newest first, with the age
/// headers before the first session older than each; sessions of the user "Service" and
/// sessions without a time are left out.
std::vector<SitzungsZeile> sitzungsZeilen(const platform::automation::Variant& antwort, const QDateTime& bezug);

/// The light (0 green, 1 yellow, 2 red) and the check marks (halt, release, start, end) of a
/// process state keyword.
struct ProzessAnzeige
{
    int licht = 2;
    bool anhalten = false;
    bool freigeben = false;
    bool starten = false;
    bool beenden = false;
};
ProzessAnzeige prozessAnzeige(const QString& schlüsselwort);

/// The text of a pending action code, for the object server or a process.
QString aktionsText(const QString& code, bool objektServer);

/// The resources text: one line per named value, the number in M, k or unchanged, an empty
/// line after every third line. `breite` measures a text in twips.
QString ressourcenText(
    const platform::automation::Variant& ressourcen, const std::function<int(const QString&)>& breite);

/// The connected-clients report from the client list of the last sessions reading. The
/// hospitals of a client's user are added when `mandanten` answers them (login to the
/// permission's IKs, each as "'IK'"), for the deviations report only the clients with a mark.
struct BerichtsQuellen
{
    /// The permission of a login: "ALL" or the IKs in quotes joined by ", "; empty when none.
    std::function<QString(const QString& login)> mandanten;
    bool serverProgrammVorhanden = false;
    QString desktopBenutzer;
    QString desktopTemp;
    QDateTime jetzt = QDateTime::currentDateTime();
};
QString clientsBericht(const platform::automation::Variant& clientListe, bool abweichung, const BerichtsQuellen& q);

} // namespace serverstatus
