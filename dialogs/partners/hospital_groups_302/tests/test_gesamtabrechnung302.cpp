// SPDX-License-Identifier: GPL-3.0-or-later
// hospital_groups_302 through its own controls against the stand-in in this process: the groups
// a user's clients send through, the messages of the chosen group's hospitals in the period with
// their cell texts, the period check and the opening of a message. The rules without a form as
// tables.
#include "ui_frm_dialog.h"

#include "dialogs/partners/hospital_groups_302/frm_dialog.h"
#include "dialogs/partners/hospital_groups_302/gesamtabrechnung_regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/ui/grid.h"

#include <QRegularExpression>
#include <QSet>

namespace G = gesamtabrechnung;
using platform::automation::Variant;

// GoogleTest finds this overload through the argument's namespace, so it must stay in the global
// one, where QString lives. Failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(GesamtabrechnungRegeln, Mandanten)
{
    // The false optional means every client. The leading ">" and the letter case make no
    // difference.
    EXPECT_FALSE(G::MandantenNummern(QStringLiteral(">ALL")));
    EXPECT_FALSE(G::MandantenNummern(QStringLiteral("all")));
    // Each row pairs a permission text with its numbers and the list built from them. Whatever is
    // not a digit separates, order is kept rather than sorted (12 before 7), and a doubled comma
    // adds no number. In the last row just the digit survives, so the list text holds nothing but
    // numbers, commas and brackets.
    const struct
    {
        const char* text;
        std::vector<qint32> nummern;
        const char* liste;
    } fälle[] = {{"12,7", {12, 7}, "(12, 7)"},
        {">12>7", {12, 7}, "(12, 7)"},
        {"1,,5", {1, 5}, "(1, 5)"},
        {"105", {105}, "(105)"},
        {"", {}, "(0)"},
        {">", {}, "(0)"},
        {"1; DROP TABLE x", {1}, "(1)"}};
    for (const auto& f : fälle) {
        const auto n = G::MandantenNummern(QString::fromUtf8(f.text));
        // Stops before the optional is dereferenced, which would be undefined if a text were read
        // as every client.
        ASSERT_TRUE(n) << f.text;
        EXPECT_EQ(*n, f.nummern) << f.text;
        EXPECT_EQ(G::NummernListe(*n), QString::fromUtf8(f.liste)) << f.text;
    }
}

