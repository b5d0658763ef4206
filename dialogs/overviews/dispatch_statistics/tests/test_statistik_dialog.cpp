// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch statistics' form against the stand-in with the demo installation.
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"
#include "dialogs/overviews/shared/pruefung_rahmen.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/tests/beobachtete_sitzung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace versandstatistik;
namespace Antwort = framework::dialog::Antwort;

class Versandstatistik : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog();
        platform::ui::Load(form);
    }
    static QString wert(const QString& sql, const QVariantList& w = {}) { return abfrage(sql, w).value(0).toString(); }
};

} // namespace

// An export without a chosen folder goes to the user's documents folder.
TEST_F(Versandstatistik, ExportOrdnerSindDieDokumente)
{
    const QString dokumente = m_ordner.filePath(QStringLiteral("Dokumente"));
    QDir().mkpath(dokumente);
    testsupport::DokumentenOrdner umgeleitet(dokumente);
    ASSERT_TRUE(umgeleitet.bereit());
    öffnen();
    ASSERT_TRUE(form);
    form->setExportOrdner(QString());
    EXPECT_EQ(form->ExportOrdner(), QDir::toNativeSeparators(dokumente) + QDir::separator());
}

TEST_F(Versandstatistik, StartUndVerfahren)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtExportCSV->Text(), ExportName(QDate::currentDate()));
    // The start hook: the program's help page and the messages of the last week as first search.
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDialog(), QStringLiteral("Dialoge\\dispatch_statistics.htm"));
    const QString vorgabe = form->txtVorgabe->Text();
    const QDateTime vorEinerWoche = QDateTime::currentDateTime().addDays(-7);
    EXPECT_TRUE(
        vorgabe == QStringLiteral("NachrichtDatum > ") + framework::dialog::kalVORITesDialog::SQLDatum(vorEinerWoche)
        || vorgabe
            == QStringLiteral("NachrichtDatum > ")
                + framework::dialog::kalVORITesDialog::SQLDatum(vorEinerWoche.addSecs(-1)))
        << vorgabe.toStdString();
    const QStringList angeboten = form->AngeboteneVerfahren();
    ASSERT_TRUE(angeboten.contains("§301 Abs 1 SGB V DGUV"));
    // The demo user's default procedure §301 is named by the user record; the DGUV entry after
    // it carries the same number and does not replace it.
    EXPECT_EQ(form->AktuellesVerfahren(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_EQ(form->lblGestzesVorlage->Caption(), "§301 Abs 1 SGB V");
    // "<alle Mandanten>" heads the sorted client list and is selected: every procedure below
    // counts over all clients.
    ASSERT_GT(form->cmbMandanten->ListCount(), 1);
    EXPECT_EQ(form->cmbMandanten->List(0), QStringLiteral("<alle Mandanten>"));
    EXPECT_EQ(form->cmbMandanten->ListIndex(), 0);
    // A second start of the form keeps one entry per procedure and client.
    const int mandanten = form->cmbMandanten->ListCount();
    form->ObjektInitialisieren();
    EXPECT_EQ(form->AngeboteneVerfahren(), angeboten);
    EXPECT_EQ(form->cmbMandanten->ListCount(), mandanten);
    EXPECT_EQ(form->lstGV->ListCount(), angeboten.size());

    for (const QString& v : angeboten) {
        ASSERT_TRUE(form->VerfahrenWählen(v));
        EXPECT_EQ(form->lblGestzesVorlage->Caption(), v);
        int markiert = 0;
        for (const Verfahren& e : VerfahrensTabelle())
            if (QAction* a = form->Menüeintrag(e.menü); a && a->isChecked())
                ++markiert;
        EXPECT_EQ(markiert, 1) << v.toStdString();
        // Every procedure counts against the stand-in without an error.
        form->cmdAkutalisieren->click();
        EXPECT_TRUE(meldungen.isEmpty()) << v.toStdString() << ": " << meldungen.join("; ").toStdString();
        EXPECT_TRUE(form->frmNachrichten->Caption().startsWith("Es wurden ")) << v.toStdString();
        meldungen.clear();
    }

    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 4 SGB V"));
    EXPECT_EQ(listenvorlage::text(form->AktuelleFehlerSpalten().asArray().at(0)), "MEDR05");
    EXPECT_TRUE(form->BindungsModus());
    ASSERT_TRUE(form->VerfahrenWählen("§302 SGB V"));
    EXPECT_TRUE(form->AktuelleFehlerSpalten().asArray().at(0).isNull());
    EXPECT_FALSE(form->BindungsModus());
    EXPECT_FALSE(form->cmbLeistungserbringer->isHidden());
    ASSERT_TRUE(form->VerfahrenWählen("§105 SGB XI"));
    EXPECT_TRUE(form->cmbLeistungserbringer->isHidden());
    EXPECT_FALSE(form->mnuFallNummern->isVisible());

    // The DGUV entry shows its name but lists the message types of §301 Abs 1.
    const auto typen = [this] {
        QStringList l;
        for (int i = 0; i < form->lstNachrichtenTyp->ListCount(); ++i)
            l << form->lstNachrichtenTyp->List(i);
        return l;
    };
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    const QStringList typen301 = typen();
    EXPECT_GT(typen301.size(), 1);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V DGUV"));
    EXPECT_EQ(form->lblGestzesVorlage->Caption(), "§301 Abs 1 SGB V DGUV");
    EXPECT_EQ(typen(), typen301);
    EXPECT_FALSE(form->FehlerTypen().isEmpty());
    // A left click on the label steps to the next procedure, a right click opens the list.
    const int i = int(angeboten.indexOf(form->AktuellesVerfahren()));
    QTest::mouseClick(form->lblGestzesVorlage, Qt::LeftButton);
    EXPECT_EQ(form->AktuellesVerfahren(), angeboten.at((i + 1) % angeboten.size()));
    QTest::mouseClick(form->lblGestzesVorlage, Qt::RightButton);
    EXPECT_FALSE(form->lstGV->isHidden());
    form->lstGV->setListIndex(0);
    form->lstGV->Click();
    EXPECT_EQ(form->AktuellesVerfahren(), angeboten.first());
    EXPECT_TRUE(form->lstGV->isHidden());
    bild("versandstatistik_start");
}

TEST_F(Versandstatistik, FehlerDerAsvUndHybridAbrechnungMitSegmentUndPosition)
{
    öffnen();
    ASSERT_TRUE(form);
    for (const char* verfahren : {"ASV_TA2a", "§115f SGB V"}) {
        SCOPED_TRACE(verfahren);
        ASSERT_TRUE(form->VerfahrenWählen(QString::fromUtf8(verfahren)));
        meldungen.clear();
        form->cmdAkutalisieren->click();
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
        ASSERT_FALSE(form->LetzteZählung().fehlerhaft.empty());
        bool gefunden = false;
        for (const auto& e : form->Fehlerliste())
            if (e.anzeige.text == QStringLiteral("Rechnungsbetrag stimmt nicht")) {
                gefunden = true;
                EXPECT_EQ(e.anzeige.code, "5001");
                EXPECT_EQ(e.anzeige.segment, "REA");
                EXPECT_FALSE(e.anzeige.position.isEmpty());
            }
        EXPECT_TRUE(gefunden);
    }
}

TEST_F(Versandstatistik, FehlerDetailsUndExporte)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    const Zählung& z = form->LetzteZählung();
    ASSERT_GE(z.fehlerhaft.size(), 6);
    EXPECT_EQ(form->lblNachrichten[1]->Caption(), QString::number(z.fehlerhaft.size()));
    EXPECT_EQ(form->frmNachrichten->Caption(), QStringLiteral("Es wurden %1 gefunden").arg(z.gesamt()));

    const auto& fehler = form->Fehlerliste();
    const auto zeile = [&](const QString& text) {
        for (int i = 0; i < fehler.size(); ++i)
            if (fehler.at(i).anzeige.text.compare(text, Qt::CaseInsensitive) == 0)
                return i + 1;
        return 0;
    };
    // A, A, B and A, B, A and a: the error that differs only in case falls into the same row,
    // counted once per message that has it and listing each message once.
    const int a = zeile("Aufnahmenummer fehlt");
    ASSERT_GT(a, 0);
    EXPECT_EQ(fehler.at(a - 1).anzahl, 3);
    EXPECT_EQ(fehler.at(a - 1).nachrichten.size(), 3);
    const int b = zeile("Versichertennummer ungültig");
    ASSERT_GT(b, 0);
    EXPECT_EQ(fehler.at(b - 1).anzahl, 4);
    EXPECT_EQ(b, 1); // the most frequent first
    EXPECT_EQ(form->grdFehler->TextMatrix(a, 5), "3");
    EXPECT_EQ(form->grdFehler->TextMatrix(b, 6), uebersichten::Anteil(4, qint32(z.fehlerhaft.size())));
    const int ohneCode = zeile("Datei nicht lesbar, Zeichensatz unbekannt");
    ASSERT_GT(ohneCode, 0);
    EXPECT_EQ(form->grdFehler->TextMatrix(ohneCode, 1), "----------");
    EXPECT_EQ(form->grdFehler->TextMatrix(ohneCode, 3), "----");
    const int ohneText = zeile("unbekannte Fehlermeldung");
    ASSERT_GT(ohneText, 0);
    EXPECT_EQ(form->grdFehler->TextMatrix(ohneText, 1), "?");

    // The messages of the error row.
    form->grdFehler->setRow(a);
    form->cmdDetails->click();
    EXPECT_FALSE(form->SSTab1->isHidden());
    EXPECT_EQ(form->grdNachrichten->Rows(), 4);
    QStringList nummern;
    for (qint32 n : fehler.at(a - 1).nachrichten)
        nummern << QString::number(n);
    EXPECT_EQ(form->txtNachrichtenNummern->Text(), "(" + nummern.join(", ") + ")");
    ASSERT_EQ(form->Zeilenzahl(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(QString::number(listenvorlage::zahlVon(
                      listenvorlage::element(listenvorlage::element(form->Zeilendaten(), i), 17))),
            nummern.value(i - 1));
    EXPECT_TRUE(form->mnuNachrichtenFormulare->isEnabled());
    bild("versandstatistik_details");

    // The row menu: the right button over a row opens it; the steps wrap around and keep it open.
    QMouseEvent rechts(QEvent::MouseButtonPress,
        QPointF(30, 30),
        form->grdNachrichten->viewport()->mapToGlobal(QPointF(30, 30)),
        Qt::RightButton,
        Qt::RightButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(form->grdNachrichten->viewport(), &rechts);
    ASSERT_TRUE(form->frmAuswahl->isVisibleTo(form));
    bild("versandstatistik_zeilenmenue");
    const int letzte = form->grdNachrichten->Rows() - 1;
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(4);
    EXPECT_EQ(form->grdNachrichten->Row(), letzte);
    form->lblAuswahl_Click(5);
    EXPECT_EQ(form->grdNachrichten->Row(), 1);
    EXPECT_TRUE(form->frmAuswahl->isVisibleTo(form));
    // The message form of the row; the menu closes.
    form->lblAuswahl_Click(9);
    EXPECT_FALSE(form->frmAuswahl->isVisibleTo(form));
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_FALSE(ausgaben.empty());
    EXPECT_EQ(ausgaben.back().first, "Nachrichtenformulare");
    EXPECT_EQ(platform::automation::toText(ausgaben.back().second.asArray().at(1)), nummern.first());
    // The cut-off of the §301 message's insurer group: one order, confirmed to the user.
    const int aufträge = wert("SELECT COUNT(*) FROM \"Auftrag\"").toInt();
    meldungen.clear();
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(3);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM \"Auftrag\"").toInt() - aufträge, 1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Der Auftrag zum Abgrenzen für die Krankenkasse "))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(" wurde eingeplant.")) << meldungen[0].toStdString();
    // The re-check of every message of the list.
    meldungen.clear();
    antworten = {Antwort::OK};
    const QString summe = form->NachrichtenNeuPrüfen();
    EXPECT_TRUE(summe.startsWith(QStringLiteral("Es wurden %1 Nachrichten geprüft. Davon waren ").arg(nummern.size())))
        << summe.toStdString();
    EXPECT_EQ(meldungen.value(0), summe);
    EXPECT_FALSE(form->frmPrüfung->isVisibleTo(form));
    EXPECT_EQ(form->frmPrüfung->lblGes->Caption(), QStringLiteral("%1(%1)").arg(nummern.size()));

    QTemporaryDir ordner;
    form->setExportOrdner(ordner.path() + "/");
    antworten = {Antwort::Ja, Antwort::OK};
    const QString einzeln = form->Exportieren();
    ASSERT_FALSE(einzeln.isEmpty());
    QFile e(einzeln);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    const QStringList zeilenE = QString::fromUtf8(e.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilenE.size(), 4);
    // The typed kind and date of the first row stand in its line.
    EXPECT_TRUE(zeilenE.at(1).contains(form->grdNachrichten->TextMatrix(1, 4))) << zeilenE.at(1).toStdString();
    EXPECT_TRUE(zeilenE.at(1).contains(form->grdNachrichten->TextMatrix(1, 3))) << zeilenE.at(1).toStdString();
    // The error text loses its comma when the messages of every error go out.
    antworten = {Antwort::Ja, Antwort::OK};
    const QString alle = form->AlleExportieren();
    ASSERT_EQ(alle, einzeln);
    QFile f(alle);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    // The error line holds the error text alone, its comma taken out.
    EXPECT_TRUE(inhalt.split("\r\n").contains(QStringLiteral("Datei nicht lesbar Zeichensatz unbekannt")))
        << inhalt.toStdString();
    qsizetype erwartet = 0;
    for (const auto& eintrag : fehler)
        erwartet += 2 + eintrag.nachrichten.size();
    EXPECT_EQ(inhalt.split("\r\n", Qt::SkipEmptyParts).size(), erwartet);
    // Each error line, the first one included, is followed by its own messages; the counter runs
    // over every line of the blocks, their title lines included, and opens each message line.
    const QStringList zeilen = inhalt.split("\r\n", Qt::SkipEmptyParts);
    EXPECT_TRUE(zeilen.first().contains(fehler.first().anzeige.text));
    EXPECT_TRUE(zeilen.at(2).contains(QString::number(fehler.first().nachrichten.first())));
    EXPECT_TRUE(zeilen.at(2).startsWith(QStringLiteral("2,"))) << zeilen.at(2).toStdString();
    const qsizetype zweiterBlock = 2 + fehler.first().nachrichten.size();
    ASSERT_GT(fehler.size(), 1);
    EXPECT_TRUE(zeilen.value(zweiterBlock + 2).startsWith(QString::number(fehler.first().nachrichten.size() + 3) + ","))
        << zeilen.value(zweiterBlock + 2).toStdString();
    antworten = {Antwort::Nein};
    EXPECT_TRUE(form->AlleExportieren().isEmpty());
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        form->setExportOrdner(ordner + QLatin1Char('/'));
                                        form->txtExportCSV->setText(name);
                                        form->Exportieren();
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
}

/// The side slots of the details list: one status mark, arrow and note picture beside each row
/// with a message, "!" and a wider border for a message with a note, the scroll bar hidden for
/// fewer than 18 rows; the stores hold a row each.
// Every text of the error list fits its column: a column is widened to its widest text.
TEST_F(Versandstatistik, FehlerZeilenPassenInIhreSpalten)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    auto* g = form->grdFehler;
    ASSERT_GE(form->Fehlerliste().size(), 2);
    ASSERT_EQ(g->Rows(), form->Fehlerliste().size() + 1);
    QStringList befund;
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            const QString t = g->TextMatrix(r, c);
            EXPECT_FALSE(t.isEmpty()) << r << "/" << c;
            if (g->TextWidth(t) + g->ZellenRand() > g->ColWidth(c))
                befund << QStringLiteral("%1/%2: %3").arg(r).arg(c).arg(t);
        }
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
    EXPECT_EQ(g->Row(), 1);
}

