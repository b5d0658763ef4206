// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_surgery_view: the shared handlers on their own, and the form against the stand-in's
// hospital installation with its outpatient-surgery invoices of this and the last quarter.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/outpatient_surgery_view/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/ui/uebersetzung.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>

namespace
{

using ambosuche::frmDialog;

// Each row gives a permission text and the SQL condition it must yield. An empty condition means
// no restriction, so a text without a number must give "Nummer IN (0)" and never the empty text
// that ALL gives.
TEST(Suchliste, MandantenListe)
{
    const struct
    {
        // A leading ">" makes no difference, upper and lower case of ALL count the same, and
        // blanks or doubled commas between the numbers are dropped.
        const char* berechtigung;
        const char* bedingung;
    } fälle[] = {
        {"ALL", ""},
        {">ALL", ""},
        {">all", ""},
        {"12,15", "Nummer IN (12, 15)"},
        {"12,,15", "Nummer IN (12, 15)"},
        {"12, 15,", "Nummer IN (12, 15)"},
        {">1", "Nummer IN (1)"},
        {"", "Nummer IN (0)"},
        {"keine", "Nummer IN (0)"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(suchliste::KrankenhausBedingung(QString::fromUtf8(f.berechtigung)), QString::fromUtf8(f.bedingung))
            << f.berechtigung;
}

// Zeitraum takes the two date texts and the year box and gives a start and an end, or nothing. An
// end without a time becomes 23:59:59, so that something stamped during the last day still falls
// into the period.
TEST(Suchliste, ZeitraumNimmtDenLetztenTagGanz)
{
    // Day and month with the year box, and full dates: the same period.
    const auto a = suchliste::Zeitraum(QStringLiteral("01.04."), QStringLiteral("30.06."), QStringLiteral("2026"));
    const auto b
        = suchliste::Zeitraum(QStringLiteral("01.04.2026"), QStringLiteral("30.06.2026"), QStringLiteral("2026"));
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->first, QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    EXPECT_EQ(a->second, QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)));
    // A typed time is kept.
    const auto c
        = suchliste::Zeitraum(QStringLiteral("01.04.2026"), QStringLiteral("30.06.2026 12:00"), QStringLiteral("2026"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->second, QDateTime(QDate(2026, 6, 30), QTime(12, 0)));
    // Full dates of another year than the year box (the last quarter seen in January).
    const auto d
        = suchliste::Zeitraum(QStringLiteral("01.10.2026"), QStringLiteral("31.12.2026"), QStringLiteral("2027"));
    // The year written in the text wins: with 2027 in the year box, 01.10.2026 stays in 2026.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->first, QDateTime(QDate(2026, 10, 1), QTime(0, 0)));
    EXPECT_EQ(d->second, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    // One unusable date is enough to lose the whole period: a day that does not exist, an empty
    // start, an end that is no date. There is no half-open period.
    for (const auto& [von, bis] : {std::pair {"31.02.", "31.03."}, std::pair {"", "31.03."}, std::pair {"01.01.", "x"}})
        EXPECT_FALSE(suchliste::Zeitraum(QString::fromUtf8(von), QString::fromUtf8(bis), QStringLiteral("2026")))
            << von;
}

// Covers two helpers: the row limit read from a stored setting, which falls back to 15, and the
// splitter that cuts a text piece by piece.
TEST(Suchliste, EinstellungUndTrenner)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // The setting arrives as an array of two whose second element holds the value; the first may
    // be missing.
    const auto paar = [](const Variant& g) { return Variant(SafeArray::of({Variant::missing(), g})); };
    EXPECT_EQ(suchliste::GrenzeAusEinstellung(paar(Variant(QStringLiteral("40")))), 40);
    // Zero, a negative number, a word and an empty value are no usable limit, so each gives 15.
    for (const Variant& schlecht : {Variant(0), Variant(-3), Variant(QStringLiteral("viele")), Variant()})
        EXPECT_EQ(suchliste::GrenzeAusEinstellung(paar(schlecht)), 15);
    // A plain value in place of the pair gives the fallback too, even before its content matters.
    EXPECT_EQ(suchliste::GrenzeAusEinstellung(Variant(QStringLiteral("kein Paar"))), 15);
    // TextBisTrenner changes its argument: it returns the part before the first separator and
    // leaves what follows that separator in the variable, so repeated calls walk through the
    // fields.
    QString t = QStringLiteral("260100013-101000015-rest");
    EXPECT_EQ(suchliste::TextBisTrenner(t, QStringLiteral("-")), QStringLiteral("260100013"));
    EXPECT_EQ(t, QStringLiteral("101000015-rest"));
    QString ohne = QStringLiteral("ohne");
    // Without a separator the result is empty and the text stays whole, so the last field has to
    // be taken from the variable itself.
    EXPECT_EQ(suchliste::TextBisTrenner(ohne, QStringLiteral("-")), QString());
    EXPECT_EQ(ohne, QStringLiteral("ohne"));
}

// StatistikGruppen adds up counts whose keys consist of fields ended by "-". The flags choose by
// position which fields stay in the key; entries whose shortened keys agree are summed.
TEST(Suchliste, StatistikGruppen)
{
    // The amount is written with a comma, so "-" occurs only as the field end and the five fields
    // match the five flags.
    const std::map<QString, double> s {{QStringLiteral("A-K1-20260101-E1-10,00-"), 2},
        {QStringLiteral("A-K1-20260101-E2-5,00-"), 1},
        {QStringLiteral("B-K2-20260102-E1-10,00-"), 3}};
    // With no field chosen everything falls under one key: 2 + 1 + 3 = 6.
    EXPECT_EQ(ambosuche::StatistikGruppen(s, {false, false, false, false, false}),
        (std::map<QString, double> {{QStringLiteral("Gesamt-"), 6}}));
    // Only the fourth field stays: E1 collects 2 from A and 3 from B, E2 keeps its 1.
    EXPECT_EQ(ambosuche::StatistikGruppen(s, {false, false, false, true, false}),
        (std::map<QString, double> {{QStringLiteral("E1-"), 5}, {QStringLiteral("E2-"), 1}}));
    // With the first field added, the 5 of E1 splits again into 2 for A and 3 for B.
    EXPECT_EQ(ambosuche::StatistikGruppen(s, {true, false, false, true, false}),
        (std::map<QString, double> {
            {QStringLiteral("A-E1-"), 2}, {QStringLiteral("A-E2-"), 1}, {QStringLiteral("B-E1-"), 3}}));
}

// Runs the form against the demo installation. A test changes the user's rights before öffnen,
// then sets the filters, calls suchen and compares gefunden with the expected invoice numbers.
class AmboListe : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // The expected sets below rest on the demo invoices AO-7000 to AO-7011 of this hospital
    // installation.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    }
    // Starts the dialog as the given user. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = {})
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer, parameter);
        ASSERT_TRUE(form);
    }
    /// Every state box ticked, the admission marks of the demo's invoices, this quarter.
    void alleZustände()
    {
        for (int i = 0; i < 7; ++i)
            box(i)->setValue(i == 0 ? 1 : 1);
        // Part of each mark from AO-7000 to AO-7011, so a search for the text anywhere in the mark
        // finds the demo invoices.
        ui->txtVorgabeFallNummer->setText(QStringLiteral("AO-70"));
    }
    // Finds a state box by its object name; the indexes in use run from 0 to 6, and another one
    // would give a null pointer.
    platform::ui::CheckBox* box(int i)
    {
        return form->findChild<platform::ui::CheckBox*>(QStringLiteral("chkSuchtyp_") + QString::number(i));
    }
    void letztesQuartal()
    {
        // The integer division finds the first month of the quarter: for August (8 - 1) / 3 * 3 +
        // 1 = 7.
        const QDate q(QDate::currentDate().year(), (QDate::currentDate().month() - 1) / 3 * 3 + 1, 1);
        // Written with the year, so that in January the period falls into the previous year
        // whatever the year box says: from 1 January 2027 back to 01.10.2026 and 31.12.2026.
        ui->txtVon->setText(q.addMonths(-3).toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtBis->setText(q.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
    }
    /// The numbers (AO-7000 + i) of the listed demo invoices.
    QSet<int> gefunden()
    {
        QSet<int> s;
        // The mark is read from the database by message number, so the check does not depend on
        // what the grid displays.
        for (qint32 nr : form->Nummern()) {
            QSqlQuery q
                = abfrage(QStringLiteral("SELECT \"KHVersichertenKennzeichen\" FROM \"SegmentInfoVersicherter\" "
                                         "WHERE \"Nachricht\" = ?"),
                    {nr});
            const QString k = q.value(0).toString();
            // "AO-7004" becomes 4. A listed invoice with another mark becomes -1, which no
            // expected set contains, so it makes the comparison fail.
            s.insert(k.startsWith(QStringLiteral("AO-70")) ? k.mid(3).toInt() - 7000 : -1);
        }
        return s;
    }
    // Searches and expects no message box. The messages are cleared afterwards so that one failed
    // search does not make the next one fail as well.
    void suchen()
    {
        ui->cmdSuchen->click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        meldungen.clear();
    }
    // The hospitals are counted from 0 in the order of their IK.
    qint32 hausNummer(int i)
    {
        return abfrage(
            QStringLiteral("SELECT \"Nummer\" FROM \"Krankenhaus\" WHERE \"IK\" LIKE '2601%' ORDER BY \"IK\" "
                           "LIMIT 1 OFFSET ")
            + QString::number(i))
            .value(0)
            .toInt();
    }
    // Uses the same filter and order as hausNummer, so the same index names the same hospital in
    // both.
    QString hausIK(int i)
    {
        return abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" WHERE \"IK\" LIKE '2601%' ORDER BY \"IK\" "
                                      "LIMIT 1 OFFSET ")
            + QString::number(i))
            .value(0)
            .toString();
    }
    // Rewrites the rights of the SACHBEARBEITER. The flag for all previous systems is switched
    // off, so that the list given here decides.
    void benutzerBeschränken(const QString& mandant, const QString& vorsysteme)
    {
        abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ?, \"BerechtigteVorsysteme\" = ?, "
                               "\"BerechtigungAlleVorsysteme\" = ? WHERE \"Kennung\" = 'SACHBEARBEITER'"),
            {mandant, vorsysteme, false});
    }
};

