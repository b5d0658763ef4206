// SPDX-License-Identifier: GPL-3.0-or-later
// The negative lists' form against the stand-in with the demo installation.
#include "dialogs/overviews/negative_list/frm_dialog.h"
#include "dialogs/overviews/shared/pruefung_rahmen.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/server/server.h"
#include "platform/ui/check_box.h"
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
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/dokumenten_ordner.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using namespace negativliste;
namespace Antwort = framework::dialog::Antwort;

class Negativliste : public programmbasis::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = {})
    {
        platform::ui::deutscheOberflaecheLaden();
        if (!parameter.isEmpty())
            framework::dialog::kalVORITesDialog::Befehlszeile += QStringLiteral(" -P:") + parameter;
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog();
        platform::ui::Load(form);
    }
    QStringList dateien() const
    {
        QStringList d;
        for (int i = 0; i < form->lstDateien->ListCount(); ++i)
            d << form->lstDateien->List(i);
        return d;
    }
    /// Reads the entry of the list of list files that contains the text.
    void lesen(const QString& teil)
    {
        for (int i = 0; i < form->lstDateien->ListCount(); ++i)
            if (form->lstDateien->List(i).contains(teil) && !form->lstDateien->List(i).endsWith("<Leere Liste>")) {
                form->lstDateien->setListIndex(i);
                form->ListeLesen(form->lstDateien->List(i));
                return;
            }
        FAIL() << teil.toStdString();
    }
    static QString wert(const QString& sql, const QVariantList& w = {}) { return abfrage(sql, w).value(0).toString(); }
    /// The first `anzahl` messages of the demo, unprocessed and not deleted, so that a list shows them.
    static QList<qint32> offeneNachrichten(int anzahl)
    {
        QList<qint32> nummern;
        QSqlQuery q
            = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" ORDER BY \"Nummer\" LIMIT %1").arg(anzahl));
        // The helper has moved to the first row already.
        for (bool da = q.isValid(); da; da = q.next())
            nummern << q.value(0).toInt();
        for (qint32 n : nummern)
            abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0, \"NachrichtStatus\" = 'E' "
                                   "WHERE \"Nummer\" = ?"),
                {n});
        return nummern;
    }
    /// Writes a list file of the procedure's lists below the header of eleven fields and reads it.
    void listeLesen(const QString& name, const QStringList& zeilen)
    {
        QString text = QStringLiteral("IKMandant,KTSNummer,NachrichtenTyp,Name,Vorname,AufnahmeNr,Status,Fehlertext,"
                                      "Aufnahmedatum,IKKasse,NameKasse\r\n");
        for (const QString& z : zeilen)
            text += z + QStringLiteral("\r\n");
        QFile datei(m_ordner.filePath(QStringLiteral("server/Verzeichnisse/NEGATIVLISTE3011/")) + name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(text.toLatin1());
        datei.close();
        form->ListeLesen(name);
    }
    static QStringList einträge(const platform::ui::ComboBox* c)
    {
        QStringList e;
        for (int i = 1; i < c->ListCount(); ++i)
            e << c->List(i);
        return e;
    }
};

} // namespace

TEST_F(Negativliste, StartListenUndFilter)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Negativliste im Tessaro Server");
    EXPECT_EQ(form->AktuellesVerfahren(), "§301 Abs 1 SGB V");
    EXPECT_TRUE(form->AngeboteneVerfahren().contains("DALE-UV"));
    EXPECT_FALSE(form->AngeboteneVerfahren().contains("§300 SGB V"));
    const QStringList d = dateien();
    ASSERT_FALSE(d.isEmpty());
    for (const QString& n : d) {
        EXPECT_NE(n, "TempListe.csv");
        EXPECT_FALSE(n.endsWith(".CSV"));
    }
    // The empty list is listed with its mark, and counted in the check box.
    EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](const QString& n) { return n.endsWith("  <Leere Liste>"); }));
    const auto leere
        = std::count_if(d.begin(), d.end(), [](const QString& n) { return n.endsWith("  <Leere Liste>"); });
    EXPECT_EQ(form->chkLeereListe->Caption(), QStringLiteral("Leere Listen ausblenden  (%1)").arg(leere));
    form->chkLeereListe->click();
    for (const QString& n : dateien())
        EXPECT_FALSE(n.endsWith("  <Leere Liste>")) << n.toStdString();
    EXPECT_EQ(form->chkLeereListe->Caption(), QStringLiteral("Leere Listen ausblenden  (%1)").arg(leere));

    // The first list is read: quoted commas stay in their fields.
    lesen("Negativliste3011");
    const Ansicht& a = form->AktuelleAnsicht();
    ASSERT_GT(a.zeilen.size(), 0);
    bool müller = false;
    for (const Zeile& z : a.zeilen)
        müller = müller || z.felder.contains("Müller, gen. \"Lüdenscheid\"");
    EXPECT_TRUE(müller);
    EXPECT_TRUE(form->lblGridInfo->Caption().contains("Achtung: Nicht alle Nachrichten werden angezeigt!"));
    EXPECT_TRUE(form->mnuStatusDrucken->text().startsWith("Nachrichten im Status 'D'rucken ("));

    // The type filter offers each type of the shown rows once, in the order the rows bring them.
    QStringList typen;
    for (const Zeile& z : a.zeilen)
        if (z.felder.size() > 2 && !Feld(z.felder, 3).isEmpty() && !typen.contains(Feld(z.felder, 3)))
            typen << Feld(z.felder, 3);
    QStringList angeboten;
    for (int i = 1; i < form->cmbNachrichtenTyp->ListCount(); ++i)
        angeboten << form->cmbNachrichtenTyp->List(i);
    EXPECT_EQ(angeboten, typen);

    // A type filter narrows the view; the refresh keeps the filter.
    ASSERT_GT(form->cmbNachrichtenTyp->ListCount(), 1);
    const QString typ = form->cmbNachrichtenTyp->List(1);
    form->cmbNachrichtenTyp->setListIndex(1);
    form->AnzeigeAktualisieren();
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        EXPECT_EQ(Feld(z.felder, 3), typ);

    // Every procedure can be chosen; each lists its own lists.
    for (const QString& v : form->AngeboteneVerfahren()) {
        ASSERT_TRUE(form->VerfahrenWählen(v));
        EXPECT_EQ(form->lblGestzesVorlage->Caption(), v);
    }
    bild("negativliste");
}

