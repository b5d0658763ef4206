// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer cases of a case, the rebuild of the case from its messages, the department's name
// and the hover note, through the form against the stand-in's demo cases.
#include "fall_fixture.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

namespace
{

using namespace fallkh::test;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

// Drives the form and then reads the tables with wert(), so that a test sees what was stored and
// not only what is displayed. The helpers pick a suitable demo case, choose its hospital and queue
// replies for the input boxes.
class FallKK : public FallDialog
{
protected:
    // The input function set by eingaben() holds a pointer to this fixture. It has to go before
    // the fixture does, or a later test's input box would call into a destroyed object.
    void TearDown() override
    {
        framework::dialog::EingabeFunktionSetzen({});
        FallDialog::TearDown();
    }
    /// A case with two insurer cases and messages that are neither sent nor condensed.
    static QString fallMitZweiKassen()
    {
        // Both kinds of message are asked for, an open one and a sent one, because the test with
        // the new IK checks that the first is changed and the second is not. Status 'L' marks
        // deleted cases, and ORDER BY makes the choice the same in each run.
        return wert(QStringLiteral("SELECT k.\"FallNrKH\" FROM \"FallKH\" k WHERE (k.\"Status\" IS NULL OR "
                                   "k.\"Status\" <> 'L') AND (SELECT COUNT(*) FROM \"FallKK\" f WHERE f.\"FallNr\" = "
                                   "k.\"Nummer\") = 2 AND EXISTS (SELECT 1 FROM \"Nachricht\" n WHERE n.\"FallNr\" = "
                                   "k.\"Nummer\" AND n.\"NachrichtStatus\" NOT IN ('S', 'V')) AND EXISTS (SELECT 1 "
                                   "FROM \"Nachricht\" n WHERE n.\"FallNr\" = k.\"Nummer\" AND n.\"NachrichtStatus\" = "
                                   "'S') ORDER BY k.\"Nummer\""));
    }
    // This is the key "Nummer" of the table and not the hospital's case number "FallNrKH". A
    // rebuild gives the case another key, so the tests keep the old one in a variable beforehand.
    QString nummer() const { return QString::number(form->FallNummer()); }
    /// The case's hospital chosen in the hospital list, so that the case can be changed.
    void krankenhausWählen()
    {
        const QString ik = wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer());
        for (int i = 1; i < ui->comKrankenhaus->ListCount(); ++i)
            if (ui->comKrankenhaus->List(i).startsWith(ik))
                ui->comKrankenhaus->setListIndex(i);
    }
    // Queues the replies for the input boxes in the order in which they are asked for. Once the
    // list is used up, the reply is an empty string.
    void eingaben(QStringList texte)
    {
        // The lambda takes the list by value and is mutable, so takeFirst() uses up its own copy
        // from one call to the next.
        framework::dialog::EingabeFunktionSetzen(
            [this, texte](const QString& prompt, const QString&, const QString&) mutable {
                eingabeAufforderungen << prompt;
                return texte.isEmpty() ? QString() : texte.takeFirst();
            });
    }
    // Grows with each input box and is not emptied by eingaben(), so a second round adds its
    // prompts behind those of the first.
    QStringList eingabeAufforderungen;
};

