// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_billing_v3 started headless against the server stand-in in this process, with the
// demo's messages of formats 3 and 5 and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v3/frm_dialog.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/message/tests/segment_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/card_reader.h"
#include "platform/server/demo_302_alt.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QComboBox>
#include <QPushButton>

#include <tuple>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace F = section302::frmDialog302;

using messagetest::alsText;

/// A card reader that answers one fixed record, or fails with a status.
class KarteAttrappe final : public platform::os::CardReader
{
public:
    // Status 0 stands for a successful read, any other value for a failure. The record is kept as
    // given, so a test decides about its layout through kartensatz.
    KarteAttrappe(QByteArray satz, int status)
        : m_satz(std::move(satz))
        , m_status(status)
    { }
    // The three input numbers play no part in the answer. Record and status are handed out even
    // for a failure, so the caller has to look at the return value or the status before it uses
    // the record.
    int readCard(int, int, int, QByteArray& record, int& status) override
    {
        record = m_satz;
        status = m_status;
        return m_status == 0 ? 0 : -1;
    }

private:
    QByteArray m_satz;
    int m_status;
};

// Builds a card record of 16 fixed-width fields, 218 bytes in all. Shorter values are filled with
// blanks, longer ones cut, and fields missing from the list become blank, so each field keeps its
// offset: the second one starts at byte 28 whatever the first contains.
QByteArray kartensatz(const QStringList& felder)
{
    static constexpr int breiten[16] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    QByteArray satz;
    for (int i = 0; i < 16; ++i)
        satz += felder.value(i).leftJustified(breiten[i], QLatin1Char(' '), true).toLatin1();
    return satz;
}

