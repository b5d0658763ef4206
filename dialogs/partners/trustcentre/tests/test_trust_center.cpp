// SPDX-License-Identifier: GPL-3.0-or-later
// "Trust Center" tried as a new user would, through its own controls against the stand-in in
// this process: open a trust centre, change its address, a login and the fetch order, save and
// read it again; the fetch buttons store jobs; the certificate tab and list show the demo's keys.
#include "ui_frm_dialog.h"
#include "ui_frm_zertifikat.h"

#include "dialogs/partners/certificates/frm_zertifikat.h"
#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/trustcentre/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/toolbar.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::Variant;

namespace
{

// Base of the dialog tests below. A test presets the answers to coming message boxes in
// `antworten`, clicks a control and then compares the texts gathered in `meldungen`, so the
// answers must be set before the click that raises the box. `abfrage` looks past the dialog into
// the database, which lets a test tell a value that is merely displayed from one that was stored.
class TrustCenter : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // Certificate lists still open are unloaded before the base class takes down the dialog
    // beneath them. Tests that end without clicking `cmdSchließen` rely on this. The shared state
    // of `kalVORITesZertifikat` is reset last, when no list is left to use it, so that the next
    // test starts from a fresh one.
    void TearDown() override
    {
        for (platform::ui::Form* f : platform::ui::Forms())
            if (qobject_cast<frmZertifikat*>(f))
                platform::ui::Unload(f);
        DialogTest::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    // Picks the first entry whose text starts with the code; setting the list index is what makes
    // the dialog read that record. `FAIL()` returns from this helper only, so after a failed
    // search the calling test goes on with the record shown before.
    void wählen(const QString& kennung)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(kennung)) {
                ui->comKennung->setListIndex(i);
                return;
            }
        FAIL() << kennung.toStdString();
    }
    // Counts the stored jobs of one service, found by its code because jobs refer to services by
    // number. The count is not limited to one trust centre or one click. COUNT yields a row even
    // without a match, so a missing job comes back as 0.
    static qint32 aufträge(const char* service)
    {
        return abfrage(
            QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" "
                           "WHERE s.\"Kennung\" = ?"),
            {QString::fromUtf8(service)})
            .value(0)
            .toInt();
    }
};

} // namespace

// Needs no fixture: the functions tried here are static and touch neither form nor server.
TEST(TrustCenterWerte, NotizenUndSicherheitstypen)
{
    // Turns the returned array into a string list by reading from index 1 up to the upper bound.
    // Entry 0 is not part of the notes. An upper bound below 1 gives an empty list, which is how
    // text without content is recognised.
    const auto zeilen = [](const char* t) {
        QStringList z;
        const Variant v = frmDialog::NotizZeilen(QString::fromUtf8(t));
        const auto& a = v.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i)
            z << a.at(i).asString();
        return z;
    };
    // Three cases fix the splitting: an empty line between two others survives, giving three
    // lines; a final line break adds no line, giving one; and text of blanks alone counts as no
    // notes, giving none.
    EXPECT_EQ(zeilen("a\r\n\r\nb"), (QStringList {"a", "", "b"}));
    EXPECT_EQ(zeilen("a\r\n"), QStringList {"a"});
    EXPECT_TRUE(zeilen("   ").isEmpty());
    // The lookup ignores case, and a type it does not know falls to entry 4. Entry 4 is written
    // back as "EXTERN", so the two functions are not inverse for such a value: "RSA-X" goes to 4
    // and from there to "EXTERN".
    EXPECT_EQ(frmDialog::SecurityTypIndex(QStringLiteral("pem")), 1);
    EXPECT_EQ(frmDialog::SecurityTypIndex(QStringLiteral("kalvori")), 0);
    EXPECT_EQ(frmDialog::SecurityTypIndex(QStringLiteral("RSA-X")), 4);
    EXPECT_EQ(frmDialog::SecurityTypWert(4), QStringLiteral("EXTERN"));
}

