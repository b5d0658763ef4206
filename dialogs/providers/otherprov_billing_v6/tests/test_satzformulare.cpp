// SPDX-License-Identifier: GPL-3.0-or-later
#include "abrechnung_fixture.h"
#include "dialogs/providers/otherprov_billing_v6/zeilen_formular.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/server/demo_302_weitere.h"
#include "platform/server/schema.h"
#include "platform/ui/command_button.h"

#include <QLabel>

#include <memory>

namespace abrtest
{

namespace
{
/// The keys of a key table with their Daten2 and Bezeichnung, "key=daten2/text".
QStringList schlüssel(const QString& kennung)
{
    // The whole key table lies in one row, as an array in the column Werte, so one read fetches
    // its keys together. An unknown Kennung gives an empty list, not an error.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Werte\" FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = ?"), {kennung});
    QStringList l;
    if (!q.next())
        return l;
    // The query hands back the raw database value; lesen with the column type Array turns it into
    // the nested array the loop walks. If that yields no array, the isArray() check in the loop
    // condition leaves the list empty.
    const Variant werte
        = platform::server::Server::instanz().db().lesen(q.value(0), platform::server::Spaltentyp::Array);
    // Entries count from 1 up to and including upperBound(). Within an entry the key is element 1,
    // Daten2 element 4 and Bezeichnung element 6, so a learnt ramp reads "1599000077=15,00/Rampe".
    for (qint32 i = 1; werte.isArray() && i <= werte.asArray().upperBound(); ++i) {
        const SafeArray& z = werte.asArray().at(i).asArray();
        l << platform::automation::toText(z.at(1)) + QLatin1Char('=') + platform::automation::toText(z.at(4))
                + QLatin1Char('/') + platform::automation::toText(z.at(6));
    }
    return l;
}
} // namespace

// Adds to the billing fixture what several tests here need: an entry helper for form A, and a
// teardown that removes the input function a test may have installed.
class Satzformulare : public Abrechnung
{
protected:
    void TearDown() override
    {
        // The split test installs a lambda that holds its local lists by reference. It has to go
        // before the next test runs, because those locals are gone by then and a later prompt
        // would reach into them.
        framework::dialog::EingabeFunktionSetzen({});
        Abrechnung::TearDown();
    }
    /// A position of form A entered and taken over.
    void hilfsmittel(otherprov::SatzFormular* a, const QString& position, const QString& betrag, const QString& text)
    {
        auto* code = a->liste(QStringLiteral("cmbAbrechnungsCode"));
        // The code is picked by the start of its text, "15; ", so the helper does not depend on
        // the order of the list. If no entry matches, the selection stays as it was.
        for (int i = 0; i < code->ListCount(); ++i)
            if (code->List(i).startsWith(QStringLiteral("15; ")))
                code->setListIndex(i);
        a->setzen(QStringLiteral("txtHIL_0"), QStringLiteral("02"));
        a->setzen(QStringLiteral("txtEHI_2"), position);
        a->setzen(QStringLiteral("txtEHI_3"), QStringLiteral("1,00"));
        a->setzen(QStringLiteral("txtEHI_4"), betrag);
        a->setzen(QStringLiteral("txtTXT_0"), text);
        // The take-over reads the fields set above, so it comes last. It is also the step that
        // learns: the tests on learning look into the key table after this call without a separate
        // save.
        a->PositionÜbernehmen();
    }
};

// Versions 06, 13, 14 and 20 and the types A to D must lead to the same program. The result is an
// optional, so a variant that is not recognised shows up as a failed comparison, with its name
// printed.
TEST_F(Satzformulare, DieNachrichtenDerListeÖffnenDasAbrechnungsprogramm)
{
    namespace D = framework::dialog::kalVORITesDialog;
    öffnen(nachricht(QStringLiteral("SLLA06A")));
    for (const char* v : {"SLLA06A", "SLLA14C", "SLLA20D", "SLLA13B"})
        EXPECT_EQ(D::ProgrammNummerErmitteln(QString::fromUtf8(v)), std::optional<qint32>(197)) << v;
}

// Because the table is stored as one array, writing back a whole older copy would drop keys learnt
// meanwhile by someone else. Two users therefore learn one key after the other, and both must be
// there at the end.
TEST_F(Satzformulare, LernenSchreibtNurDenEigenenSchlüssel)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14A"));
    öffnen(nr, QStringLiteral("ADMIN"));
    V::ModusÄndernSetzen();
    hilfsmittel(
        satz(QStringLiteral("A")), QStringLiteral("1599000077"), QStringLiteral("15,00"), QStringLiteral("Rampe"));
    this->schließen();
    // A second user learns in the same table while the first one's form still holds its copy.
    öffnen(nr, QStringLiteral("WARTUNG"));
    V::ModusÄndernSetzen();
    hilfsmittel(
        satz(QStringLiteral("A")), QStringLiteral("1599000088"), QStringLiteral("8,00"), QStringLiteral("Griff"));
    const QStringList tabelle = schlüssel(QStringLiteral("HILFSMITTEL"));
    EXPECT_TRUE(tabelle.contains(QStringLiteral("1599000077=15,00/Rampe"))) << tabelle.join(' ').toStdString();
    EXPECT_TRUE(tabelle.contains(QStringLiteral("1599000088=8,00/Griff"))) << tabelle.join(' ').toStdString();
    // This key was not entered here; it stands for the entries the table had before, which
    // learning must leave alone.
    EXPECT_TRUE(tabelle.contains(QStringLiteral("1599000001=49,90/Rollator")));
    // The learnt position is offered to the next entry of the same code.
    auto* a = satz(QStringLiteral("A"));
    // Setting the text does not start the lookup, leaving the field does, so LostFocus is emitted
    // by hand. The amount then comes from Daten2 of the learnt key and the text from its
    // Bezeichnung.
    a->setzen(QStringLiteral("txtEHI_2"), QStringLiteral("1599000077"));
    a->feld(QStringLiteral("txtEHI_2"))->setFocus();
    Q_EMIT a->feld(QStringLiteral("txtEHI_2"))->LostFocus();
    EXPECT_EQ(a->text(QStringLiteral("txtEHI_4")), QStringLiteral("15,00"));
    EXPECT_EQ(a->text(QStringLiteral("txtTXT_0")), QStringLiteral("Rampe"));
}

