// SPDX-License-Identifier: GPL-3.0-or-later
// The server status: the sessions list with its age headers, the process lights and commands
// (refused without the right to change services), the resources text and the clients report.
#include "ui_frm_dialog.h"

#include "dialogs/administration/serverstatus/frm_dialog.h"
#include "dialogs/administration/serverstatus/serverstatus_logik.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"

#include <QAction>
#include <QMenu>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
const QString CRLF = QStringLiteral("\r\n");

Variant sitzung(const char* kennung, const QDateTime& zeit, int id)
{
    return Variant(SafeArray::of({Variant::null(),
        Variant(id),
        Variant(QString::fromUtf8(kennung)),
        Variant(QStringLiteral("Name ") + QString::number(id)),
        Variant(QStringLiteral("Dialoge")),
        Variant::date(platform::automation::toOADate(zeit))}));
}

TEST(Sessionsliste, AltersköpfeVorDerErstenÄlterenSession)
{
    const QDateTime jetzt(QDate(2026, 5, 4), QTime(12, 0, 0));
    const Variant antwort(SafeArray::of({Variant::null(),
        sitzung("A", jetzt.addSecs(-30), 1),
        sitzung("B", jetzt.addSecs(-120), 2),
        sitzung("C", jetzt.addSecs(-1200), 3),
        sitzung("D", jetzt.addSecs(-25 * 3600), 4),
        sitzung("service", jetzt.addSecs(-10), 5),
        Variant(SafeArray::of({Variant::null(),
            Variant(6),
            Variant(QStringLiteral("E")),
            Variant(),
            Variant(),
            Variant(QStringLiteral("kein Datum"))}))}));
    QStringList zeit;
    QStringList kennung;
    for (const auto& z : serverstatus::sitzungsZeilen(antwort, jetzt)) {
        zeit << z.zeit;
        kennung << z.kennung;
    }
    EXPECT_EQ(kennung, (QStringList {"A", "", "B", "", "C", "", "D"}));
    EXPECT_EQ(zeit[1], QStringLiteral("Älter 1 min"));
    EXPECT_EQ(zeit[3], QStringLiteral("Älter 15 min"));
    EXPECT_EQ(zeit[5], QStringLiteral("Älter 24 h"));
    EXPECT_EQ(zeit[0], QStringLiteral("11:59:30"));
    EXPECT_NE(zeit[6], QStringLiteral("12:00:00"));
}

TEST(Sessionsliste, GenauEineMinuteGibtKeinenKopf)
{
    const QDateTime jetzt(QDate(2026, 5, 4), QTime(12, 0, 0));
    const auto zeilen = serverstatus::sitzungsZeilen(
        Variant(
            SafeArray::of({Variant::null(), sitzung("A", jetzt.addSecs(-60), 1), sitzung("A", jetzt.addSecs(-60), 1)})),
        jetzt);
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_EQ(zeilen[0].nr, QStringLiteral("1"));
}

TEST(Sessionsliste, GesternKurzVorMitternachtMitVollerZeit)
{
    const QDateTime jetzt(QDate(2026, 5, 4), QTime(0, 1, 0));
    const auto zeilen = serverstatus::sitzungsZeilen(
        Variant(SafeArray::of({Variant::null(), sitzung("A", QDateTime(QDate(2026, 5, 3), QTime(23, 59, 0)), 1)})),
        jetzt);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0].zeit, QStringLiteral("Älter 1 min"));
    EXPECT_TRUE(zeilen[0].nr.isEmpty());
    // The day differs: the time as the server gave it, not only the clock time.
    EXPECT_NE(zeilen[1].zeit, QStringLiteral("23:59:00"));
    EXPECT_TRUE(zeilen[1].zeit.contains(QStringLiteral("23:59"))) << zeilen[1].zeit.toStdString();
    EXPECT_TRUE(zeilen[1].zeit.contains(QStringLiteral("2026"))) << zeilen[1].zeit.toStdString();
    EXPECT_EQ(zeilen[1].nr, QStringLiteral("1"));
    // An answer without sessions gives no row.
    EXPECT_TRUE(serverstatus::sitzungsZeilen(Variant(SafeArray::of({Variant::null()})), jetzt).empty());
}

