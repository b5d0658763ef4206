// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/cost_management/kosten_regeln.h"
#include "dialogs/overviews/cost_management/mahnung.h"
#include "dialogs/overviews/cost_management/zwischenspeicher.h"
#include "framework/dialog/rtf_zeilen.h"
#include "platform/automation/oa_date.h"

#include <QDate>
#include <QMap>

#include <gtest/gtest.h>

using namespace kosten;

namespace
{

Auswertungsumgebung umgebung(const QString& verfahren = QStringLiteral("§301 Abs 1 SGB V"))
{
    Auswertungsumgebung u;
    u.verfahren = verfahren;
    u.heute = QDate(2026, 3, 10);
    u.von = QStringLiteral("01.01.2026");
    u.bis = QStringLiteral("31.01.2026");
    u.typVarianten = [](const QString& p, const QString& t) { return QStringLiteral("('%1.%2')").arg(p, t); };
    u.variantenNummer = [](const QString& v) { return QString::number(v.size()); };
    return u;
}

Variant datum(int j, int m, int t)
{
    return Variant::date(platform::automation::toOADate(QDate(j, m, t)));
}

Fallzeile fall(qint32 nummer, const Variant& aufnahme, const QString& kasse, const QString& plz = {})
{
    Fallzeile z(25);
    z[1] = Variant(nummer);
    z[12] = Variant(kasse);
    z[17] = Variant(plz);
    z[18] = Variant(QString());
    z[20] = aufnahme;
    return z;
}

} // namespace

TEST(KostenKatalog, ZahlDerBezeichnungenUndGruppen)
{
    struct Fall
    {
        const char* verfahren;
        bool ambo;
        int bezeichnungen;
        int gruppen;
    };
    const Fall fälle[] = {{"§301 Abs 1 SGB V", false, 54, 9},
        {"§301 Abs 1 SGB V", true, 57, 9},
        {"PKV 301", false, 34, 6},
        {"§301 Abs 4 SGB V", false, 18, 4},
        {"§301 Abs 4 SGB V XML", false, 27, 8},
        {"§295 SGB V", false, 0, 0},
        {"§302 SGB V", false, 3, 1}};
    for (const Fall& f : fälle) {
        const QString v = QString::fromUtf8(f.verfahren);
        const auto sortiert = KategorienSortieren(Katalog(v, f.ambo), v == QStringLiteral("§301 Abs 4 SGB V XML"));
        const auto baum = Kategorienbaum(sortiert);
        int n = 0;
        for (const auto& g : baum)
            n += int(g.bezeichnungen.size());
        EXPECT_EQ(n, f.bezeichnungen) << f.verfahren << f.ambo;
        EXPECT_EQ(baum.size(), f.gruppen) << f.verfahren;
    }
}

