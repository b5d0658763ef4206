// SPDX-License-Identifier: GPL-3.0-or-later
// "Fehlersatz" started headless against the server stand-in in this process, with the demo
// installation's section-301 messages and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fehlersatz/frm_dialog.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/hospital/section301/tests/dialog_301_test.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/base/debug.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/text_viewer.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/text_viewer.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>

namespace fehlertest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace S301 = section301::KALVORITesDialogNachricht301;
using messagetest::alleSegmente;

// Drives the error record's form without a user: each test opens a stored message by number, or a
// new one with 0, works the widgets through ui and checks the result. What is checked is the
// grids, the shared message header N::Kopf or the columns read back from the database. Message
// boxes are answered from antworten and their texts collected in meldungen, so answers have to be
// set before the click that raises a box. The editing mode in V, the message data in N and the
// private flag in S301 are globals that form and test share.
class Fehler : public section301test::Dialog301Test<fehlersatz::frmDialog, Ui::frmDialog>
{
protected:
    // Gives the first column of the first row, or an invalid QVariant if the query returns no row.
    // The conversions used by the callers turn an invalid or null value into 0 or an empty string,
    // so a missing record shows up as 0 and not as an error.
    QVariant wert(const QString& sql, const QVariantList& werte = {})
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, werte);
        return q.next() ? q.value(0) : QVariant();
    }
    // The lowest number among the FEHL16 messages, so repeated calls pick the same record while
    // the data stays the same. MIN over no rows yields null, which becomes 0, and öffnen(0) starts
    // a new record; a test that needs the stored one therefore asserts a number above 0 first.
    qint32 demoFehlersatz()
    {
        return wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'FEHL16'"))
            .toInt();
    }
    // Adds one row through the line editor. The file name is written even when it is empty, so a
    // name typed for an earlier row cannot end up in this one. The field position is left alone,
    // and text must not be empty because the take-over button is disabled without an error text.
    void fehlerZeile(const QString& typ, const QString& text, const QString& datei = {})
    {
        ui->txtSegmentName->setText(typ);
        ui->txtFehlertext->setText(text);
        ui->txtDateiname->setText(datei);
        ui->cmdFehlerÜbernehmen->click();
    }
    /// The bound text of the open record replaced by `text` (as the import reads it).
    void gebundenerText(const QString& text) { ui->txtTexte->setText(text); }
};

TEST_F(Fehler, DemoFehlersatzBleibtBeimSpeichernGleich)
{
    const qint32 nr = demoFehlersatz();
    ASSERT_GT(nr, 0);
    öffnen(nr);
    // The three stored values are read before anything is changed; they are the reference for the
    // comparison after the save.
    const Variant vorher = gelesen(nr, "Segmente");
    const Variant gedruckt = gelesen(nr, "Gedruckt");
    const Variant gebunden = gelesen(nr, "GebundenAn");
    EXPECT_EQ(form->Version(), 16);
    // Row 0 holds the column titles, so three rows mean two stored errors, at rows 1 and 2.
    EXPECT_EQ(ui->grdFehlerKK->Rows(), 3);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 0), QStringLiteral("ENT"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(2, 3), QStringLiteral("Rechnungsbetrag weicht ab"));
    EXPECT_EQ(ui->txtDokID->Text(), QStringLiteral("DOK-301-0001"));
    // The bound text, the insurer binding and the bound file.
    EXPECT_TRUE(ui->txtTexte->Text().startsWith(QStringLiteral("UNB+"))) << ui->txtTexte->Text().toStdString();
    EXPECT_EQ(ui->lblObjektTyp_0->Caption(), QStringLiteral("Krankenkasse"));
    EXPECT_TRUE(ui->lblObjektName_0->Caption().startsWith(QStringLiteral("--  ")));
    EXPECT_EQ(ui->txtObjektIK_0->Text().size(), 9);
    // Asserted and not just expected, because the next check reads nested elements that exist only
    // if this is an array.
    ASSERT_TRUE(N::VersandEinheitenKopie.isArray());
    EXPECT_EQ(platform::automation::toLong(N::VersandEinheitenKopie.asArray().at(1).asArray().at(2)), 1)
        << "the bound file is listed after the message's own files";
    ändernUndSpeichern();
    // Compared segment by segment as text, with the collected box messages printed on failure,
    // since a save that was refused would explain a difference.
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher)) << meldungen.join('|').toStdString();
    EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
    // The binding is a nested array, so both sides are rendered as debug text to compare all
    // levels in one step and to show them readably when they differ.
    EXPECT_EQ(framework::base::kalVORITesDebug::WertAlsDebugText(gelesen(nr, "GebundenAn")),
        framework::base::kalVORITesDebug::WertAlsDebugText(gebunden));
    EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QStringLiteral("FEHL16")));
}

