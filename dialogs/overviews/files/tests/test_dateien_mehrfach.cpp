// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's bulk tab and backup buttons through the form: error messages
// of deleted and processed files, backups read in and tried, documents, the sort by name.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/tests/local_session.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/coerce.h"
#include "platform/os/shell_open.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace
{

namespace Antwort = framework::dialog::Antwort;
using platform::automation::Variant;

// Binds the constructor argument "Krankenkasse" into a type, because the fixture template takes
// the dialog as a type parameter and not as an object with arguments.
class Kasse : public dateien::frmDialog
{
public:
    Kasse()
        : frmDialog(QStringLiteral("Krankenkasse"))
    { }
};

// The same for "Krankenhaus". The HausZiel tests use it with files from "DateiInhausPartner",
// while the Mehrfach tests work on "DateiKommunikationsPartner".
class Krankenhaus : public dateien::frmDialog
{
public:
    Krankenhaus()
        : frmDialog(QStringLiteral("Krankenhaus"))
    { }
};

// Fixture for the Krankenkasse variant. The tests prepare rows by SQL, queue the replies in
// `antworten` in the order the dialog will ask, click a button, then compare `meldungen` with the
// expected texts. The stored result is read back from the database, not from the form. A reply
// list in the wrong order answers the wrong question.
class Mehrfach : public messagetest::AufPostgres<programmbasis::test::DialogTest<Kasse, Ui::frmDialog>>
{
protected:
    using Basis = messagetest::AufPostgres<programmbasis::test::DialogTest<Kasse, Ui::frmDialog>>;
    void SetUp() override
    {
        Basis::SetUp();
        // The reset is called on the class and not on an object, so it concerns state that does
        // not end with a single form.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    }
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The tests look up files such as TKH00101 and EAUF0007 by name, so they depend on this
        // extent of demo data. It is set before the base call, which receives the options with it
        // already in place.
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        Basis::optionenAnpassen(o);
    }
    // Returns the first value of the result as text. A row that does not exist comes out as an
    // empty string, and the tests use this: an empty "Nummer" proves that a message was physically
    // deleted.
    static QString wert(const QString& sql, const QVariantList& werte = {})
    {
        return abfrage(sql, werte).value(0).toString();
    }
    // Looks the number up by name, so no test depends on the numbers the demo data hands out. An
    // unknown name gives an empty string, which toLongLong() in the other helpers turns into 0.
    static QString datei(const char* name)
    {
        return wert(QStringLiteral("SELECT \"Nummer\" FROM \"DateiKommunikationsPartner\" WHERE \"Name\" = ?"),
            {QString::fromUtf8(name)});
    }
    static QString status(const QString& nr)
    {
        // File numbers travel through the tests as text, since the dialog and its messages use
        // them that way, and are converted back to a number only for binding.
        return wert(
            QStringLiteral("SELECT \"StatusVerarbeitung\" FROM \"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?"),
            {nr.toLongLong()});
    }
    static QString nachrichtFeld(qint32 nr, const char* feld)
    {
        // A column name cannot be a bound parameter, so it is joined into the statement, and
        // `feld` must be a literal column name from the test. The message number is bound as
        // usual.
        return wert(QStringLiteral("SELECT \"") + QString::fromUtf8(feld)
                + QStringLiteral("\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nr});
    }
    /// The error messages bound to the partner file.
    static QList<qint32> fehler(const QString& nr)
    {
        QList<qint32> l;
        // The ORDER BY makes f[0] the message with the lowest number on every run. The tests give
        // f[0] and f[1] different states and rely on that order.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nachricht\" FROM \"DateiFehlerNachricht\" WHERE \"Datei\" = ? ORDER BY "
                           "\"Nachricht\""),
            {nr.toLongLong()});
        // A query stands before its first row, so next() has to come before value(). A file
        // without error messages gives an empty list.
        while (q.next())
            l << q.value(0).toInt();
        return l;
    }
    /// Opens the dialog on the files and marks the entries of the bulk tab that `markiert` names.
    void öffnenUndMarkieren(const QStringList& dateien, const QStringList& markiert)
    {
        // Loaded before the form starts, because the expected messages and captions are compared
        // literally with their German texts.
        platform::ui::deutscheOberflaecheLaden();
        // Builds the list in brackets: the numbers 12 and 15 become "(12, 15)", a single one
        // "(12)". The tests for one shown file pass the bare number instead.
        starten(QStringLiteral("ADMIN"), QStringLiteral("(") + dateien.join(QStringLiteral(", ")) + QLatin1Char(')'));
        ASSERT_TRUE(form);
        ui->sstObjekt->setTab(8);
        ASSERT_EQ(ui->lstMultiselektion_0->ListCount(), dateien.size());
        // An entry reads like "12; EAUF0007"; the part before the first "; " is compared with the
        // wanted numbers. Entries not named are set to unselected explicitly, so no earlier
        // selection is left over.
        for (int i = 0; i < ui->lstMultiselektion_0->ListCount(); ++i)
            ui->lstMultiselektion_0->setSelected(
                i, markiert.contains(ui->lstMultiselektion_0->List(i).section(QStringLiteral("; "), 0, 0).trimmed()));
        // Drops whatever was reported while opening, so that meldungen[0] is the first message of
        // the button a test clicks next.
        meldungen.clear();
    }
};

} // namespace