// The sections share one form, and a value set in one stays until a later one replaces it. Their
// order therefore matters.
TEST_F(AmboListe, BedingungNachDenGefundenenZeilen)
{
    öffnen();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("AMBO Liste im Tessaro Server"));
    EXPECT_EQ(ui->comKrankenhaus->List(0), QStringLiteral("<keine Auswahl>"));
    // The combo starts on the current quarter, counted from 0: August gives index 2.
    EXPECT_EQ(ui->cmbQuartal->ListIndex(), (QDate::currentDate().month() - 1) / 3);
    EXPECT_EQ(box(0)->Value(), 1);
    EXPECT_EQ(box(2)->Value(), 0);
    const QSet<int> diesesQuartal {0, 2, 4, 6, 8, 10};
    const QSet<int> letztesQ {1, 3, 5, 7, 9, 11};

    // Both boxes of every pair ticked, or none: no restriction by the pair.
    alleZustände();
    suchen();
    EXPECT_EQ(gefunden(), diesesQuartal) << form->LetzteBedingung().toStdString();
    // Starts at 1, so box 0, which belongs to no pair, stays ticked.
    for (int i = 1; i < 7; ++i)
        box(i)->setValue(0);
    suchen();
    EXPECT_EQ(gefunden(), diesesQuartal);

    // The box that stays ticked, the one of its pair that is cleared, and the invoices this
    // leaves.
    struct Paar
    {
        int an, aus;
        QSet<int> erwartet;
    };
    // The two halves of a pair split the six invoices of the quarter without overlap: {2, 8} and
    // {0, 4, 6, 10} for boxes 1 and 2.
    for (const Paar& p : {Paar {2, 1, {2, 8}},
             Paar {1, 2, {0, 4, 6, 10}},
             Paar {3, 4, {4, 10}},
             Paar {4, 3, {0, 2, 6, 8}},
             Paar {5, 6, {2, 4, 8, 10}},
             Paar {6, 5, {0, 6}}}) {
        // Brings back the box that the previous pass cleared.
        alleZustände();
        box(p.aus)->setValue(0);
        suchen();
        EXPECT_EQ(gefunden(), p.erwartet) << p.an << " " << form->LetzteBedingung().toStdString();
    }

    // The quarter chosen in the combo (day and month only) and full dates give the same period.
    alleZustände();
    // Choosing the same entry again changes nothing by itself, so the click that fills the date
    // boxes is emitted by hand.
    ui->cmbQuartal->setListIndex(ui->cmbQuartal->ListIndex());
    Q_EMIT ui->cmbQuartal->Click();
    // Six characters, as in "01.07.": the year is left to the year box.
    EXPECT_EQ(ui->txtVon->Text().size(), 6);
    suchen();
    EXPECT_EQ(gefunden(), diesesQuartal);
    letztesQuartal();
    suchen();
    EXPECT_EQ(gefunden(), letztesQ);
    // An impossible day: no period restriction.
    ui->txtVon->setText(QStringLiteral("31.02."));
    suchen();
    // Six invoices of each quarter: the valid end date alone does not restrict the search either.
    EXPECT_EQ(gefunden().size(), 12);
    // The dropped part must not leave its AND behind in the condition.
    EXPECT_FALSE(form->LetzteBedingung().contains(QStringLiteral("WHERE AND")));

    // The admission mark exactly, or anywhere; a quote and "_" are characters of the text.
    ui->cmbQuartal->setListIndex(ui->cmbQuartal->ListIndex());
    Q_EMIT ui->cmbQuartal->Click();
    // The label switches between the two ways of comparing and shows the current one as its
    // caption.
    Q_EMIT ui->lblAufnahmeNummerEnthält->Click();
    ASSERT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QStringLiteral("gleich"));
    // The blanks around the mark are removed before comparing, else the exact search would find
    // nothing.
    ui->txtVorgabeFallNummer->setText(QStringLiteral(" AO-7004 "));
    suchen();
    EXPECT_EQ(gefunden(), (QSet<int> {4}));
    // Only the beginning of the marks, so the exact comparison finds none.
    ui->txtVorgabeFallNummer->setText(QStringLiteral("AO-700"));
    suchen();
    EXPECT_TRUE(gefunden().isEmpty());
    Q_EMIT ui->lblAufnahmeNummerEnthält->Click();
    // Back to searching anywhere. As wildcards "_" and "%" would match the "-" of AO-70 and list
    // the invoices, so the empty result shows that they are taken literally.
    for (const char* t : {"AO-70' OR '1'='1", "AO_70", "AO%70"}) {
        ui->txtVorgabeFallNummer->setText(QString::fromUtf8(t));
        suchen();
        EXPECT_TRUE(gefunden().isEmpty()) << t;
    }
    // The invoice number, anywhere in it.
    ui->txtVorgabeFallNummer->setText(QStringLiteral("AO-70"));
    ui->txtSucheRechnungsNr->setText(QStringLiteral("R-7008"));
    suchen();
    EXPECT_EQ(gefunden(), (QSet<int> {8}));
    ui->cmdSelektionLöschen_0->click();
    EXPECT_TRUE(ui->txtSucheRechnungsNr->Text().isEmpty());
    EXPECT_EQ(ui->txtVorgabeFallNummer->Text(), QStringLiteral("AO-70"));

    // The hospital, the insurer group and the previous system.
    ui->comKrankenhaus->setListIndex(1);
    // Entry 0 is "<keine Auswahl>", so the first hospital stands at 1.
    ASSERT_TRUE(ui->comKrankenhaus->Text().startsWith(hausIK(0)));
    suchen();
    EXPECT_EQ(gefunden(), (QSet<int> {0, 2, 4}));
    ui->comKrankenhaus->setListIndex(0);
    // The group of the second insurer, whose cases those are.
    const QString gruppenIK
        = abfrage(QStringLiteral("SELECT g.\"IK\" FROM \"Krankenkasse\" k JOIN \"KrankenkassenGruppe\" g "
                                 "ON g.\"Nummer\" = k.\"KrankenkassenGruppe\" WHERE k.\"IK\" = '102000026'"))
              .value(0)
              .toString();
    ASSERT_FALSE(gruppenIK.isEmpty());
    int gruppe = -1;
    // The position of the group in the combo is not fixed, so it is looked up by the IK its text
    // starts with.
    for (int i = 0; i < ui->cmbKKG->ListCount(); ++i)
        if (ui->cmbKKG->List(i).startsWith(gruppenIK))
            gruppe = i;
    // Rejects both "not found" (-1) and entry 0, which stands for no choice.
    ASSERT_GT(gruppe, 0);
    ui->cmbKKG->setListIndex(gruppe);
    suchen();
    EXPECT_EQ(gefunden(), (QSet<int> {4, 10}));
    ui->cmbKKG->setListIndex(0);
    int manuell = -1;
    // Found by the number stored with the entry, not by its caption.
    for (int i = 0; i < ui->cmbVorsystem->ListCount(); ++i)
        if (ui->cmbVorsystem->ItemData(i) == 2)
            manuell = i;
    ASSERT_GT(manuell, 0);
    ui->cmbVorsystem->setListIndex(manuell);
    letztesQuartal();
    suchen();
    EXPECT_EQ(gefunden(), (QSet<int> {3, 7, 11}));
    bild(QStringLiteral("outpatient_surgery_view"));
}