// A form test run for the picture tool (TESSARO_DIALOG_BILDER) runs to its end: the program's
// own picture of its first form, taken after a second and a half, neither ends the process nor
// writes its picture.
TEST_F(Negativliste, BildschirmfotoDesProgrammsBeendetDenTestNicht)
{
    const bool gesetzt = qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER");
    const QByteArray vorher = qgetenv("TESSARO_DIALOG_BILDER");
    QTemporaryDir bilder;
    ASSERT_TRUE(bilder.isValid());
    qputenv("TESSARO_DIALOG_BILDER", QFile::encodeName(bilder.path()));
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    QTest::qWait(2500);
    if (gesetzt)
        qputenv("TESSARO_DIALOG_BILDER", vorher);
    else
        qunsetenv("TESSARO_DIALOG_BILDER");
    EXPECT_TRUE(QDir(bilder.path()).isEmpty()) << QDir(bilder.path()).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Negativliste, MandantUndOrdnerDerListe)
{
    öffnen();
    ASSERT_TRUE(form);
    // A client: only its lists and lines.
    ASSERT_GT(form->cmbMandanten->ListCount(), 1);
    form->cmbMandanten->setListIndex(1);
    const QString ik = form->cmbMandanten->Text().left(9);
    for (const QString& n : dateien())
        EXPECT_TRUE(n.contains(ik)) << n.toStdString();
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        EXPECT_EQ(z.felder.value(0), ik);
    // "PKV 301": with a client, its lists from its own folder, read from the same folder.
    ASSERT_TRUE(form->VerfahrenWählen("PKV 301"));
    bool pkv = false;
    for (const QString& n : dateien())
        if (n.startsWith("NegativlistePKV")) {
            pkv = true;
            EXPECT_EQ(form->OrdnerVon(n), "NEGATIVLISTEPKV");
        }
    EXPECT_TRUE(pkv);
    lesen("NegativlistePKV");
    EXPECT_GT(form->AktuelleAnsicht().zeilen.size(), 0);
    // With all clients "PKV 301" lists no negative list.
    form->cmbMandanten->setListIndex(0);
    for (const QString& n : dateien())
        EXPECT_FALSE(n.contains("egativliste")) << n.toStdString();
}

TEST_F(Negativliste, BearbeitetLoeschenUndExport)
{
    öffnen();
    ASSERT_TRUE(form);
    lesen("Negativliste3011");
    ASSERT_GE(form->AktuelleAnsicht().zeilen.size(), 3);
    QList<qint32> nummern;
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        if (z.daten && nummern.size() < 2)
            nummern << z.nummer;
    ASSERT_EQ(nummern.size(), 2);

    // "Nachricht bearbeitet": processing state 2, the messages leave the view.
    form->MarkeSetzen(nummern[0], true);
    antworten = {Antwort::Ja};
    form->cmdNachrichtBearbeitet->click();
    EXPECT_EQ(wert("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummern[0]}), "2");
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        EXPECT_NE(z.nummer, nummern[0]);

    // A mark on a message no longer shown is gone: the delete reaches only the shown mark.
    form->MarkeSetzen(nummern[1], true);
    EXPECT_EQ(form->MarkierteNummern(), QList<qint32> {nummern[1]});
    const QString vorher = wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummern[1]});
    antworten = {Antwort::Ja, Antwort::Nein};
    form->cmdNachrichtenLöschen->click();
    const QString nachher = wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummern[1]});
    if (vorher != "S" && !vorher.isEmpty()) {
        EXPECT_EQ(nachher, "L");
    }
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        EXPECT_NE(z.nummer, nummern[1]);
    EXPECT_EQ(
        wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummern[0]}).isEmpty(), false);

    // The export: the header and the rows shown, read back by the CSV rules.
    QTemporaryDir ordner;
    antworten = {Antwort::Ja, Antwort::OK};
    const QString pfad = form->Exportieren(ordner.path());
    ASSERT_FALSE(pfad.isEmpty());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), form->AktuelleAnsicht().zeilen.size() + 1);
    EXPECT_TRUE(zeilen.first().startsWith("IKMandant;KTSNummer;"));
    // The name is the list's own; the folders are the user's.
    const QString name = QFileInfo(pfad).fileName();
    testsupport::Export e {[this](const QString& ordner, const QString&) { form->Exportieren(ordner); },
        [name](const QString& ordner) { return ordner + QLatin1Char('/') + name; }};
    e.nameGetippt = false;
    testsupport::exportFällePrüfen(e);
}

TEST_F(Negativliste, TastenNurOhneFokusInEinemFilter)
{
    öffnen();
    ASSERT_TRUE(form);
    lesen("Negativliste3011");
    form->show();
    form->cmbNachrichtenTyp->setFocus();
    QTest::keyClick(form->cmbNachrichtenTyp, Qt::Key_A);
    EXPECT_TRUE(form->MarkierteNummern().isEmpty());
    form->grdNachrichten->setFocus();
    QTest::keyClick(form->grdNachrichten, Qt::Key_A);
    EXPECT_FALSE(form->MarkierteNummern().isEmpty());
    QTest::keyClick(form->grdNachrichten, Qt::Key_K);
    EXPECT_TRUE(form->MarkierteNummern().isEmpty());
}

