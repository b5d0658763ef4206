// SPDX-License-Identifier: GPL-3.0-or-later
#include "druck_attrappen.h"
#include "framework/messagelist/druck_optionen.h"
#include "framework/messagelist/druck_satz.h"
#include "platform/automation/serialization.h"
#include "platform/print/painter_surface.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/testing/scripted_boxes.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace drucktest
{

namespace Druck = framework::messagelist::kalVORITesDrucken;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Prints records onto a recording surface and checks the drawing calls: texts, positions in twips,
// fonts and pages. satzObjekt supplies records as lines of name=value with block marks,
// nachricht() builds the usual one, and texte() finds the calls that drew a given text. On this
// surface a character is 10 twips wide per point of font size, so the expected positions can be
// worked out by hand. Other tests write a text file instead, print to a real PDF, or give the
// session objects for printing several records.
constexpr double W = 11906;
constexpr double H = 16838;
constexpr double L = 230; // 8 point: 192 twips + a fifth, rounded
// A 10 point line takes 240 twips, or 288 with a fifth added. Three of them leave 16838 - 864 =
// 15974.
constexpr double Grenze = H - 3 * 288; // lower limit of the text area (foot in 10 point)

// Lines of one record: the type in brackets, three fixed fields and then the numbered ones.
// NachrichtenKennung must stay the longest name, because its 18 characters set the column width
// that the position checks expect.
QStringList nachricht(int felder = 0, const QString& name = QStringLiteral("Probe"))
{
    QStringList z {QStringLiteral("[Nachricht]"),
        QStringLiteral("Nummer=17"),
        QStringLiteral("NachrichtenKennung=FEHL"),
        QStringLiteral("Name=") + name};
    for (int i = 1; i <= felder; ++i)
        z << QStringLiteral("Feld%1=Wert %1").arg(i);
    return z;
}

// Counts page objects in the raw bytes, read as Latin-1 so that each byte becomes one character.
// The lookahead keeps out /Pages, the node of the page tree. An unreadable file gives -1, which
// cannot be mistaken for a page count.
int pdfSeiten(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

/// A PDF surface that counts the pages it begins.
class ZählendeFläche final : public platform::print::Surface
{
public:
    explicit ZählendeFläche(const QString& pfad)
        : m_pdf(platform::print::PainterSurface::forPdf(pfad))
    { }
    QSizeF pageSize() const override { return m_pdf->pageSize(); }
    int orientation() const override { return m_pdf->orientation(); }
    void setOrientation(int o) override { m_pdf->setOrientation(o); }
    double textWidth(const QString& t, const platform::print::PrintFont& f) const override
    {
        return m_pdf->textWidth(t, f);
    }
    double lineHeight(const platform::print::PrintFont& f) const override { return m_pdf->lineHeight(f); }
    void drawText(double x, double y, const QString& t, const platform::print::PrintFont& f) override
    {
        m_pdf->drawText(x, y, t, f);
    }
    void drawLine(double a, double b, double c, double d) override { m_pdf->drawLine(a, b, c, d); }
    void drawRectangle(double a, double b, double c, double d) override { m_pdf->drawRectangle(a, b, c, d); }
    void newPage() override
    {
        ++seiten;
        m_pdf->newPage();
    }
    void endDoc() override { m_pdf->endDoc(); }
    void killDoc() override { m_pdf->killDoc(); }
    // Starts at 1 because the first page begins without a call to newPage().
    int seiten = 1;

private:
    // Measuring and drawing both go to this surface, so line breaks are worked out with the same
    // font metrics that end up in the PDF.
    std::unique_ptr<platform::print::Surface> m_pdf;
};

} // namespace

using Satzblatt = DruckTest;

TEST_F(Satzblatt, KopfFeldtabelleUndSchriften)
{
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht()}));
    const auto& calls = fläche().calls();
    ASSERT_GE(calls.size(), 3u);
    // The order of the first calls is fixed: drop an open document, draw the frame, then print the
    // product name. That is why the test may address them by index.
    EXPECT_EQ(calls[0].kind, DrawingCall::Kind::KillDoc);
    EXPECT_EQ(calls[1].kind, DrawingCall::Kind::Rectangle);
    EXPECT_EQ(calls[1].x1, 1200);
    EXPECT_EQ(calls[1].x2, W - 10);
    EXPECT_EQ(calls[1].y2, H - 10);

    const DrawingCall produkt = calls[2];
    EXPECT_EQ(produkt.text, "Tessaro Server");
    EXPECT_EQ(produkt.y1, 100);
    EXPECT_EQ(produkt.font, (platform::print::PrintFont {"Times New Roman", 15.96, true, true}));
    ASSERT_EQ(texte("Nachricht:Probe").size(), 1u);
    EXPECT_FALSE(texte("Nachricht:Probe")[0].font.underline);
    EXPECT_EQ(Druck::TitelText, "Nachricht:Probe");

    // "NachrichtenKennung" is the widest name: 18 characters of 80 twips, + 150.
    const double w1 = 18 * 80 + 150;
    // The names start at 1300 and the contents at 1300 + 1590 = 2890, where 1590 is the 18 * 80 +
    // 150 from above.
    const DrawingCall feld = texte("Feld").at(0);
    const DrawingCall inhalt = texte("Inhalt").at(0);
    EXPECT_EQ(feld.x1, 1300);
    EXPECT_EQ(inhalt.x1, w1 + 1300);
    EXPECT_EQ(inhalt.y1, feld.y1);
    EXPECT_TRUE(feld.font.bold);
    const DrawingCall nummer = texte("Nummer").at(0);
    EXPECT_EQ(nummer.x1, 1300);
    // Two line heights below the column heads, so one line stays blank between heads and first
    // field.
    EXPECT_EQ(nummer.y1, feld.y1 + 2 * L);
    EXPECT_EQ(nummer.font, (platform::print::PrintFont {"Times New Roman", 8, false, false}));
    EXPECT_EQ(texte("17").at(0).x1, w1 + 1300);
    EXPECT_EQ(texte("17").at(0).y1, nummer.y1);
    EXPECT_EQ(texte("FEHL").at(0).y1, nummer.y1 + L);
    EXPECT_EQ(texte("Seite 1").size(), 1u);
    // The list has one entry per finished document, holding its number of pages.
    EXPECT_EQ(fläche().documents(), std::vector<int> {1});
}