TEST(KostenKatalog, GruppenAufsteigendUndXmlGruppen)
{
    const auto baum = Kategorienbaum(KategorienSortieren(Katalog(QStringLiteral("§301 Abs 1 SGB V"), false), false));
    QStringList gruppen;
    for (const auto& g : baum)
        gruppen << g.gruppe;
    EXPECT_LT(gruppen.indexOf(QStringLiteral("Allgemein")), gruppen.indexOf(QStringLiteral("Aufnahme")));
    EXPECT_LT(gruppen.indexOf(QStringLiteral("Aufnahme")), gruppen.indexOf(QStringLiteral("Entlassmanagement")));
    EXPECT_LT(gruppen.indexOf(QStringLiteral("Entlassmanagement")), gruppen.indexOf(QStringLiteral("Entlassung")));
    for (const auto& g : baum) {
        QStringList s = g.bezeichnungen;
        std::sort(s.begin(), s.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(s, g.bezeichnungen) << g.gruppe.toStdString();
    }
    const auto xml = Kategorienbaum(KategorienSortieren(Katalog(QStringLiteral("§301 Abs 4 SGB V XML"), false), true));
    QStringList xg;
    for (const auto& g : xml)
        xg << g.gruppe;
    EXPECT_TRUE(xg.contains(QStringLiteral("KV Bewillingung")));
    EXPECT_TRUE(xg.contains(QStringLiteral("RV Bewillingung")));
    for (const auto& g : xml) {
        if (g.gruppe == QLatin1String("KV Entlassung")) {
            EXPECT_FALSE(g.bezeichnungen.contains(QStringLiteral("Fälle ohne Entlassbericht")));
        }
    }
}

TEST(KostenBedingung, ZeitraumUmgekehrtUndUngueltig)
{
    const QString richtig
        = Zeitraumbedingung(Zeitraumart::AufnahmeDatum, QStringLiteral("01.01.2026"), QStringLiteral("31.01.2026"));
    EXPECT_FALSE(richtig.isEmpty());
    EXPECT_EQ(richtig,
        Zeitraumbedingung(Zeitraumart::AufnahmeDatum, QStringLiteral("31.01.2026"), QStringLiteral("01.01.2026")));
    EXPECT_TRUE(richtig.startsWith(QLatin1String(" AND (AufnahmeDatum BETWEEN ")));
    EXPECT_EQ(Zeitraumbedingung(Zeitraumart::AufnahmeDatum, QString(), QStringLiteral("01.01.2026")), QString());
    EXPECT_EQ(Zeitraumbedingung(Zeitraumart::Eingelesen, QStringLiteral("x"), QStringLiteral("01.01.2026")), QString());
    EXPECT_EQ(WhereStattAnd(QStringLiteral(" AND a = 1")), QStringLiteral("WHERE a = 1"));
    EXPECT_EQ(WhereStattAnd(QStringLiteral("WHERE a = 1")), QStringLiteral("WHERE a = 1"));
    EXPECT_EQ(WhereStattAnd(QStringLiteral(" AND ")), QStringLiteral("WHERE "));
}

TEST(KostenBedingung, KategorieMitPraefixNeuestemFallUndAbgeschlossen)
{
    auto u = umgebung();
    u.abgeschlossenAus = true;
    const auto k = KategorieAuswerten(QStringLiteral("Fälle ohne Aufnahme"), QStringLiteral(" AND X = 1"), u);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->bedingung,
        QStringLiteral(" AND X = 1 AND AnzahlAufnahmen = 0 AND AnzahlRechnungssätzeAmbu = 0") + NeuesterFall
            + NichtAbgeschlossen);
    EXPECT_EQ(k->definition.nachrichtenTyp, QStringLiteral("AUFN"));
    ASSERT_EQ(k->definition.einträge.size(), 1);
    EXPECT_EQ(k->definition.einträge[0].spalte, 12);

    // Another display mode: the run's text stays out, the condition starts with WHERE.
    u.fallModus = false;
    u.abgeschlossenAus = false;
    const auto w = KategorieAuswerten(QStringLiteral("Fälle ohne Aufnahme"), QStringLiteral(" AND X = 1"), u);
    EXPECT_TRUE(w->bedingung.startsWith(QLatin1String("WHERE AnzahlAufnahmen = 0")));
    EXPECT_FALSE(w->bedingung.contains(QLatin1String("X = 1")));
    // … except for the final-invoice category, which always takes the run's text.
    const auto s
        = KategorieAuswerten(QStringLiteral("Fälle mit nach Schlussrechnung"), QStringLiteral(" AND X = 1"), u);
    EXPECT_TRUE(s->bedingung.startsWith(QStringLiteral(" AND X = 1 AND AnzahlRechnungssätze > 0")));

    EXPECT_FALSE(KategorieAuswerten(QStringLiteral("Fälle mit KHIN"), {}, u));
    EXPECT_FALSE(HatAuswertung(QStringLiteral("§300 SGB V"), QStringLiteral("Keine Statistiken vorbereitet!")));
}

