// SPDX-License-Identifier: GPL-3.0-or-later
// The fee lines and departments of the invoice form, the fee-code learning, the special entry
// and the fee of "§8 KHEntgelt".
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/rechnungssatz/frm_dialog.h"
#include "dialogs/hospital/rechnungssatz/rechnung_werte.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/eintrag_daten.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QCoreApplication>

#include <cmath>

namespace rechnung
{

using namespace information301::kurznamen;
namespace K = framework::dialog::Knöpfe;

namespace
{
// Null, empty and array values all become an empty string, so the callers can test a missing
// database field with isEmpty alone and toText is not reached for them.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}
// Checked element access: a value that is no array, or an index outside its bounds, gives an empty
// Variant. Together with text() a missing row or column thus reads as an empty string instead of
// failing.
Variant el(const Variant& v, qint32 i)
{
    if (!v.isArray() || i < v.asArray().lowerBound() || i > v.asArray().upperBound())
        return {};
    return v.asArray().at(i);
}
// Expects the display form, such as 05.03.2024, not the stored form 20240305. Any other text gives
// an invalid QDate, which the callers test before they calculate.
QDate tag(const QString& anzeige)
{
    return QDate::fromString(anzeige.trimmed(), QStringLiteral("dd.MM.yyyy"));
}
} // namespace

// Dates appear twice here: the plain box holds the value that goes into the grid, the box with the
// suffix Anzeige holds what the user sees. Both must be cleared together, or an old date would
// survive in one of them.
QList<platform::ui::TextBox*> frmDialog::entgeltFelder() const
{
    return {ui->txtEntgeltart,
        ui->txtEntgeltbetrag,
        ui->txtAbrechnungVon,
        ui->txtAbrechnungVonAnzeige,
        ui->txtAbrechnungBis,
        ui->txtAbrechnungBisAnzeige,
        ui->txtEntgeltanzahl,
        ui->txtTageOhneBerechnung,
        ui->txtTagWundheilung,
        ui->txtTagWundheilungAnzeige,
        ui->txtHinweisEntgeltart};
}

void frmDialog::EntgeltFelderLeeren()
{
    // The previous state is restored instead of a fixed true, so a caller that has already
    // switched the events off keeps them off after the clearing.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    for (platform::ui::TextBox* t : entgeltFelder())
        t->setText(QString());
    EreignisseAktiv = aktiv;
    // Empty fields cannot be taken over. EntgeltÄnderungsZeile is not touched here; the callers
    // reset it themselves.
    ui->cmdEntgeltÜbernehmen->setEnabled(false);
}

// Builds the grid anew with its heading and one empty data row. That empty row 1 is the sign for
// "no fee lines": RechnungsbetragBerechnen returns an empty text for it, and the take-over removes
// it once a real line has been added. The other methods address the columns by number, so their
// order must stay: 0 code, 1 amount, 2 from, 3 to, 4 count, 5 days without charge, 6 wound
// healing.
void frmDialog::EntgeltGridInitialisieren()
{
    EntgeltFelderLeeren();
    Grid* g = ui->grdEntgelt;
    const bool sieben = !OhneWundheilung(Variante());
    // Going down to one row first discards the old data rows; raising the number to two afterwards
    // adds a fresh one.
    g->setRows(1);
    g->setCols(sieben ? 7 : 6);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    const std::pair<const char*, int> titel[] = {{"Entgeltart", 750},
        {"Betrag", 800},
        {"Von", 800},
        {"Bis", 800},
        {"Anzahl", 550},
        {"ohne Ber.", 750},
        {"Tag Wundheilung", 1500}};
    // The loop runs to the column count of the grid, so the seventh title is left out for variants
    // without the wound-healing day.
    for (int c = 0; c < g->Cols(); ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(titel[c].first));
        // The listed width is a minimum; a heading that needs more room gets its own text width
        // plus a margin of 100.
        g->setColWidth(c, std::max(titel[c].second, g->TextWidth(g->TextMatrix(0, c)) + 100));
        g->setTextMatrix(1, c, QString());
    }
    EntgeltÄnderungsZeile = 0;
}

// Same pattern as the fee grid: a heading and one empty row that stands for "no department". The
// new state also ends a pending change.
void frmDialog::FachabteilungGridInitialisieren()
{
    ui->txtFachabteilung->setText(QString());
    // Entry 0 serves as "nothing chosen", since the take-over ignores an index of 0 or below; a
    // combo without entries gets -1.
    ui->comFachabteilung->setListIndex(ui->comFachabteilung->count() > 0 ? 0 : -1);
    Grid* g = ui->grdFachabteilung;
    g->setRows(1);
    g->setCols(1);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setTextMatrix(0, 0, QStringLiteral("Fachabt."));
    g->setColWidth(0, std::max(700, g->TextWidth(QStringLiteral("Fachabt.")) + 100));
    g->setTextMatrix(1, 0, QString());
    FachabteilungÄnderungsZeile = 0;
}