TEST_F(Satzblatt, LangerWertAufMehrerenZeilenNameNurEinmal)
{
    QStringList z = nachricht();
    // At 80 twips a character this is 40000 twips wide, far more than the page's 11906, so the
    // value has to wrap.
    const QString lang = QString(500, QLatin1Char('x'));
    z << QStringLiteral("Text=") + lang;
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {z}));
    EXPECT_EQ(texte("Text").size(), 1u);
    QString zusammen;
    int stücke = 0;
    double letztesY = 0;
    for (const DrawingCall& c : fläche().calls())
        if (c.kind == DrawingCall::Kind::Text && c.text.startsWith(QLatin1Char('x'))) {
            zusammen += c.text;
            ++stücke;
            // Each piece must lie lower than the one before. This holds because the record fits on
            // one page; after a page break y would start again at the top.
            EXPECT_GT(c.y1, letztesY);
            letztesY = c.y1;
        }
    // The pieces joined together give the whole value, so no character is lost or doubled at a
    // break.
    EXPECT_EQ(zusammen, lang);
    EXPECT_GT(stücke, 1);
}

TEST_F(Satzblatt, SeitenumbruchAmSeitenende)
{
    // 93 fields of 230 twips need 21390 twips. That is more than one page has above the limit, but
    // fits on two.
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht(90)}));
    int neueSeiten = 0;
    for (const DrawingCall& c : fläche().calls()) {
        if (c.kind == DrawingCall::Kind::NewPage)
            ++neueSeiten;
        // The fields are set in 8 point, while head and foot use other sizes. The size therefore
        // picks out the text that has to stay above the limit.
        if (c.kind == DrawingCall::Kind::Text && c.font.size == 8) {
            EXPECT_LE(c.y1, Grenze) << c.text.toStdString();
        }
    }
    ASSERT_EQ(neueSeiten, 1);
    EXPECT_EQ(texte("Seite 2").size(), 1u);
    EXPECT_EQ(texte("Tessaro Server").size(), 4u); // head and foot of each page
    EXPECT_EQ(texte("Feld1").at(0).page, 1);
    EXPECT_EQ(texte("Feld90").at(0).page, 2);
    EXPECT_EQ(fläche().documents(), std::vector<int> {2});
}

