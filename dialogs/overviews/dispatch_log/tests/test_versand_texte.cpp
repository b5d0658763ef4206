// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's interface-text views headless against the stand-in and its demo.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>
#include <QDateTime>
#include <QTest>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using versand::test::Versandprotokoll;

// The tests share this search helper, which opens the form first. The test for the user without
// the right to change opens the form itself and therefore calls the base's search by its qualified
// name.
class Schnittstellentexte : public Versandprotokoll
{
protected:
    // Hides the base's method of the same name, so the qualified call below is what keeps this
    // from calling itself.
    void suchen(const QString& verfahren)
    {
        öffnen();
        // Ends the helper before it searches on a null form. A fatal assertion returns from this
        // function alone; the calling test still goes on.
        ASSERT_TRUE(form);
        Versandprotokoll::suchen(verfahren);
    }
};

TEST_F(Schnittstellentexte, BeideSeitenNebeneinanderMitUndOhneTrennzeile)
{
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ASSERT_TRUE(form->mnuTrennzeichen->isChecked());
    form->mnuTexteAusgeben->trigger();
    ASSERT_FALSE(form->frmNachrichtenTexte->isHidden()) << meldungen.join('|').toStdString();
    // The texts of both boxes are joined because the separator line may stand in either of them.
    const QString beide = form->txtDateiInhauspartner->Text() + form->txtDateiKommunikationsPartner->Text();
    EXPECT_TRUE(beide.contains(QStringLiteral("----- NachrichtNr:"))) << beide.left(400).toStdString();
    EXPECT_FALSE(form->txtDateiKommunikationsPartner->Text().isEmpty());
    bild(QStringLiteral("dispatch_log_texte"));
    // A click into a box shows its whole text in a window.
    QString titel, gezeigt;
    // The handler holds references to the two local strings, so it has to be replaced before they
    // go out of scope.
    platform::ui::setTextHandler([&](const QString& t, const QString& inhalt) {
        titel = t;
        gezeigt = inhalt;
    });
    // In a Qt scroll area the viewport receives the mouse events, so the click is sent there and
    // not to the box.
    QTest::mouseClick(form->txtDateiKommunikationsPartner->viewport(), Qt::LeftButton);
    platform::ui::setTextHandler({});
    EXPECT_EQ(titel, "extern");
    EXPECT_EQ(gezeigt, form->txtDateiKommunikationsPartner->Text());

    form->mnuTrennzeichen->trigger();
    EXPECT_FALSE(form->mnuTrennzeichen->isChecked());
    // Hidden by hand before the view is built again through its method, whose result is checked as
    // well.
    form->frmNachrichtenTexte->setVisible(false);
    ASSERT_TRUE(form->SchnittstellenformateGegenüberstellen());
    const QString ohne = form->txtDateiInhauspartner->Text() + form->txtDateiKommunikationsPartner->Text();
    EXPECT_FALSE(ohne.contains(QStringLiteral("----- NachrichtNr:")));
    // Without this check, two empty boxes would also pass as texts without a separator.
    EXPECT_FALSE(ohne.isEmpty());
}