TEST_F(FallKK, GridZeigtDieKassenfaelleUndFuelltDieKassenauswahl)
{
    öffnen();
    const QString fallNr = fallMitZweiKassen();
    ASSERT_FALSE(fallNr.isEmpty());
    fallÖffnen(fallNr);
    // An insurer case without its insurer's case number shows the file reference.
    const QString erster
        = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"FallNr\" = ") + nummer());
    // Written after the case was opened and before its tab is chosen. The new values can still
    // show up in the grid because the insurer cases are read only when the tab comes to the front,
    // which the two checks of FallKKGeladen() pin down.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"FallNrKK\" = '', \"Berechtigtennummer\" = 'B12', "
                           "\"Massnahmenummer\" = 'M345', \"Funktion\" = 'RV', \"RolleKostenträger\" = '2' WHERE "
                           "\"Nummer\" = ")
        + erster);
    EXPECT_FALSE(form->FallKKGeladen());
    ui->sstObjekt->setCurrentIndex(1);
    ASSERT_TRUE(form->FallKKGeladen());
    const platform::ui::Grid* g = ui->grdFallKK;
    // One heading row and the two insurer cases that the query asked for.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("IK KK"));
    EXPECT_EQ(g->TextMatrix(0, 11), QStringLiteral("Nummer TS"));
    // Column 11 holds the key of the insurer case. The smallest key has to come first, as the
    // checks on row 1 rely on the case changed above.
    EXPECT_EQ(g->TextMatrix(1, 11), erster);
    const QString kvNr
        = wert(QStringLiteral("SELECT \"KrankenversichertenNr\" FROM \"FallKK\" WHERE \"Nummer\" = ") + erster);
    // The file reference is put together from three fields: the insured person's number, then "2"
    // from "B12" and "45" from "M345".
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("Az.: ") + kvNr + QStringLiteral("245"));
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("nicht gesperrt"));
    // "RV" with the role '2' is shown as the commissioned body; the second row was left alone and
    // shows the ordinary payer.
    EXPECT_EQ(g->TextMatrix(1, 8), QStringLiteral("Beauftragte Stelle (RV)"));
    EXPECT_EQ(g->TextMatrix(2, 8), QStringLiteral("Kostenträger (KV)"));
    EXPECT_FALSE(g->TextMatrix(1, 2).isEmpty());
    ASSERT_EQ(form->FallKKAuswahl().size(), 2);
    // The entry ends with the key of the insurer case, which keeps two cases of the same insurer
    // apart.
    EXPECT_TRUE(
        form->FallKKAuswahl()[0].first.endsWith(QStringLiteral("  --  Beauftragte Stelle  --  FallKK ") + erster));
    bild(QStringLiteral("fall_krankenhaus_krankenkassen"));
    // A double click starts the insurer case's dialog through the workstation.
    ui->grdFallKK->setRow(1);
    // The signal is emitted directly, without a mouse event, so the row has to be set first: it
    // tells the handler which insurer case to start.
    Q_EMIT ui->grdFallKK->DblClick();
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->protokoll.contains(QStringLiteral("ProgrammStarten")));
    EXPECT_EQ(ui->grdFallKK->Col(), 1);
    meldungen.clear();

    // A case without insurer cases shows one empty row.
    abfrage(QStringLiteral("DELETE FROM \"FallKK\" WHERE \"FallNr\" = ") + nummer());
    // Opening the case again is what refills the grid. The insurer tab is still in front, so this
    // time no change of tab is needed.
    fallÖffnen(fallNr);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(form->FallKKAuswahl().isEmpty());
}

