// SPDX-License-Identifier: GPL-3.0-or-later
// The character codes: the table logic, and the form through its own controls against the
// stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/zeichencode/frm_dialog.h"
#include "dialogs/administration/zeichencode/zeichencode_logik.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/automation/byte_text.h"

#include <QMouseEvent>
#include <QTest>

namespace V = framework::dialog::kalVORITesVorgabe;
using namespace zeichencode;

using Zeichencode = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

// The reverse table is indexed by the target: 'A' (65) now comes from code 97, so rück[65] is 97.
// The positions named below count from 1, the indices from 0. Swapping a cell with itself must
// keep the tables inverse too.
TEST(ZeichencodeTabelle, ZiehenVon65Auf97TauschtUndHältDieRücktabelleInvers)
{
    QString tabelle = Identität();
    QString rück = Identität();
    ZeichenTauschen(tabelle, rück, 97, 65);
    EXPECT_EQ(tabelle[65], QLatin1Char('a'));
    EXPECT_EQ(tabelle[97], QLatin1Char('A'));
    // Position 66 holds code 97, position 98 code 65.
    EXPECT_EQ(Code(rück[65]), 97);
    EXPECT_EQ(Code(rück[97]), 65);
    EXPECT_EQ(rück, RückTabelle(tabelle));
    ZeichenTauschen(tabelle, rück, 5, 5);
    EXPECT_EQ(rück, RückTabelle(tabelle));
}

// With two codes on one target the higher code wins, here 66 over 65. A target that no code yields
// gets a blank in the reverse table.
TEST(ZeichencodeTabelle, RücktabelleOhnePermutation)
{
    QString tabelle = Identität();
    tabelle[66] = QLatin1Char('A'); // 65 and 66 both translate to 'A', nothing to 'B'
    const QString rück = RückTabelle(tabelle);
    EXPECT_EQ(Code(rück[65]), 66);
    EXPECT_EQ(rück[66], QLatin1Char(' '));
}

TEST(ZeichencodeTabelle, NamenUndTrefferprüfung)
{
    // The samples lie at the edges of the ranges: first and last control codes below and above
    // 127, DEL itself, then the first code after them and an umlaut.
    const struct
    {
        int code;
        const char* name;
    } namen[]
        = {{0, "NUL"}, {31, "IS1"}, {65, "A"}, {127, "DEL"}, {128, "PAD"}, {159, "APC"}, {160, "NBSP"}, {228, "ä"}};
    for (const auto& n : namen)
        EXPECT_EQ(ZeichenName(n.code), QString::fromUtf8(n.name)) << n.code;
    // Four starts in a 40 × 40 area: x = 15 lies between 10 and 20, so column 1, and y = 25 gives
    // row 2. The last column reaches from 30 to the edge, so 35 still hits column 3, while 41 is
    // outside and gives 0.
    const std::vector<int> pos {0, 10, 20, 30};
    EXPECT_EQ(ZelleAnPosition(pos, pos, 40, 40, 15, 25).spalte, 1);
    EXPECT_EQ(ZelleAnPosition(pos, pos, 40, 40, 15, 25).zeile, 2);
    EXPECT_EQ(ZelleAnPosition(pos, pos, 40, 40, 35, 5).spalte, 3);
    EXPECT_EQ(ZelleAnPosition(pos, pos, 40, 40, 41, 5).spalte, 0);
}

// The order matters: the swap is made first, then a save is refused, then the same entry is saved
// under another Kennung. So the table checked at the end has also come through the refusal.
TEST_F(Zeichencode, NeuerZeichencodeZiehenUndSpeichern)
{
    starten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    platform::ui::Grid* g = ui->grdZeichentabelle;
    // A new code starts as the identity: row 5, column 2 is code 65.
    EXPECT_EQ(g->TextMatrix(5, 2), QStringLiteral("A"));
    ui->tabZeichencode->setCurrentIndex(1);
    form->show();
    QWidget* vp = g->viewport();
    // Centre of a cell in viewport pixels: grid units divided by 15, less the viewport's offset
    // within the grid, which the form's event filter adds again.
    auto mitte = [&](int zeile, int spalte) {
        return QPoint((g->ColPos(spalte) + g->ColWidth(spalte) / 2) / 15,
                   (g->RowPos(zeile) + g->RowHeight(zeile) / 2) / 15)
            - vp->pos();
    };
    QTest::mousePress(vp, Qt::LeftButton, {}, mitte(5, 2));
    // A move has no button of its own, so it carries NoButton and reports the left one as held.
    QMouseEvent bewegt(QEvent::MouseMove, mitte(7, 2), vp->mapToGlobal(mitte(7, 2)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(vp, &bewegt);
    // Row 7, column 2 is code 6 * 16 + 1 = 97, so this drops 65 onto 97.
    QTest::mouseRelease(vp, Qt::LeftButton, {}, mitte(7, 2));
    EXPECT_EQ(g->TextMatrix(5, 2), QStringLiteral("a"));
    EXPECT_EQ(g->TextMatrix(7, 2), QStringLiteral("A"));
    // Dropped onto itself: nothing changes.
    QTest::mousePress(vp, Qt::LeftButton, {}, mitte(3, 3));
    // Row 3, column 3 is code 34, the quotation mark, which must still show itself.
    QTest::mouseRelease(vp, Qt::LeftButton, {}, mitte(3, 3));
    EXPECT_EQ(g->TextMatrix(3, 3), QStringLiteral("\""));

    // Typed in lower case on purpose: the check compares in upper case and has to find the
    // existing GROSSKLEIN.
    ui->txtKennung->setText(QStringLiteral("grossklein"));
    ui->txtBezeichnung->setText(QStringLiteral("Doppelt"));
    meldungen.clear();
    // The save's question answered Yes, the refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    // Only the Kennung is replaced; the swapped table and the Bezeichnung stay in the form after
    // the refusal. The record is then found in upper case.
    ui->txtKennung->setText(QStringLiteral("tausch"));
    speichern();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Kennung\" FROM \"Zeichencode\" WHERE \"Bezeichnung\" = 'Doppelt'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("TAUSCH"));
    EXPECT_EQ(form->Rücktabelle(), RückTabelle(form->Tabelle()));
    EXPECT_EQ(Code(form->Rücktabelle()[65]), 97);
    bild(QStringLiteral("zeichencode"));
}

// The form lets this user open the record and switch to change mode; the refusal comes only with
// the save. The second message must be the server's error, and the count of 0 shows that nothing
// was written.
TEST_F(Zeichencode, OhneRechtVerweigertDerServerDasSpeichern)
{
    starten(QStringLiteral("Service"));
    // Choosing the entry loads the record, which the filled Bezeichnung proves before the change
    // begins.
    ui->comKennung->setListIndex(0);
    EXPECT_FALSE(ui->txtBezeichnung->Text().isEmpty());
    knopf(QStringLiteral("Ändern"));
    ui->txtBezeichnung->setText(QStringLiteral("Geändert"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    QSqlQuery q = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Zeichencode\" WHERE \"Bezeichnung\" = 'Geändert'"));
    EXPECT_EQ(q.value(0).toInt(), 0);
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Fehler -90000: Keine Berechtigung, Zeichencode zu ändern."));
}
