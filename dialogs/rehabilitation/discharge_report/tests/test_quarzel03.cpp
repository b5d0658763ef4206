// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel03 started headless against the stand-in's rehabilitation clinic demo: the demo's
// discharge reports of every reason and layout read and read out again, saved and read back, the
// segments an empty form gives per reason, the variant rule, the layouts under the clock, the
// sheet-1b store and its parts, the catalogue look-ups, the limits and the error positions.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/discharge_report/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/server/demo_reha.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using quarzeltest::alle;
using quarzeltest::flach;
using quarzeltest::gliederung;
using quarzeltest::texte;

// The fixture ties the dialog and its generated Ui to QuarzelTest, which gives the tests form, ui,
// meldungen and antworten. A test queues its replies in antworten and clears meldungen before the
// action that asks, then compares meldungen afterwards. Both orders matter: texts left from
// opening the report would otherwise stand in front of the expected ones.
class Quarzel03 : public quarzeltest::QuarzelTest<quarzel03::frmDialog, Ui::frmDialog>
{
protected:
    // Uhr is a static member, so a date fixed by one test would still apply to the next dialog in
    // the same process. The clock is put back before the base teardown runs. The lambda asks for
    // the time at each call and doesn't freeze the moment of the teardown.
    void TearDown() override
    {
        quarzel03::frmDialog::Uhr = [] { return QDateTime::currentDateTime(); };
        QuarzelTest::TearDown();
    }
    // Pairs each variant name, such as "MEDR03-2115A", with the number of a stored message. Tests
    // either walk over nachrichten or ask nummer() for one variant, so no message number is
    // written into a test.
    platform::server::RehaEntlassberichteDemo demo() const
    {
        return platform::server::rehaEntlassberichteNummern(platform::server::Server::instanz().db());
    }
    // Opens an empty report: number 0 stands for no stored message, and the reason travels as the
    // start parameter " -A:21". The ASSERT leaves this helper alone and not the calling test,
    // which is why callers that go on to use form assert it once more.
    void neu(const QString& anlass)
    {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -A:") + anlass);
        ASSERT_TRUE(form) << meldungen.join(QLatin1Char('\n')).toStdString();
    }
    // ObjektInitialisieren keeps the header that the dialog start set, so the four IK boxes are
    // emptied by hand. The reason is cleared as well, and a test that needs one has to set
    // txtAnlassNachricht again after this call.
    void leeren()
    {
        form->ObjektInitialisieren();
        for (auto* t : {ui->txtIKAbsender, ui->txtIKEmpfänger, ui->txtIKKlinik, ui->txtIKKostenträger})
            t->setText(QString());
    }
};

TEST_F(Quarzel03, DieDemoBerichteKommenUnverändertWiederHeraus)
{
    const auto d = demo();
    // A fixed count keeps the loop below from passing with no reports at all, and tells when the
    // demo gains or loses a variant.
    ASSERT_EQ(d.nachrichten.size(), 8u);
    for (const auto& [variante, nr] : d.nachrichten) {
        SCOPED_TRACE(variante.toStdString());
        ASSERT_GT(nr, 0);
        öffnen(nr);
        ASSERT_TRUE(form);
        // The mode is namespace-wide state that the dialog sets while opening, and a stored
        // message starts in display mode. Tests that edit must press "Ändern" first.
        EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
        // The reason is the two characters behind the dash: in "MEDR03-2115A" positions 7 and 8
        // give "21", in "MEDR03-04a" they give "04". What follows them, "15A" or "a", belongs to
        // the layout.
        const QString anlass = variante.mid(7, 2);
        EXPECT_EQ(ui->txtAnlassNachricht->Text(), anlass) << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(ui->cmbAuswahl_0->Text().startsWith(anlass + QStringLiteral("; ")));
        vergleichen(N::Kopf.Segmente, form->FormfelderAuslesen());
        // Reading out changes nothing: a second time gives the same.
        vergleichen(N::Kopf.Segmente, form->FormfelderAuslesen());
        // The variant is worked out again from the filled form, so this fails if reading loses the
        // reason, the admission date or the layout version on which the name depends.
        EXPECT_EQ(form->VarianteErmitteln(), variante);
        this->schließen();
    }
}

TEST_F(Quarzel03, SegmenteMitVariantennummerWerdenGelesen)
{
    const auto d = demo();
    ASSERT_FALSE(d.nachrichten.empty());
    öffnen(d.nachrichten.begin()->second);
    ASSERT_TRUE(form);
    // A copy taken before the form is emptied serves as the expected side below. The form is
    // filled from the altered segments but compared with these plain ones, so the variant numbers
    // must neither stop a segment from being recognised nor change what is read out.
    const Variant gelesen = N::Kopf.Segmente;
    form->ObjektInitialisieren();
    form->FormfelderFüllen(quarzeltest::mitVariantenNummern(gelesen));
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), d.nachrichten.begin()->first.mid(7, 2));
    vergleichen(gelesen, form->FormfelderAuslesen());
}

TEST_F(Quarzel03, DasLeerenLeertDieTexteUndBehältDenKopf)
{
    // Each emptying of a read report clears its rich text boxes and its reason, also when the
    // form was emptied and filled before; the header keeps what the dialog start set.
    const auto gefüllt = [this] {
        // Collects the names of the filled boxes and not a count, so a failure tells which box
        // kept its text. The boxes are searched in the form's object tree, which brings a newly
        // added rich text box under the test without a change here. txtGebundeneTexte is left out
        // of the rule.
        QStringList namen;
        for (auto* r : form->findChildren<platform::ui::RichTextBox*>())
            if (r->objectName() != QLatin1String("txtGebundeneTexte") && !r->Text().isEmpty())
                namen << r->objectName();
        return namen;
    };
    // A demo report with texts in its rich text boxes.
    for (const auto& [variante, nr] : demo().nachrichten) {
        öffnen(nr);
        ASSERT_TRUE(form);
        // The break leaves the report with texts open for the rest of the test. If no report has
        // any, the last one is closed and the assertion behind the loop ends the test.
        if (!gefüllt().isEmpty())
            break;
        this->schließen();
    }
    ASSERT_TRUE(form);
    const Variant gelesen = N::Kopf.Segmente;
    const QString kennung = ui->txtKennung->Text();
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        form->ObjektInitialisieren();
        form->FormfelderFüllen(gelesen);
        // Both assertions prove that the fill worked. Without them a fill that did nothing would
        // make the emptiness checked after the next ObjektInitialisieren meaningless.
        ASSERT_FALSE(gefüllt().isEmpty());
        ASSERT_FALSE(ui->txtAnlassNachricht->Text().isEmpty());
        form->ObjektInitialisieren();
        EXPECT_EQ(gefüllt(), QStringList());
        EXPECT_TRUE(ui->txtAnlassNachricht->Text().isEmpty());
        EXPECT_EQ(ui->txtKennung->Text(), kennung);
    }
}

// Walks through the tab sets that reason and layout give. Reason 21 in V15A shows tabs 7 and 9 and
// hides 8, the same reason in V8A hides 9 and brings the admission weight back, reason 04 shows 8
// and hides 2 to 7 and 9, and reason 20 hides 7 and 8. A change to the layout rules has to keep
// these combinations.
TEST_F(Quarzel03, DieBerichteZeigenIhreBlätterUndRegisterkarten)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("MEDR03-2115A")));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->lblVersion->Caption(), QStringLiteral("V15A"));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(9));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(7));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(8));
    EXPECT_TRUE(ui->txtAufnahmegewichtBL1->isHidden());
    EXPECT_EQ(ui->lblFeld_54->Caption(), QStringLiteral("weiterer Beteiligter"));
    EXPECT_FALSE(ui->cmbAuswahl_20->isHidden()); // the DMP choice of the variant
    EXPECT_FALSE(ui->lblFeld_71->isHidden()) << "the DMP choice under its caption";
    EXPECT_TRUE(ui->cmbAuswahl_17->isHidden());
    EXPECT_EQ(ui->txtGeburtsnamePatient->Text(), QStringLiteral("Vogt"));
    // Grid row 0 holds the headings, so data starts at row 1 and row 2 is the second child.
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 2), QStringLiteral("Paul"));
    EXPECT_EQ(ui->grdDiagnoseBL1->TextMatrix(1, 3), QStringLiteral("G; gesicherte Diagnose"));
    EXPECT_EQ(ui->grdDiagnoseB1a->TextMatrix(1, 1), QStringLiteral("1; 6 Stunden und mehr"));
    EXPECT_TRUE(ui->grdDiagnoseB1a->TextMatrix(1, 2).startsWith(QStringLiteral("C05; ")));
    EXPECT_EQ(ui->txtFeld_1->Text(), QStringLiteral("01")); // one digit padded
    EXPECT_EQ(ui->txtFunktionErläuterungstext->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->rtfEingabe_5->Text().count(QStringLiteral("Bericht Zeile")), 54);
    EXPECT_EQ(ui->rtfEingabe_6->Text().count(QStringLiteral("Epikrise Zeile")), 12);
    // The store counts parts and rows from 1 but text lines from 0:
    // LeistungsdatenTexte[2].zeilen[3] is row 3 of part 2, while formate[0] is the format of the
    // first explanation line of part 1. Mixing up the two bases shifts a text to a neighbouring
    // row or line.
    EXPECT_EQ(form->LeistungsdatenTexte[2].zeilen[3].code, QStringLiteral("C05-"));
    EXPECT_EQ(form->LeistungsdatenTexte[1].formate[0], QStringLiteral("F"));
    EXPECT_EQ(form->LeistungsdatenVersionen[3], QStringLiteral("01"));
    EXPECT_EQ(ui->grdLeistungsdatenBb_0->TextMatrix(4, 1), QStringLiteral("E110"));
    const Variant anhänge = form->Anhänge();
    ASSERT_TRUE(anhänge.isArray());
    EXPECT_EQ(anhänge.asArray().upperBound(), 2);
    for (int t : {0, 2, 5, 6, 7, 9}) {
        ui->sstBenutzer->setTab(t);
        bild(QStringLiteral("quarzel03_2115A_%1").arg(t));
    }
    this->schließen();

    öffnen(d.nummer(QStringLiteral("MEDR03-218A")));
    EXPECT_EQ(ui->lblVersion->Caption(), QStringLiteral("V8A"));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(9));
    EXPECT_FALSE(ui->txtAufnahmegewichtBL1->isHidden());
    EXPECT_EQ(ui->txtKörpergrößeBL1->Text(), QStringLiteral("168"));
    EXPECT_EQ(ui->lblFeld_33->Caption(), QStringLiteral("Oberarzt"));
    EXPECT_FALSE(ui->cmbAuswahl_20->isHidden());
    this->schließen();

    öffnen(d.nummer(QStringLiteral("MEDR03-04a")));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(8));
    for (int t : {2, 3, 4, 5, 6, 7, 9})
        EXPECT_FALSE(ui->sstBenutzer->TabVisible(t)) << t;
    EXPECT_EQ(form->AnlassHilfeSeite(), QStringLiteral("Quarzel03-04.htm"));
    EXPECT_TRUE(ui->frmAnzeige_5->isHidden()) << "the treatment site is not shown for a notice";
    EXPECT_TRUE(ui->frmAnzeige_12->isHidden());
    EXPECT_EQ(ui->grdANW->TextMatrix(2, 1), QStringLiteral("20260301"));
    EXPECT_EQ(ui->txtLBS_2->Text(), QStringLiteral("Klaus"));
    // A date exists twice on the form: as yyyyMMdd in the field that goes into the message, here
    // "20260312", and written out as "12. März 2026" in a display box. Code that sets one has to
    // keep the other in step.
    EXPECT_EQ(ui->txtAUZeitraum_1->Text(), QStringLiteral("20260312"));
    EXPECT_EQ(ui->txtAnzeigeDatum_9->Text(), QStringLiteral("12. März 2026"));
    EXPECT_EQ(ui->grdEntlassDiagnose->TextMatrix(2, 1), QStringLiteral("E11.9"));
    // The read-out of the documentation snapshot leaves the proposals' codes alone in the grid.
    EXPECT_EQ(ui->grdVorschlag->TextMatrix(1, 1), QStringLiteral("03"));
    // The report is still in display mode, so the button that takes over a discharge diagnosis
    // must be disabled even though its grid is filled.
    EXPECT_FALSE(ui->cmdEntlassDiagnose->isEnabled());
    ui->sstBenutzer->setTab(8);
    bild(QStringLiteral("quarzel03_04a_meldung"));
    ui->sstBenutzer->setTab(1);
    bild(QStringLiteral("quarzel03_04a_verwaltung"));
    this->schließen();

    öffnen(d.nummer(QStringLiteral("MEDR03-2015A")));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(7));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(8));
    EXPECT_TRUE(ui->frmANW->isHidden());
    EXPECT_TRUE(ui->frmAnzeige_5->isHidden());
    EXPECT_FALSE(ui->frmAnzeige_3->isHidden());
    EXPECT_FALSE(ui->frmAnzeige_13->isHidden());
    this->schließen();

    // A report of reason 21 shows the treatment site with the clinic.
    öffnen(d.nummer(QStringLiteral("MEDR03-2115A")));
    EXPECT_FALSE(ui->frmAnzeige_5->isHidden());
    EXPECT_TRUE(ui->frmAnzeige_12->isHidden());
    this->schließen();
}

