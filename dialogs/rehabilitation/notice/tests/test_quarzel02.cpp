// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel02 started headless against the stand-in's rehabilitation clinic demo: the demo's
// notices of every reason read and read out again, saved and read back, the segments an empty
// and a filled form give per reason, the error positions, the duplicate question of a new
// admission, the mandatory check result, the snapshots and the companions.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/notice/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/server/demo_reha.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"

#include <QApplication>
#include <QTabBar>
#include <QTime>

#include <cstdlib>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using quarzeltest::flach;
using quarzeltest::gliederung;
using quarzeltest::texte;

/// The segment of the key, also inside a group.
QStringList segment(const Variant& segmente, const QString& schlüssel)
{
    for (const QStringList& s : flach(segmente))
        if (s.value(0) == schlüssel)
            return s;
    return {};
}

class Quarzel02 : public quarzeltest::QuarzelTest<quarzel02::frmDialog, Ui::frmDialog>
{
protected:
    platform::server::RehaMeldungenDemo demo() const
    {
        return platform::server::rehaMeldungenNummern(platform::server::Server::instanz().db());
    }
    int anzahl() const
    {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'MEDR02%'"))
            .value(0)
            .toInt();
    }
    /// A new notice of the reason with its parties; the form emptied first.
    void neu(const QString& anlass)
    {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:") + anlass);
        ASSERT_TRUE(form) << meldungen.join(QLatin1Char('\n')).toStdString();
    }
    void leeren()
    {
        form->ObjektInitialisieren();
        ui->txtIKAbsender->setText(QString());
        ui->txtIKEmpfänger->setText(QString());
        ui->txtIKKlinik->setText(QString());
        ui->txtVerarbeitungsKennzeichen->setText(QString());
    }
};

TEST_F(Quarzel02, DieDemoMeldungenKommenUnverändertWiederHeraus)
{
    const auto d = demo();
    ASSERT_EQ(d.nachrichten.size(), 11u);
    for (const auto& [anlass, nr] : d.nachrichten) {
        SCOPED_TRACE(anlass.toStdString());
        ASSERT_GT(nr, 0);
        öffnen(nr);
        ASSERT_TRUE(form);
        EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
        EXPECT_EQ(ui->txtAnlassNachricht->Text(), anlass)
            << meldungen.join(QLatin1Char('\n')).toStdString() << N::Kopf.Nummer;
        EXPECT_TRUE(ui->cmbAuswahl_0->Text().startsWith(anlass + QStringLiteral("; ")))
            << ui->cmbAuswahl_0->Text().toStdString();
        const QList<QStringList> gelesen = flach(N::Kopf.Segmente);
        const QList<QStringList> ausgelesen = flach(form->FormfelderAuslesen());
        EXPECT_EQ(ausgelesen.size(), gelesen.size());
        for (int i = 0; i < std::min(gelesen.size(), ausgelesen.size()); ++i)
            EXPECT_EQ(
                ausgelesen[i].join(QLatin1Char('|')).toStdString(), gelesen[i].join(QLatin1Char('|')).toStdString());
        this->schließen();
    }
}

TEST_F(Quarzel02, SegmenteMitVariantennummerWerdenGelesen)
{
    const auto d = demo();
    ASSERT_FALSE(d.nachrichten.empty());
    öffnen(d.nachrichten.begin()->second);
    ASSERT_TRUE(form);
    const Variant gelesen = N::Kopf.Segmente;
    form->ObjektInitialisieren();
    form->FormfelderFüllen(quarzeltest::mitVariantenNummern(gelesen));
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), d.nachrichten.begin()->first);
    const QList<QStringList> soll = flach(gelesen);
    const QList<QStringList> ausgelesen = flach(form->FormfelderAuslesen());
    EXPECT_EQ(ausgelesen.size(), soll.size());
    for (int i = 0; i < std::min(soll.size(), ausgelesen.size()); ++i)
        EXPECT_EQ(ausgelesen[i].join(QLatin1Char('|')).toStdString(), soll[i].join(QLatin1Char('|')).toStdString());
}

TEST_F(Quarzel02, DasLeerenZeigtDieAnsichtOhneAnlassErstInDerEreignisschleife)
{
    // A notice of reason 06 shows its own tab only; the emptying shows every tab, once the
    // pending events run, unless a fill shows the view of its own reason first.
    const auto d = demo();
    const Variant gelesen = [&] {
        öffnen(d.nummer(QStringLiteral("06")));
        return N::Kopf.Segmente;
    }();
    ASSERT_TRUE(form);
    ASSERT_FALSE(ui->sstBenutzer->TabVisible(5));
    form->ObjektInitialisieren();
    EXPECT_TRUE(ui->txtAnlassNachricht->Text().isEmpty());
    // The form's own pending calls only: an activation of the window would show the view too.
    QCoreApplication::sendPostedEvents(form, QEvent::MetaCall);
    for (int t = 0; t <= 7; ++t)
        EXPECT_TRUE(ui->sstBenutzer->TabVisible(t)) << t;
    EXPECT_EQ(form->AnlassHilfeSeite(), QStringLiteral("Quarzel02-01(53).htm"));

    form->ObjektInitialisieren();
    form->FormfelderFüllen(gelesen);
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(6));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(5));
    QCoreApplication::sendPostedEvents(form, QEvent::MetaCall);
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(6));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(5)) << "the emptying's view does not come after the fill's";
    EXPECT_EQ(form->AnlassHilfeSeite(), QStringLiteral("Quarzel02-06(56).htm"));
}

