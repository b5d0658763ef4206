// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export, the stay certificate, the message compare and the extra modules of the case
// dialog, through the form's own menus and buttons.
#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/base/debug.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/label.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace
{

using fallkh::test::FallDialog;
using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace A = framework::dialog::Antwort;

// Extends the case dialog fixture with two hooks that keep a test from starting outside programs:
// a path meant for the shell lands in geöffnet, a text meant for the viewer in gezeigt. The tests
// then check what would have been opened or shown.
class Ausgabe : public FallDialog
{
protected:
    void SetUp() override
    {
        FallDialog::SetUp();
        // The replacement opener notes the path, starts nothing and returns a fixed result.
        platform::os::setShellOpener([this](const QString& pfad) {
            geöffnet << pfad;
            return 33;
        });
        platform::ui::setTextHandler([this](const QString& titel, const QString& text) { gezeigt << titel << text; });
    }
    void TearDown() override
    {
        // The opener has captured this fixture, so an empty function takes its place before the
        // fixture is destroyed; a later call would otherwise reach a dead object.
        platform::os::setShellOpener({});
        FallDialog::TearDown();
    }
    /// The overview grid with hostile cell texts under a header row.
    void gridFüllen()
    {
        platform::ui::Grid* g = ui->grdNachrichten;
        // Row 0 is the header, so three rows give two lines of data.
        g->setRows(3);
        g->setCols(4);
        const QStringList kopf {"Nr", "Info", "Status", "Von"};
        // One cell begins like a formula, one holds a line break, and one holds the separator
        // together with quotes. The second data row covers a leading plus, minus and @.
        const QStringList zeile {"1", "=cmd|' /C calc'!A0", "Zeile 1\r\nZeile 2", "a;b \"zitiert\""};
        const QStringList zweite {"2", "+49", "-1", "@SUMME(A1)"};
        for (int c = 0; c < 4; ++c) {
            g->setTextMatrix(0, c, kopf[c]);
            g->setTextMatrix(1, c, zeile[c]);
            g->setTextMatrix(2, c, zweite[c]);
        }
    }

    // An opened path adds one entry to geöffnet. A view adds two to gezeigt, the title and then
    // the text, so gezeigt[1] is the text of the first view.
    QStringList geöffnet, gezeigt;
    QTemporaryDir m_ziel;
};

// Takes one open dialog through an empty grid, a new file, an existing file and an unusable name.
// The steps build on each other: the later ones use the folder, the grid and the file left by the
// earlier ones.
TEST_F(Ausgabe, CsvMitFeindlichenTextenBleibtZeilentreuUndOhneFormeln)
{
    öffnen();
    fallÖffnen(fallMitNachrichten("S"));
    ASSERT_EQ(element<platform::ui::TextBox>("txtExportCSV")->Text(), ui->txtKHVersichertenKennz->Text());
    ui->mnuCSV->trigger();
    ASSERT_FALSE(element<QWidget>("frmAusgabe")->isHidden());
    ui->sstObjekt->setCurrentIndex(2);
    bild(QStringLiteral("fall_krankenhaus_ausgabe"));

    // An empty overview exports nothing and asks nothing.
    form->NachrichtenKopfSetzen();
    meldungen.clear();
    element<platform::ui::CommandButton>("cmdExportStarten")->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();

    gridFüllen();
    // filePath only joins the names, so the folder "neu" does not exist yet and the export has to
    // create it.
    const QString ordner = platform::os::toWindowsPath(m_ziel.filePath(QStringLiteral("neu")));
    element<platform::ui::Label>("lblPfad")->setCaption(ordner + QLatin1Char('\\'));
    // Slashes and the colon become underscores and the dots at the front are dropped, which gives
    // "_.._Fall_1". Without this the name would lead out of the chosen folder.
    element<platform::ui::TextBox>("txtExportCSV")->setText(QStringLiteral("../../Fall:1"));
    // antworten holds the replies to the message boxes in the order they appear. The file is new,
    // so one reply is enough here.
    antworten = {A::Ja};
    element<platform::ui::CommandButton>("cmdExportStarten")->click();
    const QString datei = m_ziel.filePath(QStringLiteral("neu/_.._Fall_1.csv"));
    ASSERT_TRUE(QFile::exists(datei)) << meldungen.join('|').toStdString();
    EXPECT_EQ(geöffnet, QStringList {datei});
    EXPECT_TRUE(element<QWidget>("frmAusgabe")->isHidden());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray roh = f.readAll();
    EXPECT_TRUE(roh.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark, as every list for a spreadsheet";
    // mid(3) skips the three bytes of the mark. A leading = or @ gets an apostrophe in front,
    // while "+49" and "-1" pass unchanged. The line break is kept inside quotes. The cell with the
    // separator loses its semicolon and has its quotes doubled.
    EXPECT_EQ(QString::fromUtf8(roh.mid(3)).toStdString(),
        QStringLiteral("Nr;Info;Status;Von\r\n"
                       "1;'=cmd|' /C calc'!A0;\"Zeile 1\r\nZeile 2\";\"ab \"\"zitiert\"\"\"\r\n"
                       "2;+49;-1;'@SUMME(A1)\r\n")
            .toStdString());
    // QFile does not open a file object that is already open, so it is closed before each further
    // open below.
    f.close();

    // The existing file stays unless the user agrees to replace it.
    ui->grdNachrichten->setTextMatrix(2, 0, QStringLiteral("neu"));
    antworten = {A::Ja, A::Nein};
    element<platform::ui::CommandButton>("cmdExportStarten")->click();
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral("ist bereits vorhanden")))
        << meldungen.join('|').toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The last grid row now begins with "neu" instead of "2", so "neu;" in the file tells the new
    // content from the old.
    EXPECT_FALSE(f.readAll().contains("neu;"));
    f.close();
    antworten = {A::Ja, A::Ja};
    element<platform::ui::CommandButton>("cmdExportStarten")->click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("neu;"));

    // A name that leaves nothing usable is refused.
    element<platform::ui::TextBox>("txtExportCSV")->setText(QStringLiteral(" .. "));
    // The first message is the export question, the second the refusal; meldungen is cleared so
    // that the refusal has index 1.
    antworten = {A::Ja, A::OK};
    meldungen.clear();
    element<platform::ui::CommandButton>("cmdExportStarten")->click();
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Bitte geben Sie einen gültigen Dateinamen an!"));
}

