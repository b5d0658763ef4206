// SPDX-License-Identifier: GPL-3.0-or-later
// The template's life cycle through the test form: start, delete, unload, toolbar, mandatory
// fields, save and the F3 key.
#include "framework/message/mainform/tests/vorlage_fixture.h"
#include "platform/os/single_instance.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace vorlagetest
{

// Number 0 starts a new message in mode Anlegen, and a stored number opens that message in
// Anzeigen. The counter fallEinfügungen separates the two paths: 1 after the new message, 0 after
// the stored one.
TEST_F(Vorlage, OhneNummerAnlegenMitNummerAnzeigen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -FKK0"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(ui->comKennung->ListCount(), 0);
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
    EXPECT_EQ(form->fallEinfügungen, 1) << "the case data of a new message";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsnachricht105(ABR)"));
    EXPECT_TRUE(ui->txtKennung->isHidden()) << "the key placeholder stays off the selection frame's caption";
    // The mode and the header are read through V and N, not through the form, so the second
    // opening has to replace what the first one left there. The expectations below would fail on
    // stale values.
    this->schließen();

    öffnen(demo());
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(N::Kopf.Nummer, demo());
    EXPECT_EQ(form->fallEinfügungen, 0);
    EXPECT_TRUE(form->segmente.isArray()) << "the form was filled from the message";
    EXPECT_EQ(ui->txtNameBenutzer->Text().isEmpty(), false);
}

// Deleting takes two passes through the same button. From status M one Yes sets status L and keeps
// the row; from L a second question follows, and two Yes remove the row, so anzahl goes from 1 to
// 0.
TEST_F(Vorlage, LöschenInZweiSchritten)
{
    statusSetzen(demo(), QStringLiteral("M"));
    öffnen(demo());
    V::ModusLöschenSetzen();
    // The answers stand ready before the click, one for each box expected, because the click runs
    // through the boxes before it returns.
    antworten = {A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(status(demo()), QStringLiteral("L")) << meldungen.join('\n').toStdString();
    EXPECT_EQ(anzahl(demo()), 1) << "the first delete only marks the message";

    meldungen.clear();
    V::ModusLöschenSetzen();
    antworten = {A::Ja, A::Ja};
    ui->cmdNeu->click();
    // This has to be an ASSERT: the next line reads index 1, which exists only when two boxes have
    // come up.
    ASSERT_GE(meldungen.size(), 2);
    EXPECT_EQ(meldungen[1], QStringLiteral("Wollen Sie diese Nachricht wirklich physikalisch löschen?"));
    EXPECT_EQ(anzahl(demo()), 0);
}

// The message starts in status L, so the click goes straight to the second pass. Yes to the first
// box and No to the second must leave the row in place.
TEST_F(Vorlage, PhysischesLöschenNurNachJa)
{
    statusSetzen(demo(), QStringLiteral("L"));
    öffnen(demo());
    V::ModusLöschenSetzen();
    antworten = {A::Ja, A::Nein};
    ui->cmdNeu->click();
    EXPECT_EQ(anzahl(demo()), 1);
}

// Status S refuses deletion with a single notice. Comparing the whole list, not just its first
// entry, also shows that no confirmation question came before or after it.
TEST_F(Vorlage, AbgegrenzteNachrichtWirdNichtGelöscht)
{
    statusSetzen(demo(), QStringLiteral("S"));
    öffnen(demo());
    V::ModusLöschenSetzen();
    // Boxes recorded while the form opened would spoil the exact comparison, so the list is
    // emptied right before the click.
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Nachricht im Status abgegrenzt darf nicht gelöscht werden!")});
    EXPECT_EQ(status(demo()), QStringLiteral("S"));
    EXPECT_EQ(anzahl(demo()), 1);
}

// A second start of the dialog, which the running one takes over, closes without a box.
TEST_F(Vorlage, AbgewiesenerZweiterStartSchließtOhneMeldung)
{
    // One complete opening and closing comes first, so that the name the dialog runs under is read
    // after a start, and the dialog no longer runs when the test claims that name below.
    öffnen(demo());
    antworten = {A::Ja, A::Ja};
    ASSERT_TRUE(form->close());
    // Answers the closing did not use up are dropped, so the second start has none to fall back
    // on.
    antworten.clear();
    // The test plays the running dialog by holding the instance name itself: "dialog-" plus
    // ProgrammName, or plus the application name when that is empty. The object must live until
    // the end of the test, or the name would be free again for the start below.
    platform::os::SingleInstance erste(QStringLiteral("dialog-")
        + (D::ProgrammName.isEmpty() ? QCoreApplication::applicationName() : D::ProgrammName));
    // If something else already held the name, the start below would be turned away for a reason
    // the test did not set up.
    ASSERT_TRUE(erste.isPrimary());
    meldungen.clear();
    öffnen(demo());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QStringLiteral("; ")).toStdString();
    // Both outcomes of a refused start pass: no form at all, or a form that is not visible. The
    // first half of the condition keeps the second from being called on null.
    EXPECT_FALSE(form && form->isVisible());
}

// Three closings are tried in turn on one open dialog: unchecked message in Anzeigen, the same in
// Ändern without a change, and Ändern with a change. Each No leaves the form open for the next
// case, so their order matters.
TEST_F(Vorlage, EntladenFragtNachUngeprüfterUndUngespeicherterNachricht)
{
    const QString ungeprüft = QStringLiteral("Achtung: Diese Nachricht wurde nicht geprüft und wird somit nicht\r\n"
                                             "bei der Abgrenzung mit berücksichtigt !!\r\n\r\n"
                                             "Möchten Sie diese Nachricht dennoch schließen?");
    statusSetzen(demo(), QStringLiteral("M"));
    öffnen(demo());
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->close()) << "No keeps the dialog open";
    // value(0) yields an empty string when no box came up, so a missing warning shows as a failed
    // comparison and not as an access beyond the list.
    EXPECT_EQ(meldungen.value(0), ungeprüft);

    // In mode Ändern with nothing changed there is nothing to discard: the warning alone, once.
    V::ModusÄndernSetzen();
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(meldungen, QStringList {ungeprüft});
    // A value changed: only whether to discard it is asked; only Yes lets the dialog go.
    for (auto* t : form->findChildren<platform::ui::TextBox*>())
        if (!t->Locked() && t->isEnabled()) {
            // One changed field is enough, so the loop stops at the first box that is neither
            // locked nor disabled. Appending to the present text avoids choosing a value the field
            // might already hold.
            t->setText(t->Text() + QStringLiteral("1"));
            break;
        }
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->close());
    // The list holds the discard question alone: once there is a change, it takes the place of the
    // warning about the unchecked message.
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Sie haben die Nachricht nicht gespeichert.\r\n\nWollen Sie die Änderungen für diese "
                           "Nachricht verwerfen?")});
    antworten = {A::Ja};
    EXPECT_TRUE(form->close());
}

