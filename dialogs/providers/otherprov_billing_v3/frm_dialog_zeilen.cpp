// SPDX-License-Identifier: GPL-3.0-or-later
// The service lines, the co-payment and discount records: entry, selection menu, split,
// co-payments and totals.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v3/frm_dialog.h"
#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/variant.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QDate>
#include <QInputDialog>

#include <cmath>

namespace otherprov3
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;

namespace
{

/// An amount with a decimal comma or point; false for no number.
bool betrag(const QString& text, double& wert)
{
    bool ok = false;
    wert = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}

// Two decimals even for whole amounts, so 4.9 becomes "4,90"; betrag can read the result back.
QString komma(double wert)
{
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

/// The cell, or "" outside the grid.
QString zelle(const platform::ui::Grid* g, int zeile, int spalte)
{
    // Row 0 with the headings counts as inside the grid. The grid pointer itself is not checked
    // here, so a caller has to do that first, as GridSummenBerechnen does.
    return zeile >= 0 && zeile < g->Rows() && spalte >= 0 && spalte < g->Cols() ? g->TextMatrix(zeile, spalte)
                                                                                : QString();
}

/// Whole cents of an amount text; false for no number.
bool cents(const QString& text, qint64& wert)
{
    double d = 0;
    if (!betrag(text, d))
        return false;
    // Further decimals are rounded away here, a half away from zero. The rounding also removes the
    // binary error of the product, so "12,35" gives exactly 1235.
    wert = std::llround(d * 100.0);
    return true;
}

} // namespace

// nearbyint follows the current rounding mode, by default a half to the even number: 0.125 gives
// 12.5, then 12 cents, then the raw value 1200, which is 0.12 in ten-thousandths.
Variant frmDialog::VarKaufmännsich(double wert)
{
    // Cents, a half to the even cent; the currency keeps four decimals.
    return Variant::currencyRaw(qint64(std::nearbyint(wert * 100.0)) * 100);
}

QString frmDialog::ZehnProzent(const QString& einzelbetrag)
{
    qint64 c = 0;
    if (!cents(einzelbetrag, c))
        return QStringLiteral("0,00");
    // A tenth of the cents, in whole numbers: the half goes to the even cent (1,235 → 1,24;
    // 1,225 → 1,22), free of the binary error a product of doubles would carry.
    const bool negativ = c < 0;
    // Quotient and remainder are taken from the absolute value, so negative amounts round like
    // positive ones: -1235 gives 123 remainder 5, 123 is odd, and the result is -124.
    const qint64 a = negativ ? -c : c;
    qint64 q = a / 10;
    const qint64 r = a % 10;
    if (r > 5 || (r == 5 && (q % 2) == 1))
        ++q;
    const qint64 ergebnis = negativ ? -q : q;
    // The sign is written separately because the whole part alone can lose it: "-0,35" gives -4
    // cents, and -4 / 100 is 0, yet the text must read "-0,04". The cents are padded to two digits
    // for the same reason of form.
    return (ergebnis < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(ergebnis) / 100)
        + QLatin1Char(',') + QStringLiteral("%1").arg(std::llabs(ergebnis) % 100, 2, 10, QLatin1Char('0'));
}

// Writes the entry boxes into the grid, either over the row that cmdENFÄndern_Click loaded or into
// a new one. Without a position number in txtENF(2) nothing happens, and the boxes keep their
// content.
void frmDialog::cmdENFÜbernehmen_Click()
{
    if (!mbInitialisiert || text(QStringLiteral("txtENF"), 2).isEmpty())
        return;
    auto* g = grid(QStringLiteral("grdENF"));
    const bool f5 = msNachrichtenTyp == QLatin1String("SLLA05");
    // 0 stands for a new line; a number from 1 up is the row being edited.
    int zeile = mnENFZeile;
    if (zeile < 1) {
        // Row 1 is free only while it holds no line: a first line without billing code was
        // overwritten by the next one.
        if (zelle(g, 1, 2).isEmpty() && zelle(g, 1, 3).isEmpty() && zelle(g, 1, 4).isEmpty())
            zeile = 1;
        else {
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
        }
    }
    // Entry 0 of these combos means no choice and gives an empty key, as does a combo that does
    // not exist.
    auto schlüssel = [this](const char* c) {
        auto* box = combo(QString::fromUtf8(c));
        return box && box->ListIndex() > 0 ? ComboSchlüssel(box) : QString();
    };
    // The choices have to reach their text boxes before the layout loop below, because that loop
    // reads text boxes and not combos.
    setzen(QStringLiteral("txtENF"), 0, schlüssel("cmbAbrechnungsCode"));
    // Tariff key and special tariff share one cell: "12" and "345" are stored as "12345".
    // cmdENFÄndern_Click takes them apart again after the second character, so both places must
    // agree on that width.
    setzen(QStringLiteral("txtENF"), 1, schlüssel("cmbTarifKennzeichen") + text(QStringLiteral("txtSonderTarif")));
    setzen(QStringLiteral("txtMWS"), 0, schlüssel("cmbMWST"));
    setzen(QStringLiteral("txtENF"), 7, schlüssel("cmbKZWiedereinsatz"));
    if (f5)
        setzen(QStringLiteral("txtENF"), 11, schlüssel("cmbHilfsmittel"));
    g->setTextMatrix(zeile, 0, QString::number(zeile));
    // Learning comes before the loop because the loop empties the boxes for amount, co-payment and
    // text that are passed here.
    section302::frmDialog302::PositionLernen(text(QStringLiteral("txtENF"), 0),
        text(QStringLiteral("txtENF"), 2),
        text(QStringLiteral("txtENF"), 5),
        text(QStringLiteral("txtENF"), 9),
        text(QStringLiteral("txtTXT"), 0));
    const TypLayout& l = layout();
    // The layout of the message format decides which box goes to which column. cmdENFÄndern_Click
    // walks the same four segment lists the other way, so a line comes back into the boxes it was
    // taken from.
    for (const SegmentLayout* s : {&l.enf, &l.sut, &l.txt, &l.mws})
        for (const Feld& f : s->felder) {
            const QString name = platform::ui::arrayElementName(QString::fromUtf8(f.steuer), f.index);
            D::GridZelleSetzen(g, f.spalte, zeile, text(name));
            // Billing code and tariff stay for the next line.
            if (!(QByteArray(f.steuer) == "txtENF" && (f.index == 0 || f.index == 1 || f.index == 6)))
                setzen(name, -1, QString());
        }
    // The combos for billing code and tariff are left out on purpose of the loop: their choice
    // carries over to the next line.
    for (const char* name : {"cmbMWST", "cmbHilfsmittel", "cmbKZWiedereinsatz"})
        if (auto* c = combo(QString::fromUtf8(name)); c && c->count() > 0)
            c->setCurrentIndex(0);
    setzen(QStringLiteral("txtAbrechnungsDatumAnzeige"), -1, QString());
    // The loop above spares index 6, so the date is emptied here, together with its readable
    // display.
    setzen(QStringLiteral("txtENF"), 6, QString());
    if (auto* f = steuer<platform::ui::Frame>(QStringLiteral("fraENF")))
        f->setCaption(QString());
    // From here on the next takeover adds a line instead of overwriting this one.
    mnENFZeile = 0;
    GridSummenBerechnen();
}

// Loads the current grid row into the entry boxes and remembers its number, so that
// cmdENFÜbernehmen_Click writes back to the same row.
void frmDialog::cmdENFÄndern_Click()
{
    auto* g = grid(QStringLiteral("grdENF"));
    // Row 0 holds the headings and must not be edited, so the cursor moves to the first line.
    if (g->Row() < 1)
        g->setRow(1);
    if (!mbInitialisiert)
        return;
    const int zeile = g->Row();
    const TypLayout& l = layout();
    for (const SegmentLayout* s : {&l.enf, &l.sut, &l.txt, &l.mws})
        for (const Feld& f : s->felder)
            setzen(platform::ui::arrayElementName(QString::fromUtf8(f.steuer), f.index),
                -1,
                g->TextMatrix(zeile, f.spalte));
    // The combos are set from the text boxes just filled, so these calls have to follow the loop.
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbHilfsmittel")), text(QStringLiteral("txtENF"), 11));
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbKZWiedereinsatz")), text(QStringLiteral("txtENF"), 7));
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbAbrechnungsCode")), text(QStringLiteral("txtENF"), 0));
    // Reverses the joining done on takeover: "12345" selects "12" in the combo and puts "345" into
    // the special tariff box.
    const QString tarif = text(QStringLiteral("txtENF"), 1);
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbTarifKennzeichen")), tarif.left(2));
    setzen(QStringLiteral("txtSonderTarif"), -1, tarif.mid(2));
    setzen(QStringLiteral("txtENF"), 1, tarif.left(2));
    D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbMWST")), text(QStringLiteral("txtMWS"), 0));
    setzen(QStringLiteral("txtAbrechnungsDatumAnzeige"),
        -1,
        section302::Segmente::Anzeigedatum(text(QStringLiteral("txtENF"), 6)));
    if (auto* f = steuer<platform::ui::Frame>(QStringLiteral("fraENF")))
        f->setCaption(QStringLiteral("Zeile:") + QString::number(zeile));
    mnENFZeile = zeile;
    // Focus is given only to an enabled combo.
    if (auto* c = combo(QStringLiteral("cmbAbrechnungsCode")); c && c->isEnabled())
        c->setFocus();
}

void frmDialog::ZeileLöschen(platform::ui::Grid* g)
{
    if (!g)
        return;
    // With the cursor on the heading row, the first line is the one deleted.
    const int von = std::max(1, g->Row());
    // The lines below move up by one. Column 0 is left out because it holds the row number, which
    // belongs to the place and not to the line.
    for (int r = von; r + 1 < g->Rows(); ++r)
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(r, c, g->TextMatrix(r + 1, c));
    // The heading and one line stay in the grid at all times; the last remaining line is only
    // emptied.
    if (g->Rows() <= 2) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
    } else {
        // After the shift the last row is a duplicate of the one above it, so it can go.
        g->setRows(g->Rows() - 1);
    }
}

