// SPDX-License-Identifier: GPL-3.0-or-later
// The template's rules without a form: rounding, error segments, grid routines, program values.
#include "framework/dialog/steuerelemente.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlagetest
{

using framework::message::hauptform::NachrichtenVorlage;
using framework::message::hauptform::ProgrammWerteVon;
using platform::automation::Variant;

// These tests call static routines of NachrichtenVorlage and the lookup ProgrammWerteVon without
// building a form. Amounts are compared as raw currency values, and a slow text-based helper
// serves as the yardstick for the rounding. The grid tests lay out a bare Grid, fill it cell by
// cell and then look at the error segments built from it or at the cells left after its columns
// were rebuilt. The last test pins the names, help pages and message texts belonging to a program
// name.
TEST(VorlageRegeln, KaufmännischeRundung)
{
    // The pairs hold an amount and the expected cents. 1.005 is stored in binary slightly below
    // the half cent, yet must give 101, because the decimal text decides and not the stored value.
    const QList<std::pair<double, qint64>> fälle {{12.344, 1234},
        {12.345, 1235},
        {12.3449, 1234},
        {7.5, 750},
        {1.005, 101},
        {0, 0},
        // The sign is kept and the magnitude rounded.
        {-12.345, -1235},
        {-12.344, -1234},
        {-0.005, -1},
        {-7.5, -750},
        {100, 10000}};
    // Raw currency counts ten-thousandths, so cents are multiplied by 100: 12.345 becomes 1235
    // cents and raw 123500.
    for (const auto& [wert, cent] : fälle)
        EXPECT_EQ(NachrichtenVorlage::Vorprüfung_KaufmännischeRundung(wert).asCurrencyRaw(), cent * 100) << wert;
    // A value that is not finite has no cents and comes back as zero, not as an error.
    EXPECT_EQ(NachrichtenVorlage::Vorprüfung_KaufmännischeRundung(std::nan("")).asCurrencyRaw(), 0);
}

/// The cent of the value's decimal text as written (15 significant digits), rounded half up
/// at the third decimal: the rule the rounding keeps.
qint64 centDesTextes(double wert)
{
    // Fifteen significant digits hide the binary error: 1.005 prints as "1.005", not as
    // 1.00499999999999989.
    QString text = QString::number(wert, 'g', 15);
    // Values below 0.0001 print with an exponent, such as "1e-05", which the split at the point
    // could not read. They are printed again in fixed form with 15 decimals. Zero prints as "0"
    // and so never reaches the logarithm.
    if (text.contains(QLatin1Char('e')))
        text = QString::number(wert, 'f', 15 - std::max(0, int(std::log10(std::fabs(wert))) + 1));
    const bool negativ = text.startsWith(QLatin1Char('-'));
    if (negativ)
        text.remove(0, 1);
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    const QString bruch = punkt < 0 ? QString() : text.mid(punkt + 1);
    // The padding makes two digits out of any fraction: "5" is read as 50 cents, a missing
    // fraction as 00.
    qint64 cents = (punkt < 0 ? text : text.left(punkt)).toLongLong() * 100
        + (bruch + QStringLiteral("00")).left(2).toLongLong();
    // The third decimal alone decides. 12.3449 has a 4 there and stays at 1234, although rounding
    // digit by digit from the right would lift it.
    if (bruch.size() > 2 && bruch.at(2) >= QLatin1Char('5'))
        cents += 1;
    return negativ ? -cents : cents;
}

// The helper goes by the text for every value, while the tested routine answers most values by
// arithmetic alone. Agreement over this many values shows that its shortcut never changes a cent.
TEST(VorlageRegeln, KaufmännischeRundungWieDerText)
{
    // Products of unit prices and counts as a form sums them, every half cent and its
    // neighbours, large and tiny values, both signs.
    std::vector<double> werte;
    // The factors bring in fractions of a cent: a price of 0.07 times 0.5 is 0.035 and must give 4
    // cents.
    for (int preis = 0; preis <= 20000; preis += 7)
        for (const double anzahl : {1.0, 2.0, 3.0, 7.0, 12.0, 0.5, 1.25, 2.333, 0.1, 31.0})
            werte.push_back(preis / 100.0 * anzahl);
    // Steps of a thousandth up to 200 reach every half cent in that range, such as 0.005 and
    // 0.015.
    for (qint64 k = 0; k <= 200000; ++k) {
        const double w = double(k) / 1000.0;
        // The neighbours differ from w by one binary step or by 5e-13. Next to a half cent the
        // larger offset is enough for the arithmetic shortcut up to about 5; above that the
        // routine has to go by the text, so both ways are exercised close to the edge.
        werte.insert(werte.end(), {w, std::nextafter(w, 0.0), std::nextafter(w, 1e300), w + 5e-13, w - 5e-13});
    }
    // 9.1e14 lies just under the limit of 9.2e14 from which the routine returns zero.
    for (const double w :
        {1e-5, 4.9999e-3, 5e-3, 999999999999.995, 123456789012.345, 9.1e14, 1e12 - 0.005, 1e11 + 0.125})
        werte.push_back(w);
    // ASSERT ends the test at the first mismatch instead of flooding the log, and 17 digits
    // identify the failing double exactly.
    for (const double w : werte)
        for (const double v : {w, -w})
            ASSERT_EQ(NachrichtenVorlage::Vorprüfung_KaufmännischeRundung(v).asCurrencyRaw(), centDesTextes(v) * 100)
                << QString::number(v, 'g', 17).toStdString();
}

// Rows without values must vanish from the result, and the columns must land at fixed places in
// the segment.
TEST(VorlageRegeln, FehlersegmenteAusDenGridzeilen)
{
    platform::ui::Grid grid;
    framework::dialog::kalVORITesDialog::GridInitialisieren(&grid, NachrichtenVorlage::FehlerGridTitel(), 4);
    // (row, column, text); row 2 stays empty, a "0" counts as empty.
    const QList<std::tuple<int, int, QString>> zellen {{1, 1, QStringLiteral("INV")},
        {1, 2, QStringLiteral("1")},
        {1, 5, QStringLiteral("0")},
        {1, 10, QStringLiteral("77")},
        {2, 5, QStringLiteral("0")},
        {3, 4, QStringLiteral("nur Text")}};
    for (const auto& [r, c, t] : zellen)
        grid.setTextMatrix(r, c, t);
    // Entry 0 is a placeholder, so an upper bound of 2 means two segments: row 1 gives the first,
    // row 3 the second, and row 2 is skipped.
    const Variant fehler = NachrichtenVorlage::FehlerSegmenteAusGrid(&grid);
    ASSERT_EQ(fehler.asArray().upperBound(), 2);
    // Turns a segment into plain texts so that a mismatch prints readable lists.
    auto texte = [](const Variant& seg) {
        QStringList l;
        for (int i = 0; i <= seg.asArray().upperBound(); ++i)
            l << platform::automation::toText(seg.asArray().at(i));
        return l;
    };
    // A segment has 13 entries: "FHL" twice, columns 1 to 9, an empty entry and column 10. Column
    // c therefore sits at index c + 1, and column 10 at index 12.
    const QStringList leer(13, QString());
    QStringList erstes = leer, zweites = leer;
    erstes[0] = erstes[1] = zweites[0] = zweites[1] = QStringLiteral("FHL");
    erstes[2] = QStringLiteral("INV");
    erstes[3] = QStringLiteral("1");
    erstes[12] = QStringLiteral("77");
    // Column 4 of row 3 lands at index 5.
    zweites[5] = QStringLiteral("nur Text");
    EXPECT_EQ(texte(fehler.asArray().at(1)), erstes);
    EXPECT_EQ(texte(fehler.asArray().at(2)), zweites);
}

TEST(VorlageRegeln, GridNeuAufbauenBehältSpaltenMitTitel)
{
    platform::ui::Grid grid;
    framework::dialog::kalVORITesDialog::GridInitialisieren(
        &grid, {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 3);
    // The cells read "A1", "B1" and so on, naming the column and row they started in, so a cell
    // carried to the wrong place shows at once.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            grid.setTextMatrix(r, c, QString(QChar(u'A' + c - 1)) + QString::number(r));
    // B moves from column 2 to column 1, A and C are dropped, and D has no predecessor and must
    // stay empty. The number of rows must survive the change of columns.
    NachrichtenVorlage::GridNeuAufbauen(&grid, {QString(), QStringLiteral("B"), QStringLiteral("D")});
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(grid.Cols(), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(grid.TextMatrix(r, 1), QStringLiteral("B") + QString::number(r));
        EXPECT_EQ(grid.TextMatrix(r, 2), QString());
    }
}

TEST(VorlageRegeln, GridNeuAufbauenMitDoppeltenTitelnNimmtDieLetzteSpalte)
{
    // Old columns (A, A, B): writing them back in turn leaves the second A in every new A
    // column. A grid of the header row alone is laid out afresh and gets nothing back.
    platform::ui::Grid grid;
    framework::dialog::kalVORITesDialog::GridInitialisieren(
        &grid, {QString(), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}, 2);
    // A cell such as "1/3" names its old row and column, which tells the two columns titled A
    // apart.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
    // Both new A columns must show the old column 2, not column 1; C was not there before, and the
    // old B is dropped.
    NachrichtenVorlage::GridNeuAufbauen(
        &grid, {QString(), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("A")});
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(grid.Cols(), 4);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(grid.TextMatrix(r, 1), QStringLiteral("%1/2").arg(r));
        EXPECT_EQ(grid.TextMatrix(r, 2), QString());
        EXPECT_EQ(grid.TextMatrix(r, 3), QStringLiteral("%1/2").arg(r));
    }
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("A"));

    // With no data row to carry over, the rebuilt grid must still offer one numbered row below its
    // header.
    grid.setRows(1);
    grid.setCols(1);
    grid.setTextMatrix(0, 0, QStringLiteral("Nr"));
    NachrichtenVorlage::GridNeuAufbauen(&grid, {QString(), QStringLiteral("A")});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("1"));
}