TEST_F(Versandstatistik, DetailsMitSeitenplaetzenUndNotizen)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    const auto& fehler = form->Fehlerliste();
    ASSERT_FALSE(fehler.isEmpty());
    const QList<qint32> nummern(fehler.first().nachrichten.begin(), fehler.first().nachrichten.end());
    ASSERT_GE(nummern.size(), 2);
    // The second message gets a note.
    abfrage(QStringLiteral("INSERT INTO \"Texte\" (\"Text\") VALUES ('Rückfrage an die Kasse')"));
    const int text = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Texte\"")).value(0).toInt();
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = ? WHERE \"Nummer\" = ?"), {text, nummern[1]});
    EXPECT_FALSE(form->mnuNachrichtenFormulare->isEnabled());
    form->grdFehler->setRow(1);
    form->cmdDetails->click();
    ASSERT_EQ(form->Zeilenzahl(), nummern.size()) << meldungen.join("; ").toStdString();
    EXPECT_TRUE(form->mnuNachrichtenFormulare->isEnabled());
    EXPECT_FALSE(form->scrNachrichten->isVisibleTo(form->SSTab1));
    EXPECT_EQ(form->ZeilenHinweise().asArray().upperBound(), nummern.size());
    EXPECT_EQ(form->ZeilenFehler().asArray().upperBound(), nummern.size());
    for (int s = 0; s < frmDialog::Seitenplätze; ++s) {
        const bool belegt = s < nummern.size();
        EXPECT_EQ(form->shpNachricht[size_t(s)]->isVisibleTo(form->SSTab1), belegt) << s;
        EXPECT_EQ(form->lblNachrichtRichtung[size_t(s)]->isVisibleTo(form->SSTab1), belegt) << s;
        const bool notiz = s == 1;
        EXPECT_EQ(form->imgNotizNachrichtVorhanden[size_t(s)]->isVisibleTo(form->SSTab1), belegt && notiz) << s;
        EXPECT_EQ(form->imgNotizNachrichtNichtVorhanden[size_t(s)]->isVisibleTo(form->SSTab1), belegt && !notiz) << s;
        if (!belegt)
            continue;
        const auto satz = listenvorlage::element(form->Zeilendaten(), s + 1);
        EXPECT_EQ(form->lblNachrichtRichtung[size_t(s)]->Caption(),
            (notiz ? QStringLiteral("!") : QString()) + listenvorlage::text(listenvorlage::element(satz, 15)))
            << s;
        EXPECT_EQ(form->shpNachricht[size_t(s)]->BorderWidth(), notiz ? 2 : 1) << s;
        // Each slot stands centred beside its row.
        platform::ui::Grid* g = form->grdNachrichten;
        const int mitte = g->y() + g->viewport()->y() + g->rowViewportPosition(s) + g->rowHeight(s) / 2;
        const auto* mark = form->shpNachricht[size_t(s)];
        EXPECT_EQ(mark->y() + mark->height() / 2, mitte) << s;
    }
    // A click on a row shows its number and its error lines.
    form->grdNachrichten->setRow(2);
    Q_EMIT form->grdNachrichten->Click();
    EXPECT_TRUE(form->lblInfotext->Caption().startsWith(QStringLiteral("Nr.: 2 -> ")))
        << form->lblInfotext->Caption().toStdString();
    EXPECT_TRUE(form->txtFehlerZeile->Text().contains(fehler.first().anzeige.text, Qt::CaseInsensitive))
        << form->txtFehlerZeile->Text().toStdString();
    // The message forms of every row of the list.
    meldungen.clear();
    form->mnuNachrichtenFormulare->trigger();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_FALSE(ausgaben.empty());
    EXPECT_EQ(ausgaben.back().first, "Nachrichtenformulare");
    EXPECT_EQ(ausgaben.back().second.asArray().upperBound(), nummern.size());
    bild("versandstatistik_details_notiz");
    // "Aufnahmenummern" shows the rows' case numbers in the place of the message numbers.
    QStringList fälle;
    for (int r = 1; r < form->grdNachrichten->Rows(); ++r)
        fälle << form->grdNachrichten->TextMatrix(r, 2);
    form->mnuFallNummern->trigger();
    EXPECT_EQ(form->txtFallnummern->Text(), "(" + fälle.join(", ") + ")");
    EXPECT_TRUE(form->txtFallnummern->isVisibleTo(form->SSTab1));
    EXPECT_FALSE(form->txtNachrichtenNummern->isVisibleTo(form->SSTab1));
    form->mnuNachrichtenNummern->trigger();
    EXPECT_FALSE(form->txtFallnummern->isVisibleTo(form->SSTab1));
    EXPECT_TRUE(form->txtNachrichtenNummern->isVisibleTo(form->SSTab1));
    // A double click on the message numbers shows them in the dispatch log.
    Q_EMIT form->txtNachrichtenNummern->DblClick();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_FALSE(gestartet.empty());
    EXPECT_EQ(gestartet.back().second,
        " -P:-N" + form->txtNachrichtenNummern->Text() + " -GV"
            + wert(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = '§301 Abs 1 SGB V'")));
    // Closing the details disables the forms menu.
    form->cmdDetailsSchließen->click();
    EXPECT_FALSE(form->mnuNachrichtenFormulare->isEnabled());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

/// An error of 25 messages: the scroll bar runs from 1 to 8; scrolled to 8 the slots stand beside
/// the rows 8 to 25.
TEST_F(Versandstatistik, DetailsMitFuenfundzwanzigNachrichtenBlaettern)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    ASSERT_FALSE(form->Fehlerliste().isEmpty());
    const QString text = form->Fehlerliste().first().anzeige.text;
    const qint32 vorlage = form->Fehlerliste().first().nachrichten.first();
    const qsizetype vorher = form->Fehlerliste().first().nachrichten.size();
    // Copies of a message of the error with its segments, its error lines among them.
    auto& db = platform::server::Server::instanz().db();
    QStringList spalten;
    for (QSqlQuery q = db.ausführen(QStringLiteral("PRAGMA table_info(\"Nachricht\")")); q.next();)
        if (q.value(1).toString() != QLatin1String("Nummer"))
            spalten << QLatin1Char('"') + q.value(1).toString() + QLatin1Char('"');
    const QStringList tabellen
        = wert(QStringLiteral("SELECT \"SegmentTabellen\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {vorlage})
              .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const platform::automation::Variant segmente = platform::server::segmente::lesen(db, vorlage, tabellen, 1);
    db.beginTrans();
    for (qsizetype i = vorher; i < 25; ++i) {
        const qint32 nr = db.neueNummer(QStringLiteral("Nachricht"));
        db.ausführen(QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", ") + spalten.join(QStringLiteral(", "))
                + QStringLiteral(") SELECT ?, ") + spalten.join(QStringLiteral(", "))
                + QStringLiteral(" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {qlonglong(nr), qlonglong(vorlage)});
        const QStringList geschrieben = platform::server::segmente::schreiben(db, nr, segmente);
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ? WHERE \"Nummer\" = ?"),
            {geschrieben.join(QLatin1Char(';')), qlonglong(nr)});
    }
    db.commitTrans();
    // With "Alle Nachrichten" only the latest message of a case and type counts: the copies share
    // their case.
    form->mnuNichtbearbeiteteNachrichten->trigger();
    form->cmdAkutalisieren->click();
    int zeile = 0;
    for (int i = 0; i < form->Fehlerliste().size(); ++i)
        if (form->Fehlerliste().at(i).anzeige.text == text)
            zeile = i + 1;
    ASSERT_GT(zeile, 0);
    ASSERT_EQ(form->Fehlerliste().at(zeile - 1).nachrichten.size(), 25);
    form->grdFehler->setRow(zeile);
    form->cmdDetails->click();
    ASSERT_EQ(form->Zeilenzahl(), 25) << meldungen.join("; ").toStdString();
    EXPECT_TRUE(form->scrNachrichten->isVisibleTo(form->SSTab1));
    EXPECT_EQ(form->scrNachrichten->Min(), 1);
    EXPECT_EQ(form->scrNachrichten->Max(), 8);
    for (int s = 0; s < frmDialog::Seitenplätze; ++s)
        EXPECT_TRUE(form->shpNachricht[size_t(s)]->isVisibleTo(form->SSTab1)) << s;
    form->scrNachrichten->setValue(8);
    EXPECT_EQ(form->grdNachrichten->TopRow(), 8);
    platform::ui::Grid* g = form->grdNachrichten;
    for (int s = 0; s < frmDialog::Seitenplätze; ++s) {
        const auto satz = listenvorlage::element(form->Zeilendaten(), 8 + s);
        EXPECT_EQ(
            form->lblNachrichtRichtung[size_t(s)]->Caption(), listenvorlage::text(listenvorlage::element(satz, 15)))
            << s;
        const int mitte = g->y() + g->viewport()->y() + g->rowViewportPosition(7 + s) + g->rowHeight(7 + s) / 2;
        EXPECT_EQ(form->shpNachricht[size_t(s)]->y() + form->shpNachricht[size_t(s)]->height() / 2, mitte) << s;
    }
    bild("versandstatistik_details_geblaettert");
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

/// The re-check's counts are those the messages hold afterwards: "C" ok, "E" faulty, the rest left
/// out; the labels end at the counts over the rows of the list.
TEST_F(Versandstatistik, NeuPruefenZaehltWieDieGeschriebenenStaende)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    const auto& fehler = form->Fehlerliste();
    ASSERT_FALSE(fehler.isEmpty());
    form->grdFehler->setRow(1);
    form->cmdDetails->click();
    const qint32 n = form->Zeilenzahl();
    ASSERT_GE(n, 2);
    meldungen.clear();
    form->chkFehlerVomKostenträger->setValue(1);
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(8);
    ASSERT_FALSE(meldungen.isEmpty());
    qint32 ok = 0, fehlerhaft = 0;
    for (qint32 r = 1; r <= n; ++r) {
        const qint32 nr
            = listenvorlage::zahlVon(listenvorlage::element(listenvorlage::element(form->Zeilendaten(), r), 17));
        const QString st
            = wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr});
        ok += st == QLatin1String("C") ? 1 : 0;
        fehlerhaft += st == QLatin1String("E") ? 1 : 0;
    }
    EXPECT_GT(ok, 0);
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join("; ").toStdString();
    EXPECT_EQ(meldungen.value(0), listenvorlage::PrüfErgebnisText(n, ok, fehlerhaft, n - ok - fehlerhaft));
    EXPECT_EQ(form->frmPrüfung->lblOK->Caption(), QStringLiteral("%1(%2)").arg(ok).arg(n));
    EXPECT_EQ(form->frmPrüfung->lblFehler->Caption(), QStringLiteral("%1(%2)").arg(fehlerhaft).arg(n));
}

