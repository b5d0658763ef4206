// SPDX-License-Identifier: GPL-3.0-or-later
// "Storno und Neuberechnung" and the interface output headless against the stand-in and its demo.
#include "ui_frm_dialog.h"
#include "ui_frm_storno.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_storno.h"
#include "dialogs/overviews/dispatch_log/schnittstelle_konverter.h"
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_storno.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/combo_box.h"
#include "testsupport/dokumenten_ordner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using versand::test::Versandprotokoll;
namespace D = framework::dialog::kalVORITesDialog;

/// The demo installation; on PostgreSQL when TESSARO_TEST_PG names a server.
class AufBeidenDatenbanken : public Versandprotokoll
{
protected:
    // The base fixture sets its options first; then the connection alone is replaced when the
    // environment variable is not empty. The new database's name is kept for TearDown.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandprotokoll::optionenAnpassen(o);
        if (!qEnvironmentVariable("TESSARO_TEST_PG").isEmpty()) {
            m_postgres = servertest::postgresTestDatenbank();
            o.verbindung = platform::server::Verbindung::postgres(m_postgres);
        }
    }
    void TearDown() override
    {
        // The base fixture is taken down before the database is removed, so nothing of it is still
        // to be closed when its database goes.
        Versandprotokoll::TearDown();
        if (!m_postgres.isEmpty())
            servertest::postgresTestDatenbankEntfernen(m_postgres);
    }
    // Stays empty unless a PostgreSQL database was created for this test.
    QString m_postgres;
};

// Drives the cancellation form through its widgets. The usual order is öffnenMitStorno(),
// ermitteln(), optionally ändern(), then a click on cmdBerechnen. Replies go into `antworten`
// before the click that raises the message, the texts shown are read from `meldungen` after it,
// and geschrieben() gives the messages that the run created.
class StornoTest : public AufBeidenDatenbanken
{
protected:
    /// Each test writes its comparison files into a documents folder of its own: the files are
    /// named by client, quarter and second, so tests running side by side would overwrite each
    /// other's. Without a documents folder the form falls back to the shared temporary folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_heim.isValid());
        ASSERT_TRUE(QDir(m_heim.path()).mkpath(QStringLiteral("Documents")));
        // The old value is saved before it is replaced; TearDown puts it back last, once nothing
        // of the fixture runs any more.
        m_altesHeim = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_heim.path()));
        // Redirected before the base SetUp, so whatever that starts already finds the test's own
        // folder.
        ASSERT_TRUE(m_dokumente.nach(m_heim.filePath(QStringLiteral("Documents"))));
        AufBeidenDatenbanken::SetUp();
    }
    void TearDown() override
    {
        // A test may have unloaded the form itself; the guarded pointer is null then.
        if (storno)
            platform::ui::Unload(storno);
        // Removing a file that is already gone just returns false.
        for (const QString& f : m_dateien)
            QFile::remove(f);
        AufBeidenDatenbanken::TearDown();
        qputenv("HOME", m_altesHeim);
    }
    // GoogleTest builds a new fixture object for each test, so each has its own folder, deleted
    // together with the object.
    QTemporaryDir m_heim;
    testsupport::DokumentenOrdner m_dokumente;
    QByteArray m_altesHeim;
    // Reads the client's number from a known demo case, so no test depends on the client's place
    // in the list.
    static QString mandantIK()
    {
        return wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'AO-STORNO-1'"));
    }
    /// The demo's invoices of the recalculation by invoice number → message number.
    static QMap<QString, qint32> rechnungen()
    {
        QMap<QString, qint32> m;
        // Only kind '02' is read, which leaves out the credit notes of kind '04', and the new
        // final invoices "NAO-R-…" do not match the pattern.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
            "SELECT r.\"RechnungsNr\", r.\"Nachricht\" FROM \"SegmentRechnung\" r JOIN \"Nachricht\" n ON "
            "n.\"Nummer\" = r.\"Nachricht\" WHERE r.\"RechnungsNr\" LIKE 'AO-R-%' AND r.\"RechnungsArt\" = "
            "'02' AND n.\"NachrichtenKennung\" = 'AMBO12'"));
        // The map is sorted by invoice number. Should a number occur twice, the message read last
        // is kept.
        while (q.next())
            m.insert(q.value(0).toString(), q.value(1).toInt());
        return m;
    }
    /// Opens the dispatch log and the cancellation form for the demo's client.
    void öffnenMitStorno(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        öffnen(benutzer);
        ASSERT_TRUE(form);
        ASSERT_FALSE(form->mnuStornoNeuberechnung->isVisible() && !form->mnuStornoNeuberechnung->isEnabled());
        const QString ik = mandantIK();
        int index = -1;
        // Starts at 1, because entry 0 stands for no client chosen; OhneMandantKeinFormular relies
        // on that.
        for (int i = 1; i < ui->cmbMandanten->ListCount(); ++i)
            if (ui->cmbMandanten->List(i).startsWith(ik))
                index = i;
        ASSERT_GT(index, 0) << ik.toStdString();
        ui->cmbMandanten->setListIndex(index);
        form->mnuStornoNeuberechnung->trigger();
        storno = form->StornoFormular();
        ASSERT_TRUE(storno);
        // A plain pointer into the form's own ui object: valid only while the form lives, and set
        // anew at each opening.
        su = storno->ui.get();
        // The dispatch log stays disabled while the cancellation form is open.
        EXPECT_FALSE(form->isEnabled());
        EXPECT_TRUE(storno->windowTitle().startsWith(QStringLiteral("Storno und Neuberechnung ") + ik));
    }
    /// Chooses the demo's quarter, limited to its invoices, and determines.
    void ermitteln()
    {
        const QDate tag = platform::server::stornoDemoZugangsTag();
        // Entry 0 means no quarter, so the quarters start at 1: May gives (5 - 1) / 3 + 1 = 2.
        su->cmbQuartal->setListIndex((tag.month() - 1) / 3 + 1);
        su->cmbJahr->setText(QString::number(tag.year()));
        QStringList n;
        for (qint32 z : rechnungen())
            n << QString::number(z);
        su->txtNachrichtenNummern->setText(n.join(QLatin1Char(',')));
        // Cleared right before the click, so the tests afterwards see only the messages of this
        // determination and of what follows it.
        meldungen.clear();
        su->cmdErmitteln->click();
    }
    // Looks for the fee code in column 1, from row 1 on since row 0 is the heading. -1 says that
    // the fee has no row, which some tests expect.
    int zeileVon(const QString& entgelt) const
    {
        for (int r = 1; r < su->grdEBM->Rows(); ++r)
            if (su->grdEBM->TextMatrix(r, 1) == entgelt)
                return r;
        return -1;
    }
    /// A new point value for 00031501 and the fee 00040001 of 10,00 added once after 00031102.
    void ändern()
    {
        // The search has to come first: it selects the fee's row and enables the fields for new
        // values. For this fee the point value can be entered and the amount cannot.
        su->txtEBMSuchen->setText(QStringLiteral("00031501"));
        su->cmbEBMSuchen->click();
        ASSERT_TRUE(su->txtPunktwert->isEnabled());
        EXPECT_FALSE(su->txtBetrag->isEnabled());
        su->txtPunktwert->setText(QStringLiteral("12"));
        su->cmdÜbernehmen->click();
        EXPECT_EQ(su->grdEBM->TextMatrix(zeileVon(QStringLiteral("00031501")), 7), QStringLiteral("12,000000"));
        su->txtENT_0->setText(QStringLiteral("00040001"));
        su->txtENT_3->setText(QStringLiteral("10"));
        su->txtENT_4->setText(QStringLiteral("1"));
        su->txtENT_5->setText(QStringLiteral("00031102"));
        // Sets the once mark, which shows up as "NE" in column 10.
        su->Check1->setValue(1);
        su->cmdZuordnen->click();
        // A new assignment is appended, so it is the last row.
        const int z = su->grdEBM->Rows() - 1;
        EXPECT_EQ(su->grdEBM->TextMatrix(z, 8), QStringLiteral("00031102"));
        EXPECT_EQ(su->grdEBM->TextMatrix(z, 4), QStringLiteral("10,00"));
        EXPECT_EQ(su->grdEBM->TextMatrix(z, 10), QStringLiteral("NE"));
    }
    /// The written messages of the main form's number box.
    QList<qint32> geschrieben() const
    {
        QList<qint32> l;
        // The box may put the numbers in brackets with commas between them; "(12,13)" gives 12 and
        // 13. Where a run writes pairs, the credit note comes directly before its final invoice.
        for (const QString& t :
            ui->txtNachrichtenNummern->Text().remove('(').remove(')').split(',', Qt::SkipEmptyParts))
            l << t.toInt();
        return l;
    }
    // The field name is put into the statement as it stands, so it has to be a literal column name
    // of the table. Amounts come back as text with a decimal comma.
    static QString rechnungsFeld(qint32 nachricht, const char* feld)
    {
        return wert(QStringLiteral("SELECT \"") + QString::fromUtf8(feld)
            + QStringLiteral("\" FROM \"SegmentRechnung\" WHERE \"Nachricht\" = ") + QString::number(nachricht));
    }
    // Notes a comparison file for TearDown. The path is empty when no file was written, and an
    // empty path is not noted.
    void merken(const QString& datei)
    {
        if (!datei.isEmpty())
            m_dateien << datei;
    }

    // Becomes null by itself when the form is destroyed, which is what TearDown tests.
    QPointer<versand::Storno> storno;
    Ui::Storno* su = nullptr;
    QStringList m_dateien;
};