TEST_F(Negativliste, SymboleNebenDenZeilenUndBlaetternMitDenTasten)
{
    öffnen();
    ASSERT_TRUE(form);
    // One message of the list with a note text, one with a processing status alone.
    lesen("Negativliste3011");
    const Ansicht* a = &form->AktuelleAnsicht();
    QList<int> mitDaten;
    for (int r = 1; r <= a->zeilen.size(); ++r)
        if (a->zeilen.at(r - 1).daten)
            mitDaten << r;
    ASSERT_GE(mitDaten.size(), 3);
    const qint32 notiz = a->zeilen.at(mitDaten.at(0) - 1).nummer, status = a->zeilen.at(mitDaten.at(1) - 1).nummer;
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = 7, \"BearbeitungsStatus\" = 0, "
                           "\"SystemHinweis\" = 0 WHERE \"Nummer\" = ?"),
        {notiz});
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = 0, \"BearbeitungsStatus\" = 1, "
                           "\"SystemHinweis\" = 0 WHERE \"Nummer\" = ?"),
        {status});
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = 0, \"BearbeitungsStatus\" = 0, "
                           "\"SystemHinweis\" = 0 WHERE \"Nummer\" NOT IN (?, ?)"),
        {notiz, status});
    // Twenty further messages in the list, so that it has more rows than a page: copies of its
    // first row with their numbers.
    const QString datei
        = m_ordner.filePath(QStringLiteral("server/Verzeichnisse/NEGATIVLISTE3011/")) + form->lstDateien->Text();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    QString inhalt = QString::fromUtf8(f.readAll());
    f.close();
    const QStringList zeilen = inhalt.split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 2);
    const QString vorlage = zeilen.at(1);
    const QString alteNummer = vorlage.section(QLatin1Char(','), 1, 1);
    QSet<qint32> gelistet;
    for (const Zeile& z : a->zeilen)
        gelistet << z.nummer;
    QSqlQuery weitere = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtStatus\" <> 'L' "
                                               "AND \"BearbeitungsStatus\" <> 2 ORDER BY \"Nummer\" DESC"));
    int dazu = 0;
    while (weitere.next() && dazu < 20) {
        const qint32 n = weitere.value(0).toInt();
        if (gelistet.contains(n))
            continue;
        QString zeile = vorlage;
        zeile.replace(
            QLatin1Char(',') + alteNummer + QLatin1Char(','), QLatin1Char(',') + QString::number(n) + QLatin1Char(','));
        inhalt += zeile + QStringLiteral("\r\n");
        ++dazu;
    }
    ASSERT_EQ(dazu, 20);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt.toUtf8());
    f.close();
    lesen("Negativliste3011");
    a = &form->AktuelleAnsicht();
    form->show();
    platform::ui::Grid* g = form->grdNachrichten;
    const int anzahl = int(a->zeilen.size());
    ASSERT_GT(anzahl, frmDialog::Seite) << "the demo list pages";

    // Each slot beside its row in view: status symbol, arrow and the note picture of the message,
    // centred on the middle of the row; the check box beside it too.
    const auto imBild = [g](int zeile) {
        const int modell = zeile - g->FixedRows();
        return g->rowViewportPosition(modell) >= 0 && g->rowViewportPosition(modell) < g->viewport()->height();
    };
    const auto prüfeSeite = [&](int oben) {
        int gezeigt = 0;
        for (int s = 0; s < frmDialog::Plätze && oben + s <= anzahl; ++s) {
            const Zeile& z = a->zeilen.at(oben + s - 1);
            SCOPED_TRACE(oben + s);
            const bool zeigen = z.daten.has_value() && imBild(oben + s);
            gezeigt += zeigen ? 1 : 0;
            EXPECT_EQ(form->shpNachricht[size_t(s)]->isVisibleTo(form), zeigen);
            EXPECT_EQ(form->lblNachrichtRichtung[size_t(s)]->isVisibleTo(form), zeigen);
            if (s < frmDialog::Seite) {
                EXPECT_EQ(form->chkLöschen[size_t(s)]->isVisibleTo(form), imBild(oben + s));
            }
            if (!zeigen)
                continue;
            EXPECT_FALSE(form->lblNachrichtRichtung[size_t(s)]->Caption().isEmpty());
            const bool mit = z.nummer == notiz || z.nummer == status;
            EXPECT_EQ(form->imgNotizNachrichtVorhanden[size_t(s)]->isVisibleTo(form), mit);
            EXPECT_EQ(form->imgNotizNachrichtNichtVorhanden[size_t(s)]->isVisibleTo(form), !mit);
            if (mit) {
                EXPECT_EQ(form->imgNotizNachrichtVorhanden[size_t(s)]->width(), z.nummer == notiz ? 20 : 13);
            }
            const int modell = oben + s - g->FixedRows();
            const int mitte = g->y() + g->viewport()->y() + g->rowViewportPosition(modell) + g->rowHeight(modell) / 2;
            QList<const QWidget*> seitlich {form->shpNachricht[size_t(s)], form->lblNachrichtRichtung[size_t(s)]};
            if (s < frmDialog::Seite)
                seitlich << form->chkLöschen[size_t(s)];
            for (const QWidget* w : seitlich)
                EXPECT_LE(std::abs(w->y() + w->height() / 2 - mitte), 1);
        }
        EXPECT_GE(gezeigt, 10);
    };
    EXPECT_EQ(form->SeiteOben(), 1);
    prüfeSeite(1);
    // The arrow of an outgoing message differs from the one of a message that came in.
    QSet<QString> pfeile;
    for (int s = 0; s < frmDialog::Seite; ++s)
        if (form->lblNachrichtRichtung[size_t(s)]->isVisibleTo(form))
            pfeile << form->lblNachrichtRichtung[size_t(s)]->Caption();
    EXPECT_GE(pfeile.size(), 1);

    // Down scrolls the page by a row and makes its top row current; Up goes back.
    ASSERT_TRUE(form->scrNachrichten->isVisibleTo(form));
    g->setFocus();
    g->setRow(1);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(form->SeiteOben(), 2);
    EXPECT_EQ(form->scrNachrichten->Value(), 2);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->TopRow(), 2);
    EXPECT_TRUE(form->lblGridInfo->Caption().startsWith(QStringLiteral("Nr. 2:  ")));
    prüfeSeite(2);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(form->SeiteOben(), 1);
    EXPECT_EQ(g->Row(), 1);
    prüfeSeite(1);
    // Page Down: the row a page further, the page with it; Page Up back.
    QTest::keyClick(g, Qt::Key_PageDown);
    // A page is the rows the grid shows whole.
    const int ganz = g->viewport()->height() / g->rowHeight(0);
    ASSERT_GE(ganz, 10);
    const int ziel = std::min(1 + ganz, anzahl);
    EXPECT_EQ(g->Row(), ziel);
    EXPECT_LE(form->SeiteOben(), ziel);
    EXPECT_GT(form->SeiteOben() + ganz, ziel);
    EXPECT_EQ(form->scrNachrichten->Value(), form->SeiteOben());
    prüfeSeite(form->SeiteOben());
    QTest::keyClick(g, Qt::Key_PageUp);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(form->SeiteOben(), 1);
    // The bar at its end shows the last row whole; Down there moves the current row alone.
    form->scrNachrichten->setValue(form->scrNachrichten->Max());
    EXPECT_EQ(g->Row(), form->SeiteOben());
    const int letzte = anzahl - g->FixedRows() + 1;
    EXPECT_LE(g->rowViewportPosition(letzte) + g->rowHeight(letzte), g->viewport()->height());
    prüfeSeite(form->SeiteOben());
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->Row(), form->SeiteOben() + 1);
    // Outside the grid and the filters the window's keys page and mark as well.
    form->scrNachrichten->setValue(1);
    form->cmdAlleAufSeiteMarkieren->setFocus();
    QTest::keyClick(form->cmdAlleAufSeiteMarkieren, Qt::Key_Down);
    EXPECT_EQ(form->SeiteOben(), 2);
    QTest::keyClick(form->cmdAlleAufSeiteMarkieren, Qt::Key_Up);
    EXPECT_EQ(form->SeiteOben(), 1);
    QTest::keyClick(form->cmdAlleAufSeiteMarkieren, Qt::Key_A);
    const auto mitNummer
        = std::count_if(a->zeilen.begin(), a->zeilen.end(), [](const Zeile& z) { return z.nummer > 0; });
    EXPECT_EQ(form->MarkierteNummern().size(), mitNummer);
    QTest::keyClick(form->cmdAlleAufSeiteMarkieren, Qt::Key_K);
    EXPECT_TRUE(form->MarkierteNummern().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Negativliste, OhneRechteWeistDerServerAb)
{
    // The information desk may not order lists (BerechtigungTerminÄndern): the button is
    // hidden and the menu item refused with the text, and no order is placed.
    öffnen(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->cmdNeueListen->isHidden());
    const QString vorher = wert("SELECT COUNT(*) FROM \"Auftrag\"");
    meldungen.clear();
    antworten = {Antwort::OK};
    form->mnuNeueListe->trigger();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine ausreichenden Rechte.")});
    EXPECT_EQ(wert("SELECT COUNT(*) FROM \"Auftrag\""), vorher);
}