// Asks the server anew on each call. Without a case number, or after a reported read error, the
// result is empty, and the callers then treat the case like one whose reason does not begin with
// 03 or 04.
QString frmDialog::aufnahmeGrund() const
{
    const QString fall = ui->txtKHVersichertenKennzeichen->Text().trimmed();
    if (fall.isEmpty())
        return {};
    try {
        return text(platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("FallKK")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("AufnahmeGrund")),
                Variant(QStringLiteral("WHERE FallNrKH = ") + D::SQLText(fall))}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Aufnahmegrund des Falls lesen"));
        return {};
    }
}

// Prefilling needs a complete code of eight characters and active events, and it fills just those
// date, count and amount boxes that are still empty, so that entries of the user survive. The
// description is replaced whenever the catalogue has one.
void frmDialog::EntgeltartGeändert(bool vorbelegen)
{
    const QString code = ui->txtEntgeltart->Text();
    if (vorbelegen && code.size() == 8 && EreignisseAktiv) {
        if (ui->txtAbrechnungVonAnzeige->Text().isEmpty() && Aufnahmedatum.isValid())
            ui->txtAbrechnungVonAnzeige->setText(Aufnahmedatum.toString(QStringLiteral("dd.MM.yyyy")));
        if (ui->txtAbrechnungBisAnzeige->Text().isEmpty() && Entlassdatum.isValid()) {
            QDate ende = Entlassdatum;
            const QString art = ui->comRechnungsArt->currentText().left(2);
            const QDate beginn = tag(ui->txtAbrechnungVonAnzeige->Text());
            // For the invoice types 02 and 52 the discharge day is not billed, unless the
            // admission reason begins with 03 or 04. Example: from 01.03. with discharge on 05.03.
            // the end becomes 04.03.; with reason 03 it stays 05.03. A stay that begins on the
            // discharge day is left out, because its end would otherwise lie before its start.
            if ((art == QLatin1String("02") || art == QLatin1String("52")) && beginn != Entlassdatum) {
                const QString grund = aufnahmeGrund();
                if (!grund.startsWith(QLatin1String("03")) && !grund.startsWith(QLatin1String("04")))
                    ende = Entlassdatum.addDays(-1);
            }
            ui->txtAbrechnungBisAnzeige->setText(ende.toString(QStringLiteral("dd.MM.yyyy")));
        }
        const QDate von = tag(ui->txtAbrechnungVonAnzeige->Text()), bis = tag(ui->txtAbrechnungBisAnzeige->Text());
        // Both boundary days count, hence the plus one: 01.03. to 04.03. is a difference of 3 and
        // gives 4 days.
        if (ui->txtEntgeltanzahl->Text().isEmpty() && von.isValid() && bis.isValid())
            ui->txtEntgeltanzahl->setText(QString::number(von.daysTo(bis) + 1));
        try {
            const Variant felder
                = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("EntgeltCodes")),
                    QStringLiteral("FelderLesen"),
                    {Variant(SafeArray::of({Variant::null(),
                         Variant(QStringLiteral("Bezeichnung")),
                         Variant(QStringLiteral("Betrag")),
                         Variant(QStringLiteral("Anzahl"))})),
                        Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(code))});
            // A record without a description is treated as an unknown code, and then the amount is
            // not offered either.
            if (felder.isArray() && !text(el(felder, 1)).isEmpty()) {
                const QString betrag = text(el(felder, 2));
                if (!betrag.isEmpty() && ui->txtEntgeltbetrag->Text().isEmpty()) {
                    // The catalogue amount is in cents, so 1250 is shown as twelve and a half. The
                    // events are off while it is written; setting them to true afterwards is
                    // correct because this branch is entered with active events.
                    EreignisseAktiv = false;
                    ui->txtEntgeltbetrag->setText(BetragText(betrag.toDouble() / 100, QStringLiteral("#######0.00")));
                    EreignisseAktiv = true;
                }
                ui->txtHinweisEntgeltart->setText(text(el(felder, 1)));
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // An unknown fee code leaves amount and description as they are.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Entgeltart lesen"));
        }
    }
    // Runs for incomplete codes and without prefilling too, so that the take-over button follows
    // each change of the code.
    EntgeltEingabeGeändert();
}

