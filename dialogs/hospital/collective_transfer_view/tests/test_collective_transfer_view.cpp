// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view against the stand-in's hospital installation with its thirty demo
// collective transfers; every message box is answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/collective_transfer_view/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/uebersetzung.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace
{

using samuliste::frmDialog;
namespace A = framework::dialog::Antwort;

// Drives the dialog through its widgets on a demo installation and compares the message numbers it
// lists with sets the tests read by their own SQL. The fixture points the form's export folder at
// a temporary directory, öffnen() starts the form with a period wide enough for the demo data, and
// suchen() clicks the search and fails on a message box. A test that expects a box queues its
// reply in `antworten`, checks `meldungen` and empties it before the next suchen(), which would
// otherwise report the old box. The later tests cover details, copying, export, start parameters
// and the stored hit limit, the last ones also an insurer's installation and a clerk's login.
QString s_exportOrdner;

class SamuListe : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    /// The demo installation; on PostgreSQL when TESSARO_TEST_PG names a server.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        if (!qEnvironmentVariable("TESSARO_TEST_PG").isEmpty()) {
            // m_postgres stays empty without the variable; TearDown() reads that as "no database
            // to remove".
            m_postgres = servertest::postgresTestDatenbank();
            o.verbindung = platform::server::Verbindung::postgres(m_postgres);
        }
    }
    void SetUp() override
    {
        // A fatal failure here skips the test body, but googletest still calls TearDown().
        ASSERT_TRUE(m_ziel.isValid());
        s_exportOrdner = m_ziel.path();
        // The lambda captures nothing and reads the folder on each call, so the path sits in a
        // variable of the file and not in the fixture.
        frmDialog::ExportOrdner = [] { return s_exportOrdner; };
        DialogTest::SetUp();
    }
    void TearDown() override
    {
        // The base fixture goes down first and the database after it: PostgreSQL refuses to drop a
        // database that still has connections.
        DialogTest::TearDown();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = {})
    {
        // Loaded before the start, because the tests compare captions and messages with German
        // literals.
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer, parameter);
        // A fatal assertion in a helper leaves only the helper; the calling test would go on
        // without a form.
        ASSERT_TRUE(form);
        // Every demo transfer lies within the last two weeks.
        ui->txtVon->setText(QDate::currentDate().addDays(-30).toString(QStringLiteral("dd.MM. yyyy")));
        // A to-day without a time reaches to its last second, so transfers read in today are found
        // too.
        ui->txtBis->setText(QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")));
    }
    void suchen()
    {
        // The check follows the click at once, so a box left over from an earlier step fails here
        // as well. It is not fatal: the list is emptied and the test goes on.
        ui->cmdSuchen->click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        meldungen.clear();
    }
    QSet<qint32> gefunden() const
    {
        // Held in one variable so that begin() and end() belong to the same list. The set drops
        // order and duplicates; tests that need the row order use Nummern() itself.
        const QList<qint32>& n = form->Nummern();
        return QSet<qint32>(n.begin(), n.end());
    }
    static QSet<qint32> nummern(const QString& sql, const QVariantList& werte = {})
    {
        // Takes the first column of each row; repeated numbers, as from a table with several
        // invoices per message, fall together.
        QSet<qint32> s;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, werte);
        while (q.next())
            s.insert(q.value(0).toInt());
        return s;
    }
    static QSet<qint32> alleTransfers()
    {
        // Looks at the identifier only, without period, status or binding. The tests intersect
        // their expectations with this set, since the segment and binding tables can name other
        // messages too.
        return nummern(
            QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'SAMU%'"));
    }
    /// The stored amounts to be paid per transfer, in cents.
    static QHash<qint32, qint64> zahlbeträge()
    {
        // Whole cents compare exactly, unlike floating-point amounts. If a message had several
        // rows, the last one read would stay.
        QHash<qint32, qint64> b;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nachricht\", \"RechnungsbetragZurZahlung\" FROM \"SegmentÜberweisungsdaten\""));
        while (q.next())
            b.insert(q.value(0).toInt(), samuliste::CentVon(q.value(1).toString()));
        return b;
    }

    QTemporaryDir m_ziel;
    QString m_postgres;
};

