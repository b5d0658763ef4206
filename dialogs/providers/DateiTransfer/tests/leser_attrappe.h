// SPDX-License-Identifier: GPL-3.0-or-later
// A double of the server's reader and of the files held ready for fetching, over the local
// session of the tests: the program's calls of `Einlesen`, the extra check sessions, the fetch
// lists and the document output are answered and recorded here.
#pragma once

#include "platform/automation/object.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace dateitransfertest
{

/// What the double saw, shared by the local session and the extra sessions.
struct LeserProtokoll
{
    struct Aufruf
    {
        QString sitzung; ///< "lokal" or "S" + number of the extra session
        bool speichern = false;
        bool mitDatei = false;
        QString dateiName;
        QString auftrag;
    };
    std::vector<Aufruf> aufrufe;
    QStringList gespeichert; ///< file names stored, in order
    QStringList anmeldungen; ///< (user, password matched, dialog) of the extra sessions
    int abmeldungen = 0;
    int nächsteDateiNr = 100;
    QString sitzungsId;
    /// Files ready for fetching: number → (type, name, content, order text).
    struct Abholdatei
    {
        qint32 nummer;
        QString typ;
        QString name;
        QString inhalt;
        QString auftrag;
    };
    std::vector<Abholdatei> abholbereit;
    QStringList dokumentAusgaben;
    platform::automation::Variant letzteDokumentParameter;
    int arbeitsplatzBeendet = 0;
};

/// A session as the program sees it. The reader counts the messages of a file by their "UNH"
/// segments; a message that holds the text "FEHLER" has two error rows at one position and the
/// patient row. A file without "UNH" has no messages.
class LeserSitzung final : public platform::automation::Object
{
public:
    LeserSitzung(platform::automation::ObjectRef ziel, std::shared_ptr<LeserProtokoll> protokoll, QString name);

    QString typeName() const override { return QStringLiteral("Session"); }
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

    /// Serves "kalVORITesClient.LocalSession" with a session of the user over the double.
    static void registrieren(const QString& benutzer, std::shared_ptr<LeserProtokoll> protokoll);

private:
    platform::automation::Variant einlesen(platform::automation::Args& args);

    platform::automation::ObjectRef m_ziel;
    std::shared_ptr<LeserProtokoll> m_protokoll;
    QString m_name;
    int m_extraZähler = 0;
    // The file in hand.
    QStringList m_nachrichten;
    QString m_dateiName;
    int m_geprüft = 0;
    int m_gespeichert = 0;
    qint32 m_dateiNr = 0;
};

} // namespace dateitransfertest