// A user without the right to learn can still bill: the table must stay as it is, no message may
// appear, and the position must nevertheless land in the grid.
TEST_F(Satzformulare, LernenOhneRechtBleibtStill)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14A"));
    // The complete list is kept for the comparison, so a changed or lost entry would be noticed as
    // well as an added one.
    const QStringList vorher = schlüssel(QStringLiteral("HILFSMITTEL"));
    öffnen(nr, QStringLiteral("SACHBEARBEITER"));
    // Cleared after opening, so that the check for silence below counts just the messages of the
    // take-over.
    meldungen.clear();
    hilfsmittel(satz(QStringLiteral("A")), QStringLiteral("1599000099"), QStringLiteral("1,00"), QStringLiteral("X"));
    EXPECT_EQ(schlüssel(QStringLiteral("HILFSMITTEL")), vorher);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The position itself is taken.
    EXPECT_EQ(satz(QStringLiteral("A"))->Positionen()->TextMatrix(3, 4), QStringLiteral("1599000099"));
}

TEST_F(Satzformulare, ErsteZeileOhneTarifWirdNichtÜberschrieben)
{
    // With 0 in place of a message number, the start text decides what is opened: -L: gives the
    // provider and -NT: the message variant, whose last letter is the record type.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100045 -NT:SLLA14B"));
    auto* b = satz(QStringLiteral("B"));
    // Entry 0 carries no tariff code, which is why column 2 of the first row is expected to be
    // empty further down. That empty cell must not be taken as a sign that the row is free.
    b->liste(QStringLiteral("cmbTarifKennzeichen"))->setListIndex(0);
    for (const char* art : {"X0501", "X0502"}) {
        b->setzen(QStringLiteral("txtEHE_2"), QString::fromUtf8(art));
        b->PositionÜbernehmen();
    }
    // Row 1 has no tariff code, yet it is taken: the second position goes into row 2.
    ASSERT_EQ(b->Positionen()->Rows(), 3);
    // Column 3 holds the position number. If the free row were judged by the tariff in column 2,
    // X0502 would have replaced X0501 here.
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 3), QStringLiteral("X0501"));
    EXPECT_EQ(b->Positionen()->TextMatrix(2, 3), QStringLiteral("X0502"));
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 2), QString());
    // Without position the take-over is refused.
    meldungen.clear();
    // The answer for the message box has to be queued before the call that opens it. Nothing was
    // typed since the last take-over, so the refusal also shows that the take-over emptied
    // txtEHE_2.
    antworten = {A::OK};
    b->PositionÜbernehmen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Abrechnungsposition ist zu füllen!")});
    EXPECT_EQ(b->Positionen()->Rows(), 3);
}

TEST_F(Satzformulare, SondertarifUndTarifkennzeichen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA20A"));
    auto* a = satz(QStringLiteral("A"));
    // The provider's stored tariff code 12345 preselects area 12 and special tariff 345.
    EXPECT_TRUE(a->liste(QStringLiteral("cmbTarifKennzeichen"))->currentText().startsWith(QStringLiteral("12; ")));
    EXPECT_EQ(a->text(QStringLiteral("txtSondertarif")), QStringLiteral("345"));
    // One digit where three belong: the take-over must fill it up with zeros on the left, since
    // the tariff code is put together from both parts.
    a->setzen(QStringLiteral("txtSondertarif"), QStringLiteral("7"));
    a->setzen(QStringLiteral("txtEHI_2"), QStringLiteral("1500000001"));
    a->PositionÜbernehmen();
    // Area "12" followed by the padded "007" gives "12007"; unpadded it would be "127". The padded
    // form is written back into the field too, as the next check shows.
    EXPECT_EQ(a->Positionen()->TextMatrix(1, 3), QStringLiteral("12007"));
    EXPECT_EQ(a->text(QStringLiteral("txtSondertarif")), QStringLiteral("007"));
}

TEST_F(Satzformulare, FelderJeVarianteDerHilfsmittelUndHäuslichenPflege)
{
    // One variant with its expectations: the start text, the record type whose form is examined,
    // and the names of controls that must be shown or hidden.
    struct Fall
    {
        const char* start;
        const char* sart;
        QStringList sichtbar;
        QStringList verborgen;
        // Expected maximum length of txtHIL_0. 0 means not checked, which the rows of type C use.
        int identLänge;
    };
    // The rows are chosen for their contrasts: txtEHK_6 and txtEHK_7 are shown with SLLA17C and
    // hidden with SLLA10C, cmbArtGenehmigung is shown with SLLA11A and hidden with SLLA07A, and
    // the length is 2 in version 06 but 3 in 07 and 11.
    const Fall fälle[] = {
        // A variant outside the table sets only the length and the additional costs; the rest keeps
        // what an earlier variant set.
        {" -L:330100012 -NT:SLLA06A", "A", {"frmMEH"}, {}, 2},
        {" -L:330100012 -NT:SLLA07A", "A", {}, {"cmbArtGenehmigung", "txtZUH_6", "frmMEH"}, 3},
        {" -L:330100012 -NT:SLLA11A", "A", {"txtZUH_6", "cmbArtGenehmigung"}, {"frmMEH"}, 3},
        {" -L:330100034 -NT:SLLA17C", "C", {"txtEHK_6", "txtEHK_7"}, {}, 0},
        {" -L:330100034 -NT:SLLA10C", "C", {"cmbArtGenehmigung"}, {"txtEHK_6", "txtEHK_7"}, 0},
        {" -L:330100034 -NT:SLLA07C", "C", {}, {"cmbArtGenehmigung"}, 0},
    };
    // A page not in front hides its controls with it: each control is asked whether it is hidden itself.
    for (const Fall& f : fälle) {
        öffnen(0, QStringLiteral("ADMIN"), QString::fromUtf8(f.start));
        auto* s = satz(QString::fromUtf8(f.sart));
        ASSERT_TRUE(s) << f.start;
        for (const QString& name : f.sichtbar) {
            // Looked up by name, so a misspelt name gives a null pointer. The ASSERT after it
            // stops there instead of calling isHidden() on it.
            auto* w = s->findChild<QWidget*>(name);
            ASSERT_TRUE(w) << f.start << " " << name.toStdString();
            EXPECT_FALSE(w->isHidden()) << f.start << " " << name.toStdString();
        }
        for (const QString& name : f.verborgen) {
            auto* w = s->findChild<QWidget*>(name);
            ASSERT_TRUE(w) << f.start << " " << name.toStdString();
            EXPECT_TRUE(w->isHidden()) << f.start << " " << name.toStdString();
        }
        if (f.identLänge > 0) {
            EXPECT_EQ(s->feld(QStringLiteral("txtHIL_0"))->MaxLength(), f.identLänge) << f.start;
        }
        this->schließen();
        // The form has just been closed; with the pointer cleared, nothing can reach the old one
        // before the next öffnen.
        form = nullptr;
    }
    // The caption names the version and the type.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA06A"));
    EXPECT_EQ(satz(QStringLiteral("A"))->windowTitle(),
        QStringLiteral("Daten Leistungserbringer von Hilfsmitteln (SLLA06 Typ A)"));
}