// The error messages of a processed file: one not cut off is deleted, a cut-off one is marked
// processed with its system note.
TEST_F(Mehrfach, BearbeitetSetztDieFehlnachrichtenDerDateien)
{
    const QString s = datei("TKH00101"), w = datei("EAUF0007");
    const QList<qint32> f = fehler(s);
    ASSERT_EQ(f.size(), 2) << "the demo binds two error messages to its first faultless sent file";
    // In this test 'S' stands for the cut-off message that must survive, and 'A' below for the one
    // that gets deleted. The processing status starts at 0 so that the later 2 can only come from
    // the click.
    abfrage(
        "UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S', \"BearbeitungsStatus\" = 0 WHERE \"Nummer\" = ?", {f[0]});
    abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'A' WHERE \"Nummer\" = ?", {f[1]});
    öffnenUndMarkieren({s, w}, {s, w});
    // The first Ja confirms the action on the files, the second the question about their error
    // messages.
    antworten = {Antwort::Ja, Antwort::Ja};
    ui->cmdMultiFunktionen_10->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('\n')).toStdString();
    // There is one question for all marked files together. The count of 2 comes from TKH00101
    // alone, so EAUF0007 adds none.
    EXPECT_EQ(meldungen[1],
        "Sollen an die Dateien gebundene Fehl-Nachrichten(Anzahl 2)\r\nauf 'bearbeitet' gesetzt werden bzw. gelöscht "
        "werden,\r\nwenn diese noch nicht abgegrenzt sind?");
    EXPECT_EQ(status(s), "B");
    EXPECT_EQ(status(w), "B");
    EXPECT_EQ(nachrichtFeld(f[0], "BearbeitungsStatus"), "2");
    // Only the processing status moves to 2; the message keeps its 'S'.
    EXPECT_EQ(nachrichtFeld(f[0], "NachrichtStatus"), "S");
    EXPECT_TRUE(nachrichtFeld(f[1], "Nummer").isEmpty()) << "the error message not cut off is deleted";
    QString hinweis;
    // "SystemHinweis" holds a number under which the text is read, not the text itself. The result
    // may be an array of lines or a single value, so both are handled. The lines are joined
    // without a separator, so a sentence broken across two lines is still found by contains().
    const Variant zeilen
        = framework::dialog::kalVORITesDialog::LangtextLesen(Variant(nachrichtFeld(f[0], "SystemHinweis").toInt()));
    if (zeilen.isArray())
        for (qint32 i = zeilen.asArray().lowerBound(); i <= zeilen.asArray().upperBound(); ++i)
            hinweis += platform::automation::toText(zeilen.asArray().at(i));
    else
        hinweis = platform::automation::toText(zeilen);
    EXPECT_TRUE(hinweis.contains("Bearbeitungsstatus geändert auf '2; Nachricht bearbeitet'."))
        << hinweis.toStdString();
}