TEST_F(SamuListe, SucheNachDenGefundenenZeilen)
{
    öffnen();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("collective_transfer_view im Tessaro Server"));
    EXPECT_EQ(ui->comKrankenhaus->List(0), QStringLiteral("<keine Auswahl>"));
    EXPECT_EQ(ui->cmbKKG->List(0), QStringLiteral("<Alle Krankenkassengruppen>"));
    const QSet<qint32> alle = alleTransfers();
    // The later expectations build on this number, so a changed demo set stops the test here.
    ASSERT_EQ(alle.size(), 30);
    suchen();
    EXPECT_EQ(gefunden(), alle) << form->LetzteBedingung().toStdString();
    EXPECT_TRUE(form->LetzteBedingung().contains(QStringLiteral("NachrichtStatus <> 'V'")));
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 2), QStringLiteral("Sammelbelegnummer"));

    // The admission number with its apostrophe, exactly; a quote never changes the condition.
    Q_EMIT ui->lblAufnahmeNummerEnthält->Click();
    // The click has turned the switch from "enthält" to "gleich"; it also governs the receipt
    // number further down.
    ASSERT_EQ(ui->lblAufnahmeNummerEnthält->Caption(), QStringLiteral("gleich"));
    ui->txtVorgabeFallNummer->setText(QStringLiteral("A'1001"));
    suchen();
    EXPECT_EQ(gefunden(),
        nummern(
            QStringLiteral("SELECT \"Nachricht\" FROM \"SegmentRechnungsdaten\" WHERE \"KHInternesKennzeichen\" = ?"),
            {QStringLiteral("A'1001")}));
    EXPECT_EQ(gefunden().size(), 1);
    // With its apostrophes doubled the whole text is one literal that no case identifier equals.
    // If the first apostrophe ended the literal, the OR part would be true for every row and the
    // list would be full.
    ui->txtVorgabeFallNummer->setText(QStringLiteral("A'1001' OR '1'='1"));
    suchen();
    EXPECT_TRUE(gefunden().isEmpty());
    // The collective receipt number, by the same switch.
    ui->txtVorgabeFallNummer->setText(QString());
    // The switch still stands on "gleich", so the full number finds one transfer.
    ui->txtSammelbeleg->setText(QStringLiteral("0007100005"));
    suchen();
    EXPECT_EQ(gefunden().size(), 1);
    Q_EMIT ui->lblAufnahmeNummerEnthält->Click();
    // Back on "enthält": the nine digits are the common start of ten receipt numbers, which differ
    // in the last digit.
    ui->txtSammelbeleg->setText(QStringLiteral("000710000"));
    suchen();
    EXPECT_EQ(gefunden().size(), 10);
    ui->cmdSelektionLöschen_0->click();
    EXPECT_TRUE(ui->txtSammelbeleg->Text().isEmpty() && ui->txtVon->Text().isEmpty());
    // The first button empties the boxes; this one sets a start seven days back, too short for
    // demo transfers up to two weeks old.
    ui->cmdSelektionLöschen_1->click();
    EXPECT_EQ(ui->txtVon->Text(), QDate::currentDate().addDays(-7).toString(QStringLiteral("dd.MM. yyyy")));

    // The invoice number anywhere in it, with the period emptied.
    ui->txtVon->setText(QString());
    // An empty "von" is enough to lift the period: with one date missing no period condition is
    // made.
    ui->txtSucheRechnungsNr->setText(QStringLiteral("R2000-0150"));
    suchen();
    EXPECT_EQ(gefunden().size(), 1);
    ui->txtSucheRechnungsNr->setText(QString());

    // The hospital: its bound transfers.
    ui->comKrankenhaus->setListIndex(1);
    // A list entry begins with the nine-digit IK, which the query below uses to find the hospital.
    const QString ik = ui->comKrankenhaus->Text().left(9);
    // The click searches by itself, so suchen() is not called and the boxes are checked by hand.
    Q_EMIT ui->comKrankenhaus->Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // Object type 23 marks a binding to a hospital, the same number the search condition uses.
    const QSet<qint32> imHaus = nummern(QStringLiteral("SELECT b.\"Nachricht\" FROM \"NachrichtenBindung\" b JOIN "
                                                       "\"Krankenhaus\" k ON k.\"Nummer\" = b.\"GebundenAn\" WHERE "
                                                       "b.\"ObjektTyp\" = 23 AND k.\"IK\" = ?"),
        {ik});
    // Without this, two empty sets would pass the comparison below.
    EXPECT_FALSE(imHaus.isEmpty());
    EXPECT_EQ(gefunden(), imHaus & alle);
    // A typed hospital without a record searches nothing and says so.
    ui->comKrankenhaus->setListIndex(0);
    Q_EMIT ui->comKrankenhaus->Click();
    EXPECT_EQ(ui->fraObjekt->Caption(), QStringLiteral("Auswahl aus 0 Treffern"));
    // A text that is not in the list has no record number behind it; the message has to name the
    // typed IK.
    ui->comKrankenhaus->setText(QStringLiteral("999999999; Unbekannt"));
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("999999999"))) << meldungen[0].toStdString();
    meldungen.clear();
    // Puts the placeholder back, or the unknown hospital would block the searches that follow.
    ui->comKrankenhaus->setText(ui->comKrankenhaus->List(0));

    // The insurer group: bound or the sender.
    for (int i = 1; i < ui->cmbKKG->ListCount(); ++i) {
        // Entry 0 stands for all groups and is left out. Each group is checked against its own
        // expected set.
        ui->cmbKKG->setListIndex(i);
        suchen();
        // The union mirrors the OR of the condition: a transfer counts if it is bound to the group
        // (type 26) or if the group's IK is its sender.
        const QSet<qint32> erwartet = nummern(QStringLiteral("SELECT \"Nachricht\" FROM \"NachrichtenBindung\" WHERE "
                                                             "\"ObjektTyp\" = 26 AND \"GebundenAn\" = ?"),
                                          {ui->cmbKKG->ItemData(i)})
            | nummern(QStringLiteral("SELECT \"Nachricht\" FROM \"SegmentFunktion\" WHERE \"AbsenderIK\" = ?"),
                {ui->cmbKKG->Text().left(9)});
        EXPECT_EQ(gefunden(), erwartet & alle) << ui->cmbKKG->Text().toStdString();
    }
    ui->cmbKKG->setListIndex(0);
    bild(QStringLiteral("collective_transfer_view"));
}

