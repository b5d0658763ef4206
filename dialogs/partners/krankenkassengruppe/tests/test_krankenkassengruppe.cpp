// SPDX-License-Identifier: GPL-3.0-or-later
// "Krankenkassengruppe" through its own controls against the stand-in in this process with the
// hospital demo: the insurer groups' words and partner records per installation, the catalogue
// keys, the display flag and the transmission flags, and the production-intake rows of the
// intake windows read, saved, re-keyed and read again.
#include "ui_frm_gruppe.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/group/tests/gruppen_test.h"
#include "dialogs/partners/krankenkassengruppe/kkg_modul.h"
#include "dialogs/partners/krankenkassengruppe/kkg_regeln.h"
#include "dialogs/partners/produktionsaufnahme_fenster/produktionsaufnahme_fenster.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/coerce.h"
#include "platform/server/demo_kassengruppen.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QDir>

namespace D = framework::dialog::kalVORITesDialog;
namespace K = Krankenkassengruppen;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Checks the insurer-group rules as plain functions first and then drives the whole group form,
// comparing what its controls show with what SQL reads back from the server in this process. A
// form test sets the installation with konfig before starten, runs timTab_Timer, chooses a group
// with wählen, and opens it for editing through the change menu before it saves. The intake
// windows belong to the form, so the tests fetch them from it and choose a hospital before looking
// at that hospital's row. Later suites repeat the address checks for each demo kind and run the
// same form without a group-kind module. The printer here makes failed comparisons show a QString
// as quoted text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

/// The insurer-group build of the group form, as the program starts it.
class frmKrankenkassengruppe final : public frmGruppe
{
public:
    // The words of the form come from Art(), so the base has them before the module is attached.
    frmKrankenkassengruppe()
        : frmGruppe(K::Art())
    {
        // The module keeps a reference to this form, so it is made here, where the frmGruppe part
        // is already complete. The program's main does the same two steps in the same order.
        setModul(std::make_unique<KrankenkassengruppenModul>(*this));
    }
    // The cast is not checked at run time. It holds because the constructor attaches this module
    // type; a test that sets another module must not call kkg().
    KrankenkassengruppenModul& kkg() { return *static_cast<KrankenkassengruppenModul*>(modul()); }
};

// The demo group that most tests edit; they rely on its name "AOK-Verbund Demo" and on its stored
// intake rows.
const char* const Gruppe = "109000093";

using gruppentest::FesteKonfig;

class Krankenkassengruppe : public gruppentest::GruppenTest<frmKrankenkassengruppe>
{
protected:
    // Returns the form's own window, so a value set on it is the one the form's save works with.
    dialogs::partners::ProduktionsaufnahmeFenster* fenster(const char* name)
    {
        return form->Aufnahmefenster().fenster(QString::fromUtf8(name));
    }
    /// Chooses the hospital in a window's list as the user does.
    static void einrichtung(dialogs::partners::ProduktionsaufnahmeFenster* f, const QString& ik)
    {
        // Starts at 1 because entry 0 is the prompt to choose a hospital, not a hospital.
        for (int i = 1; i < f->comEinrichtung->ListCount(); ++i)
            if (f->comEinrichtung->List(i).startsWith(ik)) {
                f->comEinrichtung->setListIndex(i);
                return;
            }
        // Reached only when no entry begins with the IK. The failure is not fatal, so the test
        // goes on with whatever hospital the list showed before.
        ADD_FAILURE() << ik.toStdString();
    }
    // Sorted by IK, so that häuser[0] and häuser[1] mean the same two hospitals in each test; the
    // expected demo rows depend on that order. The IKs are trimmed because they are compared with
    // list entries and used to build keys.
    static QStringList krankenhäuser()
    {
        QStringList iks;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"IK\""));
        while (q.next())
            iks << q.value(0).toString().trimmed();
        return iks;
    }
    // Finds one intake row by group, hospital and procedure name. The join is needed because the
    // row holds the number of the procedure's record, not its name. Callers read the columns by
    // position: 0 production, 1 printing, 2 test method, 3 composed key. The query comes back
    // already on its first row, so isValid() tells whether a row exists.
    static QSqlQuery aufnahme(const QString& gruppe, const QString& kh, const char* gesetz)
    {
        return abfrage(QStringLiteral("SELECT a.\"IsAktiv\", a.\"IsDrucken\", a.\"TestVerfahren\", a.\"Kennung\" FROM "
                                      "\"ProduktionsAufnahme\" a JOIN \"GesetzesVorlage\" g ON g.\"Nummer\" = "
                                      "a.\"Gesetzesvorlage\" WHERE a.\"IKKrankenkassenGruppe\" = ? AND a.\"IKKH\" = ? "
                                      "AND g.\"Name\" = ?"),
            {gruppe, kh, QString::fromUtf8(gesetz)});
    }
    // The column name is joined into the text because a placeholder can stand only for a value,
    // while the IK is bound. Without a matching record the result is an invalid QVariant, which
    // toInt() would turn into 0 and toBool() into false.
    static QVariant feld(const char* spalte, const QString& ik = QString::fromUtf8(Gruppe))
    {
        return abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = ?"),
            {ik})
            .value(0);
    }
};

} // namespace