TEST(GesamtabrechnungRegeln, ZeitraumUndZellen)
{
    // The date makes the period cross a month end: ten days back from 10 March is 28 February, and
    // 21 more is 7 February.
    const auto [von, bis] = G::StandardZeitraum(QDate(2026, 3, 10));
    EXPECT_EQ(von, QStringLiteral("07.02 2026 00:00:00"));
    EXPECT_EQ(bis, QStringLiteral("10.03 2026 23:59:59"));
    // The default texts pass the date test themselves.
    EXPECT_EQ(G::ZeitpunktLesen(von), QDateTime(QDate(2026, 2, 7), QTime(0, 0)));
    EXPECT_EQ(G::ZeitpunktLesen(bis), QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59)));
    EXPECT_EQ(G::ZeitpunktLesen(QStringLiteral("01.02.2026")), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    // Without seconds the time counts from second 0.
    EXPECT_EQ(G::ZeitpunktLesen(QStringLiteral("2026-02-01 08:15")), QDateTime(QDate(2026, 2, 1), QTime(8, 15)));
    // These fail at different stages: the empty text, "gestern" and the trailing "x" miss the
    // pattern, 31.02 and month 13 match it but are no dates, and hour 25 is no time.
    for (const char* falsch : {"", "gestern", "31.02 2026", "01.13.2026", "01.02 2026 25:00:00", "01.02 2026 x"})
        EXPECT_FALSE(G::ZeitpunktLesen(QString::fromUtf8(falsch))) << falsch;

    EXPECT_EQ(G::RechnungsArtAnzeige(QStringLiteral("1")),
        QStringLiteral("1 - Abrechnung von und Zahlung an Leistungserbringer"));
    // Kind 4 is missing from the table of texts, so the digit itself is what the grid has to show.
    EXPECT_EQ(G::RechnungsArtAnzeige(QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(G::RechnungsArtAnzeige(QString()), QString());
    EXPECT_EQ(G::RechnungsDatumAnzeige(QStringLiteral("20260131")), QStringLiteral("31.01.2026"));
    EXPECT_EQ(G::RechnungsDatumAnzeige(QString()), QString());
    EXPECT_EQ(G::RechnungsDatumAnzeige(QStringLiteral("2026")), QStringLiteral("2026"));
    EXPECT_EQ(G::DialogSchlüssel(QStringLiteral("FEHL")), QStringLiteral("FEHL302"));
    EXPECT_EQ(G::DialogSchlüssel(QStringLiteral("SLGA-L")), QStringLiteral("SLGA-L"));
}

namespace
{

// Drives the real form on demo data. The helpers read what the form shows and, separately, what
// the database holds, so a test can compare the two without relying on the form's own query.
class Gesamtabrechnung : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // Selects the data set and the kind of installation the tests expect. The derived fixture
    // calls this first and then replaces the kind.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    }
    // Replaces the client permission of the user ADMIN. The tests call it before starten(), so
    // that the form starts with the new permission.
    void mandanten(const char* berechtigung)
    {
        abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = 'ADMIN'"),
            {QString::fromUtf8(berechtigung)});
    }
    // The first nine characters of an entry are the group's IK, which is what the tests compare.
    QStringList gruppen() const
    {
        QStringList l;
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            l << ui->comKennung->List(i).left(9);
        return l;
    }
    // Chooses a group by the IK its entry starts with. The click handler is called directly after
    // the index is set, so the form's reaction to a choice runs within this call.
    void wählen(const char* ik)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(QString::fromUtf8(ik))) {
                ui->comKennung->setListIndex(i);
                form->comKennung_Click();
                return;
            }
        // Reached when no entry matches. FAIL leaves just this helper, so the calling test runs on
        // with the failure recorded.
        FAIL() << ik;
    }
    /// The overall-billing messages the demo holds for a group's hospitals since `tage` days.
    static QSet<qint32> nachrichtenDerGruppe(const char* ik, int tage)
    {
        // A message belongs to a group through its client: Mandant names the hospital, and the
        // hospital names its sending group. The period is left out of the SQL and applied to the
        // rows below.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT n.\"Nummer\", n.\"NachrichtDatum\" FROM \"Nachricht\" n JOIN \"Krankenhaus\" k ON "
                           "k.\"Nummer\" = n.\"Mandant\" JOIN \"KrankenhausGruppe302\" g ON g.\"Nummer\" = "
                           "k.\"KrankenhausGruppeSendenKH\" WHERE g.\"IK\" = ? AND n.\"NachrichtenKennung\" LIKE "
                           "'SLGA-%'"),
            {QString::fromUtf8(ik)});
        QSet<qint32> s;
        while (q.next())
            if (platform::server::Server::instanz().db().lesen(q.value(1), platform::server::Spaltentyp::Date).asDate()
                >= platform::automation::toOADate(QDate::currentDate().addDays(-tage).startOfDay()))
                s.insert(q.value(0).toInt());
        return s;
    }
    // A set, since the tests don't check the order of the rows. It would also swallow duplicates,
    // which is why the row count is compared as well.
    QSet<qint32> gezeigt() const { return QSet<qint32>(form->gNachrichten.begin(), form->gNachrichten.end()); }
    // Row 0 is the heading, so the messages start at row 1.
    QStringList spalte(int c) const
    {
        QStringList l;
        for (int r = 1; r < ui->grdNachrichten->Rows(); ++r)
            l << ui->grdNachrichten->TextMatrix(r, c);
        return l;
    }
};

} // namespace