TEST_F(Quarzel02, DieMeldungenZeigenIhreFelderUndRegisterkarten)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("06")));
    // The period of two dates: both dates, the begin and end fields locked.
    EXPECT_EQ(ui->txtZeitraumUnterbrechung->Text().size(), 8);
    EXPECT_EQ(ui->txtZeitraumUnterbrechung2->Text().size(), 8);
    EXPECT_FALSE(ui->txtAnzeigeDatum_12->Text().isEmpty());
    EXPECT_FALSE(ui->txtBeginUnterbrechung->isEnabled());
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(6));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(5));
    EXPECT_EQ(form->AnlassHilfeSeite(), QStringLiteral("Quarzel02-06(56).htm"));
    ui->sstBenutzer->setTab(6);
    bild(QStringLiteral("quarzel02_unterbrechung"));
    this->schließen();

    öffnen(d.nummer(QStringLiteral("03")));
    EXPECT_EQ(ui->grdVRSB->TextMatrix(3, 2), QStringLiteral("Paul"));
    EXPECT_EQ(ui->grdVRSB->TextMatrix(1, 9), QStringLiteral("Ehemann"));
    EXPECT_EQ(form->mnBegleitpersonZeile, 3);
    EXPECT_EQ(ui->grdDiagnose_1->TextMatrix(1, 1), QStringLiteral("M17.1"));
    EXPECT_EQ(ui->cmbDiagnoseKZVerlängerung->currentText(), QStringLiteral("I10"));
    EXPECT_EQ(ui->txtAnzahlVerl->Text(), QStringLiteral("14"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 4), QStringLiteral("Verlängerungstage unplausibel"));
    EXPECT_FALSE(ui->cmdVRSB_2->isEnabled());
    EXPECT_FALSE(ui->cmbAuswahl_0->isEnabled());
    ui->sstBenutzer->setTab(5);
    bild(QStringLiteral("quarzel02_verlaengerung"));
    this->schließen();

    öffnen(d.nummer(QStringLiteral("01")));
    EXPECT_TRUE(ui->txtAnredePatient->isHidden());
    EXPECT_EQ(ui->grdDiagnose_0->TextMatrix(2, 1), QStringLiteral("E11.9"));
    EXPECT_EQ(ui->txtAnzeigeDatum_7->Text(), QStringLiteral("09:30"));
    EXPECT_EQ(ui->txtLBS_2->Text(), QStringLiteral("Klaus"));
    // The code fields that are elements of an array show their keys in their combos too.
    for (const auto& [combo, feld] : {std::pair {ui->cmbAuswahl_21, ui->txtLBS_0},
             std::pair {ui->cmbAuswahl_20, ui->txtLBS_5},
             std::pair {ui->cmbAuswahl_19, ui->txtLBS_11}}) {
        EXPECT_FALSE(feld->Text().isEmpty()) << feld->objectName().toStdString();
        EXPECT_TRUE(combo->Text().startsWith(feld->Text())) << combo->Text().toStdString();
    }
    EXPECT_TRUE(ui->rtfEingabe_2->Text().contains(QStringLiteral("Aufnahme planmäßig erfolgt.")));
    ui->sstBenutzer->setTab(4);
    bild(QStringLiteral("quarzel02_aufnahme"));
    ui->sstBenutzer->setTab(0);
    bild(QStringLiteral("quarzel02_patient"));
    this->schließen();

    öffnen(d.nummer(QStringLiteral("02")));
    EXPECT_FALSE(ui->txtAnredePatient->isHidden());
    EXPECT_EQ(ui->txtAnredePatient->Text(), QStringLiteral("2"));
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(2, 1), QStringLiteral("129"));
    this->schließen();

    öffnen(d.nummer(QStringLiteral("19")));
    EXPECT_FALSE(ui->frmPhasenwechsel_1->isHidden());
    EXPECT_TRUE(ui->frmVerlängerungsZeiten->isHidden());
    EXPECT_EQ(ui->txtIAU_4->Text(), QStringLiteral("V-2026-17"));
    this->schließen();

    öffnen(d.testNachricht);
    EXPECT_EQ(ui->chkTestNachricht->Value(), 1);
    EXPECT_FALSE(ui->chkFreigabeNummer->isHidden());
    this->schließen();
}