// Row by row: 2 × 10,25 = 20,50, then "x" counts as 1 × 5 = 5,00, then 3 × "x" = 0, then 1 × an
// empty amount = 0. Together that is 25,50.
TEST_F(Satzformulare, SummeDerHäuslichenPflegeJeZeileAufCentGerundet)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100034 -NT:SLLA17C"));
    auto* c = satz(QStringLiteral("C"));
    ASSERT_TRUE(c);
    platform::ui::Grid* g = c->Positionen();
    // Quantity (column 8), single amount (column 9): a quantity that is no number counts once,
    // a single amount that is no number adds nothing.
    const std::pair<const char*, const char*> zeilen[] = {{"2", "10,25"}, {"x", "5"}, {"3", "x"}, {"1", ""}};
    // One row more than there are data, because row 0 is the header. Grid row r therefore takes
    // entry r - 1.
    g->setRows(1 + int(std::size(zeilen)));
    for (int r = 1; r < g->Rows(); ++r) {
        g->setTextMatrix(r, 8, QString::fromUtf8(zeilen[r - 1].first));
        g->setTextMatrix(r, 9, QString::fromUtf8(zeilen[r - 1].second));
    }
    // The cells were written straight into the grid, past the take-over, so the total has to be
    // asked for explicitly.
    c->GesamtsummeBerechnen();
    EXPECT_EQ(c->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("25,50"));
}

TEST_F(Satzformulare, VerordnungsdatenDerHeilmittelJeVariante)
{
    // "SLLA13B" writes "6ZHE06" with elements 14 to 18 empty, "SLLA14B" "6ZHE14" with all of them.
    for (const auto& [variante, schlüssel, alle] :
        {std::tuple {"SLLA13B", "6ZHE06", false}, std::tuple {"SLLA14B", "6ZHE14", true}}) {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100023 -NT:") + QString::fromUtf8(variante));
        auto* b = satz(QStringLiteral("B"));
        ASSERT_TRUE(b) << variante;
        // The five fields are filled for both variants. The empty elements of SLLA13B thus come
        // from how the segment is written, not from missing input.
        for (int i = 12; i <= 16; ++i)
            b->setzen(QStringLiteral("txtZHE_%1").arg(i), QString::number(i));
        // Filtering with a bar on both sides matches the tag as an element of its own, not a key
        // such as "6ZHE06" that merely contains it.
        const QStringList zhe = alsText(b->FormfelderAuslesen()).filter(QStringLiteral("|ZHE|"));
        ASSERT_EQ(zhe.size(), 1) << variante;
        const QStringList e = zhe[0].split(QLatin1Char('|'));
        // Element 0 is the key and element 1 the tag, so 19 parts reach up to index 18. split
        // keeps empty parts, hence the count is the same for the variant that leaves the last five
        // empty.
        ASSERT_EQ(e.size(), 19) << zhe[0].toStdString();
        EXPECT_EQ(e[0], QString::fromUtf8(schlüssel));
        // A field's number lies two below its element: txtZHE_12 holds "12" and must appear as
        // element 14, txtZHE_16 as element 18.
        for (int i = 14; i <= 18; ++i)
            EXPECT_EQ(e[i], alle ? QString::number(i - 2) : QString()) << variante << " " << i;
        this->schließen();
        form = nullptr;
    }
}

TEST_F(Satzformulare, MengeneinheitAbVersion20)
{
    // From version 20 the unit goes to column 6 and to EHI element 18 of "6EHI20"; version 19
    // writes "6EHI06" with element 18 empty.
    for (const auto& [variante, schlüssel, v20] :
        {std::tuple {"SLLA20A", "6EHI20", true}, std::tuple {"SLLA19A", "6EHI06", false}}) {
        öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:") + QString::fromUtf8(variante));
        auto* a = satz(QStringLiteral("A"));
        ASSERT_TRUE(a) << variante;
        auto* einheit = a->liste(QStringLiteral("cmbMengeneinheit"));
        ASSERT_TRUE(einheit);
        // Stays empty for version 19, so the comparison with element 18 at the end serves both
        // cases: the chosen unit in version 20, nothing in version 19.
        QString code;
        if (v20) {
            // Entry 1 is selected next, so the list needs at least two entries. The code is the
            // part of the entry before "; ", which is what the grid and the segment carry.
            ASSERT_GT(einheit->count(), 1);
            einheit->setCurrentIndex(1);
            code = einheit->currentText().section(QStringLiteral("; "), 0, 0);
        }
        a->setzen(QStringLiteral("txtEHI_2"), QStringLiteral("1500000001"));
        a->PositionÜbernehmen();
        if (v20) {
            EXPECT_EQ(a->Positionen()->TextMatrix(1, 6), code);
        }
        const QStringList ehi = alsText(a->FormfelderAuslesen()).filter(QStringLiteral("|EHI|"));
        ASSERT_EQ(ehi.size(), 1) << variante;
        const QStringList e = ehi[0].split(QLatin1Char('|'));
        EXPECT_EQ(e.value(0), QString::fromUtf8(schlüssel));
        EXPECT_EQ(e.value(18), code) << ehi[0].toStdString();
        this->schließen();
        form = nullptr;
    }
}

TEST_F(Satzformulare, ZuzahlungNurWoDasFormularSpaltenDafürHat)
{
    öffnen(nachricht(QStringLiteral("SLLA16B")));
    V::ModusÄndernSetzen();
    auto* b = satz(QStringLiteral("B"));
    // Checked first, because the calculation does nothing in a form that has no co-payment column;
    // the amounts below would then fail without showing why.
    ASSERT_TRUE(b->ZuzahlungBerechnenMöglich());
    b->setzen(QStringLiteral("txtZuzahlungsProzentsatz"), QStringLiteral("10"));
    b->ZuzahlungBerechnen();
    // 10 % of the unit amount 21,11 into the co-payment column; the tax amount stays.
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 7), QStringLiteral("2,11"));
    EXPECT_EQ(b->Positionen()->TextMatrix(2, 11), QStringLiteral("1,48"));
    this->schließen();
    // For these types the calculation must be refused twice over: its control is disabled, and a
    // direct call has no effect either.
    for (const char* v : {"SLLA16A", "SLLA16C", "SLLA16D"}) {
        SCOPED_TRACE(v);
        öffnen(nachricht(QString::fromUtf8(v)));
        // Character 6 of a name such as "SLLA16A" is the type letter, which selects the record
        // form.
        auto* f = satz(QString(QLatin1Char(v[6])));
        EXPECT_FALSE(f->ZuzahlungBerechnenMöglich());
        EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("lblAuswahl_0"))->isEnabled());
        // Column 7 is where form B keeps the co-payment. In form A the same column holds the date,
        // as the split test shows, so a calculation that ignored the form would overwrite it.
        const QString vorher = f->Positionen()->TextMatrix(1, 7);
        f->ZuzahlungBerechnen();
        EXPECT_EQ(f->Positionen()->TextMatrix(1, 7), vorher);
        this->schließen();
    }
}

