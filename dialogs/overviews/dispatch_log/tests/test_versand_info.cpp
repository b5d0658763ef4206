// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs below the dispatch log's grid: the row's transfer files, its hospital case with the
// case panel, and the printer choice of the outputs.
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/windows_pfade.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace
{

using versand::test::Versandprotokoll;

/// The first grid row whose message has the most messages in its hospital case; 0 for none.
int zeileMitFall(platform::ui::Grid* g, qint32& anzahl)
{
    int beste = 0;
    anzahl = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" > 0 AND \"FallNr\" = (SELECT "
                           "\"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
            + g->TextMatrix(r, g->Cols() - 1) + QLatin1Char(')'));
        if (q.next() && q.value(0).toInt() > anzahl) {
            anzahl = q.value(0).toInt();
            beste = r;
        }
    }
    return beste;
}

TEST_F(Versandprotokoll, DateienUndFallEntstehenBeimErstenZeigen)
{
    öffnen();
    ASSERT_TRUE(form->isVisible());
    // After the start the hidden pages hold no controls yet.
    EXPECT_EQ(form->findChild<platform::ui::Grid*>(QStringLiteral("grdDateien")), nullptr);
    EXPECT_EQ(form->findChild<platform::ui::Grid*>(QStringLiteral("grdFall")), nullptr);
    // Shown, a page builds its controls; those not hidden on purpose are shown with it.
    form->sstInfo->setCurrentIndex(1);
    bild(QStringLiteral("dispatch_log_dateien_leer"));
    auto* dateien = form->findChild<platform::ui::Grid*>(QStringLiteral("grdDateien"));
    ASSERT_NE(dateien, nullptr);
    EXPECT_EQ(form->grdDateien(), dateien);
    EXPECT_TRUE(dateien->isVisible());
    EXPECT_EQ(dateien->Rows(), 2);
    EXPECT_EQ(dateien->TextMatrix(0, 9), "Datei Typ");
    EXPECT_EQ(dateien->ColWidth(2), dateien->TextWidth(QStringLiteral("Dateiname")) + 120);
    EXPECT_FALSE(form->imgNotizDateiVorhanden()->isVisible());
    EXPECT_TRUE(form->imgNotizDateiNichtVorhanden()->isVisible());
    EXPECT_FALSE(form->frmNotizDatei()->isVisible());
    form->sstInfo->setCurrentIndex(2);
    auto* fall = form->findChild<platform::ui::Grid*>(QStringLiteral("grdFall"));
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(form->grdFall(), fall);
    EXPECT_TRUE(fall->isVisible());
    EXPECT_EQ(fall->TextMatrix(0, 1), "Kostenträger");
    EXPECT_FALSE(form->scrFall()->isVisible());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(form->shpNachricht(i)->isVisible()) << i;
        EXPECT_FALSE(form->lblNachrichtRichtung(i)->isVisible()) << i;
    }
    EXPECT_TRUE(form->lblInfotext->isVisible());
    form->sstInfo->setCurrentIndex(0);
    EXPECT_FALSE(form->lblInfotext->isVisible());
    EXPECT_FALSE(fall->isVisible());
}

