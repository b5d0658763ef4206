// SPDX-License-Identifier: GPL-3.0-or-later
// "Kostenuebernahme" headless against the server stand-in in this process, with the demo
// installation's cost coverages and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/anzeige301/betrag_301.h"
#include "dialogs/hospital/anzeige301/tests/anzeige_fixture.h"
#include "dialogs/hospital/kostenuebernahme/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "platform/ui/shape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSqlQuery>

namespace
{

using namespace anzeigetest;

class Kosten : public AnzeigeTest<kostenuebernahme::frmDialog, Ui::frmDialog>
{
};

TEST_F(Kosten, DemoNachrichtenBleibenBeimSpeichernGleich)
{
    for (const char* kennung : {"KOUB16", "PKOS12"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        öffnen(nummern.last());
        const Variant vorher = gelesen(nummern.last(), "Segmente");
        ändernUndSpeichern();
        EXPECT_EQ(alleSegmente(gelesen(nummern.last(), "Segmente")), alleSegmente(vorher))
            << kennung << " " << meldungen.join('|').toStdString();
        this->schließen();
        meldungen.clear();
    }
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class KostenRunde : public messagetest::GetippteRunde<Kosten>
{
};

TEST_F(KostenRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"KOUB16", "PKOS12"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        rundeOhneAbweichung(nummern.last(), kennung, 6);
        meldungen.clear();
    }
}

/// The insurer's installation, where the cost coverages are the insurer's own messages.
class KostenKK : public Kosten
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Kosten::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(KostenKK, UnberuehrterSchluesselBleibtBeimSpeichern)
{
    // The sex the user did not touch is saved as it was shown: a key of the table, one in other
    // letters than the table's and one the table does not know at all.
    const qint32 nr = demoNachrichten("KOUB16").last();
    for (const char* code : {"w", "M", "q"}) {
        öffnen(nr);
        D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QString::fromUtf8(code));
        const QString gezeigt = ui->cmbGeschlecht3011->currentText();
        V::ModusÄndernSetzen();
        ui->txtWohnort->setText(QStringLiteral("Neustadt"));
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
        QString gespeichert = QStringLiteral("<kein NAD>");
        for (const std::string& segment : alleSegmente(gelesen(nr, "Segmente")))
            if (const QStringList t = QString::fromStdString(segment).split(QLatin1Char('|')); t.value(1) == "NAD")
                gespeichert = t.value(4);
        EXPECT_EQ(gespeichert, QString::fromUtf8(code))
            << gezeigt.toStdString() << " " << meldungen.join('|').toStdString();
        EXPECT_EQ(ui->cmbGeschlecht3011->currentText(), gezeigt);
        // Opened again, it shows what it showed before.
        this->schließen();
        öffnen(nr);
        EXPECT_TRUE(ui->cmbGeschlecht3011->currentText().startsWith(QString::fromUtf8(code) + QStringLiteral("; ")))
            << ui->cmbGeschlecht3011->currentText().toStdString();
        this->schließen();
        meldungen.clear();
    }
}

TEST_F(KostenKK, LeerzeilenDesTextsBleibenBeimSpeichern)
{
    // Lines typed as 1, 3 and 5 with blank ones between come back where they were typed.
    const qint32 nr = demoNachrichten("KOUB16").last();
    const QStringList getippt
        = {QStringLiteral("eins"), QString(), QStringLiteral("drei"), QString(), QStringLiteral("fünf")};
    öffnen(nr);
    V::ModusÄndernSetzen();
    for (int i = 0; i < 10; ++i) {
        auto* zeile = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtTextzeile_%1").arg(i));
        ASSERT_TRUE(zeile) << i;
        zeile->setText(QString());
        if (!getippt.value(i).isEmpty())
            messagetest::tippen(zeile, getippt.value(i));
    }
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    QStringList texte;
    for (const std::string& segment : alleSegmente(gelesen(nr, "Segmente")))
        if (const QStringList t = QString::fromStdString(segment).split(QLatin1Char('|')); t.value(1) == "TXT")
            texte << t.value(2);
    EXPECT_EQ(texte, getippt) << meldungen.join('|').toStdString();
    schließen();
    öffnen(nr);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(
            form->findChild<platform::ui::TextBox*>(QStringLiteral("txtTextzeile_%1").arg(i))->Text(), getippt.value(i))
            << i;
}

TEST_F(Kosten, DemoKostenübernahmeZeigtIhreFelder)
{
    öffnen(demoNachrichten("KOUB16").last());
    EXPECT_EQ(ui->txtTextzeile_1->Text(), QStringLiteral("Verlängerung bitte rechtzeitig anzeigen."));
    EXPECT_EQ(ui->txtMerkmalKostenübernahme->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->cmbMerkmal12->currentText().left(4), QStringLiteral("01; "));
    EXPECT_EQ(ui->comWährung->currentText().left(5), QStringLiteral("EUR; "));
    EXPECT_TRUE(ui->fraStopper->isHidden()) << "statutory";
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Kostenübernahmesatz - Fall: ")));
}

// The co-payment days, the daily maximum and a text line typed by the clerk are what the save
// stores in KOS and TXT, and what the cost coverage opened again shows.
TEST_F(Kosten, GetippteKostenübernahmeBleibtBeimSpeichern)
{
    const qint32 nr = demoNachrichten("KOUB16").last();
    öffnen(nr);
    V::ModusÄndernSetzen();
    messagetest::tippen(ui->txtZuzahlungstage, QStringLiteral("14"));
    messagetest::tippen(ui->txtHöchstbetragTag, QStringLiteral("321"));
    messagetest::tippen(ui->txtTextzeile_2, QStringLiteral("Bitte Bericht nachreichen."));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();
    const std::vector<std::string> s = alleSegmente(gelesen(nr, "Segmente"));
    auto enthalten = [&s](const std::string& anfang, const std::string& inhalt) {
        return std::find_if(s.begin(), s.end(), [&](const std::string& z) {
            return z.find(anfang) != std::string::npos && z.find(inhalt) != std::string::npos;
        }) != s.end();
    };
    EXPECT_TRUE(enthalten("|KOS|", "|14|321")) << "days and maximum";
    EXPECT_TRUE(enthalten("|TXT|", "|Bitte Bericht nachreichen.")) << "the text line";

    schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->txtZuzahlungstage->Text(), QStringLiteral("14"));
    EXPECT_EQ(ui->txtHöchstbetragTag->Text(), QStringLiteral("321"));
    EXPECT_EQ(ui->txtTextzeile_1->Text(), QStringLiteral("Verlängerung bitte rechtzeitig anzeigen."));
    EXPECT_EQ(ui->txtTextzeile_2->Text(), QStringLiteral("Bitte Bericht nachreichen."));
}

