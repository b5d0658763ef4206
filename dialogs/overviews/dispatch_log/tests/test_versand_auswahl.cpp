// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's selector strip, date pickers, combo type-ahead, the insurer installation's
// groups and the maintenance user's lap times, driven through the form.
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/sitzungs_werte.h"
#include "platform/ui/text_viewer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using versand::test::Versandprotokoll;
namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Variant;

/// Chooses an entry of a selector list as a click of the user does.
void wählen(platform::ui::ListBox* liste, int i)
{
    liste->setListIndex(i);
    Q_EMIT liste->Click();
}

/// Types a text into an editable combo key by key, as the user does.
void tippen(platform::ui::ComboBox* combo, const QString& text)
{
    combo->lineEdit()->clear();
    for (QChar z : text) {
        const int taste = z.isDigit() || z.isLetter() ? int(z.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent drücken(QEvent::KeyPress, taste, Qt::NoModifier, QString(z));
        QApplication::sendEvent(combo->lineEdit(), &drücken);
        QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier, QString(z));
        QApplication::sendEvent(combo->lineEdit(), &loslassen);
    }
}

TEST_F(Versandprotokoll, AlleAuswahllistenAufEinmal)
{
    öffnen();
    platform::ui::ListBox* const listen[] = {ui->lstGV, ui->lstRichtung, ui->lstTest, ui->lstStatus, ui->lstAbgegrenzt};
    EXPECT_EQ(ui->cmdAlleAufklappen->Caption(), "+");
    ui->cmdAlleAufklappen->click();
    EXPECT_TRUE(form->AlleListenOffen());
    EXPECT_EQ(ui->cmdAlleAufklappen->Caption(), "-");
    for (auto* l : listen)
        EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
    // None of the open lists covers another.
    for (auto* a : listen)
        for (auto* b : listen)
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " " << b->objectName().toStdString();
    // Choosing in one list closes that one only; the mode ends with the last list.
    wählen(ui->lstRichtung, 0);
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    EXPECT_TRUE(ui->lstRichtung->isHidden());
    EXPECT_FALSE(ui->lstTest->isHidden());
    EXPECT_TRUE(form->AlleListenOffen());
    wählen(ui->lstTest, 1);
    wählen(ui->lstAbgegrenzt, 1);
    wählen(ui->lstGV, 0);
    EXPECT_TRUE(form->AlleListenOffen());
    EXPECT_EQ(ui->cmdAlleAufklappen->Caption(), "-");
    wählen(ui->lstStatus, 1);
    EXPECT_FALSE(form->AlleListenOffen());
    EXPECT_EQ(ui->cmdAlleAufklappen->Caption(), "+");
    for (auto* l : listen)
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    // The procedure list opens below its label again.
    EXPECT_EQ(ui->lstGV->y(), ui->lblGV->mapTo(ui->centralwidget, QPoint(0, ui->lblGV->height())).y());

    // The cut-off list opens only while its selector is shown (not for the dispatch states).
    wählen(ui->lstStatus, 3);
    ASSERT_TRUE(ui->lblAbgegrenzt->isHidden());
    ui->cmdAlleAufklappen->click();
    EXPECT_FALSE(ui->lstStatus->isHidden());
    EXPECT_TRUE(ui->lstAbgegrenzt->isHidden());
    // A second press closes them all; so do the search and "D".
    ui->cmdAlleAufklappen->click();
    for (auto* l : listen)
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    for (platform::ui::CommandButton* k : {ui->cmdSuchen, ui->cmdDefault}) {
        ui->cmdAlleAufklappen->click();
        ASSERT_TRUE(form->AlleListenOffen());
        k->click();
        EXPECT_FALSE(form->AlleListenOffen()) << k->objectName().toStdString();
        EXPECT_EQ(ui->cmdAlleAufklappen->Caption(), "+");
        for (auto* l : listen)
            EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    }
}