TEST_F(TrustCenter, AendernSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    // The values expected next come from the demo data for this code. Changing that data means
    // changing them here too.
    wählen(QStringLiteral("000000012"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("ITSG TrustCenter fuer sonstige Leistungserbringer"));
    EXPECT_EQ(ui->comSecurityTyp->Text(), QStringLiteral("SECON2.0 (SHA-256)"));
    EXPECT_EQ(ui->txtZeitBerechnung->Text(), QStringLiteral("Tag + 1"));
    EXPECT_EQ(ui->grdResponder->TextMatrix(1, 1), QStringLiteral("ITSGRESP"));
    // The grid shows a fixed mask in place of the password. The query on this login after the save
    // checks that the mask has not replaced the stored password.
    EXPECT_EQ(ui->grdResponder->TextMatrix(1, 2), QStringLiteral("********"));
    EXPECT_EQ(ui->txtZertifikat->Text(), QStringLiteral("Es sind 2 Zertifikate vorhanden!"));
    EXPECT_EQ(ui->lblZertifikat_11->Caption(), QStringLiteral("Es liegt ein gültiger öffentlicher Schlüssel vor"));
    // One history entry before the change; the same list is expected to hold two after the save,
    // so saving a change adds an entry.
    EXPECT_EQ(ui->lstHistorie->ListCount(), 1);

    // The dialog must be in change mode before the boxes are edited. The assertion stops the test
    // here, since the later checks would otherwise fail for a misleading reason.
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtOrt->setText(QStringLiteral("Offenbach"));
    ui->txtZeitBerechnung->setText(QStringLiteral("Tag + 7"));
    // A second login, typed in lower case and without the final "\".
    ui->txtResponderLoginName->setText(QStringLiteral("zweit"));
    ui->txtResponderLoginPasswort->setText(QStringLiteral("Geheim2"));
    ui->txtResponderVerzeichnis->setText(QStringLiteral("C:\\Responder\\Zwei"));
    ui->chkResponderRead->setValue(1);
    ui->chkResponderChangeAttr->setValue(1);
    ui->comResponderX25Absender->setListIndex(3);
    ui->txtResponderX25Absender->setText(QStringLiteral("abc"));
    // Takes the entry fields over as a new grid row; the database is looked at only after the
    // save. On the way the name becomes upper case, the directory gains its closing backslash, and
    // the two ticked rights are joined to "rh", r for reading and h for changing attributes.
    ui->btnResponderÜbernehmen->click();
    EXPECT_EQ(ui->grdResponder->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdResponder->TextMatrix(2, 1), QStringLiteral("ZWEIT"));
    EXPECT_EQ(ui->grdResponder->TextMatrix(2, 4), QStringLiteral("C:\\Responder\\Zwei\\"));
    EXPECT_EQ(ui->grdResponder->TextMatrix(2, 5), QStringLiteral("rh"));
    // The grid puts a short letter before the sender, here "B" for list entry 3, while the
    // database column holds "U" for the same choice, as checked below. Display letter and stored
    // letter must not be mixed up.
    EXPECT_EQ(ui->grdResponder->TextMatrix(2, 6), QStringLiteral("B:abc"));
    // Emptied so that the filter below sees messages of this save only. Other messages are
    // tolerated; one containing "prüfen" fails the test.
    meldungen.clear();
    speichern();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();

    QSqlQuery tc
        = abfrage(QStringLiteral("SELECT \"Ort\", \"Nummer\" FROM \"TrustCenter\" WHERE \"Kennung\" = '000000012'"));
    EXPECT_EQ(tc.value(0).toString(), QStringLiteral("Offenbach"));
    const qint32 nr = tc.value(1).toInt();
    // `COUNT(*) OVER ()` repeats the total number of rows in each row, so one query gives both the
    // order's fields and how many orders there are. A total of 1 shows that the changed fetch
    // order took the place of the old one instead of being added beside it.
    QSqlQuery da = abfrage(
        QStringLiteral("SELECT \"ZeitBerechnung\", \"Service\", \"ObjektNr\", \"Bezeichnung\", COUNT(*) OVER () "
                       "FROM \"Dauerauftrag\" WHERE \"ObjektKlasse\" = 'TrustCenter' AND \"ObjektNr\" = ?"),
        {nr});
    EXPECT_EQ(da.value(0).toString(), QStringLiteral("Tag + 7"));
    // The service is compared through its code because its number is assigned by the database.
    EXPECT_EQ(da.value(1).toInt(),
        abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'TC_GESAMTKEY_ABHOLEN'"))
            .value(0)
            .toInt());
    EXPECT_EQ(da.value(3).toString(), QStringLiteral("TC.SCHLUESSEL.HOLEN"));
    EXPECT_EQ(da.value(4).toInt(), 1);
    QSqlQuery lg = abfrage(QStringLiteral("SELECT \"LoginPasswort\", \"x25AbsenderTyp\" FROM \"ResponderLogin\" WHERE "
                                          "\"LoginName\" = 'ZWEIT'"));
    EXPECT_EQ(lg.value(0).toString(), QStringLiteral("Geheim2"));
    EXPECT_EQ(lg.value(1).toString(), QStringLiteral("U"));
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT \"LoginPasswort\" FROM \"ResponderLogin\" WHERE \"LoginName\" = 'ITSGRESP'"))
            .value(0)
            .toString(),
        QStringLiteral("demo-responder"));

    // Read again: what was saved comes back.
    wählen(QStringLiteral("000000013"));
    // The detour through another trust centre replaces the contents of the controls, so what is
    // compared next has been read from the server and is not left over from typing.
    wählen(QStringLiteral("000000012"));
    EXPECT_EQ(ui->txtOrt->Text(), QStringLiteral("Offenbach"));
    EXPECT_EQ(ui->txtZeitBerechnung->Text(), QStringLiteral("Tag + 7"));
    EXPECT_EQ(ui->grdResponder->TextMatrix(2, 1), QStringLiteral("ZWEIT"));
    EXPECT_EQ(ui->lstHistorie->ListCount(), 2);
    // The dialog's settings come as an array with upper bound 2, whose first entry names the
    // dialog. The other two entries are not compared.
    const Variant einstellung = form->AppIni();
    ASSERT_EQ(einstellung.asArray().upperBound(), 2);
    EXPECT_EQ(einstellung.asArray().at(0).asString(), QStringLiteral("Trust Center"));
}

