// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/prescription/prescription_300/gruppen_300.h"
#include "dialogs/prescription/prescription_300/nachricht_300.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "platform/ui/label.h"
#include "rezept_fixture.h"

#include <QApplication>

namespace rezepttest
{

using rezept300::frmDialog;

// The expected values are those of the demo message with status "M". `Rows()` counts the heading,
// so two references show as 3 rows and three single invoices as 4.
TEST_F(Rezept, ÖffnetDieDemonachrichtMitAllenTeilen)
{
    const qint32 nr = demoNachricht(QStringLiteral("M"));
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rechnungsdaten 300"));
    // The version comes from the stored message name here, without its leading zero; a new message
    // shows "08".
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("8"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("308800017"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));
    EXPECT_FALSE(ui->txtNameEmpfänger->Text().isEmpty());
    EXPECT_TRUE(ui->cmbVKZ->Text().startsWith(QStringLiteral("01; ")));
    EXPECT_TRUE(ui->cmbREC_Rechnungsart->Text().startsWith(QStringLiteral("2; ")));
    EXPECT_TRUE(ui->cmbREC_Währungskennz->Text().startsWith(QStringLiteral("EUR; ")));
    EXPECT_EQ(ui->txtRES_0->Text(), QStringLiteral("1250,00"));
    // Two references; the reference side shows the totals of the first.
    EXPECT_EQ(ui->grdRFP->Rows(), 3);
    EXPECT_EQ(ui->grdRFP->TextMatrix(2, 2), QStringLiteral("308822222"));
    EXPECT_EQ(ui->grdGEP_0->TextMatrix(1, 2), QStringLiteral("450,00"));
    EXPECT_EQ(ui->grdNPR_0->Rows(), 2);
    EXPECT_EQ(ui->grdGEP_1->TextMatrix(1, 1), QStringLiteral("9"));
    EXPECT_EQ(ui->grdNPR_1->Rows(), 4);
    EXPECT_EQ(ui->grdNPR_1->TextMatrix(2, 1), QStringLiteral("EBK"));
    EXPECT_EQ(ui->grdIMP->Rows(), 3);
    EXPECT_EQ(ui->grdSER->Rows(), 4);
    EXPECT_EQ(ui->grdSER->TextMatrix(2, 2), QStringLiteral("Apotheke 2"));
    EXPECT_EQ(ui->txtSRR_1->Text(), QStringLiteral("Apothekenrechenzentrum Nord"));
    EXPECT_TRUE(ui->cmbSRR->Text().startsWith(QStringLiteral("D; ")));
    EXPECT_EQ(ui->txtSSA_3->Text(), QStringLiteral("279,03"));
    // Three single invoices, the data centre's invoice and the collective one each have a group: 3
    // + 1 + 1.
    EXPECT_EQ(form->mSteuersummen().Count(), 5);
    // Choosing the second reference shows its totals and reductions.
    ui->grdRFP->setRow(2);
    // The signal is sent by hand to stand for the user's click on the row that was just set.
    Q_EMIT ui->grdRFP->Click();
    EXPECT_EQ(ui->grdGEP_0->TextMatrix(1, 2), QStringLiteral("800,00"));
    EXPECT_EQ(ui->grdNPR_0->Rows(), 3);
    // Each tab is brought forward once and handed to `bild` under its own number.
    for (int seite = 0; seite < ui->sstBenutzer->Tabs(); ++seite) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("prescription_300_") + QString::number(seite));
    }
}

// Two round trips for each message: the form's read-out against the stored segments, then the
// stored segments after a save in which nothing was changed.
TEST_F(Rezept, LesenUndSpeichernLassenJedeDemonachrichtUnverändert)
{
    for (const char* status : {"M", "C", "E", "S"}) {
        SCOPED_TRACE(status);
        const qint32 nr = demoNachricht(QString::fromUtf8(status));
        ASSERT_GT(nr, 0);
        const QStringList vorher = alsText(segmente(nr));
        const QString stempel = QStringLiteral("SELECT \"Gedruckt\" FROM \"Nachricht\" WHERE \"Nummer\" = ?");
        const QString gedruckt = abfrage(stempel, {nr}).value(0).toString();
        // An empty stamp would make the comparison after the save prove nothing.
        ASSERT_FALSE(gedruckt.isEmpty());
        öffnen(nr);
        // What the form reads out is what it was given, groups and tax groups in order.
        EXPECT_EQ(zeilen(alsText(form->FormfelderAuslesen())), zeilen(vorher));
        // The message with status "S" is only read; the save is tried for the other three.
        if (QByteArray(status) != "S") {
            ändernUndSpeichern();
            EXPECT_EQ(zeilen(alsText(segmente(nr))), zeilen(vorher));
            // The printed stamp is kept on save.
            EXPECT_EQ(abfrage(stempel, {nr}).value(0).toString(), gedruckt);
        }
        this->schließen();
    }
}