// An error line added through the line editor is what the save stores as an FHL segment, and
// the record opened again lists it after the stored ones.
TEST_F(Fehler, NeueFehlerzeileBleibtBeimSpeichern)
{
    const qint32 nr = demoFehlersatz();
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    // The count includes the title row, so it is also the index the next added row will get: with
    // 3 rows before, the new error is at row 3.
    const int zeilen = ui->grdFehlerKK->Rows();
    messagetest::tippen(ui->txtSegmentName, QStringLiteral("AUF"));
    messagetest::tippen(ui->txtFehlertext, QStringLiteral("Aufnahmetag fehlt"));
    ui->cmdFehlerÜbernehmen->click();
    ASSERT_EQ(ui->grdFehlerKK->Rows(), zeilen + 1) << meldungen.join('|').toStdString();
    // Filled before the click, because the boxes are answered while click() is still running.
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    // Being back in display mode shows that the edit was concluded; if a box had stopped the save,
    // the form would still be in change mode.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();
    const std::vector<std::string> s = alleSegmente(gelesen(nr, "Segmente"));
    // The two parts are searched separately because empty fields lie between type and text, as in
    // FHL|FHL|ENT|||Betrag. The leading bar before FHL anchors the tag, whatever key stands in
    // front of it.
    EXPECT_NE(std::find_if(s.begin(),
                  s.end(),
                  [](const std::string& z) {
                      return z.find("|FHL|AUF|") != std::string::npos
                          && z.find("|Aufnahmetag fehlt") != std::string::npos;
                  }),
        s.end());

    // The form is closed and the pointer dropped before reopening, so the grid checked below is
    // filled from the stored segments and not left over from the editing above.
    schließen();
    form = nullptr;
    öffnen(nr);
    ASSERT_EQ(ui->grdFehlerKK->Rows(), zeilen + 1);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(zeilen, 0), QStringLiteral("AUF"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(zeilen, 3), QStringLiteral("Aufnahmetag fehlt"));
}

// The identity is built from version and kind alone, so no form is opened. Version 1 carries no
// number, and the number is not always the version: private version 3 gives PFEH05, while the
// non-private one gives FEHL03.
TEST_F(Fehler, VersionenUndKennungen)
{
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
    };
    for (const Fall& f : {Fall {1, false, "FEHL"},
             Fall {3, false, "FEHL03"},
             Fall {16, false, "FEHL16"},
             Fall {1, true, "PFEH"},
             Fall {3, true, "PFEH05"},
             Fall {6, true, "PFEH06"},
             Fall {16, true, "PFEH16"}})
        EXPECT_EQ(fehlersatz::frmDialog::VariantenKennung(f.version, f.privat), QString::fromUtf8(f.kennung))
            << f.version << f.privat;
}

// A new record takes its version from the current day: 31 March 2023 still gives 15, 1 April 2023
// gives 16, so the changeover day itself already belongs to the new version.
TEST_F(Fehler, StandardversionNachStichtag)
{
    // Heute is the form's replaceable clock. It has to be set before öffnen, since the version is
    // chosen while the new record is being set up.
    fehlersatz::frmDialog::Heute = [] { return QDate(2023, 3, 31); };
    öffnen(0);
    EXPECT_EQ(form->Version(), 15);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("FEHL15"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
    this->schließen();
    fehlersatz::frmDialog::Heute = [] { return QDate(2023, 4, 1); };
    öffnen(0);
    EXPECT_EQ(form->Version(), 16);
    // Heute is static and outlives this test, so the real date is put back for the tests that
    // follow. The checks above are EXPECTs, which do not leave the function, so a failed one still
    // reaches this line.
    fehlersatz::frmDialog::Heute = [] { return QDate::currentDate(); };
}

TEST_F(Fehler, SegmenteInDerReihenfolgeDesSatzes)
{
    öffnen(0);
    ui->txtAbsenderIK->setText(QStringLiteral("260100013"));
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    fehlerZeile(QStringLiteral("ENT"), QStringLiteral("Betrag"), QStringLiteral("KH0001.EDI"));
    fehlerZeile(QStringLiteral("REC"), QStringLiteral("Datum"));
    // Entered by hand and not through fehlerZeile, because this row needs a field position, which
    // the helper does not set.
    ui->txtSegmentName->setText(QStringLiteral("NAD"));
    ui->txtFeldposition->setText(QStringLiteral("0"));
    ui->txtFehlertext->setText(QStringLiteral("Name"));
    ui->cmdFehlerÜbernehmen->click();
    ui->txtDokID->setText(QStringLiteral("D1"));
    std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    // One FKT, three FHL in grid order and one DOK make five; asserted because the lines below
    // index into the vector.
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].substr(0, 4), "FKT|");
    // Split at the bars, the type is the third part, the error text the sixth and the file name
    // the eighth. Parts without a value keep their bar, so later parts do not shift.
    EXPECT_EQ(s[1], "FHL|FHL|ENT|||Betrag||KH0001.EDI||||||");
    // No value of the row before is carried over; a field position "0" is written empty.
    EXPECT_EQ(s[2], "FHL|FHL|REC|||Datum||||||||");
    EXPECT_EQ(s[3], "FHL|FHL|NAD|||Name||||||||");
    EXPECT_EQ(s[4], "DOK|DOK|D1||");
    // A private record: the keys with "9", the tags unchanged.
    S301::PKVNachricht = true;
    // The private flag takes effect when the fields are collected, so the same open form yields
    // the other keys without being reopened.
    s = alleSegmente(form->FormfelderAuslesen());
    EXPECT_EQ(s[1].substr(0, 9), "9FHL|FHL|");
    EXPECT_EQ(s[4], "9DOK|DOK|D1||");
}

TEST_F(Fehler, FehlerzeilenBearbeiten)
{
    öffnen(0);
    // Only the error text enables the take-over.
    ui->txtSegmentName->setText(QStringLiteral("ENT"));
    EXPECT_FALSE(ui->cmdFehlerÜbernehmen->isEnabled());
    ui->txtSegmentName->setText(QString());
    // A first record without a type stays when the second one is added.
    fehlerZeile(QString(), QStringLiteral("ohne Typ"));
    // The first row went into the blank row 1 of a new grid, and this one must be appended. If a
    // blank row were recognised by its missing type, "ohne Typ" would be overwritten here and the
    // grid would have two rows instead of three.
    fehlerZeile(QStringLiteral("REC"), QStringLiteral("zweiter"));
    ASSERT_EQ(ui->grdFehlerKK->Rows(), 3);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 3), QStringLiteral("ohne Typ"));
    // Changing row 2 overwrites it.
    ui->grdFehlerKK->setSelStartRow(2);
    // Loads row 2 into the line editor and marks it as being changed. Until it is taken over,
    // deleting is refused, and the take-over writes back to this row instead of appending.
    ui->cmdFehlerÄndern->click();
    EXPECT_EQ(ui->txtFehlertext->Text(), QStringLiteral("zweiter"));
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdFehlerLöschen->click();
    // The whole list is compared, so this also shows that none of the earlier steps in this test
    // raised a box. The row count of 3 further down confirms that the refused delete removed
    // nothing.
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!")});
    ui->txtFehlertext->setText(QStringLiteral("geändert"));
    ui->cmdFehlerÜbernehmen->click();
    EXPECT_EQ(ui->grdFehlerKK->Rows(), 3);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(2, 3), QStringLiteral("geändert"));
    ui->grdFehlerKK->setSelStartRow(1);
    ui->cmdFehlerLöschen->click();
    // With the first row gone, the changed record has moved up to row 1 and is now the only one.
    ASSERT_EQ(ui->grdFehlerKK->Rows(), 2);
    // Deleting the only record lays out this grid again, not the server's errors.
    ui->grdFehler->setTextMatrix(1, 3, QStringLiteral("Serverfehler"));
    ui->cmdFehlerLöschen->click();
    EXPECT_TRUE(ui->grdFehlerKK->TextMatrix(1, 3).isEmpty());
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(0, 0), QStringLiteral("Typ"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 3), QStringLiteral("Serverfehler"));
}

