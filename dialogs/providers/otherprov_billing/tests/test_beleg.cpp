// SPDX-License-Identifier: GPL-3.0-or-later
// The single voucher, its position lines and the position-number builder.
#include "ui_frm_dialog.h"

#include "abrechnung_test.h"
#include "dialogs/providers/otherprov_billing/erfassung_slla.h"
#include "dialogs/providers/otherprov_billing/frm_abrechnungsfaelle.h"
#include "dialogs/providers/otherprov_billing/frm_positionsnummern.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/object.h"
#include "platform/os/card_reader.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QDir>

namespace otherprovtest
{
namespace
{

namespace D = framework::dialog::kalVORITesDialog;
namespace S = section302::Segmente;
namespace A = framework::dialog::Antwort;
using otherprovbilling::ErfassungSLLA;
using otherprovbilling::frmAbrechnungsfälle;
using otherprovbilling::frmPositionsNummern;

// Fixture for tests that begin with a case existing only in the voucher. The demo message brings
// two cases, so fälle() stays 2 while the voucher is merely open and becomes 3 once the new case
// has been handed to the main form. An abandoned voucher must leave it at 2.
class Beleg : public Abrechnung
{
protected:
    /// A new case of the demo message started as a single voucher.
    ErfassungSLLA* neuerBeleg(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        // The order matters: the message is created, opened and switched to the mode Ändern, and
        // only then does the main form's own handler start the case. The voucher is then fetched
        // through instanz(), because the handler returns nothing that is used here.
        m_nr = nachricht();
        ändern(m_nr, benutzer);
        form->cmdAbrFallNeu_Click();
        ErfassungSLLA* b = ErfassungSLLA::instanz();
        // EXPECT instead of ASSERT, since a fatal assertion can only stand in a function returning
        // void. A null pointer is therefore handed on, and callers check the result with
        // ASSERT_TRUE before using it.
        EXPECT_TRUE(b);
        EXPECT_FALSE(form->isEnabled());
        return b;
    }
    // Fills the boxes of line i, counted from 0. The amount has a decimal comma, the count three
    // digits, and the date goes as JJJJMMTT into txtDauer, not into the display box; an empty date
    // gives a line without one. Tests that need the line's group in Positionen at once call
    // PositionSchreiben afterwards.
    static void zeile(
        ErfassungSLLA* b, int i, const char* nummer, const char* betrag, const char* anzahl, const char* datum)
    {
        b->setzen(QStringLiteral("txtAbrechnungsPositionsNummer"), i, QString::fromUtf8(nummer));
        b->setzen(QStringLiteral("txtEinzelBetrag"), i, QString::fromUtf8(betrag));
        b->setzen(QStringLiteral("txtAnzFaktor"), i, QString::fromUtf8(anzahl));
        b->setzen(QStringLiteral("txtDauer"), i, QString::fromUtf8(datum));
    }
    // The groups are numbered from 1 and element 0 holds none, so the upper bound is the count:
    // with nine groups the last one is at(9). Positionen must already hold an array.
    static int gruppen(const ErfassungSLLA* b) { return int(b->Positionen.asArray().upperBound()); }
    // Sets three of the four values without which cmdSLLAübernehmen_Click refuses the voucher. The
    // fourth, the insurer's IK, already comes from the demo message. The index -1 addresses a box
    // that belongs to no line.
    static void kopf(ErfassungSLLA* b)
    {
        b->setzen(QStringLiteral("txtNameVersicherter"), -1, QStringLiteral("Weber"));
        b->setzen(QStringLiteral("txtVornameVersicherter"), -1, QStringLiteral("Anna"));
        b->setzen(QStringLiteral("txtRechnungsNummer"), -1, QStringLiteral("R-77"));
    }
    qint32 m_nr = 0;
};

// Takes one new case through the whole chain of forms: main form, voucher, case form, back to the
// voucher, number builder, voucher, main form. Two of these steps hand the case over, and the test
// guards against it being appended by both.
TEST_F(Beleg, NeuerFallÜberFallformularBelegUndBaukastenWirdEinmalAngehängt)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->text(QStringLiteral("txtIKLeistungserbringer")), QStringLiteral("330100012"));
    EXPECT_EQ(b->text(QStringLiteral("txtIKKrankenkasse")), QStringLiteral("101000015"));
    EXPECT_EQ(b->text(QStringLiteral("txtNameLeistungsErbringer")), QStringLiteral("Sanitätshaus Nordlicht"));
    // The case form of the new case hands it over to the voucher once.
    b->steuer(QStringLiteral("cmdAnsicht"))->setEnabled(true);
    // A disabled button ignores click(), which is why the button is enabled just before.
    qobject_cast<platform::ui::CommandButton*>(b->steuer(QStringLiteral("cmdAnsicht")))->click();
    frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz();
    ASSERT_TRUE(fall);
    fall->feld(QStringLiteral("txtKrankenversichertenNr"))->setText(QStringLiteral("B987654321"));
    fall->cmdFormularAnzeigen_Click();
    // The handover from the case form already makes the case the third one. The takeover at the
    // end has to replace this entry; a fourth case there would mean that it was appended twice.
    EXPECT_EQ(fälle(), 3);
    // The same voucher object must go on. It then shows what was typed in the case form, here the
    // insured person's number.
    ASSERT_EQ(ErfassungSLLA::instanz(), b);
    EXPECT_EQ(b->text(QStringLiteral("txtKVNummer")), QStringLiteral("B987654321"));
    kopf(b);
    // The builder makes the number of a patient transport from its parts.
    b->PositionsNummerÖffnen(0);
    frmPositionsNummern* bau = frmPositionsNummern::instanz();
    ASSERT_TRUE(bau);
    EXPECT_FALSE(b->isEnabled());
    // Kind 3 joins its number from keys of one, one, two and two characters: "1", "2", "34" and
    // "56" give "123456". The kind is chosen first because it decides which combos make up the
    // number.
    bau->LeistungserbringerArtWählen(3);
    for (const auto& [c, k] : {std::pair {"cmbVerordnungsart", "1"},
             std::pair {"cmbTransportart", "2"},
             std::pair {"cmbTarifart", "34"},
             std::pair {"cmbAusprägungen", "56"}})
        D::ComboSchlüsselAuswählen(bau->combo(QString::fromUtf8(c)), QString::fromUtf8(k));
    bau->feld(QStringLiteral("txtAnzahlFaktor"))->setText(QStringLiteral("2"));
    bau->feld(QStringLiteral("txtBetrag"))->setText(QStringLiteral("12"));
    bau->feld(QStringLiteral("txtBetragPfennig"))->setText(QStringLiteral("5"));
    bau->feld(QStringLiteral("txtDatumderLeistungsErbringungAnzeige"))->setText(QStringLiteral("03.02.2026"));
    bau->feld(QStringLiteral("txtZusatzText"))->setText(QStringLiteral("Fahrt zur Dialyse"));
    bau->grab().save(QDir::tempPath() + QStringLiteral("/otherprov_billing_baukasten.png"));
    bau->PositionÜbernehmen();
    EXPECT_FALSE(frmPositionsNummern::instanz());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("123456"));
    EXPECT_EQ(b->text(QStringLiteral("txtArtLeistungsErbringung"), 0), QStringLiteral("3"));
    EXPECT_EQ(b->text(QStringLiteral("txtEinzelBetrag"), 0), QStringLiteral("12,50"));
    EXPECT_EQ(gruppen(b), 1);
    QSqlQuery k
        = abfrage(QStringLiteral("SELECT \"Typ\", \"Anzahl\", \"Betrag\", \"Zusatz\", \"TypLeistungserbringer\" FROM "
                                 "\"LeistungsKatalog302\" WHERE \"Kennung\" = '123456'"));
    ASSERT_TRUE(k.isValid());
    EXPECT_EQ(k.value(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(k.value(1).toInt(), 2);
    EXPECT_EQ(k.value(2).toInt(), 125);
    EXPECT_EQ(k.value(3).toString(), QStringLiteral("Fahrt zur Dialyse"));
    EXPECT_EQ(k.value(4).toString(), QStringLiteral("3"));
    b->grab().save(QDir::tempPath() + QStringLiteral("/otherprov_billing_beleg.png"));
    // Ends the voucher and with it the case form, and enables the main form. From here on b is no
    // longer valid, so the result is read from the main form's mFälle.
    b->cmdSLLAübernehmen_Click();
    EXPECT_FALSE(ErfassungSLLA::instanz());
    EXPECT_FALSE(frmAbrechnungsfälle::instanz());
    EXPECT_TRUE(form->isEnabled());
    ASSERT_EQ(fälle(), 3);
    const QStringList neu = alsText(form->mFälle.asArray().at(3));
    // The first text is the segment's name, the following ones are its elements from 1. The
    // insured person's number is element 2, and the invoice number from kopf() appears twice, as
    // elements 5 and 8.
    EXPECT_EQ(neu.value(0), QStringLiteral("6INV|INV|B987654321|||R-77|||R-77|"));
    // No approval was entered, so the segment is left out altogether instead of being written
    // empty.
    EXPECT_TRUE(neu.filter(QStringLiteral("6SKZ")).isEmpty());
    // The builder's entries in stored form: the count "2" becomes "002" in element 6, the amount
    // is filled with zeros to ten digits before the comma in element 7, and 03.02.2026 becomes
    // 20260203 in element 9.
    EXPECT_EQ(neu.filter(QStringLiteral("6ENF")).value(0),
        QStringLiteral("6ENF|ENF||123456|||002|0000000012,50||20260203|||||"));
    // One heading row and three cases.
    EXPECT_EQ(ui->grdAbrechnungsfälle->Rows(), 4);
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("01"));
    // The builder opened again for the line proposes the catalogue's values.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

// MWST() works as a switch for a line: the first call enters flag and tax amount, the next one
// removes them. The rate depends on the line's date of service, and the total follows each change.
TEST_F(Beleg, MehrwertsteuerAusDemSchlüsselverzeichnisUndSumme)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    zeile(b, 0, "X0501", "10,00", "002", "20050101");
    b->MWST(0);
    // Before 2007 the full rate was 16 per cent.
    EXPECT_EQ(b->text(QStringLiteral("txtMWSTBetrag"), 0), QStringLiteral("1,60"));
    // The tax amount belongs to one unit, so the count multiplies both: 2 x (10,00 + 1,60) =
    // 23,20.
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtSumme")), QStringLiteral("23,20"));
    // The co-payment is subtracted from the total as soon as it is set: 23,20 - 5,00 = 18,20.
    b->setzen(QStringLiteral("txtZuzahlung"), -1, QStringLiteral("5,00"));
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtSumme")), QStringLiteral("18,20"));
    b->setzen(QStringLiteral("txtZuzahlung"), -1, QStringLiteral("30,00"));
    // A co-payment above the sum is not cut off at zero: 23,20 - 30,00 = -6,80.
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtSumme")), QStringLiteral("-6,80"));
    b->MWST(0);
    EXPECT_TRUE(b->text(QStringLiteral("txtMWST"), 0).isEmpty());
    zeile(b, 0, "X0501", "10,00", "001", "20240101");
    // The 30,00 from above would otherwise still be subtracted. An empty co-payment counts as
    // nothing, so one unit gives 10,00 + 1,90 = 11,90.
    b->setzen(QStringLiteral("txtZuzahlung"), -1, QString());
    b->MWST(0);
    EXPECT_EQ(b->text(QStringLiteral("txtMWSTBetrag"), 0), QStringLiteral("1,90"));
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtSumme")), QStringLiteral("11,90"));
    // Three calls of MWST() and a refilled line still leave a single group; the line is rewritten
    // in place.
    EXPECT_EQ(gruppen(b), 1);
}