TEST_F(StornoTest, QuartalUndJahrNoetig)
{
    öffnenMitStorno();
    su->cmbQuartal->setListIndex(1);
    // Replies are queued before the click, because the message comes up while the click is still
    // being handled.
    antworten = {framework::dialog::Antwort::OK};
    su->cmdErmitteln->click();
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Er wurde kein Quartal/Jahr ausgewählt"));
    EXPECT_FALSE(su->cmdBerechnen->isEnabled());
}

// A quarter without sent outpatient invoices says so and goes back to no quarter and year; the
// new values of a fee are refused with their texts.
TEST_F(StornoTest, OhneRechnungenImQuartalUndNeueWerteAbgewiesen)
{
    öffnenMitStorno();
    su->cmbQuartal->setListIndex(1);
    su->cmbJahr->setText(QStringLiteral("2014"));
    // Makes sure that the combo box took the typed year. Otherwise the click would fail on the
    // missing year and not on the empty quarter.
    ASSERT_EQ(su->cmbJahr->Text(), QStringLiteral("2014"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    su->cmdErmitteln->click();
    EXPECT_EQ(meldungen, QStringList {"Keine letzte versendete AMBO-Nachricht gefunden"});
    EXPECT_EQ(su->cmbQuartal->ListIndex(), 0);
    EXPECT_EQ(su->cmbJahr->ListIndex(), 0);
    EXPECT_FALSE(su->cmdBerechnen->isEnabled());

    // The failed search has reset quarter and year, so the second half chooses both again before
    // it looks for a fee.
    ermitteln();
    su->txtEBMSuchen->setText(QStringLiteral("00031102"));
    su->cmbEBMSuchen->click();
    ASSERT_TRUE(su->cmdÜbernehmen->isEnabled());
    // The search leaves the found fee as the current row; its column 5 is checked below.
    const int zeile = su->grdEBM->Row();
    // "12,5" is a number but no whole one and "12a" is no number at all, so each gets its own
    // text. Column 5 has to stay empty, as a refused value must not reach the grid.
    for (auto [punkte, meldung] :
        {std::pair {"12,5", "Punktzahl muss eine Ganzzahl sein"}, std::pair {"12a", "Punktzahl muss numerisch sein"}}) {
        su->txtPunktzahl->setText(QString::fromUtf8(punkte));
        su->txtPunktwert->setText(QString());
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        su->cmdÜbernehmen->click();
        EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(meldung)}) << punkte;
        EXPECT_EQ(su->grdEBM->TextMatrix(zeile, 5), QString()) << punkte;
    }
}

TEST_F(StornoTest, ErmittelnNimmtJeFallDieLetzteErfolgreicheRechnung)
{
    öffnenMitStorno();
    EXPECT_FALSE(su->frmNurStorno->isHidden()); // the administrator has the setting
    ermitteln();
    const QMap<QString, qint32> r = rechnungen();
    // Seven invoices go in and four are expected back. If the demo data changed, this stops the
    // test before the comparison of the names misleads.
    ASSERT_EQ(r.size(), 7);
    QStringList gefunden;
    // Message numbers depend on the database, so they are turned back into invoice numbers. An
    // unknown message would appear as an empty text and fail the comparison.
    for (const auto& n : storno->mNachrichtenNr)
        gefunden << r.key(n.nummer);
    // Sorted because the order of the determination is not what is tested here.
    gefunden.sort();
    // The older invoice of the case with two, the case with a refusing answer and the cancelled
    // one are left out.
    EXPECT_EQ(gefunden, (QStringList {"AO-R-0001", "AO-R-0002", "AO-R-0004", "AO-R-0006"}))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(storno->Kassen(), (QStringList {"109000093", "109100014"}));
    EXPECT_EQ(su->lstKKG->ListCount(), 2);
    // The deduction counts as a found fee but gets no row.
    EXPECT_TRUE(storno->Entgelte().contains(QStringLiteral("09200000")));
    EXPECT_EQ(zeileVon(QStringLiteral("09200000")), -1);
    EXPECT_GT(zeileVon(QStringLiteral("00031102")), 0);
    EXPECT_TRUE(su->cmdBerechnen->isEnabled());
    bild(QStringLiteral("dispatch_log_storno_main"));
    storno->show();
    storno->grab().save(QDir::tempPath() + QStringLiteral("/dispatch_log_storno.png"));
}

