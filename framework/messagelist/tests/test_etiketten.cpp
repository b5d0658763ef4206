// SPDX-License-Identifier: GPL-3.0-or-later
#include "druck_attrappen.h"
#include "framework/messagelist/etiketten.h"
#include "framework/messagelist/etiketten_logik.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/scripted_boxes.h"

#include <QDateTime>

namespace drucktest
{

namespace DF = framework::messagelist::DialogDruckFunktionen;
namespace D = framework::dialog::kalVORITesDialog;
namespace Druck = framework::messagelist::kalVORITesDrucken;

TEST(EtikettenLogik, BetragAusCent)
{
    // Amounts come in as a text of whole cents. Fewer than three digits are filled up with zeros
    // so that a digit stands before the comma: "7" becomes "0,07". An empty text counts as zero.
    const std::vector<std::pair<QString, QString>> fälle {
        {"7", "0,07"}, {"12345", "123,45"}, {"", "0,00"}, {"42", "0,42"}, {"100", "1,00"}};
    for (const auto& [cent, betrag] : fälle)
        EXPECT_EQ(DF::BetragText(cent), betrag) << cent.toStdString();
}

TEST(EtikettenLogik, DatumOhneFührendeNullenAusJederForm)
{
    using platform::automation::Variant;
    // Slashed dates are read month first, so "08/07/2026 00:00:00" is the 7th of August, and its
    // midnight time is dropped. An empty value stays empty, and text that is no date comes back
    // unchanged instead of raising an error.
    const std::vector<std::pair<Variant, QString>> fälle {{Variant(QStringLiteral("20260807")), "7.8.2026"},
        {Variant(QStringLiteral("07.08.2026")), "7.8.2026"},
        // The platform's text form of a date, as the server hands an invoice date over.
        {Variant(QStringLiteral("11/20/2026")), "20.11.2026"},
        {Variant(QStringLiteral("08/07/2026 00:00:00")), "7.8.2026"},
        {Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 11, 20), QTime()))), "20.11.2026"},
        {Variant(QString()), ""},
        {Variant(QStringLiteral("kein Datum")), "kein Datum"}};
    for (const auto& [datum, text] : fälle)
        EXPECT_EQ(DF::EtikettDatum(datum), text) << platform::automation::toText(datum).toStdString();
}

TEST(EtikettenLogik, StartEtikett)
{
    // The expected pair is column, then row, both counted from 0, while the start label is counted
    // from 1.
    struct Fall
    {
        qint32 start;
        std::pair<qint32, qint32> position;
    };
    // On 4 columns and 10 rows, start label 7 is (7 - 1) % 4 = 2 across and (7 - 1) / 4 = 1 down;
    // label 39 gives 38 % 4 = 2 and 38 / 4 = 9. Zero, the negative number, 40 and 41 fall back to
    // the first position.
    for (const Fall& f : std::vector<Fall> {
             {7, {2, 1}}, {0, {0, 0}}, {40, {0, 0}}, {41, {0, 0}}, {1, {0, 0}}, {39, {2, 9}}, {-3, {0, 0}}})
        EXPECT_EQ(DF::StartPosition(f.start, 4, 10), f.position) << f.start;
}

TEST(EtikettenLogik, NameKuerzungUeber19Zeichen)
{
    EXPECT_EQ(DF::EtikettName("Mustermann", "Erika"), "Mustermann, Erika");
    // The limit counts the letters of the two names, 10 + 9, without the comma and blank between
    // them; the printed text has 21 characters.
    EXPECT_EQ(DF::EtikettName("Mustermann", "Friedrich"), "Mustermann, Friedrich"); // 19 characters
    // With 12 + 11 letters the first name shrinks to its initial; the surname stays whole.
    EXPECT_EQ(DF::EtikettName("Sonnenschein", "Maximiliane"), "Sonnenschein, M.");
}

