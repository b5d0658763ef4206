// SPDX-License-Identifier: GPL-3.0-or-later
// "Leistungserbringer" tried through its own controls against the stand-in in this process:
// open a demo provider, change its contact, assignment, discount template and deviations, save
// and read it again; deviations changed and deleted by their marks; a user limited to one
// client sees only its providers; the record for the address manager; the tariff code as a
// table.
#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/leistungserbringer/frm_dialog.h"
#include "dialogs/partners/leistungserbringer/leistungserbringer_regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/toolbar.h"

namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// Texts in test messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

// Drives the provider dialog through its controls and compares what the form shows with what the
// database holds. The helpers choose list entries, read grid columns and query the tables
// directly, so a saved value is checked apart from the form that wrote it. A typical run starts
// the form, chooses a provider, switches to change mode, edits, saves and chooses the provider
// again to force a fresh read. Answers to message boxes are queued in antworten before the step
// that asks, and the texts shown are gathered in meldungen. Derived fixtures vary the user or the
// demo data.
class Leistungserbringer : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    using Basis = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;
    // The base fixture is torn down first and the certificate module reset afterwards, so that the
    // reset comes when the test is over. This also runs after a failed test.
    void TearDown() override
    {
        Basis::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    // Takes the first entry that begins with the IK and then calls the click handler itself, which
    // loads the record. FAIL ends this helper only; the calling test goes on, so later checks may
    // fail as a consequence.
    void wählen(const QString& ik)
    {
        auto* box = ui->comKennung;
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i).startsWith(ik)) {
                box->setListIndex(i);
                form->comKennung_Click();
                return;
            }
        FAIL() << ik.toStdString() << " nicht in der Liste";
    }
    /// Chooses the entry that begins with the text, as a click does.
    static void eintragWählen(platform::ui::ComboBox* box, const QString& anfang)
    {
        for (int i = 0; i < box->ListCount(); ++i)
            if (box->List(i).startsWith(anfang)) {
                box->setListIndex(i);
                Q_EMIT box->Click();
                return;
            }
        FAIL() << anfang.toStdString();
    }
    // Row 0 is the header and is left out. A grid with nothing but its header gives an empty list,
    // while one blank row gives a list with one empty text; the expectations below depend on this
    // difference.
    static QStringList spalte(platform::ui::Grid* g, int c)
    {
        QStringList l;
        for (int r = 1; r < g->Rows(); ++r)
            l << g->TextMatrix(r, c);
        return l;
    }
    // The default condition is true for each row and keeps the WHERE clause valid. When no
    // provider matches, the result is an empty text, which is why callers test it before using it.
    static QString ersterLeistungserbringer(const QString& bedingung = QStringLiteral("1 = 1"))
    {
        return abfrage(QStringLiteral("SELECT \"IK\" FROM \"Leistungserbringer\" WHERE ") + bedingung
            + QStringLiteral(" ORDER BY \"Nummer\""))
            .value(0)
            .toString();
    }
    // A column name cannot be bound as a parameter, so it is put into the statement in quotes; the
    // IK is bound.
    static QVariant feld(const char* spalte, const QString& ik)
    {
        return abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"Leistungserbringer\" WHERE \"IK\" = ?"),
            {ik})
            .value(0);
    }
    // One text per deviation in the form insurer/code/tariff/tax number, for example
    // "101000015/11/02099/UST-101000015". Sorting by the insurer makes the comparison independent
    // of the order in which the rows were stored.
    static QStringList abweichungen(const QString& ik)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral(
                "SELECT \"KrankenkassenIK\", \"AbrechnungsCode\", \"TarifKennzeichen\", \"Umsatzsteuernummer\" "
                "FROM \"LeistungserbringerAbweichung\" WHERE \"LeistungserbringerIK\" = ? ORDER BY "
                "\"KrankenkassenIK\""),
            {ik});
        QStringList l;
        while (q.next())
            l << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/')
                    + q.value(2).toString() + QLatin1Char('/') + q.value(3).toString();
        return l;
    }
    /// A deviation through the entry fields.
    void abweichungEingeben(const char* kasse, const char* code, const char* tarif, const char* sonder)
    {
        eintragWählen(ui->cmbKrankenkassen, QString::fromUtf8(kasse));
        eintragWählen(ui->cmbLEAAbrechCode, QString::fromUtf8(code));
        eintragWählen(ui->cmbLEATarifKZ, QString::fromUtf8(tarif));
        ui->txtLEASondertarif->setText(QString::fromUtf8(sonder));
        // The tax number is derived from the insurer's IK, so each stored row can be told apart:
        // "101000015" becomes "UST-101000015".
        ui->txtLEAUmsatzsteuerNr->setText(QStringLiteral("UST-") + QString::fromUtf8(kasse));
        form->cmdLEAÜbernehmen_Click();
    }
};

} // namespace