TEST_F(Quarzel02, GespeicherteMeldungenKommenGleichZurück)
{
    const auto d = demo();
    for (const QString& anlass : {QStringLiteral("03"), QStringLiteral("06"), QStringLiteral("13")}) {
        SCOPED_TRACE(anlass.toStdString());
        öffnen(d.nummer(anlass));
        ASSERT_TRUE(form);
        const QList<QStringList> vorher = flach(N::Kopf.Segmente);
        knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        antworten = {A::Ja, A::Ja};
        meldungen.clear();
        ui->cmdNeu->click();
        // The check before the save finds nothing.
        EXPECT_TRUE(meldungen.value(1).startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
            << meldungen.join(QLatin1Char('|')).toStdString();
        const QList<QStringList> nachher = flach(gelesen(d.nummer(anlass), "Segmente"));
        EXPECT_EQ(nachher, vorher);
        this->schließen();
    }
}

TEST_F(Quarzel02, EinUnbekanntesDiagnosekennzeichenBleibtBeimSpeichern)
{
    // The extension notice's diagnoses carry a marker outside the combo's list: the combo shows
    // it, and a save after "Ändern" writes it, not the preset "I10".
    const qint32 nr = demo().nummer(QStringLiteral("03"));
    öffnen(nr);
    ASSERT_TRUE(form);
    platform::automation::SafeArray geändert = gelesen(nr, "Segmente").asArray();
    int ersetzt = 0;
    messagetest::katalogWerteGehen(geändert, [&](const messagetest::KatalogWert& k) -> std::optional<QString> {
        if (k.name() != QLatin1String("CIN:5") || k.wert.isEmpty())
            return std::nullopt;
        ++ersetzt;
        return QStringLiteral("I11");
    });
    ASSERT_GT(ersetzt, 0);
    const NachÄndernGespeichert g = geändertSpeichern(
        nr, geändert, {}, [this] { EXPECT_EQ(ui->cmbDiagnoseKZVerlängerung->currentText(), QStringLiteral("I11")); });
    EXPECT_TRUE(g.gespeichert) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(g.nachher == g.vorher) << messagetest::zeilenUnterschiede(g.vorher, g.nachher);
}

TEST_F(Quarzel02, GeändertGespeichertZeigtDenNeuenTitel)
{
    geändertGespeichert(demo().nummer(QStringLiteral("03")));
}

struct Fall
{
    const char* anlass;
    std::function<void(Ui::frmDialog*)> füllen;
    const char* gliederung;
};

TEST_F(Quarzel02, LeereUndGefüllteFormulareGebenDieSegmenteIhresAnlasses)
{
    const QString kopf = QStringLiteral("4BGM 4D137 4RFNG [4PNMT] 4AGR 4FCAD 4RFBN 4RFMN 4D329 4PDI");
    const auto nichts = [](Ui::frmDialog*) {};
    const std::vector<Fall> fälle {
        {"", nichts, ""},
        {"01", nichts, " [4PRA3 4IM11]"},
        {"03", nichts, " [4PRA4]"},
        {"13", nichts, " [4PRA7 4DMWV]"},
        {"07", nichts, ""},
        {"15", nichts, ""},
        {"19", nichts, " 4XML"},
        {"18", nichts, ""},
        {"08", [](Ui::frmDialog* u) { u->txtRückstellungBis->setText(QStringLiteral("20260401")); }, " [4PRA1 4D341]"},
        {"09", [](Ui::frmDialog* u) { u->txtRückstellungBis->setText(QStringLiteral("20260401")); }, " [4PRA1]"},
        {"14",
            [](Ui::frmDialog* u) {
                u->txtAufnahmedatum->setText(QStringLiteral("20260301"));
                u->txtAufnahmeUhrzeit->setText(QStringLiteral("1000"));
                u->txtVerlegungsdatum->setText(QStringLiteral("20260305"));
            },
            " [4PRA3 4IM11 4DMEV]"},
        {"05",
            [](Ui::frmDialog* u) {
                u->txtAnzahlVerl->setText(QStringLiteral("7"));
                u->txtEndeVerlängerung->setText(QStringLiteral("20260320"));
                u->grdDiagnose_1->setTextMatrix(1, 1, QStringLiteral("M54.5"));
            },
            " [4PRA4 4CIDI]"},
        {"06",
            [](Ui::frmDialog* u) { u->txtZeitraumUnterbrechung->setText(QStringLiteral("2026030120260305")); },
            " [4PRA6 4IM08 4D324]"},
        {"12",
            [](Ui::frmDialog* u) {
                u->txtKrankenversichertennummerPatient->setText(QStringLiteral("A1"));
                u->txtVersichertenstatusKVKarte->setText(QStringLiteral("10000"));
                u->txtAbsagedatum->setText(QStringLiteral("20260301"));
            },
            " [4PRA2 4D046]"},
    };
    neu(QStringLiteral("01"));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.anlass);
        leeren();
        ui->txtAnlassNachricht->setText(QString::fromUtf8(f.anlass));
        f.füllen(ui);
        const Variant segmente = form->FormfelderAuslesen();
        QString erwartet = kopf + QString::fromUtf8(f.gliederung);
        if (QString::fromUtf8(f.anlass) == QLatin1String("19"))
            erwartet = kopf + QStringLiteral(" 4XML");
        EXPECT_EQ(gliederung(segmente).toStdString(), erwartet.toStdString());
        if (QString::fromUtf8(f.anlass) == QLatin1String("14")) {
            EXPECT_EQ(segment(segmente, QStringLiteral("4DMEV")).value(2), QStringLiteral("334"));
        }
        if (QString::fromUtf8(f.anlass) == QLatin1String("06")) {
            EXPECT_EQ(segment(segmente, QStringLiteral("4D324")).value(3), QStringLiteral("20260301"));
        }
        if (QString::fromUtf8(f.anlass) == QLatin1String("19")) {
            EXPECT_EQ(segment(segmente, QStringLiteral("4XML")).size(), 43);
        }
    }
}

TEST_F(Quarzel02, FehlerPositionenNachAnlass)
{
    struct Zeile
    {
        const char* name;
        const char* anlass;
        int seite;
        QStringList steuerelemente;
    };
    const std::vector<Zeile> zeilen {
        {"DTM11", "10", 5, {"txtAnzeigeDatum_8"}},
        {"DTM11", "06", -1, {}},
        {"PNA04", "01", 8, {"txtIKEmpfänger"}},
        {"PNA04(EMPFÄNGER)", "01", 8, {"txtIKEmpfänger"}},
        {"pna17", "07", 0, {"txtNamePatient"}},
        {"dtm06", "07", -1, {}},
        {"DTM06", "07", 3, {"txtAnzeigeDatum_3"}},
        {"FTX03", "14", 4, {"rtfEingabe_2"}},
        {"CIN02", "02", 4, {"grdDiagnose_0", "txtDIA_0"}},
        {"CIN02", "03", 5, {"grdDiagnose_1"}},
        {"BGM01", "19", 8, {"cmbAuswahl_0"}},
        {"DTM11", "", -1, {}},
        {"PNA17", "", 0, {"txtNamePatient"}},
        {"IMD04", "06", -1, {}},
        {"", "01", -1, {}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.name) + " " + z.anlass);
        const auto p = quarzel02::FehlerPosition(QString::fromUtf8(z.name), QString::fromUtf8(z.anlass));
        if (z.seite < 0) {
            EXPECT_FALSE(p.has_value());
            continue;
        }
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->first, z.seite);
        EXPECT_EQ(p->second, z.steuerelemente);
    }
    neu(QStringLiteral("03"));
    const Variant ergebnis = form->SteuerElementeSegment(QStringLiteral("QTY05"));
    ASSERT_EQ(ergebnis.asArray().upperBound(), 1);
    EXPECT_EQ(framework::message::SteuerelementAus(ergebnis.asArray().at(1)), ui->txtAnzahlVerl);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("XYZ01")).asArray().upperBound(), 0);
}

TEST_F(Quarzel02, DoppelteAufnahmeFragtVorDemSpeichern)
{
    neu(QStringLiteral("01"));
    ASSERT_TRUE(form);
    ui->txtIKAbsender->setText(QStringLiteral("510912345"));
    ui->txtIKEmpfänger->setText(QStringLiteral("980000004"));
    ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    ui->txtAktenzeichenBearbeiter->setText(QStringLiteral("12 120458 B 007"));
    ui->txtKlinikinternesKZ->setText(QStringLiteral("R-2026-0999"));
    ui->txtNamePatient->setText(QStringLiteral("Brenner"));
    const int vorher = anzahl();
    const QString frage = QStringLiteral("Es existiert bereits ein Fall mit gleichem Aktenzeichen, Kostenträger und "
                                         "abweichender Aufnahmenummer. Soll die Meldung dennoch angelegt werden?");
    antworten = {A::Nein, A::Ja, A::Nein};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.contains(frage)) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(anzahl(), vorher);
    // Quoting in the values changes nothing of the condition.
    meldungen.clear();
    ui->txtKlinikinternesKZ->setText(QStringLiteral("x' OR '1'='1"));
    ui->txtAktenzeichenBearbeiter->setText(QStringLiteral("99' OR ''='"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_FALSE(meldungen.contains(frage));
    EXPECT_EQ(anzahl(), vorher + 1);
    this->schließen();

    neu(QStringLiteral("01"));
    ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    ui->txtAktenzeichenBearbeiter->setText(QStringLiteral("12 120458 B 007"));
    ui->txtKlinikinternesKZ->setText(QStringLiteral("R-2026-0999"));
    meldungen.clear();
    antworten = {A::Nein, A::Ja, A::Ja};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.contains(frage));
    EXPECT_EQ(anzahl(), vorher + 2);
    this->schließen();

    // The same case, a file number of nine characters, another reason: no question.
    for (const auto& [anlass, aktenzeichen, kennzeichen] : {std::tuple {"01", "13 050371 K 012", "R-2026-0907"},
             std::tuple {"01", "123456789", "R-2026-0999"},
             std::tuple {"03", "12 120458 B 007", "R-2026-0999"}}) {
        neu(QString::fromUtf8(anlass));
        ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
        ui->txtIKKlinik->setText(QStringLiteral("510912345"));
        ui->txtAktenzeichenBearbeiter->setText(QString::fromUtf8(aktenzeichen));
        ui->txtKlinikinternesKZ->setText(QString::fromUtf8(kennzeichen));
        EXPECT_TRUE(form->DoppelteAufnahmePrüfen()) << aktenzeichen;
        this->schließen();
    }
}

TEST_F(Quarzel02, PrüfergebnisIstPflichtFürDieAntwortenAufVerlängerung)
{
    for (const auto& [anlass, pflicht] : {std::pair {"17", true}, std::pair {"62", true}, std::pair {"01", false}}) {
        SCOPED_TRACE(anlass);
        neu(QString::fromUtf8(anlass));
        ui->txtIKAbsender->setText(QStringLiteral("980000004"));
        ui->txtIKEmpfänger->setText(QStringLiteral("510912345"));
        ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
        ui->txtPrüfergebnis->setText(QString());
        meldungen.clear();
        antworten = {A::Nein};
        form->ObjektPrüfenExtern(false, false);
        bool gemeldet = false;
        for (const QString& m : meldungen)
            gemeldet = gemeldet
                || ((m.startsWith(QStringLiteral("Die Felder")) || m.startsWith(QStringLiteral("Das Feld")))
                    && m.contains(QStringLiteral("Prüfergebnis")));
        EXPECT_EQ(gemeldet, pflicht) << meldungen.join(QLatin1Char('\n')).toStdString();
        this->schließen();
    }
}

// Every read-out brings the form into the shape the message is written from, and a second one
// gives the same segments: pending rows taken over and their editors emptied, the error editor
// emptied, for reason 12 the salutation and the insured person's number emptied on the form; the
// interruption period is cut only for the reasons of an interruption.
TEST_F(Quarzel02, JedeAuslesungBringtDasFormularInDieFormDerNachricht)
{
    neu(QStringLiteral("12"));
    ui->txtKrankenversichertennummerPatient->setText(QStringLiteral("A123456789"));
    ui->txtAnredePatient->setText(QStringLiteral("2"));
    ui->txtStaatsangehörigkeit->setText(QStringLiteral("000"));
    ui->txtDIA_0->setText(QStringLiteral("M17.1"));
    ui->txtFehler_3->setText(QStringLiteral("offen"));
    ui->txtZeitraumUnterbrechung->setText(QStringLiteral("2026030120260305"));
    const Variant erster = form->FormfelderAuslesen();
    EXPECT_TRUE(ui->txtKrankenversichertennummerPatient->Text().isEmpty());
    EXPECT_TRUE(ui->txtAnredePatient->Text().isEmpty());
    EXPECT_TRUE(ui->txtStaatsangehörigkeit->Text().isEmpty()) << "taken over into its list";
    EXPECT_TRUE(ui->txtDIA_0->Text().isEmpty()) << "taken over into its list";
    EXPECT_TRUE(ui->txtFehler_3->Text().isEmpty());
    EXPECT_EQ(ui->txtZeitraumUnterbrechung->Text().size(), 16);
    EXPECT_EQ(flach(form->FormfelderAuslesen()), flach(erster));
    EXPECT_TRUE(segment(erster, QStringLiteral("4PNBM")).isEmpty());
    EXPECT_EQ(ui->grdStaatsangehörigkeit->TextMatrix(1, 1), QStringLiteral("000"));
}

TEST_F(Quarzel02, AnsichtNachAnlassUndStartparameter)
{
    neu(QStringLiteral("02"));
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("02"));
    EXPECT_TRUE(ui->cmbAuswahl_0->Text().startsWith(QStringLiteral("02; ")));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    EXPECT_EQ(ui->cmbAuswahl_2->currentIndex(), 1);
    EXPECT_FALSE(ui->frmStaatsanfehörigkeit->isHidden());
    EXPECT_FALSE(ui->frmAdresse->isHidden());
    EXPECT_EQ(ui->cmbDiagnoseKZLeistung->currentText(), QStringLiteral("10K"));
    EXPECT_EQ(ui->cmbDiagnoseKZVerlängerung->currentText(), QStringLiteral("I10"));
    for (int i = 1; i < ui->cmbAuswahl_0->count(); ++i)
        EXPECT_FALSE(ui->cmbAuswahl_0->itemText(i).startsWith(QStringLiteral("11;"))) << i;
    EXPECT_EQ(ui->cmbAuswahl_27->count(), 3);
    ui->txtAnlassNachricht->setText(QStringLiteral("05"));
    EXPECT_EQ(ui->frmVerlängerung->Caption(), QStringLiteral("Medizinische Begründung"));
    EXPECT_TRUE(ui->frmStaatsanfehörigkeit->isHidden());
    ui->txtAnlassNachricht->setText(QStringLiteral("03"));
    EXPECT_EQ(ui->frmVerlängerung->Caption(), QStringLiteral("Verlängerung"));
    EXPECT_EQ(ui->frmEingabe_3->Caption(), QStringLiteral("Erläuterung zur Verlängerung"));
    ui->txtAnlassNachricht->setText(QStringLiteral("18"));
    EXPECT_FALSE(ui->frmPhasenwechsel_0->isHidden());
    EXPECT_TRUE(ui->frmPhasenwechsel_1->isHidden());
    ui->txtAnlassNachricht->setText(QString());
    for (int t = 0; t <= 9; ++t)
        EXPECT_TRUE(ui->sstBenutzer->TabVisible(t)) << t;
    // A choice writes its key, entry 0 empties the field.
    ui->cmbAuswahl_9->setCurrentIndex(1);
    form->cmbAuswahl_Click(9);
    EXPECT_FALSE(ui->txtArtVersorgungUnterbrechung->Text().isEmpty());
    ui->cmbAuswahl_9->setCurrentIndex(0);
    form->cmbAuswahl_Click(9);
    EXPECT_TRUE(ui->txtArtVersorgungUnterbrechung->Text().isEmpty());
    // The period locks begin and end, and the other way round.
    ui->txtZeitraumUnterbrechung->setText(QStringLiteral("20260301"));
    EXPECT_FALSE(ui->txtBeginUnterbrechung->isEnabled());
    ui->txtZeitraumUnterbrechung->setText(QString());
    ui->txtBeginUnterbrechung->setText(QStringLiteral("20260301"));
    EXPECT_FALSE(ui->txtZeitraumUnterbrechung->isEnabled());
    // The release IK shows its check box with the test flag.
    ui->txtIKAbsender->setText(QStringLiteral("111170019"));
    ui->chkTestNachricht->setValue(1);
    EXPECT_FALSE(ui->chkFreigabeNummer->isHidden());
    ui->chkTestNachricht->setValue(0);
    EXPECT_TRUE(ui->chkFreigabeNummer->isHidden());
}