// Each row names the installation and its use, then the expected in-house partner, transfer
// partner and partner-kind list. Insurer and hospital installations mirror each other: what "KK"
// gets in test, "KH" gets in production, and the other way round.
TEST(KrankenkassengruppeRegeln, PartnerNachInstallation)
{
    const struct
    {
        const char* nb;
        const char* na;
        bool inhaus;
        bool partner;
        bool wählbar;
    } fälle[] = {{"KG", "P", false, false, false},
        {"KG", "T", false, false, false},
        {"KK", "T", false, true, false},
        {"KH", "P", false, true, false},
        {"KK", "P", true, false, true},
        {"KH", "T", true, false, true},
        {"", "", true, true, false}};
    for (const auto& f : fälle) {
        // Both functions are checked on the same row, since Flags derives its last case from
        // PartnerArtSichtbar and a change to one can shift the other.
        const auto p = K::Flags(QString::fromUtf8(f.nb), QString::fromUtf8(f.na));
        EXPECT_EQ(p.inhaus, f.inhaus) << f.nb << f.na;
        EXPECT_EQ(p.kommunikation, f.partner) << f.nb << f.na;
        EXPECT_EQ(K::PartnerArtSichtbar(QString::fromUtf8(f.nb), QString::fromUtf8(f.na)), f.wählbar) << f.nb << f.na;
    }
}

// Covers the rules that work on plain values: the default intake rows, their re-keying, the split
// of the notes text and the answer mode.
TEST(KrankenkassengruppeRegeln, VorbelegungHinweisUndRueckmeldung)
{
    // Three hospitals: 36 rows after the column row; §295 of the second hospital is element 29.
    const SafeArray t = K::Vorbelegung(QStringLiteral("109000093"),
        {QStringLiteral("260100011"), QStringLiteral("260100022"), QStringLiteral("260100033")},
        [](const QString& g) { return qint32(K::Verfahren().indexOf(g) + 100); });
    // Thirty-six rows are twelve procedures for three hospitals, grouped by procedure. Element 29
    // is the 28th row counted from zero, and 28 = 9 * 3 + 1, which gives procedure 9 and the
    // second hospital. The lookup passed above adds 100 to the procedure's position, hence the 109
    // expected in column 2.
    ASSERT_EQ(t.upperBound(), 36);
    const SafeArray& z = t.at(29).asArray();
    using platform::automation::toText;
    // The composed key is group IK, hospital IK and procedure name, joined by dots.
    EXPECT_EQ(toText(z.at(1)), QStringLiteral("109000093.260100022.§295 SGB V"));
    EXPECT_EQ(platform::automation::toLong(z.at(2)), 109);
    EXPECT_EQ(toText(z.at(4)), QStringLiteral("260100022"));
    EXPECT_TRUE(platform::automation::toBoolean(z.at(6)));
    // Element 0 holds the column names, so data rows start at 1.
    EXPECT_EQ(toText(t.at(0).asArray().at(8)), QStringLiteral("Testverfahren"));

    SafeArray neu = t;
    K::NeuVerschlüsseln(neu, QStringLiteral("109999990"));
    // The group's IK stands in the row twice, inside the composed key and alone in column 3.
    // Re-keying has to change both and leave the hospital and the procedure as they are.
    EXPECT_EQ(toText(neu.at(29).asArray().at(1)), QStringLiteral("109999990.260100022.§295 SGB V"));
    EXPECT_EQ(toText(neu.at(29).asArray().at(3)), QStringLiteral("109999990"));

    // The last case has an empty line between two texts, which must be kept, and a closing CR LF,
    // which must not add a line of its own.
    const struct
    {
        const char* text;
        QStringList zeilen;
    } hinweise[] = {{"  ", {}},
        {"eins", {QStringLiteral("eins")}},
        {"eins\r\n\r\nzwei\r\n", {QStringLiteral("eins"), QString(), QStringLiteral("zwei")}}};
    for (const auto& h : hinweise)
        EXPECT_EQ(K::HinweisZeilen(QString::fromUtf8(h.text)), h.zeilen) << h.text;

    // "Zentral-IK" decides 2 or 4; another stored mode stays while the box is left unchecked.
    const struct
    {
        bool zentral;
        qint32 gespeichert;
        qint32 ergebnis;
    } modi[] = {{true, 0, 2}, {false, 2, 4}, {false, 0, 0}, {false, 5, 5}, {false, -1, 4}, {true, -1, 2}};
    // The value -1 stands for a group without a stored mode, so an unchecked box gives 4 there. A
    // stored 0 is a real mode and stays 0, which is why the rule may not treat 0 as "nothing
    // stored".
    for (const auto& m : modi)
        EXPECT_EQ(K::Rückmeldung(m.zentral, m.gespeichert), m.ergebnis) << m.zentral << m.gespeichert;
}