TEST(LeistungserbringerRegeln, TarifKennzeichen)
{
    // The rows cover both parts empty, each part alone, a one-character area with and without a
    // special tariff, and parts with blanks around them. " 02 " with " 000 " must give "02000",
    // which shows that trimming comes before joining.
    const struct
    {
        const char *bereich, *sonder, *kennzeichen;
    } fälle[] = {{"", "", ""},
        {"", "099", "  099"},
        {"1", "150", "1 150"},
        {"1", "", "1"},
        {"02", "150", "02150"},
        {" 02 ", " 000 ", "02000"},
        {"02", "", "02"}};
    for (const auto& f : fälle)
        EXPECT_EQ(leistungserbringer::TarifKennzeichen(QString::fromUtf8(f.bereich), QString::fromUtf8(f.sonder)),
            QString::fromUtf8(f.kennzeichen))
            << f.bereich << '|' << f.sonder;
    // The way back, including codes shorter than five characters: "02" has no special tariff and
    // the empty code has neither part.
    const struct
    {
        const char *kennzeichen, *bereich, *sonder;
    } teile[] = {{"02150", "02", "150"}, {"02", "02", ""}, {"  099", "", "099"}, {"1 150", "1", "150"}, {"", "", ""}};
    // The outer parentheses around the pair are needed, because the macro would otherwise take the
    // comma inside the braces as the start of another argument.
    for (const auto& t : teile)
        EXPECT_EQ(leistungserbringer::TarifTeile(QString::fromUtf8(t.kennzeichen)),
            (std::pair {QString::fromUtf8(t.bereich), QString::fromUtf8(t.sonder)}))
            << t.kennzeichen;
    // A discount entry of other than two elements keeps its place without values.
    const auto t = leistungserbringer::SkontoAusVariant(Variant(SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(QStringLiteral("14")), Variant(QStringLiteral("2"))})),
        Variant(SafeArray::of({Variant(QStringLiteral("30"))}))})));
    // The array has elements 0 to 2 and element 0 is skipped, so two entries remain and t[0] comes
    // from element 1. The count is asserted because the next lines access both entries.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], (std::pair {QStringLiteral("14"), QStringLiteral("2")}));
    EXPECT_FALSE(t[1].has_value());
}