/// "Nachricht neu prüfen" while another user saves one of the listed messages during its check:
/// that message is left out with the server's line in the closing warning and keeps his change;
/// every other message is checked and written.
TEST_F(Versandstatistik, NeuPruefenUeberspringtInzwischenGespeicherteNachricht)
{
    using platform::automation::Args;
    using platform::automation::InvokeKind;
    using platform::automation::ObjectRef;
    using platform::automation::Variant;
    const ObjectRef andere = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
    std::function<void()> dazwischen;
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesClient.LocalSession"), [&dazwischen] {
            return ObjectRef(std::make_shared<dialogtest::BeobachteteSitzung>(
                dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN")), [&dazwischen](const QString& member) {
                    if (member == QStringLiteral("Vorprüfung") && dazwischen)
                        std::exchange(dazwischen, nullptr)();
                }));
        });
    platform::ui::deutscheOberflaecheLaden();
    form = new frmDialog();
    platform::ui::Load(form);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    form->grdFehler->setRow(1);
    form->cmdDetails->click();
    const auto& fehler = form->Fehlerliste();
    ASSERT_FALSE(fehler.isEmpty());
    const QList<qint32> nummern(fehler.first().nachrichten.begin(), fehler.first().nachrichten.end());
    ASSERT_GE(nummern.size(), 2);
    const auto geprüft = [](qint32 nr) {
        return wert(QStringLiteral("SELECT \"Geprüft\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr});
    };
    QStringList vorher;
    for (qint32 nr : nummern)
        vorher << geprüft(nr);
    // The other user saves the first message's segments against the stamp he read.
    const ObjectRef nachricht = platform::automation::objectOf([&] {
        Args a {Variant(QStringLiteral("Nachricht")), Variant(false), Variant(false)};
        a.markByRef(2);
        platform::automation::invoke(andere, QStringLiteral("CreateObject"), InvokeKind::Method, a);
        return a.result;
    }());
    const auto stempel = [&] {
        return wert(QStringLiteral("SELECT \"Änderungsstand\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nummern[0]});
    };
    QString stempelDesAnderen;
    dazwischen = [&] {
        using platform::automation::callMethod;
        callMethod(
            nachricht, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = %1").arg(nummern[0]))});
        const Variant stand = platform::automation::getProperty(nachricht, QStringLiteral("Änderungsstand"));
        Args l;
        l.name(QStringLiteral("Nummer"), Variant(nummern[0])).name(QStringLiteral("Segmente"), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, l);
        callMethod(nachricht, QStringLiteral("Edit"));
        platform::automation::letProperty(nachricht, QStringLiteral("Änderungsstand"), stand);
        Args s;
        s.name(QStringLiteral("Segmente"), l.named[1].value);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, s);
        callMethod(nachricht, QStringLiteral("Update"));
        callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        stempelDesAnderen = stempel();
    };
    meldungen.clear();
    antworten = {Antwort::OK, Antwort::OK};
    const QString summe = form->NachrichtenNeuPrüfen();
    EXPECT_FALSE(dazwischen);
    EXPECT_TRUE(summe.startsWith(QStringLiteral("Es wurden %1 Nachrichten geprüft.").arg(nummern.size())))
        << summe.toStdString();
    EXPECT_TRUE(summe.contains(QStringLiteral("Hinweis: 1 Nachrichten wurden von der Prüfung ausgenommen!")))
        << summe.toStdString();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join("; ").toStdString();
    EXPECT_EQ(meldungen.at(1),
        QStringLiteral("1 Nachrichten konnten nicht geprüft werden!\r\n\r\nPrüfung:Abschluß: Die Nachricht wurde "
                       "inzwischen von einem anderen Benutzer geändert. Bitte laden Sie sie neu."));
    // The first message is as the other user left it; the others are checked anew.
    EXPECT_EQ(geprüft(nummern[0]), vorher[0]);
    EXPECT_EQ(stempel(), stempelDesAnderen);
    for (qsizetype i = 1; i < nummern.size(); ++i)
        EXPECT_NE(geprüft(nummern[i]), vorher[i]) << nummern[i];
}

TEST_F(Versandstatistik, OptionenUndBedingungen)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("§301 Abs 1 SGB V"));
    form->cmdAkutalisieren->click();
    const qsizetype fehlerhaft = form->LetzteZählung().fehlerhaft.size();
    EXPECT_TRUE(form->LetzteBedingung().contains("NOT Testnachricht"));
    EXPECT_TRUE(form->LetzteBedingung().contains("Nachrichtstatus <> 'L'"));

    // Test messages only: the demo's faulty ones are real.
    form->mnuTestnachrichten->setChecked(true);
    form->cmdAkutalisieren->click();
    EXPECT_FALSE(form->LetzteBedingung().contains("NOT Testnachricht"));
    EXPECT_LT(form->LetzteZählung().fehlerhaft.size(), fehlerhaft);
    form->mnuTestnachrichten->setChecked(false);

    // Both deletion menus: no deletion filter.
    form->mnuGelöschte->setChecked(true);
    form->cmdAkutalisieren->click();
    EXPECT_FALSE(form->LetzteBedingung().contains("Nachrichtstatus"));
    form->mnuGelöschte->setChecked(false);

    // A client text with a quote is doubled in the condition and the read still works.
    form->cmbMandanten->AddItem("26'10; Klinik");
    form->cmbMandanten->setListIndex(form->cmbMandanten->NewIndex());
    form->cmdAkutalisieren->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    EXPECT_TRUE(form->LetzteBedingung().contains("F.IKKH = '26''10; Kl'"));
    EXPECT_EQ(form->LetzteZählung().gesamt(), 0);

    // Insurer-error mode counts the insurer's messages only.
    form->chkFehlerVomKostenträger->setValue(1);
    form->mnuFehlerKostenträger->setChecked(true);
    form->cmbMandanten->setListIndex(0);
    form->cmdAkutalisieren->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    EXPECT_TRUE(form->LetzteBedingung().contains("Herkunft = 'KK'"));
    form->mnuFehlerKostenträger->setChecked(false);

    // A period without dates counts nothing and keeps the last count.
    form->cmdAkutalisieren->click();
    const QString titel = form->frmNachrichten->Caption();
    form->txtTag[0]->setText("kein Datum");
    meldungen.clear();
    antworten = {Antwort::OK};
    form->cmdAkutalisieren->click();
    EXPECT_EQ(meldungen, QStringList {"Bitte geben Sie einen gültigen Zeitraum ein."});
    EXPECT_EQ(form->frmNachrichten->Caption(), titel);
}

namespace
{

class VersandstatistikKasse : public Versandstatistik
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandstatistik::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

} // namespace

// At an insurer's the faulty admissions are the received ones of its first client, under the
// procedure the clerk starts on (the default §301) as under its DGUV entry.
TEST_F(VersandstatistikKasse, ZaehltDieEmpfangenenFehlerDesErstenMandanten)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->AktuellesVerfahren(), QStringLiteral("§301 Abs 1 SGB V"));
    for (const char* verfahren : {"", "§301 Abs 1 SGB V DGUV"}) {
        if (*verfahren) {
            ASSERT_TRUE(form->VerfahrenWählen(QString::fromUtf8(verfahren)));
        }
        // The first insurer client: its received messages through its insurer cases.
        const QString erster = wert("SELECT MIN(IK) FROM Krankenkasse WHERE Nummer > 0");
        for (int i = 0; i < form->cmbMandanten->ListCount(); ++i)
            if (form->cmbMandanten->List(i).startsWith(erster))
                form->cmbMandanten->setListIndex(i);
        ASSERT_TRUE(form->cmbMandanten->Text().startsWith(erster));
        form->cmdAkutalisieren->click();
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
        EXPECT_TRUE(form->LetzteBedingung().contains("EXISTS (SELECT * FROM FallKK F WHERE F.IKKK = ")) << verfahren;
        EXPECT_GE(form->LetzteZählung().fehlerhaft.size(), 6) << form->LetzteBedingung().toStdString();
        EXPECT_FALSE(form->Fehlerliste().isEmpty()) << verfahren;
    }
}