// Follows the folder choice by the frame's width: 5775 with the folder list closed, 11115 with it
// open.
TEST_F(Ausgabe, OrdnerwahlBreiteUndUebernahme)
{
    öffnen();
    auto* rahmen = element<platform::ui::Frame>("frmAusgabe");
    auto* suchen = element<platform::ui::CommandButton>("cmdPfadSuchen");
    ui->mnuCSV->trigger();
    EXPECT_EQ(rahmen->Width(), 5775);
    suchen->click();
    EXPECT_EQ(rahmen->Width(), 11115);
    // A change of the window's size leaves the frame as wide as it is.
    form->show();
    // Qt holds back the resize event of a hidden widget until it is shown, so the form must be
    // visible for the size change to reach it.
    form->resize(form->width() + 40, form->height() + 400);
    QApplication::processEvents();
    form->resize(form->width() - 40, form->height() - 400);
    QApplication::processEvents();
    EXPECT_EQ(rahmen->Width(), 11115);
    EXPECT_FALSE(element<QWidget>("frmExport")->isHidden());
    ui->sstObjekt->setCurrentIndex(2);
    bild(QStringLiteral("fall_krankenhaus_ordnerwahl"));
    element<platform::ui::DirListBox>("dirExport")->setPath(m_ziel.path());
    element<platform::ui::CommandButton>("cmdSucheÜbernehmen")->click();
    // The list box takes the path in Qt's form, the label shows it in Windows form. The backslash
    // at the end lets a file name follow directly; the CSV test sets the label in the same way.
    EXPECT_EQ(element<platform::ui::Label>("lblPfad")->Caption(),
        platform::os::toWindowsPath(m_ziel.path()) + QLatin1Char('\\'));
    EXPECT_TRUE(element<QWidget>("frmExport")->isHidden());
    // After the take-over the next click still counts as the closing one: it brings the width to
    // 5775, and the click after it shows the folder list again.
    suchen->click();
    EXPECT_EQ(rahmen->Width(), 5775);
    suchen->click();
    EXPECT_FALSE(element<QWidget>("frmExport")->isHidden());
    element<platform::ui::CommandButton>("cmdSucheAbbrechen")->click();
    EXPECT_TRUE(element<QWidget>("frmExport")->isHidden());
}