// The row editors take as many characters as their fields hold: typed key by key, a longer
// entry stops at the field's length (the unlimited title and kind of companion take it all).
TEST_F(Quarzel02, ZeileneditorenNehmenSoVieleZeichenWieDasFeldFasst)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("03")));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    const QString lang(80, QLatin1Char('7'));
    const std::pair<platform::ui::TextBox*, int> felder[] {{ui->txtStaatsangehörigkeit, 3},
        {ui->txtDIA_0, 5},
        {ui->txtDIA_3, 5},
        {ui->txtDIAVER_0, 5},
        {ui->txtDIAVER_3, 5},
        {ui->txtVRSB_1, 47},
        {ui->txtVRSB_2, 47},
        {ui->txtVRSB_3, 17},
        {ui->txtVRSB_4, 80},
        {ui->txtVRSB_6, 17},
        {ui->txtFehler_0, 10},
        {ui->txtFehler_1, 3},
        {ui->txtFehler_2, 3},
        {ui->txtFehler_3, 70},
        {ui->txtFehler_4, 5},
        {ui->txtFehler_5, 2},
        {ui->txtFehler_6, 8},
        {ui->txtFehler_7, 4},
        {ui->txtFehler_8, 4},
        {ui->txtFehler_9, 4}};
    for (const auto& [box, länge] : felder) {
        messagetest::tippen(box, lang);
        EXPECT_EQ(box->Text(), lang.left(länge)) << box->objectName().toStdString();
        box->setText(QString());
    }
}

TEST_F(Quarzel02, BegleitpersonenUndDiagnosenImBearbeitungsbereich)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("03")));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // After three companions read, a new one goes into row 4.
    ui->cmbAuswahl_27->setCurrentIndex(2);
    ui->txtVRSB_1->setText(QStringLiteral("Anna"));
    ui->txtVRSB_2->setText(QStringLiteral("Brenner"));
    ui->cmdVRSB_2->click();
    EXPECT_EQ(ui->grdVRSB->TextMatrix(4, 1), QStringLiteral("4"));
    EXPECT_EQ(ui->grdVRSB->TextMatrix(4, 2), QStringLiteral("Anna"));
    EXPECT_EQ(form->mnBegleitpersonZeile, 0);
    // Change of row 3 writes back into row 3.
    ui->grdVRSB->setRow(3);
    ui->cmdVRSB_0->click();
    EXPECT_EQ(ui->txtVRSB_1->Text(), QStringLiteral("Paul"));
    ui->txtVRSB_1->setText(QStringLiteral("Peter"));
    ui->cmdVRSB_2->click();
    EXPECT_EQ(ui->grdVRSB->TextMatrix(3, 2), QStringLiteral("Peter"));
    EXPECT_TRUE(ui->txtVRSB_1->Text().isEmpty());
    // Delete with a field in change is refused.
    ui->txtVRSB_6->setText(QStringLiteral("von"));
    platform::ui::BoxRequest frage;
    const auto vorher = platform::ui::setBoxHandler([&frage](const platform::ui::BoxRequest& b) {
        frage = b;
        return platform::ui::BoxAnswer {platform::ui::MsgBoxResult::OK, {}};
    });
    ui->cmdVRSB_1->click();
    platform::ui::setBoxHandler(vorher);
    EXPECT_EQ(frage.prompt, QStringLiteral("Sie haben noch eine Begleitperson im Änderungszugriff!"));
    EXPECT_EQ(ui->grdVRSB->TextMatrix(3, 2), QStringLiteral("Peter"));
    // A diagnosis takes the keys of its lists.
    ui->txtDIAVER_0->setText(QStringLiteral("T84.5"));
    ui->cmbAuswahl_6->setCurrentIndex(2);
    ui->cmdDiagnose_1->click();
    EXPECT_EQ(ui->grdDiagnose_1->TextMatrix(2, 1), QStringLiteral("T84.5"));
    EXPECT_EQ(ui->grdDiagnose_1->TextMatrix(2, 2), QString());
    EXPECT_EQ(ui->grdDiagnose_1->TextMatrix(2, 3).size(), 1);
    EXPECT_EQ(ui->cmbAuswahl_6->currentIndex(), 0);
    // A pending diagnosis is taken over when saved.
    ui->txtDIAVER_0->setText(QStringLiteral("I10.00"));
    ui->txtVRSB_6->setText(QString());
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const QList<QStringList> gespeichert = flach(gelesen(d.nummer(QStringLiteral("03")), "Segmente"));
    int diagnosen = 0, begleiter = 0;
    for (const QStringList& s : gespeichert) {
        diagnosen += s.value(0) == QLatin1String("4CIDI");
        begleiter += s.value(0) == QLatin1String("4BPS");
    }
    EXPECT_EQ(diagnosen, 3);
    EXPECT_EQ(begleiter, 4);
}