// Adds to the shared dialog fixture what these tests repeat: creating a demo message, reading its
// stored segments, and saving through the form. The tests share the server instance of this
// process, so a message is addressed by the number it got when it was created.
class AbrechnungV3 : public messagetest::NachrichtenDialogTest<otherprov3::frmDialog, Ui::frmDialog>
{
protected:
    // Stores a new demo message of the given format for the given provider and returns its number,
    // which öffnen and segmente take.
    static qint32 nachricht(const QString& variante, const QString& leIK = QStringLiteral("330100012"))
    {
        return platform::server::demo302AltNachrichtAnlegen(platform::server::Server::instanz().db(), variante, leIK);
    }
    // Reads the segments from the database and not from the form, so a comparison shows what a
    // save really wrote. The message row itself names the segment tables, separated by semicolons,
    // and the placeholder value needed to read them.
    static Variant segmente(qint32 nummer)
    {
        QSqlQuery q = abfrage(
            QStringLiteral(
                "SELECT \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nummer});
        return platform::server::segmente::lesen(platform::server::Server::instanz().db(),
            nummer,
            q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts),
            q.value(1).toInt());
    }
    void ändernUndSpeichern()
    {
        // The mode must be set before the click, since the form would otherwise not be in the
        // state of changing a record. The answers are queued beforehand too, because the boxes
        // appear while the click is still running: first No, then Yes.
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
    platform::ui::Grid* enf() const { return form->grid(QStringLiteral("grdENF")); }
    void setzen(const QString& name, int index, const QString& wert) { form->setzen(name, index, wert); }
};

TEST_F(AbrechnungV3, HilfeSeitenDerAbrechnungsdaten)
{
    // Opening the form alone must set both help pages; the test triggers nothing else.
    öffnen(nachricht(QStringLiteral("SLLA05")));
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDialog(),
        QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm"));
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDurchführungshinweise(),
        QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\SLLA.htm"));
}

TEST_F(AbrechnungV3, SpeichernSchreibtBeideFormateUnverändertZurück)
{
    for (const char* variante : {"SLLA03", "SLLA05"}) {
        SCOPED_TRACE(variante);
        const qint32 nr = nachricht(QString::fromUtf8(variante));
        ASSERT_GT(nr, 0);
        // Taken before the form opens, so that a change made by loading would also show up in the
        // comparison.
        const QStringList vorher = alsText(segmente(nr));
        öffnen(nr);
        EXPECT_EQ(form->msNachrichtenTyp, QString::fromUtf8(variante));
        ändernUndSpeichern();
        const QStringList nachher = alsText(segmente(nr));
        // Joined into one text with a segment on each line, so a failure prints the differing
        // segments in full, followed by the message boxes that appeared.
        EXPECT_EQ(nachher.join(QLatin1Char('\n')).toStdString(), vorher.join(QLatin1Char('\n')).toStdString())
            << meldungen.join('|').toStdString();
        if (QByteArray(variante) == "SLLA05") {
            // The re-use flag and the aid flag each stay in their own element.
            const QString erste = nachher.filter(QStringLiteral("6ENF5|ENF|01|")).value(0);
            // Parts 0 and 1 are the table and segment names, the values start at part 2. The 15
            // parts are therefore two names and 13 values, with the two flags at parts 10 and 12.
            // A mix-up of the two would swap "1" and "01".
            const QStringList e = erste.split(QLatin1Char('|'));
            ASSERT_EQ(e.size(), 15) << erste.toStdString();
            EXPECT_EQ(e[10], QStringLiteral("1"));
            EXPECT_EQ(e[12], QStringLiteral("01"));
        }
        this->schließen();
        // The messages are emptied so that a failure in the second format does not list those of
        // the first.
        meldungen.clear();
    }
}

TEST_F(AbrechnungV3, GetippteWerteBleibenNachDemSpeichern)
{
    // The clerk types the insured's name, address and insurance number into their boxes and
    // saves: opened again, the message shows what he typed.
    const std::tuple<const char*, int, QString> eingaben[] {{"txtNAD", 0, QStringLiteral("Neumann")},
        {"txtNAD", 1, QStringLiteral("Jörg")},
        {"txtNAD", 3, QStringLiteral("Domplatz 3")},
        {"txtNAD", 5, QStringLiteral("Köln")},
        {"txtINV", 0, QStringLiteral("A987654321")}};
    // The same boxes are typed into in both formats. Two of the values contain umlauts, so the way
    // through the database is covered for them as well.
    for (const char* variante : {"SLLA03", "SLLA05"}) {
        SCOPED_TRACE(variante);
        const qint32 nr = nachricht(QString::fromUtf8(variante));
        öffnen(nr);
        V::ModusÄndernSetzen();
        for (const auto& [name, index, wert] : eingaben) {
            platform::ui::TextBox* box = form->box(QString::fromUtf8(name), index);
            ASSERT_TRUE(box) << name << index;
            // The value is typed in like a user would do it instead of being set, so whatever the
            // box does with keystrokes takes part.
            messagetest::tippen(box, wert);
            // Checked before the save, so a value shortened by the box is not mistaken for one
            // lost while saving.
            EXPECT_EQ(box->Text(), wert) << name << index;
        }
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
        this->schließen();
        // The same number is opened in a fresh form, so the values can only come from what was
        // stored.
        öffnen(nr);
        for (const auto& [name, index, wert] : eingaben)
            EXPECT_EQ(form->box(QString::fromUtf8(name), index)->Text(), wert)
                << name << index << " " << meldungen.join('|').toStdString();
        this->schließen();
        meldungen.clear();
    }
}

TEST_F(AbrechnungV3, DieFormateLegenIhreFelderAus)
{
    öffnen(nachricht(QStringLiteral("SLLA03"), QStringLiteral("330100023")));
    auto* g = enf();
    // Format 3 has 18 columns and format 5 has 22, so the same value can sit in different columns.
    // A test that names a column is tied to one format.
    EXPECT_EQ(g->Cols(), 18);
    EXPECT_EQ(g->TextMatrix(0, 8), QStringLiteral("Wiedereinsatz"));
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("X0501"));
    EXPECT_EQ(g->TextMatrix(1, 11), QStringLiteral("8"));
    EXPECT_EQ(g->TextMatrix(2, 15), QStringLiteral("Wärmetherapie"));
    // The fourth page is hidden in format 3 and visible in format 5, as the second half of the
    // test checks.
    EXPECT_FALSE(ui->sstBenutzer->TabVisible(3));
    // Shown or hidden on their pages, whichever page is in front.
    EXPECT_FALSE(form->combo(QStringLiteral("cmbKZWiedereinsatz"))->isHidden());
    // isHidden asks for the control's own setting. isVisible would also be false for a shown
    // control on a page that is not in front.
    EXPECT_TRUE(form->combo(QStringLiteral("cmbHilfsmittel"))->isHidden());
    EXPECT_TRUE(form->box(QStringLiteral("txtBES"), 2)->isHidden());
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("ENF"));
    // The totals of the lines: 6 × 21,11 + 1,48 VAT × 6 + 10,22; co-payment 6 × 2,11.
    EXPECT_EQ(form->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("145,76"));
    EXPECT_EQ(form->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("12,66"));
    bild(QStringLiteral("otherprov_billing_v3_slla03"));
    this->schließen();