void frmDialog::cmdENFLöschen_Click()
{
    ZeileLöschen(grid(QStringLiteral("grdENF")));
    // The remembered row number may now point to another line, so the next takeover adds a new one
    // instead of overwriting it.
    mnENFZeile = 0;
}

// Takeover for the smaller grids: box i of the control array feld goes to column i + 1. The
// caller's row counter is passed by reference; it is set by ZeileÄndern and returned to 0 here. An
// empty first box stops the takeover.
void frmDialog::ZeileÜbernehmen(platform::ui::Grid* g, const QString& feld, int anzahl, int& zeile)
{
    if (!g || text(feld, 0).isEmpty())
        return;
    // The kind of co-payment is chosen in a combo, so its key must be put into box 2 before the
    // boxes are copied.
    if (feld == QLatin1String("txtZUZ")) {
        auto* c = combo(QStringLiteral("cmbZuzahlungsart"));
        setzen(feld, 2, c && c->ListIndex() > 0 ? ComboSchlüssel(c) : QString());
    }
    int ziel = zeile;
    if (ziel < 1) {
        // A row is added when the current or the last row already has a value in column 1;
        // otherwise the empty last row is used.
        if (!g->TextMatrix(std::max(1, g->Row()), 1).isEmpty() || !g->TextMatrix(g->Rows() - 1, 1).isEmpty())
            g->setRows(g->Rows() + 1);
        ziel = g->Rows() - 1;
    }
    g->setTextMatrix(ziel, 0, QString::number(ziel));
    for (int i = 0; i < anzahl; ++i) {
        D::GridZelleSetzen(g, i + 1, ziel, text(feld, i));
        setzen(feld, i, QString());
    }
    if (feld == QLatin1String("txtZUZ"))
        if (auto* c = combo(QStringLiteral("cmbZuzahlungsart")); c && c->count() > 0)
            c->setCurrentIndex(0);
    zeile = 0;
}