TEST(KostenBedingung, PrivateVersichererUndFristen)
{
    auto u = umgebung(QStringLiteral("PKV 301"));
    const auto k = KategorieAuswerten(QStringLiteral("Fälle ohne Kostenübernahme"), QString(), u);
    EXPECT_TRUE(k->bedingung.contains(QLatin1String("('PKV 301.PKOS')")));
    EXPECT_EQ(k->definition.nachrichtenTyp, QStringLiteral("PKOS"));
    EXPECT_TRUE(k->mahnen);
    u.verfahren = QStringLiteral("§301 Abs 1 SGB V");
    EXPECT_TRUE(KategorieAuswerten(QStringLiteral("Fälle ohne Kostenübernahme"), QString(), u)
                    ->bedingung.contains(QStringLiteral("('§301 Abs 1 SGB V.KOUB')")));
    const auto zeit = KategorieAuswerten(
        QStringLiteral("Fälle mit Kostenübernahme"), QString(), umgebung(QStringLiteral("PKV 301")));
    EXPECT_EQ(zeit->definition.einträge.last().art, QStringLiteral("Zeit zwischen"));
    EXPECT_EQ(zeit->definition.einträge.last().beschriftung, QStringLiteral("PAUF"));
    EXPECT_EQ(zeit->definition.einträge.last().zweiterTyp, QStringLiteral("PKOS"));

    const auto offen = KategorieAuswerten(QStringLiteral("Fälle mit Beanstandung (offen)"), QString(), u);
    const auto ab = KategorieAuswerten(QStringLiteral("Fälle mit Beanstandung (abgelaufen)"), QString(), u);
    EXPECT_TRUE(offen->bedingung.contains(QLatin1String("MDKAntwortFrist > ")));
    EXPECT_TRUE(ab->bedingung.contains(QLatin1String("MDKAntwortFrist < ")));
    EXPECT_TRUE(offen->bedingung.contains(QLatin1String("ZustimmungFalldialog BETWEEN")));

    EXPECT_EQ(Fallzusatz(QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("RV"), {}, {}),
        QStringLiteral(" AND FunktionKostenträger = 'RV'"));
    EXPECT_EQ(Fallzusatz(QStringLiteral("§301 Abs 1 SGB V"), {}, QStringLiteral("('1')"), {}),
        QStringLiteral(
            " AND (FunktionKostenträger IS NULL OR (FunktionKostenträger <> 'KV' AND FunktionKostenträger <> "
            "'RV')) AND (FallKK.IKKK IS NULL OR FallKK.IKKK NOT IN ('1'))"));
    // No private insurer: the statutory procedure excludes nothing, the private one finds nothing.
    EXPECT_FALSE(Fallzusatz(QStringLiteral("§301 Abs 1 SGB V"), {}, {}, {}).contains(QLatin1String("IKKK")));
    EXPECT_TRUE(Fallzusatz(QStringLiteral("PKV 301"), {}, {}, {}).endsWith(QLatin1String("FallKK.IKKK IN (NULL)")));
    // A cost-bearer text enters as a literal.
    EXPECT_TRUE(Fallzusatz(QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("K' OR '1'='1"), {}, {})
                    .endsWith(QLatin1String("= 'K'' OR ''1''=''1'")));
}

TEST(KostenStatistik, WochenschluesselSonntagsbeginn)
{
    const std::pair<QDate, const char*> fälle[] = {
        {QDate(2024, 12, 31), "202453"}, // a Tuesday in week 53
        {QDate(2024, 1, 1), "202401"},
        {QDate(2024, 1, 6), "202401"}, // Monday … Saturday
        {QDate(2024, 1, 7), "202402"}, // the first Sunday starts week 2
        {QDate(2023, 1, 1), "202301"},
        {QDate(2023, 1, 8), "202302"}, // the year begins on a Sunday
        {QDate(2022, 12, 31), "202253"},
    };
    for (const auto& [d, k] : fälle)
        EXPECT_EQ(Wochenschlüssel(d), QString::fromUtf8(k)) << d.toString(Qt::ISODate).toStdString();
}

TEST(KostenStatistik, VerteilungUndSchluessel)
{
    QList<Fallzeile> f {fall(1, datum(2024, 12, 31), QStringLiteral("B -> Kasse B"), QStringLiteral("10115")),
        fall(2, Variant(QStringLiteral("20240131")), QStringLiteral("a -> Kasse A"), QStringLiteral("10115")),
        fall(3, Variant(), QStringLiteral(""), QStringLiteral("20095"))};
    Auswertungsdefinition d;
    d.einträge = {{QStringLiteral("Verteilung"), 20, QStringLiteral("Verteilung")},
        {QStringLiteral("Kassen"), 12, QStringLiteral("SummeProSchlüssel")},
        {QStringLiteral("PLZ"), 17, QStringLiteral("SummeProSchlüssel")}};
    const QStringList z = StatistikAufbereiten(f, d);
    const QStringList erwartet {QStringLiteral("Verteilung"),
        QString(),
        QStringLiteral("pro Woche"),
        Trennlinie,
        QStringLiteral("05. Woche 2024: 1"),
        QStringLiteral("53. Woche 2024: 1"),
        QString(),
        QStringLiteral("pro Monat"),
        Trennlinie,
        QStringLiteral("01 2024: 1"),
        QStringLiteral("12 2024: 1"),
        QString(),
        QStringLiteral("pro Jahr"),
        Trennlinie,
        QStringLiteral("2024: 2"),
        QString(),
        QStringLiteral("Kassen"),
        QStringLiteral("-> ohne Angabe: 1"),
        QStringLiteral("a -> Kasse A: 1"),
        QStringLiteral("B -> Kasse B: 1"),
        QString(),
        QString(),
        QStringLiteral("PLZ"),
        QStringLiteral("10115: 2"),
        QStringLiteral("20095: 1"),
        QString(),
        QString()};
    EXPECT_EQ(z, erwartet);
    // The date text became a date in the selection.
    EXPECT_TRUE(f[1][20].isDate());
}

