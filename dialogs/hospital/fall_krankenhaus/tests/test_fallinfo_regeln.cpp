// SPDX-License-Identifier: GPL-3.0-or-later
// The case information without the form: the evaluation per insurer group and the display of
// one group.
#include "dialogs/hospital/fall_krankenhaus/fall_info.h"

#include <gtest/gtest.h>

namespace
{

using namespace fallkh;

// The display texts are compared whole, line ends included, so a changed or missing line end fails
// the tests below.
const QString CRLF = QStringLiteral("\r\n");

// Fixed answers in place of the lookups that the evaluation calls. IK 101000015 leads to group
// 109000093 (AOK) and 102000026 to 109100014 (EK); any other IK gets an empty string, which stands
// for an IK without a group. The parameter goes into the first half of the production start.
FallInfoQuellen quellen(bool aktiv = true)
{
    FallInfoQuellen q;
    q.gruppe = [](const QString& ik) {
        return ik == QLatin1String("101000015") ? QStringLiteral("109000093")
            : ik == QLatin1String("102000026")  ? QStringLiteral("109100014")
                                                : QString();
    };
    q.gruppenName = [](const QString& g) {
        return g == QLatin1String("109000093") ? QStringLiteral("AOK") : QStringLiteral("EK");
    };
    q.aufnahmeGrund = [](const QString& ik) {
        return ik == QLatin1String("101000015") ? QStringLiteral("0401") : QStringLiteral("0101");
    };
    // The return type has to be spelled out, because std::nullopt and std::pair would give the
    // lambda two different types. It takes aktiv by value, as the function is called after
    // quellen() has returned.
    q.produktionsStart = [aktiv](const QString& g) -> std::optional<std::pair<bool, QString>> {
        if (g == QLatin1String("109100014"))
            return std::nullopt;
        return std::pair {aktiv, QStringLiteral("01.01.2020")};
    };
    return q;
}

// Builds one message row. The IK gets "; Kasse" behind it, as in a display entry, so the
// evaluation has to cut the IK off before it can ask for the group.
FallInfoZeile zeile(
    const char* ik, const char* typ, const char* von, const char* nach, const char* status, const char* info = "")
{
    // The values are assigned by position: a field added to or moved in FallInfoZeile shifts them
    // here without a compiler error, since all of them are strings.
    return {QString::fromUtf8(ik) + QStringLiteral("; Kasse"),
        QString::fromUtf8(typ),
        QStringLiteral("01"),
        QStringLiteral("10"),
        QString::fromUtf8(info),
        QString::fromUtf8(von),
        QString::fromUtf8(nach),
        QString::fromUtf8(status)};
}

TEST(FallInfoRegeln, WertetJeGruppeAusUndZeigtDieGruppe)
{
    // Six rows for three IKs: 103000037 has no group and must vanish from the result. The rows
    // differ in sender and status too, because only the hospital's own messages are to be counted
    // and "C" counts as not sent, "S" as sent.
    const std::vector<FallInfoZeile> zeilen {zeile("101000015", "AUFN", "KH", "KK", "S"),
        zeile("102000026", "AUFN", "KK", "KH", "R"),
        zeile("103000037", "AUFN", "KH", "KK", "C"),
        zeile("101000015", "RECH", "KH", "KK", "C", "RechNr: R1; Betrag: 100,00; Aufnahme 01.01."),
        zeile("101000015", "ZAHL", "KK", "KH", "R", "RechNr: R1 - 01.02.; Zahlungsbetrag: 90,00; Prüfergebnis: 01"),
        zeile("101000015", "ZAHL", "KK", "KH", "R", "RechNr: R9 - 01.02.; Zahlungsbetrag: 5,00")};
    const FallInfoAuswertung a = FallInfoAuswerten(zeilen, quellen());
    ASSERT_EQ(a.gruppen, (QStringList {QStringLiteral("109000093; AOK"), QStringLiteral("109100014; EK")}));
    const FallInfoGruppe& aok = a.daten.at(QStringLiteral("109000093; AOK"));
    // The source answers "0401" for this IK; the first two digits are what is kept.
    EXPECT_EQ(aok.aufnahmeGrund, QStringLiteral("04"));
    EXPECT_EQ(aok.startDatum, QStringLiteral("01.01.2020"));
    EXPECT_TRUE(a.daten.at(QStringLiteral("109100014; EK")).startDatum.isEmpty());
    // Invoices are keyed by their number, across the messages. The first payment names "R1 -
    // 01.02." and still has to meet the invoice "R1", so the date behind the number is cut off.
    // The payment for R9 has no invoice and makes an entry of its own, with an empty amount.
    ASSERT_EQ(a.rechnungen.size(), 2u);
    EXPECT_EQ(a.rechnungen.at(QStringLiteral("R1")).betrag, QStringLiteral("100,00"));
    EXPECT_EQ(a.rechnungen.at(QStringLiteral("R1")).zahlung, QStringLiteral("90,00"));
    EXPECT_EQ(a.rechnungen.at(QStringLiteral("R1")).prüfergebnis, QStringLiteral("01"));
    EXPECT_TRUE(a.rechnungen.at(QStringLiteral("R9")).betrag.isEmpty());

    // The admission on 01.03.2026 lies after the start date 01.01.2020, which brings the first
    // line of the summary; the admission reason "04" brings the second.
    const FallInfoAnzeige d = FallInfoAnzeigen(aok, QDate(2026, 3, 1));
    EXPECT_EQ(d.gesamt,
        QStringLiteral("Aufnahmedatum Patient hinter Startdatum Kostenträger") + CRLF
            + QStringLiteral("keine Entlassanzeige erforderlich,da vorstationär") + CRLF);
    EXPECT_EQ(d.status[0], QStringLiteral("Nachrichten gesamt: 1, davon 0 nicht versendet"));
    EXPECT_TRUE(d.ok[0]);
    // The three states of a group by colour: everything sent gives 0x0000FF00, something unsent
    // gives 0x000000FF as in group 3, and no message at all leaves 0 as in group 1.
    EXPECT_EQ(d.farbe[0], 0x0000FF00);
    EXPECT_EQ(d.farbe[1], 0);
    EXPECT_EQ(d.farbe[3], 0x000000FF);
    EXPECT_EQ(d.status[1], QStringLiteral("Keine Nachricht vorhanden"));
    // The invoice row has the status "C", so 1 of 1 is unsent. The second line is added because
    // none of the rows of this insurer group is a discharge.
    EXPECT_EQ(d.status[3],
        QStringLiteral("Nachrichten gesamt: 1, davon 1 nicht versendet") + CRLF
            + QStringLiteral("es ist keine Entlassanzeige vorhanden"));

    // The insurer's own admission counts for nothing and reads as turned down.
    const FallInfoAnzeige ek = FallInfoAnzeigen(a.daten.at(QStringLiteral("109100014; EK")), QDate());
    EXPECT_EQ(ek.status[0],
        QStringLiteral("Keine Nachricht vorhanden") + CRLF + QStringLiteral("Letzte Aufnahme wurde abgewiesen"));
    EXPECT_EQ(ek.farbe[0], 0);
    // The reason "0101" makes this an inpatient case. With neither a start date nor an admission
    // date there is no comparison line in front.
    EXPECT_EQ(ek.gesamt, QStringLiteral("stationärer Fall, Entlassanzeige erforderlich") + CRLF + CRLF);
}

TEST(FallInfoRegeln, AmbulantUndInaktiverProduktionsstart)
{
    // The outpatient row alone decides the case kind: the source would answer "0401" for this IK,
    // yet "ambulant" is expected. quellen(false) delivers a start date that is switched off, and
    // the word "inaktiv" has to take the place of the date.
    const FallInfoAuswertung a
        = FallInfoAuswerten({zeile("101000015", "AMBO", "KH", "KK", "S", "RechNr: A7; Betrag: 12,50"),
                                zeile("101000015", "AUFN", "KK", "KH", "R")},
            quellen(false));
    const FallInfoGruppe& g = a.daten.at(QStringLiteral("109000093; AOK"));
    EXPECT_EQ(g.aufnahmeGrund, QStringLiteral("ambulant"));
    EXPECT_EQ(g.startDatum, QStringLiteral("inaktiv"));
    const FallInfoAnzeige d = FallInfoAnzeigen(g, QDate(2026, 3, 1));
    // No date comparison, no "abgewiesen" for an outpatient case.
    EXPECT_EQ(d.gesamt, QStringLiteral("keine Entlassanzeige erforderlich,da ambulant") + CRLF);
    EXPECT_EQ(d.status[0], QStringLiteral("Keine Nachricht vorhanden"));
    // The outpatient message is counted in group 3, the one that holds the invoice in the test
    // above, and its number A7 and amount go into the invoice table like those of an invoice.
    EXPECT_EQ(d.status[3], QStringLiteral("Nachrichten gesamt: 1, davon 0 nicht versendet"));
    EXPECT_EQ(a.rechnungen.at(QStringLiteral("A7")).betrag, QStringLiteral("12,50"));
}

} // namespace
