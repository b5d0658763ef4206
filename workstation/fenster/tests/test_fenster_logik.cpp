// SPDX-License-Identifier: GPL-3.0-or-later
// The widget-free rules of the workstation's windows: lights, client rights, document names,
// module entries, the digest manifest and the version names.
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/anmelde_helfer.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/bilder.h"
#include "workstation/fenster/frm_client_neu.h"
#include "workstation/fenster/frm_dokumente.h"
#include "workstation/fenster/frm_session_manager.h"
#include "workstation/fenster/hauptfenster_tabellen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;

// googletest finds PrintTo by argument-dependent lookup, so the overload has to sit in the same
// namespace as QString. The two macros open that namespace when Qt is built with one and expand to
// nothing otherwise. With it, a failed comparison shows the quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace
{

// Fixed reference time for the lamp tests. Every moment they pass in is an offset in seconds from
// it, so the results don't depend on the real clock.
const QDateTime login(QDate(2026, 3, 2), QTime(8, 0));

TEST(ProzessLampe, NieGelaufenWirdFuenfMinutenNachDemLoginRot)
{
    // The lamp functions keep their start times in this object between calls, so each test needs a
    // fresh one and the order of calls matters.
    Lampenzeiten z;
    EXPECT_EQ(prozessLampeSetzen(z, 0, Rückmeldung::NichtAktiv, login.addSecs(60), login), Farbe::Gelb);
    // The process was never seen running, so the time counts from the login: 60 seconds is still
    // yellow, 301 is past the 300 allowed.
    EXPECT_EQ(prozessLampeSetzen(z, 0, Rückmeldung::NichtAktiv, login.addSecs(301), login), Farbe::Rot);
}

TEST(ProzessLampe, NachLaufenBeginntDieUhrNeu)
{
    Lampenzeiten z;
    EXPECT_EQ(prozessLampeSetzen(z, 1, QStringLiteral("Prozess ist aktiv."), login.addSecs(600), login), Farbe::Grün);
    // Counted from the login, 700 seconds would already be red. Yellow shows that the run reported
    // at 600 replaced the login as the starting point.
    EXPECT_EQ(prozessLampeSetzen(z, 1, Rückmeldung::Gesperrt, login.addSecs(700), login), Farbe::Gelb);
    EXPECT_EQ(prozessLampeSetzen(z, 1, Rückmeldung::Gesperrt, login.addSecs(900), login), Farbe::Gelb);
    // 1001 is more than 300 seconds after both the run at 600 and the first locked report at 700,
    // so the lamp turns red.
    EXPECT_EQ(prozessLampeSetzen(z, 1, Rückmeldung::Gesperrt, login.addSecs(1001), login), Farbe::Rot);
    // Interrupted and starting reports give yellow even though the lamp was red just before.
    EXPECT_EQ(prozessLampeSetzen(z, 1, Rückmeldung::Unterbrochen, login.addSecs(1100), login), Farbe::Gelb);
    EXPECT_EQ(prozessLampeSetzen(z, 1, Rückmeldung::WirdGestartet, login.addSecs(1200), login), Farbe::Gelb);
}

TEST(ProzessZeile, UnterbrochenSetztDieUhrZurueck)
{
    Lampenzeiten z;
    // This function takes no login time, so the first report itself starts the clock.
    EXPECT_EQ(prozessZeileSetzen(z, 2, Rückmeldung::Gesperrt, login), Farbe::Gelb);
    EXPECT_EQ(prozessZeileSetzen(z, 2, Rückmeldung::Gesperrt, login.addSecs(301)), Farbe::Rot);
    EXPECT_EQ(prozessZeileSetzen(z, 2, Rückmeldung::Unterbrochen, login.addSecs(302)), Farbe::Gelb);
    // Without the reset by the interruption at 302 this would be 303 seconds after the first
    // report and red.
    EXPECT_EQ(prozessZeileSetzen(z, 2, Rückmeldung::Gesperrt, login.addSecs(303)), Farbe::Gelb);
}

// One row of the table below: the rights string, the client number asked for and the expected
// answer.
struct Mandantfall
{
    const char* recht;
    int nummer;
    bool erwartet;
};
class MandantRecht : public testing::TestWithParam<Mandantfall>
{
};
TEST_P(MandantRecht, GanzeNummer)
{
    EXPECT_EQ(mandantBerechtigt(QString::fromUtf8(GetParam().recht), GetParam().nummer), GetParam().erwartet);
}
// The rows guard against plain substring matching: 1 and 7 occur as digits in ">3>17" but are not
// granted, and ">31" must not grant 3 although it begins with ">3". ">ALL" grants even number 0,
// which a list of numbers does not.
INSTANTIATE_TEST_SUITE_P(Faelle,
    MandantRecht,
    testing::Values(Mandantfall {">ALL", 0, true},
        Mandantfall {">3>17", 0, false},
        Mandantfall {">3>17", 3, true},
        Mandantfall {">3>17", 17, true},
        Mandantfall {">3>17", 1, false},
        Mandantfall {">3>17", 7, false},
        Mandantfall {">31", 3, false}));

TEST(Ziffernfolgen, LaeufeEndenAnJedemAnderenZeichen)
{
    EXPECT_EQ(ziffernfolgen(QStringLiteral(">3>17x5")), (QStringList {"3", "17", "5"}));
    // No digits means an empty list, so the right to all clients can't be read from the digit runs
    // alone.
    EXPECT_TRUE(ziffernfolgen(QStringLiteral(">ALL")).isEmpty());
}

TEST(Dokumentname, NurDateiteilUndKeinAusbruchAusDemOrdner)
{
    // Backslashes count as folder separators on every platform and come out as forward slashes in
    // the relative path.
    EXPECT_EQ(dokumentDateiName(QStringLiteral("Handbuch\\Teil 1.pdf")), QStringLiteral("Teil 1.pdf"));
    EXPECT_EQ(dokumentRelativerPfad(QStringLiteral("Handbuch\\Teil 1.pdf")), QStringLiteral("Handbuch/Teil 1.pdf"));
    // An empty result is the refusal, so callers must check for it before joining the path to a
    // folder. Climbing with ".." and absolute paths are both refused.
    EXPECT_TRUE(dokumentRelativerPfad(QStringLiteral("..\\..\\etc\\passwd")).isEmpty());
    EXPECT_TRUE(dokumentRelativerPfad(QStringLiteral("/etc/passwd")).isEmpty());
    // A drive letter empties even the bare file name; it is not cut down to "x.pdf".
    EXPECT_TRUE(dokumentDateiName(QStringLiteral("C:\\x.pdf")).isEmpty());
}

TEST(ClientEintraege, ModulnamenOhneGrossKleinschreibung)
{
    EXPECT_EQ(EintragZuModul(QStringLiteral("fall zuweisen")), 0);
    EXPECT_EQ(EintragZuModul(QStringLiteral("Krankenhaus 302")), 0);
    EXPECT_EQ(EintragZuModul(QStringLiteral("AMD")), 77);
    // Unknown names give -1, because 0 is already the result for known names such as "Krankenhaus
    // 302". Test for a negative value, not for zero.
    EXPECT_EQ(EintragZuModul(QStringLiteral("Unbekannt")), -1);
    EXPECT_TRUE(eintragÜberspringen({QStringLiteral("Krankenhaus 105"), QStringLiteral("D"), {}, 10}));
    EXPECT_TRUE(eintragÜberspringen({QStringLiteral("Krankenkasse L4-L5 Statistik"), QStringLiteral("D"), {}, 4}));
    EXPECT_TRUE(eintragÜberspringen({QStringLiteral("RehaklinikGruppe 302"), QStringLiteral("D"), {}, 7}));
    // This entry and the next differ only in the third field: "N" hides the entry, an empty field
    // keeps it.
    EXPECT_TRUE(eintragÜberspringen({QStringLiteral("Termine"), QStringLiteral("D"), QStringLiteral("N"), 12}));
    EXPECT_FALSE(eintragÜberspringen({QStringLiteral("Termine"), QStringLiteral("D"), {}, 12}));
}

TEST(Leisten, PositionenUndProgramme)
{
    EXPECT_EQ(einzeiligeLeiste().size(), 43u);
    EXPECT_EQ(datenLeiste().size(), 44u);
    EXPECT_EQ(konfigurationsLeiste().size(), 32u);
    // The same program sits at 39 in one bar and 40 in the other, so positions can't be carried
    // over between the tables. Inserting a button earlier in a table shifts these checks.
    EXPECT_EQ(einzeiligeLeiste()[39].programm, 24);
    EXPECT_EQ(datenLeiste()[40].programm, 24);
    EXPECT_EQ(
        QString::fromUtf8(einzeiligeLeiste()[7].tooltip), QStringLiteral("Leistungserbringer für § 302 verwalten"));
    EXPECT_EQ(
        QString::fromUtf8(datenLeiste()[7].tooltip), QStringLiteral("Abrechnung Leistungserbringer § 302 verwalten"));
    EXPECT_EQ(clientEinträge().size(), 61u);
}

TEST(Programmsignatur, FehlendOderAndersIstUnsigniert)
{
    QTemporaryDir d;
    const QString werkzeug = d.filePath(QStringLiteral("TessaroFernwartung"));
    QFile f(werkzeug);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Werkzeug");
    // Closing flushes the buffered bytes, so the manifest written below covers the complete
    // content.
    f.close();
    EXPECT_FALSE(Programmsignatur::signiert(werkzeug)); // no manifest at all
    ASSERT_TRUE(Programmsignatur::manifestSchreiben(d.path(), {QStringLiteral("TessaroFernwartung")}));
    EXPECT_TRUE(Programmsignatur::signiert(werkzeug));
    // Appending keeps name and place and changes only the content, so the manifest entry is still
    // there but its digest no longer matches.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("verändert");
    f.close();
    EXPECT_FALSE(Programmsignatur::signiert(werkzeug));
    ASSERT_TRUE(Programmsignatur::manifestSchreiben(d.path(), {}));
    EXPECT_FALSE(Programmsignatur::signiert(werkzeug)); // not listed
}

TEST(WinVersion, TabelleNachVersionUndProdukttyp)
{
    EXPECT_EQ(windowsVersionsName(10, 0, 22631, 1), QStringLiteral("Win11"));
    // Same version and build as the line above; only the last argument turns the client name into
    // a server name. The build number separates Win11 from Win10, as both report 10.0.
    EXPECT_EQ(windowsVersionsName(10, 0, 22631, 3), QStringLiteral("WinServer2025"));
    EXPECT_EQ(windowsVersionsName(10, 0, 19045, 1), QStringLiteral("Win10"));
    EXPECT_EQ(windowsVersionsName(6, 1, 0, 2), QStringLiteral("WinServer2008R2"));
    // A version outside the table yields a placeholder carrying major and minor number, not an
    // empty string.
    EXPECT_EQ(windowsVersionsName(4, 9, 0, 1), QStringLiteral("Win?? 4.9"));
}

/// A writable program folder is no read-only folder and keeps no test file; a folder the test
/// file cannot be written into counts as read-only.
TEST(ProgrammordnerPruefen, SchreibbarOderNurLesen)
{
    QTemporaryDir ordner;
    EXPECT_FALSE(ProgrammordnerPrüfen(ordner.path()));
    // Hidden files are listed too, so a leftover test file with a leading dot would also be
    // noticed.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // A missing folder stands in for an unwritable one; unlike permission bits, this also works
    // when the tests run as root.
    EXPECT_TRUE(ProgrammordnerPrüfen(ordner.filePath(QStringLiteral("fehlt"))));
}

TEST(Ersetze, LetztesVorkommenOhneGrossKlein)
{
    // The search ignores case, yet only the last "KTS" is replaced and the earlier one stays.
    EXPECT_EQ(Ersetze(QStringLiteral("kalVORI KTS Client KTS.desktop"), QStringLiteral("kts"), QStringLiteral("TS")),
        QStringLiteral("kalVORI KTS Client TS.desktop"));
}

TEST(Zeitstempel, Literal)
{
    // Single-digit hours, minutes and seconds are padded to two digits, as the ODBC timestamp
    // literal requires.
    EXPECT_EQ(
        ZeitstempelLiteral(QDateTime(QDate(2026, 3, 2), QTime(7, 5, 9))), QStringLiteral("{ts '2026-03-02 07:05:09'}"));
}

} // namespace

TEST(Bilder, JederBildindexDerTabellenHatEinBild)
{
    // Every image index a toolbar uses, every entry of the vertical window and the login
    // window's help button has a picture: an icon name with a file of the installed theme.
    std::vector<int> indizes;
    // Pointers are used because an initializer list can't hold references; this also avoids
    // copying the tables. Buttons whose index is not above 0 are left out of the check.
    for (const auto* tabelle : {&einzeiligeLeiste(), &datenLeiste(), &konfigurationsLeiste()})
        for (const Leistenknopf& k : *tabelle)
            if (k.bild > 0)
                indizes.push_back(k.bild);
    for (int i : indizes) {
        const auto it = leistenBilder().find(i);
        // A fatal assertion, because the next lines dereference the iterator. It ends the whole
        // test, so later indexes stay unchecked until this one is mended.
        ASSERT_NE(it, leistenBilder().end()) << "Bildindex " << i;
        EXPECT_FALSE(bildDatei(QString::fromUtf8(it->second)).isEmpty()) << it->second;
        EXPECT_FALSE(bildAusListe(i).isNull()) << i;
    }
    for (const ClientEintrag& e : clientEinträge()) {
        const auto it = eintragsBilder().find(e.index);
        ASSERT_NE(it, eintragsBilder().end()) << "Eintrag " << e.index;
        EXPECT_FALSE(bildDatei(QString::fromUtf8(it->second)).isEmpty()) << it->second;
        // Asking for a concrete size makes the icon render, which shows more than that a file was
        // found.
        EXPECT_FALSE(eintragsBild(e.index).pixmap(24, 24).isNull()) << e.index;
    }
    // An index no table uses has no picture rather than a made-up one.
    EXPECT_TRUE(bildAusListe(999).isNull());
}

TEST(Oeffnen, FehlendesUndUnoeffnbaresWirdDemBenutzerGesagt)
{
    Arbeitsplatz ap;
    QStringList meldungen;
    // Collects the messages in place of a dialog, so the test can count them and compare their
    // text.
    ap.oberflaeche.meldung = [&](const QString& t, int, const QString&) {
        meldungen.append(t);
        return Mb::Ok;
    };
    auto& akt = Arbeitsplatzaktionen::von(ap);
    QTemporaryDir ordner;
    bool geht = false;
    // Replaces the real opener. The flag is captured by reference, so changing it later switches
    // the outcome without installing a new function.
    akt.öffnen = [&](const QString&) { return geht; };
    EXPECT_FALSE(akt.DokumentÖffnenOderMelden(ordner.path() + QStringLiteral("/fehlt")));
    // The folder exists but the opener fails, which gives a different message from the missing
    // path above.
    EXPECT_FALSE(akt.DokumentÖffnenOderMelden(ordner.path()));
    // Must be fatal: the next lines index into the list.
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("ist auf Ihrem Client nicht vorhanden!")));
    EXPECT_TRUE(meldungen[1].endsWith(QStringLiteral("ist auf diesem Rechner kein Programm zum Öffnen eingerichtet.")));
    geht = true;
    EXPECT_TRUE(akt.DokumentÖffnenOderMelden(ordner.path()));
    // A successful open adds no message.
    EXPECT_EQ(meldungen.size(), 2);
    // A help page that is not installed.
    akt.installationsVerzeichnis = ordner.path() + QLatin1Char('/');
    // The opener would still succeed here, so the message can only come from the page missing in
    // the empty temporary folder. It repeats the page name with its backslashes as passed in.
    akt.HilfeAnzeigen(QStringLiteral("Prozesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm"));
    ASSERT_EQ(meldungen.size(), 3);
    EXPECT_EQ(meldungen[2],
        QStringLiteral("Die Hilfeseite\r\nProzesse\\Dialogarbeitsplatz\\Dialogarbeitsplatz.htm\r\nist auf Ihrem Client "
                       "nicht verfügbar!"));
}