TEST(KostenStatistik, BetraegeStornoUndZeitZwischen)
{
    QList<Fallzeile> f;
    for (int i = 0; i < 4; ++i) {
        Fallzeile z(25);
        z[1] = Variant(i + 1);
        z[14] = datum(2025, 3, 4);
        z[15] = Variant(QStringLiteral("%1").arg(12345 * (i + 1)));
        z[17] = Variant(i == 3 ? QStringLiteral("04") : QStringLiteral("01"));
        f << z;
    }
    Auswertungsdefinition d;
    Verteilungseintrag spalte {QStringLiteral("Summen"), 0, QStringLiteral("VerteilungProSpalte/100")};
    spalte.spalten = {15, 14, 17};
    Verteilungseintrag zeit {QStringLiteral("AUFN"), 0, QStringLiteral("Zeit zwischen")};
    zeit.zweiterTyp = QStringLiteral("KOUB");
    d.einträge = {{QStringLiteral("Umsatz"), 15, QStringLiteral("SummeProSchlüssel/100")}, spalte, zeit};
    Engine e;
    // Case 1: 1 day, case 2: 10 days, case 3: 2 days, case 4: no coverage message.
    e.eingelesen = [](qint32 fall, const QString& typ) -> std::optional<double> {
        const double basis = platform::automation::toOADate(QDate(2025, 1, 1));
        if (typ == QLatin1String("AUFN"))
            return basis;
        const int tage[] = {0, 1, 10, 2};
        if (fall > 3)
            return std::nullopt;
        return basis + tage[fall];
    };
    QStringList status;
    e.status = [&status](const QString& t) { status << t; };
    const QStringList z = StatistikAufbereiten(f, d, e);
    // Each entry names its kind in the status bar while it is worked on.
    EXPECT_EQ(status,
        (QStringList {QStringLiteral("Summe pro Schlüssel/100"),
            QStringLiteral("Verteilung pro Spalte/100"),
            QStringLiteral("Zeit zwischen AUFN und KOUB")}));
    // The column distribution closes with its total, cancellations taken off.
    EXPECT_TRUE(z.contains(QStringLiteral("Zusammen : 246,90"))) << z.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Umsatz : 1234,50"))) << z.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Durchschnitt: 308,63")));
    EXPECT_TRUE(z.contains(QStringLiteral("10. Woche  - Berech.2025: 740,70")));
    EXPECT_TRUE(z.contains(QStringLiteral("10. Woche  - Storno 2025: -493,80")));
    const qsizetype k = z.indexOf(QStringLiteral("Zeit zwischen AUFN und KOUB"));
    ASSERT_GT(k, 0);
    EXPECT_EQ(z.mid(k + 1, 3),
        (QStringList {
            QStringLiteral("1 Tag : 1 Fall"), QStringLiteral("10 Tage : 1 Fall"), QStringLiteral("2 Tage : 1 Fall")}));
}

