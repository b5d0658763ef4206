// SPDX-License-Identifier: GPL-3.0-or-later
#include "abrechnung_fixture.h"

#include "dialogs/providers/section302/nachricht_302.h"

namespace abrtest
{

TEST_F(Abrechnung, ÖffnetDieDemonachrichtMitDenBasisdaten)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14B"));
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(form->cNachrichtenKennung, QStringLiteral("SLLA14B"));
    EXPECT_EQ(form->SART, QStringLiteral("B"));
    EXPECT_EQ(form->iVersion, 14);
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100023"));
    EXPECT_EQ(ui->txtNameLeistungserbringer->Text(), QStringLiteral("Physiotherapie am Markt"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Mustermann"));
    EXPECT_EQ(ui->txtNAD_2->Text(), QStringLiteral("19480312"));
    EXPECT_EQ(ui->txtINV_1->Text(), QStringLiteral("10000"));
    EXPECT_TRUE(ui->frmURI->isVisibleTo(form));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("EHI"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 4), QStringLiteral("Positionsnummer unbekannt"));
    auto* b = satz(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Daten Leistungserbringer von Heilmitteln (SLLA14 Typ B)"));
    EXPECT_EQ(b->Positionen()->Rows(), 3);
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 3), QStringLiteral("X0501"));
    EXPECT_EQ(b->text(QStringLiteral("txtInfo_0")), QStringLiteral("Erika; Mustermann"));
    EXPECT_EQ(section302::ErsterAbrechnungsCode, QStringLiteral("22"));
}

TEST_F(Abrechnung, SpeichernSchreibtDieSegmenteUnverändertZurück)
{
    for (const char* variante : {"SLLA06A", "SLLA13A", "SLLA14A", "SLLA16A", "SLLA19A", "SLLA20A", "SLLA06B", "SLLA13B",
             "SLLA14B", "SLLA16B", "SLLA19B", "SLLA20B", "SLLA06D", "SLLA13D", "SLLA14D", "SLLA16D", "SLLA19D", "SLLA20D"}) {
        SCOPED_TRACE(variante);
        const qint32 nr = nachricht(QString::fromUtf8(variante));
        ASSERT_GT(nr, 0);
        const QStringList vorher = alsText(segmente(nr));
        öffnen(nr);
        ändernUndSpeichern();
        EXPECT_EQ(alsText(segmente(nr)).join(QLatin1Char('\n')).toStdString(), vorher.join(QLatin1Char('\n')).toStdString()) << meldungen.join('|').toStdString();
        platform::ui::Unload(form);
        meldungen.clear();
    }
}

} // namespace abrtest