TEST(EtikettenLogik, BogenInTwips)
{
    // The eight values are top, bottom, right, left, horizontal distance, vertical distance,
    // columns and rows. The lengths are tenths of a millimetre and become twips with the factor
    // 5.67. The last two arguments are the page's width and height in twips.
    const DF::Bogen b = DF::BogenAusWerten({100, 200, 50, 40, 20, 10, 0, 0}, 11906, 16838);
    EXPECT_EQ(b.oben, 567);
    // Bottom and right are kept as coordinates on the page, not as margins: 200 * 5.67 = 1134 is
    // taken off the page height.
    EXPECT_EQ(b.unten, 16838 - 1134);
    EXPECT_EQ(b.rechts, 11906 - 283.5);
    EXPECT_EQ(b.links, 226.8);
    EXPECT_EQ(b.abstandX, 113.4);
    // A column or row count of 0 is replaced by 4 and 10, so the label size is not divided by
    // zero.
    EXPECT_EQ(b.spalten, 4);
    EXPECT_EQ(b.zeilen, 10);
    EXPECT_EQ(b.etikettBreite(), 2849); // (11622.5 - 226.8) / 4, rounded
    // Half of the already rounded width: 2849 / 2 = 1424.5 goes up to 1425. Halving the unrounded
    // 2848.925 would give 1424.
    EXPECT_EQ(b.halbeBreite(), 1425);
}

TEST(EtikettenLogik, PositionenZusammenUndSortiert)
{
    // A position holds its values from index 1 on: key, count, amount. Index 0 stays empty.
    const auto position = [](const char* k, int n, double b) {
        return Variant(SafeArray::of({Variant(), Variant(k), Variant(n), Variant(b)}));
    };
    // K2 comes first in the input, so the result also shows the sorting by key. The two K1 entries
    // merge into one: the counts add up to 2 + 3 = 5, while the amount is that of the later entry,
    // 4, and not a sum.
    const auto p = DF::PositionenZusammenfassen(
        SafeArray::of({position("K2", 1, 5.5), position("K1", 2, 3), position("K1", 3, 4)}, 1));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].schlüssel, "K1");
    EXPECT_EQ(p[0].anzahl, 5);
    EXPECT_EQ(DF::PositionsZeile(p[0]), "K1: 5x  4,00");
    EXPECT_EQ(DF::PositionsZeile(p[1]), "K2: 1x  5,50");
}