    öffnen(nachricht(QStringLiteral("SLLA05")));
    g = enf();
    // The variable is fetched again because the form that owned the first grid has been closed.
    EXPECT_EQ(g->Cols(), 22);
    EXPECT_EQ(g->TextMatrix(1, 9), QStringLiteral("01"));
    EXPECT_EQ(g->TextMatrix(1, 21), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(1, 10), QStringLiteral("INV-4711"));
    EXPECT_TRUE(ui->sstBenutzer->TabVisible(3));
    // Three rows are the heading and two discount records.
    EXPECT_EQ(form->grid(QStringLiteral("grdSKO"))->Rows(), 3);
    EXPECT_EQ(form->grid(QStringLiteral("grdZUZ"))->TextMatrix(1, 2), QStringLiteral("74,60"));
    // The status "10001" selects its three parts.
    EXPECT_EQ(form->combo(QStringLiteral("cmbVersichertenStatus12"))->currentText(), QStringLiteral("10; Mitglied"));
    // The third and fourth characters "00" belong to this combo, the fifth, "1", to the next one.
    EXPECT_EQ(form->combo(QStringLiteral("cmbVersichertenStatus34"))->currentText(),
        QStringLiteral("00; nimmt nicht an Stichprobe teil"));
    EXPECT_EQ(form->combo(QStringLiteral("cmbVersichertenStatus5"))->currentText(),
        QStringLiteral("1; Diabetes mellitus Typ 2"));
    // Each page has to be brought to the front before its picture is taken.
    for (int seite = 0; seite < 4; ++seite) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("otherprov_billing_v3_seite") + QString::number(seite));
    }
}

TEST_F(AbrechnungV3, ZehnProzentRundetDieHälfteAufDenGeradenCent)
{
    // "12,35" is 1235 cents, a tenth is 123 remainder 5, and the odd 123 goes up to 124. "12,25"
    // gives the even 122 and stays. "0,05" gives 0 remainder 5, and 0 is even, so nothing is
    // charged; "0,15" gives 1 remainder 5 and becomes 2.
    const std::pair<const char*, const char*> fälle[] = {{"12,35", "1,24"},
        {"12,25", "1,22"},
        {"10,00", "1,00"},
        {"0,05", "0,00"},
        {"0,15", "0,02"},
        {"49,90", "4,99"},
        {"-12,35", "-1,24"},
        {"kein Betrag", "0,00"}};
    for (const auto& [betrag, zuzahlung] : fälle)
        EXPECT_EQ(otherprov3::frmDialog::ZehnProzent(QString::fromUtf8(betrag)), QString::fromUtf8(zuzahlung))
            << betrag;
}