// A line's group may be written by several routes: directly, by writing all lines, and by turning
// the page. Whichever comes first, the later ones must find the group again and not add a second
// one.
TEST_F(Beleg, ZeilenWerdenEinmalGespeichertAuchBeimBlättern)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    // Line 3 filled on an empty list: its group is the first and stands in line 1.
    zeile(b, 2, "X0501", "21,11", "001", "20260105");
    // The second argument is the line's place in the whole list. ErstePosition + 2 lies beyond the
    // end of the empty list, so the group is appended as the first one and no gap is left.
    b->PositionSchreiben(2, b->ErstePosition + 2);
    EXPECT_EQ(gruppen(b), 1);
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("X0501"));
    EXPECT_TRUE(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 2).isEmpty());
    b->AllePositionenSchreiben();
    EXPECT_EQ(gruppen(b), 1);
    // A line without a date keeps it empty; a kilometre factor is kept.
    zeile(b, 1, "X0106", "10,22", "003", "");
    b->setzen(QStringLiteral("txtFaktor"), 1, QStringLiteral("12 KM"));
    b->setzen(QStringLiteral("txtTypFaktor"), 1, QStringLiteral("1"));
    // The change of a line is stored when the page is turned.
    b->cmdFolgebeleg_Click();
    EXPECT_EQ(b->AktuelleSeite, 2);
    ASSERT_EQ(gruppen(b), 2);
    const QStringList zweite = alsText(b->Positionen.asArray().at(2));
    // The group was never written explicitly, so its presence proves that turning the page stored
    // it. The missing date leaves element 9 empty, with no substitute value.
    EXPECT_EQ(zweite.value(0), QStringLiteral("6ENF|ENF||X0106|||003|0000000010,22|||||||"));
    // The kilometre factor "12 KM" is not part of the ENF segment; its bare number goes to element
    // 2 of a SUT segment in the same group.
    EXPECT_EQ(zweite.value(1), QStringLiteral("6SUT|SUT|12|||||"));
    // An empty page 2 turns no further; "<-" goes back to page 1 with both lines.
    b->cmdFolgebeleg_Click();
    EXPECT_EQ(b->AktuelleSeite, 2);
    b->cmdFolgebelegZurück_Click();
    EXPECT_EQ(b->AktuelleSeite, 1);
    // Reading works the other way round: the 12 stored in the SUT segment is shown as "12 KM"
    // again.
    EXPECT_EQ(b->text(QStringLiteral("txtFaktor"), 1), QStringLiteral("12 KM"));
    b->cmdFolgebelegZurück_Click();
    // Page 1 is the lower limit; going back from there changes nothing.
    EXPECT_EQ(b->AktuelleSeite, 1);
    b->cmdPositionLöschen_Click(0);
    EXPECT_EQ(gruppen(b), 1);
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("X0106"));
}

