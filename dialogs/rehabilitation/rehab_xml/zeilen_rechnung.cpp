// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice REC_KV1 and the payment record ZSZ_KV1 as rows, their fee grids and the amount
// arithmetic of the invoice's suggestions.
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_bau.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/grid.h"

#include <QDate>

#include <cmath>

namespace rehax
{

using namespace zeilenbau;
using namespace intern;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Ties each element of the invoice and payment record segments to a form control, and turns fee
// grids and German amount texts into segments and sums. The two dialogs share the builders for
// SAC, REC and ENT and differ in combo numbers and conditions; the finished tables are built once
// and handed out by reference. Grid cells become ENT segments and come back by one rule, column c
// holding element c + 1. Amounts are read into whole ten-thousandths, summed as integers and
// turned back into text with two decimals, so a decimal fraction such as 0,10 stays exact.
SegmentZeilen sacZeilen()
{
    SegmentZeilen sac {QStringLiteral("SAC"), QStringLiteral("rxSAC"), 30, 0, 20, {}, {}};
    sac.felder = {f(2, "txtSAC", 0, 1), f(18, "txtSAC", 1, 17), f(20, "txtSAC", 2, 19), f(21, "txtSAC", 3, 20)};
    return sac;
}

/// The invoice data; the treatment kind is combo 7 in the invoice and 8 in the payment record,
/// the payee from version 4 in the invoice and for the family KV in the payment record.
SegmentZeilen recZeilen(int behandlungsart, QList<Bedingung> zahlungsempfänger)
{
    // The 13 is the highest element and the 12 the highest closing number among the rows below, so
    // a further element has to raise both.
    SegmentZeilen rec {QStringLiteral("REC"), QStringLiteral("rxREC"), 13, 1, 12, {}, {}};
    rec.felder = {f(2, "txtREC", 0, 1),
        d(3, "txtREC", 2, 2, 2),
        k(4, "txtREC", 1, 5, 3),
        k(5, "txtREC", 3, 6, 4),
        f(6, "txtREC", 4, 5),
        f(7, "txtREC", 5, 6),
        f(8, "txtREC", 6, 7),
        f(9, "txtREC", 7, 8),
        k(10, "txtREC", 8, 4, 9),
        f(11, "txtREC", 9, 10, std::move(zahlungsempfänger)),
        k(13, "txtREC", 10, behandlungsart, 12, {{8, -1, NurFamilie::RV}})};
    // Element 12 has no row above, and the closing numbers skip from 10 to 12. This entry fills
    // the gap at 11 with txtREC 10, the box that element 13 uses too.
    rec.zusatz = {{11, st("txtREC", 10)}};
    return rec;
}

// The order of the columns is binding: EntgeltSegmente and EntgeltZeileFüllen compute the element
// as column + 1 instead of reading this table. The two dates come from the form-wide
// txtAnzeigeDatum array, so their box numbers are parameters, and column 5 continues with editor
// box 4.
GridZeilen entZeilen(const char* grid, const char* editor, int von, int bis)
{
    GridZeilen g;
    g.tag = QStringLiteral("ENT");
    g.schlüssel = QStringLiteral("rxENT");
    g.höchster = 7;
    g.seite = 1;
    g.listenHöchster = 7;
    g.grid = QString::fromUtf8(grid);
    g.spalten = {sp(2, 1, st(editor, 0)),
        sp(3, 2, st(editor, 1)),
        sp(4, 3, st("txtAnzeigeDatum", von)),
        sp(5, 4, st("txtAnzeigeDatum", bis)),
        sp(6, 5, st(editor, 4)),
        sp(7, 6, st(editor, 5))};
    return g;
}

// A combo number appears both in a segment row and in its key table and has to agree: the currency
// of REC element 10 is combo 4 in both places, the treatment kind combo 7.
DialogZeilen rec()
{
    DialogZeilen z;
    z.segmente = {admOhneICD(), sacZeilen(), lbsZeilen(5), recZeilen(7, {{4, -1}})};
    z.grids = {entZeilen("grdENT", "txtENT", 3, 4)};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_WAEHRUNG", {4}) << tabelle("3014_XML_150_RECHNUNGSART", {5})
                << tabelle("3014_XML_204_ZUZAHLUNGSKENNZEI", {6}) << tabelle("3014_XML_20_ART_VERSORGUNG", {7});
    z.pflicht = kopfPflicht(true);
    return z;
}

// Combo 7 holds the ZPR element 3 here, which is why the treatment kind goes to recZeilen as 8 and
// its key table is bound to 8 as well.
DialogZeilen zsz()
{
    DialogZeilen z;
    SegmentZeilen zpr {QStringLiteral("ZPR"), QStringLiteral("rxZPR"), 3, 1, 2, {}, {}};
    zpr.felder = {f(2, "txtZPR", 0, 1), k(3, "txtZPR", 1, 7, 2)};
    z.segmente = {admOhneICD(), sacZeilen(), lbsZeilen(5), recZeilen(8, KV), zpr};
    z.grids = {entZeilen("grdENT", "txtENT", 3, 4)};
    z.schlüssel = kopfTabellen();
    z.schlüssel << tabelle("3014_XML_204_ZUZAHLUNGSKENNZEI", {6}) << tabelle("3014_XML_WAEHRUNG", {4})
                << tabelle("3014_XML_150_RECHNUNGSART", {5}) << tabelle("3014_XML_PRUEFUNGSVERMERK", {7})
                << tabelle("3014_XML_20_ART_VERSORGUNG", {8});
    z.pflicht = kopfPflicht(false);
    return z;
}

/// A cell of columns 1 to 5 holding "0" counts as empty.
QString entgeltWert(const QString& zelle, int spalte)
{
    return spalte < 6 && zelle == QLatin1String("0") ? QString() : zelle;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const DialogZeilen& RECZeilen()
{
    static const DialogZeilen z = rec();
    return z;
}

const DialogZeilen& ZSZZeilen()
{
    static const DialogZeilen z = zsz();
    return z;
}

// Not part of the grids in ZSZZeilen. It carries the same tag ENT as grdENT, so the tag alone does
// not tell the two grids apart; its dates sit in boxes 6 and 7 because grdENT takes 3 and 4.
const GridZeilen& ZPRENTZeilen()
{
    static const GridZeilen g = entZeilen("grdZPRENT", "txtZPRENT", 6, 7);
    return g;
}

FormularRegeln RECFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("REC_KV1");
    for (const char* n : {"txtKOP", "txtADM", "txtSAC", "txtVRS", "txtENT", "txtREC", "txtLBS"})
        r.textFelder << QString::fromUtf8(n);
    r.gruppenKnöpfe = {QStringLiteral("ENT")};
    r.sicht = LBSRegel();
    // The second rule repeats the condition of REC element 13, from version 8 for RV, for the
    // label and combo 7. A change to one needs the same change in the other.
    r.sicht << SichtRegel {steuer({{"frmLBS", -1}}), -1, -1, NurFamilie::KV}
            << SichtRegel {steuer({{"lblREC", 10}, {"cmbAuswahl", 7}}), 8, -1, NurFamilie::RV};
    r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 7}, 22}};
    return r;
}

FormularRegeln ZSZFormularRegeln()
{
    FormularRegeln r;
    r.dialog = QStringLiteral("ZSZ_KV1");
    for (const char* n : {"txtKOP", "txtADM", "txtSAC", "txtVRS", "txtLBS", "txtREC", "txtENT", "txtZPR", "txtZPRENT"})
        r.textFelder << QString::fromUtf8(n);
    r.gruppenKnöpfe = {QStringLiteral("ENT"), QStringLiteral("ZPRENT")};
    r.sicht = LBSRegel();
    // txtREC 9 is the payee of element 11, bound to KV here as in zsz(); the treatment kind
    // follows with combo 8.
    r.sicht << SichtRegel {steuer({{"lblREC", 6}, {"txtREC", 9}, {"frmLBS", -1}}), -1, -1, NurFamilie::KV}
            << SichtRegel {steuer({{"lblREC", 10}, {"cmbAuswahl", 8}}), 8, -1, NurFamilie::RV};
    r.falldaten = {{FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 8}, 22}};
    return r;
}

QStringList RechnungsFelder()
{
    return {QStringLiteral("txtSAC"), QStringLiteral("txtLBS"), QStringLiteral("txtREC"), QStringLiteral("txtENT")};
}

// Six titles in the order of grid columns 1 to 6; only the last one depends on `kurz`.
QStringList EntgeltTitel(bool kurz)
{
    return {QStringLiteral("Entgeltschlüssel"),
        QStringLiteral("Entgeltbetrag"),
        QStringLiteral("Abrechnung von"),
        QStringLiteral("Abrechnung bis"),
        QStringLiteral("Anzahl"),
        kurz ? QStringLiteral("Ohne Ber.") : QStringLiteral("Ohne Berechnung")};
}

QList<Variant> EntgeltSegmente(platform::ui::Grid* grid, bool ersteImmer)
{
    QList<Variant> liste;
    if (!grid)
        return liste;
    // Row 0 is the heading, so a grid with nothing but its heading gives an empty list even with
    // `ersteImmer`.
    for (int r = 1; r < grid->Rows(); ++r) {
        SegmentForm s(QStringLiteral("ENT"), QStringLiteral("rxENT"), 7);
        bool gefüllt = false;
        for (int c = 1; c <= 6; ++c) {
            // A grid with fewer than seven columns is read as if the missing cells were empty.
            const QString wert = entgeltWert(c < grid->Cols() ? grid->TextMatrix(r, c) : QString(), c);
            gefüllt = gefüllt || !wert.isEmpty();
            s.setze(c + 1, wert);
        }
        if (gefüllt || (ersteImmer && r == 1))
            liste << s.segment();
    }
    return liste;
}

void EntgeltZeileFüllen(platform::ui::Grid* grid, const Variant& segment, int zeile, int nummer)
{
    if (!grid)
        return;
    // Grows the grid just far enough: row 5 in a grid of 3 rows makes 6. Existing rows are kept,
    // so surplus old rows are left to the caller.
    if (zeile >= grid->Rows())
        grid->setRows(zeile + 1);
    grid->setTextMatrix(zeile, 0, QString::number(nummer));
    for (int c = 1; c <= 6; ++c)
        D::GridZelleSetzen(grid, c, zeile, element(segment, c + 1));
}

std::optional<qint64> BetragLesen(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const bool negativ = t.startsWith(QLatin1Char('-'));
    if (negativ || t.startsWith(QLatin1Char('+')))
        t = t.mid(1);
    QString ganz = t;
    QString bruch;
    if (t.contains(QLatin1Char(','))) {
        // German notation: points group the thousands, the comma marks the decimals.
        if (t.count(QLatin1Char(',')) > 1)
            return std::nullopt;
        ganz = t.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('.'));
        bruch = t.section(QLatin1Char(','), 1);
    } else if (t.count(QLatin1Char('.')) == 1 && t.section(QLatin1Char('.'), 1).size() != 3) {
        // A single point not followed by three digits: "10.00" gives 10 and 00, "12.5" gives 12
        // and 5.
        ganz = t.section(QLatin1Char('.'), 0, 0);
        bruch = t.section(QLatin1Char('.'), 1);
    } else {
        // Points only group here: "1.500" becomes 1500 and "1.500.000" becomes 1500000.
        ganz = t.remove(QLatin1Char('.'));
    }
    // Catches a lone sign or comma; ",5" and "5," pass, the missing side counting as zero.
    if (ganz.isEmpty() && bruch.isEmpty())
        return std::nullopt;
    for (const QString& teil : {ganz, bruch})
        for (QChar c : teil)
            if (!c.isDigit())
                return std::nullopt;
    // Fourteen digits times 10000 stay below 10^18 and fit into qint64. More than four decimals
    // are refused, not rounded.
    if (ganz.size() > 14 || bruch.size() > 4)
        return std::nullopt;
    // Padding to four digits scales the decimals: "12,5" gives 12 * 10000 + 5000 = 125000.
    const qint64 wert = ganz.toLongLong() * 10000 + (bruch + QStringLiteral("0000")).left(4).toLongLong();
    return negativ ? -wert : wert;
}