TEST_F(AmboListe, StatistikUndDoppelklick)
{
    öffnen();
    alleZustände();
    suchen();
    // The totals, the row numbers and Nummern()[0] below depend on these six rows.
    ASSERT_EQ(form->Nummern().size(), 6);
    ui->cmdAuswerung->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // Six invoices, each one unit of the first fee and two of the second (an empty count is one).
    ASSERT_EQ(ui->treStatistik->NodeCount(), 1);
    // 6 units of the first fee and 10 of the second. Ten instead of twelve means four invoices
    // with two units and two with an empty count: 4 * 2 + 2 * 1.
    EXPECT_EQ(ui->treStatistik->Nodes(1).Text(), QStringLiteral("Gesamt: 16"));
    ui->chkKK_3->setValue(1);
    Q_EMIT ui->chkKK_3->Click();
    ASSERT_EQ(ui->treStatistik->NodeCount(), 2);
    EXPECT_EQ(ui->treStatistik->Nodes(1).Text(), QStringLiteral("00031102: 6"));
    EXPECT_EQ(ui->treStatistik->Nodes(2).Text(), QStringLiteral("00031501: 10"));
    // Per client and fee type: the hospital on top, the fees below it.
    ui->chkKK_0->setValue(1);
    Q_EMIT ui->chkKK_0->Click();
    // Three of the six invoices belong to the first hospital: 3 units of the first fee and 5 of
    // the second.
    EXPECT_EQ(ui->treStatistik->Nodes(1).Text(), hausIK(0) + QStringLiteral(": 8"));
    EXPECT_EQ(ui->treStatistik->Nodes(1).Children(), 2);
    bild(QStringLiteral("outpatient_surgery_view_statistik"));
    ui->cmdStatistikScliessen->click();
    EXPECT_FALSE(ui->frmAuswertung->isVisible());

    // The right button below the last row makes the last row current.
    form->show();
    form->ZeileBeiPunktWählen(ui->grdNachrichten->viewport()->height() - 2);
    EXPECT_EQ(ui->grdNachrichten->Row(), 6);
    // Qt counts the data rows from 0, while Row() counts the header as 0, so Qt's row 1 is Row 2.
    form->ZeileBeiPunktWählen(ui->grdNachrichten->rowViewportPosition(1) + 2);
    EXPECT_EQ(ui->grdNachrichten->Row(), 2);

    // A double click opens the invoice in its dialog.
    ui->grdNachrichten->setRow(1);
    Q_EMIT ui->grdNachrichten->DblClick();
    auto& s = *dialogtest::LocalSession::zuletzt;
    ASSERT_EQ(s.gestartet.size(), 1u) << meldungen.join('|').toStdString();
    // Row 1 of the grid belongs to the first entry of Nummern().
    EXPECT_EQ(s.gestartet[0].second, QStringLiteral("-P:-N") + QString::number(form->Nummern()[0]));
}

