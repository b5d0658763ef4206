// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3 of the schedule display and its standing-order editor.
#include "ui_frm_dauerauftrag.h"

#include "dialogs/administration/termine/frm_dauerauftrag.h"
#include "framework/dialog/dialog_start.h"
#include "platform/ui/testing/screenshot.h"
#include "termine_fixture.h"

namespace
{

namespace A = framework::dialog::Antwort;

// Adds two helpers for the standing-order page to the schedule fixture. The tests work through the
// real widgets, then compare the grid, the editor, the collected messages and the database rows
// with what is expected.
class TermineDauerauftraege : public Termine
{
protected:
    // Brings the dialog to the general list of standing orders. The procedure is found by its
    // text, so a changed order of the entries in the combo box does not matter. If the entry were
    // absent, no selection would take place and the caller's visibility or editor check would
    // fail.
    void allgemeineListe()
    {
        starten();
        ui->sstTermine->setTab(3);
        for (int i = 0; i < ui->comVerfahren->ListCount(); ++i)
            if (ui->comVerfahren->List(i) == QStringLiteral("Daueraufträge"))
                ui->comVerfahren->setListIndex(i);
    }
    // Null as long as no double click has opened an editor; tests use that to prove that nothing
    // was opened.
    frmDauerauftrag* editor() const { return form->Editor(); }
};

// Follows the chain of choices: the page, then a procedure, which shows and fills the partner box,
// then a partner, which shows the grid. Index 0 is a prompt in both boxes, so the 15 entries are
// 14 procedures and the prompt.
TEST_F(TermineDauerauftraege, VerfahrenswahlFuelltDiePartner)
{
    starten();
    ui->sstTermine->setTab(3);
    EXPECT_EQ(ui->comVerfahren->List(0), QStringLiteral("<bitte Verfahren auswählen>"));
    EXPECT_EQ(ui->comVerfahren->ListCount(), 15);
    ui->comVerfahren->setListIndex(1);
    EXPECT_TRUE(ui->comDAV->isVisibleTo(form));
    EXPECT_EQ(ui->comDAV->List(0), QStringLiteral("<bitte RZ oder DAV auswählen>"));
    // The demo's acceptance offices, the northern one among them.
    int nord = -1;
    for (int i = 0; i < ui->comDAV->ListCount(); ++i)
        if (ui->comDAV->List(i).startsWith(QStringLiteral("DAV - 109900019;")))
            nord = i;
    // Rejects two cases at once: -1 when the office was not found, and 0, which is the place of
    // the prompt.
    ASSERT_GT(nord, 0);
    ui->comDAV->setListIndex(nord);
    EXPECT_TRUE(ui->grxDaueraufträge->isVisibleTo(form));
    // Row 0 of the grid holds the column headings; data starts at row 1.
    EXPECT_EQ(ui->grxDaueraufträge->TextMatrix(0, 3), QStringLiteral("Dauerauftrag"));
}

// Walks one order through the whole cycle: list, open, change, save, see the changed row, open
// again. The time rule stands in column 4 and the state in column 2 here, while the partner
// listings use the same grid with the state in column 4 and the time rule in column 7.
TEST_F(TermineDauerauftraege, AllgemeineListeUndEditor)
{
    allgemeineListe();
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    ASSERT_TRUE(grid->isVisibleTo(form));
    // Every standing order of the demo of that type by its key; only the locked one is inactive.
    const QStringList kennungen = spalte(grid, 0);
    // Compared as text because abfrage returns its result as a string. A mismatch stops the test,
    // since the positions checked below rely on a complete list.
    ASSERT_EQ(QString::number(kennungen.size()),
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Dauerauftrag\" WHERE \"Typ\" = 'DA'")));
    EXPECT_GT(kennungen.size(), 2);
    // spalte leaves out the heading row, so list index 1 is grid row 2. The same index in column 2
    // is the one inactive order.
    EXPECT_EQ(kennungen[1], QStringLiteral("FORMULARE_DRUCKEN"));
    EXPECT_EQ(spalte(grid, 2).count(QStringLiteral("inaktiv")), 1);
    EXPECT_EQ(spalte(grid, 2)[1], QStringLiteral("inaktiv"));
    // indexOf counts from 0 without the heading, so 1 is added to get the grid row. A key that is
    // not found gives -1 + 1 = 0, which the next check refuses.
    const int zeile = int(kennungen.indexOf(QStringLiteral("KP_ALLE_NACHRICHTENDATEI_SENDEN"))) + 1;
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(grid->TextMatrix(zeile, 4), QStringLiteral("Stunde = 6"));
    platform::ui::testing::saveScreenshot(form, QStringLiteral("termine_dauerauftraege"));

    zeileDoppelklicken(grid, zeile);
    frmDauerauftrag* e = editor();
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isVisible());
    // The schedule display is disabled while the editor is open, yet the double click returns at
    // once, so the test can go on and operate the editor.
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(e->ui->lblKennung_0->Caption(), QStringLiteral("Kennung"));
    EXPECT_EQ(e->ui->txtEinrichtung->Text(), QStringLiteral("Dauerauftrag KP_ALLE_NACHRICHTENDATEI_SENDEN"));
    // A general order has editable parameters; a partner order opens with this field locked.
    EXPECT_FALSE(e->ui->txtParameter->Locked());
    EXPECT_EQ(e->ui->chkAktiv->Value(), 1);
    // Loaded centred on the screen's work area.
    qint32 links = 0, oben = 0, breite = 0, höhe = 0;
    framework::dialog::kalVORITesDialog::ArbeitsbereichLesen(links, oben, breite, höhe, false);
    // The centre of the window is compared with left edge plus half the width: with links 0 and
    // breite 1920 that is 960, and 958 to 962 pass. The two pixels absorb the rounding of integer
    // halves.
    EXPECT_LE(std::abs(e->frameGeometry().center().x() - (links + breite / 2)), 2);
    EXPECT_LE(std::abs(e->frameGeometry().center().y() - (oben + höhe / 2)), 2);
    platform::ui::testing::saveScreenshot(e, QStringLiteral("termine_editor"));

    e->ui->chkAktiv->setValue(0);
    // The blank line in the middle is deliberate: reading the text back after the second opening
    // shows that empty parameter lines survive storing and loading.
    e->ui->txtParameter->setText(QStringLiteral("a\r\n\r\nb"));
    // Text that is no date does not stop the save. The other fields are stored and the start time
    // keeps its former value.
    e->ui->txtStartZeitpunkt->setText(QStringLiteral("kein Datum"));
    QTest::mouseClick(e->ui->cmdSpeichern, Qt::LeftButton);
    // The whole message list is compared, so an additional warning about the unreadable date would
    // fail here too.
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Der Dauerauftrag wurde gespeichert!")}));
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(form->isEnabled());
    // Saving also refreshes the list behind the editor; the order is expected in the same row as
    // before.
    EXPECT_EQ(grid->TextMatrix(zeile, 2), QStringLiteral("inaktiv"));
    EXPECT_FALSE(grid->TextMatrix(zeile, 3).isEmpty()) << "the stored start time stays";
    zeileDoppelklicken(grid, zeile);
    // The pointer from the first opening is used again, so the test relies on the form hiding its
    // editor on save and showing the same object at the next double click.
    EXPECT_EQ(e->ui->txtParameter->Text(), QStringLiteral("a\r\n\r\nb"));
    QTest::mouseClick(e->ui->cmdSchließen, Qt::LeftButton);
}