/// A press of a mouse button on a control, as the user gives it.
void mausDrücken(QWidget* w, Qt::MouseButton knopf)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QStringList köpfe(const platform::ui::Grid* g)
{
    QStringList k;
    for (int c = 0; c < g->Cols(); ++c)
        k << g->TextMatrix(0, c);
    return k;
}

TEST_F(Versandprotokoll, VerfahrenAmLabelInDerListeUndImMenue)
{
    öffnen();
    const QStringList verfahren = form->AngeboteneVerfahren();
    ASSERT_GE(verfahren.size(), 3);
    // A left press on the label steps to the next offered procedure, after the last to the first.
    ASSERT_TRUE(form->VerfahrenWählen(verfahren.value(verfahren.size() - 2)));
    for (const QString& erwartet : {verfahren.last(), verfahren.first(), verfahren.value(1)}) {
        mausDrücken(ui->lblGV, Qt::LeftButton);
        EXPECT_EQ(ui->lblGV->Caption(), erwartet);
        EXPECT_EQ(form->AktuellesVerfahren()->Name, erwartet);
        int markiert = 0;
        for (const QString& v : verfahren)
            markiert += form->Menüeintrag(v)->isChecked() ? 1 : 0;
        EXPECT_EQ(markiert, 1) << erwartet.toStdString();
        EXPECT_TRUE(form->Menüeintrag(erwartet)->isChecked());
        EXPECT_TRUE(ui->lstGV->isHidden());
    }
    // A right press opens the list, one line of 255 twips per procedure; a second one closes it;
    // choosing an entry switches and closes it.
    mausDrücken(ui->lblGV, Qt::RightButton);
    EXPECT_FALSE(ui->lstGV->isHidden());
    EXPECT_EQ(ui->lstGV->ListCount(), verfahren.size());
    EXPECT_GE(ui->lstGV->height(), int(verfahren.size()) * 17);
    mausDrücken(ui->lblGV, Qt::RightButton);
    EXPECT_TRUE(ui->lstGV->isHidden());
    mausDrücken(ui->lblGV, Qt::RightButton);
    const int pkv = int(verfahren.indexOf(QStringLiteral("PKV 301")));
    ASSERT_GE(pkv, 0);
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    const QStringList spalten301 = köpfe(ui->grdNachrichten);
    ui->lstGV->setListIndex(pkv);
    Q_EMIT ui->lstGV->Click();
    EXPECT_TRUE(ui->lstGV->isHidden());
    // PKV 301 has the columns of §301 Abs 1 and its own mark.
    EXPECT_EQ(ui->lblGV->Caption(), "PKV 301");
    EXPECT_EQ(köpfe(ui->grdNachrichten), spalten301);
    EXPECT_TRUE(form->Menüeintrag(QStringLiteral("PKV 301"))->isChecked());
    EXPECT_FALSE(form->Menüeintrag(QStringLiteral("§301 Abs 1 SGB V"))->isChecked());
}