// Follows one choice from the group list to the cells of the grid, then widens the period and
// lists again.
TEST_F(Gesamtabrechnung, GruppeListetNachrichtenIhrerHäuserImZeitraum)
{
    starten();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Gesamtabrechnung Abrechnungsstelle §302 im Tessaro Server"));
    EXPECT_FALSE(ui->txtVorgabe->isVisible());
    const QStringList alle = gruppen();
    EXPECT_TRUE(alle.contains(QStringLiteral("260399991")));
    EXPECT_TRUE(alle.contains(QStringLiteral("260399992")));

    wählen("260399991");
    const auto [von, bis] = G::StandardZeitraum(QDate::currentDate());
    // Nothing has been typed yet, so the fields must hold the default period by themselves.
    EXPECT_EQ(ui->txtAbrechnungVon->Text(), von);
    EXPECT_EQ(ui->txtAbrechnungBis->Text(), bis);
    EXPECT_GT(form->gKrankenhausGruppe_Nummer, 0);
    const QSet<qint32> erwartet = nachrichtenDerGruppe("260399991", 31);
    // With nothing expected, an empty grid would pass the comparisons that follow.
    ASSERT_FALSE(erwartet.isEmpty());
    EXPECT_EQ(gezeigt(), erwartet);
    // One row for each message plus the heading. A message listed twice would show here, though
    // not in the set.
    EXPECT_EQ(ui->grdNachrichten->Rows(), erwartet.size() + 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    // Nothing of the other group's hospitals.
    EXPECT_TRUE((gezeigt() & nachrichtenDerGruppe("260399992", 400)).isEmpty());

    // The cells: types of the six variants, kinds as text or bare, invoice numbers and dates.
    for (const QString& typ : spalte(1))
        EXPECT_TRUE(typ.startsWith(QLatin1String("SLGA-"))) << typ.toStdString();
    // Both outcomes must occur in the demo: a kind with a known text and kind 4, which stays a
    // bare digit.
    const QStringList arten = spalte(11);
    EXPECT_TRUE(arten.contains(QStringLiteral("1 - Abrechnung von und Zahlung an Leistungserbringer")));
    EXPECT_TRUE(arten.contains(QStringLiteral("4")));
    for (const QString& nr : spalte(9))
        EXPECT_TRUE(nr.startsWith(QLatin1String("GA"))) << nr.toStdString();
    for (const QString& d : spalte(10))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(d).hasMatch())
            << d.toStdString();
    // Date and time are separated by two blanks.
    for (const QString& d : spalte(2))
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d:\\d\\d$")).match(d).hasMatch())
            << d.toStdString();
    // Marked and unmarked messages must both occur, otherwise a column that is constantly filled
    // or constantly empty would pass.
    EXPECT_TRUE(spalte(4).contains(QStringLiteral("X")));
    EXPECT_TRUE(spalte(4).contains(QString()));
    const QStringList herkunft = spalte(5);
    // Comparing as a set demands that every row shows KH and that there is at least one row.
    EXPECT_EQ(QSet<QString>(herkunft.begin(), herkunft.end()), QSet<QString> {QStringLiteral("KH")});

    // A longer period as typed, listed again with Enter.
    ui->txtAbrechnungVon->setText(QDate::currentDate().addDays(-100).toString(QStringLiteral("dd.MM.yyyy")));
    // 13 is the carriage return, the character of the Enter key.
    int enter = 13;
    Q_EMIT ui->txtAbrechnungVon->KeyPress(enter);
    EXPECT_EQ(gezeigt(), nachrichtenDerGruppe("260399991", 100));
    // The demo needs messages between 31 and 100 days old. Without them both lists would be equal
    // and the test could not tell whether Enter did anything.
    EXPECT_GT(gezeigt().size(), erwartet.size());
    bild(QStringLiteral("gesamtabrechnung302"));
}

TEST_F(Gesamtabrechnung, UngültigerZeitraumUndLeereListe)
{
    starten();
    wählen("260399992");
    // ZeitpunktLesen gives nothing for this word, so the period has no end.
    ui->txtAbrechnungBis->setText(QStringLiteral("morgen"));
    // Answers are queued before the click because the message box asks for one while the click is
    // still being handled. The queue being empty afterwards shows that the box did appear.
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdNachrichtAktualisieren->click();
    EXPECT_TRUE(antworten.empty());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Kein gültiger Zeitraum angegeben!"));
    // Two rows are the heading and one blank row: the messages listed when the group was chosen
    // must be gone.
    EXPECT_EQ(ui->grdNachrichten->Rows(), 2);
    EXPECT_TRUE(ui->grdNachrichten->TextMatrix(1, 1).isEmpty());

    // A period without messages leaves one empty row.
    ui->txtAbrechnungVon->setText(QStringLiteral("01.01 2001 00:00:00"));
    ui->txtAbrechnungBis->setText(QStringLiteral("31.01 2001 23:59:59"));
    ui->cmdNachrichtAktualisieren->click();
    // Still the one message from before: an empty result is no error and raises nothing.
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(ui->grdNachrichten->Rows(), 2);
    EXPECT_TRUE(form->gNachrichten.empty());
}

TEST_F(Gesamtabrechnung, NachrichtÖffnen)
{
    starten();
    wählen("260399991");
    ASSERT_GE(ui->grdNachrichten->Rows(), 2);
    // A reference to the session's own list, so later starts appear in it. Clearing it leaves the
    // starts caused by the clicks below.
    auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    gestartet.clear();
    ui->grdNachrichten->setRow(1);
    ui->cmdNachrichtÄndern->click();
    ASSERT_EQ(gestartet.size(), 1u);
    // Grid row 1 belongs to index 0 of gNachrichten; the message number ends the start argument.
    EXPECT_EQ(gestartet[0].second, QStringLiteral("-P:-N") + QString::number(form->gNachrichten[0]));
    // A row beyond the listed messages opens nothing.
    ui->txtAbrechnungVon->setText(QStringLiteral("01.01 2001 00:00:00"));
    ui->txtAbrechnungBis->setText(QStringLiteral("31.01 2001 23:59:59"));
    ui->cmdNachrichtAktualisieren->click();
    ui->grdNachrichten->setRow(1);
    // Row 1 exists but is the blank one, and gNachrichten has no entry for it. The count therefore
    // stays at the one start from the button.
    Q_EMIT ui->grdNachrichten->DblClick();
    EXPECT_EQ(gestartet.size(), 1u);
}