TEST_F(SamuListe, Betragsfilter)
{
    öffnen();
    const QHash<qint32, qint64> beträge = zahlbeträge();
    // The transfer with exactly 200 invoices serves as the reference. Without one, value(0) on the
    // empty list gives 0 and the assertion below stops the test.
    const qint32 gross = nummern(QStringLiteral("SELECT \"Nachricht\" FROM \"SegmentRechnungsdaten\" GROUP BY "
                                                "\"Nachricht\" HAVING COUNT(*) = 200"))
                             .values()
                             .value(0);
    ASSERT_GT(gross, 0);
    const qint64 grenze = beträge.value(gross);
    // Cents written as a user would type them: 50 becomes "0,50".
    const QString text = samuliste::BetragMitNull(grenze);
    // Builds the expected set from the stored cents, independent of the form's own filter. A
    // transfer without a stored amount counts as 0.
    const auto erwartet = [&](auto passt) {
        QSet<qint32> s;
        for (qint32 n : alleTransfers())
            if (passt(beträge.value(n)))
                s.insert(n);
        return s;
    };
    const struct
    {
        QString von, bis;
        // The lambdas capture the limit and each has its own type, so std::function holds them; a
        // plain function pointer could not.
        std::function<bool(qint64)> passt;
    } fälle[] = {
        {text, text, [&](qint64 b) { return b == grenze; }},
        {text, QString(), [&](qint64 b) { return b >= grenze; }},
        // "bis" alone is an upper bound.
        {QString(), text, [&](qint64 b) { return b <= grenze; }},
    };
    for (const auto& f : fälle) {
        // Both boxes are written in every round, so no bound of the previous case stays behind.
        ui->txtÜberweisungsbetragVon->setText(f.von);
        ui->txtÜberweisungsbetragBis->setText(f.bis);
        suchen();
        EXPECT_EQ(gefunden(), erwartet(f.passt)) << f.von.toStdString() << ".." << f.bis.toStdString();
    }
    ui->txtÜberweisungsbetragVon->setText(QString());
    ui->txtÜberweisungsbetragBis->setText(QString());
    // The invoice amount: a transfer with one invoice of the range, bounds included.
    const QString rechnung = abfrage(QStringLiteral("SELECT \"Rechnungsbetrag\" FROM \"SegmentRechnungsdaten\" WHERE "
                                                    "\"Nachricht\" = ? ORDER BY \"Rechnungsnummer\" DESC"),
        {gross})
                                 .value(0)
                                 .toString();
    // The same text in both boxes makes a range of a single amount, which finds something only if
    // both bounds are inclusive.
    ui->txtRechnungsbetragVon->setText(rechnung);
    ui->txtRechnungsbetragBis->setText(rechnung);
    suchen();
    EXPECT_TRUE(gefunden().contains(gross));
    QSet<qint32> mitBetrag;
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nachricht\", \"Rechnungsbetrag\" FROM \"SegmentRechnungsdaten\""));
    // Compared in cents because equal amounts can be stored in different spellings, such as "50,5"
    // and "50,50".
    while (q.next())
        if (samuliste::CentVon(q.value(1).toString()) == samuliste::CentVon(rechnung))
            mitBetrag.insert(q.value(0).toInt());
    EXPECT_EQ(gefunden(), mitBetrag & alleTransfers());
    // Both filters together, and a bound that is no number.
    ui->txtÜberweisungsbetragVon->setText(text);
    suchen();
    // The lower bound on the transfer amount is now added to the invoice range; only the reference
    // transfer meets both.
    EXPECT_EQ(gefunden(), QSet<qint32> {gross});
    // Kept to show that a search refused for its input leaves the earlier result in place.
    const QList<qint32> vorher = form->Nummern();
    ui->txtRechnungsbetragBis->setText(QStringLiteral("viel"));
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSuchen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("'viel'"))) << meldungen[0].toStdString();
    EXPECT_EQ(form->Nummern(), vorher);
}