TEST_F(FallKK, IKKKanKHSperrenUndVersichertendatenSchreibenDenKassenfall)
{
    öffnen();
    fallÖffnen(fallMitZweiKassen());
    ui->sstObjekt->setCurrentIndex(1);
    // The buttons below work on the grid's current row, so it has to be chosen before the first
    // click.
    ui->grdFallKK->setRow(1);
    const QString kk = ui->grdFallKK->TextMatrix(1, 11);
    // Reads one column of the chosen insurer case straight from the database; column 11 of the
    // grid supplied its key.
    const auto feld = [&](const char* spalte) {
        return wert(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
            + QStringLiteral("\" FROM \"FallKK\" WHERE \"Nummer\" = ") + kk);
    };
    const QString vorher = feld("IKKKanKH");
    // One text is a digit short, the other has nine digits and a letter. Both must leave the
    // stored value as it was.
    for (const char* falsch : {"10900000", "10900000X"}) {
        ui->txtIKKKanKH->setText(QString::fromUtf8(falsch));
        ui->cmdIKKKanKH->click();
        EXPECT_EQ(feld("IKKKanKH"), vorher) << falsch;
    }
    ui->txtIKKKanKH->setText(QStringLiteral("109000093"));
    ui->cmdIKKKanKH->click();
    EXPECT_EQ(feld("IKKKanKH"), QStringLiteral("109000093"));
    EXPECT_EQ(ui->grdFallKK->TextMatrix(1, 9), QStringLiteral("109000093"));
    // A successful change shows in three places: the stored column, column 9 of the grid and the
    // input field, which is emptied for the next entry.
    EXPECT_TRUE(ui->txtIKKKanKH->Text().isEmpty());

    // The answers are used up in order: Yes to the question, OK to the notice that follows. That
    // is why the notice is looked up at index 1.
    antworten = {A::Ja, A::OK};
    ui->cmdFallKKSperren->click();
    // The column arrives as text. The coercion accepts the spellings of a true value, so the check
    // does not hang on how the database writes one.
    EXPECT_TRUE(platform::automation::toBoolean(platform::automation::Variant(feld("SperrKennzeichen"))));
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Der Fall Krankenkasse wurde gesperrt."));
    // First the refusal, which must keep the number, then the consent. In the other order the
    // refusal would have nothing left to protect.
    antworten = {A::Nein};
    ui->cmdVersichertendaten->click();
    EXPECT_FALSE(feld("KrankenversichertenNr").isEmpty());
    antworten = {A::Ja, A::OK};
    ui->cmdVersichertendaten->click();
    EXPECT_TRUE(feld("KrankenversichertenNr").isEmpty());
    EXPECT_TRUE(feld("Versichertenstatus").isEmpty());
    EXPECT_EQ(meldungen.last(), QStringLiteral("Versichertendaten wurden gelöscht."));
    // Only the insurance data are deleted; the name of the insured person has to survive.
    EXPECT_FALSE(feld("NameVersicherter").isEmpty());
}

TEST_F(FallKK, OhneAenderungsrechtBleibtDerKassenfallUnveraendert)
{
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    platform::ui::deutscheOberflaecheLaden();
    // Started by hand and not through öffnen(), because the user has to be given: AUSKUNFT may
    // look at cases but not change them.
    starten(QStringLiteral("AUSKUNFT"));
    EXPECT_FALSE(ui->cmdFallKKSperren->isVisibleTo(form));
    EXPECT_FALSE(ui->cmdVersichertendaten->isVisibleTo(form));
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    ui->cmdSuchen->click();
    ASSERT_GT(ui->comKennung->ListCount(), 0);
    ui->comKennung->setListIndex(0);
    form->comKennung_Click();
    ui->sstObjekt->setCurrentIndex(1);
    ui->grdFallKK->setRow(1);
    const QString kk = ui->grdFallKK->TextMatrix(1, 11);
    ASSERT_FALSE(kk.isEmpty()) << form->FallNummer() << " " << ui->comKennung->Text().toStdString() << " "
                               << meldungen.join('|').toStdString();
    const QString vorher = wert(QStringLiteral("SELECT \"IKKKanKH\" FROM \"FallKK\" WHERE \"Nummer\" = ") + kk);
    // A valid IK on purpose: with a malformed one the value would stay unchanged for that reason
    // already, and the missing right would not be tested.
    ui->txtIKKKanKH->setText(QStringLiteral("109000093"));
    // The list is compared as a whole at the end, so it has to be empty before the click; a second
    // message would fail the test.
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdIKKKanKH->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"IKKKanKH\" FROM \"FallKK\" WHERE \"Nummer\" = ") + kk), vorher);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Fälle zu ändern!")});
}