TEST_F(Satzformulare, ZuzahlungInGNLässtDieSummenStehen)
{
    öffnen(nachricht(QStringLiteral("SLLA16")));
    V::ModusÄndernSetzen();
    auto* gn = satz(QStringLiteral("GN"));
    ASSERT_TRUE(gn);
    ASSERT_TRUE(gn->ZuzahlungBerechnenMöglich());
    // A total that was set by hand and does not come from the rows. If the calculation added up
    // the rows again, the 1,00 would be replaced and the last check would notice.
    gn->setzen(QStringLiteral("txtGesamtsummeGrid"), QStringLiteral("1,00"));
    gn->setzen(QStringLiteral("txtZuzahlungsProzentsatz"), QStringLiteral("10"));
    gn->ZuzahlungBerechnen();
    EXPECT_EQ(gn->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("1,00"));
}

TEST_F(Satzformulare, AufsplittenJeFormularAufSeinenSpalten)
{
    // Where a form keeps its quantity (anzahl) and its date (datum), as grid columns, and how it
    // writes a quantity of one (menge): "1,00" in form B, "001" in the other three.
    struct Fall
    {
        const char* variante;
        int anzahl;
        int datum;
        const char* menge;
    };
    for (const Fall& fall : {Fall {"SLLA16B", 4, 6, "1,00"},
             Fall {"SLLA16A", 5, 7, "001"},
             Fall {"SLLA16D", 8, 1, "001"},
             Fall {"SLLA16C", 8, 1, "001"}}) {
        SCOPED_TRACE(fall.variante);
        öffnen(nachricht(QString::fromUtf8(fall.variante)));
        V::ModusÄndernSetzen();
        auto* f = satz(QString(QLatin1Char(fall.variante[6])));
        platform::ui::Grid* g = f->Positionen();
        // The row count before the split is also the index of the first appended row, as rows
        // count from 0 with the header. With 3 rows before, the new ones are 3 and 4.
        const int zeilen = g->Rows();
        // A quantity of 3 must become three rows of one each: the original row and two more at the
        // end of the grid.
        g->setTextMatrix(1, fall.anzahl, QStringLiteral("3,00"));
        // The grid keeps dates as year, month, day without separators, while the prompt takes
        // "05.01.2024". The split has to convert between the two.
        g->setTextMatrix(1, fall.datum, QStringLiteral("20240105"));
        // The split works on the current row, so the prepared row must be selected first.
        g->setRow(1);
        QStringList vorschläge;
        // Three dates for three rows, with one text in between that is no date. The refused text
        // must not use up a row, so four prompts are expected in total.
        QStringList eingaben {QStringLiteral("05.01.2024"),
            QStringLiteral("kein Datum"),
            QStringLiteral("08.01.2024"),
            QStringLiteral("09.01.2024")};
        // Stands in for the input dialog: it notes the suggested value and hands out the next
        // prepared text. The lists are held by reference, so the function must not outlive this
        // test; TearDown removes it.
        framework::dialog::EingabeFunktionSetzen([&](const QString&, const QString&, const QString& vorschlag) {
            vorschläge << vorschlag;
            return eingaben.isEmpty() ? QString() : eingaben.takeFirst();
        });
        // Yes to the split; the typed text that is no date is refused and asked again.
        antworten = {A::Ja, A::OK};
        meldungen.clear();
        f->LeistungenAufsplitten();
        // An empty queue proves that both boxes came up, the question about the split and the
        // message about the invalid date.
        EXPECT_TRUE(antworten.empty());
        ASSERT_EQ(g->Rows(), zeilen + 2);
        EXPECT_EQ(g->TextMatrix(1, fall.datum), QStringLiteral("20240105"));
        EXPECT_EQ(g->TextMatrix(zeilen, fall.datum), QStringLiteral("20240108"));
        EXPECT_EQ(g->TextMatrix(zeilen + 1, fall.datum), QStringLiteral("20240109"));
        for (int r : {1, zeilen, zeilen + 1})
            EXPECT_EQ(g->TextMatrix(r, fall.anzahl), QString::fromUtf8(fall.menge));
        // Comparing with a list of exactly one entry also rules out that the message came twice.
        EXPECT_EQ(meldungen.filter(QStringLiteral("Kein gültiges Datum")),
            QStringList {QStringLiteral("Kein gültiges Datum")});
        ASSERT_EQ(vorschläge.size(), 4);
        // The first suggestion is the date already in the row. The last follows the entry before
        // it: after 08.01.2024 was accepted, the 09. is offered.
        EXPECT_TRUE(vorschläge[0].startsWith(QStringLiteral("05.")));
        EXPECT_TRUE(vorschläge[3].startsWith(QStringLiteral("09.")));
        this->schließen();
    }
}

// Three entries on one day, starting at 0800, 1400 and 1400. The last two share date and start and
// so belong to one visit: two ESH segments, but three EHH segments, one for each service.
TEST_F(Satzformulare, HaushaltshilfeEinEinsatzJeDatumUndBeginn)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100045 -NT:SLLA16D"));
    auto* d = satz(QStringLiteral("D"));
    for (const char* beginn : {"0800", "1400", "1400"}) {
        d->setzen(QStringLiteral("txtESH_0"), QStringLiteral("20240105"));
        d->setzen(QStringLiteral("txtESH_1"), QString::fromUtf8(beginn));
        d->setzen(QStringLiteral("txtESH_3"), QStringLiteral("60"));
        d->setzen(QStringLiteral("txtEHH_2"), QStringLiteral("3300000001"));
        d->PositionÜbernehmen();
    }
    const QStringList text = alsText(d->FormfelderAuslesen());
    EXPECT_EQ(text.filter(QStringLiteral("6ESH06|")).size(), 2) << text.join('\n').toStdString();
    EXPECT_EQ(text.filter(QStringLiteral("6EHH06|")).size(), 3);
}