// Each key choice carries its caption, whole, in front of (or above) the box its key goes into.
TEST_F(Quarzel03, DieSchlüsselfelderTragenIhreBeschriftungGanz)
{
    öffnen(demo().nummer(QStringLiteral("MEDR03-2115A")));
    ASSERT_TRUE(form);
    // One caption with its expected text and the field it belongs to. The text is a UTF-8 literal
    // and is decoded with fromUtf8 before use, because the umlauts would otherwise break both the
    // comparison and the measured width.
    struct Fall
    {
        platform::ui::Label* beschriftung;
        const char* text;
        QWidget* feld;
    };
    // The texts are compared character by character, so the blank at the end of "Art " and the
    // double blanks in "Vorschlag für  weitere Behandlung" are part of the expectation. Tidying
    // them here or in the form alone makes the test fail.
    const Fall fälle[] {{ui->lblQ_1, "Anlass", ui->txtAnlassNachricht},
        {ui->lblR_145, "Art ", ui->txtFeld_2},
        {ui->lblR_124, "Funktion Kostenträger", ui->txtFunktionKostenträger},
        {ui->lblR_148, "Zusatz", ui->txtDiagnoseZusatzBL1},
        {ui->lblR_150, "Ergebnis", ui->txtBehandlungsergebnisBL1},
        {ui->lblR_149, "Sicherheit", ui->txtDiagnoseSicherheitBL1},
        {ui->lblR_152, "Ursache der Erkrankung", ui->txtFeld_5},
        {ui->lblR_153, "AU letzte 12 Monate", ui->txtAULetzte12Monate},
        {ui->lblR_154, "Vorschlag Behandlung", ui->txtVorschlagBehandlungBL1},
        {ui->lblR_164, "Leistungsbeurteilung", ui->txtLeistungsbeurteilungB1a},
        {ui->lblR_172, "Funktion des Erläuterungstextes", ui->txtFunktionErläuterungstext},
        {ui->lblR_177, "Arbeitsfähigkeit", ui->txtArbeitsunfähigkeitEntlassung},
        {ui->lblR_178, "Erl. Entlassung", ui->txtErläuterungEntlassung},
        {ui->lblR_144, "Arbeitsfähigkeit", ui->txtArbeitsfähigkeit},
        {ui->lblR_143, "Entlassungsform", ui->cmbAuswahl_40},
        {ui->lblR_128, "Funktion beauftr. Stelle", ui->txtFunktionBeauftragteStelle},
        {ui->lblVorschlagBehandlung,
            "Vorschlag für  weitere Behandlung /  nachfolgende Maßnahme",
            ui->txtVorschlagBehandlung},
        {ui->lblR_162, "Berufsgruppe (Schlüssel)", ui->txtBerufsgruppeBL1_0},
        {ui->lblR_167, "Durchgeführte Maßnahme", ui->txtDurchgeführteMaßnahmeBb_0},
        {ui->lblR_168, "lfnd .Nr. Leistung", ui->txtLfndNummerLeistungBb_0},
        {ui->lblR_169, "Anz. Leistungen", ui->txtAnzahlDurchgeführteLeistungenBb_0},
        {ui->lblR_181, "VersionsNr.", ui->txtVersionsNummerB2A}};
    for (const Fall& f : fälle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(f.beschriftung->Caption(), text);
        const QRect b = f.beschriftung->geometry();
        const QRect z = f.feld->geometry();
        // A caption that wraps must fit its height at the given width and end above its field, and
        // one on a single line must fit its width and end to the left. QRect::bottom() is top +
        // height - 1, so a caption at y 100 with height 20 ends at 119 and a field at 120 passes.
        // Geometry counts from the parent, so the comparison means something when both share one.
        if (f.beschriftung->WordWrap()) {
            EXPECT_LE(f.beschriftung->heightForWidth(b.width()), b.height()) << f.text;
            EXPECT_LE(b.bottom(), z.top()) << f.text;
        } else {
            EXPECT_GE(b.width(), f.beschriftung->fontMetrics().horizontalAdvance(text)) << f.text;
            EXPECT_LE(b.right(), z.left()) << f.text;
        }
    }
    // The clerk of the commissioned office has a row of its own; the frames below move down.
    EXPECT_LE(ui->cmbAuswahl_22->geometry().bottom(), ui->frmAnzeige_4->height());
    EXPECT_GE(ui->frmAnzeige_6->y(), ui->frmAnzeige_4->geometry().bottom());
    EXPECT_GE(ui->frmLBS->y(), ui->frmAnzeige_6->geometry().bottom());
    EXPECT_LE(ui->frmLBS->geometry().bottom(), ui->frmLBS->parentWidget()->height());
    // The captions above their text boxes.
    const Fall oben[] {{ui->lblR_171, "Erläuterungen, soweit erforderlich :", ui->rtfEingabe_4},
        {ui->lblR_182, "Epikrise", ui->rtfEingabe_6}};
    for (const Fall& f : oben) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(f.beschriftung->Caption(), text);
        EXPECT_GE(f.beschriftung->width(), f.beschriftung->fontMetrics().horizontalAdvance(text)) << f.text;
        EXPECT_LE(f.beschriftung->geometry().bottom(), f.feld->geometry().top()) << f.text;
    }
    // The frames of the sheets under their own captions, each whole inside its parent.
    const std::pair<platform::ui::Frame*, const char*> rahmen[] {{ui->frmLeistungsdatenBb_0, "Leistungsdaten"},
        {ui->frmAnzeige_3, "Erläuterungen nachfolgende Maßnahmen"},
        {ui->frmAnzeige_5, "Behandlungsstätte (nur Anzeige)"},
        {ui->frmAnzeige_12, "Weitere Angaben aus Falldaten der Krankenkassensicht :"},
        {ui->frmAnzeige_13, "Diagnosetexte"},
        {ui->frmAnzeige_14, "Unterschriften"},
        {ui->frmAnzeige_15, "Letzte Medikation"},
        {ui->frmAnzeige_16, "Letzte berufliche Tätigkeit"},
        {ui->frmAnzeige_17, "Angaben zur Leistungsfähigkeit"},
        {ui->frmAnzeige_18, "Angaben"},
        {ui->frmAnzeige_19, "Vorschlag für nachfolgende Maßnahmen"},
        {ui->frmAnzeige_20, "Behandlungszeitraum"},
        {ui->frmAnzeige_21, "Beurteilung"},
        {ui->frmAnzeige_22, "Diagnosen"}};
    // The caption is checked for each frame before the continue, so the frames that fill a tab
    // skip just the measuring. A nested frame has to end within its parent, otherwise its lower or
    // right edge would be cut off.
    for (const auto& [r, text] : rahmen) {
        EXPECT_EQ(r->Caption(), QString::fromUtf8(text));
        if (!qobject_cast<platform::ui::Frame*>(r->parentWidget()))
            continue; // a sheet's own frame fills its tab
        EXPECT_LE(r->geometry().bottom(), r->parentWidget()->height()) << text;
        EXPECT_LE(r->geometry().right(), r->parentWidget()->width()) << text;
    }
    EXPECT_EQ(ui->lblFeld_71->isHidden(), ui->cmbAuswahl_20->isHidden()) << "the DMP choice with its caption";
    // The DMP, the special forms of treatment and the incapacity at admission are data of
    // sheet 1(b), beside the weights and the cause of illness.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmbAuswahl_20, ui->cmbAuswahl_23, ui->cmbAuswahl_24, ui->txtAufnahmegewichtBL1, ui->cmbAuswahl_9})
        EXPECT_TRUE(ui->frmAnzeige_18->isAncestorOf(w)) << w->objectName().toStdString();
    EXPECT_TRUE(ui->frmAnzeige_19->isAncestorOf(ui->grdWeitereBehandlung));
    // The row editor of sheet 1b takes no more than its columns hold.
    struct Grenze
    {
        platform::ui::TextBox* feld;
        int höchstens;
    } const grenzen[] {{ui->txtDurchgeführteMaßnahmeBb_0, 5},
        {ui->txtLfndNummerLeistungBb_0, 2},
        {ui->txtAnzahlDurchgeführteLeistungenBb_0, 3},
        {ui->txtBerufsgruppeBL1_0, 4}};
    for (const Grenze& g : grenzen)
        EXPECT_EQ(g.feld->MaxLength(), g.höchstens) << g.feld->objectName().toStdString();
    // Tab 8 is left out because a report of reason 21 hides it.
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        ui->sstBenutzer->setTab(t);
        bild(QStringLiteral("quarzel03_beschriftungen_%1").arg(t));
    }
}

TEST_F(Quarzel03, GespeicherteBerichteKommenGleichZurück)
{
    const auto d = demo();
    // The reports in status "M" of every reason the demo holds unsent.
    for (const QString& v : {QStringLiteral("MEDR03-2115A"),
             QStringLiteral("MEDR03-2015A"),
             QStringLiteral("MEDR03-04a"),
             QStringLiteral("MEDR03-58a"),
             QStringLiteral("MEDR03-59a")}) {
        SCOPED_TRACE(v.toStdString());
        const qint32 nr = d.nummer(v);
        öffnen(nr);
        ASSERT_TRUE(form);
        // Flattened before the edit begins, since the save works on the same message header and
        // Kopf.Segmente could no longer serve as the old state afterwards.
        const QList<QStringList> vorher = flach(N::Kopf.Segmente);
        knopf(QStringLiteral("Ändern"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
        // The replies are queued before the click because the save asks while the click is still
        // running. The result of the check is the second message, hence value(1) below; value()
        // gives an empty text when fewer came, so the test fails with the collected messages
        // instead of reading past the end.
        antworten = {A::Ja, A::Ja};
        meldungen.clear();
        ui->cmdNeu->click();
        // The check before the save finds nothing.
        EXPECT_TRUE(meldungen.value(1).startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
            << meldungen.join(QLatin1Char('|')).toStdString();
        // The stored message is read back by its number and not from the form, which would still
        // hold the right values even if the save had written nothing. The variant name must also
        // survive, or the report would come back with another layout.
        EXPECT_EQ(flach(gelesen(nr, "Segmente")), vorher) << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(platform::automation::toText(gelesen(nr, "NachrichtenKennung")), v);
        this->schließen();
    }
}

TEST_F(Quarzel03, GeändertGespeichertZeigtDenNeuenTitel)
{
    geändertGespeichert(demo().nummer(QStringLiteral("MEDR03-2115A")));
}

// One reason with the segment outline its empty form gives. In the outline a bracket stands for a
// group: " [4PRET 4IM02]" is a group of 4PRET followed by 4IM02. The leading blank joins it to the
// common head.
struct Leer
{
    const char* anlass;
    const char* gliederung;
    const char* variante;
};

// An empty form still gives the segments that its reason requires. All five cases share the same
// eight head segments; 04 and 57 add the 4PRET group, 20 the report groups, 58 the 4PRET group and
// 4PRBL, and 59 the groups of 20 plus 4PBA2. A segment that should appear just when filled shows
// up here at once.
TEST_F(Quarzel03, LeereFormulareGebenDieSegmenteIhresAnlasses)
{
    const QString kopf = QStringLiteral("4BGM 4D137 4RFNG 4AGR 4FCMD 4PNBM 4RFBN 4RFMN");
    const std::vector<Leer> fälle {{"04", " [4PRET 4IM02]", "MEDR03-04a"},
        {"57", " [4PRET 4IM02]", "MEDR03-57a"},
        {"58", " [4PRET 4IM02] [4PRBL 4IM06 4IM01]", "MEDR03-58a"},
        {"20", " [4PRBL 4IM06 4IM01] [4PR1X] [4PR1A]", "MEDR03-2015A"},
        {"59", " [4PRBL 4IM06 4IM01] [4PR1X] [4PR1A] [4PBA2]", "MEDR03-59a"}};
    for (const Leer& f : fälle) {
        SCOPED_TRACE(f.anlass);
        neu(QString::fromUtf8(f.anlass));
        leeren();
        // leeren() has cleared the reason given at the start, and without it the read-out could
        // not choose the groups. It is therefore set again between the emptying and the read-out.
        ui->txtAnlassNachricht->setText(QString::fromUtf8(f.anlass));
        EXPECT_EQ(gliederung(form->FormfelderAuslesen()).toStdString(),
            (kopf + QString::fromUtf8(f.gliederung)).toStdString());
        EXPECT_EQ(form->VarianteErmitteln(), QString::fromUtf8(f.variante));
        this->schließen();
    }
}

// Sheet 1's grids end where their rows are empty: a diagnosis or a diagnosis text whose first
// cell is empty still counts while another cell is filled, a treatment with a start but no kind
// keeps its period, an occupational text line left empty is passed over, and a proposal keeps
// only its code.
TEST_F(Quarzel03, DieZeilenDesBlattsEinsEndenAnDerLeerenZeile)
{
    neu(QStringLiteral("20"));
    ASSERT_TRUE(form);
    leeren();
    ui->txtAnlassNachricht->setText(QStringLiteral("20"));
    auto* diagnosen = ui->grdDiagnoseBL1;
    diagnosen->setTextMatrix(1, 1, QStringLiteral("M54.5"));
    diagnosen->setTextMatrix(2, 2, QStringLiteral("L; links"));
    diagnosen->setTextMatrix(4, 1, QStringLiteral("Z99.9"));
    // Rows 1, 2 and 4 are filled and row 3 is empty. The diagnoses end at row 3, so "Z99.9" in row
    // 4 is not read and two 4CIDI segments result: one for "M54.5" and one that has no code but
    // carries the side "L" from "L; links" in element 7.
    auto* berufe = ui->grdBreufsgruppeTextBl1;
    ASSERT_GE(berufe->Rows(), 2);
    // Four rows are the heading and rows 1 to 3, and max() keeps a grid that already has more. Row
    // 2 stays empty, and unlike the diagnoses these lines are read past the gap: both "Lagerist"
    // and "Staplerfahrer" arrive.
    berufe->setRows(std::max(berufe->Rows(), 4));
    berufe->setTextMatrix(1, 1, QStringLiteral("Lagerist"));
    berufe->setTextMatrix(3, 1, QStringLiteral("Staplerfahrer"));
    auto* texte = ui->grdDiagnoseTexteB1X;
    texte->setTextMatrix(1, 2, QStringLiteral("zweite Zeile"));
    auto* behandlung = ui->grdArtBehandlung;
    // Column 1, the kind of treatment, stays empty while start and end are set. The row still
    // gives one 4PAS, and its 4D322 joins the two dates without a separator: 20260101 and 20260131
    // become "2026010120260131".
    behandlung->setTextMatrix(1, 2, QStringLiteral("20260101"));
    behandlung->setTextMatrix(1, 3, QStringLiteral("20260131"));
    ui->grdWeitereBehandlung->setTextMatrix(1, 1, QStringLiteral("01; Nachsorge"));
    const Variant s = form->FormfelderAuslesen();
    const QList<QStringList> vms = alle(s, QStringLiteral("4CVMS"));
    ASSERT_EQ(vms.size(), 1);
    EXPECT_EQ(vms[0].value(3), QStringLiteral("01"));
    // The read-out works on the grid itself here: the cell held "01; Nachsorge" before and holds
    // the bare code "01" afterwards. Code that reads this column after a read-out can't count on
    // the name being there.
    EXPECT_EQ(ui->grdWeitereBehandlung->TextMatrix(1, 1), QStringLiteral("01"));
    const QList<QStringList> cidi = alle(s, QStringLiteral("4CIDI"));
    ASSERT_EQ(cidi.size(), 2);
    EXPECT_EQ(cidi[1].value(4), QString());
    EXPECT_EQ(cidi[1].value(7), QStringLiteral("L"));
    QStringList brf;
    QStringList txt;
    // One segment key serves several kinds of text, told apart by element 2. An occupational text
    // stands in element 7; the diagnosis text typed into the second column of its row stands in
    // element 8, so the position of the line within its row is kept.
    for (const QStringList& f : alle(s, QStringLiteral("4FTXT"))) {
        if (f.value(2) == QLatin1String("BRF"))
            brf << f.value(7);
        else if (f.value(2) == QLatin1String("TXT"))
            txt << f.value(8);
    }
    EXPECT_EQ(brf, (QStringList {QStringLiteral("Lagerist"), QStringLiteral("Staplerfahrer")}));
    EXPECT_EQ(txt, QStringList {QStringLiteral("zweite Zeile")});
    EXPECT_EQ(alle(s, QStringLiteral("4CDTX")).size(), 1);
    EXPECT_EQ(alle(s, QStringLiteral("4PAS")).size(), 1);
    const QList<QStringList> zeitraum = alle(s, QStringLiteral("4D322"));
    ASSERT_EQ(zeitraum.size(), 1);
    EXPECT_EQ(zeitraum[0].value(3), QStringLiteral("2026010120260131"));
}

// One case of the variant rule. An invalid QDate() stands for a report without an admission date.
struct Variantenfall
{
    const char* anlass;
    QDate aufnahme;
    const char* version;
    const char* variante;
};

// For reason 21 the old layout holds up to and including 1 January 2016: with V8A that day gives
// 218A and 2 January gives 2115A. Without a date the version decides, V8A giving 218A and V1A
// 2115A. For reason 20 an admission on 10 December 2015 follows the version, 208A for V8A and
// 2015A for V15A, while one in March 2016 gives 2015A despite V8A.
TEST(Quarzel03Regeln, DieVarianteFolgtAnlassAufnahmeUndVersion)
{
    const std::vector<Variantenfall> fälle {{"04", QDate(2015, 3, 1), "V8A", "MEDR03-04a"},
        {"59", QDate(2026, 3, 1), "V15A", "MEDR03-59a"},
        {"20", QDate(2016, 3, 15), "V8A", "MEDR03-2015A"},
        {"20", QDate(2015, 12, 10), "V8A", "MEDR03-208A"},
        {"20", QDate(2015, 12, 10), "V15A", "MEDR03-2015A"},
        {"21", QDate(2016, 1, 1), "V8A", "MEDR03-218A"},
        {"21", QDate(2016, 1, 2), "V8A", "MEDR03-2115A"},
        {"21", QDate(), "V8A", "MEDR03-218A"},
        {"21", QDate(), "V1A", "MEDR03-2115A"}};
    for (const auto& f : fälle)
        EXPECT_EQ(quarzel03::VarianteFürAnlass(QString::fromUtf8(f.anlass), f.aufnahme, QString::fromUtf8(f.version)),
            QString::fromUtf8(f.variante))
            << f.anlass << " " << f.aufnahme.toString().toStdString() << " " << f.version;
}

// Index 0 is a real result when the first entry is free, so a full list has to be reported by an
// empty optional. Were 0 returned for both, a caller would write over the first entry. The gap in
// {"a", "", "c"} gives 1, and of two candidates the first counts.
TEST(Quarzel03Regeln, EineVolleListeÜberschreibtIhreErsteZeileNicht)
{
    EXPECT_EQ(quarzel03::ErsteFreieStelle(QStringList {QStringLiteral("a"), QString(), QStringLiteral("c")}), 1);
    EXPECT_EQ(quarzel03::ErsteFreieStelle(QStringList {QString(), QStringLiteral("b")}), 0);
    EXPECT_FALSE(quarzel03::ErsteFreieStelle(QStringList {QStringLiteral("a"), QStringLiteral("b")}).has_value());
}

// One error tag with the page, the control names and the part it should lead to. A part of 0 means
// that the tag concerns no part of sheet 1b.
struct Positionsfall
{
    const char* tag;
    int seite;
    QStringList steuerelemente;
    int teil;
};

// Upper and lower case make no difference, as "pna03(absender)" and both spellings of the KTL tag
// show. The digit behind "BB" selects the part, so "PRC02(Bb3)" gives 3, whereas plain "PRC02"
// leads to another page and no part. An empty or unknown tag ends on page 8 with no controls, so
// callers must cope with an empty list.
TEST(Quarzel03Regeln, FehlerpositionenFindenSeiteUndSteuerelemente)
{
    const std::vector<Positionsfall> fälle {{"pna03(absender)", 0, {"txtIKAbsender"}, 0},
        {"CLI05", 3, {"grdWeitereBehandlung", "cmbAuswahl_11"}, 0},
        {"PRC02", 4, {"txtVersionsnummerBL1"}, 0},
        {"QTY02(BB2)", 6, {"grdLeistungsdatenBb_0"}, 2},
        {"QTY02(BB1)", 6, {"grdLeistungsdatenBb_0", "txtAnzahlDurchgeführteLeistungenBb_0"}, 1},
        {"QTY02(BB3)", 6, {"grdLeistungsdatenBb_0", "txtAnzahlDurchgeführteLeistungenBb_0"}, 3},
        {"PRC02(Bb3)", 6, {"txtVersionsNummer"}, 3},
        {"FTX04(NameKTLBlattB3)", 6, {"rtfEingabe_3"}, 3},
        {"FTX04(NAMEKTLBLATTB3)", 6, {"rtfEingabe_3"}, 3},
        {"CIN09(ETL)", 8, {"txtIKVerlegung"}, 0},
        {"PNA27", 8, {"txtIKVerlegung"}, 0},
        {"", 8, {}, 0},
        {"XYZ99", 8, {}, 0}};
    for (const auto& f : fälle) {
        const quarzel03::Fehlerposition p = quarzel03::FehlerpositionSuchen(QString::fromUtf8(f.tag));
        EXPECT_EQ(p.seite, f.seite) << f.tag;
        EXPECT_EQ(p.steuerelemente, f.steuerelemente) << f.tag;
        EXPECT_EQ(p.teil, f.teil) << f.tag;
    }
}

TEST_F(Quarzel03, EinFehlerImTeilZweiZeigtTeilZweiUndBehältTeilEins)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("MEDR03-2115A")));
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Ändern"));
    // The new version is typed while part 1 is on the screen and is not yet in the store. Looking
    // up an error of part 2 switches the part, so the switch has to save the shown part first;
    // LeistungsdatenVersionen[1] holding "09" proves it.
    ui->txtVersionsNummer->setText(QStringLiteral("09"));
    const Variant r = form->SteuerElementeSegment(QStringLiteral("CLI02(BB2)"));
    EXPECT_EQ(r.asArray().upperBound(), 2);
    // The option buttons count from 0 and the parts from 1, so optBb_1 belongs to part 2.
    EXPECT_TRUE(ui->optBb_1->Value());
    EXPECT_EQ(form->LeistungsdatenTeil, 2);
    EXPECT_EQ(form->LeistungsdatenVersionen[1], QStringLiteral("09"));
    EXPECT_EQ(ui->grdLeistungsdatenBb_0->TextMatrix(3, 1), QStringLiteral("C05-"));
    this->schließen();
}

TEST_F(Quarzel03, TeilwechselBehaltenÄnderungenUndFettschrift)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    auto* grid = ui->grdLeistungsdatenBb_0;
    // A row with a text of a bold and a plain line.
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("B023"));
    ui->txtLfndNummerLeistungBb_0->setText(QStringLiteral("1"));
    ui->txtAnzahlDurchgeführteLeistungenBb_0->setText(QStringLiteral("12"));
    // The third argument is the format of the line, "F" for bold and "B" for plain. These letters
    // also stand in the store's formate and in element 5 of the 4FTXT segments, which lets the
    // test follow one bold line through all three places.
    Quarzel::ProtokollZeileAnhängen(ui->rtfEingabe_3, QStringLiteral("fette Zeile"), QStringLiteral("F"));
    Quarzel::ProtokollZeileAnhängen(ui->rtfEingabe_3, QStringLiteral("normale Zeile"), QStringLiteral("B"));
    // The take-over writes the editor into the first free row, here row 1, and stores the box's
    // lines with their formats under the same row of the shown part.
    ui->cmdLeiustungsdatenBb_0->click();
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("B023"));
    EXPECT_EQ(form->LeistungsdatenTexte[1].zeilen[1].formate.mid(0, 2), (QStringList {"F", "B"}));
    // Part 2 and back: the row, its text and its bold line are kept.
    ui->optBb_1->click();
    // Part 2 of a new report is empty, so the shared grid must be cleared on the switch. A
    // leftover "B023" here would be saved into part 2 later.
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    ui->optBb_0->click();
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("B023"));
    // The row is set before the handler is called because the handler loads the current row into
    // the editor. It is called directly, as setting the row in code is not a click.
    grid->setRow(1);
    form->grdLeistungsdatenBb_Click();
    EXPECT_TRUE(ui->rtfEingabe_3->Text().contains(QStringLiteral("fette Zeile")));
    // The formats are now read out of the box again and not taken over from the store. The bold
    // line has thus gone from the store to the box and back, and a loss on either way would show
    // in the next expectation.
    form->ZeilentextSichern(1, 1);
    EXPECT_EQ(form->LeistungsdatenTexte[1].zeilen[1].formate.mid(0, 2), (QStringList {"F", "B"}));
    const Variant s = form->FormfelderAuslesen();
    const QList<QStringList> ftx = alle(s, QStringLiteral("4FTXT"));
    bool fett = false;
    for (const QStringList& z : ftx)
        fett = fett || (z.value(7) == QLatin1String("fette Zeile") && z.value(5) == QLatin1String("F"));
    EXPECT_TRUE(fett) << gliederung(s).toStdString();
    this->schließen();
}

// On a click the grid already stands on the new row, so the dialog has to remember the row it
// loaded last and save the box's text there before loading the next one. The filled code field is
// the sign that the box belongs to a row being edited. Without this test of the code field, a text
// merely looked at would replace the stored explanation.
TEST_F(Quarzel03, ZeilenwechselOhneCodeBehältDenTextDerZeile)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    auto* grid = ui->grdLeistungsdatenBb_0;
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("B023"));
    ui->rtfEingabe_3->setText(QStringLiteral("Erläuterung der ersten Zeile"));
    ui->cmdLeiustungsdatenBb_0->click();
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("C05-"));
    ui->rtfEingabe_3->setText(QStringLiteral("Erläuterung der zweiten Zeile"));
    ui->cmdLeiustungsdatenBb_0->click();
    grid->setRow(1);
    form->grdLeistungsdatenBb_Click();
    // The code field emptied, another text in the box, then another row clicked: row 1 keeps
    // its stored explanation.
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QString());
    ui->rtfEingabe_3->setText(QStringLiteral("nur angesehen"));
    grid->setRow(2);
    form->grdLeistungsdatenBb_Click();
    EXPECT_EQ(form->LeistungsdatenTexte[1].zeilen[1].texte.value(0), QStringLiteral("Erläuterung der ersten Zeile"));
    EXPECT_EQ(ui->rtfEingabe_3->Text().trimmed(), QStringLiteral("Erläuterung der zweiten Zeile"));
    // With the code field filled the box's text is the row's edit and is kept.
    ui->rtfEingabe_3->setText(QStringLiteral("geänderte zweite Zeile"));
    grid->setRow(1);
    form->grdLeistungsdatenBb_Click();
    EXPECT_EQ(form->LeistungsdatenTexte[1].zeilen[2].texte.value(0), QStringLiteral("geänderte zweite Zeile"));
    this->schließen();
}

TEST_F(Quarzel03, EinVollesGitterNimmtKeineZeileUndKeinenText)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    auto* grid = ui->grdLeistungsdatenBb_0;
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 1, QStringLiteral("K010"));
    // The cells were set directly in the grid and have bypassed the store. Saving part 1 brings
    // both to the same state, so the grid and the store are full alike when the take-over looks
    // for a free row.
    form->LeistungsdatenTeilSichern(1);
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("L051"));
    ui->rtfEingabe_3->setText(QStringLiteral("darf nirgends landen"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdLeiustungsdatenBb_0->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("die maximale Zeilenzahl wurde erreicht.")});
    // With no free row left, a row number of 0 would put the new code into the heading. The
    // heading is checked for that, and the loop below makes sure that the explanation didn't land
    // in any stored row either.
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Durchgeführte Maßnahme"));
    for (int r = 1; r <= quarzel03::KTLZeilenHöchstens; ++r)
        EXPECT_FALSE(form->LeistungsdatenTexte[1].zeilen[r].texte.join(QString()).contains(QStringLiteral("nirgends")));
    this->schließen();
}

TEST_F(Quarzel03, DieGrenzenDerBlätterWerdenBeimSpeichernGemeldet)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    ui->lblVersion->setCaption(QStringLiteral("V15A"));
    // LayoutAnwenden follows the version in the caption, so the caption has to be set first. The
    // limits tested here are those of the V15A layout.
    form->LayoutAnwenden(true);
    for (int i = 0; i < 100; ++i)
        Quarzel::ProtokollZeileAnhängen(ui->rtfEingabe_6, QStringLiteral("Zeile %1").arg(i + 1), QStringLiteral("B"));
    // Each text is one line over its limit: 12 against 11 for a service, 100 against 99 for the
    // epicrisis. The service text stands in the box and was never taken over, yet it is reported
    // for row 1, the row being worked on. Both findings come in one message, which is why one OK
    // is enough.
    for (int i = 0; i < 12; ++i)
        Quarzel::ProtokollZeileAnhängen(ui->rtfEingabe_3, QStringLiteral("Text %1").arg(i + 1), QStringLiteral("B"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->ObjektPrüfen());
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Die Nachricht kann nicht gespeichert werden:\nDer Text der Leistung in Zeile 1 hat "
                           "mehr als 11 Zeilen.\nDie Epikrise hat mehr als 99 Zeilen.")});
    this->schließen();
}

TEST_F(Quarzel03, ZuLangeTeileWerdenBeimLesenGemeldet)
{
    // A received report beyond the limits: 26 rows in part 1, 12 lines in a row, 101
    // explanation lines in part 2.
    Variant s(SafeArray::of({Variant::null()}));
    // Builds one segment with elements 0 to n. All are set to an empty text first, so that an
    // element the test doesn't name reads as empty text and not as an unset value. Key and tag
    // fill 0 and 1, and the pairs set further elements by position: {2, "21"} in the BGM segment
    // is the reason.
    const auto seg = [](const char* k, const char* t, int n, std::initializer_list<std::pair<int, QString>> w) {
        SafeArray a(0, n);
        for (int i = 0; i <= n; ++i)
            a(i) = Variant(QString());
        a(0) = Variant(QString::fromUtf8(k));
        a(1) = Variant(QString::fromUtf8(t));
        for (const auto& [i, v] : w)
            a(i) = Variant(v);
        return Variant(a);
    };
    s.array().append(seg("4BGM", "BGM", 5, {{2, "21"}}));
    // A group is an array whose element 0 is null, with segments or further groups behind it,
    // whereas a segment has its key in element 0. Reading tells the two apart by this, so the null
    // has to stay in front.
    Variant teil1(SafeArray::of({Variant::null(), seg("4PRB1", "PRC", 3, {{2, "Bb1"}, {3, "01"}})}));
    for (int r = 0; r < 26; ++r) {
        Variant u(SafeArray::of({Variant::null(), seg("4CKTL", "CLI", 6, {{5, QStringLiteral("A%1").arg(r)}})}));
        // The first row gets 12 lines and the other 25 get one each, so the limit on lines is
        // exceeded in a single place and gives a single entry in NichtÜbernommen.
        for (int t = 0; t < (r == 0 ? 12 : 1); ++t)
            u.array().append(seg("4FTXT", "FTX", 13, {{5, "B"}, {7, QStringLiteral("T%1").arg(t)}}));
        teil1.array().append(u);
    }
    s.array().append(teil1);
    Variant teil2(SafeArray::of({Variant::null(), seg("4PRB2", "PRC", 3, {{2, "Bb2"}, {3, "01"}})}));
    for (int i = 0; i < 101; ++i)
        teil2.array().append(seg("4FTXT", "FTX", 13, {{5, "B"}, {7, QStringLiteral("E%1").arg(i)}}));
    s.array().append(teil2);
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    form->ObjektInitialisieren();
    form->FormfelderFüllen(s);
    // Rows count from 1 and the codes from 0, so "A24" is the last row kept, in place 25, and
    // "A25" is the one left out. The first lines are checked too, because an overflow must not
    // shift or overwrite what came before. NichtÜbernommen then holds three entries, one for each
    // exceeded limit.
    EXPECT_EQ(form->LeistungsdatenTexte[1].zeilen[25].code, QStringLiteral("A24"));
    EXPECT_EQ(form->LeistungsdatenTexte[1].zeilen[1].texte[0], QStringLiteral("T0"));
    EXPECT_EQ(form->LeistungsdatenTexte[2].texte[0], QStringLiteral("E0"));
    EXPECT_EQ(form->NichtÜbernommen.size(), 3) << form->NichtÜbernommen.join(QLatin1Char('\n')).toStdString();
    this->schließen();
}

TEST_F(Quarzel03, DieEbeneDerVersionFolgtDerUhr)
{
    // The clock is replaced before the dialog opens, so that whatever it asks for the date while
    // starting already gets the fixed one. Version and date decide together: "03" on sheet 1 gives
    // V8A in March 2026 but no layout version in June 2014.
    quarzel03::frmDialog::Uhr = [] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); };
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    ui->txtVersionsnummerBL1->setText(QStringLiteral("03"));
    EXPECT_EQ(ui->lblVersion->Caption(), QStringLiteral("V8A"));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(9));
    EXPECT_FALSE(ui->txtAufnahmegewichtBL1->isHidden());
    EXPECT_FALSE(ui->cmbAuswahl_20->isHidden()); // "03" shows DMP
    EXPECT_TRUE(ui->cmbAuswahl_17->isHidden());
    ui->txtVersionsnummerBL1->setText(QStringLiteral("02"));
    EXPECT_TRUE(ui->cmbAuswahl_20->isHidden());
    EXPECT_FALSE(ui->cmbAuswahl_17->isHidden());
    this->schließen();

    quarzel03::frmDialog::Uhr = [] { return QDateTime(QDate(2014, 6, 1), QTime(9, 0)); };
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    ui->txtVersionsnummerBL1->setText(QStringLiteral("03"));
    // Before 2015 only "04" switches; then the 2015 layout.
    EXPECT_TRUE(ui->lblVersion->isHidden());
    ui->txtVersionsnummerBL1->setText(QStringLiteral("04"));
    EXPECT_EQ(ui->lblVersion->Caption(), QStringLiteral("V15A"));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(9));
    EXPECT_TRUE(ui->txtAufnahmegewichtBL1->isHidden());
    EXPECT_FALSE(ui->cmbAuswahl_23->isHidden());
    this->schließen();
}

TEST_F(Quarzel03, DieVersionenDerBlätterWerdenEinmalAngepasst)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("MEDR03-2115A")));
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Ändern"));
    const QString frage
        = QStringLiteral("Sollen die Versionen der Blätter auf den Entlassbericht 2015 angepasst werden?");
    meldungen.clear();
    // A single reply is queued although two version boxes are changed. Agreeing sets the sheets as
    // a whole and replaces what was typed: "04" for the two sheet 1 versions and "01" for B2A. The
    // dialog's own changes to these boxes must not raise the question again, and a count of
    // exactly 1 proves that.
    antworten = {A::Ja};
    ui->txtVersionsNummerB2A->setText(QStringLiteral("02"));
    ui->txtVersionsnummerBL1->setText(QStringLiteral("03"));
    EXPECT_EQ(meldungen.count(frage), 1);
    EXPECT_EQ(ui->txtVersionsnummerBL1->Text(), QStringLiteral("04"));
    EXPECT_EQ(ui->txtVersionsnummerB1a->Text(), QStringLiteral("04"));
    EXPECT_EQ(ui->txtVersionsNummerB2A->Text(), QStringLiteral("01"));
    this->schließen();
}

TEST_F(Quarzel03, KatalogsuchenNehmenDenGetipptenTextWörtlich)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    const QString ktl = QStringLiteral("KTS_3014_KTL_Codes");
    // In an SQL LIKE pattern "%" and "_" match any text and any one character, and a quote ends a
    // literal. Taken as typed, each finds just the one key that contains it. If "%" worked as a
    // wildcard, the whole catalogue would come back, which has at least 12 entries, as the empty
    // search text further down shows.
    EXPECT_EQ(form->KatalogSuchen(QStringLiteral("%"), ktl), (QStringList {"P10%; Prozent-Schlüssel der Prüfung"}));
    EXPECT_EQ(form->KatalogSuchen(QStringLiteral("_"), ktl), (QStringList {"P1_0; Unterstrich-Schlüssel der Prüfung"}));
    EXPECT_EQ(form->KatalogSuchen(QStringLiteral("'"), ktl), (QStringList {"P'10; Hochkomma-Schlüssel der Prüfung"}));
    EXPECT_EQ(form->KatalogSuchen(QStringLiteral("A01"), ktl).size(), 2);
    EXPECT_GE(form->KatalogSuchen(QString(), ktl).size(), 12);
    EXPECT_TRUE(form->KatalogSuchen(QStringLiteral("A01"), QStringLiteral("GIBT' ES NICHT")).isEmpty());
    // Enter on three characters appends "-" and takes the text into the empty box.
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("A01"));
    int enter = 13;
    form->txtDurchgeführteMaßnahmeBb_KeyPress(enter);
    // The codes have four places, so three typed characters are completed to "A01-" before the
    // look-up. That makes the search exact, although the text "A01" by itself finds two entries.
    EXPECT_EQ(ui->txtDurchgeführteMaßnahmeBb_0->Text(), QStringLiteral("A01-"));
    EXPECT_EQ(ui->rtfEingabe_3->Text().trimmed(), QStringLiteral("Ärztliche Beratung"));
    // A box with text is replaced only after Yes.
    ui->rtfEingabe_3->setText(QStringLiteral("eigener Text"));
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("B023"));
    // With No the user's own text has to stay, even though the code was found. The same call is
    // then repeated with Yes to show that the reply makes the difference and not the key.
    antworten = {A::Nein};
    form->txtDurchgeführteMaßnahmeBb_KeyPress(enter);
    EXPECT_EQ(ui->rtfEingabe_3->Text().trimmed(), QStringLiteral("eigener Text"));
    antworten = {A::Ja};
    form->txtDurchgeführteMaßnahmeBb_KeyPress(enter);
    EXPECT_EQ(ui->rtfEingabe_3->Text().trimmed(), QStringLiteral("Physiotherapie einzeln"));
    // Four characters of an occupational group are looked up exactly.
    ui->txtBerufsgruppeBL1_0->setText(QStringLiteral("7211"));
    form->txtBerufsgruppeBL1_KeyPress(enter);
    EXPECT_EQ(ui->txtBerufsgruppeTextBL1->Text(), QStringLiteral("Bürokaufleute"));
    this->schließen();
}

TEST_F(Quarzel03, EineKlinikIKMitHochkommaFindetNichtsUndStörtNichts)
{
    neu(QStringLiteral("04"));
    ASSERT_TRUE(form);
    // The quote goes into the look-up of the clinic by its IK. It must find nothing and leave the
    // display empty, and the following search with a plain IK shows that later look-ups still
    // work.
    ui->txtIKKlinik->setText(QStringLiteral("51091'345"));
    form->BehandlungsstätteAnzeigen();
    EXPECT_TRUE(ui->txtBehandlungsstätte->Text().isEmpty());
    ui->txtIKKlinik->setText(QStringLiteral("510912345"));
    form->BehandlungsstätteAnzeigen();
    EXPECT_EQ(ui->txtBehandlungsstätte->Text(), QStringLiteral("Rehaklinik Am Kurpark"));
    this->schließen();
}

TEST_F(Quarzel03, EinKindNachDemLesenBekommtEineNeueZeile)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("MEDR03-2115A")));
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Ändern"));
    ui->txtKND_0->setText(QStringLiteral("Brenner"));
    ui->txtKND_1->setText(QStringLiteral("Mia"));
    // The two children read from the message fill rows 1 and 2, so the take-over has to go on at
    // row 3. Starting from row 1 would overwrite a child that was read, and the message would hold
    // two 4KND instead of three.
    ui->cmdKNDÜbernehmen->click();
    EXPECT_EQ(ui->grdKND->TextMatrix(2, 2), QStringLiteral("Paul"));
    EXPECT_EQ(ui->grdKND->TextMatrix(3, 2), QStringLiteral("Mia"));
    EXPECT_EQ(alle(form->FormfelderAuslesen(), QStringLiteral("4KND")).size(), 3);
    this->schließen();
}

TEST_F(Quarzel03, NichtÜbernommeneZeilenGehenBeimSpeichernNichtVerloren)
{
    const auto d = demo();
    const qint32 nr = d.nummer(QStringLiteral("MEDR03-04a"));
    öffnen(nr);
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Ändern"));
    // The diagnosis is typed but its take-over button is not pressed. A read-out for comparison
    // gives the two stored diagnoses and leaves the box filled; the save takes the typed one
    // along, and the stored message then holds three. The two paths must stay apart, because a
    // snapshot that took the row over would change the form.
    ui->txtEntlassdiagnose->setText(QStringLiteral("I10.0"));
    // A snapshot changes nothing.
    EXPECT_EQ(alle(form->FormfelderAuslesen(), QStringLiteral("4CIDI")).size(), 2);
    EXPECT_EQ(ui->txtEntlassdiagnose->Text(), QStringLiteral("I10.0"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(alle(gelesen(nr, "Segmente"), QStringLiteral("4CIDI")).size(), 3);
    this->schließen();
}

} // namespace

namespace
{

TEST_F(Quarzel03, AnwesenheitenWerdenGeändertUndGelöscht)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("MEDR03-04a")));
    ASSERT_TRUE(form);
    knopf(QStringLiteral("Ändern"));
    auto* grid = ui->grdANW;
    // The row is loaded into the boxes by its "Ändern", and the following take-over writes it back
    // to the same place. Rows() staying at 3, the heading and two rows, shows that no new row was
    // added.
    grid->setRow(2);
    ui->cmdANWÄndern->click();
    EXPECT_EQ(ui->txtANW_0->Text(), QStringLiteral("20260301"));
    EXPECT_EQ(ui->txtAnzeigeDatum_11->Text(), QStringLiteral("01. März 2026"));
    ui->txtANW_1->setText(QStringLiteral("20260310"));
    ui->cmdANWÜbernehmen->click();
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("20260310"));
    EXPECT_EQ(grid->Rows(), 3);
    grid->setRow(1);
    // Deleting works on the selection as well as on the current row, so both are set to row 1. Row
    // 2 then moves up, and its start date is found in row 1.
    grid->setSelStartRow(1);
    ui->cmdANWLöschen->click();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("20260301"));
    // Deleting the last remaining row empties it but keeps it: Rows() stays at 2 and the heading
    // in row 0 is untouched. Code that fills the grid can therefore count on row 1 being there.
    ui->cmdANWLöschen->click();
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QString());
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Von-Datum"));
    this->schließen();
}

TEST_F(Quarzel03, EineSucheZeigtDasSchlüsselverzeichnisUndÜbernimmtDenSchlüssel)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QStringLiteral("B0"));
    int enter = 13;
    form->txtDurchgeführteMaßnahmeBb_KeyPress(enter);
    ASSERT_FALSE(ui->frmSchlüssel->isHidden());
    ASSERT_EQ(ui->lstSchlüsselverzeichnis->ListCount(), 2);
    // "B0" fits two codes, so the choice is left to the user in the list. List entries count from
    // 0, and index 1 is the second, "B023". The index is set before the handler runs, since the
    // handler takes over the selected entry and then hides the frame.
    ui->lstSchlüsselverzeichnis->setListIndex(1);
    form->lstSchlüsselverzeichnis_Click();
    EXPECT_EQ(ui->txtDurchgeführteMaßnahmeBb_0->Text(), QStringLiteral("B023"));
    EXPECT_TRUE(ui->frmSchlüssel->isHidden());
    // A search without result keeps the frame hidden.
    ui->txtBerufsgruppeBL1_0->setText(QStringLiteral("99"));
    form->txtBerufsgruppeBL1_KeyPress(enter);
    EXPECT_TRUE(ui->frmSchlüssel->isHidden());
    this->schließen();
}

} // namespace

namespace
{

// Enter in a date box turns a short entry into "dd. mm. yyyy", which the stored field takes;
// the living donor's birth date takes only a complete date; the empty discharge time takes the
// current time, a typed time stays.
TEST_F(Quarzel03, EnterInDenDatumsfeldern)
{
    neu(QStringLiteral("04"));
    ASSERT_TRUE(form);
    const QDate morgen = QDate::currentDate().addDays(1);
    // Raises the key event of the box itself, so the handlers connected to it run just as they do
    // for a key pressed by the user. Other tests call the form's KeyPress method directly and
    // would not notice a missing connection.
    const auto enter = [](platform::ui::TextBox* box, const QString& text) {
        box->setText(text);
        int taste = platform::ui::KeyCode::Return;
        box->raiseKeyPress(taste);
    };
    enter(ui->txtAnzeigeDatum_6, QStringLiteral("T+1"));
    EXPECT_EQ(ui->txtAnzeigeDatum_6->Text(), morgen.toString(QStringLiteral("dd. MM. yyyy")));
    EXPECT_EQ(ui->txtAufnahmeDatum->Text(), morgen.toString(QStringLiteral("yyyyMMdd")));
    enter(ui->txtAnzeigeDatum_16, QStringLiteral("T+1"));
    EXPECT_EQ(ui->txtAnzeigeDatum_16->Text(), QStringLiteral("T+1"));
    enter(ui->txtAnzeigeDatum_16, QStringLiteral("14.03.1960"));
    EXPECT_EQ(ui->txtLBS_6->Text(), QStringLiteral("19600314"));
    // The time filled in depends on the moment of the run, so the test does not fix it. It checks
    // that the display is a valid hh:mm and that the stored field holds the same time without the
    // colon, as "14:30" gives "1430".
    enter(ui->txtAnzeigeDatum_8, QString());
    const QTime zeit = QTime::fromString(ui->txtAnzeigeDatum_8->Text(), QStringLiteral("hh:mm"));
    ASSERT_TRUE(zeit.isValid()) << ui->txtAnzeigeDatum_8->Text().toStdString();
    EXPECT_EQ(ui->txtEntlassungsuhrzeit->Text(), zeit.toString(QStringLiteral("hhmm")));
    enter(ui->txtAnzeigeDatum_8, QStringLiteral("14:30"));
    EXPECT_EQ(ui->txtEntlassungsuhrzeit->Text(), QStringLiteral("1430"));
    this->schließen();
}

// Closing warns of an unchecked report in the status "R" only; a report changed since its check
// (status "M") closes without the warning.
TEST_F(Quarzel03, SchließenWarntNurImStatusR)
{
    const QString ungeprüft = QStringLiteral("Achtung: Diese Nachricht wurde nicht geprüft und wird somit nicht\r\n"
                                             "bei der Abgrenzung mit berücksichtigt !!\r\n\r\n"
                                             "Möchten Sie diese Nachricht dennoch schließen?");
    öffnen(demo().nummer(QStringLiteral("MEDR03-04a")));
    ASSERT_TRUE(form);
    // The status is set directly in the shared message header, which the dialog consults when it
    // is closed. The refused close leaves the form usable, so the same report can be closed again
    // with status "M".
    N::Kopf.NachrichtStatus = QStringLiteral("R");
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->close()) << "No keeps the report open";
    EXPECT_EQ(meldungen, QStringList {ungeprüft});
    N::Kopf.NachrichtStatus = QStringLiteral("M");
    meldungen.clear();
    antworten.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// The report's note: the toolbar shows the note frame, and the mouse over the note picture shows
// the note and the system messages in the hint.
TEST_F(Quarzel03, NotizUndSystemmeldungenImHinweis)
{
    öffnen(demo().nummer(QStringLiteral("MEDR03-04a")));
    ASSERT_TRUE(form);
    knopf(QStringLiteral("BearbeitungsStatus"));
    // isVisibleTo(form) tells whether a control would be seen if the form were, so the check holds
    // in a headless run where the form itself may not be on the screen.
    EXPECT_TRUE(ui->frmBearbeitungsStatus->isVisibleTo(form));
    ui->txtBearbeitungsStatus->setText(QStringLiteral("Rückruf erbeten"));
    ui->txtSystemMeldungen->setText(QStringLiteral("Geprüft"));
    Q_EMIT ui->imgNotizVorhanden->MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(ui->lblHinweisText->isVisibleTo(form));
    EXPECT_EQ(ui->lblHinweisText->Caption(), QStringLiteral("Rückruf erbeten\r\nGeprüft"));
    ui->txtBearbeitungsStatus->setText(QString());
    Q_EMIT ui->imgNotizVorhanden->MouseMove(0, 0, 0, 0);
    // With an empty note the system message stands alone. The line break belongs between two texts
    // and must not be left over in front of one.
    EXPECT_EQ(ui->lblHinweisText->Caption(), QStringLiteral("Geprüft"));
    this->schließen();
}

// The three lines of a diagnosis text hold 40 characters each; typing the fortieth character of
// line 1 or 2 moves on to the next line, line 3 keeps the focus.
TEST_F(Quarzel03, DiagnosetextZeilenFassenVierzigZeichenUndRückenWeiter)
{
    neu(QStringLiteral("21"));
    // Focus moves just within a visible, active window, so the form is shown, the tab with the
    // three lines is brought forward and the pending events are handled before anything is typed.
    form->show();
    form->activateWindow();
    ui->sstBenutzer->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // A text box may hand the focus to an inner widget, so the focus counts as its own when it
    // lies on the box or on one of its descendants.
    auto imFokus = [this](QWidget* w) {
        QWidget* f = form->focusWidget();
        return f == w || w->isAncestorOf(f);
    };
    const QString zeile(45, QLatin1Char('x'));
    messagetest::tippen(ui->txtDiagnoseTextB1X_0, zeile);
    EXPECT_EQ(ui->txtDiagnoseTextB1X_0->Text(), zeile.left(40));
    EXPECT_TRUE(imFokus(ui->txtDiagnoseTextB1X_1));
    messagetest::tippen(ui->txtDiagnoseTextB1X_1, zeile.left(39));
    EXPECT_TRUE(imFokus(ui->txtDiagnoseTextB1X_1)) << "39 characters stay on line 2";
    messagetest::tippen(ui->txtDiagnoseTextB1X_1, zeile);
    EXPECT_EQ(ui->txtDiagnoseTextB1X_1->Text(), zeile.left(40));
    EXPECT_TRUE(imFokus(ui->txtDiagnoseTextB1X_2));
    messagetest::tippen(ui->txtDiagnoseTextB1X_2, zeile);
    EXPECT_EQ(ui->txtDiagnoseTextB1X_2->Text(), zeile.left(40));
    EXPECT_TRUE(imFokus(ui->txtDiagnoseTextB1X_2));
}

// A double-click on a measure row copies its text for a further row: the take-over adds a row and
// leaves the clicked one as it was. A performance row without its qualifier loads nothing.
TEST_F(Quarzel03, DoppelklickAufMaßnahmeUndLeistungsbeurteilung)
{
    neu(QStringLiteral("21"));
    ui->txtDurchgeführteMaßnahme->setText(QStringLiteral("Physiotherapie"));
    ui->cmdDurchgeführteMaßnahme->click();
    ASSERT_EQ(ui->grdDurchgeführteMaßnahme->TextMatrix(1, 1), QStringLiteral("Physiotherapie"));
    ui->grdDurchgeführteMaßnahme->setRow(1);
    Q_EMIT ui->grdDurchgeführteMaßnahme->DblClick();
    EXPECT_EQ(ui->txtDurchgeführteMaßnahme->Text(), QStringLiteral("Physiotherapie"));
    ui->txtDurchgeführteMaßnahme->setText(QStringLiteral("Ergotherapie"));
    ui->cmdDurchgeführteMaßnahme->click();
    EXPECT_EQ(ui->grdDurchgeführteMaßnahme->TextMatrix(1, 1), QStringLiteral("Physiotherapie"));
    EXPECT_EQ(ui->grdDurchgeführteMaßnahme->TextMatrix(2, 1), QStringLiteral("Ergotherapie"));

    ui->grdDiagnoseB1a->setTextMatrix(1, 1, QStringLiteral("1; 6 Stunden und mehr"));
    ui->grdDiagnoseB1a->setTextMatrix(1, 2, QString());
    ui->grdDiagnoseB1a->setRow(1);
    ASSERT_GT(ui->cmbAuswahl_13->count(), 1);
    // The qualifier combo is moved off its first entry so that a reset would be noticed. The row
    // has a performance key but no qualifier, and the double-click must leave both combos and the
    // button's caption as they were.
    ui->cmbAuswahl_13->setCurrentIndex(1);
    const int leistung = ui->cmbAuswahl_12->currentIndex();
    const int kennzeichner = ui->cmbAuswahl_13->currentIndex();
    const QString knopf = ui->cmdLeistungsbeurteilungB1a->Caption();
    Q_EMIT ui->grdDiagnoseB1a->DblClick();
    EXPECT_EQ(ui->cmbAuswahl_12->currentIndex(), leistung);
    EXPECT_EQ(ui->cmbAuswahl_13->currentIndex(), kennzeichner);
    EXPECT_EQ(ui->cmdLeistungsbeurteilungB1a->Caption(), knopf);
}

TEST_F(Quarzel03, DasKlinikinterneKennzeichenIstPflicht)
{
    neu(QStringLiteral("04"));
    ASSERT_TRUE(form);
    // The other entries are filled so that the clinic's internal number is the one thing missing.
    // The expected list then holds a single message, and one OK answers it.
    ui->txtIKAbsender->setText(QStringLiteral("510912345"));
    ui->txtIKEmpfänger->setText(QStringLiteral("980000004"));
    ui->txtIKKostenträger->setText(QStringLiteral("980000004"));
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("10"));
    ui->txtKlinikinternesKZ->setText(QString());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->ObjektPrüfenExtern(false, false);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Das Feld : 'klinikinternes KZ' muß gefüllt werden bevor die Nachricht geprüft und "
                                    "gespeichert werden kann.")});
    this->schließen();
}

} // namespace

namespace
{

TEST_F(Quarzel03, DieStartparameterGebenFälleUndAnlass)
{
    // " -A 20" separates the reason by a blank where neu() uses a colon, and both forms have to be
    // understood. The two case numbers differ in a single letter of their switch, -FKH for FallNr
    // and -FKK for FallNrKK, so the test gives both at once to show they aren't mixed up.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -FKH1234 -FKK77 -A 20"));
    ASSERT_TRUE(form);
    EXPECT_EQ(N::Kopf.FallNr, 1234);
    EXPECT_EQ(N::Kopf.FallNrKK, 77);
    EXPECT_EQ(ui->txtAnlassNachricht->Text(), QStringLiteral("20"));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(7));
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(8));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(2));
    EXPECT_EQ(form->AnlassHilfeSeite(), QStringLiteral("Quarzel03-20.htm"));
    this->schließen();
}

} // namespace

namespace
{

TEST_F(Quarzel03, NurTeileMitInhaltGebenEinenKTLBlock)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    ui->optBb_1->click();
    // The text is entered while part 2 is shown, and switching back to part 1 moves it into the
    // store. A 4FTXT line takes 70 characters, so 150 are split into 70, 70 and 10. Parts 1 and 3
    // are empty and must give no group at all.
    ui->rtfEingabe_4->setText(QString(150, QLatin1Char('x')));
    ui->optBb_0->click();
    const Variant s = form->FormfelderAuslesen();
    const QString g = gliederung(s);
    EXPECT_FALSE(g.contains(QStringLiteral("4PRB1")));
    EXPECT_FALSE(g.contains(QStringLiteral("4PRB3")));
    EXPECT_TRUE(g.contains(QStringLiteral("[4PRB2 4FTXT 4FTXT 4FTXT]"))) << g.toStdString();
    QList<int> längen;
    bool imTeil = false;
    // Walks along the flat list and starts collecting after 4PRB2. The first segment that is not a
    // 4FTXT ends the part, so texts of later groups do not get into the lengths.
    for (const QStringList& z : flach(s)) {
        if (z.value(0) == QLatin1String("4PRB2"))
            imTeil = true;
        else if (imTeil && z.value(0) == QLatin1String("4FTXT"))
            längen << int(z.value(7).size());
        else if (imTeil)
            break;
    }
    EXPECT_EQ(längen, (QList<int> {70, 70, 10}));
    // A part whose only content is a row with a KTL code.
    form->LeistungsdatenTexte[3].zeilen[1].code = QStringLiteral("K010");
    EXPECT_TRUE(gliederung(form->FormfelderAuslesen()).contains(QStringLiteral("[4PRB3 [4CKTL]]")));
    this->schließen();
}

TEST_F(Quarzel03, EinKennzeichnerLädtSeineLeistungsbeurteilungen)
{
    neu(QStringLiteral("21"));
    ASSERT_TRUE(form);
    int c05 = -1;
    for (int i = 0; i < ui->cmbAuswahl_13->count(); ++i)
        if (ui->cmbAuswahl_13->itemText(i).startsWith(QStringLiteral("C05; ")))
            c05 = i;
    // -1 means that "C05" is missing and 0 is the empty first entry, so a usable index has to be
    // greater than 0.
    ASSERT_GT(c05, 0);
    // Only the Kennzeichner of "C" stand in the list.
    for (int i = 1; i < ui->cmbAuswahl_13->count(); ++i)
        EXPECT_TRUE(ui->cmbAuswahl_13->itemText(i).startsWith(QLatin1Char('C')));
    ui->cmbAuswahl_13->setCurrentIndex(c05);
    form->cmbAuswahl_Click(13);
    EXPECT_EQ(ui->txtKennzeichnerB1a->Text(), QStringLiteral("C05"));
    // The list holds an empty entry and three performance keys, so key 3 is at index 3. Choosing
    // the empty qualifier afterwards clears the stored key but leaves the four entries in place.
    EXPECT_EQ(ui->cmbAuswahl_12->count(), 4);
    EXPECT_EQ(ui->cmbAuswahl_12->itemText(3), QStringLiteral("3; unter 3 Stunden"));
    ui->cmbAuswahl_13->setCurrentIndex(0);
    form->cmbAuswahl_Click(13);
    EXPECT_TRUE(ui->txtKennzeichnerB1a->Text().isEmpty());
    EXPECT_EQ(ui->cmbAuswahl_12->count(), 4);
    this->schließen();
}

} // namespace

namespace
{

TEST_F(Quarzel03, AnwesenheitUndLebendspenderKommenUnterBeidenNamenAn)
{
    const auto seg = [](const char* k, const char* t, int n, std::initializer_list<std::pair<int, QString>> w) {
        SafeArray a(0, n);
        for (int i = 0; i <= n; ++i)
            a(i) = Variant(QString());
        a(0) = Variant(QString::fromUtf8(k));
        a(1) = Variant(QString::fromUtf8(t));
        for (const auto& [i, v] : w)
            a(i) = Variant(v);
        return Variant(a);
    };
    // The same content arrives once under "ANW" and "4LBS" and once under "rxANW" and "rxLBS".
    // Reading takes both, while the read-out uses the rx names in either case, so a message read
    // under the older keys is written with the others. The second attendance has no end date and
    // must still get its own row.
    for (const auto& [anw, lbs] : {std::pair {"ANW", "4LBS"}, std::pair {"rxANW", "rxLBS"}}) {
        SCOPED_TRACE(anw);
        neu(QStringLiteral("04"));
        ASSERT_TRUE(form);
        Variant s(SafeArray::of({Variant::null(),
            seg("4BGM", "BGM", 5, {{2, "04"}}),
            seg(anw, "ANW", 3, {{2, "20260101"}, {3, "20260105"}}),
            seg(anw, "ANW", 3, {{2, "20260110"}}),
            seg(lbs, "LBS", 30, {{5, QStringLiteral("Brenner")}, {8, QStringLiteral("Klaus")}, {10, "19550101"}})}));
        form->ObjektInitialisieren();
        form->FormfelderFüllen(s);
        EXPECT_EQ(ui->grdANW->TextMatrix(2, 0), QStringLiteral("2"));
        EXPECT_EQ(ui->grdANW->TextMatrix(2, 1), QStringLiteral("20260110"));
        EXPECT_EQ(ui->txtLBS_1->Text(), QStringLiteral("Brenner"));
        EXPECT_EQ(ui->txtAnzeigeDatum_16->Text(), QStringLiteral("01. Januar 1955"));
        // Written back under the keys of the XML procedure.
        const QString g = gliederung(form->FormfelderAuslesen());
        EXPECT_TRUE(g.endsWith(QStringLiteral("rxLBS rxANW rxANW"))) << g.toStdString();
        this->schließen();
    }
}

TEST_F(Quarzel03, DerAbschnittEntscheidetWohinBearbeiterUndOrtGehen)
{
    const auto seg = [](const char* k, const char* t, int n, std::initializer_list<std::pair<int, QString>> w) {
        SafeArray a(0, n);
        for (int i = 0; i <= n; ++i)
            a(i) = Variant(QString());
        a(0) = Variant(QString::fromUtf8(k));
        a(1) = Variant(QString::fromUtf8(t));
        for (const auto& [i, v] : w)
            a(i) = Variant(v);
        return Variant(a);
    };
    const auto gruppe = [](std::initializer_list<Variant> l) {
        SafeArray a(0, int(l.size()));
        a(0) = Variant::null();
        int i = 1;
        for (const Variant& v : l)
            a(i++) = v;
        return Variant(a);
    };
    for (const bool mitAufnahme : {false, true}) {
        SCOPED_TRACE(mitAufnahme);
        neu(QStringLiteral("04"));
        ASSERT_TRUE(form);
        // The clerk segment 4CTBE appears under MR, BY and AB, and the place 4ADRO under MT and
        // MS, each with a different text. The key alone can't tell where a value goes; the PNA at
        // the head of the group decides. BY fills the payer's clerk, AB the clerk of the
        // commissioned office, and MT the place of signature. A value from the wrong group would
        // show by its text.
        Variant s(SafeArray::of({Variant::null(),
            seg("4BGM", "BGM", 5, {{2, "04"}}),
            seg("4AGFB", "AGR", 4, {{2, "FB"}, {3, "X"}, {4, "1"}}),
            seg("4RFVN", "RFF", 3, {{2, "ABM"}, {3, "65010101A001"}}),
            gruppe({seg("4PNMR", "PNA", 20, {{2, "MR"}, {6, "510000002"}}),
                seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, QStringLiteral("Empfängerbearbeiter")}})}),
            gruppe({seg("4PNBY", "PNA", 20, {{2, "BY"}, {6, "510000003"}}),
                seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, QStringLiteral("Kassenbearbeiter")}})}),
            gruppe({seg("4PNMT", "PNA", 20, {{2, "MT"}, {6, "510000004"}}),
                seg("4ADRO", "ADR", 11, {{2, "2"}, {5, QStringLiteral("Klinikort")}})}),
            gruppe({seg("4PNMS", "PNA", 20, {{2, "MS"}, {6, "510000001"}}),
                seg("4ADRO", "ADR", 11, {{2, "2"}, {5, QStringLiteral("Absenderort")}})}),
            gruppe({seg("4PNAB", "PNA", 20, {{2, "AB"}, {6, "510000005"}}),
                seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, QStringLiteral("Stellenbearbeiter")}})})}));
        // The second run adds a clinic group with an admission number and a second function
        // segment. The later function "2" replaces "1", and the title names the admission number
        // in place of the insurance number. "X" and "Y" fill the neighbouring elements, so reading
        // the wrong position would give a letter.
        if (mitAufnahme)
            s.array().append(gruppe({seg("4PNMT", "PNA", 20, {{2, "MT"}, {6, "510000004"}}),
                seg("4RFAE", "RFF", 3, {{2, "AEK"}, {3, QStringLiteral("R-77")}}),
                seg("4AGFB", "AGR", 4, {{2, "FB"}, {3, "2"}, {4, "Y"}})}));
        form->ObjektInitialisieren();
        form->FormfelderFüllen(s);
        // The sender's address after the clinic's leaves the place of signature as it was.
        EXPECT_EQ(ui->txtZuordnungBearbeiter->Text(), QStringLiteral("Kassenbearbeiter"));
        EXPECT_EQ(ui->txtZuordnungBearbeiterBeauftragte->Text(), QStringLiteral("Stellenbearbeiter"));
        EXPECT_EQ(ui->txtOrtUnterschrift->Text(), QStringLiteral("Klinikort"));
        // At the top level the function is element 4, inside a group element 3.
        EXPECT_EQ(ui->txtFunktionBeauftragteStelle->Text(), mitAufnahme ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_TRUE(
            ui->cmbAuswahl_22->Text().startsWith(ui->txtFunktionBeauftragteStelle->Text() + QStringLiteral("; ")))
            << ui->cmbAuswahl_22->Text().toStdString();
        EXPECT_TRUE(form->windowTitle().endsWith(
            mitAufnahme ? QStringLiteral(" ; AufnahmeNr.: R-77") : QStringLiteral(" ; VersicherungsNr.: 65010101A001")))
            << form->windowTitle().toStdString();
        EXPECT_TRUE(form->FormfelderGefüllt);
        this->schließen();
    }
}

} // namespace

namespace
{

TEST_F(Quarzel03, ÖffnenUndSperrenSchaltenAlleEingabenBeiderRichtungen)
{
    const auto d = demo();
    öffnen(d.nummer(QStringLiteral("MEDR03-2115A")));
    ASSERT_TRUE(form);
    // Locked in display mode: also the KTL version frame, further diagnoses and the XML text.
    EXPECT_FALSE(ui->frmAnzeige_1->isEnabled());
    EXPECT_TRUE(ui->rtfEingabe_7->Locked());
    EXPECT_TRUE(ui->txtXMLLangtext->Locked());
    EXPECT_FALSE(ui->txtAnzeigeDatum_11->isEnabled());
    knopf(QStringLiteral("Ändern"));
    EXPECT_TRUE(ui->frmAnzeige_1->isEnabled());
    EXPECT_FALSE(ui->rtfEingabe_7->Locked());
    EXPECT_TRUE(ui->txtAnzeigeDatum_11->isEnabled());
    EXPECT_TRUE(ui->cmdLeiustungsdatenBb_0->isEnabled());
    this->schließen();
}

// The previous system a message came from is shown, chosen while it is changed, and kept.
TEST_F(Quarzel03, VorsystemWirdGezeigtGewähltUndGespeichert)
{
    vorsystemGewähltUndGespeichert("MEDR03%");
}

} // namespace

namespace
{

// Each TEST_P of this fixture runs once for every value in demoArten. The checks themselves are
// shared by the dialogs; "MEDR03%" limits them to messages whose variant name begins with MEDR03.
class Quarzel03Demo : public quarzeltest::QuarzelDemoTest<quarzel03::frmDialog, Ui::frmDialog>
{
};

// Every demo message opened reads back what it holds and fills the fields its check requires.
TEST_P(Quarzel03Demo, JedeNachrichtDerDemoZeigtWasSieHält)
{
    demoNachrichtenZeigenWasSieHalten("MEDR03%");
}

// Every key a message holds is shown with its name.
TEST_P(Quarzel03Demo, JederSchlüsselTrägtSeinenNamen)
{
    demoSchlüsselBenannt("MEDR03%");
}

// Every date a message holds is shown written out, as a date typed and left is.
TEST_P(Quarzel03Demo, JedesGeleseneDatumStehtAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("MEDR03%");
}

TEST_P(Quarzel03Demo, JederEntlassungsberichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("MEDR03%");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(Quarzel03Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"MEDR03%"}, QStringLiteral("discharge_report"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Quarzel03Demo, LängsteWerteBleibenBeimSpeichern)
{
    // Goes through the variants one at a time with their exact names and not with the pattern, so
    // each is changed and saved for itself. constData() points into variante, which lives until
    // the end of the loop step and thus through the call.
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR03%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(Quarzel03Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR03%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Quarzel03Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    // "BGM:2" names element 2 of the BGM segment. That is the reason of the report, on which the
    // segments, the tabs and the variant name depend.
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR03%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()}, {QStringLiteral("BGM:2")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Quarzel03Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR03%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()}, {QStringLiteral("BGM:2")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Quarzel03Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"MEDR03%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

// Without this line the TEST_P cases above would have no values to run with. demoArtName supplies
// the name of each run, so a failure shows for which value it occurred.
INSTANTIATE_TEST_SUITE_P(Arten, Quarzel03Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