// Positions count from 1 and include the entries without a key at 6, 9, 12, 15, 20 and 23. The 24
// buttons are thus 18 with a key and 6 without; dropping one of the latter would shift every later
// position.
TEST_F(Vorlage, WerkzeugleisteNachPositionen)
{
    öffnen(0);
    const QList<std::pair<int, QString>> erwartet {{1, QStringLiteral("Anlegen")},
        {2, QStringLiteral("Anzeigen")},
        {3, QStringLiteral("Ändern")},
        {4, QStringLiteral("Löschen")},
        {5, QStringLiteral("NachrichtKopie")},
        {6, QString()},
        {7, QStringLiteral("Drucken")},
        {8, QStringLiteral("Export")},
        {9, QString()},
        {10, QStringLiteral("Radieren")},
        {11, QStringLiteral("Rückgängig")},
        {12, QString()},
        {13, QStringLiteral("Prüfen")},
        {14, QStringLiteral("FachPrüfen")},
        {15, QString()},
        {16, QStringLiteral("FallKHAnzeigen")},
        {17, QStringLiteral("FallKKAnzeigen")},
        {18, QStringLiteral("aktualisieren")},
        {19, QStringLiteral("BearbeitungsStatus")},
        {20, QString()},
        {21, QStringLiteral("Hilfe")},
        {22, QStringLiteral("Durchführungshinweise")},
        {23, QString()},
        {24, QStringLiteral("Routing")}};
    // The count is asserted first because the loop fetches each button by position and uses it at
    // once.
    ASSERT_EQ(ui->ToolObjekt->ButtonCount(), 24);
    for (const auto& [position, schlüssel] : erwartet)
        EXPECT_EQ(ui->ToolObjekt->Buttons(position)->Key(), schlüssel) << position;
    EXPECT_EQ(ui->ToolObjekt->Buttons(QStringLiteral("Routing"))->ToolTipText(),
        QStringLiteral("Routinginformationen anzeigen"));
}