TEST_F(Fehler, F4SchrittDurchDieServerfehler)
{
    öffnen(0);
    // The server's error list is filled by hand: a title row and two errors, so F4 can only step
    // between rows 1 and 2.
    ui->grdFehler->setRows(3);
    ui->grdFehler->setTextMatrix(1, 3, QStringLiteral("eins"));
    ui->grdFehler->setTextMatrix(2, 3, QStringLiteral("zwei"));
    // Typed but not taken over, to leave an open entry in the line editor when F4 is pressed.
    ui->txtSegmentName->setText(QStringLiteral("ENT"));
    ui->txtFehlertext->setText(QStringLiteral("offen"));
    ui->sstBenutzer->setTab(0);
    ui->grdFehler->setRow(1);
    // One press does two things: it takes the open entry into the grid of the record and moves the
    // server list from row 1 to row 2.
    form->F4Drücken();
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 3), QStringLiteral("offen")) << "the record under edit is taken over";
    EXPECT_EQ(ui->grdFehler->Row(), 2);
    form->F4Drücken();
    EXPECT_EQ(ui->grdFehler->Row(), 1) << "after the last error row 1 again";
    EXPECT_EQ(ui->grdFehler->ColSel(), ui->grdFehler->Cols() - 1) << "the whole row is selected";
}

TEST_F(Fehler, BindungEintippen)
{
    öffnen(demoFehlersatz());
    V::ModusÄndernSetzen();
    form->ObjektÖffnen();
    form->mnuNachrichtenbindung_Click();
    // isHidden() reports the frame's own state, whereas isVisible() would also be false whenever
    // the form itself is not on screen.
    ASSERT_FALSE(ui->fraNachrichtenbindung->isHidden());
    // A hospital number that exists in the database, so the search further down has something to
    // find. The length is checked because the cases below cut it to eight characters and expect
    // that to be too short.
    const QString ikKH = wert(QStringLiteral("SELECT MIN(\"IK\") FROM \"Krankenhaus\"")).toString();
    ASSERT_EQ(ikKH.size(), 9);
    // Eight digits, or nine characters with a letter: the row is cleared without a search.
    ui->txtObjektIK_1->setText(ikKH.left(8));
    EXPECT_EQ(ui->lblObjektNr_1->Caption(), QStringLiteral("0"));
    ui->txtObjektIK_1->setText(ikKH.left(8) + QLatin1Char('X'));
    EXPECT_EQ(ui->lblObjektNr_1->Caption(), QStringLiteral("0"));
    // With nine digits the search runs as soon as the text is set, without a further click, and
    // fills type and number of the row.
    ui->txtObjektIK_1->setText(ikKH);
    EXPECT_EQ(ui->lblObjektTyp_1->Caption(), QStringLiteral("Krankenhaus"));
    EXPECT_NE(ui->lblObjektNr_1->Caption(), QStringLiteral("0"));
    // Taken before saving, because the new entry is appended: if the highest index was 1, the
    // entry gets 2, and the row's index label must show 2 as well.
    const int vorher = N::Kopf.GebundenAn.asArray().upperBound();
    ui->cmdNachrichtenbindungSpeichern->click();
    EXPECT_EQ(N::Kopf.GebundenAn.asArray().upperBound(), vorher + 1) << "a new entry for the new row";
    EXPECT_EQ(ui->lblBindungsIndex_1->Caption(), QString::number(vorher + 1));
    ui->cmbNachrichtenbindungSchliessen->click();
    EXPECT_TRUE(ui->fraNachrichtenbindung->isHidden());
}

// Maps a file status to the colours of four lights. The direction is what decides for status X: S
// gives the same lights as P, and E the same as H. An unknown status turns all four red.
TEST_F(Fehler, AmpelDerBindungsdatei)
{
    struct Fall
    {
        const char* status;
        const char* richtung;
        std::array<qint32, 4> farben;
    };
    // The colours keep red in the lowest byte: 255 is red, 65280 is green, and 65535 is both
    // together, yellow. X does not fit a signed 32-bit number, so the cast turns it into the
    // negative value with the same bits.
    constexpr qint32 G = 65280, Y = 65535, R = 255, X = qint32(0x8000000F);
    for (const Fall& f : {Fall {"P", "", {G, G, Y, R}},
             Fall {"G", "", {G, G, G, G}},
             Fall {"W", "", {G, R, R, R}},
             Fall {"H", "", {Y, R, R, R}},
             Fall {"X", "S", {G, G, Y, R}},
             Fall {"X", "E", {Y, R, R, R}},
             Fall {"L", "", {X, X, X, X}},
             Fall {"?", "", {R, R, R, R}}})
        EXPECT_EQ(fehlersatz::frmDialog::BindungsdateiAmpel(QString::fromUtf8(f.status), QString::fromUtf8(f.richtung)),
            f.farben)
            << f.status;
}

