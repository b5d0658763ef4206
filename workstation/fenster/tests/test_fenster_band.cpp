// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar window's loading, band layout, activation, process band, timers and closing,
// headless against the server stand-in in process.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema.h"
#include "platform/server/server.h"
#include "testsupport/wait_until.h"
#include "workstation/core/anmeldung.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"
#include "workstation/fenster/tests/fenster_umgebung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace workstation;
using namespace platform::automation;
using namespace workstation::testumgebung;

namespace
{

namespace s = platform::server;

/// The server session with some members answered by the test (or failing) and the rest passed on.
class Sitzungshuelle final : public Object
{
public:
    // Keeps the wrapped session alive by shared ownership; a call whose member has no replacement
    // ends up there.
    explicit Sitzungshuelle(ObjectRef innen)
        : m_innen(std::move(innen))
    { }
    QString typeName() const override { return m_innen->typeName(); }
    // A replaced member ignores the call kind and arguments and only fills args.result. An
    // exception thrown by the replacement passes through to the caller, which is how a test makes
    // a server call fail.
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        const auto it = ersatz.constFind(memberKey(member));
        if (it != ersatz.constEnd()) {
            args.result = (*it)();
            return;
        }
        m_innen->invoke(member, kind, args);
    }
    // Both this method and invoke put the name through memberKey, so the two spellings meet under
    // one key. A second replacement for the same member overwrites the first, and it takes effect
    // from the next call, even when a window is already open.
    void ersetzen(const QString& member, std::function<Variant()> antwort)
    {
        ersatz.insert(memberKey(member), std::move(antwort));
    }

private:
    ObjectRef m_innen;
    QHash<QString, std::function<Variant()>> ersatz;
};

// Base fixture of the tests here. It records what the window asks of the outside world, server
// control requests in steuerung and process starts in gestartet, so tests compare lists instead of
// watching real effects.
struct Band : FensterUmgebung
{
    QStringList steuerung;
    QList<QStringList> gestartet;
    // Set by anmelden and empty before it, so ersetzen may only be called after a login.
    std::shared_ptr<Sitzungshuelle> hülle;