TEST_F(AbrechnungV3, ZeilenÜbernehmenTeilenUndSummieren)
{
    // Number 0 opens a new message. The text behind the user passes the provider's IK with "-L:"
    // and the format with "-NT:".
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA05"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsdaten Version 5 im Tessaro Server"));
    EXPECT_EQ(ui->txtRechnungsstellerIK->Text(), QStringLiteral("330100012"));
    // The provider's billing code and tariff preselect the line.
    EXPECT_EQ(form->combo(QStringLiteral("cmbAbrechnungsCode"))->currentText(), QStringLiteral("15; Sanitätshaus"));
    EXPECT_EQ(form->text(QStringLiteral("txtSonderTarif")), QStringLiteral("345"));
    // The mode is set first, so that ObjektÖffnen already runs in the mode for creating.
    V::ModusAnlegenSetzen();
    form->ObjektÖffnen();
    struct Zeile
    {
        const char* position;
        const char* anzahl;
        const char* betrag;
        const char* datum;
    };
    // The second line has no date and does not set billing code or tariff again; these carry over
    // from the first one.
    for (const Zeile& z : {Zeile {"1599000010", "3", "12,35", "20240201"}, Zeile {"1599000011", "1", "12,25", ""}}) {
        setzen(QStringLiteral("txtENF"), 2, QString::fromUtf8(z.position));
        setzen(QStringLiteral("txtENF"), 4, QString::fromUtf8(z.anzahl));
        setzen(QStringLiteral("txtENF"), 5, QString::fromUtf8(z.betrag));
        setzen(QStringLiteral("txtENF"), 6, QString::fromUtf8(z.datum));
        form->cmdENFÜbernehmen_Click();
    }
    auto* g = enf();
    // Heading plus two lines: the first takeover used the empty row 1, the second added row 2.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("15"));
    // The tariff "12" from the combo and the special tariff "345" from its box, joined in one
    // cell.
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("12345"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("1599000011"));
    // Without position number nothing is taken.
    form->cmdENFÜbernehmen_Click();
    // The takeover before emptied the position number, so this further click has to end without a
    // new row.
    EXPECT_EQ(g->Rows(), 3);
    // The co-payment flag follows the total while it has no choice.
    form->combo(QStringLiteral("cmbZuzahlungskennzeichen"))->setCurrentIndex(0);
    // One answer for the question that cmd15_Click asks before it calculates.
    antworten = {A::Ja};
    form->cmd15_Click();
    EXPECT_EQ(g->TextMatrix(1, 11), QStringLiteral("1,24"));
    EXPECT_EQ(g->TextMatrix(2, 11), QStringLiteral("1,22"));
    // 3 × 12,35 + 12,25; 3 × 1,24 + 1,22.
    EXPECT_EQ(form->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("49,30"));
    // Three times 1,24 is 3,72, and 1,22 makes 4,94: the co-payment of a row is for one piece and
    // is multiplied by the quantity.
    EXPECT_EQ(form->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("4,94"));
    EXPECT_EQ(form->combo(QStringLiteral("cmbZuzahlungskennzeichen"))->currentText().left(1), QStringLiteral("3"));

    // The first line split over three days with the offered dates.
    g->setRow(1);
    // The input function returns the proposal itself, as if the user confirmed each date
    // unchanged, and records the questions.
    QStringList gefragt;
    framework::dialog::EingabeFunktionSetzen(
        [&gefragt](const QString& prompt, const QString&, const QString& vorschlag) {
            gefragt << prompt;
            return vorschlag;
        });
    antworten = {A::Ja};
    form->cmdSplitten_Click();
    // The function refers to a local list of this test, so it must be removed before that list
    // goes out of scope.
    framework::dialog::EingabeFunktionSetzen({});
    // Quantity 3 adds two rows to the existing three. The first part stays in row 1, the second
    // line in row 2 is untouched, and the further parts are rows 3 and 4.
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(gefragt.value(0), QStringLiteral("Geben Sie das Datum für die 1. Leistung ein"));
    for (const auto& [zeile, datum] :
        {std::pair {1, "20240201"}, std::pair {3, "20240202"}, std::pair {4, "20240203"}}) {
        EXPECT_EQ(g->TextMatrix(zeile, 6), QStringLiteral("001")) << zeile;
        EXPECT_EQ(g->TextMatrix(zeile, 8), QString::fromUtf8(datum)) << zeile;
    }
    // Cancelling the date of the first line removes nothing.
    g->setRow(2);
    setzen(QStringLiteral("txtENF"), 4, QString());
    // The quantity must be above 1, or the splitting would end before it asks for a date and the
    // test would prove nothing.
    g->setTextMatrix(2, 6, QStringLiteral("2"));
    framework::dialog::EingabeFunktionSetzen([](const QString&, const QString&, const QString&) { return QString(); });
    antworten = {A::Ja};
    form->cmdSplitten_Click();
    framework::dialog::EingabeFunktionSetzen({});
    // An empty answer to the first question leaves the number of rows as it was.
    EXPECT_EQ(g->Rows(), 5);

    // Deleting moves the rows up; the only row left is emptied.
    g->setRow(1);
    // The row count drops by one, and the position number of the second line appears in row 1.
    form->cmdENFLöschen_Click();
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("1599000011"));
    // Deletes down to the heading and one line; the call after the loop then meets the case in
    // which the row is emptied and kept.
    while (g->Rows() > 2)
        form->cmdENFLöschen_Click();
    form->cmdENFLöschen_Click();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 4), QString());
}