// Reads only and saves nothing: the form's words, the filled lists and the intake rows as the demo
// stores them.
TEST_F(Krankenkassengruppe, WorteListenUndGespeicherteAufnahme)
{
    // A hospital installation in production keeps the transfer partner alone, so the in-house flag
    // is off and the partner-kind list stays hidden.
    konfig("KH", "P");
    starten();
    // The test calls the handler itself instead of leaving it to the event loop, so the form's
    // state is settled before the first check.
    form->timTab_Timer();
    EXPECT_EQ(form->Caption(), QStringLiteral("Krankenkassengruppen im Tessaro Server"));
    EXPECT_EQ(ui->lblAnzeige_12->Caption(), QStringLiteral("IK Krankenkassengruppe"));
    EXPECT_EQ(ui->mnuObjekt->title(), QStringLiteral("&Krankenkassengruppe"));
    EXPECT_FALSE(form->flags.inhaus);
    EXPECT_TRUE(form->flags.kommunikation);
    EXPECT_FALSE(ui->comExtern->isVisibleTo(form));
    EXPECT_EQ(form->ObjektVorgabeUnsichtbar(), QStringLiteral("IsAnzeige"));
    auto& m = form->kkg();
    // Entry 0 means that no state is assigned; a list index of 0 is therefore a valid choice and
    // not a missing one.
    EXPECT_EQ(m.comBundesland->List(0), QStringLiteral("<keine Zuordnung>"));
    EXPECT_GT(m.comKostenträgerTyp->ListCount(), 1);
    const QStringList häuser = krankenhäuser();
    // The checks below use both häuser[0] and häuser[1], so the test stops here if the demo has
    // fewer hospitals.
    ASSERT_GE(häuser.size(), 2);
    auto* f3011 = fenster("frm3011");
    EXPECT_EQ(f3011->comEinrichtung->List(0), QStringLiteral("<bitte Einrichtung auswählen>"));
    // One entry for each hospital, plus the prompt.
    EXPECT_EQ(f3011->comEinrichtung->ListCount(), häuser.size() + 1);

    wählen(Gruppe);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("AOK-Verbund Demo"));
    EXPECT_EQ(m.chkIsAnzeige->Value(), 1);
    // The stored rows of the demo: the first hospital in production since 2024, the second in
    // test; the rows the demo lacks are there with their defaults.
    einrichtung(f3011, häuser[0]);
    EXPECT_EQ(f3011->chkProduktion->Value(), 1);
    EXPECT_TRUE(f3011->txtProduktionAb->Text().contains(QStringLiteral("2024")))
        << f3011->txtProduktionAb->Text().toStdString();
    auto* f302 = fenster("frm302");
    einrichtung(f302, häuser[1]);
    EXPECT_EQ(f302->chkProduktion->Value(), 0);
    EXPECT_EQ(f302->chkTestverfahren->Value(), 1);
    EXPECT_TRUE(f302->optTestVerfahren[0]->Value());
    auto* f295 = fenster("frm295");
    einrichtung(f295, häuser[1]);
    EXPECT_EQ(f295->chkProduktion->Value(), 1);
    // Choosing a group only shows it. The boxes stay locked until the change menu is triggered,
    // which the saving test checks from the other side.
    for (auto* f : {f3011, f302, f295})
        EXPECT_FALSE(f->chkProduktion->isEnabled());
    bild(QStringLiteral("krankenkassengruppe"));
    form->AufnahmefensterZeigen(QStringLiteral("frm3011"));
    f3011->grab().save(QDir::tempPath() + QStringLiteral("/krankenkassengruppe_3011.png"));
    f3011->Schließen();
}

// Every address and contact box typed into key by key, saved and the group chosen again: each
// field stored as typed and shown again.
TEST_F(Krankenkassengruppe, JedesAnschriftFeldGetipptGespeichertUndWiederGelesen)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen(Gruppe);
    // Opens the chosen group for editing; the round trip types into its boxes and needs them
    // unlocked.
    ui->mnuObjektÄndern->trigger();
    // The helper gets two callbacks, one that saves and one that chooses the group again, so it
    // can compare the stored record as well as the boxes after a fresh read.
    partnertest::anschriftRundreise(
        ui,
        QStringLiteral("KrankenkassenGruppe"),
        QString::fromUtf8(Gruppe),
        11,
        [this] {
            // Dropped before each save, so that messages of an earlier round are not taken for
            // those of this one.
            meldungen.clear();
            speichern();
        },
        [&] { wählen(Gruppe); });
}

// Changes one hospital's row, settings that belong to the group as a whole and the module's own
// controls, saves once, then checks the database and after that the form.
TEST_F(Krankenkassengruppe, AufnahmeUndFlagsGespeichertUndWiederGelesen)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    const QStringList häuser = krankenhäuser();
    ASSERT_GE(häuser.size(), 2);
    auto& m = form->kkg();
    wählen(Gruppe);
    ui->mnuObjektÄndern->trigger();
    // §295 of the second hospital changed and saved without choosing another hospital.
    auto* f295 = fenster("frm295");
    einrichtung(f295, häuser[1]);
    // Guards the steps below: the change menu must have unlocked the window, or the values set by
    // code would not stand for something a user can do.
    ASSERT_TRUE(f295->chkProduktion->isEnabled());
    f295->chkProduktion->setValue(0);
    f295->chkDruckverfahren->setValue(1);
    f295->chkTestverfahren->setValue(1);
    f295->optTestVerfahren[1]->setValue(true);
    // Although it sits in the window of one procedure, this box is a setting of the group: it is
    // stored in the group's column "KTIKErsetzen295" and not in the hospital's intake row.
    f295->chkKTIKErsetzenGV->setValue(1);
    auto* f3011 = fenster("frm3011");
    f3011->chkKTIKErsetzen->setValue(1);
    // No hospital is chosen in this window, because the box belongs to the group. Checked, it
    // makes Rückmeldung return 2, the value expected in "KostenträgerRückmeldung" below.
    f3011->chkIKZentrale->setValue(1);
    m.chkIsAnzeige->setValue(0);
    m.chkNur1OPS301->setValue(1);
    m.comKostenträgerTyp->setListIndex(1);
    // A list entry is the key, a semicolon and further text; the column stores only the part
    // before the first semicolon.
    const QString typ = m.comKostenträgerTyp->List(1).section(QLatin1Char(';'), 0, 0);
    // No hospital switch follows the edits, so the save itself has to take the values shown in the
    // window into the intake table.
    speichern();
    // Only messages containing "prüfen" count as a failed save here; others may appear.
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();

    QSqlQuery z = aufnahme(QString::fromUtf8(Gruppe), häuser[1], "§295 SGB V");
    ASSERT_TRUE(z.isValid());
    EXPECT_FALSE(z.value(0).toBool());
    EXPECT_TRUE(z.value(1).toBool());
    // The options count from 0 and the stored test method from 1, so option 1 is stored as 2.
    EXPECT_EQ(z.value(2).toInt(), 2);
    EXPECT_EQ(z.value(3).toString(),
        QString::fromUtf8(Gruppe) + QLatin1Char('.') + häuser[1] + QStringLiteral(".§295 SGB V"));
    // The display flag is stored as the box shows it.
    EXPECT_FALSE(feld("IsAnzeige").toBool());
    EXPECT_TRUE(feld("Nur1OPS301").toBool());
    EXPECT_TRUE(feld("KTIKErsetzen295").toBool());
    EXPECT_EQ(feld("KostenträgerRückmeldung").toInt(), 2);
    EXPECT_EQ(feld("KostenträgerTyp").toString(), typ);
    // The demo's rows stay one per hospital and procedure.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"ProduktionsAufnahme\" WHERE \"IKKrankenkassenGruppe\" = ? "
                                     "AND \"IKKH\" = ? AND \"Gesetzesvorlage\" = 1"),
                  {QString::fromUtf8(Gruppe), häuser[0]})
                  .value(0)
                  .toInt(),
        1);

    // Choosing another group and coming back makes the form read the record again; otherwise the
    // boxes could still show what was typed and prove nothing about the save.
    wählen("109100014");
    wählen(Gruppe);
    EXPECT_EQ(m.chkIsAnzeige->Value(), 0);
    EXPECT_EQ(m.chkNur1OPS301->Value(), 1);
    EXPECT_EQ(f3011->chkIKZentrale->Value(), 1);
    // The stored key has to lead back to the entry it was taken from.
    EXPECT_EQ(m.comKostenträgerTyp->ListIndex(), 1);
    // The hospital is chosen again, since a window shows an intake row only for the hospital
    // selected in its list.
    einrichtung(f295, häuser[1]);
    EXPECT_EQ(f295->chkProduktion->Value(), 0);
    EXPECT_EQ(f295->chkDruckverfahren->Value(), 1);
    EXPECT_TRUE(f295->optTestVerfahren[1]->Value());
    EXPECT_EQ(f295->chkKTIKErsetzenGV->Value(), 1);
}