// A file planned by a cut-off order whose record is not there yet shows the cut-off square on
// tab "Dateien"; a row without such a file hides it.
TEST_F(Versandprotokoll, AbgrenzauftragOhneDateisatz)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    int zeile = 0, andere = 0;
    QString datei;
    for (int r = 1; r < g->Rows(); ++r) {
        const QList<QStringList> sätze = form->DateienDerNachricht(zelle(r, g->Cols() - 1).toInt());
        bool partner = false;
        for (const QStringList& d : sätze)
            if (d.value(9) == QLatin1String("DKP") && zeile == 0) {
                zeile = r;
                datei = d.value(1);
                partner = true;
            }
        if (!partner && andere == 0)
            andere = r;
    }
    ASSERT_GT(zeile, 0) << "no shown message has a partner file";
    ASSERT_GT(andere, 0);
    const qint32 nummer = zelle(zeile, g->Cols() - 1).toInt();
    abfrage(QStringLiteral("DELETE FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ") + datei);
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    zeile = 0;
    for (int r = 1; r < g->Rows(); ++r)
        if (zelle(r, g->Cols() - 1).toInt() == nummer)
            zeile = r;
    ASSERT_GT(zeile, 0);
    form->sstInfo->setCurrentIndex(1);
    g->setRow(zeile);
    Q_EMIT g->Click();
    EXPECT_FALSE(form->shpAbgrenzAuftrag()->isHidden());
    g->setRow(andere);
    Q_EMIT g->Click();
    EXPECT_TRUE(form->shpAbgrenzAuftrag()->isHidden());
    // A new search empties the file list of the row clicked before.
    for (int r = 1; r < g->Rows() && form->grdDateien()->TextMatrix(1, 1).isEmpty(); ++r) {
        g->setRow(r);
        Q_EMIT g->Click();
    }
    ASSERT_FALSE(form->grdDateien()->TextMatrix(1, 1).isEmpty());
    ui->cmdSuchen->click();
    EXPECT_EQ(form->grdDateien()->Rows(), 2);
    EXPECT_TRUE(form->grdDateien()->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(form->shpAbgrenzAuftrag()->isHidden());
}

TEST_F(Versandprotokoll, DateienDerZeileMitTypUndStatus)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    // A row whose message is bound to files: the tab lists each with number, name and kind.
    int zeile = 0;
    for (int r = 1; r < g->Rows() && zeile == 0; ++r)
        if (!form->DateienDerNachricht(zelle(r, g->Cols() - 1).toInt()).isEmpty())
            zeile = r;
    ASSERT_GT(zeile, 0) << "no shown message has a file";
    g->setRow(zeile);
    Q_EMIT g->Click();
    const qint32 nummer = zelle(zeile, g->Cols() - 1).toInt();
    const QList<QStringList> sätze = form->DateienDerNachricht(nummer);
    form->sstInfo->setCurrentIndex(1);
    bild(QStringLiteral("dispatch_log_dateien"));
    platform::ui::Grid* d = form->grdDateien();
    EXPECT_EQ(d->TextMatrix(0, 9), "Datei Typ");
    for (int c = 0; c < d->Cols(); ++c)
        EXPECT_EQ(d->ColAlignment(c), 2) << c; // centred
    EXPECT_EQ(d->TextMatrix(1, 1), sätze[0][1]);
    EXPECT_EQ(d->TextMatrix(1, 2), sätze[0][2]);
    EXPECT_TRUE(d->TextMatrix(1, 3) == "Senden" || d->TextMatrix(1, 3) == "Empfangen")
        << d->TextMatrix(1, 3).toStdString();
    EXPECT_TRUE(d->TextMatrix(1, 9).startsWith(QStringLiteral("Datei "))) << d->TextMatrix(1, 9).toStdString();
    // The file's name as the server stores it.
    const QString tabelle = sätze[0][9] == "DIP" ? "DateiInhauspartner" : "DateiKommunikationsPartner";
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Name\" FROM \"") + tabelle + QStringLiteral("\" WHERE \"Nummer\" = ")
                  + sätze[0][1]),
        sätze[0][2]);
    // A partner file sent out ("O") shows the message as sent to the data office.
    for (const QStringList& s : sätze) {
        if (s.size() > 11 && s[3] == "Senden" && (s[11] == "O" || s[11] == "I")) {
            EXPECT_EQ(zelle(zeile, form->AktuellesVerfahren()->StatusSpalte), "an DAV versendet");
        }
    }
    // A double click opens the file in the dialog of its side.
    d->setRow(1);
    Q_EMIT d->DblClick();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet[0].second, QStringLiteral("-P:") + d->TextMatrix(1, 1));
}