/// The notes are saved alone into the shown trust centre and come back when it is read again.
TEST_F(TrustCenter, NotizenWerdenGespeichert)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("000000012"));
    meldungen.clear();
    ui->txtHinweisText->setText(QStringLiteral("erste Zeile\r\nzweite Zeile"));
    // Notes have their own save button and are stored without "Ändern" being pressed first. No
    // message may appear, and the line break must come back as the same CR LF pair.
    ui->cmdNotizSpeichern->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    wählen(QStringLiteral("000000013"));
    wählen(QStringLiteral("000000012"));
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("erste Zeile\r\nzweite Zeile"));
}

TEST_F(TrustCenter, PruefungenUndAbholauftraege)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("000000013"));
    meldungen.clear();
    // Three answers for four clicks: the click with a blank IK must neither show a message nor
    // store a job. That is why the expected list holds three texts and the count for the single
    // certificate is 1 although its button was pressed twice.
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    ui->cmdSofortAbholen->click();
    ui->cmdPartnerAbholen->click();
    ui->txtZertifikatIK->setText(QStringLiteral("   "));
    ui->cmdZertifikatAbholen->click();
    ui->txtZertifikatIK->setText(QStringLiteral("101000015"));
    ui->cmdZertifikatAbholen->click();
    EXPECT_EQ(meldungen,
        (QStringList {"Das Abholen der globalen Schlüsseldatei wurde eingeplant.",
            "Das Abholen der Zertifikate aller Partner vom Trustcenter wurde eingeplant.",
            "Das Abholen des Zertifikates für die IK '101000015' wurde eingeplant."}));
    EXPECT_EQ(aufträge("TC_GESAMTKEY_ABHOLEN"), 1);
    EXPECT_EQ(aufträge("TC_PARTNERKEYS_ABHOLEN"), 1);
    EXPECT_EQ(aufträge("TC_IKKEY_ABHOLEN"), 1);

    // The new record is wrong in two ways at once, an empty start time and a code already taken.
    // The first save must complain about the start time, which fixes the order of the checks; only
    // after that is corrected does the duplicate code come up.
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("000000012"));
    ui->txtName->setText(QStringLiteral("Doppelt"));
    ui->txtStartZeitpunkt->setText(QString());
    // Each refused save: its question answered Yes, the refusal acknowledged.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    // Entry 0 is the question whether to save, entry 1 the refusal. The size is asserted first
    // because `meldungen[1]` would otherwise reach past the end of the list.
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Es muß ein zulässiger Startzeitpunkt in der Form 'TT.MM.JJJJ SS:MM' eingegeben werden!"));
    ui->txtStartZeitpunkt->setText(QStringLiteral("01.01.2027 06:00"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    // Still exactly one record with this code, so the refused save has inserted nothing.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"TrustCenter\" WHERE \"Kennung\" = '000000012'"))
                  .value(0)
                  .toInt(),
        1);
}