TEST_F(StornoTest, EingabenWerdenAbgewiesen)
{
    // Walks through the form from the search over the new point value and the assignment to the
    // run and the removal, with one refusal or more at each station.
    öffnenMitStorno();
    ermitteln();
    // Seven characters, one short of a complete fee code.
    su->txtEBMSuchen->setText(QStringLiteral("0003110"));
    antworten = {framework::dialog::Antwort::OK};
    su->cmbEBMSuchen->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Bitte die komplette 8-stellige Entgeltart eingeben"));
    su->txtEBMSuchen->setText(QStringLiteral("00031102"));
    su->cmbEBMSuchen->click();
    const struct
    {
        const char* punktwert;
        const char* meldung;
    } punktwerte[] = {{"150", "Punktwert muss in Cent angegeben werden"}, {"abc", "Punktwert muss numerisch sein"}};
    // "150" is numeric and is still refused, with the text about cents, while ändern() enters "12"
    // and is accepted.
    for (const auto& p : punktwerte) {
        antworten = {framework::dialog::Antwort::OK};
        su->txtPunktwert->setText(QString::fromUtf8(p.punktwert));
        su->cmdÜbernehmen->click();
        EXPECT_EQ(meldungen.last(), QString::fromUtf8(p.meldung)) << p.punktwert;
    }
    const struct
    {
        const char* anzahl;
        const char* meldung;
    } anzahlen[] = {{"", "Anzahl fehlt"}, {"1x", "Anzahl muss numerisch sein"}};
    su->txtENT_0->setText(QStringLiteral("00040001"));
    su->txtENT_3->setText(QStringLiteral("10"));
    su->txtENT_5->setText(QStringLiteral("00031102"));
    // Taken before the refused attempts, so the comparison after the loop shows that none of them
    // added a row.
    const int zeilen = su->grdEBM->Rows();
    for (const auto& a : anzahlen) {
        su->txtENT_4->setText(QString::fromUtf8(a.anzahl));
        antworten = {framework::dialog::Antwort::OK};
        su->cmdZuordnen->click();
        EXPECT_EQ(meldungen.last(), QString::fromUtf8(a.meldung)) << a.anzahl;
    }
    EXPECT_EQ(su->grdEBM->Rows(), zeilen);
    // A count "x" is taken by the assignment but refused by the run before anything is written.
    su->txtENT_4->setText(QStringLiteral("x"));
    // The other fields still hold their values from the refused attempts; only the count differs.
    su->cmdZuordnen->click();
    EXPECT_EQ(su->grdEBM->Rows(), zeilen + 1);
    // The number of messages before the run. It has to be the same after the refusal, which shows
    // that no invoice was written before the counts were checked.
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    // "Ja" answers the question before the run, "OK" the refusal.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    su->cmdBerechnen->click();
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral("keine Anzahl in Ziffern")))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);
    // Removing it: the row must be an assignment.
    su->grdEBM->setRow(zeilen);
    // The heading counts as a row, so the old row count is at the same time the index of the row
    // added last.
    su->cmdLöschen->click();
    EXPECT_EQ(su->grdEBM->Rows(), zeilen);
    // Row 2 holds a fee that was found, not an assignment, so it cannot be removed.
    su->grdEBM->setRow(2);
    antworten = {framework::dialog::Antwort::OK};
    su->cmdLöschen->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Keine Zuordnung"));
}

// Every check of an assignment with its text, in the form's order; a refused one adds no row,
// points and amount together take the points after a note, and a row edited is written back.
TEST_F(StornoTest, ZuordnungenJedePruefungUndDasBearbeiten)
{
    öffnenMitStorno();
    ermitteln();
    // One attempt: the six input fields in the order of the form and the text expected. The text
    // stays empty for input that is accepted.
    struct Fall
    {
        const char* entgelt;
        const char* punkte;
        const char* punktwert;
        const char* betrag;
        const char* anzahl;
        const char* zuordnung;
        const char* meldung;
    };
    // Each case breaks one rule and keeps the other fields acceptable, so the message has to come
    // from that one check.
    const Fall fälle[] = {
        {"0004000", "", "", "10", "1", "00031102", "Entgelt muss 8-stellig und alphanumerisch sein"},
        {"0004000-", "", "", "10", "1", "00031102", "Entgelt muss 8-stellig und alphanumerisch sein"},
        {"00040001", "12a", "9,5", "", "1", "00031102", "Punktzahl muss numerisch sein"},
        {"00040001", "12", "abc", "", "1", "00031102", "Punktwert muss numerisch sein"},
        {"00040001", "12", "150", "", "1", "00031102", "Punktwert muss in Cent angegeben werden"},
        {"00040001", "", "", "zehn", "1", "00031102", "Betrag muss numerisch sein"},
        {"00040001", "", "", "10", "", "00031102", "Anzahl fehlt"},
        {"00040001", "", "", "10", "2y", "00031102", "Anzahl muss numerisch sein"},
        {"00040001", "", "", "10", "1", "0003110", "Entgelt muss 8-stellig und alphanumerisch sein"},
        {"00040001", "12", "", "", "1", "00031102", "Es muss Punktzahl und Punktwert angegeben werden"},
        {"00040001", "", "9,5", "", "1", "00031102", "Es muss Punktzahl und Punktwert angegeben werden"},
        {"00040001",
            "",
            "",
            "",
            "1",
            "00031102",
            "Es muss entweder Punktzahl und Punktwert oder ein Betrag angegeben werden"},
    };
    platform::ui::Grid* g = su->grdEBM;
    const int zeilen = g->Rows();
    // Fills all six fields each time, so nothing is left over from the case before.
    const auto eingeben = [this](const Fall& f) {
        su->txtENT_0->setText(QString::fromUtf8(f.entgelt));
        su->txtENT_1->setText(QString::fromUtf8(f.punkte));
        su->txtENT_2->setText(QString::fromUtf8(f.punktwert));
        su->txtENT_3->setText(QString::fromUtf8(f.betrag));
        su->txtENT_4->setText(QString::fromUtf8(f.anzahl));
        su->txtENT_5->setText(QString::fromUtf8(f.zuordnung));
    };
    for (const Fall& f : fälle) {
        eingeben(f);
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        su->cmdZuordnen->click();
        // Compares the whole list and not just its last entry: one refusal gives exactly one
        // message, and no later check reports as well.
        EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(f.meldung)}) << f.entgelt << " " << f.meldung;
        EXPECT_EQ(g->Rows(), zeilen) << f.meldung;
    }
    // Points, point value and amount: the amount is ignored after a note; "x" counts and "NE".
    eingeben({"00040001", "12", "9,5", "10", "x", "00031102", ""});
    su->Check1->setValue(1);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    su->cmdZuordnen->click();
    // This message is a note and no refusal: the row is added all the same, with points and point
    // value.
    EXPECT_EQ(meldungen, QStringList {"Betrag wird ignoriert und aus Punktzahl und Punktwert berechnet"});
    ASSERT_EQ(g->Rows(), zeilen + 1);
    // The old row count is the index of the new row, and column 0 shows the same number.
    const int neu = zeilen;
    EXPECT_EQ(g->TextMatrix(neu, 0), QString::number(neu));
    EXPECT_EQ(g->TextMatrix(neu, 1), "00040001");
    EXPECT_EQ(g->TextMatrix(neu, 2), "12");
    // The typed "9,5" is shown with six decimals.
    EXPECT_EQ(g->TextMatrix(neu, 3), "9,500000");
    EXPECT_EQ(g->TextMatrix(neu, 8), "00031102");
    EXPECT_EQ(g->TextMatrix(neu, 9), "x");
    EXPECT_EQ(g->TextMatrix(neu, 10), "NE");
    // After an accepted assignment the fields and the once mark are cleared for the next one.
    EXPECT_EQ(su->txtENT_0->Text(), "");
    EXPECT_EQ(su->Check1->Value(), 0);
    // A double click on the row brings it back into the fields; saving writes the same row.
    g->setRow(neu);
    // Raises the grid's signal directly, so the test needs no mouse position.
    Q_EMIT g->DblClick();
    EXPECT_EQ(su->txtENT_0->Text(), "00040001");
    EXPECT_EQ(su->txtENT_4->Text(), "x");
    EXPECT_EQ(su->Check1->Value(), 1);
    su->txtENT_4->setText(QStringLiteral("3"));
    su->Check1->setValue(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    su->cmdZuordnen->click();
    // The count of rows is unchanged: saving has overwritten the row that was brought back and not
    // added a second one. Its empty column 10 shows that the once mark was taken off.
    EXPECT_EQ(g->Rows(), zeilen + 1);
    EXPECT_EQ(g->TextMatrix(neu, 9), "3");
    EXPECT_EQ(g->TextMatrix(neu, 10), "");
    // Row 1 is no assignment to remove.
    g->setRow(1);
    antworten = {framework::dialog::Antwort::OK};
    su->cmdLöschen->click();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Keine markierte Zuordnung"));
    EXPECT_EQ(g->Rows(), zeilen + 1);
}