TEST_F(Versandprotokoll, FallAnsichtMitLichternUndFallmenue)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    qint32 anzahl = 0;
    const int zeile = zeileMitFall(g, anzahl);
    ASSERT_GT(zeile, 0);
    g->setRow(zeile);
    Q_EMIT g->Click();
    form->sstInfo->setCurrentIndex(2);
    const platform::automation::Variant& fall = form->FallAnsichtZeilen();
    ASSERT_TRUE(fall.isArray()) << meldungen.join('|').toStdString();
    EXPECT_EQ(fall.asArray().upperBound(), anzahl);
    EXPECT_EQ(form->grdFall()->Rows() - 1, anzahl);
    // The clicked message is the case grid's current row.
    EXPECT_EQ(listenvorlage::zahlVon(listenvorlage::element(listenvorlage::element(fall, form->grdFall()->Row()), 17)),
        zelle(zeile, g->Cols() - 1).toInt());
    int lichter = 0;
    for (int i = 0; i < 5; ++i)
        lichter += form->shpNachricht(i)->isVisibleTo(form->grdFall()->parentWidget()) ? 1 : 0;
    EXPECT_EQ(lichter, std::min(anzahl, 5));
    EXPECT_EQ(form->scrFall()->isVisibleTo(form->grdFall()->parentWidget()), anzahl > 5);

    // The case panel: "-->" wraps from the last row to row 1, "<--" from row 1 to the last.
    form->grdFall()->setRow(form->grdFall()->Rows() - 1);
    form->lblAuswahl_Click(10);
    EXPECT_EQ(form->grdFall()->Row(), 1);
    form->lblAuswahl_Click(11);
    EXPECT_EQ(form->grdFall()->Row(), form->grdFall()->Rows() - 1);
    EXPECT_TRUE(form->lblInfotext->Caption().startsWith(QStringLiteral("Nr: ")))
        << form->lblInfotext->Caption().toStdString();
    // "Nachricht kopieren" asks about the case row's message; No copies nothing.
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    antworten.push_back(7); // No
    form->lblAuswahl_Click(15);
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.constLast().contains(QStringLiteral("eine Kopie anlegen?")))
        << meldungen.constLast().toStdString();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);
    // "Nachricht öffnen" opens the case row's message in its dialog.
    form->lblAuswahl_Click(14);
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_FALSE(gestartet.empty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet.back().second,
        QStringLiteral("-P:-N")
            + QString::number(listenvorlage::zahlVon(
                listenvorlage::element(listenvorlage::element(fall, form->grdFall()->Row()), 17))));
    bild(QStringLiteral("dispatch_log_fall"));
    form->FallmenüZeigen();
    EXPECT_TRUE(form->frmAuswahl2()->isVisible());
    bild(QStringLiteral("dispatch_log_fallmenue"));
    form->lblAuswahl_Click(9); // "Abbrechen"
    EXPECT_FALSE(form->frmAuswahl2()->isVisible());
}

/// The Info tab lists the columns 1 to the column count − 4 of the clicked row, each with its
/// caption.
TEST_F(Versandprotokoll, InfoListetDieSpaltenBisAnzahlMinusVier)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 2);
    g->setRow(2);
    Q_EMIT g->Click();
    ASSERT_GT(g->Cols(), 5);
    ASSERT_EQ(ui->lstFelder->ListCount(), g->Cols() - 4);
    for (int c = 1; c <= g->Cols() - 4; ++c)
        EXPECT_EQ(ui->lstFelder->List(c - 1), g->TextMatrix(0, c) + QStringLiteral("; ") + zelle(2, c)) << c;
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

