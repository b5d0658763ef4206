// SPDX-License-Identifier: GPL-3.0-or-later
#include "eln_fixture.h"
#include "framework/message/pruef_fehler.h"

namespace elntest
{

// Checks the parts below the form's surface: the side a message type belongs to, the layout and
// filling of the error grid, the editing of attachments, and what is gathered when the form is
// read. The first case needs just the module; the others open the form on a demo message, because
// the module and the form work on the same grids. Lists of values are counted from 1 with a null
// at index 0, so an upper bound of 2 means two entries.
TEST(Nachricht105, SeiteDerNachrichtentypen)
{
    eln::KALVORITesDialogNachricht105 modul;
    // The suffixes -R and -L do not change the side of SLGA. An unknown type gives an empty text,
    // and so does "slga", since the comparison respects case.
    const std::pair<const char*, const char*> fälle[] = {{"SLGA", "KH"},
        {"SLGA-R", "KH"},
        {"SLGA-L", "KH"},
        {"SLLA", "KH"},
        {"SLZA", "KK"},
        {"FEHL105", "FEHL"},
        {"FEHL", "FEHL"},
        {"ELNABR", ""},
        {"slga", ""}};
    for (const auto& [kennung, seite] : fälle)
        EXPECT_EQ(modul.NachrichtenTypSeite(QString::fromUtf8(kennung)), QString::fromUtf8(seite)) << kennung;
    // An array holding just the null at index 0 is the empty list: its upper bound is 0.
    EXPECT_EQ(modul.FehlerPositionKKLesen(), Variant(SafeArray::of({Variant::null()})));
}

/// The error grid is laid out with the fixed numbering column "Nr", the columns of a pre-check
/// error and the details of the procedure, and one empty data row.
TEST_F(ElnAbr, FehlerGridMitNummernspalteUndDenSpaltenDesVerfahrens)
{
    öffnen(demoNachricht());
    // Extra rows and an old text are put in first, so the checks show that the initialisation
    // clears a used grid and does not merely set up a fresh one.
    ui->grdFehler->setRows(5);
    ui->grdFehler->setTextMatrix(3, 1, QStringLiteral("ALT"));
    form->modul.FehlerGridInitialisieren(ui->grdFehler);
    const QStringList titel {QStringLiteral("Nr"),
        QStringLiteral("Typ"),
        QStringLiteral("Pos."),
        QStringLiteral("Feld"),
        QStringLiteral("Text"),
        QStringLiteral("Code"),
        QStringLiteral("Datei"),
        QStringLiteral("Datum"),
        QStringLiteral("Zeit"),
        QStringLiteral("Datei-Absender"),
        QStringLiteral("Datei-Nummer"),
        QStringLiteral("Nachricht-Gruppe-Nummer"),
        QStringLiteral("Nachricht"),
        QStringLiteral("DateiNr.")};
    // The sizes must agree before the loop, which uses the same index for the titles and the grid
    // columns.
    ASSERT_EQ(ui->grdFehler->Cols(), titel.size());
    for (int spalte = 0; spalte < titel.size(); ++spalte)
        EXPECT_EQ(ui->grdFehler->TextMatrix(0, spalte), titel.at(spalte)) << spalte;
    EXPECT_EQ(ui->grdFehler->FixedCols(), 1);
    // Two rows are the heading and one empty data row.
    ASSERT_EQ(ui->grdFehler->Rows(), 2);
    for (int spalte = 0; spalte < titel.size(); ++spalte)
        EXPECT_TRUE(ui->grdFehler->TextMatrix(1, spalte).isEmpty()) << spalte;
}

TEST_F(ElnAbr, PrüffehlerMitGekürztemText)
{
    öffnen(demoNachricht());
    // 90 characters are more than the text column takes; 70 of them must remain.
    const QString lang(90, QLatin1Char('x'));
    Variant liste(SafeArray::of({Variant::null()}));
    // Type, position, field, text and code go to columns 1 to 5, and the details follow from
    // column 6. The fifth detail, "7", therefore stands in column 10.
    liste.array().append(framework::message::PrüfFehler(QStringLiteral("ABU"),
        2,
        3,
        lang,
        QStringLiteral("F17"),
        {QStringLiteral("D.XML"),
            QStringLiteral("20260301"),
            QStringLiteral("1015"),
            QStringLiteral("260100013"),
            QStringLiteral("7"),
            QStringLiteral("x")}));
    form->modul.PrüfFehlerÜbernehmen(liste);
    // Still two rows: the first error fills the empty data row instead of being added below it.
    ASSERT_EQ(ui->grdFehler->Rows(), 2);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("ABU"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 3), QStringLiteral("3"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 4), lang.left(70));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 5), QStringLiteral("F17"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 10), QStringLiteral("7"));
    // The sixth detail, "x", is not carried over, so column 11 stays empty.
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 11), QString());
}