TEST_F(TrustCenter, ZertifikatlisteMitKetteUndFingerprint)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("000000012"));
    ASSERT_TRUE(ui->cmdZertifikat->isEnabled());
    ui->cmdZertifikat->click();
    frmZertifikat* liste = nullptr;
    // The button does not hand back the window it opens, so it is looked up among the open forms
    // by its type.
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* z = qobject_cast<frmZertifikat*>(f))
            liste = z;
    ASSERT_TRUE(liste);
    // The dialog is locked while the list is open and must be usable again once `cmdSchließen` has
    // closed it.
    EXPECT_FALSE(form->isEnabled());
    auto* z = liste->ui.get();
    ASSERT_EQ(z->comKennung->ListCount(), 2);
    EXPECT_TRUE(z->comKennung->List(0).startsWith(QStringLiteral("000000012.1001 vom ")));
    EXPECT_EQ(z->txtZertifiziererZertifikat->Text(), QStringLiteral("<keine Zuweisung>"));
    EXPECT_EQ(z->txtVerschlüsselungsart->Text(), QStringLiteral("SEC-2019"));
    EXPECT_TRUE(z->txtZertifikat->Text().startsWith(QStringLiteral("-----BEGIN PRIVACY-ENHANCED MESSAGE-----\r\n")));
    // The fingerprint is shown on two lines separated by CR LF.
    EXPECT_EQ(z->txtFingerpringMD5->Text().split(QStringLiteral("\r\n")).size(), 2);
    EXPECT_FALSE(z->cmbExportFormat->isVisible()); // only for the maintenance user
    // The second certificate names 1001 as its certifier, the number in the text of the first
    // entry. The first has no certifier assigned, so the chain ends there.
    z->comKennung->setListIndex(1);
    EXPECT_EQ(z->txtZertifiziererZertifikat->Text(), QStringLiteral("1001"));
    z->cmdSchließen->click();
    EXPECT_TRUE(form->isEnabled());
}

namespace
{

/// The certificate list of an IK as the partner records carry it (rows 1 … n, elements 1 … 21).
Variant zertifikatListe(const QString& kennung)
{
    namespace D = framework::dialog::kalVORITesDialog;
    using platform::automation::SafeArray;
    // Latest end of validity first. The tests choose certificates by list position and so depend
    // on this order.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral(
            "SELECT \"Nummer\", \"Format\" FROM \"Zertifikat\" WHERE \"Kennung\" = ? ORDER BY \"GültigBis\" DESC"),
        {kennung});
    // The rows are collected before the array is made, because its bounds need their number.
    std::vector<std::pair<int, QString>> zeilen;
    while (q.next())
        zeilen.emplace_back(q.value(0).toInt(), q.value(1).toString());
    // Both bounds start at 0 but row 0 and element 0 stay unused. For three certificates the array
    // has rows 0 to 3, with data in 1 to 3. Element 20 is also left empty: 1 to 19 come from the
    // server object and 21 from the query.
    SafeArray liste(0, int(zeilen.size()), 0, 21);
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Zertifikat"));
    for (size_t r = 0; r < zeilen.size(); ++r) {
        // Places the object on one certificate by a filter such as "Nummer = 5"; `ZertifikatLesen`
        // then reads that record, so this call has to come first.
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(zeilen[r].first))});
        platform::automation::Args a;
        // The nineteen empty arguments are outputs: the call writes its results into
        // `a.positional`, which is why the argument list is kept in a variable. Argument 0 becomes
        // element 1 and argument 18 element 19.
        a.positional.assign(19, Variant());
        platform::automation::invoke(o, QStringLiteral("ZertifikatLesen"), platform::automation::InvokeKind::Method, a);
        for (int e = 0; e < 19; ++e)
            liste(int(r + 1), e + 1) = a.positional[size_t(e)];
        liste(int(r + 1), 21) = Variant(zeilen[r].second);
    }
    return liste;
}

} // namespace