// The same eight lines of boxes serve each page, so a page turn has to store the old groups, show
// the new ones and empty whatever the new page does not fill. A value left behind would be stored
// into the wrong group at the next turn.
TEST_F(Beleg, BlätternZeigtJedeSeiteGanzUndLeertWasSieNichtHat)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    const QStringList boxen {QStringLiteral("txtKommentarPositionsnummer"),
        QStringLiteral("txtAbrechnungsPositionsNummer"),
        QStringLiteral("txtFaktor"),
        QStringLiteral("txtEinzelBetrag"),
        QStringLiteral("txtMWST"),
        QStringLiteral("txtDauer"),
        QStringLiteral("txtDauerAnzeige"),
        QStringLiteral("txtDauerBis"),
        QStringLiteral("txtMWSTBetrag"),
        QStringLiteral("txtArtLeistungsErbringung"),
        QStringLiteral("txtAnzFaktor")};
    // Checks that the lines from the given one up to 7 are empty; leer(0) means a blank page,
    // leer(1) a page with one line. EXPECT lets it report each box left over, with name and line.
    auto leer = [&](int von) {
        for (int i = von; i < 8; ++i)
            for (const QString& n : boxen)
                EXPECT_TRUE(b->text(n, i).isEmpty()) << n.toStdString() << " " << i;
    };
    // A full first page: line 1 with a comment and VAT, line 2 without a date.
    for (int i = 0; i < 8; ++i) {
        zeile(b, i, i % 2 ? "X0106" : "X0501", i % 2 ? "10,22" : "21,11", "002", i == 1 ? "" : "20050101");
        if (i == 0) {
            b->setzen(QStringLiteral("txtKommentarPositionsnummer"), 0, QStringLiteral("Hausbesuch"));
            b->setzen(QStringLiteral("txtMWST"), 0, QStringLiteral("X"));
            // 16 per cent of 21,11 is 3,3776, rounded to 3,38. The value is set directly, so this
            // test does not depend on MWST().
            b->setzen(QStringLiteral("txtMWSTBetrag"), 0, QStringLiteral("3,38"));
        }
        b->PositionSchreiben(i, b->ErstePosition + i);
    }
    ASSERT_EQ(gruppen(b), 8);
    // Kept as text to show at the end that several page turns did not alter the group.
    const QStringList erste = alsText(b->Positionen.asArray().at(1));
    b->cmdFolgebeleg_Click();
    EXPECT_EQ(b->AktuelleSeite, 2);
    leer(0);
    zeile(b, 0, "341034", "48,50", "001", "20260105");
    b->PositionSchreiben(0, b->ErstePosition);
    ASSERT_EQ(gruppen(b), 9);
    // Back on page 1 every line shows its group again.
    b->cmdFolgebelegZurück_Click();
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("X0501"));
    EXPECT_EQ(b->text(QStringLiteral("txtKommentarPositionsnummer"), 0), QStringLiteral("Hausbesuch"));
    EXPECT_EQ(b->text(QStringLiteral("txtMWST"), 0), QStringLiteral("X"));
    EXPECT_EQ(b->text(QStringLiteral("txtMWSTBetrag"), 0), QStringLiteral("3,38"));
    EXPECT_EQ(b->text(QStringLiteral("txtDauer"), 0), QStringLiteral("20050101"));
    EXPECT_FALSE(b->text(QStringLiteral("txtDauerAnzeige"), 0).isEmpty());
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 7), QStringLiteral("X0106"));
    EXPECT_EQ(b->text(QStringLiteral("txtEinzelBetrag"), 7), QStringLiteral("10,22"));
    EXPECT_TRUE(b->text(QStringLiteral("txtDauer"), 1).isEmpty());
    // Page 2 shows its one line; what page 1 showed in the lines is gone, also the comment and
    // the VAT of line 1 and the mark of the missing date.
    b->cmdFolgebeleg_Click();
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("341034"));
    EXPECT_EQ(b->text(QStringLiteral("txtEinzelBetrag"), 0), QStringLiteral("48,50"));
    EXPECT_EQ(b->text(QStringLiteral("txtAnzFaktor"), 0), QStringLiteral("001"));
    // zeile() sets no factor. The word comes from showing a stored group that has no other factor,
    // such as kilometres.
    EXPECT_EQ(b->text(QStringLiteral("txtFaktor"), 0), QStringLiteral("Stück"));
    EXPECT_EQ(b->text(QStringLiteral("txtDauer"), 0), QStringLiteral("20260105"));
    EXPECT_TRUE(b->text(QStringLiteral("txtKommentarPositionsnummer"), 0).isEmpty());
    EXPECT_TRUE(b->text(QStringLiteral("txtMWST"), 0).isEmpty());
    EXPECT_TRUE(b->text(QStringLiteral("txtMWSTBetrag"), 0).isEmpty());
    leer(1);
    EXPECT_NE(platform::ui::BackColor(b->feld(QStringLiteral("txtDauerAnzeige"), 1)), D::FarbeFehlerhaft);
    // The turns stored the groups as they were.
    EXPECT_EQ(gruppen(b), 9);
    EXPECT_EQ(alsText(b->Positionen.asArray().at(1)), erste);
    EXPECT_EQ(alsText(b->Positionen.asArray().at(9)).value(0),
        QStringLiteral("6ENF|ENF||341034|||001|0000000048,50||20260105|||||"));
}