TEST_F(Fehler, GebundenerTextImProgrammEigenenFenster)
{
    öffnen(demoFehlersatz());
    QStringList titel;
    // Catches the title instead of opening a window, and keeps the previous handler so that it can
    // be put back.
    const auto alt = platform::ui::setTextHandler([&titel](const QString& t, const QString&) { titel << t; });
    platform::ui::installTextViewer();
    // Noted before the double click; if the text were shown by way of a file, the path would
    // differ afterwards.
    const QString datei = platform::os::lastTextViewerFile();
    Q_EMIT ui->txtTexte->DblClick();
    // Put back before the first ASSERT. The handler refers to the local titel, and an ASSERT that
    // fails leaves the function, after which a later call would reach a destroyed list.
    platform::ui::setTextHandler(alt);
    ASSERT_EQ(titel.size(), 1);
    EXPECT_TRUE(titel[0].startsWith(QStringLiteral("Gebundenertext")));
    EXPECT_EQ(platform::os::lastTextViewerFile(), datei) << "no file was written";
}

TEST_F(Fehler, EinlesenEinerGutenDatei)
{
    // Also with a byte-order mark before it, as a character or as its UTF-8 bytes.
    for (const QString& vorn : {QString(), QString(QChar(0xFEFF)), QStringLiteral("\u00EF\u00BB\u00BF")}) {
        // The prefix length tells the passes apart in a failure message: 0 for none, 1 for the
        // mark as a character, 3 for its bytes read as characters.
        SCOPED_TRACE(vorn.size());
        öffnen(demoFehlersatz());
        gebundenerText(vorn + ui->txtTexte->Text());
        // Counted again in each pass, since every successful import adds a file.
        const qint64 dateien = wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\"")).toLongLong();
        // Emptied after opening, so that the count below covers only what the import itself
        // reports.
        meldungen.clear();
        antworten = {A::Nein};
        ui->cmdFehlerEinlesen->click();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Einlesen war erfolgreich!"))) << meldungen[0].toStdString();
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\"")).toLongLong(), dateien + 1);
        // The imported message is found as the one with the highest number. Its origin KK sets it
        // apart from a record created in this form, which starts with KH.
        const qint32 neu = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\"")).toInt();
        EXPECT_EQ(gelesen(neu, "Herkunft"), Variant(QStringLiteral("KK")));
        this->schließen();
    }
}

TEST_F(Fehler, EinlesenNenntDieUrsacheUndSpeichertNichts)
{
    // Each refusal names its own cause; "*" stands for the record's own text with another
    // sender in its envelope.
    struct Fall
    {
        const char* benutzer;
        const char* text;
        const char* ursache;
    };
    // A null text leaves the record's own bound text in place, so the last case can fail only for
    // the user's missing permission; an empty string clears the text instead. In the second case
    // the UNA segment merely declares the separators, with no interchange after it.
    for (const Fall& f : {Fall {"ADMIN", "kein EDIFACT", "Fehlermeldung: Die Datei ist nicht lesbar."},
             Fall {"ADMIN", "UNA:+.? '", "Fehlermeldung: Die Datei ist nicht lesbar."},
             Fall {"ADMIN", "", "Fehlermeldung: Es ist kein Text zum Einlesen vorhanden."},
             Fall {"ADMIN", "  \r\n", "Fehlermeldung: Es ist kein Text zum Einlesen vorhanden."},
             Fall {"ADMIN", "*", "Fehlermeldung: Der Absender der Datei ist nicht der Mandant "},
             Fall {"AUSKUNFT", nullptr, "Fehlermeldung: Keine Berechtigung zum Einlesen dieser Datei."}}) {
        SCOPED_TRACE(std::string(f.benutzer) + " " + (f.text ? f.text : "(eigener Text)"));
        öffnen(demoFehlersatz(), QString::fromUtf8(f.benutzer));
        if (f.text && QByteArray(f.text) == "*") {
            QString t = ui->txtTexte->Text();
            static const QRegularExpression absender(QStringLiteral("(UNB\\+[^+]*\\+)[0-9]{9}"));
            // Without a match the replacement would change nothing, and the file would be imported
            // as a good one instead of being refused for its sender.
            ASSERT_TRUE(t.contains(absender)) << t.left(200).toStdString();
            // Group 1 keeps everything up to the sender. The pattern has only this one group, so
            // Qt reads the digits after the reference as text, and they become the new sender
            // number.
            gebundenerText(t.replace(absender, QStringLiteral("\\1999999999")));
        } else if (f.text) {
            gebundenerText(QString::fromUtf8(f.text));
        }
        const qint64 dateien = wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\"")).toLongLong();
        const qint64 nachrichten = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toLongLong();
        meldungen.clear();
        antworten = {framework::dialog::Antwort::OK};
        ui->cmdFehlerEinlesen->click();
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Einlesen war nicht möglich!")))
            << meldungen[0].toStdString();
        // Searched as a part of the message, because the case about the sender lists only the
        // beginning of its cause; the text goes on after "Mandant".
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(f.ursache))) << meldungen[0].toStdString();
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"DateiInhausPartner\"")).toLongLong(), dateien);
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toLongLong(), nachrichten);
        this->schließen();
    }
}

} // namespace fehlertest