// The insurer's clerk opens on the default §301, not on the DGUV entry of the same number, and
// its search finds the messages of the client preset for the clerk.
TEST_F(VersandstatistikKasse, SachbearbeiterFindetNachrichtenImStartverfahren)
{
    öffnen(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->AktuellesVerfahren(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_EQ(form->lblGestzesVorlage->Caption(), "§301 Abs 1 SGB V");
    form->cmdAkutalisieren->click();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
    EXPECT_GT(form->LetzteZählung().gesamt(), 0) << form->LetzteBedingung().toStdString();
}

namespace
{

// Each kind of installation: the message types of §301 Abs 1 and §302 stand whole in the list of
// message types (one of 330 pixels cut "§301 Abs 1 SGB V.VERL -> Verlängerungsanzeige"), nothing
// else of the form is cut, and the window stays on a screen of 1280 pixels.
class VersandstatistikJeArt : public Versandstatistik,
                              public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandstatistik::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

TEST_P(VersandstatistikJeArt, LaengsteInhalteStehenUngeschnitten)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    EXPECT_LE(form->frameGeometry().width(), 1280);
    QStringList befund;
    auto* liste = form->lstNachrichtenTyp;
    for (const QString& v : form->AngeboteneVerfahren()) {
        ASSERT_TRUE(form->VerfahrenWählen(v));
        // A list box draws no more of an entry than it is wide, less its scroll bar; the longest
        // types of the other procedures scroll sideways, and so does the request for a medical
        // justification, 13 pixels wider than the window has room for.
        const bool ganz = v == QStringLiteral("§301 Abs 1 SGB V") || v == QStringLiteral("§302 SGB V");
        for (int i = 0; ganz && i < liste->ListCount(); ++i)
            if (liste->fontMetrics().horizontalAdvance(liste->List(i)) + 8 > liste->width() - 16
                && !liste->List(i).startsWith(QStringLiteral("§301 Abs 1 SGB V.ANFM ")))
                befund << liste->List(i);
        befund << programmbasis::test::längsteInhalteBefund(form);
    }
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arten, VersandstatistikJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace
