// SPDX-License-Identifier: GPL-3.0-or-later
// The message overview of the case dialog: query, hit limit, grid, markers and selection,
// through the form against the stand-in's demo cases.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/markierungs_leiste.h"
#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/key_codes.h"

namespace
{

using fallkh::test::FallDialog;
namespace A = framework::dialog::Antwort;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// The demo case with 45 messages in every status.
const QString kLangerFall = QStringLiteral("A2029990");

// Drives the message overview through the dialog's widgets and compares the grid, the state object
// behind it and the captions with counts read straight from the database. Opening a case on the
// messages tab runs the query; a short result fills the grid at once, while one above the limit
// waits in the hit-limit frame until a range is chosen. Tests of the long case that need its rows
// at once therefore raise the limit before they open it. The plain tests at the end check the
// range, file type, error text and number list rules without a dialog.
class Uebersicht : public FallDialog
{
protected:
    void SetUp() override
    {
        FallDialog::SetUp();
        öffnen();
    }
    /// Opens the case on the messages tab.
    void aufNachrichten(const QString& fallNr)
    {
        // The tab is chosen before the case is opened, so the overview loads along with the case.
        // With another tab in front it stays unloaded until the messages tab is shown.
        ui->sstObjekt->setTab(2);
        fallÖffnen(fallNr);
    }
    static int anzahl(const QString& sql) { return wert(sql).toInt(); }
    // Counts what the query should find for a case: messages not deleted (status 'L') and with a
    // type variant above 0. Receipts are included, so for a case made up of receipts the count is
    // above 0 while the overview shows no row.
    int sichtbareNachrichten(qint32 fall)
    {
        return anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + QString::number(fall)
            + QStringLiteral(" AND \"NachrichtStatus\" <> 'L' AND \"NachrichtenTypVariante\" > 0"));
    }
};

TEST_F(Uebersicht, KleinerFallFuelltDasGridMitDerNeuestenNachrichtZuletzt)
{
    const QString fallNr = fallMitNachrichten("C");
    aufNachrichten(fallNr);
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    const int n = sichtbareNachrichten(form->FallNummer());
    ASSERT_GT(n, 0);
    // Up to 20 messages fit the limit the dialog starts with, so the list is built without asking
    // for a range.
    ASSERT_LE(n, 20);
    EXPECT_TRUE(z.geladen);
    EXPECT_TRUE(z.listeBereit);
    EXPECT_FALSE(ui->frmTreffer->isVisible());
    EXPECT_EQ(z.Zeilen(), n);
    EXPECT_EQ(int(z.nummern.size()), n);
    // Row 0 of the grid is the header, so n messages need n + 1 rows and message r stands in grid
    // row r.
    EXPECT_EQ(ui->grdNachrichten->Rows(), n + 1);
    EXPECT_EQ(ui->grdNachrichten->Cols(), 13);
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 1), QStringLiteral("Kostenträger"));
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 3), QStringLiteral("Eingelesen"));
    // Ascending numbers: the newest message is the last row, and it is selected.
    for (size_t i = 1; i < z.nummern.size(); ++i)
        EXPECT_LT(z.nummern[i - 1], z.nummern[i]);
    // Strictly rising numbers make the last entry the highest one, which must equal the database's
    // maximum under the same filter.
    EXPECT_EQ(z.nummern.back(),
        anzahl(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenTypVariante\" > 0 AND "
                              "\"NachrichtStatus\" <> 'L' AND \"FallNr\" = ")
            + QString::number(form->FallNummer())));
    EXPECT_EQ(ui->grdNachrichten->Row(), n);
    EXPECT_EQ(z.aktuelleZeile, n);
    EXPECT_EQ(z.Element(n, 0), QStringLiteral("Nr: ") + QString::number(n));
    // Column 0 holds the running number within the list, column 17 the message's number in the
    // database. The two must not be mixed up: the first depends on the range shown.
    EXPECT_EQ(z.Nummer(n), z.Element(n, 17).toInt());
    EXPECT_EQ(ui->lblInfotext->Caption(), z.Element(n, 0) + QStringLiteral(" -> ") + z.Element(n, 7));
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), z.NummernText());
    EXPECT_TRUE(z.NotizenVollständig());
    const fallkh::ZeilenMarkierung m = z.Markierung(n);
    EXPECT_TRUE(m.sichtbar);
    EXPECT_FALSE(m.pfeil.isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    bild(QStringLiteral("fall_krankenhaus_nachrichten"));

    // Another case empties the overview until its tab is shown again.
    ui->sstObjekt->setTab(0);
    fallÖffnen(fallMitNachrichten("S"));
    EXPECT_FALSE(form->Übersicht().geladen);
    ui->sstObjekt->setTab(2);
    EXPECT_TRUE(form->Übersicht().geladen);
    EXPECT_EQ(form->Übersicht().Zeilen(), sichtbareNachrichten(form->FallNummer()));
}