// One click reports both empty fields, each in its own box and in the order Name, Vorname; the
// check does not stop at the first gap. With the name filled, a single box remains and the check
// still returns false.
TEST_F(Vorlage, PflichtfelderJedesMitEigenerMeldung)
{
    öffnen(0);
    meldungen.clear();
    antworten = {A::OK, A::OK};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Das Feld 'Name' muss gefüllt sein, damit die Nachricht angelegt werden kann!"),
            QStringLiteral("Das Feld 'Vorname' muss gefüllt sein, damit die Nachricht angelegt werden kann!")}));
    ui->txtName_0->setText(QStringLiteral("Muster"));
    meldungen.clear();
    antworten = {A::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("'Vorname'")));
}

// Error segments are built from the rows of grdFehler. Grid column n lands in element n + 1,
// because element 0 holds the segment name FHL: column 1 ("HDR") becomes element 2, column 4
// ("Feld fehlt") element 5.
TEST_F(Vorlage, SpeichernBehältDenDruckstempelUndBildetDieFehlersegmente)
{
    statusSetzen(demo(), QStringLiteral("M"));
    öffnen(demo());
    const Variant gedruckt = gelesen(demo(), "Gedruckt");
    // The stored message must already carry a print stamp. Without one, the comparison after
    // saving could pass with two empty values and prove nothing.
    ASSERT_GT(gedruckt.asDate(), 0);
    V::ModusÄndernSetzen();
    ui->txtName_0->setText(QStringLiteral("Muster"));
    ui->txtName_1->setText(QStringLiteral("Max"));
    ui->grdFehler->setTextMatrix(1, 1, QStringLiteral("HDR"));
    ui->grdFehler->setTextMatrix(1, 4, QStringLiteral("Feld fehlt"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(gelesen(demo(), "Gedruckt").asDate(), gedruckt.asDate()) << "the printed stamp stays";
    const Variant fehler = gelesen(demo(), "Fehler");
    ASSERT_TRUE(fehler.isArray()) << meldungen.join('\n').toStdString();
    // Segments are counted from index 1, so an upper bound of 1 means the one filled grid row gave
    // one segment.
    ASSERT_EQ(fehler.asArray().upperBound(), 1);
    const auto& seg = fehler.asArray().at(1).asArray();
    EXPECT_EQ(seg.size(), 13);
    EXPECT_EQ(platform::automation::toText(seg.at(0)), QStringLiteral("FHL"));
    EXPECT_EQ(platform::automation::toText(seg.at(2)), QStringLiteral("HDR"));
    EXPECT_EQ(platform::automation::toText(seg.at(5)), QStringLiteral("Feld fehlt"));
}

// With 4 rows the indexes run from 0 to 3. F3 on row 3 goes to row 1 and not to row 0, since the
// errors start at row 1.
TEST_F(Vorlage, F3AufDerLetztenZeileSpringtZurErsten)
{
    öffnen(0);
    ui->grdFehler->setRows(4);
    ui->grdFehler->setRow(3);
    ui->sstBenutzer->setTab(0);
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    // The key goes to a text box on the first page, not to the grid: F3 has to work wherever the
    // focus is.
    QCoreApplication::sendEvent(ui->txtName_0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    // Auto-repeat: a second key-down before the key-up moves nothing.
    QCoreApplication::sendEvent(ui->txtName_0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    // The release makes the next press count again. In all, three presses and one release move the
    // row from 3 to 1, leave it at 1, then move it to 2.
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->txtName_0, &hoch);
    QCoreApplication::sendEvent(ui->txtName_0, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 2);
}

TEST_F(Vorlage, FokusHoltDieSeiteNachVorn)
{
    öffnen(0);
    form->show();
    form->activateWindow();
    // Qt hands out the keyboard focus only in the active window, so without this wait setFocus
    // below might have no effect and the test would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Page 1 is brought forward first because txtName_1 lies on page 0; otherwise the final
    // expectation would hold without any page change.
    ui->sstBenutzer->setTab(1);
    ui->txtName_1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 0);
}

TEST_F(Vorlage, TextansichtNurFürWartungRoutingauftragNurMitRecht)
{
    // (user, "Textansicht" shown, routing orders shown)
    const QList<std::tuple<QString, bool, bool>> fälle {{QStringLiteral("ADMIN"), false, true},
        {QStringLiteral("WARTUNG"), true, true},
        {QStringLiteral("SACHBEARBEITER"), false, false}};
    for (const auto& [benutzer, wartung, routing] : fälle) {
        öffnen(demo(), benutzer);
        EXPECT_EQ(ui->mnuWartung->menuAction()->isVisible(), wartung) << benutzer.toStdString();
        for (int i = 0; i <= 3; ++i) {
            auto* knopf = form->findChild<QWidget*>(QStringLiteral("cmdRouting_") + QString::number(i));
            // findChild returns null when no control has the name, and the next line dereferences
            // the result.
            ASSERT_TRUE(knopf);
            // isHidden asks for the button's own flag. isVisible would also be false when merely
            // the page or form around it is not showing, and would say nothing about the user's
            // right.
            EXPECT_EQ(!knopf->isHidden(), routing) << benutzer.toStdString() << " " << i;
        }
        this->schließen();
        // The session ends with each round, so the next opening starts with its own user and not
        // with the rights of the one before.
        messagetest::NachrichtenSitzung::abmelden();
    }
}

TEST_F(Vorlage, AltTastenDrückenDieKnöpfeDerSeite)
{
    öffnen(0);
    // A new message opens for entry: its errors are edited without a change of mode.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->sstBenutzer->setTab(1);
    ui->txtFHL_0->setText(QStringLiteral("HDR"));
    ui->txtFHL_3->setText(QStringLiteral("Text"));
    // A type and a text together enable the button; the shortcut is then tried in a state where
    // the button can act.
    ASSERT_TRUE(ui->cmdFehlerÜbernehmen->isEnabled());
    // The shortcut works on key release, so no key press is sent. The same event is used again
    // further down for the other page.
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_Udiaeresis, Qt::AltModifier, QStringLiteral("ü"));
    QCoreApplication::sendEvent(ui->txtFHL_3, &hoch);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("HDR")) << "Alt+Ü takes the error over";
    // On another page the same key does nothing.
    ui->sstBenutzer->setTab(0);
    ui->txtFHL_0->setText(QStringLiteral("ABR"));
    ui->txtFHL_3->setText(QStringLiteral("Zweiter"));
    QCoreApplication::sendEvent(ui->txtName_0, &hoch);
    // Two rows are row 0 and the one error taken over before. The fields were filled again on
    // purpose: had the key worked here, the second error would have been appended and the count
    // would be 3.
    EXPECT_EQ(ui->grdFehler->Rows(), 2);
}