TEST_F(Quarzel02, EinGewähltesDatumStehtInAnzeigeUndFeld)
{
    neu(QStringLiteral("01"));
    const Variant tag = Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 3, 14), QTime(0, 0))));
    const QList<std::pair<int, QString>> fälle {{0, QStringLiteral("txtGeburtsdatumPatient")},
        {9, QStringLiteral("txtBeginUnterbrechung")},
        {15, QStringLiteral("txtVRSB_5")},
        {18, QStringLiteral("txtPhasenwechselAntwort")}};
    for (const auto& [index, feld] : fälle) {
        SCOPED_TRACE(index);
        auto* p = form->findChild<platform::ui::DatePicker*>(QStringLiteral("dtpDatumsBox_") + QString::number(index));
        ASSERT_TRUE(p);
        p->setValue(tag);
        EXPECT_EQ(form->findChild<platform::ui::TextBox*>(QStringLiteral("txtAnzeigeDatum_") + QString::number(index))
                      ->Text(),
            QStringLiteral("14.03.2026"));
        EXPECT_EQ(form->findChild<platform::ui::TextBox*>(feld)->Text(), QStringLiteral("20260314"));
    }
    // The admission time has no picker; in display mode the pickers are locked.
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("dtpDatumsBox_7")));
    // The new notice's form is unloaded before the next opens: the fixture unloads only the last
    // form it opened, and one left loaded would never be freed.
    schließen();
    öffnen(demo().nummer(QStringLiteral("06")));
    EXPECT_FALSE(ui->dtpDatumsBox_9->isEnabled());
}

// The form's own handlers: Ctrl+B in every explanation but the rejection's, the release number
// beside the test flag of a test-partner message, the period of an interruption against its
// begin and end, and Enter in the empty admission time.
TEST_F(Quarzel02, FettschriftFreigabeUnterbrechungUndUhrzeit)
{
    neu(QStringLiteral("01"));
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        auto* r = form->findChild<platform::ui::RichTextBox*>(QStringLiteral("rtfEingabe_") + QString::number(i));
        ASSERT_TRUE(r);
        r->setText(QStringLiteral("Wort"));
        r->selectAll();
        int taste = 2;
        r->raiseKeyPress(taste);
        EXPECT_EQ(r->SelBold(), i != 1);
        EXPECT_EQ(taste, i == 1 ? 2 : 0);
    }

    ui->txtIKAbsender->setText(quarzel02::frmDialog::FreigabeIK());
    ui->chkTestNachricht->setValue(1);
    EXPECT_TRUE(ui->chkFreigabeNummer->isVisibleTo(form));
    ui->chkTestNachricht->setValue(0);
    EXPECT_FALSE(ui->chkFreigabeNummer->isVisibleTo(form));
    ui->txtIKAbsender->setText(QStringLiteral("260950567"));
    ui->txtIKEmpfänger->setText(QStringLiteral("109519005"));
    ui->chkTestNachricht->setValue(1);
    EXPECT_FALSE(ui->chkFreigabeNummer->isVisibleTo(form)) << "another IK keeps the box as it was";

    ui->txtZeitraumUnterbrechung->setText(QStringLiteral("20260314"));
    EXPECT_FALSE(ui->txtBeginUnterbrechung->isEnabled());
    EXPECT_FALSE(ui->txtEndeUnterbrechung->isEnabled());
    ui->txtZeitraumUnterbrechung->setText(QString());
    EXPECT_TRUE(ui->txtBeginUnterbrechung->isEnabled());
    ui->txtBeginUnterbrechung->setText(QStringLiteral("20260301"));
    EXPECT_FALSE(ui->txtZeitraumUnterbrechung->isEnabled());
    ui->txtBeginUnterbrechung->setText(QString());
    EXPECT_TRUE(ui->txtZeitraumUnterbrechung->isEnabled());

    ui->txtAnzeigeDatum_7->setText(QString());
    int enter = platform::ui::KeyCode::Return;
    const QTime vorher = QTime::currentTime();
    ui->txtAnzeigeDatum_7->raiseKeyPress(enter);
    const QTime gelesen = QTime::fromString(ui->txtAnzeigeDatum_7->Text(), QStringLiteral("hh:mm"));
    ASSERT_TRUE(gelesen.isValid()) << ui->txtAnzeigeDatum_7->Text().toStdString();
    EXPECT_LE(std::abs(gelesen.secsTo(QTime(vorher.hour(), vorher.minute()))), 60);
    EXPECT_EQ(ui->txtAufnahmeUhrzeit->Text(), gelesen.toString(QStringLiteral("hhmm")));
    // Enter in a date box turns a short entry into "dd. mm. yyyy", which the stored field takes.
    ui->txtAnzeigeDatum_1->setText(QStringLiteral("T+1"));
    enter = platform::ui::KeyCode::Return;
    ui->txtAnzeigeDatum_1->raiseKeyPress(enter);
    const QDate morgen = QDate::currentDate().addDays(1);
    EXPECT_EQ(ui->txtAnzeigeDatum_1->Text(), morgen.toString(QStringLiteral("dd. MM. yyyy")));
    EXPECT_EQ(ui->txtAufnahmeGeplant->Text(), morgen.toString(QStringLiteral("yyyyMMdd")));
    ui->txtAnzeigeDatum_7->setText(QStringLiteral("14:30"));
    enter = platform::ui::KeyCode::Return;
    ui->txtAnzeigeDatum_7->raiseKeyPress(enter);
    EXPECT_EQ(ui->txtAnzeigeDatum_7->Text(), QStringLiteral("14:30"));
    EXPECT_EQ(ui->txtAufnahmeUhrzeit->Text(), QStringLiteral("1430"));
}