TEST_F(Uebersicht, UeberDerGrenzeFragtDerTrefferrahmenNachDemBereich)
{
    aufNachrichten(kLangerFall);
    const fallkh::ÜbersichtsZustand& z = form->Übersicht();
    const int n = sichtbareNachrichten(form->FallNummer());
    ASSERT_GT(n, 20);
    EXPECT_TRUE(ui->frmTreffer->isVisibleTo(form));
    EXPECT_EQ(ui->lblTreffer->Caption(), QString::number(n) + QStringLiteral(" Nachrichten gefunden"));
    EXPECT_EQ(ui->txtTrefferVon->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->txtTrefferBis->Text(), QString::number(n));
    // Above the limit the query's hits are kept, but no row is built from them yet: Abfragen() is
    // n while Zeilen() is still 0.
    EXPECT_EQ(z.Zeilen(), 0);
    EXPECT_EQ(z.Abfragen(), n);
    bild(QStringLiteral("fall_krankenhaus_treffer"));

    // "von" 5 and "bis" 2 show entries 2 to 5; "-3" counts as 3.
    ui->txtTrefferVon->setText(QStringLiteral("5"));
    // The sign is dropped, so "-2" counts as 2, and the reversed pair 5 and 2 is turned round to 2
    // to 5. That makes 5 - 2 + 1 = 4 rows.
    ui->txtTrefferBis->setText(QStringLiteral("-2"));
    // Read before the click, because choosing the range cuts the hits to four and the old second
    // hit then becomes the first.
    const qint32 zweite = z.AbfrageNummer(2);
    ui->cmdTreffer_1->click();
    EXPECT_FALSE(ui->frmTreffer->isVisibleTo(form));
    ASSERT_EQ(z.Zeilen(), 4);
    EXPECT_EQ(z.Nummer(1), zweite);
    EXPECT_EQ(z.Abfragen(), 4);

    // Not a number: the question, and Yes shows the whole (cut) list.
    ui->cmdNachrichtAktualisieren->click();
    ASSERT_TRUE(ui->frmTreffer->isVisibleTo(form));
    ui->txtTrefferVon->setText(QStringLiteral("x"));
    // The answer must be in place before the click, since the question comes up while the click is
    // being handled.
    antworten = {A::Ja};
    ui->cmdTreffer_1->click();
    EXPECT_TRUE(
        meldungen.contains(QStringLiteral("Ungültige Angabe 'von bis'. Sollen alle Nachrichten angezeigt werden?")));
    EXPECT_EQ(z.Zeilen(), n);

    // "Alle anzeigen": every message, the last page full, the scroll bar beside the grid.
    ui->cmdNachrichtAktualisieren->click();
    ui->cmdTreffer_0->click();
    EXPECT_EQ(z.Zeilen(), n);
    // The arrays of rows leave slot 0 unused, so the upper bound is itself the number of rows.
    EXPECT_EQ(z.komplett.zeilen.asArray().upperBound(), n);
    EXPECT_EQ(ui->grdNachrichten->Row(), n);
    EXPECT_TRUE(ui->grdNachrichten->RowIsVisible(n));
    // The last row is visible and the top row is beyond 1, so the grid has scrolled to its final
    // page.
    EXPECT_GT(ui->grdNachrichten->TopRow(), 1);
    EXPECT_TRUE(ui->scrNachrichten->isVisibleTo(form));
    // Scrolling moves the grid's top row.
    ui->scrNachrichten->setValue(3);
    EXPECT_EQ(ui->grdNachrichten->TopRow(), 3);
    // The markers of a row in every status: the rows carry colours and arrows.
    int gefärbt = 0;
    // A negative fill colour means that the row has no coloured marker, so only values from 0 up
    // are counted.
    for (int r = 1; r <= n; ++r)
        gefärbt += z.Markierung(r).füllfarbe >= 0 ? 1 : 0;
    EXPECT_GT(gefärbt, 0);
    EXPECT_GE(form->Markierungen()->ZeilenOben(ui->grdNachrichten->TopRow()), 0);
    bild(QStringLiteral("fall_krankenhaus_nachrichten_alle"));
}