TEST_F(Krankenkassengruppe, AlterSchluesselUndRueckmeldungBleiben)
{
    // A key the catalogue no longer has and an answer mode other than 2 or 4 survive a save
    // that does not touch them.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"KrankenkassenGruppe\" SET \"Bundesland\" = 'XX', \"KostenträgerRückmeldung\" = 0 "
                       "WHERE \"IK\" = ?"),
        {QString::fromUtf8(Gruppe)});
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen(Gruppe);
    // The unknown key "XX" shows as entry 0, the same as no assignment. A save that simply took
    // the shown entry would wipe the key.
    EXPECT_EQ(form->kkg().comBundesland->ListIndex(), 0);
    // Mode 0 looks like mode 4 on the form, an unchecked box, so the difference survives only
    // because the mode read is kept beside it.
    EXPECT_EQ(fenster("frm3011")->chkIKZentrale->Value(), 0);
    ui->mnuObjektÄndern->trigger();
    // An unrelated field is changed so that the save has something to write. The new town in the
    // record shows that the save took place and that the two old values were kept by it.
    ui->txtOrt->setText(QStringLiteral("Potsdam"));
    speichern();
    EXPECT_EQ(feld("Ort").toString(), QStringLiteral("Potsdam"));
    EXPECT_EQ(feld("Bundesland").toString(), QStringLiteral("XX"));
    EXPECT_EQ(feld("KostenträgerRückmeldung").toInt(), 0);
}

// Changing the IK of an existing group has to carry its intake rows along, because they refer to
// the group by that IK and contain it in their composed key.
TEST_F(Krankenkassengruppe, NeueIKVerschluesseltDieAufnahme)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    const QStringList häuser = krankenhäuser();
    wählen(Gruppe);
    ui->mnuObjektÄndern->trigger();
    ui->txtKennung->setText(QStringLiteral("109000999"));
    speichern();
    // The record is found under the new IK with its old name, so the group was renamed and not
    // replaced by an empty one.
    EXPECT_EQ(feld("Name", QStringLiteral("109000999")).toString(), QStringLiteral("AOK-Verbund Demo"));
    // No row may remain under the old IK: the rows are moved, not copied.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"ProduktionsAufnahme\" WHERE \"IKKrankenkassenGruppe\" = ?"),
            {QString::fromUtf8(Gruppe)})
            .value(0)
            .toInt(),
        0);
    // The first hospital's production flag must come through the re-keying unchanged, with only
    // the group's part of the key replaced.
    QSqlQuery z = aufnahme(QStringLiteral("109000999"), häuser[0], "§301 Abs 1 SGB V");
    ASSERT_TRUE(z.isValid());
    EXPECT_TRUE(z.value(0).toBool());
    EXPECT_EQ(z.value(3).toString(), QStringLiteral("109000999.") + häuser[0] + QStringLiteral(".§301 Abs 1 SGB V"));
}

// The intake windows can be opened here too, but what is changed in them must not reach the
// database.
TEST_F(Krankenkassengruppe, KassenInstallationLaesstDieAufnahmeUnberuehrt)
{
    // An insurer installation in production: the in-house partner, the partner kind offered.
    konfig("KK", "P");
    starten();
    form->timTab_Timer();
    EXPECT_TRUE(form->flags.inhaus);
    EXPECT_FALSE(form->flags.kommunikation);
    EXPECT_TRUE(ui->comExtern->isVisibleTo(form));
    EXPECT_EQ(form->ObjektVorgabeUnsichtbar(), QString());
    const QStringList häuser = krankenhäuser();
    wählen(Gruppe);
    // The partner-kind list was visible while no group was chosen; choosing one hides it.
    EXPECT_FALSE(ui->comExtern->isVisibleTo(form));
    ui->mnuObjektÄndern->trigger();
    auto* f3011 = fenster("frm3011");
    einrichtung(f3011, häuser[0]);
    // Contradicts the stored row on purpose, so that a save which wrote the intake table would be
    // noticed.
    f3011->chkProduktion->setValue(0);
    speichern();
    QSqlQuery z = aufnahme(QString::fromUtf8(Gruppe), häuser[0], "§301 Abs 1 SGB V");
    ASSERT_TRUE(z.isValid());
    // Still true, as the demo stored it, although the box was cleared before the save.
    EXPECT_TRUE(z.value(0).toBool());
}