TEST_F(TrustCenter, SchluesselpaarNurMitPasswortUndNurFuerDenBesitzer)
{
    // Qt then returns test locations for its standard paths, so this comes before the first call
    // of `ExportOrdner()`. The folder is emptied next, so that a key file from an earlier run
    // cannot satisfy the check for the exported one.
    QStandardPaths::setTestModeEnabled(true);
    QDir(frmZertifikat::ExportOrdner()).removeRecursively();
    // Started as the maintenance user, for whom the choice of export format is shown.
    starten(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    const QString ik
        = abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\"")).value(0).toString();
    frmZertifikat* liste = frmZertifikat::Zeigen(form, zertifikatListe(ik));
    auto* z = liste->ui.get();
    ASSERT_EQ(z->comKennung->ListCount(), 4);
    ASSERT_EQ(z->cmbExportFormat->ListCount(), 4);
    z->comKennung->setListIndex(0); // the valid key, valid longest
    EXPECT_EQ(z->txtSeriennummer->Text(), QStringLiteral("REQ2026"));
    z->comKennung->setListIndex(1);
    EXPECT_EQ(z->txtSeriennummer->Text(), QStringLiteral("100231"));
    z->cmbExportFormat->setListIndex(1);
    // `isHidden()` asks whether the box itself was hidden. `isVisible()` would also be false if
    // just a parent window were not shown.
    EXPECT_FALSE(z->txtExportPwd->isHidden());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // Without a password the export of a key pair ends with this single message; the same click
    // succeeds once a password is entered.
    z->cmdExportieren->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Für den Export eines Schlüsselpaares muß ein Passwort angegeben werden!")});
    z->txtExportPwd->setText(QStringLiteral("s3hr-geheim"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    z->cmdExportieren->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Das Schlüsselpaar wurde in die Dateien ") + frmZertifikat::ExportOrdner()
            + QStringLiteral("/KeyExport ") + ik + QStringLiteral("* exportiert."));
    QFile schlüssel(frmZertifikat::ExportOrdner() + QStringLiteral("/KeyExport ") + ik + QStringLiteral(".key"));
    ASSERT_TRUE(schlüssel.exists());
    // None of these three permission bits may be set on the key file, so the masked value must
    // equal the empty set.
    EXPECT_EQ(schlüssel.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    ASSERT_TRUE(schlüssel.open(QIODevice::ReadOnly));
    // This PEM label marks a private key that is stored encrypted, so the password has really been
    // applied.
    EXPECT_TRUE(schlüssel.readAll().contains("ENCRYPTED PRIVATE KEY"));
    // The setting holds for the whole process, so it is switched back for tests that run later.
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(TrustCenter, ZertifikatlisteZeigtTageUndZeitpunkte)
{
    // A day without time shows as "dd.MM.yyyy" in the list and the form, a point in time with its
    // time, an unset time as unknown; years before 1000 with four digits.
    starten();
    ASSERT_TRUE(form);
    using platform::automation::SafeArray;
    using platform::automation::toOADate;
    SafeArray zeilen(0, 2, 0, 21);
    // Two pairs of start and end: the first end carries a time and must show it, the second falls
    // on midnight and must show the day alone. The start in the year 987 tests the padding to
    // "0987".
    const struct
    {
        QDate ab;
        QDateTime bis;
    } fälle[] = {{QDate(2027, 1, 2), QDateTime(QDate(2028, 11, 30), QTime(13, 45, 7))},
        {QDate(987, 12, 31), QDateTime(QDate(2030, 2, 1), QTime(0, 0))}};
    for (int r = 1; r <= 2; ++r) {
        zeilen(r, 1) = Variant(1000 + r);
        zeilen(r, 2) = Variant(QStringLiteral("555555555"));
        zeilen(r, 6) = Variant::date(toOADate(fälle[r - 1].ab));
        zeilen(r, 7) = Variant::date(toOADate(fälle[r - 1].bis));
        zeilen(r, 8) = Variant(QStringLiteral("70000%1").arg(r));
        // A date value of 0 stands for "not set". Taken literally it would be 30.12.1899, but the
        // form must show "<unbekannt>".
        zeilen(r, 15) = Variant::date(0.0);
    }
    frmZertifikat* liste = frmZertifikat::Zeigen(form, Variant(zeilen));
    auto* z = liste->ui.get();
    ASSERT_EQ(z->comKennung->ListCount(), 2);
    // No trust centre is filled in for these rows, so only the end of the entry is compared: the
    // number from element 8 and the start date from element 6.
    EXPECT_TRUE(z->comKennung->List(0).endsWith(QStringLiteral(".700001 vom 02.01.2027")));
    EXPECT_TRUE(z->comKennung->List(1).endsWith(QStringLiteral(".700002 vom 31.12.0987")));
    EXPECT_EQ(z->txtGültigAb->Text(), QStringLiteral("02.01.2027"));
    EXPECT_EQ(z->txtGültigBis->Text(), QStringLiteral("30.11.2028 13:45:07"));
    EXPECT_EQ(z->txtSchlüsselGenerierung->Text(), QStringLiteral("<unbekannt>"));
    z->comKennung->setListIndex(1);
    EXPECT_EQ(z->txtGültigBis->Text(), QStringLiteral("01.02.2030"));
    z->cmdSchließen->click();
}

TEST_F(TrustCenter, ZertifikatlisteZeigtDenTrustCenterJedesZertifikats)
{
    // Each entry carries its trust centre's code and the certificate's number, the display the
    // trust centre's entry in the trust centres' list; a trust centre is read again when its certificate is chosen, and
    // a row without one shows "<keine Zuordnung>".
    starten();
    ASSERT_TRUE(form);
    const auto nummer = [](const char* kennung) {
        return abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"TrustCenter\" WHERE \"Kennung\" = ?"),
            {QString::fromUtf8(kennung)})
            .value(0)
            .toInt();
    };
    const qint32 itsg = nummer("000000012");
    const qint32 dktig = nummer("000000013");
    // A code that is not found gives number 0, the very value that means "no trust centre" in the
    // fourth row below. Without these checks the test could compare the wrong case.
    ASSERT_GT(itsg, 0);
    ASSERT_GT(dktig, 0);
    using platform::automation::SafeArray;
    SafeArray zeilen(0, 4, 0, 21);
    // The same trust centre is used for rows 1 and 3 with another in between, so an entry that
    // merely kept its predecessor's code would be noticed. The last row has none, and its text
    // therefore begins with the dot.
    const qint32 trustCenter[] = {dktig, itsg, dktig, 0};
    for (int r = 1; r <= 4; ++r) {
        zeilen(r, 1) = Variant(2000 + r);
        zeilen(r, 2) = Variant(QStringLiteral("555555555"));
        zeilen(r, 8) = Variant(QStringLiteral("80000%1").arg(r));
        zeilen(r, 9) = Variant(trustCenter[r - 1]);
    }
    frmZertifikat* liste = frmZertifikat::Zeigen(form, Variant(zeilen));
    auto* z = liste->ui.get();
    ASSERT_EQ(z->comKennung->ListCount(), 4);
    EXPECT_TRUE(z->comKennung->List(0).startsWith(QStringLiteral("000000013.800001 vom ")));
    EXPECT_TRUE(z->comKennung->List(1).startsWith(QStringLiteral("000000012.800002 vom ")));
    EXPECT_TRUE(z->comKennung->List(2).startsWith(QStringLiteral("000000013.800003 vom ")));
    EXPECT_TRUE(z->comKennung->List(3).startsWith(QStringLiteral(".800004 vom ")));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(z->comKennung->ItemData(i), 2001 + i); // the certificate's number
    // Nothing has been chosen yet: the list opens with its first entry selected and displayed.
    EXPECT_TRUE(z->txtTrustCenter->Text().startsWith(QStringLiteral("000000013")));
    EXPECT_TRUE(z->txtTrustCenter->Text().contains(QStringLiteral("DKTIG TrustCenter")));

    // Renamed directly in the database while the list is open. The new name can appear only if the
    // trust centre is read when the certificate is chosen, not when the list is loaded.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"TrustCenter\" SET \"Name\" = ? WHERE \"Nummer\" = ?"),
        {QStringLiteral("ITSG umbenannt"), itsg});
    z->comKennung->setListIndex(1);
    EXPECT_TRUE(z->txtTrustCenter->Text().startsWith(QStringLiteral("000000012")));
    EXPECT_TRUE(z->txtTrustCenter->Text().contains(QStringLiteral("ITSG umbenannt")));
    z->comKennung->setListIndex(3);
    EXPECT_EQ(z->txtTrustCenter->Text(), QStringLiteral("<keine Zuordnung>"));
    // Going back after the row without a trust centre shows that "<keine Zuordnung>" does not
    // stick.
    z->comKennung->setListIndex(0);
    EXPECT_TRUE(z->txtTrustCenter->Text().contains(QStringLiteral("DKTIG TrustCenter")));
    z->cmdSchließen->click();
}