/// A row change in the case grid by the user's keys renews the lights and the scroll bar from
/// the grid's top row.
TEST_F(Versandprotokoll, FallZeilenwechselErneuertDieLichter)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    qint32 anzahl = 0;
    const int zeile = zeileMitFall(g, anzahl);
    ASSERT_GT(zeile, 0);
    // At least eight messages in the row's case: the scroll bar runs from 1 to their count − 4.
    const QString fall = wert(
        QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + zelle(zeile, g->Cols() - 1));
    if (anzahl < 8)
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNr\" = ") + fall
            + QStringLiteral(" WHERE \"Nummer\" IN (SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"FallNr\" <> ") + fall
            + QStringLiteral(" ORDER BY \"Nummer\" LIMIT ") + QString::number(8 - anzahl) + QLatin1Char(')'));
    const int imFall = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + fall).toInt();
    ASSERT_GE(imFall, 8);
    g->setRow(zeile);
    Q_EMIT g->Click();
    form->sstInfo->setCurrentIndex(2);
    const platform::automation::Variant& fälle = form->FallAnsichtZeilen();
    ASSERT_TRUE(fälle.isArray()) << meldungen.join('|').toStdString();
    ASSERT_EQ(fälle.asArray().upperBound(), imFall);
    platform::ui::Grid* f = form->grdFall();
    EXPECT_EQ(form->scrFall()->Min(), 1);
    EXPECT_EQ(form->scrFall()->Max(), imFall - 4);
    form->scrFall()->setValue(1);
    ASSERT_EQ(f->TopRow(), 1);
    // The user scrolls the case grid down to row 4 and moves on to a row there.
    form->show();
    form->activateWindow();
    f->setFocus();
    ASSERT_TRUE(QApplication::focusWidget() == f || f->isAncestorOf(QApplication::focusWidget()));
    f->setTopRow(4);
    f->setRow(f->Row() == 6 ? 7 : 6);
    EXPECT_EQ(form->scrFall()->Value(), 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->lblNachrichtRichtung(i)->Caption(),
            listenvorlage::text(listenvorlage::element(listenvorlage::element(fälle, 4 + i), 15)))
            << i;
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Versandprotokoll, FallAnsichtNurFuerKrankenhausverfahren)
{
    öffnen();
    suchen(QStringLiteral("§302 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->sstInfo->setCurrentIndex(2);
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.constLast(), "Keine Fall-Ansicht zum aktuellen Gesetzesbereich");
}

TEST_F(Versandprotokoll, AusgabeTabBereitetDruckerEinmalVor)
{
    auto quelle = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Buero"), QStringLiteral("Etage 2")}, QStringLiteral("Buero"));
    platform::print::setPrinterSource(quelle);
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    // The page's controls are built when first asked for; the print button waits for the tab.
    ASSERT_TRUE(form->cmbDrucker());
    auto* knopf = form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdÜbersichtDrucken"));
    ASSERT_TRUE(knopf);
    EXPECT_TRUE(knopf->isHidden());
    form->sstInfo->setCurrentIndex(3);
    EXPECT_FALSE(knopf->isHidden());
    EXPECT_GE(form->cmbDrucker()->ListCount(), 2);
    EXPECT_EQ(form->lblPfad()->Caption(), framework::base::WindowsPfade::ArbeitsVerzeichnis(QString()));
    bild(QStringLiteral("dispatch_log_ausgabe_tab"));
    // The print goes to the printer chosen in the combo.
    int etage = -1;
    for (int i = 0; i < form->cmbDrucker()->ListCount(); ++i)
        if (form->cmbDrucker()->List(i) == QLatin1String("Etage 2"))
            etage = i;
    ASSERT_GT(etage, 0);
    form->cmbDrucker()->setListIndex(etage);
    knopf->click();
    const platform::print::RecordingSurface* s = quelle->surface(QStringLiteral("Etage 2"));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->calls().empty());
    platform::print::setPrinterSource(nullptr);
}

