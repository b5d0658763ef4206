// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Zuweisen through its form against the stand-in's insurer installation: the two case
// lists, assigning and moving cases with their approval copies, the change right, hiding,
// deleting, the clinic filter, finding and printing.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/fall_zuweisen/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/uebersetzung.h"

namespace
{

namespace A = framework::dialog::Antwort;

// Drives the real form like a user and checks the outcome twice: in the grids and boxes of ui, and
// in the database through its own SQL. Answers to message boxes are queued in antworten before the
// step that raises them, and the texts shown collect in meldungen. Cases go by surname in the
// grids and by "FallNrKK" in the database.
class FallZuweisen : public programmbasis::test::DialogTest<fallzuweisen::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The names, file numbers and clinics expected throughout come from this demo
        // installation, so a change to its data shows up as failures here.
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    // Returns void because the ASSERT_ macros of GoogleTest need that. Such an assertion leaves
    // just the helper it stands in, not the calling test.
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        // Loaded before the form starts, as the expected messages and captions are the German
        // texts.
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer);
        ASSERT_TRUE(form);
    }
    // Reads value(0) without calling next(), so it relies on abfrage() handing back a query
    // already placed on its first row. NULL comes back as an empty text.
    static QString wert(const QString& sql, const QVariantList& werte = {})
    {
        return abfrage(sql, werte).value(0).toString();
    }
    // Empty text and NULL turn into 0 here, so where "not set" must be told from zero, use wert()
    // instead.
    static int zahl(const QString& sql, const QVariantList& werte = {}) { return wert(sql, werte).toInt(); }
    // Turns the readable case number into the key "Nummer" that the other queries need. A case
    // number without a row gives 0, which is why a result above 0 proves that the case still
    // exists.
    static qint32 fall(const char* fallNrKK)
    {
        return zahl(
            QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"FallNrKK\" = ?"), {QString::fromUtf8(fallNrKK)});
    }
    /// The statuses of the case's approvals in number order, e.g. "E,V,C".
    static QString bewilligungen(qint32 fallKK)
    {
        // The join keeps only messages of the variant MEDR01-11; others of the same case don't
        // appear in the list. A newly added copy has the highest number and therefore comes last.
        // The case number is bound as text, as in the other queries on this column.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT m.\"NachrichtStatus\" FROM \"Nachricht\" m JOIN \"NachrichtenTypVariante\" v ON "
                           "v.\"Nummer\" = m.\"NachrichtenTypVariante\" WHERE v.\"Name\" = 'MEDR01-11' AND "
                           "m.\"FallNrKK\" = ? ORDER BY m.\"Nummer\""),
            {QString::number(fallKK)});
        QStringList s;
        while (q.next())
            s << q.value(0).toString();
        return s.join(QLatin1Char(','));
    }
    /// The grid row whose column holds the text; 0 when none.
    static int zeile(platform::ui::Grid* g, int spalte, const QString& text)
    {
        // Row 0 is left out, which keeps 0 free to mean "not found". The comparison is exact, and
        // with equal texts the first row wins.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, spalte) == text)
                return r;
        return 0;
    }
    // Gives the column in display order, so comparing it with a full list checks the order and the
    // absence of further rows in one go.
    QStringList spalte(platform::ui::Grid* g, int c) const
    {
        QStringList l;
        for (int r = 1; r < g->Rows(); ++r)
            l << g->TextMatrix(r, c);
        return l;
    }
    // Column 1 holds the clinic's number. Click() carries no row, so the row has to be set before
    // the signal is raised.
    void klinikWählen(const QString& ik)
    {
        const int r = zeile(ui->grdKrankenhäuser, 1, ik);
        ASSERT_GT(r, 0) << ik.toStdString();
        ui->grdKrankenhäuser->setRow(r);
        Q_EMIT ui->grdKrankenhäuser->Click();
    }
    // Works on the list of cases without a clinic. Surnames stand in column 3; the demo names are
    // distinct, so the first hit is the right one.
    void neuenFallWählen(const QString& name)
    {
        const int r = zeile(ui->grdFälle, 3, name);
        ASSERT_GT(r, 0) << name.toStdString();
        ui->grdFälle->setRow(r);
        ui->grdFälle->setCol(1);
        Q_EMIT ui->grdFälle->Click();
    }
    // The transfer list shares columns 1 (file number) and 3 (surname) with the other list but
    // differs further right: column 10 is the diagnosis in grdFälle and the case's "Nummer" in
    // grdVerlegungFälle, and the kind of treatment stands in 11 there and in 12 here.
    void verlegungsfallWählen(const QString& name)
    {
        const int r = zeile(ui->grdVerlegungFälle, 3, name);
        ASSERT_GT(r, 0) << name.toStdString();
        ui->grdVerlegungFälle->setRow(r);
        ui->grdVerlegungFälle->setCol(1);
        Q_EMIT ui->grdVerlegungFälle->Click();
    }
    // Gives access to the programs the form has started. It dereferences a plain pointer, so it
    // belongs after öffnen().
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
};