TEST(KostenStatistik, RechnungssummenMitStornoUndUndatierter)
{
    // Case 1 (key "K1"): invoices A and C, A cancelled and then sent anew, B of case 2 ("K2")
    // without date, D of an unknown case key.
    QList<Fallzeile> f;
    for (int i = 1; i <= 3; ++i) {
        Fallzeile z(25);
        z[1] = Variant(i);
        z[3] = Variant(QStringLiteral("K%1").arg(i));
        f << z;
    }
    const auto zeile = [](const char* nr, const char* datum, const char* betrag, const char* vk, const char* fall) {
        Fallzeile r(6);
        r[1] = Variant(QString::fromUtf8(nr));
        r[2] = Variant(QString::fromUtf8(datum));
        r[3] = Variant(QString::fromUtf8(betrag));
        r[4] = Variant(QString::fromUtf8(vk));
        r[5] = Variant(QString::fromUtf8(fall));
        return r;
    };
    const QList<Fallzeile> nachrichten {zeile("A", "20241231", "100,50", "01", "K1"),
        zeile("C", "20250115", "20,25", "01", "K1"),
        zeile("A", "20241231", "100,50", "40", "K1"),
        zeile("A", "20250102", "99,00", "01", "K1"),
        zeile("B", "", "7,00", "01", "K2"),
        zeile("D", "20250115", "1,00", "01", "K9")};
    Auswertungsdefinition d;
    d.nachrichtenTyp = QStringLiteral("RECH");
    d.einträge = {{QStringLiteral("Rechnungssummen"), 1, QStringLiteral("Summen")}};
    Engine e;
    QList<qint32> gefragt;
    QString typ;
    e.übersicht = [&](const QList<qint32>& fälle, const QString& t, const QList<std::pair<QString, QString>>&) {
        gefragt << fälle;
        typ = t;
        return nachrichten;
    };
    QMap<qint32, QStringList> zellen;
    e.summenZeile = [&](qint32 z, const QString& n, const QString& b, const QString& dt) { zellen[z] = {n, b, dt}; };
    const QStringList z = StatistikAufbereiten(f, d, e);
    const QString alles = z.join(QLatin1Char('\n'));
    EXPECT_EQ(gefragt, (QList<qint32> {1, 2, 3}));
    EXPECT_EQ(typ, QStringLiteral("RECH"));
    ASSERT_TRUE(zellen.contains(0)) << alles.toStdString();
    EXPECT_EQ(zellen[0].mid(0, 2), (QStringList {QStringLiteral("A - C"), QStringLiteral("119,25")}));
    EXPECT_FALSE(zellen[0][2].isEmpty());
    EXPECT_EQ(zellen[1].mid(0, 2), (QStringList {QStringLiteral("B"), QStringLiteral("7,00")}));
    EXPECT_TRUE(zellen[1][2].isEmpty());
    EXPECT_FALSE(zellen.contains(2));
    // The cancelled invoice of 2024 is gone; the amount of the unknown key still counts.
    EXPECT_FALSE(alles.contains(QStringLiteral("2024"))) << alles.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("01. Woche 2025: 99,00")));
    EXPECT_TRUE(z.contains(QStringLiteral("03. Woche 2025: 21,25")));
    EXPECT_TRUE(z.contains(QStringLiteral("01 2025: 120,25")));
    EXPECT_TRUE(z.contains(QStringLiteral("2025: 120,25")));
    EXPECT_TRUE(z.contains(QStringLiteral("ohne Rechnungsdatum: 07,00")));
    EXPECT_EQ(z.value(1), QStringLiteral("pro Woche"));
}

TEST(KostenBedingung, SummenkategorienKoepfeUndAbgeschlossen)
{
    struct Fall
    {
        const char* bezeichnung;
        const char* kopf; // head under §301 Abs 1 / the type the sums read
        const char* kopfPkv;
        int abgeschlossen; // closed-case clauses with the option ticked
        bool mitSummen;
        bool verprobung;
        bool mahnen;
    };
    const Fall fälle[] = {
        {"Fälle mit Zahlsatz ambulante OP", "AMBO", "AMBO", 0, true, false, false},
        {"Fälle ohne Zahlsatz ambulante OP", "AMBO", "AMBO", 0, true, false, true},
        {"Fälle mit letzter AMBO fehlerhaft", "AMBO", "AMBO", 1, true, false, false},
        {"Fälle mit Rechnung (Anlass 03)", "MEDR04-03", "MEDR04-03", 1, true, true, false},
        {"Fälle mit Rechnung", "RECH", "PREC", 1, true, true, false},
        {"Fälle mit Kostenübernahme nach Rechnung", "RECH", "PREC", 1, true, true, false},
        {"Fälle mit letzter Rechnung fehlerhaft", "RECH", "PREC", 0, true, true, false},
        {"Fälle mit letzter Rechnung fehlerhaft (ohne Zahlsatz)", "RECH", "PREC", 0, true, true, false},
        {"Fälle mit letzter Rechnung fehlerhaft (mit Zahlsatz)", "RECH", "PREC", 0, true, true, false},
        {"Fälle mit Zahlsatz", "ZAHL", "PZAH", 1, true, true, false},
        {"Fälle mit positivem Zahlsatz", "ZAHL", "PZAH", 1, true, true, false},
        {"Fälle mit negativem Zahlsatz", "ZAHL", "PZAH", 2, true, true, false},
        {"Fälle ohne Zahlsatz", "RECH", "PREC", 1, false, false, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.bezeichnung);
        for (const bool pkv : {false, true}) {
            Auswertungsumgebung u = umgebung(pkv ? QStringLiteral("PKV 301") : QStringLiteral("§301 Abs 1 SGB V"));
            u.abgeschlossenAus = true;
            const auto k = KategorieAuswerten(QString::fromUtf8(f.bezeichnung), QStringLiteral("WHERE X = 1"), u);
            ASSERT_TRUE(k);
            EXPECT_EQ(k->definition.nachrichtenTyp, QString::fromUtf8(pkv ? f.kopfPkv : f.kopf));
            EXPECT_EQ(k->bedingung.count(NichtAbgeschlossen), f.abgeschlossen);
            EXPECT_TRUE(k->bedingung.startsWith(QLatin1String("WHERE X = 1 AND ")));
            EXPECT_TRUE(k->bedingung.contains(NeuesterFall));
            // The variant lists inside the conditions stay those of the inpatient procedure.
            EXPECT_FALSE(k->bedingung.contains(QLatin1String("PKV 301")));
            EXPECT_FALSE(k->bedingung.contains(QLatin1String("0AND")));
            EXPECT_EQ(k->mitSummen, f.mitSummen);
            EXPECT_EQ(k->verprobung, f.verprobung);
            EXPECT_EQ(k->mahnen, f.mahnen);
            ASSERT_GE(k->definition.einträge.size(), 6);
            const Verteilungseintrag& s = k->definition.einträge.first();
            EXPECT_EQ(s.art, QStringLiteral("Summen"));
            EXPECT_EQ(s.beschriftung, QStringLiteral("Rechnungssummen"));
            EXPECT_EQ(s.übersichtsspalten.size() >= 5, true);
            EXPECT_EQ(k->definition.einträge.last().art == QLatin1String("Zeit zwischen"),
                QString::fromUtf8(f.bezeichnung).contains(QLatin1String("AMBO"))
                    || QString::fromUtf8(f.bezeichnung).contains(QLatin1String("ambulante OP")));
        }
    }
    Auswertungsumgebung u = umgebung();
    u.fallModus = false;
    const auto k = KategorieAuswerten(QStringLiteral("Fälle mit Rechnung (Anlass 03)"), QStringLiteral("X"), u);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->bedingung.startsWith(QLatin1String("WHERE AnzahlAufnahmen > 0")));
    EXPECT_EQ(
        k->definition.einträge.first().übersichtsspalten.at(4).first, QStringLiteral("SegmentReferenzangabenReha"));
}