TEST_F(Satzblatt, ZuBreiterTitelWirdKleinerNieGekuerzt)
{
    // With "Nachricht:" in front the title has 90 characters. At 15.96 point that would be 14364
    // twips, wider than the whole page.
    const QString name = QString(80, QLatin1Char('N'));
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht(0, name)}));
    const auto titel = texte("Nachricht:" + name);
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_LT(titel[0].font.size, 15.96);
    // The right side comes to 11906 - 3694 = 8212 twips. For 90 characters the font must therefore
    // be smaller than about 9.1 point.
    EXPECT_LT((name.size() + 10) * titel[0].font.size * 10, W - (1300 + 5 * 159.6 + 10 * 159.6));
}

// The marks with .2 and .3 continue the first block. The three parts share one title and one row
// of column heads, and each part gives one row of values.
TEST_F(Satzblatt, BlockMitFortsetzungenIstEineTabelleMitDreiZeilen)
{
    QStringList z = nachricht();
    z << "<Position>"
      << "Schlüssel=A1"
      << "Anzahl=2"
      << "<Position.2>"
      << "Schlüssel=B2"
      << "Anzahl=3"
      << "<Position.3>"
      << "Schlüssel=C3"
      << "Anzahl=4";
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {z}));
    const auto titel = texte("Position");
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0].font, (platform::print::PrintFont {"Times New Roman", 10, true, true}));
    const auto kopf = texte("Schlüssel");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_TRUE(kopf[0].font.bold);
    // A blank line separates title and heads; the rows then follow the heads line by line.
    EXPECT_EQ(kopf[0].y1, titel[0].y1 + 2 * L);
    EXPECT_EQ(texte("A1").at(0).y1, kopf[0].y1 + L);
    EXPECT_EQ(texte("B2").at(0).y1, kopf[0].y1 + 2 * L);
    EXPECT_EQ(texte("C3").at(0).y1, kopf[0].y1 + 3 * L);
    EXPECT_FALSE(texte("C3").at(0).font.bold);
    // Centred in its column of the widest entry + 100, the column starting at 1000 + 1300.
    const double breite = 9 * 80 + 100;
    // The widest entry is "Schlüssel" with 9 characters, so the column is 820 twips wide. "A1"
    // takes 160, which puts it at 2300 + 330 = 2630.
    EXPECT_EQ(texte("A1").at(0).x1, 2300 + (breite - 160) / 2);
}

TEST_F(Satzblatt, FeldlisteMachtJedenDatensatzZumBlock)
{
    // The second record spells the field "name" in lower case, yet its value is printed too: field
    // names match regardless of case.
    auto objekt = satzObjekt("Nachricht",
        {{"[Nachricht]", "Nummer=1", "Name=Erste", "Status=3"}, {"[Nachricht]", "Nummer=2", "name=Zweite"}});
    // The first element holds type and criterion, parted by the colon; the elements after it pick
    // the fields to print.
    Druck::DatensatzDrucken(
        objekt, SafeArray::of({Variant("Nachricht:Fall 4711"), Variant("Nummer"), Variant("Name")}));
    EXPECT_EQ(Druck::TitelText, "Nachricht:");
    EXPECT_EQ(texte("Kriterium").size(), 1u);
    EXPECT_EQ(texte("Fall 4711").size(), 1u);
    // Nummer gives the title of each block and is not printed again as a field, so each number
    // shows up once.
    EXPECT_EQ(texte("1").size(), 1u); // the block titles
    EXPECT_EQ(texte("2").size(), 1u);
    EXPECT_EQ(texte("Erste").size(), 1u);
    EXPECT_EQ(texte("Zweite").size(), 1u);
    // Status is not in the field list, so its value must not appear.
    EXPECT_TRUE(texte("3").empty());
}

