// SPDX-License-Identifier: GPL-3.0-or-later
// The number ranges through their own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/nummernkreis/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"

namespace V = framework::dialog::kalVORITesVorgabe;

using Nummernkreis = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

// Checks the counter's limits directly and the rest of the dialog through its buttons, with the
// replies to the message boxes queued beforehand. A save asks one question; a refusal adds a
// second message, so the size of meldungen tells whether the save went through. The database is
// read afterwards to confirm what was stored or left alone. The three dialog tests cover creating,
// changing and a start as AUSKUNFT, whose change the server turns down.
TEST(NummernkreisZähler, Bereich)
{
    EXPECT_EQ(frmDialog::Zähler(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(frmDialog::Zähler(QStringLiteral("0")), 0);
    for (const char* falsch : {"2147483648", "-1", "abc", ""})
        EXPECT_FALSE(frmDialog::Zähler(QString::fromUtf8(falsch))) << falsch;
}

TEST_F(Nummernkreis, ZweiterKreisFürDieselbeTabelleWirdVorDemAnlegenAbgewiesen)
{
    starten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const struct
    {
        const char* kennung;
        const char* tabelle;
        const char* zähler;
        const char* meldung;
    } fälle[] = {{"nk1", "Nachricht", "2147483648", "Der Zähler muß zwischen 0 und 2147483647 liegen!"},
        {"nk1", "Nachricht", "100", nullptr},
        {"NK2", " nachricht", "5", "Es existiert bereits ein Nummernkreis zu dieser Tabelle !"},
        {" nk1 ",
            "Fall",
            "5",
            "Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."}};
    // The cases build on each other: the first is refused for its counter and leaves "nk1" free,
    // the second stores it, and the last two collide with that record, once by table and once by
    // identification.
    for (const auto& f : fälle) {
        meldungen.clear();
        knopf(QStringLiteral("Anlegen"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
        ui->txtKennung->setText(QString::fromUtf8(f.kennung));
        ui->txtTabellenName->setText(QString::fromUtf8(f.tabelle));
        ui->txtZähler->setText(QString::fromUtf8(f.zähler));
        // The save's question answered Yes, a refusal acknowledged.
        antworten = {framework::dialog::Antwort::Ja};
        if (f.meldung)
            antworten.push_back(framework::dialog::Antwort::OK);
        ui->cmdNeu->click();
        // A leftover reply would mean that an expected question or refusal did not appear.
        EXPECT_TRUE(antworten.empty()) << f.kennung;
        if (f.meldung) {
            // Asserted before meldungen[1] is read; entry 0 is the question whether to save.
            ASSERT_EQ(meldungen.size(), 2) << f.kennung << ": " << meldungen.join('\n').toStdString();
            EXPECT_EQ(meldungen[1], QString::fromUtf8(f.meldung)) << f.kennung;
        }
        // Leaves the create mode in which a refusal keeps the dialog, so the next round can press
        // "Anlegen" again.
        V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    }
    // The demo's ranges of the two file tables ("DIP", "DKP") stand beside the new one.
    QSqlQuery q = abfrage(QStringLiteral("SELECT COUNT(*), MIN(\"Kennung\"), MIN(\"Zähler\") FROM \"NummernkreisTyp\" "
                                         "WHERE \"Kennung\" NOT IN ('DIP', 'DKP')"));
    EXPECT_EQ(q.value(0).toInt(), 1);
    // Typed as "nk1", stored in upper case.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("NK1"));
    EXPECT_EQ(q.value(2).toInt(), 100);
    int nk1 = -1;
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        if (ui->comKennung->List(i).startsWith(QLatin1String("NK1")))
            nk1 = i;
    // Stops here when the new range is missing from the list; -1 would select nothing and the
    // checks below would look at empty fields.
    ASSERT_GE(nk1, 0);
    ui->comKennung->setListIndex(nk1);
    EXPECT_EQ(ui->txtTabellenName->Text(), QStringLiteral("Nachricht"));
    EXPECT_EQ(ui->lstHistorie->ListCount(), 1);
    bild(QStringLiteral("nummernkreis"));
}

// Position of the first entry beginning with the given text, or -1. Entries start with the
// identification, so "DIP" is enough to find its range.
int eintrag(platform::ui::ComboBox* c, const QString& anfang)
{
    for (int i = 0; i < c->ListCount(); ++i)
        if (c->List(i).startsWith(anfang))
            return i;
    return -1;
}

TEST_F(Nummernkreis, ÄndernHältEinenKreisJeTabelle)
{
    starten();
    ASSERT_TRUE(form);
    const int dip = eintrag(ui->comKennung, QStringLiteral("DIP"));
    ASSERT_GE(dip, 0);
    ui->comKennung->setListIndex(dip);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // The table of another range: two ranges would count the same table's numbers.
    ui->txtTabellenName->setText(QStringLiteral("DateiKommunikationsPartner"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    // Only the end is compared, because on a change the text arrives with something in front of
    // it. ObjektPrüfen looks for a second range of the same table only when creating.
    EXPECT_TRUE(meldungen[1].endsWith(QStringLiteral("Es existiert bereits ein Nummernkreis zu dieser Tabelle !")))
        << meldungen[1].toStdString();
    // The refused change must not have reached the table.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"TabellenName\" FROM \"NummernkreisTyp\" WHERE \"Kennung\" = 'DIP'"))
                  .value(0)
                  .toString(),
        QStringLiteral("DateiInhausPartner"));
    // The own identification in lower case and a free table: saved, the identification upper-cased.
    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    // Selecting the range again reloads the stored values over the refused ones.
    ui->comKennung->setListIndex(eintrag(ui->comKennung, QStringLiteral("DIP")));
    knopf(QStringLiteral("Ändern"));
    // Differs from "DIP" only in case and blanks, so it must not count as an identification
    // already taken.
    ui->txtKennung->setText(QStringLiteral(" dip "));
    ui->txtTabellenName->setText(QStringLiteral("Fall"));
    ui->txtZähler->setText(QStringLiteral("2147483647"));
    meldungen.clear();
    speichern();
    // Just the question whether to save; a second entry would be a refusal.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    QSqlQuery q = abfrage(
        QStringLiteral("SELECT \"TabellenName\", \"Zähler\" FROM \"NummernkreisTyp\" WHERE \"Kennung\" = 'DIP'"));
    ASSERT_TRUE(q.isValid());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Fall"));
    // The largest counter accepted, stored without loss.
    EXPECT_EQ(q.value(1).toLongLong(), 2147483647LL);
}

TEST_F(Nummernkreis, AuskunftÄndertKeinenZähler)
{
    starten(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    ui->comKennung->setListIndex(eintrag(ui->comKennung, QStringLiteral("DIP")));
    // Remembered before the attempt, so the test needs no knowledge of the demo value.
    const QString bisher
        = abfrage(QStringLiteral("SELECT \"Zähler\" FROM \"NummernkreisTyp\" WHERE \"Kennung\" = 'DIP'"))
              .value(0)
              .toString();
    knopf(QStringLiteral("Ändern"));
    ui->txtZähler->setText(QStringLiteral("5"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    // Comparing the whole list fixes the order too: "Ändern" and the question still come, and the
    // refusal follows only on saving.
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Möchten Sie den Datensatz ändern?"),
            QStringLiteral("Fehler -90000: Keine Berechtigung, NummernkreisTyp zu ändern.")}));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"Zähler\" FROM \"NummernkreisTyp\" WHERE \"Kennung\" = 'DIP'"))
                  .value(0)
                  .toString(),
        bisher);
}