TEST_F(StornoTest, EigenerLaufSchreibtGutschriftUndSchlussrechnung)
{
    öffnenMitStorno();
    ermitteln();
    // One changed point value and one fee added once, so the amounts below cover both ways in
    // which a new total comes about.
    ändern();
    storno->show();
    storno->grab().save(QDir::tempPath() + QStringLiteral("/dispatch_log_storno_edit.png"));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    su->cmdBerechnen->click();
    // Noted straight after the run and before the first check that can end the test, so the file
    // is removed in that case too.
    merken(storno->Vergleichsdatei());
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Es wurden 4 Gutschriften(")))
        << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral(" und 4 Schlussrechnungen(")))
        << meldungen.last().toStdString();
    const QList<qint32> neu = geschrieben();
    // Four credit notes and four final invoices.
    ASSERT_EQ(neu.size(), 8);
    const QMap<QString, qint32> r = rechnungen();
    // The first invoice: 259,83; a new point value (+6,36), the added fee (+10,00), the deduction 0,41.
    const qint32 gutschrift = neu[0], schluss = neu[1];
    EXPECT_EQ(rechnungsFeld(gutschrift, "RechnungsArt"), QStringLiteral("04"));
    EXPECT_EQ(rechnungsFeld(gutschrift, "RechnungsNr"), QStringLiteral("AO-R-0001"));
    // The credit note keeps the number and the amount of the invoice it cancels; only its kind and
    // running number change.
    EXPECT_EQ(rechnungsFeld(gutschrift, "Rechnungsbetrag"), QStringLiteral("259,83"));
    EXPECT_EQ(rechnungsFeld(schluss, "RechnungsArt"), QStringLiteral("02"));
    // The form's default settings put an "N" in front of the number.
    EXPECT_EQ(rechnungsFeld(schluss, "RechnungsNr"), QStringLiteral("NAO-R-0001"));
    // 259,83 + 6,36 + 10,00 = 276,19. The deduction is 0.025 × 16,36 = 0,409, rounded to 0,41,
    // which leaves 275,78.
    EXPECT_EQ(rechnungsFeld(schluss, "Rechnungsbetrag"), QStringLiteral("275,78"));
    const auto laufend = [](qint32 n) {
        return wert(QStringLiteral("SELECT \"LaufendeNummer\" FROM \"SegmentFunktion\" WHERE \"Nachricht\" = ")
            + QString::number(n));
    };
    // The pair takes consecutive running numbers, the credit note first.
    EXPECT_EQ(laufend(gutschrift), QStringLiteral("02"));
    EXPECT_EQ(laufend(schluss), QStringLiteral("03"));
    // The final invoice names the credit note's message as the one whose dispatch it waits for.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtVersandAbwarten\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                  + QString::number(schluss)),
        QString::number(gutschrift));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                  + QString::number(schluss)),
        QStringLiteral("M"));
    // Exactly one added line, as the assignment carries the once mark.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"SegmentEntgeltAmbulanteOP\" WHERE \"Nachricht\" = ")
                  + QString::number(schluss) + QStringLiteral(" AND \"Entgeltart\" = '00040001'")),
        QStringLiteral("1"));
    // The deduction line has grown by the same 0,41 that was taken off the total: 2,31 + 0,41 =
    // 2,72.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Entgeltbetrag\" FROM \"SegmentEntgeltAmbulanteOP\" WHERE \"Nachricht\" = ")
                  + QString::number(schluss) + QStringLiteral(" AND \"Entgeltart\" = '09200000'")),
        QStringLiteral("2,72"));
    Q_UNUSED(r);
    // The form is reset; the comparison file holds both tables.
    EXPECT_EQ(su->cmbQuartal->ListIndex(), 0);
    EXPECT_TRUE(su->optKKG_0->Value());
    QFile vergleich(storno->Vergleichsdatei());
    ASSERT_TRUE(vergleich.open(QIODevice::ReadOnly)) << storno->Vergleichsdatei().toStdString();
    // The path shows that the redirected documents folder was used and not the shared temporary
    // one.
    EXPECT_TRUE(storno->Vergleichsdatei().startsWith(m_heim.path())) << storno->Vergleichsdatei().toStdString();
    const QString inhalt = QString::fromLocal8Bit(vergleich.readAll());
    // Both tables as the dump of their one-array form, without a closing line end.
    const qsizetype geändert = inhalt.indexOf(QStringLiteral("\r\nGeändert\r\nArray(0 To "));
    // Has to be greater than 0, since the table of found fees comes first. It is an ASSERT because
    // the position is used to cut the text below.
    ASSERT_GT(geändert, 0) << inhalt.left(400).toStdString();
    EXPECT_TRUE(inhalt.startsWith(QStringLiteral("Ermittelt\r\nArray(0 To "))) << inhalt.left(200).toStdString();
    EXPECT_TRUE(inhalt.mid(geändert).contains(QStringLiteral("\"00031501\""))) << inhalt.mid(geändert).toStdString();
    EXPECT_FALSE(inhalt.endsWith(QStringLiteral("\r\n")));
}

TEST_F(StornoTest, FehlerBeimDrittenLaesstNurGanzePaareUndZweiterLaufUeberspringt)
{
    // The dialect decides how the disturbance is set up and taken down again.
    const bool sqlite = platform::server::Server::instanz().db().dialekt() == platform::server::Dialekt::SQLite;
    öffnenMitStorno();
    ermitteln();
    ändern();
    // The final invoice of the third invoice (in number order) cannot be written.
    if (sqlite) {
        // SQLite takes condition and abort within the trigger itself.
        abfrage(
            QStringLiteral("CREATE TRIGGER stoerung BEFORE INSERT ON \"SegmentRechnung\" WHEN NEW.\"RechnungsNr\" = "
                           "'NAO-R-0004' BEGIN SELECT RAISE(ABORT, 'Störung beim Schreiben'); END"));
    } else {
        // PostgreSQL needs a function for the trigger to call; the function lets every other row
        // pass by returning NEW.
        abfrage(QStringLiteral("CREATE FUNCTION stoerung() RETURNS trigger AS $$ BEGIN IF NEW.\"RechnungsNr\" = "
                               "'NAO-R-0004' THEN RAISE EXCEPTION 'Störung beim Schreiben'; END IF; RETURN NEW; END $$ "
                               "LANGUAGE plpgsql"));
        abfrage(QStringLiteral("CREATE TRIGGER stoerung BEFORE INSERT ON \"SegmentRechnung\" FOR EACH ROW EXECUTE "
                               "FUNCTION stoerung()"));
    }
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    su->cmdBerechnen->click();
    merken(storno->Vergleichsdatei());
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Neuberechung Error: ")))
        << meldungen.join('|').toStdString();
    // The error text names the step that failed, here the writing of the new invoice.
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral("Neue Rech schreiben")));
    // AO-R-0001 and AO-R-0002 are complete, which makes two pairs. The run stops at the third
    // invoice.
    EXPECT_EQ(geschrieben().size(), 4);
    // The text ends inside an open quotation mark; each use appends the invoice number and the
    // closing mark.
    const QString gutschriften
        = QStringLiteral("SELECT COUNT(*) FROM \"SegmentRechnung\" r JOIN \"Nachricht\" n ON n.\"Nummer\" = "
                         "r.\"Nachricht\" WHERE r.\"RechnungsArt\" = '04' AND n.\"NachrichtStatus\" = 'M' AND "
                         "r.\"RechnungsNr\" = '");
    // The credit note of the failed invoice must not remain on its own: a pair is written
    // completely or not at all.
    EXPECT_EQ(wert(gutschriften + QStringLiteral("AO-R-0004'")), QStringLiteral("0"));
    EXPECT_EQ(wert(gutschriften + QStringLiteral("AO-R-0001'")), QStringLiteral("1"));
    // Has to go before the second run, which would otherwise fail at the same invoice again.
    // PostgreSQL wants the table named as well.
    abfrage(sqlite ? QStringLiteral("DROP TRIGGER stoerung")
                   : QStringLiteral("DROP TRIGGER stoerung ON \"SegmentRechnung\""));

    // The second run finds the invoices not done yet only and cancels each once.
    ermitteln();
    // AO-R-0004 and AO-R-0006 are left, as the first two were dealt with by the first run.
    EXPECT_EQ(storno->mNachrichtenNr.size(), 2) << meldungen.join('|').toStdString();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    // Set here and in the other runs that enter no changed fees; the runs after ändern() leave it
    // alone.
    su->chkMitOhne->setValue(1);
    su->cmdBerechnen->click();
    merken(storno->Vergleichsdatei());
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Es wurden 2 Gutschriften(")))
        << meldungen.join('|').toStdString();
    // Still one: the second run has not cancelled the finished invoice again.
    EXPECT_EQ(wert(gutschriften + QStringLiteral("AO-R-0001'")), QStringLiteral("1"));
    EXPECT_EQ(wert(gutschriften + QStringLiteral("AO-R-0004'")), QStringLiteral("1"));
}

TEST_F(StornoTest, NurStornoUndNurNeuberechnung)
{
    // One row per mode, with the kind, the running number and the closing text expected. Without
    // changed fees both modes come to the same 871,05, since the new invoices repeat the old
    // amounts.
    const struct
    {
        int modus; ///< 1 "Storno", 2 "Nur Neuberechnung"
        const char* art;
        const char* laufend;
        const char* summe;
    } fälle[] = {{1, "04", "02", "Es wurden 4 Gutschriften(871,05 EURO) und 0 Schlussrechnungen(0,00 EURO) erzeugt"},
        {2, "02", "03", "Es wurden 0 Gutschriften(0,00 EURO) und 4 Schlussrechnungen(871,05 EURO) erzeugt"}};
    for (const auto& f : fälle) {
        // Each pass opens the dialogs anew, because the end of the pass before has closed them.
        öffnenMitStorno();
        ermitteln();
        (f.modus == 1 ? su->chkNurStorno_1 : su->chkNurStorno_2)->setValue(true);
        su->chkMitOhne->setValue(1);
        antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
        su->cmdBerechnen->click();
        merken(storno->Vergleichsdatei());
        EXPECT_EQ(meldungen.last(), QString::fromUtf8(f.summe));
        const QList<qint32> neu = geschrieben();
        // Four messages and not eight, as each mode writes only one half of every pair.
        ASSERT_EQ(neu.size(), 4) << meldungen.join('|').toStdString();
        for (qint32 n : neu) {
            EXPECT_EQ(rechnungsFeld(n, "RechnungsArt"), QString::fromUtf8(f.art)) << f.modus;
            EXPECT_EQ(wert(QStringLiteral("SELECT \"LaufendeNummer\" FROM \"SegmentFunktion\" WHERE \"Nachricht\" = ")
                          + QString::number(n)),
                QString::fromUtf8(f.laufend))
                << f.modus;
        }
        // The cancellation form is closed before the dispatch log to which it belongs.
        platform::ui::Unload(storno);
        this->schließen();
        // The next mode on the invoices as the demo has them.
        abfrage(QStringLiteral("DELETE FROM \"Nachricht\" WHERE \"Nummer\" >= ") + QString::number(neu.first()));
        // Opens and determines once more to show that the deletion has restored the starting
        // point: all four invoices are found again before the next mode runs.
        öffnenMitStorno();
        ermitteln();
        ASSERT_EQ(storno->mNachrichtenNr.size(), 4);
        platform::ui::Unload(storno);
        this->schließen();
    }
}