// Decides from the edit fields whether a line can be taken over and whether a change is still in
// progress. It reads the stored date boxes, not the displayed ones, since those values go into the
// grid.
void frmDialog::EntgeltEingabeGeändert()
{
    const QString werte[] = {ui->txtEntgeltart->Text(),
        ui->txtEntgeltbetrag->Text(),
        ui->txtAbrechnungVon->Text(),
        ui->txtAbrechnungBis->Text(),
        ui->txtEntgeltanzahl->Text()};
    bool alle = true, keine = true;
    for (const QString& w : werte) {
        alle = alle && !w.isEmpty();
        keine = keine && w.isEmpty();
    }
    // All five values are required, and a disabled fee frame keeps the button disabled even when
    // they are complete.
    ui->cmdEntgeltÜbernehmen->setEnabled(alle && ui->fraENT->isEnabled());
    // Once everything is emptied the change mode ends, so the next take-over adds a line instead
    // of overwriting the one chosen before. The wound-healing day counts just in variants that
    // have it, as a leftover value would otherwise hold the change mode.
    if (keine && ui->txtTageOhneBerechnung->Text().isEmpty()
        && (ui->txtTagWundheilung->Text().isEmpty() || OhneWundheilung(Variante())))
        EntgeltÄnderungsZeile = 0;
}

// Recalculates the count from the displayed dates and overwrites the box, unlike the prefilling in
// EntgeltartGeändert, which respects an existing count. Example: 01.03. to 05.03. is 5 days, one
// day without charge leaves 4, and invoice type 02 with an admission reason other than 03 or 04
// leaves 3.
void frmDialog::EntgeltanzahlBerechnen()
{
    const QDate von = tag(ui->txtAbrechnungVonAnzeige->Text()), bis = tag(ui->txtAbrechnungBisAnzeige->Text());
    if (!EreignisseAktiv || !von.isValid() || !bis.isValid())
        return;
    // The absolute value makes the order of the two dates irrelevant for the count.
    qint64 anzahl = std::abs(von.daysTo(bis)) + 1;
    bool ok = false;
    const int ohne = ui->txtTageOhneBerechnung->Text().toInt(&ok);
    // An empty or non-numeric entry fails the conversion and deducts nothing.
    if (ok)
        anzahl -= ohne;
    // The admission reason belongs to the case, so without a case number neither the server is
    // asked nor the further day deducted.
    if (!ui->txtKHVersichertenKennzeichen->Text().isEmpty()) {
        const QString grund = aufnahmeGrund();
        const QString art = ui->txtRechnungsArt->Text();
        if (!grund.startsWith(QLatin1String("03")) && !grund.startsWith(QLatin1String("04"))
            && (art == QLatin1String("02") || art == QLatin1String("52")))
            anzahl -= 1;
    }
    ui->txtEntgeltanzahl->setText(QString::number(anzahl));
}

QString frmDialog::RechnungsbetragBerechnen()
{
    Grid* g = ui->grdEntgelt;
    // Row 1 with an empty code is the placeholder of an empty grid. The empty result lets the
    // caller tell "no lines" from a total of zero.
    if (g->TextMatrix(1, 0).isEmpty())
        return {};
    double summe = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        // Amount cells occur with and without a three-character sign prefix. It is cut off because
        // the sign is derived from the fee code; an amount with its prefix would not read as a
        // number.
        QString betrag = g->TextMatrix(r, 1);
        if (betrag.startsWith(QLatin1String("(+)")) || betrag.startsWith(QLatin1String("(-)"))
            || betrag.startsWith(QLatin1String("(?)")))
            betrag = betrag.mid(3);
        double zeile = EntgeltVorzeichen(g->TextMatrix(r, 0)) * BetragWert(betrag).value_or(0);
        // An empty count leaves the amount as it is, as if it were 1, while a count that cannot be
        // read makes the line zero.
        if (const QString anzahl = g->TextMatrix(r, 4); !anzahl.isEmpty())
            zeile *= BetragWert(anzahl).value_or(0);
        summe += zeile;
    }
    // The co-payment is deducted once from the sum, not per line. Example: 250,00 times 4 less a
    // deduction of 10,00 times 4 is 960, and a co-payment of 30,00 leaves 930,00.
    if (const auto z = BetragWert(ui->txtZuzahlungsBetrag->Text()))
        summe -= *z;
    // A negative total keeps its minus sign before the digits.
    return BetragText(summe, QStringLiteral("#########00.00"));
}