TEST_F(AbrechnungV3, VersichertenstatusAusTextUndCombos)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -NT:SLLA05"));
    auto* c12 = form->combo(QStringLiteral("cmbVersichertenStatus12"));
    auto* c34 = form->combo(QStringLiteral("cmbVersichertenStatus34"));
    auto* c5 = form->combo(QStringLiteral("cmbVersichertenStatus5"));
    struct Fall
    {
        // The typed status, the text the function returns, and the keys expected in the first two
        // combos. An empty key means that the combo is not checked in this case.
        const char* getippt;
        const char* text;
        const char* k12;
        const char* k34;
    };
    // The returned text may differ from the typed one: "99" comes back as "99999" and "3004" as
    // "3000", while "5104" and the unreadable "x1" stay as they are. "10" also selects "00" in the
    // second combo.
    for (const Fall& f : {Fall {"10", "10", "10", "00"},
             Fall {"99", "99999", "", ""},
             Fall {"3004", "3000", "", ""},
             Fall {"5104", "5104", "", "04"},
             Fall {"x1", "x1", "", ""}}) {
        SCOPED_TRACE(f.getippt);
        // Back to no choice before each case, so that a selection left by the previous case cannot
        // satisfy the check.
        for (QComboBox* c : {static_cast<QComboBox*>(c12), static_cast<QComboBox*>(c34), static_cast<QComboBox*>(c5)})
            c->setCurrentIndex(0);
        EXPECT_EQ(F::VersichertenStatusInCombos(QString::fromUtf8(f.getippt), c12, c34, c5), QString::fromUtf8(f.text));
        if (*f.k12) {
            EXPECT_EQ(framework::dialog::kalVORITesDialog::ComboSchlüsselLesen(c12), QString::fromUtf8(f.k12));
        }
        if (*f.k34) {
            EXPECT_EQ(framework::dialog::kalVORITesDialog::ComboSchlüsselLesen(c34), QString::fromUtf8(f.k34));
        }
    }
    // Combos to text: two, two and one character; nothing while one has no choice.
    framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(c12, QStringLiteral("30"));
    framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(c34, QStringLiteral("06"));
    // With the third combo at entry 0 the result is empty as a whole, not the four characters
    // already known.
    c5->setCurrentIndex(0);
    EXPECT_EQ(F::VersichertenStatusFünfstellig(c12, c34, c5), QString());
    framework::dialog::kalVORITesDialog::ComboSchlüsselAuswählen(c5, QStringLiteral("2"));
    // "30", "06" and "2" are put together in this order.
    EXPECT_EQ(F::VersichertenStatusFünfstellig(c12, c34, c5), QStringLiteral("30062"));
    // The form's own method does the same with its combos and writes the result into the status
    // box.
    form->VersichertenStatusZusammensetzen();
    EXPECT_EQ(form->text(QStringLiteral("txtINV"), 1), QStringLiteral("30062"));
    // The card's status and supplement.
    EXPECT_EQ(F::VersichertenStatusAusKarte(QStringLiteral("1000"), QStringLiteral("1")), QStringLiteral("10001"));
    // Without a supplement nothing is appended. A status of three characters is reduced to its
    // first two, so "300" gives "30".
    EXPECT_EQ(F::VersichertenStatusAusKarte(QStringLiteral("1"), QString()), QStringLiteral("1"));
    EXPECT_EQ(F::VersichertenStatusAusKarte(QStringLiteral("300"), QString()), QStringLiteral("30"));
}

TEST_F(AbrechnungV3, LeistungserbringerMitFührenderNull)
{
    // The stored IK is changed before the form opens. Handled as a number, "033010001" would lose
    // its leading zero and no longer match the provider.
    abfrage(QStringLiteral("UPDATE \"Leistungserbringer\" SET \"IK\" = '033010001' WHERE \"IK\" = '330100023'"));
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:033010001 -NT:SLLA03"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("033010001"));
    // Billing code and special tariff come from the provider's record, so these values show that
    // the provider was found.
    EXPECT_EQ(form->combo(QStringLiteral("cmbAbrechnungsCode"))->currentText(), QStringLiteral("22; Physiotherapeut"));
    EXPECT_EQ(form->text(QStringLiteral("txtSonderTarif")), QStringLiteral("007"));
    // The number of the provider found is kept in the shared state of the section-302 module, not
    // only in the form.
    EXPECT_GT(section302::Modul302().LeistungserbringerNummerGemerkt, 0);
    // "-NT:" names the version only; a new message is laid out for format 5.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsdaten Version 3 im Tessaro Server"));
    EXPECT_EQ(form->msNachrichtenTyp, QStringLiteral("SLLA05"));
}

TEST_F(AbrechnungV3, PflichtfelderUndIKsVorDemSpeichern)
{
    // Opened without arguments, so payer and provider are empty from the start; only the
    // processing flag has to be cleared by hand.
    öffnen(0);
    ui->txtVerarbeitungsKennzeichen->setText(QString());
    meldungen.clear();
    // One answer for each of the three expected boxes.
    antworten = {A::OK, A::OK, A::OK};
    form->ToolObjekt_ButtonClick(QStringLiteral("Prüfen"));
    const auto leer = [](const char* feld) {
        return QStringLiteral("Das Feld '") + QString::fromUtf8(feld)
            + QStringLiteral("' muss gefüllt sein, damit die Nachricht angelegt werden kann!");
    };
    // The check does not stop at the first empty field; it reports each one in this order.
    EXPECT_EQ(
        meldungen, (QStringList {leer("Verarbeitungskennzeichen"), leer("Kostenträger"), leer("Leistungserbringer")}));
    meldungen.clear();
    antworten = {A::OK};
    // ObjektPrüfen is a check of its own: it reports the missing provider IK with a different text
    // and returns false.
    EXPECT_FALSE(form->ObjektPrüfen());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Leistungserbringer-IK muß gefüllt sein!")});
}