TEST(Prozessanzeige, LichterUndHaken)
{
    using serverstatus::prozessAnzeige;
    EXPECT_EQ(prozessAnzeige(QStringLiteral("aktiv")).licht, 0);
    EXPECT_EQ(prozessAnzeige(QStringLiteral("wird gestartet")).licht, 1);
    EXPECT_FALSE(prozessAnzeige(QStringLiteral("wird gestartet")).anhalten);
    EXPECT_TRUE(prozessAnzeige(QStringLiteral("unterbrochen")).anhalten);
    EXPECT_EQ(prozessAnzeige(QStringLiteral("Aktiv")).licht, 2);
    EXPECT_FALSE(prozessAnzeige(QStringLiteral("Aktiv")).beenden);
    EXPECT_EQ(serverstatus::aktionsText(QStringLiteral("W"), true), QStringLiteral("Rechner restarten"));
    EXPECT_EQ(serverstatus::aktionsText(QStringLiteral("W"), false), QStringLiteral("unbekannte Aktion"));
    EXPECT_EQ(serverstatus::aktionsText(QStringLiteral("K"), false), QStringLiteral("Prozeß kurz unterbrechen"));
}

TEST(Ressourcen, EinheitenUndLeerzeilen)
{
    std::vector<Variant> e {Variant(), Variant(), Variant(), Variant()};
    const double werte[] = {1048576, 1024, 2048, 5, 6, 7, 8};
    for (double w : werte)
        e.emplace_back(SafeArray::of({Variant(QStringLiteral("W")), Variant(w), Variant(QStringLiteral("B"))}));
    const QString t
        = serverstatus::ressourcenText(Variant(SafeArray::of(e)), [](const QString& s) { return int(s.size()) * 100; });
    const QStringList z = t.split(CRLF);
    ASSERT_EQ(z.size(), 9);
    EXPECT_TRUE(z[0].endsWith(QStringLiteral("1.024,00 kB")));
    EXPECT_TRUE(z[1].endsWith(QStringLiteral("1024 B")));
    EXPECT_TRUE(z[2].endsWith(QStringLiteral("2,00 kB")));
    EXPECT_TRUE(z[3].isEmpty());
    EXPECT_TRUE(z[7].isEmpty());
    EXPECT_EQ(z[0].indexOf(QStringLiteral("1.024")), 40);
}

TEST(ClientsBericht, LeereListeUndAbweichung)
{
    serverstatus::BerichtsQuellen q;
    q.jetzt = QDateTime(QDate(2026, 5, 4), QTime(12, 0));
    SafeArray kopf(0, 0);
    kopf(0)
        = Variant(SafeArray::of({Variant::null(), Variant(QStringLiteral("ts")), Variant(QStringLiteral("/tmp/"))}));
    const Variant leer(SafeArray::of({Variant(kopf)}));
    EXPECT_EQ(serverstatus::clientsBericht(leer, false, q),
        CRLF + CRLF + QStringLiteral("    Update   (Client Status nicht älter als 4 Monate)") + CRLF + CRLF + CRLF);
    EXPECT_TRUE(serverstatus::clientsBericht(leer, true, q).isEmpty());

    SafeArray k2(0, 2);
    k2(0) = kopf(0);
    // The program texts stand from character 29 on.
    k2(1) = Variant(QStringLiteral("KTS ClientExe(Server)  ....:4.20.0 #01.03.2026"));
    k2(2) = Variant(QStringLiteral("KTS ClientExe(Vorlage) ....:4.20.0 #01.03.2026"));
    auto client = [&](const char* name, int tage, const char* status) {
        return Variant(SafeArray::of({Variant::null(),
            Variant(QString::fromUtf8(name)),
            Variant::date(platform::automation::toOADate(q.jetzt.addDays(-tage))),
            Variant(QString::fromUtf8(status))}));
    };
    const Variant liste(SafeArray::of({Variant(k2),
        client("PC1", 0, "4.20.0 #01.03.2026 # User:ADMIN"),
        client("PC2", 3, "4.19.0 #01.01.2026 # User:X"),
        client("PC3", 200, "3.0 # User:Y")}));
    q.mandanten = [](const QString& login) {
        return login == QLatin1String("ADMIN") ? QStringLiteral(">ALL") : QStringLiteral("'260100013'");
    };
    const QString voll = serverstatus::clientsBericht(liste, false, q);
    EXPECT_TRUE(
        voll.contains(QStringLiteral("[1]*  Heute 12:00 # PC1 # 4.20.0 #01.03.2026 # User:ADMIN - Mandanten:ALL")));
    EXPECT_TRUE(voll.contains(QStringLiteral("# Älter als Heute #")));
    EXPECT_TRUE(voll.contains(QStringLiteral("Veraltete Clients  ###  (Anzahl: 1)")));
    EXPECT_TRUE(voll.contains(QStringLiteral("  * Manueller Client Update:    1")));
    const QString abweichung = serverstatus::clientsBericht(liste, true, q);
    EXPECT_FALSE(abweichung.contains(QStringLiteral("PC3")));
    EXPECT_TRUE(abweichung.endsWith(QStringLiteral("Alle Mandanten:") + CRLF + QStringLiteral(", '260100013'")))
        << abweichung.toStdString();
}

TEST(ClientsBericht, WochenköpfeVerdoppelnSichUndUpdateAmTagDerVersorgung)
{
    serverstatus::BerichtsQuellen q;
    q.jetzt = QDateTime(QDate(2026, 5, 4), QTime(12, 0));
    const QDateTime versorgt = q.jetzt.addDays(-10);
    SafeArray kopf(0, 2);
    kopf(0) = Variant(SafeArray::of({Variant::null()}));
    kopf(1) = Variant(QStringLiteral("Server Update ausgeführt am: ")
        + versorgt.addSecs(-3600).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    kopf(2) = Variant(
        QStringLiteral("Client Versorgen ausgeführt am: ") + versorgt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    std::vector<Variant> liste {Variant(kopf)};
    for (int tage : {0, 2, 8, 15, 30, 60})
        liste.push_back(Variant(SafeArray::of({Variant::null(),
            Variant(QStringLiteral("PC") + QString::number(tage)),
            Variant::date(platform::automation::toOADate(q.jetzt.addDays(-tage))),
            Variant(QStringLiteral("4.20.0 # User:A"))})));
    const QString bericht = serverstatus::clientsBericht(Variant(SafeArray::of(liste)), false, q);
    QStringList köpfe;
    for (const QString& z : bericht.split(CRLF))
        if (z.startsWith(QLatin1Char('#')) || z.startsWith(QStringLiteral("[ ]")))
            köpfe << z;
    const QString stand = versorgt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // The server's times are German texts. The supply header comes, the update of the same day
    // gets none; the inactive section is cut at the supply.
    EXPECT_EQ(köpfe,
        (QStringList {QStringLiteral("# Älter als Heute #"),
            QStringLiteral("# Älter als 1 Woche #"),
            QStringLiteral("###  ClientVersorgen ") + stand + QStringLiteral("  ###"),
            QStringLiteral("# Älter als 2 Wochen #"),
            QStringLiteral("[ ]###  Inaktive Clients  ###  (Anzahl: 0)   -   Client Status vor dem ClientVersorgen ")
                + stand,
            QStringLiteral("# Älter als 4 Wochen #"),
            QStringLiteral("# Älter als 8 Wochen #")}))
        << bericht.toStdString();
}

class Serverstatus : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
};

TEST_F(Serverstatus, ProzesseUndSessionsGegenDieDemo)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Serverstatusanzeige im Tessaro Server"));
    auto& p = form->prozesse()[1];
    EXPECT_TRUE(p.bild[0]->isVisibleTo(form));
    EXPECT_TRUE(p.starten->isChecked());
    EXPECT_FALSE(p.anhalten->isChecked());
    // Halting the schedule through its green light: the marks follow at once, the light at the
    // next refresh.
    Q_EMIT p.bild[0]->Click();
    EXPECT_TRUE(p.anhalten->isChecked());
    EXPECT_FALSE(p.freigeben->isChecked());
    form->StatusAktualisieren();
    EXPECT_TRUE(p.bild[1]->isVisibleTo(form));
    EXPECT_EQ(p.zustand->Caption(), QStringLiteral("Prozess ist unterbrochen."));
    EXPECT_TRUE(ui->txtKommunikation_2->Text().contains(QStringLiteral(" - Terminplan - ")));
    bild(QStringLiteral("serverstatus_prozesse"));

    ui->sstDialog->setTab(4);
    ui->cmdSessionsAktualisieren->click();
    EXPECT_TRUE(ui->cmdKTSClients_0->Caption().startsWith(QStringLiteral("KTS Clients  (")));
    EXPECT_EQ(ui->grdSessions->TextMatrix(1, 2), QStringLiteral("ADMIN"));
    EXPECT_TRUE(ui->lblSessions->Caption().endsWith(QStringLiteral("  (1)")));
    bild(QStringLiteral("serverstatus_sessions"));
    ui->sstDialog->setTab(1);
    bild(QStringLiteral("serverstatus_system"));
    ui->sstDialog->setTab(2);
    bild(QStringLiteral("serverstatus_kommunikation"));
}

TEST_F(Serverstatus, ProzessbefehleOhneRechtWerdenAbgewiesen)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    auto& p = form->prozesse()[1];
    antworten = {framework::dialog::Antwort::OK};
    p.beenden->trigger();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Der Befehl 'TerminplanBeenden' wurde nicht ausgeführt:\r\nKeine Berechtigung, Prozesse zu ändern.")});
    EXPECT_FALSE(p.beenden->isChecked());
    EXPECT_TRUE(
        abfrage(QStringLiteral("SELECT \"Läuft\" FROM \"Prozess\" WHERE \"Stamm\" = 'Terminplan'")).value(0).toBool());
}

TEST_F(Serverstatus, ZeitgeberAktualisiertErstBeimViertenSchlag)
{
    starten();
    ASSERT_TRUE(form);
    auto& p = form->prozesse()[1];
    ASSERT_TRUE(p.bild[0]->isVisibleTo(form));
    // The schedule is halted on the server; the display shows the last answer until a refresh.
    Q_EMIT p.bild[0]->Click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    for (int schlag = 1; schlag <= 3; ++schlag) {
        Q_EMIT ui->timDialog->Tick();
        EXPECT_TRUE(p.bild[0]->isVisibleTo(form)) << schlag;
        EXPECT_EQ(p.zustand->Caption(), QStringLiteral("Prozess ist aktiv.")) << schlag;
    }
    Q_EMIT ui->timDialog->Tick();
    EXPECT_TRUE(p.bild[1]->isVisibleTo(form));
    EXPECT_FALSE(p.bild[0]->isVisibleTo(form));
    EXPECT_EQ(p.zustand->Caption(), QStringLiteral("Prozess ist unterbrochen."));
    // The count starts again: a manual refresh between the ticks does not move it.
    p.freigeben->trigger();
    ui->cmdAktualisieren->click();
    EXPECT_EQ(p.zustand->Caption(), QStringLiteral("Prozess ist aktiv."));
    p.anhalten->trigger();
    for (int schlag = 1; schlag <= 3; ++schlag)
        Q_EMIT ui->timDialog->Tick();
    EXPECT_EQ(p.zustand->Caption(), QStringLiteral("Prozess ist aktiv."));
    Q_EMIT ui->timDialog->Tick();
    EXPECT_EQ(p.zustand->Caption(), QStringLiteral("Prozess ist unterbrochen."));
}