TEST_F(Satzformulare, BescheinigungLöschenBehältDieAnderenDiagnosen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100045 -NT:SLLA16D"));
    auto* d = satz(QStringLiteral("D"));
    auto* zhh = d->findChild<platform::ui::Grid*>(QStringLiteral("grdZHH"));
    auto* dia = d->findChild<platform::ui::Grid*>(QStringLiteral("grdDIA"));
    auto* zhhÜ = d->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHHÜbernehmen"));
    auto* diaÜ = d->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIAÜbernehmen"));
    for (int i = 1; i <= 2; ++i) {
        // Certificate i is entered, then selected, and only then gets its diagnosis, S71.0 or
        // S72.0. The selection matters, because a diagnosis is attached to the certificate
        // selected at that moment.
        d->setzen(QStringLiteral("txtZHH_0"), QStringLiteral("99999999") + QString::number(i));
        zhhÜ->click();
        zhh->setRow(i);
        Q_EMIT zhh->Click();
        d->setzen(QStringLiteral("txtDIA_0"), QStringLiteral("S7%1.0").arg(i));
        diaÜ->click();
    }
    // The header and two certificates.
    ASSERT_EQ(zhh->Rows(), 3);
    // No Click follows this time, so the diagnosis grid still belongs to certificate 2 while row 1
    // is deleted. The deletion must go by the current row and remove S71.0, not the diagnosis on
    // display.
    zhh->setRow(1);
    d->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHHLöschen"))->click();
    ASSERT_EQ(zhh->Rows(), 2);
    EXPECT_EQ(zhh->TextMatrix(1, 1), QStringLiteral("999999992"));
    EXPECT_EQ(dia->TextMatrix(1, 1), QStringLiteral("S72.0"));
    const QStringList text = alsText(d->FormfelderAuslesen());
    // The written segments must agree with the grids: the deleted certificate takes its diagnosis
    // along, the other keeps its own.
    EXPECT_EQ(text.filter(QStringLiteral("6DIA06|")), QStringList {QStringLiteral("6DIA06|DIA|S72.0|")});
}

TEST_F(Satzformulare, GeschlossenesFensterBehältSeineEingaben)
{
    öffnen(nachricht(QStringLiteral("SLLA14C")));
    auto* c = satz(QStringLiteral("C"));
    const QString titel = c->windowTitle();
    // Written to the grid alone and not saved, so this text survives only if the window is kept
    // and not filled anew from the message.
    c->Positionen()->setTextMatrix(1, 13, QStringLiteral("noch nicht gespeichert"));
    c->close();
    EXPECT_FALSE(c->isVisible());
    ui->cmbFormZwei->click();
    // The same pointer means the closed window was merely hidden and is shown again, not built a
    // second time.
    EXPECT_EQ(satz(QStringLiteral("C")), c);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->windowTitle(), titel);
    EXPECT_EQ(c->Positionen()->TextMatrix(1, 13), QStringLiteral("noch nicht gespeichert"));
}

TEST_F(Satzformulare, SteuerelementeBeimAufbauUndNachDemEinrichtenWieFindChild)
{
    // A record form finds its controls by name as findChild finds them: while it is built (the
    // form searched itself) and once it is set up (from the form's remembered names), for a
    // name a control of another type carries first, and for controls added after the set-up.
    using otherprov::SatzFormular;
    using platform::ui::ComboBox;
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    // Two builders of record forms with the message variant each is set up for. The forms are made
    // directly, without opening a message, so that the state before Initialisieren can be
    // examined.
    const std::pair<SatzFormular* (*)(), const char*> fälle[] {
        {otherprov::FormularR, "SLLA19R"}, {otherprov::FormularC, "SLLA14C"}};
    for (const auto& [bauen, kennung] : fälle) {
        // Owns the form. The extra controls created below have the form or one of its frames as
        // parent and are deleted together with it.
        std::unique_ptr<SatzFormular> f(bauen());
        // Compares both lookups for each named control in the form at the time of the call.
        // kennung is captured through an initialiser, because C++17 does not let a lambda capture
        // a structured binding directly.
        const auto vergleichen = [&f, kennung = kennung](const char* wann) {
            int verglichen = 0;
            for (QWidget* w : f->findChildren<QWidget*>()) {
                const QString name = w->objectName();
                if (name.isEmpty())
                    continue;
                ++verglichen;
                const QString wo
                    = QString::fromUtf8(kennung) + QLatin1Char(' ') + QString::fromUtf8(wann) + QLatin1Char(' ') + name;
                // Each name is looked up as four types. For most controls some of these must give
                // null in both lookups, so a lookup that ignores the type would be noticed.
                EXPECT_EQ(f->steuer<QWidget>(name), f->findChild<QWidget*>(name)) << qPrintable(wo);
                EXPECT_EQ(f->steuer<TextBox>(name), f->findChild<TextBox*>(name)) << qPrintable(wo);
                EXPECT_EQ(f->steuer<ComboBox>(name), f->findChild<ComboBox*>(name)) << qPrintable(wo);
                EXPECT_EQ(f->steuer<CommandButton>(name), f->findChild<CommandButton*>(name)) << qPrintable(wo);
            }
            // Guards against a comparison that passes because it found hardly anything to compare.
            EXPECT_GT(verglichen, 50) << kennung << ' ' << wann;
        };
        // A label of the name on the form itself comes first; the text box of it lies deeper.
        auto* vorn = new QLabel(f.get());
        vorn->setObjectName(QStringLiteral("txtDoppelt"));
        auto* tief = new TextBox(f->findChildren<platform::ui::Frame*>().constLast());
        tief->setObjectName(QStringLiteral("txtDoppelt"));
        vergleichen("beim Aufbau");
        EXPECT_EQ(f->steuer<TextBox>(QStringLiteral("txtDoppelt")), tief) << kennung;
        QString k = QString::fromUtf8(kennung);
        f->Initialisieren(k);
        vergleichen("eingerichtet");
        EXPECT_EQ(f->steuer<TextBox>(QStringLiteral("txtDoppelt")), tief) << kennung;
        EXPECT_EQ(f->steuer<QWidget>(QStringLiteral("txtDoppelt")), vorn) << kennung;
        // Comes after the names were remembered. A lookup that relied on the remembered names
        // alone would miss it.
        auto* später = new TextBox(f->findChildren<platform::ui::Frame*>().constFirst());
        später->setObjectName(QStringLiteral("txtSpäter"));
        // A third control of the same name but of another type. Before, a search for a ComboBox
        // called "txtDoppelt" gave null, and that result must not be kept.
        auto* davor = new ComboBox(f.get());
        davor->setObjectName(QStringLiteral("txtDoppelt"));
        vergleichen("danach ergänzt");
        EXPECT_EQ(f->steuer<TextBox>(QStringLiteral("txtSpäter")), später) << kennung;
    }
}