/// A user who may see but not change schedules sees the standing orders but opens no editor.
TEST_F(TermineDauerauftraege, OhneTerminrechtOeffnetDerDoppelklickNichts)
{
    // The rights have to be in place before starten, which opens the dialog as this user. The list
    // holds rights to view and none to change.
    rechteSetzen("SACHBEARBEITER", "TerminAnzeigen;KrankenhausAnzeigen;KrankenkasseAnzeigen;NachrichtAnzeigen", ">ALL");
    starten(QStringLiteral("SACHBEARBEITER"));
    ui->sstTermine->setTab(3);
    // The same choice as in allgemeineListe, repeated because that helper starts the dialog
    // without naming a user.
    for (int i = 0; i < ui->comVerfahren->ListCount(); ++i)
        if (ui->comVerfahren->List(i) == QStringLiteral("Daueraufträge"))
            ui->comVerfahren->setListIndex(i);
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    ASSERT_TRUE(grid->isVisibleTo(form));
    // A listing without orders still has one empty row, that is Rows() == 2. More than two rows
    // and a filled key make sure that the double click hits a real order; otherwise the absence of
    // an editor would prove nothing.
    ASSERT_GT(grid->Rows(), 2);
    ASSERT_FALSE(grid->TextMatrix(1, 0).isEmpty());
    zeileDoppelklicken(grid, 1);
    EXPECT_FALSE(editor());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The order is deleted in the database while its editor is open. The button must notice this when
// it is clicked, name the number and plan no job.
TEST_F(TermineDauerauftraege, JetztAusfuehrenMeldetEinenVerschwundenenAuftrag)
{
    allgemeineListe();
    zeileDoppelklicken(ui->grxDaueraufträge, 2);
    frmDauerauftrag* e = editor();
    ASSERT_TRUE(e);
    // Read before the deletion, as it is needed both for the DELETE and for the expected message
    // text.
    const QString nummer = e->ui->txtNummer->Text();
    db().ausführen(QStringLiteral("DELETE FROM \"Dauerauftrag\" WHERE \"Nummer\" = ?"), {nummer.toLongLong()});
    QTest::mouseClick(e->ui->cmdJetztStarten, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Der Dauerauftrag Nummer ") + nummer + QStringLiteral(" konnte nicht gefunden werden!")}));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("0"));
}

TEST_F(TermineDauerauftraege, JetztAusfuehrenPlantEin)
{
    allgemeineListe();
    // Row 2 is the order shown as inactive in the general list, so this also shows that a locked
    // standing order can still be run by hand.
    zeileDoppelklicken(ui->grxDaueraufträge, 2);
    frmDauerauftrag* e = editor();
    ASSERT_TRUE(e);
    QTest::mouseClick(e->ui->cmdJetztStarten, Qt::LeftButton);
    EXPECT_EQ(meldungen, (QStringList {QStringLiteral("Der Auftrag wurde eingeplant!")}));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), QStringLiteral("1"));
}

} // namespace