namespace
{

/// Rows keyed by position 3, tagged by position 1 so that the store they came from shows.
QList<Fallzeile> speicherzeilen(const QString& herkunft, const QStringList& schlüssel)
{
    QList<Fallzeile> zeilen;
    for (const QString& s : schlüssel) {
        Fallzeile z(5);
        z[1] = Variant(herkunft);
        z[3] = s == QLatin1String("<null>") ? Variant::null() : Variant(s);
        zeilen << z;
    }
    return zeilen;
}

QStringList beschriftet(const QList<Fallzeile>& zeilen)
{
    QStringList t;
    for (const Fallzeile& z : zeilen)
        t << z[1].asString() + QLatin1Char(':') + (z[3].isString() ? z[3].asString() : QStringLiteral("<null>"));
    return t;
}

} // namespace

TEST(Zwischenspeicher, VerknuepfungenDerZeilen)
{
    struct Fall
    {
        QStringList a, b;
        const char* verknüpfung;
        QStringList erwartet;
    };
    const QStringList abc {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList bcd {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const Fall fälle[] = {
        // "und" and "und nicht" answer the second store's rows: b with a, b without a.
        {abc, bcd, "und", {"b:B", "b:C"}},
        {abc, bcd, "und nicht", {"b:D"}},
        {abc, bcd, "oder", {"a:A", "a:B", "a:C", "b:B", "b:C", "b:D"}},
        {abc, bcd, "xor", {}},
        // Keys compare without case, in ascending order; of two rows with one key the later counts.
        {{"x"}, {"D", "X", "c", "x"}, "und", {"b:x"}},
        {{"x"}, {"D", "X", "c", "x"}, "und nicht", {"b:c", "b:D"}},
        // Rows without a key all share the key "".
        {{"", "E"}, {"<null>", "F"}, "und", {"b:<null>"}},
        // An emptied store: "und" keeps nothing, "und nicht" every row of the second store.
        {{}, bcd, "und", {}},
        {{}, bcd, "und nicht", {"b:B", "b:C", "b:D"}},
    };
    for (const Fall& f : fälle) {
        const auto ergebnis = SpeicherVerknüpfen(speicherzeilen(QStringLiteral("a"), f.a),
            speicherzeilen(QStringLiteral("b"), f.b),
            QString::fromUtf8(f.verknüpfung));
        EXPECT_EQ(beschriftet(ergebnis), f.erwartet) << f.verknüpfung << " " << f.b.join(',').toStdString();
    }
    EXPECT_EQ(Verknüpfungsname(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("und nicht")),
        QStringLiteral("Zusammenführung von Speicher 1 und 2 mit Verknüpfung 'und nicht'"));
    QString v = QStringLiteral("und");
    QStringList folge;
    for (int i = 0; i < 4; ++i)
        folge << (v = NächsteVerknüpfung(v));
    EXPECT_EQ(folge, QStringList({"oder", "und nicht", "und", "oder"}));
    EXPECT_EQ(NächsteVerknüpfung(QStringLiteral("sonst")), QStringLiteral("sonst"));
}

TEST(Zwischenspeicher, FuenfzehnSpeicherMitEigenerKopie)
{
    Zwischenspeicherliste liste;
    QList<Fallzeile> zeilen = speicherzeilen(QStringLiteral("a"), {QStringLiteral("A")});
    liste.setzen(15, QStringLiteral("letzter"), zeilen);
    zeilen.clear();
    EXPECT_TRUE(liste.speicher(15).gefüllt());
    EXPECT_EQ(liste.speicher(15).name, QStringLiteral("letzter"));
    liste.setzen(16, QStringLiteral("zu weit"), speicherzeilen(QStringLiteral("a"), {QStringLiteral("A")}));
    EXPECT_FALSE(liste.speicher(16).gefüllt());
    EXPECT_FALSE(liste.speicher(0).gefüllt());
    liste.leeren(15);
    EXPECT_FALSE(liste.speicher(15).gefüllt());
    EXPECT_TRUE(liste.speicher(15).name.isEmpty());
}

TEST(Mahnung, FreitextInZeilenVonSiebzigZeichen)
{
    struct Fall
    {
        int länge;
        QList<int> stücke;
    };
    for (const Fall& f :
        {Fall {150, {70, 70, 10}}, Fall {140, {70, 70}}, Fall {70, {70}}, Fall {1, {1}}, Fall {0, {}}}) {
        const QStringList zeilen = kosten::MahnzeilenAusText(QString(f.länge, QLatin1Char('x')));
        QList<int> längen;
        for (const QString& z : zeilen)
            längen << int(z.size());
        EXPECT_EQ(längen, f.stücke) << f.länge;
    }
    // Line breaks stay inside the pieces.
    EXPECT_EQ(kosten::MahnzeilenAusText(QStringLiteral("a\r\nb")), QStringList({"a\r\nb"}));
}

TEST(RTFInZeilen, AbsaetzeFettUndSpaltenbreiten)
{
    namespace D = framework::dialog::kalVORITesDialog;
    const QString kopf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}{\\colortbl ;\\red0\\green0\\blue0;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}}{\\*\\generator "
        "Msftedit;}\\viewkind4\\uc1\\pard\\f0\\fs17 ");
    const QString a70(70, QLatin1Char('a'));
    struct Fall
    {
        const char* name;
        QString körper;
        QList<std::pair<bool, QString>> zeilen;
    };
    const Fall fälle[] = {
        {"eine Zeile", QStringLiteral("Hallo Welt\\par\r\n"), {{false, QStringLiteral("Hallo Welt")}}},
        {"ein fettes Wort macht den Absatz fett",
            QStringLiteral("Ein \\b fettes\\b0  Wort\\par\r\nnormal\\par\r\n"),
            {{true, QStringLiteral("Ein fettes Wort")}, {false, QStringLiteral("normal")}}},
        {"150 Zeichen in drei Zeilen",
            a70 + a70 + QStringLiteral("bbbbbbbbbb\\par "),
            {{false, a70}, {false, a70}, {false, QStringLiteral("bbbbbbbbbb")}}},
        {"140 Zeichen in zwei Zeilen", a70 + a70 + QStringLiteral("\\par "), {{false, a70}, {false, a70}}},
        {"Leerzeichen nach 70 Zeichen", a70 + QStringLiteral("     \\par "), {{false, a70}}},
        {"leerer Absatz dazwischen",
            QStringLiteral("eins\\par\r\n\\par\r\nzwei\\par\r\n\\par\r\n\\par\r\n"),
            {{false, QStringLiteral("eins")}, {false, QString()}, {false, QStringLiteral("zwei")}}},
        {"Umlaut als Escape und Unicode",
            QStringLiteral("Gr\\'fc\\'dfe \\u8364?\\par "),
            {{false, QStringLiteral("Grüße €")}}},
        {"Klammern und Rückstrich", QStringLiteral("\\{a\\}\\\\b\\par "), {{false, QStringLiteral("{a}\\b")}}},
        {"verborgene Gruppe", QStringLiteral("x{\\*\\unbekannt geheim}y\\par "), {{false, QStringLiteral("xy")}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const QList<D::RTFZeile> z = D::RTFQuelleInZeilen(kopf + f.körper + QStringLiteral("}"), {70});
        ASSERT_EQ(z.size(), f.zeilen.size());
        for (qsizetype i = 0; i < z.size(); ++i) {
            EXPECT_EQ(z[i].fett, f.zeilen[i].first) << i;
            ASSERT_EQ(z[i].spalten.size(), 1);
            EXPECT_EQ(z[i].spalten[0], f.zeilen[i].second) << i;
        }
    }
    // Two columns: the second takes what the first leaves.
    const auto zwei = D::RTFQuelleInZeilen(kopf + QStringLiteral("abcdefgh\\par }"), {3, 4});
    ASSERT_EQ(zwei.size(), 2);
    EXPECT_EQ(zwei[0].spalten, (QStringList {QStringLiteral("abc"), QStringLiteral("defg")}));
    EXPECT_EQ(zwei[1].spalten, (QStringList {QStringLiteral("h"), QString()}));
}

TEST(AmboSummen, GebuehrenJeStandortVertragUndArzt)
{
    AmboNachricht neu;
    neu.rechnungsNr = QStringLiteral("R1");
    neu.standort = QStringLiteral("Standort A");
    neu.vertrag = QStringLiteral("V1");
    neu.team = {QStringLiteral("T1"), QStringLiteral("T1")};
    neu.entgeltart = {QStringLiteral("01442"), QStringLiteral("01442")};
    neu.anzahl = {QStringLiteral("3"), QStringLiteral("1")};
    neu.betrag = {QStringLiteral("2,50"), QStringLiteral("2.50")};
    // An older message of the same invoice number does not count.
    AmboNachricht alt = neu;
    alt.anzahl = {QStringLiteral("9"), QStringLiteral("9")};
    AmboNachricht andere = neu;
    andere.rechnungsNr = QStringLiteral("R2");
    andere.team = {QStringLiteral("T2")};
    andere.entgeltart = {QStringLiteral("01442")};
    andere.anzahl = {QStringLiteral("1")};
    andere.betrag = {QStringLiteral("10")};
    const auto z = AmboSummen({neu, alt, andere}, false);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0],
        (QStringList {QStringLiteral("01442"),
            QStringLiteral("4"),
            QStringLiteral("10,00"),
            QStringLiteral("T1"),
            QStringLiteral("V1"),
            QStringLiteral("Standort A")}));
    EXPECT_EQ(z[1][1], QStringLiteral("1"));
    EXPECT_EQ(z[1][2], QStringLiteral("10,00"));
}