TEST(EtikettenLogik, SortierenGleicheVorDemPivot)
{
    // Two entries share the key 3, and the letters tell them apart. With 3a as the pivot, the
    // equal 3c goes in front of it, which gives "bdcae". A stable sort would give "bdace", and the
    // order of labels with equal keys would change with it.
    const std::vector<std::pair<int, char>> ein {{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {5, 'e'}};
    const auto aus = DF::Sortieren(ein, [](const auto& e) { return e.first; });
    QString folge;
    for (const auto& e : aus)
        folge += QLatin1Char(e.second);
    EXPECT_EQ(folge, "bdcae");
}

namespace
{

// The field block of one invoice, counted from 0. Index 3 is the invoice number, 4 the receipt
// number, 5 the date, 6 and 7 the gross amount and the co-payment in cents, 8 the provider's IK
// and 9 the payer's. The labels print these as "R-1", "5.1.2024" or "123,45".
Variant felder(const QString& ik, const QString& kostenträger, const QString& beleg)
{
    return SafeArray::of({Variant(),
                             Variant(""),
                             Variant(""),
                             Variant("R-" + beleg),
                             Variant("B-" + beleg),
                             Variant("20240105"),
                             Variant("12345"),
                             Variant("7"),
                             Variant(ik),
                             Variant(kostenträger),
                             Variant("000" + beleg),
                             Variant("")},
        0);
}

// One invoice as the label printing reads it: index 1 the field block, 2 the patient's names, 3
// the positions. The two K1 positions of 2 and 3 pieces are there to be merged into the line "K1:
// 5x  4,00".
Variant rechnung(const QString& ik,
    const QString& kostenträger,
    const QString& name,
    const QString& vorname,
    const QString& beleg = "1")
{
    const Variant positionen
        = SafeArray::of({Variant(SafeArray::of({Variant(), Variant("K1"), Variant(2), Variant(4)})),
                            Variant(SafeArray::of({Variant(), Variant("K1"), Variant(3), Variant(4)}))},
            1);
    return SafeArray::of({Variant(),
        felder(ik, kostenträger, beleg),
        SafeArray::of({Variant(), Variant(name), Variant(vorname)}),
        positionen});
}

// Fixture that answers the label printing from memory. A test puts the invoices of a file into
// `inhalt` under the file's number, runs the printing, and reads from `markiert` which files were
// written back as printed.
class Etiketten : public DruckTest
{
protected:
    void SetUp() override
    {
        DruckTest::SetUp();
        etiketten = std::make_shared<Attrappe>("Etiketten");
        etiketten->wenn("FelderLesen", [](Args& a) {
            // Just one sheet format is known. Another name gets an array without elements, which
            // the printing reports as a missing format.
            if (a.positional.at(1).asString() != "WHERE Kennung = 'ZWECKFORM_4780'")
                return Variant(SafeArray(1, 0));
            // Same order of values as for BogenAusWerten, but starting at index 1.
            return Variant(SafeArray::of({Variant::missing(),
                Variant(150),
                Variant(150),
                Variant(50),
                Variant(50),
                Variant(20),
                Variant(10),
                Variant(4),
                Variant(10)}));
        });
        dateien = std::make_shared<Attrappe>("DateiKomPartner");
        // The answer goes back through the arguments: the call fills places 1 and 2 of the
        // caller's list. A file number without content gets an empty list, not an error.
        dateien->wenn("ZusatzErmitteln", [this](Args& a) {
            a.positional[1] = Variant(QString("Datei"));
            a.positional[2] = inhalt.value(platform::automation::toLong(a.positional[0]), Variant(SafeArray(1, 0)));
            return Variant();
        });
        // Notes the file numbers in the order of the writes, so a test sees a file that was marked
        // too early or by mistake.
        dateien->wenn("DateiKommunikationsPartnerSchreiben", [this](Args& a) {
            for (const auto& n : a.named)
                if (n.name == "Nummer")
                    markiert << platform::automation::toLong(n.value);
            return Variant();
        });
        auto s
            = sitzung({{"Etiketten", [this] { return etiketten; }}, {"DateiKomPartner", [this] { return dateien; }}});
        // The setting is asked per provider: "1" for an IK in `ohneSummen` switches the amounts
        // off, an empty text leaves them on.
        s->wenn("EinstellungLesen", [this](Args& a) {
            return Variant(ohneSummen.contains(a.positional.at(1).asString()) ? QString("1") : QString());
        });
        // Comes after the base class's SetUp, so that the printing finds this session with the two
        // fake objects.
        D::Sitzung = s;
    }
    // The file list as the dialog hands it over: rows counted from 1, each with the file number at
    // index 1.
    static Variant liste(std::initializer_list<int> nummern)
    {
        std::vector<Variant> zeilen;
        for (int n : nummern)
            zeilen.emplace_back(SafeArray::of({Variant(), Variant(n)}));
        return SafeArray::of(zeilen, 1);
    }
    std::shared_ptr<Attrappe> etiketten;
    std::shared_ptr<Attrappe> dateien;
    QHash<qint32, Variant> inhalt;
    QStringList ohneSummen;
    QList<qint32> markiert;
};

// Layout: left 283.5, top 850.5, label 2835 × 1514, inner distances 113.4 and 56.7.
constexpr double Links = 283.5 + 25 + 113.4;
// The sizes follow from the sheet above: top 150 * 5.67 = 850.5 and left 50 * 5.67 = 283.5. A
// label is (11906 - 2 * 283.5) / 4, rounded to 2835, wide and (16838 - 2 * 850.5) / 10, rounded to
// 1514, high. Text starts a further 25 to the right and 10 down, plus the inner distance.
constexpr double Oben = 850.5 + 10 + 56.7;

} // namespace

TEST_F(Etiketten, StartEtikettSiebenUndDerInhaltEinesEtiketts)
{
    inhalt[12] = SafeArray::of({rechnung("123456789", "999999999", "Mustermann", "Erika")}, 1);
    // No format is chosen here, yet the expected positions are those of the ZWECKFORM_4780 sheet.
    DF::EtikettenDrucken(liste({12}), "Belegnummer", "Etiketten", "<keine Auswahl>", 7);

    const auto datei = texte("Datei KrankenkasseNr.:12", "Etiketten");
    ASSERT_EQ(datei.size(), 1u);
    // Start label 7 lies two columns across and one row down. The file's own label takes this
    // place.
    EXPECT_EQ(datei[0].x1, Links + 2 * 2835);
    EXPECT_EQ(datei[0].y1, Oben + 1514);
    EXPECT_TRUE(datei[0].font.bold);
    EXPECT_EQ(datei[0].font.size, 6);

    const auto ik = texte("IK LE: 123456789", "Etiketten");
    ASSERT_EQ(ik.size(), 1u);
    // The invoice follows on the next label, column index 3 of the same row.
    EXPECT_EQ(ik[0].x1, Links + 3 * 2835);
    EXPECT_EQ(ik[0].y1, Oben + 1514);
    const auto name = texte("Mustermann, Erika", "Etiketten");
    ASSERT_EQ(name.size(), 1u);
    // The name starts in the right half of the label: 2835 / 2 = 1417.5, rounded up to 1418.
    EXPECT_EQ(name[0].x1, ik[0].x1 + 1418);
    EXPECT_EQ(name[0].y1, ik[0].y1);
    for (const char* t : {"RechNr: R-1",
             "BelNr: B-1",
             "Ktr :999999999",
             "Datum: 5.1.2024",
             "GesBrut: 123,45",
             "GesZuz.: 0,07",
             "K1: 5x  4,00"})
        EXPECT_EQ(texte(t, "Etiketten").size(), 1u) << t;
    EXPECT_FALSE(texte("RechNr: R-1", "Etiketten")[0].font.bold);
    EXPECT_EQ(texte("Datum: 5.1.2024", "Etiketten")[0].font.size, 5);
    EXPECT_EQ(fläche("Etiketten").documents(), std::vector<int> {1});
    EXPECT_EQ(markiert, QList<qint32> {12});
    EXPECT_EQ(Druck::RandLinks, 283.5);
}

TEST_F(Etiketten, EinAbgebrochenerLaufLässtDenNächstenAufNeuemBogenBeginnen)
{
    inhalt[1] = SafeArray::of({rechnung("123456789", "999999999", "Erster", "Lauf")}, 1);
    inhalt[3] = SafeArray::of({rechnung("123456789", "999999999", "Zweiter", "Lauf")}, 1);
    // Replaces the fixture's answer: file 1 can still be read, file 2 fails, so the run breaks off
    // after it has begun.
    dateien->wenn("ZusatzErmitteln", [this](Args& a) {
        if (platform::automation::toLong(a.positional[0]) == 2)
            throw platform::automation::AutomationError(-90000, QStringLiteral("Keine Berechtigung"), QString());
        a.positional[1] = Variant(QString("Datei"));
        a.positional[2] = inhalt.value(platform::automation::toLong(a.positional[0]), Variant(SafeArray(1, 0)));
        return Variant();
    });
    EXPECT_THROW(DF::EtikettenDrucken(liste({1, 2}), "Name", "Etiketten", "ZWECKFORM_4780", 0),
        platform::automation::AutomationError);
    // File 1 had been read without trouble, but marking waits for the whole run, so nothing is
    // marked. The begun document is discarded and does not count as printed.
    EXPECT_TRUE(markiert.isEmpty());
    EXPECT_TRUE(fläche("Etiketten").documents().empty());
    ASSERT_FALSE(fläche("Etiketten").calls().empty());
    EXPECT_EQ(fläche("Etiketten").calls().back().kind, platform::print::DrawingCall::Kind::KillDoc);
    // The next run is a document of its own, its first label at the first position.
    const size_t vorher = fläche("Etiketten").calls().size();
    DF::EtikettenDrucken(liste({3}), "Name", "Etiketten", "ZWECKFORM_4780", 0);
    EXPECT_EQ(fläche("Etiketten").documents(), std::vector<int> {1});
    const auto& aufrufe = fläche("Etiketten").calls();
    // Looks only at the calls of the second run. A position left over from the broken run would
    // show as a page change or a shifted first label.
    for (size_t i = vorher; i < aufrufe.size(); ++i)
        EXPECT_NE(aufrufe[i].kind, platform::print::DrawingCall::Kind::NewPage);
    const auto datei = texte("Datei KrankenkasseNr.:3", "Etiketten");
    ASSERT_EQ(datei.size(), 1u);
    EXPECT_EQ(datei[0].x1, Links);
    EXPECT_EQ(markiert, QList<qint32> {3});
}

TEST_F(Etiketten, NurGedruckteDateienWerdenMarkiert)
{
    inhalt[1] = SafeArray::of({rechnung("123456789", "999999999", "A", "B")}, 1);
    inhalt[2] = SafeArray::of({rechnung("123456789", "888888888", "C", "D")}, 1);
    inhalt[3] = SafeArray(1, 0);
    // The last argument limits the printing to one payer. File 1 holds only another payer's
    // invoice, 0 has no content and 3 is empty, so file 2 alone is printed and marked.
    DF::EtikettenDrucken(liste({1, 0, 2, 3}), "Name", "Etiketten", "ZWECKFORM_4780", 0, Variant("888888888"));
    EXPECT_EQ(markiert, QList<qint32> {2});
    EXPECT_TRUE(texte("A, B", "Etiketten").empty());
    EXPECT_EQ(texte("C, D", "Etiketten").size(), 1u);
}

TEST_F(Etiketten, OhneBogenWirdNichtsGedrucktUndNichtsMarkiert)
{
    inhalt[1] = SafeArray::of({rechnung("123456789", "999999999", "A", "B")}, 1);
    try {
        // The format is looked up before anything is drawn, so the error leaves neither text nor
        // mark behind.
        DF::EtikettenDrucken(liste({1}), "Name", "Etiketten", "UNBEKANNT", 0);
        FAIL();
    } catch (const platform::automation::AutomationError& e) {
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(), "Das Etikettenformat 'UNBEKANNT' ist nicht vorhanden.");
    }
    EXPECT_TRUE(markiert.isEmpty());
    EXPECT_TRUE(fläche("Etiketten").texts().isEmpty());
}