TEST_F(TrustCenter, AufhebenFragtZuerstUndPrueftDenBereich)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik
        = abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\"")).value(0).toString();
    frmZertifikat* liste = frmZertifikat::Zeigen(form, zertifikatListe(ik));
    auto* z = liste->ui.get();
    EXPECT_TRUE(z->cmbExportFormat->isHidden()); // only the maintenance user sees it
    z->comKennung->setListIndex(1);
    ASSERT_TRUE(z->cmdAufhebenAusführen->isEnabled());
    // Parsing with a pure day format works because this end of validity is shown without a time.
    // The day after it is the first one outside the range and must be refused; the end day itself
    // is accepted further down.
    const QDate bis = QDate::fromString(z->txtGültigBis->Text(), QStringLiteral("dd.MM.yyyy"));
    z->txtZertifikatAufhebenZum->setText(bis.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    z->cmdAufhebenAusführen->click();
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Das Datum 'Zertifikat aufheben zum' muß im Gültigkeitsbereich des Zertifikates liegen!")});
    z->txtZertifikatAufhebenZum->setText(bis.toString(QStringLiteral("dd.MM.yyyy")));
    antworten = {framework::dialog::Antwort::Nein};
    z->cmdAufhebenAusführen->click();
    // Runs its query anew at each call, so the same check can be made after the No, where the
    // column must still be empty, and after the Yes.
    const auto aufgehoben = [] {
        return abfrage(QStringLiteral("SELECT \"AufgehobenZum\" FROM \"Zertifikat\" WHERE \"Seriennummer\" = '100231'"))
            .value(0);
    };
    EXPECT_TRUE(aufgehoben().isNull());
    antworten = {framework::dialog::Antwort::Ja};
    z->cmdAufhebenAusführen->click();
    EXPECT_FALSE(aufgehoben().isNull());

    // "Senden" and "Erstellen" store their jobs with the right parameters, and say so.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    z->cmdSenden->click();
    EXPECT_EQ(aufträge("TC_ZERTIFIKATSREQUEST_SENDEN"), 1) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Das erneute versenden des Zertifikatsrequests wurde erfolgreich eingeplant!")});
    // The open request (no certificate yet) can be created again.
    z->comKennung->setListIndex(0);
    ASSERT_TRUE(z->cmdErstellen->isEnabled());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    z->cmdErstellen->click();
    EXPECT_EQ(aufträge("IP_CRQ_ERZEUGEN"), 1);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Das erneute erstellen des Zertifikatsrequests wurde erfolgreich eingeplant!")});
    // Sorted by descending line, so the first row read is the job's last parameter. It must be the
    // serial number of the certificate selected when "Senden" was clicked. The service code keeps
    // out the parameters of the job stored by "Erstellen".
    const QString parameter = abfrage(
        QStringLiteral(
            "SELECT p.\"ZeilenInhalt\" FROM \"Auftragsparameter\" p JOIN \"Auftrag\" a ON a.\"Nummer\" = p.\"Auftrag\" "
            "JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" WHERE s.\"Kennung\" = 'TC_ZERTIFIKATSREQUEST_SENDEN' "
            "ORDER BY p.\"Zeile\" DESC"))
                                  .value(0)
                                  .toString();
    EXPECT_EQ(parameter, QStringLiteral("100231"));
}