TEST_F(Negativliste, NeueListenPlantDenDauerauftrag)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->VerfahrenWählen("DALE-UV"));
    const QString vorher = wert("SELECT COUNT(*) FROM \"Auftrag\"");
    antworten = {Antwort::Ja, Antwort::OK};
    form->cmdNeueListen->click();
    EXPECT_TRUE(meldungen.contains(
        "Soll der Dauerauftrag \"NEGATIVLISTEDALE\" für die Generierung\r\nneuer Listen eingeplant werden?"))
        << meldungen.join("|").toStdString();
    EXPECT_TRUE(meldungen.contains("Der Auftrag wurde eingeplant!"));
    EXPECT_EQ(wert("SELECT COUNT(*) FROM \"Auftrag\"").toInt(), vorher.toInt() + 1);
    // Answered No, nothing is ordered.
    antworten = {Antwort::Nein};
    form->cmdNeueListen->click();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM \"Auftrag\"").toInt(), vorher.toInt() + 1);
}

TEST_F(Negativliste, OhneAenderungsrechtWeistDerServerAb)
{
    öffnen(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->cmdNachrichtenLöschen->isHidden());
    EXPECT_TRUE(form->cmdNachrichtBearbeitet->isHidden());
    antworten = {Antwort::OK};
    form->NachrichtenLöschen();
    EXPECT_TRUE(meldungen.contains("Sie haben keine ausreichenden Rechte."));
    // The stand-in refuses the change itself, not only the hidden button.
    const QString nummer = wert("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"Mandant\" = 1");
    ASSERT_FALSE(nummer.isEmpty()) << "the demo holds messages of the clerk's client";
    const QString status = wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummer});
    const auto objekt = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    EXPECT_THROW(platform::automation::callMethod(objekt,
                     QStringLiteral("FeldUpdaten"),
                     {platform::automation::Variant(nummer.toInt()),
                         platform::automation::Variant(QStringLiteral("NachrichtStatus")),
                         platform::automation::Variant(QStringLiteral("L"))}),
        platform::automation::AutomationError);
    EXPECT_EQ(wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummer}), status);
}

TEST_F(Negativliste, StartMitVerfahren)
{
    const QString nummer
        = wert("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = ?", {QStringLiteral("DALE-UV")});
    ASSERT_FALSE(nummer.isEmpty());
    öffnen(QStringLiteral("ADMIN"), QStringLiteral("-GV") + nummer);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->AktuellesVerfahren(), "DALE-UV");
    EXPECT_EQ(form->chkLeereListe->Value(), 1);
}

TEST_F(Negativliste, JedesFeldStehtInSeinerSpalteAuchBeiKurzenZeilen)
{
    öffnen();
    ASSERT_TRUE(form);
    const QList<qint32> nummern = offeneNachrichten(3);
    ASSERT_EQ(nummern.size(), 3);
    // Three rows, the middle one with four fields only.
    listeLesen(QStringLiteral("Negativliste3011 Spalten.csv"),
        {QStringLiteral("260100013,%1,AUFN,\"Muster, Hans\",Demo,A-1,E,\"Fehler (Abt. 0100)\",01.03.2025,"
                        "101000015,Musterkasse")
                .arg(nummern[0]),
            QStringLiteral("260100013,%1,ENTL,\"Kurz, Karl\"").arg(nummern[1]),
            QStringLiteral("260100013,%1,RECH,Beispiel,Berta,A-3,E,Ohne Abteilung,02.03.2025,102000026,Andere Kasse")
                .arg(nummern[2])});

    platform::ui::Grid* g = form->grdNachrichten;
    const Ansicht& a = form->AktuelleAnsicht();
    ASSERT_EQ(a.zeilen.size(), 3);
    ASSERT_EQ(g->Rows(), 4);
    ASSERT_EQ(g->Cols(), 12);
    EXPECT_EQ(a.zeilen.at(1).felder.size(), 4);
    for (int c = 1; c < g->Cols(); ++c)
        EXPECT_EQ(g->TextMatrix(0, c), form->Liste().at(0).at(c - 1)) << c;
    // The running number in column 0, each field in its column, the cells behind a short row's
    // fields empty.
    for (int r = 1; r < g->Rows(); ++r) {
        EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
        for (int c = 1; c < g->Cols(); ++c)
            EXPECT_EQ(g->TextMatrix(r, c), Feld(a.zeilen.at(r - 1).felder, c)) << r << "/" << c;
    }
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("Kurz, Karl"));
    EXPECT_EQ(g->TextMatrix(2, 5), QString());
    EXPECT_EQ(g->TextMatrix(3, 11), QStringLiteral("Andere Kasse"));
}