// A name in single angle brackets opens a block, double brackets open one inside it, and a suffix
// such as .2 starts the next row of the same table. The inner block becomes a column of the outer
// one, with a whole table in the cell.
TEST(DruckSatz, TiefereBloeckeUndZeilenFortsetzung)
{
    const auto satz = framework::messagelist::SatzZerlegen({"",
        "[FallKH]",
        "Bezeichnung=Fall 1",
        "ZEILE.1=weiter",
        "<Bindungen>",
        "Nummer=4",
        "<<Datei>>",
        "Name=a.txt",
        "<<Datei.2>>",
        "Name=b.txt",
        "<Bindungen.2>",
        "Nummer=5"});
    EXPECT_EQ(satz.typ, "FallKH");
    EXPECT_EQ(satz.titel(), "FallKH:Fall 1");
    ASSERT_EQ(satz.felder.size(), 2u);
    const auto* bindungen = satz.block("Bindungen");
    ASSERT_NE(bindungen, nullptr);
    EXPECT_EQ(bindungen->spalten, (QStringList {"Nummer", "Datei"}));
    ASSERT_EQ(bindungen->zeilen.size(), 2u);
    const auto& datei = bindungen->wert(0, "Datei").tabelle;
    ASSERT_TRUE(datei);
    // Both Datei parts stand below the first Bindungen row, so they form one table of two rows in
    // that cell.
    EXPECT_EQ(datei->zeilen.size(), 2u);
    EXPECT_EQ(datei->wert(1, "Name").text, "b.txt");
    EXPECT_EQ(bindungen->wert(1, "Nummer").text, "5");
    // The second Bindungen row has no Datei of its own; its cell stays without a table and takes
    // nothing over from the row above.
    EXPECT_FALSE(bindungen->wert(1, "Datei").tabelle);
}

// Printing a case also prints its messages. The callback records the condition it is asked for and
// returns the indices of the matching records, so "Fremde" is left out.
TEST_F(Satzblatt, FallDrucktSeineNachrichtenAlsWeitereBlaetter)
{
    QStringList bedingungen;
    auto nachrichten = satzObjekt("Nachricht",
        {nachricht(0, "Erste"), nachricht(0, "Zweite"), nachricht(0, "Fremde")},
        [&bedingungen](const QString& b) {
            bedingungen << b;
            return b == QLatin1String("FallNr = 1") ? std::vector<size_t> {0, 1} : std::vector<size_t> {};
        });
    D::Sitzung = sitzung({{"Nachricht", [nachrichten] { return nachrichten; }}});
    Druck::DatensatzDrucken(satzObjekt("FallKH", {{"[FallKH]", "Bezeichnung=Fall"}}));
    EXPECT_EQ(bedingungen, QStringList {"FallNr = 1"});
    // One document for the case and one for each of its two messages.
    EXPECT_EQ(fläche().documents().size(), 3u);
    EXPECT_EQ(texte("FallKH:Fall").size(), 1u);
    EXPECT_EQ(texte("Nachricht:Erste").size(), 1u);
    EXPECT_EQ(texte("Nachricht:Zweite").size(), 1u);
    EXPECT_EQ(texte("Nachricht:Fremde").size(), 0u);
}

TEST_F(Satzblatt, ObjekteDruckenEinBlattJeDatensatz)
{
    auto module = satzObjekt("Modul", {{"[Modul]", "Name=A"}, {"[Modul]", "Name=B"}});
    D::Sitzung = sitzung({{"Modul", [module] { return module; }}});
    QString klasse = QStringLiteral("Modul");
    Druck::ObjekteDrucken(klasse, SafeArray::of({Variant("Nummer = 1"), Variant("Nummer = 2")}));
    // No filter callback is given, so both records answer each of the two conditions: 2 * 2 = 4
    // documents, and A is printed twice.
    EXPECT_EQ(fläche().documents().size(), 4u);
    EXPECT_EQ(texte("Modul:A").size(), 2u);
}

TEST_F(Satzblatt, PositionierteObjekteEinBlattJeObjekt)
{
    const auto a = satzObjekt("Modul", {{"[Modul]", "Name=A"}});
    const auto b = satzObjekt("Modul", {{"[Modul]", "Name=B"}});
    // The string in the middle is no object and is passed over without an error: three entries
    // give two documents.
    Druck::PositionierteObjekteDrucken(
        Variant(SafeArray::of({Variant(a), Variant(QStringLiteral("kein Objekt")), Variant(b)})));
    EXPECT_EQ(fläche().documents().size(), 2u);
    EXPECT_EQ(texte("Modul:A").size(), 1u);
    EXPECT_EQ(texte("Modul:B").size(), 1u);
}