// Answered No, the error messages stay as they were; the files are processed all the same.
TEST_F(Mehrfach, BearbeitetOhneZustimmungLässtDieFehlnachrichten)
{
    const QString s = datei("TKH00101");
    const QList<qint32> f = fehler(s);
    ASSERT_FALSE(f.isEmpty());
    // The status is remembered instead of set, so the test holds for whatever value the demo data
    // gives the message.
    const QString vorher = nachrichtFeld(f[0], "NachrichtStatus");
    öffnenUndMarkieren({s}, {s});
    // Only the second question is answered No. The first Ja still carries the file to 'B'.
    antworten = {Antwort::Ja, Antwort::Nein};
    ui->cmdMultiFunktionen_10->click();
    EXPECT_EQ(status(s), "B");
    EXPECT_EQ(nachrichtFeld(f[0], "NachrichtStatus"), vorher);
}

// Deleting files: their error messages after one question, those deleted logically already only
// after the second.
TEST_F(Mehrfach, LöschenFragtNachDenFehlnachrichten)
{
    const QString s = datei("TKH00101");
    const QList<qint32> f = fehler(s);
    ASSERT_EQ(f.size(), 2);
    // The two messages start one step apart, and each moves one step on: 'L' is removed from the
    // table, 'A' becomes 'L'. The file itself also only reaches 'L'.
    abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'L' WHERE \"Nummer\" = ?", {f[0]});
    abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'A' WHERE \"Nummer\" = ?", {f[1]});
    öffnenUndMarkieren({s}, {s});
    // Delete?, the error messages?, physically?; the search afterwards finds no file.
    antworten = {Antwort::Ja, Antwort::Ja, Antwort::Ja, Antwort::OK};
    ui->cmdMultiFunktionen_4->click();
    // At least three, because the search after the deletion may add its own message; only the
    // first three are compared.
    ASSERT_GE(meldungen.size(), 3) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(meldungen[1], "Sollen an die Dateien gebundene Fehl-Nachrichten(Anzahl 2)\r\ngelöscht werden?");
    EXPECT_EQ(meldungen[2], "Sollen Fehl-Nachrichten physikalisch gelöscht werden?");
    EXPECT_EQ(status(s), "L");
    EXPECT_TRUE(nachrichtFeld(f[0], "Nummer").isEmpty());
    EXPECT_EQ(nachrichtFeld(f[1], "NachrichtStatus"), "L");
}

// The physical deletion of a file deleted already names its whole entry.
TEST_F(Mehrfach, PhysischLöschenNenntDenEintrag)
{
    const QString w = datei("EAUF0007");
    // The file must be in 'L' before the dialog opens, since the question for physical deletion is
    // put for a file already deleted logically.
    abfrage("UPDATE \"DateiKommunikationsPartner\" SET \"StatusVerarbeitung\" = 'L' WHERE \"Nummer\" = ?",
        {w.toLongLong()});
    öffnenUndMarkieren({w}, {w});
    // Read before the click, because the list may be filled anew by the search that follows the
    // deletion.
    const QString eintrag = ui->lstMultiselektion_0->List(0);
    // Ja to deleting and Nein to the physical step, so the row must still be there with 'L'
    // afterwards.
    antworten = {Antwort::Ja, Antwort::Nein, Antwort::OK};
    ui->cmdMultiFunktionen_4->click();
    ASSERT_GE(meldungen.size(), 2);
    EXPECT_EQ(meldungen[1], QStringLiteral("Soll die Datei physikalisch gelöscht werden?\r\n\r\n") + eintrag);
    EXPECT_EQ(status(w), "L");
}