TEST_F(TrustCenter, DruckenStempeltDenRequestUndDieLoeschknoepfeAendernDieDatenbank)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik
        = abfrage(QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\"")).value(0).toString();
    // Reads one column of the certificate with the given serial number. A column name cannot be
    // bound as a parameter, so it is inserted into the text while the serial number is bound. If
    // no such row exists, the value is null.
    const auto spalte = [](const char* name, const char* serie) {
        return abfrage(
            QStringLiteral("SELECT \"%1\" FROM \"Zertifikat\" WHERE \"Seriennummer\" = ?").arg(QString::fromUtf8(name)),
            {QString::fromUtf8(serie)})
            .value(0);
    };
    frmZertifikat* liste = frmZertifikat::Zeigen(form, zertifikatListe(ik));
    auto* z = liste->ui.get();

    // The revocation date of a revoked certificate is cleared only after a Yes.
    z->comKennung->setListIndex(2);
    ASSERT_EQ(z->txtSeriennummer->Text(), QStringLiteral("098001"));
    ASSERT_NE(z->txtAufgehobenZum->Text(), QStringLiteral("<nicht aufgehoben>"));
    antworten = {framework::dialog::Antwort::Nein};
    z->cmdAufgehobenZumLöschen->click();
    EXPECT_FALSE(spalte("AufgehobenZum", "098001").isNull());
    antworten = {framework::dialog::Antwort::Ja};
    z->cmdAufgehobenZumLöschen->click();
    EXPECT_TRUE(spalte("AufgehobenZum", "098001").isNull());

    // Printing an open request stamps its print time once and stores the fingerprint with it.
    z->comKennung->setListIndex(0);
    ASSERT_EQ(z->txtSeriennummer->Text(), QStringLiteral("REQ2026"));
    ASSERT_EQ(z->txtDruckZertifikatsRequest->Text(), QStringLiteral("<unbekannt>"));
    ASSERT_TRUE(z->cmdDrucken->isEnabled());
    z->cmdDrucken->click();
    EXPECT_NE(z->txtDruckZertifikatsRequest->Text(), QStringLiteral("<unbekannt>"));
    EXPECT_FALSE(spalte("RequestGedruckt", "REQ2026").isNull()) << meldungen.join('\n').toStdString();
    const QString nummer = z->txtNummer->Text();
    // The checksum is stored on one line: the CR LF between the two halves of the displayed
    // fingerprint becomes two blanks. Both sides are compared in that form.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"SchlüsselPrüfsumme\" FROM \"ZertifikatRequest\" WHERE \"Nummer\" = ?"),
                  {nummer.toInt()})
                  .value(0)
                  .toString(),
        z->txtFingerpringMD5->Text().replace(QStringLiteral("\r\n"), QStringLiteral("  ")));

    // A request that never got a certificate is deleted after a Yes; the form closes.
    ASSERT_FALSE(z->cmdZertifikatsrequestLöschen->isHidden());
    antworten = {framework::dialog::Antwort::Nein};
    z->cmdZertifikatsrequestLöschen->click();
    EXPECT_EQ(spalte("Nummer", "REQ2026").toString(), nummer);
    antworten = {framework::dialog::Antwort::Ja};
    // After this Yes the list closes, so its controls are not used again; the outcome is read from
    // the database and the list of open forms.
    z->cmdZertifikatsrequestLöschen->click();
    EXPECT_TRUE(spalte("Nummer", "REQ2026").isNull());
    bool offen = false;
    for (platform::ui::Form* f : platform::ui::Forms())
        offen = offen || qobject_cast<frmZertifikat*>(f) != nullptr;
    EXPECT_FALSE(offen);
    EXPECT_TRUE(form->isEnabled());
}