QString BetragText(qint64 z)
{
    // Half away from zero to two decimals.
    const qint64 hundertstel = (std::llabs(z) + 50) / 100;
    // The sign is dropped when the rounded value is zero, so -40 gives "0,00" and not "-0,00";
    // -15050 gives "-1,51".
    return QStringLiteral("%1%2,%3")
        .arg(z < 0 && hundertstel ? QStringLiteral("-") : QString())
        .arg(hundertstel / 100)
        .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}

std::optional<Tageszählung> TageZählen(const QString& von, const QString& bis)
{
    if (von.size() != 8 || bis.size() != 8)
        return std::nullopt;
    for (QChar c : von + bis)
        if (!c.isDigit())
            return std::nullopt;
    const QDate a = QDate::fromString(von, QStringLiteral("yyyyMMdd"));
    const QDate b = QDate::fromString(bis, QStringLiteral("yyyyMMdd"));
    if (!a.isValid() || !b.isValid())
        return std::nullopt;
    Tageszählung t;
    // Friday 20240105 to Monday 20240108 gives 3 + 1 = 4 days, 2 of them weekend. With `bis`
    // before `von` the count is zero or negative, the loop does not run and no weekend day is
    // counted.
    t.tage = a.daysTo(b) + 1;
    QDate tag = std::min(a, b);
    for (qint64 i = 0; i < t.tage; ++i, tag = tag.addDays(1))
        if (tag.dayOfWeek() >= 6)
            ++t.wochenende;
    t.ohneWochenende = t.tage - t.wochenende;
    return t;
}

std::optional<qint64> Rechnungssumme(const QList<Entgeltzeile>& zeilen, const QString& zuzahlungGesamt)
{
    qint64 summe = 0;
    bool gezählt = false;
    for (const Entgeltzeile& z : zeilen) {
        const std::optional<qint64> betrag = BetragLesen(z.betrag);
        const std::optional<qint64> anzahl = BetragLesen(z.anzahl);
        if (!betrag || !anzahl)
            continue;
        // Characters 4 and 5 are index 3 and 4: "10052000" subtracts, a shorter or longer key
        // adds.
        const bool abzug = z.schlüssel.size() == 8 && z.schlüssel.mid(3, 2) == QLatin1String("52");
        // The count comes in ten-thousandths too and is rounded to whole units, "2,5" to 3.
        // Multiplying it unscaled would make the sum 10000 times too large.
        const qint64 stück = std::llround(double(*anzahl) / 10000.0);
        summe += (abzug ? -1 : 1) * stück * *betrag;
        gezählt = true;
    }
    // Keeps "no usable line" apart from a true sum of zero, which a line with the count 0 can
    // give.
    if (!gezählt)
        return std::nullopt;
    // An unreadable co-payment leaves the sum as it is. 3 times "100,00" less "20,00" gives
    // 3000000 - 200000 = 2800000, that is "280,00".
    if (const std::optional<qint64> zuzahlung = BetragLesen(zuzahlungGesamt))
        summe -= *zuzahlung;
    return summe;
}

QStringList HistorieErgänzen(QStringList liste, const QString& schlüssel, const QString& betrag)
{
    const QString k = schlüssel.trimmed();
    const QString b = betrag.trimmed();
    if (k.isEmpty() || b.isEmpty())
        return liste;
    const QString neu = k + QStringLiteral(" -- ") + b;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste[i].startsWith(neu))
            return liste;
        // At most one entry is replaced per call; leaving the loop at once also avoids going on
        // with an index that the removal has shifted.
        if (liste[i].contains(k + QStringLiteral(" -- "))) {
            liste.removeAt(i);
            break;
        }
    }
    liste << neu;
    // Sorted as text, so the amounts do not follow their numeric value.
    liste.sort();
    return liste;
}

std::optional<std::pair<QString, QString>> HistorieEintragTeilen(const QString& eintrag)
{
    const qsizetype p = eintrag.indexOf(QLatin1String(" -- "));
    if (p < 0)
        return std::nullopt;
    // The separator is four characters long: "A -- 1,00" splits into "A" and "1,00".
    return std::pair {eintrag.left(p), eintrag.mid(p + 4)};
}

} // namespace rehax