TEST_F(AbrechnungV3, FehlerpositionEinsBleibtErhalten)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA05"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    form->ObjektÖffnen();
    // One error is entered by hand with segment, position, separator and text. Position 1 and the
    // separator "'" have to come out as they were entered.
    auto* g = ui->grdFehler;
    g->setTextMatrix(1, 1, QStringLiteral("ENF"));
    g->setTextMatrix(1, 2, QStringLiteral("1"));
    g->setTextMatrix(1, 3, QStringLiteral("'"));
    g->setTextMatrix(1, 4, QStringLiteral("Fehler in der ersten Position"));
    // Reading the form fills the error list of the shared message header, which is examined next.
    form->FormfelderAuslesen();
    const QStringList fehler = alsText(N::Kopf.Fehler);
    ASSERT_EQ(fehler.size(), 1);
    // Only the beginning is compared, since further elements may follow the error text.
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("6FHL|FHL|ENF|1|'|Fehler in der ersten Position")))
        << fehler[0].toStdString();
}

TEST_F(AbrechnungV3, LernenMitUndOhneRecht)
{
    // Enters one line as the given user and closes the form again, so the later lookup cannot draw
    // on boxes that are still filled.
    auto lernen = [this](const QString& benutzer, const char* position) {
        öffnen(0, benutzer, QStringLiteral(" -L:330100012 -NT:SLLA05"));
        V::ModusAnlegenSetzen();
        form->ObjektÖffnen();
        setzen(QStringLiteral("txtENF"), 2, QString::fromUtf8(position));
        setzen(QStringLiteral("txtENF"), 5, QStringLiteral("15,00"));
        setzen(QStringLiteral("txtTXT"), 0, QStringLiteral("Rampe"));
        form->cmdENFÜbernehmen_Click();
        // The line is taken either way.
        EXPECT_EQ(enf()->TextMatrix(1, 4), QString::fromUtf8(position));
        this->schließen();
    };
    // The two users take different position numbers. With the same number, the value learned by
    // the second could hide that the first stored nothing.
    lernen(QStringLiteral("SACHBEARBEITER"), "1599000099");
    // The key is billing code and position number together; "15" is the code that the provider
    // from "-L:" preselects.
    EXPECT_FALSE(F::PositionNachschlagen(QStringLiteral("15"), QStringLiteral("1599000099")).gefunden);
    lernen(QStringLiteral("ADMIN"), "1599000077");
    const F::GelernterWert w = F::PositionNachschlagen(QStringLiteral("15"), QStringLiteral("1599000077"));
    EXPECT_TRUE(w.gefunden);
    EXPECT_EQ(w.betrag, QStringLiteral("15,00"));
    EXPECT_EQ(w.text, QStringLiteral("Rampe"));
    // The learned position fills a new line.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA05"));
    setzen(QStringLiteral("txtENF"), 2, QStringLiteral("1599000077"));
    // The provider has already preselected the billing code, without which the lookup would end at
    // once. Amount and text are empty in the new form and so can be filled.
    form->PositionNachschlagen();
    EXPECT_EQ(form->text(QStringLiteral("txtENF"), 5), QStringLiteral("15,00"));
    EXPECT_EQ(form->text(QStringLiteral("txtTXT"), 0), QStringLiteral("Rampe"));
}