// Every address box and each box of the configuration typed into key by key, saved and the trust
// centre chosen again: each field stored as typed and shown again.
TEST_F(TrustCenter, JedesFeldGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString kennung = QStringLiteral("000000012");
    wählen(kennung);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // Ties a text box to its database column and the value typed into it, so the same table serves
    // for typing, for checking the stored value and for checking the value shown again.
    struct Feld
    {
        platform::ui::TextBox* box;
        const char* spalte;
        const char* wert;
    };
    const Feld felder[] = {{ui->txtKonfigurationKontaktversuche, "AnzahlKontakte", "7"},
        {ui->txtKonfigurationZeitberechnung, "ZeitberechnungFehler", "Stunde + 2"},
        {ui->txtSatzEndeKennung, "ZertifikatSatzendeKennung", "0A"},
        {ui->txtEmailSchluesselAntrag, "EmailSchluesselAntrag", "schluessel@rund.example"}};
    for (const Feld& f : felder) {
        partnertest::tippen(f.box, QString::fromUtf8(f.wert));
        EXPECT_EQ(f.box->Text(), QString::fromUtf8(f.wert)) << f.spalte;
    }
    // Another error service than the stored one.
    ASSERT_GT(ui->comService->ListCount(), 1);
    // Gives an index different from the current one in any case: from 1 it goes to 0, from
    // anything else to 1. This needs at least two services, hence the assertion before it.
    const int dienst = ui->comService->ListIndex() == 1 ? 0 : 1;
    ui->comService->setListIndex(dienst);
    // The list entry carries the service's number, and that number, not the position in the list,
    // is what the column `FehlerService` must hold.
    const qint32 dienstNummer = ui->comService->ItemData(dienst);
    partnertest::anschriftRundreise(
        ui,
        QStringLiteral("TrustCenter"),
        kennung,
        11,
        [this] {
            meldungen.clear();
            speichern();
            // A completed save returns the dialog to display mode. If it was refused, the messages
            // collected since the clearing above are printed as the reason.
            ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
        },
        [&] {
            for (const Feld& f : felder) {
                EXPECT_EQ(abfrage(QStringLiteral("SELECT \"%1\" FROM \"TrustCenter\" WHERE \"Kennung\" = ?")
                                      .arg(QString::fromUtf8(f.spalte)),
                              {kennung})
                              .value(0)
                              .toString(),
                    QString::fromUtf8(f.wert))
                    << f.spalte;
                // The box is emptied once its stored value has been checked. Otherwise the typed
                // text could still be there at the end and pass for a value read again; the
                // service list is set to no selection for the same reason.
                f.box->setText(QString());
            }
            EXPECT_EQ(abfrage(QStringLiteral("SELECT \"FehlerService\" FROM \"TrustCenter\" WHERE \"Kennung\" = ?"),
                          {kennung})
                          .value(0)
                          .toInt(),
                dienstNummer);
            ui->comService->setListIndex(-1);
            wählen(kennung);
        },
        QStringLiteral("Kennung"));
    for (const Feld& f : felder)
        EXPECT_EQ(f.box->Text(), QString::fromUtf8(f.wert)) << f.spalte;
    EXPECT_EQ(ui->comService->ListIndex(), dienst);
}