TEST_F(Versandprotokoll, VerfahrenSetzenRichtungUndFallEintraege)
{
    öffnen();
    const auto fallEinträge = [this] {
        return std::pair {!form->lblAuswahl(17)->isHidden(), !form->lblAuswahl(21)->isHidden()};
    };
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden/Empfangen");
    EXPECT_EQ(fallEinträge(), std::pair(true, true));
    // §302 sends only and has no hospital or insurer case.
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    EXPECT_TRUE(form->mnuSenden->isChecked());
    EXPECT_FALSE(form->mnuEmpfangen->isChecked());
    EXPECT_FALSE(form->mnuEmpfangen->isEnabled());
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    EXPECT_EQ(fallEinträge(), std::pair(false, false));
    // Neither direction may end unmarked: taking "Senden" away marks "Empfangen".
    form->mnuSenden->trigger();
    EXPECT_FALSE(form->mnuSenden->isChecked());
    EXPECT_TRUE(form->mnuEmpfangen->isChecked());
    EXPECT_EQ(ui->lblRichtung->Caption(), "Empfangen");
    // §105 opens the hospital case only.
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§105 SGB XI")));
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    EXPECT_EQ(fallEinträge(), std::pair(true, false));
    // DALE-UV keeps the direction marks and the case entries of the procedure before, and
    // offers "Empfangen".
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("DALE-UV")));
    EXPECT_TRUE(form->mnuSenden->isChecked());
    EXPECT_FALSE(form->mnuEmpfangen->isChecked());
    EXPECT_TRUE(form->mnuEmpfangen->isEnabled());
    EXPECT_EQ(ui->lblRichtung->Caption(), "Senden");
    EXPECT_EQ(fallEinträge(), std::pair(true, false));
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§137 SGB V")));
    EXPECT_EQ(fallEinträge(), std::pair(true, true));
    // The data kind: taking away the only mark leaves the other one marked.
    form->mnuTestdaten->setChecked(false);
    form->mnuEchtdaten->setChecked(true);
    form->mnuEchtdaten->trigger();
    EXPECT_FALSE(form->mnuEchtdaten->isChecked());
    EXPECT_TRUE(form->mnuTestdaten->isChecked());
    EXPECT_EQ(ui->lblTest->Caption(), "Testdaten");
    form->mnuEchtdaten->trigger();
    EXPECT_EQ(ui->lblTest->Caption(), "Echt/Testdaten");
}

// PANF and PMED stand in the summary's count but get no entry of their own.
TEST_F(Versandprotokoll, NachrichtenTypenOhnePanfUndPmed)
{
    const QString vorlage = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = ?"),
        {QStringLiteral("§301 Abs 1 SGB V")})
                                .value(0)
                                .toString();
    const QSqlQuery erster = abfrage(QStringLiteral("SELECT \"Nummer\", \"Name\" FROM \"NachrichtenTyp\" WHERE "
                                                    "\"Gesetzesvorlage\" = ? ORDER BY \"Name\""),
        {vorlage});
    ASSERT_TRUE(erster.isValid());
    const QString kennung = erster.value(1).toString();
    const QString präfix = kennung.left(kennung.lastIndexOf(QLatin1Char('.')) + 1);
    abfrage(QStringLiteral("UPDATE \"NachrichtenTyp\" SET \"Name\" = ? WHERE \"Nummer\" = ?"),
        {präfix + QStringLiteral("PANF"), erster.value(0)});
    const int anzahl
        = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenTyp\" WHERE \"Gesetzesvorlage\" = ?"), {vorlage})
              .value(0)
              .toInt();
    ASSERT_GT(anzahl, 2);
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    platform::ui::ComboBox* nt = ui->cmbNT;
    EXPECT_EQ(nt->List(0), QStringLiteral("<Alle NachrichtenTypen (%1)>").arg(anzahl));
    EXPECT_EQ(nt->ListCount(), anzahl);
    for (int i = 1; i < nt->ListCount(); ++i)
        EXPECT_FALSE(nt->List(i).startsWith(QStringLiteral("PANF"))) << nt->List(i).toStdString();
    // Unchecking "Variante" lists the types again, opened on the summary line.
    ui->chkVariante->setValue(1);
    ui->chkVariante->setValue(0);
    EXPECT_EQ(nt->List(0), QStringLiteral("<Alle NachrichtenTypen (%1)>").arg(anzahl));
    EXPECT_EQ(nt->ListIndex(), 0);
}