TEST_F(StornoTest, ErsteVersendeteUeberspringtDieSchonStornierte)
{
    öffnenMitStorno();
    // Switches the choice from the newest invoice of a case to its oldest. It has to be set before
    // ermitteln(), which clicks the button that evaluates it.
    su->Option1_1->setValue(true);
    ermitteln();
    const QMap<QString, qint32> r = rechnungen();
    QStringList gefunden;
    for (const auto& n : storno->mNachrichtenNr)
        gefunden << r.key(n.nummer);
    gefunden.sort();
    // Per case the oldest invoice, without the tests of the newest.
    EXPECT_EQ(gefunden, (QStringList {"AO-R-0001", "AO-R-0002", "AO-R-0003", "AO-R-0005", "AO-R-0006", "AO-R-0007"}));
    su->chkMitOhne->setValue(1);
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    su->cmdBerechnen->click();
    merken(storno->Vergleichsdatei());
    // The invoice with a credit note of its number after it is left.
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Es wurden 5 Gutschriften(")))
        << meldungen.join('|').toStdString();
    // AO-R-0003 is followed by the sent AO-R-0004 of running number 01: the credit note gets 02.
    const QList<qint32> neu = geschrieben();
    // Six invoices were found and one is skipped, so five pairs are written.
    ASSERT_EQ(neu.size(), 10);
    // Without this flag the loop would pass unnoticed if no message carried the number.
    bool gesehen = false;
    for (qint32 n : neu)
        if (rechnungsFeld(n, "RechnungsNr") == QLatin1String("AO-R-0003")) {
            gesehen = true;
            EXPECT_EQ(wert(QStringLiteral("SELECT \"LaufendeNummer\" FROM \"SegmentFunktion\" WHERE \"Nachricht\" = ")
                          + QString::number(n)),
                QStringLiteral("02"));
        }
    EXPECT_TRUE(gesehen);
}

TEST_F(StornoTest, AuftragMitDenPostenUndDerAnmeldungDerSitzung)
{
    // With this setting the button plans a job for the server instead of calculating in the
    // dialog. It is set before the forms are opened.
    abfrage(QStringLiteral(
        "UPDATE \"Einstellung\" SET \"Wert\" = 'True' WHERE \"Kennung\" = '3011_Neuberechnung_Service'"));
    öffnenMitStorno();
    ermitteln();
    ändern();
    // Planning must not write any message, so this count has to be the same afterwards.
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    su->cmdBerechnen->click();
    merken(storno->Vergleichsdatei());
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("StornoNeuberechnung ")))
        << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral(" eingeplant IK:") + mandantIK()));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);
    const QString service
        = wert(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'StornoNeuberechnung'"));
    // The highest number is the job just planned, as this test plans only one for the service.
    const qint32 nummer
        = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Auftrag\" WHERE \"Service\" = ") + service).toInt();
    ASSERT_GT(nummer, 0);
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"Priorität\" FROM \"Auftrag\" WHERE \"Nummer\" = ") + QString::number(nummer)),
        "4");
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Timeout\" FROM \"Auftrag\" WHERE \"Nummer\" = ") + QString::number(nummer)),
        "9000");
    platform::automation::Args a;
    // Both arguments are marked with true because they are read back after the call; the parameter
    // list is then in named[1].
    a.name(QStringLiteral("Nummer"), Variant(nummer), true).name(QStringLiteral("Parameter"), Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Auftrag")),
        QStringLiteral("AuftragLesen"),
        platform::automation::InvokeKind::Method,
        a);
    // Element 0 of the outer array is only a filler; the job's list lies in element 1.
    const Variant liste = a.named[1].value.asArray().at(1);
    ASSERT_TRUE(liste.isArray());
    const SafeArray& p = liste.asArray();
    EXPECT_EQ(p.lowerBound(), -2);
    QStringList posten;
    // The texts checked below start at index 5. Index 4 holds the options of the form, joined by
    // "%%%", and is compared separately.
    for (qint32 i = 5; i <= p.upperBound(); ++i)
        posten << platform::automation::toText(p.at(i));
    EXPECT_EQ(platform::automation::toText(p.at(4)), QStringLiteral("N%%%1%%%0%%%1%%%1%%%%%%False"));
    // Values that were not entered stay as empty places between the separators, so the later ones
    // keep their position: fee, points, amount, point value.
    EXPECT_TRUE(posten.contains(QStringLiteral("EBM:%%%00031501%%%%%%%%%12,000000")));
    // The same order as in the assignment table: fee, points, point value, amount, count, once
    // mark, existing fee.
    EXPECT_TRUE(posten.contains(QStringLiteral("ZUOR:%%%00040001%%%%%%%%%10,00%%%1%%%NE%%%00031102")))
        << posten.join('|').toStdString();
    // One entry for each invoice determined, and below one for each of the two funds.
    EXPECT_EQ(posten.filter(QStringLiteral("NACH:")).size(), 4);
    EXPECT_EQ(posten.filter(QStringLiteral("KKG:")).size(), 2);
    EXPECT_EQ(posten.last(), QStringLiteral("BENUTZER:ADMIN"));
}

TEST_F(StornoTest, AuftragOhneRechtAbgewiesenUndBenutzerAusDerSitzung)
{
    const QString service = QStringLiteral("StornoNeuberechnung");
    // Writes a job straight through the server object, without the form, with a user name of the
    // caller's choice in the list. It needs an open session, so it is called only after öffnen().
    const auto schreiben = [&](const QString& benutzer) {
        const qint32 nr
            = wert(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = '") + service + "'").toInt();
        // The list starts at -2, as do the lists that the form plans; the entries for the service
        // begin at 1.
        SafeArray liste(-2, 2);
        liste.set(-2, Variant(QString()));
        liste.set(-1, Variant(QStringLiteral("0")));
        liste.set(0, Variant::null());
        liste.set(1, Variant(false));
        liste.set(2, Variant(QStringLiteral("BENUTZER:") + benutzer));
        platform::automation::Args a;
        a.name(QStringLiteral("Parameter"), Variant(SafeArray::of({Variant::null(), Variant(liste)})))
            .name(QStringLiteral("Service"), Variant(nr))
            .name(QStringLiteral("Priorität"), Variant(4))
            .name(QStringLiteral("Nummer"), Variant(0), true);
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Auftrag")),
            QStringLiteral("AuftragSchreiben"),
            platform::automation::InvokeKind::Method,
            a);
        // The job number is the last argument named and comes back through it.
        return platform::automation::toLong(a.named.back().value);
    };
    öffnen(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    // The menu entry is hidden for this user, which covers the way through the form.
    EXPECT_FALSE(form->mnuStornoNeuberechnung->isVisible());
    // The server object refuses the job by itself. The name "ADMIN" in the list does not help,
    // since the user of the session is the one that counts.
    EXPECT_THROW(schreiben(QStringLiteral("ADMIN")), platform::automation::AutomationError);
}

TEST_F(StornoTest, AuftragNenntDieAnmeldungWasAuchBenutzerSagt)
{
    öffnen();
    ASSERT_TRUE(form);
    const qint32 nr
        = wert(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'StornoNeuberechnung'")).toInt();
    SafeArray liste(-2, 1);
    liste.set(-2, Variant(QString()));
    liste.set(-1, Variant(QStringLiteral("0")));
    liste.set(0, Variant::null());
    // Names a user other than the one logged in, which the server object is expected to replace.
    liste.set(1, Variant(QStringLiteral("BENUTZER:WARTUNG")));
    platform::automation::Args a;
    a.name(QStringLiteral("Parameter"), Variant(SafeArray::of({Variant::null(), Variant(liste)})))
        .name(QStringLiteral("Service"), Variant(nr))
        .name(QStringLiteral("Nummer"), Variant(0), true);
    const auto auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
    platform::automation::invoke(
        auftrag, QStringLiteral("AuftragSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::Args l;
    // The number returned by the writing call is handed on to read the same job again.
    l.name(QStringLiteral("Nummer"), a.named.back().value, true).name(QStringLiteral("Parameter"), Variant(), true);
    platform::automation::invoke(auftrag, QStringLiteral("AuftragLesen"), platform::automation::InvokeKind::Method, l);
    const SafeArray& p = l.named[1].value.asArray().at(1).asArray();
    // The last entry now names the user of the session: the entry sent along was not kept.
    EXPECT_EQ(platform::automation::toText(p.at(p.upperBound())), QStringLiteral("BENUTZER:ADMIN"));
}

TEST_F(StornoTest, OhneMandantKeinFormular)
{
    öffnen();
    ASSERT_TRUE(form);
    // Entry 0 is no client, so the menu entry answers with a message and creates no form.
    ui->cmbMandanten->setListIndex(0);
    antworten = {framework::dialog::Antwort::OK};
    form->mnuStornoNeuberechnung->trigger();
    EXPECT_EQ(meldungen.last(), QStringLiteral("Sie haben keinen Mandanten ausgewählt!"));
    EXPECT_FALSE(form->StornoFormular());
}

// Tests the interface output of the dispatch log. Choosing an entry in cmbVerfahren starts the
// output at once, so the replies have to be queued before that.
class AusgabeTest : public AufBeidenDatenbanken
{
protected:
    void TearDown() override
    {
        // The path is asked from the form, so this has to happen before the base fixture is taken
        // down.
        if (form && !form->AusgabeDatei().isEmpty())
            QFile::remove(form->AusgabeDatei());
        AufBeidenDatenbanken::TearDown();
    }
    void vorbereiten()
    {
        öffnen();
        ASSERT_TRUE(form);
        // Points the installation folder to the test's own directory, where the procedure files
        // lie below "server/". The value ends with a slash and is set before the output panel
        // opens.
        D::ClntKonfig->setzen(
            QStringLiteral("InstallationsVerzeichnis"), Variant(m_ordner.filePath(QStringLiteral("server")) + "/"));
        suchen(QStringLiteral("§301 Abs 1 SGB V"));
        // More than the heading row: the output of a page needs messages on it.
        ASSERT_GT(ui->grdNachrichten->Rows(), 1);
        ASSERT_TRUE(form->SchnittstelleAusgeben()) << meldungen.join('|').toStdString();
        EXPECT_FALSE(form->frmAusgabeAusDB->isHidden());
        // Drops what the search and the panel reported, so the first message a test finds belongs
        // to the output.
        meldungen.clear();
    }
};

TEST_F(AusgabeTest, SeiteMitUmschlagInEinemAufruf)
{
    vorbereiten();
    EXPECT_EQ(form->cmbVerfahren->List(1), QStringLiteral("§301 Abs 1 SGB V; E"));
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(1);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Ausgabe Beendet")) << meldungen.join('|').toStdString();
    // The whole page goes to the converter in a single call; ArtXEinAufrufJeNachricht shows the
    // other case.
    EXPECT_EQ(form->AusgabeAufrufe(), 1);
    QFile f(form->AusgabeDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << form->AusgabeDatei().toStdString();
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("UNH+"))) << text.left(300).toStdString();
    // The envelope header names each message by type, version, release and agency.
    static const QRegularExpression unh(
        QStringLiteral("^UNH\\+[^+']+\\+([^:+']+)(:[^:+']*)*'"), QRegularExpression::MultilineOption);
    int köpfe = 0;
    for (auto m = unh.globalMatch(text); m.hasNext(); ++köpfe) {
        const QString zeile = m.next().captured(0);
        // The third part between plus signs is the message identifier. The closing apostrophe is
        // cut off before it is split into components.
        const QStringList kennung
            = platform::server::edifact::komponenten(zeile.section(QLatin1Char('+'), 2, 2).chopped(1));
        // Four components, none of them empty.
        EXPECT_TRUE(kennung.size() == 4 && !kennung.contains(QString())) << zeile.toStdString();
    }
    // A file without any header would pass the loop without a single check.
    EXPECT_GT(köpfe, 0);
    EXPECT_TRUE(QFileInfo(form->AusgabeDatei())
                    .fileName()
                    .startsWith(QStringLiteral("KALVORI Ausgabe VP im §301 Abs 1 SGB V vom ")));
    bild(QStringLiteral("dispatch_log_ausgabe"));
}

// Without rows on the page the output takes the search's messages from memory, without an
// envelope; with none at all it still loads the procedure and reports the end.
TEST_F(AusgabeTest, OhneSeiteAusDemSpeicherOhneUmschlag)
{
    öffnen();
    ASSERT_TRUE(form);
    D::ClntKonfig->setzen(
        QStringLiteral("InstallationsVerzeichnis"), Variant(m_ordner.filePath(QStringLiteral("server")) + "/"));
    // Chooses the procedure without searching, so the page has no rows.
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    ASSERT_TRUE(form->SchnittstelleAusgeben()) << meldungen.join('|').toStdString();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(1);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Ausgabe Beendet")) << meldungen.join('|').toStdString();
    EXPECT_EQ(form->AusgabeAufrufe(), 1);
    // The converter appends to its file, so the first output is removed before the second is made
    // and its lines are counted.
    QFile::remove(form->AusgabeDatei());

    QList<qint32> nummern;
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral(
            "SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
            "n.\"NachrichtenTypVariante\" JOIN \"GesetzesVorlage\" g ON g.\"Nummer\" = v.\"GesetzesVorlage\" "
            "WHERE g.\"Name\" = ? ORDER BY n.\"Nummer\""),
        {QStringLiteral("§301 Abs 1 SGB V")});
    // Two messages are enough to see that each gets its own separator line.
    while (q.next() && nummern.size() < 2)
        nummern << q.value(0).toInt();
    ASSERT_EQ(nummern.size(), 2);
    // Puts the numbers into the form's search result directly; the page itself stays empty.
    form->SuchergebnisSetzen(nummern);
    // Goes back to entry 0 first, so that choosing entry 1 is a change again and starts a new
    // output.
    form->cmbVerfahren->setListIndex(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(1);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Ausgabe Beendet")) << meldungen.join('|').toStdString();
    // Again 1 and not 2: the count belongs to the latest output alone.
    EXPECT_EQ(form->AusgabeAufrufe(), 1);
    QFile f(form->AusgabeDatei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << form->AusgabeDatei().toStdString();
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text.count(QStringLiteral("----- ")), 2) << text.left(300).toStdString();
    // Header and trailer are left out in this case, so the file holds only the segments of the
    // messages.
    EXPECT_FALSE(text.contains(QStringLiteral("UNH+"))) << text.left(300).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("UNT+"))) << text.left(300).toStdString();
}

TEST_F(AusgabeTest, ArtXEinAufrufJeNachricht)
{
    // Changes the kind in both tables, so procedure and converter entry still match. It has to
    // happen before vorbereiten(), which fills the list of procedures.
    abfrage(QStringLiteral("UPDATE \"Verfahren\" SET \"Typ\" = 'X' WHERE \"Kennung\" = '301'"));
    abfrage(QStringLiteral("UPDATE \"VerfahrenTyp\" SET \"Typ\" = 'X' WHERE \"Typ\" = 'E'"));
    vorbereiten();
    // The procedures come in the database's order, which an update changes on PostgreSQL.
    int eintrag = -1;
    for (int i = 0; i < form->cmbVerfahren->ListCount(); ++i)
        if (form->cmbVerfahren->List(i) == QStringLiteral("§301 Abs 1 SGB V; X"))
            eintrag = i;
    // Entry 0 is no procedure, and -1 would mean that the changed kind did not reach the list.
    ASSERT_GT(eintrag, 0);
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(eintrag);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Ausgabe Beendet")) << meldungen.join('|').toStdString();
    // One call per message; the heading row is taken off the count.
    EXPECT_EQ(form->AusgabeAufrufe(), ui->grdNachrichten->Rows() - 1);
}

TEST(TextKonverter, SegmenteDurchDenSchreiberMitSegmentzahl)
{
    namespace edifact = platform::server::edifact;
    // The converter needs neither form nor server, so this test works with plain files in a folder
    // of its own.
    QTemporaryDir ordner;
    QFile vrf(ordner.filePath(QStringLiteral("p.Vrf")));
    ASSERT_TRUE(vrf.open(QIODevice::WriteOnly));
    // The converter takes the first line, trimmed, as the procedure's name for its separator
    // lines.
    vrf.write("P301\n");
    vrf.close();
    const std::unique_ptr<versand::Konverter> k = versand::KonverterErzeugen(versand::TextKonverterName);
    ASSERT_TRUE(k);
    k->VerfahrenLaden(vrf.fileName());
    // Builds a segment as the server delivers it: element 0 a key, element 1 the tag, the values
    // from element 2 on.
    const auto segment = [](std::initializer_list<QString> werte) {
        std::vector<Variant> v;
        for (const QString& w : werte)
            v.emplace_back(w);
        return Variant(SafeArray::of(std::move(v)));
    };
    // One message with header, a group with another group inside it, and a trailer. The trailer's
    // count is left empty, because the converter has to fill it in.
    const auto nachricht = [&](const QString& wert) {
        versand::AusgabeNachricht n;
        n.variante = 1;
        n.kopf = segment({"1", "UNH", "4711", "AUFN", "13", "000", "00"});
        n.segmente = Variant(SafeArray::of({Variant::null(),
            segment({"NAD", "NAD", "O'Brien", "Müller+Söhne", "Was?", "a?:b", wert}),
            Variant(SafeArray::of({Variant::null(), segment({"FKT", "FKT", "10"})}))}));
        n.ende = segment({"2", "UNT", "", "4711"});
        return n;
    };
    const QString ausgabe = ordner.filePath(QStringLiteral("aus.txt"));
    k->Schreiben({nachricht(QStringLiteral("-1,50"))}, ausgabe);
    QFile f(ausgabe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text;
    // The separator lines are no EDIFACT and are dropped before the text goes to the reader.
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
        if (!zeile.startsWith(QLatin1String("-----")))
            text += zeile;
    const edifact::Übertragung ü = edifact::lesen(text);
    ASSERT_EQ(ü.nachrichten.size(), 1u) << text.toStdString();
    for (const edifact::Befund& b : ü.befunde) // no UNB and UNZ around the messages: nothing else
        EXPECT_TRUE(b.code == QLatin1String("E010") || b.code == QLatin1String("E007")) << b.text.toStdString();
    const std::vector<edifact::Segment>& s = ü.nachrichten.front().segmente;
    // UNH, NAD, FKT and UNT: the segment inside the nested group has become an ordinary one in its
    // place.
    ASSERT_EQ(s.size(), 4u) << text.toStdString();
    // The four header values have become one element with four components.
    EXPECT_EQ(edifact::komponenten(s[0].elemente.value(1)), (QStringList {"AUFN", "13", "000", "00"}));
    QStringList nad;
    for (const QString& e : s[1].elemente)
        nad << edifact::komponenten(e);
    // "a?:b" was passed with its colon already released and is read back as "a:b". The other
    // values, with apostrophe, plus sign and question mark, return as they were given.
    EXPECT_EQ(nad, (QStringList {"O'Brien", "Müller+Söhne", "Was?", "a:b", "-1,50"}));
    // The count includes the header and the trailer itself, hence 4.
    EXPECT_EQ(s[3].elemente, (QStringList {"4", "4711"}));

    // What UNOC cannot carry stops the output before anything is written.
    const QString zweite = ordner.filePath(QStringLiteral("zwei.txt"));
    try {
        // The euro sign does not exist in ISO 8859-1, the character set of UNOC. It stands in the
        // fifth value after the tag, which is the field that the message names.
        k->Schreiben({nachricht(QStringLiteral("100 €"))}, zweite);
        // Reached only when the call did not raise.
        ADD_FAILURE() << "geschrieben";
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Das Feld 5 des Segments NAD enthält das Zeichen \"€\"")))
            << e.description().toStdString();
    }
    // The second output has a file name of its own, so its absence shows that not even a part was
    // written.
    EXPECT_FALSE(QFile::exists(zweite));
}