TEST_F(Negativliste, FilterBietenAbteilungKasseUndFallJeEinmalAn)
{
    öffnen();
    ASSERT_TRUE(form);
    const QList<qint32> n = offeneNachrichten(4);
    ASSERT_EQ(n.size(), 4);
    // The second row names the first row's insurer IK with another name; the department, the
    // insurer and the case of the first row come back after another.
    const QString zeile = QStringLiteral("260100013,%1,AUFN,%2,Hans,%3,E,\"%4\",01.03.2025,%5,%6");
    listeLesen(QStringLiteral("Negativliste3011 Filter.csv"),
        {zeile.arg(n[0]).arg("Muster", "A-1", "Fehler (Abt. 0100)", "101000015", "Musterkasse"),
            zeile.arg(n[1]).arg("Beispiel", "A-2", "Fehler (Abt. 0100)", "101000015", "Musterkasse Nord"),
            zeile.arg(n[2]).arg("Probe", "A-3", "Anderer Fehler (Abt. 1500)", "102000026", "Andere Kasse"),
            zeile.arg(n[3]).arg("Muster", "A-1", "Fehler (Abt. 0100)", "101000015", "Musterkasse")});
    ASSERT_EQ(form->AktuelleAnsicht().zeilen.size(), 4);
    EXPECT_EQ(einträge(form->cmbFachabteilung), (QStringList {"0100", "1500"}));
    EXPECT_EQ(einträge(form->cmbIKKrankenkasse),
        (QStringList {"101000015; Musterkasse", "101000015; Musterkasse Nord", "102000026; Andere Kasse"}));
    QStringList fälle;
    for (int i = 0; i < form->lstFallNummern->ListCount(); ++i)
        fälle << form->lstFallNummern->List(i);
    EXPECT_EQ(fälle, (QStringList {"A-1; Muster, Hans", "A-2; Beispiel, Hans", "A-3; Probe, Hans"}));

    // The insurer's filter narrows the view to its rows.
    form->cmbIKKrankenkasse->setListIndex(3);
    form->AnzeigeAktualisieren();
    ASSERT_EQ(form->AktuelleAnsicht().zeilen.size(), 1);
    EXPECT_EQ(form->AktuelleAnsicht().zeilen.first().nummer, n[2]);
}

TEST_F(Negativliste, SymboleNurNebenZeilenMitNachricht)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    const QList<qint32> n = offeneNachrichten(3);
    ASSERT_EQ(n.size(), 3);
    const QString zeile
        = QStringLiteral("260100013,%1,AUFN,Muster,Hans,A-%1,E,Fehler,01.03.2025,101000015,Musterkasse");
    const auto symbole = [this](int platz) {
        return QList<bool> {form->shpNachricht[size_t(platz)]->isVisibleTo(form),
            form->lblNachrichtRichtung[size_t(platz)]->isVisibleTo(form),
            form->imgNotizNachrichtVorhanden[size_t(platz)]->isVisibleTo(form)
                || form->imgNotizNachrichtNichtVorhanden[size_t(platz)]->isVisibleTo(form)};
    };
    const QList<bool> alle {true, true, true}, keine {false, false, false};
    listeLesen(QStringLiteral("Negativliste3011 Drei.csv"), {zeile.arg(n[0]), zeile.arg(n[1]), zeile.arg(n[2])});
    for (int platz = 0; platz < 3; ++platz)
        EXPECT_EQ(symbole(platz), alle) << platz;
    // A shorter list after it, its second row a number the server does not know: the slots of
    // before lose their symbols beside that row and below the list's end.
    listeLesen(QStringLiteral("Negativliste3011 Zwei.csv"), {zeile.arg(n[0]), zeile.arg(999999999)});
    ASSERT_EQ(form->AktuelleAnsicht().zeilen.size(), 2);
    EXPECT_EQ(symbole(0), alle);
    for (int platz = 1; platz < frmDialog::Plätze; ++platz)
        EXPECT_EQ(symbole(platz), keine) << platz;
}