TEST_F(SamuListe, DetailsÖffnenUndNeu)
{
    öffnen();
    suchen();
    ASSERT_EQ(form->Nummern().size(), 30);
    bild(QStringLiteral("collective_transfer_view_liste"));
    // After a search the detail boxes already describe the first row, without a click into the
    // grid.
    const qint32 nr = form->Nummern()[0];
    EXPECT_FALSE(ui->txtRechnungsnummern->Text().isEmpty());
    // One invoice number per line; the empty part behind a closing line break is skipped.
    const QStringList rechnungen = ui->txtRechnungsnummern->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rechnungen.size(),
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"SegmentRechnungsdaten\" WHERE \"Nachricht\" = ?"), {nr})
            .value(0)
            .toInt());
    EXPECT_FALSE(ui->txtFallnummern->Text().isEmpty());

    // A double click and the row menu open the transfer in "Sammelüberweisung".
    auto& s = *dialogtest::LocalSession::zuletzt;
    // Row 0 holds the headings, so grid row 1 belongs to Nummern()[0] and row 2 to Nummern()[1].
    ui->grdNachrichten->setRow(1);
    Q_EMIT ui->grdNachrichten->DblClick();
    ASSERT_EQ(s.gestartet.size(), 1u) << meldungen.join('|').toStdString();
    // The session records what the form starts as a pair of program number and parameter; the
    // message number follows "-N".
    EXPECT_EQ(s.gestartet[0], std::pair(qint32(148), QStringLiteral("-P:-N") + QString::number(nr)));
    // With `true` as second argument the same action starts nothing, so the count stays at one.
    form->lblAuswahl_Click(1, true);
    EXPECT_EQ(s.gestartet.size(), 1u);
    ui->grdNachrichten->setRow(2);
    form->lblAuswahl_Click(1);
    ASSERT_EQ(s.gestartet.size(), 2u);
    EXPECT_EQ(s.gestartet[1].second, QStringLiteral("-P:-N") + QString::number(form->Nummern()[1]));

    // The copy is a message in work.
    antworten = {A::Ja};
    form->lblAuswahl_Click(0);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Möchten Sie vom Datensatz : "))) << meldungen[0].toStdString();
    meldungen.clear();
    // The copy has the highest message number, so the descending order puts it first.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE "
                                     "'SAMU%' ORDER BY \"Nummer\" DESC"))
                  .value(0)
                  .toString(),
        QStringLiteral("M"));
    EXPECT_EQ(alleTransfers().size(), 31);

    // The processing status of a row.
    form->lblAuswahl_Click(7);
    EXPECT_TRUE(ui->frmBearbeitungsStatus->isVisibleTo(form));
    ui->cmbBearbeitungsStatus->setListIndex(1);
    ui->txtBearbeitungsStatus->setText(QStringLiteral("Nachfragen"));
    ui->cmdBearbeitungsStatus_0->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_FALSE(ui->frmBearbeitungsStatus->isVisibleTo(form));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                  {form->Nummern()[1]})
                  .value(0)
                  .toInt(),
        1);

    // A new transfer for the chosen hospital.
    ui->comKrankenhaus->setListIndex(1);
    // Earlier steps have started programs already, so only the increase is checked.
    const size_t vorher = s.gestartet.size();
    ui->cmdNeueSAMU->click();
    ASSERT_EQ(s.gestartet.size(), vorher + 1);
    // Number 0 stands for a new message; the IK of the chosen hospital goes along behind "-IKKH".
    EXPECT_EQ(s.gestartet.back(),
        std::pair(qint32(148), QStringLiteral("-P:-N0 -IKKH") + ui->comKrankenhaus->Text().left(9)));
}