TEST_F(Etiketten, GruppenNachIkSortiertUndVolleBogenEndenDort)
{
    std::vector<Variant> einträge;
    // Provider 2 fills the sheet with its file label and 39 invoices; provider 3 follows.
    einträge.push_back(rechnung("300000000", "999999999", "Letzter", "X"));
    // The names go in backwards, from Name38 to Name00, and the provider with the higher IK was
    // put in front of them. Only sorting by IK and then by name gives the order expected below.
    for (int i = 0; i < 39; ++i)
        einträge.push_back(rechnung("200000000", "999999999", QString("Name%1").arg(38 - i, 2, 10, QChar('0')), "Y"));
    inhalt[5] = SafeArray::of(einträge, 1);
    DF::EtikettenDrucken(liste({5}), "Name", "Etiketten", "ZWECKFORM_4780", 0);

    const QStringList t = fläche("Etiketten").texts();
    const qsizetype erster = t.indexOf("Name00, Y");
    ASSERT_GE(erster, 0);
    EXPECT_LT(erster, t.indexOf("Name01, Y"));
    EXPECT_LT(t.indexOf("Name38, Y"), t.indexOf("Letzter, X"));
    const auto letzter = texte("IK LE: 300000000", "Etiketten");
    ASSERT_EQ(letzter.size(), 1u);
    // One file label and 39 invoices fill the 4 * 10 = 40 places, so the next provider starts at
    // the first place of page 2.
    EXPECT_EQ(letzter[0].page, 2);
    EXPECT_EQ(letzter[0].x1, Links);
    EXPECT_EQ(letzter[0].y1, Oben);
    EXPECT_EQ(texte("Datei KrankenkasseNr.:5", "Etiketten").size(), 1u);
}