// Follows one provider through two rounds of change, save and read. The first round adds contact
// data, a discount template and two deviations; the second changes one deviation and deletes the
// other. The second round builds on the rows the first has stored, so the order of the steps
// matters.
TEST_F(Leistungserbringer, OeffnenAendernSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Leistungserbringerpflege im Tessaro Server"));
    EXPECT_EQ(ui->sstObjekt->count(), 9);
    const QString ik = ersterLeistungserbringer();
    ASSERT_FALSE(ik.isEmpty());
    wählen(ik);
    EXPECT_EQ(ui->txtKennung->Text(), ik);
    EXPECT_EQ(ui->txtLEAIK->Text(), ik);
    // Until change mode is entered the fields are locked.
    EXPECT_FALSE(ui->txtName->isEnabled());
    // The caption carries its own separator, as it continues the special tariff shown in front of
    // it.
    EXPECT_EQ(ui->lblSondertarifText->Caption().left(2), QStringLiteral(", "));

    knopf(QStringLiteral("Ändern"));
    // Asserted, because in display mode the edits that follow would not test what is meant.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtAnsprechpartner->setText(QStringLiteral("Frau Kurz"));
    ui->txtSoftware302->setText(QStringLiteral("Abrechnung 302"));
    ui->txtSoftware295->setText(QStringLiteral("KV-Connect"));
    ui->txtIBAN->setText(QStringLiteral("DE02120300000000202051"));
    eintragWählen(ui->cmbAbrechnungsCode, QStringLiteral("15"));
    eintragWählen(ui->cmbTarifBereich, QStringLiteral("02"));
    ui->txtSondertarif->setText(QStringLiteral("150"));
    EXPECT_EQ(ui->lblSondertarifText->Caption(),
        QStringLiteral(", Sondertarifvereinbarungen zwischen Leistungserbringer(n) und Kostenträger(n)"));
    eintragWählen(ui->cmbBundesland, QStringLiteral("09"));
    // Two template entries in rows 1 and 2.
    for (const auto& [tage, prozent] : {std::pair {"14", "2"}, std::pair {"30", "1"}}) {
        ui->txtVorlageZahlungsziel->setText(QString::fromUtf8(tage));
        ui->txtVorlageSkonto->setText(QString::fromUtf8(prozent));
        // The argument chooses the table: true works on the provider's template, false on the
        // table that belongs to the current deviation.
        form->cmdSkontoÜbernehmen_Click(true);
    }
    // Column 0 holds the running row number, column 1 the days and column 2 the percent.
    EXPECT_EQ(spalte(ui->grdSkontoVorlage302, 0), (QStringList {"1", "2"}));
    EXPECT_EQ(spalte(ui->grdSkontoVorlage302, 1), (QStringList {"14", "30"}));
    // A take-over without a billing code stores nothing but clears the fields.
    eintragWählen(ui->cmbKrankenkassen, QStringLiteral("101000015"));
    form->cmdLEAÜbernehmen_Click();
    // The insurer alone is not enough for a row. The list falling back to index 0 shows that the
    // entry fields were cleared all the same.
    EXPECT_EQ(form->abweichungen().anzahl(), 0);
    EXPECT_EQ(ui->cmbKrankenkassen->ListIndex(), 0);
    // Two deviations, the first with a discount table of its own.
    abweichungEingeben("101000015", "11", "02", "099");
    // Area "02" and special tariff "099" appear joined in column 4.
    EXPECT_EQ(ui->grdZuordnungKT302->TextMatrix(1, 4), QStringLiteral("02099"));
    // The row has to be set before the discount is taken over, since the entry is meant for the
    // deviation in the current row.
    ui->grdZuordnungKT302->setRow(1);
    ui->txtAbweichungZahlungsziel->setText(QStringLiteral("10"));
    ui->txtAbweichungSkonto->setText(QStringLiteral("3"));
    form->cmdSkontoÜbernehmen_Click(false);
    abweichungEingeben("102000026", "22", "09", "");
    // Asserted, because the next line reads zeilen[1]. There field 11 is the action mark, and a
    // newly entered row carries "I".
    ASSERT_EQ(form->abweichungen().anzahl(), 2);
    EXPECT_EQ(platform::automation::toText(form->abweichungen().zeilen[1][11]), QStringLiteral("I"));
    EXPECT_EQ(spalte(ui->grdZuordnungKT302, 0), (QStringList {"1", "2"}));
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();

    // These values come from the database and not from the form, so they show that the save has
    // reached the table. Area "02" and special tariff "150" are stored as the one code "02150".
    EXPECT_EQ(feld("Ansprechpartner", ik).toString(), QStringLiteral("Frau Kurz"));
    EXPECT_EQ(feld("AbrechnungsCode", ik).toString(), QStringLiteral("15"));
    EXPECT_EQ(feld("TarifKennzeichen", ik).toString(), QStringLiteral("02150"));
    EXPECT_EQ(feld("Bundesland", ik).toString(), QStringLiteral("09"));
    EXPECT_EQ(abweichungen(ik), (QStringList {"101000015/11/02099/UST-101000015", "102000026/22/09/UST-102000026"}));

    // Choosing the provider again fills the form from the stored record, so the following checks
    // do not just see the text typed before.
    wählen(ik);
    EXPECT_EQ(ui->txtAnsprechpartner->Text(), QStringLiteral("Frau Kurz"));
    EXPECT_EQ(ui->txtSoftware302->Text(), QStringLiteral("Abrechnung 302"));
    EXPECT_EQ(ui->txtSoftware295->Text(), QStringLiteral("KV-Connect"));
    EXPECT_EQ(ui->txtIBAN->Text(), QStringLiteral("DE02120300000000202051"));
    EXPECT_TRUE(ui->cmbAbrechnungsCode->Text().startsWith(QStringLiteral("15; ")));
    EXPECT_TRUE(ui->cmbTarifBereich->Text().startsWith(QStringLiteral("02; ")));
    EXPECT_EQ(ui->txtSondertarif->Text(), QStringLiteral("150"));
    EXPECT_EQ(spalte(ui->grdSkontoVorlage302, 2), (QStringList {"2", "1"}));
    EXPECT_EQ(spalte(ui->grdZuordnungKT302, 2), (QStringList {"101000015", "102000026"}));
    // After reading, the discount grid shows the table of deviation row 1.
    EXPECT_EQ(spalte(ui->grdSkonto302, 1), QStringList {"10"});

    // Row 1 changed in place ("U"), row 2 deleted ("D").
    knopf(QStringLiteral("Ändern"));
    auto* g = ui->grdZuordnungKT302;
    // Setting the row does not load it into the entry fields here; the click handler called next
    // does. From then on the take-over button changes this row and deleting is locked.
    g->setRow(1);
    form->grdZuordnungKT302_Click();
    EXPECT_EQ(ui->cmdLEAÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    EXPECT_FALSE(ui->cmdLEALöschen->isEnabled());
    // The special tariff is cut out of the row's code "02099" for editing.
    EXPECT_EQ(ui->txtLEASondertarif->Text(), QStringLiteral("099"));
    ui->txtLEAUmsatzsteuerNr->setText(QStringLiteral("NEU-1"));
    form->cmdLEAÜbernehmen_Click();
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("NEU-1"));
    // Still two rows: the take-over has overwritten row 1 and appended nothing.
    EXPECT_EQ(spalte(g, 0), (QStringList {"1", "2"}));
    g->setRow(2);
    form->cmdLEALöschen_Click();
    // A deleted row stays in the grid with its mark until the save, after which it is gone from
    // the database and from the grid.
    EXPECT_EQ(g->TextMatrix(2, 6), QStringLiteral("gelöscht"));
    // The only template entry of row 2 goes; a second removal lays the grid out again.
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    EXPECT_EQ(abweichungen(ik), QStringList {"101000015/11/02099/NEU-1"});
    wählen(ik);
    EXPECT_EQ(spalte(g, 2), QStringList {"101000015"});
    // The discount table of the changed deviation has survived the change and the save, although
    // only the tax number was edited.
    EXPECT_EQ(spalte(ui->grdSkonto302, 1), QStringList {"10"});

    // Makes one picture per page, with the page's index in the name. The inner pages of sst302
    // follow, after outer page 5 has been brought to the front.
    for (int t = 0; t < ui->sstObjekt->count(); ++t) {
        ui->sstObjekt->setCurrentIndex(t);
        bild(QStringLiteral("leistungserbringer_tab%1").arg(t));
    }
    ui->sstObjekt->setCurrentIndex(5);
    for (int t = 0; t < ui->sst302->count(); ++t) {
        ui->sst302->setCurrentIndex(t);
        bild(QStringLiteral("leistungserbringer_302_%1").arg(t));
    }
}