/// The program at a provider's installation, which keeps no section-301 cases.
class FallZuweisenLeistungserbringer : public FallZuweisen
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base call comes first because it sets demoArt too; the other way round it would put
        // the insurer back. The extent of the demo data is kept from it.
        FallZuweisen::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

// Does the start by hand instead of through öffnen(), which insists on a form being there
// afterwards, while here the form may already be gone.
TEST_F(FallZuweisenLeistungserbringer, SagtDassEsHierKeineFaelleGibtUndEndet)
{
    platform::ui::deutscheOberflaecheLaden();
    // The command line is static and shared by all dialogs. It and the session are in place before
    // the form is built and loaded.
    framework::dialog::kalVORITesDialog::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
    form = new fallzuweisen::frmDialog();
    // The message appears during Load(), so its answer has to be queued beforehand.
    antworten = {A::OK};
    platform::ui::Load(form);
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der Dialog Fall Zuweisen arbeitet mit den Fällen nach § 301")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Leistungserbringers"))) << meldungen[0].toStdString();
    // Either outcome counts as ended: the form no longer exists, or it exists but is not visible.
    EXPECT_TRUE(!form || !form->isVisible());
}

TEST_F(FallZuweisen, ListenZeigenDieFaelleDerKasseMitDiagnoseUndArt)
{
    öffnen();
    // Only the first 13 characters, the length of "Fall Zuweisen", are compared; whatever follows
    // in the title is left open.
    EXPECT_EQ(form->windowTitle().left(13), QStringLiteral("Fall Zuweisen"));
    // A user without saved settings gets two empty texts from the session: the check mark stays.
    const bool speichern = ui->mnuEinstellungSpeichern->isChecked();
    EXPECT_NO_THROW(form->setAppIni(platform::automation::Variant(platform::automation::SafeArray::of(
        {platform::automation::Variant(QString()), platform::automation::Variant(QString())}))));
    EXPECT_EQ(ui->mnuEinstellungSpeichern->isChecked(), speichern);
    ASSERT_GT(ui->cmbKostenTräger->ListCount(), 0);
    EXPECT_EQ(ui->cmbKostenTräger->Text(), QStringLiteral("AOK-Verbund Demo"));
    EXPECT_EQ(ui->txtKostenträger_0->Text(), QStringLiteral("AOK-Verbund Demo"));
    // New cases ordered by name; the later message decides, A12 "93" is AHB before A09 "J".
    EXPECT_EQ(spalte(ui->grdFälle, 3), (QStringList {"Adler", "Fink", "Zeisig"}));
    // Rows are looked up by surname rather than by position, so the column checks don't depend on
    // the sort order.
    const int adler = zeile(ui->grdFälle, 3, QStringLiteral("Adler"));
    EXPECT_EQ(ui->grdFälle->TextMatrix(adler, 5), QStringLiteral("04.03.1961"));
    EXPECT_EQ(ui->grdFälle->TextMatrix(adler, 10), QStringLiteral("M17.1"));
    EXPECT_EQ(ui->grdFälle->TextMatrix(adler, 11), QStringLiteral("AHB"));
    const int zeisig = zeile(ui->grdFälle, 3, QStringLiteral("Zeisig"));
    EXPECT_EQ(ui->grdFälle->TextMatrix(zeisig, 11), QStringLiteral("Eilfall"));
    // An approval without clinical information has no diagnosis.
    const int fink = zeile(ui->grdFälle, 3, QStringLiteral("Fink"));
    EXPECT_EQ(ui->grdFälle->TextMatrix(fink, 10), QString());
    EXPECT_EQ(ui->grdFälle->TextMatrix(fink, 11), QString());
    // Transfer cases: assigned, not admitted; the admitted one is in neither list.
    EXPECT_EQ(spalte(ui->grdVerlegungFälle, 3), (QStringList {"Amsel", "Meise"}));
    // Checking one list is enough here: the exact comparison of the transfer list just above
    // already rules the name out there.
    EXPECT_EQ(zeile(ui->grdFälle, 3, QStringLiteral("Sperling")), 0);
    const int amsel = zeile(ui->grdVerlegungFälle, 3, QStringLiteral("Amsel"));
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(amsel, 9), QStringLiteral("510923456"));
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(amsel, 12), QStringLiteral("AHB"));
    // The insurer's user area sees every clinic.
    EXPECT_EQ(ui->cmbAuswahlVerlegung->List(0), QStringLiteral("<alle Krankenhäuser>"));
    EXPECT_GT(zeile(ui->grdKrankenhäuser, 1, QStringLiteral("510934567")), 0);
    // A click fills the case boxes.
    neuenFallWählen(QStringLiteral("Adler"));
    EXPECT_EQ(ui->txtFallAuswahl_0->Text(), QStringLiteral("Adler, Anna"));
    EXPECT_EQ(ui->txtFallAuswahl_2->Text(), QStringLiteral("20095 Hamburg"));
    EXPECT_EQ(ui->txtFallAuswahl_7->Text(), QStringLiteral("AHB"));
    EXPECT_TRUE(ui->cmdZuweisenNeu->isEnabled());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The pictures go by the names fall_zuweisen_tab0 to fall_zuweisen_tab2; nothing about them is
    // asserted at this point.
    for (int tab = 0; tab < 3; ++tab) {
        ui->sstObjekt->setTab(tab);
        bild(QStringLiteral("fall_zuweisen_tab") + QString::number(tab));
    }
}