TEST_F(Etiketten, OhneSummenKeineBetraegeUndPositionen)
{
    // The provider's label is still printed with its invoice number; only the amounts and the
    // position lines are left out.
    ohneSummen << "123456789";
    inhalt[1] = SafeArray::of({rechnung("123456789", "999999999", "A", "B")}, 1);
    DF::EtikettenDrucken(liste({1}), "Name", "Etiketten", "ZWECKFORM_4780", 0);
    EXPECT_EQ(texte("RechNr: R-1", "Etiketten").size(), 1u);
    EXPECT_TRUE(texte("GesBrut: 123,45", "Etiketten").empty());
    EXPECT_TRUE(texte("K1: 5x  4,00", "Etiketten").empty());
}

TEST_F(Etiketten, FehlenderDruckerNachZustimmungDerStandard)
{
    // The printer "Weg" does not exist. After the scripted Yes the labels go to the default
    // printer, "Laser".
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::Yes, "Drucker <Weg>");
    inhalt[1] = SafeArray::of({rechnung("123456789", "999999999", "A", "B")}, 1);
    DF::EtikettenDrucken(liste({1}), "Name", "Weg", "ZWECKFORM_4780", 0);
    EXPECT_EQ(texte("A, B", "Laser").size(), 1u);
}

} // namespace drucktest