// Walks one grid through its states: placeholder row, first error, second error, change in place,
// deletion down to the empty row. Field txtFHL_n belongs to column n + 1, so txtFHL_4 shows up in
// column 5 and txtFHL_3 in column 4.
TEST_F(Vorlage, FehlerBearbeitenÜbernehmenUndLöschen)
{
    öffnen(0);
    // A new message opens for entry: its errors are edited without a change of mode.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_FALSE(ui->cmdFehlerÜbernehmen->isEnabled());
    ui->txtFHL_0->setText(QStringLiteral("INV"));
    EXPECT_FALSE(ui->cmdFehlerÜbernehmen->isEnabled()) << "a type alone is not enough";
    ui->txtFHL_4->setText(QStringLiteral("12345"));
    ASSERT_TRUE(ui->cmdFehlerÜbernehmen->isEnabled());
    ui->cmdFehlerÜbernehmen->click();
    EXPECT_EQ(ui->grdFehler->Rows(), 2) << "the placeholder row takes the first error";
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 5), QStringLiteral("12345"));
    EXPECT_TRUE(ui->txtFHL_0->Text().isEmpty());
    ui->txtFHL_0->setText(QStringLiteral("ABR"));
    ui->txtFHL_3->setText(QStringLiteral("zweiter"));
    ui->cmdFehlerÜbernehmen->click();
    ASSERT_EQ(ui->grdFehler->Rows(), 3);

    // Changing a row writes it back in place.
    ui->grdFehler->setRow(1);
    // This loads the row into the fields and keeps it under change until Übernehmen. Deleting in
    // between is refused with one notice, as the row to write back to would be gone.
    ui->cmdFehlerÄndern->click();
    EXPECT_EQ(ui->txtFHL_0->Text(), QStringLiteral("INV"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdFehlerLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!")});
    ui->txtFHL_3->setText(QStringLiteral("geändert"));
    ui->cmdFehlerÜbernehmen->click();
    // Still 3 rows: a takeover after Ändern overwrites the loaded row, while one without it had
    // appended.
    EXPECT_EQ(ui->grdFehler->Rows(), 3);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 4), QStringLiteral("geändert"));

    ui->grdFehler->setRow(1);
    ui->cmdFehlerLöschen->click();
    ASSERT_EQ(ui->grdFehler->Rows(), 2);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("ABR"));
    // Column 0 holds the running number. The remaining error was number 2 and is renumbered to 1
    // when the row above it goes.
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 0), QStringLiteral("1"));
    ui->cmdFehlerLöschen->click();
    // The row count does not drop below 2: deleting the last error empties its row, which then
    // serves as the placeholder for the next takeover.
    EXPECT_EQ(ui->grdFehler->Rows(), 2);
    EXPECT_TRUE(ui->grdFehler->TextMatrix(1, 1).isEmpty()) << "the only row leaves an empty grid";
}

TEST_F(Vorlage, DatumspaarUndSchlüsselcombo)
{
    öffnen(0);
    // The wiring calls find their controls by object name, so each control is created and named
    // before it is connected. Qt deletes them together with their parent page.
    auto* anzeige = new platform::ui::TextBox(ui->tabDaten);
    anzeige->setObjectName(QStringLiteral("txtRechnungsDatumAnzeige"));
    auto* gespeichert = new platform::ui::TextBox(ui->tabDaten);
    gespeichert->setObjectName(QStringLiteral("txtRechnungsDatum"));
    form->DatumPaarVerbinden(QStringLiteral("txtRechnungsDatumAnzeige"),
        QStringLiteral("txtRechnungsDatum"),
        QStringLiteral("dd. mm. yyyy"),
        QStringLiteral("yyyymmdd"));
    // A relative entry: t stands for today, so "t-1" turns into yesterday's date once Return is
    // pressed.
    anzeige->setText(QStringLiteral("t-1"));
    int enter = platform::ui::KeyCode::Return;
    Q_EMIT anzeige->KeyPress(enter);
    const QDate gestern = QDate::currentDate().addDays(-1);
    // The patterns differ in case because in Qt's toString mm means minutes and MM the month,
    // while the form's own patterns write the month as mm. For 5 March 2024 the two fields would
    // read "05. 03. 2024" and "20240305".
    EXPECT_EQ(anzeige->Text(), gestern.toString(QStringLiteral("dd. MM. yyyy")));
    EXPECT_EQ(gespeichert->Text(), gestern.toString(QStringLiteral("yyyyMMdd")));

    auto* schlüssel = new platform::ui::TextBox(ui->tabDaten);
    schlüssel->setObjectName(QStringLiteral("txtVerarbeitungsKennzeichen"));
    auto* combo = new platform::ui::ComboBox(ui->tabDaten);
    combo->setObjectName(QStringLiteral("cmbVKZ"));
    combo->setEditable(true);
    for (const char* e : {"<keine Auswahl>", "01; Normalfall", "10; Storno"})
        combo->AddItem(QString::fromUtf8(e));
    combo->setListIndex(0);
    form->SchlüsselComboVerbinden(QStringLiteral("txtVerarbeitungsKennzeichen"), QStringLiteral("cmbVKZ"), 2);
    // While EreignisseAktiv is false the combo does not follow the key field: the field says 10
    // and the combo stays on its first entry. Switched on again, the key 01 selects entry 1.
    form->EreignisseAktiv = false;
    schlüssel->setText(QStringLiteral("10"));
    EXPECT_EQ(combo->ListIndex(), 0) << "filling the form moves no combo";
    form->EreignisseAktiv = true;
    schlüssel->setText(QStringLiteral("01"));
    EXPECT_EQ(combo->ListIndex(), 1);
    // Typed into the combo: only a number of the key's length selects.
    const QList<std::pair<QString, int>> getippt {
        {QStringLiteral("1"), 1}, {QStringLiteral("10"), 2}, {QStringLiteral("1A"), 2}};
    // The cases build on each other, as a refused text leaves the selection alone. "1" is too
    // short for length 2 and index 1 stays, "10" selects index 2, "1A" has the length but is no
    // number, so index 2 stays.
    for (const auto& [text, index] : getippt) {
        combo->setEditText(text);
        Q_EMIT combo->Change();
        EXPECT_EQ(combo->ListIndex(), index) << text.toStdString();
    }
}

TEST_F(Vorlage, KassennameNurFürNeunZiffern)
{
    öffnen(0);
    // (typed IK, name shown)
    const QList<std::pair<QString, QString>> fälle {{QStringLiteral("101000015"), QStringLiteral("Musterkasse Nord")},
        {QStringLiteral("10100001"), QString()},
        {QStringLiteral("101000015' OR '1'='1"), QString()},
        {QStringLiteral("999999999"), QString()}};
    // The first case fills in a name, so the ones after it also prove that an unsuitable number
    // clears it. The last has nine digits but matches no insurer; the third begins with a known
    // number and fails because of what follows it.
    for (const auto& [ik, name] : fälle) {
        ui->txtEmpfängerIK->setText(ik);
        EXPECT_EQ(ui->txtNameKostenträger->Text(), name) << ik.toStdString();
    }
}

TEST_F(Vorlage, KrankenkasseNachNamenNachschlagen)
{
    // A percent sign used as a wildcard would match every insurer; taken literally it matches
    // none, which gives the one notice and leaves the number field empty.
    öffnen(0);
    // A search text with LIKE characters matches them as they stand.
    ui->txtNameKostenträger->setText(QStringLiteral("%"));
    int enter = platform::ui::KeyCode::Return;
    meldungen.clear();
    antworten = {A::OK};
    Q_EMIT ui->txtNameKostenträger->KeyPress(enter);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine Krankenkasse gefunden!")});
    EXPECT_TRUE(ui->txtEmpfängerIK->Text().isEmpty());
    // Only insurers of a group count.
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"Krankenkassengruppe\" = 1 WHERE \"IK\" = '101000015'"));
    // The beginning of a name is enough: "Musterkasse N" finds Musterkasse Nord, whose group the
    // statement above has just set.
    ui->txtNameKostenträger->setText(QStringLiteral("Musterkasse N"));
    antworten = {A::Nein};
    Q_EMIT ui->txtNameKostenträger->KeyPress(enter);
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015")) << meldungen.join('\n').toStdString();
}

TEST(VorlageDatum, JJJJMMTTGültig)
{
    // The cases cover a leap day in a leap year, the same day in a common year, seven characters,
    // eight characters with dashes among them, and no text. The function is static, so this test
    // needs neither form nor fixture.
    const QList<std::pair<QString, bool>> fälle {{QStringLiteral("20240229"), true},
        {QStringLiteral("20230229"), false},
        {QStringLiteral("2024022"), false},
        {QStringLiteral("2024-02-2"), false},
        {QString(), false}};
    for (const auto& [text, gültig] : fälle)
        EXPECT_EQ(framework::message::hauptform::NachrichtenVorlage::DatumJJJJMMTTGültig(text), gültig)
            << text.toStdString();
}

