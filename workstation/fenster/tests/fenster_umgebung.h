// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a workstation at the server stand-in in process, in a temporary
// folder of its own, whose message boxes are recorded and answered by the test.
#pragma once

#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace workstation::testumgebung
{

/// One message box the workstation showed.
struct Meldung
{
    QString text;
    int knöpfe = 0;
    QString titel;
};

/// The server stand-in started on a data folder below the test's temporary folder, and a
/// workstation whose boxes, shell opens and program ends are recorded. The program folder is
/// "bin/", the installation folder "TS/" of the temporary folder. Fixtures that need more set it
/// up around `SetUp()` and `TearDown()`.
struct FensterUmgebung : testing::Test
{
    QTemporaryDir ordner;
    std::unique_ptr<Arbeitsplatz> ap = std::make_unique<Arbeitsplatz>();
    /// The stand-in's options; a fixture may set more than the data folder before `SetUp()`.
    platform::server::ServerOptionen serverOptionen;
    QList<Meldung> meldungen;
    QList<int> antworten; ///< answers to the next boxes; `standardAntwort` when none is left
    int standardAntwort = Mb::Yes;
    QStringList geöffnet; ///< what the shell was asked to open
    QStringList abmeldungen; ///< the reasons of the logouts shown
    int beendet = 0; ///< how often the program was ended

    void SetUp() override
    {
        serverOptionen.datenOrdner = ordner.path() + QStringLiteral("/daten");
        serverOptionen.kennwortRunden = 1000;
        platform::server::Server::starten(serverOptionen);
        // The windows start from today's evaluation without open rows: a green status light.
        db().ausführen(QStringLiteral("DELETE FROM \"VerarbeitungsStatus\" WHERE \"Typ\" <> 'Meldung'"));
        ap->system.warten = [](int) {};
        ap->oberflaeche.meldung = [this](const QString& text, int knöpfe, const QString& titel) {
            meldungen.append({text, knöpfe, titel});
            return antworten.isEmpty() ? standardAntwort : antworten.takeFirst();
        };
        ap->oberflaeche.abmeldungAnzeigen = [this](const QString& grund) { abmeldungen << grund; };
        ap->oberflaeche.programmBeenden = [this](int) { ++beendet; };
        ap->konfiguration.programmVerzeichnisClient = ordner.path() + QStringLiteral("/bin/");
        QDir().mkpath(ap->konfiguration.programmVerzeichnisClient);
        auto& akt = Arbeitsplatzaktionen::von(*ap);
        akt.öffnen = [this](const QString& p) {
            geöffnet << p;
            return true;
        };
        akt.installationsVerzeichnis = ordner.path() + QStringLiteral("/TS/");
    }
    void TearDown() override
    {
        Arbeitsplatzaktionen::vergessen(*ap);
        ap.reset();
        platform::server::Server::beenden();
    }

    /// Logs a demo user in with the stand-in's password for it.
    void anmelden(const char* benutzer)
    {
        QString kennwort;
        for (const auto& k : platform::server::Server::instanz().demoKennwörter())
            if (k.benutzer.compare(QString::fromUtf8(benutzer), Qt::CaseInsensitive) == 0)
                kennwort = k.kennwort;
        const auto e = workstation::anmelden(*ap, QString::fromUtf8(benutzer), kennwort);
        ASSERT_EQ(e.art, Anmeldeergebnis::Art::Angemeldet) << e.text.toStdString();
        ap->angemeldet = true;
    }
    bool gemeldet(const QString& teil) const
    {
        for (const Meldung& m : meldungen)
            if (m.text.contains(teil))
                return true;
        return false;
    }
    QStringList meldungsTexte() const
    {
        QStringList texte;
        for (const Meldung& m : meldungen)
            texte << m.text;
        return texte;
    }
    static platform::server::Datenbank& db() { return platform::server::Server::instanz().db(); }
};

/// The child widget of that name; a missing one fails the test.
template <class W> W* kind(QWidget& w, const QString& name)
{
    W* k = w.findChild<W*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

} // namespace workstation::testumgebung