TEST_F(Kosten, ProzentUndBetragDeutsch)
{
    struct Fall
    {
        const char* ein;
        const char* prozent;
        const char* betrag;
    };
    for (const Fall& f : {Fall {"5", "005", "5,00"},
             Fall {"50", "050", "50,00"},
             Fall {"100", "100", "100,00"},
             Fall {"12,5", "12,5", "12,50"},
             Fall {"12.50", "12.50", "12.50"},
             Fall {"abc", "abc", "abc"},
             Fall {"", "", ""}}) {
        EXPECT_EQ(anzeige301::ProzentAufbereiten(QString::fromUtf8(f.ein)), QString::fromUtf8(f.prozent)) << f.ein;
        EXPECT_EQ(anzeige301::BetragAufbereiten(QString::fromUtf8(f.ein)), QString::fromUtf8(f.betrag)) << f.ein;
    }
}

// The insurer-error area keeps the user on its tab: an edit field that gets the focus shows the
// tab, a taken error returns to it, a row taken for change (here by a double-click) puts the focus
// on the error text; the take-over is enabled exactly while the error text is filled, and the
// error lands in the grid.
TEST_F(Kosten, FehlerDerKasseAufIhremReiter)
{
    const qint32 nr = demoNachrichten("KOUB16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    auto feld = [this](int i) {
        return form->findChild<platform::ui::TextBox*>(
            platform::ui::arrayElementName(QStringLiteral("txtFehlerKK"), i));
    };
    ui->sstBenutzer->setTab(0);
    Q_EMIT feld(0)->GotFocus();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 6);
    feld(0)->setText(QStringLiteral("FHL"));
    EXPECT_FALSE(ui->cmdFehlerKKÜbernehmen->isEnabled());
    feld(3)->setText(QStringLiteral("Aufnahmetag falsch"));
    EXPECT_TRUE(ui->cmdFehlerKKÜbernehmen->isEnabled());
    ui->sstBenutzer->setTab(1);
    ui->cmdFehlerKKÜbernehmen->click();
    QApplication::processEvents();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 6);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 3), QStringLiteral("Aufnahmetag falsch"));
    EXPECT_TRUE(feld(3)->Text().isEmpty());
    ui->grdFehlerKK->setRow(1);
    Q_EMIT ui->grdFehlerKK->DblClick();
    QApplication::processEvents();
    EXPECT_EQ(feld(3)->Text(), QStringLiteral("Aufnahmetag falsch"));
    EXPECT_EQ(QApplication::focusWidget(), feld(3)->editor());
}

TEST_F(Kosten, MerkmalUndCombos)
{
    öffnen(0);
    ui->txtMerkmalKostenübernahme->setText(QStringLiteral("0102"));
    EXPECT_EQ(ui->cmbMerkmal12->currentText().left(4), QStringLiteral("01; "));
    EXPECT_EQ(ui->cmbMerkmal34->currentText().left(4), QStringLiteral("02; "));
    EXPECT_EQ(ui->lblMerkmal34->Caption(), ui->cmbMerkmal34->currentText());
    // The user's choice in the first combo: the mark loses its second half.
    ui->sstBenutzer->setTab(2);
    ui->cmbMerkmal12->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), ui->cmbMerkmal12);
    {
        ui->cmbMerkmal12->setCurrentIndex(3);
        Q_EMIT ui->cmbMerkmal12->Click();
        EXPECT_EQ(ui->txtMerkmalKostenübernahme->Text(), QStringLiteral("03"));
        EXPECT_EQ(ui->cmbMerkmal34->currentIndex(), 0);
    }
}

TEST_F(Kosten, MehrAlsZehnTextzeilenWerdenVorDemSpeichernGenannt)
{
    öffnen(0);
    N::Kopf.NachrichtenKennung = QStringLiteral("KOUB16");
    std::vector<Variant> s {Variant::null()};
    for (int i = 0; i < 12; ++i) {
        SafeArray txt(0, 2);
        txt(0) = Variant(QStringLiteral("TXT"));
        txt(1) = Variant(QStringLiteral("TXT"));
        txt(2) = Variant(QStringLiteral("Zeile %1").arg(i + 1));
        s.push_back(Variant(txt));
    }
    form->FormfelderFüllen(Variant(SafeArray::of(std::move(s))));
    EXPECT_EQ(ui->txtTextzeile_9->Text(), QStringLiteral("Zeile 10"));
    ui->txtAbsenderIK->setText(QStringLiteral("101000015"));
    ui->txtEmpfängerIK->setText(QStringLiteral("260100013"));
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->ObjektPrüfen());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("mehr als zehn Textzeilen")));
}

TEST_F(Kosten, VariantenDerVersionen)
{
    öffnen(0);
    ui->scrVersion->setValue(2);
    EXPECT_TRUE(ui->frmWährung->isHidden());
    EXPECT_EQ(ui->txtPostleitzahl->MaxLength(), 5);
    ui->comWährung->setCurrentIndex(1);
    std::vector<std::string> z = alleSegmente(form->FormfelderAuslesen());
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& t) { return t.rfind("CUX|", 0) == 0; }), 0);
    ui->scrVersion->setValue(3);
    EXPECT_FALSE(ui->frmWährung->isHidden());
    EXPECT_EQ(ui->txtPostleitzahl->MaxLength(), 7);
    z = alleSegmente(form->FormfelderAuslesen());
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& t) { return t.rfind("CUX|", 0) == 0; }), 1);
    ui->scrVersion->setValue(12);
    EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), 45);
    const Variant m = form->SteuerElementeSegment(QStringLiteral("KOS"));
    EXPECT_EQ(platform::automation::toLong(m.asArray().at(0).asArray().at(1)), 2);
    EXPECT_EQ(framework::message::SteuerelementAus(m.asArray().at(2)), ui->txtMerkmalKostenübernahme);
}

// A new cost coverage started with a hospital case and both IKs: the hospital's IK is the
// recipient, the insurer's the sender; the header takes the case, the new message "10" and "01"
// and the user. Without an insurer case the first set-up on 1 April 2023 chooses version 16; the
// version the user then chose survives "Radieren", and every key box is back at its entry 0.
TEST_F(Kosten, StartParameterUndVorbelegung)
{
    kostenuebernahme::frmDialog::Heute = [] { return QDate(2023, 4, 1); };
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-FKH4711 IKKH260100013 IKKK101000015"));
    kostenuebernahme::frmDialog::Heute = [] { return QDate::currentDate(); };
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(N::Kopf.FallNr, 4711);
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    EXPECT_EQ(ui->txtLaufendeNummer->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->txtNameBenutzer->Text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(ui->comLänderkennzeichen->currentText().left(3), QStringLiteral("D; "));
    EXPECT_EQ(form->Version(), 16);
    ui->scrVersion->setValue(14);
    ui->cmbVKZ->setCurrentIndex(1);
    ui->cmbMerkmal12->setCurrentIndex(1);
    V::AktionNachSchlüssel(QStringLiteral("Radieren"), Variant());
    EXPECT_EQ(form->Version(), 14);
    for (QComboBox* c : {static_cast<QComboBox*>(ui->cmbVKZ), static_cast<QComboBox*>(ui->cmbMerkmal12)})
        EXPECT_EQ(c->currentText(), QStringLiteral("<keine Auswahl>")) << c->objectName().toStdString();
}

// Opened for one message, set-up leaves the processing code, the running number and the user
// empty: they come from the message.
TEST_F(Kosten, EinzelneNachrichtOhneVorbelegung)
{
    öffnen(demoNachrichten("KOUB").last());
    ASSERT_EQ(D::StartModus, 4);
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QString());
    EXPECT_EQ(ui->txtLaufendeNummer->Text(), QString());
    EXPECT_EQ(ui->txtNameBenutzer->Text(), QString());
    EXPECT_EQ(ui->comLänderkennzeichen->currentIndex(), 0);
}

// The six date display boxes of comfort entry are shown exactly when it is on.
TEST_F(Kosten, AnzeigefelderNachKomforterfassung)
{
    for (const bool komfort : {false, true}) {
        N::IstKomforterfassung = komfort;
        öffnen(0);
        N::IstKomforterfassung = komfort;
        form->ObjektInitialisieren();
        for (platform::ui::TextBox* t : {ui->txtGeburtsdatumVersicherterAnzeige,
                 ui->txtVersichertenkarteGültigBisAnzeige,
                 ui->txtBeginnVersicherungsschutzAnzeige,
                 ui->txtDatumKostenübernahmeAnzeige,
                 ui->txtKostenübernahmeAbAnzeige,
                 ui->txtKostenübernahmeBisAnzeige})
            EXPECT_EQ(!t->isHidden(), komfort) << t->objectName().toStdString();
        schließen();
    }
}

TEST_F(Kosten, TabAusDerReiterleisteFührtInDieSeite)
{
    const QStringList einstiege {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("txtTabStopper2"),
        QStringLiteral("txtTabStopper3"),
        QStringLiteral("txtTabStopper4"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
    reiterEinstiegeNeuUndAngezeigt(einstiege, "KOUB");
}

// The processing code is chosen in its list: entering the field opens the list at the code,
// without the field's tab stop; leaving the list at "<keine Auswahl>" clears the code, hides the
// list and gives the tab stop back.
TEST_F(Kosten, VerarbeitungskennzeichenÜberDieListe)
{
    öffnen(0);
    ASSERT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    ui->txtVerarbeitungsKennzeichen->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ui->frmVKZ->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), ui->cmbVKZ);
    EXPECT_TRUE(ui->cmbVKZ->currentText().startsWith(QStringLiteral("10; ")))
        << ui->cmbVKZ->currentText().toStdString();
    EXPECT_FALSE(ui->txtVerarbeitungsKennzeichen->focusPolicy() & Qt::TabFocus);
    ui->cmbVKZ->setCurrentIndex(0);
    ui->txtLaufendeNummer->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QString());
    EXPECT_TRUE(ui->frmVKZ->isHidden());
    EXPECT_TRUE(ui->txtVerarbeitungsKennzeichen->focusPolicy() & Qt::TabFocus);
}

// The case data of a cost coverage: the filled sender IK is kept, the empty recipient filled;
// the postcode unpadded; the expected discharge day as the end when no discharge day is known;
// the mark 01 and every amount 0,00 whatever they held.
TEST_F(Kosten, FalldatenDerKostenübernahme)
{
    öffnen(0);
    // A case array of elements 0 to 52 with the given elements set.
    auto fall = [](std::initializer_list<std::pair<int, const char*>> werte) {
        SafeArray a(0, 52);
        for (int i = 0; i <= 52; ++i)
            a(i) = Variant(QString());
        for (const auto& [i, w] : werte)
            a(i) = Variant(QString::fromUtf8(w));
        return Variant(a);
    };
    ui->txtAbsenderIK->setText(QStringLiteral("109999999"));
    ui->txtEmpfängerIK->setText(QString());
    ui->txtKostenübernahmeAb->setText(QStringLiteral("20200101"));
    ui->txtallgemKHpT->setText(QStringLiteral("12,50"));
    ui->txtMerkmalKostenübernahme->setText(QStringLiteral("02"));
    N::Kopf.Herkunft = QStringLiteral("KK");
    N::Kopf.Empfänger = QStringLiteral("KH");
    form->FalldatenEintragen(
        fall({{1, "260100013"}, {6, "101000015"}, {33, "1234"}, {36, "D"}, {46, "20250317"}, {4, "Muster"}}));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("109999999"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("1234"));
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("Muster"));
    EXPECT_EQ(ui->txtKostenübernahmeBis->Text(), QStringLiteral("20250317"));
    EXPECT_TRUE(ui->txtKostenübernahmeBisAnzeige->Text().startsWith(QStringLiteral("17.")))
        << ui->txtKostenübernahmeBisAnzeige->Text().toStdString();
    EXPECT_EQ(ui->txtKostenübernahmeAb->Text(), QStringLiteral("20200101"));
    EXPECT_EQ(ui->txtMerkmalKostenübernahme->Text(), QStringLiteral("01"));
    for (platform::ui::TextBox* t : {ui->txtallgemKHpT,
             ui->txt1BettpT,
             ui->txt2BettpT,
             ui->txtHöchstBetrag,
             ui->txtHöchstBetragGesamt,
             ui->txtSBpT,
             ui->txtSBgesamt,
             ui->txtDMKostenübernBegleitperson})
        EXPECT_EQ(t->Text(), QStringLiteral("0,00")) << t->objectName().toStdString();
    EXPECT_EQ(ui->txtDatumKostenübernahme->Text(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

// The name and address typed through the boxes and lists: stored at their NAD elements and
// shown again when the notice is opened anew.
TEST_F(Kosten, AdresseBleibtBeimSpeichern)
{
    adresseBleibtBeimSpeichern("KOUB16");
}

TEST_F(Kosten, AdressRegelnDesAdresssegments)
{
    adressRegelnPrüfen();
}

TEST_F(Kosten, GelesenesAdresssegmentFülltDasFormular)
{
    gelesenesAdresssegmentPrüfen();
}

TEST_F(Kosten, KartenknopfNurMitLeserUndZumÄndern)
{
    kartenknopfPrüfen("KOUB16");
}

TEST_F(Kosten, LänderlisteIstSortiert)
{
    länderSortiertPrüfen();
}

TEST_F(Kosten, KarteFülltDenVersicherten)
{
    karteLesenPrüfen();
}

TEST_F(Kosten, Datumsfelder)
{
    datumsfelderPrüfen();
}

} // namespace

namespace
{

using namespace anzeigetest;

class KostenDemo : public AnzeigeDemoTest<kostenuebernahme::frmDialog, Ui::frmDialog>
{
};

// The cost coverage keeps the marks of a reported error while the user works with the toolbar.
TEST_F(Kosten, WerkzeugleisteLässtDieFehlermarkierungStehen)
{
    markierungNachWerkzeugPrüfen(true);
}

// The menu bar with its menus, entries and keys.
TEST_F(Kosten, MenüsMitIhrenEinträgenUndTasten)
{
    öffnen(0);
    menüsPrüfen(QStringLiteral("Kos&tenübernahme"), true);
}

TEST_P(KostenDemo, JedePrivateKostenübernahmeDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PKOS%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(KostenDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"KOUB%", "PKOS%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(KostenDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"KOUB%", "PKOS%"});
}

// The cost coverage comes from the insurer: "Prüfen" of the toolbar hands the message straight
// to the pre-check, without the mandatory-field check and without the question for the
// recipient IK "000000000".
TEST_F(Kosten, PrüfenDerWerkzeugleistePrüftOhneRückfrage)
{
    öffnen(0);
    S301::IKPrüfungAus = true;
    ui->txtEmpfängerIK->setText(QStringLiteral("000000000"));
    ui->txtLaufendeNummer->setText(QString());
    meldungen.clear();
    antworten = {A::Nein, A::Nein};
    ui->ToolObjekt->Buttons(QStringLiteral("Prüfen"))->action()->trigger();
    EXPECT_TRUE(antworten.empty()) << meldungen.join('|').toStdString();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Vorprüfung beendet"))) << meldungen.join('|').toStdString();
    for (const QString& m : std::as_const(meldungen)) {
        EXPECT_FALSE(m.contains(QStringLiteral("übergangen"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("muss gefüllt sein"))) << m.toStdString();
    }
}

// The menus "Prüfen" and "Prüfung übergehen" of the cost coverage go straight to the pre-check
// as well: the first checks, the second skips the check and asks whether to keep its result.
TEST_F(Kosten, MenüPrüfenUndPrüfungÜbergehenOhneRückfrage)
{
    öffnen(0);
    S301::IKPrüfungAus = true;
    ui->txtEmpfängerIK->setText(QStringLiteral("000000000"));
    ui->txtLaufendeNummer->setText(QString());
    meldungen.clear();
    antworten = {A::Nein, A::Nein};
    ui->mnuPrüfen->trigger();
    EXPECT_TRUE(antworten.empty()) << meldungen.join('|').toStdString();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Vorprüfung beendet"))) << meldungen.join('|').toStdString();
    meldungen.clear();
    antworten = {A::Nein};
    ui->mnuPrüfungÜbergehen->trigger();
    EXPECT_TRUE(antworten.empty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Vorprüfung übersprungen !!!\r\n\r\nErgebnis in Datenbank speichern?\r\n\r\n"
                                    "Wenn 'Nein', werden Status/Richtung zurückgesetzt!")});
}

// "Routing" of the help menu determines the routing of the message anew.
TEST_F(Kosten, MenüRoutingErmitteltDasRoutingNeu)
{
    öffnen(demoNachrichten("KOUB16").last());
    const QString gruppe = ui->lblRoutingAnzeige_7->Caption();
    ASSERT_FALSE(gruppe.isEmpty());
    for (int i = 0; i <= 9; ++i)
        if (auto* l = form->findChild<platform::ui::Label*>(QStringLiteral("lblRoutingAnzeige_%1").arg(i)))
            l->setCaption(QString());
    ui->mnuRouting->trigger();
    EXPECT_EQ(ui->lblRoutingAnzeige_7->Caption(), gruppe);
}

// F3 steps through the pre-check errors: the next row becomes the current, whole-selected and
// top visible row of the error grid; from the last row it goes back to row 1.
TEST_F(Kosten, F3SchiebtDieNächsteFehlerzeileNachOben)
{
    öffnen(0);
    form->show();
    ui->grdFehler->setRows(61);
    for (int z = 1; z <= 60; ++z)
        ui->grdFehler->setTextMatrix(z, 1, QStringLiteral("Z%1").arg(z));
    ui->sstBenutzer->setTab(0);
    ui->grdFehler->setRow(2);
    ui->grdFehler->setTopRow(1);
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(ui->txtNameVersicherter, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 3);
    EXPECT_EQ(ui->grdFehler->TopRow(), 3);
    EXPECT_EQ(ui->grdFehler->RowSel(), 3);
    EXPECT_EQ(ui->grdFehler->Col(), 0);
    EXPECT_EQ(ui->grdFehler->ColSel(), ui->grdFehler->Cols() - 1);
    QCoreApplication::sendEvent(ui->txtNameVersicherter, &hoch);
    ui->grdFehler->setRow(60);
    QCoreApplication::sendEvent(ui->txtNameVersicherter, &runter);
    EXPECT_EQ(ui->grdFehler->Row(), 1);
    EXPECT_EQ(ui->grdFehler->TopRow(), 1);
    QCoreApplication::sendEvent(ui->txtNameVersicherter, &hoch);
}

// Alt+Ä changes a row of the error grid of the selected tab: the pre-check errors on tab 5,
// the insurer's errors on tab 6.
TEST_F(Kosten, AltÄÄndertDieFehlerzeileDesGewähltenReiters)
{
    öffnen(0);
    int prüffehler = 0, kassenfehler = 0;
    QObject::connect(ui->cmdFehlerÄndern, &platform::ui::CommandButton::Click, [&prüffehler] { ++prüffehler; });
    QObject::connect(ui->cmdFehlerKKÄndern, &platform::ui::CommandButton::Click, [&kassenfehler] { ++kassenfehler; });
    ui->cmdFehlerÄndern->setEnabled(true);
    ui->cmdFehlerKKÄndern->setEnabled(true);
    meldungen.clear();
    QKeyEvent ä(QEvent::KeyRelease, Qt::Key_Adiaeresis, Qt::AltModifier, QStringLiteral("ä"));
    ui->sstBenutzer->setTab(5);
    QCoreApplication::sendEvent(ui->grdFehler, &ä);
    EXPECT_EQ(prüffehler, 1);
    EXPECT_EQ(kassenfehler, 0);
    ui->sstBenutzer->setTab(6);
    QCoreApplication::sendEvent(ui->grdFehlerKK, &ä);
    EXPECT_EQ(prüffehler, 1);
    EXPECT_EQ(kassenfehler, 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// A click on a file of the last tab colours the four processing lights from the file's
// processing state.
TEST_F(Kosten, DateiKlickFärbtDieVerarbeitungslichter)
{
    // A cost coverage of the demo that came in a file.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"NachrichtenZuordnung\" z ON "
                       "z.\"Nachricht\" = n.\"Nummer\" WHERE n.\"NachrichtenKennung\" LIKE 'KOUB%'"));
    const qint32 nr = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    ASSERT_GT(nr, 0);
    öffnen(nr);
    const Variant dateien = N::VersandEinheitenKopie;
    ASSERT_TRUE(dateien.isArray());
    const int letzte = dateien.asArray().upperBound();
    ASSERT_GE(letzte, 1);
    const auto markieren = [&](const char* status) {
        const Variant& e = dateien.asArray().at(letzte);
        QSqlQuery typ = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Tabelle\" FROM \"VersandEinheitsTyp\" WHERE \"Nummer\" = ?"),
            {platform::automation::toLong(e.asArray().at(1))});
        ASSERT_TRUE(typ.next());
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"%1\" SET \"StatusVerarbeitung\" = ? WHERE \"Nummer\" = ?")
                .arg(typ.value(0).toString()),
            {QString::fromUtf8(status), platform::automation::toLong(e.asArray().at(2))});
    };
    markieren("Q");
    ui->sstBenutzer->setTab(ui->sstBenutzer->Tabs() - 1);
    ASSERT_EQ(ui->grdDateien->Rows(), letzte + 1);
    const auto farben = [this] {
        QList<qint32> f;
        for (auto* l : {ui->shpVerarbeitung_0, ui->shpVerarbeitung_1, ui->shpVerarbeitung_2, ui->shpVerarbeitung_3})
            f << l->FillColor();
        return f;
    };
    const qint32 grün = 0x00FF00, gelb = 0x00FFFF, rot = 0x0000FF;
    ui->grdDateien->setRow(letzte);
    Q_EMIT ui->grdDateien->Click();
    EXPECT_EQ(farben(), QList<qint32>({grün, grün, grün, gelb}));
    markieren("A");
    Q_EMIT ui->grdDateien->Click();
    EXPECT_EQ(farben(), QList<qint32>({grün, rot, rot, rot}));
}