TEST_F(Vorlage, VersichertenstatusAusDenDreiCombos)
{
    öffnen(0);
    form->show();
    form->activateWindow();
    // The status is composed only for a combo that has the focus, and focus needs an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* status = new platform::ui::TextBox(ui->tabDaten);
    status->setObjectName(QStringLiteral("txtVersichertenstatus"));
    QList<platform::ui::ComboBox*> combos;
    for (const auto& [name, einträge] : QList<std::pair<QString, QStringList>> {
             {QStringLiteral("cmbVersichertenStatus12"), {QStringLiteral("10; Mitglied")}},
             {QStringLiteral("cmbVersichertenStatus34"), {QStringLiteral("00; keine"), QStringLiteral("04; DMP")}},
             {QStringLiteral("cmbVersichertenStatus5"), {QStringLiteral("1; West")}}}) {
        auto* c = new platform::ui::ComboBox(ui->tabDaten);
        c->setObjectName(name);
        c->AddItem(QStringLiteral("<keine Auswahl>"));
        for (const QString& e : einträge)
            c->AddItem(e);
        c->setListIndex(0);
        // A child added to a parent that is already showing stays hidden until it is shown itself,
        // and a hidden combo cannot take the focus.
        c->show();
        combos << c;
    }
    form->VersichertenstatusVerbinden(QStringLiteral("txtVersichertenstatus"),
        QStringLiteral("cmbVersichertenStatus12"),
        QStringLiteral("cmbVersichertenStatus34"),
        QStringLiteral("cmbVersichertenStatus5"));
    // The form setting a combo composes nothing: the combo has no focus.
    combos[0]->setListIndex(1);
    Q_EMIT combos[0]->Click();
    EXPECT_TRUE(status->Text().isEmpty());
    combos[1]->setFocus();
    QCoreApplication::processEvents();
    combos[1]->setListIndex(2);
    Q_EMIT combos[1]->Click();
    // All three combos are read each time, so "10" counts although it was set without focus. The
    // third has no selection and gives a blank, which keeps five places: "10" + "04" + " ".
    // Choosing "1; West" later replaces the blank and gives "10041".
    EXPECT_EQ(status->Text(), QStringLiteral("1004 "));
    combos[2]->setFocus();
    QCoreApplication::processEvents();
    combos[2]->setListIndex(1);
    Q_EMIT combos[2]->Click();
    EXPECT_EQ(status->Text(), QStringLiteral("10041"));
}

TEST_F(Vorlage, NotizUndTexteImEigenenBetrachter)
{
    QList<std::pair<QString, QString>> gezeigt;
    // The handler records title and text in place of a viewer window. The comparison at the end
    // therefore covers the titles and the order of the two double-clicks as well.
    platform::ui::setTextHandler([&](const QString& titel, const QString& text) {
        gezeigt << std::pair {titel, text};
    });
    öffnen(demo());
    ui->txtBearbeitungsStatus->setText(QStringLiteral("Rückruf Patientin"));
    Q_EMIT ui->txtBearbeitungsStatus->DblClick();
    ui->txtGebundeneTexte->setText(QStringLiteral("Befund"));
    Q_EMIT ui->txtGebundeneTexte->DblClick();
    const QList<std::pair<QString, QString>> erwartet {
        {QStringLiteral("HinweisText"), QStringLiteral("Rückruf Patientin")},
        {QStringLiteral("Gebundene Texte"), QStringLiteral("Befund")}};
    EXPECT_EQ(gezeigt, erwartet);
}