TEST_F(FallKK, NeuAufbauenBehaeltDieFallfelderUndFindetDenFallWieder)
{
    öffnen();
    const QString fallNr = fallMitZweiKassen();
    fallÖffnen(fallNr);
    const QString alt = nummer();
    // The rebuild deletes the row and creates another with a new key, so this mark is the way from
    // the old case to the new one. It also proves that fields which are stored only in the case
    // are carried over.
    abfrage(QStringLiteral("UPDATE \"FallKH\" SET \"PatID\" = 'P-KEEP' WHERE \"Nummer\" = ") + alt);
    // The menu item stays disabled while the case is only displayed; choosing the hospital and
    // pressing "Ändern" come first.
    EXPECT_FALSE(ui->mnuFallNeuAufbauen->isEnabled());
    krankenhausWählen();
    knopf(QStringLiteral("Ändern"));
    ASSERT_TRUE(ui->mnuFallNeuAufbauen->isEnabled());
    // Cancelled, nothing happens.
    antworten = {A::Abbrechen};
    ui->mnuFallNeuAufbauen->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + alt), QStringLiteral("1"));
    antworten = {A::OK};
    ui->mnuFallNeuAufbauen->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + alt), QStringLiteral("0"))
        << meldungen.join('|').toStdString();
    const QString neu = wert(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"PatID\" = 'P-KEEP'"));
    ASSERT_FALSE(neu.isEmpty());
    // The insurer cases are created anew as well, and both have to be back under the new key.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + neu), QStringLiteral("2"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    // The search runs again and finds the rebuilt case.
    bool gefunden = false;
    // The entry's ItemData carries the key of the case. The old key no longer exists, so a list
    // left over from the earlier search would not contain the new one.
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        gefunden = gefunden || ui->comKennung->ItemData(i) == neu.toInt();
    EXPECT_TRUE(gefunden) << ui->txtWHERE->Text().toStdString();
}

TEST_F(FallKK, NeueIKNurMitNeunZiffernUndNichtInGesendeteNachrichten)
{
    öffnen();
    fallÖffnen(fallMitZweiKassen());
    const QString alt = nummer();
    krankenhausWählen();
    knopf(QStringLiteral("Ändern"));
    // A text that is no IK ends the rebuild before anything is written.
    eingaben({QStringLiteral("26010002X"), QString()});
    antworten = {A::OK, A::OK};
    ui->mnuFallNeueIK->trigger();
    // Both questions are asked although the first reply is already unusable: the check comes after
    // the two inputs.
    EXPECT_EQ(eingabeAufforderungen,
        (QStringList {QStringLiteral("Bitte geben Sie die neue IK der Einrichtung ein"),
            QStringLiteral("Bitte geben Sie die neue IK des Kostenträgers ein")}));
    EXPECT_EQ(meldungen.last(), QStringLiteral("Die IK 26010002X ist ungültig: Eine IK besteht aus 9 Ziffern."));
    // The old key still exists, so the rebuild has not begun.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + alt), QStringLiteral("1"));

    // Two messages of the same case are followed from here on: this one has been sent and must
    // keep its IK, the next is an open admission and must take the new one.
    const QString gesendet = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" = ") + alt
        + QStringLiteral(" AND \"NachrichtStatus\" = 'S' AND \"Herkunft\" = 'KH'"));
    const QString offen = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" = ") + alt
        + QStringLiteral(" AND \"NachrichtStatus\" NOT IN ('S', 'V') AND \"NachrichtenKennung\" = 'AUFN'"));
    ASSERT_FALSE(offen.isEmpty());
    ASSERT_FALSE(gesendet.isEmpty()) << "the demo's case holds a sent message of the hospital";
    meldungen.clear();
    // The empty first reply leaves the hospital's IK alone; only the insurer's is replaced.
    eingaben({QString(), QStringLiteral("107000071")});
    antworten = {A::OK, A::OK};
    ui->mnuFallNeueIK->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + alt), QStringLiteral("0"))
        << meldungen.join('|').toStdString();
    // Reads the insurer's IK from the head segment of a stored message: the first segment,
    // position 5, which is its place in messages that the hospital sends.
    const auto kopf = [&](const QString& nachricht) {
        using platform::automation::Variant;
        const auto n = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::Args a;
        // "Segmente" is passed by reference and filled by the call. The result is read back from
        // named[1], so the order of the two name() calls matters.
        a.name(QStringLiteral("Nummer"), Variant(nachricht.toInt())).name(QStringLiteral("Segmente"), Variant(), true);
        platform::automation::invoke(n, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
        return platform::automation::toText(a.named[1].value.asArray().at(1).asArray().at(5));
    };
    EXPECT_EQ(kopf(offen), QStringLiteral("107000071"));
    // Every insurer case of the rebuilt case names the new insurer, sent messages or not.
    const QString neu = wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + offen);
    // Counts the insurer cases that still name another insurer; none may be left.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + neu
                  + QStringLiteral(" AND \"IKKK\" <> '107000071'")),
        QStringLiteral("0"));
    // The message that has gone out must stay as it was sent, even though its case now belongs to
    // another insurer. The closing notice counts it as the one message left unchanged.
    EXPECT_NE(kopf(gesendet), QStringLiteral("107000071"));
    EXPECT_EQ(
        meldungen.last(), QStringLiteral("1 abgegrenzte oder verdichtete Nachricht(en) behalten ihre bisherige IK."));
    // The changed message carries a system note.
    const QString text = wert(QStringLiteral("SELECT t.\"Text\" FROM \"Texte\" t, \"Nachricht\" n WHERE t.\"Nummer\" = "
                                             "n.\"SystemHinweis\" AND n.\"Nummer\" = ")
        + offen);
    EXPECT_TRUE(text.contains(QStringLiteral("Fall mit neuer IK aufgebaut: IK des Kostenträgers geändert von '")))
        << text.toStdString();
}