TEST_F(SamuListe, Buchungsdateien)
{
    öffnen();
    QTemporaryDir ziel;
    // Before the first search: the protocol alone.
    form->BuchungsdateienSchreiben(ziel.path());
    // No search has run yet, and still the protocol is written. A search without hits, at the end
    // of this test, writes no file at all.
    ASSERT_EQ(form->LetzterExport().size(), 1);
    ui->txtSammelbeleg->setText(QStringLiteral("000710000"));
    suchen();
    ASSERT_EQ(form->Nummern().size(), 10);
    ui->cmdListe->click();
    EXPECT_TRUE(ui->frmExport->isVisibleTo(form));
    // Compared as QDir, so a different spelling of the same path does no harm.
    EXPECT_EQ(QDir(ui->dirExport->Path()), QDir(s_exportOrdner));
    bild(QStringLiteral("collective_transfer_view_export"));
    ui->dirExport->setPath(ziel.path());
    // The protocol is there already: the question, answered No, writes nothing.
    antworten = {A::Nein};
    ui->cmdSucheÜbernehmen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("überschrieben"))) << meldungen[0].toStdString();
    // The list describes the last attempt only: after "Nein" it is empty and no longer names the
    // protocol written before.
    EXPECT_TRUE(form->LetzterExport().isEmpty());
    meldungen.clear();
    antworten = {A::Ja};
    form->BuchungsdateienSchreiben(ziel.path());
    // Ten booking files and the protocol.
    ASSERT_EQ(form->LetzterExport().size(), 11);
    ASSERT_EQ(meldungen.size(), 1);
    meldungen.clear();
    // One file per transfer, named from the first invoice number and the message number.
    const qint32 nr = form->Nummern()[0];
    const QString erste = abfrage(QStringLiteral("SELECT MIN(\"Rechnungsnummer\") FROM \"SegmentRechnungsdaten\" "
                                                 "WHERE \"Nachricht\" = ?"),
        {nr})
                              .value(0)
                              .toString();
    // The name takes five characters from the second one on and the message number padded to ten
    // digits: "RE-0002231" and 4711 give "E-000_0000004711.csv".
    QFile f(ziel.filePath(erste.mid(1, 5) + QStringLiteral("_%1.csv").arg(nr, 10, 10, QLatin1Char('0'))));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith(erste.left(7).toLatin1() + "; ")) << inhalt.left(80).toStdString();
    // The last line ends with its own line break and the file adds one more, hence the pair.
    EXPECT_TRUE(inhalt.endsWith("\r\n\r\n"));
    // The protocol: header, a line per file, the total of the transfer amounts.
    QFile p(form->LetzterExport().last());
    // The protocol comes last in the list of written files.
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLatin1(p.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header, ten files and the total line.
    ASSERT_EQ(zeilen.size(), 12);
    EXPECT_EQ(zeilen[0], QStringLiteral("Dateiname                          Soll             Haben"));
    qint64 summe = 0;
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
        "SELECT \"Rechnungsbetrag\" FROM \"SegmentÜberweisungsdaten\" WHERE \"Sammelbelegnummer\" LIKE '000710000%'"));
    while (q.next())
        summe += samuliste::CentVon(q.value(0).toString());
    // The total line starts with blanks; trimmed and cut at the first blank it leaves the "Soll"
    // sum, so "   121,00   0,00" gives "121,00".
    EXPECT_EQ(zeilen.last().trimmed().section(QLatin1Char(' '), 0, 0), samuliste::BetragMitNull(summe));
    // A search that found nothing writes nothing.
    ui->txtSammelbeleg->setText(QStringLiteral("kein Beleg"));
    suchen();
    form->BuchungsdateienSchreiben(ziel.path());
    EXPECT_TRUE(form->LetzterExport().isEmpty());
}

