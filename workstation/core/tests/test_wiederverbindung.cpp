// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/tests/fake_server_session.h"

#include <gtest/gtest.h>

using namespace workstation;
using platform::automation::Variant;

namespace
{

/// A workstation whose clock is driven by its waits and whose server session answers
/// SessionAktuell True only from a given question on.
struct Warteumgebung
{
    Arbeitsplatz ap;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    qint64 uhr = 0;
    int fragen = 0;
    int erfolgAb = 1000000; // the question number that answers True
    qint64 fragedauer = 0;
    std::vector<int> versuche;
    int geoeffnet = 0;
    int erfolgreich = 0;
    QStringList abmeldungen;
    int beendet = -1;
    std::function<void()> waehrendWarten;

    Warteumgebung()
    {
        ap.serverSession = server;
        ap.system.uhrMs = [this] { return uhr; };
        ap.system.warten = [this](int ms) {
            uhr += ms;
            if (auto f = std::exchange(waehrendWarten, nullptr))
                f();
        };
        ap.system.prozessSchliessen = [](qint64, const QString&) {};
        server->antwort(QStringLiteral("SessionAktuell"), [this](auto&) {
            ++fragen;
            uhr += fragedauer;
            return Variant(fragen >= erfolgAb);
        });
        ap.oberflaeche.warteFensterOeffnen = [this] { ++geoeffnet; };
        ap.oberflaeche.warteFensterVersuch = [this](int v, int) { versuche.push_back(v); };
        ap.oberflaeche.warteFensterErfolg = [this] { ++erfolgreich; };
        ap.oberflaeche.abmeldungAnzeigen = [this](const QString& g) { abmeldungen.append(g); };
        ap.oberflaeche.programmBeenden = [this](int code) { beendet = code; };
    }
};

TEST(SessionFreigabe, AktuelleSitzungOhneWarten)
{
    Warteumgebung u;
    u.erfolgAb = 1;
    u.ap.SessionFreigabe();
    EXPECT_TRUE(u.ap.angemeldet);
    EXPECT_EQ(u.uhr, 0);
    EXPECT_EQ(u.geoeffnet, 0);
}

TEST(SessionFreigabe, LeiserVersuchNachZweiSekunden)
{
    Warteumgebung u;
    u.erfolgAb = 2;
    u.ap.SessionFreigabe();
    EXPECT_TRUE(u.ap.angemeldet);
    EXPECT_EQ(u.uhr, 2000);
    EXPECT_EQ(u.geoeffnet, 0);
}

TEST(SessionFreigabe, WartungOeffnetDasFensterSofort)
{
    Warteumgebung u;
    u.ap.wartungsBenutzer = true;
    u.erfolgAb = 2;
    u.ap.SessionFreigabe();
    EXPECT_EQ(u.geoeffnet, 1);
    EXPECT_EQ(u.versuche, std::vector<int> {1});
    EXPECT_EQ(u.erfolgreich, 1);
    EXPECT_FALSE(u.ap.wiederverbindung.fensterOffen);
}

TEST(SessionFreigabe, ZwanzigVersucheOhneDialogSechzigMitDialog)
{
    for (const bool mitDialog : {false, true}) {
        Warteumgebung u;
        if (mitDialog)
            u.ap.gestarteteDialoge.ProzessAnmelden(4711);
        u.ap.SessionFreigabe();
        const int grenze = mitDialog ? 60 : 20;
        ASSERT_EQ(u.versuche.size(), size_t(grenze));
        EXPECT_EQ(u.versuche.back(), grenze);
        EXPECT_EQ(u.abmeldungen, QStringList {QStringLiteral("nicht erreicht")});
        EXPECT_EQ(u.beendet, 0);
        EXPECT_FALSE(u.ap.angemeldet);
    }
}

TEST(SessionFreigabe, LangsameFrageZaehltDreifachBisKurzVorDerGrenze)
{
    Warteumgebung u;
    u.fragedauer = 3500;
    u.ap.SessionFreigabe();
    // 1, 4, 7, 10, 13, 16 (16 < 18: +3) → 19, 20 (19 is not below 18: +1 each).
    EXPECT_EQ(u.versuche, (std::vector<int> {1, 4, 7, 10, 13, 16, 19, 20}));
}

TEST(SessionFreigabe, EinEintretenderAufrufZaehltWeiterUndSchliesstNicht)
{
    Warteumgebung u;
    u.erfolgAb = 12; // questions: 1 first, 2 quiet retry, then one per try
    // During the wait of the outer call's third try another dialog's call enters.
    int warteAufrufe = 0;
    std::function<void()> einhaken;
    einhaken = [&] {
        if (++warteAufrufe == 4) {
            u.ap.SessionFreigabe(); // goes on from the stored try 3
            return;
        }
        u.waehrendWarten = einhaken;
    };
    u.waehrendWarten = einhaken;
    u.ap.SessionFreigabe();
    EXPECT_EQ(u.geoeffnet, 1);
    EXPECT_EQ(u.erfolgreich, 1);
    ASSERT_GE(u.versuche.size(), 4u);
    EXPECT_EQ(u.versuche[0], 1);
    EXPECT_EQ(u.versuche[2], 3);
    EXPECT_EQ(u.versuche[3], 3); // the inner call starts at the stored try
    EXPECT_FALSE(u.ap.wiederverbindung.fensterOffen);
    EXPECT_TRUE(u.ap.angemeldet);
}

} // namespace