TEST_F(Quarzel02, DerReiterFührtInSeinErstesSteuerelement)
{
    neu(QStringLiteral("01"));
    form->show();
    const QList<std::pair<int, QWidget*>> fälle {
        {4, ui->cmbAuswahl_8}, {0, ui->txtVersicherungsnummer}, {8, ui->grdFehler}};
    for (const auto& [tab, erste] : fälle) {
        SCOPED_TRACE(tab);
        ui->sstBenutzer->setTab(tab);
        QWidget* nächstes = ui->sstBenutzer->tabBar()->nextInFocusChain();
        while (
            nächstes && !((nächstes->focusPolicy() & Qt::TabFocus) && nächstes->isVisible() && nächstes->isEnabled()))
            nächstes = nächstes->nextInFocusChain();
        EXPECT_EQ(nächstes, erste) << (nächstes ? nächstes->objectName().toStdString() : std::string());
    }
}

TEST_F(Quarzel02, AktivierenLädtDieBenutzereinstellungen)
{
    neu(QStringLiteral("01"));
    const Variant einstellung(SafeArray::of({Variant(QStringLiteral("Quarzel02")), Variant(QStringLiteral("1"))}));
    platform::automation::letProperty(framework::dialog::kalVORITesDialog::Sitzung,
        QStringLiteral("BenutzerEinstellung"),
        einstellung,
        {Variant(framework::dialog::kalVORITesDialog::ProgrammName)});
    // Back from another window of the program, the form loads them again.
    platform::ui::Form andere;
    andere.show();
    andere.activateWindow();
    QApplication::processEvents();
    form->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(texte(form->AppIni()), (QStringList {QStringLiteral("Quarzel02"), QStringLiteral("1")}));
}

TEST_F(Quarzel02, FallKnöpfeÖffnenOhneMeldung)
{
    öffnen(demo().nummer(QStringLiteral("05")));
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    meldungen.clear();
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKHAnzeigen"));
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKKAnzeigen"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Quarzel02, DieKlinikIKZeigtDenOrtDerBehandlungsstätte)
{
    neu(QStringLiteral("01"));
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
    EXPECT_EQ(ui->txtOrtBehandlungsstätte->Text(), QStringLiteral("Bad Kissingen"));
    ui->txtIKKlinik->setText(QStringLiteral("5109"));
    EXPECT_EQ(ui->txtOrtBehandlungsstätte->Text(), QString());
}

// The previous system a message came from is shown, chosen while it is changed, and kept.
TEST_F(Quarzel02, VorsystemWirdGezeigtGewähltUndGespeichert)
{
    vorsystemGewähltUndGespeichert("MEDR02%");
}

// The note to the message: the toolbar shows its frame, its save stores the note and the
// processing status, and the note picture and its hint show it.
TEST_F(Quarzel02, NotizWirdGespeichertUndImHinweisGezeigt)
{
    notizGespeichertUndImHinweis(demo().nummer(QStringLiteral("06")));
}

} // namespace

namespace
{

class Quarzel02Demo : public quarzeltest::QuarzelDemoTest<quarzel02::frmDialog, Ui::frmDialog>
{
};

// Every demo message opened reads back what it holds and fills the fields its check requires.
TEST_P(Quarzel02Demo, JedeNachrichtDerDemoZeigtWasSieHält)
{
    demoNachrichtenZeigenWasSieHalten("MEDR02%");
}

// Every key a message holds is shown with its name.
TEST_P(Quarzel02Demo, JederSchlüsselTrägtSeinenNamen)
{
    // The phase-change reasons are no reasons of the notice's own list.
    demoSchlüsselBenannt("MEDR02%", [this](const QString& steuer) {
        const QString anlass = ui->txtAnlassNachricht->Text();
        return steuer == QLatin1String("cmbAuswahl_0")
            && (anlass == QLatin1String("18") || anlass == QLatin1String("19"));
    });
}

// Every date a message holds is shown written out, as a date typed and left is.
TEST_P(Quarzel02Demo, JedesGeleseneDatumStehtAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("MEDR02%");
}

TEST_P(Quarzel02Demo, JedeMeldungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MEDR02%");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(Quarzel02Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MEDR02%"}, QStringLiteral("notice"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Quarzel02Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR02%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(Quarzel02Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR02%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The reason of the message names its type: the form writes
// only the reasons it knows, and its check refuses any other.
TEST_P(Quarzel02Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR02%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()}, {QStringLiteral("BGM:2")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Quarzel02Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR02%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()}, {QStringLiteral("BGM:2")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Quarzel02Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR02%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, Quarzel02Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