TEST_F(Beleg, PflichtangabenUndPlatzhalter)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    // The demo message fills this box in advance; it is emptied so that all four required values
    // are missing.
    b->setzen(QStringLiteral("txtIKKrankenkasse"), -1, QString());
    meldungen.clear();
    // One answer for each expected message box. The check does not stop at the first missing value
    // but reports them one after the other.
    antworten = {framework::dialog::Antwort::OK,
        framework::dialog::Antwort::OK,
        framework::dialog::Antwort::OK,
        framework::dialog::Antwort::OK};
    b->cmdSLLAübernehmen_Click();
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Der Name des Versicherten  muss angegeben werden!"),
            QStringLiteral("Der Vorname des Versicherten  muss angegeben werden!"),
            QStringLiteral("Die Rechnungsnummer muss angegeben werden!"),
            QStringLiteral("Die IK der Krankenkasse  muss angegeben werden!")}));
    // After a refusal the voucher stays open for correction and no case is added.
    EXPECT_EQ(ErfassungSLLA::instanz(), b);
    EXPECT_EQ(fälle(), 2);
    // The placeholder of a voucher number is shown, never stored.
    b->OrginalSegmente
        = S::Gruppe({S::Segment(QStringLiteral("INV"), QStringLiteral("6INV"), 9, {{2, QStringLiteral("K1")}})});
    // Shows a case whose INV segment holds only element 2, so no voucher number exists yet.
    b->SegmenteEintragen();
    EXPECT_EQ(b->text(QStringLiteral("txtFortlaufendeBelegNummer")), QStringLiteral("<wird bei Abgrenzung ermittelt>"));
    // Elements 3 to 9 stay empty. If the text shown in the box were written back, it would end up
    // in the message as a voucher number.
    EXPECT_EQ(alsText(b->FormFelderSchreiben()).value(0), QStringLiteral("6INV|INV|K1|||||||"));
}