void frmDialog::ZeileÄndern(platform::ui::Grid* g, const QString& feld, int anzahl, int& zeile)
{
    if (!g)
        return;
    if (g->Row() < 1)
        g->setRow(1);
    // The row is remembered before the check for initialisation, so the counter is set even when
    // the boxes are not filled.
    zeile = g->Row();
    if (!mbInitialisiert)
        return;
    for (int i = 0; i < anzahl; ++i)
        setzen(feld, i, g->TextMatrix(zeile, i + 1));
    if (feld == QLatin1String("txtZUZ"))
        D::ComboSchlüsselAuswählen(combo(QStringLiteral("cmbZuzahlungsart")), text(feld, 2));
}

void frmDialog::lblAuswahl_Click(int index)
{
    // A menu entry acts only on a click without the right button and only while the record is
    // being changed or created. The menu closes in either case.
    if (!mbRechteMaustaste && (V::Bearbeitungsmodus == V::Ändern || V::Bearbeitungsmodus == V::Anlegen)) {
        if (index == 0)
            ZuzahlungProzentBerechnen();
        else if (index == 1)
            VonBisWertEinfügen();
        else if (index == 2)
            LeistungAufsplitten();
        else if (index == 3)
            cmdENFLöschen_Click();
    }
    if (auto* a = steuer<QWidget>(QStringLiteral("frmAuswahl")))
        a->setVisible(false);
}