// Both helpers are static, so the test calls them without opening the form.
TEST_F(Rezept, BetragErgänzenUndComboBoxPos)
{
    // Decimals are filled up to two, never cut or rounded: "12,5" becomes "12,50" while "12,345"
    // stays. The point in "1.234" is kept, and an empty text stays empty.
    const std::pair<const char*, const char*> beträge[]
        = {{"12", "12,00"}, {"12,", "12,00"}, {"12,5", "12,50"}, {"1.234", "1.234,00"}, {"12,345", "12,345"}, {"", ""}};
    for (const auto& [ein, aus] : beträge)
        EXPECT_EQ(frmDialog::BetragErgänzen(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;

    platform::ui::ComboBox c;
    for (const char* e : {"<keine Auswahl>", "01; Abrechnung", "02; Korrektur", "0; null"})
        c.AddItem(QString::fromUtf8(e));
    // Starts away from the expected entry, so that finding "01" has to move the selection from 2
    // to 1.
    c.setListIndex(2);
    frmDialog::ComboBoxPos(&c, QStringLiteral("01"));
    EXPECT_EQ(c.ListIndex(), 1);
    // A key without an entry leaves the selection where it was; it does not fall back to entry 0.
    for (const char* unbekannt : {"", "99", "<keine Auswahl>"}) {
        frmDialog::ComboBoxPos(&c, QString::fromUtf8(unbekannt));
        EXPECT_EQ(c.ListIndex(), 1) << unbekannt;
    }
    // The whole key is compared: "0" finds "0; null" at index 3, not "01; Abrechnung", which
    // merely begins with it.
    frmDialog::ComboBoxPos(&c, QStringLiteral("0"));
    EXPECT_EQ(c.ListIndex(), 3);
}

TEST_F(Rezept, VersionUndAbsenderAusDemStart)
{
    // Message name, start text, shown version. A name gives its number without the leading zero;
    // otherwise the start text decides, in capitals or small letters, and without a number the
    // result is "08".
    const std::tuple<const char*, const char*, const char*> fälle[] = {{"RECP08", "", "8"},
        {"", "-NT:RECP08 ", "08"},
        {"", "-nt:recp08 ", "08"},
        {"", "-NT:RECP ", "08"},
        {"", "", "08"}};
    for (const auto& [name, start, text] : fälle)
        EXPECT_EQ(frmDialog::VersionText(QString::fromUtf8(name), QString::fromUtf8(start)), QString::fromUtf8(text))
            << start;
    // The sender is taken only after a capital "-L:" and only with exactly nine digits. A letter
    // or a tenth digit gives an empty result, and the end of the text ends the number as well as a
    // space does.
    const std::pair<const char*, const char*> absender[] = {{"-L:308800017 ", "308800017"},
        {"-l:308800017 ", ""},
        {"-L:30880001X ", ""},
        {"-L:3088000171 ", ""},
        {"-NT:RECP08 -L:308800017", "308800017"}};
    for (const auto& [start, ik] : absender)
        EXPECT_EQ(frmDialog::AbsenderAusStart(QString::fromUtf8(start)), QString::fromUtf8(ik)) << start;

    // Number 0 opens a new message, so version and sender can come only from the start text.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-NT:RECP08 -L:308800017"));
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("08"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("308800017"));
    // Every new message carries the processing flag "01", the first one too.
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("01"));
    EXPECT_TRUE(ui->cmbVKZ->Text().startsWith(QStringLiteral("01; ")));
    const QStringList segmente = alsText(form->FormfelderAuslesen());
    ASSERT_FALSE(segmente.isEmpty());
    // The flag must reach the segment that is read out, not just the box on the form.
    EXPECT_TRUE(segmente.first().startsWith(QStringLiteral("2FKT|FKT|01|01|308800017|")));
    ui->scrVersion->setValue(8);
    // The handler is called directly, so the check does not depend on whether setting the value
    // triggers it.
    form->scrVersion_Change();
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("08"));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("RECP08"));
}

TEST_F(Rezept, StarttextInKleinbuchstabenZeigtDieVersionGleich)
{
    // The start text in small letters shows the version as the one in capitals does.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-nt:recp08 -L:308800017"));
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("08"));
}

// The type becomes "RECP08" only when the setting is on and the box holds a valid date. The cases
// after the first each take away one of the two conditions.
TEST_F(Rezept, VersionWandelnNurMitEinstellungUndLetztemTag)
{
    öffnen(demoNachricht(QStringLiteral("M")));
    auto prüfen = [this](bool einstellung, const QString& tag) {
        // The setting is kept per sender; this is the sender number of the opened demo message.
        einstellen("300VersionWandeln", QStringLiteral("308800017"), einstellung);
        // Set back before every case, or the "RECP08" of the first one would still stand in the
        // later ones.
        form->msNachrichtenTyp = QStringLiteral("RECP");
        ui->txtREC_Anzeige_3->setText(tag);
        form->NachrichtenVerionErmitteln();
        return form->msNachrichtenTyp;
    };
    EXPECT_EQ(prüfen(true, QStringLiteral("31.01.2026")), QStringLiteral("RECP08"));
    EXPECT_EQ(prüfen(true, QString()), QStringLiteral("RECP"));
    EXPECT_EQ(prüfen(true, QStringLiteral("kein Datum")), QStringLiteral("RECP"));
    // The date is valid again, so only the setting that is switched off can prevent the change.
    EXPECT_EQ(prüfen(false, QStringLiteral("31.01.2026")), QStringLiteral("RECP"));
}

// The first deletion only gives the message the status "L" and keeps all its rows; deleting it
// again removes the message and its supplement rows.
TEST_F(Rezept, LöschenInZweiSchrittenMitAllenZusatzzeilen)
{
    // A message with two supplement rows.
    const qint32 nr = platform::server::rezept300NachrichtAnlegen(
        platform::server::Server::instanz().db(), QStringLiteral("M"), 3, 2, 2);
    const QString zusätze = QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatz300\" WHERE \"NachrichtNr\" = ?");
    // Both rows must be there at the start, otherwise the zero at the end would prove nothing.
    ASSERT_EQ(zählen(zusätze, {nr}), 2);
    öffnen(nr);
    V::ModusLöschenSetzen();
    antworten = {A::Ja, A::Ja, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr}), 1);
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr})
                  .value(0)
                  .toString(),
        QStringLiteral("L"));
    // Marking the message leaves its supplement rows alone.
    EXPECT_EQ(zählen(zusätze, {nr}), 2);
    this->schließen();

    // Opened again, the message already has the status "L", and the same button now leads to the
    // question about physical deletion.
    öffnen(nr);
    V::ModusLöschenSetzen();
    // Answered No: nothing goes.
    antworten = {A::Ja, A::Nein};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Wollen Sie diese Nachricht wirklich physikalisch löschen?")));
    EXPECT_EQ(zählen(zusätze, {nr}), 2);
    // The mode is set anew for the second attempt, after the first was answered with No.
    V::ModusLöschenSetzen();
    antworten = {A::Ja, A::Ja};
    ui->cmdNeu->click();
    // Every supplement row goes with the message.
    EXPECT_EQ(zählen(zusätze, {nr}), 0);
    EXPECT_EQ(zählen(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr}), 0);
}

TEST_F(Rezept, AbbrechenUndNeinSpeichernNichtsUndGrenzenNichtAb)
{
    // Switched on so that a missing cut-off order comes from the cancelled save and not from the
    // setting.
    einstellen("300_direktAbgrenzen", QString(), true);
    const qint32 nr = demoNachricht(QStringLiteral("M"));
    const QString manipuliert = QStringLiteral("SELECT \"Manipuliert\" FROM \"Nachricht\" WHERE \"Nummer\" = ?");
    // This column and the segments are compared afterwards, so a save that changed either would be
    // noticed.
    const QString vorher = abfrage(manipuliert, {nr}).value(0).toString();
    öffnen(nr);
    V::ModusÄndernSetzen();
    // A text that occurs nowhere else, so finding it in the stored segments would prove a save.
    ui->txtREC_0->setText(QStringLiteral("GEÄNDERT"));
    const int aufträge = abgrenzAufträge();
    // Cancel in the check question.
    antworten = {A::Abbrechen};
    // Cancelling the check question must end the whole action: no second answer is queued for a
    // save question.
    ui->cmdNeu->click();
    // No in the save question.
    antworten = {A::Nein, A::Nein};
    ui->cmdNeu->click();
    // Checked once for both attempts, since neither may leave a trace.
    EXPECT_EQ(abfrage(manipuliert, {nr}).value(0).toString(), vorher);
    EXPECT_EQ(abgrenzAufträge(), aufträge);
    EXPECT_FALSE(alsText(segmente(nr)).join(QLatin1Char('\n')).contains(QStringLiteral("GEÄNDERT")));
}