TEST_F(Beleg, VersichertenstatusUndKennzeichen)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    // Pairs of typed text and the box's answer: "99" is filled up to five digits, "1012" and
    // "3004" have their last digits replaced by zeros, and the single "5" is left alone.
    const struct
    {
        const char* getippt;
        const char* ergebnis;
    } fälle[] = {{"99", "99999"}, {"1012", "1000"}, {"3004", "3000"}, {"5", "5"}};
    for (const auto& f : fälle) {
        // Emptied first so that each entry starts from a blank box and not from the previous row's
        // result.
        b->setzen(QStringLiteral("txtVersichertenStatus"), -1, QString());
        b->setzen(QStringLiteral("txtVersichertenStatus"), -1, QString::fromUtf8(f.getippt));
        EXPECT_EQ(b->text(QStringLiteral("txtVersichertenStatus")), QString::fromUtf8(f.ergebnis)) << f.getippt;
    }
    b->setzen(QStringLiteral("txtVersichertenStatus"), -1, QStringLiteral("10"));
    EXPECT_EQ(b->combo(QStringLiteral("cmbVersichertenStatus34"))->Text(),
        QStringLiteral("00; nimmt nicht an Stichprobe teil"));
    // The two marks exclude each other: setting the second removes the X of the first. Switching
    // the same mark once more clears it, so both may be empty.
    b->KennzeichenUmschalten(QStringLiteral("txtUnfall"));
    b->KennzeichenUmschalten(QStringLiteral("txtArbeitsUnfall"));
    EXPECT_TRUE(b->text(QStringLiteral("txtUnfall")).isEmpty());
    EXPECT_EQ(b->text(QStringLiteral("txtArbeitsUnfall")), QStringLiteral("X"));
    b->KennzeichenUmschalten(QStringLiteral("txtArbeitsUnfall"));
    EXPECT_TRUE(b->text(QStringLiteral("txtArbeitsUnfall")).isEmpty());
}

