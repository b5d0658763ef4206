// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/programm_tabelle.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::Variant;

namespace
{

// Checks the way from a program number to a started and tracked process. programmZuNummer is
// tested alone with a table of numbers; ModulStarten then runs on a Startumgebung, whose start
// function records the call instead of launching anything and hands out process ids from 1000
// upwards. That function succeeds for files that exist in the temporary folder, so a test calls
// programmAnlegen before it expects a start. The list of started dialogs is checked both through
// ModulStarten and directly.
struct NummerFall
{
    int nummer;
    const char* typ;
    const char* name; // nullptr: unknown; "" with session manager
};

class ProgrammTabelle : public testing::TestWithParam<NummerFall>
{
};

TEST_P(ProgrammTabelle, NummerZuProgramm)
{
    const auto& f = GetParam();
    const Programm p = programmZuNummer(f.nummer, QString::fromUtf8(f.typ));
    // The null check comes first because fromUtf8 turns a null pointer into an empty string, which
    // would hide the difference between an unknown number and one with an empty name.
    if (!f.name) {
        EXPECT_EQ(p.art, Programm::Art::Unbekannt) << f.nummer;
    } else if (f.nummer == 24) {
        EXPECT_EQ(p.art, Programm::Art::SessionManager);
    } else {
        EXPECT_EQ(p.art, Programm::Art::Dialog);
        EXPECT_EQ(p.name, QString::fromUtf8(f.name));
    }
}

// Number 9 appears twice because the second argument decides: KL gives DateienRehaklinik, KH gives
// DateienKrankenhaus. Number 120 is a dialog with a name made from its number, whereas 47, 166 and
// 300 are unknown.
INSTANTIATE_TEST_SUITE_P(Nummern,
    ProgrammTabelle,
    testing::Values(NummerFall {41, "KH", "Verfahren"},
        NummerFall {9, "KL", "DateienRehaklinik"},
        NummerFall {9, "KH", "DateienKrankenhaus"},
        NummerFall {24, "KH", ""},
        NummerFall {47, "KH", nullptr},
        NummerFall {166, "KH", nullptr},
        NummerFall {300, "KH", nullptr},
        NummerFall {97, "KH", "Quarzel03"},
        NummerFall {98, "KL", "Quarzel04"},
        NummerFall {99, "KL", "Quarzel05"},
        NummerFall {258, "KH", "ERG_RV1"},
        NummerFall {38, "KH", "Daueraufträge"},
        NummerFall {4, "KH", "hospital_groups_302"},
        NummerFall {214, "KH", "RZ Stammdaten"},
        NummerFall {120, "KH", "Dialog 120"}));

/// A workstation whose process starts and messages are recorded.
struct Startumgebung
{
    Arbeitsplatz ap;
    QTemporaryDir dir;
    std::vector<std::pair<QString, QStringList>> gestartet;
    QStringList meldungen;
    int sessionManager = 0;
    qint64 naechstePid = 1000;

