// SPDX-License-Identifier: GPL-3.0-or-later
// The import program against the server stand-in: the revision rules, the protocol records and
// their cache, the pre-check over a control file, the switch of the standard control files by
// user area, the texts of the lists, and the window (preview, red file field, wildcard listing,
// repeated import, missing rights).
#include "dialogs/administration/objekt_import/frm_dialog.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/ui/command_button.h"
#include "platform/ui/text_box.h"
#include "testsupport/fenster_aktivieren.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using testsupport::aktivieren;

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

// Runs the import window end to end: a test writes control files into a temporary folder, sets the
// check box and the file name, clicks the import button and then reads what that left behind.
// Results are read from the protocol table, the form's bookkeeping, the preview list and the
// collected messages. The bookkeeping belongs to the form, so its cache and lists carry over from
// an import to the direct calls that follow in the same test. Call starten() before touching form
// or ui, and fill antworten before a click that leads to a question.
class ObjekteImportieren : public programmbasis::test::DialogTest<frmDialog, ImportSteuerelemente>
{
protected:
    // Writes a file below the test folder and returns its path. The QFile closes when it goes out
    // of scope, so the content is on disk before the caller uses the path. An existing name is
    // overwritten, which is how a test gives a file a new revision.
    QString datei(const QString& name, const QString& inhalt)
    {
        const QString pfad = m_ordner.filePath(name);
        // The name may hold a subfolder, such as "Daten/b.kon", and opening a file for writing
        // does not create its folder.
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        // An ASSERT cannot stand here because it returns without a value, and this method returns
        // a path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain UTF-8 without a byte-order mark; tests for other encodings write their bytes
        // themselves.
        f.write(inhalt.toUtf8());
        return pfad;
    }
    // Builds the revision line at the head of a control file; rev(5) gives "( $REV: 5 $ )" and a
    // CRLF. With a one-digit number it is 15 bytes long, which the progress test relies on.
    static QString rev(int r) { return QStringLiteral("( $REV: ") + QString::number(r) + QStringLiteral(" $ )\r\n"); }
    void importieren(const QString& pfad, bool nurNeuere)
    {
        ui->chbImportNurBeiAufsteigenderRevision->setChecked(nurNeuere);
        ui->txtDateiName->setText(pfad);
        // click() does nothing on a disabled button, and the window disables it when the file is
        // missing. A wrong path therefore shows up as absent results, not as an error here.
        ui->cmdImportieren->click();
    }
    // Reads the first value of the result as a number. A null value also becomes 0, so an expected
    // 0 is weaker evidence than another number.
    static qint64 zahl(const QString& sql) { return abfrage(sql).value(0).toLongLong(); }
};

// Checks the answers for a file whose stored revision is 1234, first from the cache of the running
// program, then from a freshly loaded one.
TEST_F(ObjekteImportieren, RevisionsregelnNachGespeichertemStand)
{
    starten();
    auto& b = form->buchhaltung();
    const QString pfad = datei(QStringLiteral("a.kon"), rev(1234) + QStringLiteral("[Verfahren]\r\nKennung=A\r\n"));
    importieren(pfad, false);
    // The cases below compare with this record, so without it the test stops here.
    ASSERT_EQ(zahl("SELECT COUNT(*) FROM \"ImportProtokoll\" WHERE \"Datei\" = 'a.kon' AND \"Revision\" = '1234'"), 1);
    // The record number is drawn from the number range "IMPROT", so the counter must stand at the
    // highest number in use.
    EXPECT_EQ(zahl("SELECT \"Zähler\" FROM \"NummernkreisTyp\" WHERE \"Kennung\" = 'IMPROT'"),
        zahl("SELECT MAX(\"Nummer\") FROM \"ImportProtokoll\""));
    // One question to the bookkeeping and its expected answer; an empty hinweis means that no hint
    // may be set.
    struct Fall
    {
        const char* revision;
        bool nurNeuere;
        bool bereits;
        const char* hinweis;
    };
    // With 1234 stored, 1234 counts as imported whatever the flag. 1200 may be imported again
    // without the flag, but with it counts as done and leaves a hint. 1300 is newer and therefore
    // open. Empty, 0 and x1 cannot be compared, so they stay open and leave a hint why nothing
    // will be recorded.
    for (const Fall& f : {Fall {"1234", false, true, ""},
             Fall {"1234", true, true, ""},
             Fall {"1200", false, false, ""},
             Fall {"1200",
                 true,
                 true,
                 "Import nicht ausgeführt, weil die Revision der Datei kleiner ist als in der Datenbank!"},
             Fall {"1300", true, false, ""},
             Fall {"", true, false, "Leere Revision wird nicht gespeichert!"},
             Fall {"0", true, false, "Revision 0 wird nicht gespeichert!"},
             Fall {"x1", true, false, "Nicht nummerische Revision wird nicht gespeichert!"}}) {
        // The check below reads the first hint, so one left by the previous case, such as 1200
        // before 1300, would be taken for the current one.
        b.ListenLeeren();
        EXPECT_EQ(b.RevisionBereitsImportiert(pfad, QString::fromUtf8(f.revision), f.nurNeuere), f.bereits)
            << f.revision << f.nurNeuere;
        EXPECT_EQ(b.hinweise().isEmpty() ? QString() : b.hinweise().front().text, QString::fromUtf8(f.hinweis));
    }
    // A new program run loads the cache from the records.
    objektimport::ImportBuchhaltung neu([](const QString& k) { return D::ServerObjektErzeugen(k); });
    // The new object has an empty cache; this call fills it from the records, and without it the
    // next check would have no stored revision to find.
    neu.RevisionenLaden(false);
    EXPECT_TRUE(neu.RevisionBereitsImportiert(pfad, QStringLiteral("1234"), false));
}

// A record with status X or E must not block a repeated import, whichever revision it holds.
TEST_F(ObjekteImportieren, FehlerhafteDateiIstNieBereitsImportiert)
{
    starten();
    auto& b = form->buchhaltung();
    objekttransfer::ImportLauf::DateiEintrag e;
    // The record is found below under "x.kon", so the folder of a Windows path is not part of the
    // stored name.
    e.pfad = QStringLiteral("D:\\TSDaten\\Importdaten\\x.kon");
    e.revision = QStringLiteral("1234");
    e.start = QDateTime::currentDateTime();
    for (const char* status : {"X", "E"}) {
        b.ImportProtokollEintragen(e, QString::fromUtf8(status));
        EXPECT_FALSE(b.RevisionBereitsImportiert(e.pfad, QStringLiteral("1234"), true)) << status;
        // 1000 is below the stored 1234 and would count as done with nurNeuere set; the failed
        // status takes precedence over that rule.
        EXPECT_FALSE(b.RevisionBereitsImportiert(e.pfad, QStringLiteral("1000"), true)) << status;
    }
    // Two entries for the same file leave one record: the second updates the first.
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM \"ImportProtokoll\" WHERE \"Datei\" = 'x.kon'"), 1);
    // Files without a usable revision are never recorded.
    e.revision = QStringLiteral("0");
    e.pfad = QStringLiteral("null.kon");
    // The status is empty here, neither X nor E, so it is the revision 0 that keeps the record
    // from being written.
    b.ImportProtokollEintragen(e, QString());
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM \"ImportProtokoll\" WHERE \"Datei\" = 'null.kon'"), 0);
}

// A control file counts as imported only while its includes do too, even if its own revision stays
// the same.
TEST_F(ObjekteImportieren, SteuerdateiMitNeuerEinbindungIstNeu)
{
    starten();
    datei(QStringLiteral("Daten/b.kon"), rev(5) + QStringLiteral("[Verfahren]\r\nKennung=B\r\n"));
    const QString steuer
        = datei(QStringLiteral("Struktur.kon"), rev(7) + QStringLiteral("(#INCLUDE Daten\\b.kon)\r\n"));
    importieren(steuer, true);
    // One record for the control file and one for the file it includes.
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM \"ImportProtokoll\""), 2);
    EXPECT_TRUE(form->buchhaltung().ImportNötigPrüfen(steuer, true));
    // A second run with the check box set does nothing and says when the last one ended.
    importieren(steuer, true);
    const QStringList v = form->vorschau();
    ASSERT_EQ(v.size(), 3) << v.join('\n').toStdString();
    EXPECT_EQ(v[0], QStringLiteral("Dieser Import wurde bereits ausgeführt!"));
    EXPECT_TRUE(v[2].startsWith(QStringLiteral("Importende: "))) << v[2].toStdString();
    // The separator is twice as long as the line below it, so its length follows the text of the
    // end time.
    EXPECT_EQ(v[1], QString(v[2].size() * 2, QLatin1Char('-')));

    // Only the included file moves from 5 to 6; the control file stays at 7. The check must follow
    // the include to notice the change.
    datei(QStringLiteral("Daten/b.kon"), rev(6) + QStringLiteral("[Verfahren]\r\nKennung=B\r\n"));
    QStringList auflistung;
    EXPECT_FALSE(form->buchhaltung().ImportNötigPrüfen(steuer, true, nullptr, &auflistung));
    // Struktur.kon is missing from the list because alleAuflisten is off and its revision 7 is
    // already recorded.
    EXPECT_EQ(auflistung, QStringList {QStringLiteral("neu\t  6\t  b.kon")});
    ui->mnuDetailsDB->trigger();
    EXPECT_TRUE(form->vorschau().value(0).startsWith(QStringLiteral("Dauer: ")));
    // The sums still come from the first run, which created one object: the second run did
    // nothing, and revision 6 has not been imported.
    EXPECT_TRUE(form->vorschau().join('\n').contains(
        QStringLiteral("7\t  Struktur.kon\t  GeändertSumme: 0\t  AngelegtSumme: 1")));
}

// One bad file in a collective import: it gets status E, while the other files of the run get X
// and so remain open for the next import.
TEST_F(ObjekteImportieren, FehlschlagImProtokollUndInDerFehlerliste)
{
    starten();
    // The key GibtEsNicht makes this file fail; its name is looked for in the error texts below.
    datei(QStringLiteral("f/Daten/a.kon"), rev(2) + QStringLiteral("[Verfahren]\r\nKennung=F\r\nGibtEsNicht=1\r\n"));
    datei(QStringLiteral("f/Daten/b.kon"), rev(3) + QStringLiteral("[Verfahren]\r\nKennung=G\r\n"));
    const QString steuer = datei(QStringLiteral("f/S.kon"), rev(4) + QStringLiteral("(#INCLUDE Daten/*.kon)\r\n"));
    QString details;
    // The handler must be in place before the import, because the details are shown during the
    // click.
    platform::ui::setTextHandler(
        [&details](const QString& titel, const QString& text) { details = titel + QStringLiteral(": ") + text; });
    // Yes to the question about details; with No the handler would receive no text.
    antworten = {framework::dialog::Antwort::Ja};
    importieren(steuer, false);
    // The message counts the one file that failed, not the three whose records carry a failure
    // status.
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Es konnte 1 Datei nicht importiert werden!\r\n\r\nMöchten Sie weitere Details zu "
                                    "den fehlerhaften Importen?")});
    EXPECT_TRUE(details.startsWith(QStringLiteral("Fehler Import  "))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("GibtEsNicht"))) << details.toStdString();
    auto status = [](const char* d) {
        return abfrage(QStringLiteral("SELECT \"Status\" FROM \"ImportProtokoll\" WHERE \"Datei\" = '")
            + QString::fromUtf8(d) + QStringLiteral("'"))
            .value(0)
            .toString();
    };
    EXPECT_EQ(status("a.kon"), QStringLiteral("E"));
    EXPECT_EQ(status("b.kon"), QStringLiteral("X"));
    EXPECT_EQ(status("S.kon"), QStringLiteral("X"));
    EXPECT_TRUE(ui->mnuImportFehler->isEnabled());
    EXPECT_EQ(ui->mnuImportFehler->text(), QStringLiteral("ImportFehler(1)"))
        << form->buchhaltung().FehlerAlsText().toStdString();
    // Entry 0 is the line with file and revision, entry 1 the error text.
    EXPECT_TRUE(form->buchhaltung().FehlerListe().value(1).contains(QStringLiteral("GibtEsNicht")));
    bild(QStringLiteral("objekte_importieren_lauf"));
}

TEST_F(ObjekteImportieren, StatusEinerSammeldateiListetIhreDateien)
{
    starten();
    datei(QStringLiteral("s/Daten/a.kon"), rev(5) + QStringLiteral("[Verfahren]\r\nKennung=SA\r\n"));
    datei(QStringLiteral("s/Daten/b.kon"), rev(6) + QStringLiteral("[Verfahren]\r\nKennung=SB\r\n"));
    const QString steuer = datei(QStringLiteral("s/Sammel.kon"), rev(7) + QStringLiteral("(#INCLUDE Daten/*.kon)\r\n"));
    importieren(steuer, false);
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    const QStringList status = form->buchhaltung().ImportStatusDB(steuer);
    // Five lines: the summary, an empty line and one for each of the three files.
    ASSERT_EQ(status.size(), 5) << status.join('\n').toStdString();
    EXPECT_TRUE(status[0].startsWith(QStringLiteral("Dauer: "))) << status[0].toStdString();
    // The count covers the two included files and leaves out the collective file itself.
    EXPECT_TRUE(status[0].contains(QStringLiteral("   AnzahlEinträge: 2   Am: "))) << status[0].toStdString();
    EXPECT_EQ(status[1], QString());
    // The order of the file lines is not part of the check, so the names are collected and sorted.
    // Both line forms carry the name between the first and second tab.
    QStringList dateien;
    for (int i = 2; i < status.size(); ++i)
        dateien << status[i].section(QLatin1Char('\t'), 1, 1).trimmed();
    dateien.sort();
    // The sort is case-sensitive, which puts "Sammel.kon" before "a.kon".
    EXPECT_EQ(dateien, (QStringList {QStringLiteral("Sammel.kon"), QStringLiteral("a.kon"), QStringLiteral("b.kon")}));
    // The collective file's own line carries its sums; a file's line starts with status and revision.
    for (int i = 2; i < status.size(); ++i)
        if (status[i].contains(QStringLiteral("Sammel.kon")))
            EXPECT_TRUE(status[i].startsWith(QStringLiteral("7\t  Sammel.kon\t  GeändertSumme: ")))
                << status[i].toStdString();
        else
            EXPECT_TRUE(status[i].contains(QStringLiteral("\t  Geändert: "))) << status[i].toStdString();
    const QString summe = form->buchhaltung().ImportZusammenfassung(steuer);
    EXPECT_TRUE(summe.contains(QStringLiteral(" - Dateien: 2 - Angelegt: "))) << summe.toStdString();
}

TEST_F(ObjekteImportieren, Utf16DateiUndUebersprungeneZeileSagenWasGeschah)
{
    starten();
    // A file in UTF-16 with its byte-order mark, as an editor saves it: read and imported.
    const QString pfad = m_ordner.filePath(QStringLiteral("u16.kon"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString text = rev(8) + QStringLiteral("[Verfahren]\r\nKennung=Ü16\r\n");
        // Two bytes per character, in the byte order of the machine; the mark FF FE announces
        // little-endian. The umlaut in the key makes the test depend on real decoding.
        f.write(QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    }
    meldungen.clear();
    importieren(pfad, false);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(form->vorschau().contains(QStringLiteral("Neu angelegt :\t1")))
        << form->vorschau().join('\n').toStdString();
    // A malformed line is skipped and the object imported: an error, not a file not imported.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    // "ohne Wert" has no equals sign. The line is dropped, yet the object is still created, so the
    // message speaks of an error and not of a file that was not imported.
    importieren(
        datei(QStringLiteral("z.kon"), rev(9) + QStringLiteral("[Verfahren]\r\nKennung=Z\r\nohne Wert\r\n")), false);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Beim Import ist 1 Fehler aufgetreten!\r\n\r\nMöchten Sie weitere Details zu "
                                    "den fehlerhaften Importen?")});
    EXPECT_TRUE(form->vorschau().contains(QStringLiteral("Neu angelegt :\t1")))
        << form->vorschau().join('\n').toStdString();
}

TEST_F(ObjekteImportieren, FortschrittUndZaehlerInDerVorschau)
{
    starten();
    // 65 bytes; the second object begins behind byte 53, so the first is written at 40.8 %.
    const QString pfad = datei(
        QStringLiteral("p.kon"), rev(1) + QStringLiteral("[Verfahren]\r\nKennung=P1\r\n[Verfahren]\r\nKennung=P2\r\n"));
    ui->txtDateiName->setText(pfad);
    QStringList zeilen;
    // The progress lines are gone from the list when the run ends, so they are recorded as they
    // are inserted. The range from von to bis includes both ends.
    QObject::connect(ui->lstVorschau->model(), &QAbstractItemModel::rowsInserted, form, [&](auto, int von, int bis) {
        for (int i = von; i <= bis; ++i)
            zeilen << ui->lstVorschau->item(i)->text();
    });
    ui->cmdImportieren->click();
    ASSERT_GE(zeilen.size(), 5) << zeilen.join('\n').toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Start der Importfunktion um ")));
    // The import itself fills the bar up to half: 53 of 65 bytes read is 81.5 %, shown as 40,8;
    // the end of the file gives 50,0.
    EXPECT_EQ(zeilen.mid(1, 4).join('\n').toStdString(),
        (QStringList {QStringLiteral("Fortschritt:   0%"),
             QStringLiteral("Fortschritt: 1,0%  --  p.kon (Prüfung)"),
             QStringLiteral("Fortschritt: 40,8%  --  p.kon"),
             QStringLiteral("Fortschritt: 50,0%  --  p.kon")})
            .join('\n')
            .toStdString());
    const QStringList v = form->vorschau();
    // Start, empty line, three counters, empty line and end; no progress line remains.
    ASSERT_EQ(v.size(), 7) << v.join('\n').toStdString();
    // The counters as "######" gives them: no digit for nothing.
    EXPECT_EQ(v.mid(1, 5).join('\n').toStdString(),
        (QStringList {QString(),
             QStringLiteral("Gelesen :\t\t2"),
             QStringLiteral("Überschrieben :\t"),
             QStringLiteral("Neu angelegt :\t2"),
             QString()})
            .join('\n')
            .toStdString());
    EXPECT_TRUE(v[6].startsWith(QStringLiteral("Ende der Importfunktion um ")));
}

// With the menu item unticked, the saved settings carry the untick itself but do not restore the
// option or file name.
TEST_F(ObjekteImportieren, EinstellungenOhneHakenNichtAngewandt)
{
    starten();
    const QString pfad = datei(QStringLiteral("e.kon"), rev(1));
    ui->txtDateiName->setText(pfad);
    ui->txtOption->setText(QStringLiteral("NONF"));
    ui->mnuEinstellungSpeichern->setChecked(false);
    const auto ini = form->AppIni();
    // The array keeps its full length even when the settings are not to be applied.
    ASSERT_EQ(ini.asArray().upperBound(), 11);
    // A second form stands in for the next program start.
    frmDialog neu;
    neu.setAppIni(ini);
    EXPECT_FALSE(neu.ui->mnuEinstellungSpeichern->isChecked());
    EXPECT_TRUE(neu.ui->txtOption->text().isEmpty());
    // The same form receives the settings again, now saved with the tick, so the tick alone
    // explains the difference.
    ui->mnuEinstellungSpeichern->setChecked(true);
    neu.setAppIni(form->AppIni());
    EXPECT_EQ(neu.ui->txtOption->text(), QStringLiteral("NONF"));
    EXPECT_EQ(neu.ui->txtDateiName->text(), pfad);
}

// The two standard control files lie side by side and differ by "VU" before the extension; the
// user area decides which one is returned.
TEST_F(ObjekteImportieren, NutzerbereichStelltSteuerdateiUm)
{
    starten();
    auto& b = form->buchhaltung();
    const QString kh = datei(QStringLiteral("ImportStammDaten.kon"), rev(1));
    b.RevisionenLaden(true);
    // For the insurer's area ImportStammDaten.kon leads to ImportStammDatenVU.kon. That file does
    // not exist yet, so the result is empty and a hint names it.
    EXPECT_EQ(b.NutzerbereichDatei(kh), QString());
    EXPECT_EQ(b.HinweisListe().value(1),
        QStringLiteral("Hinweis: Nutzerbereich(KK) Umstellung: ImportStammDatenVU.kon nicht vorhanden!"));
    const QString kk = datei(QStringLiteral("ImportStammDatenVU.kon"), rev(1));
    EXPECT_EQ(b.NutzerbereichDatei(kh), kk);
    // Still the one hint from the failed attempt: a successful switch adds none.
    EXPECT_EQ(b.hinweise().size(), 1);
    b.RevisionenLaden(false);
    // The switch also works backwards, from the VU file to the hospital's.
    EXPECT_EQ(b.NutzerbereichDatei(kk), kh);
    const QString anders = datei(QStringLiteral("XImportStammDaten.kon"), rev(1));
    // The longer name merely ends like a standard file and is handed back unchanged.
    EXPECT_EQ(b.NutzerbereichDatei(anders), anders);
}

TEST_F(ObjekteImportieren, ListenTexte)
{
    starten();
    auto& b = form->buchhaltung();
    b.ListenLeeren();
    // An empty list yields one line of text, so callers get something to show.
    EXPECT_EQ(b.FehlerListe(), QStringList {QStringLiteral("Es liegt keine Fehlermeldung vor!")});
    EXPECT_EQ(b.HinweiseAlsText(), QStringLiteral("Es liegen keine Hinweise vor!"));
    b.HinweisSetzen(QStringLiteral("alt"), QStringLiteral("a.kon"), QStringLiteral("1"), QStringLiteral("2"));
    // Same key as the line before: the new hint replaces the old one, and "alt" no longer appears
    // in the text.
    b.HinweisSetzen(QStringLiteral("neu"), QStringLiteral("a.kon"), QStringLiteral("3"), QStringLiteral("4"));
    b.FehlerSetzen(QStringLiteral("a.kon"), QStringLiteral("3"), QStringLiteral("kaputt"), -90000);
    EXPECT_EQ(b.HinweiseAlsText(), QStringLiteral("a.kon   Rev: 3   RevDB: 4\r\nHinweis: neu\r\n\r\n"));
    // Each error takes three entries: file with revision, number with text, and an empty one as
    // separator.
    EXPECT_EQ(b.FehlerListe(),
        (QStringList {QStringLiteral("a.kon   Rev: 3"), QStringLiteral("Fehler -90000: kaputt"), QString()}));
    EXPECT_EQ(b.FehlerAlsText(), QStringLiteral("a.kon   Rev: 3\r\nFehler -90000: kaputt\r\n\r\n"));
}

TEST_F(ObjekteImportieren, VorschauUndDateifeld)
{
    starten();
    ui->txtDateiName->setText(m_ordner.filePath(QStringLiteral("fehlt.kon")));
    EXPECT_FALSE(ui->cmdImportieren->isEnabled());
    EXPECT_FALSE(ui->txtDateiName->styleSheet().isEmpty());
    QString inhalt;
    for (int i = 1; i <= 20; ++i)
        inhalt += QStringLiteral("Zeile%1\r\n").arg(i);
    ui->txtDateiName->setText(datei(QStringLiteral("lang.kon"), inhalt));
    EXPECT_TRUE(ui->cmdImportieren->isEnabled());
    EXPECT_TRUE(ui->txtDateiName->styleSheet().isEmpty());
    const QStringList v = form->vorschau();
    // Thirteen of the twenty lines are shown, followed by "..." as the sign that more follow.
    ASSERT_EQ(v.size(), 14);
    EXPECT_EQ(v[12], QStringLiteral("Zeile13"));
    EXPECT_EQ(v[13], QStringLiteral("..."));
    bild(QStringLiteral("objekte_importieren"));
}

// The preview reads a file as the import does: an export in the system's code page shows its
// umlauts, and a huge line without a break is shown in part, not read whole.
TEST_F(ObjekteImportieren, VorschauLiestDieCodepageUndKeineRiesenzeile)
{
    starten();
    const QString pfad = m_ordner.filePath(QStringLiteral("ansi.exp"));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The literals are split because a hex escape takes in all hex digits that follow: "\xDF"
        // directly before "e" would be read as one larger number.
        f.write("Name=J\xF6"
                "rg\r\nStra\xDF"
                "e=Am Markt\r\n");
    }
    ui->txtDateiName->setText(pfad);
    // These bytes are not valid UTF-8, so the umlauts appear only if the preview falls back to the
    // code page.
    EXPECT_EQ(form->vorschau(), (QStringList {QStringLiteral("Name=Jörg"), QStringLiteral("Straße=Am Markt")}));

    // The byte-order mark must not show up as a character before "Name".
    ui->txtDateiName->setText(datei(QStringLiteral("utf8.exp"), QStringLiteral("\uFEFFName=Jörg\r\n")));
    EXPECT_EQ(form->vorschau(), QStringList {QStringLiteral("Name=Jörg")});

    ui->txtDateiName->setText(datei(QStringLiteral("riesig.exp"),
        QString(3 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("\r\nzweite Zeile\r\n")));
    const QStringList v = form->vorschau();
    ASSERT_EQ(v.size(), 2);
    EXPECT_LT(v[0].size(), 5000);
    // The rest of the 3 MiB line is skipped up to its break, so it does not appear as further
    // lines of the preview.
    EXPECT_EQ(v[1], QStringLiteral("zweite Zeile"));
}

TEST_F(ObjekteImportieren, PlatzhalterListetNeueDateienMitRevision)
{
    starten();
    const QString alt = datei(QStringLiteral("x/a.kon"), rev(3) + QStringLiteral("[Verfahren]\r\nKennung=A\r\n"));
    datei(QStringLiteral("x/b.kon"), rev(4) + QStringLiteral("[Verfahren]\r\nKennung=B\r\n"));
    // Records revision 3 of a.kon alone, so the listing has one known and one new file.
    importieren(alt, true);
    ui->txtDateiName->setText(m_ordner.filePath(QStringLiteral("x/*.kon")));
    // The first column is empty for a recorded file and "neu" for one without a record.
    EXPECT_EQ(form->vorschau(),
        (QStringList {QStringLiteral("\ta.kon\t   Rev: 3"), QStringLiteral("neu\tb.kon\t   Rev: 4")}));
}

TEST_F(ObjekteImportieren, DateiSucheGibtDenPlatzhalterZurueck)
{
    starten();
    datei(QStringLiteral("s/a.kon"), rev(3));
    ui->cmdDateiSuchen->click();
    auto* suche = kommunikation::frmDateiSuchen::geladen();
    ASSERT_TRUE(suche);
    EXPECT_TRUE(suche->isVisible());
    aktivieren(suche);
    // The import window stays locked while the search is open, and the choice below unlocks it.
    EXPECT_FALSE(form->isEnabled());
    suche->VerzeichnisSetzen(m_ordner.filePath(QStringLiteral("s")));
    suche->findChild<platform::ui::TextBox*>(QStringLiteral("txtSearchSpec"))->setText(QStringLiteral("*.kon"));
    suche->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdDir"))->click();
    EXPECT_TRUE(form->isEnabled());
    aktivieren(form);
    // The search returns folder and pattern as a Windows path, not a single file.
    const QString gewählt
        = platform::os::toWindowsPath(m_ordner.filePath(QStringLiteral("s"))) + QStringLiteral("\\*.kon");
    EXPECT_EQ(ui->txtDateiName->text(), gewählt);
    EXPECT_EQ(form->vorschau(), QStringList {QStringLiteral("neu\ta.kon\t   Rev: ")});
    // The choice is taken once: what the user types afterwards stays.
    ui->txtDateiName->setText(QStringLiteral("anders.kon"));
    // Changing to the search and back activates the form a second time, which must not bring the
    // old choice back over the typed name.
    aktivieren(suche);
    aktivieren(form);
    EXPECT_EQ(ui->txtDateiName->text(), QStringLiteral("anders.kon"));
    // The settings keep the search's folder and give it back.
    const auto ini = form->AppIni();
    // The folder is stored with at most 50 characters, so the expected path is cut the same way.
    EXPECT_EQ(platform::automation::toText(ini.asArray().at(3)).toStdString(),
        platform::os::toWindowsPath(m_ordner.filePath(QStringLiteral("s"))).left(50).toStdString());
}

TEST_F(ObjekteImportieren, OrdnerDerDateisucheZeigtKeineVorschau)
{
    starten();
    datei(QStringLiteral("o/a.kon"), rev(3));
    const QString ordner = m_ordner.filePath(QStringLiteral("o"));
    ui->cmdDateiSuchen->click();
    auto* suche = kommunikation::frmDateiSuchen::geladen();
    ASSERT_TRUE(suche);
    suche->VerzeichnisSetzen(ordner);
    // A file with a visible preview comes first; otherwise an empty list would not show that the
    // folder cleared it.
    ui->txtDateiName->setText(datei(QStringLiteral("b.kon"), QStringLiteral("Zeile\r\n")));
    ASSERT_EQ(form->vorschau(), QStringList {QStringLiteral("Zeile")});
    // The folder itself, as the search shows it: no preview, not even an error in the list.
    ui->txtDateiName->setText(platform::os::toWindowsPath(ordner));
    EXPECT_TRUE(form->vorschau().isEmpty()) << form->vorschau().join(QLatin1Char('|')).toStdString();
}

TEST_F(ObjekteImportieren, GroesseNachDemEntwurf)
{
    starten();
    form->show();
    // The first layout must be finished before the design size is measured.
    QCoreApplication::processEvents();
    const QSize entwurf = form->size();
    // Handles pending events before measuring, since a resize reaches the controls through them.
    // The checks below address the result by position: list 0, frame 1, buttons 2 to 4, option
    // field 5, file name 6.
    auto lage = [this] {
        QCoreApplication::processEvents();
        return std::vector<QRect> {ui->lstVorschau->geometry(),
            ui->fraVorschau->geometry(),
            ui->cmdImportieren->geometry(),
            ui->cmdAbbrechen->geometry(),
            ui->cmdDateiSuchen->geometry(),
            ui->txtOption->geometry(),
            ui->txtDateiName->geometry()};
    };
    const auto vorher = lage();
    form->resize(entwurf + QSize(100, 60));
    const auto nachher = lage();
    // List and frame grow by the difference, the buttons move right, the option field widens,
    // and the file name field has the option field's width.
    EXPECT_EQ(nachher[0].size(), vorher[0].size() + QSize(100, 60));
    EXPECT_EQ(nachher[1].size(), vorher[1].size() + QSize(100, 60));
    // The extra width of 100 moves the three buttons right by 100, while the extra height of 60
    // does not move them down.
    for (int i : {2, 3, 4})
        EXPECT_EQ(nachher[size_t(i)].topLeft(), vorher[size_t(i)].topLeft() + QPoint(100, 0)) << i;
    EXPECT_EQ(nachher[5].width(), vorher[5].width() + 100);
    EXPECT_EQ(nachher[6].width(), nachher[5].width());
    // Below the design size the form returns to it.
    form->resize(entwurf - QSize(80, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), entwurf);
    // After growing and shrinking, the positions match the first measurement exactly, so resizing
    // leaves no drift.
    EXPECT_EQ(lage(), vorher);
}

TEST_F(ObjekteImportieren, OhneRechtKeinImport)
{
    // Starts with a user role that lacks the import right.
    starten(QStringLiteral("SACHBEARBEITER"));
    antworten = {framework::dialog::Antwort::OK};
    importieren(datei(QStringLiteral("a.kon"), rev(1) + QStringLiteral("[Verfahren]\r\nKennung=A\r\n")), false);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben nicht genügend Berechtigungen für den Import")});
    // The refusal comes before any writing: neither a protocol record nor the object itself
    // exists.
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM \"ImportProtokoll\""), 0);
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM \"Verfahren\" WHERE \"Kennung\" = 'A'"), 0);
}

} // namespace