// The cells and the file name hold characters that would break the CSV layout or the path if
// written as they are.
TEST_F(AmboListe, ExportFeindlicherZellen)
{
    öffnen();
    alleZustände();
    suchen();
    ASSERT_EQ(form->Nummern().size(), 6);
    QTemporaryDir ziel;
    // The folder "neu" does not exist yet; the export has to create it.
    ui->lblPfad->setCaption(ziel.path() + QStringLiteral("/neu/"));
    ui->txtExportCSV->setText(QStringLiteral("260100013; Klinik A/B"));
    ui->grdNachrichten->setTextMatrix(1, 7, QStringLiteral("a;b"));
    ui->grdNachrichten->setTextMatrix(2, 7, QStringLiteral("Zeile\r\nzwei"));
    ui->grdNachrichten->setTextMatrix(3, 7, QStringLiteral("=SUM(1)"));
    // The first question is answered with No, and then no file may be written.
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmdExportStarten->click();
    EXPECT_TRUE(form->LetzterExport().isEmpty());
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdExportStarten->click();
    // Both prepared answers were used, so the question and the closing message did appear.
    EXPECT_TRUE(antworten.empty());
    ASSERT_EQ(meldungen.last(), QStringLiteral("Export abgeschlossen"));
    const QString pfad = form->LetzterExport();
    EXPECT_EQ(QFileInfo(pfad).dir().path(), ziel.path() + QStringLiteral("/neu"));
    EXPECT_FALSE(QFileInfo(pfad).fileName().contains(QLatin1Char('/')));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    // Only elements 0 and 1 are used as rows: the line break inside the cell of row 2 shifts the
    // elements after it.
    const QStringList zeilen = inhalt.split(QStringLiteral("\r\n"));
    // The header row and the row numbers come along.
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Nr;"))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("1;")));
    // A ";" in a cell is taken out, the cell not quoted.
    EXPECT_FALSE(inhalt.contains(QStringLiteral("a;b")));
    // The cell ends with ";" or, if it is the last column, with the line end.
    EXPECT_TRUE(inhalt.contains(QStringLiteral(";ab;")) || inhalt.contains(QStringLiteral(";ab\r\n")))
        << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\"Zeile\r\nzwei\"")));
    // The apostrophe keeps a spreadsheet from running the cell as a formula.
    EXPECT_TRUE(inhalt.contains(QStringLiteral("'=SUM(1)")));
}