TEST(Prozessanzeige, AktionscodesJeZeile)
{
    using serverstatus::aktionsText;
    struct Fall
    {
        const char* code;
        const char* objektServer;
        const char* prozess;
    };
    const Fall fälle[] = {{" ", "keine Aktion", "keine Aktion"},
        {"F", "unbekannte Aktion", "Prozeß freigeben"},
        {"U", "unbekannte Aktion", "Prozeß unterbrechen"},
        {"K", "unbekannte Aktion", "Prozeß kurz unterbrechen"},
        {"R", "Server restarten", "Prozeß restarten"},
        {"B", "Server beenden", "Prozeß beenden"},
        {"S", "unbekannte Aktion", "Prozeß sperren"},
        {"W", "Rechner restarten", "unbekannte Aktion"},
        {"f", "unbekannte Aktion", "unbekannte Aktion"},
        {"", "unbekannte Aktion", "unbekannte Aktion"},
        {"FF", "unbekannte Aktion", "unbekannte Aktion"}};
    for (const Fall& f : fälle) {
        EXPECT_EQ(aktionsText(QString::fromUtf8(f.code), true), QString::fromUtf8(f.objektServer)) << f.code;
        EXPECT_EQ(aktionsText(QString::fromUtf8(f.code), false), QString::fromUtf8(f.prozess)) << f.code;
    }
}

TEST(Prozessanzeige, HakenJeZustand)
{
    using serverstatus::prozessAnzeige;
    struct Fall
    {
        const char* wort;
        int licht;
        bool anhalten, freigeben, starten, beenden;
    };
    const Fall fälle[] = {{"aktiv", 0, false, true, true, false},
        {"wird gestartet", 1, false, false, true, false},
        {"unterbrochen", 1, true, false, true, false},
        {"nicht aktiv", 2, false, false, false, true},
        {"abgebrochen", 2, false, false, false, true},
        {"Aktiv", 2, false, false, false, false},
        {"", 2, false, false, false, false}};
    for (const Fall& f : fälle) {
        const auto a = prozessAnzeige(QString::fromUtf8(f.wort));
        EXPECT_EQ(a.licht, f.licht) << f.wort;
        EXPECT_EQ(a.anhalten, f.anhalten) << f.wort;
        EXPECT_EQ(a.freigeben, f.freigeben) << f.wort;
        EXPECT_EQ(a.starten, f.starten) << f.wort;
        EXPECT_EQ(a.beenden, f.beenden) << f.wort;
    }
}

bool spalte(const char* stamm, const char* name)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral("SELECT \"")
            + QString::fromUtf8(name) + QStringLiteral("\" FROM \"Prozess\" WHERE \"Stamm\" = ?"),
        {QString::fromUtf8(stamm)});
    return q.next() && q.value(0).toBool();
}