TEST_F(FallZuweisen, SortierenNachAktenzeichenBisName)
{
    öffnen();
    ui->cmdSort_1->click();
    // One sort field serves both lists. In the transfer list the order really turns round: by name
    // Amsel comes before Meise, by file number Meise (AZ-2026-104) comes first.
    EXPECT_EQ(form->Sortierfeld(), QStringLiteral("AktenzeichenKK"));
    EXPECT_EQ(spalte(ui->grdFälle, 1), (QStringList {"AZ-2026-101", "AZ-2026-102", "AZ-2026-103"}));
    EXPECT_EQ(spalte(ui->grdVerlegungFälle, 1), (QStringList {"AZ-2026-104", "AZ-2026-105"}));
    ui->cmdSort_0->click();
    EXPECT_EQ(spalte(ui->grdFälle, 3), (QStringList {"Adler", "Fink", "Zeisig"}));
}

// Follows one case through both steps: first from no clinic to a clinic, then on to another one.
// The second step reuses the state the first has left, so the order of the blocks matters.
TEST_F(FallZuweisen, ZuweisenSetztKlinikBewilligungVUndKopieC)
{
    öffnen();
    const qint32 nr = fall("ZW-101");
    const QString vorher = bewilligungen(nr);
    EXPECT_EQ(vorher, QStringLiteral("E,C"));
    neuenFallWählen(QStringLiteral("Adler"));
    klinikWählen(QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtKlinik->Text(), QStringLiteral("510912345, Rehaklinik Am See"));
    // No answer is queued because assigning succeeds without a message, unlike a transfer, which
    // reports its success.
    ui->cmdZuweisenNeu->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The clinic is kept in two places, in "FallKK" and in the "FallKH" record linked through
    // "FallNr". Both are checked, since they have to agree after an assignment.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr}),
        QStringLiteral("510912345"));
    EXPECT_EQ(
        wert(QStringLiteral("SELECT h.\"IKKH\" FROM \"FallKH\" h JOIN \"FallKK\" k ON k.\"FallNr\" = h.\"Nummer\" "
                            "WHERE k.\"Nummer\" = ?"),
            {nr}),
        QStringLiteral("510912345"));
    // The "E" approval is never chosen; the "C" one became "V" and has a new copy bound to it.
    EXPECT_EQ(bewilligungen(nr), QStringLiteral("E,V,C"));
    // (The queries end at once: an open one would keep its connection on the old state.)
    const auto nummerUndTabellen = [&](const char* status) {
        const QSqlQuery q = abfrage(QStringLiteral("SELECT \"Nummer\", \"SegmentTabellen\" FROM \"Nachricht\" WHERE "
                                                   "\"FallNrKK\" = ? AND \"NachrichtStatus\" = ?"),
            {QString::number(nr), QString::fromUtf8(status)});
        return std::pair {q.value(0).toInt(), q.value(1).toString()};
    };
    // With the statuses "E,V,C", V and C occur once each, so case and status together pick out
    // exactly one message.
    const auto [bewilligung, tabellenV] = nummerUndTabellen("V");
    const auto [kopie, tabellenC] = nummerUndTabellen("C");
    // The higher number shows that the copy was added after the approval. It has the same segment
    // tables, and its clinical segment is a record of its own under the copy's number.
    EXPECT_GT(kopie, bewilligung);
    EXPECT_EQ(tabellenC, tabellenV);
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"SegmentKlinischeInformationReha\" WHERE \"Nachricht\" = ?"),
                  {kopie}),
        1);
    // The copy is bound to the approval.
    framework::dialog::kalVORITesDialog::GemeinsameServerObjekteFreigeben();
    {
        const auto o = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::Args a;
        a.name(QStringLiteral("Nummer"), platform::automation::Variant(kopie));
        // Passed by reference: the call puts its result into this argument. It has to stay the
        // last named one, as the result is fetched with named.back().
        a.name(QStringLiteral("Bindungen"), platform::automation::Variant(), true);
        platform::automation::invoke(o, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
        const auto& b = a.named.back().value;
        ASSERT_TRUE(b.isArray());
        // The approval's number is the last element; going by upperBound() keeps this independent
        // of where the array's index starts.
        EXPECT_EQ(platform::automation::toLong(b.asArray().at(b.asArray().upperBound())), bewilligung);
    }
    // The row moved to the transfer list.
    EXPECT_EQ(zeile(ui->grdFälle, 3, QStringLiteral("Adler")), 0);
    const int r = zeile(ui->grdVerlegungFälle, 3, QStringLiteral("Adler"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(r, 9), QStringLiteral("510912345"));
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(r, 10), QString::number(nr));
    EXPECT_TRUE(ui->txtKlinik->Text().isEmpty());

    // Moving it on renews the unsent copy instead of adding one.
    verlegungsfallWählen(QStringLiteral("Adler"));
    EXPECT_EQ(ui->txtKlinikAktuell->Text(), QStringLiteral("510912345 Rehaklinik Am See"));
    EXPECT_EQ(ui->grdAktuellesKH->TextMatrix(1, 1), QStringLiteral("510912345"));
    // The present clinic is left out of the possible targets and stands in its own grid,
    // grdAktuellesKH.
    EXPECT_EQ(zeile(ui->grdVerlegung, 1, QStringLiteral("510912345")), 0);
    ASSERT_GT(zeile(ui->grdVerlegung, 1, QStringLiteral("510934567")), 0)
        << spalte(ui->grdVerlegung, 1).join(' ').toStdString();
    ui->grdVerlegung->setRow(zeile(ui->grdVerlegung, 1, QStringLiteral("510934567")));
    Q_EMIT ui->grdVerlegung->Click();
    EXPECT_EQ(ui->txtKlinikAktuell->Text(), QStringLiteral("510934567 Reha-Zentrum Talaue"));
    // Choosing a target clinic must not move the selection in the case list, or the transfer would
    // hit another case.
    const int zeileAdler = ui->grdVerlegungFälle->Row();
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(zeileAdler, 3), QStringLiteral("Adler"));
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(zeileAdler, 10), QString::number(nr));
    antworten = {A::OK};
    ui->cmdVerlegungAkzeptieren->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Verlegung durchgeführt!")});
    // Exactly one case at the new clinic shows that the update was limited to the chosen case.
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"IKKH\" = '510934567'")), QStringLiteral("1"));
    EXPECT_EQ(bewilligungen(nr), QStringLiteral("E,V,C"));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr}),
        QStringLiteral("510934567"));
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(zeile(ui->grdVerlegungFälle, 3, QStringLiteral("Adler")), 9),
        QStringLiteral("510934567"));
}

// Whether a transfer adds a copy depends on the status of the existing one: Meise's "C" is renewed
// and the list stays "V,C", while Amsel's "S" is left alone and the list grows from "V,S" to
// "V,S,C".
TEST_F(FallZuweisen, VerlegungNachVersandterKopieLegtNeueKopieAn)
{
    öffnen();
    const qint32 amsel = fall("ZW-105");
    const qint32 meise = fall("ZW-104");
    EXPECT_EQ(bewilligungen(amsel), QStringLiteral("V,S"));
    EXPECT_EQ(bewilligungen(meise), QStringLiteral("V,C"));
    // Accepting the present clinic (green) writes it again and renews the unsent copy.
    verlegungsfallWählen(QStringLiteral("Meise"));
    EXPECT_EQ(ui->txtKlinikAktuell->BackColor(), 0x00C000u);
    antworten = {A::OK};
    ui->cmdVerlegungAkzeptieren->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Verlegung durchgeführt!")});
    EXPECT_EQ(bewilligungen(meise), QStringLiteral("V,C"));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {meise}),
        QStringLiteral("510912345"));
    // The sent copy stays; a new one is bound to the first approval.
    verlegungsfallWählen(QStringLiteral("Amsel"));
    ui->grdVerlegung->setRow(zeile(ui->grdVerlegung, 1, QStringLiteral("510912345")));
    Q_EMIT ui->grdVerlegung->Click();
    // Messages pile up over the whole test. Without clearing, the comparison with a one-element
    // list would fail on the message from Meise's transfer.
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdVerlegungAkzeptieren->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Verlegung durchgeführt!")});
    EXPECT_EQ(bewilligungen(amsel), QStringLiteral("V,S,C"));
    EXPECT_EQ(
        wert(QStringLiteral("SELECT h.\"IKKH\" FROM \"FallKH\" h JOIN \"FallKK\" k ON k.\"FallNr\" = h.\"Nummer\" "
                            "WHERE k.\"Nummer\" = ?"),
            {amsel}),
        QStringLiteral("510912345"));
}