TEST_F(Satzformulare, FehlerpositionZeigtDieSteuerelementeDerVersion)
{
    öffnen(nachricht(QStringLiteral("SLLA20A")));
    Variant v = form->SteuerElementeSegment(QStringLiteral("EHI"));
    ASSERT_TRUE(v.isArray());
    // Elements 1 to 18 stand for the elements of the EHI segment; entry 0 holds no control but an
    // array with details.
    EXPECT_EQ(v.asArray().upperBound(), 18);
    EXPECT_EQ(framework::message::SteuerelementAus(v.asArray().at(6)),
        satz(QStringLiteral("A"))->findChild<QWidget*>(QStringLiteral("cmbMengeneinheit")));
    Variant fhl = form->SteuerElementeSegment(QStringLiteral("FHL"));
    EXPECT_EQ(platform::automation::toLong(fhl.asArray().at(0).asArray().at(1)), 2);
    // An unknown tag still gives an array, with entry 0 alone, so callers can read its upper bound
    // without a special case.
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("XYZ")).asArray().upperBound(), 0);
    this->schließen();
    öffnen(nachricht(QStringLiteral("SLLA19A")));
    v = form->SteuerElementeSegment(QStringLiteral("EHI"));
    // The same element 6 leads to another control than in version 20: there the unit of quantity
    // took this place, here it is still the amount.
    EXPECT_EQ(framework::message::SteuerelementAus(v.asArray().at(6)),
        satz(QStringLiteral("A"))->findChild<QWidget*>(QStringLiteral("txtEHI_4")));
}

} // namespace abrtest

namespace abrtest
{
// Nothing is compared here except that the record form exists; the pictures are left for a person
// to look at.
TEST_F(Satzformulare, BildschirmfotosDerDatenformulare)
{
    for (const char* v : {"SLLA20A", "SLLA06B", "SLLA14C", "SLLA16D"}) {
        öffnen(nachricht(QString::fromUtf8(v)));
        auto* f = satz(QString(QLatin1Char(v[6])));
        ASSERT_TRUE(f);
        bilder(f, QString::fromUtf8(v));
        this->schließen();
    }
}
} // namespace abrtest

namespace abrtest
{
TEST_F(Satzformulare, BetragUnterEinsBehältDieNull)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100034 -NT:SLLA14C"));
    auto* c = satz(QStringLiteral("C"));
    platform::ui::TextBox* betrag = c->feld(QStringLiteral("txtEHK_4"));
    // setText alone does not format. The field is put in order when it is left, so the signal is
    // emitted by hand, and "0,5" must gain its second decimal without losing the leading zero.
    betrag->setText(QStringLiteral("0,5"));
    Q_EMIT betrag->LostFocus();
    EXPECT_EQ(betrag->Text(), QStringLiteral("0,50"));
    // A typed point becomes the decimal comma, a second separator is swallowed.
    int taste = '.';
    betrag->setText(QStringLiteral("12"));
    // The handler receives the key by reference and may replace it. Here the point must come back
    // as a comma.
    Q_EMIT betrag->KeyPress(taste);
    EXPECT_EQ(taste, int(','));
    // This time the text already has a comma, so the next one must be dropped. A key set to 0
    // means that nothing is typed.
    betrag->setText(QStringLiteral("12,5"));
    taste = ',';
    Q_EMIT betrag->KeyPress(taste);
    EXPECT_EQ(taste, 0);
}
} // namespace abrtest

namespace abrtest
{
TEST_F(Satzformulare, FehlerpositionFindetJedesSteuerelementDerSatzart)
{
    // Each tag of a record type names controls its record form has: a misspelt name would
    // leave the error's field unmarked.
    const QList<std::pair<const char*, QStringList>> arten {
        {"SLLA20A", {"HIL", "EHI", "ZUH", "MEH", "ZHI", "TXT", "MWS", "BES", "SKZ", "DIA"}},
        {"SLLA20B", {"EHE", "ZHE", "GZF", "TXT", "MWS", "BES", "SKZ", "DIA"}},
        {"SLLA20C", {"ESK", "EHK", "ZHK", "ELP", "TXT", "BES", "SKZ", "DIA"}},
        {"SLLA20D", {"ESH", "EHH", "ZHH", "ELP", "TXT", "BES", "SKZ", "DIA"}},
        {"SLLA06E", {"KTL", "ZUK", "ZKT", "EKT", "TXT", "MWS", "BES", "SKZ"}},
        {"SLLA20F", {"HEL", "EHB", "HEB", "ZHB", "TXT", "MWS", "BES", "SKZ", "DIA"}},
        {"SLLA20O", {"ERS", "ESP", "ZZL", "ZSP", "TXT", "BES", "SKZ", "DIA"}},
        {"SLLA20P", {"EGV", "IBP", "TXT", "BES"}},
        {"SLLA20Q", {"EHP", "TXT", "BES", "SKZ", "DIA"}},
        {"SLLA20R", {"AHK", "ASK", "TXT", "BES", "SKZ", "DIA"}},
        {"SLLA20S", {"EMP", "TXT", "BES"}},
    };
    for (const auto& [variante, tags] : arten) {
        öffnen(nachricht(QString::fromUtf8(variante)));
        // The page in front is noted before the tags are queried and put back after the loop.
        const int seite = satz(QString::fromUtf8(variante).mid(6))
                              ->findChild<platform::ui::TabControl*>(QStringLiteral("sstBenutzer"))
                              ->Tab();
        for (const QString& tag : tags) {
            const Variant v = form->SteuerElementeSegment(tag);
            // Stops here because asArray() below needs an array.
            ASSERT_TRUE(v.isArray()) << variante << ' ' << tag.toStdString();
            const SafeArray& a = v.asArray();
            // Entry 0 alone means that no control was found for the tag. The failure is recorded
            // and the loop goes on, so one run reports the other faulty tags as well.
            if (a.upperBound() < 1) {
                ADD_FAILURE() << variante << ' ' << tag.toStdString() << ": no controls";
                continue;
            }
            EXPECT_EQ(platform::automation::toLong(a.at(0).asArray().at(1)), 1) << variante << ' ' << tag.toStdString();
            // Starts at 1, since entry 0 holds details and no control. A null pointer means that a
            // name in the form's table matches no control.
            for (qint32 i = 1; i <= a.upperBound(); ++i)
                EXPECT_NE(framework::message::SteuerelementAus(a.at(i)), nullptr)
                    << variante << ' ' << tag.toStdString() << " element " << i;
        }
        // The record form is left on the page it showed, as the other tests find it.
        satz(QString::fromUtf8(variante).mid(6))->SeiteZeigen(seite);
        this->schließen();
    }
}
} // namespace abrtest