TEST_F(AbrechnungV3, AuslesenSchreibtNurWasGefülltIst)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA05"));
    // An empty position grid still gives one service line of empty values; no image without
    // year or month; a trip with only its supply period is not written.
    QStringList segmente = alsText(form->FormfelderAuslesen());
    // A freshly opened form is read as it stands, before a value is entered.
    EXPECT_EQ(segmente.filter(QStringLiteral("6ENF5|ENF")).size(), 1);
    EXPECT_EQ(segmente.filter(QStringLiteral("6ENF5|ENF")).value(0), QStringLiteral("6ENF5|ENF|||||||||||||"));
    EXPECT_TRUE(segmente.filter(QStringLiteral("6IMG")).isEmpty());
    EXPECT_TRUE(segmente.filter(QStringLiteral("6SKZ")).isEmpty());
    EXPECT_TRUE(segmente.filter(QStringLiteral("6ZUV5")).isEmpty());
    auto* g = enf();
    g->setTextMatrix(1, 4, QStringLiteral("1599000001"));
    // Columns 16 and 17 hold the beginning and end of the supply period; alone they do not justify
    // a trip segment.
    g->setTextMatrix(1, 16, QStringLiteral("20240101"));
    g->setTextMatrix(1, 17, QStringLiteral("20240131"));
    // Only the year is given. That is enough for the image segment, and the month stays an empty
    // element in it.
    setzen(QStringLiteral("txtIMG"), 0, QStringLiteral("2024"));
    segmente = alsText(form->FormfelderAuslesen());
    EXPECT_TRUE(segmente.filter(QStringLiteral("6SUT5")).isEmpty());
    // With a year but no mark the provider's IK is written and shown.
    EXPECT_EQ(segmente.filter(QStringLiteral("6IMG")).value(0), QStringLiteral("6IMG|IMG|2024||330100012"));
    EXPECT_EQ(form->text(QStringLiteral("txtIMG"), 2), QStringLiteral("330100012"));
    // One further value in the trip columns is enough: the segment is now written and includes the
    // period.
    g->setTextMatrix(1, 12, QStringLiteral("12"));
    segmente = alsText(form->FormfelderAuslesen());
    EXPECT_EQ(segmente.filter(QStringLiteral("6SUT5")).value(0), QStringLiteral("6SUT5|SUT|12||||20240101|20240131"));
    // The totals go into the amount segment by their buttons; for format 3 the co-payment into
    // "Gesamt Zuzahlung".
    this->schließen();
    öffnen(nachricht(QStringLiteral("SLLA03"), QStringLiteral("330100023")));
    V::ModusÄndernSetzen();
    form->ObjektÖffnen();
    // Both boxes are emptied first, so the check can tell which of them the button filled.
    setzen(QStringLiteral("txtBES"), 1, QString());
    setzen(QStringLiteral("txtBES"), 2, QString());
    form->findChild<QPushButton*>(QStringLiteral("cmdGesamtzuzahlungÜbernehmen"))->click();
    EXPECT_EQ(form->text(QStringLiteral("txtBES"), 1), QStringLiteral("12,66"));
    // The other box stays empty in format 3, where it is hidden as well.
    EXPECT_EQ(form->text(QStringLiteral("txtBES"), 2), QString());
    // The gross total goes into "Gesamt Brutto".
    setzen(QStringLiteral("txtBES"), 0, QString());
    form->findChild<QPushButton*>(QStringLiteral("cmdGesamtsummeÜbernehmen"))->click();
    // Compared with the total shown under the grid instead of a fixed number. The check after it
    // rules out that both are merely empty.
    EXPECT_EQ(form->text(QStringLiteral("txtBES"), 0), form->text(QStringLiteral("txtGesamtsummeGrid")));
    EXPECT_FALSE(form->text(QStringLiteral("txtBES"), 0).isEmpty());
}

TEST_F(AbrechnungV3, KarteLesenFülltDenKopfOderLässtIhnStehen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA05"));
    // The list follows the field order of kartensatz; the empty entries keep the later values in
    // their places.
    const QByteArray satz = kartensatz({"AOK",
        "1234567",
        "A987654321",
        "",
        "1000",
        "1",
        "",
        "Erika",
        "",
        "Musterfrau",
        "12031948",
        "Lindenweg 3",
        "D",
        "20095",
        "Hamburg",
        ""});
    // A failed read: every field stays, the user is told, the button works again.
    ui->txtKostenträgerIK->setText(QStringLiteral("101000015"));
    QStringList kästen;
    // The previous handler is kept and put back after the failed read, so the box of this test
    // does not answer for others.
    const platform::ui::BoxHandler vorher = platform::ui::setBoxHandler([&kästen](const platform::ui::BoxRequest& r) {
        kästen << r.prompt;
        // The box gets an answer without any choice; only its text matters here.
        return platform::ui::BoxAnswer {};
    });
    // Status 3 with an empty record plays the failed read. The payer IK set above must survive it,
    // and no insurance number may appear.
    platform::os::setCardReader(std::make_unique<KarteAttrappe>(QByteArray(), 3));
    form->cmdKartenLeser_Click();
    platform::ui::setBoxHandler(vorher);
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(form->text(QStringLiteral("txtINV"), 0), QString());
    EXPECT_FALSE(kästen.isEmpty());
    EXPECT_TRUE(ui->cmdKartenLeser->isEnabled());
    // The same button is used again with a readable card, so the form must have recovered from the
    // failure.
    platform::os::setCardReader(std::make_unique<KarteAttrappe>(satz, 0));
    form->cmdKartenLeser_Click();
    // An empty pointer removes the substitute, so no later test reads this card.
    platform::os::setCardReader({});
    // The seven digits on the card are completed to nine by a leading "10", and both IK boxes
    // receive the result.
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101234567"));
    EXPECT_EQ(ui->txtIKKarte->Text(), QStringLiteral("101234567"));
    EXPECT_EQ(form->text(QStringLiteral("txtINV"), 0), QStringLiteral("A987654321"));
    // Status "1000" and supplement "1" are separate card fields and become one value of five
    // characters.
    EXPECT_EQ(form->text(QStringLiteral("txtINV"), 1), QStringLiteral("10001"));
    EXPECT_EQ(form->text(QStringLiteral("txtNAD"), 1), QStringLiteral("Musterfrau"));
    // The card has day, month and year, "12031948"; the form keeps year, month and day,
    // "19480312".
    EXPECT_EQ(form->text(QStringLiteral("txtNAD"), 2), QStringLiteral("19480312"));
    EXPECT_EQ(form->text(QStringLiteral("txtNAD"), 5), QStringLiteral("Hamburg"));
    EXPECT_TRUE(ui->cmdKartenLeser->isEnabled());
}

