// SPDX-License-Identifier: GPL-3.0-or-later
// The provider text routines: the fixed tables, the special-tariff rule, the catalogue look-ups
// and the hospital description against the stand-in in this process.
#include "dialogs/partners/leistungserbringer/combit_satz.h"
#include "dialogs/partners/leistungserbringer/leistungserbringer_allg.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace D = framework::dialog::kalVORITesDialog;
namespace L = LeistungserbringerAllg;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(LeistungserbringerTexte, Rechnungsarten)
{
    const struct
    {
        const char* code;
        bool nurText;
        const char* text;
    } fälle[] = {{"4", true, "Rechnungsart unbekannt!"},
        {"4", false, "4"},
        {"1", false, "1;  Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer"},
        {"1", true, "Abrechnung von Leistungserbringer und Zahlung an IK Leistungserbringer"},
        {"0", true, "Rechnung bereits bezahlt (z.B. durch eine Clearingstelle)"},
        {"7", true, "Abrechnung über Abrechnungsstelle und Zahlung an IK Abrechnungsstelle (incl. Zahlungsatz)"},
        {" 1", true, "Rechnungsart unbekannt!"},
        {"", false, ""}};
    for (const auto& f : fälle)
        EXPECT_EQ(L::RechnungsArtText(QString::fromUtf8(f.code), f.nurText), QString::fromUtf8(f.text)) << f.code;
}

TEST(LeistungserbringerTexte, Sondertarife)
{
    const QString sonder
        = QStringLiteral("Sondertarifvereinbarungen zwischen Leistungserbringer(n) und Kostenträger(n)");
    const QString unbekannt = QStringLiteral("Sondertarif unbekannt!");
    const std::pair<const char*, QString> fälle[] = {{"000", QStringLiteral("ohne Besonderheiten")},
        {"099", QStringLiteral("Leistung ohne Vertragspreis und daher Abrechnung nach genehmigtem Kostenvoranschlag")},
        {"150", sonder},
        {"100", sonder},
        {"999", sonder},
        {"001", unbekannt},
        {"098", unbekannt},
        // Compared as numbers: short, long and non-digit codes are no special agreements.
        {"5", unbekannt},
        {"1000", unbekannt},
        {"12a", unbekannt},
        {"+50", unbekannt},
        {"", unbekannt}};
    for (const auto& [code, text] : fälle)
        EXPECT_EQ(L::SondertarifText(QString::fromUtf8(code), true), text) << code;
    EXPECT_EQ(L::SondertarifText(QStringLiteral("150")), QStringLiteral("150;  ") + sonder);
    EXPECT_EQ(L::SondertarifText(QStringLiteral("5")), QStringLiteral("5"));
}

TEST(LeistungserbringerTexte, CombitSatz)
{
    const QStringList& spalten = L::CombitSpalten();
    ASSERT_EQ(spalten.size(), 75);
    EXPECT_EQ(spalten.first(), QStringLiteral("KUNDENNR"));
    EXPECT_EQ(spalten[4], QStringLiteral("BRANCHE SGB_V"));
    EXPECT_EQ(spalten[13], QStringLiteral("GROESSE"));
    EXPECT_EQ(spalten.last(), QStringLiteral("GROUPID"));

    L::CombitFelder f;
    f.kennung = QStringLiteral("330100017; Sanitätshaus Nord");
    f.hinweis = QStringLiteral("Orthopädie \"Schmidt\"");
    f.kvBezirk = QStringLiteral("02; Hamburg");
    f.ansprechpartner302 = QStringLiteral("Frau Kurz");
    f.ansprechpartnerFax302 = QStringLiteral("040 11");
    f.straße = QStringLiteral("Weg 1");
    f.plz = QStringLiteral("20095");
    f.ort = QStringLiteral("Hamburg");
    f.telefon = QStringLiteral("040 10");
    const QStringList w = L::CombitWerte(f);
    ASSERT_EQ(w.size(), 75);
    const std::pair<int, QString> gesetzt[] = {{3, f.hinweis},
        {4, QStringLiteral("330100017")},
        {5, QStringLiteral("105/302")},
        {7, QStringLiteral("via RZ")},
        {16, f.hinweis},
        {17, f.hinweis},
        {20, QString()},
        {21, f.kvBezirk},
        {23, f.ansprechpartner302},
        {25, QStringLiteral("Abrechnung")},
        {29, f.straße},
        {30, f.plz},
        {31, f.ort},
        {34, f.telefon},
        {37, f.ansprechpartnerFax302}};
    int belegt = 0;
    for (const auto& [spalte, wert] : gesetzt) {
        EXPECT_EQ(w[spalte - 1], wert) << spalte;
        belegt += wert.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const QString& s) { return !s.isEmpty(); }), belegt);

    EXPECT_EQ(L::CombitZeile({QStringLiteral("A"), QStringLiteral("B\"C")}), QStringLiteral("\"A\"\"; \"B\"C\"\"; "));
    const QStringList zeilen = L::CombitText(f).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("\"KUNDENNR\"\"; \"PROJEKTNR\"\"; ")));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral("\"Orthopädie \"Schmidt\"\"\"; ")));
}

namespace
{

class LeistungserbringerServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
    }
    void TearDown() override
    {
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }
    QTemporaryDir m_ordner;
};

} // namespace

TEST_F(LeistungserbringerServer, KatalogTexte)
{
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("11"), true), QStringLiteral("Apotheke"));
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("11")), QStringLiteral("11;  Apotheke"));
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("98"), true), QStringLiteral("Abrechnungscode unbekannt!"));
    EXPECT_EQ(L::AbrechnungsCodeText(QStringLiteral("98")), QStringLiteral("98"));
    // A key with a quote stays one literal.
    EXPECT_EQ(
        L::AbrechnungsCodeText(QStringLiteral("1' OR '1'='1"), true), QStringLiteral("Abrechnungscode unbekannt!"));
    EXPECT_EQ(L::TarifbereichText(QStringLiteral("02"), true), QStringLiteral("Hamburg"));
    EXPECT_EQ(L::TarifbereichText(QStringLiteral("77"), true), QStringLiteral("Tarifbereich unbekannt!"));
}

TEST_F(LeistungserbringerServer, KrankenhausBeschreibung)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"IK\", \"Name\", \"Ort\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
    ASSERT_TRUE(q.next());
    const qint32 nr = q.value(0).toInt();
    const QString ik = q.value(1).toString(), name = q.value(2).toString(), ort = q.value(3).toString();
    const auto b = L::KrankenhausBeschreibung(nr);
    EXPECT_EQ(b[0], ik + QStringLiteral(";  ") + name + QStringLiteral(", ") + ort);
    EXPECT_EQ(b[1], ik);
    EXPECT_EQ(b[2], name + QStringLiteral(", ") + ort);
    const auto keins = L::KrankenhausBeschreibung(987654);
    EXPECT_EQ(keins[0], QStringLiteral("987654"));
    EXPECT_EQ(keins[1], QStringLiteral("987654"));
    EXPECT_TRUE(keins[2].isEmpty());
}