TEST_F(FallKK, NeuAufbauScheitertUnterwegsUndLaesstAllesWieEsWar)
{
    // The user may write the cases of the first three hospitals only: the rebuild with the IK of
    // the fourth fails after the messages have taken the new IK, and all of it is taken back.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = '>1>2>3' WHERE \"Kennung\" = 'ADMIN'"));
    // The user's rights are narrowed before the form is opened, so the session starts with them.
    öffnen();
    fallÖffnen(fallMitZweiKassen());
    const QString alt = nummer();
    const QString offen = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" = ") + alt
        + QStringLiteral(" AND \"NachrichtStatus\" NOT IN ('S', 'V')"));
    // Joins four values into one string, so that a single comparison covers the whole state: the
    // number of insurer cases, the number of messages, the system note and the segments of an open
    // message. COALESCE turns a missing note into 0, which keeps "no note" comparable.
    const auto stand = [&] {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + alt) + QLatin1Char('|')
            + wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + alt) + QLatin1Char('|')
            + wert(
                QStringLiteral("SELECT COALESCE(\"SystemHinweis\", 0) FROM \"Nachricht\" WHERE \"Nummer\" = ") + offen)
            + QLatin1Char('|')
            + wert(QStringLiteral("SELECT \"SegmentTabellen\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + offen);
    };
    const QString vorher = stand();
    krankenhausWählen();
    knopf(QStringLiteral("Ändern"));
    // This IK has nine digits and passes the format test, so the rebuild gets under way and fails
    // only at the permission.
    eingaben({QStringLiteral("260100057"), QString()});
    antworten = {A::OK, A::OK};
    ui->mnuFallNeueIK->trigger();
    EXPECT_TRUE(
        meldungen.last().startsWith(QStringLiteral("Der Fall wurde nicht neu aufgebaut und bleibt unverändert.")))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + alt), QStringLiteral("1"));
    // The count alone would miss a half-finished rebuild. The note and the segments show that the
    // message, too, has its old content back.
    EXPECT_EQ(stand(), vorher);
}