void frmDialog::ZuzahlungProzentBerechnen()
{
    double prozent = 0;
    // A missing or unreadable percentage becomes 10 and is shown in the box, so the user sees what
    // was used.
    if (!betrag(text(QStringLiteral("txtZuzahlungsProzentsatz")), prozent)) {
        setzen(QStringLiteral("txtZuzahlungsProzentsatz"), -1, QStringLiteral("10"));
        prozent = 10;
    }
    auto* g = grid(QStringLiteral("grdENF"));
    const TypLayout& l = layout();
    for (int r = 1; r < g->Rows(); ++r) {
        double einzel = 0;
        // The result of betrag is ignored: a cell without a number gives 0, so its co-payment
        // becomes "0,00".
        betrag(g->TextMatrix(r, l.betrag), einzel);
        // Amount times percentage is already in cents: 20,00 at 5 gives 100, which is 1,00. A half
        // rounds away from zero here, so 12,25 at 10 gives 1,23, while ZehnProzent gives 1,22.
        D::GridZelleSetzen(g, l.zuzahlung, r, komma(std::round(einzel * prozent) / 100.0));
    }
}

void frmDialog::VonBisWertEinfügen()
{
    bool a = false;
    bool b = false;
    const int von = text(QStringLiteral("txtWertVon")).toInt(&a);
    const int bis = text(QStringLiteral("txtWertBis")).toInt(&b);
    // Both bounds must be whole numbers. A range that runs past the grid ends at its last row, and
    // one whose end lies before its start writes nothing.
    if (!a || !b)
        return;
    auto* g = grid(QStringLiteral("grdENF"));
    // Column 0 with the row numbers is never the target, even when the cursor stands there.
    const int spalte = std::max(1, g->Col());
    for (int r = std::max(1, von); r <= bis && r < g->Rows(); ++r)
        D::GridZelleSetzen(g, spalte, r, text(QStringLiteral("txtWertEingabe")));
}

void frmDialog::cmd15_Click()
{
    if (framework::dialog::Meldung(
            QStringLiteral("Soll jede Zuhalung mit 10 % vom Einzelbetrag berechnet werden?"), K::JaNein | K::Frage)
        != A::Ja)
        return;
    auto* g = grid(QStringLiteral("grdENF"));
    const int zeile = g->Row();
    const int spalte = g->Col();
    const TypLayout& l = layout();
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, l.betrag).isEmpty())
            D::GridZelleSetzen(g, l.zuzahlung, r, ZehnProzent(g->TextMatrix(r, l.betrag)));
    g->setRow(zeile);
    g->setCol(spalte);
    GridSummenBerechnen();
}

void frmDialog::cmdSplitten_Click()
{
    auto* g = grid(QStringLiteral("grdENF"));
    if (g->Row() < 1)
        g->setRow(1);
    g->setCol(layout().anzahl);
    double menge = 0;
    // A quantity that is no positive number ends the click before any question is asked.
    if (!betrag(g->TextMatrix(g->Row(), layout().anzahl), menge) || menge <= 0 || !mbInitialisiert)
        return;
    LeistungAufsplitten();
}

void frmDialog::LeistungAufsplitten()
{
    if (framework::dialog::Meldung(
            QStringLiteral("Möchten Sie die Leistung auf mehrere Tage aufsplitten?"), K::JaNein | K::Frage)
        != A::Ja)
        return;
    if (!mbInitialisiert)
        return;
    auto* g = grid(QStringLiteral("grdENF"));
    const TypLayout& l = layout();
    const int zeile = std::max(1, g->Row());
    const int spalte = g->Col();
    // The grid stores dates as year, month and day without separators. If the cell holds no valid
    // date, today becomes the first proposal.
    QDate datum = QDate::fromString(g->TextMatrix(zeile, l.datum), QStringLiteral("yyyyMMdd"));
    if (!datum.isValid())
        datum = QDate::currentDate();
    double menge = 0;
    if (!betrag(g->TextMatrix(zeile, l.anzahl), menge) || menge <= 1)
        return;
    // The whole row is copied beforehand because the first part overwrites it, and the later parts
    // need its original values.
    QStringList vorlage;
    for (int c = 0; c < g->Cols(); ++c)
        vorlage << g->TextMatrix(zeile, c);
    const int anzahl = int(menge);
    for (int i = 1; i <= anzahl; ++i) {
        // The first proposal is the line's own date, each later one the day after the date last
        // entered. A line of 20240201 with quantity 3 is offered 01.02.2024, 02.02.2024 and
        // 03.02.2024.
        QDate vorgabe = i == 1 ? datum : datum.addDays(1);
        QDate eingabe;
        for (;;) {
            const QString antwort = framework::dialog::Eingabe(
                QStringLiteral("Geben Sie das Datum für die ") + QString::number(i) + QStringLiteral(". Leistung ein"),
                QStringLiteral("Leistungen aufsplitten"),
                vorgabe.toString(QStringLiteral("dd.MM.yyyy")));
            // An empty answer, which is also what cancelling gives, ends the splitting. Parts
            // already entered stay in the grid; at the first question the line is still unchanged.
            if (antwort.trimmed().isEmpty())
                break;
            eingabe = QDate::fromString(antwort.trimmed(), QStringLiteral("dd.MM.yyyy"));
            if (eingabe.isValid())
                break;
            framework::dialog::Meldung(QStringLiteral("Kein gültiges Datum"));
        }
        if (!eingabe.isValid())
            break;
        // The first part takes the place of the original line, the others are added at the end of
        // the grid.
        int ziel = zeile;
        if (i > 1) {
            g->setRows(g->Rows() + 1);
            ziel = g->Rows() - 1;
        }
        g->setTextMatrix(ziel, 0, QString::number(ziel));
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(ziel, c, vorlage.value(c));
        // Each part counts as one service, so the quantity of the template is replaced.
        g->setTextMatrix(ziel, l.anzahl, QStringLiteral("001"));
        g->setTextMatrix(ziel, l.datum, eingabe.toString(QStringLiteral("yyyyMMdd")));
        datum = eingabe;
    }
    g->setRow(zeile);
    g->setCol(spalte);
}