namespace
{

/// The partner listings: a DAV with a partner's cut-off order, a data centre's in-house partner,
/// a trust centre.
TEST_F(TermineDauerauftraege, PartnerListen)
{
    // Inserts one row and returns its new number, which later rows use as their reference. Values
    // must be in the same order as the column names, without "Nummer", which is drawn here and put
    // first. Two columns "Kennung" and "Name" give ("Nummer", "Kennung", "Name") VALUES (?, ?, ?).
    // Names go into the statement text, values are bound.
    auto einfügen = [](const char* tabelle, const QStringList& spalten, const QVariantList& werte) {
        const qint32 nr = db().neueNummer(QString::fromUtf8(tabelle));
        QStringList namen {QStringLiteral("\"Nummer\"")};
        QStringList fragen {QStringLiteral("?")};
        for (const QString& s : spalten) {
            namen << QLatin1Char('"') + s + QLatin1Char('"');
            fragen << QStringLiteral("?");
        }
        QVariantList alle {qlonglong(nr)};
        // Streaming a list into a QVariantList appends its elements one by one, so each value
        // meets its own placeholder.
        alle << werte;
        db().ausführen(QStringLiteral("INSERT INTO \"") + QString::fromUtf8(tabelle) + QStringLiteral("\" (")
                + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", "))
                + QLatin1Char(')'),
            alle);
        return nr;
    };
    const qint32 dav
        = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" WHERE \"Kennung\" = '109900019'")).toInt();
    // The rows depend on each other: the office's number goes into the partner, and the partner's
    // number into the order as "ObjektNr". The column "DAV3014" ties the partner to the office for
    // the procedure chosen below.
    const qint32 partner = einfügen("KommunikationsPartner",
        {QStringLiteral("IK"), QStringLiteral("Typ"), QStringLiteral("DAV3014")},
        {QStringLiteral("260100013"), QStringLiteral("KHG"), qlonglong(dav)});
    // Shares the IK with the partner; the name expected in column 2 comes from this row.
    einfügen("KrankenhausGruppe",
        {QStringLiteral("IK"), QStringLiteral("Name")},
        {QStringLiteral("260100013"), QStringLiteral("Gruppe Musterstadt")});
    einfügen("Dauerauftrag",
        {QStringLiteral("Kennung"), QStringLiteral("ObjektNr"), QStringLiteral("ZeitBerechnung")},
        {QStringLiteral("KP.ABGRENZEN3014.PROD.260100013"), qlonglong(partner), QStringLiteral("FR@0005")});
    const qint32 rz = einfügen("Rechenzentrum",
        {QStringLiteral("IK"), QStringLiteral("Name")},
        {QStringLiteral("661430035"), QStringLiteral("Rechenzentrum West")});
    einfügen("InhausPartner",
        {QStringLiteral("IK"), QStringLiteral("RechenZentrumNr")},
        {QStringLiteral("260100013"), qlonglong(rz)});
    // This order carries no "ObjektNr", so it can be matched to the partner just by its key, which
    // ends in the partner's IK. The trust centre's order below works the same way with the trust
    // centre's key.
    einfügen("Dauerauftrag", {QStringLiteral("Kennung")}, {QStringLiteral("IP.ABHOLEN3014.PROD.260100013")});
    einfügen("TrustCenter",
        {QStringLiteral("Kennung"), QStringLiteral("Name")},
        {QStringLiteral("ITSG"), QStringLiteral("ITSG Trust Center")});
    einfügen("Dauerauftrag", {QStringLiteral("Kennung")}, {QStringLiteral("TC.SCHLUESSEL.HOLEN.ITSG")});

    starten();
    ui->sstTermine->setTab(3);
    // Chooses the first entry that starts with the given text and returns at once, because setting
    // the index can refill boxes and grid.
    auto wählen = [](platform::ui::ComboBox* combo, const QString& anfang) {
        for (int i = 0; i < combo->ListCount(); ++i)
            if (combo->List(i).startsWith(anfang)) {
                combo->setListIndex(i);
                return;
            }
        // FAIL leaves the lambda, not the test: a missing entry is recorded as a failure and the
        // test runs on with the former selection.
        FAIL() << anfang.toStdString();
    };
    // The procedure has to be chosen before the partner, since its choice fills the partner box.
    wählen(ui->comVerfahren, QStringLiteral("§301 Absatz 4 SGB V Produktionsverfahren"));
    wählen(ui->comDAV, QStringLiteral("DAV - 109900019"));
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    // The group's cut-off order, besides the office's own sending and send-log orders.
    ASSERT_EQ(grid->Rows(), 4);
    // The row is looked up by name because the order of the three listed orders is not part of
    // what is checked.
    int zeile = -1;
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 2) == QStringLiteral("Gruppe Musterstadt"))
            zeile = r;
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(grid->TextMatrix(zeile, 3), QStringLiteral("Nachrichten abgrenzen"));
    EXPECT_EQ(grid->TextMatrix(zeile, 5), QStringLiteral("unverschlüsselt"));
    // The display form of the "FR@0005" stored with the order above.
    EXPECT_EQ(grid->TextMatrix(zeile, 7), QStringLiteral("Stunde = 5"));

    // The procedure stays as chosen; changing just the partner must rebuild the listing.
    wählen(ui->comDAV, QStringLiteral("RZ - 661430035"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("Abholen Nachrichten"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("260100013"));

    wählen(ui->comVerfahren, QStringLiteral("Trustcenter"));
    wählen(ui->comDAV, QStringLiteral("TC - ITSG"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("Öffentliche Schlüssel holen"));
    // A partner order opens the editor with fixed parameters.
    zeileDoppelklicken(grid, 1);
    ASSERT_TRUE(form->Editor());
    EXPECT_EQ(form->Editor()->ui->lblKennung_0->Caption(), QStringLiteral("Einrichtung"));
    EXPECT_TRUE(form->Editor()->ui->txtParameter->Locked());
    EXPECT_EQ(form->Editor()->ui->txtEinrichtung->Text(), QStringLiteral("TC - ITSG"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

/// A partner of the kind "KG" is named from the hospital societies, a locked order reads
/// "inaktiv" and an encrypting partner "verschlüsselt"; a data centre's configuration cut-off
/// is listed under any procedure; a missing trust centre lists nothing; an office without orders
/// shows one empty row whose double click opens nothing.
TEST_F(TermineDauerauftraege, PartnerArtenGesperrteUndLeereListen)
{
    auto einfügen = [](const char* tabelle, const QStringList& spalten, const QVariantList& werte) {
        const qint32 nr = db().neueNummer(QString::fromUtf8(tabelle));
        QStringList namen {QStringLiteral("\"Nummer\"")};
        QStringList fragen {QStringLiteral("?")};
        for (const QString& sp : spalten) {
            namen << QLatin1Char('"') + sp + QLatin1Char('"');
            fragen << QStringLiteral("?");
        }
        QVariantList alle {qlonglong(nr)};
        alle << werte;
        db().ausführen(QStringLiteral("INSERT INTO \"") + QString::fromUtf8(tabelle) + QStringLiteral("\" (")
                + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + fragen.join(QStringLiteral(", "))
                + QLatin1Char(')'),
            alle);
        return nr;
    };
    const qint32 dav = einfügen("DAV",
        {QStringLiteral("Kennung"), QStringLiteral("IK"), QStringLiteral("Name"), QStringLiteral("IsAnzeige")},
        {QStringLiteral("108800014"), QStringLiteral("108800014"), QStringLiteral("Annahmestelle Test"), true});
    // The test procedure chosen below reads the partner's office from "DAV", not from "DAV3014".
    // The encryption flag set here is the one for test data and must show up as "verschlüsselt" in
    // column 5.
    const qint32 partner = einfügen("KommunikationsPartner",
        {QStringLiteral("IK"), QStringLiteral("Typ"), QStringLiteral("DAV"), QStringLiteral("DatenVerschlüsselnTest")},
        {QStringLiteral("260100099"), QStringLiteral("KG"), qlonglong(dav), true});
    einfügen("KrankenhausGesellschaft",
        {QStringLiteral("IK"), QStringLiteral("Name")},
        {QStringLiteral("260100099"), QStringLiteral("Gesellschaft Süd")});
    // The lock flag is what turns column 4 to "inaktiv"; the order of the data centre below is
    // inserted without it and reads "aktiv".
    einfügen("Dauerauftrag",
        {QStringLiteral("Kennung"), QStringLiteral("ObjektNr"), QStringLiteral("SperrKennzeichen")},
        {QStringLiteral("KP.ABGRENZEN.TEST.260100099"), qlonglong(partner), true});
    const qint32 rz = einfügen("Rechenzentrum",
        {QStringLiteral("IK"), QStringLiteral("Name")},
        {QStringLiteral("661430913"), QStringLiteral("Rechenzentrum Ost")});
    einfügen("InhausPartner",
        {QStringLiteral("IK"), QStringLiteral("RechenZentrumNr")},
        {QStringLiteral("260100088"), qlonglong(rz)});
    einfügen("Dauerauftrag", {QStringLiteral("Kennung")}, {QStringLiteral("IP.ABGRENZEN.KONF.260100088")});
    const qint32 leer = einfügen("DAV",
        {QStringLiteral("Kennung"), QStringLiteral("IK"), QStringLiteral("Name"), QStringLiteral("IsAnzeige")},
        {QStringLiteral("108800025"), QStringLiteral("108800025"), QStringLiteral("Annahmestelle Leer"), true});
    Q_UNUSED(leer);

    starten();
    ui->sstTermine->setTab(3);
    auto wählen = [](platform::ui::ComboBox* combo, const QString& anfang) {
        for (int i = 0; i < combo->ListCount(); ++i)
            if (combo->List(i).startsWith(anfang)) {
                combo->setListIndex(i);
                return;
            }
        FAIL() << anfang.toStdString();
    };
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    wählen(ui->comVerfahren, QStringLiteral("§301 Absatz 1 und 3 SGB V Testverfahren"));
    wählen(ui->comDAV, QStringLiteral("DAV - 108800014"));
    // The heading and one order. The partner's kind in column 0 is the "Typ" inserted above, and
    // the name is found through the shared IK.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("KG"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Gesellschaft Süd"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("inaktiv"));
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("verschlüsselt"));

    // The configuration cut-off of a data centre's partner, whatever the procedure.
    wählen(ui->comVerfahren, QStringLiteral("§302 SGB V Produktionsverfahren"));
    wählen(ui->comDAV, QStringLiteral("RZ - 661430913"));
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("260100088"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("Abgrenzen Konfiguration"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("aktiv"));

    // An office without any order: one empty row, and a double click opens no editor.
    wählen(ui->comDAV, QStringLiteral("DAV - 108800025"));
    ASSERT_EQ(grid->Rows(), 2);
    // The row count is 2 here just as with a single order, so the empty first cell is what tells
    // an empty listing from a filled one.
    EXPECT_TRUE(grid->TextMatrix(1, 0).isEmpty());
    zeileDoppelklicken(grid, 1);
    // No order has been opened earlier in this test, so the editor pointer must still be null.
    EXPECT_FALSE(form->Editor());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

} // namespace