// Two refused saves, one for an IK that another group already has and one for a blank name; each
// must leave the records as they were.
TEST_F(Krankenkassengruppe, PflichtfelderUndDoppelteIK)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen(Gruppe);
    ui->mnuObjektÄndern->trigger();
    ui->txtKennung->setText(QStringLiteral("109100014"));
    // Read before the save to compare with afterwards. It also shows that the second group exists,
    // without which the IK would not be a duplicate.
    const QVariant nameDerAnderen = feld("Name", QStringLiteral("109100014"));
    ASSERT_TRUE(nameDerAnderen.isValid());
    meldungen.clear();
    // Each save: its question answered Yes, the check's refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    // The same button carries out whatever the menu has prepared, here the save of a change and in
    // the deletion test the deletion. It is clicked directly because the answers were set up for
    // exactly two messages.
    ui->cmdNeu->click();
    // Two messages: the question whether to save, then the refusal.
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    EXPECT_EQ(feld("Name", QStringLiteral("109100014")), nameDerAnderen) << "the other group stays as it was";
    // The group's own IK is put back first, so that the blank name is the only thing left to
    // refuse.
    ui->txtKennung->setText(QString::fromUtf8(Gruppe));
    // A single space must count as empty.
    ui->txtName->setText(QStringLiteral(" "));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Der Krankenkassengruppenname muß gefüllt sein!"));
    EXPECT_EQ(feld("Name").toString(), QStringLiteral("AOK-Verbund Demo"));
}

// Deleting a group asks with its name and IK: No keeps the record, Yes removes it.
TEST_F(Krankenkassengruppe, LöschenFragtUndEntferntDieGruppe)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen(Gruppe);
    // Compared character by character with the message shown, including the uneven line ends
    // "\r\n\n".
    const QString frage
        = QStringLiteral("Sie haben die Krankenkassengruppe AOK-Verbund Demo\r\nmit der Institutkennung ")
        + QString::fromUtf8(Gruppe)
        + QStringLiteral(" zum Löschen ausgewählt.\r\n\nWollen Sie dieses Krankenkassengruppe wirklich löschen?");
    const auto anzahl = [] {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KrankenkassenGruppe\" WHERE \"IK\" = ?"),
            {QString::fromUtf8(Gruppe)})
            .value(0)
            .toInt();
    };
    ASSERT_EQ(anzahl(), 1);
    // The menu item only prepares the deletion. The question appears, and the record goes, when
    // the button is clicked.
    ui->mnuObjektLöschen->trigger();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmdNeu->click();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen[0], frage);
    EXPECT_EQ(anzahl(), 1) << meldungen.join(QLatin1Char('|')).toStdString();
    // After the No the group is chosen and the deletion prepared again, so the second round does
    // not depend on the state the refusal left behind.
    wählen(Gruppe);
    ui->mnuObjektLöschen->trigger();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdNeu->click();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen[0], frage);
    EXPECT_EQ(anzahl(), 0) << meldungen.join(QLatin1Char('|')).toStdString();
}

namespace
{

/// The clinic-group build (no group-kind module) on the rehabilitation demo.
class RehaklinikgruppeAufnahme : public programmbasis::test::DialogTest<frmGruppe, Ui::frmGruppe>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }
    // The base takes its part down first; the certificate functions, which are free functions and
    // outlive a single form, are reset after that so that the next test starts anew.
    void TearDown() override
    {
        DialogTest::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    void wählen(const QString& ik)
    {
        // Starts at 0: unlike the hospital lists, the group list has no prompt in front.
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(ik)) {
                ui->comKennung->setListIndex(i);
                return;
            }
        // FAIL leaves only this helper. The calling test goes on, with the failure recorded and
        // the earlier selection still in place.
        FAIL() << ik.toStdString();
    }
};

/// The group dialog on each kind of demo installation.
class KrankenkassengruppeJeArt : public Krankenkassengruppe,
                                 public testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    // The base sets its options first and the demo kind is written afterwards, so the kind of the
    // current run wins.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Krankenkassengruppe::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

// Every group that insurers belong to shows its name and whole address; pictured for the guild
// funds' group with its address and the company funds' group with its acceptance office
// ("krankenkassengruppe_<tab>_<kind>").
TEST_P(KrankenkassengruppeJeArt, GruppenDerKassenMitGanzerAdresse)
{
    starten();
    ASSERT_TRUE(form);
    const QString art = platform::server::demoArtText(GetParam());
    QSqlQuery q = abfrage(QStringLiteral("SELECT DISTINCT g.\"IK\", g.\"Name\" FROM \"KrankenkassenGruppe\" g JOIN "
                                         "\"Krankenkasse\" k ON k.\"KrankenkassenGruppe\" = g.\"Nummer\" ORDER BY 1"));
    QStringList gruppen;
    // The query already stands on its first row. Starting with next() would skip the first group,
    // so the loop begins with isValid().
    for (bool da = q.isValid(); da; da = q.next()) {
        // Kept in a variable because constData() points into it and is used for the rest of the
        // round.
        const QByteArray ik = q.value(0).toString().toUtf8();
        gruppen << q.value(0).toString();
        wählen(ik.constData());
        EXPECT_EQ(ui->txtName->Text(), q.value(1).toString());
        for (const platform::ui::TextBox* feld : {ui->txtStraße, ui->txtPLZ, ui->txtOrt})
            EXPECT_FALSE(feld->Text().trimmed().isEmpty()) << ik.constData() << " " << feld->objectName().toStdString();
        if (ik == "109300027") {
            ui->sstObjekt->setCurrentWidget(ui->tabAdresse);
            // The demo kind is part of the picture's name, so the runs do not overwrite each
            // other's pictures.
            bild(QStringLiteral("krankenkassengruppe_adresse_") + art);
        }
        if (ik == "108036123") {
            ui->sstObjekt->setCurrentWidget(ui->tabDAV);
            bild(QStringLiteral("krankenkassengruppe_dav_") + art);
            // Every tab the installation uses shows its caption whole, none scrolled away.
            form->show();
            EXPECT_EQ(platform::ui::FensterPrüfen(form).filter(QStringLiteral("QTabBar")), QStringList());
            // The data acceptance offices stand whole beside their procedures.
            EXPECT_EQ(programmbasis::test::abgeschnitteneZellen(form), QStringList());
        }
    }
    // AOK, substitute, company, guild, miners' and private insurers each in a group of their own,
    // the northern substitute funds in the file traffic's group: each group of the demo's insurers.
    QStringList soll = platform::server::demoKassengruppenIKs();
    // The query returns the IKs in ascending order, so the expected ones are sorted before the
    // lists are compared element by element.
    soll.sort();
    EXPECT_EQ(gruppen, soll) << gruppen.join(',').toStdString();
    // The rehabilitation clinic's two AOK groups of the office switch, which gather their insurers
    // in the rehabilitation procedures, show their whole address too.
    if (GetParam() == platform::server::ServerOptionen::DemoArt::Rehaklinik)
        for (const char* ik : {"109500001", "109500002"}) {
            wählen(ik);
            EXPECT_TRUE(ui->txtName->Text().startsWith(QStringLiteral("AOK-Gruppe "))) << ik;
            for (const platform::ui::TextBox* feld : {ui->txtStraße, ui->txtPLZ, ui->txtOrt})
                EXPECT_FALSE(feld->Text().trimmed().isEmpty()) << ik << " " << feld->objectName().toStdString();
            ui->sstObjekt->setCurrentWidget(ui->tabAdresse);
            bild(QStringLiteral("krankenkassengruppe_adresse_KL_") + QString::fromUtf8(ik));
        }
}

// Runs the suite once for each demo kind and names each run after its kind; without this the
// parametrised test would not run at all.
INSTANTIATE_TEST_SUITE_P(
    Arten, KrankenkassengruppeJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace

// Shows that the form loads and stores intake rows by itself, since this fixture attaches no
// module.
TEST_F(RehaklinikgruppeAufnahme, AufnahmeMitDerGruppeGeladenUndGespeichert)
{
    D::ClntKonfig = std::make_shared<FesteKonfig>(QString(), QString());
    starten();
    form->timTab_Timer();
    const QString gruppe = QStringLiteral("510399991");
    wählen(gruppe);
    ui->mnuObjektÄndern->trigger();
    form->AufnahmefensterZeigen(QStringLiteral("frm302"));
    auto* f = form->Aufnahmefenster().fenster(QStringLiteral("frm302"));
    ASSERT_TRUE(f);
    ASSERT_GT(f->comEinrichtung->ListCount(), 1);
    // The hospital's IK is the part of the entry before the first semicolon; it is needed below to
    // find the stored row.
    const QString kh = f->comEinrichtung->List(1).section(QLatin1Char(';'), 0, 0).trimmed();
    f->comEinrichtung->setListIndex(1);
    ASSERT_TRUE(f->chkDruckverfahren->isEnabled());
    // Production is on before the edit, so clearing it is a real change and the false read back
    // later cannot be the starting value.
    EXPECT_EQ(f->chkProduktion->Value(), 1);
    f->chkDruckverfahren->setValue(1);
    f->chkProduktion->setValue(0);
    // The window is closed before the save, so its values have to outlast the closing.
    f->Schließen();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // Only the changed row is stored; the untouched defaults are not.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"ProduktionsAufnahme\" WHERE \"IKKrankenkassenGruppe\" = ?"),
            {gruppe})
            .value(0)
            .toInt(),
        1);
    QSqlQuery z = abfrage(QStringLiteral("SELECT \"IsDrucken\", \"IsAktiv\", \"Kennung\" FROM \"ProduktionsAufnahme\" "
                                         "WHERE \"IKKrankenkassenGruppe\" = ? AND \"IKKH\" = ?"),
        {gruppe, kh});
    ASSERT_TRUE(z.isValid());
    EXPECT_TRUE(z.value(0).toBool());
    EXPECT_FALSE(z.value(1).toBool());
    // The procedure in the key is the one the window "frm302" stands for.
    EXPECT_EQ(z.value(2).toString(), gruppe + QLatin1Char('.') + kh + QStringLiteral(".§302 SGB V"));

    // Read again with the group.
    ui->comKennung->setListIndex(-1);
    // The selection was cleared first, so this is a change of index and the group is loaded again.
    wählen(gruppe);
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(f->chkDruckverfahren->Value(), 1);
    EXPECT_EQ(f->chkProduktion->Value(), 0);
}

namespace
{

/// The IKs the group list shows.
QStringList gelistet(const Ui::frmGruppe* ui)
{
    QStringList iks;
    // An entry starts with the IK, followed by a semicolon and further text. The order of the list
    // is kept, so callers that compare with SQL results sort it first.
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        iks << ui->comKennung->List(i).section(QLatin1Char(';'), 0, 0).trimmed();
    return iks;
}

// Returns -1 for an unknown name. Callers require a position above 0, which also rules out entry
// 0, where the list stands when no procedure is chosen.
int verfahrenPosition(const Ui::frmGruppe* ui, const char* name)
{
    for (int i = 0; i < ui->cmbGesetzenbereich->ListCount(); ++i)
        if (ui->cmbGesetzenbereich->List(i) == QString::fromUtf8(name))
            return i;
    return -1;
}

} // namespace