    void SetUp() override
    {
        // Assigned before the base SetUp runs, so that the options already carry the callback when
        // the base fixture does its work.
        serverOptionen.steuerung = [this](const QString& was) { steuerung << was; };
        FensterUmgebung::SetUp();
        // Nothing is launched. Only the argument list is kept, and the returned process id is made
        // up: the entry is appended first, so the first start yields 4712 and the second 4713.
        ap->system.starten = [this](const QString&, const QStringList& a, const QProcessEnvironment&, QString*) {
            gestartet << a;
            return qint64(4711 + gestartet.size());
        };
    }
    // Logs in through the base fixture, then puts the shell around the server session. Call it
    // before constructing frmDialog, because the display type and the wrapped session have to be
    // in place when the window loads.
    void anmelden(const char* benutzer, int anzeigeTyp = 1)
    {
        FensterUmgebung::anmelden(benutzer);
        // A fatal assertion in the base method only leaves that method, so the failure has to be
        // checked here before the session is wrapped.
        if (HasFatalFailure())
            return;
        ap->anzeigeTyp = anzeigeTyp;
        hülle = std::make_shared<Sitzungshuelle>(ap->serverSession);
        ap->serverSession = hülle;
    }
    // Adds a row and does not look for an existing one with the same Kennung and Referenz1. The
    // flag is stored as the text True or False, and Referenz2 stays empty.
    static void einstellung(const char* kennung, const QString& ref1, bool wert)
    {
        db().ausführen(QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", "
                                      "\"Referenz2\", \"Wert\", \"Typ\") VALUES (?, ?, ?, '', ?, 11)"),
            {qlonglong(db().neueNummer(QStringLiteral("Einstellung"))),
                QString::fromUtf8(kennung),
                ref1,
                wert ? QStringLiteral("True") : QStringLiteral("False")});
    }
    // Writes the state straight into the database, with Gesperrt reset to false in each case. The
    // flags go through schreiben to get the stored form of a Boolean column. A Stamm without a row
    // changes nothing and reports nothing.
    static void prozessZustand(const char* stamm, bool läuft, bool unterbrochen)
    {
        db().ausführen(
            QStringLiteral(
                "UPDATE \"Prozess\" SET \"Läuft\" = ?, \"Gesperrt\" = ?, \"Unterbrochen\" = ? WHERE \"Stamm\" = ?"),
            {db().schreiben(Variant(läuft), s::Spaltentyp::Boolean),
                db().schreiben(Variant(false), s::Spaltentyp::Boolean),
                db().schreiben(Variant(unterbrochen), s::Spaltentyp::Boolean),
                QString::fromUtf8(stamm)});
    }
    // A session still listed but no longer logged in does not count, so this turns false after a
    // logout even if the server keeps the entry. The name is compared without regard to case.
    static bool angemeldetAmServer(const QString& kennung)
    {
        for (const auto& d : s::Server::instanz().sitzungen())
            if (d->angemeldet && d->kennung.compare(kennung, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

// Finds a child at any depth by type and object name; a wrong type gives null just as a wrong name
// does. The check is not fatal, so the name is reported but null is still returned to the caller.
// Names are read as UTF-8 because some contain umlauts.
template <typename T> T* teil(frmDialog& f, const char* name)
{
    T* w = f.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// --- load: check marks and bands by display type, the window as high as its bands

struct Anzeigefall
{
    // The four flags are expectations: three check marks and the process band. The first two also
    // stand for a band each, while individuell is only checked as a mark.
    const char* name;
    const char* benutzer;
    int typ;
    bool einzeilig, zweizeilig, individuell, prozessband;
};

// Joins the fixture with the parameter interface, so a TEST_P body can use the helpers of Band as
// well as GetParam. The other parameterised fixtures below follow the same pattern.
class LadenNachAnzeigeTyp : public Band, public testing::WithParamInterface<Anzeigefall>
{
};

TEST_P(LadenNachAnzeigeTyp, HakenBaenderUndHoehe)
{
    const Anzeigefall& a = GetParam();
    anmelden(a.benutzer, a.typ);
    frmDialog f(*ap);
    EXPECT_EQ(f.menü(QStringLiteral("mnuAnzeigekalVORITes"))->isChecked(), a.einzeilig);
    EXPECT_EQ(f.menü(QStringLiteral("mnuAnzeigekalVORITesZweizeilig"))->isChecked(), a.zweizeilig);
    EXPECT_EQ(f.menü(QStringLiteral("mnuAnzeigekalVORITesIndividuell"))->isChecked(), a.individuell);
    // Running sum of the heights of the bands expected so far. The first one must sit at 0, the
    // next at the height of the first, and hidden bands add nothing, so they leave no gap.
    int höhe = 0;
    for (const auto& [band, an] : {std::pair {"frakalVORITes", a.einzeilig},
             std::pair {"frakalVORITesZweizeilig", a.zweizeilig},
             std::pair {"frmProzesse", a.prozessband}}) {
        auto* b = teil<QFrame>(f, band);
        // The window is not shown yet, so isVisible would be false for every band. isHidden tells
        // whether the band itself was hidden.
        EXPECT_EQ(!b->isHidden(), an) << band;
        if (an) {
            EXPECT_EQ(b->y(), höhe) << band; // stacked from the top in this order
            höhe += b->height();
        }
    }
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    // Shown, the window holds the menu bar and exactly the shown bands below it.
    f.show();
    // Lets the pending show and layout events run, since the geometry read next is only settled
    // after them.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.centralWidget()->height(), höhe);
    // QRect::bottom is top plus height minus 1, hence the added 1: a menu bar 22 pixels high at
    // the top has its bottom at 21, and the bands start at 22.
    EXPECT_EQ(f.height(), f.menuBar()->geometry().bottom() + 1 + höhe);
    // Dragging to another width is undone.
    const int breite = f.width();
    f.resize(breite + 200, f.height());
    EXPECT_EQ(f.width(), breite);
}

// Type 5 is expected to look like type 2, and type 3 sets its mark without showing either of the
// two toolbars. The last case differs from the first only in the user and expects no process band.
INSTANTIATE_TEST_SUITE_P(Typen,
    LadenNachAnzeigeTyp,
    testing::Values(Anzeigefall {"Null", "ADMIN", 0, false, false, false, true},
        Anzeigefall {"Eins", "ADMIN", 1, true, false, false, true},
        Anzeigefall {"Zwei", "ADMIN", 2, false, true, false, true},
        Anzeigefall {"Drei", "ADMIN", 3, false, false, true, true},
        Anzeigefall {"Fuenf", "ADMIN", 5, false, true, false, true},
        Anzeigefall {"NullOhneProzessanzeige", "SACHBEARBEITER", 0, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Triggering a checkable action flips its mark by itself. The expectations therefore hold only if
// the marks are put back to display type 1, the type given at login, and the height stays as it
// was.
TEST_F(Band, AnzeigemenueAuswahlAendertNichts)
{
    anmelden("ADMIN", 1);
    frmDialog f(*ap);
    const int höhe = f.height();
    f.menü(QStringLiteral("mnuAnzeigekalVORITesZweizeilig"))->trigger();
    f.menü(QStringLiteral("mnuAnzeigekalVORITes"))->trigger();
    f.LeistenAnordnen();
    EXPECT_FALSE(f.menü(QStringLiteral("mnuAnzeigekalVORITesZweizeilig"))->isChecked());
    EXPECT_TRUE(f.menü(QStringLiteral("mnuAnzeigekalVORITes"))->isChecked());
    EXPECT_EQ(f.height(), höhe);
}

TEST_F(Band, PositionsknopfSchaltetDreiHoehenDurch)
{
    anmelden("WARTUNG");
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* knopf = teil<QPushButton>(f, "cmdPosition");
    QList<int> oben;
    for (int i = 0; i < 3; ++i) {
        knopf->click();
        EXPECT_EQ(f.x(), 0);
        // y() counts pixels, while the expected values are fifteen times as large: 420 is pixel 28
        // and 600 is pixel 40. The third click returns the window to the top edge.
        oben << f.y() * 15;
    }
    EXPECT_EQ(oben, (QList<int> {420, 600, 0}));
}

// --- activation

TEST_F(Band, AktivierenZeigtLetztesLoginSystemstatusUndGibtDenAutostartFrei)
{
    anmelden("ADMIN");
    ap->konfiguration.nutzerBereich = QStringLiteral("KK");
    // Stored under the current user number, which is why the automatic start is still disabled
    // after FormAufbereiten. Aktivieren has to enable it again.
    einstellung("BenutzerKTSStoppen", QString::number(ap->benutzerNummer), true);
    // The time of day must not show up in the label, which is expected to carry the date alone.
    ap->letzterLogin = toOADate(QDateTime(QDate(2026, 2, 3), QTime(8, 15)));
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* autostart = teil<QCheckBox>(f, "chkProzesseAutomatischAnstarten");
    EXPECT_FALSE(autostart->isEnabled());
    // The number for the setting comes from the user's row of the user structure table.
    ap->benutzerNummer = 0;
    f.Aktivieren();
    EXPECT_TRUE(autostart->isEnabled());
    EXPECT_EQ(teil<QLabel>(f, "lblLetzterLogin")->text(), QStringLiteral("Letztes Login: 03.02.2026"));
    EXPECT_EQ(teil<QLabel>(f, "lblProzesse_0")->text(), QStringLiteral("Kommunikation Krankenkasse"));
    EXPECT_EQ(teil<QLabel>(f, "lblProzesse_2")->text(), QStringLiteral("Kommunikation Krankenhaus"));
    // compare returns 0 for equal texts, so EXPECT_FALSE here means that the label matches ADMIN
    // in any case.
    EXPECT_FALSE(teil<QLabel>(f, "lblBenutzerAuswahl")->text().compare(QStringLiteral("ADMIN"), Qt::CaseInsensitive));
    // The demo shows the system status: light, label and button 31 of both data toolbars.
    EXPECT_FALSE(teil<Lampe>(f, "imgStatus")->isHidden());
    EXPECT_FALSE(teil<QLabel>(f, "lblStatus")->isHidden());
    for (const char* leiste : {"toolkalVORI", "toolkalVORIDaten"})
        EXPECT_TRUE(teil<Werkzeugleiste>(f, leiste)->knopf(31)->isVisible()) << leiste;
    // Integer division: the expected width is 1333 pixels.
    EXPECT_EQ(teil<Werkzeugleiste>(f, "toolkalVORIDaten")->width(), 20000 / 15);
}

// --- a click on a process name

struct Klickfall
{
    // antworten are the replies handed to the message boxes in order, meldungen the exact texts
    // expected in the same order, and danach the feedback label once the click has been handled.
    const char* name;
    const char* benutzer;
    bool läuft, unterbrochen;
    QList<int> antworten;
    QStringList meldungen;
    const char* danach;
};

class ProzessKlick : public Band, public testing::WithParamInterface<Klickfall>
{
};

TEST_P(ProzessKlick, FragenUndSchalten)
{
    const Klickfall& k = GetParam();
    anmelden(k.benutzer);
    // Written before the window is built, so its first display already shows the state that the
    // click acts on.
    prozessZustand("Terminplan", k.läuft, k.unterbrochen);
    frmDialog f(*ap);
    f.FormAufbereiten();
    f.ProzesseAnzeigen();
    antworten = k.antworten;
    teil<KlickLabel>(f, "lblProzesse_1")->klicken(Qt::LeftButton);
    EXPECT_EQ(meldungsTexte(), k.meldungen);
    // Refreshes the display before the label is read, so the text belongs to the state after the
    // click and not to the one before it.
    f.ProzesseAnzeigen();
    EXPECT_EQ(teil<QLabel>(f, "lblProzessrückmeldung_1")->text(), QString::fromUtf8(k.danach));
}

const QString anhalten = QStringLiteral("Möchten Sie den Prozess Terminplan anhalten?");
const QString restart = QStringLiteral("Soll der Restart des Prozesses Terminplan jetzt aufgeführt werden?");
// Built from anhalten, which has to stay defined above it: objects at namespace scope are
// initialised in the order of their definitions within a source file.
const QString wartungFrage
    = anhalten + QStringLiteral("\r\n\r\nWARTUNG: Mit \"Abbrechen\" wird ein Restart ausgeführt!");
// The reply for the button named in wartungFrage. It opens the restart question instead of merely
// dropping the request.
constexpr int Abbrechen = 2;

// A stopped process asks before starting, an interrupted one is released without a question, and a
// running one asks before stopping. For WARTUNG, Abbrechen leads to a second question, and only
// Yes there runs the restart. That case expects three texts but supplies two replies, because the
// last text is a plain notice.
INSTANTIATE_TEST_SUITE_P(Faelle,
    ProzessKlick,
    testing::Values(Klickfall {"NichtAktivWirdGestartet",
                        "ADMIN",
                        false,
                        false,
                        {Mb::Yes},
                        {QStringLiteral("Möchten Sie den Prozess Terminplan starten?")},
                        "Prozess ist aktiv."},
        Klickfall {"UnterbrochenWirdOhneFrageFreigegeben",
            "ADMIN",
            true,
            true,
            {},
            {QStringLiteral("Prozess Terminplan wird freigegeben.")},
            "Prozess ist aktiv."},
        Klickfall {
            "AktivWirdNachJaAngehalten", "ADMIN", true, false, {Mb::Yes}, {anhalten}, "Prozess ist unterbrochen."},
        Klickfall {"AktivBleibtBeiNein", "ADMIN", true, false, {Mb::No}, {anhalten}, "Prozess ist aktiv."},
        Klickfall {"WartungJaHaeltAn", "WARTUNG", true, false, {Mb::Yes}, {wartungFrage}, "Prozess ist unterbrochen."},
        Klickfall {"WartungAbbrechenStartetNeu",
            "WARTUNG",
            true,
            false,
            {Abbrechen, Mb::Yes},
            {wartungFrage, restart, QStringLiteral("Restart wurde ausgeführt!")},
            "Prozess ist aktiv."},
        Klickfall {"WartungRestartNurNachJa",
            "WARTUNG",
            true,
            false,
            {Abbrechen, Mb::No},
            {wartungFrage, restart},
            "Prozess ist aktiv."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- send orders

TEST_F(Band, SendeauftraegeLampeBeschriftungUndTerminplanReiter)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* lampe = teil<Lampe>(f, "shpSendeAufträge");
    auto* label = teil<KlickLabel>(f, "lblSendeAufträge");
    // Empties the table so that the counts in the label start from zero, whatever the test data
    // holds.
    db().ausführen(QStringLiteral("DELETE FROM \"DateiAnKommunikationsPartner\""));
    // Adds an order made available the given number of hours before now. The age is relative to
    // the real clock, so the cases do not go stale.
    auto auftrag = [](int stundenZurück) {
        db().ausführen(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Name\", "
                                      "\"Bereitstellung\") VALUES (?, 'Datei', ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("DateiAnKommunikationsPartner"))),
                db().schreiben(Variant::date(toOADate(QDateTime::currentDateTime().addSecs(-3600 * stundenZurück))),
                    s::Spaltentyp::Date)});
    };
    struct Stand
    {
        int neuerAuftragVorStunden; ///< -1: none added
        qint32 farbe;
        const char* text;
        const char* reiter;
    };
    // The orders pile up from one pass to the next, so the sequence matters. The first pass has
    // none, the second has one that is an hour old, and the third adds one of 30 hours. The label
    // then counts 2, and the older order turns the lamp from yellow to red.
    for (const Stand& st : {Stand {-1, Farbe::Grün, "Sendeaufträge", "-P:-Tab:0"},
             Stand {1, Farbe::Gelb, "Sendeaufträge / 1", "-P:-Tab:1"},
             Stand {30, Farbe::Rot, "Sendeaufträge / 2", "-P:-Tab:1"}}) {
        if (st.neuerAuftragVorStunden >= 0)
            auftrag(st.neuerAuftragVorStunden);
        f.SendeaufträgeAnzeigen();
        EXPECT_EQ(lampe->farbe(), st.farbe) << st.text;
        EXPECT_EQ(label->text(), QString::fromUtf8(st.text));
        // Drops the starts of earlier passes, so the size check counts this click alone. It is
        // fatal because gestartet[0] is read right after it.
        gestartet.clear();
        label->klicken();
        ASSERT_EQ(gestartet.size(), 1);
        // QStringList::contains compares whole entries, so the tab must be an argument of its own
        // and not part of a longer one.
        EXPECT_TRUE(gestartet[0].contains(QString::fromUtf8(st.reiter))) << gestartet[0].join(u'|').toStdString();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungsTexte().join(u'|').toStdString();
}

// --- the client list

struct Mandantenfall
{
    // einträge is the length of the combo box list, which is filled even when only the text field
    // is shown: the single client still counts as 1.
    const char* benutzer;
    bool nurTextfeld;
    int einträge;
};

class Mandantenliste : public Band, public testing::WithParamInterface<Mandantenfall>
{
};

// With one client the read-only text field replaces the combo box. With several the combo box
// stays and its first entry is preselected.
TEST_P(Mandantenliste, EinEintragStehtImTextfeld)
{
    anmelden(GetParam().benutzer);
    frmDialog f(*ap);
    auto* liste = teil<QComboBox>(f, "cmbMandanten");
    auto* feld = teil<QLineEdit>(f, "txtMandanten");
    EXPECT_EQ(liste->isHidden(), GetParam().nurTextfeld);
    EXPECT_EQ(feld->isHidden(), !GetParam().nurTextfeld);
    EXPECT_TRUE(feld->isReadOnly());
    EXPECT_EQ(liste->count(), GetParam().einträge);
    if (GetParam().nurTextfeld) {
        EXPECT_EQ(feld->text(), QStringLiteral("260100013; Klinikum Musterstadt"));
    } else {
        EXPECT_EQ(liste->currentIndex(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Benutzer,
    Mandantenliste,
    testing::Values(Mandantenfall {"SACHBEARBEITER", true, 1}, Mandantenfall {"ADMIN", false, 2}),
    [](const auto& info) { return std::string(info.param.benutzer); });

// --- the direct cut-off marker

TEST_F(Band, DirektesAbgrenzenErstNachDemAktualisierenKnopf)
{
    // Three rows share one Kennung and differ in Referenz1. The two true rows are expected to give
    // the two sections in the marker text, and the false one adds nothing.
    einstellung("DIREKTESABGRENZENKP", QStringLiteral("EKRH0"), true);
    einstellung("DIREKTESABGRENZENKP", QStringLiteral("TREH0"), false);
    einstellung("DIREKTESABGRENZENKP", QStringLiteral("TSOL0"), true);
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    QAction* marke = f.menü(QStringLiteral("mnuDirektesAbgrenzen"));
    // Neither the check timer nor the activation may bring up the marker, although the settings
    // are already in the database. Only the click below does.
    f.timCheckServer_Timer();
    f.Aktivieren();
    EXPECT_FALSE(marke->isVisible());
    auto* aktualisieren = teil<QToolButton>(f, "cmdAktualisieren");
    aktualisieren->click();
    EXPECT_TRUE(marke->isVisible());
    EXPECT_EQ(marke->text(), QStringLiteral("DirektesAbgrenzen: §301.1 §302"));
    EXPECT_FALSE(aktualisieren->isHidden());
}

// --- the marker of insurers' NAD segments received

struct NadFall
{
    // An ik of * is a placeholder which the test replaces by the first client's number. A literal
    // number is used as it is.
    const char* name;
    const char* benutzer;
    const char* ik;
    const char* vorsystem;
    const char* nutzerBereich;
    bool sichtbar;
};

class NadErhalten : public Band, public testing::WithParamInterface<NadFall>
{
};

/// Shown when a row of the setting names a listed client's IK and a permitted source system;
/// never in an insurer installation.
TEST_P(NadErhalten, NurFuerEigenenMandantenUndVorsystem)
{
    anmelden(GetParam().benutzer);
    ap->konfiguration.nutzerBereich = QString::fromUtf8(GetParam().nutzerBereich);
    frmDialog f(*ap);
    QAction* marke = f.menü(QStringLiteral("mnuKK_NAD_Erhalten"));
    ASSERT_TRUE(marke);
    EXPECT_EQ(marke->text(), QStringLiteral("3011_KK_NAD_ERHALTEN aktiv"));
    // The setting row does not exist yet, so the marker must start hidden. This makes the later
    // check a real change.
    EXPECT_FALSE(marke->isVisible());
    // "*": the IK of the window's own first client, whichever list shows it.
    QString ik = QString::fromUtf8(GetParam().ik);
    if (ik == QLatin1String("*")) {
        auto* liste = teil<QComboBox>(f, "cmbMandanten");
        // Takes the part before the first semicolon: 260100013; Klinikum Musterstadt becomes
        // 260100013.
        ik = (liste->count() > 0 ? liste->itemText(0) : teil<QLineEdit>(f, "txtMandanten")->text())
                 .section(QLatin1Char(';'), 0, 0);
        ASSERT_FALSE(ik.isEmpty());
    }
    // Inserted directly because the source system belongs in Referenz2, which the helper
    // einstellung leaves empty.
    db().ausführen(
        QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", "
                       "\"Referenz2\", \"Wert\", \"Typ\") VALUES (?, '3011_KK_NAD_ERHALTEN', ?, ?, 'True', 11)"),
        {qlonglong(db().neueNummer(QStringLiteral("Einstellung"))), ik, QString::fromUtf8(GetParam().vorsystem)});
    f.KKNADErhaltenAnzeigen();
    EXPECT_EQ(marke->isVisible(), GetParam().sichtbar);
}

// The negative cases each break one condition: a foreign client number, an unknown source system,
// or the KK installation, which otherwise equals the first case.
INSTANTIATE_TEST_SUITE_P(Faelle,
    NadErhalten,
    testing::Values(NadFall {"EigenerMandant", "ADMIN", "*", "KIS", "KH", true},
        NadFall {"NurEinMandantImTextfeld", "SACHBEARBEITER", "260100013", "KIS", "KH", true},
        NadFall {"FremdesIk", "ADMIN", "999999999", "KIS", "KH", false},
        NadFall {"UnbekanntesVorsystem", "ADMIN", "260100013", "FREMD", "KH", false},
        NadFall {"Kasseninstallation", "ADMIN", "*", "KIS", "KK", false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the maintenance reminder "CL versorgen"

struct Erinnerungsfall
{
    // clients is the number expected in the label, not the length of the client list, which is one
    // longer.
    const char* name;
    const char* benutzer;
    const char* patchLevel;
    int clients; ///< -1: the session list has no client list in element 0
    bool sichtbar;
};

class VersorgenErinnerung : public Band, public testing::WithParamInterface<Erinnerungsfall>
{
};

TEST_P(VersorgenErinnerung, NurNachSpaeteremPatchUndMitClients)
{
    const Erinnerungsfall& e = GetParam();
    anmelden(e.benutzer);
    // Both replacements are installed before the window exists, so loading and FormAufbereiten
    // already see them. The parameter captured by reference lives as long as the test.
    hülle->ersetzen(QStringLiteral("PatchLevelErmitteln"), [&e] { return Variant(QString::fromUtf8(e.patchLevel)); });
    hülle->ersetzen(QStringLiteral("SessionsAktiv"), [&e] {
        // The array starts at index 0 and gets one element more than the expected number, so its
        // upper bound equals that number: 3 gives four elements, indices 0 to 3, and the label
        // shows 3. For -1 the vector still has one element but is not used, as element 0 of the
        // result is null then.
        std::vector<Variant> clients(size_t(std::max(e.clients, 0) + 1), Variant(QStringLiteral("Client")));
        return Variant(SafeArray::of(
            {e.clients < 0 ? Variant::null() : Variant(SafeArray::of(clients, 0)), Variant(QStringLiteral("Sitzung"))},
            0));
    });
    frmDialog f(*ap);
    f.FormAufbereiten();
    auto* label = teil<KlickLabel>(f, "lblClientVersorgenWartung");
    EXPECT_EQ(!label->isHidden(), e.sichtbar);
    if (e.sichtbar) {
        EXPECT_EQ(label->text(), QStringLiteral("CL versorgen (") + QString::number(e.clients) + QLatin1Char(')'));
    }
    // The patch level is shown in the label and in the menu in every case, also when the reminder
    // stays hidden.
    EXPECT_EQ(teil<QLabel>(f, "lblPatchLevel")->text(), QString::fromUtf8(e.patchLevel));
    EXPECT_EQ(f.menü(QStringLiteral("mnuPatchLevel"))->text(), QString::fromUtf8(e.patchLevel));
}

// The demo's last client provisioning is on 01.03.2026.
INSTANTIATE_TEST_SUITE_P(Faelle,
    VersorgenErinnerung,
    testing::Values(Erinnerungsfall {"PatchNachVersorgung", "WARTUNG", "Servicepack 2 vom 05.03.2026", 3, true},
        Erinnerungsfall {"PatchAmVersorgungstag", "WARTUNG", "Servicepack 2 vom 01.03.2026", 3, false},
        Erinnerungsfall {"PatchOhneDatum", "WARTUNG", "Servicepack 2 vom Frühjahr", 3, false},
        Erinnerungsfall {"KeineClientliste", "WARTUNG", "Servicepack 2 vom 05.03.2026", -1, false},
        Erinnerungsfall {"KeinWartungsbenutzer", "ADMIN", "Servicepack 2 vom 05.03.2026", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the check timer's automatic logout

struct Abmeldefall
{
    // stunden is the limit after which the session ends, with 0 switching the automatic logout
    // off.
    const char* name;
    int stunden;
    int minutenSeitLogin;
    bool endet;
};

class AutomatischeAbmeldung : public Band, public testing::WithParamInterface<Abmeldefall>
{
};

TEST_P(AutomatischeAbmeldung, NurNachDenStundenDesWartungsbenutzers)
{
    anmelden("WARTUNG");
    auto& akt = Arbeitsplatzaktionen::von(*ap);
    QDateTime uhr = QDateTime::currentDateTime();
    // The workstation's actions read this clock instead of the system time. It is captured by
    // reference, so moving uhr forward lets hours pass without waiting.
    akt.jetzt = [&uhr] { return uhr; };
    akt.abmeldeStunden = GetParam().stunden;
    frmDialog f(*ap);
    f.FormAufbereiten();
    uhr = uhr.addSecs(60 * GetParam().minutenSeitLogin);
    // Calls the handler directly rather than waiting for a tick. If the session ends, the timer
    // must have been stopped and the server session logged off; otherwise both go on.
    f.timCheckServer_Timer();
    EXPECT_EQ(beendet, GetParam().endet ? 1 : 0);
    EXPECT_EQ(f.timCheckServer()->isActive(), !GetParam().endet);
    EXPECT_EQ(angemeldetAmServer(QStringLiteral("WARTUNG")), !GetParam().endet);
    EXPECT_FALSE(meldungsTexte().join(u'|').contains(QStringLiteral("Soll der Dialogarbeitsplatz beendet werden?")));
}

// The limit must be exceeded, not just reached: with 2 hours, 120 minutes keep the session and 121
// end it. With 0 hours even 100000 minutes do not.
INSTANTIATE_TEST_SUITE_P(Faelle,
    AutomatischeAbmeldung,
    testing::Values(Abmeldefall {"NullStundenNie", 0, 100000, false},
        Abmeldefall {"GenauZweiStunden", 2, 120, false},
        Abmeldefall {"UeberZweiStunden", 2, 121, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the close timer's requests

struct Schliessfall
{
    // grund is the reason recorded for the logout. Close and End share one, and only the server
    // control request tells them apart.
    const char* tag;
    const char* benutzer;
    const char* grund; ///< nullptr: nothing happens
    const char* steuerung; ///< the server control asked for, or ""
};

class Schliesstimer : public Band, public testing::WithParamInterface<Schliessfall>
{
};

TEST_P(Schliesstimer, TagEntscheidet)
{
    const Schliessfall& c = GetParam();
    anmelden(c.benutzer);
    frmDialog f(*ap);
    f.FormAufbereiten();
    // The request only stores the tag and starts the timer; the decision falls in the handler,
    // which the test calls itself.
    ap->oberflaeche.schliessTimer(QString::fromUtf8(c.tag));
    EXPECT_TRUE(f.timProzeßClose()->isActive());
    f.timProzeßClose_Timer();
    // The timer must stop after one tick for an unknown tag too, or it would keep firing.
    EXPECT_FALSE(f.timProzeßClose()->isActive());
    const bool endet = c.grund != nullptr;
    EXPECT_EQ(abmeldungen, endet ? QStringList {QString::fromUtf8(c.grund)} : QStringList {});
    EXPECT_EQ(steuerung, *c.steuerung ? QStringList {QString::fromUtf8(c.steuerung)} : QStringList {});
    EXPECT_EQ(beendet, endet ? 1 : 0);
    // Ending logs the session off at the server, without the question.
    EXPECT_EQ(angemeldetAmServer(QString::fromUtf8(c.benutzer)), !endet);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungsTexte().join(u'|').toStdString();
}

// Tags are matched with regard to case, so close in lower case does nothing. The suffix Klein
// keeps its test name from differing from Close by case alone.
INSTANTIATE_TEST_SUITE_P(Tags,
    Schliesstimer,
    testing::Values(Schliessfall {"Close", "ADMIN", "beendet", ""},
        Schliessfall {"End", "WARTUNG", "beendet", "Beenden"},
        Schliessfall {"Restart", "WARTUNG", "restartet", "Restarten"},
        Schliessfall {"Reboot", "WARTUNG", "neu gebootet", "WindowsRestarten"},
        Schliessfall {"close", "WARTUNG", nullptr, ""}),
    [](const auto& info) { return std::string(info.param.tag) + (*info.param.tag == 'c' ? "Klein" : ""); });

// --- a server error inside an event handler

TEST_F(Band, ServerfehlerImEreignisWirdGemeldetUndDerPruefTimerBleibtAus)
{
    anmelden("ADMIN");
    frmDialog f(*ap);
    f.FormAufbereiten();
    // Replaced after FormAufbereiten, so the preparation runs undisturbed and only the later
    // events fail. The lambda names its return type because its body only throws; a deduced void
    // would not fit a function returning Variant.
    hülle->ersetzen(QStringLiteral("BerechtigungMandant"), []() -> Variant {
        throw AutomationError(-90000, QStringLiteral("Verbindung unterbrochen"), QStringLiteral("Test"));
    });
    // The expected message carries the number and the description of the error, but not its
    // source, Test.
    const QString fehler = QStringLiteral("Fehler -90000: Verbindung unterbrochen");
    teil<KlickLabel>(f, "lblProzesse_0")->klicken(Qt::LeftButton);
    EXPECT_EQ(meldungsTexte(), QStringList {fehler});
    // value(0) yields a default entry if no message arrived, so the test fails here instead of
    // reading past the end.
    EXPECT_EQ(meldungen.value(0).knöpfe, Mb::Critical);

    // The check timer's tick fails in the send orders: told once, and the timer stays off.
    meldungen.clear();
    // An interval of 0 makes the timer fire as soon as the event loop runs, so this goes through
    // the real signal and not through a direct call of the handler.
    f.timCheckServer()->setInterval(0);
    f.timCheckServer()->start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !meldungen.isEmpty(); }));
    // Comparing the whole list also proves that the failure was reported once and not again by a
    // further tick.
    EXPECT_EQ(meldungsTexte(), QStringList {fehler});
    EXPECT_FALSE(f.timCheckServer()->isActive());
}

} // namespace