// Three saves against one running count: with the setting on and no error the number rises by one,
// with an error left or the setting off it stays.
TEST_F(Rezept, DirektAbgrenzenNurNachSauberemSpeichern)
{
    einstellen("300_direktAbgrenzen", QString(), true);
    // The insurer's group is the partner the cut-off goes to.
    platform::server::Datenbank& db = platform::server::Server::instanz().db();
    // The group is created only when the insurer has none, so one that is already there is kept.
    if (zählen(QStringLiteral("SELECT COUNT(*) FROM \"Krankenkasse\" WHERE \"IK\" = '101000015' AND "
                              "\"KrankenkassenGruppe\" > 0"))
        == 0) {
        const qint32 gruppe = db.neueNummer(QStringLiteral("KrankenkassenGruppe"));
        db.ausführen(QStringLiteral("INSERT INTO \"KrankenkassenGruppe\" (\"Nummer\", \"IK\", \"Name\") VALUES (?, "
                                    "'109000093', 'AOK-Verbund Demo')"),
            {qlonglong(gruppe)});
        // Links the insurer that receives the demo message to the new group.
        db.ausführen(
            QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe\" = ? WHERE \"IK\" = '101000015'"),
            {qlonglong(gruppe)});
    }
    öffnen(demoNachricht(QStringLiteral("M")));
    // The routing must be shown before saving; an empty label would mean that no partner was found
    // for the cut-off.
    ASSERT_FALSE(ui->lblRoutingAnzeige_0->Caption().isEmpty());
    const int vorher = abgrenzAufträge();
    // Saved after a clean check: the cut-off is planned for the insurer's group, and said so.
    V::ModusÄndernSetzen();
    meldungen.clear();
    // No check, confirm the save, then OK for the notice about the planned order.
    antworten = {A::Nein, A::Ja, A::OK};
    ui->cmdNeu->click();
    // An answer left over would mean that one of the three boxes never appeared.
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(meldungen.value(meldungen.size() - 1),
        QStringLiteral("Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenkasse 109000093 wurde "
                       "eingeplant."))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(abgrenzAufträge(), vorher + 1);
    this->schließen();

    // A message with a pre-check error left is saved but not cut off.
    öffnen(demoNachricht(QStringLiteral("E")));
    // Makes sure the error is really in the grid; otherwise the unchanged count would have another
    // cause.
    ASSERT_TRUE(N::GridHatEintrag(ui->grdFehler));
    ändernUndSpeichern();
    EXPECT_EQ(abgrenzAufträge(), vorher + 1);
    this->schließen();

    einstellen("300_direktAbgrenzen", QString(), false);
    öffnen(demoNachricht(QStringLiteral("C")));
    ändernUndSpeichern();
    // The count is still that of the one successful cut-off above.
    EXPECT_EQ(abgrenzAufträge(), vorher + 1);
}