TEST(AmboSummen, SachkostenMitErlaeuterung)
{
    AmboNachricht n;
    n.rechnungsNr = QStringLiteral("R1");
    n.entgeltart = {QStringLiteral("99090020"), QStringLiteral("99090020"), QStringLiteral("12345")};
    n.team = {QString(), QString(), QString()};
    n.anzahl = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")};
    n.betrag = {QStringLiteral("5,00"), QStringLiteral("5,00"), QStringLiteral("1,25")};
    n.erläuterung = {QString(), QString(), QString()};
    // Each fee ending in 90020 takes the next single payment of its amount.
    n.einzelErläuterung = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")};
    n.einzelBetrag = {QStringLiteral("5,00"), QStringLiteral("7,00"), QStringLiteral("5,00")};
    const auto z = AmboSummen({n}, true, [](const QString& c) { return QStringLiteral("Text ") + c; });
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].mid(0, 5),
        (QStringList {QStringLiteral("12345"),
            QStringLiteral("50"),
            QStringLiteral("Text 50"),
            QStringLiteral("2"),
            QStringLiteral("2,50")}));
    EXPECT_EQ(z[1][1], QStringLiteral("E1"));
    EXPECT_EQ(z[2][1], QStringLiteral("E3"));
}

TEST(AmboSummen, QuartalAusZugangstag)
{
    const std::pair<const char*, const char*> fälle[]
        = {{"20240815", "20243"}, {"20240101", "20241"}, {"20241231", "20244"}, {"2024081", ""}, {"20241315", ""}};
    for (const auto& [tag, quartal] : fälle)
        EXPECT_EQ(QuartalAusJJJJMMTT(QString::fromLatin1(tag)), QString::fromLatin1(quartal)) << tag;
}

TEST(KostenListen, AusschnittBisZumEnde)
{
    QList<qint32> liste;
    for (qint32 i = 1; i <= 450; ++i)
        liste << i;
    const QList<qint32> rest = ListenAusschnitt(liste, 401, 200);
    ASSERT_EQ(rest.size(), 50);
    EXPECT_EQ(rest.first(), 401);
    EXPECT_EQ(rest.last(), 450);
    EXPECT_EQ(ListenAusschnitt(liste, 1, 200).size(), 200);
    EXPECT_TRUE(ListenAusschnitt(liste, 451, 10).isEmpty());
}