TEST_F(Gesamtabrechnung, EingeschränkterBenutzerSiehtNurSeineGruppen)
{
    // Hospital 2 sends through the southern group.
    mandanten(">2");
    starten();
    // The whole list is compared, so a further group would fail the test as well as a missing one.
    EXPECT_EQ(gruppen(), QStringList {QStringLiteral("260399992")});
    wählen("260399992");
    const QSet<qint32> gezeigtSüd = gezeigt();
    // Stricter than the group: messages of other hospitals that send through the same group must
    // stay out too.
    for (qint32 nr : gezeigtSüd)
        EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Mandant\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr})
                      .value(0)
                      .toInt(),
            2);
    // The loop above checks nothing when no message is shown, so this line gives it its meaning.
    EXPECT_FALSE(gezeigtSüd.isEmpty());
}

TEST_F(Gesamtabrechnung, BenutzerOhneMandantenSiehtKeineGruppe)
{
    // A text without digits gives an empty number list, "(0)" in a condition, and must not be
    // taken for every client.
    mandanten(">");
    starten();
    EXPECT_EQ(ui->comKennung->ListCount(), 0);
    // Drops whatever the start reported, so that the comparison below sees the message of the
    // click alone.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdNachrichtÄndern->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch keine Krankenhausgruppe ausgewählt!")});
    // The server itself hands out no group either, whatever the condition.
    const auto o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("KrankenhausGruppe302"));
    // The first argument is passed as missing, so no condition of the dialog takes part in the
    // result.
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("IK")), Variant(true)});
    EXPECT_EQ(platform::automation::toLong(platform::automation::callMethod(o, QStringLiteral("RowCount"))), 0);
}

TEST_F(Gesamtabrechnung, SendendeGruppeIstEineKrankenhausgruppe)
{
    // Every hospital's sending group is a hospital group, which the §302 group of the same
    // number describes: the message routing and the overall billing name the same group.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
        "SELECT k.\"IK\", g.\"IK\", s.\"IK\" FROM \"Krankenhaus\" k LEFT JOIN \"KrankenhausGruppe\" g ON "
        "g.\"Nummer\" = k.\"KrankenhausGruppeSendenKH\" LEFT JOIN \"KrankenhausGruppe302\" s ON "
        "s.\"Nummer\" = k.\"KrankenhausGruppeSendenKH\""));
    // The left joins keep a hospital whose group does not exist; its IK is then null and reads as
    // an empty text. Inner joins would drop such a hospital and the test would not notice.
    int häuser = 0;
    while (q.next()) {
        ++häuser;
        // Needed besides the comparison below, which two empty texts would pass.
        EXPECT_FALSE(q.value(1).toString().isEmpty()) << q.value(0).toString().toStdString();
        EXPECT_EQ(q.value(1).toString(), q.value(2).toString()) << q.value(0).toString().toStdString();
    }
    // Guards against a query that returns no rows, where the loop would test nothing.
    EXPECT_GT(häuser, 1);
    // New §302 groups still get numbers of their own.
    EXPECT_GT(platform::server::Server::instanz().db().neueNummer(QStringLiteral("KrankenhausGruppe302")),
        abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"KrankenhausGruppe302\"")).value(0).toInt());
}

namespace
{

/// The installation of an insurer or a provider, whose §302 groups bill too.
class GesamtabrechnungAndereArt : public Gesamtabrechnung,
                                  public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base call must come first, because it sets the hospital kind; in the other order it
        // would overwrite the parameter.
        Gesamtabrechnung::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

} // namespace

// An insurer receives the groups' overall billings from the partner's side, a provider's billing
// office sends them from its own.
TEST_P(GesamtabrechnungAndereArt, GruppeListetDieGesamtabrechnungen)
{
    // The choice of group, the period and the expected messages are the same as for a hospital.
    // What differs by installation is the origin in column 5, "KK" for an insurer and "KH" for a
    // provider.
    starten();
    wählen("260399991");
    const QSet<qint32> erwartet = nachrichtenDerGruppe("260399991", 31);
    ASSERT_FALSE(erwartet.isEmpty());
    EXPECT_EQ(gezeigt(), erwartet);
    const bool kasse = GetParam() == platform::server::ServerOptionen::DemoArt::Krankenkasse;
    const QStringList herkunft = spalte(5);
    EXPECT_EQ(QSet<QString>(herkunft.begin(), herkunft.end()),
        QSet<QString> {kasse ? QStringLiteral("KK") : QStringLiteral("KH")});
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

// The test above runs once for each kind listed. The hospital kind is left to the TEST_F cases,
// whose fixture sets it.
INSTANTIATE_TEST_SUITE_P(Arten,
    GesamtabrechnungAndereArt,
    ::testing::Values(platform::server::ServerOptionen::DemoArt::Krankenkasse,
        platform::server::ServerOptionen::DemoArt::Leistungserbringer));