// The last tab loads the related messages and files of a message once: chosen a second time it
// shows them as they were left.
TEST_F(Kosten, LetzterReiterLädtDieDateienEinmal)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"NachrichtenZuordnung\" z ON "
                       "z.\"Nachricht\" = n.\"Nummer\" WHERE n.\"NachrichtenKennung\" LIKE 'KOUB%'"));
    const qint32 nr = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    ASSERT_GT(nr, 0);
    öffnen(nr);
    const int letzter = ui->sstBenutzer->Tabs() - 1;
    ui->sstBenutzer->setTab(letzter);
    ASSERT_GE(ui->grdDateien->Rows(), 2);
    ASSERT_FALSE(ui->grdDateien->TextMatrix(1, 1).isEmpty());
    ui->grdDateien->setTextMatrix(1, 1, QStringLiteral("unverändert"));
    ui->sstBenutzer->setTab(0);
    ui->sstBenutzer->setTab(letzter);
    EXPECT_EQ(ui->grdDateien->TextMatrix(1, 1), QStringLiteral("unverändert"));
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(KostenDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"KOUB%", "PKOS%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(KostenDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"KOUB%", "PKOS%"});
}

// The newest message of each kind and one of the first version as the clerk sees it on every tab,
// with the widest dates and entries.
TEST_P(KostenDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"KOUB%", "PKOS%", "KOUB"}, QStringLiteral("kostenuebernahme"));
}

// Every statutory notice of the first version, whose address segment has no place for the sex.
TEST_P(KostenDemo, JedeKostenübernahmeDerErstenFassungBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("KOUB");
}

INSTANTIATE_TEST_SUITE_P(Arten, KostenDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
