// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/care/care_billing/abrechnungs_modell.h"
#include "framework/message/pruef_fehler.h"
#include "pflege_fixture.h"
#include "platform/ui/bildschirmfoto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTest>

namespace pflegetest
{

using framework::message::ElementText;
using pflege::segmentTag;

namespace
{
/// The segments of a group, recursively, as tags ("ESK", "ELS" …) in their order.
QStringList tags(const Variant& gruppe)
{
    // Index 0 of a group is its placeholder, so the walk starts at 1. Inner groups are put in
    // brackets, the outermost is not: an Einsatz with two positions, the first with a surcharge,
    // reads "ESK (ELS ZUS) (ELS)".
    QStringList t;
    for (qint32 i = 1; i <= gruppe.asArray().upperBound(); ++i) {
        const Variant& e = gruppe.asArray().at(i);
        if (pflege::istGruppe(e))
            t << QStringLiteral("(") + tags(e).join(QLatin1Char(' ')) + QStringLiteral(")");
        else
            t << segmentTag(e);
    }
    return t;
}
} // namespace

// Round trip through both forms: opening a case and saving it without a change must leave the
// stored message the same, segment by segment, for every PLAA message of the demo.
TEST_F(Pflege, FallUnverändertZurück)
{
    for (const qint32 nr : demo105.plaa) {
        öffnen(nr);
        // Taken before the mode changes, as the reference for the comparison after saving.
        const auto vorher = flach(segmente(nr));
        V::ModusÄndernSetzen();
        auto* f = fallÖffnen(1);
        ASSERT_TRUE(f);
        // The case form is modeless, so the main form is locked by being disabled while a case is
        // open. Saving the case must enable it again and clear the pointer to the case form.
        EXPECT_FALSE(form->isEnabled());
        EXPECT_EQ(f->ui->cmbVerordnungspositionJahr->ListCount(), 12);
        EXPECT_EQ(f->ui->cmbEinsatz->ListCount(), 3);
        // Entries consist of day and time, "03; 0730" for the third at half past seven.
        EXPECT_EQ(f->ui->cmbEinsatz->List(0), QStringLiteral("03; 0730"));
        f->cmdSpeichern_Click();
        EXPECT_TRUE(form->isEnabled());
        EXPECT_FALSE(form->fallForm());
        speichern();
        EXPECT_EQ(flach(segmente(nr)), vorher) << nr;
        // The dialog is closed and the pointer cleared by hand, because the next round opens
        // another one.
        this->schließen();
        form = nullptr;
    }
}

// The first number of each tuple is the index in the version list, which counts from 0: index 1 is
// version 2 and index 2 is version 3. The last number is the highest element index expected in the
// MAN segment.
TEST_F(Pflege, VersionBestimmtDieSchlüsselVonNadUndMan)
{
    // A new case under version 2 is written with "7NAD" and "7MAN" without the care grade, under
    // version 3 with "7NAD03" and "7MAN2".
    const std::tuple<int, const char*, const char*, qint32> fälle[]
        = {{1, "7NAD", "7MAN", 4}, {2, "7NAD03", "7MAN2", 5}};
    for (const auto& [version, nad, man, letztes] : fälle) {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-L:123456789"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
        // The version has to be chosen before the case form is opened and saved, since it decides
        // the keys and the length of the segments written.
        ui->cmbNachrichtenVersion->setListIndex(version);
        auto* f = fallÖffnen(1);
        ASSERT_TRUE(f);
        // Entered under both versions, so that the check of element 8 shows version 2 dropping the
        // value and version 3 keeping it.
        f->ui->txtNAD_6->setText(QStringLiteral("12"));
        f->cmdSpeichern_Click();
        const Variant fall = form->modell.vFälle[0];
        const Variant nadSegment = fall.asArray().at(2);
        EXPECT_EQ(ElementText(nadSegment, 0), QString::fromUtf8(nad)) << version;
        EXPECT_EQ(ElementText(nadSegment, 8), version == 1 ? QString() : QStringLiteral("12")) << version;
        // The month group is the last but one entry of a case. Inside it slot 0 is the placeholder
        // and slot 1 the MAN segment.
        const Variant monat = fall.asArray().at(fall.asArray().upperBound() - 1);
        const Variant manSegment = monat.asArray().at(1);
        EXPECT_EQ(ElementText(manSegment, 0), QString::fromUtf8(man)) << version;
        EXPECT_EQ(manSegment.asArray().upperBound(), letztes) << version;
        this->schließen();
        form = nullptr;
    }
}

// Leaving the month list lets the next change of month reload the Einsätze; after a change the
// focus goes back to the month list.
TEST_F(Pflege, MonatswechselNachDemVerlassenDerMonatsliste)
{
    öffnen(demo105.plaa[0]);
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    auto* monat = f->ui->cmbVerordnungspositionJahr;
    ASSERT_GT(monat->ListCount(), 1);
    // Switches between the first two months, so every call is a real change. Click is emitted by
    // hand to stand for the user's choice.
    const auto wechseln = [monat] {
        monat->setListIndex(monat->ListIndex() == 0 ? 1 : 0);
        Q_EMIT monat->Click();
    };
    // Not left yet: the Einsatz entry stays as typed.
    f->ui->txtDatumESK->setText(QStringLiteral("99"));
    wechseln();
    EXPECT_EQ(f->ui->txtDatumESK->Text(), QStringLiteral("99"));
    // A combo box may hand its focus to an inner widget; the comparison then has to use that
    // widget instead of the box.
    EXPECT_EQ(f->focusWidget(), monat->focusProxy() ? monat->focusProxy() : monat);
    // Left once: the next change reloads the Einsätze of the month.
    Q_EMIT monat->LostFocus();
    wechseln();
    EXPECT_NE(f->ui->txtDatumESK->Text(), QStringLiteral("99"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// Two Einsätze are added out of order, first 05 - 0930 and then 01 - 0800. The saved month must
// hold them sorted by key, not in the order of entry.
TEST_F(Pflege, EinsätzeNachSchlüsselGeordnet)
{
    öffnen(demo105.plaa[0]);
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(2);
    ASSERT_TRUE(f);
    // Refused: a time of three digits, then the same key twice.
    f->ui->txtDatumESK->setText(QStringLiteral("05"));
    f->ui->txtUhrzeitESK->setText(QStringLiteral("930"));
    meldungen.clear();
    antworten = {A::OK};
    f->ui->cmdESKHinzufügen->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.last(),
        QStringLiteral(
            "Zum hinzufügen eine Einsatz muss der Tag zweistellig und die Uhrzeit 4-stellig angegeben werden"));
    f->ui->txtUhrzeitESK->setText(QStringLiteral("0930"));
    // With four digits the time is accepted, which adds the key "05 - 0930". The same click once
    // more must then be refused as a duplicate.
    f->ui->cmdESKHinzufügen->click();
    meldungen.clear();
    antworten = {A::OK};
    f->ui->cmdESKHinzufügen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Schlüssel bereits vorhanden!")});
    f->ui->txtDatumESK->setText(QStringLiteral("01"));
    f->ui->txtUhrzeitESK->setText(QStringLiteral("0800"));
    f->ui->cmdESKHinzufügen->click();
    // A position for the new Einsatz; its service code is split over four elements.
    f->ui->txtELS_0->setText(QStringLiteral("ABCDEFG"));
    f->ui->txtELS_1->setText(QStringLiteral("3,20"));
    f->ui->cmdVPÜbernehmen->click();
    EXPECT_EQ(f->ui->grdVerordnungsPositionen->TextMatrix(1, 1), QStringLiteral("ABCDEFG"));
    f->cmdSpeichern_Click();
    // The grid counts cases from 1, the model from 0, so case 2 is vFälle[1].
    const Variant fall = form->modell.vFälle[1];
    const Variant monat = fall.asArray().at(fall.asArray().upperBound() - 1);
    QStringList schlüssel;
    // Einsatz groups start at slot 2, after the placeholder and MAN. The ESK segment each key is
    // made from is slot 1 of its group.
    for (qint32 i = 2; i <= monat.asArray().upperBound(); ++i)
        schlüssel << pflege::EinsatzSchlüssel(monat.asArray().at(i).asArray().at(1));
    EXPECT_EQ(schlüssel,
        (QStringList {QStringLiteral("01 - 0800"),
            QStringLiteral("03 - 0730"),
            QStringLiteral("03 - 1815"),
            QStringLiteral("05 - 0930"),
            QStringLiteral("17 - 0800")}));
    // Reads from the month down: slot 2 is the first Einsatz, now 01 - 0800, its slot 2 the first
    // position after ESK, and slot 1 of that the ELS segment. "ABCDEFG" is cut into 2, 2, 1 and 2
    // characters, which go to elements 2, 8, 9 and 10.
    const Variant els = monat.asArray().at(2).asArray().at(2).asArray().at(1);
    EXPECT_EQ(ElementText(els, 2), QStringLiteral("AB"));
    EXPECT_EQ(ElementText(els, 8), QStringLiteral("CD"));
    EXPECT_EQ(ElementText(els, 9), QStringLiteral("E"));
    EXPECT_EQ(ElementText(els, 10), QStringLiteral("FG"));
    EXPECT_EQ(ElementText(els, 3), QStringLiteral("3,20"));
}

// Works on one Einsatz: position 2 loses its nursing aid, position 1 gains a surcharge, and a
// position without a matching Einsatz is refused. The tags of the saved group show the outcome.
TEST_F(Pflege, PositionenHilfsmittelUndZuschläge)
{
    öffnen(demo105.plaa[1]);
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    auto& u = *f->ui;
    // Einsatz 03 - 0730: position 1 with a surcharge, position 2 with a nursing aid.
    EXPECT_EQ(u.grdVerordnungsPositionen->Rows(), 3);
    EXPECT_EQ(u.grdZuAbschlag->TextMatrix(1, 4), QStringLiteral("Nachtzuschlag"));
    EXPECT_EQ(u.grdVerordnungsPositionen->TextMatrix(2, 15), QStringLiteral("Einmalhandschuhe"));
    // Position 2 changed with its HIL fields emptied: the nursing aid goes.
    u.grdVerordnungsPositionen->setRow(2);
    // Brings the selected position into the entry fields; cmdVPÜbernehmen further down writes them
    // back to it. The nine HIL boxes and the two lists must all be reset in between for the HIL
    // segment to disappear.
    u.cmdVPÄndern->click();
    for (int i = 0; i <= 8; ++i)
        f->findChild<platform::ui::TextBox*>(QStringLiteral("txtHIL_%1").arg(i))->setText(QString());
    u.cmbMWST->setListIndex(0);
    u.cmbPflegeHilfs->setListIndex(0);
    u.txtELS_4->setText(QStringLiteral("3"));
    u.cmdVPÜbernehmen->click();
    // A second surcharge for position 1.
    u.grdVerordnungsPositionen->setRow(1);
    // The surcharge belongs to the position whose row is current, so row 1 is selected first.
    // Three rows afterwards are the heading, the old surcharge and the new one.
    u.txtZUS_0->setText(QStringLiteral("02"));
    u.txtZUS_3->setText(QStringLiteral("Feiertag"));
    u.cmdZuAbschlagÜbernehmen->click();
    EXPECT_EQ(u.grdZuAbschlag->Rows(), 3);
    // A position for a day and time without an Einsatz is refused.
    u.txtDatumESK->setText(QStringLiteral("29"));
    u.txtELS_0->setText(QStringLiteral("0101A"));
    meldungen.clear();
    antworten = {A::OK};
    u.cmdVPÜbernehmen->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Zu Tag und Uhrzeit ist kein Einsatz vorhanden. Bitte fügen Sie den Einsatz zuerst hinzu!")});
    // The refused entry is taken out and the day set back to an existing Einsatz, so that it plays
    // no part in the save.
    u.txtELS_0->setText(QString());
    u.txtDatumESK->setText(QStringLiteral("03"));
    f->cmdSpeichern_Click();
    const Variant fall = form->modell.vFälle[0];
    const Variant monat = fall.asArray().at(fall.asArray().upperBound() - 1);
    EXPECT_EQ(tags(monat.asArray().at(2)).join(QLatin1Char(' ')), QStringLiteral("ESK (ELS ZUS ZUS) (ELS)"));
    // Slot 3 of the Einsatz group is the second position, after the placeholder, ESK and position
    // 1. The "3" typed into txtELS_4 arrives in element 7.
    const Variant pos2els = monat.asArray().at(2).asArray().at(3).asArray().at(1);
    EXPECT_EQ(ElementText(pos2els, 7), QStringLiteral("3"));
}

TEST_F(Pflege, PositionLöschenUndImgDerVersion6)
{
    öffnen(demo105.plaa[2]);
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    auto& u = *f->ui;
    // isVisibleTo asks whether the control would show along with the form, so the answer does not
    // depend on the form being on screen.
    EXPECT_TRUE(u.grdIMG->isVisibleTo(f));
    EXPECT_FALSE(u.txtIMG_0->isVisibleTo(f));
    EXPECT_EQ(u.grdIMG->TextMatrix(2, 1).left(3), QStringLiteral("LN-"));
    // A double-clicked identifier is changed in its row, not added once more.
    u.grdIMG->setRow(2);
    f->grdIMG_DblClick();
    EXPECT_EQ(u.cmdIMG_1->Caption(), QStringLiteral("Ändern"));
    u.txtIMG_3->setText(QStringLiteral("LN-geändert"));
    u.cmdIMG_1->click();
    // Still the heading and two identifiers: the change replaced row 2 and added nothing.
    EXPECT_EQ(u.grdIMG->Rows(), 3);
    EXPECT_EQ(u.grdIMG->TextMatrix(2, 1), QStringLiteral("LN-geändert"));
    EXPECT_EQ(u.cmdIMG_1->Caption(), QStringLiteral("Übernehmen"));
    // The first identifier goes; the rest is numbered anew.
    u.grdIMG->setRow(1);
    u.cmdIMG_0->click();
    EXPECT_EQ(u.grdIMG->Rows(), 2);
    EXPECT_EQ(u.grdIMG->TextMatrix(1, 0), QStringLiteral("1"));
    // Deleting is refused while a field holds text; position 1 goes then.
    u.txtELS_0->setText(QStringLiteral("x"));
    meldungen.clear();
    antworten = {A::OK};
    u.cmdVPLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    // The field must be empty again before the deletion is accepted. Of the two positions one
    // remains, so the grid is left with the heading and one row.
    u.txtELS_0->setText(QString());
    u.grdVerordnungsPositionen->setRow(1);
    u.cmdVPLöschen->click();
    EXPECT_EQ(u.grdVerordnungsPositionen->Rows(), 2);
    f->cmdSpeichern_Click();
    const Variant fall = form->modell.vFälle[0];
    int img = 0;
    for (qint32 i = 1; i <= fall.asArray().upperBound(); ++i)
        img += segmentTag(fall.asArray().at(i)) == QLatin1String("IMG") ? 1 : 0;
    // Of the two identifiers one was deleted, so a single IMG segment may be left directly in the
    // case group.
    EXPECT_EQ(img, 1);
    const Variant monat = fall.asArray().at(fall.asArray().upperBound() - 1);
    // The former position 2 with its nursing aid has moved up to first place.
    EXPECT_EQ(tags(monat.asArray().at(2)).join(QLatin1Char(' ')), QStringLiteral("ESK (ELS HIL)"));
}

// The mode is not switched to Ändern here, so the case form has to open for viewing: no save
// button and locked fields. Closing it must enable the main form again, just as saving does.
TEST_F(Pflege, NurAnzeigenOhneSpeichern)
{
    öffnen(demo105.plaa[0]);
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->ui->cmdSpeichern->isVisibleTo(f));
    EXPECT_FALSE(f->ui->txtNAD_0->isEnabled());
    // Version 2 hides the care grade and the employee numbers.
    EXPECT_FALSE(f->ui->cmbPflegegrad->isVisibleTo(f));
    EXPECT_FALSE(f->ui->txtELS_6->isVisibleTo(f));
    f->cmdBeenden_Click();
    EXPECT_TRUE(form->isEnabled());
}

} // namespace pflegetest

namespace pflegetest
{

TEST_F(Pflege, Bildschirmfotos)
{
    öffnen(demo105.plaa[2]);
    const QString ordner = QDir::tempPath() + QStringLiteral("/care_billing");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        // Lets the tab change be laid out and painted before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    // The birth date written out, as its box shows it once left (the case read 15.09.1930).
    const QDate geboren = QDate::fromString(f->ui->txtNAD_2->Text(), QStringLiteral("yyyyMMdd"));
    // Checked first, because an invalid date would turn into an empty text and the comparison
    // below would say nothing.
    ASSERT_TRUE(geboren.isValid()) << f->ui->txtNAD_2->Text().toStdString();
    EXPECT_EQ(f->ui->txtGeburtsdatumAnzeige->Text(),
        QLocale(QLocale::German).toString(geboren, QStringLiteral("dd. MMMM yyyy")));
    for (int t = 0; t < 2; ++t) {
        f->ui->sstAbrechnungsfall->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(ordner + QStringLiteral("/fall_%1.png").arg(t)));
    }
    // Every list of the case form holds its longest entry, every button its caption.
    qputenv("TESSARO_DIALOG_BILDER_LAENGSTE", "1");
    const QStringList abgeschnitten = platform::ui::FensterPrüfen(f).filter(QStringLiteral("abgeschnitten: "));
    // The variable applies to the whole process, so it is removed as soon as the check is done.
    qunsetenv("TESSARO_DIALOG_BILDER_LAENGSTE");
    EXPECT_TRUE(abgeschnitten.isEmpty()) << abgeschnitten.join(QLatin1Char('|')).toStdString();
    f->cmdBeenden_Click();
}

// The month group is rebuilt from (MAN (ESK …)) to ((MAN) (ESK …)). The case form must still find
// year, month and Einsätze, and must save the case in the usual layout.
TEST_F(Pflege, MonatEineEbeneTieferGelesen)
{
    const qint32 nr = demo105.plaa[1];
    öffnen(nr);
    V::ModusÄndernSetzen();
    // Case 1 with its MAN inside a group of the month group.
    SafeArray fall = form->modell.vFälle[0].asArray();
    QString jahrMonat;
    for (qint32 i = 1; i <= fall.upperBound(); ++i) {
        Variant e = fall.at(i);
        if (!pflege::istGruppe(e) || segmentTag(e.asArray().at(1)) != QLatin1String("MAN"))
            continue;
        jahrMonat = ElementText(e.asArray().at(1), 2);
        // Slot 1 gets a new group made of a placeholder and the MAN segment. Since e is a copy,
        // the changed group has to be put back into the case, and the case into the model before
        // the case form opens.
        e.array().set(1, Variant(SafeArray::of({Variant::null(), e.asArray().at(1)})));
        fall.set(i, e);
    }
    // Six digits are year and month, and the check also proves that a month group was found. The
    // first four must appear in txtJahr, the last two at the start of the list entry.
    ASSERT_EQ(jahrMonat.size(), 6);
    form->modell.vFälle[0] = Variant(fall);
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ui->txtJahr->Text(), jahrMonat.left(4));
    EXPECT_TRUE(f->ui->cmbVerordnungspositionJahr->Text().startsWith(jahrMonat.right(2)));
    EXPECT_EQ(f->ui->cmbEinsatz->ListCount(), 3);
    f->cmdSpeichern_Click();
    // Written back in the regular layout, the Einsätze kept.
    EXPECT_TRUE(tags(form->modell.vFälle[0]).join(QLatin1Char(' ')).contains(QStringLiteral("(MAN (ESK")));
}