// Backups of the marked files read in again: the handled ones logged, the others refused with
// the reason; then the question for 'bearbeitet' follows.
TEST_F(Mehrfach, SicherungEinspielenUndVerproben)
{
    // Only `mit` gets a backup below. `ohne` stays without one, so a single click shows both the
    // success and the refusal.
    const QString mit = datei("EAUF0007"), ohne = datei("EAUF0008");
    const QString ordner = platform::server::Server::instanz().optionen().datenOrdner
        + QStringLiteral("/Sicherung/DateiKommunikationsPartner/") + mit;
    // The backup folder is named after the file number, not the file name. mkpath() also creates
    // the missing parent folders.
    ASSERT_TRUE(QDir().mkpath(ordner));
    QFile sicherung(ordner + QStringLiteral("/EAUF0007"));
    ASSERT_TRUE(sicherung.open(QIODevice::WriteOnly));
    // A minimal EDIFACT interchange: separators, header and trailer without a message between
    // them. The trailer therefore counts 0 and repeats the reference 00007 of the header.
    sicherung.write("UNA:+.? 'UNB+UNOC:3+260100013+101000015+270101:1200+00007'UNZ+0+00007'");
    // Closing writes the buffered bytes out, so the content is on disk before the dialog looks for
    // it.
    sicherung.close();
    öffnenUndMarkieren({mit, ohne}, {mit, ohne});
    QStringList texte;
    // The details go to a text viewer and not to `meldungen`, so they are caught here. The former
    // handler is kept for putting back at the end.
    const auto alt
        = platform::ui::setTextHandler([&](const QString& titel, const QString& t) { texte << titel + ": " + t; });
    // Read in?, details?, then 'bearbeitet'? (No).
    antworten = {Antwort::Ja, Antwort::Ja, Antwort::OK, Antwort::Nein};
    ui->cmdMultiFunktionen_8->click();
    ASSERT_EQ(meldungen.size(), 4) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(meldungen[0], "Sollen die markierten Dateien erneut eingespielt/bereitgestellt werden?");
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Sicherung einspielen/bereitstellen wurde ausgeführt für\r\nAnzahl: 1\r\n") + mit
            + QStringLiteral("\r\n\r\nSollen weitere Details angezeigt werden?"));
    EXPECT_EQ(meldungen[2],
        QStringLiteral("Sicherung einspielen/bereitstellen wurde NICHT ausgeführt für\r\nAnzahl: 1\r\n") + ohne
            + QStringLiteral("\r\n\r\nSicherungsdateien konnten nicht ermittelt werden!"));
    EXPECT_EQ(meldungen[3], "Soll bei den markierten Dateien der Status auf 'bearbeitet' gesetzt werden?");
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(
        texte[0].startsWith("Sicherung einspielen") && texte[0].contains(": Datei " + mit + " wurde eingespielt in: "))
        << texte[0].toStdString();
    // The status comes from the read-in alone, as the question for 'bearbeitet' was answered No.
    EXPECT_EQ(status(mit), "e");
    // Inside the SQL literal a doubled quote stands for one quote. The count must be exactly 1, so
    // a second log entry for the same click would fail the test.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"ObjektNr\" = ? AND \"Meldung\" = "
                                  "'Anfrage ''Sicherung einspielen/bereitstellen'' von Benutzer:ADMIN'"),
                  {mit.toLongLong()}),
        "1");

    // The trial read-in only reads.
    meldungen.clear();
    texte.clear();
    // Works on the selection still standing from the first click. One reply fewer is needed, as no
    // question for 'bearbeitet' follows the trial.
    antworten = {Antwort::Ja, Antwort::Ja, Antwort::OK};
    ui->cmdMultiFunktionen_9->click();
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen[1].startsWith("Verprobung wurde ausgeführt für\r\nAnzahl: 1\r\n" + mit));
    EXPECT_TRUE(meldungen[2].endsWith("Sicherungsdatei für die Verprobung konnte nicht ermittelt werden!"));
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].startsWith("Sicherung verproben") && texte[0].contains(": Verprobung der Datei " + mit))
        << texte[0].toStdString();
    // The handler refers to the local `texte`, so it must not stay installed once the test ends.
    platform::ui::setTextHandler(alt);
}

// The answer No to reading in still offers 'bearbeitet'.
TEST_F(Mehrfach, SicherungEinspielenNeinFragtNachBearbeitet)
{
    const QString w = datei("EAUF0007");
    öffnenUndMarkieren({w}, {w});
    // Nein skips the read-in with its reports, so just the two questions appear, and Ja to the
    // second sets 'B'.
    antworten = {Antwort::Nein, Antwort::Ja};
    ui->cmdMultiFunktionen_8->click();
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen[1], "Soll bei den markierten Dateien der Status auf 'bearbeitet' gesetzt werden?");
    EXPECT_EQ(status(w), "B");
}

// Documents of the marked files: the companion documents by file, the message forms by message.
TEST_F(Mehrfach, BegleitdokumenteUndNachrichtenformulareDerMarkiertenDateien)
{
    const QString s = datei("TKH00101"), w = datei("EAUF0007"), e = datei("EAUF0010");
    // Three files are listed but two marked, so TKH00101 turning up in the output would show that
    // the selection was ignored.
    öffnenUndMarkieren({s, w, e}, {w, e});
    auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ausgaben.clear();
    ui->cmdMultiFunktionen_13->click();
    ASSERT_EQ(ausgaben.size(), 1u);
    EXPECT_EQ(ausgaben[0].first, "Begleitdokumente");
    const auto& liste = ausgaben[0].second.asArray();
    // Element 0 is an array of its own and the file numbers start at index 1, so two marked files
    // give an upper bound of 2.
    ASSERT_EQ(liste.upperBound(), 2);
    EXPECT_TRUE(liste.at(0).isArray());
    QStringList nummern {platform::automation::toText(liste.at(1)), platform::automation::toText(liste.at(2))};
    // Both lists are sorted as text before comparing, so the order in which the dialog passes the
    // files does not matter.
    nummern.sort();
    QStringList erwartet {w, e};
    erwartet.sort();
    EXPECT_EQ(nummern, erwartet);

    // Files without bound messages print no forms.
    ausgaben.clear();
    // The expectation is taken from the database, because the demo data decides whether messages
    // are bound to these files. Both outcomes are checked below.
    const int gebunden = wert(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenBindung\" WHERE \"ObjektTyp\" = 8 AND "
                                             "\"GebundenAn\" IN (?, ?)"),
        {w.toLongLong(), e.toLongLong()})
                             .toInt();
    antworten = {Antwort::OK};
    ui->cmdMultiFunktionen_15->click();
    if (gebunden == 0) {
        EXPECT_EQ(meldungen.value(0), "Keine Nachrichten gefunden!");
        EXPECT_TRUE(ausgaben.empty());
    } else {
        ASSERT_EQ(ausgaben.size(), 1u);
        EXPECT_EQ(ausgaben[0].first, "Nachrichtenformulare");
        // As with the companion documents, the upper bound equals the number of entries and not
        // one less: 3 bound messages give 3.
        EXPECT_EQ(ausgaben[0].second.asArray().upperBound(), gebunden);
    }
}

// The bulk list by name and number, in either direction.
TEST_F(Mehrfach, NachNameSortieren)
{
    const QString s = datei("TKH00101"), w = datei("EAUF0007"), e = datei("EAUF0010");
    öffnenUndMarkieren({s, w, e}, {});
    // Cuts the number off each entry, "12; EAUF0007" giving "EAUF0007", and reads the list afresh
    // on every call, so it shows the order after the latest click.
    const auto namen = [this] {
        QStringList l;
        for (int i = 0; i < ui->lstMultiselektion_0->ListCount(); ++i)
            l << ui->lstMultiselektion_0->List(i).section(QStringLiteral("; "), 1).trimmed();
        return l;
    };
    // The files were passed with TKH00101 first, so the ascending result differs from the order of
    // the request.
    ui->chkAufsteigend->setValue(1);
    ui->cmdMultiNachNameSortieren->click();
    EXPECT_EQ(namen(), QStringList({"EAUF0007", "EAUF0010", "TKH00101"})) << namen().join(",").toStdString();
    ui->chkAufsteigend->setValue(0);
    ui->cmdMultiNachNameSortieren->click();
    EXPECT_EQ(namen(), QStringList({"TKH00101", "EAUF0010", "EAUF0007"}));
    EXPECT_TRUE(meldungen.isEmpty());
}

// The files of another dispatch-unit type holding the messages need a procedure.
TEST_F(Mehrfach, AndereDateienNurMitGesetzesbereich)
{
    const QString w = datei("EAUF0007");
    öffnenUndMarkieren({w}, {w});
    antworten = {Antwort::OK};
    ui->cmdMultiFunktionen_12->click();
    EXPECT_EQ(meldungen.value(0), "Bitte Gesetzesbereich auswählen.");
}

// The backup buttons of the shown file: read in again (logged, then 'bearbeitet' offered for an
// unfinished file), show, decrypt and the folder.
TEST_F(Mehrfach, SicherungsknöpfeDerAngezeigtenDatei)
{
    const QString w = datei("EAUF0007");
    const QString ordner = platform::server::Server::instanz().optionen().datenOrdner
        + QStringLiteral("/Sicherung/DateiKommunikationsPartner/") + w;
    ASSERT_TRUE(QDir().mkpath(ordner));
    // The name carries a " von K..." part, which the show button's search pattern is checked
    // against further down.
    QFile sicherung(ordner + QStringLiteral("/EAUF0007 von K109000093"));
    ASSERT_TRUE(sicherung.open(QIODevice::WriteOnly));
    sicherung.write("UNA:+.? 'UNB+UNOC:3+260100013+101000015+270101:1200+00007'UNZ+0+00007'");
    sicherung.close();
    platform::ui::deutscheOberflaecheLaden();
    starten(QStringLiteral("ADMIN"), w);
    ASSERT_TRUE(form);
    ui->sstObjekt->setTab(1);
    ASSERT_EQ(ui->txtSicherungsPfad->Text(), sicherung.fileName());
    // A precondition: the question for 'bearbeitet' is offered only while the file is unfinished,
    // and the second reply below counts on it.
    ASSERT_NE(status(w), "B");
    meldungen.clear();
    // The server's text, then the one-file 'bearbeitet' question (No).
    antworten = {Antwort::OK, Antwort::Nein};
    ui->cmdSicherung_0->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen[0].startsWith("Datei " + w + " wurde eingespielt in: ")) << meldungen[0].toStdString();
    EXPECT_EQ(meldungen[1], "Soll der Status bei der Datei auf 'bearbeitet' gesetzt werden?");
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Protokoll\" WHERE \"ObjektNr\" = ? AND \"Meldung\" = "
                                  "'Anfrage ''Sicherung einspielen/bereitstellen'' von Benutzer:ADMIN'"),
                  {w.toLongLong()}),
        "1");

    auto& ausgaben = dialogtest::LocalSession::zuletzt->ausgaben;
    ausgaben.clear();
    ui->cmdSicherung_2->click();
    ui->cmdSicherung_3->click();
    ASSERT_EQ(ausgaben.size(), 2u);
    EXPECT_EQ(ausgaben[0].first, "DateiausgabeGet");
    // The dialog passes a pattern, not the exact file. Nine characters from " von K" on are kept,
    // so "EAUF0007 von K109000093" becomes "EAUF0007 von K109*".
    EXPECT_EQ(platform::automation::toText(ausgaben[0].second.asArray().at(1)),
        sicherung.fileName().left(sicherung.fileName().indexOf(" von K") + 9) + "*");
    EXPECT_EQ(ausgaben[1].first, "Dateientschlüsselung");
    // Decryption is given the file number, where showing was given a path.
    EXPECT_EQ(platform::automation::toText(ausgaben[1].second.asArray().at(1)), w);

    QStringList geöffnet;
    // Records the path instead of opening a window on the machine running the test. It is reset
    // right after the click, as the lambda refers to the local `geöffnet`.
    platform::os::setShellOpener([&](const QString& pfad) {
        geöffnet << pfad;
        return 42;
    });
    ui->cmdSicherung_4->click();
    platform::os::setShellOpener({});
    EXPECT_EQ(geöffnet, QStringList {ordner});
}

// "Status auf 'bearbeitet' setzen" of one file treats its error messages as the bulk action does.
TEST_F(Mehrfach, BearbeitetEinerDateiMitFehlnachrichten)
{
    const QString s = datei("TKH00101");
    const QList<qint32> f = fehler(s);
    ASSERT_EQ(f.size(), 2);
    // The message starts from processing status 1 here and from 0 in the bulk test; both must end
    // at 2.
    abfrage(
        "UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S', \"BearbeitungsStatus\" = 1 WHERE \"Nummer\" = ?", {f[0]});
    abfrage("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'A' WHERE \"Nummer\" = ?", {f[1]});
    platform::ui::deutscheOberflaecheLaden();
    starten(QStringLiteral("ADMIN"), s);
    ASSERT_TRUE(form);
    meldungen.clear();
    antworten = {Antwort::Ja, Antwort::Ja};
    ui->cmdStatusOK->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The wording for one file says "an die Datei", where the bulk action says "an die Dateien";
    // the rest is the same.
    EXPECT_EQ(meldungen[1],
        "Sollen an die Datei gebundene Fehl-Nachrichten(Anzahl 2)\r\nauf 'bearbeitet' gesetzt werden bzw. gelöscht "
        "werden,\r\nwenn diese noch nicht abgegrenzt sind?");
    EXPECT_EQ(status(s), "B");
    EXPECT_EQ(nachrichtFeld(f[0], "BearbeitungsStatus"), "2");
    EXPECT_TRUE(nachrichtFeld(f[1], "Nummer").isEmpty());
}

namespace
{

// Counterpart of Mehrfach for the Krankenhaus variant. It brings its own file and job rows, whose
// target folder each test picks.
class HausZiel : public messagetest::AufPostgres<programmbasis::test::DialogTest<Krankenhaus, Ui::frmDialog>>
{
protected:
    using Basis = messagetest::AufPostgres<programmbasis::test::DialogTest<Krankenhaus, Ui::frmDialog>>;
    void SetUp() override
    {
        Basis::SetUp();
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
    }
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        Basis::optionenAnpassen(o);
    }
    /// A received in-house file in status "B" with a payload and an order job into `ordner`.
    qint32 dateiMitAuftrag(const QString& ordner)
    {
        auto& db = platform::server::Server::instanz().db();
        // The next free number; COALESCE turns the NULL of an empty table into 0, so the first row
        // gets 1.
        const qint32 n
            = abfrage("SELECT COALESCE(MAX(\"Nummer\"), 0) + 1 FROM \"DateiInhausPartner\"").value(0).toInt();
        db.ausführen("INSERT INTO \"DateiInhausPartner\" (\"Nummer\", \"Name\", \"Richtung\", \"StatusVerarbeitung\", "
                     "\"EigentümerIK\", \"EmpfängerIK\") VALUES (?, 'KH260100013_ZIEL.EDI', 'E', 'B', '260100013', "
                     "'260100013')",
            {n});
        // Here the highest number itself is taken, as ++auftrag raises it before each insert: from
        // 5 the two rows get 6 and 7.
        qint32 auftrag = abfrage("SELECT COALESCE(MAX(\"Nummer\"), 0) FROM \"DateiAnInhausPartner\"").value(0).toInt();
        // Two job rows point to the same file through "Objekt": 'N' for the payload, 'A' for the
        // order. The folder is only entered in the rows and not created, which lets a test name
        // one that does not exist.
        for (const auto& [typ, name] :
            {std::pair {"N", "KH260100013_ZIEL.EDI"}, std::pair {"A", "KH260100013_ZIEL.AUF"}})
            db.ausführen("INSERT INTO \"DateiAnInhausPartner\" (\"Nummer\", \"Typ\", \"Objekt\", \"Verzeichnis\", "
                         "\"NameKHV\", \"StatusVerarbeitung\") VALUES (?, ?, ?, ?, ?, 'B')",
                {++auftrag, QString::fromUtf8(typ), n, ordner, QString::fromUtf8(name)});
        return n;
    }
};

} // namespace

// A received in-house file whose job writes into another folder shows that folder and what
// stands in it already.
TEST_F(HausZiel, ZielverzeichnisMitVorhandenerNutzdatei)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Written in lower case on purpose, while the job row holds the name in upper case: the file
    // must be recognised regardless of case.
    QFile nutz(ordner.filePath(QStringLiteral("kh260100013_ziel.edi")));
    ASSERT_TRUE(nutz.open(QIODevice::WriteOnly));
    // Left empty, since only its existence counts here.
    nutz.close();
    const qint32 n = dateiMitAuftrag(ordner.path());
    platform::ui::deutscheOberflaecheLaden();
    starten(QStringLiteral("ADMIN"), QString::number(n));
    ASSERT_TRUE(form);
    EXPECT_FALSE(ui->txtVerwaltung_4->isHidden());
    EXPECT_EQ(ui->txtVerwaltung_4->Text(), ordner.path() + QLatin1Char('/'));
    // The caption shows the name from the job row, not the spelling found on disk.
    EXPECT_EQ(ui->lblAnzeige_60->Caption(), "Nutzdatei bereits vorhanden!\r\nKH260100013_ZIEL.EDI");

    // Both files there.
    QFile auftrag(ordner.filePath(QStringLiteral("KH260100013_ZIEL.AUF")));
    ASSERT_TRUE(auftrag.open(QIODevice::WriteOnly));
    auftrag.close();
    // The dialog is closed and opened again, so the test checks the caption of a fresh start and
    // not an update of the open form.
    schließen();
    framework::dialog::kalVORITesDialog::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
    starten(QStringLiteral("ADMIN"), QString::number(n));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->lblAnzeige_60->Caption(), "Auftrags- u. Nutzdatei bereits vorhanden!\r\nKH260100013_ZIEL.AUF");
}