TEST_F(Negativliste, ZeileninfoOeffnenNummernUndSeitenmarken)
{
    öffnen();
    ASSERT_TRUE(form);
    lesen("Negativliste3011");
    platform::ui::Grid* g = form->grdNachrichten;
    const Ansicht& a = form->AktuelleAnsicht();
    ASSERT_GE(a.zeilen.size(), 3);
    const QStringList kopf = form->Liste().value(0);
    const auto rolle = [&kopf](const char* name) { return int(kopf.indexOf(QString::fromUtf8(name))) + 1; };
    // The row info names the row's patient and its text; the whole row is selected.
    g->setRow(2);
    g->setCol(3);
    Q_EMIT g->Click();
    const QStringList& z2 = a.zeilen.at(1).felder;
    EXPECT_EQ(form->lblGridInfo->Caption(),
        QStringLiteral("Nr. 2:  ") + Feld(z2, rolle("Name")) + QStringLiteral(", ") + Feld(z2, rolle("Vorname"))
            + QStringLiteral(" / ") + Feld(z2, rolle("Fehlertext") > 0 ? rolle("Fehlertext") : rolle("Infotext")));
    EXPECT_EQ(g->SelStartCol(), 1);
    EXPECT_EQ(g->SelEndCol(), g->Cols() - 1);
    EXPECT_EQ(g->Col(), 3);

    // A case-based procedure opens the row's hospital case by default.
    ASSERT_TRUE(form->mnuFallÖffnen->isChecked());
    EXPECT_FALSE(form->mnuNachrichtÖffnen->isChecked());
    int zeile = 0;
    for (int r = 1; r <= a.zeilen.size() && zeile == 0; ++r)
        if (a.zeilen.at(r - 1).daten && a.zeilen.at(r - 1).nummer > 0
            && wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                   {a.zeilen.at(r - 1).nummer})
                    .toInt()
                > 0)
            zeile = r;
    ASSERT_GT(zeile, 0);
    const qint32 nummer = a.zeilen.at(zeile - 1).nummer;
    const QString fall = wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nummer});
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    g->setRow(zeile);
    Q_EMIT g->DblClick();
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet.back().second,
        QStringLiteral("-P:-N") + wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ?"), {fall})
            + QStringLiteral("-F") + fall);
    // A message without a case: the red light and its text, no dialog, no box; a click hides them.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNr\" = 0 WHERE \"Nummer\" = ?"), {nummer});
    Q_EMIT g->DblClick();
    EXPECT_EQ(gestartet.size(), 1u);
    EXPECT_TRUE(form->lblFallGelöscht->isVisibleTo(form));
    EXPECT_EQ(form->lblFallGelöscht->Caption(), QStringLiteral("Fall wurde nicht gefunden!!!"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    Q_EMIT g->Click();
    EXPECT_FALSE(form->lblFallGelöscht->isVisibleTo(form));

    // "NachrichtÖffnen" takes the tick from "Fall öffnen"; the message opens in its own dialog.
    form->mnuNachrichtÖffnen->trigger();
    EXPECT_TRUE(form->mnuNachrichtÖffnen->isChecked());
    EXPECT_FALSE(form->mnuFallÖffnen->isChecked());
    g->setRow(zeile);
    Q_EMIT g->DblClick();
    ASSERT_EQ(gestartet.size(), 2u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet.back().second, QStringLiteral(" -P:-N") + QString::number(nummer));
    EXPECT_NE(gestartet.back().first, gestartet.front().first);

    // "NachrichtenNummern": the number column of every row, and the dispatch log on them.
    form->mnuNachrichtenNummern->trigger();
    QStringList nummern;
    for (int r = 1; r < g->Rows(); ++r)
        nummern << g->TextMatrix(r, rolle("KTSNummer"));
    ASSERT_TRUE(form->txtNachrichtenNummern->isVisibleTo(form));
    EXPECT_EQ(
        form->txtNachrichtenNummern->Text(), QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Q_EMIT form->txtNachrichtenNummern->DblClick();
    ASSERT_EQ(gestartet.size(), 3u);
    EXPECT_EQ(gestartet.back().second,
        QStringLiteral(" -P:-N") + form->txtNachrichtenNummern->Text() + QStringLiteral(" -GV")
            + wert(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = ?"),
                {QStringLiteral("§301 Abs 1 SGB V")}));

    // "A" inverts the marks of the page's rows, and again.
    form->AlleMarkieren(false);
    form->cmdAlleAufSeiteMarkieren->click();
    const int aufSeite = std::min<int>(frmDialog::Seite, int(a.zeilen.size()));
    for (int r = 1; r <= aufSeite; ++r)
        if (a.zeilen.at(r - 1).nummer > 0) {
            EXPECT_TRUE(form->Markiert(a.zeilen.at(r - 1).nummer)) << r;
            EXPECT_EQ(form->chkLöschen[size_t(r - 1)]->Value(), 1) << r;
        }
    form->cmdAlleAufSeiteMarkieren->click();
    EXPECT_TRUE(form->MarkierteNummern().isEmpty());
    // A box marks its row and makes it the current one.
    form->chkLöschen[2]->click();
    EXPECT_TRUE(form->Markiert(a.zeilen.at(2).nummer));
    EXPECT_EQ(g->Row(), 3);
    EXPECT_TRUE(form->lblGridInfo->Caption().startsWith(QStringLiteral("Nr. 3:  ")));
    form->AlleMarkieren(false);

    // "+"/"-" shows and hides the case-number search; the grid takes its place.
    const bool sichtbar = form->frmAuswahlSuche->isVisibleTo(form);
    const int breite = g->width();
    EXPECT_EQ(form->cmdSuchAuswahl->Caption(), sichtbar ? QStringLiteral("-") : QStringLiteral("+"));
    form->cmdSuchAuswahl->click();
    EXPECT_NE(form->frmAuswahlSuche->isVisibleTo(form), sichtbar);
    EXPECT_EQ(form->cmdSuchAuswahl->Caption(), sichtbar ? QStringLiteral("+") : QStringLiteral("-"));
    EXPECT_NE(g->width(), breite);
    bild("negativliste_ohne_suche");
    form->cmdSuchAuswahl->click();
    EXPECT_EQ(form->frmAuswahlSuche->isVisibleTo(form), sichtbar);
    EXPECT_EQ(g->width(), breite);
}

TEST_F(Negativliste, ZeilenmenueSortierenAbgrenzenUndFormular)
{
    öffnen();
    ASSERT_TRUE(form);
    lesen("Negativliste3011");
    const int n = int(form->AktuelleAnsicht().zeilen.size());
    ASSERT_GE(n, 3);
    platform::ui::Grid* g = form->grdNachrichten;
    // The right button over a row opens the menu beside it.
    QMouseEvent rechts(QEvent::MouseButtonPress,
        QPointF(60, 30),
        g->viewport()->mapToGlobal(QPointF(60, 30)),
        Qt::RightButton,
        Qt::RightButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(g->viewport(), &rechts);
    ASSERT_TRUE(form->frmAuswahl->isVisibleTo(form));
    bild("negativliste_zeilenmenue");
    const int spalte = 2;
    const auto spaltenText = [&] {
        QStringList t;
        for (int r = 1; r <= n; ++r)
            t << g->TextMatrix(r, spalte);
        return t;
    };
    // Ascending twice gives the same order; descending reverses it; the running numbers stay.
    g->setCol(spalte);
    form->lblAuswahl_Click(0);
    const QStringList auf = spaltenText();
    for (int r = 1; r < n; ++r)
        EXPECT_LE(auf[r - 1].compare(auf[r], Qt::CaseInsensitive), 0) << r;
    form->lblAuswahl_Click(0);
    EXPECT_EQ(spaltenText(), auf);
    form->lblAuswahl_Click(1);
    QStringList ab = spaltenText();
    std::reverse(ab.begin(), ab.end());
    EXPECT_EQ(ab, auf);
    for (int r = 1; r <= n; ++r)
        EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
    // The rows' messages follow the grid.
    for (int r = 1; r <= n; ++r)
        EXPECT_EQ(Feld(form->AktuelleAnsicht().zeilen.at(r - 1).felder, spalte), g->TextMatrix(r, spalte));

    const auto aufträge = [] { return wert("SELECT COUNT(*) FROM \"Auftrag\"").toInt(); };
    // No mark: nothing ordered, nothing said.
    form->AlleMarkieren(false);
    int vorher = aufträge();
    meldungen.clear();
    form->lblAuswahl_Click(7);
    EXPECT_EQ(aufträge(), vorher);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // One marked message: its insurer group's order, or the note that the case has none.
    qint32 nummer = 0;
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        if (z.daten && nummer == 0)
            nummer = z.nummer;
    ASSERT_GT(nummer, 0);
    form->MarkeSetzen(nummer, true);
    form->lblAuswahl_Click(7);
    const int neu = aufträge() - vorher;
    const int ohne = int(meldungen.count("Keine Krankenkassengruppe am Fall KK hinterlegt"));
    EXPECT_EQ(neu + ohne, 1) << meldungen.join('|').toStdString();

    // All insurer groups: one order per distinct group, each named once.
    vorher = aufträge();
    meldungen.clear();
    for (int r = 1; r <= n; ++r)
        if (form->AktuelleAnsicht().zeilen.at(r - 1).nummer == nummer)
            g->setRow(r);
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(6);
    ASSERT_GT(aufträge(), vorher);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Das Abgrenzen für die IKen \r\n"));
    EXPECT_EQ(meldungen[0].count("\r\n"), aufträge() - vorher + 1);

    // The message form of the current row.
    form->lblAuswahl_Click(8);
    const auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ASSERT_FALSE(ausgaben.empty());
    EXPECT_EQ(ausgaben.back().first, "Nachrichtenformulare");
    EXPECT_EQ(platform::automation::toLong(ausgaben.back().second.asArray().at(1)), nummer);
}

TEST_F(Negativliste, FallBearbeitetNeuPruefenUndDruck)
{
    auto drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Büro")}, QStringLiteral("Büro"));
    platform::print::setPrinterSource(drucker);
    öffnen();
    ASSERT_TRUE(form);
    lesen("Negativliste3011");
    EXPECT_FALSE(form->cmdÜbersichtDrucken->isHidden());
    qint32 nummer = 0;
    for (const Zeile& z : form->AktuelleAnsicht().zeilen)
        if (z.daten && nummer == 0)
            nummer = z.nummer;
    ASSERT_GT(nummer, 0);
    abfrage("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0 WHERE \"Nummer\" = ?", {nummer});
    form->MarkeSetzen(nummer, true);
    antworten = {Antwort::Ja};
    meldungen.clear();
    form->cmdListeBearbeitet->click();
    EXPECT_EQ(meldungen, QStringList {"Sollen die betroffenen Fälle als Abgeschlossen markiert werden?"});
    EXPECT_EQ(wert("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummer}), "2");

    // The re-check counts every shown message.
    const int gezeigt = int(std::count_if(form->AktuelleAnsicht().zeilen.begin(),
        form->AktuelleAnsicht().zeilen.end(),
        [](const Zeile& z) { return z.nummer > 0 && z.daten; }));
    meldungen.clear();
    antworten = {Antwort::OK};
    form->NeuPrüfen();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Es wurden %1 Nachrichten geprüft. Davon waren ").arg(gezeigt)))
        << meldungen[0].toStdString();
    // The check frame counted every shown message and is gone after the run.
    EXPECT_FALSE(form->frmPrüfung->isVisibleTo(form));
    EXPECT_EQ(form->frmPrüfung->lblGes->Caption(), QStringLiteral("%1(%1)").arg(gezeigt));
    const int okFehler = form->frmPrüfung->lblOK->Caption().section('(', 0, 0).toInt()
        + form->frmPrüfung->lblFehler->Caption().section('(', 0, 0).toInt();
    EXPECT_LE(okFehler, gezeigt);
    form->frmPrüfung->beginnen(3);
    form->frmPrüfung->stand(2, 1, 1);
    bild(QStringLiteral("negativliste_pruefung"));
    form->frmPrüfung->beenden();

    // "Ausgabe/Drucken" opens the output frame; "..." its folder chooser.
    EXPECT_FALSE(form->frmAusgabe->isVisibleTo(form));
    form->mnudrucken->trigger();
    ASSERT_TRUE(form->frmAusgabe->isVisibleTo(form));
    QTemporaryDir ordner;
    form->cmdPfadSuchen->click();
    ASSERT_TRUE(form->frmExport->isVisibleTo(form));
    form->dirExport->setPath(ordner.path());
    bild(QStringLiteral("negativliste_ausgabe"));
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdSucheÜbernehmen"))->click();
    EXPECT_FALSE(form->frmExport->isVisibleTo(form));
    EXPECT_EQ(form->lblExportPfad->Caption(), ordner.path() + QLatin1Char('/'));

    // The overview print: head, page and one line per row in landscape; the frame closes.
    form->cmdÜbersichtDrucken->click();
    EXPECT_FALSE(form->frmAusgabe->isVisibleTo(form));
    platform::print::RecordingSurface* fläche = drucker->surface(QStringLiteral("Büro"));
    ASSERT_TRUE(fläche);
    const QStringList texte = fläche->texts();
    EXPECT_TRUE(texte.contains("TessaroServer - Negativliste drucken"));
    EXPECT_TRUE(texte.contains("Seite 1"));
    EXPECT_EQ(fläche->documents().size(), 1u);
    EXPECT_EQ(fläche->orientation(), 2);
    platform::print::setPrinterSource(nullptr);
}

// The overview without any printer, and on the PDF printer into a full documents folder: a
// German error box; the error ended the program.
TEST_F(Negativliste, ÜbersichtOhneDruckerOderInVollemOrdnerWirdGemeldet)
{
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    öffnen();
    ASSERT_TRUE(form);
    lesen("Negativliste3011");
    form->mnudrucken->trigger();
    ASSERT_TRUE(form->frmAusgabe->isVisibleTo(form));
    meldungen.clear();
    antworten = {Antwort::OK};
    form->cmdÜbersichtDrucken->click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Übersicht drucken - Fehler: Problem beim Abrufen")))
        << meldungen[0].toStdString();

    testsupport::KleinerOrdner klein;
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    testsupport::DokumentenOrdner dokumente(klein.pfad());
    ASSERT_TRUE(dokumente.bereit());
    platform::print::setPrinterSource(nullptr);
    ASSERT_TRUE(klein.füllen());
    const QStringList vorher = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
    meldungen.clear();
    antworten = {Antwort::OK};
    form->cmdÜbersichtDrucken->click();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Speicherplatz"))) << meldungen[0].toStdString();
    EXPECT_EQ(QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden), vorher);
    platform::print::setPrinterSource(nullptr);
}

// The insurer's installation: an action names the rows it touched, and rebuilding the list of
// list files keeps the list chosen.
class NegativlisteKK : public Negativliste
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Negativliste::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

TEST_F(NegativlisteKK, AktionNenntIhreZeilenUndDieListeBleibtGewaehlt)
{
    öffnen();
    ASSERT_TRUE(form);
    // A list that is not the first one.
    int gewählt = -1;
    for (int i = 1; i < form->lstDateien->ListCount() && gewählt < 0; ++i)
        if (!form->lstDateien->List(i).endsWith("<Leere Liste>"))
            gewählt = i;
    ASSERT_GT(gewählt, 0);
    const QString name = form->lstDateien->List(gewählt);
    form->lstDateien->setListIndex(gewählt);
    Q_EMIT form->lstDateien->Click();
    ASSERT_EQ(form->StatusBar->Panels(1)->Text(), name);
    qint32 nummer = 0;
    int zeile = 0;
    for (int r = 1; r <= int(form->AktuelleAnsicht().zeilen.size()) && nummer == 0; ++r)
        if (form->AktuelleAnsicht().zeilen.at(r - 1).daten) {
            nummer = form->AktuelleAnsicht().zeilen.at(r - 1).nummer;
            zeile = r;
        }
    ASSERT_GT(nummer, 0);
    QString beschreibung;
    for (int c = 2; c <= 6; ++c)
        beschreibung += form->grdNachrichten->TextMatrix(zeile, c) + QLatin1Char(' ');
    form->MarkeSetzen(nummer, true);
    antworten = {Antwort::Ja};
    form->cmdNachrichtBearbeitet->click();
    // "bearbeitete Nachrichten" lists the row until it is closed.
    ASSERT_TRUE(form->frmMarkierungen->isVisibleTo(form));
    EXPECT_EQ(form->frmMarkierungen->Caption(), QStringLiteral("bearbeitete Nachrichten"));
    ASSERT_EQ(form->lstBearbeitete->ListCount(), 1);
    EXPECT_EQ(form->lstBearbeitete->List(0), beschreibung);
    bild("negativliste_bearbeitet");
    form->cmdBearbeiteteSchließen->click();
    EXPECT_FALSE(form->frmMarkierungen->isVisibleTo(form));
    // "Leere Listen ausblenden" and "&Suchen" list the files again: the chosen list stays.
    form->chkLeereListe->click();
    EXPECT_EQ(form->lstDateien->Text(), name);
    EXPECT_EQ(form->StatusBar->Panels(1)->Text(), name);
    form->cmdListenSuchen->click();
    EXPECT_EQ(form->lstDateien->Text(), name);
}

TEST_F(NegativlisteKK, DieFehlertexteSprechenVomKrankenhaus)
{
    // An insurer's messages wait for the hospital's answer, not for its own.
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_GT(form->lstDateien->ListCount(), 0);
    form->lstDateien->setListIndex(0);
    Q_EMIT form->lstDateien->Click();
    int spalte = -1;
    for (int c = 0; c < form->grdNachrichten->Cols(); ++c)
        if (form->grdNachrichten->TextMatrix(0, c) == QStringLiteral("Fehlertext"))
            spalte = c;
    ASSERT_GE(spalte, 0);
    int antworten = 0;
    for (int r = 1; r < form->grdNachrichten->Rows(); ++r) {
        const QString t = form->grdNachrichten->TextMatrix(r, spalte);
        EXPECT_FALSE(t.contains(QStringLiteral("der Kasse"))) << t.toStdString();
        antworten += t.startsWith(QStringLiteral("Keine Antwort des Krankenhauses")) ? 1 : 0;
    }
    EXPECT_GT(antworten, 0);
    // At an insurer's the first column stays narrow.
    EXPECT_EQ(form->grdNachrichten->ColWidth(1), 30);
}

namespace
{

// Every list of each kind of installation as the clerk sees it: the IKs, names and error texts
// in their columns, the insurer as "IK; name, town" in the case number search.
class NegativlisteJeArt : public Negativliste,
                          public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Negativliste::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

TEST_P(NegativlisteJeArt, LaengsteInhalteStehenUngeschnitten)
{
    öffnen();
    ASSERT_TRUE(form);
    form->show();
    QStringList befund;
    int gelesen = 0;
    for (const QString& v : form->AngeboteneVerfahren()) {
        ASSERT_TRUE(form->VerfahrenWählen(v));
        for (const QString& liste : dateien()) {
            if (liste.endsWith(QStringLiteral("<Leere Liste>")))
                continue;
            lesen(liste);
            ++gelesen;
            QCoreApplication::processEvents();
            for (const QString& zeile : programmbasis::test::längsteInhalteBefund(form))
                befund << liste + QStringLiteral(": ") + zeile;
        }
    }
    EXPECT_GT(gelesen, 0);
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arten, NegativlisteJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace
