// SPDX-License-Identifier: GPL-3.0-or-later
// "Datenannahme- und -verteilstelle" tried as a new user would, through its own controls against
// the stand-in in this process: open an office, change its address, orders, send-log switches,
// files per transfer and notes, save and read it again; the checks of identification and
// external distributor; the immediate send and send-log orders and the document output; the
// channel evaluation of the maintenance user; the rules of the form as tables.
#include "ui_frm_dialog.h"
#include "ui_frm_kommunikation.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/dav/dav_regeln.h"
#include "dialogs/partners/dav/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/toolbar.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>

namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// The fixture binds the shared dialog test to this form and its generated controls. Entries are
// picked by the start of their text, because a position in the list shifts with every filter, and
// orders are checked by reading the server's database rather than the form.
class DAVDialog : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // The shared teardown runs first and the certificate state is reset after it. That reset is
    // called without an object, so it concerns state outside the fixture that would otherwise
    // reach the next test.
    void TearDown() override
    {
        DialogTest::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    // Picks the first entry that starts with the identification; setting the index is what makes
    // the form load that office. FAIL leaves only this helper, so after a miss the test goes on
    // with the office chosen before.
    void wählen(const QString& kennung)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(kennung)) {
                ui->comKennung->setListIndex(i);
                return;
            }
        FAIL() << kennung.toStdString();
    }
    // Gives the position of the first entry with this beginning, or -1 when there is none. The
    // tests use -1 to prove that an office is filtered out. 0 is a valid position, so compare with
    // -1 or >= 0 and do not treat the result as a truth value.
    int eintrag(platform::ui::ComboBox* box, const QString& anfang)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i).startsWith(anfang))
                return i;
        return -1;
    }
    static QStringList auftragsZeilen(const char* service)
    {
        // The lines of every order of this service are returned together, sorted by line number
        // alone. With one order they are its parameters in sequence. A second order would mix its
        // lines in and raise the count, which a test can use to show that nothing further was
        // scheduled.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral(
                "SELECT p.\"ZeilenInhalt\" FROM \"Auftragsparameter\" p JOIN \"Auftrag\" a ON a.\"Nummer\" = "
                "p.\"Auftrag\" JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" WHERE s.\"Kennung\" = ? "
                "ORDER BY p.\"Zeile\""),
            {QString::fromUtf8(service)});
        QStringList z;
        while (q.next())
            z << q.value(0).toString();
        return z;
    }
};

} // namespace

TEST(DAVRegeln, StartBedingungUndSicherheitstypen)
{
    // The accepted cases are nine digits and a short name with an underscore, whose surrounding
    // blanks are dropped. No identification, one that contains quotes or one of ten digits gives
    // an empty condition, so text from the command line cannot extend the query.
    const struct
    {
        const char* parameter;
        const char* bedingung;
    } fälle[] = {{"-N109900019", "Kennung = \"109900019\""},
        {"-N TC_1 ", "Kennung = \"TC_1\""},
        {"-N", ""},
        {"-N1\" OR 1=1 OR \"", ""},
        {"-N1234567890", ""}};
    for (const auto& f : fälle)
        EXPECT_EQ(dav::StartBedingung(QString::fromUtf8(f.parameter)), QString::fromUtf8(f.bedingung)) << f.parameter;
    // An unknown type shares index 3 with "KALVORI" instead of being refused, so an office with an
    // unexpected stored value can still be shown.
    for (const auto& [wert, index] : {std::pair {"pem", 0},
             std::pair {"PKCS#7", 1},
             std::pair {"SECON2.0", 2},
             std::pair {"KALVORI", 3},
             std::pair {"irgendwas", 3},
             std::pair {"EXTERN", 4}})
        EXPECT_EQ(dav::SecurityTypIndex(QString::fromUtf8(wert)), index) << wert;
    // Reading and writing are not mirror images at index 3: "KALVORI" and unknown values are read
    // as 3, but 3 is written as "DEFAULT". Index 1 does return the text it was read from.
    EXPECT_EQ(dav::SecurityTypWert(3), QStringLiteral("DEFAULT"));
    EXPECT_EQ(dav::SecurityTypWert(1), QStringLiteral("PKCS#7"));
}

TEST(DAVRegeln, ProtokollVonDatumUndNotizen)
{
    // The interval is taken off the last run to get the start of the period. From 10.05.2026
    // 06:00, "Tag + 1" leads back to 09.05. 06:00 and "Stunde + 12" to 09.05. 18:00. A last run
    // that is not a date gives an empty text, not an error.
    const Variant letzter = Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 5, 10), QTime(6, 0))));
    EXPECT_EQ(dav::ProtokollVonDatum(letzter, QStringLiteral("Tag + 1")), QStringLiteral("09.05.2026 06:00:00"));
    EXPECT_EQ(dav::ProtokollVonDatum(letzter, QStringLiteral("Stunde + 12")), QStringLiteral("09.05.2026 18:00:00"));
    EXPECT_EQ(dav::ProtokollVonDatum(Variant(QStringLiteral("kein Datum")), QStringLiteral("Tag + 1")), QString());
    // The upper bound of the array serves as the number of note lines: two lines give 2, a closing
    // line break adds none, and text made only of blanks and breaks gives 0.
    const auto zeilen = [](const char* t) { return dav::NotizZeilen(QString::fromUtf8(t)).asArray().upperBound(); };
    EXPECT_EQ(zeilen("a\r\nb"), 2);
    EXPECT_EQ(zeilen("a\r\nb\r\n"), 2);
    EXPECT_EQ(zeilen("  \r\n "), 0);
}

TEST(DAVRegeln, VerteilerWegVomBearbeitetenBuero)
{
    // Offices 1 -> 2 -> 3 -> 0; 4 -> 1; 5 -> 6 -> 5 (a loop stored already).
    const std::map<qint32, qint32> verteiler {{1, 2}, {2, 3}, {3, 0}, {4, 1}, {5, 6}, {6, 5}};
    // An office missing from the table gives no value, which differs from 0: 0 is a stored entry
    // and means that the chain ends there, as at office 3.
    const auto nächster = [&verteiler](qint32 n) -> std::optional<qint32> {
        const auto it = verteiler.find(n);
        return it == verteiler.end() ? std::nullopt : std::optional<qint32>(it->second);
    };
    using P = dav::Verteilerprüfung;
    // Choosing 1 for office 4 walks 1, 2, 3, 0 and never meets 4, so it is valid. Choosing 1 for
    // office 3 arrives back at 3. Choosing 5 for office 4 never meets 4 but circles between 5 and
    // 6, which must be reported too. With 0 as the edited office, the 0 at the end of the chain
    // must not count as a meeting.
    const struct
    {
        qint32 bearbeitet, gewählt;
        P erwartet;
    } fälle[] = {{4, 1, P::Gültig},
        {0, 3, P::Gültig},
        {3, 1, P::Endlosschleife},
        {2, 2, P::Endlosschleife},
        {4, 5, P::Endlosschleife},
        {1, 4, P::Endlosschleife}};
    // The third argument limits the walk. 6 is the number of offices in the table, enough for each
    // chain here to end or to show its loop.
    for (const auto& f : fälle)
        EXPECT_EQ(dav::VerteilerPrüfen(f.bearbeitet, f.gewählt, 6, nächster), f.erwartet)
            << f.bearbeitet << " -> " << f.gewählt;
    // A walk longer than there are offices stops without a loop being found.
    EXPECT_EQ(dav::VerteilerPrüfen(0, 1, 1, nächster), P::ZuLang);
}

TEST_F(DAVDialog, AendernSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // The list starts on the user's procedure; "X" shows every office.
    EXPECT_EQ(ui->cmbGesetzenbereich->Text(), QStringLiteral("§301 Abs 1 SGB V"));
    // This office does not belong to the preset procedure, so its absence shows that the filter is
    // at work before it is cleared in the next step.
    EXPECT_EQ(eintrag(ui->comKennung, QStringLiteral("590533311")), -1);
    ui->cmdSelektionLöschen->click();
    EXPECT_EQ(ui->cmbGesetzenbereich->ListIndex(), 0);
    // Only offices marked for display are listed.
    EXPECT_EQ(eintrag(ui->comKennung, QStringLiteral("108018007")), -1);
    wählen(QStringLiteral("109900019"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Datenannahmestelle Nord"));
    EXPECT_EQ(ui->txtStraße->Text(), QStringLiteral("Hafenstraße 12"));
    EXPECT_EQ(ui->comSecurityTyp->Text(), QStringLiteral("PKCS#7 (SHA-1)"));
    EXPECT_EQ(ui->txtZeitBerechnung->Text(), QStringLiteral("Tag + 1"));
    EXPECT_TRUE(ui->optEingeplant->isChecked());
    EXPECT_EQ(ui->chkFehlermeldungen->Value(), 1);
    EXPECT_EQ(ui->chkKeineMeldung->Value(), 0);
    EXPECT_EQ(ui->txtDateienProÜbertragung->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->txtDefaultRZIK->Text(), QStringLiteral("661430046"));
    EXPECT_EQ(ui->grdResponder->TextMatrix(1, 1), QStringLiteral("DAVNORD"));
    EXPECT_TRUE(ui->lblNotizVorhanden->isVisibleTo(form));
    EXPECT_EQ(
        ui->txtHinweisText->Text(), QStringLiteral("Annahme werktags bis 18 Uhr.\r\nStörungen an die Hotline melden."));
    EXPECT_TRUE(ui->cmdSofortSenden->isEnabled());

    knopf(QStringLiteral("Ändern"));
    // The mode is shared state outside the form. The test stops here if it did not change, since
    // the edits below only mean something in change mode.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_FALSE(ui->cmdSofortSenden->isEnabled());
    ui->txtOrt->setText(QStringLiteral("Lübeck"));
    ui->txtZeitBerechnung->setText(QStringLiteral("Tag + 7"));
    ui->chkKeineMeldung->setValue(1);
    ui->txtDateienProÜbertragung->setText(QStringLiteral("25"));
    // Index 2 is the entry that must be stored as "SECON2.0" and come back as "SECON2.0
    // (SHA-256)": the list shows a longer text than the database holds.
    ui->comSecurityTyp->setListIndex(2);
    ui->chkIsAOKDAV->setValue(1);
    meldungen.clear();
    speichern();
    // Only messages asking to check an entry count as a failure here; other notices during the
    // save are allowed. The return to view mode is the sign that the save went through.
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);

    // The query helper hands back the result already placed on its first row, so values are read
    // without calling next().
    QSqlQuery d = abfrage(QStringLiteral("SELECT \"Ort\", \"SecurityTyp\", \"IsAOKDAV\", \"Nummer\" FROM \"DAV\" WHERE "
                                         "\"Kennung\" = '109900019'"));
    EXPECT_EQ(d.value(0).toString(), QStringLiteral("Lübeck"));
    EXPECT_EQ(d.value(1).toString(), QStringLiteral("SECON2.0"));
    EXPECT_TRUE(d.value(2).toBool());
    const qint32 nr = d.value(3).toInt();
    // The window count delivers the number of matching orders along with the interval. It must
    // stay 1: saving changes the existing send order and does not add a second one beside it.
    QSqlQuery a
        = abfrage(QStringLiteral("SELECT \"ZeitBerechnung\", COUNT(*) OVER () FROM \"Dauerauftrag\" WHERE "
                                 "\"ObjektKlasse\" = 'DAV' AND \"ObjektNr\" = ? AND \"Kennung\" = 'DAV.SENDEN'"),
            {nr});
    EXPECT_EQ(a.value(0).toString(), QStringLiteral("Tag + 7"));
    EXPECT_EQ(a.value(1).toInt(), 1);
    // The files per transfer are not a column of the office. They are a setting found through the
    // office's identification in "Referenz1", and the value is compared as text.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = "
                                     "'DATEIEN_PRO_ÜBERTRAGUNG' AND \"Referenz1\" = '109900019'"))
                  .value(0)
                  .toString(),
        QStringLiteral("25"));

    // Read again: what was saved comes back.
    wählen(QStringLiteral("109905003"));
    EXPECT_EQ(ui->comSecurityTyp->Text(), QStringLiteral("Automatisch (DEFAULT)")); // stored "KALVORI"
    EXPECT_EQ(ui->cmbExternerVerteiler->Text().left(9), QStringLiteral("590533311"));
    wählen(QStringLiteral("109900019"));
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Lübeck"));
    EXPECT_EQ(ui->txtZeitBerechnung->Text(), QStringLiteral("Tag + 7"));
    EXPECT_EQ(ui->chkKeineMeldung->Value(), 1);
    // This switch was not touched, so it shows that setting its neighbour chkKeineMeldung did not
    // spill over when the switches were stored and read.
    EXPECT_EQ(ui->chkKeineAbgeschlossenen->Value(), 0);
    EXPECT_EQ(ui->txtDateienProÜbertragung->Text(), QStringLiteral("25"));
    EXPECT_EQ(ui->comSecurityTyp->Text(), QStringLiteral("SECON2.0 (SHA-256)"));
    EXPECT_EQ(ui->chkIsAOKDAV->Value(), 1);
    bild(QStringLiteral("dav_verwaltung"));
}

TEST_F(DAVDialog, NotizenAlleinUndNeuesBuero)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    wählen(QStringLiteral("590533311"));
    EXPECT_FALSE(ui->lblNotizVorhanden->isVisibleTo(form));
    // Change mode is not entered here: the notes have their own save button and are stored without
    // saving the rest of the office.
    ui->cmdNotizen->click();
    ui->txtHinweisText->setText(QStringLiteral("erste\r\nzweite"));
    meldungen.clear();
    ui->cmdNotizSpeichern->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ui->lblNotizVorhanden->isVisibleTo(form));
    // Going to another office and back makes the form load the notes again, so the comparison
    // below does not merely see the text typed before.
    wählen(QStringLiteral("109900019"));
    wählen(QStringLiteral("590533311"));
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("erste\r\nzweite"));

    // A new office: the identification of another is refused, a fresh one is saved with both
    // orders; an office without orders shows empty order fields.
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(ui->comSecurityTyp->Text(), QStringLiteral("Automatisch (DEFAULT)"));
    EXPECT_EQ(ui->chkIsAnzeige->Value(), 1);
    // The shown office is the template: West has no orders, so the start time is empty.
    ui->txtStartZeitpunkt->setText(QStringLiteral("01.02.2027 06:00"));
    ui->txtKennung->setText(QStringLiteral("109905003"));
    ui->txtName->setText(QStringLiteral("Doppelt"));
    // Each save: its question answered Yes, the refusal or notice acknowledged.
    meldungen.clear();
    // Answers are used up in the order in which messages appear: Yes for the question whether to
    // save, then OK for the refusal. The size is asserted before the second message is read,
    // because that index exists only if both were shown.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    // The identification is now free, so the refusal that follows can only come from the start
    // time.
    ui->txtKennung->setText(QStringLiteral("109989162"));
    ui->txtStartZeitpunkt->setText(QStringLiteral("kein Datum"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Es muß ein zulässiger Startzeitpunkt in der Form 'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    // The refused start time must leave no office behind, not even one without orders.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"DAV\" WHERE \"Kennung\" = '109989162'")).value(0).toInt(), 0);
    ui->txtStartZeitpunkt->setText(QStringLiteral("01.02.2027 06:00"));
    ui->comSecurityTyp->setListIndex(4);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    // An empty queue proves that both the question and the notice were shown. The external type is
    // only pointed out and does not stop the save, unlike the two refusals above.
    EXPECT_TRUE(antworten.empty());
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Hinweis: Verschlüsselungstyp \"Fremdsystem (EXTERN)\" aktiv!")))
        << meldungen.join('\n').toStdString();
    const qint32 nr
        = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" WHERE \"Kennung\" = '109989162'")).value(0).toInt();
    // A query without a row also converts to 0, so 0 stands for an office that was not stored, and
    // the queries below would have nothing to look for.
    ASSERT_NE(nr, 0);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"ObjektKlasse\" = 'DAV' AND "
                                     "\"ObjektNr\" = ?"),
                  {nr})
                  .value(0)
                  .toInt(),
        2);
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT \"SecurityTyp\" FROM \"DAV\" WHERE \"Nummer\" = ?"), {nr}).value(0).toString(),
        QStringLiteral("EXTERN"));
}

TEST_F(DAVDialog, ExternerVerteilerOhneSchleife)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    // West is the distributor of Süd; choosing Süd as West's distributor would close a loop.
    wählen(QStringLiteral("590533311"));
    knopf(QStringLiteral("Ändern"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The check runs as soon as the entry is chosen, not at the save. The chain would be West,
    // Süd, West, so the message appears and the choice falls back to entry 0.
    ui->cmbExternerVerteiler->setListIndex(eintrag(ui->cmbExternerVerteiler, QStringLiteral("109905003")));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Konfiguration würde eine Endlosschleife erzeugen")});
    EXPECT_EQ(ui->cmbExternerVerteiler->ListIndex(), 0);
    // Nord has no distributor: accepted at once.
    meldungen.clear();
    ui->cmbExternerVerteiler->setListIndex(eintrag(ui->cmbExternerVerteiler, QStringLiteral("109900019")));
    EXPECT_TRUE(meldungen.isEmpty());
    // West has no orders yet: they are saved once a start time is entered.
    EXPECT_EQ(ui->txtStartZeitpunkt->Text(), QString());
    ui->txtStartZeitpunkt->setText(QStringLiteral("01.02.2027 06:00"));
    speichern();
    // The distributor is stored as the number of the other office. Joining the table with itself
    // turns that number back into the identification that was chosen.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT d.\"Kennung\" FROM \"DAV\" w JOIN \"DAV\" d ON d.\"Nummer\" = "
                                     "w.\"ExternerVerteiler\" WHERE w.\"Kennung\" = '590533311'"))
                  .value(0)
                  .toString(),
        QStringLiteral("109900019"));
}

TEST_F(DAVDialog, SofortSendenProtokollUndDokumentausgabe)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    wählen(QStringLiteral("109900019"));
    meldungen.clear();
    // With active collection switched off, the order carries "NichtAbholen" as its second line,
    // after the identification.
    ui->chkAktivesAbholen->setValue(0);
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSofortSenden->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Auftrag 'Datei senden' wurde eingeplant!")});
    EXPECT_EQ(auftragsZeilen("KP_NACHRICHTENDATEI_SENDEN"), (QStringList {"109900019", "NichtAbholen"}));

    ui->txtDatumVon->setText(QStringLiteral("01.05.2026 00:00"));
    ui->txtDatumBis->setText(QStringLiteral("08.05.2026 12:00"));
    // The four switches alternate between 1 and 0 so that two neighbours exchanged in the order's
    // parameters would show up in the comparison below.
    ui->chkFehlermeldungen->setValue(1);
    ui->chkVersendeteNachrichten->setValue(0);
    ui->chkKeineMeldung->setValue(1);
    ui->chkKeineAbgeschlossenen->setValue(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSendeProtokollDrucken->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Auftrag 'Sendeprotokoll drucken' wurde eingeplant!")});
    const QStringList z = auftragsZeilen("IP_KP_SENDEPROTOKOLL_DRUCKEN");
    ASSERT_EQ(z.size(), 8) << z.join('|').toStdString();
    // The first two of the eight lines are left out of the comparison. The rest must be "P", the
    // identification and the four switches as 1, 0, 1, 0.
    EXPECT_EQ(z.mid(2), (QStringList {"P", "109900019", "1", "0", "1", "0"}));
    // An unreadable period schedules nothing.
    ui->txtDatumVonLZ->setText(QStringLiteral("gestern"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSendeProtokollDruckenLZ->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Fehler bei Typumwandlung: >gestern< in Typ 7")});
    // The helper counts over all orders of the service, so an unchanged 8 means that the order
    // from before is still the only one.
    EXPECT_EQ(auftragsZeilen("IP_KP_SENDEPROTOKOLL_DRUCKEN").size(), 8);

    ui->cmdSendeProtokollAusgabe->click();
    // The document output does not go through an order: it arrives at the session of this process,
    // which keeps each output as a name with its parameters. There the identification is element
    // 4.
    auto sitzung = dialogtest::LocalSession::zuletzt;
    ASSERT_EQ(sitzung->ausgaben.size(), 1u);
    EXPECT_EQ(sitzung->ausgaben[0].first, QStringLiteral("Sendeprotokoll"));
    EXPECT_EQ(sitzung->ausgaben[0].second.asArray().at(4).asString(), QStringLiteral("109900019"));
}

TEST_F(DAVDialog, StartParameterUndVerfahrensfilter)
{
    // An identification behind "-N" searches that office, inactive ones included.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N108018007"));
    ASSERT_TRUE(form);
    // The office searched for is not marked for display, so the box for inactive offices has to be
    // set or the list would not contain it.
    EXPECT_EQ(ui->chkInaktiveAnzeigen->Value(), 1);
    ASSERT_GE(ui->comKennung->ListCount(), 1);
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(QStringLiteral("108018007")));
    ui->cmbGesetzenbereich->setListIndex(eintrag(ui->cmbGesetzenbereich, QStringLiteral("§301 Abs 1 SGB V")));
    // The chosen procedure becomes a query condition on the communication partners of an office.
    // An office with a matching partner stays in the list, and 590533311, seen in the unfiltered
    // list, drops out.
    EXPECT_TRUE(ui->txtVorgabe->Text().startsWith(
        QStringLiteral("EXISTS(SELECT * FROM Kommunikationspartner KP WHERE KP.DAV ")));
    EXPECT_GE(eintrag(ui->comKennung, QStringLiteral("105830016")), 0);
    EXPECT_EQ(eintrag(ui->comKennung, QStringLiteral("590533311")), -1);
}

TEST_F(DAVDialog, KanalAuswertungDesWartungsbenutzers)
{
    starten(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(ui->chkAuswertungISDN->isVisibleTo(form));
    ui->cmdSelektionLöschen->click();
    ui->chkAuswertungISDN->setValue(1);
    // A click runs the evaluation but also flips the box, so the 1 set before it turns into 0 and
    // has to be set again afterwards.
    ui->chkAuswertungISDN->click();
    ui->chkAuswertungISDN->setValue(1);
    const int nord = eintrag(ui->comKennung, QStringLiteral("109900019"));
    ASSERT_GE(nord, 0);
    EXPECT_TRUE(ui->comKennung->List(nord).contains(QStringLiteral("  --  ")))
        << ui->comKennung->List(nord).toStdString();
    EXPECT_TRUE(ui->mnuFTCPAktivieren->menuAction()->isVisible());
    // Nord (FTAM, on the list) before the separator; Ost (X.400 with a TCP note) after it and
    // in the e-mail menu.
    EXPECT_EQ(ui->mnuFTCPAktivieren->title(), QStringLiteral("FTAM/TCP aktivieren (2)"));
    EXPECT_EQ(ui->mnuEMAILAktivieren->title(), QStringLiteral("e-mail/MAP aktivieren (1)"));
    EXPECT_EQ(form->mnuFTCP[1]->text(), QStringLiteral("-"));
    EXPECT_TRUE(form->mnuFTCP[2]->text().startsWith(QStringLiteral("109977711")));
    EXPECT_TRUE(form->mnuEMAIL[0]->text().startsWith(QStringLiteral("109977711")));
    ASSERT_TRUE(form->mnuFTCP[0]->isVisible());
    EXPECT_TRUE(form->mnuFTCP[0]->text().startsWith(QStringLiteral("109900019; Datenannahmestelle Nord  --  ")));
    // Offices without channels yet are annotated as well, without an error.
    EXPECT_FALSE(ui->StatusBar->Panels(1)->Text().contains(QStringLiteral("Kanaltabelle")));
    EXPECT_TRUE(
        ui->comKennung->List(eintrag(ui->comKennung, QStringLiteral("590533311"))).contains(QStringLiteral("  --  ")));
    bild(QStringLiteral("dav_auswertung"));

    // Switching the office to FTAM over TCP/IP saves it with that channel and 99 files.
    meldungen.clear();
    // Three questions come up on the way, each answered with Yes. The one menu entry changes the
    // channel and saves, so view mode afterwards means that the whole sequence finished.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja, framework::dialog::Antwort::Ja};
    form->mnuFTCP[0]->trigger();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = "
                                     "'DATEIEN_PRO_ÜBERTRAGUNG' AND \"Referenz1\" = '109900019'"))
                  .value(0)
                  .toString(),
        QStringLiteral("99"));
    // The position is looked up again because the save may have rebuilt the list, and the old
    // index need not point to Nord any more.
    const int neu = eintrag(ui->comKennung, QStringLiteral("109900019"));
    ASSERT_GE(neu, 0);
    EXPECT_TRUE(ui->comKennung->List(neu).contains(QStringLiteral("FTAM/TCP")))
        << ui->comKennung->List(neu).toStdString();
}

TEST_F(DAVDialog, BildJeReiter)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    wählen(QStringLiteral("109900019"));
    // The tab at index 7 is hidden for this user, so the loop takes pictures of tabs 0 to 6 only.
    EXPECT_FALSE(ui->sstBenutzer->isTabVisible(7));
    for (int i = 0; i < 7; ++i) {
        ui->sstBenutzer->setCurrentIndex(i);
        bild(QStringLiteral("dav_reiter_") + QString::number(i));
    }
}

// "MAIL" as the new active channel needs an SMTP server: with the box empty and no relay in the
// server's configuration the take-over ends after the message; a server in the box is enough.
TEST_F(DAVDialog, MailAlsAktiverWegVerlangtEinenSmtpServer)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    wählen(QStringLiteral("109900019"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    frmKommunikation* editor = nullptr;
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* k = qobject_cast<frmKommunikation*>(f))
            editor = k;
    ASSERT_TRUE(editor);
    auto* u = editor->ui.get();
    int zeile = 0;
    // Row 0 is skipped as the heading, which lets 0 mean "not found yet". The row wanted has "*"
    // in the first column and "* / *" in the third, and the loop ends at the first one.
    for (int r = 1; r < u->grdKommunikation->Rows() && zeile == 0; ++r)
        if (u->grdKommunikation->TextMatrix(r, 0) == QLatin1String("*")
            && u->grdKommunikation->TextMatrix(r, 2) == QLatin1String("* / *"))
            zeile = r;
    ASSERT_GT(zeile, 0);
    u->grdKommunikation->setRow(zeile);
    u->grdKommunikation->setCol(0);
    // The handler is called directly and works on the current cell, so row and column must be set
    // before it.
    editor->grdKommunikation_DblClick();
    u->comKommunikationsweg->setListIndex(frmKommunikation::KommunikationswegIndex(QStringLiteral("MAIL")));
    editor->comKommunikationsweg_Click();
    // The channel must start out inactive: only then does setting the box make "MAIL" the new
    // active channel, which is what triggers the check for a server.
    ASSERT_EQ(u->chkAktiv->Value(), 0);
    u->chkAktiv->setValue(1);
    u->txtEMail_1->setText(QString());
    // The server may come from the box or from the configuration, so both are emptied. Clearing
    // just one would let the other satisfy the check.
    abfrage(QStringLiteral("UPDATE \"Konfiguration\" SET \"SMTPRelay\" = ''"));
    // What the editor would write serves as a snapshot. It must be equal after the refused
    // take-over and different after the accepted one.
    const Variant vorher = editor->Schreiben();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Der Versand von Emails durch den KTS Server\r\nerfordert einen SMTP-Server!\r\n\r\n"
                           "Bitte hinterlegen Sie den SMTP-Server im Dialog Konfiguration!")});
    EXPECT_EQ(editor->Schreiben(), vorher);

    u->txtEMail_1->setText(QStringLiteral("smtp.dav-nord.example"));
    // The relay in the configuration is still empty, so the server in the box alone satisfies the
    // check. The one message left is the question that begins with the office, and it is answered
    // with Yes.
    antworten = {framework::dialog::Antwort::Ja};
    meldungen.clear();
    editor->btnKommunikationÜbernehmen_Click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("DAV: 109900019"))) << meldungen[0].toStdString();
    EXPECT_NE(editor->Schreiben(), vorher);
}

// Unlocking the send-log order while changing restarts it today at midnight with yesterday as
// its last time; locking it changes no time. The save stores the new times.
TEST_F(DAVDialog, EntsperrenDesProtokollauftragsSetztDieZeitenZurueck)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    wählen(QStringLiteral("109900019"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    const QString start = ui->txtProtokollStartZeitpunkt->Text();
    const QString letzter = ui->txtProtokollLetzterZeitpunkt->Text();
    const QDate heute = QDate::currentDate();
    const QString mitternacht = heute.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00");
    // If the order already started today at midnight, the reset could not be told apart from no
    // change, so the test ends here in that case.
    ASSERT_NE(start, mitternacht);
    // Starting from 0 makes the first click lock the order and the second unlock it. Clicks are
    // used because the times are reset in reaction to the user's change of the box.
    ui->chkSperrungProtokollDrucken->setValue(0);
    ui->chkSperrungProtokollDrucken->click();
    ASSERT_EQ(ui->chkSperrungProtokollDrucken->Value(), 1);
    EXPECT_EQ(ui->txtProtokollStartZeitpunkt->Text(), start);
    EXPECT_EQ(ui->txtProtokollLetzterZeitpunkt->Text(), letzter);
    ui->chkSperrungProtokollDrucken->click();
    ASSERT_EQ(ui->chkSperrungProtokollDrucken->Value(), 0);
    EXPECT_EQ(ui->txtProtokollStartZeitpunkt->Text(), mitternacht);
    EXPECT_EQ(ui->txtProtokollLetzterZeitpunkt->Text(),
        heute.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00"));
    meldungen.clear();
    speichern();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    QSqlQuery a = abfrage(QStringLiteral("SELECT a.\"StartZeitpunkt\", a.\"SperrKennzeichen\" FROM \"Dauerauftrag\" a "
                                         "JOIN \"DAV\" d ON d.\"Nummer\" = a.\"ObjektNr\" WHERE a.\"ObjektKlasse\" = "
                                         "'DAV' AND a.\"Kennung\" = 'DAV.PROTOKOLL' AND d.\"Kennung\" = '109900019'"));
    // Without a matching row the values below would be empty and the comparison misleading, so the
    // row itself is required first.
    ASSERT_TRUE(a.isValid());
    EXPECT_EQ(a.value(0).toDateTime(), QDateTime(heute, QTime(0, 0)));
    EXPECT_FALSE(a.value(1).toBool());
}

namespace
{

/// The docked channel editor of the form.
frmKommunikation* kanalEditor()
{
    // The editor is a form of its own and is found by its type among the open forms. The result is
    // null when none is open, which callers must check before using its controls.
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* k = qobject_cast<frmKommunikation*>(f))
            return k;
    return nullptr;
}

/// Shows the office's own production key with the channel in the editor, as the user picks them.
void kanalZeigen(frmKommunikation* editor, const char* weg)
{
    auto* u = editor->ui.get();
    int zeile = 0;
    for (int r = 1; r < u->grdKommunikation->Rows() && zeile == 0; ++r)
        if (u->grdKommunikation->TextMatrix(r, 0) == QLatin1String("*")
            && u->grdKommunikation->TextMatrix(r, 2) == QLatin1String("* / *"))
            zeile = r;
    // This ends only the helper: a missing row marks the test as failed, but the caller continues
    // with whatever the editor shows.
    ASSERT_GT(zeile, 0);
    u->grdKommunikation->setRow(zeile);
    u->grdKommunikation->setCol(0);
    editor->grdKommunikation_DblClick();
    // The position is worked out from the channel's name, so the tests do not depend on the order
    // of the list. The click handler is then called so that the editor shows that channel's
    // fields.
    u->comKommunikationsweg->setListIndex(frmKommunikation::KommunikationswegIndex(QString::fromUtf8(weg)));
    editor->comKommunikationsweg_Click();
}

/// Replaces the box's text key by key, as the user types it over.
void eintippen(platform::ui::TextBox* box, const QString& text)
{
    // The keys must go to the inner input widget, because the box around it does not take the text
    // itself.
    QWidget* eingabe = box->editor();
    box->setFocus();
    // With everything selected, the first key replaces the old content. An input of another kind
    // is not selected, so there the old text would remain.
    if (auto* zeile = qobject_cast<QLineEdit*>(eingabe))
        zeile->selectAll();
    for (const QChar c : text) {
        // The key code is 0 because the input takes the character from the event's text. That way
        // "/", "*" or an upper-case letter needs no key or modifier of its own.
        QKeyEvent drücken(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent lösen(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns, which is why the events may live on the stack.
        // Posted events would have to be allocated and handed over to Qt.
        QCoreApplication::sendEvent(eingabe, &drücken);
        QCoreApplication::sendEvent(eingabe, &lösen);
    }
}

} // namespace

// The SFTP parameters of the office's production key typed into the docked channel editor,
// taken over and saved with the office: the office read again from the server shows each value.
TEST_F(DAVDialog, KanalParameterGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    ui->cmdSelektionLöschen->click();
    wählen(QStringLiteral("109900019"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    frmKommunikation* editor = kanalEditor();
    ASSERT_TRUE(editor);
    auto* u = editor->ui.get();
    kanalZeigen(editor, "SFTP");
    ASSERT_EQ(u->chkAktiv->Value(), 0);
    // One table serves both halves of the test: its boxes are typed into first, and after
    // reloading their names and values tell what must be found where.
    const std::vector<std::pair<platform::ui::TextBox*, QString>> getippt {
        {u->txtServer, QStringLiteral("sftp.dav-nord.example")},
        {u->txtLoginName, QStringLiteral("kh-upload")},
        {u->txtLoginPasswort, QStringLiteral("s3cret-sftp")},
        {u->txtLoginAccount, QStringLiteral("/keys/dav_nord")},
        {u->txtPfad_0, QStringLiteral("/in")},
        {u->txtPfad_1, QStringLiteral("/out")},
        {u->txtPfad_2, QStringLiteral("*.p7m")}};
    for (const auto& [box, wert] : getippt)
        eintippen(box, wert);
    meldungen.clear();
    // The take-over has to come before the save, since it moves the typed fields from the editor
    // into the office's data. No question appears here, unlike when a channel is made active.
    editor->btnKommunikationÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);

    // Another office, then this one again: read from the server.
    wählen(QStringLiteral("109905003"));
    wählen(QStringLiteral("109900019"));
    // The editor and its controls are fetched again after the change of office instead of relying
    // on the earlier pointers.
    editor = kanalEditor();
    ASSERT_TRUE(editor);
    u = editor->ui.get();
    kanalZeigen(editor, "SFTP");
    for (const auto& [box, wert] : getippt) {
        const QString name = box->objectName();
        // The old box only supplies its name. The value is read from the box of that name now
        // found below picKommunikation, and a missing one stops the test before it is used.
        auto* wieder = u->picKommunikation->findChild<platform::ui::TextBox*>(name);
        ASSERT_TRUE(wieder) << name.toStdString();
        EXPECT_EQ(wieder->Text(), wert) << name.toStdString();
    }
    // Taken over but not made active: the office's active channel stays as it was.
    EXPECT_EQ(u->chkAktiv->Value(), 0);
}