/// A card reader that fails with a status.
class KaputteKarte final : public platform::os::CardReader
{
public:
    // Reports the failure through both the status and the return value, and leaves the record
    // empty so that no card data can be read from it.
    int readCard(int, int, int, QByteArray& record, int& status) override
    {
        record.clear();
        status = 3;
        return -1;
    }
};

TEST_F(Beleg, MisslungenesKartenlesenLässtDenKopf)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    kopf(b);
    QStringList kästen;
    // Collects the prompts of the platform's message boxes in a local list. The handler refers to
    // that list, so the previous one must be put back before the test ends; no ASSERT stands in
    // between, since it would leave the function early.
    const platform::ui::BoxHandler vorher = platform::ui::setBoxHandler([&kästen](const platform::ui::BoxRequest& r) {
        kästen << r.prompt;
        return platform::ui::BoxAnswer {};
    });
    platform::os::setCardReader(std::make_unique<KaputteKarte>());
    b->cmdKartenLeser_Click();
    // An empty pointer removes the failing reader again, so that it does not reach later tests.
    platform::os::setCardReader({});
    platform::ui::setBoxHandler(vorher);
    EXPECT_FALSE(kästen.isEmpty());
    // The values typed before the attempt must survive it, as must the insurer's IK taken from the
    // message. The reader's frame must not stay visible either.
    EXPECT_EQ(b->text(QStringLiteral("txtNameVersicherter")), QStringLiteral("Weber"));
    EXPECT_EQ(b->text(QStringLiteral("txtIKKrankenkasse")), QStringLiteral("101000015"));
    EXPECT_FALSE(b->steuer(QStringLiteral("frmKartenleser"))->isVisible());
}

TEST_F(Beleg, VerwerfenUndSchließenGebenDasHauptformularFrei)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    // Answering Nein to the question keeps the voucher open; only the close() below ends it.
    antworten = {A::Nein};
    b->cmdSLLAVerwerfen_Click();
    EXPECT_EQ(ErfassungSLLA::instanz(), b);
    b->close();
    // Lets the events queued by the closing run before the instance is looked up.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ErfassungSLLA::instanz());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(fälle(), 2);
}

TEST_F(Beleg, BaukastenOhneRechtSchreibtKeinenKatalog)
{
    // The order of the users matters: AUSKUNFT comes first and expects no entry for 01000. After
    // ADMIN, whose takeover stores one, a count of 0 could no longer be found.
    for (const char* benutzer : {"AUSKUNFT", "ADMIN"}) {
        SCOPED_TRACE(benutzer);
        m_nr = nachricht();
        öffnen(m_nr, QString::fromUtf8(benutzer));
        // The voucher is created directly instead of through neuerBeleg(), which would switch to
        // the mode Ändern. The test therefore sets the open flag and an empty group of segments
        // itself.
        ErfassungSLLA* b = ErfassungSLLA::neu();
        b->ObjektOffen = true;
        b->OrginalSegmente = S::Gruppe({});
        b->Show();
        b->PositionsNummerÖffnen(0);
        frmPositionsNummern* bau = frmPositionsNummern::instanz();
        ASSERT_TRUE(bau);
        bau->LeistungserbringerArtWählen(4);
        // For kind 4 a single combo holds the complete five-digit number, so one choice is enough.
        D::ComboSchlüsselAuswählen(bau->combo(QStringLiteral("cmbHebammen")), QStringLiteral("01000"));
        bau->feld(QStringLiteral("txtBetrag"))->setText(QStringLiteral("30"));
        bau->PositionÜbernehmen();
        // The line takes the position either way.
        EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("01000"));
        QSqlQuery k
            = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"LeistungsKatalog302\" WHERE \"Kennung\" = '01000'"));
        EXPECT_EQ(k.value(0).toInt(), QByteArray(benutzer) == "ADMIN" ? 1 : 0);
        // Voucher and dialog are ended in each round, so that the next user starts with forms of
        // his own.
        platform::ui::Unload(b);
        this->schließen();
    }
}

TEST_F(Beleg, BaukastenSchlägtNummernVorUndZerlegtSie)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    zeile(b, 0, "X0599", "21,11", "001", "20260105");
    // The kind tells the builder how to split the number: for kind 1, "X0599" falls into "X", "05"
    // and "99". The same characters would be divided differently for another kind.
    b->setzen(QStringLiteral("txtArtLeistungsErbringung"), 0, QStringLiteral("1"));
    b->PositionsNummerÖffnen(0);
    frmPositionsNummern* bau = frmPositionsNummern::instanz();
    ASSERT_TRUE(bau);
    EXPECT_EQ(bau->combo(QStringLiteral("cmbHeilmArtLeistungsErbringer"))->Text(),
        QStringLiteral("X; alle Heilmittelerbringer"));
    EXPECT_EQ(bau->combo(QStringLiteral("cmbHeilmLeistungsArt"))->Text(), QStringLiteral("05; Übungsbehandlung"));
    // A key the catalogue lacks is added and marked.
    EXPECT_EQ(bau->combo(QStringLiteral("cmbHeilmLeistung"))->Text(),
        QStringLiteral("99; <nicht im Schlüsselverzeichnis enthalten>"));
    // The line's amount "21,11" is spread over two boxes, before and after the comma.
    EXPECT_EQ(bau->feld(QStringLiteral("txtBetrag"))->Text(), QStringLiteral("21"));
    EXPECT_EQ(bau->feld(QStringLiteral("txtBetragPfennig"))->Text(), QStringLiteral("11"));
    // Leaving without taking over enables the voucher and keeps the line's number as it was.
    bau->FormularVerlassen();
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("X0599"));
}

// Two users work on one catalogue entry. The builder remembers the entry's change stamp when it
// reads the values and compares it before writing, so the later writer is refused instead of
// overwriting the other's change.
TEST_F(Beleg, BaukastenÜberschreibtDenKatalogeintragEinesAnderenNicht)
{
    auto& db = platform::server::Server::instanz().db();
    // The entry has to exist before the builder opens; otherwise there would be no earlier state
    // to compare with.
    db.ausführen(QStringLiteral("INSERT INTO \"LeistungsKatalog302\" (\"Nummer\", \"Kennung\", \"Typ\", \"Anzahl\", "
                                "\"Betrag\", \"Zusatz\") VALUES (?, 'X0599', 'A', 1, 2111, 'Alt')"),
        {qlonglong(db.neueNummer(QStringLiteral("LeistungsKatalog302")))});
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    zeile(b, 0, "X0599", "21,11", "001", "20260105");
    b->setzen(QStringLiteral("txtArtLeistungsErbringung"), 0, QStringLiteral("1"));
    b->PositionsNummerÖffnen(0);
    frmPositionsNummern* bau = frmPositionsNummern::instanz();
    ASSERT_TRUE(bau);
    // Another user changes the entry while the builder is open.
    const auto anderer = D::ServerObjektErzeugen(QStringLiteral("LeistungsKatalog302"));
    // The other user's change runs through a server object of its own: find the record, Edit, set
    // the value, Update. It must happen between the opening of the builder and its takeover.
    platform::automation::callMethod(anderer, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'X0599'")});
    platform::automation::callMethod(anderer, QStringLiteral("Edit"));
    platform::automation::letProperty(anderer, QStringLiteral("Zusatz"), Variant("Vom anderen"));
    platform::automation::callMethod(anderer, QStringLiteral("Update"));
    platform::automation::callMethod(anderer, QStringLiteral("CloseRecordSet"));
    bau->feld(QStringLiteral("txtBetrag"))->setText(QStringLiteral("30"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    bau->PositionÜbernehmen();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('|')).toStdString();
    // Only the beginning is compared, as the reason follows after the colon.
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Der Katalogeintrag X0599 wurde nicht gespeichert:")))
        << meldungen.first().toStdString();
    QSqlQuery k = abfrage(QStringLiteral("SELECT \"Zusatz\" FROM \"LeistungsKatalog302\" WHERE \"Kennung\" = 'X0599'"));
    EXPECT_EQ(k.value(0).toString(), QStringLiteral("Vom anderen"));
    // The line takes the position all the same.
    EXPECT_EQ(b->text(QStringLiteral("txtAbrechnungsPositionsNummer"), 0), QStringLiteral("X0599"));
    // Only the part before the comma was retyped; the 11 comes from the line's former 21,11.
    EXPECT_EQ(b->text(QStringLiteral("txtEinzelBetrag"), 0), QStringLiteral("30,11"));
}

} // namespace
} // namespace otherprovtest

namespace otherprovtest
{
namespace
{
// Follows the voucher's head values to two places: co-payment and total go into the case's BES
// segment, while tariff and kind of invoice go into the main form's vFKT.
TEST_F(Beleg, SpeichernSchreibtZuzahlungUndFKTDesBelegs)
{
    ErfassungSLLA* b = neuerBeleg();
    ASSERT_TRUE(b);
    kopf(b);
    zeile(b, 0, "X0501", "10,00", "001", "20260105");
    b->setzen(QStringLiteral("txtZuzahlung"), -1, QStringLiteral("2,50"));
    // No tariff area and the special tariff "5": element 8 holds "500" alone.
    b->combo(QStringLiteral("cmbTarifBereich"))->setListIndex(0);
    b->setzen(QStringLiteral("txtSonderTarif"), -1, QStringLiteral("5"));
    auto* art = b->combo(QStringLiteral("cmbRechnungsArt"));
    // Entry 1 is chosen next, so the list needs at least two entries.
    ASSERT_GT(art->ListCount(), 1);
    art->setListIndex(1);
    // Entries read "key; text", and only the key is stored. "05; Übungsbehandlung", for example,
    // would give "05".
    const QString rechnungsart = art->List(1).section(QStringLiteral("; "), 0, 0);
    // Read before the takeover, because that closes the voucher and its boxes are gone afterwards.
    const QString gesamt = b->text(QStringLiteral("txtGesamtSumme"));
    b->cmdSLLAübernehmen_Click();
    ASSERT_FALSE(ErfassungSLLA::instanz());
    // The new case is the last one, and the cases are counted from 1, so their number is also its
    // index.
    const QStringList neu = alsText(form->mFälle.asArray().at(fälle()));
    // Comparing the whole list also proves that the case has exactly one BES segment, with the
    // total in element 2 and the co-payment in element 3.
    EXPECT_EQ(neu.filter(QStringLiteral("6BES|")),
        QStringList {QStringLiteral("6BES|BES|") + gesamt + QStringLiteral("|2,50")})
        << neu.join('\n').toStdString();
    ASSERT_TRUE(form->vFKT.isArray());
    EXPECT_EQ(S::Text(form->vFKT, 8), QStringLiteral("500"));
    EXPECT_EQ(S::Text(form->vFKT, 9), rechnungsart);
}
} // namespace
} // namespace otherprovtest
