// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice form's lists and amounts: fees and single payments with their running totals,
// the invoice-total check, diagnoses, procedures, service documentation, implant-related
// interventions, and the controls' events.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/ambulante_operation/ambo_werte.h"
#include "dialogs/outpatient/ambulante_operation/betrag.h"
#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"
#include "dialogs/outpatient/ambulante_operation/frm_ebm2000.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/eintrag_daten.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/os/shell_open.h"

#include <QAction>

namespace ambo
{

using platform::automation::Variant;
using platform::ui::CommandButton;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace Kn = framework::dialog::Knöpfe;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// The button captions double as state: a take-over button showing its change text means "overwrite
// the current row", any other text means "add a row". The captions are compared as whole strings,
// so the same constant has to serve for setting and testing.
const QString übernehmenText = QStringLiteral("&Übernehmen");
const QString ändernText = QStringLiteral("ändern");

/// The selected row of a grid; row 1 when there is none.
int gewählteZeile(const Grid* g)
{
    // A selection start above 0 wins over the current row. The clamp keeps the result between 1
    // and the last row, so the header row 0 is never returned; with 2 rows the answer is 1
    // whatever is selected.
    const int z = g->SelStartRow() > 0 ? g->SelStartRow() : g->Row();
    return std::clamp(z, 1, std::max(1, g->Rows() - 1));
}

// Column 0 holds the row number as text. It has to be rewritten after a removal, because the rows
// below move up with their old numbers.
void nummerieren(Grid* g)
{
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

/// The value of a fee row: amount (its sign marker removed) times count, 0 unless both are numbers.
double zeilenWert(const QString& betragText, const QString& anzahlText)
{
    // The sign is lost here on purpose of the callers' arithmetic: an amount of 10 marked "(-)"
    // with count 3 gives 30, and the caller decides from the fee type whether to add or subtract
    // it.
    const auto b = betrag(ohneVorzeichenMarke(betragText));
    const auto a = ganzzahl(anzahlText);
    return b && a ? *b * double(*a) : 0.0;
}

} // namespace

// Tells deductions from charges by the fee type alone. Only eight-character types can be
// deductions: those with 9 in the second place, with 6019 or 6029 in places two to five, or with
// 02 in places two and three. So "00200000" gives "(-)", while "00100000" and every five-character
// type give "(+)". The length test comes first and protects the index access.
QString frmDialog::EntgeltVorzeichen(const QString& art)
{
    if (art.size() == 8
        && (art[1] == QLatin1Char('9') || art.mid(1, 4) == QLatin1String("6019")
            || art.mid(1, 4) == QLatin1String("6029") || art.mid(1, 2) == QLatin1String("02")))
        return QStringLiteral("(-)");
    return QStringLiteral("(+)");
}

// Finds the row a take-over writes to. When changing, that is the grid's current row at this
// moment, not a row remembered from the change click; when adding, the grid may grow by one row.
int frmDialog::zielZeile(Grid* g, bool ändern)
{
    if (ändern)
        return std::max(1, g->Row());
    // Guarantees a header and one entry row before cell (1, 1) is read.
    if (g->Rows() < 2)
        g->setRows(2);
    // An empty column 1 in the single entry row marks the list as empty, so the first entry fills
    // that row instead of leaving a blank one above it.
    if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty())
        return 1;
    // With 4 rows (header and three entries) the grid grows to 5 and the new entry goes to row 4.
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

void frmDialog::zeileEntfernen(Grid* g, int zeile)
{
    // The last entry row is blanked, not removed, so that the list keeps the empty entry row that
    // zielZeile reuses. Column 0 keeps its number.
    if (g->Rows() <= 2) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return;
    }
    g->RemoveItem(zeile);
    nummerieren(g);
}

// The label does not follow the total by itself: every handler that changes
// ErmittelterRechnungsbetrag calls this afterwards.
void frmDialog::rechnungsbetragAnzeigen()
{
    ui->lblFeld_5->setCaption(währungText(ErmittelterRechnungsbetrag));
}

// Rebuilds the three side sums from the grid rows. EntgeltSumme is not touched here; the take-over
// and delete buttons carry it forward by differences. The cells must therefore be up to date
// before this is called.
void frmDialog::EntgeltSummenNeuBerechnen()
{
    // The side sums follow the rows by the rules of loading a message, after every edit:
    // the edit buttons alone would keep them by differing ranges of chapter 40.
    const int v = Version();
    EntgeltSummeOhneKapitel40 = EntgeltSummeOhneFestbetrag = EntgeltSummeHonorar = 0;
    const Grid* g = ui->grdEntgelt;
    for (int r = 1; r < g->Rows(); ++r) {
        // A column the grid does not have reads as empty, so the tests on later columns simply
        // fail for a narrower grid.
        auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
        const QString art = zelle(1);
        if (art.isEmpty())
            continue;
        const double wert = zeilenWert(zelle(5), zelle(6));
        const bool zahl = ganzzahl(art).has_value();
        // Both limits belong to the excluded range: 40100 and 40872 are inside, 40099 and 40873
        // outside. Leading zeros do not matter, "00040100" is read as 40100. A type that is not a
        // number never counts as outside and so stays out of this sum.
        const bool außerhalb40 = zahl && (art.toLongLong() < 40100 || art.toLongLong() > 40872);
        if (v >= 10) {
            // From version 10 on, just eight-character types with 0 in the second place enter the
            // side sums.
            if (art.size() != 8 || art[1] != QLatin1Char('0'))
                continue;
            // Of the types left after the test above, those with 02 in places two and three are
            // deductions: a "00200000" row worth 30 lowers the sums by 30.
            const bool minus = art.mid(1, 2) == QLatin1String("02");
            if (außerhalb40)
                EntgeltSummeOhneKapitel40 += minus ? -wert : wert;
            // Column 3 is the factor that grdEntgelt_Click multiplies by the point value of column
            // 4. A row without it does not enter this sum.
            if (!zelle(3).isEmpty())
                EntgeltSummeOhneFestbetrag += minus ? -wert : wert;
            if (zelle(10).toUpper() == QLatin1String("J"))
                EntgeltSummeHonorar += wert;
        } else {
            if (außerhalb40)
                EntgeltSummeOhneKapitel40 += wert;
            if (!zelle(3).isEmpty())
                EntgeltSummeOhneFestbetrag += wert;
        }
    }
}

// Checks the edit fields in order and stops at the first failure with one message. A disabled
// take-over button gives false without a message. After true, fee type, day, amount and count are
// filled, and amount and count are numbers, so zeilenWert does not fall back to 0 for them.
bool frmDialog::EntgeltEingabePrüfen()
{
    if (!ui->cmdEntgeltÜbernehmen->isEnabled())
        return false;
    // Returns false itself, so each failed check can report and leave in one statement.
    auto nein = [](const char* text) {
        framework::dialog::Meldung(QString::fromUtf8(text));
        return false;
    };
    const QString art = ui->txtENA_0->Text();
    const int v = Version();
    if (art.isEmpty())
        return nein("Die Entgeltart muss gefüllt sein!");
    // Before version 9 a fee type has five characters and must be a number, unless the processing
    // mark is 01 or 03. From version 9 on the length of eight is checked and letters are accepted.
    if (v < 9) {
        if (art.size() != 5)
            return nein("Die Entgeltart muss 5-stellig sein!");
        const QString vk = ui->txtVerarbeitungsKennzeichen->Text();
        if (!ganzzahl(art) && vk != QLatin1String("01") && vk != QLatin1String("03"))
            return nein("Die EBM-Ziffer muss numerisch sein!");
    } else if (art.size() != 8) {
        return nein("Die Entgeltart muss 8-stellig sein!");
    }
    if (ui->txtENA_1->Text().isEmpty())
        return nein("Der Tag der Behandlung muss gefüllt sein!");
    if (ui->txtENA_4->Text().isEmpty())
        return nein("Der Entgeltbetrag muss gefüllt sein!");
    if (!betrag(ui->txtENA_4->Text()))
        return nein("Der Entgeltbetrag numerisch sein!");
    if (ui->txtENA_5->Text().isEmpty())
        return nein("Die Entgeltanzahl muss gefüllt sein!");
    if (!ganzzahl(ui->txtENA_5->Text()))
        return nein("Der Entgeltanzahl numerisch sein!");
    return true;
}