namespace abrtest
{
TEST_F(Satzformulare, SummenDerHilfsmittelAusLeistungenUndZuzahlungen)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA20A"));
    auto* a = satz(QStringLiteral("A"));
    ASSERT_TRUE(a);
    // Two services of 1 × 0,125 are rounded to cents each (0,13 + 0,13); the tax amount of the
    // second one is added to the gross total.
    hilfsmittel(a, QStringLiteral("1599000011"), QStringLiteral("0,125"), QStringLiteral("A"));
    // Set before the helper is called, because the helper ends with the take-over and the tax must
    // be in its field by then. The total is 0,13 + 0,13 + 1,50 = 1,76; rounding just the sum would
    // give 1,75.
    a->setzen(QStringLiteral("txtMWS_1"), QStringLiteral("1,50"));
    hilfsmittel(a, QStringLiteral("1599000012"), QStringLiteral("0,125"), QStringLiteral("B"));
    EXPECT_EQ(a->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("1,76"));
    // Co-payment rows: statutory co-payment, own share and additional costs each summed.
    a->liste(QStringLiteral("cmbZuzahlungskennzeichen"))->setListIndex(0);
    // The totals follow per column: 12,50 + 1,25 = 13,75, then 3,00 + nothing for "x" = 3,00, and
    // 2,25 + 0,75 = 3,00.
    const std::tuple<const char*, const char*, const char*> zeilen[]
        = {{"12,50", "3,00", "2,25"}, {"1,25", "x", "0,75"}};
    for (const auto& [zuzahlung, eigen, mehr] : zeilen) {
        a->setzen(QStringLiteral("txtZUH_0"), QStringLiteral("02"));
        a->setzen(QStringLiteral("txtZUH_3"), QString::fromUtf8(zuzahlung));
        a->setzen(QStringLiteral("txtZUH_4"), QString::fromUtf8(eigen));
        a->setzen(QStringLiteral("txtMEH_0"), QString::fromUtf8(mehr));
        a->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZUHÜbernehmen"))->click();
    }
    EXPECT_EQ(a->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("13,75"));
    EXPECT_EQ(a->text(QStringLiteral("txtGesamtsummeEigenanteilgrid")), QStringLiteral("3,00"));
    EXPECT_EQ(a->text(QStringLiteral("txtGesamtsummeMehrkosten")), QStringLiteral("3,00"));
    // A co-payment total above 0 chooses the indicator "3" while none was chosen.
    EXPECT_TRUE(a->liste(QStringLiteral("cmbZuzahlungskennzeichen"))->currentText().startsWith(QStringLiteral("3; ")));
}
} // namespace abrtest

namespace abrtest
{
TEST_F(Satzformulare, SummenDerHeilmittelUndIhrePfeile)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100023 -NT:SLLA20B"));
    auto* b = satz(QStringLiteral("B"));
    ASSERT_TRUE(b);
    // Count, unit price, co-payment, tax: each 1 × 0,125 is rounded to 0,13 before adding; a
    // count that is no number counts once.
    const std::tuple<const char*, const char*, const char*, const char*> zeilen[]
        = {{"1,00", "0,125", "1,00", "0,50"}, {"1,00", "0,125", "", ""}, {"", "10,00", "0,25", ""}};
    for (const auto& [anzahl, einzel, zuzahlung, steuer] : zeilen) {
        // The fields are set again in each round, the empty ones too, so no value of the previous
        // row can slip into the next.
        b->setzen(QStringLiteral("txtEHE_2"), QStringLiteral("X1101"));
        b->setzen(QStringLiteral("txtEHE_3"), QString::fromUtf8(anzahl));
        b->setzen(QStringLiteral("txtEHE_4"), QString::fromUtf8(einzel));
        b->setzen(QStringLiteral("txtEHE_6"), QString::fromUtf8(zuzahlung));
        b->setzen(QStringLiteral("txtMWS_1"), QString::fromUtf8(steuer));
        b->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdPOSÜbernehmen"))->click();
    }
    ASSERT_EQ(b->Positionen()->Rows(), 4);
    // 0,13 + 0,50 tax + 0,13 + 10,00 = 10,76. The last row has no count and still adds its full
    // unit price.
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtsummeGrid")), QStringLiteral("10,76"));
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtsummezuzahlunggrid")), QStringLiteral("1,25"));
    // Leaving the flat co-payment adds it to the co-payment total.
    b->setzen(QStringLiteral("txtBES_3"), QStringLiteral("2"));
    Q_EMIT b->feld(QStringLiteral("txtBES_3"))->LostFocus();
    EXPECT_EQ(b->text(QStringLiteral("txtBES_3")), QStringLiteral("2,00"));
    // The co-payments of the rows, 1,25, and the flat amount of 2,00.
    EXPECT_EQ(b->text(QStringLiteral("txtGesamtsummeZuzahlung")), QStringLiteral("3,25"));
    // The "<-" buttons take the totals into the amount totals.
    for (const char* knopf : {"cmdGesamtsummeÜbernehmen", "cmdGesamtsummeZuzahlung", "cmdGesamtzuzahlungÜbernehmen"})
        b->findChild<platform::ui::CommandButton*>(QString::fromUtf8(knopf))->click();
    EXPECT_EQ(b->text(QStringLiteral("txtBES_0")), QStringLiteral("10,76"));
    EXPECT_EQ(b->text(QStringLiteral("txtBES_1")), QStringLiteral("3,25"));
    EXPECT_EQ(b->text(QStringLiteral("txtBES_2")), QStringLiteral("1,25"));
    const QStringList bes = alsText(b->FormfelderAuslesen()).filter(QStringLiteral("|BES|"));
    ASSERT_EQ(bes.size(), 1);
    // The amounts follow in the order of the fields txtBES_0 to txtBES_3: gross total, total
    // co-payment, co-payment of the rows, flat co-payment.
    EXPECT_EQ(bes[0], QStringLiteral("6BES5|BES|10,76|3,25|1,25|2,00||"));
}
} // namespace abrtest