// The provider combo of the provider procedures lists the providers of the chosen client.
TEST_F(Versandprotokoll, LeistungserbringerDesGewaehltenMandanten)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    platform::ui::ComboBox* m = ui->cmbMandanten;
    platform::ui::ComboBox* le = ui->cmbLeistungserbringer;
    EXPECT_FALSE(le->isHidden());
    m->setListIndex(0);
    Q_EMIT m->Click();
    const int alle = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Leistungserbringer\" WHERE \"KrankenhausNr\" > 0"))
                         .value(0)
                         .toInt();
    ASSERT_GT(alle, 0);
    EXPECT_EQ(le->ListCount(), alle + 1);
    EXPECT_EQ(le->List(0), "<alle Leistungserbringer>");
    EXPECT_EQ(le->ListIndex(), 0);
    EXPECT_TRUE(le->isEnabled());
    // Each client lists the providers linked to its hospital, or none in an unavailable combo.
    bool ohne = false, mit = false;
    for (int i = 1; i < m->ListCount(); ++i) {
        m->setListIndex(i);
        Q_EMIT m->Click();
        const QString ik = m->Text().section(QStringLiteral("; "), 0, 0);
        const int anzahl
            = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Leistungserbringer\" l JOIN \"Krankenhaus\" k "
                                     "ON k.\"Nummer\" = l.\"KrankenhausNr\" WHERE k.\"IK\" = ?"),
                {ik})
                  .value(0)
                  .toInt();
        if (anzahl == 0) {
            ohne = true;
            EXPECT_EQ(le->ListCount(), 1) << ik.toStdString();
            EXPECT_EQ(le->List(0), "<keine Leistungserbringer verknüpft>");
            EXPECT_FALSE(le->isEnabled()) << ik.toStdString();
        } else {
            mit = true;
            EXPECT_EQ(le->ListCount(), anzahl + 1) << ik.toStdString();
            EXPECT_EQ(le->List(0), "<alle Leistungserbringer>");
            EXPECT_TRUE(le->isEnabled()) << ik.toStdString();
        }
    }
    EXPECT_TRUE(mit);
    EXPECT_TRUE(ohne);
}

// Without linked providers the all-clients entry leaves the combo's availability as it was.
TEST_F(Versandprotokoll, OhneLeistungserbringerBleibtDieVerfuegbarkeit)
{
    abfrage(QStringLiteral("UPDATE \"Leistungserbringer\" SET \"KrankenhausNr\" = 0"));
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    platform::ui::ComboBox* m = ui->cmbMandanten;
    platform::ui::ComboBox* le = ui->cmbLeistungserbringer;
    for (bool vorher : {true, false}) {
        le->setEnabled(vorher);
        m->setListIndex(0);
        Q_EMIT m->Click();
        EXPECT_EQ(le->ListCount(), 1);
        EXPECT_EQ(le->List(0), "<keine Leistungserbringer verknüpft>");
        EXPECT_EQ(le->isEnabled(), vorher);
    }
    ASSERT_GT(m->ListCount(), 1);
    le->setEnabled(true);
    m->setListIndex(1);
    Q_EMIT m->Click();
    EXPECT_FALSE(le->isEnabled());
}

// A choice in a selector list puts away the row menu and the limit prompt; a press on a
// selector label leaves them.
TEST_F(Versandprotokoll, AuswahlInDerListeSchliesstZeilenmenueUndGrenze)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ui->grdNachrichten->setRow(1);
    for (platform::ui::ListBox* liste : {ui->lstTest, ui->lstGV}) {
        form->ZeilenmenüZeigen();
        ui->frmTreffer->show();
        mausDrücken(ui->lblTest, Qt::LeftButton);
        EXPECT_FALSE(form->frmAuswahl()->isHidden());
        EXPECT_FALSE(ui->frmTreffer->isHidden());
        wählen(liste, 0);
        EXPECT_TRUE(form->frmAuswahl()->isHidden()) << liste->objectName().toStdString();
        EXPECT_TRUE(ui->frmTreffer->isHidden()) << liste->objectName().toStdString();
    }
}