// The discount template: a clicked entry is overwritten and stays under change for the next
// values; removing ends the change; the only entry removed leaves the header row, a second
// removal one empty row.
TEST_F(Leistungserbringer, SkontoVorlageÄndernUndEntfernen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(ersterLeistungserbringer());
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    platform::ui::Grid* g = ui->grdSkontoVorlage302;
    // Clears the template that the demo provider may bring along. Both conditions are needed: the
    // grid can end with its header alone or with one blank row, and removing from a grid without
    // entries adds a blank row, so a test for entries has to stop the loop.
    while (g->Rows() > 1 && !g->TextMatrix(1, 1).isEmpty())
        form->cmdSkontoLöschen_Click(true);
    const auto eingeben = [this](const char* tage, const char* prozent) {
        ui->txtVorlageZahlungsziel->setText(QString::fromUtf8(tage));
        ui->txtVorlageSkonto->setText(QString::fromUtf8(prozent));
        form->cmdSkontoÜbernehmen_Click(true);
    };
    eingeben("14", "2");
    eingeben("30", "1");
    ASSERT_EQ(spalte(g, 1), (QStringList {"14", "30"}));
    // Setting the row and calling the click handler puts entry 2 under change: its days appear in
    // the field and the button's caption becomes "Ändern".
    g->setRow(2);
    form->grdSkonto_Click(true);
    EXPECT_EQ(ui->txtVorlageZahlungsziel->Text(), QStringLiteral("30"));
    EXPECT_EQ(ui->cmdVorlageSkontoÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    // Row 2 goes from 30 to 45 and, without another click, from 45 to 60 in the next take-over.
    // The list keeps its length of two throughout.
    eingeben("45", "0,5");
    EXPECT_EQ(spalte(g, 1), (QStringList {"14", "45"}));
    EXPECT_EQ(ui->cmdVorlageSkontoÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    eingeben("60", "0");
    EXPECT_EQ(spalte(g, 1), (QStringList {"14", "60"}));
    // An empty field takes nothing over.
    eingeben("", "3");
    EXPECT_EQ(spalte(g, 1), (QStringList {"14", "60"}));
    // Removing ends the change: the next values make a new row.
    g->setRow(2);
    form->cmdSkontoLöschen_Click(true);
    EXPECT_EQ(ui->cmdVorlageSkontoÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
    EXPECT_TRUE(ui->txtVorlageZahlungsziel->Text().isEmpty());
    // With the change ended, the values are appended: after the removal "14" is left, and "21"
    // becomes row 2. The running numbers in column 0 close up again to 1 and 2.
    eingeben("21", "1");
    EXPECT_EQ(spalte(g, 1), (QStringList {"14", "21"}));
    EXPECT_EQ(spalte(g, 0), (QStringList {"1", "2"}));
    form->cmdSkontoLöschen_Click(true);
    // The call before has taken one of the two entries; the row is now set to the one that is
    // left, so that this removal empties the template.
    g->setRow(1);
    form->cmdSkontoLöschen_Click(true);
    EXPECT_EQ(g->Rows(), 1) << "the only entry removed leaves the header row";
    form->cmdSkontoLöschen_Click(true);
    // The two rows are the header and one blank row, which the check of column 1 confirms.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 1).isEmpty());
}

// Covers three things on one provider: the refusal of an IK that is already in use, the defaults
// that are filled in during the check, and the record for the address manager. Nothing is saved.
TEST_F(Leistungserbringer, PruefenVorgabenUndCombit)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = ersterLeistungserbringer();
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    // Another provider's IK refuses the save.
    const QString anderes = ersterLeistungserbringer(QStringLiteral("\"IK\" <> '") + ik + QLatin1Char('\''));
    ASSERT_FALSE(anderes.isEmpty());
    ui->txtKennung->setText(anderes);
    // The answer has to be queued before the check, which shows its message while it runs.
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->ObjektPrüfen());
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung.")});
    // Messages pile up over the test, so they are cleared before the next step. The provider's own
    // IK, put back afterwards, does not count as taken.
    meldungen.clear();
    ui->txtKennung->setText(ik);
    ui->cmbVertragsbereich295->setListIndex(0);
    // The check also changes the form: the list set to index 0 before it shows an entry beginning
    // with "99" afterwards, and the kind of billing one beginning with "1".
    EXPECT_TRUE(form->ObjektPrüfen());
    EXPECT_TRUE(ui->cmbVertragsbereich295->Text().startsWith(QStringLiteral("99")));
    EXPECT_TRUE(ui->cmbRechnungsart300->Text().startsWith(QStringLiteral("1")));

    // The address-manager record: 75 columns, the chosen federal state's whole text.
    ui->txtHinweis->setText(QStringLiteral("Sanitätshaus \"Nord\""));
    eintragWählen(ui->cmbBundesland, QStringLiteral("02"));
    form->mnuCombit_Click();
    // Asks for visibility relative to the form, which holds even when the form itself is not shown
    // on the screen.
    EXPECT_TRUE(ui->fraCombit->isVisibleTo(form));
    const QStringList zeilen = ui->txtCombit->Text().split(QStringLiteral("\r\n"));
    // One line of column names and one of values. A line break after the second line would give a
    // third, empty part.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("\"KUNDENNR\"\"; \"PROJEKTNR\"\"; ")));
    // Each value stands between one quote in front and two behind, followed by a semicolon and a
    // blank. Quotes within the text are passed on unchanged, so the closing quote of Nord and the
    // two behind the value make three in a row.
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\"Sanitätshaus \"Nord\"\"\"; ")));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\"02; Hamburg\"\"; ")));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\"") + ik + QStringLiteral("\"\"; ")));
    bild(QStringLiteral("leistungserbringer_combit"));
    ui->cmdCombitSchließen->click();
    EXPECT_FALSE(ui->fraCombit->isVisibleTo(form));
}

