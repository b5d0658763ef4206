// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace dialogtest
{

/// The workstation's local session as a dialog sees it ("kalVORITesClient.LocalSession"),
/// over a logged-in session of the server stand-in running in this process.
///
/// The members a dialog asks of the workstation are its own: `DialogAnmelden`,
/// `DialogAbmelden`, `SessionFreigabe`, `ProxyTyp`, `BenutzerEinstellung` (per program, kept
/// here), `StrukturTabellenListe` (all rows of the table), `sessionid` and the program start
/// (`ProgrammStarten` is recorded in `gestartet` instead of starting a process; no started
/// program runs on for `PrüfeAufProzeßId`) and the document output (`DokumentAusgabe` is
/// recorded in `ausgaben`; no output program runs). Everything else (`CreateObject`,
/// `BenutzerKennung`, the installation members, settings, catalogue and key lists, the log) goes to the server session
/// unchanged. Every call is written into `protokoll` by its member name.
class LocalSession final : public platform::automation::Object
{
public:
    explicit LocalSession(platform::automation::ObjectRef serverSitzung);

    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

    /// Logs a demo user of the running stand-in on with the password of the demo installation.
    static std::shared_ptr<LocalSession> anmelden(const QString& benutzer);
    /// Serves "kalVORITesClient.LocalSession" with a new session of the user; each creation
    /// is kept in `zuletzt`. `abmelden()` removes the class again.
    static void registrieren(const QString& benutzer);
    static void abmelden();
    static std::shared_ptr<LocalSession> zuletzt;

    QStringList protokoll;
    QString dialogName; ///< from DialogAnmelden
    qint32 prozess = 0; ///< from DialogAnmelden
    bool angemeldet = false;
    QHash<QString, platform::automation::Variant> benutzerEinstellungen;
    /// (program number, parameter text) of every program start
    std::vector<std::pair<qint32, QString>> gestartet;
    /// (output type, values) of every document output
    std::vector<std::pair<QString, platform::automation::Variant>> ausgaben;

private:
    platform::automation::ObjectRef m_server;
};

} // namespace dialogtest