namespace fehlertest
{

// Writes one picture per tab and one of the binding frame to a folder in the temp directory, for
// looking at. It checks only that the pictures can be saved; a later run overwrites them.
TEST_F(Fehler, Bildschirmfotos)
{
    öffnen(demoFehlersatz());
    form->show();
    const QString ordner = QDir::temp().filePath(QStringLiteral("fehlersatz_bilder"));
    QDir().mkpath(ordner);
    for (int tab = 0; tab < ui->sstBenutzer->Tabs(); ++tab) {
        ui->sstBenutzer->setTab(tab);
        // Lets pending layout and paint events run, so that the picture shows the tab just
        // selected.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
    }
    form->mnuNachrichtenbindung_Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/bindung.png")));
}

/// The form on each kind of demo installation.
class FehlerDemo : public section301test::Demo301Test<fehlersatz::frmDialog, Ui::frmDialog>
{
};

TEST_P(FehlerDemo, JedePrivateFehlernachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PFEH%");
}

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(FehlerDemo, LängsteInhalteStehenUngeschnitten)
{
    // In an SQL pattern each underscore stands for exactly one character: FEHL16 matches FEHL__,
    // but neither plain FEHL nor FEHL105 does.
    längsteInhalteUngeschnitten({"FEHL__", "PFEH__"}, QStringLiteral("fehlersatz"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(FehlerDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"FEHL__", "PFEH__"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(FehlerDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"FEHL__", "PFEH__"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(FehlerDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"FEHL__", "PFEH__"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(FehlerDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"FEHL__", "PFEH__"});
}

// Runs the FehlerDemo tests once for each kind of demo installation. GoogleTest also includes
// TEST_P tests defined below this line, so the order in the file does not matter.
INSTANTIATE_TEST_SUITE_P(Arten, FehlerDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

TEST_P(FehlerDemo, JedeFehlernachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // Version 1 has the identity FEHL without a number, which the two-character pattern on the
    // next line cannot match, so it is checked separately.
    demoNachrichtenBestehenDiePrüfung("FEHL");
    demoNachrichtenBestehenDiePrüfung("FEHL__");
}

/// The nursing-care error message opens in this dialog by its short type: it passes the check
/// and is saved as stored, under its own variant, not under one of the version bar's.
TEST_P(FehlerDemo, DieFehlernachrichtDerPflegeBestehtDiePrüfungUndBleibtIhrerVariante)
{
    demoNachrichtenBestehenDiePrüfung("FEHL105");
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"NachrichtenTypVariante\" FROM \"Nachricht\" "
                       "WHERE \"NachrichtenKennung\" = 'FEHL105'"));
    ASSERT_TRUE(q.next());
    // Number and variant are copied out before the dialog opens the message, as the reference for
    // the second query.
    const qint32 nr = q.value(0).toInt();
    const qint32 variante = q.value(1).toInt();
    öffnen(nr);
    ASSERT_TRUE(form);
    // The three-digit identity must survive opening; the version bar's identities, such as FEHL16,
    // have two digits at most.
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("FEHL105"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 3), QStringLiteral("Rechnungsnummer doppelt"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), platform::server::Pflege105LeistungserbringerIK);
    QSqlQuery nachher = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"NachrichtenKennung\", \"NachrichtenTypVariante\" FROM \"Nachricht\" "
                       "WHERE \"Nummer\" = ?"),
        {qlonglong(nr)});
    ASSERT_TRUE(nachher.next());
    // Read from the table again and not from N::Kopf, so that the comparison is with the stored
    // row and not with what the form holds in memory.
    EXPECT_EQ(nachher.value(0).toString(), QStringLiteral("FEHL105"));
    EXPECT_EQ(nachher.value(1).toInt(), variante);
}

} // namespace fehlertest