// The clerk and the demo's AUSKUNFT both see only their client's providers and may change none.
class EingeschraenkterBenutzer : public Leistungserbringer, public ::testing::WithParamInterface<const char*>
{
};

// Runs once for each user name given at the instantiation below. It checks the list first, then
// the search, and last a save that the server refuses.
TEST_P(EingeschraenkterBenutzer, SiehtSeineLeistungserbringer)
{
    starten(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(form);
    // The expected providers are read straight from the database, past the limits of the user who
    // is signed on in the form.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"IK\" FROM \"Leistungserbringer\" WHERE \"KrankenhausNr\" = 1 ORDER BY \"IK\""));
    QStringList eigene;
    while (q.next())
        eigene << q.value(0).toString();
    ASSERT_FALSE(eigene.isEmpty());
    ASSERT_EQ(ui->comKennung->ListCount(), eigene.size()) << meldungen.join('\n').toStdString();
    // The entries begin with the nine-character IK. Equal counts together with each entry being
    // one of the client's own show that the list has neither too few nor foreign providers.
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        EXPECT_TRUE(eigene.contains(ui->comKennung->List(i).left(9))) << ui->comKennung->List(i).toStdString();
    EXPECT_FALSE(ui->txtVorgabe->isVisibleTo(form));
    // The search text cannot widen the list.
    ui->txtVorgabe->setText(QStringLiteral("IK LIKE \"%\""));
    // The text is put into the hidden field by code and would match each IK if it were used; the
    // unchanged count shows that it has no such effect.
    V::SucheAusführen();
    EXPECT_EQ(ui->comKennung->ListCount(), eigene.size());
    // A change is refused by the server with its text; the stored provider stays as it was.
    wählen(eigene[0]);
    // Kept for the comparison at the end, since the value must be the same after the refused save.
    const QString alt = feld("Ansprechpartner", eigene[0]).toString();
    knopf(QStringLiteral("Ändern"));
    // Change mode can be entered by these users as well; the refusal comes from the server at the
    // save and not from the button.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern) << meldungen.join('\n').toStdString();
    ui->txtAnsprechpartner->setText(QStringLiteral("Herr Unbefugt"));
    meldungen.clear();
    // The save's question answered Yes, the server's refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    // Pressing this button while a change is open brings up the question whether to save. The Yes
    // leads to the save, and the second queued answer closes the message about the refusal.
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.join('\n').contains(QStringLiteral("Keine Berechtigung, Leistungserbringer zu ändern.")))
        << meldungen.join('\n').toStdString();
    EXPECT_EQ(feld("Ansprechpartner", eigene[0]).toString(), alt);
}