namespace abrtest
{
TEST_F(Satzformulare, VorgemerkteFelderDesFormularsCBleibenWieBeimVormerken)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100034 -NT:SLLA16C"));
    auto* c = satz(QStringLiteral("C"));
    ASSERT_TRUE(c);
    auto* zhk = c->findChild<platform::ui::Grid*>(QStringLiteral("grdZHK"));
    auto* zhkÜ = c->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHKÜbernehmen"));
    auto* diaÜ = c->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIAÜbernehmen"));
    ASSERT_TRUE(zhk && zhkÜ && diaÜ);
    for (int i = 1; i <= 2; ++i) {
        c->setzen(QStringLiteral("txtZHK_0"), QStringLiteral("99999999") + QString::number(i));
        zhkÜ->click();
    }
    // Prescription 2 is selected so that the diagnosis is attached to it. Deleting prescription 1
    // later moves it up a row, which would upset noted values that pointed to grid rows.
    zhk->setRow(2);
    Q_EMIT zhk->Click();
    c->setzen(QStringLiteral("txtDIA_0"), QStringLiteral("R52.0"));
    diaÜ->click();
    c->setzen(QStringLiteral("txtBES_0"), QStringLiteral("12,50"));
    const QStringList beimVormerken = alsText(c->FormfelderAuslesen());
    ASSERT_TRUE(beimVormerken.contains(QStringLiteral("6DIA06|DIA|R52.0|"))) << beimVormerken.join('\n').toStdString();
    // Gives back a function that yields the segments later. It has to carry the values with it,
    // because the form is changed before it is called.
    const std::function<Variant()> vorgemerkt = c->FormfelderVormerken();
    // The form changes afterwards: a prescription deleted, the remark changed.
    zhk->setRow(1);
    Q_EMIT zhk->Click();
    c->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHKLöschen"))->click();
    c->setzen(QStringLiteral("txtBES_0"), QStringLiteral("7,00"));
    const QStringList jetzt = alsText(c->FormfelderAuslesen());
    // Makes sure the changes really reached the segments; otherwise the comparison below would
    // prove nothing.
    ASSERT_NE(jetzt, beimVormerken);
    // The noted values give the segments as the form held them when noted, as often as asked.
    EXPECT_EQ(alsText(vorgemerkt()).join('\n').toStdString(), beimVormerken.join('\n').toStdString());
    // A second call: the first must not have used up or altered what was noted.
    EXPECT_EQ(alsText(vorgemerkt()), beimVormerken);
}

namespace
{
/// The cells of the grid's rows whose text and margin are wider than their column, as
/// "row/column: text".
QStringList zuSchmaleSpalten(const platform::ui::Grid& g)
{
    QStringList zuSchmal;
    // Header row and column 0 are left out, and so are empty cells. The margin of 100 is in the
    // unit of ColWidth: a text of 950 does not fit a column of 1000, one of 900 just does.
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c)
            if (const QString t = g.TextMatrix(r, c); !t.isEmpty() && g.TextWidth(t) + 100 > g.ColWidth(c))
                zuSchmal << QStringLiteral("%1/%2: %3").arg(r).arg(c).arg(t);
    return zuSchmal;
}
} // namespace

TEST_F(Satzformulare, DieFüllungMachtDieSpaltenBeiderGitterBreitGenugAuchInEigenerSchrift)
{
    const qint32 nr = platform::server::demo302NachrichtMitPositionenAnlegen(
        platform::server::Server::instanz().db(), QStringLiteral("SLLA14C"), QStringLiteral("330100034"), 6);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    auto* c = satz(QStringLiteral("C"));
    ASSERT_TRUE(c);
    platform::ui::Grid* positionen = c->Positionen();
    auto* zhk = c->findChild<platform::ui::Grid*>(QStringLiteral("grdZHK"));
    ASSERT_TRUE(positionen && zhk);
    // Without filled rows the width check would find nothing to complain about and pass, so both
    // grids are first shown to hold data.
    ASSERT_GT(positionen->Rows(), 2);
    ASSERT_GT(zhk->Rows(), 1);
    ASSERT_FALSE(zhk->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(zuSchmaleSpalten(*positionen), QStringList());
    EXPECT_EQ(zuSchmaleSpalten(*zhk), QStringList());
    // The prescriptions' grid in a font of its own, three times as large, filled again: its
    // columns are judged by that font, not by the positions' grid filled just before.
    QFont groß = zhk->font();
    groß.setPointSizeF(groß.pointSizeF() * 3);
    zhk->setFont(groß);
    // Set up and filled a second time from the segments of the same message, because the widths
    // are determined while filling and the larger font came after the first round.
    c->Initialisieren(form->cNachrichtenKennung);
    Variant s = segmente(nr);
    c->FormfelderFüllen(s);
    ASSERT_GT(zhk->Rows(), 1);
    ASSERT_FALSE(zhk->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(zuSchmaleSpalten(*positionen), QStringList());
    EXPECT_EQ(zuSchmaleSpalten(*zhk), QStringList());
}

TEST_F(Satzformulare, DiagnosenGehörenZurGewähltenVerordnung)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100034 -NT:SLLA16C"));
    auto* c = satz(QStringLiteral("C"));
    ASSERT_TRUE(c);
    auto* zhk = c->findChild<platform::ui::Grid*>(QStringLiteral("grdZHK"));
    auto* dia = c->findChild<platform::ui::Grid*>(QStringLiteral("grdDIA"));
    auto* zhkÜ = c->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHKÜbernehmen"));
    auto* diaÜ = c->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDIAÜbernehmen"));
    ASSERT_TRUE(zhk && dia && zhkÜ && diaÜ);
    for (int i = 1; i <= 2; ++i) {
        c->setzen(QStringLiteral("txtZHK_0"), QStringLiteral("99999999") + QString::number(i));
        zhkÜ->click();
    }
    ASSERT_EQ(zhk->Rows(), 3);
    // A diagnosis taken while prescription 2 is selected belongs to prescription 2.
    zhk->setRow(2);
    Q_EMIT zhk->Click();
    c->setzen(QStringLiteral("txtDIA_0"), QStringLiteral("R52.0"));
    diaÜ->click();
    QStringList text = alsText(c->FormfelderAuslesen());
    // indexOf compares the complete segment and gives -1 if it is absent. The ASSERT stops then,
    // as the next check counts on from this position.
    const qsizetype zweite = text.indexOf(QStringLiteral("6ZHK06|ZHK|999999992|||||"));
    ASSERT_GE(zweite, 0) << text.join('\n').toStdString();
    // A diagnosis is tied to its prescription by order alone: its segment stands directly behind
    // that of the prescription.
    EXPECT_EQ(text.value(zweite + 1), QStringLiteral("6DIA06|DIA|R52.0|"));
    // Selecting prescription 1 shows its own (empty) diagnoses.
    zhk->setRow(1);
    Q_EMIT zhk->Click();
    EXPECT_EQ(dia->TextMatrix(1, 1), QString());
    // Deleting prescription 1 moves prescription 2 with its diagnosis up.
    c->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdZHKLöschen"))->click();
    ASSERT_EQ(zhk->Rows(), 2);
    EXPECT_EQ(zhk->TextMatrix(1, 1), QStringLiteral("999999992"));
    // Read again after the deletion: the diagnosis must have moved along with its prescription,
    // neither lost nor written twice.
    text = alsText(c->FormfelderAuslesen());
    EXPECT_EQ(text.filter(QStringLiteral("6DIA06|")), QStringList {QStringLiteral("6DIA06|DIA|R52.0|")});
}
} // namespace abrtest