TEST_F(FallKK, FachabteilungLaenderUndNotizImFall)
{
    öffnen();
    fallÖffnen(fallMitZweiKassen());
    ui->sstObjekt->setCurrentIndex(0);
    EXPECT_TRUE(ui->cmbFachabteilungSuche->ListCount() > 5);
    EXPECT_EQ(ui->cmbFachabteilungSuche->List(1), QStringLiteral("0100; Innere Medizin"));
    EXPECT_EQ(ui->cmbLänderkennzeichen->Text(), QStringLiteral("D; Deutschland"));
    const QString abteilung = ui->txtFachabteilung->Text();
    EXPECT_FALSE(ui->lblNameFachabteilung->Caption().isEmpty()) << abteilung.toStdString();
    // Setting the text is enough to look up the name; no key press or change of focus is needed.
    ui->txtFachabteilung->setText(QStringLiteral("2400"));
    EXPECT_EQ(ui->lblNameFachabteilung->Caption(), QStringLiteral("Frauenheilkunde und Geburtshilfe"));
    // The quote has to remain part of the value searched for. If it ended the SQL literal, '1'='1'
    // would be true for each department and some name would appear.
    ui->txtFachabteilung->setText(QStringLiteral("24' OR '1'='1"));
    EXPECT_TRUE(ui->lblNameFachabteilung->Caption().isEmpty());
    // A well-formed but unknown number has to leave the caption empty and must not bring back the
    // name found before.
    ui->txtFachabteilung->setText(QStringLiteral("9999"));
    EXPECT_TRUE(ui->lblNameFachabteilung->Caption().isEmpty());

    // The note text shows while the mouse is over the note picture, and goes with the mouse.
    ui->txtHinweisText->setText(QStringLiteral("Rückruf der Kasse erbeten"));
    Q_EMIT ui->imgKeineNotiz->MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(ui->lblHinweisText->isVisibleTo(form));
    EXPECT_EQ(ui->lblHinweisText->Caption(), QStringLiteral("Rückruf der Kasse erbeten"));
    bild(QStringLiteral("fall_krankenhaus_notiz"));
    // The note lies above the form once it is shown, so a mouse movement over the note itself is
    // what takes it away.
    Q_EMIT ui->lblHinweisText->MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(ui->lblHinweisText->isVisibleTo(form));
    // A note made up of blanks counts as no note, and moving over the picture shows nothing.
    ui->txtHinweisText->setText(QStringLiteral("  "));
    Q_EMIT ui->imgKeineNotiz->MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(ui->lblHinweisText->isVisibleTo(form));
}

} // namespace

namespace
{

using namespace fallkh::test;
namespace A = framework::dialog::Antwort;

// Runs on FallDialog itself: it sets no input function and so needs no clean-up beyond the base
// class's.
TEST_F(FallDialog, WiederherstellenMitQSNachrichtVerweistAufDenQSClient)
{
    // A message of the procedure "§137 SGB V" in a deleted case.
    abfrage(QStringLiteral("INSERT INTO \"NachrichtenTypVariante\" (\"Nummer\", \"Name\", \"GesetzesVorlage\", "
                           "\"NachrichtenTyp\", \"Kurztyp\") VALUES (9901, 'qDEK08', 17, 1, 'DEK')"));
    öffnen();
    const QString fallNr = fallMitNachrichten("C");
    fallÖffnen(fallNr);
    const QString nummer = QString::number(form->FallNummer());
    // Deleting a case only sets its status to 'L'; the row and its messages stay, which is what
    // makes restoring possible.
    abfrage(QStringLiteral("UPDATE \"FallKH\" SET \"Status\" = 'L' WHERE \"Nummer\" = ") + nummer);
    // One message of the variant inserted above is enough to bring the reference to the QS-Client,
    // so only the one with the smallest key is changed.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenTypVariante\" = 9901 WHERE \"Nummer\" = (SELECT "
                           "MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" = ")
        + nummer + QLatin1Char(')'));
    // The case has to be opened again, since the status was changed in the database behind the
    // form's back. The restore button appears with the new status.
    fallÖffnen(fallNr);
    ASSERT_TRUE(ui->cmdWiederherstellen->isVisibleTo(form));
    antworten = {A::Ja, A::OK};
    meldungen.clear();
    ui->cmdWiederherstellen->click();
    // The reference comes last, after the question that is answered with Yes, and the button goes
    // once the case is restored.
    EXPECT_EQ(meldungen.last(), QStringLiteral("Bitte Prüfen Sie für diesen Fall im QS-Client den Nachrichten-Status!"))
        << meldungen.join('|').toStdString();
    EXPECT_FALSE(ui->cmdWiederherstellen->isVisibleTo(form));
}

} // namespace