TEST_F(Satzblatt, TextdateiModusSchreibtDieSatzzeilenUndZeigtSie)
{
    QTemporaryDir ordner;
    D::ClntKonfig = std::make_shared<framework::dialog::SpeicherKonfig>();
    // The folder Druck below this one does not exist yet; the job has to create it.
    D::ClntKonfig->setzen("InstallationsVerzeichnis", Variant(ordner.path() + "/"));
    framework::messagelist::NotepadModus = true;
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht()}));

    const QStringList dateien = QDir(ordner.filePath("Druck")).entryList(QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    // The time in the file name is separated by blanks, since a colon is not allowed in Windows
    // file names.
    EXPECT_TRUE(QRegularExpression("^Nachricht drucken \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d \\d\\d \\d\\d\\.txt$")
                    .match(dateien.at(0))
                    .hasMatch())
        << dateien.at(0).toStdString();
    QFile datei(ordner.filePath("Druck/" + dateien.at(0)));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromLatin1(datei.readAll());
    // Lines are joined by CR LF, with none after the last line.
    EXPECT_EQ(inhalt, nachricht().join("\r\n"));
    const auto gezeigt = platform::ui::testing::shownTexts();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(gezeigt.at(0).first, dateien.at(0));
    EXPECT_EQ(gezeigt.at(0).second, inhalt);
    // The text file replaces the printout, so no document may reach the printer.
    EXPECT_TRUE(fläche().documents().empty());
}

// The text file of a job on a full or read-only folder: the cause in German, no file left,
// nothing shown as printed; the next job in a folder that takes it is written.
TEST_F(Satzblatt, TextdateiModusInVollenUndSchreibgeschütztenOrdnern)
{
    for (const bool schreibgeschützt : {false, true}) {
        SCOPED_TRACE(schreibgeschützt ? "schreibgeschützt" : "voll");
        // Made anew in each pass, so the read-only run does not start with the files of the full
        // one.
        testsupport::KleinerOrdner klein;
        // GTEST_SKIP returns from the whole test, so the part after the loop is skipped as well.
        if (!klein.bereit())
            GTEST_SKIP() << klein.grund().toStdString();
        // Created before the folder is filled or locked, so that the job fails at writing its file
        // and not at making the folder.
        ASSERT_TRUE(QDir().mkpath(klein.pfad() + QStringLiteral("/Druck")));
        D::ClntKonfig = std::make_shared<framework::dialog::SpeicherKonfig>();
        D::ClntKonfig->setzen("InstallationsVerzeichnis", Variant(klein.pfad() + "/"));
        framework::messagelist::NotepadModus = true;
        ASSERT_TRUE(schreibgeschützt ? klein.nurLesen() : klein.füllen());
        // Taken after filling, so files made by füllen() count as present before. Hidden files are
        // included, or a leftover temporary file could go unnoticed.
        const QStringList vorher = QDir(klein.pfad() + QStringLiteral("/Druck")).entryList(QDir::Files | QDir::Hidden);
        try {
            // 400 fields make a text of about 7 KB, too much for a few bytes that might still be
            // free.
            Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht(400)}));
            // ADD_FAILURE, unlike FAIL, does not return, so the checks below and the second pass
            // still run.
            ADD_FAILURE() << "kein Fehler";
        } catch (const platform::automation::AutomationError& e) {
            EXPECT_TRUE(e.description().contains(
                schreibgeschützt ? QStringLiteral("nur lesbar") : QStringLiteral("Speicherplatz")))
                << e.description().toStdString();
        }
        EXPECT_EQ(QDir(klein.pfad() + QStringLiteral("/Druck")).entryList(QDir::Files | QDir::Hidden), vorher);
        EXPECT_TRUE(platform::ui::testing::shownTexts().isEmpty());
    }
    QTemporaryDir ordner;
    D::ClntKonfig->setzen("InstallationsVerzeichnis", Variant(ordner.path() + "/"));
    // The text-file mode is still on from the loop. This job shows that the two failures left
    // nothing behind that would stop or change the next one.
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht()}));
    EXPECT_EQ(QDir(ordner.filePath("Druck")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(platform::ui::testing::shownTexts().size(), 1);
}

TEST_F(Satzblatt, PdfMitDerselbenZeichnung)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("satz.pdf");
    auto zählend = std::make_unique<ZählendeFläche>(pfad);
    // Kept because the surface is moved into the printer below; the pointer is valid as long as
    // that printer exists.
    ZählendeFläche* zähler = zählend.get();
    platform::print::setCurrentPrinter(
        std::make_shared<platform::print::Printer>(platform::print::PrinterInfo {"PDF"}, std::move(zählend)));
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht(160)}));
    EXPECT_GE(zähler->seiten, 2);
    // Compares the pages in the finished file with those the layout began, so a page lost or added
    // while writing would show.
    EXPECT_EQ(pdfSeiten(pfad), zähler->seiten);
}

// The loaded form with the name frmDruckenListe gets the outcome in its status bar, although the
// print call is not given the form.
TEST_F(Satzblatt, DruckenListeZeigtDieDokumentlaenge)
{
    auto* liste = new platform::ui::Form();
    liste->setObjectName("frmDruckenListe");
    auto* leiste = new platform::ui::StatusBar(liste);
    leiste->setPanels({"|3000|0|0|0"});
    platform::ui::Load(liste);
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht()}));
    // A single page is written out as "eine Seite"; from two pages on the number is used, as the
    // second job shows.
    EXPECT_TRUE(leiste->Panels(1)->Text().startsWith("Druckauftrag ausgeführt;(Dokumentlänge: eine Seite). "))
        << leiste->Panels(1)->Text().toStdString();
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht(90)}));
    EXPECT_TRUE(leiste->Panels(1)->Text().startsWith("Druckauftrag ausgeführt;(Dokumentlänge: 2 Seiten). "));
    // Unloaded at the end, so that later jobs do not find this form and report to it.
    platform::ui::Unload(liste);
}

TEST_F(Satzblatt, FehlerBeendetDenStapelUndDerNaechsteAuftragLaeuftFuerSich)
{
    QTemporaryDir ordner;
    D::ClntKonfig = std::make_shared<framework::dialog::SpeicherKonfig>();
    D::ClntKonfig->setzen("InstallationsVerzeichnis", Variant(ordner.path() + "/"));
    framework::messagelist::NotepadModus = true;
    // The first condition finds its record and the second throws, so the batch breaks off with one
    // record already done.
    auto module = satzObjekt("Modul", {{"[Modul]", "Name=A"}}, [](const QString& b) {
        if (b != QLatin1String("Nummer = 1"))
            throw platform::automation::AutomationError(-90000, "Verbindung verloren");
        return std::vector<size_t> {0};
    });
    D::Sitzung = sitzung({{"Modul", [module] { return module; }}});
    QString klasse = QStringLiteral("Modul");
    EXPECT_THROW(Druck::ObjekteDrucken(klasse, SafeArray::of({Variant("Nummer = 1"), Variant("Nummer = 2")})),
        platform::automation::AutomationError);
    // Nothing is shown for the record that succeeded: the text appears after the whole batch and
    // not record by record.
    EXPECT_TRUE(platform::ui::testing::shownTexts().isEmpty());

    Druck::DatensatzDrucken(satzObjekt("Nachricht", {nachricht()}));
    const auto gezeigt = platform::ui::testing::shownTexts();
    ASSERT_EQ(gezeigt.size(), 1);
    // The text holds the lines of this job alone; the record A from the failed batch has not been
    // carried over.
    EXPECT_EQ(gezeigt.at(0).second, nachricht().join("\r\n"));
}

using Formdruck = DruckTest;

TEST_F(Formdruck, SeiteZeileUndTrennlinie)
{
    // The margins leave 10000 twips of width, so one percent in a cell is 100 twips.
    Druck::RandLinks = 1000;
    Druck::RandRechts = 11000;
    Druck::RandOben = 1000;
    Druck::RandUnten = 15000;
    auto& p = platform::print::currentPrinter();
    p.setFontSize(10);
    Druck::SeiteBeginnen();
    EXPECT_EQ(Druck::Seitenzähler, 1);
    const auto seite = texte("Seite 1");
    ASSERT_EQ(seite.size(), 1u);
    // "Seite 1" has 7 characters of 100 twips. The number starts twice its own width left of the
    // right margin, at 11000 - 1400 = 9600.
    EXPECT_EQ(seite[0].x1, 11000 - 2 * 7 * 100);
    EXPECT_EQ(seite[0].y1, 1100);
    EXPECT_EQ(Druck::ZeilenPosition, 1100 + 240);

    // Builds a cell as ZeileDrucken reads it, with a filler at index 0. Left edge and width are
    // percentages of the space between the margins, and the last element asks for right alignment.
    const auto zelle = [](const QString& text, double links, double breite, bool rechts) {
        return Variant(SafeArray::of({Variant(),
            Variant(text),
            Variant(false),
            Variant(false),
            Variant(10),
            Variant(links),
            Variant(breite),
            Variant(rechts)}));
    };
    // 10 % of 10000 twips hold 9 characters of 100 twips plus 25.
    Druck::ZeileDrucken(
        SafeArray::of({zelle("ABCDEFGHIJKLMNOP", 0, 10, false), zelle("rechtsbündig lang", 50, 10, true)}, 1));
    EXPECT_EQ(texte("ABCDEFGHI").at(0).x1, 1100);
    EXPECT_EQ(texte("ABCDEFGHI").at(0).y1, 1340);
    // The text is 1700 twips wide and its column 1000. A right-aligned cell is not cut: it ends at
    // the column's right edge and starts at 5400, left of the column.
    EXPECT_EQ(texte("rechtsbündig lang").at(0).x1, 1100 + 5000 + 1000 - 1700);
    // Both cells stand in one row, so the position moves on by a single line height.
    EXPECT_EQ(Druck::ZeilenPosition, 1340 + 240);

    Druck::TrennlinieDrucken();
    const DrawingCall linie = fläche().calls().back();
    EXPECT_EQ(linie.kind, DrawingCall::Kind::Line);
    EXPECT_EQ(linie.y1, 1580);
    // The line is drawn at the current position of 1580, which then moves on by 400 twips.
    EXPECT_EQ(Druck::ZeilenPosition, 1980);

    // A line of 240 twips would still end at 14940, above the margin at 15000, yet the test
    // expects a new page: the break comes before the margin is reached.
    Druck::ZeilenPosition = 14700;
    Druck::ZeileDrucken(SafeArray::of({zelle("unten", 0, 50, false)}, 1));
    EXPECT_EQ(Druck::Seitenzähler, 2);
    EXPECT_EQ(texte("Seite 2").at(0).page, 2);
}

TEST_F(Satzblatt, ListenfelderLesbarStattBase64)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // The null at place 0 is a filler and leaves no trace in the printed value.
    const Variant adresse(SafeArray::of(
        {Variant::null(), Variant(QStringLiteral("Hauptstraße 1")), Variant(QStringLiteral("50667 Köln"))}));
    // Inner lists are put in round brackets. They have no filler at place 0, so both of their
    // elements are printed.
    const Variant verschachtelt(SafeArray::of({Variant::null(),
        Variant(SafeArray::of({Variant(QStringLiteral("A")), Variant(1)})),
        Variant(SafeArray::of({Variant(QStringLiteral("B")), Variant(2)}))}));
    auto b64 = [](const Variant& v) { return QString::fromLatin1(platform::automation::serialize(v).toBase64()); };
    // (export value, printed value)
    const std::pair<QString, QString> fälle[] = {{b64(adresse), QStringLiteral("Hauptstraße 1; 50667 Köln")},
        {b64(verschachtelt), QStringLiteral("(A; 1); (B; 2)")},
        {QStringLiteral("ABCDEFGH"), QStringLiteral("ABCDEFGH")},
        {QStringLiteral("Musterkasse Nord"), QStringLiteral("Musterkasse Nord")},
        {QString(), QString()}};
    // "ABCDEFGH" is well-formed Base64 but holds no serialized value, so it must come out
    // unchanged; plain and empty texts stay as they are too.
    for (const auto& [export_, druck] : fälle)
        EXPECT_EQ(Druck::DruckWert(export_), druck) << export_.toStdString();

    QStringList z = nachricht();
    // The same value now passes through the whole print path, to show that the field table uses
    // the readable form.
    z << QStringLiteral("Adresse=") + b64(adresse);
    Druck::DatensatzDrucken(satzObjekt("Nachricht", {z}));
    EXPECT_EQ(texte("Hauptstraße 1; 50667 Köln").size(), 1u);
}

} // namespace drucktest