TEST_F(Rezept, FehlerGridsUndModul)
{
    öffnen(demoNachricht(QStringLiteral("E")));
    // The insurer errors' captions stand over their values, all ten of them.
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(0, 1), QStringLiteral("Typ"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("SER"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(0, 4), QStringLiteral("Text"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 4), QStringLiteral("USt-IdNr. der Apotheke ungültig"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(0, 10), QStringLiteral("DateiNr."));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 10), QStringLiteral("12"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("REC"));

    // RECP keeps the side of the user area, while ZAHL and KOUB swap it: "ZAHL04" at "KH" gives
    // "KK". FEPP has a fixed side, and an unlisted kind or the area "LE" gives an empty text.
    const std::tuple<const char*, const char*, const char*> seiten[] = {{"RECP08", "KH", "KH"},
        {"RECP08", "KK", "KK"},
        {"ZAHL04", "KH", "KK"},
        {"KOUB", "KK", "KH"},
        {"FEPP01", "KH", "FEPP"},
        {"FEPP01", "KK", "FEPP"},
        {"SLLA06", "KH", ""},
        {"RECP08", "LE", ""}};
    for (const auto& [typ, bereich, seite] : seiten)
        EXPECT_EQ(rezept300::KALVORITesDialogNachricht300::Seite(QString::fromUtf8(typ), QString::fromUtf8(bereich)),
            QString::fromUtf8(seite))
            << typ << " " << bereich;
    // A null first element stands for the empty position.
    EXPECT_TRUE(rezept300::Modul300().FehlerPositionKKLesen().asArray().at(0).isNull());

    V::ModusÄndernSetzen();
    // The pre-check errors replace the grid's rows.
    rezept300::Modul300().PrüfFehlerÜbernehmen(Variant(SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant(),
            Variant(),
            Variant(QStringLiteral("RFP")),
            Variant(QStringLiteral("2")),
            Variant(QStringLiteral("3")),
            Variant(QStringLiteral("IK unbekannt")),
            Variant(QStringLiteral("30001"))}))})));
    // The heading and the one error. Elements 2 to 6 fill columns 1 to 5, so "RFP" (element 2) is
    // in column 1 and "30001" (element 6) in column 5. The outer array's element 0 is null and
    // gives no row.
    EXPECT_EQ(ui->grdFehler->Rows(), 2);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("RFP"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 5), QStringLiteral("30001"));
    // The marking brings forward the tab that holds the segment's controls.
    const std::pair<const char*, int> tabs[] = {{"RES", 0}, {"RFP", 2}, {"FHL", 8}, {"IMP", 3}, {"FKT", -1}};
    for (const auto& [tag, tab] : tabs) {
        const Variant s = form->SteuerElementeSegment(QString::fromUtf8(tag));
        EXPECT_EQ(platform::automation::toLong(s.asArray().at(0).asArray().at(1)), tab) << tag;
    }
    // A tag the form does not know gives an array that ends at index 0, not an error.
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("XYZ")).asArray().upperBound(), 0);
}

TEST_F(Rezept, JedeNeueNachrichtLeertDieFehlereingabeUndDieSegmentfelder)
{
    // Each emptying reaches the boxes, also the second and third one of the same form, whose
    // boxes were searched for at the first.
    öffnen(demoNachricht(QStringLiteral("E")));
    // The first ten are the boxes of the error entry under the grid; the others are samples from
    // several segments.
    const char* namen[] = {"txtSegmentName",
        "txtSegmentposition",
        "txtFeldposition",
        "txtFehlertext",
        "txtFehlercode",
        "txtDateiname",
        "txtErstellungsdatum",
        "txtErstellungsuhrzeit",
        "txtNachrichtenReferenzNr",
        "txtDateinr",
        "txtREC_0",
        "txtRES_16",
        "txtSER_3",
        "txtSRR_1",
        "txtSSA_3",
        "txtNPR_0",
        "txtNPR_3"};
    // The second round works with the boxes already collected, so it would show a list that no
    // longer reaches them.
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE(runde);
        for (const char* name : namen) {
            auto* t = form->findChild<platform::ui::TextBox*>(QString::fromUtf8(name));
            // Stops at a misspelt name; the loop after the emptying uses the pointer without a
            // check.
            ASSERT_NE(t, nullptr) << name;
            t->setText(QStringLiteral("9"));
        }
        // The remembered error row must be reset together with the boxes.
        form->FehlerZeile = 3;
        form->ObjektInitialisieren();
        for (const char* name : namen)
            EXPECT_EQ(form->findChild<platform::ui::TextBox*>(QString::fromUtf8(name))->Text(), QString()) << name;
        EXPECT_EQ(form->FehlerZeile, 0);
    }
}

// A plain test without the fixture, since the key is built from its two arguments alone.
TEST(RezeptGruppen, ZeilenschlüsselMitDreiStellenOderMehr)
{
    // The number is padded to at least three characters and never cut: 9 gives "009", 1234 stays
    // whole, and so does the largest 32-bit value. A minus sign counts as one of the three, so -5
    // becomes "-05".
    const std::tuple<const char*, int, const char*> fälle[] = {{"RFP", 1, "RFP001"},
        {"SER", 0, "SER000"},
        {"SER", 9, "SER009"},
        {"SER", 10, "SER010"},
        {"SER", 99, "SER099"},
        {"SER", 100, "SER100"},
        {"SER", 500, "SER500"},
        {"RFP", 1234, "RFP1234"},
        {"SER", 2147483647, "SER2147483647"},
        {"RFP", -5, "RFP-05"}};
    for (const auto& [präfix, zeile, schlüssel] : fälle)
        EXPECT_EQ(rezept300::gruppen::zeilenSchlüssel(präfix, zeile), QString::fromUtf8(schlüssel))
            << präfix << " " << zeile;
}