    Startumgebung()
    {
        ap.konfiguration.updateVerzeichnis = dir.path() + QLatin1Char('/');
        ap.system.starten = [this](const QString& p, const QStringList& a, const QProcessEnvironment& env, QString* f) {
            // Checked on every start: the password variable must not be handed on in the
            // environment of the new process.
            EXPECT_FALSE(env.contains(passwortVariable()));
            if (!QFileInfo::exists(p)) {
                *f = QStringLiteral("Datei nicht gefunden");
                // 0 reports the failure and the text goes out through f. The cast is needed
                // because a lambda without a declared return type must return the same type
                // everywhere, here that of naechstePid.
                return qint64(0);
            }
            gestartet.emplace_back(p, a);
            return naechstePid++;
        };
        ap.oberflaeche.meldung = [this](const QString& t, int, const QString&) {
            meldungen.append(t);
            return Mb::Ok;
        };
        ap.oberflaeche.sessionManagerZeigen = [this] { ++sessionManager; };
    }
    void programmAnlegen(const QString& name)
    {
        QFile f(dir.filePath(name));
        // ASSERT_TRUE needs a function returning void. On failure it leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST(ModulStarten, KommandozeileAlsArgumenteOhneShell)
{
    Startumgebung u;
    u.programmAnlegen(QStringLiteral("Verfahren"));
    // The parameter contains a space and must stay one argument. The last argument is false, yet
    // "-MULTIPLE CALL" is expected: what counts is that it was passed.
    const qint64 pid = u.ap.ModulStarten(41, Variant(QStringLiteral("-N:5 x")), Variant(false));
    EXPECT_EQ(pid, 1000);
    ASSERT_EQ(u.gestartet.size(), 1u);
    EXPECT_EQ(u.gestartet[0].first, u.dir.filePath(QStringLiteral("Verfahren")));
    EXPECT_EQ(u.gestartet[0].second,
        (QStringList {
            QStringLiteral("-KALVORI TESSARO CLIENT"), QStringLiteral("-P:-N:5 x"), QStringLiteral("-MULTIPLE CALL")}));
    // A parameter of Empty adds no -P: part; without a multiple-call argument none is added.
    u.ap.ModulStarten(41, Variant(), Variant::missing());
    EXPECT_EQ(u.gestartet[1].second, QStringList {QStringLiteral("-KALVORI TESSARO CLIENT")});
}

TEST(ModulStarten, ZweiterStartOhneMehrfachBehaeltErsteProzessId)
{
    Startumgebung u;
    u.programmAnlegen(QStringLiteral("Verfahren"));
    u.ap.ModulStarten(41, Variant::missing(), Variant::missing());
    u.ap.ModulStarten(41, Variant::missing(), Variant::missing());
    // Both processes run, with ids 1000 and 1001, but the list keeps one entry for number 41 and
    // that entry stays at 1000.
    EXPECT_EQ(u.gestartet.size(), 2u);
    ASSERT_EQ(u.ap.gestarteteDialoge.einträge().size(), 1);
    EXPECT_EQ(u.ap.gestarteteDialoge.einträge().at(0).prozessId, 1000);
    // With true the third process, 1002, gets an entry of its own.
    u.ap.ModulStarten(41, Variant::missing(), Variant(true));
    EXPECT_EQ(u.ap.gestarteteDialoge.einträge().size(), 2);
}

TEST(ModulStarten, SessionManagerUndUnbekannteNummer)
{
    Startumgebung u;
    // Showing the session manager starts no process, so there is no id to return.
    EXPECT_EQ(u.ap.ModulStarten(24, Variant::missing(), Variant::missing()), 0);
    EXPECT_EQ(u.sessionManager, 1);
    EXPECT_EQ(u.ap.ModulStarten(47, Variant::missing(), Variant::missing()), 0);
    ASSERT_EQ(u.meldungen.size(), 1);
    EXPECT_TRUE(u.meldungen[0].startsWith(QStringLiteral("Dialogaufrufen - Objektnummer:47\r\n\r\n")));
    // The two spaces are where the cause would stand; an unknown number has none.
    EXPECT_TRUE(u.meldungen[0].endsWith(QStringLiteral("Fehler:  - [D]")));
    EXPECT_TRUE(u.ap.gestarteteDialoge.leer());
}

TEST(ModulStarten, FehlendeDateiGibtDieTexteUndKeinenEintrag)
{
    Startumgebung u;
    u.ap.proxyTransport = true; // the notice belongs to proxy installations without automatic update
    // No file was created for this number, so the start function answers 0 with its own text,
    // which has to reach the second message.
    EXPECT_EQ(u.ap.ModulStarten(16, Variant::missing(), Variant::missing()), 0);
    ASSERT_EQ(u.meldungen.size(), 2);
    EXPECT_TRUE(u.meldungen[0].startsWith(
        QStringLiteral("Das Programm \"Protokoll\" ist auf Ihrem Client nicht verfügbar!\r\n\r\nHinweis:\r\n")));
    EXPECT_TRUE(u.meldungen[0].endsWith(QStringLiteral("\"Lokale Programmkopie\" aktivieren.")));
    EXPECT_TRUE(u.meldungen[1].endsWith(QStringLiteral("Fehler: Datei nicht gefunden - [Z]")));
    EXPECT_TRUE(u.ap.gestarteteDialoge.leer());
}

TEST(GestarteteDialoge, AnmeldenUndAustragen)
{
    GestarteteDialoge t;
    t.ProgrammEintragen(10, 41, false);
    t.ProgrammEintragen(11, 16, false);
    t.ProzessAnmelden(10);
    // An id that is not in the list is appended with program number -1 instead of being ignored.
    t.ProzessAnmelden(77); // not started by the workstation
    ASSERT_EQ(t.einträge().size(), 3);
    EXPECT_TRUE(t.einträge().at(0).angemeldet);
    EXPECT_EQ(t.einträge().at(2).programmNummer, -1);
    // The list goes from 10, 11, 77 to 77, 11. Positions therefore do not survive a removal, and
    // an index must not be kept across one.
    t.ProzessAustragen(10); // replaced by the last entry
    EXPECT_EQ(t.einträge().at(0).prozessId, 77);
    EXPECT_EQ(t.einträge().size(), 2);
    // Removing an id that is not listed changes nothing.
    t.ProzessAustragen(999);
    EXPECT_EQ(t.einträge().size(), 2);
}

} // namespace
