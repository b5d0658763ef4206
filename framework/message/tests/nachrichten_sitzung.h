// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace messagetest
{

/// The workstation's local session for a message dialog: the dialog framework's test session
/// over the in-process stand-in, with the server classes `Nachricht` and `Texte` (and the
/// configuration flags) served by the test's doubles, `SessionFreigabe` counted and the document output kept.
class NachrichtenSitzung final : public platform::automation::Object
{
public:
    explicit NachrichtenSitzung(platform::automation::ObjectRef innen);
    QString typeName() const override { return QStringLiteral("LocalSession"); }
    void invoke(
        const QString& member, platform::automation::InvokeKind kind, platform::automation::Args& args) override;

    /// Serves "kalVORITesClient.LocalSession" with a session of the user.
    static void registrieren(const QString& benutzer);
    /// As `registrieren`, for a start as a fresh process makes it: no answer asked ahead, structure
    /// row or global object of an earlier start in this process is kept.
    static void registrierenWieNeu(const QString& benutzer);
    static void abmelden();
    static std::shared_ptr<NachrichtenSitzung> zuletzt;
    /// The server classes served by the doubles (all four unless a test names fewer); the others
    /// are the stand-in's own.
    static QStringList doppelt;
    /// When set, each object of the stand-in's own classes that `CreateObject` hands out goes
    /// through it (a test's wrapper that watches the calls), with the class asked for.
    static std::function<platform::automation::ObjectRef(const QString& klasse, platform::automation::ObjectRef objekt)>
        umhüllen;

    int freigaben = 0;
    /// Every member called, by name.
    QStringList protokoll;
    /// (program number, parameter text) of every `ProgrammStarten`
    std::vector<std::pair<qint32, QString>> gestartet;
    /// (kind, data) of every `DokumentAusgabe`
    std::vector<std::pair<QString, platform::automation::Variant>> ausgaben;

private:
    platform::automation::ObjectRef m_innen;
};

} // namespace messagetest