TEST_F(AmboListe, BeschränkterBenutzer)
{
    // Limited to the first hospital: with "<keine Auswahl>" still only its invoices.
    benutzerBeschränken(QStringLiteral(">") + QString::number(hausNummer(0)), QStringLiteral("1,2"));
    öffnen(QStringLiteral("SACHBEARBEITER"), QStringLiteral("-N") + hausIK(0));
    // "<keine Auswahl>" and the one permitted hospital.
    ASSERT_EQ(ui->comKrankenhaus->ListCount(), 2);
    ui->comKrankenhaus->setListIndex(0);
    alleZustände();
    suchen();
    EXPECT_EQ(gefunden(), (QSet<int> {0, 2, 4})) << form->LetzteBedingung().toStdString();
}

// An empty list of previous systems permits none of them; it must not be read as "no restriction".
TEST_F(AmboListe, OhneVorsystemeNichts)
{
    benutzerBeschränken(QStringLiteral("ALL"), QString());
    öffnen(QStringLiteral("SACHBEARBEITER"), QStringLiteral("-N") + hausIK(0));
    EXPECT_EQ(ui->cmbVorsystem->ListCount(), 1);
    alleZustände();
    suchen();
    EXPECT_TRUE(form->Nummern().isEmpty()) << form->LetzteBedingung().toStdString();
}

// The right names a hospital number that the installation does not have, so no hospital is left to
// show.
TEST_F(AmboListe, OhneKrankenhausEndet)
{
    benutzerBeschränken(QStringLiteral(">999"), QStringLiteral("1"));
    // Queued before the start, because the message already appears while the form opens.
    antworten = {framework::dialog::Antwort::OK};
    öffnen(QStringLiteral("SACHBEARBEITER"));
    // The refusal alone: the start ends there, without an error of its own.
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!")});
}

} // namespace