// A job whose target folder does not exist is reported in the same label that otherwise names the
// files found there, and the Explorer button stays visible.
TEST_F(HausZiel, FehlendesZielverzeichnis)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The subfolder "fehlt" is only a path here; the temporary folder above it exists, but nothing
    // creates the subfolder.
    const qint32 n = dateiMitAuftrag(ordner.filePath(QStringLiteral("fehlt")));
    platform::ui::deutscheOberflaecheLaden();
    starten(QStringLiteral("ADMIN"), QString::number(n));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->lblAnzeige_60->Caption(), "Ziel-Verzeichnis ist nicht vorhanden!");
    EXPECT_FALSE(ui->cmdExplorerÖffnen_1->isHidden());
}

// Enter in the hospital box looks for the next entry holding the typed text, in any case; Ctrl+W
// for the one after it, round from entry 1; the hint shows and goes when the box loses the focus.
TEST_F(Mehrfach, KrankenhausSchrittweiseSuchen)
{
    platform::ui::deutscheOberflaecheLaden();
    starten();
    ASSERT_TRUE(form);
    form->show();
    platform::ui::ComboBox* box = ui->cmbKrankenhaus;
    // Entry 0 is not one of the hospitals, so two of them need at least three entries.
    ASSERT_GE(box->ListCount(), 3) << "the demo has two hospitals";
    const QString erster = box->List(1), zweiter = box->List(2);
    // A text both hospitals' entries hold: their common IK beginning.
    const QString gemeinsam = erster.left(4).toLower();
    // Makes sure the short text really matches both entries; otherwise the steps from 1 to 2 below
    // would prove nothing.
    ASSERT_TRUE(zweiter.startsWith(erster.left(4)));
    box->setListIndex(0);
    // Set after the index, so that the typed text is what the box holds when Enter arrives.
    box->setText(gemeinsam);
    // sendEvent() delivers at once and returns after the box has handled the key. The event can
    // therefore live on the stack, and the result can be checked on the next line.
    const auto taste = [box](Qt::Key key, Qt::KeyboardModifiers mod, const QString& text) {
        QKeyEvent drücken(QEvent::KeyPress, key, mod, text);
        QCoreApplication::sendEvent(box, &drücken);
    };
    taste(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(box->ListIndex(), 1);
    EXPECT_FALSE(ui->frmWeitersuchen->isHidden());
    EXPECT_EQ(ui->lblWeitersuchen->Caption(), "Weitersuchen mit Ctrl W");
    // QChar(23) is the control character that Ctrl+W produces, W being the 23rd letter.
    taste(Qt::Key_W, Qt::ControlModifier, QString(QChar(23)));
    EXPECT_EQ(box->ListIndex(), 2);
    // From the last entry the search starts again at the top.
    for (int i = 3; i < box->ListCount(); ++i)
        taste(Qt::Key_W, Qt::ControlModifier, QString(QChar(23)));
    // The loop presses once for each entry past index 2, with five entries twice, with three not
    // at all. This further press leaves the last entry and lands on 1, not on 0.
    taste(Qt::Key_W, Qt::ControlModifier, QString(QChar(23)));
    EXPECT_EQ(box->ListIndex(), 1);
    // Nothing after the selected entry: the search goes round from entry 1.
    box->setListIndex(2);
    // The full text of entry 1 while entry 2 is selected, so the hit lies before the starting
    // point. Upper case checks again that case is ignored.
    box->setText(erster.toUpper());
    taste(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(box->ListIndex(), 1);
    // The signal is raised directly, so the test does not depend on the window system really
    // moving the focus.
    Q_EMIT box->LostFocus();
    EXPECT_TRUE(ui->frmWeitersuchen->isHidden());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}