TEST_F(Versandprotokoll, DatumAusDemKalender)
{
    öffnen();
    ui->ccrDatumVon->setDate(QDate(2026, 3, 3));
    EXPECT_EQ(ui->txtTag_0->Text(), "03.03.2026 00:00");
    ui->ccrDatumBis->setDate(QDate(2026, 12, 31));
    EXPECT_EQ(ui->txtTag_1->Text(), "31.12.2026 23:59");
    // The picked period is searched as a typed one.
    ui->cmdSuchen->click();
    EXPECT_TRUE(ui->txtWhere->Text().contains(QStringLiteral("2026"))) << ui->txtWhere->Text().toStdString();
    // Enter turns a short form into a date, and searches with a valid one.
    ui->txtTag_0->setText(QStringLiteral("T-1"));
    int enter = 13;
    Q_EMIT ui->txtTag_0->KeyPress(enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(ui->txtTag_0->Text(),
        QDate::currentDate().addDays(-1).toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 00:00"));
    ui->txtWhere->setText(QString());
    enter = 13;
    Q_EMIT ui->txtTag_0->KeyPress(enter);
    EXPECT_FALSE(ui->txtWhere->Text().isEmpty()) << "the search ran";
    // Emptying a picker leaves the date box as it is.
    const QString vorher = ui->txtTag_0->Text();
    ui->ccrDatumVon->setValue(Variant::null());
    EXPECT_EQ(ui->txtTag_0->Text(), vorher);
}

// Enter in the special search field and a click on "Bearbeitete/Wiedervorlage anzeigen"
// search; the statement boxes go away on a right press and show their text on a double click.
TEST_F(Versandprotokoll, SonderfeldKlickUndAbfrageanzeige)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    const auto gesucht = [this] {
        const bool ja = !ui->txtWhere->Text().isEmpty();
        ui->txtWhere->setText(QString());
        return ja;
    };
    ui->txtWhere->setText(QString());
    for (platform::ui::TextBox* feld : {ui->txtBesonderesSuchfeld_0, ui->txtBesonderesSuchfeld_1}) {
        int taste = 'a';
        Q_EMIT feld->KeyPress(taste);
        EXPECT_EQ(taste, 'a');
        EXPECT_FALSE(gesucht()) << feld->objectName().toStdString();
        taste = 13;
        Q_EMIT feld->KeyPress(taste);
        EXPECT_EQ(taste, 0);
        EXPECT_TRUE(gesucht()) << feld->objectName().toStdString();
    }
    form->show();
    QTest::mouseClick(ui->chkBearbeiteteNachrichten_2, Qt::LeftButton);
    EXPECT_EQ(ui->chkBearbeiteteNachrichten_2->Value(), 1);
    EXPECT_TRUE(gesucht());
    ui->chkBearbeiteteNachrichten_2->setValue(0);
    EXPECT_FALSE(gesucht());
    ui->cmdSuchen->click();
    const QString where = ui->txtWhere->Text();
    ASSERT_FALSE(where.isEmpty());
    form->mnuWHERE->trigger();
    EXPECT_FALSE(ui->txtWhere->isHidden());
    EXPECT_FALSE(ui->txtSelect->isHidden());
    QString titel, gezeigt;
    platform::ui::setTextHandler([&](const QString& t, const QString& inhalt) {
        titel = t;
        gezeigt = inhalt;
    });
    Q_EMIT ui->txtWhere->DblClick();
    EXPECT_EQ(titel, "WHERE");
    EXPECT_EQ(gezeigt, where);
    platform::ui::setTextHandler({});
    for (platform::ui::TextBox* box : {ui->txtWhere, ui->txtSelect}) {
        QWidget* fläche = box->editor();
        if (auto* rollend = qobject_cast<QAbstractScrollArea*>(fläche))
            fläche = rollend->viewport();
        QTest::mouseClick(fläche, Qt::LeftButton);
        EXPECT_FALSE(box->isHidden()) << box->objectName().toStdString();
        QTest::mousePress(fläche, Qt::RightButton);
        EXPECT_TRUE(box->isHidden()) << box->objectName().toStdString();
    }
}

TEST_F(Versandprotokoll, WeitersucheInDenAuswahlfeldern)
{
    öffnen();
    platform::ui::ComboBox* c = ui->cmbKKG;
    ASSERT_GE(c->ListCount(), 3) << "the demo offers several insurer groups";
    const auto taste = [c](int code) {
        int t = code;
        Q_EMIT c->KeyPress(t);
        EXPECT_EQ(t, 0);
    };
    // Enter takes the typed text; every group entry holds "; ", the "all" entry does not.
    c->setListIndex(0);
    c->setText(QStringLiteral("; "));
    taste(13);
    EXPECT_EQ(c->ListIndex(), 1);
    EXPECT_FALSE(ui->frmWeitersuche->isHidden());
    EXPECT_EQ(ui->frmWeitersuche->Caption(), "Weiterresuche mit Ctrl W / Strg W");
    EXPECT_EQ(ui->lblWeitersuchen->Caption(), "nach:\r\n; ");
    // Ctrl+W goes on with the text confirmed last and wraps once to the second entry.
    taste(23);
    EXPECT_EQ(c->ListIndex(), 2);
    c->setListIndex(c->ListCount() - 1);
    taste(23);
    EXPECT_EQ(c->ListIndex(), 1);
    // Any letter case; a text found nowhere selects the first entry.
    const QString name = c->List(c->ListCount() - 1).section(QStringLiteral("; "), 1).toLower();
    c->setListIndex(0);
    c->setText(name);
    taste(13);
    EXPECT_EQ(c->List(c->ListIndex()).toLower().section(QStringLiteral("; "), 1), name);
    c->setText(QStringLiteral("gibt es nicht"));
    taste(13);
    EXPECT_EQ(c->ListIndex(), 0);
    EXPECT_EQ(ui->lblWeitersuchen->Caption(), "nach:\r\ngibt es nicht");
    // Other keys pass; leaving the combo hides the frame.
    int a = 'a';
    Q_EMIT c->KeyPress(a);
    EXPECT_EQ(a, int('a'));
    Q_EMIT c->LostFocus();
    EXPECT_TRUE(ui->frmWeitersuche->isHidden());

    // In the client combo the found client's IK stays selected; a typed IK jumps to its entry.
    platform::ui::ComboBox* m = ui->cmbMandanten;
    ASSERT_GE(m->ListCount(), 3);
    const QString ik = m->List(2).section(QStringLiteral("; "), 0, 0);
    m->setListIndex(0);
    m->setText(m->List(2).section(QStringLiteral("; "), 1).toUpper());
    int enter = 13;
    Q_EMIT m->KeyPress(enter);
    EXPECT_EQ(m->ListIndex(), 2);
    EXPECT_EQ(m->SelLength(), ik.size());
    m->setListIndex(0);
    ASSERT_EQ(ik.size(), 9);
    m->setText(ik);
    EXPECT_EQ(m->ListIndex(), 2);
}

TEST_F(Versandprotokoll, GetippterSchluesselWaehltSeinenEintrag)
{
    öffnen();
    ASSERT_GE(ui->cmbFachabteilung->ListCount(), 3) << "the demo offers several departments";
    const auto schlüssel
        = [](platform::ui::ComboBox* c, int i) { return c->List(i).section(QStringLiteral("; "), 0, 0); };
    struct Fall
    {
        platform::ui::ComboBox* combo;
        QString text;
        int erwartet; ///< the entry chosen afterwards, -1: the one chosen before
    };
    const QString kkg = ui->cmbKKG->List(0);
    const QString mandanten = ui->cmbMandanten->List(0);
    const Fall fälle[] = {
        // An IK of nine digits in any of the three combos.
        {ui->cmbMandanten, schlüssel(ui->cmbMandanten, 2), 2},
        {ui->cmbKKG, schlüssel(ui->cmbKKG, 2), 2},
        // Eight digits are not yet an IK; an IK no entry begins with changes nothing.
        {ui->cmbKKG, schlüssel(ui->cmbKKG, 2).left(8), -1},
        {ui->cmbKKG, QStringLiteral("000000000"), -1},
        // The group combo also takes any nine characters when the key is released.
        {ui->cmbKKG, kkg.left(9).toLower(), 0},
        {ui->cmbKKG, kkg.left(8), -1},
        {ui->cmbMandanten, mandanten.left(9), -1},
        // A department key of four characters, in the department combo only.
        {ui->cmbFachabteilung, schlüssel(ui->cmbFachabteilung, 2), 2},
        {ui->cmbFachabteilung, schlüssel(ui->cmbFachabteilung, 2).left(3), -1},
        {ui->cmbKKG, schlüssel(ui->cmbFachabteilung, 2), -1},
    };
    for (const Fall& f : fälle) {
        const int vorher = f.combo->ListCount() - 1;
        f.combo->setListIndex(vorher);
        tippen(f.combo, f.text);
        EXPECT_EQ(f.combo->ListIndex(), f.erwartet < 0 ? vorher : f.erwartet)
            << f.combo->objectName().toStdString() << " " << f.text.toStdString();
        if (f.erwartet >= 0) {
            EXPECT_EQ(f.combo->Text(), f.combo->List(f.erwartet));
        }
    }
    // The department chosen by its key narrows the search.
    tippen(ui->cmbFachabteilung, schlüssel(ui->cmbFachabteilung, 1));
    EXPECT_EQ(form->SuchauswahlAusForm().fachabteilung, schlüssel(ui->cmbFachabteilung, 1));
}

TEST_F(Versandprotokoll, RundenzeitenNurFuerDieWartung)
{
    // The maintenance user sees the row fetch and the two file reads timed each on their own.
    const QRegularExpression wartung(QStringLiteral("^Nachrichten eingetragen \\d+.* -- Dauer: \\d\\d:\\d\\d"
                                                    "( / \\d\\d:\\d\\d){3}$"));
    const QRegularExpression andere(QStringLiteral("^Nachrichten eingetragen \\d+.* -- Dauer: \\d\\d:\\d\\d$"));
    for (const char* benutzer : {"WARTUNG", "ADMIN"}) {
        öffnen(QString::fromUtf8(benutzer));
        suchen(QStringLiteral("§301 Abs 1 SGB V"));
        ASSERT_GT(ui->grdNachrichten->Rows(), 1);
        const QString status = ui->StatusBar->Panels(1)->Text();
        EXPECT_TRUE((qstrcmp(benutzer, "WARTUNG") == 0 ? wartung : andere).match(status).hasMatch())
            << benutzer << ": " << status.toStdString();
        this->schließen();
        dialogtest::LocalSession::abmelden();
    }
}

TEST_F(Versandprotokoll, KassengruppenDesVerfahrens)
{
    öffnen();
    platform::ui::ComboBox* c = ui->cmbKKG;
    const int n = c->ListCount() - 1;
    ASSERT_GT(n, 1);
    EXPECT_EQ(c->List(0), QStringLiteral("<alle Krankenkassengruppen (%1)>").arg(n));
    EXPECT_FALSE(form->SuchauswahlAusForm().kkgNummer);
    const QString ik = c->List(1).section(QStringLiteral("; "), 0, 0);
    EXPECT_LE(ik, c->List(2).section(QStringLiteral("; "), 0, 0)) << "ordered by IK";
    c->setListIndex(1);
    EXPECT_EQ(form->SuchauswahlAusForm().kkgNummer, c->ItemData(1));
    // A group no longer shown: the list of a procedure is read once, "D" reads it anew.
    abfrage(QStringLiteral("UPDATE \"KrankenkassenGruppe\" SET \"IsAnzeige\" = ? WHERE \"IK\" = ?"), {false, ik});
    const QString verfahren = form->AktuellesVerfahren()->Name;
    form->VerfahrenWählen(QStringLiteral("§302 SGB V"));
    form->VerfahrenWählen(verfahren);
    EXPECT_EQ(c->ListCount(), n + 1);
    ui->cmdDefault->click();
    EXPECT_EQ(c->ListCount(), n);
    for (int i = 1; i < c->ListCount(); ++i)
        EXPECT_FALSE(c->List(i).startsWith(ik)) << c->List(i).toStdString();
}

class Kassenversandprotokoll : public Versandprotokoll
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandprotokoll::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    /// Opens the form and fills it again as an insurer installation.
    void kassenSicht(const QString& benutzer)
    {
        öffnen(benutzer);
        D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KK")));
        ui->cmdDefault->click();
    }
    static int gruppen()
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM \"KrankenkassenGruppe\" WHERE \"Nummer\" > 0")).toInt();
    }
};