TEST_F(Rezept, FehlerbereichFokusUndLöschsperre)
{
    öffnen(demoNachricht(QStringLiteral("E")));
    V::ModusÄndernSetzen();
    // The error tab is brought forward first, because a control on a hidden tab cannot take the
    // focus; the pending events are then handled so that the change has taken effect.
    ui->sstBenutzer->setTab(ui->sstBenutzer->indexOf(ui->tabFehler));
    QApplication::processEvents();
    ui->txtSegmentName->setText(QStringLiteral("RFP"));
    EXPECT_FALSE(ui->cmdFehlerÜbernehmen->isEnabled()) << "a segment name alone is not enough";
    ui->txtFehlercode->setText(QStringLiteral("30001"));
    ASSERT_TRUE(ui->cmdFehlerÜbernehmen->isEnabled());
    // The focus is put on another box first, so that finding it on the error text afterwards
    // proves the take-over moved it.
    ui->txtSegmentName->setFocus();
    ui->cmdFehlerÜbernehmen->click();
    EXPECT_EQ(ui->grdFehler->TextMatrix(ui->grdFehler->Rows() - 1, 5), QStringLiteral("30001"));
    // The focus may sit on the box itself or on a widget inside it; both count.
    EXPECT_TRUE(form->focusWidget() == ui->txtFehlertext || ui->txtFehlertext->isAncestorOf(form->focusWidget()))
        << "the next error is typed from its text on: "
        << (form->focusWidget() ? form->focusWidget()->objectName().toStdString() : std::string("-"));

    // Deleting while a field holds text is refused with the error icon.
    const int zeilen = ui->grdFehler->Rows();
    ui->txtDateinr->setText(QStringLiteral("7"));
    // The lists are emptied so that their entry 0 belongs to the refusal checked below.
    meldungen.clear();
    titelListe.clear();
    knopfListe.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdFehlerLöschen->click();
    ASSERT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!")});
    EXPECT_EQ(titelListe.value(0), QStringLiteral("Nachricht löschen"));
    // The mask leaves only the icon part of the value, so the kind of buttons does not affect the
    // comparison.
    EXPECT_EQ(knopfListe.value(0) & 0x70, framework::dialog::Knöpfe::Kritisch);
    // A refused deletion leaves both the rows and the text that was being typed.
    EXPECT_EQ(ui->grdFehler->Rows(), zeilen);
    EXPECT_EQ(ui->txtDateinr->Text(), QStringLiteral("7"));
}

/// At the provider's demo installation.
class RezeptLE : public Rezept
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base options come first, so that the demo kind set afterwards is the one that
        // counts.
        Rezept::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

TEST_F(RezeptLE, GeänderteRechnungsnummerKommtWiederUndSonstBleibtAlles)
{
    // The box is passed as a function because no form is open yet at this point.
    const auto [erwartet, gespeichert] = ändernUndWiederÖffnen(
        demoNachricht(QStringLiteral("M")), [this] { return ui->txtREC_0; }, QStringLiteral("RZ00009999"));
    // Two empty lists would be equal as well, so the expected one must hold something.
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gespeichert, erwartet);
}

/// The form on each kind of demo installation.
class RezeptDemo : public quarzeltest::QuarzelDemoTest<rezept300::frmDialog, Ui::frmDialog>
{
};

TEST_P(RezeptDemo, JedeRezeptabrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // The percent sign is the SQL wildcard: every version of the RECP messages is meant.
    demoNachrichtenBestehenDiePrüfung("RECP%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(RezeptDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"RECP%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(RezeptDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"RECP%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(RezeptDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    // Unlike the test before it, this one takes the keys through the entry fields of the grids,
    // where a combo without a matching entry could lose them.
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"RECP%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(RezeptDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"RECP%"});
}

// The newest demo message of each variant as the clerk sees it: nothing cut off, every date
// written out as its box shows one, every key with its name.
TEST_P(RezeptDemo, LängsteInhalteUngeschnitten)
{
    längsteInhalteUngeschnitten({"RECP%"}, QStringLiteral("prescription_300"));
}

TEST_P(RezeptDemo, DatenStehenAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("RECP%");
}

TEST_P(RezeptDemo, SchlüsselStehenMitNamen)
{
    demoSchlüsselBenannt("RECP%");
}

// Runs each TEST_P above once per kind of demo installation, with the kind in the test's name.
// Without this line GoogleTest has no parameters to run them with.
INSTANTIATE_TEST_SUITE_P(Arten, RezeptDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace rezepttest
