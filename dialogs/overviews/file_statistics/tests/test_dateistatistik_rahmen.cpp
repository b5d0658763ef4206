// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' frame: the user's settings across a close and a new start, and the
// state that "D" puts back.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "dialogs/shared/programmbasis/tests/verdeckt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace dateistatistik;
using platform::automation::Variant;

class DateistatistikRahmen : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen()
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        form = new frmDialog();
        platform::ui::Load(form);
    }
    /// Closes through the menu item "&Beenden", which stores the settings.
    void beenden()
    {
        QAction* ende = nullptr;
        for (QAction* a : form->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Beenden"))
                ende = a;
        ASSERT_TRUE(ende);
        ende->trigger();
        gespeichert = dialogtest::LocalSession::zuletzt->benutzerEinstellungen.value(
            framework::dialog::kalVORITesDialog::ProgrammName);
        schließen();
    }
    /// A fresh form that gets the settings the last one stored, as its start reads them.
    void neuÖffnen()
    {
        öffnen();
        ASSERT_TRUE(form);
        ASSERT_TRUE(gespeichert.isArray());
        form->setAppIni(gespeichert);
    }
    platform::automation::Variant gespeichert;
    QAction* menü(const char* name) const { return form->findChild<QAction*>(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(DateistatistikRahmen, EinstellungenKommenNachBeendenImNeuenStartWieder)
{
    öffnen();
    ASSERT_TRUE(form);
    // The label steps on to the next procedure and fills the group list for it.
    while (form->AktuellesVerfahren() != QStringLiteral("§302 SGB V"))
        QTest::mouseClick(form->lblGestzesVorlage, Qt::LeftButton);
    ASSERT_GT(form->cmbMandanten->ListCount(), 1);
    ASSERT_GT(form->cmbKrankenkassengruppe->ListCount(), 1);
    const int mandant = form->cmbMandanten->ListCount() - 1;
    const int gruppe = form->cmbKrankenkassengruppe->ListCount() - 1;
    form->cmbMandanten->setListIndex(mandant);
    form->cmbKrankenkassengruppe->setListIndex(gruppe);
    form->chkTestNachrichten->setValue(1);
    form->txtZeitSpanne->setText(QStringLiteral("21"));
    form->chkC->setValue(0);
    form->chkH->setValue(0);
    form->chkR->setValue(1);
    form->chkE->setValue(1);
    form->chkEmpfang->setValue(0);
    beenden();

    neuÖffnen();
    EXPECT_EQ(form->AktuellesVerfahren(), "§302 SGB V");
    EXPECT_EQ(form->cmbMandanten->ListIndex(), mandant);
    EXPECT_EQ(form->cmbKrankenkassengruppe->ListIndex(), gruppe);
    EXPECT_EQ(form->chkTestNachrichten->Value(), 1);
    EXPECT_EQ(form->txtZeitSpanne->Text(), "21");
    EXPECT_EQ(form->chkC->Value(), 0);
    EXPECT_EQ(form->chkH->Value(), 0);
    EXPECT_EQ(form->chkR->Value(), 1);
    EXPECT_EQ(form->chkE->Value(), 1);
    EXPECT_EQ(form->chkEmpfang->Value(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

TEST_F(DateistatistikRahmen, OhneEinstellungSpeichernKommtNurDerHakenWieder)
{
    // Without stored settings the item cannot be changed; after a first close it can.
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_FALSE(menü("mnuEinstellungSpeichern")->isEnabled());
    const QString verfahren = form->AktuellesVerfahren();
    beenden();
    neuÖffnen();
    ASSERT_TRUE(menü("mnuEinstellungSpeichern")->isEnabled());
    form->Menüeintrag("mnuDICM")->trigger();
    form->chkE->setValue(1);
    menü("mnuEinstellungSpeichern")->trigger();
    ASSERT_FALSE(menü("mnuEinstellungSpeichern")->isChecked());
    beenden();

    neuÖffnen();
    EXPECT_FALSE(menü("mnuEinstellungSpeichern")->isChecked());
    EXPECT_EQ(form->AktuellesVerfahren(), verfahren);
    EXPECT_EQ(form->chkE->Value(), 0);
}

TEST_F(DateistatistikRahmen, KurzeOderUnpassendeEinstellungenSetzenNurWasPasst)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    öffnen();
    ASSERT_TRUE(form);
    const int mandant = form->cmbMandanten->ListIndex();
    // Five elements: procedure and lists; a list index beyond the list leaves it unchanged.
    form->setAppIni(Variant(SafeArray::of({Variant(),
                                              Variant(true),
                                              Variant(false),
                                              Variant(QStringLiteral("DICM")),
                                              Variant(form->cmbMandanten->ListCount()),
                                              Variant(0)},
        0)));
    EXPECT_EQ(form->AktuellesVerfahren(), "DICM");
    EXPECT_EQ(form->cmbMandanten->ListIndex(), mandant);
    EXPECT_EQ(form->chkE->Value(), 0);
    EXPECT_EQ(form->chkEmpfang->Value(), 1);
}

TEST_F(DateistatistikRahmen, DStelltDenStartzustandDerSeitenWiederHer)
{
    öffnen();
    ASSERT_TRUE(form);
    // The server's files directory is not on this machine: ten days.
    EXPECT_EQ(form->txtZeitSpanne->Text(), "10");
    form->txtFehlertext->setText(QStringLiteral("Fehler 12"));
    form->lstDateiKK->AddItem(QStringLiteral("4711; EDAT0001"));
    form->txtAlleNachrichtenErmitteln->setText(QStringLiteral("(1, 2)"));
    form->txtBearbeitungsStatus->setText(QStringLiteral("Notiz"));
    form->cmbBearbeitungsStatus->setListIndex(2);
    for (platform::ui::TextBox* t : form->txtNummerDateilückeAuffüllen)
        t->setText(QStringLiteral("17"));
    form->chkE->setValue(1);

    // A files directory that this workstation reads: the preset seven days.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("EDAT0001")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    platform::server::Server::instanz().db().ausführen(
        "UPDATE \"Konfiguration\" SET \"DateienVerzeichnis\" = ?", {ordner.path()});
    form->cmdDefault->click();

    EXPECT_EQ(form->txtZeitSpanne->Text(), "7");
    EXPECT_TRUE(form->txtFehlertext->Text().isEmpty());
    EXPECT_EQ(form->lstDateiKK->ListCount(), 0);
    EXPECT_TRUE(form->txtAlleNachrichtenErmitteln->Text().isEmpty());
    EXPECT_TRUE(form->txtBearbeitungsStatus->Text().isEmpty());
    EXPECT_EQ(form->cmbBearbeitungsStatus->ListIndex(), 0);
    for (platform::ui::TextBox* t : form->txtNummerDateilückeAuffüllen)
        EXPECT_TRUE(t->Text().isEmpty());
    EXPECT_EQ(form->chkE->Value(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

namespace
{

class DateistatistikRahmenKasse : public DateistatistikRahmen
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        DateistatistikRahmen::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    /// Three received files numbered 51, 52 and 54 and an in-house file with the second one's
    /// number; the gap analysis of the external side opened on them. Answers the second's number.
    qint32 analyseÖffnen();
};

} // namespace

/// A received partner file of the hospital group 260100046 for the insurer 101000015, provided a day ago.
qint32 empfangeneDatei(const QString& name, int referenz, qint32 typ)
{
    auto& db = platform::server::Server::instanz().db();
    const Variant zeit = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(-1)));
    db.ausführen(
        QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Name\", \"EigentümerIK\", \"AbsenderIK\", "
                       "\"EmpfängerIK\", \"PhysikalischerEmpfängerIK\", \"Richtung\", \"StatusVerarbeitung\", "
                       "\"VersandEinheitsTyp\", \"DateiReferenzNr\", \"TestDaten\", \"Bereitstellung\", "
                       "\"ÜbertragungBeginn\", \"AnzahlNachrichten\") VALUES (?, '260100046', '260100046', "
                       "'101000015', '101000015', 'E', 'B', ?, ?, ?, ?, ?, 1)"),
        {name,
            typ,
            referenz,
            db.schreiben(Variant(false), platform::server::Spaltentyp::Boolean),
            db.schreiben(zeit, platform::server::Spaltentyp::Date),
            db.schreiben(zeit, platform::server::Spaltentyp::Date)});
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"DateiKommunikationsPartner\""));
    q.next();
    return q.value(0).toInt();
}

qint32 DateistatistikRahmenKasse::analyseÖffnen()
{
    const qint32 typ = form->Verfahrenseintrag().typExtern;
    empfangeneDatei(QStringLiteral("EKH00051.KP"), 51, typ);
    const qint32 zweite = empfangeneDatei(QStringLiteral("EKH00052.KP"), 52, typ);
    empfangeneDatei(QStringLiteral("EKH00054.KP"), 54, typ);
    abfrage("INSERT INTO \"DateiInhausPartner\" (\"Nummer\", \"Name\", \"Richtung\", \"StatusVerarbeitung\", "
            "\"DateiReferenzNr\") VALUES (?, 'SKK00052.IP', 'S', 'B', 52)",
        {zweite});
    form->cmdReferenznummern->click();
    form->sstLücken->setTab(1);
    form->LückenAnalyseÖffnen();
    EXPECT_FALSE(form->frmLückenAnalyse->isHidden()) << meldungen.join("; ").toStdString();
    return zweite;
}

// At an insurer's the external side lists the hospitals' files of the partner table; the reset
// of a number changes that file, not the in-house file of the same number.
TEST_F(DateistatistikRahmenKasse, NullsetzenÄndertDieDateiDerPartnertabelle)
{
    öffnen();
    ASSERT_TRUE(form);
    const qint32 zweite = analyseÖffnen();
    int zeile = -1;
    for (int z = 1; z < form->grdLücken->Rows(); ++z)
        if (form->grdLücken->TextMatrix(z, 5) == QString::number(zweite))
            zeile = z;
    ASSERT_GT(zeile, 0);
    form->grdLücken->setRow(zeile);
    antworten = {framework::dialog::Antwort::Ja};
    form->cmdLückenAnalyse[2]->click();
    EXPECT_EQ(abfrage("SELECT \"DateiReferenzNr\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?", {zweite})
                  .value(0)
                  .toInt(),
        0);
    EXPECT_EQ(abfrage("SELECT \"DateiReferenzNr\" FROM \"DateiInhausPartner\" WHERE \"Nummer\" = ?", {zweite})
                  .value(0)
                  .toInt(),
        52);
    EXPECT_EQ(abfrage("SELECT \"ObjektTyp\" FROM \"Protokoll\" WHERE \"Meldung\" LIKE 'Dateireferenznummer 52%'")
                  .value(0)
                  .toInt(),
        8);
}

// The four "?" buttons of the analysis explain the counter, the overflow, the markers and the reset.
TEST_F(DateistatistikRahmenKasse, AnalyseErklärtZählerÜberlaufMarkenUndNullsetzen)
{
    öffnen();
    ASSERT_TRUE(form);
    analyseÖffnen();
    // The row click marks the whole row from the first data column on.
    form->grdLücken->setRow(1);
    Q_EMIT form->grdLücken->Click();
    EXPECT_EQ(form->grdLücken->Col(), 1);
    EXPECT_EQ(form->grdLücken->ColSel(), form->grdLücken->Cols() - 1);
    QList<std::pair<QString, QString>> boxen;
    framework::dialog::MeldungsFunktionSetzen([&](const QString& text, qint32, const QString& titel) {
        boxen << std::pair {text, titel};
        return framework::dialog::Antwort::OK;
    });
    for (int i = 5; i < 9; ++i) {
        ASSERT_TRUE(form->cmdLückenAnalyse[size_t(i)]);
        EXPECT_EQ(form->cmdLückenAnalyse[size_t(i)]->Caption(), "?");
        form->cmdLückenAnalyse[size_t(i)]->click();
    }
    ASSERT_EQ(boxen.size(), 4);
    form->SSTab1->setTab(1);
    bild(QStringLiteral("dateistatistik_analyse_hilfe"));
    EXPECT_EQ(boxen[0].first,
        "Ein korrekter Dateireferenznummer-Zähler ist notwendig für die technische Vorprüfung.\r\nIn Abhängigkeit zu "
        "diesem Zähler werden in der technischen Prüfung entsprechende\r\nDateilücken automatisiert bei dem "
        "Kommunikationspartner angefordert!");
    EXPECT_EQ(boxen[0].second, "Info Dateireferenznummer-Zähler");
    EXPECT_EQ(boxen[1].first,
        "Mit dem Überlauf wird festgelegt, ab wann die Dateinummerfolge wieder mit der Dateireferenznummer 1 "
        "beginnt.\r\nDafür ist die Angabe der letzten Dateireferenznummer vor dem Überlauf notwendig und das "
        "dazugehörige Bereitstellungsdatum!");
    EXPECT_EQ(boxen[1].second, "Info Überlauf");
    EXPECT_EQ(boxen[2].first,
        "*: Verarbeitungsdatum(EinspielungBeginn) ist 48h älter als das Bereitstellungsdatum\r\n**: "
        "Bereitstellungsdatum liegt vor dem Überlaufsdatum");
    EXPECT_EQ(boxen[3].first,
        "Eine unzulässige Dateireferennummer kann hiermit auf Null gesetzt werden und erscheint nicht mehr in der "
        "Berechnung von Dateilücken");
}

// ">" pages on from the rows shown to the next gap row and, past the last, asks whether to begin
// again at the top; "No" returns to the rows shown before.
TEST_F(DateistatistikRahmenKasse, WeiterSpringtZurNächstenLückeUndFragtAmEnde)
{
    öffnen();
    ASSERT_TRUE(form);
    const qint32 typ = form->Verfahrenseintrag().typExtern;
    for (int nr = 1; nr <= 60; ++nr)
        if (nr != 5 && nr != 45)
            empfangeneDatei(QStringLiteral("EKH%1.KP").arg(nr, 5, 10, QLatin1Char('0')), nr, typ);
    form->show();
    form->SSTab1->setTab(1);
    form->cmdReferenznummern->click();
    form->sstLücken->setTab(1);
    form->LückenAnalyseÖffnen();
    ASSERT_FALSE(form->frmLückenAnalyse->isHidden()) << meldungen.join("; ").toStdString();
    platform::ui::Grid* g = form->grdLücken;
    ASSERT_EQ(g->TextMatrix(5, 1), "[...]");
    ASSERT_EQ(g->TextMatrix(45, 1), "[...]");
    EXPECT_EQ(g->Row(), 5);
    ASSERT_FALSE(g->RowIsVisible(45)) << "the grid shows fewer than 45 rows";
    auto* weiter = form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdLückenAnalyseNext"));
    ASSERT_TRUE(weiter);
    meldungen.clear();
    weiter->click();
    EXPECT_EQ(g->Row(), 45);
    EXPECT_EQ(g->TopRow(), 38);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    antworten = {framework::dialog::Antwort::Nein};
    weiter->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Kein weiteren Eintrag gefunden!\r\n\r\nSuche vom Anfang beginnen?");
    EXPECT_EQ(g->Row(), 45);
    EXPECT_EQ(g->TopRow(), 38);
    antworten = {framework::dialog::Antwort::Ja};
    weiter->click();
    EXPECT_EQ(g->Row(), 5);
    EXPECT_EQ(g->TopRow(), 1);
    // The walk follows the rows shown, not the current row: scrolled back to the top with the
    // current row on the second gap, ">" finds that gap again below the rows shown.
    g->setRow(45);
    g->setTopRow(1);
    meldungen.clear();
    weiter->click();
    EXPECT_EQ(g->Row(), 45);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

namespace
{

TEST_F(DateistatistikRahmen, StatusleisteLiegtUnterDenSteuerelementen)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    QCoreApplication::processEvents();
    // Every page in turn: the bar runs along the window's foot beneath all of them.
    QStringList befund;
    for (int seite = 0; seite < form->SSTab1->Tabs(); ++seite) {
        if (!form->SSTab1->TabVisible(seite))
            continue;
        form->SSTab1->setTab(seite);
        QCoreApplication::processEvents();
        befund << programmbasis::test::vonStatusleistenVerdeckt(form);
        // The page shows its controls whole above its lower edge.
        const QWidget* blatt = form->SSTab1->widget(seite);
        for (const QWidget* w : blatt->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(blatt) && w->width() > 1 && w->geometry().bottom() > blatt->rect().bottom())
                befund << QStringLiteral("unter dem Seitenrand: ") + w->objectName();
    }
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
    bild(QStringLiteral("dateistatistik_statusleiste"));
}

} // namespace