TEST_F(ElnAbr, AnhängeBearbeiten)
{
    öffnen(demoNachricht());
    // Attachments are edited in a message opened for a change.
    V::ModusÄndernSetzen();
    // Nothing entered: nothing changes.
    ui->cmdÜbernehmen->click();
    EXPECT_EQ(form->Anhänge().asArray().upperBound(), 2);
    // A row opened by a double click takes the new id and the chosen content type.
    ui->grdABR->setRow(2);
    ui->grdABR->DblClick();
    EXPECT_EQ(ui->txtABR_1->Text(), QStringLiteral("LN-2026-0002"));
    EXPECT_EQ(ui->txtABR_2->Text(), QStringLiteral("XML"));
    EXPECT_EQ(ui->cmbABR_1->Text(), QStringLiteral("02; XML-Dokument"));
    ui->txtABR_1->setText(QStringLiteral("LN-2026-0002b"));
    // Entry 0 is the empty choice, so index 3 is the third real entry, stored in the grid by its
    // key "03".
    ui->cmbABR_0->setListIndex(3);
    ui->cmdÜbernehmen->click();
    EXPECT_EQ(ui->grdABR->TextMatrix(2, 1), QStringLiteral("LN-2026-0002b"));
    EXPECT_EQ(ui->grdABR->TextMatrix(2, 3), QStringLiteral("03"));
    // Taking the row over puts the selection back to entry 0, so the next input does not start
    // with the old choice.
    EXPECT_EQ(ui->cmbABR_0->ListIndex(), 0);
    // A file chosen in the search: its content and kind.
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("nachweis.pdf")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("%PDF-1.4 Nachweis");
    // The file has to be closed before the form reads it, or its content might still sit in the
    // write buffer.
    datei.close();
    // The form is given the path with backslashes, while Qt builds it with forward slashes.
    form->AnhangAnhängenAufrufen(datei.fileName().replace(QLatin1Char('/'), QLatin1Char('\\')));
    EXPECT_EQ(ui->txtABR_2->Text(), QStringLiteral("PDF"));
    ui->cmdÜbernehmen->click();
    // The changed row is no longer being edited, so this attachment is added as the third and does
    // not replace the second.
    ASSERT_EQ(form->Anhänge().asArray().upperBound(), 3);
    EXPECT_EQ(platform::automation::toText(form->Anhänge().asArray().at(3).asArray().at(2)),
        QStringLiteral("%PDF-1.4 Nachweis"));
    // Deleting the chosen one; an entry without any value is not written.
    ui->grdABR->setRow(1);
    ui->grdABR->Click();
    ui->cmdLöschen->click();
    // The second attachment has moved up into row 1, which shows that the first one was removed.
    EXPECT_EQ(ui->grdABR->TextMatrix(1, 1), QStringLiteral("LN-2026-0002b"));
    QFile leer(ordner.filePath(QStringLiteral("leer.xml")));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.close();
    form->AnhangAnhängenAufrufen(leer.fileName().replace(QLatin1Char('/'), QLatin1Char('\\')));
    ui->cmdÜbernehmen->click();
    // Three entries less the deleted one, plus the one from the empty file, make three again.
    ASSERT_EQ(form->Anhänge().asArray().upperBound(), 3);
    // All three identifiers are emptied, so that reading the form has no reason to produce a DOK
    // segment.
    ui->txtDokID_0->setText(QString());
    ui->txtDokID_1->setText(QString());
    ui->txtDokID_2->setText(QString());
    const Variant segmente = form->FormfelderAuslesen();
    QStringList tags;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i)
        tags << platform::automation::toText(segmente.asArray().at(i).asArray().at(0));
    // The attachment list has three entries but just two elnABU segments appear, as the one from
    // the empty file is left out.
    EXPECT_EQ(tags, QStringList({"elnHDR", "elnABR", "elnABU", "elnABU"})) << "no DOK without identifiers";
}

// An error row is kept when one of its first five columns (type, position, field, text, code)
// holds a value; one with only the file columns filled is dropped when the form is read.
TEST_F(ElnAbr, FehlerzeileOhneDieErstenFuenfSpaltenEntfaellt)
{
    öffnen(demoNachricht());
    V::ModusÄndernSetzen();
    auto* g = ui->grdFehler;
    // One heading row and two data rows: row 1 gets the file columns alone, row 2 a text alone.
    g->setRows(3);
    for (int c = 1; c < g->Cols(); ++c) {
        g->setTextMatrix(1, c, QString());
        g->setTextMatrix(2, c, QString());
    }
    for (int c = 6; c <= 12 && c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QStringLiteral("D") + QString::number(c));
    g->setTextMatrix(2, 4, QStringLiteral("Text fehlt"));
    // The errors are picked up from the shared header that this call fills, so its return value is
    // not needed here.
    form->FormfelderAuslesen();
    const Variant fehler = framework::message::KALVORITesDialogNachricht::Kopf.Fehler;
    ASSERT_TRUE(fehler.isArray());
    ASSERT_EQ(fehler.asArray().upperBound(), 1);
    // The kept row moves up to entry 1. Its text is element 5, though it stood in grid column 4,
    // so the two countings differ by one.
    EXPECT_EQ(framework::message::ElementText(fehler.asArray().at(1), 5), QStringLiteral("Text fehlt"));
}

} // namespace elntest