TEST_F(Kassenversandprotokoll, GruppenNachDenKassenDerRechte)
{
    ASSERT_GE(gruppen(), 2);
    // Every client: the "all" entry and every group, ordered by IK.
    kassenSicht(QStringLiteral("ADMIN"));
    EXPECT_FALSE(ui->cmbKKG->isHidden());
    EXPECT_EQ(ui->cmbKKG->List(0), "<alle Mandanten>");
    EXPECT_EQ(ui->cmbKKG->ListCount(), gruppen() + 1);
    EXPECT_LE(ui->cmbKKG->List(1), ui->cmbKKG->List(2));
    this->schließen();
    dialogtest::LocalSession::abmelden();

    // A user restricted to insurer 1: the groups of that insurer only, the first one chosen,
    // and no number search.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';KrankenkasseAnzeigen' "
                           "WHERE \"Kennung\" = 'SACHBEARBEITER'"));
    const QString gruppe
        = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"KrankenkassenGruppe\" WHERE \"Nummer\" > 0"));
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassengruppePKV\" = ") + gruppe
        + QStringLiteral(" WHERE \"Nummer\" = 1"));
    kassenSicht(QStringLiteral("SACHBEARBEITER"));
    ASSERT_EQ(ui->cmbKKG->ListCount(), 1) << ui->cmbKKG->List(0).toStdString();
    EXPECT_EQ(ui->cmbKKG->ItemData(0), gruppe.toInt());
    EXPECT_EQ(ui->cmbKKG->ListIndex(), 0);
    EXPECT_TRUE(ui->frmNummern->isHidden());
    // The chosen group restricts the search.
    ui->cmdSuchen->click();
    EXPECT_TRUE(ui->txtWhere->Text().contains(ui->cmbKKG->Text().section(QStringLiteral("; "), 0, 0)))
        << ui->txtWhere->Text().toStdString();
    this->schließen();
    dialogtest::LocalSession::abmelden();

    // Rights that name no insurer offer no group.
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassengruppePKV\" = 0"));
    kassenSicht(QStringLiteral("SACHBEARBEITER"));
    EXPECT_TRUE(ui->cmbKKG->isHidden());
    EXPECT_EQ(ui->cmbKKG->ListCount(), 0);
}

TEST_F(Kassenversandprotokoll, EineGruppeBrauchtKeineWahl)
{
    abfrage(QStringLiteral(
        "DELETE FROM \"KrankenkassenGruppe\" WHERE \"Nummer\" > 0 AND \"Nummer\" <> (SELECT MIN(\"Nummer\") "
        "FROM \"KrankenkassenGruppe\" WHERE \"Nummer\" > 0)"));
    ASSERT_EQ(gruppen(), 1);
    kassenSicht(QStringLiteral("ADMIN"));
    EXPECT_TRUE(ui->cmbKKG->isHidden());
    EXPECT_FALSE(form->SuchauswahlAusForm().kkgNummer);
}

TEST_F(Versandprotokoll, BildschirmfotoAuswahl)
{
    öffnen();
    ui->cmdAlleAufklappen->click();
    bild(QStringLiteral("dispatch_log_alle_listen"));
    ui->cmdAlleAufklappen->click();
    ui->cmbMandanten->setText(QStringLiteral("klinik"));
    int enter = 13;
    Q_EMIT ui->cmbMandanten->KeyPress(enter);
    bild(QStringLiteral("dispatch_log_weitersuche"));
}

} // namespace