TEST_F(Uebersicht, GrenzeEinstellenUndGeloeschteNachrichtenZaehlen)
{
    // The limit "0" sets 15; the frame's button shows the limit too.
    ui->mnuTrefferGrenze->trigger();
    auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmÜbersicht"));
    ASSERT_TRUE(rahmen);
    EXPECT_TRUE(rahmen->isVisibleTo(form));
    auto* eingabe = rahmen->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"));
    EXPECT_EQ(eingabe->Text(), QStringLiteral("20"));
    bild(QStringLiteral("fall_krankenhaus_grenze"));
    eingabe->setText(QStringLiteral("0"));
    rahmen->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"))->click();
    EXPECT_EQ(form->Nachrichtengrenze(), 15);
    EXPECT_EQ(ui->mnuTrefferGrenze->text(), QStringLiteral("Nachrichtengrenze (15)"));
    EXPECT_EQ(ui->cmdTreffer_3->Caption(), QStringLiteral("Nachrichtengrenze (15)"));
    EXPECT_FALSE(rahmen->isVisibleTo(form));
    // The limit the user set is the one the next start reads from the settings.
    EXPECT_EQ(form->Nachrichtengrenze(),
        fallkh::Nachrichtengrenze(platform::automation::toText(form->AppIni().asArray().at(1))));
    // A limit of 60 lies above the long case's number of messages, so the list fills directly and
    // its rows can be counted before and after.
    eingabe->setText(QStringLiteral("60"));
    rahmen->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"))->click();

    // The long case holds deleted messages: the Options menu says how many.
    aufNachrichten(kLangerFall);
    const int gelöscht = anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtStatus\" = 'L' "
                                               "AND \"FallNr\" = ")
        + QString::number(form->FallNummer()));
    ASSERT_GT(gelöscht, 0);
    EXPECT_FALSE(ui->frmTreffer->isVisibleTo(form));
    EXPECT_EQ(ui->mnuOptionen->title(), QStringLiteral("&Optionen*"));
    EXPECT_EQ(ui->mnuGelöschteNachrichten->text(),
        QStringLiteral("Gelöschte Nachrichten anzeigen / ") + QString::number(gelöscht) + QStringLiteral(" *"));
    // Taken before the menu entry is triggered, because that rebuilds the list at once, with no
    // click on refresh. The deleted messages must come on top of this number.
    const int ohne = form->Übersicht().Zeilen();
    ui->mnuGelöschteNachrichten->trigger();
    EXPECT_EQ(form->Übersicht().Zeilen(), ohne + gelöscht);
    // The asterisk only announces deleted messages that are held back, so it goes once they are
    // shown.
    EXPECT_EQ(ui->mnuOptionen->title(), QStringLiteral("&Optionen"));
    EXPECT_EQ(ui->mnuGelöschteNachrichten->text(), QStringLiteral("Gelöschte Nachrichten anzeigen"));
}