namespace drucktest
{

using Rechnungsliste = DruckTest;

TEST_F(Rechnungsliste, SeitenKopfZeilenUndUmbruch)
{
    // A page takes 36 invoices: the 37th opens a second page, and an empty list has no page.
    EXPECT_EQ(DF::Rechnungsliste302::Seiten(36, DF::BogenAusWerten({0, 0, 0, 0, 0, 0, 4, 10}, 11906, 16838)), 1);
    EXPECT_EQ(DF::Rechnungsliste302::Seiten(37, DF::BogenAusWerten({0, 0, 0, 0, 0, 0, 4, 10}, 11906, 16838)), 2);
    EXPECT_EQ(DF::Rechnungsliste302::Seiten(0, DF::BogenAusWerten({0, 0, 0, 0, 0, 0, 4, 10}, 11906, 16838)), 0);

    const DF::Bogen b = DF::BogenAusWerten({150, 150, 50, 50, 20, 10, 4, 10}, 11906, 16838);
    platform::print::Printer& p = platform::print::currentPrinter();
    DF::Rechnungsliste302 liste(p, b);
    liste.SeiteBeginnen();
    EXPECT_EQ(p.CurrentY(), b.oben + 150);
    // The count of 37 is passed in and not taken from printed rows; it gives the "von 2" of the
    // page line.
    liste.KopfDrucken(37, "260100013", "SLGA0001.EDI", 1, QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    const auto kopf = texte("TessaroServer - Rechnungen 302 drucken");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_EQ(kopf[0].x1, b.links + b.abstandX);
    EXPECT_EQ(kopf[0].y1, b.oben + b.abstandY);
    EXPECT_EQ(kopf[0].font.size, 14);
    EXPECT_TRUE(kopf[0].font.bold && kopf[0].font.underline);
    const auto seite = texte("Seite 1 von 2");
    ASSERT_EQ(seite.size(), 1u);
    // The page line is set flush right: its start plus its own width ends at the right edge of the
    // fourth label column.
    EXPECT_DOUBLE_EQ(seite[0].x1 + p.TextWidth("Seite 1 von 2"), b.links + 4 * b.etikettBreite());
    EXPECT_EQ(seite[0].y1, kopf[0].y1);
    ASSERT_EQ(
        texte("Es wurden 37 Rechnungsdaten für Leistungserbringer 260100013 in der Datei SLGA0001.EDI gefunden").size(),
        1u);
    ASSERT_EQ(texte("Druckdatum : 05.01.2026 09:30:00").size(), 1u);
    EXPECT_EQ(texte("Druckdatum : 05.01.2026 09:30:00")[0].font.size, 10);

    // Values one after another in their columns, each after two blanks.
    const double y = p.CurrentY();
    // The second argument holds the column widths: the second value starts 1000 twips after the
    // first.
    liste.ZeileDrucken({"R-1", "12,50"}, {1000, 500});
    ASSERT_EQ(texte("  R-1").size(), 1u);
    EXPECT_EQ(texte("  R-1")[0].x1, b.links + 50);
    EXPECT_EQ(texte("  12,50")[0].x1, b.links + 1050);
    EXPECT_EQ(texte("  12,50")[0].y1, y);
    // A label and its value at a third of the printable width, then 100 twips further down.
    const double y2 = p.CurrentY();
    liste.TextZeileDrucken("Summe", "12,50");
    EXPECT_EQ(texte("Summe")[0].x1, b.links + 50);
    EXPECT_EQ(texte("12,50")[0].x1, b.links + (b.rechts - b.links) / 3);
    EXPECT_EQ(texte("12,50")[0].y1, y2);
    EXPECT_EQ(p.CurrentY(), y2 + p.TextHeight("12,50") + 100);

    // A line that would come too low begins a new list page first.
    size_t seiten = 0;
    for (const auto& c : fläche().calls())
        seiten += c.kind == platform::print::DrawingCall::Kind::NewPage ? 1 : 0;
    EXPECT_EQ(seiten, 0u);
    // Puts the cursor so close to the lower edge that the next row has no room.
    p.setCurrentY(b.unten - 150);
    liste.ZeileDrucken({"R-2"}, {1000});
    seiten = 0;
    for (const auto& c : fläche().calls())
        seiten += c.kind == platform::print::DrawingCall::Kind::NewPage ? 1 : 0;
    // The count runs over the calls from the start again, so 1 means that this row alone caused
    // the page change.
    EXPECT_EQ(seiten, 1u);
    ASSERT_EQ(texte("  R-2").size(), 1u);
    EXPECT_EQ(texte("  R-2")[0].y1, b.oben + 150);
    EXPECT_EQ(texte("  R-2")[0].page, 2);
}

} // namespace drucktest