TEST_F(Schnittstellentexte, GebundeneTexteUndAbgewiesenesEinlesen)
{
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    meldungen.clear();
    ASSERT_TRUE(form->GebundeneTexteAnzeigen()) << meldungen.join('|').toStdString();
    EXPECT_FALSE(form->frmNachrichtenTexte->isHidden());
    EXPECT_FALSE(form->txtDateiInhauspartner->Text().isEmpty());
    EXPECT_TRUE(form->cmdGebundeneTexteEinlesen->isVisibleTo(form->frmNachrichtenTexte));
    // Without a chosen client nothing is read in (the list's last client is not taken).
    ui->cmbMandanten->setListIndex(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_EQ(form->GebundeneTexteEinlesen(), 0);
    // value(0) gives an empty string for an empty list, so a missing message fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(meldungen.value(0), QStringLiteral("Bitte wählen Sie zuerst einen Mandanten aus."));
}

// Results without bound texts say so.
TEST_F(Schnittstellentexte, OhneGebundeneTexteEinHinweis)
{
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    // With no WHERE clause the update reaches every message, so none of the rows found above keeps
    // a binding.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"GebundenAn\" = NULL"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->GebundeneTexteAnzeigen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine gebundenen Texte gefunden")});
}

// A message gone meanwhile ends the view with a box naming it; the progress panel is closed.
TEST_F(Schnittstellentexte, ServerfehlerBeendetDieAnsichtMitMeldung)
{
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    // The last column holds the message number. The row is deleted after the search, so the grid
    // still lists a message the server no longer has.
    abfrage(QStringLiteral("DELETE FROM \"Nachricht\" WHERE \"Nummer\" = ") + g->TextMatrix(1, g->Cols() - 1));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->mnuTexteAusgeben->trigger();
    // Must be fatal, as the next check reads the first entry by index.
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Fehler bei 'Schnittstellenformate gegnüberstellen': ")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(form->frmPrüfung->isHidden());
    EXPECT_TRUE(form->frmNachrichtenTexte->isHidden());
}

TEST_F(Schnittstellentexte, EinlesenOhneAenderungsrechtAbgewiesen)
{
    öffnen(QStringLiteral("AUSKUNFT"));
    // The fixture's own search would open the form a second time, without this user name.
    Versandprotokoll::suchen(QStringLiteral("§301 Abs 1 SGB V"));
    // The information desk sees the bound texts of its client's messages, but reads none in.
    ASSERT_TRUE(form->GebundeneTexteAnzeigen()) << meldungen.join('|').toStdString();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_EQ(form->GebundeneTexteEinlesen(), 0);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten einzulesen!")});
}

TEST_F(Schnittstellentexte, VersendezeitpunkteEinmalEingetragenNummerBleibtLetzte)
{
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    const int spalten = g->Cols();
    ASSERT_GT(g->Rows(), 1);
    ASSERT_TRUE(form->VersendezeitpunktEintragen());
    // The second call must find the columns already there: two are added in all, not four.
    ASSERT_TRUE(form->VersendezeitpunktEintragen());
    ASSERT_EQ(g->Cols(), spalten + 2);
    // This procedure's grid has 44 columns, so n becomes 46: the two new ones stand at 43 and 44,
    // and the number column moves from 43 to 45.
    const int n = g->Cols();
    EXPECT_EQ(g->TextMatrix(0, n - 3), QStringLiteral("Datei KH"));
    EXPECT_EQ(g->TextMatrix(0, n - 2), QStringLiteral("Datei KK"));
    EXPECT_EQ(g->TextMatrix(0, n - 1), QStringLiteral("Nummer TS"));
    int mitZeit = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        // Row 0 is the header, so grid row r belongs to search result r - 1.
        EXPECT_EQ(g->TextMatrix(r, n - 1), QString::number(form->Suchergebnis().value(r - 1)));
        for (int c : {n - 3, n - 2}) {
            const QString zeit = g->TextMatrix(r, c);
            // A message may lack either time; the counter makes sure that not all cells are empty.
            if (zeit.isEmpty())
                continue;
            ++mitZeit;
            EXPECT_TRUE(QDateTime::fromString(zeit, QStringLiteral("dd.MM.yyyy hh:mm:ss")).isValid())
                << zeit.toStdString();
        }
    }
    EXPECT_GT(mitZeit, 0);
    // The filter fields name the grid's columns, the number column last.
    platform::ui::ComboBox* felder = form->cmbFilterAuswahl[0];
    // Field i names grid column i + 1, because column 0 has no field. With n = 46 there are 45
    // fields, and column 43 is field 42, which is n - 4.
    ASSERT_EQ(felder->ListCount(), n - 1);
    EXPECT_EQ(felder->List(n - 4), QStringLiteral("Datei KH"));
    EXPECT_EQ(felder->List(n - 3), QStringLiteral("Datei KK"));
    EXPECT_EQ(felder->List(n - 2), QStringLiteral("Nummer TS"));
    // A new layout of the grid drops the columns.
    form->NachrichtenEintragen();
    EXPECT_EQ(g->Cols(), spalten);
}

} // namespace