// Loads the current row into the edit fields and switches the take-over button to change mode. The
// grid stays as it is until the take-over, and the totals are corrected there too.
void frmDialog::cmdEntgeltÄndern_Click()
{
    Grid* g = ui->grdEntgelt;
    const int r = std::max(1, g->Row());
    auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
    ui->txtENA_0->setText(zelle(1));
    // The display box is filled before the stored one, because a change of the display can write
    // the stored box; the raw cell value must be the last to arrive.
    ui->txtBehandlungstagAnzeige->setText(D::DatumAnzeigeFormatieren(zelle(2), QStringLiteral("JJJJMMTT")));
    ui->txtENA_1->setText(zelle(2));
    ui->txtENA_2->setText(zelle(3));
    ui->txtENA_3->setText(zelle(4));
    // The marker is taken off because the take-over puts a fresh one in front, derived from the
    // fee type as it is then.
    ui->txtENA_4->setText(ohneVorzeichenMarke(zelle(5)));
    ui->txtENA_5->setText(zelle(6));
    D::ComboSchlüsselAuswählen(ui->cmbZusatzkennzeichenEBM, zelle(7));
    ui->txtENA_6->setText(zelle(7));
    ui->txtENA_7->setText(zelle(8));
    const int v = Version();
    // Version limits follow the grid's layout: columns 9 and 10 belong to version 11 and later,
    // columns 11 to 14 to version 12 and later.
    if (v >= 11) {
        ui->txtENA_8->setText(zelle(9));
        ui->txtENA_9->setText(zelle(10));
    }
    if (v >= 12) {
        ui->txtENA_10->setText(zelle(11));
        D::ComboSchlüsselAuswählen(ui->cmbTeamebene, zelle(12));
        ui->txtENA_11->setText(zelle(12));
        ui->txtENA_12->setText(zelle(13));
        ui->txtENA_13->setText(zelle(14));
    }
    // From here the take-over overwrites the row that is current when it is pressed.
    ui->cmdEntgeltÜbernehmen->setCaption(ändernText);
    // The blank entry row of an empty list has no fee type, so there is nothing to take over and
    // the button stays disabled.
    ui->cmdEntgeltÜbernehmen->setEnabled(!ui->txtENA_0->Text().isEmpty());
    if (ui->txtENA_0->isEnabled())
        ui->txtENA_0->SetFocus();
}

// Takes the edit fields into the grid. The order matters: check the input, correct the totals
// while the grid still holds the old row, write the cells, clear the fields, and then rebuild the
// side sums from the finished grid.
void frmDialog::cmdEntgeltÜbernehmen_Click()
{
    if (!EntgeltEingabePrüfen()
        || !framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtENA_1, ui->txtBehandlungstagAnzeige, QStringLiteral("Tag der Behandlung")}}))
        return;
    ui->txtENA_0->SetFocus();
    Grid* g = ui->grdEntgelt;
    // Read before the caption is set back further down; afterwards the mode would be lost.
    const bool ändern = ui->cmdEntgeltÜbernehmen->Caption() == ändernText;
    const int z = zielZeile(g, ändern);
    const int v = Version();
    const QString vk = ui->txtVerarbeitungsKennzeichen->Text();
    const QString art = ui->txtENA_0->Text();
    // With mark 01 or 03 the fee changes neither running total by its value: EntgeltSumme is set
    // to 0 and the invoice total stays. The side sums zeroed along with it are filled again from
    // the rows at the end.
    if (vk != QLatin1String("01") && vk != QLatin1String("03")) {
        const double neu = zeilenWert(ui->txtENA_4->Text(), ui->txtENA_5->Text());
        const bool abzug = v >= 9 && EntgeltVorzeichen(art) == QLatin1String("(-)");
        // A change first takes the old row's value out and then adds the new one. Replacing a
        // charge of 30 by one of 50 gives -30 and +50, a rise of 20. The old amount and count come
        // from the grid, so this has to run before the cells are written.
        if (ändern) {
            const QString alteArt = g->TextMatrix(z, 1);
            const double alt
                = zeilenWert(g->TextMatrix(z, 5), z < g->Rows() && g->Cols() > 6 ? g->TextMatrix(z, 6) : QString());
            const bool altAbzug = v >= 9 && !alteArt.isEmpty()
                && (alteArt == QLatin1String("00200000")
                    || alteArt[std::min<qsizetype>(1, alteArt.size() - 1)] != QLatin1Char('0'))
                && EntgeltVorzeichen(alteArt) == QLatin1String("(-)");
            // Taking out reverses the sign: an old deduction of 30 had lowered the totals and is
            // added back, an old charge is subtracted.
            EntgeltSumme += altAbzug ? alt : -alt;
            ErmittelterRechnungsbetrag += altAbzug ? alt : -alt;
        }
        EntgeltSumme += abzug ? -neu : neu;
        ErmittelterRechnungsbetrag += abzug ? -neu : neu;
    } else {
        EntgeltSumme = EntgeltSummeOhneKapitel40 = EntgeltSummeOhneFestbetrag = 0;
    }
    EntgeltSumme = währung(EntgeltSumme);
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag);
    rechnungsbetragAnzeigen();

    ui->txtENA_6->setText(D::ComboSchlüsselLesen(ui->cmbZusatzkennzeichenEBM));
    // Entry 0 and "nothing chosen" both count as no additional mark, whatever text the combo gave
    // for them.
    if (ui->cmbZusatzkennzeichenEBM->ListIndex() < 1)
        ui->txtENA_6->setText(QString());
    ui->txtENA_11->setText(ui->cmbTeamebene->ListIndex() < 1 ? QString() : D::ComboSchlüsselLesen(ui->cmbTeamebene));
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, art);
    D::GridZelleSetzen(g, 2, z, ui->txtENA_1->Text());
    D::GridZelleSetzen(g, 3, z, ui->txtENA_2->Text());
    if (!ui->txtENA_3->Text().isEmpty()) {
        // The setting is looked up for this pair of sender and receiver, so the number of decimals
        // can differ from one partner to another. An empty setting means no.
        const Variant sechs = D::EinstellungHolen(QStringLiteral("3011_Punktwert_Sechs_Nachkommastellen"),
            Variant(ui->txtAbsenderIK->Text()),
            Variant(ui->txtEmpfängerIK->Text()));
        bool sechsStellen = false;
        try {
            sechsStellen = !sechs.isEmpty() && platform::automation::toBoolean(sechs);
        } catch (const platform::automation::AutomationError& fehler) {
            // A setting that cannot be read as yes or no is reported, and the take-over goes on
            // with sechsStellen still false.
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung als Kennzeichen"));
        }
        // Without six decimals the point value goes into the row as typed.
        const auto w = betrag(ui->txtENA_3->Text());
        // With the setting on, a point value of 5.1234 is stored as "5,123400". Text that is no
        // number goes into the row as typed even then.
        D::GridZelleSetzen(g,
            4,
            z,
            sechsStellen && w ? QString::number(*w, 'f', 6).replace(QLatin1Char('.'), QLatin1Char(','))
                              : ui->txtENA_3->Text());
    }
    // The box serves as a scratch pad here: it gets the marker in front, for example "(-)12,50",
    // is copied to column 5 and is emptied below. Readers of column 5 have to strip the marker
    // before they calculate.
    ui->txtENA_4->setText(EntgeltVorzeichen(art) + ui->txtENA_4->Text());
    D::GridZelleSetzen(g, 5, z, ui->txtENA_4->Text());
    D::GridZelleSetzen(g, 6, z, ui->txtENA_5->Text());
    D::GridZelleSetzen(g, 7, z, ui->txtENA_6->Text());
    // The column test goes with the highest column written in the block, 10 here and 14 below, so
    // a grid that was not widened for the version is left alone.
    if (v >= 11 && g->Cols() > 10) {
        D::GridZelleSetzen(g, 9, z, ui->txtENA_8->Text());
        D::GridZelleSetzen(g, 10, z, ui->txtENA_9->Text());
    }
    if (v >= 12 && g->Cols() > 14) {
        D::GridZelleSetzen(g, 11, z, ui->txtENA_10->Text());
        D::GridZelleSetzen(g, 12, z, ui->txtENA_11->Text());
        // Reset after its key was copied to txtENA_11 above, so the next fee does not inherit the
        // choice.
        ui->cmbTeamebene->setListIndex(0);
        D::GridZelleSetzen(g, 13, z, ui->txtENA_12->Text());
        D::GridZelleSetzen(g, 14, z, ui->txtENA_13->Text());
    }
    D::GridZelleSetzen(g, 8, z, ui->txtENA_7->Text());

    // Ends change mode; the next take-over adds a row again.
    ui->cmdEntgeltÜbernehmen->setCaption(übernehmenText);
    for (TextBox* t : reihe(this, "txtENA"))
        t->setText(QString());
    ui->txtBehandlungstagAnzeige->setText(QString());
    ui->cmbZusatzkennzeichenEBM->setListIndex(ui->cmbZusatzkennzeichenEBM->ListCount() > 0 ? 0 : -1);
    // Must come after the last cell is written, as it reads the grid, and before
    // GesamtENAAnzeigen, which may show one of the side sums.
    EntgeltSummenNeuBerechnen();
    GesamtENAAnzeigen();
    ui->txtENA_0->SetFocus();
}

// Removes the selected fee and takes its value out of both running totals, then rebuilds the side
// sums.
void frmDialog::cmdEntgeltLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    // With text in the edit area nothing is deleted. A row opened for change would otherwise be
    // written back after the rows had moved, onto whichever row is then current.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9})
        if (!steuer<TextBox>(QStringLiteral("txtENA"), i)->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                Kn::Kritisch,
                QStringLiteral("Entgelt löschen"));
            return;
        }
    Grid* g = ui->grdEntgelt;
    const int z = gewählteZeile(g);
    // Type and value are read before the removal, because afterwards this index belongs to the
    // next row or to a blank one.
    const QString art = g->TextMatrix(z, 1);
    const double wert = zeilenWert(g->TextMatrix(z, 5), g->Cols() > 6 ? g->TextMatrix(z, 6) : QString());
    zeileEntfernen(g, z);
    // Removing a deduction raises the totals: deleting a "00200000" row worth 30 adds 30, deleting
    // a charge of 30 subtracts 30.
    const bool abzug = art.size() == 8 && EntgeltVorzeichen(art) == QLatin1String("(-)");
    EntgeltSumme = währung(EntgeltSumme + (abzug ? wert : -wert));
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag + (abzug ? wert : -wert));
    rechnungsbetragAnzeigen();
    EntgeltSummenNeuBerechnen();
    GesamtENAAnzeigen();
}

// Shows what the clicked row works out to; the result goes to two labels and not into the grid or
// the totals.
void frmDialog::grdEntgelt_Click()
{
    const Grid* g = ui->grdEntgelt;
    const int r = g->Row();
    // Excludes the header and a grid without column 4, which is read below.
    if (r < 1 || g->Cols() < 5)
        return;
    // A cell that is no number counts as 0, so a row without points or point value shows 0 instead
    // of a message.
    const double produkt = betragOderNull(g->TextMatrix(r, 3)) * betragOderNull(g->TextMatrix(r, 4));
    ui->lblFeld_44->setCaption(QStringLiteral("Summe Punktwert * Anzahl : ")
        + QString::number(produkt, 'f', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
    // The product is in cents: 1000 points at 5 give 5000, shown as 50 euros. It is rounded after
    // the division, so the rounding applies to the euro amount.
    const double euro = platform::automation::toDouble(Vorprüfung_KaufmännischeRundung(produkt / 100.0));
    ui->lblFeld_45->setCaption(QStringLiteral("Entgeltbetrag : ") + betragText(euro));
}

// Options 0 and 1 exclude each other: ticking one clears the other. Option 2 is not part of this
// pair.
void frmDialog::ENAohneKAP_Click(int index)
{
    if (!EreignisseAktiv)
        return;
    // Clearing the other box can raise this click event again; with the flag off the nested call
    // returns at once.
    EreignisseAktiv = false;
    if (index == 0 && ui->ENAohneKAP_0->Value() == 1)
        ui->ENAohneKAP_1->setValue(0);
    if (index == 1 && ui->ENAohneKAP_1->Value() == 1)
        ui->ENAohneKAP_0->setValue(0);
    EreignisseAktiv = true;
    GesamtENAAnzeigen();
}

// Chooses the sum to show: option 0 goes before option 1, and that before option 2, which counts
// from version 11 on. With none ticked it is the sum of all fees.
void frmDialog::GesamtENAAnzeigen()
{
    double summe = EntgeltSumme;
    if (ui->ENAohneKAP_0->Value() == 1)
        summe = EntgeltSummeOhneKapitel40;
    else if (ui->ENAohneKAP_1->Value() == 1)
        summe = EntgeltSummeOhneFestbetrag;
    else if (Version() >= 11 && ui->ENAohneKAP_2->Value() == 1)
        summe = EntgeltSummeHonorar;
    ui->lblGesamtENA->setCaption(betragText(summe));
}

// Value of a single payment row as it enters the invoice total; 0 when the amount is no number,
// which also covers the blank entry row.
double frmDialog::zeilenWertEZV(int zeile) const
{
    const Grid* g = ui->grdEinzelvergütung;
    const auto b = betrag(g->TextMatrix(zeile, 1));
    if (!b)
        return 0;
    // From version 12 on column 4 is the count: 20 with count 3 gives 60, and without a usable
    // count the amount counts once. In earlier versions column 4 holds the fee share and must not
    // be multiplied.
    if (Version() >= 12 && g->Cols() > 4)
        if (const auto a = ganzzahl(g->TextMatrix(zeile, 4)))
            return *b * double(*a);
    return *b;
}

void frmDialog::cmdEinzelvergütungÄndern_Click()
{
    Grid* g = ui->grdEinzelvergütung;
    const int r = std::max(1, g->Row());
    auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
    ui->txtEinzelvergütung_0->setText(zelle(1));
    ui->txtEinzelvergütungErläuterung->setText(zelle(2));
    D::ComboSchlüsselAuswählen(ui->comEinzelvergütungErläuterung, zelle(2));
    ui->txtEinzelvergütungTexterläuterung->setText(zelle(3));
    // The layout changes with version 12: count and day take columns 4 and 5, and the fee share
    // moves from column 4 to column 6. The take-over below writes by the same rule, so both have
    // to change together.
    if (Version() >= 12) {
        ui->txtEinzelvergütung_1->setText(zelle(4));
        ui->txtTagBehandlungAnzeige->setText(D::DatumAnzeigeFormatieren(zelle(5), QStringLiteral("JJJJMMTT")));
        ui->txtEinzelvergütung_2->setText(zelle(5));
        ui->txtAnteilHonorarsumme->setText(zelle(6));
    } else {
        ui->txtAnteilHonorarsumme->setText(zelle(4));
    }
    ui->cmdEinzelvergütungÜbernehmen->setCaption(ändernText);
    if (ui->cmdEinzelvergütungÄndern->isEnabled())
        ui->txtEinzelvergütung_0->SetFocus();
}

// Writes the edit fields into the grid and carries the invoice total forward by the difference
// between the old and the new row value.
void frmDialog::cmdEinzelvergütungÜbernehmen_Click()
{
    if (ui->txtEinzelvergütung_0->Text().isEmpty()
        || !framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtEinzelvergütung_2, ui->txtTagBehandlungAnzeige, QStringLiteral("Tag Behandlung")}}))
        return;
    ui->txtEinzelvergütung_0->SetFocus();
    // A chosen entry wins over the typed explanation key; with entry 0 or none the typed key
    // stays.
    if (ui->comEinzelvergütungErläuterung->ListIndex() > 0)
        ui->txtEinzelvergütungErläuterung->setText(D::ComboSchlüsselLesen(ui->comEinzelvergütungErläuterung));
    Grid* g = ui->grdEinzelvergütung;
    const bool ändern = ui->cmdEinzelvergütungÜbernehmen->Caption() == ändernText;
    const int z = zielZeile(g, ändern);
    // The old value must be read before the cells are overwritten. An added row has none and
    // counts as 0.
    const double alt = ändern ? zeilenWertEZV(z) : 0.0;
    ui->cmdEinzelvergütungÜbernehmen->setCaption(übernehmenText);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, ui->txtEinzelvergütung_0->Text());
    D::GridZelleSetzen(g, 2, z, ui->txtEinzelvergütungErläuterung->Text());
    D::GridZelleSetzen(g, 3, z, ui->txtEinzelvergütungTexterläuterung->Text());
    if (Version() >= 12) {
        D::GridZelleSetzen(g, 4, z, ui->txtEinzelvergütung_1->Text());
        D::GridZelleSetzen(g, 5, z, ui->txtEinzelvergütung_2->Text());
        D::GridZelleSetzen(g, 6, z, ui->txtAnteilHonorarsumme->Text());
    } else {
        D::GridZelleSetzen(g, 4, z, ui->txtAnteilHonorarsumme->Text());
    }
    // The new value is read back from the cells just written, so both sides use the same rule.
    // Raising the count of a payment of 20 from 1 to 3 gives -20 and +60, a rise of 40.
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag - alt + zeilenWertEZV(z));
    rechnungsbetragAnzeigen();
    for (TextBox* t : {ui->txtEinzelvergütung_0,
             ui->txtEinzelvergütungErläuterung,
             ui->txtEinzelvergütungTexterläuterung,
             ui->txtEinzelvergütung_1,
             ui->txtEinzelvergütung_2,
             ui->txtTagBehandlungAnzeige,
             ui->txtAnteilHonorarsumme})
        t->setText(QString());
    // Back to the first entry, or to none when the list is empty and index 0 does not exist.
    ui->comEinzelvergütungErläuterung->setListIndex(ui->comEinzelvergütungErläuterung->ListCount() > 0 ? 0 : -1);
    ui->txtEinzelvergütung_0->SetFocus();
}

void frmDialog::cmdEinzelvergütungLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    // As with the fees, a pending entry blocks deletion, since its row could move before it is
    // written back.
    if (!ui->txtEinzelvergütung_0->Text().isEmpty() || !ui->txtAnteilHonorarsumme->Text().isEmpty()
        || !ui->txtEinzelvergütungTexterläuterung->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            Kn::Kritisch,
            QStringLiteral("Einzelvergütung löschen"));
        return;
    }
    Grid* g = ui->grdEinzelvergütung;
    const int z = gewählteZeile(g);
    // The row still has to be in the grid here; after the removal zeilenWertEZV would read another
    // row or a blank one.
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag - zeilenWertEZV(z));
    rechnungsbetragAnzeigen();
    zeileEntfernen(g, z);
}

// Remembers the amount the invoice total already contains, so that leaving the box can replace it.
// Text that is no number leaves the remembered amount as it was, which is 0 after the last
// LostFocus.
void frmDialog::txtPauschale_GotFocus()
{
    if (const auto p = betrag(ui->txtPauschale->Text()))
        m_pauschaleAlt = *p;
}

// Replaces the old flat rate in the invoice total by the new one; an entry that is no number
// counts as 0.
void frmDialog::txtPauschale_LostFocus()
{
    ui->txtPauschale->setText(zweiStellen(ui->txtPauschale->Text()));
    const double neu = betragOderNull(ui->txtPauschale->Text());
    const QString vk = ui->txtVerarbeitungsKennzeichen->Text();
    // Marks 13 and 43 reverse the direction. Raising the flat rate from 100 to 120 adds 20 to the
    // total, but subtracts 20 under these two marks.
    if (vk != QLatin1String("13") && vk != QLatin1String("43"))
        ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag - m_pauschaleAlt + neu);
    else
        ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag + m_pauschaleAlt - neu);
    rechnungsbetragAnzeigen();
    // Without this an old amount would survive until the next visit, because GotFocus does not
    // overwrite it when the box is empty.
    m_pauschaleAlt = 0;
}

// Same pairing as for the flat rate: the amount on entry is kept until the box is left.
void frmDialog::txtZuzahlungsBetrag_GotFocus()
{
    if (const auto z = betrag(ui->txtZuzahlungsBetrag->Text()))
        m_zuzahlungAlt = *z;
}

void frmDialog::txtZuzahlungsBetrag_LostFocus()
{
    ui->txtZuzahlungsBetrag->setText(zweiStellen(ui->txtZuzahlungsBetrag->Text()));
    const double neu = betragOderNull(ui->txtZuzahlungsBetrag->Text());
    // The co-payment lowers the invoice total, so the signs are the other way round: going from 10
    // to 15 adds 10 and subtracts 15, a fall of 5.
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag + m_zuzahlungAlt - neu);
    rechnungsbetragAnzeigen();
    m_zuzahlungAlt = 0;
}

// Compares the entered invoice amount with the calculated one and offers to replace it. An entry
// that is empty or no number is left without a question.
void frmDialog::RechnungsbetragAbgleichen()
{
    const QString eingetragen = ui->txtRechnungsbetrag->Text();
    const auto betragWert = betrag(eingetragen);
    if (!betragWert)
        return;
    // The magnitudes are compared: a cancellation's amount is entered without its sign.
    const auto cent = [](double w) { return std::llround(std::fabs(w) * 100.0); };
    // Compared as whole cents, so tiny remainders of floating-point sums raise no question:
    // 100.004 and 100.00 both give 10000. By the magnitudes, -50 and 50 agree as well.
    if (cent(ErmittelterRechnungsbetrag) == cent(*betragWert))
        return;
    const qint32 antwort = framework::dialog::Meldung(QStringLiteral("Es wurde ein anderer Rechnungsbetrag ermittelt ")
            + währungText(ErmittelterRechnungsbetrag) + QStringLiteral("\r\n als eingetragen ist ") + eingetragen
            + QStringLiteral("\r\nWollen Sie den Ermittelten Betrag übernehmen"),
        Kn::JaNein);
    // With any other answer the entered amount stays, and the same question comes at the next
    // comparison.
    if (antwort == framework::dialog::Antwort::Ja)
        ui->txtRechnungsbetrag->setText(betragText(ErmittelterRechnungsbetrag));
}

// The result is true whatever the user answers: a differing amount leads to a question, but does
// not hold up the caller.
bool frmDialog::RechnungsbetragPrüfen()
{
    RechnungsbetragAbgleichen();
    return true;
}

void frmDialog::cmbEBMKatalog_Click(int index)
{
    // "Entgeltarten" opens the insurers' public search of hospital fee keys, whose address is the
    // setting "3011_Entgeltarten_Suche"; without an address, or when no browser opens it, the
    // catalogue form is shown instead.
    if (index == 0) {
        const Variant adresse = D::EinstellungHolen(QStringLiteral("3011_Entgeltarten_Suche"));
        const QString text = adresse.isEmpty() || adresse.isNull() ? QString() : platform::automation::toText(adresse);
        // The shell reports success with a value above 32; smaller values are error codes and lead
        // on to the catalogue form.
        if (!text.isEmpty() && platform::os::openAddressWithShell(text) > 32)
            return;
    }
    // The form is created at the first call and kept, so later calls show the same one again.
    if (!m_ebm)
        m_ebm = new frmEBM2000(this);
    m_ebm->Anzeigen();
}

// --- The other lists: each edit field takes one grid column ------------------------------

namespace
{

/// The code of a key combo's chosen entry; empty for entry 0 or none.
QString gewählterSchlüssel(QComboBox* combo)
{
    return combo->currentIndex() < 1 ? QString() : D::ComboSchlüsselLesen(combo);
}

/// A stored date of a row into its box and its display twin (the display first: its change
/// handler writes the stored box, which then takes the value).
void datumZeigen(TextBox* anzeige, TextBox* gespeichert, const QString& wert)
{
    anzeige->setText(D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
    gespeichert->setText(wert);
}

// Skips a column that the grid does not have. Note the order of the arguments: column before row,
// as in GridZelleSetzen.
void zelleSetzen(Grid* g, int spalte, int zeile, const QString& text)
{
    if (spalte < g->Cols())
        D::GridZelleSetzen(g, spalte, zeile, text);
}

void leeren(std::initializer_list<TextBox*> felder)
{
    for (TextBox* t : felder)
        t->setText(QString());
}

// True when every listed box is empty; the delete methods use it to detect a pending entry.
bool leer(std::initializer_list<TextBox*> felder)
{
    return std::all_of(felder.begin(), felder.end(), [](TextBox* t) { return t->Text().isEmpty(); });
}

void löschenAbgelehnt(const QString& titel)
{
    framework::dialog::Meldung(
        QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"), Kn::Kritisch, titel);
}

// Differs from ändernText in its capital letter. Diagnoses and implant-related interventions use
// this one for both setting and testing; mixing the two would turn a change into an added row.
const QString diagnoseÄndernText = QStringLiteral("Ändern");

} // namespace

// Loads the current diagnosis row into the edit fields. Box numbers and columns do not run in
// step: columns 3, 4, 5 and 6 belong to boxes 4, 2, 3 and 5. BDGÜbernehmen uses the same
// assignment, and a change in one alone would swap values on every edit.
void frmDialog::BDGÄndern()
{
    const Grid* g = ui->grdBehandlungsdia;
    const int r = std::max(1, g->Row());
    auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
    ui->txtBehandlungsdia_0->setText(zelle(1));
    ui->txtBehandlungsdia_1->setText(zelle(2));
    ui->txtBehandlungsdia_4->setText(zelle(3));
    ui->txtBehandlungsdia_2->setText(zelle(4));
    ui->txtBehandlungsdia_3->setText(zelle(5));
    ui->txtBehandlungsdia_5->setText(zelle(6));
    const int v = Version();
    if (v >= 12) {
        ui->txtBehandlungsdia_6->setText(zelle(7));
        D::ComboSchlüsselAuswählen(ui->cmbDiagnoseArt, zelle(7));
        ui->txtBehandlungsdia_7->setText(zelle(8));
    }
    if (v >= 14) {
        ui->txtBehandlungsdia_8->setText(zelle(9));
        ui->txtBehandlungsdia_9->setText(zelle(10));
        D::ComboSchlüsselAuswählen(ui->comFachabteilungBDG, zelle(10));
        datumZeigen(ui->txtTagMitbehandlungAnzeige, ui->txtBehandlungsdia_10, zelle(11));
    }
    // Switches to change mode and enables the button, which each take-over disables again.
    ui->comBehandlungsdiaÜbernehmen->setCaption(diagnoseÄndernText);
    ui->comBehandlungsdiaÜbernehmen->setEnabled(true);
    if (ui->comBehandlungsdiaÄndern->isEnabled())
        ui->txtBehandlungsdia_0->SetFocus();
}

// Writes the diagnosis to its row and returns to add mode. Without a primary entry in box 0
// nothing happens, because an empty column 1 would mark the row as blank for zielZeile.
void frmDialog::BDGÜbernehmen()
{
    if (ui->txtBehandlungsdia_0->Text().isEmpty()
        || !framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtBehandlungsdia_10, ui->txtTagMitbehandlungAnzeige, QStringLiteral("erster Tag Mitbehandlung")}}))
        return;
    ui->txtBehandlungsdia_0->SetFocus();
    Grid* g = ui->grdBehandlungsdia;
    const int z = zielZeile(g, ui->comBehandlungsdiaÜbernehmen->Caption() == diagnoseÄndernText);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    const std::pair<int, TextBox*> spalten[] = {{1, ui->txtBehandlungsdia_0},
        {2, ui->txtBehandlungsdia_1},
        {3, ui->txtBehandlungsdia_4},
        {4, ui->txtBehandlungsdia_2},
        {5, ui->txtBehandlungsdia_3},
        {6, ui->txtBehandlungsdia_5}};
    for (const auto& [spalte, feld] : spalten)
        zelleSetzen(g, spalte, z, feld->Text());
    const int v = Version();
    if (v >= 12) {
        zelleSetzen(g, 8, z, ui->txtBehandlungsdia_7->Text());
        // The box takes the combo's key first and the cell is filled from the box, so a key left
        // over from loading the row does not survive a choice of entry 0.
        ui->txtBehandlungsdia_6->setText(gewählterSchlüssel(ui->cmbDiagnoseArt));
        zelleSetzen(g, 7, z, ui->txtBehandlungsdia_6->Text());
        // The combo is reset only after its key was read above.
        ui->cmbDiagnoseArt->setListIndex(ui->cmbDiagnoseArt->ListCount() > 0 ? 0 : -1);
    }
    if (v >= 14) {
        zelleSetzen(g, 9, z, ui->txtBehandlungsdia_8->Text());
        ui->txtBehandlungsdia_9->setText(gewählterSchlüssel(ui->comFachabteilungBDG));
        zelleSetzen(g, 10, z, ui->txtBehandlungsdia_9->Text());
        zelleSetzen(g, 11, z, ui->txtBehandlungsdia_10->Text());
    }
    // Clears the whole series, including the boxes of later versions, so no value of this row
    // slips into the next one.
    for (TextBox* t : reihe(this, "txtBehandlungsdia"))
        t->setText(QString());
    ui->txtTagMitbehandlungAnzeige->setText(QString());
    ui->comBehandlungsdiaÜbernehmen->setCaption(übernehmenText);
    ui->comBehandlungsdiaÜbernehmen->setEnabled(false);
    ui->txtBehandlungsdia_0->SetFocus();
}

void frmDialog::BDGLöschen()
{
    if (!EreignisseAktiv)
        return;
    // No amounts hang on a diagnosis, so after this check removing the row is enough; no total has
    // to be corrected.
    if (!leer({ui->txtBehandlungsdia_0, ui->txtBehandlungsdia_1, ui->txtBehandlungsdia_2, ui->txtBehandlungsdia_3})) {
        löschenAbgelehnt(QStringLiteral("Behandlungsdiagnose löschen"));
        return;
    }
    zeileEntfernen(ui->grdBehandlungsdia, gewählteZeile(ui->grdBehandlungsdia));
}

// Loads the current procedure row and enables the take-over in change mode. Day and location
// columns 3 and 4 are read from version 11 on.
void frmDialog::PRZÄndern()
{
    const Grid* g = ui->grdPRZ;
    const int r = std::max(1, g->Row());
    auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
    ui->txtPRZ_0->setText(zelle(1));
    ui->txtPRZ_1->setText(zelle(2));
    if (Version() >= 11) {
        datumZeigen(ui->txtPRZDatumAnzeigen, ui->txtPRZ_2, zelle(3));
        ui->txtPRZ_3->setText(zelle(4));
    }
    ui->cmdPRZÜbernehmen->setCaption(ändernText);
    ui->cmdPRZÜbernehmen->setEnabled(true);
    if (ui->txtPRZ_0->isEnabled())
        ui->txtPRZ_0->SetFocus();
}

// Takes over nothing while the first box is disabled or empty. The row is determined before the
// caption is set back, since the caption tells change from add.
void frmDialog::PRZÜbernehmen()
{
    if (!ui->txtPRZ_0->isEnabled() || ui->txtPRZ_0->Text().isEmpty()
        || !framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtPRZ_2, ui->txtPRZDatumAnzeigen, QStringLiteral("Prozedurentag")}}))
        return;
    ui->txtPRZ_0->SetFocus();
    Grid* g = ui->grdPRZ;
    const int z = zielZeile(g, ui->cmdPRZÜbernehmen->Caption() == ändernText);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    zelleSetzen(g, 1, z, ui->txtPRZ_0->Text());
    zelleSetzen(g, 2, z, ui->txtPRZ_1->Text());
    if (Version() >= 11) {
        zelleSetzen(g, 3, z, ui->txtPRZ_2->Text());
        zelleSetzen(g, 4, z, ui->txtPRZ_3->Text());
    }
    leeren({ui->txtPRZ_0, ui->txtPRZ_1, ui->txtPRZ_2, ui->txtPRZ_3, ui->txtPRZDatumAnzeigen});
    ui->cmdPRZÜbernehmen->setCaption(übernehmenText);
    ui->cmdPRZÜbernehmen->setEnabled(false);
    ui->txtPRZ_0->SetFocus();
}

void frmDialog::PRZLöschen()
{
    // Procedure rows are deleted only while the message is being created or changed.
    if (!EreignisseAktiv || (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern))
        return;
    if (!leer({ui->txtPRZ_0, ui->txtPRZ_1, ui->txtPRZ_2, ui->txtPRZ_3})) {
        löschenAbgelehnt(QStringLiteral("Diagnose löschen"));
        return;
    }
    zeileEntfernen(ui->grdPRZ, gewählteZeile(ui->grdPRZ));
}

// Loads the current service row. The key in column 1 goes both into its box and into the combo,
// because the take-over reads it from the combo.
void frmDialog::LEIÄndern()
{
    const Grid* g = ui->grdLEI;
    const int r = std::max(1, g->Row());
    auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
    ui->txtLei_0->setText(zelle(1));
    D::ComboSchlüsselAuswählen(ui->cmbLeistungsArt, zelle(1));
    ui->txtLei_1->setText(zelle(2));
    datumZeigen(ui->txtLeistungsTagAnzeige, ui->txtLei_2, zelle(3));
    ui->cmdLEI_2->setCaption(ändernText);
    ui->cmdLEI_2->setEnabled(true);
    if (ui->cmbLeistungsArt->isEnabled())
        ui->cmbLeistungsArt->SetFocus();
}

void frmDialog::LEIÜbernehmen()
{
    // A service row needs its service type: a key typed without one is not taken over.
    if (!ui->cmbLeistungsArt->isEnabled() || ui->cmbLeistungsArt->ListIndex() < 1
        || !framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtLei_2, ui->txtLeistungsTagAnzeige, QStringLiteral("Leistungstag")}}))
        return;
    ui->cmbLeistungsArt->SetFocus();
    // The box follows the combo, which holds a real entry after the check above, so column 1 is
    // written from the choice and not from old text.
    ui->txtLei_0->setText(gewählterSchlüssel(ui->cmbLeistungsArt));
    Grid* g = ui->grdLEI;
    // Must stand before the caption is set back two lines below; otherwise a change would be added
    // as a new row.
    const int z = zielZeile(g, ui->cmdLEI_2->Caption() == ändernText);
    ui->cmdLEI_2->setEnabled(false);
    ui->cmdLEI_2->setCaption(übernehmenText);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    zelleSetzen(g, 1, z, ui->txtLei_0->Text());
    zelleSetzen(g, 2, z, ui->txtLei_1->Text());
    zelleSetzen(g, 3, z, ui->txtLei_2->Text());
    leeren({ui->txtLei_0, ui->txtLei_1, ui->txtLei_2, ui->txtLeistungsTagAnzeige});
    // With no entry chosen, the next take-over returns at once until the user picks a service
    // type.
    ui->cmbLeistungsArt->setListIndex(-1);
    ui->cmbLeistungsArt->SetFocus();
}

void frmDialog::LEILöschen()
{
    if (!EreignisseAktiv)
        return;
    // The service type is tested through its combo, the other two fields through their text; any
    // of them filled counts as a pending entry.
    if (ui->cmbLeistungsArt->ListIndex() > 0 || !leer({ui->txtLei_1, ui->txtLei_2})) {
        löschenAbgelehnt(QStringLiteral("Diagnose löschen"));
        return;
    }
    zeileEntfernen(ui->grdLEI, gewählteZeile(ui->grdLEI));
}

// Copies the location from the invoice additions into the diagnosis box that goes to column 9. The
// marks and the version limit are the same as in mitErmächtigung and have to be kept in step with
// it. An existing text in the box is replaced, but an empty location leaves it alone.
void frmDialog::cmbDiagnoseArt_LostFocus()
{
    static const QStringList kennzeichen {"08", "17", "37", "48"};
    const QString standort = ui->txtRechnungszusatz_18->Text();
    if (kennzeichen.contains(ui->txtVerarbeitungsKennzeichen->Text()) && Version() >= 14 && !standort.isEmpty())
        ui->txtBehandlungsdia_8->setText(standort);
}

// The second value is the index within a series of equal controls, such as txtNameVersicherter_0
// and _1; -1 stands for a control without an index.
QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")},
        {QStringLiteral("txtKHVersichertenKennzeichen"), -1, QStringLiteral("AufnahmeNr.")},
        {QStringLiteral("txtNameVersicherter"), 0, QStringLiteral("Name")},
        {QStringLiteral("txtNameVersicherter"), 1, QStringLiteral("Vorname")}};
}

// Each take-over runs its own checks again. One that refuses leaves its text in the edit fields,
// and the caller gets no sign of it, as nothing is returned.
void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // What the user left in the edit areas counts, as if "&Übernehmen" had been pressed.
    if (ui->cmdEntgeltÜbernehmen->isEnabled() && !ui->txtENA_0->Text().isEmpty())
        cmdEntgeltÜbernehmen_Click();
    if (ui->cmdEinzelvergütungÜbernehmen->isEnabled() && !ui->txtEinzelvergütung_0->Text().isEmpty())
        cmdEinzelvergütungÜbernehmen_Click();
    if (ui->cmdFehlerÜbernehmen->isEnabled())
        FehlerÜbernehmen();
}

// Implant-related interventions keep each row's whole hash string beside the grid.
void frmDialog::IBEÄndern()
{
    // Index 0 of the list stands for the header row, so a list with fewer than two elements has no
    // hash for any entry.
    if (IBEHashwerte.size() < 2)
        return;
    const Grid* g = ui->grdIBE;
    const int r = std::max(1, g->Row());
    auto zelle = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
    ui->txtIBE_0->setText(zelle(1));
    ui->txtIBE_1->setText(zelle(2));
    ui->txtIBE_2->setText(zelle(3));
    ui->txtIBE_3->setText(zelle(4));
    // Replaces the text just read from the grid by the row's element in the list. A row beyond the
    // end of the list gives an empty string, not an error.
    ui->txtIBE_1->setText(IBEHashwerte.value(r));
    D::ComboSchlüsselAuswählen(ui->cmbProduktzuordnung, ui->txtIBE_2->Text());
    ui->cmdIBE_2->setCaption(diagnoseÄndernText);
    if (ui->cmdIBE_0->isEnabled())
        ui->txtIBE_0->SetFocus();
}

// Writes the intervention into the grid and its hash into IBEHashwerte, where the index equals the
// grid row. Each way of finding the row has to leave the two in step.
void frmDialog::IBEÜbernehmen()
{
    if (ui->txtIBE_0->Text().isEmpty())
        return;
    ui->txtIBE_0->SetFocus();
    Grid* g = ui->grdIBE;
    auto felderLeeren = [this] {
        D::SteuerelementeLeeren({ui->txtIBE_0, ui->txtIBE_1, ui->txtIBE_2, ui->txtIBE_3});
        ui->cmbProduktzuordnung->setListIndex(ui->cmbProduktzuordnung->ListCount() > 0 ? 0 : -1);
        ui->txtIBE_0->SetFocus();
    };
    const bool ändern = ui->cmdIBE_2->Caption() == diagnoseÄndernText;
    int z = 0;
    if (ändern) {
        // Changing keeps the number of rows, so the list needs no new element.
        z = std::max(1, g->Row());
    } else if (g->Rows() <= 2 && g->TextMatrix(1, 1).isEmpty()) {
        z = zielZeile(g, false);
        // The first entry starts the list afresh: one element for the header and one for row 1,
        // which drops any remains of earlier rows.
        IBEHashwerte = {QString(), QString()};
    } else {
        // The row count includes the header, so more than 10 means that ten entries exist and this
        // would be the eleventh. Unless the user agrees, the fields are cleared and the grid stays
        // unchanged.
        if (g->Rows() > 10
            && framework::dialog::Meldung(
                   QStringLiteral("Möchten Sie tatsächlich mehr als die erlaubten 10 Wiederholungen anlegen"),
                   Kn::JaNein,
                   QStringLiteral("Mehr als 10 Wiederholungen"))
                != framework::dialog::Antwort::Ja) {
            felderLeeren();
            return;
        }
        z = zielZeile(g, false);
        // One element for the row just appended, so that later indices still match.
        IBEHashwerte.append(QString());
    }
    ui->cmdIBE_2->setCaption(QStringLiteral("Übernehmen"));
    ui->cmdIBE_2->setEnabled(false);
    // The product assignment is the chosen entry's code.
    const QString produkt = gewählterSchlüssel(ui->cmbProduktzuordnung);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    zelleSetzen(g, 1, z, ui->txtIBE_0->Text());
    zelleSetzen(g, 2, z, ui->txtIBE_1->Text());
    zelleSetzen(g, 3, z, produkt);
    zelleSetzen(g, 4, z, ui->txtIBE_3->Text());
    // Fills the list up when it is shorter than the grid, as the assignment below needs index z to
    // exist: for z = 3 at least four elements.
    while (IBEHashwerte.size() <= z)
        IBEHashwerte.append(QString());
    IBEHashwerte[z] = ui->txtIBE_1->Text();
    felderLeeren();
}

// Removes the selected intervention from the list and the grid together.
void frmDialog::IBELöschen()
{
    if (!EreignisseAktiv)
        return;
    if (!D::SteuerelementeLeer({ui->txtIBE_0, ui->txtIBE_1, ui->txtIBE_2, ui->txtIBE_3})) {
        löschenAbgelehnt(QStringLiteral("implantatbezogene Eingriffe löschen"));
        return;
    }
    Grid* g = ui->grdIBE;
    const int z = gewählteZeile(g);
    // Decided by the row count before the grid changes, with the same limit as zeileEntfernen: a
    // last row is blanked there and its hash here. Otherwise the element is taken out and the
    // later ones move up like the rows: after deleting row 2 of three, the hash of row 3 stands at
    // index 2.
    if (g->Rows() <= 2)
        IBEHashwerte = {QString(), QString()};
    else if (z < IBEHashwerte.size())
        IBEHashwerte.removeAt(z);
    zeileEntfernen(g, z);
}

void frmDialog::cmdDialogICDAufrufen_Click(int index)
{
    // Maps the four buttons to their diagnosis boxes: button 2, for example, opens the reference
    // with the text of txtRechnungszusatz_8. The range check below keeps the index inside this
    // table.
    static const int felder[] = {0, 3, 8, 11};
    if (index < 0 || index > 3)
        return;
    framework::messagelist::kalVORITesDialogNachrichten::ReferenzDialogÖffnen(
        QStringLiteral("ICD10"), steuer<TextBox>(QStringLiteral("txtRechnungszusatz"), felder[index])->Text());
}

// Reads the patient's card into sixteen strings and spreads them over the form, replacing what the
// fields held.
void frmDialog::cmdKartenLeser_Click()
{
    QString f[16];
    framework::base::Kartenleser::KarteLesen(
        f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14], f[15]);
    // A failed read shows its message and leaves every field empty: nothing to take over.
    if (f[1].isEmpty() && f[2].isEmpty())
        return;
    // The card's number gets the prefix 10, so seven digits become a nine-digit institution code.
    // The name lookup below uses this box and has to follow it.
    ui->txtEmpfängerIK->setText(QStringLiteral("10") + f[1]);
    ui->txtNameKostenträger->setText(
        section301::KALVORITesDialogNachricht301::KrankenkassenNameLesen(ui->txtEmpfängerIK->Text()));
    ui->txtKrankenversichertennr->setText(f[2]);
    const QString status = f[4] + f[5];
    ui->txtVersichertenstatus->setText(status);
    // The steps narrow the status by its length: two or three characters leave the first two, four
    // or more the first four, and exactly five keep all five. So "100" becomes "10" and "10001"
    // stays whole; a single character is kept.
    if (status.size() > 1)
        ui->txtVersichertenstatus->setText(status.left(2));
    if (status.size() > 3)
        ui->txtVersichertenstatus->setText(status.left(4));
    if (status.size() == 5)
        ui->txtVersichertenstatus->setText(status.left(4) + status.right(1));
    ui->txtNameVersicherter_5->setText(f[6]);
    ui->txtNameVersicherter_1->setText(f[7]);
    // Joins the two parts with a blank; trimming removes it again when one of them is empty.
    ui->txtNameVersicherter_0->setText((f[8] + QLatin1Char(' ') + f[9]).trimmed());
    ui->txtNameVersicherter_2->setText(f[11]);
    ui->txtNameVersicherter_3->setText(f[13]);
    ui->txtNameVersicherter_4->setText(f[14]);
    // Turns day, month, year into year, month, day: "24121980" becomes "19801224".
    const QString geboren = f[10].mid(4, 4) + f[10].mid(2, 2) + f[10].left(2);
    ui->txtGeburtsdatumVersicherterAnzeige->setText(D::DatumAnzeigeFormatieren(geboren, QStringLiteral("JJJJMMTT")));
    ui->txtNameVersicherter_6->setText(geboren);
    // Turns month and year round: "0927" becomes "2709".
    const QString gültig = f[15].mid(2, 2) + f[15].left(2);
    ui->txtVersichertenkarteGültigBisAnzeige->setText(D::DatumAnzeigeFormatieren(gültig, QStringLiteral("JJMM")));
    ui->txtVersichertenkarteGültigBis->setText(gültig);
}

void frmDialog::FalldatenEinfügen()
{
    section301::KALVORITesDialogNachricht301::FalldatenEinfügen();
}

// Fills the form from an array of case data addressed by fixed positions. Anything but an array is
// ignored and leaves the form untouched.
void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    if (!vFallKKDaten.isArray())
        return;
    const auto& f = vFallKKDaten.asArray();
    auto el = [&f](int i) {
        // A position outside the array's bounds gives an empty text, so a shorter array clears the
        // fields concerned instead of failing.
        return i >= f.lowerBound() && i <= f.upperBound() ? platform::automation::toText(f.at(i)) : QString();
    };
    // Kept so that the end can restore the state found, which may already have been off when a
    // caller had switched events off.
    const bool aktiv = EreignisseAktiv;
    // Sender and receiver are filled only when empty, so codes already entered stay. Positions 1
    // and 6 change places with the direction: a message from "KH" takes its sender from position
    // 1, any other from position 6.
    if (ui->txtAbsenderIK->Text().isEmpty())
        ui->txtAbsenderIK->setText(N::Kopf.Herkunft == QLatin1String("KH") ? el(1) : el(6));
    if (ui->txtEmpfängerIK->Text().isEmpty())
        ui->txtEmpfängerIK->setText(N::Kopf.Empfänger == QLatin1String("KK") ? el(6) : el(1));
    ui->txtKrankenversichertennr->setText(el(24));
    const int v = Version();
    if (v < 12) {
        const QString s = el(25);
        // Before version 12 the status is one text, cut by length as for the card reader: two or
        // three characters give two, four give four, five give all five, and longer ones the first
        // four.
        QString status = s.size() >= 2 ? s.left(2) : s;
        if (s.size() >= 4)
            status += s.mid(2, 2);
        if (s.size() == 5)
            status += s.right(1);
        ui->txtVersichertenstatus->setText(status);
    } else {
        auto wählen = [](QComboBox* c, const QString& wert, bool immer) {
            // Without immer, a value that is 0 or no number leaves the combo as it stands. From
            // version 15 on, special group and DMP are selected in any case: "00" is ignored in
            // version 14 but looked up in version 15.
            if (immer || ganzzahl(wert).value_or(0) != 0)
                D::ComboSchlüsselAuswählen(c, wert);
        };
        wählen(ui->cmbVersichertenArt, el(47), false);
        wählen(ui->cmbBesondererPersonenkreis, el(48), v >= 15);
        wählen(ui->cmbDMPTeilnahme, el(49), v >= 15);
        ui->txtNameVersicherter_9->setText(el(50));
        ui->txtNameVersicherter_8->setText(el(51));
        ui->txtNameVersicherter_7->setText(el(52));
    }
    // From here on, handlers that ask this flag stay quiet while the fields are filled. That is
    // why each date is written twice, formatted for display and raw for storage.
    EreignisseAktiv = false;
    ui->txtVersichertenkarteGültigBisAnzeige->setText(D::DatumAnzeigeFormatieren(el(26), QStringLiteral("JJMM")));
    ui->txtVersichertenkarteGültigBis->setText(el(26));
    ui->txtKHVersichertenKennzeichen->setText(el(27));
    ui->txtBeginnVersicherungsschutzAnzeige->setText(D::DatumAnzeigeFormatieren(el(28), QStringLiteral("JJJJMMTT")));
    ui->txtBeginnVersicherungsschutz->setText(el(28));
    ui->txtKKFallNr->setText(el(9));
    ui->txtKKAktenzeichen->setText(el(10));
    ui->txtNameVersicherter_0->setText(el(4));
    ui->txtNameVersicherter_1->setText(el(5));
    QString geboren = el(31);
    // The date of birth can arrive as a real date instead of text; it is then brought into the
    // eight-digit form the stored box uses. The bound is tested first because f.at is called
    // directly here, not through el.
    if (f.upperBound() >= 31 && f.at(31).isDate())
        geboren = platform::automation::fromOADate(f.at(31).asDate()).toString(QStringLiteral("yyyyMMdd"));
    ui->txtGeburtsdatumVersicherterAnzeige->setText(D::DatumAnzeigeFormatieren(geboren, QStringLiteral("JJJJMMTT")));
    ui->txtNameVersicherter_6->setText(geboren);
    ui->txtNameVersicherter_2->setText(el(32));
    ui->txtNameVersicherter_3->setText(el(33));
    ui->txtNameVersicherter_4->setText(el(34));
    ui->txtNameVersicherter_5->setText(el(35));
    ui->txtGeschlecht->setText(el(43));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, el(43));
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, el(36));
    D::ComboSchlüsselAuswählen(ui->comFachabteilung, el(44));
    // Every path that switched the flag off has to reach this line; a return placed in between
    // would leave the form's events off.
    EreignisseAktiv = aktiv;
}

} // namespace ambo