TEST_F(Serverstatus, JederProzessbefehlTrifftSeinenProzess)
{
    starten();
    ASSERT_TRUE(form);
    const char* stämme[]
        = {"KommunikationKrankenhaus", "Terminplan", "KommunikationKrankenkasse", "Datenfernübertragung"};
    for (size_t i = 0; i < 4; ++i) {
        auto& p = form->prozesse()[i];
        const char* stamm = stämme[i];
        EXPECT_EQ(p.stamm, QString::fromUtf8(stamm));
        p.anhalten->trigger();
        EXPECT_TRUE(spalte(stamm, "Unterbrochen")) << stamm;
        EXPECT_TRUE(
            p.anhalten->isChecked() && !p.freigeben->isChecked() && p.starten->isChecked() && !p.beenden->isChecked())
            << stamm;
        p.freigeben->trigger();
        EXPECT_FALSE(spalte(stamm, "Unterbrochen")) << stamm;
        EXPECT_TRUE(
            !p.anhalten->isChecked() && p.freigeben->isChecked() && p.starten->isChecked() && !p.beenden->isChecked())
            << stamm;
        p.beenden->trigger();
        EXPECT_FALSE(spalte(stamm, "Läuft")) << stamm;
        EXPECT_TRUE(
            !p.anhalten->isChecked() && !p.freigeben->isChecked() && !p.starten->isChecked() && p.beenden->isChecked())
            << stamm;
        p.starten->trigger();
        EXPECT_TRUE(spalte(stamm, "Läuft")) << stamm;
        EXPECT_TRUE(
            !p.anhalten->isChecked() && p.freigeben->isChecked() && p.starten->isChecked() && !p.beenden->isChecked())
            << stamm;
        // Each command went to its own process only.
        for (size_t j = 0; j < 4; ++j) {
            if (j == i)
                continue;
            EXPECT_TRUE(spalte(stämme[j], "Läuft") && !spalte(stämme[j], "Unterbrochen")) << stamm << stämme[j];
        }
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(Serverstatus, AmpelnStartenHaltenUndBeenden)
{
    starten();
    ASSERT_TRUE(form);
    auto& p = form->prozesse()[3];
    const char* stamm = "Datenfernübertragung";
    // A blocked, halted process: its yellow light starts it, which leaves the block alone (a
    // release would lift it).
    abfrage(QStringLiteral("UPDATE \"Prozess\" SET \"Gesperrt\" = ?, \"Unterbrochen\" = ? WHERE \"Stamm\" = ?"),
        {true, true, QString::fromUtf8(stamm)});
    form->StatusAktualisieren();
    ASSERT_TRUE(p.bild[1]->isVisibleTo(form));
    Q_EMIT p.bild[1]->Click();
    EXPECT_FALSE(spalte(stamm, "Unterbrochen"));
    EXPECT_TRUE(spalte(stamm, "Gesperrt"));
    EXPECT_TRUE(p.starten->isChecked());
    // The red light starts an ended process.
    p.beenden->trigger();
    form->StatusAktualisieren();
    ASSERT_TRUE(p.bild[2]->isVisibleTo(form));
    Q_EMIT p.bild[2]->Click();
    EXPECT_TRUE(spalte(stamm, "Läuft"));
    // The green light's double click ends the process.
    abfrage(QStringLiteral("UPDATE \"Prozess\" SET \"Gesperrt\" = ? WHERE \"Stamm\" = ?"),
        {false, QString::fromUtf8(stamm)});
    form->StatusAktualisieren();
    ASSERT_TRUE(p.bild[0]->isVisibleTo(form));
    Q_EMIT p.bild[0]->DblClick();
    EXPECT_FALSE(spalte(stamm, "Läuft"));
    EXPECT_TRUE(p.beenden->isChecked());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

bool automatisch()
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"ProzesseAutomatischAnstarten\" FROM \"Konfiguration\" ORDER BY \"Nummer\" LIMIT 1"));
    return q.next() && q.value(0).toBool();
}

TEST_F(Serverstatus, AutomatischerStartUmgeschaltet)
{
    starten();
    ASSERT_TRUE(form);
    ui->mnuProzesseNichtAutomatischAnstarten->trigger();
    EXPECT_FALSE(automatisch());
    EXPECT_FALSE(ui->mnuProzesseAutomatischAnstarten->isChecked());
    EXPECT_TRUE(ui->mnuProzesseNichtAutomatischAnstarten->isChecked());
    ui->mnuProzesseAutomatischAnstarten->trigger();
    EXPECT_TRUE(automatisch());
    EXPECT_TRUE(ui->mnuProzesseAutomatischAnstarten->isChecked());
    EXPECT_FALSE(ui->mnuProzesseNichtAutomatischAnstarten->isChecked());
    // The refresh shows the server's setting.
    ui->cmdAktualisieren->click();
    EXPECT_TRUE(ui->mnuProzesseAutomatischAnstarten->isChecked());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

TEST_F(Serverstatus, AuskunftDarfDenAutomatischenStartNichtÄndern)
{
    const bool vorher = automatisch();
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    antworten = {framework::dialog::Antwort::OK};
    QAction* umschalten = vorher ? ui->mnuProzesseNichtAutomatischAnstarten : ui->mnuProzesseAutomatischAnstarten;
    umschalten->trigger();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der automatische Start der Prozesse konnte nicht geändert werden:\r\nKeine "
                                    "Berechtigung, Prozesse zu ändern.")});
    EXPECT_EQ(automatisch(), vorher);
    EXPECT_EQ(ui->mnuProzesseAutomatischAnstarten->isChecked(), vorher);
    EXPECT_EQ(ui->mnuProzesseNichtAutomatischAnstarten->isChecked(), !vorher);
}

} // namespace