// The texts are compared whole, so any change of wording in the table of programs shows up here.
TEST(VorlageRegeln, WerteJeProgramm)
{
    // (program, object, message type, type help page, text of the "nothing selected" message)
    const QList<QStringList> fälle {{QStringLiteral("ambulante Operation"),
                                        QStringLiteral("Ambulante Operation"),
                                        QStringLiteral("AMBO"),
                                        QStringLiteral("AMBO"),
                                        QStringLiteral("Sie haben keinen Ambulante Operation ausgewählt!")},
        {QStringLiteral("Krankenkassenantwort"),
            QStringLiteral("Krankenkassenantwort"),
            QStringLiteral("KANT"),
            QStringLiteral("AUFN"),
            QStringLiteral("Sie haben keinen Krankenkassenantwort ausgewählt!")},
        {QStringLiteral("Fehlersatz"),
            QStringLiteral("Fehlernachricht"),
            QStringLiteral("FEHL"),
            QStringLiteral("FEHL"),
            QStringLiteral("Sie haben keine Fehlernachricht ausgewählt!")},
        {QStringLiteral("rehab_msg_feh"),
            QStringLiteral("FEH"),
            QString(),
            QStringLiteral("AUFN"),
            QStringLiteral("Sie haben keinen FEH ausgewählt!")},
        {QStringLiteral("ELN_ABR"),
            QStringLiteral("ABR"),
            QStringLiteral("ELNABR"),
            QStringLiteral("AUFN"),
            QStringLiteral("Sie haben keinen ABR ausgewählt!")}};
    for (const QStringList& f : fälle) {
        const auto* w = ProgrammWerteVon(f[0]);
        // The lookup returns a pointer, and the assertion must stop the test before the fields are
        // read through a null one.
        ASSERT_TRUE(w) << f[0].toStdString();
        EXPECT_EQ(w->objekt, f[1]);
        EXPECT_EQ(w->nachrichtenTyp, f[2]);
        EXPECT_EQ(w->hilfeTyp, f[3]);
        EXPECT_EQ(w->keinObjektText, f[4]);
    }
    // The loop has already asserted that this entry exists, so it is read without another check.
    const auto* ambo = ProgrammWerteVon(QStringLiteral("ambulante Operation"));
    EXPECT_EQ(ambo->dialogName, QStringLiteral("Ambulante Operation pflegen"));
    EXPECT_EQ(ambo->fenstertitel, QStringLiteral("Ambulante Operation im Tessaro Server"));
    EXPECT_EQ(ambo->wartungKürzel, QStringLiteral("Ambulante Operation §301.1"));
    EXPECT_EQ(ProgrammWerteVon(QStringLiteral("medizinische Begründung"))->wartungKürzel,
        QStringLiteral("medizinische Begründung §301.1"));
    // An unknown program name yields null, not a default entry, so a caller has to test the
    // result.
    EXPECT_EQ(ProgrammWerteVon(QStringLiteral("unbekannt")), nullptr);
}

} // namespace vorlagetest