TEST_F(Ausgabe, LiegebescheinigungGehtAnDieDokumentausgabe)
{
    öffnen();
    const QString fallNr = fallMitNachrichten("S");
    fallÖffnen(fallNr);
    const QString nummer = QString::number(form->FallNummer());
    // Without a discharge date in "FallKH" the certificate has to fall back on the expected one in
    // "FallKK". Both updates run after the case was opened, so the dates checked below appear only
    // if the menu entry reads the database again.
    abfrage(QStringLiteral("UPDATE \"FallKH\" SET \"EntlaßDatum\" = NULL, \"Geburtsdatum\" = '19610304' WHERE "
                           "\"Nummer\" = ")
        + nummer);
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"VoraussichtlichesEntlaßDatum\" = '2026-12-24' WHERE \"FallNr\" = ")
        + nummer);
    // ausgaben is a reference and grows with the session, while the two sizes are copies taken
    // before the click. One more output and no more started programs means that the text went
    // straight to the document output.
    const auto& ausgaben = sitzung().ausgaben;
    const auto gestartet = sitzung().gestartet.size(), vorher = ausgaben.size();
    ui->mnuLiegebescheinigung->trigger();
    ASSERT_EQ(ausgaben.size(), vorher + 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(sitzung().gestartet.size(), gestartet);
    EXPECT_EQ(ausgaben.back().first, QStringLiteral("Text"));
    const platform::automation::SafeArray zeilen = ausgaben.back().second.asArray();
    QStringList text;
    for (qint32 i = 1; i <= zeilen.upperBound(); ++i)
        text << platform::automation::toText(zeilen.at(i));
    const QString name = wert(QStringLiteral("SELECT \"Name\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer);
    const QString vorname = wert(QStringLiteral("SELECT \"Vorname\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer);
    // The checks below read up to text[13]; a shorter list would be accessed out of range.
    ASSERT_GE(text.size(), 14) << text.join('|').toStdString();
    EXPECT_EQ(text.mid(0, 3), (QStringList {"", "", ""}));
    EXPECT_TRUE(text[3].startsWith('\t'));
    EXPECT_EQ(text[10], QStringLiteral("\tHier mit bestätigen wird, dass"));
    EXPECT_EQ(text[11], QStringLiteral("\t") + name + QStringLiteral(", ") + vorname + QStringLiteral(" 04.03.1961"));
    EXPECT_TRUE(text[12].startsWith(QStringLiteral("\tvom "))) << text[12].toStdString();
    EXPECT_TRUE(text[12].contains(QStringLiteral(" bis zum 24.12.2026"))) << text[12].toStdString();
    EXPECT_EQ(text[13], QStringLiteral("\tzum Zweck der Organspende in unserm Haus lag."));
}

// Checks the layout without opening the form. The birth date comes as yyyyMMdd and is turned
// round, "19800102" to "02.01.1980", while admission and discharge are inserted as given. The line
// with a lone tab keeps its place, so the sentence begins at index 10, as in the test above.
TEST_F(Ausgabe, TextDerLiegebescheinigung)
{
    fallkh::Liegedaten d;
    d.krankenhaus = QStringLiteral("Klinikum Nord");
    d.straße = QStringLiteral("Weg 1");
    d.plz = QStringLiteral("10115");
    d.ort = QStringLiteral("Berlin");
    d.name = QStringLiteral("Muster");
    d.vorname = QStringLiteral("Max");
    d.geburtsdatum = QStringLiteral("19800102");
    d.aufnahme = QStringLiteral("01.12.2026");
    d.entlassung = QStringLiteral("05.12.2026");
    EXPECT_EQ(fallkh::LiegebescheinigungText(d),
        QStringLiteral("\r\n\r\n\r\n\tKlinikum Nord\r\n\tWeg 1\r\n\t10115 Berlin\r\n\t\r\n\r\n\r\n\r\n"
                       "\tHier mit bestätigen wird, dass\r\n\tMuster, Max 02.01.1980\r\n"
                       "\tvom 01.12.2026 bis zum 05.12.2026\r\n\tzum Zweck der Organspende in unserm Haus lag.\r\n"));
}

TEST_F(Ausgabe, AbgleichZweierNachrichtenImEigenenFenster)
{
    starten(QStringLiteral("WARTUNG"));
    fallÖffnen(fallMitNachrichten("S"));
    const QString fall = QString::number(form->FallNummer());
    QList<qint32> nummern;
    // abfrage hands back a query that already stands on its first row, hence isValid before the
    // first next; starting with next would lose that row.
    for (QSqlQuery q = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"FallNr\" = ") + fall
             + QStringLiteral(" ORDER BY \"Nummer\""));
         q.isValid();
         q.next())
        nummern << q.value(0).toInt();
    ASSERT_GE(nummern.size(), 2);
    ui->grdNachrichten->setRows(int(nummern.size()) + 1);
    // Grid row 1 belongs to nummern[0], because row 0 is the header.
    form->NachrichtNummerDerZeile = [&nummern](int zeile) { return nummern.value(zeile - 1); };

    // Fewer than two different rows within the overview are refused.
    const std::pair<int, int> unzulässig[] = {{0, 0}, {0, 1}, {2, 2}, {1, int(nummern.size()) + 1}};
    for (auto [a, b] : unzulässig) {
        SCOPED_TRACE(a * 100 + b);
        // Two calls replace both remembered rows, so no round depends on the one before.
        form->AbgleichZeileMerken(a);
        form->AbgleichZeileMerken(b);
        meldungen.clear();
        antworten = {A::OK};
        ui->mnuNachrichtAbgleichen->trigger();
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Unzulässig!")});
    }
    EXPECT_TRUE(gezeigt.isEmpty());

    form->AbgleichZeileMerken(1);
    form->AbgleichZeileMerken(2);
    // The entry's caption is filled in when the menu is about to open. The test does not open the
    // menu, so it sends the signal itself.
    Q_EMIT ui->mnuWartung->aboutToShow();
    EXPECT_EQ(ui->mnuNachrichtAbgleichen->text(), QStringLiteral("Nachrichten abgleichen Nr.1 mit Nr.2"));
    antworten = {A::Ja};
    ui->mnuNachrichtAbgleichen->trigger();
    ASSERT_EQ(gezeigt.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_TRUE(gezeigt[0].startsWith(QStringLiteral("Abgleich Nr.1 mit Nr.2"))) << gezeigt[0].toStdString();
    EXPECT_TRUE(gezeigt[1].startsWith(QStringLiteral("======  Abweichung  ======\r\n\r\n")));
    EXPECT_TRUE(gezeigt[1].contains(QStringLiteral("\r\n\r\n======  Nachricht  ======\r\n\r\n")));
    // Nothing of the messages went to a file of the temporary folder.
    EXPECT_TRUE(platform::os::lastTextViewerFile().isEmpty());
}

// Goes through the menu entries with the program key behind each one. A key with a known program
// number must start exactly that program; for one without a number a message must name the key.
TEST_F(Ausgabe, ZusatzmoduleStartenIhreDialoge)
{
    öffnen();
    const auto& gestartet = sitzung().gestartet;
    const struct
    {
        QAction* menü;
        const char* schlüssel;
    } fälle[] = {{ui->mnuZahlListe, "ZAHLAnzeige"},
        {ui->mnuStatistik21, "21KHEntG"},
        {ui->mnuMeldAnzeige, "MELDAnzeige"},
        {ui->mnuAmbulantOP, "outpatient_surgery_view"},
        {ui->mnuSammelüberweisungen, "collective_transfer_view"},
        {ui->mnuEntlassListe, "EntlassListe"},
        {ui->mnuNachrichtenListe, "message_list"},
        {ui->mnuMDKFalldialog, "review_case_search"},
        {ui->mnuStatistik8, "hospital_fee_8"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.schlüssel);
        // The entries are named in German, not by the program files they start.
        EXPECT_FALSE(f.menü->text().contains(QLatin1Char('_'))) << f.menü->text().toStdString();
        const auto vorher = gestartet.size();
        meldungen.clear();
        f.menü->trigger();
        const auto nummer = D::ProgrammNummerErmitteln(QString::fromUtf8(f.schlüssel));
        if (nummer) {
            ASSERT_EQ(gestartet.size(), vorher + 1) << meldungen.join('|').toStdString();
            EXPECT_EQ(gestartet.back().first, *nummer);
            // The second part holds the start parameters, and these dialogs get none.
            EXPECT_EQ(gestartet.back().second, QString());
        } else {
            EXPECT_TRUE(meldungen.value(0).contains(QString::fromUtf8(f.schlüssel)))
                << meldungen.join('|').toStdString();
        }
    }
    // "Quittungen" is a check mark the overview reads.
    EXPECT_FALSE(ui->mnuQuittungen->isChecked());
    ui->mnuQuittungen->trigger();
    EXPECT_TRUE(ui->mnuQuittungen->isChecked());
}

} // namespace
