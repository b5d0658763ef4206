// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of demo installation opened at the workstation: the login takes its user area and
// facility type, and the main windows list the entries of its programs.
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "workstation/core/programm_tabelle.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_client_neu.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAction>
#include <QMenu>
#include <QSqlQuery>

using namespace workstation;
using namespace workstation::testumgebung;

namespace
{

using Art = platform::server::ServerOptionen::DemoArt;

struct DemoFall
{
    Art art;
    const char* bereich;
    const char* einrichtung;
    const char* eintrag2; ///< the caption of the case entry
};

class DemoArtenFenster : public FensterUmgebung, public testing::WithParamInterface<DemoFall>
{
protected:
    void SetUp() override
    {
        serverOptionen.demoArt = GetParam().art;
        serverOptionen.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        FensterUmgebung::SetUp();
    }
};

TEST_P(DemoArtenFenster, AnmeldungUndEintraegeDerHauptfenster)
{
    const DemoFall& f = GetParam();
    anmelden("WARTUNG");
    EXPECT_EQ(ap->konfiguration.nutzerBereich, QString::fromUtf8(f.bereich));
    EXPECT_EQ(ap->konfiguration.einrichtungsTyp, QString::fromUtf8(f.einrichtung));
    EXPECT_EQ(ap->anzeigeTyp, 3);

    // The vertical window: the demo's programs on its pages, the file transfer among them.
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    QStringList einträge;
    for (int i = 0; i <= 77; ++i)
        if (c.eintragSichtbar(i))
            einträge << QString::number(i) + QLatin1Char(' ')
                    + kind<KlickLabel>(c, QStringLiteral("lblButton_") + QString::number(i))->text();
    EXPECT_TRUE(einträge.contains(QStringLiteral("73 Dateitransfer"))) << einträge.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(einträge.contains(QStringLiteral("2 ") + QString::fromUtf8(f.eintrag2)))
        << einträge.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(einträge.contains(QStringLiteral("70 Benutzer"))) << einträge.join(QLatin1Char('|')).toStdString();

    // The toolbar window shows the configuration entries of the installation's partners.
    frmDialog d(*ap);
    d.FormAufbereiten();
    auto* konfig = d.findChild<Werkzeugleiste*>(QStringLiteral("toolkalVORIKonfiguration"));
    ASSERT_TRUE(konfig);
    const bool kasse = f.art == Art::Krankenkasse;
    EXPECT_EQ(konfig->knopf(5)->isVisible(), kasse);
    EXPECT_EQ(konfig->knopf(4)->isVisible(), !kasse);
}

TEST_P(DemoArtenFenster, SachbearbeiterMeldetSichAnUndKenntSeinenMandanten)
{
    // The clerk of every kind logs in at the first try and finds the IK of his client.
    anmelden("SACHBEARBEITER");
    ASSERT_TRUE(ap->mandanten.contains(QStringLiteral("1")));
    EXPECT_EQ(ap->mandanten.value(QStringLiteral("1")).second.size(), 9);
    EXPECT_FALSE(ap->mandanten.value(QStringLiteral("ALL")).first);

    // Without the right to read the client class the login still succeeds; the client keeps its
    // number without IK.
    platform::server::Server::instanz().db().ausführen(QStringLiteral(
        "UPDATE \"Benutzer\" SET \"Rechte\" = 'NachrichtAnzeigen' WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    ap->serverSession.reset();
    anmelden("SACHBEARBEITER");
    ASSERT_TRUE(ap->mandanten.contains(QStringLiteral("1")));
    EXPECT_TRUE(ap->mandanten.value(QStringLiteral("1")).second.isEmpty());
}

TEST_P(DemoArtenFenster, SendeauftragslichtZaehltDieAuftraegeDerEigenenMandanten)
{
    // The clerk's client 1 is a hospital, at an insurer an insurer: both main windows count the
    // send jobs his client owns, not those of the partner of the other kind with the same number.
    const bool kasse = GetParam().art == Art::Krankenkasse;
    const auto ikVon = [](const char* tabelle) {
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"IK\" FROM \"") + QString::fromUtf8(tabelle)
            + QStringLiteral("\" WHERE \"Nummer\" = 1"));
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString eigene = ikVon(kasse ? "Krankenkasse" : "Krankenhaus");
    const QString andere = ikVon(kasse ? "Krankenhaus" : "Krankenkasse");
    ASSERT_FALSE(eigene.isEmpty());
    ASSERT_NE(eigene, andere);
    db().ausführen(QStringLiteral("DELETE FROM \"DateiAnKommunikationsPartner\""));
    for (const QString& ik : {eigene, andere})
        db().ausführen(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"EigentümerIK\") "
                                      "VALUES (?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("DateiAnKommunikationsPartner"))), ik});
    // The clerk may see the schedule, which holds the send jobs.
    db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';TerminAnzeigen' WHERE "
                                  "\"Kennung\" = 'SACHBEARBEITER'"));
    anmelden("SACHBEARBEITER");
    frmClientNeu c(*ap);
    c.FormAufbereiten();
    c.SendeaufträgeAnzeigen();
    EXPECT_EQ(kind<KlickLabel>(c, QStringLiteral("lblSendeAufträge"))->text(), QStringLiteral("Sendeaufträge / 1"));
    frmDialog d(*ap);
    d.FormAufbereiten();
    d.SendeaufträgeAnzeigen();
    EXPECT_EQ(kind<KlickLabel>(d, QStringLiteral("lblSendeAufträge"))->text(), QStringLiteral("Sendeaufträge / 1"));
}

TEST_P(DemoArtenFenster, ProgrammOhneRechtStartetNicht)
{
    // The user program needs the right to see users: the clerk is told so before anything starts.
    anmelden("SACHBEARBEITER");
    QStringList gestartet;
    ap->system.starten = [&gestartet](const QString& p, const QStringList&, const QProcessEnvironment&, QString*) {
        gestartet << p;
        return qint64(99);
    };
    using platform::automation::Variant;
    EXPECT_EQ(ap->ModulStarten(25, Variant::missing(), Variant::missing()), 0);
    EXPECT_TRUE(gestartet.isEmpty());
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last().text, QStringLiteral("Sie haben keine Berechtigung für das Programm Benutzer."));
    // Printers, control centre and file transfer read standing orders, send jobs and users as
    // their forms are built.
    for (const auto& [programm, text] :
        {std::pair {147, "Drucker"}, std::pair {153, "Leitstand"}, std::pair {172, "Dateitransfer"}}) {
        meldungen.clear();
        EXPECT_EQ(ap->ModulStarten(qint16(programm), Variant::missing(), Variant::missing()), 0) << programm;
        ASSERT_FALSE(meldungen.isEmpty()) << programm;
        EXPECT_EQ(meldungen.last().text,
            QStringLiteral("Sie haben keine Berechtigung für das Programm ") + QString::fromUtf8(text)
                + QLatin1Char('.'));
    }
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_P(DemoArtenFenster, MenueGrautProgrammeOhneRechtAus)
{
    // Each program's right is the read right of the class its main form opens.
    for (const ProgrammRecht& r : programmRechte()) {
        const platform::server::Klasse* k = platform::server::Schema::instance().klasse(QString::fromUtf8(r.klasse));
        ASSERT_TRUE(k) << r.klasse;
        EXPECT_EQ(k->rechtLesen, QString::fromUtf8(r.name)) << r.programm;
    }
    const auto eintrag = [](frmDialog& d, const char* name) { return d.findChild<QAction*>(QString::fromUtf8(name)); };
    const auto öffnen = [](frmDialog& d) { Q_EMIT d.findChild<QMenu*>(QStringLiteral("mnuBenutzer"))->aboutToShow(); };
    // The clerk may show messages, partners and catalogues only.
    anmelden("SACHBEARBEITER");
    {
        frmDialog d(*ap);
        öffnen(d);
        for (const char* aus : {"mnuDialogeBenutzer",
                 "mnuDialogeProtokoll",
                 "mnuDialogeDauerauftraege",
                 "mnuDialogeVerfahren",
                 "mnuDialogeDokumentation"})
            EXPECT_FALSE(eintrag(d, aus)->isEnabled()) << aus;
        for (const char* an : {"mnuDialogeKrankenkasse", "mnuDialogeTerminplan", "mnuDialogeFallKH"})
            EXPECT_TRUE(eintrag(d, an)->isEnabled()) << an;
    }
    ap->serverSession.reset();
    anmelden("ADMIN");
    frmDialog d(*ap);
    öffnen(d);
    EXPECT_TRUE(eintrag(d, "mnuDialogeBenutzer")->isEnabled());
    EXPECT_TRUE(eintrag(d, "mnuDialogeProtokoll")->isEnabled());
}

TEST_P(DemoArtenFenster, HauptfensterPasstAufEinenBildschirmVon1280Punkten)
{
    // The administrator's window with its process band, the longest client list of the demo in
    // its client box: it stays narrower than a 1280-pixel screen, and every control of the band
    // lies whole inside it.
    anmelden("ADMIN");
    frmDialog d(*ap);
    d.FormAufbereiten();
    d.show();
    d.Aktivieren();
    EXPECT_LT(d.frameGeometry().width(), 1280);
    const QWidget* band = d.findChild<QWidget*>(QStringLiteral("frmProzesse"));
    ASSERT_TRUE(band && band->isVisible());
    EXPECT_LE(band->width(), d.width());
    for (const QWidget* w : band->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        EXPECT_TRUE(band->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_P(DemoArtenFenster, DateitransferBenutzerOhneHauptfenster)
{
    anmelden("DATEITRANSFER");
    EXPECT_EQ(ap->anzeigeTyp, 4);
}

INSTANTIATE_TEST_SUITE_P(Arten,
    DemoArtenFenster,
    testing::Values(DemoFall {Art::Krankenhaus, "KH", "KH", "Fall Krankenhaus"},
        DemoFall {Art::Krankenkasse, "KK", "KH", "Fall Krankenhaus"},
        DemoFall {Art::Rehaklinik, "KH", "KL", "Fall Rehaklinik"},
        DemoFall {Art::Leistungserbringer, "LE", "KH", "Fall Krankenhaus"}),
    [](const auto& info) { return platform::server::demoArtText(info.param.art).toStdString(); });

} // namespace