TEST_F(Versandprotokoll, ExportordnerWaehlenUndExportieren)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    form->sstInfo->setCurrentIndex(3);
    form->cmdPfadSuchen()->click();
    ASSERT_FALSE(form->frmExport()->isHidden());
    // The chooser lies left of "Übersicht drucken", inside the form.
    const auto* drucken = form->findChild<QWidget*>(QStringLiteral("cmdÜbersichtDrucken"));
    const QPoint knopf = drucken->parentWidget()->mapTo(ui->centralwidget, drucken->pos());
    EXPECT_LE(form->frmExport()->geometry().right(), knopf.x());
    EXPECT_LE(form->frmExport()->geometry().bottom(), ui->centralwidget->height());
    QDir(m_ordner.path()).mkpath(QStringLiteral("export"));
    const QString ziel = m_ordner.filePath(QStringLiteral("export"));
    form->dirExport()->setPath(ziel);
    bild(QStringLiteral("dispatch_log_exportordner"));
    // "Abbrechen" keeps the folder, "Übernehmen" takes the chosen one.
    const QString vorher = form->lblPfad()->Caption();
    form->cmdSucheAbbrechen()->click();
    EXPECT_TRUE(form->frmExport()->isHidden());
    EXPECT_EQ(form->lblPfad()->Caption(), vorher);
    form->cmdPfadSuchen()->click();
    form->dirExport()->setPath(ziel);
    form->cmdSucheÜbernehmen()->click();
    EXPECT_TRUE(form->frmExport()->isHidden());
    EXPECT_EQ(form->lblPfad()->Caption(), ziel + QLatin1Char('/'));
    // "Exportieren" writes the stem of the box into that folder; the settings keep the stem.
    form->txtExportCSV()->setText(QStringLiteral("Auswertung"));
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    meldungen.clear();
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdExportStarten"))->click();
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Export abgeschlossen"));
    EXPECT_TRUE(QFileInfo::exists(QDir(ziel).filePath(QStringLiteral("Auswertung.csv"))));
    EXPECT_EQ(listenvorlage::text(listenvorlage::element(form->AppIni(), 3)), QStringLiteral("Auswertung"));
}

TEST_F(Versandprotokoll, NummernsucheBenenntDenExport)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    ui->txtNachrichtenNummern->setText(QStringLiteral("(1)"));
    ui->cmdAnzeigen->click();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^VP\\d{8} \\d\\d\\.\\d\\d\\.\\d\\d$"))
                    .match(form->txtExportCSV()->Text())
                    .hasMatch())
        << form->txtExportCSV()->Text().toStdString();
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, GruppenNamenUndDatenannahmestellen)
{
    öffnen();
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"IK\", \"Name\" FROM \"KrankenkassenGruppe\" WHERE \"Nummer\" > 0"));
    int gruppen = 0;
    while (q.next()) {
        ++gruppen;
        EXPECT_EQ(form->GruppenNamen().value(q.value(0).toString()), q.value(1).toString());
    }
    ASSERT_GT(gruppen, 0);
    EXPECT_EQ(form->GruppenNamen().size(), gruppen);
    // A shown group whose partner record names a data office for §302 is marked so.
    QSqlQuery p = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT P.\"IK\" FROM \"KommunikationsPartner\" P, \"KrankenkassenGruppe\" G WHERE G.\"IK\" = "
                       "P.\"IK\" AND G.\"IsAnzeige\" = TRUE AND P.\"DAV302\" > 0"));
    while (p.next())
        EXPECT_TRUE(form->KassengruppeMitDAV(p.value(0).toString(), QStringLiteral("DAV302")));
    EXPECT_FALSE(form->KassengruppeMitDAV(QStringLiteral("000000000"), QStringLiteral("DAV302")));
}

TEST_F(Versandprotokoll, WartungseintragMitDemDialognamen)
{
    öffnen();
    ui->cmdWartungseintrag->click();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_FALSE(gestartet.empty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet.back().second, "Versendeprotokoll");
}

} // namespace