void frmDialog::GridSummenBerechnen()
{
    auto* g = grid(QStringLiteral("grdENF"));
    // Without a layout for the message type the columns are unknown, and the totals stay as they
    // are.
    const TypLayout* l = LayoutZuTyp(msNachrichtenTyp);
    if (!g || !l)
        return;
    const bool f5 = l->typ == QLatin1String("SLLA05");
    // Gross and co-payment are summed in whole cents, so no binary error builds up over many
    // lines.
    qint64 brutto = 0;
    qint64 zuzahlung = 0;
    double mws = 0;
    auto runden = [f5](double wert) {
        // Format 5 rounds each product commercially to the cent.
        if (f5)
            return std::llround(
                platform::automation::toDouble(section302::KALVORITesDialogNachricht302::AufCentRunden(wert)) * 100.0);
        return std::llround(wert * 100.0);
    };
    for (int r = 1; r < g->Rows(); ++r) {
        // A line without a readable quantity counts once.
        double faktor = 1;
        if (!betrag(zelle(g, r, l->anzahl), faktor))
            faktor = 1;
        double wert = 0;
        // VAT is summed unrounded and rounded once after the loop, unlike the other two amounts,
        // which are rounded for each line.
        if (betrag(zelle(g, r, l->mwsBetrag), wert))
            mws += wert * faktor;
        if (betrag(zelle(g, r, l->betrag), wert))
            brutto += runden(wert * faktor);
        if (betrag(zelle(g, r, l->zuzahlung), wert))
            zuzahlung += runden(wert * faktor);
    }
    // Six times 21,11 and once 10,22 make 12666 + 1022 cents; six times 1,48 VAT adds 888,
    // together 14576, shown as "145,76".
    brutto += std::llround(mws * 100.0);
    setzen(QStringLiteral("txtGesamtsummezuzahlunggrid"), -1, komma(double(zuzahlung) / 100.0));
    setzen(QStringLiteral("txtGesamtsummeGrid"), -1, komma(double(brutto) / 100.0));
}

// The counterpart of the learning in cmdENFÜbernehmen_Click: values stored for this billing code
// and position number are offered again. Only empty boxes are filled, so nothing the user typed is
// replaced.
void frmDialog::PositionNachschlagen()
{
    auto* c = combo(QStringLiteral("cmbAbrechnungsCode"));
    if (!c || c->ListIndex() < 1)
        return;
    const section302::frmDialog302::GelernterWert w
        = section302::frmDialog302::PositionNachschlagen(ComboSchlüssel(c), text(QStringLiteral("txtENF"), 2));
    if (!w.gefunden)
        return;
    if (text(QStringLiteral("txtTXT"), 0).isEmpty())
        setzen(QStringLiteral("txtTXT"), 0, w.text);
    if (text(QStringLiteral("txtENF"), 5).isEmpty())
        setzen(QStringLiteral("txtENF"), 5, w.betrag);
    if (text(QStringLiteral("txtENF"), 9).isEmpty())
        setzen(QStringLiteral("txtENF"), 9, w.zuzahlung);
}

} // namespace otherprov3
