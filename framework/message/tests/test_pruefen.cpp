// SPDX-License-Identifier: GPL-3.0-or-later
// Check and save through the test dialog's menus: every outcome of the pre-check, the refusal,
// the skipped check and the repeat after a lost connection.
#include "dialog_fixture.h"

namespace messagetest
{
namespace
{

// Drives check and save through the real menu actions. `antworten` holds the replies to the
// message boxes in the order they appear, and `meldungen` collects their texts, so the index of a
// reply matches the index of its message.
class PrüfenUndSpeichern : public NachrichtenDialog
{
protected:
    /// Starts on a stored message read by the hospital ("KH" to "KK") and switches to Ändern.
    qint32 ändern(const QString& status = QStringLiteral("R"))
    {
        const qint32 nr = nachricht(status);
        starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not
        // compile in a function that returns a number. A failed start is therefore reported here,
        // but the test runs on.
        EXPECT_EQ(N::Kopf.Nummer, nr);
        ui->mnuObjektÄndern->trigger();
        EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
        // Drops whatever opening and switching may have shown, so that meldungen[0] is the first
        // message of the check.
        meldungen.clear();
        return nr;
    }
    // Counts whole log entries, not parts of them: an entry "Fachverfahren(0)" does not count as
    // "Fachverfahren".
    int aufrufe(const QString& member) const { return int(speicher().protokoll.count(member)); }
};

// The straight path: the user changes a field, the pre-check finds nothing, and Yes saves the
// result. The status goes from R to C and the form returns to display mode.
TEST_F(PrüfenUndSpeichern, OhneFehlerWirdGeprüftGespeichertUndNotiert)
{
    const qint32 nr = ändern();
    // This box is element 3 of the first FKT segment. The note must name that place with both
    // values, 0201 now and 0101 before.
    ui->txtFKT_1->setText(QStringLiteral("0201"));
    // An untouched error list together with an empty return value is what the dialog takes as
    // "Nachricht OK".
    speicher().vorprüfung = [](Variant&, Variant&, Variant&) { return Variant(); };
    antworten = {A::Ja};
    ui->mnuPrüfen->trigger();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Vorprüfung beendet: Nachricht OK !!!\r\n\r\nPrüfergebnis in Datenbank speichern?\r\n\r\n"
                       "Wenn 'Nein', werden Status/Richtung zurückgesetzt!"));
    EXPECT_EQ(titelListe[0], QStringLiteral("Vorprüfung"));
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("C"));
    EXPECT_EQ(gespeichert(nr, "Empfänger").asString(), QStringLiteral("KK"));
    EXPECT_EQ(aufrufe(QStringLiteral("Vorprüfung")), 1);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    const QString notiz = systemHinweis(nr);
    EXPECT_TRUE(notiz.contains(QStringLiteral("[N.Benutzer]  <GEÄNDERT>  1.FKT.3:LaufendeNummer=0201  [VORHER:0101]")))
        << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral("Nachrichtenstatus geändert von 'R:gelesen' auf 'C:geprüft'.\r\n-- ")))
        << notiz.toStdString();
    EXPECT_TRUE(notiz.contains(QStringLiteral(" Benutzer ADMIN --")));
}

// A note is still written, but it opens with the line about the skipped check. What must be
// missing is the entry that lists changed fields, since none was touched.
TEST_F(PrüfenUndSpeichern, UnverändertGespeichertSchreibtKeineNotiz)
{
    const qint32 nr = ändern(QStringLiteral("M"));
    antworten = {A::Ja};
    ui->mnuPrüfungÜbergehen->trigger();
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("C"));
    const QString notiz = systemHinweis(nr);
    EXPECT_TRUE(notiz.startsWith(QStringLiteral("Prüfung wurde übergangen!"))) << notiz.toStdString();
    EXPECT_FALSE(notiz.contains(QStringLiteral("[N."))) << "the form was not changed";
}

// No to saving leads to a second question, whether the errors should be taken into the form. Yes
// to that fills the grid but writes nothing to the store.
TEST_F(PrüfenUndSpeichern, MitFehlernDreiZeilenUndNeinÜbernimmtNurDieFehler)
{
    const qint32 nr = ändern();
    speicher().vorprüfung = [this](Variant&, Variant&, Variant& fehler) {
        // Each row is given as tag, position, field, text, code, while the message shows the code
        // before the text. Four errors are used because the message lists only the first three and
        // gives the total in brackets.
        fehler = fehlerListe({{"FKT", "1", "3", "Aufnahmegrund fehlt", "F01"},
            {"BES", "2", "2", "Befund unbekannt", "F02"},
            {"FKT", "1", "2", "Datum falsch", "F03"},
            {"BES", "1", "3", "Art fehlt", "F04"}});
        return Variant();
    };
    // The first reply declines saving, the second accepts the errors into the form.
    antworten = {A::Nein, A::Ja};
    ui->mnuPrüfen->trigger();
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht fehlerhaft !!! (4 Fehler)\r\n"
                                                       "\r\n01.  FKT, 1, 3, F01, Aufnahmegrund fehlt"
                                                       "\r\n02.  BES, 2, 2, F02, Befund unbekannt"
                                                       "\r\n03.  FKT, 1, 2, F03, Datum falsch\r\n\r\n")))
        << meldungen[0].toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Fehler in die Nachricht übernehmen?"));
    // Four errors and the heading row make five rows, so row 2 is the second error, BES.
    EXPECT_EQ(ui->grdFehler->Rows(), 5);
    EXPECT_EQ(ui->grdFehler->TextMatrix(2, 1), QStringLiteral("BES"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(2, 4), QStringLiteral("Befund unbekannt"));
    // After No, the form holds status M and receiver KK. With Yes the same kind of result is
    // stored as E with receiver KH, as the next test shows.
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("R")) << "nothing saved";
}

// Errors turn the message round: it was on its way to KK and is stored with KH, its sender, as
// receiver. Yes to the one question is enough, so nothing is asked about taking over errors.
TEST_F(PrüfenUndSpeichern, MitFehlernUndJaGehtDieNachrichtZurückZumAbsender)
{
    const qint32 nr = ändern();
    speicher().vorprüfung = [this](Variant&, Variant&, Variant& fehler) {
        fehler = fehlerListe({{"FKT", "1", "3", "Aufnahmegrund fehlt", "F01"}});
        return Variant();
    };
    antworten = {A::Ja};
    ui->mnuPrüfen->trigger();
    EXPECT_TRUE(
        meldungen[0].contains(QStringLiteral("(1 Fehler)\r\n\r\n01.  FKT, 1, 3, F01, Aufnahmegrund fehlt\r\n\r\n")));
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("E"));
    EXPECT_EQ(gespeichert(nr, "Empfänger").asString(), QStringLiteral("KH"));
}

// The stored status changes to S or V between opening the form and saving it. The dialog has to
// notice this by itself and ask before it replaces the new status.
TEST_F(PrüfenUndSpeichern, WährendDerPrüfungAbgegrenztFragtVorDemSpeichern)
{
    const qint32 nr = ändern();
    const struct
    {
        const char* neu;
        const char* wort;
    } fälle[] = {{"S", "S=abgegrenzt"}, {"V", "V=verdichtet"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.neu);
        // The Yes of the previous round saved the message and left the form in display mode, so
        // the second round has to switch to editing again. In the first round the form is still
        // open.
        if (V::Bearbeitungsmodus != V::Ändern)
            ui->mnuObjektÄndern->trigger();
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        // The service cuts the message off while the user looks at the pre-check's result.
        const QString neu = QString::fromUtf8(f.neu);
        // The hook stays in the store after this round's locals are gone, so it holds copies of
        // them.
        speicher().vorprüfung = [this, nr, neu](Variant&, Variant&, Variant&) {
            speicher().nachrichten[nr].insert(QStringLiteral("NachrichtStatus"), Variant(neu));
            return Variant();
        };
        const QString frage = QStringLiteral("Die Nachricht hat einen neuen Status (") + QString::fromUtf8(f.wort)
            + QStringLiteral(") bekommen, sollen die Änderungen dennoch gespeichert werden und der Status dadurch "
                             "zurückgesetzt werden?");
        // No has to come first: it leaves the form in edit mode, and the check can be triggered
        // again at once. After Yes the form would be closed for editing.
        for (const qint32 antwort : {A::Nein, A::Ja}) {
            // The previous pass left S or V in the store, so the message is put back to R for the
            // hook to change it anew.
            speicher().nachrichten[nr].insert(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("R")));
            meldungen.clear();
            // The first Yes accepts the pre-check's result; the second reply answers the question
            // about the new status.
            antworten = {A::Ja, antwort};
            ui->mnuPrüfen->trigger();
            ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
            EXPECT_EQ(meldungen[1], frage);
            // No saves nothing and leaves the form open; Yes saves the checked message.
            EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), antwort == A::Ja ? QStringLiteral("C") : neu);
            EXPECT_EQ(V::Bearbeitungsmodus, antwort == A::Ja ? V::Anzeigen : V::Ändern);
        }
    }
}

// An entry in the KK error grid does not go with an AUFN message whose receiver is still KK. The
// refusal comes before the server is asked, so the log holds no pre-check.
TEST_F(PrüfenUndSpeichern, KassenfehlerInFalscherRichtungWerdenAbgewiesen)
{
    ändern();
    antworten = {A::OK};
    // Row 0 is the heading, and text in the first column of row 1 is enough to count as an error.
    ui->grdFehlerKK->setTextMatrix(1, 0, QStringLiteral("FKT"));
    ui->mnuPrüfen->trigger();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Vorprüfung unzulässig:\r\nAUFN + Fehler und Richtung = KK"));
    EXPECT_EQ(titelListe[0], QStringLiteral("Vorprüfung"));
    EXPECT_EQ(aufrufe(QStringLiteral("Vorprüfung")), 0);
}

// The same grid entry that makes the normal check refuse is accepted when the check is skipped.
// The form shows E while the question is open, but C is what gets stored.
TEST_F(PrüfenUndSpeichern, ÜbergehenMitKassenfehlernZeigtEUndSpeichertC)
{
    const qint32 nr = ändern();
    ui->grdFehlerKK->setTextMatrix(1, 0, QStringLiteral("FKT"));
    QString statusBeiDerFrage;
    // The status has to be caught while the question is on screen, because saving changes it
    // afterwards.
    beiMeldung = [&statusBeiDerFrage](const QString& text) {
        if (text.startsWith(QStringLiteral("Vorprüfung übersprungen")))
            statusBeiDerFrage = N::Kopf.NachrichtStatus;
    };
    antworten = {A::Ja};
    ui->mnuPrüfungÜbergehen->trigger();
    EXPECT_EQ(statusBeiDerFrage, QStringLiteral("E"));
    EXPECT_EQ(titelListe[0], QStringLiteral("Vorprüfung übergehen"));
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("C"));
}

// Two calls each lose the connection once, one in the pre-check and one in a later read. Both are
// repeated without a message to the user, and the message is still saved just once.
TEST_F(PrüfenUndSpeichern, VerloreneVerbindungWirdEinmalWiederholt)
{
    const qint32 nr = ändern();
    const int vorher = speicher().nachrichten.size();
    // The number says how often the call fails: the first "Vorprüfung" breaks off and the second
    // goes through, which gives the two log entries expected below.
    speicher().abbrüche = {{QStringLiteral("Vorprüfung"), 1}, {QStringLiteral("FeldLesen"), 1}};
    const int freigabenVorher = NachrichtenSitzung::zuletzt->freigaben;
    antworten = {A::Ja};
    ui->mnuPrüfen->trigger();
    EXPECT_EQ(aufrufe(QStringLiteral("Vorprüfung")), 2);
    // Each of the two losses must release the session at least once. The lower bound leaves room
    // for further releases.
    EXPECT_GE(NachrichtenSitzung::zuletzt->freigaben - freigabenVorher, 2);
    EXPECT_EQ(speicher().nachrichten.size(), vorher) << "no second message";
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("C"));
    EXPECT_FALSE(meldungen.join('\n').contains(QStringLiteral("Vorprüfung - Abschnitt")))
        << meldungen.join('\n').toStdString();
}

// A new message must not be sent again after a lost answer, since the server may already have
// stored it and a repeat would create a second one. The user gets the error instead.
TEST_F(PrüfenUndSpeichern, NeueNachrichtWirdNachVerlorenerAntwortNichtZweimalGespeichert)
{
    starten();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    N::Kopf.Herkunft = QStringLiteral("KH");
    // The admission day is a mandatory field; left empty, it would stop the check before the
    // procedure is called.
    ui->txtFKT_0->setText(QStringLiteral("20240201"));
    speicher().abbrüche = {{QStringLiteral("Fachverfahren"), 1}};
    // The break now comes after the server's work is done, so the message is in the store although
    // the dialog got no answer.
    speicher().abbruchNachDerArbeit = true;
    antworten = {A::OK};
    ui->ToolObjekt->Buttons(QStringLiteral("FachPrüfen"))->action()->trigger();
    EXPECT_EQ(aufrufe(QStringLiteral("Fachverfahren")), 1);
    EXPECT_EQ(speicher().nachrichten.size(), 1) << "stored once by the call whose answer was lost";
    ASSERT_FALSE(meldungen.isEmpty());
    // The text must begin with the section where the call failed and end with the connection
    // error. What stands between them is not compared.
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Vorprüfung - Abschnitt: F1:Fachverfahren -- ")))
        << meldungen.last().toStdString();
    EXPECT_TRUE(meldungen.last().endsWith(QStringLiteral("\r\n\r\nFehler: CORBA System Exception: COMM_FAILURE")));
}

// The procedure may hand back another message number in the header. The dialog must then load that
// message instead of showing the old segments under the new number.
TEST_F(PrüfenUndSpeichern, FachverfahrenMitNeuerNummerLiestDieNeueNachricht)
{
    ändern();
    const qint32 neu = nachricht(QStringLiteral("M"));
    // The date 20991231 is put only into the new message, so seeing it in the form proves that the
    // segments were read again.
    speicher().nachrichten[neu].insert(QStringLiteral("Segmente"),
        Variant(SafeArray::of({Variant::null(), seg({Variant("6FKT5"), Variant("FKT"), Variant("20991231")})})));
    // Header element 1 is the message number; the segments passed in are deliberately left as they
    // are.
    speicher().fachverfahren = [neu](Variant& kopf, Variant&) { kopf.array().set(1, Variant(neu)); };
    antworten = {A::Nein};
    ui->ToolObjekt->Buttons(QStringLiteral("FachPrüfen"))->action()->trigger();
    EXPECT_EQ(N::Kopf.Nummer, neu);
    EXPECT_EQ(ui->txtFKT_0->Text(), QStringLiteral("20991231"));
    EXPECT_EQ(aufrufe(QStringLiteral("Vorprüfung")), 1) << "the pre-check goes on with the new message";
}

// A filled return value means the check itself failed, which is different from finding errors in
// the message. Nothing is offered for saving and the stored status stays R.
TEST_F(PrüfenUndSpeichern, TechnischerFehlerDerVorprüfung)
{
    const qint32 nr = ändern();
    speicher().vorprüfung = [](Variant&, Variant&, Variant&) {
        // The last three elements appear in the message text in this order, joined by commas; the
        // leading "F" is not shown.
        return Variant(SafeArray::of({Variant("F"), Variant("Prüfmodul"), Variant("17"), Variant("nicht geladen")}));
    };
    antworten = {A::OK};
    ui->mnuPrüfen->trigger();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("Technischer Fehler: Prüfmodul, 17, nicht geladen !!!"));
    EXPECT_EQ(gespeichert(nr, "NachrichtStatus").asString(), QStringLiteral("R"));
}

} // namespace
} // namespace messagetest

namespace messagetest
{
namespace
{

// Uses the base fixture, so the steps that `ändern` takes elsewhere are written out here. An empty
// mandatory field has to stop the check before any call to the server.
TEST_F(NachrichtenDialog, PflichtfeldLeerVerhindertDiePrüfung)
{
    const qint32 nr = nachricht(QStringLiteral("R"));
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    ui->mnuObjektÄndern->trigger();
    meldungen.clear();
    antworten = {A::OK};
    ui->txtFKT_0->setText(QString());
    ui->mnuPrüfen->trigger();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Das Feld 'Aufnahmetag' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
    EXPECT_FALSE(speicher().protokoll.contains(QStringLiteral("Vorprüfung")));
}

} // namespace
} // namespace messagetest