/// The form on each kind of demo installation.
class AbrechnungV3Demo : public quarzeltest::QuarzelDemoTest<otherprov3::frmDialog, Ui::frmDialog>
{
};

TEST_P(AbrechnungV3Demo, JedeAbrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // SLLA04 is included as well, although the tests above use only the formats 3 and 5.
    for (const char* kennung : {"SLLA03", "SLLA04", "SLLA05"})
        demoNachrichtenBestehenDiePrüfung(kennung);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AbrechnungV3Demo, LängsteWerteBleibenBeimSpeichern)
{
    // The same three message types as above, once for each kind of installation.
    längsteWerteBleibenBeimSpeichern({"SLLA03", "SLLA04", "SLLA05"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AbrechnungV3Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"SLLA03", "SLLA04", "SLLA05"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AbrechnungV3Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"SLLA03", "SLLA04", "SLLA05"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AbrechnungV3Demo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"SLLA03", "SLLA04", "SLLA05"});
}

// Without this the parameterised tests above would not run; each of them runs once for each entry
// of demoArten, and demoArtName gives the run its readable name.
INSTANTIATE_TEST_SUITE_P(Arten, AbrechnungV3Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace

namespace
{
TEST_F(AbrechnungV3, EnterImNamenSuchtDieKasseUndIhrIK)
{
    // An empty new message, so the IK boxes hold no value that the search could be credited with.
    öffnen(0);
    // The payer and the card IK box each get the IK of the insurer whose name begins with
    // what was typed; the search stops at the first match when the user answers No.
    enterImNamenFindetDieKasse(
        {{ui->txtNameKostenträger, ui->txtKostenträgerIK}, {ui->txtNameKartenIK, ui->txtIKKarte}},
        QStringLiteral("101000015"));
}
} // namespace

namespace
{
TEST_F(AbrechnungV3, FehlerpositionFindetJedesSteuerelement)
{
    // Every control the error map names exists on the form in both formats.
    for (const char* variante : {"SLLA03", "SLLA05"}) {
        // The form is opened anew for each format, because the layout decides which controls a
        // segment has.
        öffnen(nachricht(QString::fromUtf8(variante)));
        for (const char* tag : {"FKT",
                 "REC",
                 "INV",
                 "NAD",
                 "IMG",
                 "ENF",
                 "SUT",
                 "TXT",
                 "MWS",
                 "ZUV",
                 "SKZ",
                 "BES",
                 "ZUZ",
                 "SKO",
                 "UST",
                 "FHL"}) {
            const Variant v = form->SteuerElementeSegment(QString::fromUtf8(tag));
            // Asserted before the array is read, since asArray on any other kind of value would
            // have nothing to offer.
            ASSERT_TRUE(v.isArray()) << variante << ' ' << tag;
            const SafeArray& a = v.asArray();
            // The references are counted from 1, and upperBound is the last valid index and not
            // the count, so it is included. Element 0 is not examined.
            for (qint32 i = 1; i <= a.upperBound(); ++i)
                EXPECT_NE(framework::message::SteuerelementAus(a.at(i)), nullptr)
                    << variante << ' ' << tag << " element " << i;
        }
        this->schließen();
    }
}
} // namespace
