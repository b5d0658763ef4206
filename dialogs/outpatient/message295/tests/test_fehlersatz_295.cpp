// SPDX-License-Identifier: GPL-3.0-or-later
// The error record and the collective invoice.
#include "fixture_295.h"

namespace test295
{

class Fehlersatz295 : public Test295<Fehlersatz>
{
};

TEST_F(Fehlersatz295, KassenfehlerRechnungsdatenUndEigeneFehler)
{
    const qint32 nr = demo295("FEH1405");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(form->windowTitle().left(8), QStringLiteral("Rechnr.:"));
    auto* kk = grid(QStringLiteral("grdFehlerKK"));
    ASSERT_EQ(kk->Rows(), 3);
    EXPECT_EQ(kk->TextMatrix(1, 0), QStringLiteral("INV"));
    EXPECT_EQ(kk->TextMatrix(1, 11), QStringLiteral("1"));
    EXPECT_EQ(grid(QStringLiteral("grdRGD"))->Rows(), 3);
    EXPECT_EQ(grid(QStringLiteral("grdFehler"))->TextMatrix(1, 3), QStringLiteral("Rechnungsnummer doppelt"));
    const Variant vorher = gespeichert(nr);
    const Variant s = f().FormfelderAuslesen();
    EXPECT_EQ(tags(s), (QStringList {"IVK", "IBH", "INF", "INV", "DIA", "ABR", "RGI", "RGD", "RGD", "FHL", "FHL"}));
    EXPECT_EQ(texte(segment(s, QStringLiteral("FHL"), 2)), texte(segment(vorher, QStringLiteral("FHL"), 2)));
    EXPECT_EQ(N::Kopf.Fehler.asArray().upperBound(), 1);
    // The error lines marked from an insurer error: the page of the insurer grid.
    const Variant fhl = f().SteuerElementeSegment(QStringLiteral("FHL"));
    EXPECT_EQ(platform::automation::toLong(fhl.asArray().at(0).asArray().at(1)), f().Seite(QStringLiteral("FehlerKK")));
    ändernUndSpeichern();
    EXPECT_EQ(tags(gespeichert(nr)), tags(vorher)) << meldungen.join('|').toStdString();
    EXPECT_EQ(gelesen(nr, "Fehler").asArray().upperBound(), 1);
}

TEST_F(Fehlersatz295, LeistungserbringerVorZahnarzt)
{
    öffnen(0);
    V::ModusAnlegenSetzen();
    f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"))->setValue(6); // FH140L: kind 2
    setzen(QStringLiteral("txtIBL"), 0, QStringLiteral("260100013"));
    setzen(QStringLiteral("txtIBZ"), 1, QStringLiteral("123456"));
    const Variant s = f().FormfelderAuslesen();
    const QStringList t = tags(s);
    EXPECT_LT(t.indexOf(QStringLiteral("IBL")), t.indexOf(QStringLiteral("IBZ"))) << t.join(' ').toStdString();
    EXPECT_EQ(f().SteuerElementeSegment(QStringLiteral("RGD")).asArray().upperBound(), 0);
}

class Sammel295 : public Test295<Sammel>
{
};

TEST_F(Sammel295, SammelrechnungGleichInJederVersion)
{
    const qint32 nr = demo295("RGS73B");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_TRUE(f().s<QWidget>(QStringLiteral("cmdKartenLeser"))->isHidden());
    const Variant s = f().FormfelderAuslesen();
    EXPECT_EQ(tags(s), (QStringList {"IVK", "RGI", "RGD", "RGD", "RGD"}));
    V::ModusÄndernSetzen();
    auto* version = f().s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"));
    for (int position : {4, 10, 47}) {
        version->setValue(position);
        EXPECT_EQ(tags(f().FormfelderAuslesen()), tags(s)) << position;
    }
    version->setValue(1);
    ändernUndSpeichern();
    EXPECT_EQ(tags(gespeichert(nr)), tags(s)) << meldungen.join('|').toStdString();
}

TEST_F(Sammel295, NurVerarbeitungskennzeichenGibtNichts)
{
    öffnen(0);
    setzen(QStringLiteral("txtLaufendeNummer"), -1, QString());
    setzen(QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("10"));
    EXPECT_EQ(f().FormfelderAuslesen().asArray().upperBound(), 0);
}

} // namespace test295