TEST_F(Pflege, FokusAufPositionenHoltDieEinzelleistungen)
{
    öffnen(demo105.plaa[1]);
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    f->activateWindow();
    // Focus events arrive only in the active window, so the test waits for that before it moves
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (QWidget* w :
        {static_cast<QWidget*>(f->ui->grdVerordnungsPositionen), static_cast<QWidget*>(f->ui->cmdVPÜbernehmen)}) {
        // Each round starts from tab 0 with the focus in another field. Nothing in the test
        // selects tab 1 afterwards, so the tab found at the end comes from the form's reaction to
        // the focus.
        f->ui->sstAbrechnungsfall->setTab(0);
        f->ui->txtVersicherungsnummer->setFocus();
        QCoreApplication::processEvents();
        w->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->ui->sstAbrechnungsfall->Tab(), 1) << w->objectName().toStdString();
    }
    f->cmdSpeichern_Click();
}

TEST_F(Pflege, FokusAufDenFallbeträgenJeModus)
{
    // In mode Anlegen only the invoice amount brings the person's tab forward; in mode Ändern
    // every amount of the case totals does.
    for (const bool anlegen : {true, false}) {
        if (anlegen)
            öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-L:123456789"));
        else
            öffnen(demo105.plaa[1]);
        if (!anlegen)
            V::ModusÄndernSetzen();
        auto* f = fallÖffnen(1);
        ASSERT_TRUE(f);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        // Pairs of field and tab expected after focusing it. In mode Anlegen txtIAF_0 leaves tab 1
        // in front while txtIAF_3 brings tab 0; in mode Ändern both bring tab 0.
        const std::pair<platform::ui::TextBox*, int> fälle[]
            = {{f->ui->txtIAF_0, anlegen ? 1 : 0}, {f->ui->txtIAF_3, 0}};
        for (const auto& [feld, tab] : fälle) {
            f->ui->sstAbrechnungsfall->setTab(1);
            f->ui->txtTabStopper1->setFocus();
            QCoreApplication::processEvents();
            // Set a second time because moving the focus may itself have changed the tab; the
            // field below must start from tab 1.
            f->ui->sstAbrechnungsfall->setTab(1);
            feld->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(f->ui->sstAbrechnungsfall->Tab(), tab) << anlegen << " " << feld->objectName().toStdString();
        }
        f->cmdBeenden_Click();
        this->schließen();
        form = nullptr;
    }
}

// After a tab has been chosen, the Tab key must lead into the page of that tab and not to a
// control elsewhere on the form. Both pages are tried.
TEST_F(Pflege, TabNachDerWahlEinesRegistersInDessenSeite)
{
    öffnen(demo105.plaa[1]);
    V::ModusÄndernSetzen();
    auto* f = fallÖffnen(1);
    ASSERT_TRUE(f);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (int seite : {1, 0}) {
        f->ui->sstAbrechnungsfall->setTab(seite);
        // The key press is sent to the widget with the focus, so the focus must first be on the
        // tab control or inside it; otherwise the step would start somewhere else.
        ASSERT_TRUE(f->ui->sstAbrechnungsfall->hasFocus()
            || f->ui->sstAbrechnungsfall->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* neu = QApplication::focusWidget();
        ASSERT_TRUE(neu);
        EXPECT_TRUE(f->ui->sstAbrechnungsfall->widget(seite)->isAncestorOf(neu))
            << seite << " " << neu->objectName().toStdString();
    }
    f->cmdSpeichern_Click();
}

} // namespace pflegetest