/// The report messages (receipts) of a case stay out of the overview until "Quittungen" is
/// checked; a case whose messages all stay out keeps the empty header, hides the hit-limit
/// frame and leaves the list of message numbers as it was.
TEST_F(Uebersicht, QuittungenNurMitDemHaekchen)
{
    // An empty list of numbers would read "()", so this marker text shows whether the field was
    // written at all.
    ui->txtNachrichtenNummern->setText(QStringLiteral("(vorher)"));
    aufNachrichten(QStringLiteral("Q-MELD-01"));
    const int quittungen = sichtbareNachrichten(form->FallNummer());
    ASSERT_GT(quittungen, 0);
    EXPECT_EQ(form->Übersicht().Zeilen(), 0);
    EXPECT_FALSE(ui->frmTreffer->isVisibleTo(form));
    // An overview without messages still has two grid rows, the header and one blank row, although
    // Zeilen() is 0. Its fourth header also differs from the "Eingelesen" of a filled list.
    EXPECT_EQ(ui->grdNachrichten->Rows(), 2);
    EXPECT_EQ(ui->grdNachrichten->TextMatrix(0, 3), QStringLiteral("angelegt/verändert"));
    EXPECT_EQ(ui->txtNachrichtenNummern->Text(), QStringLiteral("(vorher)"));

    ui->mnuQuittungen->trigger();
    ASSERT_TRUE(ui->mnuQuittungen->isChecked());
    // The list is refreshed after the entry is checked, so that the query runs with receipts
    // included.
    ui->cmdNachrichtAktualisieren->click();
    EXPECT_EQ(form->Übersicht().Zeilen(), quittungen);
    EXPECT_EQ(ui->grdNachrichten->Rows(), quittungen + 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

/// In the limit's text box the user types the number; Enter takes it, Escape closes the frame and
/// keeps the limit as it was.
TEST_F(Uebersicht, GrenzeMitEnterUndEscape)
{
    ui->mnuTrefferGrenze->trigger();
    auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmÜbersicht"));
    ASSERT_TRUE(rahmen);
    auto* eingabe = rahmen->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"));
    const int vorher = form->Nachrichtengrenze();
    eingabe->setText(QString());
    for (const QChar c : QStringLiteral("35")) {
        int taste = c.unicode();
        Q_EMIT eingabe->KeyDown(taste, 0);
        // Emitting the signal only runs the key handlers and types nothing, so the test adds the
        // character itself.
        eingabe->setText(eingabe->Text() + c);
        EXPECT_TRUE(rahmen->isVisibleTo(form)) << "a typed digit keeps the frame open";
    }
    int escape = platform::ui::KeyCode::Escape;
    Q_EMIT eingabe->KeyDown(escape, 0);
    EXPECT_FALSE(rahmen->isVisibleTo(form));
    EXPECT_EQ(form->Nachrichtengrenze(), vorher);

    ui->mnuTrefferGrenze->trigger();
    ASSERT_TRUE(rahmen->isVisibleTo(form));
    // Escape drops the new limit but not the typed text: the reopened frame still shows 35 while
    // the limit is the old one. Enter then takes over that text.
    EXPECT_EQ(eingabe->Text(), QStringLiteral("35"));
    int enter = platform::ui::KeyCode::Return;
    Q_EMIT eingabe->KeyDown(enter, 0);
    EXPECT_FALSE(rahmen->isVisibleTo(form));
    EXPECT_EQ(form->Nachrichtengrenze(), 35);
    EXPECT_EQ(ui->mnuTrefferGrenze->text(), QStringLiteral("Nachrichtengrenze (35)"));
}

TEST_F(Uebersicht, AuswahlEinerZeileZeigtDateienFehlerUndInfo)
{
    ui->mnuTrefferGrenze->trigger();
    auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmÜbersicht"));
    rahmen->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"))->setText(QStringLiteral("99"));
    // With a limit of 99 the long case fills the grid directly, and there are rows to select.
    rahmen->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"))->click();
    aufNachrichten(kLangerFall);
    fallkh::ÜbersichtsZustand& z = form->Übersicht();
    ASSERT_GT(z.Zeilen(), 3);
    // Selecting a grid row is enough to update the current row, the info line, the error text and
    // the file grid's headers.
    ui->grdNachrichten->setRow(2);
    EXPECT_EQ(z.aktuelleZeile, 2);
    EXPECT_EQ(ui->lblInfotext->Caption(), QStringLiteral("Nr: 2 -> ") + z.Element(2, 7));
    EXPECT_EQ(ui->txtFehlerZeile->Text(), z.FehlerZeileText(2));
    EXPECT_EQ(ui->grdDateien->TextMatrix(0, 1), QStringLiteral("Dateiname"));
    EXPECT_EQ(ui->grdDateien->TextMatrix(0, 9), QStringLiteral("DateiNr."));

    // While the list is rebuilt the grid's handlers leave the state alone.
    z.listeBereit = false;
    ui->grdNachrichten->setRow(3);
    EXPECT_EQ(z.aktuelleZeile, 2);
    z.listeBereit = true;

    // The state's copies bring the complete rows back after a filter.
    const Variant alle = z.zeilen;
    // Stands in for a filter that leaves one row: slot 0 is empty and slot 1 holds the row, so the
    // upper bound and Zeilen() are both 1.
    z.zeilen = Variant(SafeArray::of({Variant(), z.Zeile(1)}));
    EXPECT_EQ(z.Zeilen(), 1);
    z.KopieWiederherstellen();
    EXPECT_EQ(z.Zeilen(), alle.asArray().upperBound());
    // An emptied overview keeps no copy: "all rows" brings back none of the list before.
    z.Leeren();
    z.KopieWiederherstellen();
    EXPECT_EQ(z.Zeilen(), 0);
}

// The rule behind the "von" and "bis" fields: signs are dropped, a reversed pair is swapped and
// both ends are held between 1 and the number of hits. No result means an entry is not a number,
// which in the dialog leads to the question whether to show everything.
TEST(UebersichtsRegeln, TrefferBereich)
{
    struct Fall
    {
        const char *von, *bis;
        int anzahl;
        std::optional<std::pair<int, int>> erwartet;
    };
    // With 40 hits, "0" is raised to 1 and "999" lowered to 40. For "50" and "60" both ends are
    // lowered to 40, so a range wholly past the end still gives the last message instead of
    // nothing.
    const Fall fälle[] = {{"1", "40", 40, std::pair {1, 40}},
        {"5", "2", 40, std::pair {2, 5}},
        {"1", "999", 40, std::pair {1, 40}},
        {"-3", "10", 40, std::pair {3, 10}},
        {"0", "3", 40, std::pair {1, 3}},
        {"50", "60", 40, std::pair {40, 40}},
        {"a", "3", 40, std::nullopt},
        {"", "3", 40, std::nullopt}};
    for (const Fall& f : fälle)
        EXPECT_EQ(fallkh::TrefferBereich(QString::fromUtf8(f.von), QString::fromUtf8(f.bis), f.anzahl), f.erwartet)
            << f.von << ".." << f.bis;
}

TEST(UebersichtsRegeln, DateiTypUndFehlerzeile)
{
    // A communication partner's file is named after the other side, so "KH" gives the insurer and
    // "KK" the hospital. An in-house partner's file is named after the side itself.
    EXPECT_EQ(fallkh::DateiTypText(QStringLiteral("DateiKommunikationsPartner"), QStringLiteral("KH")),
        QStringLiteral("Datei Krankenkasse"));
    EXPECT_EQ(fallkh::DateiTypText(QStringLiteral("DateiKommunikationsPartner"), QStringLiteral("KK")),
        QStringLiteral("Datei Krankenhaus"));
    EXPECT_EQ(fallkh::DateiTypText(QStringLiteral("DateiInhausPartner"), QStringLiteral("KL")),
        QStringLiteral("Datei Rehaklinik"));
    EXPECT_EQ(fallkh::DateiTypText(QStringLiteral("DateiInhausPartner"), QStringLiteral("KK")),
        QStringLiteral("Datei Krankenkasse"));
    fallkh::ÜbersichtsZustand z;
    // Slot 0 is unused again. Row 1 holds a list of two errors, each of which gets its own line
    // end; row 2 holds plain text instead of a list and gives an empty text, as does row 3, which
    // lies past the end.
    z.fehler = Variant(SafeArray::of({Variant(),
        Variant(SafeArray::of({Variant(), Variant(QStringLiteral("F1")), Variant(QStringLiteral("F2"))})),
        Variant(QStringLiteral("einzeln"))}));
    EXPECT_EQ(z.FehlerZeileText(1), QStringLiteral("F1\r\nF2\r\n"));
    EXPECT_EQ(z.FehlerZeileText(2), QString());
    EXPECT_EQ(z.FehlerZeileText(3), QString());
}

// The numbers keep the order of the rows and are not sorted: 12, 3, 450 stays as it is. An empty
// list still gets its brackets.
TEST(UebersichtsRegeln, NummernTextNenntJedeZeileInIhrerFolge)
{
    const struct
    {
        std::vector<qint32> nummern;
        const char* erwartet;
    } fälle[] = {
        {{}, "()"},
        {{7}, "(7)"},
        {{12, 3, 450}, "(12, 3, 450)"},
        {{0, -5, 2147483647, -2147483647 - 1}, "(0, -5, 2147483647, -2147483648)"},
    };
    for (const auto& f : fälle) {
        fallkh::ÜbersichtsZustand z;
        z.nummern = f.nummern;
        EXPECT_EQ(z.NummernText(), QString::fromUtf8(f.erwartet));
    }
}

} // namespace