// Writes the values of the edit fields back to the fee catalogue, from which EntgeltartGeändert
// later offers them. It therefore has to run before the fields are cleared. Codes that do not have
// eight characters are not stored.
void frmDialog::entgeltLernen()
{
    const QString code = ui->txtEntgeltart->Text();
    try {
        const auto codes = D::ServerObjektErzeugen(QStringLiteral("EntgeltCodes"));
        const QString bedingung = QStringLiteral("Kennung = ") + D::SQLText(code);
        platform::automation::callMethod(codes, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
        if (code.size() == 8) {
            auto zahl = [&](const char* feld) {
                const Variant v = platform::automation::callMethod(codes,
                    QStringLiteral("FeldLesen"),
                    {Variant(QString::fromUtf8(feld)), Variant(QStringLiteral("WHERE ") + bedingung)});
                // A missing record or an empty field becomes 0.
                return text(v).toInt();
            };
            // Chapter and group have no field in this form. They are read first and passed back
            // unchanged, so that the write does not lose the values of a known code; a new code
            // gets 0 for both.
            const int kapitel = zahl("Kapitel");
            const int gruppe = zahl("Gruppe");
            // An empty Nummer means that no record exists for the code yet, so one is added before
            // the values are written.
            if (text(platform::automation::callMethod(codes,
                         QStringLiteral("FeldLesen"),
                         {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE ") + bedingung)}))
                    .isEmpty())
                platform::automation::callMethod(codes, QStringLiteral("AddNew"), {});
            bool ok = false;
            // A count that is no whole number is stored as 0.
            const int anzahl = ui->txtEntgeltanzahl->Text().toInt(&ok);
            // The amount is stored in whole cents: 12,5 is 1250, not the digits 125.
            const qint32 cent = qint32(std::llround(BetragWert(ui->txtEntgeltbetrag->Text()).value_or(0) * 100));
            platform::automation::callMethod(codes,
                QStringLiteral("EntgeltCodesSchreiben"),
                {Variant(code),
                    Variant(gruppe),
                    Variant(kapitel),
                    Variant(ui->txtHinweisEntgeltart->Text()),
                    Variant(ok ? anzahl : 0),
                    Variant(cent)});
            platform::automation::callMethod(codes, QStringLiteral("Update"), {});
        }
        platform::automation::callMethod(codes, QStringLiteral("CloseRecordSet"), {});
    } catch (const platform::automation::AutomationError& fehler) {
        // The server refuses the learning to a user without the right; the line stays taken over.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Entgeltart lernen"));
    }
}

// Takes the edit fields into the grid, as a new line or over the line being changed, then compares
// the total with the entered invoice amount and clears the fields for the next entry.
// cmdSpezialerfassung_Click uses the same path for each catalogue entry.
void frmDialog::cmdEntgeltÜbernehmen_Click()
{
    // If the dates are not confirmed, the method leaves before anything is changed: fields, change
    // row and the pending take-over of the total stay as they are.
    if (!framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtAbrechnungVon, ui->txtAbrechnungVonAnzeige, QStringLiteral("Abrechnung von")},
                {ui->txtAbrechnungBis, ui->txtAbrechnungBisAnzeige, QStringLiteral("Abrechnung bis")},
                {ui->txtTagWundheilung, ui->txtTagWundheilungAnzeige, QStringLiteral("Tag der Wundheilung")}}))
        return;
    const QString betrag = ui->txtEntgeltbetrag->Text();
    const QString code = ui->txtEntgeltart->Text();
    const QString signiert = (EntgeltVorzeichen(code) < 0 ? QStringLiteral("(-)") : QStringLiteral("(+)")) + betrag;
    const QString werte[] = {code,
        betrag,
        ui->txtAbrechnungVon->Text(),
        ui->txtAbrechnungBis->Text(),
        ui->txtEntgeltanzahl->Text(),
        ui->txtTageOhneBerechnung->Text(),
        ui->txtTagWundheilung->Text()};
    // With nothing but blanks in the fields no line is written, yet the reset at the end still
    // takes place.
    bool etwas = false;
    for (const QString& w : werte)
        etwas = etwas || !w.trimmed().isEmpty();
    if (etwas) {
        Grid* g = ui->grdEntgelt;
        const bool ohneWund = OhneWundheilung(Variante());
        // Row 0 is the heading and can never be edited, so 0 is free to mean "add a new line".
        if (EntgeltÄnderungsZeile != 0) {
            const int r = EntgeltÄnderungsZeile;
            const QString zellen[] = {code, signiert, werte[2], werte[3], werte[4], werte[5], werte[6]};
            // Variants without the wound-healing day have six columns, so the seventh value must
            // not be written.
            for (int c = 0; c < (ohneWund ? 6 : 7); ++c)
                D::GridZelleSetzen(g, c, r, zellen[c]);
        } else {
            QStringList zellen {code, ohneWund ? betrag : signiert, werte[2], werte[3], werte[4], werte[5]};
            if (!ohneWund)
                zellen << werte[6];
            g->AddItem(zellen.join(QLatin1Char('\t')));
            for (int c = 0; c < zellen.size(); ++c)
                D::GridZelleSetzen(g, c, g->Rows() - 1, zellen[c]);
            // After the first real line the empty placeholder in row 1 is removed, otherwise it
            // would stay as a fee line and make the total empty. The row check keeps the heading
            // and at least one data row.
            bool leer = true;
            for (int c = 0; c < g->Cols(); ++c)
                leer = leer && g->TextMatrix(1, c).isEmpty();
            if (leer && g->Rows() > 2)
                g->RemoveItem(1);
        }
        // Calculated after the grid has been changed, so that the new or altered line is included.
        const QString summe = RechnungsbetragBerechnen();
        if (!S301::PKVNachricht && !summe.isEmpty()) {
            const double berechnet = std::abs(BetragWert(summe).value_or(0));
            // An empty invoice amount loses nothing, so the total is marked for take-over without
            // a question.
            if (ui->txtRechnungsbetrag->Text().isEmpty()) {
                RechnungsbetragÜbernehmen = true;
            } else {
                // Both sides are compared without sign and as texts with two decimals. Thus 930
                // and 930,00 count as equal, and rounding remainders of the floating-point sum do
                // not raise the question.
                const double eingegeben = std::abs(BetragWert(ui->txtRechnungsbetrag->Text()).value_or(0));
                const QString b = BetragText(berechnet, QStringLiteral("######0.00"));
                const QString e = BetragText(eingegeben, QStringLiteral("######0.00"));
                if (b != e) {
                    // Tab 2 is in front while the question is open; afterwards the user is back on
                    // the tab he was working on.
                    const int tab = ui->sstBenutzer->Tab();
                    ui->sstBenutzer->setTab(2);
                    if (framework::dialog::Meldung(
                            QStringLiteral(
                                "Durch die Änderungen an den Entgelten ergibt sich ein neuer Rechnungsbetrag.\r\n"
                                "Soll der Wert von ")
                                + b
                                + QStringLiteral(" automatisch als Rechnungsbetrag übernommen werden?\r\nAktueller "
                                                 "Rechnungsbertag ist ")
                                + e + QStringLiteral("."),
                            K::JaNein | K::Frage)
                        == framework::dialog::Antwort::Ja)
                        RechnungsbetragÜbernehmen = true;
                    ui->sstBenutzer->setTab(tab);
                }
            }
        }
        // The flag may have been set above, by the special entry or by the fee of §8. The total is
        // written and the fee code learned just when comfort entry is active as well.
        if (RechnungsbetragÜbernehmen && N::IstKomforterfassung) {
            // A credit's negative total keeps its sign.
            ui->txtRechnungsbetrag->setText(
                summe.isEmpty() ? QString() : BetragText(BetragWert(summe).value_or(0), QStringLiteral("######0.00")));
            entgeltLernen();
        }
    }
    // The flag holds for one take-over. It is cleared even if it had no effect, so it cannot reach
    // a later line.
    RechnungsbetragÜbernehmen = false;
    EntgeltÄnderungsZeile = 0;
    EntgeltFelderLeeren();
    // Pending events are handled first, so the focus test sees the current state of the field.
    QCoreApplication::processEvents();
    if (ui->txtEntgeltart->isEnabled() && ui->txtEntgeltart->isVisible())
        ui->txtEntgeltart->setFocus();
}

// Loads the selected line, or the first one without a selection, into the edit fields. The line
// stays in the grid and is overwritten by the next take-over through EntgeltÄnderungsZeile.
void frmDialog::cmdEntgeltÄndern_Click()
{
    Grid* g = ui->grdEntgelt;
    const int r = g->SelStartRow() > 0 ? g->SelStartRow() : 1;
    EntgeltÄnderungsZeile = r;
    const bool aktiv = EreignisseAktiv;
    // With active events the code would trigger the prefilling, which could put admission dates
    // and catalogue amounts into fields that are empty in the stored line.
    EreignisseAktiv = false;
    QString betrag = g->TextMatrix(r, 1);
    // The sign prefix has three characters and is added again at the take-over, so it must not
    // reach the amount box.
    if (betrag.startsWith(QLatin1Char('(')))
        betrag = betrag.mid(3);
    ui->txtEntgeltbetrag->setText(Gueltig(betrag));
    // The grid holds 20240305, which is kept in the stored box and shown as 05.03.2024. A text
    // that is no such date is displayed unchanged, so the user can see and correct it.
    auto datum = [](platform::ui::TextBox* gespeichert, platform::ui::TextBox* anzeige, const QString& w) {
        gespeichert->setText(w);
        const QDate d = QDate::fromString(w, QStringLiteral("yyyyMMdd"));
        anzeige->setText(d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : w);
    };
    datum(ui->txtAbrechnungVon, ui->txtAbrechnungVonAnzeige, g->TextMatrix(r, 2));
    datum(ui->txtAbrechnungBis, ui->txtAbrechnungBisAnzeige, g->TextMatrix(r, 3));
    ui->txtEntgeltart->setText(g->TextMatrix(r, 0));
    ui->txtEntgeltanzahl->setText(g->TextMatrix(r, 4));
    ui->txtTageOhneBerechnung->setText(g->TextMatrix(r, 5));
    if (!OhneWundheilung(Variante()) && g->Cols() > 6)
        datum(ui->txtTagWundheilung, ui->txtTagWundheilungAnzeige, g->TextMatrix(r, 6));
    EreignisseAktiv = aktiv;
    // Set again after the filling, because EntgeltEingabeGeändert sets it to 0 when it finds the
    // fields empty; the take-over would then add a second line instead of changing this one.
    EntgeltÄnderungsZeile = r;
    // Enabled directly, without the completeness check, so a stored line with missing values can
    // also be taken back.
    ui->cmdEntgeltÜbernehmen->setEnabled(true);
    if (ui->txtEntgeltart->isEnabled() && ui->txtEntgeltart->isVisible())
        ui->txtEntgeltart->setFocus();
}

// Deleting is refused while a line is being edited. Removing a row moves the following ones up,
// and the remembered change row would then point to a different line.
void frmDialog::cmdEntgeltLöschen_Click()
{
    for (platform::ui::TextBox* t : {ui->txtEntgeltart,
             ui->txtEntgeltbetrag,
             ui->txtAbrechnungVon,
             ui->txtAbrechnungBis,
             ui->txtEntgeltanzahl,
             ui->txtTageOhneBerechnung})
        if (!t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                K::Kritisch,
                QStringLiteral("Entgeltart löschen"));
            return;
        }
    Grid* g = ui->grdEntgelt;
    // The last data row is not removed but replaced by a newly built grid, so that the empty
    // placeholder row exists again.
    if (g->Rows() <= 2)
        EntgeltGridInitialisieren();
    else
        g->RemoveItem(g->SelStartRow() > 0 ? g->SelStartRow() : 1);
}

// Sends each catalogue entry through the normal take-over as if it had been typed, with count 1.
// The take-over clears the fields after each entry, so every pass fills them completely.
void frmDialog::cmdSpezialerfassung_Click()
{
    RechnungsbetragÜbernehmen = false;
    // The billing period is that of the first fee line. It is read before the loop, in the stored
    // form, and is the same for all entries.
    const QString von = ui->grdEntgelt->TextMatrix(1, 2), bis = ui->grdEntgelt->TextMatrix(1, 3);
    for (int i = 0; i < SpezialerfassungEinträge.size(); ++i) {
        const QStringList& z = SpezialerfassungEinträge[i];
        ui->txtEntgeltart->setText(z.value(0));
        ui->txtEntgeltbetrag->setText(z.value(1));
        ui->txtHinweisEntgeltart->setText(z.value(2));
        ui->txtAbrechnungVon->setText(von);
        ui->txtAbrechnungBis->setText(bis);
        ui->txtEntgeltanzahl->setText(QStringLiteral("1"));
        ui->txtTageOhneBerechnung->setText(QString());
        // Set before the last entry, when the other lines are already in the grid, so that the
        // total then covers the whole catalogue.
        if (i == SpezialerfassungEinträge.size() - 1)
            RechnungsbetragÜbernehmen = true;
        cmdEntgeltÜbernehmen_Click();
    }
}

void frmDialog::cmdFachabteilungÜbernehmen_Click()
{
    // Index 0 is the neutral entry and -1 means no selection; neither is a department.
    if (ui->comFachabteilung->ListIndex() <= 0)
        return;
    const QString code = D::ComboSchlüsselLesen(ui->comFachabteilung);
    ui->txtFachabteilung->setText(code);
    Grid* g = ui->grdFachabteilung;
    // As with the fee lines, 0 means adding and any other value is the row to overwrite.
    if (FachabteilungÄnderungsZeile != 0) {
        g->setTextMatrix(FachabteilungÄnderungsZeile, 0, code);
    } else {
        g->AddItem(code);
        // Removes the empty placeholder once a real department follows it.
        if (g->TextMatrix(1, 0).isEmpty() && g->Rows() > 2)
            g->RemoveItem(1);
    }
    FachabteilungÄnderungsZeile = 0;
    ui->txtFachabteilung->setText(QString());
    ui->comFachabteilung->setListIndex(0);
    ui->cmdFachabteilungÜbernehmen->setEnabled(false);
    if (ui->comFachabteilung->isVisible() && ui->comFachabteilung->isEnabled())
        ui->comFachabteilung->setFocus();
}

void frmDialog::cmdFachabteilungÄndern_Click()
{
    Grid* g = ui->grdFachabteilung;
    const int r = g->SelStartRow() > 0 ? g->SelStartRow() : 1;
    FachabteilungÄnderungsZeile = r;
    // The filled text box also marks the pending change: cmdFachabteilungLöschen_Click refuses to
    // delete while it holds a value.
    ui->txtFachabteilung->setText(g->TextMatrix(r, 0));
    D::ComboSchlüsselAuswählen(ui->comFachabteilung, g->TextMatrix(r, 0));
}