// "&Suchen" with a procedure chosen lists only the groups whose partner record names an
// acceptance office for it; "X" takes the procedure back and lists every group again.
TEST_F(Krankenkassengruppe, SucheNachVerfahrenZeigtNurGruppenMitDAV)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    // Sorted and trimmed like the form's list, so the two can be compared regardless of the order
    // the database returns.
    const auto iks = [](const QString& sql) {
        QStringList l;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql);
        while (q.next())
            l << q.value(0).toString().trimmed();
        l.sort();
        return l;
    };
    // Hidden groups are left out, because the search does not list them while "inaktive anzeigen"
    // is unchecked.
    const QStringList alle = iks(QStringLiteral("SELECT \"IK\" FROM \"KrankenkassenGruppe\" WHERE \"IsAnzeige\" <> 0"));
    // Works out the expected groups with a query of its own instead of the form's condition. A
    // group counts when its partner record holds a number above 0 in the given column and an
    // office with that number exists.
    const auto mitDAV = [&](const char* spalte) {
        const QString c = QString::fromUtf8(spalte);
        return iks(
            QStringLiteral("SELECT g.\"IK\" FROM \"KrankenkassenGruppe\" g WHERE g.\"IsAnzeige\" <> 0 AND EXISTS "
                           "(SELECT 1 FROM \"Kommunikationspartner\" kp, \"DAV\" d WHERE kp.\"")
            + c + QStringLiteral("\" = d.\"Nummer\" AND kp.\"") + c
            + QStringLiteral("\" > 0 AND kp.\"IK\" = g.\"IK\")"));
    };
    // Every procedure of the list, and at least one that some groups lack an office for.
    const struct
    {
        const char* verfahren;
        const char* spalte;
    } fälle[] = {{"§301 Abs 1 SGB V", "DAV"},
        {"§302 SGB V", "DAV302"},
        {"§105 SGB XI", "DAV105"},
        {"§300 SGB V", "DAV300"},
        {"§295 SGB V", "DAV295"},
        {"LDT", "DAVLDT"}};
    bool teilmenge = false;
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.verfahren);
        const int position = verfahrenPosition(ui, f.verfahren);
        ASSERT_GT(position, 0);
        ui->cmbGesetzenbereich->setListIndex(position);
        // Cleared in each round, so the condition left by the previous procedure cannot take part
        // in this search.
        ui->txtVorgabe->setText(QString());
        ui->cmdSuchen->click();
        const QString c = QString::fromUtf8(f.spalte);
        // The condition is put into the search box as text, so its exact wording matters, down to
        // the blank before ">0".
        EXPECT_EQ(ui->txtVorgabe->Text(),
            QStringLiteral("EXISTS (SELECT * FROM DAV D, Kommunikationspartner KP WHERE KP.") + c
                + QStringLiteral(" = D.Nummer AND KP.") + c
                + QStringLiteral(" >0 AND KP.IK = Krankenkassengruppe.IK)"));
        QStringList liste = gelistet(ui);
        liste.sort();
        const QStringList erwartet = mitDAV(f.spalte);
        EXPECT_EQ(liste, erwartet);
        // If each group had an office for each procedure, a filter without effect would pass all
        // the comparisons above. At least one procedure must therefore give a shorter list than
        // the full one.
        teilmenge = teilmenge || erwartet.size() < alle.size();
    }
    EXPECT_TRUE(teilmenge) << "the demo has groups without an office for some procedure";
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();

    // "X" takes the procedure back and searches without a condition.
    ui->cmdSelektionLöschen->click();
    EXPECT_EQ(ui->cmbGesetzenbereich->ListIndex(), 0);
    EXPECT_EQ(ui->txtVorgabe->Text(), QString());
    QStringList liste = gelistet(ui);
    liste.sort();
    // The full list is back, which shows that the button searches at once and does not merely
    // clear the boxes.
    EXPECT_EQ(liste, alle);
}

// On an insurer installation the procedure leaves the search default as it is.
TEST_F(Krankenkassengruppe, VerfahrenOhneWirkungInDerKassenInstallation)
{
    konfig("KK", "P");
    starten();
    form->timTab_Timer();
    const int akut = verfahrenPosition(ui, "§301 Abs 1 SGB V");
    ASSERT_GT(akut, 0);
    ui->cmbGesetzenbereich->setListIndex(akut);
    // Set after the procedure is chosen, so that the direct call below is the only step that could
    // still change it. On a hospital installation a search replaces the text with the EXISTS
    // condition.
    ui->txtVorgabe->setText(QStringLiteral("IK = \"109000093\""));
    form->VerfahrensVerknüpfungAnwenden();
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("IK = \"109000093\""));
}