// The user name becomes the suffix of the test name, so a failure shows at once which user it
// concerns. Such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Benutzer,
    EingeschraenkterBenutzer,
    ::testing::Values("SACHBEARBEITER", "AUSKUNFT"),
    [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The IK is looked up before the start, because it is part of the start parameter. The list then
// has this one provider, so the search has taken place while the dialog was starting.
TEST_F(Leistungserbringer, StartParameterSuchtDieIK)
{
    const QString ik = ersterLeistungserbringer();
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + ik);
    ASSERT_TRUE(form);
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(ik));
}

namespace
{

/// The installation's demo, with its providers of every procedure.
class LeistungserbringerInstallation : public Leistungserbringer
{
protected:
    // Replaces the extent and the kind of the demo data for the tests of this fixture; the other
    // tests keep the options of the base.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
    }
};

} // namespace

// Checks data that comes with the demo, so nothing is typed or saved here. The codes show both
// kinds of special tariff: "02150" is area "02" with "150", and "09000" is area "09" with "000".
TEST_F(LeistungserbringerInstallation, DemoAbweichungenUndSkontoVorlage)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("330100022"));
    EXPECT_EQ(spalte(ui->grdZuordnungKT302, 2), (QStringList {"101000015", "102000026"}));
    EXPECT_EQ(spalte(ui->grdZuordnungKT302, 4), (QStringList {"02150", "09000"}));
    EXPECT_EQ(spalte(ui->grdSkontoVorlage302, 1), (QStringList {"14", "30"}));
    // No row has been clicked yet, so this is the discount table of the first deviation.
    EXPECT_EQ(spalte(ui->grdSkonto302, 1), QStringList {"10"});
    EXPECT_EQ(ui->txtSondertarif->Text(), QStringLiteral("000"));
    EXPECT_EQ(ui->lblSondertarifText->Caption(), QStringLiteral(", ohne Besonderheiten"));
    // The second deviation's row shows its own, empty discount table.
    ui->grdZuordnungKT302->setRow(2);
    form->grdZuordnungKT302_Click();
    // The expected list has one empty text and is not an empty list, as the grid keeps a blank row
    // when there are no entries.
    EXPECT_EQ(spalte(ui->grdSkonto302, 1), QStringList {""});
}