TEST_F(AusgabeTest, FehlendeDateiUndFremderKonverter)
{
    vorbereiten();
    const QString vrf = m_ordner.filePath(QStringLiteral("server/Server/Verfahren/§301 Abs 1 SGB V.Vrf"));
    // Moved aside and not deleted, because the last part of the test needs the file again.
    ASSERT_TRUE(QFile::rename(vrf, vrf + QStringLiteral(".weg")));
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(1);
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Verfahrensdatei nicht vorhanden:\r\n")));
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("§301 Abs 1 SGB V.Vrf")));
    // An empty procedure file is refused with its path as well.
    {
        QFile leer(vrf);
        // Opening for writing is enough to create a file of zero bytes; it is closed at the end of
        // the block.
        ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    }
    form->cmbVerfahren->setListIndex(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(1);
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(
        meldungen[0], QStringLiteral("Verfahrensdateigröße von 0KB unzulässig:\r\n") + QDir::toNativeSeparators(vrf));
    // The empty file has to go first, since QFile::rename does not overwrite an existing one.
    QFile::remove(vrf);
    QFile::rename(vrf + QStringLiteral(".weg"), vrf);
    // The procedure file is back in place, so the unknown converter name is the only thing left to
    // fail.
    abfrage(QStringLiteral("UPDATE \"VerfahrenTyp\" SET \"OLESchlüssel\" = 'Fremd.Konverter'"));
    form->cmbVerfahren->setListIndex(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->cmbVerfahren->setListIndex(1);
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Fehler: Der Konverter 'Fremd.Konverter' ist nicht bekannt."));
    // Nothing follows the error, in particular no report that the output has ended.
    EXPECT_EQ(meldungen.size(), 1);
}

} // namespace