TEST_F(FallZuweisen, OhneAenderungsrechtWirdNichtsGeschrieben)
{
    öffnen(QStringLiteral("Service")); // reads everything, changes nothing
    const qint32 nr = fall("ZW-102");
    neuenFallWählen(QStringLiteral("Zeisig"));
    klinikWählen(QStringLiteral("510912345"));
    antworten = {A::OK};
    ui->cmdZuweisenNeu->click();
    // The refusal has to come before any write: clinic, approvals and list row are all checked to
    // be as before.
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {nr}),
        QStringLiteral("000000000"));
    EXPECT_EQ(bewilligungen(nr), QStringLiteral("C"));
    EXPECT_GT(zeile(ui->grdFälle, 3, QStringLiteral("Zeisig")), 0);
    meldungen.clear();
    verlegungsfallWählen(QStringLiteral("Meise"));
    // Two answers are needed because hiding asks for confirmation first and only then reports the
    // missing right; assigning reports it at once.
    antworten = {A::Ja, A::OK};
    ui->cmdFallAusblenden->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!"));
    // Read with wert(), because zahl() would give 0 for an untouched NULL and for a written zero
    // alike.
    EXPECT_TRUE(
        wert(QStringLiteral("SELECT \"AnzahlAufnahmen\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {fall("ZW-104")})
            .isEmpty());
}

// Hiding deletes nothing. It fills the counters of admissions and discharges, and with them set
// the case drops out of the transfer list.
TEST_F(FallZuweisen, AusblendenSetztNurLeereZaehler)
{
    const qint32 meise = fall("ZW-104");
    öffnen();
    verlegungsfallWählen(QStringLiteral("Meise"));
    // A zero counter counts as empty.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"AnzahlEntlassungen\" = 0 WHERE \"Nummer\" = ?"), {meise});
    antworten = {A::Ja, A::OK};
    ui->cmdFallAusblenden->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(
        QStringLiteral("Soll der Fall : Meise, Dieter - Aktenzeichen :AZ-2026-104(30.06.1948)")));
    EXPECT_EQ(meldungen[1], QStringLiteral("Fall wurde ausgeblendet!"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT \"AnzahlAufnahmen\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {meise}), 1);
    EXPECT_EQ(zahl(QStringLiteral("SELECT \"AnzahlEntlassungen\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {meise}), 1);
    EXPECT_EQ(zeile(ui->grdVerlegungFälle, 3, QStringLiteral("Meise")), 0);
    // Answering No hides nothing.
    meldungen.clear();
    verlegungsfallWählen(QStringLiteral("Amsel"));
    // One answer is enough: after No there is neither a write nor a second message.
    antworten = {A::Nein};
    ui->cmdFallAusblenden->click();
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_GT(zeile(ui->grdVerlegungFälle, 3, QStringLiteral("Amsel")), 0);
    // A counter already set stays.
    const qint32 amsel = fall("ZW-105");
    // Admissions is preset to 2 while discharges stays empty, so the expected result is 2 and 1:
    // each counter is decided separately.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"AnzahlAufnahmen\" = 2 WHERE \"Nummer\" = ?"), {amsel});
    meldungen.clear();
    antworten = {A::Ja, A::OK};
    // No new click is needed, as Amsel is still the chosen case after the No above.
    ui->cmdFallAusblenden->click();
    // value(1) gives an empty text when there is no second message, so the check fails cleanly
    // instead of reading past the end of the list.
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Fall wurde ausgeblendet!"));
    EXPECT_EQ(zahl(QStringLiteral("SELECT \"AnzahlAufnahmen\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {amsel}), 2);
    EXPECT_EQ(zahl(QStringLiteral("SELECT \"AnzahlEntlassungen\" FROM \"FallKK\" WHERE \"Nummer\" = ?"), {amsel}), 1);
}

// Deleting works in two stages: approvals already marked "L" can be removed for good, and the
// remaining ones are marked "L". Marking alone is enough to take the case off the list.
TEST_F(FallZuweisen, PatientLoeschenMarkiertUndLoeschtPhysisch)
{
    const qint32 adler = fall("ZW-101");
    // The case's "E" approval was deleted logically before.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'L' WHERE \"FallNrKK\" = ? AND "
                           "\"NachrichtStatus\" = 'E'"),
        {QString::number(adler)});
    öffnen();
    neuenFallWählen(QStringLiteral("Adler"));
    EXPECT_TRUE(ui->cmdPatientLöschen_0->isEnabled());
    // No to the physical deletion still marks the other approvals "L".
    antworten = {A::Ja, A::Nein};
    ui->cmdPatientLöschen_0->click();
    EXPECT_EQ(bewilligungen(adler), QStringLiteral("L,L"));
    EXPECT_EQ(zeile(ui->grdFälle, 3, QStringLiteral("Adler")), 0);
    // The row is gone, so no case is chosen any more and the button has to be locked.
    EXPECT_FALSE(ui->cmdPatientLöschen_0->isEnabled());
    // On the transfer tab the "L" ones go without a question.
    const qint32 meise = fall("ZW-104");
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'L' WHERE \"FallNrKK\" = ? AND "
                           "\"NachrichtStatus\" = 'C'"),
        {QString::number(meise)});
    meldungen.clear();
    verlegungsfallWählen(QStringLiteral("Meise"));
    antworten = {A::Ja};
    ui->cmdPatientLöschen_1->click();
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    // Starting from "V,L", the record marked before is removed and the "V" one becomes "L". The
    // single "L" left is therefore the former approval.
    EXPECT_EQ(bewilligungen(meise), QStringLiteral("L"));
    EXPECT_EQ(zeile(ui->grdVerlegungFälle, 3, QStringLiteral("Meise")), 0);
    EXPECT_GT(fall("ZW-104"), 0); // the case itself stays
}

TEST_F(FallZuweisen, KlinikfilterUndSucheMitUmbruch)
{
    öffnen();
    // The entries begin with the clinic's number. The -1 for "not found" and the unfiltered entry
    // 0 both fail the check that follows.
    const int i = [&] {
        for (int k = 0; k < ui->cmbAuswahlVerlegung->ListCount(); ++k)
            if (ui->cmbAuswahlVerlegung->List(k).startsWith(QStringLiteral("510923456")))
                return k;
        return -1;
    }();
    ASSERT_GT(i, 0);
    // Setting the index is enough to apply the filter. The form then swaps two grids: the filtered
    // one is shown and the full one hidden, though still filled.
    ui->cmbAuswahlVerlegung->setListIndex(i);
    EXPECT_FALSE(ui->grdAuswahlVerlegung->isHidden());
    EXPECT_TRUE(ui->grdVerlegungFälle->isHidden());
    EXPECT_EQ(spalte(ui->grdAuswahlVerlegung, 3), QStringList {QStringLiteral("Amsel")});
    // The "Nr" keeps the row in the full list; a click selects the case there.
    ui->grdAuswahlVerlegung->setRow(1);
    Q_EMIT ui->grdAuswahlVerlegung->Click();
    // The selection lives in the full grid even while it is hidden, so a click in the filtered
    // grid has to be carried over to it.
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(ui->grdVerlegungFälle->Row(), 3), QStringLiteral("Amsel"));
    EXPECT_EQ(ui->txtKlinikAktuell->Text(), QStringLiteral("510923456 Klinik Bergblick"));
    // A clinic without transfer cases shows one empty row.
    for (int k = 0; k < ui->cmbAuswahlVerlegung->ListCount(); ++k)
        if (ui->cmbAuswahlVerlegung->List(k).startsWith(QStringLiteral("510934567")))
            ui->cmbAuswahlVerlegung->setListIndex(k);
    // Two rows are the heading and one blank line, so the row count alone doesn't tell whether
    // there are cases.
    EXPECT_EQ(ui->grdAuswahlVerlegung->Rows(), 2);
    EXPECT_TRUE(ui->grdAuswahlVerlegung->TextMatrix(1, 3).isEmpty());
    ui->cmbAuswahlVerlegung->setListIndex(0);
    EXPECT_FALSE(ui->grdVerlegungFälle->isHidden());

    // Lower case finds the name; the next press wraps round to it again.
    ui->cmbFallSuche->setListIndex(2);
    // Starts on Amsel in row 1, so "mei" is found in row 2. The second press starts from row 2,
    // finds nothing below, and comes round to the same row.
    ui->grdVerlegungFälle->setRow(1);
    ui->txtFallSuche->setText(QStringLiteral("mei"));
    ui->cmdFallSuche->click();
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(ui->grdVerlegungFälle->Row(), 3), QStringLiteral("Meise"));
    ui->cmdFallSuche->click();
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(ui->grdVerlegungFälle->Row(), 3), QStringLiteral("Meise"));
    // The selection is still on Meise in row 2 and the hit is in row 1, so this search has to wrap
    // round as well.
    ui->cmbFallSuche->setListIndex(7);
    ui->txtFallSuche->setText(QStringLiteral("c50"));
    ui->cmdFallSuche->click();
    EXPECT_EQ(ui->grdVerlegungFälle->TextMatrix(ui->grdVerlegungFälle->Row(), 3), QStringLiteral("Amsel"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // Only a full round without a hit gives a message; the wrapped searches before were silent.
    ui->txtFallSuche->setText(QStringLiteral("xyz"));
    antworten = {A::OK};
    ui->cmdFallSuche->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Es wurden keine passenden Daten gefunden")});
}

// Programs are not really checked by their effect but by what the session records in gestartet: a
// number and a command line for each start.
TEST_F(FallZuweisen, OeffnenUndDruckenStartenDieBewilligung)
{
    öffnen();
    neuenFallWählen(QStringLiteral("Zeisig"));
    const qint32 nr = fall("ZW-102");
    // The lowest number is the case's first message, which is the one expected to be opened and
    // printed.
    const qint32 bewilligung = zahl(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNrKK\" = ?"), {QString::number(nr)});
    Q_EMIT ui->grdFälle->DblClick();
    // A fatal check, since the next lines index into the list.
    ASSERT_EQ(sitzung().gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(sitzung().gestartet[0].first, 95);
    // The end of the command line tells the two actions apart: for a message 57, opening ends in
    // "-N57" and printing in "-N57 -D". An added "-D" would therefore fail here.
    EXPECT_TRUE(sitzung().gestartet[0].second.endsWith(QStringLiteral("-N") + QString::number(bewilligung)))
        << sitzung().gestartet[0].second.toStdString();
    antworten = {A::OK};
    ui->cmdDrucken_0->click();
    ASSERT_EQ(sitzung().gestartet.size(), 2u);
    EXPECT_TRUE(sitzung().gestartet[1].second.endsWith(QStringLiteral("-N") + QString::number(bewilligung) + " -D"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Nachricht wurde ausgedruckt!")});
    // The transfer tab prints the case chosen there.
    verlegungsfallWählen(QStringLiteral("Amsel"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdDrucken_1->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Nachricht wurde ausgedruckt!")});
    // Unlike meldungen, this list is not cleared in between, so the third start is entry 2.
    ASSERT_EQ(sitzung().gestartet.size(), 3u);
    // Amsel has the approvals "V,S"; the minimum picks the "V" one and not the copy already sent.
    const qint32 amsel = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNrKK\" = ?"),
        {QString::number(fall("ZW-105"))});
    EXPECT_TRUE(sitzung().gestartet[2].second.endsWith(QStringLiteral("-N") + QString::number(amsel) + " -D"));
}

} // namespace