// Every address and contact box typed into key by key, saved and the record chosen again: each
// field stored as typed and shown again.
TEST_F(Leistungserbringer, JedesAnschriftFeldGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = ersterLeistungserbringer();
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // The shared helper types and compares; this test supplies how to save and how to choose the
    // provider again. The ASSERT inside the first function leaves that function only and does not
    // end the test by itself.
    partnertest::anschriftRundreise(
        ui,
        QStringLiteral("Leistungserbringer"),
        ik,
        10,
        [this] {
            // Cleared before each save, so a failure text lists only the messages of that save.
            meldungen.clear();
            speichern();
            ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
        },
        [&] { wählen(ik); });
}

// The hospital take-over copies the chosen hospital's IK, address and contact person into the
// form, only while the provider is changed, for a chosen hospital and after a Yes.
TEST_F(Leistungserbringer, DatenAusDemKrankenhausUebernehmen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = ersterLeistungserbringer();
    wählen(ik);
    const QString name = ui->txtName->Text();
    // Index 0 stands for no choice, so the list needs a second entry for there to be a hospital to
    // choose.
    ASSERT_GE(ui->comKrankenhaus->ListCount(), 2);
    ui->comKrankenhaus->setListIndex(1);
    meldungen.clear();
    // The handler is called directly, so the condition is tested in the handler and does not rest
    // on the state of the button. No message means that the question was not even asked.
    form->cmdKrankenhausÜbernehmen_Click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->comKrankenhaus->setListIndex(0);
    ui->cmdKrankenhausÜbernehmen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ui->comKrankenhaus->setListIndex(1);
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmdKrankenhausÜbernehmen->click();
    // With a hospital chosen in change mode exactly one question appears, and the No leaves the
    // name as it was.
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Daten aus Krankenhaus übernehmen?")});
    EXPECT_EQ(ui->txtName->Text(), name);

    // The hospital's number is the item data of the chosen list entry, which links the list to the
    // stored record.
    QSqlQuery kh = abfrage(QStringLiteral("SELECT \"IK\", \"Name\", \"Straße\", \"Ort\", \"Ansprechpartner\" FROM "
                                          "\"Krankenhaus\" WHERE \"Nummer\" = ?"),
        {ui->comKrankenhaus->ItemData(1)});
    ASSERT_TRUE(kh.isValid());
    // If both names were the same, the comparison after the take-over would hold even when nothing
    // had been copied.
    ASSERT_NE(kh.value(1).toString(), name);
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdKrankenhausÜbernehmen->click();
    // The five values are checked in the form alone; the take-over fills the fields and the test
    // ends without a save.
    EXPECT_EQ(ui->txtKennung->Text(), kh.value(0).toString());
    EXPECT_EQ(ui->txtName->Text(), kh.value(1).toString());
    EXPECT_EQ(ui->txtStraße->Text(), kh.value(2).toString());
    EXPECT_EQ(ui->txtOrt->Text(), kh.value(3).toString());
    EXPECT_EQ(ui->txtAnsprechpartner->Text(), kh.value(4).toString());
}