// Moving over the picture shows the note as hover text if there is one, and moving over the hover
// text itself hides it again.
TEST_F(Vorlage, HinweistextÜberDemNotizbild)
{
    öffnen(demo());
    ui->txtBearbeitungsStatus->setText(QString());
    Q_EMIT ui->imgKeineNotiz->MouseMove(0, 0, 1, 1);
    EXPECT_TRUE(ui->lblHinweisText->isHidden()) << "no note, no hover text";
    ui->txtBearbeitungsStatus->setText(QStringLiteral("Wiedervorlage Montag"));
    Q_EMIT ui->imgKeineNotiz->MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(ui->lblHinweisText->isHidden());
    EXPECT_EQ(ui->lblHinweisText->Caption(), QStringLiteral("Wiedervorlage Montag"));
    EXPECT_TRUE(ui->lblVorsystem->isHidden());
    Q_EMIT ui->lblHinweisText->MouseMove(0, 0, 1, 1);
    EXPECT_TRUE(ui->lblHinweisText->isHidden());
}

TEST_F(Vorlage, ZeilenknöpfeUndProduktzuordnung)
{
    öffnen(0);
    QStringList aufgerufen;
    auto* grid = new platform::ui::Grid(ui->tabDaten);
    grid->setObjectName(QStringLiteral("grdIBE"));
    QList<platform::ui::CommandButton*> knöpfe;
    for (int i = 0; i < 3; ++i) {
        knöpfe << new platform::ui::CommandButton(ui->tabDaten);
        knöpfe.last()->setObjectName(QStringLiteral("cmdIBE_") + QString::number(i));
    }
    QList<platform::ui::TextBox*> felder;
    for (int i = 0; i < 4; ++i) {
        felder << new platform::ui::TextBox(ui->tabDaten);
        felder.last()->setObjectName(QStringLiteral("txtIBE_") + QString::number(i));
    }
    auto* combo = new platform::ui::ComboBox(ui->tabDaten);
    combo->setObjectName(QStringLiteral("cmbProduktzuordnung"));
    for (const char* e : {"<keine Auswahl>", "1; Implantat", "2; Explantat"})
        combo->AddItem(QString::fromUtf8(e));
    combo->setListIndex(0);
    // The name stems are completed with _0, _1 and so on. Buttons 0, 1 and 2 take the three
    // callbacks in the order given, and a double-click on the grid does the same as button 0,
    // hence the second "Ändern" in the list.
    form->ZeilenKnöpfeVerbinden(
        QStringLiteral("grdIBE"),
        QStringLiteral("cmdIBE"),
        QStringLiteral("txtIBE"),
        [&] { aufgerufen << QStringLiteral("Ändern"); },
        [&] { aufgerufen << QStringLiteral("Löschen"); },
        [&] { aufgerufen << QStringLiteral("Übernehmen"); });
    form->ComboSchlüsselÜbernehmen(QStringLiteral("cmbProduktzuordnung"), QStringLiteral("txtIBE"), 2);
    // The buttons are clicked before any field is touched. From the first text change on, button 2
    // follows the content of the fields: enabled with text, disabled when they are empty.
    for (auto* k : knöpfe)
        k->click();
    Q_EMIT grid->DblClick();
    EXPECT_EQ(aufgerufen,
        (QStringList {QStringLiteral("Ändern"),
            QStringLiteral("Löschen"),
            QStringLiteral("Übernehmen"),
            QStringLiteral("Ändern")}));
    felder[0]->setText(QStringLiteral("ID-1"));
    EXPECT_TRUE(knöpfe[2]->isEnabled());
    felder[0]->setText(QString());
    EXPECT_FALSE(knöpfe[2]->isEnabled());
    Q_EMIT combo->LostFocus();
    EXPECT_TRUE(felder[2]->Text().isEmpty()) << "the first entry changes nothing";
    combo->setListIndex(1);
    // The selection alone copies nothing; the key is taken when the combo loses the focus. From
    // "1; Implantat" the part before the semicolon goes into txtIBE_2, the field whose index was
    // given when connecting.
    Q_EMIT combo->LostFocus();
    EXPECT_EQ(felder[2]->Text(), QStringLiteral("1"));
}

// Sets no expectation of its own; it opens the stored message and passes a picture name to bild.
TEST_F(Vorlage, Bildschirmfoto)
{
    öffnen(demo());
    bild(QStringLiteral("vorlage_testform"));
}

} // namespace vorlagetest