void frmDialog::cmdFachabteilungLöschen_Click()
{
    if (!ui->txtFachabteilung->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Wert im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Fachabteilung löschen"));
        return;
    }
    Grid* g = ui->grdFachabteilung;
    // The last department is cleared by rebuilding the grid, which leaves the empty placeholder
    // row.
    if (g->Rows() <= 2)
        FachabteilungGridInitialisieren();
    else
        g->RemoveItem(g->SelStartRow() > 0 ? g->SelStartRow() : 1);
    FachabteilungÄnderungsZeile = 0;
}

// --- §8 -----------------------------------------------------------------------------------

void frmDialog::cmdPar8Entgelt_Click()
{
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Builds the SQL condition for the message types of all 16 versions, statutory and private.
    // Unknown types give no positive number and are skipped, and types sharing a number appear
    // once. Without any hit the list is "IN (0)", which stays valid SQL and matches none of the
    // positive type numbers.
    auto varianten = [](const char* typ) {
        QStringList n;
        for (int v = 1; v <= 16; ++v)
            for (bool privat : {false, true}) {
                QString k = VariantenKennung(v, privat);
                if (QLatin1String(typ) == QLatin1String("ZAHL"))
                    k.replace(QStringLiteral("RECH"), QStringLiteral("ZAHL"))
                        .replace(QStringLiteral("PREC"), QStringLiteral("PZAH"));
                if (const qint32 nr = N::NachrichtenTypVarianteNummer(k); nr > 0 && !n.contains(QString::number(nr)))
                    n << QString::number(nr);
            }
        return QStringLiteral("IN (") + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", ")))
            + QLatin1Char(')');
    };
    const QString rech = varianten("RECH"), zahl = varianten("ZAHL");
    const QString fall = D::SQLZahl(N::Kopf.FallNr);
    const QString ohneFehler = QStringLiteral(
        " AND NOT EXISTS(SELECT * FROM SegmentFehlermeldung FHL WHERE FHL.Nachricht = Nachricht.Nummer)");
    // Leaves out an invoice when a message with a higher number, sent by 'KK' and of an invoice
    // type, carries the same invoice number.
    const QString ohneKasse = QStringLiteral(" AND NOT EXISTS (SELECT * FROM Nachricht N2, SegmentRechnung REC, "
                                             "SegmentRechnung REC2 WHERE N2.NachrichtenTypVariante ")
        + rech
        + QStringLiteral(" AND N2.Herkunft = 'KK' AND N2.Nummer > Nachricht.Nummer AND REC2.Nachricht = N2.Nummer AND "
                         "REC.Nachricht = Nachricht.Nummer AND REC.RechnungsNr = REC2.RechnungsNr)");
    auto nummern = [&](const QString& bedingung) {
        QList<qint32> liste;
        const Variant r = platform::automation::callMethod(
            nachricht, QStringLiteral("RecordSetLesen"), {Variant(QStringLiteral("Nummer")), Variant(bedingung)});
        // Rows 1 … n, each with the number in element 1.
        if (r.isArray())
            for (qint32 i = 1; i <= r.asArray().upperBound(); ++i)
                if (const qint32 n = text(el(r.asArray().at(i), 1)).toInt(); n > 0)
                    liste << n;
        return liste;
    };
    const QString basis = QStringLiteral("WHERE FallNr = ") + fall + QStringLiteral(" AND Nachrichtentypvariante ")
        + rech + QStringLiteral(" AND Herkunft = 'KH'");
    // Invoices without error messages are preferred. If there are none, those with errors are
    // accepted, so that the fee can still be based on an invoice; payments have no such second
    // attempt.
    QList<qint32> rechnungen = nummern(basis + ohneFehler + ohneKasse);
    if (rechnungen.isEmpty())
        rechnungen = nummern(basis + ohneKasse);
    const QList<qint32> zahlungen = nummern(QStringLiteral("WHERE FallNr = ") + fall
        + QStringLiteral(" AND Nachrichtentypvariante ") + zahl + QStringLiteral(" AND Herkunft = 'KK'") + ohneFehler);
    auto spalte = [](const char* t, const char* f) {
        return Variant(SafeArray::of({Variant(QString::fromUtf8(t)), Variant(QString::fromUtf8(f))}));
    };
    // The condition names a single message, so just row 1 of the list is used. Without a row the
    // result is empty, and all fields read from it become empty texts.
    auto übersicht = [&](qint32 nr, const Variant& spalten) {
        const Variant l = platform::automation::callMethod(nachricht,
            QStringLiteral("ÜbersichtsListe"),
            {Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nr)), spalten});
        return el(l, 1);
    };
    QList<Par8Rechnung> rl;
    for (qint32 nr : rechnungen) {
        const Variant z = übersicht(nr,
            Variant(SafeArray::of({Variant::null(),
                spalte("SegmentInfoVersicherter", "KHVersichertenKennzeichen"),
                spalte("SegmentRechnung", "RechnungsNr"),
                spalte("SegmentRechnung", "Rechnungsbetrag"),
                spalte("SegmentRechnung", "RechnungsArt"),
                spalte("SegmentEntgelt", "*Entgeltart"),
                spalte("SegmentEntgelt", "*Entgeltbetrag"),
                spalte("SegmentEntgelt", "*Entgeltanzahl")})));
        // The columns are read by their position in the request, where the leading null takes
        // position 0. The amount is column 3 and the invoice type column 4, and they are passed on
        // in the reverse order.
        Par8Rechnung r {text(el(z, 1)), text(el(z, 2)), text(el(z, 4)), text(el(z, 3)), {}};
        const Variant arten = el(z, 5), beträge = el(z, 6), anzahlen = el(z, 7);
        if (arten.isArray())
            for (qint32 j = std::max(1, arten.asArray().lowerBound()); j <= arten.asArray().upperBound(); ++j)
                r.entgelte.append({text(el(arten, j)), text(el(beträge, j)), text(el(anzahlen, j))});
        rl.append(r);
        // Each invoice costs a server call, so pending events are handled in between to keep the
        // form responsive.
        QCoreApplication::processEvents();
    }
    QList<Par8Zahlung> zl;
    for (qint32 nr : zahlungen) {
        // The paid amount stands in the payment segment ZPR.
        const Variant z = übersicht(nr,
            Variant(SafeArray::of({Variant::null(),
                spalte("SegmentInfoVersicherter", "KHVersichertenKennzeichen"),
                spalte("SegmentRechnung", "RechnungsNr"),
                spalte("SegmentZahlungPrüfung", "Zahlungsbetrag")})));
        zl.append({text(el(z, 1)), text(el(z, 2)), text(el(z, 3))});
    }
    const Par8Ergebnis e = Par8Berechnen(rl, zl, ui->txtKHVersichertenKennzeichen->Text());
    const QString gebühr = BetragText(e.gebühr, QStringLiteral("0.00"));
    ui->txtPar8Entgelt->setText(
        gebühr + QStringLiteral(" (") + BetragText(e.basis, QStringLiteral("0.00")) + QLatin1Char(')'));
    Grid* g = ui->grdEntgelt;
    int zeile = 0;
    // Stops at the first line with this code, so that a repeated calculation changes the existing
    // fee line instead of adding another.
    for (int r = 1; r < g->Rows() && zeile == 0; ++r)
        if (g->TextMatrix(r, 0) == QLatin1String("47200002"))
            zeile = r;
    if (zeile > 0) {
        // cmdEntgeltÄndern_Click works on the selected row, so the selection has to be set before
        // the call.
        g->setSelStartRow(zeile);
        g->setRow(zeile);
        cmdEntgeltÄndern_Click();
        // The amount is the computed fee, not the text "fee (base)" of the box.
        if (ui->txtEntgeltbetrag->Text().isEmpty() || ui->txtEntgeltbetrag->Text() == QLatin1String("0,00"))
            ui->txtEntgeltbetrag->setText(BetragText(e.gebühr, QStringLiteral("####0.00")));
    } else {
        ui->txtEntgeltart->setText(QStringLiteral("47200002"));
        ui->txtEntgeltbetrag->setText(BetragText(e.gebühr, QStringLiteral("####0.00")));
        ui->txtEntgeltanzahl->setText(QStringLiteral("1"));
        ui->txtTageOhneBerechnung->setText(QStringLiteral("0"));
        ui->txtTagWundheilung->setText(QString());
        ui->txtTagWundheilungAnzeige->setText(QString());
        // Start and end are both the Zugangstag, so the period is a single day that matches the
        // count of 1. They are set after the code and replace dates that its prefilling may have
        // entered.
        ui->txtAbrechnungVonAnzeige->setText(ui->txtZugangsTagAnzeige->Text());
        ui->txtAbrechnungBisAnzeige->setText(ui->txtZugangsTagAnzeige->Text());
    }
    // The fee is so far just in the edit fields. The flag makes the next take-over, started by the
    // user, write the new total as well.
    RechnungsbetragÜbernehmen = true;
}

} // namespace rechnung