// The user's settings: an empty setting switches "Einstellung speichern" off; a search default
// of 600 characters goes into elements 4, 7 and 8 and comes back whole with its group; a
// shorter setting still restores its tab.
TEST_F(Krankenkassengruppe, BenutzerEinstellungenGespeichertUndWiederhergestellt)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    ASSERT_TRUE(ui->mnuEinstellungSpeichern->isEnabled());
    // An array with the single element 0, which holds none of the settings.
    form->setAppIni(Variant(SafeArray(0, 0)));
    EXPECT_FALSE(ui->mnuEinstellungSpeichern->isEnabled());
    // Switched on again by hand, since the rest of the test needs the menu item.
    ui->mnuEinstellungSpeichern->setEnabled(true);

    QString vorgabe = QStringLiteral("IK = \"") + QString::fromUtf8(Gruppe) + QLatin1Char('"');
    // The first condition has 16 characters and each repetition adds 20. After 28 repetitions the
    // text has 576 characters and after 29 it has 596, where the loop ends. Elements 4, 7 and 8
    // then take 250, 250 and 96 characters, and nothing is left for element 9.
    while (vorgabe.size() < 580)
        vorgabe += QStringLiteral(" OR IK = \"") + QString::fromUtf8(Gruppe) + QLatin1Char('"');
    ui->txtVorgabe->setText(vorgabe);
    ui->cmdSuchen->click();
    // Each part of the long condition names the same IK, so exactly one group is found.
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    ui->comKennung->setListIndex(0);
    ui->mnuEinstellungSpeichern->setChecked(true);
    ui->sstObjekt->setCurrentIndex(1);
    const Variant e = form->AppIni();
    ASSERT_EQ(e.asArray().upperBound(), 11);
    EXPECT_EQ(e.asArray().at(4).asString(), vorgabe.left(250));
    EXPECT_EQ(e.asArray().at(7).asString(), vorgabe.mid(250, 250));
    EXPECT_EQ(e.asArray().at(8).asString(), vorgabe.mid(500));
    EXPECT_EQ(e.asArray().at(9).asString(), QString());

    // Search text, list, selection and tab are all moved away from the saved state, so that the
    // checks after setAppIni can pass only if it restores them.
    ui->txtVorgabe->setText(QString());
    ui->cmdSuchen->click();
    ASSERT_GT(ui->comKennung->ListCount(), 1);
    ui->comKennung->setListIndex(-1);
    ui->sstObjekt->setCurrentIndex(0);
    form->setAppIni(e);
    EXPECT_EQ(ui->txtVorgabe->Text(), vorgabe);
    // One entry shows that the restored condition was also searched with, not just written into
    // the box.
    EXPECT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_EQ(ui->comKennung->ListIndex(), 0);
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("AOK-Verbund Demo"));
    EXPECT_EQ(ui->sstObjekt->currentIndex(), 1);
    EXPECT_TRUE(ui->comKennung->isVisibleTo(form));

    ui->sstObjekt->setCurrentIndex(0);
    // Three elements, 0 to 2, with the tab in element 2. Reading has to respect the upper bound,
    // since the elements from 3 on, such as the search text in 4, do not exist here.
    form->setAppIni(Variant(SafeArray::of({Variant::missing(), Variant(true), Variant::integer(1)})));
    EXPECT_EQ(ui->sstObjekt->currentIndex(), 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// With a search default from the start the stored tab is chosen, the stored search is not run.
TEST_F(Krankenkassengruppe, StartVorgabeGehtDerGespeichertenSucheVor)
{
    konfig("KH", "P");
    // The second argument gives the form a search default at the start, which must win over the
    // stored one.
    starten(QStringLiteral("ADMIN"), QString::fromUtf8(Gruppe));
    form->timTab_Timer();
    const QString start = ui->txtVorgabe->Text();
    // The same size that AppIni returns, 0 to 11, so the stored search is ignored because of the
    // start default and not because the array is too short.
    SafeArray e(0, 11);
    e(1) = Variant(true);
    e(2) = Variant::integer(1);
    e(4) = Variant(QStringLiteral("IK = \"999999999\""));
    e(5) = Variant::integer(1);
    form->setAppIni(Variant(e));
    EXPECT_EQ(ui->sstObjekt->currentIndex(), 1);
    // The stored condition names an IK other than the start's, so taking it over would show here.
    EXPECT_EQ(ui->txtVorgabe->Text(), start);
    EXPECT_EQ(ui->chkIsInaktive->Value(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// "inaktive anzeigen" searches again at once: checked, the groups hidden from display are
// listed too; unchecked, they are gone again.
TEST_F(Krankenkassengruppe, InaktiveAnzeigenSuchtSofort)
{
    // Done before the form starts, so its first search already meets the hidden group.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"KrankenkassenGruppe\" SET \"IsAnzeige\" = 0 WHERE \"IK\" = '")
        + QString::fromUtf8(Gruppe) + QLatin1Char('\''));
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    ui->txtVorgabe->setText(QString());
    ui->cmdSuchen->click();
    const int alle = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KrankenkassenGruppe\"")).value(0).toInt();
    EXPECT_FALSE(gelistet(ui).contains(QString::fromUtf8(Gruppe)));
    // One less than all records, which assumes that the demo shows each of the other groups.
    EXPECT_EQ(ui->comKennung->ListCount(), alle - 1);
    // Only the box is clicked and not the search button, so the longer list must come from the box
    // itself.
    ui->chkIsInaktive->click();
    EXPECT_TRUE(gelistet(ui).contains(QString::fromUtf8(Gruppe)));
    EXPECT_EQ(ui->comKennung->ListCount(), alle);
    ui->chkIsInaktive->click();
    EXPECT_FALSE(gelistet(ui).contains(QString::fromUtf8(Gruppe)));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// Saving notes while no group is chosen writes nothing and closes the notes frame.
TEST_F(Krankenkassengruppe, NotizOhneGewaehlteGruppeSchliesstNurDenRahmen)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen(Gruppe);
    // A group was loaded just before, so the form may still hold its data; this is the state in
    // which the notes could land in the wrong record.
    ui->comKennung->setListIndex(-1);
    const QString vorher
        = abfrage(QStringLiteral("SELECT \"HinweisText\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = '")
            + QString::fromUtf8(Gruppe) + QLatin1Char('\''))
              .value(0)
              .toString();
    // The notes frame is opened by hand, because no group is chosen that it could be opened for.
    ui->imgKeineNotiz->setVisible(true);
    ui->frmHinweistext->setVisible(true);
    ui->txtHinweisText->setText(QStringLiteral("nicht speichern"));
    ui->cmdHinweisSpeichern->click();
    EXPECT_FALSE(ui->frmHinweistext->isVisibleTo(form));
    // The group chosen last is the one most likely to receive the text by mistake, so its notes
    // are compared with those read before.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"HinweisText\" FROM \"KrankenkassenGruppe\" WHERE \"IK\" = '")
                  + QString::fromUtf8(Gruppe) + QLatin1Char('\''))
                  .value(0)
                  .toString(),
        vorher);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}