TEST_F(SamuListe, StartMitFallNummer)
{
    // Only digits behind "F" make a condition.
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("F12"));
    // The number behind the letter becomes the preset condition in the box.
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("Nummer = 12"));
}

TEST_F(SamuListe, StartMitFremdemFall)
{
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("F\" OR 1=1 --"));
    // What follows the "F" is not a number, so the whole parameter is dropped and no part of it
    // reaches the condition.
    EXPECT_TRUE(ui->txtVorgabe->Text().isEmpty()) << ui->txtVorgabe->Text().toStdString();
}

TEST_F(SamuListe, TreffergrenzeAusDerEinstellung)
{
    öffnen();
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // The cases run one after another on the same form, so their order counts: the second and
    // third expect the 40 set by the first. The limit is element 1 of the array. An element 1 that
    // is no number gives 15 instead of keeping the old limit.
    const struct
    {
        Variant wert;
        qint32 grenze;
    } fälle[] = {
        {Variant(SafeArray::of({Variant::missing(), Variant(40)})), 40},
        // No element 1: the limit and the menu stay as they were.
        {Variant(SafeArray::of({Variant::missing()})), 40},
        {Variant(QStringLiteral("25")), 40},
        {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("keine Zahl"))})), 15},
    };
    for (const auto& f : fälle) {
        form->setAppIni(f.wert);
        EXPECT_EQ(form->Nachrichtengrenze(), f.grenze);
        EXPECT_EQ(ui->mnuTrefferGrenze->text(), QStringLiteral("Nachrichtengrenze (%1)").arg(f.grenze));
    }
    // What the form stores at its end comes back at its next start.
    form->setAppIni(Variant(SafeArray::of({Variant::missing(), Variant(70)})));
    const Variant gespeichert = form->AppIni();
    // A different limit in between, so that the 70 at the end can only come from the stored value.
    form->setAppIni(Variant(SafeArray::of({Variant::missing(), Variant(20)})));
    form->setAppIni(gespeichert);
    EXPECT_EQ(form->Nachrichtengrenze(), 70);
}

} // namespace

namespace
{

class SamuListeKasse : public SamuListe
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base call keeps the demo size and the choice of database; only the kind of
        // installation changes afterwards.
        SamuListe::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

} // namespace

// The insurer's own transfers are found and exported in its installation as well.
TEST_F(SamuListeKasse, EigeneÜberweisungenFindenUndExportieren)
{
    öffnen();
    suchen();
    // An empty result would write no file, and the export check below would fail without showing
    // why.
    ASSERT_FALSE(form->Nummern().isEmpty());
    ui->cmdListe->click();
    QTemporaryDir ziel;
    antworten = {A::Ja};
    form->BuchungsdateienSchreiben(ziel.path());
    // The protocol counts as one file, so only a number above one proves that a booking file was
    // written.
    EXPECT_GT(form->LetzterExport().size(), 1) << meldungen.join('|').toStdString();
}

// The clerk may not change messages: his list loses the change actions and starts without a box.
TEST_F(SamuListe, SachbearbeiterStartetOhneFehler)
{
    // Started directly, without öffnen(): only the start itself is tested, and no search follows.
    starten(QStringLiteral("SACHBEARBEITER"), {});
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}
